// Main window: sessions on disk. The deferred save that folds a burst of
// changes into one write, the files that could not be saved (told in the
// state label, written again by a timer and at every change, asked about
// at a quit the user asked for), the restore of the saved sessions at
// start-up (the layout document first, else one session file), the deferred
// loader of sessions that are not shown yet and the persistence of
// everything at shutdown. The tab commands are in mainwindow_tabs.cpp; the
// layout document's writer and restore, and session import and export, are
// in mainwindow_layout.cpp.
//
// The timer, the scroll memory and the read threads are held by the
// window's WindowPersistence, the unsaved files by the process-wide
// UnsavedFiles. Worker threads only read files and parse JSON; every Session
// and widget is touched on the GUI thread, in the continuations.
#include "mainwindow.h"

#include "calculationflow.h"
#include "globaldefinitions.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "layoutdocument.h"
#include "quitdecision.h"
#include "session.h"
#include "settings.h"
#include "unsavedfiles.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

// ---- deferred save ----------------------------------------------------------------------------

void MainWindow::startDeferredSave()
{
    if (!session || session->isPrivate)
        return;
    persistence->requestSave();
}

void MainWindow::flushDeferredSave()
{
    if (!persistence->takeSaveRequest())
        return;
    if (!session || session->isPrivate)
        return;
    ensureSessionsFolder();
    captureEditorText();
    const QString name = session->name.isEmpty() ? QStringLiteral("main") : session->name;
    const QString path = sessionFilePath(name);
    saveSessionAsync(*session, path);
    // Every change is also a moment to write again what could not be saved.
    if (!UnsavedFiles::instance()->isEmpty())
        retryUnsavedFiles(path);
}

// ---- files that could not be saved --------------------------------------------------------------

Session *MainWindow::sessionSavedTo(const QString &path) const
{
    const QFileInfo target(path);
    if (QFileInfo(target.absolutePath()) != QFileInfo(sessionsFolderPath()))
        return nullptr;
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it) {
        if (sessionFileBaseName(it.key()) + QStringLiteral(".json") == target.fileName())
            return it.value();
    }
    return nullptr;
}

Session *MainWindow::unsavedSessionAt(const QString &path)
{
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        // A window still restoring holds only its placeholder session.
        if (w->lifecycle()->isRestoring())
            continue;
        Session *s = w->sessionSavedTo(path);
        // A private session has no file; one never loaded has nothing to add.
        if (s && !s->isPrivate && !s->hasDeferredLoader())
            return s;
    }
    return nullptr;
}

void MainWindow::noteFileSaveResult(const QString &path, bool ok, const QString &message)
{
    UnsavedFiles *unsaved = UnsavedFiles::instance();
    if (ok) {
        unsaved->noteWritten(path);
        return;
    }
    // Told on stderr once per file, not at every retry.
    if (!unsaved->contains(path))
        qWarning("%s", qPrintable(message));
    const bool isSettings = QFileInfo(path) == QFileInfo(Settings::filePath());
    unsaved->noteFailed({path, isSettings ? UnsavedFiles::Kind::Settings : UnsavedFiles::Kind::Session, message});
}

void MainWindow::handleSessionSaveFinished(const QString &path, bool ok, const QString &errorText)
{
    Session *saved = sessionSavedTo(path);
    if (!saved)
        return;
    // What is not on disk is saved again at the next change, by the retry
    // and at quit.
    if (!ok && saved == session && !saved->isPrivate)
        persistence->markSaveDue();
    noteFileSaveResult(path, ok,
                       tr("Could not save the session to %1: %2").arg(QFileInfo(path).fileName(), errorText));
}

void MainWindow::connectUnsavedFilesRetry()
{
    // One connection for the process: the primary window retries for all.
    static QPointer<UnsavedFiles> connectedTo;
    UnsavedFiles *unsaved = UnsavedFiles::instance();
    if (connectedTo == unsaved)
        return;
    connectedTo = unsaved;
    connect(unsaved, &UnsavedFiles::retryDue, unsaved, [] {
        if (MainWindow *primary = primaryWindow())
            primary->retryUnsavedFiles();
    });
}

void MainWindow::retryUnsavedFiles(const QString &except)
{
    UnsavedFiles *unsaved = UnsavedFiles::instance();
    const QList<UnsavedFiles::File> files = unsaved->list();
    for (const UnsavedFiles::File &file : files) {
        if (file.path == except)
            continue;
        if (file.kind == UnsavedFiles::Kind::Settings) {
            saveSettingsNow();
            continue;
        }
        if (Session *s = unsavedSessionAt(file.path))
            saveSessionAsync(*s, file.path);
        else
            unsaved->forget(file.path);
    }
}

void MainWindow::deliverSessionSaveResults()
{
    // The writers' reports wait as queued calls on the notifier.
    QCoreApplication::sendPostedEvents(SessionSaveNotifier::instance(), QEvent::MetaCall);
}

// ---- single-session restore --------------------------------------------------------------------

void MainWindow::restoreSession(bool restoreHistory)
{
    migrateLegacyHistoryFile();
    ensureSessionsFolder();
    // Temporary files of writers that died before they replaced their file.
    removeStaleTemporaryFiles();
    if (restoreSessionLayout(restoreHistory))
        return;

    restoreWindowLayoutState(settings->windowState);
    const QString name = session->name;
    persistence->startSessionFileRead(
        sessionFilePath(name), restoreHistory,
        [this, name, restoreHistory](bool ok, const UnreadableSessionFile &unreadable, const QJsonObject &body) {
            // A file that is there but could not be used is never replaced
            // by the empty session shown in its place: that one takes
            // another name.
            if (!unreadable.reason.isEmpty() && session && session->name == name)
                stateLabel()->showText(keepUnreadableSession(session, unreadable));
            finishSingleSessionRestore(ok, body, name, restoreHistory);
            if (!unreadable.reason.isEmpty() && !isAnyWindowRestoring())
                saveSessionLayout(false, false);
        });
}

QString MainWindow::keepUnreadableSession(Session *target, const UnreadableSessionFile &file)
{
    Q_ASSERT(target && sessions.value(target->name) == target);
    target->isPrivate = false;
    renameSessionEverywhere(target, uniqueSessionName(target->name, openSessionNames(nullptr)));
    return tr("Could not read session file %1: %2; it was left unchanged")
        .arg(QFileInfo(file.path).fileName(), file.reason);
}

void MainWindow::finishSingleSessionRestore(bool ok, const QJsonObject &body, const QString &name,
                                            bool restoreHistory)
{
    if (!ok) {
        finishSessionRestore(false);
        return;
    }
    auto *restored = new Session(&GlobalDefinitions::sharedNames());
    const bool accepted = restored->deSerialize(body);
    restored->setName(name);
    // A body that the reader refuses leaves an empty session that must not
    // be saved over its file.
    if (!accepted)
        restored->isPrivate = true;
    Session *old = session;
    if (old)
        sessions.remove(old->name);
    sessions.insert(restored->name, restored);
    activateSession(restored);
    if (old && old != restored)
        delete old;
    globalDefinitions()->applyGlobalDefinitions();
    applyThemeToPanes();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
    focusEditorAfterSwitch();
    autoAnsArmed = restoreHistory && session->historySize() > 0;
    finishSessionRestore(true);
}

void MainWindow::deferSessionFile(Session *target, const QString &path, bool restoreHistory)
{
    Q_ASSERT(target);
    QPointer<MainWindow> self(this);
    target->deferLoading(path, [self, path, restoreHistory](Session &s) {
        QJsonObject body;
        QString reason;
        if (!readSessionFile(path, &body, &reason)) {
            // The empty session never replaces the file; one that is there
            // but could not be read gives its session another name as soon
            // as the caller that loaded it is done with it.
            s.isPrivate = true;
            if (self && QFileInfo::exists(path))
                QTimer::singleShot(0, self.data(), [self, loaded = &s, name = s.name, path, reason] {
                    if (!self || self->sessions.value(name) != loaded || !loaded->isPrivate)
                        return;
                    self->stateLabel()->showText(
                        self->keepUnreadableSession(loaded, UnreadableSessionFile{path, reason}));
                    if (!isAnyWindowRestoring())
                        self->saveSessionLayout(false, false);
                });
            return;
        }
        if (!restoreHistory)
            body.remove(QStringLiteral("history"));
        const QString name = s.name;
        body.insert(QStringLiteral("session"), name);
        if (!s.deSerialize(body))
            s.isPrivate = true;
        s.setName(name);
        if (self) {
            defineBuiltIns(s.evaluator.get());
            // The loaded session is not the one the window shows: no change
            // signal may make the window's lists show it.
            const QSignalBlocker quiet(self.data());
            self->globalDefinitions()->runUserDefinitions(s, self->settings->startupDefinitions.trimmed(), false);
        }
    });
}

// ---- shutdown ----------------------------------------------------------------------------------

void MainWindow::persistState()
{
    if (lifecycleState.hasPersistedState())
        return;
    lifecycleState.setStatePersisted(true);
    writeState();
}

void MainWindow::persistStateAskingAboutUnsavedFiles(QWidget *askingWindow)
{
    if (lifecycleState.hasPersistedState())
        return;
    lifecycleState.setStatePersisted(true);
    writeState();

    QuitDecision::Steps steps;
    steps.unsaved = [] {
        // A session that went meanwhile has nothing left to save.
        UnsavedFiles *unsaved = UnsavedFiles::instance();
        const QList<UnsavedFiles::File> files = unsaved->list();
        for (const UnsavedFiles::File &file : files)
            if (file.kind == UnsavedFiles::Kind::Session && !unsavedSessionAt(file.path))
                unsaved->forget(file.path);
        return unsaved->list();
    };
    steps.ask = [askingWindow](const QList<UnsavedFiles::File> &files) {
        return QuitDecision::ask(askingWindow, files);
    };
    steps.saveAgain = [this] {
        retryUnsavedFiles();
        waitForPendingSaves();
        deliverSessionSaveResults();
    };
    steps.exportSessions = [askingWindow](const QList<UnsavedFiles::File> &files) {
        return exportUnsavedSessions(askingWindow, files);
    };
    steps.interrupted = [] { return shutdownRequestedFlag().load() || isShutdownInProgress(); };
    QuitDecision::settle(steps);
}

void MainWindow::writeState()
{
    // A pending deferred save is written before the other sessions are
    // queued; that session is then done (a second write of the same body
    // would run whenever the first thread had already started).
    QSet<Session *> handled;
    if (persistence->isSaveRequested()) {
        flushDeferredSave();
        if (session)
            handled.insert(session);
    }
    // The open manual window's geometry (empty while positions are not kept).
    if (manualWindow)
        storeManualWindowGeometry();
    // Every loaded session of every window, each once; a session never
    // opened since start-up still has its file as it was.
    ensureSessionsFolder();
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        // A window still restoring holds only its placeholder session.
        if (w->lifecycle()->isRestoring())
            continue;
        w->captureEditorText();
        for (auto it = w->sessions.cbegin(); it != w->sessions.cend(); ++it) {
            Session *s = it.value();
            if (handled.contains(s))
                continue;
            handled.insert(s);
            const QString path = sessionFilePath(it.key());
            if (s->hasDeferredLoader() && QFileInfo(s->deferredFilePath) == QFileInfo(path))
                continue;
            saveSessionAsync(*s, path);
        }
    }
    // The layout names only files whose writing has finished; what could not
    // be written is known before the settings are.
    waitForPendingSaves();
    deliverSessionSaveResults();
    // A window still waiting for its restore would write its placeholder
    // session over the saved layout; the stored layout is kept then.
    if (!isAnyWindowRestoring())
        saveSessionLayout(true, false);
    // The window and dock state and the whole settings file.
    saveWindowState();
}

// ---- export of what could not be saved --------------------------------------------------------

namespace {

// A path in folder for fileName that names no file yet: "<name>.json", else
// "<name> (2).json" and so on.
QString freeExportPath(const QDir &folder, const QString &fileName)
{
    const QFileInfo name(fileName);
    QString candidate = folder.filePath(fileName);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(
            QStringLiteral("%1 (%2).%3").arg(name.completeBaseName()).arg(n).arg(name.suffix()));
    return candidate;
}

} // namespace

bool MainWindow::exportUnsavedSessions(QWidget *parent, const QList<UnsavedFiles::File> &files)
{
    QFileDialog dialog(parent, tr("Export Unsaved Sessions"), QDir::homePath());
    dialog.setObjectName(QStringLiteral("ExportUnsavedSessionsDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return false;
    const QDir folder(dialog.selectedFiles().value(0));
    for (const UnsavedFiles::File &file : files) {
        if (file.kind != UnsavedFiles::Kind::Session)
            continue;
        Session *s = unsavedSessionAt(file.path);
        if (!s)
            continue;
        // The JSON export, as Export > JSON writes it.
        const QString target = freeExportPath(folder, QFileInfo(file.path).fileName());
        if (!writeFileAtomically(target, sessionJsonExport(*s))) {
            QMessageBox::critical(parent, tr("Error"), tr("Can't write to file %1").arg(target), QMessageBox::Ok);
            return false;
        }
    }
    return true;
}

void quitAskingAboutUnsavedFiles()
{
    if (MainWindow *primary = primaryWindow(); primary && !isShutdownInProgress())
        primary->persistStateAskingAboutUnsavedFiles(commandTargetWindow(primary));
    QCoreApplication::quit();
}
