// Shared set-up of the tests that build main windows in the test process:
// a settings file that knows the number format style (no first-run
// question), a window started as at start-up, and a line entered as a paste
// of one line and Return.
#pragma once

#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include <QDir>
#include <QSettings>
#include <QtTest/QtTest>

// Writes the settings file in the settings' data folder before the settings
// are first read.
inline bool seedSettingsFile()
{
    if (!QDir().mkpath(Settings::dataFolder()))
        return false;
    QSettings ini(Settings::dataFolder() + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ConfigVersion"), 1200);
    ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// A restoring window as at start-up, shown once its restore is done.
inline MainWindow *startRestoredWindow()
{
    auto *w = new MainWindow(true);
    w->showWhenReady();
    if (!QTest::qWaitFor([w] { return !w->isRestoring(); }, 5000))
        qWarning("window did not finish restoring");
    return w;
}

// Puts a line into the window's editor as a paste of one line does and
// presses Return.
inline void enterLine(MainWindow *w, const QString &line)
{
    Editor *e = w->currentEditor();
    e->setText(QString());
    e->insert(line);
    QTest::keyClick(e, Qt::Key_Return);
}
