#include "rawhistory.h"

#include "compactjson.h"
#include "jsonvalueend.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>

namespace {

// The index of the quote that closes the JSON string opening at text[open];
// text.size() when it is not closed.
qsizetype stringEnd(QByteArrayView text, qsizetype open)
{
    Q_ASSERT(open < text.size() && text[open] == '"');
    for (qsizetype k = open + 1; k < text.size(); ++k) {
        if (text[k] == '\\')
            ++k;
        else if (text[k] == '"')
            return k;
    }
    return text.size();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipBlanks(QByteArrayView text, qsizetype k)
{
    while (k < text.size() && isBlank(text[k]))
        ++k;
    return k;
}

// One past the end of the JSON value starting at text[k], or -1 when it
// does not end or is nested deeper than RawHistorySplitDepth. Brackets are
// only counted (strings skipped whole): whether they pair up is left to Qt's
// reader of the piece.
qsizetype valueEnd(QByteArrayView text, qsizetype k)
{
    if (k >= text.size())
        return -1;
    const char first = text[k];
    if (first == '"') {
        const qsizetype end = stringEnd(text, k);
        return end < text.size() ? end + 1 : -1;
    }
    if (first == '{' || first == '[') {
        const qsizetype end = JsonValueEnd(RawHistorySplitDepth).feed(text.data() + k, text.size() - k);
        return end >= 0 ? k + end : -1;
    }
    // A number or a literal: up to the next blank, comma or bracket.
    qsizetype j = k;
    while (j < text.size() && !isBlank(text[j]) && text[j] != ',' && text[j] != '}' && text[j] != ']')
        ++j;
    return j > k ? j : -1;
}

// The JSON string literal text (quotes included) as a string.
QString stringFromLiteral(QByteArrayView literal)
{
    Q_ASSERT(literal.size() >= 2);
    const QByteArrayView inner = literal.sliced(1, literal.size() - 2);
    // Qt's compact writer escapes only what must be escaped: most texts are
    // plain UTF-8 between the quotes.
    if (!inner.contains('\\'))
        return QString::fromUtf8(inner);
    const QByteArray array = '[' + literal.toByteArray() + ']';
    return QJsonDocument::fromJson(array).array().at(0).toString();
}

} // namespace

RawHistory::RawHistory(const QJsonArray &array)
{
    m_ends.reserve(array.size());
    for (const QJsonValue &value : array)
        append(value.toObject());
    m_texts.squeeze();
}

QByteArrayView RawHistory::text(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const qsizetype begin = i == 0 ? 0 : m_ends.at(i - 1);
    return QByteArrayView(m_texts).sliced(begin, m_ends.at(i) - begin);
}

QJsonObject RawHistory::object(qsizetype i) const
{
    const QByteArrayView t = text(i);
    // The block outlives the parse: no copy of the text is made.
    return QJsonDocument::fromJson(QByteArray::fromRawData(t.data(), t.size())).object();
}

QString RawHistory::expression(qsizetype i) const
{
    // The members of the outer object are the strings at depth 1 followed
    // by ':'; strings are skipped whole, so brackets inside them do not
    // count.
    const QByteArrayView t = text(i);
    int depth = 0;
    for (qsizetype k = 0; k < t.size(); ++k) {
        const char c = t[k];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype end = stringEnd(t, k);
            const bool isKey = depth == 1 && end + 1 < t.size() && t[end + 1] == ':';
            if (isKey && t.sliced(k + 1, end - k - 1) == QByteArrayView("xpr")) {
                const qsizetype value = end + 2;
                if (value >= t.size() || t[value] != '"')
                    return QString();
                const qsizetype valueEnd = stringEnd(t, value);
                return valueEnd < t.size() ? stringFromLiteral(t.sliced(value, valueEnd - value + 1)) : QString();
            }
            k = end;
        }
    }
    return QString();
}

QJsonArray RawHistory::toArray(qsizetype from) const
{
    QJsonArray out;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < size(); ++i)
        out.append(object(i));
    return out;
}

void RawHistory::append(const QJsonObject &object)
{
    CompactJson::appendObject(m_texts, object);
    m_ends.append(m_texts.size());
}

void RawHistory::removeAt(qsizetype i)
{
    Q_ASSERT(i >= 0 && i < size());
    const qsizetype begin = i == 0 ? 0 : m_ends.at(i - 1);
    const qsizetype length = m_ends.at(i) - begin;
    m_texts.remove(begin, length);
    m_ends.removeAt(i);
    for (qsizetype k = i; k < m_ends.size(); ++k)
        m_ends[k] -= length;
}

void RawHistory::squeeze()
{
    m_texts.squeeze();
    m_ends.squeeze();
}

namespace {

// The span [begin, end) of the value of the one member "history" of the
// object that text holds; begin -1 when it has none. False when the text is
// not plainly an object or names "history" twice. With startOnly the walk
// stops at the history's value, *begin its first byte and *end unset: false
// when the text holds no such member or the ones before it not whole.
bool findHistoryMember(QByteArrayView text, qsizetype *begin, qsizetype *end, bool startOnly = false)
{
    *begin = -1;
    qsizetype k = skipBlanks(text, 0);
    if (k >= text.size() || text[k] != '{')
        return false;
    k = skipBlanks(text, k + 1);
    if (k < text.size() && text[k] == '}')
        return !startOnly;
    for (;;) {
        if (k >= text.size() || text[k] != '"')
            return false;
        const qsizetype keyEnd = stringEnd(text, k);
        if (keyEnd >= text.size())
            return false;
        const bool isHistory = stringFromLiteral(text.sliced(k, keyEnd - k + 1)) == QLatin1String("history");
        k = skipBlanks(text, keyEnd + 1);
        if (k >= text.size() || text[k] != ':')
            return false;
        k = skipBlanks(text, k + 1);
        if (isHistory && startOnly) {
            *begin = k;
            return k < text.size();
        }
        const qsizetype valueStop = valueEnd(text, k);
        if (valueStop < 0)
            return false;
        if (isHistory) {
            if (*begin >= 0)
                return false;
            *begin = k;
            *end = valueStop;
        }
        k = skipBlanks(text, valueStop);
        if (k < text.size() && text[k] == '}')
            return !startOnly;
        if (k >= text.size() || text[k] != ',')
            return false;
        k = skipBlanks(text, k + 1);
    }
}

// Appends the elements of the array text[begin, end), a value that opens
// with "[", to *history, each parsed on its own; false unless the value is
// closed by "]" and every element is a valid object. (The split counts
// brackets without pairing them: "[{}}" is a value to it.)
bool readHistoryElements(QByteArrayView text, qsizetype begin, qsizetype end, RawHistory *history)
{
    Q_ASSERT(begin < end && end <= text.size() && text[begin] == '[');
    if (text[end - 1] != ']')
        return false;
    qsizetype k = skipBlanks(text, begin + 1);
    if (k == end - 1)
        return true;
    for (;;) {
        if (k >= end || text[k] != '{')
            return false;
        const qsizetype elementEnd = valueEnd(text, k);
        if (elementEnd < 0 || elementEnd > end)
            return false;
        QJsonParseError error;
        const QJsonDocument element =
            QJsonDocument::fromJson(QByteArray::fromRawData(text.data() + k, elementEnd - k), &error);
        if (error.error != QJsonParseError::NoError || !element.isObject())
            return false;
        history->append(element.object());
        k = skipBlanks(text, elementEnd);
        if (k == end - 1 && text[k] == ']')
            return true;
        if (k >= end - 1 || text[k] != ',')
            return false;
        k = skipBlanks(text, k + 1);
    }
}

} // namespace

bool readBodyAroundHistory(const QByteArray &text, QJsonObject *fields, qsizetype *begin, qsizetype *end)
{
    Q_ASSERT(fields && begin && end);
    qsizetype from = -1;
    qsizetype to = -1;
    if (!findHistoryMember(text, &from, &to) || (from >= 0 && text[from] != '['))
        return false;
    // The body around the history, its array left empty.
    const QByteArray rest = from < 0 ? text : text.first(from) + QByteArrayLiteral("[]") + text.sliced(to);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *fields = document.object();
    fields->remove(QStringLiteral("history"));
    *begin = from;
    *end = to;
    return true;
}

bool findHistoryStart(QByteArrayView text, qsizetype *begin)
{
    Q_ASSERT(begin);
    qsizetype from = -1;
    qsizetype unused = -1;
    if (!findHistoryMember(text, &from, &unused, true) || from < 0 || text[from] != '[')
        return false;
    *begin = from;
    return true;
}

bool readHistoryEntries(const QByteArray &text, qsizetype begin, qsizetype end, RawHistory *history)
{
    Q_ASSERT(history);
    RawHistory entries;
    if (begin >= 0 && !readHistoryElements(text, begin, end, &entries))
        return false;
    entries.squeeze();
    *history = std::move(entries);
    return true;
}

bool readBodyWithRawHistory(const QByteArray &text, QJsonObject *fields, RawHistory *history)
{
    Q_ASSERT(fields && history);
    QJsonObject around;
    qsizetype begin = -1;
    qsizetype end = -1;
    RawHistory entries;
    if (!readBodyAroundHistory(text, &around, &begin, &end) || !readHistoryEntries(text, begin, end, &entries))
        return false;
    *fields = std::move(around);
    *history = std::move(entries);
    return true;
}
