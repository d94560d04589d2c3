// The small text tests that choose result lines: plain arithmetic, time and
// angle literals, conversions, comments, unit brackets and trailing powers of
// ten. Cases are hand-written from the rules.
#include "testhelper.h"

#include "textpredicates.h"

using namespace ResultLineFormatUtils;

// Qt Test pairs each slot ending in _data with the slot of the same name without that ending, and
// runs the latter once for every row. The table slots hold the cases and the paired slots hold the
// checks, so a new case normally needs only a new row. textRewrites has no table and runs once.
class TestTextPredicates : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data();
    void predicates();
    void conversions_data();
    void conversions();
    void textRewrites();
    void trailingZeros_data();
    void trailingZeros();
    void unitBrackets_data();
    void unitBrackets();
};

void TestTextPredicates::predicates_data()
{
    // Columns must exist before the first row, and each row streams its values in this order. Qt
    // Test turns the narrow literals into QString as UTF-8, which is why signs such as − and ° can
    // stand directly in the rows.
    QTest::addColumn<QString>("predicate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("plain sum") << "plain" << "1 + 2 · (3 − 4) / 5" << true;
    QTest::newRow("plain power") << "plain" << "2³ + 1" << true;
    // The escape takes exactly four hex digits, so the text is 1, a no-break space, then 000 + 2.
    QTest::newRow("plain nbsp") << "plain" << "1\u00A0000 + 2" << true;
    QTest::newRow("plain letter") << "plain" << "2x" << false;
    QTest::newRow("plain bracket") << "plain" << "2 [m]" << false;
    QTest::newRow("plain factorial") << "plain" << "3!" << false;
    QTest::newRow("plain empty") << "plain" << "" << false;
    QTest::newRow("plain em spaces") << "plain" << "1\u2003+\u20032" << true;
    // U+200B has no width but is not a white-space character in Unicode, so it is refused where
    // the em spaces of the row above pass.
    QTest::newRow("plain zero-width space") << "plain" << "1\u200B+2" << false;
    QTest::newRow("plain superscript sign") << "plain" << "2⁺³" << true;

    QTest::newRow("sexa 1:30") << "sexaNumber" << "1:30" << true;
    QTest::newRow("sexa negative") << "sexaNumber" << "−0:45:10" << true;
    // A decimal comma is accepted in the first part here, yet sexaLiteral refuses 1.5:30 further
    // down: the two predicates follow different rules.
    QTest::newRow("sexa comma") << "sexaNumber" << "2,5:30" << true;
    QTest::newRow("sexa four parts") << "sexaNumber" << "1:2:3:4" << false;
    QTest::newRow("sexa plain") << "sexaNumber" << "12" << false;
    // A sign and colons are not enough; there must be digits.
    QTest::newRow("sexa colons only") << "sexaNumber" << "+::" << false;
    QTest::newRow("sexa no-break space") << "sexaNumber" << "1:30\u00A0" << true;

    QTest::newRow("literal in sum") << "sexaLiteral" << "1:30 + 2" << true;
    QTest::newRow("literal three") << "sexaLiteral" << "x + 1:30:15" << true;
    QTest::newRow("literal glued") << "sexaLiteral" << "a1:30" << false;
    // One digit before a spaced colon is enough, even with a name after it. The next row has the
    // same shape without a digit and fails.
    QTest::newRow("lone colon with digit") << "sexaLiteral" << "2 : x" << true;
    QTest::newRow("no digit") << "sexaLiteral" << "a : b" << false;
    QTest::newRow("literal after sign") << "sexaLiteral" << "x+1:30" << true;
    QTest::newRow("literal after fraction") << "sexaLiteral" << "1.5:30" << false;
    QTest::newRow("literal in parentheses") << "sexaLiteral" << "(2:30)" << true;
    QTest::newRow("literal runs into name") << "sexaLiteral" << "1:30x" << false;
    // A trailing colon does not spoil the literal 1:30, whereas the letter in 1:30x does.
    QTest::newRow("literal before colon") << "sexaLiteral" << "1:30:" << true;
    QTest::newRow("literal after underscore") << "sexaLiteral" << "_1:30" << false;

    QTest::newRow("angle full") << "angleLiteral" << "12°30′15″" << true;
    QTest::newRow("angle sum") << "angleLiteral" << "3° + 4°" << true;
    QTest::newRow("angle letters") << "angleLiteral" << "30° + x" << false;
    QTest::newRow("angle bracket") << "angleLiteral" << "30 [°]" << false;
    QTest::newRow("angle no digit") << "angleLiteral" << "°'" << false;
    QTest::newRow("angle no sign") << "angleLiteral" << "30" << false;
    QTest::newRow("angle no-break space") << "angleLiteral" << "12°\u00A030′" << true;
    QTest::newRow("angle ring above") << "angleLiteral" << "12˚30′" << true;
    // The e of the exponent counts as a letter, so this fails just as 30° + x does.
    QTest::newRow("angle exponent") << "angleLiteral" << "1e5°" << false;

    QTest::newRow("compound degrees") << "compound" << "12°30′" << true;
    QTest::newRow("compound minutes") << "compound" << "5′30″" << true;
    // A degree sign followed only by a blank is a single part; a compound needs a second one, as
    // in 12°30′.
    QTest::newRow("degrees alone") << "compound" << "12° " << false;
    QTest::newRow("minutes alone") << "compound" << "30′" << false;
    // The masculine ordinal sign and the ASCII quote stand in for the degree and minute signs.
    QTest::newRow("ordinal degrees") << "compound" << "12º30'" << true;

    QTest::newRow("sign ring") << "angleSign" << "3∘" << true;
    QTest::newRow("sign quote") << "angleSign" << "3\"" << true;
    QTest::newRow("sign none") << "angleSign" << "3 + 4" << false;

    QTest::newRow("bracket deg") << "bracketAngle" << "sin(30 [deg])" << true;
    // The first bracket holds no angle unit, so the search has to go on to the later ones.
    QTest::newRow("bracket second unit") << "bracketAngle" << "1 [m] + 2 [arcmin]" << true;
    QTest::newRow("bracket none") << "bracketAngle" << "1 [m]" << false;
    QTest::newRow("bracket after opening") << "bracketAngle" << "[[deg]" << true;
    QTest::newRow("bracket blank") << "bracketAngle" << "[ ]" << false;
    QTest::newRow("bracket unclosed") << "bracketAngle" << "30 [deg" << false;

    QTest::newRow("power superscript") << "power" << "2 × 10⁻⁵ " << true;
    QTest::newRow("power caret") << "power" << "2 * 10^3" << true;
    QTest::newRow("power caret minus") << "power" << "2×10^−5" << true;
    QTest::newRow("power plain ten") << "power" << "2 × 10" << false;
    QTest::newRow("power elsewhere") << "power" << "2 × 10⁵ + 1" << false;
    // A line break may stand between the multiplication sign and the 10, but the next row shows
    // that one in the text before the sign makes the match fail.
    QTest::newRow("power line break after sign") << "power" << "2 ×\n10³" << true;
    QTest::newRow("power line break before sign") << "power" << "a\nb × 10³" << false;
    // A superscript plus passes even with no digit after it, while the caret form below refuses a
    // plus although 5 follows. After a caret, a minus is accepted.
    QTest::newRow("power superscript plus") << "power" << "2 × 10⁺" << true;
    QTest::newRow("power caret plus") << "power" << "2 × 10^+5" << false;
    QTest::newRow("power sign first") << "power" << "× 10²" << true;
    QTest::newRow("power leading zero") << "power" << "2 × 010²" << false;
}

void TestTextPredicates::predicates()
{
    QFETCH(QString, predicate);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    // Many rows expect false, so a mistyped predicate name could pass unnoticed with this start
    // value. The final else prevents that: QFAIL records a failure and returns before the
    // comparison.
    bool got = false;
    if (predicate == QLatin1String("plain"))
        got = isPlainArithmetic(text);
    else if (predicate == QLatin1String("sexaNumber"))
        got = isSexagesimalNumber(text);
    else if (predicate == QLatin1String("sexaLiteral"))
        got = isSexagesimalLiteral(text);
    else if (predicate == QLatin1String("angleLiteral"))
        got = isAngleLiteralExpression(text);
    else if (predicate == QLatin1String("compound"))
        got = isCompoundAngleLiteral(text);
    else if (predicate == QLatin1String("angleSign"))
        got = containsAngleSign(text);
    else if (predicate == QLatin1String("bracketAngle"))
        got = containsBracketedAngleUnit(text);
    else if (predicate == QLatin1String("power"))
        got = endsWithPowerOfTen(text);
    else
        QFAIL("unknown predicate");
    QCOMPARE(got, expected);
}

void TestTextPredicates::conversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // Expected right side when only arrows count as marks. An empty value means that
    // splitAtConversionArrow must return false, as for rows that convert with the word in.
    QTest::addColumn<QString>("arrowRight");
    QTest::newRow("arrow") << "1 [km] -> [m]" << true << "1 [km]" << "[m]" << "[m]";
    QTest::newRow("last arrow wins") << "1 km in m -> cm" << true << "1 km in m" << "cm" << "cm";
    QTest::newRow("word any case") << "1 [km] IN [m]" << true << "1 [km]" << "[m]" << "";
    QTest::newRow("sin is no word") << "sin(1) + min" << false << "" << "" << "";
    // The two splitters disagree here. splitAtConversion cuts at the later ASCII arrow and gives a
    // → b and c, while splitAtConversionArrow cuts at the → and gives b -> c.
    QTest::newRow("unicode then ascii") << "a → b -> c" << true << "a → b" << "c" << "b -> c";
    // U+0130 must not pass for an i when case is ignored, so this is not the word in.
    QTest::newRow("dotted capital I is no word") << "x \u0130n y" << false << "" << "" << "";
    QTest::newRow("underscore joins the word") << "1 km in_m" << false << "" << "" << "";
    QTest::newRow("word after tab") << "1 km\tin m" << true << "1 km" << "m" << "";
    // The letters in at the end of pin are part of a longer word; only the separate word splits
    // the text.
    QTest::newRow("last word wins") << "pin in m" << true << "pin" << "m" << "";
    QTest::newRow("no mark at all") << "1 + 2" << false << "" << "" << "";
    QTest::newRow("capital N alone") << "N + 2" << false << "" << "" << "";
    QTest::newRow("greater than alone") << "2 > 1" << false << "" << "" << "";
    QTest::newRow("arrow sign alone") << "a → b" << true << "a" << "b" << "b";
}

void TestTextPredicates::conversions()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, arrowRight);
    QString l;
    QString r;
    QCOMPARE(splitAtConversion(text, &l, &r), found);
    // The halves are compared only after a successful split, so the table fixes nothing about
    // their content otherwise.
    if (found) {
        QCOMPARE(l, left);
        QCOMPARE(r, right);
        // The suffix is always written with →, whichever mark the text used: 1 [km] IN [m] gives →
        // [m] with a blank on each side of the arrow.
        QCOMPARE(conversionSuffix(text), QStringLiteral(" → ") + right);
    } else {
        QCOMPARE(conversionSuffix(text), QString());
    }
    QString ar;
    // The null pointer shows that a caller may leave out the left half.
    QCOMPARE(splitAtConversionArrow(text, nullptr, &ar), !arrowRight.isEmpty());
    // Checked for failed splits too: ar starts empty and must still be empty when no arrow was
    // found.
    QCOMPARE(ar, arrowRight);
}

void TestTextPredicates::textRewrites()
{
    QCOMPARE(removeTrailingZeros(QStringLiteral("2.500")), QStringLiteral("2.5"));
    QCOMPARE(removeTrailingZeros(QStringLiteral("3,000")), QStringLiteral("3"));
    QCOMPARE(removeTrailingZeros(QStringLiteral("100")), QStringLiteral("100"));
    // Only the fraction goes; the zeros of the seconds stay because they follow a colon, not a
    // decimal mark.
    QCOMPARE(removeTrailingZeros(QStringLiteral("1:30:00.0")), QStringLiteral("1:30:00"));
    QCOMPARE(stripComment(QStringLiteral(" 1 + 2 ? note ")), QStringLiteral("1 + 2"));
    // A question mark inside parentheses does not start a comment; the one after the closing
    // parenthesis does.
    QCOMPARE(stripComment(QStringLiteral("f(a ? b) ? c")), QStringLiteral("f(a ? b)"));
    // An unmatched closing parenthesis must not keep the following question mark from starting a
    // comment.
    QCOMPARE(stripComment(QStringLiteral(") ? c")), QStringLiteral(")"));
    QCOMPARE(stripComment(QStringLiteral(" x ")), QStringLiteral("x"));
    // An arrow with nothing after it yields no suffix.
    QCOMPARE(conversionSuffix(QStringLiteral("1 [m] ->")), QString());
    QVERIFY(bracketedUnitRegex().match(QStringLiteral("[m/s]")).hasMatch());
    QVERIFY(!bracketedUnitRegex().match(QStringLiteral("[]")).hasMatch());
}

void TestTextPredicates::trailingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fraction") << "2.500" << "2.5";
    QTest::newRow("all zeros after comma") << "3,000" << "3";
    QTest::newRow("integer") << "100" << "100";
    QTest::newRow("zero") << "0.000" << "0";
    QTest::newRow("before a final line feed") << "2.500\n" << "2.5\n";
    // The final zero belongs to the exponent and the zero of the fraction is not at the end, so
    // nothing may be cut.
    QTest::newRow("exponent") << "1.0e10" << "1.0e10";
    QTest::newRow("after a name") << "x.0" << "x";
    QTest::newRow("no integer digits") << ".50" << ".5";
    // The blank separates the last 0 from the fraction, and 2.50 is not at the end, so both stay.
    QTest::newRow("separate zero") << "2.50 0" << "2.50 0";
}

void TestTextPredicates::trailingZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(removeTrailingZeros(text), expected);
}

void TestTextPredicates::unitBrackets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << "3 [m]" << "3 m";
    QTest::newRow("two") << "[m] / [s]" << "m / s";
    // A pair must enclose at least one character to be removed; a single blank is enough, as the
    // blank content row shows.
    QTest::newRow("empty stays") << "[]" << "[]";
    // One opening bracket is removed with the closing one and the other stays, since it has no
    // partner.
    QTest::newRow("second opening") << "[[m]" << "[m";
    QTest::newRow("stray closing") << "[a]b]" << "ab]";
    QTest::newRow("unclosed") << "[m" << "[m";
    QTest::newRow("blank content") << "[ ]" << " ";
    QTest::newRow("none") << "x" << "x";
}

void TestTextPredicates::unitBrackets()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(removeUnitBrackets(text), expected);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the definition.
QUARK_TEST_GUILESS_MAIN(TestTextPredicates)
#include "tst_textpredicates.moc"
