// The sessions of one main window on disk (see windowlayouts.h): the files
// that could not be saved (told in the state label, written again by a
// timer and at every change, asked about at a quit the user asked for), the
// restore of the saved sessions at start-up (the layout document first, else
// one session file), the deferred loader of sessions that are not shown yet,
// the window's geometry and the persistence of everything at shutdown. The
// layout document's writer and the window's interface state are in
// windowlayouts_document.cpp; import, export and the sessions folder in
// windowlayouts_transfer.cpp.
#include "windowlayouts.h"

#include "mainwindow/windowappearance.h"
#include "calculationflow.h"
#include "display/resultdisplay.h"
#include "display/sessionexport.h"
#include "docks/docklayout.h"
#include "mainwindow/dockmanager.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "globaldefinitions.h"
#include "layoutdocument.h"
#include "mainwindow.h"
#include "panelayout.h"
#include "quitdecision.h"
#include "session.h"
#include "sessionfiles.h"
#include "sessionpanes.h"
#include "sessionsaving.h"
#include "sessiontabcommands.h"
#include "settings.h"
#include "mainwindow/windowhelp.h"
#include "statelabel.h"
#include "windowsettings/windowsettings.h"
#include "text/definitionlines.h"
#include "unsavedfiles.h"
#include "windowlifecycle.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>

#include <cstdio>

WindowLayouts::WindowLayouts(MainWindow *windowArg, std::optional<QString> layoutDocumentArg)
    : QObject(windowArg), window(windowArg), layoutDocument(std::move(layoutDocumentArg))
{
    Q_ASSERT(windowArg);
}

void WindowLayouts::connectSiblings(
    SessionPanes *panesArg, SessionSaving *savingArg, PaneLayout *paneLayoutArg, SessionTabCommands *tabCommandsArg,
    WindowPersistence *persistenceArg, WindowSettings *settingsOwnerArg, DockManager *docksArg,
    GlobalDefinitions *definitionsArg, CalculationFlow *calculationArg,
    WindowAppearance *appearanceArg, StateLabel *stateLabelArg, KeypadPanel *keypadArg,
    WindowHelp *helpArg, WindowLifecycle *lifecycleArg)
{
    Q_ASSERT(!panes);
    Q_ASSERT(panesArg && savingArg && paneLayoutArg && tabCommandsArg && persistenceArg && settingsOwnerArg &&
             docksArg && definitionsArg && calculationArg && appearanceArg && stateLabelArg &&
             keypadArg && helpArg && lifecycleArg);
    panes = panesArg;
    saving = savingArg;
    paneLayout = paneLayoutArg;
    tabCommands = tabCommandsArg;
    persistence = persistenceArg;
    settingsOwner = settingsOwnerArg;
    docks = docksArg;
    definitions = definitionsArg;
    calculation = calculationArg;
    appearance = appearanceArg;
    stateLabel = stateLabelArg;
    keypad = keypadArg;
    help = helpArg;
    lifecycle = lifecycleArg;
    // A history that arrives may belong to a session of any window by then
    // (a tab moved): every window takes in what arrived for its sessions.
    connect(persistence, &WindowPersistence::historiesArrived, this, [] {
        for (MainWindow *w : WindowRegistry::liveWindows())
            w->layouts()->takeArrivedHistories(false);
    });
    // A line entered meanwhile, or the current session left, wants them now.
    connect(calculation, &CalculationFlow::historyArrivalNeeded, this, &WindowLayouts::takeArrivedHistories);
}

// ---- files that could not be saved --------------------------------------------------------------

Session *WindowLayouts::unsavedSessionAt(const QString &path)
{
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        // A window still restoring holds only its placeholder session.
        if (w->lifecycle()->isRestoring())
            continue;
        Session *s = w->sessionSaving()->sessionSavedTo(path);
        // A private session has no file; one never loaded has nothing to add.
        if (s && !s->isPrivate && !s->hasDeferredLoader())
            return s;
    }
    return nullptr;
}

void WindowLayouts::noteFileSaveResult(const QString &path, bool ok, const QString &message)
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
    unsaved->noteFailed(
        {path, isSettings ? UnsavedFiles::Kind::Settings : UnsavedFiles::Kind::Session, message});
}

void WindowLayouts::handleSessionSaveFinished(const QString &path, bool ok,
                                              const QString &errorText)
{
    Session *saved = saving->sessionSavedTo(path);
    if (!saved)
        return;
    // What is not on disk is saved again at the next change, by the retry
    // and at quit.
    if (!ok)
        saved->forgetSaved();
    if (!ok && saved == panes->currentSession() && !saved->isPrivate)
        persistence->markSaveDue();
    noteFileSaveResult(
        path, ok,
        QCoreApplication::translate("MainWindow", "Could not save the session to %1: %2")
            .arg(QFileInfo(path).fileName(), errorText));
}

void WindowLayouts::connectUnsavedFilesRetry()
{
    // One connection for the process: the primary window retries for all.
    static QPointer<UnsavedFiles> connectedTo;
    UnsavedFiles *unsaved = UnsavedFiles::instance();
    if (connectedTo == unsaved)
        return;
    connectedTo = unsaved;
    connect(unsaved, &UnsavedFiles::retryDue, unsaved, [] {
        if (MainWindow *primary = primaryWindow())
            primary->layouts()->retryUnsavedFiles();
    });
}

void WindowLayouts::retryUnsavedFiles(const QString &except)
{
    UnsavedFiles *unsaved = UnsavedFiles::instance();
    const QList<UnsavedFiles::File> files = unsaved->list();
    for (const UnsavedFiles::File &file : files) {
        if (file.path == except)
            continue;
        if (file.kind == UnsavedFiles::Kind::Settings) {
            settingsOwner->saveNow();
            continue;
        }
        if (Session *s = unsavedSessionAt(file.path))
            saveSessionAsync(*s, file.path);
        else
            unsaved->forget(file.path);
    }
}

void WindowLayouts::deliverSessionSaveResults()
{
    // The writers' reports wait as queued calls on the notifier.
    QCoreApplication::sendPostedEvents(SessionSaveNotifier::instance(), QEvent::MetaCall);
}

// ---- single-session restore --------------------------------------------------------------------

void WindowLayouts::restoreSession(bool restoreHistory)
{
    migrateLegacyHistoryFile();
    ensureSessionsFolder();
    // Temporary files of writers that died before they replaced their file.
    removeStaleTemporaryFiles();
    if (restoreSessionLayout(restoreHistory))
        return;

    docks->restoreWindowLayoutState(settingsOwner->record().windowState);
    const QString name = panes->currentSession()->name;
    persistence->startSessionFileRead(
        sessionFilePath(name), restoreHistory,
        [this, name, restoreHistory](bool ok, const UnreadableSessionFile &unreadable,
                                     const SessionFileBody &body) {
            // A file that is there but could not be used is never replaced
            // by the empty session shown in its place: that one takes
            // another name.
            Session *current = panes->currentSession();
            if (!unreadable.reason.isEmpty() && current && current->name == name)
                stateLabel->showText(keepUnreadableSession(current, unreadable));
            finishSingleSessionRestore(ok, body, name, restoreHistory);
            if (!unreadable.reason.isEmpty() && !isAnyWindowRestoring())
                saveSessionLayout(false, false);
        });
}

QString WindowLayouts::keepUnreadableSession(Session *target, const UnreadableSessionFile &file)
{
    Q_ASSERT(target && panes->sessionTable().value(target->name) == target);
    target->isPrivate = false;
    tabCommands->renameSessionEverywhere(
        target, uniqueSessionName(target->name, openSessionNames(nullptr)));
    return QCoreApplication::translate("MainWindow",
                                       "Could not read session file %1: %2; it was left unchanged")
        .arg(QFileInfo(file.path).fileName(), file.reason);
}

void WindowLayouts::finishSingleSessionRestore(bool ok, const SessionFileBody &body,
                                               const QString &name, bool restoreHistory)
{
    if (!ok) {
        panes->finishSessionRestore(false);
        return;
    }
    auto *restored = new Session(&GlobalDefinitions::sharedNames());
    const bool accepted = restored->deSerialize(body);
    if (accepted)
        settingsOwner->adoptLegacyDefinitions(*restored);
    restored->setName(name);
    // A body that the reader refuses leaves an empty session that must not
    // be saved over its file.
    if (!accepted)
        restored->isPrivate = true;
    panes->replaceCurrentSession(restored);
    definitions->applyGlobalDefinitions();
    // Read whole and set up: its file holds it as it is (a session read
    // without its history is not what its file holds).
    if (accepted && restoreHistory)
        restored->markSavedTo(sessionFilePath(name));
    appearance->applyThemeToPanes();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
    panes->focusEditorAfterSwitch();
    calculation->armAutoAnsAfterRestore(restoreHistory);
    panes->finishSessionRestore(true);
}

void WindowLayouts::takeArrivedHistories(bool wait)
{
    // The sessions first, then what follows: a session whose entries could
    // not be read goes on under a free name, which changes the table.
    QList<std::pair<Session *, UnreadableSessionFile>> failed;
    bool any = false;
    const SessionTable &table = panes->sessionTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        Session *s = it.value();
        if (!s->isAwaitingHistory() || (!wait && !s->hasHistoryArrived()))
            continue;
        any = true;
        QString reason;
        if (s->takeArrivedHistory(nullptr, &reason) == Session::Arrival::Failed)
            failed.append({s, UnreadableSessionFile{sessionFilePath(it.key()), reason}});
    }
    if (any) {
        calculation->armAutoAnsAfterRestore(true);
        emit historyChanged();
        emit variablesChanged();
        // The scroll positions the layout recorded, now that the entries
        // are there.
        restoreScrollPositionsNowAndLaidOut();
        QStringList messages;
        for (const auto &[s, file] : std::as_const(failed))
            messages.append(keepUnreadableSession(s, file));
        if (!messages.isEmpty()) {
            stateLabel->showText(messages.join(QLatin1Char('\n')));
            if (!isAnyWindowRestoring())
                saveSessionLayout(false, false);
        }
    }
    // The lines entered while the current session waited follow its
    // entries; a save that waited for them is written.
    calculation->runQueuedLines();
    if (any && persistence->isSaveRequested() && !persistence->isSaveTimerActive())
        saving->startDeferredSave();
}

void WindowLayouts::deferSessionFile(Session *target, const QString &path, bool restoreHistory)
{
    Q_ASSERT(target);
    QPointer<WindowLayouts> self(this);
    target->deferLoading(path, [self, path, restoreHistory](Session &s) {
        SessionFileBody body;
        QString reason;
        if (!readSessionFileBody(path, &body, &reason)) {
            // The empty session never replaces the file; one that is there
            // but could not be read gives its session another name as soon
            // as the caller that loaded it is done with it.
            s.isPrivate = true;
            if (self && QFileInfo::exists(path))
                QTimer::singleShot(
                    0, self.data(), [self, loaded = &s, name = s.name, path, reason] {
                        if (!self || self->panes->sessionTable().value(name) != loaded ||
                            !loaded->isPrivate)
                            return;
                        self->stateLabel->showText(self->keepUnreadableSession(
                            loaded, UnreadableSessionFile{path, reason}));
                        if (!isAnyWindowRestoring())
                            self->saveSessionLayout(false, false);
                    });
            return;
        }
        if (!restoreHistory)
            body.history = RawHistory();
        const QString name = s.name;
        body.fields.insert(QStringLiteral("session"), name);
        if (!s.deSerialize(body))
            s.isPrivate = true;
        else if (self)
            self->settingsOwner->adoptLegacyDefinitions(s);
        else if (MainWindow *owner = primaryWindow())
            owner->windowSettings()->adoptLegacyDefinitions(s);
        s.setName(name);
        if (self) {
            defineBuiltIns(s.evaluator.get());
            // The loaded session is not the one the window shows: no change
            // signal may make the window's lists show it.
            const QSignalBlocker quiet(self->window);
            self->definitions->runUserDefinitions(
                s, self->settingsOwner->record().startupDefinitions.trimmed(), false);
        }
        // Read whole and set up: its file holds it as it is.
        if (!s.isPrivate && restoreHistory)
            s.markSavedTo(path);
    });
}

// ---- the layout restore
// --------------------------------------------------------------------------

bool WindowLayouts::restoreSessionLayout(bool restoreHistory)
{
    const Settings *record = &settingsOwner->record();
    const LayoutParseResult parsed = parseLayoutDocument(
        layoutDocument.value_or(record->sessionLayoutJson).toUtf8(), sessionsFolderPath());
    // The chosen window's size, docks and status bar apply before any
    // session file is read.
    if (parsed.windowChosen())
        restoreWindowUiState(parsed.layout.window, true);
    if (!parsed.accepted())
        return false;

    const LayoutDocument layout = parsed.layout;
    // The sessions restored from it are named there already.
    for (const LayoutRestoreItem &item : layout.items)
        sessionsNamedByLayout().insert(item.name);
    persistence->startLayoutRead(layout.items, layout.visibleNames, restoreHistory,
                                 [this, layout, restoreHistory](const LayoutRestoreResult &result) {
                                     applyWindowLayout(layout, restoreHistory, result);
                                 });
    return true;
}

void WindowLayouts::applyWindowLayout(const LayoutDocument &layout, bool restoreHistory,
                                      const LayoutRestoreResult &result)
{
    // Nothing could be read: the window keeps the session it was built with.
    if (result.loaded.isEmpty() && result.unreadable.isEmpty() && result.fileless.isEmpty()) {
        panes->finishSessionRestore(false);
        return;
    }

    // The new session table: read sessions filled now, the others read on
    // first use. A file that is there but could not be read gets an empty
    // session that stays private (never saved over it) until it takes
    // another name below.
    SessionTable fresh;
    QList<Session *> unreadableSessions;
    for (const QString &name : result.order) {
        // A session read on first use defines nothing until then: a layout
        // may keep thousands of them.
        const bool deferred = !result.unreadable.contains(name) && !result.loaded.contains(name)
                              && !result.fileless.contains(name);
        auto *s = new Session(&GlobalDefinitions::sharedNames(),
                              deferred ? Session::Start::Unread : Session::Start::WithBuiltIns);
        if (result.unreadable.contains(name)) {
            s->setName(name);
            s->isPrivate = true;
            unreadableSessions.append(s);
        } else if (result.loaded.contains(name)) {
            // A body the reader refuses leaves an empty session that must
            // never replace its file.
            if (!s->deSerialize(result.loaded.value(name)))
                s->isPrivate = true;
            else
                settingsOwner->adoptLegacyDefinitions(*s);
            s->setName(name);
        } else if (result.fileless.contains(name)) {
            // Empty, as it was: its tab's line comes back in its pane.
            s->setName(name);
        } else {
            s->setName(name);
            deferSessionFile(s, result.deferredPaths.value(name), restoreHistory);
        }
        fresh.insert(name, s);
    }
    persistence->replaceScrollMemory(result.anchors, result.values);

    QString activeName = layout.activeName;
    Session *active = fresh.value(activeName);
    if (!active) {
        // The first restored name in document order: a stable choice.
        activeName = result.order.first();
        active = fresh.value(activeName);
    }

    // The panes rebuilt over the new table, the active session shown.
    const SessionTable old = paneLayout->rebuildFromLayout(layout, fresh, active, activeName);

    // Global definitions run in the new sessions; the old ones go. Every
    // pane is filled once, when the history signal goes out below.
    definitions->runGlobalDefinitions(false);
    // The sessions read whole and set up now are what their files hold.
    for (const LayoutRestoreItem &item : layout.items) {
        Session *s = fresh.value(item.name);
        if (restoreHistory && s && !s->isPrivate && result.loaded.contains(item.name))
            s->markSavedTo(item.path);
    }
    panes->currentEditor()->setSession(panes->currentSession());
    const QList<Session *> kept = fresh.values();
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        if (!kept.contains(it.value()))
            delete it.value();
    calculation->armAutoAnsAfterRestore(restoreHistory);

    // The status choices once more, now that the sessions exist; the theme
    // on the new panes.
    panes->updateActivePaneMarker();
    restoreWindowUiState(layout.window, false);
    appearance->applyRestoredLayoutAppearance();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();

    restoreScrollPositionsNowAndLaidOut();

    // The sessions of unreadable files go on under free names; the layout
    // then names them (once no window still waits for its restore). A
    // layout brought within the limits is told once, by the window that
    // read the whole document, not by the further windows it opens.
    QStringList messages;
    for (Session *s : std::as_const(unreadableSessions))
        messages.append(keepUnreadableSession(s, result.unreadable.value(s->name)));
    if (layout.simplified && !layoutDocument)
        messages.append(QCoreApplication::translate(
            "MainWindow", "The saved layout was simplified to be restored; every tab was kept."));
    if (!messages.isEmpty())
        stateLabel->showText(messages.join(QLatin1Char('\n')));

    openFurtherLayoutWindows(layout);
    panes->finishSessionRestore(true);
    if (!unreadableSessions.isEmpty() && !isAnyWindowRestoring())
        saveSessionLayout(false, false);
}

void WindowLayouts::openFurtherLayoutWindows(const LayoutDocument &layout)
{
    // Only the primary window opens them, once per process; the further
    // windows restore from documents of their own window alone.
    // A window whose state is persisted opens none: the program is ending.
    if (primaryWindow() != window || creatingLayoutWindows() || layoutWindowsCreated() ||
        lifecycle->hasPersistedState() || isShutdownInProgress())
        return;
    const QList<LayoutFurtherWindow> further =
        furtherLayoutWindows(layout.document, layout.windowIndex);
    if (further.isEmpty())
        return;
    creatingLayoutWindows() = true;
    layoutWindowsCreated() = true;
    for (const LayoutFurtherWindow &f : further) {
        auto *opened = new MainWindow(true, QString::fromUtf8(f.document));
        opened->setAttribute(Qt::WA_DeleteOnClose);
        opened->showRestoredWindow(f.geometry);
    }
    creatingLayoutWindows() = false;
}

// ---- the window's geometry
// -----------------------------------------------------------------------

void WindowLayouts::restoreWindowGeometry(const QByteArray &geometry)
{
    if (geometry.isEmpty() || !window->restoreGeometry(geometry))
        return;
    lifecycle->setGeometryRestored(true);
    const int generation = ++geometryRestoreGeneration;
    docks->takePendingDockState();
    emit geometryRestored();
    if (window->isMaximized() || window->isFullScreen())
        return;

    // The window manager may still move or resize a window that is being
    // shown; the geometry is applied twice more once the event loop has
    // turned, unless a later restore or a maximized window took over.
    QPointer<WindowLayouts> self(this);
    auto stillCurrent = [self, generation] {
        return self && self->geometryRestoreGeneration == generation &&
               !self->window->isMaximized() && !self->window->isFullScreen();
    };
    QTimer::singleShot(0, window, [self, geometry, stillCurrent] {
        if (!stillCurrent())
            return;
        self->window->restoreGeometry(geometry);
        emit self->geometryRestored();
        QTimer::singleShot(0, self->window, [self, geometry, stillCurrent] {
            if (!stillCurrent())
                return;
            MainWindow *w = self->window;
            w->restoreGeometry(geometry);
            const QByteArray state = self->docks->takePendingDockState();
            if (!state.isEmpty() && w->restoreState(state, DockStateVersion))
                applyDockCorners(w);
            emit self->geometryRestored();
        });
    });
}

// ---- shutdown ----------------------------------------------------------------------------------

void WindowLayouts::persistState()
{
    if (lifecycle->hasPersistedState())
        return;
    lifecycle->setStatePersisted(true);
    writeState();
}

void WindowLayouts::persistStateAskingAboutUnsavedFiles(QWidget *askingWindow)
{
    if (lifecycle->hasPersistedState())
        return;
    lifecycle->setStatePersisted(true);
    writeState();

    QuitDecision::Steps steps;
    steps.unsaved = [] { return stillUnsavedFiles(); };
    steps.ask = [askingWindow](const QList<UnsavedFiles::File> &files) {
        return QuitDecision::ask(askingWindow, files, UnsavedFiles::instance());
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
    const QuitDecision::Outcome outcome = QuitDecision::settle(steps);
    // What the user chose to leave behind does not make the exit a failure.
    if (outcome == QuitDecision::Outcome::QuitAnyway || outcome == QuitDecision::Outcome::Exported)
        UnsavedFiles::instance()->acceptLossOfListed();
}

QList<UnsavedFiles::File> WindowLayouts::stillUnsavedFiles()
{
    // A session that went meanwhile has nothing left to save.
    UnsavedFiles *unsaved = UnsavedFiles::instance();
    const QList<UnsavedFiles::File> files = unsaved->list();
    for (const UnsavedFiles::File &file : files)
        if (file.kind == UnsavedFiles::Kind::Session && !unsavedSessionAt(file.path))
            unsaved->forget(file.path);
    return unsaved->list();
}

void WindowLayouts::writeState()
{
    // Every history still to come is taken in first, with the lines
    // entered meanwhile, so that no session is written without them.
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->layouts()->takeArrivedHistories(true);

    // The exports still running write their files whole, as the session
    // saves below do.
    SessionExport::finishAll();
    // A pending deferred save is written before the other sessions are
    // queued; that session is then done (a second write of the same body
    // would run whenever the first had already been taken up).
    QSet<Session *> handled;
    if (persistence->isSaveRequested()) {
        saving->flushDeferredSave();
        if (panes->currentSession())
            handled.insert(panes->currentSession());
    }
    // The open manual window's geometry (empty while positions are not kept).
    if (help->manualWindowObject())
        help->storeManualWindowGeometry();
    // Every loaded session of every window, each once; a session never
    // opened since start-up still has its file as it was.
    ensureSessionsFolder();
    const QDir sessionsFolder(sessionsFolderPath());
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        // A window still restoring holds only its placeholder session.
        if (w->lifecycle()->isRestoring())
            continue;
        w->panes()->captureEditorText();
        const SessionTable &table = w->panes()->sessionTable();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            Session *s = it.value();
            if (handled.contains(s))
                continue;
            handled.insert(s);
            // A layout may hold thousands of sessions that wait for their
            // files: each costs a name, and a look at the disk only when its
            // path is not the same text. A session whose file holds it as
            // it is (nothing changed since it was read or written) is left
            // alone too.
            const QString path = sessionFilePathIn(sessionsFolder, it.key());
            if (s->hasDeferredLoader()
                && (s->deferredFilePath == path || QFileInfo(s->deferredFilePath) == QFileInfo(path)))
                continue;
            if (SessionSaving::isFileCurrent(*s, path))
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
    // The record now holds exactly what the exit leaves unsaved.
    stillUnsavedFiles();
}

int exitCodeAfterShutdown(int eventLoopCode)
{
    if (eventLoopCode != 0)
        return eventLoopCode;
    const QList<UnsavedFiles::File> lost = UnsavedFiles::instance()->unacceptedFiles();
    if (lost.isEmpty())
        return 0;
    // Each file once more as the program ends, on standard error whatever
    // the logging rules, for the session manager's or the script's log.
    for (const UnsavedFiles::File &file : lost)
        std::fprintf(stderr, "Quarkulator: %s\n", file.message.toLocal8Bit().constData());
    return UnsavedFilesExitCode;
}

void quitAskingAboutUnsavedFiles()
{
    if (MainWindow *primary = primaryWindow(); primary && !isShutdownInProgress())
        primary->layouts()->persistStateAskingAboutUnsavedFiles(commandTargetWindow(primary));
    QCoreApplication::quit();
}

void WindowLayouts::restoreScrollPositionsNowAndLaidOut()
{
    paneLayout->restoreScrollPositions();
    QPointer<WindowLayouts> self(this);
    QTimer::singleShot(0, window, [self] {
        if (self)
            self->paneLayout->restoreScrollPositions();
    });
}
