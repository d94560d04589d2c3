// Tinted menu icons: an icon drawn in one colour of a palette, rebuilt only
// when its source or palette changes, and put back when the tint is undone.
// Expected pixels are the palette colours at the source pixel's alpha.
#include "appearance/menuappearance.h"

#include "testhelper.h"
#include "themetestsupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

namespace {

// A palette with distinct text, highlighted text and (optionally) a distinct
// disabled text colour.
QPalette tintPalette(bool distinctDisabled)
{
    QPalette palette(QColor(0x20, 0x20, 0x20));
    // The three groups get equal colours, so a disabled icon can't be told from a normal one by
    // colour until the Disabled group is changed below.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(g, QPalette::WindowText, QColor(0xd0, 0xe0, 0xf0));
        palette.setColor(g, QPalette::HighlightedText, QColor(0x10, 0x90, 0x30));
    }
    // Runs after the loop, which would otherwise overwrite the grey. Only the Disabled text colour
    // changes, so two palettes built with true and false differ in one entry.
    if (distinctDisabled)
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
    return palette;
}

// Renders the icon at 16 px and reads a pixel well inside its square, which covers 2 to 13 in both
// directions, so edges don't blur the colour that is read.
QColor centrePixel(const QIcon &icon, QIcon::Mode mode)
{
    return icon.pixmap(QSize(16, 16), mode).toImage().pixelColor(8, 8);
}

} // namespace

// The slots share no state: each builds its own actions and palettes, so they can run in any
// order. Qt Test pairs a slot with the rows of the slot of the same name ending in _data.
class TestMenuIcons : public QObject
{
    Q_OBJECT

private slots:
    void tintingTwiceKeepsTheIcon()
    {
        QAction action(squareIcon(Qt::red), QStringLiteral("Open"));
        const QPalette palette = tintPalette(false);
        setMenuIconTint(&action, &palette);
        const qint64 tinted = action.icon().cacheKey();
        QCOMPARE(action.property("quarkulatorMenuIconKey").toLongLong(), tinted);
        // Built separately, so it equals the first palette in value but is another object. The
        // tint must be kept by comparing colours, since neither the address nor a palette cache
        // key would match.
        const QPalette equal = tintPalette(false);
        setMenuIconTint(&action, &equal);
        QCOMPARE(action.icon().cacheKey(), tinted);
        // A different palette makes a new tint from the same source.
        const QPalette other = tintPalette(true);
        // Only the disabled text colour differs here, which a normal icon doesn't show, yet the
        // tint must be made anew.
        setMenuIconTint(&action, &other);
        QVERIFY(action.icon().cacheKey() != tinted);
    }

    void replacedIconBecomesTheSource()
    {
        const QIcon original = squareIcon(Qt::red);
        const QIcon replacement = squareIcon(Qt::blue);
        QAction action(original, QStringLiteral("Open"));
        const QPalette palette = tintPalette(false);
        setMenuIconTint(&action, &palette);
        // Sets the icon behind the tint's back. The recorded key is still that of the old tinted
        // icon, so the next call has to notice the mismatch although the palette is the same.
        action.setIcon(replacement);
        setMenuIconTint(&action, &palette);
        QCOMPARE(action.property("quarkulatorMenuIconSource").value<QIcon>().cacheKey(), replacement.cacheKey());
        // A null palette undoes the tint. The blue icon must return here, not the red one the
        // action was built with.
        setMenuIconTint(&action, nullptr);
        QCOMPARE(action.icon().cacheKey(), replacement.cacheKey());

        // Replaced after tinting and then untinted: the new icon stays.
        const QIcon later = squareIcon(Qt::green);
        setMenuIconTint(&action, &palette);
        // The stored source is now the blue icon while the action shows the green one. Undoing the
        // tint must not put the stored source back over it.
        action.setIcon(later);
        setMenuIconTint(&action, nullptr);
        QCOMPARE(action.icon().cacheKey(), later.cacheKey());
        // An unset dynamic property reads as an invalid QVariant, so these checks show that
        // undoing leaves no bookkeeping behind, even when the icon itself was not put back.
        QVERIFY(!action.property("quarkulatorMenuIconSource").isValid());
        QVERIFY(!action.property("quarkulatorMenuIconKey").isValid());
        QVERIFY(!action.property("quarkulatorMenuIconPalette").isValid());
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("expected");
        // Normal takes the WindowText colour; Active and Selected both take HighlightedText. The
        // mode travels as an int and is cast back in the test.
        QTest::newRow("normal") << int(QIcon::Normal) << QColor(0xd0, 0xe0, 0xf0);
        QTest::newRow("active") << int(QIcon::Active) << QColor(0x10, 0x90, 0x30);
        QTest::newRow("selected") << int(QIcon::Selected) << QColor(0x10, 0x90, 0x30);
    }

    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QColor, expected);
        // The source is red, a colour the palette doesn't hold, so an untinted pixel can't pass by
        // chance.
        QAction action(squareIcon(Qt::red), QStringLiteral("Open"));
        const QPalette palette = tintPalette(false);
        setMenuIconTint(&action, &palette);
        QCOMPARE(centrePixel(action.icon(), QIcon::Mode(mode)), expected);
    }

    void disabledAlpha_data()
    {
        QTest::addColumn<bool>("distinctDisabled");
        QTest::addColumn<int>("ownDisabledAlpha");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("alpha");
        // The three rows follow the choice of alpha: a disabled colour of its own is enough to
        // look disabled, so alpha stays 255; with equal colours the icon's own fainter look is
        // used (100), and failing that half of 255, rounded to 128.
        QTest::newRow("distinct disabled colour: full alpha") << true << -1 << QColor(0x70, 0x70, 0x70) << 255;
        QTest::newRow("equal colours, fainter own disabled look") << false << 100 << QColor(0xd0, 0xe0, 0xf0) << 100;
        QTest::newRow("equal colours, no fainter look: half alpha") << false << -1 << QColor(0xd0, 0xe0, 0xf0) << 128;
    }

    void disabledAlpha()
    {
        QFETCH(bool, distinctDisabled);
        QFETCH(int, ownDisabledAlpha);
        QFETCH(QColor, color);
        QFETCH(int, alpha);
        QAction action(squareIcon(Qt::red, ownDisabledAlpha), QStringLiteral("Open"));
        const QPalette palette = tintPalette(distinctDisabled);
        setMenuIconTint(&action, &palette);
        const QColor pixel = centrePixel(action.icon(), QIcon::Disabled);
        // One step of tolerance covers rounding. The colours below get two, because premultiplied
        // storage loses precision at low alpha: 208 at alpha 100 is stored as 82 and comes back as
        // 209.
        QVERIFY2(qAbs(pixel.alpha() - alpha) <= 1, qPrintable(QString::number(pixel.alpha())));
        // Unpremultiplied colour channels keep the tint within rounding.
        QVERIFY(qAbs(pixel.red() - color.red()) <= 2 && qAbs(pixel.green() - color.green()) <= 2
                && qAbs(pixel.blue() - color.blue()) <= 2);
    }

    void nullIconGetsNoEngine()
    {
        QAction action(QStringLiteral("Plain"));
        const QPalette palette = tintPalette(false);
        setMenuIconTint(&action, &palette);
        // An action without an icon must still report a null icon after tinting, and no source or
        // key may be recorded for it.
        QVERIFY(action.icon().isNull());
        QVERIFY(!action.property("quarkulatorMenuIconSource").isValid());
        QVERIFY(!action.property("quarkulatorMenuIconKey").isValid());
    }

    void menuAndExtensionButton()
    {
        QMenu menu;
        QAction *a = menu.addAction(squareIcon(Qt::red), QStringLiteral("a"));
        QAction *b = menu.addAction(QStringLiteral("b"));
        const QPalette palette = tintPalette(false);
        tintMenuActionIcons(&menu, &palette);
        QVERIFY(a->property("quarkulatorMenuIconSource").isValid());
        QVERIFY(!b->property("quarkulatorMenuIconSource").isValid());

        QMenuBar bar;
        // Qt creates this button inside the menu bar under an internal object name. If a Qt build
        // named it otherwise, the check below would end the slot before the null pointer is used.
        auto *button = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(button);
        button->setIcon(squareIcon(Qt::red));
        const qint64 untinted = button->icon().cacheKey();
        tintMenuBarExtensionButton(&bar, &palette);
        QVERIFY(button->icon().cacheKey() != untinted);
        QCOMPARE(centrePixel(button->icon(), QIcon::Normal), QColor(0xd0, 0xe0, 0xf0));
        tintMenuBarExtensionButton(&bar, nullptr);
        // An equal cache key means that the very icon set above is back, not a redrawn one that
        // looks the same.
        QCOMPARE(button->icon().cacheKey(), untinted);
        // A null menu or bar must be accepted; these two calls pass by returning.
        tintMenuActionIcons(nullptr, &palette);
        tintMenuBarExtensionButton(nullptr, &palette);
    }

    void tintedIconPaintsCentred()
    {
        QAction action(squareIcon(Qt::red), QStringLiteral("Open"));
        const QPalette palette = tintPalette(false);
        setMenuIconTint(&action, &palette);
        QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so the alpha checks below depend on this fill.
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        action.icon().paint(&painter, QRect(0, 0, 32, 32));
        painter.end();
        // The 16 px icon sits in the middle of the 32 px rectangle: its
        // square covers 10..21.
        QCOMPARE(canvas.pixelColor(16, 16), QColor(0xd0, 0xe0, 0xf0));
        // The offset is (32 - 16) / 2 = 8, which moves the square from 2..13 to 10..21. Corners
        // just inside and just outside are read, so a shift by one pixel fails; an icon stretched
        // to 32 px would cover 4..27 and fail at (9, 9).
        QCOMPARE(canvas.pixelColor(10, 10).alpha(), 255);
        QCOMPARE(canvas.pixelColor(21, 21).alpha(), 255);
        QCOMPARE(canvas.pixelColor(9, 9).alpha(), 0);
        QCOMPARE(canvas.pixelColor(22, 22).alpha(), 0);
    }
};

QUARK_TEST_MAIN(TestMenuIcons)
#include "tst_menuicons.moc"
