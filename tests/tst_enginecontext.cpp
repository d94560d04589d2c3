// The engine context: the letters that carry the rounding, unit exponent,
// radix, imaginary unit, angle unit and complex-number preferences into the
// engine layers, as one value.
#include "testhelper.h"

#include "dfconv.h"
#include "enginecontext.h"

class TestEngineContext : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The documented starting values of a context nothing has set.
        const EngineContext engine;
        QCOMPARE(engine.rounding, 'a');
        QCOMPARE(engine.unitExponentStyle, 's');
        QCOMPARE(engine.radixCharacter, '\0');
        QCOMPARE(engine.outputRoundingMode(), 1);
        QCOMPARE(engine.imaginaryUnit, 'j');
        QCOMPARE(engine.angleUnit, 'r');
        QVERIFY(engine.complexNumbers);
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

        // Start from a known, different letter so that a change is visible.
        EngineContext engine;
        QVERIFY(engine.setRounding(letter == 'p' ? 'e' : 'p'));
        const char before = engine.rounding;
        const int engineBefore = engine.outputRoundingMode();
        const bool accepted = engine.setRounding(letter);
        QCOMPARE(accepted, engineMode >= 0);
        if (accepted) {
            QCOMPARE(engine.rounding, letter);
            QCOMPARE(engine.outputRoundingMode(), engineMode);
        } else {
            // Letter and engine mode never disagree: both stay as they were.
            QCOMPARE(engine.rounding, before);
            QCOMPARE(engine.outputRoundingMode(), engineBefore);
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
        EngineContext engine;
        engine.setRadixCharacter(',');
        engine.setRadixCharacter(radix);
        QCOMPARE(engine.radixCharacter, stored);
        QCOMPARE(engine.radixCharacterIsBoth(), stored == '*');
    }

    void unitExponentStyle()
    {
        EngineContext engine;
        QVERIFY(engine.setUnitExponentStyle('f'));
        QCOMPARE(engine.unitExponentStyle, 'f');
        QVERIFY(!engine.superscriptExponents());
        QVERIFY(engine.setUnitExponentStyle('s'));
        QCOMPARE(engine.unitExponentStyle, 's');
        QVERIFY(engine.superscriptExponents());
        // A letter that is no style leaves the style as it is.
        QVERIFY(!engine.setUnitExponentStyle('x'));
        QCOMPARE(engine.unitExponentStyle, 's');
    }
};

QUARK_TEST_GUILESS_MAIN(TestEngineContext)
#include "tst_enginecontext.moc"
