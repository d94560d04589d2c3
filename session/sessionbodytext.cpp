#include "sessionbodytext.h"

namespace {

// The text before an entry's context: "ctx" sorts first among its members.
constexpr char EntryOpening[] = "{\"ctx\":";
constexpr qsizetype EntryOpeningSize = sizeof(EntryOpening) - 1;

} // namespace

QByteArray SessionBodyText::join() const
{
    // A raw history is written into the head already.
    if (!hasHistoryPieces)
        return tail.isEmpty() ? head : head + tail;
    Q_ASSERT(entryCount == 0 || (ringStart >= 0 && ringStart < entryCount));
    // The entry of physical slot p.
    const auto entryAt = [this](qsizetype p) -> std::pair<const HistoryTextChunk *, const HistoryTextChunk::Entry *> {
        const HistoryTextChunk *chunk = chunks[std::size_t(p / HistoryTextChunk::Slots)].get();
        return {chunk, &chunk->entries[std::size_t(p % HistoryTextChunk::Slots)]};
    };
    // The whole size first, so that the bytes are copied in once.
    qsizetype size = head.size() + tail.size() + 2 + (entryCount > 0 ? entryCount - 1 : 0);
    for (const auto &chunk : chunks) {
        for (const HistoryTextChunk::Entry &entry : chunk->entries)
            size += EntryOpeningSize + chunk->contextTexts.at(entry.context).size() + entry.afterContext.size();
    }
    QByteArray out;
    out.reserve(size);
    out.append(head);
    out.append('[');
    for (qsizetype i = 0; i < entryCount; ++i) {
        const auto [chunk, entry] = entryAt((ringStart + i) % entryCount);
        if (i > 0)
            out.append(',');
        out.append(EntryOpening, EntryOpeningSize);
        out.append(chunk->contextTexts.at(entry->context));
        out.append(entry->afterContext);
    }
    out.append(']');
    out.append(tail);
    Q_ASSERT(out.size() == size);
    return out;
}
