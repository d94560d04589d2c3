// Lines of the global user definitions text without a window: the
// look-alike replacement before the description, the split at the
// description, what a line defines, the marked description and how the
// results of several sessions add up. Expected values are written out by
// hand (code points spelled in the tables).
#include "evaluator.h"
#include "contexttestsupport.h"
#include "session.h"
#include "testhelper.h"
#include "text/definitionlines.h"

#include <QtTest/QtTest>

using namespace UserDefinitions;

// Checks the pure text steps of the global definitions with Qt's data-driven tests: a slot ending
// in _data fills a table, and the slot without that ending runs once per row and fetches the
// columns by name. The replacement, split, marker and adding-up tests call free functions on plain
// values; classify also builds a fresh Evaluator for each row, so no row can see names from
// another. The metatype declarations let the project's own types travel through the table's
// QVariant-based columns and must stand before the class that uses them.
Q_DECLARE_METATYPE(UserDefinitions::DefinitionLine)
Q_DECLARE_METATYPE(UserDefinitions::RunCounts)
Q_DECLARE_METATYPE(GlobalDefinitionKind)

class TestDefinitionLines : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // Two different signs, U+2219 and the ASCII asterisk, must both end as U+00D7, so a line
        // has one multiplication sign however it was typed.
        QTest::newRow("bullet operator and asterisk") << QStringLiteral(u"a=2\u22193*4") << QStringLiteral(u"a=2\u00D73\u00D74");
        QTest::newRow("middle dot") << QStringLiteral(u"[u]=[m\u00B7s]") << QStringLiteral(u"[u]=[m\u00D7s]");
        QTest::newRow("slash and division sign") << QStringLiteral(u"q=6/3\u00F72") << QStringLiteral(u"q=6\u29F83\u29F82");
        // Plus becomes the ASCII character, while the minus signs in the next row become U+2212
        // and not the ASCII hyphen.
        QTest::newRow("full-width plus") << QStringLiteral(u"p=1\uFF0B2") << QStringLiteral("p=1+2");
        QTest::newRow("hyphen, en dash, full-width minus")
            << QStringLiteral(u"m=5-1\u20132\uFF0D3") << QStringLiteral(u"m=5\u22121\u22122\u22123");
        QTest::newRow("quotes to primes") << QStringLiteral("h=5'3\"") << QStringLiteral(u"h=5\u20323\u2033");
        // The two unit signs go opposite ways: the ohm sign U+2126 becomes the Greek letter
        // U+03A9, but the Greek mu U+03BC becomes the micro sign U+00B5. Swapping one direction
        // would leave look-alike unit names that don't compare equal.
        QTest::newRow("unit look-alikes")
            << QStringLiteral(u"[r]=3[\u2126]\u00B7[\u03BCm]") << QStringLiteral(u"[r]=3[\u03A9]\u00D7[\u00B5m]");
        // Both halves hold an asterisk; just the one before the question mark changes. The quotes,
        // hyphen, division sign and ohm sign after it stay as typed.
        QTest::newRow("description untouched")
            << QStringLiteral(u"x=2*3 ? a*b - 'c' \u00F7 \u2126")
            << QStringLiteral(u"x=2\u00D73 ? a*b - 'c' \u00F7 \u2126");
        // The replacement stops at a question mark even when no equals sign came before it. The
        // split further down differs: it finds no description in such a line.
        QTest::newRow("only a comment") << QStringLiteral("? 2*3-1") << QStringLiteral("? 2*3-1");
        QTest::newRow("nothing to replace") << QStringLiteral("f(x)=x^2+1") << QStringLiteral("f(x)=x^2+1");
    }
    void normalize()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(normalizeDefinitionLine(line), expected);
    }

    // In rows that don't split, the expression and description columns are fillers; the test then
    // compares with its own marker text instead.
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("splits");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("description");
        QTest::newRow("variable with note") << QStringLiteral("x=2 ? note") << true << QStringLiteral("x=2") << QStringLiteral("note");
        // The first question mark sits at parenthesis depth 1 and is passed over; the second, at
        // depth 0, splits the line.
        QTest::newRow("? inside parentheses") << QStringLiteral("x=(1?2) ? d") << true << QStringLiteral("x=(1?2)") << QStringLiteral("d");
        // The search for the description starts after the equals sign, so the question mark in a?b
        // stays in the expression.
        QTest::newRow("? before = ignored") << QStringLiteral("a?b=c ? d") << true << QStringLiteral("a?b=c") << QStringLiteral("d");
        QTest::newRow("rest with more ?") << QStringLiteral("f(x)=x ? a ? b") << true << QStringLiteral("f(x)=x") << QStringLiteral("a ? b");
        QTest::newRow("no space around ?") << QStringLiteral("y=3?three") << true << QStringLiteral("y=3") << QStringLiteral("three");
        // The depth must not fall below 0. If the stray parenthesis took it to -1, the question
        // mark would no longer be at depth 0 and the description would be missed.
        QTest::newRow("stray ) keeps depth 0") << QStringLiteral("y=3) ? d") << true << QStringLiteral("y=3)") << QStringLiteral("d");
        // Here the depth is still 1 at the question mark, so there is no split at all.
        QTest::newRow("unclosed ( hides ?") << QStringLiteral("y=(3 ? d") << false << QString() << QString();
        QTest::newRow("no description") << QStringLiteral("x=2") << false << QString() << QString();
        QTest::newRow("no =") << QStringLiteral("? comment") << false << QString() << QString();
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(bool, splits);
        QFETCH(QString, expression);
        QFETCH(QString, description);
        // Both outputs start with a known text because a failed split must leave the caller's
        // strings untouched, not clear them.
        QString gotExpression = QStringLiteral("unchanged");
        QString gotDescription = QStringLiteral("unchanged");
        QCOMPARE(UserDefinitions::splitDefinitionDescription(line, &gotExpression, &gotDescription), splits);
        QCOMPARE(gotExpression, splits ? expression : QStringLiteral("unchanged"));
        QCOMPARE(gotDescription, splits ? description : QStringLiteral("unchanged"));
    }

    void classify_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<DefinitionLine>("expected");
        // The three helpers differ just in the flags, in the order name, isFunction, isUnit,
        // isDefinition. A line that defines nothing is expected to equal a default-constructed
        // DefinitionLine, its name included.
        const auto variable = [](const char *name) { return DefinitionLine{QString::fromLatin1(name), false, false, true}; };
        const auto function = [](const char *name) { return DefinitionLine{QString::fromLatin1(name), true, false, true}; };
        const auto unit = [](const char *name) { return DefinitionLine{QString::fromLatin1(name), false, true, true}; };
        QTest::newRow("variable") << QStringLiteral("x=2") << variable("x");
        QTest::newRow("variable with note") << QStringLiteral("rate = 1.25 ? per year") << variable("rate");
        QTest::newRow("two parameters") << QStringLiteral("f(x;y)=x+y") << function("f");
        // Empty parentheses still make a function; a dangling separator, as in f(x;), does not.
        QTest::newRow("empty parameter list") << QStringLiteral("g()=3") << function("g");
        QTest::newRow("one parameter, note") << QStringLiteral("sq(a)=a^2 ? square") << function("sq");
        // The name of a unit is reported without its brackets.
        QTest::newRow("unit from units") << QStringLiteral("[cm_s]=[centimetre/second]") << unit("cm_s");
        QTest::newRow("unit from a number") << QStringLiteral("[dozen]=12") << unit("dozen");
        QTest::newRow("plain expression") << QStringLiteral("2+3") << DefinitionLine();
        QTest::newRow("nothing after =") << QStringLiteral("x=") << DefinitionLine();
        QTest::newRow("number as parameter") << QStringLiteral("f(x;2)=3") << DefinitionLine();
        QTest::newRow("dangling separator") << QStringLiteral("f(x;)=3") << DefinitionLine();
        QTest::newRow("unclosed parameters") << QStringLiteral("f(x=3") << DefinitionLine();
        QTest::newRow("call, not definition") << QStringLiteral("f(2)") << DefinitionLine();
        QTest::newRow("unit without =") << QStringLiteral("[cm]") << DefinitionLine();
    }
    void classify()
    {
        QFETCH(QString, line);
        QFETCH(DefinitionLine, expected);
        Evaluator evaluator;
        // The line goes through the evaluator's own input normalization first, so the classifier
        // is tested on normalized text and not on the raw line.
        const DefinitionLine got = classifyDefinitionLine(evaluator, evaluator.normalizeInput(line, settingsNow()), settingsNow());
        QCOMPARE(got.name, expected.name);
        QCOMPARE(got.isFunction, expected.isFunction);
        QCOMPARE(got.isUnit, expected.isUnit);
        QCOMPARE(got.isDefinition, expected.isDefinition);
    }

    void markedDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<GlobalDefinitionKind>("kind");
        QTest::addColumn<QString>("expected");
        // With no description the marker stands alone, without the middle dot that otherwise joins
        // the two.
        QTest::newRow("empty variable") << QString() << GlobalDefinitionKind::Variable << QStringLiteral("Global User Variable");
        QTest::newRow("note") << QStringLiteral("note") << GlobalDefinitionKind::Variable
                              << QStringLiteral(u"note \u00B7 Global User Variable");
        QTest::newRow("function") << QStringLiteral("square") << GlobalDefinitionKind::Function
                                  << QStringLiteral(u"square \u00B7 Global User Function");
        QTest::newRow("unit") << QString() << GlobalDefinitionKind::Unit << QStringLiteral("Global User Unit");
        // Marking is repeatable: a description that already ends in the marker of its own kind
        // comes back unchanged, so saving it again adds nothing.
        QTest::newRow("already marked") << QStringLiteral(u"note \u00B7 Global User Unit") << GlobalDefinitionKind::Unit
                                        << QStringLiteral(u"note \u00B7 Global User Unit");
        // Just the marker of the same kind counts as already marked. Another kind's marker is
        // ordinary text and gets the right one appended.
        QTest::newRow("other kind's marker") << QStringLiteral("Global User Unit") << GlobalDefinitionKind::Variable
                                             << QStringLiteral(u"Global User Unit \u00B7 Global User Variable");
        QTest::newRow("case matters") << QStringLiteral("global user variable") << GlobalDefinitionKind::Variable
                                      << QStringLiteral(u"global user variable \u00B7 Global User Variable");
    }
    void markedDescription()
    {
        QFETCH(QString, description);
        QFETCH(GlobalDefinitionKind, kind);
        QFETCH(QString, expected);
        QCOMPARE(markedGlobalDescription(description, kind), expected);
    }

    // Per session: counts added, the largest error count, lines once each
    // with the first error told for them; then added to what the caller
    // held, lines sorted, no repeats.
    void addingUp_data()
    {
        QTest::addColumn<QList<RunCounts>>("sessions");
        QTest::addColumn<RunCounts>("held");
        QTest::addColumn<RunCounts>("expected");
        const QString a = QStringLiteral("not a valid definition");
        const QString b = QStringLiteral("division by zero");
        QTest::newRow("nothing") << QList<RunCounts>{} << RunCounts{} << RunCounts{};
        QTest::newRow("two sessions, same failures")
            << QList<RunCounts>{{2, 1, 1, 2, {4, 2}, {{4, a}, {2, b}}}, {2, 1, 1, 2, {4, 2}, {{4, b}, {2, b}}}}
            << RunCounts{} << RunCounts{4, 2, 2, 2, {2, 4}, {{2, b}, {4, a}}};
        QTest::newRow("different failures, largest count")
            << QList<RunCounts>{{1, 0, 0, 1, {5}, {{5, a}}}, {0, 0, 0, 3, {7, 1, 5}, {{7, b}, {1, a}, {5, b}}}}
            << RunCounts{} << RunCounts{1, 0, 0, 3, {1, 5, 7}, {{1, a}, {5, a}, {7, b}}};
        QTest::newRow("added to the caller's values")
            << QList<RunCounts>{{1, 2, 3, 1, {3}, {{3, b}}}} << RunCounts{10, 20, 30, 4, {9, 3}, {{9, a}, {3, a}}}
            << RunCounts{11, 22, 33, 5, {9, 3}, {{9, a}, {3, a}}};
    }
    void addingUp()
    {
        QFETCH(QList<RunCounts>, sessions);
        QFETCH(RunCounts, held);
        QFETCH(RunCounts, expected);
        // The sessions are folded into an empty total first, and the caller's values get that
        // total once. Adding each session straight to the caller would sum the errors: the second
        // row would give 4 instead of 2.
        RunCounts total;
        for (const RunCounts &one : sessions)
            foldSessionRun(total, one);
        addRunToOutput(held, total);
        QCOMPARE(held.variables, expected.variables);
        QCOMPARE(held.functions, expected.functions);
        QCOMPARE(held.units, expected.units);
        QCOMPARE(held.errors, expected.errors);
        QCOMPARE(held.errorLines, expected.errorLines);
        QCOMPARE(held.errorTexts, expected.errorTexts);
    }
};

// The generated moc file is included below because a class with Q_OBJECT defined in a .cpp file
// has no header from which its meta-object code could be built separately.
QUARK_TEST_MAIN(TestDefinitionLines)
#include "tst_definitionlines.moc"
