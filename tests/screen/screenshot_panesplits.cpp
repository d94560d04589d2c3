// What a person sees of a window split right, then down, under a real X
// server (Xvfb): three panes, each with its own calculation, divided by
// 1 px handles in the splitter colour. The handle colour is the fourth tone
// of the theme file's background ramp (the Classic input display's handle).
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../themetestsupport.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "display/resultdisplay.h"
#include "mainwindow/mainwindow.h"
#include "session.h"
#include "settings.h"
#include "tabs/panetree.h"
#include "mainwindow/sessionpanes.h"

#include <QApplication>
#include <QSplitter>

namespace {

// The widget's rectangle in screen coordinates.
QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// What a splitter handle paints, in screen coordinates: a thin handle takes
// a wider grab area and paints only its contents.
QRect paintedHandle(const QWidget *handle)
{
    return QRect(handle->mapToGlobal(handle->contentsRect().topLeft()), handle->contentsRect().size());
}

// Pixels of the area that differ from the colour.
int countOther(const QImage &image, const QRect &area, const QColor &color)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) != color.rgb();
    return n;
}

// Pixels of the area in exactly the colour.
int countOf(const QImage &image, const QRect &area, const QColor &color)
{
    const QRect r = area.intersected(image.rect());
    return r.width() * r.height() - countOther(image, r, color);
}

} // namespace

class ScreenshotPaneSplits : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
    }

    void splitRightThenDown()
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        s->editorDisplayStyle = 1;
        MainWindow *window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        window->resize(720, 480);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();

        // One calculation per pane: the first, then right of it, then below that.
        enter(window, QStringLiteral("11+1"));
        window->action(QStringLiteral("viewSplitRight"))->trigger();
        enter(window, QStringLiteral("22+2"));
        window->action(QStringLiteral("viewSplitDown"))->trigger();
        enter(window, QStringLiteral("33+3"));
        QTest::qWait(500);

        const QList<ResultDisplay *> panes = window->panes()->displays();
        QCOMPARE(panes.size(), 3);
        // Each history holds its own result alone.
        const QStringList results{"12", "24", "36"};
        for (int i = 0; i < 3; ++i) {
            const QString text = panes.at(i)->document()->toPlainText();
            for (int j = 0; j < 3; ++j)
                QVERIFY2(text.contains(results.at(j)) == (i == j), qPrintable(text));
        }

        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("pane-splits.png"));

        const QColor background = schemeFileBackground(QStringLiteral("One Dark"));
        const QColor handle = surfaceTones(background).at(3);
        QVERIFY(handle.rgb() != surfaceTones(background).at(1).rgb());

        // The root splitter holds the left pane and a vertical splitter.
        auto *root = window->findChild<QSplitter *>(QStringLiteral("MainSplitContainer"));
        QVERIFY(root);
        QCOMPARE(root->count(), 2);
        auto *nested = qobject_cast<QSplitter *>(root->widget(1));
        QVERIFY(nested);
        QCOMPARE(nested->orientation(), Qt::Vertical);

        // The vertical handle: a 1 px column in the handle colour, between
        // two columns that are not.
        const QRect upright = paintedHandle(root->handle(1));
        QCOMPARE(upright.width(), 1);
        const QRect column(upright.left(), upright.top() + 20, 1, upright.height() - 40);
        QVERIFY2(countOf(shot, column, handle) >= column.height() - 2,
                 qPrintable(describe(shot, column.center())));
        QVERIFY2(countOf(shot, column.translated(-2, 0), handle) < column.height() / 2,
                 qPrintable(describe(shot, column.translated(-2, 0).center())));
        QVERIFY2(countOf(shot, column.translated(2, 0), handle) < column.height() / 2,
                 qPrintable(describe(shot, column.translated(2, 0).center())));

        // The horizontal handle between the two right panes, the same.
        const QRect level = paintedHandle(nested->handle(1));
        QCOMPARE(level.height(), 1);
        const QRect row(level.left() + 20, level.top(), level.width() - 40, 1);
        QVERIFY2(countOf(shot, row, handle) >= row.width() - 2, qPrintable(describe(shot, row.center())));
        QVERIFY2(countOf(shot, row.translated(0, -2), handle) < row.width() / 2,
                 qPrintable(describe(shot, row.translated(0, -2).center())));

        // Every pane's history shows its calculation in ink on its ground.
        for (ResultDisplay *d : panes) {
            const QRect area = globalRect(d->viewport());
            QVERIFY2(countOther(shot, area, dominantColor(shot, area)) > 30, qPrintable(describe(shot, area.center())));
        }
        closeWindow(window);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotPaneSplits)

#include "screenshot_panesplits.moc"
