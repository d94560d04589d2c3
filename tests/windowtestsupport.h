// What the main window tests share: a home of the test's own with a settings
// file that asks no first-run question, a window started as at start-up and
// waited for until restored, and a line entered as a user enters it.
#pragma once

#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "themetestsupport.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QtTest>

// HOME and the XDG folders inside home, and a settings file seeded with the
// number format style, so there is no first-run question. False when the data
// folder could not be made inside home.
inline bool useOwnWindowHome(const QTemporaryDir &home)
{
    useOwnHome(home);
    if (!QDir().mkpath(Settings::dataFolder()) || !Settings::dataFolder().startsWith(home.path()))
        return false;
    QSettings ini(Settings::dataFolder() + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ConfigVersion"), 1200);
    ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
    return true;
}

// A restoring window as at start-up, waited for until restored.
inline MainWindow *startRestoredWindow()
{
    auto *w = new MainWindow(true);
    w->showWhenReady();
    if (!QTest::qWaitFor([w] { return !w->isRestoring(); }, 5000))
        qWarning("window did not finish restoring");
    return w;
}

// Puts a line into the window's editor as a paste of one line does and
// presses Return. (Typing key by key follows the typing rules, which the
// typing tests cover.)
inline void enter(MainWindow *w, const QString &line)
{
    Editor *e = w->currentEditor();
    e->setText(QString());
    e->insert(line);
    QTest::keyClick(e, Qt::Key_Return);
}
