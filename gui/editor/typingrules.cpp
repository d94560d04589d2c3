#include "typingrules.h"

#include "editortext.h"
#include "glyphs.h"
#include "textrewrites.h"
#include "units.h"

#include <QRegularExpression>
#include <qnamespace.h>

namespace {

using namespace Glyph;


int clampPosition(const QString &text, int position)
{
    return qBound(0, position, int(text.size()));
}

bool isAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// S(ch), without its leading blank when a blank precedes position.
QString spaced(const QString &text, int position, const QString &op)
{
    const bool blankBefore = position > 0 && text.at(position - 1).isSpace();
    return (blankBefore ? QString() : QStringLiteral(" ")) + op + QLatin1Char(' ');
}

// Start index of the run of superscript signs that ends at last (inclusive).
int superscriptRunStart(const QString &text, int last)
{
    int start = last;
    while (start > 0 && isSuperscriptCharacter(text.at(start - 1)))
        --start;
    return start;
}

// The cursor's previous character is the end of a superscript run that
// directly follows a letter, a digit, ')' or ']': the run's bounds.
bool superscriptRunBefore(const QString &text, int position, int *runStart, int *runEnd)
{
    const int last = lastNonBlankIndexBefore(text, position);
    if (last < 0 || !isSuperscriptCharacter(text.at(last)))
        return false;
    const int start = superscriptRunStart(text, last);
    if (start == 0 || !endsUnitOperand(text.at(start - 1)))
        return false;
    *runStart = start;
    *runEnd = last + 1;
    return true;
}

} // namespace

QChar superscriptDigitOf(QChar ch)
{
    return isAsciiDigit(ch) ? superscriptDigitString().at(ch.unicode() - u'0') : QChar();
}

QChar baseOfSuperscriptSign(QChar ch)
{
    if (ch == superscriptMinus)
        return QLatin1Char('-');
    if (ch == superscriptPlus)
        return QLatin1Char('+');
    const qsizetype digit = superscriptDigitString().indexOf(ch);
    return digit >= 0 ? QChar(u'0' + char16_t(digit)) : QChar();
}

bool isSignOperator(QChar ch)
{
    return ch == u'+' || ch == fullwidthPlus || isMinusSign(ch) || isDivisionSign(ch) || ch == middleDot
        || ch == multiplicationSign || isMultiplicationSign(ch);
}

bool endsUnitOperand(QChar ch)
{
    return ch.isLetter() || ch.isDigit() || ch == u')' || ch == u']';
}

bool isDeadKeyCode(int key)
{
    return key >= 0x01001250 && key <= 0x0100128A;
}

bool endsWithExponentMarker(const QString &text, int position)
{
    int i = clampPosition(text, position) - 1;
    while (i >= 0 && text.at(i).isSpace())
        --i;
    if (i < 0 || (text.at(i) != u'e' && text.at(i) != u'E'))
        return false;
    int start = i;
    bool digit = false;
    while (start > 0) {
        const QChar ch = text.at(start - 1);
        if (ch.isDigit())
            digit = true;
        else if (ch != u'.' && ch != u',')
            break;
        --start;
    }
    if (!digit)
        return false;
    auto opensOperand = [](QChar ch) {
        return ch.isSpace() || isOperatorBoundaryCharacter(ch) || ch == u'(' || ch == u'[';
    };
    if (start == 0 || opensOperand(text.at(start - 1)))
        return true;
    const QChar sign = text.at(start - 1);
    if (!isMinusSign(sign) && sign != fullwidthPlus)
        return false;
    return start - 1 == 0 || opensOperand(text.at(start - 2));
}

QString spaceTypedOperator(const QString &text, int position, const QString &typed)
{
    if (typed.size() != 1 || position < 1 || position > text.size())
        return typed;
    const QChar c = typed.at(0);
    const int previousIndex = lastNonBlankIndexBefore(text, position);
    const QChar previous = previousIndex >= 0 ? text.at(previousIndex) : QChar();
    const bool operandBefore = previous.isDigit() || previous.isLetter() || isSuperscriptDigit(previous)
        || previous == u')' || previous == u']';

    if (operandBefore) {
        if (c == u'+' || c == fullwidthPlus)
            return spaced(text, position, QStringLiteral("+"));
        if (isMinusSign(c))
            return endsWithExponentMarker(text, position) ? typed : spaced(text, position, QString(QChar(minusSign)));
        if (isDivisionSign(c))
            return spaced(text, position, QStringLiteral("/"));
        if (c == Glyph::angleSign || c == middleDot || c == u'=')
            return spaced(text, position, QString(c));
        if (c == multiplicationSign || isMultiplicationSign(c))
            return spaced(text, position, QString(QChar(multiplicationSign)));
        if (c == u'<' || c == u'>')
            return spaced(text, position, QString(2, c));
    }
    if (c == u'(' && previousIndex >= 0) {
        if (previous.isDigit())
            return QStringLiteral(u" \u00D7 (");
        if (previous.isLetter())
            return QStringLiteral(u" \u00B7 (");
        if (isSuperscriptCharacter(previous)) {
            const int start = superscriptRunStart(text, previousIndex);
            return start > 0 && text.at(start - 1).isDigit() ? QStringLiteral(u" \u00D7 (")
                                                             : QStringLiteral(u" \u00B7 (");
        }
    }
    if (c == u'[' && (previous.isDigit() || isSuperscriptDigit(previous) || previous.isLetter()))
        return QStringLiteral(u" \u00B7 [");
    if (c == u'i' || c == u'I') {
        const QChar before = text.at(position - 1);
        if (before.isDigit() || isSuperscriptDigit(before) || before == u')' || before == u']')
            return QLatin1Char(' ') + c;
    }
    return typed;
}

namespace {

// What the unit input has seen so far: the last three non-blank characters
// inside the innermost open bracket, the depth of parentheses opened after a
// caret, and whether the current number has its decimal separator.
struct UnitInputState
{
    QChar p1, p2, p3;
    int depth = 0;
    bool digitsAfterDot = false;

    void push(QChar ch)
    {
        if (ch == u'(' && (p1 == u'^' || depth > 0))
            ++depth;
        else if (ch == u')' && depth > 0)
            --depth;
        p3 = p2;
        p2 = p1;
        p1 = ch;
    }
    // Right after a caret, or a caret and an opening parenthesis.
    bool afterCaret() const { return p1 == u'^' || (p1 == u'(' && p2 == u'^'); }
};

// The state of the text before position.
UnitInputState unitInputStateBefore(const QString &text, int position)
{
    UnitInputState state;
    const int bracket = int(text.lastIndexOf(u'[', position - 1));
    for (int i = 0; i < position; ++i) {
        const QChar ch = text.at(i);
        if (!ch.isSpace())
            state.push(ch);
        if (i == bracket)
            state.p1 = state.p2 = state.p3 = QChar();
    }
    return state;
}

// Look-alike characters as the ones unit names use (/, ″, ′, °, µ, Ω).
QChar unitLookalike(QChar c)
{
    switch (c.unicode()) {
    case Glyph::divisionSign:
        return QLatin1Char('/');
    case u'"':
        return QChar(Glyph::doublePrime);
    case u'\'':
        return QChar(Glyph::prime);
    case Glyph::masculineOrdinal:
        return QChar(Glyph::degreeSign);
    case Glyph::greekSmallMu:
        return QChar(Glyph::microSign);
    case Glyph::ohmSign:
        return QChar(Glyph::greekCapitalOmega);
    default:
        return c;
    }
}

// The rules for one typed character; each either refuses it (false) or
// may rewrite it.
bool minusRule(const UnitInputState &s, QChar &c)
{
    // A minus only right after a caret or a superscript minus, written as
    // the minus sign.
    if (!isMinusSign(c))
        return true;
    if (!(s.afterCaret() || s.p1 == superscriptMinus))
        return false;
    c = QChar(minusSign);
    return true;
}

bool letterRule(const UnitInputState &s, QChar &c)
{
    // No unit-name letter right after a caret, and no letter e near a caret
    // or inside parentheses.
    if (!Units::isTypedUnitNameCharacter(c) || c.isDigit())
        return true;
    if ((c == u'e' || c == u'E') && (s.p1 == u'^' || s.p2 == u'^' || s.depth > 0))
        return false;
    return !s.afterCaret();
}

bool afterSlashRule(const UnitInputState &s, QChar &c)
{
    // After a slash: outside parentheses a unit name or "(" (no digit),
    // inside them digits only.
    if (s.p1 != u'/')
        return true;
    if (s.depth == 0)
        return !(c.isDigit() || (!Units::isTypedUnitNameCharacter(c) && c != u'('));
    return c.isDigit();
}

bool slashRule(const UnitInputState &s, QChar &c)
{
    // No slash after a slash, a multiplication sign, a caret or the minus of
    // an exponent.
    if (c != u'/')
        return true;
    const QChar p1 = s.p1;
    return !(p1 == u'/' || p1 == middleDot || p1 == multiplicationSign || p1 == superscriptMinus
             || s.afterCaret() || (isMinusSign(p1) && (s.p2 == u'^' || (s.p2 == u'(' && s.p3 == u'^'))));
}

bool caretRule(const UnitInputState &s, QChar &c)
{
    // A caret only after a unit operand.
    return c != u'^' || endsUnitOperand(s.p1);
}

bool blankRule(const UnitInputState &s, QChar &c)
{
    // A blank becomes a middle dot; at the start and after "(", a caret or
    // a multiplication sign it is refused.
    if (!c.isSpace())
        return true;
    const QChar p1 = s.p1;
    if (p1.isNull() || p1 == u'(' || p1 == u'^' || p1 == middleDot || p1 == multiplicationSign)
        return false;
    c = QChar(middleDot);
    return true;
}

bool characterRule(const UnitInputState &, QChar &c)
{
    // Multiplication signs other than the middle dot become "×"; anything
    // else that is neither a unit-name character nor a unit operator is refused.
    if (isMultiplicationSign(c, true))
        c = QChar(multiplicationSign);
    return Units::isTypedUnitNameCharacter(c) || QStringView(u"()/]^\u00B7\u00D7\u2212").contains(c);
}

using UnitInputRule = bool (*)(const UnitInputState &, QChar &);
// The rules before the decimal separator is looked at, and those after.
constexpr UnitInputRule firstUnitInputRules[] = {minusRule, letterRule, afterSlashRule};
constexpr UnitInputRule laterUnitInputRules[] = {slashRule, caretRule, blankRule, characterRule};

// Applies rules in order; false when one refuses c.
template <std::size_t N>
bool passesRules(const UnitInputRule (&rules)[N], const UnitInputState &state, QChar &c)
{
    for (const UnitInputRule rule : rules) {
        if (!rule(state, c))
            return false;
    }
    return true;
}

} // namespace

QString adjustUnitInput(const QString &text, int position, const QString &typed)
{
    if (typed.isEmpty())
        return QString();
    position = clampPosition(text, position);
    UnitInputState state = unitInputStateBefore(text, position);

    // Any refused character refuses the whole typed text.
    QString out;
    for (QChar c : typed) {
        if (c == fullwidthPlus)
            return QString();
        c = unitLookalike(c);
        if (!passesRules(firstUnitInputRules, state, c))
            return QString();
        // A decimal separator only inside parentheses after a digit, once
        // per number, written as ".".
        if (c == u'.' || c == u',') {
            if (state.depth <= 0 || !state.p1.isDigit() || state.digitsAfterDot)
                return QString();
            out.append(QLatin1Char('.'));
            state.digitsAfterDot = true;
            state.push(QLatin1Char('.'));
            continue;
        }
        if (!passesRules(laterUnitInputRules, state, c))
            return QString();
        out.append(c);
        if (!c.isDigit())
            state.digitsAfterDot = false;
        state.push(c);
    }
    return out;
}

QString caretExponentsToSuperscripts(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(u"\\^(?:\\(([\u2212-]?)(\\d+)\\)|([\u2212-]?)(\\d+))"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(last, match.capturedStart() - last);
        const bool parenthesised = match.capturedStart(2) >= 0;
        const QString sign = match.captured(parenthesised ? 1 : 3);
        const QString digits = match.captured(parenthesised ? 2 : 4);
        if (!sign.isEmpty())
            out += QChar(superscriptMinus);
        for (QChar d : digits) {
            const QChar sup = superscriptDigitOf(d);
            out += sup.isNull() ? d : sup;
        }
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QChar typedOperatorCharacter(int key, const QString &eventText, const QString &typed)
{
    if ((key >= Qt::Key_Escape && key != Qt::Key_unknown) || eventText.isEmpty() || !eventText.at(0).isPrint())
        return QChar();
    if (typed.size() == 1)
        return typed.at(0);
    if (eventText.size() == 1) {
        const QChar ch = eventText.at(0);
        if (isFullwidthPlusSign(ch))
            return QLatin1Char('+');
        if (isMinusSign(ch))
            return QChar(minusSign);
        if (isDivisionSign(ch))
            return QLatin1Char('/');
        if (isMultiplicationSign(ch, true))
            return QChar(multiplicationSign);
        return ch;
    }
    switch (key) {
    case Qt::Key_ParenLeft:
        return QLatin1Char('(');
    case Qt::Key_Asterisk:
        return QChar(multiplicationSign);
    case Qt::Key_Plus:
        return QLatin1Char('+');
    case Qt::Key_Minus:
        return QChar(minusSign);
    case Qt::Key_Slash:
        return QLatin1Char('/');
    case Qt::Key_Equal:
        return QLatin1Char('=');
    case Qt::Key_AsciiCircum:
        return QLatin1Char('^');
    default:
        return QChar();
    }
}

std::optional<TextEdit> caretExponentEdit(const QString &text, int position, const QString &suffix)
{
    position = clampPosition(text, position);
    int end = position;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    int start = end;
    while (start > 0 && text.at(start - 1).isDigit())
        --start;
    if (start == end)
        return std::nullopt;
    int caret = start - 1;
    if (caret >= 1 && isMinusSign(text.at(caret)) && text.at(caret - 1) == u'^')
        --caret;
    if (caret < 0 || text.at(caret) != u'^')
        return std::nullopt;
    QString exponent;
    for (int i = caret + 1; i < end; ++i) {
        const QChar ch = text.at(i);
        if (ch == u'+')
            exponent += QChar(superscriptPlus);
        else if (isMinusSign(ch))
            exponent += QChar(superscriptMinus);
        else if (!superscriptDigitOf(ch).isNull())
            exponent += superscriptDigitOf(ch);
        else
            return std::nullopt;
    }
    TextEdit edit{caret, position, exponent + suffix, 0};
    edit.cursor = caret + int(edit.text.size());
    return edit;
}

namespace {

// The superscript signs of text[start, end) in their ASCII form ("⁻¹²" gives "-12").
QString asciiExponent(const QString &text, int start, int end)
{
    QString exponent;
    for (int i = start; i < end; ++i)
        exponent += baseOfSuperscriptSign(text.at(i));
    return exponent;
}

} // namespace

std::optional<TextEdit> reopenSuperscriptEdit(const QString &text, int position, const QString &separator)
{
    int start = 0;
    int end = 0;
    if (!superscriptRunBefore(text, position, &start, &end))
        return std::nullopt;
    TextEdit edit{start, end, QStringLiteral("^(%1%2)").arg(asciiExponent(text, start, end), separator), 0};
    edit.cursor = start + int(edit.text.size()) - 1;
    return edit;
}

std::optional<TextEdit> superscriptToCaretPowerEdit(const QString &text, int position)
{
    position = clampPosition(text, position);
    int start = 0;
    int end = 0;
    if (!superscriptRunBefore(text, position, &start, &end))
        return std::nullopt;
    const QString caretForm = QLatin1Char('^') + asciiExponent(text, start, end) + QLatin1Char('^');
    return TextEdit{start, position, caretForm, start + int(caretForm.size())};
}

std::optional<TextEdit> afterSuperscriptEdit(const QString &text, int position, const QString &insertion,
                                             const QString &alternative)
{
    int start = 0;
    int end = 0;
    if (!superscriptRunBefore(text, position, &start, &end))
        return std::nullopt;
    const QString chosen = !alternative.isEmpty() && text.at(start - 1).isDigit() ? alternative : insertion;
    return TextEdit{end, end, chosen, end + int(chosen.size())};
}

TextEdit conversionTemplateEdit(const QString &text, int position)
{
    position = clampPosition(text, position);
    const QString inserted = spaced(text, position, QStringLiteral(u"\u2192")) + QStringLiteral("[]");
    return TextEdit{position, position, inserted, position + int(inserted.size()) - 1};
}

namespace {

// The range of the operator before position with one blank on either side.
std::optional<TextEdit> spacedOperatorRange(const QString &text, int position, bool (*test)(QChar))
{
    position = clampPosition(text, position);
    const int index = lastNonBlankIndexBefore(text, position);
    if (index < 0 || !test(text.at(index)))
        return std::nullopt;
    int start = index;
    if (start > 0 && text.at(start - 1).isSpace())
        --start;
    int end = index + 1;
    if (end < position && text.at(end).isSpace())
        ++end;
    return TextEdit{start, end, QString(), start};
}

bool isMinusCharacter(QChar ch)
{
    return isMinusSign(ch);
}

bool isMultiplicationCharacter(QChar ch)
{
    return ch == middleDot || ch == multiplicationSign || isMultiplicationSign(ch);
}

} // namespace

std::optional<TextEdit> minusToConversionEdit(const QString &text, int position)
{
    std::optional<TextEdit> edit = spacedOperatorRange(text, position, isMinusCharacter);
    if (edit) {
        const TextEdit arrow = conversionTemplateEdit(text, edit->start);
        edit->text = arrow.text;
        edit->cursor = arrow.cursor;
    }
    return edit;
}

std::optional<TextEdit> multiplicationToPowerEdit(const QString &text, int position)
{
    std::optional<TextEdit> edit = spacedOperatorRange(text, position, isMultiplicationCharacter);
    if (edit) {
        edit->text = QStringLiteral("^");
        edit->cursor = edit->start + 1;
    }
    return edit;
}

std::optional<TextEdit> superscriptExponentEdit(const QString &text, int position, QChar typed)
{
    position = clampPosition(text, position);
    const bool minus = isMinusSign(typed) || typed == superscriptMinus;
    if (!minus && !isAsciiDigit(typed))
        return std::nullopt;
    const int previousIndex = lastNonBlankIndexBefore(text, position);
    if (previousIndex < 0)
        return std::nullopt;
    const QChar previous = text.at(previousIndex);
    if (isCaretVariant(previous)) {
        if (minus && isSuperscriptCharacter(lastNonBlankCharBefore(text, previousIndex)))
            return std::nullopt;
        const QString sup = minus ? QString(QChar(superscriptMinus)) : QString(superscriptDigitOf(typed));
        return TextEdit{previousIndex, position, sup, previousIndex + 1};
    }
    if ((isSuperscriptDigit(previous) || previous == superscriptMinus) && !minus)
        return TextEdit{position, position, QString(superscriptDigitOf(typed)), position + 1};
    return std::nullopt;
}

bool closingBracketStepsOver(const QString &text, int position, QChar close)
{
    Q_ASSERT(position >= 0 && position <= text.size());
    Q_ASSERT(close == u')' || close == u']' || close == u'}');
    if (position >= text.size() || text.at(position) != close)
        return false;
    const QChar open = close == u')' ? u'(' : close == u']' ? u'[' : u'{';
    return text.count(open) <= text.count(close);
}

QString commentMarkerAt(const QString &text, int position)
{
    position = clampPosition(text, position);
    QString marker;
    if (!text.trimmed().isEmpty() && !(position > 0 && text.at(position - 1).isSpace()))
        marker += QLatin1Char(' ');
    marker += QLatin1Char('?');
    if (onlyBlanksAfter(text, position))
        marker += QLatin1Char(' ');
    return marker;
}
