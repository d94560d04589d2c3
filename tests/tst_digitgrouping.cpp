// Digit grouping of number literals under each number-format style, the
// input-side separator tests that the scanner relies on, and literals
// carried from one style to another with their values kept.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "digitgrouping.h"
#include "literalconversion.h"
#include "settings.h"

namespace {

// Reads the current style while it is being constructed, so it has to exist before useStyle()
// runs. The destructor also runs when QCOMPARE returns early from a failed row, which keeps a
// row's style from leaking into the next test.
struct StyleGuard {
    int style = Settings::instance()->numberFormatStyle;
    ~StyleGuard()
    {
        // The field is set before applyNumberFormatStyle(), which takes no argument and so cannot
        // be told the style directly.
        Settings::instance()->numberFormatStyle = style;
        Settings::instance()->applyNumberFormatStyle();
    }
};

// Changes the shared Settings instance, so the caller needs a live StyleGuard to get the former
// style back.
void useStyle(int style)
{
    Settings::instance()->numberFormatStyle = style;
    Settings::instance()->applyNumberFormatStyle();
}

QString positionsText(const QList<int> &positions)
{
    // Positions 1 and 4 become "1,4"; an empty list becomes an empty string, which is how the rows
    // say that no separator is expected.
    QStringList parts;
    for (int p : positions)
        parts << QString::number(p);
    return parts.join(QLatin1Char(','));
}

// The context of a style with the style's own radix character.
EvalContext styleContext(int style)
{
    // The style travels in the context and not through Settings, which is why the conversion test
    // gets by without a StyleGuard.
    EvalContext c;
    c.numberFormatStyle = style;
    c.radixCharacter = Settings::radixCharacterOfStyle(style);
    return c;
}

} // namespace

class DigitGroupingTest : public QObject
{
    Q_OBJECT
private slots:
    void groupDigitsInText_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The sample 1234567.12345 under every style.
        const char *samples[] = {
            "1234567.12345", "1234567,12345", "1 234 567.123 45", "1 234 567,123 45",
            "1,234,567.12345", "1,234,567.123,45", "1.234.567,12345", "1.234.567,123.45",
            "1 234 567.12345", "1 234 567,12345", "1_234_567.12345", "1_234_567.123_45",
            "1_234_567,12345", "1_234_567,123_45", "12,34,567.12345",
        };
        // Style n takes samples[n - 1], so the loop bound and the length of the array must change
        // together.
        for (int style = 1; style <= 15; ++style)
            QTest::addRow("sample, style %d", style) << style << "1234567.12345" << samples[style - 1];
        // The input has "." although the style writes ",": the radix character is replaced even
        // where there is nothing to group.
        QTest::newRow("style 2 radix only") << 2 << "3.5 + 1" << "3,5 + 1";
        // Hexadecimal digits go in fours counted from the right, so FFFFFF splits into FF and
        // FFFF.
        QTest::newRow("style 9 hex") << 9 << "0xFFFFFF" << "0xFF FFFF";
        QTest::newRow("style 9 exponent") << 9 << "1.5E3" << "1.5e3";
        // Grouping ends at the exponent letter: 1234 gets its comma, 12345 after the "e" does not.
        // The letter itself comes out in lower case.
        QTest::newRow("style 5 exponent digits") << 5 << "1234E12345" << "1,234e12345";
        // The digits of x2 and 2x touch a letter and are parts of names, so 12345 is the one
        // literal here.
        QTest::newRow("style 5 touching letters") << 5 << "x2 + 2x + 12345" << "x2 + 2x + 12,345";
        QTest::newRow("style 15 binary") << 15 << "0b111100001111" << "0b1111,0000,1111";
        QTest::newRow("style 5 octal") << 5 << "0o1234567" << "0o1,234,567";
        QTest::newRow("style 1 reads comma radix") << 1 << "1,5" << "1.5";
        // A literal that runs into a letter or number keeps only the part
        // before its "." or ","; without such a part it stays as typed.
        QTest::newRow("fraction runs into a letter") << 5 << "12345.678x" << "12,345.678x";
        // There is no "." or "," to fall back to, so not even the digits before the "e" are
        // grouped.
        QTest::newRow("exponent runs into a letter") << 5 << "12345e3x" << "12345e3x";
        QTest::newRow("superscript digit after") << 5 << "1234\u00B2" << "1234\u00B2";
        // This letter lies outside the 16-bit range and takes two QChars in a QString. Looking at
        // the single unit before the digits would not show that it is a letter.
        QTest::newRow("math letter before") << 5 << "\U0001D70B12345" << "\U0001D70B12345";
        QTest::newRow("math digit after") << 5 << "12345\U0001D7D9" << "12345\U0001D7D9";
        // The underscore is neither a letter nor a number, so the digits after it do start a
        // literal.
        QTest::newRow("underscore before") << 5 << "a_12345" << "a_12,345";
        // U+2212 is accepted as the sign of an exponent. Taken for a subtraction, it would leave
        // 12345 as a literal of its own and turn it into 12,345.
        QTest::newRow("exponent with minus sign") << 5 << "1.5e\u221212345" << "1.5e\u221212345";
        // The fraction runs into "g", so the literal shrinks to 0xABCDE. That part is grouped in
        // fours as A,BCDE, and ".5g" stays as typed.
        QTest::newRow("hex part runs into a letter") << 5 << "0xABCDE.5g" << "0xA,BCDE.5g";
        // One digit after the comma cannot be a group of three, so the comma is read as the radix
        // character and written as this style's ".".
        QTest::newRow("comma read as radix") << 5 << "12345,5" << "12,345.5";
        QTest::newRow("minus sign between") << 5 << "12345\u22126789" << "12,345\u22126,789";
        // The last three digits form one group and the digits before them go in pairs: 12, 34, 56,
        // 789.
        QTest::newRow("style 15 nine digits") << 15 << "123456789" << "12,34,56,789";
        QTest::newRow("style 15 with fraction") << 15 << "12345678.5" << "1,23,45,678.5";
        // Fraction groups are counted from the radix character to the right, so the short group
        // comes last: 123, 456, 7.
        QTest::newRow("style 6 fraction groups") << 6 << "0.1234567" << "0.123,456,7";
        QTest::newRow("style 6 hex fraction") << 6 << "0x1.ABCDEF" << "0x1.ABCD,EF";
        // Literals that read the same stay; a later one that changes is
        // rewritten with the text before it kept.
        QTest::newRow("style 5 short literals stay") << 5 << "123 + 4.5 × 678" << "123 + 4.5 × 678";
        QTest::newRow("style 5 second literal grouped") << 5 << "123 + 4567" << "123 + 4,567";
        // Runs of up to three digits between signs stay under every style;
        // a fourth digit, a point or a letter takes the full reading.
        QTest::newRow("style 11 runs of three stay") << 11 << "999 + 123 \u2212 456*(7)^8" << "999 + 123 \u2212 456*(7)^8";
        QTest::newRow("style 11 run of four grouped") << 11 << "999 + 1234" << "999 + 1_234";
        QTest::newRow("style 15 run of four after minus sign") << 15 << "1\u22122345" << "1\u22122,345";
        QTest::newRow("style 9 runs apart by a blank stay") << 9 << "123 456" << "123 456";
        QTest::newRow("style 2 run of three with a point") << 2 << "123.5" << "123,5";
        // Four hexadecimal digits are one full group, so no separator is due, while four decimal
        // digits would get one.
        QTest::newRow("style 5 run of three with a prefix") << 5 << "0x1234" << "0x1234";
        QTest::newRow("style 3 fraction of three stays") << 3 << "0.125" << "0.125";
        QTest::newRow("style 3 fraction of four grouped") << 3 << "0.1234" << "0.123 4";
        QTest::newRow("style 1 upper-case exponent after a literal") << 1 << "2 + 1E5" << "2 + 1e5";
        QTest::newRow("style 2 radix after an integer") << 2 << "7 + 2.5" << "7 + 2,5";
        // A literal of another base that carries its digit groups stays.
        QTest::newRow("style 3 hex groups stay") << 3 << "0x1 2E09" << "0x1 2E09";
        QTest::newRow("style 11 hex groups stay") << 11 << "0x1_2E09 + 1" << "0x1_2E09 + 1";
        QTest::newRow("style 3 hex groups and fraction stay") << 3 << "0x1 2E09.8E3" << "0x1 2E09.8E3";
        // 0xD835 is the first half of the pair that encodes the math letters above, here with no
        // second half and at the end of the text. The digits beside it stay ungrouped and the half
        // is returned as it came.
        QTest::newRow("lone surrogate") << 5 << QString(QStringLiteral("12345") + QChar(0xD835))
                                        << QString(QStringLiteral("12345") + QChar(0xD835));
    }

    void groupDigitsInText()
    {
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        StyleGuard guard;
        useStyle(style);
        // settingsNow() is called after useStyle(), so that the settings passed in belong to the
        // row's style.
        QCOMPARE(NumberFormatting::groupDigitsInText(text, settingsNow()), expected);
    }

    void numberLiterals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // the literals found, joined by "|"
        QTest::newRow("sum") << "12 + 3.5" << "12|3.5";
        // An empty expected text means that the search found no literal at all.
        QTest::newRow("glued to names") << "x2 + 2x" << "";
        QTest::newRow("fraction runs into a letter") << "12345.678x" << "12345";
        // The whole of 1.5e3 touches a letter, so the literal falls back to the part before the
        // "."; the 5 is not offered as a literal of its own.
        QTest::newRow("exponent runs into a letter") << "1.5e3x" << "1";
        QTest::newRow("integer exponent runs into a letter") << "1e5x" << "";
        QTest::newRow("bare e") << "2e" << "";
        QTest::newRow("bare e after fraction") << "2.5e" << "2";
        // The comma here is followed by a blank, so it separates two literals and is not a radix
        // character.
        QTest::newRow("signed exponents") << "1e+5, 2E\u22123" << "1e+5|2E\u22123";
        QTest::newRow("hex and binary") << "0x1F.8 + 0b101" << "0x1F.8|0b101";
        QTest::newRow("hex part runs into a letter") << "0x1.2g" << "0x1";
        QTest::newRow("hex runs into a letter") << "0x12g" << "";
        // The 2 is no binary digit, but it is still a digit that touches the literal. The result
        // is nothing, not a shortened 0b10.
        QTest::newRow("binary runs into a digit") << "0b102" << "";
        QTest::newRow("octal runs into a digit") << "0o78" << "";
        QTest::newRow("prefix alone") << "0x" << "";
        QTest::newRow("superscript after") << "3\u00B2" << "";
        // A rejected number does not end the search: 10 is passed over because of the superscript,
        // and the 1 behind it is still found.
        QTest::newRow("power of ten") << "10\u00B3 + 1" << "1";
        QTest::newRow("math letter and digit") << "\U0001D70B2 + 2\U0001D7D9" << "";
        // Digits of other scripts do not form a literal, yet the next row shows that one directly
        // after 12 rejects it as a letter would.
        QTest::newRow("Arabic-Indic digits") << "\u0661\u0662 + 12" << "12";
        QTest::newRow("Arabic-Indic digit after") << "12\u0661" << "";
        QTest::newRow("underscore before") << "a_12" << "12";
        // A literal takes one radix character. The second separator ends it, and the 5 behind that
        // starts a new literal.
        QTest::newRow("two separators") << "1,5.5" << "1,5|5";
        QTest::newRow("dotted triple") << "1.5.2" << "1.5|2";
        QTest::newRow("unit after") << "(1.5)[m] + 7\u00A0[s]" << "1.5|7";
    }

    void numberLiterals()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QStringList found;
        NumberFormatting::NumberLiteralSpan span;
        // Each search starts where the last literal ended, so the loop relies on span.end moving
        // forward with every hit.
        for (qsizetype from = 0; NumberFormatting::findNumberLiteral(text, from, &span); from = span.end)
            found << text.mid(span.start, span.end - span.start);
        QCOMPARE(found.join(QLatin1Char('|')), expected);
    }

    void digitGroupPositions_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("groupSize");
        QTest::addColumn<bool>("fraction");
        QTest::addColumn<QString>("expected");
        // A position is the number of digits to the left of a separator: 1 and 4 cut seven digits
        // into 1, 234 and 567.
        QTest::newRow("7 digits") << 5 << 7 << 3 << false << "1,4";
        // Pairs before the last three digits give 12, 34 and 567, hence 2 and 4.
        QTest::newRow("7 digits Indian") << 15 << 7 << 3 << false << "2,4";
        QTest::newRow("3 digits") << 5 << 3 << 3 << false << "";
        // In a fraction the count starts at the radix character, so five digits are cut after the
        // third and not after the second.
        QTest::newRow("fraction 5") << 6 << 5 << 3 << true << "3";
        QTest::newRow("fraction 3") << 6 << 3 << 3 << true << "";
        QTest::newRow("fraction not grouped") << 5 << 5 << 3 << true << "";
        QTest::newRow("no grouping style") << 1 << 7 << 3 << false << "";
        // A group size of zero must give an empty list, although style 5 does group seven digits.
        QTest::newRow("group size 0") << 5 << 7 << 0 << false << "";
    }

    void digitGroupPositions()
    {
        QFETCH(int, style);
        QFETCH(int, length);
        QFETCH(int, groupSize);
        QFETCH(bool, fraction);
        QFETCH(QString, expected);
        StyleGuard guard;
        useStyle(style);
        QCOMPARE(positionsText(NumberFormatting::digitGroupPositions(length, groupSize, fraction, settingsNow())), expected);
    }

    void inputTests_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("radix"); // for strip: "" none, else the character
        QTest::addColumn<bool>("expected");
        QTest::newRow("thousands 1,234") << 5 << "ambiguous" << "1,234" << "" << true;
        QTest::newRow("thousands 1,2345") << 5 << "ambiguous" << "1,2345" << "" << false;
        // The digits before a separator are at most one full group, so five of them rule out a
        // thousands reading.
        QTest::newRow("thousands 12345,678") << 5 << "ambiguous" << "12345,678" << "" << false;
        // A sign and the decimal prefix 0d are passed over before the digits are judged.
        QTest::newRow("thousands +0d1,234") << 5 << "ambiguous" << "+0d1,234" << "" << true;
        QTest::newRow("thousands style 7") << 7 << "ambiguous" << "1.234" << "" << true;
        // One separator before a full group of another base's digits groups
        // them too, as the number formats write such a literal.
        QTest::newRow("hex thousands 0x1,2E09") << 5 << "ambiguous" << "0x1,2E09" << "" << true;
        QTest::newRow("hex thousands style 7") << 7 << "ambiguous" << "0x1.2E09" << "" << true;
        QTest::newRow("hex thousands #1,2E09") << 15 << "ambiguous" << "#1,2E09" << "" << true;
        QTest::newRow("hex four before 0x1234,ABCD") << 5 << "ambiguous" << "-0x1234,ABCD" << "" << true;
        QTest::newRow("hex five before 0x12345,2E09") << 5 << "ambiguous" << "0x12345,2E09" << "" << false;
        QTest::newRow("hex fraction 0x1,8") << 5 << "ambiguous" << "0x1,8" << "" << false;
        // The comma is the radix character of style 2, so the same text that groups under style 5
        // is a fraction here.
        QTest::newRow("hex radix style 2") << 2 << "ambiguous" << "0x1,2E09" << "" << false;
        QTest::newRow("octal thousands 0o227,011") << 5 << "ambiguous" << "0o227,011" << "" << true;
        QTest::newRow("binary thousands 0b1,0010") << 5 << "ambiguous" << "0b1,0010" << "" << true;
        // 0012 has the length of a group, but 2 is not a binary digit.
        QTest::newRow("binary with a 2 0b1,0012") << 5 << "ambiguous" << "0b1,0012" << "" << false;
        // Style 6 also groups fractions, so "." is the radix character and "," follows the full
        // group 234. Style 5 leaves fractions ungrouped and refuses the same text.
        QTest::newRow("grouped style 6") << 6 << "grouped" << "1.234,5" << "" << true;
        QTest::newRow("grouped style 5") << 5 << "grouped" << "1.234,5" << "" << false;
        QTest::newRow("grouped style 6 bad fraction") << 6 << "grouped" << "1.23,45" << "" << false;
        QTest::newRow("strip 1,234,567.5") << 1 << "strip" << "1,234,567.5" << "." << true;
        // Indian pairs are accepted under style 1 too; the style of the settings is not passed to
        // the strip call.
        QTest::newRow("strip Indian") << 1 << "strip" << "12,34,567" << "" << true;
        QTest::newRow("strip Indian octal") << 15 << "strip" << "0o2,27,011" << "" << true;
        // Pairs are refused for hexadecimal digits, while the octal row above accepts them before
        // its last group of three.
        QTest::newRow("strip Indian hex") << 15 << "strip" << "0x1,23,4567" << "" << false;
        QTest::newRow("strip 1,23") << 1 << "strip" << "1,23" << "" << false;
        QTest::newRow("strip 1.2.3") << 1 << "strip" << "1.2.3" << "." << false;
        // With no radix character given, "." counts as a group separator. 234 is too short for a
        // hexadecimal group, and 2345 in the next row is long enough.
        QTest::newRow("strip hex 0x1.234") << 1 << "strip" << "0x1.234" << "" << false;
        QTest::newRow("strip hex 0x1.2345") << 1 << "strip" << "0x1.2345" << "" << true;
        QTest::newRow("strip plain") << 1 << "strip" << "12345" << "" << true;
        QTest::newRow("strip exponent cut") << 1 << "strip" << "1.5e3" << "." << true;
    }

    void inputTests()
    {
        QFETCH(int, style);
        QFETCH(QString, test);
        QFETCH(QString, text);
        QFETCH(QString, radix);
        QFETCH(bool, expected);
        StyleGuard guard;
        useStyle(style);
        bool result = false;
        // A test name other than "ambiguous" or "grouped" ends in the strip branch, so a misspelt
        // name in a row would run the wrong check.
        if (test == QLatin1String("ambiguous"))
            result = NumberFormatting::isAmbiguousThousandsLiteral(text, settingsNow());
        else if (test == QLatin1String("grouped"))
            result = NumberFormatting::isGroupedNumberLiteral(text, settingsNow());
        else
            result = NumberFormatting::stripDigitGroupSeparators(text, radix.isEmpty() ? QChar() : radix.at(0), 10);
        QCOMPARE(result, expected);
    }

    // Each literal keeps its value: the expected texts are written by hand
    // in the target style (radix character, no group separators).
    void convertNumberLiterals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        // The radix character has to change: left as it was, 1.234 would read as 1234 under style
        // 7.
        QTest::newRow("1.234 into 1.234.567,12345") << "1.234*2" << 1 << 7 << "1,234*2";
        QTest::newRow("1,5 into 1,234,567.12345") << "1,5*2" << 2 << 5 << "1.5*2";
        // Group separators are dropped, not translated, so 1,234.5 becomes 1234,5 and not 1.234,5.
        QTest::newRow("grouped 1,234.5 into 1.234.567,12345") << "1,234.5+1" << 5 << 7 << "1234,5+1";
        QTest::newRow("grouped 1.234,5 into 1234567.12345") << "1.234,5+1" << 7 << 1 << "1234.5+1";
        QTest::newRow("exponent kept") << "2.5e3" << 1 << 2 << "2,5e3";
        QTest::newRow("arguments") << "max(1.5;2.25)" << 1 << 10 << "max(1,5;2,25)";
        QTest::newRow("integers unchanged") << "12*3+4" << 1 << 7 << "12*3+4";
        QTest::newRow("hexadecimal unchanged") << "0x1F+0.5" << 1 << 2 << "0x1F+0,5";
        // The text after "?" is a comment, so its 0.5 keeps the point while the one before it
        // changes.
        QTest::newRow("comment kept") << "0.5*2 ? half of 0.5" << 1 << 7 << "0,5*2 ? half of 0.5";
        // Equal styles leave the text alone, even though "1.5" is not how style 7 writes a
        // fraction.
        QTest::newRow("same style") << "1.5" << 7 << 7 << "1.5";
        QTest::newRow("same radix") << "1.5+2" << 1 << 5 << "1.5+2";
        QTest::newRow("unit kept") << "2.5 [m] in [cm]" << 1 << 14 << "2,5 [m] in [cm]";
        // 0x1,2E09 groups under 1,234,567.12345 (0x12E09 = 77321) and is a
        // fraction under 1234567,12345; 0x1,8 is 1.5 under both.
        QTest::newRow("grouped hexadecimal into 1234567,12345") << "0x1,2E09+1" << 5 << 2 << "0x12E09+1";
        QTest::newRow("hexadecimal fraction into 1234567.12345") << "0x1,8*2" << 2 << 1 << "0x1.8*2";
        // Two separators cannot both be radix characters, so the text has the same value under
        // either style and needs no rewriting.
        QTest::newRow("hexadecimal groups read alike") << "0x1,2E09,ABCD" << 5 << 2 << "0x1,2E09,ABCD";
        // Left in place, the comma would be the radix character of style 7 and would turn the
        // group 011 into a fraction.
        QTest::newRow("octal group into 1.234.567,12345") << "0o227,011" << 5 << 7 << "0o227011";
    }

    void convertNumberLiterals()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        // The leading "::" is needed because this slot has the same name as the global function
        // and would hide it.
        QCOMPARE(::convertNumberLiterals(text, styleContext(from), styleContext(to)), expected);
    }

    void helpers()
    {
        QVERIFY(NumberFormatting::isDigitStringOfBase(16, QStringLiteral("09afAF")));
        QVERIFY(!NumberFormatting::isDigitStringOfBase(16, QStringLiteral("g")));
        QVERIFY(!NumberFormatting::isDigitStringOfBase(8, QStringLiteral("8")));
        // An empty string holds no wrong digit and so passes; a caller that needs at least one
        // digit has to check the length itself.
        QVERIFY(NumberFormatting::isDigitStringOfBase(2, QString()));
        QVERIFY(NumberFormatting::hasValidGroupSeparators(QStringLiteral("12,345"), QLatin1Char(','), 10, 3));
        // The leading group may have one to three digits here, so 1234 in front of the comma is
        // refused.
        QVERIFY(!NumberFormatting::hasValidGroupSeparators(QStringLiteral("1234,567"), QLatin1Char(','), 10, 3));
        QVERIFY(!NumberFormatting::hasValidGroupSeparators(QStringLiteral("12,,345"), QLatin1Char(','), 10, 3));
        QCOMPARE(NumberFormatting::lettersAndDigitsOnly(QStringLiteral("1 2_a.b")), QStringLiteral("12ab"));
        StyleGuard guard;
        useStyle(15);
        // The tag is the style number followed by a letter: "i" for the style with Indian pairs,
        // "f" for one that groups fractions.
        QCOMPARE(NumberFormatting::numberFormatStyleTag(settingsNow()), QStringLiteral("15i"));
        useStyle(3);
        QCOMPARE(NumberFormatting::numberFormatStyleTag(settingsNow()), QStringLiteral("3f"));
    }
};

// The .moc include below belongs here because a class with Q_OBJECT is declared in a source file
// and not in a header.
QUARK_TEST_MAIN(DigitGroupingTest)
#include "tst_digitgrouping.moc"
