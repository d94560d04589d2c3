// The evaluation context made from the settings record, and the scope that
// lends a context's letters to the number engine for one call.
#include "evalcontext.h"

#include "complexnumber.h"
#include "engineletters.h"
#include "quantitymath.h"
#include "settings.h"

EvalContext EvalContext::fromSettings(const Settings &s)
{
    EvalContext c;
    c.angleMode = s.angleMode;
    c.complexNumbers = s.complexNumbers;
    c.numberFormatStyle = s.numberFormatStyle;
    c.radixCharacter = storedRadixCharacter();
    c.groupIntegerPartOnly = s.digitGroupingIntegerPartOnly;
    c.imaginaryUnit = s.imaginaryUnit;
    c.unitExponentStyle = s.unitNegativeExponentStyle;
    c.roundingMode = s.resultRoundingMode;
    c.main = ResultLineFormat{true, s.mainType, s.mainPrecision, true, s.mainComplexForm};
    c.multipleLines = s.multipleLinesEnabled;
    c.extraLines = {{
        {s.secondaryEnabled, s.secondaryType, s.secondaryPrecision, s.secondaryComplexEnabled,
         s.secondaryComplexForm},
        {s.tertiaryEnabled, s.tertiaryType, s.tertiaryPrecision, s.tertiaryComplexEnabled,
         s.tertiaryComplexForm},
        {s.quaternaryEnabled, s.quaternaryType, s.quaternaryPrecision, s.quaternaryComplexEnabled,
         s.quaternaryComplexForm},
        {s.quinaryEnabled, s.quinaryType, s.quinaryPrecision, s.quinaryComplexEnabled,
         s.quinaryComplexForm},
    }};
    c.simplifyResultExpressions = s.simplifyResultExpressions;
    c.removeTrailingZeroes = s.removeTrailingZeroes;
    return c;
}

EvalContext EvalContext::current()
{
    return fromSettings(*Settings::instance());
}

EvalContext EvalContext::forDisplayScan() const
{
    EvalContext c = *this;
    c.numberFormatStyle = Settings::PlainDot;
    c.radixCharacter = '*';
    return c;
}

char EvalContext::radixCharacterForStyle() const
{
    return Settings::radixCharacterOfStyle(numberFormatStyle);
}

bool EvalContext::isRadixPointCharacter(QChar ch) const
{
    if (ch == QLatin1Char('.') || ch == QLatin1Char(','))
        return true;
    if (radixCharacter == '*')
        return false;
    return ch == QLatin1Char(Settings::radixCharacterFor(radixCharacter));
}

ComplexSwitchScope::ComplexSwitchScope(bool on)
    : saved(QuantityMath::complexNumbersEnabled)
{
    QuantityMath::complexNumbersEnabled = on ? 1 : 0;
}

ComplexSwitchScope::~ComplexSwitchScope()
{
    QuantityMath::complexNumbersEnabled = saved;
}

QString EvalContext::groupSeparator() const
{
    return Settings::groupSeparatorOfStyle(numberFormatStyle);
}

bool EvalContext::hasDigitGrouping() const
{
    return numberFormatStyle != Settings::PlainDot && numberFormatStyle != Settings::PlainComma;
}

bool EvalContext::isIndianGrouping() const
{
    return numberFormatStyle == Settings::IndianCommaDot;
}

EngineModeScope::EngineModeScope(const EvalContext &context)
    : savedComplex(QuantityMath::complexNumbersEnabled)
    , savedImaginaryUnit(ComplexNumber::imaginaryUnit())
    , savedAngleUnit(ComplexNumber::angleUnit())
    , savedRounding(resultRoundingLetter())
    , savedExponentStyle(unitExponentStyleLetter())
{
    QuantityMath::complexNumbersEnabled = context.complexNumbers ? 1 : 0;
    ComplexNumber::setImaginaryUnit(QLatin1Char(context.imaginaryUnit == 'j' ? 'j' : 'i'));
    ComplexNumber::setAngleUnit(context.angleMode);
    // An unknown letter leaves the engine's rounding as it is.
    setResultRoundingLetter(context.roundingMode);
    setUnitExponentStyleLetter(context.unitExponentStyle == 'f' ? 'f' : 's');
}

EngineModeScope::~EngineModeScope()
{
    QuantityMath::complexNumbersEnabled = savedComplex;
    ComplexNumber::setImaginaryUnit(savedImaginaryUnit);
    ComplexNumber::setAngleUnit(savedAngleUnit);
    setResultRoundingLetter(savedRounding);
    setUnitExponentStyleLetter(savedExponentStyle);
}
