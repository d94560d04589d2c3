// The on-screen keypad under the editor.
//
// A Keypad is one of two kinds, fixed at construction: a standard keypad,
// which creates all 40 standard buttons and places those of one standard
// layout (0 wide scientific 4 × 10, 1 basic 4 × 5, 2 narrow scientific
// 8 × 5; any other layout places none), or a custom keypad, which creates one
// button per CustomButton record. A standard button emits buttonPressed with
// its Button value; a custom button emits customButtonPressed with its action
// and text. What a press does to the editor is the window's business.
//
// The button vocabulary (labels, inserted texts, hover summaries, font class,
// colour class) and the three grids are static tables, readable without a
// keypad (keypadtables.cpp). The widget scales its fonts by a zoom percent
// given at construction, sizes its buttons for the Modern or the Classic
// appearance, shows the hover summaries of standard buttons in a themed popup
// (never as native tool tips), follows radix-character and language changes,
// and takes its colours from the theme through the style functions of
// keypadstyles.h. Mathematical input reads left to right in every language:
// the grid keeps its order and each label is drawn left to right, so that a
// bracket key shows the bracket it inserts under a right-to-left interface.
//
// Invariants: the kind, layout, button set, definitions and zoom never change
// after construction (a different one takes a new keypad); buttons never take
// the keyboard focus; every button is drawn in the look of its colour class
// (each button names its class in a dynamic property), the pixels of the
// button sheet of keypadstyles.h without a style sheet; the looks are made
// once per change of colours, look or palette, and a button's look and
// palette are set only when they differ. Nothing
// here fails: unknown button values and layouts give empty answers. GUI
// thread only.
#pragma once

#include "keypad/keypadstyles.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

class Keypad : public QWidget
{
    Q_OBJECT

public:
    // The 40 standard buttons; the values are stored nowhere but are the
    // argument of buttonPressed.
    enum Button {
        Digit0 = 0,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        Evaluate,
        Addition,
        Subtraction,
        Multiplication,
        Division,
        DecimalSeparator,
        Clear,
        ScientificNotation,
        LeftParenthesis,
        RightParenthesis,
        Power,
        SquareRoot,
        NthRoot,
        CommonLogarithm,
        Modulo,
        Backspace,
        Percentage,
        Factorial,
        Pi,
        LastResult,
        Square,
        ArgumentSeparator,
        Exponential,
        NaturalLogarithm,
        Sine,
        InverseSine,
        Cosine,
        InverseCosine,
        Tangent,
        InverseTangent,
    };
    Q_ENUM(Button)
    static constexpr int ButtonCount = 40;

    // One user-defined button as the keypad receives it; the settings record
    // CustomKeypadButton holds the same values in another order.
    struct CustomButton {
        QString label;
        QString text;   // inserted when action is InsertText
        int action = 0; // a CustomKeypadButton::Action value
        int row = 0;    // 0-based grid cell
        int column = 0;

        // The colour class for theming: 3 evaluate, 2 a one-sign operator
        // text, 1 a one-digit or separator text, 0 anything else.
        int colorClass() const;

        friend bool operator==(const CustomButton &, const CustomButton &) = default;
    };

    // ---- the button tables (no keypad needed) -----------------------------
    // The caption of a standard button; the radix character for
    // DecimalSeparator; empty outside 0..39.
    static QString defaultButtonLabel(int button, char radixCharacter);
    // The text a standard button inserts; empty for Evaluate, Clear,
    // Backspace and outside 0..39.
    static QString defaultButtonText(int button, char radixCharacter);
    // Button value → (row, column) of standard layout 0, 1 or 2; empty for
    // any other layout.
    static QHash<int, QPair<int, int>> defaultButtonPositions(int layout);
    // The custom buttons that reproduce a standard layout, and its grid size
    // through the optional pointers; empty and 1 × 1 for an unknown layout.
    static QList<CustomButton> presetButtons(int layout, char radixCharacter, int *rows = nullptr,
                                             int *columns = nullptr);
    // The untranslated hover summary of a standard button; null for the
    // digits and outside 0..39.
    static const char *buttonSummarySource(int button);
    // The colour class of a standard button: 1 digit and separator,
    // 2 operator, 3 evaluate, 0 other.
    static int buttonColorClass(int button);

    // ---- the widget ----------------------------------------------------------
    // The look a keypad can be built in: its own palette (filled behind it),
    // the appearance (setAppearance) and the seven theme colours
    // (setThemeColors). A keypad built in it is what one built without it
    // becomes once given the same look, but each button is polished once,
    // in its final style, instead of once per step.
    struct Look {
        QPalette palette;
        int appearance = 0;
        KeypadButtonColors colors;
        QColor accent;
    };

    // A custom keypad with one button per definition, in look when given.
    Keypad(const QList<CustomButton> &buttons, QWidget *parent, int zoomPercent,
           const std::optional<Look> &look = std::nullopt);
    // A standard keypad showing the buttons of layout, in look when given.
    Keypad(int layout, QWidget *parent, int zoomPercent, const std::optional<Look> &look = std::nullopt);
    ~Keypad() override;

    bool isCustom() const { return custom; }
    int standardLayout() const { return layoutIndex; }
    int zoom() const { return zoomPercent; }
    int appearanceValue() const { return appearance; }
    // The standard button of the value, or null (also on a custom keypad).
    QPushButton *button(int value) const { return buttonsById.value(value); }
    const QList<QPushButton *> &customButtonWidgets() const { return customWidgets; }
    // The summary popup and its label; null until the first hover summary.
    QWidget *summaryPopupWidget() const { return summaryPopup; }
    QLabel *summaryPopupLabel() const { return summaryLabel; }
    int toolTipRadius() const { return popupRadius; }

    // 1 Classic, any other value Modern; nothing when unchanged.
    void setAppearance(int appearance);
    // The button theme colours; an invalid background means no theme.
    void setThemeColors(const QColor &background, const QColor &foreground, const QColor &hoverBackground,
                        const QColor &hoverForeground, const QColor &pressedBackground,
                        const QColor &pressedForeground, const QColor &accent);
    // The summary popup's colours and corner radius (negative counts as 0).
    void setToolTipThemeColors(const QColor &background, const QColor &text, const QColor &border, int radius);
    // Restyles every button from the current colours and appearance.
    void applyButtonStyles();
    // The colours the button of this keypad is drawn in: its class's tinted
    // colours under theme colours, else the palette's; none for a button
    // that is not the keypad's.
    KeypadButtonColors drawnColors(const QPushButton *button) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void buttonPressed(Keypad::Button button);
    void customButtonPressed(int action, const QString &text);

public slots:
    void handleRadixCharacterChange();
    void retranslateText();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The look taken before any button exists; nothing without one.
    void adoptLook(const std::optional<Look> &look);
    void buildStandard(const std::optional<Look> &look);
    void buildCustom(const std::optional<Look> &look);
    void createStandardButtons();
    void createCustomButtons();
    void layOutStandardButtons();
    void disableButtonFocus();
    void resizeStandardButtons();
    void resizeCustomButtons();
    void setButtonToolTips();
    void setButtonSummary(int value, const QString &text);
    void showButtonSummary(const QString &text, QWidget *anchor, const QPoint &globalPoint);
    void applyToolTipTheme();
    // The contents margins of the grid for the current appearance.
    int gridMargin() const;

    static constexpr int ColorClassCount = 4;
    // The drawn looks, the tinted colours and the palettes of the colour
    // classes, and what they were made from: the tints follow the colours
    // and the accent only, the looks the tints (the palette without theme
    // colours) and the appearance, the class palettes the tints and the
    // keypad's palette.
    struct ClassStyles {
        bool made = false;
        KeypadButtonColors colors;
        QColor accent;
        bool classic = false;
        QPalette palette;
        KeypadButtonLook looks[ColorClassCount];
        KeypadButtonColors tinted[ColorClassCount]; // themed look only
        QPalette palettes[ColorClassCount];         // themed look only
    };

    int layoutIndex = 0; // the standard layout; 0 for a custom keypad
    bool custom = false;
    int zoomPercent = 100;
    int appearance = 0;
    KeypadButtonColors buttonColors;
    QColor accentColor;
    ClassStyles classStyles;
    QColor popupBackground;
    QColor popupText;
    QColor popupBorder;
    int popupRadius = 0;
    QWidget *summaryPopup = nullptr;
    QLabel *summaryLabel = nullptr;
    QHash<int, QPushButton *> buttonsById;
    QHash<QPushButton *, QString> summaries;
    QList<CustomButton> customButtons;
    QList<QPushButton *> customWidgets;
};

// A copy of the font scaled by percent: the point size when it has one,
// else the pixel size (rounded, at least 1); a font with neither is kept.
QFont scaledFont(const QFont &font, int percent);
// The Classic size shared by the buttons: height = line spacing + 4 and
// width = max(advance + 10, height × 162 / 100), over the largest text.
QSize classicButtonSize(const QList<QPushButton *> &buttons);
// The same rule from a text advance and a line spacing.
QSize classicButtonSizeFor(int textAdvance, int lineSpacing);
