// Small operations with which the display-unit choice composes, compares and
// scores unit names, and the hash of a dimension map.
#include "units.h"

#include <cstdint>

#include "composedunitname.h"
#include "displayunit.h"
#include "glyphs.h"
#include "unitvalues.h"

namespace {

// Supports the choice of a display unit: it decides which characters belong to a unit name, ranks
// and scores terms, reads the angle part of a composed name and keeps the best candidate of a
// search. Candidates enter through offerDisplayCandidate, which filters by name and dimension, or
// directly through offerDisplayCandidateValue, which compares sizes and updates the caller's
// search.best in place. Preferred units live in one table reached through preferredUnits() and
// keyed by cleaned dimension. The hash functions serve containers that use a dimension as key.
constexpr uint64_t HashMultiplier = 0xd6e8feb86659fd93ULL;
constexpr uint64_t GoldenRatio = 0x9e3779b9ULL;

// Qt's hash of an integer with seed 0 (a 64-bit xor-shift-multiply mixer).
uint64_t mix(int32_t v)
{
    // Widening through int64_t keeps the sign, so -1 becomes 64 one bits and not
    // 0x00000000ffffffff.
    uint64_t x = uint64_t(int64_t(v));
    x ^= x >> 32;
    x *= HashMultiplier;
    x ^= x >> 32;
    x *= HashMultiplier;
    x ^= x >> 32;
    return x;
}

// Boost's hash_combine step.
uint64_t combine(uint64_t seed, uint64_t h)
{
    return seed ^ (h + GoldenRatio + (seed << 6) + (seed >> 2));
}

} // namespace

// angleUnitContent splits names with this test, so a character refused here, such as a space or a
// slash, ends a term there. Superscripts must pass, or an exponent would be cut off from its unit.
bool Units::isUnitNameCharacter(QChar ch)
{
    switch (ch.unicode()) {
    case u'_':
    case Glyph::degreeSign:
    case Glyph::microSign:
    case Glyph::masculineOrdinal:
    case Glyph::greekCapitalOmega:
    case Glyph::ringAbove:
        return true;
    default:
        return ch.isLetterOrNumber() || isSuperscriptRangeCharacter(ch);
    }
}

bool Units::isUnitNotationCharacter(QChar ch)
{
    return isUnitNameCharacter(ch) || ch == Glyph::prime || ch == Glyph::doublePrime;
}

// Typed text may also use the ASCII quotes and the prime marks. Unlike isUnitNameCharacter, this
// test has no rule of its own for the superscript range.
bool Units::isTypedUnitNameCharacter(QChar ch)
{
    if (ch.isLetterOrNumber())
        return true;
    switch (ch.unicode()) {
    case u'_':
    case u'"':
    case u'\'':
    case Glyph::degreeSign:
    case Glyph::microSign:
    case Glyph::masculineOrdinal:
    case Glyph::greekCapitalOmega:
    case Glyph::greekSmallMu:
    case Glyph::prime:
    case Glyph::doublePrime:
    case Glyph::ohmSign:
        return true;
    default:
        return false;
    }
}

// Entries are folded in iteration order and combine depends on that order, so equal maps must
// iterate alike to hash alike. An empty map returns the seed unchanged.
size_t qHash(const Quantity::Dimension &dimension, size_t seed) noexcept
{
    uint64_t result = seed;
    for (auto it = dimension.constBegin(); it != dimension.constEnd(); ++it) {
        const Rational &r = it.value();
        const uint64_t exponentHash = combine(combine(0, mix(r.numerator)), mix(r.denominator));
        const uint64_t entryHash = combine(combine(0, mix(it.key())), exponentHash);
        result = combine(result, entryHash);
    }
    return size_t(result);
}

namespace Units {

// A key given twice keeps the exponent of its last pair, because insert replaces.
Quantity::Dimension makeDimension(const QList<QPair<int, int>> &pairs)
{
    Quantity::Dimension dimension;
    for (const QPair<int, int> &pair : pairs)
        dimension.insert(pair.first, Rational(double(pair.second)));
    return dimension;
}

// Two fixed units come first, then the base units by their place in the display order, starting at
// 2. Everything else shares rank 100, so the display order must stay well below 98 entries. Names
// are compared exactly, without normalising.
int unitTermRank(const UnitTerm &term)
{
    if (term.name == unitIdentifier(15))
        return 0;
    if (term.name == unitIdentifier(13))
        return 1;
    const QList<int> &order = baseDimensionDisplayOrder();
    for (int i = 0; i < order.size(); ++i)
        if (baseUnitIdentifier(order.at(i)) == term.name)
            return i + 2;
    return 100;
}

// Each term costs its weight times its exponent size, plus 2 for being there. One derived unit
// scores 2 + 2 = 4, while two SI base units with exponents 1 and -2 score 6 + 12 + 4 = 22. A name
// missing from the table weighs 2.
int unitNameComplexity(const QList<UnitTerm> &terms)
{
    const QHash<int, UnitRecord> &table = unitTable();
    int score = 0;
    for (const UnitTerm &term : terms) {
        const int id = unitId(normalizedUnitName(term.name));
        auto record = table.constFind(id);
        const int weight = (record != table.constEnd() && record->unitClass == SiBase) ? 6 : 2;
        const int64_t numerator = term.exponent.numerator;
        const int64_t denominator = term.exponent.denominator;
        // A fractional exponent also pays for its denominator: 1/2 has size 3, while 2 has size 2.
        const int64_t size = (numerator < 0 ? -numerator : numerator) + (denominator == 1 ? 0 : denominator);
        score += int(weight * size);
    }
    return score + 2 * int(terms.size());
}

// Walks the name once, collecting a term until a separator and adding up the exponents of the
// terms that are angle units. For "rad/deg" the exponents cancel to 0, yet hasAngleUnit is true
// and the first kind is radian, so callers must not take a zero exponent to mean no angle.
AngleContent angleUnitContent(const QString &name)
{
    AngleContent content;
    if (name.isEmpty())
        return content;
    int sign = 1;
    QString term;
    auto endTerm = [&content, &sign, &term]() {
        if (term.isEmpty())
            return;
        const QString trimmed = term.trimmed();
        term.clear();
        if (trimmed.isEmpty())
            return;
        int start = 0;
        bool found = false;
        const int exponent = trailingUnitExponent(trimmed, &start, &found);
        QString base = trimmed.left(start).trimmed();
        // Superscripts still left at the end would keep angleUnitKind from matching the bare name.
        while (!base.isEmpty() && isSuperscriptRangeCharacter(base.back()))
            base.chop(1);
        if (base.isEmpty())
            return;
        const int kind = angleUnitKind(base);
        if (kind == NoAngle)
            return;
        content.hasAngleUnit = true;
        if (content.firstAngleKind == NoAngle)
            content.firstAngleKind = kind;
        // A term without a written exponent counts as 1; an exponent of 2 after a slash adds -2.
        content.angleExponent += Rational(double(found ? exponent : 1) * sign);
    };
    for (QChar c : name) {
        if (Units::isUnitNameCharacter(c)) {
            term.append(c);
            continue;
        }
        // The term must be closed before the slash flips the sign, or the unit in front of it
        // would count as a divisor. The sign never flips back, so every term after the first slash
        // is in the denominator.
        endTerm();
        if (c == QLatin1Char('/'))
            sign = -1;
    }
    // No separator follows the last term, so it is closed here.
    endTerm();
    return content;
}

// What follows the prefix must itself be an angle spelling: with prefix "m", "mrad" leaves "rad".
// *match.out is written only on success, so a caller can try prefix after prefix with the same
// match.
bool matchPrefixedAngleUnit(const QString &prefixText, const Quantity &prefixValue, Qt::CaseSensitivity cs,
                            const PrefixedAngleMatch &match)
{
    Q_ASSERT(match.out);
    if (!match.name.startsWith(prefixText, cs))
        return false;
    const int kind = angleUnitKind(match.name.mid(prefixText.size()));
    if (kind == NoAngle)
        return false;
    // A plain factor times a dimensionless angle keeps the angle's own name,
    // under any context.
    *match.out = prefixValue.times(angleUnitValue(kind, match.mode), EngineContext());
    return true;
}

void offerDisplayCandidate(const QString &name, const Quantity &unitValue, DisplayCandidateSearch &search)
{
    Q_ASSERT(search.best);
    if (name.isEmpty())
        return;
    Quantity candidate = unitValue;
    // Cleaned before the comparison, as a dimension in another form could differ from
    // search.target although it means the same.
    candidate.cleanDimension();
    const Quantity::Dimension dimension = candidate.getDimension();
    if (dimension != search.target)
        return;
    if (isKindAmbiguousUnit(name, dimension))
        return;
    offerDisplayCandidateValue(name, candidate.numericValue(), search);
}

void offerDisplayCandidateValue(const QString &name, const ComplexNumber &value, DisplayCandidateSearch &search)
{
    Q_ASSERT(search.best && !name.isEmpty());
    const MagnitudeClass m = magnitudeClass(search.value, value);
    if (m.sizeClass != 0)
        return;
    DisplayCandidate &best = *search.best;
    // An empty name marks a search without a candidate so far. The comparison is strict, so on
    // equal magnitude the candidate offered first stays and the order of offers matters.
    if (best.name.isEmpty() || best.sizeClass != 0 || m.magnitude < best.magnitude) {
        best.name = name;
        best.unitValue = value;
        best.sizeClass = m.sizeClass;
        best.magnitude = m.magnitude;
    }
}

// Each dimension has one preferred unit; adding another of the same dimension replaces both name
// and value.
void addPreferredUnit(const Quantity &value, const QString &name)
{
    Quantity entry = value;
    entry.cleanDimension();
    // A reference to the shared pointer, so the table created on the first call is stored for
    // later callers as well.
    PreferredUnitTable *&table = preferredUnits();
    if (!table)
        table = new PreferredUnitTable;
    const Quantity::Dimension key = entry.getDimension();
    auto it = table->find(key);
    if (it != table->end()) {
        it->name = name;
        it->value = entry;
    } else {
        table->insert(key, PreferredUnit{name, entry});
    }
}

} // namespace Units
