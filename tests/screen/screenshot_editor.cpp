// The editor as a person sees it under a real X server (Xvfb): typing
// "1+2+" on the keyboard shows the current result in the state label right
// above the editor; with the number format style 5 ("1,234,567") and
// "InputDigitGrouping", typing "1234567" shows separator pixels in the gaps
// between the digit groups, and style 9 ("1 234 567") the gaps alone; after
// Alt+T and Escape, typed keys go into the editor and open no menu. The
// keys come from xdotool through the X server; the pixels are grabbed from
// the server and kept as PNG files with the test output.
//
// Run by CTest through xvfb-run; argv[1] is the folder for the screenshots.
#include <QtTest/QtTest>

#include "../editortestsupport.h"
#include "../testhelper.h"
#include "../themetestsupport.h"
#include "screenshotsupport.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "mainwindow/mainwindow.h"
#include "sessionfiles.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/sessionpanes.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The widget's rectangle on the screen.
QRect onScreen(const QWidget *widget, const QRect &local)
{
    return local.translated(widget->mapToGlobal(QPoint(0, 0)));
}

} // namespace

class ScreenshotEditor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    MainWindow *window = nullptr;

    // Types text into the window's editor on the keyboard.
    bool typeIntoEditor(const QString &text)
    {
        const QString id = QString::number(window->winId());
        return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id})
               && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "this test needs an X server (run it through xvfb-run)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        // A home of the test's own whose settings know the number style
        // (no first-run question) and group the digits of typed numbers.
        QVERIFY(home.isValid());
        useOwnHome(home);
        QVERIFY(QDir().mkpath(Settings::dataFolder()));
        {
            QSettings ini(Settings::dataFolder() + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("ConfigVersion"), 1200);
            ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 5);
            ini.setValue(QStringLiteral("Quarkulator/General/InputDigitGrouping"), true);
            ini.setValue(QStringLiteral("Quarkulator/Display/ColorSchemeName"), QStringLiteral("One Dark"));
        }
        QCOMPARE(Settings::instance()->numberFormatStyle, 5);
        QVERIFY(Settings::instance()->inputDigitGrouping);
        window = new MainWindow(true);
        window->showWhenReady();
        QVERIFY(QTest::qWaitFor([this] { return !window->lifecycle()->isRestoring(); }, 60000));
        window->move(40, 40);
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
    }

    void cleanupTestCase()
    {
        if (!window)
            return;
        waitForPendingSaves();
        delete window;
        window = nullptr;
    }

    void resultLabelAboveEditorWhileTyping()
    {
        Editor *editor = window->panes()->currentEditor();
        QLabel *label = window->stateLabel();
        editor->setText(QString());
        QVERIFY(typeIntoEditor(QStringLiteral("1+2+")));
        // Typed operators are spaced on both sides.
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("1 + 2 + "), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(label->isVisible(), 20000);
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("editor-preview.png"));

        // The label sits right above the editor and shows its own
        // background over most of its area (the rest is its text).
        const QRect labelRect = onScreen(label, label->rect());
        const QRect editorRect = onScreen(editor, editor->rect());
        QVERIFY2(labelRect.bottom() < editorRect.top() + 2 && labelRect.bottom() > editorRect.top() - 12,
                 qPrintable(QStringLiteral("label %1,%2 %3x%4, editor top %5")
                                .arg(labelRect.x()).arg(labelRect.y()).arg(labelRect.width())
                                .arg(labelRect.height()).arg(editorRect.top())));
        QVERIFY(labelRect.left() >= editorRect.left());
        // The label covers what lies behind it with a fill of its own.
        // (the fill is the colour on most of its pixels: its corners are
        // rounded and its frame drawn over the edge)
        QHash<QRgb, int> counts;
        for (int y = labelRect.top(); y <= labelRect.bottom(); ++y)
            for (int x = labelRect.left(); x <= labelRect.right(); ++x)
                ++counts[shot.pixel(x, y)];
        QRgb most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(most))
                most = it.key();
        const QColor fill(most);
        const QColor behind(shot.pixel(labelRect.topLeft() - QPoint(0, 4)));
        QVERIFY2(fill != behind, qPrintable(fill.name()));
        const int area = labelRect.width() * labelRect.height();
        QVERIFY2(pixelsOf(shot, labelRect, fill) > area / 2,
                 qPrintable(QStringLiteral("label fill %1 on %2 of %3 pixels")
                                .arg(fill.name())
                                .arg(pixelsOf(shot, labelRect, fill))
                                .arg(area)));
        // Its text shows the result: more than a few pixels of other colours.
        QVERIFY(area - pixelsOf(shot, labelRect, fill) > 20);
    }

    // Alt+T opens the Settings menu from the keyboard and Escape closes it;
    // "sqrt(-4)" typed next goes into the editor: no menu opens on its
    // letters and Quit does not run.
    void typingAfterEscapeFromAMenu()
    {
        Editor *editor = window->panes()->currentEditor();
        editor->setText(QString());
        editor->setFocus(Qt::OtherFocusReason);
        QSignalSpy quit(window->action(QStringLiteral("sessionQuit")), &QAction::triggered);
        const QString id = QString::number(window->winId());
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}));
        QTRY_VERIFY_WITH_TIMEOUT(editor->hasFocus(), 20000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+t")}));
        QTRY_VERIFY_WITH_TIMEOUT(window->actionRegistry()->menu(QStringLiteral("settingsMenu"))->isVisible(), 20000);
        QTest::qWait(300);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!window->actionRegistry()->menu(QStringLiteral("settingsMenu"))->isVisible(), 20000);
        QTest::qWait(300);
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                         QStringLiteral("sqrt(-4)")}));
        QTRY_VERIFY_WITH_TIMEOUT(editor->text().contains(QLatin1Char('4')), 20000);
        QTest::qWait(300);
        saveShot(grabScreen(), QStringLiteral("editor-typed-after-menu.png"));
        QVERIFY(editor->hasFocus());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(quit.count(), 0);
        QVERIFY(window->isVisible());
        QVERIFY2(editor->text().startsWith(QStringLiteral("sqrt(")), qPrintable(editor->text()));
    }

    void separatorsBetweenDigitGroups()
    {
        Editor *editor = window->panes()->currentEditor();
        editor->setText(QString());
        QVERIFY(typeIntoEditor(QStringLiteral("1234567")));
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("1234567"), 20000);
        QTest::qWait(300);

        // Style 5: a "," in each gap, "1,234,567".
        QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("editor-separators.png"));
        QList<QRect> gaps = digitGroupGaps(editor);
        QCOMPARE(gaps.size(), 2);
        const QPoint plain = editor->mapToGlobal(plainEditorPoint(editor));
        for (const QRect &gap : gaps)
            QVERIFY2(inkPixels(shot, onScreen(editor, gap), plain) > 0, "a digit-group gap without its separator");

        // Style 9: the gaps alone.
        window->windowSettings()->change(&Settings::numberFormatStyle, 9);
        editor->rehighlight();
        QTest::qWait(300);
        shot = grabScreen();
        saveShot(shot, QStringLiteral("editor-gaps.png"));
        gaps = digitGroupGaps(editor);
        QCOMPARE(gaps.size(), 2);
        for (const QRect &gap : gaps)
            QCOMPARE(inkPixels(shot, onScreen(editor, gap), plain), 0);
        QCOMPARE(editor->text(), QStringLiteral("1234567"));
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotEditor)

#include "screenshot_editor.moc"
