// The editor as a person sees it under a real X server (Xvfb): typing
// "1+2+" on the keyboard shows the current result in the state label right
// above the editor; with the number format style 5 ("1,234,567") and
// "InputDigitGrouping", typing "1234567" shows separator pixels in the gaps
// between the digit groups, and style 9 ("1 234 567") the gaps alone; after
// Alt+T and Escape, typed keys go into the editor and open no menu; digits
// typed into the last line of a pasted line of hundreds of characters,
// each key's press and release at once, stand where the cursor was. The
// keys come from xdotool through the X server; the pixels are grabbed from
// the server and kept as PNG files with the test output.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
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
#include <QClipboard>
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
                 "this test needs an X server (run it through screen/xvfb-session.sh)");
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

    // A long line pasted with Ctrl+V, the cursor moved into its last line
    // with Left and digits typed, every key's press and release sent at
    // once (xdotool without delay, as from a fast keyboard): the program
    // keeps running, the digits stand where the cursor was, the editor
    // keeps the height of five lines with the cursor in view, and the
    // screen shows the typed digit left of the caret.
    void typedIntoPastedLongLine_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("digits");
        QTest::newRow("400 characters") << 400 << 1 << "5";
        QTest::newRow("500 characters") << 500 << 1 << "5";
        QTest::newRow("500 characters, two digits") << 500 << 1 << "57";
        QTest::newRow("1000 characters, three left") << 1000 << 3 << "8";
    }

    void typedIntoPastedLongLine()
    {
        QFETCH(int, characters);
        QFETCH(int, left);
        QFETCH(QString, digits);
        Editor *editor = window->panes()->currentEditor();
        editor->setText(QStringLiteral("1\n2\n3\n4\n5"));
        const int fiveLines = editor->height();
        editor->setText(QString());
        const QString line = longSum(characters, QStringLiteral("+"));
        QApplication::clipboard()->setText(line);
        const QString id = QString::number(window->winId());
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}));
        QTRY_VERIFY_WITH_TIMEOUT(editor->hasFocus(), 20000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}));
        QTRY_VERIFY_WITH_TIMEOUT(editor->text().size() >= line.size(), 20000);
        // The paste may space the operators.
        const QString pasted = editor->text();
        QCOMPARE(QString(pasted).remove(QLatin1Char(' ')), line);
        QTest::qWait(300);

        QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")};
        for (int k = 0; k < left; ++k)
            keys.append(QStringLiteral("Left"));
        for (QChar digit : digits)
            keys.append(QString(digit));
        QVERIFY(xdotool(keys));
        const int position = int(pasted.size()) - left;
        const QString typed = pasted.left(position) + digits + pasted.mid(position);
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), typed, 20000);
        QCOMPARE(editor->cursorPosition(), position + int(digits.size()));
        QTest::qWait(300);
        QVERIFY(editor->height() <= fiveLines);
        const QRect caret = editor->cursorRect();
        QVERIFY(editor->viewport()->rect().contains(caret));

        // The last typed digit is drawn just left of the caret.
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("editor-long-line-%1-%2.png").arg(characters).arg(left * 10 + int(digits.size())));
        QTextCursor before = editor->textCursor();
        before.setPosition(position + int(digits.size()) - 1);
        const QRect digitRect(editor->cursorRect(before).topLeft(), caret.bottomLeft() - QPoint(1, 0));
        const QRect onViewport = digitRect.translated(editor->viewport()->mapToGlobal(QPoint(0, 0)));
        const QPoint plain = editor->viewport()->mapToGlobal(QPoint(editor->viewport()->width() - 4, caret.center().y()));
        QVERIFY2(inkPixels(shot, onViewport, plain) > 4, "no digit drawn before the caret");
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
