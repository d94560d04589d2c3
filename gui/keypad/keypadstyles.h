// Keypad button styles and theme tints.
//
// Keypad buttons are drawn by Qt style sheets built here from "%1"-style
// templates. The default look takes the keypad's palette; the themed look
// pulls each button's three backgrounds (normal, hover, pressed) toward the
// theme's accent in OKLCH by an amount that depends on the button's colour
// class (1 digit 25 %, 2 operator 50 %, 3 evaluate 90 %, 0 never), and picks
// readable text colours on the tinted backgrounds. The OKLCH conversions and
// the readable-text choice are those of appearance/colorutils.h.
//
// Looks: Classic (appearance 1) has margin 1 px, padding 1 px and corner
// radius 3 px; Modern (any other value) 3, 3 and 8.
//
// The keypad sets one sheet for all its buttons: each button carries its
// colour class in the dynamic property keypadColorClassProperty, and the
// sheet holds one rule set per class, selected by that property.
//
// Every function is pure except applyButtonStyle and applyButtonColors,
// which set a style sheet and a palette on one button, each only when it
// differs. Invalid colours pass through unchanged as each function says;
// nothing fails. GUI thread for those two, any thread for the rest.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

// The colours of one keypad button, in this order.
struct KeypadButtonColors {
    QColor background;
    QColor foreground;
    QColor hoverBackground;
    QColor hoverForeground;
    QColor pressedBackground;
    QColor pressedForeground;

    bool operator==(const KeypadButtonColors &other) const = default;
};

// Tint percent of a colour class: 25, 50, 90 for 1, 2, 3; 0 otherwise.
int keypadTintPercent(int colorClass);
// The colour with its OKLCH lightness moved by delta (clamped to 0..1); an
// invalid colour, or a result that cannot be built, gives the input.
QColor shiftLightness(const QColor &color, double delta);
// " background-color: flat; background: qlineargradient(...)" from slightly
// lighter to slightly darker (±0.035 in lightness).
QString keypadButtonBackground(const QColor &color);
// The button sheet with its normal, hover and pressed states.
QString keypadButtonStyleSheet(const KeypadButtonColors &colors, bool classic);
// The same rules for the buttons that selector names (a type selector with
// optional attribute selectors, such as keypadColorClassSelector gives).
QString keypadButtonStyleSheet(const QString &selector, const KeypadButtonColors &colors, bool classic);
// The name of the dynamic property that holds a keypad button's colour class.
extern const char *const keypadColorClassProperty;
// The selector of the keypad buttons of one colour class.
QString keypadColorClassSelector(int colorClass);
// keypadButtonStyleSheet of the palette's Button, ButtonText, Highlight,
// HighlightedText, Mid and ButtonText colours.
QString paletteButtonStyleSheet(const QPalette &palette, bool classic);
// The colour moved percent (clamped 0..100) of the way toward the accent in
// OKLCH, keeping its lightness offset from reference; the hue becomes the
// accent's. Any invalid input gives the colour.
QColor tintTowardAccent(const QColor &accent, const QColor &color, const QColor &reference, int percent);
// The three backgrounds tinted by the class's percent, the normal background
// as reference, each foreground readable on its tinted background (contrast
// 10); the input unchanged for an invalid accent or class 0.
KeypadButtonColors tintedButtonColors(const KeypadButtonColors &colors, const QColor &accent, int colorClass);
// A copy of palette whose Button, Window, ButtonText and WindowText follow
// the colours in every colour group.
QPalette keypadButtonPalette(const QPalette &palette, const KeypadButtonColors &colors);
// Sets the sheet and the palette on the button, each only when it differs;
// nothing for a null button.
void applyButtonStyle(QWidget *button, const QString &sheet, const QPalette &palette);
// applyButtonStyle with the sheet and the button palette of the colours.
void applyButtonColors(QWidget *button, const QPalette &palette, const KeypadButtonColors &colors, bool classic);
