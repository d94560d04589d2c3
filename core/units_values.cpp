// Unit values: the definitions of the built-in units, the value cache shared
// by their accessors, the base-unit values, the Hartree energy and the affine
// temperature conversions.
#include "unitvalues.h"

#include <QMap>

#include "rational.h"
#include "realmath.h"
#include "units.h"

namespace Units {

namespace ValueArithmetic {

// Computes unit values on demand and remembers them per thread. An accessor such as mile() asks
// cachedValue for its own name; on a miss, computeUnitValue runs the definition, which calls the
// accessors of the units it builds on, down to the base units from baseUnitValue. The definitions
// must therefore not form a cycle, or the recursion would never end. Queries by id find the
// accessor through the unit table and call it, while temperature offsets are left to separate
// conversion functions.
Quantity operator+(const Quantity &a, const Quantity &b)
{
    // Each operator passes a freshly constructed EngineContext, so no context of a caller can
    // influence a unit value that is then cached.
    return a.plus(b, EngineContext());
}

Quantity operator-(const Quantity &a, const Quantity &b)
{
    return a.minus(b, EngineContext());
}

Quantity operator*(const Quantity &a, const Quantity &b)
{
    return a.times(b, EngineContext());
}

Quantity operator/(const Quantity &a, const Quantity &b)
{
    return a.dividedBy(b, EngineContext());
}

} // namespace ValueArithmetic

using namespace ValueArithmetic;

namespace {

// The cache of every accessor, keyed by the accessor's own identifier, one
// per thread. It only grows and lives as long as its thread.
QMap<QString, Quantity> &valueCache()
{
    // One map per thread means that no lock is needed. The price is that each thread computes the
    // values it uses once for itself.
    thread_local QMap<QString, Quantity> cache;
    return cache;
}

// The value of identifier from the cache, computed by compute() on the first
// call. No reference into the cache is held while compute() runs: it inserts
// the entries of the units it uses.
template<typename Compute>
Quantity cachedValue(const QString &identifier, Compute compute)
{
    {
        const QMap<QString, Quantity> &cache = valueCache();
        const auto it = cache.constFind(identifier);
        if (it != cache.constEnd())
            return it.value();
    }
    // This may nest several levels deep. The first acre() on a thread calls mile, yard, inch and
    // metre, and each stores its own entry on the way back, so the second mile() in the same
    // definition is already a cache hit.
    const Quantity value = compute();
    QMap<QString, Quantity> &cache = valueCache();
    // An entry that appeared while compute() ran is kept, and the return below reads from the map,
    // so all callers on a thread get the same value.
    if (!cache.contains(identifier))
        cache.insert(identifier, value);
    return cache.value(identifier);
}

// Notation of the definitions: N(n) an integer, R("d") a decimal read from
// its text, both as RealNumber; [x] is Quantity(x).
RealNumber N(int32_t n)
{
    return RealNumber(n);
}

// Taking text keeps a constant such as 0.0254 from first being rounded to a binary double.
RealNumber R(const char *text)
{
    const RealNumber x(text);
    // A misspelt constant that parses to NaN would spread through every unit built on it, so debug
    // builds stop here.
    Q_ASSERT(!x.isNan());
    return x;
}

// 1 multiplied (or divided) in place by 10, count times: an exact power of
// ten as a dimensionless quantity.
Quantity powerOfTen(int count, bool up)
{
    // The direction comes from up, so count itself must be positive. For example (3, false) gives
    // 1 / 10 / 10 / 10 = 0.001, the value of milli, and (3, true) gives 1000 for kilo.
    Q_ASSERT(count > 0 && count <= 30);
    RealNumber x(1);
    const RealNumber ten(10);
    for (int k = 0; k < count; ++k) {
        if (up)
            x *= ten;
        else
            x /= ten;
    }
    return Quantity(x);
}

// The first unit record (ascending id) whose identifier is identifier, or null.
const UnitRecord *recordWithIdentifier(const QString &identifier)
{
    const QHash<int, UnitRecord> &table = unitTable();
    // A linear scan, which is affordable because cached accessors need it only on their first call
    // per thread. Going by ascending id makes the result repeatable if two rows share an
    // identifier.
    for (int id : sortedUnitIds()) {
        const auto it = table.constFind(id);
        Q_ASSERT(it != table.constEnd());
        if (it.value().identifier == identifier)
            return &it.value();
    }
    return nullptr;
}

const UnitRecord *recordWithId(int id)
{
    const QHash<int, UnitRecord> &table = unitTable();
    const auto it = table.constFind(id);
    return it == table.constEnd() ? nullptr : &it.value();
}

} // namespace

// The table has the last word on which function supplies a value. If the row with this identifier
// names another accessor, that one is called; if it names the caller itself, or there is no such
// row, the definition runs.
Quantity computeUnitValue(const QString &identifier, Quantity (*caller)(),
                          UnitDefinition definition)
{
    Q_ASSERT(definition);
    const UnitRecord *record = recordWithIdentifier(identifier);
    // The comparison with caller prevents endless recursion, since the row of an ordinary unit
    // points back to the accessor that is being computed.
    if (record && record->value && record->value != caller)
        return record->value();
    Quantity value = definition();
    // The joule is given itself as display unit, with its own numeric value. This happens before
    // the result is cached, so units defined as a factor times joule() start from a value that
    // already carries it.
    if (identifier == UnitName::joule)
        value.setDisplayUnit(value.numericValue(), identifier);
    return value;
}

// Gives the number 1 with exponent 1 in the first kind of the unit's row: the metre gets dimension
// 1, the kilogram 3 and the byte 8. If no row matches the identifier, the result is a
// dimensionless 1.
Quantity baseUnitValue(const QString &identifier)
{
    Quantity value(1);
    const UnitRecord *record = recordWithIdentifier(identifier);
    if (record && !record->kinds.isEmpty())
        value.setDimensionExponent(record->kinds.first(), Rational(1, 1));
    return value;
}

// Finds the SiBase row whose first kind is the given dimension, so 3 leads to the kilogram.
// Dimension 8 gives an empty string, because the bit and byte rows have the class Other.
QString baseUnitIdentifier(int baseDimension)
{
    const QHash<int, UnitRecord> &table = unitTable();
    for (int id : sortedUnitIds()) {
        // The iterator is used without a check because the id list was taken from this same
        // constant table.
        const UnitRecord &record = table.constFind(id).value();
        if (record.unitClass == SiBase && !record.kinds.isEmpty()
            && record.kinds.first() == baseDimension)
            return record.identifier;
    }
    return QString();
}

// An unknown id gives a dimensionless 1, which leaves a product unchanged. For the two temperature
// scales the result is one kelvin, without their offset or the Fahrenheit scale.
Quantity unitValue(int id)
{
    const UnitRecord *record = recordWithId(id);
    if (record && record->value)
        return record->value();
    return Quantity(1);
}

// Prefixed masses are formed on the gram, not on the kilogram.
static int prefixableUnitId(int id)
{
    // These two ids repeat the rows of kilogram and gram in the unit table and must follow them if
    // they are ever renumbered.
    constexpr int kilogramId = 3;
    constexpr int gramId = 83;
    return id == kilogramId ? gramId : id;
}

// Gives the symbol that a prefix can be put in front of, which for the kilogram is that of the
// gram. Units without prefixes and unknown ids both give an empty string.
QString prefixableSymbol(int id)
{
    const UnitRecord *record = recordWithId(prefixableUnitId(id));
    if (record && record->prefixPolicy != NoPrefixes)
        return record->symbol;
    return QString();
}

// Matches prefixableSymbol in using the gram for the kilogram, so id 3 gives 0.001. The prefix
// policy is not tested here: the minute, id 38, gives 60.
ComplexNumber prefixableValue(int id)
{
    const UnitRecord *record = recordWithId(prefixableUnitId(id));
    if (record && record->value)
        return record->value().numericValue();
    // An unknown id gives 0 here, unlike unitValue, which gives 1.
    return ComplexNumber(0);
}

Quantity hartreeValue()
{
    constexpr int jouleId = 13;
    Quantity value = R("4.3597447222060e-18") * joule();
    // Sets the joule as display unit explicitly, with the numeric value of one joule as the scale.
    // The identifier is read from the table by id, so 13 must remain the joule's row.
    value.setDisplayUnit(joule().numericValue(), unitIdentifier(jouleId));
    return value;
}

// Shifts the zero point only: 25 becomes 298.15. It applies to a temperature reading, not to a
// difference, which is the same in both scales.
RealNumber celsiusToKelvin(const RealNumber &x)
{
    return x + R("273.15");
}

RealNumber kelvinToCelsius(const RealNumber &x)
{
    return x - R("273.15");
}

// The shift to absolute zero comes first and the scaling second: (212 + 459.67) * 5 / 9 = 373.15.
// Multiplying before dividing leaves only the last step to round.
RealNumber fahrenheitToKelvin(const RealNumber &x)
{
    return ((x + R("459.67")) * R("5")) / R("9");
}

// Undoes fahrenheitToKelvin in reverse order, scaling first and shifting last: 373.15 * 9 / 5 =
// 671.67, less 459.67 gives 212.
RealNumber kelvinToFahrenheit(const RealNumber &x)
{
    return ((x * R("9")) / R("5")) - R("459.67");
}

QList<QString> alternativeSymbols(int id)
{
    constexpr int celsiusId = 23;
    constexpr int fahrenheitId = 66;
    // Only the two temperature scales are answered. Other rows with alternatives, such as litre or
    // degree, give an empty list here although their records hold some.
    if (id != celsiusId && id != fahrenheitId)
        return {};
    const UnitRecord *record = recordWithId(id);
    return record ? record->alternativeSymbols : QList<QString>();
}

// ---- the eight base units ------------------------------------------------------------

#define BASE_UNIT(name)                                                                   \
    Quantity name()                                                                       \
    {                                                                                     \
        return cachedValue(QStringLiteral(#name),                                         \
                           [] { return baseUnitValue(QStringLiteral(#name)); });         \
    }

// The macro turns the name into both the cache key and the identifier that baseUnitValue looks up,
// so it must match the identifier in the unit's row, or the unit would come out as a dimensionless
// 1. These eight end the recursion of the definitions below.
BASE_UNIT(ampere)
BASE_UNIT(byte)
BASE_UNIT(candela)
BASE_UNIT(kelvin)
BASE_UNIT(kilogram)
BASE_UNIT(metre)
BASE_UNIT(mole)
BASE_UNIT(second)

#undef BASE_UNIT

// ---- the definitions ------------------------------------------------------------------
// Evaluated strictly left to right with the operand types written: a RealNumber
// times a Quantity (or a Quantity divided by a RealNumber) scales the value and
// keeps dimension and display unit; Quantity by Quantity runs the full product
// and quotient rules, display units included. The order matters for the last
// digits and for the display units the values carry.

#define UNIT_DEFINITION(name, ...)                                                        \
    static Quantity definition_##name() { return __VA_ARGS__; }                           \
    Quantity name()                                                                       \
    {                                                                                     \
        return cachedValue(QStringLiteral(#name), [] {                                    \
            return computeUnitValue(QStringLiteral(#name), &name, &definition_##name);   \
        });                                                                               \
    }

UNIT_DEFINITION(acre, mile() * mile() / N(640))
UNIT_DEFINITION(angstrom, R("1e-10") * metre())
UNIT_DEFINITION(arcminute, degree() / N(60))
UNIT_DEFINITION(arcsecond, arcminute() / N(60))
UNIT_DEFINITION(astronomical_unit, R("149597870700") * metre())
UNIT_DEFINITION(atmosphere, R("1.01325") * bar())
UNIT_DEFINITION(atomic_mass_unit, R("1.66053906892e-27") * kilogram())
UNIT_DEFINITION(bar, R("1e5") * pascal())
UNIT_DEFINITION(barrel_beer_us, R("31.5") * gallon_us())
UNIT_DEFINITION(barrel_oil, N(42) * gallon_us())
UNIT_DEFINITION(becquerel, Quantity(1) / second())
UNIT_DEFINITION(bit, byte() / N(8))
UNIT_DEFINITION(british_thermal_unit, R("1055.05585262") * joule())
UNIT_DEFINITION(calorie, R("4.184") * joule())
UNIT_DEFINITION(carat, N(200) * milli() * gram())
UNIT_DEFINITION(centi, powerOfTen(2, false))
UNIT_DEFINITION(coulomb, ampere() * second())
UNIT_DEFINITION(cubic_centimetre, centi() * centi() * centi() * cubic_metre())
UNIT_DEFINITION(cubic_decimetre, deci() * deci() * deci() * cubic_metre())
UNIT_DEFINITION(cubic_foot, foot() * foot() * foot())
UNIT_DEFINITION(cubic_inch, inch() * inch() * inch())
UNIT_DEFINITION(cubic_kilometre, kilo() * kilo() * kilo() * cubic_metre())
UNIT_DEFINITION(cubic_metre, square_metre() * metre())
UNIT_DEFINITION(cubic_mile, mile() * mile() * mile())
UNIT_DEFINITION(cubic_millimetre, milli() * milli() * milli() * cubic_metre())
UNIT_DEFINITION(cubic_yard, yard() * yard() * yard())
UNIT_DEFINITION(cup, N(240) * milli() * litre())
UNIT_DEFINITION(cup_imp, gallon_imp() / N(16))
UNIT_DEFINITION(cup_jp, R("0.2") * litre())
UNIT_DEFINITION(cup_us, gallon_us() / N(16))
UNIT_DEFINITION(day, N(24) * hour())
UNIT_DEFINITION(deci, powerOfTen(1, false))
UNIT_DEFINITION(degree, RealMath::pi() * radian() / N(180))
UNIT_DEFINITION(dessert_spoon, N(10) * milli() * litre())
UNIT_DEFINITION(electronvolt, R("1.602176634e-19") * joule())
UNIT_DEFINITION(farad, coulomb() / volt())
UNIT_DEFINITION(fathom, N(6) * foot())
UNIT_DEFINITION(fluid_dram_imp, fluid_ounce_imp() / N(8))
UNIT_DEFINITION(fluid_dram_us, fluid_ounce_us() / N(8))
UNIT_DEFINITION(fluid_ounce_imp, gallon_imp() / N(160))
UNIT_DEFINITION(fluid_ounce_us, gallon_us() / N(128))
UNIT_DEFINITION(foot, N(12) * inch())
UNIT_DEFINITION(furlong, N(40) * rod())
UNIT_DEFINITION(gallon_imp, R("4.54609") * litre())
UNIT_DEFINITION(gallon_us, R("3.785411784") * litre())
UNIT_DEFINITION(gill_imp, pint_imp() / N(4))
UNIT_DEFINITION(gill_us, pint_us() / N(4))
UNIT_DEFINITION(gradian, Quantity(RealMath::pi() / N(200)))
UNIT_DEFINITION(grain, pound() / N(7000))
UNIT_DEFINITION(gram, milli() * kilogram())
UNIT_DEFINITION(gravity, R("9.80665") * newton() / kilogram())
UNIT_DEFINITION(gray, joule() / kilogram())
UNIT_DEFINITION(hartley, RealMath::ln(N(10)) * nat())
UNIT_DEFINITION(hectare, N(10000) * square_metre())
UNIT_DEFINITION(henry, weber() / ampere())
UNIT_DEFINITION(hertz, Quantity(1) / second())
UNIT_DEFINITION(horsepower, N(550) * foot() * pound() * gravity() / second())
UNIT_DEFINITION(hour, N(60) * minute())
UNIT_DEFINITION(inch, R("0.0254") * metre())
UNIT_DEFINITION(joule, newton() * metre())
UNIT_DEFINITION(julian_century, N(100) * julian_year())
UNIT_DEFINITION(julian_year, R("365.25") * day())
UNIT_DEFINITION(karat, Quantity(Rational(1, 24).toReal()))
UNIT_DEFINITION(katal, mole() / second())
UNIT_DEFINITION(kilo, powerOfTen(3, true))
UNIT_DEFINITION(kilometre_per_hour, kilo() * metre() / hour())
UNIT_DEFINITION(kilowatt_hour, kilo() * watt() * hour())
UNIT_DEFINITION(knot, nautical_mile() / hour())
UNIT_DEFINITION(lightminute, speed_of_light() * minute())
UNIT_DEFINITION(lightsecond, speed_of_light() * second())
UNIT_DEFINITION(lightyear, speed_of_light() * julian_year())
UNIT_DEFINITION(litre, milli() * cubic_metre())
UNIT_DEFINITION(long_ton, N(2240) * pound())
UNIT_DEFINITION(lumen, candela() * steradian())
UNIT_DEFINITION(lux, lumen() / square_metre())
UNIT_DEFINITION(mega, powerOfTen(6, true))
UNIT_DEFINITION(micro, powerOfTen(6, false))
UNIT_DEFINITION(microarcsecond, micro() * arcsecond())
UNIT_DEFINITION(mile, N(1760) * yard())
UNIT_DEFINITION(mile_per_hour, R("1609.344") * metre() / hour())
UNIT_DEFINITION(milli, powerOfTen(3, false))
UNIT_DEFINITION(milliarcsecond, milli() * arcsecond())
UNIT_DEFINITION(millimetre_of_mercury, R("133.322387415") * pascal())
UNIT_DEFINITION(minute, N(60) * second())
UNIT_DEFINITION(nat, bit() / RealMath::ln(N(2)))
UNIT_DEFINITION(nautical_mile, R("1852") * metre())
UNIT_DEFINITION(newton, metre() * kilogram() / (second() * second()))
UNIT_DEFINITION(ohm, volt() / ampere())
UNIT_DEFINITION(ounce, pound() / N(16))
UNIT_DEFINITION(parsec, N(648000) / RealMath::pi() * astronomical_unit())
UNIT_DEFINITION(pascal, newton() / square_metre())
UNIT_DEFINITION(peta, powerOfTen(15, true))
UNIT_DEFINITION(pint_imp, gallon_imp() / N(8))
UNIT_DEFINITION(pint_us, gallon_us() / N(8))
UNIT_DEFINITION(pound, R("0.45359237") * kilogram())
UNIT_DEFINITION(pounds_per_sqinch, pound() * gravity() / (inch() * inch()))
UNIT_DEFINITION(quad, peta() * british_thermal_unit())
UNIT_DEFINITION(quart_imp, gallon_imp() / N(4))
UNIT_DEFINITION(quart_us, gallon_us() / N(4))
UNIT_DEFINITION(radian, Quantity(1))
UNIT_DEFINITION(revolution, N(2) * RealMath::pi() * radian())
UNIT_DEFINITION(revolution_per_minute, revolution() / minute())
UNIT_DEFINITION(rod, R("5.5") * yard())
UNIT_DEFINITION(short_ton, N(2000) * pound())
UNIT_DEFINITION(sidereal_year, R("365.256363004") * day())
UNIT_DEFINITION(siemens, ampere() / volt())
UNIT_DEFINITION(sievert, joule() / kilogram())
UNIT_DEFINITION(speed_of_light, N(299792458) * metre() / second())
UNIT_DEFINITION(square_foot, foot() * foot())
UNIT_DEFINITION(square_inch, inch() * inch())
UNIT_DEFINITION(square_kilometre, kilo() * kilo() * square_metre())
UNIT_DEFINITION(square_metre, metre() * metre())
UNIT_DEFINITION(square_mile, mile() * mile())
UNIT_DEFINITION(square_millimetre, milli() * milli() * square_metre())
UNIT_DEFINITION(square_yard, yard() * yard())
UNIT_DEFINITION(steradian, Quantity(1))
UNIT_DEFINITION(stone, N(14) * pound())
UNIT_DEFINITION(tablespoon, N(15) * milli() * litre())
UNIT_DEFINITION(tablespoon_au, R("0.02") * litre())
UNIT_DEFINITION(tablespoon_imp, gallon_imp() / N(256))
UNIT_DEFINITION(tablespoon_us, gallon_us() / N(256))
UNIT_DEFINITION(teaspoon, N(5) * milli() * litre())
UNIT_DEFINITION(teaspoon_imp, gallon_imp() / N(768))
UNIT_DEFINITION(teaspoon_us, gallon_us() / N(768))
UNIT_DEFINITION(tesla, weber() / square_metre())
UNIT_DEFINITION(tonne, mega() * gram())
UNIT_DEFINITION(torr, atmosphere() / N(760))
UNIT_DEFINITION(tropical_year, R("365.242190402") * day())
UNIT_DEFINITION(turn, N(2) * RealMath::pi() * radian())
UNIT_DEFINITION(volt, watt() / ampere())
UNIT_DEFINITION(watt, joule() / second())
UNIT_DEFINITION(weber, volt() * second())
UNIT_DEFINITION(week, N(7) * day())
UNIT_DEFINITION(yard, N(36) * inch())

#undef UNIT_DEFINITION

} // namespace Units
