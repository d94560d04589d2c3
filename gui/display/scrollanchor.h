// Where a history view was scrolled to, in a form that survives a rebuild of
// its document: the first visible text block and how many pixels of that
// block lay above the viewport.
//
// Invariants: block -1 means "no position" (an empty view); offset is never
// negative in a position made by a view.
// Error discipline: plain data; consumers ignore a negative block.
#pragma once

struct ScrollAnchor
{
    int block = -1;
    int offset = 0;

    bool operator==(const ScrollAnchor &o) const { return block == o.block && offset == o.offset; }
};
