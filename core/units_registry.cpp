// The unit-name registry: every accepted spelling of every built-in unit,
// computed once from the unit table and the prefix tables, and the name
// lookups built on it (membership, offset scales, the normalised-name index,
// display names, the sorted name list, conversions by name).
#include "units.h"

#include "lookalike.h"

namespace Units {

namespace {

// What the prefix phases need of one unit.
struct WorkEntry
{
    int unitId;
    QString identifier;
    QString displayName; // first character lower-cased
    QString symbol;
    // Phase 2 puts SI prefixes on this alternative alone; further ones are registered only as they
    // stand. Empty when the unit has none.
    QString firstAlternative;
    int policy;
    bool angle;
};

// Writes to the caller's registry through a reference, so that registry must outlive the builder.
// Since all spellings pass through add, the side containers hold only spellings that are also in
// names.
class RegistryBuilder
{
public:
    explicit RegistryBuilder(NameRegistry &registry) : m_registry(registry) {}

    // Registers spelling when it is new; the first registration wins in every
    // container and nothing is ever overwritten.
    void add(const QString &spelling, const NameEntry &entry, bool angle, const QString &displayName,
             bool decaHecto)
    {
        // This one check guards all four containers. Without it a later unit could add its angle
        // flag or display name to a spelling that belongs to an earlier one.
        if (spelling.isEmpty() || m_registry.names.contains(spelling))
            return;
        m_registry.names.insert(spelling, entry);
        if (angle)
            m_registry.angleNames.insert(spelling);
        if (!displayName.isEmpty())
            m_registry.displayNames.insert(spelling, displayName);
        if (decaHecto)
            m_registry.decaHectoNames.insert(spelling);
    }

private:
    NameRegistry &m_registry;
};

bool isPlaneAngleUnit(const UnitRecord &record)
{
    return record.kinds.contains(9);
}

// Lets a prefix name stand in front of a capitalised display name: "Metre" becomes "metre", then
// "kilometre".
QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

} // namespace

// The order of the phases settles clashes, because add keeps the first owner. A unit's own
// spelling "min" beats a milli prefix on a unit "in", and between two prefixed forms the earlier
// prefix wins, then the lower unit id. Moving a phase would change what a spelling means.
NameRegistry buildNameRegistry()
{
    NameRegistry registry;
    registry.names.reserve(1700);
    RegistryBuilder builder(registry);
    QList<WorkEntry> work;
    work.reserve(sortedUnitIds().size());

    // Phase 1: every unit's own spellings, in ascending id order.
    for (int id : sortedUnitIds()) {
        const UnitRecord record = unitTable().value(id);
        const QString displayName = QString::fromUtf8(record.displayName);
        const bool angle = isPlaneAngleUnit(record);
        // The null prefix marks a plain spelling, for which entryValue returns the unit's value
        // unscaled.
        const NameEntry entry{id, nullptr};
        builder.add(record.identifier, entry, angle, displayName, false);
        builder.add(record.symbol, entry, angle, displayName, false);
        for (const QString &alternative : record.alternativeSymbols)
            builder.add(alternative, entry, angle, displayName, false);
        work.append(WorkEntry{id, record.identifier, lowerFirst(displayName), record.symbol,
                              record.alternativeSymbols.value(0), record.prefixPolicy, angle});
        // Only units with functions for both directions are entered, and only under their plain
        // spellings, never prefixed ones. These inserts replace an existing entry, unlike add, so
        // a spelling shared by two such units goes to the higher id.
        if (record.toBase && record.fromBase) {
            const AffineConversion conversion{record.toBase, record.fromBase};
            registry.affineConversions.insert(record.identifier, conversion);
            if (!record.symbol.isEmpty())
                registry.affineConversions.insert(record.symbol, conversion);
            for (const QString &alternative : record.alternativeSymbols)
                if (!alternative.isEmpty())
                    registry.affineConversions.insert(alternative, conversion);
        }
    }

    // Phase 2: SI prefixes, prefix-major. The cubic and square metre take
    // none: their prefixed forms are units of their own (mm³, km² ...).
    for (const Prefix &prefix : siPrefixTable()) {
        // Exponents 1 and 2 are deca and hecto. namedUnitValue looks these names up later to keep
        // the spelling as the display unit.
        const bool decaHecto = prefix.exponent == 1 || prefix.exponent == 2;
        for (const WorkEntry &unit : work) {
            if (!isPrefixAllowed(unit.policy, prefix, false) || unit.unitId == 30 || unit.unitId == 37)
                continue;
            // The entry keeps the address of the prefix, so the loop variable must stay a
            // reference into the static table; a copy would leave a dangling pointer.
            const NameEntry entry{unit.unitId, &prefix};
            // If either part is missing the name stays empty, and add then records no display name
            // for the spelling.
            const QString displayName = (!prefix.name.isEmpty() && !unit.displayName.isEmpty())
                                            ? prefix.name + unit.displayName
                                            : QString();
            builder.add(prefix.name + unit.identifier, entry, unit.angle, displayName, decaHecto);
            if (!unit.symbol.isEmpty())
                builder.add(prefix.symbol + unit.symbol, entry, unit.angle, displayName, decaHecto);
            if (!unit.firstAlternative.isEmpty())
                builder.add(prefix.symbol + unit.firstAlternative, entry, unit.angle, displayName, decaHecto);
        }
    }

    // Phase 3: binary prefixes on identifier and symbol only.
    for (const Prefix &prefix : binaryPrefixes()) {
        for (const WorkEntry &unit : work) {
            if (!(unit.policy & BinaryPrefixes))
                continue;
            const NameEntry entry{unit.unitId, &prefix};
            const QString displayName = (!prefix.name.isEmpty() && !unit.displayName.isEmpty())
                                            ? prefix.name + unit.displayName
                                            : QString();
            builder.add(prefix.name + unit.identifier, entry, unit.angle, displayName, false);
            if (!unit.symbol.isEmpty())
                builder.add(prefix.symbol + unit.symbol, entry, unit.angle, displayName, false);
        }
    }
    return registry;
}

// Built on the first call and constant afterwards, so references into it stay valid for the rest
// of the run.
const NameRegistry &nameRegistry()
{
    static const NameRegistry registry = buildNameRegistry();
    return registry;
}

// The match is exact: case counts, and neither spaces nor look-alike characters are adjusted
// first.
bool hasUnitName(const QString &name)
{
    return nameRegistry().names.contains(name);
}

// True only for spellings with an affine conversion, not for units in general; hasUnitName answers
// that wider question. The name is trimmed and its look-alike characters replaced, but case still
// counts.
bool isUnitName(const QString &name)
{
    const QString n = replaceLookalikeUnitCharacters(name.trimmed());
    return !n.isEmpty() && nameRegistry().affineConversions.contains(n);
}

// Removes at most one outer pair of parentheses: "( Km )" gives "km" and "((m))" gives "(m)". "()"
// stays as it is because more than two characters are required.
QString normalizedUnitName(const QString &text)
{
    QString n = text.trimmed();
    if (n.size() > 2 && n.startsWith(QLatin1Char('(')) && n.endsWith(QLatin1Char(')')))
        n = n.mid(1, n.size() - 2).trimmed();
    return n.toLower();
}

// Maps normalised plain spellings to unit ids; prefixed forms are not indexed. Lower-casing can
// make different spellings equal, which the symbol count and the first-come rule in add resolve.
QHash<QString, int> buildUnitIdIndex()
{
    const QList<int> &ids = sortedUnitIds();
    const QHash<int, UnitRecord> &table = unitTable();

    // A symbol that several units share once lower-cased (s and S ...) is
    // left out for all of them.
    QHash<QString, int> symbolCount;
    // The counting needs a full pass of its own: while the index is being filled, the first of two
    // clashing symbols could not yet know of the second.
    for (int id : ids) {
        const QString &symbol = table.value(id).symbol;
        if (!symbol.isEmpty())
            ++symbolCount[normalizedUnitName(symbol)];
    }

    QHash<QString, int> index;
    auto add = [&index](const QString &key, int id) {
        // The first id to claim a key keeps it, so the order of ids and, within a unit, identifier
        // before symbol before alternatives decides.
        if (!key.isEmpty() && !index.contains(key))
            index.insert(key, id);
    };
    for (int id : ids) {
        const UnitRecord record = table.value(id);
        add(normalizedUnitName(record.identifier), id);
        if (!record.symbol.isEmpty()) {
            const QString key = normalizedUnitName(record.symbol);
            if (symbolCount.value(key) == 1)
                add(key, id);
        }
        for (const QString &alternative : record.alternativeSymbols)
            if (!alternative.isEmpty())
                add(normalizedUnitName(alternative), id);
    }
    return index;
}

// The key must already have gone through normalizedUnitName, as it is looked up unchanged. 0 means
// unknown, so no unit may use it as its id.
int unitId(const QString &key)
{
    static const QHash<QString, int> index = buildUnitIdIndex();
    return index.value(key, 0);
}

// Tries the exact spelling first, which covers prefixed names, and then the normalised index,
// which also finds a plain unit typed in another case. Returns an empty string when both fail.
QString unitDisplayName(const QString &name)
{
    const NameRegistry &registry = nameRegistry();
    auto it = registry.displayNames.constFind(name);
    if (it != registry.displayNames.constEnd())
        return it.value();
    const int id = unitId(normalizedUnitName(name));
    if (id == 0)
        return QString();
    return QString::fromUtf8(unitTable().value(id).displayName);
}

// The keys come out of the hash in no fixed order; sorting makes the list stable, with ASCII
// capitals before small letters.
QStringList buildSortedUnitNames()
{
    QStringList names = nameRegistry().names.keys();
    names.sort(Qt::CaseSensitive);
    return names;
}

const QStringList &sortedUnitNames()
{
    static const QStringList names = buildSortedUnitNames();
    return names;
}

namespace {

// Shared by both directions, with toBase choosing the function. On every false return *result
// keeps its old value, so callers must check the return value before using it.
bool convertByName(const QString &name, const RealNumber &value, RealNumber *result, bool toBase)
{
    if (!result)
        return false;
    // The same clean-up as in isUnitName, so a name accepted there is also found here.
    const QString n = replaceLookalikeUnitCharacters(name.trimmed());
    if (n.isEmpty())
        return false;
    const QHash<QString, AffineConversion> &conversions = nameRegistry().affineConversions;
    auto it = conversions.constFind(n);
    if (it == conversions.constEnd())
        return false;
    const AffineConversionFunction convert = toBase ? it->toBase : it->fromBase;
    if (!convert)
        return false;
    *result = convert(value);
    return true;
}

} // namespace

// A prefixed spelling or a unit without an affine conversion gives false, even if hasUnitName
// knows it.
bool convertToBase(const QString &name, const RealNumber &value, RealNumber *result)
{
    return convertByName(name, value, result, true);
}

bool convertFromBase(const QString &name, const RealNumber &value, RealNumber *result)
{
    return convertByName(name, value, result, false);
}

} // namespace Units
