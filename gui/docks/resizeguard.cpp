// The resize guard of a main window (see resizeguard.h).
#include "resizeguard.h"

#include <QDockWidget>

bool sizeRestoreNeeded(const SizeGuardState &guard, QSize size, QSize minimum)
{
    if (guard.expired || size == guard.rememberedSize)
        return false;
    if (guard.acceptedSizes.isEmpty())
        return true;
    if (size.width() < minimum.width() || size.height() < minimum.height())
        return true;
    // With accepted 800x600 and minimum 700x650, the expanded size is 800x650: getting 800x650
    // asks for a restore, while 820x650 is left alone.
    for (const QSize &accepted : guard.acceptedSizes)
        if (size == accepted.expandedTo(minimum))
            return true;
    return false;
}

void ResizeGuard::arm(QSize size, bool acceptCurrent)
{
    remembered = size;
    // Sizes from an earlier run must not carry over. While the list stays empty, every size other
    // than the remembered one asks for a restore.
    accepted.clear();
    if (acceptCurrent)
        accepted.append(size);
    deadline = QDeadlineTimer(2000, Qt::CoarseTimer);
}

bool ResizeGuard::isRestoreNeeded(QSize size, QSize minimum) const
{
    const SizeGuardState guard{deadline.hasExpired(), remembered, accepted};
    return sizeRestoreNeeded(guard, size, minimum);
}

void ResizeGuard::recordDockSize(QDockWidget *dock, QSize size)
{
    // The QPointer turns null if the dock is deleted before the sizes are read.
    sizes.append({QPointer<QDockWidget>(dock), size});
}
