// Session tabs moved by drag and drop (see sessionpanes.h). A drop on a tab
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
#include "sessionpanes.h"

#include "appearance/styling.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "mainwindow/globaldefinitions.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "settings.h"
#include "tabs/panesplit.h"
#include "tabs/sessionpane.h"
#include "tabs/sessiontabbar.h"
#include "tabs/tabdrag.h"
#include "tabs/tearoffplacement.h"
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

// Inserts name at index (kept within the list) unless it is listed already,
// ignoring case.
void insertTabName(QStringList &names, const QString &name, int index)
{
    if (!names.contains(name, Qt::CaseInsensitive))
        names.insert(std::clamp(index, 0, int(names.size())), name);
}

} // namespace

// ---- helpers -----------------------------------------------------------------------------------

void SessionPanes::capturePaneDraft(ResultDisplay *paneDisplay)
{
    Editor *paneEditorWidget = paneEditor(paneDisplay);
    Session *shown = sessions.value(paneTree.shownSession(paneDisplay));
    if (!paneEditorWidget || !shown)
        return;
    shown->loadIfDeferred();
    shown->setEditorText(paneEditorWidget->text());
}

Session *SessionPanes::adoptSessionCopy(MainWindow *source, ResultDisplay *sourcePane, const QString &name)
{
    Q_ASSERT(source && source != window);
    Session *original = source->panes()->sessions.value(name);
    if (!original)
        return nullptr;
    // No window but the source may hold the name: a move never replaces
    // another session.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        if (w == source)
            continue;
        for (auto it = w->panes()->sessions.cbegin(); it != w->panes()->sessions.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return nullptr;
    }
    // The copy takes what the source pane's editor holds as its draft.
    if (source->panes()->paneTree.shownSession(sourcePane) == name)
        source->panes()->capturePaneDraft(sourcePane);
    auto *copy = new Session(*original);
    copy->setName(name);
    sessions.insert(name, copy);
    window->globalDefinitions()->applyGlobalDefinitions();
    return copy;
}

void SessionPanes::releaseMovedSession(ResultDisplay *paneDisplay, const QString &name)
{
    removeSessionFromPane(paneDisplay, name, true);
    if (!isSessionShown(name)) {
        Session *moved = sessions.value(name);
        if (moved && moved != session) {
            forgetSession(name);
            delete moved;
        }
    }
    updatePaneChrome();
    updateSessionTabs();
}

// ---- drops on a tab bar ------------------------------------------------------------------------

bool SessionPanes::moveSessionTab(SessionTabBar *sourceBar, SessionTabBar *targetBar, const QString &name, int index)
{
    if (window->docks()->resizeGuard().isRestorePending())
        return false;
    ResultDisplay *source = displayForTabBar(sourceBar);
    ResultDisplay *target = displayForTabBar(targetBar);
    if (!target || name.isEmpty())
        return false;
    MainWindow *sourceWindow = window;
    if (!source) {
        sourceWindow = sourceBar ? mainWindowOfBar(sourceBar) : window;
        source = sourceWindow ? sourceWindow->panes()->displayForTabBar(sourceBar) : nullptr;
        if (!source)
            return false;
    }
    if (!sourceWindow->panes()->sessions.contains(name)
        || !sourceWindow->panes()->paneSessionNames(source).contains(name, Qt::CaseInsensitive))
        return false;

    QStringList targetNames = paneSessionNames(target);
    if (sourceWindow == window && source == target) {
        // Back on its own bar: a new place among the pane's tabs, whose
        // index counts the tab's old place out.
        QStringList names = targetNames;
        const int p = int(names.indexOf(name));
        if (p >= 0)
            names.removeAt(p);
        names.insert(sameListDropIndex(p, index, int(names.size())), name);
        paneTree.setTabs(source, names);
    } else if (sourceWindow == window) {
        // Another pane of this window: the session object stays.
        insertTabName(targetNames, name, index);
        paneTree.setTabs(target, targetNames);
        removeSessionFromPane(source, name, true);
        showSessionByName(target, name);
        updatePaneChrome();
    } else {
        // Another window: this window takes a copy, the source lets go.
        if (!adoptSessionCopy(sourceWindow, source, name))
            return false;
        insertTabName(targetNames, name, index);
        paneTree.setTabs(target, targetNames);
        showSessionByName(target, name);
        sourceWindow->panes()->releaseMovedSession(source, name);
        sourceWindow->layouts()->saveSessionLayout(false, false);
        updatePaneChrome();
    }
    updateSessionTabs();
    window->layouts()->saveSessionLayout(false, false);
    return true;
}

// ---- drops on a pane's content -------------------------------------------------------------

void SessionPanes::moveSessionTabToNewSplit(SessionTabBar *sourceBar, ResultDisplay *target, const QString &name,
                                          const QPoint &position)
{
    if (!sourceBar || !target || name.isEmpty() || window->docks()->resizeGuard().isRestorePending())
        return;
    MainWindow *sourceWindow = mainWindowOfBar(sourceBar);
    ResultDisplay *source = displayForTabBar(sourceBar);
    if (source)
        sourceWindow = window;
    else if (sourceWindow)
        source = sourceWindow->panes()->displayForTabBar(sourceBar);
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
        SessionTabBar *bar = tabBar(target);
        if (!bar || !moveSessionTab(sourceBar, bar, name, int(paneSessionNames(target).size())))
            return;
        if (zone == DropZone::Centre)
            return;
        if (SessionTabBar *own = tabBar(target))
            splitPaneForDrop(own, target, name, split.orientation, split.after);
        return;
    }

    if (zone != DropZone::Centre) {
        splitPaneForDrop(sourceBar, target, name, split.orientation, split.after);
        return;
    }
    if (target == source)
        return;
    QStringList names = paneSessionNames(target);
    insertTabName(names, name, int(names.size()));
    paneTree.setTabs(target, names);
    removeSessionFromPane(source, name, true);
    showSessionByName(target, name);
    updatePaneChrome();
    window->layouts()->saveSessionLayout(false, false);
}

void SessionPanes::splitPaneForDrop(SessionTabBar *sourceBar, ResultDisplay *target, const QString &name,
                                  Qt::Orientation orientation, bool after)
{
    ResultDisplay *source = displayForTabBar(sourceBar);
    Session *moved = sessions.value(name);
    if (!source || !target || !moved || !paneSessionNames(source).contains(name, Qt::CaseInsensitive))
        return;
    QWidget *targetPane = paneWidget(target);
    auto *splitter = targetPane ? qobject_cast<QSplitter *>(targetPane->parentWidget()) : nullptr;
    Editor *targetEditor = paneEditor(target);
    if (!splitter || !targetEditor || splitter->indexOf(targetPane) < 0)
        return;

    // The new pane, looking like the target pane, with the session's draft.
    if (paneTree.shownSession(source) == name)
        capturePaneDraft(source);
    const auto [newDisplay, newEditor] = createPaneWidgets(target, targetEditor);
    moved->loadIfDeferred();
    newEditor->setText(moved->editorText);
    newEditor->setCursorPosition(int(newEditor->text().size()));
    newEditor->rehighlight();
    QWidget *newPane = createWiredPane(newDisplay, newEditor);
    insertPaneBeside(splitter, targetPane, newPane, orientation, after, paneTree.splitter()->styleSheet());

    showInNewPane(newDisplay, newEditor, moved);
    newDisplay->refresh();
    newEditor->updateHistory();
    newEditor->refreshAutoCalc();

    // The session leaves its source pane, which goes when it is left empty.
    removeSessionFromPane(source, name, true);
    applySplitterColors(window);
    updatePaneChrome();
    // The drop is the user's latest action: a focus return still pending
    // from the window's activation must not take the new pane's place.
    clearFocusNavigation();
    setActivePane(newDisplay, newEditor, false);
    updateSessionTabs();
    window->layouts()->saveSessionLayout(false, false);
}

// ---- a drag that nobody took ---------------------------------------------------------------

MainWindow *SessionPanes::tearOffSessionTab(SessionTabBar *bar, const QString &name, const QPoint &globalPos)
{
    ResultDisplay *source = displayForTabBar(bar);
    if (name.isEmpty() || !source || window->lifecycle()->hasPersistedState()
        || !paneSessionNames(source).contains(name, Qt::CaseInsensitive))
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

    Session *original = sessions.value(name);
    if (!original)
        return torn;

    // The new window holds the session alone: its own first session goes.
    if (paneTree.shownSession(source) == name)
        capturePaneDraft(source);
    auto *copy = new Session(*original);
    copy->setName(name);
    SessionPanes *tornPanes = torn->panes();
    if (tornPanes->display)
        tornPanes->display->setSession(nullptr, false);
    if (tornPanes->editor)
        tornPanes->editor->setSession(nullptr);
    const SessionTable own = std::exchange(tornPanes->sessions, SessionTable());
    tornPanes->session = nullptr;
    tornPanes->evaluator = nullptr;
    torn->persistence()->replaceScrollMemory({}, {});
    qDeleteAll(own);
    tornPanes->sessions.insert(name, copy);
    tornPanes->paneTree.setTabs(tornPanes->display, {name});
    tornPanes->paneTree.setShown(tornPanes->display, name);
    torn->panes()->activateSession(copy);
    torn->globalDefinitions()->applyGlobalDefinitions();
    torn->panes()->updatePaneChrome();
    torn->panes()->updateSessionTabs();

    // This window lets the session go.
    releaseMovedSession(source, name);
    torn->layouts()->saveSessionLayout(false, false);
    window->layouts()->saveSessionLayout(false, false);
    return torn;
}
