// The colouring of one line of an editor or a history view, as plain values.
//
// A LineColoring gives each character of a line the colour of its role in
// the colour scheme and, for digit groups, a letter spacing, exactly as the
// syntax highlighter formats a block of that text (SyntaxHighlighter applies
// what it gives; the history export writes it as HTML). It holds everything
// the colouring reads besides the line and the names of functions: the
// highlighting switches, the letter-spacing level of digit groups, the
// context the lines are scanned under and the role colours, resolved when it
// is made. Roles of equal colour share one colour number, so that two
// characters get the same code exactly when the highlighter gives them the
// same character format.
//
// A character's code is its colour number (1 .. colorCount(); 0 for a
// character the colouring leaves alone) times two, plus one when it is
// letter-spaced. The letter spacing of a code is letterSpacing() percent.
//
// Invariants: a code is below codeCount(); every character of a non-empty
// line gets a colour (the number colour at least); an empty line is left
// alone. The scan of a line is the evaluator's scanner (tokenizeExpression),
// which reads nothing but the line and the context.
// Errors: none; a scan that fails colours the tokens read before the failure.
// Threads: made on the GUI thread (the scheme's fallbacks read the
// application palette, FunctionNames::of the evaluator); colorize then runs
// on any thread, as long as the function names it is given are values.
#pragma once

#include "appearance/colorscheme.h"
#include "enginecontext.h"
#include "evalcontext.h"
#include "settings.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <functional>

class Evaluator;
class TokenList;

// The settings the highlighter reads. Fields are named after the record's
// and start at the record's defaults (Settings::recordDefaults), so a
// changed default reaches every widget.
struct HighlightOptions {
    bool syntaxHighlighting = Settings::recordDefaults().syntaxHighlighting;
    // Letter-spacing level of digit groups, 0 (off) to 3.
    int digitGrouping = Settings::recordDefaults().digitGrouping;
    bool digitGroupingIntegerPartOnly = Settings::recordDefaults().digitGroupingIntegerPartOnly;
    // Separator grouping in editors.
    bool inputDigitGrouping = Settings::recordDefaults().inputDigitGrouping;
    // The number-format style whose group separator and radix the
    // separator grouping shows.
    int numberFormatStyle = Settings::recordDefaults().numberFormatStyle;
    // The colour scheme's name and the custom scheme's document, resolved
    // by activeColorScheme.
    QString colorSchemeName = Settings::recordDefaults().colorSchemeName;
    QString customColorSchemeJson = Settings::recordDefaults().customColorSchemeJson;
    // The evaluation context the record describes: what the widget's own
    // scans, previews and result texts of the moment are made under (an
    // entry's line keeps its own context).
    EvalContext context = EvalContext::fromSettings(Settings::recordDefaults());

    // The record's fields of the same names, and the record's context.
    static HighlightOptions fromRecord(const Settings &record);
    bool operator==(const HighlightOptions &) const = default;
};

// The names the colouring takes for functions, as values: the user
// functions by their exact names and the built-in functions' identifiers in
// lower case (a built-in name matches in any letter case).
struct FunctionNames {
    QSet<QString> user;
    QSet<QString> builtInLower;

    bool contains(const QString &name) const
    {
        return (!name.isEmpty() && user.contains(name)) || builtInLower.contains(name.toLower());
    }
    // The evaluator's user functions and the function library's built-ins
    // as they are now. GUI thread only.
    static FunctionNames of(const Evaluator &evaluator);
    // The built-in functions' identifiers in lower case. GUI thread only.
    static QSet<QString> builtInNames();
};

class LineColoring
{
public:
    using Code = quint8;
    using Codes = QVarLengthArray<Code, 256>;
    // Whether a name is a function's (a user function or a built-in).
    using FunctionTest = std::function<bool(const QString &name)>;

    // The colouring that options and scheme give (scheme.color for every
    // role, fallbacks included). GUI thread.
    LineColoring(const HighlightOptions &options, const ColorScheme &scheme);

    // The colour numbers: 1 .. colorCount(); color(k) is colour k.
    int colorCount() const { return int(colors.size()); }
    const QColor &color(int number) const;
    // The number of codes: every code is below it.
    int codeCount() const { return 2 * (colorCount() + 1); }
    static int colorNumberOf(Code code) { return code >> 1; }
    // The code of a character in the number colour, not letter-spaced:
    // what every character of a line has before the rules colour it.
    Code numberCode() const { return Code(roleNumber[ColorScheme::Number] << 1); }
    static bool isSpaced(Code code) { return (code & 1) != 0; }
    // The letter spacing of spaced characters in percent (100 + 40 g for
    // the digit-grouping level g); 0 when digit groups are not spaced.
    int letterSpacing() const;

    // The code of every character of text (a block's whole text) into
    // *codes, which is resized to the text's length. simplifiedExpression:
    // the line is a result line that shows a simplified expression (the
    // history view's mark), coloured token by token like input.
    void colorize(const QString &text, bool simplifiedExpression, const FunctionTest &isFunction,
                  Codes *codes) const;

    // "⁻" as "-" and each superscript digit as its ASCII digit; same length.
    static QString superscriptToAscii(const QString &text);

private:
    // One pass over one line: the codes and what the rules read.
    struct Pass;
    // Colours the tokens shifted by offset; result-line bodies change the
    // unit depth on any "[" or "]" text, expressions on bracket tokens only.
    // Number tokens are letter-spaced when spaceNumbers.
    void colorizeTokens(Pass &pass, const TokenList &tokens, int offset, bool resultBody, bool spaceNumbers) const;
    // Letter-spaces the digit groups of the digit runs inside one token.
    void spaceNumberToken(Pass &pass, int start, int size) const;
    // Letter-spaces every n-th counted digit of [from, to): from the right
    // (the last digit excluded) or from the left.
    void spaceDigitGroups(Pass &pass, int from, int to, bool fromRight, int n) const;

    bool syntaxHighlighting;
    int digitGrouping;
    bool integerPartOnly;
    EvalContext context;
    // The context's engine letters: its radix character tells the
    // character classes of digit runs.
    EngineContext engine;
    // The colour number of each role, and the distinct colours in role order.
    std::array<int, ColorScheme::RoleCount> roleNumber{};
    QList<QColor> colors;
};
