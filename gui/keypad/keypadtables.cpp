// The keypad's button vocabulary and its three standard grids.
#include "keypad/keypad.h"

#include "customkeypad.h"
#include "keypad/keypadtables.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// One standard button: caption, inserted text (null: the button acts instead
// of inserting), untranslated hover summary (null: none), large font, colour class.
struct ButtonInfo {
    const char16_t *label;
    // Null for Evaluate, Clear and Backspace, for which presetButtons sets an action instead.
    const char16_t *text;
    // Marked for translation in the context "Keypad" but stored as source text, so whoever shows
    // it has to translate it in that context. The digits have none.
    const char *summary;
    // Set for the digits, the decimal separator, Evaluate and the four basic operators, the same
    // sixteen that lead CreationOrder.
    bool large;
    // The class that keypadTintPercent turns into a tint strength; 0 leaves the button untinted.
    int colorClass;
};

// Indexed by Keypad::Button. The DecimalSeparator caption and text are the
// radix character and are filled in by the lookups.
const ButtonInfo ButtonTable[Keypad::ButtonCount] = {
    {u"0", u"0", nullptr, true, 1},
    {u"1", u"1", nullptr, true, 1},
    {u"2", u"2", nullptr, true, 1},
    {u"3", u"3", nullptr, true, 1},
    {u"4", u"4", nullptr, true, 1},
    {u"5", u"5", nullptr, true, 1},
    {u"6", u"6", nullptr, true, 1},
    {u"7", u"7", nullptr, true, 1},
    {u"8", u"8", nullptr, true, 1},
    {u"9", u"9", nullptr, true, 1},
    {u"=", nullptr, QT_TRANSLATE_NOOP("Keypad", "Evaluate expression"), true, 3},
    {u"+", u"+", QT_TRANSLATE_NOOP("Keypad", "Addition"), true, 2},
    {u"\u2212", u"\u2212", QT_TRANSLATE_NOOP("Keypad", "Subtraction"), true, 2},
    {u"\u00D7", u"\u00D7", QT_TRANSLATE_NOOP("Keypad", "Multiplication"), true, 2},
    {u"\u00F7", u"\u00F7", QT_TRANSLATE_NOOP("Keypad", "Division"), true, 2},
    {u",", u",", QT_TRANSLATE_NOOP("Keypad", "Decimal separator"), true, 1},
    {u"C", nullptr, QT_TRANSLATE_NOOP("Keypad", "Clear expression"), false, 0},
    {u"E", u"e", QT_TRANSLATE_NOOP("Keypad", "Scientific notation"), false, 0},
    {u"(", u"(", QT_TRANSLATE_NOOP("Keypad", "Left parenthesis"), false, 0},
    {u")", u")", QT_TRANSLATE_NOOP("Keypad", "Right parenthesis"), false, 0},
    {u"x^y", u"^", QT_TRANSLATE_NOOP("Keypad", "Power"), false, 0},
    {u"\u221A", u"sqrt(", QT_TRANSLATE_NOOP("Keypad", "Square root"), false, 0},
    {u"root", u"root(", QT_TRANSLATE_NOOP("Keypad", "Nth root"), false, 0},
    {u"log10", u"log10(", QT_TRANSLATE_NOOP("Keypad", "Common logarithm"), false, 0},
    {u"mod", u"mod(", QT_TRANSLATE_NOOP("Keypad", "Modulo"), false, 0},
    {u"DEL", nullptr, QT_TRANSLATE_NOOP("Keypad", "Backspace"), false, 0},
    {u"%", u"%", QT_TRANSLATE_NOOP("Keypad", "Contextual percentage"), false, 0},
    {u"!", u"!", QT_TRANSLATE_NOOP("Keypad", "Factorial"), false, 0},
    {u"\u03C0", u"pi", QT_TRANSLATE_NOOP("Keypad", "Pi"), false, 0},
    {u"ans", u"ans", QT_TRANSLATE_NOOP("Keypad", "The last result"), false, 0},
    {u"x\u00B2", u"^2", QT_TRANSLATE_NOOP("Keypad", "Square"), false, 0},
    {u";", u";", QT_TRANSLATE_NOOP("Keypad", "Argument separator"), false, 0},
    {u"exp", u"exp(", QT_TRANSLATE_NOOP("Keypad", "Exponential"), false, 0},
    {u"ln", u"ln(", QT_TRANSLATE_NOOP("Keypad", "Natural logarithm"), false, 0},
    {u"sin", u"sin(", QT_TRANSLATE_NOOP("Keypad", "Sine"), false, 0},
    {u"arcsin", u"arcsin(", QT_TRANSLATE_NOOP("Keypad", "Inverse sine"), false, 0},
    {u"cos", u"cos(", QT_TRANSLATE_NOOP("Keypad", "Cosine"), false, 0},
    {u"arccos", u"arccos(", QT_TRANSLATE_NOOP("Keypad", "Inverse cosine"), false, 0},
    {u"tan", u"tan(", QT_TRANSLATE_NOOP("Keypad", "Tangent"), false, 0},
    {u"arctan", u"arctan(", QT_TRANSLATE_NOOP("Keypad", "Inverse tangent"), false, 0},
};

// The lookups take a plain int and must pass this check before they index ButtonTable; -1 and
// ButtonCount both fail it.
bool isButtonValue(int button) { return button >= 0 && button < Keypad::ButtonCount; }

using K = Keypad;

// The grids, row by row and left to right; each cell is (button, row, column).
const KeypadCell WideLayout[] = {
    {K::Digit7, 0, 0}, {K::Digit8, 0, 1}, {K::Digit9, 0, 2}, {K::Division, 0, 3},
    {K::SquareRoot, 0, 4}, {K::Square, 0, 5}, {K::ScientificNotation, 0, 6}, {K::Exponential, 0, 7},
    {K::Clear, 0, 8}, {K::Backspace, 0, 9},
    {K::Digit4, 1, 0}, {K::Digit5, 1, 1}, {K::Digit6, 1, 2}, {K::Multiplication, 1, 3},
    {K::Power, 1, 4}, {K::NthRoot, 1, 5}, {K::NaturalLogarithm, 1, 6}, {K::CommonLogarithm, 1, 7},
    {K::Pi, 1, 8}, {K::LastResult, 1, 9},
    {K::Digit1, 2, 0}, {K::Digit2, 2, 1}, {K::Digit3, 2, 2}, {K::Subtraction, 2, 3},
    {K::Sine, 2, 4}, {K::InverseSine, 2, 5}, {K::Cosine, 2, 6}, {K::InverseCosine, 2, 7},
    {K::LeftParenthesis, 2, 8}, {K::RightParenthesis, 2, 9},
    {K::Digit0, 3, 0}, {K::DecimalSeparator, 3, 1}, {K::Evaluate, 3, 2}, {K::Addition, 3, 3},
    {K::Tangent, 3, 4}, {K::InverseTangent, 3, 5}, {K::Modulo, 3, 6}, {K::ArgumentSeparator, 3, 7},
    {K::Percentage, 3, 8}, {K::Factorial, 3, 9},
};

// Four rows of five with twenty of the forty buttons. Clear is not among them, so code that looks
// up a position in this grid must expect buttons to be absent. The first four columns are the same
// as in the wide grid.
const KeypadCell BasicLayout[] = {
    {K::Digit7, 0, 0}, {K::Digit8, 0, 1}, {K::Digit9, 0, 2}, {K::Division, 0, 3}, {K::Backspace, 0, 4},
    {K::Digit4, 1, 0}, {K::Digit5, 1, 1}, {K::Digit6, 1, 2}, {K::Multiplication, 1, 3}, {K::LeftParenthesis, 1, 4},
    {K::Digit1, 2, 0}, {K::Digit2, 2, 1}, {K::Digit3, 2, 2}, {K::Subtraction, 2, 3}, {K::RightParenthesis, 2, 4},
    {K::Digit0, 3, 0}, {K::DecimalSeparator, 3, 1}, {K::Evaluate, 3, 2}, {K::Addition, 3, 3}, {K::Percentage, 3, 4},
};

// Eight rows of five, holding the same forty buttons as the wide grid of four rows of ten. A
// button added to one of the two has to be added to the other if they are to stay equal.
const KeypadCell NarrowLayout[] = {
    {K::Digit7, 0, 0}, {K::Digit8, 0, 1}, {K::Digit9, 0, 2}, {K::Division, 0, 3}, {K::Clear, 0, 4},
    {K::Digit4, 1, 0}, {K::Digit5, 1, 1}, {K::Digit6, 1, 2}, {K::Multiplication, 1, 3}, {K::Backspace, 1, 4},
    {K::Digit1, 2, 0}, {K::Digit2, 2, 1}, {K::Digit3, 2, 2}, {K::Subtraction, 2, 3}, {K::LeftParenthesis, 2, 4},
    {K::Digit0, 3, 0}, {K::DecimalSeparator, 3, 1}, {K::Evaluate, 3, 2}, {K::Addition, 3, 3}, {K::RightParenthesis, 3, 4},
    {K::SquareRoot, 4, 0}, {K::Square, 4, 1}, {K::ScientificNotation, 4, 2}, {K::Exponential, 4, 3}, {K::Pi, 4, 4},
    {K::Power, 5, 0}, {K::NthRoot, 5, 1}, {K::NaturalLogarithm, 5, 2}, {K::CommonLogarithm, 5, 3}, {K::LastResult, 5, 4},
    {K::Sine, 6, 0}, {K::InverseSine, 6, 1}, {K::Cosine, 6, 2}, {K::InverseCosine, 6, 3}, {K::Modulo, 6, 4},
    {K::Tangent, 7, 0}, {K::InverseTangent, 7, 1}, {K::Percentage, 7, 2}, {K::Factorial, 7, 3}, {K::ArgumentSeparator, 7, 4},
};

// The creation order of a standard keypad's buttons; the first sixteen use
// the large font.
const int CreationOrder[Keypad::ButtonCount] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 10, 14, 13, 12, 11, 37, 29, 35, 39,
    16, 36, 17, 32, 27, 33, 18, 25, 26, 20, 19, 34, 38, 31, 30, 22, 23, 24, 28, 21,
};

// Gives one character for any input, so the label and text of the decimal separator are never
// empty.
QString radixText(char radixCharacter) { return QString(QChar::fromLatin1(radixCharacter)); }

} // namespace

// Takes the layout numbers that keypadLayoutForMode returns: 0 wide, 1 basic, 2 narrow. The cells
// are copied into a new list, so a caller may change its copy without touching the tables.
QList<KeypadCell> standardLayoutCells(int layout)
{
    switch (layout) {
    case 0:
        return QList<KeypadCell>(std::begin(WideLayout), std::end(WideLayout));
    case 1:
        return QList<KeypadCell>(std::begin(BasicLayout), std::end(BasicLayout));
    case 2:
        return QList<KeypadCell>(std::begin(NarrowLayout), std::end(NarrowLayout));
    default:
        // An unknown layout has no cells, which gives defaultButtonPositions an empty hash and
        // presetButtons an empty 1 by 1 grid.
        return {};
    }
}

// Walks CreationOrder, not the table, so the place of an entry in the list is not its button
// number: the entry at index 10 is button 15, the decimal separator. Callers must use the button
// stored in the entry.
QList<StandardButtonEntry> standardButtonTable()
{
    QList<StandardButtonEntry> table;
    table.reserve(Keypad::ButtonCount);
    for (int value : CreationOrder) {
        const ButtonInfo &info = ButtonTable[value];
        // The caption comes straight from the table, so the decimal separator is listed as ","
        // whatever the radix character; defaultButtonLabel gives the caption for a certain radix
        // character.
        table.append({QString::fromUtf16(info.label), Keypad::Button(value), info.large});
    }
    return table;
}

QString Keypad::defaultButtonLabel(int button, char radixCharacter)
{
    if (!isButtonValue(button))
        return {};
    // The table holds only a placeholder for this button, so it must be answered before the
    // general lookup.
    if (button == DecimalSeparator)
        return radixText(radixCharacter);
    return QString::fromUtf16(ButtonTable[button].label);
}

QString Keypad::defaultButtonText(int button, char radixCharacter)
{
    // The order matters: the range check stops the table from being read with a bad index. An
    // unknown button and one that acts both give an empty string, so the result does not tell them
    // apart.
    if (!isButtonValue(button) || !ButtonTable[button].text)
        return {};
    if (button == DecimalSeparator)
        return radixText(radixCharacter);
    return QString::fromUtf16(ButtonTable[button].text);
}

// The pointer refers to a string literal, so it stays valid for the whole run and must not be
// freed. Null means either an unknown button or one without a summary.
const char *Keypad::buttonSummarySource(int button)
{
    return isButtonValue(button) ? ButtonTable[button].summary : nullptr;
}

int Keypad::buttonColorClass(int button) { return isButtonValue(button) ? ButtonTable[button].colorClass : 0; }

// Keyed by button, with the row first and the column second in the pair. A button placed twice in
// a grid would keep only its last cell, so each may appear once; in the wide grid, Evaluate maps
// to (3, 2).
QHash<int, QPair<int, int>> Keypad::defaultButtonPositions(int layout)
{
    QHash<int, QPair<int, int>> positions;
    for (const KeypadCell &cell : standardLayoutCells(layout))
        positions.insert(cell.button, {cell.row, cell.column});
    return positions;
}

// Builds a standard grid in the form of a custom keypad: each cell becomes a button with its own
// label, text, action and place. The grid size goes out through the two pointers, and every button
// lies inside it, as customKeypadButtons demands of the cells it keeps.
QList<Keypad::CustomButton> Keypad::presetButtons(int layout, char radixCharacter, int *rows, int *columns)
{
    const QList<KeypadCell> cells = standardLayoutCells(layout);
    // An unknown layout keeps this size of 1 by 1, so the caller never gets a grid without rows or
    // columns.
    int rowCount = 1;
    int columnCount = 1;
    QList<CustomButton> buttons;
    if (!cells.isEmpty()) {
        rowCount = 0;
        columnCount = 0;
        for (const KeypadCell &cell : cells) {
            // Indices start at 0, so the size is the largest index plus one: the wide grid ends at
            // row 3 and column 9 and gives 4 by 10. This is done before the label check, so a
            // skipped cell still counts toward the size.
            rowCount = std::max(rowCount, cell.row + 1);
            columnCount = std::max(columnCount, cell.column + 1);
            const QString label = defaultButtonLabel(cell.button, radixCharacter);
            if (label.isEmpty())
                continue;
            // The three buttons without text get their actions here, in line with
            // keypadPressEffect. Another button that acts would need a branch too, or it would
            // become an InsertText button with empty text.
            int action = CustomKeypadButton::InsertText;
            if (cell.button == Evaluate)
                action = CustomKeypadButton::EvaluateExpression;
            else if (cell.button == Clear)
                action = CustomKeypadButton::ClearExpression;
            else if (cell.button == Backspace)
                action = CustomKeypadButton::Backspace;
            const QString text =
                action == CustomKeypadButton::InsertText ? defaultButtonText(cell.button, radixCharacter) : QString();
            buttons.append({label, text, action, cell.row, cell.column});
        }
    }
    // Either pointer may be null when the caller does not need that number.
    if (rows)
        *rows = rowCount;
    if (columns)
        *columns = columnCount;
    return buttons;
}
