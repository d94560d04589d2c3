/*
 * Turns one calculated value, together with the typed and interpreted texts it came from, into the
 * lines shown for it, and rebuilds a display form of the expression itself. The texts are read
 * once into a LineClues object, and the formatting steps share its answers about angles and arrows
 * instead of scanning again. A result line passes through number formatting, display form,
 * superscripts, removal of zero exponents, the angle unit and last the unit tail; the order
 * matters because the later steps look at how the line ends. The expression line is simplified for
 * display and then compared with the typed text to bring back brackets and parentheses. The
 * simplified line is built from a plain and a folded rewriting, and is dropped when the two differ
 * too little to be worth showing.
 */
#include "resultlines.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>

#include "bracketscan.h"
#include "digitgrouping.h"
#include "displayrewriter.h"
#include "evaluator.h"
#include "expressiondisplay.h"
#include "glyphs.h"
#include "linememo.h"
#include "lookalike.h"
#include "numberformatting.h"
#include "quantity.h"
#include "quantityformatting.h"
#include "rational.h"
#include "realmath.h"
#include "settings.h"
#include "unitnotation.h"
#include "units.h"

namespace {

const QChar NoBreakSpace(Glyph::noBreakSpace);
const QChar Arrow(Glyph::rightArrow);
const QChar PolarSign(Glyph::angleSign);

// The evaluator given, else the process-wide one (made under context when
// there is none yet).
const Evaluator *effectiveEvaluator(const Evaluator *evaluator, const EvalContext &context)
{
    // The process-wide instance is asked for only when none was passed, so a caller with its own
    // evaluator does not cause one to be made.
    return evaluator ? evaluator : Evaluator::instance(context);
}

// The text before its first "?", or the whole text.
QString cutAtQuestionMark(const QString &text)
{
    // Blanks before the mark stay: "2+3 ? sum" gives "2+3 " with its last blank. A "?" at the very
    // start gives an empty text.
    const qsizetype at = text.indexOf(QLatin1Char('?'));
    return at < 0 ? text : text.left(at);
}

// A scalar whose dimension is exactly time to the first power.
bool isTimeQuantity(const Quantity &value)
{
    // Lists, matrices and NaN are turned away before the dimension is read, so the loop below
    // deals with one scalar only.
    if (value.isDimensionless() || value.isList() || value.isMatrix() || value.isNan())
        return false;
    const Quantity::Dimension dimension = value.getDimension();
    int entries = 0;
    bool time = false;
    for (auto it = dimension.cbegin(); it != dimension.cend(); ++it) {
        // An entry with exponent zero does not count, so a dimension that cancelled out but kept
        // its key does not hide a pure time.
        if (it.value().isZero())
            continue;
        ++entries;
        // Each nonzero entry overwrites the flag, which is sound only because the return also asks
        // for exactly one such entry. A squared time has one entry but exponent 2, so it fails
        // here.
        time = it.key() == 2 && it.value() == Rational(1, 1);
    }
    return entries == 1 && time;
}

// Calls visit(name) for each name called in the text, in order, until it
// answers true: a letter or "_" where an ASCII word starts, then letters,
// numbers and "_" of any script, blanks and "(". Whether one answered true.
template<typename Visit>
bool anyCalledName(const QString &text, Visit visit)
{
    // Joins a surrogate pair into one code point, so that letters beyond the 16-bit range are
    // classified whole. A surrogate without its partner comes back as its own value, which is not
    // a letter and ends a name.
    const auto codeAt = [&](qsizetype i) -> char32_t {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return QChar::surrogateToUcs4(ch, text.at(i + 1));
        return ch.unicode();
    };
    // Has to agree with codeAt: a code above 0xFFFF was read from two units, and stepping by one
    // would land inside the pair.
    const auto width = [](char32_t code) { return code > 0xFFFF ? 2 : 1; };
    for (qsizetype start = 0; start < text.size(); ++start) {
        // A name can start only where exactly one of the two neighbours is an ASCII word
        // character. In "2sin(" the "s" follows the word character "2", so no name starts there.
        const bool wordBefore = start > 0 && ResultLineFormatUtils::isAsciiWordCharacter(text.at(start - 1));
        if (wordBefore == ResultLineFormatUtils::isAsciiWordCharacter(text.at(start)))
            continue;
        char32_t code = codeAt(start);
        if (code != u'_' && !QChar::isLetter(code))
            continue;
        qsizetype end = start + width(code);
        while (end < text.size()) {
            code = codeAt(end);
            if (code != u'_' && !QChar::isLetterOrNumber(code))
                break;
            end += width(code);
        }
        qsizetype open = end;
        while (open < text.size() && ResultLineFormatUtils::isAsciiBlank(text.at(open)))
            ++open;
        if (open >= text.size() || text.at(open) != u'(')
            continue;
        if (visit(text.mid(start, end - start)))
            return true;
        // Reached only when the visitor declined. The loop's own increment then steps past the
        // "(", so the arguments are searched too: "f(g(x))" visits f and then g.
        start = open;
    }
    return false;
}

// Takes both radix characters, because the display text may use either. A blank ends the run, so
// of a number grouped with blanks only the last group is seen.
bool isNumberCharacter(QChar ch)
{
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('.') || ch == QLatin1Char(',');
}

// Whether a letter or number of any script, or "_", starts at i.
bool continuesName(QStringView text, qsizetype i)
{
    return (i < text.size() && text[i] == u'_') || NumberFormatting::isLetterOrNumberAt(text, i);
}

// A character that may start or continue a unit name in brackets.
bool isBracketedNameCharacter(QChar ch, bool first)
{
    const char16_t c = ch.unicode();
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_')
        return true;
    // A digit may follow but not lead, so "[2]" is not taken for a unit name.
    if (!first && c >= u'0' && c <= u'9')
        return true;
    return c == Glyph::microSign || c == Glyph::greekSmallMu || c == Glyph::greekCapitalOmega
           || c == Glyph::degreeSign || c == Glyph::masculineOrdinal || c == Glyph::ringAbove;
}

// The distinct unit names typed alone in brackets ("[ m ]", "[km]"), in order.
QStringList bracketedUnitNames(const QString &typed)
{
    QStringList names;
    for (qsizetype open = typed.indexOf(u'['); open >= 0; open = typed.indexOf(u'[', open + 1)) {
        qsizetype i = open + 1;
        while (i < typed.size() && ResultLineFormatUtils::isAsciiBlank(typed.at(i)))
            ++i;
        const qsizetype start = i;
        if (i >= typed.size() || !isBracketedNameCharacter(typed.at(i), true))
            continue;
        while (i < typed.size() && isBracketedNameCharacter(typed.at(i), false))
            ++i;
        const qsizetype end = i;
        while (i < typed.size() && ResultLineFormatUtils::isAsciiBlank(typed.at(i)))
            ++i;
        // The name has to fill the bracket by itself. In "[m/s]" it stops at "/", so such a
        // compound unit is left out of the list.
        if (i >= typed.size() || typed.at(i) != u']')
            continue;
        const QString name = typed.mid(start, end - start);
        if (!names.contains(name))
            names.append(name);
        // Stands on the "]", so the search for the next "[" continues behind this bracket.
        open = i;
    }
    return names;
}

bool isProductSign(QChar ch)
{
    return ch == u'*' || ch == Glyph::middleDot || ch == Glyph::multiplicationSign;
}

// "digits * name" to "digits", U+00A0, "[name]" wherever the name does not
// run on into a longer word; the digits start with an ASCII digit and may
// hold "." and ",".
QString bracketNumberTimesUnit(const QString &text, const QString &name)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        // The first test skips a match inside text that was already replaced, the second a name
        // that is only the start of a longer one: with the name "m", the text "5 * min" stays as
        // it is.
        if (at < copied || continuesName(text, at + name.size()))
            continue;
        // From here the code walks left over blanks, the product sign, blanks and the number. No
        // walk goes below copied, so characters already written to the result are not used twice.
        qsizetype sign = at - 1;
        while (sign >= copied && ResultLineFormatUtils::isAsciiBlank(text.at(sign)))
            --sign;
        if (sign < copied || !isProductSign(text.at(sign)))
            continue;
        qsizetype numberEnd = sign;
        while (numberEnd > copied && ResultLineFormatUtils::isAsciiBlank(text.at(numberEnd - 1)))
            --numberEnd;
        qsizetype numberStart = numberEnd;
        while (numberStart > copied && isNumberCharacter(text.at(numberStart - 1)))
            --numberStart;
        // The number starts at its first digit.
        while (numberStart < numberEnd && (text.at(numberStart) == u'.' || text.at(numberStart) == u','))
            ++numberStart;
        // Nothing was left of the number: what stands before the sign is a parenthesis or a name,
        // or a run of separators without a digit. The product then stays a product.
        if (numberStart == numberEnd)
            continue;
        if (result.isEmpty())
            result.reserve(text.size() + 4);
        // Copies up to the last digit and so drops the product sign with the blanks around it. For
        // "3 · km" and the name "km", at is 4, sign 2 and numberEnd 1: "3" is copied, a no-break
        // space and "[km]" follow, and copied becomes 6.
        result += QStringView(text).mid(copied, numberEnd - copied);
        result += NoBreakSpace;
        result += u'[';
        result += name;
        result += u']';
        copied = at + name.size();
    }
    // Any replacement moves copied past a name, so zero means that nothing matched and the text
    // can be returned without a rebuild.
    if (copied == 0)
        return text;
    result += QStringView(text).mid(copied);
    return result;
}

// " × 10⁰" removed where no further superscript digit follows: a zero
// exponent is not shown, "× 10⁰³" keeps its digits.
QString removeZeroExponents(const QString &line)
{
    static const QString zeroPower = QStringLiteral(" \u00D7 10\u2070");
    qsizetype at = line.indexOf(zeroPower);
    if (at < 0)
        return line;
    QString result;
    qsizetype copied = 0;
    for (; at >= 0; at = line.indexOf(zeroPower, at + 1)) {
        const qsizetype end = at + zeroPower.size();
        // Leaves copied where it is, so the kept power becomes part of the next stretch that is
        // copied.
        if (end < line.size() && isSuperscriptDigit(line.at(end)))
            continue;
        result += QStringView(line).mid(copied, at - copied);
        copied = end;
    }
    result += QStringView(line).mid(copied);
    return result;
}

// An angle unit alone in brackets: "[°]", "[ deg ]", "[arcminute]" (any
// case); its place, and that of the name inside, in the text.
struct AngleBracket {
    // Half-open ranges: start is the "[", end is one past the "]". For "[ deg ]" at the start of a
    // text they are 0 and 7, with the name from 2 to 5.
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
};

// The end of an angle unit name at i, or -1: a sign, or a word in its long
// form if that is complete, else in its short form.
qsizetype angleNameEnd(QStringView text, qsizetype i)
{
    // Reads text[i] without a check, so the caller has to make sure that i lies inside the text.
    switch (text[i].unicode()) {
    case Glyph::degreeSign:
    case Glyph::masculineOrdinal:
    case Glyph::ringAbove:
    case Glyph::prime:
    case Glyph::doublePrime:
        return i + 1;
    default:
        break;
    }
    static const char *const forms[][2] = {{"degree", "deg"}, {"arcminute", "arcmin"}, {"arcsecond", "arcsec"}};
    for (const auto &form : forms) {
        // The short form begins the long one, so where it is missing the long form need not be
        // tried.
        const qsizetype shortEnd = ResultLineFormatUtils::foldedWordEnd(text, i, form[1]);
        if (shortEnd < 0)
            continue;
        const qsizetype longEnd = ResultLineFormatUtils::foldedWordEnd(text, i, form[0]);
        return longEnd >= 0 ? longEnd : shortEnd;
    }
    return -1;
}

// The first angle bracket at or after `from`.
bool findAngleBracket(QStringView text, qsizetype from, AngleBracket *found)
{
    for (qsizetype open = text.indexOf(u'[', from); open >= 0; open = text.indexOf(u'[', open + 1)) {
        qsizetype i = open + 1;
        while (i < text.size() && ResultLineFormatUtils::isAsciiBlank(text[i]))
            ++i;
        // Only blanks lay between this "[" and the end of the text, so no later bracket can exist
        // and the search ends at once.
        if (i >= text.size())
            return false;
        const qsizetype nameEnd = angleNameEnd(text, i);
        if (nameEnd < 0)
            continue;
        qsizetype close = nameEnd;
        while (close < text.size() && ResultLineFormatUtils::isAsciiBlank(text[close]))
            ++close;
        // The name has to be followed by the closing bracket, with at most blanks between.
        // "[degrees]" fails here because of its final "s", and the search goes on with the next
        // "[".
        if (close >= text.size() || text[close] != u']')
            continue;
        *found = AngleBracket{open, close + 1, i, nameEnd};
        return true;
    }
    return false;
}

bool isSpaceOrNoBreak(QChar ch)
{
    return ch.isSpace() || ch == NoBreakSpace;
}

// The unit and angle brackets of a display text in their shown forms:
// symbolic unit names, a digit bound to its unit, angle signs for angle
// units. A text without "[" has none and comes back as it is.
QString bracketTouches(const QString &text)
{
    if (!text.contains(u'['))
        return text;
    // Applied from the inside out: unit names first, then the digit, then the angle signs. The end
    // of expressionLine keeps the same order, so that both kinds of line spell units alike.
    return ResultLineFormatUtils::attachAngleUnitSymbols(
        ResultLineFormatUtils::bindDigitToUnit(ResultLineFormatUtils::symbolicUnitBrackets(text)));
}

// stripComment, with no scan for the depth of a "?" when the text has none.
QString withoutComment(const QString &text)
{
    return text.contains(u'?') ? ResultLineFormatUtils::stripComment(text) : text.trimmed();
}

// What the typed and the interpreted text of one calculation say about
// angles and conversions, read once for all of its result lines. Holds references to both
// texts, the evaluator (which may be null) and the context: it lives no longer than they do.
class LineClues
{
public:
    LineClues(const QString &expression, const QString &interpreted, const Evaluator *evaluator,
              const EvalContext &context)
        : expression(expression)
        , interpreted(interpreted)
        , evaluator(evaluator)
        , context(context)
    {
        // One pass over each text finds the signs; only a text with a "["
        // is searched for an angle unit in brackets.
        const Marks typed = marksOf(expression);
        const Marks read = marksOf(interpreted);
        polarOperator = typed.polar || read.polar;
        // Taken from the typed text alone, because simplifiedLineOfCut uses it to decide whether
        // to split the typed text.
        typedArrow = typed.arrow;
        // Either text may supply the evidence. The sign found in the pass comes first in each
        // test, so the bracket search runs only when no angle sign has settled the question.
        angleNotation = typed.angleSign || read.angleSign
                        || (typed.bracket && ResultLineFormatUtils::containsBracketedAngleUnit(expression))
                        || (read.bracket && ResultLineFormatUtils::containsBracketedAngleUnit(interpreted));
    }

    // A polar operator in either text.
    bool polar() const { return polarOperator; }
    // A ">" or "→" in the typed text: it may hold a conversion arrow.
    bool typedArrowSign() const { return typedArrow; }
    // An angle unit in brackets or an angle sign in either text.
    bool notation() const { return angleNotation; }
    // A trigonometric function called, directly or through a user function;
    // looked up when first asked.
    bool trig() const
    {
        // The lookup may walk the bodies of all user functions and may even create the
        // process-wide evaluator. Callers therefore test their cheaper conditions first, and the
        // answer is kept for the lines that follow.
        if (trigCall < 0)
            trigCall = ResultLineFormatUtils::expressionUsesTrigFunction(expression, interpreted,
                                                                         effectiveEvaluator(evaluator, context))
                           ? 1
                           : 0;
        return trigCall == 1;
    }

private:
    // The characters of one text that the clues depend on.
    struct Marks
    {
        bool polar = false;
        bool angleSign = false;
        bool bracket = false;
        // Any ">" sets it, so true means only that a conversion is possible, while false rules one
        // out.
        bool arrow = false;
    };
    static Marks marksOf(const QString &text)
    {
        Marks marks;
        for (const QChar ch : text) {
            marks.polar = marks.polar || ch == PolarSign;
            marks.bracket = marks.bracket || ch == u'[';
            marks.arrow = marks.arrow || ch == u'>' || ch == Arrow;
            marks.angleSign = marks.angleSign || ResultLineFormatUtils::isAngleSignCharacter(ch);
        }
        return marks;
    }

    const QString &expression;
    const QString &interpreted;
    const Evaluator *evaluator;
    const EvalContext &context;
    bool polarOperator = false;
    bool angleNotation = false;
    bool typedArrow = false;
    // -1 is not asked yet, 0 is no and 1 is yes. A const method writes it without a lock, so one
    // object must not be shared between threads.
    mutable int trigCall = -1;
};

// A line that ends in an angle sign that rewriteUnitTail may move.
bool endsWithAngleMark(const QString &line)
{
    if (line.isEmpty())
        return false;
    const char16_t last = line.back().unicode();
    // Keep these three in step with the signs that rewriteUnitTail passes to
    // attachTrailingAngleSign: a sign handled there but missing here would be skipped by that
    // function's early return.
    return last == Glyph::degreeSign || last == Glyph::prime || last == Glyph::doublePrime;
}

// Whether the text holds an exponent letter, which any literal that
// superscriptExponents rewrites does.
bool containsExponentLetter(const QString &text)
{
    // Only a filter that decides whether the rewriting is called at all. A letter that belongs to
    // a unit or a name answers true as well, and the rewriting then has to find the real exponents
    // itself.
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch == u'e' || ch == u'E'; });
}

// The public functions below call these four before their bodies appear. The bodies stand in later
// unnamed namespaces, which within one source file are all the same namespace.
QString appendAngleUnitWith(const QString &line, const Quantity &result, char notation,
                            const EvalContext &context, const LineClues &clues);
QString radianLineWith(const QString &expression, const QString &interpreted, const Quantity &result,
                       const EvalContext &context, const LineClues &clues);
QString formatResultLineWith(const Quantity &result, const QString &expression, char notation, int precision,
                             bool complexNumbers, char complexForm, const EvalContext &context,
                             const LineClues &clues);
QString simplifiedLineOfCut(const QString &cutInterpreted, const QString &cutExpression, bool typedArrowSign,
                            const Evaluator *evaluator, const EvalContext &context);

} // namespace

namespace ResultLineFormatUtils {

// ---- composition ----------------------------------------------------------------

void appendUnique(QStringList &list, const QString &line)
{
    // A text with a prefix is no longer empty, so a caller whose text may be missing has to test
    // it before the prefix goes on. Of two equal lines the first keeps its place.
    if (!line.isEmpty() && !list.contains(line))
        list.append(line);
}

// Builds the lines in their shown order: simplified expression, sexagesimal time, main value,
// extra formats, radians, exact form. With plain set, the "= " prefix and the simplified line are
// left out. With mainLineOnly the function returns after the main line, though the time line may
// still stand before it.
QStringList resultLines(const QString &expression, const QString &interpretedExpression, const Quantity &result,
                        const Evaluator *evaluator, bool plain, bool mainLineOnly, const EvalContext &context)
{
    // A named local on purpose: it has to live until the function returns, so that it spans all
    // the formatting below.
    const LineMemoScope memo;
    const QString prefix = plain ? QString() : QStringLiteral("= ");
    const QString cutExpression = cutAtQuestionMark(expression);
    const QString cutInterpreted = cutAtQuestionMark(interpretedExpression);
    // Keeps references to the two cut texts, which is why they are named locals declared before
    // it. Passing temporaries here would leave the object with dangling references.
    const LineClues clues(cutExpression, cutInterpreted, evaluator, context);
    QStringList lines;
    lines.reserve(4);

    if (!plain && !mainLineOnly) {
        const QString simplified =
            context.simplifyResultExpressions
                ? simplifiedLineOfCut(cutInterpreted, cutExpression, clues.typedArrowSign(), evaluator, context)
                : QString();
        if (!simplified.isEmpty())
            appendUnique(lines, QStringLiteral("= ") + simplified);
    }

    // Asks for a time as the value and a sexagesimal text as the input, so a time computed from
    // ordinary units gets no line of this kind.
    if (context.simplifyResultExpressions && isTimeQuantity(result)
        && (isSexagesimalNumber(cutExpression) || isSexagesimalLiteral(cutExpression))) {
        // Works on a copy without units, since the main line still needs the result with its own
        // unit.
        Quantity bare(result);
        bare.stripUnits();
        const QString text = NumberFormatting::formatQuantityAs(bare, 's', context.main.precision,
                                                                context.complexNumbers, context.main.complexForm,
                                                                context);
        appendUnique(lines, prefix + ExpressionDisplay::format(removeTrailingZeros(text), context)
                                + conversionSuffix(cutExpression));
    }

    // The value is formatted once per format: an extra line in the main
    // line's format (or an earlier extra line's) reuses that text.
    struct FormattedLine
    {
        char notation;
        int precision;
        bool complexNumbers;
        char complexForm;
        QString text;
    };
    // Acts as a small cache whose key is the four format fields. Any further setting that changes
    // the text has to join both the struct and the comparison, or two formats would share one
    // text.
    QVarLengthArray<FormattedLine, 4> formatted;
    // Returns the text by value. A reference into the array could dangle as soon as the next
    // append makes it grow.
    const auto lineInFormat = [&](char notation, int precision, bool complexNumbers, char complexForm) {
        for (const FormattedLine &line : formatted) {
            if (line.notation == notation && line.precision == precision
                && line.complexNumbers == complexNumbers && line.complexForm == complexForm)
                return line.text;
        }
        formatted.append({notation, precision, complexNumbers, complexForm,
                          formatResultLineWith(result, cutExpression, notation, precision, complexNumbers,
                                               complexForm, context, clues)});
        return formatted.back().text;
    };

    // Goes through the duplicate test like the others, so a main line equal to the time line above
    // is not shown twice.
    appendUnique(lines, prefix + lineInFormat(context.main.notation, context.main.precision,
                                              context.complexNumbers, context.main.complexForm));
    if (mainLineOnly)
        return lines;

    bool rationalExtraLine = false;
    for (qsizetype k = 0; k < context.extra.size(); ++k) {
        const ResultSlot &extra = context.extra.at(k);
        // Here notation 0 means that the slot is not in use, although formatQuantityAs would read
        // it as the main notation. Without this test an empty slot would be formatted under the
        // main notation.
        if (extra.notation == 0)
            continue;
        rationalExtraLine = rationalExtraLine || extra.notation == 'r';
        // An extra line is complex only if both the context and its own flag allow it. The flag is
        // found under the same index, so the flags have to cover every slot in use.
        appendUnique(lines, prefix + lineInFormat(extra.notation, extra.precision,
                                                  context.complexNumbers && context.extraComplexEnabled[size_t(k)],
                                                  extra.complexForm));
    }

    const QString radian = radianLineWith(cutExpression, cutInterpreted, result, context, clues);
    if (!radian.isEmpty())
        appendUnique(lines, prefix + radian);

    // The exact form is left out when the main line or an extra line is already in rational
    // notation. The question about trigonometric calls comes last because it may have to search
    // user functions.
    if (context.main.notation != 'r' && !rationalExtraLine && clues.trig()) {
        const QString exact = NumberFormatting::exactForm(result);
        if (!exact.isEmpty()) {
            const QString formatted = ExpressionDisplay::format(exact, context);
            // The respelled text serves this test only: a form that contains pi in any spelling
            // the helper knows is dropped, and what gets listed is the text before respelling.
            if (!ExpressionDisplay::replacePiSpellings(formatted).contains(QChar(Glyph::greekSmallPi)))
                appendUnique(lines, prefix + formatted);
        }
    }
    return lines;
}

QString formatResultLine(const Quantity &result, const QString &expression, const QString &interpretedExpression,
                         char notation, int precision, bool complexNumbers, char complexForm,
                         const Evaluator *evaluator, const EvalContext &context)
{
    // The texts are taken whole here, whereas resultLines cuts them first. A caller who does not
    // want words after a "?" to count as angle clues has to cut them beforehand.
    const LineClues clues(expression, interpretedExpression, evaluator, context);
    return formatResultLineWith(result, expression, notation, precision, complexNumbers, complexForm, context,
                                clues);
}

QString rewriteUnitTail(const QString &line)
{
    QString result;
    const qsizetype open = line.lastIndexOf(QLatin1Char('['));
    // Without a bracket and an angle sign at the end nothing changes.
    if (open < 0 && !endsWithAngleMark(line))
        return line;
    const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
    // Holds only when the last bracket pair closes the line, as in "5 [m]". The brackets then go
    // and the name inside is put in symbolic form; an earlier pair in the same line is left alone.
    if (open >= 0 && close >= 0 && open < close && close == line.size() - 1) {
        result = line.left(open) + UnitNotation::symbolicUnitExpression(line.mid(open + 1, close - open - 1));
    } else {
        result = removeUnitBrackets(line);
    }
    // At most one of the three calls can change the line. Each acts on a line that ends in its own
    // sign, and that sign is still the last character afterwards.
    result = attachTrailingAngleSign(result, QChar(Glyph::degreeSign));
    result = attachTrailingAngleSign(result, QChar(Glyph::prime));
    return attachTrailingAngleSign(result, QChar(Glyph::doublePrime));
}

// Settles the gap before a trailing angle sign: none after an ordinary number, one after a power
// of ten, where the sign would otherwise look like part of the exponent. So "45 °" becomes "45°",
// while "4.5 × 10³°" gets a no-break space before the sign.
QString attachTrailingAngleSign(const QString &line, QChar sign)
{
    if (line.size() >= 2 && line.endsWith(sign)
        && (line.at(line.size() - 2) == NoBreakSpace || line.at(line.size() - 2) == QLatin1Char(' '))) {
        const QString before = line.left(line.size() - 2);
        if (!endsWithPowerOfTen(before))
            return before + sign;
        // The gap is already there and is needed after the power of ten, so the line keeps the
        // kind of blank it has.
        return line;
    }
    // Reached with the sign directly after the number, or after nothing at all. Only a power of
    // ten asks for a change.
    if (line.endsWith(sign)) {
        const QString before = line.left(line.size() - 1);
        if (endsWithPowerOfTen(before))
            return before + NoBreakSpace + sign;
    }
    return line;
}

// Gives the lines as one HTML text without the "= " prefix. The shown text is preferred over the
// evaluated one as the expression, and a lineLimit of 0 means that lines are not cut.
QString autoCalcHtml(const Quantity &result, const QString &evaluatedText, const QString &interpretedExpression,
                     const QString &shownText, const Evaluator *evaluator, const EvalContext &context,
                     int lineLimit)
{
    Q_ASSERT(lineLimit >= 0);
    const QString expression = shownText.isEmpty() ? evaluatedText : shownText;
    const QStringList lines =
        resultLines(expression, interpretedExpression, result, evaluator, true, false, context);
    QStringList escaped;
    escaped.reserve(lines.size());
    for (const QString &line : lines) {
        if (lineLimit <= 0 || line.size() <= lineLimit) {
            escaped.append(line.toHtmlEscaped());
            continue;
        }
        // Cut between two UTF-16 units of one character never.
        qsizetype cut = lineLimit;
        // The limit is at least 1 here, so the index is valid. With a limit of 1 and a first
        // character made of two units, cut drops to 0 and only the ellipsis remains.
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        // Cutting comes before escaping, so an entity such as "&lt;" cannot be split and the limit
        // counts characters as the reader sees them. The ellipsis is added on top of the limit.
        escaped.append((line.left(cut) + QChar(0x2026)).toHtmlEscaped());
    }
    // Joined after the escaping, so that the break tags stay markup.
    return escaped.join(QLatin1String("<br/>"));
}

// ---- expression line --------------------------------------------------------------

namespace {

// ASCII digits, blanks, ".", ",", "%", "(", ")", "^" and the signs
// "+", "-", "*", "/", "\u2212", "\u00D7", "\u00F7", "\u00B7" and superscripts:
// no letter, no bracket and no arrow.
bool isPlainArithmeticLine(QStringView line)
{
    for (const QChar ch : line) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            if (!isAsciiDigit(ch) && u != u' ' && u != u'.' && u != u',' && u != u'%' && u != u'(' && u != u')'
                && u != u'^' && u != u'+' && u != u'-' && u != u'*' && u != u'/')
                return false;
        } else if (u != Glyph::minusSign && u != Glyph::multiplicationSign && u != Glyph::divisionSign
                   && u != Glyph::middleDot && !isSuperscriptCharacter(ch)) {
            return false;
        }
    }
    // An empty line answers false and so takes the full path in expressionLine.
    return !line.isEmpty();
}

} // namespace

// Rebuilds the line that shows the calculation. A comment is split off first, plain angle literals
// stay close to what was typed, and everything else goes through the display simplifier and then
// through repairs guided by the typed text.
QString expressionLine(const QString &expression, const QString &interpretedExpression, const Evaluator *evaluator,
                       const EvalContext &context)
{
    const LineMemoScope memo;
    const qsizetype typedMark = expression.indexOf(QLatin1Char('?'));
    const qsizetype interpretedMark = interpretedExpression.indexOf(QLatin1Char('?'));
    if (typedMark >= 0 || interpretedMark >= 0) {
        // The typed comment wins over the interpreted one. Only the first "?" divides the text, so
        // any further ones belong to the comment.
        const QString comment = typedMark >= 0 ? expression.mid(typedMark + 1).trimmed()
                                               : interpretedExpression.mid(interpretedMark + 1).trimmed();
        const QString innerTyped = typedMark >= 0 ? expression.left(typedMark).trimmed() : expression;
        const QString innerInterpreted = interpretedMark >= 0 ? interpretedExpression.left(interpretedMark).trimmed()
                                                              : interpretedExpression;
        // Both texts are free of "?" by now, so the call goes only one level deep.
        const QString inner = expressionLine(innerTyped, innerInterpreted, evaluator, context);
        // With nothing before the mark the line starts with "?" itself: "? note" comes back as "?
        // note".
        QString line = inner.isEmpty() ? QStringLiteral("?") : inner + QStringLiteral(" ?");
        if (!comment.isEmpty())
            line += QLatin1Char(' ') + comment;
        return line;
    }

    const QString suffix = conversionSuffix(expression);
    if (!suffix.isEmpty()) {
        QString left;
        splitAtConversion(expression, &left);
        // A literal angle before a conversion is shown from the typed text with pi respelled, and
        // skips the simplifier. A bracket in it needs the unit passes further down, so such a text
        // goes on.
        if (isAngleLiteralExpression(left) && !left.contains(QLatin1Char('[')) && !left.contains(QLatin1Char(']')))
            return ExpressionDisplay::format(ExpressionDisplay::replacePiSpellings(left), context) + suffix;
    }
    // Also reached when the branch above did not take a conversion, which is why both arrow
    // spellings are ruled out again here.
    if (isAngleLiteralExpression(expression) && !expression.contains(QLatin1Char('['))
        && !expression.contains(QLatin1Char(']')) && !expression.contains(QLatin1String("->"))
        && !expression.contains(Arrow))
        return ExpressionDisplay::format(ExpressionDisplay::replacePiSpellings(expression.trimmed()), context);

    // The typed text steps in only when there is no interpreted one.
    const QString source = interpretedExpression.isEmpty() ? expression : interpretedExpression;
    // The display form spells pi itself.
    QString line =
        Evaluator::simplifyExpressionForDisplay(source, effectiveEvaluator(evaluator, context), context);
    line = ExpressionDisplay::format(line, context);
    // Digits, signs, parentheses and blanks, typed without a unit bracket:
    // each step below needs a bracket, a letter or an arrow to change a line.
    if (!expression.contains(QLatin1Char('[')) && isPlainArithmeticLine(line))
        return line;
    line = ExpressionDisplay::bracketConversionTarget(line, expression);
    line = symbolicUnitBrackets(line);
    // Has to run before the next two repairs: both look for "[" in the line, and this step is what
    // brings typed brackets back.
    line = restoreBracketedUnits(line, expression);
    line = restoreQuotientBeforeUnit(line, expression);
    line = restoreDivisorWithUnit(line, expression);
    line = bindDigitToUnit(line);
    // Runs last because it replaces some brackets by signs, and the steps above need those
    // brackets to find their places.
    return attachAngleUnitSymbols(line);
}

QString symbolicUnitBrackets(const QString &text)
{
    if (!text.contains(QLatin1Char('[')))
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    qsizetype open = 0;
    qsizetype close = 0;
    // Each search starts behind the last "]", so a name already rewritten is not read again and
    // the loop moves forward on every pass. The brackets and the text between them stay as they
    // were.
    while (findBracketedUnit(text, copied, &open, &close)) {
        result += QStringView(text).mid(copied, open - copied);
        result += u'[';
        result += UnitNotation::symbolicUnitExpression(text.mid(open + 1, close - open - 1));
        result += u']';
        copied = close + 1;
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString restoreBracketedUnits(const QString &display, const QString &typed)
{
    if (!typed.contains(QLatin1Char('[')))
        return display;
    // Only a product sign can start a match.
    if (!display.contains(QLatin1Char('*')) && !display.contains(QChar(Glyph::middleDot))
        && !display.contains(QChar(Glyph::multiplicationSign)))
        return display;
    QString result = display;
    // Only names that the user typed in brackets are treated this way, so a product with a
    // variable of another name stays a product. Each name works on the result of the one before.
    for (const QString &name : bracketedUnitNames(typed))
        result = bracketNumberTimesUnit(result, name);
    return result;
}

// Counts the typed groups of the form "(1/2) [m]": a parenthesis that contains a "/" and is
// followed, after optional blanks, by a "[". The number limits how many pairs
// restoreQuotientBeforeUnit may put back.
int countQuotientsBeforeUnit(const QString &typed)
{
    int count = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = typed.indexOf(QLatin1Char('('), from);
        if (open < 0)
            break;
        const qsizetype close = matchingCloseParenthesis(typed, int(open));
        // A parenthesis that is never closed ends the count, and the groups found before it still
        // stand.
        if (close < 0)
            break;
        qsizetype next = close + 1;
        while (next < typed.size() && typed.at(next).isSpace())
            ++next;
        if (next < typed.size() && typed.at(next) == QLatin1Char('[')
            && typed.mid(open + 1, close - open - 1).contains(QLatin1Char('/')))
            ++count;
        // Jumps behind the whole group, so nested groups are not counted apart: "((1/2)) [m]"
        // counts once.
        from = close + 1;
    }
    return count;
}

// Puts back the parentheses around a quotient that stands before a unit. The display form may have
// dropped them, and without them the unit would seem to belong to the divisor alone.
QString restoreQuotientBeforeUnit(const QString &display, const QString &typed)
{
    int remaining = countQuotientsBeforeUnit(typed);
    QString text = display;
    qsizetype from = 0;
    while (remaining > 0 && from < text.size()) {
        const qsizetype bracket = text.indexOf(QLatin1Char('['), from);
        if (bracket < 0)
            break;
        from = bracket + 1;
        // From the bracket the scan walks left over the divisor, the slash and the dividend, each
        // of them digits and separators only. If any part is missing, this bracket is passed over
        // without using up one of the remaining groups.
        qsizetype p = bracket - 1;
        while (p >= 0 && text.at(p).isSpace())
            --p;
        const qsizetype divisorEnd = p;
        while (p >= 0 && isNumberCharacter(text.at(p)))
            --p;
        if (p == divisorEnd)
            continue;
        while (p >= 0 && text.at(p).isSpace())
            --p;
        if (p < 0 || text.at(p) != QLatin1Char('/'))
            continue;
        --p;
        while (p >= 0 && text.at(p).isSpace())
            --p;
        const qsizetype dividendEnd = p;
        while (p >= 0 && isNumberCharacter(text.at(p)))
            --p;
        if (p == dividendEnd)
            continue;
        const qsizetype dividendStart = p + 1;
        while (p >= 0 && text.at(p).isSpace())
            --p;
        // The quotient already has its parenthesis, so adding another pair would double it.
        if (p >= 0 && text.at(p) == QLatin1Char('('))
            continue;
        // The right parenthesis goes in first, since the left one would shift the position of the
        // bracket. In "1/2[m]" the bracket is at 3 and the dividend at 0, which gives "(1/2)[m]".
        text.insert(bracket, QLatin1Char(')'));
        text.insert(dividendStart, QLatin1Char('('));
        // Two inserted characters move the "[" to bracket + 2, so the search resumes right behind
        // it and does not meet it again.
        from = bracket + 3;
        --remaining;
    }
    return text;
}

// Counts each "/" whose right side is a parenthesis with a bracket pair in it, as in "10/(2 [m])".
// The scan moves on by one character, so divisors nested inside such a group count as well.
int countDivisorsWithUnit(const QString &typed)
{
    int count = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (typed.at(i) != QLatin1Char('/'))
            continue;
        qsizetype p = i + 1;
        while (p < typed.size() && typed.at(p).isSpace())
            ++p;
        if (p >= typed.size() || typed.at(p) != QLatin1Char('('))
            continue;
        const qsizetype close = matchingCloseParenthesis(typed, int(p));
        // A group without its closing parenthesis is taken to run to the end of the text.
        const QString group = close < 0 ? typed.mid(p) : typed.mid(p, close - p + 1);
        if (group.contains(QLatin1Char('[')) && group.contains(QLatin1Char(']')))
            ++count;
    }
    return count;
}

// Puts back the parentheses around a divisor that carries a unit, so that "10/2[m]" does not read
// as a quotient multiplied by the unit. No more divisors are treated than countDivisorsWithUnit
// found in the typed text.
QString restoreDivisorWithUnit(const QString &display, const QString &typed)
{
    int remaining = countDivisorsWithUnit(typed);
    QString text = display;
    qsizetype from = 0;
    while (remaining > 0 && from < text.size()) {
        const qsizetype slash = text.indexOf(QLatin1Char('/'), from);
        if (slash < 0)
            break;
        from = slash + 1;
        qsizetype start = slash + 1;
        while (start < text.size() && text.at(start).isSpace())
            ++start;
        if (start >= text.size() || text.at(start) == QLatin1Char('('))
            continue;
        const qsizetype open = text.indexOf(QLatin1Char('['), start);
        if (open < 0)
            continue;
        const qsizetype close = text.indexOf(QLatin1Char(']'), open);
        if (close < 0)
            continue;
        // A sign or another slash between this slash and the bracket means that the unit belongs
        // to a later operand. The slash is then skipped; a product sign is allowed, because it
        // stays within the divisor.
        bool clean = true;
        for (qsizetype i = start; i < open && clean; ++i) {
            const QChar ch = text.at(i);
            clean = ch != QLatin1Char('+') && ch != QLatin1Char('-') && ch != QLatin1Char('/')
                    && ch != Glyph::minusSign;
        }
        if (!clean)
            continue;
        // Right before left again, so that start still holds. In "10/2[m]" start is 3 and close 6,
        // which gives "10/(2[m])", and the search resumes at 9, behind the new parenthesis.
        text.insert(close + 1, QLatin1Char(')'));
        text.insert(start, QLatin1Char('('));
        from = close + 3;
        --remaining;
    }
    return text;
}

QString bindDigitToUnit(const QString &text)
{
    return ExpressionDisplay::joinDigitAndUnit(text);
}

// Replaces an angle unit in brackets by its sign, directly behind the value it belongs to. Every
// bracket that does not qualify is copied with its spacing, so the text around it does not change.
QString attachAngleUnitSymbols(const QString &text)
{
    AngleBracket match;
    if (!findAngleBracket(text, 0, &match))
        return text;
    QString output;
    qsizetype copied = 0;
    do {
        const qsizetype start = match.start;
        const QStringView bracket = QStringView(text).mid(start, match.end - start);
        const QStringView stretch = QStringView(text).mid(copied, start - copied);
        // Moved forward before any of the continue statements: in a do-while loop, continue goes
        // to the condition, and that searches from here. Left behind, the same bracket would be
        // found without end.
        copied = match.end;

        qsizetype last = stretch.size() - 1;
        while (last >= 0 && isSpaceOrNoBreak(stretch.at(last)))
            --last;
        const QChar valueEnd = last >= 0 ? stretch.at(last) : QChar();
        // The bracket needs a value in front of it: a letter, a number, "%", a closing bracket or
        // an angle sign. After a conversion arrow there is none, so the target keeps its brackets.
        if (last < 0
            || !(valueEnd.isLetterOrNumber() || QStringLiteral("%)]\u00B0\u2032\u2033").contains(valueEnd))) {
            output += stretch;
            output += bracket;
            continue;
        }

        const int id = Units::unitId(
            Units::normalizedUnitName(replaceLookalikeUnitCharacters(text.mid(match.nameStart, match.nameEnd - match.nameStart))));
        QChar sign;
        // The degree sign is given only inside a trigonometric call, whereas the two prime signs
        // are given anywhere. Any other id leaves the sign null, and the bracket stays.
        if (id == 42 && isInsideTrigCall(text, start))
            sign = QChar(Glyph::degreeSign);
        else if (id == 43)
            sign = QChar(Glyph::prime);
        else if (id == 44)
            sign = QChar(Glyph::doublePrime);
        if (sign.isNull()) {
            // A bracket that stays keeps the spacing it had.
            output += stretch;
            output += bracket;
            continue;
        }
        // Stops at the last visible character, so the blanks between value and bracket go and the
        // sign sits close.
        output += stretch.left(last + 1);
        // A value that was typed with its sign and a bracket as well must not get the sign twice.
        // The two lookalikes of the degree sign count as present too, and they stay as typed.
        const bool present = valueEnd == sign
                             || (sign == Glyph::degreeSign
                                 && (valueEnd == Glyph::masculineOrdinal || valueEnd == Glyph::ringAbove));
        if (!present)
            output += sign;
    } while (findAngleBracket(text, copied, &match));
    output += QStringView(text).mid(copied);
    return output;
}

// Judges by the innermost parenthesis still open at the position: the name directly before it,
// with blanks allowed between, decides. A plain grouping parenthesis inside a call therefore
// answers false.
bool isInsideTrigCall(const QString &text, qsizetype position)
{
    QList<qsizetype> open;
    const qsizetype end = qMin(position, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        if (text.at(i) == QLatin1Char('('))
            open.append(i);
        else if (text.at(i) == QLatin1Char(')') && !open.isEmpty())
            open.removeLast();
    }
    if (open.isEmpty())
        return false;
    qsizetype p = open.last() - 1;
    while (p >= 0 && text.at(p).isSpace())
        --p;
    const qsizetype nameEnd = p + 1;
    while (p >= 0 && (text.at(p).isLetterOrNumber() || text.at(p) == QLatin1Char('_')))
        --p;
    // No name stands before the parenthesis, so it only groups.
    if (nameEnd == p + 1)
        return false;
    return isTrigFunctionName(text.mid(p + 1, nameEnd - p - 1));
}

bool isTrigFunctionName(const QString &name)
{
    static const char *const names[] = {"sin",    "cos",    "tan",    "cot",     "sec",     "csc",      "cis",
                                        "arcsin", "arccos", "arctan", "arctan2", "degrees", "radians", "gradians"};
    for (const char *candidate : names) {
        // Compares the whole name without regard to case, so a name that merely contains one of
        // these, such as "mysin", does not match.
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---- angles ---------------------------------------------------------------------------

namespace {

// Searches user functions for a trigonometric call, directly or through the functions they call.
// It keeps the body by name, the answers found so far, and the names on the current path of calls.
struct TrigSearch {
    QHash<QString, QString> bodies;
    QHash<QString, bool> answers;
    QSet<QString> active;

    bool test(const QString &name)
    {
        const auto known = answers.constFind(name);
        if (known != answers.constEnd())
            return known.value();
        // The function is already being examined further up, so it adds nothing new here. This
        // stops functions that call each other, and it limits the depth to the number of
        // functions.
        if (active.contains(name))
            return false;
        const QString body = bodies.value(name);
        if (body.isEmpty())
            return false;
        active.insert(name);
        // The direct test comes first and avoids the recursion where it already answers. Called
        // names that are not user functions are skipped.
        const bool answer = DisplayRewriter::containsTrigFunctionCall(body)
                            || anyCalledName(body, [&](const QString &called) {
                                   return bodies.contains(called) && test(called);
                               });
        active.remove(name);
        // A "no" stored while a caller is still open may rest on that caller's missing answer. It
        // cannot mislead: if the caller turns out to be "yes", so do all those above it, and the
        // whole search ends there.
        answers.insert(name, answer);
        return answer;
    }
};

} // namespace

// Looks for a direct call first and goes through user functions only if that fails. The
// interpreted text is used where there is one, else the typed text.
bool expressionUsesTrigFunction(const QString &expression, const QString &interpreted, const Evaluator *evaluator)
{
    const QString &text = interpreted.isEmpty() ? expression : interpreted;
    if (DisplayRewriter::containsTrigFunctionCall(text))
        return true;
    // Without a parenthesis nothing is called, so the list of user functions need not be fetched.
    if (!text.contains(QLatin1Char('(')))
        return false;
    // From here on the evaluator is needed; the two exits above work without one.
    Q_ASSERT(evaluator);
    const QList<UserFunction> functions = evaluator->definitions().userFunctions();
    TrigSearch search;
    for (const UserFunction &function : functions) {
        // The interpreted body is preferred over the typed one. A function with neither is left
        // out and so counts as having no trigonometric call.
        QString body = function.interpretedExpression().trimmed();
        if (body.isEmpty())
            body = function.expression.trimmed();
        if (!body.isEmpty())
            search.bodies.insert(function.name, body);
    }
    if (search.bodies.isEmpty())
        return false;
    return anyCalledName(text, [&](const QString &name) {
        return search.bodies.contains(name) && search.test(name);
    });
}

QString appendAngleUnit(const QString &line, const QString &expression, const QString &interpreted,
                        const Quantity &result, char notation, const Evaluator *evaluator,
                        const EvalContext &context)
{
    // The clues are a temporary that lives until the end of this full expression, which covers the
    // whole call.
    return appendAngleUnitWith(line, result, notation, context,
                               LineClues(expression, interpreted, evaluator, context));
}

bool endsWithUnitSymbol(const QString &line, const QString &symbol)
{
    return line.endsWith(symbol);
}

bool containsPolarOperator(const QString &expression, const QString &interpreted)
{
    return expression.contains(PolarSign) || interpreted.contains(PolarSign);
}

QString radianLine(const QString &expression, const QString &interpreted, const Quantity &result,
                   const Evaluator *evaluator, const EvalContext &context)
{
    return radianLineWith(expression, interpreted, result, context,
                          LineClues(expression, interpreted, evaluator, context));
}

// Takes what follows the last arrow of either spelling, so in a chain of conversions the final
// target counts. The result is empty both without an arrow and with nothing after it.
QString conversionTarget(const QString &text)
{
    const qsizetype arrow = text.lastIndexOf(QLatin1String("->"));
    const qsizetype unicodeArrow = text.lastIndexOf(Arrow);
    if (arrow < 0 && unicodeArrow < 0)
        return QString();
    // The two positions are equal only when both are -1, and that case has returned above. The
    // offset is 2 for "->" and 1 for the single character.
    if (arrow >= unicodeArrow)
        return text.mid(arrow + 2).trimmed();
    return text.mid(unicodeArrow + 1).trimmed();
}

bool isRadianUnitText(const QString &text)
{
    QString name = text.trimmed();
    // The brackets are optional, so "[ rad ]" and "rad" are read alike. A bare "[]" is too short
    // to be opened and goes to the lookup as it stands.
    if (name.size() > 2 && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2).trimmed();
    return Units::unitId(Units::normalizedUnitName(replaceLookalikeUnitCharacters(name))) == 8;
}

// Reads the result as an angle in radians. The output counts only when the answer is true: it may
// have been written before the NaN test says no.
bool angleInRadians(const Quantity &result, const EngineContext &engine, RealNumber *value)
{
    if (!value || result.isNan() || result.isList() || result.isMatrix())
        return false;
    // The angle of a dimensionless value is its number.
    const auto readAngle = [value](const Quantity &angle) {
        if (!angle.isDimensionless())
            return false;
        const ComplexNumber number = angle.numericValue();
        // A value with a real imaginary part is no angle, while a tiny one left by rounding is let
        // through.
        if (!number.isNearReal())
            return false;
        *value = number.re;
        return !value->isNan();
    };
    // Without a display unit the stored number is taken as it is.
    if (!result.hasUnit())
        return readAngle(result);
    // Dividing by the unit gives the number as shown, such as the 90 of a right angle displayed in
    // degrees. It too has to be real before it can be used.
    const ComplexNumber quotient = result.numericValue() / result.unit();
    if (!quotient.isNearReal())
        return false;
    // Rebuilds the value from the shown number and the unit's name with a factor of 1, so that
    // angleValue can convert it in place under the engine's settings. The result itself is left
    // untouched.
    Quantity shown(quotient.re);
    shown.setDisplayUnit(ComplexNumber(1), result.unitName());
    if (!Units::angleValue(&shown, engine))
        return false;
    return readAngle(shown);
}

// Writes x as a fraction of pi if it is one within the tolerance, else gives an empty text. Zero
// gives an empty text too.
QString piFractionText(const RealNumber &x)
{
    // Built from text, because a double cannot hold 1e-20 exactly and the precision of the
    // comparison would suffer.
    static const RealNumber tolerance("1e-20");
    // Largest denominator that is still shown: π / 3600, which is 0.05°, gets a text, a finer
    // fraction does not.
    constexpr int32_t LargestDenominator = 3600;
    if (x.isNan())
        return QString();
    // Most values are no small fraction of pi: a reading as a double rules
    // them out before the division and the exact search.
    constexpr double Pi = 3.14159265358979323846;
    double magnitude = 0;
    // A value that cannot be read as a double, or that reads as zero, skips this filter and is
    // left to the exact search.
    if (magnitudeAsDouble(x, &magnitude) && magnitude > 0
        && !mayLieNearFraction(magnitude / Pi, LargestDenominator, 1e-20))
        return QString();
    const RealNumber pi = RealMath::pi();
    Rational ratio(0, 1);
    if (!Rational::approximate(x / pi, LargestDenominator, tolerance, &ratio) || !ratio.valid
        || ratio.numerator == 0 || ratio.denominator <= 0)
        return QString();
    // Multiplies back and compares with x itself, since the search judged only the ratio. The
    // scale makes the tolerance relative above 1 and absolute below: for a value near 1000 the
    // allowed difference is about 1e-17.
    const RealNumber approximation = pi * RealNumber(ratio.numerator) / RealNumber(ratio.denominator);
    const RealNumber scale = RealMath::max(RealMath::max(RealMath::abs(x), RealMath::abs(approximation)),
                                           RealNumber(1));
    if (RealMath::abs(x - approximation) > tolerance * scale)
        return QString();

    const qint64 numerator = qAbs(qint64(ratio.numerator));
    const qint64 denominator = ratio.denominator;
    // The sign is written here and the fraction below from absolute values, so -1/2 becomes "−π /
    // 2".
    QString text = ratio.numerator < 0 ? QString(QChar(Glyph::minusSign)) : QString();
    const QString piSign = QString(QChar(Glyph::greekSmallPi));
    // A factor or denominator of one is not written: 1/1 gives "π", 2/1 gives "2 · π", 1/6 gives
    // "π / 6" and 5/6 gives "5 / 6 · π".
    if (denominator == 1)
        text += numerator == 1 ? piSign : QString::number(numerator) + QStringLiteral(" \u00B7 ") + piSign;
    else if (numerator == 1)
        text += piSign + QStringLiteral(" / ") + QString::number(denominator);
    else
        text += QString::number(numerator) + QStringLiteral(" / ") + QString::number(denominator)
                + QStringLiteral(" \u00B7 ") + piSign;
    return text;
}

// ---- simplified-expression line ---------------------------------------------------------

QString simplifiedExpressionLine(const QString &interpreted, const QString &expression, bool simplify,
                                 const Evaluator *evaluator, const EvalContext &context)
{
    if (!simplify)
        return QString();
    const QString cutExpression = cutAtQuestionMark(expression);
    // Passes true for the arrow sign because nobody has scanned this text: true makes the split be
    // tried, while false would claim that there is no arrow.
    return simplifiedLineOfCut(cutAtQuestionMark(interpreted), cutExpression, true, evaluator, context);
}

namespace {

// One sum of like terms: the body as first written, and the signed total of its coefficients.
struct LikeTerm {
    QString body;
    double total = 0;
};

// Cuts the source text from the first token to the end of the last. Positions refer to the scanned
// text where the list has one, so cutting from the caller's text could miss. Both indexes have to
// be valid.
QString tokenSource(const TokenList &tokens, const QString &text, qsizetype first, qsizetype last)
{
    const QString &source = tokens.scannedText.isEmpty() ? text : tokens.scannedText;
    // The bounds keep start and end ordered and inside the source, so an odd token position gives
    // a shorter text at worst.
    const qsizetype start = qBound(qsizetype(0), qsizetype(tokens.at(first).position), source.size());
    const qsizetype end = qBound(start, qsizetype(tokens.at(last).position) + tokens.at(last).size, source.size());
    return source.mid(start, end - start);
}

} // namespace

// Adds up like terms on the top level of a sum, so that "2·x+3·x" becomes "5 · x". A text that
// does not tokenize, or has no top-level sign, comes back unchanged.
QString formatSimplifiedExpression(const QString &text, const EvalContext &context)
{
    if (text.isEmpty())
        return text;
    const TokenList tokens = tokenizeExpression(text, context);
    if (!tokens.valid || tokens.isEmpty())
        return text;

    // Token indexes of the signs outside all brackets; the pieces between them are the terms. In
    // "2·x+3·x" the sign is token 3, so the terms are tokens 0 to 2 and 4 to 6.
    QList<qsizetype> operators;
    int depth = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token::OperatorType type = tokens.at(i).operatorType();
        if (type == Token::LeftBracket)
            ++depth;
        else if (type == Token::RightBracket)
            depth = qMax(0, depth - 1);
        else if ((type == Token::Plus || type == Token::Minus) && depth == 0)
            operators.append(i);
    }
    if (operators.isEmpty())
        return text;

    // The hash has no order of its own, so this list keeps the terms in the order in which they
    // first appeared.
    QStringList order;
    QHash<QString, LikeTerm> terms;
    for (qsizetype k = 0; k <= operators.size(); ++k) {
        const qsizetype first = k == 0 ? 0 : operators.at(k - 1) + 1;
        const qsizetype last = k == operators.size() ? tokens.size() - 1 : operators.at(k) - 1;
        // A leading sign leaves an empty first piece. In "-x+y" that piece is skipped, and the
        // minus is read together with the "x" after it.
        if (first > last)
            continue;
        const QString signText =
            k == 0 ? QStringLiteral("+") : tokenSource(tokens, text, operators.at(k - 1), operators.at(k - 1)).trimmed();

        QString termText = tokenSource(tokens, text, first, last).trimmed();
        bool negated = false;
        while (!termText.isEmpty()
               && (termText.at(0) == QLatin1Char('+') || termText.at(0) == QLatin1Char('-')
                   || termText.at(0) == Glyph::minusSign)) {
            if (termText.at(0) != QLatin1Char('+'))
                negated = !negated;
            termText = termText.mid(1).trimmed();
        }
        if (termText.isEmpty())
            continue;

        double coefficient = 1;
        QString body = termText;
        const TokenList termTokens = tokenizeExpression(termText, context);
        // A coefficient needs a number, a product sign and at least one token behind them. A
        // number alone stays a body and is added up under its own text.
        if (termTokens.valid && termTokens.size() >= 3 && termTokens.at(0).type == Token::Number
            && termTokens.at(1).operatorType() == Token::Multiply) {
            bool ok = false;
            const double value = termTokens.at(0).text.trimmed().toDouble(&ok);
            // A zero coefficient removes the term, so its body does not even get an entry.
            if (ok && value == 0)
                continue;
            // A leading number that does not read as a C-locale double (base
            // prefix, radix comma, digit groups) keeps the term whole with
            // coefficient 1 instead of losing it from the sum.
            if (ok) {
                coefficient = value;
                body = tokenSource(termTokens, termText, 2, termTokens.size() - 1).trimmed();
            }
        }
        if (body.isEmpty())
            continue;
        const bool minus = signText == QLatin1String("-") || signText == QStringLiteral("\u2212");
        // The key is the body without blanks, so "x · y" and "x·y" are added together. The order
        // of factors still counts: "y·x" is a separate term.
        QString key = body;
        key.removeIf(isAsciiBlank);
        if (!terms.contains(key)) {
            order.append(key);
            terms.insert(key, LikeTerm{body, 0});
        }
        // The operator before the term and signs inside it are kept apart and applied one after
        // the other, so two minuses give a plus.
        double contribution = coefficient;
        if (negated)
            contribution = -contribution;
        if (minus)
            contribution = -contribution;
        terms[key].total += contribution;
    }

    QString output;
    bool any = false;
    for (const QString &key : order) {
        // value() returns a copy, and binding it to a const reference keeps that copy alive for
        // this pass.
        const LikeTerm &term = terms.value(key);
        const double magnitude = qAbs(term.total);
        // Terms that cancelled are left out. The limit absorbs what rounding in double sums leaves
        // behind instead of an exact zero.
        if (magnitude < 1e-12)
            continue;
        QString termText;
        // A coefficient of one is not written, again with room for rounding.
        if (qAbs(magnitude - 1) <= 1e-12) {
            termText = term.body;
        } else {
            const TokenList bodyTokens = tokenizeExpression(term.body, context);
            // Two numbers are joined by "×", a number and a name by "·". The text test covers
            // plain forms, and the token test covers powers with brackets or postfix signs.
            const bool numeric = isNumericText(term.body)
                                 || (bodyTokens.valid && !bodyTokens.isEmpty()
                                     && isNumericPowerTokens(bodyTokens, 0, bodyTokens.size() - 1));
            // Fifteen significant digits hide the rounding of double sums: 0.1 + 0.2 is written as
            // 0.3.
            termText = QString::number(magnitude, 'g', 15)
                       + (numeric ? QStringLiteral(" \u00D7 ") : QStringLiteral(" \u00B7 ")) + term.body;
        }
        if (!any)
            output += term.total < 0 ? QStringLiteral("-") : QString();
        else
            output += term.total < 0 ? QStringLiteral("-") : QStringLiteral("+");
        output += termText;
        any = true;
    }
    // If every term cancelled there would be nothing to show, so the original text is returned
    // instead of an empty line.
    return any ? output : text;
}

// True when both texts are one operation with its two sides exchanged, such as "x + 2" and "2 +
// x". Each side is compared without its white space.
bool isOperandSwap(const QString &a, const QString &b)
{
    const auto splitOnce = [](const QString &text, QChar op, QString *left, QString *right) {
        int depth = 0;
        qsizetype found = -1;
        int count = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (ch == QLatin1Char('('))
                ++depth;
            else if (ch == QLatin1Char(')'))
                depth = qMax(0, depth - 1);
            else if (ch == op && depth == 0) {
                ++count;
                found = i;
            }
        }
        // The operator has to occur exactly once outside parentheses, with something on both
        // sides. A sum of three terms fails here and is left to haveSameAdditiveTerms.
        if (count != 1 || found == 0 || found == text.size() - 1)
            return false;
        *left = text.left(found).trimmed();
        *right = text.mid(found + 1).trimmed();
        return !left->isEmpty() && !right->isEmpty();
    };
    // Both texts are split at the same character, so a product written with "×" and one written
    // with "·" do not match.
    for (const QChar op : {QChar('+'), QChar('*'), QChar(Glyph::multiplicationSign), QChar(Glyph::middleDot)}) {
        QString leftA, rightA, leftB, rightB;
        if (!splitOnce(a, op, &leftA, &rightA) || !splitOnce(b, op, &leftB, &rightB))
            continue;
        if (removeWhitespace(leftA) == removeWhitespace(rightB) && removeWhitespace(rightA) == removeWhitespace(leftB))
            return true;
    }
    return false;
}

bool haveSameAdditiveTerms(const QString &a, const QString &b)
{
    QStringList termsA;
    QStringList termsB;
    if (!splitAdditiveTerms(a, &termsA) || !splitAdditiveTerms(b, &termsB))
        return false;
    // Sorting makes the order of terms irrelevant, while the signs and the number of repeats still
    // count. "a - b + c" gives +a, -b, +c, and so does "c + a - b".
    termsA.sort(Qt::CaseSensitive);
    termsB.sort(Qt::CaseSensitive);
    return termsA == termsB;
}

// Splits a sum into terms that each carry a "+" or "-" and have no inner white space. The answer
// is true only for at least two terms joined by a sign; after false the list may be partly filled
// and is not to be used.
bool splitAdditiveTerms(const QString &text, QStringList *list)
{
    Q_ASSERT(list);
    list->clear();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool minus = false;
    if (i < text.size() && text.at(i) == QLatin1Char('+')) {
        ++i;
    } else if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == Glyph::minusSign)) {
        minus = true;
        ++i;
    }
    bool ok = true;
    bool binary = false;
    // The sign, then the trimmed piece without its inner white space.
    const auto emitTerm = [&](QStringView piece) {
        QString term;
        term.reserve(piece.size() + 1);
        term += minus ? u'-' : u'+';
        for (const QChar ch : piece) {
            if (!ResultLineFormatUtils::isSpaceOrSeparator(ch))
                term += ch;
        }
        // Nothing but the sign is left, as when the text ends in an operator. The split then fails
        // as a whole, though the loop runs on.
        if (term.size() == 1) {
            ok = false;
            return;
        }
        list->append(term);
    };
    qsizetype start = i;
    int depth = 0;
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            depth = qMax(0, depth - 1);
        } else if (depth == 0 && (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == Glyph::minusSign)) {
            const QStringView piece = QStringView(text).mid(start, i - start).trimmed();
            // No text since the last sign, so this is a run of signs, and each further minus flips
            // the one pending. In "a--b" the second minus turns the first into a plus, which gives
            // +a and +b.
            if (piece.isEmpty()) {
                if (ch != QLatin1Char('+'))
                    minus = !minus;
            } else {
                // The term has to be written before minus is set anew: emitTerm reads the pending
                // sign, which belongs to the piece before this operator.
                emitTerm(piece);
                binary = true;
                minus = ch != QLatin1Char('+');
            }
            start = i + 1;
        }
    }
    // The last term has no operator behind it, so the loop does not write it.
    emitTerm(QStringView(text).mid(start).trimmed());
    return ok && binary && list->size() > 1;
}

QString removeWhitespace(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (!ResultLineFormatUtils::isSpaceOrSeparator(ch))
            result.append(ch);
    }
    return result;
}

bool isNumericText(const QString &text)
{
    QString rest = text.trimmed();
    // Outer parentheses go only if the first one closes at the very end. "(1)+(2)" also starts and
    // ends with one, but these are not a pair, so it stays.
    while (rest.size() >= 2 && rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')'))
           && matchingCloseParenthesis(rest, 0) == rest.size() - 1)
        rest = rest.mid(1, rest.size() - 2).trimmed();
    if (rest.isEmpty())
        return false;
    // Superscripts, "^", signs and radix characters may stand beside digits, but at least one
    // ASCII digit is required. Parentheses inside the text are not accepted, so "2^(3)" is left to
    // isNumericPowerTokens.
    static const QString allowed =
        QStringLiteral("\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B^+,-.\u2212");
    bool digit = false;
    for (const QChar ch : rest) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digit = true;
        else if (!allowed.contains(ch))
            return false;
    }
    return digit;
}

// Tests whether the tokens from first to last, both included, form a number or one power of such
// forms. Each pass strips signs, postfix operators and an outer bracket pair, and a power is then
// tested side by side.
bool isNumericPowerTokens(const TokenList &tokens, qsizetype first, qsizetype last)
{
    while (true) {
        if (first < 0 || last >= tokens.size())
            return false;
        while (first <= last) {
            const Token::OperatorType type = tokens.at(first).operatorType();
            if (type != Token::Plus && type != Token::Minus && type != Token::BitwiseNot)
                break;
            ++first;
        }
        if (first > last)
            return false;
        while (last >= first) {
            const Token::OperatorType type = tokens.at(last).operatorType();
            if (type != Token::Factorial && type != Token::Percent)
                break;
            --last;
        }
        if (first > last)
            return false;
        if (first == last)
            return tokens.at(first).type == Token::Number;

        if (tokens.at(first).operatorType() == Token::LeftBracket
            && tokens.at(last).operatorType() == Token::RightBracket) {
            int depth = 0;
            qsizetype close = -1;
            for (qsizetype i = first; i <= last; ++i) {
                const Token::OperatorType type = tokens.at(i).operatorType();
                if (type == Token::LeftBracket)
                    ++depth;
                else if (type == Token::RightBracket && --depth == 0) {
                    close = i;
                    break;
                }
            }
            // Shrinks the range only when the opening bracket closes at its last token. In
            // "(2)^(3)" it closes earlier, so the brackets stay and the power is looked for.
            if (close == last) {
                ++first;
                --last;
                continue;
            }
        }

        int depth = 0;
        qsizetype power = -1;
        int powers = 0;
        for (qsizetype i = first; i <= last; ++i) {
            const Token::OperatorType type = tokens.at(i).operatorType();
            if (type == Token::LeftBracket)
                ++depth;
            else if (type == Token::RightBracket)
                depth = qMax(0, depth - 1);
            else if (type == Token::Power && depth == 0) {
                ++powers;
                power = i;
            }
        }
        // Exactly one power outside brackets is allowed, with tokens on both sides of it. "2^3^4"
        // has two and is rejected.
        if (powers != 1 || power <= first || power >= last)
            return false;
        // Both ranges are shorter than the present one, so the recursion ends. For "(2)^-3" the
        // left side loses its brackets and the right side its minus, and both end at a single
        // number.
        return isNumericPowerTokens(tokens, first, power - 1) && isNumericPowerTokens(tokens, power + 1, last);
    }
}

} // namespace ResultLineFormatUtils

namespace {

using namespace ResultLineFormatUtils;

// formatResultLine with the angle clues of its texts read already.
QString formatResultLineWith(const Quantity &result, const QString &expression, char notation, int precision,
                             bool complexNumbers, char complexForm, const EvalContext &context,
                             const LineClues &clues)
{
    // An angle typed in compound form is answered in the same form, unless it was converted or
    // used in a trigonometric call. The parameter is a copy, so the change holds for this line
    // alone; it also tells appendAngleUnitWith to add no unit.
    if (result.isDimensionless() && context.angleMode == 'd'
        && isAngleLiteralExpression(expression) && isCompoundAngleLiteral(expression)
        && !expression.contains(QLatin1String("->")) && !expression.contains(Arrow) && !clues.trig())
        notation = 's';

    // A time in sexagesimal notation is written as bare seconds; anything
    // else as it is, with no copy.
    QString line;
    if (notation == 's' && isTimeQuantity(result)) {
        Quantity seconds(result);
        seconds.stripUnits();
        line = NumberFormatting::formatQuantityAs(seconds, notation, precision, complexNumbers, complexForm,
                                                  context);
    } else {
        line = NumberFormatting::formatQuantityAs(result, notation, precision, complexNumbers, complexForm,
                                                  context);
    }
    line = ExpressionDisplay::format(line, context);
    if (containsExponentLetter(line))
        line = NumberFormatting::superscriptExponents(line);

    // Has to follow the superscript step, since it looks for the zero as a superscript digit.
    line = removeZeroExponents(line);

    // Comes after the zero exponents are gone: a line that ended in "× 10⁰" is an ordinary number
    // by now and can take the degree sign without a gap.
    line = appendAngleUnitWith(line, result, notation, context, clues);
    return rewriteUnitTail(line);
}

// appendAngleUnit with the angle clues of its texts read already.
QString appendAngleUnitWith(const QString &line, const Quantity &result, char notation,
                            const EvalContext &context, const LineClues &clues)
{
    // A unit is added only where an angle was written and the result is a bare number. Sexagesimal
    // text carries its own signs, and a bracket in the line shows that a unit is already there.
    if (!clues.notation() || notation == 's' || !result.isDimensionless() || line.contains(QLatin1Char('['))
        || line.contains(QLatin1Char(']')))
        return line;
    // With a polar operator or a trigonometric call the angle in the text belongs to an operand,
    // so it is no reason to mark the result as an angle.
    if (clues.polar() || clues.trig())
        return line;
    // Checks the symbols of all modes, not just the current one, because the line may show an
    // angle in another unit after a conversion.
    for (const char mode : {'r', 'd', 'g', 't', 'v'}) {
        if (endsWithUnitSymbol(line, Units::angleUnitSymbol(mode)))
            return line;
    }
    if (line.endsWith(QChar(Glyph::prime)) || line.endsWith(QChar(Glyph::doublePrime)))
        return line;
    const char mode = context.angleMode;
    const QString symbol = Units::angleUnitSymbol(mode);
    // Only the symbol of mode 'd' stands close to the number, and only if no power of ten comes
    // directly before it. The gap is a no-break space, so number and unit are not parted at a line
    // break.
    if (mode != 'd' || endsWithPowerOfTen(line))
        return line + NoBreakSpace + symbol;
    return line + symbol;
}

// radianLine with the angle clues of its texts read already.
QString radianLineWith(const QString &expression, const QString &interpreted, const Quantity &result,
                       const EvalContext &context, const LineClues &clues)
{
    // Without an angle sign, an angle unit or a trigonometric call a fraction of pi would be a
    // coincidence. A polar operator rules the line out altogether.
    if (clues.polar() || !(clues.notation() || clues.trig()))
        return QString();
    // In any other angle mode the line appears only if the calculation converts to radians. The
    // typed target is looked at first, and the interpreted one only if that does not name the
    // unit.
    if (context.angleMode != 'r') {
        const QString typedTarget = conversionTarget(expression);
        if (typedTarget.isEmpty() || !isRadianUnitText(typedTarget)) {
            const QString interpretedTarget = conversionTarget(interpreted);
            if (interpretedTarget.isEmpty() || !isRadianUnitText(interpretedTarget))
                return QString();
        }
    }
    RealNumber value;
    if (!angleInRadians(result, context.engine(), &value))
        return QString();
    const QString fraction = piFractionText(value);
    // Most angles are no small fraction of pi, and they get no extra line.
    if (fraction.isEmpty())
        return QString();
    return ExpressionDisplay::format(fraction, context) + NoBreakSpace + QStringLiteral("rad");
}

} // namespace

namespace {

using namespace ResultLineFormatUtils;

// Digits, blanks, "+" and the minus sign, with a digit and no run of more
// than three digits. The display form changes at most the blanks around the
// signs of such a text (no digit group, no radix character, no unit, no
// conversion): it stays plain arithmetic.
bool isShortWholeNumberSum(QStringView text)
{
    int run = 0;
    bool digit = false;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= u'0' && u <= u'9') {
            digit = true;
            if (++run > 3)
                return false;
            continue;
        }
        // An ASCII "-" answers false as well. That costs only the shortcut, because the longer
        // comparison in simplifiedLineOfCut then decides.
        if (u != u' ' && u != u'+' && u != Glyph::minusSign)
            return false;
        // Any blank or sign starts a new run, so the limit of three digits applies to each number
        // by itself.
        run = 0;
    }
    return digit;
}

// One to three ASCII digits and nothing else: the display form and the
// passes after it leave the text as it is, a whole number literal.
bool isShortWholeNumber(QStringView text)
{
    return !text.isEmpty() && text.size() <= 3
           && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// simplifiedExpressionLine of texts cut at their "?" already; without a
// ">" or "→" in the typed text (typedArrowSign false) it holds no arrow.
QString simplifiedLineOfCut(const QString &cutInterpreted, const QString &cutExpression, bool typedArrowSign,
                            const Evaluator *evaluator, const EvalContext &context)
{
    QString left;
    QString right;
    // When the arrow sign is missing the split is not tried, and left and right stay empty.
    const bool hasArrow = typedArrowSign && splitAtConversionArrow(cutExpression, &left, &right);

    QString chosen = cutInterpreted;
    if (hasArrow) {
        QString interpretedLeft;
        // Only the part before the conversion can be simplified. The interpreted side is
        // preferred; without it the typed left side is used, or the right one if nothing stands
        // before the arrow.
        if (splitAtConversionArrow(cutInterpreted, &interpretedLeft) && !interpretedLeft.isEmpty())
            chosen = interpretedLeft;
        else
            chosen = left.isEmpty() ? right : left;
    }
    if (chosen.isEmpty()) {
        chosen = hasArrow ? (left.isEmpty() ? right : left) : cutExpression;
        // A typed angle sign or angle unit makes the whole typed text the source here, conversion
        // included.
        if (containsBracketedAngleUnit(cutExpression) || containsAngleSign(cutExpression))
            chosen = cutExpression;
    }
    if (chosen.isEmpty())
        return QString();

    const Evaluator *effective = effectiveEvaluator(evaluator, context);
    // Both forms come from the same source text, so whatever differs between them is the work of
    // the simplification.
    const DisplayRewriter::DisplayRewrites rewrites =
        DisplayRewriter::rewriteBothForDisplay(chosen, effective, context);
    // The passes below are the same for both texts: equal texts stay equal.
    if (rewrites.simplified == rewrites.plain)
        return QString();
    // A sum of short whole numbers folded to a short whole number: the
    // passes below keep both texts plain arithmetic and the folded one a whole
    // number, which drops the line.
    if (isShortWholeNumberSum(rewrites.plain) && isShortWholeNumber(rewrites.simplified))
        return QString();
    QString primary = ExpressionDisplay::format(rewrites.plain, context);
    QString alternative = ExpressionDisplay::format(rewrites.simplified, context);
    // The typed text shows how the conversion target was written, so without it both texts keep
    // the target as it is. Both are treated alike, since otherwise the spelling alone would make
    // them differ.
    if (!cutExpression.isEmpty()) {
        primary = ExpressionDisplay::bracketConversionTarget(primary, cutExpression);
        alternative = ExpressionDisplay::bracketConversionTarget(alternative, cutExpression);
    }
    primary = bracketTouches(primary);
    alternative = bracketTouches(alternative);

    const QString strippedPrimary = withoutComment(primary);
    // Texts that differed before may be equal once they are formatted, and then the line would
    // only repeat the expression.
    if (alternative.isEmpty() || alternative == primary || alternative == strippedPrimary)
        return QString();
    const QString strippedAlternative = withoutComment(alternative);
    // Each test below drops the line; the cheaper ones go first.
    if (isPlainArithmetic(strippedPrimary)
        && (isPlainArithmetic(strippedAlternative)
            || NumberFormatting::isWholeNumberLiteral(strippedAlternative)))
        return QString();
    // A change that only reorders the operands or terms is not a simplification worth a line.
    if (isOperandSwap(strippedPrimary, strippedAlternative) || haveSameAdditiveTerms(strippedPrimary, strippedAlternative))
        return QString();
    // The stripped forms serve the tests only. Like terms are collected last, on the text that
    // will be shown, so the comparisons above see the simplifier's own form.
    return formatSimplifiedExpression(alternative, context);
}

} // namespace
