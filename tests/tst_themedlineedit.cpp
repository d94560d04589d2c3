// The themed line edit: its painted caret blinks at half the platform's
// flash time (500 ms when the platform does not blink), shows at once while
// the user types, disappears with the focus, and hides the native caret only
// while the field paints; without a caret colour it is a plain line edit.
#include "editor/themedlineedit.h"
#include "editortestsupport.h"
#include "testhelper.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QtTest/QtTest>

namespace {

const QColor CaretRed(0xff, 0x00, 0x00);

// A shown window with the field and a second widget to take the focus.
struct ShownField
{
    QWidget window;
    ThemedLineEdit *field;
    QLineEdit *other;
    ShownField()
    {
        window.resize(300, 80);
        field = new ThemedLineEdit(&window);
        field->setGeometry(10, 10, 200, 28);
        other = new QLineEdit(&window);
        other->setGeometry(10, 44, 200, 28);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the field's window was not exposed");
        field->setFocus();
        QCoreApplication::processEvents();
    }
    QTimer *blinkTimer() const { return field->findChild<QTimer *>(); }
};

} // namespace

class TestThemedLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void blinkInterval_data();
    void blinkInterval();
    void blinkTimerFollowsFlashTime_data();
    void blinkTimerFollowsFlashTime();
    void caretToggles();
    void typingKeepsCaret();
    void focusOutHidesCaret();
    void paintedCaret();
    void nativeCaretWithoutColor();
    void styleHidesNativeCaretWhilePainting();
    void caretRectangle();
};

void TestThemedLineEdit::cleanup()
{
    QApplication::setCursorFlashTime(1000);
}

void TestThemedLineEdit::blinkInterval_data()
{
    QTest::addColumn<int>("flashTime");
    QTest::addColumn<int>("interval");
    QTest::newRow("1000") << 1000 << 500;
    QTest::newRow("530") << 530 << 265;
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("1 gives at least 1") << 1 << 1;
    QTest::newRow("0: the platform does not blink") << 0 << 500;
    QTest::newRow("negative") << -1 << 500;
}

void TestThemedLineEdit::blinkInterval()
{
    QFETCH(int, flashTime);
    QFETCH(int, interval);
    QCOMPARE(ThemedLineEdit::blinkInterval(flashTime), interval);
}

void TestThemedLineEdit::blinkTimerFollowsFlashTime_data()
{
    QTest::addColumn<int>("flashTime");
    QTest::newRow("1000") << 1000;
    QTest::newRow("0") << 0;
}

void TestThemedLineEdit::blinkTimerFollowsFlashTime()
{
    QFETCH(int, flashTime);
    QApplication::setCursorFlashTime(flashTime);
    ShownField shown;
    shown.field->setCaretColor(CaretRed);
    QVERIFY(shown.field->hasFocus());
    QVERIFY(shown.blinkTimer()->isActive());
    QCOMPARE(shown.blinkTimer()->interval(), 500);
}

void TestThemedLineEdit::caretToggles()
{
    QApplication::setCursorFlashTime(0);
    ShownField shown;
    shown.field->setCaretColor(CaretRed);
    QVERIFY(shown.field->isCaretShown());
    // Even with blinking off in the platform the caret blinks.
    QTRY_VERIFY_WITH_TIMEOUT(!shown.field->isCaretShown(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(shown.field->isCaretShown(), 10000);
}

void TestThemedLineEdit::typingKeepsCaret()
{
    ShownField shown;
    shown.field->setCaretColor(CaretRed);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.field->isCaretShown(), 10000);
    QTest::keyClick(shown.field, Qt::Key_A);
    QVERIFY(shown.field->isCaretShown());
    QTRY_VERIFY_WITH_TIMEOUT(!shown.field->isCaretShown(), 10000);
    QTest::keyClick(shown.field, Qt::Key_Left);
    QVERIFY(shown.field->isCaretShown());
}

void TestThemedLineEdit::focusOutHidesCaret()
{
    ShownField shown;
    shown.field->setCaretColor(CaretRed);
    QVERIFY(shown.field->isCaretShown());
    shown.other->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(!shown.field->hasFocus());
    QVERIFY(!shown.field->isCaretShown());
    QVERIFY(!shown.blinkTimer()->isActive());
    QCOMPARE(pixelsOf(shown.field->grab().toImage(), shown.field->rect(), CaretRed), 0);
}

void TestThemedLineEdit::paintedCaret()
{
    ShownField shown;
    shown.field->setText(QStringLiteral("abc"));
    shown.field->setCaretColor(CaretRed);
    QVERIFY(shown.field->isCaretShown());
    const QImage image = shown.field->grab().toImage();
    const QRect caret = shown.field->caretRect();
    QCOMPARE(caret.width(), 2);
    // A solid 2-pixel bar, nothing red beside it.
    QCOMPARE(pixelsOf(image, caret, CaretRed), 2 * caret.height());
    QCOMPARE(pixelsOf(image, shown.field->rect(), CaretRed), 2 * caret.height());
    // The marking property is gone once the field has painted.
    QVERIFY(!shown.field->property("quarkulatorHideNativeTextCursor").isValid());
}

void TestThemedLineEdit::nativeCaretWithoutColor()
{
    ShownField shown;
    QVERIFY(!shown.field->caretColor().isValid());
    QCOMPARE(shown.field->style(), QApplication::style());
    QVERIFY(shown.field->testAttribute(Qt::WA_MacShowFocusRect));
    // A colour installs the proxy style; an invalid one gives the default back.
    shown.field->setCaretColor(CaretRed);
    QVERIFY(qobject_cast<ThemedLineEditStyle *>(shown.field->style()));
    shown.field->setCaretColor(QColor());
    QCOMPARE(shown.field->style(), QApplication::style());
    QCOMPARE(pixelsOf(shown.field->grab().toImage(), shown.field->rect(), CaretRed), 0);
}

void TestThemedLineEdit::styleHidesNativeCaretWhilePainting()
{
    ShownField shown;
    shown.field->setCaretColor(CaretRed);
    QStyle *style = shown.field->style();
    const int native = QApplication::style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, shown.other);
    QCOMPARE(style->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, shown.field), native);
    shown.field->setProperty("quarkulatorHideNativeTextCursor", true);
    QCOMPARE(style->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, shown.field), 0);
    // Other metrics and other widgets are the base style's.
    QCOMPARE(style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, shown.field),
             QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, shown.field));
    QCOMPARE(style->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, shown.other), native);
    shown.field->setProperty("quarkulatorHideNativeTextCursor", QVariant());
}

void TestThemedLineEdit::caretRectangle()
{
    ShownField shown;
    shown.field->setText(QStringLiteral("abc"));
    shown.field->setCaretColor(CaretRed);
    const QRect cursor = shown.field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(cursor.isValid());
    // Centred on the cursor rectangle, one pixel to the right, as high as it.
    const QRect expected(cursor.x() + (cursor.width() - 2) / 2 + 1, cursor.y(), 2, cursor.height());
    QCOMPARE(shown.field->caretRect(), expected);
}

QUARK_TEST_MAIN(TestThemedLineEdit)

#include "tst_themedlineedit.moc"
