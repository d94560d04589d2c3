// The bit field as a user meets it: a calculated integer shows as lit cells,
// clicks, the four buttons and the wheel change the bits and hand the
// literal to the window, which puts it into the editor in hexadecimal. The
// bytes rearrange with the width; the most significant bit stays on the
// left in right-to-left languages. Expected literals come from Python's
// integers and bin() (tools/gen_bitfield_reference.py); values are
// calculated through the evaluator as the window does.
#include "docks/bitfieldwidget.h"
#include "contexttestsupport.h"
#include "docks/docktext.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "quantity.h"
#include "session.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

// Shared by the window tests, which use the returned pointers without a null check and never
// delete them.
class MainWindowTestAccess
{
public:
    // The window's bit-field dock, made by its creator: a dock holding the field.
    static BitFieldWidget *addBitField(MainWindow *w)
    {
        // The creator has to run before bitFieldWidget() is asked, because the field comes into
        // being with its dock.
        w->docks()->createBitfieldDock();
        return w->docks()->bitFieldWidget();
    }
    static QDockWidget *bitfieldDock(MainWindow *w) { return w->docks()->dock(DockRow::Bitfield); }
};

namespace {

// One line of the reference file. The kind decides how the input is read: "bits" rows hold bit
// numbers joined by commas, "value" rows hold an expression to calculate. The name becomes the
// name of the test's data row.
struct ReferenceRow {
    QString kind;
    QString name;
    QString input;
    QString literal;
};

// Reads the file again on each call and keeps the rows of one kind in file order. A file that
// can't be opened gives an empty list and no message, so initTestCase() checks for that.
QList<ReferenceRow> reference(const QString &kind)
{
    QList<ReferenceRow> rows;
    QFile f(TestHelper::dataPath(QStringLiteral("bitfield_reference.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!f.atEnd()) {
        // readLine() keeps the line break and chopped(1) removes it, so the last line of the file
        // needs one too or its literal loses a digit. split() keeps empty fields here, which lets
        // a row with no bits still count as four parts.
        const QStringList parts = QString::fromUtf8(f.readLine()).chopped(1).split(QLatin1Char('\t'));
        // Lines with another number of fields, such as blank ones, are passed over without a
        // warning.
        if (parts.size() == 4 && parts.at(0) == kind)
            rows.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3)});
    }
    return rows;
}

// The value of a line as the window calculates it.
Quantity calculate(const QString &typed)
{
    Evaluator e;
    e.setExpression(e.normalizeInput(typed, settingsNow()));
    const Quantity q = e.evaluateAndStoreAns(settingsNow());
    // An error is only printed, and the quantity is returned all the same. The caller has to test
    // it, as calculatedValuesShowSilently() does with isNan().
    if (!e.error().isEmpty())
        qWarning("%s: %s", qPrintable(typed), qPrintable(e.error()));
    return q;
}

// Turns "0,2" into {0, 2}. Skipping empty parts matters for an empty input: it gives an empty
// list, whereas a single empty piece would go through toInt() as 0 and light bit 0.
QList<int> bitNumbers(const QString &list)
{
    QList<int> out;
    for (const QString &n : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.append(n.toInt());
    return out;
}

// Lights cells directly instead of through mouse clicks. The tests call it before they create
// their signal spy, so the starting bits are not counted as changes.
void setBits(BitFieldWidget &field, const QList<int> &numbers)
{
    for (int bit : numbers)
        field.bitWidget(bit)->setState(true);
}

// Sends a wheel turn to the widget's centre. The angle is in eighths of a degree, so 120 is one
// usual notch of 15 degrees; y is the vertical wheel and x the horizontal one. The pixel delta
// stays empty, which leaves the angle as the only movement. sendEvent() delivers before it
// returns, so the event can live on the stack and callers can check the result at once.
void wheel(QWidget *widget, const QPoint &angle)
{
    const QPointF at(widget->rect().center());
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestBitField : public QObject
{
    Q_OBJECT

private:
    // A member, so that the directory outlives every test function; it is removed with the test
    // object.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        // When initTestCase() fails, Qt Test runs none of the test functions, so an absent or
        // unreadable reference file shows up here once and not as a puzzling failure in each
        // data-driven test.
        QVERIFY(!reference(QStringLiteral("value")).isEmpty());
    }

    void objectNamesAndSummaries()
    {
        BitFieldWidget field;
        QCOMPARE(field.objectName(), QStringLiteral("BitFieldWidget"));
        QCOMPARE(field.findChildren<BitWidget *>().size(), 64);
        // Bits 3, 7, 11 and so on up to 63 are the highest of their group of four, and these carry
        // the other object name.
        for (int bit = 0; bit < 64; ++bit) {
            const QString expected = bit % 4 == 3 ? QStringLiteral("FirstBitWidget") : QStringLiteral("BitWidget");
            QCOMPARE(field.bitWidget(bit)->objectName(), expected);
            QCOMPARE(field.bitWidget(bit)->text(), QString::number(bit));
        }
        QCOMPARE(field.bitWidget(10)->summaryText(), QStringLiteral("2<sup>10</sup> = 1024"));
        QCOMPARE(field.bitWidget(0)->summaryText(), QStringLiteral("2<sup>0</sup> = 1"));
    }

    void clicksEmitTheLiteral_data()
    {
        QTest::addColumn<QList<int>>("bits");
        QTest::addColumn<QString>("literal");
        for (const ReferenceRow &row : reference(QStringLiteral("bits")))
            QTest::newRow(qPrintable(row.name)) << bitNumbers(row.input) << row.literal;
    }

    // Every signal carries the literal of the whole field, not of the bit just clicked. For bits 0
    // and 2 the spy holds two signals and the last one reads "0b101". The numbers in a row must be
    // distinct, since clicking a cell again switches it off.
    void clicksEmitTheLiteral()
    {
        QFETCH(QList<int>, bits);
        QFETCH(QString, literal);
        BitFieldWidget field;
        QSignalSpy spy(&field, &BitFieldWidget::bitsChanged);
        // A row without bits has nothing to click, so the reset button supplies the one signal
        // that yields the literal for zero. This is why the expected count below is at least 1.
        if (bits.isEmpty())
            field.resetBitsButton()->click();
        for (int bit : bits)
            QTest::mouseClick(field.bitWidget(bit), Qt::LeftButton);
        QCOMPARE(spy.size(), qMax(1, int(bits.size())));
        QCOMPARE(spy.last().at(0).toString(), literal);
        QCOMPARE(bitLiteral(field.value()), literal);
        // A second click on a cell turns its bit off again.
        if (!bits.isEmpty()) {
            // This click comes after the spy has been checked, so its extra signal doesn't disturb
            // the count. The bitState property is tested beside state() because the cells' style
            // sheet selects on the property.
            QTest::mouseClick(field.bitWidget(bits.first()), Qt::LeftButton);
            QVERIFY(!field.bitWidget(bits.first())->state());
            QVERIFY(!field.bitWidget(bits.first())->property("bitState").toBool());
        }
    }

    void calculatedValuesShowSilently_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("literal");
        for (const ReferenceRow &row : reference(QStringLiteral("value")))
            QTest::newRow(qPrintable(row.name)) << row.input << row.literal;
    }

    // A calculated value must reach the cells without bitsChanged: the window answers that signal
    // by writing a literal into the editor, which would replace what the user typed.
    void calculatedValuesShowSilently()
    {
        QFETCH(QString, expression);
        QFETCH(QString, literal);
        const Quantity value = calculate(expression);
        QVERIFY(!value.isNan());
        // The conversion is checked on its own first, so a failure here points to quantityBits()
        // and one further down to the widget.
        QCOMPARE(bitLiteral(quantityBits(value)), literal);

        // Over bits already lit (which a value without bits clears).
        BitFieldWidget field;
        setBits(field, {1, 40});
        QSignalSpy spy(&field, &BitFieldWidget::bitsChanged);
        field.updateBits(value);
        QCOMPARE(bitLiteral(field.value()), literal);
        // Compares each cell's property with its own bit of the value, which catches a cell whose
        // look was left behind, such as 1 or 40 from the starting bits.
        for (int bit = 0; bit < 64; ++bit)
            QCOMPARE(field.bitWidget(bit)->property("bitState").toBool(), bool((field.value() >> bit) & 1));
        field.clear();
        QCOMPARE(field.value(), std::uint64_t(0));
        // The spy has been listening since before updateBits(), so this covers both that call and
        // clear().
        QCOMPARE(spy.size(), 0);
    }

    // The pattern called five has bits 0 and 2 lit, which is 5: shifted left it is 10, or 0b1010,
    // and shifted right it is 2, or 0b10. Bits pushed past either end are dropped and do not wrap
    // round.
    void buttonsAndWheel_data()
    {
        QTest::addColumn<QList<int>>("bits");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("literal");
        const QList<int> top{63};
        const QList<int> bottom{0};
        const QList<int> five{0, 2};
        // Literals: Python's bin() of the shifted, inverted or reset value.
        QTest::newRow("left doubles") << five << "<<" << "0b1010";
        QTest::newRow("left loses bit 63") << top << "<<" << "0b0";
        QTest::newRow("right halves") << five << ">>" << "0b10";
        QTest::newRow("right loses bit 0") << bottom << ">>" << "0b0";
        // All 64 digits are written out: 61 ones for bits 63 to 3, then 010, because bits 2 and 0
        // were lit and bit 1 was not.
        QTest::newRow("invert") << five << "~" << ("0b" + QString(61, QLatin1Char('1')) + "010");
        QTest::newRow("reset") << five << "0" << "0b0";
        // Resetting a field that is already zero still has to emit once.
        QTest::newRow("reset when cleared") << QList<int>() << "0" << "0b0";
        QTest::newRow("wheel up shifts left") << five << "wheel up" << "0b1010";
        QTest::newRow("wheel down shifts right") << five << "wheel down" << "0b10";
        QTest::newRow("horizontal wheel shifts right") << five << "wheel sideways" << "0b10";
    }

    // Actions that are not wheel turns are matched against the button texts. A text that fits no
    // button clicks nothing, and the signal count then fails instead of the row passing unnoticed.
    void buttonsAndWheel()
    {
        QFETCH(QList<int>, bits);
        QFETCH(QString, action);
        QFETCH(QString, literal);
        BitFieldWidget field;
        setBits(field, bits);
        QSignalSpy spy(&field, &BitFieldWidget::bitsChanged);
        if (action == QLatin1String("wheel up"))
            wheel(&field, QPoint(0, 120));
        else if (action == QLatin1String("wheel down"))
            wheel(&field, QPoint(0, -120));
        else if (action == QLatin1String("wheel sideways"))
            wheel(&field, QPoint(120, 0));
        else
            for (QPushButton *b : {field.resetBitsButton(), field.invertBitsButton(), field.shiftLeftBitsButton(),
                                   field.shiftRightBitsButton()})
                if (b->text() == action)
                    QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), literal);
    }

    // A byteColumns of 0 means that the exact number is not checked for that size; the limit of
    // eight still applies.
    void arrangementFollowsTheSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("below");
        QTest::addColumn<int>("byteColumns");
        QTest::newRow("very wide") << QSize(4000, 300) << true << 8;
        QTest::newRow("taller than wide") << QSize(500, 900) << true << 0;
        // Beside the 2 × 2 buttons two rows of four bytes are lower than the
        // buttons in a row below four bytes and two rows (worked in tst_docktext).
        QTest::newRow("wide and low") << QSize(1100, 120) << false << 4;
    }

    void arrangementFollowsTheSize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, below);
        QFETCH(int, byteColumns);
        BitFieldWidget field;
        field.resize(size);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // The expected arrangement depends on the exact size, so the test first makes sure that
        // showing the window did not change it.
        QCOMPARE(field.size(), size);
        QVERIFY(field.byteColumnCount() <= 8);
        QCOMPARE(field.buttonsBelowBytes(), below);
        if (byteColumns > 0)
            QCOMPARE(field.byteColumnCount(), byteColumns);
        // The bytes read from the most significant one, left to right, then down.
        field.layout()->activate();
        // Positions are mapped to the field's own coordinates, so that cells can be compared even
        // when they have different parents.
        const auto at = [&field](int bit) { return field.bitWidget(bit)->mapTo(&field, QPoint(0, 0)); };
        // Comparing neighbours is enough to order all 64 cells. Bit 8, for example, must stand
        // either in a higher row than bit 7 or to its left in the same row.
        for (int bit = 1; bit < 64; ++bit) {
            const QPoint lower = at(bit - 1);
            const QPoint higher = at(bit);
            QVERIFY2(higher.y() < lower.y() || (higher.y() == lower.y() && higher.x() < lower.x()),
                     qPrintable(QStringLiteral("bit %1 does not come before bit %2").arg(bit).arg(bit - 1)));
        }
        // The buttons: below the bytes or to their right.
        const QPoint button = field.resetBitsButton()->mapTo(&field, QPoint(0, 0));
        // After the loop above, bit 0 is known to be in the lowest row and the rightmost cell
        // there, so it serves as the corner to measure the buttons against.
        if (below)
            QVERIFY(button.y() > at(0).y());
        else
            QVERIFY(button.x() > at(0).x());
    }

    void rightToLeftKeepsBit63Leftmost()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        {
            // The inner block destroys the field before the application's direction is set back.
            // At a width of 4000 all eight bytes share one row, as in the "very wide" case, so
            // bits 63 and 0 can be compared by x alone.
            BitFieldWidget field;
            field.resize(4000, 300);
            field.show();
            QVERIFY(QTest::qWaitForWindowExposed(&field));
            field.layout()->activate();
            QCOMPARE(field.layoutDirection(), Qt::LeftToRight);
            QVERIFY(field.bitWidget(63)->x() < field.bitWidget(62)->x());
            QVERIFY(field.bitWidget(63)->x() < field.bitWidget(0)->x());
        }
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The field is never shown, so the sizes have to be fixed by the time the constructor returns.
    void cellsAreSquareAndButtonsTwiceAsWide()
    {
        BitFieldWidget field;
        const QSize cell = field.bitWidget(0)->size();
        QCOMPARE(cell.width(), cell.height());
        for (int bit = 1; bit < 64; ++bit)
            QCOMPARE(field.bitWidget(bit)->size(), cell);
        // The height is four thirds of a cell, multiplied before the integer division: a cell of
        // 15 gives 20 and so a button of 40 by 20, and a cell of 16 gives 21, rounded down.
        const int h = 4 * cell.width() / 3;
        QCOMPARE(field.resetBitsButton()->size(), QSize(2 * h, h));
    }

    void themeColoursReachTheCells()
    {
        BitFieldWidget field;
        // The colours come in pairs of background and text: normal, hover, pressed, selection. Lit
        // cells take the selection pair, and the second call below leaves that pair out.
        field.setThemeColors(QColor("#101010"), QColor("#f0f0f0"), QColor("#202020"), QColor("#e0e0e0"),
                             QColor("#303030"), QColor("#d0d0d0"), QColor("#ff8800"), QColor("#000000"));
        const QString sheet = field.bitWidget(5)->styleSheet();
        QVERIFY(sheet.startsWith(QStringLiteral("BitWidget { background-color: #101010; color: #f0f0f0; }")));
        QVERIFY(sheet.contains(QStringLiteral("BitWidget[bitState=\"true\"], BitWidget[bitPressed=\"true\"] { "
                                              "background-color: #ff8800; color: #000000;}")));
        QVERIFY(sheet.contains(QStringLiteral("BitWidget:hover { background-color: #202020; color: #e0e0e0; }")));
        // Nibble borders in the text colour at half opacity.
        QVERIFY(field.styleSheet().contains(QStringLiteral("border-top: 1px solid rgba(240, 240, 240, 0.5);")));
        // Without a selection colour the pressed colours select.
        field.setThemeColors(QColor("#101010"), QColor("#f0f0f0"), QColor(), QColor(), QColor("#303030"),
                             QColor("#d0d0d0"));
        QVERIFY(field.bitWidget(5)->styleSheet().contains(QStringLiteral("background-color: #303030; color: #d0d0d0;}")));
    }

    // ---- in the window -------------------------------------------------------------------------

    void windowFeedsAndClearsTheField()
    {
        resetWindowTestState();
        Settings::instance()->escapeClearsEditor = true;
        MainWindow *window = startRestoredWindow();
        BitFieldWidget *field = MainWindowTestAccess::addBitField(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // A result shows in the field.
        enter(window, QStringLiteral("5"));
        QCOMPARE(bitLiteral(field->value()), QStringLiteral("0b101"));
        // The preview of the editor's text too, and an emptied editor clears it.
        Editor *editor = window->panes()->currentEditor();
        editor->setText(QStringLiteral("12"));
        // The preview may arrive after setText() has returned, so the check is retried. The one
        // after emptying the editor is not: there the field has to be cleared at once.
        QTRY_COMPARE(bitLiteral(field->value()), QStringLiteral("0b1100"));
        editor->setText(QString());
        QCOMPARE(field->value(), std::uint64_t(0));

        // Escape clears it with the editor.
        enter(window, QStringLiteral("6"));
        QCOMPARE(bitLiteral(field->value()), QStringLiteral("0b110"));
        editor->setFocus();
        window->stateLabel()->hideText();
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(field->value(), std::uint64_t(0));

        // A closed dock is not fed.
        MainWindowTestAccess::bitfieldDock(window)->hide();
        enter(window, QStringLiteral("7"));
        QCOMPARE(field->value(), std::uint64_t(0));

        // The settings object is shared by the whole process, so the option is switched off again
        // for the tests that follow.
        Settings::instance()->escapeClearsEditor = false;
        closeWindow(window);
    }

    // Covers the round trip. The literal goes into the editor, and the field takes up the value of
    // the editor's text, so the later click on bit 8 adds 256 to 255 and gives 511, which is
    // 0x1FF. Without that way back the click would yield 0x100.
    void bitsGoIntoTheEditor()
    {
        resetWindowTestState();
        MainWindow *window = startRestoredWindow();
        BitFieldWidget *field = MainWindowTestAccess::addBitField(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Editor *editor = window->panes()->currentEditor();
        editor->setText(QString());

        // Calls the window's handler directly, without a click, so the field's own bits play no
        // part in this first step.
        window->calculation()->handleBitsChanged(QStringLiteral("0b11111111"));
        QCOMPARE(editor->text(), QStringLiteral("0xFF"));
        QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("0xFF"));
        QCOMPARE(window->stateLabel()->text(), QStringLiteral("Current value: 255"));

        // The next change replaces the selected literal.
        QTest::mouseClick(field->bitWidget(8), Qt::LeftButton);
        QCOMPARE(editor->text(), QStringLiteral("0x1FF"));
        QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("0x1FF"));
        closeWindow(window);
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so moc's output is
// included at the end, where the class is already complete.
QUARK_TEST_MAIN(TestBitField)
#include "tst_bitfield.moc"
