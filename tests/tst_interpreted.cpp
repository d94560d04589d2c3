// The interpreted expression: compiled lines rendered back into one
// canonical infix text, and the text tests the renderer shares. Expected
// texts are worked out by hand from the grouping and sign rules.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "evaluator.h"
#include "textrewrites.h"

namespace {

// Compiling and rendering are two steps: compileTokens leaves the program in the evaluator, and
// interpretedExpression then reads it back from there. The evaluator comes in by reference so that
// a test can define variables before the call and go on to inspect or render the same program
// after it.
QString interpreted(const QString &text, Evaluator &evaluator)
{
    evaluator.compileTokens(evaluator.tokenize(text, settingsNow()));
    return evaluator.interpretedExpression();
}

} // namespace

// Qt Test runs the private slots and pairs a slot with the one of the same name plus _data, so
// lines and zeroFractions run once for each row of their tables. Slots that need an evaluator
// create their own, which keeps definitions from leaking between them.
class TestInterpreted : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Products and grouping.
        QTest::newRow("sum and product") << QStringLiteral("1+2*3") << QStringLiteral(u"1+2×3");
        QTest::newRow("grouped sum") << QStringLiteral("(1+2)*3") << QStringLiteral(u"(1+2)·3");
        QTest::newRow("implicit") << QStringLiteral("2x") << QStringLiteral(u"2·x");
        // An implicit product keeps the dot even between two plain numbers, while the same
        // operands with a written * get the cross in the next row.
        QTest::newRow("implicit numbers") << QStringLiteral("2(3)") << QStringLiteral(u"2·3");
        QTest::newRow("numbers") << QStringLiteral("2*3") << QStringLiteral(u"2×3");
        QTest::newRow("number and name") << QStringLiteral("2*x") << QStringLiteral(u"2·x");
        QTest::newRow("name and number") << QStringLiteral("x*2") << QStringLiteral(u"x·2");
        QTest::newRow("left association") << QStringLiteral("8/2/2") << QStringLiteral("8/2/2");
        // These parentheses carry the value: 8/(2/2) is 8, while 8/2/2 groups from the left and
        // gives 2.
        QTest::newRow("right grouping kept") << QStringLiteral("8/(2/2)") << QStringLiteral("8/(2/2)");
        QTest::newRow("difference grouping kept") << QStringLiteral("a-(b-c)") << QStringLiteral("a-(b-c)");
        QTest::newRow("redundant parentheses dropped") << QStringLiteral("(a*b)+c") << QStringLiteral(u"a·b+c");
        // The line groups from the left, so x multiplies the half. The parentheses show that x is
        // not part of the divisor; the next row does without them when a number follows.
        QTest::newRow("quotient times name") << QStringLiteral("1/2 x") << QStringLiteral(u"(1/2)·x");
        QTest::newRow("quotient times number") << QStringLiteral("1/2(3)") << QStringLiteral(u"1/2·3");
        QTest::newRow("integer quotient times number") << QStringLiteral("7\\2(3)") << QStringLiteral(u"(7\\2)·3");
        QTest::newRow("integer division") << QStringLiteral("7\\2*3") << QStringLiteral(u"7\\2×3");
        // Powers and signs.
        QTest::newRow("power tower") << QStringLiteral("2^3^2") << QStringLiteral("2^(3^2)");
        // Powers group from the right, so both groupings are spelled out: 2^(3^2) is 2^9 = 512,
        // while (2^3)^2 is 8^2 = 64.
        QTest::newRow("grouped power") << QStringLiteral("(2^3)^2") << QStringLiteral("(2^3)^2");
        QTest::newRow("negated power") << QStringLiteral("-2^2") << QStringLiteral("-2^2");
        // The sign binds more loosely than the power: -2^2 is -4, and the parentheses here are
        // what makes the result 4.
        QTest::newRow("power of negative") << QStringLiteral("(-2)^2") << QStringLiteral("(-2)^2");
        QTest::newRow("negative exponent") << QStringLiteral("2^-1") << QStringLiteral("2^(-1)");
        // An exponent whose fraction is all zeros is shown as an integer and needs no parentheses;
        // 2.5 in the next row keeps its fraction and gets them.
        QTest::newRow("zero fraction dropped") << QStringLiteral("2^3.0") << QStringLiteral("2^3");
        QTest::newRow("fraction exponent") << QStringLiteral("2^2.5") << QStringLiteral("2^(2.5)");
        QTest::newRow("factorial exponent") << QStringLiteral("2^3!") << QStringLiteral("2^(3!)");
        // Subtracting a negated value is folded into a sum, 3 - -2 = 3+2 = 5, so two signs do not
        // meet in the text.
        QTest::newRow("minus minus") << QStringLiteral("3 - -2") << QStringLiteral("3+2");
        QTest::newRow("double negation") << QStringLiteral("--5") << QStringLiteral("5");
        QTest::newRow("bitwise not") << QStringLiteral("~5") << QStringLiteral("~5");
        QTest::newRow("negated sum") << QStringLiteral("-(1+2)") << QStringLiteral("-(1+2)");
        QTest::newRow("number times power") << QStringLiteral("2*3^2") << QStringLiteral(u"2·(3^2)");
        // A right-hand power is normally grouped, as in 2·(3^2). The base 10 with an integer
        // exponent is the exception, which keeps scientific notation readable. The rows for 100
        // and 1 pin down that neither base shares it.
        QTest::newRow("number times power of ten") << QStringLiteral("2*10^3") << QStringLiteral(u"2·10^3");
        // The sign depends on the side: a power on the left followed by a number takes the cross,
        // while a number followed by a power takes the dot.
        QTest::newRow("power of ten times number") << QStringLiteral("10^3*2") << QStringLiteral(u"10^3×2");
        QTest::newRow("name power times number") << QStringLiteral("x^2*3") << QStringLiteral(u"x^2×3");
        QTest::newRow("number times negative power of ten") << QStringLiteral("2*10^-3") << QStringLiteral(u"2·10^(-3)");
        QTest::newRow("number times power of hundred") << QStringLiteral("2*100^3") << QStringLiteral(u"2·(100^3)");
        QTest::newRow("number times power of one") << QStringLiteral("2*1^3") << QStringLiteral(u"2·(1^3)");
        QTest::newRow("power of ten with zero fraction") << QStringLiteral("2*10^3.0") << QStringLiteral(u"2·10^3");
        // A base of 10 is not enough: with a fractional exponent the power is grouped like any
        // other, and the exponent has its own parentheses inside.
        QTest::newRow("power of ten with fraction") << QStringLiteral("2*10^1.5") << QStringLiteral(u"2·(10^(1.5))");
        // Postfix operators.
        QTest::newRow("percentage of a sum") << QStringLiteral("a+b+c%") << QStringLiteral("(a+b)+c%");
        // A single number before the percentage stays bare, whereas the sum in the row above is
        // grouped to show that a+b as a whole is the left operand.
        QTest::newRow("percentage") << QStringLiteral("50+10%") << QStringLiteral("50+10%");
        QTest::newRow("factorial divisor") << QStringLiteral("a/b!") << QStringLiteral("a/(b!)");
        QTest::newRow("factorial of sum") << QStringLiteral("(1+2)!") << QStringLiteral("(1+2)!");
        // Calls.
        QTest::newRow("function without parentheses") << QStringLiteral("sin x") << QStringLiteral("sin(x)");
        QTest::newRow("two arguments") << QStringLiteral("f(1; 2)") << QStringLiteral("f(1; 2)");
        QTest::newRow("root") << QStringLiteral("sqrt(2)") << QStringLiteral(u"√(2)");
        QTest::newRow("summation") << QStringLiteral("summation(1; 3; n)") << QStringLiteral(u"∑(1; 3; n)");
        // The sign is accepted as input but comes back as the function's name, unlike sqrt and
        // summation, which are turned into signs.
        QTest::newRow("cube root sign") << QStringLiteral(u"∛(8)") << QStringLiteral("cbrt(8)");
        QTest::newRow("list") << QStringLiteral("list(1; 2)") << QStringLiteral("{1; 2}");
        QTest::newRow("nested calls") << QStringLiteral("sin(cos(x)+1)") << QStringLiteral("sin(cos(x)+1)");
        QTest::newRow("empty call") << QStringLiteral("pi()") << QStringLiteral("pi()");
        // Units, conversion, polar form.
        QTest::newRow("unit") << QStringLiteral("5[m]") << QStringLiteral("5[m]");
        QTest::newRow("unit of a sum") << QStringLiteral("(1+2)[m]") << QStringLiteral("(1+2)[m]");
        QTest::newRow("division by unit") << QStringLiteral("10/2[m]") << QStringLiteral("10/2[m]");
        // The negated divisor is grouped together with its unit, so that the minus does not follow
        // the slash directly.
        QTest::newRow("division by negated unit") << QStringLiteral("10/-2[m]") << QStringLiteral("10/(-2[m])");
        // The target unit loses its brackets after the arrow, while the unit on the value keeps
        // them.
        QTest::newRow("conversion") << QStringLiteral("1[ft] -> [m]") << QStringLiteral(u"1[ft]→m");
        QTest::newRow("polar") << QStringLiteral(u"2∠30") << QStringLiteral(u"2∠30");
        QTest::newRow("shift") << QStringLiteral("1<<2+3") << QStringLiteral("1<<2+3");
        // Nothing sensible to show.
        QTest::newRow("two values") << QStringLiteral("2;3") << QString();
    }
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        Evaluator evaluator;
        // For the row with two values the expected text is a null QString; QCOMPARE treats null
        // and empty strings as equal, so either satisfies it.
        QCOMPARE(interpreted(input, evaluator), expected);
    }

    void variableIsNoFunctionName()
    {
        // A variable named like a function: the call is rendered by the name
        // below its arguments all the same.
        Evaluator evaluator;
        // The value 2 must not show up in the output: the renderer writes the identifier, so the
        // second check expects 2·x and not 2·2.
        evaluator.definitions().setVariable(QStringLiteral("x"), Quantity(2), settingsNow());
        QCOMPARE(interpreted(QStringLiteral("x(3)"), evaluator), QStringLiteral("x(3)"));
        QCOMPARE(interpreted(QStringLiteral("2 x"), evaluator), QStringLiteral(u"2·x"));
    }

    void damagedCodeIsNotRendered()
    {
        Evaluator evaluator;
        QCOMPARE(interpreted(QStringLiteral("1+x"), evaluator), QStringLiteral("1+x"));
        // This is a copy, so the damage done below stays out of the evaluator's own program, which
        // the last check of this slot relies on.
        CompiledProgram damaged = evaluator.program();
        // The undamaged copy has to render first; otherwise the empty results below would prove
        // nothing about the damage.
        QCOMPARE(evaluator.renderInterpretedExpression(damaged), QStringLiteral("1+x"));
        damaged.code[0].index = 7; // past the constant pool
        QCOMPARE(evaluator.renderInterpretedExpression(damaged), QString());
        // Restoring the first index leaves the identifier index as the one fault in the next
        // check.
        damaged.code[0].index = 0;
        damaged.code[1].index = -1; // before the identifier pool
        QCOMPARE(evaluator.renderInterpretedExpression(damaged), QString());
        damaged.code[1] = Opcode(99);
        QCOMPARE(evaluator.renderInterpretedExpression(damaged), QString());
        damaged.code = {Opcode(Opcode::Add)}; // stack too short
        QCOMPARE(evaluator.renderInterpretedExpression(damaged), QString());
        // One value is on the stack but the call claims five arguments, so the argument count has
        // to be checked against the stack depth before anything is taken off.
        damaged.code = {Opcode(Opcode::LoadConstant), Opcode(Opcode::CallFunction, 5)};
        QCOMPARE(evaluator.renderInterpretedExpression(damaged), QString());
        // The line's own program is left as it was.
        QCOMPARE(evaluator.renderInterpretedExpression(), QStringLiteral("1+x"));
    }

    // The program is built by hand and nothing is compiled. The two loads put 1 and 2 on the
    // stack, and MakeList with index 2 gathers both, giving the same text as the list(1; 2) row.
    void storedListOpcode()
    {
        Evaluator evaluator;
        CompiledProgram stored;
        stored.constantTexts = {QStringLiteral("1"), QStringLiteral("2")};
        stored.code = {Opcode(Opcode::LoadConstant, 0), Opcode(Opcode::LoadConstant, 1),
                       Opcode(Opcode::MakeList, 2)};
        QCOMPARE(evaluator.renderInterpretedExpression(stored), QStringLiteral("{1; 2}"));
    }

    void textTests()
    {
        QVERIFY(isFullyParenthesized(QStringLiteral("((a)+(b))")));
        QVERIFY(isFullyParenthesized(QStringLiteral("(a)")));
        // First and last characters are parentheses, yet they are no pair: the first closes after
        // a. Stripping them would leave the broken text a)+(b.
        QVERIFY(!isFullyParenthesized(QStringLiteral("(a)+(b)")));
        QVERIFY(!isFullyParenthesized(QStringLiteral("(")));
        QVERIFY(!isFullyParenthesized(QStringLiteral("a")));
        // Equal counts are not enough; the order matters too.
        QVERIFY(!isFullyParenthesized(QStringLiteral(")(")));

        QVERIFY(isDigitString(QStringLiteral("0123")));
        QVERIFY(!isDigitString(QStringLiteral("1.5")));
        QVERIFY(!isDigitString(QString()));

        QCOMPARE(wrapInParentheses(QStringLiteral("a+b")), QStringLiteral("(a+b)"));

        QString text = QStringLiteral("12.000");
        // The function edits its argument in place and returns whether it removed anything, so
        // both the result and the text are checked.
        QVERIFY(dropZeroFraction(text));
        QCOMPARE(text, QStringLiteral("12"));
        text = QStringLiteral("12.");
        QVERIFY(dropZeroFraction(text));
        QCOMPARE(text, QStringLiteral("12"));
        // The fraction goes as a whole or not at all: the trailing zero of 12.50 is not trimmed to
        // 12.5.
        text = QStringLiteral("12.50");
        QVERIFY(!dropZeroFraction(text));
        QCOMPARE(text, QStringLiteral("12.50"));
        text = QStringLiteral("1E3");
        QVERIFY(!dropZeroFraction(text));
    }

    // Rows with false repeat the input as the expected text, because a refused string must come
    // back unchanged.
    void zeroFractions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zeros") << QStringLiteral("7.00") << true << QStringLiteral("7");
        QTest::newRow("bare point") << QStringLiteral("70.") << true << QStringLiteral("70");
        // One line feed at the very end is tolerated and removed along with the zeros, so 12.0
        // plus line feed gives 12. A second one makes the text a mismatch.
        QTest::newRow("final line feed") << QStringLiteral("12.0\n") << true << QStringLiteral("12");
        QTest::newRow("two line feeds") << QStringLiteral("12.0\n\n") << false << QStringLiteral("12.0\n\n");
        QTest::newRow("digit after zeros") << QStringLiteral("1.001") << false << QStringLiteral("1.001");
        QTest::newRow("no integer part") << QStringLiteral(".0") << false << QStringLiteral(".0");
        QTest::newRow("two points") << QStringLiteral("1.0.0") << false << QStringLiteral("1.0.0");
        QTest::newRow("no point") << QStringLiteral("100") << false << QStringLiteral("100");
        QTest::newRow("sign") << QStringLiteral("-1.0") << false << QStringLiteral("-1.0");
        QTest::newRow("letter after") << QStringLiteral("1.0x") << false << QStringLiteral("1.0x");
        // The first character is a decimal digit in Unicode, but not an ASCII one. A test such as
        // QChar::isDigit would accept it and fail this row.
        QTest::newRow("arabic-indic digits") << QStringLiteral(u"\u0661.0") << false << QStringLiteral(u"\u0661.0");
        QTest::newRow("empty") << QString() << false << QString();
    }
    void zeroFractions()
    {
        QFETCH(QString, text);
        QFETCH(bool, dropped);
        QFETCH(QString, expected);
        // The call has to come before the comparison of the text, since it modifies the local copy
        // that QFETCH made.
        QCOMPARE(dropZeroFraction(text), dropped);
        QCOMPARE(text, expected);
    }

    void precedences()
    {
        // A unit ranks above the sign, 801 against 500, which agrees with -2[m] needing no
        // parentheses between the minus and the unit in the lines table.
        QCOMPARE(opcodePrecedence(Opcode::ApplyUnit), 801);
        QCOMPARE(opcodePrecedence(Opcode::Negate), 500);
        QCOMPARE(opcodePrecedence(Opcode::BitwiseNot), 500);
        // INT_MAX is the top of the int range, so no other precedence can exceed it.
        QCOMPARE(opcodePrecedence(Opcode::DivideApplyUnit), INT_MAX);
        QCOMPARE(opcodePrecedence(Opcode::Convert), 0);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header; without it the class's meta-object code would be missing at link time.
QUARK_TEST_GUILESS_MAIN(TestInterpreted)
#include "tst_interpreted.moc"
