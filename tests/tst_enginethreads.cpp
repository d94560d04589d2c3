// Two evaluations side by side: the same line evaluated and written as its
// result lines on two threads at once, each thread with an evaluator of its
// own and an evaluation context of its own, gives each thread exactly the
// lines of its own context. The contexts differ in every letter the engine
// works under: imaginary unit i or j, degrees or radians, point or comma
// (the number format and the radix character of the moment), rounding half
// away from zero or toward zero, superscript or fraction unit exponents;
// one row turns complex numbers off for the comma thread.
// Expected texts: mpmath at 40 digits, shown to the 20 digits a line keeps.
#include "testhelper.h"

#include <latch>
#include <thread>

#include "evalcontext.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "resultlines.h"

namespace {

// A context of the letters given, its main line automatic and cartesian, and
// two extra lines: the phasor form and fixed notation with two decimals.
EvalContext contextOf(char imaginaryUnit, char angleMode, int numberFormatStyle, char radix, char rounding,
                      char unitExponentStyle, bool complexNumbers)
{
    EvalContext c;
    c.complexNumbers = complexNumbers;
    c.imaginaryUnit = imaginaryUnit;
    c.angleMode = angleMode;
    c.numberFormatStyle = numberFormatStyle;
    c.radixCharacter = radix;
    c.currentRadixCharacter = radix;
    c.inputNumberFormatStyle = numberFormatStyle;
    c.inputRadixCharacter = radix;
    c.roundingMode = rounding;
    c.unitExponentStyle = unitExponentStyle;
    c.main = ResultSlot{'g', -1, 'r'};
    c.extra = {ResultSlot{'g', -1, 'p'}, ResultSlot{'f', 2, 'r'}};
    return c;
}

EvalContext pointContext()
{
    return contextOf('i', 'd', 1, '.', 'a', 's', true);
}

EvalContext commaContext(bool complexNumbers)
{
    return contextOf('j', 'r', 2, ',', 'z', 'f', complexNumbers);
}

// The expression line and the result lines of typed under context, from an
// evaluator of the calling thread's own; the error text when it fails.
QStringList linesOf(const QString &typed, const EvalContext &context)
{
    Evaluator evaluator;
    defineBuiltInVariables(evaluator, context);
    evaluator.setExpression(evaluator.normalizeInput(typed, context));
    const Quantity result = evaluator.evaluateAndStoreAns(context);
    if (!evaluator.error().isEmpty())
        return {evaluator.error()};
    const QString interpreted = evaluator.interpretedExpression();
    QStringList lines{ResultLineFormatUtils::expressionLine(typed, interpreted, &evaluator, context)};
    lines += ResultLineFormatUtils::resultLines(typed, interpreted, result, &evaluator, false, false, context);
    return lines;
}

} // namespace

class TestEngineThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameLineTwoContexts_data();
    void sameLineTwoContexts();
};

void TestEngineThreads::initTestCase()
{
    // The function repository is made before the threads start; they only
    // read it.
    QVERIFY(FunctionRepo::instance());
}

void TestEngineThreads::sameLineTwoContexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("point");
    QTest::addColumn<QStringList>("comma");
    QTest::addColumn<bool>("commaComplex");
    const QString minus = QStringLiteral("\u2212");
    const QString angle = QStringLiteral(" \u2220 ");
    QTest::newRow("imaginary unit and angle mode")
        << QStringLiteral("sin(30) + sqrt(-4)")
        << QStringList{QStringLiteral("sin(30) + \u221A(\u22124)"), QStringLiteral("= 0.5 + 2i"),
                       "= 2.06155281280883027491" + angle + "75.96375653207352141711"}
        << QStringList{QStringLiteral("sin(30) + \u221A(\u22124)"), "= " + minus + "0,98803162409286178998 + 2j",
                       "= 2,23074124232452790914" + angle + "2,029645135412000311",
                       "= " + minus + "0,98 + 2j"}
        << true;
    QTest::newRow("phasor angle and radix")
        << QStringLiteral("1,5 * (1 + 1i)")
        << QStringList{QStringLiteral("1.5 \u00B7 (1 + 1i)"), QStringLiteral("= 1.5 + 1.5i"),
                       "= 2.1213203435596425732" + angle + "45"}
        << QStringList{QStringLiteral("1,5 \u00B7 (1 + 1i)"), QStringLiteral("= 1,5 + 1,5j"),
                       "= 2,1213203435596425732" + angle + QStringLiteral("(\u03C0 / 4)")}
        << true;
    QTest::newRow("rounding")
        << QStringLiteral("2/3")
        << QStringList{QStringLiteral("2 / 3"), QStringLiteral("= 0.66666666666666666667"), QStringLiteral("= 0.67")}
        << QStringList{QStringLiteral("2 / 3"), QStringLiteral("= 0,66666666666666666666"), QStringLiteral("= 0,66")}
        << true;
    QTest::newRow("unit exponent style")
        << QStringLiteral("10 [m] / 4 [s]")
        << QStringList{QStringLiteral("10\u00A0[m] / 4\u00A0[s]"), QStringLiteral("= 2.5\u00A0m\u00B7s\u207B\u00B9")}
        << QStringList{QStringLiteral("10\u00A0[m] / 4\u00A0[s]"), QStringLiteral("= 2,5\u00A0m/s")}
        << true;
    QTest::newRow("complex numbers off")
        << QStringLiteral("sqrt(-4)")
        << QStringList{QStringLiteral("\u221A(\u22124)"), QStringLiteral("= 2i"), "= 2" + angle + "90"}
        << QStringList{QStringLiteral("<b>sqrt</b>: undefined for argument domain")}
        << false;
}

void TestEngineThreads::sameLineTwoContexts()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, point);
    QFETCH(QStringList, comma);
    QFETCH(bool, commaComplex);

    // Both threads start together and write the line over and over, so that
    // their computations and texts overlap many times.
    constexpr int rounds = 40;
    std::latch start(2);
    QList<QStringList> seen[2];
    const auto run = [&](int k, const EvalContext context) {
        start.arrive_and_wait();
        for (int r = 0; r < rounds; ++r)
            seen[k].append(linesOf(typed, context));
    };
    std::thread first(run, 0, pointContext());
    std::thread second(run, 1, commaContext(commaComplex));
    first.join();
    second.join();

    QCOMPARE(seen[0].size(), rounds);
    QCOMPARE(seen[1].size(), rounds);
    for (int r = 0; r < rounds; ++r) {
        QCOMPARE(seen[0].at(r), point);
        QCOMPARE(seen[1].at(r), comma);
    }
}

QUARK_TEST_GUILESS_MAIN(TestEngineThreads)
#include "tst_enginethreads.moc"
