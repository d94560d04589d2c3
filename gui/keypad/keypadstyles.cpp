/*
 * Turns a set of button colours into two matching forms: style sheet text for Qt's engine, and a
 * look of ready colours that paintKeypadButton draws directly. Both take their gradient from
 * shiftLightness with the same step and their measures from lookMetrics, so a change to one form
 * must be made in the other or the two will differ on screen. For a theme, tintedButtonColors
 * first pulls the colours toward the accent through tintTowardAccent, and its result can feed
 * either form. The colour class that sets the strength of the tint comes, for custom buttons, from
 * the function at the end.
 */
#include "keypad/keypadstyles.h"

#include "appearance/colorutils.h"
#include "customkeypad.h"
#include "keypad/keypad.h"
#include "lookalike.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

namespace {

// The lightness step between the top and the bottom of a button's gradient.
constexpr double GradientLightnessStep = 0.035;
// Contrast of the text on a tinted button.
constexpr double TintedTextContrast = 10.0;
// Below this a lightness difference counts as none.
constexpr double LightnessEpsilon = 1e-9;

// The look's margin, corner radius and padding; the padding is the margin.
struct LookMetrics {
    int margin;
    int radius;
};

// Values are in pixels. The sheet, the size calculation and the painter all read them here, which
// keeps their geometry the same.
LookMetrics lookMetrics(bool classic) { return classic ? LookMetrics{1, 3} : LookMetrics{3, 8}; }

// The colour as the button sheet names it: opaque, eight bits a channel.
QColor asNamed(const QColor &color) { return QColor::fromRgb(color.rgb()); }

// The gradient and text colour of one state, as keypadButtonBackground and
// keypadButtonStyleSheet name them.
KeypadButtonLook::Shade namedShade(const QColor &background, const QColor &text)
{
    // The lighter shade is the top and the darker one the bottom. The sheet writes colours with
    // name(), which drops alpha and keeps eight bits a channel, so the painted colours are cut
    // down in the same way.
    return {asNamed(shiftLightness(background, GradientLightnessStep)),
            asNamed(shiftLightness(background, -GradientLightnessStep)), asNamed(text)};
}

} // namespace

int keypadTintPercent(int colorClass)
{
    switch (colorClass) {
    case 1:
        return 25;
    case 2:
        return 50;
    case 3:
        return 90;
    // An unknown class gets 0, which tintTowardAccent answers with the colour itself.
    default:
        return 0;
    }
}

QColor shiftLightness(const QColor &color, double delta)
{
    if (!color.isValid())
        return color;
    OklchColor lch = ColorUtils::toOklch(color);
    // Near the ends the clamp makes the gradient uneven: a lightness of 0.98 moved by 0.035 stops
    // at 1.0, while the step down still reaches 0.945.
    lch.lightness = std::max(std::min(lch.lightness + delta, 1.0), 0.0);
    const QColor shifted = ColorUtils::fromOklch(lch);
    return shifted.isValid() ? shifted : color;
}

QString keypadButtonBackground(const QColor &color)
{
    // The leading space lets the text follow the padding rule directly in keypadButtonStyleSheet.
    return QStringLiteral(" background-color: %1; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                          "stop: 0 %2, stop: 1 %3);")
        .arg(color.name(), shiftLightness(color, GradientLightnessStep).name(),
             shiftLightness(color, -GradientLightnessStep).name());
}

QString keypadButtonStyleSheet(const KeypadButtonColors &colors, bool classic)
{
    const QString selector = QStringLiteral("QPushButton");
    const LookMetrics look = lookMetrics(classic);
    const QString margin = QString::number(look.margin);
    // The first call fills %1 to %9 in one pass and leaves %10, which the second call then
    // replaces in all three rules. The inserted values hold no percent markers, so the second call
    // cannot touch them. Margin and padding are separate markers that get the same number.
    return QStringLiteral("%10 { border: none; border-radius: %2px; margin: %1px; padding: %3px;%4 "
                          "color: %5;}%10:hover { border: none;%6 color: %7;}%10:pressed { "
                          "border: none;%8 color: %9;}")
        .arg(margin, QString::number(look.radius), margin, keypadButtonBackground(colors.background),
             colors.foreground.name(), keypadButtonBackground(colors.hoverBackground),
             colors.hoverForeground.name(), keypadButtonBackground(colors.pressedBackground),
             colors.pressedForeground.name())
        .arg(selector);
}

const char *const keypadColorClassProperty = "keypadColorClass";

KeypadButtonColors paletteButtonColors(const QPalette &palette)
{
    // The values fill the struct by position, so they must keep the field order: background then
    // text, for normal, hover and pressed.
    return {palette.color(QPalette::Button),    palette.color(QPalette::ButtonText),
            palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText),
            palette.color(QPalette::Mid),       palette.color(QPalette::ButtonText)};
}

QString paletteButtonStyleSheet(const QPalette &palette, bool classic)
{
    return keypadButtonStyleSheet(paletteButtonColors(palette), classic);
}

KeypadButtonLook keypadButtonLook(const KeypadButtonColors &colors, bool classic)
{
    return {namedShade(colors.background, colors.foreground),
            namedShade(colors.hoverBackground, colors.hoverForeground),
            namedShade(colors.pressedBackground, colors.pressedForeground), classic};
}

QSize keypadButtonSizeFromContents(const QSize &contents, bool classic)
{
    // Qt's style sheets add 3 pixels to a tool button's contents before the
    // box (padding, no border, margin) of the rule.
    constexpr int ToolButtonExtra = 3;
    const LookMetrics look = lookMetrics(classic);
    // Margin and padding are equal and lie on both sides, so the box is four margins: 4 pixels for
    // classic, 12 for modern. With the extra 3, contents of 40 by 20 become 47 by 27 or 55 by 35.
    const int box = 2 * (look.margin + look.margin);
    return contents + QSize(ToolButtonExtra + box, ToolButtonExtra + box);
}

void paintKeypadButton(QPainter *painter, const QRect &rect, const KeypadButtonLook &look, KeypadButtonState state,
                       const QString &text, int textFlags)
{
    Q_ASSERT(painter && painter->isActive());
    const LookMetrics metrics = lookMetrics(look.classic);
    const KeypadButtonLook::Shade &shade = state == KeypadButtonState::Pressed   ? look.pressed
                                           : state == KeypadButtonState::Hovered ? look.hovered
                                                                                 : look.normal;
    // The background: the gradient over the rounded margin box, drawn
    // antialiased, as the sheet's engine fills a rounded border path.
    const int margin = metrics.margin;
    QLinearGradient gradient(0, 0, 0, 1);
    // Coordinates from 0 to 1 now span the bounds of the filled path, so the gradient runs from
    // its top to its bottom at any button size.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, shade.top);
    gradient.setColorAt(1, shade.bottom);
    QPainterPath border;
    border.addRoundedRect(QRectF(rect).adjusted(margin, margin, -margin, -margin), metrics.radius, metrics.radius);
    // The caller's hint is kept and put back after the fill, so the smoothing is not left on for
    // later drawing. The pen set further down is not put back.
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(border, QBrush(gradient));
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
    // The text, centred inside the padding.
    const int inset = margin + margin;
    painter->setPen(shade.text);
    painter->drawText(rect.adjusted(inset, inset, -inset, -inset), int(Qt::AlignCenter) | textFlags, text);
}

QColor tintTowardAccent(const QColor &accent, const QColor &color, const QColor &reference, int percent)
{
    if (!accent.isValid() || !color.isValid() || !reference.isValid())
        return color;
    const double t = std::clamp(percent, 0, 100) / 100.0;
    // Needed as a case of its own, because the mix below takes the target's hue whole and would
    // change the hue even at 0 percent.
    if (t == 0.0)
        return color;

    const OklchColor accentLch = ColorUtils::toOklch(accent);
    const OklchColor colorLch = ColorUtils::toOklch(color);
    const OklchColor referenceLch = ColorUtils::toOklch(reference);

    // The target keeps the colour's lightness offset from the reference, so
    // that a hover shade lighter than the background stays lighter.
    QColor target = accent;
    const double offset = colorLch.lightness - referenceLch.lightness;
    // With no offset the accent itself stays the target and skips the conversion there and back.
    // Otherwise a colour at 0.60 with a reference at 0.50 turns an accent at 0.40 into a target at
    // 0.50.
    if (std::abs(offset) >= LightnessEpsilon) {
        OklchColor shifted = accentLch;
        shifted.lightness = std::clamp(accentLch.lightness + offset, 0.0, 1.0);
        const QColor rebuilt = ColorUtils::fromOklch(shifted);
        if (rebuilt.isValid())
            target = rebuilt;
    }
    if (t >= 1.0)
        return target;

    // Lightness and chroma move by t; the hue is the target's.
    const OklchColor targetLch = ColorUtils::toOklch(target);
    OklchColor mixed;
    mixed.lightness = colorLch.lightness + (targetLch.lightness - colorLch.lightness) * t;
    mixed.chroma = colorLch.chroma + (targetLch.chroma - colorLch.chroma) * t;
    // Blending the hue as well could lead through hues that belong to neither colour.
    mixed.hue = targetLch.hue;
    mixed.alpha = colorLch.alpha;
    const QColor result = ColorUtils::fromOklch(mixed);
    return result.isValid() ? result : color;
}

KeypadButtonColors tintedButtonColors(const KeypadButtonColors &colors, const QColor &accent, int colorClass)
{
    // Only these two cases keep the given text colours. An unknown class goes on with 0 percent:
    // its backgrounds stay as they are, but its text colours are chosen anew.
    if (!accent.isValid() || colorClass == 0)
        return colors;
    const int percent = keypadTintPercent(colorClass);
    KeypadButtonColors tinted;
    // The background is its own reference, so its offset is nil and it moves toward the plain
    // accent. Hover and pressed are measured against this same untinted background, which keeps
    // their differences from it.
    tinted.background = tintTowardAccent(accent, colors.background, colors.background, percent);
    tinted.hoverBackground = tintTowardAccent(accent, colors.hoverBackground, colors.background, percent);
    tinted.pressedBackground = tintTowardAccent(accent, colors.pressedBackground, colors.background, percent);
    // The text colours depend on the tinted backgrounds and so have to be chosen after them.
    tinted.foreground = ColorUtils::readableTextColor(tinted.background, TintedTextContrast);
    tinted.hoverForeground = ColorUtils::readableTextColor(tinted.hoverBackground, TintedTextContrast);
    tinted.pressedForeground = ColorUtils::readableTextColor(tinted.pressedBackground, TintedTextContrast);
    return tinted;
}

QPalette keypadButtonPalette(const QPalette &palette, const KeypadButtonColors &colors)
{
    QPalette copy = palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        copy.setBrush(group, QPalette::Button, QBrush(colors.background));
        copy.setBrush(group, QPalette::Window, QBrush(colors.background));
        copy.setBrush(group, QPalette::ButtonText, QBrush(colors.foreground));
        copy.setBrush(group, QPalette::WindowText, QBrush(colors.foreground));
    }
    return copy;
}

void applyButtonStyle(QWidget *button, const QString &sheet, const QPalette &palette)
{
    if (!button)
        return;
    // Setting a sheet makes Qt style the widget again even when the text is the same, so an equal
    // sheet is skipped.
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
    // Read after the sheet is set, so that the comparison sees the palette as it is then.
    const QPalette &current = button->palette();
    // Equal colours are not enough: the resolve mask records which roles were set explicitly and
    // which are inherited, and the palette's comparison does not cover it.
    if (current != palette || current.resolveMask() != palette.resolveMask())
        button->setPalette(palette);
}

void applyButtonColors(QWidget *button, const QPalette &palette, const KeypadButtonColors &colors, bool classic)
{
    if (!button)
        return;
    applyButtonStyle(button, keypadButtonStyleSheet(colors, classic), keypadButtonPalette(palette, colors));
}

int Keypad::CustomButton::colorClass() const
{
    if (action == CustomKeypadButton::EvaluateExpression)
        return 3;
    if (action != CustomKeypadButton::InsertText)
        return 0;
    const QString trimmed = text.trimmed();
    // The size counts UTF-16 units, so empty text, "12" and a character outside the basic plane
    // all get class 0, while " + " is trimmed and counts as an operator.
    if (trimmed.size() != 1)
        return 0;
    const QChar ch = trimmed.at(0);
    // The sign families: every plus, minus, multiplication (U+00D7 and the
    // middle dot included) and division sign.
    if (ch == u'+' || isFullwidthPlusSign(ch) || isMinusSign(ch) || ch == u'\u00D7' || isMultiplicationSign(ch)
        || isDivisionSign(ch))
        return 2;
    // Accepts decimal digits of any script, and both separators whatever the radix character in
    // use.
    if (ch.isDigit() || ch == u'.' || ch == u',')
        return 1;
    return 0;
}
