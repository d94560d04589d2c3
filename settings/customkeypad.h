// The user-defined keypad: a grid of up to 20 by 20 cells whose buttons
// either insert a text into the expression editor or perform one of three
// editing actions. The JSON form and the built-in layout are members of
// Settings (settings.h).
#pragma once

#include <QList>
#include <QString>

struct CustomKeypadButton {
    enum Action {
        InsertText = 0,
        Backspace = 1,
        ClearExpression = 2,
        EvaluateExpression = 3,
    };

    int row = 0;
    int column = 0;
    QString label;
    QString text;
    int action = InsertText;

    friend bool operator==(const CustomKeypadButton &, const CustomKeypadButton &) = default;
};

struct CustomKeypadLayout {
    // Limits of the grid; the reader refuses anything outside them.
    static constexpr int MaximumRows = 20;
    static constexpr int MaximumColumns = 20;

    int rows = 0;
    int columns = 0;
    QList<CustomKeypadButton> buttons;

    friend bool operator==(const CustomKeypadLayout &, const CustomKeypadLayout &) = default;
};
