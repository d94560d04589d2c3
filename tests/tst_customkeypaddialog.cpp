// The custom keypad dialog driven through its own controls, as a user
// drives it: the grid-size spin boxes, the table's cells and behaviour combo
// boxes, the preset combo box and "Copy Preset". Expected layouts are the
// standard grids as printed on the keypad and hand-built cell lists.
#include "keypad/customkeypaddialog.h"

#include "customkeypad.h"
#include "settings.h"
#include "testhelper.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// The dialog's controls by object name.
struct Controls {
    // These pointers are borrowed from the dialog that controls() was given, which keeps owning
    // them. They dangle once that dialog goes out of scope, so each test declares the dialog first
    // and the struct after it.
    QSpinBox *rows;
    QSpinBox *columns;
    QTableWidget *table;
    QComboBox *preset;
    QPushButton *copyPreset;
};

// findChild() returns null when the dialog has no child of that type and object name.
// construction() checks all five pointers; the other tests use them unchecked, so a renamed
// control is reported properly there and crashes elsewhere.
Controls controls(CustomKeypadDialog &dialog)
{
    return {dialog.findChild<QSpinBox *>(QStringLiteral("CustomKeypadRows")),
            dialog.findChild<QSpinBox *>(QStringLiteral("CustomKeypadColumns")),
            dialog.findChild<QTableWidget *>(QStringLiteral("CustomKeypadTable")),
            dialog.findChild<QComboBox *>(QStringLiteral("CustomKeypadPreset")),
            dialog.findChild<QPushButton *>(QStringLiteral("CopyKeypadPreset"))};
}

// Column 3 holds a widget, not an item, so its state is read through cellWidget(). The cast gives
// null if the cell holds something other than a combo box.
QComboBox *behaviorBox(QTableWidget *table, int row) { return qobject_cast<QComboBox *>(table->cellWidget(row, 3)); }

// Row and column are zero-based here, while the table's first two columns show them counted from
// one. Label and text are equal, so a test can recognise the cell by either table column 2 or 4.
CustomKeypadButton insertButton(int row, int column, const QString &label)
{
    return {row, column, label, label, CustomKeypadButton::InsertText};
}

} // namespace

// Each test builds its own dialog, so no cell contents pass from one test to the next. The class
// is declared in a .cpp file, which is why the generated moc code is included at the end.
class CustomKeypadDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, also when a check has returned early. copyPreset()
    // switches the radix character to a comma, and this puts the point back for whatever runs
    // next.
    void cleanup() { Settings::setRadixCharacter('.'); }

    void construction()
    {
        CustomKeypadDialog dialog(CustomKeypadLayout{2, 3, {}}, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Keypad"));
        QCOMPARE(dialog.size(), QSize(860, 520));
        const Controls c = controls(dialog);
        QVERIFY(c.rows && c.columns && c.table && c.preset && c.copyPreset);
        // The table has one line per grid cell, so a 2 × 3 grid gives 6 lines even though no
        // button was passed in.
        QCOMPARE(c.table->rowCount(), 6);
        QCOMPARE(c.table->columnCount(), 5);
        QStringList headers;
        for (int i = 0; i < 5; ++i)
            headers << c.table->horizontalHeaderItem(i)->text();
        QCOMPARE(headers, (QStringList{"Row", "Column", "Label", "Behavior", "Text"}));
        QCOMPARE(c.preset->count(), 3);
        QCOMPARE(c.preset->itemText(2), QStringLiteral("Scientific (narrow)"));
        QCOMPARE(c.preset->itemData(2).toInt(), 2);
        QCOMPARE(c.preset->currentIndex(), 0);
        // In a QDialog, pressing Return can trigger an auto-default button. With that property
        // off, Return in a spin box cannot replace the user's grid by a preset.
        QVERIFY(!c.copyPreset->autoDefault());
        // Table row 4 is grid cell (2, 2) in 1-based numbers, read-only.
        QCOMPARE(c.table->item(4, 0)->text(), QStringLiteral("2"));
        QCOMPARE(c.table->item(4, 1)->text(), QStringLiteral("2"));
        QVERIFY(!(c.table->item(4, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(c.table->item(4, 2)->flags() & Qt::ItemIsEditable);
        QCOMPARE(behaviorBox(c.table, 4)->count(), 4);
        QCOMPARE(behaviorBox(c.table, 4)->itemText(3), QStringLiteral("Evaluate expression"));
        QCOMPARE(c.table->horizontalHeader()->sectionResizeMode(4), QHeaderView::Stretch);
    }

    void gridSizeClamped_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("shownRows");
        QTest::addColumn<int>("shownColumns");
        // Both sizes are held between 1 and 20: 0 rows become 1 and 25 columns become 20, which
        // leaves 20 table lines.
        QTest::newRow("zero rows, 25 columns") << 0 << 25 << 1 << 20;
        QTest::newRow("negative") << -3 << -1 << 1 << 1;
        QTest::newRow("in range") << 20 << 20 << 20 << 20;
    }

    void gridSizeClamped()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, shownRows);
        QFETCH(int, shownColumns);
        // The single button sits at (0, 0), the one cell that is present in every clamped grid, so
        // it has to come back whatever the sizes become.
        CustomKeypadDialog dialog(CustomKeypadLayout{rows, columns, {insertButton(0, 0, QStringLiteral("1"))}},
                                  nullptr);
        const Controls c = controls(dialog);
        QCOMPARE(c.rows->value(), shownRows);
        QCOMPARE(c.columns->value(), shownColumns);
        QCOMPARE(c.table->rowCount(), shownRows * shownColumns);
        const CustomKeypadLayout result = dialog.buttons();
        QCOMPARE(result.rows, shownRows);
        QCOMPARE(result.columns, shownColumns);
        // Empty cells set to insert text are left out of the result. In the 20 × 20 row, 399 of
        // the 400 cells contribute nothing.
        QCOMPARE(result.buttons, QList<CustomKeypadButton>{insertButton(0, 0, QStringLiteral("1"))});
    }

    // A shrink hides cells and a growth shows them again, unsaved edits
    // included; only the cells shown are returned.
    void resizeKeepsHiddenCells()
    {
        QList<CustomKeypadButton> five;
        for (int j = 0; j < 5; ++j)
            five << insertButton(0, j, QString::number(j));
        CustomKeypadDialog dialog(CustomKeypadLayout{1, 5, five}, nullptr);
        const Controls c = controls(dialog);
        // Unsaved edits, in a cell that stays shown and in one that is hidden.
        c.table->item(1, 2)->setText(QStringLiteral("one"));
        c.table->item(4, 2)->setText(QStringLiteral("four"));
        // Three columns leave cells 0 to 2 in the table. Cells 3 and 4 disappear from it,
        // including the edited label "four", and must be remembered outside the table's lines.
        c.columns->setValue(3);
        QCOMPARE(c.table->rowCount(), 3);
        QCOMPARE(dialog.buttons().buttons.size(), 3);
        c.columns->setValue(5);
        QCOMPARE(c.table->rowCount(), 5);
        QCOMPARE(c.table->item(1, 2)->text(), QStringLiteral("one"));
        QCOMPARE(c.table->item(2, 2)->text(), QStringLiteral("2"));
        QCOMPARE(c.table->item(3, 2)->text(), QStringLiteral("3"));
        // Column 4 is checked as well as the label, since a hidden cell has to keep its text too.
        // Cell 4 shows that the two are separate: its label is the edited one, its text still "4".
        QCOMPARE(c.table->item(3, 4)->text(), QStringLiteral("3"));
        QCOMPARE(c.table->item(4, 2)->text(), QStringLiteral("four"));
        QCOMPARE(c.table->item(4, 4)->text(), QStringLiteral("4"));
        // Growing the rows keeps the first row where it was.
        c.rows->setValue(2);
        QCOMPARE(c.table->rowCount(), 10);
        QCOMPARE(c.table->item(0, 2)->text(), QStringLiteral("0"));
        QCOMPARE(c.table->item(5, 0)->text(), QStringLiteral("2"));
        QVERIFY(c.table->item(5, 2)->text().isEmpty());
        QCOMPARE(dialog.buttons().buttons.size(), 5);
    }

    void typedGridSize_data()
    {
        // Each step types a size into one spin box ("rows" or "columns"),
        // its text selected first; a size of two digits passes through its
        // first digit on the way.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // Typing 20 passes through 2, which for a moment hides rows 2 and 3 of the given grid.
        // Their buttons must be back once the 0 follows.
        QTest::newRow("20 rows, 20 columns") << QStringList{"rows 20", "columns 20"} << 20 << 20;
        QTest::newRow("20 rows") << QStringList{"rows 20"} << 20 << 5;
        QTest::newRow("12 columns") << QStringList{"columns 12"} << 4 << 12;
        // At 1 × 1, 19 of the 20 given cells are hidden. Typing the old size again has to bring
        // all of them back.
        QTest::newRow("1 × 1 and back") << QStringList{"rows 1", "columns 1", "rows 4", "columns 5"} << 4 << 5;
        QTest::newRow("smaller") << QStringList{"rows 2", "columns 3"} << 2 << 3;
    }

    // A dialog given a full 4 × 5 grid, its sizes typed key by key and
    // accepted with OK, returns every given cell inside the typed size.
    void typedGridSize()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QList<CustomKeypadButton> given;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 5; ++j)
                given << insertButton(i, j, QStringLiteral("%1,%2").arg(i).arg(j));
        CustomKeypadDialog dialog(CustomKeypadLayout{4, 5, given}, nullptr);
        const Controls c = controls(dialog);
        for (const QString &step : steps) {
            const QStringList parts = step.split(u' ');
            QSpinBox *box = parts.at(0) == QStringLiteral("rows") ? c.rows : c.columns;
            // With the old number selected, the first key replaces it. Otherwise the digits would
            // be added to the old value.
            box->selectAll();
            for (const QChar key : parts.at(1)) {
                QTest::keyClicks(box, QString(key));
                // The grid follows every keystroke.
                QCOMPARE(c.table->rowCount(), c.rows->value() * c.columns->value());
            }
            QCOMPARE(box->value(), parts.at(1).toInt());
        }
        QCOMPARE(c.table->rowCount(), rows * columns);

        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The cells are filtered in the order they were given, row by row. The comparison below
        // depends on that order as well as on the contents.
        QList<CustomKeypadButton> expected;
        for (const CustomKeypadButton &b : given)
            if (b.row < rows && b.column < columns)
                expected << b;
        QCOMPARE(dialog.buttons(), (CustomKeypadLayout{rows, columns, expected}));
    }

    // A button outside the grid given is kept and shows once the grid
    // reaches it; one outside the largest grid is dropped.
    void givenCellOutsideTheGrid()
    {
        // Indexes are zero-based and the largest grid is 20 × 20, so (2, 3) can be reached by
        // growing the grid, while row index 20 would be a 21st row.
        const CustomKeypadLayout input{2, 2,
                                       {insertButton(0, 0, QStringLiteral("a")),
                                        insertButton(2, 3, QStringLiteral("beyond")),
                                        insertButton(20, 0, QStringLiteral("past the largest grid"))}};
        CustomKeypadDialog dialog(input, nullptr);
        const Controls c = controls(dialog);
        QCOMPARE(dialog.buttons().buttons, QList<CustomKeypadButton>{insertButton(0, 0, QStringLiteral("a"))});
        c.rows->setValue(20);
        c.columns->setValue(4);
        QCOMPARE(c.table->item(2 * 4 + 3, 2)->text(), QStringLiteral("beyond"));
        const QList<CustomKeypadButton> expected{insertButton(0, 0, QStringLiteral("a")),
                                                 insertButton(2, 3, QStringLiteral("beyond"))};
        QCOMPARE(dialog.buttons().buttons, expected);
    }

    // "Copy Preset" replaces the whole grid, hidden cells included.
    void presetReplacesHiddenCells()
    {
        CustomKeypadDialog dialog(CustomKeypadLayout{1, 1, {insertButton(0, 0, QStringLiteral("x"))}}, nullptr);
        const Controls c = controls(dialog);
        c.rows->setValue(6);
        c.table->item(5, 2)->setText(QStringLiteral("hidden by the preset"));
        c.copyPreset->click();
        QCOMPARE(c.rows->value(), 4);
        c.rows->setValue(6);
        for (int d = 0; d < c.table->rowCount(); ++d)
            QVERIFY(c.table->item(d, 2)->text() != QStringLiteral("hidden by the preset"));
        QCOMPARE(dialog.buttons().buttons.size(), 20);
    }

    void copyPreset_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("filled");
        // The number filled equals rows times columns in all three presets, so a preset leaves no
        // cell of its grid empty.
        QTest::newRow("basic") << 0 << 4 << 5 << 20;
        QTest::newRow("wide") << 1 << 4 << 10 << 40;
        QTest::newRow("narrow") << 2 << 8 << 5 << 40;
    }

    void copyPreset()
    {
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, filled);
        // Set before the dialog is built and the preset copied, so that the decimal key must
        // follow the setting rather than a fixed point.
        Settings::setRadixCharacter(',');
        // The old button lies at (1, 1), inside each preset's grid. If copying merged instead of
        // replacing, its label would turn up in the loop below.
        CustomKeypadDialog dialog(CustomKeypadLayout{2, 2, {insertButton(1, 1, QStringLiteral("x"))}}, nullptr);
        const Controls c = controls(dialog);
        c.preset->setCurrentIndex(index);
        c.copyPreset->click();
        QCOMPARE(c.rows->value(), rows);
        QCOMPARE(c.columns->value(), columns);
        QCOMPARE(c.table->rowCount(), rows * columns);
        const CustomKeypadLayout result = dialog.buttons();
        QCOMPARE(result.buttons.size(), filled);
        // The flag makes sure the comma key was met at all. The comparison inside the loop would
        // pass unnoticed if no button had that label.
        bool radixFound = false;
        for (const CustomKeypadButton &b : result.buttons) {
            QVERIFY(b.label != QStringLiteral("x"));
            if (b.label == QStringLiteral(",")) {
                radixFound = true;
                QCOMPARE(b.text, QStringLiteral(","));
            }
        }
        QVERIFY(radixFound);
        if (index == 0) {
            // "DEL" in row 1, column 5 (1-based) as Backspace.
            QCOMPARE(c.table->item(4, 0)->text(), QStringLiteral("1"));
            QCOMPARE(c.table->item(4, 1)->text(), QStringLiteral("5"));
            QCOMPARE(c.table->item(4, 2)->text(), QStringLiteral("DEL"));
            QCOMPARE(behaviorBox(c.table, 4)->currentData().toInt(), int(CustomKeypadButton::Backspace));
            QVERIFY(!(c.table->item(4, 4)->flags() & Qt::ItemIsEditable));
            QVERIFY(result.buttons.contains(
                (CustomKeypadButton{0, 4, QStringLiteral("DEL"), QString(), CustomKeypadButton::Backspace})));
        }
    }

    void behaviourAndText()
    {
        CustomKeypadDialog dialog(
            CustomKeypadLayout{1, 3, {insertButton(0, 0, QStringLiteral("7"))}}, nullptr);
        const Controls c = controls(dialog);
        // Backspace makes the text read-only and keeps it.
        behaviorBox(c.table, 0)->setCurrentIndex(1);
        QVERIFY(!(c.table->item(0, 4)->flags() & Qt::ItemIsEditable));
        QCOMPARE(c.table->item(0, 4)->text(), QStringLiteral("7"));
        // An empty cell is a button only with a behaviour other than Insert text.
        behaviorBox(c.table, 1)->setCurrentIndex(3);
        // This cell goes to Backspace and back to Insert text. Its text must become editable
        // again, and being empty it must not be returned as a button.
        behaviorBox(c.table, 2)->setCurrentIndex(1);
        behaviorBox(c.table, 2)->setCurrentIndex(0);
        QVERIFY(c.table->item(2, 4)->flags() & Qt::ItemIsEditable);
        const QList<CustomKeypadButton> expected{
            {0, 0, QStringLiteral("7"), QStringLiteral("7"), CustomKeypadButton::Backspace},
            {0, 1, QString(), QString(), CustomKeypadButton::EvaluateExpression},
        };
        QCOMPARE(dialog.buttons().buttons, expected);
    }

    void unchangedDialogGivesRowMajorOrder()
    {
        // The buttons come out of order, with one outside the grid and two for cell (0, 0). The
        // later of the two wins, so "a" is expected and "first" is gone.
        const CustomKeypadLayout input{
            2, 2,
            {insertButton(1, 1, QStringLiteral("d")), insertButton(0, 1, QStringLiteral("b")),
             insertButton(5, 0, QStringLiteral("out of range")), insertButton(1, 0, QStringLiteral("c")),
             insertButton(0, 0, QStringLiteral("first")), insertButton(0, 0, QStringLiteral("a"))}};
        CustomKeypadDialog dialog(input, nullptr);
        const QList<CustomKeypadButton> expected{insertButton(0, 0, QStringLiteral("a")),
                                                 insertButton(0, 1, QStringLiteral("b")),
                                                 insertButton(1, 0, QStringLiteral("c")),
                                                 insertButton(1, 1, QStringLiteral("d"))};
        QCOMPARE(dialog.buttons(), (CustomKeypadLayout{2, 2, expected}));
    }

    void toolTipFollowsText()
    {
        CustomKeypadDialog dialog(CustomKeypadLayout{1, 1, {}}, nullptr);
        const Controls c = controls(dialog);
        // Label and text cells are both tried, because each must update its own tooltip when its
        // item changes.
        c.table->item(0, 2)->setText(QStringLiteral("a long caption"));
        QCOMPARE(c.table->item(0, 2)->toolTip(), QStringLiteral("a long caption"));
        c.table->item(0, 4)->setText(QStringLiteral("sqrt("));
        QCOMPARE(c.table->item(0, 4)->toolTip(), QStringLiteral("sqrt("));
    }
};

QUARK_TEST_MAIN(CustomKeypadDialogTest)
#include "tst_customkeypaddialog.moc"
