// Keypad button styles and theme tints.
//
// Keypad buttons are drawn from the colours built here: paintKeypadButton
// draws exactly what the button sheet of keypadButtonStyleSheet (a Qt style
// sheet built from "%1"-style templates) draws, without Qt's style-sheet
// engine, whose polish of each button is the costly part of a keypad. The
// default look takes the keypad's palette; the themed look pulls each
// button's three backgrounds (normal, hover, pressed) toward the theme's
// accent in OKLCH by an amount that depends on the button's colour class
// (1 digit 25 %, 2 operator 50 %, 3 evaluate 90 %, 0 never), and picks
// readable text colours on the tinted backgrounds. The OKLCH conversions and
// the readable-text choice are those of appearance/colorutils.h.
//
// Looks: Classic (appearance 1) has margin 1 px, padding 1 px and corner
// radius 3 px; Modern (any other value) 3, 3 and 8.
//
// Each keypad button carries its colour class in the dynamic property
// keypadColorClassProperty; the keypad draws each button in its class's
// colours (keypadButtonLook).
//
// Every function is pure except applyButtonStyle and applyButtonColors,
// which set a style sheet and a palette on one button, each only when it
// differs, and paintKeypadButton, which draws with the painter it is given.
// Invalid colours pass through unchanged as each function says; nothing
// fails. GUI thread for those three, any thread for the rest.
#pragma once

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>

class QPainter;
class QRect;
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

// What a keypad button is drawn in: for each state, the top and bottom of
// its background's gradient and its text colour, each opaque with eight
// bits a channel (what the button sheet names), and the look.
struct KeypadButtonLook {
    struct Shade {
        QColor top;
        QColor bottom;
        QColor text;

        bool operator==(const Shade &other) const = default;
    };
    Shade normal;
    Shade hovered;
    Shade pressed;
    bool classic = false;

    bool operator==(const KeypadButtonLook &other) const = default;
};

// The state a keypad button is drawn in; pressed wins over hovered.
enum class KeypadButtonState { Normal, Hovered, Pressed };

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
// The name of the dynamic property that holds a keypad button's colour class.
extern const char *const keypadColorClassProperty;
// The palette's Button, ButtonText, Highlight, HighlightedText, Mid and
// ButtonText colours: the untinted button colours of the default look.
KeypadButtonColors paletteButtonColors(const QPalette &palette);
// keypadButtonStyleSheet of paletteButtonColors.
QString paletteButtonStyleSheet(const QPalette &palette, bool classic);
// The drawn look of a button of these colours: the gradients and text
// colours that keypadButtonStyleSheet names.
KeypadButtonLook keypadButtonLook(const KeypadButtonColors &colors, bool classic);
// The size of a keypad button around contents of the given size: the
// contents with the padding and margin on every side and 3 pixels more each
// way, as Qt sizes a tool button under the button sheet.
QSize keypadButtonSizeFromContents(const QSize &contents, bool classic);
// Draws a button of the look in rect with the painter's font: inside the
// margin its background, a vertical gradient filling a rectangle rounded by
// the corner radius (antialiased), and inside the padding its text, centred
// in the state's text colour with textFlags added to the alignment; the
// pixels the button sheet draws. Needs an active painter.
void paintKeypadButton(QPainter *painter, const QRect &rect, const KeypadButtonLook &look, KeypadButtonState state,
                       const QString &text, int textFlags);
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
