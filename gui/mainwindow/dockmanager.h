// The docks of one main window: creating them from the dock table
// (docktable.h) on first use and only showing or hiding them afterwards,
// their open flags in the settings, the View actions' checked states, the
// dock layout saved into and restored from a window state, the settings and
// a copied window, the column orders of their trees, the deferred sizing of
// docks and window behind the resize guard, and the docks' look (the
// deferred appearance refresh and the restyle after visibility changes).
//
// What the docks' contents ask for (a constant, function or definition to
// insert, a history expression, a removal of history entries, the bits of
// the bit field) leaves as signals; the window connects them. The manager is
// a child of its window and is deleted by the window's destructor.
//
// Invariants: `docks` holds every dock ever added, in order of addition,
// and loses none (a dock lives as long as its window); `rows` holds the same
// docks by their row of the dock table, null until created. A dock's open
// flag in the settings is true exactly while a show path last showed it and
// no hide path hid it since. Every deferred step is a zero-delay single shot
// with the manager as context and a guarded dock pointer, so it dies with the
// window and skips a dock that went.
// Error discipline: nothing fails; deferred steps whose dock was destroyed,
// hidden, floated or moved to another area end without effect; a saved state
// that cannot be restored leaves the docks that the settings mark open.
// GUI thread only.
#pragma once

#include "docks/docklayout.h"
#include "docks/docktable.h"
#include "docks/resizeguard.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class BitFieldWidget;
class Evaluator;
class MainWindow;
class QAbstractItemView;
class QDockWidget;
class QEvent;
class QMainWindow;
class QPoint;
class QResizeEvent;
class QTimer;
class QWidget;
class Quantity;
class KeypadPanel;
class Session;
class SessionPanes;
class SessionSaving;
class WindowLifecycle;
class WindowSettings;
enum class HistoryRemoval;

class DockManager : public QObject
{
    Q_OBJECT

public:
    // window: the parent of the docks and the filter of their events; the
    // siblings the docks work with, none null. The keypad panel comes later
    // (connectKeypadPanel), as the window makes it with its central area.
    DockManager(MainWindow *window, WindowSettings *windowSettings, SessionPanes *panes, SessionSaving *saving,
                const WindowLifecycle *lifecycle);
    // The window's keypad panel, made after the docks; set once.
    void connectKeypadPanel(KeypadPanel *keypad);

    // ---- the docks ----------------------------------------------------------------------------
    // The dock of a row, null until created.
    QDockWidget *dock(DockRow row) const;
    // Every dock ever added, in order of addition.
    const QList<QDockWidget *> &dockList() const { return docks; }
    // The row's dock exists and is not hidden.
    bool isShown(DockRow row) const;
    // The bit-field dock's widget; null while the window has no bit-field dock.
    BitFieldWidget *bitFieldWidget() const;

    // Builds the row's dock on first use (contents, connections, place),
    // else shows and raises it; the dock takes the focus when asked and its
    // kind takes focus at all. The dock's open flag becomes true.
    void showDock(DockRow row, bool takeFocus);
    // Hides the dock, unchecks its View action and clears its open flag;
    // nothing for a dock never created. Docks are never deleted.
    void hideDock(DockRow row);
    // What a View dock action does when triggered with on, acting on the
    // command target window of this one.
    void toggleDockFromView(DockRow row, bool on);
    // The bit-field dock made when missing, else shown; never focused. The
    // restore of a layout document that names the bit field alone calls it.
    void createBitfieldDock() { showDock(DockRow::Bitfield, false); }

    // Places and wires a newly created dock, shows and raises it: at its
    // saved place when the last layout restore succeeded and the state knows
    // it, else in area, tabified onto the docks docked there.
    void addDock(QDockWidget *newDock, bool takeFocus, Qt::DockWidgetArea area);
    // The dock is shown, docked, and no other shown docked dock shares its area.
    bool isDockAloneInArea(const QDockWidget *candidate) const;
    // The window's dock that contains object (or is it), else null.
    QDockWidget *ownsWidget(const QObject *object) const;
    // The non-empty item view of the window's docks at start or its parents,
    // else the first visible non-empty one under the pointer; null when none.
    QAbstractItemView *itemViewUnderCursor(QWidget *start) const;
    // focused is a line edit inside one of the window's docks, or marked as
    // a dock text input.
    bool isDockTextInputFocused(const QWidget *focused) const;
    // The bit field shows value, while its dock is open.
    void showBits(const Quantity &value);
    // The bit field cleared, when it exists.
    void clearBits();
    // The history dock shows the session and the definition lists list the
    // evaluator (the docks that exist).
    void pointAtSession(Session *session, Evaluator *evaluator);
    // The list of the row's definition dock brought up to date, when it exists.
    void refreshDefinitionList(DockRow row);
    // The View actions of every window checked from this window's state.
    void syncViewActions();

    // ---- persistence --------------------------------------------------------------------------
    // Object names of the docks that are not hidden, in order of addition.
    QStringList openDockObjectNames() const;
    // The saved orders with the current order of every dock that has a tree
    // (orders of docks not created here survive).
    QJsonObject dockColumnOrders() const;
    // Stores orders and applies them to every dock.
    void setDockColumnOrders(const QJsonObject &orders);
    // Applies a saved state with the given open docks.
    void restoreDockLayout(const QByteArray &state, const QStringList &openDocks);
    // Applies a saved state when no list of open docks is known.
    void restoreWindowLayoutState(const QByteArray &state);
    // Shows exactly the listed docks (dock object names), hides the others,
    // and brings the View actions in line.
    void restoreOpenDocks(const QStringList &names);
    // The dock object names whose open flag the settings hold, in table order.
    QStringList dockNamesFromSettings() const;
    // The first state restore of the last layout restore succeeded.
    bool isDockStateRestored() const { return dockStateRestored; }
    void resetDockStateRestored() { dockStateRestored = false; }
    // The window state the dock layout restore leaves for after the geometry
    // has settled, handed over (and forgotten here).
    QByteArray takePendingDockState();
    // Search texts, domains and the book page of the docks into the settings.
    void saveDockContents();
    // The docks' filters and the book page as after a reset of the settings.
    void resetDockContents();
    // The default arrangement, built in a hidden scratch window from the
    // docks (the bit field at the bottom, the others tabified on the right)
    // and applied to the window; the corners to the side areas.
    void resetArrangement();
    // The docks shown and hidden as in source's window, and their View actions.
    void copyVisibilityFrom(const DockManager &source);
    // What the docks signal no longer reaches the window or the manager.
    void disconnectDocks();
    // The docks whose kind says so hidden through their hide path, when the
    // window is destroyed.
    void hideOnDestruction();

    // ---- sizing -------------------------------------------------------------------------------
    ResizeGuard &resizeGuard() { return guard; }
    // Arms the resize guard for 2000 ms; mode 1 also accepts the current size.
    void rememberWindowSize(int mode);
    // Gives the docks of the snapshot back their sizes, then empties it.
    void restoreDockWidths();
    // Posts one phase (0, 1 or 2) of widening a side dock whose contents do not fit.
    void fitDockWidthLater(QDockWidget *target, Qt::DockWidgetArea area, int phase);
    // Posts the shrink of a lone top or bottom dock to its minimum height.
    void resizeDockAreaLater(QDockWidget *target);
    // The guard's half of the window's resize event.
    void handleWindowResize(QResizeEvent *event);
    // The resize guard wants the window put back to its remembered size
    // after the window system gave it size.
    bool isSizeRestoreNeeded(QSize size) const;

    // ---- look ---------------------------------------------------------------------------------
    // Requests the zero-delay appearance refresh of every dock (forced when
    // asked); any number of requests before it runs give one run. Nothing
    // while the window is being built.
    void scheduleAppearanceRefresh(bool force);
    // The docks' part of the whole-window refresh: every dock in the theme
    // now (a hidden window with themed docks leaves its hidden and
    // tabbed-away docks for when they are shown), then one deferred pass.
    void refreshAppearance();
    // One splitter restyle after any number of dock changes in one pass.
    void scheduleDockRestyle();
    // A refresh is queued and has not applied its splitter colours yet; it
    // is to run with force; a restyle after visibility changes is queued.
    bool isAppearanceRefreshScheduled() const { return appearanceRefreshScheduled; }
    bool isAppearanceRefreshForced() const { return appearanceRefreshForce; }
    bool isDockRestyleScheduled() const { return dockVisibilityRestyleScheduled; }

    // ---- branches of the window's `event` and `eventFilter` -----------------------------------
    // None but the header button paint and the close consume the event.
    bool settleLayoutOnEvent(QEvent *e);
    bool repaintSeparatorsOnPointer(QEvent *e);
    bool refreshOnSystemChange(QEvent *e);
    bool recordSizesBeforeResize(QObject *watched, QEvent *e);
    bool paintHeaderButton(QObject *watched, QEvent *e);
    bool pointOverTabs(QObject *watched, QEvent *e);
    bool followTextInputFocus(QObject *watched, QEvent *e);
    bool hideOnClose(QObject *watched, QEvent *e);

    // ---- for the row creators of the dock table -----------------------------------------------
    // The window the docks belong to (parent of the docks, filter of their events).
    MainWindow *hostWindow() const { return window; }
    // The settings side the docks store their open flags through, and the
    // panes whose current session and evaluator the docks show.
    WindowSettings *settingsOwner() const { return windowSettings; }
    SessionPanes *sessionPanes() const { return panes; }
    // The row's new dock becomes known before it is placed.
    void registerDock(DockRow row, QDockWidget *newDock);
    // The list refresh handlers of a definition-list dock, and the save of
    // the session after a definition was deleted in the list.
    void connectListRefresh(DockRow row, QDockWidget *newDock, void (MainWindow::*changed)());

signals:
    void constantChosen(const QString &value);
    void functionChosen(const QString &name);
    void variableChosen(const QString &text);
    void userFunctionChosen(const QString &text);
    void userUnitChosen(const QString &text);
    void textChosen(const QString &text);
    void historyExpressionChosen(const QString &text);
    void historyRemovalRequested(HistoryRemoval kind, int index);
    void bitsChanged(const QString &bits);
    // The bit-field dock was created and placed.
    void bitFieldOpened();
    // A dock went away while it had the focus.
    void focusLeavingDock();
    // Definitions of the row's kind were deleted in its list (the session
    // changed; the window tells that the definitions of that kind changed).
    void definitionsDeleted(DockRow row);
    // A dock is about to be shown or hidden or the dock layout to be
    // restored: the window's content changes.
    void windowContentChanging();
    // The window is about to grow so that a dock's contents fit.
    void windowGrowing();
    // A saved dock layout (or the default arrangement) was restored: its
    // side areas are to keep the widths the state gives them.
    void dockLayoutRestored(const QByteArray &state);
    // A dock was just tabbed, docked elsewhere or floated.
    void windowContentChanged();
    // The user opened or closed a dock (its View entry or its close button):
    // what the window shows is to be recorded.
    void viewChosen();

private slots:
    void handleDockWidgetVisibilityChanged(bool visible);
    // A dock activated in its tab group gets its pending look.
    void applyPendingAppearanceOfDock(QDockWidget *dock);

private:
    // The existing dock of the row shown, raised, focused when asked and
    // flagged open; false when the dock does not exist yet.
    bool showExistingDock(DockRow row, bool takeFocus);
    // The body of the deferred appearance refresh: every dock without the
    // pending mark in the look of the settings, then the dock tab bars and the
    // splitters; one more forced run when force was asked for meanwhile.
    void runScheduledAppearanceRefresh();
    // The tab bars and splitters restyled after dock visibility changes.
    void restyleAfterDockVisibilityChange();
    // Applies the stored column order to the dock's tree.
    void restoreDockColumnOrders(QDockWidget *target);
    // Starts the settle timer of a window restored maximised or full screen:
    // every 100 ms for at most 10 s the window is laid out again while it
    // stays maximised or full screen.
    void startMaximizedSettle();
    // The dock still exists, is shown, docked and in area.
    bool stillIn(const QDockWidget *target, Qt::DockWidgetArea area) const;
    void widenStep(QDockWidget *target, Qt::DockWidgetArea area, int phase);

    MainWindow *window;
    WindowSettings *windowSettings;
    SessionPanes *panes;
    SessionSaving *saving;
    const WindowLifecycle *lifecycle;
    // Deleted before the docks when the window closes.
    QPointer<KeypadPanel> keypadPanel;
    QList<QDockWidget *> docks;
    // one per row of the dock table
    QList<QDockWidget *> rows;
    QJsonObject savedDockColumnOrders;
    bool dockStateRestored = false;
    bool dockVisibilityRestyleScheduled = false;
    bool appearanceRefreshScheduled = false;
    bool appearanceRefreshForce = false;
    QByteArray pendingDockState;
    QTimer *maximizedLayoutTimer = nullptr;
    QDeadlineTimer maximizedLayoutDeadline;
    ResizeGuard guard;
};

// The corners of window belong to the side areas, so side docks run its full height.
void applyDockCorners(QMainWindow *window);
// Pixels by which the visible contents of the dock are wider than its view;
// 0 for a dock that does not measure them.
int dockHorizontalOverflow(QDockWidget *target);
