// Text that enters the editor from outside the keyboard's plain path, and the
// display form of formulas.
//
// The insertion rules of the window's commands live here as plain
// functions: the start guard that refuses text an expression cannot begin
// with, the expression text of a selection in the history view, the key
// codes of text typed as key presses, and the bookkeeping of the entry under
// edit when history entries are removed.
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
#include <Qt>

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

// ---- insertion rules of the window's commands ----------------------------

// Whether text may be inserted where prefix stands left of the cursor. Only
// with automatic input adjustments on and nothing but white space in prefix
// does the first non-blank character of text decide: digits, letters (not
// 'ª' or 'º'), currency symbols, minus signs, '_', '$', '∑', '√', '∛', '~',
// '#', '(', '?', '[' and '{' may start an expression; with autoAns also the
// binary operators that take ans before them. A blank text always passes.
bool passesInsertionStartGuard(const QString &prefix, const QString &text, bool adjustments, bool autoAns);

// The expression text of a selection in the history view: its non-empty
// lines that are not result lines ("= …") joined by one space; without such
// a line, the first non-empty line without its leading "="; without any,
// the trimmed text. U+2029 counts as a line break.
QString selectionToEditorText(const QString &text);

// The key code of a character sent as a key press: the ASCII operator keys
// ! % ( ) * + , - . / ^ and digits keep their character code, every other
// character is Qt::Key_unknown.
int typedKeyCode(QChar ch);

// A constant's value text with every '.' written as the display radix.
QString withDisplayRadix(const QString &value, QChar radix);

// The functions whose name an inserted call keeps as typed (the input rules
// would turn it into a sign).
bool insertsFunctionNameVerbatim(const QString &name);

// Removing history entries relative to an index (logical, 0 the oldest).
enum class HistoryRemoval {
    At,    // the entry at the index
    Above, // the index oldest entries, those before it
    Below, // every entry after the index
};

// Whether the removal changes a history of size entries.
bool isHistoryRemovalValid(HistoryRemoval kind, int index, int size);
// The index of the entry under edit (-1: none) after a valid removal: -1
// when that entry went, else its new position.
int editedIndexAfterRemoval(HistoryRemoval kind, int index, int edited);
