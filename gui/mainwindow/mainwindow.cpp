// Main window: construction, destruction, showing,
// further windows opened beside this one, and closing (one window of
// several, or the last one, which ends the program).
#include "mainwindow.h"

#include "appearance/dockchromestyle.h"
#include "appearance/interfacefont.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "mainwindow/windowappearance.h"
#include "calculationflow.h"
#include "copysource.h"
#include "floatingdockfocus.h"
#include "globaldefinitions.h"
#include "historyscroll.h"
#include "mainwindow/keypadpanel.h"
#include "mainwindow/screenfit.h"
#include "evalcontext.h"
#include "keys/actionregistry.h"
#include "constants.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "session.h"
#include "settings.h"
#include "mainwindow/windowhelp.h"
#include "windowsettings/windowsettings.h"
#include "panelayout.h"
#include "sessionmoves.h"
#include "sessionpanes.h"
#include "sessionsaving.h"
#include "sessiontabcommands.h"
#include "tabs/panetree.h"
#include "unsavedfiles.h"
#include "windowlayouts.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QApplication>
#include <QCloseEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <utility>

MainWindow::MainWindow(bool restoringArg, std::optional<QString> layoutDocument)
    : QMainWindow(nullptr), lifecycleState(restoringArg)
{
    setUpTopLevelWindow();
    createSessionPanes();
    applyStartupWindowFlags();
    // Menus and menu bars follow the menu appearance from their first polish.
    installMenuAppearanceFilter();

    createCollaborators(std::move(layoutDocument));
    connectCollaboratorSignals();
    connectSessionSaving();
    followApplicationEvents();
    prepareWindowLook();

    // Actions, menus, the central pane and the fixed connections.
    createActions();
    createActionGroups();
    createActionShortcuts();
    createMenus();
    createCentralArea();
    connectLaterSiblings();
    // The manual window, the version check, About, diagnostics and the web pages.
    helpObject = new WindowHelp(this, windowSettingsObject, actionsAndMenus);
    connectWindowLayouts();
    createFixedConnections();
    // Menus and actions take their texts whenever the language is applied.
    connect(windowSettingsObject, &WindowSettings::languageChanged, this, &MainWindow::retranslateText);

    setInitialWindowState();
    // Apply the settings; for a restoring window this starts the restore.
    applySettings(true);
    lifecycleState.setInitializing(false);
    applyInitialTheme();
    // Typing goes to the editor from the start.
    if (Editor *editor = sessionPanes->currentEditor())
        editor->setFocus(Qt::OtherFocusReason);
    askNumberFormatOnFirstRun();

    // This window's version check, armed for the first paint.
    helpObject->startVersionCheck();
    // The manual follows the interface language.
    connect(windowSettingsObject, &WindowSettings::languageChanged, helpObject, &WindowHelp::followLanguage);
}

void MainWindow::setUpTopLevelWindow()
{
    // The process keeps running when the last window closes, until the
    // shutdown path quits.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The corners belong to the side dock areas.
    applyDockCorners(this);

    // Hover and mouse tracking for the hover effects of the window's children.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);

    // The window joins the process-wide list; the first one becomes primary.
    WindowRegistry::registerWindow(this);

    // A unique object name, so that saved window state can find this window.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("window-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

void MainWindow::createSessionPanes()
{
    Q_ASSERT(!sessionPanes);
    // The sessions and panes, with the first session, named "Untitled-N"
    // with the first free number.
    sessionPanes = new SessionPanes(this);
    // Every pane built after the first takes the window's pane connections.
    connect(sessionPanes, &SessionPanes::paneCreated, this, &MainWindow::connectPaneSignals);

    // The session's evaluator with its built-in variables. The constant
    // catalogue and the function library are made once the first window is
    // up (setVisible), or on their first use before that.
    sessionPanes->rebindCurrentEvaluator();
}

void MainWindow::applyStartupWindowFlags()
{
    // The always-on-top choice applies where the platform allows a window
    // to ask for it.
    const Settings *settings = Settings::instance();
    if (!isWaylandPlatform() && settings->windowAlwaysOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // The primary window of a start-up restore may open a private tab after
    // it; the further windows of a restored layout then show without taking
    // the activation from it.
    lifecycleState.setOpensPrivateTabAfterRestore(lifecycleState.isRestoring() && primaryWindow() == this
                                                 && !creatingLayoutWindows() && settings->openPrivateTabOnStartup);
    if (creatingLayoutWindows() && primaryWindow() && primaryWindow()->lifecycle()->opensPrivateTabAfterRestore())
        setAttribute(Qt::WA_ShowWithoutActivating);
}

void MainWindow::createCollaborators(std::optional<QString> layoutDocument)
{
    Q_ASSERT(sessionPanes && !persistenceObject);
    // The deferred save writes the current session once a burst of changes
    // has settled.
    persistenceObject = new WindowPersistence(this);
    // The history views' scroll and the sessions' scroll memory.
    historyScrollObject = new HistoryScroll(this, sessionPanes, persistenceObject);
    // The deferred save of the current session and the saves of panes.
    savingObject = new SessionSaving(this, sessionPanes, persistenceObject);
    // The registry of actions, groups and menus; createActions and the
    // steps after it fill it.
    actionsAndMenus = new ActionRegistry(this);
    // The settings side: the steps of applySettings, the record's reset and
    // save, and the status choices. A global choice reaches the owners of
    // the open windows and the editors of their panes.
    SettingsPeers settingsPeers;
    settingsPeers.openOwners = [] {
        QList<WindowSettings *> owners;
        for (MainWindow *w : WindowRegistry::liveWindows())
            if (WindowSettings *owner = w->windowSettings())
                owners.append(owner);
        return owners;
    };
    settingsPeers.paneEditors = [this] {
        QList<Editor *> editors;
        for (ResultDisplay *d : sessionPanes->displays())
            if (Editor *e = paneEditor(d))
                editors.append(e);
        return editors;
    };
    windowSettingsObject = new WindowSettings(this, actionsAndMenus, isWaylandPlatform(), std::move(settingsPeers));
    sessionPanes->connectSettingsOwner(windowSettingsObject);
    // The docks, created from the dock table on first use.
    dockManager = new DockManager(this, windowSettingsObject, sessionPanes, savingObject, &lifecycleState);
    // A floating dock the window system activates unasked leaves the keys to the editor.
    floatingDockFocusObject = new FloatingDockFocus(this, dockManager, sessionPanes,
                                                    [this](const QKeyEvent *key) { return isWindowShortcutKey(key); });
    // The global user definitions run in the window's sessions.
    globalDefinitionsObject = new GlobalDefinitions(this, sessionPanes, windowSettingsObject, &lifecycleState);
    // The calculation flow: typed lines, history edits and the history and
    // editor commands; what the docks' contents ask for reaches it.
    calculationFlow = new CalculationFlow(this, sessionPanes, persistenceObject, dockManager, globalDefinitionsObject,
                                          historyScrollObject, savingObject, windowSettingsObject->record());
    connectDockRequests();
    // The appearance side: the theme, the appearance choices, the display
    // font and the interface language.
    appearanceObject = new WindowAppearance(this, sessionPanes, windowSettingsObject, dockManager, &lifecycleState);
    // The sessions on disk, the layout document and the window's saved state.
    layoutsObject = new WindowLayouts(this, std::move(layoutDocument));
}

void MainWindow::connectCollaboratorSignals()
{
    // What the collaborators change in the sessions' content is told by the
    // window's signals, which the panes, the docks and the layout follow.
    connect(calculationFlow, &CalculationFlow::historyChanged, this, &MainWindow::historyChanged);
    connect(calculationFlow, &CalculationFlow::variablesChanged, this, &MainWindow::variablesChanged);
    connect(calculationFlow, &CalculationFlow::functionsChanged, this, &MainWindow::functionsChanged);
    connect(calculationFlow, &CalculationFlow::unitsChanged, this, &MainWindow::unitsChanged);
    connect(globalDefinitionsObject, &GlobalDefinitions::variablesChanged, this, &MainWindow::variablesChanged);
    connect(globalDefinitionsObject, &GlobalDefinitions::functionsChanged, this, &MainWindow::functionsChanged);
    connect(globalDefinitionsObject, &GlobalDefinitions::unitsChanged, this, &MainWindow::unitsChanged);
    // A language chosen in the appearance side is applied like any other
    // change of the language setting.
    connect(appearanceObject, &WindowAppearance::languageChosen, windowSettingsObject, &WindowSettings::languageChanged);
}

void MainWindow::connectSessionSaving()
{
    connect(persistenceObject, &WindowPersistence::saveDue, this, [this] { savingObject->flushDeferredSave(); });
    // The editors' unfinished lines reach the layout on disk.
    connect(persistenceObject, &WindowPersistence::draftSaveDue, layoutsObject, &WindowLayouts::saveEditorDrafts);
    // From the first write of a session's file on, the saved layout names
    // it, so that a restart after a crash shows it.
    connect(savingObject, &SessionSaving::sessionSaveScheduled, layoutsObject, &WindowLayouts::nameSessionInLayout);
    // Every deferred save is also a moment to write again what could not be
    // saved.
    connect(savingObject, &SessionSaving::unsavedFilesRetryDue, layoutsObject, &WindowLayouts::retryUnsavedFiles);
    // Every session write that ran to a result is reported back, so that a
    // failed save is told rather than silently lost.
    connect(SessionSaveNotifier::instance(), &SessionSaveNotifier::sessionSaveFinished, this,
            [this](const QString &path, bool ok, const QString &errorText) {
                layoutsObject->handleSessionSaveFinished(path, ok, errorText);
            });
    // While files are not saved the state label says so, and they are
    // written again every few seconds.
    connect(UnsavedFiles::instance(), &UnsavedFiles::changed, this, [this] {
        if (stateLabelObject)
            stateLabelObject->refreshUnsavedNotice();
    });
    layoutsObject->connectUnsavedFilesRetry();
}

void MainWindow::followApplicationEvents()
{
    // The window follows the application's focus and filters the events of
    // its widgets, docks and indicators (and the application's quit).
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::handleApplicationFocusChanged);
    qApp->installEventFilter(this);
}

void MainWindow::prepareWindowLook()
{
    const Settings *settings = &windowSettingsObject->record();
    // The window background in the scheme's deepest tone.
    applyWindowBackground(this, themeColor(resolveThemeColors(activeColorScheme(settings)), WindowSurfaceLevel));

    // The primary window gets its native window early where that is safe.
    if (primaryWindow() == this)
        createNativeWindowEarly();

    // The interface font of the language's script, kept over every later
    // installation of the application style.
    setDockChromeStyleInstalledHook(&reapplyInterfaceFont);
    applyLanguageFont(settings->language);
}

void MainWindow::createCentralArea()
{
    Q_ASSERT(actionsAndMenus && !stateLabelObject && !keypadPanelObject);
    // The source Copy copies from; the edit actions follow its reports.
    copySourceObject = new CopySource(this);
    connect(copySourceObject, &CopySource::availabilityChanged, this, &MainWindow::syncEditActions);
    sessionPanes->createCentralWidget();
    // The state label floats over the window, above the active editor.
    stateLabelObject = new StateLabel(this, windowSettingsObject->record());
    stateLabelObject->setAnchor(sessionPanes->currentEditor());
    // The session tab commands, the tab moves and the panes' side of the
    // layout document; the panes are handed the
    // siblings they work with, and their signals become the window's.
    tabCommandsObject = new SessionTabCommands(this, sessionPanes, savingObject, persistenceObject,
                                               globalDefinitionsObject, layoutsObject, windowSettingsObject,
                                               calculationFlow, dockManager, actionsAndMenus, &lifecycleState);
    movesObject = new SessionMoves(this, sessionPanes, globalDefinitionsObject, layoutsObject, dockManager,
                                   &lifecycleState);
    paneLayoutObject = new PaneLayout(this, sessionPanes, persistenceObject, historyScrollObject);
    sessionPanes->connectSiblings(persistenceObject, dockManager, globalDefinitionsObject, calculationFlow,
                                  appearanceObject, layoutsObject, stateLabelObject, tabCommandsObject, movesObject,
                                  &lifecycleState, copySourceObject, historyScrollObject,
                                  savingObject);
    connect(tabCommandsObject, &SessionTabCommands::historyChanged, this, &MainWindow::historyChanged);
    connect(sessionPanes, &SessionPanes::variablesChanged, this, &MainWindow::variablesChanged);
    connect(sessionPanes, &SessionPanes::functionsChanged, this, &MainWindow::functionsChanged);
    connect(sessionPanes, &SessionPanes::unitsChanged, this, &MainWindow::unitsChanged);
    // The keypad under the panes, first built by applySettings: its presses
    // reach the editor, a new keypad takes the window's look, a standard one
    // follows the radix character.
    keypadPanelObject = new KeypadPanel(this, windowSettingsObject, actionsAndMenus, sessionPanes->tree().centralLayout());
    connect(keypadPanelObject, &KeypadPanel::pressed, calculationFlow, &CalculationFlow::applyKeypadPress);
    connect(keypadPanelObject, &KeypadPanel::containerCreated, appearanceObject, &WindowAppearance::applyKeypadSurface);
    keypadPanelObject->setLookSource([this] { return appearanceObject->keypadLook(); });
    connect(keypadPanelObject, &KeypadPanel::keypadCreated, this, [this] {
        appearanceObject->applyKeypadThemeColors();
        appearanceObject->applyKeypadAppearance();
    });
    connect(windowSettingsObject, &WindowSettings::radixCharacterChanged, keypadPanelObject, &KeypadPanel::handleRadixCharacterChange);

    // Whatever changes what the window shows, the window stays inside its
    // screen and the docks beside the panes keep their widths; a restored
    // geometry places it anew.
    auto *fit = new ScreenFit(this, isWaylandPlatform());
    connect(keypadPanelObject, &KeypadPanel::windowContentChanging, fit, &ScreenFit::contentChanging);
    connect(dockManager, &DockManager::windowContentChanging, fit, &ScreenFit::contentChanging);
    connect(dockManager, &DockManager::windowGrowing, fit, &ScreenFit::contentGrowing);
    connect(dockManager, &DockManager::dockLayoutRestored, fit, &ScreenFit::keepDockWidthsOf);
    connect(dockManager, &DockManager::windowContentChanged, fit, &ScreenFit::contentChanged);
    connect(sessionPanes, &SessionPanes::paneCreated, fit, [fit] { fit->contentChanging(); });
    connect(layoutsObject, &WindowLayouts::geometryRestored, fit, &ScreenFit::placedAnew);
}

void MainWindow::connectLaterSiblings()
{
    Q_ASSERT(stateLabelObject && keypadPanelObject);
    // The collaborators made before the central area get its state label
    // and keypad panel.
    dockManager->connectKeypadPanel(keypadPanelObject);
    globalDefinitionsObject->connectStateLabel(stateLabelObject);
    calculationFlow->connectStateLabel(stateLabelObject);
    appearanceObject->connectLaterSiblings(stateLabelObject, keypadPanelObject);
}

void MainWindow::connectWindowLayouts()
{
    Q_ASSERT(helpObject && keypadPanelObject && paneLayoutObject);
    // The sessions on disk work with every side made so far; what a restore
    // changes in the sessions is told by the window's signals.
    layoutsObject->connectSiblings(sessionPanes, savingObject, paneLayoutObject, tabCommandsObject, persistenceObject,
                                   windowSettingsObject, dockManager, globalDefinitionsObject, calculationFlow,
                                   appearanceObject, stateLabelObject, keypadPanelObject, helpObject,
                                   &lifecycleState);
    connect(layoutsObject, &WindowLayouts::historyChanged, this, &MainWindow::historyChanged);
    connect(layoutsObject, &WindowLayouts::variablesChanged, this, &MainWindow::variablesChanged);
    connect(layoutsObject, &WindowLayouts::functionsChanged, this, &MainWindow::functionsChanged);
    connect(layoutsObject, &WindowLayouts::unitsChanged, this, &MainWindow::unitsChanged);
    // A dock the user opened or closed is recorded in the layout.
    connect(dockManager, &DockManager::viewChosen, layoutsObject, &WindowLayouts::noteViewChosen);
}

void MainWindow::setInitialWindowState()
{
    // The title; the icon follows the first show (setVisible).
    setWindowTitle(QStringLiteral("Quarkulator"));

    // Copy acts on the editor first; the edit and privacy actions follow the
    // current state.
    copySourceObject->setWidget(sessionPanes->currentEditor());
    syncEditActions();
    tabCommandsObject->syncPrivacyAction();
}

void MainWindow::applyInitialTheme()
{
    // The whole window in the theme, then the panes (a restoring window
    // themes them once restored).
    appearanceObject->refreshWindowAppearance();
    if (!lifecycleState.isRestoring())
        appearanceObject->applyThemeToPanes();
    // The application style wraps itself in the dock chrome style once.
    installDockChromeStyle();
    sessionPanes->updatePaneChrome();
}

void MainWindow::askNumberFormatOnFirstRun()
{
    // First run: the settings file had no number format yet. The question
    // waits for the window's first show (a restoring window shows once its
    // sessions are back): asked over a hidden window, the dialog would be
    // followed by the window's own show, which takes the activation and so
    // the keyboard from the open dialog, and keys meant for it would reach
    // the window's shortcuts instead.
    if (windowSettingsObject->record().numberFormatStyleStored)
        return;
    lifecycleState.setAsksNumberFormatWhenShown(true);
}

void MainWindow::postNumberFormatQuestion()
{
    // The question comes once the event loop runs, after the window's
    // activation. It is asked once per process, and the answer (or the
    // default kept on Cancel) is written as the dialog closes: only a program
    // ended before or while it is open asks again.
    const Settings *settings = &windowSettingsObject->record();
    QTimer::singleShot(0, this, [this, settings] {
        if (settings->numberFormatStyleStored)
            return;
        windowSettingsObject->markNumberFormatAsked();
        QPointer<WindowSettings> asking(windowSettingsObject);
        asking->showNumberFormatDialog();
        // A shutdown that closed the dialog saves the settings itself.
        if (asking && !isShutdownInProgress())
            asking->saveNow();
    });
}

MainWindow::~MainWindow()
{
    // No focus change or event of the process reaches the window any more.
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::handleApplicationFocusChanged);
    qApp->removeEventFilter(this);
    // The docks outlive this body a little; what they signal meanwhile must
    // not reach the half-destroyed window.
    dockManager->disconnectDocks();
    persistenceObject->cancelSave();
    // The panes die after this body; what they signal while they go (an
    // editor's document emptied by its highlighter) must not reach the
    // half-destroyed window.
    const QList<ResultDisplay *> displays = sessionPanes->displays();
    for (ResultDisplay *d : displays) {
        QObject::disconnect(d, nullptr, this, nullptr);
        if (Editor *e = paneEditor(d))
            QObject::disconnect(e, nullptr, this, nullptr);
    }
    WindowRegistry::unregisterWindow(this);
    if (!isShutdownInProgress())
        for (MainWindow *w : WindowRegistry::liveWindows())
            w->panes()->updateActivePaneMarker();
    dockManager->hideOnDestruction();
    sessionPanes->releaseSessions();
    // The window's sides go before the panes and docks, newest first.
    delete std::exchange(helpObject, nullptr);
    delete std::exchange(keypadPanelObject, nullptr);
    delete std::exchange(paneLayoutObject, nullptr);
    delete std::exchange(movesObject, nullptr);
    delete std::exchange(tabCommandsObject, nullptr);
    delete std::exchange(layoutsObject, nullptr);
    delete std::exchange(appearanceObject, nullptr);
    delete std::exchange(calculationFlow, nullptr);
    delete std::exchange(globalDefinitionsObject, nullptr);
    delete std::exchange(copySourceObject, nullptr);
    delete std::exchange(historyScrollObject, nullptr);
    delete std::exchange(savingObject, nullptr);
    delete std::exchange(sessionPanes, nullptr);
    delete std::exchange(dockManager, nullptr);
}

void MainWindow::connectDockRequests()
{
    // In the order the dock contents connected to the window before.
    DockManager *d = dockManager;
    CalculationFlow *flow = calculationFlow;
    connect(d, &DockManager::constantChosen, flow, &CalculationFlow::insertConstantIntoEditor);
    connect(d, &DockManager::functionChosen, flow, &CalculationFlow::insertFunctionIntoEditor);
    connect(d, &DockManager::variableChosen, flow, &CalculationFlow::insertVariableIntoEditor);
    connect(d, &DockManager::userFunctionChosen, flow, &CalculationFlow::insertUserFunctionIntoEditor);
    connect(d, &DockManager::userUnitChosen, flow, &CalculationFlow::insertUserUnitIntoEditor);
    connect(d, &DockManager::textChosen, flow, &CalculationFlow::insertTextIntoEditor);
    connect(d, &DockManager::historyExpressionChosen, flow, &CalculationFlow::insertHistoryExpressionIntoEditor);
    connect(d, &DockManager::historyRemovalRequested, flow, &CalculationFlow::removeHistoryEntries);
    connect(d, &DockManager::bitsChanged, flow, &CalculationFlow::handleBitsChanged);
    // The bit-field dock took room from the history: its newest lines stay in view.
    connect(d, &DockManager::bitFieldOpened, this, [this] {
        if (ResultDisplay *display = sessionPanes->currentDisplay())
            display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());
    });
    connect(d, &DockManager::focusLeavingDock, this, [this] {
        if (Editor *editor = sessionPanes->currentEditor())
            editor->setFocus(Qt::OtherFocusReason);
    });
    // Definitions deleted in a dock's list change the session's definitions
    // of that kind.
    connect(d, &DockManager::definitionsDeleted, this, [this](DockRow row) {
        if (row == DockRow::Variables)
            emit variablesChanged();
        else if (row == DockRow::UserFunctions)
            emit functionsChanged();
        else if (row == DockRow::UserUnits)
            emit unitsChanged();
    });
}

void MainWindow::showWhenReady()
{
    if (lifecycleState.isRestoring()) {
        lifecycleState.setShowPending(true);
        return;
    }
    const bool withoutActivating = testAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (withoutActivating && primaryWindow()) {
        QPointer<MainWindow> primary = primaryWindow();
        QTimer::singleShot(0, primary, [primary] {
            const Session *shown = primary ? primary->panes()->currentSession() : nullptr;
            if (shown && shown->isPrivate) {
                primary->raise();
                primary->activateWindow();
                if (Editor *editor = primary->panes()->currentEditor())
                    editor->setFocus(Qt::OtherFocusReason);
            }
        });
    }
}

void MainWindow::showRestoredWindow(const QByteArray &geometry)
{
    // Two turns of the event loop first: the window's own restore has
    // started and the window system knows the window.
    QPointer<MainWindow> self(this);
    QTimer::singleShot(0, this, [self, geometry] {
        if (!self)
            return;
        QTimer::singleShot(0, self.data(), [self, geometry] {
            if (!self)
                return;
            if (!geometry.isEmpty())
                self->layouts()->restoreWindowGeometry(geometry);
            self->showWhenReady();
        });
    });
}

void MainWindow::setVisible(bool visible)
{
    lifecycleState.setShowPending(false);
    QMainWindow::setVisible(visible);
    // The first-run question waited for this show.
    if (visible && lifecycleState.asksNumberFormatWhenShown()) {
        lifecycleState.setAsksNumberFormatWhenShown(false);
        postNumberFormatQuestion();
    }
    // The first main window of the process is up: the edit actions read the
    // clipboard from now on, once the window system has the window.
    if (visible && !mainWindowShown()) {
        mainWindowShown() = true;
        QTimer::singleShot(0, this, [this] { syncEditActions(); });
        // The first frame shows neither the constants nor the function
        // library; they are made now, before the first line is typed.
        QTimer::singleShot(0, this, [] {
            Constants::instance();
            FunctionRepo::instance();
        });
    }
    // Menus left without their entries get them on the next turn of the
    // event loop, before any input reaches the window.
    if (visible)
        QTimer::singleShot(0, this, [this] { actionsAndMenus->fillMenus(); });
    // The window icon is decoded and handed to the window system once the
    // window is up, so that the first frame does not wait for it.
    if (visible && windowIcon().isNull())
        QTimer::singleShot(0, this, [this] {
            if (windowIcon().isNull())
                setWindowIcon(QIcon(QStringLiteral(":/quarkulator.png")));
        });
}

// ---- further windows, forwarded launches and closing ------------------------------------------

void MainWindow::createNativeWindowEarly()
{
    // Where screens differ in scale, the window system must pick the
    // screen first; so the native window waits for the show then.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("cocoa") || isWaylandPlatform())
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QScreen *first = screens.first();
    for (const QScreen *screen : screens)
        if (screen->devicePixelRatio() != first->devicePixelRatio()
            || screen->logicalDotsPerInch() != first->logicalDotsPerInch())
            return;
    create(0, true, true);
}

QPoint newWindowPosition(const QRect &sourceFrame, const QSize &size, const QRect &area)
{
    const QPoint offset = sourceFrame.topLeft() + QPoint(32, 32);
    if (area.isEmpty() || area.contains(QRect(offset, size)))
        return offset;
    return area.center() - QRect(QPoint(0, 0), size).center();
}

MainWindow *MainWindow::createNewWindow(bool activate)
{
    if (lifecycleState.hasPersistedState())
        return nullptr;
    auto *window = new MainWindow(false);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->panes()->prepareFirstSessionOfNewWindow();

    // It looks like this window and has its size.
    window->copyUiStateFrom(this);
    window->resize(size());

    // Beside this window, on the screen under its centre.
    const QRect frame = frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    window->move(newWindowPosition(frame, window->size(), screen ? screen->availableGeometry() : QRect()));

    window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (activate) {
        window->raise();
        window->activateWindow();
    }

    // The layout document records the new window.
    (activate ? window : this)->layouts()->saveSessionLayout(false, false);
    return window;
}

void MainWindow::copyUiStateFrom(const MainWindow *source)
{
    if (!source)
        return;
    // The dock layout of source: column orders, places and open docks.
    docks()->setDockColumnOrders(source->docks()->dockColumnOrders());
    docks()->restoreDockLayout(source->saveState(DockStateVersion), source->docks()->openDockObjectNames());

    // The status bar is shown or hidden as in source, and its status choices.
    const WindowSettings *sourceSettings = source->windowSettings();
    windowSettings()->copyStatusBarFrom(*sourceSettings);
    windowSettings()->setStatusChoices(sourceSettings->angleUnit(), sourceSettings->resultFormat(),
                                       sourceSettings->precision());
    windowSettings()->refreshStatusIndicators();

    // The docks shown and hidden as in source, and their View actions.
    docks()->copyVisibilityFrom(*source->docks());

    // The keypad of source, at its zoom.
    const KeypadPanel *sourceKeypad = source->keypadPanel();
    keypadPanel()->restoreWindowKeypadLayout(sourceKeypad->keypad() != nullptr, sourceKeypad->mode());
    keypadPanel()->restoreWindowKeypadZoom(sourceKeypad->zoom());

    // The theme on the whole window and the panes.
    appearance()->refreshWindowAppearance();
    appearance()->applyThemeToPanes();
}

void MainWindow::showNewSessionWindow() { createNewWindow(true); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();

    // A shutdown under way: the primary window persists every window once.
    if (isShutdownInProgress()) {
        if (primaryWindow() == this)
            layouts()->persistState();
        return;
    }

    // One window of several: its pending change is written, it leaves the
    // registry (handing the primary role on) and the layout drops it.
    if (hasOtherOpenWindow(this)) {
        if (persistenceObject->isSaveRequested())
            savingObject->flushDeferredSave();
        WindowRegistry::leaveRegistry(this);
        for (MainWindow *w : WindowRegistry::liveWindows())
            w->panes()->updateActivePaneMarker();
        layouts()->saveSessionLayout(false, false);
        return;
    }

    // The last window ends the program: it persists everything once (asking
    // about what could not be saved), then quits. The quit comes on the next
    // turn of the event loop, once this window's own close has finished (a
    // quit closes every open window).
    WindowRegistry::makePrimary(this);
    layouts()->persistStateAskingAboutUnsavedFiles(this);
    markShutdownInProgress();
    markLastWindowClosing();
    layouts()->persistState();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}
