// What a person sees of the formula book dock and the bit field under a
// real X server (Xvfb): both docks in a window, themed in the surface tones
// of a dark scheme, the bit field showing 5, grabbed from the server into a
// PNG kept with the test output. Cells 0 and 2 show the selection colour,
// the other cells the background, and the page its theme background.
// Expected tones come from the theme file's background through the colour
// arithmetic. Also here, because only an X server gives a floating dock a
// title drawn by Qt: how a floating dock's title answers presses.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "screenshotsupport.h"
#include "../themetestsupport.h"
#include "appearance/colorutils.h"
#include "docks/bitfieldwidget.h"
#include "docks/bookdock.h"
#include "../docktestsupport.h"
#include "quantity.h"
#include "settings.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QTextBrowser>

class ScreenshotDocks : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QList<QColor> tones;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        s->dockAppearance = 1;
        tones = surfaceTones(schemeFileBackground(QStringLiteral("One Dark")));
        QCOMPARE(tones.size(), 6);
    }

    void bookAndBitFieldInDarkTones()
    {
        const QColor surface = tones.at(1);
        const QColor text = textOn(surface);
        const QColor selected = ColorUtils::accentColor(surface);
        QVERIFY(selected.isValid() && selected != surface);

        QMainWindow window;
        window.setCentralWidget(new QWidget);
        auto *book = new BookDock(&window);
        book->setObjectName(QStringLiteral("BookDock"));
        auto *bitDock = new QDockWidget(QStringLiteral("Bitfield"), &window);
        auto *field = new BitFieldWidget(bitDock);
        bitDock->setWidget(field);
        window.addDockWidget(Qt::LeftDockWidgetArea, book);
        window.addDockWidget(Qt::BottomDockWidgetArea, bitDock);
        window.resize(1000, 420);
        window.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        book->setThemeColors(surface, text);
        field->setThemeColors(surface, text, tones.at(2), textOn(tones.at(2)), tones.at(4), textOn(tones.at(4)),
                              selected, textOn(selected));
        field->updateBits(Quantity(5));
        QTRY_COMPARE(book->textBrowser()->palette().color(QPalette::Base), surface);
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("docks-book-and-bitfield.png"));

        // Inside each cell, clear of its border and its number.
        const auto inside = [field](int bit) {
            return field->bitWidget(bit)->mapToGlobal(QPoint(3, 3));
        };
        for (int bit = 0; bit < 8; ++bit) {
            const QColor wanted = (bit == 0 || bit == 2) ? selected : surface;
            QVERIFY2(QColor(shot.pixel(inside(bit))).rgb() == wanted.rgb(),
                     qPrintable(QStringLiteral("bit %1: ").arg(bit) + describe(shot, inside(bit))
                                + QStringLiteral(" wanted ") + wanted.name()));
        }
        QVERIFY2(QColor(shot.pixel(inside(63))).rgb() == surface.rgb(), qPrintable(describe(shot, inside(63))));

        // The page in the theme's background below its last line.
        QWidget *viewport = book->textBrowser()->viewport();
        const QPoint pageCorner = viewport->mapToGlobal(QPoint(viewport->width() - 4, viewport->height() - 4));
        QVERIFY2(QColor(shot.pixel(pageCorner)).rgb() == surface.rgb(),
                 qPrintable(describe(shot, pageCorner) + QStringLiteral(" wanted ") + surface.name()));
        // Its text in the theme's text colour somewhere on the page.
        QVERIFY2(hasSolidBlock(shot, QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()), text, 2),
                 "no text in the theme's text colour on the page");
    }

    // Away from Wayland the title is Qt's: a press asks for no system move,
    // a double click docks as Qt does. On Wayland a press on the title asks
    // the system to move the dock, a double click docks it, and the close
    // button keeps its press.
    void floatingTitle_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::newRow("elsewhere") << false;
        QTest::newRow("Wayland") << true;
    }

    void floatingTitle()
    {
        QFETCH(bool, wayland);
        QMainWindow window;
        ProbeDock *dock = addProbeDock(window, wayland);
        window.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dock->setFloating(true);
        dock->resize(300, 200);
        QVERIFY(QTest::qWaitForWindowExposed(dock));
        QTRY_VERIFY(dock->titleArea().width() > 200);
        const QRect title = dock->titleArea();
        const QPoint onTitle(title.left() + 20, title.center().y());

        auto *close = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"),
                                                         Qt::FindDirectChildrenOnly);
        QVERIFY(close && close->isVisible());
        sendLeftMouse(dock, QEvent::MouseButtonPress, close->geometry().center());
        QCOMPARE(dock->systemMoves, 0);
        QVERIFY(dock->isFloating());

        sendLeftMouse(dock, QEvent::MouseButtonPress, onTitle);
        QCOMPARE(dock->systemMoves, wayland ? 1 : 0);
        sendLeftMouse(dock, QEvent::MouseButtonRelease, onTitle);
        sendLeftMouse(dock, QEvent::MouseButtonDblClick, onTitle);
        QTRY_VERIFY(!dock->isFloating());
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotDocks)

#include "screenshot_docks.moc"
