// Main window: the history views' scroll restore (now and once more on the
// next turn of the event loop, when the view's range may have changed) and
// the scroll memory of a recall of earlier expressions; Copy and the source
// it copies from.
#include "mainwindow.h"

#include "display/resultdisplay.h"
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <climits>

// ---- scrolling ---------------------------------------------------------------------------------

void MainWindow::restoreDisplayScroll(int value)
{
    restorePaneScroll(display, value);
}

void MainWindow::restorePaneScroll(ResultDisplay *paneDisplay, int value)
{
    if (!paneDisplay)
        return;
    auto apply = [value](ResultDisplay *d) {
        QScrollBar *bar = d->verticalScrollBar();
        bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    };
    apply(paneDisplay);
    QPointer<ResultDisplay> target(paneDisplay);
    QTimer::singleShot(0, this, [target, apply] {
        if (target)
            apply(target);
    });
}

void MainWindow::rememberRecallScroll(ResultDisplay *paneDisplay)
{
    if (!paneDisplay)
        return;
    const QScrollBar *bar = paneDisplay->verticalScrollBar();
    // At the bottom the view is to stay at the bottom, whatever the range is then.
    recallScrollValues.insert(paneDisplay, bar->value() >= bar->maximum() ? INT_MAX : bar->value());
}

void MainWindow::restoreRecallScroll(ResultDisplay *paneDisplay)
{
    const auto it = recallScrollValues.constFind(paneDisplay);
    if (it == recallScrollValues.constEnd())
        return;
    const int value = it.value();
    recallScrollValues.erase(it);
    restorePaneScroll(paneDisplay, value);
}

// ---- copy --------------------------------------------------------------------------------------

void MainWindow::copy()
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(copySource))
        edit->copy();
}

void MainWindow::handleCopyAvailable(bool available)
{
    if (available && sender())
        copySource = qobject_cast<QWidget *>(sender());
    syncEditActions();
}
