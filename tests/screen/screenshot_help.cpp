// What a person sees of the About box and the manual window under a real X
// server (Xvfb): the logo drawn in colour above the credits, the manual's
// start page in dark text on white, and the manual opened from a main
// window beside it, not over it. Each is grabbed from the server into a PNG
// kept with the test output.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "dialogs/aboutbox.h"
#include "screenshotsupport.h"
#include "settings.h"
#include "display/resultdisplay.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowhelp.h"
#include "shell/manualwindow.h"
#include "mainwindow/sessionpanes.h"

#include <QApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Gives widget its size, then shows and grabs it (showAndGrab).
QImage showAndGrab(QWidget *widget, const QSize &size, const QString &name)
{
    widget->resize(size);
    return ::showAndGrab(widget, name);
}

// The number of distinct colours in area.
int colourCount(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

class ScreenshotHelp : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        const QString failure = startOnXServer(home);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(seedSettingsFile());
        Settings::instance()->language = QStringLiteral("en_US");
    }

    // The logo's nucleus and orbits show in colour above the credits.
    void aboutBoxShowsTheLogoAboveTheCredits()
    {
        AboutBox box;
        const QImage shot = showAndGrab(&box, QSize(480, 640), QStringLiteral("about-box.png"));
        QVERIFY(!shot.isNull());
        QTextEdit *text = box.textView();
        const QRect view = screenRect(text->viewport());
        const QTextCursor credits = text->document()->find(QStringLiteral("Core developers"));
        QVERIFY(!credits.isNull());
        const int creditsTop = text->viewport()->mapToGlobal(text->cursorRect(credits).topLeft()).y();
        QVERIFY(creditsTop > view.top() + 128);

        // The part of the view above the credits holds the logo: its
        // golden nucleus as a solid block and many colours around it.
        const QRect above(view.left(), view.top(), view.width(), creditsTop - view.top());
        QVERIFY2(hasSolidBlock(shot, above, QColor(0xFB, 0xBF, 0x24), 8), "no logo nucleus above the credits");
        QVERIFY(colourCount(shot, above) > 20);
        QVERIFY(!hasSolidBlock(shot, QRect(view.left(), creditsTop, view.width(), view.bottom() - creditsTop),
                               QColor(0xFB, 0xBF, 0x24), 8));
    }

    // The manual opens on its start page: dark text on a white page.
    void manualWindowShowsTheStartPageOnWhite()
    {
        ManualWindow manual;
        const QImage shot = showAndGrab(&manual, QSize(640, 480), QStringLiteral("manual-window.png"));
        QVERIFY(!shot.isNull());
        QCOMPARE(manual.windowTitle(), QStringLiteral("Quarkulator - Quarkulator Manual"));
        const QRect page = screenRect(manual.viewport()).adjusted(2, 2, -2, -2);
        QVERIFY2(hasSolidBlock(shot, page, Qt::white, 60), qPrintable(describe(shot, page.center())));
        QCOMPARE(QColor(shot.pixel(page.bottomRight() - QPoint(20, 20))).rgb(), QColor(Qt::white).rgb());
        // The heading, the introduction and the reference lines at least.
        QVERIFY(textBands(shot, page, Qt::white) >= 6);
    }

    // Help › User Manual on a dark window: the white page stands beside the
    // window, whose own history still shows in its dark tone.
    void manualOpensBesideTheMainWindow()
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        s->manualWindowGeometry.clear();
        MainWindow *window = new MainWindow(false);
        window->move(20, 40);
        window->resize(542, 500);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        // The window settles at the width its keypad needs first.
        QTest::qWait(600);
        window->help()->showManualWindow();
        ManualWindow *manual = window->help()->manualWindowObject();
        QVERIFY(manual);
        QVERIFY(QTest::qWaitForWindowExposed(manual, 10000));
        QTest::qWait(600);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("manual-beside-window.png"));

        QVERIFY(!manual->frameGeometry().intersects(window->frameGeometry()));
        QVERIFY(window->screen()->availableGeometry().contains(manual->frameGeometry()));
        const QRect page = screenRect(manual->viewport()).adjusted(2, 2, -2, -2);
        QVERIFY2(hasSolidBlock(shot, page, Qt::white, 60), qPrintable(describe(shot, page.center())));
        const QPoint history = screenRect(window->panes()->currentDisplay()->viewport()).center();
        QVERIFY2(QColor(shot.pixel(history)).lightness() < 100, qPrintable(describe(shot, history)));
        closeWindow(window);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotHelp)

#include "screenshot_help.moc"
