// Main window: its own events and the event filter it installs on the
// application.
//
// `event` and `eventFilter` are dispatchers: each runs a fixed, ordered list
// of branches, small member functions that look at one kind of event and
// return true when they consumed it. A new branch is one line in its list.
// The filter sees every event of the process; each branch first checks that
// the object is one of this window's widgets (or the application itself).
// A branch whose concern has its own collaborator calls it, and does nothing
// while the collaborator does not exist yet.
#include "mainwindow.h"
#include "windowsettings/windowsettings.h"

#include "appearance/colorscheme.h"
#include "theming/dockappearance.h"
#include "theming/dockcontent.h"
#include "theming/docksurfaces.h"
#include "appearance/themecolors.h"
#include "mainwindow/windowappearance.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "floatingdockfocus.h"
#include "keys/actionregistry.h"
#include "keys/tabswitchkeys.h"
#include "popups/popups.h"
#include "settings.h"
#include "sessionpanes.h"
#include "windowlayouts.h"
#include "windowregistry.h"
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

// ---- the window's own events ------------------------------------------------------------------

namespace {

// A branch of `event` or `eventFilter` that the window runs itself.
template <auto Branch>
bool windowEventBranch(MainWindow *window, QEvent *e)
{
    return (window->*Branch)(e);
}

template <auto Branch>
bool windowFilterBranch(MainWindow *window, QObject *watched, QEvent *e)
{
    return (window->*Branch)(watched, e);
}

// The status indicators that fit the window's status bar are chosen again
// once the bar has taken a new width (a window shown after its restore lays
// the bar out without being resized itself), when the bar's own layout has
// followed. Never consumes the event.
bool fitStatusBarOnResize(MainWindow *window, QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::Resize || watched->parent() != window || !qobject_cast<QStatusBar *>(watched))
        return false;
    if (WindowSettings *owner = window->windowSettings())
        QMetaObject::invokeMethod(owner, &WindowSettings::fitStatusBar, Qt::QueuedConnection);
    return false;
}

} // namespace

bool MainWindow::event(QEvent *e)
{
    if (!e)
        return QMainWindow::event(e);
    using Branch = bool (*)(MainWindow *, QEvent *);
    // In this order; the first branch that consumes the event ends the run.
    static constexpr Branch branches[] = {
        [](MainWindow *w, QEvent *ev) { return w->docks() && w->docks()->settleLayoutOnEvent(ev); },
        // (window appearance: status bar and tool-tip refresh after a palette, theme or style change)
        &windowEventBranch<&MainWindow::refreshStatusBarAfterSystemChange>,
        &windowEventBranch<&MainWindow::refreshToolTipsAfterSystemChange>,

        // (dock appearance: refresh after a palette, theme or style change)
        [](MainWindow *w, QEvent *ev) { return w->docks() && w->docks()->refreshOnSystemChange(ev); },
        [](MainWindow *w, QEvent *ev) { return w->docks() && w->docks()->repaintSeparatorsOnPointer(ev); },
        &windowEventBranch<&MainWindow::hideStateLabelOnSeparatorDrag>,
        &windowEventBranch<&MainWindow::cycleFocusOnKey>,
        &windowEventBranch<&MainWindow::dismissCurrentResultOnEscape>,
        &windowEventBranch<&MainWindow::followWindowActivation>,
    };
    for (Branch branch : branches)
        if (branch(this, e))
            return true;
    return QMainWindow::event(e);
}

bool MainWindow::refreshStatusBarAfterSystemChange(QEvent *e)
{
    if (appearanceObject)
        appearanceObject->scheduleStatusBarRefresh(e);
    return false;
}

bool MainWindow::refreshToolTipsAfterSystemChange(QEvent *e)
{
    if (appearanceObject)
        appearanceObject->scheduleToolTipRefresh(e);
    return false;
}

// A left-button press, or a move with the left button held.
static bool isLeftPressOrDrag(const QEvent *e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(e);
    return e->type() == QEvent::MouseButtonPress ? mouse->button() == Qt::LeftButton
                                                 : (mouse->buttons() & Qt::LeftButton) != 0;
}

bool MainWindow::hideStateLabelOnSeparatorDrag(QEvent *e)
{
    // Dragging a dock separator moves the editor away from the label.
    const Qt::CursorShape shape = cursor().shape();
    if ((shape == Qt::SplitHCursor || shape == Qt::SplitVCursor) && isLeftPressOrDrag(e))
        if (stateLabelObject)
            stateLabelObject->hideUnlessCurrentResult();
    return false;
}

bool MainWindow::isFocusCycleKey(const QKeyEvent *key, int *direction) const
{
    Q_ASSERT(key && direction);
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    if (matchingShortcutAction(QStringLiteral("navigationPreviousFocus"), key)) {
        *direction = -1;
        return true;
    }
    if (matchingShortcutAction(QStringLiteral("navigationNextFocus"), key)) {
        *direction = 1;
        return true;
    }
    return false;
}

bool MainWindow::cycleFocusOnKey(QEvent *e)
{
    int direction = 0;
    if (e->type() != QEvent::KeyPress || !isFocusCycleKey(static_cast<QKeyEvent *>(e), &direction))
        return false;
    cycleFocus(direction);
    e->accept();
    return true;
}

bool MainWindow::dismissCurrentResultOnEscape(QEvent *e)
{
    // Escape over the preview of the current result stops the preview.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return false;
    if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape && stateLabelObject)
        stateLabelObject->dismissCurrentResult();
    return false;
}

bool MainWindow::followWindowActivation(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate)
        captureFocusOnDeactivation();
    else if (e->type() == QEvent::WindowActivate)
        restoreFocusOnActivation();
    return false;
}

// ---- the application event filter ------------------------------------------------------------

bool MainWindow::eventFilter(QObject *watched, QEvent *e)
{
    // Only the application and widgets can concern the window.
    if (!e || !watched || (!watched->isWidgetType() && watched != QCoreApplication::instance()))
        return QMainWindow::eventFilter(watched, e);
    using Branch = bool (*)(MainWindow *, QObject *, QEvent *);
    // In this order; the first branch that consumes the event ends the run.
    static constexpr Branch branches[] = {
        // (the keys of a floating dock that took the keyboard unasked)
        [](MainWindow *w, QObject *o, QEvent *ev) {
            return w->floatingDockFocus() && w->floatingDockFocus()->filter(o, ev);
        },
        [](MainWindow *w, QObject *o, QEvent *ev) { return w->docks() && w->docks()->recordSizesBeforeResize(o, ev); },
        &windowFilterBranch<&MainWindow::routeWindowShortcut>,
        &windowFilterBranch<&MainWindow::persistStateOnQuit>,
        &windowFilterBranch<&MainWindow::cycleFocusOnWidgetKey>,
        &windowFilterBranch<&MainWindow::hideStateLabelOnSplitterDrag>,
        // (dock appearance: the dock header buttons)
        [](MainWindow *w, QObject *o, QEvent *ev) { return w->docks() && w->docks()->paintHeaderButton(o, ev); },
        // (dock appearance: the cursor over dock tab bars)
        [](MainWindow *w, QObject *o, QEvent *ev) { return w->docks() && w->docks()->pointOverTabs(o, ev); },
        [](MainWindow *w, QObject *o, QEvent *ev) { return w->docks() && w->docks()->followTextInputFocus(o, ev); },
        &windowFilterBranch<&MainWindow::keepFocusInDocks>,
        &windowFilterBranch<&MainWindow::followEditorEvent>,
        [](MainWindow *w, QObject *o, QEvent *ev) {
            return w->windowSettings() && w->windowSettings()->handleStatusCaptionEvent(o, ev);
        },
        &fitStatusBarOnResize,
        [](MainWindow *w, QObject *o, QEvent *ev) { return w->docks() && w->docks()->hideOnClose(o, ev); },
    };
    for (Branch branch : branches)
        if (branch(this, watched, e))
            return true;
    return QMainWindow::eventFilter(watched, e);
}

bool MainWindow::isOwnWidget(const QObject *object) const
{
    if (!object || !object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    return widget->window() == this || (docks() && docks()->ownsWidget(widget));
}

bool MainWindow::routeWindowShortcut(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || !isOwnWidget(watched))
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    auto *key = static_cast<QKeyEvent *>(e);

    // The widget keeps the keys it needs: the completion list's navigation,
    // and the platform's edit keys in a dock's text input.
    Editor *keyEditor = qobject_cast<Editor *>(widget);
    if (!keyEditor)
        keyEditor = qobject_cast<Editor *>(widget->parentWidget());
    if (keyEditor && keyEditor->isCompletionNavigationKey(key))
        return false;
    if (docks() && docks()->isDockTextInputFocused(widget) && docks()->ownsWidget(widget)) {
        static constexpr QKeySequence::StandardKey editKeys[] = {QKeySequence::Undo, QKeySequence::Redo,
                                                                 QKeySequence::Cut,  QKeySequence::Copy,
                                                                 QKeySequence::Paste, QKeySequence::SelectAll};
        for (QKeySequence::StandardKey standard : editKeys)
            if (key->matches(standard))
                return false;
    }

    if (e->type() == QEvent::ShortcutOverride) {
        // A window shortcut wins over the widget's own handling of the key.
        if (!isWindowShortcutKey(key))
            return false;
        e->setAccepted(false);
        return true;
    }

    // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs where no binding takes them.
    const KeyBindings::Overrides &overrides = windowSettingsObject->record().keyBindingOverrides;
    if (const int step = unboundTabStep(key, actionsAndMenus->actions().values(), overrides)) {
        if (step > 0)
            panes()->activateNextChild();
        else
            panes()->activatePreviousChild();
        e->accept();
        return true;
    }

    // A result display does not act on an edit key the user moved away.
    bool inDisplay = false;
    for (QWidget *w = widget; w && !inDisplay; w = w->parentWidget())
        inDisplay = qobject_cast<ResultDisplay *>(w) != nullptr;
    if (inDisplay && KeyBindings::blocksStandardKey(overrides, key)) {
        e->accept();
        return true;
    }
    return false;
}

bool MainWindow::isWindowShortcutKey(const QKeyEvent *key) const
{
    for (QAction *action : actionsAndMenus->actions()) {
        if (!action || !action->isEnabled() || action->shortcutContext() != Qt::WindowShortcut)
            continue;
        const QList<QKeySequence> sequences = action->shortcuts();
        for (const QKeySequence &sequence : sequences)
            if (KeyBindings::matchesSingleChord(sequence, key))
                return true;
    }
    return false;
}

bool MainWindow::persistStateOnQuit(QObject *watched, QEvent *e)
{
    // A quit from the system (session end) persists through the primary window.
    if (e->type() != QEvent::Quit || watched != QCoreApplication::instance() || primaryWindow() != this)
        return false;
    markShutdownInProgress();
    layouts()->persistState();
    return false;
}

bool MainWindow::cycleFocusOnWidgetKey(QObject *watched, QEvent *e)
{
    int direction = 0;
    if (e->type() != QEvent::KeyPress || watched == this || !isOwnWidget(watched)
        || !isFocusCycleKey(static_cast<QKeyEvent *>(e), &direction))
        return false;
    cycleFocus(direction);
    e->accept();
    return true;
}

bool MainWindow::hideStateLabelOnSplitterDrag(QObject *watched, QEvent *e)
{
    if (isLeftPressOrDrag(e) && qobject_cast<QSplitterHandle *>(watched) && isOwnWidget(watched) && stateLabelObject)
        stateLabelObject->hideUnlessCurrentResult();
    return false;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The status indicators that fit the new width.
    if (windowSettings())
        windowSettings()->fitStatusBar();

    // The resize guard undoes the window manager's answer to a toggle.
    if (docks())
        docks()->handleWindowResize(event);

    // The label is placed anew over the editor.
    if (stateLabelObject)
        stateLabelObject->reposition();
}
