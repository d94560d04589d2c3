// The completion list and the constant search as a person sees them under
// a real X server (Xvfb): xdotool types "si" into an editor and the list of
// functions opens right beside the editor, at most eight rows high, filled
// with its theme background; Ctrl+K then opens the constant search with its
// field over the list of constants. The keys come from xdotool through the
// X server; the pixels are grabbed from the server and kept as PNG files.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "screenshotsupport.h"
#include "editor/editor.h"
#include "settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTreeWidget>

namespace {

const QColor PopupBackground(0x21, 0x25, 0x2b);
const QColor PopupText(0xdc, 0xdf, 0xe4);
const QColor PopupSelection(0x3e, 0x44, 0x51);
const QColor PopupBorder(0x5c, 0x63, 0x70);

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class ScreenshotCompletion : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QWidget *window = nullptr;
    Editor *editor = nullptr;

    bool typeIntoEditor(const QStringList &arguments)
    {
        const QString id = QString::number(window->winId());
        return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}) && xdotool(arguments);
    }

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Settings::instance()->numberFormatStyleStored = true;
        window = new QWidget;
        window->setWindowTitle(QStringLiteral("completion"));
        window->resize(640, 420);
        editor = new Editor(window);
        editor->setGeometry(20, 20, 600, 40);
        editor->setCompletionColors(PopupBackground, PopupText, PopupSelection, PopupText, PopupSelection,
                                    PopupText, PopupBorder, 8, PopupText, PopupBackground);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
        editor->setFocus();
    }

    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
    }

    void listBesideTheEditor()
    {
        // The list is made by the first completion.
        QVERIFY(typeIntoEditor({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                QStringLiteral("si")}));
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("si"), 20000);
        QTreeWidget *popup = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((popup = editor->findChild<QTreeWidget *>(QStringLiteral("editorCompletionPopup")))
                                     && popup->isVisible(),
                                 20000);
        QTest::qWait(400);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("completion-list.png"));

        // Right below the editor (the screen has room there), starting at
        // the word being typed, at most eight rows high.
        const QRect list = onScreen(popup);
        const QRect field = onScreen(editor);
        QVERIFY2(list.top() == field.bottom() + 1, qPrintable(rectText(list) + QStringLiteral(" / ") + rectText(field)));
        QVERIFY2(list.left() >= field.left() && list.left() < field.left() + 40, qPrintable(rectText(list)));
        QVERIFY(popup->topLevelItemCount() > 1);
        QVERIFY(list.height() <= popup->sizeHintForRow(0) * 8 + 3);
        // The server shows the list's own fill and its rows' text.
        QVERIFY2(hasSolidBlock(shot, list.adjusted(2, 2, -2, -2), PopupBackground, 6),
                 qPrintable(describe(shot, list.center())));
        int ink = 0;
        for (int y = list.top() + 2; y < list.bottom() - 2; ++y)
            for (int x = list.left() + 2; x < list.right() - 2; ++x)
                ink += QColor(shot.pixel(x, y)) != PopupBackground;
        QVERIFY2(ink > 100, qPrintable(QString::number(ink)));

        // Escape closes it; the text stays.
        QVERIFY(typeIntoEditor({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 20000);
        QCOMPARE(editor->text(), QStringLiteral("si"));
    }

    void constantSearchOnControlK()
    {
        QVERIFY(typeIntoEditor({QStringLiteral("key"), QStringLiteral("ctrl+k")}));
        QTRY_VERIFY_WITH_TIMEOUT(editor->hasVisibleCompletionPopup(), 20000);
        auto *popup = editor->findChild<QWidget *>(QStringLiteral("constantCompletionPopup"));
        auto *search = editor->findChild<QLineEdit *>(QStringLiteral("constantCompletionSearch"));
        auto *list = editor->findChild<QTreeWidget *>(QStringLiteral("constantCompletionConstantsPopup"));
        QVERIFY(popup && search && list);
        QTRY_VERIFY_WITH_TIMEOUT(search->hasFocus(), 20000);
        QTest::qWait(400);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("constant-search.png"));

        const QRect area = onScreen(popup);
        QVERIFY2(area.top() == onScreen(editor).bottom() + 1, qPrintable(rectText(area)));
        QVERIFY(area.width() >= 480);
        QCOMPARE(list->topLevelItemCount(), 394);
        QVERIFY2(hasSolidBlock(shot, area.adjusted(2, 2, -2, -2), PopupBackground, 6),
                 qPrintable(describe(shot, area.center())));
        // The field above the list, the list filling the rest.
        QVERIFY(onScreen(search).bottom() < onScreen(list).top());

        // Typing filters; Return inserts the constant and closes the search.
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                         QStringLiteral("Euler's number")}));
        QTRY_COMPARE_WITH_TIMEOUT(search->text(), QStringLiteral("Euler's number"), 20000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(!editor->hasVisibleCompletionPopup(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("sie"), 20000);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotCompletion)

#include "screenshot_completion.moc"
