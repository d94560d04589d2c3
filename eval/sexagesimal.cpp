// Sexagesimal literals: mark order checks, field arithmetic in the engine's
// real numbers, and the typed fraction that survives the conversion.
#include "sexagesimal.h"

#include "glyphs.h"
#include "realmath.h"
#include "realnumber.h"
#include "evalcontext.h"
#include "token.h"
#include "units.h"

#include <QRegularExpression>

namespace {

bool isDegreeMark(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == Glyph::degreeSign || u == Glyph::masculineOrdinal || u == Glyph::ringAbove
        || u == Glyph::ringOperator;
}

bool isMinuteMark(QChar ch)
{
    return ch == QLatin1Char('\'') || ch == Glyph::prime;
}

bool isSecondMark(QChar ch)
{
    return ch == QLatin1Char('"') || ch == Glyph::doublePrime;
}

// Index of the first character of text at or after from that passes test; -1 for none.
template <typename Test>
int findFirst(const QString &text, int from, Test test)
{
    for (int i = qMax(0, from); i < text.size(); ++i) {
        if (test(text.at(i)))
            return i;
    }
    return -1;
}

// Unit identifiers by catalogue id.
QString unitName(int id)
{
    return Units::unitIdentifier(id);
}

constexpr int kSecond = 1;
constexpr int kMinute = 38;
constexpr int kHour = 39;
constexpr int kDegree = 42;
constexpr int kArcminute = 43;
constexpr int kArcsecond = 44;

} // namespace

RealNumber parseSexagesimalField(const QString &field, const EvalContext &context)
{
    if (field.isEmpty())
        return RealNumber(0);
    int end = findFirst(field, 0, [](QChar ch) {
        return isMinuteMark(ch) || isSecondMark(ch) || ch == QLatin1Char(':');
    });
    if (end == 0)
        return RealNumber(0);
    const QString digits = end < 0 ? field : field.left(end);
    const QString normalized = normalizeNumberLiteral(digits, context);
    if (normalized.isNull())
        return RealNumber(); // NaN
    return RealNumber(normalized.toLatin1().constData());
}

namespace {

// The marks and colons of a literal, counted while their order is checked.
struct SexagesimalMarks
{
    bool degree = false;
    bool minute = false;
    bool second = false;
    int colons = 0;
    int digits = 0;

    bool markForm() const { return degree || minute || second; }
};

// Counts the marks; false when they are out of order (a degree mark after a
// colon or a later mark, a second minute or second mark, seconds after
// degrees without minutes, a colon mixed with marks or a third colon).
bool scanSexagesimalMarks(const QString &text, SexagesimalMarks *marks)
{
    SexagesimalMarks &m = *marks;
    for (const QChar ch : text) {
        if (isDegreeMark(ch)) {
            if (m.colons > 0 || m.minute || m.second || m.degree)
                return false;
            m.degree = true;
        } else if (isMinuteMark(ch)) {
            if (m.second || m.minute)
                return false;
            m.minute = true;
        } else if (isSecondMark(ch)) {
            if (m.second || (m.degree && !m.minute))
                return false;
            m.second = true;
        } else if (ch == QLatin1Char(':')) {
            if (m.degree || m.minute || m.second || m.colons >= 2)
                return false;
            ++m.colons;
        } else if (ch.isDigit()) {
            ++m.digits;
        }
    }
    return true;
}

// The fields of a literal and the value in its smallest unit.
struct SexagesimalFields
{
    RealNumber first = RealNumber(0);
    RealNumber minutes = RealNumber(0);
    RealNumber seconds = RealNumber(0);
    RealNumber result;
    int unit = 0;
};

// A literal with minute and second marks only ("5'30\"", "12\"").
SexagesimalFields readMinutesAndSeconds(const QString &text, int firstSecondMark,
                                        const EvalContext &context)
{
    SexagesimalFields f;
    const int m = findFirst(text, 0, isMinuteMark);
    if (m < 0) {
        f.seconds = parseSexagesimalField(text.left(firstSecondMark), context);
        f.result = f.seconds;
        f.unit = kArcsecond;
        return f;
    }
    f.minutes = parseSexagesimalField(text.left(m), context);
    const RealNumber sign(f.minutes.isNegative() ? -1 : 1);
    f.seconds = parseSexagesimalField(text.mid(m + 1), context);
    if (f.seconds.isZero()) {
        f.result = f.minutes;
        f.unit = kArcminute;
    } else {
        f.result = f.minutes * RealNumber(60) + sign * f.seconds;
        f.unit = kArcsecond;
    }
    return f;
}

// A literal that starts with degrees (marks) or hours (colons) ending at
// first; the value is in the smallest unit that has a non-zero field.
SexagesimalFields readDegreesOrHours(const QString &text, int first, bool markForm,
                                     const EvalContext &context)
{
    SexagesimalFields f;
    f.first = parseSexagesimalField(text.left(first), context);
    const RealNumber sign(f.first.isNegative() ? -1 : 1);
    const int next = markForm ? findFirst(text, first + 1, isMinuteMark)
                              : int(text.indexOf(QLatin1Char(':'), first + 1));
    if (next < 0) {
        f.minutes = parseSexagesimalField(text.mid(first + 1), context);
    } else {
        f.minutes = parseSexagesimalField(text.mid(first + 1, next - first - 1), context);
        f.seconds = parseSexagesimalField(text.mid(next + 1), context);
    }
    if (f.seconds.isZero() && f.minutes.isZero()) {
        f.result = f.first;
        f.unit = markForm ? kDegree : kHour;
    } else if (f.seconds.isZero()) {
        f.result = f.first * RealNumber(60) + sign * f.minutes;
        f.unit = markForm ? kArcminute : kMinute;
    } else {
        f.result = f.first * RealNumber(3600) + sign * f.minutes * RealNumber(60) + sign * f.seconds;
        f.unit = markForm ? kArcsecond : kSecond;
    }
    return f;
}

// Every field scanned, nothing after the second mark, and only the last
// non-zero field with a fraction.
bool fieldsAreWellFormed(const SexagesimalFields &f, const QString &text, int firstSecondMark,
                         const EvalContext &context)
{
    if (f.first.isNan() || f.minutes.isNan() || f.seconds.isNan())
        return false;
    if (firstSecondMark >= 0
        && !parseSexagesimalField(text.mid(firstSecondMark + 1), context).isZero())
        return false;
    if (!f.seconds.isZero() && (!f.minutes.isInteger() || !f.first.isInteger()))
        return false;
    return f.minutes.isZero() || f.first.isInteger();
}

bool isFieldEnd(QChar ch)
{
    return isDegreeMark(ch) || isMinuteMark(ch) || isSecondMark(ch) || ch == QLatin1Char(':');
}

// The computed text with its fraction replaced by the typed one. Only a radix
// point that survives literal normalisation counts: digit-group separators do
// not. A literal with an exponent keeps the computed text.
QString withTypedFraction(const QString &computed, const QString &text, int firstSecondMark,
                          const EvalContext &context)
{
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return computed;
    // The last typed separator.
    int separator = -1;
    for (int i = int(text.size()) - 1; i >= 0 && separator < 0; --i) {
        if (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))
            separator = i;
    }
    if (separator < 0)
        return computed;

    // Where the marks typed after the fraction end.
    const int firstMinute = findFirst(text, 0, isMinuteMark);
    int fieldEnd = int(text.size());
    if (firstMinute >= 0)
        fieldEnd = firstMinute;
    if (firstSecondMark >= 0 && (firstMinute < 0 || firstSecondMark < firstMinute))
        fieldEnd = firstSecondMark;
    if (firstMinute < 0 || firstMinute < separator)
        fieldEnd = int(text.size());

    // The field the separator lies in, normalised: the separator is a radix
    // point only when normalisation keeps one.
    int fieldStart = 0;
    for (int i = separator - 1; i >= 0; --i) {
        if (isFieldEnd(text.at(i))) {
            fieldStart = i + 1;
            break;
        }
    }
    int fieldStop = findFirst(text, separator + 1, isFieldEnd);
    if (fieldStop < 0)
        fieldStop = int(text.size());
    const QString normalized = normalizeNumberLiteral(text.mid(fieldStart, fieldStop - fieldStart), context);
    if (normalized.isNull() || !normalized.contains(QLatin1Char('.')))
        return computed;

    QString result = computed;
    const int cut = int(result.lastIndexOf(QLatin1Char('.')));
    if (cut >= 0)
        result.truncate(cut);
    // The typed fraction digits, without group separators, and any marks
    // typed after the field up to the end of the appended part.
    result += QStringLiteral(".") + normalized.mid(normalized.indexOf(QLatin1Char('.')) + 1);
    if (fieldEnd > fieldStop)
        result += text.mid(fieldStop, fieldEnd - fieldStop);
    return result;
}

} // namespace

QString parseSexagesimalLiteral(const QString &text, QString *unitText, const EvalContext &context)
{
    Q_ASSERT(unitText);
    unitText->clear();

    SexagesimalMarks marks;
    if (!scanSexagesimalMarks(text, &marks))
        return QString();
    // No marks: a plain literal; marks without digits: nothing.
    const bool markForm = marks.markForm();
    if (!markForm && marks.colons == 0)
        return normalizeNumberLiteral(text, context);
    if (marks.digits == 0)
        return QString();

    const int firstSecondMark = findFirst(text, 0, isSecondMark);
    const int first = markForm ? findFirst(text, 0, isDegreeMark) : int(text.indexOf(QLatin1Char(':')));
    const SexagesimalFields fields = markForm && first < 0
                                         ? readMinutesAndSeconds(text, firstSecondMark, context)
                                         : readDegreesOrHours(text, first, markForm, context);
    if (!fieldsAreWellFormed(fields, text, firstSecondMark, context))
        return QString();

    const QString computed =
        RealMath::format(fields.result, RealNumber::Format::Fixed(), context.engine());
    *unitText = unitName(fields.unit);
    return withTypedFraction(computed, text, firstSecondMark, context);
}
