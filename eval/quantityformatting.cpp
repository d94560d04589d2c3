// Quantity to text for result lines, clipboard texts, variable values and
// tool tips.
#include "quantityformatting.h"

#include "glyphs.h"
#include "numberformatting.h"
#include "displayunit.h"
#include "evalcontext.h"
#include "quantity.h"
#include "rational.h"
#include "realmath.h"
#include "textpredicates.h"
#include "textrewrites.h"
#include "unitnotation.h"
#include "units.h"
#include "unitvalues.h"

#include <algorithm>

namespace NumberFormatting {

namespace {

// Decimal prefix bits of a unit's prefix policy.
constexpr int kDecimalPrefixBits = 1 | 2 | 4 | 8;

bool isEffectivelyRealValue(const ComplexNumber &z)
{
    return !z.isNan() && z.isNearReal();
}

// The unit name after the value text becomes "[symbols]".
QString bracketUnitTail(const QString &text)
{
    const int close = int(text.size()) - 1;
    if (text.endsWith(QLatin1Char(']'))) {
        const int open = int(text.lastIndexOf(QLatin1Char('[')));
        if (open >= 0 && open < close) {
            return text.left(open + 1) + UnitNotation::symbolicUnitExpression(text.mid(open + 1, close - open - 1))
                + QLatin1Char(']');
        }
    }
    // The value text ends at the first space; a parenthesised complex value
    // (which contains spaces in its polar forms) ends at its ")".
    int first = -1;
    if (text.startsWith(QLatin1Char('('))) {
        const int paren = matchingCloseParenthesis(text, 0);
        if (paren >= 0)
            first = int(text.indexOf(QLatin1Char(' '), paren + 1));
    } else {
        first = int(text.indexOf(QLatin1Char(' ')));
    }
    if (first < 0)
        return text;
    const int last = int(text.lastIndexOf(QLatin1Char(' ')));
    int boundary = first;
    if (first < last) {
        const QString between = text.mid(first, last - first).trimmed();
        if ((between.startsWith(QChar(Glyph::multiplicationSign)) || between.startsWith(QLatin1Char('*')))
            && between.contains(QLatin1String("10")))
            boundary = last;
    }
    if (boundary >= text.size() - 1)
        return text;
    return text.left(boundary) + QLatin1Char('[') + UnitNotation::symbolicUnitExpression(text.mid(boundary + 1))
        + QLatin1Char(']');
}

// The finishing touches: typographic minus, middle dots for runs of white space.
QString finishText(const QString &text)
{
    // Without a hyphen-minus or white space nothing changes.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar ch) { return ch == u'-' || ch.isSpace(); }))
        return text;
    QString out = text;
    out.replace(QLatin1Char('-'), QChar(Glyph::minusSign));
    bool previousIsSpace = false;
    for (int i = 0; i < out.size(); ++i) {
        const bool isSpace = out.at(i).isSpace();
        if (isSpace && previousIsSpace)
            out[i] = QChar(Glyph::middleDot);
        previousIsSpace = isSpace;
    }
    return out;
}

} // namespace

QString formatQuantity(const Quantity &value, const EvalContext &context)
{
    return formatQuantityAs(value, 0, context.main.precision, context.complexNumbers, context.main.complexForm,
                            context);
}

namespace {

// The number base of a notation letter: b binary, h hexadecimal, o octal,
// anything else decimal.
RealNumber::Format::Base baseOfNotation(char notation)
{
    switch (notation) {
    case 'b':
        return RealNumber::Format::BaseBinary;
    case 'h':
        return RealNumber::Format::BaseHexadecimal;
    case 'o':
        return RealNumber::Format::BaseOctal;
    default:
        return RealNumber::Format::BaseDecimal;
    }
}

// The decimal display mode of a notation letter: e scientific, f fixed,
// n engineering, s sexagesimal, anything else general.
RealNumber::Format::Mode modeOfNotation(char notation)
{
    switch (notation) {
    case 'e':
        return RealNumber::Format::ModeScientific;
    case 'f':
        return RealNumber::Format::ModeFixed;
    case 'n':
        return RealNumber::Format::ModeEngineering;
    case 's':
        return RealNumber::Format::ModeSexagesimal;
    default:
        return RealNumber::Format::ModeGeneral;
    }
}

// The complex form of a form letter: r cartesian, e exponential,
// t trigonometric, c cis, p phasor; unset for anything else.
ComplexNumber::Format::Form formOfLetter(char complexForm)
{
    switch (complexForm) {
    case 'r':
        return ComplexNumber::Format::FormCartesian;
    case 'e':
        return ComplexNumber::Format::FormExponential;
    case 't':
        return ComplexNumber::Format::FormTrigonometric;
    case 'c':
        return ComplexNumber::Format::FormCis;
    case 'p':
        return ComplexNumber::Format::FormPhasor;
    default:
        return ComplexNumber::Format::FormUnset;
    }
}

// The value's own format with its unset fields filled from the notation,
// precision and complex form asked for.
Quantity::Format resolvedFormat(const Quantity::Format &own, char notation, int precision, bool complexNumbers,
                                char complexForm, const EvalContext &context)
{
    Quantity::Format format = own;
    if (format.base == RealNumber::Format::BaseUnset)
        format.base = baseOfNotation(notation);
    // Other bases show fixed digits.
    if (format.mode == RealNumber::Format::ModeUnset)
        format.mode = format.base == RealNumber::Format::BaseDecimal ? modeOfNotation(notation)
                                                                       : RealNumber::Format::ModeFixed;
    if (own.precision == RealNumber::Format::PrecisionUnset)
        format.precision = precision;
    // Trailing zeros go as the context says.
    format.trim = context.removeTrailingZeroes;
    if (own.form == ComplexNumber::Format::FormUnset && complexNumbers)
        format.form = formOfLetter(complexForm);
    return format;
}

// Scientific units: the value shows the unit that takes the decimal prefixes.
// An angle's number counts units of the angle mode, so the radian it is shown
// in has the value of one radian in that mode, not the catalogue's 1.
void useScientificUnit(Quantity &value, const EngineContext &engine)
{
    if (!value.hasUnit() && !value.isDimensionless()) {
        value.cleanDimension();
        Units::findDisplayUnit(value, engine);
    }
    if (!value.hasUnit())
        return;
    const int id = findUnitIdByName(value.unitName());
    if (!(Units::prefixPolicy(id) & kDecimalPrefixBits))
        return;
    const QString symbol = Units::prefixableSymbol(id);
    const int angleKind = Units::angleUnitKind(symbol);
    const ComplexNumber unitValue = angleKind != Units::NoAngle
                                        ? Units::angleUnitValue(angleKind, engine.angleUnit).numericValue()
                                        : Units::prefixableValue(id);
    if (!symbol.isEmpty() && isEffectivelyRealValue(unitValue) && !unitValue.re.isNearZero())
        value.setDisplayUnit(unitValue, symbol);
}

// A degrees-minutes-seconds or hours-minutes-seconds value as the engine
// gets it: a time in plain seconds, an angle in arcseconds of the angle
// mode, a negative value made positive (the sign goes back afterwards).
struct SexagesimalValue
{
    bool isAngle = false;
    bool isTime = false;
    bool negative = false;
};

SexagesimalValue prepareSexagesimal(Quantity &value, char angleMode)
{
    SexagesimalValue s;
    // A complex value has no degrees, minutes and seconds; it keeps its
    // plain text.
    if (!value.numericValue().isRealAsShown())
        return s;
    s.isAngle = value.isDimensionless();
    const Quantity::Dimension dimension = value.getDimension();
    s.isTime = dimension.size() == 1 && dimension.contains(Quantity::Time)
               && dimension.value(Quantity::Time).numerator == 1
               && dimension.value(Quantity::Time).denominator == 1;
    if (s.isTime) {
        value.stripUnits();
        value.clearDimension();
    }
    if (s.isAngle) {
        value.stripUnits();
        ComplexNumber degrees = value.numericValue();
        switch (angleMode) {
        case 'r':
            degrees = degrees / (RealMath::pi() / RealNumber(180));
            break;
        case 'g':
            degrees = degrees / (RealNumber(200) / RealNumber(180));
            break;
        case 't':
        case 'v':
            degrees = degrees * RealNumber(360);
            break;
        default:
            break;
        }
        value.setNumericValue(degrees * RealNumber(3600));
    }
    if (value.numericValue().re.isNegative()) {
        value.setNumericValue(-value.numericValue());
        s.negative = true;
    }
    return s;
}

// The quotient and remainder of a run of decimal digits divided by a small
// divisor, by long division on the digits, so that no digit is lost however
// long the run; the quotient without leading zeros ("0" for none).
QString divideDigits(QStringView digits, int divisor, int *remainder)
{
    Q_ASSERT(divisor > 0 && remainder);
    QString quotient;
    quotient.reserve(digits.size());
    int rest = 0;
    for (const QChar ch : digits) {
        Q_ASSERT(ResultLineFormatUtils::isAsciiDigit(ch));
        rest = rest * 10 + (ch.unicode() - u'0');
        const int digit = rest / divisor;
        rest %= divisor;
        if (digit != 0 || !quotient.isEmpty())
            quotient += QChar(u'0' + digit);
    }
    *remainder = rest;
    return quotient.isEmpty() ? QStringLiteral("0") : quotient;
}

// Two digits of minutes or seconds.
QString twoDigits(int n)
{
    Q_ASSERT(n >= 0 && n < 60);
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The engine's text of a value in seconds (or arcseconds) as "d°mm′ss″"
// (angle) or "h:mm:ss" (time), the fraction of the seconds as the text has
// it. The whole seconds are divided exactly on their digits, so that each
// field is in range and the fields add up to the value however large it is.
// A value too large for the engine to write out (it writes an exponent
// then) shows its degrees or hours in the engine's digits, with minutes and
// seconds zero to those digits (the last of which stands for far more than
// an hour). Any other text is returned unchanged.
QString sexagesimalMarks(const QString &text, const Quantity &value, bool isTime, const EngineContext &engine)
{
    const QString degreeMark = isTime ? QStringLiteral(":") : QString(QChar(Glyph::degreeSign));
    const QString minuteMark = isTime ? QStringLiteral(":") : QString(QChar(Glyph::prime));
    const QString secondMark = isTime ? QString() : QString(QChar(Glyph::doublePrime));
    const int dot = int(text.indexOf(QLatin1Char('.')));
    const QStringView whole = QStringView(text).left(dot < 0 ? text.size() : dot);
    const QStringView fraction = QStringView(text).mid(whole.size());
    const bool positional = !whole.isEmpty()
        && std::all_of(whole.begin(), whole.end(), ResultLineFormatUtils::isAsciiDigit)
        && std::all_of(fraction.begin() + (fraction.isEmpty() ? 0 : 1), fraction.end(),
                       ResultLineFormatUtils::isAsciiDigit);
    if (!positional) {
        const RealNumber seconds = value.numericValue().re;
        if (text.isEmpty() || seconds.isNan() || !value.numericValue().isRealAsShown())
            return text;
        const RealNumber degrees = seconds / RealNumber(3600);
        return RealMath::format(degrees, RealNumber::Format::Scientific(), engine) + degreeMark + twoDigits(0) + minuteMark
            + twoDigits(0) + secondMark;
    }
    int rest = 0;
    const QString degrees = divideDigits(whole, 3600, &rest);
    return degrees + degreeMark + twoDigits(rest / 60) + minuteMark + twoDigits(rest % 60) + fraction.toString()
        + secondMark;
}

// The engine's text of value made final: the sign taken off for a
// sexagesimal form back in front, the style's radix character, the unit name
// in its bracket form, typographic minus and middle dots.
QString finishedQuantityText(QString text, const Quantity &value, const SexagesimalValue &prepared,
                             const EvalContext &context)
{
    if (prepared.negative)
        text.insert(0, QLatin1Char('-'));
    if (context.radixCharacterForStyle() == ',')
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    if (!value.isArray() && (value.hasUnit() || !value.isDimensionless()))
        text = bracketUnitTail(text);
    return finishText(text);
}

} // namespace

QString formatQuantityAs(const Quantity &input, char notation, int precision, bool complexNumbers,
                         char complexForm, const EvalContext &context)
{
    // The letters the number engine writes with: the context's imaginary
    // unit, angle unit and rounding.
    const EngineContext engine = context.engine();
    // Without a notation of its own the context's main notation applies.
    if (notation == 0)
        notation = context.main.notation;

    // The value's own format; the steps below fill unset fields.
    const Quantity::Format own = input.getFormat();
    const Quantity::Format format = resolvedFormat(own, notation, precision, complexNumbers, complexForm, context);
    QString text;

    // A rational notation, or a value that asks for one, is shown as a
    // fraction.
    const bool ownBaseUnset = own.base == RealNumber::Format::BaseUnset;
    const bool ownModeUnset = own.mode == RealNumber::Format::ModeUnset;
    if ((ownBaseUnset && ownModeUnset && notation == 'r')
        || (own.precision == RealNumber::Format::PrecisionRational
            && (ownBaseUnset || own.base == RealNumber::Format::BaseDecimal)
            && own.mode != RealNumber::Format::ModeSexagesimal))
        text = rationalApproximationText(input, engine);

    const bool array = input.isArray();
    const bool decimal = format.base == RealNumber::Format::BaseDecimal;
    const bool scientificUnit =
        decimal && (format.mode == RealNumber::Format::ModeScientific || notation == 'e') && !array;
    const bool sexagesimal = decimal && format.mode == RealNumber::Format::ModeSexagesimal && !array;
    // The value is written as it is, with no copy, unless a step below
    // changes it or its own format would take part: the engine merges the
    // value's format over the one given, which leaves that one as it is
    // except for an own trim flag that the context does not set.
    const bool asItIs = !scientificUnit && !sexagesimal && !array && (!own.trim || format.trim);
    if (asItIs) {
        if (text.isEmpty())
            text = Quantity::format(input, format, engine);
        return finishedQuantityText(std::move(text), input, SexagesimalValue(), context);
    }

    Quantity value = input;
    if (scientificUnit)
        useScientificUnit(value, engine);

    // Degrees-minutes-seconds and hours-minutes-seconds values are prepared
    // for the engine.
    const SexagesimalValue prepared = sexagesimal ? prepareSexagesimal(value, context.angleMode) : SexagesimalValue();

    // The number engine writes the value.
    if (text.isEmpty()) {
        value.setFormat(format);
        text = Quantity::format(value, format, engine);
    }
    if (sexagesimal && (prepared.isAngle || prepared.isTime))
        text = sexagesimalMarks(text, value, prepared.isTime, engine);
    return finishedQuantityText(std::move(text), value, prepared, context);
}

QString rationalApproximationText(const Quantity &input, const EngineContext &engine)
{
    if (input.isNan() || input.isArray())
        return QString();
    Quantity value = input;
    if (!value.hasUnit() && !value.isDimensionless()) {
        value.cleanDimension();
        Units::findDisplayUnit(value, engine);
    }
    const ComplexNumber v = value.numericValue() / value.unit();
    if (v.isNan() || !v.isRealAsShown())
        return QString();
    // A temperature in degrees Celsius or Fahrenheit is held in kelvin: its
    // fraction is the one on its own scale, as its decimal text shows it.
    RealNumber shown = v.re;
    RealNumber onScale;
    if (Units::convertFromBase(value.unitName(), shown, &onScale))
        shown = onScale;

    QString text = exactFormOfValue(value, shown);
    if (!text.isEmpty())
        return text;

    static const RealNumber tolerance("1e-60");
    Rational r;
    if (!Rational::approximate(shown, 1000000, tolerance, &r))
        return QString();
    text = r.denominator == 1 ? QString::number(r.numerator)
                              : fractionText(QString::number(r.numerator), r.denominator);
    if (!value.unitName().isEmpty())
        text += QStringLiteral("[%1]").arg(value.unitName());
    return text;
}

int findUnitIdByName(const QString &unitName)
{
    const QString key = Units::normalizedUnitName(unitName);
    const int direct = Units::unitId(key);
    if (direct != 0)
        return direct;

    struct Candidate {
        QString key;
        const Units::Prefix *prefix;
    };
    QList<Candidate> candidates;
    for (const Units::Prefix &prefix : Units::siPrefixes()) {
        candidates.append({Units::normalizedUnitName(prefix.symbol), &prefix});
        candidates.append({Units::normalizedUnitName(prefix.name), &prefix});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.key.size() > b.key.size(); });
    for (const Candidate &c : candidates) {
        if (c.key.isEmpty() || !key.startsWith(c.key) || key.size() <= c.key.size())
            continue;
        const int id = Units::unitId(key.mid(c.key.size()));
        const int policy = Units::prefixPolicy(id);
        if ((policy & kDecimalPrefixBits) && Units::isPrefixAllowed(policy, *c.prefix, false))
            return id;
    }
    return 0;
}

} // namespace NumberFormatting
