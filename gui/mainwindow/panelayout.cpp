// The panes' side of the session layout document (see panelayout.h). The
// pane tree, tabs, scroll memory and unfinished editor lines of the window as
// the layout writer records them, and the rebuild of the pane tree over a
// restored table of sessions. The document's writer and the restore's other
// steps are the window's WindowLayouts.
//
// The document itself is read and written by layoutdocument.h, without
// widgets; this file gathers the panes' state into its plain values and
// applies what the reader hands back. Everything here runs on the GUI
// thread.
#include "panelayout.h"

#include "historyscroll.h"
#include "sessionpanes.h"

#include "appearance/styling.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "layoutdocument.h"
#include "mainwindow.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include "session.h"
#include "tabs/sessiontabbar.h"
#include "text/definitionlines.h"
#include <QJsonArray>
#include <QPointer>
#include <QSignalBlocker>
#include <QSplitter>

namespace {

// {"text", "cursor"} of a pane's editor; {} without an editor.
QJsonObject editorStateJson(Editor *editor)
{
    if (!editor)
        return QJsonObject();
    return layoutEditorStateJson(editor->text(), editor->cursorPosition());
}

// The node's "sizes" go to the splitter when they are as many as its
// children; otherwise the splitter keeps its own sizes.
void applySplitterSizes(QSplitter *splitter, const QJsonObject &node)
{
    Q_ASSERT(splitter);
    const QJsonArray sizes = node.value(QStringLiteral("sizes")).toArray();
    if (sizes.isEmpty() || sizes.size() != splitter->count())
        return;
    QList<int> values;
    for (const QJsonValue &v : sizes)
        values.append(v.toInt(0));
    splitter->setSizes(values);
}

// The editor's text and cursor from a tab's editor state: the cursor within
// the text; a text that is not blank gets its preview.
void restoreEditorState(Editor *editor, const QJsonObject &state, const QString &defaultText)
{
    if (!editor)
        return;
    const LayoutEditorState restored = layoutEditorState(state, defaultText);
    {
        const QSignalBlocker block(editor);
        editor->setText(restored.text);
        editor->setCursorPosition(qBound(0, restored.cursor, int(restored.text.size())));
    }
    if (!restored.text.trimmed().isEmpty())
        editor->refreshAutoCalc();
}

} // namespace

PaneLayout::PaneLayout(MainWindow *windowArg, SessionPanes *panesArg, WindowPersistence *persistenceArg,
                       HistoryScroll *historyScrollArg)
    : QObject(windowArg), window(windowArg), panes(panesArg), persistence(persistenceArg),
      historyScroll(historyScrollArg)
{
    Q_ASSERT(window && panes && persistence && historyScroll);
}

// ---- writing the layout ------------------------------------------------------------------------

void PaneLayout::captureScrollState()
{
    for (ResultDisplay *d : panes->displays()) {
        const QString name = panes->displayedSessionName(d);
        if (!name.isEmpty())
            historyScroll->rememberScroll(name, d);
    }
}

void PaneLayout::recordLayout(LayoutWindow &state, bool editorsCaptured) const
{
    Q_ASSERT(panes->currentSession());
    state.activeSession = panes->currentSession()->name;
    // The panes' sessions, or every session of the window when they list none.
    const QList<ResultDisplay *> shown = panes->displays();
    for (ResultDisplay *d : shown)
        for (const QString &n : panes->paneSessionNames(d))
            if (!n.isEmpty())
                state.tabNames.append(n);
    if (state.tabNames.isEmpty())
        state.tabNames = panes->sessionTable().keys();
    state.scrollAnchors = persistence->scrollAnchors();
    state.scrollValues = persistence->scrollValues();
    if (editorsCaptured) {
        // The editor goes with the session the current pane shows.
        state.editorSession = panes->currentDisplay() ? panes->tree().shownSession(panes->currentDisplay()) : QString();
        state.editorState = panes->currentDisplay() ? editorStateJson(paneEditor(panes->currentDisplay())) : QJsonObject();
    }
    // A window of several panes records how they are split.
    if (panes->tree().splitter() && shown.size() > 1)
        state.paneTree = paneTreeNode(panes->tree().splitter(), editorsCaptured);
}

LayoutPaneNode PaneLayout::paneTreeNode(QWidget *node, bool editorsCaptured) const
{
    LayoutPaneNode result;
    if (!node)
        return result;
    if (auto *splitter = qobject_cast<QSplitter *>(node)) {
        result.kind = LayoutPaneNode::Split;
        result.horizontal = splitter->orientation() == Qt::Horizontal;
        result.sizes = splitter->sizes();
        for (int i = 0; i < splitter->count(); ++i)
            result.children.append(paneTreeNode(splitter->widget(i), editorsCaptured));
        return result;
    }
    // Any other widget is a pane when a result display lies in it.
    QList<ResultDisplay *> found;
    collectResultDisplays(node, found);
    if (found.isEmpty())
        return result;
    ResultDisplay *d = found.first();
    result.kind = LayoutPaneNode::Pane;
    result.active = panes->tree().shownSession(d);
    result.tabs = panes->paneSessionNames(d);
    if (editorsCaptured)
        result.editorState = editorStateJson(paneEditor(d));
    return result;
}

// ---- restoring the layout ----------------------------------------------------------------------

struct PaneLayout::LayoutBuild {
    QString activeName;
    // The pane that stays when the window had exactly one; null once taken.
    QPointer<QWidget> reusablePane;
    QPointer<ResultDisplay> reusableDisplay;
    QPointer<Editor> reusableEditor;
    SessionTabBar *reusableBar = nullptr;
    bool reused = false;
    // New panes look like the window's panes before the restore.
    QPointer<ResultDisplay> fontDisplay;
    QPointer<Editor> fontEditor;
    ResultDisplay *firstDisplay = nullptr;
    Editor *firstEditor = nullptr;
    ResultDisplay *activeDisplay = nullptr;
    Editor *activeEditor = nullptr;
};

SessionTable PaneLayout::rebuildFromLayout(const LayoutDocument &layout, const SessionTable &fresh, Session *active,
                                           const QString &activeName)
{
    const QJsonObject &root = layout.root;
    const QString rootType = root.value(QStringLiteral("type")).toString();
    LayoutBuild build;
    build.activeName = activeName;
    build.fontDisplay = panes->currentDisplay();
    build.fontEditor = panes->currentEditor();

    // The pane is reused when it is the central splitter's only child.
    QWidget *currentPane = panes->currentDisplay() ? paneWidget(panes->currentDisplay()) : nullptr;
    if (currentPane && panes->tree().splitter()->count() == 1 && panes->tree().splitter()->widget(0) == currentPane) {
        build.reusablePane = currentPane;
        build.reusableDisplay = panes->currentDisplay();
        build.reusableEditor = panes->currentEditor();
        build.reusableBar = panes->tree().tabBar(panes->currentDisplay());
        panes->currentEditor()->emitAutoCalcDisabled();
        panes->currentEditor()->stopAutoCompletion();
    }

    // The old sessions are set aside; every other pane goes.
    const SessionTable old = panes->installSessions(fresh);
    clearCentralSplitter(build.reusablePane);

    // The pane tree of the window object.
    bool built = false;
    if (rootType == QLatin1String("split")) {
        panes->tree().splitter()->setOrientation(root.value(QStringLiteral("orientation")).toString()
                                                == QLatin1String("vertical")
                                            ? Qt::Vertical
                                            : Qt::Horizontal);
        int position = 0;
        for (const QJsonValue &v : root.value(QStringLiteral("children")).toArray()) {
            if (!v.isObject())
                continue;
            QWidget *child = buildSplitterTree(build, v.toObject());
            if (!child)
                continue;
            if (panes->tree().splitter()->indexOf(child) != position)
                panes->tree().splitter()->insertWidget(position, child);
            ++position;
        }
        applySplitterSizes(panes->tree().splitter(), root);
    } else if (QWidget *pane = buildPaneFromLayout(build, root)) {
        if (panes->tree().splitter()->indexOf(pane) < 0)
            panes->tree().splitter()->addWidget(pane);
    }
    built = build.firstDisplay != nullptr;

    // No pane came out of the tree: one pane holds every restored session.
    if (panes->tree().splitter()->count() == 0 || !built) {
        clearCentralSplitter(build.reusablePane);
        build.firstDisplay = build.activeDisplay = nullptr;
        build.firstEditor = build.activeEditor = nullptr;
        const QJsonObject single{{QStringLiteral("type"), QStringLiteral("pane")},
                                 {QStringLiteral("active"), build.activeName},
                                 {QStringLiteral("tabs"), layout.tabEntries}};
        if (QWidget *pane = buildPaneFromLayout(build, single))
            if (panes->tree().splitter()->indexOf(pane) < 0)
                panes->tree().splitter()->addWidget(pane);
    }

    // A pane that was not reused has no place in the tree; it lets go of
    // its old session before the old sessions are destroyed.
    if (build.reusablePane && !build.reused) {
        panes->unregisterPane(build.reusableDisplay);
        QObject::disconnect(build.reusableDisplay, nullptr, window, nullptr);
        QObject::disconnect(build.reusableEditor, nullptr, window, nullptr);
        deleteLaterSafely(build.reusablePane);
    }

    // The pane of the active session (else the first) becomes the window's.
    ResultDisplay *shownDisplay = build.activeDisplay ? build.activeDisplay : build.firstDisplay;
    Editor *shownEditor = build.activeDisplay ? build.activeEditor : build.firstEditor;
    Q_ASSERT(shownDisplay && shownEditor);
    panes->takeOverActivePane(shownDisplay, shownEditor);

    panes->updatePaneChrome();
    panes->activateRestoredSession(active);

    return old;
}

void PaneLayout::clearCentralSplitter(QWidget *keep)
{
    // From the last child to the first; their panes leave the tables now
    // and their sessions before the old sessions are destroyed.
    for (int i = panes->tree().splitter()->count() - 1; i >= 0; --i) {
        QWidget *child = panes->tree().splitter()->widget(i);
        if (child == keep)
            continue;
        QList<ResultDisplay *> displays;
        collectResultDisplays(child, displays);
        for (ResultDisplay *d : displays) {
            QObject::disconnect(d, nullptr, window, nullptr);
            if (Editor *e = paneEditor(d))
                QObject::disconnect(e, nullptr, window, nullptr);
            panes->unregisterPane(d);
        }
        deleteLaterSafely(child);
    }
    panes->clearPaneRegistries();
}

QWidget *PaneLayout::buildPaneFromLayout(LayoutBuild &build, const QJsonObject &node)
{
    // The node's sessions that were restored (the walker lists each once),
    // the others taken out of its list in place.
    QStringList names = tabNodeSessionNames(node);
    names.removeIf([this](const QString &n) { return !panes->sessionTable().contains(n); });
    if (names.isEmpty())
        return nullptr;
    QString activeName = normalizedSessionName(node.value(QStringLiteral("active")).toString());
    if (!panes->sessionTable().contains(activeName))
        activeName = names.first();
    if (!names.contains(activeName, Qt::CaseInsensitive))
        names.prepend(activeName);

    // The reusable pane first, else a new pane like the window's others.
    QWidget *pane = nullptr;
    ResultDisplay *paneDisplay = nullptr;
    Editor *paneEditorWidget = nullptr;
    if (build.reusablePane && !build.reused) {
        pane = build.reusablePane;
        paneDisplay = build.reusableDisplay;
        paneEditorWidget = build.reusableEditor;
        build.reused = true;
        if (build.reusableBar)
            panes->registerPane(paneDisplay, build.reusableBar);
    } else {
        Q_ASSERT(build.fontDisplay && build.fontEditor);
        const auto [newDisplay, newEditor] = panes->createPaneWidgets(build.fontDisplay, build.fontEditor);
        newDisplay->setSessionTabCount(1);
        paneDisplay = newDisplay;
        paneEditorWidget = newEditor;
        pane = panes->createWiredPane(paneDisplay, paneEditorWidget);
    }
    panes->setPaneShown(paneDisplay, activeName);
    panes->listPaneTabs(paneDisplay, names);

    // The shown session is read now; its editor line comes back.
    {
        const QSignalBlocker blockDisplay(paneDisplay);
        const QSignalBlocker blockEditor(paneEditorWidget);
        Session *shown = panes->sessionTable().value(activeName);
        paneDisplay->setSession(shown, false);
        QString defaultText;
        if (shown) {
            paneEditorWidget->setSession(shown);
            if (shown->hasDeferredLoader())
                shown->performDeferredLoad();
            defaultText = shown->editorText;
        }
        restoreEditorState(paneEditorWidget, tabEditorState(node, activeName), defaultText);
    }
    if (!build.firstDisplay) {
        build.firstDisplay = paneDisplay;
        build.firstEditor = paneEditorWidget;
    }
    if (activeName == build.activeName) {
        build.activeDisplay = paneDisplay;
        build.activeEditor = paneEditorWidget;
    }
    return pane;
}

QWidget *PaneLayout::buildSplitterTree(LayoutBuild &build, const QJsonObject &node)
{
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("pane"))
        return buildPaneFromLayout(build, node);
    auto *splitter = new QSplitter(node.value(QStringLiteral("orientation")).toString() == QLatin1String("vertical")
                                       ? Qt::Vertical
                                       : Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);
    copySplitterHandleColors(panes->tree().splitter(), splitter);
    for (const QJsonValue &v : node.value(QStringLiteral("children")).toArray())
        if (v.isObject())
            if (QWidget *child = buildSplitterTree(build, v.toObject()))
                splitter->addWidget(child);
    applySplitterSizes(splitter, node);
    return splitter;
}

void PaneLayout::restoreScrollPositions()
{
    for (ResultDisplay *d : panes->displays()) {
        const QString name = panes->displayedSessionName(d);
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
