// Display-unit choice: the preferred-unit table, the speed units, the scaled
// choice by magnitude and the four steps of findDisplayUnit.
#include "displayunit.h"

#include "composedunitname.h"
#include "realmath.h"
#include "unitvalues.h"
#include "units.h"

namespace Units {

using namespace ValueArithmetic;

namespace {

// Kinds that never give a preferred unit of their own: information, plane
// and solid angle, frequency, activity, absorbed dose, dose equivalent, area.
bool isExcludedPreferredKind(int kind)
{
    switch (kind) {
    case 8: case 9: case 10: case 11: case 31: case 32: case 34: case 36:
        return true;
    default:
        return false;
    }
}

// Mile per hour, kilometre per hour, knot: the speeds a value may match exactly.
const QList<int> &speedUnitIds()
{
    static const QList<int> ids = {99, 100, 91};
    return ids;
}

bool hasSpeedDimension(const Quantity::Dimension &d)
{
    return d.size() == 2 && d.value(Quantity::Length, Rational(0, 1)) == Rational(1, 1)
           && d.value(Quantity::Time, Rational(0, 1)) == Rational(-1, 1);
}

} // namespace

PreferredUnitTable *&preferredUnits()
{
    static PreferredUnitTable *table = nullptr;
    return table;
}

PreferredUnitTable singleKindPreferredUnits()
{
    PreferredUnitTable table;
    const QHash<int, UnitRecord> &records = unitTable();
    for (int id : sortedUnitIds()) {
        const UnitRecord &record = records.constFind(id).value();
        if (record.unitClass != SiBase && record.unitClass != SiDerived)
            continue;
        if (record.kinds.size() != 1 || isExcludedPreferredKind(record.kinds.first()))
            continue;
        Quantity value = unitValue(id);
        value.cleanDimension();
        const Quantity::Dimension dimension = value.getDimension();
        if (dimension.isEmpty() || table.contains(dimension))
            continue;
        table.insert(dimension, PreferredUnit{record.identifier, value});
    }
    return table;
}

void buildPreferredUnits()
{
    PreferredUnitTable *&table = preferredUnits();
    delete table;
    table = new PreferredUnitTable(singleKindPreferredUnits());

    // Composite names of common derived quantities without a unit of their own.
    // Each value is computed left to right as written.
    addPreferredUnit(volt() * volt() * ampere(), QStringLiteral("volt\u00B2 ampere"));
    addPreferredUnit(volt() * volt() / ampere(), QStringLiteral("volt\u00B2 ampere\u207B\u00B9"));
    addPreferredUnit(ohm() * metre(), QStringLiteral("ohm metre"));
    addPreferredUnit(siemens() / metre(), QStringLiteral("siemens metre\u207B\u00B9"));
    addPreferredUnit(siemens() / metre() / mole(),
                     QStringLiteral("siemens metre\u207B\u00B9 mole\u207B\u00B9"));
    addPreferredUnit(coulomb() / cubic_metre(), QStringLiteral("coulomb metre\u207B\u00B3"));
    addPreferredUnit(coulomb() / square_metre(), QStringLiteral("coulomb metre\u207B\u00B2"));
    addPreferredUnit(coulomb() / kilogram(), QStringLiteral("coulomb kilogram\u207B\u00B9"));
    addPreferredUnit(farad() / metre(), QStringLiteral("farad metre\u207B\u00B9"));
    addPreferredUnit(henry() / metre(), QStringLiteral("henry metre\u207B\u00B9"));
    addPreferredUnit(Quantity(1) / metre() / tesla(),
                     QStringLiteral("metre\u207B\u00B9 tesla\u207B\u00B9"));
    addPreferredUnit(joule() / kilogram() / kelvin(),
                     QStringLiteral("joule kilogram\u207B\u00B9 kelvin\u207B\u00B9"));
    addPreferredUnit(joule() / mole() / kelvin(),
                     QStringLiteral("joule mole\u207B\u00B9 kelvin\u207B\u00B9"));
    addPreferredUnit(mole() / second() / cubic_metre(),
                     QStringLiteral("mole second\u207B\u00B9 metre\u207B\u00B3"));
    addPreferredUnit(newton() / metre(), QStringLiteral("newton metre\u207B\u00B9"));
    addPreferredUnit(pascal() * second(), QStringLiteral("pascal second"));
    addPreferredUnit(volt() / metre(), QStringLiteral("volt metre\u207B\u00B9"));
    addPreferredUnit(watt() / metre() / kelvin(),
                     QStringLiteral("watt metre\u207B\u00B9 kelvin\u207B\u00B9"));
    addPreferredUnit(watt() / square_metre(), QStringLiteral("watt/metre\u00B2"));
    addPreferredUnit(joule() / kelvin(), QStringLiteral("joule/kelvin"));
    addPreferredUnit(joule() / kilogram(), QStringLiteral("joule/kilogram"));
    addPreferredUnit(kilogram() * square_metre() * volt()
                         / (second() * second() * second() * second()),
                     QStringLiteral("kilogram metre\u00B2 volt second\u207B\u2074"));
}

MagnitudeClass magnitudeClass(const RealNumber &value, const ComplexNumber &unitValue)
{
    MagnitudeClass rating;
    if (!unitValue.isNearReal() || unitValue.re.isNearZero())
        return rating;
    const RealNumber r = RealMath::abs(value / unitValue.re);
    rating.magnitude = r;
    if (r >= RealNumber(1) && r < RealNumber(1000))
        rating.sizeClass = 0;
    else if (r >= RealNumber(1000))
        rating.sizeClass = 1;
    else
        rating.sizeClass = 2;
    return rating;
}

bool matchSpeedUnit(const Quantity &q, QString *name, ComplexNumber *value)
{
    const ComplexNumber v = q.numericValue();
    if (v.isNan() || !v.im.isZero())
        return false;
    for (int id : speedUnitIds()) {
        const ComplexNumber u = unitValue(id).numericValue();
        if (!u.im.isZero() || RealMath::compare(v.re, u.re) != 0)
            continue;
        if (name)
            *name = unitIdentifier(id);
        if (value)
            *value = u;
        return true;
    }
    return false;
}

namespace {

// One entry of a dimension's candidate list: a plain SI unit, which only
// tells whether the number already reads well without a prefix, or a named
// candidate (a non-SI unit or a prefixed symbol) with its value.
struct ScaledCandidate
{
    bool plainSi = false;
    QString name;
    ComplexNumber value;
    // The decimal exponent of the value's real part, kept so that a choice
    // can pass over candidates far from the number without dividing.
    int32_t exponent = 0;
};

ScaledCandidate makeScaledCandidate(bool plainSi, const QString &name, const ComplexNumber &value)
{
    return ScaledCandidate{plainSi, name, value, dfloat_exponent(value.re.number())};
}

// Whether |value / c.value| may lie in [1, 1000) at all, judged from the
// decimal exponents alone. With both mantissas in [1, 10) the quotient lies
// within a factor 10 of 10^(ev - eu); one decade of margin on each side keeps
// the tolerant comparisons and the rounding of the quotient clear of the
// bounds, so a candidate passed over here never rates in [1, 1000).
bool mayReadInFirstThousand(const ScaledCandidate &c, int32_t valueExponent)
{
    const int64_t d = int64_t(valueExponent) - int64_t(c.exponent);
    return d >= -1 && d <= 4;
}

// The units of the table that may show a value of the dimension, in the
// order of the table scan (ascending id, each unit before its prefixed
// forms). Only those that pass the dimension and kind tests are kept.
QList<ScaledCandidate> buildScaledCandidates(const Quantity::Dimension &dimension)
{
    QList<ScaledCandidate> list;
    const QHash<int, UnitRecord> &records = unitTable();
    const QList<Prefix> &prefixes = siPrefixTable();
    // A named candidate as offerDisplayCandidate would take it.
    const auto offer = [&](const QString &name, const Quantity &value) {
        if (name.isEmpty())
            return;
        Quantity candidate = value;
        candidate.cleanDimension();
        if (candidate.getDimension() != dimension || isKindAmbiguousUnit(name, dimension))
            return;
        list.append(makeScaledCandidate(false, name, candidate.numericValue()));
    };
    for (int id : sortedUnitIds()) {
        const UnitRecord &record = records.constFind(id).value();
        if (record.prefixPolicy == NoPrefixes || record.toBase || !record.value)
            continue;
        Quantity unit = record.value();
        unit.cleanDimension();
        if (unit.getDimension() != dimension)
            continue;
        if (isKindAmbiguousUnit(record.identifier, dimension))
            continue;
        if (record.unitClass == SiBase || record.unitClass == SiDerived)
            list.append(makeScaledCandidate(true, QString(), unit.numericValue()));
        else
            offer(record.symbol.isEmpty() ? record.identifier : record.symbol, unit);
        // The kilogram takes its prefixes through the gram; the square and
        // cubic metre through the metre's powers, never here.
        constexpr int kilogramId = 3;
        constexpr int cubicMetreId = 30;
        constexpr int squareMetreId = 37;
        constexpr int secondId = 1;
        if (id == kilogramId || id == cubicMetreId || id == squareMetreId || record.symbol.isEmpty())
            continue;
        for (const Prefix &prefix : prefixes) {
            const int e = prefix.exponent;
            if (e == 0 || e % 3 != 0)
                continue;
            if (id == secondId && e > 0)
                continue;
            if (e < 0 && !(record.prefixPolicy & SiSubmultiples))
                continue;
            if (e > 0 && !(record.prefixPolicy & SiMultiples))
                continue;
            // prefix factor times the unit: a scaling keeps the unit's
            // dimension, which is all the candidate test reads besides the value.
            offer(prefix.symbol + record.symbol, unit * prefix.value.numericValue());
        }
    }
    return list;
}

// The candidate lists built so far, one per dimension and per thread. The
// unit table and the unit values are fixed for the process (units a user
// defines live in the evaluator and never enter this choice), so a list once
// built stays as it is.
const QList<ScaledCandidate> &scaledCandidates(const Quantity::Dimension &dimension)
{
    thread_local QHash<Quantity::Dimension, QList<ScaledCandidate>> lists;
    auto it = lists.constFind(dimension);
    if (it == lists.constEnd())
        it = lists.insert(dimension, buildScaledCandidates(dimension));
    return it.value();
}

} // namespace

bool chooseScaledDisplayUnit(Quantity &q, const Quantity::Dimension &dimension)
{
    const ComplexNumber v = q.numericValue();
    if (!v.isNearReal() || dimension.isEmpty())
        return false;
    const QList<ScaledCandidate> &candidates = scaledCandidates(dimension);
    // A zero value has no meaningful exponent: every candidate is then rated.
    const bool screen = !v.re.isZero();
    const int32_t valueExponent = dfloat_exponent(v.re.number());
    const auto worthRating = [&](const ScaledCandidate &c) {
        return !screen || mayReadInFirstThousand(c, valueExponent);
    };

    // A plain SI unit that already shows the number in [1, 1000) wins.
    for (const ScaledCandidate &c : candidates) {
        if (c.plainSi && worthRating(c) && magnitudeClass(v.re, c.value).sizeClass == 0)
            return false;
    }

    // Otherwise the candidate that shows the smallest number in [1, 1000).
    DisplayCandidate best;
    best.unitValue = ComplexNumber(0);
    best.magnitude = RealNumber(0);
    DisplayCandidateSearch search{dimension, v.re, &best};
    for (const ScaledCandidate &c : candidates) {
        if (!c.plainSi && worthRating(c))
            offerDisplayCandidateValue(c.name, c.value, search);
    }
    if (best.name.isEmpty())
        return false;
    q.setDisplayUnit(best.unitValue, best.name);
    return true;
}

void findDisplayUnit(Quantity &q, const EngineContext &engine)
{
    const QString currentName = q.unitName();
    q.cleanDimension();
    // The first choice builds the table, once for every thread; it is only
    // read afterwards.
    static const bool built = [] {
        if (!preferredUnits() || preferredUnits()->isEmpty())
            buildPreferredUnits();
        return true;
    }();
    Q_UNUSED(built);
    PreferredUnitTable *table = preferredUnits();
    if (!table || table->isEmpty()) {
        buildPreferredUnits();
        table = preferredUnits();
    }
    Q_ASSERT(table);
    const Quantity::Dimension dimension = q.getDimension();
    const AngleContent angle = angleUnitContent(currentName);
    const bool angleCase = !currentName.isEmpty() && !q.isDimensionless() && angle.hasAngleUnit
                           && !angle.angleExponent.isZero();

    // Speeds: a named speed unit, or the compound name the value carries.
    if (hasSpeedDimension(dimension)) {
        QString name;
        ComplexNumber value;
        if (matchSpeedUnit(q, &name, &value)) {
            q.setDisplayUnit(value, name);
            return;
        }
        if (!currentName.isEmpty() && currentName.contains(QLatin1Char('/'))) {
            q.setDisplayUnit(q.numericValue(), currentName);
            return;
        }
    }

    // A scaled unit that brings the number into [1, 1000).
    if (chooseScaledDisplayUnit(q, dimension))
        return;

    // The preferred unit of the dimension.
    if (!angleCase) {
        const auto it = table->constFind(dimension);
        if (it != table->constEnd()) {
            QString name = it.value().name;
            if (engine.superscriptExponents())
                name = slashToNegativeExponents(name);
            q.setDisplayUnit(it.value().value.numericValue(), name);
            return;
        }
    }

    // A name composed from the dimension.
    QString name;
    ComplexNumber value;
    composeUnitName(dimension, angle, angleCase, engine, &name, &value);
    q.setDisplayUnit(value, name);
}

} // namespace Units
