// The identifier-completion controller of an Editor and its list popup.
//
// While the user types, the editor builds the names that complete the
// identifier before the cursor (Editor::triggerAutoComplete) and hands them
// here as rows: a kind letter ("f" function, "k" built-in variable, "x"
// other; empty inside unit brackets), the name and its description. The
// controller fills, sizes, colours and places the popup beside the editor
// and drives it from the keyboard while the focus stays in the editor:
// Up, Down, Page Up, Page Down, Home and End move the current row, Tab (and
// Return or Enter after a move, or always with "AutoCompletionAcceptWithEnter")
// accept it, Escape dismisses the list for the current text, and any other
// key closes it and goes on to the editor. A click on a row accepts it; a
// click anywhere outside closes the list. The accepted name is reported
// through selectedCompletion.
//
// A key that closes the list (any key but the list's own) takes it off the
// screen at the end of the event loop's pass; when the text change the key
// made fills the list again in that pass, the list is refilled where it
// stands instead, so typing never hides and shows the popup window. Until
// then the list counts as closed.
//
// Invariants: the controller is a child of its editor and lives as long as
// the editor; the popup is made by the first fill (before it, no popup and
// no application event filter exist), is a tool-tip window child of the
// editor, never takes the focus and is hidden at creation; `navigated` is false right
// after every fill; the remembered cell sizes are those of the popup's
// current font, style and style sheet.
// Error discipline: nothing fails; no room on the screen leaves the popup
// hidden. GUI thread only.
#pragma once

#include "completioncandidates.h"
#include "completionpopup.h"
#include "popups/popups.h"
#include "token.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <optional>

class Editor;
class QAbstractScrollArea;
class QKeyEvent;
class QWheelEvent;

// One row of the completion list.
struct CompletionRow {
    QString kind; // "f", "k", "x"; empty inside unit brackets
    QString name;
    QString description;
};

// The name of a "name:description" completion entry: the text before the
// first ':'; null when the entry has no ':' (it makes no row).
QString completionEntryName(const QString &entry);
// The description of an entry: everything after the first ':'.
QString completionEntryDescription(const QString &entry);

// The token the completion works on: the last identifier or unit name of
// the tokens with a non-zero size that starts at or before end; null when
// there is none.
const Token *lastCompletionToken(const TokenList &tokens, int end);
// Adds the arguments of the function being defined: for every identifier
// token from the third on, up to the first ")" and passing over ";", whose
// text starts with prefix, the candidate of that name is replaced by
// "name: Argument".
void addArgumentCandidates(const TokenList &tokens, const QString &prefix, QStringList *candidates);

// The keys an open completion popup keeps from the application's shortcuts:
// Escape, Tab, Backtab, Return, Enter, Home, End, Up, Down, Page Up, Page Down.
bool isCompletionPopupKey(int key);

// Scrolls the view by the wheel's vertical angle delta (or, when that is 0,
// its pixel delta) divided by 8; accepts the event when it scrolled, ignores
// it otherwise.
void completionWheelScroll(QAbstractScrollArea *view, QWheelEvent *event);

// The editor whose completion was accepted with the mouse, or whose constant
// search delivered a constant, within the last 250 ms; null otherwise. The
// reference is weak: it is null once that editor is destroyed.
QObject *recentCompletionTarget();
// Names the editor as the recent completion target for the next 250 ms.
void setRecentCompletionTarget(QObject *editor);

// The completion list: three columns (kind, name, description) that scroll
// with the wheel by the delta divided by 8.
class EditorCompletionPopup : public CompletionPopup<QTreeWidget>
{
public:
    explicit EditorCompletionPopup(QWidget *parent);

    // Counts the font and style changes, after which measured sizes are stale.
    int measuresGeneration() const { return measureGeneration; }
    // Lays the items out now instead of on the view's deferred pass.
    void layoutItemsNow() { executeDelayedItemsLayout(); }
    // Sets the widths of the three columns without the view's deferred
    // update of the resized columns; true when one changed. The caller
    // lays the view out for them (a resize does, or updateGeometriesNow)
    // and has it painted.
    bool setColumnWidthsNow(const int (&widths)[3]);
    // The view's scroll bars and header for its size and columns, now.
    void updateGeometriesNow() { updateGeometries(); }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int measureGeneration = 0;
};

class EditorCompletion : public QObject
{
    Q_OBJECT

public:
    explicit EditorCompletion(Editor *editor);

    // The popup is on screen.
    bool isPopupVisible() const;
    // The popup's list view; null until the first completion shows it.
    QAbstractScrollArea *popupView() const;
    EditorCompletionPopup *popupWidget() const { return popup; }
    // True when the shown popup consumed the key; false leaves it to the
    // editor (a key that is no popup key closes the popup first).
    bool filterKeyPress(QKeyEvent *event);
    // The key actions of the visible popup; true when consumed.
    bool handleKey(QKeyEvent *event);
    // The popup colour set; applied at the next fill and at once when the
    // popup exists.
    void setColors(const PopupColors &colors);
    // Frame, style sheet and corners of the popup from the colour set.
    void applyColors();
    // Fills, sizes and places the popup for rows (not empty, in the order
    // shown) and shows it; hides it when there is no room. One pass: the
    // items of the last fill are reused, and the cells' sizes are measured
    // once per text (and font and style) and remembered.
    void showRows(const QList<CompletionRow> &rows, bool inUnit);
    // The user moved the current row since the last fill.
    bool isNavigated() const { return navigated; }
    // The names typing narrows, kept between keystrokes.
    CompletionCandidates &candidates() { return names; }
    // Hides the popup that a key closed, unless a completion still to run
    // in this pass of the event loop may refill it; nothing when no key
    // closed it.
    void finishPendingHide();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Hides the popup, reports the current row's name (empty without one)
    // and gives the editor the focus back.
    void doneCompletion();
    // A null name clears the current row; else the first row of that exact
    // name becomes current (none matching: no change).
    void selectItem(const QString &name);

signals:
    void selectedCompletion(const QString &completion);

private:
    // The widest cell of each column among the measured rows, and the
    // height of the first row (over all its cells, as the view measures it).
    struct RowMeasure
    {
        int widths[3] = {0, 0, 0};
        int firstRowHeight = 0;
    };
    // What the popup's frame, style sheet and palette were made from: the
    // colour set, the style and the palette the toolkit hands the popup.
    struct LookKey
    {
        PopupColors colors;
        const QStyle *style = nullptr;
        qint64 palette = 0;

        friend bool operator==(const LookKey &, const LookKey &) = default;
    };
    // What the remembered cell sizes were measured under.
    struct CellSizeKey
    {
        QFont font;
        const QStyle *style = nullptr;
        QString styleSheet;
        int generation = -1;

        friend bool operator==(const CellSizeKey &, const CellSizeKey &) = default;
    };

    // The popup, made on the first completion that shows rows: a window's
    // editors never pay for a list nobody asked for.
    EditorCompletionPopup *ensurePopup();
    // The look the popup would be made with now.
    LookKey currentLook() const;
    // The first row is the current one and the only one selected.
    bool firstRowIsSoleSelection() const;
    // Puts the rows into the popup's items, reusing those there.
    void setRows(const QList<CompletionRow> &rows, bool inUnit);
    // The rows the view would measure (at most its resize precision).
    RowMeasure measureRows();
    // The measure of rows from the remembered cell sizes alone; none when
    // a cell was never measured or the sizes are stale.
    std::optional<RowMeasure> rememberedMeasure(const QList<CompletionRow> &rows) const;
    // What cell sizes measured now are measured under.
    CellSizeKey measuredUnder() const;
    // The popup's size for rows of the measure: the columns' widths with
    // their padding, at most VisibleRows rows high.
    static QSize popupSize(const RowMeasure &measure, qsizetype rowCount, bool inUnit);
    // The delegate's size for a cell (as the view measures a column's width
    // and a row's height), remembered per column and text.
    QSize cellSize(int row, int column);
    // Activates the editor's window and focuses the editor, now and again
    // on the next pass of the event loop.
    void refocusEditor();
    // Moves the current row for a navigation key; true when it was one.
    bool navigate(int key);
    // The dismissal of the list by a click outside or a hide.
    void noteDismissal();
    // The wheel event belongs to the popup (receiver inside it or the
    // pointer over it).
    bool isPopupWheel(QObject *watched, const QWheelEvent *event) const;

    Editor *editor = nullptr;
    EditorCompletionPopup *popup = nullptr;
    bool navigated = false;
    PopupColors colors;
    CompletionCandidates names;
    // A key closed the list; it is hidden at the end of this pass unless refilled.
    bool hidePending = false;
    // The hide under way is the pending one: its dismissal was noted already.
    bool silentHide = false;
    CellSizeKey cellSizeKey;
    QHash<QString, QSize> cellSizes[3];
    // The look applied last; a fill applies the colours again only when it changed.
    LookKey appliedLook;
    // The size and corner radius the popup's shape was made for last; an
    // empty size once the look changed.
    QSize shapedSize;
    int shapedRadius = 0;
    // The direction and kind font the popup's items were made for.
    bool itemsRightToLeft = false;
    QFont itemsKindFont;
};
