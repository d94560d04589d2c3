// A shown, focused editor of fixed width in a window of its own, for the
// widget tests that type into an editor.
#pragma once

#include "editor/editor.h"
#include <QCoreApplication>
#include <QWidget>
#include <QtTest/QtTest>

struct ShownEditor
{
    QWidget window;
    Editor *editor;
    ShownEditor()
    {
        window.resize(400, 300);
        editor = new Editor(&window);
        editor->setFixedWidth(380);
        window.show();
        window.activateWindow();
        editor->setFocus();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the editor's window was not exposed");
        QCoreApplication::processEvents();
    }
};
