// The custom keypad's JSON form and built-in layout.
#include "settings.h"
#include "glyphs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// Writer and reader share these keys, so a changed one cuts off layouts already stored. Without
// rows or columns the whole layout is refused; without its row or column a single button is
// dropped.
const QString rowsKey = QStringLiteral("rows");
const QString columnsKey = QStringLiteral("columns");
const QString buttonsKey = QStringLiteral("buttons");
const QString rowKey = QStringLiteral("row");
const QString columnKey = QStringLiteral("column");
const QString labelKey = QStringLiteral("label");
const QString textKey = QStringLiteral("text");
const QString actionKey = QStringLiteral("action");

// Earlier definitions used symbol labels that not every font can draw; they
// are read back with the plain labels used now.
QString modernLabel(int action, const QString &label, const QString &text)
{
    // The action has to match as well as the label, so a text button that carries the same symbol
    // keeps it.
    if (action == CustomKeypadButton::Backspace && label == QStringView(u"\u232B"))
        return QStringLiteral("DEL");
    if (action == CustomKeypadButton::ClearExpression && label == QStringView(u"\u2327"))
        return QStringLiteral("C");
    // For text buttons the inserted text is compared too, because the label alone does not show
    // what the button does.
    if (action == CustomKeypadButton::InsertText && label == QStringView(u"x\u02B8")
        && text == QLatin1String("^"))
        return QStringLiteral("x^y");
    if (action == CustomKeypadButton::InsertText && label == QStringView(u"\u207F\u221A")
        && text == QLatin1String("root("))
        return QStringLiteral("root");
    return label;
}

} // namespace

CustomKeypadLayout Settings::defaultCustomKeypad()
{
    // Built on the first call only; later calls hand out a layout that shares this list until
    // someone changes it.
    static const QList<CustomKeypadButton> buttons = [] {
        using B = CustomKeypadButton;
        const QString divide = QString(QChar(Glyph::divisionSign));
        const QString multiply = QString(QChar(Glyph::multiplicationSign));
        const QString minus = QString(QChar(Glyph::minusSign));
        // The values follow the field order of CustomKeypadButton: row, column, label, text,
        // action. Rows and columns count from 0, and buttons that perform an editing action have
        // no text.
        return QList<CustomKeypadButton>{
            {0, 0, QStringLiteral("7"), QStringLiteral("7"), B::InsertText},
            {0, 1, QStringLiteral("8"), QStringLiteral("8"), B::InsertText},
            {0, 2, QStringLiteral("9"), QStringLiteral("9"), B::InsertText},
            {0, 3, divide, divide, B::InsertText},
            {0, 4, QStringLiteral("C"), QString(), B::ClearExpression},
            {1, 0, QStringLiteral("4"), QStringLiteral("4"), B::InsertText},
            {1, 1, QStringLiteral("5"), QStringLiteral("5"), B::InsertText},
            {1, 2, QStringLiteral("6"), QStringLiteral("6"), B::InsertText},
            {1, 3, multiply, multiply, B::InsertText},
            {1, 4, QStringLiteral("DEL"), QString(), B::Backspace},
            {2, 0, QStringLiteral("1"), QStringLiteral("1"), B::InsertText},
            {2, 1, QStringLiteral("2"), QStringLiteral("2"), B::InsertText},
            {2, 2, QStringLiteral("3"), QStringLiteral("3"), B::InsertText},
            {2, 3, minus, minus, B::InsertText},
            {2, 4, QStringLiteral("("), QStringLiteral("("), B::InsertText},
            {3, 0, QStringLiteral("0"), QStringLiteral("0"), B::InsertText},
            // The radix button inserts the full stop whatever radix is shown.
            {3, 1, QStringLiteral("."), QStringLiteral("."), B::InsertText},
            {3, 2, QStringLiteral("="), QString(), B::EvaluateExpression},
            {3, 3, QStringLiteral("+"), QStringLiteral("+"), B::InsertText},
            {3, 4, QStringLiteral(")"), QStringLiteral(")"), B::InsertText},
        };
    }();

    CustomKeypadLayout layout;
    // The size must cover the table above, rows 0 to 3 and columns 0 to 4. A button outside it
    // would be written but dropped on the next read.
    layout.rows = 4;
    layout.columns = 5;
    layout.buttons = buttons;
    return layout;
}

// Writes the layout as it stands, without range checks; those are the reader's. A layout with 0
// rows is written, yet refused when read back.
QJsonObject Settings::customKeypadToJson(const CustomKeypadLayout &layout)
{
    QJsonArray buttons;
    for (const CustomKeypadButton &button : layout.buttons) {
        QJsonObject object;
        object.insert(rowKey, button.row);
        object.insert(columnKey, button.column);
        object.insert(labelKey, button.label);
        object.insert(textKey, button.text);
        // Stored as a number, so the values of the Action enum are part of the file form and must
        // not be renumbered.
        object.insert(actionKey, button.action);
        buttons.append(object);
    }
    QJsonObject object;
    object.insert(rowsKey, layout.rows);
    object.insert(columnsKey, layout.columns);
    object.insert(buttonsKey, buttons);
    return object;
}

QString Settings::customKeypadToJsonText(const CustomKeypadLayout &layout)
{
    // The settings file keeps the definition as plain ASCII so that it
    // survives any text encoding the file passes through.
    const QByteArray utf8 = QJsonDocument(customKeypadToJson(layout)).toJson(QJsonDocument::Compact);
    // Back to UTF-16, because a JSON escape holds one 16-bit unit; a character beyond that range
    // becomes two escapes, its surrogate pair.
    const QString text = QString::fromUtf8(utf8);
    QString result;
    result.reserve(text.size());
    for (const QChar unit : text) {
        if (unit.unicode() < 128)
            result.append(unit);
        else
            result.append(QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')));
    }
    return result;
}

// The layout is built aside and assigned at the end, so false leaves *target as it was.
// Settings::loadLayout ignores the answer and relies on this to keep the default keypad.
bool Settings::customKeypadFromJson(const QJsonObject &object, CustomKeypadLayout *target)
{
    if (!target || !object.contains(rowsKey) || !object.contains(columnsKey))
        return false;
    // A value that is not a whole number gives 0 and fails the range check below, so "4" in quotes
    // refuses the layout.
    const int rows = object.value(rowsKey).toInt(0);
    const int columns = object.value(columnsKey).toInt(0);
    if (rows < 1 || rows > CustomKeypadLayout::MaximumRows || columns < 1
        || columns > CustomKeypadLayout::MaximumColumns)
        return false;

    CustomKeypadLayout layout;
    layout.rows = rows;
    layout.columns = columns;
    // A missing or wrongly typed list reads as empty, which gives a valid grid without buttons.
    const QJsonArray buttons = object.value(buttonsKey).toArray();
    for (const QJsonValue &element : buttons) {
        if (!element.isObject())
            continue;
        const QJsonObject button = element.toObject();
        // A missing position becomes -1 and fails the check below, whereas a missing action counts
        // as InsertText.
        const int row = button.value(rowKey).toInt(-1);
        const int column = button.value(columnKey).toInt(-1);
        const int action = button.value(actionKey).toInt(CustomKeypadButton::InsertText);
        // Positions are held against the size just read, not the maximum: with 4 rows, row 4 is
        // dropped and the other buttons stay. The action test needs InsertText and
        // EvaluateExpression to remain the lowest and highest values. Two buttons for the same
        // cell are both kept.
        if (row < 0 || row >= rows || column < 0 || column >= columns
            || action < CustomKeypadButton::InsertText
            || action > CustomKeypadButton::EvaluateExpression)
            continue;
        const QString label = button.value(labelKey).toString();
        const QString text = button.value(textKey).toString();
        // Only the label is modernised; the text is kept as read, so what the button inserts does
        // not change.
        layout.buttons.append({row, column, modernLabel(action, label, text), text, action});
    }
    *target = layout;
    return true;
}
