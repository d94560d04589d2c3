// The sessions and panes of one main window (see sessionpanes.h): the
// window's first session, the registries' narrow writers, the history
// views' scroll restore (now and once more on the next turn of the event
// loop, when the view's range may have changed) and the scroll memory of a
// recall of earlier expressions; Copy and the source it copies from.
#include "sessionpanes.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/globaldefinitions.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <climits>

SessionPanes::SessionPanes(MainWindow *windowArg) : QObject(windowArg), window(windowArg)
{
    Q_ASSERT(window);
    // The first session, named "Untitled-N" with the first free number.
    auto *first = new Session(&GlobalDefinitions::sharedNames());
    first->setName(newUntitledSessionName(sessions));
    sessions.insert(first->name, first);
    session = first;
}

// ---- the session table -------------------------------------------------------------------------

QList<Editor *> SessionPanes::editors() const
{
    QList<Editor *> found;
    for (ResultDisplay *d : displays()) {
        QWidget *pane = d ? d->parentWidget() : nullptr;
        if (Editor *e = pane ? pane->findChild<Editor *>() : nullptr)
            found.append(e);
    }
    return found;
}

void SessionPanes::adoptSession(Session *added)
{
    Q_ASSERT(added);
    sessions.insert(added->name, added);
}

void SessionPanes::setPaneTabs(ResultDisplay *paneDisplay, const QStringList &names)
{
    Q_ASSERT(paneDisplay);
    paneTree.setTabs(paneDisplay, names);
    updatePaneChrome();
}

void SessionPanes::replaceCurrentSession(Session *restored)
{
    Q_ASSERT(restored);
    Session *old = session;
    if (old)
        sessions.remove(old->name);
    sessions.insert(restored->name, restored);
    activateSession(restored);
    if (old && old != restored)
        delete old;
}

void SessionPanes::rebindCurrentEvaluator()
{
    evaluator = nullptr;
    if (session) {
        if (session->hasDeferredLoader())
            session->performDeferredLoad();
        evaluator = session->evaluator.get();
        defineBuiltIns(evaluator);
    }
}

void SessionPanes::restoreCurrentSessionOnActivation()
{
    Session *shown = display ? sessions.value(paneTree.shownSession(display)) : nullptr;
    if (shown && shown != session) {
        activateSession(shown);
    } else if (session) {
        session->loadIfDeferred();
        evaluator = session->evaluator.get();
        defineBuiltIns(evaluator);
    }
}

void SessionPanes::releaseSessions()
{
    // Panes refer to sessions; take the sessions away from them first.
    if (display)
        display->setSession(nullptr, false);
    if (editor)
        editor->setSession(nullptr);
    session = nullptr;
    evaluator = nullptr;
    window->docks()->pointAtSession(nullptr, nullptr);
    const SessionTable owned = sessions;
    sessions.clear();
    qDeleteAll(owned);
}

void SessionPanes::prepareFirstSessionOfNewWindow()
{
    Q_ASSERT(session && display && editor);
    // Untitled numbers are unique across the open windows.
    const QString name = newUntitledSessionName(openSessionNames(window));
    if (session->name != name) {
        const QString oldName = session->name;
        sessions.remove(oldName);
        session->setName(name);
        sessions.insert(session->name, session);
        paneTree.renameSession(oldName, session->name);
    }
    if (session->hasDeferredLoader())
        session->performDeferredLoad();
    session->setEditorText(QString());

    // A fresh window remembers no scroll positions.
    window->persistence()->replaceScrollMemory({}, {});
    display->setSession(session, true);
    display->refresh();
    editor->setSession(session);
    editor->setText(QString());
    editor->setCursorPosition(0);
    editor->updateHistory();
    editor->refreshAutoCalc();
    updatePaneChrome();
}

// ---- scrolling ---------------------------------------------------------------------------------

void SessionPanes::restoreDisplayScroll(int value)
{
    restorePaneScroll(display, value);
}

void SessionPanes::restorePaneScroll(ResultDisplay *paneDisplay, int value)
{
    if (!paneDisplay)
        return;
    auto apply = [value](ResultDisplay *d) {
        QScrollBar *bar = d->verticalScrollBar();
        bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    };
    apply(paneDisplay);
    QPointer<ResultDisplay> target(paneDisplay);
    QTimer::singleShot(0, window, [target, apply] {
        if (target)
            apply(target);
    });
}

void SessionPanes::rememberRecallScroll(ResultDisplay *paneDisplay)
{
    if (!paneDisplay)
        return;
    const QScrollBar *bar = paneDisplay->verticalScrollBar();
    // At the bottom the view is to stay at the bottom, whatever the range is then.
    recallScrollValues.insert(paneDisplay, bar->value() >= bar->maximum() ? INT_MAX : bar->value());
}

void SessionPanes::restoreRecallScroll(ResultDisplay *paneDisplay)
{
    const auto it = recallScrollValues.constFind(paneDisplay);
    if (it == recallScrollValues.constEnd())
        return;
    const int value = it.value();
    recallScrollValues.erase(it);
    restorePaneScroll(paneDisplay, value);
}

// ---- copy --------------------------------------------------------------------------------------

void SessionPanes::copy()
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(copySourceWidget))
        edit->copy();
}

void SessionPanes::handleCopyAvailable(QWidget *source, bool available)
{
    if (available && source)
        copySourceWidget = source;
    window->syncEditActions();
}
