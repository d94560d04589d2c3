// Answers modal windows in window tests: while a ModalResponder lives, each
// modal widget that becomes the application's active modal widget is
// handed once to its action (which is to close it: click a button, accept,
// reject), and its window title is recorded. The widgets are looked for
// every 10 ms, so the nested event loop of exec() finds them.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalResponder
{
public:
    explicit ModalResponder(std::function<void(QWidget *)> act) : action(std::move(act))
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { respond(); });
        timer.start();
    }
    // The titles of the modal widgets answered, in order.
    QStringList titles;

private:
    void respond()
    {
        QWidget *top = QApplication::activeModalWidget();
        if (!top || top == answered)
            return;
        answered = top;
        titles.append(top->windowTitle());
        action(top);
    }
    std::function<void(QWidget *)> action;
    QPointer<QWidget> answered;
    QTimer timer;
};
