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

} // namespace CompactJson
