// What the tests of whole windows share: a home of the test's own whose
// settings file already holds the number format style, so that no window
// asks its first-run question; a window started as at start-up and waited
// for until restored; further windows closed again after each test; a
// line entered as a user enters it; the window placement settings of a
// first start; and a window's frame once it has settled.
#pragma once

#include "docks/docktable.h"
#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "sessionfiles.h"
#include "settings.h"
#include "themetestsupport.h"
#include "mainwindow/sessionpanes.h"
#include "session.h"

#include <algorithm>

#include <QDir>
#include <QList>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QtTest>

// A settings file in the data folder with the number format style stored;
// true when it was written.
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

// HOME and the XDG folders inside `home` (useOwnHome), and a seeded settings
// file there; true when the data folder lies inside home and the settings
// record has read the file.
inline bool useOwnHomeWithSettings(const QTemporaryDir &home)
{
    useOwnHome(home);
    if (!Settings::dataFolder().startsWith(home.path()) || !seedSettingsFile())
        return false;
    return Settings::instance()->numberFormatStyleStored;
}

// The session files of the sessions folder removed.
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

// No saved window geometry or dock state, window positions kept, and no
// dock flagged open: a window starts at its first-start size and place.
inline void resetWindowPlacementSettings()
{
    Settings *s = Settings::instance();
    s->windowGeometry.clear();
    s->windowState.clear();
    s->windowPositionSave = true;
    for (const DockKind &kind : dockKinds())
        s->*kind.openFlag = false;
}

// No session of w still awaits the entries of its file.
inline bool hasTakenInHistories(MainWindow *w)
{
    const SessionTable &table = w->panes()->sessionTable();
    return std::none_of(table.cbegin(), table.cend(), [](const Session *s) { return s->isAwaitingHistory(); });
}

// A restoring window as at start-up, waited for until restored, the
// entries of its sessions' files taken in (a warning when it is not within
// timeoutMs).
inline MainWindow *startRestoredWindow(int timeoutMs = 5000)
{
    auto *w = new MainWindow(true);
    w->showWhenReady();
    if (!QTest::qWaitFor([w] { return !w->lifecycle()->isRestoring() && hasTakenInHistories(w); }, timeoutMs))
        qWarning("window did not finish restoring");
    return w;
}

// A window started as at start-up from the settings, shown and active (a
// warning when it is not within timeoutMs).
inline MainWindow *startShownWindow(int timeoutMs = 60000)
{
    MainWindow *w = startRestoredWindow(timeoutMs);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w, timeoutMs) || !QTest::qWaitForWindowActive(w, timeoutMs))
        qWarning("window not shown and active");
    return w;
}

// Waits for the session writes, then deletes the window.
inline void closeWindow(MainWindow *&w)
{
    waitForPendingSaves();
    delete w;
    w = nullptr;
}

// The further windows a test opens beside its main window; closeAll, in the
// test's cleanup, waits for the writes they started and deletes those still
// open.
class FurtherWindows
{
public:
    // A window opened beside from, not activated.
    MainWindow *open(MainWindow *from)
    {
        MainWindow *w = from->createNewWindow(false);
        adopt(w);
        return w;
    }
    // A window the test got otherwise, closed with the others.
    void adopt(MainWindow *w)
    {
        if (w && !windows.contains(w))
            windows.append(w);
    }
    void closeAll()
    {
        for (const QPointer<MainWindow> &w : std::as_const(windows))
            if (w) {
                waitForPendingSaves();
                delete w.data();
            }
        windows.clear();
    }

private:
    QList<QPointer<MainWindow>> windows;
};

// Puts a line into the window's editor as a paste of one line does and
// presses Return. (Typing key by key follows the typing rules, which the
// typing tests cover.)
inline void enter(MainWindow *w, const QString &line)
{
    Editor *e = w->panes()->currentEditor();
    e->setText(QString());
    e->insert(line);
    QTest::keyClick(e, Qt::Key_Return);
}

// The window's frame once it has stopped changing (the deferred steps after
// a dock or keypad change run over a few turns of the event loop).
inline QRect settledFrame(const QWidget *w)
{
    QRect last = w->frameGeometry();
    int still = 0;
    for (int turn = 0; turn < 100 && still < 5; ++turn) {
        QTest::qWait(40);
        const QRect now = w->frameGeometry();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}
