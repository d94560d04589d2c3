// The definition stores of an evaluator, the built-in variables, reserved
// names, the process-wide evaluator and the registry of global definitions.
#include "evaluator.h"

#include <QCoreApplication>

#include <algorithm>

#include "functionrepo.h"
#include "quantityformatting.h"
#include "quantitymath.h"
#include "settings.h"
#include "units.h"

namespace {

Evaluator *processEvaluator = nullptr;

// Case-insensitive ascending order of names; ties keep no particular order.
template<typename Record, typename NameOf>
QList<Record> sortedByName(QList<Record> records, NameOf nameOf)
{
    std::sort(records.begin(), records.end(), [&](const Record &a, const Record &b) {
        return QString::compare(nameOf(a), nameOf(b), Qt::CaseInsensitive) < 0;
    });
    return records;
}

} // namespace

// ---- process-wide evaluator ------------------------------------------------------

Evaluator *Evaluator::instance()
{
    if (!processEvaluator) {
        processEvaluator = new Evaluator;
        processEvaluator->defineBuiltInVariables();
        qAddPostRoutine(&Evaluator::destroyInstance);
    }
    return processEvaluator;
}

void Evaluator::destroyInstance()
{
    delete processEvaluator;
    processEvaluator = nullptr;
}

// ---- stores -------------------------------------------------------------------------

void Evaluator::setVariable(const QString &name, const Quantity &value, int type,
                            const QString &description, const QString &valueText)
{
    Q_ASSERT(!name.isEmpty());
    Variable record(name, value, type, description);
    if (type == Variable::UserDefined)
        record.valueText = valueText.isEmpty() ? NumberFormatting::formatQuantity(value) : valueText;
    variableStore.insert(name, record);
}

void Evaluator::setUserFunction(const UserFunction &function)
{
    Q_ASSERT(!function.name.isEmpty());
    userFunctionStore.insert(function.name, function);
}

void Evaluator::setUserUnit(const UserUnit &unit)
{
    Q_ASSERT(!unit.name.isEmpty());
    userUnitStore.insert(unit.name, unit);
}

Variable Evaluator::variable(const QString &name) const
{
    if (name.isEmpty())
        return Variable();
    return variableStore.value(name, Variable());
}

bool Evaluator::hasVariable(const QString &name) const
{
    return !name.isEmpty() && variableStore.contains(name);
}

bool Evaluator::hasUserFunction(const QString &name) const
{
    return !name.isEmpty() && userFunctionStore.contains(name);
}

bool Evaluator::hasUserUnit(const QString &name) const
{
    return !name.isEmpty() && userUnitStore.contains(name);
}

const UserUnit *Evaluator::userUnit(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto it = userUnitStore.constFind(name);
    return it == userUnitStore.constEnd() ? nullptr : &it.value();
}

QList<Variable> Evaluator::variables() const
{
    return sortedByName(variableStore.values(), [](const Variable &v) { return v.identifier; });
}

QList<Variable> Evaluator::userDefinedVariables() const
{
    QList<Variable> result;
    for (const Variable &v : variableStore) {
        if (v.type == Variable::UserDefined)
            result.append(v);
    }
    return sortedByName(result, [](const Variable &v) { return v.identifier; });
}

QList<UserFunction> Evaluator::userFunctions() const
{
    return sortedByName(userFunctionStore.values(), [](const UserFunction &f) { return f.name; });
}

QList<UserUnit> Evaluator::userUnits() const
{
    return sortedByName(userUnitStore.values(), [](const UserUnit &u) { return u.name; });
}

QStringList Evaluator::userUnitNames() const
{
    QStringList names = userUnitStore.keys();
    names.sort(Qt::CaseSensitive);
    return names;
}

QStringList Evaluator::allUnitNames() const
{
    QStringList names = Units::sortedUnitNames();
    const QSet<QString> builtIn(names.cbegin(), names.cend());
    for (auto it = userUnitStore.cbegin(); it != userUnitStore.cend(); ++it) {
        if (!builtIn.contains(it.key()))
            names.append(it.key());
    }
    names.sort(Qt::CaseSensitive);
    return names;
}

bool Evaluator::lookupUnit(const QString &name, Quantity *out) const
{
    return lookupUnit(name, Settings::instance()->angleMode, out);
}

bool Evaluator::lookupUnit(const QString &name, char angleMode, Quantity *out) const
{
    if (Units::resolveUnit(name, angleMode, out))
        return true;
    const UserUnit *unit = userUnit(name);
    if (!unit)
        return false;
    if (out)
        *out = unit->value;
    return true;
}

void Evaluator::unsetVariable(const QString &name, bool force)
{
    const auto it = variableStore.find(name);
    if (it == variableStore.end())
        return;
    if (it->type == Variable::BuiltIn && !force)
        return;
    if (isGlobalVariable(name) && !evaluatingGlobalDefinitions)
        return;
    variableStore.erase(it);
}

void Evaluator::unsetUserFunction(const QString &name)
{
    if (isGlobalUserFunction(name) && !evaluatingGlobalDefinitions)
        return;
    userFunctionStore.remove(name);
}

void Evaluator::unsetUserUnit(const QString &name)
{
    if (isGlobalUserUnit(name) && !evaluatingGlobalDefinitions)
        return;
    userUnitStore.remove(name);
}

void Evaluator::removeUserDefinedVariables()
{
    for (auto it = variableStore.begin(); it != variableStore.end();) {
        const bool keep = it->type == Variable::BuiltIn
                          || (isGlobalVariable(it.key()) && !evaluatingGlobalDefinitions);
        it = keep ? std::next(it) : variableStore.erase(it);
    }
}

void Evaluator::removeUserFunctions()
{
    for (auto it = userFunctionStore.begin(); it != userFunctionStore.end();) {
        const bool keep = isGlobalUserFunction(it.key()) && !evaluatingGlobalDefinitions;
        it = keep ? std::next(it) : userFunctionStore.erase(it);
    }
}

void Evaluator::removeUserUnits()
{
    for (auto it = userUnitStore.begin(); it != userUnitStore.end();) {
        const bool keep = isGlobalUserUnit(it.key()) && !evaluatingGlobalDefinitions;
        it = keep ? std::next(it) : userUnitStore.erase(it);
    }
}

// ---- built-in variables and reserved names -------------------------------------------

void Evaluator::defineBuiltInVariables()
{
    const Quantity e = QuantityMath::e();
    const Quantity pi = QuantityMath::pi();
    setVariable(QStringLiteral("e"), e, Variable::BuiltIn);
    setVariable(QStringLiteral("\u212F"), e, Variable::BuiltIn);
    setVariable(QStringLiteral("pi"), pi, Variable::BuiltIn);
    setVariable(QStringLiteral("\u03C0"), pi, Variable::BuiltIn);

    const Settings *settings = Settings::instance();
    if (settings->complexNumbers) {
        const Quantity i = QuantityMath::i();
        setVariable(QStringLiteral("i"), i, Variable::BuiltIn);
        setVariable(QStringLiteral("j"), i, Variable::BuiltIn);
    } else {
        // The only forced removal: a user variable i or j goes too.
        if (hasVariable(QStringLiteral("i")))
            unsetVariable(QStringLiteral("i"), true);
        if (hasVariable(QStringLiteral("j")))
            unsetVariable(QStringLiteral("j"), true);
    }
    Units::setAngleMode(settings->angleMode);
}

bool Evaluator::isReservedName(const QString &name) const
{
    if (name.isEmpty())
        return false;
    if (FunctionRepo::instance()->find(name))
        return true;
    const auto it = variableStore.constFind(name);
    return it != variableStore.constEnd() && it->type == Variable::BuiltIn;
}

// ---- registry of global definitions ---------------------------------------------------

Evaluator::GlobalDefinitionNames &Evaluator::globalDefinitionNames()
{
    static GlobalDefinitionNames names;
    return names;
}

void Evaluator::registerGlobalVariable(const QString &name)
{
    globalDefinitionNames().variables.insert(name);
}

void Evaluator::registerGlobalUserFunction(const QString &name)
{
    globalDefinitionNames().userFunctions.insert(name);
}

void Evaluator::registerGlobalUserUnit(const QString &name)
{
    globalDefinitionNames().userUnits.insert(name);
}

bool Evaluator::isGlobalVariable(const QString &name)
{
    return globalDefinitionNames().variables.contains(name);
}

bool Evaluator::isGlobalUserFunction(const QString &name)
{
    return globalDefinitionNames().userFunctions.contains(name);
}

bool Evaluator::isGlobalUserUnit(const QString &name)
{
    return globalDefinitionNames().userUnits.contains(name);
}

void Evaluator::clearGlobalDefinitionNames()
{
    GlobalDefinitionNames &names = globalDefinitionNames();
    names.variables.clear();
    names.userFunctions.clear();
    names.userUnits.clear();
}

Evaluator::GlobalDefinitionNames Evaluator::globalDefinitionNamesSnapshot()
{
    return globalDefinitionNames();
}

void Evaluator::restoreGlobalDefinitionNames(const GlobalDefinitionNames &names)
{
    globalDefinitionNames() = names;
}

void Evaluator::setEvaluatingGlobalDefinitions(bool on)
{
    evaluatingGlobalDefinitions = on;
}

void Evaluator::setFunctionDefinitionOnly(bool on)
{
    functionDefinitionOnly = on;
}
