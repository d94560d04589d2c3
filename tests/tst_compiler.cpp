// The compiler: opcode listings of whole lines, the pools, the positions of
// inserted multiplications, argument texts, conversion targets and the
// division by a unit-applied operand. The listings are worked out by hand
// from the grammar (postfix order, precedences, associativity).
#include "testhelper.h"

#include "contexttestsupport.h"
#include "evaluator.h"
#include "textrewrites.h"

namespace {

// Opcode numbers run from 1 to 24 here, and a number outside that range gives "?" instead of
// reading past the table. The names that appear in expected listings come from this table, so a
// changed name has to be changed in the test rows as well.
QString opcodeName(int type)
{
    // The position of a name is the numeric value of its opcode, so the order must follow the
    // enumeration: slot 1 is Lc and slot 24 is DivideApplyUnit. Slot 0 is a filler that keeps the
    // numbers aligned. An opcode inserted in the middle of the enumeration shifts the names after
    // it, and the upper bound in the check below has to grow with the table.
    static const char *const names[] = {
        "?", "Lc", "Li", "CallFunction", "MakeList", "Add", "Subtract", "Negate", "BitwiseNot",
        "Multiply", "Divide", "Power", "Factorial", "Modulo", "IntegerDivide", "ShiftLeft",
        "ShiftRight", "BitwiseAnd", "BitwiseOr", "Convert", "Percent", "Polar", "Lu", "ApplyUnit",
        "DivideApplyUnit"};
    return type >= 1 && type <= 24 ? QString::fromLatin1(names[type]) : QStringLiteral("?");
}

// "Lc(0) Lc(1) Add": loads and calls always show their index, the other
// opcodes only a non-zero one; a text follows in quotes.
QString listing(const QList<Opcode> &code)
{
    // Parts are collected first and joined with single blanks, so an empty program gives an empty
    // string. The tests for invalid input rely on that.
    QStringList parts;
    for (const Opcode &op : code) {
        QString part = opcodeName(op.type);
        // For these four opcodes zero is meaningful: Lc(0) is the first constant and
        // CallFunction(0) a call without arguments. Hiding the zero would make such listings
        // ambiguous.
        const bool alwaysIndex = op.type == Opcode::LoadConstant || op.type == Opcode::LoadIdentifier
            || op.type == Opcode::LoadUnit || op.type == Opcode::CallFunction;
        // For the remaining opcodes a non-zero index is a deviation worth seeing, as in
        // DivideApplyUnit(1) for a negated divisor.
        if (alwaysIndex || op.index != 0)
            part += QStringLiteral("(%1)").arg(op.index);
        if (!op.text.isEmpty())
            part += u'"' + op.text + u'"';
        parts << part;
    }
    return parts.join(u' ');
}

// Runs tokenizer and compiler on one text and returns the listing. The compiled program stays in
// the evaluator passed in, so a caller can go on to check its pools, error and validity, or
// compile a second text to see what is left of the first.
QString compile(Evaluator &evaluator, const QString &text)
{
    evaluator.compileTokens(evaluator.tokenize(text, settingsNow()));
    return listing(evaluator.program().code);
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot ending in _data with the slot of the
// same name without that ending, which then runs once per row. Tests that compile create their own
// Evaluator, so no state passes between rows; where a test compiles several texts with one
// evaluator, the carry-over is what it examines.
class TestCompiler : public QObject
{
    Q_OBJECT

private slots:
    void listings_data()
    {
        // The column names and types must match the QFETCH calls in the test slot, because they
        // are looked up by name at run time.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Precedence and associativity.
        QTest::newRow("product before sum") << QStringLiteral("1+2*3") << QStringLiteral("Lc(0) Lc(1) Lc(2) Multiply Add");
        // Grouping to the left gives (8/2)/2 = 2; the other grouping would load three constants
        // first and give 8/(2/2) = 8.
        QTest::newRow("left association") << QStringLiteral("8/2/2") << QStringLiteral("Lc(0) Lc(1) Divide Lc(2) Divide");
        // Power groups to the right: 2^(3^2) = 512, not (2^3)^2 = 64. Hence all three loads come
        // before the two Power opcodes.
        QTest::newRow("power to the right") << QStringLiteral("2^3^2") << QStringLiteral("Lc(0) Lc(1) Lc(2) Power Power");
        QTest::newRow("integer division first") << QStringLiteral("7\\2*3") << QStringLiteral("Lc(0) Lc(1) IntegerDivide Lc(2) Multiply");
        // Integer division binds tighter than the product to its left: 2*(7\2) = 6, whereas strict
        // left-to-right order would give (2*7)\2 = 7.
        QTest::newRow("integer division inside") << QStringLiteral("2*7\\2") << QStringLiteral("Lc(0) Lc(1) Lc(2) IntegerDivide Multiply");
        QTest::newRow("difference chain") << QStringLiteral("5-2-1") << QStringLiteral("Lc(0) Lc(1) Subtract Lc(2) Subtract");
        // The sum is finished before the shift: 1<<(2+3) = 32, not (1<<2)+3 = 7.
        QTest::newRow("shift after sum") << QStringLiteral("1<<2+3") << QStringLiteral("Lc(0) Lc(1) Lc(2) Add ShiftLeft");
        QTest::newRow("and before or") << QStringLiteral("1|2&3") << QStringLiteral("Lc(0) Lc(1) Lc(2) BitwiseAnd BitwiseOr");
        QTest::newRow("shift right") << QStringLiteral("8>>1") << QStringLiteral("Lc(0) Lc(1) ShiftRight");
        QTest::newRow("polar") << QStringLiteral(u"2∠30") << QStringLiteral("Lc(0) Lc(1) Polar");
        QTest::newRow("grouping") << QStringLiteral("(1+2)*3") << QStringLiteral("Lc(0) Lc(1) Add Lc(2) Multiply");
        // Signs, postfix operators.
        QTest::newRow("negated power") << QStringLiteral("-2^2") << QStringLiteral("Lc(0) Lc(1) Power Negate");
        // The same character gives two opcodes: the minus after an operand is Subtract, the one
        // after an operator is Negate.
        QTest::newRow("double minus") << QStringLiteral("2 - -3") << QStringLiteral("Lc(0) Lc(1) Negate Subtract");
        // A plus sign leaves no opcode behind.
        QTest::newRow("plus sign") << QStringLiteral("+5") << QStringLiteral("Lc(0)");
        QTest::newRow("bitwise not") << QStringLiteral("~5") << QStringLiteral("Lc(0) BitwiseNot");
        QTest::newRow("negated factorial") << QStringLiteral("-3!") << QStringLiteral("Lc(0) Factorial Negate");
        QTest::newRow("negative exponent") << QStringLiteral("2^-1") << QStringLiteral("Lc(0) Lc(1) Negate Power");
        // The percent sign belongs to the 10 alone, and the sum follows as an ordinary Add.
        QTest::newRow("percent") << QStringLiteral("50+10%") << QStringLiteral("Lc(0) Lc(1) Percent Add");
        // The postfix operator is applied inside the exponent: 2^(3!) = 64, not (2^3)! = 40320.
        QTest::newRow("factorial before power") << QStringLiteral("2^3!") << QStringLiteral("Lc(0) Lc(1) Factorial Power");
        // Adjacent operands.
        QTest::newRow("number and name") << QStringLiteral("2x") << QStringLiteral("Lc(0) Li(0) Multiply");
        QTest::newRow("number and group") << QStringLiteral("2(3)") << QStringLiteral("Lc(0) Lc(1) Multiply");
        // An inserted multiplication has no higher rank than a written division, so this is
        // (1/2)*x. With x = 4 that is 2, while 1/(2x) would be 0.125.
        QTest::newRow("product, then name") << QStringLiteral("1/2 x") << QStringLiteral("Lc(0) Lc(1) Divide Li(0) Multiply");
        // Functions.
        QTest::newRow("function without parentheses, power")
            << QStringLiteral("sin x^2") << QStringLiteral("Li(0) Li(1) Lc(0) Power CallFunction(1)");
        // Without parentheses the argument of a function extends over a power, as in the row
        // before, but ends at a sum. The call is therefore emitted before the constant 1 is
        // loaded.
        QTest::newRow("function without parentheses, sum")
            << QStringLiteral("sin x + 1") << QStringLiteral("Li(0) Li(1) CallFunction(1) Lc(0) Add");
        QTest::newRow("negated function") << QStringLiteral("- sin x") << QStringLiteral("Li(0) Li(1) CallFunction(1) Negate");
        QTest::newRow("sign after function") << QStringLiteral("sin -x") << QStringLiteral("Li(0) Li(1) Negate CallFunction(1)");
        QTest::newRow("number times function")
            << QStringLiteral("2 sin x") << QStringLiteral("Lc(0) Li(0) Li(1) CallFunction(1) Multiply");
        // The function name is loaded before its arguments, and the index of CallFunction is the
        // number of arguments.
        QTest::newRow("three arguments") << QStringLiteral("f(1; 2; 3)") << QStringLiteral("Li(0) Lc(0) Lc(1) Lc(2) CallFunction(3)");
        QTest::newRow("empty call") << QStringLiteral("f()") << QStringLiteral("Li(0) CallFunction(0)");
        // Nothing after the last semicolon means no further argument, so the count stays 1.
        QTest::newRow("trailing semicolon") << QStringLiteral("f(1;)") << QStringLiteral("Li(0) Lc(0) CallFunction(1)");
        // Each open call keeps its own argument count: the inner call ends with 1, and the outer
        // one still arrives at 3. Constants are numbered across the whole line, not per call.
        QTest::newRow("nested call counts")
            << QStringLiteral("h(0; 5; f(1+2))")
            << QStringLiteral("Li(0) Lc(0) Lc(1) Li(1) Lc(2) Lc(3) Add CallFunction(1) CallFunction(3)");
        QTest::newRow("nested call first")
            << QStringLiteral("h(f(1; 2)*2; 3)")
            << QStringLiteral("Li(0) Li(1) Lc(0) Lc(1) CallFunction(2) Lc(2) Multiply Lc(3) CallFunction(2)");
        // Parentheses directly after a name make a call even though x is not a known function,
        // whereas after a number, as in 2(3), they make a product.
        QTest::newRow("call of a variable") << QStringLiteral("x(3)") << QStringLiteral("Li(0) Lc(0) CallFunction(1)");
        // With parentheses the call is complete before the power, unlike sin x^2 above, where the
        // power belongs to the argument.
        QTest::newRow("call, then power") << QStringLiteral("sin(x)^2") << QStringLiteral("Li(0) Li(1) CallFunction(1) Lc(0) Power");
        // Units.
        QTest::newRow("unit") << QStringLiteral("5[m]") << QStringLiteral("Lc(0) Lu(0) ApplyUnit");
        // A product with a bare unit is folded into ApplyUnit, so no Multiply appears.
        QTest::newRow("unit in parentheses") << QStringLiteral("5*([m])") << QStringLiteral("Lc(0) Lu(0) ApplyUnit");
        // Empty brackets add neither a unit load nor an ApplyUnit.
        QTest::newRow("empty unit") << QStringLiteral("5[]") << QStringLiteral("Lc(0)");
        // With a number as exponent the unit applies to the whole power; with a name as exponent,
        // two rows further down, it applies to the exponent alone.
        QTest::newRow("unit after power") << QStringLiteral("2^3[m]") << QStringLiteral("Lc(0) Lc(1) Power Lu(0) ApplyUnit");
        QTest::newRow("unit after sum") << QStringLiteral("2+3[m]") << QStringLiteral("Lc(0) Lc(1) Lu(0) ApplyUnit Add");
        // Names and units draw their indices from one pool: x takes 0, so the unit is Lu(1).
        QTest::newRow("unit on power's name") << QStringLiteral("2^x[m]") << QStringLiteral("Lc(0) Li(0) Lu(1) ApplyUnit Power");
        QTest::newRow("unit expression")
            << QStringLiteral("1[m/s]") << QStringLiteral("Lc(0) Lu(0) Lu(1) Divide ApplyUnit");
        // Division by an operand that carries a unit becomes one combined opcode instead of
        // ApplyUnit followed by Divide. Parentheses around the operand, as in the "division by
        // group" row, keep the two steps apart.
        QTest::newRow("division by unit") << QStringLiteral("10/2[m]") << QStringLiteral("Lc(0) Lc(1) Lu(0) DivideApplyUnit");
        // The sign of the divisor is not a separate Negate but is folded into the index: 1 for one
        // minus sign, and back to 0 for two, as the next row shows.
        QTest::newRow("division by negated unit")
            << QStringLiteral("10/-2[m]") << QStringLiteral("Lc(0) Lc(1) Lu(0) DivideApplyUnit(1)");
        QTest::newRow("division by doubly negated unit")
            << QStringLiteral("10/--2[m]") << QStringLiteral("Lc(0) Lc(1) Lu(0) DivideApplyUnit");
        QTest::newRow("division by group") << QStringLiteral("10/(2[m])") << QStringLiteral("Lc(0) Lc(1) Lu(0) ApplyUnit Divide");
        // Parentheses are needed to raise a quantity with a unit to a power; without them the text
        // is rejected, see the rows of invalid_data.
        QTest::newRow("power of grouped unit") << QStringLiteral("(5[m])^2") << QStringLiteral("Lc(0) Lu(0) ApplyUnit Lc(1) Power");
        // Conversions.
        QTest::newRow("conversion")
            << QStringLiteral("1[ft] -> [m]") << QStringLiteral("Lc(0) Lu(0) ApplyUnit Lu(1) Convert\"[m]\"");
        // Convert carries the text of its target as well as the code for it. A target with a
        // number is wrapped in parentheses, a plain unit such as [m] is not.
        QTest::newRow("numeric target")
            << QStringLiteral("1[ft] -> 2[m]") << QStringLiteral("Lc(0) Lu(0) ApplyUnit Lc(1) Lu(1) ApplyUnit Convert\"(2[m])\"");
        // The target ends before the plus sign, so the conversion is carried out first and 1 is
        // added to its result.
        QTest::newRow("conversion, then sum")
            << QStringLiteral("1[ft] -> [m] + 1") << QStringLiteral("Lc(0) Lu(0) ApplyUnit Lu(1) Convert\"[m]\" Lc(1) Add");
        // The word "in" works like the arrow. The target reaches across a product, and runs of
        // blanks in its text shrink to one.
        QTest::newRow("target with blanks")
            << QStringLiteral("1[km] in  [m]  *  [s]")
            << QStringLiteral("Lc(0) Lu(0) ApplyUnit Lu(1) Lu(2) Multiply Convert\"[m] * [s]\"");
        QTest::newRow("name target") << QStringLiteral("x -> y") << QStringLiteral("Li(0) Li(1) Convert\"y\"");
        QTest::newRow("target ending in e")
            << QStringLiteral("x -> mile") << QStringLiteral("Li(0) Li(1) Convert\"(mile)\"");
        // Only a belongs to the target, and b is added after the conversion. A sum as target needs
        // its own parentheses, as in the next row, and these are not doubled in the text.
        QTest::newRow("target of lower precedence")
            << QStringLiteral("x -> a+b") << QStringLiteral("Li(0) Li(1) Convert\"a\" Li(2) Add");
        QTest::newRow("sum target in parentheses")
            << QStringLiteral("x -> (a+b)") << QStringLiteral("Li(0) Li(1) Li(2) Add Convert\"(a+b)\"");
        // Argument texts.
        QTest::newRow("summation")
            << QStringLiteral("summation(1; 10; n^2)")
            << QStringLiteral("Li(0) Lc(0) Lc(1) Li(1) Lc(2) Power CallFunction(3)\"n^2\"");
        // The recorded text is the whole last argument, so the semicolon inside the nested call
        // does not cut it, and the inner call to f gets no text of its own.
        QTest::newRow("summation with call in summand")
            << QStringLiteral("summation(1; 3; f(n; 2))")
            << QStringLiteral("Li(0) Lc(0) Lc(1) Li(1) Li(2) Lc(2) CallFunction(2) CallFunction(3)\"f(n; 2)\"");
        QTest::newRow("mass") << QStringLiteral("mass(2; H2O)") << QStringLiteral("Li(0) Lc(0) Li(1) CallFunction(2)\"H2O\"");
        QTest::newRow("molar mass")
            << QStringLiteral("molmass(C6H12O6)") << QStringLiteral("Li(0) Li(1) CallFunction(1)\"C6H12O6\"");
        // With two arguments there is no summand, and the call carries no text.
        QTest::newRow("summation with two arguments")
            << QStringLiteral("summation(1; 10)") << QStringLiteral("Li(0) Lc(0) Lc(1) CallFunction(2)");
        // Mismatched but accepted.
        QTest::newRow("mixed brackets") << QStringLiteral("(2]") << QStringLiteral("Lc(0)");
    }
    // Besides the listing, a successful compilation must leave the evaluator marked valid, without
    // an error and no longer dirty.
    void listings()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        Evaluator evaluator;
        QCOMPARE(compile(evaluator, input), expected);
        QVERIFY(evaluator.lastCompilationValid());
        QVERIFY(evaluator.error().isEmpty());
        QVERIFY(!evaluator.isDirty());
    }

    // Identifiers are not merged: x is stored twice because it occurs twice, and the unit name m
    // follows in the same list. Constants are kept both as typed text and as a parsed value
    // without dimension.
    void pools()
    {
        Evaluator evaluator;
        compile(evaluator, QStringLiteral("x + 2.5 * x [m]"));
        // The extra parentheses keep the macro from taking the commas in the braces as separators
        // of its own arguments. A list with one element, as in the next check, does without them.
        QCOMPARE(evaluator.program().identifiers, (QStringList{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("m")}));
        QCOMPARE(evaluator.program().constantTexts, QStringList{QStringLiteral("2.5")});
        QCOMPARE(evaluator.program().constants.size(), 1);
        QVERIFY(evaluator.program().constants.at(0).numericValue() == ComplexNumber("2.5"));
        QVERIFY(evaluator.program().constants.at(0).isDimensionless());
    }

    // Positions are zero-based indices into the opcode list, not into the text. For "2x y" the
    // code is Lc Li Multiply Li Multiply, which gives 2 and 4; for "1+2x" the Multiply stands at
    // 3, before the final Add.
    void implicitMultiplications_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("number and name") << QStringLiteral("2x") << QList<int>{2};
        QTest::newRow("number and group") << QStringLiteral("2(3)") << QList<int>{2};
        QTest::newRow("explicit") << QStringLiteral("2*3") << QList<int>{};
        QTest::newRow("two") << QStringLiteral("2x y") << QList<int>{2, 4};
        QTest::newRow("after a sum") << QStringLiteral("1+2x") << QList<int>{3};
    }
    void implicitMultiplications()
    {
        QFETCH(QString, input);
        QFETCH(QList<int>, positions);
        Evaluator evaluator;
        compile(evaluator, input);
        // The program holds the positions as a set, so the order in the data rows has no effect.
        const QSet<int> expected(positions.cbegin(), positions.cend());
        QCOMPARE(evaluator.program().implicitMultiplications, expected);
    }

    // Two kinds of failure are told apart: an incomplete text is invalid without an error message,
    // while a power directly on an operand with a unit reports "syntax error".
    void invalid_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("error");
        QTest::newRow("unclosed") << QStringLiteral("(2") << QString();
        QTest::newRow("function without argument") << QStringLiteral("2*sin") << QString();
        QTest::newRow("dangling operator") << QStringLiteral("2+") << QString();
        QTest::newRow("power of unit") << QStringLiteral("5[m]^2") << QStringLiteral("syntax error");
        QTest::newRow("power of negated unit") << QStringLiteral("-5[m]^2") << QStringLiteral("syntax error");
        QTest::newRow("power of unit in a sum") << QStringLiteral("1+5[m]^2") << QStringLiteral("syntax error");
    }
    // After a failed compilation no part of a program may remain: code, pools, positions and
    // interpreted text are all empty, so nothing half-built can be evaluated.
    void invalid()
    {
        QFETCH(QString, input);
        QFETCH(QString, error);
        Evaluator evaluator;
        QCOMPARE(compile(evaluator, input), QString());
        QVERIFY(!evaluator.lastCompilationValid());
        QCOMPARE(evaluator.error(), error);
        QVERIFY(evaluator.program().constants.isEmpty());
        QVERIFY(evaluator.program().identifiers.isEmpty());
        QVERIFY(evaluator.program().implicitMultiplications.isEmpty());
        QVERIFY(evaluator.interpretedExpression().isEmpty());
    }

    // No tokens count as invalid but not as an error, and the evaluator still leaves its dirty
    // state.
    void emptyTokenList()
    {
        Evaluator evaluator;
        evaluator.compileTokens(TokenList());
        QVERIFY(!evaluator.lastCompilationValid());
        QVERIFY(evaluator.error().isEmpty());
        QVERIFY(!evaluator.isDirty());
    }

    // An error must not outlive the text that caused it. The second text compiles normally, and
    // its constant pool holds just its own "2", without the 5 and 2 of the failed one.
    void recompileStartsAfresh()
    {
        Evaluator evaluator;
        compile(evaluator, QStringLiteral("5[m]^2"));
        QCOMPARE(evaluator.error(), QStringLiteral("syntax error"));
        QCOMPARE(compile(evaluator, QStringLiteral("2x")), QStringLiteral("Lc(0) Li(0) Multiply"));
        QVERIFY(evaluator.error().isEmpty());
        QCOMPARE(evaluator.program().constantTexts, QStringList{QStringLiteral("2")});
    }

    // A line compiled after another holds only its own code and pools.
    void secondLineHoldsItsOwnPools_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QStringList>("constantTexts");
        QTest::addColumn<QStringList>("identifiers");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("names then numbers") << QStringLiteral("2x y + 3.5") << QStringLiteral("1+2")
                                            << QStringLiteral("Lc(0) Lc(1) Add") << QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                            << QStringList{} << QList<int>{};
        QTest::newRow("numbers then a name") << QStringLiteral("1+2+3") << QStringLiteral("2x")
                                             << QStringLiteral("Lc(0) Li(0) Multiply") << QStringList{QStringLiteral("2")}
                                             << QStringList{QStringLiteral("x")} << QList<int>{2};
        // The second text is invalid, so this row checks that a failure also clears what the valid
        // first text left behind.
        QTest::newRow("unit then nothing valid") << QStringLiteral("x + 2.5 * x [m]") << QStringLiteral("(2")
                                                 << QString() << QStringList{} << QStringList{} << QList<int>{};
    }
    void secondLineHoldsItsOwnPools()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // This local name hides the listing() function inside the slot. compile() still calls the
        // function, since it is defined outside.
        QFETCH(QString, listing);
        QFETCH(QStringList, constantTexts);
        QFETCH(QStringList, identifiers);
        QFETCH(QList<int>, positions);
        Evaluator evaluator;
        compile(evaluator, first);
        QVERIFY(evaluator.lastCompilationValid());
        QCOMPARE(compile(evaluator, second), listing);
        QCOMPARE(evaluator.program().constantTexts, constantTexts);
        // Constants and their texts are parallel lists and must have the same length.
        QCOMPARE(evaluator.program().constants.size(), constantTexts.size());
        QCOMPARE(evaluator.program().identifiers, identifiers);
        const QSet<int> expected(positions.cbegin(), positions.cend());
        QCOMPARE(evaluator.program().implicitMultiplications, expected);
    }

    // An angle literal compiles to one constant with a unit applied. Alone it yields no
    // interpreted text although it is valid; with a conversion it does. The last step checks that
    // the text follows the newest compilation.
    void interpretedTextOfAngleLiteral()
    {
        Evaluator evaluator;
        compile(evaluator, QStringLiteral(u"12°30′"));
        QVERIFY(evaluator.lastCompilationValid());
        QCOMPARE(listing(evaluator.program().code), QStringLiteral("Lc(0) Lu(0) ApplyUnit"));
        QVERIFY(evaluator.interpretedExpression().isEmpty());
        compile(evaluator, QStringLiteral(u"12°30′ -> [°]"));
        QVERIFY(evaluator.lastCompilationValid());
        QVERIFY(!evaluator.interpretedExpression().isEmpty());
        compile(evaluator, QStringLiteral("1+2"));
        QCOMPARE(evaluator.interpretedExpression(), QStringLiteral("1+2"));
    }

    void helpers()
    {
        // Pieces are trimmed, and semicolons within parentheses do not split. Square brackets give
        // no such protection, and an unmatched closing parenthesis at the start does not stop
        // later splits. Empty input gives one empty piece, not an empty list.
        QCOMPARE(splitTopLevelArguments(QStringLiteral(" a ; f(b; c) ;d ")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("f(b; c)"), QStringLiteral("d")}));
        QCOMPARE(splitTopLevelArguments(QString()), QStringList{QString()});
        QCOMPARE(splitTopLevelArguments(QStringLiteral("a;")), (QStringList{QStringLiteral("a"), QString()}));
        QCOMPARE(splitTopLevelArguments(QStringLiteral("[a;b]")), (QStringList{QStringLiteral("[a"), QStringLiteral("b]")}));
        QCOMPARE(splitTopLevelArguments(QStringLiteral(")a;b")), (QStringList{QStringLiteral(")a"), QStringLiteral("b")}));

        // A larger number binds tighter, which is the reason 2*7\2 divides first. Semicolon and
        // equals lie below every operator checked here.
        QVERIFY(tokenPrecedence(Token::IntegerDivide) > tokenPrecedence(Token::Multiply));
        QCOMPARE(tokenPrecedence(Token::BitwiseNot), 150);
        QCOMPARE(tokenPrecedence(Token::Conversion), 0);
        QCOMPARE(tokenPrecedence(Token::Semicolon), -100);
        QCOMPARE(tokenPrecedence(Token::Equals), -200);

        // The name alone is not enough: the same arcminute token is accepted with a last value of
        // 0 and refused with 9, the length of the written word. A different unit is refused even
        // with 0.
        QVERIFY(isSexagesimalUnitToken(Token(Token::UnitName, QStringLiteral("arcminute"), 5, 0)));
        QVERIFY(!isSexagesimalUnitToken(Token(Token::UnitName, QStringLiteral("arcminute"), 5, 9)));
        QVERIFY(!isSexagesimalUnitToken(Token(Token::UnitName, QStringLiteral("metre"), 5, 0)));

        TokenStack stack;
        // Popping an empty stack must not crash; it returns a None token and leaves a message in
        // errorText. The cast is needed because QCOMPARE wants the same type on both sides.
        QCOMPARE(stack.pop().type, int(Token::None));
        QCOMPARE(stack.errorText, QStringLiteral("token stack is empty (BUG)"));
    }

    void functionTokens()
    {
        Evaluator evaluator;
        // Built-in functions are found regardless of case, but the token must be an identifier: a
        // unit named sin is not a function.
        QVERIFY(evaluator.isFunctionToken(Token(Token::Identifier, QStringLiteral("SiN"), 0, 3)));
        QVERIFY(!evaluator.isFunctionToken(Token(Token::UnitName, QStringLiteral("sin"), 0, 3)));
        QVERIFY(!evaluator.isFunctionToken(Token(Token::Identifier, QStringLiteral("f"), 0, 1)));
        // The same token for f is refused before this definition and accepted after it. User
        // functions are matched with exact case, so F stays unknown.
        evaluator.definitions().setUserFunction(UserFunction(QStringLiteral("f"), {QStringLiteral("x")}, QStringLiteral("x")));
        QVERIFY(evaluator.isFunctionToken(Token(Token::Identifier, QStringLiteral("f"), 0, 1)));
        QVERIFY(!evaluator.isFunctionToken(Token(Token::Identifier, QStringLiteral("F"), 0, 1)));
        // A user function takes its argument without parentheses, too.
        QCOMPARE(compile(evaluator, QStringLiteral("f 2")), QStringLiteral("Li(0) Lc(0) CallFunction(1)"));
    }
};

// The .moc include after this line is needed because the class with Q_OBJECT is defined in a
// source file and not in a header.
QUARK_TEST_GUILESS_MAIN(TestCompiler)
#include "tst_compiler.moc"
