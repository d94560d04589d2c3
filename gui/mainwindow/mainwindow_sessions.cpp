// Main window: sessions on disk. The deferred save that folds a burst of
// changes into one write, the restore of the saved sessions at start-up
// (the layout document first, else one session file), the deferred loader
// of sessions that are not shown yet and the persistence of everything at
// shutdown. The tab commands are in mainwindow_tabs.cpp; the layout
// document's writer and restore, and session import and export, are in
// mainwindow_layout.cpp.
//
// The timer, the scroll memory and the read threads are held by the
// window's WindowPersistence. Worker threads only read files and parse
// JSON; every Session and widget is touched on the GUI thread, in the
// continuations.
#include "mainwindow.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "layoutdocument.h"
#include "session.h"
#include "settings.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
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
    saveSessionAsync(*session, sessionFilePath(name));
}

// ---- failed saves -------------------------------------------------------------------------------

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

void MainWindow::noteFileSaveResult(const QString &path, bool ok, const QString &message)
{
    if (ok) {
        const QString told = persistence->takeSaveFailure(path);
        if (!told.isEmpty() && stateLabel && stateLabel->isVisible() && stateLabel->text() == told)
            hideStateLabel();
        return;
    }
    qWarning("%s", qPrintable(message));
    if (persistence->noteSaveFailure(path, message))
        showStateLabel(message);
}

void MainWindow::handleSessionSaveFinished(const QString &path, bool ok, const QString &errorText)
{
    Session *saved = sessionSavedTo(path);
    if (!saved)
        return;
    // What is not on disk is saved again at the next change and at quit.
    if (!ok && saved == session && !saved->isPrivate)
        persistence->markSaveDue();
    noteFileSaveResult(path, ok,
                       tr("Could not save the session to %1: %2").arg(QFileInfo(path).fileName(), errorText));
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
                showStateLabel(keepUnreadableSession(session, unreadable));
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
    auto *restored = new Session;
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
    applyGlobalDefinitions();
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
                    self->showStateLabel(self->keepUnreadableSession(loaded, UnreadableSessionFile{path, reason}));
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
            Session *savedSession = self->session;
            Evaluator *savedEvaluator = self->evaluator;
            const bool savedAutoAns = self->autoAnsArmed;
            self->session = &s;
            self->evaluator = s.evaluator.get();
            self->evaluator->defineBuiltInVariables();
            {
                // The loaded session is not the one the window shows: no
                // change signal may make the window's lists show it.
                const QSignalBlocker quiet(self.data());
                self->runUserDefinitions(self->settings->startupDefinitions.trimmed(), false);
            }
            self->session = savedSession;
            self->evaluator = savedEvaluator;
            self->autoAnsArmed = savedAutoAns;
        }
    });
}

// ---- shutdown ----------------------------------------------------------------------------------

void MainWindow::persistState()
{
    if (statePersisted)
        return;
    statePersisted = true;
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
        if (w->restoring)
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
    // The layout names only files whose writing has finished.
    waitForPendingSaves();
    // A window still waiting for its restore would write its placeholder
    // session over the saved layout; the stored layout is kept then.
    if (!isAnyWindowRestoring())
        saveSessionLayout(true, false);
    // The window and dock state and the whole settings file.
    saveWindowState();
}
