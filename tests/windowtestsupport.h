// Set-up shared by the tests that open main windows: the seeded settings
// file (no first-run question), an empty sessions folder, a window started
// as at start-up and its orderly close. Call useOwnHome first, so that every
// folder lies in the test's own home. GUI thread only.
#pragma once

#include "mainwindow/mainwindow.h"
#include "sessionfiles.h"
#include "settings.h"

#include <QDir>
#include <QSettings>
#include <QtTest/QtTest>

// Seeds the settings file with a configuration version and the number
// format style; false when the data folder cannot be made.
inline bool seedSettingsFile()
{
    if (!QDir().mkpath(Settings::dataFolder()))
        return false;
    QSettings ini(Settings::dataFolder() + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ConfigVersion"), 1200);
    ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
    return true;
}

inline void removeSessionFiles()
{
    QDir folder(sessionsFolderPath());
    for (const QString &f : folder.entryList(QDir::Files))
        folder.remove(f);
}

// Between two window tests: no session write pending, no session files,
// no saved layout and AutoAns off.
inline void resetWindowTestState()
{
    waitForPendingSaves();
    removeSessionFiles();
    Settings *s = Settings::instance();
    s->sessionLayoutJson.clear();
    s->autoAns = false;
}

// A restoring window as at start-up, waited for until restored (a warning
// when it is not within timeoutMs).
inline MainWindow *startRestoredWindow(int timeoutMs = 5000)
{
    auto *w = new MainWindow(true);
    w->showWhenReady();
    if (!QTest::qWaitFor([w] { return !w->isRestoring(); }, timeoutMs))
        qWarning("window did not finish restoring");
    return w;
}

// Waits for the session writes, then deletes the window.
inline void closeWindow(MainWindow *&w)
{
    waitForPendingSaves();
    delete w;
    w = nullptr;
}
