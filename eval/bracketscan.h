// Bracket scan: the matching bracket of an opening or closing one, the
// characters that stand outside every pair of parentheses, and whether a
// position stands inside square brackets.
//
// One walk serves texts and token lists: it counts a depth that rises where
// an index opens a pair and falls where one closes it, and stops where the
// depth comes back to zero. The depth-zero searches count "(" and ")" only; a
// ")" without its "(" leaves the depth at zero rather than below it, so an
// unbalanced tail is still searched.
//
// Pure functions of their arguments; a pair that never closes gives -1.
#pragma once

#include <QList>
#include <QString>

// The index where the pair opened (or closed) at from ends, walking by step
// (+1 forwards, -1 backwards) up to limit inclusive; depth rises where
// deeper(i) and falls where shallower(i). -1 when the depth never returns to
// zero.
template <typename Deeper, typename Shallower>
int matchingIndex(int from, int limit, int step, Deeper deeper, Shallower shallower)
{
    Q_ASSERT(step == 1 || step == -1);
    int depth = 0;
    for (int i = from; step > 0 ? i <= limit : i >= limit; i += step) {
        if (deeper(i))
            ++depth;
        else if (shallower(i) && --depth == 0)
            return i;
    }
    return -1;
}

// Index of the closing character that closes the opening one at open (pairs
// counted from open on), or -1 when it is not closed.
int matchingCloseBracket(const QString &text, int open, QChar opening, QChar closing);

// Index of the opening character that the closing one at close closes
// (pairs counted from close backwards), or -1.
int matchingOpenBracket(const QString &text, int close, QChar opening, QChar closing);

// Index of the ")" that closes the "(" at open, or -1 when it is not closed.
int matchingCloseParenthesis(const QString &text, int open);

// Index of the "(" that the ")" at close closes, or -1.
int matchingOpenParenthesis(const QString &text, int close);

// Whether the characters before position (0 to the text's length) leave a
// "[" open: more "[" than "]" stand before it, a "]" without its "["
// counting for nothing.
bool isInsideSquareBrackets(const QString &text, int position);

// The first index i from from on where wanted(i) holds and text.at(i) stands
// outside every "(" ")" pair, or -1.
template <typename Wanted>
int firstIndexAtDepthZero(const QString &text, int from, Wanted wanted)
{
    Q_ASSERT(from >= 0);
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            depth = qMax(0, depth - 1);
        else if (depth == 0 && wanted(i))
            return i;
    }
    return -1;
}
