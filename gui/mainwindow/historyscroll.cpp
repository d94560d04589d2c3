// The scroll of a window's history views (see historyscroll.h).
#include "historyscroll.h"

#include "display/resultdisplay.h"
#include "sessionpanes.h"
#include "windowpersistence.h"
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <climits>

HistoryScroll::HistoryScroll(QObject *window, SessionPanes *panesArg, WindowPersistence *persistenceArg)
    : QObject(window), panes(panesArg), persistence(persistenceArg)
{
    Q_ASSERT(window && panes && persistence);
}

void HistoryScroll::restoreDisplayScroll(int value)
{
    restorePaneScroll(panes->currentDisplay(), value);
}

void HistoryScroll::restorePaneScroll(ResultDisplay *paneDisplay, int value)
{
    if (!paneDisplay)
        return;
    // The lambda keeps the requested value, not the clamped one, so the second pass can reach what
    // the first could not: 500 in a range of 0 to 300 gives 300 now, and 500 once the range has
    // grown to 800. INT_MAX lands on the maximum each time.
    auto apply = [value](ResultDisplay *d) {
        QScrollBar *bar = d->verticalScrollBar();
        bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    };
    apply(paneDisplay);
    // The display may be deleted before the timer fires, so it is held weakly; with this as
    // context, the call is dropped if the HistoryScroll goes first.
    QPointer<ResultDisplay> target(paneDisplay);
    QTimer::singleShot(0, this, [target, apply] {
        if (target)
            apply(target);
    });
}

void HistoryScroll::rememberRecallScroll(ResultDisplay *paneDisplay)
{
    if (!paneDisplay)
        return;
    // A view with nothing to scroll, range 0 to 0, counts as being at the bottom.
    const QScrollBar *bar = paneDisplay->verticalScrollBar();
    // At the bottom the view is to stay at the bottom, whatever the range is then.
    recallScrollValues.insert(paneDisplay, bar->value() >= bar->maximum() ? INT_MAX : bar->value());
}

void HistoryScroll::restoreRecallScroll(ResultDisplay *paneDisplay)
{
    const auto it = recallScrollValues.constFind(paneDisplay);
    if (it == recallScrollValues.constEnd())
        return;
    // Copied out before the erase, which invalidates the iterator. The entry is used once: a
    // second restore without a new remember does nothing.
    const int value = it.value();
    recallScrollValues.erase(it);
    restorePaneScroll(paneDisplay, value);
}

void HistoryScroll::forgetPane(ResultDisplay *paneDisplay)
{
    // The key is a bare pointer, so an entry left behind could later match a new display at the
    // same address.
    recallScrollValues.remove(paneDisplay);
}

void HistoryScroll::rememberScroll(const QString &name, ResultDisplay *paneDisplay)
{
    Q_ASSERT(paneDisplay);
    const QScrollBar *bar = paneDisplay->verticalScrollBar();
    persistence->rememberScroll(name, paneDisplay->scrollPosition(),
                                bar->value() == bar->maximum() ? INT_MAX : bar->value());
}

void HistoryScroll::returnToRememberedScroll(const QString &name)
{
    ResultDisplay *display = panes->currentDisplay();
    if (!display)
        return;
    // The position first, then the value (INT_MAX: the bottom).
    const ScrollAnchor anchor = persistence->scrollAnchor(name);
    const int value = persistence->scrollValue(name);
    // A negative block or value skips its part; with both present, the value is applied last.
    auto restore = [anchor, value](ResultDisplay *d) {
        if (anchor.block >= 0)
            d->restoreScrollPosition(anchor);
        if (value >= 0)
            d->setScrollValue(value);
    };
    restore(display);
    QPointer<SessionPanes> activePanes(panes);
    QTimer::singleShot(0, this, [activePanes, restore] {
        if (activePanes && activePanes->currentDisplay())
            restore(activePanes->currentDisplay());
    });
}
