// PaneTree: the pane registries and the lookups of a window's pane tree.
#include "panetree.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "sessiontabbar.h"

#include <QSplitter>

void PaneTree::setCentralArea(QWidget *hostWidget, QVBoxLayout *hostLayout, QSplitter *rootSplitter)
{
    Q_ASSERT(hostWidget && hostLayout && rootSplitter);
    host = hostWidget;
    layout = hostLayout;
    root = rootSplitter;
}

QList<ResultDisplay *> PaneTree::displays() const
{
    QList<ResultDisplay *> out;
    // Before setCentralArea has run the root is null, which gives an empty list.
    collectResultDisplays(root, out);
    return out;
}

QList<Editor *> PaneTree::editors() const
{
    QList<Editor *> found;
    for (ResultDisplay *d : displays()) {
        // This search is recursive and takes the first editor at any depth under the display's
        // parent, whereas paneEditor looks at direct children only. A pane without an editor adds
        // nothing, so positions here need not match those in displays().
        QWidget *pane = d ? d->parentWidget() : nullptr;
        if (Editor *e = pane ? pane->findChild<Editor *>() : nullptr)
            found.append(e);
    }
    return found;
}

QStringList PaneTree::sessionNames(ResultDisplay *display) const
{
    // An unknown display yields an empty default from value(), and the lookup adds no entry to the
    // hash.
    const QStringList names = tabs.value(display);
    if (!names.isEmpty())
        return names;
    const QString name = shown.value(display);
    return name.isEmpty() ? QStringList() : QStringList{name};
}

void PaneTree::renameSession(const QString &old, const QString &now)
{
    // Only hash values are rewritten, never keys, so editing them during the iteration is valid.
    // Tab order stays too: renaming A to C turns A, B into C, B.
    for (QString &name : shown)
        if (name == old)
            name = now;
    for (QStringList &names : tabs)
        for (QString &tab : names)
            if (tab == old)
                tab = now;
}

bool PaneTree::isListed(const QString &name) const
{
    bool listed = false;
    for (const QStringList &names : tabs)
        listed = listed || names.contains(name);
    for (const QString &entry : shown)
        listed = listed || entry == name;
    return listed;
}

bool PaneTree::isSessionShown(const QString &name) const
{
    // This walks the panes now under the root, so a registered pane that has left the tree does
    // not count, unlike in isListed. Through sessionNames a pane with an empty tab list still
    // counts by its shown session.
    for (ResultDisplay *d : displays())
        if (sessionNames(d).contains(name, Qt::CaseInsensitive))
            return true;
    return false;
}

void PaneTree::registerPane(ResultDisplay *display, SessionTabBar *bar)
{
    Q_ASSERT(display && bar);
    tabBars.insert(display, bar);
    barDisplays.insert(bar, display);
}

void PaneTree::forgetPane(ResultDisplay *display)
{
    shown.remove(display);
    tabs.remove(display);
    // The bar is the key of the inverse map, so it has to be fetched while its entry is being
    // removed. For an unknown display take() gives null and the inverse map is left alone.
    if (SessionTabBar *bar = tabBars.take(display))
        barDisplays.remove(bar);
}

void PaneTree::clear()
{
    shown.clear();
    tabs.clear();
    tabBars.clear();
    barDisplays.clear();
}

void collectResultDisplays(QWidget *root, QList<ResultDisplay *> &out)
{
    if (!root)
        return;
    // The search stops at a display, so nothing nested inside one is collected.
    if (auto *d = qobject_cast<ResultDisplay *>(root)) {
        out.append(d);
        return;
    }
    if (auto *splitter = qobject_cast<QSplitter *>(root)) {
        for (int i = 0; i < splitter->count(); ++i)
            collectResultDisplays(splitter->widget(i), out);
        return;
    }
    // A plain widget, such as the pane widget wrapped around a display, is searched at all depths.
    out += root->findChildren<ResultDisplay *>();
}

Editor *paneEditor(QWidget *widget)
{
    if (!widget || !widget->parentWidget())
        return nullptr;
    return widget->parentWidget()->findChild<Editor *>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget *paneWidget(QWidget *display)
{
    // The walk starts at the widget itself, so a display placed directly in a splitter is its own
    // pane widget. At a top-level widget the cast of the null parent gives null and the loop ends.
    for (QWidget *w = display; w; w = w->parentWidget())
        if (qobject_cast<QSplitter *>(w->parentWidget()))
            return w;
    return nullptr;
}

bool activePaneFrameShown(int editorDisplayStyle, int windowCount, int paneCount)
{
    // All three conditions must hold to hide the frame: style 1 with one window and two panes
    // still shows it.
    return !(editorDisplayStyle == 1 && windowCount == 1 && paneCount == 1);
}
