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
// On top of them sit two rule chains. `typingRules()` is the ordered table
// of the rules a typed key passes: each rule reads a TypingState (the key,
// the text and the cursor) and either decides the press (a TypingAction) or
// lets it go on to the next rule. `adjustComposedInput` is the same for
// the commit of an input method, as a fixed sequence of named steps.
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
#include <qnamespace.h>

#include <functional>
#include <optional>
#include <span>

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

// ---- the rule table of a typed key ----------------------------------------------------

// One key press as the typing rules see it.
struct TypedKey
{
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    // QKeyEvent::text as it came.
    QString eventText;
    // The normalised event text when the key produced printable text; else empty.
    QString typed;
    // The operator character of the key (typedOperatorCharacter); null when none.
    QChar op;
    bool printable = false;

    // Ctrl, Alt or Meta is held.
    bool commandModifier() const;
    bool deadKey() const { return isDeadKeyCode(key); }
};

// The editor as a rule sees it: the key, the text around the cursor and the
// settings the rules read. The text fields follow every edit that lets the
// press go on (refreshTypingState); `selection` and `afterBracket` keep what
// held when the press began.
struct TypingState
{
    TypedKey key;
    QString text;
    int position = 0;
    bool selection = false;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool autoAns = false;
    // Right after '[' inside unit brackets when the press began.
    bool afterBracket = false;
    // Inside unit brackets at position.
    bool inUnit = false;
    // The last non-blank character before position and its index (-1 when none).
    int previousIndex = -1;
    QChar previous;
    // The text before a position ends in a hexadecimal number literal
    // (asked of the editor's evaluator); unset answers false.
    std::function<bool(const QString &)> endsInHexadecimalLiteral;
};

// Sets text, cursor and selection and the fields that follow from them.
void refreshTypingState(TypingState &state, const QString &text, int position, int selectionStart,
                        int selectionEnd);

// What a rule decides for the key press. The key is accepted in every case.
struct TypingAction
{
    enum class Kind {
        Refuse,         // nothing changes
        BaseHandler,    // the text widget's own key handling
        Insert,         // text through Editor::insert (normalised, unit-filtered)
        InsertVerbatim, // text as it is at the cursor, replacing a selection
        Replace,        // edit applied to the document
    };
    Kind kind = Kind::Refuse;
    QString text;
    TextEdit edit;
    // After a Replace: the rules after this one see the changed text.
    bool continues = false;
};

// One row of the table: a name for readers and debuggers, and the rule.
struct TypingRule
{
    const char *name;
    std::optional<TypingAction> (*decide)(const TypingState &state);
};

// The rules in the order they run; the last one (the default row) always decides.
std::span<const TypingRule> typingRules();

// ---- the commit of an input method -------------------------------------------------------

// A commit or preedit of an input method and the text it lands in.
struct ComposedInput
{
    QString text;
    int position = 0;
    bool selection = false;
    // Normalised commit and preedit strings.
    QString commit;
    QString preedit;
    bool autoAns = false;
    bool commandModifier = false;
    // A dead circumflex is pending after an operand (kept by the editor between events).
    bool afterOperand = false;
};

// What becomes of a composed input.
struct ComposedOutcome
{
    enum class Kind {
        Drop,         // accepted, nothing shown, the preedit stays unseen
        ClearPreedit, // the pending preedit is cleared
        Replace,      // edit applied instead of the commit
        Commit,       // commit (possibly adjusted) goes to the text widget
    };
    Kind kind = Kind::Commit;
    TextEdit edit;
    QString commit;
    // The new value of the pending-circumflex flag.
    bool afterOperand = false;
};

// The typing rules for a commit: operands only at the start, a pending dead
// circumflex, carets after operands only, exponents as superscripts, a lone
// minus where none may stand, and the unit-bracket filter.
ComposedOutcome adjustComposedInput(const ComposedInput &input);
