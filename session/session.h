// One calculation context: the history of a session tab, its own Evaluator
// with the variables, user functions and user units defined in it, its name
// and its flags, and the session file body that stores all of it.
//
// The history is a bounded ring of HistoryEntry records: at the limit a new
// entry overwrites the oldest in place. A session read from a file keeps its
// history raw, as the compact texts of its entries (rawhistory.h), and parses
// an entry only when that entry is needed, so opening, calculating in and
// saving long histories costs no parsing of the entries nobody looks at and
// holds little more than their text. A session can also hold a deferred
// loader, run once on first access.
//
// Invariants:
// - The history is the pending raw entries (rawHistory from rawHistoryStart
//   on), the oldest, followed by the parsed ones (history). New entries join
//   the parsed ones; at the limit the oldest raw entry gives way while there
//   is one. Raw entries read through historyEntryAt are kept aside, keyed by
//   their raw index, and are taken over unparsed again when the whole
//   history is parsed; the ones a view shows are thus read once and the rest
//   not at all.
// - Logical entry i (i >= the number of raw entries r) lives at
//   (ringStart + i - r) % history.size(); ringStart is non-zero only when
//   the ring is full, which it never is while raw entries are pending;
//   operations that shorten the history or change the limit rotate it back
//   to 0 first.
// - The session owns its Evaluator; an Evaluator is never shared. A
//   session started Unread holds no definition, not even a built-in one,
//   until its deferred loader runs, and its Evaluator is not even made
//   until something reaches it (SessionEvaluator): a window may keep
//   thousands of sessions that wait for their files.
// - Every change of the history (add, remove, clear, limit, loading raw
//   entries, reading a body, copying) stamps a new history generation, drawn
//   from one process-wide counter so that no two stamps are ever equal, and
//   records the kind of that change. A viewer that remembers the stamp it
//   rendered can tell "exactly one append happened since" from anything else.
//   Direct writes to the public history fields bypass the record; a viewer
//   that sees no new stamp must therefore not assume nothing changed.
//   A change of the history's form alone (raw entries parsed, the deferred
//   loader's closing stamp) stamps for viewers but leaves the history's
//   content stamp as it was.
// - A session knows what its file holds (markSavedTo): the file, the
//   history's content stamp and the body's text around the history, as they
//   were when the file was read or a write of it was scheduled. isSavedTo
//   answers from that record, so that a session nobody changed is not
//   written again; a record that cannot be trusted (a failed write) is
//   dropped, and a session without one counts as changed.
// - A user function that a body installed from the compiled code it carried
//   is written back with that code while it stays unchanged, so what a file
//   held survives a load and a save even when its text no longer compiles.
// - The text a body has before and after its history (name, limit,
//   definitions and global definition lines) is kept from the last body
//   made, with copies of everything it was written from: the definitions'
//   stamp, the shadowed and stored-code tables (shared copies, which any
//   change of the session's own detaches), the registry's global names, the
//   global definition lines, the imaginary unit and, where a description was
//   read for a global marker, the markers' texts. It is reused only while
//   every one of them is equal to what the session has now.
// - A definition of the session's own that a global definition of the same
//   name replaced in the evaluator is kept aside (shadowed), never lost: the
//   session's body writes it in place of the global one, and it returns to
//   the evaluator when the global definitions are run again
//   (restoreShadowedDefinitions). No shadowed definition shares its name and
//   kind with a definition of the evaluator that is not global.
// Error discipline: nothing throws. deSerialize answers false and leaves the
// session untouched when the body is refused; elements inside an accepted
// body are never refused one by one, malformed members read as defaults.
// Used on the GUI thread only; the body texts it makes (compactBodyText)
// may go to another thread.
#pragma once

#include "evaluator.h"
#include "historyarrival.h"
#include "historyentry.h"
#include "rawhistory.h"
#include "sessionbodytext.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <unordered_map>

#include <memory>

// The canonical meta-schema URI of JSON Schema draft 2020-12.
QString sessionMetaSchemaUri();
// The session schema identifier on the program's web site.
QString sessionSchemaId();

// The three kinds of global user definitions.
enum class GlobalDefinitionKind { Variable, Function, Unit };
// The marker that global definitions of the kind carry in their descriptions,
// in the interface language in force: "Global User Variable", "Global User
// Function" or "Global User Unit" (translation context "MainWindow").
QString globalDefinitionMarker(GlobalDefinitionKind kind);
// True when text holds the kind's marker in any language: the source text, the
// translation in force, or its translation in any catalogue compiled in under
// ":/locale/" (those are read once). Case-sensitive.
bool holdsGlobalDefinitionMarker(const QString &text, GlobalDefinitionKind kind);

// The JSON forms of the evaluator's definition records; complex values are
// written with the engine context's imaginary unit.
void serializeVariable(const Variable &variable, QJsonObject &json, const EngineContext &engine);
// Reads json over the fields of *variable (which keeps what json lacks).
void deSerializeVariable(Variable *variable, const QJsonObject &json);
void serializeUserFunction(const UserFunction &function, QJsonObject &json);
// Adds the record's compiled code ("opcodes", "constants", "identifiers") to
// its JSON form, in the form userFunctionFromJson reads.
void serializeUserFunctionCode(const UserFunction &function, QJsonObject &json,
                               const EngineContext &engine);
UserFunction userFunctionFromJson(const QJsonObject &json);
void serializeUserUnit(const UserUnit &unit, QJsonObject &json, const EngineContext &engine);
UserUnit userUnitFromJson(const QJsonObject &json);

// True when key is absent, or holds an array whose every element is an object.
bool isAbsentOrArrayOfObjects(const QJsonObject &json, const QString &key);
// The bytes are a JSON object with exact "$schema" and "$id" and no "scheme".
bool isSessionDocument(const QByteArray &bytes);
// The same test on a parsed object, plus a non-blank "session" string.
bool passesSessionFileTest(const QJsonObject &json);
// Every check Session::deSerialize makes before it replaces any content.
bool isAcceptableSessionBody(const QJsonObject &json);

// The evaluator a session owns, made the first time it is reached: every
// way to it (get, ->, *) answers a made evaluator honouring the registry
// the holder was given, so a reader never sees it missing. One holder, one
// evaluator, for the holder's whole life; it is neither copied nor moved.
class SessionEvaluator
{
public:
    // A holder whose evaluator will honour registry (null: no global
    // names), which must outlive it.
    explicit SessionEvaluator(GlobalDefinitionNames *registry) : names(registry) {}
    SessionEvaluator(const SessionEvaluator &) = delete;
    SessionEvaluator &operator=(const SessionEvaluator &) = delete;

    // The evaluator, made now when it was not yet; never null.
    Evaluator *get() const
    {
        if (!made)
            made = std::make_unique<Evaluator>(names);
        return made.get();
    }
    Evaluator *operator->() const { return get(); }
    Evaluator &operator*() const { return *get(); }
    // The evaluator was made already (nothing is made by asking).
    bool isMade() const { return made != nullptr; }
    // The registry the evaluator honours (made or not).
    GlobalDefinitionNames *registry() const { return names; }

private:
    GlobalDefinitionNames *names;
    // Made on the first get(), also through a const holder: making it
    // changes nothing a reader can observe but the memory it takes.
    mutable std::unique_ptr<Evaluator> made;
};

class Session
{
public:
    using Loader = std::function<void(Session &)>;
    static constexpr int DefaultHistorySizeLimit = 1000;

    // The kind of the last history change.
    enum class HistoryChange {
        None,         // nothing since construction
        Append,       // one entry appended, nothing dropped
        AppendRotate, // the ring was full: the oldest entry gave way to the new one
        Other,        // anything else (removal, clearing, limit, loading, copying)
    };

    // How a session starts: with the built-in variables, or, for a session
    // that deferLoading gives its loader next, without any definition until
    // that loader runs (the built-ins are defined right before it, so that a
    // loader that fails still leaves them): a window may keep thousands of
    // sessions that wait for their files.
    enum class Start { WithBuiltIns, Unread };

    // A session whose evaluator honours globalNames, which must outlive it
    // (null: no global names); its copies honour the same registry.
    explicit Session(GlobalDefinitionNames *globalNames = nullptr, Start start = Start::WithBuiltIns);
    Session(const Session &other);
    Session &operator=(const Session &other);
    ~Session();

    // ---- history ----
    int historySize();
    void addHistoryEntry(const HistoryEntry &entry);
    // i in [0, historySize()). Reads only that entry of a raw history; the
    // pointer stays valid until the history changes.
    HistoryEntry *historyEntryAt(int i);
    HistoryEntry historyEntry(int i);
    HistoryEntry peekHistoryEntry(int i);
    // The expression of entry i, i in [0, historySize()); an entry of a raw
    // history is not parsed for it.
    QString historyExpression(int i);
    // Entry i, i in [0, historySize()), is a parsed record (not a text of a
    // raw history that nobody read yet); parses nothing.
    bool isHistoryEntryParsed(int i);
    void removeHistoryEntry(int i);
    void clearHistory();
    void setHistorySizeLimit(int n);
    bool nextEntryFillsHistory();
    void materializeHistory();
    void normalizeHistory();
    QJsonArray serializeHistory();

    // ---- history change record ----
    // The stamp of the history as it is now.
    quint64 historyGeneration() const { return m_historyGeneration; }
    // The stamp the history had right before the last change.
    quint64 previousHistoryGeneration() const { return m_previousHistoryGeneration; }
    HistoryChange lastHistoryChange() const { return m_lastHistoryChange; }

    // ---- definitions ----
    void addVariable(const Variable &variable);
    void addUserFunction(const UserFunction &function);
    QList<Variable> variableList();
    QList<UserFunction> userFunctionList();
    QList<UserUnit> userUnitList();
    // Each also forgets the shadowed definitions of its kind.
    void clearVariables();
    void clearUserFunctions();
    void clearUserUnits();
    void buildEvaluator();

    // ---- definitions a global definition hides ----
    // Keeps the session's own definition aside while a global one of its name
    // takes its place in the evaluator.
    void shadowVariable(const Variable &variable);
    void shadowUserFunction(const UserFunction &function);
    void shadowUserUnit(const UserUnit &unit);
    // Puts every shadowed definition back into the evaluator (replacing what
    // holds its name and kind there) and forgets them; for the start of a run
    // of the global definitions, which hides them again where it must.
    void restoreShadowedDefinitions();
    // The shadowed definitions, sorted by name.
    QList<Variable> shadowedVariables() const { return m_shadowedVariables.values(); }
    QList<UserFunction> shadowedUserFunctions() const { return m_shadowedFunctions.values(); }
    QList<UserUnit> shadowedUserUnits() const { return m_shadowedUnits.values(); }
    // Forgets the shadowed definitions of one kind (the user deleted every
    // definition of that kind).
    void dropShadowedVariables() { m_shadowedVariables.clear(); }
    void dropShadowedUserFunctions() { m_shadowedFunctions.clear(); }
    void dropShadowedUserUnits() { m_shadowedUnits.clear(); }
    void recoverAns();

    // ---- deferred loading ----
    void deferLoading(const QString &filePath, Loader loader);
    void loadIfDeferred();
    void performDeferredLoad();
    bool hasDeferredLoader() const { return bool(deferredLoader); }

    // ---- a history still being read ----
    // The body came from a file read in two steps (SessionFileBody::arrival)
    // and the history's entries have not been taken in yet: the session holds
    // the body without them. Taken in, they go before whatever the session
    // holds then, the oldest giving way to the limit; a change that replaces
    // the history (clearHistory, deSerialize) drops them. Whatever needs the
    // whole history (a body written or copied, the history parsed whole)
    // takes them in first, waiting for them when they have not arrived.
    bool isAwaitingHistory() const { return m_awaited != nullptr; }
    // The awaited entries arrived (or failed to): taking them in would not wait.
    bool hasHistoryArrived() const;
    enum class Arrival {
        None,    // nothing was awaited
        TakenIn, // the entries are in
        Failed,  // they could not be read: the session holds what it held
    };
    // Takes the awaited entries in, waiting for them when they have not
    // arrived. *kept gets how many were put in front of the entries held;
    // *reason, for Failed, why they could not be read. What the session's
    // file holds (markSavedTo) stays recorded when nothing else changed.
    Arrival takeArrivedHistory(int *kept = nullptr, QString *reason = nullptr);

    // ---- what the session's file holds ----
    // Records that the file at path holds the session's content as it is
    // now: the session was read from it (and set up after the read), or a
    // write of its body there was scheduled just now.
    void markSavedTo(const QString &path);
    // Drops that record (the write failed): the session counts as changed.
    void forgetSaved();
    // True when the record names path (the same file) and the content is
    // the same as then: no change of the history's content, and the same
    // text of the body around the history (name, limit, definitions, global
    // definition lines). An entry changed in place through historyEntryAt
    // is not seen; callers change entries through the operations above.
    bool isSavedTo(const QString &path);

    // ---- name and editor text ----
    void setName(const QString &text);
    void setEditorText(const QString &text);

    // ---- serialisation ----
    void serialize(QJsonObject &json);
    bool deSerialize(const QJsonObject &json);
    // The same for a body read with its history apart: the history is taken
    // over raw as it stands (a "history" member of the fields is ignored).
    bool deSerialize(const SessionFileBody &body);
    void serializeContents(QJsonObject &json);
    // The body serialize() writes, as the bytes
    // QJsonDocument(body).toJson(QJsonDocument::Compact) makes of it. The
    // history is written one entry at a time, so that it never stands whole
    // as an object tree beside its text.
    QByteArray serializeToCompactJson();
    // The same text as shared pieces (sessionbodytext.h), for a writer
    // thread to join: the entries' kept texts are shared, not copied, and
    // the chunks of the last body text whose entries kept their texts are
    // shared with it. Made on the GUI thread (entries without a kept text
    // write theirs here); what the session does afterwards leaves it as it
    // was.
    SessionBodyText compactBodyText();
    // rawEntries, when given, is the history in place of the body's own.
    bool deserializeContents(const QJsonObject &json, const RawHistory *rawEntries = nullptr);
    // The global definitions text a record holding current keeps after this
    // session's last accepted read: current, unless it is blank and the body
    // listed definitions under "globals" (files of older versions kept them
    // per session), which it then takes, one a line. The reader itself
    // writes no setting; the window writes this through its settings side.
    QString startupDefinitionsAfterRead(const QString &current) const;

    // Fields read directly by the owning window (and by tests).
    QList<HistoryEntry> history;
    int ringStart = 0;
    RawHistory rawHistory;
    qint64 rawHistoryStart = 0;
    Loader deferredLoader;
    QString deferredFilePath;
    SessionEvaluator evaluator;
    QString name = QStringLiteral("main");
    QString editorText;
    bool isPrivate = false;
    int historySizeLimit = DefaultHistorySizeLimit;

private:
    // Raw entries parsed one by one while the raw history is pending, keyed
    // by raw index (node-based, so that handed-out pointers stay put).
    std::unordered_map<qint64, HistoryEntry> parsedRawEntries;

    // Stamps a new generation and records the kind of change; a change of
    // the history's form alone (contentChanged false) leaves the content
    // stamp as it was.
    void noteHistoryChange(HistoryChange kind, bool contentChanged = true);

    bool hasPendingRawHistory() const { return rawHistoryStart < rawHistory.size(); }
    // The number of entries still held as texts (the oldest ones).
    qsizetype pendingRawCount() const { return rawHistory.size() - rawHistoryStart; }
    // Drops the count oldest entries held as texts (count <= pendingRawCount()).
    void dropOldestRawEntries(qsizetype count);
    // Removes the text at index of rawHistory (a pending one).
    void removeRawEntry(qint64 index);
    // Empties the raw history and what was read of it.
    void forgetRawHistory();
    // Logical entry i when it is parsed (null otherwise, with its index in
    // rawHistory written to *rawIndex); parses nothing.
    const HistoryEntry *findHistoryEntry(int i, qint64 *rawIndex);
    void consumeHistoryJson(const RawHistory &raw, qint64 from);
    // Parses the raw history into the front of history without a new
    // stamp: the entries stay what they were, only their form changes.
    void parsePendingHistory();
    // Everything serializeContents writes except "history".
    void serializeContentsWithoutHistory(QJsonObject &json);
    // The chunks of the parsed history's texts by physical slot, those of
    // the last body text shared where their entries' texts are the same.
    std::vector<std::shared_ptr<const HistoryTextChunk>> refreshKeptChunks();
    // The first slot of each chunk that refreshKeptChunks must look at
    // (HistoryTextChunk::Slots or more: none): the slots appended since the
    // kept chunks were made when nothing else can have changed, else all.
    std::vector<qsizetype> slotsToWalk() const;
    // The compact text of the body around its history, with what it was
    // written from (defined in session.cpp).
    struct SurroundingText;
    // The text around the history, split where the history goes: the kept
    // one while nothing it was written from changed, else written anew and
    // kept. The history itself, raw or parsed, plays no part.
    const SurroundingText &surroundingText();
    // The compact text of a context, kept for the few contexts written last.
    QByteArray contextText(const HistoryEntryContext &context);
    void copyContentFrom(const Session &other);
    void replaceTablesFrom(const Evaluator &source);

    // True when function is, unchanged, one that addUserFunction installed
    // from the compiled code it carried.
    bool keepsStoredCode(const UserFunction &function) const;

    // The functions installed from the compiled code they carried (by name,
    // as installed). Their code is written back with them, so a definition
    // whose text no longer compiles survives a load and a save.
    QHash<QString, UserFunction> m_storedCodeFunctions;
    // The shadowed definitions by name.
    QMap<QString, Variable> m_shadowedVariables;
    QMap<QString, UserFunction> m_shadowedFunctions;
    QMap<QString, UserUnit> m_shadowedUnits;
    // The non-blank "globals" lines of the last accepted body, trimmed.
    QStringList m_readGlobalDefinitions;
    // The chunks of the last body text made (see refreshKeptChunks); they
    // are dropped by a change other than an append, which moves entries.
    std::vector<std::shared_ptr<const HistoryTextChunk>> m_keptChunks;
    // The text around the history of the last body made (surroundingText);
    // null until a body is made, and after a copy or an assignment.
    std::unique_ptr<SurroundingText> m_surroundingText;
    // What refreshKeptChunks needs to walk only the slots appended since it
    // made m_keptChunks: the entries appended since (-1: unknown, after any
    // other change of the history), and HistoryEntry::keptTextChangeCount()
    // and the imaginary unit (m_keptChunksImaginaryUnit, with the small
    // fields below) when it made them.
    qsizetype m_appendsSinceKeptChunks = -1;
    quint64 m_keptChunksChangeCount = 0;
    // The compact texts of the contexts written last, the newest first.
    QList<std::pair<HistoryEntryContext, QByteArray>> m_contextTexts;
    quint64 m_historyGeneration;
    quint64 m_previousHistoryGeneration = 0;
    // The stamp of the last change of the history's content.
    quint64 m_historyContentStamp = 0;
    // What the session's file holds (see markSavedTo); null while unknown.
    struct SavedMark;
    std::unique_ptr<SavedMark> m_savedMark;
    // The history's entries still to be taken in (isAwaitingHistory).
    std::shared_ptr<HistoryArrival> m_awaited;
    // The small fields last, side by side, so that no padding lies between
    // them: a window may keep thousands of sessions.
    HistoryChange m_lastHistoryChange = HistoryChange::None;
    char m_keptChunksImaginaryUnit = 0;
    // Started Unread and its built-in variables not defined yet.
    bool m_builtInsPending = false;
};
