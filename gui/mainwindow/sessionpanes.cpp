// The sessions and panes of one main window (see sessionpanes.h): the
// window's first session, the session table and the registries' narrow
// writers.
#include "sessionpanes.h"

#include "calculationflow.h"
#include "copysource.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "globaldefinitions.h"
#include "mainwindow.h"
#include "session.h"
#include "statelabel.h"
#include "tabs/sessioncontent.h"
#include "windowpersistence.h"
#include "windowregistry.h"

#include <utility>

// Only the window and its first session exist at this point. The evaluator, display and editor
// stay null, and so do the siblings until connectSiblings, so nothing called from here may use
// them.
SessionPanes::SessionPanes(MainWindow *windowArg) : QObject(windowArg), window(windowArg)
{
    Q_ASSERT(window);
    // The first session, named "Untitled-N" with the first free number.
    auto *first = new Session(&GlobalDefinitions::sharedNames());
    // The table is still empty, so names held by other windows play no part;
    // prepareFirstSessionOfNewWindow settles those later. The name must be set before the insert
    // because it is the table's key.
    first->setName(newUntitledSessionName(sessions));
    sessions.insert(first->name, first);
    session = first;
}

void SessionPanes::connectSiblings(WindowPersistence *persistenceArg, DockManager *docksArg,
                                   GlobalDefinitions *definitionsArg,
                                   CalculationFlow *calculationArg, WindowAppearance *appearanceArg,
                                   WindowLayouts *layoutsArg, StateLabel *stateLabelArg,
                                   SessionTabCommands *tabCommandsArg, SessionMoves *movesArg,
                                   WindowLifecycle *lifecycleArg, CopySource *copySourceArg,
                                   HistoryScroll *historyScrollArg, SessionSaving *savingArg)
{
    // A persistence already set stands for the whole handover having happened, so a second call
    // stops here in debug builds.
    Q_ASSERT(!persistence);
    Q_ASSERT(persistenceArg && docksArg && definitionsArg && calculationArg && appearanceArg &&
             layoutsArg && stateLabelArg && tabCommandsArg && movesArg && lifecycleArg && copySourceArg &&
             historyScrollArg && savingArg);
    persistence = persistenceArg;
    docks = docksArg;
    definitions = definitionsArg;
    calculation = calculationArg;
    appearance = appearanceArg;
    layouts = layoutsArg;
    stateLabel = stateLabelArg;
    tabCommands = tabCommandsArg;
    moves = movesArg;
    lifecycle = lifecycleArg;
    copySource = copySourceArg;
    historyScroll = historyScrollArg;
    saving = savingArg;
}

void SessionPanes::connectSettingsOwner(const WindowSettings *owner)
{
    Q_ASSERT(owner && !settingsOwner);
    settingsOwner = owner;
}

// ---- the session table -------------------------------------------------------------------------

void SessionPanes::adoptSession(Session *added)
{
    Q_ASSERT(added);
    // An entry already held under this name would be replaced without its session being deleted,
    // so the caller has to settle a clash of names first.
    sessions.insert(added->name, added);
}

void SessionPanes::replaceCurrentSession(Session *restored)
{
    Q_ASSERT(restored);
    Session *old = session;
    // Taking the old session out of the table first makes activateSession skip leaveCurrentSession
    // for it, so no draft, scroll position or pending save is taken from a session about to be
    // deleted.
    if (old)
        sessions.remove(old->name);
    sessions.insert(restored->name, restored);
    activateSession(restored);
    // Deletion waits until activateSession has pointed the display and editor at the restored
    // session. The comparison keeps a session that was restored onto itself alive.
    if (old && old != restored)
        delete old;
}

void SessionPanes::rebindCurrentEvaluator()
{
    evaluator = nullptr;
    if (session) {
        if (session->hasDeferredLoader())
            session->performDeferredLoad();
        evaluator = session->evaluator.get();
        defineBuiltIns(evaluator);
    }
}

void SessionPanes::restoreCurrentSessionOnActivation()
{
    Session *shown = display ? sessions.value(paneTree.shownSession(display)) : nullptr;
    // A pane showing another session than the current one needs the full switch, which also sets
    // the evaluator. Otherwise the branch below renews only the evaluator and its built-ins.
    if (shown && shown != session) {
        activateSession(shown);
    } else if (session) {
        session->loadIfDeferred();
        evaluator = session->evaluator.get();
        defineBuiltIns(evaluator);
    }
}

void SessionPanes::releaseSessions()
{
    // Panes refer to sessions; take the sessions away from them first.
    if (display)
        display->setSession(nullptr, false);
    if (editor)
        editor->setSession(nullptr);
    session = nullptr;
    evaluator = nullptr;
    docks->pointAtSession(nullptr, nullptr);
    // The table is emptied before the sessions are deleted, so a lookup made during a deletion
    // finds nothing rather than a pointer to a session already gone.
    const SessionTable owned = sessions;
    sessions.clear();
    qDeleteAll(owned);
}

void SessionPanes::prepareFirstSessionOfNewWindow()
{
    Q_ASSERT(session && display && editor);
    // Untitled numbers are unique across the open windows.
    const QString name = newUntitledSessionName(openSessionNames(window));
    if (session->name != name) {
        const QString oldName = session->name;
        // The entry is taken out under its old key before the name changes and put back under the
        // new one. An Untitled-1 made while another window holds that name thus gets a free number
        // here, and the pane tree follows.
        sessions.remove(oldName);
        session->setName(name);
        sessions.insert(session->name, session);
        paneTree.renameSession(oldName, session->name);
    }
    if (session->hasDeferredLoader())
        session->performDeferredLoad();
    session->setEditorText(QString());

    // A fresh window remembers no scroll positions.
    persistence->replaceScrollMemory({}, {});
    display->setSession(session, true);
    display->refresh();
    editor->setSession(session);
    editor->setText(QString());
    editor->setCursorPosition(0);
    editor->updateHistory();
    editor->refreshAutoCalc();
    updatePaneChrome();
}

Session *SessionPanes::createNewSession(bool activate)
{
    // An empty untitled session that no pane lists is used again, the one
    // with the lowest number first.
    Session *reused = nullptr;
    int lowest = 0;
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it) {
        Session *s = it.value();
        const int n = untitledSessionNumber(it.key());
        // A number of 0 or less marks a name that is not untitled. The deferred check comes before
        // the emptiness check, so a session whose file is still unread is never judged by its
        // contents. With hidden empty sessions met in the order 3, 1, 2, the 3 is taken first, 1
        // replaces it, and 2 is passed over because 2 >= 1.
        if (n <= 0 || (reused && n >= lowest) || s->hasDeferredLoader() || !isSessionEmpty(s) ||
            paneTree.isSessionShown(it.key()))
            continue;
        reused = s;
        lowest = n;
    }
    if (reused) {
        definitions->applyGlobalDefinitions();
        if (activate)
            activateSession(reused);
        return reused;
    }

    // Otherwise a new name, free in every window and among the files.
    auto *created = new Session(&GlobalDefinitions::sharedNames());
    // The null argument leaves no window out, whereas prepareFirstSessionOfNewWindow passes its
    // own window to look only at the others.
    created->setName(newUntitledSessionName(openSessionNames(nullptr)));
    sessions.insert(created->name, created);
    updatePaneChrome();
    definitions->applyGlobalDefinitions();
    if (activate)
        activateSession(created);
    return created;
}

void SessionPanes::capturePaneDraft(ResultDisplay *paneDisplay)
{
    Editor *paneEditorWidget = paneEditor(paneDisplay);
    Session *shown = sessions.value(paneTree.shownSession(paneDisplay));
    if (!paneEditorWidget || !shown)
        return;
    // The deferred file is loaded before the draft is stored, so that a later load cannot bring
    // the file's text in over it.
    shown->loadIfDeferred();
    shown->setEditorText(paneEditorWidget->text());
}

void SessionPanes::releaseMovedSession(ResultDisplay *paneDisplay, const QString &name)
{
    // This also switches the pane to a remaining tab, or to a fresh session if it is the window's
    // only pane, so the moved session normally stops being current before the check below.
    removeSessionFromPane(paneDisplay, name, true);
    if (!paneTree.isSessionShown(name)) {
        Session *moved = sessions.value(name);
        // A session that is still current is kept, since deleting it would leave the session and
        // evaluator pointers dangling.
        if (moved && moved != session) {
            forgetSession(name);
            delete moved;
        }
    }
    updatePaneChrome();
    updateSessionTabs();
}

void SessionPanes::listPaneTabs(ResultDisplay *paneDisplay, const QStringList &names)
{
    Q_ASSERT(paneDisplay);
    paneTree.setTabs(paneDisplay, names);
}

void SessionPanes::setPaneShown(ResultDisplay *paneDisplay, const QString &name)
{
    Q_ASSERT(paneDisplay);
    paneTree.setShown(paneDisplay, name);
}

void SessionPanes::dropCurrentSession()
{
    // The session leaves the table but is not deleted, and the display and editor still point at
    // it. With the current session null, the next activateSession has nothing to leave.
    if (session)
        sessions.remove(session->name);
    session = nullptr;
    evaluator = nullptr;
}

void SessionPanes::renameSessionInTables(Session *target, const QString &old)
{
    Q_ASSERT(target);
    // The target already carries its new name here, so it is looked up by the old one. A window
    // that holds no such entry, or a different session under that name, is left unchanged.
    if (sessions.value(old) != target)
        return;
    const QString renamed = target->name;
    // Removing before inserting matters when both names are equal: the other order would lose the
    // entry.
    sessions.remove(old);
    sessions.insert(renamed, target);
    // The scroll memory, the panes and their tabs follow the name.
    QHash<QString, ScrollAnchor> anchors = persistence->scrollAnchors();
    QHash<QString, int> values = persistence->scrollValues();
    if (anchors.contains(old))
        anchors.insert(renamed, anchors.take(old));
    if (values.contains(old))
        values.insert(renamed, values.take(old));
    persistence->replaceScrollMemory(anchors, values);
    paneTree.renameSession(old, renamed);
    updateSessionTabs();
}

void SessionPanes::holdOnly(Session *only)
{
    Q_ASSERT(only && display);
    // The panes let go of the sessions before they are deleted.
    display->setSession(nullptr, false);
    if (editor)
        editor->setSession(nullptr);
    // Every session in the table is deleted below, so only must not be in it yet. Emptying the
    // table and clearing the current session also keeps activateSession from leaving a deleted
    // one.
    const SessionTable own = std::exchange(sessions, SessionTable());
    session = nullptr;
    evaluator = nullptr;
    persistence->replaceScrollMemory({}, {});
    qDeleteAll(own);
    sessions.insert(only->name, only);
    // The tab list is replaced before the activation. Otherwise activateSession would append the
    // name to the pane's old tabs, whose sessions are gone.
    paneTree.setTabs(display, {only->name});
    paneTree.setShown(display, only->name);
    activateSession(only);
    definitions->applyGlobalDefinitions();
    updatePaneChrome();
    updateSessionTabs();
}

SessionTable SessionPanes::installSessions(const SessionTable &fresh)
{
    // The former sessions are handed back undeleted, so the caller takes over their ownership.
    const SessionTable old = std::exchange(sessions, fresh);
    session = nullptr;
    evaluator = nullptr;
    display = nullptr;
    editor = nullptr;
    // The label and the copy source let go of the old editor, because the restore builds new
    // panes.
    stateLabel->setAnchor(nullptr);
    copySource->setWidget(nullptr);
    return old;
}

void SessionPanes::registerPane(ResultDisplay *paneDisplay, SessionTabBar *bar)
{
    Q_ASSERT(paneDisplay && bar);
    paneTree.registerPane(paneDisplay, bar);
}

void SessionPanes::clearPaneRegistries()
{
    paneTree.clear();
}

void SessionPanes::activateRestoredSession(Session *active)
{
    // The session current before belongs to the table the restore replaced:
    // it is not left (no save, draft or scroll of it is taken).
    session = nullptr;
    // A null argument makes activateSession return at once, and the window then stays without a
    // current session.
    activateSession(active);
}
