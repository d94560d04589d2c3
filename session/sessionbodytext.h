// The compact JSON text of a session body held as pieces that share texts
// already made, so that a save can take it on the GUI thread at the cost of
// reference copies and join it into one block of bytes on a writer thread.
//
// A SessionBodyText is the text before the history array, the history's
// entries and the text after the array. The oldest entries, those a session
// still holds as the texts it read (rawhistory.h), are shared as that one
// block, an entry of them read on its own written from its own text. The
// others are held by their place
// in the session's history ring (its physical slot), in chunks of
// HistoryTextChunk::Slots: each entry as the text of its context and the
// kept text of its members after the context (historyentry.h). A session
// keeps the chunks of its last body text and shares every chunk whose
// entries' texts are still the same ones with the next body text, so that a
// save after a few changes builds only the chunks they touched.
//
// Invariants: a chunk is never changed once it is made (it is shared as
// const), and no one changes the bytes of a text it refers to: every text
// is an implicitly shared QByteArray whose holders only replace or drop it.
// A body text is therefore immutable once made; the reference counts of the
// chunks (std::shared_ptr) and of the texts (QByteArray) are atomic, so a
// body text may be copied to and joined and dropped on another thread while
// its session goes on changing. join() gives exactly the bytes
// QJsonDocument(body).toJson(QJsonDocument::Compact) gives the body object
// the session had when the text was made, and writeBlocks hands over the
// same bytes in the same order.
// Error discipline: nothing fails; writeBlocks stops when its writer does.
#pragma once

#include "atomicfile.h"
#include "rawhistory.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <utility>
#include <vector>

// The texts of up to Slots consecutive slots of a history ring.
struct HistoryTextChunk {
    static constexpr qsizetype Slots = 256;

    struct Entry {
        // The members after "ctx" up to the closing brace.
        QByteArray afterContext;
        // The index of the entry's context text in contextTexts.
        qsizetype context = 0;
    };

    // The texts of the chunk's contexts (one for each run of equal ones).
    QList<QByteArray> contextTexts;
    std::vector<Entry> entries;
};

class SessionBodyText
{
public:
    // The largest block writeBlocks hands over (a piece of at least this
    // size goes over on its own).
    static constexpr qsizetype BlockBytes = 64 * 1024;

    // The body's compact JSON text.
    QByteArray join() const;
    // The same body as indented JSON, the form of the JSON export: exactly
    // QJsonDocument(body).toJson(QJsonDocument::Indented).
    QByteArray indented() const;
    // Hands that text to write in order in blocks of about BlockBytes,
    // without making the whole text; false as soon as write answers false.
    bool writeIndented(const ByteBlockWriter &write) const;
    // The size of that text in bytes.
    qsizetype size() const;
    // Hands the text to write in order, its small pieces gathered into
    // blocks of at most BlockBytes, without making the whole text; false as
    // soon as write answers false.
    bool writeBlocks(const ByteBlockWriter &write) const;

private:
    friend class Session;

    // Calls take(data, size) for each piece of the text in order; false as
    // soon as take answers false.
    template <typename Take> bool forEachPiece(Take &&take) const;
    // The compact text of an entry object from its context's text and the
    // text of its members after the context.
    static QByteArray entryText(const QByteArray &context, const QByteArray &afterContext);

    // The text up to the history's value and after it.
    QByteArray head;
    QByteArray tail;
    // The oldest entries: the texts of rawEntries from rawFrom on, each one
    // that rawReplacements names (by raw index, ascending) written from the
    // text it gives instead.
    RawHistory rawEntries;
    qsizetype rawFrom = 0;
    std::vector<std::pair<qsizetype, QByteArray>> rawReplacements;
    // The other entries, after those: the history's slots in chunks; the
    // first entry is at slot ringStart,
    // the entries run to the last slot and on from slot 0.
    std::vector<std::shared_ptr<const HistoryTextChunk>> chunks;
    qsizetype entryCount = 0;
    qsizetype ringStart = 0;
};
