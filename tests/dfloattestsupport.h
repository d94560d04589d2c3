// Helpers shared by the tests of the number engine: the reader of the
// reference files under tests/data; for the decimal float library a
// self-freeing value read from text, its scientific text for comparisons and
// failure messages, the number of digits two values agree to, and the
// reference values written by tools/gen_erfgamma_reference.py. The real
// layer's tests add referencedata.h.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>
#include <memory>

#include "dfconst.h"
#include "dfloat.h"
#include "testhelper.h"

// The reference files, which the generators in tools/ write once: one
// record a line, fields split at a fixed separator, blank lines and lines
// starting with '#' passed over. Every record keeps its line number so that
// a table row can name the line it came from.
namespace ReferenceData {

struct Row
{
    int line = 0; // 1-based line number in the file
    QList<QByteArray> fields;

    // The fields as text, for tables with QString columns.
    QStringList texts() const
    {
        QStringList out;
        out.reserve(fields.size());
        for (const QByteArray &field : fields)
            out.append(QString::fromUtf8(field));
        return out;
    }
};

// Whether blanks around a line belong to it. Files whose last field is an
// expected text keep them, since a blank there is part of the text.
enum class Blanks { Trimmed, Kept };

class File
{
public:
    File(const QString &name, char separator, Blanks blanks = Blanks::Trimmed)
        : m_path(TestHelper::dataPath(name))
    {
        QFile file(m_path);
        m_open = file.open(QIODevice::ReadOnly);
        if (!m_open)
            return;
        int line = 0;
        while (!file.atEnd()) {
            QByteArray text = file.readLine();
            ++line;
            if (blanks == Blanks::Trimmed) {
                text = text.trimmed();
            } else {
                if (text.endsWith('\n'))
                    text.chop(1);
                if (text.endsWith('\r'))
                    text.chop(1);
            }
            if (text.isEmpty() || text.startsWith('#'))
                continue;
            m_rows.append({line, text.split(separator)});
        }
    }

    bool isOpen() const { return m_open; }
    const QString &path() const { return m_path; }
    const QList<Row> &rows() const { return m_rows; }

private:
    QString m_path;
    bool m_open = false;
    QList<Row> m_rows;
};

} // namespace ReferenceData

namespace DfloatTest {

// Lifts the digit limit to its ceiling for as long as it lives, so that a
// test's own bookkeeping (reading a long reference, forming a difference)
// is never cut by a limit the test has lowered for the code under test.
class AllDigits
{
public:
    AllDigits() : m_saved(dfloat_set_max_digits(DFLOAT_MAX_DIGITS)) {}
    ~AllDigits() { dfloat_set_max_digits(m_saved); }
    AllDigits(const AllDigits &) = delete;
    AllDigits &operator=(const AllDigits &) = delete;

private:
    int32_t m_saved;
};

// A DecimalFloat that frees itself. It reads decimal text with all its
// digits whatever the current digit limit, and a few names of independent
// values: "NaN", "pi", "pi/2" (the stored constants, generated from their
// decimal expansions) and "sqrt2" (the core's square root, no power
// involved). It passes for a DecimalFloat pointer either as itself or
// through &, and copies keep every digit (NaN included).
class Value
{
public:
    Value() { dfloat_init(&m_value); }
    explicit Value(const QByteArray &text)
    {
        dfloat_init(&m_value);
        set(text);
    }
    explicit Value(const char *text) : Value(QByteArray(text)) {}
    Value(const Value &other)
    {
        dfloat_init(&m_value);
        // Copying NaN would record an error the test did not cause.
        if (!dfloat_is_nan(&other.m_value))
            dfloat_copy(&m_value, &other.m_value, DFLOAT_EXACT);
    }
    Value &operator=(const Value &) = delete;
    ~Value() { dfloat_free(&m_value); }

    operator DecimalFloat *() { return &m_value; }
    operator const DecimalFloat *() const { return &m_value; }
    DecimalFloat *operator&() { return &m_value; }
    const DecimalFloat *operator&() const { return &m_value; }
    DecimalFloat *ptr() { return &m_value; }

    // Reads text as the constructor does; false when the result is NaN
    // ("NaN" itself or text that is no number). No error is recorded.
    bool set(const QByteArray &text)
    {
        if (text == "NaN") {
            dfloat_set_nan(&m_value);
            return false;
        }
        if (text == "pi")
            return dfloat_copy(&m_value, &dfconst_pi, DFLOAT_EXACT);
        if (text == "pi/2")
            return dfloat_copy(&m_value, &dfconst_pi_half, DFLOAT_EXACT);
        if (text == "sqrt2")
            return dfloat_set_int(&m_value, 2) && dfloat_sqrt(&m_value, 100);
        const AllDigits lifted;
        return dfloat_set_scientific(&m_value, text.constData(), DFLOAT_NUL_TERMINATED);
    }

private:
    DecimalFloat m_value;
};

// "-d.ddde<exponent>" with every mantissa digit (so that a result with one
// digit too many or too few reads differently), "0" or "NaN".
inline QByteArray show(const DecimalFloat *x)
{
    if (dfloat_is_nan(x))
        return "NaN";
    if (dfloat_is_zero(x))
        return "0";
    char buffer[DFLOAT_MAX_DIGITS + 10];
    const int32_t n = dfloat_get_digits(buffer, int32_t(sizeof buffer), x);
    QByteArray out = dfloat_sign(x) < 0 ? "-" : "";
    out += buffer[0];
    if (n > 1)
        out += '.' + QByteArray(buffer + 1, n - 1);
    out += 'e' + QByteArray::number(dfloat_exponent(x));
    return out;
}

// Text in an allocation of exactly its own size (terminating NUL
// included), so that a reader running past the end is caught by the
// address sanitizer.
inline std::unique_ptr<char[]> exactCopy(const QByteArray &text)
{
    std::unique_ptr<char[]> buffer(new char[size_t(text.size()) + 1]);
    std::memcpy(buffer.get(), text.constData(), size_t(text.size()) + 1);
    return buffer;
}

// Forgets the pending error, so that the next check sees only its own code.
inline void clearError()
{
    dfloat_get_error();
}

// How many leading significant digits of got agree with expected: the
// decimal distance between expected's leading digit and the first digit of
// the difference (1000 when they are equal, -1 when either is NaN or only
// expected is zero). Values close to each other are compared on copies moved
// next to exponent 0, so that a difference below the smallest exponent
// cannot underflow at the ends of the exponent range.
inline int agreeingDigits(const DecimalFloat *got, const DecimalFloat *expected)
{
    if (dfloat_is_nan(got) || dfloat_is_nan(expected))
        return -1;
    if (dfloat_compare(got, expected) == 0)
        return 1000;
    if (dfloat_is_zero(expected))
        return -1;
    const AllDigits lifted;
    Value g, e, diff;
    dfloat_copy(g, got, DFLOAT_EXACT);
    dfloat_copy(e, expected, DFLOAT_EXACT);
    const int64_t shift = int64_t(dfloat_exponent(got)) - dfloat_exponent(expected);
    if (!dfloat_is_zero(got) && shift >= -2 && shift <= 2) {
        dfloat_set_exponent(g, int32_t(shift));
        dfloat_set_exponent(e, 0);
    }
    dfloat_sub(diff, g, e, 10);
    return dfloat_exponent(e) - dfloat_exponent(diff);
}

// Equal digit for digit (both NaN counts as equal).
inline bool exactlyEqual(const DecimalFloat *got, const DecimalFloat *expected)
{
    if (dfloat_is_nan(got) || dfloat_is_nan(expected))
        return dfloat_is_nan(got) && dfloat_is_nan(expected);
    return dfloat_compare(got, expected) == 0 && dfloat_length(got) == dfloat_length(expected);
}

// One line "<function> <argument> <value>" of the special functions'
// reference file; functions of two arguments write them as "x,n".
struct ReferenceLine
{
    QString function;
    QByteArray argument;
    QByteArray value;
};

inline QList<ReferenceLine> referenceLines()
{
    QList<ReferenceLine> lines;
    const ReferenceData::File file(QStringLiteral("erfgamma_reference.txt"), ' ');
    for (const ReferenceData::Row &row : file.rows())
        if (row.fields.size() == 3)
            lines.append({QString::fromLatin1(row.fields[0]), row.fields[1], row.fields[2]});
    return lines;
}

// The reference value of function at argument; empty when the file has none.
inline QByteArray referenceValue(const QString &function, const QByteArray &argument)
{
    const QList<ReferenceLine> lines = referenceLines();
    for (const ReferenceLine &line : lines)
        if (line.function == function && line.argument == argument)
            return line.value;
    return QByteArray();
}

} // namespace DfloatTest
