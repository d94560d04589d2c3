// The evaluator object and its records: Opcode numbering (a stored format),
// record defaults, the stored line with its brace conversion, the comment
// tests, the state after construction, the context its texts are translated
// in, the check of stored code and the compiled program that a user
// function keeps.
#include "testhelper.h"

#include "complexnumber.h"
#include "contexttestsupport.h"
#include "evaluator.h"
#include "settings.h"
#include "units.h"

#include <QScopeGuard>
#include <QTranslator>

#include <memory>

// Pins down the outward behaviour of the evaluator and its records, mostly as tables of input and
// expected result. Qt Test runs each private slot as a test, and a slot whose name ends in _data
// only fills the rows for its namesake, which then runs once per row. Tests that need an evaluator
// build their own, so variables and functions defined in one do not reach the next. The
// application's translators and the Settings instance are shared by the whole process, so a test
// that changes them has to put them back.
class TestEvaluatorObject : public QObject
{
    Q_OBJECT

private slots:
    void opcodeNumbers_data();
    void opcodeNumbers();
    void opcodeRecord();
    void recordDefaults();
    void freshEvaluator();
    void errorTextsOfEvaluatorContext();
    void setExpression_data();
    void setExpression();
    void setExpressionResetsState();
    void isCommentOnly_data();
    void isCommentOnly();
    void findCommentSeparator_data();
    void findCommentSeparator();
    void assignmentKinds();
    void angleModeSetting();
    void builtInsFollowContext_data();
    void builtInsFollowContext();
    void registryGiven_data();
    void registryGiven();
    void storedCode_data();
    void storedCode();
    void programChecks_data();
    void programChecks();
    void userFunctionKeepsLineProgram();
};

void TestEvaluatorObject::opcodeNumbers_data()
{
    // The expected number is a literal beside the enumerator, so inserting or reordering
    // enumerators fails here instead of silently changing the meaning of code already stored.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::newRow("LoadConstant") << int(Opcode::LoadConstant) << 1;
    QTest::newRow("LoadIdentifier") << int(Opcode::LoadIdentifier) << 2;
    QTest::newRow("CallFunction") << int(Opcode::CallFunction) << 3;
    QTest::newRow("MakeList") << int(Opcode::MakeList) << 4;
    QTest::newRow("Add") << int(Opcode::Add) << 5;
    QTest::newRow("Subtract") << int(Opcode::Subtract) << 6;
    QTest::newRow("Negate") << int(Opcode::Negate) << 7;
    QTest::newRow("BitwiseNot") << int(Opcode::BitwiseNot) << 8;
    QTest::newRow("Multiply") << int(Opcode::Multiply) << 9;
    QTest::newRow("Divide") << int(Opcode::Divide) << 10;
    QTest::newRow("Power") << int(Opcode::Power) << 11;
    QTest::newRow("Factorial") << int(Opcode::Factorial) << 12;
    QTest::newRow("Modulo") << int(Opcode::Modulo) << 13;
    QTest::newRow("IntegerDivide") << int(Opcode::IntegerDivide) << 14;
    QTest::newRow("ShiftLeft") << int(Opcode::ShiftLeft) << 15;
    QTest::newRow("ShiftRight") << int(Opcode::ShiftRight) << 16;
    QTest::newRow("BitwiseAnd") << int(Opcode::BitwiseAnd) << 17;
    QTest::newRow("BitwiseOr") << int(Opcode::BitwiseOr) << 18;
    QTest::newRow("Convert") << int(Opcode::Convert) << 19;
    QTest::newRow("Percent") << int(Opcode::Percent) << 20;
    QTest::newRow("Polar") << int(Opcode::Polar) << 21;
    QTest::newRow("LoadUnit") << int(Opcode::LoadUnit) << 22;
    QTest::newRow("ApplyUnit") << int(Opcode::ApplyUnit) << 23;
    // 24 is the highest number listed. The "type 25" row of storedCode expects the next number to
    // be refused, so a new opcode means changing both tables.
    QTest::newRow("DivideApplyUnit") << int(Opcode::DivideApplyUnit) << 24;
}

void TestEvaluatorObject::opcodeNumbers()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QCOMPARE(type, number);
    // Both bounds are inclusive: 1 and 24 have to pass as well.
    QVERIFY(type >= Opcode::FirstType && type <= Opcode::LastType);
}

void TestEvaluatorObject::opcodeRecord()
{
    // A default record has type 0, which no opcode uses. The check of stored code refuses that
    // type, so a record that was never filled in cannot pass as an instruction.
    const Opcode none;
    QCOMPARE(none.type, 0);
    QCOMPARE(none.index, 0);
    QVERIFY(none.text.isEmpty());
    const Opcode call(Opcode::CallFunction, 3, QStringLiteral("n^2"));
    QCOMPARE(call.type, 3);
    QCOMPARE(call.index, 3);
    QCOMPARE(call.text, QStringLiteral("n^2"));
    Opcode copy = call;
    QVERIFY(copy == call);
    // Equality looks at the index too: the copy still has the same type and text, and only 3
    // against 2 makes it differ.
    copy.index = 2;
    QVERIFY(copy != call);
}

void TestEvaluatorObject::recordDefaults()
{
    // The default value is a real zero, not NaN. The default type is UserDefined although BuiltIn
    // is the enumerator with value 0, so zero-filling the record would give the wrong type.
    const Variable v;
    QVERIFY(v.identifier.isEmpty());
    QCOMPARE(v.value.numericValue(), ComplexNumber(0));
    QVERIFY(!v.value.isNan());
    QCOMPARE(v.type, int(Variable::UserDefined));
    QVERIFY(v.description.isEmpty());
    QVERIFY(v.valueText.isEmpty());
    QCOMPARE(int(Variable::BuiltIn), 0);
    QCOMPARE(int(Variable::UserDefined), 1);

    const Variable x(QStringLiteral("x"), Quantity(3), Variable::BuiltIn, QStringLiteral("three"));
    QCOMPARE(x.identifier, QStringLiteral("x"));
    QCOMPARE(x.value.numericValue(), ComplexNumber(3));
    QCOMPARE(x.type, int(Variable::BuiltIn));
    QCOMPARE(x.description, QStringLiteral("three"));
    // The constructor takes no value text. The field stays empty until something else sets it.
    QVERIFY(x.valueText.isEmpty());

    // Not const, unlike the other records here, because the setters are called further down.
    UserFunction f;
    QVERIFY(f.name.isEmpty() && f.arguments.isEmpty() && f.expression.isEmpty());
    QVERIFY(f.interpretedExpression().isEmpty() && f.description.isEmpty());
    QVERIFY(f.constants().isEmpty() && f.identifiers().isEmpty() && f.opcodes().isEmpty());
    QVERIFY(!f.hasValidCode());
    f.setDescription(QStringLiteral("d"));
    f.setInterpretedExpression(QStringLiteral("x+1"));
    QCOMPARE(f.description, QStringLiteral("d"));
    QCOMPARE(f.interpretedExpression(), QStringLiteral("x+1"));

    const UserUnit u;
    QVERIFY(u.name.isEmpty() && u.expression.isEmpty() && u.interpretedExpression.isEmpty());
    QVERIFY(u.description.isEmpty());
}

void TestEvaluatorObject::freshEvaluator()
{
    Evaluator e;
    // A new evaluator counts as dirty even with an empty expression, and it has neither a valid
    // compilation nor an error. "No error" therefore does not mean that something was compiled.
    QVERIFY(e.isDirty());
    QVERIFY(!e.lastCompilationValid());
    QVERIFY(e.error().isEmpty());
    QVERIFY(e.interpretedExpression().isEmpty());
    QVERIFY(e.expression().isEmpty());
    QVERIFY(!e.isUserFunctionAssignment());
    QVERIFY(!e.isUserUnitAssignment());
    QVERIFY(!e.isVariableAssignment());
    QVERIFY(!e.isFunctionDefinitionOnly());
    QVERIFY(!e.definitions().isEvaluatingGlobalDefinitions());
    QVERIFY(e.definitions().variables().isEmpty());
}

namespace {

// Marks every text of the context "Evaluator" and translates nothing else.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded file reports itself as empty, and installTranslator() returns
    // false for an empty one. Without this override the installation check in the test would fail.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "no translation here", so Qt goes on to the next translator or falls
        // back to the source text. Texts of other contexts thus stay unmarked.
        return qstrcmp(context, "Evaluator") == 0 ? QStringLiteral("E:") + QLatin1String(sourceText) : QString();
    }
};

} // namespace

void TestEvaluatorObject::errorTextsOfEvaluatorContext()
{
    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    // Declared after the translator, so it runs before the translator is destroyed. It also runs
    // when a failed check returns early, which keeps the marks out of later tests.
    const auto removal = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    Evaluator e;
    // The right operand of the plus is missing, so the line fails with a syntax error.
    e.setExpression(QStringLiteral("1+"));
    e.evaluate(settingsNow());
    // The "E:" prefix proves that the text was looked up in the context "Evaluator". Looked up in
    // any other context, it would come back as plain "syntax error".
    QCOMPARE(e.error(), QStringLiteral("E:syntax error"));
}

void TestEvaluatorObject::setExpression_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // An opening brace becomes "list(" and a closing one ")". Everything else, the blank after the
    // semicolon included, is kept as typed.
    QTest::newRow("list literal") << "{1; 2}" << "list(1; 2)";
    QTest::newRow("nested") << "{{1;2};{3;4}}" << "list(list(1;2);list(3;4))";
    QTest::newRow("braces after comment") << "1 ? {a}" << "1 ? {a}";
    // Conversion ends at the first question mark: {x} before it is rewritten, {y} after it stays
    // as typed.
    QTest::newRow("before and after") << "{x} ? {y}" << "list(x) ? {y}";
    QTest::newRow("second question mark") << "a ? b ? {c}" << "a ? b ? {c}";
    // Braces are replaced one by one without being matched, so even a wrongly ordered pair is
    // converted.
    QTest::newRow("unbalanced") << "}{" << ")list(";
    QTest::newRow("plain") << "1 + 2" << "1 + 2";
    QTest::newRow("empty") << "" << "";
}

void TestEvaluatorObject::setExpression()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    Evaluator e;
    e.setExpression(text);
    // Nothing is evaluated here: the conversion has to be done by setExpression() itself.
    QCOMPARE(e.expression(), stored);
}

void TestEvaluatorObject::setExpressionResetsState()
{
    // A line that compiles and then fails leaves every field set.
    Evaluator e;
    // Division by zero shows up only when the program runs, so the compilation stays valid while
    // the error text is set.
    e.setExpression(QStringLiteral("1/0"));
    e.evaluate(settingsNow());
    QVERIFY(!e.isDirty());
    QVERIFY(e.lastCompilationValid());
    QCOMPARE(e.error(), QStringLiteral("division by zero"));
    QCOMPARE(e.interpretedExpression(), QStringLiteral("1/0"));
    // One flag belongs to the evaluator, the other to its definitions. Both are switched on so
    // that the next line can show which one it clears.
    e.setFunctionDefinitionOnly(true);
    e.definitions().setEvaluatingGlobalDefinitions(true);
    e.setExpression(QStringLiteral("1"));
    QVERIFY(e.isDirty());
    QVERIFY(!e.lastCompilationValid());
    QVERIFY(e.error().isEmpty());
    QVERIFY(e.interpretedExpression().isEmpty());
    // Define-only mode must be switched on after the expression is set.
    QVERIFY(!e.isFunctionDefinitionOnly());
    e.setFunctionDefinitionOnly(true);
    QVERIFY(e.isFunctionDefinitionOnly());
    // The global mode is not touched by a new line.
    QVERIFY(e.definitions().isEvaluatingGlobalDefinitions());
}

void TestEvaluatorObject::isCommentOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("question mark") << "?" << true;
    QTest::newRow("comment") << "? note" << true;
    // Blanks and tabs before the question mark are skipped.
    QTest::newRow("leading blanks") << "  \t? note" << true;
    // Text without a question mark is not a comment, even if it is empty or blank.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("expression") << "1 ? note" << false;
}

void TestEvaluatorObject::isCommentOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(Evaluator::isCommentOnly(text), expected);
}

void TestEvaluatorObject::findCommentSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // Counting from 0, "x = 1 " fills positions 0 to 5, so the question mark is at 6. The result
    // is its index, not that of the blank before it.
    QTest::newRow("assignment") << "x = 1 ? note" << 6;
    // The end of the text counts like a blank after the question mark.
    QTest::newRow("at end") << "x = 1 ?" << 6;
    // A separator needs something in front of it. A line that starts with its comment is a case
    // for isCommentOnly().
    QTest::newRow("index 0") << "? note" << -1;
    QTest::newRow("in parentheses") << "f(x ? y)" << -1;
    QTest::newRow("no blank before") << "x = 1? note" << -1;
    QTest::newRow("no blank after") << "x = 1 ?note" << -1;
    // The question mark at 3 is skipped because it is inside parentheses; the one at 8 is outside
    // them.
    QTest::newRow("after parentheses") << "(a ? b) ? c" << 8;
    // A closing parenthesis without an opening one must not upset the nesting count, so the
    // question mark at 2 is still found.
    QTest::newRow("stray closing") << ") ? c" << 2;
    QTest::newRow("none") << "x = 1" << -1;
}

void TestEvaluatorObject::findCommentSeparator()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(Evaluator::findCommentSeparator(text), index);
}

void TestEvaluatorObject::assignmentKinds()
{
    // The kinds as the pipeline recognises them from assignment lines.
    Evaluator e;
    // A failed check in here leaves only the lambda; the failure is recorded and the checks after
    // the call still run.
    const auto assign = [&](const char *line) {
        e.setExpression(QString::fromUtf8(line));
        e.evaluate(settingsNow());
        QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    };
    assign("x = 1");
    QCOMPARE(e.assignmentParts().name, QStringLiteral("x"));
    QVERIFY(e.isVariableAssignment());
    QVERIFY(!e.isUserFunctionAssignment());
    QVERIFY(!e.isUserUnitAssignment());
    // The same evaluator takes all the lines, so each one also has to replace the kind left by the
    // line before: the variable assignment must be gone now.
    assign("f(y) = y");
    QCOMPARE(e.assignmentParts().name, QStringLiteral("f"));
    QVERIFY(e.isUserFunctionAssignment());
    QVERIFY(!e.isVariableAssignment());
    assign("[uu] = 2 [m]");
    // The unit's name is kept without its brackets.
    QCOMPARE(e.assignmentParts().name, QStringLiteral("uu"));
    QVERIFY(e.isUserUnitAssignment());
    QVERIFY(!e.isVariableAssignment());
    assign("1 + 2");
    // An ordinary expression has no assignment parts, and the unit name of the previous line must
    // not linger.
    QVERIFY(e.assignmentParts().name.isEmpty());
    QVERIFY(!e.isVariableAssignment());
}

void TestEvaluatorObject::angleModeSetting()
{
    // The engine context made from the settings counts angles in their mode.
    Settings *settings = Settings::instance();
    const char saved = settings->angleMode;
    settings->angleMode = 'g';
    // A new context is made for each mode. Trying two modes means a fixed default cannot satisfy
    // both checks.
    QCOMPARE(EvalContext::fromSettings(*settings).engine().angleUnit, 'g');
    settings->angleMode = 'd';
    QCOMPARE(EvalContext::fromSettings(*settings).engine().angleUnit, 'd');
    settings->angleMode = saved;
}

void TestEvaluatorObject::builtInsFollowContext_data()
{
    QTest::addColumn<bool>("complexNumbers");
    QTest::addColumn<char>("angleMode");
    QTest::newRow("complex, gradians") << true << 'g';
    QTest::newRow("real, degrees") << false << 'd';
    QTest::newRow("complex, radians") << true << 'r';
}

void TestEvaluatorObject::builtInsFollowContext()
{
    QFETCH(bool, complexNumbers);
    QFETCH(char, angleMode);
    Evaluator e;
    // A user variable named i goes when complex numbers are off.
    e.definitions().setVariable(QStringLiteral("i"), Quantity(ComplexNumber(7)), settingsNow(), Variable::UserDefined);
    EvalContext context;
    context.complexNumbers = complexNumbers;
    context.angleMode = angleMode;
    defineBuiltInVariables(e, context);
    QVERIFY(e.definitions().hasVariable(QStringLiteral("pi")));
    QVERIFY(e.definitions().hasVariable(QStringLiteral("e")));
    // With complex numbers on, i and j must exist; with them off neither may, not even the i that
    // was set to 7 above.
    QCOMPARE(e.definitions().hasVariable(QStringLiteral("i")), complexNumbers);
    QCOMPARE(e.definitions().hasVariable(QStringLiteral("j")), complexNumbers);
}

void TestEvaluatorObject::registryGiven_data()
{
    QTest::addColumn<bool>("ownRegistry");
    QTest::newRow("registry given") << true;
    QTest::newRow("no registry") << false;
}

void TestEvaluatorObject::registryGiven()
{
    QFETCH(bool, ownRegistry);
    // Declared before the evaluator, which is given its address, and so destroyed after it.
    GlobalDefinitionNames names;
    names.variables.insert(QStringLiteral("registryTestName"));
    const std::unique_ptr<Evaluator> e =
        ownRegistry ? std::make_unique<Evaluator>(&names) : std::make_unique<Evaluator>();
    QCOMPARE(e->definitions().isGlobalVariable(QStringLiteral("registryTestName")), ownRegistry);
    QCOMPARE(e->definitions().isGlobalName(QStringLiteral("registryTestName")), ownRegistry);
    // Creating the evaluator and asking it about names must leave the registry as it was.
    QCOMPARE(names.variables, QSet<QString>{QStringLiteral("registryTestName")});
}

void TestEvaluatorObject::storedCode_data()
{
    QTest::addColumn<QList<Opcode>>("code");
    // The two counts are the sizes of the pools that the opcodes index into. The check needs only
    // these sizes, not the contents.
    QTest::addColumn<int>("constants");
    QTest::addColumn<int>("identifiers");
    QTest::addColumn<bool>("valid");
    using O = Opcode;
    QTest::newRow("empty") << QList<O>{} << 0 << 0 << true;
    // Read as numbers: load identifier 0, load constant 0, add.
    QTest::newRow("x+1") << QList<O>{O(2, 0), O(1, 0), O(5)} << 1 << 1 << true;
    // For a call the index is the number of arguments. The identifier loaded first is the
    // function, the constant its one argument.
    QTest::newRow("call") << QList<O>{O(2, 0), O(1, 0), O(3, 1)} << 1 << 1 << true;
    // LoadUnit takes its index from the identifier pool, not from the constants; "unit past pool"
    // below is the refused counterpart.
    QTest::newRow("unit") << QList<O>{O(1, 0), O(22, 0), O(23)} << 1 << 1 << true;
    QTest::newRow("divide apply unit") << QList<O>{O(1, 0), O(1, 1), O(22, 0), O(24, 1)} << 2 << 1 << true;
    QTest::newRow("type 0") << QList<O>{O(0)} << 0 << 0 << false;
    QTest::newRow("type 25") << QList<O>{O(25)} << 0 << 0 << false;
    QTest::newRow("negative type") << QList<O>{O(-3)} << 0 << 0 << false;
    // With one constant, 0 is the only valid index, so 1 is the first one past the end.
    QTest::newRow("constant past pool") << QList<O>{O(1, 1)} << 1 << 0 << false;
    QTest::newRow("negative constant") << QList<O>{O(1, -1)} << 1 << 0 << false;
    QTest::newRow("identifier past pool") << QList<O>{O(2, 2)} << 0 << 2 << false;
    QTest::newRow("unit past pool") << QList<O>{O(22, 0)} << 0 << 0 << false;
    QTest::newRow("negative count") << QList<O>{O(2, 0), O(3, -1)} << 0 << 1 << false;
    // The count has to be bounded by what the code can supply: a million arguments cannot come
    // from a single load.
    QTest::newRow("huge count") << QList<O>{O(2, 0), O(3, 1000000)} << 0 << 1 << false;
    QTest::newRow("negative list") << QList<O>{O(4, -2)} << 0 << 0 << false;
    // For DivideApplyUnit the index is a parity: 1 is accepted above, 2 is refused.
    QTest::newRow("parity 2") << QList<O>{O(1, 0), O(1, 0), O(22, 0), O(24, 2)} << 1 << 1 << false;
    // This is the largest 32-bit int. A check that computed index + 1 would overflow on it, so the
    // index itself has to be compared with the size.
    QTest::newRow("huge index") << QList<O>{O(1, 2147483647)} << 3 << 0 << false;
}

void TestEvaluatorObject::storedCode()
{
    QFETCH(QList<Opcode>, code);
    QFETCH(int, constants);
    QFETCH(int, identifiers);
    QFETCH(bool, valid);
    QCOMPARE(isValidStoredCode(code, constants, identifiers), valid);

    UserFunction f;
    f.name = QStringLiteral("f");
    f.program.code = code;
    // Only the pool sizes matter, so the entries are fillers and the identifiers may even repeat.
    for (int i = 0; i < constants; ++i)
        f.program.constants.append(Quantity(i));
    for (int i = 0; i < identifiers; ++i)
        f.program.identifiers.append(QStringLiteral("x"));
    // Empty code is well formed but gives a function nothing to run, so the two checks differ for
    // exactly that case.
    QCOMPARE(f.hasValidCode(), valid && !code.isEmpty());
}

void TestEvaluatorObject::programChecks_data()
{
    QTest::addColumn<QList<Opcode>>("code");
    QTest::addColumn<int>("constants");
    QTest::addColumn<int>("constantTexts");
    QTest::addColumn<bool>("canRun");
    QTest::addColumn<bool>("canRender");
    using O = Opcode;
    const QList<O> load{O(O::LoadConstant, 0)};
    // An empty program can be rendered but not run.
    QTest::newRow("empty") << QList<O>{} << 0 << 0 << false << true;
    QTest::newRow("compiled") << load << 1 << 1 << true << true;
    // Code read from a session file has constants but no constant texts.
    QTest::newRow("from a file") << load << 1 << 0 << true << false;
    // Running needs the constants and rendering needs their texts. Here only the text exists, so
    // the results are the reverse of the row above.
    QTest::newRow("texts only") << load << 0 << 1 << false << true;
    // One unknown type rules out both uses, although the opcode before it is valid and both pools
    // are filled.
    QTest::newRow("bad type") << QList<O>{O(O::LoadConstant, 0), O(99)} << 1 << 1 << false << false;
}

void TestEvaluatorObject::programChecks()
{
    QFETCH(QList<Opcode>, code);
    QFETCH(int, constants);
    QFETCH(int, constantTexts);
    QFETCH(bool, canRun);
    QFETCH(bool, canRender);
    CompiledProgram program;
    program.code = code;
    // The two pools are filled independently, so a row can have one without the other.
    for (int i = 0; i < constants; ++i)
        program.constants.append(Quantity(i));
    for (int i = 0; i < constantTexts; ++i)
        program.constantTexts.append(QString::number(i));
    QCOMPARE(program.isEmpty(), code.isEmpty());
    QCOMPARE(program.canRun(), canRun);
    QCOMPARE(program.canRender(), canRender);
}

void TestEvaluatorObject::userFunctionKeepsLineProgram()
{
    // The function's body is the program the line compiled to, with the
    // body's part of the interpreted text.
    Evaluator e;
    e.setExpression(QStringLiteral("f(x) = 2x + 1 ? twice plus one"));
    e.evaluate(settingsNow());
    QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    // A copy, because the evaluator is given another line further down.
    const CompiledProgram line = e.program();
    // The interpreted text drops the blanks of the expression, writes the implied product in 2x as
    // a dot and keeps the comment.
    QCOMPARE(line.interpretedText, QStringLiteral(u"f(x)=2·x+1 ? twice plus one"));
    // The list is held by value, so the reference taken from it below stays valid while the
    // evaluator goes on working.
    const QList<UserFunction> functions = e.definitions().userFunctions();
    QCOMPARE(functions.size(), 1);
    const UserFunction &f = functions.first();
    // The whole code is equal, so defining the function adds no opcode of its own to the line's
    // program.
    QCOMPARE(f.opcodes(), line.code);
    QCOMPARE(f.identifiers(), line.identifiers);
    QCOMPARE(f.program.constantTexts, line.constantTexts);
    QCOMPARE(f.program.implicitMultiplications, line.implicitMultiplications);
    QCOMPARE(f.constants().size(), line.constants.size());
    // Of the line's text, the function keeps neither the "f(x)=" in front nor the comment behind.
    QCOMPARE(f.interpretedExpression(), QStringLiteral(u"2·x+1"));
    QVERIFY(f.hasValidCode());

    // Running the stored program: 2·5 + 1.
    e.setExpression(QStringLiteral("f(5)"));
    QCOMPARE(e.evaluate(settingsNow()).numericValue(), ComplexNumber(11));
    QVERIFY(e.error().isEmpty());
}

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included here,
// after the class definition.
QUARK_TEST_GUILESS_MAIN(TestEvaluatorObject)
#include "tst_evaluatorobject.moc"
