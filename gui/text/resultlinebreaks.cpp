// Where a line of the history view may wrap (see resultlinebreaks.h).
#include "resultlinebreaks.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A number of the line: [start, end), where its digits begin after any base
// prefix and end before any exponent, and the size of its digit groups.
struct NumberSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype digitsStart = 0;
    qsizetype digitsEnd = 0;
    int groupSize = 3;
};

const QRegularExpression &numberPattern()
{
    // A joiner is a group separator or a radix character between two digits.
    static const QRegularExpression pattern(QStringLiteral(
        "(?<![\\p{L}\\p{N}_])(?:"
        "(0[xX])[0-9A-Fa-f]+(?:[ _\\x{00A0}\\x{202F}\\x{2009}][0-9A-Fa-f]+)*"
        "|(0[bB])[01]+(?:[ _\\x{00A0}\\x{202F}\\x{2009}][01]+)*"
        "|(0[oO])[0-7]+(?:[ _\\x{00A0}\\x{202F}\\x{2009}][0-7]+)*"
        "|[0-9]+(?:[ ,._\\x{00A0}\\x{202F}\\x{2009}][0-9]+)*"
        "(?<exponent>[eE][+\\-\\x{2212}]?[0-9]+|\\x{00D7}10[\\x{207A}\\x{207B}\\x{2070}\\x{00B9}\\x{00B2}\\x{00B3}"
        "\\x{2074}-\\x{2079}]+)?)"));
    return pattern;
}

// A digit of any base the pattern reads (hexadecimal letters included): no
// joiner.
bool isDigitOfAnyBase(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The numbers of the line, in order.
QList<NumberSpan> numbersOf(const QString &line)
{
    QList<NumberSpan> spans;
    // Every number the pattern reads holds a decimal digit (the base
    // prefixes begin with "0"): a line without one, such as the empty
    // history's, has none and needs no pattern compiled.
    if (std::none_of(line.cbegin(), line.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return spans;
    QRegularExpressionMatchIterator it = numberPattern().globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        NumberSpan span;
        span.start = m.capturedStart();
        span.end = m.capturedEnd();
        span.digitsStart = span.start;
        span.digitsEnd = m.capturedStart(QStringLiteral("exponent")) >= 0 ? m.capturedStart(QStringLiteral("exponent"))
                                                                           : span.end;
        for (int prefix = 1; prefix <= 3; ++prefix)
            if (m.capturedStart(prefix) >= 0) {
                span.digitsStart = m.capturedEnd(prefix);
                span.groupSize = prefix == 3 ? 3 : 4;
            }
        spans.append(span);
    }
    return spans;
}

// The digit-group places of one number.
void addGroupPlaces(const QString &line, const NumberSpan &span, QList<qsizetype> *places)
{
    // The joiners between its runs of digits; the radix is the one "." or
    // "," that stands alone of its kind (the last such when both do).
    QList<qsizetype> joiners;
    for (qsizetype i = span.digitsStart; i < span.digitsEnd; ++i)
        if (!isDigitOfAnyBase(line.at(i)))
            joiners.append(i);
    qsizetype radix = -1;
    for (const QChar mark : {u'.', u','}) {
        const auto count = std::count_if(joiners.cbegin(), joiners.cend(),
                                         [&](qsizetype j) { return line.at(j) == mark; });
        if (count == 1) {
            const qsizetype at = *std::find_if(joiners.cbegin(), joiners.cend(),
                                               [&](qsizetype j) { return line.at(j) == mark; });
            radix = std::max(radix, at);
        }
    }
    // Each run of digits between joiners: after the joiner before it, and
    // every group size within it from the radix outwards.
    qsizetype runStart = span.digitsStart;
    for (qsizetype k = 0; k <= joiners.size(); ++k) {
        const qsizetype runEnd = k < joiners.size() ? joiners.at(k) : span.digitsEnd;
        if (runStart > span.digitsStart)
            places->append(runStart);
        const bool fraction = radix >= 0 && runStart > radix;
        if (fraction) {
            for (qsizetype p = runStart + span.groupSize; p < runEnd; p += span.groupSize)
                places->append(p);
        } else {
            QList<qsizetype> inRun;
            for (qsizetype p = runEnd - span.groupSize; p > runStart; p -= span.groupSize)
                inRun.prepend(p);
            places->append(inRun);
        }
        runStart = runEnd + 1;
    }
}

} // namespace

ResultLineBreaks resultLineBreaks(const QString &line)
{
    ResultLineBreaks breaks;
    const QList<NumberSpan> numbers = numbersOf(line);
    auto number = numbers.cbegin();
    for (qsizetype p = 1; p < line.size(); ++p) {
        while (number != numbers.cend() && number->end <= p)
            ++number;
        // Inside a number it is no place between elements.
        if (number != numbers.cend() && number->start < p)
            continue;
        const QChar before = line.at(p - 1);
        const bool afterBlank = before == u' ' || before == u'\t';
        const bool blank = line.at(p) == u' ' || line.at(p) == u'\t';
        if (!blank && (afterBlank || before == u';'))
            breaks.betweenElements.append(p);
    }
    for (const NumberSpan &span : numbers) {
        addGroupPlaces(line, span, &breaks.withinNumbers);
        breaks.numbers.append({span.start, span.end});
    }
    return breaks;
}

qsizetype resultLineEnd(const ResultLineBreaks &breaks, qsizetype start, qsizetype fitEnd, qsizetype length,
                        const FitsOneLine &fitsOneLine)
{
    Q_ASSERT(start >= 0 && start < fitEnd);
    if (fitEnd >= length)
        return length;
    // The last place of the list in (start, fitEnd], or -1.
    const auto lastFitting = [start, fitEnd](const QList<qsizetype> &places) -> qsizetype {
        const auto after = std::upper_bound(places.cbegin(), places.cend(), fitEnd);
        if (after == places.cbegin() || *(after - 1) <= start)
            return -1;
        return *(after - 1);
    };
    const qsizetype between = lastFitting(breaks.betweenElements);
    const qsizetype group = lastFitting(breaks.withinNumbers);
    if (between < 0)
        return group >= 0 ? group : fitEnd;
    // The number that runs past the line's room, when a line of its own
    // from the place between elements would not hold it either, goes on
    // here, cut at a group.
    for (const auto &[numberStart, numberEnd] : breaks.numbers) {
        if (numberStart < fitEnd && fitEnd < numberEnd) {
            if (numberStart >= between && group > numberStart && !fitsOneLine(between, numberEnd))
                return group;
            break;
        }
    }
    return between;
}
