// Superscript and power-of-ten notation: the rewrites towards evaluation
// ("x²" to "x^2", "1.5×10⁻³" to "1.5e−3") and towards display ("x^2" to "x²"),
// with the folding of nested powers and power towers and its limit.
#include "testhelper.h"

#include "textrewrites.h"

// The functions under test take and give strings, so the tests share no state and can run in any
// order. Two minus signs occur in the expected texts: "−" (U+2212) and the ASCII "-". They are
// different characters to QCOMPARE.
class TestSuperscripts : public QObject
{
    Q_OBJECT

private slots:
    // A rewrite needs a complete number, a times sign or asterisk, exactly 10 and a superscript
    // run. If one of these is missing, the text has to come back unchanged.
    void timesTenPower_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The mantissa 1.5 is kept, "×10" becomes "e" and the run ⁻³ becomes "−3" with the U+2212
        // minus, not the ASCII one.
        QTest::newRow("negative exponent") << QStringLiteral(u"1.5×10⁻³") << QStringLiteral(u"1.5e−3");
        QTest::newRow("blanks") << QStringLiteral(u"3 × 10⁸") << QStringLiteral("3e8");
        QTest::newRow("asterisk") << QStringLiteral(u"2 * 10²") << QStringLiteral("2e2");
        QTest::newRow("plus sign") << QStringLiteral(u"4×10⁺²") << QStringLiteral("4e+2");
        QTest::newRow("leading point") << QStringLiteral(u".5×10²") << QStringLiteral(".5e2");
        QTest::newRow("two in a line") << QStringLiteral(u"1×10² + 2×10³") << QStringLiteral("1e2 + 2e3");
        QTest::newRow("no numeric mantissa") << QStringLiteral(u"x×10²") << QStringLiteral(u"x×10²");
        // The digits before the times sign are the tail of a longer token. Taking 12 or 2 as the
        // mantissa would produce 0x12e2 or x2e2, which mean something else.
        QTest::newRow("hex literal kept") << QStringLiteral(u"0x12 × 10²") << QStringLiteral(u"0x12 × 10²");
        QTest::newRow("name with digits kept") << QStringLiteral(u"x2×10²") << QStringLiteral(u"x2×10²");
        // The digits after a "," still form the mantissa; the literal reads as 1.5e2.
        QTest::newRow("comma fraction") << QStringLiteral(u"1,5×10²") << QStringLiteral("1,5e2");
        QTest::newRow("no superscript") << QStringLiteral("2*10^2") << QStringLiteral("2*10^2");
        QTest::newRow("after a name and point") << QStringLiteral(u"x.5×10²") << QStringLiteral(u"x.5×10²");
        QTest::newRow("tab") << QStringLiteral(u"2 ×\t10²") << QStringLiteral("2e2");
        // Blanks and tabs around the times sign are dropped, but a no-break space is not treated
        // as a blank and prevents the rewrite.
        QTest::newRow("no-break space stays") << QStringLiteral(u"2\u00A0×10²") << QStringLiteral(u"2\u00A0×10²");
        QTest::newRow("bare point") << QStringLiteral(u"1.×10³") << QStringLiteral("1.e3");
        QTest::newRow("after dollar") << QStringLiteral(u"$1×10²") << QStringLiteral(u"$1×10²");
        // The first power uses up "2×10²". What stands before the second times sign is then part
        // of a finished literal and not a free mantissa, so "×10³" stays.
        QTest::newRow("chained") << QStringLiteral(u"2×10²×10³") << QStringLiteral(u"2e2×10³");
        // The base must be 10 itself; the leading "10" of 100 does not count.
        QTest::newRow("hundred") << QStringLiteral(u"2×100²") << QStringLiteral(u"2×100²");
    }
    // The function changes its argument in place, so the fetched input is itself compared with the
    // expected text.
    void timesTenPower()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        timesTenPowerToExponent(input);
        QCOMPARE(input, expected);
    }

    // Characters are mapped one by one: superscript minus to U+2212, superscript plus to "+",
    // digits to digits. Others pass through, as the letters in "a¹b" do.
    void plainExponent()
    {
        QCOMPARE(superscriptsToPlainExponent(QStringLiteral(u"⁻¹²")), QStringLiteral(u"−12"));
        QCOMPARE(superscriptsToPlainExponent(QStringLiteral(u"⁺⁰⁴⁵⁶⁷⁸⁹")), QStringLiteral("+0456789"));
        QCOMPARE(superscriptsToPlainExponent(QStringLiteral(u"a¹b")), QStringLiteral("a1b"));
    }

    // Three things are decided for a run: where the power goes (in place or behind a function's
    // argument), whether it needs parentheses, and whether it is converted at all.
    void toCaret_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two powers") << QStringLiteral(u"x²+y³") << QStringLiteral("x^2+y^3");
        // A negative exponent is put in parentheses, with an ASCII minus inside.
        QTest::newRow("negative") << QStringLiteral(u"2x⁻²") << QStringLiteral("2x^(-2)");
        QTest::newRow("unit") << QStringLiteral(u"s⁻¹") << QStringLiteral("s^(-1)");
        QTest::newRow("power of ten") << QStringLiteral(u"10⁻³") << QStringLiteral("10^(-3)");
        QTest::newRow("several digits") << QStringLiteral(u"x¹⁰") << QStringLiteral("x^10");
        // The power applies to the function's value, so it moves behind the closing parenthesis:
        // sin²(x) means (sin x)².
        QTest::newRow("function power") << QStringLiteral(u"sin²(x)") << QStringLiteral("sin(x)^2");
        QTest::newRow("inverse function") << QStringLiteral(u"sin⁻¹(x)") << QStringLiteral("sin(x)^(-1)");
        QTest::newRow("blank before argument") << QStringLiteral(u"cos² (2x)") << QStringLiteral("cos(2x)^2");
        // The inner power is wrapped before the outer one is added. Unwrapped, f(x)^2^3 would
        // group from the right as f(x)^8, while (f(x)^2)^3 is f(x)^6.
        QTest::newRow("two runs") << QStringLiteral(u"f²(x)³") << QStringLiteral("(f(x)^2)^3");
        QTest::newRow("any name") << QStringLiteral(u"x²(y)") << QStringLiteral("x(y)^2");
        // The end of the argument is found by matching parentheses, so the inner ")" does not end
        // it and "+1" stays outside.
        QTest::newRow("nested argument") << QStringLiteral(u"sin²(a(b))+1") << QStringLiteral("sin(a(b))^2+1");
        // A number cannot be called, so the parentheses after it are no argument and the power
        // stays where it is.
        QTest::newRow("number before run") << QStringLiteral(u"2²(3)") << QStringLiteral("2^2(3)");
        // With no closing parenthesis there is no place behind the argument, and the run is
        // converted where it stands.
        QTest::newRow("unclosed argument") << QStringLiteral(u"sin²(x") << QStringLiteral("sin^2(x");
        QTest::newRow("plus stays") << QStringLiteral(u"x⁺") << QStringLiteral(u"x⁺");
        QTest::newRow("minus alone stays") << QStringLiteral(u"x⁻") << QStringLiteral(u"x⁻");
        // At most one minus belongs to an exponent: the one directly before the digits. The first
        // is left as it is.
        QTest::newRow("double minus") << QStringLiteral(u"x⁻⁻²") << QStringLiteral(u"x⁻^(-2)");
        QTest::newRow("plus before digits") << QStringLiteral(u"2⁺³") << QStringLiteral(u"2⁺^3");
        QTest::newRow("nothing") << QStringLiteral("a+b") << QStringLiteral("a+b");
        // A run never runs on into the digits after it.
        QTest::newRow("run before digits") << QStringLiteral(u"2²3") << QStringLiteral("2^(2)3");
        // The parentheses keep the exponent apart from what follows. Without them the result would
        // read x^23.
        QTest::newRow("run of a name before digits") << QStringLiteral(u"x²3") << QStringLiteral("x^(2)3");
        QTest::newRow("negative run before digits") << QStringLiteral(u"10⁻³5") << QStringLiteral("10^(-3)5");
        // A point after the run matters as well: 2^2.5 would be a different power.
        QTest::newRow("run before a point") << QStringLiteral(u"2².5") << QStringLiteral("2^(2).5");
        // Neighbouring superscript digits form one exponent, 32, and not the tower 3^2.
        QTest::newRow("run of two digits") << QStringLiteral(u"2³²") << QStringLiteral("2^32");
        // A function written without parentheses takes its power after the
        // argument the compiler gives it (sin 30, sin x^2).
        QTest::newRow("function power of a number") << QStringLiteral(u"sin²30") << QStringLiteral("sin(30)^2");
        QTest::newRow("function power, blank") << QStringLiteral(u"sin² 30") << QStringLiteral("sin(30)^2");
        // The argument stops at the plus sign, so the sum is not drawn into the cosine.
        QTest::newRow("function power of a name") << QStringLiteral(u"cos²x+1") << QStringLiteral("cos(x)^2+1");
        // The argument takes its own power along: x^2 goes inside the parentheses and the
        // function's square behind them.
        QTest::newRow("function power of a power") << QStringLiteral(u"sin²x^2") << QStringLiteral("sin(x^2)^2");
        QTest::newRow("function power of a superscript power") << QStringLiteral(u"sin²x³")
                                                                << QStringLiteral("sin(x^3)^2");
        QTest::newRow("function power of a degree literal") << QStringLiteral(u"sin²30°")
                                                             << QStringLiteral(u"sin(30°)^2");
        // The minus sign belongs to the literal 1e-3 and does not end the argument.
        QTest::newRow("function power of an exponent literal") << QStringLiteral(u"tan²1e-3")
                                                                << QStringLiteral("tan(1e-3)^2");
        QTest::newRow("function power of a call") << QStringLiteral(u"sin²f(x)") << QStringLiteral("sin(f(x))^2");
        QTest::newRow("function power of a factorial") << QStringLiteral(u"ln²3!") << QStringLiteral("ln(3!)^2");
        QTest::newRow("inverse power of a number") << QStringLiteral(u"sin⁻¹0.5") << QStringLiteral("sin(0.5)^(-1)");
        // The 2 on the line belongs to the name log2, the raised 2 is the power and 8 is the
        // argument.
        QTest::newRow("function name with digits") << QStringLiteral(u"log2²8") << QStringLiteral("log2(8)^2");
        QTest::newRow("factor before the function") << QStringLiteral(u"2sin²30") << QStringLiteral("2sin(30)^2");
        // Unlike "x²(y)", where parentheses follow, x is not known as a function here, so y is not
        // taken as its argument.
        QTest::newRow("name that is no function") << QStringLiteral(u"x²y") << QStringLiteral("x^2y");
        // With no argument the run stays, for the scanner to refuse.
        QTest::newRow("function power alone") << QStringLiteral(u"sin²") << QStringLiteral(u"sin²");
        // A sign does not start an argument, so this counts as a function without one.
        QTest::newRow("function power before a sign") << QStringLiteral(u"sin²+1") << QStringLiteral(u"sin²+1");
        // Inside square brackets min is a unit and not the function, so its power is converted in
        // place.
        QTest::newRow("unit in brackets named like a function") << QStringLiteral(u"[min²]")
                                                                 << QStringLiteral("[min^2]");
    }
    void toCaret()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        superscriptsToCaret(input, nullptr);
        QCOMPARE(input, expected);
    }

    // The question mark starts a comment. What stands before it is rewritten, what follows keeps
    // its superscripts, and a text without one is rewritten as a whole.
    void beforeComment()
    {
        QCOMPARE(normalizeSuperscriptsBeforeComment(QStringLiteral(u"a ? x²")), QStringLiteral(u"a ? x²"));
        QCOMPARE(normalizeSuperscriptsBeforeComment(QStringLiteral(u"x² ? y²")), QStringLiteral(u"x^2 ? y²"));
        QCOMPARE(normalizeSuperscriptsBeforeComment(QStringLiteral(u"m³")), QStringLiteral("m^3"));
    }

    // An exponent is raised if it consists of digits, or of digits with an optional minus in
    // parentheses, and nothing after it continues the number or name. The column "simplify" turns
    // on the folding of nested powers.
    void toSuperscripts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("simplify");
        QTest::addColumn<QString>("expected");
        QTest::newRow("square") << QStringLiteral("x^2") << false << QStringLiteral(u"x²");
        // The parentheses are dropped, since a raised run shows its own extent.
        QTest::newRow("negative in parentheses") << QStringLiteral("x^(-1)") << false << QStringLiteral(u"x⁻¹");
        QTest::newRow("minus sign") << QStringLiteral(u"x^(−1)") << false << QStringLiteral(u"x⁻¹");
        QTest::newRow("parenthesised") << QStringLiteral("x^(3)") << false << QStringLiteral(u"x³");
        QTest::newRow("all digits") << QStringLiteral("x^1234567890") << false << QStringLiteral(u"x¹²³⁴⁵⁶⁷⁸⁹⁰");
        // The reverse of the step in toCaret: the power moves from behind the argument to the
        // function's name. A group without a name keeps it at the end.
        QTest::newRow("function power") << QStringLiteral("sin(x)^2") << false << QStringLiteral(u"sin²(x)");
        QTest::newRow("group without name") << QStringLiteral("(a+b)^2") << false << QStringLiteral(u"(a+b)²");
        // The exponent goes on past the digits. Raising just the 2 would leave x².5, which no
        // longer means x to the power 2.5.
        QTest::newRow("fraction stays") << QStringLiteral("x^2.5") << false << QStringLiteral("x^2.5");
        QTest::newRow("factorial stays") << QStringLiteral("x^2!") << false << QStringLiteral("x^2!");
        QTest::newRow("name stays") << QStringLiteral("x^2y") << false << QStringLiteral("x^2y");
        QTest::newRow("plus sign stays") << QStringLiteral("x^(+2)") << false << QStringLiteral("x^(+2)");
        QTest::newRow("superscript after stays") << QStringLiteral(u"x^2²") << false << QStringLiteral(u"x^2²");
        QTest::newRow("underscore stays") << QStringLiteral("x^2_1") << false << QStringLiteral("x^2_1");
        QTest::newRow("comma stays") << QStringLiteral("x^2,5") << false << QStringLiteral("x^2,5");
        QTest::newRow("name after group stays") << QStringLiteral("x^(2)a") << false << QStringLiteral("x^(2)a");
        QTest::newRow("unclosed group stays") << QStringLiteral("x^(-2") << false << QStringLiteral("x^(-2");
        // This letter lies outside the basic plane and takes two UTF-16 units. It still has to be
        // recognised as a letter that follows the exponent.
        QTest::newRow("math letter after stays") << QStringLiteral(u"x^2\U0001D70B") << false
                                                 << QStringLiteral(u"x^2\U0001D70B");
        QTest::newRow("math digit not read") << QStringLiteral(u"x^\U0001D7D9") << false
                                             << QStringLiteral(u"x^\U0001D7D9");
        QTest::newRow("chain without simplification") << QStringLiteral("2^2^2") << false << QStringLiteral(u"2²²");
        QTest::newRow("two exponents") << QStringLiteral(u"x^2 + y^(−3)") << false << QStringLiteral(u"x² + y⁻³");
        QTest::newRow("no simplification") << QStringLiteral("(x^2)^3") << false << QStringLiteral(u"(x²)³");
        // Nested powers multiply: 2 × 3 = 6, and the parentheses go.
        QTest::newRow("nested") << QStringLiteral("(x^2)^3") << true << QStringLiteral(u"x⁶");
        // A tower is folded from the right: 3^2 = 9 becomes the exponent of 2.
        QTest::newRow("tower") << QStringLiteral("2^3^2") << true << QStringLiteral(u"2⁹");
        QTest::newRow("tower in parentheses") << QStringLiteral("x^(2^3)") << true << QStringLiteral(u"x⁸");
        // 1000 × 1001 = 1001000 exceeds the limit of 1000000, so nothing is folded, but both
        // exponents are still raised. The next row gives exactly 1000000 and is folded.
        QTest::newRow("beyond the limit")
            << QStringLiteral("(x^1000)^1001") << true << QStringLiteral(u"(x¹⁰⁰⁰)¹⁰⁰¹");
        QTest::newRow("at the limit") << QStringLiteral("(x^1000)^1000") << true << QStringLiteral(u"x¹⁰⁰⁰⁰⁰⁰");
        QTest::newRow("negative tower") << QStringLiteral("2^-3^2") << true << QStringLiteral(u"2^-3²");
        // Exponents may be multiplied only if the parentheses hold a single power. For a sum,
        // (a+x^2)^3 is not a+x^6.
        QTest::newRow("sum base not folded")
            << QStringLiteral("(a+x^2)^3") << true << QStringLiteral(u"(a+x²)³");
        // These parentheses enclose an argument. Folding would change what f is applied to, so the
        // power moves to the name instead.
        QTest::newRow("call not folded") << QStringLiteral("f(x^2)^3") << true << QStringLiteral(u"f³(x²)");
        // The outer exponent is 3! and not 3, so multiplying 2 by 3 would be wrong; the inner
        // power is raised on its own.
        QTest::newRow("factorial exponent not folded")
            << QStringLiteral("(x^2)^3!") << true << QStringLiteral("(x²)^3!");
    }
    // The result is returned as a new string, unlike the two rewrites towards evaluation that
    // change their argument in place.
    void toSuperscripts()
    {
        QFETCH(QString, input);
        QFETCH(bool, simplify);
        QFETCH(QString, expected);
        QCOMPARE(caretExponentsToSuperscripts(input, simplify), expected);
    }

    // Accepted are two or more unsigned whole numbers joined by carets, as long as neither a
    // number nor the result exceeds 1000000. The value 0 in the refused rows is a filler.
    void powerTower_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("value");
        QTest::newRow("two") << QStringLiteral("2^3") << true << qint64(8);
        // From the right, 3^2 = 9 and 2^9 = 512. From the left it would be 8^2 = 64.
        QTest::newRow("right to left") << QStringLiteral("2^3^2") << true << qint64(512);
        QTest::newRow("zero power") << QStringLiteral("7^0") << true << qint64(1);
        QTest::newRow("limit") << QStringLiteral("10^6") << true << qint64(1000000);
        QTest::newRow("beyond limit") << QStringLiteral("10^7") << false << qint64(0);
        // The limit applies to the number itself, even though the exponent is 1.
        QTest::newRow("large number") << QStringLiteral("1000001^1") << false << qint64(0);
        QTest::newRow("single") << QStringLiteral("3") << false << qint64(0);
        QTest::newRow("sign") << QStringLiteral("-2^2") << false << qint64(0);
        QTest::newRow("other character") << QStringLiteral("2^x") << false << qint64(0);
        QTest::newRow("empty part") << QStringLiteral("2^") << false << qint64(0);
    }
    // The result is compared just for accepted input, so the test makes no demand on what is
    // stored when a tower is refused.
    void powerTower()
    {
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        QFETCH(qint64, value);
        qint64 result = 0;
        QCOMPARE(evaluatePowerTower(input, &result), accepted);
        if (accepted)
            QCOMPARE(result, value);
    }
};

// The tests handle strings and create no widgets, so a main function without a GUI application is
// enough.
QUARK_TEST_GUILESS_MAIN(TestSuperscripts)
#include "tst_superscripts.moc"
