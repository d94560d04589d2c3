// The keyboard stays with the editor when a floating dock takes it unasked
// (see floatingdockfocus.h).
#include "floatingdockfocus.h"

#include "dockmanager.h"
#include "editor/editor.h"
#include "sessionpanes.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

FloatingDockFocus::FloatingDockFocus(QMainWindow *windowArg, const DockManager *docksArg, const SessionPanes *panesArg,
                                     WindowShortcutTest isWindowShortcutArg)
    : QObject(windowArg), window(windowArg), docks(docksArg), panes(panesArg),
      isWindowShortcut(std::move(isWindowShortcutArg))
{
    Q_ASSERT(window && docks && panes && isWindowShortcut);
}

bool FloatingDockFocus::isPassingKeys(const QDockWidget *dock) const
{
    return dock && dock->isFloating() && records.value(dock).passing;
}

bool FloatingDockFocus::filter(QObject *watched, QEvent *e)
{
    // The filter sees every event of the process: the kinds that matter
    // are told first, before any look at the widget.
    const QEvent::Type type = e->type();
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Hide:
    case QEvent::WindowActivate:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    QDockWidget *dock = docks->ownsWidget(watched);
    if (!dock) {
        // A press in the window, or a key the window system sends the
        // window itself (the keyboard is back there): no dock passes keys
        // any more.
        const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool keyHere = type == QEvent::KeyPress && e->spontaneous();
        if ((pressed || keyHere) && static_cast<QWidget *>(watched)->window() == window)
            for (Record &record : records)
                record.passing = false;
        return false;
    }
    Record &record = records[dock];
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The user chose the dock.
        record.asked = true;
        record.passing = false;
        return false;
    case QEvent::ShortcutOverride:
        return isPassingKeys(dock) && holdShortcut(e);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        return isPassingKeys(dock) && passToEditor(e);
    default:
        break;
    }
    if (watched == dock && type == QEvent::Hide)
        record = Record();
    else if (watched == dock && type == QEvent::WindowActivate)
        followActivation(dock, record);
    return false;
}

void FloatingDockFocus::followActivation(QDockWidget *dock, Record &record)
{
    if (!dock->isFloating() || record.activated)
        return;
    record.activated = true;
    // A View command or a focus cycle gives one of the dock's widgets the
    // focus before the window system activates it.
    if (record.asked || dock->focusWidget())
        return;
    record.passing = true;
    // The activation is asked back once the window system's has been handled.
    QTimer::singleShot(0, window, [this, guardedDock = QPointer<QDockWidget>(dock)] {
        if (!guardedDock || !isPassingKeys(guardedDock))
            return;
        window->activateWindow();
        if (Editor *editor = panes->currentEditor())
            editor->setFocus(Qt::ActiveWindowFocusReason);
    });
}

bool FloatingDockFocus::holdShortcut(QEvent *e) const
{
    if (isWindowShortcut(static_cast<const QKeyEvent *>(e)))
        return false;
    e->accept();
    return true;
}

bool FloatingDockFocus::passToEditor(QEvent *e)
{
    Editor *editor = panes->currentEditor();
    if (!editor)
        return false;
    QCoreApplication::sendEvent(editor, e);
    return true;
}
