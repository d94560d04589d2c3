// The Number Format dialog and the result lines dialog: the style items and
// their order, the selection rules, and what each mode of the result lines
// dialog reads and writes. Truth: the item table and the rules of the two
// dialogs as designed (samples of each style, settings keys, letters).
#include "testhelper.h"

#include "dialogs/numberformatdialog.h"
#include "dialogs/resultslotsdialog.h"
#include "historyentry.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>

// Lets the table of rowWidgets hold a whole context in a column.
Q_DECLARE_METATYPE(HistoryEntryContext)

namespace {

// Presses a dialog's button of the given role.
void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(box);
    // click() runs the connected slots before it returns, so callers can read result(), the signal
    // counts and the chosen lines right after press(), although the dialog never ran an event loop
    // of its own.
    box->button(which)->click();
}

// Two values are special in the tests: notation 0 stands for a slot with no notation set, and
// precision -1 for automatic precision. The form takes no part in what a row shows, so most
// callers leave it at the default.
ResultSlot slot(char notation, int precision, char form = 'r')
{
    ResultSlot s;
    s.notation = notation;
    s.precision = precision;
    s.complexForm = form;
    return s;
}

// The result-line fields of the settings record, in one comparable value.
struct LineSettings {
    // These arrays have five places, main line first and then the four extra lines, so index k is
    // row k of the dialog.
    char types[5];
    int precisions[5];
    char forms[5];
    // The main line cannot be switched off, so the switches cover the four extra lines alone and
    // index k here is dialog row k + 1.
    bool enabled[4];
    bool complexEnabled[4];
    bool multipleLines;
    bool complexNumbers;

    // Takes a copy of the values, so a record read before a dialog runs can be compared with one
    // read afterwards. The order within the braces must follow the order of the members, since the
    // values are assigned by position.
    static LineSettings read()
    {
        const Settings *s = Settings::instance();
        return {{s->mainType, s->secondaryType, s->tertiaryType, s->quaternaryType, s->quinaryType},
                {s->mainPrecision, s->secondaryPrecision, s->tertiaryPrecision, s->quaternaryPrecision,
                 s->quinaryPrecision},
                {s->mainComplexForm, s->secondaryComplexForm, s->tertiaryComplexForm, s->quaternaryComplexForm,
                 s->quinaryComplexForm},
                {s->secondaryEnabled, s->tertiaryEnabled, s->quaternaryEnabled, s->quinaryEnabled},
                {s->secondaryComplexEnabled, s->tertiaryComplexEnabled, s->quaternaryComplexEnabled,
                 s->quinaryComplexEnabled},
                s->multipleLinesEnabled,
                s->complexNumbers};
    }
    bool operator==(const LineSettings &o) const
    {
        // Plain arrays have no comparison by content, so std::equal walks through them. It gets no
        // end for the second range, which is fine because both sides have the same declared
        // length.
        return std::equal(std::begin(types), std::end(types), o.types)
               && std::equal(std::begin(precisions), std::end(precisions), o.precisions)
               && std::equal(std::begin(forms), std::end(forms), o.forms)
               && std::equal(std::begin(enabled), std::end(enabled), o.enabled)
               && std::equal(std::begin(complexEnabled), std::end(complexEnabled), o.complexEnabled)
               && multipleLines == o.multipleLines && complexNumbers == o.complexNumbers;
    }
};

// Four extra lines in the settings: hexadecimal, binary, octal, rational,
// each with its own precision and complex form.
void seedFourExtraLines()
{
    // Tests that need these values call this themselves, because the settings object is shared and
    // keeps what an earlier test left in it.
    Settings *s = Settings::instance();
    // Notations and precisions differ from line to line, so a value that ends up in the wrong row
    // is noticed.
    s->mainType = 'f';
    s->mainPrecision = 3;
    s->mainComplexForm = 'p';
    s->secondaryType = 'h';
    s->tertiaryType = 'b';
    s->quaternaryType = 'o';
    s->quinaryType = 'r';
    s->secondaryPrecision = 1;
    s->tertiaryPrecision = 2;
    // The one line with automatic precision; the settings test later turns its Auto box off and
    // expects a number in its place.
    s->quaternaryPrecision = -1;
    s->quinaryPrecision = 4;
    s->secondaryComplexForm = 'e';
    s->tertiaryComplexForm = 't';
    s->quaternaryComplexForm = 'c';
    s->quinaryComplexForm = 'r';
    s->secondaryEnabled = s->tertiaryEnabled = s->quaternaryEnabled = s->quinaryEnabled = true;
    // These flags and complexNumbers start as false, so finding them true afterwards shows that
    // applying the chosen lines set them.
    s->secondaryComplexEnabled = s->tertiaryComplexEnabled = false;
    s->quaternaryComplexEnabled = s->quinaryComplexEnabled = false;
    s->multipleLinesEnabled = true;
    s->complexNumbers = false;
}

} // namespace

// The result lines dialog has two modes, told apart by its constructor. Built from the settings,
// it announces linesChosen on OK and a window's settings side stores chosenLines(). Built from a
// title and a HistoryEntryContext, it hands back a changed context through entryContext() and
// leaves the settings alone. The tests compare LineSettings records to show which of the two
// happened.
class TestFormatDialogs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    // Made on first use and then shared, since just one test needs a window. cleanupTestCase()
    // deletes it while the temporary home still exists.
    MainWindow *window = nullptr;

    // A window whose settings side writes what the settings mode chose;
    // made once, without the first-run question.
    MainWindow *ownerWindow()
    {
        if (!window) {
            Settings::instance()->numberFormatStyleStored = true;
            window = new MainWindow(false);
        }
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Comes before the first test that touches Settings::instance(), so that the tests work in
        // the temporary home.
        useOwnHome(home);
    }

    void cleanupTestCase()
    {
        // The pointer is still null when the test that needs a window did not run; deleting null
        // does nothing.
        delete window;
        window = nullptr;
    }

    // ---- Number Format ----------------------------------------------------

    void numberFormatItems()
    {
        NumberFormatDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Number Format"));
        QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
        const auto *label = dialog.findChild<QLabel *>();
        QVERIFY(label && label->wordWrap());
        QVERIFY(label->text().startsWith(
            QStringLiteral("<b>Select the number format for results and input digit grouping.</b><br/><br/>")));
        // The order of the items is part of the check and is not the order of the style numbers:
        // "1 234 567.123 45" stands at index 6 here but is style 3.
        const QStringList samples{"1234567.12345",    "1234567,12345",    "1,234,567.12345",  "1.234.567,12345",
                                  "1 234 567.12345",  "1 234 567,12345",  "1 234 567.123 45", "1 234 567,123 45",
                                  "1,234,567.123,45", "1.234.567,123.45", "1_234_567.12345",  "1_234_567,12345",
                                  "1_234_567.123_45", "1_234_567,123_45", "12,34,567.12345"};
        QComboBox *combo = dialog.styleComboBox();
        QCOMPARE(combo->count(), samples.size());
        for (int k = 0; k < samples.size(); ++k) {
            QCOMPARE(combo->itemText(k), samples.at(k));
            // No item carries data of its own, so the style cannot be read from the item; the
            // dialog has to translate between position and style.
            QVERIFY(!combo->itemData(k).isValid());
        }
    }

    // The rows pick styles whose number and position disagree: style 5 is at index 2, style 8 at
    // index 9, style 13 at index 11. Taking the number, or the number less one, as the index would
    // fail on these.
    void numberFormatSelection_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("sample");
        QTest::newRow("plain dot") << 1 << 1 << "1234567.12345";
        QTest::newRow("comma dot") << 5 << 5 << "1,234,567.12345";
        QTest::newRow("space dot, grouped fraction") << 3 << 3 << "1 234 567.123 45";
        QTest::newRow("dot comma, grouped fraction") << 8 << 8 << "1.234.567,123.45";
        QTest::newRow("underscore comma") << 13 << 13 << "1_234_567,12345";
        QTest::newRow("underscore dot, grouped fraction") << 12 << 12 << "1_234_567.123_45";
        QTest::newRow("Indian, the last item") << 15 << 15 << "12,34,567.12345";
        // 0 and 16 lie just outside the range 1 to 15 on either side. Both must answer 1, and not
        // keep the item that was selected before.
        QTest::newRow("0: the first item") << 0 << 1 << "1234567.12345";
        QTest::newRow("16: the first item") << 16 << 1 << "1234567.12345";
    }

    void numberFormatSelection()
    {
        QFETCH(int, style);
        QFETCH(int, selected);
        QFETCH(QString, sample);
        NumberFormatDialog dialog;
        // Away from the first item, so that a fallback shows.
        dialog.styleComboBox()->setCurrentIndex(7);
        // Index 7, "1 234 567,123 45", is no row's expected item, so the call has to move the
        // selection in every case.
        dialog.setSelectedStyle(style);
        QCOMPARE(dialog.selectedStyle(), selected);
        QCOMPARE(dialog.styleComboBox()->currentText(), sample);
    }

    void numberFormatFreshAndSignal()
    {
        NumberFormatDialog dialog;
        // Holds before anything was set: a new dialog answers the first style.
        QCOMPARE(dialog.selectedStyle(), 1);
        QSignalSpy changed(&dialog, &NumberFormatDialog::selectionChanged);
        dialog.styleComboBox()->setCurrentIndex(2);
        dialog.styleComboBox()->setCurrentIndex(14);
        QCOMPARE(changed.count(), 2);
        // Signal and selection use the same translation: index 2 is the item that
        // numberFormatSelection reaches with style 5.
        QCOMPARE(changed.at(0).at(0).value<Settings::NumberFormatStyle>(), Settings::CommaDot);
        QCOMPARE(changed.at(1).at(0).value<Settings::NumberFormatStyle>(), Settings::IndianCommaDot);
        // No current item answers 1 and tells nothing.
        dialog.styleComboBox()->setCurrentIndex(-1);
        // This 1 is the answer for "no item", not a selected style, and the count stays at 2
        // because clearing the selection is not announced.
        QCOMPARE(dialog.selectedStyle(), 1);
        QCOMPARE(changed.count(), 2);
    }

    // ---- result lines: layout ------------------------------------------------

    void resultSlotsLayout()
    {
        ResultSlotsDialog dialog(*Settings::instance());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Notation & Precision"));
        QStringList labels;
        // The texts are collected from the whole dialog, so the check holds wherever in the layout
        // a label stands.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const char *text : {"Result Line", "Enabled", "Notation", "Decimal Places", "Main Line",
                                 "Extra Line #1", "Extra Line #2", "Extra Line #3", "Extra Line #4"})
            QVERIFY2(labels.contains(QLatin1String(text)), text);
        // Were there no such label, this loop would check nothing; the search above has already
        // shown that there is one.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->text() == QLatin1String("Notation"))
                QCOMPARE(label->font().weight(), QFont::Bold);

        // The notations, a separator after the decimal ones, each by its letter.
        const QComboBox *combo = dialog.notationBox(0);
        // The empty name is the separator, which counts as an item of the box. It takes index 4,
        // so "Rational" is at 5 and "Hexadecimal" at 8.
        const QStringList names{"Automatic decimal", "Fixed-point decimal", "Engineering decimal",
                                "Scientific decimal", QString(), "Rational", "Binary", "Octal", "Hexadecimal",
                                "Sexagesimal"};
        // Position by position the letters match the names above; the underscore marks the
        // separator, whose data is not checked.
        const QString letters = QStringLiteral("gfne_rbohs");
        QCOMPARE(combo->count(), names.size());
        for (int k = 0; k < combo->count(); ++k) {
            QCOMPARE(combo->itemText(k), names.at(k));
            if (letters.at(k) != QLatin1Char('_'))
                QCOMPARE(combo->itemData(k).toString(), QString(letters.at(k)));
        }
        // The box starts at 0, so it cannot show the -1 that stands for automatic precision; the
        // Auto box beside it expresses that.
        QCOMPARE(dialog.precisionBox(0)->minimum(), 0);
        QCOMPARE(dialog.precisionBox(0)->maximum(), 50);
        QCOMPARE(dialog.autoBox(0)->text(), QStringLiteral("Auto"));
        // Equal minimum, maximum and current size mean that the user cannot resize the dialog.
        QVERIFY(dialog.size() == dialog.minimumSize() && dialog.size() == dialog.maximumSize());
    }

    // ---- result lines: what a row shows -------------------------------------

    void rowWidgets_data()
    {
        // Row 0 is the main line, and row n from 1 on shows the n-th extra slot of the context.
        // The remaining columns say what the widgets of that row must show.
        QTest::addColumn<HistoryEntryContext>("context");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QString>("notation");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("shownPrecision");
        QTest::addColumn<bool>("precisionEnabled");

        // Precision -1 checks the Auto box. The number box then shows 8 as a placeholder and is
        // disabled.
        HistoryEntryContext plain;
        plain.main = slot('g', -1);
        QTest::newRow("main line, automatic") << plain << 0 << true << false << "Automatic decimal" << true << 8
                                              << false;
        // One extra slot for four extra rows: row 1 shows the slot, while row 2 has none and
        // appears switched off, with automatic decimal and Auto as starting values.
        HistoryEntryContext fixed;
        fixed.main = slot('f', 5);
        fixed.extra = {slot('h', 2)};
        QTest::newRow("main line, five places") << fixed << 0 << true << false << "Fixed-point decimal" << false
                                                << 5 << true;
        QTest::newRow("extra line shown") << fixed << 1 << true << true << "Hexadecimal" << false << 2 << true;
        QTest::newRow("extra line without slot") << fixed << 2 << false << true << "Automatic decimal" << true << 8
                                                 << false;
        // A notation without a matching item falls back to the first one but does not touch the
        // precision: the slot ('x', 3) still shows 3 with Auto off.
        HistoryEntryContext unknown;
        unknown.main = slot(0, -1);
        unknown.extra = {slot('x', 3), slot('G', -1)};
        QTest::newRow("no notation") << unknown << 0 << true << false << "Automatic decimal" << true << 8 << false;
        QTest::newRow("a letter no item carries") << unknown << 1 << true << true << "Automatic decimal" << false
                                                  << 3 << true;
        QTest::newRow("letters are case-sensitive") << unknown << 2 << true << true << "Automatic decimal" << true
                                                    << 8 << false;
    }

    void rowWidgets()
    {
        QFETCH(HistoryEntryContext, context);
        QFETCH(int, row);
        QFETCH(bool, checked);
        QFETCH(bool, checkable);
        QFETCH(QString, notation);
        QFETCH(bool, automatic);
        QFETCH(int, shownPrecision);
        QFETCH(bool, precisionEnabled);
        ResultSlotsDialog dialog(QStringLiteral("Calculation Settings"), context);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Calculation Settings"));
        QCOMPARE(dialog.enabledBox(row)->isChecked(), checked);
        QCOMPARE(dialog.enabledBox(row)->isEnabled(), checkable);
        QCOMPARE(dialog.notationBox(row)->currentText(), notation);
        // A row that is switched off has its notation and Auto box disabled, even though they keep
        // showing values.
        QCOMPARE(dialog.notationBox(row)->isEnabled(), checked);
        QCOMPARE(dialog.autoBox(row)->isChecked(), automatic);
        QCOMPARE(dialog.autoBox(row)->isEnabled(), checked);
        QCOMPARE(dialog.precisionBox(row)->value(), shownPrecision);
        // The number box needs two things at once, the row switched on and Auto off. In the table,
        // five places on the main line enable it, whereas -1 disables it in spite of the row being
        // on.
        QCOMPARE(dialog.precisionBox(row)->isEnabled(), precisionEnabled);
    }

    // Switching a row and its Auto box on and off enables its controls.
    void rowControlsFollowTheBoxes()
    {
        HistoryEntryContext context;
        ResultSlotsDialog dialog(QStringLiteral("Calculation Settings"), context);
        dialog.enabledBox(3)->setChecked(true);
        QVERIFY(dialog.notationBox(3)->isEnabled());
        QVERIFY(dialog.autoBox(3)->isEnabled());
        // The row is on now, but its Auto box is still checked, and that alone keeps the number
        // box disabled.
        QVERIFY(!dialog.precisionBox(3)->isEnabled());
        dialog.autoBox(3)->setChecked(false);
        QVERIFY(dialog.precisionBox(3)->isEnabled());
        // Auto stays off here, so the number box must be disabled by the row's own switch.
        dialog.enabledBox(3)->setChecked(false);
        QVERIFY(!dialog.notationBox(3)->isEnabled());
        QVERIFY(!dialog.autoBox(3)->isEnabled());
        QVERIFY(!dialog.precisionBox(3)->isEnabled());
    }

    // ---- result lines: the entry mode --------------------------------------

    void entryContextAfterOk()
    {
        // The fields below that are not about lines, such as the angle and rounding modes, get set
        // values so that the comparison at the end shows whether they pass through unchanged.
        HistoryEntryContext base;
        base.main = slot(0, -1, 'p');
        base.extra = {slot('h', 1, 'e'), slot('b', -1, 't'), slot('o', 4, 'c')};
        base.complexNumbers = false;
        base.imaginaryUnit = 'j';
        base.angleMode = 'g';
        base.unitExponentStyle = 'f';
        base.roundingMode = 'z';

        // The settings get lines that differ from those in base, for example 'f' with 3 places on
        // the main line, so a dialog that read them by mistake would give a wrong context.
        seedFourExtraLines();
        const LineSettings before = LineSettings::read();
        ResultSlotsDialog dialog(QStringLiteral("Calculation Settings"), base);
        QSignalSpy applied(&dialog, &ResultSlotsDialog::linesChosen);
        // Extra Line #2 off; the main line's Auto off keeps the shown 8.
        dialog.enabledBox(2)->setChecked(false);
        dialog.autoBox(0)->setChecked(false);
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        HistoryEntryContext expected = base;
        // Three outcomes meet in this slot: the missing notation becomes 'g', the item shown for
        // it; the precision turns from -1 into 8; the form 'p', which has no widget checked here,
        // is kept.
        expected.main = slot('g', 8, 'p');
        // The binary slot of row 2 is gone and octal moves up into its place. The list of extra
        // slots has no gaps, so the position of a slot says nothing about the row it came from.
        expected.extra = {slot('h', 1, 'e'), slot('o', 4, 'c')};
        // Set to true by entryContext() although base has false.
        expected.complexNumbers = true;
        QCOMPARE(dialog.entryContext(base), expected);
        // The entry mode writes no setting and tells nothing.
        QVERIFY(LineSettings::read() == before);
        QCOMPARE(applied.count(), 0);
    }

    void entryCancelKeepsTheContext()
    {
        HistoryEntryContext base;
        base.main = slot('e', 2);
        base.extra = {slot('h', 1)};
        ResultSlotsDialog dialog(QStringLiteral("Calculation Settings"), base);
        // Changed before Cancel, so that a context built from the widgets would lack the
        // hexadecimal slot and fail the comparison.
        dialog.enabledBox(1)->setChecked(false);
        press(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        HistoryEntryContext expected = base;
        // Cancelling brings back the lines the dialog was given, but entryContext() still turns
        // complex numbers on. A caller who wants the context untouched after Cancel has to keep
        // its own.
        expected.complexNumbers = true;
        QCOMPARE(dialog.entryContext(base), expected);
    }

    // ---- result lines: the settings mode -------------------------------------

    void settingsModeWritesTheLines_data()
    {
        // The two lists count differently: switchedOff holds dialog rows, where 1 is Extra Line
        // #1, while enabled starts at index 0 for that same line.
        QTest::addColumn<QList<int>>("switchedOff");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<bool>("multipleLines");
        QTest::newRow("none off") << QList<int>{} << QList<bool>{true, true, true, true} << true;
        // Row 2 off gives false at index 1, and the lines after it keep their places. This differs
        // from the entry mode, where the later slots move up.
        QTest::newRow("Extra Line #2 off") << QList<int>{2} << QList<bool>{true, false, true, true} << true;
        // The flag for multiple lines goes off when no extra line is left; with one or more still
        // on, it stays on.
        QTest::newRow("all four off") << QList<int>{1, 2, 3, 4} << QList<bool>{false, false, false, false}
                                      << false;
    }

    void settingsModeWritesTheLines()
    {
        QFETCH(QList<int>, switchedOff);
        QFETCH(QList<bool>, enabled);
        QFETCH(bool, multipleLines);
        seedFourExtraLines();
        Settings *s = Settings::instance();
        // Has to follow the seeding, which sets 'f', and precede the dialog, which is built from
        // the record. It tests what a main line without a notation is stored as.
        s->mainType = 0;

        ResultSlotsDialog dialog(*Settings::instance());
        QSignalSpy applied(&dialog, &ResultSlotsDialog::linesChosen);
        for (int row : switchedOff)
            dialog.enabledBox(row)->setChecked(false);
        // Auto off on the fourth extra line stores the 8 it shows.
        dialog.autoBox(3)->setChecked(false);
        press(dialog, QDialogButtonBox::Ok);
        // One announcement for the whole set of lines, not one per changed row.
        QCOMPARE(applied.count(), 1);
        // The dialog writes no setting: its lines reach the record through
        // a window's settings side.
        ownerWindow()->windowSettings()->setResultLines(dialog.chosenLines());

        // Read after the window has stored the lines. Up to that call the record still holds the
        // seeded values.
        const LineSettings after = LineSettings::read();
        QCOMPARE(after.multipleLines, multipleLines);
        // Seeded as false, so this was turned on along with the lines.
        QVERIFY(after.complexNumbers);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(after.enabled[k], enabled.at(k));
            // Holds for lines that are switched off as well, where enabled[k] is false.
            QVERIFY(after.complexEnabled[k]);
        }
        // No notation is saved as automatic decimal; the forms stay.
        const char types[] = {'g', 'h', 'b', 'o', 'r'};
        // The 8 at index 3 replaces the seeded -1, since Auto was turned off there. The other
        // numbers are the seeded ones, and the table expects them even with all four lines off: a
        // disabled line keeps its notation, precision and form for the next time it is switched
        // on.
        const int precisions[] = {3, 1, 2, 8, 4};
        const char forms[] = {'p', 'e', 't', 'c', 'r'};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(after.types[k], types[k]);
            QCOMPARE(after.precisions[k], precisions[k]);
            QCOMPARE(after.forms[k], forms[k]);
        }
    }

    void settingsCancelWritesNothing()
    {
        seedFourExtraLines();
        // Taken after the seeding and before the dialog exists, so a write during construction
        // would be noticed too.
        const LineSettings before = LineSettings::read();
        ResultSlotsDialog dialog(*Settings::instance());
        QSignalSpy applied(&dialog, &ResultSlotsDialog::linesChosen);
        // All extra lines and the main notation are changed, so that storing any part of it would
        // make the records differ.
        for (int row = 1; row <= 4; ++row)
            dialog.enabledBox(row)->setChecked(false);
        // Index 8 is "Hexadecimal", counting the separator; the seeded main notation is 'f'.
        dialog.notationBox(0)->setCurrentIndex(8);
        press(dialog, QDialogButtonBox::Cancel);
        QVERIFY(LineSettings::read() == before);
        // Without the signal, the code that stores the lines has no reason to run.
        QCOMPARE(applied.count(), 0);
    }
};

QUARK_TEST_MAIN(TestFormatDialogs)

#include "tst_formatdialogs.moc"
