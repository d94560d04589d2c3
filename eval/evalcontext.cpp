// The evaluation context made from the settings record, an entry's context
// over the choices of the moment, and the engine context of a context.
#include "evalcontext.h"

#include "settings.h"

namespace {

// Lower case only; anything else, a zero character included, is refused, and evalContext then puts
// 'a' in its place.
bool isRoundingLetter(char c)
{
    return c == 'a' || c == 'e' || c == 'm' || c == 'p' || c == 'z';
}

} // namespace

// ---- extra result lines --------------------------------------------------------------------

ResultSlotList::ResultSlotList(std::initializer_list<ResultSlot> list)
{
    for (const ResultSlot &slot : list)
        append(slot);
}

const ResultSlot &ResultSlotList::at(qsizetype k) const
{
    // k must be below count, not merely below Capacity: clear() resets only the count, so slots
    // past it may still hold old lines.
    Q_ASSERT(k >= 0 && k < count);
    return lines[size_t(k)];
}

void ResultSlotList::append(const ResultSlot &slot)
{
    // In builds where Q_ASSERT is compiled out, the test below drops a fifth slot instead of
    // writing past the array.
    Q_ASSERT(count < Capacity);
    if (count < Capacity)
        lines[size_t(count++)] = slot;
}

bool ResultSlotList::operator==(const ResultSlotList &o) const
{
    // The counts must be compared first, since std::equal gets no end for the second list. Slots
    // beyond the count are not compared, so leftovers after clear() do not make equal lists
    // differ.
    return count == o.count && std::equal(begin(), end(), o.begin());
}

// ---- contexts ------------------------------------------------------------------------------

EvalContext EvalContext::fromSettings(const Settings &s)
{
    EvalContext c;
    c.main = ResultSlot{s.mainType, s.mainPrecision, s.mainComplexForm};
    // The extra lines that are shown, in their order: a disabled line leaves
    // no gap, and its complex switch goes with the line.
    if (s.multipleLinesEnabled) {
        const struct
        {
            bool enabled;
            ResultSlot slot;
            bool complexEnabled;
        } lines[MaximumExtraLines] = {
            {s.secondaryEnabled, {s.secondaryType, s.secondaryPrecision, s.secondaryComplexForm},
             s.secondaryComplexEnabled},
            {s.tertiaryEnabled, {s.tertiaryType, s.tertiaryPrecision, s.tertiaryComplexForm},
             s.tertiaryComplexEnabled},
            {s.quaternaryEnabled, {s.quaternaryType, s.quaternaryPrecision, s.quaternaryComplexForm},
             s.quaternaryComplexEnabled},
            {s.quinaryEnabled, {s.quinaryType, s.quinaryPrecision, s.quinaryComplexForm},
             s.quinaryComplexEnabled},
        };
        for (const auto &line : lines) {
            if (!line.enabled)
                continue;
            // Must come before the append, while size() is still the index the slot is about to
            // take. With only the tertiary and quinary lines enabled, their slots and switches
            // land at 0 and 1, and switches 2 and 3 keep their default of true.
            c.extraComplexEnabled[size_t(c.extra.size())] = line.complexEnabled;
            c.extra.append(line.slot);
        }
    }
    c.complexNumbers = s.complexNumbers;
    c.imaginaryUnit = s.imaginaryUnit;
    c.angleMode = s.angleMode;
    c.unitExponentStyle = s.unitNegativeExponentStyle;
    c.roundingMode = s.resultRoundingMode;
    c.numberFormatStyle = s.numberFormatStyle;
    c.radixCharacter = Settings::storedRadixCharacter();
    // The three radix fields start out equal. They part later: inputContext and forDisplayScan
    // replace radixCharacter alone, and evalContext brings in the entry's inputRadixCharacter.
    c.currentRadixCharacter = c.radixCharacter;
    c.inputNumberFormatStyle = c.numberFormatStyle;
    c.inputRadixCharacter = c.radixCharacter;
    c.groupIntegerPartOnly = s.digitGroupingIntegerPartOnly;
    c.simplifyResultExpressions = s.simplifyResultExpressions;
    c.removeTrailingZeroes = s.removeTrailingZeroes;
    return c;
}

EvalContext HistoryEntryContext::evalContext(const EvalContext &base) const
{
    EvalContext c = base;
    // Assigning through the base-class reference overwrites just the entry's part of c; the
    // members EvalContext adds keep the values from base.
    static_cast<HistoryEntryContext &>(c) = *this;
    // These corrections must follow the assignment above, which copies the raw letters. An
    // exponent style of 'x', for example, becomes 's'. The angle letter is passed on as stored.
    c.imaginaryUnit = imaginaryUnit == 'j' ? 'j' : 'i';
    c.unitExponentStyle = (unitExponentStyle == 's' || unitExponentStyle == 'f') ? unitExponentStyle : 's';
    c.roundingMode = isRoundingLetter(roundingMode) ? roundingMode : 'a';
    return c;
}

EvalContext HistoryEntryContext::inputContext(const EvalContext &base) const
{
    EvalContext c = base;
    // With style 0 the recorded radix character is ignored too, so style and radix always come
    // from the same source.
    if (inputNumberFormatStyle == 0)
        return c;
    c.numberFormatStyle = inputNumberFormatStyle;
    c.radixCharacter = inputRadixCharacter;
    return c;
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
    // Derived from the style, not from the radixCharacter field, and the two can disagree: after
    // forDisplayScan the field is '*' while the style is PlainDot.
    return Settings::radixCharacterOfStyle(numberFormatStyle);
}

bool EvalContext::isRadixPointCharacter(QChar ch) const
{
    if (ch == QLatin1Char('.') || ch == QLatin1Char(','))
        return true;
    // '*' stands for "." and "," together, which the first test has already accepted, so no other
    // character can qualify.
    if (radixCharacter == '*')
        return false;
    return ch == QLatin1Char(Settings::radixCharacterFor(radixCharacter));
}

QString EvalContext::groupSeparator() const
{
    return Settings::groupSeparatorOfStyle(numberFormatStyle);
}

bool EvalContext::hasDigitGrouping() const
{
    // Defined by exclusion: a style that is neither of the two plain ones counts as grouping, so a
    // new plain style has to be added here.
    return numberFormatStyle != Settings::PlainDot && numberFormatStyle != Settings::PlainComma;
}

bool EvalContext::isIndianGrouping() const
{
    return numberFormatStyle == Settings::IndianCommaDot;
}

// ---- the engine context --------------------------------------------------------------------

EngineContext EvalContext::engine() const
{
    EngineContext e;
    // Going through uchar keeps a char with its high bit set from being sign-extended where char
    // is signed: 0xE9 becomes 0x00E9, not 0xFFE9.
    e.setImaginaryUnit(char16_t(uchar(imaginaryUnit)));
    e.setAngleUnit(angleMode);
    e.complexNumbers = complexNumbers;
    e.setRounding(roundingMode);
    e.setUnitExponentStyle(unitExponentStyle);
    // Takes currentRadixCharacter, not radixCharacter, so a context from forDisplayScan, whose
    // radixCharacter is '*', still hands the engine the character chosen now.
    e.setRadixCharacter(currentRadixCharacter);
    return e;
}
