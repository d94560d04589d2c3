// Syntax colouring of expressions and result lines.
//
// A SyntaxHighlighter colours the document of one QPlainTextEdit (an editor
// or a result display) by the roles of the active colour scheme and shows
// digit groups inside numbers without changing the text, in one of two ways:
//  - letter spacing: with the "DigitGrouping" level g (1..3) the last digit of
//    every group is followed by a gap of (100 + 40 g) % of its own spacing;
//  - separator grouping (editors only, "InputDigitGrouping"): the last digit
//    of every group gets an absolute gap as wide as the group separator of
//    the number-format style, and the separator text as the format's
//    QTextFormat::UserProperty, for the editor to paint into that gap.
// It also renders its document as HTML.
//
// The colours and the letter-spaced groups of a block are its LineColoring's
// (linecoloring.h), which the history export also writes without a
// document; the separator grouping is the highlighter's own. Tokens come
// from the evaluator's scanner. Their positions index the scanned text,
// which matches the block text character for character once superscripts
// are mapped to ASCII (LineColoring::superscriptToAscii keeps the length);
// every range applied here is clipped to the block, so a scanner rewrite that
// changes the length can misplace a colour but never reaches outside it.
//
// The settings it reads, the evaluation context it scans under among them,
// come as a HighlightOptions value, handed by its widget at construction and
// again whenever the settings change; the highlighter never reads the
// settings record itself.
//
// A block longer than LongBlockLength characters is coloured only within
// the range a provider names (an editor names the part its view shows and
// the cursor near it; setColouredRangeProvider): its layout is shaped once
// per run of one format, so colouring the whole of a long line would make
// every keystroke cost the whole line. Outside the range the block keeps
// the number colour, without digit-group gaps. Without a provider every
// block is coloured whole.
//
// Invariants: `evaluator` is never null (the process-wide evaluator stands
// in); the parent widget's Base palette colour follows the scheme's
// background after construction and after applyBackground; `coloring` and
// `codeFormats` (the format of each of its codes, codeFormat) are made anew
// whenever the options or the scheme change.
// Errors: none are reported; a missing or invalid scheme falls back to the
// application palette, so text stays readable. GUI thread only.
#pragma once

#include "appearance/colorscheme.h"
#include "evalcontext.h"
#include "linecoloring.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextBlockUserData>
#include <QTextCharFormat>

#include <functional>
#include <optional>
#include <utility>

class Evaluator;
class QPlainTextEdit;

// Marks a result block that shows a simplified expression: the highlighter
// colours it token by token like input instead of in the result colour.
class SyntaxHighlightBlockData : public QTextBlockUserData
{
public:
    SyntaxHighlightBlockData() = default;
    bool isSimplifiedExpression = true;
};

class SyntaxHighlighter : public QSyntaxHighlighter
{
public:
    // Colours `edit`'s document with options; separator grouping only when allowed.
    SyntaxHighlighter(QPlainTextEdit *edit, bool groupDigitsAllowed,
                      const HighlightOptions &options = HighlightOptions());

    // The length past which a block is coloured only in the provider's range.
    static constexpr int LongBlockLength = 4000;
    // The range [first, second) of a long block to colour, in positions of
    // the block's text; clamped to the block.
    using ColouredRangeProvider = std::function<std::pair<int, int>(const QTextBlock &block)>;
    // Takes the provider (empty: colour every block whole); nothing is
    // rehighlighted.
    void setColouredRangeProvider(ColouredRangeProvider provider) { colouredRangeProvider = std::move(provider); }

    // Takes the settings to read from now on; nothing is rehighlighted.
    void setOptions(const HighlightOptions &options);
    const HighlightOptions &options() const { return highlightOptions; }

    // Takes the scheme and drops the cached formats; no rehighlight.
    void setColorScheme(const ColorScheme &scheme);
    // The scheme named by the options ("Custom" reads the custom JSON).
    void loadColorScheme();
    // loadColorScheme, the background into the parent's palette, rehighlight.
    void applyBackground();
    // Uses `evaluator` (null: the process-wide one) and rehighlights.
    void setEvaluator(Evaluator *evaluator);
    Evaluator *currentEvaluator() const { return evaluator; }
    const ColorScheme &scheme() const { return colorScheme; }
    // The highlighted document as an HTML page with the background in its head.
    QString asHtml() const;
    // The HTML page of a document that a highlighter has coloured: its
    // text in gray, each highlighted range in its colours, every block
    // unbroken on the background, the background in the page's head. An
    // empty document gives the page of an empty document.
    static QString highlightedDocumentHtml(QTextDocument *source, const QColor &background);

    // The character format of a code of coloring: its colour as a solid
    // foreground, and the letter spacing of a spaced code.
    static QTextCharFormat codeFormat(const LineColoring &coloring, LineColoring::Code code);

protected:
    void highlightBlock(const QString &text) override;

private:
    void putBackgroundIntoPalette();
    // The coloring and the code formats of the options and the scheme.
    void remakeColoring();
    // The built-in functions' identifiers in lower case, made again only
    // when the repository's identifier list changes.
    const QSet<QString> &builtInFunctions();
    // Separator grouping of every number token of the block.
    void groupDigits(const QString &text, const EvalContext &now);
    // The separator gap after the last digit of every group of [from, to).
    void markGroupSeparators(int from, int to, int n, bool fraction, const EvalContext &now);
    // Position p of the current block lies in the range coloured now.
    bool isColoured(int p) const
    {
        return !colouredRange || (p >= colouredRange->first && p < colouredRange->second);
    }

    HighlightOptions highlightOptions;
    ColorScheme colorScheme;
    LineColoring coloring;
    QList<QTextCharFormat> codeFormats;
    // The codes of the block being highlighted.
    LineColoring::Codes codes;
    // The identifier list builtInLower was made from.
    QStringList builtInIdentifiers;
    QSet<QString> builtInLower;
    Evaluator *evaluator = nullptr;
    bool groupDigitsAllowed = false;
    ColouredRangeProvider colouredRangeProvider;
    // The part of the block being highlighted that is coloured; none while
    // the whole block is.
    std::optional<std::pair<int, int>> colouredRange;
};
