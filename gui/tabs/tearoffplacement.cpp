// Tear-off placement: the drop point, then the screen's available area.
#include "tearoffplacement.h"

#include <algorithm>

QPoint tornOffWindowPosition(const QPoint &pointer, const QSize &frameSize, const QRect &available)
{
    const QPoint wanted(pointer.x() - frameSize.width() / 4, pointer.y() - 18);
    if (available.isEmpty())
        return wanted;
    // Right and bottom edges first, so that the left and top edges win for
    // a window larger than the area.
    const int lastX = available.left() + available.width() - frameSize.width();
    const int lastY = available.top() + available.height() - frameSize.height();
    return {std::max(available.left(), std::min(wanted.x(), lastX)),
            std::max(available.top(), std::min(wanted.y(), lastY))};
}
