// The docks of one main window (see dockmanager.h): the registry and
// placing, visibility and the View actions, the layout persistence, the
// deferred sizing behind the resize guard, and the docks' look. The row
// creators of the dock table are in dockmanager_rows.cpp.
#include "dockmanager.h"

#include "appearance/colorscheme.h"
#include "theming/dockappearance.h"
#include "theming/dockcontent.h"
#include "appearance/docklists.h"
#include "theming/docksurfaces.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "docks/bitfieldwidget.h"
#include "docks/bookdock.h"
#include "docks/constantswidget.h"
#include "docks/definitionlists.h"
#include "editor/editor.h"
#include "docks/functionswidget.h"
#include "docks/historywidget.h"
#include "mainwindow/keypadpanel.h"
#include "keys/actionregistry.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlifecycle.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessionsaving.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDockWidget>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace {

// The dock is there, shown and docked.
bool isShownDocked(const QDockWidget *dock)
{
    return dock && !dock->isHidden() && !dock->isFloating();
}

// The view has a model with at least one row at its root that it shows (a
// filtered list dock hides the rows that do not pass).
bool hasRows(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return false;
    const int rows = model->rowCount(view->rootIndex());
    const auto *tree = qobject_cast<const QTreeView *>(view);
    if (!tree)
        return rows > 0;
    for (int row = 0; row < rows; ++row)
        if (!tree->isRowHidden(row, view->rootIndex()))
            return true;
    return false;
}

// Lays the window out again now.
void relayout(QMainWindow *window)
{
    if (QLayout *layout = window->layout())
        layout->activate();
}

// The contents of a dock of the window, when the dock exists.
template <class T>
T *contentsOf(const QDockWidget *dock)
{
    return dock ? qobject_cast<T *>(dock->widget()) : nullptr;
}

// The definition list of the row's dock, when it exists.
DefinitionListWidget *definitionListOf(const QDockWidget *dock)
{
    return contentsOf<DefinitionListWidget>(dock);
}

void checkAction(QAction *action, bool on)
{
    if (action)
        action->setChecked(on);
}

bool isShownDock(const QDockWidget *dock)
{
    return dock && !dock->isHidden();
}

// The View action of a row in a window.
QAction *viewActionOf(const MainWindow *window, DockRow row)
{
    return window->action(QString::fromLatin1(dockKind(row).viewAction));
}

// Every row of the dock table.
QList<DockRow> allRows()
{
    QList<DockRow> all;
    for (const DockKind &kind : dockKinds())
        all.append(kind.row);
    return all;
}

} // namespace

DockManager::DockManager(MainWindow *windowArg, WindowSettings *settingsArg, SessionPanes *panesArg,
                         SessionSaving *savingArg, const WindowLifecycle *lifecycleArg)
    : QObject(windowArg), window(windowArg), windowSettings(settingsArg), panes(panesArg), saving(savingArg),
      lifecycle(lifecycleArg),
      rows(dockKindCount(), nullptr)
{
    Q_ASSERT(window && windowSettings && panes && saving && lifecycle);
    // The saved column orders of the dock lists.
    savedDockColumnOrders = QJsonDocument::fromJson(windowSettings->record().dockColumnOrders.toUtf8()).object();
}

void DockManager::connectKeypadPanel(KeypadPanel *keypad)
{
    Q_ASSERT(keypad && !keypadPanel);
    keypadPanel = keypad;
}

QDockWidget *DockManager::dock(DockRow row) const
{
    const auto index = static_cast<qsizetype>(row);
    Q_ASSERT(index >= 0 && index < rows.size());
    return rows.at(index);
}

bool DockManager::isShown(DockRow row) const
{
    return isShownDock(dock(row));
}

BitFieldWidget *DockManager::bitFieldWidget() const
{
    return contentsOf<BitFieldWidget>(dock(DockRow::Bitfield));
}

void DockManager::registerDock(DockRow row, QDockWidget *newDock)
{
    Q_ASSERT(newDock && !dock(row));
    rows[static_cast<qsizetype>(row)] = newDock;
}

bool DockManager::isDockAloneInArea(const QDockWidget *candidate) const
{
    if (!isShownDocked(candidate))
        return false;
    const Qt::DockWidgetArea area = window->dockWidgetArea(const_cast<QDockWidget *>(candidate));
    for (QDockWidget *other : docks)
        if (other != candidate && isShownDocked(other) && window->dockWidgetArea(other) == area)
            return false;
    return true;
}

QDockWidget *DockManager::ownsWidget(const QObject *object) const
{
    for (const QObject *o = object; o; o = o->parent()) {
        // A dock of another window (or a scratch one) is passed over.
        auto *dock = qobject_cast<QDockWidget *>(const_cast<QObject *>(o));
        if (dock && docks.contains(dock))
            return dock;
    }
    return nullptr;
}

QAbstractItemView *DockManager::itemViewUnderCursor(QWidget *start) const
{
    if (!start)
        return nullptr;
    const QPoint globalCursor = QCursor::pos();
    for (QWidget *w = start; w; w = w->parentWidget()) {
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (view && ownsWidget(view) && hasRows(view))
            return view;
    }
    for (QDockWidget *dock : docks) {
        if (!dock || !dock->isVisible() || !dock->rect().contains(dock->mapFromGlobal(globalCursor)))
            continue;
        const QList<QAbstractItemView *> views = dock->findChildren<QAbstractItemView *>();
        for (QAbstractItemView *view : views)
            if (view->isVisible() && view->rect().contains(view->mapFromGlobal(globalCursor)) && ownsWidget(view)
                && hasRows(view))
                return view;
    }
    return nullptr;
}

QStringList DockManager::openDockObjectNames() const
{
    QStringList names;
    for (const QDockWidget *dock : docks)
        if (dock && !dock->isHidden())
            names.append(dock->objectName());
    return names;
}

QJsonObject DockManager::dockColumnOrders() const
{
    QJsonObject orders = savedDockColumnOrders;
    for (const QDockWidget *dock : docks)
        if (const QTreeWidget *tree = dockTree(dock))
            orders.insert(dock->objectName(), headerColumnOrder(tree));
    return orders;
}

void DockManager::setDockColumnOrders(const QJsonObject &orders)
{
    savedDockColumnOrders = orders;
    for (QDockWidget *dock : std::as_const(docks))
        restoreDockColumnOrders(dock);
}

void DockManager::restoreDockColumnOrders(QDockWidget *target)
{
    applyColumnOrder(target, savedDockColumnOrders);
}

void DockManager::startMaximizedSettle()
{
    if (!maximizedLayoutTimer) {
        maximizedLayoutTimer = new QTimer(window);
        maximizedLayoutTimer->setInterval(100);
        QObject::connect(maximizedLayoutTimer, &QTimer::timeout, this, [this] {
            const bool maxOrFull = window->isMaximized() || window->isFullScreen();
            if (maximizedLayoutDeadline.hasExpired() || !maxOrFull) {
                maximizedLayoutTimer->stop();
                return;
            }
            if (QLayout *layout = window->layout()) {
                layout->invalidate();
                layout->activate();
            }
        });
    }
    maximizedLayoutDeadline = QDeadlineTimer(10000, Qt::CoarseTimer);
    maximizedLayoutTimer->start();
}

// ---- the resize guard and the deferred sizing -----------------------------------------------

void DockManager::rememberWindowSize(int mode)
{
    guard.arm(window->size(), mode == 1);
}

void DockManager::restoreDockWidths()
{
    QList<QDockWidget *> restored;
    QList<int> widths;
    QList<int> heights;
    for (const auto &[sized, size] : guard.dockSizes()) {
        if (!isShownDocked(sized))
            continue;
        restored.append(sized);
        widths.append(size.width());
        heights.append(size.height());
    }
    guard.clearDockSizes();
    if (restored.isEmpty())
        return;
    window->resizeDocks(restored, widths, Qt::Horizontal);
    window->resizeDocks(restored, heights, Qt::Vertical);
    relayout(window);
}

bool DockManager::stillIn(const QDockWidget *target, Qt::DockWidgetArea area) const
{
    return isShownDocked(target) && window->dockWidgetArea(const_cast<QDockWidget *>(target)) == area;
}

void DockManager::fitDockWidthLater(QDockWidget *target, Qt::DockWidgetArea area, int phase)
{
    Q_ASSERT(phase >= 0 && phase <= 2);
    QPointer<QDockWidget> guarded(target);
    QTimer::singleShot(0, this, [this, guarded, area, phase] { widenStep(guarded, area, phase); });
}

// One phase of the widening: 0 takes room from the central area, 1 grows
// the window by what is still missing (within the screen), 2 widens the
// dock into the room the window gained.
void DockManager::widenStep(QDockWidget *target, Qt::DockWidgetArea area, int phase)
{
    if (!stillIn(target, area))
        return;
    if (guard.isRestorePending()) {
        fitDockWidthLater(target, area, phase);
        return;
    }
    const int overflow = dockHorizontalOverflow(target);
    if (overflow < 1)
        return;
    if (phase == 1) {
        QScreen *screen = window->screen();
        if (window->isMaximized() || window->isFullScreen() || !screen)
            return;
        const WindowGrowth growth = windowGrowth(overflow, window->frameGeometry(), screen->availableGeometry());
        if (growth.grow < 1)
            return;
        emit windowGrowing();
        if (growth.moveLeft > 0)
            window->move(window->x() - growth.moveLeft, window->y());
        window->resize(window->width() + growth.grow, window->height());
        fitDockWidthLater(target, area, 2);
        return;
    }
    window->resizeDocks({target}, {overflow + target->width()}, Qt::Horizontal);
    relayout(window);
    if (phase == 0)
        fitDockWidthLater(target, area, 1);
}

void DockManager::resizeDockAreaLater(QDockWidget *target)
{
    if (!isDockAloneInArea(target))
        return;
    const Qt::DockWidgetArea area = window->dockWidgetArea(target);
    if (area != Qt::TopDockWidgetArea && area != Qt::BottomDockWidgetArea)
        return;
    QPointer<QDockWidget> guarded(target);
    QTimer::singleShot(0, this, [this, guarded, area] {
        if (!stillIn(guarded, area))
            return;
        if (guard.isRestorePending()) {
            resizeDockAreaLater(guarded);
            return;
        }
        // Height 1 leaves the dock at its minimum height.
        window->resizeDocks({guarded.data()}, {1}, Qt::Vertical);
        relayout(window);
    });
}

void applyDockCorners(QMainWindow *window)
{
    Q_ASSERT(window);
    window->setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    window->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
}

int dockHorizontalOverflow(QDockWidget *target)
{
    if (auto *book = qobject_cast<BookDock *>(target))
        return book->horizontalOverflow();
    QWidget *contents = target ? target->widget() : nullptr;
    if (auto *constants = qobject_cast<ConstantsWidget *>(contents))
        return constants->horizontalOverflow();
    if (auto *functions = qobject_cast<FunctionsWidget *>(contents))
        return functions->horizontalOverflow();
    return 0;
}

void DockManager::resetArrangement()
{
    emit windowContentChanging();
    QMainWindow scratch;
    scratch.setAttribute(Qt::WA_DontShowOnScreen);
    QDockWidget *previousRight = nullptr;
    for (const QDockWidget *existing : std::as_const(docks)) {
        if (!existing)
            continue;
        auto *copy = new QDockWidget(&scratch);
        copy->setObjectName(existing->objectName());
        if (existing == dock(DockRow::Bitfield)) {
            scratch.addDockWidget(Qt::BottomDockWidgetArea, copy);
            continue;
        }
        scratch.addDockWidget(Qt::RightDockWidgetArea, copy);
        if (previousRight)
            scratch.tabifyDockWidget(previousRight, copy);
        previousRight = copy;
    }
    const QByteArray state = scratch.saveState(1);
    window->restoreState(state, 1);
    applyDockCorners(window);
    // The docks take the arrangement's widths, not those they had.
    emit dockLayoutRestored(state);
}

// ---- showing and hiding -------------------------------------------------------------------------

bool DockManager::showExistingDock(DockRow row, bool takeFocus)
{
    QDockWidget *existing = dock(row);
    if (!existing)
        return false;
    existing->show();
    existing->raise();
    if (takeFocus)
        existing->setFocus(Qt::OtherFocusReason);
    windowSettings->change(dockKind(row).openFlag, true);
    return true;
}

void DockManager::showDock(DockRow row, bool takeFocus)
{
    emit windowContentChanging();
    const DockKind &kind = dockKind(row);
    // A kind that never takes the focus leaves it with the editor.
    const bool focus = takeFocus && kind.takesFocus;
    if (!showExistingDock(row, focus)) {
        kind.create(*this, focus);
        windowSettings->change(kind.openFlag, true);
    }
    if (kind.shown)
        kind.shown(*this);
}

void DockManager::hideDock(DockRow row)
{
    QDockWidget *existing = dock(row);
    if (!existing)
        return;
    emit windowContentChanging();
    existing->hide();
    checkAction(viewActionOf(window, row), false);
    windowSettings->change(dockKind(row).openFlag, false);
}

void DockManager::addDock(QDockWidget *newDock, bool takeFocus, Qt::DockWidgetArea area)
{
    Q_ASSERT(newDock && !docks.contains(newDock));
    connect(newDock, &QDockWidget::visibilityChanged, this, &DockManager::handleDockWidgetVisibilityChanged);
    // A dock whose look waited gets it when activated in its tab group, or
    // floated or docked.
    connect(window, &QMainWindow::tabifiedDockWidgetActivated, this, &DockManager::applyPendingAppearanceOfDock,
            Qt::UniqueConnection);
    connect(newDock, &QDockWidget::topLevelChanged, newDock,
            [this, newDock] { refreshDockHeaderButtonIcons(window, newDock); });
    // A dock tabbed, docked elsewhere or floated changes what the window holds.
    connect(newDock, &QDockWidget::topLevelChanged, this, &DockManager::windowContentChanged);
    connect(newDock, &QDockWidget::dockLocationChanged, this, &DockManager::windowContentChanged);
    if (!dockStateRestored || !window->restoreDockWidget(newDock)) {
        window->addDockWidget(area, newDock);
        // The new dock joins the tab group of the docks docked in its area.
        for (QDockWidget *other : std::as_const(docks))
            if (other && !other->isFloating() && window->dockWidgetArea(other) == area)
                window->tabifyDockWidget(other, newDock);
    }
    docks.append(newDock);
    // The window's shortcuts also work while a floating dock has the focus.
    for (QAction *action : window->keyBindingActions())
        if (action && action->shortcutContext() == Qt::WindowShortcut)
            newDock->addAction(action);
    restoreDockColumnOrders(newDock);
    newDock->show();
    newDock->raise();
    // A dock added after the window is built takes the look at once; the
    // window's closing refresh styles the docks added while it is built.
    if (!lifecycle->isInitializing()) {
        applyDockAppearance(window, newDock, resolveThemeColors(activeColorScheme(&windowSettings->record())), true);
        applyDockTabBarStyle(window, windowSettings->record());
        applySplitterColors(window);
        if (!appearanceRefreshScheduled) {
            appearanceRefreshScheduled = true;
            QTimer::singleShot(0, this, [this] { runScheduledAppearanceRefresh(); });
        }
    }
    if (takeFocus)
        newDock->setFocus(Qt::OtherFocusReason);
}

void DockManager::toggleDockFromView(DockRow row, bool on)
{
    DockManager *target = commandTargetWindow(window)->docks();
    const DockKind &kind = dockKind(row);
    target->rememberWindowSize(1);
    if (!on) {
        target->hideDock(row);
        target->syncViewActions();
        emit target->viewChosen();
        return;
    }
    target->showDock(row, true);
    QDockWidget *shown = target->dock(row);
    // A dock at the top or bottom shrinks to its minimum height.
    if (kind.area == Qt::BottomDockWidgetArea || kind.area == Qt::TopDockWidgetArea)
        target->resizeDockAreaLater(shown);
    // A reference dock alone at a side widens until its contents fit.
    if (kind.widensToFit && target->isDockAloneInArea(shown)) {
        const Qt::DockWidgetArea area = target->window->dockWidgetArea(shown);
        if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
            target->fitDockWidthLater(shown, area, 0);
    }
    target->syncViewActions();
    emit target->viewChosen();
}

void DockManager::handleDockWidgetVisibilityChanged(bool visible)
{
    auto *changed = qobject_cast<QDockWidget *>(sender());
    if (!changed)
        return;
    // A dock seen for the first time since its look was deferred gets it now.
    if (visible)
        applyPendingDockAppearance(window, changed);
    // A dock that goes away with the focus hands it to the editor.
    if (!visible) {
        QWidget *focused = changed->focusWidget();
        if (focused && focused->hasFocus())
            emit focusLeavingDock();
    }
    if (commandTargetWindow(nullptr) == window)
        syncViewActions();
    scheduleDockRestyle();
}

bool DockManager::isDockTextInputFocused(const QWidget *focused) const
{
    const auto *edit = qobject_cast<const QLineEdit *>(focused);
    if (!edit)
        return false;
    if (edit->property("quarkulatorDockTextInput").toBool())
        return true;
    for (const QDockWidget *each : docks) {
        if (!each)
            continue;
        if (each->isAncestorOf(edit) || each->findChildren<const QLineEdit *>().contains(edit))
            return true;
    }
    return false;
}

void DockManager::showBits(const Quantity &value)
{
    if (BitFieldWidget *bits = bitFieldWidget(); bits && isShown(DockRow::Bitfield))
        bits->updateBits(value);
}

void DockManager::clearBits()
{
    if (BitFieldWidget *bits = bitFieldWidget())
        bits->clear();
}

void DockManager::pointAtSession(Session *session, Evaluator *evaluator)
{
    if (auto *history = contentsOf<HistoryWidget>(dock(DockRow::History)))
        history->setSession(session);
    for (DockRow row : {DockRow::Variables, DockRow::UserFunctions, DockRow::UserUnits})
        if (DefinitionListWidget *list = definitionListOf(dock(row)))
            list->setEvaluator(evaluator);
}

void DockManager::refreshDefinitionList(DockRow row)
{
    if (DefinitionListWidget *list = definitionListOf(dock(row)))
        list->updateList();
}

void DockManager::connectListRefresh(DockRow row, QDockWidget *newDock, void (MainWindow::*changed)())
{
    Q_ASSERT(newDock);
    // The handlers look the dock up each time, so they never reach a dock
    // that is gone.
    auto refresh = [this, row] { refreshDefinitionList(row); };
    connect(windowSettings, &WindowSettings::radixCharacterChanged, this, refresh);
    connect(window, changed, this, refresh);
    connect(newDock, &QDockWidget::visibilityChanged, this, [refresh](bool visible) {
        if (visible)
            refresh();
    });
    // A definition deleted in the list is a change of the session like a
    // calculation: it is saved; deleting all also drops what a global
    // definition hides of that kind.
    DefinitionListWidget *list = definitionListOf(newDock);
    if (!list)
        return;
    connect(list, &DefinitionListWidget::definitionsDeleted, this, [this, row](bool all) {
        Session *session = panes->currentSession();
        if (!session)
            return;
        // Braced: the emit macro is empty, so the signal call starts where an if body would.
        if (all) {
            if (row == DockRow::Variables)
                session->dropShadowedVariables();
            else if (row == DockRow::UserFunctions)
                session->dropShadowedUserFunctions();
            else if (row == DockRow::UserUnits)
                session->dropShadowedUserUnits();
        }
        emit definitionsDeleted(row);
        saving->startDeferredSave();
    });
}

void DockManager::syncViewActions()
{
    // This window's state…
    QList<bool> shown;
    for (DockRow row : allRows())
        shown.append(isShown(row));
    const auto *bar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    const bool statusBarShown = bar && !bar->isHidden();
    const bool menuBarShown = !window->menuBar()->isHidden();
    const bool fullScreen = window->isFullScreen();
    const KeypadPanel *keypad = keypadPanel;
    const int mode = keypad->keypad() ? keypad->mode() : 0;
    const int zoom = keypad->zoom();
    // …shown by the actions of every window.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        for (DockRow row : allRows())
            checkAction(viewActionOf(w, row), shown.at(static_cast<qsizetype>(row)));
        checkAction(w->action(QStringLiteral("viewStatusBar")), statusBarShown);
        checkAction(w->action(QStringLiteral("viewMenuBar")), menuBarShown);
        checkAction(w->action(QStringLiteral("viewFullScreenMode")), fullScreen);
        // The zoom menu follows the mode once that window's menus have their entries.
        w->actionRegistry()->whenMenusFilled([w = QPointer<MainWindow>(w), mode] {
            if (!w)
                return;
            if (QMenu *zoomMenu = w->actionRegistry()->menu(QStringLiteral("keypadZoomMenu")))
                zoomMenu->setEnabled(mode != 0);
        });
        checkAction(w->action(keypadModeActionId(mode)), true);
        checkAction(w->action(keypadZoomActionId(zoom)), true);
        w->updateKeypadDisabledText();
    }
}

// ---- layout persistence -------------------------------------------------------------------------

void DockManager::restoreOpenDocks(const QStringList &names)
{
    for (DockRow row : allRows()) {
        if (names.contains(dockObjectName(row)))
            showDock(row, false);
        else
            hideDock(row);
    }
    syncViewActions();
}

QStringList DockManager::dockNamesFromSettings() const
{
    const Settings *settings = &windowSettings->record();
    QList<bool> flags;
    for (const DockKind &kind : dockKinds())
        flags.append(settings->*kind.openFlag);
    return dockNamesFromFlags(flags);
}

void DockManager::restoreWindowLayoutState(const QByteArray &state)
{
    QStringList names;
    bool ok = false;
    if (!state.isEmpty())
        names = openDockNamesFromState(state, &ok);
    // Without a usable state the docks open as the settings last recorded.
    if (!ok)
        names = dockNamesFromSettings();
    restoreDockLayout(state, names);
}

void DockManager::restoreDockLayout(const QByteArray &state, const QStringList &openDocks)
{
    emit windowContentChanging();
    dockStateRestored = window->restoreState(state, DockStateVersion);
    // Docks created now take their saved places (addDock).
    restoreOpenDocks(openDocks);
    // Again, now that the listed docks exist: their sizes and tab order.
    if (dockStateRestored)
        window->restoreState(state, DockStateVersion);
    const bool maxOrFull = window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const bool initializing = lifecycle->isInitializing();
    if (initializing && dockStateRestored && maxOrFull)
        startMaximizedSettle();
    else if (dockStateRestored && !maxOrFull)
        pendingDockState = state;
    // A dock the state showed but the list does not name ends hidden.
    for (QDockWidget *each : std::as_const(docks))
        if (!openDocks.contains(each->objectName()))
            each->hide();
    applyDockCorners(window);
    syncViewActions();
    if (dockStateRestored)
        emit dockLayoutRestored(state);
    // At a first start the constants dock opens wide enough for its columns.
    if (initializing && state.isEmpty() && dock(DockRow::Constants)) {
        QPointer<QDockWidget> constants(dock(DockRow::Constants));
        QTimer::singleShot(0, this, [this, constants] {
            if (constants && !constants->isHidden())
                window->resizeDocks({constants.data()}, {320}, Qt::Horizontal);
        });
    }
}

QByteArray DockManager::takePendingDockState()
{
    const QByteArray state = pendingDockState;
    pendingDockState.clear();
    return state;
}

void DockManager::saveDockContents()
{
    WindowSettings *record = windowSettings;
    if (const auto *constants = contentsOf<ConstantsWidget>(dock(DockRow::Constants))) {
        record->change(&Settings::constantsDockDomain, constants->currentDomain());
        record->change(&Settings::constantsDockSubdomain, constants->currentSubdomain());
        record->change(&Settings::constantsDockSearchText, constants->searchText());
    }
    if (const auto *functions = contentsOf<FunctionsWidget>(dock(DockRow::Functions))) {
        record->change(&Settings::functionsDockDomain, functions->currentDomain());
        record->change(&Settings::functionsDockSearchText, functions->searchText());
    }
    if (const DefinitionListWidget *list = definitionListOf(dock(DockRow::UserFunctions)))
        record->change(&Settings::userFunctionsDockSearchText, list->searchText());
    if (const DefinitionListWidget *list = definitionListOf(dock(DockRow::UserUnits)))
        record->change(&Settings::userUnitsDockSearchText, list->searchText());
    if (const DefinitionListWidget *list = definitionListOf(dock(DockRow::Variables)))
        record->change(&Settings::variablesDockSearchText, list->searchText());
    if (auto *book = qobject_cast<BookDock *>(dock(DockRow::Book)))
        record->change(&Settings::formulaBookActivePage, book->currentPage());
}

void DockManager::resetDockContents()
{
    // Every choice box back to its first entry, then no filter.
    QDockWidget *constantsDock = dock(DockRow::Constants);
    if (auto *constants = contentsOf<ConstantsWidget>(constantsDock)) {
        for (QComboBox *box : constantsDock->findChildren<QComboBox *>())
            box->setCurrentIndex(0);
        constants->applyState(QString(), QString(), QString());
    }
    QDockWidget *functionsDock = dock(DockRow::Functions);
    if (auto *functions = contentsOf<FunctionsWidget>(functionsDock)) {
        for (QComboBox *box : functionsDock->findChildren<QComboBox *>())
            box->setCurrentIndex(0);
        functions->setSearchText(QString());
    }
    for (DockRow row : {DockRow::Variables, DockRow::UserFunctions, DockRow::UserUnits})
        if (DefinitionListWidget *list = definitionListOf(dock(row)))
            list->setSearchText(QString());
    if (auto *book = qobject_cast<BookDock *>(dock(DockRow::Book)))
        book->openPage(QUrl(windowSettings->record().formulaBookActivePage));
}

void DockManager::copyVisibilityFrom(const DockManager &source)
{
    for (DockRow row : allRows()) {
        const bool wanted = source.isShown(row);
        if (isShown(row) != wanted) {
            if (wanted)
                showDock(row, false);
            else
                hideDock(row);
        }
        checkAction(viewActionOf(window, row), wanted);
    }
}

void DockManager::disconnectDocks()
{
    for (QDockWidget *each : std::as_const(docks)) {
        QObject::disconnect(each, nullptr, window, nullptr);
        QObject::disconnect(each, nullptr, this, nullptr);
    }
}

void DockManager::hideOnDestruction()
{
    for (const DockKind &kind : dockKinds())
        if (kind.hiddenOnDestruction)
            hideDock(kind.row);
}

// ---- the resize guard's half of the window's events ---------------------------------------------

bool DockManager::isSizeRestoreNeeded(QSize size) const
{
    return guard.isRestoreNeeded(size, window->minimumSize());
}

void DockManager::handleWindowResize(QResizeEvent *event)
{
    if (guard.hasExpired())
        return;
    if (!event->spontaneous()) {
        // The window's own layout changed its size: that size is not undone.
        if (!guard.acceptedSizes().isEmpty() && event->oldSize().isValid())
            guard.acceptSize(event->oldSize());
        guard.setRememberedSize(window->size());
    } else if (!guard.isRestorePending() && isSizeRestoreNeeded(window->size())) {
        // The window manager answered a dock or bar toggle by resizing
        // the window: put it back once this event is done.
        guard.setRestorePending(true);
        QTimer::singleShot(0, this, [this] {
            guard.setRestorePending(false);
            if (!guard.hasExpired() && !window->isMaximized() && !window->isFullScreen()) {
                if (window->size() != guard.rememberedSize())
                    window->resize(guard.rememberedSize());
                restoreDockWidths();
            }
            guard.clearDockSizes();
        });
    }
}

bool DockManager::recordSizesBeforeResize(QObject *watched, QEvent *e)
{
    // Before a resize the guard will undo, the docks' sizes are kept so that
    // they can be given back with the window's size.
    if (watched != window || e->type() != QEvent::Resize || !e->spontaneous() || guard.isRestorePending())
        return false;
    if (!isSizeRestoreNeeded(static_cast<QResizeEvent *>(e)->size()))
        return false;
    guard.clearDockSizes();
    for (QDockWidget *each : std::as_const(docks)) {
        if (!each || each->isHidden() || each->isFloating())
            continue;
        const QRect area = each->geometry();
        if (area.right() < 0 || area.bottom() < 0)
            continue;
        guard.recordDockSize(each, each->size());
    }
    return false;
}

// ---- branches of the window's events ------------------------------------------------------------

bool DockManager::settleLayoutOnEvent(QEvent *e)
{
    // The settle timer of a window restored maximised: a show gives it three
    // more seconds, a click by the user ends it.
    QTimer *timer = maximizedLayoutTimer;
    if (!timer || !timer->isActive())
        return false;
    if (e->type() == QEvent::Show)
        maximizedLayoutDeadline = QDeadlineTimer(3000, Qt::CoarseTimer);
    else if (e->type() == QEvent::MouseButtonPress)
        timer->stop();
    return false;
}

bool DockManager::repaintSeparatorsOnPointer(QEvent *e)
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
            window->update();
        break;
    default:
        break;
    }
    return false;
}

bool DockManager::hideOnClose(QObject *watched, QEvent *e)
{
    // A dock's close button hides it through its own hide path, which also
    // unchecks its View action and clears its open flag.
    if (e->type() != QEvent::Close || !watched->isWidgetType())
        return false;
    for (DockRow row : allRows()) {
        QDockWidget *closing = dock(row);
        if (closing && watched == closing) {
            hideDock(row);
            emit viewChosen();
            return true;
        }
    }
    return false;
}

// ---- the docks' look ----------------------------------------------------------------------------

void DockManager::scheduleDockRestyle()
{
    if (dockVisibilityRestyleScheduled)
        return;
    dockVisibilityRestyleScheduled = true;
    QTimer::singleShot(0, this, [this] { restyleAfterDockVisibilityChange(); });
}

void DockManager::restyleAfterDockVisibilityChange()
{
    dockVisibilityRestyleScheduled = false;
    applySplitterColors(window);
    applyDockTabBarStyle(window, windowSettings->record());
}

void DockManager::scheduleAppearanceRefresh(bool force)
{
    if (lifecycle->isInitializing())
        return;
    appearanceRefreshForce = appearanceRefreshForce || force;
    // A queued or running refresh serves this request; a forced request
    // during a run is served by its follow-up run.
    if (appearanceRefreshScheduled)
        return;
    appearanceRefreshScheduled = true;
    QTimer::singleShot(0, this, [this] { runScheduledAppearanceRefresh(); });
}

void DockManager::runScheduledAppearanceRefresh()
{
    const bool force = appearanceRefreshForce;
    appearanceRefreshForce = false;
    const ThemeColors colors = resolveThemeColors(activeColorScheme(&windowSettings->record()));
    refreshMenuAppearance();
    // Marked docks wait for their first sight, even with force.
    const QList<QDockWidget *> all = docks;
    for (QDockWidget *each : all)
        if (each && !each->property(DockAppearancePendingProperty).toBool())
            applyDockAppearance(window, each, colors, force);
    applyDockTabBarStyle(window, windowSettings->record());
    applySplitterColors(window);
    appearanceRefreshScheduled = false;
    if (appearanceRefreshForce)
        scheduleAppearanceRefresh(true);
}

void DockManager::refreshAppearance()
{
    // A hidden window with themed docks leaves its hidden and tabbed-away
    // docks for when they are shown.
    const Settings *settings = &windowSettings->record();
    const bool deferHidden = !window->isVisible() && settings->dockAppearance == 1;
    const ThemeColors colors = themeColorsFromSettings(settings);
    for (QDockWidget *each : std::as_const(docks)) {
        if (!each)
            continue;
        if (deferHidden) {
            if (each->property(DockAppearancePendingProperty).toBool())
                continue;
            if (isDockHiddenOrBehindTab(window, each)) {
                each->setProperty(DockAppearancePendingProperty, true);
                continue;
            }
        }
        applyDockAppearance(window, each, colors, true);
    }
    applyDockTabBarStyle(window, windowSettings->record());
    // Every dock was just themed with force: a pass already queued runs
    // without it, and one is queued otherwise.
    appearanceRefreshForce = false;
    if (lifecycle->isInitializing() || appearanceRefreshScheduled)
        return;
    appearanceRefreshScheduled = true;
    QTimer::singleShot(0, this, [this] { runScheduledAppearanceRefresh(); });
}

void DockManager::applyPendingAppearanceOfDock(QDockWidget *target)
{
    applyPendingDockAppearance(window, target);
}

bool DockManager::refreshOnSystemChange(QEvent *e)
{
    const QEvent::Type type = e->type();
    const bool systemChange = type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange
                              || type == QEvent::StyleChange;
    // Themed docks keep their colours; native ones follow the system.
    if (systemChange && !docks.isEmpty() && windowSettings->record().dockAppearance == 0)
        scheduleAppearanceRefresh(true);
    return false;
}

bool DockManager::paintHeaderButton(QObject *watched, QEvent *e)
{
    // The themed header buttons of this window's docks paint their glyph
    // icon and follow the pointer.
    QAbstractButton *button = dockHeaderButtonFor(watched, e);
    if (!button || !ownsWidget(button))
        return false;
    return handleDockHeaderButtonEvent(button, e);
}

bool DockManager::pointOverTabs(QObject *watched, QEvent *e)
{
    // The window's own dock tab bars, also those of floating tab groups.
    auto *bar = qobject_cast<QTabBar *>(watched);
    if (!bar || !bar->property(DockSystemTabBarProperty).toBool())
        return false;
    for (const QObject *o = bar; o; o = o->parent())
        if (o == window) {
            filterDockTabBarEvent(bar, e);
            break;
        }
    return false;
}

bool DockManager::followTextInputFocus(QObject *watched, QEvent *e)
{
    // A themed dock's search field shows its clear icon in the focus colours
    // while it has the focus.
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return false;
    const Settings *settings = &windowSettings->record();
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || settings->dockAppearance != 1 || !isDockTextInputFocused(edit))
        return false;
    if (e->type() == QEvent::FocusIn && edit->hasFocus())
        applyDockSearchClearIcon(edit, themeColorsFromSettings(settings), true);
    else if (e->type() == QEvent::FocusOut)
        applyDockSearchClearIcon(edit, resolveThemeColors(activeColorScheme(settings)), false);
    return false;
}
