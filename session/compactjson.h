// Compact JSON text written piece by piece: the bytes
// QJsonDocument::toJson(QJsonDocument::Compact) writes for the same values,
// so that a large document can be written one part at a time instead of
// being built whole as an object tree first.
//
// Invariants: every function appends exactly the text Qt's compact writer
// gives the value at that place in a document: members of an object in the
// order QJsonObject keeps them (sorted by key), no blanks; strings UTF-8
// with quotes, backslashes and control characters escaped. Where Qt's
// output depends on details of its own (numbers that are not integers,
// control characters, unpaired surrogates), the text is taken from Qt's
// writer itself.
// JsonIndenter turns such a text, handed over in pieces, into the text
// QJsonDocument::toJson(QJsonDocument::Indented) writes for the same
// document: the two forms differ only in the blanks and line ends around the
// marks of objects and arrays (Qt's writer makes numbers, strings and
// literals alike in both), so the turn is a pass over the characters that
// holds no more than its place in the text.
// Error discipline: nothing fails; any value has a text.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>

#include <functional>

namespace CompactJson {

// Appends text as a JSON string (quoted and escaped).
void appendString(QByteArray &out, QStringView text);
// Appends an integer as Qt writes a value held as an integer.
void appendInteger(QByteArray &out, qint64 n);
void appendValue(QByteArray &out, const QJsonValue &value);
void appendObject(QByteArray &out, const QJsonObject &object);
// Appends object with the member key (absent from object) added at the place
// Qt's writer puts it, its value the text writeValue appends.
void appendObjectWithMember(QByteArray &out, const QJsonObject &object, const QString &key,
                            const std::function<void(QByteArray &)> &writeValue);
void appendArray(QByteArray &out, const QJsonArray &array);

// Compact text in, indented text out: four blanks a level, ": " after a
// key, a line for each member and element, an empty object or array as its
// two marks on two lines, a line end after the document.
class JsonIndenter
{
public:
    // Appends to out the indented form of the next piece of the text.
    void append(QByteArrayView compact, QByteArray &out);
    // Appends what follows the whole document.
    void finish(QByteArray &out);

private:
    void appendIndent(QByteArray &out) const;

    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // The next mark starts a line of its own (after an opening mark or a
    // comma); an opening mark followed by its closing one is empty.
    bool lineDue = false;
};

} // namespace CompactJson
