// The per-line memo of display texts: what is kept while a scope is open,
// under which context and evaluator it is handed back, that nested scopes
// share one memo and that closing the outermost one forgets everything.
// Also that the display rewriter and the display form answer the same inside
// a scope as outside, asked once or twice.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "evaluator.h"
#include "expressiondisplay.h"
#include "linememo.h"

#include <QtTest>

using LineMemo::Kind;

class TestLineMemo : public QObject
{
    Q_OBJECT

private slots:
    void nothingKeptOutsideAScope();
    void keptByKindContextAndEvaluator();
    void nestedScopesShareOneMemo();
    void answersAsWithoutMemo_data();
    void answersAsWithoutMemo();
    void expressionLineKeepsTheSimplifiedText_data();
    void expressionLineKeepsTheSimplifiedText();
};

void TestLineMemo::nothingKeptOutsideAScope()
{
    const EvalContext context;
    LineMemo::keep(Kind::DisplayForm, u"1+2"_qs, context, nullptr, u"1 + 2"_qs);
    QVERIFY(!LineMemo::find(Kind::DisplayForm, u"1+2"_qs, context, nullptr));
}

void TestLineMemo::keptByKindContextAndEvaluator()
{
    const EvalContext context;
    EvalContext degrees;
    degrees.angleMode = 'd';
    const Evaluator *evaluator = Evaluator::instance(settingsNow());
    const LineMemoScope scope;
    LineMemo::keep(Kind::DisplayRewrite, u"x*x"_qs, context, evaluator, u"x · x"_qs);
    const QString *found = LineMemo::find(Kind::DisplayRewrite, u"x*x"_qs, context, evaluator);
    QVERIFY(found);
    QCOMPARE(*found, u"x · x"_qs);
    QVERIFY(!LineMemo::find(Kind::SimplifyingDisplayRewrite, u"x*x"_qs, context, evaluator));
    QVERIFY(!LineMemo::find(Kind::DisplayRewrite, u"x*y"_qs, context, evaluator));
    QVERIFY(!LineMemo::find(Kind::DisplayRewrite, u"x*x"_qs, degrees, evaluator));
    QVERIFY(!LineMemo::find(Kind::DisplayRewrite, u"x*x"_qs, context, nullptr));
    // An equal context made apart finds the answer; one that differs only in
    // its last field or in an extra line does not.
    EvalContext equal;
    equal.angleMode = 'd';
    equal.angleMode = context.angleMode;
    QVERIFY(LineMemo::find(Kind::DisplayRewrite, u"x*x"_qs, equal, evaluator));
    EvalContext keepsZeros;
    keepsZeros.removeTrailingZeroes = !context.removeTrailingZeroes;
    QVERIFY(!LineMemo::find(Kind::DisplayRewrite, u"x*x"_qs, keepsZeros, evaluator));
    EvalContext thirdLine;
    thirdLine.extra = {ResultSlot{}, ResultSlot{}, ResultSlot{'g', 7, 'r'}};
    QVERIFY(!LineMemo::find(Kind::DisplayRewrite, u"x*x"_qs, thirdLine, evaluator));
}

void TestLineMemo::nestedScopesShareOneMemo()
{
    const EvalContext context;
    {
        const LineMemoScope outer;
        {
            const LineMemoScope inner;
            LineMemo::keep(Kind::DisplayForm, u"2*3"_qs, context, nullptr, u"2 × 3"_qs);
        }
        // The inner scope closing keeps what the line has made so far.
        QVERIFY(LineMemo::find(Kind::DisplayForm, u"2*3"_qs, context, nullptr));
    }
    QVERIFY(!LineMemo::find(Kind::DisplayForm, u"2*3"_qs, context, nullptr));
    const LineMemoScope next;
    QVERIFY(!LineMemo::find(Kind::DisplayForm, u"2*3"_qs, context, nullptr));
}

void TestLineMemo::answersAsWithoutMemo_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("sum") << u"2^10+3*4-5/6"_qs;
    QTest::newRow("like terms") << u"x+x"_qs;
    QTest::newRow("units") << u"5 [km] + 3 [mi]"_qs;
    QTest::newRow("call") << u"sin(0.5)+cos(0.5)"_qs;
    QTest::newRow("comment") << u"1/3+1/7 ? sevenths"_qs;
    QTest::newRow("blanks around signs") << u"1 + 2"_qs;
    QTest::newRow("tight term") << u"2\u222030+1"_qs;
}

void TestLineMemo::answersAsWithoutMemo()
{
    QFETCH(QString, text);
    const EvalContext context = settingsNow();
    const Evaluator *evaluator = Evaluator::instance(settingsNow());
    const QString plain = Evaluator::simplifyExpressionForDisplay(text, evaluator, context);
    const QString simplified = Evaluator::simplifyExpressionForDisplayAlternative(text, evaluator, context);
    const QString shown = ExpressionDisplay::format(text, context);
    const LineMemoScope scope;
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(Evaluator::simplifyExpressionForDisplay(text, evaluator, context), plain);
        QCOMPARE(Evaluator::simplifyExpressionForDisplayAlternative(text, evaluator, context), simplified);
        QCOMPARE(ExpressionDisplay::format(text, context), shown);
    }
}

// Within a line that shows a simplified-expression line, asking for the plain
// display text makes the simplified one too and keeps it for that line; a
// line without one makes only the plain text.
void TestLineMemo::expressionLineKeepsTheSimplifiedText_data()
{
    QTest::addColumn<bool>("simplifying");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("simplified");
    QTest::newRow("like terms") << true << u"x+x"_qs << u"x + x"_qs << u"2 \u00B7 x"_qs;
    QTest::newRow("number sum") << true << u"1+2"_qs << u"1 + 2"_qs << u"3"_qs;
    QTest::newRow("not simplifying") << false << u"x+x"_qs << u"x + x"_qs << QString();
}

void TestLineMemo::expressionLineKeepsTheSimplifiedText()
{
    QFETCH(bool, simplifying);
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, simplified);
    EvalContext context = settingsNow();
    context.simplifyResultExpressions = simplifying;
    const Evaluator *evaluator = Evaluator::instance(settingsNow());
    const LineMemoScope scope;
    QCOMPARE(Evaluator::simplifyExpressionForDisplay(text, evaluator, context), plain);
    const QString *kept = LineMemo::find(Kind::SimplifyingDisplayRewrite, text, context, evaluator);
    QCOMPARE(kept != nullptr, simplifying);
    if (kept)
        QCOMPARE(*kept, simplified);
}

QUARK_TEST_GUILESS_MAIN(TestLineMemo)
#include "tst_linememo.moc"
