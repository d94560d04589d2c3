// Main window: the docks. Creating each of the eight docks on first use
// and only showing or hiding it afterwards, with its open flag in the
// settings; where a new dock goes and what it is wired to; the View dock
// actions' state in every window; the dock layout saved into and restored
// from a window state, the settings and a copied window; and the deferred
// sizing of docks and window, which dockManager carries out.
#include "mainwindow.h"

#include "appearance/colorscheme.h"
#include "appearance/dockappearance.h"
#include "appearance/docksurfaces.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "display/resultdisplay.h"
#include "docks/bitfieldwidget.h"
#include "docks/bookdock.h"
#include "docks/constantswidget.h"
#include "docks/definitionlists.h"
#include "docks/functionswidget.h"
#include "docks/genericdock.h"
#include "docks/historywidget.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "session.h"
#include "settings.h"
#include "windowregistry.h"
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <array>

namespace {

// What the window keeps about each row of the dock table besides the dock:
// its View action and its open flag in the settings.
struct DockRowSettings {
    const char *viewAction;
    bool Settings::*openFlag;
};

constexpr std::array<DockRowSettings, DockRowCount> RowSettings = {{
    {"viewFormulaBook", &Settings::formulaBookDockVisible},
    {"viewConstants", &Settings::constantsDockVisible},
    {"viewFunctions", &Settings::functionsDockVisible},
    {"viewHistory", &Settings::historyDockVisible},
    {"viewVariables", &Settings::variablesDockVisible},
    {"viewUserFunctions", &Settings::userFunctionsDockVisible},
    {"viewUserUnits", &Settings::userUnitsDockVisible},
    {"viewBitfield", &Settings::bitfieldVisible},
}};

const DockRowSettings &rowSettings(DockRow row)
{
    return RowSettings[static_cast<size_t>(row)];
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

constexpr std::array<DockRow, DockRowCount> AllRows = {DockRow::Book,      DockRow::Constants,     DockRow::Functions,
                                                       DockRow::History,   DockRow::Variables,     DockRow::UserFunctions,
                                                       DockRow::UserUnits, DockRow::Bitfield};

const char *const TitleContext = "MainWindow";

// A new dock of the window for a row: contents T built from arguments, the
// title source text translated in the window's context, its object name,
// the window filtering its events (a close becomes a hide) and every area
// allowed.
template <class T, class... Arguments>
GenericDock<T> *newGenericDock(MainWindow *window, DockRow row, const char *title, Arguments &&...arguments)
{
    auto *dock = new GenericDock<T>(title, TitleContext, window, std::forward<Arguments>(arguments)...);
    dock->setObjectName(dockObjectName(row));
    dock->installEventFilter(window);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    return dock;
}

void checkAction(QAction *action, bool on)
{
    if (action)
        action->setChecked(on);
}

bool isShown(const QDockWidget *dock)
{
    return dock && !dock->isHidden();
}

} // namespace

// ---- creation -----------------------------------------------------------------------------------

bool MainWindow::showExistingDock(DockRow row, bool takeFocus)
{
    QDockWidget *dock = dockManager.dock(row);
    if (!dock)
        return false;
    dock->show();
    dock->raise();
    if (takeFocus)
        dock->setFocus(Qt::OtherFocusReason);
    settings->*rowSettings(row).openFlag = true;
    return true;
}

void MainWindow::createConstantsDock(bool takeFocus)
{
    if (showExistingDock(DockRow::Constants, takeFocus))
        return;
    const ConstantsWidget::InitialState state{settings->constantsDockDomain, settings->constantsDockSubdomain,
                                              settings->constantsDockSearchText};
    auto *dock = newGenericDock<ConstantsWidget>(this, DockRow::Constants, QT_TRANSLATE_NOOP("MainWindow", "Constants"),
                                                 state);
    // The constants may be narrower than the other docks.
    dock->setMinimumWidth(120);
    constantsDock = dock;
    ConstantsWidget *contents = dock->widget();
    connect(contents, &ConstantsWidget::constantSelected, this, &MainWindow::insertConstantIntoEditor);
    connect(this, &MainWindow::radixCharacterChanged, contents, &ConstantsWidget::handleRadixCharacterChange);
    addDock(dock, takeFocus, Qt::RightDockWidgetArea);
    settings->constantsDockVisible = true;
}

void MainWindow::createFunctionsDock(bool takeFocus)
{
    if (showExistingDock(DockRow::Functions, takeFocus))
        return;
    const FunctionsWidget::InitialState state{settings->functionsDockDomain, settings->functionsDockSearchText};
    auto *dock = newGenericDock<FunctionsWidget>(this, DockRow::Functions, QT_TRANSLATE_NOOP("MainWindow", "Functions"),
                                                 state);
    functionsDock = dock;
    connect(dock->widget(), &FunctionsWidget::functionSelected, this, &MainWindow::insertFunctionIntoEditor);
    addDock(dock, takeFocus, Qt::RightDockWidgetArea);
    settings->functionsDockVisible = true;
}

void MainWindow::createVariablesDock(bool takeFocus)
{
    if (showExistingDock(DockRow::Variables, takeFocus))
        return;
    auto *dock = newGenericDock<VariableListWidget>(this, DockRow::Variables,
                                                    QT_TRANSLATE_NOOP("MainWindow", "User Variables"));
    variablesDock = dock;
    VariableListWidget *list = dock->widget();
    connect(list, &VariableListWidget::variableSelected, this, &MainWindow::insertVariableIntoEditor);
    connect(list, &VariableListWidget::variableEdited, this, &MainWindow::insertTextIntoEditor);
    list->setEvaluator(evaluator);
    connectListRefresh(DockRow::Variables, &MainWindow::variablesChanged);
    addDock(dock, takeFocus, Qt::RightDockWidgetArea);
    // The dock is placed and shown: a stored search filters after the usual delay.
    list->setSearchText(settings->variablesDockSearchText);
    settings->variablesDockVisible = true;
}

void MainWindow::createUserFunctionsDock(bool takeFocus)
{
    if (showExistingDock(DockRow::UserFunctions, takeFocus))
        return;
    auto *dock = newGenericDock<UserFunctionListWidget>(this, DockRow::UserFunctions,
                                                        QT_TRANSLATE_NOOP("MainWindow", "User Functions"));
    userFunctionsDock = dock;
    UserFunctionListWidget *list = dock->widget();
    connect(list, &UserFunctionListWidget::userFunctionSelected, this, &MainWindow::insertUserFunctionIntoEditor);
    connect(list, &UserFunctionListWidget::userFunctionEdited, this, &MainWindow::insertUserFunctionIntoEditor);
    list->setEvaluator(evaluator);
    connectListRefresh(DockRow::UserFunctions, &MainWindow::functionsChanged);
    addDock(dock, takeFocus, Qt::RightDockWidgetArea);
    list->setSearchText(settings->userFunctionsDockSearchText);
    settings->userFunctionsDockVisible = true;
}

void MainWindow::createUserUnitsDock(bool takeFocus)
{
    if (showExistingDock(DockRow::UserUnits, takeFocus))
        return;
    auto *dock = newGenericDock<UserUnitListWidget>(this, DockRow::UserUnits,
                                                    QT_TRANSLATE_NOOP("MainWindow", "User Units"));
    userUnitsDock = dock;
    UserUnitListWidget *list = dock->widget();
    connect(list, &UserUnitListWidget::userUnitSelected, this, &MainWindow::insertUserUnitIntoEditor);
    connect(list, &UserUnitListWidget::userUnitEdited, this, &MainWindow::insertTextIntoEditor);
    list->setEvaluator(evaluator);
    connectListRefresh(DockRow::UserUnits, &MainWindow::unitsChanged);
    addDock(dock, takeFocus, Qt::RightDockWidgetArea);
    list->setSearchText(settings->userUnitsDockSearchText);
    settings->userUnitsDockVisible = true;
}

void MainWindow::createHistoryDock(bool takeFocus)
{
    // The history dock never takes the focus: the editor keeps it.
    Q_UNUSED(takeFocus);
    if (showExistingDock(DockRow::History, false))
        return;
    auto *dock = newGenericDock<HistoryWidget>(this, DockRow::History, QT_TRANSLATE_NOOP("MainWindow", "History"));
    historyDock = dock;
    HistoryWidget *history = dock->widget();
    connect(history, &HistoryWidget::expressionSelected, this, &MainWindow::insertHistoryExpressionIntoEditor);
    connect(history, &HistoryWidget::removeHistoryEntryRequested, this, &MainWindow::removeHistoryEntryAt);
    connect(history, &HistoryWidget::removeHistoryEntriesAboveRequested, this, &MainWindow::removeHistoryEntriesAbove);
    connect(history, &HistoryWidget::removeHistoryEntriesBelowRequested, this, &MainWindow::removeHistoryEntriesBelow);
    connect(this, &MainWindow::historyChanged, history, &HistoryWidget::updateHistory);
    history->setSession(session);
    addDock(dock, false, Qt::RightDockWidgetArea);
    settings->historyDockVisible = true;
}

void MainWindow::createBitfieldDock()
{
    // Shown again or made now, the bit field starts from the current value:
    // the editor's preview, or else the last result.
    auto showCurrentValue = [this] {
        if (editor && !editor->text().trimmed().isEmpty())
            editor->refreshAutoCalc();
        else if (session && session->historySize() > 0)
            bitField->updateBits(session->historyEntry(session->historySize() - 1).result());
    };
    if (showExistingDock(DockRow::Bitfield, false)) {
        showCurrentValue();
        return;
    }
    auto *dock = newGenericDock<BitFieldWidget>(this, DockRow::Bitfield, QT_TRANSLATE_NOOP("MainWindow", "Bitfield"));
    // The bit field may be narrower than the other docks.
    dock->setMinimumSize(0, 0);
    bitfieldDock = dock;
    bitField = dock->widget();
    addDock(dock, false, Qt::BottomDockWidgetArea);
    // The dock took room from the history: its newest lines stay in view.
    if (display)
        display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());
    connect(bitField, &BitFieldWidget::bitsChanged, this, &MainWindow::handleBitsChanged);
    settings->bitfieldVisible = true;
    showCurrentValue();
}

void MainWindow::setFormulaBookDockVisible(bool visible, bool takeFocus)
{
    // The book never takes the focus from the editor.
    Q_UNUSED(takeFocus);
    if (!visible) {
        hideDock(DockRow::Book);
        return;
    }
    if (!showExistingDock(DockRow::Book, false)) {
        auto *book = new BookDock(this);
        formulaBookDock = book;
        book->setObjectName(dockObjectName(DockRow::Book));
        book->setAllowedAreas(Qt::AllDockWidgetAreas);
        connect(book, &BookDock::expressionSelected, this, &MainWindow::insertTextIntoEditor);
        addDock(book, false, Qt::RightDockWidgetArea);
        if (!settings->formulaBookActivePage.isEmpty())
            book->openPage(QUrl(settings->formulaBookActivePage));
    }
    settings->formulaBookDockVisible = true;
}

void MainWindow::showDock(DockRow row, bool takeFocus)
{
    switch (row) {
    case DockRow::Book:
        setFormulaBookDockVisible(true, takeFocus);
        break;
    case DockRow::Constants:
        createConstantsDock(takeFocus);
        break;
    case DockRow::Functions:
        createFunctionsDock(takeFocus);
        break;
    case DockRow::History:
        createHistoryDock(takeFocus);
        break;
    case DockRow::Variables:
        createVariablesDock(takeFocus);
        break;
    case DockRow::UserFunctions:
        createUserFunctionsDock(takeFocus);
        break;
    case DockRow::UserUnits:
        createUserUnitsDock(takeFocus);
        break;
    case DockRow::Bitfield:
        createBitfieldDock();
        break;
    case DockRow::Count:
        Q_ASSERT(false);
        break;
    }
}

// ---- registry and visibility --------------------------------------------------------------------

void MainWindow::addDock(QDockWidget *dock, bool takeFocus, Qt::DockWidgetArea area)
{
    Q_ASSERT(dock);
    connect(dock, &QDockWidget::visibilityChanged, this, &MainWindow::handleDockWidgetVisibilityChanged);
    // A dock whose look waited gets it when activated in its tab group, or
    // floated or docked.
    connect(this, &QMainWindow::tabifiedDockWidgetActivated, this, &MainWindow::applyPendingAppearanceOfDock,
            Qt::UniqueConnection);
    connect(dock, &QDockWidget::topLevelChanged, dock, [this, dock] { refreshDockHeaderButtonIcons(this, dock); });
    dockManager.place(dock, area);
    // The window's shortcuts also work while a floating dock has the focus.
    for (QAction *action : keyBindingActions())
        if (action && action->shortcutContext() == Qt::WindowShortcut)
            dock->addAction(action);
    dockManager.restoreDockColumnOrders(dock);
    dock->show();
    dock->raise();
    // A dock added after the window is built takes the look at once; the
    // window's closing refresh styles the docks added while it is built.
    if (!lifecycleState.isInitializing()) {
        applyDockAppearance(this, dock, resolveThemeColors(activeColorScheme(settings)), true);
        applyDockTabBarStyle(this);
        applySplitterColors(this);
        if (!appearanceRefreshScheduled) {
            appearanceRefreshScheduled = true;
            QTimer::singleShot(0, this, [this] { runScheduledAppearanceRefresh(this); });
        }
    }
    if (takeFocus)
        dock->setFocus(Qt::OtherFocusReason);
}

void MainWindow::hideDock(DockRow row)
{
    QDockWidget *dock = dockManager.dock(row);
    if (!dock)
        return;
    dock->hide();
    checkAction(actions.value(QString::fromLatin1(rowSettings(row).viewAction)), false);
    settings->*rowSettings(row).openFlag = false;
}

void MainWindow::deleteBookDock() { hideDock(DockRow::Book); }
void MainWindow::deleteConstantsDock() { hideDock(DockRow::Constants); }
void MainWindow::deleteFunctionsDock() { hideDock(DockRow::Functions); }
void MainWindow::deleteHistoryDock() { hideDock(DockRow::History); }
void MainWindow::deleteVariablesDock() { hideDock(DockRow::Variables); }
void MainWindow::deleteUserFunctionsDock() { hideDock(DockRow::UserFunctions); }
void MainWindow::deleteUserUnitsDock() { hideDock(DockRow::UserUnits); }
void MainWindow::deleteBitfieldDock() { hideDock(DockRow::Bitfield); }

void MainWindow::setConstantsDockVisible(bool visible, bool takeFocus)
{
    visible ? createConstantsDock(takeFocus) : hideDock(DockRow::Constants);
}

void MainWindow::setFunctionsDockVisible(bool visible, bool takeFocus)
{
    visible ? createFunctionsDock(takeFocus) : hideDock(DockRow::Functions);
}

void MainWindow::setHistoryDockVisible(bool visible, bool takeFocus)
{
    visible ? createHistoryDock(takeFocus) : hideDock(DockRow::History);
}

void MainWindow::setVariablesDockVisible(bool visible, bool takeFocus)
{
    visible ? createVariablesDock(takeFocus) : hideDock(DockRow::Variables);
}

void MainWindow::setUserFunctionsDockVisible(bool visible, bool takeFocus)
{
    visible ? createUserFunctionsDock(takeFocus) : hideDock(DockRow::UserFunctions);
}

void MainWindow::setUserUnitsDockVisible(bool visible, bool takeFocus)
{
    visible ? createUserUnitsDock(takeFocus) : hideDock(DockRow::UserUnits);
}

void MainWindow::setBitfieldVisible(bool visible)
{
    visible ? createBitfieldDock() : hideDock(DockRow::Bitfield);
}

void MainWindow::toggleDockFromView(DockRow row, bool on)
{
    MainWindow *target = commandTargetWindow(this);
    target->rememberWindowSize(1);
    if (!on) {
        target->hideDock(row);
        target->syncViewActions();
        return;
    }
    target->showDock(row, row != DockRow::Bitfield);
    QDockWidget *dock = target->dockOf(row);
    if (row == DockRow::Bitfield)
        target->resizeDockAreaLater(dock);
    // A reference dock alone at a side widens until its contents fit.
    const bool widens = row == DockRow::Book || row == DockRow::Constants || row == DockRow::Functions;
    if (widens && target->isDockAloneInArea(dock)) {
        const Qt::DockWidgetArea area = target->dockWidgetArea(dock);
        if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
            target->fitDockWidthLater(dock, area, 0);
    }
    target->syncViewActions();
}

void MainWindow::handleDockWidgetVisibilityChanged(bool visible)
{
    auto *dock = qobject_cast<QDockWidget *>(sender());
    if (!dock)
        return;
    // A dock seen for the first time since its look was deferred gets it now.
    if (visible)
        applyPendingDockAppearance(this, dock);
    // A dock that goes away with the focus hands it to the editor.
    if (!visible) {
        QWidget *focused = dock->focusWidget();
        if (focused && focused->hasFocus() && editor)
            editor->setFocus(Qt::OtherFocusReason);
    }
    if (commandTargetWindow(nullptr) == this)
        syncViewActions();
    scheduleDockRestyle();
}

void MainWindow::scheduleDockRestyle()
{
    if (dockVisibilityRestyleScheduled)
        return;
    dockVisibilityRestyleScheduled = true;
    QTimer::singleShot(0, this, [this] { restyleAfterDockVisibilityChange(this); });
}

void restyleAfterDockVisibilityChange(MainWindow *window)
{
    Q_ASSERT(window);
    window->dockVisibilityRestyleScheduled = false;
    applySplitterColors(window);
    applyDockTabBarStyle(window);
}

// ---- the deferred appearance refresh ------------------------------------------------------------

void MainWindow::scheduleAppearanceRefresh(bool force)
{
    if (lifecycleState.isInitializing())
        return;
    appearanceRefreshForce = appearanceRefreshForce || force;
    // A queued or running refresh serves this request; a forced request
    // during a run is served by its follow-up run.
    if (appearanceRefreshScheduled)
        return;
    appearanceRefreshScheduled = true;
    QTimer::singleShot(0, this, [this] { runScheduledAppearanceRefresh(this); });
}

void runScheduledAppearanceRefresh(MainWindow *window)
{
    Q_ASSERT(window);
    const bool force = window->appearanceRefreshForce;
    window->appearanceRefreshForce = false;
    const ThemeColors colors = resolveThemeColors(activeColorScheme(Settings::instance()));
    refreshMenuAppearance();
    // Marked docks wait for their first sight, even with force.
    const QList<QDockWidget *> docks = window->dockList();
    for (QDockWidget *dock : docks)
        if (dock && !dock->property(DockAppearancePendingProperty).toBool())
            applyDockAppearance(window, dock, colors, force);
    applyDockTabBarStyle(window);
    applySplitterColors(window);
    window->appearanceRefreshScheduled = false;
    if (window->appearanceRefreshForce)
        window->scheduleAppearanceRefresh(true);
}

void MainWindow::applyPendingAppearanceOfDock(QDockWidget *dock)
{
    applyPendingDockAppearance(this, dock);
}

void MainWindow::refreshDefinitionList(DockRow row)
{
    if (DefinitionListWidget *list = definitionListOf(dockManager.dock(row)))
        list->updateList();
}

void MainWindow::connectListRefresh(DockRow row, void (MainWindow::*changed)())
{
    QDockWidget *dock = dockManager.dock(row);
    Q_ASSERT(dock);
    // The handlers look the dock up each time, so they never reach a dock
    // that is gone.
    auto refresh = [this, row] { refreshDefinitionList(row); };
    connect(this, &MainWindow::radixCharacterChanged, this, refresh);
    connect(this, changed, this, refresh);
    connect(dock, &QDockWidget::visibilityChanged, this, [refresh](bool visible) {
        if (visible)
            refresh();
    });
    // A definition deleted in the list is a change of the session like a
    // calculation: it is saved; deleting all also drops what a global
    // definition hides of that kind.
    DefinitionListWidget *list = definitionListOf(dock);
    if (!list)
        return;
    connect(list, &DefinitionListWidget::definitionsDeleted, this, [this, row, changed](bool all) {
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
        emit(this->*changed)();
        startDeferredSave();
    });
}

bool MainWindow::isDockAloneInArea(const QDockWidget *dock) const
{
    return dockManager.isDockAloneInArea(dock);
}

QDockWidget *MainWindow::ownsWidget(const QObject *object) const
{
    return dockManager.ownsWidget(object);
}

QAbstractItemView *itemViewUnderCursor(MainWindow *window, QWidget *start)
{
    Q_ASSERT(window);
    return window->dockManager.itemViewUnderCursor(start, QCursor::pos());
}

void MainWindow::syncViewActions()
{
    // This window's state…
    std::array<bool, DockRowCount> shown{};
    for (DockRow row : AllRows)
        shown[static_cast<size_t>(row)] = isShown(dockManager.dock(row));
    const auto *bar = findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    const bool statusBarShown = bar && !bar->isHidden();
    const bool menuBarShown = !menuBar()->isHidden();
    const bool fullScreen = isFullScreen();
    const int mode = keypad ? keypadMode : 0;
    const int zoom = keypadZoom;
    // …shown by the actions of every window.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        for (DockRow row : AllRows)
            checkAction(w->action(QString::fromLatin1(rowSettings(row).viewAction)), shown[static_cast<size_t>(row)]);
        checkAction(w->action(QStringLiteral("viewStatusBar")), statusBarShown);
        checkAction(w->action(QStringLiteral("viewMenuBar")), menuBarShown);
        checkAction(w->action(QStringLiteral("viewFullScreenMode")), fullScreen);
        if (QMenu *zoomMenu = w->actionRegistry()->menu(QStringLiteral("keypadZoomMenu")))
            zoomMenu->setEnabled(mode != 0);
        checkAction(w->action(keypadModeActionId(mode)), true);
        checkAction(w->action(keypadZoomActionId(zoom)), true);
        w->updateKeypadDisabledText();
    }
}

// ---- layout persistence -------------------------------------------------------------------------

void restoreOpenDocks(MainWindow *window, const QStringList &names)
{
    Q_ASSERT(window);
    for (DockRow row : AllRows) {
        if (names.contains(dockObjectName(row)))
            window->showDock(row, false);
        else if (row == DockRow::Book)
            window->setFormulaBookDockVisible(false, false);
        else
            window->hideDock(row);
    }
    window->syncViewActions();
}

QStringList dockNamesFromSettings(const MainWindow *window)
{
    Q_ASSERT(window);
    QList<bool> flags;
    for (DockRow row : AllRows)
        flags.append(window->settings->*rowSettings(row).openFlag);
    return dockNamesFromFlags(flags);
}

void restoreDockColumnOrders(MainWindow *window, QDockWidget *dock)
{
    Q_ASSERT(window);
    window->dockManager.restoreDockColumnOrders(dock);
}

QStringList MainWindow::openDockObjectNames() const { return dockManager.openDockObjectNames(); }

QJsonObject MainWindow::dockColumnOrders() const { return dockManager.dockColumnOrders(); }

void MainWindow::setDockColumnOrders(const QJsonObject &orders) { dockManager.setDockColumnOrders(orders); }

void MainWindow::restoreWindowLayoutState(const QByteArray &state)
{
    QStringList names;
    bool ok = false;
    if (!state.isEmpty())
        names = openDockNamesFromState(state, &ok);
    // Without a usable state the docks open as the settings last recorded.
    if (!ok)
        names = dockNamesFromSettings(this);
    restoreDockLayout(state, names);
}

void MainWindow::restoreDockLayout(const QByteArray &state, const QStringList &openDocks)
{
    dockStateRestored = restoreState(state, DockStateVersion);
    // Docks created now take their saved places (addDock).
    restoreOpenDocks(this, openDocks);
    // Again, now that the listed docks exist: their sizes and tab order.
    if (dockStateRestored)
        restoreState(state, DockStateVersion);
    const bool maxOrFull = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (lifecycleState.isInitializing() && dockStateRestored && maxOrFull)
        dockManager.startMaximizedSettle();
    else if (dockStateRestored && !maxOrFull)
        pendingDockState = state;
    // A dock the state showed but the list does not name ends hidden.
    for (QDockWidget *dock : std::as_const(docks))
        if (!openDocks.contains(dock->objectName()))
            dock->hide();
    applyDockCorners(this);
    syncViewActions();
    // At a first start the constants dock opens wide enough for its columns.
    if (lifecycleState.isInitializing() && state.isEmpty() && constantsDock) {
        QPointer<QDockWidget> constants(constantsDock);
        QTimer::singleShot(0, this, [this, constants] {
            if (constants && !constants->isHidden())
                resizeDocks({constants.data()}, {320}, Qt::Horizontal);
        });
    }
}

void MainWindow::saveWindowState()
{
    // The contents of this window's docks.
    saveDockContents();
    // The layout, the dock flags and the keypad of the window the user works in.
    MainWindow *target = commandTargetWindow(this);
    settings->windowGeometry = settings->windowPositionSave ? target->saveGeometry() : QByteArray();
    settings->windowState = target->saveState(DockStateVersion);
    settings->dockColumnOrders =
        QString::fromUtf8(QJsonDocument(target->dockColumnOrders()).toJson(QJsonDocument::Compact));
    const QStringList open = target->openDockObjectNames();
    for (DockRow row : AllRows)
        settings->*rowSettings(row).openFlag = open.contains(dockObjectName(row));
    settings->keypadMode = target->keypadMode;
    settings->keypadZoomPercent = target->keypadZoom;
    settings->keypadVisible = target->keypad != nullptr;
    // The manual window and the display font of this window.
    if (manualWindow)
        storeManualWindowGeometry();
    if (display)
        settings->displayFont = display->font().toString();
    saveSettingsNow();
}

void MainWindow::saveDockContents()
{
    if (const auto *constants = contentsOf<ConstantsWidget>(constantsDock)) {
        settings->constantsDockDomain = constants->currentDomain();
        settings->constantsDockSubdomain = constants->currentSubdomain();
        settings->constantsDockSearchText = constants->searchText();
    }
    if (const auto *functions = contentsOf<FunctionsWidget>(functionsDock)) {
        settings->functionsDockDomain = functions->currentDomain();
        settings->functionsDockSearchText = functions->searchText();
    }
    if (const DefinitionListWidget *list = definitionListOf(userFunctionsDock))
        settings->userFunctionsDockSearchText = list->searchText();
    if (const DefinitionListWidget *list = definitionListOf(userUnitsDock))
        settings->userUnitsDockSearchText = list->searchText();
    if (const DefinitionListWidget *list = definitionListOf(variablesDock))
        settings->variablesDockSearchText = list->searchText();
    if (auto *book = qobject_cast<BookDock *>(formulaBookDock))
        settings->formulaBookActivePage = book->currentPage();
}

// ---- sizing -------------------------------------------------------------------------------------

void MainWindow::rememberWindowSize(int mode) { dockManager.rememberWindowSize(mode); }

void MainWindow::restoreDockWidths() { dockManager.restoreDockWidths(); }

void MainWindow::fitDockWidthLater(QDockWidget *dock, Qt::DockWidgetArea area, int phase)
{
    dockManager.fitDockWidthLater(dock, area, phase);
}

void MainWindow::resizeDockAreaLater(QDockWidget *dock) { dockManager.resizeDockAreaLater(dock); }

// ---- the docks of a window that goes, is copied or is reset -------------------------------------

void MainWindow::pointDocksAtSession()
{
    if (auto *history = contentsOf<HistoryWidget>(historyDock))
        history->setSession(session);
    for (QDockWidget *dock : {variablesDock, userFunctionsDock, userUnitsDock})
        if (DefinitionListWidget *list = definitionListOf(dock))
            list->setEvaluator(evaluator);
}

void MainWindow::disconnectDocks()
{
    for (QDockWidget *dock : std::as_const(docks))
        QObject::disconnect(dock, nullptr, this, nullptr);
}

void MainWindow::hideDocksOnDestruction()
{
    // Every dock but the bit field, in this order.
    for (DockRow row : {DockRow::Book, DockRow::Constants, DockRow::Variables, DockRow::UserFunctions,
                        DockRow::UserUnits, DockRow::Functions, DockRow::History})
        hideDock(row);
}

void MainWindow::copyDockVisibilityFrom(const MainWindow *source)
{
    Q_ASSERT(source);
    for (DockRow row : AllRows) {
        const bool wanted = isShown(source->dockOf(row));
        if (isShown(dockOf(row)) != wanted) {
            if (wanted)
                showDock(row, false);
            else
                hideDock(row);
        }
        checkAction(actions.value(QString::fromLatin1(rowSettings(row).viewAction)), wanted);
    }
}

void MainWindow::resetDockContents()
{
    // Every choice box back to its first entry, then no filter.
    if (auto *constants = contentsOf<ConstantsWidget>(constantsDock)) {
        for (QComboBox *box : constantsDock->findChildren<QComboBox *>())
            box->setCurrentIndex(0);
        constants->applyState(QString(), QString(), QString());
    }
    if (auto *functions = contentsOf<FunctionsWidget>(functionsDock)) {
        for (QComboBox *box : functionsDock->findChildren<QComboBox *>())
            box->setCurrentIndex(0);
        functions->setSearchText(QString());
    }
    for (QDockWidget *dock : {variablesDock, userFunctionsDock, userUnitsDock})
        if (DefinitionListWidget *list = definitionListOf(dock))
            list->setSearchText(QString());
    if (auto *book = qobject_cast<BookDock *>(formulaBookDock))
        book->openPage(QUrl(settings->formulaBookActivePage));
}
