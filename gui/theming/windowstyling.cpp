/*
 * Puts the theme or the platform look on the status bar, the completion popup, the state label and
 * the keypad. Each function is handed resolved colours and turns them into palettes, filled sheet
 * templates or colour setters. For the status bar and the keypad, state from earlier calls is kept
 * in dynamic properties on the widget. The keypad path is the longest: it builds a look, compares
 * it with what was last applied, and on a difference sets colours and palette now and the palette
 * again from the event loop.
 */
#include "windowstyling.h"

#include "editor/editor.h"
#include "keypad/keypad.h"
#include "appearance/menuappearance.h"
#include "popups/popups.h"
#include "appearance/styling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVariant>

namespace {

const char *const NativeStyledBackgroundProperty = "quarkulatorNativeStatusBarStyledBackground";
const char *const KeypadThemeKeyProperty = "quarkulatorKeypadThemeKey";

// The themed status bar: the bar, its items, labels and buttons on level 0.
const char StatusBarSheet[] =
    "QStatusBar { background-color: %1; color: %2; }QStatusBar::item { border: none; }QStatusBar QLabel { "
    "background: transparent; color: %2; }QStatusBar QPushButton { background: transparent; color: %2; border: "
    "none; margin: 0px; padding: 0px 4px;}QStatusBar QPushButton:hover { background: transparent; color: "
    "%2;}QStatusBar QPushButton:pressed { background: transparent; color: %2;}";

// The flat close button of the state label in the given text colour.
const char StateLabelButtonSheet[] = "\n        QPushButton {\n            border: none;\n            background: "
                                     "transparent;\n            color: %1;\n            padding: 0;\n            "
                                     "margin: 0;\n            outline: none;\n        }\n\n        "
                                     "QPushButton:hover {\n            background: transparent;\n            color: "
                                     "%1;\n        }\n\n        QPushButton:pressed {\n            background: "
                                     "transparent;\n            color: %1;\n        }\n    ";

constexpr int CompletionRadius = 8;
constexpr int StateLabelRadius = 8;
constexpr int KeypadButtonLevel = 2;
constexpr int KeypadHoverLevel = 3;
constexpr int KeypadPressedLevel = 4;
constexpr int KeypadSurfaceLevel = 1;

// The widget in the platform look again: re-polished with the palette a menu
// of the platform would have.
void restoreSystemLook(QWidget *widget)
{
    // The order matters: the old style lets go of the widget, the palette is replaced, and polish
    // then adapts the widget to the new palette.
    QStyle *style = widget->style();
    style->unpolish(widget);
    widget->setPalette(menuPaletteFor(widget));
    style->polish(widget);
    widget->updateGeometry();
    widget->update();
}

} // namespace

void applyStatusBarStyle(QStatusBar *bar, const ThemeColors &colors, int statusBarAppearance)
{
    if (!bar)
        return;
    // The bar's own styled-background attribute, recorded before the first styling.
    if (!bar->property(NativeStyledBackgroundProperty).isValid())
        bar->setProperty(NativeStyledBackgroundProperty, bar->testAttribute(Qt::WA_StyledBackground));

    // Covers nested widgets too, not just direct children, so both looks reach everything inside
    // the bar.
    const QList<QWidget *> descendants = bar->findChildren<QWidget *>();
    if (statusBarAppearance != 0) {
        const ThemeColorPair pair = themeColor(colors, WindowSurfaceLevel);
        setPaletteIfChanged(bar, paletteWithBackground(bar->palette(), pair));
        bar->setAutoFillBackground(true);
        bar->setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheetIfChanged(bar,
                               QString::fromLatin1(StatusBarSheet).arg(pair.background.name(), pair.foreground.name()));
        // The children get the pair in their own palettes as well, for what they paint from the
        // palette and not from the sheet.
        for (QWidget *child : descendants)
            setPaletteIfChanged(child, paletteWithBackground(child->palette(), pair));
        return;
    }
    // The sheet goes first: while it is set, the widget's style is the one that applies sheets,
    // and restoreSystemLook would polish with that.
    setStyleSheetIfChanged(bar, QString());
    restoreSystemLook(bar);
    for (QWidget *child : descendants)
        restoreSystemLook(child);
    // Both are set after the polish, which may change them. The bar stays auto-filled in either
    // look; only the styled background returns to its recorded value.
    bar->setAutoFillBackground(true);
    bar->setAttribute(Qt::WA_StyledBackground, bar->property(NativeStyledBackgroundProperty).toBool());
}

void applyEditorPopupColors(Editor *editor, const ThemeColors &colors, int toolTipAppearance)
{
    if (!editor)
        return;
    if (toolTipAppearance == 0) {
        // Invalid colours and a zero radius stand for the system look.
        editor->setCompletionColors(QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), 0, QColor(),
                                    QColor());
        return;
    }
    const ThemeColorPair surface = themeColor(colors, 3);
    const ThemeColorPair raised = themeColor(colors, 4);
    const ThemeColorPair border = themeColor(colors, 5);
    // The level 4 pair is passed twice, so two of the popup's states share the same colours.
    editor->setCompletionColors(surface.background, surface.foreground, raised.background, raised.foreground,
                                raised.background, raised.foreground, border.background, CompletionRadius,
                                colors.primary, colors.onPrimary);
}

void styleStateLabel(QLabel *label, QPushButton *closeButton, const ThemeColors &colors, int toolTipAppearance)
{
    if (!label)
        return;
    const PopupThemeColors popup = popupThemeColors(colors, toolTipAppearance, PopupBorderLevel);
    QColor buttonColor;
    // The choice rests on whether popupThemeColors gave a valid background, not on the appearance
    // value itself.
    if (popup.background.isValid()) {
        // A mask left from the native look would go on clipping the label, so it is removed before
        // the themed frame is drawn.
        label->clearMask();
        setStyleSheetIfChanged(label, Popups::frameStyleSheet(QStringLiteral("QLabel"), popup.background,
                                                              popup.text, popup.border, StateLabelRadius));
        buttonColor = popup.text;
    } else {
        const QPalette palette = Popups::nativeToolTipPalette();
        // The themed sheet is cleared first, as its colours would override the palette set next.
        setStyleSheetIfChanged(label, QString());
        label->setPalette(palette);
        Popups::updatePopupMask(label);
        buttonColor = palette.color(QPalette::ToolTipText);
    }
    if (closeButton)
        setStyleSheetIfChanged(closeButton, QString::fromLatin1(StateLabelButtonSheet).arg(buttonColor.name()));
}

QString keypadThemeKey(const ThemeColors &colors, const PopupThemeColors &popup)
{
    QStringList words;
    // Gives six words for the three levels; with the primary colour, three popup colours and the
    // radius the key has eleven. HexArgb includes alpha, so a change in transparency alone also
    // changes the key.
    for (int level : {KeypadButtonLevel, KeypadHoverLevel, KeypadPressedLevel}) {
        const ThemeColorPair pair = themeColor(colors, level);
        words << pair.background.name(QColor::HexArgb) << pair.foreground.name(QColor::HexArgb);
    }
    words << colors.primary.name(QColor::HexArgb) << popup.background.name(QColor::HexArgb)
          << popup.text.name(QColor::HexArgb) << popup.border.name(QColor::HexArgb)
          << QString::number(popup.cornerRadius);
    return words.join(QLatin1Char(' '));
}

void applyKeypadSurface(QWidget *container, const ThemeColors &colors)
{
    if (!container)
        return;
    // The container always stands on the pane surface, and so does the
    // viewport of the scroll area that holds it.
    applyThemeSurface(container, themeColor(colors, KeypadSurfaceLevel).background);
    if (container->parentWidget())
        applyThemeSurface(container->parentWidget(), themeColor(colors, KeypadSurfaceLevel).background);
}

Keypad::Look keypadLook(const QPalette &windowPalette, const ThemeColors &colors, int appearance)
{
    const ThemeColorPair button = themeColor(colors, KeypadButtonLevel);
    const ThemeColorPair hover = themeColor(colors, KeypadHoverLevel);
    const ThemeColorPair pressed = themeColor(colors, KeypadPressedLevel);
    Keypad::Look look;
    // Starts from the window's palette, not the keypad's current one, so repeated theming does not
    // build on earlier tints.
    look.palette = paletteWithBackground(windowPalette, themeColor(colors, KeypadSurfaceLevel));
    look.appearance = appearance;
    look.colors = {button.background, button.foreground, hover.background,
                   hover.foreground,  pressed.background, pressed.foreground};
    look.accent = colors.primary;
    return look;
}

void applyKeypadThemeColors(Keypad *keypad, QWidget *container, const QPalette &windowPalette,
                            const ThemeColors &colors, int toolTipAppearance, QWidget *context)
{
    if (!keypad)
        return;
    const Keypad::Look look = keypadLook(windowPalette, colors, keypad->appearanceValue());
    const QPalette &keypadPalette = look.palette;
    const PopupThemeColors popup = popupThemeColors(colors, toolTipAppearance, OuterPopupBorderLevel);
    // Stands ahead of the early return below, so a new container gets its surface even when the
    // keypad itself is up to date.
    applyKeypadSurface(container, colors);

    const QString key = keypadThemeKey(colors, popup);
    const QPalette current = keypad->palette();
    // The key does not cover the window palette, so the palette is compared too. QPalette's
    // equality ignores the resolve mask, which therefore needs a test of its own.
    if (keypad->property(KeypadThemeKeyProperty).toString() == key && current == keypadPalette
        && current.resolveMask() == keypadPalette.resolveMask() && keypad->autoFillBackground())
        return;

    keypad->setProperty(KeypadThemeKeyProperty, key);
    // The button colours first: with them in place, the palette change
    // below only re-tints the buttons' palettes, instead of giving every
    // button the untinted sheet of the new palette on the way.
    const KeypadButtonColors &button = look.colors;
    keypad->setThemeColors(button.background, button.foreground, button.hoverBackground, button.hoverForeground,
                           button.pressedBackground, button.pressedForeground, look.accent);
    keypad->setPalette(keypadPalette);
    keypad->setAutoFillBackground(true);
    // A style pass of the buttons may replace the palette once more; it is
    // set again when the event loop turns.
    QTimer::singleShot(0, context ? static_cast<QObject *>(context) : keypad,
                       [guarded = QPointer<Keypad>(keypad), keypadPalette] {
                           // The timer is dropped if its context object dies, but the keypad can
                           // die before a separate context does; the guard covers that case. The
                           // palette is captured by value, since the local look is gone by the
                           // time this runs.
                           if (!guarded)
                               return;
                           guarded->setPalette(keypadPalette);
                           guarded->setAutoFillBackground(true);
                           // Setting an equal palette sends no change event, so one is sent by
                           // hand to make the keypad react in any case. sendEvent delivers at
                           // once, which allows an event on the stack.
                           QEvent change(QEvent::PaletteChange);
                           QCoreApplication::sendEvent(guarded.data(), &change);
                       });
    // The tool-tip colours are part of the key, so a change in them alone also gets past the early
    // return.
    keypad->setToolTipThemeColors(popup.background, popup.text, popup.border, popup.cornerRadius);
    QEvent change(QEvent::PaletteChange);
    QCoreApplication::sendEvent(keypad, &change);
}
