#include "typingrules.h"

#include "editortext.h"
#include "glyphs.h"
#include "textrewrites.h"
#include "units.h"

#include <QRegularExpression>

#include <algorithm>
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

// ---- the rule table of a typed key ----------------------------------------------------

bool TypedKey::commandModifier() const
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

void refreshTypingState(TypingState &state, const QString &text, int position, int selectionStart,
                        int selectionEnd)
{
    Q_ASSERT(position >= 0 && position <= text.size());
    state.text = text;
    state.position = position;
    state.selectionStart = selectionStart;
    state.selectionEnd = selectionEnd;
    state.inUnit = isInsideUnitBrackets(text, position);
    state.previousIndex = lastNonBlankIndexBefore(text, position);
    state.previous = state.previousIndex >= 0 ? text.at(state.previousIndex) : QChar();
}

namespace {

using Action = std::optional<TypingAction>;
using Kind = TypingAction::Kind;

Action refuse()
{
    return TypingAction{Kind::Refuse, QString(), TextEdit(), false};
}

Action baseHandler()
{
    return TypingAction{Kind::BaseHandler, QString(), TextEdit(), false};
}

Action insertText(const QString &text)
{
    return TypingAction{Kind::Insert, text, TextEdit(), false};
}

Action insertVerbatim(const QString &text)
{
    return TypingAction{Kind::InsertVerbatim, text, TextEdit(), false};
}

Action replace(const TextEdit &edit)
{
    return TypingAction{Kind::Replace, QString(), edit, false};
}

// The edit when there is one, else a refusal.
Action replaceOrRefuse(const std::optional<TextEdit> &edit)
{
    return edit ? replace(*edit) : refuse();
}

// The edit, after which the following rules run on the changed text.
Action replaceAndGoOn(const std::optional<TextEdit> &edit)
{
    if (!edit)
        return std::nullopt;
    return TypingAction{Kind::Replace, QString(), *edit, true};
}

// text when the unit filter lets it in, else a refusal.
Action insertUnitInput(const TypingState &s, const QString &text)
{
    const QString adjusted = adjustUnitInput(s.text, s.position, text);
    return adjusted.isEmpty() ? refuse() : insertVerbatim(adjusted);
}

bool eitherText(const TypingState &s, bool (*test)(const QString &))
{
    return test(s.key.eventText) || test(s.key.typed);
}

bool eitherContains(const TypingState &s, QChar ch)
{
    return s.key.eventText.contains(ch) || s.key.typed.contains(ch);
}

// Comments are typed verbatim.
Action commentRule(const TypingState &s)
{
    if (isInsideComment(s.text, s.selectionStart) && !s.key.commandModifier() && s.key.printable)
        return baseHandler();
    return std::nullopt;
}

// Dead keys inside unit brackets, except acute, circumflex and diaeresis.
Action unitDeadKeyRule(const TypingState &s)
{
    const int key = s.key.key;
    if (s.inUnit && s.key.deadKey() && key != Qt::Key_Dead_Acute && key != Qt::Key_Dead_Circumflex
        && key != Qt::Key_Dead_Diaeresis)
        return refuse();
    return std::nullopt;
}

// Operators right after '['.
Action operatorKeyAfterUnitBracketRule(const TypingState &s)
{
    if (s.afterBracket && !s.key.commandModifier()
        && (s.key.key == Qt::Key_Space || isOperatorKeyCode(s.key.key) || eitherText(s, isSingleOperatorText)))
        return refuse();
    return std::nullopt;
}

// The start of the expression takes operands only (operators too with AutoAns).
Action expressionStartRule(const TypingState &s)
{
    if (s.selection || !(s.key.printable || s.key.deadKey()) || !onlyBlanksBefore(s.text, s.position))
        return std::nullopt;
    const QString candidate = s.key.typed.isEmpty() ? s.key.eventText : s.key.typed;
    if (!candidate.isEmpty()) {
        for (QChar ch : candidate) {
            if (!ch.isSpace() && ch != u'.' && ch != u',' && !isOperandCharacter(ch, s.autoAns))
                return refuse();
        }
        return std::nullopt;
    }
    const int key = s.key.key;
    if (s.key.deadKey() && key != Qt::Key_Dead_Tilde && !(s.autoAns && key == Qt::Key_Dead_Circumflex))
        return refuse();
    return std::nullopt;
}

// A digit or minus typed after a caret or a superscript exponent.
Action superscriptExponentRule(const TypingState &s)
{
    if (s.key.commandModifier() || s.selection || s.key.typed.size() != 1)
        return std::nullopt;
    if (const std::optional<TextEdit> edit = superscriptExponentEdit(s.text, s.position, s.key.typed.at(0)))
        return replace(*edit);
    return std::nullopt;
}

// A dead circumflex types its caret at once (after a superscript exponent
// as the caret key does).
Action deadCircumflexRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_Dead_Circumflex)
        return std::nullopt;
    const QChar previous = s.previous;
    if (!s.inUnit && !s.selection && isSuperscriptCharacter(previous)) {
        if (const std::optional<TextEdit> edit = superscriptToCaretPowerEdit(s.text, s.position))
            return replace(*edit);
    }
    if (!isCaretVariant(previous) && !isSignOperator(previous) && (!s.inUnit || endsUnitOperand(previous)))
        return insertText(QStringLiteral("^"));
    return refuse();
}

// A tilde (bitwise not) only where an operand may start, never inside unit brackets.
Action tildeRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_AsciiTilde && s.key.key != Qt::Key_Dead_Tilde && !eitherContains(s, u'~'))
        return std::nullopt;
    if (s.inUnit)
        return refuse();
    const QChar p = s.previous;
    if (p.isNull() || p == u'(' || p == u'+' || p == u'[' || isFullwidthPlusSign(p) || isMinusSign(p)
        || isDivisionSign(p) || isMultiplicationCharacter(p) || isCaretVariant(p))
        return insertText(QStringLiteral("~"));
    return refuse();
}

// A plus may not stand inside unit brackets, after a sign or after a caret.
bool plusRefusedAt(const TypingState &s)
{
    return s.inUnit || isSignOperator(s.previous) || s.previous == u'^';
}

// A fullwidth plus is typed as a spaced plus.
Action fullwidthPlusRule(const TypingState &s)
{
    if (!eitherText(s, isAllFullwidthPlusSigns))
        return std::nullopt;
    if (plusRefusedAt(s))
        return refuse();
    return insertText(spaceTypedOperator(s.text, s.position, QStringLiteral("+")));
}

// A plus where none may stand is dropped; else the key table spaces it.
Action plusRule(const TypingState &s)
{
    if (s.key.op == u'+' && plusRefusedAt(s))
        return refuse();
    return std::nullopt;
}

// A caret only after an operand. After a superscript exponent outside unit
// brackets the exponent goes back to caret form and the new caret follows
// it, so that 2, ^, 3, ^, 2 means 2^3^2 as the same characters pasted do.
Action caretRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_AsciiCircum && !eitherText(s, isAllCaretVariants))
        return std::nullopt;
    const QChar previous = s.previous;
    if (s.inUnit && !endsUnitOperand(previous))
        return refuse();
    if (!s.inUnit && !s.selection && isSuperscriptCharacter(previous))
        return replaceOrRefuse(superscriptToCaretPowerEdit(s.text, s.position));
    if (isSignOperator(previous) || isCaretVariant(previous) || isSuperscriptCharacter(previous))
        return refuse();
    return std::nullopt;
}

bool isUnitDivision(const TypingState &s)
{
    return s.inUnit && eitherText(s, isAllDivisionSigns);
}

// A caret exponent before a division inside unit brackets becomes superscripts first.
Action unitDivisionExponentRule(const TypingState &s)
{
    return isUnitDivision(s) ? replaceAndGoOn(caretExponentEdit(s.text, s.position, QString())) : std::nullopt;
}

// Division inside unit brackets; a division sign right after a caret is taken back.
Action unitDivisionRule(const TypingState &s)
{
    if (!isUnitDivision(s))
        return std::nullopt;
    const int index = s.previousIndex;
    if (isDivisionSign(s.previous) && index > 0 && s.text.at(index - 1) == u'^')
        return replace(TextEdit{index, index + 1, QString(), index});
    return insertUnitInput(s, QStringLiteral("/"));
}

// Closing a unit bracket turns its caret exponents into superscripts. The
// "]" put in with its "[" is stepped over rather than doubled.
Action closeUnitBracketRule(const TypingState &s)
{
    if (!s.inUnit || s.selection || !(s.key.eventText.contains(u']') || s.key.key == Qt::Key_BracketRight))
        return std::nullopt;
    const int pos = s.position;
    const int open = int(s.text.lastIndexOf(u'[', pos - 1));
    if (open < 0)
        return std::nullopt;
    const QString inner = s.text.mid(open + 1, pos - open - 1);
    const bool stepOver = closingBracketStepsOver(s.text, pos, u']');
    const QString closed = caretExponentsToSuperscripts(inner) + (stepOver ? QString() : QStringLiteral("]"));
    const int end = stepOver ? pos + 1 : pos;
    const QString replacement = stepOver ? closed + QLatin1Char(']') : closed;
    return replace(TextEdit{open + 1, end, replacement, open + 1 + int(replacement.size())});
}

// A typed ")" or "}" steps over the one the editor put in with its opening
// partner, so that typing a whole call gives one pair.
Action closingBracketRule(const TypingState &s)
{
    const QString &typed = s.key.typed;
    if (s.selection || s.key.commandModifier() || (typed != QLatin1String(")") && typed != QLatin1String("}")))
        return std::nullopt;
    if (!closingBracketStepsOver(s.text, s.position, typed.at(0)))
        return std::nullopt;
    return replace(TextEdit{s.position, s.position, QString(), s.position + 1});
}

// A multiplication inside unit brackets first turns a caret exponent into superscripts.
Action unitMultiplicationRule(const TypingState &s)
{
    const QString &typed = s.key.typed;
    if (!s.inUnit || typed.isEmpty() || !std::all_of(typed.cbegin(), typed.cend(), isMultiplicationCharacter))
        return std::nullopt;
    return replaceAndGoOn(caretExponentEdit(s.text, s.position, QString()));
}

// Parentheses come in pairs at the end of the text.
Action parenthesisRule(const TypingState &s)
{
    if (s.selection || (s.key.key != Qt::Key_ParenLeft && !eitherContains(s, u'(')))
        return std::nullopt;
    const QString inserted = onlyBlanksAfter(s.text, s.position) ? QStringLiteral("()") : QStringLiteral("(");
    return replace(TextEdit{s.position, s.position, inserted, s.position + 1});
}

// Decimal separators: a leading zero where no digit comes before, a
// multiplication before one after a closer or a name.
Action decimalSeparatorRule(const TypingState &s)
{
    const int key = s.key.key;
    if (s.key.commandModifier()
        || !(key == Qt::Key_Comma || key == Qt::Key_Period || eitherContains(s, u',') || eitherContains(s, u'.')))
        return std::nullopt;
    const QChar op = s.key.op;
    const QChar separator = (op == u',' || op == u'.') ? op : QChar(key == Qt::Key_Comma ? u',' : u'.');
    if (!s.inUnit && s.endsInHexadecimalLiteral && s.endsInHexadecimalLiteral(s.text.left(s.selectionStart)))
        return insertText(QString(separator));
    if (const std::optional<TextEdit> edit = reopenSuperscriptEdit(s.text, s.position, QString(separator)))
        return replace(*edit);
    const QChar previous = s.previous;
    if (previous.isNull() || isSignOperator(previous) || QStringView(u"%&<=>^|").contains(previous))
        return insertVerbatim(QLatin1Char('0') + separator);
    if (previous == u')' || previous == u']' || previous.isLetter()) {
        const bool blankBefore = s.position > 0 && s.text.at(s.position - 1).isSpace();
        return insertVerbatim((blankBefore ? QString() : QStringLiteral(" ")) + QStringLiteral(u"\u00D7 0")
                              + separator);
    }
    if (previous.isDigit() || previous == u'.' || previous == u',') {
        if (s.key.modifiers == Qt::KeypadModifier)
            return insertText(QString(separator));
        return std::nullopt;
    }
    return refuse();
}

// An operator that builds a longer one with the operator before it: "-"
// then ">" makes the conversion arrow, a minus after a binary minus stays,
// the arrow character makes the conversion template, and a shift operator
// is not repeated.
Action operatorPairRule(const TypingState &s)
{
    if (s.key.commandModifier() || s.selection || s.key.op.isNull())
        return std::nullopt;
    const QChar op = s.key.op;
    const QChar previous = s.previous;
    if (op == u'>' && isMinusSign(previous))
        return replaceOrRefuse(minusToConversionEdit(s.text, s.position));
    if (isMinusSign(op) && isMinusSign(previous))
        return followsOperandMinus(s.text, s.position) ? insertText(QStringLiteral(u"\u2212")) : refuse();
    if (op == rightArrow && !s.inUnit)
        return replace(conversionTemplateEdit(s.text, s.position));
    if (op == u'<' || op == u'>') {
        const QString shift = QLatin1Char(' ') + QString(2, op) + QLatin1Char(' ');
        if (s.text.left(s.position).endsWith(shift) || isSignOperator(previous)
            || QStringView(u"^%&<=>|").contains(previous))
            return refuse();
    }
    return std::nullopt;
}

// What may follow an operator: after a plus, a minus or a division an
// operand, a separator or a minus; after a caret an operand or a minus;
// after a multiplication an operand, and a second multiplication makes a
// power unless the operand before ends inside an exponent.
Action operatorSequenceRule(const TypingState &s)
{
    if (s.key.commandModifier() || s.selection || s.key.op.isNull())
        return std::nullopt;
    const QChar op = s.key.op;
    const QChar previous = s.previous;
    const bool operandStart = op == u'(' || op == u'{' || op.isLetter() || op.category() == QChar::Symbol_Currency;
    if (isMinusSign(previous) || previous == u'+' || isFullwidthPlusSign(previous) || isDivisionSign(previous)) {
        const bool allowed = operandStart || op.isDigit() || op == u'.' || op == u','
            || (isMinusSign(op) && !isMinusSign(previous));
        return allowed ? std::nullopt : refuse();
    }
    if (isCaretVariant(previous))
        return operandStart || op.isDigit() || isMinusSign(op) ? std::nullopt : refuse();
    if (!isMultiplicationCharacter(previous))
        return std::nullopt;
    if (operandStart || (!s.inUnit && (op.isDigit() || isMinusSign(op))))
        return std::nullopt;
    if (!isMultiplicationCharacter(op) || isInsideExponent(s.text, lastNonBlankIndexBefore(s.text, s.previousIndex)))
        return refuse();
    return replaceOrRefuse(multiplicationToPowerEdit(s.text, s.position));
}

// Operators right after '[' that came from keys other than the operator keys.
Action operatorTextAfterUnitBracketRule(const TypingState &s)
{
    if (s.afterBracket && eitherText(s, isSingleOperatorText) && !isOperatorKeyCode(s.key.key))
        return refuse();
    return std::nullopt;
}

// Opening a unit bracket: joined to what comes before by a no-break space
// after an operand, closed at once at the end of the text.
Action openUnitBracketRule(const TypingState &s)
{
    if (s.selection || (s.key.key != Qt::Key_BracketLeft && !s.key.eventText.contains(u'[')))
        return std::nullopt;
    if (s.inUnit || s.previous == u']')
        return refuse();
    const int pos = s.position;
    const bool noBreakSpace =
        s.previous == u')' || spaceTypedOperator(s.text, pos, QStringLiteral("[")) != QStringLiteral("[");
    int start = pos;
    if (noBreakSpace) {
        while (start > 0 && s.text.at(start - 1).isSpace())
            --start;
    }
    const QString inserted = (noBreakSpace ? QStringLiteral(u"\u00A0[") : QStringLiteral("["))
        + (onlyBlanksAfter(s.text, pos) ? QStringLiteral("]") : QString());
    return replace(TextEdit{start, pos, inserted, start + (noBreakSpace ? 2 : 1)});
}

// ---- the key table, by key code ----

// Space: never doubled; inside unit brackets a unit separator.
Action spaceKeyRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_Space || (s.key.modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    if (s.position > 0 && s.text.at(s.position - 1).isSpace())
        return refuse();
    if (!s.inUnit)
        return std::nullopt;
    const QString dot = QStringLiteral(u"\u00B7");
    if (const std::optional<TextEdit> edit = afterSuperscriptEdit(s.text, s.position, dot, QString()))
        return replace(*edit);
    if (const std::optional<TextEdit> edit = caretExponentEdit(s.text, s.position, dot))
        return replace(*edit);
    return insertUnitInput(s, QStringLiteral(" "));
}

// The selection and the one character before the cursor (a surrogate pair
// as one) replaced by "^", as a second asterisk makes a power.
TextEdit previousCharacterToPower(const TypingState &s)
{
    int start = s.selectionStart;
    if (start > 0) {
        --start;
        if (start > 0 && s.text.at(start).isLowSurrogate() && s.text.at(start - 1).isHighSurrogate())
            --start;
    }
    return TextEdit{start, s.selectionEnd, QStringLiteral("^"), start + 1};
}

// The operand before the product sign before the cursor ends inside an exponent.
bool productFollowsExponent(const TypingState &s)
{
    return isInsideExponent(s.text, lastNonBlankIndexBefore(s.text, s.previousIndex));
}

// '*' outside unit brackets: a spaced times sign, or after a times sign a power.
Action asteriskKeyRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_Asterisk || s.inUnit)
        return std::nullopt;
    const QChar previous = s.previous;
    if ((previous == u'*' || previous == middleDot || previous == multiplicationSign) && productFollowsExponent(s))
        return refuse();
    if (previous == u'*' || previous == multiplicationSign) {
        if (isSuperscriptCharacter(lastNonBlankCharBefore(s.text, s.previousIndex)))
            return refuse();
        return replace(previousCharacterToPower(s));
    }
    return insertText(spaceTypedOperator(s.text, s.position, QStringLiteral(u"\u00D7")));
}

// '*' inside unit brackets: a caret exponent before it becomes superscripts first.
Action unitAsteriskExponentRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_Asterisk || !s.inUnit)
        return std::nullopt;
    return replaceAndGoOn(caretExponentEdit(s.text, s.position, QString()));
}

// '*' inside unit brackets: a middle dot, or after a product sign a power.
Action unitAsteriskKeyRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_Asterisk || !s.inUnit)
        return std::nullopt;
    const QChar previous = s.previous;
    if (!isSuperscriptCharacter(previous)
        && (previous == u'*' || previous == middleDot || previous == multiplicationSign)) {
        if (productFollowsExponent(s))
            return refuse();
        return replace(previousCharacterToPower(s));
    }
    return insertVerbatim(QStringLiteral(u"\u00B7"));
}

// '-': inside unit brackets through the unit filter; elsewhere a spaced minus.
Action minusKeyRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_Minus)
        return std::nullopt;
    if (s.inUnit)
        return insertUnitInput(s, QStringLiteral(u"\u2212"));
    if (!s.autoAns && isOnlyMinusSigns(s.text))
        return refuse();
    if (isMinusSign(s.previous) || s.previous == u'^')
        return refuse();
    return insertText(spaceTypedOperator(s.text, s.position, QStringLiteral(u"\u2212")));
}

// '/' inside unit brackets through the unit filter; elsewhere the default row.
Action slashKeyRule(const TypingState &s)
{
    if (s.key.key != Qt::Key_Slash || !s.inUnit)
        return std::nullopt;
    return insertUnitInput(s, QStringLiteral("/"));
}

// '+' (and an '=' key that types '+'), and '=': spaced unless after a sign or a caret.
Action plusEqualsKeyRule(const TypingState &s)
{
    const int key = s.key.key;
    if (key != Qt::Key_Plus && key != Qt::Key_Equal)
        return std::nullopt;
    const QChar previous = s.previous;
    if (key == Qt::Key_Plus || s.key.op == u'+') {
        if (isSignOperator(previous) || previous == u'^')
            return refuse();
        return insertText(spaceTypedOperator(s.text, s.position, QStringLiteral("+")));
    }
    if (isSignOperator(previous) || previous == u'^' || previous == u'=')
        return refuse();
    return insertText(spaceTypedOperator(s.text, s.position, QStringLiteral("=")));
}

// '@' types the degree sign.
Action atKeyRule(const TypingState &s)
{
    return s.key.key == Qt::Key_At ? insertText(QStringLiteral(u"\u00B0")) : std::nullopt;
}

// The default row: the typed text spaced (a '?' as the comment marker),
// through the unit filter inside unit brackets.
Action defaultRule(const TypingState &s)
{
    const QString &typed = s.key.typed;
    QString base = typed;
    if (!s.key.commandModifier() && typed.contains(u'?') && !isInsideComment(s.text, s.position))
        base = commentMarkerAt(s.text, s.position);
    QString result = spaceTypedOperator(s.text, s.position, base);
    if (s.inUnit) {
        result = adjustUnitInput(s.text, s.position, result);
        if (result.isEmpty())
            return refuse();
    }
    if (!result.isEmpty() && result != s.key.eventText)
        return insertText(result);
    if (typed.isEmpty())
        return baseHandler();
    return insertText(result.isEmpty() ? typed : result);
}

constexpr TypingRule typingRuleTable[] = {
    {"comment", commentRule},
    {"dead key in unit", unitDeadKeyRule},
    {"operator key after unit bracket", operatorKeyAfterUnitBracketRule},
    {"expression start", expressionStartRule},
    {"superscript exponent", superscriptExponentRule},
    {"dead circumflex", deadCircumflexRule},
    {"tilde", tildeRule},
    {"fullwidth plus", fullwidthPlusRule},
    {"plus", plusRule},
    {"caret", caretRule},
    {"exponent before unit division", unitDivisionExponentRule},
    {"unit division", unitDivisionRule},
    {"closing unit bracket", closeUnitBracketRule},
    {"closing bracket steps over", closingBracketRule},
    {"exponent before unit multiplication", unitMultiplicationRule},
    {"parenthesis", parenthesisRule},
    {"decimal separator", decimalSeparatorRule},
    {"operator pair", operatorPairRule},
    {"operator sequence", operatorSequenceRule},
    {"operator text after unit bracket", operatorTextAfterUnitBracketRule},
    {"opening unit bracket", openUnitBracketRule},
    {"space key", spaceKeyRule},
    {"asterisk key", asteriskKeyRule},
    {"exponent before unit asterisk", unitAsteriskExponentRule},
    {"unit asterisk key", unitAsteriskKeyRule},
    {"minus key", minusKeyRule},
    {"slash key", slashKeyRule},
    {"plus and equals keys", plusEqualsKeyRule},
    {"at key", atKeyRule},
    {"default row", defaultRule},
};

} // namespace

std::span<const TypingRule> typingRules()
{
    return typingRuleTable;
}

// ---- the commit of an input method -------------------------------------------------------

namespace {

using ComposedKind = ComposedOutcome::Kind;
using ComposedStep = std::optional<ComposedOutcome>;

// The input and what the text around the cursor says about it.
struct ComposedScene
{
    const ComposedInput &input;
    bool inUnit = false;
    int previousIndex = -1;
    QChar previous;
    // The pending-circumflex flag as the steps so far left it.
    bool afterOperand = false;
};

ComposedOutcome composed(ComposedKind kind, const ComposedScene &scene)
{
    return ComposedOutcome{kind, TextEdit(), QString(), scene.afterOperand};
}

ComposedOutcome composedEdit(const TextEdit &edit)
{
    return ComposedOutcome{ComposedKind::Replace, edit, QString(), false};
}

// The start of the expression takes operands only: an operator commit is
// dropped, an operator preedit cleared.
ComposedStep expressionStartStep(const ComposedScene &scene)
{
    const ComposedInput &in = scene.input;
    if (in.selection || !onlyBlanksBefore(in.text, in.position))
        return std::nullopt;
    auto allOperands = [&in](const QString &s) {
        return std::all_of(s.cbegin(), s.cend(), [&in](QChar ch) { return isOperandCharacter(ch, in.autoAns); });
    };
    if (!in.commit.isEmpty())
        return allOperands(in.commit) ? std::nullopt : ComposedStep(composed(ComposedKind::Drop, scene));
    return allOperands(in.preedit) ? std::nullopt : ComposedStep(composed(ComposedKind::ClearPreedit, scene));
}

// A pending dead circumflex is never shown. After a superscript exponent it
// acts at once as a typed caret does; otherwise it waits for the exponent.
ComposedStep pendingCircumflexStep(ComposedScene &scene)
{
    const ComposedInput &in = scene.input;
    if (!in.commit.isEmpty() || !isAllCaretVariants(in.preedit))
        return std::nullopt;
    if (isCaretVariant(scene.previous))
        return composed(ComposedKind::ClearPreedit, scene);
    if (!scene.inUnit && !in.selection && isSuperscriptCharacter(scene.previous)) {
        if (const std::optional<TextEdit> edit = superscriptToCaretPowerEdit(in.text, in.position))
            return composedEdit(*edit);
    }
    scene.afterOperand = !(scene.inUnit && !endsUnitOperand(scene.previous));
    return composed(ComposedKind::Drop, scene);
}

// A committed caret only follows an operand; after a superscript exponent it
// acts as a typed caret does.
ComposedStep committedCaretStep(const ComposedScene &scene)
{
    const ComposedInput &in = scene.input;
    if (!isAllCaretVariants(in.commit))
        return std::nullopt;
    const QChar previous = scene.previous;
    if (scene.inUnit && !endsUnitOperand(previous))
        return composed(ComposedKind::Drop, scene);
    if (!scene.inUnit && !in.selection && isSuperscriptCharacter(previous)) {
        if (const std::optional<TextEdit> edit = superscriptToCaretPowerEdit(in.text, in.position))
            return composedEdit(*edit);
        return composed(ComposedKind::Drop, scene);
    }
    if (isSignOperator(previous) || isCaretVariant(previous) || isSuperscriptCharacter(previous))
        return composed(ComposedKind::Drop, scene);
    return std::nullopt;
}

// A committed digit or minus after a caret (typed or pending) or a
// superscript exponent becomes a superscript.
ComposedStep superscriptStep(const ComposedScene &scene)
{
    const ComposedInput &in = scene.input;
    if (in.commit.size() != 1 || in.selection || in.commandModifier)
        return std::nullopt;
    const QChar c = in.commit.at(0);
    const bool minus = isMinusSign(c) || c == superscriptMinus;
    if (!c.isDigit() && !minus)
        return std::nullopt;
    const QChar previous = scene.previous;
    const bool caretBefore = isCaretVariant(previous);
    const bool caretPending = isAllCaretVariants(in.preedit) || scene.afterOperand;
    const bool caretOpen = caretBefore || caretPending;
    const bool superscriptBefore = isSuperscriptDigit(previous) || previous == superscriptMinus;
    if (scene.inUnit && caretPending && !caretBefore && !endsUnitOperand(previous))
        return composed(ComposedKind::Drop, scene);
    if (!caretOpen && !superscriptBefore)
        return std::nullopt;
    const QChar q = scene.previousIndex >= 0 ? lastNonBlankCharBefore(in.text, scene.previousIndex) : QChar();
    if (minus && !(caretOpen && !superscriptBefore && (!caretBefore || !isSuperscriptCharacter(q))))
        return composed(ComposedKind::Drop, scene);
    const QChar sup = minus ? QChar(superscriptMinus) : superscriptDigitOf(c);
    if (sup.isNull())
        return std::nullopt;
    if (caretBefore)
        return composedEdit(TextEdit{scene.previousIndex, in.position, QString(sup), scene.previousIndex + 1});
    return composedEdit(TextEdit{in.position, in.position, QString(sup), in.position + 1});
}

// A lone minus where no minus may stand: in a text of minus signs only
// (without AutoAns), after a minus that is not binary, after a caret.
ComposedStep loneMinusStep(const ComposedScene &scene)
{
    const ComposedInput &in = scene.input;
    if (in.commit.size() != 1 || !isMinusSign(in.commit.at(0)) || scene.inUnit)
        return std::nullopt;
    const QChar previous = scene.previous;
    if ((!in.autoAns && isOnlyMinusSigns(in.text))
        || (isMinusSign(previous) && !followsOperandMinus(in.text, in.position)) || previous == u'^')
        return composed(ComposedKind::Drop, scene);
    return std::nullopt;
}

// The commit through the unit-bracket filter inside unit brackets.
ComposedOutcome commitStep(const ComposedScene &scene)
{
    const ComposedInput &in = scene.input;
    ComposedOutcome outcome = composed(ComposedKind::Commit, scene);
    outcome.commit = in.commit;
    if (scene.inUnit && !in.commit.isEmpty()) {
        outcome.commit = adjustUnitInput(in.text, in.position, in.commit);
        if (outcome.commit.isEmpty())
            outcome.kind = ComposedKind::Drop;
    }
    return outcome;
}

} // namespace

ComposedOutcome adjustComposedInput(const ComposedInput &input)
{
    ComposedScene scene{input, false, -1, QChar(), false};
    scene.inUnit = isInsideUnitBrackets(input.text, input.position);
    scene.previousIndex = lastNonBlankIndexBefore(input.text, input.position);
    scene.previous = scene.previousIndex >= 0 ? input.text.at(scene.previousIndex) : QChar();
    scene.afterOperand = input.afterOperand;

    if (ComposedStep step = expressionStartStep(scene))
        return *step;
    if (ComposedStep step = pendingCircumflexStep(scene))
        return *step;
    if (ComposedStep step = committedCaretStep(scene))
        return *step;
    if (ComposedStep step = superscriptStep(scene))
        return *step;
    // Any committed text ends the wait for an input-method exponent.
    if (!input.commit.isEmpty())
        scene.afterOperand = false;
    if (ComposedStep step = loneMinusStep(scene))
        return *step;
    return commitStep(scene);
}
