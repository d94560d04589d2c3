// The docks' text and decisions without widgets: theme colours written into
// the formula book's pages, the bit field's arrangement for a size, and the
// step the history list takes on an update. Expected pages are written out
// by hand from the page template's head; arrangements are worked by hand
// from the cell and button sizes named in each row.
#include "book.h"
#include "docks/docktext.h"
#include "testhelper.h"

#include <QPalette>

Q_DECLARE_METATYPE(HistoryUpdateStep)
Q_DECLARE_METATYPE(PageColors)

namespace {

// The head every formula book page opens with, its four colour declarations
// as the template writes them.
constexpr int PageHeadLength = 341;

QString headWith(const QString &background, const QString &text, const QString &pageLink,
                 const QString &formula)
{
    return QStringLiteral("<html><head><style>body {background-color: %1;color: %2;}"
                          ".variable {font-weight: bold;font-size: small;}.unit {font-size: large;font-style: "
                          "italic;}.caption {font-style: italic;font-size: small;}a:link {text-decoration: none;}"
                          ".page-link a:link {color: %3;}.formula a:link {color: %4;font-size: large;}"
                          "</style></head><body>")
        .arg(background, text, pageLink, formula);
}

} // namespace

class TestDockText : public QObject
{
    Q_OBJECT

private slots:
    void pageColors_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<PageColors>("colors");
        QTest::addColumn<QString>("head");
        QTest::newRow("light page, page links in the text colour")
            << "index" << PageColors{QColor("#ffffff"), QColor("#000000"), QColor(), QColor("#4682b4")}
            << headWith("#ffffff", "#000000", "#000000", "#4682b4");
        // The new background declaration holds "color: #000000;", which must
        // not be taken for the text colour's declaration.
        QTest::newRow("dark page")
            << "index" << PageColors{QColor("#000000"), QColor("#ffffff"), QColor("#88aaff"), QColor("#ffcc00")}
            << headWith("#000000", "#ffffff", "#88aaff", "#ffcc00");
        QTest::newRow("dark cube page")
            << "geometry/cube" << PageColors{QColor("#000000"), QColor("#e0e0e0"), QColor("#555555"), QColor("#000000")}
            << headWith("#000000", "#e0e0e0", "#555555", "#000000");
    }

    void pageColors()
    {
        QFETCH(QString, page);
        QFETCH(PageColors, colors);
        QFETCH(QString, head);
        Book book;
        const QString html = book.page(page);
        QVERIFY(!html.isNull());
        const QString colored = applyPageColors(html, colors);
        QCOMPARE(colored.left(head.size()), head);
        // The body of the page stays as generated.
        QCOMPARE(colored.mid(head.size()), html.mid(PageHeadLength));
    }

    void declarationsReplacedOnce_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text colour before the background")
            << "a {color: #000000;background-color: #ffffff;}"
            << "a {color: #ffffff;background-color: #000000;}";
        QTest::newRow("every declaration twice")
            << "color: #555;color: SteelBlue;color: #555;color: SteelBlue;"
            << "color: #00ff00;color: #0000ff;color: #00ff00;color: #0000ff;";
        QTest::newRow("nothing to replace") << "<p>color: #ffffff;</p>" << "<p>color: #ffffff;</p>";
        QTest::newRow("empty") << "" << "";
    }

    void declarationsReplacedOnce()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        const PageColors dark{QColor("#000000"), QColor("#ffffff"), QColor("#00ff00"), QColor("#0000ff")};
        QCOMPARE(applyPageColors(html, dark), expected);
    }

    void pageColorsOfAPalette()
    {
        QPalette palette;
        palette.setColor(QPalette::Base, QColor("#202020"));
        palette.setColor(QPalette::Text, QColor("#eeeeee"));
        palette.setColor(QPalette::Link, QColor("#3366cc"));
        // The system look: both kinds of link in the palette's link colour.
        const PageColors plain = pageColorsFor(palette, false);
        QCOMPARE(plain.base, QColor("#202020"));
        QCOMPARE(plain.text, QColor("#eeeeee"));
        QCOMPARE(plain.formula, QColor("#3366cc"));
        QCOMPARE(plain.pageLink, QColor("#3366cc"));
        // Following the theme: two distinct link colours, neither the link's.
        const PageColors themed = pageColorsFor(palette, true);
        QVERIFY(themed.formula.isValid());
        QVERIFY(themed.pageLink.isValid());
        QVERIFY(themed.formula != themed.pageLink);
    }

    void fieldArrangement_data()
    {
        // Cells of 20 px: a byte is 4 + 4 cells with 5 px between the
        // nibbles (165 × 20); buttons are 52 × 26 (2h × h, h = 4 · 20 / 3).
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("below");
        QTest::addColumn<int>("byteColumns");
        QTest::addColumn<int>("buttonColumns");
        // 2997 / 180 = 16 columns would fit; 8 at most, in one row, where
        // buttons in a row below (61 px) are lower than the 2 × 2 block (67).
        QTest::newRow("very wide") << 2982 << 3000 << 200 << true << 8 << 4;
        // Beside: 963 / 180 → 4 columns, 45 px high but the block's 67; below
        // it would be 26 + 50 + 10 = 86.
        QTest::newRow("wide") << 1082 << 1100 << 120 << false << 4 << 2;
        // Beside: 463 / 180 → 2 columns (95 px); below 136.
        QTest::newRow("medium") << 582 << 600 << 200 << false << 2 << 2;
        QTest::newRow("taller than wide") << 382 << 400 << 800 << true << 2 << 4;
        // 63 px beside the block: no byte fits, so below; the row of four
        // (253 px) does not fit in 182 either.
        QTest::newRow("narrow") << 182 << 200 << 150 << true << 1 << 2;
        QTest::newRow("narrower than a byte") << 82 << 100 << 50 << true << 1 << 2;
    }

    void fieldArrangement()
    {
        QFETCH(int, available);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, below);
        QFETCH(int, byteColumns);
        QFETCH(int, buttonColumns);
        FieldMetrics m;
        m.byteWidth = 165;
        m.byteHeight = 20;
        m.buttonWidth = 52;
        m.buttonHeight = 26;
        m.available = available;
        m.width = width;
        m.height = height;
        const FieldArrangement a = chooseFieldArrangement(m);
        QCOMPARE(a.buttonsBelow, below);
        QCOMPARE(a.byteColumns, byteColumns);
        QCOMPARE(a.buttonColumns, buttonColumns);
        // The widest of a byte (165) and the 2 × 2 block (119).
        QCOMPARE(a.contentMinimumWidth, 165);
    }

    void emptyFieldArrangement()
    {
        // Before any size is known nothing fits beside: bytes in one column
        // with the buttons below, 2 × 2 (even the spacing of a row of four
        // exceeds no width).
        const FieldArrangement a = chooseFieldArrangement(FieldMetrics{});
        QVERIFY(a.buttonsBelow);
        QCOMPARE(a.byteColumns, 1);
        QCOMPARE(a.buttonColumns, 2);
    }

    void historyStep_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("hasSession");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("formatChanged");
        QTest::addColumn<bool>("catchingUp");
        QTest::addColumn<HistoryUpdateStep>("step");
        using S = HistoryUpdateStep;
        QTest::newRow("hidden dock") << true << true << 5 << 4 << false << false << S::Defer;
        QTest::newRow("no session") << false << false << 0 << 3 << false << false << S::Clear;
        QTest::newRow("history cleared") << false << true << 0 << 3 << false << false << S::Clear;
        QTest::newRow("one added") << false << true << 5 << 4 << false << false << S::Append;
        QTest::newRow("first entry") << false << true << 1 << 0 << false << false << S::Append;
        QTest::newRow("one more after hiding") << false << true << 5 << 4 << false << true << S::VerifiedAppend;
        QTest::newRow("one added, format changed") << false << true << 5 << 4 << true << false << S::Rebuild;
        QTest::newRow("one removed") << false << true << 3 << 4 << false << false << S::Rebuild;
        QTest::newRow("several added") << false << true << 7 << 4 << false << false << S::Rebuild;
        QTest::newRow("format changed") << false << true << 4 << 4 << true << false << S::Retext;
        QTest::newRow("single entry changed") << false << true << 1 << 1 << false << false << S::Retext;
        QTest::newRow("same length") << false << true << 4 << 4 << false << false << S::RotateOrRetext;
        QTest::newRow("same length after hiding") << false << true << 4 << 4 << false << true << S::RotateOrRetext;
    }

    void historyStep()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, hasSession);
        QFETCH(int, entries);
        QFETCH(int, rows);
        QFETCH(bool, formatChanged);
        QFETCH(bool, catchingUp);
        QFETCH(HistoryUpdateStep, step);
        const HistoryListState state{hidden, hasSession, entries, rows, formatChanged, catchingUp};
        QCOMPARE(historyUpdateStep(state), step);
    }
};

QUARK_TEST_MAIN(TestDockText)
#include "tst_docktext.moc"
