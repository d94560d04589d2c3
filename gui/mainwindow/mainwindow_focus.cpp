// Main window: keyboard focus navigation and focus restore.
//
// F6 and Shift+F6 step through the pane editors and the docks' inputs,
// lists and pages (a dock behind another in its tab group comes to the front
// as its turn comes); when the window loses the activation it remembers which widget had
// the focus and gives the focus back when it is activated again; a click
// into a dock keeps the focus there even when a pane tries to take it back.
// The state is the process-wide focus record beside the window registry.
// Every deferred step holds weak pointers and re-checks the generation it
// was started under, so a later user action always wins.
#include "mainwindow.h"
#include "windowsettings/windowsettings.h"

#include "calculationflow.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "editor/editorcompletion.h"
#include "evaluator.h"
#include "session.h"
#include "appearance/colorscheme.h"
#include "appearance/themecolors.h"
#include "settings.h"
#include "sessionpanes.h"
#include "sessiontabcommands.h"
#include "windowregistry.h"
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {
// The delays of the focus restore after a window activation (ms).
constexpr int RestoreAttemptDelays[] = {0, 50, 150, 300};
constexpr int RestoreCleanupDelay = 350;
// How long a dock input or a dock widget keeps the focus against a pane (ms).
constexpr int DockInputHoldDelay = 100;
constexpr int DockPressHoldDelay = 250;
constexpr int DockPressReassertDelays[] = {0, 50};

// The widget can take the focus and is shown inside window.
bool isFocusable(const QWidget *widget, const QWidget *window)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(window) && widget->focusPolicy() != Qt::NoFocus;
}

// The stops of one dock's content: its text fields, then its lists, then its
// other scrolling views (the formula book's page); a dock with none of those
// (the bit field) has its first focusable widget.
QList<QWidget *> dockFocusStops(QWidget *content, const QWidget *window)
{
    QList<QWidget *> stops;
    auto add = [&stops, window](QWidget *w) {
        if (isFocusable(w, window) && !stops.contains(w))
            stops.append(w);
    };
    for (QLineEdit *edit : content->findChildren<QLineEdit *>())
        add(edit);
    for (QAbstractItemView *view : content->findChildren<QAbstractItemView *>())
        add(view);
    if (auto *scrolling = qobject_cast<QAbstractScrollArea *>(content); scrolling && !qobject_cast<QAbstractItemView *>(content))
        add(scrolling);
    for (QAbstractScrollArea *area : content->findChildren<QAbstractScrollArea *>())
        if (!qobject_cast<QAbstractItemView *>(area))
            add(area);
    if (stops.isEmpty()) {
        add(content);
        for (QWidget *w : content->findChildren<QWidget *>())
            if (stops.isEmpty())
                add(w);
    }
    return stops;
}

// The result display of the pane that holds the editor, or null.
ResultDisplay *paneDisplayOf(const Editor *paneEditorWidget)
{
    if (!paneEditorWidget || !paneEditorWidget->parentWidget())
        return nullptr;
    return paneEditorWidget->parentWidget()->findChild<ResultDisplay *>();
}
} // namespace

// ---- the focus chain and cycling --------------------------------------------------------------

QList<QWidget *> MainWindow::focusChain() const
{
    QList<QWidget *> chain;
    auto add = [&chain, this](QWidget *w) {
        if (isFocusable(w, this) && !chain.contains(w))
            chain.append(w);
    };
    for (Editor *e : sessionPanes->tree().editors())
        add(e);
    for (QDockWidget *dock : docks()->dockList()) {
        if (!dock || !dock->isEnabled() || !dock->isVisibleTo(this))
            continue;
        QWidget *content = dock->widget();
        if (!content || !content->isEnabled() || !content->isVisibleTo(this))
            continue;
        for (QWidget *stop : dockFocusStops(content, this))
            add(stop);
    }
    return chain;
}

void MainWindow::cycleFocusForward() { cycleFocus(1); }

void MainWindow::cycleFocusBackward() { cycleFocus(-1); }

void MainWindow::cycleFocus(int direction)
{
    Q_ASSERT(direction == 1 || direction == -1);
    const QList<QWidget *> chain = focusChain();
    const int count = int(chain.size());
    if (count < 2)
        return;
    clearFocusReturn();

    // Where the focus is now: the application's focus widget when it is
    // this window's, else the widget this window last focused.
    QWidget *current = QApplication::focusWidget();
    if (!isOwnWidget(current))
        current = focusWidget();
    int index = -1;
    for (int i = 0; current && i < count && index < 0; ++i) {
        QWidget *w = chain[i];
        const auto *view = qobject_cast<QAbstractItemView *>(w);
        if (w == current || w->isAncestorOf(current)
            || (view && (view->viewport() == current || view->viewport()->isAncestorOf(current))))
            index = i;
    }
    const int targetIndex = index < 0 ? (direction < 0 ? count - 1 : 0) : (count + direction + index) % count;
    QWidget *target = chain[targetIndex];

    setFocusCycleTarget(nullptr);
    setFocusedDockInput(nullptr);
    // A dock behind another in its tab group (shown, but laid out outside
    // the window) comes to the front first.
    if (QDockWidget *dock = docks()->ownsWidget(target);
        dock && !dock->isFloating() && !tabifiedDockWidgets(dock).isEmpty() && !rect().intersects(dock->geometry()))
        dock->raise();
    if (docks()->ownsWidget(target)) {
        // A dock widget holds the focus for a moment against the pane.
        const int cycleGeneration = setFocusCycleTarget(target);
        int inputGeneration = -1;
        if (docks()->isDockTextInputFocused(target))
            inputGeneration = setFocusedDockInput(target);
        releaseActivePaneMarker();
        stateLabel()->hideText();
        QPointer<QWidget> held(target);
        QTimer::singleShot(DockInputHoldDelay, this, [held, cycleGeneration, inputGeneration] {
            releaseFocusCycleTarget(held, cycleGeneration);
            releaseFocusedDockInput(held, inputGeneration);
        });
    }
    if (!target->isActiveWindow())
        target->activateWindow();
    target->setFocus(Qt::ShortcutFocusReason);
}

// ---- following the application's focus --------------------------------------------------------

void MainWindow::handleApplicationFocusChanged(QWidget *previous, QWidget *focused)
{
    if (!WindowRegistry::liveWindows().contains(this))
        return;
    QWidget *w = focused ? focused : previous;
    if (w && isOwnWidget(w))
        paneFocus().lastFocusedWidget = w;
    syncEditActions();
    tabCommandsObject->syncPrivacyAction();
    if (focused && docks()->ownsWidget(focused) && docks()->isDockTextInputFocused(focused)) {
        const int generation = setFocusedDockInput(focused);
        QPointer<QWidget> input(focused);
        QTimer::singleShot(DockInputHoldDelay, this,
                           [input, generation] { releaseFocusedDockInput(input, generation); });
        releaseActivePaneMarker();
    }
}

QColor MainWindow::inactiveEditorFrameColor() const
{
    return resolveThemeColors(activeColorScheme(&windowSettingsObject->record())).primary;
}

void MainWindow::releaseActivePaneMarker()
{
    PaneFocusRecord &focus = paneFocus();
    Editor *marked = focus.activeDisplayTracker ? focus.activeDisplayTracker.data() : sessionPanes->currentEditor();
    if (!marked && !focus.activePaneTracker)
        return;
    ++focus.paneMarkerReleaseDepth;
    focus.activePaneTracker.clear();
    focus.activeDisplayTracker.clear();
    if (marked) {
        marked->setThickCursor(false);
        marked->setFrameColor(inactiveEditorFrameColor(), false);
    }
    --focus.paneMarkerReleaseDepth;
}

// ---- deactivation and activation --------------------------------------------------------------

void MainWindow::captureFocusOnDeactivation()
{
    PaneFocusRecord &focus = paneFocus();
    QWidget *remembered = focus.lastFocusedWidget ? focus.lastFocusedWidget.data() : QApplication::focusWidget();
    if (!remembered || !isOwnWidget(remembered))
        remembered = sessionPanes->currentEditor();
    focus.deactivatedFocusWidget = remembered;
    focus.deactivatedEditor = sessionPanes->currentEditor();
}

void MainWindow::restoreFocusOnActivation()
{
    PaneFocusRecord &focus = paneFocus();

    // The widget to give the focus back to, and the editor whose pane is to
    // be active again (the editor itself, or the one whose viewport it is).
    QWidget *target = focus.deactivatedFocusWidget;
    if (target && !isOwnWidget(target))
        target = nullptr;
    Editor *returnEditor = qobject_cast<Editor *>(target);
    if (!returnEditor && target)
        returnEditor = qobject_cast<Editor *>(target->parentWidget());
    if (returnEditor && !isOwnWidget(returnEditor))
        returnEditor = nullptr;
    if (!returnEditor) {
        auto *before = qobject_cast<Editor *>(focus.deactivatedEditor.data());
        returnEditor = before && isOwnWidget(before) ? before : sessionPanes->currentEditor();
    }

    focus.deactivatedFocusWidget.clear();
    focus.deactivatedEditor.clear();
    focus.focusReturnTarget = returnEditor;
    focus.focusReturnWidget = target;
    const int generation = ++focus.focusRestoreGeneration;

    // A menu or a window manager may still move the focus: try again a few
    // times, unless something newer happened meanwhile.
    QPointer<MainWindow> self(this);
    QPointer<Editor> returnPane(returnEditor);
    QPointer<QWidget> returnWidget(target);
    for (int delay : RestoreAttemptDelays) {
        QTimer::singleShot(delay, this, [self, returnPane, returnWidget, generation] {
            if (!self || !returnPane || paneFocus().focusRestoreGeneration != generation
                || QApplication::activePopupWidget() || !WindowRegistry::liveWindows().contains(self))
                return;
            if (ResultDisplay *d = paneDisplayOf(returnPane))
                self->panes()->setActivePane(d, returnPane, false);
            if (returnWidget && self->isOwnWidget(returnWidget) && paneFocus().focusRestoreGeneration == generation)
                returnWidget->setFocus(Qt::ActiveWindowFocusReason);
        });
    }
    QTimer::singleShot(RestoreCleanupDelay, this, [returnPane, returnWidget, generation] {
        PaneFocusRecord &now = paneFocus();
        if (now.focusRestoreGeneration == generation && now.focusReturnTarget == returnPane
            && now.focusReturnWidget == returnWidget) {
            now.focusReturnTarget.clear();
            now.focusReturnWidget.clear();
        }
    });

    // The session of the active display becomes current again, with this
    // window's status choices and view actions. When it is current already,
    // only its evaluator is put back in force: the full switch would refresh
    // every list after each dialog the user closes.
    sessionPanes->restoreCurrentSessionOnActivation();
    windowSettings()->commitStatusChoices();
    docks()->syncViewActions();
}

// ---- focus inside docks and editors (branches of the event filter) ----------------------------

bool MainWindow::keepFocusInDocks(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::FocusIn)
        return false;
    if (!watched->isWidgetType() || !docks() || !docks()->ownsWidget(watched))
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A press on a part of a text input (its clear button) is a press on it.
    QWidget *input = docks()->isDockTextInputFocused(widget) ? widget : nullptr;
    if (!input && widget->parentWidget() && docks()->isDockTextInputFocused(widget->parentWidget()))
        input = widget->parentWidget();
    if (e->type() == QEvent::FocusIn)
        return input == widget ? followDockInputFocus(watched, e) : false;
    if (input)
        return keepFocusOnDockInputPress(static_cast<QLineEdit *>(input));
    return keepFocusOnDockPress(widget);
}

bool MainWindow::keepFocusOnDockInputPress(QLineEdit *input)
{
    Q_ASSERT(input);
    const int generation = setFocusedDockInput(input);
    input->setFocus(Qt::MouseFocusReason);
    releaseActivePaneMarker();
    QPointer<QLineEdit> held(input);
    QTimer::singleShot(0, this, [held, generation] {
        if (holdsFocusedDockInput(held, generation))
            held->setFocus(Qt::MouseFocusReason);
    });
    QTimer::singleShot(DockInputHoldDelay, this, [held, generation] { releaseFocusedDockInput(held, generation); });
    return false;
}

bool MainWindow::keepFocusOnDockPress(QWidget *pressed)
{
    Q_ASSERT(pressed);
    QWidget *target = docks()->itemViewUnderCursor(pressed);
    if (!target)
        target = docks()->ownsWidget(pressed);
    if (!target)
        return false;
    target->setFocusPolicy(Qt::StrongFocus);
    const int generation = setFocusCycleTarget(target);
    releaseActivePaneMarker();
    stateLabel()->hideText();
    setFocusedDockInput(nullptr);
    const QColor frame = inactiveEditorFrameColor();
    for (Editor *e : sessionPanes->tree().editors()) {
        e->clearFocus();
        e->setThickCursor(false);
        e->setFrameColor(frame, false);
    }
    target->setFocus(Qt::MouseFocusReason);
    QPointer<QWidget> held(target);
    for (int delay : DockPressReassertDelays) {
        QTimer::singleShot(delay, this, [held, generation] {
            if (holdsFocusCycleTarget(held, generation))
                held->setFocus(Qt::MouseFocusReason);
        });
    }
    QTimer::singleShot(DockPressHoldDelay, this, [held, generation] { releaseFocusCycleTarget(held, generation); });
    return false;
}

bool MainWindow::followDockInputFocus(QObject *watched, QEvent *e)
{
    Q_ASSERT(e->type() == QEvent::FocusIn);
    auto *input = static_cast<QWidget *>(watched);
    if (input->hasFocus())
        releaseActivePaneMarker();
    return false;
}

bool MainWindow::followEditorEvent(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    Editor *paneEditorWidget = qobject_cast<Editor *>(widget);
    if (!paneEditorWidget)
        paneEditorWidget = qobject_cast<Editor *>(widget->parentWidget());
    if (!paneEditorWidget || paneEditorWidget->window() != this)
        return false;

    // The state label follows the current editor when it moves or resizes.
    const bool moved = e->type() == QEvent::Move || e->type() == QEvent::Resize;
    if (watched == sessionPanes->currentEditor() && moved && stateLabelObject)
        stateLabelObject->reposition();

    if (followEditorFocus(paneEditorWidget, e))
        return true;

    // Escape over the preview of the current result stops the preview.
    if (e->type() == QEvent::KeyPress)
        dismissCurrentResultOnEscape(e);
    return false;
}

bool MainWindow::followEditorFocus(Editor *paneEditorWidget, QEvent *e)
{
    Q_ASSERT(paneEditorWidget);
    const QEvent::Type type = e->type();
    const bool focusIn = type == QEvent::FocusIn;
    const bool press = type == QEvent::MouseButtonPress;
    const bool keyPress = type == QEvent::KeyPress;
    const bool input = press || keyPress || type == QEvent::InputMethod;
    if (!focusIn && !input)
        return false;
    PaneFocusRecord &focus = paneFocus();

    // A dock widget that just took the focus keeps it.
    if (focusIn && focus.focusCycleTarget) {
        paneEditorWidget->clearFocus();
        QPointer<QWidget> target(focus.focusCycleTarget);
        QTimer::singleShot(0, this, [target] {
            if (target)
                target->setFocus(Qt::MouseFocusReason);
        });
        return true;
    }
    if (focusIn && focus.focusedDockInput) {
        QPointer<QWidget> target(focus.focusedDockInput);
        QTimer::singleShot(0, this, [target] {
            if (target)
                target->setFocus(Qt::MouseFocusReason);
        });
        return true;
    }

    // An editor that just accepted a completion keeps the focus.
    if (focusIn || press) {
        auto *completed = qobject_cast<Editor *>(recentCompletionTarget());
        if (completed && completed != paneEditorWidget) {
            QPointer<Editor> target(completed);
            QTimer::singleShot(0, this, [target] {
                if (!target)
                    return;
                target->activateWindow();
                target->setFocus(Qt::OtherFocusReason);
                target->viewport()->setFocus(Qt::OtherFocusReason);
            });
            return true;
        }
    }

    // The pane marker is being released: the focus-in is that release's own.
    if (focusIn && focus.paneMarkerReleaseDepth > 0)
        return false;

    // A pending return of the focus after an activation: the user's own
    // action ends it; another editor's return still pending takes the event.
    if (input && focus.focusReturnTarget) {
        if (press || keyPress)
            clearFocusReturn();
        auto *returning = qobject_cast<Editor *>(focus.focusReturnTarget.data());
        if (returning && returning != paneEditorWidget) {
            QPointer<MainWindow> self(this);
            QPointer<Editor> target(returning);
            QTimer::singleShot(0, this, [self, target] {
                if (self && target && paneFocus().focusReturnTarget == target)
                    if (ResultDisplay *d = paneDisplayOf(target))
                        self->panes()->setActivePane(d, target, false);
            });
            return true;
        }
    }

    // A pane switch in progress for another editor keeps its focus.
    if (Editor *switching = focus.switchingPaneEditor; switching && switching != paneEditorWidget) {
        switching->setFocus(Qt::OtherFocusReason);
        return true;
    }

    // Typing in the pane that is active and marked changes nothing here.
    if (!focusIn && !press && paneEditorWidget == sessionPanes->currentEditor()
        && focus.activeDisplayTracker == paneEditorWidget && focus.activePaneTracker == sessionPanes->currentDisplay())
        return false;
    if (ResultDisplay *d = paneDisplayOf(paneEditorWidget))
        panes()->setActivePane(d, paneEditorWidget, press);
    return false;
}
