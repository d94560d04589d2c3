// Character classes and text tests of the expression editor.
//
// The typing rules, the insertion operations, completion and the keypad all
// ask the same small questions: is this character a minus sign of any kind,
// is a position inside a comment or inside unit brackets, does a spaced
// operator (" + ", " << ", the comment marker "? " at the very start) end or
// start at a position, where does the unit name before a position begin.
// The answers are fixed here once, as pure functions of their arguments.
//
// Conventions: "blank" means QChar::isSpace. Positions index the editor's
// plain text; a position beyond the text counts as the text's length and a
// negative one as 0. The blanks of a spaced operator are U+0020 exactly.
//
// Error discipline: nothing fails; an index outside the text answers false,
// -1 or the null character as each function says. No state besides two
// constant strings built once; safe on any thread.
#pragma once

#include "lookalike.h"
#include "token.h"

#include <QChar>
#include <QString>

class Evaluator;

// ---- character classes -------------------------------------------------------

// The sign classes (isMinusSign, isMultiplicationSign, isDivisionSign,
// isFullwidthPlusSign) live with the look-alike table in lookalike.h.
// Characters after which an operand starts anew.
bool isOperatorBoundaryCharacter(QChar ch);
// "^", U+02C6, U+2038, U+FF3E.
bool isCaretVariant(QChar ch);
// The binary operator characters of every spelling, the middle dot excepted.
bool isOperatorCharacter(QChar ch);
// A character that may start or continue an operand (and with
// operatorsAllowed also the operators that may stand where one is expected).
bool isOperandCharacter(QChar ch, bool operatorsAllowed);
// The key codes of the ASCII operator keys and U+00F7.
bool isOperatorKeyCode(int key);
// Exactly one character, an operator character.
bool isSingleOperatorText(const QString &text);

// ---- whole-string tests (false for an empty string) ------------------------------

bool isAllFullwidthPlusSigns(const QString &text);
bool isAllCaretVariants(const QString &text);
bool isAllDivisionSigns(const QString &text);
// The trimmed text is non-empty and made of minus signs only.
bool isOnlyMinusSigns(const QString &text);
// "?" then U+0020 at the start.
bool startsWithCommentMarker(const QString &text);

// ---- preview of unfinished expressions ----------------------------------------------

// The trimmed text is not empty and every non-blank character is "+" or a
// minus sign.
bool isPlusOrMinusOnly(const QString &text);
// The expression without its dangling trailing operator ("1 + 2 +" to
// "1 + 2", "2 **" to "2"), into *stripped; false when the text does not end
// in one, when the operator is doubled where doubling is an error ("//",
// "^^", three multiplication signs) or when what is left is empty or ends at
// an operator boundary or at "(" or "\". The ASCII "-" is no boundary.
bool stripTrailingOperator(const QString &text, QString *stripped);

// ---- position tests ----------------------------------------------------------------

// The last non-blank character before position, or the null character.
QChar lastNonBlankCharBefore(const QString &text, int position);
// Its index, or -1.
int lastNonBlankIndexBefore(const QString &text, int position);
bool onlyBlanksBefore(const QString &text, int position);
bool onlyBlanksAfter(const QString &text, int position);
// A "?" lies between the position and the start of its line.
bool isInsideComment(const QString &text, int position);
// The unit brackets opened before the position are not all closed.
bool isInsideUnitBrackets(const QString &text, int position);
// The last non-blank character before the position ends an operand.
bool endsWithOperand(const QString &text, int position);
// A minus sign right after an operand (so a binary minus) ends before position.
bool followsOperandMinus(const QString &text, int position);
// The character at index belongs to an exponent (superscript, or digits after
// a caret or a superscript minus).
bool isInsideExponent(const QString &text, int index);
// Blank, one of + / = ? · × → −, blank (three characters exactly).
bool isSpacedOperator(const QString &three);
bool hasSpacedOperatorBefore(const QString &text, int position);
bool hasSpacedOperatorAfter(const QString &text, int position);
// 4, 3 or 2 for a spaced operator ending at position, else 0.
int spacedOperatorLengthBefore(const QString &text, int position);
// 4, 3 or 2 for a spaced operator starting at position, else 0.
int spacedOperatorLengthAfter(const QString &text, int position);
// Start of a spaced operator that begins at position or up to three
// characters before it, its length in *length; -1 (and 0) when none.
int spacedOperatorSpanAt(const QString &text, int position, int *length);
// Start of the unit name that ends at position, digits and exponents not
// counted; -1 when there is none.
int unitIdentifierStart(const QString &text, int position);

// ---- completion support -------------------------------------------------------------

// Superscript runs to caret notation: "x²³" to "x^23", "s⁻¹" to "s^(-1)".
QString superscriptsToCaretNotation(const QString &text);
// The scanner's tokens of the text under context, retried on the caret
// notation and, with closeBracket, with a "]" appended, until a try is valid.
TokenList tokenizeForCompletion(const Evaluator &evaluator, const QString &text, bool closeBracket,
                                const EvalContext &context);
