// The shared text rules: the glyph table's names against the code points of
// the Unicode charts, the superscript tests, the three unit-name character
// sets (each holding what its callers accepted before they shared one home)
// and the bracket scan. All tables are written by hand.
#include "testhelper.h"

#include "bracketscan.h"
#include "glyphs.h"
#include "units.h"

#include <QtTest/QtTest>

// Checks the text helpers against tables written out by hand. Each slot ending in _data fills a
// table of typed columns, and Qt Test then runs the slot of the same name once per row, where
// QFETCH reads the columns back by name and type, so a renamed or retyped column must change in
// both. tokenBracketScan has no table and runs once. The slots share no members and only compare
// the results of direct function calls, so one can run alone or in another order.
class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void glyphNames_data();
    void glyphNames();
    void superscripts_data();
    void superscripts();
    void unitNameCharacters_data();
    void unitNameCharacters();
    void bracketScan_data();
    void bracketScan();
    void tokenBracketScan();
};

void TestTextRules::glyphNames_data()
{
    // Both sides are held as int, so QCOMPARE gets two operands of one type and a mismatch prints
    // as decimal numbers: 0x2212 shows as 8722.
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("codePoint");

    using namespace Glyph;
    QTest::newRow("minus sign") << int(minusSign) << 0x2212;
    QTest::newRow("multiplication sign") << int(multiplicationSign) << 0x00D7;
    QTest::newRow("division sign") << int(divisionSign) << 0x00F7;
    QTest::newRow("middle dot") << int(middleDot) << 0x00B7;
    // Several rows look alike on screen but are different characters, here 0x00B7 against 0x22C5.
    // The code point is the only thing that tells them apart, so the expected column is written as
    // numbers and not as literal characters.
    QTest::newRow("dot operator") << int(dotOperator) << 0x22C5;
    QTest::newRow("division slash") << int(divisionSlash) << 0x2215;
    QTest::newRow("big solidus") << int(bigSolidus) << 0x29F8;
    QTest::newRow("full-width plus") << int(fullwidthPlus) << 0xFF0B;
    QTest::newRow("right arrow") << int(rightArrow) << 0x2192;
    QTest::newRow("angle") << int(angleSign) << 0x2220;
    QTest::newRow("square root") << int(squareRoot) << 0x221A;
    QTest::newRow("cube root") << int(cubeRoot) << 0x221B;
    QTest::newRow("n-ary summation") << int(narysummation) << 0x2211;
    QTest::newRow("superscript plus") << int(superscriptPlus) << 0x207A;
    QTest::newRow("superscript minus") << int(superscriptMinus) << 0x207B;
    QTest::newRow("superscript zero") << int(superscriptZero) << 0x2070;
    QTest::newRow("superscript one") << int(superscriptOne) << 0x00B9;
    QTest::newRow("superscript two") << int(superscriptTwo) << 0x00B2;
    QTest::newRow("superscript three") << int(superscriptThree) << 0x00B3;
    QTest::newRow("superscript four") << int(superscriptFour) << 0x2074;
    QTest::newRow("superscript five") << int(superscriptFive) << 0x2075;
    QTest::newRow("superscript six") << int(superscriptSix) << 0x2076;
    QTest::newRow("superscript seven") << int(superscriptSeven) << 0x2077;
    QTest::newRow("superscript eight") << int(superscriptEight) << 0x2078;
    QTest::newRow("superscript nine") << int(superscriptNine) << 0x2079;
    QTest::newRow("superscript n") << int(superscriptN) << 0x207F;
    QTest::newRow("subscript minus") << int(subscriptMinus) << 0x208B;
    QTest::newRow("no-break space") << int(noBreakSpace) << 0x00A0;
    // Degree, masculine ordinal, ring above and ring operator are four more lookalikes. Mixing up
    // two of them in the glyph table would be hard to see in the source but fails here.
    QTest::newRow("degree") << int(degreeSign) << 0x00B0;
    QTest::newRow("masculine ordinal") << int(masculineOrdinal) << 0x00BA;
    QTest::newRow("feminine ordinal") << int(feminineOrdinal) << 0x00AA;
    QTest::newRow("ring above") << int(ringAbove) << 0x02DA;
    QTest::newRow("ring operator") << int(ringOperator) << 0x2218;
    QTest::newRow("prime") << int(prime) << 0x2032;
    QTest::newRow("double prime") << int(doublePrime) << 0x2033;
    // Micro and Greek mu, like Greek omega and ohm below, are separate code points for the same
    // shape, so text has to be tested for both.
    QTest::newRow("micro") << int(microSign) << 0x00B5;
    QTest::newRow("greek mu") << int(greekSmallMu) << 0x03BC;
    QTest::newRow("greek omega") << int(greekCapitalOmega) << 0x03A9;
    QTest::newRow("ohm") << int(ohmSign) << 0x2126;
    QTest::newRow("pi") << int(greekSmallPi) << 0x03C0;
    QTest::newRow("script e") << int(scriptSmallE) << 0x212F;
    QTest::newRow("erase left") << int(eraseToTheLeft) << 0x232B;
    QTest::newRow("erase right") << int(eraseToTheRight) << 0x2327;
}

void TestTextRules::glyphNames()
{
    QFETCH(int, glyph);
    QFETCH(int, codePoint);
    QCOMPARE(glyph, codePoint);
}

void TestTextRules::superscripts_data()
{
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("plusOrMinus");

    // The array index is the digit's value. It has to be a table because the code points are not
    // contiguous: one, two and three sit at 0x00B9, 0x00B2 and 0x00B3, and 0x2070 + 1 is the
    // superscript i, not a one.
    const char16_t digits[10] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    for (int d = 0; d < 10; ++d)
        QTest::addRow("superscript %d", d) << QChar(digits[d]) << d << false;
    // A digit of -1 stands for "not a superscript digit"; the test derives its other expectations
    // from digit >= 0.
    QTest::newRow("superscript plus") << QChar(0x207A) << -1 << true;
    QTest::newRow("superscript minus") << QChar(0x207B) << -1 << true;
    QTest::newRow("ASCII 2") << QChar(u'2') << -1 << false;
    QTest::newRow("ASCII minus") << QChar(u'-') << -1 << false;
    QTest::newRow("minus sign") << QChar(0x2212) << -1 << false;
    // These rows are close neighbours of accepted characters: 0x2071 and 0x2072 lie between zero
    // and four, and 0x207C directly follows the minus at 0x207B. A test written as one broad range
    // would accept them by mistake.
    QTest::newRow("superscript i") << QChar(0x2071) << -1 << false;
    QTest::newRow("superscript n") << QChar(0x207F) << -1 << false;
    QTest::newRow("superscript equals") << QChar(0x207C) << -1 << false;
    QTest::newRow("unassigned superscript") << QChar(0x2072) << -1 << false;
    QTest::newRow("subscript two") << QChar(0x2082) << -1 << false;
    QTest::newRow("subscript minus") << QChar(0x208B) << -1 << false;
}

void TestTextRules::superscripts()
{
    QFETCH(QChar, ch);
    QFETCH(int, digit);
    QFETCH(bool, plusOrMinus);
    QCOMPARE(superscriptDigitValue(ch), digit);
    // The table states only the digit and the sign flag; the expected results of the other
    // predicates are computed from these two.
    QCOMPARE(isSuperscriptDigit(ch), digit >= 0);
    QCOMPARE(isSuperscriptPlusOrMinus(ch), plusOrMinus);
    QCOMPARE(isSuperscriptCharacter(ch), digit >= 0 || plusOrMinus);
    // The range test is wider than the character test by the gap 0x2071 to 0x2073. For 0x2072 the
    // digit is -1 and the sign flag false, so isSuperscriptCharacter must say false while
    // isSuperscriptRangeCharacter says true. For 0x207C both say false.
    const bool inRange = digit >= 0 || plusOrMinus || (ch.unicode() >= 0x2071 && ch.unicode() <= 0x2073);
    QCOMPARE(isSuperscriptRangeCharacter(ch), inRange);
    // The way back from value to character exists only for digits. The guard also keeps -1 from
    // being used as a string index, which QString::at does not allow.
    if (digit >= 0) {
        QCOMPARE(superscriptDigit(digit), ch);
        QCOMPARE(superscriptDigitString().at(digit), ch);
    }
}

void TestTextRules::unitNameCharacters_data()
{
    // One column per character set. The typed set is neither a subset nor a superset of the
    // others: the ring above is missing from it, while the apostrophe is in it alone.
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<bool>("unitName");
    QTest::addColumn<bool>("notation");
    QTest::addColumn<bool>("typed");

    QTest::newRow("letter") << QChar(u'm') << true << true << true;
    QTest::newRow("digit") << QChar(u'2') << true << true << true;
    QTest::newRow("underscore") << QChar(u'_') << true << true << true;
    QTest::newRow("degree") << QChar(0x00B0) << true << true << true;
    QTest::newRow("masculine ordinal") << QChar(0x00BA) << true << true << true;
    // Unlike the degree sign and the masculine ordinal, the ring above is accepted in names and
    // notation but not in the typed set.
    QTest::newRow("ring above") << QChar(0x02DA) << true << true << false;
    QTest::newRow("micro") << QChar(0x00B5) << true << true << true;
    QTest::newRow("greek mu") << QChar(0x03BC) << true << true << true;
    QTest::newRow("greek omega") << QChar(0x03A9) << true << true << true;
    QTest::newRow("ohm sign") << QChar(0x2126) << true << true << true;
    // The primes separate the first two sets: they are part of the notation but not of a unit
    // name. Their ASCII counterparts below belong to the typed set only.
    QTest::newRow("prime") << QChar(0x2032) << false << true << true;
    QTest::newRow("double prime") << QChar(0x2033) << false << true << true;
    QTest::newRow("apostrophe") << QChar(u'\'') << false << false << true;
    QTest::newRow("quotation mark") << QChar(u'"') << false << false << true;
    QTest::newRow("superscript two") << QChar(0x00B2) << true << true << true;
    QTest::newRow("superscript zero") << QChar(0x2070) << true << true << true;
    // The superscript signs and the unassigned 0x2072 are accepted by the first two sets but not
    // by the typed one, which does take the superscript digits.
    QTest::newRow("superscript minus") << QChar(0x207B) << true << true << false;
    QTest::newRow("superscript plus") << QChar(0x207A) << true << true << false;
    QTest::newRow("unassigned superscript") << QChar(0x2072) << true << true << false;
    // From here on no set accepts the character, so a run of unit characters ends at an operator,
    // blank, parenthesis or caret.
    QTest::newRow("asterisk") << QChar(u'*') << false << false << false;
    QTest::newRow("middle dot") << QChar(0x00B7) << false << false << false;
    QTest::newRow("slash") << QChar(u'/') << false << false << false;
    QTest::newRow("blank") << QChar(u' ') << false << false << false;
    QTest::newRow("parenthesis") << QChar(u'(') << false << false << false;
    QTest::newRow("caret") << QChar(u'^') << false << false << false;
}

void TestTextRules::unitNameCharacters()
{
    QFETCH(QChar, ch);
    QFETCH(bool, unitName);
    QFETCH(bool, notation);
    QFETCH(bool, typed);
    QCOMPARE(Units::isUnitNameCharacter(ch), unitName);
    QCOMPARE(Units::isUnitNotationCharacter(ch), notation);
    QCOMPARE(Units::isTypedUnitNameCharacter(ch), typed);
}

void TestTextRules::bracketScan_data()
{
    // The scan column names the function to call. The from and expected columns are zero-based
    // positions in the text, with -1 for no match.
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");

    // Depth rises to 2 at index 2, falls to 1 at index 4 and reaches 0 at index 6, so the inner
    // close must not end the scan.
    QTest::newRow("close, nested") << "close" << "(a(b)c)d" << 0 << 6;
    QTest::newRow("close, inner") << "close" << "(a(b)c)d" << 2 << 4;
    QTest::newRow("close, never closed") << "close" << "(a(b)" << 0 << -1;
    QTest::newRow("close, square brackets ignored") << "close" << "(a[)]" << 0 << 3;
    // The backward scans start on the closing bracket itself and return its partner: from 6 the
    // inner pair at 4 and 2 is passed over.
    QTest::newRow("open, nested") << "open" << "(a(b)c)d" << 6 << 0;
    QTest::newRow("open, inner") << "open" << "(a(b)c)d" << 4 << 2;
    QTest::newRow("open, never opened") << "open" << "a)b" << 1 << -1;
    // Positions count UTF-16 units: the middle dot is one unit, so the outer bracket is at 6,
    // although the dot takes two bytes in UTF-8.
    QTest::newRow("square close") << "squareClose" << "[m·[s]]x" << 0 << 6;
    QTest::newRow("square close, parentheses ignored") << "squareClose" << "[(])" << 0 << 2;
    QTest::newRow("square close, never closed") << "squareClose" << "[[m]" << 0 << -1;
    QTest::newRow("square open") << "squareOpen" << "x[m[s]]" << 6 << 1;
    // The mark at index 2 is at depth 1 and is passed over; the one at 5 is at depth 0.
    QTest::newRow("mark, outside parentheses") << "mark" << "(1?2)?3" << 0 << 5;
    QTest::newRow("mark, only inside") << "mark" << "(1?2)" << 0 << -1;
    // A close without an open must not leave the depth at -1, or the mark at index 2 would be
    // missed.
    QTest::newRow("mark, after unbalanced close") << "mark" << "a)?b" << 0 << 2;
    // The mark at index 0 lies before the start and is not reported; the result is still counted
    // from the beginning of the text, not from the offset.
    QTest::newRow("mark, from an offset") << "mark" << "?a?" << 1 << 2;
    QTest::newRow("mark, inside square brackets") << "mark" << "[?]" << 0 << 1;
    QTest::newRow("mark, empty text") << "mark" << "" << 0 << -1;
}

void TestTextRules::bracketScan()
{
    QFETCH(QString, scan);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, expected);
    // The start value -2 is neither a position nor the "not found" result, so a row with a
    // misspelt scan name fails instead of passing as -1.
    int found = -2;
    if (scan == u"close")
        found = matchingCloseParenthesis(text, from);
    else if (scan == u"open")
        found = matchingOpenParenthesis(text, from);
    else if (scan == u"squareClose")
        found = matchingCloseBracket(text, from, u'[', u']');
    else if (scan == u"squareOpen")
        found = matchingOpenBracket(text, from, u'[', u']');
    else if (scan == u"mark")
        found = firstIndexAtDepthZero(text, from, [&](int i) { return text.at(i) == u'?'; });
    QCOMPARE(found, expected);
}

// The walk over indices serves token lists as well as texts.
void TestTextRules::tokenBracketScan()
{
    const QStringList tokens = {QStringLiteral("f"), QStringLiteral("("), QStringLiteral("("),
                                QStringLiteral("x"), QStringLiteral(")"), QStringLiteral(")")};
    // The predicates take an index and not a token, which is what lets the same walk serve any
    // indexed sequence.
    const auto opens = [&](int i) { return tokens.at(i) == u"("; };
    const auto closes = [&](int i) { return tokens.at(i) == u")"; };
    // The arguments are the start, the last index to look at, the step, and the predicates that
    // raise and lower the depth. The last index is inclusive: the match is found at 5, the end of
    // the list.
    QCOMPARE(matchingIndex(1, int(tokens.size()) - 1, 1, opens, closes), 5);
    QCOMPARE(matchingIndex(2, int(tokens.size()) - 1, 1, opens, closes), 4);
    // Walking backwards, a close raises the depth and an open lowers it, so the predicates are
    // swapped along with the step of -1.
    QCOMPARE(matchingIndex(5, 0, -1, closes, opens), 1);
    // The partner of index 5 is at 1, outside the limit of 2. The open at 2 only cancels the close
    // at 4, so the walk ends without a match.
    QCOMPARE(matchingIndex(5, 2, -1, closes, opens), -1);
}

QUARK_TEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
