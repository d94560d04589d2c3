// Angle units: the angle-mode letters and symbols, the angle kind of a name,
// mode-relative angle values and the conversion of an angle shown in an
// angle unit into plain radians.
#include "units.h"

#include "glyphs.h"
#include "quantitymath.h"
#include "unitvalues.h"

namespace Units {

// Recognises angle unit spellings and turns them into values. Spellings are first reduced to a
// kind by angleUnitKind, and the rest of the code works on that kind. From there two paths part:
// angleUnitValue expresses one unit of a kind in the unit of the current angle mode, while
// angleValue ignores the mode and rewrites a quantity in place as plain radians. Wherever a mode
// letter is read, a letter without a case of its own counts as radian.
QString angleUnitSymbol(char mode)
{
    switch (mode) {
    case 'd': return UnitSymbol::degree;
    case 'g': return UnitSymbol::gradian;
    case 't': return UnitSymbol::turn;
    case 'v': return UnitSymbol::revolution;
    default: return UnitSymbol::radian;
    }
}

// The masculine ordinal looks like the degree sign and is folded into it, so both spellings reach
// the same comparison in angleUnitKind.
QString normalizedAngleUnitName(const QString &name)
{
    return name.trimmed().toLower().replace(QChar(Glyph::masculineOrdinal), QChar(Glyph::degreeSign));
}

int angleUnitKind(const QString &name)
{
    const QString n = normalizedAngleUnitName(name);
    if (n.isEmpty())
        return NoAngle;
    // Kind by kind, each kind's names in their fixed order; the first equal
    // name decides.
    if (n == unitIdentifier(8) || n == UnitSymbol::radian)
        return RadianAngle;
    if (n == unitIdentifier(42) || n == AltSymbol::deg || n == UnitSymbol::degree)
        return DegreeAngle;
    if (n == UnitName::gradian || n == UnitSymbol::gradian)
        return GradianAngle;
    if (n == UnitName::turn || n == UnitSymbol::turn || n == UnitName::revolution
        || n == UnitSymbol::revolution)
        return TurnAngle;
    if (n == unitIdentifier(43) || n == AltSymbol::arcmin || n == UnitSymbol::arcminute)
        return ArcminuteAngle;
    if (n == unitIdentifier(44) || n == AltSymbol::arcsec || n == UnitSymbol::arcsecond)
        return ArcsecondAngle;
    if (n == unitIdentifier(45) || n == UnitSymbol::milliarcsecond)
        return MilliarcsecondAngle;
    if (n == unitIdentifier(46) || n == UnitSymbol::microarcsecond || n == AltSymbol::uas)
        return MicroarcsecondAngle;
    return NoAngle;
}

bool isAngleUnitName(const QString &name)
{
    return angleUnitKind(name) != NoAngle;
}

// One unit of the kind is divided by one unit of the mode, so a turn in mode 'd' gives 360. A kind
// without a case yields a plain 0 that carries no angle symbol.
Quantity angleUnitValue(int kind, char mode)
{
    Quantity numerator;
    switch (kind) {
    case RadianAngle: numerator = radian(); break;
    case DegreeAngle: numerator = degree(); break;
    case GradianAngle: numerator = gradian(); break;
    case TurnAngle: numerator = turn(); break;
    case ArcminuteAngle: numerator = arcminute(); break;
    case ArcsecondAngle: numerator = arcsecond(); break;
    case MilliarcsecondAngle: numerator = milliarcsecond(); break;
    case MicroarcsecondAngle: numerator = microarcsecond(); break;
    default: return Quantity(0);
    }
    Quantity divisor;
    switch (mode) {
    case 'd': divisor = degree(); break;
    case 'g': divisor = gradian(); break;
    // Both letters share the turn as divisor; they differ only in the symbol that angleUnitSymbol
    // returns.
    case 't':
    case 'v': divisor = turn(); break;
    default: divisor = radian(); break;
    }
    // The quotient's own name is replaced at once: any context names it alike.
    Quantity value = numerator.dividedBy(divisor, EngineContext());
    // The quotient already counts units of the mode, so the display unit has the value 1 and only
    // adds the symbol.
    value.setDisplayUnit(ComplexNumber(RealNumber(1)), angleUnitSymbol(mode));
    return value;
}

// Returns false and leaves *q as it was for null, an array, a quantity without a unit or a unit
// that is no angle.
bool angleValue(Quantity *q, const EngineContext &engine)
{
    if (!q || q->isArray() || !q->hasUnit())
        return false;
    const int kind = angleUnitKind(q->unitName());
    switch (kind) {
    case RadianAngle:
        break;
    case DegreeAngle:
        *q = QuantityMath::degreesToRadians(*q, engine);
        break;
    case GradianAngle:
        *q = QuantityMath::gradiansToRadians(*q, engine);
        break;
    case TurnAngle:
        *q = q->times(Quantity(2).times(QuantityMath::pi(), engine), engine);
        break;
    // The degree conversion makes arcminutes 60 times too large, hence the division: 90 arcminutes
    // give π/2, then π/120, which is 1.5 degrees. The smaller units below work the same way with
    // larger divisors.
    case ArcminuteAngle:
        *q = QuantityMath::degreesToRadians(*q, engine) / 60;
        break;
    case ArcsecondAngle:
        *q = QuantityMath::degreesToRadians(*q, engine) / 3600;
        break;
    case MilliarcsecondAngle:
        *q = QuantityMath::degreesToRadians(*q, engine) / 3600000;
        break;
    case MicroarcsecondAngle:
        // Beyond the 32-bit range: read from text.
        *q = QuantityMath::degreesToRadians(*q, engine) / RealNumber("3600000000");
        break;
    default:
        return false;
    }
    // The number now counts radians, so the old unit name must go, or it would label the result
    // wrongly.
    q->stripUnits();
    return true;
}

QString degreeAlias()
{
    return AltSymbol::deg;
}

} // namespace Units
