// Colour arithmetic: OKLCH conversions and gamut fitting against mpmath
// references (tools/gen_colorutils_reference.py), WCAG luminance and
// contrast, and the searches for readable text, ramps and accents checked by
// the properties they promise.
#include <cmath>

#include <QApplication>
#include <QFile>

#include "appearance/colorutils.h"
#include "testhelper.h"

namespace {

// The lines of the reference file whose first field is kind, split at blanks.
QList<QList<QByteArray>> referenceLines(const QByteArray &kind)
{
    // The file is opened and scanned afresh on each call, and lines come back in file order. The
    // kind is stripped, so index 0 in the callers is the first value after it. Callers index the
    // fields without checking their number, so a line of the reference file must carry the full
    // set for its kind.
    QList<QList<QByteArray>> lines;
    QFile file(TestHelper::dataPath(QStringLiteral("colorutils_reference.txt")));
    // A missing file has to abort the run: an empty list would give the data functions no rows,
    // and the tests would compare nothing.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("colorutils_reference.txt is missing");
    while (!file.atEnd()) {
        // Trimming takes off the line end, which would otherwise stick to the last field. split
        // keeps empty parts, so two blanks in a row produce an empty field and shift the values
        // behind it; the fields must be separated by exactly one blank.
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        // The size test comes first and drops blank lines as well as a kind that has no values
        // after it.
        if (fields.size() > 1 && fields.first() == kind)
            lines.append(fields.mid(1));
    }
    return lines;
}

QColor hex(const char *text)
{
    // Text that QColor cannot parse gives an invalid colour rather than an error, so a mistyped
    // literal shows up only through the checks made on it.
    return QColor(QString::fromLatin1(text));
}

// True if rounding to 8 bits per channel changes nothing. The comparison goes through rgba64,
// which has 16 bits per channel, because comparing names or 8-bit values would hide exactly the
// difference being looked for.
bool isEightBit(const QColor &color)
{
    return ColorUtils::eightBitCopy(color).rgba64() == color.rgba64();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot with the suffix _data
// runs before its namesake and fills a table; the namesake then runs once per row and picks up the
// columns with QFETCH. Column names and types must therefore agree between the two functions, as a
// mismatch is found only at run time.
class TestColorUtils : public QObject {
    Q_OBJECT

private slots:
    void toOklchReference_data();
    void toOklchReference();
    void toOklchSpecialColours();
    void luminanceReference_data();
    void luminanceReference();
    void contrastReference_data();
    void contrastReference();
    void linearRgbReference_data();
    void linearRgbReference();
    void fitToGamutReference_data();
    void fitToGamutReference();
    void fromOklchEncodes_data();
    void fromOklchEncodes();
    void normalizeOklch_data();
    void normalizeOklch();
    void hueDistance_data();
    void hueDistance();
    void blackOrWhiteFor_data();
    void blackOrWhiteFor();
    void isDark_data();
    void isDark();
    void readableTextColorTint_data();
    void readableTextColorTint();
    void readableTextColorGrey_data();
    void readableTextColorGrey();
    void adjustLightnessForContrast();
    void readableColorOnAndEnsureContrast();
    void lightnessRamp();
    void tonalRampDirections();
    void accentColor_data();
    void accentColor();
    void candidateHuesOrder();
    void candidateHuesAvoid();
    void addDistinctHue();
    void withLightness();
    void distinctAccentColor_data();
    void distinctAccentColor();
};

void TestColorUtils::toOklchReference_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    // Fields are the colour name, lightness, chroma and hue in degrees. The colour doubles as the
    // row name, so a failure says which one broke.
    for (const QList<QByteArray> &f : referenceLines("oklch"))
        QTest::newRow(f[0].constData()) << QString::fromLatin1(f[0]) << f[1].toDouble()
                                        << f[2].toDouble() << f[3].toDouble();
}

void TestColorUtils::toOklchReference()
{
    QFETCH(QString, colour);
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    const OklchColor c = ColorUtils::toOklch(QColor(colour));
    // The message prints 17 significant digits, enough to identify a double exactly, so a failing
    // value can be compared with the reference by hand.
    QVERIFY2(std::abs(c.lightness - lightness) < 1e-9, qPrintable(QString::number(c.lightness, 'g', 17)));
    QVERIFY2(std::abs(c.chroma - chroma) < 1e-9, qPrintable(QString::number(c.chroma, 'g', 17)));
    // The hue of a near-grey colour is not meaningful.
    if (chroma > 1e-6)
        QVERIFY2(std::abs(c.hue - hue) < 1e-6, qPrintable(QString::number(c.hue, 'g', 17)));
    // The conversion must carry the opacity over, and a QColor made from a plain "#rrggbb" name is
    // opaque.
    QCOMPARE(c.alpha, 1.0);
}

void TestColorUtils::toOklchSpecialColours()
{
    // Values printed for the default background and for navy blue.
    const OklchColor dflt = ColorUtils::toOklch(hex("#282c34"));
    // The tolerances in this block are half a unit of the last printed digit: 5e-5 for the four
    // decimals of 0.2925, 0.05 for the one decimal of 264.3, 0.005 for the two of 264.05.
    QVERIFY(std::abs(dflt.lightness - 0.2925) < 5e-5);
    QVERIFY(std::abs(dflt.chroma - 0.0157) < 5e-5);
    QVERIFY(std::abs(dflt.hue - 264.3) < 0.05);
    const OklchColor navy = ColorUtils::toOklch(hex("#000080"));
    QVERIFY(std::abs(navy.lightness - 0.2711) < 5e-5);
    QVERIFY(std::abs(navy.chroma - 0.1879) < 5e-5);
    QVERIFY(std::abs(navy.hue - 264.05) < 0.005);

    const OklchColor black = ColorUtils::toOklch(QColor(Qt::black));
    // QCOMPARE on doubles is a relative comparison, so against 0.0 it accepts nothing but an exact
    // zero. Black must give clean zeros, including a hue of 0 instead of whatever angle a rounding
    // residue would produce.
    QCOMPARE(black.lightness, 0.0);
    QCOMPARE(black.chroma, 0.0);
    QCOMPARE(black.hue, 0.0);
    QCOMPARE(black.alpha, 1.0);

    const OklchColor invalid = ColorUtils::toOklch(QColor());
    // An invalid colour has the same lightness, chroma and hue as black; only the alpha of 0 tells
    // the two apart.
    QCOMPARE(invalid.lightness, 0.0);
    QCOMPARE(invalid.chroma, 0.0);
    QCOMPARE(invalid.hue, 0.0);
    QCOMPARE(invalid.alpha, 0.0);

    const OklchColor white = ColorUtils::toOklch(QColor(Qt::white));
    // White goes through the full arithmetic and may keep a tiny residue, so it is checked with a
    // tolerance where black is checked exactly. Its hue is left out because it means nothing at
    // such a chroma.
    QVERIFY(std::abs(white.lightness - 1.0) < 1e-7);
    QVERIFY(white.chroma < 1e-7);

    QColor halfAlpha = hex("#282c34");
    halfAlpha.setAlphaF(0.5f);
    // QColor stores alpha in 16 bits, so 0.5 is held only to about 1/65535, or 1.5e-5. The
    // tolerance of 1e-4 covers that step.
    QVERIFY(std::abs(ColorUtils::toOklch(halfAlpha).alpha - 0.5) < 1e-4);
}

void TestColorUtils::luminanceReference_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<double>("luminance");
    for (const QList<QByteArray> &f : referenceLines("luminance"))
        QTest::newRow(f[0].constData()) << QString::fromLatin1(f[0]) << f[1].toDouble();
}

void TestColorUtils::luminanceReference()
{
    QFETCH(QString, colour);
    QFETCH(double, luminance);
    // Luminance is compared more tightly than the OKLCH values because the contrast ratios are
    // built on it.
    QVERIFY(std::abs(ColorUtils::relativeLuminance(QColor(colour)) - luminance) < 1e-12);
}

void TestColorUtils::contrastReference_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("ratio");
    for (const QList<QByteArray> &f : referenceLines("contrast"))
        QTest::newRow((f[0] + " on " + f[1]).constData())
            << QString::fromLatin1(f[0]) << QString::fromLatin1(f[1]) << f[2].toDouble();
}

void TestColorUtils::contrastReference()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, ratio);
    // The ratio must not depend on the order of the arguments, so both orders are held to the same
    // reference.
    QVERIFY(std::abs(ColorUtils::contrastRatio(QColor(first), QColor(second)) - ratio) < 1e-10);
    QVERIFY(std::abs(ColorUtils::contrastRatio(QColor(second), QColor(first)) - ratio) < 1e-10);
    // These two lines pin the threshold from both sides: just under the true ratio passes, just
    // over it fails. The margin of 1e-9 is ten times the error allowed above, so an accepted
    // rounding error cannot flip either result.
    QVERIFY(ColorUtils::meetsContrast(QColor(first), QColor(second), ratio - 1e-9));
    QVERIFY(!ColorUtils::meetsContrast(QColor(first), QColor(second), ratio + 1e-9));
}

void TestColorUtils::linearRgbReference_data()
{
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    // The first three fields are the OKLCH input and also form the row name; the last three are
    // the expected linear channels.
    for (const QList<QByteArray> &f : referenceLines("linear"))
        QTest::newRow((f[0] + " " + f[1] + " " + f[2]).constData())
            << f[0].toDouble() << f[1].toDouble() << f[2].toDouble() << f[3].toDouble()
            << f[4].toDouble() << f[5].toDouble();
}

void TestColorUtils::linearRgbReference()
{
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    // The braces fill OklchColor in the order lightness, chroma, hue, alpha. All four are doubles,
    // so swapping two of them would compile without complaint.
    const LinearRgb rgb = ColorUtils::oklchToLinearRgb({lightness, chroma, hue, 1.0});
    QVERIFY(std::abs(rgb.red - red) < 1e-9);
    QVERIFY(std::abs(rgb.green - green) < 1e-9);
    QVERIFY(std::abs(rgb.blue - blue) < 1e-9);
}

void TestColorUtils::fitToGamutReference_data()
{
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("largest");
    // The fourth field is the chroma expected after fitting. It equals the requested chroma where
    // the colour is already in gamut.
    for (const QList<QByteArray> &f : referenceLines("maxchroma"))
        QTest::newRow((f[0] + " " + f[1] + " " + f[2]).constData())
            << f[0].toDouble() << f[1].toDouble() << f[2].toDouble() << f[3].toDouble();
}

void TestColorUtils::fitToGamutReference()
{
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    QFETCH(double, largest);
    // An alpha of 0.75 shows that the value is passed through; with 1.0 a result that merely reset
    // alpha to opaque would go unnoticed.
    const OklchColor fitted = ColorUtils::fitToGamut({lightness, chroma, hue, 0.75});
    // Fitting may give up chroma only. Lightness and hue have to survive, since the contrast and
    // hue guarantees tested further down depend on them.
    QCOMPARE(fitted.lightness, lightness);
    QCOMPARE(fitted.hue, hue);
    QCOMPARE(fitted.alpha, 0.75);
    // Exact equality of doubles works here because both numbers are parsed from the reference
    // file, where equal text gives equal values.
    if (largest == chroma)
        QCOMPARE(fitted.chroma, chroma); // in gamut: untouched
    else
        QVERIFY2(std::abs(fitted.chroma - largest) < 1e-6,
                 qPrintable(QString::number(fitted.chroma, 'g', 17)));
    // Converting the result back checks the gamut independently of the reference chroma. The
    // bounds leave 1e-7 on either side for rounding at the edge of the cube.
    const LinearRgb rgb = ColorUtils::oklchToLinearRgb(fitted);
    for (double c : {rgb.red, rgb.green, rgb.blue})
        QVERIFY(c >= -1e-7 && c <= 1.0000001);
    // A fit is its own fit: the contrast search converts fits directly.
    const OklchColor again = ColorUtils::fitToGamut(fitted);
    QCOMPARE(again.lightness, fitted.lightness);
    QCOMPARE(again.chroma, fitted.chroma);
    QCOMPARE(again.hue, fitted.hue);
    QCOMPARE(again.alpha, fitted.alpha);
}

void TestColorUtils::fromOklchEncodes_data()
{
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    QTest::addColumn<QString>("colour");
    // The expected colour, the fourth field, serves as the row name.
    for (const QList<QByteArray> &f : referenceLines("encode"))
        QTest::newRow(f[3].constData()) << f[0].toDouble() << f[1].toDouble() << f[2].toDouble()
                                        << QString::fromLatin1(f[3]);
}

void TestColorUtils::fromOklchEncodes()
{
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    QFETCH(QString, colour);
    const QColor made = ColorUtils::fromOklch({lightness, chroma, hue, 1.0});
    // QColor::name() gives lower-case "#rrggbb", so the reference file has to spell its colours in
    // lower case too.
    QCOMPARE(made.name(), colour);
    // withLightness takes hue, chroma, lightness, the reverse of the order in OklchColor. The
    // result is compared as a QColor, which looks at the stored 16-bit channels and not just at
    // the 8-bit name.
    QCOMPARE(ColorUtils::withLightness(hue, chroma, lightness), QColor(colour));
}

void TestColorUtils::normalizeOklch_data()
{
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("wantLightness");
    QTest::addColumn<double>("wantChroma");
    QTest::addColumn<double>("wantHue");
    QTest::addColumn<double>("wantAlpha");
    // Each row pushes one component out of range and leaves the others alone. Hues wrap: -30 + 360
    // = 330, 725 - 720 = 5, and 360 becomes 0, so the range includes 0 but not 360.
    QTest::newRow("hue -30") << 0.5 << 0.1 << -30.0 << 1.0 << 0.5 << 0.1 << 330.0 << 1.0;
    QTest::newRow("hue 725") << 0.5 << 0.1 << 725.0 << 1.0 << 0.5 << 0.1 << 5.0 << 1.0;
    QTest::newRow("hue 360") << 0.5 << 0.1 << 360.0 << 1.0 << 0.5 << 0.1 << 0.0 << 1.0;
    // Unlike the hue, lightness and alpha are clamped to 0..1. Chroma is clamped at 0 from below;
    // no row sets an upper limit for it.
    QTest::newRow("lightness 1.2") << 1.2 << 0.1 << 10.0 << 1.0 << 1.0 << 0.1 << 10.0 << 1.0;
    QTest::newRow("lightness -0.2") << -0.2 << 0.1 << 10.0 << 1.0 << 0.0 << 0.1 << 10.0 << 1.0;
    QTest::newRow("chroma -0.1") << 0.5 << -0.1 << 10.0 << 1.0 << 0.5 << 0.0 << 10.0 << 1.0;
    QTest::newRow("alpha 1.5") << 0.5 << 0.1 << 10.0 << 1.5 << 0.5 << 0.1 << 10.0 << 1.0;
    QTest::newRow("alpha -1") << 0.5 << 0.1 << 10.0 << -1.0 << 0.5 << 0.1 << 10.0 << 0.0;
}

void TestColorUtils::normalizeOklch()
{
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    QFETCH(double, alpha);
    QFETCH(double, wantLightness);
    QFETCH(double, wantChroma);
    QFETCH(double, wantHue);
    QFETCH(double, wantAlpha);
    const OklchColor n = ColorUtils::normalizeOklch({lightness, chroma, hue, alpha});
    QCOMPARE(n.lightness, wantLightness);
    QCOMPARE(n.chroma, wantChroma);
    // The hue is checked by absolute difference because wrapping may leave a rounding residue,
    // which the relative QCOMPARE would reject where 0 is wanted.
    QVERIFY(std::abs(n.hue - wantHue) < 1e-12);
    QCOMPARE(n.alpha, wantAlpha);
}

void TestColorUtils::hueDistance_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("distance");
    // The shorter way round counts: 350 and 10 differ by 340, so the distance is 360 - 340 = 20.
    // The largest possible result is 180, as in the third row.
    QTest::newRow("350 10") << 350.0 << 10.0 << 20.0;
    QTest::newRow("10 350") << 10.0 << 350.0 << 20.0;
    QTest::newRow("0 180") << 0.0 << 180.0 << 180.0;
    // Inputs need not be normalised: -30 stands for 330, which is 300 from 30 and hence 60 the
    // short way, and 725 stands for 5.
    QTest::newRow("-30 30") << -30.0 << 30.0 << 60.0;
    QTest::newRow("725 0") << 725.0 << 0.0 << 5.0;
    QTest::newRow("equal") << 123.0 << 123.0 << 0.0;
}

void TestColorUtils::hueDistance()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, distance);
    QVERIFY(std::abs(ColorUtils::hueDistance(first, second) - distance) < 1e-12);
}

void TestColorUtils::blackOrWhiteFor_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("expected");
    // With luminance Y, black gives (Y + 0.05) / 0.05 and white 1.05 / (Y + 0.05). They tie at
    // about Y = 0.179, and the two greys below lie close on either side of it.
    QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
    // Luminance 0.1845: black gives 4.69, white 4.48.
    QTest::newRow("#777777") << hex("#777777") << QColor(Qt::black);
    // Luminance 0.1620: black gives 4.24, white 4.95.
    QTest::newRow("#707070") << hex("#707070") << QColor(Qt::white);
    QTest::newRow("navy") << hex("#000080") << QColor(Qt::white);
    QTest::newRow("yellow") << hex("#ffff00") << QColor(Qt::black);
}

void TestColorUtils::blackOrWhiteFor()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, expected);
    QCOMPARE(ColorUtils::blackOrWhiteFor(colour), expected);
}

void TestColorUtils::isDark_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("dark");
    // Invalid counts as dark, in keeping with the lightness of 0 that toOklch gives for it.
    QTest::newRow("invalid") << QColor() << true;
    QTest::newRow("#282c34") << hex("#282c34") << true;
    QTest::newRow("#FFFFFF") << hex("#FFFFFF") << false;
    // OKLab L 0.5999 and 0.5693: both light although WCAG prefers white text on the second.
    QTest::newRow("#808080") << hex("#808080") << false;
    QTest::newRow("#777777") << hex("#777777") << false;
    QTest::newRow("#000080") << hex("#000080") << true;
}

void TestColorUtils::isDark()
{
    QFETCH(QColor, colour);
    QFETCH(bool, dark);
    QCOMPARE(ColorUtils::isDark(colour), dark);
}

void TestColorUtils::readableTextColorTint_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    // The ratios must be within reach of a tinted colour. White on navy gives about 16, so 10
    // leaves room to keep some of the hue.
    QTest::newRow("navy 10") << hex("#000080") << 10.0;
    QTest::newRow("navy 7") << hex("#000080") << 7.0;
    QTest::newRow("#300a24 10") << hex("#300a24") << 10.0;
    QTest::newRow("#fdf6e3 10") << hex("#fdf6e3") << 10.0;
    QTest::newRow("#123456 4.5") << hex("#123456") << 4.5;
    // A 16-bit background whose 8-bit copy differs from it.
    QTest::newRow("16-bit blue") << QColor::fromRgbF(0.05f, 0.1f, 0.3013f) << 10.0;
}

void TestColorUtils::readableTextColorTint()
{
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    const QColor text = ColorUtils::readableTextColor(background, ratio);
    QVERIFY(text.isValid());
    // Pure black or white would mean that the search had fallen back instead of finding a tint.
    QVERIFY(text != QColor(Qt::white) && text != QColor(Qt::black));
    QVERIFY(isEightBit(text));
    QVERIFY(ColorUtils::contrastRatio(text, background) >= ratio);
    // The text must also read on the background as it looks after rounding to 8 bits. For the
    // 16-bit row this is a different colour from the one tested above.
    QVERIFY(ColorUtils::contrastRatio(text, ColorUtils::eightBitCopy(background)) >= ratio);
    const OklchColor bg = ColorUtils::toOklch(background);
    const OklchColor found = ColorUtils::toOklch(text);
    // The chroma is checked before the hue because the hue of an almost grey text would say
    // nothing.
    QVERIFY(found.chroma >= 0.01);
    // Same hue within what 8-bit rounding leaves.
    QVERIFY2(ColorUtils::hueDistance(found.hue, bg.hue) < 3.0, qPrintable(text.name()));
    // Light text on the dark background, dark text on the light one.
    QCOMPARE(found.lightness > bg.lightness, ColorUtils::blackOrWhiteFor(background) == QColor(Qt::white));
}

void TestColorUtils::readableTextColorGrey_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");
    // Neither candidate reaches 10 on this grey: black gives about 5.3 and white about 3.9. The
    // expected colour is the better of the two, so callers cannot rely on the ratio being met for
    // grey backgrounds.
    QTest::newRow("#808080") << hex("#808080") << QColor(Qt::black);
    QTest::newRow("#707070") << hex("#707070") << QColor(Qt::white);
    // This background and the next are not exact greys, yet their tint is too faint to carry over
    // and the result is still plain black.
    QTest::newRow("#f8f8f2") << hex("#f8f8f2") << QColor(Qt::black);
    QTest::newRow("#eff1f5") << hex("#eff1f5") << QColor(Qt::black);
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
}

void TestColorUtils::readableTextColorGrey()
{
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    QCOMPARE(ColorUtils::readableTextColor(background, 10.0), expected);
}

void TestColorUtils::adjustLightnessForContrast()
{
    // An invalid colour is the signal for "no result", so callers have to test isValid() before
    // using what they get.
    QVERIFY(!ColorUtils::adjustLightnessForContrast(QColor(), hex("#e06c75"), 4.5).isValid());
    QVERIFY(!ColorUtils::adjustLightnessForContrast(hex("#282c34"), QColor(), 4.5).isValid());
    // A grey seed has no hue to keep.
    QVERIFY(!ColorUtils::adjustLightnessForContrast(hex("#282c34"), hex("#777777"), 4.5).isValid());
    // A seed that already reads comes back as it is.
    QCOMPARE(ColorUtils::adjustLightnessForContrast(hex("#282c34"), hex("#e5c07b"), 7.0),
             hex("#e5c07b"));
    // "#e5c07b" gives 8.10 on "#282c34": asking for 12 moves it lighter.
    const QColor lighter = ColorUtils::adjustLightnessForContrast(hex("#282c34"), hex("#e5c07b"), 12.0);
    QVERIFY(lighter.isValid());
    QVERIFY(ColorUtils::contrastRatio(lighter, hex("#282c34")) >= 12.0);
    // On a dark background more contrast can only come from a lighter colour, so the direction of
    // the move is checked as well as the ratio.
    QVERIFY(ColorUtils::toOklch(lighter).lightness > ColorUtils::toOklch(hex("#e5c07b")).lightness);
    QVERIFY(isEightBit(lighter));
    // 21 needs pure white, which the bisection never reaches.
    QVERIFY(!ColorUtils::adjustLightnessForContrast(hex("#000080"), hex("#000080"), 21.0).isValid());
}

void TestColorUtils::readableColorOnAndEnsureContrast()
{
    const QColor bg = hex("#282c34");
    // "#5c6370" gives only 2.32: moved until it gives 4.5.
    const QColor moved = ColorUtils::readableColorOn(bg, hex("#5c6370"), 4.5);
    QVERIFY(ColorUtils::contrastRatio(moved, bg) >= 4.5);
    // Below the wanted ratio ensureContrast must give the same colour as readableColorOn, while a
    // foreground that already passes, such as "#e5c07b" with 8.10, is returned untouched.
    QCOMPARE(ColorUtils::ensureContrast(bg, hex("#5c6370"), 4.5), moved);
    QCOMPARE(ColorUtils::ensureContrast(bg, hex("#e5c07b"), 4.5), hex("#e5c07b"));
    // Without a valid background there is nothing to measure against, and the foreground comes
    // back even though its contrast is unknown.
    QCOMPARE(ColorUtils::ensureContrast(QColor(), hex("#5c6370"), 4.5), hex("#5c6370"));
    // A grey foreground falls back to black or white.
    QCOMPARE(ColorUtils::readableColorOn(bg, hex("#555555"), 4.5), QColor(Qt::white));
}

void TestColorUtils::lightnessRamp()
{
    const QColor base = hex("#282c34");
    // A count of zero or less gives an empty list, so callers must not take first() without a
    // check.
    QVERIFY(ColorUtils::lightnessRamp(base, 0, true, 0.09).isEmpty());
    QVERIFY(ColorUtils::lightnessRamp(base, -3, true, 0.09).isEmpty());
    const QList<QColor> one = ColorUtils::lightnessRamp(base, 1, true, 0.09);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.first().name(), base.name());

    const QList<QColor> two = ColorUtils::lightnessRamp(base, 2, true, 0.09);
    QCOMPARE(two.size(), 2);
    // From two tones on, the base moves to index 1 and index 0 holds the deeper tone. Only a ramp
    // of one has the base at index 0.
    QCOMPARE(two[1].name(), base.name());
    const double baseL = ColorUtils::toOklch(base).lightness;
    const OklchColor deeper = ColorUtils::toOklch(two[0]);
    // The deeper tone is one step below the base: 1 - 0.09 = 0.91 of its lightness, here about
    // 0.266 from 0.2925, with half its chroma.
    QVERIFY(std::abs(deeper.lightness - 0.91 * baseL) < 1e-3);
    QVERIFY(std::abs(deeper.chroma - 0.5 * ColorUtils::toOklch(base).chroma) < 1e-3);
}

void TestColorUtils::tonalRampDirections()
{
    // Dark base: 0.91 L, L, then 9 %, 18 %, 27 %, 36 % of the way to white.
    const QColor dark = hex("#282c34");
    const double l = ColorUtils::toOklch(dark).lightness;
    const QList<QColor> ramp = ColorUtils::tonalRamp(dark, 6, true);
    QCOMPARE(ramp.size(), 6);
    // With l near 0.2925, the first raised tone is 0.2925 + 0.09 * 0.7075 = 0.356 and the last
    // 0.547. Steps are shares of the distance to white, so a dark ramp cannot overshoot 1.
    const double expected[6] = {0.91 * l, l, l + 0.09 * (1 - l), l + 0.18 * (1 - l),
                                l + 0.27 * (1 - l), l + 0.36 * (1 - l)};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(std::abs(ColorUtils::toOklch(ramp[i]).lightness - expected[i]) < 1e-4,
                 qPrintable(QString::number(i)));

    // Light base: the deeper tone is lighter (clamped at white), raised tones darker.
    const QList<QColor> light = ColorUtils::tonalRamp(QColor(Qt::white), 6, false);
    QCOMPARE(light[0], QColor(Qt::white));
    // The loop starts at 2, comparing the first raised tone with the base. Tones 0 and 1 are left
    // out because clamping makes both white here and a strict comparison would fail.
    for (int i = 2; i < 6; ++i)
        QVERIFY(ColorUtils::toOklch(light[i]).lightness < ColorUtils::toOklch(light[i - 1]).lightness);
}

void TestColorUtils::accentColor_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<double>("hue"); // expected accent hue
    QTest::newRow("grey dark") << hex("#202020") << 250.0;
    QTest::newRow("grey light") << hex("#f0f0f0") << 250.0;
    // Chroma 0.0157 lies below the accent threshold 0.02: the default hue.
    QTest::newRow("#282c34") << hex("#282c34") << 250.0;
    // From here on the bases are coloured enough to supply the hue themselves, and the expected
    // value is the hue of the base.
    QTest::newRow("#300a24") << hex("#300a24") << 342.5334;
    QTest::newRow("#fdf6e3") << hex("#fdf6e3") << 90.0953;
    QTest::newRow("#002b36") << hex("#002b36") << 219.8169;
}

void TestColorUtils::accentColor()
{
    QFETCH(QColor, base);
    QFETCH(double, hue);
    const QColor accent = ColorUtils::accentColor(base);
    QVERIFY(accent.isValid());
    QVERIFY(ColorUtils::contrastRatio(accent, base) >= 3.0);
    const OklchColor found = ColorUtils::toOklch(accent);
    // One degree allows for the shift that rounding the accent's channels can cause.
    QVERIFY2(ColorUtils::hueDistance(found.hue, hue) < 1.0, qPrintable(accent.name()));
    QVERIFY(found.chroma >= 0.05);
    QVERIFY(!ColorUtils::accentColor(QColor()).isValid());
    // A fallback hue applies only to grey bases.
    QVERIFY(ColorUtils::hueDistance(ColorUtils::toOklch(ColorUtils::accentColor(hex("#202020"), 30.0)).hue, 30.0) < 1.0);
}

void TestColorUtils::candidateHuesOrder()
{
    const QList<double> hues = ColorUtils::candidateHues(100.0);
    // The base comes first, then the multiples of 15 by growing distance: 105 is 5 away, 90 is 10,
    // 120 is 20, 75 is 25. That makes 24 multiples plus the base, 25 in all.
    const QList<double> expected{100, 105, 90,  120, 75,  135, 60,  150, 45,  165, 30,  180, 15,
                                 195, 0,   210, 345, 225, 330, 240, 315, 255, 300, 270, 285};
    QCOMPARE(hues, expected);
    // A base hue on a multiple of 15 is not listed twice; 90.3 lies within 0.5 degrees.
    QCOMPARE(ColorUtils::candidateHues(90.0).size(), 24);
    // Here 90 is dropped in favour of 90.3, so the exact base hue stays in the list and stays
    // first.
    QCOMPARE(ColorUtils::candidateHues(90.3).size(), 24);
    QCOMPARE(ColorUtils::candidateHues(90.3).first(), 90.3);
    QCOMPARE(ColorUtils::candidateHues(-20.0).first(), 340.0);
}

void TestColorUtils::candidateHuesAvoid()
{
    const QList<double> hues = ColorUtils::candidateHues(200.0, 180.0);
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!hues.isEmpty());
    for (double hue : hues)
        QVERIFY2(ColorUtils::hueDistance(hue, 180.0) >= 55.0, qPrintable(QString::number(hue)));
    // 180 + 55 and 180 - 55 are candidates; the base itself is too near.
    QVERIFY(hues.contains(235.0));
    // Neither 235 nor 125 is a multiple of 15, so they are in the list only as the edges of the
    // avoided arc. They also show that a distance of exactly 55 is allowed.
    QVERIFY(hues.contains(125.0));
    QVERIFY(!hues.contains(200.0));
    for (int i = 1; i < hues.size(); ++i)
        QVERIFY(ColorUtils::hueDistance(hues[i - 1], 200.0) <= ColorUtils::hueDistance(hues[i], 200.0));
}

void TestColorUtils::addDistinctHue()
{
    // The steps share this list and build on one another, so the expected sizes depend on their
    // order.
    QList<double> hues;
    ColorUtils::addDistinctHue(hues, 370.0);
    QCOMPARE(hues, QList<double>{10.0});
    // 10.4 is within 0.5 degrees of the stored 10 and is dropped as a duplicate; 10.6 is 0.6 away
    // and is kept.
    ColorUtils::addDistinctHue(hues, 10.4);
    QCOMPARE(hues.size(), 1);
    ColorUtils::addDistinctHue(hues, 10.6);
    QCOMPARE(hues.size(), 2);
    ColorUtils::addDistinctHue(hues, 100.0, 50.0);
    QCOMPARE(hues.size(), 2); // 50 degrees from the avoided hue
    // 105 is exactly 55 degrees from the avoided 50, which is just far enough.
    ColorUtils::addDistinctHue(hues, 105.0, 50.0);
    QCOMPARE(hues.last(), 105.0);
}

void TestColorUtils::withLightness()
{
    // A chroma of 0.4 is beyond what sRGB can show, so this request has to be fitted. The
    // lightness must come through that, within the 0.005 left for 8-bit rounding.
    const QColor c = ColorUtils::withLightness(30.0, 0.4, 0.7);
    QVERIFY(isEightBit(c));
    QCOMPARE(c.alpha(), 255);
    QVERIFY(std::abs(ColorUtils::toOklch(c).lightness - 0.7) < 0.005);
}

void TestColorUtils::distinctAccentColor_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("reference");
    QTest::addColumn<double>("ratio");
    QTest::newRow("dark, blue reference") << hex("#282c34") << hex("#61afef") << 4.5;
    QTest::newRow("dark, tinted background") << hex("#300a24") << hex("#e06c75") << 4.5;
    QTest::newRow("light, orange reference") << hex("#fdf6e3") << hex("#cb4b16") << 4.5;
    // Without a reference, or with a grey one as in the next row, there is no hue to keep away
    // from, and only validity, contrast and chroma are checked.
    QTest::newRow("white, no reference") << QColor(Qt::white) << QColor() << 7.0;
    QTest::newRow("grey reference") << hex("#1e1e2e") << hex("#888888") << 3.0;
}

void TestColorUtils::distinctAccentColor()
{
    QFETCH(QColor, background);
    QFETCH(QColor, reference);
    QFETCH(double, ratio);
    const QColor accent = ColorUtils::distinctAccentColor(background, reference, ratio);
    QVERIFY(accent.isValid());
    QVERIFY(isEightBit(accent));
    QVERIFY(ColorUtils::meetsContrast(accent, background, ratio));
    const OklchColor found = ColorUtils::toOklch(accent);
    // This floor makes sure that the accent has a hue worth comparing with the reference.
    QVERIFY(found.chroma >= 0.015);
    const OklchColor ref = ColorUtils::toOklch(reference);
    // The same chroma limit of 0.015 decides whether the reference has a hue. Converting an
    // invalid reference beforehand does no harm, as it yields zeros.
    if (reference.isValid() && ref.chroma >= 0.015)
        QVERIFY2(ColorUtils::hueDistance(found.hue, ref.hue) >= 55.0, qPrintable(accent.name()));
    QVERIFY(!ColorUtils::distinctAccentColor(QColor(), reference, ratio).isValid());
}

// The Q_OBJECT class is defined in this source file and not in a header, so the moc output has to
// be included here, after the class.
QUARK_TEST_MAIN(TestColorUtils)
#include "tst_colorutils.moc"
