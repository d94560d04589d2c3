// The status bar: its pure rules without a window (which indicators fit a
// width, the texts of the captions and buttons, and which action stands for
// a letter or a precision), and the bar of a real window (offscreen, a home
// of its own): complete from the first show of a window started again from
// the saved settings, and its View entry written to the settings file when
// toggled. The expected values are the tables of the status bar and of the
// settings menus, written out by hand, and the settings file read back.
#include "statusbar/statusindicators.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "settings.h"
#include "testhelper.h"
#include "windowsettings/windowsettings.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

using StatusIndicators::FitItem;
using StatusIndicators::FitVisibility;

Q_DECLARE_METATYPE(QList<FitItem>)
Q_DECLARE_METATYPE(QList<FitVisibility>)

namespace {

// The texts a window's status bar shows, left to right, each caption,
// button and separator that is shown.
QString shownStatusTexts(const MainWindow *window)
{
    const StatusIndicatorWidgets bar = window->windowSettings()->statusIndicators();
    if (!bar.angleButton)
        return QString();
    QStringList texts;
    const QList<const QWidget *> order{bar.formatCaption, bar.formatButton, bar.formatSeparator,
                                       bar.precisionCaption, bar.precisionButton, bar.precisionSeparator,
                                       bar.angleCaption, bar.angleButton};
    for (const QWidget *w : order) {
        if (!w->isVisibleTo(window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            texts.append(label->text());
        else
            texts.append(static_cast<const QPushButton *>(w)->text());
    }
    return texts.join(QLatin1Char(' '));
}

// The bar's three indicators: notation (no separator), precision and angle
// (each after a separator of width 10).
QList<FitItem> threeIndicators(int notation, int precision, int angle)
{
    return {{notation, 0, false}, {precision, 10, true}, {angle, 10, true}};
}

} // namespace

namespace StatusIndicators {
// Failure messages name what was shown.
char *toString(const FitVisibility &v)
{
    return qstrdup(QByteArray("indicator ") + (v.indicator ? (v.shortForm ? "shown short" : "shown") : "hidden")
                   + ", separator " + (v.separator ? "shown" : "hidden"));
}
} // namespace StatusIndicators

class TestStatusIndicators : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void cleanup()
    {
        if (window)
            closeWindow(window);
        resetWindowTestState();
    }

    void fit_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QList<FitItem>>("items");
        QTest::addColumn<QList<FitVisibility>>("expected");
        const QList<FitItem> bar = threeIndicators(100, 80, 90);
        // 100 + (10 + 80) + (10 + 90) = 290 without spacing.
        QTest::newRow("all fit exactly") << 290 << 0 << bar
                                         << QList<FitVisibility>{{true, false}, {true, true}, {true, true}};
        QTest::newRow("angle and its separator drop first")
            << 289 << 0 << bar << QList<FitVisibility>{{true, false}, {true, true}, {false, false}};
        QTest::newRow("precision and angle drop") << 189 << 0 << bar
                                                  << QList<FitVisibility>{{true, false}, {false, false}, {false, false}};
        // Without room for the notation the precision is the first shown:
        // no separator before it; the angle then follows after its own.
        QTest::newRow("precision without separator")
            << 99 << 0 << bar << QList<FitVisibility>{{false, false}, {true, false}, {false, false}};
        // A notation wider than the bar: 80, then 80 + 10 + 90 = 180.
        QTest::newRow("precision and angle without notation")
            << 180 << 0 << threeIndicators(200, 80, 90)
            << QList<FitVisibility>{{false, false}, {true, false}, {true, true}};
        // Spacing counts twice for an item with a separator: 100 + 10 + 80 + 2*4 = 198.
        QTest::newRow("spacing counts twice") << 198 << 4 << bar
                                              << QList<FitVisibility>{{true, false}, {true, true}, {false, false}};
        QTest::newRow("one pixel short with spacing")
            << 197 << 4 << bar << QList<FitVisibility>{{true, false}, {false, false}, {false, false}};
        QTest::newRow("negative spacing is none") << 290 << -1 << bar
                                                  << QList<FitVisibility>{{true, false}, {true, true}, {true, true}};
        // An item without a separator after a shown one needs the spacing once.
        QTest::newRow("no separator: spacing once")
            << 55 << 5 << QList<FitItem>{{20, 0, false}, {30, 0, false}}
            << QList<FitVisibility>{{true, false}, {true, false}};
        QTest::newRow("nothing fits") << 50 << 0 << bar
                                      << QList<FitVisibility>{{false, false}, {false, false}, {false, false}};
        QTest::newRow("no items") << 100 << 0 << QList<FitItem>{} << QList<FitVisibility>{};

        // The window's ranks: the angle unit stays longest, then the
        // notation, then the precision; each can be shortened to its button.
        // Full 220, 160, 170 and short 130, 80, 80: all full need 570.
        const QList<FitItem> ranked{{220, 0, false, 130, 1}, {160, 10, true, 80, 0}, {170, 10, true, 80, 2}};
        QTest::newRow("ranked: all full") << 570 << 0 << ranked
                                          << QList<FitVisibility>{{true, false}, {true, true}, {true, true}};
        // 220 + 10 + 80 + 10 + 170 = 490.
        QTest::newRow("ranked 542: precision short")
            << 542 << 0 << ranked
            << QList<FitVisibility>{{true, false, false}, {true, true, true}, {true, true, false}};
        // 130 + 10 + 80 + 10 + 170 = 400.
        QTest::newRow("ranked 400: angle full, the others short")
            << 400 << 0 << ranked
            << QList<FitVisibility>{{true, false, true}, {true, true, true}, {true, true, false}};
        // All short need 310; without the precision 130 + 10 + 80 = 220.
        QTest::newRow("ranked 250: precision out, angle kept")
            << 250 << 0 << ranked
            << QList<FitVisibility>{{true, false, true}, {false, false, false}, {true, true, true}};
        QTest::newRow("ranked 100: the angle alone, no separator")
            << 100 << 0 << ranked
            << QList<FitVisibility>{{false, false, false}, {false, false, false}, {true, false, true}};
        QTest::newRow("ranked 79: nothing") << 79 << 0 << ranked
                                            << QList<FitVisibility>{{false, false}, {false, false}, {false, false}};
        // Spacing counts as before: 220 + 10 + 80 + 10 + 170 + 4 * 3 = 502.
        QTest::newRow("ranked with spacing")
            << 502 << 3 << ranked
            << QList<FitVisibility>{{true, false, false}, {true, true, true}, {true, true, false}};
        // One pixel less: the notation stays short, and the precision's full
        // form, 130 + 10 + 160 + 10 + 170 + 12 = 492, then still fits.
        QTest::newRow("ranked with spacing, one short")
            << 501 << 3 << ranked
            << QList<FitVisibility>{{true, false, true}, {true, true, false}, {true, true, false}};
    }

    void fit()
    {
        QFETCH(int, available);
        QFETCH(int, spacing);
        QFETCH(QList<FitItem>, items);
        QFETCH(QList<FitVisibility>, expected);
        QCOMPARE(StatusIndicators::fitStatusIndicators(available, spacing, items), expected);
    }

    void angleNames_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("actionId");
        QTest::newRow("degree") << 'd' << "Degree" << "settingsAngleUnitDegree";
        QTest::newRow("radian") << 'r' << "Radian" << "settingsAngleUnitRadian";
        QTest::newRow("gradian") << 'g' << "Gradian" << "settingsAngleUnitGradian";
        QTest::newRow("turn") << 't' << "Turn" << "settingsAngleUnitTurn";
        QTest::newRow("revolution") << 'v' << "Revolution" << "settingsAngleUnitRevolution";
        QTest::newRow("unknown: degree by name, no action") << 'x' << "Degree" << "";
    }

    void angleNames()
    {
        QFETCH(char, letter);
        QFETCH(QString, name);
        QFETCH(QString, actionId);
        QCOMPARE(StatusIndicators::angleUnitName(letter), name);
        QCOMPARE(StatusIndicators::angleActionId(letter), actionId);
    }

    void formatNames_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("actionId");
        QTest::newRow("g") << 'g' << "Automatic decimal" << "settingsResultFormatGeneral";
        QTest::newRow("f") << 'f' << "Fixed-point decimal" << "settingsResultFormatFixed";
        QTest::newRow("e") << 'e' << "Scientific decimal" << "settingsResultFormatScientific";
        QTest::newRow("n") << 'n' << "Engineering decimal" << "settingsResultFormatEngineering";
        QTest::newRow("r") << 'r' << "Rational" << "settingsResultFormatRational";
        QTest::newRow("b") << 'b' << "Binary" << "settingsResultFormatBinary";
        QTest::newRow("o") << 'o' << "Octal" << "settingsResultFormatOctal";
        QTest::newRow("h") << 'h' << "Hexadecimal" << "settingsResultFormatHexadecimal";
        QTest::newRow("s") << 's' << "Sexagesimal" << "settingsResultFormatSexagesimal";
        QTest::newRow("x: no name, fixed entry") << 'x' << "" << "settingsResultFormatFixed";
    }

    void formatNames()
    {
        QFETCH(char, letter);
        QFETCH(QString, name);
        QFETCH(QString, actionId);
        QCOMPARE(StatusIndicators::resultFormatName(letter), name);
        QCOMPARE(StatusIndicators::resultFormatActionId(letter), actionId);
    }

    void precisions_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("actionId");
        QTest::newRow("automatic") << -1 << "Automatic" << "settingsResultFormatAutoPrecision";
        QTest::newRow("0") << 0 << "0" << "settingsResultFormat0Digits";
        QTest::newRow("2") << 2 << "2" << "settingsResultFormat2Digits";
        QTest::newRow("3") << 3 << "3" << "settingsResultFormat3Digits";
        QTest::newRow("8") << 8 << "8" << "settingsResultFormat8Digits";
        QTest::newRow("15") << 15 << "15" << "settingsResultFormat15Digits";
        QTest::newRow("50") << 50 << "50" << "settingsResultFormat50Digits";
        QTest::newRow("12: custom") << 12 << "12" << "settingsResultFormatCustomDigits";
        QTest::newRow("78: custom") << 78 << "78" << "settingsResultFormatCustomDigits";
    }

    void precisions()
    {
        QFETCH(int, precision);
        QFETCH(QString, text);
        QFETCH(QString, actionId);
        QCOMPARE(StatusIndicators::precisionText(precision), text);
        QCOMPARE(StatusIndicators::precisionActionId(precision), actionId);
    }

    void complexForms_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("actionId");
        QTest::newRow("cartesian") << 'r' << "settingsResultFormatCartesian";
        QTest::newRow("polar") << 'e' << "settingsResultFormatPolar";
        QTest::newRow("trigonometric") << 't' << "settingsResultFormatTrigonometric";
        QTest::newRow("cis") << 'c' << "settingsResultFormatCis";
        QTest::newRow("polar angle") << 'p' << "settingsResultFormatPolarAngle";
        QTest::newRow("unknown: cartesian") << 'x' << "settingsResultFormatCartesian";
    }

    void complexForms()
    {
        QFETCH(char, letter);
        QFETCH(QString, actionId);
        QCOMPARE(StatusIndicators::complexFormActionId(letter), actionId);
    }

    void captions()
    {
        QCOMPARE(StatusIndicators::angleCaption(), QStringLiteral("Angle Mode:"));
        QCOMPARE(StatusIndicators::notationCaption(), QStringLiteral("Notation:"));
        QCOMPARE(StatusIndicators::precisionCaption(), QStringLiteral("Precision:"));
    }

    // ---- the bar of a window ----------------------------------------------------

    // A window with the bar shown, fixed-point notation at precision 5 and
    // radians quits; the window started again from the saved settings shows
    // every indicator from its first show, before any resize.
    void completeFromTheFirstShowAfterARestart()
    {
        Settings *s = Settings::instance();
        s->statusBarVisible = true;
        s->windowPositionSave = true;
        window = startRestoredWindow();
        window->resize(900, 600);
        window->action(QStringLiteral("settingsResultFormatFixed"))->trigger();
        window->windowSettings()->setResultPrecision(5);
        window->action(QStringLiteral("settingsAngleUnitRadian"))->trigger();
        window->layouts()->persistState();
        closeWindow(window);

        window = startRestoredWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE_WITH_TIMEOUT(shownStatusTexts(window),
                                  QStringLiteral("Notation: Fixed-point decimal | Precision: 5 | Angle Mode: Radian"),
                                  2000);
    }

    // View › Status Bar is written to the settings file each time it is
    // toggled, as the docks, the keypad and the menu bar are.
    void toggleWrittenToTheSettingsFile()
    {
        const QString path = Settings::dataFolder() + QStringLiteral("/Quarkulator.ini");
        const QString key = QStringLiteral("Quarkulator/Layout/StatusBarVisible");
        Settings::instance()->statusBarVisible = false;
        QSettings(path, QSettings::IniFormat).setValue(key, false);
        window = startRestoredWindow();
        QAction *toggle = window->action(QStringLiteral("viewStatusBar"));
        QVERIFY(toggle && !toggle->isChecked());
        for (const bool shown : {true, false}) {
            toggle->trigger();
            QCOMPARE(toggle->isChecked(), shown);
            QTRY_COMPARE(QSettings(path, QSettings::IniFormat).value(key).toBool(), shown);
        }
    }
};

QUARK_TEST_MAIN(TestStatusIndicators)

#include "tst_statusindicators.moc"
