// Text that enters the editor from outside the keyboard's plain path, and the
// display form of formulas.
//
// normalizeInsertedText brings inserted text into the canonical characters
// the evaluator and the display use (one multiplication sign, one minus sign,
// primes for feet and inches, π for the mathematical pi letters, root and
// summation signs for their words); a comment, from the first "?" on, keeps
// its characters. formatFormulaForDisplay turns caret exponents into
// superscripts and gives operators one space on each side.
//
// Pure functions; nothing fails. The two regular expressions of the display
// form are compiled once per process.
#pragma once

#include <QString>

// rewrite applied to the part of text before the first "?"; the rest, from
// the "?" on, is appended unchanged (a comment or description is never
// rewritten).
template <typename Rewrite>
QString rewriteBeforeComment(const QString &text, Rewrite rewrite)
{
    const qsizetype mark = text.indexOf(u'?');
    if (mark < 0)
        return rewrite(text);
    return rewrite(text.left(mark)) + text.mid(mark);
}

// Canonical characters before the first "?"; the comment stays unchanged.
QString normalizeInsertedText(const QString &text);
// "x^2" to "x²", "x^(12)" to "x¹²", then " op " around = + - − · × / *.
QString formatFormulaForDisplay(const QString &text);
// ASCII digits to superscript digits; other characters unchanged.
QString superscriptDigits(const QString &text);
