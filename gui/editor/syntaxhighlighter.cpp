// Syntax highlighter: colours by token type, unit-bracket depth, digit groups
// by letter spacing or by painted separators, and the HTML export.
#include "syntaxhighlighter.h"

#include "digitgrouping.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "glyphs.h"
#include "settings.h"
#include "token.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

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
    return u < 128 && (digitClassTable()[u] & digitClass) != 0;
}

// Marks that end a digit run whatever follows: time and angle marks.
bool endsDigitRun(QChar ch)
{
    switch (ch.unicode()) {
    case u':':
    case u'\'':
    case u'"':
    case Glyph::degreeSign: // degree sign
    case Glyph::prime: // prime
    case Glyph::doublePrime: // double prime
        return true;
    default:
        return false;
    }
}

bool isSuperscriptDigitOrMinus(QChar ch)
{
    return isSuperscriptDigit(ch) || ch == Glyph::superscriptMinus;
}

// The value of a digit 0-9, a-f or A-F; -1 for anything else.
int digitValue(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool isDigitOfBase(QChar ch, int base)
{
    const int value = digitValue(ch);
    return value >= 0 && value < base;
}

bool isBlank(QChar ch)
{
    return ch.isSpace();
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
    o.context = EvalContext::fromSettings(record);
    return o;
}

SyntaxHighlighter::SyntaxHighlighter(QPlainTextEdit *edit, bool groupDigitsAllowed, const HighlightOptions &options)
    : QSyntaxHighlighter(edit), highlightOptions(options),
      evaluator(Evaluator::instance(highlightOptions.context)),
      groupDigitsAllowed(groupDigitsAllowed)
{
    Q_ASSERT(edit);
    setDocument(edit->document());
    loadColorScheme();
    putBackgroundIntoPalette();
    rehighlight();
}

SyntaxHighlighter::SyntaxHighlighter(QTextDocument *document, const HighlightOptions &options,
                                     const ColorScheme &scheme, Evaluator *evaluatorArg)
    : QSyntaxHighlighter(document), highlightOptions(options), colorScheme(scheme),
      evaluator(evaluatorArg ? evaluatorArg : Evaluator::instance(highlightOptions.context))
{
    Q_ASSERT(document);
    // Changes of the text wait for a first pass that Qt runs on the next
    // turn of the event loop; the text there now is coloured at once.
    rehighlight();
}

void SyntaxHighlighter::setColorScheme(const ColorScheme &scheme)
{
    colorScheme = scheme;
    formatCache.clear();
}

void SyntaxHighlighter::loadColorScheme()
{
    setColorScheme(activeColorScheme(highlightOptions.colorSchemeName, highlightOptions.customColorSchemeJson));
}

void SyntaxHighlighter::applyBackground()
{
    loadColorScheme();
    putBackgroundIntoPalette();
    rehighlight();
}

void SyntaxHighlighter::setEvaluator(Evaluator *e)
{
    evaluator = e ? e : Evaluator::instance(highlightOptions.context);
    rehighlight();
}

QString SyntaxHighlighter::superscriptToAscii(const QString &text)
{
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

void SyntaxHighlighter::highlightBlock(const QString &text)
{
    if (text.isEmpty())
        return;
    colouredRange.reset();
    if (colouredRangeProvider && text.size() > LongBlockLength) {
        const std::pair<int, int> range = colouredRangeProvider(currentBlock());
        const int first = std::clamp(range.first, 0, int(text.size()));
        colouredRange = std::pair(first, std::clamp(range.second, first, int(text.size())));
    }
    const EvalContext &now = highlightOptions.context;
    colorizeBlock(text, now);
    if (groupDigitsAllowed && highlightOptions.inputDigitGrouping)
        groupDigits(text, now);
}

void SyntaxHighlighter::setFormatForColor(int start, int count, const QColor &color, bool whole)
{
    int end = std::min(start + count, int(currentBlock().length()) - 1);
    start = std::max(start, 0);
    if (colouredRange && !whole) {
        start = std::max(start, colouredRange->first);
        end = std::min(end, colouredRange->second);
    }
    count = end - start;
    if (count <= 0)
        return;
    for (const auto &[cachedColor, format] : std::as_const(formatCache)) {
        if (cachedColor == color) {
            setFormat(start, count, format);
            return;
        }
    }
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    formatCache.append({color, format});
    setFormat(start, count, format);
}

void SyntaxHighlighter::colorizeBlock(const QString &text, const EvalContext &now)
{
    const EngineContext engine = now.engine();
    Q_ASSERT(!text.isEmpty());
    const HighlightOptions &options = highlightOptions;
    const int length = int(text.size());
    setFormatForColor(0, length, colorScheme.color(ColorScheme::Number), true);
    if (!options.syntaxHighlighting)
        return;

    if (text.startsWith(QLatin1Char('='))) {
        setFormatForColor(0, 1, colorScheme.color(ColorScheme::Operator));
        const int k = (length > 1 && text.at(1) == QLatin1Char(' ')) ? 2 : 1;
        const QString body = text.mid(k);
        const auto *data = dynamic_cast<SyntaxHighlightBlockData *>(currentBlockUserData());
        if (data && data->isSimplifiedExpression) {
            setFormatForColor(k, int(body.size()), colorScheme.color(ColorScheme::Number));
            const int comment = int(body.indexOf(QLatin1Char('?')));
            if (comment >= 0)
                setFormatForColor(k + comment, int(body.size()) - comment,
                                  colorScheme.color(ColorScheme::Comment));
            const TokenList tokens = evaluator->tokenize(superscriptToAscii(body), now);
            colorizeTokens(text, tokens, k, true, false);
        } else {
            setFormatForColor(1, length - 1, colorScheme.color(ColorScheme::Result));
            if (options.digitGrouping > 0) {
                const TokenList tokens = evaluator->tokenize(text, now);
                for (int i = 0; i < tokens.size(); ++i) {
                    const Token &token = tokens.at(i);
                    if (token.type != Token::Number)
                        continue;
                    if (options.digitGroupingIntegerPartOnly && i > 0) {
                        const Token &previous = tokens.at(i - 1);
                        if ((previous.type == Token::ArgumentSeparator ||
                             previous.type == Token::Operator) &&
                            !previous.text.isEmpty() &&
                            isRadixPointCharacter(previous.text.at(0), engine))
                            continue;
                    }
                    spaceNumberToken(text, token.position, token.size);
                }
            }
        }
        return;
    }

    const int comment = int(text.indexOf(QLatin1Char('?')));
    if (comment >= 0)
        setFormatForColor(comment, length - comment, colorScheme.color(ColorScheme::Comment));
    const TokenList tokens = evaluator->tokenize(superscriptToAscii(text), now);
    colorizeTokens(text, tokens, 0, false, options.digitGrouping > 0);

    const QColor listColor = colorScheme.color(ColorScheme::List);
    for (int i = 0; i < length; ++i) {
        if (text.at(i) == QLatin1Char('{') || text.at(i) == QLatin1Char('}'))
            setFormatForColor(i, 1, listColor);
    }
}

void SyntaxHighlighter::colorizeTokens(const QString &text, const TokenList &tokens, int offset,
                                       bool resultBody, bool spaceNumbers)
{
    Q_ASSERT(offset >= 0);
    if (tokens.isEmpty())
        return;
    const HighlightOptions &options = highlightOptions;
    const EngineContext engine = options.context.engine();
    const QSet<QString> &builtIns = builtInFunctions();
    const auto isFunction = [&](const QString &name) {
        return evaluator->definitions().hasUserFunction(name) || builtIns.contains(name.toLower());
    };
    const int length = int(text.size());
    int depth = 0;

    for (int i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        const int start = token.position + offset;
        const int size = token.size;
        if (token.position < 0 || size <= 0)
            continue;
        const bool inUnit = depth > 0;

        ColorScheme::Role role = ColorScheme::Number;
        bool hasRole = true;
        bool identifierIsFunction = false;
        switch (token.type) {
        case Token::None:
        case Token::Number:
            role = inUnit ? ColorScheme::Unit : ColorScheme::Number;
            break;
        case Token::Identifier: {
            identifierIsFunction = isFunction(token.text);
            if (!identifierIsFunction && i + 1 < tokens.size()
                && tokens.at(i + 1).type == Token::OpeningBracket) {
                const QString original = text.mid(start, size);
                if (std::any_of(original.cbegin(), original.cend(), isSuperscriptDigitOrMinus)) {
                    QString stripped = token.text;
                    while (!stripped.isEmpty() && stripped.back().isDigit()
                           && stripped.back().unicode() < 128)
                        stripped.chop(1);
                    identifierIsFunction = !stripped.isEmpty() && isFunction(stripped);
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
            role = (token.text == QLatin1String("[") || token.text == QLatin1String("]"))
                ? ColorScheme::Unit
                : ColorScheme::Parens;
            break;
        case Token::ArgumentSeparator:
            role = inUnit ? ColorScheme::Unit : ColorScheme::Separator;
            break;
        default:
            hasRole = false;
            break;
        }

        if (hasRole) {
            const QColor color = colorScheme.color(role);
            if (color.isValid()) {
                setFormatForColor(start, size, color);
                if (token.type == Token::Identifier || token.type == Token::UnitName) {
                    const QColor scriptColor = colorScheme.color(
                        token.type == Token::Identifier ? ColorScheme::Number : ColorScheme::Unit);
                    const int end = std::min(start + size, length);
                    for (int p = std::max(start, 0); p < end; ++p) {
                        if (isSuperscriptDigitOrMinus(text.at(p)))
                            setFormatForColor(p, 1, scriptColor);
                    }
                }
            }
        }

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

        if (spaceNumbers && token.type == Token::Number) {
            bool fractionPart = false;
            if (options.digitGroupingIntegerPartOnly && i > 0) {
                const Token &previous = tokens.at(i - 1);
                fractionPart = (previous.type == Token::ArgumentSeparator ||
                                previous.type == Token::Operator) &&
                               !previous.text.isEmpty() &&
                               isRadixPointCharacter(previous.text.at(0), engine);
            }
            if (!fractionPart)
                spaceNumberToken(text, start, size);
        }
    }
}

const QSet<QString> &SyntaxHighlighter::builtInFunctions()
{
    // The repository hands out its cached list, so the usual check is a
    // comparison of the list with itself.
    const QStringList names = FunctionRepo::instance()->getIdentifiers();
    if (names != builtInIdentifiers || builtInLower.isEmpty()) {
        builtInIdentifiers = names;
        builtInLower.clear();
        builtInLower.reserve(names.size());
        for (const QString &name : names)
            builtInLower.insert(name.toLower());
    }
    return builtInLower;
}

void SyntaxHighlighter::spaceNumberToken(const QString &text, int start, int size)
{
    const EngineContext engine = highlightOptions.context.engine();
    const int end = std::min(start + size, int(text.size()));
    start = std::max(start, 0);
    if (start >= end)
        return;
    const bool integerPartOnly = highlightOptions.digitGroupingIntegerPartOnly;

    std::uint8_t digitClass = DecimalDigit;
    int groupSize = 3;
    int runStart = -1;      // first character of the current run, -1 outside a run
    int radixPosition = -1; // the run's radix point, -1 when it has none
    bool followsRadix = false;

    const auto closeRun = [&](int runEnd) {
        if (runStart < 0)
            return;
        if (radixPosition >= 0) {
            spaceDigitGroups(text, runStart, radixPosition, true, groupSize);
            if (!integerPartOnly)
                spaceDigitGroups(text, radixPosition + 1, runEnd, false, groupSize);
        } else if (followsRadix) {
            if (!integerPartOnly)
                spaceDigitGroups(text, runStart, runEnd, false, groupSize);
        } else {
            spaceDigitGroups(text, runStart, runEnd, true, groupSize);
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
                followsRadix = i > 0 && isRadixPointCharacter(text.at(i - 1), engine);
            }
            continue;
        }
        const bool radix = isRadixPointCharacter(ch, engine);
        const bool rejected = !radix && isInvalidExpressionCharacter(ch, engine);
        if (runStart >= 0 && !endsDigitRun(ch)) {
            if (radix && radixPosition < 0 && !followsRadix && nextIsDigit) {
                radixPosition = i;
                continue;
            }
            if (rejected && i + 1 < end &&
                (nextIsDigit || isInvalidExpressionCharacter(text.at(i + 1), engine))) {
                continue;
            }
        }
        closeRun(i);
        if (!radix && !rejected) {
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
    closeRun(end);
}

void SyntaxHighlighter::spaceDigitGroups(const QString &text, int from, int to, bool fromRight, int n)
{
    const EngineContext engine = highlightOptions.context.engine();
    Q_ASSERT(n > 0);
    from = std::max(from, 0);
    to = std::min(to, int(text.size()));
    const int level = highlightOptions.digitGrouping;
    if (from >= to || level <= 0)
        return;
    const qreal spacing = 100 + 40 * std::min(level, 3);
    const auto space = [&](int position) {
        if (!isColoured(position))
            return;
        QTextCharFormat spaced = format(position);
        spaced.setFontLetterSpacingType(QFont::PercentageSpacing);
        spaced.setFontLetterSpacing(spacing);
        setFormat(position, 1, spaced);
    };

    if (fromRight) {
        int last = to - 1;
        while (last >= from && isInvalidExpressionCharacter(text.at(last), engine))
            --last;
        int counted = 0;
        for (int i = last - 1; i >= from; --i) {
            if (isInvalidExpressionCharacter(text.at(i), engine))
                continue;
            if (++counted % n == 0)
                space(i);
        }
    } else {
        int counted = 0;
        for (int i = from; i < to; ++i) {
            if (isInvalidExpressionCharacter(text.at(i), engine))
                continue;
            if (++counted % n == 0)
                space(i);
        }
    }
}

void SyntaxHighlighter::groupDigits(const QString &text, const EvalContext &now)
{
    const EngineContext engine = now.engine();
    const QString separator = Settings::groupSeparatorOfStyle(highlightOptions.numberFormatStyle);
    if (separator.isEmpty())
        return;
    const QChar separatorChar = separator.at(0);
    const QChar styleRadix = QLatin1Char(Settings::radixCharacterOfStyle(highlightOptions.numberFormatStyle));
    const int length = int(text.size());
    const TokenList tokens = evaluator->tokenize(superscriptToAscii(text), now);

    for (const Token &token : tokens) {
        if (token.type != Token::Number || token.position < 0)
            continue;
        const int end = std::min(token.position + token.size, length);
        int i = token.position;
        while (i < end && isBlank(text.at(i)))
            ++i;
        if (i >= end)
            continue;

        // The base and its prefix.
        int base = 10;
        if (text.at(i) == QLatin1Char('#')) {
            base = 16;
            ++i;
        } else if (i + 1 < end && text.at(i) == QLatin1Char('0')) {
            const QChar prefix = text.at(i + 1).toLower();
            if (prefix == QLatin1Char('x'))
                base = 16;
            else if (prefix == QLatin1Char('b'))
                base = 2;
            else if (prefix == QLatin1Char('o'))
                base = 8;
            if (base != 10 || prefix == QLatin1Char('d'))
                i += 2;
        }

        const int digitsStart = i;
        while (i < end && isDigitOfBase(text.at(i), base))
            ++i;
        const int digitsEnd = i;
        if (digitsEnd == digitsStart)
            continue;

        // A grouping of the user's own: blanks or "_" between digits.
        int gap = digitsEnd;
        while (gap < end && (isBlank(text.at(gap)) || text.at(gap) == QLatin1Char('_')))
            ++gap;
        if (gap > digitsEnd && gap < end && isDigitOfBase(text.at(gap), base))
            continue;
        const QString tokenBody = text.mid(digitsStart, end - digitsStart);
        if (tokenBody.count(QLatin1Char(',')) + tokenBody.count(QLatin1Char('.')) > 1)
            continue;

        const int n = (base == 2 || base == 16) ? 4 : 3;

        if (digitsEnd < end && text.at(digitsEnd) == separatorChar) {
            QString body = tokenBody.trimmed();
            if (base == 10) {
                const QRegularExpressionMatch exponent =
                    NumberFormatting::exponentSuffixRegex().match(body);
                if (exponent.hasMatch())
                    body.truncate(exponent.capturedStart());
            }
            const QString t = body.mid(digitsEnd - digitsStart + 1);
            const bool allDigits = NumberFormatting::isDigitStringOfBase(base, t);
            if (allDigits) {
                if (base == 10 && NumberFormatting::isAmbiguousThousandsLiteral(body, now))
                    continue;
                if (base != 10 && t.size() == n && digitsEnd - digitsStart <= n)
                    continue;
            }
            if (t.contains(styleRadix) || t.contains(separatorChar))
                continue;
        }

        markGroupSeparators(digitsStart, digitsEnd, n, false, now);
        if (digitsEnd < end && isRadixPointCharacter(text.at(digitsEnd), engine)) {
            int fractionEnd = digitsEnd + 1;
            while (fractionEnd < end && isDigitOfBase(text.at(fractionEnd), base))
                ++fractionEnd;
            markGroupSeparators(digitsEnd + 1, fractionEnd, n, true, now);
        }
    }
}

void SyntaxHighlighter::markGroupSeparators(int from, int to, int n, bool fraction, const EvalContext &now)
{
    Q_ASSERT(from >= 0 && from <= to);
    const QList<int> positions = NumberFormatting::digitGroupPositions(to - from, n, fraction, now);
    if (positions.isEmpty())
        return;
    const QString separator = Settings::groupSeparatorOfStyle(highlightOptions.numberFormatStyle);
    const QFont font = document() ? document()->defaultFont() : QFont();
    const qreal width = QFontMetricsF(font).horizontalAdvance(separator);
    for (const int p : positions) {
        const int position = from + p - 1;
        if (!isColoured(position))
            continue;
        QTextCharFormat spaced = format(position);
        spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        spaced.setFontLetterSpacing(width);
        spaced.setProperty(QTextFormat::UserProperty, separator);
        setFormat(position, 1, spaced);
    }
}

QString SyntaxHighlighter::asHtml() const
{
    return highlightedDocumentHtml(document(), colorScheme.color(ColorScheme::Background));
}

QString SyntaxHighlighter::highlightedDocumentHtml(QTextDocument *source, const QColor &background)
{
    QTextDocument copy;
    if (source) {
        QTextCursor whole(source);
        whole.select(QTextCursor::Document);
        QTextCursor(&copy).insertFragment(whole.selection());
    }

    QTextCursor cursor(&copy);
    cursor.select(QTextCursor::Document);
    QTextCharFormat gray;
    gray.setForeground(QBrush(Qt::gray));
    cursor.mergeCharFormat(gray);

    const int lastPosition = copy.characterCount() - 1;
    if (source) {
        for (QTextBlock block = source->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout)
                continue;
            for (const QTextLayout::FormatRange &range : layout->formats()) {
                const int start = block.position() + range.start;
                const int end = std::min(start + range.length, lastPosition);
                if (start >= end)
                    continue;
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                cursor.setCharFormat(range.format);
            }
        }
    }

    QTextBlockFormat blockFormat;
    blockFormat.setNonBreakableLines(true);
    blockFormat.setBackground(background);
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        block.setUserState(-1);
        QTextCursor blockCursor(block);
        blockCursor.mergeBlockFormat(blockFormat);
    }

    QString html = QTextDocumentFragment(&copy).toHtml();
    if (!html.contains(QLatin1String("<head>")))
        html = copy.toHtml(); // an empty document exports no fragment
    html.replace(QLatin1String("<head>"),
                 QStringLiteral("<head> <style> body {background-color: %1;}</style>")
                     .arg(background.name()));
    return html;
}

void SyntaxHighlighter::putBackgroundIntoPalette()
{
    auto *edit = qobject_cast<QPlainTextEdit *>(parent());
    if (!edit)
        return;
    QPalette palette = edit->palette();
    const QColor background = colorScheme.color(ColorScheme::Background);
    palette.setColor(QPalette::Active, QPalette::Base, background);
    palette.setColor(QPalette::Inactive, QPalette::Base, background);
    edit->setPalette(palette);
}
