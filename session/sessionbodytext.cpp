/*
 * Produces the JSON text of a session body from its stored pieces without building an object tree.
 * One private walk, forEachPiece, hands out head, the bracketed history entries and tail in order;
 * the size, the joined text, the block output and the indented form each run it with a different
 * callback. Their byte counts and order therefore agree, and a callback that answers false ends
 * the walk at once. entryText stands apart and builds a single entry with the same opening the
 * walk emits.
 */
#include "sessionbodytext.h"

#include "compactjson.h"

#include <cstring>

namespace {

// The text before an entry's context: "ctx" sorts first among its members.
constexpr char EntryOpening[] = "{\"ctx\":";
// Less one for the terminating NUL, which must not reach the output: 7 bytes.
constexpr qsizetype EntryOpeningSize = sizeof(EntryOpening) - 1;

} // namespace

template <typename Take> bool SessionBodyText::forEachPiece(Take &&take) const
{
    Q_ASSERT(entryCount == 0 || (ringStart >= 0 && ringStart < entryCount));
    Q_ASSERT(rawFrom >= 0 && rawFrom <= rawEntries.size());
    if (!take(head.constData(), head.size()) || !take("[", 1))
        return false;
    bool first = true;
    // Advances only on a match, so the indexes must ascend and none may lie below rawFrom; a
    // skipped one would block those after it.
    auto replacement = rawReplacements.cbegin();
    for (qsizetype i = rawFrom; i < rawEntries.size(); ++i) {
        QByteArrayView text;
        if (replacement != rawReplacements.cend() && replacement->first == i) {
            text = replacement->second;
            ++replacement;
        } else {
            text = rawEntries.text(i);
        }
        if ((!first && !take(",", 1)) || !take(text.data(), text.size()))
            return false;
        first = false;
    }
    // Oldest first, wrapping at the ring's end: with entryCount 600 and ringStart 590, i = 0 gives
    // p = 590 (chunk 2, entry 78) and i = 10 gives p = 0.
    for (qsizetype i = 0; i < entryCount; ++i) {
        // The entry of physical slot p.
        const qsizetype p = (ringStart + i) % entryCount;
        const HistoryTextChunk &chunk = *chunks[std::size_t(p / HistoryTextChunk::Slots)];
        const HistoryTextChunk::Entry &entry =
            chunk.entries[std::size_t(p % HistoryTextChunk::Slots)];
        const QByteArray &context = chunk.contextTexts.at(entry.context);
        // first carries over from the raw entries, so a comma also joins the two groups.
        if ((!first && !take(",", 1)) || !take(EntryOpening, EntryOpeningSize)
            || !take(context.constData(), context.size())
            || !take(entry.afterContext.constData(), entry.afterContext.size()))
            return false;
        first = false;
    }
    return take("]", 1) && take(tail.constData(), tail.size());
}

QByteArray SessionBodyText::entryText(const QByteArray &context, const QByteArray &afterContext)
{
    QByteArray text;
    text.reserve(EntryOpeningSize + context.size() + afterContext.size());
    text.append(EntryOpening, EntryOpeningSize);
    text.append(context);
    text.append(afterContext);
    return text;
}

qsizetype SessionBodyText::size() const
{
    qsizetype size = 0;
    forEachPiece([&size](const char *, qsizetype n) {
        size += n;
        return true;
    });
    return size;
}

QByteArray SessionBodyText::indented() const
{
    QByteArray out;
    writeIndented([&out](QByteArrayView block) {
        out.append(block);
        return true;
    });
    return out;
}

bool SessionBodyText::writeIndented(const ByteBlockWriter &write) const
{
    Q_ASSERT(write);
    CompactJson::JsonIndenter indenter;
    QByteArray block;
    const bool complete = forEachPiece([&](const char *data, qsizetype n) {
        // The piece is added before the size test, so a block can exceed BlockBytes.
        indenter.append(QByteArrayView(data, n), block);
        if (block.size() < BlockBytes)
            return true;
        const bool ok = write(QByteArrayView(block));
        block.clear();
        return ok;
    });
    if (!complete)
        return false;
    indenter.finish(block);
    return write(QByteArrayView(block));
}

QByteArray SessionBodyText::join() const
{
    // The whole size first, so that the bytes are copied in once.
    const qsizetype size = this->size();
    QByteArray out;
    out.reserve(size);
    forEachPiece([&out](const char *data, qsizetype n) {
        out.append(data, n);
        return true;
    });
    Q_ASSERT(out.size() == size);
    return out;
}

bool SessionBodyText::writeBlocks(const ByteBlockWriter &write) const
{
    Q_ASSERT(write);
    const auto buffer = std::make_unique_for_overwrite<char[]>(std::size_t(BlockBytes));
    qsizetype used = 0;
    const auto flush = [&] {
        const bool ok = used == 0 || write(QByteArrayView(buffer.get(), used));
        used = 0;
        return ok;
    };
    const bool complete = forEachPiece([&](const char *data, qsizetype n) {
        // With 65000 bytes used, a piece of 1000 would pass 65536, so the 65000 go out first and
        // the piece starts the emptied buffer.
        if (used + n > BlockBytes && !flush())
            return false;
        // The buffer is empty here, flushed above if it held anything, so writing directly keeps
        // the order.
        if (n >= BlockBytes)
            return write(QByteArrayView(data, n));
        // An empty piece may have a null pointer, which memcpy must not get.
        if (n > 0)
            std::memcpy(buffer.get() + used, data, std::size_t(n));
        used += n;
        return true;
    });
    return complete && flush();
}
