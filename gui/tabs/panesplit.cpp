// Pane splits: size sharing, the neighbour rule and the tree collapse.
#include "panesplit.h"

#include "appearance/styling.h"

#include <QSplitter>
#include <QWidget>

#include <algorithm>

SplitShare shareSplitSize(int size)
{
    SplitShare share;
    share.first = std::max(1, size / 2);
    share.second = std::max(1, size - share.first);
    return share;
}

ResultDisplay *neighbourPane(const QList<ResultDisplay *> &panes, ResultDisplay *active)
{
    const qsizetype p = panes.indexOf(active);
    if (p >= 0 && p + 1 < panes.size())
        return panes.at(p + 1);
    if (p > 0)
        return panes.at(p - 1);
    for (ResultDisplay *d : panes)
        if (d != active)
            return d;
    return nullptr;
}

namespace {

// Takes the splitter out of the tree and deletes it once control is back in
// the event loop.
void retireSplitter(QSplitter *splitter)
{
    splitter->hide();
    splitter->setParent(nullptr);
    splitter->deleteLater();
}

} // namespace

void collapseSplitterChild(QSplitter *splitter)
{
    if (!splitter)
        return;
    // Children first, so that a chain of single-child splitters folds at once.
    for (int i = splitter->count() - 1; i >= 0; --i)
        collapseSplitterChild(qobject_cast<QSplitter *>(splitter->widget(i)));

    for (int i = splitter->count() - 1; i >= 0; --i) {
        auto *child = qobject_cast<QSplitter *>(splitter->widget(i));
        if (!child)
            continue;
        if (child->count() == 0) {
            retireSplitter(child);
        } else if (child->count() == 1) {
            // The lone grandchild takes its parent's place, with its size.
            const QList<int> sizes = splitter->sizes();
            QWidget *only = child->widget(0);
            splitter->insertWidget(i, only);
            retireSplitter(child);
            if (sizes.size() == splitter->count())
                splitter->setSizes(sizes);
        }
    }
}

void collapseSingleChildSplitters(QSplitter *root)
{
    if (!root)
        return;
    collapseSplitterChild(root);
    while (root->count() == 1) {
        auto *only = qobject_cast<QSplitter *>(root->widget(0));
        if (!only)
            break;
        const Qt::Orientation orientation = only->orientation();
        const QList<int> sizes = only->sizes();
        QList<QWidget *> children;
        for (int i = 0; i < only->count(); ++i)
            children.append(only->widget(i));
        root->setOrientation(orientation);
        for (QWidget *child : children)
            root->addWidget(child);
        retireSplitter(only);
        if (sizes.size() == root->count())
            root->setSizes(sizes);
    }
}

QSplitter *insertPaneBeside(QSplitter *parent, QWidget *pane, QWidget *newPane, Qt::Orientation orientation,
                            bool after)
{
    Q_ASSERT(newPane);
    const int i = parent && pane ? parent->indexOf(pane) : -1;
    if (i < 0)
        return nullptr;
    // The old pane's size along the split, shared by the two panes.
    const QList<int> sizes = parent->sizes();
    const int size = i < sizes.size() ? sizes.at(i)
                                      : std::max(1, orientation == Qt::Horizontal ? pane->width() : pane->height());
    const SplitShare share = shareSplitSize(size);

    if (parent->orientation() == orientation) {
        parent->insertWidget(after ? i + 1 : i, newPane);
        if (i < sizes.size()) {
            QList<int> shared = sizes;
            shared[i] = after ? share.first : share.second;
            shared.insert(after ? i + 1 : i, after ? share.second : share.first);
            if (shared.size() == parent->count())
                parent->setSizes(shared);
        }
        return parent;
    }

    // Across the splitter a two-pane splitter takes the old pane's place.
    auto *nested = new QSplitter(orientation);
    nested->setChildrenCollapsible(false);
    nested->setHandleWidth(1);
    copySplitterHandleColors(parent, nested);
    parent->insertWidget(i, nested);
    nested->addWidget(after ? pane : newPane);
    nested->addWidget(after ? newPane : pane);
    if (parent->count() == sizes.size())
        parent->setSizes(sizes);
    nested->setSizes({share.first, share.second});
    return nested;
}
