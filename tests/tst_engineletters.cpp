// The process-wide letters that carry the rounding, unit exponent and radix
// preferences into the engine layers.
#include "testhelper.h"

#include "dfconv.h"
#include "engineletters.h"

class TestEngineLetters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The documented starting values, before anything sets them.
        QCOMPARE(resultRoundingLetter(), 'a');
        QCOMPARE(unitExponentStyleLetter(), 's');
        QCOMPARE(storedRadixCharacter(), '\0');
        QCOMPARE(dfconv_rounding_mode(), 1);
    }

    void roundingLetters_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("engineMode");
        // The engine's numbering: 0 half even, 1 half away from zero, 2 toward
        // zero, 3 toward +infinity, 4 toward -infinity.
        QTest::newRow("e half even") << 'e' << 0;
        QTest::newRow("a half away") << 'a' << 1;
        QTest::newRow("z toward zero") << 'z' << 2;
        QTest::newRow("p toward +inf") << 'p' << 3;
        QTest::newRow("m toward -inf") << 'm' << 4;
        QTest::newRow("upper case A") << 'A' << -1;
        QTest::newRow("other letter") << 'x' << -1;
        QTest::newRow("NUL") << '\0' << -1;
    }

    void roundingLetters()
    {
        QFETCH(char, letter);
        QFETCH(int, engineMode);

        QCOMPARE(engineRoundingModeForLetter(letter), engineMode);

        // Start from a known, different state so that a change is visible.
        QVERIFY(setResultRoundingLetter(letter == 'p' ? 'e' : 'p'));
        const char before = resultRoundingLetter();
        const int engineBefore = dfconv_rounding_mode();
        const bool accepted = setResultRoundingLetter(letter);
        QCOMPARE(accepted, engineMode >= 0);
        if (accepted) {
            QCOMPARE(resultRoundingLetter(), letter);
            QCOMPARE(dfconv_rounding_mode(), engineMode);
        } else {
            // Letter and engine never disagree: both stay as they were.
            QCOMPARE(resultRoundingLetter(), before);
            QCOMPARE(dfconv_rounding_mode(), engineBefore);
        }
    }

    void radixCharacter_data()
    {
        QTest::addColumn<char>("radix");
        QTest::addColumn<char>("stored");
        QTest::newRow("full stop") << '.' << '.';
        QTest::newRow("comma") << ',' << ',';
        QTest::newRow("both") << '*' << '*';
        QTest::newRow("automatic") << '\0' << '\0';
        QTest::newRow("semicolon") << ';' << '\0';
        QTest::newRow("apostrophe") << '\'' << '\0';
        QTest::newRow("Latin-1 middle dot") << char(0xb7) << '\0';
    }

    void radixCharacter()
    {
        QFETCH(char, radix);
        QFETCH(char, stored);
        setStoredRadixCharacter(',');
        setStoredRadixCharacter(radix);
        QCOMPARE(storedRadixCharacter(), stored);
    }

    void unitExponentStyle()
    {
        setUnitExponentStyleLetter('f');
        QCOMPARE(unitExponentStyleLetter(), 'f');
        setUnitExponentStyleLetter('s');
        QCOMPARE(unitExponentStyleLetter(), 's');
    }
};

QUARK_TEST_GUILESS_MAIN(TestEngineLetters)
#include "tst_engineletters.moc"
