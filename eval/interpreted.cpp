// The interpreted-expression renderer: compiled code run symbolically into
// one canonical infix text.
#include "evaluator.h"
#include "functionrepo.h"
#include "glyphs.h"
#include "pendingnames.h"
#include "textrewrites.h"


#include <QVarLengthArray>

#include <algorithm>

// A higher number binds tighter, and the renderers only compare these numbers with each other. An
// opcode not listed gets INT_MAX, so grouping by precedence never puts it in parentheses. The
// literals 801, 800 and 500 are repeated in renderUnitApplication, in the Factorial and Percent
// case and in the calls of renderPrefixOperation, so a change here must be made there too.
int opcodePrecedence(int opcodeType)
{
    switch (opcodeType) {
    case Opcode::ApplyUnit:
        return 801;
    case Opcode::Factorial:
    case Opcode::Percent:
        return 800;
    case Opcode::Power:
        return 700;
    case Opcode::IntegerDivide:
        return 600;
    case Opcode::Negate:
    case Opcode::BitwiseNot:
    case Opcode::Multiply:
    case Opcode::Divide:
    case Opcode::Polar:
        return 500;
    case Opcode::Add:
    case Opcode::Subtract:
        return 300;
    case Opcode::ShiftLeft:
    case Opcode::ShiftRight:
        return 200;
    case Opcode::BitwiseAnd:
        return 100;
    case Opcode::BitwiseOr:
        return 50;
    case Opcode::Convert:
        return 0;
    default:
        return INT_MAX;
    }
}

namespace {

// The pieces one after the other, in one allocation.
QString joinedText(std::initializer_list<QStringView> pieces)
{
    qsizetype size = 0;
    for (const QStringView piece : pieces)
        size += piece.size();
    // The buffer starts with undefined characters. The copy loop must therefore run over the same
    // pieces that were summed above, so that every position is written.
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (const QStringView piece : pieces) {
        std::copy(piece.begin(), piece.end(), out);
        out += piece.size();
    }
    return text;
}

} // namespace

QString wrapInParentheses(const QString &text)
{
    return joinedText({u"(", text, u")"});
}

// The explicit test for empty is needed because all_of is true for an empty range. QChar::isDigit
// accepts the decimal digits of every script, unlike isAsciiDigitCharacter below.
bool isDigitString(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
}

// True only when the first "(" is closed by the very last character. "(a+b)" passes; "(a)+(b)"
// starts and ends with the right characters, but its depth is back at 0 at index 2 of 6, so it
// fails. Text whose first parenthesis is never closed, such as "(()", runs out of the loop and
// gives false.
bool isFullyParenthesized(const QString &text)
{
    if (text.size() <= 1 || !text.startsWith(u'(') || !text.endsWith(u')'))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'(')
            ++depth;
        else if (text.at(i) == u')')
            --depth;
        if (depth < 0)
            return false;
        if (depth == 0)
            return i == text.size() - 1;
    }
    return false;
}

namespace {

bool isAsciiDigitCharacter(QChar ch)
{
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

// The length of the text without one final line feed: a pattern's end
// anchor matches before it too.
qsizetype lengthBeforeFinalLineFeed(const QString &text)
{
    const qsizetype n = text.size();
    return n > 0 && text.at(n - 1) == u'\n' ? n - 1 : n;
}

// "10^k" or "10^(k)" with an integer k, which may carry "-" or U+2212.
bool isPowerOfTenText(const QString &text)
{
    const qsizetype n = lengthBeforeFinalLineFeed(text);
    // At least four characters are required, which also makes the read at index 3 below valid.
    if (n < 4 || text.at(0) != u'1' || text.at(1) != u'0' || text.at(2) != u'^')
        return false;
    qsizetype k = 3;
    const bool wrapped = text.at(k) == u'(';
    if (wrapped)
        ++k;
    if (k < n && (text.at(k) == u'-' || text.at(k) == QChar(Glyph::minusSign)))
        ++k;
    const qsizetype digits = k;
    while (k < n && isAsciiDigitCharacter(text.at(k)))
        ++k;
    if (k == digits)
        return false;
    if (wrapped) {
        if (k >= n || text.at(k) != u')')
            return false;
        ++k;
    }
    // Anything left over rejects the text: "10^-3" ends with k at 5 of 5 and passes, while
    // "10^3.5" stops at the point with k at 4 of 6.
    return k == n;
}

} // namespace

// Shortens text in place and tells whether it did so. "2.000" becomes "2", and "2." does too
// because no digit after the point is required. "2.50" and ".0" stay as they are and give false.
bool dropZeroFraction(QString &text)
{
    // ASCII digits, ".", then only zeros (a final line feed goes with them).
    const qsizetype n = lengthBeforeFinalLineFeed(text);
    qsizetype point = 0;
    while (point < n && isAsciiDigitCharacter(text.at(point)))
        ++point;
    if (point == 0 || point == n || text.at(point) != u'.')
        return false;
    for (qsizetype k = point + 1; k < n; ++k) {
        if (text.at(k) != u'0')
            return false;
    }
    text.truncate(point);
    return true;
}

// An operand of equal precedence is wrapped as well, so with 500 a product gives "-(a·b)", whereas
// a power, at 700, gives "-a^b". The opcode type of the result is 0, so parents that test for a
// certain operation do not match it and group it by precedence alone.
RenderedOperand renderPrefixOperation(const QString &sign, const RenderedOperand &operand,
                                      int precedence)
{
    RenderedOperand result;
    const QString text =
        precedence >= operand.precedence ? wrapInParentheses(operand.text) : operand.text;
    result.text = sign + text;
    result.precedence = precedence;
    result.opcodeType = 0;
    result.containsName = operand.containsName;
    result.numericOnly = operand.numericOnly;
    // Set for a minus only. Subtraction and a second negation rely on it to cancel the sign by
    // removing the leading "-" from the text, so a text with this flag has to begin with that
    // character.
    result.negated = sign == u"-";
    return result;
}

// "value[unit]": the unit bracket binds tighter than any operator.
RenderedOperand renderUnitApplication(const RenderedOperand &left, const RenderedOperand &right)
{
    RenderedOperand result;
    // Even a factorial, at 800, is wrapped here, giving "(n!)[u]", while a left side that already
    // carries a unit stays bare. The right side needs no parentheses because the square brackets
    // delimit it.
    const QString lt = left.precedence < 801 ? wrapInParentheses(left.text) : left.text;
    result.text = lt + u'[' + right.text + u']';
    result.precedence = 801;
    result.opcodeType = Opcode::ApplyUnit;
    result.containsName = left.containsName || right.containsName;
    result.numericOnly = left.numericOnly && right.numericOnly;
    return result;
}

// The parentheses that are not needed for grouping but make an operation
// easier to read: around quotients in implicit products, around numeric
// powers in products, around factorial divisors and around non-trivial
// exponents.
void addReadabilityParentheses(int type, bool implicit, const RenderedOperand &left,
                               const RenderedOperand &right, QString *lt, QString *rt)
{
    if (type == Opcode::Multiply && implicit) {
        // A quotient on the left has the same precedence as the product, so grouping has left it
        // bare, and "a/b" followed by an implied c becomes "(a/b)·c" here. Before a pure number it
        // stays bare. An integer quotient is wrapped whatever follows.
        if ((left.opcodeType == Opcode::Divide && !right.isPureNumber())
            || left.opcodeType == Opcode::IntegerDivide)
            *lt = wrapInParentheses(*lt);
        if ((right.opcodeType == Opcode::Divide && !left.isPureNumber())
            || right.opcodeType == Opcode::IntegerDivide)
            *rt = wrapInParentheses(*rt);
    } else if (type == Opcode::Multiply) {
        // A power binds tighter than a product, so it arrives bare. "2^3" before a name becomes
        // "(2^3)·x", but before a pure number it stays "2^3", and powers of ten such as "10^3" are
        // left alone too. The test for existing parentheses prevents a second pair.
        if (left.opcodeType == Opcode::Power && !left.containsName
            && !(left.numericOnly && right.isPureNumber()) && !isPowerOfTenText(*lt)
            && !isFullyParenthesized(*lt))
            *lt = wrapInParentheses(*lt);
        // Unlike the left side, the right one has no exception for numbers next to it: "2^3" as
        // the second factor is wrapped even after a number.
        if (right.opcodeType == Opcode::Power && !right.containsName
            && !isPowerOfTenText(*rt) && !isFullyParenthesized(*rt))
            *rt = wrapInParentheses(*rt);
    } else if (type == Opcode::Divide) {
        if (right.opcodeType == Opcode::Factorial && !isFullyParenthesized(*rt))
            *rt = wrapInParentheses(*rt);
    } else if (type == Opcode::Power && !isFullyParenthesized(*rt)) {
        // This has to come before the digit test: an exponent "2.0" becomes "2", counts as a digit
        // string and stays bare, while "2.5" is shown as "(2.5)".
        dropZeroFraction(*rt);
        // The power case is what keeps the grouping of a nested exponent, as in "a^(b^c)", because
        // renderBinaryOperation leaves a right side of equal precedence bare when the operation is
        // a power.
        if ((right.numericOnly && right.opcodeType == 0 && !isDigitString(*rt))
            || right.opcodeType == Opcode::Factorial || right.opcodeType == Opcode::Power)
            *rt = wrapInParentheses(*rt);
    }
}

// The text ends in an ASCII or a superscript digit (a final line break
// aside, as a regular expression's "$" reads it).
bool endsWithDigit(const QString &text)
{
    // For an empty text this is -1, which fails both bounds tests below, so the answer is false.
    qsizetype last = text.size() - 1;
    const auto isShownDigit = [](QChar ch) {
        const char16_t u = ch.unicode();
        return (u >= u'0' && u <= u'9') || isSuperscriptDigit(ch);
    };
    if (last >= 0 && isShownDigit(text.at(last)))
        return true;
    return last >= 1 && text.at(last) == u'\n' && isShownDigit(text.at(last - 1));
}

// The operator's sign; a multiplication shows "×" between two numbers (or a
// number after a text ending in a digit) and "·" otherwise.
QString operatorSign(int shown, bool implicit, const RenderedOperand &left, const RenderedOperand &right,
                     const QString &lt)
{
    switch (shown) {
    case Opcode::Add: return QStringLiteral("+");
    case Opcode::Subtract: return QStringLiteral("-");
    case Opcode::Divide: return QStringLiteral("/");
    case Opcode::Power: return QStringLiteral("^");
    case Opcode::IntegerDivide: return QStringLiteral("\\");
    case Opcode::ShiftLeft: return QStringLiteral("<<");
    case Opcode::ShiftRight: return QStringLiteral(">>");
    case Opcode::BitwiseAnd: return QStringLiteral("&");
    case Opcode::BitwiseOr: return QStringLiteral("|");
    case Opcode::Convert: return QStringLiteral(u"\u2192");
    case Opcode::Polar: return QStringLiteral(u"\u2220");
    case Opcode::Multiply: {
        // lt is the finished left text, parentheses included. For 2^3 times 4 it is "2^3", which
        // ends in a digit, so the result is "2^3×4"; a left text ending in ")" does not meet the
        // second condition. An implied product always shows the dot.
        const bool times = !implicit
            && ((left.isPureNumber() && right.isPureNumber())
                || (right.isPureNumber() && endsWithDigit(lt)));
        return times ? QStringLiteral(u"\u00D7") : QStringLiteral(u"\u00B7");
    }
    default:
        return QString();
    }
}

// Works on copies of the two texts, while the tests keep reading the flags and opcode types of the
// untouched operands. The order matters: the sign is cancelled first, then parentheses are added
// for grouping and for readability, and the operator sign is chosen last, because it depends on
// how the left text ends.
RenderedOperand renderBinaryOperation(const RenderedOperand &left, const RenderedOperand &right,
                                      int type, bool implicit)
{
    if (type == Opcode::ApplyUnit)
        return renderUnitApplication(left, right);

    // The shown operation: a - -b shows as a+b.
    int shown = type;
    QString lt = left.text;
    QString rt = right.text;
    if (type == Opcode::Subtract && right.negated) {
        shown = Opcode::Add;
        // Only the sign is removed, so parentheses behind it survive: a minus "-(b+c)" becomes
        // "a+(b+c)".
        if (rt.startsWith(u'-'))
            rt.remove(0, 1);
    }
    implicit = implicit && type == Opcode::Multiply;
    const int p = opcodePrecedence(shown);

    // Grouping by precedence; equal levels keep their grouping.
    if (left.precedence < p || (type == Opcode::Power && left.precedence == p))
        lt = wrapInParentheses(lt);
    // An equal level on the right is wrapped, so a-(b-c) keeps its parentheses while (a-b)-c shows
    // as "a-b-c". For a power it is the reverse: the left side is wrapped above, and the right one
    // is left to addReadabilityParentheses.
    if (right.precedence < p || (type != Opcode::Power && right.precedence == p))
        rt = wrapInParentheses(rt);

    // A percentage applies to the whole left side.
    if ((type == Opcode::Add || type == Opcode::Subtract) && right.opcodeType == Opcode::Percent
        && (left.opcodeType == Opcode::Add || left.opcodeType == Opcode::Subtract)
        && !isFullyParenthesized(lt))
        lt = wrapInParentheses(lt);

    // Runs after the grouping so that its tests for existing parentheses can see the pairs already
    // added.
    addReadabilityParentheses(type, implicit, left, right, &lt, &rt);

    // The shown text: left side, operator sign, right side.
    RenderedOperand result;
    const QString sign = operatorSign(shown, implicit, left, right, lt);
    result.text = joinedText({lt, sign, rt});
    result.precedence = p;
    // The shown operation is stored, not the compiled one, so an enclosing operation treats "a+b"
    // made from a - -b as an addition.
    result.opcodeType = shown;
    result.containsName = left.containsName || right.containsName;
    result.numericOnly = left.numericOnly && right.numericOnly;
    return result;
}

QString Evaluator::renderInterpretedExpression() const
{
    return renderInterpretedExpression(lineProgram);
}

// Runs the code on a stack of texts instead of values: each load pushes an operand, and each
// operation replaces its operands by one combined text with the flags that later parentheses
// depend on. Too few operands for an operation, or anything but one text left at the end, gives a
// null string.
QString Evaluator::renderInterpretedExpression(const CompiledProgram &program) const
{
    // The code may come from outside (a stored function body): every index
    // must lie inside its pool before anything is read.
    if (!program.canRender())
        return QString();
    const QList<Opcode> &code = program.code;

    // A typical line holds a few operands at a time: they stay in place.
    QVarLengthArray<RenderedOperand, 8> stack;
    // Does not check for an empty stack, so each case tests the height first. Operands come off in
    // reverse order, the right one before the left.
    const auto takeLast = [&stack] {
        RenderedOperand top = std::move(stack.last());
        stack.removeLast();
        return top;
    };
    // Stack height after a function name -> the name.
    PendingNames pendingNames;
    for (qsizetype position = 0; position < code.size(); ++position) {
        const Opcode &op = code.at(position);
        switch (op.type) {
        case Opcode::LoadConstant: {
            RenderedOperand atom;
            atom.text = program.constantTexts.at(op.index);
            atom.numericOnly = true;
            stack.append(std::move(atom));
            break;
        }
        case Opcode::LoadIdentifier:
        case Opcode::LoadUnit: {
            RenderedOperand atom;
            atom.text = program.identifiers.at(op.index);
            atom.containsName = true;
            // Copied rather than moved, because name below still refers to the text in atom.
            stack.append(atom);
            if (op.type == Opcode::LoadIdentifier) {
                const QString &name = atom.text;
                // A function argument or variable of the same name takes precedence over a
                // function. Otherwise the name is noted under the height that includes it: pushed
                // on an empty stack it is noted under 1, and the call finds it there once its
                // arguments are gone.
                if (!functionArguments.contains(name) && !definitionStore.hasVariable(name)
                    && (FunctionRepo::instance()->find(name) != nullptr || definitionStore.hasUserFunction(name)
                        || functionAssignment))
                    pendingNames.set(int(stack.size()), name);
            }
            break;
        }
        case Opcode::CallFunction:
        case Opcode::MakeList: {
            const int count = op.index;
            // A call needs one entry more than its arguments, for the function name lying beneath
            // them.
            if (count < 0 || stack.size() < count + (op.type == Opcode::CallFunction ? 1 : 0))
                return QString();
            // The arguments joined by "; ".
            QString arguments;
            // Read from the deepest argument up, which keeps their written order. With a count of
            // 0 the loop does not run, and a call shows as "name()".
            for (qsizetype k = stack.size() - count; k < stack.size(); ++k) {
                if (k > stack.size() - count)
                    arguments += QLatin1String("; ");
                arguments += stack.at(k).text;
            }
            stack.resize(stack.size() - count);
            RenderedOperand atom;
            if (op.type == Opcode::MakeList) {
                atom.text = u'{' + arguments + u'}';
                stack.append(std::move(atom));
                break;
            }
            // The arguments are gone but the name is still on the stack, so this equals the height
            // noted when the name was loaded. Removing the name before this point would miss the
            // entry.
            const int height = int(stack.size());
            QString name;
            if (!pendingNames.take(height, &name))
                name = stack.last().text;
            stack.removeLast();
            name = replaceCubeRootSign(name);
            // A call of list reads the same as a list literal: list(1; 2) becomes "{1; 2}".
            if (name == u"list") {
                atom.text = u'{' + arguments + u'}';
            } else {
                atom.text = name + u'(' + arguments + u')';
                // Set even when all arguments are numbers, so a power of a call, such as
                // "sin(1)^2", gets no readability parentheses in an explicit product.
                atom.containsName = true;
            }
            stack.append(std::move(atom));
            break;
        }
        case Opcode::Negate:
        case Opcode::BitwiseNot: {
            if (stack.isEmpty())
                return QString();
            RenderedOperand operand = takeLast();
            // Two minus signs cancel, so negating "-x" again gives "x" instead of "-(-x)". A "~"
            // in between prevents this, because its result is not marked as negated.
            if (op.type == Opcode::Negate && operand.negated) {
                if (operand.text.startsWith(u'-'))
                    operand.text.remove(0, 1);
                operand.precedence = INT_MAX;
                operand.opcodeType = 0;
                operand.negated = false;
                stack.append(operand);
            } else {
                stack.append(renderPrefixOperation(
                    op.type == Opcode::Negate ? QStringLiteral("-") : QStringLiteral("~"), operand,
                    500));
            }
            break;
        }
        case Opcode::Factorial:
        case Opcode::Percent: {
            if (stack.isEmpty())
                return QString();
            const RenderedOperand operand = takeLast();
            RenderedOperand result;
            // Anything looser than a postfix sign is wrapped, so the factorial of "-3" is "(-3)!".
            // Equal precedence stays bare, so signs can follow each other, as in "n!%".
            result.text = (operand.precedence < 800 ? wrapInParentheses(operand.text) : operand.text)
                + (op.type == Opcode::Factorial ? u'!' : u'%');
            result.precedence = 800;
            result.opcodeType = op.type;
            result.containsName = operand.containsName;
            result.numericOnly = operand.numericOnly;
            stack.append(result);
            break;
        }
        case Opcode::DivideApplyUnit: {
            if (stack.size() < 3)
                return QString();
            const RenderedOperand u = takeLast();
            const RenderedOperand b = takeLast();
            const RenderedOperand a = takeLast();
            // The unit is bound to the divisor before the division is built, giving "a/b[u]". With
            // index 1 the divisor becomes "-b[u]" at precedence 500, equal to that of the
            // division, and so shows as "a/(-b[u])".
            RenderedOperand x = renderBinaryOperation(b, u, Opcode::ApplyUnit, false);
            if (op.index == 1)
                x = renderPrefixOperation(QStringLiteral("-"), x, 500);
            stack.append(renderBinaryOperation(a, x, Opcode::Divide, false));
            break;
        }
        default: {
            // An opcode outside the range of binary operations is passed over and leaves the stack
            // as it is.
            if (op.type < Opcode::FirstType || op.type > Opcode::LastType)
                break;
            if (stack.size() < 2)
                return QString();
            const RenderedOperand right = takeLast();
            const RenderedOperand left = takeLast();
            // Implied products are recorded by their position in the code, so position has to
            // remain the index into program.code.
            stack.append(renderBinaryOperation(left, right, op.type,
                                               program.implicitMultiplications.contains(int(position))));
            break;
        }
        }
    }
    return stack.size() == 1 ? stack.first().text : QString();
}
