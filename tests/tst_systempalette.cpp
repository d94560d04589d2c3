// The system palette's decisions without a desktop (offscreen): when menus
// may take sampled GTK colours (settings, kernel, platform, platform theme,
// desktop and style), what a forced light or dark colour mode does to the
// application palette (and, before Qt 6.8, the palette that stands in for
// the colour scheme), and that neither touches anything where it must not.
// The cases are the rules of the design written out by hand; sampling a
// real GTK theme runs under Xvfb (screen/screenshot_languages.cpp).
#include "appearance/systempalette.h"
#include "qtfeatures.h"
#include "settings.h"
#include "testhelper.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest/QtTest>

Q_DECLARE_METATYPE(ForcedPaletteStep)

namespace {

GtkMenuConditions gnomeOnFusion()
{
    GtkMenuConditions c;
    c.kernelType = QStringLiteral("linux");
    c.platformName = QStringLiteral("xcb");
    c.currentDesktop = QStringLiteral("GNOME");
    c.innermostStyle = QStringLiteral("Fusion");
    return c;
}

} // namespace

class TestSystemPalette : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
    }

    // Each row changes one condition of a GNOME desktop on xcb with Fusion.
    void gtkMenuPaletteAllowed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("GNOME on xcb with Fusion") << "" << "" << true;
        QTest::newRow("forced light mode") << "mode" << "1" << false;
        QTest::newRow("forced dark mode") << "mode" << "2" << false;
        QTest::newRow("Windows kernel") << "kernel" << "winnt" << false;
        QTest::newRow("macOS kernel") << "kernel" << "darwin" << false;
        QTest::newRow("Wayland") << "platform" << "wayland" << true;
        QTest::newRow("Wayland with EGL") << "platform" << "wayland-egl" << true;
        QTest::newRow("upper-case platform name") << "platform" << "XCB" << false;
        QTest::newRow("offscreen") << "platform" << "offscreen" << false;
        QTest::newRow("platform theme GTK3, any case") << "theme" << "GTK3" << true;
        QTest::newRow("platform theme gnome") << "theme" << "gnome" << true;
        QTest::newRow("platform theme kde") << "theme" << "kde" << false;
        QTest::newRow("ubuntu:GNOME") << "desktop" << "ubuntu:GNOME" << true;
        QTest::newRow("GNOME-Classic:GNOME") << "desktop" << "GNOME-Classic:GNOME" << true;
        QTest::newRow("X-Cinnamon") << "desktop" << "X-Cinnamon" << false;
        QTest::newRow("no desktop") << "desktop" << "" << false;
        QTest::newRow("GNOME-Flashback alone") << "desktop" << "GNOME-Flashback" << false;
        QTest::newRow("style fusion in lower case") << "style" << "fusion" << true;
        QTest::newRow("style Windows") << "style" << "Windows" << false;
    }

    void gtkMenuPaletteAllowed()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, allowed);
        GtkMenuConditions c = gnomeOnFusion();
        if (field == u"mode")
            c.systemColorMode = value.toInt();
        else if (field == u"kernel")
            c.kernelType = value;
        else if (field == u"platform")
            c.platformName = value;
        else if (field == u"theme")
            c.platformTheme = value;
        else if (field == u"desktop")
            c.currentDesktop = value;
        else if (field == u"style")
            c.innermostStyle = value;
        QCOMPARE(useGtkMenuPalette(c), allowed);
    }

    // The platform theme decides on its own: a KDE theme refuses on GNOME,
    // GTK3 allows on a desktop that is not GNOME.
    void platformThemeOverridesDesktop()
    {
        GtkMenuConditions c = gnomeOnFusion();
        c.platformTheme = QStringLiteral("kde");
        QVERIFY(!useGtkMenuPalette(c));
        c.platformTheme = QStringLiteral("gtk3");
        c.currentDesktop = QStringLiteral("KDE");
        QVERIFY(useGtkMenuPalette(c));
    }

    // Offscreen no GTK colours are sampled: menus keep Qt's palettes.
    void noSampleOffscreen()
    {
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        QVERIFY(!useGtkMenuPalette());
        QVERIFY(!systemMenuPalette(QApplication::palette()).has_value());
        markSystemMenuPaletteStale();
        QVERIFY(!systemMenuPalette(QApplication::palette()).has_value());
    }

    void forcedPalette_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fusion");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<bool>("standardDark");
        QTest::addColumn<bool>("currentDark");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("savedMode");
        QTest::addColumn<bool>("restoreFirst");
        QTest::addColumn<ForcedPaletteStep>("step");

        using S = ForcedPaletteStep;
        QTest::newRow("following the system") << 0 << true << false << false << false << false << 0 << false << S::Keep;
        QTest::newRow("back to the system restores")
            << 0 << true << false << true << true << true << 2 << true << S::Keep;
        QTest::newRow("dark forced, standard still light")
            << 2 << true << false << false << false << false << 0 << false << S::Keep;
        QTest::newRow("dark forced, standard dark: applied")
            << 2 << true << false << true << false << false << 0 << false << S::Apply;
        QTest::newRow("dark forced, already dark") << 2 << true << false << true << true << false << 0 << false << S::Keep;
        QTest::newRow("dark forced again while saved: applied")
            << 2 << true << false << true << true << true << 2 << false << S::Apply;
        QTest::newRow("light forced after dark: restore, then apply")
            << 1 << true << false << false << true << true << 2 << true << S::Apply;
        QTest::newRow("another style restores") << 2 << false << false << true << true << true << 2 << false << S::Restore;
        QTest::newRow("another style, nothing saved") << 2 << false << false << true << false << false << 0 << false << S::Keep;
        QTest::newRow("high contrast restores") << 2 << true << true << true << true << true << 2 << false << S::Restore;
        QTest::newRow("high contrast, nothing saved") << 1 << true << true << false << true << false << 0 << false << S::Keep;
        QTest::newRow("standard of the other darkness restores")
            << 2 << true << false << false << true << true << 2 << false << S::Restore;
    }

    void forcedPalette()
    {
        QFETCH(int, mode);
        QFETCH(bool, fusion);
        QFETCH(bool, highContrast);
        QFETCH(bool, standardDark);
        QFETCH(bool, currentDark);
        QFETCH(bool, saved);
        QFETCH(int, savedMode);
        QFETCH(bool, restoreFirst);
        QFETCH(ForcedPaletteStep, step);
        const ForcedPaletteDecision d =
            forcedPaletteDecision({mode, fusion, highContrast, standardDark, currentDark, saved, savedMode});
        QCOMPARE(d.restoreFirst, restoreFirst);
        QCOMPARE(d.step, step);
    }

    void darkPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("dark");
        QTest::newRow("white on black") << QColor(Qt::black) << QColor(Qt::white) << true;
        QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << false;
        QTest::newRow("equal lightness") << QColor(128, 128, 128) << QColor(128, 128, 128) << false;
    }

    void darkPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(bool, dark);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        QCOMPARE(isDarkPalette(palette), dark);
    }

    // Before Qt 6.8, which cannot force the colour scheme, a forced mode
    // puts Fusion's light or dark roles in place of the application palette,
    // whatever the style; following the system again gives back the palette
    // it replaced, after any number of forced changes. With Qt 6.8 and 6.9
    // the palette is left alone.
    void forcedModeOnOlderQt_data()
    {
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<QString>("style");
        QTest::newRow("dark on Fusion") << QList<int>{2} << "fusion";
        QTest::newRow("light on Fusion") << QList<int>{1} << "fusion";
        QTest::newRow("dark on Windows") << QList<int>{2} << "windows";
        QTest::newRow("dark, light, dark") << QList<int>{2, 1, 2} << "fusion";
        QTest::newRow("an unknown mode follows the system") << QList<int>{2, 7} << "fusion";
    }

    void forcedModeOnOlderQt()
    {
        QFETCH(QList<int>, modes);
        QFETCH(QString, style);
        QApplication::setStyle(QStyleFactory::create(style));
        QPalette own;
        own.setColor(QPalette::Window, QColor(1, 2, 3));
        own.setColor(QPalette::WindowText, QColor(250, 250, 250));
        QApplication::setPalette(own);
        const QPalette before = QApplication::palette();
        for (int mode : modes) {
            Settings::instance()->systemColorMode = mode;
            syncApplicationPalette();
#if QT_VERSION < QUARK_QT_SETS_COLOR_SCHEME()
            if (mode == 1 || mode == 2) {
                QCOMPARE(QApplication::palette(), forcedModePalette(mode == 2));
                QCOMPARE(appliedForcedPaletteMode(), mode);
            } else {
                QCOMPARE(QApplication::palette(), before);
                QCOMPARE(appliedForcedPaletteMode(), 0);
            }
#elif QT_VERSION < QUARK_QT_FUSION_FOLLOWS_COLOR_SCHEME()
            QCOMPARE(QApplication::palette(), before);
#endif
        }
        Settings::instance()->systemColorMode = 0;
        syncApplicationPalette();
        QCOMPARE(QApplication::palette(), before);
        QCOMPARE(appliedForcedPaletteMode(), 0);
    }

    // The forced palettes: Fusion's light window (near-white grey, black
    // text, white bases) and dark window (dark grey, near-white text, darker
    // bases), the same blue highlight, greyed disabled text.
    void forcedPalettes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << false << QColor(239, 239, 239) << QColor(0, 0, 0);
        QTest::newRow("dark") << true << QColor(50, 50, 50) << QColor(240, 240, 240);
    }

    void forcedPalettes()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        const QPalette p = forcedModePalette(dark);
        QCOMPARE(isDarkPalette(p), dark);
        QCOMPARE(p.color(QPalette::Window), window);
        QCOMPARE(p.color(QPalette::WindowText), text);
        QCOMPARE(p.color(QPalette::Button), window);
        QCOMPARE(p.color(QPalette::Text), text);
        QCOMPARE(p.color(QPalette::ButtonText), text);
        QCOMPARE(p.color(QPalette::Highlight), QColor(48, 140, 198));
        // Bases are lighter than the window in the light palette, darker in the dark one.
        QCOMPARE(p.color(QPalette::Base).lightness() < window.lightness(), dark);
        // Disabled text stands between window and text.
        const int disabled = p.color(QPalette::Disabled, QPalette::Text).lightness();
        QVERIFY(disabled > qMin(window.lightness(), text.lightness()));
        QVERIFY(disabled < qMax(window.lightness(), text.lightness()));
    }
};

QUARK_TEST_MAIN(TestSystemPalette)
#include "tst_systempalette.moc"
