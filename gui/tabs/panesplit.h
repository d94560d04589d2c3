// Pane splits: how a split shares the old pane's size between the two panes,
// which pane takes over from one that goes away, and how the splitter tree
// is kept minimal after a pane leaves it.
//
// Invariants after collapseSingleChildSplitters: no splitter below the root
// has fewer than two children; the root may hold a single pane, and it takes
// over the orientation of a lone nested splitter it is left holding.
// Splitters that leave the tree are unparented and deleted later, so that a
// caller still on the stack of one of their children is safe.
// Nothing here fails: null splitters and empty lists are left alone. GUI
// thread only.
#pragma once

#include <QList>
#include <QString>

class QSplitter;
class QWidget;
class ResultDisplay;

// The two parts of a pane's size after a split: the pane that comes first in
// the splitter gets `first`, the other one `second`.
struct SplitShare {
    int first = 1;
    int second = 1;
    bool operator==(const SplitShare &) const = default;
};

// first = max(1, size / 2), second = max(1, size − first), integer division.
SplitShare shareSplitSize(int size);

// Puts newPane beside pane, a child of parent, along orientation: after it
// (right, below) or before it. Along parent's orientation newPane joins
// parent; across it a new splitter of that orientation (children not
// collapsible, 1 px handles, parent's handle colours) takes pane's place and
// holds both. pane's former size is shared between the two, the first share
// to the one that comes first. Answers the splitter that holds them; null,
// with nothing changed, when pane is not a child of parent.
QSplitter *insertPaneBeside(QSplitter *parent, QWidget *pane, QWidget *newPane, Qt::Orientation orientation,
                            bool after);

// The pane that takes over when the pane at position `active` of `panes`
// (tree order) goes away: the one after it, else the one before it; when
// `active` is not in the list, the first pane that is not `active`; null
// when there is no other pane.
ResultDisplay *neighbourPane(const QList<ResultDisplay *> &panes, ResultDisplay *active);

// Dissolves, below splitter (last child first, depth first), every child
// splitter with no child (deleted) or one child (which takes its place).
void collapseSplitterChild(QSplitter *splitter);

// collapseSplitterChild of root, then, while root holds exactly one child
// that is a splitter, that splitter's children, sizes and orientation move up
// into root.
void collapseSingleChildSplitters(QSplitter *root);
