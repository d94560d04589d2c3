// The colouring of one line (see linecoloring.h): roles by token type and
// unit-bracket depth, digit groups by letter spacing.
#include "linecoloring.h"

#include "evaluator.h"
#include "functionrepo.h"
#include "glyphs.h"
#include "token.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Digit classes of the 128-entry table; a character may be in several.
enum DigitClass : std::uint8_t {
    BinaryDigit = 1,
    OctalDigit = 2,
    DecimalDigit = 4,
    HexadecimalDigit = 8,
};

// Each entry is the sum of the classes a character belongs to: "1" has 15, "7" has 14, "9" has 12,
// "a" and "A" have 8, and a character that is no digit has 0.
const std::array<std::uint8_t, 128> &digitClassTable()
{
    static const std::array<std::uint8_t, 128> table = [] {
        std::array<std::uint8_t, 128> t{};
        for (char c = '0'; c <= '9'; ++c) {
            std::uint8_t bits = DecimalDigit | HexadecimalDigit;
            if (c <= '7')
                bits |= OctalDigit;
            if (c <= '1')
                bits |= BinaryDigit;
            t[std::size_t(c)] = bits;
        }
        for (char c = 'a'; c <= 'f'; ++c) {
            t[std::size_t(c)] = HexadecimalDigit;
            t[std::size_t(c - 'a' + 'A')] = HexadecimalDigit;
        }
        return t;
    }();
    return table;
}

bool isDigitOfClass(QChar ch, std::uint8_t digitClass)
{
    const char16_t u = ch.unicode();
    // The range test must come first, as the table ends at 127. It also keeps non-ASCII digits,
    // superscripts included, out of the digit runs.
    return u < 128 && (digitClassTable()[u] & digitClass) != 0;
}

// Marks that end a digit run whatever follows: time and angle marks.
bool endsDigitRun(QChar ch)
{
    // spaceNumberToken closes a run at these marks before it considers radix points or rejected
    // characters, so the parts of 12:34 are grouped separately.
    switch (ch.unicode()) {
    case u':':
    case u'\'':
    case u'"':
    case Glyph::degreeSign:
    case Glyph::prime:
    case Glyph::doublePrime:
        return true;
    default:
        return false;
    }
}

bool isSuperscriptDigitOrMinus(QChar ch)
{
    return isSuperscriptDigit(ch) || ch == Glyph::superscriptMinus;
}

// The previous token is a separator or operator that starts with a radix
// point character: the number token after it is a fraction part.
bool followsRadixPoint(const TokenList &tokens, int i, const EngineContext &engine)
{
    if (i <= 0)
        return false;
    const Token &previous = tokens.at(i - 1);
    return (previous.type == Token::ArgumentSeparator || previous.type == Token::Operator)
        && !previous.text.isEmpty() && isRadixPointCharacter(previous.text.at(0), engine);
}

} // namespace

HighlightOptions HighlightOptions::fromRecord(const Settings &record)
{
    HighlightOptions o;
    o.syntaxHighlighting = record.syntaxHighlighting;
    o.digitGrouping = record.digitGrouping;
    o.digitGroupingIntegerPartOnly = record.digitGroupingIntegerPartOnly;
    o.inputDigitGrouping = record.inputDigitGrouping;
    o.numberFormatStyle = record.numberFormatStyle;
    o.colorSchemeName = record.colorSchemeName;
    o.customColorSchemeJson = record.customColorSchemeJson;
    // Taken from the same record, so that lines are tokenised under the settings the other options
    // come from.
    o.context = EvalContext::fromSettings(record);
    return o;
}

QSet<QString> FunctionNames::builtInNames()
{
    // A name has to be lower-cased before it is sought in this set. FunctionNames::of keeps user
    // functions in a separate set with their case unchanged.
    const QStringList names = FunctionRepo::instance()->getIdentifiers();
    QSet<QString> lower;
    lower.reserve(names.size());
    for (const QString &name : names)
        lower.insert(name.toLower());
    return lower;
}

FunctionNames FunctionNames::of(const Evaluator &evaluator)
{
    FunctionNames names;
    for (const UserFunction &function : evaluator.definitions().userFunctions())
        names.user.insert(function.name);
    names.builtInLower = builtInNames();
    return names;
}

// ---- the colouring ------------------------------------------------------------------------------

QString LineColoring::superscriptToAscii(const QString &text)
{
    // One character replaces one character, so token positions found in the result also hold in
    // the line as typed; colorize depends on that.
    QString result = text;
    for (QChar &ch : result) {
        const int digit = superscriptDigitValue(ch);
        if (digit >= 0)
            ch = QChar(u'0' + digit);
        else if (ch == Glyph::superscriptMinus)
            ch = QLatin1Char('-');
    }
    Q_ASSERT(result.size() == text.size());
    return result;
}

// The working state of one colorize call. It refers to the caller's text, test and codes and must
// not outlive them. A code is the colour number times 2, plus 1 when the character is
// letter-spaced: colour 3 is 6 plain and 7 spaced, and 0 means no colour.
struct LineColoring::Pass {
    const QString &text;
    const FunctionTest &isFunction;
    Codes &codes;
    int length;

    // The colour number of a role over [start, start + count), clipped to
    // the line; letter spacing there is dropped, as a new format drops it.
    void setColor(int start, int count, int number)
    {
        // A range that starts before the line loses its front: start -2 with count 5 becomes start
        // 0 with count 3.
        if (start < 0) {
            count += start;
            start = 0;
        }
        count = std::min(count, length - start);
        if (count <= 0)
            return;
        // The shift leaves the lowest bit 0, which is why callers have to colour first and space
        // afterwards.
        std::fill(codes.begin() + start, codes.begin() + start + count, Code(number << 1));
    }
    // The character keeps its colour and is letter-spaced.
    void space(int position)
    {
        // Nothing is clipped here, unlike in setColor, so the position must already lie in the
        // line.
        Q_ASSERT(position >= 0 && position < length);
        codes[position] = Code(codes[position] | 1);
    }
};

// Members are initialised in the order of their declaration, so context has to be declared before
// engine, which is obtained from it.
LineColoring::LineColoring(const HighlightOptions &options, const ColorScheme &scheme)
    : syntaxHighlighting(options.syntaxHighlighting), digitGrouping(options.digitGrouping),
      integerPartOnly(options.digitGroupingIntegerPartOnly), context(options.context), engine(context.engine())
{
    // Numbers the distinct colours from 1, which keeps 0 free for "none". Roles with equal colours
    // share a number: colours A, B, A for three roles give 1, 2, 1.
    for (int role = 0; role < ColorScheme::RoleCount; ++role) {
        const QColor color = scheme.color(ColorScheme::Role(role));
        const qsizetype known = colors.indexOf(color);
        if (known >= 0) {
            roleNumber[role] = int(known) + 1;
            continue;
        }
        colors.append(color);
        roleNumber[role] = int(colors.size());
    }
}

const QColor &LineColoring::color(int number) const
{
    // Expects a colour number, not a code; a code has to be shifted right by one bit first, and 0
    // has no colour.
    Q_ASSERT(number >= 1 && number <= colorCount());
    return colors.at(number - 1);
}

int LineColoring::letterSpacing() const
{
    // Settings 1, 2 and 3 give 140, 180 and 220, and higher ones stay at 220; 0 says that grouping
    // is off.
    return digitGrouping > 0 ? 100 + 40 * std::min(digitGrouping, 3) : 0;
}

void LineColoring::colorize(const QString &text, bool simplifiedExpression, const FunctionTest &isFunction,
                            Codes *codes) const
{
    Q_ASSERT(codes && isFunction);
    const int length = int(text.size());
    codes->resize(length);
    // The buffer may still hold the codes of another line, so every entry is cleared.
    std::fill(codes->begin(), codes->end(), Code(0));
    if (length == 0)
        return;
    Pass pass{text, isFunction, *codes, length};
    const auto numberOf = [this](ColorScheme::Role role) { return roleNumber[role]; };
    // The base colour, so that characters no token covers have one too. Later steps paint over it
    // and the last one wins.
    pass.setColor(0, length, numberOf(ColorScheme::Number));
    // Without highlighting the digits are not spaced either.
    if (!syntaxHighlighting)
        return;

    if (text.startsWith(QLatin1Char('='))) {
        pass.setColor(0, 1, numberOf(ColorScheme::Operator));
        // The offset of the body, 2 for "= 5" and 1 for "=5". Token positions in the body count
        // from 0, so colorizeTokens has to add it.
        const int k = (length > 1 && text.at(1) == QLatin1Char(' ')) ? 2 : 1;
        const QString body = text.mid(k);
        if (simplifiedExpression) {
            pass.setColor(k, int(body.size()), numberOf(ColorScheme::Number));
            const int comment = int(body.indexOf(QLatin1Char('?')));
            if (comment >= 0)
                pass.setColor(k + comment, int(body.size()) - comment, numberOf(ColorScheme::Comment));
            const TokenList tokens = tokenizeExpression(superscriptToAscii(body), context);
            colorizeTokens(pass, tokens, k, true, false);
        } else {
            // A plain result has one colour behind the "="; its tokens serve only to find the
            // numbers to space. The whole line is tokenised, "=" included, so the positions need
            // no offset.
            pass.setColor(1, length - 1, numberOf(ColorScheme::Result));
            if (digitGrouping > 0) {
                const TokenList tokens = tokenizeExpression(text, context);
                for (int i = 0; i < tokens.size(); ++i) {
                    const Token &token = tokens.at(i);
                    if (token.type != Token::Number)
                        continue;
                    if (integerPartOnly && followsRadixPoint(tokens, i, engine))
                        continue;
                    spaceNumberToken(pass, token.position, token.size);
                }
            }
        }
        return;
    }

    // Painted before the tokens, so a token reaching into the comment would show its own colour
    // there.
    const int comment = int(text.indexOf(QLatin1Char('?')));
    if (comment >= 0)
        pass.setColor(comment, length - comment, numberOf(ColorScheme::Comment));
    const TokenList tokens = tokenizeExpression(superscriptToAscii(text), context);
    colorizeTokens(pass, tokens, 0, false, digitGrouping > 0);

    // Braces come last and take the list colour wherever they stand, even within a comment.
    const int listNumber = numberOf(ColorScheme::List);
    for (int i = 0; i < length; ++i) {
        if (text.at(i) == QLatin1Char('{') || text.at(i) == QLatin1Char('}'))
            pass.setColor(i, 1, listNumber);
    }
}

void LineColoring::colorizeTokens(Pass &pass, const TokenList &tokens, int offset, bool resultBody,
                                  bool spaceNumbers) const
{
    Q_ASSERT(offset >= 0);
    if (tokens.isEmpty())
        return;
    const QString &text = pass.text;
    const int length = pass.length;
    int depth = 0;

    for (int i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        const int start = token.position + offset;
        const int size = token.size;
        // A token without a place in the line is not painted, and it leaves the bracket depth
        // unchanged.
        if (token.position < 0 || size <= 0)
            continue;
        // Taken before this token's own bracket is counted; the brackets themselves get their
        // colour from their text, not from this flag.
        const bool inUnit = depth > 0;

        ColorScheme::Role role = ColorScheme::Number;
        bool hasRole = true;
        switch (token.type) {
        case Token::None:
        case Token::Number:
            role = inUnit ? ColorScheme::Unit : ColorScheme::Number;
            break;
        case Token::Identifier: {
            bool identifierIsFunction = pass.isFunction(token.text);
            // sin²(x): the name without its trailing digits, when the typed
            // name holds a superscript.
            if (!identifierIsFunction && i + 1 < tokens.size() && tokens.at(i + 1).type == Token::OpeningBracket) {
                // start and size address the line as typed, where the superscript still stands.
                // For "sin²(x)" the scanner was given "sin2(x)"; the "²" found here allows the 2
                // to be chopped and "sin" to be looked up. A typed "sin2(x)" holds no superscript,
                // so its name is not shortened.
                const QString original = text.mid(start, size);
                if (std::any_of(original.cbegin(), original.cend(), isSuperscriptDigitOrMinus)) {
                    QString stripped = token.text;
                    while (!stripped.isEmpty() && stripped.back().isDigit() && stripped.back().unicode() < 128)
                        stripped.chop(1);
                    identifierIsFunction = !stripped.isEmpty() && pass.isFunction(stripped);
                }
            }
            role = identifierIsFunction ? ColorScheme::Function : ColorScheme::Variable;
            break;
        }
        case Token::UnitName:
            role = ColorScheme::Unit;
            break;
        case Token::Operator:
            role = inUnit ? ColorScheme::Unit : ColorScheme::Operator;
            break;
        case Token::OpeningBracket:
        case Token::ClosingBracket:
            role = (token.text == QLatin1String("[") || token.text == QLatin1String("]")) ? ColorScheme::Unit
                                                                                            : ColorScheme::Parens;
            break;
        case Token::ArgumentSeparator:
            role = inUnit ? ColorScheme::Unit : ColorScheme::Separator;
            break;
        default:
            hasRole = false;
            break;
        }

        // A token whose colour is not valid keeps the format it has.
        if (hasRole && colors.at(roleNumber[role] - 1).isValid()) {
            pass.setColor(start, size, roleNumber[role]);
            if (token.type == Token::Identifier || token.type == Token::UnitName) {
                // An exponent inside a name's token is painted again: in the identifier "x²" the
                // "²" gets the number colour, in a unit name the unit colour.
                const int scriptNumber =
                    roleNumber[token.type == Token::Identifier ? ColorScheme::Number : ColorScheme::Unit];
                const int end = std::min(start + size, length);
                for (int p = std::max(start, 0); p < end; ++p) {
                    if (isSuperscriptDigitOrMinus(text.at(p)))
                        pass.setColor(p, 1, scriptNumber);
                }
            }
        }

        // In a simplified result the bracket's text alone counts, elsewhere its token type must
        // fit too. The depth stops at 0, so a stray "]" cannot cancel a later "[".
        if (resultBody) {
            if (token.text == QLatin1String("["))
                ++depth;
            else if (token.text == QLatin1String("]"))
                depth = std::max(depth - 1, 0);
        } else if (token.type == Token::OpeningBracket && token.text == QLatin1String("[")) {
            ++depth;
        } else if (token.type == Token::ClosingBracket && token.text == QLatin1String("]")) {
            depth = std::max(depth - 1, 0);
        }

        // Has to follow the colouring of this token, which would clear the spacing again.
        if (spaceNumbers && token.type == Token::Number && !(integerPartOnly && followsRadixPoint(tokens, i, engine)))
            spaceNumberToken(pass, start, size);
    }
}

void LineColoring::spaceNumberToken(Pass &pass, int start, int size) const
{
    const QString &text = pass.text;
    const int end = std::min(start + size, pass.length);
    start = std::max(start, 0);
    if (start >= end)
        return;

    // Class and group size stay in force until a prefix or another ordinary character changes
    // them; closing a run leaves them alone.
    std::uint8_t digitClass = DecimalDigit;
    int groupSize = 3;
    int runStart = -1;      // first character of the current run, -1 outside a run
    int radixPosition = -1; // the run's radix point, -1 when it has none
    bool followsRadix = false;

    // Spaces the run ending before runEnd and resets it; outside a run it does nothing. With "."
    // as radix point, "1234.5678" is split at index 4: the integer part is counted from the right,
    // which spaces the "1", the fraction from the left, which spaces the "7".
    const auto closeRun = [&](int runEnd) {
        if (runStart < 0)
            return;
        if (radixPosition >= 0) {
            spaceDigitGroups(pass, runStart, radixPosition, true, groupSize);
            if (!integerPartOnly)
                spaceDigitGroups(pass, radixPosition + 1, runEnd, false, groupSize);
        } else if (followsRadix) {
            if (!integerPartOnly)
                spaceDigitGroups(pass, runStart, runEnd, false, groupSize);
        } else {
            spaceDigitGroups(pass, runStart, runEnd, true, groupSize);
        }
        runStart = -1;
        radixPosition = -1;
        followsRadix = false;
    };

    for (int i = start; i < end; ++i) {
        const QChar ch = text.at(i);
        const bool digit = isDigitOfClass(ch, digitClass);
        const bool nextIsDigit = i + 1 < end && isDigitOfClass(text.at(i + 1), digitClass);
        if (digit) {
            if (runStart < 0) {
                runStart = i;
                // Looks at the character before the run even if it lies outside the token. In
                // ".1234" the run is therefore a fraction, counted from the left, and the "3" is
                // spaced.
                followsRadix = i > 0 && isRadixPointCharacter(text.at(i - 1), engine);
            }
            continue;
        }
        const bool radix = isRadixPointCharacter(ch, engine);
        const bool rejected = !radix && isInvalidExpressionCharacter(ch, engine);
        if (runStart >= 0 && !endsDigitRun(ch)) {
            // Only the first radix point with a digit behind it joins the run. In "1.2.3" the
            // second one closes it, and the "3" starts a fraction run of its own.
            if (radix && radixPosition < 0 && !followsRadix && nextIsDigit) {
                radixPosition = i;
                continue;
            }
            // A rejected character stays in the run when a digit or another rejected one follows;
            // spaceDigitGroups leaves it out of the count.
            if (rejected && i + 1 < end && (nextIsDigit || isInvalidExpressionCharacter(text.at(i + 1), engine)))
                continue;
        }
        closeRun(i);
        // Radix points and rejected characters keep the base, so digits behind the point of a
        // hexadecimal number are still read as hexadecimal.
        if (!radix && !rejected) {
            // In "0xFF12" the "0" is a run of its own, closed by the "x"; from there on "F" counts
            // as a digit and the groups have 4.
            const bool afterZero = i > start && text.at(i - 1) == QLatin1Char('0');
            const QChar lower = ch.toLower();
            // "#" is the scanner's other hexadecimal prefix.
            if ((afterZero && lower == QLatin1Char('x')) || ch == QLatin1Char('#')) {
                digitClass = HexadecimalDigit;
                groupSize = 4;
            } else if (afterZero && lower == QLatin1Char('o')) {
                digitClass = OctalDigit;
                groupSize = 3;
            } else if (afterZero && lower == QLatin1Char('b')) {
                digitClass = BinaryDigit;
                groupSize = 4;
            } else {
                digitClass = DecimalDigit;
                groupSize = 3;
            }
        }
    }
    // A run that reaches the end of the token has met no character to close it.
    closeRun(end);
}

void LineColoring::spaceDigitGroups(Pass &pass, int from, int to, bool fromRight, int n) const
{
    Q_ASSERT(n > 0);
    const QString &text = pass.text;
    from = std::max(from, 0);
    to = std::min(to, pass.length);
    if (from >= to || digitGrouping <= 0)
        return;
    if (fromRight) {
        // Rejected characters at the end are passed over, so that counting starts from the last
        // digit. If nothing else is left, the loop below does not run.
        int last = to - 1;
        while (last >= from && isInvalidExpressionCharacter(text.at(last), engine))
            --last;
        int counted = 0;
        // Spacing belongs to the character before a group boundary, so counting starts left of the
        // last digit: in "12345" with n = 3, indexes 3, 2 and 1 are counted and 1 is spaced, which
        // shows "12 345".
        for (int i = last - 1; i >= from; --i) {
            if (isInvalidExpressionCharacter(text.at(i), engine))
                continue;
            if (++counted % n == 0)
                pass.space(i);
        }
    } else {
        // Counts away from the radix point: in the fraction "5678" with n = 3 the third digit is
        // spaced, which sets "567" apart from "8".
        int counted = 0;
        for (int i = from; i < to; ++i) {
            if (isInvalidExpressionCharacter(text.at(i), engine))
                continue;
            if (++counted % n == 0)
                pass.space(i);
        }
    }
}
