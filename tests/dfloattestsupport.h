// Helpers shared by the tests of the decimal float library's checked entry
// points and special functions: a self-freeing value read from text, its
// scientific text for failure messages, the number of digits two values
// agree to, and the reference values written by
// tools/gen_special_reference.py.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include "dfconst.h"
#include "dfloat.h"
#include "testhelper.h"

namespace DfloatTest {

// A DecimalFloat that frees itself. Besides decimal text it understands a few
// names of independent values: "NaN", "pi", "pi/2" (the stored constants,
// generated from their decimal expansions) and "sqrt2" (the core's square
// root, no power involved).
class Value
{
public:
    Value() { dfloat_init(&m_value); }
    explicit Value(const QByteArray &text)
    {
        dfloat_init(&m_value);
        if (text == "NaN")
            return;
        if (text == "pi") {
            dfloat_copy(&m_value, &dfconst_pi, DFLOAT_EXACT);
        } else if (text == "pi/2") {
            dfloat_copy(&m_value, &dfconst_pi_half, DFLOAT_EXACT);
        } else if (text == "sqrt2") {
            dfloat_set_int(&m_value, 2);
            dfloat_sqrt(&m_value, 100);
        } else {
            dfloat_set_scientific(&m_value, text.constData(), DFLOAT_NUL_TERMINATED);
        }
    }
    ~Value() { dfloat_free(&m_value); }
    Value(const Value &) = delete;
    Value &operator=(const Value &) = delete;
    operator DecimalFloat *() { return &m_value; }

private:
    DecimalFloat m_value;
};

// "-d.ddde<exponent>" with every mantissa digit, "0" or "NaN".
inline QString text(const DecimalFloat *x)
{
    if (dfloat_is_nan(x))
        return QStringLiteral("NaN");
    if (dfloat_is_zero(x))
        return QStringLiteral("0");
    char buffer[260];
    const int32_t n = dfloat_get_digits(buffer, int32_t(sizeof buffer), x);
    QString digits = QString::fromLatin1(buffer, n);
    if (digits.size() > 1)
        digits.insert(1, QLatin1Char('.'));
    return QStringLiteral("%1%2e%3")
        .arg(dfloat_sign(x) < 0 ? QStringLiteral("-") : QString(), digits)
        .arg(dfloat_exponent(x));
}

// How many leading significant digits of got agree with expected: the
// decimal distance between expected's leading digit and the first digit of
// the difference (1000 when they are equal, -1 when either is NaN or only
// expected is zero).
inline int agreeingDigits(const DecimalFloat *got, const DecimalFloat *expected)
{
    if (dfloat_is_nan(got) || dfloat_is_nan(expected))
        return -1;
    if (dfloat_compare(got, expected) == 0)
        return 1000;
    if (dfloat_is_zero(expected))
        return -1;
    DecimalFloat diff;
    dfloat_init(&diff);
    dfloat_sub(&diff, got, expected, 10);
    const int result = dfloat_exponent(expected) - dfloat_exponent(&diff);
    dfloat_free(&diff);
    return result;
}

// Equal digit for digit (both NaN counts as equal).
inline bool exactlyEqual(const DecimalFloat *got, const DecimalFloat *expected)
{
    if (dfloat_is_nan(got) || dfloat_is_nan(expected))
        return dfloat_is_nan(got) && dfloat_is_nan(expected);
    return dfloat_compare(got, expected) == 0 && dfloat_length(got) == dfloat_length(expected);
}

// One line "<function> <argument> <value>" of the reference file; functions
// of two arguments write them as "x,n".
struct ReferenceLine
{
    QString function;
    QByteArray argument;
    QByteArray value;
};

inline QList<ReferenceLine> referenceLines()
{
    QList<ReferenceLine> lines;
    QFile file(TestHelper::dataPath(QStringLiteral("special_reference.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3)
            lines.append({QString::fromLatin1(parts[0]), parts[1], parts[2]});
    }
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
