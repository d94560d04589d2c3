// The function-call hint: which call the cursor stands in, which argument
// is bold, and how built-in and user functions are named. Expected hints
// are written by hand from the function table's stored usage texts
// ("x" for sin, "x<sub>1</sub>; x<sub>2</sub>; ..." for max) and from the
// user functions defined here.
#include "editor/callhint.h"
#include "contexttestsupport.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "testhelper.h"

#include <QtTest/QtTest>

// Checks the code behind the editor's call hint, from the finished hint text down to the steps
// that find the call, recognise an empty or freshly opened parenthesis pair and build the markup.
// Each table slot feeds the slot of the same name, which Qt Test runs once per row, so column
// names and QFETCH names must match. A cursor value counts the characters in front of the cursor.
// The tests that need an evaluator share one instance; its user functions are set up before the
// first table and stay for the whole run.
class TestCallHint : public QObject
{
    Q_OBJECT

private:
    Evaluator evaluator;

private slots:
    void initTestCase();
    void hint_data();
    void hint();
    void builtInWithoutUsage();
    void enclosingCall_data();
    void enclosingCall();
    void parenthesisPair_data();
    void parenthesisPair();
    void callPrefix_data();
    void callPrefix();
    void format_data();
    void format();
};

// Qt Test calls this once before the tables and tests. The hint rows for f, g and Area depend on
// it, since a name unknown to the evaluator gives an empty hint.
void TestCallHint::initTestCase()
{
    // Two user functions of two arguments and one written in mixed case.
    evaluator.definitions().setUserFunction(UserFunction(QStringLiteral("f"), {QStringLiteral("a"), QStringLiteral("b")},
                                           QStringLiteral("a + b")));
    evaluator.definitions().setUserFunction(UserFunction(QStringLiteral("g"), {QStringLiteral("u"), QStringLiteral("v")},
                                           QStringLiteral("u * v")));
    evaluator.definitions().setUserFunction(UserFunction(QStringLiteral("Area"), {QStringLiteral("w"), QStringLiteral("h")},
                                           QStringLiteral("w * h")));
}

void TestCallHint::hint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: the end of the text
    QTest::addColumn<QString>("expected");
    QTest::newRow("max(1;  bolds the second parameter")
        << "max(1; " << -1 << "<b>max</b>(x<sub>1</sub>; <b>x<sub>2</sub></b>; ...)";
    // Cursor 5 lies between the 1 and the semicolon, so no separator stands before it and the
    // first parameter is bold. What follows the cursor, closer included, does not count.
    QTest::newRow("inside max(1; 2) before the separator")
        << "max(1; 2) + 3" << 5 << "<b>max</b>(<b>x<sub>1</sub></b>; x<sub>2</sub>; ...)";
    QTest::newRow("f(g(1; 2 is a hint for g") << "f(g(1; 2" << -1 << "<b>g</b>(u;<b>v</b>)";
    QTest::newRow("f((1; 2 keeps f at its first argument") << "f((1; 2" << -1 << "<b>f</b>(<b>a</b>;b)";
    QTest::newRow("after a closed inner call") << "f(g(1; 2); " << -1 << "<b>f</b>(a;<b>b</b>)";
    QTest::newRow("sin( ) with the cursor inside") << "sin( )" << 4 << "<b>sin</b>(<b>x</b>)";
    QTest::newRow("a bare name at the cursor") << "sin" << -1 << "<b>sin</b>(<b>x</b>)";
    // A built-in is shown in the spelling that was typed, a user function in the spelling of its
    // definition: area in the next row comes back as Area.
    QTest::newRow("a built-in under the name as typed") << "SIN(" << -1 << "<b>SIN</b>(<b>x</b>)";
    QTest::newRow("a user function under its own name") << "area(2; " << -1 << "<b>Area</b>(w;<b>h</b>)";
    QTest::newRow("an index past the last argument") << "sin(1; 2; " << -1 << "<b>sin</b>(x)";
    QTest::newRow("an unknown name") << "nosuchthing(" << -1 << "";
    QTest::newRow("no call at all") << "1 + 2" << -1 << "";
    QTest::newRow("a bare group") << "(1; " << -1 << "";
    QTest::newRow("empty text") << "" << -1 << "";
}

void TestCallHint::hint()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    // -1 is turned into the text length here because it is only a convention of this table;
    // findEnclosingCall, for one, finds nothing at a negative cursor.
    QCOMPARE(functionCallHint(&evaluator, text, cursor < 0 ? int(text.size()) : cursor, settingsNow()), expected);
}

void TestCallHint::builtInWithoutUsage()
{
    Function *sine = FunctionRepo::instance()->find(QStringLiteral("sin"));
    QVERIFY(sine);
    const QString usage = sine->usage();
    // This changes the repository's own sin object, so the usage is put back before the
    // comparison: a failing QCOMPARE leaves the function at once, and whatever runs later would
    // see sin without its usage.
    sine->setUsage(QString());
    const QString hint = functionCallHint(&evaluator, QStringLiteral("sIn(1; "), 7, settingsNow());
    sine->setUsage(usage);
    QCOMPARE(hint, QStringLiteral("<b>sIn</b>()"));
}

void TestCallHint::enclosingCall_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // The index is the zero-based count of separators at the call's own level before the cursor;
    // there are two here, so 2.
    QTest::newRow("open call") << "max(1; 2; " << 10 << true << "max" << 2;
    QTest::newRow("nested, innermost named") << "f(g(1; 2" << 8 << true << "g" << 1;
    QTest::newRow("a bare group counts for nobody") << "f((1; 2" << 7 << true << "f" << 0;
    QTest::newRow("closed call") << "f(1)" << 4 << false << "" << 0;
    QTest::newRow("cursor before the call") << "f(1; 2" << 1 << false << "" << 0;
    QTest::newRow("cursor beyond the text") << "f(1; " << 99 << true << "f" << 1;
    // A cursor past the end is taken as the end, as the row above shows, while a negative one
    // finds no call although the text has an open one.
    QTest::newRow("negative cursor") << "f(1; " << -3 << false << "" << 0;
    // The call of f is open here too, but a text the scanner rejects gives no call at all.
    QTest::newRow("text that does not scan") << "f(1; $" << 6 << false << "" << 0;
}

void TestCallHint::enclosingCall()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QFETCH(int, index);
    CallFrame frame;
    QCOMPARE(findEnclosingCall(&evaluator, text, cursor, &frame, settingsNow()), found);
    if (found) {
        QCOMPARE(frame.name, name);
        QCOMPARE(frame.argumentIndex, index);
    }
}

void TestCallHint::parenthesisPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::newRow("inside") << "sin( )" << 4 << true << "sin";
    // In sin( ) the opener is character 3 and the closer character 5. Cursors 4 and 6 are
    // accepted, so the spot just behind the closer still counts, but 3, in front of the opener,
    // does not.
    QTest::newRow("right after the closer") << "sin( )" << 6 << true << "sin";
    QTest::newRow("before the opener") << "sin( )" << 3 << false << "";
    QTest::newRow("not empty inside") << "sin(2)" << 4 << false << "";
    QTest::newRow("blanks before the opener") << "f  ( )" << 5 << true << "f";
    QTest::newRow("no name") << "2 + ( )" << 5 << false << "";
    QTest::newRow("the later of two pairs") << "g( ) + h( )" << 9 << true << "h";
    QTest::newRow("inside an unclosed opener") << "f(g( )" << 4 << true << "g";
    QTest::newRow("no pair") << "f(" << 2 << false << "";
}

void TestCallHint::parenthesisPair()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QString out;
    QCOMPARE(enclosingParenthesisPair(text, cursor, &out), found);
    // Compared for misses as well: out starts empty and must still be empty when no pair is found.
    QCOMPARE(out, name);
}

void TestCallHint::callPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks around the opener") << "sqrt (  " << 8 << true << "sqrt";
    QTest::newRow("after an operator") << QStringLiteral("2 \u00D7 abs(") << 8 << true << "abs";
    // Only blanks may stand between the opener and the cursor; the typed 1 ends the match.
    QTest::newRow("an argument typed") << "abs(1" << 5 << false << "";
    QTest::newRow("cursor before the opener") << "abs(" << 3 << false << "";
    QTest::newRow("digits in the name") << "log10(" << 6 << true << "log10";
    QTest::newRow("a name may not start with a digit") << "2(" << 2 << false << "";
}

void TestCallHint::callPrefix()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QString out;
    QCOMPARE(callPrefixRegex(text, cursor, &out), found);
    QCOMPARE(out, name);
}

void TestCallHint::format_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("expected");
    // Arguments are joined by a semicolon alone. The blanks in the result are the argument's own,
    // two on each side of b, kept but moved out of the bold tags.
    QTest::newRow("blanks stay outside the bold run")
        << "f" << QStringList{"a", "  b  ", "c"} << 1 << false << "<b>f</b>(a;  <b>b</b>  ;c)";
    QTest::newRow("names and arguments escaped")
        << "a<b" << QStringList{"x&y", " z"} << 1 << true << "<b>a&lt;b</b>(x&amp;y; <b>z</b>)";
    QTest::newRow("usage markup kept") << "max" << QStringList{"x<sub>1</sub>", " ..."} << 0 << false
                                       << "<b>max</b>(<b>x<sub>1</sub></b>; ...)";
    QTest::newRow("index past the end marks nothing") << "g" << QStringList{"u", "v"} << 2 << true << "<b>g</b>(u;v)";
    QTest::newRow("no arguments") << "now" << QStringList{} << 0 << true << "<b>now</b>()";
}

void TestCallHint::format()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(int, index);
    QFETCH(bool, escape);
    QFETCH(QString, expected);
    QCOMPARE(formatCallHint(name, arguments, index, escape), expected);
}

QUARK_TEST_MAIN(TestCallHint)

#include "tst_callhint.moc"
