// Session tabs moved by drag and drop (see sessionmoves.h). A drop on a tab
// bar moves the tab there (moveSessionTab); a drop on a pane's content moves
// it into that pane or splits a new pane off beside it
// (moveSessionTabToNewSplit, splitPaneForDrop); a drag that nobody took
// opens a new window holding the session (tearOffSessionTab).
//
// Within a window only the pane lists and the pane tree change and the
// session object stays. Between windows the target window takes a copy and
// the source window deletes its own object once no pane of it lists the
// session, so that a session lives in one window only; a window whose last
// tab leaves keeps its pane with a fresh untitled session. The operations
// run inside the source bar's drag: panes and windows they retire are
// deleted once the drag has returned (deleteLaterSafely).
#include "sessionmoves.h"

#include "sessionpanes.h"

#include "appearance/styling.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "globaldefinitions.h"
#include "mainwindow.h"
#include "session.h"
#include "settings.h"
#include "tabs/panesplit.h"
#include "tabs/sessionpane.h"
#include "tabs/sessiontabbar.h"
#include "tabs/tabdrag.h"
#include "tabs/tearoffplacement.h"
#include "windowlayouts.h"
#include "windowlifecycle.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSplitter>

#include <algorithm>

namespace {

// The main window that holds the bar, or null (also for a bar whose pane
// was retired and waits for its deletion).
MainWindow *mainWindowOfBar(SessionTabBar *bar)
{
    return bar ? qobject_cast<MainWindow *>(bar->window()) : nullptr;
}

// The pane of another window whose tab bar is bar, or null.
ResultDisplay *displayOfBarIn(MainWindow *owner, SessionTabBar *bar)
{
    Q_ASSERT(owner);
    return owner->panes()->tree().displayForTabBar(bar);
}

// Inserts name at index (kept within the list) unless it is listed already,
// ignoring case.
void insertTabName(QStringList &names, const QString &name, int index)
{
    if (!names.contains(name, Qt::CaseInsensitive))
        names.insert(std::clamp(index, 0, int(names.size())), name);
}

} // namespace

SessionMoves::SessionMoves(MainWindow *windowArg, SessionPanes *panesArg,
                           GlobalDefinitions *definitionsArg, WindowLayouts *layoutsArg,
                           DockManager *docksArg, const WindowLifecycle *lifecycleArg)
    : QObject(windowArg), window(windowArg), panes(panesArg), definitions(definitionsArg),
      layouts(layoutsArg), docks(docksArg), lifecycle(lifecycleArg)
{
    Q_ASSERT(window && panes && definitions && layouts && docks && lifecycle);
}

// ---- helpers -----------------------------------------------------------------------------------

Session *SessionMoves::adoptSessionCopy(SessionPanes *sourcePanes, ResultDisplay *sourcePane,
                                        const QString &name)
{
    Q_ASSERT(sourcePanes && sourcePanes != panes);
    Session *original = sourcePanes->sessionTable().value(name);
    if (!original)
        return nullptr;
    // No window but the source may hold the name: a move never replaces
    // another session.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        const SessionTable &held = w->panes()->sessionTable();
        if (w->panes() == sourcePanes)
            continue;
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return nullptr;
    }
    // The copy takes what the source pane's editor holds as its draft.
    if (sourcePanes->tree().shownSession(sourcePane) == name)
        sourcePanes->capturePaneDraft(sourcePane);
    auto *copy = new Session(*original);
    copy->setName(name);
    panes->adoptSession(copy);
    definitions->applyGlobalDefinitions();
    return copy;
}

void SessionMoves::letMovedSessionGo(ResultDisplay *paneDisplay, const QString &name)
{
    panes->releaseMovedSession(paneDisplay, name);
    layouts->saveSessionLayout(false, false);
}

// ---- drops on a tab bar ------------------------------------------------------------------------

bool SessionMoves::moveSessionTab(SessionTabBar *sourceBar, SessionTabBar *targetBar,
                                  const QString &name, int index)
{
    if (docks->resizeGuard().isRestorePending())
        return false;
    ResultDisplay *source = panes->tree().displayForTabBar(sourceBar);
    ResultDisplay *target = panes->tree().displayForTabBar(targetBar);
    if (!target || name.isEmpty())
        return false;
    MainWindow *sourceWindow = window;
    if (!source) {
        sourceWindow = sourceBar ? mainWindowOfBar(sourceBar) : window;
        source = sourceWindow ? displayOfBarIn(sourceWindow, sourceBar) : nullptr;
        if (!source)
            return false;
    }
    // The collaborators of the window the tab comes from (this one or another).
    SessionPanes *sourcePanes = sourceWindow == window ? panes : sourceWindow->panes();
    SessionMoves *sourceMoves = sourceWindow == window ? this : sourceWindow->moves();
    if (!sourcePanes->sessionTable().contains(name) ||
        !sourcePanes->paneSessionNames(source).contains(name, Qt::CaseInsensitive))
        return false;

    QStringList targetNames = panes->paneSessionNames(target);
    if (sourceWindow == window && source == target) {
        // Back on its own bar: a new place among the pane's tabs, whose
        // index counts the tab's old place out.
        QStringList names = targetNames;
        const int p = int(names.indexOf(name));
        if (p >= 0)
            names.removeAt(p);
        names.insert(sameListDropIndex(p, index, int(names.size())), name);
        panes->listPaneTabs(source, names);
    } else if (sourceWindow == window) {
        // Another pane of this window: the session object stays.
        insertTabName(targetNames, name, index);
        panes->listPaneTabs(target, targetNames);
        panes->removeSessionFromPane(source, name, true);
        panes->showSessionByName(target, name);
        panes->updatePaneChrome();
    } else {
        // Another window: this window takes a copy, the source lets go.
        if (!adoptSessionCopy(sourcePanes, source, name))
            return false;
        insertTabName(targetNames, name, index);
        panes->listPaneTabs(target, targetNames);
        panes->showSessionByName(target, name);
        sourceMoves->letMovedSessionGo(source, name);
        panes->updatePaneChrome();
    }
    panes->updateSessionTabs();
    layouts->saveSessionLayout(false, false);
    return true;
}

// ---- drops on a pane's content -------------------------------------------------------------

void SessionMoves::moveSessionTabToNewSplit(SessionTabBar *sourceBar, ResultDisplay *target,
                                            const QString &name, const QPoint &position)
{
    if (!sourceBar || !target || name.isEmpty() || docks->resizeGuard().isRestorePending())
        return;
    MainWindow *sourceWindow = mainWindowOfBar(sourceBar);
    ResultDisplay *source = panes->tree().displayForTabBar(sourceBar);
    if (source)
        sourceWindow = window;
    else if (sourceWindow)
        source = displayOfBarIn(sourceWindow, sourceBar);
    if (!sourceWindow || !source)
        return;
    QWidget *pane = paneWidget(target);
    if (!pane)
        return;
    auto *sessionPane = qobject_cast<SessionPane *>(pane);
    const DropZone zone = sessionPane ? sessionPane->dropZoneAt(position) : DropZone::Centre;
    const DropSplit split = dropZoneSplit(zone);

    if (sourceWindow != window) {
        // The tab joins the target pane first; an edge then splits it off
        // beside that pane, with the target pane's own bar as the source.
        SessionTabBar *bar = panes->tree().tabBar(target);
        if (!bar ||
            !moveSessionTab(sourceBar, bar, name, int(panes->paneSessionNames(target).size())))
            return;
        if (zone == DropZone::Centre)
            return;
        if (SessionTabBar *own = panes->tree().tabBar(target))
            splitPaneForDrop(own, target, name, split.orientation, split.after);
        return;
    }

    if (zone != DropZone::Centre) {
        splitPaneForDrop(sourceBar, target, name, split.orientation, split.after);
        return;
    }
    if (target == source)
        return;
    QStringList names = panes->paneSessionNames(target);
    insertTabName(names, name, int(names.size()));
    panes->listPaneTabs(target, names);
    panes->removeSessionFromPane(source, name, true);
    panes->showSessionByName(target, name);
    panes->updatePaneChrome();
    layouts->saveSessionLayout(false, false);
}

void SessionMoves::splitPaneForDrop(SessionTabBar *sourceBar, ResultDisplay *target,
                                    const QString &name, Qt::Orientation orientation, bool after)
{
    ResultDisplay *source = panes->tree().displayForTabBar(sourceBar);
    Session *moved = panes->sessionTable().value(name);
    if (!source || !target || !moved ||
        !panes->paneSessionNames(source).contains(name, Qt::CaseInsensitive))
        return;
    QWidget *targetPane = paneWidget(target);
    auto *splitter = targetPane ? qobject_cast<QSplitter *>(targetPane->parentWidget()) : nullptr;
    Editor *targetEditor = paneEditor(target);
    if (!splitter || !targetEditor || splitter->indexOf(targetPane) < 0)
        return;

    // The new pane, looking like the target pane, with the session's draft.
    if (panes->tree().shownSession(source) == name)
        panes->capturePaneDraft(source);
    const auto [newDisplay, newEditor] = panes->createPaneWidgets(target, targetEditor);
    moved->loadIfDeferred();
    newEditor->setText(moved->editorText);
    newEditor->setCursorPosition(int(newEditor->text().size()));
    newEditor->rehighlight();
    QWidget *newPane = panes->createWiredPane(newDisplay, newEditor);
    insertPaneBeside(splitter, targetPane, newPane, orientation, after);

    panes->showInNewPane(newDisplay, newEditor, moved);
    newDisplay->refresh();
    newEditor->updateHistory();
    newEditor->refreshAutoCalc();

    // The session leaves its source pane, which goes when it is left empty.
    panes->removeSessionFromPane(source, name, true);
    applySplitterColors(window);
    panes->updatePaneChrome();
    // The drop is the user's latest action: a focus return still pending
    // from the window's activation must not take the new pane's place.
    clearFocusReturn();
    panes->setActivePane(newDisplay, newEditor, false);
    panes->updateSessionTabs();
    layouts->saveSessionLayout(false, false);
}

// ---- a drag that nobody took ---------------------------------------------------------------

MainWindow *SessionMoves::tearOffSessionTab(SessionTabBar *bar, const QString &name,
                                            const QPoint &globalPos)
{
    ResultDisplay *source = panes->tree().displayForTabBar(bar);
    if (name.isEmpty() || !source || lifecycle->hasPersistedState() ||
        !panes->paneSessionNames(source).contains(name, Qt::CaseInsensitive))
        return nullptr;

    // A window that restores nothing: it is built from an empty layout.
    auto *torn = new MainWindow(false, QString());
    torn->setAttribute(Qt::WA_DeleteOnClose);
    // At the drop point, not at the saved place its construction restored
    // (which would put it over this window): the pending restores are dropped.
    torn->layouts()->cancelGeometryRestores();
    torn->show();
    // Its top-left corner a quarter of its width left of the pointer and
    // 18 pixels above it, kept on the screen under the pointer.
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    torn->move(tornOffWindowPosition(globalPos, torn->frameGeometry().size(),
                                     screen ? screen->availableGeometry() : QRect()));

    Session *original = panes->sessionTable().value(name);
    if (!original)
        return torn;

    // The new window holds the session alone: its own first session goes.
    if (panes->tree().shownSession(source) == name)
        panes->capturePaneDraft(source);
    auto *copy = new Session(*original);
    copy->setName(name);
    torn->panes()->holdOnly(copy);

    // This window lets the session go.
    panes->releaseMovedSession(source, name);
    torn->layouts()->saveSessionLayout(false, false);
    layouts->saveSessionLayout(false, false);
    return torn;
}
