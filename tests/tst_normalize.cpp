// Input normalisation: the typed line tidied into the line that is
// evaluated, and the helper rewrites it is made of. The expected texts are
// worked out by hand from the rules of each step.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "evaluator.h"
#include "textrewrites.h"

// Tests the whole chain through Evaluator::normalizeInput and then single rewrites on their own.
// The same input can give different texts in the two: "1/2 [m]" becomes "1/2 ·[m]" after the unit
// rewrite alone, but "1/2·[m]" after the chain, which also drops blanks around dots.
class TestNormalize : public QObject
{
    Q_OBJECT

private slots:
    void normalizeInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // White space, "=", braces, dangling operators.
        QTest::newRow("trailing equals") << QStringLiteral("2+3=") << QStringLiteral("2+3");
        QTest::newRow("double equals") << QStringLiteral("2+3==") << QStringLiteral("2+3");
        QTest::newRow("tab and ends") << QStringLiteral("  2 +\t3  ") << QStringLiteral("2 + 3");
        // A control character vanishes without leaving a blank, while tabs, line feeds and the
        // wide spaces of the next rows turn into ordinary blanks.
        QTest::newRow("control character") << QStringLiteral(u"2\u0001+3") << QStringLiteral("2+3");
        QTest::newRow("no-break and wide spaces") << QStringLiteral(u"2\u00A0+\u20033") << QStringLiteral("2 + 3");
        QTest::newRow("line feed inside") << QStringLiteral("2\n+3") << QStringLiteral("2 +3");
        // Names side by side, and texts that only look like it.
        QTest::newRow("name, blanks, name") << QStringLiteral("a   b") << QStringLiteral(u"a·b");
        // A blank becomes a product dot only between two names. A number or a closing bracket on
        // one side keeps the blank as typed.
        QTest::newRow("digit, blank, name") << QStringLiteral("2 x") << QStringLiteral("2 x");
        QTest::newRow("name, blank, digit") << QStringLiteral("x 2") << QStringLiteral("x 2");
        QTest::newRow("call, blank, name") << QStringLiteral("sin(1) x") << QStringLiteral("sin(1) x");
        // The 2 belongs to the name a2, so this is a pair of names, unlike "2 x" above.
        QTest::newRow("name after digits in a name") << QStringLiteral("a2 b") << QStringLiteral(u"a2·b");
        QTest::newRow("open brace") << QStringLiteral("{1;2") << QStringLiteral("{1;2}");
        QTest::newRow("two open braces") << QStringLiteral("{{1;2") << QStringLiteral("{{1;2}}");
        QTest::newRow("dangling plus") << QStringLiteral("1+") << QStringLiteral("1");
        QTest::newRow("dangling times") << QStringLiteral("2+3*") << QStringLiteral("2+3");
        QTest::newRow("dangling power") << QStringLiteral("2^") << QStringLiteral("2");
        // A doubled slash or three stars at the end is not treated as a dangling operator, so the
        // line stays as typed.
        QTest::newRow("double slash") << QStringLiteral("2//") << QStringLiteral("2//");
        QTest::newRow("three stars") << QStringLiteral("2***") << QStringLiteral("2***");
        // Function powers, superscripts, roots and sums.
        QTest::newRow("function power") << QStringLiteral("sin^2(x)") << QStringLiteral("sin(x)^2");
        // The exponent moves together with its parentheses; without them the minus sign would
        // stand directly after the caret.
        QTest::newRow("inverse function power") << QStringLiteral("cos^(-1)(x)") << QStringLiteral("cos(x)^(-1)");
        QTest::newRow("superscripts") << QStringLiteral(u"x²+y³") << QStringLiteral("x^2+y^3");
        // Needs two steps in this order: the superscript first becomes "^2", and only then can the
        // power move behind the argument.
        QTest::newRow("superscript function power") << QStringLiteral(u"sin²(x)") << QStringLiteral("sin(x)^2");
        // An empty exponent is dropped along with its caret, so the rest still reads as a sum.
        QTest::newRow("empty power") << QStringLiteral("2^()+1") << QStringLiteral("2+1");
        // Two repairs meet in one line: the word becomes the root sign and the missing bracket is
        // added at the end.
        QTest::newRow("root word, bracket closed") << QStringLiteral("sqrt(2") << QStringLiteral(u"√(2)");
        QTest::newRow("summation word") << QStringLiteral("summation(n; 1; 5; n)") << QStringLiteral(u"∑(n; 1; 5; n)");
        QTest::newRow("root word any case") << QStringLiteral("SQRT(4)") << QStringLiteral(u"√(4)");
        QTest::newRow("longer name kept") << QStringLiteral("mysqrt") << QStringLiteral("mysqrt");
        QTest::newRow("name with digit kept") << QStringLiteral("sqrt2") << QStringLiteral("sqrt2");
        QTest::newRow("cube root sign") << QStringLiteral(u"∛(8)") << QStringLiteral("cbrt(8)");
        QTest::newRow("cube root after number") << QStringLiteral(u"2∛(8)") << QStringLiteral("2cbrt(8)");
        // The cube root sign is turned into a call only when a parenthesis follows; before a bare
        // digit it stays.
        QTest::newRow("cube root before digit") << QStringLiteral(u"∛8") << QStringLiteral(u"∛8");
        // The ohm sign U+2126 and the Greek capital omega U+03A9 look alike but are different
        // characters, so a unit typed with one would not match the other.
        QTest::newRow("look-alike ohm") << QStringLiteral(u"5 [\u2126]") << QStringLiteral(u"5 [\u03A9]");
        // Operator look-alikes become the operators they stand for.
        QTest::newRow("dot operator between numbers") << QStringLiteral(u"5 \u22C5 6") << QStringLiteral(u"5 \u00D7 6");
        // The same typed dot has two outcomes: between two numbers it becomes the multiplication
        // sign U+00D7 with its blanks kept, next to a name the middle dot U+00B7.
        QTest::newRow("dot operator before a name") << QStringLiteral(u"2\u22C5x") << QStringLiteral(u"2\u00B7x");
        QTest::newRow("en dash") << QStringLiteral(u"5 \u2013 6") << QStringLiteral(u"5 \u2212 6");
        QTest::newRow("division slash") << QStringLiteral(u"5 \u2215 6") << QStringLiteral("5 / 6");
        QTest::newRow("full-width plus") << QStringLiteral(u"5 \uFF0B 6") << QStringLiteral("5 + 6");
        // The dash must become a minus sign before dangling operators are removed, and the blank
        // in front of it has to go too.
        QTest::newRow("dangling en dash") << QStringLiteral(u"5 \u2013") << QStringLiteral("5");
        // Only the part before the question mark is rewritten: the first dash becomes U+2212, the
        // one in the comment stays U+2013.
        QTest::newRow("comment keeps its dash") << QStringLiteral(u"1 \u2013 2 ? a \u2013 b")
                                                << QStringLiteral(u"1 \u2212 2 ? a \u2013 b");
        // Multiplication signs and names side by side.
        QTest::newRow("times between number and name") << QStringLiteral("2 * x") << QStringLiteral(u"2·x");
        // A star between two plain numbers stays a star with its blanks; a name or a bracket
        // beside it makes it a dot without blanks.
        QTest::newRow("times between numbers") << QStringLiteral("2 * 3") << QStringLiteral("2 * 3");
        QTest::newRow("times before group") << QStringLiteral("x * (1+2)") << QStringLiteral(u"x·(1+2)");
        QTest::newRow("times after factorial") << QStringLiteral("3! * x") << QStringLiteral(u"3!·x");
        QTest::newRow("dot blanks removed") << QStringLiteral(u"a · b") << QStringLiteral(u"a·b");
        QTest::newRow("two names") << QStringLiteral("a b") << QStringLiteral(u"a·b");
        // Only the first gap gets a dot here; the second blank stays in the expected text.
        QTest::newRow("three names") << QStringLiteral("a b c") << QStringLiteral(u"a·b c");
        QTest::newRow("function and argument") << QStringLiteral("sin x") << QStringLiteral("sin x");
        QTest::newRow("function any case") << QStringLiteral("SIN x") << QStringLiteral("SIN x");
        // The blank after a function name separates it from its argument and is kept, so the first
        // pair of plain names is x and y.
        QTest::newRow("function, then product") << QStringLiteral("sin x y") << QStringLiteral(u"sin x·y");
        // The conversion word "in" is not a name, so neither this row nor the next may gain a dot
        // beside it.
        QTest::newRow("conversion keyword") << QStringLiteral("3 in m") << QStringLiteral("3 in m");
        QTest::newRow("name before keyword") << QStringLiteral("x in m") << QStringLiteral("x in m");
        // CD would pass for a name, but it continues a hexadecimal literal, so the blank must not
        // turn into a product.
        QTest::newRow("hex literal with blank") << QStringLiteral("0xAB CD") << QStringLiteral("0xAB CD");
        // Inside unit brackets a leading u stands for the micro prefix and is replaced by the
        // micro sign.
        QTest::newRow("micro prefix") << QStringLiteral("5 [uF]") << QStringLiteral(u"5 [µF]");
        // Shifts, brackets, units.
        QTest::newRow("shift before sum") << QStringLiteral("1 << 2 + 3") << QStringLiteral("(1 << 2) + 3");
        // The added parentheses make the shift bind before the difference. With numbers, 16 >> 2 −
        // 1 is then 4 − 1 = 3, where taking the difference first would give 16 >> 1 = 8.
        QTest::newRow("shift before difference")
            << QStringLiteral(u"a >> b − c") << QStringLiteral(u"(a >> b) − c");
        // Without a sum or difference beside it the shift needs no parentheses and none are added.
        QTest::newRow("shift alone") << QStringLiteral("1 << 2") << QStringLiteral("1 << 2");
        QTest::newRow("call closed") << QStringLiteral("cos(2") << QStringLiteral("cos(2)");
        // Closing brackets are added from the innermost outwards, each of the kind that was
        // opened.
        QTest::newRow("mixed brackets closed") << QStringLiteral("(1+[2") << QStringLiteral("(1+[2])");
        // The dot makes the unit multiply the whole quotient, half a metre, so that it can't be
        // read as part of the divisor. The next row allows a sign and a decimal fraction in the
        // quotient.
        QTest::newRow("unit after quotient") << QStringLiteral("1/2 [m]") << QStringLiteral(u"1/2·[m]");
        QTest::newRow("signed quotient") << QStringLiteral("-1/2.5 [m]") << QStringLiteral(u"-1/2.5·[m]");
        // The rewrite is for quotients of two numbers; with a name as dividend the text is left
        // alone.
        QTest::newRow("name quotient kept") << QStringLiteral("x/2 [m]") << QStringLiteral("x/2 [m]");
        // Parentheses that hold nothing but a unit are dropped, at any of the depths tried here.
        // After a function name they enclose its argument and must stay, as the row with sin
        // shows.
        QTest::newRow("parenthesised unit") << QStringLiteral("5 ([m])") << QStringLiteral("5 [m]");
        QTest::newRow("doubly parenthesised unit") << QStringLiteral("x(([km]))") << QStringLiteral("x[km]");
        QTest::newRow("unit argument of a function") << QStringLiteral("sin([m])") << QStringLiteral("sin([m])");
        // A function without an argument is applied to the last result, ans. An open parenthesis
        // with nothing after it gives the same line, while a bare variable stays as it is.
        QTest::newRow("bare function") << QStringLiteral("sin") << QStringLiteral("sin(ans)");
        QTest::newRow("function with open parenthesis") << QStringLiteral("sin(") << QStringLiteral("sin(ans)");
        QTest::newRow("bare variable") << QStringLiteral("x") << QStringLiteral("x");
        // Comments.
        QTest::newRow("comment") << QStringLiteral("2+3 ? total") << QStringLiteral("2+3 ? total");
        // An empty comment keeps its question mark but gains no blank after it.
        QTest::newRow("empty comment") << QStringLiteral("2+3 ?") << QStringLiteral("2+3 ?");
        // Blanks at the ends of the comment go, the double blank inside it stays, and the
        // superscript in front is still rewritten.
        QTest::newRow("comment untouched") << QStringLiteral(u"x² ?  a  b ") << QStringLiteral("x^2 ? a  b");
        // The expression part is empty, so the separator's own leading blank is what begins the
        // line.
        QTest::newRow("comment only") << QStringLiteral("? note") << QStringLiteral(" ? note");
        // The scanner joins "- >" into "->": splices after that must use the
        // scanner's text, not the typed one.
        QTest::newRow("arrow, then times") << QStringLiteral("1[ft] - > [m]*2") << QStringLiteral(u"1[ft] -> [m]·2");
        // The gap between the minus sign U+2212 and ">" is several characters long, so a position
        // counted in the typed text would fall in the wrong place once the arrow is joined.
        QTest::newRow("spaced arrow, then times")
            << QStringLiteral(u"1[ft] −   > [m] * x") << QStringLiteral(u"1[ft] -> [m]·x");
        QTest::newRow("arrow, then micro prefix") << QStringLiteral("x - > [uF]") << QStringLiteral(u"x -> [µF]");
        // The parentheses go in after the joined arrow and inside an existing group, so both ends
        // of the insertion depend on positions in the joined text.
        QTest::newRow("arrow, then shift")
            << QStringLiteral("2 - > [m] + (1 << 2 + 3)") << QStringLiteral("2 -> [m] + ((1 << 2) + 3)");
        QTest::newRow("arrow, then open bracket") << QStringLiteral("x - > [m") << QStringLiteral("x -> [m]");
        // Plain lines with nothing to tidy come back as typed.
        QTest::newRow("plain sum") << QStringLiteral("1+2") << QStringLiteral("1+2");
        QTest::newRow("plain arithmetic") << QStringLiteral("2^10 + 3*4 - 5/6") << QStringLiteral("2^10 + 3*4 - 5/6");
        QTest::newRow("plain quotients") << QStringLiteral("1/3 + 1/7") << QStringLiteral("1/3 + 1/7");
        QTest::newRow("plain factorial") << QStringLiteral("10!") << QStringLiteral("10!");
        // No other rewrite applies to this line, so it comes back as typed and even the split
        // arrow stays split.
        QTest::newRow("arrow alone kept") << QStringLiteral("x - > y") << QStringLiteral("x - > y");
        QTest::newRow("greater sign kept") << QStringLiteral("x > 2") << QStringLiteral("x > 2");
        // Brackets on both sides are enough to turn the star into a dot, although no name is
        // involved; compare 3*4 in the plain rows above.
        QTest::newRow("times between brackets")
            << QStringLiteral("(1+2i)*(3-4i)") << QStringLiteral(u"(1+2i)·(3-4i)");
        // Blanks around dots: every run on either side goes, runs of dots stay.
        QTest::newRow("dots with blanks") << QStringLiteral(u"a  ·  b ·c· d")
                                          << QStringLiteral(u"a·b·c·d");
        // Blanks between the two dots go, but the dots are not merged into one, so the doubled
        // operator stays visible in the line.
        QTest::newRow("two dots") << QStringLiteral(u"a · · b") << QStringLiteral(u"a··b");
        QTest::newRow("dot after a group") << QStringLiteral(u"(1+2) · 3") << QStringLiteral(u"(1+2)·3");
    }
    void normalizeInput()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // A new evaluator for each row holds no user functions, so a name defined elsewhere can't
        // change how blanks are read.
        Evaluator evaluator;
        QCOMPARE(evaluator.normalizeInput(input, settingsNow()), expected);
    }

    void userFunctionIsCalled()
    {
        Evaluator evaluator;
        // Must come before the definition: as long as f is unknown it is an ordinary name, and "f
        // x" is a product.
        QCOMPARE(evaluator.normalizeInput(QStringLiteral("f x"), settingsNow()), QStringLiteral(u"f·x"));
        evaluator.definitions().setUserFunction(UserFunction(QStringLiteral("f"), {QStringLiteral("t")}, QStringLiteral("t+1")));
        // With f defined the same text is a call, so the blank stays. This shows that the
        // evaluator's current definitions are consulted on each call.
        QCOMPARE(evaluator.normalizeInput(QStringLiteral("f x"), settingsNow()), QStringLiteral("f x"));
        QCOMPARE(evaluator.normalizeInput(QStringLiteral("f([m])"), settingsNow()), QStringLiteral("f([m])"));
        // g is not defined, so the parentheses around the unit are dropped as for a variable;
        // those of f above enclose an argument.
        QCOMPARE(evaluator.normalizeInput(QStringLiteral("g([m])"), settingsNow()), QStringLiteral("g[m]"));
    }

    void trailingOperator_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plus") << QStringLiteral("1+") << true << QStringLiteral("1");
        // A run of plus and minus signs is removed as a whole, with the typographic minus U+2212
        // counted as a sign too.
        QTest::newRow("run of signs") << QStringLiteral(u"1+-−") << true << QStringLiteral("1");
        QTest::newRow("times") << QStringLiteral("2+3*") << true << QStringLiteral("2+3");
        QTest::newRow("double times") << QStringLiteral(u"2·×") << true << QStringLiteral("2");
        // Two stars are a power sign and go together; a third one matches neither a product nor a
        // power, so the next row expects a refusal.
        QTest::newRow("power sign") << QStringLiteral("2**") << true << QStringLiteral("2");
        QTest::newRow("three times") << QStringLiteral("2***") << false << QString();
        QTest::newRow("caret") << QStringLiteral("2^") << true << QStringLiteral("2");
        QTest::newRow("double slash") << QStringLiteral("2//") << false << QString();
        QTest::newRow("open parentheses") << QStringLiteral("sin((") << true << QStringLiteral("sin");
        // The blank after the semicolon is removed with it. The parenthesis opened earlier stays
        // open, since closing it is not part of this step.
        QTest::newRow("semicolon") << QStringLiteral("f(1; ") << true << QStringLiteral("f(1");
        QTest::newRow("angle") << QStringLiteral(u"2∠") << true << QStringLiteral("2");
        // Taking off the parenthesis would leave "1+", which still ends in an operator, so nothing
        // is removed at all.
        QTest::newRow("rest ends with plus") << QStringLiteral("1+(") << false << QString();
        // Removing the sign would leave an empty line, which counts as a refusal as well.
        QTest::newRow("rest empty") << QStringLiteral("-") << false << QString();
        QTest::newRow("other character") << QStringLiteral("2!") << false << QString();
        QTest::newRow("empty") << QString() << false << QString();
    }
    void trailingOperator()
    {
        QFETCH(QString, input);
        QFETCH(bool, removed);
        QFETCH(QString, expected);
        // Starts empty so that the refused rows, which expect an empty text, also show that
        // nothing was written when the result is false.
        QString out;
        QCOMPARE(removeTrailingOperator(input, &out), removed);
        QCOMPARE(out, expected);
    }

    void functionPower_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("square") << QStringLiteral("sin^2(x)") << QStringLiteral("sin(x)^2");
        QTest::newRow("inverse") << QStringLiteral("cos^(-1)(x)") << QStringLiteral("cos(x)^(-1)");
        // Blanks around the caret and after the exponent are allowed. The blank before the
        // argument stays, and the power follows the closing parenthesis directly.
        QTest::newRow("blanks") << QStringLiteral("tan ^ 2 (a+b)") << QStringLiteral("tan (a+b)^2");
        QTest::newRow("two") << QStringLiteral("sin^2(x)+cos^2(x)") << QStringLiteral("sin(x)^2+cos(x)^2");
        // The power moves only past a complete group: with no group after it, or with one that is
        // never closed, the text stays unchanged.
        QTest::newRow("no group") << QStringLiteral("x^2") << QStringLiteral("x^2");
        QTest::newRow("unclosed") << QStringLiteral("sin^2(x") << QStringLiteral("sin^2(x");
    }
    void functionPower()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The rewrite changes the string in place, so the fetched input itself is compared
        // afterwards.
        moveFunctionPowerAfterArgument(input);
        QCOMPARE(input, expected);
    }

    void quotientUnit_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Only the dot is inserted, and the blank before it stays.
        QTest::newRow("plain") << QStringLiteral("1/2 [m]") << QStringLiteral(u"1/2 ·[m]");
        QTest::newRow("signed divisor") << QStringLiteral(u"1/−2 [m]") << QStringLiteral(u"1/−2 ·[m]");
        // A decimal comma is accepted in the divisor, so 1,5 is read as one number and the dot
        // lands after it, not inside it.
        QTest::newRow("comma fraction") << QStringLiteral("3/1,5[s]") << QStringLiteral(u"3/1,5·[s]");
        QTest::newRow("name before") << QStringLiteral("x/2 [m]") << QStringLiteral("x/2 [m]");
        // The quotient is only the last term of a sum here, and the rewrite leaves such a line
        // alone.
        QTest::newRow("sum before") << QStringLiteral("1+1/2 [m]") << QStringLiteral("1+1/2 [m]");
        QTest::newRow("unclosed unit") << QStringLiteral("1/2 [m") << QStringLiteral("1/2 [m");
    }
    void quotientUnit()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        applyUnitToNumberQuotient(input, settingsNow());
        QCOMPARE(input, expected);
    }

    void rootWords()
    {
        QCOMPARE(replaceRootAndSumWords(QStringLiteral("sqrt(2)+Summation(1;2;n)")),
                 QStringLiteral(u"√(2)+∑(1;2;n)"));
        // An underscore or a dollar sign can be part of a name, so on either side it makes the
        // word part of a longer one.
        QCOMPARE(replaceRootAndSumWords(QStringLiteral("a_sqrt $sqrt sqrt_")),
                 QStringLiteral("a_sqrt $sqrt sqrt_"));
        // A digit may stand directly before the cube root sign, which gives 12cbrt(8). A letter
        // may not, as the next line shows: "acbrt" would read as one longer name.
        QCOMPARE(replaceCubeRootSign(QStringLiteral(u"12∛(8)+∛(x)")), QStringLiteral("12cbrt(8)+cbrt(x)"));
        QCOMPARE(replaceCubeRootSign(QStringLiteral(u"a∛(8)")), QStringLiteral(u"a∛(8)"));
        // The words in any letter case; a text without "u" or "q" comes back as it is.
        QCOMPARE(replaceRootAndSumWords(QStringLiteral("SQRT(4)*SUMMATION(1;2;n)")),
                 QStringLiteral(u"√(4)*∑(1;2;n)"));
        QCOMPARE(replaceRootAndSumWords(QStringLiteral("sin(2)+cos(1)")), QStringLiteral("sin(2)+cos(1)"));
        QCOMPARE(replaceCubeRootSign(QStringLiteral("cbrt(8)")), QStringLiteral("cbrt(8)"));
    }

    // Whole words only: no letter, number (of any script, beyond the basic
    // plane too), "_" or "$" on either side; any letter case, and the long s
    // is a case variant of "s".
    void wholeRootAndSumWords_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mixed case") << QStringLiteral("sQrT(9)") << QStringLiteral(u"√(9)");
        // U+017F is the long s. It matches "s" when case is ignored, although it is not an ASCII
        // letter.
        QTest::newRow("long s") << QStringLiteral(u"\u017Fqrt(9)") << QStringLiteral(u"√(9)");
        QTest::newRow("long s sum") << QStringLiteral(u"\u017Fummation(1;2;n)") << QStringLiteral(u"∑(1;2;n)");
        QTest::newRow("alone") << QStringLiteral("sqrt") << QStringLiteral(u"√");
        QTest::newRow("twice") << QStringLiteral("sqrt(1)+sqrt(2)") << QStringLiteral(u"√(1)+√(2)");
        // Each of the two words has a letter as neighbour, so neither is a whole word and both
        // stay.
        QTest::newRow("joined twice") << QStringLiteral("sqrtsqrt") << QStringLiteral("sqrtsqrt");
        // A digit in front blocks the word, unlike the cube root sign, which may follow a number.
        QTest::newRow("digit before") << QStringLiteral("2sqrt(2)") << QStringLiteral("2sqrt(2)");
        QTest::newRow("digit after") << QStringLiteral("sqrt2") << QStringLiteral("sqrt2");
        // The superscript two U+00B2 is a number by its Unicode category though not a decimal
        // digit, and so is the fraction U+00BD in the next row; a test for decimal digits alone
        // would let both through.
        QTest::newRow("superscript after") << QStringLiteral(u"sqrt\u00B2") << QStringLiteral(u"sqrt\u00B2");
        QTest::newRow("fraction before") << QStringLiteral(u"\u00BDsqrt") << QStringLiteral(u"\u00BDsqrt");
        QTest::newRow("accented letter before") << QStringLiteral(u"\u00E9sqrt(2)") << QStringLiteral(u"\u00E9sqrt(2)");
        QTest::newRow("accented letter apart") << QStringLiteral(u"\u00E9 sqrt(2)") << QStringLiteral(u"\u00E9 √(2)");
        // U+1D465 is a letter stored as two UTF-16 units. Neither half is a letter by itself, so
        // the pair has to be joined before its category is looked up.
        QTest::newRow("letter beyond the plane before") << QStringLiteral(u"\U0001D465sqrt") << QStringLiteral(u"\U0001D465sqrt");
        QTest::newRow("letter beyond the plane after") << QStringLiteral(u"sqrt\U0001D465") << QStringLiteral(u"sqrt\U0001D465");
        // Also a pair of units, but the character is a symbol and not a letter, so the word counts
        // as whole. Treating any surrogate as part of a name would fail here.
        QTest::newRow("sign beyond the plane") << QStringLiteral(u"\U0001F600sqrt") << QStringLiteral(u"\U0001F600√");
        QTest::newRow("dollar after") << QStringLiteral("summation$") << QStringLiteral("summation$");
        QTest::newRow("operators around") << QStringLiteral("1*sqrt*2") << QStringLiteral(u"1*√*2");
        // Line feeds count as boundaries and are kept, so the word is found in the middle of a
        // text of several lines.
        QTest::newRow("line feed around") << QStringLiteral("\nsqrt\n") << QStringLiteral(u"\n√\n");
        QTest::newRow("both words") << QStringLiteral("summation(1;3;sqrt(n))") << QStringLiteral(u"∑(1;3;√(n))");
        QTest::newRow("part of a longer word") << QStringLiteral("summations sqrts") << QStringLiteral("summations sqrts");
        // The dotless i U+0131 is not a case variant of i, so ignoring case must not stretch to it
        // as it does to the long s.
        QTest::newRow("dotless i is no i") << QStringLiteral(u"summat\u0131on") << QStringLiteral(u"summat\u0131on");
    }
    void wholeRootAndSumWords()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(replaceRootAndSumWords(input), expected);
    }
};

// The rewrites work on text alone and need no window system.
QUARK_TEST_GUILESS_MAIN(TestNormalize)
#include "tst_normalize.moc"
