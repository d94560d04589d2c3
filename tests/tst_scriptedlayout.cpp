// Scripted layout: the format ranges of a scripted text, its width on one
// line, elision and drawing. Plain ASCII widths are checked against the
// font's own metrics; the elision cases are built from those metrics.
#include "text/scriptedlayout.h"

#include "testhelper.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextCharFormat>

namespace {

// The text is read up to its terminating null, so a literal with a null character inside would be
// cut short there.
QString u16(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// A size in pixels keeps the font independent of the screen's resolution. Each call builds an
// equal font, so widths measured while filling a table hold in the test that uses them.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

// A range as (start, length, vertical alignment, red foreground) for comparison.
struct RangeView {
    int start;
    int length;
    int alignment;
    bool colored; // the base format's foreground
    // QCOMPARE on two lists of views needs this comparison; all four fields have to agree.
    bool operator==(const RangeView &) const = default;
};
using RangeViews = QList<RangeView>;

RangeViews viewsOf(const QList<QTextLayout::FormatRange> &ranges)
{
    RangeViews views;
    // A format without a foreground gives a default brush, whose colour is black, so colored is
    // false for it as well.
    for (const QTextLayout::FormatRange &r : ranges)
        views.append({r.start, r.length, int(r.format.verticalAlignment()), r.format.foreground().color() == QColor(Qt::red)});
    return views;
}

// QTest finds this by its argument type and prints views with it when a comparison fails, so it
// has to stay in the namespace of RangeView. QTest frees the result with delete[], hence qstrdup.
// The view {1, 2, Super, false} prints as (1,2,1).
char *toString(const RangeView &v)
{
    const QByteArray text = QByteArray("(") + QByteArray::number(v.start) + ',' + QByteArray::number(v.length)
                          + ',' + QByteArray::number(v.alignment) + (v.colored ? ",red)" : ")");
    return qstrdup(text.constData());
}

// Kept as int to match RangeView::alignment, which braces would otherwise have to convert in each
// row.
constexpr int Normal = QTextCharFormat::AlignNormal;
constexpr int Super = QTextCharFormat::AlignSuperScript;
constexpr int Sub = QTextCharFormat::AlignSubScript;

} // namespace

// Makes the list usable as a column type in the tables. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RangeViews)

class TestScriptedLayout : public QObject
{
    Q_OBJECT

private slots:
    // Slots with a _data partner run once per row of its table; runFormatCarriesFont and drawing
    // have none and run once.
    void layoutText_data();
    void layoutText();
    void appendWithBase_data();
    void appendWithBase();
    void runFormatCarriesFont();
    void scriptCharacters_data();
    void scriptCharacters();
    void plainWidth_data();
    void plainWidth();
    void elision_data();
    void elision();
    void drawing();
};

void TestScriptedLayout::layoutText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<RangeViews>("ranges");

    // The superscript minus becomes the ordinary minus sign U+2212, and neighbouring characters of
    // the same script share a range: start 1, length 2.
    QTest::newRow("m sup -3") << u16(u"m\u207B\u00B3") << u16(u"m\u22123") << RangeViews{{1, 2, Super, false}};
    QTest::newRow("n sub 0") << u16(u"n\u2080") << u16(u"n0") << RangeViews{{1, 1, Sub, false}};
    // The dot and the s part the runs. In the laid-out text the second starts at index 4, after m,
    // 2, the dot and s.
    QTest::newRow("two runs") << u16(u"m\u00B2\u00B7s\u207B\u00B9") << u16(u"m2\u00B7s\u22121")
                              << RangeViews{{1, 1, Super, false}, {4, 2, Super, false}};
    QTest::newRow("plain: no ranges") << QStringLiteral("kg") << QStringLiteral("kg") << RangeViews{};
    QTest::newRow("empty") << QString() << QString() << RangeViews{};
    // Text can change without getting a range: the epsilon variant U+03F5 is replaced by U+03B5
    // and is neither raised nor lowered.
    QTest::newRow("normalised, no run") << u16(u"\u03F5") << u16(u"\u03B5") << RangeViews{};
}

void TestScriptedLayout::layoutText()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(RangeViews, ranges);
    const ScriptedLayoutText scripted = makeScriptedLayoutText(input, testFont());
    QCOMPARE(scripted.text, text);
    QCOMPARE(viewsOf(scripted.formats), ranges);
}

void TestScriptedLayout::appendWithBase_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("coloredBase");
    QTest::addColumn<RangeViews>("ranges");

    // A base without properties formats the runs only.
    QTest::newRow("empty base") << QString() << u16(u"am\u00B2b") << false << RangeViews{{2, 1, Super, false}};
    // A base with a property also covers the gaps before, between and after.
    QTest::newRow("coloured base") << QString() << u16(u"am\u00B2b") << true
                               << RangeViews{{0, 2, Normal, true}, {2, 1, Super, true}, {3, 1, Normal, true}};
    // Runs touching both ends leave a single gap, the x, and no ranges of length 0 are added
    // before or after.
    QTest::newRow("coloured base, run at both ends")
        << QString() << u16(u"\u2081x\u00B2") << true
        << RangeViews{{0, 1, Sub, true}, {1, 1, Normal, true}, {2, 1, Super, true}};
    QTest::newRow("coloured base, plain text") << QString() << QStringLiteral("kg") << true
                                           << RangeViews{{0, 2, Normal, true}};
    // Ranges are placed after the text already there.
    QTest::newRow("offset") << QStringLiteral("x = ") << u16(u"m\u00B2") << false
                            << RangeViews{{5, 1, Super, false}};
    QTest::newRow("empty text adds nothing") << QStringLiteral("x") << QString() << true << RangeViews{};
}

void TestScriptedLayout::appendWithBase()
{
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(bool, coloredBase);
    QFETCH(RangeViews, ranges);
    // A default-constructed format has no properties, which is the "empty base" case; setting the
    // foreground is what makes it cover the gaps too.
    QTextCharFormat base;
    if (coloredBase)
        base.setForeground(QColor(Qt::red));
    QString text = before;
    QList<QTextLayout::FormatRange> formats;
    appendScriptedText(input, base, testFont(), &text, &formats);
    // The text already there must come through unchanged, with the appended part the same as
    // makeScriptedLayoutText gives for the input alone.
    QCOMPARE(text, before + makeScriptedLayoutText(input, testFont()).text);
    QCOMPARE(viewsOf(formats), ranges);
}

void TestScriptedLayout::runFormatCarriesFont()
{
    QFont font = testFont();
    // Italic differs from the default, so the check below can tell a font that was carried over
    // from one that was not.
    font.setItalic(true);
    const ScriptedLayoutText scripted = makeScriptedLayoutText(u16(u"m\u00B2"), font);
    QCOMPARE(scripted.formats.size(), 1);
    const QTextCharFormat format = scripted.formats.first().format;
    QVERIFY(format.fontItalic());
    // value(0) gives an empty string if the format has no families, so a missing family fails the
    // comparison instead of reading past the end.
    QCOMPARE(format.fontFamilies().toStringList().value(0), font.family());
    // The run keeps the full 14 pixels; making it smaller is left to the vertical alignment.
    QCOMPARE(format.font().pixelSize(), font.pixelSize());
}

void TestScriptedLayout::scriptCharacters_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("scripted");
    QTest::addColumn<QString>("plain");

    QTest::newRow("superscript") << u16(u"m\u00B2") << true << QStringLiteral("m2");
    QTest::newRow("subscript") << u16(u"n\u2080") << true << QStringLiteral("n0");
    QTest::newRow("normalised epsilon") << u16(u"\u03F5\u2080") << true << u16(u"\u03B50");
    // No raised or lowered character is present, yet the answer is true. In these rows it is true
    // exactly where the plain text differs from the input.
    QTest::newRow("lone normalised epsilon") << u16(u"\u03F5") << true << u16(u"\u03B5");
    QTest::newRow("plain") << QStringLiteral("Planck constant") << false << QStringLiteral("Planck constant");
    QTest::newRow("minus sign alone") << u16(u"\u2212") << false << u16(u"\u2212");
    QTest::newRow("empty") << QString() << false << QString();
}

void TestScriptedLayout::scriptCharacters()
{
    QFETCH(QString, input);
    QFETCH(bool, scripted);
    QFETCH(QString, plain);
    QCOMPARE(hasScriptCharacters(input), scripted);
    QCOMPARE(plainScriptedText(input), plain);
}

void TestScriptedLayout::plainWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << QStringLiteral("abcdef");
    QTest::newRow("with blank") << QStringLiteral("Planck constant");
    QTest::newRow("digits") << QStringLiteral("6.62607015e-34");
}

void TestScriptedLayout::plainWidth()
{
    QFETCH(QString, text);
    // The line's natural width may reach one pixel past the advance where the
    // last glyph overhangs it.
    const QFontMetricsF metrics(testFont());
    const double width = textWidth(text, testFont());
    // Half a pixel is allowed for rounding on either side, and above the advance one more for the
    // overhang.
    QVERIFY2(width >= metrics.horizontalAdvance(text) - 0.5 && width <= metrics.horizontalAdvance(text) + 1.5,
             qPrintable(QString::number(width)));
}

void TestScriptedLayout::elision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("maxWidth");
    QTest::addColumn<QString>("expected");

    // The limits are measured with textWidth in the same font, so they sit right at the point
    // where one more letter fits, whatever the font's real widths are.
    const auto w = [](const QString &text) { return textWidth(text, testFont()); };
    const QString ellipsis(QChar(u'\u2026'));
    const QString six = QStringLiteral("abcdef");
    const QString abc = QStringLiteral("abc") + ellipsis;
    const QString a = QStringLiteral("a") + ellipsis;
    // A limit equal to the text's width still counts as fitting.
    QTest::newRow("fits") << six << w(six) << six;
    QTest::newRow("plenty of room") << six << 1000.0 << six;
    QTest::newRow("room for abc and the ellipsis") << six << w(abc) << abc;
    // A quarter of a pixel short of the next letter must drop that letter, so the result falls
    // back to abc and the ellipsis.
    QTest::newRow("just short of abcd and the ellipsis")
        << six << w(QStringLiteral("abcd") + ellipsis) - 0.25 << abc;
    QTest::newRow("room for a and the ellipsis") << six << w(a) << a;
    // When not even one letter fits with the ellipsis, the result is empty, not a lone ellipsis.
    QTest::newRow("less than one letter") << six << w(a) - 0.25 << QString();
    // Measured in its scripted form but returned with the original superscripts, not as plain
    // digits. The cut also leaves no blank before the ellipsis.
    QTest::newRow("scripted text keeps its characters")
        << u16(u"m\u207B\u00B3 kg") << w(u16(u"m\u207B\u00B3") + ellipsis)
        << QString(u16(u"m\u207B\u00B3") + ellipsis);
    QTest::newRow("zero width") << six << 0.0 << QString();
    QTest::newRow("one letter that does not fit") << QStringLiteral("W") << 1.0 << QString();
    QTest::newRow("empty text") << QString() << 0.0 << QString();
}

void TestScriptedLayout::elision()
{
    QFETCH(QString, text);
    QFETCH(double, maxWidth);
    QFETCH(QString, expected);
    QCOMPARE(elidedText(text, testFont(), maxWidth), expected);
}

// Drawn ink stays inside the rectangle, something is drawn when the text
// fits, and nothing when not even one letter and the ellipsis fit.
void TestScriptedLayout::drawing()
{
    auto draw = [](const QRect &rect) {
        // The image is larger than the rectangles drawn into, so ink that strays outside them is
        // still caught. On a white fill, any pixel of another colour is ink.
        QImage image(200, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The row of W's is too long for the 120 pixels, so elision is exercised along with both
        // kinds of script.
        drawScriptedText(&painter, rect, u16(u"Wm\u00B2 W\u2080 WWWWWWWWWWWW"), testFont(), Qt::black,
                         Qt::AlignLeft | Qt::AlignTop, Qt::LeftToRight);
        return image;
    };
    auto inkBox = [](const QImage &image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box = box.united(QRect(x, y, 1, 1));
        // Starting from a null rectangle, united() returns the first ink pixel itself. Without ink
        // the box stays null, and isEmpty() is true.
        return box;
    };
    const QRect rect(20, 10, 120, 40);
    const QRect ink = inkBox(draw(rect));
    QVERIFY(!ink.isEmpty());
    QVERIFY(rect.contains(ink));
    // Centred vertically although the alignment asks for the top.
    QVERIFY(ink.top() > rect.top() + 8);
    // QRect's bottom is top + height - 1, here 49, so together with the check above the ink must
    // lie within rows 19 to 40.
    QVERIFY(ink.bottom() < rect.bottom() - 8);
    QVERIFY(inkBox(draw(QRect(20, 10, 3, 40))).isEmpty());
}

QUARK_TEST_MAIN(TestScriptedLayout)
#include "tst_scriptedlayout.moc"
