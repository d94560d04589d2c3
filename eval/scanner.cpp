// The expression scanner: a character-level state machine that turns one
// line into tokens. It is tolerant of digit-group separators: in and before a
// number it passes over digit-group separators, white space of every width
// and the underscore among them (isSkippedInNumber), so "1 000" and "1_000"
// scan as one literal; any other
// character that can never belong to an expression fails the scan, in a
// number as outside one, so that "1«2" is no 12. The caller learns of a
// failure only through TokenList::valid.
// Operator look-alikes are read as their operators before that, so "5 – 6"
// is a difference and never the number 56.
#include "token.h"

#include "glyphs.h"
#include "textpredicates.h"
#include "lookalike.h"
#include "sexagesimal.h"
#include "settings.h"
#include "units.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

constexpr QChar kEnd(u'\0');

// The value of a digit character in bases up to 36; -1 for none.
int digitValue(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= 128)
        return -1;
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    return -1;
}

// "0" alone, which a base prefix may follow.
bool isLoneZero(const QString &literal)
{
    return literal.size() == 1 && literal.at(0) == u'0';
}

bool isDigitOfBase(QChar ch, int base)
{
    const int value = digitValue(ch);
    return value >= 0 && value < base;
}

bool isDegreeSign(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == Glyph::degreeSign || u == Glyph::masculineOrdinal || u == Glyph::ringAbove
        || u == Glyph::ringOperator;
}

// The quotation mark, "'", ":", prime and double prime.
bool isTimeMark(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == '"' || u == '\'' || u == ':' || u == Glyph::prime || u == Glyph::doublePrime;
}

// Marks that continue a degree, minute, second or colon literal.
bool isSexagesimalMark(QChar ch)
{
    return isTimeMark(ch) || isDegreeSign(ch);
}

// Inside square brackets, "name⁻¹" becomes "name^−1" and "m²" becomes "m^2".
QString rewriteBracketSuperscripts(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    int depth = 0;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('[')) {
            ++depth;
            out += ch;
            ++i;
            continue;
        }
        if (ch == QLatin1Char(']')) {
            if (depth > 0)
                --depth;
            out += ch;
            ++i;
            continue;
        }
        if (depth > 0 && isIdentifierCharacter(ch)) {
            int j = i;
            while (j < n && (isIdentifierCharacter(text.at(j)) || text.at(j).isDigit()
                             || isSubscriptDigit(text.at(j))))
                ++j;
            const int nameEnd = j;
            QString sign;
            if (j < n && isSuperscriptPlusOrMinus(text.at(j))) {
                sign = text.at(j) == Glyph::superscriptMinus ? QString(QChar(Glyph::minusSign))
                                                             : QStringLiteral("+");
                ++j;
            }
            QString digits;
            while (j < n && isSuperscriptDigit(text.at(j))) {
                digits += QChar(u'0' + superscriptDigitValue(text.at(j)));
                ++j;
            }
            if (digits.isEmpty()) {
                // No exponent: copy the name and go on after it.
                out += QStringView(text).mid(i, nameEnd - i);
                i = nameEnd;
            } else {
                out += QStringView(text).mid(i, nameEnd - i);
                out += QLatin1Char('^');
                out += sign;
                out += digits;
                i = j;
            }
            continue;
        }
        out += ch;
        ++i;
    }
    return out;
}

// "√", "∛" or "∑" alone: these signs are whole names, never the start of one.
bool isRootOrSumSignName(const QString &name)
{
    if (name.size() != 1)
        return false;
    const char16_t u = name.at(0).unicode();
    return u == Glyph::squareRoot || u == Glyph::cubeRoot || u == Glyph::narysummation;
}

// The text of a number or name token as a string shared with the tokens
// scanned before on this thread. A line is scanned many times over in
// slightly different spellings, and its few short token texts come back:
// a shared copy costs no allocation. Empty and long texts are given back
// as they are.
constexpr qsizetype kLongestSharedText = 24;

QString sharedTokenText(QStringView text)
{
    constexpr size_t slotCount = 64;
    if (text.isEmpty() || text.size() > kLongestSharedText)
        return text.toString();
    // One ASCII character: one text each, made once.
    if (text.size() == 1 && text.at(0).unicode() < 0x80) {
        static const std::array<QString, 0x80> single = [] {
            std::array<QString, 0x80> texts;
            for (char16_t u = 0; u < 0x80; ++u)
                texts[u] = QString(QChar(u));
            return texts;
        }();
        return single[text.at(0).unicode()];
    }
    // FNV-1a over the characters picks the slot.
    size_t hash = 14695981039346656037ULL;
    for (const QChar ch : text)
        hash = (hash ^ ch.unicode()) * 1099511628211ULL;
    thread_local QString recent[slotCount];
    QString &slot = recent[hash % slotCount];
    if (slot != text)
        slot = QString(text.data(), text.size());
    return slot;
}

// As above; an empty or long text is handed back as it is, without a copy.
QString sharedTokenText(const QString &text)
{
    if (text.isEmpty() || text.size() > kLongestSharedText)
        return text;
    return sharedTokenText(QStringView(text));
}

enum class State {
    Start,
    Begin,
    NumberStart,
    Number,
    ExponentStart,
    ExponentPrefix,
    ExponentDigits,
    Identifier,
    EmitNumber,
    Finished,
    Failed,
};

// The base a lower-case prefix letter names: x 16, b 2, o 8, d 10.
int baseOfPrefix(QChar lower)
{
    switch (lower.unicode()) {
    case u'x':
        return 16;
    case u'b':
        return 2;
    case u'o':
        return 8;
    default:
        return 10;
    }
}

// The scanner's state machine: one method per state, each reading the
// character at the current position and choosing the next state. The text
// reads as ending in kEnd, so every state sees a character.
class ExpressionScanner
{
public:
    ExpressionScanner(const QString &input, const EvalContext &context);
    ~ExpressionScanner();
    ExpressionScanner(const ExpressionScanner &) = delete;
    ExpressionScanner &operator=(const ExpressionScanner &) = delete;
    TokenList run();

private:
    // Resets the token being read.
    void start();
    // Chooses what the next token is.
    void begin(QChar ch);
    // One or two characters of an operator (or bracket, or separator).
    void scanOperator(QChar ch);
    void numberStart(QChar ch);
    void number(QChar ch);
    void exponentStart(QChar ch);
    void exponentPrefix(QChar ch);
    void exponentDigits(QChar ch);
    void identifier(QChar ch);
    void emitNumber(QChar ch);
    // An invalid character met in a number: a digit-group separator is
    // passed over, anything else fails the scan.
    void skipSeparator(QChar ch);

    void emitToken(int type, const QString &tokenString);
    // The radix characters of this scan: "." and ",", and the context's own.
    bool isRadix(QChar ch) const
    {
        const char16_t u = ch.unicode();
        return u == u'.' || u == u',' || int(u) == contextRadix;
    }
    // Appends the sexagesimal mark ch to the literal being read.
    void appendMark(QChar ch)
    {
        tokenText += ch;
        hasMarks = true;
    }
    // The name in tokenText: the conversion keyword becomes an operator;
    // inside brackets a "u" prefix reads as micro when that names a unit.
    void emitName();
    // The character at position; kEnd at the end of the text and beyond.
    QChar at(int position) const { return position < length ? text.at(position) : kEnd; }

    const EvalContext &context;
    // The engine context of the scan: its radix character of the moment
    // decides which characters are dropped.
    const EngineContext engine;
    TokenList result;
    QString text;
    // The length of the text, and of the text with its end marker kEnd.
    int length = 0;
    int n = 0;
    int i = 0;
    int tokenStart = 0;
    QString tokenText;
    QString unitText;
    QString exponentText;
    int markerPosition = -1;
    // The literal being read holds a degree, minute, second or colon mark.
    bool hasMarks = false;
    // The context's radix character as a code point; -1 when it means both.
    int contextRadix = -1;
    int exponentBase = 0; // 0: unset
    int base = 10;
    int depth = 0;
    State state = State::Start;
};

// The buffer of token texts that the scans of this thread pass on from one
// to the next, so that a scan does not allocate one of its own.
QString &tokenTextBuffer()
{
    thread_local QString buffer;
    return buffer;
}

ExpressionScanner::ExpressionScanner(const QString &input, const EvalContext &context)
    : context(context), engine(context.engine())
{
    tokenText.swap(tokenTextBuffer());
    if (context.radixCharacter != '*')
        contextRadix = int(uchar(Settings::radixCharacterFor(context.radixCharacter)));
    // Pre-rewrites, in order. Look-alike characters and superscripts all lie
    // above the ASCII range: a plain ASCII line stays as it is.
    const bool ascii = std::all_of(input.cbegin(), input.cend(),
                                   [](QChar ch) { return ch.unicode() < 0x80; });
    text = ascii ? input
                 : replaceLookalikeOperatorCharacters(replaceLookalikeUnitCharacters(input));
    if (text.contains(QLatin1Char('>'))) {
        static const QRegularExpression arrow(QStringLiteral("([\\-\\x{2212}])\\s+>"));
        text.replace(arrow, QStringLiteral("->"));
    }
    if (!ascii)
        text = rewriteBracketSuperscripts(text);
    result.scannedText = text;
    result.reserve(std::min<qsizetype>(text.size() + 1, 32));
    length = int(text.size());
    n = length + 1;
}

ExpressionScanner::~ExpressionScanner()
{
    // The buffer goes back empty unless a token text shares it.
    if (tokenText.isDetached()) {
        tokenText.truncate(0);
        tokenTextBuffer().swap(tokenText);
    }
}

TokenList ExpressionScanner::run()
{
    while (i < n && state != State::Finished && state != State::Failed) {
        const QChar ch = at(i);
        switch (state) {
        case State::Start:
            start();
            break;
        case State::Begin:
            begin(ch);
            break;
        case State::NumberStart:
            numberStart(ch);
            break;
        case State::Number:
            number(ch);
            break;
        case State::ExponentStart:
            exponentStart(ch);
            break;
        case State::ExponentPrefix:
            exponentPrefix(ch);
            break;
        case State::ExponentDigits:
            exponentDigits(ch);
            break;
        case State::Identifier:
            identifier(ch);
            break;
        case State::EmitNumber:
            emitNumber(ch);
            break;
        case State::Finished:
        case State::Failed:
            break;
        }
    }
    if (state == State::Failed || depth != 0)
        result.valid = false;
    return std::move(result);
}

void ExpressionScanner::emitToken(int type, const QString &tokenString)
{
    result.append(Token(type, tokenString, tokenStart, i - tokenStart));
}

void ExpressionScanner::emitName()
{
    if (depth == 0 && operatorTypeOfText(tokenText) != Token::NoOperator) {
        emitToken(Token::Operator, tokenText);
        return;
    }
    QString name = sharedTokenText(tokenText);
    if (depth > 0 && name.size() >= 2 && name.at(0) == QLatin1Char('u')) {
        const QString micro = QChar(Glyph::microSign) + name.mid(1);
        if (Units::hasUnitName(micro))
            name = micro;
    }
    emitToken(depth == 0 ? Token::Identifier : Token::UnitName, name);
}

void ExpressionScanner::start()
{
    tokenStart = i;
    // The buffer of the last token's text is kept for the next one unless a
    // token shares it.
    if (tokenText.isDetached()) {
        if (!tokenText.isEmpty())
            tokenText.truncate(0);
    } else {
        tokenText.clear();
    }
    unitText.clear();
    exponentText.clear();
    markerPosition = -1;
    hasMarks = false;
    exponentBase = 0;
    base = 10;
    state = State::Begin;
}

void ExpressionScanner::begin(QChar ch)
{
    const bool outside = depth == 0;
    if (ch.isSpace()) {
        ++i;
    } else if (ch == QLatin1Char('?')) {
        state = State::Finished;
    } else if (ch.isDigit()) {
        state = State::NumberStart;
    } else if (ch == QLatin1Char('#')) {
        tokenText = QStringLiteral("0x");
        base = 16;
        ++i;
        state = State::Number;
    } else if (isRadix(ch)) {
        tokenText += ch;
        base = 10;
        ++i;
        state = State::Number;
    } else if (outside && isDegreeSign(ch)) {
        const QChar next = at(i + 1);
        if (next.isLetter() || next == Glyph::microSign || next == Glyph::greekCapitalOmega) {
            tokenText += ch;
            ++i;
            state = State::Identifier;
        } else {
            state = State::NumberStart;
        }
    } else if (outside && isTimeMark(ch)) {
        state = State::NumberStart;
    } else if (ch == QLatin1Char('~')) {
        ++i;
        emitToken(Token::Operator, QStringLiteral("~"));
        state = State::Start;
    } else if (!outside && (isDegreeSign(ch) || ch == Glyph::prime || ch == Glyph::doublePrime
                            || ch == QLatin1Char('\'') || ch == QLatin1Char('"'))) {
        state = State::Identifier;
    } else if (isInvalidExpressionCharacter(ch, engine)) {
        // A separator may stand before the digits; any other stray
        // character fails the line.
        state = isSkippedInNumber(ch) ? State::NumberStart : State::Failed;
    } else if (ch == kEnd) {
        state = State::Finished;
    } else if (isIdentifierCharacter(ch)) {
        state = State::Identifier;
    } else {
        scanOperator(ch);
    }
}

void ExpressionScanner::scanOperator(QChar ch)
{
    // Two characters first, then one; after the last character comes kEnd.
    const QChar next = at(i + 1);
    int size = 2;
    Token::OperatorType type = operatorTypeOfPair(ch, next);
    if (type == Token::NoOperator) {
        size = 1;
        type = operatorTypeOfCharacter(ch);
    }
    if (type == Token::NoOperator) {
        state = State::Failed;
        return;
    }
    const QString opText = size == 1 ? operatorText(ch) : QStringView(text).mid(i, 2).toString();
    i += size;
    int tokenType = Token::Operator;
    if (type == Token::LeftBracket)
        tokenType = Token::OpeningBracket;
    else if (type == Token::RightBracket)
        tokenType = Token::ClosingBracket;
    else if (type == Token::Semicolon)
        tokenType = Token::ArgumentSeparator;
    emitToken(tokenType, opText);
    if (size == 1 && ch == QLatin1Char('[')) {
        ++depth;
    } else if (size == 1 && ch == QLatin1Char(']')) {
        // A closing unit bracket without its opening one ends the scan.
        if (depth == 0) {
            result.valid = false;
            state = State::Finished;
            return;
        }
        --depth;
    }
    state = State::Start;
}

void ExpressionScanner::numberStart(QChar ch)
{
    if (ch.isDigit()) {
        // A run of ASCII digits is taken at once; a lone "0" may still
        // be followed by a base prefix.
        int end = i + 1;
        if (ResultLineFormatUtils::isAsciiDigit(ch)) {
            while (ResultLineFormatUtils::isAsciiDigit(at(end)))
                ++end;
        }
        tokenText += QStringView(text).mid(i, end - i);
        i = end;
        if (!isLoneZero(tokenText))
            state = State::Number;
    } else if (isSexagesimalMark(ch)) {
        appendMark(ch);
        ++i;
        base = 10;
        state = State::Number;
    } else if (ch == QLatin1Char('e') || ch == QLatin1Char('E')) {
        if (tokenText.endsWith(QLatin1Char('0'))) {
            exponentText = QStringLiteral("E");
            markerPosition = i;
            ++i;
            state = State::ExponentStart;
        } else {
            state = State::Failed;
        }
    } else if (isRadix(ch)) {
        tokenText += ch;
        ++i;
        base = 10;
        state = State::Number;
    } else if (isLoneZero(tokenText) && QStringView(u"xXbBoOdD").contains(ch)) {
        // A base prefix after a leading zero.
        const QChar lower = ch.toLower();
        tokenText += lower;
        base = baseOfPrefix(lower);
        ++i;
        state = State::Number;
    } else if (!isInvalidExpressionCharacter(ch, engine)) {
        // A sign in front of the digits, or the end of a lone zero.
        if (tokenText.isEmpty() && ch == QLatin1Char('+')) {
            ++i;
        } else if (tokenText.isEmpty() && (ch == QLatin1Char('-') || ch == Glyph::minusSign)) {
            tokenText += QLatin1Char('-');
            ++i;
        } else if (tokenText.endsWith(QLatin1Char('0'))) {
            state = State::EmitNumber;
        } else {
            state = State::Failed;
        }
    } else {
        skipSeparator(ch);
    }
}

// The exponent marker of a base: e (10), h (16), b (2), o or C (8).
bool isExponentMarker(QChar ch, int base)
{
    switch (base) {
    case 10:
        return ch == QLatin1Char('e') || ch == QLatin1Char('E');
    case 16:
        return ch == QLatin1Char('h') || ch == QLatin1Char('H');
    case 2:
        return ch == QLatin1Char('b') || ch == QLatin1Char('B');
    case 8:
        return ch == QLatin1Char('o') || ch == QLatin1Char('O') || ch == QLatin1Char('C');
    default:
        return false;
    }
}

void ExpressionScanner::number(QChar ch)
{
    if (isDigitOfBase(ch, base)) {
        if (base >= 10 && ResultLineFormatUtils::isAsciiDigit(ch)) {
            // A run of decimal digits is taken at once (they have no case).
            int end = i + 1;
            while (ResultLineFormatUtils::isAsciiDigit(at(end)))
                ++end;
            tokenText += QStringView(text).mid(i, end - i);
            i = end;
        } else {
            tokenText += ch.toUpper();
            ++i;
        }
    } else if (isSexagesimalMark(ch)) {
        appendMark(ch);
        ++i;
    } else if (isExponentMarker(ch, base)) {
        exponentText = QString(ch.toUpper());
        markerPosition = i;
        ++i;
        tokenText = normalizeNumberLiteral(tokenText, context);
        state = tokenText.isNull() ? State::Failed : State::ExponentStart;
    } else if (isRadix(ch)) {
        tokenText += ch;
        ++i;
    } else if (!isInvalidExpressionCharacter(ch, engine)) {
        // A literal without marks is a plain number.
        if (base == 10 && hasMarks)
            tokenText = parseSexagesimalLiteral(tokenText, &unitText, context);
        else
            tokenText = normalizeNumberLiteral(tokenText, context);
        state = tokenText.isNull() ? State::Failed : State::EmitNumber;
    } else {
        skipSeparator(ch);
    }
}

void ExpressionScanner::exponentStart(QChar ch)
{
    if (exponentBase == 0)
        exponentBase = base;
    if (exponentText.size() == 1 && (ch == QLatin1Char('+') || ch == QLatin1Char('-'))) {
        exponentText += ch;
        ++i;
    } else if (exponentText.size() == 1 && ch == Glyph::minusSign) {
        exponentText += QLatin1Char('-');
        ++i;
    } else if (isDigitOfBase(ch, exponentBase)) {
        if (ch == QLatin1Char('0')) {
            exponentText += ch;
            ++i;
            state = State::ExponentPrefix;
        } else {
            tokenText += exponentText;
            state = State::ExponentDigits;
        }
    } else if (!isInvalidExpressionCharacter(ch, engine)) {
        // No exponent after all: the marker starts the next token.
        i = markerPosition;
        state = State::EmitNumber;
    } else {
        skipSeparator(ch);
    }
}

void ExpressionScanner::exponentPrefix(QChar ch)
{
    const QChar lower = ch.toLower();
    if (lower == QLatin1Char('b') || lower == QLatin1Char('d') || lower == QLatin1Char('o')
        || lower == QLatin1Char('x')) {
        exponentBase = baseOfPrefix(lower);
        tokenText += exponentText;
        tokenText += lower;
        ++i;
    } else {
        tokenText += exponentText;
    }
    state = State::ExponentDigits;
}

void ExpressionScanner::exponentDigits(QChar ch)
{
    if (isDigitOfBase(ch, exponentBase)) {
        tokenText += ch;
        ++i;
    } else if (isSexagesimalMark(ch)) {
        appendMark(ch);
        ++i;
        state = State::Number;
    } else if (isInvalidExpressionCharacter(ch, engine)) {
        skipSeparator(ch);
    } else {
        state = State::EmitNumber;
    }
}

void ExpressionScanner::skipSeparator(QChar ch)
{
    Q_ASSERT(isInvalidExpressionCharacter(ch, engine));
    if (isSkippedInNumber(ch))
        ++i;
    else
        state = State::Failed;
}

void ExpressionScanner::identifier(QChar ch)
{
    if (isRootOrSumSignName(tokenText)) {
        // "√2", "∛x" and "∑(" read the sign as a name of its own.
        emitName();
        state = State::Start;
    } else if (isIdentifierCharacter(ch) || ch.isDigit() || isSubscriptDigit(ch)) {
        tokenText += ch;
        ++i;
    } else if (depth > 0 && (ch == QLatin1Char('"') || ch == QLatin1Char('\'') || isDegreeSign(ch)
                             || ch == Glyph::prime || ch == Glyph::doublePrime)) {
        tokenText += ch;
        ++i;
    } else {
        emitName();
        state = State::Start;
    }
}

void ExpressionScanner::emitNumber(QChar ch)
{
    emitToken(Token::Number, sharedTokenText(tokenText));
    // A sexagesimal literal carries its unit as a bracketed unit of its own.
    if (!unitText.isEmpty()) {
        result.append(Token(Token::OpeningBracket, QStringLiteral("["), i, 0));
        result.append(Token(Token::UnitName, unitText, i, 0));
        result.append(Token(Token::ClosingBracket, QStringLiteral("]"), i, 0));
    }
    // A number may not run straight into another.
    if (ch.isDigit() || isRadix(ch) || ch == QLatin1Char('#'))
        state = State::Failed;
    else
        state = State::Start;
}

// The scan of a text made only of plain arithmetic characters, written
// straight from its characters; false (out untouched) for any other text.
// On these characters the state machine takes a few fixed paths, which this
// loop follows step for step:
// - a blank before a token is skipped, and the token's span starts at it;
// - a number is a run of digits; a blank inside it or after it is dropped
//   from its text (a blank can never belong to a number), and the span runs
//   up to the next sign or the end; its text is already in normal form;
// - "**" is the power sign, any other sign is an operator of one character,
//   "(" and ")" the opening and closing brackets.
// Such a scan never fails and never opens a unit bracket.
bool scanPlainArithmetic(const QString &text, const EngineContext &engine, TokenList *out)
{
    Q_ASSERT(out);
    if (!std::all_of(text.cbegin(), text.cend(),
                     [](QChar ch) { return ResultLineFormatUtils::isPlainArithmeticCharacter(ch.unicode()); }))
        return false;
    // A blank reads as a character that cannot belong to a number unless the
    // settings make it a radix character.
    if (!isInvalidExpressionCharacter(QChar(u' '), engine))
        return false;

    TokenList result;
    result.scannedText = text;
    result.reserve(std::min<qsizetype>(text.size() + 1, 32));
    const QChar *chars = text.constData();
    const int length = int(text.size());
    QString digits;
    int i = 0;
    while (true) {
        const int tokenStart = i;
        while (i < length && chars[i] == u' ')
            ++i;
        if (i == length)
            break;
        const char16_t u = chars[i].unicode();
        if (u >= u'0' && u <= u'9') {
            // The digits up to the first blank and the blanks after them;
            // only a number with a blank between digits is copied.
            const int first = i;
            while (i < length && ResultLineFormatUtils::isAsciiDigit(chars[i]))
                ++i;
            QStringView literal = QStringView(text).mid(first, i - first);
            while (i < length && chars[i] == u' ')
                ++i;
            if (i < length && ResultLineFormatUtils::isAsciiDigit(chars[i])) {
                digits = literal.toString();
                for (; i < length && (chars[i] == u' ' || ResultLineFormatUtils::isAsciiDigit(chars[i])); ++i) {
                    if (chars[i] != u' ')
                        digits += chars[i];
                }
                literal = digits;
            }
            result.append(Token(Token::Number, sharedTokenText(literal), tokenStart, i - tokenStart));
            continue;
        }
        const bool power = u == u'*' && i + 1 < length && chars[i + 1] == u'*';
        const QString opText = power ? QStringLiteral("**") : operatorText(chars[i]);
        i += power ? 2 : 1;
        const int type = u == u'(' ? Token::OpeningBracket
                         : u == u')' ? Token::ClosingBracket
                                     : Token::Operator;
        result.append(Token(type, opText, tokenStart, i - tokenStart));
    }
    *out = std::move(result);
    return true;
}

// The two scans agree token by token.
bool sameScan(const TokenList &a, const TokenList &b)
{
    if (a.size() != b.size() || a.valid != b.valid || a.scannedText != b.scannedText)
        return false;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const Token &x = a.at(k);
        const Token &y = b.at(k);
        if (x.type != y.type || x.text != y.text || x.position != y.position || x.size != y.size
            || x.operatorType() != y.operatorType() || x.flag != y.flag
            || x.lowestPrecedence != y.lowestPrecedence)
            return false;
    }
    return true;
}

} // namespace

namespace {

// The radix character a context gives the scanner; none (0) when it means
// both "." and ",".
QChar contextRadixCharacter(const EvalContext &context)
{
    return context.radixCharacter == '*' ? QChar()
                                          : QChar(uchar(Settings::radixCharacterFor(context.radixCharacter)));
}

// The two contexts differ at most in what the scanner reads of a literal
// with a separator or a sexagesimal mark: the number-format style, the
// radix character and the grouping of the integer part.
bool differOnlyInLiteralReading(const EvalContext &a, const EvalContext &b)
{
    EvalContext common = a;
    common.numberFormatStyle = b.numberFormatStyle;
    common.radixCharacter = b.radixCharacter;
    common.groupIntegerPartOnly = b.groupIntegerPartOnly;
    return common == b;
}

// The text scans alike under both contexts when they differ only in the
// reading of literals: it has no "." or ",", no radix character of either
// context and no sexagesimal mark, so that no literal is read by them.
bool scansAlike(const QString &text, const EvalContext &a, const EvalContext &b)
{
    if (!differOnlyInLiteralReading(a, b))
        return false;
    const QChar radixA = contextRadixCharacter(a);
    const QChar radixB = contextRadixCharacter(b);
    for (const QChar ch : text) {
        if (ch == u'.' || ch == u',' || isSexagesimalMark(ch) || (!radixA.isNull() && ch == radixA)
            || (!radixB.isNull() && ch == radixB))
            return false;
    }
    return true;
}

// The lines scanned last on this thread, with the context each was scanned
// under (its radix character of the moment included, which the character
// classes read). A line is scanned many times over while it is
// normalised, evaluated and written as its result lines; the later scans
// are answered from here, under the same context or one that reads the
// line alike. The unit names the scanner looks up are fixed.
class RecentScans
{
public:
    const TokenList *find(const QString &text, const EvalContext &context) const
    {
        for (const Entry &e : entries) {
            if (e.text.size() == text.size() && e.text == text &&
                (e.context == context || scansAlike(text, e.context, context)))
                return &e.tokens;
        }
        return nullptr;
    }
    void add(const QString &text, const EvalContext &context, const TokenList &tokens)
    {
        if (entries.capacity() < kCapacity)
            entries.reserve(kCapacity);
        if (entries.size() < kCapacity) {
            entries.append(Entry{text, context, tokens});
            return;
        }
        entries[next] = Entry{text, context, tokens};
        next = (next + 1) % kCapacity;
    }
    // Drops every kept scan; the room for them stays.
    void clear()
    {
        entries.clear();
        next = 0;
    }

private:
    static constexpr qsizetype kCapacity = 24;
    struct Entry
    {
        QString text;
        EvalContext context;
        TokenList tokens;
    };
    QList<Entry> entries;
    qsizetype next = 0;
};

thread_local RecentScans recentScans;

} // namespace

void forgetRecentScans()
{
    recentScans.clear();
}

// The scanner proper; see token.h for the contract.
TokenList tokenizeExpression(const QString &input, const EvalContext &context)
{
    RecentScans &recent = recentScans;
    if (const TokenList *known = recent.find(input, context))
        return *known;
    TokenList tokens;
    if (scanPlainArithmetic(input, context.engine(), &tokens)) {
        // Debug builds check the short path against the state machine.
        Q_ASSERT(sameScan(tokens, ExpressionScanner(input, context).run()));
    } else {
        tokens = ExpressionScanner(input, context).run();
    }
    recent.add(input, context, tokens);
    return tokens;
}
