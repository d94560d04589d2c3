// The keypad: its button tables and grids (read without a keypad), and the
// widget in its two kinds: which buttons it shows, their sizes and fonts in
// both appearances and at a zoom, the hover summaries, the presses and the
// radix refresh; the room the keypad area takes on a screen and where a
// window goes so that a larger keypad keeps it on the screen, and a window
// (offscreen, on one 1600 × 900 screen, see tests/CMakeLists.txt) zooming
// its keypad in the screen's corner. Expected values are the button table
// and grids as a user reads them off the keypad, sizes worked out by hand
// from font metrics, and places worked out by hand from the screen's edges.
#include "keypad/keypad.h"

#include "customkeypad.h"
#include "mainwindow/dockmanager.h"
#include "mainwindow/keypadpanel.h"
#include "keypad/keypadrules.h"
#include "keypad/keypadtables.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Asks visibility relative to the keypad, so it also works on a keypad that was never shown:
// isVisible() would be false for all of its buttons then, while isVisibleTo() reports only whether
// the button itself was hidden. The order is that of findChildren.
QList<QPushButton *> visibleButtons(const Keypad &keypad)
{
    QList<QPushButton *> visible;
    for (QPushButton *b : keypad.findChildren<QPushButton *>())
        if (b->isVisibleTo(&keypad))
            visible.append(b);
    return visible;
}

// Returns a pointer into the list passed in, so the list must be a named one that outlives the
// pointer and is not changed meanwhile. The first button with the label wins, and null means that
// no button has it.
const Keypad::CustomButton *findPreset(const QList<Keypad::CustomButton> &buttons, const QString &label)
{
    for (const Keypad::CustomButton &b : buttons)
        if (b.label == label)
            return &b;
    return nullptr;
}

// The button sheet of the colours and look a keypad button is drawn in
// (what keypadButtonStyleSheet names for them).
QString sheetFor(const Keypad &keypad, const QPushButton *button)
{
    // Appearance 1 is the Classic look, and the second argument asks for its sheet. Appearances 0
    // and 2 both come out as false, the Modern one.
    return keypadButtonStyleSheet(keypad.drawnColors(button), keypad.appearanceValue() == 1);
}

// Counts the paints that reach a widget.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget, so counting the paints does not stop them.
        return false;
    }
};

} // namespace

class KeypadTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the directory is there for every window the tests open
    // and is removed when the object goes.
    QTemporaryDir home;
    // The window of a test that needs one, closed after it.
    MainWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        // The windows keep their files in a home of this test's own.
        QVERIFY(home.isValid());
        // The home is set up only once its directory is known to exist. The dot set next is the
        // starting radix that the widget tests read back from Settings, and cleanup() sets it
        // again after each test.
        QVERIFY(useOwnHomeWithSettings(home));
        Settings::setRadixCharacter('.');
    }

    // Qt Test calls this after each test function and after each of its data rows, also when a
    // check failed and left the function early. The restoring is therefore done here: a test that
    // leaves a comma as radix, another zoom or a custom layout behind cannot change what the next
    // one sees.
    void cleanup()
    {
        if (window)
            closeWindow(window);
        resetWindowTestState();
        Settings *s = Settings::instance();
        s->keypadZoomPercent = 100;
        s->customKeypad = Settings::defaultCustomKeypad();
        Settings::setRadixCharacter('.');
    }

    // ---- tables ---------------------------------------------------------------

    void labelsAndTexts_data()
    {
        // Button 15 appears under both radix characters, since its label and text follow the
        // radix. Buttons that act instead of typing have an empty text. The minus label and text
        // are both U+2212, not the ASCII hyphen. The numbers 40 and -1 lie just outside the table
        // and give empty strings.
        QTest::addColumn<int>("button");
        QTest::addColumn<char>("radix");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("comma separator") << 15 << ',' << QStringLiteral(",") << QStringLiteral(",");
        QTest::newRow("dot separator") << 15 << '.' << QStringLiteral(".") << QStringLiteral(".");
        QTest::newRow("scientific notation lower case") << 17 << '.' << QStringLiteral("E") << QStringLiteral("e");
        QTest::newRow("square") << 30 << '.' << QStringLiteral("x\u00B2") << QStringLiteral("^2");
        QTest::newRow("pi") << 28 << '.' << QStringLiteral("\u03C0") << QStringLiteral("pi");
        QTest::newRow("evaluate acts") << 10 << '.' << QStringLiteral("=") << QString();
        QTest::newRow("clear acts") << 16 << '.' << QStringLiteral("C") << QString();
        QTest::newRow("backspace acts") << 25 << '.' << QStringLiteral("DEL") << QString();
        QTest::newRow("minus sign") << 12 << '.' << QStringLiteral("\u2212") << QStringLiteral("\u2212");
        QTest::newRow("times") << 13 << '.' << QStringLiteral("\u00D7") << QStringLiteral("\u00D7");
        QTest::newRow("divide") << 14 << '.' << QStringLiteral("\u00F7") << QStringLiteral("\u00F7");
        QTest::newRow("square root") << 21 << '.' << QStringLiteral("\u221A") << QStringLiteral("sqrt(");
        QTest::newRow("power") << 20 << '.' << QStringLiteral("x^y") << QStringLiteral("^");
        QTest::newRow("inverse tangent") << 39 << '.' << QStringLiteral("arctan") << QStringLiteral("arctan(");
        QTest::newRow("past the end") << 40 << '.' << QString() << QString();
        QTest::newRow("negative") << -1 << '.' << QString() << QString();
    }

    void labelsAndTexts()
    {
        QFETCH(int, button);
        QFETCH(char, radix);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // The radix comes in as an argument. The first row expects a comma while Settings holds
        // the dot, so a lookup that read Settings instead would fail there.
        QCOMPARE(Keypad::defaultButtonLabel(button, radix), label);
        QCOMPARE(Keypad::defaultButtonText(button, radix), text);
    }

    void buttonTable()
    {
        const QList<StandardButtonEntry> table = standardButtonTable();
        QCOMPARE(table.size(), 40);
        // The order in which the table lists its buttons, which is not the order of their numbers:
        // the radix, 15, comes at place 10, before evaluate, 10, at place 11. The first sixteen
        // entries, ten digits, the radix, evaluate and the four operators, are the ones marked
        // large.
        const QList<int> order{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  15, 10, 14, 13, 12, 11, 37, 29, 35, 39,
                               16, 36, 17, 32, 27, 33, 18, 25, 26, 20, 19, 34, 38, 31, 30, 22, 23, 24, 28, 21};
        for (int i = 0; i < table.size(); ++i) {
            QCOMPARE(int(table[i].button), order[i]);
            QCOMPARE(table[i].large, i < 16);
        }
        // The table's own entry for the radix button holds a comma even though Settings has the
        // dot at this point. The label shown to a user comes from defaultButtonLabel(), which
        // takes the radix character.
        QCOMPARE(table[10].label, QStringLiteral(","));
        // Thirty buttons have a summary: all but the ten digits.
        int summaries = 0;
        // A null summary means that the button has none, so the count is 40 buttons less the ten
        // digits.
        for (int b = 0; b < Keypad::ButtonCount; ++b)
            summaries += Keypad::buttonSummarySource(b) ? 1 : 0;
        QCOMPARE(summaries, 30);
        QCOMPARE(QString::fromLatin1(Keypad::buttonSummarySource(Keypad::Evaluate)),
                 QStringLiteral("Evaluate expression"));
    }

    void grids_data()
    {
        // The expected buttons fill the grid in the three known layouts: 4 × 10 and 8 × 5 are 40,
        // 4 × 5 is 20. A layout number outside 0 to 2 gives no buttons, and its grid is then
        // reported as 1 × 1 rather than 0 × 0.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("buttons");
        QTest::newRow("wide") << 0 << 4 << 10 << 40;
        QTest::newRow("basic") << 1 << 4 << 5 << 20;
        QTest::newRow("narrow") << 2 << 8 << 5 << 40;
        QTest::newRow("unknown") << 3 << 1 << 1 << 0;
        QTest::newRow("negative") << -1 << 1 << 1 << 0;
    }

    void grids()
    {
        QFETCH(int, layout);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, buttons);
        const QHash<int, QPair<int, int>> positions = Keypad::defaultButtonPositions(layout);
        QCOMPARE(positions.size(), buttons);
        // Every cell of the grid holds exactly one button.
        QSet<int> cells;
        // Each cell gets a number of its own because the column stays below the column count: row
        // 7, column 4 of the narrow grid is 7 × 5 + 4 = 39. Two buttons in one cell would give the
        // same number, and the set would end up smaller than the button count.
        for (const QPair<int, int> &p : positions) {
            QVERIFY(p.first >= 0 && p.first < rows && p.second >= 0 && p.second < columns);
            cells.insert(p.first * columns + p.second);
        }
        QCOMPARE(cells.size(), buttons);

        int presetRows = 0;
        int presetColumns = 0;
        // Both counts start at 0, which no row expects, so the checks below also prove that
        // presetButtons() wrote them, even for an unknown layout, where both become 1.
        const QList<Keypad::CustomButton> preset = Keypad::presetButtons(layout, '.', &presetRows, &presetColumns);
        QCOMPARE(preset.size(), buttons);
        QCOMPARE(presetRows, rows);
        QCOMPARE(presetColumns, columns);
        // Either pointer may be left out.
        QCOMPARE(Keypad::presetButtons(layout, '.', nullptr, &presetColumns).size(), buttons);
        QCOMPARE(Keypad::presetButtons(layout, '.', &presetRows, nullptr).size(), buttons);
    }

    void gridPlaces_data()
    {
        // Rows and columns count from 0. The places are samples at corners and inside each grid:
        // the basic grid has DEL at row 0, column 4, the place that C takes in the narrow one.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("wide: = under 2") << 0 << int(Keypad::Evaluate) << 3 << 2;
        QTest::newRow("wide: C") << 0 << int(Keypad::Clear) << 0 << 8;
        QTest::newRow("wide: !") << 0 << int(Keypad::Factorial) << 3 << 9;
        QTest::newRow("wide: arccos") << 0 << int(Keypad::InverseCosine) << 2 << 7;
        QTest::newRow("basic: DEL in C's corner") << 1 << int(Keypad::Backspace) << 0 << 4;
        QTest::newRow("basic: %") << 1 << int(Keypad::Percentage) << 3 << 4;
        QTest::newRow("narrow: C") << 2 << int(Keypad::Clear) << 0 << 4;
        QTest::newRow("narrow: ;") << 2 << int(Keypad::ArgumentSeparator) << 7 << 4;
        QTest::newRow("narrow: root") << 2 << int(Keypad::NthRoot) << 5 << 1;
    }

    void gridPlaces()
    {
        QFETCH(int, layout);
        QFETCH(int, button);
        QFETCH(int, row);
        QFETCH(int, column);
        // The fallback of -1, -1 matters: without it a button missing from the grid would read as
        // 0, 0, which is a real cell.
        QCOMPARE(Keypad::defaultButtonPositions(layout).value(button, {-1, -1}), qMakePair(row, column));
    }

    void presets()
    {
        int rows = 0;
        int columns = 0;
        const QList<Keypad::CustomButton> basic = Keypad::presetButtons(1, ',', &rows, &columns);
        const Keypad::CustomButton *del = findPreset(basic, QStringLiteral("DEL"));
        QVERIFY(del);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // arguments of the macro. The fields are label, text, action, row and column.
        QCOMPARE((Keypad::CustomButton{QStringLiteral("DEL"), QString(), CustomKeypadButton::Backspace, 0, 4}), *del);
        // The basic grid has no clear button; its corner cell belongs to DEL.
        QVERIFY(!findPreset(basic, QStringLiteral("C")));
        const Keypad::CustomButton *radix = findPreset(basic, QStringLiteral(","));
        QVERIFY(radix);
        // The preset was asked for with a comma, so both the caption and the text typed by the
        // button must be the comma, although Settings holds the dot.
        QCOMPARE(radix->text, QStringLiteral(","));
        // The order is the grid's, row by row.
        QCOMPARE(basic.first().label, QStringLiteral("7"));
        QCOMPARE(basic.last().label, QStringLiteral("%"));

        const QList<Keypad::CustomButton> wide = Keypad::presetButtons(0, '.');
        QCOMPARE(*findPreset(wide, QStringLiteral("=")),
                 (Keypad::CustomButton{QStringLiteral("="), QString(), CustomKeypadButton::EvaluateExpression, 3, 2}));
        QCOMPARE(*findPreset(wide, QStringLiteral("C")),
                 (Keypad::CustomButton{QStringLiteral("C"), QString(), CustomKeypadButton::ClearExpression, 0, 8}));
        QCOMPARE(findPreset(wide, QStringLiteral("\u221A"))->text, QStringLiteral("sqrt("));
    }

    void classicSizeRule()
    {
        // Two widths are needed because the width does not grow by a fixed amount: a text 20 wide
        // gets a button 32 wide, 12 more, while one 40 wide gets 50, 10 more. The height 16
        // becomes 20 in both cases.
        QCOMPARE(classicButtonSizeFor(20, 16), QSize(32, 20));
        QCOMPARE(classicButtonSizeFor(40, 16), QSize(50, 20));
    }

    void fontScaling_data()
    {
        // A QFont has its size either in points or in pixels and reports -1 for the other, so -1
        // here marks the unit that a row does not use. Scaling keeps the unit: 9 points at 200 %
        // are 18 points, and 11 pixels at 150 % are 16.5, rounded to 17. One pixel at 50 % stays
        // 1, as a font cannot have a pixel size of 0.
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QFont points;
        points.setPointSizeF(9);
        QFont pixels;
        pixels.setPixelSize(11);
        QFont tiny;
        tiny.setPixelSize(1);
        QTest::newRow("points doubled") << points << 200 << 18.0 << -1;
        QTest::newRow("points halved") << points << 50 << 4.5 << -1;
        QTest::newRow("pixels rounded half away") << pixels << 150 << -1.0 << 17;
        QTest::newRow("pixels at least 1") << tiny << 50 << -1.0 << 1;
    }

    void fontScaling()
    {
        QFETCH(QFont, font);
        QFETCH(int, percent);
        QFETCH(double, points);
        QFETCH(int, pixels);
        const QFont scaled = scaledFont(font, percent);
        // Chooses the unit to compare by the row: a positive point size means a font sized in
        // points, and otherwise the pixel size counts.
        if (points > 0)
            QCOMPARE(scaled.pointSizeF(), points);
        else
            QCOMPARE(scaled.pixelSize(), pixels);
    }

    // ---- what the window does with a press, a mode and a zoom ------------------------------

    void pressEffects_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("text");
        // The two effects that bring text differ by what the text is. In these rows a text that
        // begins with a letter, such as "pi" or "sqrt(", is inserted, and one that begins with a
        // digit or a sign, such as "7", "(" or "^2", is typed.
        const int type = int(KeypadPressEffect::Type);
        const int insert = int(KeypadPressEffect::Insert);
        // The window's press table: typed keys, inserted names, and the
        // three buttons that act.
        for (int digit = 0; digit <= 9; ++digit)
            QTest::addRow("digit %d", digit) << digit << type << QString::number(digit);
        QTest::newRow("=") << 10 << int(KeypadPressEffect::Evaluate) << QString();
        QTest::newRow("+") << 11 << type << QStringLiteral("+");
        QTest::newRow("minus") << 12 << type << QStringLiteral("\u2212");
        QTest::newRow("times") << 13 << type << QStringLiteral("\u00D7");
        QTest::newRow("divide") << 14 << type << QStringLiteral("\u00F7");
        QTest::newRow("radix") << 15 << type << QStringLiteral(".");
        QTest::newRow("C") << 16 << int(KeypadPressEffect::Clear) << QString();
        QTest::newRow("E") << 17 << insert << QStringLiteral("e");
        QTest::newRow("(") << 18 << type << QStringLiteral("(");
        QTest::newRow(")") << 19 << type << QStringLiteral(")");
        QTest::newRow("x^y") << 20 << type << QStringLiteral("^");
        QTest::newRow("square root") << 21 << insert << QStringLiteral("sqrt(");
        QTest::newRow("root") << 22 << insert << QStringLiteral("root(");
        QTest::newRow("log10") << 23 << insert << QStringLiteral("log10(");
        QTest::newRow("mod") << 24 << insert << QStringLiteral("mod(");
        QTest::newRow("DEL") << 25 << int(KeypadPressEffect::Backspace) << QString();
        QTest::newRow("%") << 26 << type << QStringLiteral("%");
        QTest::newRow("!") << 27 << type << QStringLiteral("!");
        QTest::newRow("pi") << 28 << insert << QStringLiteral("pi");
        QTest::newRow("ans") << 29 << insert << QStringLiteral("ans");
        QTest::newRow("x squared") << 30 << type << QStringLiteral("^2");
        QTest::newRow(";") << 31 << type << QStringLiteral(";");
        QTest::newRow("exp") << 32 << insert << QStringLiteral("exp(");
        QTest::newRow("ln") << 33 << insert << QStringLiteral("ln(");
        QTest::newRow("sin") << 34 << insert << QStringLiteral("sin(");
        QTest::newRow("arcsin") << 35 << insert << QStringLiteral("arcsin(");
        QTest::newRow("cos") << 36 << insert << QStringLiteral("cos(");
        QTest::newRow("arccos") << 37 << insert << QStringLiteral("arccos(");
        QTest::newRow("tan") << 38 << insert << QStringLiteral("tan(");
        QTest::newRow("arctan") << 39 << insert << QStringLiteral("arctan(");
        // The first number past the table has no effect and no text, so a stray button number does
        // nothing.
        QTest::newRow("past the end") << 40 << int(KeypadPressEffect::None) << QString();
    }

    void pressEffects()
    {
        QFETCH(int, button);
        QFETCH(int, effect);
        QFETCH(QString, text);
        // Effect and text come from two separate functions but are checked on the same row, so the
        // two tables cannot drift apart: a button that evaluates, clears or deletes must also have
        // an empty text, and one that types or inserts must have a text.
        QCOMPARE(int(keypadPressEffect(button)), effect);
        QCOMPARE(Keypad::defaultButtonText(button, '.'), text);
    }

    void customPressEffects()
    {
        // Text of a custom button is typed, not inserted, whatever it holds. An action number
        // without a case of its own, here 4, has no effect.
        QCOMPARE(customKeypadPressEffect(CustomKeypadButton::InsertText), KeypadPressEffect::Type);
        QCOMPARE(customKeypadPressEffect(CustomKeypadButton::Backspace), KeypadPressEffect::Backspace);
        QCOMPARE(customKeypadPressEffect(CustomKeypadButton::ClearExpression), KeypadPressEffect::Clear);
        QCOMPARE(customKeypadPressEffect(CustomKeypadButton::EvaluateExpression), KeypadPressEffect::Evaluate);
        QCOMPARE(customKeypadPressEffect(4), KeypadPressEffect::None);
    }

    void restoredModes_data()
    {
        // The mode is the stored number and 4, passed in the test below, is the current mode. A
        // hidden keypad gives 0 whatever was stored, a stored 2 is read as 1, and numbers outside
        // the known modes, 7 and -1, leave the current 4 in force.
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("restored");
        QTest::newRow("2 read as 1") << true << 2 << 1;
        QTest::newRow("7 keeps the current") << true << 7 << 4;
        QTest::newRow("-1 keeps the current") << true << -1 << 4;
        QTest::newRow("hidden") << false << 3 << 0;
        QTest::newRow("custom") << true << 5 << 5;
        QTest::newRow("none") << true << 0 << 0;
    }

    void restoredModes()
    {
        QFETCH(bool, visible);
        QFETCH(int, mode);
        QFETCH(int, restored);
        QCOMPARE(restoredKeypadMode(visible, mode, 4), restored);
    }

    void keypadAreaMinimumExtents_data()
    {
        // The result is the smaller of the keypad's extent and the room, so 1472 on a screen with
        // 800 left gives 800. A room of 0 or less means that no screen is known, and the extent
        // then stands unlimited. A negative extent counts as 0.
        QTest::addColumn<int>("keypadExtent");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("minimum");
        QTest::newRow("fits") << 736 << 1920 << 736;
        QTest::newRow("exactly fits") << 736 << 736 << 736;
        QTest::newRow("narrower screen") << 736 << 600 << 600;
        QTest::newRow("largest zoom on a small screen") << 1472 << 800 << 800;
        QTest::newRow("20 rows at the largest zoom, under the panes") << 1760 << 412 << 412;
        QTest::newRow("no screen known") << 736 << 0 << 736;
        QTest::newRow("negative room") << 736 << -20 << 736;
        QTest::newRow("no keypad extent") << -5 << 600 << 0;
    }

    // The keypad area never asks for more than the screen leaves for it.
    void keypadAreaMinimumExtents()
    {
        QFETCH(int, keypadExtent);
        QFETCH(int, room);
        QFETCH(int, minimum);
        QCOMPARE(keypadAreaMinimumExtent(keypadExtent, room), minimum);
    }

    void windowFrameInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("minimumFrame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("inside");
        // The area covers x 0 to 799 and y 0 to 599, so a frame 400 wide may start at 400 at most.
        // A frame reaching past the right or bottom edge is moved back first, and it shrinks only
        // when it is larger than the area.
        const QRect screen(0, 0, 800, 600);
        const QSize small(200, 150);
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << small << screen << QRect(100, 100, 400, 300);
        QTest::newRow("touching the corner stays")
            << QRect(400, 300, 400, 300) << small << screen << QRect(400, 300, 400, 300);
        QTest::newRow("past the right edge") << QRect(500, 100, 400, 300) << small << screen << QRect(400, 100, 400, 300);
        QTest::newRow("past the bottom edge") << QRect(100, 400, 400, 300) << small << screen << QRect(100, 300, 400, 300);
        QTest::newRow("past both") << QRect(600, 500, 400, 300) << small << screen << QRect(400, 300, 400, 300);
        QTest::newRow("wider than the area") << QRect(300, 0, 1000, 300) << small << screen << QRect(0, 0, 800, 300);
        QTest::newRow("taller than the area") << QRect(0, 200, 400, 900) << small << screen << QRect(0, 0, 400, 600);
        // The frame shrinks to 900, its minimum, not to 800, and so cannot fit. It starts at the
        // left edge of the area and runs over on the right, which keeps the window's top left part
        // on the screen.
        QTest::newRow("minimum wider than the area: the left edge wins")
            << QRect(300, 0, 1000, 300) << QSize(900, 150) << screen << QRect(0, 0, 900, 300);
        // Only the right and bottom edges cause a move. A user who has pushed the window past the
        // left edge finds it where it was.
        QTest::newRow("past the left edge is left alone")
            << QRect(-50, 100, 400, 300) << small << screen << QRect(-50, 100, 400, 300);
        // The area does not start at 0, 0 here, so its own offset has to count: its right end is
        // 1280 + 1300 = 2580 and leaves x at 2180, its bottom end is 24 + 976 = 1000 and leaves y
        // at 700.
        QTest::newRow("second screen under a top panel")
            << QRect(2400, 800, 400, 300) << small << QRect(1280, 24, 1300, 976) << QRect(2180, 700, 400, 300);
        QTest::newRow("no area known") << QRect(600, 500, 400, 300) << small << QRect() << QRect(600, 500, 400, 300);
    }

    // Where a window goes whose new keypad would take it past the screen.
    void windowFrameInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, minimumFrame);
        QFETCH(QRect, available);
        QFETCH(QRect, inside);
        QCOMPARE(windowFrameInsideArea(frame, minimumFrame, available), inside);
    }

    void zoomKeepsTheWindowOnScreen_data()
    {
        // Mode 5 is the custom keypad, the only one that uses the row and column counts. The
        // others pass 0, which leaves the custom layout without buttons. The constants dock takes
        // room beside the keypad, and 20 × 20 makes a keypad that outgrows the screen in both
        // directions when zoomed.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("customRows");
        QTest::addColumn<int>("customColumns");
        QTest::addColumn<bool>("constantsDock");
        QTest::newRow("basic") << 1 << 0 << 0 << false;
        QTest::newRow("scientific wide") << 3 << 0 << 0 << false;
        QTest::newRow("scientific wide beside the constants dock") << 3 << 0 << 0 << true;
        QTest::newRow("custom, 20 columns") << 5 << 4 << 20 << false;
        QTest::newRow("custom, 20 rows and 20 columns") << 5 << 20 << 20 << false;
    }

    // A window at its smallest, flush with the right and bottom edges of the
    // screen, zooms its keypad to 200 % as a user does from the menu: the
    // window grows and stays inside the screen, and every button of the
    // keypad can be scrolled into view inside the window.
    void zoomKeepsTheWindowOnScreen()
    {
        QFETCH(int, mode);
        QFETCH(int, customRows);
        QFETCH(int, customColumns);
        QFETCH(bool, constantsDock);
        Settings *s = Settings::instance();
        // The mode, zoom and layout are set before the window starts, because it must come up with
        // its keypad already in place: the check right after the start needs one.
        s->keypadMode = mode;
        s->keypadZoomPercent = 100;
        s->customKeypad = CustomKeypadLayout{customRows, customColumns, {}};
        // Captions number the cells row by row, so that a failed check further down names the
        // button: with 20 columns, row 2, column 3 is "43". The text is the same for all, as
        // nothing is pressed here.
        for (int i = 0; i < customRows; ++i)
            for (int j = 0; j < customColumns; ++j)
                s->customKeypad.buttons.append({i, j, QStringLiteral("%1").arg(i * customColumns + j),
                                                QStringLiteral("1"), CustomKeypadButton::InsertText});
        window = startRestoredWindow();
        QVERIFY(window->keypadPanel()->keypad());
        if (constantsDock) {
            window->docks()->showDock(DockRow::Constants, false);
            QDockWidget *dock = window->docks()->dock(DockRow::Constants);
            QVERIFY(dock);
            // Showing a dock settles through the event loop, so its place is waited for. The
            // window must have counted the dock in before its minimum size is measured.
            QTRY_VERIFY(dock->isVisible() && window->dockWidgetArea(dock) != Qt::NoDockWidgetArea);
        }
        // The shown window's layout has settled on its minimum size.
        QTRY_COMPARE(window->minimumSize(), window->minimumSizeHint());

        // At its smallest, as near the bottom right corner as it fits.
        const QRect available = window->screen()->availableGeometry();
        // Qt does not let a window go below its minimum size, so asking for 1 × 1 gives the
        // smallest window. This has to follow the wait for the minimum size, or an older minimum
        // would be used.
        window->resize(1, 1);
        const QSize before = window->frameGeometry().size();
        // right() is the last column inside, not the one after it. In an area 1600 wide from 0, a
        // frame 700 wide goes to 1599 - 700 - 3 = 896 and ends at 1595, just short of the edge.
        // The qMax keeps the top left corner on the screen if the frame is larger than the area.
        const QPoint corner(qMax(available.left(), available.right() - before.width() - 3),
                            qMax(available.top(), available.bottom() - before.height() - 3));
        window->move(corner);
        // The move must have taken effect before the zoom is triggered, since the place from which
        // the window grows is what decides whether it would leave the screen.
        QTRY_COMPARE(window->frameGeometry().topLeft(), corner);

        QAction *zoom = window->action(QStringLiteral("viewKeypadZoom200"));
        QVERIFY(zoom);
        zoom->trigger();
        // Asked for after the trigger, so the checks below run on the keypad that the panel holds
        // now, whether or not the zoom replaced it.
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad && keypad->zoom() == 200);
        // It grew, and it stays inside the screen.
        QTRY_VERIFY(window->frameGeometry().width() > before.width());
        // Waiting for the growth comes first because the old frame already lies inside the screen:
        // this check alone could pass before the zoom had changed anything. Both wait, since
        // resizing and moving may come in separate steps.
        QTRY_VERIFY2(available.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("window at %1,%2 %3×%4")
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));

        // Each button scrolled into view lies inside the window.
        auto *area = qobject_cast<QScrollArea *>(window->keypadPanel()->container()->parentWidget()->parentWidget());
        // A QScrollArea puts its widget into its viewport, so the area is the grandparent of the
        // panel's container. The cast gives null if the container is ever nested differently, and
        // this check then stops the test before the pointer is used.
        QVERIFY(area);
        const QList<QPushButton *> buttons = visibleButtons(*keypad);
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons) {
            // Margins of 0 scroll just far enough to bring the button in, so a button larger than
            // the viewport, or one that the scroll range does not reach, is caught by the checks
            // that follow.
            area->ensureWidgetVisible(button, 0, 0);
            const QRect shown(button->mapTo(window, QPoint(0, 0)), button->size());
            QVERIFY2(window->rect().contains(shown), qPrintable(button->text()));
            // Lying inside the window is not enough, because the viewport clips its contents: a
            // button could be within the window's rectangle and still be hidden behind a neighbour
            // of the scroll area. The second check rules that out.
            const QRect inViewport(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(area->viewport()->rect().contains(inViewport), qPrintable(button->text()));
        }
    }

    void modeAndZoomActions()
    {
        // Mode numbers and layout numbers are different things: modes 1, 3 and 4 show layouts 1, 0
        // and 2, and mode 2 names the disabled keypad. A zoom that has no action of its own, such
        // as 120, falls back to the action for 100 %.
        QCOMPARE(keypadModeActionId(2), QStringLiteral("viewKeypadDisabled"));
        QCOMPARE(keypadModeActionId(4), QStringLiteral("viewKeypadScientificNarrow"));
        QCOMPARE(keypadZoomActionId(75), QStringLiteral("viewKeypadZoom75"));
        QCOMPARE(keypadZoomActionId(120), QStringLiteral("viewKeypadZoom100"));
        QCOMPARE(keypadLayoutForMode(1), 1);
        QCOMPARE(keypadLayoutForMode(4), 2);
        QCOMPARE(keypadLayoutForMode(3), 0);
    }

    void customButtonsInsideTheGrid()
    {
        // The grid has rows 0 to 3 and columns 0 to 4, so row 5, column 5 and row -1 drop out and
        // the corner at 3, 4 stays. The buttons kept stay in their order. Note that the stored
        // buttons begin with row and column, while Keypad::CustomButton ends with them.
        const CustomKeypadLayout layout{
            4, 5,
            {{0, 0, QStringLiteral("a"), QStringLiteral("1"), CustomKeypadButton::InsertText},
             {5, 0, QStringLiteral("row 5"), QStringLiteral("2"), CustomKeypadButton::InsertText},
             {3, 4, QStringLiteral("corner"), QString(), CustomKeypadButton::EvaluateExpression},
             {0, 5, QStringLiteral("column 5"), QString(), CustomKeypadButton::Backspace},
             {-1, 0, QStringLiteral("negative"), QString(), CustomKeypadButton::Backspace}}};
        const QList<Keypad::CustomButton> expected{
            {QStringLiteral("a"), QStringLiteral("1"), CustomKeypadButton::InsertText, 0, 0},
            {QStringLiteral("corner"), QString(), CustomKeypadButton::EvaluateExpression, 3, 4}};
        QCOMPARE(customKeypadButtons(layout), expected);
    }

    // ---- the widget -------------------------------------------------------------

    void standardButtonsShown_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("visible");
        QTest::newRow("wide") << 0 << 40;
        QTest::newRow("basic") << 1 << 20;
        QTest::newRow("narrow") << 2 << 40;
        QTest::newRow("unknown layout") << 3 << 0;
    }

    void standardButtonsShown()
    {
        QFETCH(int, layout);
        QFETCH(int, visible);
        Keypad keypad(layout, nullptr, 100);
        const QList<QPushButton *> all = keypad.findChildren<QPushButton *>();
        // A standard keypad creates all forty buttons whatever its layout and hides those that the
        // layout leaves out, so button() can be asked for any of them. An unknown layout hides all
        // of them.
        QCOMPARE(all.size(), 40);
        QCOMPARE(visibleButtons(keypad).size(), visible);
        // A button that took the focus on a click would take it away from the widget the user is
        // typing in.
        for (QPushButton *b : all)
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // The keypad keeps its digits and operators in the same places when the application runs
        // from right to left.
        QCOMPARE(keypad.layoutDirection(), Qt::LeftToRight);
    }

    void classicAndModernSizes()
    {
        Keypad keypad(1, nullptr, 100);
        auto *grid = qobject_cast<QGridLayout *>(keypad.layout());
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
        // Modern: every button the same square.
        const QSize square = keypad.button(Keypad::Digit7)->size();
        // The buttons that the basic grid hides are part of this loop too: the Modern look sizes
        // all forty, not just the twenty placed ones.
        QCOMPARE(square.width(), square.height());
        for (QPushButton *b : keypad.findChildren<QPushButton *>())
            QCOMPARE(b->size(), square);

        // A new appearance repaints the buttons in it; the same one again
        // repaints nothing.
        keypad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keypad));
        PaintCounter counter;
        // Installed only after the window is exposed, which leaves most of the first paints out of
        // the count. The paint awaited next is meant to be the one brought by the new appearance.
        keypad.button(Keypad::Digit7)->installEventFilter(&counter);
        keypad.setAppearance(1);
        QTRY_VERIFY(counter.count >= 1);
        QVERIFY(sheetFor(keypad, keypad.button(Keypad::Digit7)).contains(QStringLiteral("border-radius: 3px;")));
        // The repaints of the new layout have come once the loop is idle.
        QTest::qWait(200);
        // Taken after the wait, so that a late paint of the first change is not mistaken for one
        // caused by setting the same appearance again. The second wait gives such a paint the time
        // to show up.
        const int paints = counter.count;
        keypad.setAppearance(1);
        QTest::qWait(200);
        QCOMPARE(counter.count, paints);
        QCOMPARE(grid->contentsMargins(), QMargins(1, 1, 1, 1));
        // Classic: the placed buttons share the size of the widest text
        // ("DEL" in the small font or a digit in the large one).
        QSize widest(-1, -1);
        for (QPushButton *b : visibleButtons(keypad)) {
            const QFontMetrics m(b->font());
            // expandedTo() takes the larger width and the larger height separately, so the two may
            // come from different buttons. Starting from -1, -1 lets the first button set both.
            widest = widest.expandedTo(QSize(m.horizontalAdvance(b->text()), m.lineSpacing()));
        }
        const QSize classic = classicButtonSizeFor(widest.width(), widest.height());
        for (QPushButton *b : visibleButtons(keypad))
            QCOMPARE(b->size(), classic);
        // The buttons the basic grid leaves out keep the Modern square.
        QCOMPARE(keypad.button(Keypad::Sine)->size(), square);

        // Appearance 2 is drawn as Modern here, like the 0 that a keypad starts with: the wider
        // margins and the same square come back, so nothing of the Classic sizes may stick.
        keypad.setAppearance(2);
        QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(keypad.button(Keypad::Digit7)->size(), square);
    }

    void zoomedFonts()
    {
        const QFont saved = QApplication::font();
        QFont nine = saved;
        nine.setPointSize(9);
        // Set before the keypad is built, because its fonts are derived from the application's. At
        // 200 % a small caption goes from 9 to 18 points, and a large one to 24, which is 12 at
        // 100 %.
        QApplication::setFont(nine);
        Keypad keypad(0, nullptr, 200);
        QCOMPARE(keypad.button(Keypad::Sine)->font().pointSizeF(), 18.0);
        QCOMPARE(keypad.button(Keypad::Digit5)->font().pointSizeF(), 24.0);
        QCOMPARE(keypad.button(Keypad::Evaluate)->font().weight(), QFont::Bold);
        // The application font is shared by the whole process, and the tests that measure captions
        // would otherwise go on with 9 points.
        QApplication::setFont(saved);
    }

    void summaries()
    {
        Keypad keypad(1, nullptr, 100);
        keypad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keypad));
        QPushButton *digit = keypad.button(Keypad::Digit7);
        QPushButton *evaluate = keypad.button(Keypad::Evaluate);
        // No native tool tip anywhere.
        QVERIFY(evaluate->toolTip().isEmpty());

        // The events are made by hand, so the test does not depend on where the real pointer is. A
        // digit has no summary, and the popup is built only when first needed, so the pointer is
        // still null after entering one.
        QEnterEvent enterDigit(QPointF(2, 2), QPointF(2, 2), digit->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(digit, &enterDigit);
        QVERIFY(!keypad.summaryPopupWidget());
        QHelpEvent digitTip(QEvent::ToolTip, QPoint(2, 2), digit->mapToGlobal(QPoint(2, 2)));
        // The filter is called directly to see its return value: false lets the tool tip event of
        // a digit pass on. For a button with a summary it must return true further down, which
        // swallows the event so that no native tip appears beside the popup.
        QVERIFY(!keypad.eventFilter(digit, &digitTip));

        QEnterEvent enterEvaluate(QPointF(2, 2), QPointF(2, 2), evaluate->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(evaluate, &enterEvaluate);
        QWidget *popup = keypad.summaryPopupWidget();
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QStringLiteral("keypadSummaryPopup"));
        QCOMPARE(keypad.summaryPopupLabel()->objectName(), QStringLiteral("keypadSummaryPopupLabel"));
        QCOMPARE(keypad.summaryPopupLabel()->text(), QStringLiteral("Evaluate expression"));
        QVERIFY(popup->isVisible());
        QHelpEvent evaluateTip(QEvent::ToolTip, QPoint(2, 2), evaluate->mapToGlobal(QPoint(2, 2)));
        QVERIFY(keypad.eventFilter(evaluate, &evaluateTip));

        // Leaving hides the popup but does not delete it, so the pointer taken above can still be
        // asked.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(evaluate, &leave);
        QVERIFY(!popup->isVisible());

        // A negative corner radius is taken as 0.
        keypad.setToolTipThemeColors(QColor("#202020"), QColor("#f0f0f0"), QColor("#808080"), -5);
        QCOMPARE(keypad.toolTipRadius(), 0);
    }

    void presses()
    {
        Keypad keypad(0, nullptr, 100);
        QSignalSpy spy(&keypad, &Keypad::buttonPressed);
        // click() emits its signals before it returns, so the spy can be read without running the
        // event loop. The signal names the button alone; what the press means is decided by
        // keypadPressEffect().
        keypad.button(Keypad::Evaluate)->click();
        keypad.button(Keypad::Square)->click();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy[0][0].value<Keypad::Button>(), Keypad::Evaluate);
        QCOMPARE(spy[1][0].value<Keypad::Button>(), Keypad::Square);
    }

    void customKeypad()
    {
        // The definitions mix two captions with mathematical signs that need a symbol font, one
        // plain caption, and one button that carries both a text and an action other than
        // inserting.
        const QList<Keypad::CustomButton> definitions{
            {QStringLiteral("\u221Bx"), QStringLiteral("cbrt("), CustomKeypadButton::InsertText, 0, 0},
            {QStringLiteral("a\u2220b"), QStringLiteral("arg("), CustomKeypadButton::InsertText, 0, 1},
            {QStringLiteral("."), QStringLiteral("."), CustomKeypadButton::InsertText, 1, 0},
            {QStringLiteral("go"), QStringLiteral("unused"), CustomKeypadButton::EvaluateExpression, 1, 1},
        };
        Keypad keypad(definitions, nullptr, 100);
        QVERIFY(keypad.isCustom());
        const QList<QPushButton *> buttons = keypad.customButtonWidgets();
        QCOMPARE(buttons.size(), 4);
        QCOMPARE(buttons[0]->font().family(), QStringLiteral("Segoe UI Symbol"));
        QCOMPARE(buttons[1]->font().family(), QStringLiteral("Segoe UI Symbol"));
        QVERIFY(buttons[2]->font().family() != QStringLiteral("Segoe UI Symbol"));
        auto *grid = qobject_cast<QGridLayout *>(keypad.layout());
        // The widget stands at the row and column of its definition, and customButtonWidgets()
        // keeps the order of the definitions, so index 3 is the button at 1, 1.
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), buttons[3]);
        // Modern squares for all.
        QCOMPARE(buttons[2]->width(), buttons[2]->height());
        QCOMPARE(buttons[0]->size(), buttons[3]->size());

        QSignalSpy spy(&keypad, &Keypad::customButtonPressed);
        // A custom press sends the action and then the text. The text goes along even when the
        // action is to evaluate, so the receiver has to choose by the action and not by whether
        // there is a text.
        buttons[3]->click();
        buttons[0]->click();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy[0][0].toInt(), int(CustomKeypadButton::EvaluateExpression));
        QCOMPARE(spy[0][1].toString(), QStringLiteral("unused"));
        QCOMPARE(spy[1][1].toString(), QStringLiteral("cbrt("));

        // A radix change leaves custom captions alone.
        Settings::setRadixCharacter(',');
        // The caption and text of a custom button belong to the user's layout. The dot stays
        // although the standard radix button would now show a comma.
        keypad.handleRadixCharacterChange();
        QCOMPARE(buttons[2]->text(), QStringLiteral("."));

        keypad.setAppearance(1);
        QCOMPARE(buttons[0]->size(), buttons[2]->size());
        // Classic buttons still share one size, but they are wider than high instead of square.
        QVERIFY(buttons[0]->width() > buttons[0]->height());
    }

    void emptyCustomKeypad()
    {
        // The list type is written out to choose the constructor for custom buttons, as the other
        // one takes a layout number in the same place. The change of appearance afterwards has no
        // caption to measure and must cope with that.
        Keypad keypad(QList<Keypad::CustomButton>{}, nullptr, 100);
        QVERIFY(keypad.findChildren<QPushButton *>().isEmpty());
        keypad.setAppearance(1);
        QCOMPARE(keypad.appearanceValue(), 1);
    }

    void radixRefresh()
    {
        Keypad keypad(1, nullptr, 100);
        QCOMPARE(keypad.button(Keypad::DecimalSeparator)->text(), QStringLiteral("."));
        Settings::setRadixCharacter(',');
        // The keypad is not told of a change in Settings by itself: the new radix shows once this
        // is called. A change of language has the same effect, as the second half of the test
        // shows, since the captions are then set again from the current settings.
        keypad.handleRadixCharacterChange();
        QCOMPARE(keypad.button(Keypad::DecimalSeparator)->text(), QStringLiteral(","));
        QCOMPARE(keypad.button(Keypad::Digit1)->text(), QStringLiteral("1"));
        Settings::setRadixCharacter('.');
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(&keypad, &languageChange);
        QCOMPARE(keypad.button(Keypad::DecimalSeparator)->text(), QStringLiteral("."));
    }

    void themeColours()
    {
        Keypad keypad(1, nullptr, 100);
        const QColor background("#31363b");
        // The colours go in pairs, background before foreground, for the normal, the hovered and
        // the pressed button, with the accent last.
        keypad.setThemeColors(background, QColor("#eff0f1"), QColor("#454c53"), QColor("#ffffff"),
                              QColor("#25292d"), QColor("#eff0f1"), QColor("#3daee9"));
        // "DEL" is class 0 and keeps the background; "=" is tinted 90 %.
        QVERIFY(sheetFor(keypad, keypad.button(Keypad::Backspace)).contains(QStringLiteral("background-color: #31363b;")));
        const QString evaluateSheet = sheetFor(keypad, keypad.button(Keypad::Evaluate));
        // The expected colour is worked out by the same tinting function, with the theme's
        // background given both as the base and as the colour to tint, so the test pins which
        // class is tinted and how strongly, not the mixing itself.
        const QColor tinted = tintTowardAccent(QColor("#3daee9"), background, background, 90);
        QVERIFY2(evaluateSheet.contains(QStringLiteral("background-color: %1;").arg(tinted.name())),
                 qPrintable(evaluateSheet));
        // Without theme colours the buttons go back to the palette look.
        keypad.setThemeColors(QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), QColor());
        QTRY_COMPARE(sheetFor(keypad, keypad.button(Keypad::Evaluate)), paletteButtonStyleSheet(keypad.palette(), false));
    }

    // Each colour class keeps its own look through theme switches: the
    // button's palette and the colour it is drawn in follow the class's
    // tinted background under two themes, and the keypad's palette once the
    // theme is gone.
    void classLooksFollowTheTheme_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("colorClass");
        QTest::newRow("sin, other") << int(Keypad::Sine) << 0;
        QTest::newRow("7, digit") << int(Keypad::Digit7) << 1;
        QTest::newRow("+, operator") << int(Keypad::Addition) << 2;
        QTest::newRow("=, evaluate") << int(Keypad::Evaluate) << 3;
    }

    void classLooksFollowTheTheme()
    {
        QFETCH(int, button);
        QFETCH(int, colorClass);
        QCOMPARE(Keypad::buttonColorClass(button), colorClass);
        Keypad keypad(0, nullptr, 100);
        keypad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keypad));
        QPushButton *target = keypad.button(button);
        // The colour drawn at the middle of the button's left edge, inside
        // its margin and its rounded corners.
        auto drawn = [target] {
            // The image may have more pixels than the button has units on a scaled screen, so the
            // 6 is converted: a button 40 wide grabbed as 80 pixels is read at 6 × 80 / 40 = 12.
            const QImage image = target->grab().toImage();
            return QColor(image.pixel(6 * image.width() / target->width(), image.height() / 2));
        };
        // Each channel may be off by 12 of 255, which leaves room for small differences in drawing
        // while it still tells the themes' backgrounds apart.
        auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
                   && std::abs(a.blue() - b.blue()) <= 12;
        };
        const KeypadButtonColors dark{QColor("#31363b"), QColor("#eff0f1"), QColor("#454c53"),
                                      QColor("#ffffff"), QColor("#25292d"), QColor("#eff0f1")};
        const KeypadButtonColors light{QColor("#f2f2f2"), QColor("#202020"), QColor("#e0e0e0"),
                                       QColor("#000000"), QColor("#c8c8c8"), QColor("#202020")};
        const QList<QPair<KeypadButtonColors, QColor>> themes{{dark, QColor("#3daee9")}, {light, QColor("#c0392b")}};
        // The second theme is set on top of the first without clearing it, so a colour kept from
        // the dark theme or the old accent would show up in the light round.
        for (const auto &[colors, accent] : themes) {
            keypad.setThemeColors(colors.background, colors.foreground, colors.hoverBackground,
                                  colors.hoverForeground, colors.pressedBackground, colors.pressedForeground, accent);
            const KeypadButtonColors expected = tintedButtonColors(colors, accent, colorClass);
            QCOMPARE(target->palette().color(QPalette::Button), expected.background);
            QCOMPARE(target->palette().color(QPalette::ButtonText), expected.foreground);
            QVERIFY2(near(drawn(), expected.background), qPrintable(drawn().name() + u' ' + expected.background.name()));
        }
        // Without a theme every class is drawn in the keypad's button colour.
        keypad.setThemeColors(QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), QColor());
        // Copied after the theme is cleared, so that only the button colour differs from the plain
        // palette. If a button still held a theme palette of its own, it would not take over this
        // colour and the check would fail.
        QPalette plain = keypad.palette();
        plain.setColor(QPalette::Button, QColor("#6a8caf"));
        keypad.setPalette(plain);
        QTRY_VERIFY2(near(drawn(), QColor("#6a8caf")), qPrintable(drawn().name()));
    }

    // A keypad built in a look is the keypad built plainly and given that
    // look afterwards: the same sheet, the same palettes, sizes, margins and
    // shown buttons, each button polished in its final style.
    void builtInALook_data()
    {
        QTest::addColumn<int>("layout"); // -1: the custom keypad of the wide preset
        QTest::addColumn<int>("appearance");
        QTest::addColumn<bool>("themed");
        QTest::newRow("wide, Modern, themed") << 0 << 0 << true;
        QTest::newRow("basic, Modern, themed") << 1 << 0 << true;
        QTest::newRow("narrow, Classic, themed") << 2 << 1 << true;
        QTest::newRow("basic, Modern, untinted") << 1 << 0 << false;
        QTest::newRow("custom, Modern, themed") << -1 << 0 << true;
        QTest::newRow("custom, Classic, themed") << -1 << 1 << true;
    }

    void builtInALook()
    {
        QFETCH(int, layout);
        QFETCH(int, appearance);
        QFETCH(bool, themed);
        Keypad::Look look;
        look.palette = QApplication::palette();
        look.palette.setColor(QPalette::Window, QColor("#202428"));
        look.appearance = appearance;
        // Without a theme the colours and the accent stay as a default Look has them, and the same
        // values are passed to setThemeColors() for the other keypad, so both are given the same
        // thing in each row.
        if (themed) {
            look.colors = {QColor("#31363b"), QColor("#eff0f1"), QColor("#454c53"),
                           QColor("#ffffff"), QColor("#25292d"), QColor("#eff0f1")};
            look.accent = QColor("#3daee9");
        }
        const QList<Keypad::CustomButton> preset = Keypad::presetButtons(0, '.');
        // A null pointer picks the constructor without a look. A negative layout picks the custom
        // keypad, so one helper builds both sides of the comparison in all rows.
        auto make = [&](const Keypad::Look *given) {
            if (layout < 0)
                return given ? std::make_unique<Keypad>(preset, nullptr, 100, *given)
                             : std::make_unique<Keypad>(preset, nullptr, 100);
            return given ? std::make_unique<Keypad>(layout, nullptr, 100, *given)
                         : std::make_unique<Keypad>(layout, nullptr, 100);
        };
        const std::unique_ptr<Keypad> built = make(&look);
        const std::unique_ptr<Keypad> later = make(nullptr);
        later->setPalette(look.palette);
        // A keypad built with a look fills its background by itself, as is checked below; the
        // plain one has to be told.
        later->setAutoFillBackground(true);
        const KeypadButtonColors &c = look.colors;
        later->setThemeColors(c.background, c.foreground, c.hoverBackground, c.hoverForeground, c.pressedBackground,
                              c.pressedForeground, look.accent);
        later->setAppearance(appearance);
        built->show();
        later->show();
        QVERIFY(QTest::qWaitForWindowExposed(built.get()));
        QVERIFY(QTest::qWaitForWindowExposed(later.get()));

        QCOMPARE(built->appearanceValue(), appearance);
        QCOMPARE(built->styleSheet(), later->styleSheet());
        // The comparison before would also hold if both had the same sheet. This one adds that the
        // look is not carried by a style sheet on the keypad at all.
        QVERIFY(built->styleSheet().isEmpty());
        QCOMPARE(built->palette(), later->palette());
        QVERIFY(built->autoFillBackground());
        QCOMPARE(built->layout()->contentsMargins(), later->layout()->contentsMargins());
        QCOMPARE(built->sizeHint(), later->sizeHint());
        const QList<QPushButton *> ours = built->findChildren<QPushButton *>();
        const QList<QPushButton *> theirs = later->findChildren<QPushButton *>();
        // Equal counts make the shared index below valid. Both keypads create their buttons in the
        // same order, so the same index means the same button, which the caption check confirms.
        QCOMPARE(ours.size(), theirs.size());
        for (qsizetype i = 0; i < ours.size(); ++i) {
            QCOMPARE(ours[i]->text(), theirs[i]->text());
            QCOMPARE(ours[i]->isVisibleTo(built.get()), theirs[i]->isVisibleTo(later.get()));
            QCOMPARE(ours[i]->palette().color(QPalette::Button), theirs[i]->palette().color(QPalette::Button));
            QCOMPARE(ours[i]->palette().color(QPalette::ButtonText),
                     theirs[i]->palette().color(QPalette::ButtonText));
            QCOMPARE(ours[i]->font(), theirs[i]->font());
            QVERIFY(built->drawnColors(ours[i]) == later->drawnColors(theirs[i]));
            // The buttons a layout leaves out are sized by the next Modern
            // look, which sizes all of them.
            if (ours[i]->isVisibleTo(built.get()))
                QCOMPARE(ours[i]->geometry(), theirs[i]->geometry());
        }
        // Compares the two keypads pixel by pixel, which catches a difference in drawing that the
        // properties checked above do not reveal.
        QCOMPARE(built->grab().toImage(), later->grab().toImage());
    }

    // Every button's colours are its class's tinted colours for the theme
    // and accent in force: as built, after a change of theme, after a change
    // of accent alone, and after a change of the keypad's palette.
    void classColoursFollowThemeAndAccent_data()
    {
        QTest::addColumn<int>("layout"); // -1: the custom keypad of the narrow preset
        QTest::newRow("wide") << 0;
        QTest::newRow("narrow") << 2;
        QTest::newRow("custom") << -1;
    }

    void classColoursFollowThemeAndAccent()
    {
        QFETCH(int, layout);
        const KeypadButtonColors dark{QColor("#31363b"), QColor("#eff0f1"), QColor("#454c53"),
                                      QColor("#ffffff"), QColor("#25292d"), QColor("#eff0f1")};
        const KeypadButtonColors light{QColor("#f2f2f2"), QColor("#202020"), QColor("#e0e0e0"),
                                       QColor("#000000"), QColor("#c8c8c8"), QColor("#202020")};
        Keypad::Look look;
        look.palette = QApplication::palette();
        look.colors = dark;
        look.accent = QColor("#3daee9");
        const QList<Keypad::CustomButton> preset = Keypad::presetButtons(2, '.');
        const std::unique_ptr<Keypad> keypad = layout < 0 ? std::make_unique<Keypad>(preset, nullptr, 100, look)
                                                          : std::make_unique<Keypad>(layout, nullptr, 100, look);
        keypad->show();
        QVERIFY(QTest::qWaitForWindowExposed(keypad.get()));

        // Each button with its colour class, from the tables a user reads.
        QList<QPair<QPushButton *, int>> classed;
        // Custom buttons take their class from their own definition, paired by index with the
        // widgets, while standard ones take it from the button number. Either way the pairs are
        // fixed once, and later steps only change the colours around them.
        if (layout < 0) {
            for (qsizetype i = 0; i < preset.size(); ++i)
                classed.append({keypad->customButtonWidgets().at(i), preset[i].colorClass()});
        } else {
            for (int value = 0; value < Keypad::ButtonCount; ++value)
                classed.append({keypad->button(value), Keypad::buttonColorClass(value)});
        }
        QSet<int> classes;
        for (const auto &[button, colorClass] : classed)
            classes.insert(colorClass);
        // Makes sure that each of the four classes has at least one button here. Without this a
        // preset that lost a class would make the checks below pass while testing less.
        QCOMPARE(classes, (QSet<int>{0, 1, 2, 3}));

        // A failed check returns from this lambda only, so the later steps still run. The step and
        // the caption in the message tell which change of colours and which button it was.
        auto check = [&](const KeypadButtonColors &colors, const QColor &accent, const char *step) {
            for (const auto &[button, colorClass] : classed) {
                const KeypadButtonColors expected = tintedButtonColors(colors, accent, colorClass);
                const QString where = QStringLiteral("%1: %2").arg(QLatin1String(step), button->text());
                QVERIFY2(button->palette().color(QPalette::Button) == expected.background, qPrintable(where));
                QVERIFY2(button->palette().color(QPalette::ButtonText) == expected.foreground, qPrintable(where));
                const QString sheet = sheetFor(*keypad, button);
                QVERIFY2(sheet.contains(QStringLiteral("background-color: %1;").arg(expected.background.name())),
                         qPrintable(where + u' ' + sheet));
                // The closing brace is part of the search text, so the colour has to be the last
                // entry of its rule and not just appear somewhere in the sheet.
                QVERIFY2(sheet.contains(QStringLiteral("color: %1;}").arg(expected.foreground.name())),
                         qPrintable(where + u' ' + sheet));
                QVERIFY2(sheet.contains(QStringLiteral(" background-color: %1;").arg(expected.hoverBackground.name())),
                         qPrintable(where + u' ' + sheet));
            }
        };
        auto apply = [&](const KeypadButtonColors &colors, const QColor &accent) {
            keypad->setThemeColors(colors.background, colors.foreground, colors.hoverBackground,
                                   colors.hoverForeground, colors.pressedBackground, colors.pressedForeground, accent);
        };
        check(dark, look.accent, "built");
        // Each step changes one thing: first the theme under the same accent, then the accent
        // under the same theme. Colours that were worked out once and kept would fail at the step
        // whose input they ignore.
        apply(light, look.accent);
        check(light, look.accent, "theme changed");
        apply(light, QColor("#c0392b"));
        check(light, QColor("#c0392b"), "accent changed");
        // Only the window colour changes here, and the theme is still in force. The buttons must
        // keep their tinted colours and not fall back to the new palette.
        QPalette other = keypad->palette();
        other.setColor(QPalette::Window, QColor("#6a8caf"));
        keypad->setPalette(other);
        check(light, QColor("#c0392b"), "palette changed");
        // Going back to the first theme and accent must give exactly the colours as built, so
        // nothing may add up over the changes in between.
        apply(dark, look.accent);
        check(dark, look.accent, "theme back");
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so the moc output has to be
// included after it; without that line the functions that Q_OBJECT declares would have no
// definition.
QUARK_TEST_MAIN(KeypadTest)
#include "tst_keypad.moc"
