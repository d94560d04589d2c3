/*
 * Answers small questions about an expression being typed: which class a character belongs to, and
 * what lies before, after or around a position. Positions are clamped into the text before a scan
 * starts, while an index outside the text is refused. The spaced-operator queries all rest on two
 * helpers, one for the shifts and one for the three-character operators. For unfinished input,
 * stripTrailingOperator cuts a dangling operator off, and tokenizeForCompletion retries the
 * scanner on altered text, using superscriptsToCaretNotation. Each answer depends on the arguments
 * alone, so no order of calls is needed.
 */
#include "editortext.h"

#include "evaluator.h"
#include "glyphs.h"
#include "lookalike.h"
#include "textrewrites.h"
#include "units.h"

namespace {

using namespace Glyph;


// The two shift operators, built from their characters once.
const QString &shiftLeftText()
{
    static const QString text = QString(2, QLatin1Char('<'));
    return text;
}

const QString &shiftRightText()
{
    static const QString text = QString(2, QLatin1Char('>'));
    return text;
}

// The result lies in 0..size, so it can end a backward scan or start a forward one; for "abc", -2
// gives 0 and 9 gives 3.
int clampPosition(const QString &text, int position)
{
    if (position < 0)
        return 0;
    return position > text.size() ? int(text.size()) : position;
}

// A spaced shift operator (" << " or " >> ") starts at index.
bool spacedShiftAt(const QString &text, int index)
{
    // The range test comes first because callers pass p - 4, which is negative near the start of
    // the text, and QString::at needs a valid index.
    if (index < 0 || index + 4 > text.size())
        return false;
    if (text.at(index) != u' ' || text.at(index + 3) != u' ')
        return false;
    // Both middle characters must be the same, so " <> " is no shift.
    const QStringView middle = QStringView(text).mid(index + 1, 2);
    return middle == shiftLeftText() || middle == shiftRightText();
}

// A three-character spaced operator starts at index.
bool spacedSingleAt(const QString &text, int index)
{
    if (index < 0 || index + 3 > text.size())
        return false;
    return isSpacedOperator(text.mid(index, 3));
}

} // namespace

// ---- character classes -------------------------------------------------------

bool isOperatorBoundaryCharacter(QChar ch)
{
    switch (ch.unicode()) {
    case u'+':
    case minusSign:
    case middleDot:
    case multiplicationSign:
    case u'!':
    case u'%':
    case u'&':
    case u',':
    case u'/':
    case u';':
    case u'<':
    case u'=':
    case u'>':
    case u'^':
    case u'|':
    case Glyph::angleSign:
        return true;
    default:
        return false;
    }
}

bool isCaretVariant(QChar ch)
{
    return ch == u'^' || ch == u'\u02C6' || ch == u'\u2038' || ch == u'\uFF3E';
}

bool isOperatorCharacter(QChar ch)
{
    switch (ch.unicode()) {
    case u'+':
    case u'%':
    case u'&':
    case u'*':
    case u'-':
    case u'/':
    case u'<':
    case u'=':
    case u'>':
    case u'^':
    case Glyph::angleSign:
    case u'|':
        return true;
    default:
        break;
    }
    // The switch holds the plain spellings; the sign classes add the look-alikes.
    return isFullwidthPlusSign(ch) || isMinusSign(ch) || isDivisionSign(ch)
        || isMultiplicationSign(ch, true);
}

bool isOperandCharacter(QChar ch, bool operatorsAllowed)
{
    // QChar::isDigit accepts the decimal digits of every script but no superscript digits, which
    // Unicode puts in another category.
    if (ch.isDigit())
        return true;
    switch (ch.unicode()) {
    case u'$':
    case u'_':
    case Glyph::narysummation:
    case Glyph::squareRoot:
    case Glyph::cubeRoot:
    case u'~':
    case u'#':
    case u'(':
    case u'?':
    case u'[':
    case u'{':
        return true;
    default:
        break;
    }
    // Unicode counts both ordinal signs as letters, so they have to be taken out here;
    // followsOperandMinus accepts the masculine one beside the degree sign.
    if (ch.isLetter())
        return ch != Glyph::feminineOrdinal && ch != Glyph::masculineOrdinal;
    if (ch.category() == QChar::Symbol_Currency || isMinusSign(ch))
        return true;
    // A minus sign has already been accepted above, whatever operatorsAllowed says, since it can
    // open an operand as its sign.
    if (!operatorsAllowed)
        return false;
    switch (ch.unicode()) {
    case u'!':
    case u'+':
    case u'/':
    case middleDot:
    case multiplicationSign:
    case u'^':
        return true;
    default:
        break;
    }
    return isFullwidthPlusSign(ch) || isDivisionSign(ch) || isMultiplicationSign(ch);
}

bool isOperatorKeyCode(int key)
{
    // Qt gives printable Latin-1 keys their character code as key code, so character literals can
    // serve as case labels.
    switch (key) {
    case '%':
    case '&':
    case '*':
    case '+':
    case '-':
    case '/':
    case '<':
    case '=':
    case '>':
    case '^':
    case Glyph::divisionSign:
    case '|':
        return true;
    default:
        return false;
    }
}

bool isSingleOperatorText(const QString &text)
{
    return text.size() == 1 && isOperatorCharacter(text.at(0));
}

// ---- whole-string tests ------------------------------------------------------------

namespace {
template<typename Pred>
bool allOf(const QString &text, Pred pred)
{
    // Unlike std::all_of, an empty string fails, so the callers need no test of their own.
    if (text.isEmpty())
        return false;
    for (QChar ch : text) {
        if (!pred(ch))
            return false;
    }
    return true;
}
} // namespace

bool isAllFullwidthPlusSigns(const QString &text)
{
    return allOf(text, isFullwidthPlusSign);
}

bool isAllCaretVariants(const QString &text)
{
    return allOf(text, isCaretVariant);
}

bool isAllDivisionSigns(const QString &text)
{
    return allOf(text, isDivisionSign);
}

bool isOnlyMinusSigns(const QString &text)
{
    // Only outer blanks are removed: "− −" is false here because of its inner blank, while
    // isPlusOrMinusOnly accepts it.
    return allOf(text.trimmed(), isMinusSign);
}

bool startsWithCommentMarker(const QString &text)
{
    return text.size() >= 2 && text.at(0) == u'?' && text.at(1) == u' ';
}

// ---- preview of unfinished expressions ----------------------------------------------

bool isPlusOrMinusOnly(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (QChar ch : trimmed) {
        if (!ch.isSpace() && ch != u'+' && !isMinusSign(ch))
            return false;
    }
    return true;
}

bool stripTrailingOperator(const QString &text, QString *stripped)
{
    Q_ASSERT(stripped);
    // The editor's sign classes; the ASCII "-" is no operator boundary.
    static const TrailingOperatorRules rules{
        [](QChar ch) { return ch == u'+' || isMinusSign(ch); },
        [](QChar ch) { return ch == middleDot || ch == multiplicationSign || isMultiplicationSign(ch, true); },
        [](QChar ch) { return ch == u'(' || ch == u';' || ch == u'\\' || ch == angleSign; },
        [](QChar ch) { return ch == u'(' || ch == u'\\' || isOperatorBoundaryCharacter(ch); },
    };
    // The rules are built on the first call and reused; their lambdas capture nothing, so they
    // hold no data of a particular text.
    return removeTrailingOperator(text, stripped, rules);
}

// ---- position tests ----------------------------------------------------------------

int lastNonBlankIndexBefore(const QString &text, int position)
{
    // Starts left of the position, so the character at the position does not count: "a +" with
    // position 2 gives 0.
    for (int i = clampPosition(text, position) - 1; i >= 0; --i) {
        if (!text.at(i).isSpace())
            return i;
    }
    return -1;
}

QChar lastNonBlankCharBefore(const QString &text, int position)
{
    const int i = lastNonBlankIndexBefore(text, position);
    // The null character is neither digit nor letter, so callers can classify the result without
    // testing for "none" first.
    return i < 0 ? QChar() : text.at(i);
}

bool onlyBlanksBefore(const QString &text, int position)
{
    return lastNonBlankIndexBefore(text, position) < 0;
}

bool onlyBlanksAfter(const QString &text, int position)
{
    for (int i = clampPosition(text, position); i < text.size(); ++i) {
        if (!text.at(i).isSpace())
            return false;
    }
    return true;
}

bool isInsideComment(const QString &text, int position)
{
    // Scans left until a "?" or a line break decides. With "1 ? a" on one line and "2" on the
    // next, position 5 is inside the comment and position 7 is not. A position directly before the
    // "?" is outside too.
    for (int i = clampPosition(text, position) - 1; i >= 0; --i) {
        const QChar ch = text.at(i);
        if (ch == u'?')
            return true;
        if (ch == u'\n' || ch == u'\r')
            return false;
    }
    return false;
}

bool isInsideUnitBrackets(const QString &text, int position)
{
    return isInsideSquareBrackets(text, clampPosition(text, position));
}

bool endsWithOperand(const QString &text, int position)
{
    const QChar ch = lastNonBlankCharBefore(text, position);
    // Superscript digits need their own test because isDigit is false for them; with it "x²" ends
    // an operand.
    return ch.isDigit() || ch.isLetter() || isSuperscriptDigit(ch) || ch == u')' || ch == u']';
}

bool followsOperandMinus(const QString &text, int position)
{
    const int minusIndex = lastNonBlankIndexBefore(text, position);
    if (minusIndex < 0 || !isMinusSign(text.at(minusIndex)))
        return false;
    // Looks past the minus for what it applies to: in "5 −" the digit makes it binary, in "(−" the
    // bracket leaves it a sign.
    const QChar ch = lastNonBlankCharBefore(text, minusIndex);
    return ch.isLetter() || ch.isDigit() || ch == u')' || ch == u']' || ch == Glyph::degreeSign
        || ch == Glyph::masculineOrdinal || ch == Glyph::prime || ch == Glyph::doublePrime;
}

bool isInsideExponent(const QString &text, int index)
{
    if (index < 0 || index >= text.size())
        return false;
    const QChar ch = text.at(index);
    if (isSuperscriptCharacter(ch))
        return true;
    if (!ch.isDigit())
        return false;
    // Goes back to the first digit of the run, so that all its digits get the same answer: in
    // "x^23" index 3 steps back to 2 and finds the caret.
    int i = index;
    while (i > 0 && text.at(i - 1).isDigit())
        --i;
    const QChar before = lastNonBlankCharBefore(text, i);
    return isCaretVariant(before) || before == superscriptMinus;
}

bool isSpacedOperator(const QString &three)
{
    if (three.size() != 3 || three.at(0) != u' ' || three.at(2) != u' ')
        return false;
    // Only these spellings count; an ASCII "-" or "*" between blanks is no spaced operator.
    switch (three.at(1).unicode()) {
    case u'+':
    case u'/':
    case u'=':
    case u'?':
    case middleDot:
    case multiplicationSign:
    case rightArrow:
    case minusSign:
        return true;
    default:
        return false;
    }
}

bool hasSpacedOperatorBefore(const QString &text, int position)
{
    const int p = clampPosition(text, position);
    // A leading "? " is not counted here, only by the length and span functions. The helpers
    // refuse the negative starts that arise near the beginning.
    return spacedShiftAt(text, p - 4) || spacedSingleAt(text, p - 3);
}

bool hasSpacedOperatorAfter(const QString &text, int position)
{
    const int p = clampPosition(text, position);
    return spacedShiftAt(text, p) || spacedSingleAt(text, p);
}

int spacedOperatorLengthBefore(const QString &text, int position)
{
    const int p = clampPosition(text, position);
    // The two kinds cannot end at the same place, since p - 3 would have to hold both a shift
    // character and a blank.
    if (spacedShiftAt(text, p - 4))
        return 4;
    if (spacedSingleAt(text, p - 3))
        return 3;
    // The marker has no blank in front of it and counts only as characters 0 and 1 of the text.
    if (p == 2 && startsWithCommentMarker(text))
        return 2;
    return 0;
}

int spacedOperatorLengthAfter(const QString &text, int position)
{
    const int p = clampPosition(text, position);
    if (spacedShiftAt(text, p))
        return 4;
    if (spacedSingleAt(text, p))
        return 3;
    if (p == 0 && startsWithCommentMarker(text))
        return 2;
    return 0;
}

int spacedOperatorSpanAt(const QString &text, int position, int *length)
{
    Q_ASSERT(length);
    const int p = clampPosition(text, position);
    // Shifts are sought over the whole range before the shorter operators, and within each loop
    // the start nearest the position wins. In "1 + + 2" the middle blank belongs to two operators,
    // and position 3 gives start 3, not 1.
    for (int start = p; start >= p - 3; --start) {
        if (spacedShiftAt(text, start)) {
            *length = 4;
            return start;
        }
    }
    for (int start = p; start >= p - 3; --start) {
        if (spacedSingleAt(text, start)) {
            *length = 3;
            return start;
        }
    }
    // Position 2, right behind the marker, still counts as touching it.
    if (p <= 2 && startsWithCommentMarker(text)) {
        *length = 2;
        return 0;
    }
    *length = 0;
    return -1;
}

int unitIdentifierStart(const QString &text, int position)
{
    const int p = clampPosition(text, position);
    int start = p;
    // A superscript stops the walk, so directly behind "m²" no name is found and the result is -1.
    while (start > 0 && Units::isTypedUnitNameCharacter(text.at(start - 1))
           && !isSuperscriptCharacter(text.at(start - 1)))
        --start;
    // Passes over digits in front of the name: for "5km" and position 3 the result is 1, not 0.
    for (int i = start; i < p; ++i) {
        const QChar ch = text.at(i);
        if (Units::isTypedUnitNameCharacter(ch) && !ch.isDigit() && !isSuperscriptCharacter(ch))
            return i;
    }
    return -1;
}

// ---- completion support -------------------------------------------------------------

QString superscriptsToCaretNotation(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    int i = 0;
    while (i < text.size()) {
        if (!isSuperscriptCharacter(text.at(i))) {
            out += text.at(i++);
            continue;
        }
        // A leading minus brings brackets, so "s⁻²³" becomes "s^(-23)"; a leading plus is dropped,
        // so "x⁺²" becomes "x^2".
        const bool negative = text.at(i) == superscriptMinus;
        if (text.at(i) == superscriptMinus || text.at(i) == superscriptPlus)
            ++i;
        QString run;
        while (i < text.size() && isSuperscriptCharacter(text.at(i))) {
            const QChar ch = text.at(i++);
            if (ch == superscriptPlus)
                run += u'+';
            else if (ch == superscriptMinus)
                run += u'-';
            else
                run += QChar(u'0' + superscriptDigitValue(ch));
        }
        out += u'^';
        if (negative)
            out += QStringLiteral("(-") + run + u')';
        else
            out += run;
    }
    return out;
}

TokenList tokenizeForCompletion(const Evaluator &evaluator, const QString &text, bool closeBracket,
                                const EvalContext &context)
{
    // The tries go from the text as typed to the most altered one. Token positions refer to the
    // string of the successful try, which caret notation can make longer than text: "s⁻¹" has 3
    // characters, "s^(-1)" has 6.
    TokenList tokens = evaluator.tokenize(text, context);
    if (tokens.valid)
        return tokens;
    const QString converted = superscriptsToCaretNotation(text);
    if (converted != text) {
        tokens = evaluator.tokenize(converted, context);
        if (tokens.valid)
            return tokens;
    }
    if (closeBracket) {
        tokens = evaluator.tokenize(text + u']', context);
        if (tokens.valid)
            return tokens;
        tokens = evaluator.tokenize(converted + u']', context);
    }
    // When no try was valid this is the list of the last one, so the caller has to check valid
    // itself.
    return tokens;
}
