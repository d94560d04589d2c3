// Evaluation contexts handed by value: one evaluator reads, computes and
// writes the same line differently under two contexts in one test, no
// setting is arranged first and none is changed afterwards; an old history
// entry is written under its own context while the settings say otherwise.
//
// Truth: sin 90° = 1 and sin(90 rad) = 0.89399666360055789 (hand-checked);
// "1,234" is one thousand two hundred thirty-four where "." is the radix
// character and one point two three four where "," is; the square root of
// -4 is 2i, and has no real value; 255 = 0xFF = 0b11111111.
#include "testhelper.h"

#include "complexnumber.h"
#include "contexttestsupport.h"
#include "enginecontext.h"
#include "evalcontext.h"
#include "evaluator.h"
#include "historyentry.h"
#include "quantitymath.h"
#include "realmath.h"
#include "resultlines.h"
#include "settings.h"

#include <cmath>

namespace {

// Everything a context could be taken from: the settings fields and the
// radix character of the menu.
struct GlobalState
{
    char angleMode;
    bool complexNumbers;
    int numberFormatStyle;
    char mainType;
    char imaginaryUnit;
    char exponentStyle;
    char rounding;
    char storedRadix;

    static GlobalState capture()
    {
        const Settings *s = Settings::instance();
        return {s->angleMode,
                s->complexNumbers,
                s->numberFormatStyle,
                s->mainType,
                s->imaginaryUnit,
                s->unitNegativeExponentStyle,
                s->resultRoundingMode,
                Settings::storedRadixCharacter()};
    }
    bool operator==(const GlobalState &) const = default;
};

Quantity run(Evaluator &e, const QString &typed, const EvalContext &context)
{
    e.setExpression(e.normalizeInput(typed, context));
    return e.evaluateAndStoreAns(context);
}

// A part of a value as a double, through the engine's own decimal text.
double toDouble(const RealNumber &x)
{
    bool ok = false;
    const double value = RealMath::format(x, {}, EngineContext()).toDouble(&ok);
    return ok ? value : std::nan("");
}

double realPart(const Quantity &q)
{
    return toDouble(q.numericValue().re);
}

EvalContext withAngle(char mode)
{
    EvalContext c;
    c.angleMode = mode;
    return c;
}

EvalContext withStyle(int style)
{
    EvalContext c;
    c.numberFormatStyle = style;
    return c;
}

EvalContext withComplex(bool on)
{
    EvalContext c;
    c.complexNumbers = on;
    return c;
}

} // namespace

class TestEvalContext : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void angleModes_data();
    void angleModes();
    void numberFormatStyles_data();
    void numberFormatStyles();
    void complexSwitch();
    void resultLinesUnderTwoContexts();
    void contextFromSettings();
    void oldEntryUnderItsOwnContext();

private:
    std::unique_ptr<Evaluator> m_e;
};

void TestEvalContext::init()
{
    m_e = std::make_unique<Evaluator>();
    defineBuiltInVariables(*m_e, settingsNow());
}

void TestEvalContext::angleModes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("inDegrees");
    QTest::addColumn<double>("inRadians");
    QTest::newRow("sin") << "sin(90)" << 1.0 << 0.89399666360055789;
    QTest::newRow("arctan") << "arctan(1)" << 45.0 << M_PI / 4;
    QTest::newRow("user function") << "f(x) = cos(x)\nf(180)" << -1.0 << -0.59846006905785809;
    // The summand is a line of its own, run under the context of the line.
    QTest::newRow("summation") << "summation(1; 2; sin(90))" << 2.0 << 2 * 0.89399666360055789;
}

// The same line under degrees and under radians, one after the other.
void TestEvalContext::angleModes()
{
    QFETCH(QString, line);
    QFETCH(double, inDegrees);
    QFETCH(double, inRadians);
    const GlobalState before = GlobalState::capture();
    const QStringList lines = line.split(QLatin1Char('\n'));
    for (const char mode : {'d', 'r'}) {
        const EvalContext context = withAngle(mode);
        Quantity q;
        for (const QString &typed : lines)
            q = run(*m_e, typed, context);
        QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
        QVERIFY(std::abs(realPart(q) - (mode == 'd' ? inDegrees : inRadians)) < 1e-12);
        QCOMPARE(m_e->context().angleMode, mode);
    }
    QVERIFY(GlobalState::capture() == before);
}

void TestEvalContext::numberFormatStyles_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("style1");
    QTest::addColumn<double>("style7");
    QTest::newRow("comma then three digits") << "1,234" << 1234.0 << 1.234;
    QTest::newRow("grouped with radix") << "1.234,5 + 0" << 1234.5 << 1234.5;
    QTest::newRow("plain point") << "2.5" << 2.5 << 2.5;
}

// Style 1 ("." radix, no groups) and style 7 ("," radix, "." groups) read
// the same text; a line compiled under one is compiled again under the other.
void TestEvalContext::numberFormatStyles()
{
    QFETCH(QString, line);
    QFETCH(double, style1);
    QFETCH(double, style7);
    const GlobalState before = GlobalState::capture();
    for (const int style : {1, 7, 1}) {
        const Quantity q = run(*m_e, line, withStyle(style));
        QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
        QVERIFY(std::abs(realPart(q) - (style == 1 ? style1 : style7)) < 1e-12);
    }
    // The same stored line evaluated again without normalising.
    m_e->setExpression(line);
    QVERIFY(std::abs(realPart(m_e->evaluate(withStyle(7))) - style7) < 1e-12);
    QVERIFY(std::abs(realPart(m_e->evaluate(withStyle(1))) - style1) < 1e-12);
    QVERIFY(GlobalState::capture() == before);
}

// The square root of -4 with complex numbers on and off.
void TestEvalContext::complexSwitch()
{
    const GlobalState before = GlobalState::capture();
    const Quantity on = run(*m_e, QStringLiteral("sqrt(-4)"), withComplex(true));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QCOMPARE(toDouble(on.numericValue().re), 0.0);
    QCOMPARE(toDouble(on.numericValue().im), 2.0);

    const Quantity off = run(*m_e, QStringLiteral("sqrt(-4)"), withComplex(false));
    QVERIFY(off.isNan());
    QVERIFY(!m_e->error().isEmpty());

    // A real line is the same under both.
    QCOMPARE(realPart(run(*m_e, QStringLiteral("sqrt(4)"), withComplex(false))), 2.0);
    QVERIFY(GlobalState::capture() == before);
}

// Result lines of one value under two contexts: the radix of the style, the
// main notation and the extra lines come from the context alone.
void TestEvalContext::resultLinesUnderTwoContexts()
{
    const GlobalState before = GlobalState::capture();
    EvalContext dot = withStyle(1);
    EvalContext comma = withStyle(7);
    const Quantity value = run(*m_e, QStringLiteral("1.5"), dot);
    QCOMPARE(ResultLineFormatUtils::resultLines(QStringLiteral("1.5"), QStringLiteral("1.5"), value, m_e.get(),
                                                false, true, dot),
             QStringList{"= 1.5"});
    QCOMPARE(ResultLineFormatUtils::resultLines(QStringLiteral("1.5"), QStringLiteral("1.5"), value, m_e.get(),
                                                false, true, comma),
             QStringList{"= 1,5"});

    EvalContext hex;
    hex.main.notation = 'h';
    hex.extra = {ResultSlot{'b', -1, 'r'}};
    const Quantity n = run(*m_e, QStringLiteral("255"), hex);
    QCOMPARE(ResultLineFormatUtils::resultLines(QStringLiteral("255"), QStringLiteral("255"), n, m_e.get(), false,
                                                false, hex),
             (QStringList{"= 0xFF", "= 0b11111111"}));
    QVERIFY(GlobalState::capture() == before);
}

// A context made from the settings answers what the record holds, and does
// not follow later changes of the record.
void TestEvalContext::contextFromSettings()
{
    Settings record;
    record.angleMode = 'g';
    record.complexNumbers = false;
    record.numberFormatStyle = 7;
    record.imaginaryUnit = 'j';
    record.unitNegativeExponentStyle = 'f';
    record.resultRoundingMode = 'z';
    record.mainType = 'e';
    record.mainPrecision = 4;
    record.multipleLinesEnabled = true;
    record.tertiaryEnabled = true;
    record.tertiaryType = 'o';
    const EvalContext c = EvalContext::fromSettings(record);
    record.angleMode = 'r';
    QCOMPARE(c.angleMode, 'g');
    QCOMPARE(c.complexNumbers, false);
    QCOMPARE(c.numberFormatStyle, 7);
    QCOMPARE(c.radixCharacterForStyle(), ',');
    QCOMPARE(c.imaginaryUnit, 'j');
    QCOMPARE(c.unitExponentStyle, 'f');
    QCOMPARE(c.roundingMode, 'z');
    QCOMPARE(c.main.notation, 'e');
    QCOMPARE(c.precision(), 4);
    // The one extra line shown is the tertiary one.
    QCOMPARE(c.extra.size(), 1);
    QCOMPARE(c.extra.at(0).notation, 'o');
    // The display scan's own form reads both "." and "," as the radix.
    const EvalContext scan = c.forDisplayScan();
    QCOMPARE(scan.numberFormatStyle, int(Settings::PlainDot));
    QVERIFY(scan.isRadixPointCharacter(QLatin1Char(',')));
    QCOMPARE(scan.angleMode, 'g');
}

// An entry stored under hexadecimal, degrees and fraction exponents is
// written that way while the settings say general notation, radians and
// superscripts; the settings and the engine's letters are the same after.
void TestEvalContext::oldEntryUnderItsOwnContext()
{
    Settings *s = Settings::instance();
    s->mainType = 'g';
    s->angleMode = 'r';
    s->unitNegativeExponentStyle = 's';
    s->multipleLinesEnabled = false;
    const GlobalState before = GlobalState::capture();

    HistoryEntryContext stored;
    stored.main = ResultSlot{'h', -1, 'r'};
    stored.extra = {ResultSlot{'b', -1, 'r'}};
    stored.complexNumbers = true;
    stored.angleMode = 'd';
    stored.unitExponentStyle = 'f';
    const HistoryEntry entry(QStringLiteral("255"), Quantity(255), QStringLiteral("255"), stored);

    const EvalContext context = entry.context().evalContext(settingsNow());
    QCOMPARE(context.main.notation, 'h');
    QCOMPARE(context.angleMode, 'd');
    QCOMPARE(context.engine().unitExponentStyle, 'f');
    const QStringList lines = ResultLineFormatUtils::resultLines(
        entry.expression(), entry.interpretedExpression(), entry.result(), m_e.get(), false, false, context);
    QCOMPARE(lines, (QStringList{"= 0xFF", "= 0b11111111"}));
    QVERIFY(GlobalState::capture() == before);

    // The same value under the settings of the moment.
    QCOMPARE(ResultLineFormatUtils::resultLines(entry.expression(), entry.interpretedExpression(), entry.result(),
                                                m_e.get(), false, false, settingsNow()),
             QStringList{"= 255"});
}

QUARK_TEST_GUILESS_MAIN(TestEvalContext)
#include "tst_evalcontext.moc"
