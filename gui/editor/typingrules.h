// Text rules of typing into the expression editor.
//
// Everything the editor decides about typed text that depends only on the
// text and the position of the cursor lives here, as pure functions: the
// spacing of a typed operator, the character filter inside unit brackets,
// caret exponents turned into superscript digits and back, the conversion
// template, and the operator character a key stands for. Functions that
// change the text answer a TextEdit (a range to replace, its replacement and
// where the cursor ends); the editor applies it to its document.
//
// Conventions: "blank" means QChar::isSpace; positions index the text and are
// clamped into it; S(x) is x with one U+0020 on each side.
//
// Error discipline: nothing fails. A refusal is an empty string or an empty
// optional; the text is never touched here. The one regular expression is
// compiled once per process. Pure and reentrant otherwise.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

// A replacement of [start, end) by text, after which the cursor stands at cursor.
struct TextEdit
{
    int start = 0;
    int end = 0;
    QString text;
    int cursor = 0;
};

// The superscript form of the ASCII digit ch ('0'-'9'); the null character otherwise.
QChar superscriptDigitOf(QChar ch);
// '0'-'9' for a superscript digit, '-' for U+207B, '+' for U+207A; the null character otherwise.
QChar baseOfSuperscriptSign(QChar ch);
// '+', U+FF0B, minus signs, division signs, '·', '×' and the multiplication signs.
bool isSignOperator(QChar ch);
// A letter, a digit, ')' or ']': something a unit exponent may follow.
bool endsUnitOperand(QChar ch);
// 0x01001250 to 0x0100128A.
bool isDeadKeyCode(int key);

// Ignoring trailing blanks, the text before position ends with an exponent
// marker 'e'/'E' after a mantissa of digits, '.' and ','.
bool endsWithExponentMarker(const QString &text, int position);
// What a typed one-character operator becomes at position (spaced, or as typed).
QString spaceTypedOperator(const QString &text, int position, const QString &typed);
// The typed string as it may enter between unit brackets at position; empty to refuse.
QString adjustUnitInput(const QString &text, int position, const QString &typed);
// "^n", "^-n", "^(n)", "^(-n)" to superscript digits (with U+207B for a sign).
QString caretExponentsToSuperscripts(const QString &text);
// The operator character of a key: key code, the event's text and the typed
// (normalised) text; the null character when the key has none.
QChar typedOperatorCharacter(int key, const QString &eventText, const QString &typed);

// "^" and a digit run (optionally signed) before position become superscripts plus suffix.
std::optional<TextEdit> caretExponentEdit(const QString &text, int position, const QString &suffix);
// A superscript exponent before position becomes "^(exponent separator)", cursor before ')'.
std::optional<TextEdit> reopenSuperscriptEdit(const QString &text, int position, const QString &separator);
// A caret typed after a superscript exponent: the exponent goes back to its
// caret form and the new caret follows it ("x²" gives "x^2^", cursor at the
// end), so the next exponent raises the first one as the same characters
// typed in caret form would.
std::optional<TextEdit> superscriptToCaretPowerEdit(const QString &text, int position);
// Inserts insertion (alternative after a digit base, when non-empty) right after a
// superscript exponent that ends before position.
std::optional<TextEdit> afterSuperscriptEdit(const QString &text, int position, const QString &insertion,
                                             const QString &alternative);
// S('→') and "[]" at position (no leading blank after a blank), cursor between the brackets.
TextEdit conversionTemplateEdit(const QString &text, int position);
// The spaced minus before position becomes the conversion template.
std::optional<TextEdit> minusToConversionEdit(const QString &text, int position);
// The spaced multiplication sign before position becomes "^".
std::optional<TextEdit> multiplicationToPowerEdit(const QString &text, int position);
// A digit, minus sign or U+207B typed after a caret or a superscript exponent,
// as a superscript; empty when the character is not converted there.
std::optional<TextEdit> superscriptExponentEdit(const QString &text, int position, QChar typed);
// True when typing the closing bracket `close` at `position` should step
// over the same bracket already there instead of adding one: the bracket
// that the editor put in when its opening partner was typed. It does so
// while the text holds no more opening brackets of that kind than closing
// ones, so a bracket still missing is always inserted.
bool closingBracketStepsOver(const QString &text, int position, QChar close);

// Rule of the comment marker for a typed "?": " " (when the text holds something
// and no blank precedes), "?", " " (unless something non-blank follows).
QString commentMarkerAt(const QString &text, int position);
