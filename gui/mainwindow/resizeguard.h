// The resize guard's decision, without a window.
//
// When a dock, the keypad or a bar is toggled, the window remembers its size
// for a short while and undoes the resizes the window manager makes in
// reaction. `sizeRestoreNeeded` decides whether a size the window system
// gave the window is such a reaction. Pure function; nothing fails.
#pragma once

#include <QList>
#include <QSize>

struct SizeGuardState {
    // The guard's time ran out.
    bool expired = true;
    // The size the window keeps while the guard runs.
    QSize rememberedSize;
    // Sizes the window took by its own layout; one of them, expanded to the
    // minimum size, is the window manager's answer to a toggle.
    QList<QSize> acceptedSizes;
};

// The window is to return to `rememberedSize` after getting `size`: never
// once the guard expired or for the remembered size itself; always with no
// accepted sizes or below `minimum`; else exactly for an accepted size
// expanded to `minimum`.
bool sizeRestoreNeeded(const SizeGuardState &guard, QSize size, QSize minimum);
