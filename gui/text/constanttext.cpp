#include "constanttext.h"

namespace {

// The catalogue's value texts of the two constants inserted by symbol.
constexpr QStringView PiValue = u"3.14159265358979323846264338327950288419716939937511";
constexpr QStringView EulerValue = u"2.71828182845904523536028747135266249775724709369996";
// The domain code of the mathematical constants.
constexpr int MathematicsDomain = 1;

} // namespace

QString constantInsertText(const Constants::Constant &constant)
{
    const QString unit = constantUnitText(constant);
    if (unit.isEmpty()) {
        if (constant.domain == MathematicsDomain && constant.value == PiValue)
            return QStringLiteral(u"\u03C0");
        if (constant.domain == MathematicsDomain && constant.value == EulerValue)
            return QStringLiteral("e");
        return constant.value;
    }
    return QStringLiteral(u"%1\u00A0[%2]").arg(constant.value, unit);
}

QString constantUnitText(const Constants::Constant &constant)
{
    return constant.unit;
}
