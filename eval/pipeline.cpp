// The evaluation pipeline: comment and description split, power-of-ten and
// superscript rewrites, scanning, recognition of the three assignment forms,
// the angle-term pre-check, compilation, the interpreted text and the run.
#include "evaluator.h"

#include "textrewrites.h"
#include "units.h"

#include <algorithm>

namespace {

// Brackets and the argument separator have token types of their own, so they are counted here
// beside plain operators.
bool isOperatorClass(const Token &token)
{
    return token.type == Token::Operator || token.type == Token::OpeningBracket
           || token.type == Token::ClosingBracket || token.type == Token::ArgumentSeparator;
}

// The operator type of an operator-class token; NoOperator for any other.
Token::OperatorType operatorOf(const Token &token)
{
    // The class test comes first, so that an identifier or unit name is not looked up by its text.
    return isOperatorClass(token) ? operatorTypeOfText(token.text) : Token::NoOperator;
}

// An index outside the list answers false, so callers may look one or two tokens ahead without
// checking the size.
bool isOperator(const TokenList &tokens, int i, Token::OperatorType type)
{
    return i >= 0 && i < tokens.size() && operatorOf(tokens.at(i)) == type;
}

// The definition and description parts around the first "?" at parenthesis
// depth 0 after the first "="; false when there is none.
bool splitAtDescription(const QString &line, qsizetype equals, QString *definition,
                        QString *description)
{
    Q_ASSERT(definition && description);
    // The search begins right behind the "=" and passes over a "?" inside parentheses; mark counts
    // from the start of the whole line, as left() and mid() need it.
    const int mark = firstIndexAtDepthZero(line, int(equals) + 1, [&](int i) { return line.at(i) == u'?'; });
    if (mark < 0)
        return false;
    *definition = line.left(mark).trimmed();
    *description = line.mid(mark + 1).trimmed();
    return true;
}

// The text between the first "=" and the next one (or the end), trimmed.
QString secondField(const QString &line)
{
    // For "a=b=c" this is "b", where rightOfEquals() gives "b=c"; a line without "=" gives an
    // empty text.
    return line.section(QLatin1Char('='), 1, 1).trimmed();
}

// The text right of the first "=", trimmed (the whole line without one).
QString rightOfEquals(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? line.trimmed() : line.mid(equals + 1).trimmed();
}

} // namespace

// Both parentheses must stand left of the first "=": "f(x)=x^2 ? square" gives "f(x)=x^2" and
// "square".
bool splitFunctionDefinitionDescription(const QString &line, QString *definition,
                                        QString *description)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    const QString left = line.left(equals);
    if (!left.contains(QLatin1Char('(')) || !left.contains(QLatin1Char(')')))
        return false;
    return splitAtDescription(line, equals, definition, description);
}

// The counterpart for heads without parentheses: "a=5 ? width" gives "a=5" and "width". One
// parenthesis of either kind left of the "=" is enough to refuse the line, so no line passes both
// splitters.
bool splitDefinitionDescription(const QString &line, QString *definition, QString *description)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    const QString left = line.left(equals).trimmed();
    if (left.contains(QLatin1Char('(')) || left.contains(QLatin1Char(')')))
        return false;
    return splitAtDescription(line, equals, definition, description);
}

// True when one outer pair of brackets encloses the whole text: "[m/s]" passes, while "[m]/[s]"
// fails because the depth is back at 0 at index 2, before the last index 6.
bool isBracketedUnitExpression(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('[')) {
            ++depth;
        } else if (t.at(i) == QLatin1Char(']')) {
            if (depth == 0)
                return false;
            --depth;
            if (depth == 0 && i != t.size() - 1)
                return false;
        }
    }
    // An unclosed inner bracket is caught here: "[[m]" starts and ends correctly but leaves depth
    // 1.
    return depth == 0;
}

bool startsUnitAssignment(const TokenList &tokens)
{
    // Four tokens form the head and a fifth must follow as the value, so removing the head never
    // leaves an empty list. The bracket texts are compared too, because "(" shares the operator
    // type LeftBracket with "[".
    return tokens.size() >= 5 && operatorOf(tokens.at(0)) == Token::LeftBracket
           && tokens.at(0).text == QLatin1String("[") && tokens.at(1).type == Token::UnitName
           && operatorOf(tokens.at(2)) == Token::RightBracket
           && tokens.at(2).text == QLatin1String("]")
           && operatorOf(tokens.at(3)) == Token::Equals;
}

// Cuts the tokens into the terms of the outermost sum and sorts them into angle and plain ones.
// With degree as an angle unit, "30 degree + 5" is mixed, whereas "sin(30 degree) + 1" has two
// plain terms.
bool mixesAngleAndPlainTerms(const TokenList &tokens)
{
    // Only a unit of angle makes an angle term.
    if (std::none_of(tokens.cbegin(), tokens.cend(), [](const Token &t) {
            return t.type == Token::UnitName && Units::isAngleUnitName(t.text);
        }))
        return false;

    // Cut the list at every "+" and "-" outside parentheses and brackets.
    QList<QList<int>> terms(1);
    bool split = false;
    int parentheses = 0;
    int brackets = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens.at(i);
        if (t.text == QLatin1String("(")) {
            ++parentheses;
        } else if (t.text == QLatin1String(")")) {
            // Held at 0, since a stray closing parenthesis would otherwise make the depth negative
            // and keep later signs from cutting.
            parentheses = qMax(0, parentheses - 1);
        } else if (t.text == QLatin1String("[")) {
            ++brackets;
        } else if (t.text == QLatin1String("]")) {
            brackets = qMax(0, brackets - 1);
        } else if (parentheses == 0 && brackets == 0 && isOperatorClass(t)
                   && (operatorOf(t) == Token::Plus || operatorOf(t) == Token::Minus)) {
            // The sign itself goes into neither term; a leading sign therefore leaves the first
            // term empty.
            split = true;
            terms.append(QList<int>());
            continue;
        }
        terms.last().append(i);
    }
    if (!split)
        return false;

    bool angleTerm = false;
    bool plainTerm = false;
    for (const QList<int> &term : terms) {
        // An empty term must not count as plain, or "-30 degree" would be taken for a mixture.
        if (term.isEmpty())
            continue;
        bool hasAngleUnit = false;
        bool hasCall = false;
        for (int k = 0; k < term.size(); ++k) {
            const Token &t = tokens.at(term.at(k));
            if (t.type == Token::UnitName && Units::isAngleUnitName(t.text))
                hasAngleUnit = true;
            if (t.type == Token::Identifier && k + 1 < term.size()
                && tokens.at(term.at(k + 1)).text == QLatin1String("("))
                hasCall = true;
        }
        // A call makes the term plain even with an angle unit in it, as the unit may belong to the
        // argument and not to the result.
        if (hasAngleUnit && !hasCall)
            angleTerm = true;
        else
            plainTerm = true;
    }
    return angleTerm && plainTerm;
}

// Builds the shown line from the inside out: the value side, then the assignment head in front,
// then the comment behind. It reads the assignment fields, so these must already describe the same
// line.
QString Evaluator::completedInterpretedText(const QString &line, const QString &comment,
                                           bool hasTokens) const
{
    QString text = lineProgram.interpretedText;
    if (text.isEmpty() && hasTokens) {
        // Lines with sexagesimal or degree literals are shown as typed;
        // an assignment then shows its right-hand side as typed.
        text = assignmentName.isEmpty() ? line.trimmed() : rightOfEquals(line);
    }
    if (!assignmentName.isEmpty() && !text.isEmpty()) {
        if (functionAssignment) {
            // A function f with the arguments x and y gets the head "f(x;y)=".
            text = QStringLiteral("%1(%2)").arg(assignmentName,
                                                functionArguments.join(QLatin1Char(';')))
                   + QLatin1Char('=') + text;
        } else if (unitAssignment) {
            // Brackets are put back if the definition was typed wholly inside them and the
            // compiled text lacks them: "[m/s]" compiled to "m/s" is shown as "[m/s]" again.
            if (isBracketedUnitExpression(unitDefinition) && !isBracketedUnitExpression(text))
                text = QStringLiteral("[%1]").arg(text.trimmed());
            text = QStringLiteral("[%1]=%2").arg(assignmentName, text);
        } else {
            text = assignmentName + QLatin1Char('=') + text;
        }
    }
    if (!text.isEmpty() && !comment.isEmpty())
        text += QStringLiteral(" ? ") + comment;
    return text;
}

// Scans and compiles only while dirty is set, then runs the code. The failures inside that block
// return 0 with errorText filled, so the returned number alone does not reveal them.
Quantity Evaluator::evaluateWithoutAssignment(const EvalContext &context)
{
    useContext(context);
    if (dirty) {
        // The assignment fields describe the line being compiled.
        clearAssignmentFields();
        lineProgram.interpretedText.clear();

        // Working line, comment and description.
        QString line = expressionText;
        QString comment;
        const qsizetype q = expressionText.indexOf(QLatin1Char('?'));
        if (q >= 0) {
            comment = expressionText.mid(q + 1).trimmed();
            QString definition;
            QString description;
            if (splitFunctionDefinitionDescription(expressionText, &definition, &description)) {
                line = definition;
                functionDescription = description;
            } else if (splitDefinitionDescription(expressionText, &definition, &description)) {
                line = definition;
                variableDescription = description;
            }
            // For a line that is no definition this drops the comment: "2+3 ? sum" becomes "2+3".
            // For "a=5 ? width" q is 4, beyond the end of "a=5", and left() returns that text
            // whole.
            line = line.left(q).trimmed();
        }

        // Power-of-ten and superscript notation (superscripts lie above the
        // ASCII range), then the scan.
        timesTenPowerToExponent(line);
        if (std::any_of(line.cbegin(), line.cend(), [](QChar ch) { return ch.unicode() >= 0x80; }))
            superscriptsToCaret(line, this);
        TokenList tokens = tokenize(line, lineContext);

        // Scan failure.
        if (!tokens.valid) {
            errorText = tr("invalid expression");
            lineProgram.interpretedText.clear();
            return Quantity(0);
        }

        // A line that is only a comment.
        if (tokens.isEmpty() && isCommentOnly(expressionText)) {
            valid = true;
            // The program is emptied so that no code of an earlier line remains; the NaN is
            // returned without an error text.
            lineProgram = CompiledProgram();
            return Quantity::nanWithError(NoNumberError);
        }

        // The assignment form; the first that matches wins.
        if (startsUnitAssignment(tokens)) {
            assignmentName = tokens.at(1).text;
            unitAssignment = true;
            unitDefinition = secondField(line);
            // The head "[name]" has no parentheses, so the splitter above has put its description
            // into variableDescription.
            unitDescription = variableDescription;
            tokens.remove(0, 4);
        } else if (tokens.size() >= 3 && tokens.at(0).type == Token::Identifier
                   && isOperator(tokens, 1, Token::Equals)) {
            assignmentName = tokens.at(0).text;
            tokens.remove(0, 2);
        } else if (tokens.size() >= 3 && tokens.at(0).type == Token::Identifier
                   && isOperator(tokens, 1, Token::LeftBracket)
                   && tokens.at(1).text == QLatin1String("(")) {
            const int n = int(tokens.size());
            bool definition = false;
            int i = 2;
            if (n > 4 && isOperator(tokens, 2, Token::RightBracket)) {
                // For "f()=1" the "=" is token 3, and i is set to it for the removal below.
                definition = isOperator(tokens, 3, Token::Equals);
                i = 3;
            } else if (n >= 4) {
                // Walks name and separator in steps of two. In "f(x;y)=x+y" i goes from 2 to 4,
                // finds ")" at 5 and "=" at 6, and ends at 6; removing i + 1 = 7 tokens leaves
                // "x+y".
                while (tokens.at(i).type == Token::Identifier) {
                    functionArguments.append(tokens.at(i).text);
                    if (isOperator(tokens, i + 1, Token::RightBracket)) {
                        definition = isOperator(tokens, i + 2, Token::Equals);
                        i += 2;
                        break;
                    }
                    if (!isOperator(tokens, i + 1, Token::Semicolon))
                        break;
                    // Stops before the list runs out; going on needs i + 3 < n, so the next round
                    // finds a token at i and one behind it.
                    if (i + 3 >= n) {
                        i += 2;
                        break;
                    }
                    i += 2;
                }
            }
            if (definition) {
                functionAssignment = true;
                assignmentName = tokens.at(0).text;
                functionBody = secondField(line);
                tokens.remove(0, i + 1);
            } else {
                // A plain call such as "f(a)" has had its "a" collected as well; it must not stay
                // behind as a parameter.
                functionArguments.clear();
            }
        }

        // A sum that mixes angle terms and plain terms.
        if (mixesAngleAndPlainTerms(tokens)) {
            // The assignment head is already gone here, so the check has looked at the value side
            // alone.
            errorText = tr("dimension mismatch - quantities with different dimensions cannot be "
                           "compared, added, etc.");
            lineProgram.interpretedText.clear();
            return Quantity(0);
        }

        // Compilation.
        compileTokens(tokens);
        if (!valid) {
            // A more exact message left by the compilation is kept; the general one fills the gap.
            if (errorText.isEmpty())
                errorText = tr("syntax error");
            lineProgram.interpretedText.clear();
            return Quantity(0);
        }

        lineProgram.interpretedText = completedInterpretedText(line, comment, !tokens.isEmpty());
    }

    // The compiled code runs; a bare function definition has no value.
    if (functionAssignment && functionDefinitionOnly)
        return Quantity::nanWithError(NoNumberError);
    // This stands outside the dirty block, so code that is already compiled runs again without a
    // new scan.
    Quantity result = runCode(lineProgram);
    // A failed operation always leaves a text, so that a NaN never passes
    // for a result (the placeholders of a definition excepted).
    if (errorText.isEmpty() && result.isNan() && !functionAssignment) {
        setMathErrorText(result);
        // The first step may leave the text empty, hence the second test.
        if (errorText.isEmpty())
            errorText = unreportedFailureText(result.error());
    }
    return result;
}

// Runs no code. The expression text is scanned as it stands, without the comment split, the
// rewrites and the assignment forms of evaluateWithoutAssignment().
bool Evaluator::isValid(const EvalContext &context)
{
    useContext(context);
    if (dirty) {
        const TokenList tokens = tokenize(expressionText, lineContext);
        // A failed scan never reaches compileTokens(), so the verdict is set here.
        if (!tokens.valid)
            valid = false;
        else
            compileTokens(tokens);
    }
    return valid;
}
