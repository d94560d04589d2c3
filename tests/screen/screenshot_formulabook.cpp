// What a person sees of the formula book under a real X server (Xvfb): the
// index, the cube page and the standing wave ratio page shown in a
// QTextBrowser with their own style sheet, as the formula book dock shows
// them before theming, each grabbed from the server into a PNG kept with the
// test output. The page is white, formula links are drawn in SteelBlue and
// page links (the back link, the index entries) in #555.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "book.h"
#include "screenshotsupport.h"

#include <QTextBrowser>
#include <QTextDocument>

namespace {

const QColor pageColor(0xff, 0xff, 0xff);
const QColor formulaColor(70, 130, 180); // SteelBlue
const QColor pageLinkColor(0x55, 0x55, 0x55);
const QColor textColor(0, 0, 0);

int countPixels(const QImage &image, const QRect &area, const QColor &color)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += image.pixel(x, y) == color.rgb();
    return count;
}

// The darkest pixel of the area, by the sum of its components.
QColor darkestPixel(const QImage &image, const QRect &area)
{
    QRgb darkest = qRgb(255, 255, 255);
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) < qRed(darkest) + qGreen(darkest) + qBlue(darkest))
                darkest = p;
        }
    return QColor(darkest);
}

// The screen rectangle of the text line that holds the first occurrence of
// the text, across the whole width of the browser's viewport.
QRect lineOf(QTextBrowser *browser, const QString &text)
{
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull())
        return QRect();
    QTextCursor start = found;
    start.setPosition(found.selectionStart());
    const QRect begin = browser->cursorRect(start);
    const QRect end = browser->cursorRect(found);
    const QRect line(0, begin.top(), browser->viewport()->width(), end.bottom() - begin.top() + 1);
    return QRect(browser->viewport()->mapToGlobal(line.topLeft()), line.size());
}

} // namespace

class ScreenshotFormulaBook : public QObject
{
    Q_OBJECT

private:
    // Shows the page in a browser, grabs the screen into the named PNG and
    // returns the shot (null when the browser did not appear); the browser
    // stays open for the checks.
    QImage show(QTextBrowser &browser, const QString &page, const QString &file)
    {
        browser.setHtml(page);
        browser.resize(560, 620);
        browser.move(20, 20);
        browser.show();
        if (!QTest::qWaitForWindowExposed(&browser))
            return QImage();
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, file);
        return shot;
    }

    QRect viewportArea(QTextBrowser &browser)
    {
        return QRect(browser.viewport()->mapToGlobal(QPoint(0, 0)), browser.viewport()->size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "this test needs an X server (run it through screen/xvfb-session.sh)");
    }

    void pages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pageLinkText");
        QTest::addColumn<QString>("formulaText");
        QTest::newRow("index") << QStringLiteral("index") << QStringLiteral("formulabook-index.png")
                               << QStringLiteral("Quadratic Equation") << QString();
        QTest::newRow("cube") << QStringLiteral("geometry/cube") << QStringLiteral("formulabook-cube.png")
                              << QStringLiteral("Index") << QStringLiteral("V = l");
        QTest::newRow("swr") << QStringLiteral("rf/swr") << QStringLiteral("formulabook-swr.png")
                             << QStringLiteral("Index") << QStringLiteral("SWR = (1 + ");
    }

    void pages()
    {
        QFETCH(QString, id);
        QFETCH(QString, file);
        QFETCH(QString, pageLinkText);
        QFETCH(QString, formulaText);
        Book book;
        const QString page = book.page(id);
        QVERIFY(!page.isNull());
        QTextBrowser browser;
        const QImage shot = show(browser, page, file);
        QVERIFY(!shot.isNull());
        const QRect viewport = viewportArea(browser);

        // A white page: most of the viewport is the page background.
        QVERIFY2(countPixels(shot, viewport, pageColor) > viewport.width() * viewport.height() / 2,
                 "the page is not white");

        // The page link is drawn in #555: its darkest pixels, where the
        // glyphs cover whole pixels, have that colour, and none is darker.
        const QRect pageLink = lineOf(&browser, pageLinkText);
        QVERIFY(!pageLink.isEmpty());
        QCOMPARE(darkestPixel(shot, pageLink).name(), pageLinkColor.name());

        const int steelBlue = countPixels(shot, viewport, formulaColor);
        if (formulaText.isEmpty()) {
            QCOMPARE(steelBlue, 0);
            return;
        }
        // The formula links are drawn in SteelBlue on the white page.
        const QRect formula = lineOf(&browser, formulaText);
        QVERIFY(!formula.isEmpty());
        QVERIFY2(countPixels(shot, formula, formulaColor) > 10, "no SteelBlue pixels in the first formula");
        // The heading and the legend are black.
        QCOMPARE(darkestPixel(shot, viewport).name(), textColor.name());
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotFormulaBook)

#include "screenshot_formulabook.moc"
