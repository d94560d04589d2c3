// The evaluator's store operations (a facade over its DefinitionStore), the
// process-wide evaluator and the process-wide registry of global definitions.
#include "evaluator.h"

#include <QCoreApplication>

#include "settings.h"
#include "units.h"

namespace {

Evaluator *processEvaluator = nullptr;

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
    definitionStore.setVariable(name, value, type, description, valueText);
}

void Evaluator::setUserFunction(const UserFunction &function)
{
    definitionStore.setUserFunction(function);
}

void Evaluator::setUserUnit(const UserUnit &unit)
{
    definitionStore.setUserUnit(unit);
}

Variable Evaluator::variable(const QString &name) const
{
    return definitionStore.variable(name);
}

bool Evaluator::hasVariable(const QString &name) const
{
    return definitionStore.hasVariable(name);
}

bool Evaluator::hasUserFunction(const QString &name) const
{
    return definitionStore.hasUserFunction(name);
}

bool Evaluator::hasUserUnit(const QString &name) const
{
    return definitionStore.hasUserUnit(name);
}

const UserUnit *Evaluator::userUnit(const QString &name) const
{
    return definitionStore.userUnit(name);
}

QList<Variable> Evaluator::variables() const
{
    return definitionStore.variables();
}

QList<Variable> Evaluator::userDefinedVariables() const
{
    return definitionStore.userDefinedVariables();
}

QList<UserFunction> Evaluator::userFunctions() const
{
    return definitionStore.userFunctions();
}

QList<UserUnit> Evaluator::userUnits() const
{
    return definitionStore.userUnits();
}

QStringList Evaluator::userUnitNames() const
{
    return definitionStore.userUnitNames();
}

QStringList Evaluator::allUnitNames() const
{
    return definitionStore.allUnitNames();
}

bool Evaluator::lookupUnit(const QString &name, Quantity *out) const
{
    return definitionStore.lookupUnit(name, Settings::instance()->angleMode, out);
}

bool Evaluator::lookupUnit(const QString &name, char angleMode, Quantity *out) const
{
    return definitionStore.lookupUnit(name, angleMode, out);
}

void Evaluator::unsetVariable(const QString &name, bool force)
{
    definitionStore.unsetVariable(name, force);
}

void Evaluator::unsetUserFunction(const QString &name)
{
    definitionStore.unsetUserFunction(name);
}

void Evaluator::unsetUserUnit(const QString &name)
{
    definitionStore.unsetUserUnit(name);
}

void Evaluator::removeUserDefinedVariables()
{
    definitionStore.removeUserDefinedVariables();
}

void Evaluator::removeUserFunctions()
{
    definitionStore.removeUserFunctions();
}

void Evaluator::removeUserUnits()
{
    definitionStore.removeUserUnits();
}

// ---- built-in variables and reserved names -------------------------------------------

void Evaluator::defineBuiltInVariables()
{
    const Settings *settings = Settings::instance();
    definitionStore.defineBuiltInVariables(settings->complexNumbers);
    Units::setAngleMode(settings->angleMode);
}

void defineBuiltInVariables(Evaluator &evaluator, const EvalContext &context)
{
    evaluator.definitions().defineBuiltInVariables(context.complexNumbers);
    Units::setAngleMode(context.angleMode);
}

bool Evaluator::isReservedName(const QString &name) const
{
    return definitionStore.isReservedName(name);
}

// ---- registry of global definitions ---------------------------------------------------

Evaluator::GlobalDefinitionNames &Evaluator::globalDefinitionNames()
{
    return DefinitionStore::processRegistry();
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
    globalDefinitionNames() = GlobalDefinitionNames();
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
    definitionStore.setEvaluatingGlobalDefinitions(on);
}

void Evaluator::setFunctionDefinitionOnly(bool on)
{
    functionDefinitionOnly = on;
}
