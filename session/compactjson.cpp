/*
 * Writes JSON values straight into a byte array by recursion over the value tree, and re-spaces
 * finished compact text into indented text. appendValue picks a writer by type, and the object and
 * array writers call it back for their contents, so nesting in the document becomes call depth.
 * Ordinary strings are encoded here by hand, while cases that hang on Qt's own details take a
 * detour through a small QJsonDocument. JsonIndenter stands apart from the writers: it keeps its
 * place between calls, so pieces must come in text order, with finish after the last one.
 */
#include "compactjson.h"

#include <QJsonDocument>

namespace CompactJson {

namespace {

// Appends the text Qt's writer gives value as the one element of an array,
// without the brackets.
void appendAsQtWrites(QByteArray &out, const QJsonValue &value)
{
    // A QJsonDocument takes only an array or an object as its root, so a lone value needs the
    // array around it.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    Q_ASSERT(text.size() >= 2 && text.front() == '[' && text.back() == ']');
    // For 0.5 Qt writes "[0.5]", five bytes, of which the three from offset 1 are kept.
    out.append(text.constData() + 1, text.size() - 2);
}

// True when every unit of text is printable or a whole surrogate pair: the
// texts whose escaping is only the quote and the backslash.
bool isPlainText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x20)
            return false;
        if (QChar::isHighSurrogate(u)) {
            // The length test comes first, so a high surrogate at the very end is refused without
            // reading past the text.
            if (i + 1 == text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return false;
            // Steps over the low half, which the next round would otherwise refuse as unpaired.
            ++i;
        } else if (QChar::isLowSurrogate(u)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The check has to come before the encoding loop: the loop reads the unit after a high surrogate
// without a bounds test and has no escapes for control characters.
void appendString(QByteArray &out, QStringView text)
{
    if (!isPlainText(text)) {
        appendAsQtWrites(out, QJsonValue(text.toString()));
        return;
    }
    // UTF-8, with '"' and '\' escaped (RFC 8259, section 7).
    out.reserve(out.size() + text.size() + 2);
    out.append('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            if (u == u'"' || u == u'\\')
                out.append('\\');
            out.append(char(u));
        } else if (u < 0x800) {
            // Two bytes: U+00E9 becomes c3 a9.
            out.append(char(0xc0 | (u >> 6)));
            out.append(char(0x80 | (u & 0x3f)));
        } else if (!QChar::isHighSurrogate(u)) {
            // Three bytes: U+20AC becomes e2 82 ac.
            out.append(char(0xe0 | (u >> 12)));
            out.append(char(0x80 | ((u >> 6) & 0x3f)));
            out.append(char(0x80 | (u & 0x3f)));
        } else {
            // A whole pair (isPlainText): one code point of four bytes.
            const char32_t c = QChar::surrogateToUcs4(u, text[++i].unicode());
            // U+1F600 becomes f0 9f 98 80.
            out.append(char(0xf0 | (c >> 18)));
            out.append(char(0x80 | ((c >> 12) & 0x3f)));
            out.append(char(0x80 | ((c >> 6) & 0x3f)));
            out.append(char(0x80 | (c & 0x3f)));
        }
    }
    out.append('"');
}

void appendInteger(QByteArray &out, qint64 n)
{
    out.append(QByteArray::number(n));
}

void appendValue(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        appendString(out, value.toString());
        return;
    case QJsonValue::Object:
        appendObject(out, value.toObject());
        return;
    case QJsonValue::Array:
        appendArray(out, value.toArray());
        return;
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return;
    case QJsonValue::Null:
        out.append("null");
        return;
    case QJsonValue::Double:
    case QJsonValue::Undefined:
        break;
    }
    // Numbers held in a QJsonValue, whole ones too, get Qt's own spelling.
    appendAsQtWrites(out, value);
}

namespace {

// Appends object's members in the order it keeps them; the value of the
// member named key, when writeValue is given, is the text writeValue appends.
void appendMembers(QByteArray &out, const QJsonObject &object, const QString &key,
                   const std::function<void(QByteArray &)> *writeValue)
{
    out.append('{');
    bool first = true;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!first)
            out.append(',');
        first = false;
        const QString member = it.key();
        appendString(out, member);
        out.append(':');
        // writeValue is tested first because appendObject passes a null key, which compares equal
        // to an empty member name; such a member must still get its own value.
        if (writeValue && member == key)
            (*writeValue)(out);
        else
            appendValue(out, it.value());
    }
    out.append('}');
}

} // namespace

void appendObject(QByteArray &out, const QJsonObject &object)
{
    appendMembers(out, object, QString(), nullptr);
}

void appendObjectWithMember(QByteArray &out, const QJsonObject &object, const QString &key,
                            const std::function<void(QByteArray &)> &writeValue)
{
    Q_ASSERT(!object.contains(key));
    // The null only reserves the sorted place in a copy, and appendMembers writes writeValue's
    // text instead of it. With members a and c and the key b, the order written is a, b, c.
    QJsonObject placed = object;
    placed.insert(key, QJsonValue());
    appendMembers(out, placed, key, &writeValue);
}

void appendArray(QByteArray &out, const QJsonArray &array)
{
    out.append('[');
    bool first = true;
    for (const QJsonValue &element : array) {
        if (!first)
            out.append(',');
        first = false;
        appendValue(out, element);
    }
    out.append(']');
}

// ---- the indented form ------------------------------------------------------------------------

void JsonIndenter::appendIndent(QByteArray &out) const
{
    out.append(QByteArray(4 * depth, ' '));
}

// Pieces may be cut anywhere, even inside an escape or a UTF-8 sequence: the state lives in the
// members, and bytes of multi-byte characters never equal a mark.
void JsonIndenter::append(QByteArrayView compact, QByteArray &out)
{
    for (const char c : compact) {
        if (inString) {
            out.append(c);
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '{':
        case '[':
            if (lineDue)
                appendIndent(out);
            out.append(c);
            out.append('\n');
            ++depth;
            lineDue = true;
            break;
        case '}':
        case ']':
            // Lowered before indenting, so the closing mark lines up with the line that opened the
            // container.
            --depth;
            Q_ASSERT(depth >= 0);
            // Right after its opening mark the container is empty.
            if (!lineDue)
                out.append('\n');
            appendIndent(out);
            out.append(c);
            lineDue = false;
            break;
        case ',':
            out.append(",\n");
            lineDue = true;
            break;
        case ':':
            out.append(": ");
            break;
        default:
            if (lineDue) {
                appendIndent(out);
                lineDue = false;
            }
            inString = c == '"';
            out.append(c);
            break;
        }
    }
}

void JsonIndenter::finish(QByteArray &out)
{
    Q_ASSERT(depth == 0 && !inString);
    out.append('\n');
}

} // namespace CompactJson
