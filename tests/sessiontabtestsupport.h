// What the tests of panes and session tabs share: a calculation as a history
// entry, the deferred deletions carried out, the bytes and the expressions of
// a session file, the pane tree as text, and a driver that answers the
// dialogs, message boxes and menus a command opens.
#pragma once

#include "display/resultdisplay.h"
#include "historyentry.h"
#include "quantity.h"
#include "session.h"
#include "sessionfiles.h"
#include "tabs/panetree.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// A history entry of a calculation with a whole-number result.
inline HistoryEntry entryOf(const QString &expression, int value)
{
    return HistoryEntry(expression, Quantity(value), expression, HistoryEntryContext());
}

// Widgets deleted later are gone, and pending events have run.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The expressions of the history stored in a session file, oldest first;
// empty when the file does not read as a session.
inline QStringList storedExpressions(const QString &path)
{
    QJsonObject body;
    if (!readSessionFile(path, &body))
        return {};
    QStringList out;
    for (const QJsonValue &entry : body.value(QStringLiteral("history")).toArray())
        out.append(HistoryEntry(entry.toObject()).expression());
    return out;
}

// Drives what a command opens: each popup or modal widget that appears goes
// to the next handler, which must close it.
class ModalDriver : public QObject
{
public:
    using Handler = std::function<void(QWidget *)>;
    explicit ModalDriver(std::deque<Handler> handlersIn) : handlers(std::move(handlersIn))
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            QWidget *open = QApplication::activePopupWidget();
            if (!open)
                open = QApplication::activeModalWidget();
            if (!open || open == last || handlers.empty())
                return;
            last = open;
            Handler next = std::move(handlers.front());
            handlers.pop_front();
            next(open);
        });
        timer.start();
    }
    // Every handler has run.
    bool done() const { return handlers.empty(); }

private:
    std::deque<Handler> handlers;
    QPointer<QWidget> last;
    QTimer timer;
};

// The pane tree under node: "H[...]" / "V[...]" for splitters, the shown
// session's name for a pane.
inline QString paneTreeText(QWidget *node)
{
    if (auto *splitter = qobject_cast<QSplitter *>(node)) {
        QStringList children;
        for (int i = 0; i < splitter->count(); ++i)
            children.append(paneTreeText(splitter->widget(i)));
        return QString(splitter->orientation() == Qt::Horizontal ? u'H' : u'V') + u'[' + children.join(u',') + u']';
    }
    QList<ResultDisplay *> displays;
    collectResultDisplays(node, displays);
    if (displays.size() == 1 && displays.first()->currentSession())
        return displays.first()->currentSession()->name;
    return node->objectName();
}

// A handler that records a message box's "title|text" (when seen is given)
// and presses its button.
inline ModalDriver::Handler answerBox(QStringList *seen, QMessageBox::StandardButton button)
{
    return [seen, button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            w->close();
            return;
        }
        if (seen)
            seen->append(box->windowTitle() + u'|' + box->text());
        box->button(button)->click();
    };
}

// Answers a session-name dialog with name (an empty name: Cancel); the title
// and proposal it showed are recorded.
inline ModalDriver::Handler answerName(const QString &name, QStringList *seen = nullptr)
{
    return [name, seen](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        if (!dialog) {
            w->close();
            return;
        }
        if (seen)
            seen->append(dialog->windowTitle() + u'|' + dialog->textValue());
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(name);
        dialog->accept();
    };
}
