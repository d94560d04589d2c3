// The definition records and the store of one session's definitions.
#include "definitionstore.h"

#include <algorithm>
#include <atomic>

#include "functionrepo.h"
#include "quantityformatting.h"
#include "quantitymath.h"
#include "units.h"

namespace {

// Case-insensitive ascending order of names; ties keep no particular order.
template<typename Record, typename NameOf>
QList<Record> sortedByName(QList<Record> records, NameOf nameOf)
{
    // The records come out of a hash in arbitrary order and std::sort is not stable, so names that
    // differ only in case, such as "a" and "A", may land either way round. The comparison must
    // stay a strict less-than, as std::sort requires.
    std::sort(records.begin(), records.end(), [&](const Record &a, const Record &b) {
        return QString::compare(nameOf(a), nameOf(b), Qt::CaseInsensitive) < 0;
    });
    return records;
}

} // namespace

// ---- records --------------------------------------------------------------------

Variable::Variable()
    : value(Quantity(0))
{
}

Variable::Variable(const QString &identifier, const Quantity &value, int type,
                   const QString &description)
    : identifier(identifier), value(value), type(type), description(description)
{
}

// The program member stays empty here, so a function built this way counts as not compiled until a
// program is assigned to it.
UserFunction::UserFunction(const QString &name, const QStringList &arguments,
                           const QString &expression, const QString &description)
    : name(name), arguments(arguments), expression(expression), description(description)
{
}

UserUnit::UserUnit(const QString &name, const Quantity &value, const QString &expression,
                   const QString &interpretedExpression, const QString &description)
    : name(name), value(value), expression(expression),
      interpretedExpression(interpretedExpression), description(description)
{
}

// ---- the store ----------------------------------------------------------------------

quint64 ChangeStamp::next()
{
    // The increment comes before the read, so the first stamp is 1 and a reader can use 0 for
    // "nothing seen yet". Being atomic, the counter never gives two threads the same value.
    static std::atomic<quint64> counter{0};
    return ++counter;
}

DefinitionStore::DefinitionStore(GlobalDefinitionNames *registry)
    : registry(registry)
{
}

// The three maps are implicitly shared Qt containers, so these assignments copy no records until
// one side changes. The evaluating flag comes along too, and with it the permission to remove
// registered names. The new stamp differs from that of other although the records are equal.
void DefinitionStore::takeRecordsOf(const DefinitionStore &other)
{
    variableStore = other.variableStore;
    userFunctionStore = other.userFunctionStore;
    userUnitStore = other.userUnitStore;
    evaluatingGlobalDefinitions = other.evaluatingGlobalDefinitions;
    changeStamp.renew();
}

void DefinitionStore::setVariable(const QString &name, const Quantity &value, const EvalContext &context,
                                  int type, const QString &description, const QString &valueText)
{
    QString text;
    // The context matters only for a user variable without a given text. For a built-in the text
    // stays empty, even if the caller passed one.
    if (type == Variable::UserDefined)
        text = valueText.isEmpty() ? NumberFormatting::formatQuantity(value, context) : valueText;
    storeVariable(name, value, type, description, text);
}

void DefinitionStore::storeVariable(const QString &name, const Quantity &value, int type,
                                    const QString &description, const QString &text)
{
    // Renewed without comparing old and new values, so storing an equal value also counts as a
    // change: a reader may refresh needlessly but never misses an update.
    changeStamp.renew();
    Q_ASSERT(!name.isEmpty());
    // A name stored before is updated where it stands (its key and
    // identifier hold the name already).
    const auto it = variableStore.find(name);
    // The type is overwritten as well, so defining the built-in "pi" over a user variable "pi"
    // turns that record into a built-in one and clears its value text.
    if (it != variableStore.end()) {
        it->value = value;
        it->type = type;
        it->description = description;
        it->valueText = text;
        return;
    }
    Variable record(name, value, type, description);
    record.valueText = text;
    variableStore.insert(name, record);
}

void DefinitionStore::insertVariable(const Variable &record)
{
    changeStamp.renew();
    Q_ASSERT(!record.identifier.isEmpty());
    // The key is taken from the record itself, which keeps key and identifier equal. Type and
    // value text are stored as they come.
    variableStore.insert(record.identifier, record);
}

void DefinitionStore::eraseVariable(const QString &name)
{
    // Unlike unsetVariable, this renews the stamp even when no such variable exists.
    changeStamp.renew();
    variableStore.remove(name);
}

void DefinitionStore::setUserFunction(const UserFunction &function)
{
    changeStamp.renew();
    Q_ASSERT(!function.name.isEmpty());
    // The whole record is replaced, compiled program included, so nothing of an earlier function
    // of that name survives. Nothing is compiled here.
    userFunctionStore.insert(function.name, function);
}

void DefinitionStore::setUserUnit(const UserUnit &unit)
{
    changeStamp.renew();
    Q_ASSERT(!unit.name.isEmpty());
    userUnitStore.insert(unit.name, unit);
}

Variable DefinitionStore::variable(const QString &name) const
{
    if (name.isEmpty())
        return Variable();
    // The default record has value 0 and the user type, like a real variable could have; only its
    // empty identifier, or hasVariable, tells an unknown name from a variable that holds 0.
    return variableStore.value(name, Variable());
}

bool DefinitionStore::hasVariable(const QString &name) const
{
    return !name.isEmpty() && variableStore.contains(name);
}

bool DefinitionStore::hasUserFunction(const QString &name) const
{
    return !name.isEmpty() && userFunctionStore.contains(name);
}

bool DefinitionStore::hasUserUnit(const QString &name) const
{
    return !name.isEmpty() && userUnitStore.contains(name);
}

const UserFunction *DefinitionStore::userFunction(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto it = userFunctionStore.constFind(name);
    // The pointer leads into the map itself, not to a copy, so a caller that needs the function
    // across a change of the map must copy it first.
    return it == userFunctionStore.constEnd() ? nullptr : &it.value();
}

const UserUnit *DefinitionStore::userUnit(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto it = userUnitStore.constFind(name);
    return it == userUnitStore.constEnd() ? nullptr : &it.value();
}

QList<Variable> DefinitionStore::variables() const
{
    return sortedByName(variableStore.values(), [](const Variable &v) { return v.identifier; });
}

QList<Variable> DefinitionStore::userDefinedVariables() const
{
    QList<Variable> result;
    for (const Variable &v : variableStore) {
        if (v.type == Variable::UserDefined)
            result.append(v);
    }
    return sortedByName(result, [](const Variable &v) { return v.identifier; });
}

QList<UserFunction> DefinitionStore::userFunctions() const
{
    return sortedByName(userFunctionStore.values(), [](const UserFunction &f) { return f.name; });
}

QList<UserUnit> DefinitionStore::userUnits() const
{
    return sortedByName(userUnitStore.values(), [](const UserUnit &u) { return u.name; });
}

QStringList DefinitionStore::userUnitNames() const
{
    QStringList names = userUnitStore.keys();
    names.sort(Qt::CaseSensitive);
    return names;
}

QStringList DefinitionStore::allUnitNames() const
{
    QStringList names = Units::sortedUnitNames();
    // A user unit that shares its name with a built-in one is listed once, in line with
    // lookupUnit, where the built-in wins. The user names are appended in hash order, hence the
    // second sort over the whole list.
    const QSet<QString> builtIn(names.cbegin(), names.cend());
    for (auto it = userUnitStore.cbegin(); it != userUnitStore.cend(); ++it) {
        if (!builtIn.contains(it.key()))
            names.append(it.key());
    }
    names.sort(Qt::CaseSensitive);
    return names;
}

bool DefinitionStore::lookupUnit(const QString &name, const EngineContext &engine,
                                 Quantity *out) const
{
    // The built-in units are asked first, so a user unit of the same name cannot change what that
    // name means. A null out makes the user unit branch a pure existence test.
    if (Units::resolveUnit(name, engine, out))
        return true;
    const UserUnit *unit = userUnit(name);
    if (!unit)
        return false;
    if (out)
        *out = unit->value;
    return true;
}

void DefinitionStore::unsetVariable(const QString &name, bool force)
{
    const auto it = variableStore.find(name);
    if (it == variableStore.end())
        return;
    if (it->type == Variable::BuiltIn && !force)
        return;
    // The force flag lifts only the check on built-in types above; a registered name stays even
    // when forced, unless global definitions are being evaluated.
    if (isGlobalVariable(name) && !evaluatingGlobalDefinitions)
        return;
    variableStore.erase(it);
    // Reached only when a record was really erased. The early returns leave the stamp alone, so a
    // refused or pointless removal does not make readers refresh.
    changeStamp.renew();
}

void DefinitionStore::unsetUserFunction(const QString &name)
{
    if (isGlobalUserFunction(name) && !evaluatingGlobalDefinitions)
        return;
    // The result of remove tells whether the name was there; without a record the stamp stays as
    // it is.
    if (userFunctionStore.remove(name))
        changeStamp.renew();
}

void DefinitionStore::unsetUserUnit(const QString &name)
{
    if (isGlobalUserUnit(name) && !evaluatingGlobalDefinitions)
        return;
    if (userUnitStore.remove(name))
        changeStamp.renew();
}

void DefinitionStore::removeUserDefinedVariables()
{
    changeStamp.renew();
    for (auto it = variableStore.begin(); it != variableStore.end();) {
        // A built-in is kept in either mode, while a registered variable is kept only outside the
        // evaluation of global definitions. With "pi" built in, "g" registered and "x" plain, only
        // "x" goes normally, and both "g" and "x" go during that evaluation.
        const bool keep = it->type == Variable::BuiltIn
                          || (isGlobalVariable(it.key()) && !evaluatingGlobalDefinitions);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns and has
        // no increment in its header.
        it = keep ? std::next(it) : variableStore.erase(it);
    }
}

void DefinitionStore::removeUserFunctions()
{
    changeStamp.renew();
    for (auto it = userFunctionStore.begin(); it != userFunctionStore.end();) {
        // This map holds no built-in functions, so the registry is the only thing that can keep a
        // record.
        const bool keep = isGlobalUserFunction(it.key()) && !evaluatingGlobalDefinitions;
        it = keep ? std::next(it) : userFunctionStore.erase(it);
    }
}

void DefinitionStore::removeUserUnits()
{
    changeStamp.renew();
    for (auto it = userUnitStore.begin(); it != userUnitStore.end();) {
        const bool keep = isGlobalUserUnit(it.key()) && !evaluatingGlobalDefinitions;
        it = keep ? std::next(it) : userUnitStore.erase(it);
    }
}

// May be run again whenever the complex number setting changes: the constants are rewritten in
// place and i and j follow the flag. It calls storeVariable directly because built-ins have no
// value text and so need no context to format one.
void DefinitionStore::defineBuiltInVariables(bool complexNumbers)
{
    const Quantity e = QuantityMath::e();
    const Quantity pi = QuantityMath::pi();
    storeVariable(QStringLiteral("e"), e, Variable::BuiltIn, QString(), QString());
    // The script e and the Greek pi are separate records with the same value, not aliases, so each
    // spelling is looked up and reserved on its own.
    storeVariable(QStringLiteral("\u212F"), e, Variable::BuiltIn, QString(), QString());
    storeVariable(QStringLiteral("pi"), pi, Variable::BuiltIn, QString(), QString());
    storeVariable(QStringLiteral("\u03C0"), pi, Variable::BuiltIn, QString(), QString());

    if (complexNumbers) {
        const Quantity i = QuantityMath::i();
        storeVariable(QStringLiteral("i"), i, Variable::BuiltIn, QString(), QString());
        storeVariable(QStringLiteral("j"), i, Variable::BuiltIn, QString(), QString());
    } else {
        // The only forced removal: a user variable i or j goes too.
        if (hasVariable(QStringLiteral("i")))
            unsetVariable(QStringLiteral("i"), true);
        if (hasVariable(QStringLiteral("j")))
            unsetVariable(QStringLiteral("j"), true);
    }
}

bool DefinitionStore::isReservedName(const QString &name) const
{
    if (name.isEmpty())
        return false;
    // User functions and user units do not make a name reserved; only the built-in function table
    // and the built-in variables do.
    if (FunctionRepo::instance()->find(name))
        return true;
    const auto it = variableStore.constFind(name);
    // The variable match is case-sensitive and follows the current records: "i" is reserved
    // through this test only while complex numbers are on, since otherwise no built-in "i" is
    // stored.
    return it != variableStore.constEnd() && it->type == Variable::BuiltIn;
}

bool DefinitionStore::isGlobalName(const QString &name) const
{
    // The three sets are separate name spaces, so a name registered only as a unit is global here
    // although isGlobalVariable denies it. Without a registry each test is false.
    return isGlobalVariable(name) || isGlobalUserFunction(name) || isGlobalUserUnit(name);
}
