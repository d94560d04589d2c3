// Bracket scan: the text forms of the matching-bracket walk.
#include "bracketscan.h"

// Fits the shared bracket walk to texts: the forward form runs to the last character, the backward
// form to index 0 with the two roles swapped. The parenthesis forms only fix the characters.
int matchingCloseBracket(const QString &text, int open, QChar opening, QChar closing)
{
    Q_ASSERT(open >= 0);
    // In "(a(b))" from 0 the depth runs 1, 2, 1, 0, which gives index 5.
    return matchingIndex(
        open, int(text.size()) - 1, 1, [&](int i) { return text.at(i) == opening; },
        [&](int i) { return text.at(i) == closing; });
}

int matchingOpenBracket(const QString &text, int close, QChar opening, QChar closing)
{
    Q_ASSERT(close < text.size());
    return matchingIndex(
        close, 0, -1, [&](int i) { return text.at(i) == closing; }, [&](int i) { return text.at(i) == opening; });
}

int matchingCloseParenthesis(const QString &text, int open)
{
    return matchingCloseBracket(text, open, u'(', u')');
}

int matchingOpenParenthesis(const QString &text, int close)
{
    return matchingOpenBracket(text, close, u'(', u')');
}

bool isInsideSquareBrackets(const QString &text, int position)
{
    Q_ASSERT(position >= 0 && position <= text.size());
    int depth = 0;
    for (int i = 0; i < position; ++i) {
        if (text.at(i) == u'[')
            ++depth;
        else if (text.at(i) == u']' && depth > 0)
            --depth;
    }
    return depth > 0;
}
