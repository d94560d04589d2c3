// PaneTree: the pane registries and the lookups of a window's pane tree.
#include "panetree.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "sessiontabbar.h"

#include <QSplitter>

QList<ResultDisplay *> PaneTree::displays() const
{
    QList<ResultDisplay *> out;
    collectResultDisplays(splitter, out);
    return out;
}

QStringList PaneTree::sessionNames(ResultDisplay *display) const
{
    const QStringList tabs = tabNames.value(display);
    if (!tabs.isEmpty())
        return tabs;
    const QString shown = shownSession.value(display);
    return shown.isEmpty() ? QStringList() : QStringList{shown};
}

bool PaneTree::isSessionShown(const QString &name) const
{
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
    shownSession.remove(display);
    tabNames.remove(display);
    if (SessionTabBar *bar = tabBars.take(display))
        barDisplays.remove(bar);
}

void collectResultDisplays(QWidget *root, QList<ResultDisplay *> &out)
{
    if (!root)
        return;
    if (auto *d = qobject_cast<ResultDisplay *>(root)) {
        out.append(d);
        return;
    }
    if (auto *splitter = qobject_cast<QSplitter *>(root)) {
        for (int i = 0; i < splitter->count(); ++i)
            collectResultDisplays(splitter->widget(i), out);
        return;
    }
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
    for (QWidget *w = display; w; w = w->parentWidget())
        if (qobject_cast<QSplitter *>(w->parentWidget()))
            return w;
    return nullptr;
}

bool activePaneFrameShown(int editorDisplayStyle, int windowCount, int paneCount)
{
    return !(editorDisplayStyle == 1 && windowCount == 1 && paneCount == 1);
}
