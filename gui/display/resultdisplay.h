// The history view of one session pane.
//
// A ResultDisplay is a read-only plain-text view whose document holds, for
// each shown history entry of its Session, the entry's lines (the expression
// line, then result lines that begin with "= ") followed by one empty line.
// At most 800 entries are shown (fewer when the session's history limit is
// smaller). A new calculation is appended instead of rebuilding the
// document; when the ring buffer or the 800-entry window moves by one, the
// first shown entry is dropped and the new one appended. Everything else
// rebuilds the document from the history.
//
// Invariants:
// - Between refreshes the document shows exactly the entries
//   shownEntryStart .. shownEntryEnd - 1 of the session, each followed by
//   one empty block; an entry's own lines are never empty.
// - The incremental paths run only when the session's history change record
//   says that exactly one append (with or without rotation) happened since
//   the document was rendered; otherwise the document is rebuilt. So the
//   view never drifts from the history, whatever texts the entries hold.
// - blockEntries and entryBlockRanges are valid only while entryMapDirty is
//   clear; every change of the document sets it.
// - Formatting an entry swaps the entry's result settings into the
//   process-wide Settings and restores them before returning.
// Error discipline: no error messages; a missing session gives an empty
// view; indexes coming from outside are checked against the shown window
// and the session's history and ignored when stale. GUI thread only.
#pragma once

#include "scrollanchor.h"

#include <QBasicTimer>
#include <QColor>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QStringList>

class Evaluator;
class HistoryEntry;
class QLabel;
class QToolButton;
class Quantity;
class Session;
class SyntaxHighlighter;

class ResultDisplay : public QPlainTextEdit
{
    Q_OBJECT

public:
    using ScrollPosition = ScrollAnchor;

    enum HoverAction {
        NoAction = 0,
        CopyResult = 1,
        EditExpression = 2,
        ChangeSettings = 3,
        RemoveCalculation = 4,
        CancelEditing = 5,
    };

    // The largest number of entries the view shows at once.
    static constexpr int MaximumShownEntries = 800;
    static constexpr int MinimumFontPointSize = 8;
    static constexpr int MaximumFontPointSize = 96;

    explicit ResultDisplay(QWidget *parent = nullptr);
    ~ResultDisplay() override;

    // Shows another session (null: none); refills the view when refreshNow.
    void setSession(Session *session, bool refreshNow = true);
    Session *currentSession() const { return session; }

    // ---- lines of one entry (no widget needed) ----
    // All lines of an entry: its stored lines, else expression and results.
    static QStringList entryLines(const HistoryEntry &entry, Evaluator *evaluator);
    // The result lines under the entry's own settings; full false: reduced.
    static QStringList entryResultLines(const HistoryEntry &entry, Evaluator *evaluator, bool full);
    // lines[1] when it is a simplified expression to colour as input, else "".
    static QString markedResultLine(const HistoryEntry &entry, Evaluator *evaluator,
                                    const QStringList &lines);
    // Line j of lines is a result line equal to the non-empty marked text.
    static bool isMarkedLine(const QStringList &lines, int j, const QString &marked);
    // line without no-break spaces, with "-" for U+2212, without blanks, dots and commas.
    static QString comparableLine(const QString &line);
    // The text of q to put on the clipboard.
    static QString resultClipboardText(const Quantity &q);

    // ---- document marks ----
    // Attaches the simplified-expression mark to a block and rehighlights it.
    void markBlock(int blockNumber);
    // Marks the simplified lines of all shown entries; one list per entry.
    void markEntryLines(const QList<QStringList> &lines);

    // ---- export and scroll position ----
    QString exportHtml() const;
    ScrollPosition scrollPosition() const;
    void restoreScrollPosition(const ScrollPosition &position);
    // INT_MAX: the bottom; any other value clamped to the scroll range.
    void setScrollValue(int value);

    // ---- entry map ----
    void ensureEntryMap();
    // The history index of the entry under a viewport point, else -1.
    int entryAt(const QPoint &viewportPoint);
    // The first shown history index and one past the last.
    int firstShownEntry() const { return shownEntryStart; }
    int shownEntryCount() const { return shownEntryEnd - shownEntryStart; }

    // ---- state passed in by the main window ----
    void setHoverHighlightEnabled(bool enabled);
    bool isHoverHighlightEnabled() const { return hoverHighlightEnabled; }
    // Stored as at least 1.
    void setSessionTabCount(int count);
    int sessionTabCount() const { return tabCount; }
    // The entry under edit, -1 for none; repaints.
    void setEditedEntry(int index);
    int currentEditedEntry() const { return editedEntry; }
    int currentHoveredEntry() const { return hoveredEntry; }
    // Left and right margins that keep the text 8 px from the edges.
    void updateViewportMargins();

    QToolButton *scrollButton() const { return scrollToBottomButton; }
    SyntaxHighlighter *syntaxHighlighter() const { return highlighter; }

signals:
    void clicked();
    void shiftWheelDown();
    void shiftWheelUp();
    void shiftControlWheelDown();
    void shiftControlWheelUp();
    void controlWheelDown();
    void controlWheelUp();
    void expressionSelected(const QString &text);
    void editHistoryEntryRequested(int index);
    void editHistoryEntryContextRequested(int index);
    void cancelHistoryEditRequested();
    void removeHistoryEntryRequested(int index);
    void removeHistoryEntriesAboveRequested(int index);
    void removeHistoryEntriesBelowRequested(int index);
    void newSessionRequested();
    void newPrivateSessionRequested();
    void convertSessionPrivacyRequested();
    void openSessionRequested();
    void importSessionRequested();
    void exportSessionJsonRequested();
    void exportSessionPlainTextRequested();
    void exportSessionHtmlRequested();
    void duplicateSessionRequested();
    void splitLeftRequested();
    void splitRightRequested();
    void splitUpRequested();
    void splitDownRequested();
    void renameSessionRequested();
    void clearSessionRequested();
    void closeSessionRequested();
    void closePaneRequested();
    void deleteSessionRequested();
    void loadedSessionsMenuRequested(const QPoint &globalPos);

public slots:
    void clear();
    void clearHoverFeedback();
    void decreaseFontPointSize();
    void increaseFontPointSize();
    void rehighlight();
    void refresh();
    void refreshLastHistoryEntry();
    void scrollLines(int lines);
    void scrollLineUp();
    void scrollLineDown();
    void scrollPageUp();
    void scrollPageDown();
    void scrollToBottom();
    void scrollToTop();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The number of entries shown for the session's limit.
    int windowSize() const;
    void appendEntry(int index);
    void fullRebuild(int n, int start, int scrollValue);
    // Exactly one recorded history change happened since the last render.
    bool isOneChangeSinceRender() const;
    void noteRendered();
    void remarkAllEntries();
    void afterIncrementalChange();
    void updateEntryHighlights();
    void positionScrollButton();
    void updateScrollButtonVisibility();
    void stepFontPointSize(int delta);

    SyntaxHighlighter *highlighter = nullptr;
    QBasicTimer scrollAnimationTimer;
    int scrollAnimationSteps = 0;
    int scrollAnimationDirection = 0;
    bool scrollAnimationPageMode = false;
    bool hoverHighlightEnabled = true;
    bool scrollBarHovered = false;
    bool entryMapDirty = true;
    QList<int> blockEntries;
    QList<QPair<int, int>> entryBlockRanges;
    int hoveredEntry = -1;
    int editedEntry = -1;
    int shownEntryEnd = 0;
    int shownEntryStart = 0;
    Session *session = nullptr;
    QColor backgroundColor;
    QColor actionPopupBackground;
    QColor actionPopupText;
    QColor actionPopupBorder;
    int actionPopupRadius = 8;
    QWidget *actionPopup = nullptr;
    QLabel *actionPopupLabel = nullptr;
    QColor hoverHighlightColor;
    QColor hoverGlyphColor;
    QColor menuBackgroundColor;
    QColor menuTextColor;
    QColor menuSelectionBackgroundColor;
    QColor menuSelectionTextColor;
    int hoveredAction = NoAction;
    bool scrollButtonHovered = false;
    QToolButton *scrollToBottomButton = nullptr;

    int tabCount = 1;
    // The session's history stamp when the document was last rendered from
    // it; meaningful only while renderedGenerationValid is set.
    quint64 renderedGeneration = 0;
    bool renderedGenerationValid = false;
};
