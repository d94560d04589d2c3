// The definition records (variables, user functions, user units) and the
// store that holds one session's definitions together with the registry of
// global definition names it honours.
//
// An Evaluator holds one DefinitionStore, which callers that manage
// definitions use directly. The registry of global names a store honours is
// the one it was built with (owned elsewhere; the window layer keeps the one
// its sessions share); a store built without one honours no global names.
//
// Invariants:
// - The three maps are keyed by the exact, case-sensitive name; a record's
//   own name equals its key; the maps are separate name spaces.
// - Built-in variables are removed only by a forced unsetVariable (and by the
//   raw eraseVariable of the executor's summation bookkeeping).
// - A name in the registry is neither unset nor removed while
//   evaluatingGlobalDefinitions is off.
// - The list getters sort by name, case-insensitively; the name lists sort
//   case-sensitively.
// - Every change of the records (and every copy or move of a store) gives the
//   store a new stamp, drawn from one process-wide counter, so two equal
//   stamps mean the same records; a reader that kept a stamp can tell
//   whether anything changed since without comparing the records.
//
// Error discipline: nothing throws; refused removals are silent, lookups of
// unknown names answer empty records, null or false. A store belongs to the
// thread of its evaluator; the stamps come from one atomic counter.
#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>
#include <QSet>
#include <QString>
#include <QStringList>

#include "compiledprogram.h"
#include "quantity.h"

struct EvalContext;

// A variable: a plain copyable record.
class Variable
{
public:
    enum Type { BuiltIn = 0, UserDefined = 1 };

    // Empty identifier, value 0, user type, empty description and value text.
    Variable();
    // The value text stays empty.
    Variable(const QString &identifier, const Quantity &value, int type = UserDefined,
             const QString &description = QString());

    QString identifier;
    Quantity value;
    int type = UserDefined;
    QString description;
    // User variables: the value as formatted when it was defined.
    QString valueText;
};

// A user function: a plain copyable record. The compiled body is a program
// whose interpreted text is the body as the compiler interpreted it; an empty
// program means that the record has not been compiled.
class UserFunction
{
public:
    UserFunction() = default;
    UserFunction(const QString &name, const QStringList &arguments, const QString &expression,
                 const QString &description = QString());

    void setDescription(const QString &text) { description = text; }
    void setInterpretedExpression(const QString &text) { program.interpretedText = text; }
    QString interpretedExpression() const { return program.interpretedText; }

    // The pools and code of the compiled body.
    const QList<Quantity> &constants() const { return program.constants; }
    const QStringList &identifiers() const { return program.identifiers; }
    const QList<Opcode> &opcodes() const { return program.code; }

    // The compiled body is present and passes isValidStoredCode.
    bool hasValidCode() const { return program.canRun(); }

    QString name;
    QStringList arguments;
    QString expression;
    QString description;
    CompiledProgram program;
};

// A user unit: a plain copyable record; its value is never zero.
class UserUnit
{
public:
    UserUnit() = default;
    UserUnit(const QString &name, const Quantity &value, const QString &expression = QString(),
             const QString &interpretedExpression = QString(),
             const QString &description = QString());

    QString name;
    Quantity value;
    QString expression;
    QString interpretedExpression;
    QString description;
};

// The three sets of global names (variables, user functions, user units).
struct GlobalDefinitionNames
{
    QSet<QString> variables;
    QSet<QString> userFunctions;
    QSet<QString> userUnits;
};

// A stamp that every change renews: a fresh value from a process-wide
// counter (thread-safe), never equal to an earlier one. Copies and moves
// take fresh values (the moved-from side too), so the stamp of an object
// never outlives the contents it was drawn for.
class ChangeStamp
{
public:
    ChangeStamp() : stamp(next()) {}
    ChangeStamp(const ChangeStamp &) : stamp(next()) {}
    ChangeStamp(ChangeStamp &&other) noexcept : stamp(next()) { other.renew(); }
    ChangeStamp &operator=(const ChangeStamp &)
    {
        renew();
        return *this;
    }
    ChangeStamp &operator=(ChangeStamp &&other) noexcept
    {
        renew();
        other.renew();
        return *this;
    }

    void renew() { stamp = next(); }
    quint64 value() const { return stamp; }

private:
    static quint64 next();
    quint64 stamp;
};

class DefinitionStore
{
public:
    // A store that honours registry, which must outlive it; null honours
    // no global names.
    explicit DefinitionStore(GlobalDefinitionNames *registry = nullptr);

    // Takes the records of other as they are (shared until either side
    // changes them: a store on another thread may take them so); keeps its
    // own registry.
    void takeRecordsOf(const DefinitionStore &other);
    // The registry of global names honoured (null: none).
    const GlobalDefinitionNames *globalNames() const { return registry; }

    // ---- records ---------------------------------------------------------------

    // Inserts or replaces; a user variable's value text is the given one or,
    // when empty, the value formatted under context; a built-in's is empty.
    void setVariable(const QString &name, const Quantity &value, const EvalContext &context,
                     int type = Variable::UserDefined, const QString &description = QString(),
                     const QString &valueText = QString());
    // Inserts or replaces the record exactly as given (no value text made).
    void insertVariable(const Variable &record);
    // Removes the variable whatever its type and the registry say.
    void eraseVariable(const QString &name);
    void setUserFunction(const UserFunction &function);
    void setUserUnit(const UserUnit &unit);

    // A copy, or a default Variable for an empty or unknown name.
    Variable variable(const QString &name) const;
    bool hasVariable(const QString &name) const;
    bool hasUserFunction(const QString &name) const;
    bool hasUserUnit(const QString &name) const;
    // Valid until the next change of the matching map; null when unknown.
    const UserFunction *userFunction(const QString &name) const;
    const UserUnit *userUnit(const QString &name) const;

    QList<Variable> variables() const;
    QList<Variable> userDefinedVariables() const;
    QList<UserFunction> userFunctions() const;
    QList<UserUnit> userUnits() const;
    QStringList userUnitNames() const;
    // The built-in unit names and the user unit names, sorted.
    QStringList allUnitNames() const;
    // A built-in unit (angle units and names under the engine context) first,
    // then a user unit; copies the value to out when out is not null.
    bool lookupUnit(const QString &name, const EngineContext &engine, Quantity *out) const;

    // Removals that honour built-in types (unless forced) and the registry.
    void unsetVariable(const QString &name, bool force = false);
    void unsetUserFunction(const QString &name);
    void unsetUserUnit(const QString &name);
    void removeUserDefinedVariables();
    void removeUserFunctions();
    void removeUserUnits();

    // e, ℯ, pi and π; with complex numbers on also i and j, with them off i
    // and j removed (forced, user variables of those names too).
    void defineBuiltInVariables(bool complexNumbers);
    // A built-in function of that name (any case) or a built-in variable.
    bool isReservedName(const QString &name) const;

    // ---- registry of global names ------------------------------------------------

    bool isGlobalVariable(const QString &name) const
    {
        return registry && registry->variables.contains(name);
    }
    bool isGlobalUserFunction(const QString &name) const
    {
        return registry && registry->userFunctions.contains(name);
    }
    bool isGlobalUserUnit(const QString &name) const
    {
        return registry && registry->userUnits.contains(name);
    }
    // The name is global in any of the three sets.
    bool isGlobalName(const QString &name) const;

    // The stamp of the records as they are now (see the invariants).
    quint64 stamp() const { return changeStamp.value(); }

    // While on, registered names may be redefined and removed.
    void setEvaluatingGlobalDefinitions(bool on) { evaluatingGlobalDefinitions = on; }
    bool isEvaluatingGlobalDefinitions() const { return evaluatingGlobalDefinitions; }

private:
    // Inserts or replaces the record of that name with these fields.
    void storeVariable(const QString &name, const Quantity &value, int type, const QString &description,
                       const QString &text);

    QHash<QString, Variable> variableStore;
    QHash<QString, UserFunction> userFunctionStore;
    QHash<QString, UserUnit> userUnitStore;
    GlobalDefinitionNames *registry;
    bool evaluatingGlobalDefinitions = false;
    ChangeStamp changeStamp;
};
