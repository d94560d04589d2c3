// The definition stores: store, list, sort and unset rules, the built-in
// variables and reserved names, unit look-up through built-in and user units,
// the process-wide evaluator and the registry of global definitions.
#include "testhelper.h"

#include "complexnumber.h"
#include "referencedata.h"
#include "evaluator.h"
#include "settings.h"
#include "units.h"

namespace {

// Reference values from mpmath at 90 significant digits.
const char piText[] = "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803483";
const char eText[] = "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759457138218";

// The real part agrees with the reference to at least 75 digits and the
// imaginary part is zero.
bool agreesWith(const Quantity &q, const char *reference)
{
    const ComplexNumber z = q.numericValue();
    const RealNumber expected = RealTest::number(QByteArray("raw:") + reference);
    return z.im.isZero() && DfloatTest::agreeingDigits(z.re.number(), expected.number()) >= 75;
}

QStringList namesOf(const QList<Variable> &list)
{
    QStringList names;
    for (const Variable &v : list)
        names.append(v.identifier);
    return names;
}

UserFunction makeFunction(const QString &name)
{
    UserFunction f(name, {QStringLiteral("x")}, QStringLiteral("x+1"));
    f.program.identifiers = {QStringLiteral("x")};
    f.program.constants = {Quantity(1)};
    f.program.code = {Opcode(Opcode::LoadIdentifier, 0), Opcode(Opcode::LoadConstant, 0), Opcode(Opcode::Add)};
    return f;
}

} // namespace

class TestDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void setVariableValueText();
    void replaceVariable_data();
    void replaceVariable();
    void missingNames();
    void replaceRecords();
    void sorting();
    void allUnitNames();
    void lookupUnit();
    void unsetRules();
    void removeAll();
    void builtInVariables();
    void builtInVariablesWithoutComplexNumbers();
    void reservedNames_data();
    void reservedNames();
    void globalRegistry();
    void globalNamesProtected();
    void storeWithItsOwnRegistry();
    void processWideInstance();

private:
    bool m_complexNumbers = true;
    char m_angleMode = 'r';
};

void TestDefinitions::init()
{
    m_complexNumbers = Settings::instance()->complexNumbers;
    m_angleMode = Settings::instance()->angleMode;
}

void TestDefinitions::cleanup()
{
    Settings::instance()->complexNumbers = m_complexNumbers;
    Settings::instance()->angleMode = m_angleMode;
    Evaluator::clearGlobalDefinitionNames();
}

void TestDefinitions::setVariableValueText()
{
    Evaluator e;
    e.setVariable(QStringLiteral("x"), Quantity(2));
    Variable x = e.variable(QStringLiteral("x"));
    QCOMPARE(x.identifier, QStringLiteral("x"));
    QCOMPARE(x.type, int(Variable::UserDefined));
    QCOMPARE(x.valueText, QStringLiteral("2"));
    QCOMPARE(x.value.numericValue(), ComplexNumber(2));

    e.setVariable(QStringLiteral("y"), Quantity(5), Variable::UserDefined, QStringLiteral("five"),
                  QStringLiteral("given text"));
    QCOMPARE(e.variable(QStringLiteral("y")).valueText, QStringLiteral("given text"));
    QCOMPARE(e.variable(QStringLiteral("y")).description, QStringLiteral("five"));

    // Built-in variables never carry a value text.
    e.setVariable(QStringLiteral("ans"), Quantity(7), Variable::BuiltIn, QString(), QStringLiteral("7"));
    QVERIFY(e.variable(QStringLiteral("ans")).valueText.isEmpty());
    QCOMPARE(e.variable(QStringLiteral("ans")).type, int(Variable::BuiltIn));
}

// A name stored again takes every field of the new record: value (with or
// without a unit), type, description and value text.
void TestDefinitions::replaceVariable_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<bool>("firstMetres");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<bool>("secondMetres");
    QTest::addColumn<QString>("secondDescription");
    QTest::addColumn<QString>("valueText");
    const int user = Variable::UserDefined;
    const int builtIn = Variable::BuiltIn;
    QTest::newRow("user over user") << user << false << user << false << QString() << QStringLiteral("3");
    QTest::newRow("built-in over user") << user << false << builtIn << false << QString() << QString();
    QTest::newRow("user over built-in") << builtIn << false << user << false << QStringLiteral("three")
                                        << QStringLiteral("3");
    QTest::newRow("plain over metres") << user << true << user << false << QString() << QStringLiteral("3");
    QTest::newRow("metres over plain") << builtIn << false << builtIn << true << QStringLiteral("in metres")
                                       << QString();
}

void TestDefinitions::replaceVariable()
{
    QFETCH(int, firstType);
    QFETCH(bool, firstMetres);
    QFETCH(int, secondType);
    QFETCH(bool, secondMetres);
    QFETCH(QString, secondDescription);
    QFETCH(QString, valueText);
    Evaluator e;
    Quantity metre;
    QVERIFY(e.lookupUnit(QStringLiteral("m"), &metre));
    // A value shown in metres: the unit attached for display.
    const auto value = [&metre](int n, bool metres) {
        Quantity q = metres ? Quantity(n) * metre : Quantity(n);
        if (metres)
            q.setDisplayUnit(metre.numericValue(), QStringLiteral("m"));
        return q;
    };
    const QString name = QStringLiteral("v");
    e.setVariable(name, value(7, firstMetres), firstType, QStringLiteral("first"),
                  QStringLiteral("first text"));
    e.setVariable(name, value(3, secondMetres), secondType, secondDescription);
    const Variable v = e.variable(name);
    QCOMPARE(v.identifier, name);
    QCOMPARE(v.type, secondType);
    QCOMPARE(v.description, secondDescription);
    QCOMPARE(v.value.hasUnit(), secondMetres);
    QCOMPARE(v.value.unitName(), secondMetres ? QStringLiteral("m") : QString());
    QVERIFY(v.value == value(3, secondMetres));
    if (secondType == Variable::UserDefined)
        QCOMPARE(v.valueText, valueText);
    else
        QVERIFY(v.valueText.isEmpty());
}

void TestDefinitions::missingNames()
{
    Evaluator e;
    e.setVariable(QStringLiteral("x"), Quantity(2));
    for (const QString &name : {QString(), QStringLiteral("X"), QStringLiteral("nothing")}) {
        const Variable v = e.variable(name);
        QVERIFY(v.identifier.isEmpty());
        QCOMPARE(v.value.numericValue(), ComplexNumber(0));
        QCOMPARE(v.type, int(Variable::UserDefined));
    }
    QVERIFY(!e.hasVariable(QString()));
    QVERIFY(!e.hasVariable(QStringLiteral("X")));
    QVERIFY(e.hasVariable(QStringLiteral("x")));
    QVERIFY(!e.hasUserFunction(QString()));
    QVERIFY(!e.hasUserUnit(QString()));
    QVERIFY(e.userUnit(QStringLiteral("u")) == nullptr);
    QVERIFY(e.userUnit(QString()) == nullptr);
}

void TestDefinitions::replaceRecords()
{
    Evaluator e;
    e.setUserFunction(makeFunction(QStringLiteral("f")));
    UserFunction other = makeFunction(QStringLiteral("f"));
    other.expression = QStringLiteral("x+2");
    e.setUserFunction(other);
    QCOMPARE(e.userFunctions().size(), 1);
    QCOMPARE(e.userFunctions().first().expression, QStringLiteral("x+2"));
    QVERIFY(e.hasUserFunction(QStringLiteral("f")));
    QVERIFY(!e.hasUserFunction(QStringLiteral("F")));

    e.setUserUnit(UserUnit(QStringLiteral("u"), Quantity(3), QStringLiteral("3")));
    e.setUserUnit(UserUnit(QStringLiteral("u"), Quantity(4), QStringLiteral("4")));
    QVERIFY(e.userUnit(QStringLiteral("u")));
    QCOMPARE(e.userUnit(QStringLiteral("u"))->expression, QStringLiteral("4"));
    // Separate name spaces: a variable and a unit may share a name.
    e.setVariable(QStringLiteral("u"), Quantity(1));
    QVERIFY(e.hasVariable(QStringLiteral("u")));
    QVERIFY(e.hasUserUnit(QStringLiteral("u")));
}

void TestDefinitions::sorting()
{
    Evaluator e;
    for (const char *name : {"f", "B", "a"})
        e.setUserFunction(makeFunction(QString::fromLatin1(name)));
    QStringList functionNames;
    for (const UserFunction &f : e.userFunctions())
        functionNames.append(f.name);
    QCOMPARE(functionNames, (QStringList{"a", "B", "f"}));

    e.setUserUnit(UserUnit(QStringLiteral("b"), Quantity(2)));
    e.setUserUnit(UserUnit(QStringLiteral("A"), Quantity(3)));
    QCOMPARE(e.userUnitNames(), (QStringList{"A", "b"}));
    QStringList unitNames;
    for (const UserUnit &u : e.userUnits())
        unitNames.append(u.name);
    QCOMPARE(unitNames, (QStringList{"A", "b"}));

    e.setVariable(QStringLiteral("zeta"), Quantity(1));
    e.setVariable(QStringLiteral("Beta"), Quantity(2));
    e.setVariable(QStringLiteral("alpha"), Quantity(3));
    e.setVariable(QStringLiteral("ans"), Quantity(4), Variable::BuiltIn);
    QCOMPARE(namesOf(e.variables()), (QStringList{"alpha", "ans", "Beta", "zeta"}));
    QCOMPARE(namesOf(e.userDefinedVariables()), (QStringList{"alpha", "Beta", "zeta"}));
}

void TestDefinitions::allUnitNames()
{
    Evaluator e;
    e.setUserUnit(UserUnit(QStringLiteral("furlongx"), Quantity(201)));
    e.setUserUnit(UserUnit(QStringLiteral("m"), Quantity(2)));
    const QStringList names = e.allUnitNames();
    QCOMPARE(names.count(QStringLiteral("m")), 1);
    QCOMPARE(names.count(QStringLiteral("furlongx")), 1);
    QCOMPARE(names.size(), Units::sortedUnitNames().size() + 1);
    QStringList sorted = names;
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(names, sorted);
}

void TestDefinitions::lookupUnit()
{
    Evaluator e;
    Quantity out;
    QVERIFY(e.lookupUnit(QStringLiteral("m"), &out));
    QCOMPARE(out.numericValue(), ComplexNumber(1));
    QVERIFY(out.hasDimension());
    QVERIFY(e.lookupUnit(QStringLiteral("km"), nullptr));

    // A user unit under a built-in name (possible only through a session
    // file) is never found: the built-in unit wins.
    e.setUserUnit(UserUnit(QStringLiteral("m"), Quantity(42)));
    QVERIFY(e.lookupUnit(QStringLiteral("m"), &out));
    QCOMPARE(out.numericValue(), ComplexNumber(1));

    const Quantity furlong = Quantity(201) * out;
    e.setUserUnit(UserUnit(QStringLiteral("furlongx"), furlong, QStringLiteral("201 metre")));
    Quantity found;
    QVERIFY(e.lookupUnit(QStringLiteral("furlongx"), &found));
    QCOMPARE(found.numericValue(), ComplexNumber(201));
    QVERIFY(Quantity::sameDimension(found, out));
    QVERIFY(e.lookupUnit(QStringLiteral("furlongx"), nullptr));
    QVERIFY(!e.lookupUnit(QStringLiteral("nosuchunitname"), &found));
}

void TestDefinitions::unsetRules()
{
    Evaluator e;
    e.setVariable(QStringLiteral("ans"), Quantity(1), Variable::BuiltIn);
    e.setVariable(QStringLiteral("x"), Quantity(1));
    e.unsetVariable(QStringLiteral("ans"));
    QVERIFY(e.hasVariable(QStringLiteral("ans")));
    e.unsetVariable(QStringLiteral("ans"), true);
    QVERIFY(!e.hasVariable(QStringLiteral("ans")));
    e.unsetVariable(QStringLiteral("x"));
    QVERIFY(!e.hasVariable(QStringLiteral("x")));
    e.unsetVariable(QStringLiteral("missing"));

    e.setUserFunction(makeFunction(QStringLiteral("f")));
    e.unsetUserFunction(QStringLiteral("F"));
    QVERIFY(e.hasUserFunction(QStringLiteral("f")));
    e.unsetUserFunction(QStringLiteral("f"));
    QVERIFY(!e.hasUserFunction(QStringLiteral("f")));

    e.setUserUnit(UserUnit(QStringLiteral("u"), Quantity(2)));
    e.unsetUserUnit(QStringLiteral("u"));
    QVERIFY(!e.hasUserUnit(QStringLiteral("u")));
}

void TestDefinitions::removeAll()
{
    Evaluator e;
    e.defineBuiltInVariables();
    e.setVariable(QStringLiteral("x"), Quantity(1));
    e.setVariable(QStringLiteral("g"), Quantity(2));
    e.setUserFunction(makeFunction(QStringLiteral("f")));
    e.setUserFunction(makeFunction(QStringLiteral("g")));
    e.setUserUnit(UserUnit(QStringLiteral("u"), Quantity(2)));
    e.setUserUnit(UserUnit(QStringLiteral("g"), Quantity(2)));
    Evaluator::registerGlobalVariable(QStringLiteral("g"));
    Evaluator::registerGlobalUserFunction(QStringLiteral("g"));
    Evaluator::registerGlobalUserUnit(QStringLiteral("g"));

    e.removeUserDefinedVariables();
    e.removeUserFunctions();
    e.removeUserUnits();
    QCOMPARE(namesOf(e.userDefinedVariables()), QStringList{"g"});
    QVERIFY(e.hasVariable(QStringLiteral("pi")));
    QCOMPARE(e.userFunctions().size(), 1);
    QVERIFY(e.hasUserFunction(QStringLiteral("g")));
    QCOMPARE(e.userUnitNames(), QStringList{"g"});

    e.setEvaluatingGlobalDefinitions(true);
    e.removeUserDefinedVariables();
    e.removeUserFunctions();
    e.removeUserUnits();
    QVERIFY(e.userDefinedVariables().isEmpty());
    QVERIFY(e.userFunctions().isEmpty());
    QVERIFY(e.userUnitNames().isEmpty());
    QVERIFY(e.hasVariable(QStringLiteral("e")));
}

void TestDefinitions::builtInVariables()
{
    Settings::instance()->complexNumbers = true;
    Settings::instance()->angleMode = 'd';
    Evaluator e;
    e.setVariable(QStringLiteral("i"), Quantity(5));
    e.defineBuiltInVariables();
    QCOMPARE(namesOf(e.variables()),
             (QStringList{"e", "i", "j", "pi", QStringLiteral("\u03C0"), QStringLiteral("\u212F")}));
    for (const Variable &v : e.variables()) {
        QCOMPARE(v.type, int(Variable::BuiltIn));
        QVERIFY(v.valueText.isEmpty());
        QVERIFY(v.description.isEmpty());
    }
    QVERIFY(agreesWith(e.variable(QStringLiteral("pi")).value, piText));
    QVERIFY(agreesWith(e.variable(QStringLiteral("\u03C0")).value, piText));
    QVERIFY(agreesWith(e.variable(QStringLiteral("e")).value, eText));
    QVERIFY(agreesWith(e.variable(QStringLiteral("\u212F")).value, eText));
    // A user variable i is replaced by the imaginary unit.
    QCOMPARE(e.variable(QStringLiteral("i")).value.numericValue(), ComplexNumber(RealNumber(0), RealNumber(1)));
    QCOMPARE(e.variable(QStringLiteral("j")).value.numericValue(), ComplexNumber(RealNumber(0), RealNumber(1)));
    QCOMPARE(Units::angleMode(), 'd');
    Settings::instance()->angleMode = 'r';
    e.defineBuiltInVariables();
    QCOMPARE(Units::angleMode(), 'r');
}

void TestDefinitions::builtInVariablesWithoutComplexNumbers()
{
    Settings::instance()->complexNumbers = true;
    Evaluator e;
    e.defineBuiltInVariables();
    e.setVariable(QStringLiteral("j"), Quantity(3));
    Settings::instance()->complexNumbers = false;
    e.defineBuiltInVariables();
    // Removed whatever their type: a user j goes too.
    QVERIFY(!e.hasVariable(QStringLiteral("i")));
    QVERIFY(!e.hasVariable(QStringLiteral("j")));
    QVERIFY(e.hasVariable(QStringLiteral("pi")));
    e.setVariable(QStringLiteral("i"), Quantity(3));
    Settings::instance()->complexNumbers = true;
    e.defineBuiltInVariables();
    QCOMPARE(e.variable(QStringLiteral("i")).type, int(Variable::BuiltIn));
    QCOMPARE(e.variable(QStringLiteral("j")).type, int(Variable::BuiltIn));
}

void TestDefinitions::reservedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reserved");
    QTest::newRow("sin") << "sin" << true;
    QTest::newRow("SIN") << "SIN" << true;
    QTest::newRow("Summation sign") << QStringLiteral("\u2211") << true;
    QTest::newRow("pi") << "pi" << true;
    QTest::newRow("pi letter") << QStringLiteral("\u03C0") << true;
    QTest::newRow("e") << "e" << true;
    QTest::newRow("PI") << "PI" << false;
    QTest::newRow("user x") << "x" << false;
    QTest::newRow("ans") << "ans" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("unknown") << "foo" << false;
}

void TestDefinitions::reservedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, reserved);
    Settings::instance()->complexNumbers = true;
    Evaluator e;
    e.defineBuiltInVariables();
    e.setVariable(QStringLiteral("x"), Quantity(1));
    e.setVariable(QStringLiteral("ans"), Quantity(1), Variable::BuiltIn);
    QCOMPARE(e.isReservedName(name), reserved);
}

void TestDefinitions::globalRegistry()
{
    QVERIFY(!Evaluator::isGlobalVariable(QStringLiteral("g")));
    Evaluator::registerGlobalVariable(QStringLiteral("g"));
    Evaluator::registerGlobalUserFunction(QStringLiteral("h"));
    Evaluator::registerGlobalUserUnit(QStringLiteral("u"));
    QVERIFY(Evaluator::isGlobalVariable(QStringLiteral("g")));
    QVERIFY(!Evaluator::isGlobalVariable(QStringLiteral("G")));
    QVERIFY(!Evaluator::isGlobalVariable(QStringLiteral("h")));
    QVERIFY(Evaluator::isGlobalUserFunction(QStringLiteral("h")));
    QVERIFY(!Evaluator::isGlobalUserFunction(QStringLiteral("g")));
    QVERIFY(Evaluator::isGlobalUserUnit(QStringLiteral("u")));
    QVERIFY(!Evaluator::isGlobalUserUnit(QStringLiteral("h")));
    Evaluator::clearGlobalDefinitionNames();
    QVERIFY(!Evaluator::isGlobalVariable(QStringLiteral("g")));
    QVERIFY(!Evaluator::isGlobalUserFunction(QStringLiteral("h")));
    QVERIFY(!Evaluator::isGlobalUserUnit(QStringLiteral("u")));
}

void TestDefinitions::globalNamesProtected()
{
    // One registry for every evaluator.
    Evaluator first;
    Evaluator second;
    second.setUserFunction(makeFunction(QStringLiteral("g")));
    second.setVariable(QStringLiteral("v"), Quantity(1));
    second.setUserUnit(UserUnit(QStringLiteral("u"), Quantity(2)));
    first.registerGlobalUserFunction(QStringLiteral("g"));
    first.registerGlobalVariable(QStringLiteral("v"));
    first.registerGlobalUserUnit(QStringLiteral("u"));
    second.unsetUserFunction(QStringLiteral("g"));
    second.unsetVariable(QStringLiteral("v"));
    second.unsetUserUnit(QStringLiteral("u"));
    QVERIFY(second.hasUserFunction(QStringLiteral("g")));
    QVERIFY(second.hasVariable(QStringLiteral("v")));
    QVERIFY(second.hasUserUnit(QStringLiteral("u")));
    second.setEvaluatingGlobalDefinitions(true);
    second.unsetUserFunction(QStringLiteral("g"));
    second.unsetVariable(QStringLiteral("v"));
    second.unsetUserUnit(QStringLiteral("u"));
    QVERIFY(!second.hasUserFunction(QStringLiteral("g")));
    QVERIFY(!second.hasVariable(QStringLiteral("v")));
    QVERIFY(!second.hasUserUnit(QStringLiteral("u")));
}

void TestDefinitions::storeWithItsOwnRegistry()
{
    // A store given a registry of its own honours that one and leaves the
    // process-wide registry alone.
    GlobalDefinitionNames own;
    own.variables.insert(QStringLiteral("v"));
    own.userFunctions.insert(QStringLiteral("g"));
    DefinitionStore store(&own);
    store.setVariable(QStringLiteral("v"), Quantity(1));
    store.setVariable(QStringLiteral("w"), Quantity(2));
    store.setUserFunction(makeFunction(QStringLiteral("g")));
    QVERIFY(store.isGlobalName(QStringLiteral("v")));
    QVERIFY(!Evaluator::isGlobalVariable(QStringLiteral("v")));
    store.unsetVariable(QStringLiteral("v"));
    store.removeUserFunctions();
    store.removeUserDefinedVariables();
    QVERIFY(store.hasVariable(QStringLiteral("v")));
    QVERIFY(store.hasUserFunction(QStringLiteral("g")));
    QVERIFY(!store.hasVariable(QStringLiteral("w")));

    // A name global only in the process-wide registry is not protected here.
    Evaluator::registerGlobalVariable(QStringLiteral("w"));
    store.setVariable(QStringLiteral("w"), Quantity(2));
    store.unsetVariable(QStringLiteral("w"));
    QVERIFY(!store.hasVariable(QStringLiteral("w")));

    store.setEvaluatingGlobalDefinitions(true);
    store.unsetVariable(QStringLiteral("v"));
    store.unsetUserFunction(QStringLiteral("g"));
    QVERIFY(!store.hasVariable(QStringLiteral("v")));
    QVERIFY(!store.hasUserFunction(QStringLiteral("g")));
}

void TestDefinitions::processWideInstance()
{
    Evaluator *one = Evaluator::instance();
    QVERIFY(one);
    QCOMPARE(Evaluator::instance(), one);
    QVERIFY(one->hasVariable(QStringLiteral("pi")));
    QCOMPARE(one->variable(QStringLiteral("pi")).type, int(Variable::BuiltIn));
}

QUARK_TEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
