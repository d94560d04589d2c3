// Texts of failed evaluations: the operator table with its suppression while
// a user function is being defined, and the texts of failed built-in calls
// behind the function's identifier.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "numbererror.h"
#include "quantity.h"

namespace {

// Both tables use this sentence, because a dimension mismatch reads the same from an operator as
// from a built-in call. NumberErrorDimensionless is different: its two texts say "operation" in
// one table and "function" in the other.
const QString dimensionMismatch = QStringLiteral(
    "dimension mismatch - quantities with different dimensions cannot be compared, added, etc.");

// An evaluator in the middle of defining a user function with the given
// arguments, as the pipeline leaves it after a define-only evaluation.
void startDefining(Evaluator &e, const QStringList &arguments)
{
    // The arguments are joined with ";", so {"x"} gives "f(x) = 1" and an empty list gives "f() =
    // 1", the two defining states that mathErrorText() compares.
    e.setExpression(QStringLiteral("f(%1) = 1").arg(arguments.join(QLatin1Char(';'))));
    e.setFunctionDefinitionOnly(true);
    e.evaluate(settingsNow());
    QVERIFY(e.error().isEmpty());
    QVERIFY(e.isUserFunctionAssignment());
    QCOMPARE(e.assignmentParts().functionArguments, arguments);
}

// Gives the evaluator an earlier error text through an operator error that
// is always reported, one whose text differs from that of code.
QString setEarlierText(Evaluator &e, int code)
{
    // Both candidates are marked as reported in both defining columns of mathErrorText_data(), so
    // the text is set even where other codes are suppressed. A test of NumberErrorZeroDivide
    // starts from the overflow text, any other code from "division by zero".
    const int earlier = code == NumberErrorZeroDivide ? NumberErrorOverflow : NumberErrorZeroDivide;
    e.setMathErrorText(Quantity::nanWithError(earlier));
    return e.error();
}

// The test puts the error in with setError(), so this body only fills the constructor's parameter
// and its result is not looked at.
Quantity dummyBody(FunctionCall *, const QList<Quantity> &)
{
    return Quantity(0);
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data". Texts are compared
// whole, so a change of wording in the evaluator needs the same change in the tables.
class TestErrorTexts : public QObject
{
    Q_OBJECT

private slots:
    void mathErrorText_data();
    void mathErrorText();
    void mathErrorTextKeepsValue();
    void mathErrorTextOfList();
    void functionErrorText_data();
    void functionErrorText();
};

// A false flag means that the earlier text must survive. NumberErrorOutOfLogicRange, for example,
// replaces it while "f() = 1" is being defined, but not while "f(x) = 1" is.
void TestErrorTexts::mathErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Reported while defining a function without arguments / with arguments.
    QTest::addColumn<bool>("whileDefiningNoArguments");
    // No row has true here after false in the column before: defining with arguments suppresses at
    // least as much as defining without.
    QTest::addColumn<bool>("whileDefiningWithArguments");

    // This row and NumberErrorDimensionMismatch are the two with a text that stay silent in both
    // defining states.
    QTest::newRow("NumberErrorNanOperand") << int(NumberErrorNanOperand) << "cannot operate on a NaN" << false << false;
    QTest::newRow("NumberErrorEvalUnstable") << int(NumberErrorEvalUnstable) << "Computation aborted - encountered numerical instability" << true << true;
    QTest::newRow("NumberErrorUnderflow") << int(NumberErrorUnderflow) << "underflow - tiny result is out of Quarkulator's number range" << true << true;
    QTest::newRow("NumberErrorOverflow") << int(NumberErrorOverflow) << "overflow - huge result is out of Quarkulator's number range" << true << true;
    QTest::newRow("NumberErrorZeroDivide") << int(NumberErrorZeroDivide) << "division by zero" << true << true;
    QTest::newRow("NumberErrorOutOfLogicRange") << int(NumberErrorOutOfLogicRange) << "overflow - logic result exceeds maximum of 256 bits" << true << false;
    QTest::newRow("NumberErrorEvalBreak") << int(NumberErrorEvalBreak) << "overflow - integer result exceeds maximum limit for integers" << true << false;
    QTest::newRow("NumberErrorTooExpensive") << int(NumberErrorTooExpensive) << "too time consuming - computation was rejected" << true << true;
    QTest::newRow("NumberErrorDimensionMismatch") << int(NumberErrorDimensionMismatch) << dimensionMismatch << false << false;
    QTest::newRow("NumberErrorDimensionless") << int(NumberErrorDimensionless) << "invalid dimension - operation might require dimensionless arguments" << true << true;
    QTest::newRow("NumberErrorUndefined") << int(NumberErrorUndefined) << "operation is not defined for these arguments" << true << false;
    // Codes without a text leave the previous text alone.
    for (int code : {0, 6, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 26, 40})
        QTest::newRow(qPrintable(QStringLiteral("none %1").arg(code))) << code << QString() << false << false;
}

// Three evaluators are used because a definition in progress is a state of the evaluator: one is
// idle, one is defining f() and one is defining f(x).
void TestErrorTexts::mathErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, whileDefiningNoArguments);
    QFETCH(bool, whileDefiningWithArguments);
    // Code 0 is no error, so its row passes the ordinary number 1 and checks that a good value
    // leaves the text alone.
    const Quantity value = code == 0 ? Quantity(1) : Quantity::nanWithError(code);

    Evaluator e;
    QString previous = setEarlierText(e, code);
    // Without a different, non-empty earlier text, the comparisons below could not tell a text
    // that was set from one that was left alone.
    QVERIFY(!previous.isEmpty() && previous != text);
    e.setMathErrorText(value);
    QCOMPARE(e.error(), text.isEmpty() ? previous : text);

    Evaluator defining;
    startDefining(defining, {});
    previous = setEarlierText(defining, code);
    defining.setMathErrorText(value);
    QCOMPARE(defining.error(), whileDefiningNoArguments ? text : previous);

    Evaluator withArguments;
    startDefining(withArguments, {QStringLiteral("x")});
    previous = setEarlierText(withArguments, code);
    withArguments.setMathErrorText(value);
    QCOMPARE(withArguments.error(), whileDefiningWithArguments ? text : previous);
}

void TestErrorTexts::mathErrorTextKeepsValue()
{
    Evaluator e;
    const Quantity value = Quantity::nanWithError(NumberErrorZeroDivide);
    const Quantity back = e.setMathErrorText(value);
    QVERIFY(back.isNan());
    QCOMPARE(back.error(), int(NumberErrorZeroDivide));
    // A good value passes through unchanged and does not clear the text: "division by zero" from
    // the call before is still there.
    const Quantity five = e.setMathErrorText(Quantity(5));
    QCOMPARE(five.numericValue(), ComplexNumber(5));
    QCOMPARE(e.error(), QStringLiteral("division by zero"));
}

void TestErrorTexts::mathErrorTextOfList()
{
    // A list reports the code of its first failed element.
    Evaluator e;
    e.setMathErrorText(Quantity::fromList({Quantity(1), Quantity::nanWithError(NumberErrorOverflow)}));
    QCOMPARE(e.error(), QStringLiteral("overflow - huge result is out of Quarkulator's number range"));
}

// The messages stand without the identifier, which functionErrorText() adds. Some codes read
// differently from the operator table: NumberErrorEvalBreak is "result out of range" here.
void TestErrorTexts::functionErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("NoNumberError") << int(NoNumberError) << QString();
    QTest::newRow("NumberErrorNanOperand") << int(NumberErrorNanOperand) << "does not take NaN as an argument";
    QTest::newRow("NumberErrorEvalUnstable") << int(NumberErrorEvalUnstable) << "Computation aborted - encountered numerical instability";
    QTest::newRow("NumberErrorUnderflow") << int(NumberErrorUnderflow) << "underflow - tiny result is out of Quarkulator's number range";
    QTest::newRow("NumberErrorOverflow") << int(NumberErrorOverflow) << "overflow - huge result is out of Quarkulator's number range";
    QTest::newRow("NumberErrorZeroDivide") << int(NumberErrorZeroDivide) << "division by zero";
    QTest::newRow("NumberErrorOutOfDomain") << int(NumberErrorOutOfDomain) << "undefined for argument domain";
    QTest::newRow("NumberErrorOutOfLogicRange") << int(NumberErrorOutOfLogicRange) << "overflow - logic result exceeds maximum of 256 bits";
    QTest::newRow("NumberErrorEvalBreak") << int(NumberErrorEvalBreak) << "result out of range";
    // These codes have no operator text, yet a failed built-in call must still say something.
    for (int code : {9, 10, 11, 13})
        QTest::newRow(qPrintable(QString::number(code))) << code << "internal error, please report a bug";
    QTest::newRow("NumberErrorTooExpensive") << int(NumberErrorTooExpensive) << "computation too expensive";
    QTest::newRow("NumberErrorWrongArgCount") << int(NumberErrorWrongArgCount) << "wrong number of arguments";
    QTest::newRow("NumberErrorDimensionMismatch") << int(NumberErrorDimensionMismatch) << dimensionMismatch;
    QTest::newRow("NumberErrorDimensionless") << int(NumberErrorDimensionless) << "invalid dimension - function might require dimensionless arguments";
    for (int code : {14, 15, 16, 17, 18, 19, 20, 22, 25, 26, 99, -1})
        QTest::newRow(qPrintable(QStringLiteral("fallback %1").arg(code))) << code << "error";
}

void TestErrorTexts::functionErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    Function function(QStringLiteral("frobnicate"), dummyBody, 0);
    function.setError(code);
    // Without an error the result is wholly empty, not a bare "<b>frobnicate</b>: ".
    const QString expected = message.isEmpty() ? QString() : QStringLiteral("<b>frobnicate</b>: ") + message;
    QCOMPARE(Evaluator::functionErrorText(function), expected);

    // The identifier, not the name as typed, and a "%" in it stays literal.
    Function percent(QStringLiteral("p%1q"), dummyBody, 0);
    // Filling in the message with a further QString::arg() would replace the "%1" inside the
    // identifier, so the expected text keeps "p%1q" whole.
    percent.setError(NumberErrorZeroDivide);
    QCOMPARE(Evaluator::functionErrorText(percent), QStringLiteral("<b>p%1q</b>: division by zero"));
}

// The class is declared in a .cpp file, so the .moc include after this line has to bring in its
// meta-object code.
QUARK_TEST_GUILESS_MAIN(TestErrorTexts)
#include "tst_errortexts.moc"
