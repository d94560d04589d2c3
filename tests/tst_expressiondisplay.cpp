// The display form of expression and result texts: operator spacing, pi
// spellings, root and sum signs, compact units, no-break spaces before unit
// brackets, bracketed conversion targets and superscript exponents. Expected
// texts are written by hand from the typography rules.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "evaluator.h"
#include "expressiondisplay.h"
#include "settings.h"

using namespace ExpressionDisplay;

namespace {

// Expected texts write {nb} where a no-break space belongs, since U+00A0 looks like a blank in
// source. A text without the marker comes back unchanged.
QString nb(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("{nb}"), QString(QChar(0x00A0)));
    return result;
}

} // namespace

// Qt Test finds the private slots by name and feeds each test from the slot with the same name
// plus _data. It runs init and cleanup around every row, so a style set for one row does not reach
// the next.
class TestExpressionDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formatText_data();
    void formatText();
    void shortPaths_data();
    void shortPaths();
    void piSpellings_data();
    void piSpellings();
    void operatorSpacing_data();
    void operatorSpacing();
    void units();
    void numberLiteralEnd_data();
    void numberLiteralEnd();
    void conversionTargets_data();
    void conversionTargets();
    void exponents_data();
    void exponents();

private:
    // Copy of the shared settings taken before a row changes them; cleanup writes it back.
    Settings m_saved;
};

void TestExpressionDisplay::init()
{
    m_saved = *Settings::instance();
    // Style 1 is the base for tests whose tables have no style column. Setting the field is
    // followed by applyNumberFormatStyle here and wherever else the style changes.
    Settings::instance()->numberFormatStyle = 1;
    Settings::instance()->applyNumberFormatStyle();
}

// Runs after a failed row too, because a failing QCOMPARE only returns from the test function.
void TestExpressionDisplay::cleanup()
{
    *Settings::instance() = m_saved;
    Settings::instance()->applyNumberFormatStyle();
}

void TestExpressionDisplay::formatText_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sum") << 1 << "1+2" << "1 + 2";
    QTest::newRow("sign") << 1 << "-2" << "-2";
    // Only the binary minus becomes the typographic sign; the sign inside the parentheses stays an
    // ASCII hyphen.
    QTest::newRow("minus of negative") << 1 << "3-(-2)" << "3 − (-2)";
    QTest::newRow("star") << 1 << "2*3" << "2 × 3";
    QTest::newRow("middle dot") << 1 << "2·3" << "2 · 3";
    QTest::newRow("times sign") << 1 << "2×3" << "2 × 3";
    QTest::newRow("unit brackets") << 1 << "[kg * m / s]" << "[kg·m/s]";
    // A product sign between a number and a unit bracket disappears, so this text and the glued
    // 5[m] end in the same form.
    QTest::newRow("number times unit") << 1 << "5 * [m]" << "5{nb}[m]";
    QTest::newRow("number glued to unit") << 1 << "5[m]" << "5{nb}[m]";
    // Between two names the product sign stays tight; a number on one side, as in 2*x below,
    // brings the spaces back.
    QTest::newRow("names") << 1 << "a*b" << "a×b";
    QTest::newRow("name quotient") << 1 << "a/b" << "a/b";
    QTest::newRow("number times name") << 1 << "2*x" << "2 × x";
    // The hyphen of an ASCII arrow must not be taken for a minus, which would split the arrow.
    QTest::newRow("arrow kept") << 1 << "x -> [km]" << "x -> [km]";
    QTest::newRow("arrow target") << 1 << "x → [km · h]" << "x → [km·h]";
    // Compacting is confined to the brackets: the dot after the closing parenthesis keeps its
    // spaces because a number follows it.
    QTest::newRow("arrow target in parentheses") << 1 << "(x → [km · h]) · 2" << "(x → [km·h]) · 2";
    QTest::newRow("second arrow target") << 1 << "x → [km] → [m · s]" << "x → [km] → [m·s]";
    QTest::newRow("root word") << 1 << "sqrt(4)+SUMMATION(1;2;n)" << "√(4) + ∑(1;2;n)";
    // The sign gives way to the function name only before a parenthesis. Before a bare digit, as
    // in the next row, it stays.
    QTest::newRow("cube root sign") << 1 << "∛(8)" << "cbrt(8)";
    QTest::newRow("cube root before digit") << 1 << "∛8" << "∛8";
    QTest::newRow("grouped") << 3 << "1234567.5+1" << "1 234 567.5 + 1";
    // The input has a decimal point although style 2 shows a comma, so the literal is rewritten
    // and not just spaced.
    QTest::newRow("comma style") << 2 << "1.5*2" << "1,5 × 2";
    // The plus has no right operand and gets no spaces, yet the pi spelling is still replaced.
    QTest::newRow("rejected scan") << 1 << "pi+" << "π+";
}

void TestExpressionDisplay::formatText()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Replaces the style 1 that init has set, and has to be applied before format runs.
    Settings::instance()->numberFormatStyle = style;
    Settings::instance()->applyNumberFormatStyle();
    QCOMPARE(format(text, settingsNow()), nb(expected));
}

void TestExpressionDisplay::shortPaths_data()
{
    // The columns repeat those of formatText_data because shortPaths runs formatText, whose QFETCH
    // calls look them up by name.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Texts already in display form come back as they are.
    QTest::newRow("spaced sum") << 1 << "1 + 2" << "1 + 2";
    QTest::newRow("spaced quotients") << 1 << "1 / 3 + 1 / 7" << "1 / 3 + 1 / 7";
    QTest::newRow("spaced calls") << 1 << "sin(0.5) + cos(0.5)" << "sin(0.5) + cos(0.5)";
    QTest::newRow("superscript power") << 1 << "2¹⁰ + 3 × 4 − 5 / 6" << "2¹⁰ + 3 × 4 − 5 / 6";
    QTest::newRow("plain number") << 1 << "0.47619047619047619048" << "0.47619047619047619048";
    // Only the blanks before the unit brackets change, to no-break spaces; the rest is already in
    // display form.
    QTest::newRow("spaced units") << 1 << "12 [m] × 3 [s]" << "12{nb}[m] × 3{nb}[s]";
    QTest::newRow("spaced unit sum") << 1 << "5 [km] + 3 [mi]" << "5{nb}[km] + 3{nb}[mi]";
    // Spaced texts that still change.
    QTest::newRow("spaced dot between calls") << 1 << "exp(1.5) · ln(7)" << "exp(1.5)·ln(7)";
    QTest::newRow("double spaces") << 1 << "1  +  2" << "1 + 2";
    // A no-break space typed before an operator turns into a plain blank; it is kept for unit
    // brackets.
    QTest::newRow("no-break space before sign") << 1 << "1\u00A0+ 2" << "1 + 2";
    QTest::newRow("spaced product before bracket") << 1 << "2 × [m]" << "2{nb}[m]";
    QTest::newRow("spaced ASCII minus") << 1 << "1 - 2" << "1 − 2";
    // The en dash typed here is read as a minus and comes out as U+2212.
    QTest::newRow("spaced look-alike dash") << 1 << "1 – 2 + 3" << "1 − 2 + 3";
    QTest::newRow("spaced inside brackets") << 1 << "[m · s]" << "[m·s]";
    // Literals, names, parentheses and signs.
    QTest::newRow("complex product") << 1 << "(1+2i) · (3−4i)" << "(1 + 2i)·(3 − 4i)";
    QTest::newRow("complex sum") << 1 << "11+2i" << "11 + 2i";
    // The star becomes a tight × between parentheses, while the sums inside the groups are spaced.
    QTest::newRow("star between groups") << 1 << "(1+2i)*(3-4i)" << "(1 + 2i)×(3 − 4i)";
    QTest::newRow("name and sign") << 1 << "2*x-1" << "2 × x − 1";
    // A percent sign ends a number, so the quotient is spaced, unlike a/b between names. The
    // factorial in the next row acts the same way.
    QTest::newRow("percent quotient") << 1 << "5%/2" << "5% / 2";
    QTest::newRow("factorial quotient") << 1 << "10!/2" << "10! / 2";
    // Literals and words the scanner reads its own way.
    QTest::newRow("exponent with sign") << 1 << "1.5e-7+1" << "1.5e-7 + 1";
    QTest::newRow("upper-case exponent") << 1 << "1E5+1" << "1e5 + 1";
    QTest::newRow("hexadecimal") << 1 << "0x1F+1" << "0x1F + 1";
    QTest::newRow("conversion word") << 1 << "a+b in c" << "a + b in c";
    // Three digits after the point could pass for a thousands group; they must stay a fraction,
    // giving 0,125.
    QTest::newRow("three fraction digits, comma style") << 2 << "0.125+1" << "0,125 + 1";
    QTest::newRow("grouped thousands") << 5 << "1234.5+1" << "1,234.5 + 1";
    // Everything from the question mark on is a comment, so its a+b stays unspaced.
    QTest::newRow("comment") << 1 << "1 ? a+b" << "1 ? a+b";
    QTest::newRow("pi word") << 1 << "2*pi" << "2 × π";
    QTest::newRow("superscripts in brackets") << 1 << "27.5[m·s⁻¹]" << "27.5{nb}[m·s⁻¹]";
    QTest::newRow("arrow target") << 1 << "x → [km · h]" << "x → [km·h]";
    QTest::newRow("arrow target in parentheses") << 1 << "(x → [km · h]) · 2" << "(x → [km·h]) · 2";
    QTest::newRow("second arrow target") << 1 << "x → [km] → [m · s]" << "x → [km] → [m·s]";
    // Runs of up to three digits with signs and parentheses take the spacing
    // alone under any style; a fourth digit takes the digit groups too.
    QTest::newRow("short runs, underscore style") << 11 << "999+123-(4)^5" << "999 + 123 − (4)^5";
    QTest::newRow("lone short number, underscore style") << 11 << "123" << "123";
    QTest::newRow("short runs with a product, comma style") << 5 << "12*345" << "12 × 345";
    // Grouping starts at the fourth digit: 1234 becomes 1_234 while 999 in the same text stays
    // whole.
    QTest::newRow("run of four, underscore style") << 11 << "999+1234" << "999 + 1_234";
    QTest::newRow("run of four after a sign, comma style") << 5 << "1000-1" << "1,000 − 1";
}

// The same check as formatText, on its own table of texts.
void TestExpressionDisplay::shortPaths()
{
    formatText();
}

// The word is replaced only when it stands alone: a letter, digit or underscore touching either
// side keeps it as typed, so 2 pi changes and 2pi does not.
void TestExpressionDisplay::piSpellings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("word") << "2 pi" << "2 π";
    QTest::newRow("in parentheses") << "(pi)" << "(π)";
    QTest::newRow("digit before") << "2pi" << "2pi";
    QTest::newRow("subscript name") << "pi_1" << "pi_1";
    QTest::newRow("pipe") << "pipe" << "pipe";
    QTest::newRow("epic") << "epic" << "epic";
    QTest::newRow("digit after") << "pi2" << "pi2";
    QTest::newRow("upper case") << "PI" << "PI";
    // Both letters lie beyond U+FFFF and take two UTF-16 units each in a QString, so a replacement
    // working on single units would miss them.
    QTest::newRow("math letters") << QString::fromUcs4(U"\U0001D70B+\U0001D7B9") << "π+π";
}

void TestExpressionDisplay::piSpellings()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(replacePiSpellings(text), expected);
}

void TestExpressionDisplay::operatorSpacing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unit names outside brackets") << "kg × m" << "kg×m";
    QTest::newRow("parenthesised quotient") << "(a) / (b)" << "(a)/(b)";
    QTest::newRow("numbers keep spaces") << "2 × 3" << "2 × 3";
    // After a factorial the minus is binary, not a sign, so it is spaced and made typographic.
    QTest::newRow("factorial before") << "3!-1" << "3! − 1";
    QTest::newRow("percent before") << "5%+1" << "5% + 1";
    // A minus right after another operator is a sign: it stays ASCII and touches its number.
    QTest::newRow("unary after operator") << "2*-3" << "2 × -3";
}

void TestExpressionDisplay::operatorSpacing()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(spaceBinaryOperators(text, settingsNow()), nb(expected));
}

void TestExpressionDisplay::units()
{
    // Spaces go only inside brackets. The × is not turned into a dot here, and the quotient in the
    // comment is left alone.
    QCOMPARE(compactUnitOperators(QStringLiteral("[m / s] + [kg × m] → [km · h] ? a / b")),
             QStringLiteral("[m/s] + [kg×m] → [km·h] ? a / b"));
    // A bracket that is never closed leaves the text as it was.
    QCOMPARE(compactUnitOperators(QStringLiteral("[m / s")), QStringLiteral("[m / s"));
    // The dot is dropped only after a digit; after the name x it stays.
    QCOMPARE(joinDigitAndUnit(QStringLiteral("2 · [m] + x · [s]")), nb("2{nb}[m] + x · [s]"));
    // An existing blank is replaced rather than doubled, and the next check inserts one where none
    // was typed.
    QCOMPARE(insertNoBreakSpaceBeforeUnit(QStringLiteral("12.5 [m]")), nb("12.5{nb}[m]"));
    QCOMPARE(insertNoBreakSpaceBeforeUnit(QStringLiteral("12.5[m]")), nb("12.5{nb}[m]"));
    QCOMPARE(insertNoBreakSpaceBeforeUnit(QStringLiteral("x [m]")), QStringLiteral("x [m]"));
    QCOMPARE(insertNoBreakSpaceBeforeUnit(QStringLiteral("[m]")), QStringLiteral("[m]"));
}

void TestExpressionDisplay::numberLiteralEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // Trailing blanks do not hide the literal before them.
    QTest::newRow("decimal") << "x + 12.5 " << true;
    QTest::newRow("signed exponent") << "−1e-5" << true;
    QTest::newRow("hex") << "0x1F" << true;
    QTest::newRow("name") << "x" << false;
    QTest::newRow("glued name") << "2x" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("binary") << "+ 0b101" << true;
    // Without blanks around the sign the name counts as part of the ending, unlike in x + 12.5
    // above.
    QTest::newRow("name glued by sign") << "x+1,5" << false;
    QTest::newRow("exponent") << "1e5" << true;
    QTest::newRow("hex runs into a letter") << "0x1G" << false;
    QTest::newRow("two radix characters") << "1.2.3" << false;
    QTest::newRow("sign alone") << "−" << false;
}

void TestExpressionDisplay::numberLiteralEnd()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(endsWithNumberLiteral(text), expected);
}

void TestExpressionDisplay::conversionTargets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("interpreted");
    QTest::addColumn<QString>("expected");
    // The typed text has a unit, and the interpreted form shows km in brackets, so the target gets
    // them too. The typed arrow is kept.
    QTest::newRow("interpreted has brackets") << "1 [mi] -> km" << "1 [mi] → [km]" << "1 [mi] -> [km]";
    QTest::newRow("typed units") << "1 [mi] → km ? trip" << "" << "1 [mi] → [km] ? trip";
    // With no brackets in either text, km may be a plain name and is left bare.
    QTest::newRow("no units anywhere") << "x -> km" << "x → km" << "x -> km";
    QTest::newRow("already bracketed") << "1 [m] -> [km]" << "1 [m] → [km]" << "1 [m] -> [km]";
    QTest::newRow("empty target") << "1 [m] -> " << "" << "1 [m] -> ";
    QTest::newRow("no arrow") << "1 [m]" << "1 [m] → [km]" << "1 [m]";
    // A target ends where its group closes or divides, at the next arrow
    // or at a comment; each target of a chain gets its own brackets.
    QTest::newRow("in parentheses") << "2 · (3 [m] → cm)" << "2*(3 [m] in [cm])" << "2 · (3 [m] → [cm])";
    QTest::newRow("in a call") << "numval(5000 [m] → km)" << "numval(5000 [m] in [km])"
                               << "numval(5000 [m] → [km])";
    // The semicolon between arguments ends the target, so the second argument stays outside the
    // brackets.
    QTest::newRow("in one argument") << "max(3 [m] → cm; 1 [m])" << "" << "max(3 [m] → [cm]; 1 [m])";
    QTest::newRow("in nested groups") << "((3 [m] → cm)) · 2" << "" << "((3 [m] → [cm])) · 2";
    QTest::newRow("chain") << "1 [km] → m → cm" << "1 [km] in [m] -> [cm]" << "1 [km] → [m] → [cm]";
    QTest::newRow("chain, last bracketed") << "1 [km] → m -> [cm]" << "" << "1 [km] → [m] -> [cm]";
    // Parentheses opened within the target belong to it; only the comment ends it, and the blank
    // before the question mark stays outside.
    QTest::newRow("target with its own parentheses") << "1 [J] → kg·(m/s)^2 ? energy" << ""
                                                     << "1 [J] → [kg·(m/s)^2] ? energy";
}

void TestExpressionDisplay::conversionTargets()
{
    QFETCH(QString, text);
    QFETCH(QString, interpreted);
    QFETCH(QString, expected);
    QCOMPARE(bracketConversionTarget(text, interpreted), expected);
    int length = 0;
    // The last arrow counts: in "a -> b → c" it stands at index 7 and is one character long,
    // whereas the ASCII arrow below has length 2.
    QCOMPARE(conversionTargetIndex(QStringLiteral("a -> b → c"), &length), 7);
    QCOMPARE(length, 1);
    QCOMPARE(conversionTargetIndex(QStringLiteral("a -> b"), &length), 2);
    QCOMPARE(length, 2);
    // The word in is not an arrow, so the result is -1; the length argument may be left out.
    QCOMPARE(conversionTargetIndex(QStringLiteral("a in b")), -1);
}

void TestExpressionDisplay::exponents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("negative") << "1.5e-7" << "1.5 × 10⁻⁷";
    QTest::newRow("typographic minus") << "−2.5e−12" << "−2.5 × 10⁻¹²";
    // The plus is dropped but the padding zero is kept, so +03 becomes ⁰³.
    QTest::newRow("padded") << "2E+03" << "2 × 10⁰³";
    QTest::newRow("zero") << "4e0" << "4 × 10⁰";
    // In a hexadecimal literal the e is a digit, not an exponent mark.
    QTest::newRow("hex") << "0x1e3" << "0x1e3";
    QTest::newRow("no exponent") << "12.5" << "12.5";
    QTest::newRow("in a list") << "{1e5; 2e-1}" << "{1 × 10⁵; 2 × 10⁻¹}";
    // Covers all ten digits, since the superscripts ¹, ² and ³ lie apart from the others in
    // Unicode and cannot be reached by one fixed offset.
    QTest::newRow("every digit") << "1e1234567890" << "1 × 10¹²³⁴⁵⁶⁷⁸⁹⁰";
    QTest::newRow("runs into a letter") << "1.5e3x" << "1.5e3x";
    QTest::newRow("after a letter") << "x1e5" << "x1e5";
    QTest::newRow("beside hex") << "3e−4 + 0x1e5" << "3 × 10⁻⁴ + 0x1e5";
    QTest::newRow("explicit plus") << "2.5E+10" << "2.5 × 10¹⁰";
    // The digit groups of a literal of another base are its digits, never a
    // decimal number with an exponent.
    QTest::newRow("hex groups of a blank") << "0x1 2E09" << "0x1 2E09";
    QTest::newRow("hex groups of an underscore") << "0x1_2E09" << "0x1_2E09";
    QTest::newRow("hex groups and fraction") << "0x1 2E09.8E3" << "0x1 2E09.8E3";
    QTest::newRow("negative hex groups") << "−0xE0 E0E0 E0E0" << "−0xE0 E0E0 E0E0";
    // The hexadecimal literal ends at the plus, so the 1e5 after it is decimal again and is
    // rewritten.
    QTest::newRow("exponent after hex groups") << "0x1 2E09 + 1e5" << "0x1 2E09 + 1 × 10⁵";
}

void TestExpressionDisplay::exponents()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormatting::superscriptExponents(text), expected);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QUARK_TEST_GUILESS_MAIN(TestExpressionDisplay)
#include "tst_expressiondisplay.moc"
