// The history view's geometry without a widget: where the action columns
// and button squares of an entry sit, how many lines one page animation
// moves, how tall the fading bands are, and the three style sheets.
//
// Expected rectangles are worked out by hand from the rules: h = max(12,
// font height), the remove column at x = width - h - 6 when x >= h + 4,
// each further column h + 4 to the left while its left edge is >= 0, the
// button side min(h, max(12, font height - 2)) centred with integer halves.
// Expected sheets are the templates filled in by hand.
#include "testhelper.h"

#include "display/displaygeometry.h"

#include <QColor>
#include <QRect>

using Columns = std::array<QRect, 4>;
Q_DECLARE_METATYPE(Columns)

class TestDisplayGeometry : public QObject
{
    Q_OBJECT

private slots:
    void actionColumns_data();
    void actionColumns();
    void buttonSquares_data();
    void buttonSquares();
    void pageAnimation_data();
    void pageAnimation();
    void fadeBands_data();
    void fadeBands();
    void scrollBarWidth_data();
    void scrollBarWidth();
    void styleSheets();
};

void TestDisplayGeometry::actionColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<Columns>("expected");

    // h = 20: remove at 300 - 26 = 274; edit 250, settings 226, copy 202.
    QTest::newRow("four columns") << 300 << 20 << 10 << 50
                                  << Columns{QRect(202, 10, 20, 40), QRect(226, 10, 20, 40),
                                             QRect(250, 10, 20, 40), QRect(274, 10, 20, 40)};
    // Width 60: remove at 34 (>= 24), edit at 10, settings would be at -14.
    QTest::newRow("two columns") << 60 << 20 << 0 << 20
                                 << Columns{QRect(), QRect(), QRect(10, 0, 20, 20), QRect(34, 0, 20, 20)};
    // Width 98: copy lands exactly on 0 and still fits.
    QTest::newRow("copy at the left edge") << 98 << 20 << 0 << 20
                                           << Columns{QRect(0, 0, 20, 20), QRect(24, 0, 20, 20),
                                                      QRect(48, 0, 20, 20), QRect(72, 0, 20, 20)};
    // Width 97: copy would start at -1.
    QTest::newRow("three columns") << 97 << 20 << 0 << 20
                                   << Columns{QRect(), QRect(23, 0, 20, 20), QRect(47, 0, 20, 20),
                                              QRect(71, 0, 20, 20)};
    // Width 49: remove at 23 < 24 leaves no column at all.
    QTest::newRow("too narrow") << 49 << 20 << 0 << 20 << Columns{};
    QTest::newRow("narrowest with columns") << 50 << 20 << 0 << 20
                                            << Columns{QRect(), QRect(), QRect(0, 0, 20, 20), QRect(24, 0, 20, 20)};
    // A small font still gives columns 12 px wide.
    QTest::newRow("small font") << 200 << 8 << 5 << 30
                                << Columns{QRect(134, 5, 12, 25), QRect(150, 5, 12, 25), QRect(166, 5, 12, 25),
                                           QRect(182, 5, 12, 25)};
    QTest::newRow("empty entry") << 300 << 20 << 40 << 40 << Columns{};
    QTest::newRow("upside down") << 300 << 20 << 40 << 10 << Columns{};
}

void TestDisplayGeometry::actionColumns()
{
    QFETCH(int, width);
    QFETCH(int, fontHeight);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(Columns, expected);
    const Columns columns = DisplayGeometry::actionColumns(width, fontHeight, top, bottom);
    for (std::size_t k = 0; k < 4; ++k)
        QCOMPARE(columns[k], expected[k]);
}

void TestDisplayGeometry::buttonSquares_data()
{
    QTest::addColumn<QRect>("column");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QRect>("expected");

    // Side min(20, 18) = 18: one px each side, (40 - 18) / 2 = 11 down.
    QTest::newRow("one-line entry is taller") << QRect(274, 10, 20, 40) << 20 << QRect(275, 21, 18, 18);
    // Odd spare: (20 - 17) / 2 = 1 across, (45 - 17) / 2 = 14 down.
    QTest::newRow("odd spare") << QRect(100, 0, 20, 45) << 19 << QRect(101, 14, 17, 17);
    // A small font: side max(12, 6) = 12 fills the 12 px column.
    QTest::newRow("small font") << QRect(182, 5, 12, 25) << 8 << QRect(182, 11, 12, 12);
    QTest::newRow("no column") << QRect() << 20 << QRect();
}

void TestDisplayGeometry::buttonSquares()
{
    QFETCH(QRect, column);
    QFETCH(int, fontHeight);
    QFETCH(QRect, expected);
    QCOMPARE(DisplayGeometry::actionButtonSquare(column, fontHeight), expected);
}

void TestDisplayGeometry::pageAnimation_data()
{
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("lines");

    QTest::newRow("200 px of 20 px lines") << 200 << 20 << 10;   // 5 ticks
    QTest::newRow("210 px of 20 px lines") << 210 << 20 << 12;   // 6 ticks
    QTest::newRow("190 px of 20 px lines") << 190 << 20 << 10;   // 9.5 lines
    QTest::newRow("one line") << 20 << 20 << 2;
    QTest::newRow("less than a line") << 5 << 20 << 2;
    QTest::newRow("no height") << 0 << 20 << 0;
    QTest::newRow("no line height") << 200 << 0 << 0;
}

void TestDisplayGeometry::pageAnimation()
{
    QFETCH(int, viewportHeight);
    QFETCH(int, lineHeight);
    QFETCH(int, lines);
    QCOMPARE(DisplayGeometry::pageAnimationLines(viewportHeight, lineHeight), lines);
    QVERIFY(!DisplayGeometry::pageAnimationContinues(lines, viewportHeight, lineHeight));
}

void TestDisplayGeometry::fadeBands_data()
{
    QTest::addColumn<int>("viewLine");
    QTest::addColumn<int>("applicationLine");
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<int>("band");

    QTest::newRow("same font") << 17 << 17 << 300 << 28;
    QTest::newRow("larger view font") << 34 << 17 << 300 << 56;
    QTest::newRow("rounded") << 20 << 17 << 300 << 33;       // 28 x 20 / 17 = 32.9
    QTest::newRow("tiny view font") << 1 << 100 << 300 << 1;  // 0.28 rounds to 0, at least 1
    QTest::newRow("40 px view") << 17 << 17 << 40 << 20;
    QTest::newRow("41 px view") << 17 << 17 << 41 << 20;
    QTest::newRow("no view line height") << 0 << 17 << 300 << 28;
    QTest::newRow("no application line height") << 17 << 0 << 300 << 28;
    QTest::newRow("one pixel view") << 17 << 17 << 1 << 0;
}

void TestDisplayGeometry::fadeBands()
{
    QFETCH(int, viewLine);
    QFETCH(int, applicationLine);
    QFETCH(int, viewportHeight);
    QFETCH(int, band);
    QCOMPARE(DisplayGeometry::fadeBandHeight(viewLine, applicationLine, viewportHeight), band);
}

void TestDisplayGeometry::scrollBarWidth_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("halfWidth");

    QTest::newRow("96 dpi") << 96.0 << 5;
    QTest::newRow("144 dpi") << 144.0 << 8;  // 7.5 rounds up
    QTest::newRow("192 dpi") << 192.0 << 10;
    QTest::newRow("10 dpi") << 10.0 << 1;    // 0.52 rounds to 1
    QTest::newRow("no dpi") << 0.0 << 1;
}

void TestDisplayGeometry::scrollBarWidth()
{
    QFETCH(double, dpi);
    QFETCH(int, halfWidth);
    QCOMPARE(DisplayGeometry::scrollBarHalfWidth(dpi), halfWidth);
}

void TestDisplayGeometry::styleSheets()
{
    const QColor background(0x1e, 0x1f, 0x22);
    QCOMPARE(DisplayGeometry::backgroundStyleSheet(background),
             QStringLiteral("QPlainTextEdit { background-color: #1e1f22; }"));
    QCOMPARE(DisplayGeometry::viewportStyleSheet(background),
             QStringLiteral("QWidget { background-color: #1e1f22; }"));

    // 96 DPI: the bar is 10 px wide, its handle margin 2 (0 when hovered).
    const QString bar =
        QStringLiteral("QScrollBar:vertical {   border: 0;   margin: 0 0 0 0;   background: #101112;   width: 10px;}"
                       "QScrollBar::handle:vertical {   background: #202122;   margin: 0 2px 0 2px;}"
                       "QScrollBar::handle:vertical:hover {   background: #303132;}"
                       "QScrollBar::handle:vertical:pressed {   background: #404142;}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {   border: 0;   width: 0;"
                       "   height: 0;   background: #101112;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {   background: #101112;}");
    const QColor r1(0x10, 0x11, 0x12), r2(0x20, 0x21, 0x22), r3(0x30, 0x31, 0x32), r4(0x40, 0x41, 0x42);
    QCOMPARE(DisplayGeometry::scrollBarStyleSheet(r1, r2, r3, r4, 5, 5 / 2), bar);
    QString hovered = bar;
    hovered.replace(QStringLiteral("margin: 0 2px 0 2px"), QStringLiteral("margin: 0 0px 0 0px"));
    QCOMPARE(DisplayGeometry::scrollBarStyleSheet(r1, r2, r3, r4, 5, 0), hovered);

    QCOMPARE(DisplayGeometry::scrollButtonStyleSheet(QColor(0xaa, 0xbb, 0xcc), QColor(0x11, 0x22, 0x33),
                                                     QColor(0x11, 0x22, 0x33)),
             QStringLiteral("QToolButton {  border: 2px solid #112233;  border-radius: 15px;  background: #aabbcc;}"
                            "QToolButton:hover {  background: #112233;}"));
}

QUARK_TEST_GUILESS_MAIN(TestDisplayGeometry)
#include "tst_displaygeometry.moc"
