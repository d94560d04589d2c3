/*
 * Maps plain mode, zoom, button and action numbers to layouts, action ids and press effects, and
 * works out sizes and positions for the keypad area and its window. The functions share no state;
 * restoredKeypadMode builds on keypadModeShowsKeypad, and keypadZoomActionId on isKeypadZoomLevel.
 * Mode numbers are spelled out in several functions, each with its own fallback, so a change to
 * the set of modes has to be made in all of them.
 */
#include "keypad/keypadrules.h"

int keypadAreaMinimumExtent(int keypadExtent, int room)
{
    const int extent = qMax(0, keypadExtent);
    // A room of 0 or less sets no limit: an extent of 300 gives 200 in a room of 200, but 300 in a
    // room of 0.
    return room > 0 ? qMin(extent, room) : extent;
}

QRect windowFrameInsideArea(const QRect &frame, const QSize &minimumFrame, const QRect &available)
{
    if (available.isEmpty())
        return frame;
    QRect inside = frame;
    // No larger than the area where the minimum allows.
    inside.setWidth(qMax(qMin(frame.width(), available.width()), minimumFrame.width()));
    inside.setHeight(qMax(qMin(frame.height(), available.height()), minimumFrame.height()));
    // Left and up by what passes the right and bottom edges, as far as the
    // left and top edges allow.
    const int passRight = inside.right() - available.right();
    // Measured after the resize, which moves this edge. In an area from 0 to 999, a frame at 700
    // that is 500 wide ends at 1199 and moves left by 200; one at 50 that its minimum keeps 1200
    // wide moves by only 50 and still passes the right edge.
    if (passRight > 0)
        inside.translate(-qMin(passRight, qMax(0, inside.left() - available.left())), 0);
    const int passBottom = inside.bottom() - available.bottom();
    if (passBottom > 0)
        inside.translate(0, -qMin(passBottom, qMax(0, inside.top() - available.top())));
    return inside;
}

bool keypadModeShowsKeypad(int mode) { return mode == 1 || mode == 3 || mode == 4 || mode == 5; }

// Modes 3 and 5 share layout 0 with the modes that show nothing, so the result alone does not tell
// whether a keypad is shown.
int keypadLayoutForMode(int mode) { return mode == 1 ? 1 : mode == 4 ? 2 : 0; }

bool isKeypadZoomLevel(int zoom) { return zoom == 50 || zoom == 75 || zoom == 100 || zoom == 150 || zoom == 200; }

int restoredKeypadMode(bool visible, int mode, int currentMode)
{
    if (mode < 0 || mode > 5)
        mode = currentMode;
    // Comes after the fallback, so that a current mode of 2 is read as 1 too: mode 9 with current
    // mode 2 gives 1 when visible.
    if (mode == 2)
        mode = 1;
    if (!visible || !keypadModeShowsKeypad(mode))
        mode = 0;
    return mode;
}

QString keypadModeActionId(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("viewKeypadBasicWide");
    case 3:
        return QStringLiteral("viewKeypadScientificWide");
    case 4:
        return QStringLiteral("viewKeypadScientificNarrow");
    case 5:
        return QStringLiteral("viewKeypadCustom");
    default:
        return QStringLiteral("viewKeypadDisabled");
    }
}

QString keypadZoomActionId(int zoom)
{
    return QStringLiteral("viewKeypadZoom%1").arg(isKeypadZoomLevel(zoom) ? zoom : 100);
}

QList<Keypad::CustomButton> customKeypadButtons(const CustomKeypadLayout &layout)
{
    QList<Keypad::CustomButton> buttons;
    // Order and duplicate cells are kept. With 4 rows, row 3 passes and row 4 is dropped.
    for (const CustomKeypadButton &b : layout.buttons)
        if (b.row >= 0 && b.row < layout.rows && b.column >= 0 && b.column < layout.columns)
            buttons.append({b.label, b.text, b.action, b.row, b.column});
    return buttons;
}

KeypadPressEffect keypadPressEffect(int button)
{
    switch (button) {
    case Keypad::Evaluate:
        return KeypadPressEffect::Evaluate;
    case Keypad::Clear:
        return KeypadPressEffect::Clear;
    case Keypad::Backspace:
        return KeypadPressEffect::Backspace;
    // Names, functions and constants go through the input rules.
    case Keypad::ScientificNotation:
    case Keypad::SquareRoot:
    case Keypad::NthRoot:
    case Keypad::CommonLogarithm:
    case Keypad::Modulo:
    case Keypad::Pi:
    case Keypad::LastResult:
    case Keypad::Exponential:
    case Keypad::NaturalLogarithm:
    case Keypad::Sine:
    case Keypad::InverseSine:
    case Keypad::Cosine:
    case Keypad::InverseCosine:
    case Keypad::Tangent:
    case Keypad::InverseTangent:
        return KeypadPressEffect::Insert;
    // A button in range without a case above is typed, so a new one that acts or needs the input
    // rules must get its own case.
    default:
        // Digits, operators, brackets, the radix character, "%", "!", ";"
        // and the powers are typed as keys.
        return button >= 0 && button < Keypad::ButtonCount ? KeypadPressEffect::Type : KeypadPressEffect::None;
    }
}

KeypadPressEffect customKeypadPressEffect(int action)
{
    switch (action) {
    case CustomKeypadButton::InsertText:
        return KeypadPressEffect::Type;
    case CustomKeypadButton::Backspace:
        return KeypadPressEffect::Backspace;
    case CustomKeypadButton::ClearExpression:
        return KeypadPressEffect::Clear;
    case CustomKeypadButton::EvaluateExpression:
        return KeypadPressEffect::Evaluate;
    default:
        return KeypadPressEffect::None;
    }
}
