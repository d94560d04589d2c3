// Unit notation: unit expressions rewritten with symbols (prefixes by name,
// superscript exponents carried over, angle units in words inside compound
// expressions, repeated terms merged), and the superscript helpers.
#include "testhelper.h"

#include "unitnotation.h"
#include "units.h"

// Qt Test pairs a slot with the one of the same name plus _data, runs it once per row there and
// hands over the columns through QFETCH, so the column names and types must match on both sides.
// The classes under test are called through static functions, so the rows share no state.
class UnitNotationTest : public QObject
{
    Q_OBJECT
private slots:
    void symbolicExpressions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        // Names become symbols, prefixes by their names; exponents stay.
        QTest::newRow("kilometre/hour") << "kilometre/hour" << "km/h";
        QTest::newRow("kilometre2") << "kilometre\u00B2" << "km\u00B2";
        QTest::newRow("kilobyte") << "kilobyte" << "kB";
        QTest::newRow("kibibyte") << "kibibyte" << "KiB";
        QTest::newRow("milligram") << "milligram" << "mg";
        QTest::newRow("kilogram") << "kilogram" << "kg";
        QTest::newRow("second") << "second" << "s";
        QTest::newRow("byte") << "byte" << "B";
        // Symbols and unknown words stay as they are.
        QTest::newRow("km") << "km" << "km";
        QTest::newRow("kB") << "kB" << "kB";
        QTest::newRow("m2") << "m\u00B2" << "m\u00B2";
        // Names are matched with their case, so the capitalised word counts as unknown and comes
        // back unchanged.
        QTest::newRow("Metre") << "Metre" << "Metre";
        QTest::newRow("unknown") << "flurb" << "flurb";
        QTest::newRow("s") << "s" << "s";
        QTest::newRow("B") << "B" << "B";
        QTest::newRow("empty") << "" << "";
        // Angles: the symbol alone, the word in compounds and with exponents.
        QTest::newRow("degree") << "degree" << "\u00B0";
        QTest::newRow("deg") << "deg" << "\u00B0";
        QTest::newRow("degree2") << "degree\u00B2" << "deg\u00B2";
        QTest::newRow("deg/s") << "\u00B0/s" << "deg/s";
        QTest::newRow("degree*second") << "degree*second" << "deg*s";
        // The two terms merge first, 1 + 1 = 2, and the exponent then calls for the word instead
        // of the sign.
        QTest::newRow("degree*degree") << "degree*degree" << "deg\u00B2";
        QTest::newRow("arcminute/s") << "arcminute/s" << "arcmin/s";
        QTest::newRow("arcsec") << "\u2033" << "\u2033";
        // Merging of repeated terms.
        QTest::newRow("metre*metre") << "metre*metre" << "m\u00B2";
        // The exponents add up to 1 - 1 = 0, and an expression with nothing left becomes "1", not
        // empty text.
        QTest::newRow("m/m") << "m/m" << "1";
        // The seconds add up to 1 - 2 = -1, so one stays below the slash.
        QTest::newRow("m.s/s2") << "m\u00B7s/s\u00B2" << "m/s";
        // A blank between two terms multiplies them, and each slash divides by the term after it:
        // s gets -1 - 1 = -2. The merged result is joined with middle dots.
        QTest::newRow("N m / s / s") << "N m / s / s" << "N\u00B7m/s\u00B2";
        QTest::newRow("no repeat") << "kg\u00B7m/s\u00B2" << "kg\u00B7m/s\u00B2";
        QTest::newRow("parentheses") << "joule/(kilogram\u00B7kelvin)" << "J/(kg\u00B7K)";
        // Slashes work from left to right, so s, K and s all divide. Two different terms below
        // need parentheses, in the order in which they first appear.
        QTest::newRow("two below") << "m/s/K/s" << "m/(s\u00B2\u00B7K)";
        QTest::newRow("times sign") << "m\u00D7m\u00D7m" << "m\u00B3";
        // Dividing by an inverse adds to the exponent: 2 - (-1) = 3.
        QTest::newRow("inverse under slash") << "m\u00B2/m\u207B\u00B9" << "m\u00B3";
    }
    void symbolicExpressions()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QCOMPARE(UnitNotation::symbolicUnitExpression(expression), expected);
    }

    void termsToSymbols_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trimmed") << "  metre  " << "m";
        QTest::newRow("prefixed with exponent") << "millisecond\u207B\u00B9" << "ms\u207B\u00B9";
        QTest::newRow("mebibyte") << "mebibyte" << "MiB";
        QTest::newRow("unknown trimmed") << " xyz " << "xyz";
        QTest::newRow("empty") << "   " << "";
    }
    void termsToSymbols()
    {
        QFETCH(QString, term);
        QFETCH(QString, expected);
        QCOMPARE(UnitNotation::unitTermToSymbol(term), expected);
    }

    void mergeKeepsUnmerged_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        // With no repeated term the text comes back untouched, blanks included, because it is
        // rebuilt only when something merges.
        QTest::newRow("spacing kept") << "a  *  b" << "a  *  b";
        // A sign with no digit after it is no exponent, so the base is the two characters together
        // with exponent 1, and 1 - 1 = 0 cancels it.
        QTest::newRow("lone sign stays in base") << "m\u207B/m\u207B" << "1";
        QTest::newRow("lone sign differs") << "m\u207B*m" << "m\u207B*m";
        QTest::newRow("cancel to one term") << "a*b/a" << "b";
        QTest::newRow("only below") << "a/b/b" << "a/b\u00B2";
        // The a cancels and b keeps -1, so a 1 has to stand in for the empty numerator.
        QTest::newRow("nothing above") << "a/b/a" << "1/b";
        // Each exponent is 2147483647, the largest 32-bit int. Their sum would overflow, so the
        // terms are left unmerged.
        QTest::newRow("huge powers stay") << "m\u00B2\u00B9\u2074\u2077\u2074\u2078\u00B3\u2076\u2074\u2077"
                                                 "*m\u00B2\u00B9\u2074\u2077\u2074\u2078\u00B3\u2076\u2074\u2077"
                                          << "m\u00B2\u00B9\u2074\u2077\u2074\u2078\u00B3\u2076\u2074\u2077"
                                             "*m\u00B2\u00B9\u2074\u2077\u2074\u2078\u00B3\u2076\u2074\u2077";
        QTest::newRow("empty") << "" << "";
    }
    void mergeKeepsUnmerged()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QCOMPARE(UnitNotation::mergeRepeatedTerms(expression), expected);
    }

    void superscriptExponents_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("baseLength");
        QTest::addColumn<bool>("found");
        // With no suffix the value is the implied exponent 1, and the base is the whole term. The
        // malformed rows below give 0 instead, so a caller can tell the two apart although found
        // is false in both.
        QTest::newRow("none") << "metre" << 1 << 5 << false;
        QTest::newRow("square") << "m\u00B2" << 2 << 1 << true;
        QTest::newRow("minus one") << "s\u207B\u00B9" << -1 << 1 << true;
        QTest::newRow("plus") << "s\u207A\u2074" << 4 << 1 << true;
        QTest::newRow("lone minus") << "m\u207B" << 0 << 2 << false;
        QTest::newRow("second sign") << "m\u207B\u207B\u00B9" << 0 << 4 << false;
        QTest::newRow("not a digit") << "m\u2071" << 0 << 2 << false;
        QTest::newRow("empty") << "" << 0 << 0 << false;
        // Digits are read as one decimal number, 2 then 3 giving 23, and a base of length 0 is
        // accepted.
        QTest::newRow("all superscript") << "\u00B2\u00B3" << 23 << 0 << true;
    }
    void superscriptExponents()
    {
        QFETCH(QString, term);
        QFETCH(int, value);
        QFETCH(int, baseLength);
        QFETCH(bool, found);
        // Both outputs start with values the row does not expect, so a call that fails to write
        // them cannot pass.
        int gotLength = -1;
        bool gotFound = !found;
        QCOMPARE(UnitNotation::parseSuperscriptExponent(term, &gotLength, &gotFound), value);
        QCOMPARE(gotLength, baseLength);
        QCOMPARE(gotFound, found);
    }

    void suffixStart()
    {
        // The result is the index of the first superscript character, or the text's length when
        // there is none, which is why both of these give 2.
        QCOMPARE(UnitNotation::superscriptSuffixStart(QStringLiteral("km\u00B2")), 2);
        QCOMPARE(UnitNotation::superscriptSuffixStart(QStringLiteral("km")), 2);
        QCOMPARE(UnitNotation::superscriptSuffixStart(QStringLiteral("\u207B\u00B9")), 0);
        QCOMPARE(UnitNotation::superscriptSuffixStart(QString()), 0);
    }

    void superscriptNumbers()
    {
        // An exponent of 1 is not written, and zero and negative numbers also give empty text, so
        // a caller has to deal with the sign itself.
        QCOMPARE(UnitNotation::superscriptNumber(1), QString());
        QCOMPARE(UnitNotation::superscriptNumber(0), QString());
        QCOMPARE(UnitNotation::superscriptNumber(-3), QString());
        QCOMPARE(UnitNotation::superscriptNumber(12), QStringLiteral("\u00B9\u00B2"));
        QCOMPARE(UnitNotation::superscriptNumber(2), QStringLiteral("\u00B2"));
        // The superscripts 1, 2 and 3 lie apart from the other digits in Unicode, so a plain
        // offset from one code point would not do. This number also covers an inner zero.
        QCOMPARE(UnitNotation::superscriptNumber(9087), QStringLiteral("\u2079\u2070\u2078\u2077"));
    }

    void unitNameCharacters()
    {
        // Superscript digits and signs count as part of a unit's notation, as do the ordinal and
        // ring characters that resemble the degree sign.
        for (const QChar c : QStringLiteral("aZ9_\u00B0\u00B5\u00BA\u03A9\u02DA\u2032\u2033\u00B9\u00B2\u00B3\u2070\u2079\u207A\u207B"))
            QVERIFY2(Units::isUnitNotationCharacter(c), qPrintable(QString(c)));
        for (const QChar c : QStringLiteral(" */\u00B7\u00D7()^-+."))
            QVERIFY2(!Units::isUnitNotationCharacter(c), qPrintable(QString(c)));
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// after it.
QUARK_TEST_GUILESS_MAIN(UnitNotationTest)
#include "tst_unitnotation.moc"
