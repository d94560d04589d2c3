// The expression scanner: text to tokens (type, text, position, size),
// validity, number-literal normalisation and the sexagesimal literals.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "modestestsupport.h"
#include "evalcontext.h"
#include "settings.h"
#include "sexagesimal.h"
#include "token.h"

namespace {

// Any type outside the seven cases comes out as "?", so a token of an unexpected kind shows up as
// a mismatch in the compared text. A bracket's letter is the bracket sign itself, which is why a
// square bracket reads "( [": first the type, then the token's text.
const char *typeLetter(int type)
{
    switch (type) {
    case Token::Number:
        return "N";
    case Token::Identifier:
        return "I";
    case Token::UnitName:
        return "U";
    case Token::Operator:
        return "O";
    case Token::OpeningBracket:
        return "(";
    case Token::ClosingBracket:
        return ")";
    case Token::ArgumentSeparator:
        return ";";
    default:
        return "?";
    }
}

// "N 2 @0+2, O + @2+1, ..." followed by " !" when the list is invalid.
QString describe(const TokenList &tokens)
{
    // With no tokens the joined text is empty, so an invalid line without tokens gives " !" with
    // its leading blank, while a valid empty line gives "". The expected strings in the tables
    // rely on that blank.
    QStringList parts;
    for (const Token &t : tokens)
        parts << QStringLiteral("%1 %2 @%3+%4").arg(QLatin1String(typeLetter(t.type)), t.text).arg(t.position).arg(t.size);
    QString text = parts.join(QStringLiteral(", "));
    if (!tokens.valid)
        text += QStringLiteral(" !");
    return text;
}

} // namespace

// QTest runs a slot once for each row that the slot of the same name ending in _data has filled
// in. Two things carry over between slots: the current settings, which settingsNow() picks up at
// the call, and the scans kept from earlier lines, which forgetRecentScans() drops.
class ScannerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Plain style and "." as the radix, whatever the machine's locale.
        Settings::setRadixCharacter('.');
        // This runs once before the other slots, and the tables of tokens and
        // scannedTextIsRewritten count on it. A slot that needs another style sets it itself or
        // builds its own EvalContext.
        useStyle(Settings::PlainDot);
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Blanks belong to token spans. The number 2 takes the blank after it (0+2), the sign
        // takes none (2+1), and the 3 takes the blank before it (3+2), so here each span starts
        // where the last one ended.
        QTest::newRow("2 + 3") << "2 + 3" << "N 2 @0+2, O + @2+1, N 3 @3+2";
        // The blank inside the digits and the one after them both count towards the size: "1 000 "
        // is six characters, although the token's text has four.
        QTest::newRow("spaced thousands") << "1 000 + 2" << "N 1000 @0+6, O + @6+1, N 2 @7+2";
        QTest::newRow("underscore group") << "1_000" << "N 1000 @0+5";
        // Digit-group separators go, whatever their width; any other
        // character that cannot belong to an expression fails the line, in
        // a number, before one or after it, and never joins two numbers.
        QTest::newRow("symbol before a number") << QString::fromUtf8("§5") << " !";
        QTest::newRow("symbol alone") << QString::fromUtf8("§") << " !";
        QTest::newRow("symbol between digits") << QStringLiteral(u"1\u00AB2") << " !";
        QTest::newRow("unsupported operator between numbers") << QStringLiteral(u"2\u22273") << " !";
        QTest::newRow("floor brackets around a number") << QStringLiteral(u"\u230A3.7\u230B") << " !";
        // Tokens finished before the bad character stay in the list, but the number being read is
        // lost with it: 2 and + remain, 3 does not. Compare "12#" below, where the number is kept.
        QTest::newRow("symbol after a sum") << QStringLiteral(u"2+3§") << "N 2 @0+1, O + @1+1 !";
        QTest::newRow("symbol in an exponent") << QStringLiteral(u"1e\u00AB3") << " !";
        QTest::newRow("symbol after exponent digits") << QStringLiteral(u"1e3\u00AB") << " !";
        QTest::newRow("symbol after a spaced number") << QStringLiteral(u"12 §") << " !";
        // The size counts the typed characters, seven digits and two thin spaces, so it is 9 while
        // the text holds only the digits.
        QTest::newRow("thin-space groups") << QStringLiteral(u"1\u2009000\u2009000") << "N 1000000 @0+9";
        QTest::newRow("narrow no-break space group") << QStringLiteral(u"1\u202F000") << "N 1000 @0+5";
        QTest::newRow("figure space group") << QStringLiteral(u"1\u2007000") << "N 1000 @0+5";
        QTest::newRow("quotation mark group") << QStringLiteral(u"5\u2019000") << "N 5000 @0+5";
        QTest::newRow("Arabic thousands group") << QStringLiteral(u"5\u066C000") << "N 5000 @0+5";
        // Separators are dropped in the exponent as well, and the exponent letter is written as a
        // capital: five typed characters give the four of 1E10.
        QTest::newRow("underscore groups in an exponent") << "1e1_0" << "N 1E10 @0+5";
        // Braces give no tokens of their own, yet their characters are counted in the spans next
        // to them: "{1" is 0+2 and "2}" is 3+2.
        QTest::newRow("list braces pass") << "{1;2}" << "N 1 @0+2, ; ; @2+1, N 2 @3+2";
        // Prefix letters become small and hexadecimal digits become capitals, so different
        // spellings of one literal give the same token text.
        QTest::newRow("0XFF") << "0XFF" << "N 0xFF @0+4";
        // The text can be longer than the span: "#" is spelled out as 0x, giving four characters
        // of text for three typed.
        QTest::newRow("#ff") << "#ff" << "N 0xFF @0+3";
        QTest::newRow("0B101") << "0B101" << "N 0b101 @0+5";
        // The 2 is no binary digit. The number read so far is closed as 0b10 over four characters
        // and kept, and the line is marked invalid instead of starting a new number at the 2.
        QTest::newRow("0b102") << "0b102" << "N 0b10 @0+4 !";
        QTest::newRow("0d12") << "0d12" << "N 0d12 @0+4";
        QTest::newRow("2e3") << "2e3" << "N 2E3 @0+3";
        QTest::newRow("2e-3") << "2e-3" << "N 2E-3 @0+4";
        // The minus sign U+2212 is taken in an exponent but written there as ASCII "-". As an
        // operator it keeps its own character, as in "minus sign between numbers".
        QTest::newRow("2e minus sign 3") << QString::fromUtf8("2e\u22123") << "N 2E-3 @0+4";
        // An exponent letter without digits after it is handed back: the number ends at 2 and the
        // e becomes a name, and the line stays valid.
        QTest::newRow("2e") << "2e" << "N 2 @0+1, I e @1+1";
        // The h is no hexadecimal digit, yet it is kept inside the literal and written as a
        // capital, followed by its own digits.
        QTest::newRow("0x1h2") << "0x1h2" << "N 0x1H2 @0+5";
        // An exponent may carry a base prefix of its own; its x stays small while the exponent
        // letter becomes E.
        QTest::newRow("1e0x10") << "1e0x10" << "N 1E0x10 @0+6";
        // An exponent takes no radix point, so the number closes as 1E2 over three characters and
        // the line fails at the point.
        QTest::newRow("1e2.5") << "1e2.5" << "N 1E2 @0+3 !";
        QTest::newRow("12#") << "12#" << "N 12 @0+2 !";
        // The word "in" becomes an operator, not a name, and is matched without regard to case. It
        // has to be the whole word: "inch" further down stays one name. Outside square brackets m
        // is a name, not a unit.
        QTest::newRow("3 in m") << "3 in m" << "N 3 @0+2, O in @2+2, I m @4+2";
        QTest::newRow("3 IN m") << "3 IN m" << "N 3 @0+2, O IN @2+2, I m @4+2";
        QTest::newRow("3 arrow m") << QString::fromUtf8("3 \u2192 m") << QString::fromUtf8("N 3 @0+2, O \u2192 @2+1, I m @3+2");
        QTest::newRow("inch") << "inch" << "I inch @0+4";
        // Positions count in the rewritten line "1 -> 2", not in the typed one. The blank between
        // the two signs is gone, so the 2 has its span at 4, where the typed text would put it at
        // 5.
        QTest::newRow("- > becomes ->") << "1 - > 2" << "N 1 @0+2, O -> @2+2, N 2 @4+2";
        QTest::newRow("minus sign spaces >") << QString::fromUtf8("1 \u2212  > 2") << "N 1 @0+2, O -> @2+2, N 2 @4+2";
        // A superscript is spelled out as ^ and a digit, so the line reads [m^2] and the closing
        // bracket moves from index 3 to 4. A name within square brackets is a unit.
        QTest::newRow("[m²]") << QString::fromUtf8("[m\u00B2]") << "( [ @0+1, U m @1+1, O ^ @2+1, N 2 @3+1, ) ] @4+1";
        QTest::newRow("[s⁻¹]") << QString::fromUtf8("[s\u207B\u00B9]")
                               << QString::fromUtf8("( [ @0+1, U s @1+1, O ^ @2+1, O \u2212 @3+1, N 1 @4+1, ) ] @5+1");
        // Within brackets a leading u stands for the micro sign if the result is a known unit. The
        // next row keeps uq as typed, since it names none.
        QTest::newRow("[uF]") << "[uF]" << QString::fromUtf8("( [ @0+1, U \u00B5F @1+2, ) ] @3+1");
        QTest::newRow("[us] stays when no unit") << "[uq]" << "( [ @0+1, U uq @1+2, ) ] @3+1";
        // At the start of a name the degree sign is part of the name. Directly after a number, as
        // in the next row, it is read as the mark of an angle instead.
        QTest::newRow("°C outside brackets") << QString::fromUtf8("\u00B0C") << QString::fromUtf8("I \u00B0C @0+2");
        // The mark is counted in the number (0+3), and the unit is added as three tokens of size 0
        // at position 3, because no typed characters stand for them. The C that follows starts at
        // that same position.
        QTest::newRow("30°C") << QString::fromUtf8("30\u00B0C")
                              << QString::fromUtf8("N 30 @0+3, ( [ @3+0, U degree @3+0, ) ] @3+0, I C @3+1");
        // A closing bracket without an opening one is still listed, then scanning stops, so the b
        // is missing.
        QTest::newRow("a ] b") << "a ] b" << "I a @0+1, ) ] @1+2 !";
        QTest::newRow("[m") << "[m" << "( [ @0+1, U m @1+1 !";
        QTest::newRow("comment") << "5 ? note" << "N 5 @0+2";
        // A single "<" is no operator, although "<<" is one, so the line fails there with the x
        // already listed.
        QTest::newRow("x<2") << "x<2" << "I x @0+1 !";
        // A name cannot start with "_" or "$", but once it has started it can hold both, and
        // digits too, as "a_1$" shows.
        QTest::newRow("_x") << "_x" << " !";
        QTest::newRow("$x") << "$x" << " !";
        QTest::newRow("a_1$") << "a_1$" << "I a_1$ @0+4";
        // The comma is read as a radix character, so the call has the single argument 1.2.
        // Arguments are separated by ";", as the next row shows.
        QTest::newRow("f(1,2)") << "f(1,2)" << "I f @0+1, ( ( @1+1, N 1.2 @2+3, ) ) @5+1";
        QTest::newRow("arguments") << "f(1;2)" << "I f @0+1, ( ( @1+1, N 1 @2+1, ; ; @3+1, N 2 @4+1, ) ) @5+1";
        QTest::newRow("shift and power") << "2**3<<1" << "N 2 @0+1, O ** @1+2, N 3 @3+1, O << @4+2, N 1 @6+1";
        QTest::newRow("bitwise not") << "~5" << "O ~ @0+1, N 5 @1+1";
        // The ohm sign U+2126 is replaced by the Greek capital omega U+03A9, so both spellings
        // name the same unit.
        QTest::newRow("ohm look-alike") << QString::fromUtf8("[k\u2126]") << QString::fromUtf8("( [ @0+1, U k\u03A9 @1+2, ) ] @3+1");
        // The value is given in the smallest unit typed: 12 * 60 + 30 = 750 arcminutes. The unit
        // follows in brackets of size 0, as with 30°C.
        QTest::newRow("degree literal") << QString::fromUtf8("12\u00B030\u2032")
                                        << "N 750 @0+6, ( [ @6+0, U arcminute @6+0, ) ] @6+0";
        // Colons make a time: 1 * 3600 + 30 * 60 + 15 = 5415 seconds.
        QTest::newRow("time literal") << "1:30:15" << "N 5415 @0+7, ( [ @7+0, U second @7+0, ) ] @7+0";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("thousands comma") << "1,000" << "N 1000 @0+5";
        // A root or summation sign is a name of its own, never the start of one.
        QTest::newRow("root sign and number") << QStringLiteral(u"\u221A2") << QStringLiteral(u"I \u221A @0+1, N 2 @1+1");
        QTest::newRow("cube root sign and name") << QStringLiteral(u"\u221Bx") << QStringLiteral(u"I \u221B @0+1, I x @1+1");
        QTest::newRow("factor, root sign, number") << QStringLiteral(u"2\u221A9")
                                                   << QStringLiteral(u"N 2 @0+1, I \u221A @1+1, N 9 @2+1");
        QTest::newRow("two root signs") << QStringLiteral(u"\u221A\u221A16")
                                        << QStringLiteral(u"I \u221A @0+1, I \u221A @1+1, N 16 @2+2");
        QTest::newRow("summation sign and bracket") << QStringLiteral(u"\u2211(1;2;n)")
                                                    << QStringLiteral(u"I \u2211 @0+1, ( ( @1+1, N 1 @2+1, ; ; @3+1, N 2 @4+1, ; ; @5+1, I n @6+1, ) ) @7+1");
        // Operator look-alikes are operators, never characters dropped from a number.
        QTest::newRow("en dash between numbers") << QStringLiteral(u"5 \u2013 6")
                                                 << QStringLiteral(u"N 5 @0+2, O \u2212 @2+1, N 6 @3+2");
        QTest::newRow("dot operator between numbers") << QStringLiteral(u"5\u22C56")
                                                      << QStringLiteral(u"N 5 @0+1, O \u00D7 @1+1, N 6 @2+1");
        // Blanks between digits join them however many there are: two blanks give 56 over four
        // characters, not two numbers.
        QTest::newRow("only blanks between numbers") << "5  6" << "N 56 @0+4";
        QTest::newRow("no-break space group") << QStringLiteral(u"1\u00A0000") << "N 1000 @0+5";
        // The sign is a name of its own at the start of one, but it continues a name that has
        // already begun.
        QTest::newRow("sign inside a name") << QStringLiteral(u"a\u221A2") << QStringLiteral(u"I a\u221A2 @0+3");
        // Runs of decimal digits, in plain and prefixed literals.
        QTest::newRow("long literal") << "12345678901234567890.0625+1"
                                      << "N 12345678901234567890.0625 @0+25, O + @25+1, N 1 @26+1";
        QTest::newRow("hex digits and letters") << "0x12ab34cD" << "N 0x12AB34CD @0+10";
        QTest::newRow("binary digit run stops at 2") << "0b1012" << "N 0b101 @0+5 !";
        QTest::newRow("octal digit run stops at 8") << "0o178" << "N 0o17 @0+4 !";
        QTest::newRow("digits, then exponent") << "125e2" << "N 125E2 @0+5";
        QTest::newRow("digits at the end") << "7*123" << "N 7 @0+1, O * @1+1, N 123 @2+3";
        QTest::newRow("minus sign between numbers")
            << QStringLiteral(u"5\u22123") << QStringLiteral(u"N 5 @0+1, O \u2212 @1+1, N 3 @2+1");
        // The scanner does not ask for a missing operand; an operator at the end of the line is
        // valid here.
        QTest::newRow("two-character operator at the end") << "2<<" << "N 2 @0+1, O << @1+2";
        // Token texts that grow and shrink along the line.
        QTest::newRow("numbers of three lengths") << "12345 + 6 + 789"
                                                  << "N 12345 @0+6, O + @6+1, N 6 @7+3, O + @10+1, N 789 @11+4";
        QTest::newRow("names of three lengths") << "abc+d*ef" << "I abc @0+3, O + @3+1, I d @4+1, O * @5+1, I ef @6+2";
        QTest::newRow("name, then number") << "sin 12" << "I sin @0+3, N 12 @3+3";
        // Texts of digits, the five arithmetic signs, parentheses and blanks:
        // a blank before a token opens its span, a blank after a number
        // closes into it, a blank between digits joins them.
        QTest::newRow("parenthesised sum") << "(1+2)*3"
                                           << "( ( @0+1, N 1 @1+1, O + @2+1, N 2 @3+1, ) ) @4+1, O * @5+1, N 3 @6+1";
        // The blanks at the start open the span of the 2 and those at the end close the span of
        // the 10, so the spans 0+4, 4+1 and 5+5 cover the ten characters without a gap.
        QTest::newRow("blanks at both ends") << "  2 ^ 10  " << "N 2 @0+4, O ^ @4+1, N 10 @5+5";
        QTest::newRow("double star") << "2**3" << "N 2 @0+1, O ** @1+2, N 3 @3+1";
        // Two stars with a blank between them stay two operators, unlike "- >", which is joined
        // into one.
        QTest::newRow("stars apart") << "2* *3" << "N 2 @0+1, O * @1+1, O * @2+2, N 3 @4+1";
        // The zero is kept when the blank is dropped, as a number's text is not reduced to its
        // value.
        QTest::newRow("zero, blank, digit") << "0 5" << "N 05 @0+3";
        QTest::newRow("leading zeros") << "007" << "N 007 @0+3";
        QTest::newRow("signs in a row") << "-(3)/4^-2"
                                        << "O - @0+1, ( ( @1+1, N 3 @2+1, ) ) @3+1, O / @4+1, N 4 @5+1, O ^ @6+1, "
                                           "O - @7+1, N 2 @8+1";
        QTest::newRow("empty parentheses") << "()" << "( ( @0+1, ) ) @1+1";
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("digits apart") << "1 2 3+4" << "N 123 @0+5, O + @5+1, N 4 @6+1";
        QTest::newRow("number before a parenthesis") << "12 (3)" << "N 12 @0+3, ( ( @3+1, N 3 @4+1, ) ) @5+1";
        // The 28 digits are more than a 64-bit integer can hold, so the run has to be carried as
        // text. The blank after it makes the size 29.
        QTest::newRow("long digit run") << "1234567890123456789012345678 - 1"
                                        << "N 1234567890123456789012345678 @0+29, O - @29+1, N 1 @30+2";
    }

    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(describe(tokenizeExpression(text, settingsNow())), expected);
    }

    // Every line scanned again afresh (none of its scans kept) gives the same
    // tokens: texts shared with earlier scans are not changed by later ones.
    void tokensScannedAgain_data() { tokens_data(); }
    void tokensScannedAgain()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The second line differs from the table's rows in the lengths of its number and name. If
        // its scan wrote into texts shared with the first scan, the next round would show the
        // change.
        for (int round = 0; round < 3; ++round) {
            forgetRecentScans();
            QCOMPARE(describe(tokenizeExpression(text, settingsNow())), expected);
            forgetRecentScans();
            QCOMPARE(describe(tokenizeExpression(QStringLiteral("987654321 * xyz"), settingsNow())),
                     QStringLiteral("N 987654321 @0+10, O * @10+1, I xyz @11+4"));
        }
    }

    // A line scanned under one number-format style and scanned again under
    // another gives the tokens of a fresh scan under the second: a line
    // without separators or marks reads alike under both, one with them may
    // not.
    void scannedUnderAnotherStyle_data()
    {
        // The second and third columns hold the expected tokens of the same text under the two
        // styles.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("plain sum") << "12+3" << "N 12 @0+2, O + @2+1, N 3 @3+1"
                                   << "N 12 @0+2, O + @2+1, N 3 @3+1";
        QTest::newRow("names and calls") << "x^2 - sin(y)"
                                         << "I x @0+1, O ^ @1+1, N 2 @2+2, O - @4+1, I sin @5+4, ( ( @9+1, I y @10+1, ) ) @11+1"
                                         << "I x @0+1, O ^ @1+1, N 2 @2+2, O - @4+1, I sin @5+4, ( ( @9+1, I y @10+1, ) ) @11+1";
        // The style decides what the point means: it is the radix point in the first reading and a
        // thousands separator, which is dropped, in the second. The span is five characters both
        // times.
        QTest::newRow("dot groups thousands") << "1.234+5" << "N 1.234 @0+5, O + @5+1, N 5 @6+1"
                                              << "N 1234 @0+5, O + @5+1, N 5 @6+1";
        QTest::newRow("comma is the radix") << "2,5*2" << "N 2.5 @0+3, O * @3+1, N 2 @4+1"
                                            << "N 2.5 @0+3, O * @3+1, N 2 @4+1";
    }
    void scannedUnderAnotherStyle()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QString, grouped);
        EvalContext plainContext = settingsNow();
        plainContext.numberFormatStyle = Settings::PlainDot;
        plainContext.radixCharacter = '.';
        // Copied from the plain context, so the two differ in the style and its radix character
        // alone, and a difference in the tokens can come from nothing else.
        EvalContext groupedContext = plainContext;
        groupedContext.numberFormatStyle = Settings::DotCommaGroupedFraction;
        groupedContext.radixCharacter = ',';
        // Both orders are tried, each from an empty store: here the plain scan is the earlier one
        // when the grouped scan runs, below it is the other way round. A kept scan reused under
        // the wrong style would fail in one of them.
        forgetRecentScans();
        QCOMPARE(describe(tokenizeExpression(text, plainContext)), plain);
        QCOMPARE(describe(tokenizeExpression(text, groupedContext)), grouped);
        forgetRecentScans();
        QCOMPARE(describe(tokenizeExpression(text, groupedContext)), grouped);
        QCOMPARE(describe(tokenizeExpression(text, plainContext)), plain);
    }

    void scannedTextIsRewritten()
    {
        // Look-alikes are replaced one for one: the em dash becomes the minus sign and the bullet
        // operator the multiplication sign, with the blanks left in place.
        QCOMPARE(tokenizeExpression(QStringLiteral(u"12 \u2014 2 \u2219 x"), settingsNow()).scannedText,
                 QStringLiteral(u"12 \u2212 2 \u00D7 x"));
        // One blank is lost in "->" and one character gained in "^2", so both texts are 16 long
        // and still do not line up: the second "[" moves from index 10 to 9.
        const TokenList tokens = tokenizeExpression(QString::fromUtf8("1[ft] - > [m\u00B2]*2"), settingsNow());
        QCOMPARE(tokens.scannedText, QStringLiteral("1[ft] -> [m^2]*2"));
        // Every position indexes the rewritten text.
        for (const Token &t : tokens) {
            // Tokens of size 0 stand for no characters, so there is no stretch of text to check
            // for them.
            if (t.size > 0)
                QVERIFY(t.position + t.size <= tokens.scannedText.size());
        }
    }

    void operatorTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("+") << "+" << int(Token::Plus);
        QTest::newRow("minus sign") << QString(QChar(0x2212)) << int(Token::Minus);
        QTest::newRow("middle dot") << QString(QChar(0x00B7)) << int(Token::Multiply);
        QTest::newRow("division slash") << QString(QChar(0x29F8)) << int(Token::Divide);
        QTest::newRow("backslash") << "\\" << int(Token::IntegerDivide);
        QTest::newRow("**") << "**" << int(Token::Power);
        // Both braces have an operator type here, although the scanner lists no token for them in
        // "list braces pass".
        QTest::newRow("{") << "{" << int(Token::LeftBracket);
        QTest::newRow("}") << "}" << int(Token::RightBracket);
        QTest::newRow("angle") << QString(QChar(0x2220)) << int(Token::Polar);
        QTest::newRow("In") << "In" << int(Token::Conversion);
        QTest::newRow("minus sign >") << QString(QChar(0x2212)) + ">" << int(Token::Conversion);
        QTest::newRow("<") << "<" << int(Token::NoOperator);
        // The whole text has to match: "->" at the start is not enough when another character
        // follows.
        QTest::newRow("three chars") << "->>" << int(Token::NoOperator);
    }

    void operatorTypes()
    {
        // The column holds plain integers, so the enum is cast on both sides of the comparison.
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(int(operatorTypeOfText(text)), type);
    }

    void characterClasses()
    {
        QVERIFY(isIdentifierCharacter(QChar(0x221A)));
        QVERIFY(isIdentifierCharacter(QChar(0x1D62)));
        QVERIFY(isIdentifierCharacter(QChar(0x209C)));
        // A digit does not count as an identifier character, even though the scanner takes digits
        // inside a name such as a_1$.
        QVERIFY(!isIdentifierCharacter(QLatin1Char('1')));
        QVERIFY(isSubscriptDigit(QChar(0x2085)));
        // This check looks at the character alone. The scanner still takes several of these in the
        // right place: "_" between digits, "$" inside a name, and ":" in a time.
        for (const char16_t u : {u' ', u'_', u'$', u'~', u'\'', u'"', u':', u'\u2032', u'\u2033', u'{', u'}'})
            QVERIFY2(isInvalidExpressionCharacter(QChar(u), engineNow()), qPrintable(QString(QChar(u))));
        // The failure message gives the code number, because the list includes the null character,
        // which cannot be shown as text.
        for (const char16_t u : {u'?', u'#', u'\0', u'\u00B0', u'\u2220', u'+', u'.', u','})
            QVERIFY2(!isInvalidExpressionCharacter(QChar(u), engineNow()), qPrintable(QString::number(u)));
    }

    void literals_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("normalized"); // "null" for a rejected literal
        QTest::newRow("1,000") << 1 << "1,000" << "1000";
        // One comma before a single digit is the radix, while before three digits, as in the row
        // above, it groups thousands.
        QTest::newRow("1,5") << 1 << "1,5" << "1.5";
        QTest::newRow("1,234.5") << 1 << "1,234.5" << "1234.5";
        // With both signs present, the later one is the radix under style 1. Under style 6, in the
        // next row, the point is the radix and the comma is dropped, giving 1.2345.
        QTest::newRow("1.234,5") << 1 << "1.234,5" << "1234.5";
        QTest::newRow("style 6 1.234,5") << 6 << "1.234,5" << "1.2345";
        QTest::newRow("1.000.000") << 1 << "1.000.000" << "1000000";
        // Repeated points can only group thousands, and the groups here have one digit, so the
        // literal is rejected.
        QTest::newRow("1.2.3") << 1 << "1.2.3" << "null";
        QTest::newRow("1,23,456 Indian") << 1 << "1,23,456" << "123456";
        QTest::newRow("no separator") << 1 << "12345" << "12345";
        // Plain digits with one point: the point is the radix point, unless
        // it stands where "." groups thousands.
        QTest::newRow("point before three digits") << 1 << "1.234" << "1.234";
        QTest::newRow("point groups thousands") << 7 << "1.234" << "1234";
        // Four digits after the point are no thousands group, so even where "." groups it is read
        // as the radix point.
        QTest::newRow("point before four digits, style 7") << 7 << "1.2345" << "1.2345";
        QTest::newRow("point before two digits, style 7") << 7 << "12.34" << "12.34";
        QTest::newRow("leading point") << 1 << ".5" << ".5";
        QTest::newRow("trailing point") << 1 << "5." << "5.";
        QTest::newRow("leading zero") << 1 << "0123" << "0123";
        QTest::newRow("many digits") << 1 << "3.14159265358979323846264338327950288419716939937510"
                                     << "3.14159265358979323846264338327950288419716939937510";
        QTest::newRow("empty") << 1 << "" << "";
    }

    void literals()
    {
        QFETCH(int, style);
        QFETCH(QString, literal);
        QFETCH(QString, normalized);
        // The guard is created before the style changes and lives until the row ends. The plain
        // style is set just once, in initTestCase, so a style left behind by a row would reach the
        // slots that run later.
        StyleGuard guard;
        useStyle(style);
        const QString result = normalizeNumberLiteral(literal, settingsNow());
        // A null string means rejected and an empty one is the result for empty input. QCOMPARE
        // treats the two as equal, so null is turned into a word before comparing.
        QCOMPARE(result.isNull() ? QStringLiteral("null") : result, normalized);
    }

    void sexagesimal_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("value"); // "null" for a rejected literal
        QTest::addColumn<QString>("unit");
        // Results by form: value in the smallest unit named, and that unit.
        QTest::newRow("d°m′s″") << 1 << "12\u00B030\u203215\u2033" << "45015" << "arcsecond";
        QTest::newRow("d°m′") << 1 << "12\u00B030\u2032" << "750" << "arcminute";
        QTest::newRow("d°") << 1 << "12\u00B0" << "12" << "degree";
        // Trailing fields of zero are left out, so the result stays in degrees instead of 43200
        // arcseconds. "h:00" works the same way.
        QTest::newRow("d°0′0″") << 1 << "12\u00B00\u20320\u2033" << "12" << "degree";
        QTest::newRow("d°m without mark") << 1 << "12\u00B030" << "750" << "arcminute";
        QTest::newRow("h:m") << 1 << "1:30" << "90" << "minute";
        QTest::newRow("h:m:s") << 1 << "1:30:15" << "5415" << "second";
        QTest::newRow("h:00") << 1 << "2:00" << "2" << "hour";
        // The sign applies to the whole literal: -(60 + 30) = -90, not -60 + 30.
        QTest::newRow("negative") << 1 << "-1\u00B030\u2032" << "-90" << "arcminute";
        QTest::newRow("comma fraction") << 1 << "12\u00B030,5\u2032" << "750.5" << "arcminute";
        QTest::newRow("point fraction") << 1 << "12\u00B030.5\u2032" << "750.5" << "arcminute";
        // A fraction typed on degrees alone leaves the degree mark in the value text, while whole
        // degrees come back without it.
        QTest::newRow("typed degree fraction") << 1 << "12.5\u00B0" << "12.5\u00B0" << "degree";
        QTest::newRow("m′s″") << 1 << "1\u203230\u2033" << "90" << "arcsecond";
        QTest::newRow("s″") << 1 << "30\u2033" << "30" << "arcsecond";
        QTest::newRow("apostrophe and quote") << 1 << "1'30\"" << "90" << "arcsecond";
        // A fraction is accepted in the last field only, since a smaller field after it would
        // state the same part twice.
        QTest::newRow("fraction before later field") << 1 << "12.5\u00B030\u2032" << "null" << "";
        QTest::newRow("two degree marks") << 1 << "1\u00B02\u00B0" << "null" << "";
        QTest::newRow("four colon fields") << 1 << "1:2:3:4" << "null" << "";
        // Fields must follow one another without a gap: seconds directly after degrees are
        // rejected.
        QTest::newRow("seconds after degrees") << 1 << "30\u00B015\u2033" << "null" << "";
        QTest::newRow("mark alone") << 1 << "\u00B0" << "null" << "";
        QTest::newRow("plain literal") << 1 << "1,5" << "1.5" << "";
        // Digit-group separators are no fraction.
        QTest::newRow("grouped degrees") << 1 << "1,500\u00B0" << "1500" << "degree";
        // The comma groups digits within the hours, so this is 1250 * 60 + 30 = 75030 minutes.
        QTest::newRow("grouped hours") << 1 << "1,250:30" << "75030" << "minute";
        QTest::newRow("style 7 grouped degrees") << 7 << "1.234,5\u00B0" << "1234.5\u00B0" << "degree";
        QTest::newRow("style 6 grouped fraction") << 6 << "1.234,5\u00B0" << "1.2345\u00B0" << "degree";
    }

    void sexagesimal()
    {
        QFETCH(int, style);
        QFETCH(QString, literal);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        StyleGuard guard;
        useStyle(style);
        // Filled beforehand so that the "plain literal" row, which expects an empty unit, fails if
        // the parser leaves the text untouched.
        QString unitText = QStringLiteral("junk");
        const QString result = parseSexagesimalLiteral(literal, &unitText, settingsNow());
        QCOMPARE(result.isNull() ? QStringLiteral("null") : result, value);
        // For a rejected literal the unit text is not compared, so these rows settle nothing about
        // what it holds then.
        if (!result.isNull())
            QCOMPARE(unitText, unit);
    }
};

QUARK_TEST_MAIN(ScannerTest)
#include "tst_scanner.moc"
