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

RealNumber parseSexagesimalField(const QString &field)
{
    return parseSexagesimalField(field, EvalContext::current());
}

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

QString parseSexagesimalLiteral(const QString &literal, QString *unitText)
{
    return parseSexagesimalLiteral(literal, unitText, EvalContext::current());
}

QString parseSexagesimalLiteral(const QString &text, QString *unitText, const EvalContext &context)
{
    Q_ASSERT(unitText);
    unitText->clear();

    // Mark order.
    bool degree = false;
    bool minute = false;
    bool second = false;
    int colons = 0;
    int digits = 0;
    for (const QChar ch : text) {
        if (isDegreeMark(ch)) {
            if (colons > 0 || minute || second || degree)
                return QString();
            degree = true;
        } else if (isMinuteMark(ch)) {
            if (second || minute)
                return QString();
            minute = true;
        } else if (isSecondMark(ch)) {
            if (second || (degree && !minute))
                return QString();
            second = true;
        } else if (ch == QLatin1Char(':')) {
            if (degree || minute || second || colons >= 2)
                return QString();
            ++colons;
        } else if (ch.isDigit()) {
            ++digits;
        }
    }

    // No marks: a plain literal.
    const bool markForm = degree || minute || second;
    if (!markForm && colons == 0)
        return normalizeNumberLiteral(text, context);
    // Marks without digits.
    if (digits == 0)
        return QString();

    RealNumber first(0);
    RealNumber minutes(0);
    RealNumber seconds(0);
    RealNumber sign(1);
    RealNumber result;
    int unit = 0;

    const int firstSecondMark = findFirst(text, 0, isSecondMark);
    const int D = markForm ? findFirst(text, 0, isDegreeMark) : int(text.indexOf(QLatin1Char(':')));

    if (markForm && D < 0) {
        // Minutes and seconds only.
        const int m = findFirst(text, 0, isMinuteMark);
        if (m < 0) {
            seconds = parseSexagesimalField(text.left(firstSecondMark), context);
            result = seconds;
            unit = kArcsecond;
        } else {
            minutes = parseSexagesimalField(text.left(m), context);
            if (minutes.isNegative())
                sign = RealNumber(-1);
            seconds = parseSexagesimalField(text.mid(m + 1), context);
            if (seconds.isZero()) {
                result = minutes;
                unit = kArcminute;
            } else {
                result = minutes * RealNumber(60) + sign * seconds;
                unit = kArcsecond;
            }
        }
    } else {
        // Degrees or hours first.
        first = parseSexagesimalField(text.left(D), context);
        if (first.isNegative())
            sign = RealNumber(-1);
        const int next = markForm ? findFirst(text, D + 1, isMinuteMark)
                                  : int(text.indexOf(QLatin1Char(':'), D + 1));
        if (next < 0) {
            minutes = parseSexagesimalField(text.mid(D + 1), context);
            result = first * RealNumber(60) + sign * minutes;
            unit = markForm ? kArcminute : kMinute;
        } else {
            minutes = parseSexagesimalField(text.mid(D + 1, next - D - 1), context);
            seconds = parseSexagesimalField(text.mid(next + 1), context);
            if (seconds.isZero()) {
                result = first * RealNumber(60) + sign * minutes;
                unit = markForm ? kArcminute : kMinute;
            } else {
                result = first * RealNumber(3600) + sign * minutes * RealNumber(60) + sign * seconds;
                unit = markForm ? kArcsecond : kSecond;
            }
        }
        if (seconds.isZero() && minutes.isZero()) {
            result = first;
            unit = markForm ? kDegree : kHour;
        }
    }

    // Only the last non-zero field may have a fraction.
    if (first.isNan() || minutes.isNan() || seconds.isNan())
        return QString();
    if (firstSecondMark >= 0 && !parseSexagesimalField(text.mid(firstSecondMark + 1), context).isZero())
        return QString();
    if (!seconds.isZero() && (!minutes.isInteger() || !first.isInteger()))
        return QString();
    if (!minutes.isZero() && !first.isInteger())
        return QString();

    QString resultText = RealMath::format(result, RealNumber::Format::Fixed());

    // The typed fraction replaces the computed one. Only a radix point that
    // survives literal normalisation counts: digit-group separators do not.
    if (!text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        const int firstMinute = findFirst(text, 0, isMinuteMark);
        const int firstSecond = firstSecondMark;
        int fieldEnd = text.size();
        if (firstMinute >= 0)
            fieldEnd = firstMinute;
        if (firstSecond >= 0 && (firstMinute < 0 || firstSecond < firstMinute))
            fieldEnd = firstSecond;
        // The field holding the last typed separator, and where it starts.
        int separator = -1;
        for (int i = text.size() - 1; i >= 0; --i) {
            if (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(',')) {
                separator = i;
                break;
            }
        }
        if (separator >= 0) {
            if (firstMinute < 0 || firstMinute < separator)
                fieldEnd = text.size();
            // Find the field the separator lies in and normalise it: the
            // separator is a radix point only when normalisation keeps one.
            int fieldStart = 0;
            for (int i = separator - 1; i >= 0; --i) {
                const QChar ch = text.at(i);
                if (isDegreeMark(ch) || isMinuteMark(ch) || isSecondMark(ch) || ch == QLatin1Char(':')) {
                    fieldStart = i + 1;
                    break;
                }
            }
            int fieldStop = text.size();
            for (int i = separator + 1; i < text.size(); ++i) {
                const QChar ch = text.at(i);
                if (isDegreeMark(ch) || isMinuteMark(ch) || isSecondMark(ch) || ch == QLatin1Char(':')) {
                    fieldStop = i;
                    break;
                }
            }
            const QString field = text.mid(fieldStart, fieldStop - fieldStart);
            const QString normalized = normalizeNumberLiteral(field, context);
            const bool isRadix = !normalized.isNull() && normalized.contains(QLatin1Char('.'));
            if (isRadix) {
                const int cut = int(resultText.lastIndexOf(QLatin1Char('.')));
                if (cut >= 0)
                    resultText.truncate(cut);
                // The typed fraction digits, without group separators.
                const int radixInField = int(normalized.indexOf(QLatin1Char('.')));
                QString appended = QStringLiteral(".") + normalized.mid(radixInField + 1);
                // Any marks typed after the field up to the end of the appended part.
                if (fieldEnd > fieldStop)
                    appended += text.mid(fieldStop, fieldEnd - fieldStop);
                resultText += appended;
            }
        }
    }

    *unitText = unitName(unit);
    return resultText;
}
