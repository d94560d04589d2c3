/*
 * Works out which call the cursor stands in and renders that function's usage as rich text.
 * functionCallHint drives it: the token scan of findEnclosingCall comes first because only it
 * counts arguments; the textual fallbacks and a bare trailing identifier supply just a name, so
 * they mark the first argument. The name is then looked up among the built-in functions and,
 * failing that, among the evaluator's user functions, and formatCallHint builds the markup.
 */
#include "callhint.h"

#include "evaluator.h"
#include "functionrepo.h"
#include "token.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The part of the text before the cursor.
QString textBeforeCursor(const QString &text, int cursorPosition)
{
    // A negative position gives an empty text and one past the end gives the whole text.
    return text.left(std::clamp<qsizetype>(cursorPosition, 0, text.size()));
}

bool isNameCharacter(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u'_';
}

// The closing parenthesis that matches the "(" at open, or -1.
qsizetype matchingClose(const QString &text, qsizetype open)
{
    // The "(" at open itself raises the depth to 1. For "f(a(b)c)" with open 1 the depth runs 1,
    // 2, 1, 0 and the result is 7.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text.at(i) == u'(')
            ++depth;
        else if (text.at(i) == u')' && --depth == 0)
            return i;
    }
    return -1;
}

// The identifier token that ends exactly where the scanned text ends.
QString identifierAtEnd(const TokenList &tokens)
{
    if (tokens.isEmpty())
        return QString();
    const Token &last = tokens.last();
    // A token followed by anything more in the scanned text is not the name being typed, so it
    // gives no hint.
    if (last.type != Token::Identifier || last.position + last.size != tokens.scannedText.size())
        return QString();
    return last.text;
}

} // namespace

bool findEnclosingCall(const Evaluator *evaluator, const QString &text, int cursorPosition, CallFrame *frame,
                       const EvalContext &context)
{
    Q_ASSERT(evaluator && frame);
    // Text after the cursor is left out, so a call closed only behind the cursor still counts as
    // open.
    const TokenList tokens = evaluator->tokenize(textBeforeCursor(text, cursorPosition), context);
    if (!tokens.valid || tokens.isEmpty())
        return false;
    QList<CallFrame> open;
    // Gives a "(" that is the first token something to look back at.
    const Token *previous = &Token::null;
    for (const Token &token : tokens) {
        switch (token.operatorType()) {
        case Token::LeftBracket:
            // "[" and "{" open no call.
            if (token.text == QLatin1String("("))
                open.append(CallFrame{previous->type == Token::Identifier ? previous->text : QString(), 0});
            // A bare group gets a frame with an empty name, so that its ")" removes that frame and
            // not the call around it.
            break;
        case Token::RightBracket:
            if (token.text == QLatin1String(")") && !open.isEmpty())
                open.removeLast();
            break;
        case Token::Semicolon:
            // Separators inside a bare group count for nobody.
            if (!open.isEmpty() && !open.last().name.isEmpty())
                ++open.last().argumentIndex;
            break;
        default:
            break;
        }
        previous = &token;
    }
    // Walks from the innermost frame outwards, past bare groups, to the nearest named call.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (!it->name.isEmpty()) {
            *frame = *it;
            return true;
        }
    }
    return false;
}

bool enclosingParenthesisPair(const QString &text, int cursorPosition, QString *name)
{
    Q_ASSERT(name);
    // Top-level pairs are skipped as a whole; an unclosed "(" is stepped
    // over so that the pairs inside it are examined too.
    qsizetype pairOpen = -1;
    qsizetype pairClose = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != u'(') {
            ++i;
            continue;
        }
        const qsizetype close = matchingClose(text, i);
        if (close < 0) {
            ++i;
            continue;
        }
        // The cursor may stand from just behind "(" to just behind ")": for "f()" that is
        // positions 2 and 3.
        if (i + 1 <= cursorPosition && cursorPosition <= close + 1) {
            pairOpen = i;
            pairClose = close;
        }
        i = close + 1;
    }
    // Only the outer pair is tested: in "max(sin())" it holds text, so the result is false even
    // with the cursor inside the inner pair.
    if (pairOpen < 0 || !text.mid(pairOpen + 1, pairClose - pairOpen - 1).trimmed().isEmpty())
        return false;
    qsizetype end = pairOpen;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && isNameCharacter(text.at(start - 1)))
        --start;
    if (start == end)
        return false;
    *name = text.mid(start, end - start);
    return true;
}

bool callPrefixRegex(const QString &text, int cursorPosition, QString *name)
{
    Q_ASSERT(name);
    static const QRegularExpression prefix(QStringLiteral("([A-Za-z_][A-Za-z_0-9]*)\\s*\\(\\s*$"));
    const QRegularExpressionMatch match = prefix.match(textBeforeCursor(text, cursorPosition));
    if (!match.hasMatch())
        return false;
    *name = match.captured(1);
    return true;
}

QString formatCallHint(const QString &name, const QStringList &arguments, int currentIndex,
                       bool escapeArguments)
{
    QStringList shown;
    shown.reserve(arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Escaping has to precede the bold tags, which would otherwise be shown as text.
        QString argument = escapeArguments ? arguments.at(i).toHtmlEscaped() : arguments.at(i);
        if (i == currentIndex) {
            // The blanks around the argument stay outside the bold run.
            qsizetype start = 0;
            while (start < argument.size() && argument.at(start).isSpace())
                ++start;
            qsizetype end = argument.size();
            while (end > start && argument.at(end - 1).isSpace())
                --end;
            argument = argument.left(start) + QStringLiteral("<b>%1</b>").arg(argument.mid(start, end - start))
                       + argument.mid(end);
        }
        shown.append(argument);
    }
    // Both values go into one arg call, so a "%2" within the name is not taken for a placeholder.
    return QStringLiteral("<b>%1</b>(%2)").arg(name.toHtmlEscaped(), shown.join(QLatin1Char(';')));
}

QString functionCallHint(const Evaluator *evaluator, const QString &text, int cursorPosition,
                         const EvalContext &context)
{
    Q_ASSERT(evaluator);
    // The call around the cursor; a found frame is used even when its name
    // turns out to be no function.
    CallFrame frame;
    if (!findEnclosingCall(evaluator, text, cursorPosition, &frame, context)) {
        QString name;
        if (!enclosingParenthesisPair(text, cursorPosition, &name) && !callPrefixRegex(text, cursorPosition, &name))
            name = identifierAtEnd(evaluator->tokenize(textBeforeCursor(text, cursorPosition), context));
        if (name.isEmpty())
            return QString();
        frame = CallFrame{name, 0};
    }

    // A built-in function, under the name as typed.
    if (const Function *function = FunctionRepo::instance()->find(frame.name)) {
        if (function->usage().isEmpty())
            return QStringLiteral("<b>%1</b>()").arg(frame.name.toHtmlEscaped());
        // The usage is split at the same ";" that formatCallHint joins with, so blanks after a
        // separator survive.
        return formatCallHint(frame.name, function->usage().split(QLatin1Char(';')), frame.argumentIndex, false);
    }

    // A user function, under its own name.
    const QList<UserFunction> functions = evaluator->definitions().userFunctions();
    // Reached only when no built-in function has the name, so a built-in one wins over a user
    // function of the same name.
    const auto found = std::find_if(functions.cbegin(), functions.cend(), [&frame](const UserFunction &f) {
        return f.name.compare(frame.name, Qt::CaseInsensitive) == 0;
    });
    if (found != functions.cend())
        return formatCallHint(found->name, found->arguments, frame.argumentIndex, true);
    return QString();
}
