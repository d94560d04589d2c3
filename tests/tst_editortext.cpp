// The editor's character classes and text tests, checked against
// hand-made tables (code points written out, positions counted by hand).
#include "editor/editortext.h"
#include "contexttestsupport.h"
#include "evaluator.h"
#include "glyphs.h"
#include "realnumber.h"
#include "text/insertedtext.h"
#include "testhelper.h"
#include "units.h"

#include <QtTest/QtTest>

#include <functional>

// Checks the free functions of the editor text code, and their agreement with the evaluator, by
// table-driven tests. QtTest runs each private slot as a test and, where a slot of the same name
// with the suffix _data exists, calls that first to fill the table. The test slot then runs once
// per row and reads its columns by name with QFETCH. Values streamed into a row must follow the
// order and types of the addColumn calls. Positions and lengths count UTF-16 units, and a position
// usually means the gap before the unit with that index.
class TestEditorText : public QObject
{
    Q_OBJECT

private slots:
    void characterClass_data();
    void characterClass();
    void keyCodes();
    void wholeString_data();
    void wholeString();
    void positionTest_data();
    void positionTest();
    void blankScans_data();
    void blankScans();
    void spacedOperatorLengths_data();
    void spacedOperatorLengths();
    void spacedOperatorSpan_data();
    void spacedOperatorSpan();
    void unitIdentifierStart_data();
    void unitIdentifierStart();
    void caretNotation_data();
    void caretNotation();
    void completionTokens();
    void insertedText_data();
    void insertedText();
    void signsReadAlikeTypedAndPasted();
    void formulaDisplay_data();
    void formulaDisplay();
    void superscriptDigitText();
};

namespace {

using CharPredicate = std::function<bool(QChar)>;

// Maps the class key of a table row to the predicate under test, so that one test slot can serve
// all the character classes. An unknown key gives an empty function, which characterClass() turns
// into a failure before calling it.
CharPredicate predicateNamed(const QString &name)
{
    if (name == u"minus")
        return isMinusSign;
    // Predicates with a second parameter are wrapped in a lambda because CharPredicate passes only
    // the character. Here false lets the middle dot U+00B7 count as a multiplication sign; with
    // true, under "multNoDot", it does not.
    if (name == u"mult")
        return [](QChar c) { return isMultiplicationSign(c, false); };
    if (name == u"multNoDot")
        return [](QChar c) { return isMultiplicationSign(c, true); };
    if (name == u"caret")
        return isCaretVariant;
    if (name == u"division")
        return isDivisionSign;
    if (name == u"fullwidthPlus")
        return isFullwidthPlusSign;
    if (name == u"boundary")
        return isOperatorBoundaryCharacter;
    if (name == u"superscript")
        return isSuperscriptCharacter;
    if (name == u"unitName")
        return Units::isTypedUnitNameCharacter;
    if (name == u"operator")
        return isOperatorCharacter;
    if (name == u"operand")
        return [](QChar c) { return isOperandCharacter(c, false); };
    // With true the predicate also accepts operators such as + and /, which it rejects under
    // "operand" above.
    if (name == u"operandOps")
        return [](QChar c) { return isOperandCharacter(c, true); };
    return {};
}

// Adds one row for each UTF-16 unit of chars, so a failure names the exact character, for example
// "minus U+2212". The columns cls, ch and expected must already exist in that order. The walk ends
// at the terminating zero, so U+0000 cannot be listed, and a character above U+FFFF would be split
// into two surrogate rows.
void addChars(const char *cls, const char16_t *chars, bool expected)
{
    for (const char16_t *p = chars; *p; ++p) {
        QTest::addRow("%s U+%04X", cls, unsigned(*p))
            << QString::fromLatin1(cls) << QChar(*p) << expected;
    }
}

} // namespace

void TestEditorText::characterClass_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<bool>("expected");

    // The ten minus signs, and neighbours that are not minus signs.
    addChars("minus", u"-\u2010\u2011\u2013\u2014\u2015\u2043\u2212\uFE63\uFF0D", true);
    // The superscript minus U+207B is not a minus sign to this predicate; the superscript rows
    // below claim it instead.
    addChars("minus", u"+\u2012\u00AD~_\u207B", false);
    // Multiplication look-alikes; the middle dot only when not excluded; never ×.
    addChars("mult", u"*\u2217\u2219\u2715\u2716\u2A09\u2A2F\u00B7", true);
    addChars("mult", u"\u00D7x.", false);
    addChars("multNoDot", u"*\u2217\u2219\u2715\u2716\u2A09\u2A2F", true);
    addChars("multNoDot", u"\u00B7\u00D7", false);
    // Four caret variants.
    addChars("caret", u"^\u02C6\u2038\uFF3E", true);
    addChars("caret", u"\u2227v", false);
    addChars("division", u"/\u00F7", true);
    addChars("division", u"\u29F8\\:", false);
    addChars("fullwidthPlus", u"\uFF0B", true);
    addChars("fullwidthPlus", u"+", false);
    addChars("boundary", u"+\u2212\u00B7\u00D7!%&,/;<=>^|\u2220", true);
    // The ASCII minus and star are not boundary characters, although U+2212, the middle dot and
    // the times sign in the row above are.
    addChars("boundary", u"-*(1a ", false);
    addChars("superscript", u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B", true);
    addChars("superscript", u"1\u2080^", false);
    addChars("unitName", u"am9_\u00B0\u00B5\u00BA\"'\u03A9\u03BC\u2032\u2033\u2126\u00B2", true);
    // A superscript two may stand in a typed unit name, as the row above shows, but the
    // superscript minus may not.
    addChars("unitName", u" +[]\u207B.", false);
    addChars("operator", u"+%&*-/<=>^\u2220|\uFF0B\u2212\u2013\u00F7\u2217\u2A2F", true);
    // The middle dot, the times sign and the exclamation mark are outside this class, so it is not
    // the same set as "boundary", which takes all three.
    addChars("operator", u"\u00B7\u00D7!(a1", false);
    addChars("operand", u"07$_\u2211\u221A\u221Ba\u03C0\u20AC$-\u2212~#(?[{", true);
    // The ordinal signs U+00AA and U+00BA are rejected here although "unitName" accepts U+00BA, so
    // a character that fits a unit name is not always an operand character.
    addChars("operand", u"\u00AA\u00BA!+/\u00B7\u00D7^)]", false);
    addChars("operandOps", u"!+/\u00B7\u00D7\uFF0B\u00F7*\u2217^a(", true);
    // Even with operators allowed, closing brackets, the percent sign and the comma stay outside
    // the class.
    addChars("operandOps", u")]%,", false);
}

void TestEditorText::characterClass()
{
    QFETCH(QString, cls);
    QFETCH(QChar, ch);
    QFETCH(bool, expected);
    const CharPredicate predicate = predicateNamed(cls);
    // An std::function without a target tests false, and calling it would throw. A mistyped class
    // key therefore stops the row here.
    QVERIFY(predicate);
    QCOMPARE(predicate(ch), expected);
}

void TestEditorText::keyCodes()
{
    for (char c : QByteArray("%&*+-/<=>^|"))
        QVERIFY2(isOperatorKeyCode(c), &c);
    // The division sign U+00F7 is the one accepted key code outside ASCII that is checked here.
    QVERIFY(isOperatorKeyCode(0x00F7));
    QVERIFY(!isOperatorKeyCode('!'));
    QVERIFY(!isOperatorKeyCode('a'));
    QVERIFY(!isOperatorKeyCode(Qt::Key_Return));
    QVERIFY(isSingleOperatorText(QStringLiteral("+")));
    QVERIFY(isSingleOperatorText(QStringLiteral(u"\u2212")));
    // The text must be exactly one character long: two operators fail just as the empty string
    // does. The middle dot fails too, in line with its "operator" row in characterClass_data().
    QVERIFY(!isSingleOperatorText(QStringLiteral("++")));
    QVERIFY(!isSingleOperatorText(QString()));
    QVERIFY(!isSingleOperatorText(QStringLiteral(u"\u00B7")));
}

// Rows for the functions that judge a text as a whole. The empty and blank rows matter because a
// plain "every character matches" loop would return true for them, while the expected answer is
// false.
void TestEditorText::wholeString_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("fw plus") << "fwplus" << QStringLiteral(u"\uFF0B\uFF0B") << true;
    QTest::newRow("fw plus mixed") << "fwplus" << QStringLiteral(u"\uFF0B+") << false;
    QTest::newRow("fw plus empty") << "fwplus" << QString() << false;
    QTest::newRow("carets") << "caret" << QStringLiteral(u"^\u02C6\uFF3E") << true;
    QTest::newRow("carets empty") << "caret" << QString() << false;
    QTest::newRow("carets x") << "caret" << QStringLiteral("^x") << false;
    QTest::newRow("division") << "division" << QStringLiteral(u"/\u00F7") << true;
    QTest::newRow("division empty") << "division" << QString() << false;
    // Only this predicate is shown ignoring blanks around the signs. Once they are gone at least
    // one sign must remain, so the row of two blanks below is false.
    QTest::newRow("minus trimmed") << "minus" << QStringLiteral(u" -\u2212 ") << true;
    QTest::newRow("minus blank") << "minus" << QStringLiteral("  ") << false;
    QTest::newRow("minus digit") << "minus" << QStringLiteral("-1") << false;
    QTest::newRow("comment marker") << "comment" << QStringLiteral("? note") << true;
    QTest::newRow("comment marker only") << "comment" << QStringLiteral("? ") << true;
    QTest::newRow("question alone") << "comment" << QStringLiteral("?") << false;
    QTest::newRow("question no blank") << "comment" << QStringLiteral("?x") << false;
    // The question mark must be followed by an ordinary blank to form the marker; a no-break space
    // does not count.
    QTest::newRow("question nbsp") << "comment" << QStringLiteral(u"?\u00A0") << false;
}

void TestEditorText::wholeString()
{
    QFETCH(QString, test);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    bool actual = false;
    // The last branch takes every key not named before it, so a new key needs its own branch, or
    // its rows would silently test startsWithCommentMarker().
    if (test == u"fwplus")
        actual = isAllFullwidthPlusSigns(text);
    else if (test == u"caret")
        actual = isAllCaretVariants(text);
    else if (test == u"division")
        actual = isAllDivisionSigns(text);
    else if (test == u"minus")
        actual = isOnlyMinusSigns(text);
    else
        actual = startsWithCommentMarker(text);
    QCOMPARE(actual, expected);
}

void TestEditorText::positionTest_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("expected");

    // Comments end with their line.
    QTest::newRow("comment same line") << "comment" << "1+2 ? note" << 8 << true;
    QTest::newRow("comment before mark") << "comment" << "1+2 ? note" << 3 << false;
    QTest::newRow("comment next line") << "comment" << "1 ? a\n2+3" << 9 << false;
    QTest::newRow("comment cr line") << "comment" << "1 ? a\r2" << 7 << false;
    // A position past the end is treated as the end of the text. A bare question mark is enough
    // here, whereas startsWithCommentMarker() rejects "?x".
    QTest::newRow("comment beyond end") << "comment" << "?x" << 99 << true;
    // Unit brackets.
    QTest::newRow("unit closed") << "unit" << "5 [m]" << 5 << false;
    QTest::newRow("unit open") << "unit" << "5 [m" << 4 << true;
    // Brackets are counted, not just searched for: two open and one closes, so position 4 is still
    // inside one pair.
    QTest::newRow("unit nested") << "unit" << "[[m]" << 4 << true;
    // A stray closing bracket must not push the depth below zero. Plain counting would reach -2
    // after "]]" and -1 after the opening bracket, and would miss that the position is inside a
    // unit.
    QTest::newRow("unit stray close") << "unit" << "]][m" << 4 << true;
    QTest::newRow("unit stray then closed") << "unit" << "]][m]" << 5 << false;
    QTest::newRow("unit inside") << "unit" << "5 [m/s]" << 4 << true;
    // Operand before the position.
    QTest::newRow("operand digit") << "operand" << "2 " << 2 << true;
    QTest::newRow("operand letter") << "operand" << "x" << 1 << true;
    // Blanks between the operand and the position are skipped, so the superscript two at index 1
    // still counts at position 3.
    QTest::newRow("operand superscript") << "operand" << QStringLiteral(u"x\u00B2 ") << 3 << true;
    QTest::newRow("operand paren") << "operand" << "(1)" << 3 << true;
    QTest::newRow("operand bracket") << "operand" << "[m]" << 3 << true;
    QTest::newRow("operand plus") << "operand" << "1+" << 2 << false;
    QTest::newRow("operand empty") << "operand" << "" << 0 << false;
    // A superscript minus alone leaves the exponent unfinished, so it does not end an operand,
    // unlike the superscript digit above.
    QTest::newRow("operand super minus") << "operand" << QStringLiteral(u"s\u207B") << 2 << false;
    // Binary minus after an operand.
    QTest::newRow("minus after digit") << "minusAfter" << "2 -" << 3 << true;
    // Blanks are skipped on both sides of the minus: from position 6 the scan passes one to reach
    // the sign at index 4, then another to reach the closing parenthesis at index 2.
    QTest::newRow("minus after paren") << "minusAfter" << QStringLiteral(u"(1) \u2212 ") << 6 << true;
    QTest::newRow("minus after degree") << "minusAfter" << QStringLiteral(u"30\u00B0\u2212") << 4 << true;
    QTest::newRow("minus after prime") << "minusAfter" << QStringLiteral(u"5\u2032-") << 3 << true;
    QTest::newRow("minus at start") << "minusAfter" << "-" << 1 << false;
    // The minus must have an operand before it. After a plus, or at the start of the text, it is a
    // sign and not a subtraction.
    QTest::newRow("minus after plus") << "minusAfter" << "1+-" << 3 << false;
    QTest::newRow("no minus") << "minusAfter" << "1+" << 2 << false;
    // Exponents (index tests).
    QTest::newRow("exp superscript") << "exponent" << QStringLiteral(u"x\u00B2") << 1 << true;
    // In the exponent rows the number is the index of a character, not a gap. Index 3 is the digit
    // 2, and the test has to look back over the digit 1 to find the caret.
    QTest::newRow("exp after caret") << "exponent" << "x^12" << 3 << true;
    QTest::newRow("exp caret blank") << "exponent" << QStringLiteral(u"x\uFF3E 3") << 3 << true;
    // An ordinary digit right after a superscript minus belongs to the exponent as well.
    QTest::newRow("exp after super minus") << "exponent" << QStringLiteral(u"s\u207B1") << 2 << true;
    QTest::newRow("exp plain digit") << "exponent" << "x+12" << 3 << false;
    QTest::newRow("exp letter") << "exponent" << "x^a" << 2 << false;
    // Index 3 is one past the last character of "x^1", so there is nothing to test and the answer
    // is false.
    QTest::newRow("exp out of range") << "exponent" << "x^1" << 3 << false;
    // Spaced operators around the position.
    QTest::newRow("before plus") << "before" << "2 + " << 4 << true;
    QTest::newRow("before shift") << "before" << "2 << " << 5 << true;
    // Only ordinary blanks make an operator a spaced one; a no-break space or a tab in front of
    // the plus is not enough. The ASCII minus does not count either, even between ordinary blanks.
    QTest::newRow("before nbsp") << "before" << QStringLiteral(u"2\u00A0+ ") << 4 << false;
    QTest::newRow("before tab") << "before" << "2\t+ " << 4 << false;
    QTest::newRow("before ascii minus") << "before" << "2 - " << 4 << false;
    QTest::newRow("before arrow") << "before" << QStringLiteral(u"1 \u2192 ") << 4 << true;
    QTest::newRow("after times") << "after" << QStringLiteral(u" \u00D7 3") << 0 << true;
    QTest::newRow("after shift") << "after" << "1 >> 2" << 1 << true;
    // At position 2 the text continues with the plus itself. The blank in front of the operator is
    // already behind the position, so no complete spaced operator follows.
    QTest::newRow("after mid") << "after" << "1 + 2" << 2 << false;
}

void TestEditorText::positionTest()
{
    QFETCH(QString, test);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, expected);
    bool actual = false;
    // As in wholeString(), the final branch catches every other key, so "after" and any mistyped
    // key both reach hasSpacedOperatorAfter().
    if (test == u"comment")
        actual = isInsideComment(text, position);
    else if (test == u"unit")
        actual = isInsideUnitBrackets(text, position);
    else if (test == u"operand")
        actual = endsWithOperand(text, position);
    else if (test == u"minusAfter")
        actual = followsOperandMinus(text, position);
    else if (test == u"exponent")
        actual = isInsideExponent(text, position);
    else if (test == u"before")
        actual = hasSpacedOperatorBefore(text, position);
    else
        actual = hasSpacedOperatorAfter(text, position);
    QCOMPARE(actual, expected);
}

// Positions outside the text are pulled to its nearest end: 50 in "x " acts like 2, and -3 in " y"
// acts like 0. An index of -1 means that no character other than a blank stands before the
// position. Tabs count as blanks here.
void TestEditorText::blankScans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("blanksBefore");
    QTest::addColumn<bool>("blanksAfter");
    QTest::newRow("empty") << "" << 0 << -1 << true << true;
    QTest::newRow("blanks") << "  \t" << 2 << -1 << true << true;
    QTest::newRow("after operand") << "ab  " << 4 << 1 << false << true;
    QTest::newRow("middle") << "a b" << 2 << 0 << false << false;
    QTest::newRow("beyond") << "x " << 50 << 0 << false << true;
    QTest::newRow("negative") << " y" << -3 << -1 << true << false;
}

void TestEditorText::blankScans()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(bool, blanksBefore);
    QFETCH(bool, blanksAfter);
    QCOMPARE(lastNonBlankIndexBefore(text, position), index);
    // The expected character is derived from the expected index, which keeps the two scans
    // consistent. The test for a negative index must come first because text.at(-1) is out of
    // range; a null QChar is expected in that case.
    QCOMPARE(lastNonBlankCharBefore(text, position), index < 0 ? QChar() : text.at(index));
    QCOMPARE(onlyBlanksBefore(text, position), blanksBefore);
    QCOMPARE(onlyBlanksAfter(text, position), blanksAfter);
}

// The lengths include the blanks on both sides, so " + " counts 3 and " << " counts 4. Zero means
// that no complete spaced operator touches the position on that side.
void TestEditorText::spacedOperatorLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("shift left") << "1 << 2" << 5 << 4 << 0;
    QTest::newRow("shift right start") << "1 >> 2" << 1 << 0 << 4;
    QTest::newRow("plus end") << "1 + 2" << 4 << 3 << 0;
    QTest::newRow("plus start") << "1 + 2" << 1 << 0 << 3;
    QTest::newRow("minus sign") << QStringLiteral(u"1 \u2212 2") << 4 << 3 << 0;
    QTest::newRow("equals") << "a = 2" << 4 << 3 << 0;
    QTest::newRow("question") << "1 ? a" << 4 << 3 << 0;
    // The middle dot qualifies as a spaced operator although isOperatorCharacter() rejects it,
    // whereas the star in the next row does not qualify.
    QTest::newRow("middle dot") << QStringLiteral(u"m \u00B7 s") << 4 << 3 << 0;
    QTest::newRow("star is no spaced op") << "1 * 2" << 4 << 0 << 0;
    // At the very start of the text the comment marker has no blank before it, so "? " counts 2.
    // The later rows "1+? x" and "x? y" give 0 because away from the start a leading blank is
    // required, as in "1 ? a".
    QTest::newRow("comment marker start") << "? note" << 2 << 2 << 0;
    QTest::newRow("comment marker at 0") << "? note" << 0 << 0 << 2;
    QTest::newRow("comment marker later") << "1+? x" << 4 << 0 << 0;
    QTest::newRow("comment marker mid") << "x? y" << 3 << 0 << 0;
    QTest::newRow("nbsp sides") << QStringLiteral(u"1\u00A0+\u00A02") << 4 << 0 << 0;
    QTest::newRow("beyond end") << "1 + " << 40 << 3 << 0;
}

void TestEditorText::spacedOperatorLengths()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, before);
    QFETCH(int, after);
    QCOMPARE(spacedOperatorLengthBefore(text, position), before);
    QCOMPARE(spacedOperatorLengthAfter(text, position), after);
}

// The span covers the operator with its blanks. Position 4 in "1 + 2" is the end of the span and
// still matches, being 3 past the start. Position 5 in "1 << 2" is also the end of its span but
// lies 4 past the start, and there the expected result is no match: start -1 and length 0.
void TestEditorText::spacedOperatorSpan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("plus at start") << "1 + 2" << 1 << 1 << 3;
    QTest::newRow("plus inside") << "1 + 2" << 2 << 1 << 3;
    QTest::newRow("plus end") << "1 + 2" << 4 << 1 << 3;
    QTest::newRow("past plus") << "1 + 2" << 5 << -1 << 0;
    QTest::newRow("shift inside") << "1 << 2" << 3 << 1 << 4;
    QTest::newRow("shift last blank") << "1 << 2" << 4 << 1 << 4;
    QTest::newRow("shift end out of reach") << "1 << 2" << 5 << -1 << 0;
    QTest::newRow("comment marker") << "? ab" << 2 << 0 << 2;
    QTest::newRow("comment too far") << "? abc" << 3 << -1 << 0;
    QTest::newRow("none") << "12" << 1 << -1 << 0;
}

void TestEditorText::spacedOperatorSpan()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, start);
    QFETCH(int, length);
    // The start value is one that no row expects. Rows without a match expect 0, so they pass only
    // if the function writes the length in that case too.
    int actualLength = -7;
    QCOMPARE(spacedOperatorSpanAt(text, position, &actualLength), start);
    QCOMPARE(actualLength, length);
}

void TestEditorText::unitIdentifierStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("25km") << "25km" << 4 << 2;
    QTest::newRow("m squared") << QStringLiteral(u"m\u00B2") << 2 << -1;
    QTest::newRow("25") << "25" << 2 << -1;
    QTest::newRow("after bracket") << "5 [kg" << 5 << 3;
    QTest::newRow("micro sign") << QStringLiteral(u"[\u00B5m") << 3 << 1;
    QTest::newRow("unit after exponent") << QStringLiteral(u"m\u00B2s") << 3 << 2;
    QTest::newRow("cursor inside") << "[km]" << 2 << 1;
    QTest::newRow("empty") << "" << 0 << -1;
}

void TestEditorText::unitIdentifierStart()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, expected);
    // The leading :: is needed because this slot has the same name as the function under test.
    // Without it the lookup would find the member, which takes no arguments, and the call would
    // not compile.
    QCOMPARE(::unitIdentifierStart(text, position), expected);
}

void TestEditorText::caretNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two digits") << QStringLiteral(u"x\u00B2\u00B3") << "x^23";
    // A negative exponent is put in parentheses, while one without a sign follows the caret
    // directly.
    QTest::newRow("negative") << QStringLiteral(u"s\u207B\u00B9") << "s^(-1)";
    // A plus that opens the superscript run is dropped, but one further inside it is kept as an
    // ordinary plus, as the next row shows.
    QTest::newRow("leading plus") << QStringLiteral(u"x\u207A\u00B2") << "x^2";
    QTest::newRow("later plus") << QStringLiteral(u"x\u00B9\u207A\u00B2") << "x^1+2";
    // Each run of superscripts gets its own caret; the middle dot between them ends the first run
    // and is copied unchanged.
    QTest::newRow("two runs") << QStringLiteral(u"m\u00B2\u00B7s\u207B\u00B2") << QStringLiteral(u"m^2\u00B7s^(-2)");
    QTest::newRow("zero and nine") << QStringLiteral(u"a\u2070\u2079") << "a^09";
    QTest::newRow("none") << "1+2" << "1+2";
}

void TestEditorText::caretNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(superscriptsToCaretNotation(text), expected);
}

// Checks that the third argument of tokenizeForCompletion() decides whether an open unit bracket
// is completed before scanning.
void TestEditorText::completionTokens()
{
    Evaluator evaluator;
    // A valid text is tokenised as it is.
    const TokenList plain = tokenizeForCompletion(evaluator, QStringLiteral("sin(2) + 3"), false, settingsNow());
    QVERIFY(plain.valid);
    // QVERIFY leaves the slot on failure, so first() is reached only when the list holds a token.
    QVERIFY(!plain.isEmpty());
    QCOMPARE(plain.first().text, QStringLiteral("sin"));
    QCOMPARE(plain.first().type, int(Token::Identifier));
    // An open unit bracket needs the closing bracket to scan.
    const QString open = QStringLiteral("5 [k");
    // These two checks set the baseline: the open text is invalid both in the evaluator and with
    // false. The valid result below can then only be due to passing true.
    QVERIFY(!evaluator.tokenize(open, settingsNow()).valid);
    QVERIFY(!tokenizeForCompletion(evaluator, open, false, settingsNow()).valid);
    const TokenList closed = tokenizeForCompletion(evaluator, open, true, settingsNow());
    QVERIFY(closed.valid);
    // The unit is searched for in the whole list, so the test does not depend on its place among
    // the number and bracket tokens.
    bool hasUnit = false;
    for (const Token &token : closed)
        hasUnit = hasUnit || (token.type == Token::UnitName && token.text == u"k");
    QVERIFY(hasUnit);
}

void TestEditorText::insertedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("star") << "2*3" << QStringLiteral(u"2\u00D73");
    QTest::newRow("division sign") << QStringLiteral(u"6\u00F72") << "6/2";
    QTest::newRow("big solidus") << QStringLiteral(u"6\u29F82") << "6/2";
    QTest::newRow("hyphen minus") << "a-b" << QStringLiteral(u"a\u2212b");
    QTest::newRow("en dash") << QStringLiteral(u"a\u2013b") << QStringLiteral(u"a\u2212b");
    QTest::newRow("fullwidth minus") << QStringLiteral(u"a\uFF0Db") << QStringLiteral(u"a\u2212b");
    // The middle dot is kept as it is, while the bullet operator U+2219 in the next row becomes a
    // times sign.
    QTest::newRow("middle dot stays") << QStringLiteral(u"2\u00B73") << QStringLiteral(u"2\u00B73");
    QTest::newRow("look-alike stars") << QStringLiteral(u"a\u2217b\u2219c\u2715d\u2716e\u2A09f\u2A2Fg")
                                      << QStringLiteral(u"a\u00D7b\u00D7c\u00D7d\u00D7e\u00D7f\u00D7g");
    QTest::newRow("fullwidth plus") << QStringLiteral(u"1\uFF0B2") << "1+2";
    QTest::newRow("comment kept") << "x*2 ? a*b" << QStringLiteral(u"x\u00D72 ? a*b");
    // The first question mark starts the comment, and everything from there on is copied
    // unchanged, including a second question mark and the minus after it.
    QTest::newRow("second question mark") << "a-b ? c ? d-e" << QStringLiteral(u"a\u2212b ? c ? d-e");
    // The name is matched whatever its case, but only as a whole word: "mysqrt" and "sqrt_2" in
    // the following rows keep their letters.
    QTest::newRow("SQRT") << "SQRT(4)" << QStringLiteral(u"\u221A(4)");
    QTest::newRow("mysqrt") << "mysqrt(4)" << "mysqrt(4)";
    QTest::newRow("sqrt_2") << "sqrt_2" << "sqrt_2";
    QTest::newRow("summation") << "Summation(1;3;n)" << QStringLiteral(u"\u2211(1;3;n)");
    QTest::newRow("primes") << "5'3\"" << QStringLiteral(u"5\u20323\u2033");
    QTest::newRow("ohm micro degree") << QStringLiteral(u"\u2126\u03BCm\u00BA\u02DA")
                                      << QStringLiteral(u"\u03A9\u00B5m\u00B0\u00B0");
    // The mathematical pi letters lie above U+FFFF, so each takes two UTF-16 units in the QString
    // and the result is shorter than the input. They are written as UTF-32 because a single
    // char16_t cannot hold them.
    QTest::newRow("math pi") << QString::fromUcs4(U"2\U0001D70B+\U0001D6D1\U0001D745\U0001D7B9")
                             << QStringLiteral(u"2\u03C0+\u03C0\u03C0\u03C0");
    QTest::newRow("empty") << "" << "";
}

void TestEditorText::insertedText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(normalizeInsertedText(text), expected);
}

// Every character outside ASCII that the editor's sign classes take is read
// by the evaluator as that operator, whether the line is evaluated as typed
// or after the inserted-text normalisation of a paste: 5−6 = −1, 5×6 = 30,
// 5+6 = 11.
void TestEditorText::signsReadAlikeTypedAndPasted()
{
    int checked = 0;
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end. Surrogates are skipped below because they are no characters on their
    // own.
    for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
        const QChar ch(static_cast<char16_t>(code));
        if (ch.isSurrogate())
            continue;
        int expected = 0;
        // The class that accepts the character fixes the result for 5 and 6. The middle dot is
        // excluded by the true argument, and characters in none of the three classes are passed
        // over without being counted.
        if (isMinusSign(ch))
            expected = -1;
        else if (isMultiplicationSign(ch, true))
            expected = 30;
        else if (isFullwidthPlusSign(ch))
            expected = 11;
        else
            continue;
        const QString typed = QStringLiteral("5 %1 6").arg(ch);
        // The first line goes to the evaluator as typed, the second as it would look after
        // pasting. Both still pass through normalizeInput(), and each gets a new Evaluator so that
        // no expression or error carries over from the line before.
        for (const QString &line : {typed, normalizeInsertedText(typed)}) {
            Evaluator evaluator;
            evaluator.setExpression(evaluator.normalizeInput(line, settingsNow()));
            const Quantity q = evaluator.evaluate(settingsNow());
            const QString context = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0'));
            // The error is checked before the value, so a rejected character is reported with its
            // code point and the evaluator's message, not just as a wrong number.
            QVERIFY2(evaluator.error().isEmpty(), qPrintable(context + QLatin1Char(' ') + evaluator.error()));
            QVERIFY2(q.numericValue().re == RealNumber(expected), qPrintable(context));
        }
        // Counted once per character, after both lines have passed. The total guards against an
        // empty run: if the predicates rejected everything, the loop would succeed without testing
        // anything. The ASCII minus and star lie below 0x80, which leaves 9 of the ten minus signs
        // and 6 of the seven multiplication signs, and with the full-width plus that makes 16.
        ++checked;
    }
    // The minus sign with eight look-alikes, six look-alikes of the times sign
    // and the full-width plus.
    QCOMPARE(checked, 16);
}

void TestEditorText::formulaDisplay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("square") << "x^2" << QStringLiteral(u"x\u00B2");
    // Parentheses around a digits-only exponent disappear, since the raised digits already show
    // where it ends.
    QTest::newRow("parenthesised") << "x^(12)" << QStringLiteral(u"x\u00B9\u00B2");
    QTest::newRow("two exponents") << "x^(12)+y^3" << QStringLiteral(u"x\u00B9\u00B2 + y\u00B3");
    QTest::newRow("spacing") << "a=b+c" << "a = b + c";
    // Blanks and tabs already around an operator are replaced, not added to, so exactly one blank
    // remains on each side.
    QTest::newRow("blanks consumed") << "a  =\tb" << "a = b";
    // The caret is turned into superscripts only when digits or parenthesised digits follow. Here
    // it stays, and the minus is spaced like any operator; the next row shows the same at the
    // start of the text.
    QTest::newRow("negative exponent") << "x^-1" << "x^ - 1";
    QTest::newRow("leading minus") << "-5" << " - 5";
    QTest::newRow("unicode ops") << QStringLiteral(u"m\u00B7s\u2212a\u00D7b/c*d")
                                 << QStringLiteral(u"m \u00B7 s \u2212 a \u00D7 b / c * d");
}

void TestEditorText::formulaDisplay()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(formatFormulaForDisplay(text), expected);
}

void TestEditorText::superscriptDigitText()
{
    QCOMPARE(superscriptDigits(QStringLiteral("a1b2")), QStringLiteral(u"a\u00B9b\u00B2"));
    // All ten digits are listed because their superscripts are not consecutive: 1, 2 and 3 are at
    // U+00B9, U+00B2 and U+00B3, the others at U+2070 and from U+2074 on. A fixed offset from the
    // ASCII digit would get some of them wrong.
    QCOMPARE(superscriptDigits(QStringLiteral("0123456789")),
             QStringLiteral(u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079"));
    QCOMPARE(superscriptDigits(QStringLiteral("x")), QStringLiteral("x"));
}

// The include of the .moc file that follows is needed because the Q_OBJECT class is defined in a
// .cpp file; without its meta-object code the program would not link and the slots could not be
// found.
QUARK_TEST_GUILESS_MAIN(TestEditorText)
#include "tst_editortext.moc"
