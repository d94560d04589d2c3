// Main window: its own events, the event filter it installs on the
// application, and the resize guard.
//
// `event` and `eventFilter` are dispatchers: each runs a fixed, ordered list
// of branches, small member functions that look at one kind of event and
// return true when they consumed it. A new branch is one line in its list.
// The filter sees every event of the process; each branch first checks that
// the object is one of this window's widgets (or the application itself).
#include "mainwindow.h"

#include "appearance/colorscheme.h"
#include "appearance/dockappearance.h"
#include "appearance/dockcontent.h"
#include "appearance/docksurfaces.h"
#include "appearance/themecolors.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "keys/tabswitchkeys.h"
#include "popups/popups.h"
#include "resizeguard.h"
#include "settings.h"
#include "windowregistry.h"
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitterHandle>
#include <QTabBar>
#include <QTimer>

// ---- the window's own events ------------------------------------------------------------------

bool MainWindow::event(QEvent *e)
{
    if (!e)
        return QMainWindow::event(e);
    using Branch = bool (MainWindow::*)(QEvent *);
    // In this order; the first branch that consumes the event ends the run.
    static constexpr Branch branches[] = {
        &MainWindow::settleDockLayoutOnEvent,
        // (window appearance: status bar and tool-tip refresh after a palette, theme or style change)
        &MainWindow::refreshStatusBarAfterSystemChange,
        &MainWindow::refreshToolTipsAfterSystemChange,

        // (dock appearance: refresh after a palette, theme or style change)
        &MainWindow::refreshDocksOnSystemChange,
        &MainWindow::repaintDockSeparatorsOnPointer,
        &MainWindow::hideStateLabelOnSeparatorDrag,
        &MainWindow::cycleFocusOnKey,
        &MainWindow::dismissCurrentResultOnEscape,
        &MainWindow::followWindowActivation,
    };
    for (Branch branch : branches)
        if ((this->*branch)(e))
            return true;
    return QMainWindow::event(e);
}

bool MainWindow::settleDockLayoutOnEvent(QEvent *e)
{
    // The settle timer of a window restored maximised: a show gives it three
    // more seconds, a click by the user ends it.
    QTimer *timer = dockManager.maximizedLayoutTimer;
    if (!timer || !timer->isActive())
        return false;
    if (e->type() == QEvent::Show)
        dockManager.maximizedLayoutDeadline = QDeadlineTimer(3000, Qt::CoarseTimer);
    else if (e->type() == QEvent::MouseButtonPress)
        timer->stop();
    return false;
}

bool MainWindow::repaintDockSeparatorsOnPointer(QEvent *e)
{
    // The dock separators are drawn in the theme and follow the pointer.
    switch (e->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (!docks.isEmpty())
            update();
        break;
    default:
        break;
    }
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
    using Branch = bool (MainWindow::*)(QObject *, QEvent *);
    // In this order; the first branch that consumes the event ends the run.
    static constexpr Branch branches[] = {
        &MainWindow::recordDockSizesBeforeResize,
        &MainWindow::routeWindowShortcut,
        &MainWindow::persistStateOnQuit,
        &MainWindow::cycleFocusOnWidgetKey,
        &MainWindow::hideStateLabelOnSplitterDrag,
        // (dock appearance: the dock header buttons)
        &MainWindow::paintDockHeaderButton,
        // (dock appearance: the cursor over dock tab bars)
        &MainWindow::pointOverDockTabs,
        &MainWindow::followDockTextInputFocus,
        &MainWindow::keepFocusInDocks,
        &MainWindow::followEditorEvent,
        &MainWindow::openIndicatorMenuFromCaption,
        &MainWindow::hideDockOnClose,
    };
    for (Branch branch : branches)
        if ((this->*branch)(watched, e))
            return true;
    return QMainWindow::eventFilter(watched, e);
}

bool MainWindow::isOwnWidget(const QObject *object) const
{
    if (!object || !object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    return widget->window() == this || ownsWidget(widget);
}

bool MainWindow::recordDockSizesBeforeResize(QObject *watched, QEvent *e)
{
    // Before a resize the guard will undo, the docks' sizes are kept so that
    // they can be given back with the window's size.
    if (watched != this || e->type() != QEvent::Resize || !e->spontaneous() || dockManager.sizeRestorePending)
        return false;
    if (!isSizeRestoreNeeded(static_cast<QResizeEvent *>(e)->size()))
        return false;
    dockManager.dockSizes.clear();
    for (QDockWidget *dock : std::as_const(docks)) {
        if (!dock || dock->isHidden() || dock->isFloating())
            continue;
        const QRect area = dock->geometry();
        if (area.right() < 0 || area.bottom() < 0)
            continue;
        dockManager.dockSizes.append({QPointer<QDockWidget>(dock), dock->size()});
    }
    return false;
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
    if (isDockTextInputFocused(widget) && ownsWidget(widget)) {
        static constexpr QKeySequence::StandardKey editKeys[] = {QKeySequence::Undo, QKeySequence::Redo,
                                                                 QKeySequence::Cut,  QKeySequence::Copy,
                                                                 QKeySequence::Paste, QKeySequence::SelectAll};
        for (QKeySequence::StandardKey standard : editKeys)
            if (key->matches(standard))
                return false;
    }

    if (e->type() == QEvent::ShortcutOverride) {
        // A window shortcut wins over the widget's own handling of the key.
        for (QAction *action : actionsAndMenus->actions()) {
            if (!action || !action->isEnabled() || action->shortcutContext() != Qt::WindowShortcut)
                continue;
            const QList<QKeySequence> sequences = action->shortcuts();
            for (const QKeySequence &sequence : sequences) {
                if (KeyBindings::matchesSingleChord(sequence, key)) {
                    e->setAccepted(false);
                    return true;
                }
            }
        }
        return false;
    }

    // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs where no binding takes them.
    if (const int step = unboundTabStep(key, actionsAndMenus->actions().values(), settings->keyBindingOverrides)) {
        if (step > 0)
            activateNextChild();
        else
            activatePreviousChild();
        e->accept();
        return true;
    }

    // A result display does not act on an edit key the user moved away.
    bool inDisplay = false;
    for (QWidget *w = widget; w && !inDisplay; w = w->parentWidget())
        inDisplay = qobject_cast<ResultDisplay *>(w) != nullptr;
    if (inDisplay && KeyBindings::blocksStandardKey(settings->keyBindingOverrides, key)) {
        e->accept();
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
    persistState();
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

bool MainWindow::openIndicatorMenuFromCaption(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::ContextMenu)
        return false;
    // Each caption opens the menu of its indicator, anchored at its button.
    struct Caption {
        QLabel *caption;
        QPushButton *button;
        void (MainWindow::*show)(const QPoint &);
    };
    const Caption captions[] = {{angleCaption, angleButton, &MainWindow::showAngleModeContextMenu},
                                {precisionCaption, precisionButton, &MainWindow::showPrecisionContextMenu},
                                {formatCaption, formatButton, &MainWindow::showResultFormatContextMenu}};
    for (const Caption &c : captions) {
        if (!c.caption || watched != c.caption || !c.button)
            continue;
        QPoint global;
        if (e->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(e);
            if (mouse->button() == Qt::LeftButton)
                global = c.caption->mapToGlobal(QPoint(0, c.caption->height()));
            else if (mouse->button() == Qt::RightButton)
                global = mouse->globalPosition().toPoint();
            else
                return false;
        } else if (e->type() == QEvent::ContextMenu) {
            global = static_cast<QContextMenuEvent *>(e)->globalPos();
        } else {
            return false;
        }
        (this->*c.show)(c.button->mapFromGlobal(global));
        return true;
    }
    return false;
}

bool MainWindow::hideDockOnClose(QObject *watched, QEvent *e)
{
    // A dock's close button hides it through its own hide path, which also
    // unchecks its View action and clears its open flag.
    if (e->type() != QEvent::Close || !watched->isWidgetType())
        return false;
    struct Row {
        QDockWidget *dock;
        void (MainWindow::*hide)();
    };
    const Row rows[] = {{formulaBookDock, &MainWindow::deleteBookDock},
                        {bitfieldDock, &MainWindow::deleteBitfieldDock},
                        {constantsDock, &MainWindow::deleteConstantsDock},
                        {functionsDock, &MainWindow::deleteFunctionsDock},
                        {historyDock, &MainWindow::deleteHistoryDock},
                        {variablesDock, &MainWindow::deleteVariablesDock},
                        {userFunctionsDock, &MainWindow::deleteUserFunctionsDock},
                        {userUnitsDock, &MainWindow::deleteUserUnitsDock}};
    for (const Row &row : rows) {
        if (row.dock && watched == row.dock) {
            (this->*row.hide)();
            return true;
        }
    }
    return false;
}

// ---- the resize guard -------------------------------------------------------------------------

bool sizeRestoreNeeded(const SizeGuardState &guard, QSize size, QSize minimum)
{
    if (guard.expired || size == guard.rememberedSize)
        return false;
    if (guard.acceptedSizes.isEmpty())
        return true;
    if (size.width() < minimum.width() || size.height() < minimum.height())
        return true;
    for (const QSize &accepted : guard.acceptedSizes)
        if (size == accepted.expandedTo(minimum))
            return true;
    return false;
}

bool MainWindow::isSizeRestoreNeeded(QSize size) const
{
    const SizeGuardState guard{dockManager.resizeGuard.hasExpired(), dockManager.rememberedSize,
                               dockManager.acceptedSizes};
    return sizeRestoreNeeded(guard, size, minimumSize());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The status indicators that fit the new width.
    fitStatusBar();

    if (!dockManager.resizeGuard.hasExpired()) {
        if (!event->spontaneous()) {
            // The window's own layout changed its size: that size is not undone.
            if (!dockManager.acceptedSizes.isEmpty() && event->oldSize().isValid())
                dockManager.acceptedSizes.append(event->oldSize());
            dockManager.rememberedSize = size();
        } else if (!dockManager.sizeRestorePending && isSizeRestoreNeeded(size())) {
            // The window manager answered a dock or bar toggle by resizing
            // the window: put it back once this event is done.
            dockManager.sizeRestorePending = true;
            QPointer<MainWindow> self(this);
            QTimer::singleShot(0, this, [self] {
                if (!self)
                    return;
                DockManager &guard = self->dockManager;
                guard.sizeRestorePending = false;
                if (!guard.resizeGuard.hasExpired() && !self->isMaximized() && !self->isFullScreen()) {
                    if (self->size() != guard.rememberedSize)
                        self->resize(guard.rememberedSize);
                    self->restoreDockWidths();
                }
                guard.dockSizes.clear();
            });
        }
    }

    // The label is placed anew over the editor.
    if (stateLabelObject)
        stateLabelObject->reposition();
}

// ---- dock appearance (branches of `event` and the event filter) -------------------------------

bool MainWindow::refreshDocksOnSystemChange(QEvent *e)
{
    const QEvent::Type type = e->type();
    const bool systemChange = type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange
                              || type == QEvent::StyleChange;
    // Themed docks keep their colours; native ones follow the system.
    if (systemChange && !docks.isEmpty() && settings->dockAppearance == 0)
        scheduleAppearanceRefresh(true);
    return false;
}

bool MainWindow::paintDockHeaderButton(QObject *watched, QEvent *e)
{
    // The themed header buttons of this window's docks paint their glyph
    // icon and follow the pointer.
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !button->property(DockHeaderButtonProperty).toBool() || !ownsWidget(button))
        return false;
    return filterDockHeaderButtonEvent(button, e);
}

bool MainWindow::pointOverDockTabs(QObject *watched, QEvent *e)
{
    // The window's own dock tab bars, also those of floating tab groups.
    auto *bar = qobject_cast<QTabBar *>(watched);
    if (!bar || !bar->property(DockSystemTabBarProperty).toBool())
        return false;
    for (const QObject *o = bar; o; o = o->parent())
        if (o == this) {
            filterDockTabBarEvent(bar, e);
            break;
        }
    return false;
}

bool MainWindow::followDockTextInputFocus(QObject *watched, QEvent *e)
{
    // A themed dock's search field shows its clear icon in the focus colours
    // while it has the focus.
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return false;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || settings->dockAppearance != 1 || !isDockTextInputFocused(edit))
        return false;
    if (e->type() == QEvent::FocusIn && edit->hasFocus())
        applyDockSearchClearIcon(edit, themeColorsFromSettings(settings), true);
    else if (e->type() == QEvent::FocusOut)
        applyDockSearchClearIcon(edit, resolveThemeColors(activeColorScheme(settings)), false);
    return false;
}
