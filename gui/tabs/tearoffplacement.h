// Tear-off placement: where the window opens that takes a session tab
// dropped outside every window.
//
// The window's top-left corner goes a quarter of its width left of the
// pointer and 18 pixels above it, so that the pointer rests on its tab row;
// then the window is moved into the available area of the screen under the
// pointer as far as it fits: a window that does not fit keeps the area's
// left and top edges. An empty area moves nothing. Pure function.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a torn-off window of the given frame size for a drop
// at pointer, kept within available (global coordinates).
QPoint tornOffWindowPosition(const QPoint &pointer, const QSize &frameSize, const QRect &available);
