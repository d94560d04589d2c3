// Units: the catalogue of built-in units.
//
// Holds the fixed numbering shared by the catalogue and the quantity layer
// (eight base dimensions, 137 unit ids, kind ids), the unit table with one
// record per unit, the SI and binary prefix tables, the registry of every
// accepted spelling of a unit (prefixed ones included) with its lookups, the
// angle units, the resolution of a unit spelling to its value (angle units
// in the angle unit of the caller's engine context), and the small helpers
// with which the display-unit choice scores and compares unit names.
//
// Invariants:
// - Every table, index and registry is built once, on first use, from the
//   unit table and the prefix tables, and never changes afterwards. Only the
//   resolution caches grow, and only the angle cache is ever dropped (when a
//   resolution asks for another angle unit or exponent style).
// - Every walk over all units goes through sortedUnitIds() in ascending id
//   order, so whenever two units could answer a question the lower id wins.
//   Nothing walks the unit table in its hash order.
// - Spellings are matched exactly and case-sensitively; case-insensitive
//   matching goes through normalizedUnitName() and unitId().
// - The base-dimension names are written into session files and never change.
//
// Error discipline: nothing here reports an error. Lookups of an id, name or
// index that a table does not hold give a neutral answer (empty string, 0,
// false with the output untouched, the default record, the dimensionless 1);
// arithmetic errors travel inside the returned Quantity values.
//
// Threads: any number at once. The lazily built tables are function-local
// statics (safe against concurrent first calls) and only read afterwards;
// each thread keeps resolution caches of its own.
//
// Unit values (one accessor per unit identifier, Units::second() ...) are
// declared in unitvalues.h, the display-unit choice in displayunit.h.
#pragma once

#include <array>

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "complexnumber.h"
#include "quantity.h"
#include "rational.h"
#include "realnumber.h"

// Hash of a dimension map, for hash tables keyed by Quantity::Dimension: the
// entries in ascending id order, each id, numerator and denominator mixed with
// the 64-bit integer mixer of Qt's integer hash (seed 0) and folded with the
// golden-ratio combine step (Boost's hash_combine). An empty map gives seed.
size_t qHash(const Quantity::Dimension &dimension, size_t seed = 0) noexcept;

namespace Units {

// ---- base dimensions and unit ids --------------------------------------------

struct BaseDimension
{
    int id;
    QString name;
};

// The eight base dimensions in their stored order: 3 "mass", 1 "length",
// 2 "time", 4 "electric current", 5 "temperature", 6 "amount",
// 7 "luminous intensity", 8 "information".
const std::array<BaseDimension, 8> &baseDimensions();
// The name of a base-dimension id; empty for any other id.
QString baseDimensionName(int id);
// Exact, case-sensitive match of name; writes the id and answers true, else
// false with *id unchanged. A null id answers false.
bool baseDimensionId(const QString &name, int *id);
// 3, 1, 2, 4, 5, 6, 7, 8: the order in which base-unit terms are written.
const QList<int> &baseDimensionDisplayOrder();

// Every unit id of the unit table, ascending (137 ids; 67, 105, 106 unused).
const QList<int> &sortedUnitIds();
// The table's keys sorted ascending (the builder behind sortedUnitIds()).
QList<int> buildSortedUnitIds();

// ---- unit table ------------------------------------------------------------------

enum UnitClass : int {
    SiBase = 0,
    SiDerived = 1,
    AcceptedWithSi = 2,
    Other = 3,
};

// Which prefixes may precede a unit's symbol (bit mask).
enum PrefixPolicy : int {
    NoPrefixes = 0,
    SiSubmultiples = 1, // milli ... quecto
    SiMultiples = 2,    // kilo ... quetta
    DeciCenti = 4,
    DecaHecto = 8,
    BinaryPrefixes = 16,
};

using ValueAccessor = Quantity (*)();
using AffineConversionFunction = RealNumber (*)(const RealNumber &);

struct UnitRecord
{
    QString identifier;
    // Untranslated English display name (ASCII source text of a translation
    // in the context "Editor"); never null.
    const char *displayName = "";
    QString symbol;
    QStringList alternativeSymbols;
    int unitClass = SiBase;
    // Kind ids in ascending order: 1..8 base dimensions, 9..39 further kinds.
    QList<int> kinds;
    int prefixPolicy = NoPrefixes;
    ValueAccessor value = nullptr;
    // Set only for degree Celsius and degree Fahrenheit: into / out of kelvin.
    AffineConversionFunction toBase = nullptr;
    AffineConversionFunction fromBase = nullptr;
};

// The 137 built-in units keyed by id. value(id) of an absent id is the
// default record (class 0 like an SI base unit: test presence first).
const QHash<int, UnitRecord> &unitTable();
QString unitIdentifier(int id);
QString unitSymbol(int id);
int prefixPolicy(int id);
// Fixed test on the id: 10..22 and 24..29 (hertz ... henry, lumen ... katal).
bool isDerivedUnitWithSpecialName(int id);
// 0 "newton metre", 1 "watt second", 2 "volt² ampere", 3 "joule / metre²",
// 4 "joule / metre³"; an empty, null view for any other index.
QStringView productUnitName(int index);
// False for the 28 display names that stay untranslated ("Ampere", "sievert" ...).
bool isTranslatableUnitName(const QString &displayName);
QString arcminuteAlias(); // "arcmin"
QString arcsecondAlias(); // "arcsec"

// ---- unit name constants ---------------------------------------------------------
// Every identifier, symbol and alternative symbol of the unit table exists once,
// as one of these constants; the table and every place that recognises a unit by
// name use them. UnitName::x is the identifier of unit x, UnitSymbol::x its symbol.

// The identifiers of the built-in units; each is also the name of its
// constants in UnitName and UnitSymbol.
#define QUARK_UNIT_IDS(X) \
    X(second) \
    X(metre) \
    X(kilogram) \
    X(ampere) \
    X(kelvin) \
    X(mole) \
    X(candela) \
    X(radian) \
    X(steradian) \
    X(hertz) \
    X(newton) \
    X(pascal) \
    X(joule) \
    X(watt) \
    X(coulomb) \
    X(volt) \
    X(farad) \
    X(ohm) \
    X(siemens) \
    X(weber) \
    X(tesla) \
    X(henry) \
    X(degree_celsius) \
    X(lumen) \
    X(lux) \
    X(becquerel) \
    X(gray) \
    X(sievert) \
    X(katal) \
    X(cubic_metre) \
    X(cubic_millimetre) \
    X(cubic_centimetre) \
    X(cubic_decimetre) \
    X(cubic_kilometre) \
    X(square_millimetre) \
    X(square_kilometre) \
    X(square_metre) \
    X(minute) \
    X(hour) \
    X(day) \
    X(astronomical_unit) \
    X(degree) \
    X(arcminute) \
    X(arcsecond) \
    X(milliarcsecond) \
    X(microarcsecond) \
    X(hectare) \
    X(litre) \
    X(tonne) \
    X(dalton) \
    X(electronvolt) \
    X(acre) \
    X(angstrom) \
    X(atmosphere) \
    X(atomic_mass_unit) \
    X(bar) \
    X(bit) \
    X(british_thermal_unit) \
    X(byte) \
    X(calorie) \
    X(carat) \
    X(cup) \
    X(cup_imp) \
    X(cup_jp) \
    X(cup_us) \
    X(degree_fahrenheit) \
    X(fathom) \
    X(fluid_ounce_imp) \
    X(fluid_ounce_us) \
    X(fluid_dram_imp) \
    X(fluid_dram_us) \
    X(foot) \
    X(square_foot) \
    X(cubic_foot) \
    X(furlong) \
    X(gallon_imp) \
    X(gallon_us) \
    X(gill_imp) \
    X(gill_us) \
    X(gradian) \
    X(grain) \
    X(gram) \
    X(hartley) \
    X(hartree_energy_unit) \
    X(horsepower) \
    X(inch) \
    X(square_inch) \
    X(cubic_inch) \
    X(karat) \
    X(knot) \
    X(lightminute) \
    X(lightsecond) \
    X(lightyear) \
    X(long_ton) \
    X(mile) \
    X(square_mile) \
    X(cubic_mile) \
    X(mile_per_hour) \
    X(kilometre_per_hour) \
    X(nat) \
    X(nautical_mile) \
    X(ounce) \
    X(parsec) \
    X(pint_imp) \
    X(pint_us) \
    X(pound) \
    X(pounds_per_sqinch) \
    X(quart_imp) \
    X(quart_us) \
    X(barrel_oil) \
    X(barrel_beer_us) \
    X(rod) \
    X(square_yard) \
    X(cubic_yard) \
    X(short_ton) \
    X(stone) \
    X(tablespoon) \
    X(tablespoon_au) \
    X(tablespoon_imp) \
    X(tablespoon_us) \
    X(dessert_spoon) \
    X(teaspoon) \
    X(teaspoon_imp) \
    X(teaspoon_us) \
    X(torr) \
    X(turn) \
    X(revolution) \
    X(revolution_per_minute) \
    X(week) \
    X(kilowatt_hour) \
    X(millimetre_of_mercury) \
    X(quad) \
    X(yard) \
    X(century_julian) \
    X(year_julian) \
    X(year_sidereal) \
    X(year_tropical)

#define QUARK_DECLARE_UNIT_CONSTANT(id) extern const QString id;
namespace UnitName {
QUARK_UNIT_IDS(QUARK_DECLARE_UNIT_CONSTANT)
} // namespace UnitName

namespace UnitSymbol {
QUARK_UNIT_IDS(QUARK_DECLARE_UNIT_CONSTANT)
} // namespace UnitSymbol
#undef QUARK_DECLARE_UNIT_CONSTANT

namespace AltSymbol {
extern const QString ordinalC; // ºC (degree_celsius)
extern const QString oC; // oC (degree_celsius)
extern const QString degC; // degC (degree_celsius)
extern const QString Cel; // Cel (degree_celsius)
extern const QString ringC; // ˚C (degree_celsius)
extern const QString cc; // cc (cubic_centimetre)
extern const QString deg; // deg (degree)
extern const QString ring; // ˚ (degree)
extern const QString arcmin; // arcmin (arcminute)
extern const QString arcsec; // arcsec (arcsecond)
extern const QString uas; // uas (microarcsecond)
extern const QString l; // l (litre)
extern const QString ordinalF; // ºF (degree_fahrenheit)
extern const QString oF; // oF (degree_fahrenheit)
extern const QString degF; // degF (degree_fahrenheit)
extern const QString Fah; // Fah (degree_fahrenheit)
extern const QString ringF; // ˚F (degree_fahrenheit)
extern const QString pla; // pla (turn)
} // namespace AltSymbol

// ---- angle units and angle mode ----------------------------------------------------

// Angle kinds: which angle unit a name denotes (0: none).
enum AngleKind : int {
    NoAngle = 0,
    RadianAngle = 1,
    DegreeAngle = 2,
    GradianAngle = 3,
    TurnAngle = 4, // turn or revolution
    ArcminuteAngle = 5,
    ArcsecondAngle = 6,
    MilliarcsecondAngle = 7,
    MicroarcsecondAngle = 8,
};

// 'd' "°", 'g' "gon", 't' "tr", 'v' "rev", anything else "rad".
QString angleUnitSymbol(char mode);
// Trimmed, lower case, º (U+00BA) replaced by ° (U+00B0).
QString normalizedAngleUnitName(const QString &name);
// The angle kind 0..8 of a name (after normalizedAngleUnitName).
int angleUnitKind(const QString &name);
bool isAngleUnitName(const QString &name);
// One unit of the kind expressed in the mode's angle unit, shown under the
// mode's symbol; the dimensionless 0 without display unit for kinds outside 1..8.
Quantity angleUnitValue(int kind, char mode);
// A scalar shown in an angle unit becomes the same angle as a plain number of
// radians without display unit (true), converted under the engine context;
// anything else is left alone (false).
bool angleValue(Quantity *q, const EngineContext &engine);
QString degreeAlias(); // "deg"

// ---- prefixes ---------------------------------------------------------------------

struct Prefix
{
    int id;         // 0..23 SI, 24..33 binary
    QString name;   // "kilo", "kibi"
    QString symbol; // "k", "Ki"; micro is U+00B5
    int exponent;   // power of ten (SI) or of two (binary)
    Quantity value; // exact dimensionless factor
};

// The 24 SI prefixes, quecto first; siPrefixes() is the same table.
const QList<Prefix> &siPrefixTable();
const QList<Prefix> &siPrefixes();
// The 10 binary prefixes, kibi first.
const QList<Prefix> &binaryPrefixes();
// Whether the policy mask admits the prefix; binary says it comes from the
// binary table (then only bit 16 counts).
bool isPrefixAllowed(int policy, const Prefix &prefix, bool binary);
// Name / symbol of a prefix id (SI table first); empty for unknown ids.
QString prefixName(int id);
QString prefixSymbol(int id);
const QList<int> &siPrefixIds();
const QList<int> &binaryPrefixIds();
QList<int> buildSiPrefixIds();
QList<int> buildBinaryPrefixIds();

// ---- unit-name registry -------------------------------------------------------------

// One registered spelling: its unit and its prefix (null when unprefixed),
// pointing into siPrefixTable() or binaryPrefixes().
struct NameEntry
{
    int unitId = 0;
    const Prefix *prefix = nullptr;
};

struct AffineConversion
{
    AffineConversionFunction toBase = nullptr;
    AffineConversionFunction fromBase = nullptr;
};

// Every spelling, keyed exactly as written.
struct NameRegistry
{
    QHash<QString, NameEntry> names;
    QHash<QString, QString> displayNames;       // untranslated display names
    QSet<QString> decaHectoNames;               // formed with deca or hecto
    QSet<QString> angleNames;                   // spellings of plane-angle units
    QHash<QString, AffineConversion> affineConversions; // °C and °F spellings, unprefixed
};

const NameRegistry &nameRegistry();
NameRegistry buildNameRegistry();
// The name, unchanged, is a registered spelling.
bool hasUnitName(const QString &name);
// The name, trimmed and with look-alike characters replaced, is a spelling of
// a unit with an affine conversion (degree Celsius or Fahrenheit).
bool isUnitName(const QString &name);
// Trimmed; one pair of enclosing parentheses removed (length > 2) and trimmed
// again; lower-cased.
QString normalizedUnitName(const QString &text);
// The unit id of a key of the normalised-name index (pass normalizedUnitName
// of a name); 0 when it is not there.
int unitId(const QString &key);
QHash<QString, int> buildUnitIdIndex();
// Untranslated display name of a spelling (falls back to the normalised
// index); empty for unknown names. Translate in the context "Editor".
QString unitDisplayName(const QString &name);
// Every registered spelling, sorted by UTF-16 code units.
const QStringList &sortedUnitNames();
QStringList buildSortedUnitNames();
// Converts value into kelvin / out of kelvin by the unit name of an offset
// temperature scale; false with *result untouched for any other name.
bool convertToBase(const QString &name, const RealNumber &value, RealNumber *result);
bool convertFromBase(const QString &name, const RealNumber &value, RealNumber *result);

// ---- resolution by name ---------------------------------------------------------------

// The registered spelling's unit value times its prefix, without the
// display-unit rules; false (out untouched) when the name is not registered.
bool findUnit(const QString &name, Quantity *out = nullptr);
// The evaluator's lookup: false when the name is not registered; otherwise
// true and, when out is set, it receives the resolved value (angle units in
// the engine context's angle unit, display units named under its exponent
// style, the display-unit rules applied).
bool resolveUnit(const QString &name, const EngineContext &engine, Quantity *out);
// The unit's value scaled by the entry's prefix.
Quantity entryValue(const NameEntry &entry);
// entryValue with the display unit chosen for the spelling as typed.
Quantity namedUnitValue(const QString &name, const NameEntry &entry);
// prefix + angle unit (prefix name case-insensitively, symbol and "u" for
// micro case-sensitively) in the given mode; false when out is null or no
// form matches.
bool resolvePrefixedAngleUnit(const QString &name, char mode, Quantity *out);
// angleSymbol + " second⁻¹" in the engine context's superscript style, else
// angleSymbol + " / second".
QString angleUnitPerSecondName(const QString &angleSymbol, const EngineContext &engine);
// Typed spelling -> display-unit name ("J" -> "joule", "degC" -> "°C" ...).
QHash<QString, QString> buildDisplayNameOverrides();

// ---- unit-name characters ------------------------------------------------------------

// A character of a unit term: a letter or digit, "_", the degree sign and its
// look-alikes º and ˚, µ, Ω, or a character of the superscript range that
// the term's exponent is cut from (isSuperscriptRangeCharacter).
bool isUnitNameCharacter(QChar ch);

// A character of a term in unit notation: a unit-name character or a prime
// mark. Unit notation also takes ′ and ″ as terms of their own, since it
// spells them as the arcminute and arcsecond words before it looks them up.
bool isUnitNotationCharacter(QChar ch);

// A character of a unit name as a user types it in the editor: a letter or
// digit, "_", °, º, µ and its Greek look-alike μ, Ω and the ohm sign, the
// prime marks and the ASCII ' and " typed for them. It leaves out ˚ and the
// superscript signs, because the editor ends a unit name where an exponent
// sign begins, and it takes the look-alikes the editor replaces only after
// typing.
bool isTypedUnitNameCharacter(QChar ch);

// ---- unit-expression helpers ------------------------------------------------------------

// One term of a composite unit name ("metre" with exponent 2).
struct UnitTerm
{
    QString name;
    Rational exponent;
};

struct AngleContent
{
    bool hasAngleUnit = false;
    Rational angleExponent = Rational(0.0);
    int firstAngleKind = NoAngle;
};

// The best candidate of the magnitude-based display-unit search.
struct DisplayCandidate
{
    QString name;
    ComplexNumber unitValue;
    int sizeClass = 3;
    RealNumber magnitude;
};

// What matchPrefixedAngleUnit works on: the (trimmed, look-alike-normalised)
// name, the angle-mode letter and the output.
struct PrefixedAngleMatch
{
    QString name;
    char mode = 'r';
    Quantity *out = nullptr;
};

// What offerDisplayCandidate compares against and updates.
struct DisplayCandidateSearch
{
    Quantity::Dimension target;
    RealNumber value;
    DisplayCandidate *best = nullptr;
};

// The map of (base-dimension id, exponent) pairs; a repeated id keeps the last.
Quantity::Dimension makeDimension(const QList<QPair<int, int>> &pairs);
// 0 coulomb, 1 joule, 2 + position in the display order for a base unit's
// identifier (case-sensitive), 100 otherwise.
int unitTermRank(const UnitTerm &term);
// Sum of w * (|numerator| + denominator when not 1) plus 2 per term; w is 6
// for SI base units, 2 otherwise. Lower is simpler.
int unitNameComplexity(const QList<UnitTerm> &terms);
// The angle units in a unit name and their summed superscript exponent
// (terms after a "/" count negatively).
AngleContent angleUnitContent(const QString &name);
// When match.name starts with prefixText and the rest is an angle unit,
// *match.out = prefixValue * angleUnitValue(kind, match.mode) and true.
bool matchPrefixedAngleUnit(const QString &prefixText, const Quantity &prefixValue,
                            Qt::CaseSensitivity cs, const PrefixedAngleMatch &match);
// Takes the candidate into *search.best when its dimension is the target and
// the displayed number lies in [1, 1000) and is smaller than the best one's.
void offerDisplayCandidate(const QString &name, const Quantity &unitValue,
                           DisplayCandidateSearch &search);
// The magnitude step of offerDisplayCandidate alone, for a candidate whose
// name is not empty and whose dimension and kind are already known to fit.
void offerDisplayCandidateValue(const QString &name, const ComplexNumber &value,
                                DisplayCandidateSearch &search);
// Enters (name, value) into the preferred-unit table under value's cleaned
// dimension, replacing an entry with the same dimension.
void addPreferredUnit(const Quantity &value, const QString &name);

} // namespace Units
