// Main window: construction, destruction, showing and the window events
// that the other files of this folder do not own.
#include "mainwindow.h"

#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "complexnumber.h"
#include "constants.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "quantitymath.h"
#include "session.h"
#include "settings.h"
#include "windowregistry.h"
#include <QApplication>
#include <QCloseEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

MainWindow::MainWindow(bool restoringArg)
    : QMainWindow(nullptr), restoringAtStart(restoringArg), restoring(restoringArg)
{
    // 1-2: fields take their initial values above; the process keeps
    // running when the last window closes until the shutdown path quits.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // 3: corners belong to the side dock areas.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    // 4
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);

    // 5: registry and primary window.
    WindowRegistry::registerWindow(this);

    // 6
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("window-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));

    // 7: the first session.
    auto *first = new Session;
    first->setName(newUntitledSessionName(sessions));
    sessions.insert(first->name, first);
    session = first;

    // 8: catalogues and the evaluator.
    constants = Constants::instance();
    if (session->hasDeferredLoader())
        session->performDeferredLoad();
    evaluator = session->evaluator.get();
    functionRepo = FunctionRepo::instance();
    evaluator->defineBuiltInVariables();

    // 9
    settings = Settings::instance();
    if (!isWaylandPlatform() && settings->windowAlwaysOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // 10
    savedDockColumnOrders = QJsonDocument::fromJson(settings->dockColumnOrders.toUtf8()).object();

    // 11
    openPrivateTabAfterRestore = restoring && primaryWindow() == this && settings->openPrivateTabOnStartup;

    // 12: menus and menu bars follow the menu appearance from their first polish.
    installMenuAppearanceFilter();

    // 13: keypad choices and the engine's complex-number state.
    keypadMode = settings->keypadMode;
    keypadZoom = settings->keypadZoomPercent;
    QuantityMath::complexNumbersEnabled = settings->complexNumbers ? 1 : 0;
    ComplexNumber::setImaginaryUnit(QChar::fromLatin1(settings->imaginaryUnit == 'j' ? 'j' : 'i'));

    // 14: the deferred save.
    deferredSaveTimer = new QTimer(this);
    deferredSaveTimer->setSingleShot(true);
    deferredSaveTimer->setInterval(200);
    connect(deferredSaveTimer, &QTimer::timeout, this, &MainWindow::flushDeferredSave);
    saveRequested = false;
    // Every session write that ran to a result is reported back, so that a
    // failed save is told rather than silently lost.
    connect(SessionSaveNotifier::instance(), &SessionSaveNotifier::sessionSaveFinished, this,
            &MainWindow::handleSessionSaveFinished);

    // 16: the window background in the scheme's deepest tone.
    applyWindowBackground(this, themeColor(resolveThemeColors(activeColorScheme(settings)), WindowSurfaceLevel));

    // 19: actions, menus, the central pane and the fixed connections.
    createActions();
    createActionGroups();
    createActionShortcuts();
    createMenus();
    createCentralWidget();
    createFixedConnections();

    // 20
    setWindowTitle(QStringLiteral("Quarkulator"));
    setWindowIcon(QIcon(QStringLiteral(":/quarkulator.png")));

    // 21
    copySource = editor;
    syncEditActions();
    syncPrivacyAction();

    // 22: settings, which start the restore of a restoring window.
    applySettings(true);
    initializing = false;

    // 23: theme on the panes.
    if (!restoring)
        applyThemeToPanes();
    updatePaneChrome();

    // 24
    if (editor)
        editor->setFocus(Qt::OtherFocusReason);

    // 25: the first run asks for the number format style; that dialog comes
    // with the format dialogs, so nothing is queued yet.
}

MainWindow::~MainWindow()
{
    deferredSaveTimer->stop();
    // The panes die after this body; what they signal while they go (an
    // editor's document emptied by its highlighter) must not reach the
    // half-destroyed window.
    const QList<ResultDisplay *> displays = paneDisplays();
    for (ResultDisplay *d : displays) {
        QObject::disconnect(d, nullptr, this, nullptr);
        if (Editor *e = paneEditor(d))
            QObject::disconnect(e, nullptr, this, nullptr);
    }
    WindowRegistry::unregisterWindow(this);
    if (!isShutdownInProgress())
        for (MainWindow *w : WindowRegistry::liveWindows())
            w->updateActivePaneMarker();
    // Panes refer to sessions; take the sessions away from them first.
    if (display)
        display->setSession(nullptr, false);
    if (editor)
        editor->setSession(nullptr);
    session = nullptr;
    evaluator = nullptr;
    const SessionTable owned = sessions;
    sessions.clear();
    qDeleteAll(owned);
}

void MainWindow::showWhenReady()
{
    if (restoring) {
        showPending = true;
        return;
    }
    const bool withoutActivating = testAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (withoutActivating && primaryWindow()) {
        QPointer<MainWindow> primary = primaryWindow();
        QTimer::singleShot(0, primary, [primary] {
            if (primary && primary->session && primary->session->isPrivate) {
                primary->raise();
                primary->activateWindow();
                if (primary->editor)
                    primary->editor->setFocus(Qt::OtherFocusReason);
            }
        });
    }
}

void MainWindow::setVisible(bool visible)
{
    showPending = false;
    QMainWindow::setVisible(visible);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (stateLabel && stateLabel->isVisible())
        showStateLabel(stateLabel->text());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The last window ends the program: persist everything once, then quit.
    // A window that is not the last saves its session and the layout.
    if (!hasOtherOpenWindow(this)) {
        markLastWindowClosing();
        persistState();
        event->accept();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        return;
    }
    flushDeferredSave();
    saveSessionLayout(false, false);
    event->accept();
}
