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
// While the mouse rests on an entry the entry is highlighted and four round
// action buttons appear at its right edge (resultdisplay_mouse.cpp); page
// and to-end scrolls are animated by one 16 ms timer, and the view paints
// fading bands at edges with more history beyond them
// (resultdisplay_paint.cpp). Every history change leaves as a signal.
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
// - An entry is formatted under its own evaluation context; the settings
//   are never written, and the engine's letters come back as they were.
// - The other settings it reads (highlighting, digit grouping, the colour
//   scheme, simplified expressions, and the evaluation context of the
//   moment that each entry's own context lies over and that copied results
//   are written in) come as one ResultDisplayOptions value,
//   handed when it is made and again by the settings owner whenever the
//   settings change; the display never reads the settings record itself.
// Error discipline: no error messages; a missing session gives an empty
// view; indexes coming from outside are checked against the shown window
// and the session's history and ignored when stale. GUI thread only.
#pragma once

#include "atomicfile.h"
#include "editor/syntaxhighlighter.h"
#include "evalcontext.h"
#include "scrollanchor.h"
#include "settings.h"

#include <QBasicTimer>
#include <QColor>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QStringList>

#include <optional>

class Evaluator;
class HistoryEntry;
class QLabel;
class QMenu;
class QPainter;
class QToolButton;
class Quantity;
class Session;

// The settings a result display reads. Fields are named after the record's
// and start at the record's defaults (Settings::recordDefaults), so a
// changed default reaches every widget.
struct ResultDisplayOptions {
    // What its highlighter reads.
    HighlightOptions highlight;
    // A simplified expression among the result lines is coloured as input.
    bool simplifyResultExpressions = Settings::recordDefaults().simplifyResultExpressions;

    // The record's fields of the same names.
    static ResultDisplayOptions fromRecord(const Settings &record);
    bool operator==(const ResultDisplayOptions &) const = default;
};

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

    explicit ResultDisplay(QWidget *parent = nullptr, const ResultDisplayOptions &options = ResultDisplayOptions());

    // ---- the settings it reads ----
    const ResultDisplayOptions &options() const { return displayOptions; }
    // Takes the settings to read from now on; they show at the next
    // rehighlight or refresh, as the settings owner's steps call them.
    void setOptions(const ResultDisplayOptions &options);
    ~ResultDisplay() override;

    // Shows another session (null: none); refills the view when refreshNow.
    void setSession(Session *session, bool refreshNow = true);
    Session *currentSession() const { return session; }

    // ---- lines of one entry (no widget needed) ----
    // Each takes now, the context of the settings as they are when the view
    // is drawn: the expression line is written under it, the result lines
    // under the entry's own context over it.
    // All lines of an entry: its stored lines, else expression and results.
    static QStringList entryLines(const HistoryEntry &entry, Evaluator *evaluator, const EvalContext &now);
    // The result lines under the entry's own settings; full false: reduced.
    static QStringList entryResultLines(const HistoryEntry &entry, Evaluator *evaluator, bool full,
                                        const EvalContext &now);
    // lines[1] when it is a simplified expression to colour as input, else "".
    // Nothing is marked unless simplified expressions are shown.
    static QString markedResultLine(const HistoryEntry &entry, Evaluator *evaluator,
                                    const QStringList &lines, bool simplifyResultExpressions,
                                    const EvalContext &now);
    // Line j of lines is a result line equal to the non-empty marked text.
    static bool isMarkedLine(const QStringList &lines, int j, const QString &marked);
    // line without no-break spaces, with "-" for U+2212, without blanks, dots and commas.
    static QString comparableLine(const QString &line);
    // The text of q to put on the clipboard, written under now.
    static QString resultClipboardText(const Quantity &q, const EvalContext &now);

    // The document text of the session's entries from .. to - 1 as the view
    // holds them: each entry's lines (entryLines under now), then one empty
    // line; lines (when given) gets each entry's lines.
    static QString entriesText(Session &session, int from, int to, const EvalContext &now,
                               QList<QStringList> *lines);

    // ---- document marks ----
    // Attaches the simplified-expression mark to a block and rehighlights it.
    void markBlock(int blockNumber);
    // Marks the simplified lines of all shown entries; one list per entry,
    // written under now.
    void markEntryLines(const QList<QStringList> &lines, const EvalContext &now);
    // Marks the simplified lines of a document that holds the entries from
    // first on as entriesText writes them (lines: theirs), rehighlighting
    // each marked block with highlighter.
    static void markEntryBlocks(QTextDocument *document, QSyntaxHighlighter *highlighter, Session &session,
                                int first, const QList<QStringList> &lines, bool simplifyResultExpressions,
                                const EvalContext &now);

    // ---- export and scroll position ----
    // Writes the session's whole history (every entry, oldest first,
    // whatever the view shows) to write as plain text or as an HTML page in
    // the view's colours, the file's UTF-8 bytes in blocks
    // (historyexport.h); nothing without a session. False when write
    // refused a block.
    bool exportPlainText(const ByteBlockWriter &write) const;
    bool exportHtml(const ByteBlockWriter &write) const;
    ScrollPosition scrollPosition() const;
    void restoreScrollPosition(const ScrollPosition &position);
    // INT_MAX: the bottom, kept while the range grows or shrinks (lines laid
    // out anew, a smaller viewport) until the view is scrolled elsewhere;
    // any other value clamped to the scroll range.
    void setScrollValue(int value);
    // The view was sent to its end and has not been scrolled since.
    bool isKeptAtEnd() const { return keptAtEnd; }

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

    // ---- hover actions (viewport coordinates; nothing cached) ----
    // The column of an action (1 copy .. 4 remove, 5 the cancel button's
    // remove column) of a shown entry; invalid when it does not fit.
    QRect actionColumnRect(int historyIndex, int action);
    // The button square of an action; invalid when absent.
    QRect actionButtonRect(int historyIndex, int action);
    // The union of the entry's four columns: what a hover change repaints.
    QRect actionAreaRect(int historyIndex);
    // The action (1 .. 4) whose button contains the point, else 0.
    int actionAt(int historyIndex, const QPoint &viewportPoint);
    // The first shown entry with a button under the point, else -1.
    int entryWithActionAt(const QPoint &viewportPoint);
    // The visible scroll-to-bottom button covers the entry's row.
    bool entryUnderScrollButton(int historyIndex);
    int currentHoveredAction() const { return hoveredAction; }
    // Shows the popup text near a global point on the anchor's screen.
    void showActionPopup(const QString &text, QWidget *anchor, const QPoint &globalPoint);
    QWidget *actionPopupFrame() const { return actionPopup; }
    // A new context menu for the point, child of the display; the caller runs and deletes it.
    QMenu *showContextMenu(const QPoint &viewportPoint);
    // Copies separators, sub-menus and the same plain actions, recursively.
    static void copyMenuInto(const QMenu *source, QMenu *target);

    // ---- colours (invalid colours select the fallbacks) ----
    void setBackgroundColor(const QColor &color);
    void setHoverColors(const QColor &highlight, const QColor &hoveredGlyph, const QColor &menuBackground,
                        const QColor &menuText, const QColor &menuSelectionBackground,
                        const QColor &menuSelectionText);
    // The radius is stored as at least 0.
    void setActionPopupColors(const QColor &background, const QColor &text, const QColor &border, int radius);
    int actionPopupCornerRadius() const { return actionPopupRadius; }
    // 12 % of the way to black over light colours, to white over dark ones.
    static QColor hoverTint(const QColor &color);
    // The theme's background, else the colour scheme's.
    QColor effectiveBackground() const;
    // The entry highlight: the theme's hover colour, else a tint of the background.
    QColor hoverFill() const;
    // The discs of the action buttons: readable on the hover fill.
    QColor actionButtonFill() const;
    // The glyph of an action's button.
    QColor actionGlyphColor(int action) const;

    // ---- scrolling ----
    bool isScrollAnimationRunning() const { return scrollAnimationDirection != 0; }
    // The fading bands painted at the top and bottom edges; invalid when not painted.
    struct FadeBands {
        QRect top;
        QRect bottom;
    };
    FadeBands scrollFadeBands() const;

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
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The accessible name follows the interface language.
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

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

    // Hover actions (resultdisplay_mouse.cpp).
    // Viewport top and bottom of a shown entry's lines; false when it has none.
    bool entrySpan(int historyIndex, int *top, int *bottom);
    // The index lies in the shown window and in the session's history.
    bool isLiveEntry(int historyIndex);
    // The live entry's result, unless it is NaN.
    std::optional<Quantity> liveResult(int historyIndex);
    // The entry's lines as one text, line feeds between; empty when it has none.
    QString calculationText(int historyIndex);
    void setHoveredAction(int action);
    void showHoverText(const QString &text);
    void hideActionPopup();
    void applyActionPopupTheme();
    // Repaints a rectangle grown by one pixel on every side, when valid.
    void repaintAround(const QRect &rect);
    void emitWhenLive(int historyIndex, void (ResultDisplay::*signal)(int));

    // Scrolling and appearance (resultdisplay_paint.cpp).
    void startScrollAnimation(int direction, bool pageMode);
    void stopScrollAnimation();
    // The tonal ramp of five colours under the scroll bar and the button,
    // with the base it was made from.
    QList<QColor> chromeRamp(QColor *base) const;
    void backgroundStyleSheet();
    void scrollBarStyleSheet();
    void scrollButtonStyleSheet();
    void paintScrollFades(QPainter &painter);
    void paintActionButtons(QPainter &painter);

    ResultDisplayOptions displayOptions;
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
    // Set by setScrollValue(INT_MAX); while set, every range change moves
    // the view to the new end. Any scroll that leaves the end, another
    // position or another session clears it.
    bool keptAtEnd = false;
    // The session's history stamp when the document was last rendered from
    // it; meaningful only while renderedGenerationValid is set.
    quint64 renderedGeneration = 0;
    bool renderedGenerationValid = false;
};
