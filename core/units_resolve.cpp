// Resolution of a unit spelling to its value: the plain lookup used by the
// unit notation and the quantity code, and the evaluator's lookup with its
// display-unit rules, mode-relative angle units and two caches.
#include "units.h"

#include "lookalike.h"
#include "unitvalues.h"

namespace Units {

namespace {

const QHash<QString, QString> &displayNameOverrides()
{
    static const QHash<QString, QString> overrides = buildDisplayNameOverrides();
    return overrides;
}

// Spellings whose value depends on the angle mode: every spelling of a
// plane-angle unit, and the revolution per minute.
bool isAngleDependent(const QString &name, const NameEntry &entry)
{
    return entry.unitId == 131 || nameRegistry().angleNames.contains(name);
}

} // namespace

QHash<QString, QString> buildDisplayNameOverrides()
{
    QHash<QString, QString> overrides;
    static const int namedSymbolUnits[] = {13, 14, 16, 17, 22, 21, 11, 12, 18, 1, 10, 26};
    for (int id : namedSymbolUnits)
        overrides.insert(unitSymbol(id), unitIdentifier(id));
    overrides.insert(unitIdentifier(18), unitIdentifier(18));
    overrides.insert(UnitSymbol::hour, UnitSymbol::hour);
    for (int id : {23, 66}) {
        const UnitRecord record = unitTable().value(id);
        overrides.insert(record.identifier, record.identifier);
        if (!record.symbol.isEmpty())
            overrides.insert(record.symbol, record.symbol);
        for (const QString &alternative : record.alternativeSymbols)
            if (!alternative.isEmpty())
                overrides.insert(alternative, record.symbol.isEmpty() ? record.identifier : record.symbol);
    }
    return overrides;
}

Quantity entryValue(const NameEntry &entry)
{
    Quantity value = unitValue(entry.unitId);
    if (!entry.prefix)
        return value;
    // A plain factor times a unit value: the product's name is the prefixed
    // unit's, under any context.
    if (!value.isArray() && value.hasUnit())
        return entry.prefix->value.times(value, EngineContext());
    return value * entry.prefix->value.numericValue();
}

Quantity namedUnitValue(const QString &name, const NameEntry &entry)
{
    Quantity value = entryValue(entry);
    const int id = entry.unitId;
    const UnitRecord record = unitTable().value(id);
    const bool keepsSpelling =
        id == 9 || nameRegistry().decaHectoNames.contains(name)
        || ((id == 2 || id == 10 || id == 11 || id == 12 || id == 26 || id == 27 || id == 28)
            && name == record.identifier)
        || value.getDimension().contains(Quantity::Information)
        || ((record.unitClass == AcceptedWithSi || record.unitClass == Other) && id != 1 && id != 38
            && id != 39 && id != 40 && id != 132);
    if (keepsSpelling)
        value.setDisplayUnit(value.numericValue(), name);
    auto it = displayNameOverrides().constFind(name);
    if (it != displayNameOverrides().constEnd())
        value.setDisplayUnit(value.numericValue(), it.value());
    return value;
}

bool findUnit(const QString &name, Quantity *out)
{
    const QHash<QString, NameEntry> &names = nameRegistry().names;
    auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    if (out)
        *out = entryValue(it.value());
    return true;
}

QString angleUnitPerSecondName(const QString &angleSymbol, const EngineContext &engine)
{
    if (engine.superscriptExponents())
        return angleSymbol + QLatin1Char(' ') + unitIdentifier(1) + QStringLiteral("\u207B\u00B9");
    return angleSymbol + QStringLiteral(" / ") + unitIdentifier(1);
}

bool resolvePrefixedAngleUnit(const QString &name, char mode, Quantity *out)
{
    if (!out)
        return false;
    const QString n = replaceLookalikeUnitCharacters(name.trimmed());
    if (n.isEmpty())
        return false;
    const PrefixedAngleMatch match{n, mode, out};
    static const QString microAscii = QStringLiteral("u");
    for (const Prefix &prefix : siPrefixTable()) {
        if (matchPrefixedAngleUnit(prefix.name, prefix.value, Qt::CaseInsensitive, match))
            return true;
        if (matchPrefixedAngleUnit(prefix.symbol, prefix.value, Qt::CaseSensitive, match))
            return true;
        if (prefix.id == 8 && matchPrefixedAngleUnit(microAscii, prefix.value, Qt::CaseSensitive, match))
            return true;
    }
    return false;
}

bool resolveUnit(const QString &name, const EngineContext &engine, Quantity *out)
{
    const QHash<QString, NameEntry> &names = nameRegistry().names;
    auto found = names.constFind(name);
    if (found == names.constEnd())
        return false;
    const NameEntry entry = found.value();
    if (!out)
        return true;

    // Each thread keeps caches of its own, so that two evaluations side by
    // side never share one; the angle cache holds one angle unit and one
    // exponent style at a time (the revolution per minute is named in it).
    thread_local QHash<QString, Quantity> generalCache;
    thread_local QHash<QString, Quantity> angleCache;
    thread_local char angleCacheMode = 0; // none yet
    thread_local char angleCacheStyle = 0;

    const char mode = engine.angleUnit;
    const bool angleDependent = isAngleDependent(name, entry);
    if (angleDependent && (angleCacheMode != mode || angleCacheStyle != engine.unitExponentStyle)) {
        angleCache.clear();
        angleCacheMode = mode;
        angleCacheStyle = engine.unitExponentStyle;
    }
    QHash<QString, Quantity> &cache = angleDependent ? angleCache : generalCache;
    auto cached = cache.constFind(name);
    if (cached != cache.constEnd()) {
        *out = cached.value();
        return true;
    }

    Quantity value;
    int kind = NoAngle;
    if (angleDependent && resolvePrefixedAngleUnit(name, mode, &value)) {
        // prefix + angle unit in this mode
    } else if (entry.unitId == 131) {
        value = angleUnitValue(TurnAngle, mode).dividedBy(minute(), engine);
        value.setDisplayUnit(value.unit(), angleUnitPerSecondName(angleUnitSymbol(mode), engine));
    } else if (angleDependent && (kind = angleUnitKind(name)) != NoAngle) {
        value = angleUnitValue(kind, mode);
    } else {
        value = namedUnitValue(name, entry);
    }
    *out = *cache.insert(name, value);
    return true;
}

} // namespace Units
