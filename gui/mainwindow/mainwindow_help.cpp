// Main window: the Help menu's slots. The manual window (opened from the
// menu or for the identifier under the editor's cursor, remembered while
// open, its geometry kept when it closes), the About box, the App
// Diagnostics dialog with the counts of every window's contents, and the
// project's web pages in the system browser (or their addresses
// to copy when none opens).
#include "mainwindow.h"

#include "dialogs/aboutbox.h"
#include "dialogs/diagnosticsdialog.h"
#include "editor/editor.h"
#include "keys/keybindings.h"
#include "projectwebsite.h"
#include "session.h"
#include "settings.h"
#include "shell/diagnosticsreport.h"
#include "shell/linkopener.h"
#include "shell/manualserver.h"
#include "shell/manualwindow.h"
#include "shell/versioncheck.h"
#include "windowregistry.h"
#include <QAction>
#include <QUrl>

namespace {
constexpr QSize manualWindowDefaultSize(640, 480);

// Opens a page of the project's web site; when no browser takes it, the
// message over `window`, titled as the action, shows the address to copy.
void openProjectPage(MainWindow *window, const char *actionId, const QString &path)
{
    QUrl url(QString::fromUtf16(projectWebSite));
    url.setPath(path);
    const QAction *action = window->action(QLatin1String(actionId));
    Q_ASSERT(action);
    openLinkOrTell(window, KeyBindings::plainMenuText(action->text()), url);
}
} // namespace

ManualWindow *MainWindow::raiseOrCreateManualWindow()
{
    if (manualWindow) {
        manualWindow->raise();
        manualWindow->activateWindow();
        return manualWindow;
    }
    auto *window = new ManualWindow;
    if (!window->restoreGeometry(settings->manualWindowGeometry))
        window->placeBeside(this, manualWindowDefaultSize);
    window->show();
    connect(window, &ManualWindow::windowClosed, this, &MainWindow::handleManualClosed);
    // A top-level window of its own: it goes when this window goes.
    connect(this, &QObject::destroyed, window, [window] { delete window; });
    manualWindow = window;
    return window;
}

void MainWindow::showManualWindow() { raiseOrCreateManualWindow(); }

void MainWindow::showContextHelp()
{
    if (!editor || !editor->hasFocus())
        return;
    const QString topic = editor->helpTopicAtCursor();
    if (topic.isEmpty())
        return;
    const QUrl url = manualServer->urlForTopic(topic);
    if (!url.isValid())
        return;
    raiseOrCreateManualWindow()->openPage(url);
}

void MainWindow::storeManualWindowGeometry()
{
    Q_ASSERT(manualWindow);
    settings->manualWindowGeometry = settings->windowPositionSave ? manualWindow->saveGeometry() : QByteArray();
}

void MainWindow::handleManualClosed()
{
    if (!manualWindow)
        return;
    storeManualWindowGeometry();
    manualWindow->deleteLater();
    manualWindow = nullptr;
}

void MainWindow::resetManualWindowSize()
{
    if (manualWindow)
        manualWindow->resize(manualWindowDefaultSize);
}

void MainWindow::checkForUpdates()
{
    // A window built without a version check (never in the program) has
    // nothing to ask.
    if (versionCheck)
        versionCheck->checkForUpdates();
}

void MainWindow::showAboutDialog()
{
    AboutBox box(this);
    box.resize(480, 640);
    box.exec();
}

WindowCounts MainWindow::diagnosticsWindowCounts()
{
    WindowCounts counts;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        ++counts.windows;
        counts.visiblePanes += int(w->paneDisplays().size());
        for (Session *s : std::as_const(w->sessions)) {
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

void MainWindow::showDiagnosticsDialog()
{
    DiagnosticsDialog dialog(buildDiagnosticsReport(windowCountsText(diagnosticsWindowCounts())), this);
    dialog.exec();
}

void MainWindow::openFeedbackURL() { openProjectPage(this, "helpFeedback", QStringLiteral("/issues.html")); }

void MainWindow::openCommunityURL() { openProjectPage(this, "helpCommunity", QStringLiteral("/community.html")); }

void MainWindow::openSourceURL() { openProjectPage(this, "helpSource", QStringLiteral("/source.html")); }

void MainWindow::openDonateURL() { openProjectPage(this, "helpDonate", QStringLiteral("/donate.html")); }
