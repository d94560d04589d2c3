// The history entries of a session body that are not parsed yet, each held
// as its compact JSON text: the bytes QJsonDocument::toJson(Compact) gives
// the entry's object, all in one block. A session opened from a file keeps
// its history this way until it needs parsed entries, so that a long
// history costs about the size of its text: an entry object held as Qt's
// JSON tree costs ten times that.
//
// Invariants: every element is an object's compact text, in the form Qt's
// compact writer gives it (members sorted by key, no blanks); element i is
// the text between the end of element i - 1 (or 0) and ends[i]; the block
// holds no spare capacity once made from an array. Copies share the block
// and the ends (implicitly shared) until one of them changes.
// Error discipline: nothing fails; an element that is not an object is held
// as the empty object, and a text reads back as the object it was made from.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class RawHistory
{
public:
    RawHistory() = default;
    // The elements of array, in order (a non-object as the empty object).
    explicit RawHistory(const QJsonArray &array);

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }

    // The compact text of element i, i in [0, size()).
    QByteArrayView text(qsizetype i) const;
    // Element i as an object (its text parsed).
    QJsonObject object(qsizetype i) const;
    // The string member "xpr" of element i (empty when it is absent or not
    // a string), read from its text without parsing the rest.
    QString expression(qsizetype i) const;
    // The elements from index from on, parsed.
    QJsonArray toArray(qsizetype from = 0) const;

    // Adds object as the last element.
    void append(const QJsonObject &object);
    // Removes element i, i in [0, size()); the later ones move down by one.
    void removeAt(qsizetype i);
    // Drops the block's spare capacity (once the last element is added).
    void squeeze();

private:
    QByteArray m_texts;
    QList<qsizetype> m_ends;
};

class HistoryArrival;

// The deepest nesting of brackets the split of a session body reads itself;
// deeper texts are left to Qt's reader, whose limit (counted from the
// document's top) lies above it.
constexpr int RawHistorySplitDepth = 512;

// A session body read with its history apart (readSessionFileBody in
// sessionfiles.h): the body's object without "history", and the history's
// entries raw; or, read in two steps (readSessionFileOpening), the entries
// still to come through arrival (history then empty).
struct SessionFileBody {
    QJsonObject fields;
    RawHistory history;
    std::shared_ptr<HistoryArrival> arrival;
};

// Reads the JSON text of a session body with its history apart: *fields gets
// the body's object without "history", *history the elements of its
// "history" array (none when it has none). Each element is parsed on its
// own, so that a long history never stands whole as Qt's JSON tree. False,
// with nothing set, unless the text is an object whose one "history" member
// is an array of objects, each element and the rest valid JSON, nested no
// deeper than Qt's reader takes: the caller then reads the text whole (and
// gets the reader's verdict on it).
bool readBodyWithRawHistory(const QByteArray &text, QJsonObject *fields, RawHistory *history);
// readBodyWithRawHistory in two steps. The first reads the body around its
// history: *fields as there, [*begin, *end) the span of the "history"
// member's value in text (*begin -1 when there is none); false, nothing
// set, where the text is not plainly an object whose one "history" member
// is an array or the rest is not valid JSON. The second takes the elements
// of that span apart: false, nothing set, unless every one is a valid
// object. Both true is what readBodyWithRawHistory answers true for.
bool readBodyAroundHistory(const QByteArray &text, QJsonObject *fields, qsizetype *begin, qsizetype *end);
bool readHistoryEntries(const QByteArray &text, qsizetype begin, qsizetype end, RawHistory *history);
// Where the "history" member's value starts in text, the first bytes of a
// session body's text: true with *begin its first byte when the members
// before it lie whole in text, as readBodyAroundHistory walks them, and the
// value opens with "["; false otherwise (the rest of the text decides).
bool findHistoryStart(QByteArrayView text, qsizetype *begin);
