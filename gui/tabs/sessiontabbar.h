// SessionTabBar: the tab row of one pane, one tab per session of the pane,
// the tab text being the session name.
//
// The bar paints its tabs itself: rounded top corners, a coloured body for
// the current and the hovered tab, thin separators between the others and
// an accent underline on the current tab while `accentColor` is valid. A
// close button shows only on the current and on the hovered tab; a themed
// tool-tip popup shows names that do not fit and every private session's
// description. The bar holds no session data and decides nothing about
// sessions: the owning window installs the callbacks, fills the tabs and
// sets the colours (applyTabBarColors, the accent).
//
// Dragging a tab along the bar slides it between the others and moves it on
// release; dragging it out of the bar (beyond the drag distance above or
// below it, past either end of the row it stands in, as into the tab row of
// a neighbouring pane, or out of its window) starts a platform drag carrying the
// session-tab payload (tabdrag.h), which other bars and panes of any window
// of the process take. A drag that nobody takes is handed to
// `onTabDroppedOutside`. While such a drag runs, `tabDragDepth` is raised,
// so that widgets retired meanwhile outlive it.
//
// A row wider than the bar shares it out (tabrow.h): each name is cut in
// the middle to the part that tells it from the others of the row, so that
// no two tabs read the same, the current tab showing at least as much as
// any other; a row whose shortest cuts do not fit scrolls with the base
// class's scroll buttons, keeping the current tab in view. The bar asks its
// layout for the width of its tabs at their own widths, whatever it holds
// now, and its minimum width is that of the scroll buttons, so tabs never
// widen the window. Every tab keeps the room of its close button, shown or
// not: a button showing on a hovered tab takes nothing from its text.
//
// Under a right-to-left layout the tabs run from the right and each tab is
// the mirror image of its left-to-right look; the reorder and drop rules work
// in reading order (x measured from the bar's leading edge), so they hold in
// either direction.
//
// Invariants: `pressedIndex`, `pressedSessionName` and `pressOffset` are set
// by a left press and cleared by the left release; `hoveredIndex` is -1 once
// the pointer has left; every colour is valid after construction except
// `accentColor`, `closeHoverTextColor` and the tool-tip colours, whose
// invalid value has a meaning. An unset callback is skipped; indexes out of
// range paint and move nothing; nothing reports an error. GUI thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTabBar>

#include <functional>

#include "appearance/styling.h"
#include "tabrow.h"

class QLabel;
class QPainter;
class QToolButton;

class SessionTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit SessionTabBar(QWidget *parent = nullptr);
    ~SessionTabBar() override;

    // Callbacks the window installs; each is skipped while empty.
    std::function<void(const QString &sessionName, const QPoint &globalPos)> onContextMenuRequested;
    std::function<void(SessionTabBar *sourceBar, const QString &sessionName, int index)> onTabDropped;
    // The identifier of the window the bar belongs to, carried by its drags.
    std::function<QString()> windowIdProvider;
    std::function<void(const QString &sessionName, const QPoint &globalPos)> onTabDroppedOutside;
    std::function<void(const QString &sessionName)> onTabCloseRequested;
    std::function<void(const QString &sessionName)> onTabPressed;

    // Press, hover, reorder and drop-marker state; `pressOffset` and
    // `reorderX` are in reading order.
    int pressOffset = 0;
    int pressedIndex = -1;
    int hoveredIndex = -1;
    int dropIndicatorIndex = -1;
    bool reordering = false;
    double reorderX = 0;
    int reorderTargetIndex = -1;

    // Colours (applyTabBarColors fills all but the accent).
    QColor backgroundColor;
    QColor hoverTabColor;
    QColor currentTabColor;
    QColor accentColor;
    QColor textColor;
    QColor hoverTextColor;
    QColor currentTextColor;
    QColor closeHoverBackgroundColor;
    QColor closeHoverTextColor;
    QColor toolTipBackgroundColor;
    QColor toolTipTextColor;
    QColor toolTipBorderColor;
    int toolTipCornerRadius = 0;

    // The tool-tip popup, made on first need.
    QWidget *toolTipPopup = nullptr;
    QLabel *toolTipLabel = nullptr;
    QString pressedSessionName;

    // Makes the tabs read names, in order, with the fewest changes: the tabs
    // both lists share at the front and at the back stay, the others are
    // renamed, removed or added. Tabs added at the end cost the same each,
    // however many the row holds (the row is laid out once for all of them);
    // a change elsewhere lays the row out once per tab it touches. Emits
    // what QTabBar emits for the changes (the caller blocks the signals when
    // that must not switch a session).
    void setSessionNames(const QStringList &names);

    // The text area of the tab in the given rectangle: the body less the icon
    // room at the leading end and the close button's room at the trailing
    // end, whether the button shows or not.
    QRect tabContentRect(int index, const QRect &tabRect) const;
    // The text the tab shows in its place: its name, cut to fit when the
    // name is wider than the tab's text area (tabrow.h); empty for an index
    // out of range.
    QString shownTabText(int index) const;
    // Creates the close button of a tab that first shows one, restyles the
    // buttons for their tab's state and shows them on the current and the
    // hovered tab only.
    void refreshCloseButtons();
    // Shows the tab's tool tip (elided text or an icon) at globalPos.
    void showTabToolTip(const QPoint &pos, const QPoint &globalPos);
    // Follows the pointer to the tab under pos.
    void updateHoveredTab(const QPoint &pos);
    // The tab the pressed name has now, or `pressedIndex` when none has it.
    int indexOfSession() const;
    // The insertion point a drag over pos marks and a drop at pos takes:
    // before the tab under the pointer, after it in its trailing half; 0
    // before the first tab, the tab count past the last one.
    int dropInsertionIndex(const QPoint &pos) const;
    // Marks the insertion point of an external drag at pos.
    void updateDropIndicator(const QPoint &pos);
    // One step of the in-bar reorder with the pointer at pos.
    void updateReorderDrag(const QPoint &pos);
    // Sets the accent underline; true when it changed (the bar is then
    // restyled and repainted).
    bool setAccentColor(const QColor &colour);
    // The scroll buttons shown while the row is wider than the bar; none
    // while every tab fits.
    QList<QToolButton *> visibleScrollButtons() const;
    // Before the bar first shows, its tool buttons (scroll arrows, close
    // buttons) are made transparent by a style sheet of the bar's; a bar
    // that stays hidden (one pane with one session) never pays for it.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A row that fits keeps every tab at its own width. A row that does not
    // gives each tab its width in the row's plan as its minimum and asks for
    // one pixel more: Qt then takes that pixel back from every tab in one
    // pass over the row (its sharing of a missing width otherwise starts
    // over at every tab that reaches its minimum, in time that grows with
    // the square of the row) and lays each tab out at its planned width.
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    // The width of the tabs at their own widths, and their height.
    QSize sizeHint() const override;
    void tabLayoutChange() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // An x position, or a rectangle, in reading order: measured from the
    // bar's leading edge, the right edge right to left. Each maps back too.
    int readingX(int x) const;
    QRect readingRect(const QRect &rect) const;
    void paintTab(QPainter *painter, int index, const QRect &rect, bool dragged);
    // The tab's text as shown in a text area room pixels wide.
    QString shownTabText(int index, int room) const;
    QColor tabTextColor(int index) const;
    QToolButton *closeButton(int index) const;
    QToolButton *createCloseButton(int index);
    // Right to left: moves each close button to the mirror image of its
    // left-to-right place within its own tab (the base class places it by
    // the left-to-right rule).
    void placeCloseButtons();
    void handleCloseClicked();
    void resetPress();
    void hideToolTipPopup();
    // Whether a held pointer at pos (global: globalPos) has left the bar.
    bool pointerLeftBar(const QPoint &pos, const QPoint &globalPos) const;
    // Runs the platform drag of the pressed tab, from the pointer at pos.
    void runExternalDrag(const QPoint &pos);
    // After a platform drag: the hover, the tool tip and the row's layout
    // as for the pointer and the bar now.
    void settleAfterDrag();
    // Appends a tab for each name.
    void appendTabs(const QStringList &names);

    // The first tab that is not hidden, or -1.
    int firstVisibleTab() const;
    // The height of every tab.
    int tabHeight() const;
    // The bar's present names, icons, hidden tabs, current tab, width and
    // close-button sizes, from which its row is laid out.
    TabRowInput rowInput() const;
    // The row's plan, made again when what it was made for changed: the
    // bar's width, font, current tab or tab count at any call, the name of
    // the tab asked about, and every name, icon and hidden tab when the
    // first tab a layout reaches is asked about, or index is -1.
    const TabRowPlan &rowPlan(int index, bool fullCheck) const;
    // The advance of a text in the bar's font.
    int textAdvance(const QString &text) const;

    // The plan, what it was made for, and the telling parts of its names.
    mutable TabRowPlan plan;
    mutable TabRowInput planInput;
    mutable QFont planFont;
    mutable bool planMade = false;
    // Set while the hidden bar has laid out stand-ins.
    mutable bool planIsStandIn = false;
    mutable QFont heightFont;
    mutable int tabHeightInFont = -1;
    // Each name measured in measuredFont, with the offset where it parted
    // from the others when it was measured.
    mutable QHash<QString, std::pair<qsizetype, TabName>> measuredNames;
    mutable QFont measuredFont;
    // Each tab's shown text and the text room it was cut for.
    mutable QList<std::pair<int, QString>> shownTexts;
    // Advances in advanceFont by text: the row is laid out again at every
    // tab added, and measuring a text costs a shaping.
    mutable QHash<QString, int> advances;
    mutable QFont advanceFont;
};

// The colours of one tab row; every invalid colour falls back as
// applyTabBarColors says.
struct TabBarColors {
    QColor currentText;
    QColor currentTab;
    QColor hoverText;
    QColor hoverTab;
    QColor background;
    QColor text;
    QColor closeHoverText;
    QColor closeHoverBackground;
    PopupThemeColors toolTip;
};

// Gives the bar its colours, each invalid one derived from the bar's palette
// (the hovered tab 18 % lighter than the current tab on a dark body, 8 %
// darker on a light one), styles its tool-tip popup and paints its row.
void applyTabBarColors(SessionTabBar *bar, const TabBarColors &colours);
// Passes the bar's tool-tip colours and radius on to its tool-tip popup.
void styleTabToolTipPopup(SessionTabBar *bar);
// Makes the bar's tool-tip popup when it has none.
void ensureTabToolTipPopup(SessionTabBar *bar);
// Shows "Close Session" at globalPos.
void showCloseSessionToolTip(SessionTabBar *bar, const QPoint &globalPos);
