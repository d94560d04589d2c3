// The calculation flow of one main window: a typed line through the
// evaluator into the history, an edit of an earlier entry with the
// recalculation of what follows it, AutoAns, the bulk (multi-line)
// evaluation that holds the change signals back until it ends, and the
// history and editor commands (clearing, removing entries, an entry's
// result settings, text put into the editor or copied out of it).
//
// The flow acts on the panes' current session, evaluator, editor and
// display, and is handed the siblings it works with (the panes, the
// deferred save, the docks, the global definitions, the history views'
// scroll, the state label); it
// reports its changes by its own signals, which the window passes on. It
// reads the settings record without writing it. A line is taken in named
// steps, in this order: normalise, edit an earlier entry,
// evaluate, classify the assignment, store the entry, update the views,
// reset the editor, note the history limit, save.
//
// Invariants: a CalculationFlow is a child of its window and lives as long
// as it. At most one history entry is in edit (editingHistoryIndex, -1 for
// none), and only while the window's current session has it. While a bulk
// evaluation runs, the four content signals are held as pending flags and
// go out once when it ends. Errors: evaluation and recalculation errors go
// to the state label (held for the end of a bulk run); a declined question
// changes nothing; out-of-range indices are ignored; nothing throws. GUI
// thread only.
#pragma once

#include "historyentry.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class DockManager;
class Editor;
class Evaluator;
class GlobalDefinitions;
class HistoryScroll;
class Quantity;
class SessionPanes;
class Session;
class SessionSaving;
class Settings;
class StateLabel;
class WindowPersistence;
enum class AutoCalcMessageKind;
enum class HistoryRemoval;
enum class KeypadPressEffect;

// The built-in variables of evaluator (not null) under the settings in
// force, and the engine's angle mode set to theirs.
void defineBuiltIns(Evaluator *evaluator);
// The evaluation context of an entry: its own fields over base.
EvalContext entryEvalContext(EvalContext base, const HistoryEntryContext &context);
// Rendered lines of an entry, formatted under the entry's own fields over
// base; the process-wide settings stay as they are.
QStringList historyResultLines(const HistoryEntry &entry, EvalContext base, Evaluator *evaluator);

class CalculationFlow : public QObject
{
    Q_OBJECT

public:
    // window: the parent, and the owner of questions and dialogs; the
    // siblings the flow works with, none null; record: the settings record
    // as the window's settings owner keeps it, read here. The state label
    // comes later (connectStateLabel), as the window makes it with its
    // central area.
    CalculationFlow(QWidget *window, SessionPanes *panes, WindowPersistence *persistence, DockManager *docks,
                    GlobalDefinitions *definitions, HistoryScroll *historyScroll, SessionSaving *saving,
                    const Settings &record);
    // The window's state label, made after the flow; set once, before the
    // first line is evaluated.
    void connectStateLabel(StateLabel *label);

    // An earlier entry of the current session is being edited in the editor.
    bool isEditingHistoryEntry() const { return editingHistoryIndex >= 0; }
    // The next lone operator typed takes ans as its operand.
    bool isAutoAnsArmed() const { return autoAnsArmed; }
    // Replays `entries` from `start` into the current session; rolls back and
    // reports the failing entry on an error.
    bool recalculateHistoryFrom(const QList<HistoryEntry> &entries, int start, int *failedIndex,
                                QString *errorText);
    // The current session's entries, oldest first.
    QList<HistoryEntry> historySnapshot() const;
    // After a restore: AutoAns armed when the history was restored and the
    // current session has entries.
    void armAutoAnsAfterRestore(bool restoredHistory);
    // No entry stays in edit (a switch of sessions): the mark goes from the
    // display and the editor recalls history again.
    void dropHistoryEdit();
    // What a standard or a custom keypad button does, with its text.
    void applyKeypadPress(KeypadPressEffect effect, const QString &text);
    // One key press per character of text, sent at once to target.
    void typeTextIntoEditor(QWidget *target, const QString &text);

    // ---- lines entered while the history still comes ----
    // A line entered while the current session awaits the entries of its
    // file (Session::isAwaitingHistory) waits for them, so that it follows
    // them in the history and sees what they define: the editor empties
    // as after a calculation, and the lines wait in order.
    bool hasQueuedLines() const { return !queuedLines.isEmpty(); }
    // Calculates the waiting lines, in order, once their session has taken
    // its entries in (nothing while it still awaits them).
    void runQueuedLines();
    // The current session is left or written: its entries are taken in,
    // waited for if need be, and the waiting lines calculated.
    void finishQueuedLines();

public slots:
    void evaluateEditorExpression();
    void startHistoryEntryEdit(int index);
    void cancelHistoryEntryEdit();
    void handleEditorTextChange();
    void handleEditorEscapePressed();
    void handleEditorSelectionChange();
    // The preview of an editor; only the current editor's counts (from null
    // counts as the current editor).
    void handleAutoCalcMessageAvailable(const QString &message, AutoCalcMessageKind kind,
                                        const QObject *from = nullptr);
    void handleAutoCalcQuantityAvailable(const Quantity &quantity, const QObject *from = nullptr);
    void handleBulkEvaluationStarted();
    void handleBulkEvaluationFinished();
    // The bits the user set in the bit field: inserted into the editor as a
    // hexadecimal literal, left selected so that the next change replaces
    // it, with the value shown in the state label.
    void handleBitsChanged(const QString &bits);
    void handleDisplaySelectionChange();
    void clearEditor();
    void clearEditorAndBitfield();
    // Asks first unless "SkipClearSessionConfirmation" is on.
    void clearHistory();
    // Always asks; the global user definitions come back.
    void clearSession();
    void removeHistoryEntryAt(int index);
    void removeHistoryEntriesAbove(int index);
    void removeHistoryEntriesBelow(int index);
    // Removes entries relative to index; then the edit mark, AutoAns, the
    // views and the save follow.
    void removeHistoryEntries(HistoryRemoval kind, int index);
    // The entry's result lines in the Calculation Settings dialog; the
    // history is recalculated from the entry on OK.
    void editHistoryEntryContext(int index);
    void deleteVariables();
    void deleteUserFunctions();
    void insertTextIntoEditor(const QString &text);
    void insertConstantIntoEditor(const QString &value);
    void insertFunctionIntoEditor(const QString &name);
    void insertHistoryExpressionIntoEditor(const QString &text);
    void insertVariableIntoEditor(const QString &text);
    void insertUserFunctionIntoEditor(const QString &text);
    void insertUserUnitIntoEditor(const QString &text);
    void selectEditorExpression();
    void wrapSelection();
    void copyResultToClipboard();
    // Asks for the current session's history size limit (0: unlimited).
    void setHistorySizeLimit();

signals:
    // The content the docks and the layout follow changed (held back while
    // a bulk evaluation runs).
    void historyChanged();
    // The current session's awaited entries must come in now (wait: even
    // when they are still on their way); the window takes them in
    // (WindowLayouts::takeArrivedHistories), which then runs the waiting
    // lines.
    void historyArrivalNeeded(bool wait);
    void variablesChanged();
    void functionsChanged();
    void unitsChanged();

private:
    // The typed line of one evaluation.
    struct TypedLine {
        // The settings the line is evaluated and shown with, read once.
        EvalContext context;
        QString typed;
        QString normalized;
        bool commentOnly = false;
        // An earlier entry was in edit when the line was taken.
        bool editingAtEntry = false;
    };
    // What a line evaluated to, under its context.
    struct Evaluation {
        bool ok = false;
        Quantity result;
    };
    // What a line that evaluated defines.
    enum class Assignment { Function, Unit, Value, Dropped };

    // The steps of evaluateEditorExpression, in the order they run.
    bool contextReady() const;
    // The editor's line waits for the current session's entries (true), or
    // is calculated now, the entries taken in first when they are there.
    bool queueWhileHistoryComes();
    // The rest of the steps, for a typed line from the editor or one that
    // waited (the editor is left as it is then).
    void evaluateTypedText(const QString &typed, bool fromEditor);
    TypedLine normalizeTypedLine(const QString &typed) const;
    // The line replaces the entry in edit and the history is recalculated
    // from there (true), or the entry is gone and the edit ends, leaving the
    // line to be entered anew (false).
    bool editEarlierEntry(const TypedLine &line);
    Evaluation evaluateLine(const TypedLine &line);
    // A definition of a function or unit gets no value of its own; any
    // other result without a value (not a comment) is dropped.
    Assignment classifyAssignment(const TypedLine &line, Evaluation &done);
    // Appends the entry with its rendered lines; true when it fills the
    // last history slot.
    bool storeEntry(const TypedLine &line, const Evaluation &done);
    void updateViews(const TypedLine &line);
    // The editor after a line was taken: its text selected or emptied.
    void resetEditor();
    // The bit field and AutoAns after a result.
    void noteResult(const Quantity &result);
    void noteHistoryLimit(bool fillsHistory);
    void saveAfterCalculation();

    // The change signals, or their pending flags during a bulk run.
    void emitOrHoldHistoryChanged();
    // During a bulk evaluation, remembers the first line that failed.
    void noteBulkFailure(const QString &line, const QString &errorText);
    // from is null or the window's current editor.
    bool isCurrentEditor(const QObject *from) const;
    // A Yes/No question box over the window (No the default and Escape);
    // true when the user answered Yes.
    bool confirmClearing(const QString &title, const QString &text, const QString &informative);
    // The editor emptied and focused, the history edit ended.
    void resetEditorAfterClearing();
    // Text inserted with the editor's completion off around it; the window
    // is activated and the editor focused.
    void insertWithoutCompletion(const QString &text, bool verbatim);
    // The window activated and the editor focused after a keypad press.
    void focusEditorAfterKeypadPress();

    QWidget *window;
    SessionPanes *panes;
    WindowPersistence *persistence;
    DockManager *docks;
    GlobalDefinitions *globalDefinitions;
    HistoryScroll *historyScroll;
    SessionSaving *saving;
    StateLabel *stateLabel = nullptr;
    const Settings *settings;
    int editingHistoryIndex = -1;
    bool autoAnsArmed = false;
    bool bulkEvaluation = false;
    // The first line of a bulk evaluation that did not enter the history and
    // its error (empty for a line whose result was dropped): the line goes
    // back into the editor and the error to the state label when the bulk ends.
    std::optional<QString> bulkFirstFailedLine;
    QString bulkFirstError;
    bool pendingHistoryChanged = false;
    bool pendingVariablesChanged = false;
    bool pendingFunctionsChanged = false;
    bool pendingUnitsChanged = false;
    // The lines entered while queuedFor, the current session then, awaited
    // its entries; queuedFor is current as long as lines wait (leaving it
    // finishes them first).
    QStringList queuedLines;
    Session *queuedFor = nullptr;
};
