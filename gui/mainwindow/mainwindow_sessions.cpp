// Main window: sessions on disk. The deferred save that folds a burst of
// changes into one write, the restore of the saved sessions at start-up
// (from the layout document, or from one session file when there is none),
// the deferred loader of sessions that are not shown yet, the layout
// document writer and the persistence of everything at shutdown. The tab
// commands are in mainwindow_tabs.cpp.
//
// The layout document itself is read and written by layoutdocument.h; the
// timer, the scroll memory and the read threads are held by the window's
// WindowPersistence. Worker threads only read files and parse JSON; every
// Session and widget is touched on the GUI thread, in the continuations.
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

namespace {

// {"text", "cursor"} of a pane's editor; {} without an editor.
QJsonObject editorStateJson(Editor *editor)
{
    if (!editor)
        return QJsonObject();
    return layoutEditorStateJson(editor->text(), editor->cursorPosition());
}

} // namespace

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
        sessionFilePath(name), restoreHistory, [this, name, restoreHistory](bool ok, bool unusable, const QJsonObject &body) {
            // A file that is there but could not be used must never be
            // replaced by the empty session shown in its place.
            if (unusable && session && session->name == name)
                session->isPrivate = true;
            finishSingleSessionRestore(ok, body, name, restoreHistory);
        });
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
        if (!readSessionFile(path, &body)) {
            s.isPrivate = true;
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

// ---- layout document: writing ------------------------------------------------------------------

void MainWindow::captureScrollState()
{
    for (ResultDisplay *d : paneDisplays()) {
        const QString name = displayedSessionName(d);
        if (!name.isEmpty())
            rememberScroll(name, d);
    }
}

void MainWindow::saveSessionLayout(bool captureScroll, bool captureEditors)
{
    const bool editorsCaptured = captureEditors || statePersisted || isShutdownInProgress();
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (captureScroll)
        for (MainWindow *w : windows)
            w->captureScrollState();

    // A window without a current session gets no entry and no number.
    QList<LayoutWindow> written;
    QSet<QString> privateNames;
    for (MainWindow *w : windows) {
        for (auto it = w->sessions.cbegin(); it != w->sessions.cend(); ++it)
            if (it.value()->isPrivate)
                privateNames.insert(it.key());
        if (w->session)
            written.append(w->layoutWindowState(w == this, editorsCaptured));
    }
    settings->sessionLayoutJson = QString::fromUtf8(writeLayoutDocument(written, privateNames));
    settings->saveSessionLayoutJson();
}

LayoutWindow MainWindow::layoutWindowState(bool active, bool editorsCaptured) const
{
    Q_ASSERT(session);
    LayoutWindow state;
    state.activeSession = session->name;
    // The panes' sessions, or every session of the window when they list none.
    for (ResultDisplay *d : paneDisplays())
        for (const QString &n : paneSessionNames(d))
            if (!n.isEmpty())
                state.tabNames.append(n);
    if (state.tabNames.isEmpty())
        state.tabNames = sessions.keys();
    state.scrollAnchors = persistence->scrollAnchors();
    state.scrollValues = persistence->scrollValues();
    if (editorsCaptured) {
        // The editor goes with the session the current pane shows.
        state.editorSession = display ? paneShownSession.value(display) : QString();
        state.editorState = display ? editorStateJson(paneEditor(display)) : QJsonObject();
    }
    state.active = active;
    const QStatusBar *bar = findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    state.statusBarVisible = bar && !bar->isHidden();
    state.angleUnit = currentAngleUnit;
    state.resultFormat = currentResultFormat;
    state.precision = currentPrecision;
    state.bitfieldVisible = bitfieldDock && !bitfieldDock->isHidden();
    for (QDockWidget *dock : docks)
        if (!dock->isHidden())
            state.openDocks.append(dock->objectName());
    state.dockColumnOrders = dockColumnOrders();
    if (keypad)
        state.keypadMode = keypadMode;
    state.keypadZoom = keypadZoom;
    state.windowState = saveState(1);
    if (settings->windowPositionSave)
        state.geometry = saveGeometry();
    return state;
}

// ---- layout document: restoring ----------------------------------------------------------------

bool MainWindow::restoreSessionLayout(bool restoreHistory)
{
    const LayoutParseResult parsed =
        parseLayoutDocument(settings->sessionLayoutJson.toUtf8(), sessionsFolderPath());
    // The chosen window's size, docks and status bar apply before any
    // session file is read.
    if (parsed.windowChosen())
        restoreWindowUiState(parsed.layout.window, true);
    if (!parsed.accepted())
        return false;

    const QJsonObject root = parsed.layout.root;
    const QString activeName = parsed.layout.activeName;
    persistence->startLayoutRead(parsed.layout.items, parsed.layout.visibleNames, restoreHistory,
                                 [this, root, activeName, restoreHistory](const LayoutRestoreResult &result) {
                                     applyWindowLayout(root, activeName, restoreHistory, result);
                                 });
    return true;
}

void MainWindow::applyWindowLayout(const QJsonObject &root, const QString &activeNameIn, bool restoreHistory,
                                   const LayoutRestoreResult &result)
{
    // Nothing could be read: the window keeps the session it was built with.
    if (result.loaded.isEmpty()) {
        finishSessionRestore(false);
        return;
    }

    // The new session table: read sessions filled now, the others read on
    // first use.
    SessionTable fresh;
    for (const QString &name : result.order) {
        auto *s = new Session;
        if (result.loaded.contains(name)) {
            // A body the reader refuses leaves an empty session that must
            // never replace its file.
            if (!s->deSerialize(result.loaded.value(name)))
                s->isPrivate = true;
            s->setName(name);
        } else {
            s->setName(name);
            deferSessionFile(s, result.deferredPaths.value(name), restoreHistory);
        }
        fresh.insert(name, s);
    }

    persistence->replaceScrollMemory(result.anchors, result.values);
    QString activeName = activeNameIn;
    Session *active = fresh.value(activeName);
    if (!active) {
        // The first restored name in document order: a stable choice.
        activeName = result.order.first();
        active = fresh.value(activeName);
    }

    // The one pane is reused; the old sessions are set aside.
    if (editor) {
        editor->emitAutoCalcDisabled();
        editor->stopAutoCompletion();
    }
    const SessionTable old = sessions;
    sessions = fresh;
    session = nullptr;
    evaluator = nullptr;

    // The pane shows the active session; its tabs are the node's names.
    QStringList paneNames;
    for (const QString &n : tabNodeSessionNames(root))
        if (fresh.contains(n) && !paneNames.contains(n, Qt::CaseInsensitive))
            paneNames.append(n);
    if (paneNames.isEmpty())
        paneNames = result.order;
    paneTabNames.insert(display, paneNames);
    {
        const QSignalBlocker blockDisplay(display);
        const QSignalBlocker blockEditor(editor);
        display->setSession(nullptr, false);
        editor->setSession(active);
        if (active->hasDeferredLoader())
            active->performDeferredLoad();
    }

    // The active session becomes current, with the unfinished editor text
    // the layout kept for it.
    updatePaneChrome();
    activateSession(active);
    {
        const LayoutEditorState state = layoutEditorState(tabEditorState(root, activeName), active->editorText);
        const QSignalBlocker block(editor);
        editor->setText(state.text);
        editor->setCursorPosition(qBound(0, state.cursor, int(editor->text().size())));
        if (!state.text.trimmed().isEmpty())
            editor->refreshAutoCalc();
    }

    // Global definitions run in the new sessions; the old ones go.
    applyGlobalDefinitions();
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        if (!fresh.values().contains(it.value()))
            delete it.value();
    autoAnsArmed = restoreHistory && session->historySize() > 0;

    updateActivePaneMarker();
    applyRestoredLayoutAppearance();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();

    // The scroll positions now, and again once the views have laid
    // themselves out.
    restoreScrollPositions();
    QPointer<MainWindow> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->restoreScrollPositions();
    });

    finishSessionRestore(true);
}

void MainWindow::restoreScrollPositions()
{
    for (ResultDisplay *d : paneDisplays()) {
        const QString name = displayedSessionName(d);
        if (name.isEmpty())
            continue;
        const ScrollAnchor anchor = persistence->scrollAnchor(name);
        const int value = persistence->scrollValue(name);
        if (anchor.block >= 0)
            d->restoreScrollPosition(anchor);
        if (value >= 0)
            d->setScrollValue(value);
    }
}

void MainWindow::restoreWindowUiState(const QJsonObject &window, bool restoreLayout)
{
    const LayoutWindowUi ui = readLayoutWindowUi(window);
    currentAngleUnit = ui.angleUnit.value_or(currentAngleUnit);
    currentResultFormat = ui.resultFormat.value_or(currentResultFormat);
    currentPrecision = ui.precision.value_or(currentPrecision);
    if (!restoreLayout)
        return;
    const QByteArray state = ui.windowState.isEmpty() ? settings->windowState : ui.windowState;
    restoreWindowLayoutState(state);
    if (!ui.geometry.isEmpty() && restoreGeometry(ui.geometry))
        geometryRestored = true;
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
