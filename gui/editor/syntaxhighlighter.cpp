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
    // The lower bound matters: the -1 of a non-digit is below every base and would otherwise pass.
    // In base 8, '7' passes and '8' does not.
    const int value = digitValue(ch);
    return value >= 0 && value < base;
}

bool isBlank(QChar ch)
{
    return ch.isSpace();
}

} // namespace

// `coloring` is built from `highlightOptions` and `colorScheme`, so both must stay declared before
// it. The base class receives a QPlainTextEdit as a plain QObject parent, so the document is
// attached by hand. `codeFormats` is empty until loadColorScheme fills it, which therefore has to
// come before rehighlight.
SyntaxHighlighter::SyntaxHighlighter(QPlainTextEdit *edit, bool groupDigitsAllowed, const HighlightOptions &options)
    : QSyntaxHighlighter(edit), highlightOptions(options), coloring(highlightOptions, colorScheme),
      evaluator(Evaluator::instance(highlightOptions.context)),
      groupDigitsAllowed(groupDigitsAllowed)
{
    Q_ASSERT(edit);
    setDocument(edit->document());
    loadColorScheme();
    putBackgroundIntoPalette();
    rehighlight();
}

// The new options reach the colouring at once, but a changed scheme name takes effect only with
// loadColorScheme or applyBackground, and the evaluator chosen earlier stays.
void SyntaxHighlighter::setOptions(const HighlightOptions &options)
{
    highlightOptions = options;
    remakeColoring();
}

void SyntaxHighlighter::setColorScheme(const ColorScheme &scheme)
{
    colorScheme = scheme;
    remakeColoring();
}

void SyntaxHighlighter::remakeColoring()
{
    coloring = LineColoring(highlightOptions, colorScheme);
    // The list is indexed by code, so it must be emptied before the loop appends one format for
    // each code from 0 upwards.
    codeFormats.clear();
    for (int code = 0; code < coloring.codeCount(); ++code)
        codeFormats.append(codeFormat(coloring, LineColoring::Code(code)));
}

QTextCharFormat SyntaxHighlighter::codeFormat(const LineColoring &coloring, LineColoring::Code code)
{
    Q_ASSERT(code < coloring.codeCount());
    QTextCharFormat format;
    // A code whose colour number is 0 gets no foreground, so its text keeps the colour it would
    // have without highlighting.
    if (const int number = LineColoring::colorNumberOf(code); number > 0)
        format.setForeground(QBrush(coloring.color(number), Qt::SolidPattern));
    if (LineColoring::isSpaced(code)) {
        format.setFontLetterSpacingType(QFont::PercentageSpacing);
        format.setFontLetterSpacing(coloring.letterSpacing());
    }
    return format;
}

void SyntaxHighlighter::loadColorScheme()
{
    setColorScheme(activeColorScheme(highlightOptions.colorSchemeName, highlightOptions.customColorSchemeJson));
}

void SyntaxHighlighter::applyBackground()
{
    // The scheme comes first because the palette step reads its background from `colorScheme`.
    loadColorScheme();
    putBackgroundIntoPalette();
    rehighlight();
}

void SyntaxHighlighter::setEvaluator(Evaluator *e)
{
    // The pointer is kept without ownership and used for every block highlighted later, so the
    // evaluator must outlive its use here.
    evaluator = e ? e : Evaluator::instance(highlightOptions.context);
    rehighlight();
}

// LineColoring fills `codes` with a code per character, the codes become format ranges, and
// separator grouping comes last because it extends the formats already set.
void SyntaxHighlighter::highlightBlock(const QString &text)
{
    if (text.isEmpty())
        return;
    colouredRange.reset();
    if (colouredRangeProvider && text.size() > LongBlockLength) {
        const std::pair<int, int> range = colouredRangeProvider(currentBlock());
        // The second bound is clamped from the first, so the range can be empty but never
        // inverted. For a block of 5000 characters, (-50, 6000) becomes (0, 5000) and (4800, 4700)
        // becomes (4800, 4800).
        const int first = std::clamp(range.first, 0, int(text.size()));
        colouredRange = std::pair(first, std::clamp(range.second, first, int(text.size())));
    }
    const auto *data = dynamic_cast<SyntaxHighlightBlockData *>(currentBlockUserData());
    const QSet<QString> &builtIns = builtInFunctions();
    // User functions are looked up by the name as written, built-in ones by its lower-case form,
    // to match the lower-case set.
    const LineColoring::FunctionTest isFunction = [&](const QString &name) {
        return evaluator->definitions().hasUserFunction(name) || builtIns.contains(name.toLower());
    };
    coloring.colorize(text, data && data->isSimplifiedExpression, isFunction, &codes);
    // A long block outside its coloured range: the number colour alone.
    if (colouredRange) {
        const LineColoring::Code plain = coloring.numberCode();
        std::fill(codes.begin(), codes.begin() + colouredRange->first, plain);
        std::fill(codes.begin() + colouredRange->second, codes.end(), plain);
    }
    // Each run of one code takes that code's format, as one range.
    const int length = int(codes.size());
    // Codes 2 2 2 0 0 5 give two ranges: characters 0 to 2 in format 2 and character 5 in format
    // 5. Fewer ranges mean fewer pieces for the layout to shape.
    for (int start = 0; start < length;) {
        const LineColoring::Code code = codes[start];
        int end = start + 1;
        while (end < length && codes[end] == code)
            ++end;
        if (code != 0)
            setFormat(start, end - start, codeFormats.at(code));
        start = end;
    }
    if (groupDigitsAllowed && highlightOptions.inputDigitGrouping)
        groupDigits(text, highlightOptions.context);
}

const QSet<QString> &SyntaxHighlighter::builtInFunctions()
{
    // The repository hands out its cached list, so the usual check is a
    // comparison of the list with itself.
    const QStringList names = FunctionRepo::instance()->getIdentifiers();
    // The emptiness test covers the first call, when an empty repository list would equal the
    // initial `builtInIdentifiers` and the set would never be made.
    if (names != builtInIdentifiers || builtInLower.isEmpty()) {
        builtInIdentifiers = names;
        builtInLower = FunctionNames::builtInNames();
    }
    return builtInLower;
}

// Works only on formats, never on the text. Each number token is reduced to its integer digits;
// tokens the user has already grouped, or that could be read so, are left alone.
void SyntaxHighlighter::groupDigits(const QString &text, const EvalContext &now)
{
    const EngineContext engine = now.engine();
    const QString separator = Settings::groupSeparatorOfStyle(highlightOptions.numberFormatStyle);
    if (separator.isEmpty())
        return;
    const QChar separatorChar = separator.at(0);
    const QChar styleRadix = QLatin1Char(Settings::radixCharacterOfStyle(highlightOptions.numberFormatStyle));
    const int length = int(text.size());
    // The mapping keeps the length, so token positions can be used directly as indexes into
    // `text`.
    const TokenList tokens = evaluator->tokenize(LineColoring::superscriptToAscii(text), now);

    for (const Token &token : tokens) {
        if (token.type != Token::Number || token.position < 0)
            continue;
        // The end is clipped to the block; a token that starts beyond it is dropped by the check
        // after the blanks.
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
            // "0d" is skipped like the other prefixes but leaves base 10. In "012" nothing is
            // skipped, and the zero counts as a digit.
            if (base != 10 || prefix == QLatin1Char('d'))
                i += 2;
        }

        const int digitsStart = i;
        while (i < end && isDigitOfBase(text.at(i), base))
            ++i;
        const int digitsEnd = i;
        // A bare prefix, or a number that starts with its radix point such as ".12345", has no
        // integer digits and gets no groups at all.
        if (digitsEnd == digitsStart)
            continue;

        // A grouping of the user's own: blanks or "_" between digits.
        int gap = digitsEnd;
        while (gap < end && (isBlank(text.at(gap)) || text.at(gap) == QLatin1Char('_')))
            ++gap;
        // "12 345" is left as typed, while a blank that merely ends the token does not count as
        // grouping.
        if (gap > digitsEnd && gap < end && isDigitOfBase(text.at(gap), base))
            continue;
        const QString tokenBody = text.mid(digitsStart, end - digitsStart);
        // Two or more commas and dots, as in "1,234,567" or "1.234,5", mean that the user has
        // grouped the number already.
        if (tokenBody.count(QLatin1Char(',')) + tokenBody.count(QLatin1Char('.')) > 1)
            continue;

        const int n = (base == 2 || base == 16) ? 4 : 3;

        // The character after the integer digits may be a group separator or a radix point. The
        // token is skipped when it reads as grouped; otherwise grouping goes on.
        if (digitsEnd < end && text.at(digitsEnd) == separatorChar) {
            // The body starts with a digit, so trimming shortens only its end and offsets from
            // `digitsStart` stay valid.
            QString body = tokenBody.trimmed();
            if (base == 10) {
                const QRegularExpressionMatch exponent =
                    NumberFormatting::exponentSuffixRegex().match(body);
                if (exponent.hasMatch())
                    body.truncate(exponent.capturedStart());
            }
            // The rest after the separator: with "1,234e5" the exponent is cut first, one digit
            // and the comma are passed over, and "234" remains.
            const QString t = body.mid(digitsEnd - digitsStart + 1);
            const bool allDigits = NumberFormatting::isDigitStringOfBase(base, t);
            if (allDigits) {
                if (base == 10 && NumberFormatting::isAmbiguousThousandsLiteral(body, now))
                    continue;
                // With a comma as separator, hexadecimal "12,3456" has a full group of four after
                // at most four digits, so it counts as already grouped.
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
            // The fraction is a separate run with its own flag. In base 10 it ends before an
            // exponent's "e", so exponent digits are never grouped.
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
        // Letter spacing opens after a character, so the gap belongs to the digit before the new
        // group. With `from` 10 and p 3, character 12 is marked and the gap shows before character
        // 13.
        const int position = from + p - 1;
        if (!isColoured(position))
            continue;
        // setFormat replaces the whole format, so the existing one is extended to keep the digit's
        // colour.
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

// A highlighter's colours live in the block layouts, not in the document, so copying the content
// loses them. They are read from the source's layouts and written into the copy as real character
// formats.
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
    // Gray goes on the whole text first, since the ranges below replace it where they apply; the
    // reverse order would gray everything.
    cursor.mergeCharFormat(gray);

    // The character count includes the final paragraph separator, so the last valid cursor
    // position is one less.
    const int lastPosition = copy.characterCount() - 1;
    if (source) {
        for (QTextBlock block = source->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout)
                continue;
            for (const QTextLayout::FormatRange &range : layout->formats()) {
                // Range starts are relative to their block. Adding the source block's position
                // also fits the copy, which holds the same text from position 0.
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
    // Angle brackets in the document's text are escaped in the HTML, so this matches the tag
    // itself and not typed text.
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
    // Active and inactive are both set so that the background stays when the window loses focus;
    // the disabled group keeps its own colour.
    palette.setColor(QPalette::Active, QPalette::Base, background);
    palette.setColor(QPalette::Inactive, QPalette::Base, background);
    edit->setPalette(palette);
}
