/*
 * Cleans one line of a definitions text, separates its description, decides from the evaluator's
 * tokens what kind of definition it is, and merges the results of running such a text.
 * classifyDefinitionLine does its own splitting, so it takes a line with or without a description.
 * Results merge in two stages: foldSessionRun gathers the sessions into one total, which
 * addRunToOutput then adds to what the caller already held. Nothing is kept between calls.
 */
#include "definitionlines.h"

#include "bracketscan.h"
#include "evaluator.h"
#include "glyphs.h"
#include "insertedtext.h"
#include "lookalike.h"

#include <algorithm>

namespace UserDefinitions {

namespace {

// The character replacements of a definition without its description.
QString normalizeDefinitionPart(const QString &input)
{
    QString text = replaceLookalikeUnitCharacters(input);
    text.replace(u'\'', Glyph::prime);
    text.replace(u'"', Glyph::doublePrime);
    for (QChar &ch : text) {
        if (isMultiplicationSign(ch))
            ch = QChar(Glyph::multiplicationSign);
        else if (isDivisionSign(ch))
            ch = QChar(Glyph::bigSolidus);
        else if (isFullwidthPlusSign(ch))
            ch = QChar(u'+');
        else if (isMinusSign(ch))
            ch = QChar(Glyph::minusSign);
    }
    return text;
}

// A null text matches on the operator type alone, whatever the token's spelling.
bool isOperatorToken(const Token &token, Token::OperatorType type, QChar text = QChar())
{
    return token.operatorType() == type && (text.isNull() || token.text == QString(text));
}

// "name(" followed by ")" or by identifiers separated by ";" and a ")", and
// then "=".
bool isFunctionHead(const TokenList &tokens)
{
    if (tokens.size() < 3 || tokens.at(0).type != Token::Identifier
        || !isOperatorToken(tokens.at(1), Token::LeftBracket, u'('))
        return false;
    // The size check above makes index 2 readable. For "f(a; b) = 1" i goes from a (2) over ";"
    // (3) and b (4) to ")" (5), and "=" is then looked for at 6.
    qsizetype i = 2;
    if (!isOperatorToken(tokens.at(i), Token::RightBracket, u')')) {
        // At least one argument name, each but the last followed by ";".
        while (true) {
            if (i >= tokens.size() || tokens.at(i).type != Token::Identifier)
                return false;
            ++i;
            if (i < tokens.size() && tokens.at(i).type == Token::ArgumentSeparator) {
                // Going round again demands another name, so "f(a;) = 1" is refused.
                ++i;
                continue;
            }
            break;
        }
        if (i >= tokens.size() || !isOperatorToken(tokens.at(i), Token::RightBracket, u')'))
            return false;
    }
    // In both branches i stands on the closing bracket here. The tokens may end with it, hence the
    // size check before the read.
    ++i;
    return i < tokens.size() && isOperatorToken(tokens.at(i), Token::Equals);
}

} // namespace

QString normalizeDefinitionLine(const QString &line)
{
    return rewriteBeforeComment(line, normalizeDefinitionPart);
}

bool splitDefinitionDescription(const QString &line, QString *expression, QString *description)
{
    Q_ASSERT(expression && description);
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    // Depth is counted from just after the "=", so brackets of a function's argument list play no
    // part. In "a = 2 ? note" the "=" is at 2 and the mark at 6, which gives "a = 2" and "note".
    const int mark = firstIndexAtDepthZero(line, int(equals) + 1, [&](int i) { return line.at(i) == u'?'; });
    if (mark < 0)
        return false;
    *expression = line.left(mark).trimmed();
    *description = line.mid(mark + 1).trimmed();
    return true;
}

DefinitionLine classifyDefinitionLine(const Evaluator &evaluator, const QString &line, const EvalContext &context)
{
    // Preset to the whole line, because a failed split leaves it untouched and the line is then
    // classified as it stands.
    QString expression = line;
    QString description;
    UserDefinitions::splitDefinitionDescription(line, &expression, &description);
    const TokenList tokens = evaluator.tokenize(expression, context);

    DefinitionLine result;
    if (tokens.size() >= 3 && tokens.at(0).type == Token::Identifier
        && isOperatorToken(tokens.at(1), Token::Equals)) {
        result.name = tokens.at(0).text;
        result.isDefinition = true;
    } else if (startsUnitAssignment(tokens)) {
        // Token 0 is the opening bracket of "[unit] = ...", so the name is token 1.
        result.name = tokens.at(1).text;
        result.isUnit = true;
        result.isDefinition = true;
    } else if (isFunctionHead(tokens)) {
        result.name = tokens.at(0).text;
        result.isFunction = true;
        result.isDefinition = true;
    }
    return result;
}

QString markedGlobalDescription(const QString &description, GlobalDefinitionKind kind)
{
    // Keeps a description that is passed through here again from collecting a second marker.
    if (holdsGlobalDefinitionMarker(description, kind))
        return description;
    const QString marker = globalDefinitionMarker(kind);
    if (description.isEmpty())
        return marker;
    return description + QStringLiteral(u" \u00B7 ") + marker;
}

void foldSessionRun(RunCounts &total, const RunCounts &session)
{
    total.variables += session.variables;
    total.functions += session.functions;
    total.units += session.units;
    // Definitions add up over the sessions, but errors do not: two sessions with 4 variables each
    // and 2 and 3 errors give 8 variables and 3 errors. The collected line numbers are a union, so
    // there can be more of them than errors.
    total.errors = std::max(total.errors, session.errors);
    for (int line : session.errorLines)
        if (!total.errorLines.contains(line))
            total.errorLines.append(line);
    // A line that failed in several sessions keeps the first error told.
    for (auto it = session.errorTexts.cbegin(); it != session.errorTexts.cend(); ++it)
        if (!total.errorTexts.contains(it.key()))
            total.errorTexts.insert(it.key(), it.value());
}

void addRunToOutput(RunCounts &out, const RunCounts &total)
{
    out.variables += total.variables;
    out.functions += total.functions;
    out.units += total.units;
    out.errors += total.errors;
    // Lines gathered session by session need not be in order: [5] and then [2, 5] fold to [5, 2].
    // Only this copy is sorted; numbers already in out keep their places, so [7] becomes [7, 2,
    // 5].
    QList<int> lines = total.errorLines;
    std::sort(lines.begin(), lines.end());
    for (int line : lines)
        if (!out.errorLines.contains(line))
            out.errorLines.append(line);
    for (auto it = total.errorTexts.cbegin(); it != total.errorTexts.cend(); ++it)
        if (!out.errorTexts.contains(it.key()))
            out.errorTexts.insert(it.key(), it.value());
}

} // namespace UserDefinitions
