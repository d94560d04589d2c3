// libFuzzer harness of the session body's block reader: any bytes go to
// readBodyWithRawHistory, which must never trip an assertion or a
// sanitizer, and whatever it takes apart must be what Qt's reader makes of
// the whole text: the same fields, the same history entries, and for each
// entry the same "xpr" as its parsed object holds. A text it does not take
// is left to the whole read, so nothing is checked of it.
#include "rawhistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Reports a difference from Qt's reader and stops, so that libFuzzer keeps the input.
[[noreturn]] void differs(const char *what)
{
    std::fprintf(stderr, "the block reader differs from the whole read: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonObject fields;
    RawHistory history;
    if (!readBodyWithRawHistory(text, &fields, &history))
        return 0;

    QJsonParseError error{};
    const QJsonDocument whole = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !whole.isObject())
        differs("taken apart, but no object to Qt's reader");
    QJsonObject object = whole.object();
    const QJsonValue wholeHistory = object.value(QStringLiteral("history"));
    if (!wholeHistory.isUndefined() && !wholeHistory.isArray())
        differs("the history is no array to Qt's reader");
    const QJsonArray entries = wholeHistory.toArray();
    for (const QJsonValue &entry : entries)
        if (!entry.isObject())
            differs("a history entry is no object to Qt's reader");
    if (history.toArray() != entries)
        differs("the history entries");
    for (qsizetype i = 0; i < history.size(); ++i) {
        const QJsonValue expression = entries.at(i).toObject().value(QStringLiteral("xpr"));
        if (history.expression(i) != (expression.isString() ? expression.toString() : QString()))
            differs("an entry's expression");
    }
    object.remove(QStringLiteral("history"));
    if (fields != object)
        differs("the fields around the history");
    return 0;
}
