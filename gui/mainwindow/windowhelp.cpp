/*
 * Serves the help commands of one main window, creating the manual window only when one is asked
 * for. The manual window pointer carries the state: while it is set, requests reuse that window,
 * and the close handler stores the geometry and clears it, so the next request builds a new window
 * from the stored geometry. Context help goes from the editor's topic through the manual server to
 * a page address before any window is touched. The diagnostics counts instead walk the live
 * windows of the whole program and need no instance.
 */
#include "mainwindow/windowhelp.h"

#include "dialogs/aboutbox.h"
#include "dialogs/diagnosticsdialog.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "keys/keybindings.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "projectwebsite.h"
#include "session.h"
#include "settings.h"
#include "shell/diagnosticsreport.h"
#include "shell/linkopener.h"
#include "shell/manualserver.h"
#include "shell/manualwindow.h"
#include "shell/versioncheck.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/sessionpanes.h"

#include <QAction>
#include <QMainWindow>
#include <QUrl>

namespace {
constexpr QSize manualWindowDefaultSize(640, 480);
} // namespace

WindowHelp::WindowHelp(QMainWindow *windowArg, WindowSettings *settingsArg, ActionRegistry *actionsArg)
    : QObject(windowArg), window(windowArg), settings(settingsArg), actions(actionsArg),
      manualServer(ManualServer::instance())
{
    Q_ASSERT(window && settings && actions);
}

void WindowHelp::startVersionCheck()
{
    Q_ASSERT(!versionCheck);
    versionCheck = new VersionCheck(window, window);
    versionCheck->armAutomaticCheck();
}

void WindowHelp::followLanguage() { manualServer->followLanguage(); }

// ---- the manual window ---------------------------------------------------------------------

ManualWindow *WindowHelp::raiseOrCreateManualWindow()
{
    if (manualWindow) {
        manualWindow->raise();
        manualWindow->activateWindow();
        return manualWindow;
    }
    // Made without a parent, so no parent deletes it: the close handler or the end of the main
    // window does.
    auto *manual = new ManualWindow;
    // Fails on the empty geometry stored while positions are not saved, and the default size and
    // place are used instead. Done before show, so that the window does not appear elsewhere
    // first.
    if (!manual->restoreGeometry(settings->record().manualWindowGeometry))
        manual->placeBeside(window, manualWindowDefaultSize);
    manual->show();
    connect(manual, &ManualWindow::windowClosed, this, &WindowHelp::handleManualClosed);
    // A top-level window of its own: it goes when the main window goes.
    connect(window, &QObject::destroyed, manual, [manual] { delete manual; });
    manualWindow = manual;
    return manual;
}

void WindowHelp::showManualWindow() { raiseOrCreateManualWindow(); }

void WindowHelp::showContextHelp(Editor *editor)
{
    if (!editor || !editor->hasFocus())
        return;
    const QString topic = editor->helpTopicAtCursor();
    if (topic.isEmpty())
        return;
    // A topic without a page gives an invalid address; while the manual is available, an open
    // manual window is then neither raised nor changed.
    const QUrl url = manualServer->urlForTopic(topic);
    if (url.isValid())
        raiseOrCreateManualWindow()->openPage(url);
    else if (!manualServer->isAvailable())
        raiseOrCreateManualWindow(); // which says that the manual cannot be opened
}

void WindowHelp::storeManualWindowGeometry()
{
    // Callers check for an open manual window first, as the geometry is read from it.
    Q_ASSERT(manualWindow);
    settings->change(&Settings::manualWindowGeometry,
                     settings->record().windowPositionSave ? manualWindow->saveGeometry() : QByteArray());
}

void WindowHelp::handleManualClosed()
{
    if (!manualWindow)
        return;
    // Stored before the pointer is cleared, since the geometry comes from the window it points to.
    storeManualWindowGeometry();
    // The call comes from the window's own signal, so deletion waits for the event loop instead of
    // destroying the sender during its emission.
    manualWindow->deleteLater();
    manualWindow = nullptr;
}

void WindowHelp::resetManualWindowSize()
{
    if (manualWindow)
        manualWindow->resize(manualWindowDefaultSize);
}

// ---- the version check, About and diagnostics ----------------------------------------------

void WindowHelp::checkForUpdates()
{
    // A window built without a version check (never in the program) has
    // nothing to ask.
    if (versionCheck)
        versionCheck->checkForUpdates();
}

void WindowHelp::showAboutDialog()
{
    AboutBox box(window);
    box.resize(480, 640);
    box.exec();
}

WindowCounts WindowHelp::diagnosticsWindowCounts()
{
    WindowCounts counts;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        ++counts.windows;
        counts.visiblePanes += int(w->panes()->displays().size());
        for (Session *s : std::as_const(w->panes()->sessionTable())) {
            // Counted before the deferred check: of three sessions with one unread, sessions is 3,
            // sessionsNotRead is 1, and the sums below cover two.
            ++counts.sessions;
            // A session still waiting for its file is not read for counting.
            if (s->hasDeferredLoader()) {
                ++counts.sessionsNotRead;
                continue;
            }
            counts.historyEntries += s->historySize();
            counts.variables += s->variableList().size();
            counts.userFunctions += s->userFunctionList().size();
            counts.userUnits += s->userUnitList().size();
        }
    }
    return counts;
}

void WindowHelp::showDiagnosticsDialog()
{
    // The counts are taken once, before the dialog opens, and do not change while it is shown.
    DiagnosticsDialog dialog(buildDiagnosticsReport(windowCountsText(diagnosticsWindowCounts())), window);
    dialog.exec();
}

// ---- the project's web pages ---------------------------------------------------------------

void WindowHelp::openProjectPage(const char *actionId, const QString &path)
{
    QUrl url(QString::fromUtf16(projectWebSite));
    // The path needs its leading slash, since an address with a host is invalid without it.
    url.setPath(path);
    // The id must name a registered action; its text is read at each call, so the title matches
    // the menu as it then stands.
    const QAction *action = actions->action(QLatin1String(actionId));
    Q_ASSERT(action);
    openLinkOrTell(window, KeyBindings::plainMenuText(action->text()), url);
}

void WindowHelp::openFeedbackURL() { openProjectPage("helpFeedback", QStringLiteral("/issues.html")); }

void WindowHelp::openCommunityURL() { openProjectPage("helpCommunity", QStringLiteral("/community.html")); }

void WindowHelp::openSourceURL() { openProjectPage("helpSource", QStringLiteral("/source.html")); }

void WindowHelp::openDonateURL() { openProjectPage("helpDonate", QStringLiteral("/donate.html")); }
