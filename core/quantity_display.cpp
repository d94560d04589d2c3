// Display units of arithmetic results: an SI-prefixed form of an operand's
// unit for products with a plain factor, the named speed units of quotients,
// and the unit of sums and differences. A chooser that finds nothing answers
// false and writes no output; the result then keeps the display unit it has.
#include "quantity.h"

#include "displayunit.h"
#include "units.h"
#include "unitvalues.h"

namespace {

// S's value rated in units of u (tolerant comparisons).
MagnitudeClass magnitudeClassOf(const Quantity &s, const ComplexNumber &u)
{
    MagnitudeClass rating;
    // A unit that is zero or not real cannot be divided by, so the rating is returned with its
    // initial values.
    if (!u.isNearReal() || u.re.isNearZero())
        return rating;
    const RealNumber x = s.numericValue().re / u.re;
    rating.magnitude = x.isNegative() ? -x : x;
    static const RealNumber one(1);
    static const RealNumber thousand(1000);
    // The classes are 0 for 1 up to but not including 1000, 1 for 1000 and more, and 2 for less
    // than 1. A value of 2500 m rates 2500 in class 1 for metres and 2.5 in class 0 for
    // kilometres. The sign is dropped first, so -5 rates like 5.
    if (rating.magnitude >= one && rating.magnitude < thousand)
        rating.sizeClass = 0;
    else if (rating.magnitude >= thousand)
        rating.sizeClass = 1;
    else
        rating.sizeClass = 2;
    return rating;
}

// a reads better than b: a lower class; in classes 0 and 1 the smaller
// magnitude, in class 2 the larger.
bool isBetterRating(const MagnitudeClass &a, const MagnitudeClass &b)
{
    if (a.sizeClass != b.sizeClass)
        return a.sizeClass < b.sizeClass;
    // Within a class the reading closest to 1 wins: 2.5 beats 250, and in class 2 a reading of 0.5
    // beats 0.002.
    if (a.sizeClass == 0 || a.sizeClass == 1)
        return a.magnitude < b.magnitude;
    if (a.sizeClass == 2)
        return a.magnitude > b.magnitude;
    // Equal classes outside 0 to 2 make neither side better, so a caller keeps the candidate it
    // already has.
    return false;
}

} // namespace

bool Quantity::prefixedDisplayUnit(const Quantity &result, ComplexNumber *unitValue,
                                   QString *name) const
{
    // Called on the operand that supplies the unit, while result supplies the number to be shown.
    if (!hasUnit() || !result.numericValue().isNearReal())
        return false;
    const ComplexNumber own = unit();
    if (!own.isNearReal() || own.re.isNearZero())
        return false;
    const QString ownName = unitName();
    if (Units::isAngleUnitName(ownName))
        return false;
    const int id = Units::unitId(Units::normalizedUnitName(ownName));
    const int policy = Units::prefixPolicy(id);
    if ((policy & 15) == 0)
        return false;
    // A result that already reads from 1 up to 1000 in the operand's own unit needs no prefix.
    const MagnitudeClass r = magnitudeClassOf(result, own);
    if (r.sizeClass == 0)
        return false;
    static const RealNumber milli("0.001");
    // For this id, readings from 0.001 up to 1 keep the unit as well, so 0.25 does not turn into
    // 250 with a milli prefix.
    if (id == 2 && r.sizeClass == 2 && r.magnitude >= milli)
        return false;
    const QString symbol = Units::prefixableSymbol(id);
    // Prefixes multiply this base value and not the operand's own unit, which may already carry a
    // prefix.
    const ComplexNumber base = Units::prefixableValue(id);
    if (symbol.isEmpty() || !base.isNearReal() || base.re.isNearZero())
        return false;

    bool chosen = false;
    ComplexNumber bestValue;
    QString bestSymbol;
    RealNumber bestMagnitude;
    for (const Units::Prefix &prefix : Units::siPrefixes()) {
        // Only exponents divisible by 3 are considered, which leaves out centi and hecto. For id 1
        // the positive exponents are dropped too, so that unit gets no kilo form.
        if (prefix.exponent % 3 != 0 || (id == 1 && prefix.exponent > 0)
            || !Units::isPrefixAllowed(policy, prefix, false))
            continue;
        const ComplexNumber candidate = base * prefix.value.numericValue();
        const MagnitudeClass rating = magnitudeClassOf(result, candidate);
        // Candidates outside class 0 are dropped. For 2000 base units kilo reads 2 and is kept,
        // while mega reads 0.002 and is not.
        if (rating.sizeClass != 0)
            continue;
        if (!chosen || rating.magnitude < bestMagnitude) {
            chosen = true;
            bestValue = candidate;
            bestSymbol = prefix.symbol;
            bestMagnitude = rating.magnitude;
        }
    }
    if (!chosen)
        return false;
    if (unitValue)
        *unitValue = bestValue;
    if (name)
        *name = bestSymbol + symbol;
    return true;
}

// If no prefixed form is chosen, result keeps the unit the caller gave it, so callers set the
// operand's own unit first.
void applyPrefixedDisplayUnit(Quantity &result, const Quantity &operand)
{
    ComplexNumber value;
    QString name;
    if (operand.prefixedDisplayUnit(result, &value, &name))
        result.setDisplayUnit(value, name);
}

bool speedDisplayUnit(const ComplexNumber &ratio, QString *name, ComplexNumber *unitValue)
{
    static const int speedUnits[] = { 99, 100, 91 }; // mile_per_hour, kilometre_per_hour, knot
    // The units are tried in this order and the first whose value equals the ratio wins. An
    // identifier the catalogue does not know is passed over.
    for (int id : speedUnits) {
        const QString identifier = Units::unitIdentifier(id);
        Quantity value;
        if (!Units::findUnit(identifier, &value))
            continue;
        if (!(value.numericValue() != ratio)) {
            if (name)
                *name = identifier;
            if (unitValue)
                *unitValue = value.numericValue();
            return true;
        }
    }
    return false;
}

Quantity displayUnitOrFound(const Quantity &q, const EngineContext &engine)
{
    // An existing unit is kept as it is. Otherwise the catalogue is asked, and the copy may still
    // come back without a unit, which the caller has to test.
    Quantity copy = q;
    if (!q.hasUnit()) {
        copy.stripUnits();
        copy.cleanDimension();
        Units::findDisplayUnit(copy, engine);
    }
    return copy;
}

bool Quantity::sumDisplayUnit(const Quantity &other, const Quantity &sum,
                              const EngineContext &engine, ComplexNumber *unitValue,
                              QString *name) const
{
    if (sum.isDimensionless())
        return false;
    const ComplexNumber value = sum.numericValue();
    if (!value.isNearReal())
        return false;
    const Dimension dimension = sum.getDimension();
    const RealNumber magnitude = value.re.isNegative() ? -value.re : value.re;

    bool general = false;
    // Masses from 1 up to 1000 kg are shown in kilograms whatever the operands used: 400 g plus
    // 800 g is 1.2 kg. Masses outside that range go to the general choice below.
    if (dimension == Units::kilogram().getDimension()) {
        static const RealNumber one(1);
        static const RealNumber thousand(1000);
        if (magnitude >= one && magnitude < thousand) {
            if (unitValue)
                *unitValue = ComplexNumber(1);
            if (name)
                *name = Units::unitIdentifier(3);
            return true;
        }
        general = true;
    }
    if (!general && dimension == Units::second().getDimension()) {
        // Sexagesimal times, and times where neither operand has a unit, keep the display they
        // have.
        if (m_format.mode == RealNumber::Format::ModeSexagesimal
            || other.m_format.mode == RealNumber::Format::ModeSexagesimal
            || (!hasUnit() && !other.hasUnit()))
            return false;
        static const RealNumber hourSeconds(3600);
        static const RealNumber minuteSeconds(60);
        // Hours are tested before minutes: 50 min plus 40 min is 5400 s and becomes 1.5 h, while
        // 90 s becomes 1.5 min. Sums below 60 s go to the general choice.
        if (magnitude >= hourSeconds) {
            if (unitValue)
                *unitValue = Units::hour().numericValue();
            if (name)
                *name = Units::unitSymbol(39);
            return true;
        }
        if (magnitude >= minuteSeconds) {
            if (unitValue)
                *unitValue = Units::minute().numericValue();
            if (name)
                *name = Units::unitIdentifier(38);
            return true;
        }
    }

    // The general choice needs a unit for both operands, their own or the catalogue's.
    // Temperatures with their own scale and information units are turned away, so their sums keep
    // the unit already set.
    const Quantity a2 = displayUnitOrFound(*this, engine);
    const Quantity b2 = displayUnitOrFound(other, engine);
    if (!a2.hasUnit() || !b2.hasUnit())
        return false;
    RealNumber ignored;
    if (a2.affineTemperatureValue(&ignored) || b2.affineTemperatureValue(&ignored))
        return false;
    if (informationUnitKind(a2.unitName()) != 0 || informationUnitKind(b2.unitName()) != 0)
        return false;
    Quantity s2 = sum;
    s2.stripUnits();
    Units::findDisplayUnit(s2, engine);

    // There are three candidates: the left unit, the right unit and the catalogue's unit for the
    // sum. A later one must rate strictly better, so ties go to the left. 800 m plus 0.7 km is
    // 1500 m, which reads 1500 in metres and 1.5 in kilometres, so the kilometre wins.
    ComplexNumber bestValue = a2.unit();
    QString bestName = a2.unitName();
    MagnitudeClass best = magnitudeClassOf(sum, bestValue);
    const MagnitudeClass rb = magnitudeClassOf(sum, b2.unit());
    if (isBetterRating(rb, best)) {
        best = rb;
        bestValue = b2.unit();
        bestName = b2.unitName();
    }
    if (s2.hasUnit()) {
        const MagnitudeClass rs = magnitudeClassOf(sum, s2.unit());
        if (isBetterRating(rs, best)) {
            bestValue = s2.unit();
            bestName = s2.unitName();
        }
    }
    if (unitValue)
        *unitValue = bestValue;
    if (name)
        *name = bestName;
    return true;
}

Quantity &Quantity::perSecondDisplayUnit(const Quantity &other, const EngineContext &engine)
{
    // The unit value is that of the angle unchanged, because dividing by one second divides by 1
    // in base units.
    setDisplayUnit(other.unit(), perSecondUnitName(other.unitName(), engine));
    return *this;
}
