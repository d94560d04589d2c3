// The history view: which entries it shows, how a new calculation reaches
// the document (appended, slid, or rebuilt), the lines of one entry under
// its own result settings, the marking of simplified lines, the clipboard
// text, the HTML export, scroll positions and font steps.
//
// Expected documents are written out by hand from the entries' stored lines
// or from values worked out on paper (sin 30° = 1/2, 255 = 0xFF, 2.5 rounded
// half away from zero is 3 and toward zero 2).
#include "resultsettingstestsupport.h"
#include "testhelper.h"

#include "complexnumber.h"
#include "display/resultdisplay.h"
#include "editor/syntaxhighlighter.h"
#include "engineletters.h"
#include "evaluator.h"
#include "historyentry.h"
#include "quantity.h"
#include "session.h"
#include "settings.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <climits>

namespace {

const QChar NB(0x00A0);

// Marks a block so that a test can tell whether the block survived.
class Probe : public QTextBlockUserData
{
};

bool hasProbe(const QTextBlock &block)
{
    return block.isValid() && dynamic_cast<Probe *>(block.userData()) != nullptr;
}

// An entry that carries its own stored lines: "e<k>" and "= <k>".
HistoryEntry storedEntry(const QString &firstLine, const QString &resultLine)
{
    HistoryEntry entry(firstLine, Quantity(1), firstLine, HistoryEntryContext());
    entry.setRenderedLines({firstLine, resultLine});
    return entry;
}

HistoryEntry numberedEntry(int k)
{
    return storedEntry(QStringLiteral("e%1").arg(k), QStringLiteral("= %1").arg(k));
}

// The document text for entries first .. last of numberedEntry.
QString numberedText(int first, int last)
{
    QStringList lines;
    for (int k = first; k <= last; ++k)
        lines << QStringLiteral("e%1").arg(k) << QStringLiteral("= %1").arg(k) << QString();
    return lines.join(QLatin1Char('\n'));
}

// The 25 result settings and the process-wide letters of rounding, unit
// exponent style, imaginary unit and angle, as one list.
QList<int> resultSettingsState()
{
    const Settings *s = Settings::instance();
    return {s->complexNumbers,      s->imaginaryUnit,        s->angleMode,           s->mainType,
            s->mainPrecision,       s->mainComplexForm,      s->unitNegativeExponentStyle,
            s->resultRoundingMode,  s->multipleLinesEnabled, s->secondaryEnabled,    s->tertiaryEnabled,
            s->quaternaryEnabled,   s->quinaryEnabled,       s->secondaryType,       s->tertiaryType,
            s->quaternaryType,      s->quinaryType,          s->secondaryPrecision,  s->tertiaryPrecision,
            s->quaternaryPrecision, s->quinaryPrecision,     s->secondaryComplexForm, s->tertiaryComplexForm,
            s->quaternaryComplexForm, s->quinaryComplexForm, unitExponentStyleLetter(), resultRoundingLetter(),
            ComplexNumber::imaginaryUnit().unicode(), ComplexNumber::angleUnit()};
}

} // namespace

class TestResultDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowOfShownEntries_data();
    void windowOfShownEntries();
    void appendDoesNotRebuild();
    void rotationAtLimitSlides();
    void fullWindowSlides();
    void alikeEntriesRebuild();
    void editOfFirstEntryRebuilds_data();
    void editOfFirstEntryRebuilds();
    void removalRebuilds();
    void lastEntryRendersAgain();
    void deferredSessionLoads();
    void nanResultShowsExpressionOnly();
    void storedLinesUnchanged();
    void entryKeepsItsOwnFormat_data();
    void entryKeepsItsOwnFormat();
    void settingsRestoredAfterFormatting();
    void roundingLetterFallback();
    void markedResultLine_data();
    void markedResultLine();
    void markedLinesCarryData();
    void comparableLine_data();
    void comparableLine();
    void clipboardText_data();
    void clipboardText();
    void exportHtml();
    void scrollPositions();
    void scrollPositionInsideWrappedBlock();
    void fontSteps();
    void mouseAndState();

private:
    Settings m_saved;
};

void TestResultDisplay::initTestCase()
{
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
}

void TestResultDisplay::init()
{
    m_saved = *Settings::instance();
    Settings *s = Settings::instance();
    setPlainResultSettings(s);
}

void TestResultDisplay::cleanup()
{
    *Settings::instance() = m_saved;
    Settings::instance()->applyNumberFormatStyle();
    setResultRoundingLetter(Settings::instance()->resultRoundingMode);
    setUnitExponentStyleLetter(Settings::instance()->unitNegativeExponentStyle);
    ComplexNumber::setImaginaryUnit(QLatin1Char(Settings::instance()->imaginaryUnit));
    ComplexNumber::setAngleUnit(Settings::instance()->angleMode);
    Evaluator::applyAngleModeSetting();
}

// ---- window and refresh paths ----------------------------------------------------------------

void TestResultDisplay::windowOfShownEntries_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("firstNumber");

    // A ring of 799 keeps entries 201..999 and shows all of them.
    QTest::newRow("limit 799") << 799 << 1000 << 0 << 799 << 201;
    QTest::newRow("limit 0") << 0 << 1000 << 200 << 800 << 200;
    QTest::newRow("limit 1000") << 1000 << 1000 << 200 << 800 << 200;
    QTest::newRow("limit 800") << 800 << 900 << 0 << 800 << 100;
    QTest::newRow("limit 900") << 900 << 900 << 100 << 800 << 100;
    QTest::newRow("below window") << 5 << 3 << 0 << 3 << 0;
    QTest::newRow("empty") << 5 << 0 << 0 << 0 << 0;
}

void TestResultDisplay::windowOfShownEntries()
{
    QFETCH(int, limit);
    QFETCH(int, added);
    QFETCH(int, firstShown);
    QFETCH(int, shown);
    QFETCH(int, firstNumber);
    Session session;
    session.setHistorySizeLimit(limit);
    for (int k = 0; k < added; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.firstShownEntry(), firstShown);
    QCOMPARE(display.shownEntryCount(), shown);
    QCOMPARE(display.toPlainText(), numberedText(firstNumber, firstNumber + shown - 1));
}

void TestResultDisplay::appendDoesNotRebuild()
{
    Session session;
    for (int k = 0; k < 3; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    display.document()->firstBlock().setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(3));
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(0, 3));
    QVERIFY(hasProbe(display.document()->firstBlock()));

    // Nothing changed since: the view is rebuilt, which is always safe.
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(0, 3));
    QVERIFY(!hasProbe(display.document()->firstBlock()));

    // From an empty view an append needs no rebuild either.
    Session fresh;
    display.setSession(&fresh);
    QCOMPARE(display.toPlainText(), QString());
    fresh.addHistoryEntry(numberedEntry(7));
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(7, 7));
}

void TestResultDisplay::rotationAtLimitSlides()
{
    Session session;
    session.setHistorySizeLimit(5);
    for (int k = 0; k < 5; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    // Entry 2's first line: blocks 0-2 hold entry 0, 3-5 entry 1.
    display.document()->findBlockByNumber(6).setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(5));
    QCOMPARE(session.lastHistoryChange(), Session::HistoryChange::AppendRotate);
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(1, 5));
    QVERIFY(hasProbe(display.document()->findBlockByNumber(3)));
    QCOMPARE(display.firstShownEntry(), 0);
    QCOMPARE(display.shownEntryCount(), 5);

    // A ring of one entry: the only entry is replaced.
    Session single;
    single.setHistorySizeLimit(1);
    single.addHistoryEntry(numberedEntry(0));
    display.setSession(&single);
    single.addHistoryEntry(numberedEntry(1));
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(1, 1));
}

void TestResultDisplay::fullWindowSlides()
{
    Session session;
    session.setHistorySizeLimit(0);
    for (int k = 0; k < ResultDisplay::MaximumShownEntries; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    display.document()->findBlockByNumber(6).setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(800));
    QCOMPARE(session.lastHistoryChange(), Session::HistoryChange::Append);
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(1, 800));
    QVERIFY(hasProbe(display.document()->findBlockByNumber(3)));
    QCOMPARE(display.firstShownEntry(), 1);
}

void TestResultDisplay::alikeEntriesRebuild()
{
    Session session;
    session.setHistorySizeLimit(5);
    session.addHistoryEntry(storedEntry(QStringLiteral("same"), QStringLiteral("= 1")));
    session.addHistoryEntry(storedEntry(QStringLiteral("same"), QStringLiteral("= 2")));
    for (int k = 2; k < 5; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    display.document()->findBlockByNumber(6).setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(5));
    display.refresh();
    QCOMPARE(display.toPlainText(), QStringLiteral("same\n= 2\n\n") + numberedText(2, 5));
    QVERIFY(!hasProbe(display.document()->findBlockByNumber(3)));
}

void TestResultDisplay::editOfFirstEntryRebuilds_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("history recalculated") << false;
    QTest::newRow("entry overwritten in place") << true;
}

// Entry 0 is edited so that its first line reads like entry 1's: the view
// must show the new history, exactly as a fresh view of it does.
void TestResultDisplay::editOfFirstEntryRebuilds()
{
    QFETCH(bool, inPlace);
    Session session;
    QList<HistoryEntry> entries;
    for (int k = 0; k < 5; ++k)
        entries << numberedEntry(k);
    for (const HistoryEntry &e : entries)
        session.addHistoryEntry(e);
    ResultDisplay display;
    display.setSession(&session);

    const HistoryEntry edited = storedEntry(QStringLiteral("e1"), QStringLiteral("= 100"));
    if (inPlace) {
        *session.historyEntryAt(0) = edited;
    } else {
        // The window's recalculation from entry 0: clear, then add again.
        session.clearHistory();
        session.addHistoryEntry(edited);
        for (int k = 1; k < 5; ++k)
            session.addHistoryEntry(entries.at(k));
    }
    display.refresh();

    const QString expected = QStringLiteral("e1\n= 100\n\n") + numberedText(1, 4);
    QCOMPARE(display.toPlainText(), expected);
    ResultDisplay fresh;
    fresh.setSession(&session);
    QCOMPARE(display.toPlainText(), fresh.toPlainText());
    QCOMPARE(display.firstShownEntry(), 0);
    QCOMPARE(display.shownEntryCount(), 5);
}

void TestResultDisplay::removalRebuilds()
{
    Session session;
    for (int k = 0; k < 4; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    // A removal followed by an append leaves the size one above what was
    // shown before the removal's refresh: still not a plain append.
    session.removeHistoryEntry(1);
    session.addHistoryEntry(numberedEntry(4));
    session.addHistoryEntry(numberedEntry(5));
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(0, 0) + QLatin1Char('\n') + numberedText(2, 5));
}

void TestResultDisplay::lastEntryRendersAgain()
{
    Session session;
    session.addHistoryEntry(numberedEntry(0));
    HistoryEntryContext context;
    session.addHistoryEntry(HistoryEntry(QStringLiteral("255"), Quantity(255), QStringLiteral("255"), context));
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), numberedText(0, 0) + QStringLiteral("\n255\n= 255\n"));
    display.document()->firstBlock().setUserData(new Probe);

    session.historyEntryAt(1)->context().main.notation = 'h';
    display.refreshLastHistoryEntry();
    QCOMPARE(display.toPlainText(), numberedText(0, 0) + QStringLiteral("\n255\n= 0xFF\n"));
    QVERIFY(hasProbe(display.document()->firstBlock()));

    // After a change of the history only a whole refresh is safe.
    *session.historyEntryAt(0) = numberedEntry(5);
    session.removeHistoryEntry(1);
    session.addHistoryEntry(numberedEntry(6));
    display.refreshLastHistoryEntry();
    QCOMPARE(display.toPlainText(), numberedText(5, 6));

    session.clearHistory();
    display.refreshLastHistoryEntry();
    QCOMPARE(display.toPlainText(), QString());
}

void TestResultDisplay::deferredSessionLoads()
{
    Session session;
    int runs = 0;
    session.deferLoading(QStringLiteral("/nowhere.json"), [&runs](Session &s) {
        ++runs;
        s.addHistoryEntry(numberedEntry(0));
        s.addHistoryEntry(numberedEntry(1));
    });
    ResultDisplay display;
    display.setSession(&session, false);
    QCOMPARE(runs, 1);
    QCOMPARE(display.toPlainText(), QString());
    QCOMPARE(display.syntaxHighlighter()->currentEvaluator(), session.evaluator.get());
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(0, 1));
    display.setSession(nullptr);
    QCOMPARE(display.syntaxHighlighter()->currentEvaluator(), Evaluator::instance());
}

// ---- lines of one entry ------------------------------------------------------------------------

void TestResultDisplay::nanResultShowsExpressionOnly()
{
    const HistoryEntry entry(QStringLiteral("1+2"), Quantity(ComplexNumber::nan()), QStringLiteral("1 + 2"),
                             HistoryEntryContext());
    QCOMPARE(ResultDisplay::entryLines(entry, nullptr), QStringList{QStringLiteral("1 + 2")});
    Session session;
    session.addHistoryEntry(entry);
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), QStringLiteral("1 + 2\n"));
}

void TestResultDisplay::storedLinesUnchanged()
{
    HistoryEntry entry(QStringLiteral("255"), Quantity(255), QStringLiteral("255"), HistoryEntryContext());
    const QStringList stored{QStringLiteral("old line"), QStringLiteral("= 0b11111111"), QStringLiteral("= x")};
    entry.setRenderedLines(stored);
    Settings::instance()->mainType = 'h';
    QCOMPARE(ResultDisplay::entryLines(entry, nullptr), stored);
    Session session;
    session.addHistoryEntry(entry);
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), stored.join(QLatin1Char('\n')) + QStringLiteral("\n"));
}

void TestResultDisplay::entryKeepsItsOwnFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<char>("angle");
    QTest::addColumn<char>("notation");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("sine in degrees") << "sin(30)" << 'd' << 'g' << QStringList{"sin(30)", "= 0.5", "= 1 / 2"};
    QTest::newRow("arcsine in degrees") << "arcsin(1)" << 'd' << 'g' << QStringList{"arcsin(1)", "= 90"};
    QTest::newRow("hexadecimal") << "255" << 'r' << 'h' << QStringList{"255", "= 0xFF"};
    QTest::newRow("binary") << "10" << 'r' << 'b' << QStringList{"10", "= 0b1010"};
}

// Computed under one angle mode and notation, shown the same way after the
// user switched to radians and decimal output.
void TestResultDisplay::entryKeepsItsOwnFormat()
{
    QFETCH(QString, typed);
    QFETCH(char, angle);
    QFETCH(char, notation);
    QFETCH(QStringList, lines);

    Settings *s = Settings::instance();
    s->angleMode = angle;
    s->mainType = notation;
    Evaluator::applyAngleModeSetting();
    Session session;
    Evaluator *e = session.evaluator.get();
    e->setExpression(e->normalizeInput(typed));
    const Quantity result = e->evaluateAndStoreAns();
    QVERIFY2(e->error().isEmpty(), qPrintable(e->error()));
    session.addHistoryEntry(HistoryEntry(typed, result, e->interpretedExpression(), HistoryEntryContext::current()));

    s->angleMode = 'r';
    s->mainType = 'g';
    Evaluator::applyAngleModeSetting();
    const QList<int> before = resultSettingsState();
    QCOMPARE(ResultDisplay::entryLines(*session.historyEntryAt(0), e), lines);
    QCOMPARE(resultSettingsState(), before);

    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), lines.join(QLatin1Char('\n')) + QStringLiteral("\n"));
    QCOMPARE(resultSettingsState(), before);
}

void TestResultDisplay::settingsRestoredAfterFormatting()
{
    Settings *s = Settings::instance();
    s->complexNumbers = false;
    s->imaginaryUnit = 'j';
    s->angleMode = 'g';
    s->mainType = 'e';
    s->mainPrecision = 7;
    s->mainComplexForm = 'p';
    s->unitNegativeExponentStyle = 'f';
    s->resultRoundingMode = 'e';
    s->multipleLinesEnabled = true;
    s->secondaryEnabled = true;
    s->tertiaryEnabled = false;
    s->quaternaryEnabled = true;
    s->quinaryEnabled = false;
    s->secondaryType = 'b';
    s->tertiaryType = 'o';
    s->quaternaryType = 'r';
    s->quinaryType = 'f';
    s->secondaryPrecision = 3;
    s->tertiaryPrecision = 4;
    s->quaternaryPrecision = 5;
    s->quinaryPrecision = 6;
    s->secondaryComplexForm = 'e';
    s->tertiaryComplexForm = 't';
    s->quaternaryComplexForm = 'c';
    s->quinaryComplexForm = 'p';
    setUnitExponentStyleLetter('f');
    setResultRoundingLetter('e');
    ComplexNumber::setImaginaryUnit(QLatin1Char('j'));
    ComplexNumber::setAngleUnit('g');
    const QList<int> before = resultSettingsState();

    HistoryEntryContext context;
    context.main = ResultSlot{'h', -1, 'r'};
    context.extra = {ResultSlot{'b', -1, 'r'}, ResultSlot{'o', -1, 'r'}};
    context.complexNumbers = true;
    context.imaginaryUnit = 'i';
    context.angleMode = 'd';
    context.unitExponentStyle = 'q';
    context.roundingMode = 'z';
    const HistoryEntry entry(QStringLiteral("255"), Quantity(255), QStringLiteral("255"), context);
    QCOMPARE(ResultDisplay::entryResultLines(entry, nullptr, true),
             (QStringList{"= 0xFF", "= 0b11111111", "= 0o377"}));
    QCOMPARE(resultSettingsState(), before);
    QCOMPARE(ResultDisplay::entryResultLines(entry, nullptr, false), QStringList{"= 0xFF"});
    QCOMPARE(resultSettingsState(), before);
}

// 2.5 at no decimals: half away from zero gives 3, toward zero 2; an
// unknown rounding letter formats like 'a'.
void TestResultDisplay::roundingLetterFallback()
{
    auto linesWith = [](char rounding) {
        HistoryEntryContext context;
        context.main = ResultSlot{'f', 0, 'r'};
        context.roundingMode = rounding;
        Evaluator *e = Evaluator::instance();
        e->setExpression(QStringLiteral("5/2"));
        const Quantity half = e->evaluate();
        return ResultDisplay::entryResultLines(HistoryEntry(QStringLiteral("5/2"), half, QStringLiteral("5 / 2"),
                                                            context),
                                               nullptr, false);
    };
    QCOMPARE(linesWith('a'), QStringList{"= 3"});
    QCOMPARE(linesWith('z'), QStringList{"= 2"});
    QCOMPARE(linesWith('x'), QStringList{"= 3"});
}

// ---- marked lines ----------------------------------------------------------------------------------

void TestResultDisplay::markedResultLine_data()
{
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("marked");

    const QStringList none;
    const QStringList x3{"x = 3"};
    QTest::newRow("variable name") << true << x3 << "2*x + 3*x"
                                   << QStringList{"2 · x + 3 · x", "= 5 · x", "= 15"} << "= 5 · x";
    QTest::newRow("simplify off") << false << x3 << "2*x + 3*x"
                                  << QStringList{"2 · x + 3 · x", "= 5 · x", "= 15"} << "";
    QTest::newRow("two lines") << true << x3 << "2*x + 3*x" << QStringList{"2 · x + 3 · x", "= 5 · x"} << "";
    QTest::newRow("plain arithmetic") << true << none << "1+2" << QStringList{"1 + 2", "= 3", "= 3.0"} << "";
    QTest::newRow("not a result line") << true << x3 << "2*x" << QStringList{"2 · x", "6", "= 6"} << "";
    QTest::newRow("time of day") << true << none << "1:30"
                                 << QStringList{"90\u00A0[min]", "= 1:30:00", "= 5400\u00A0s"} << "";
    QTest::newRow("equation") << true << x3 << "2*x" << QStringList{"2 · x", "= y = 6", "= 6"} << "= y = 6";
    // π and roots alone: marked only when no reduced line reads the same.
    QTest::newRow("multiple of pi") << true << none << "pi/2"
                                    << QStringList{"π / 2", "= π / 2", "= 1.57079632679489661923"} << "= π / 2";
    QTest::newRow("same as reduced") << true << none << "sqrt(1000000)"
                                     << QStringList{"√(1000000)", "= 1 000", "= 1000"} << "";
    QTest::newRow("equal to reduced") << true << none << "sqrt(4)" << QStringList{"√(4)", "= 2", "= 2.0"} << "";
    QTest::newRow("decimal only") << true << none << "sin(45)"
                                  << QStringList{"sin(45)", "= 0.85090352453411842486", "= x"} << "";
    // A plain variable assignment marks only an equation line.
    QTest::newRow("assignment") << true << x3 << "y = 2*x + 3*x"
                                << QStringList{"y = 2 · x + 3 · x", "= 5 · x", "= 15"} << "";
    QTest::newRow("assignment with equation")
        << true << x3 << "y = 2*x + 3*x" << QStringList{"y = 2 · x + 3 · x", "= 5 · x", "= y = 15"} << "= 5 · x";
}

void TestResultDisplay::markedResultLine()
{
    QFETCH(bool, simplify);
    QFETCH(QStringList, setup);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, marked);

    Evaluator e;
    e.defineBuiltInVariables();
    for (const QString &line : setup) {
        e.setExpression(e.normalizeInput(line));
        e.evaluateAndStoreAns();
        QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    }
    e.setExpression(e.normalizeInput(typed));
    const Quantity result = e.evaluateAndStoreAns();
    QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    Settings::instance()->simplifyResultExpressions = simplify;
    const HistoryEntry entry(typed, result, e.interpretedExpression(), HistoryEntryContext::current());
    QCOMPARE(ResultDisplay::markedResultLine(entry, &e, lines), marked);
}

void TestResultDisplay::markedLinesCarryData()
{
    Session session;
    Evaluator *e = session.evaluator.get();
    const QStringList typed{"x = 3", "2*x + 3*x", "1+2"};
    for (const QString &text : typed) {
        e->setExpression(e->normalizeInput(text));
        const Quantity result = e->evaluateAndStoreAns();
        session.addHistoryEntry(HistoryEntry(text, result, e->interpretedExpression(), HistoryEntryContext::current()));
    }
    ResultDisplay display;
    display.setSession(&session);
    auto markedBlocks = [&display] {
        QStringList texts;
        for (QTextBlock b = display.document()->firstBlock(); b.isValid(); b = b.next()) {
            const auto *data = dynamic_cast<SyntaxHighlightBlockData *>(b.userData());
            if (data && data->isSimplifiedExpression)
                texts << b.text();
        }
        return texts;
    };
    QCOMPARE(markedBlocks(), QStringList{"= 5 · x"});

    // The appending path marks too.
    e->setExpression(e->normalizeInput(QStringLiteral("4*x - x")));
    const Quantity result = e->evaluateAndStoreAns();
    session.addHistoryEntry(
        HistoryEntry(QStringLiteral("4*x - x"), result, e->interpretedExpression(), HistoryEntryContext::current()));
    display.document()->firstBlock().setUserData(new Probe);
    display.refresh();
    QVERIFY(hasProbe(display.document()->firstBlock()));
    QCOMPARE(markedBlocks(), (QStringList{"= 5 · x", "= 3 · x"}));
}

void TestResultDisplay::comparableLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("comparable");
    QTest::newRow("no-break space and minus") << QStringLiteral("= \u22121\u00A0234.5") << "=-12345";
    QTest::newRow("commas and tabs") << "= 1,000\t2" << "=10002";
    QTest::newRow("thin space") << QStringLiteral("= 1\u2009000") << "=1000";
}

void TestResultDisplay::comparableLine()
{
    QFETCH(QString, line);
    QFETCH(QString, comparable);
    QCOMPARE(ResultDisplay::comparableLine(line), comparable);
}

void TestResultDisplay::clipboardText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("unit after digit") << "5 [km]" << QStringLiteral("5\u00A0[km]");
    QTest::newRow("negative with unit") << "-5 [km]" << QStringLiteral("-5\u00A0[km]");
    QTest::newRow("negative number") << "-3" << "-3";
    QTest::newRow("plain number") << "1/4" << "0.25";
}

void TestResultDisplay::clipboardText()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Evaluator e;
    e.defineBuiltInVariables();
    e.setExpression(e.normalizeInput(typed));
    const Quantity value = e.evaluate();
    QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    QCOMPARE(ResultDisplay::resultClipboardText(value), text);
}

// ---- export, scrolling, fonts, state -------------------------------------------------------------------

void TestResultDisplay::exportHtml()
{
    Session session;
    session.addHistoryEntry(storedEntry(QStringLiteral("first calculation"), QStringLiteral("= 11")));
    session.addHistoryEntry(storedEntry(QStringLiteral("second calculation"), QStringLiteral("= 22")));
    ResultDisplay display;
    display.setSession(&session);
    display.rehighlight();
    const QString html = display.exportHtml();
    // The coloured runs split the lines into spans; the text read back from
    // the HTML holds every line.
    QTextDocument parsed;
    parsed.setHtml(html);
    const QString text = parsed.toPlainText();
    QVERIFY(text.contains(QLatin1String("first calculation")));
    QVERIFY(text.contains(QLatin1String("second calculation")));
    QVERIFY(text.contains(QLatin1String("= 11")));
    QVERIFY(text.contains(QLatin1String("= 22")));
    const QString background = display.syntaxHighlighter()->scheme().color(ColorScheme::Background).name();
    QVERIFY(html.contains(background));
    QCOMPARE(display.palette().color(QPalette::Base).name(), background);
}

void TestResultDisplay::scrollPositions()
{
    ResultDisplay display;
    QCOMPARE(display.scrollPosition(), (ScrollAnchor{-1, 0}));
    display.restoreScrollPosition({-1, 0});
    QCOMPARE(display.verticalScrollBar()->value(), 0);

    Session session;
    for (int k = 0; k < 60; ++k)
        session.addHistoryEntry(numberedEntry(k));
    display.resize(300, 200);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.setSession(&session);
    QScrollBar *bar = display.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    display.setScrollValue(INT_MAX);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(display.scrollButton()->isHidden());
    display.setScrollValue(-5);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!display.scrollButton()->isHidden());
    display.setScrollValue(bar->maximum() + 10);
    QCOMPARE(bar->value(), bar->maximum());

    // Block 30 at the top; a position taken there comes back after a move.
    display.restoreScrollPosition({30, 0});
    QCOMPARE(display.scrollPosition(), (ScrollAnchor{30, 0}));
    display.scrollToTop();
    QCOMPARE(bar->value(), 0);
    display.restoreScrollPosition({30, 0});
    QCOMPARE(bar->value(), 30);
    display.scrollLines(3);
    QCOMPARE(bar->value(), 33);
    display.scrollLineUp();
    QCOMPARE(bar->value(), 32);
    display.scrollLineDown();
    QCOMPARE(bar->value(), 33);
    display.scrollPageDown();
    QCOMPARE(bar->value(), 33 + bar->pageStep());
    display.scrollPageUp();
    QCOMPARE(bar->value(), 33);
    display.restoreScrollPosition({100000, 0});
    QCOMPARE(bar->value(), bar->maximum());
    display.scrollToTop();
    QVERIFY(!display.scrollButton()->isHidden());
    display.scrollButton()->click();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(display.scrollButton()->isHidden());

    // The button sits in the lower right corner of the text area.
    const QRect area = display.viewport()->geometry();
    const QPoint corner = display.scrollButton()->geometry().bottomRight();
    QVERIFY(area.contains(corner));
    QCOMPARE(area.bottom() - corner.y(), 10);
    QVERIFY(display.scrollButton()->geometry().right() < area.right());

    // Nothing to scroll: no button.
    Session small;
    small.addHistoryEntry(numberedEntry(0));
    display.setSession(&small);
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(display.scrollButton()->isHidden());
}

// A position inside a block that wraps over several lines survives a
// move away and back.
void TestResultDisplay::scrollPositionInsideWrappedBlock()
{
    Session session;
    for (int k = 0; k < 20; ++k)
        session.addHistoryEntry(numberedEntry(k));
    session.addHistoryEntry(storedEntry(QString(600, QLatin1Char('7')), QStringLiteral("= 1")));
    for (int k = 21; k < 60; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.resize(250, 200);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.setSession(&session);

    const int block = 60; // the long line of entry 20
    const QTextBlock wrapped = display.document()->findBlockByNumber(block);
    display.document()->documentLayout()->blockBoundingRect(wrapped); // lays it out
    QVERIFY(wrapped.layout()->lineCount() >= 4);
    const int lineHeight = int(wrapped.layout()->lineAt(0).height());
    display.restoreScrollPosition({block, 2 * lineHeight + 2});
    QCOMPARE(display.verticalScrollBar()->value(), wrapped.firstLineNumber() + 2);
    const ScrollAnchor taken = display.scrollPosition();
    QCOMPARE(taken.block, block);
    QVERIFY(taken.offset > lineHeight && taken.offset <= 2 * lineHeight + 2);

    display.scrollToTop();
    QCOMPARE(display.scrollPosition(), (ScrollAnchor{0, 0}));
    display.restoreScrollPosition(taken);
    QCOMPARE(display.scrollPosition(), taken);
}

void TestResultDisplay::fontSteps()
{
    ResultDisplay display;
    QFont f = display.font();
    f.setPointSize(8);
    display.setFont(f);
    display.decreaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 8);
    display.increaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 9);
    f.setPointSize(96);
    display.setFont(f);
    display.increaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 96);
    display.decreaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 95);
}

void TestResultDisplay::mouseAndState()
{
    Session session;
    for (int k = 0; k < 3; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.resize(300, 300);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.setSession(&session);
    QVERIFY(display.isReadOnly());
    QCOMPARE(display.focusPolicy(), Qt::NoFocus);

    QSignalSpy clicks(&display, &ResultDisplay::clicked);
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseRelease(display.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mousePress(display.viewport(), Qt::RightButton, {}, QPoint(20, 5));
    QCOMPARE(clicks.count(), 2);

    // The entry map: separators belong to no entry.
    const QPoint onFirst(20, display.cursorRect(QTextCursor(display.document()->firstBlock())).center().y());
    QCOMPARE(display.entryAt(onFirst), 0);
    const QTextBlock separator = display.document()->findBlockByNumber(5);
    const QTextCursor cursor(separator);
    const QPoint onSeparator(20, display.cursorRect(cursor).center().y());
    QCOMPARE(display.entryAt(onSeparator), -1);
    const QPoint onThird(20, display.cursorRect(QTextCursor(display.document()->findBlockByNumber(7))).center().y());
    QCOMPARE(display.entryAt(onThird), 2);

    // The edited entry is highlighted, line by line.
    display.setEditedEntry(1);
    QCOMPARE(display.currentEditedEntry(), 1);
    QCOMPARE(display.extraSelections().size(), 2);
    QCOMPARE(display.extraSelections().constFirst().cursor.block().text(), QStringLiteral("e1"));
    display.setEditedEntry(-1);
    QVERIFY(display.extraSelections().isEmpty());

    // Text keeps 8 px from the sides: the document margin plus the viewport's.
    const QRect before = display.viewport()->geometry();
    display.document()->setDocumentMargin(12);
    display.updateViewportMargins();
    const QRect flush = display.viewport()->geometry();
    display.document()->setDocumentMargin(3);
    display.updateViewportMargins();
    const QRect wide = display.viewport()->geometry();
    QCOMPARE(wide.left() - flush.left(), 5);
    QCOMPARE(flush.width() - wide.width(), 10);
    QCOMPARE(wide.top(), flush.top());
    QCOMPARE(before.left() - flush.left(), 4); // the default margin is 4

    display.setSessionTabCount(0);
    QCOMPARE(display.sessionTabCount(), 1);
    display.setSessionTabCount(4);
    QCOMPARE(display.sessionTabCount(), 4);
    display.setHoverHighlightEnabled(false);
    QVERIFY(!display.isHoverHighlightEnabled());
    display.clearHoverFeedback();
    QCOMPARE(display.currentHoveredEntry(), -1);

    // No session: an empty view.
    display.setSession(nullptr);
    QCOMPARE(display.toPlainText(), QString());
    display.refresh();
    QCOMPARE(display.entryAt(onFirst), -1);
}

QUARK_TEST_MAIN(TestResultDisplay)
#include "tst_resultdisplay.moc"
