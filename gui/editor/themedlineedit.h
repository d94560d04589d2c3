// The themed line edit: the search field of the docks and of the constant
// search popup.
//
// With a caret colour the field paints its own 2-pixel caret in that colour,
// blinking every half of the platform's cursor flash time (every 500 ms when
// the platform does not blink), and hides the native caret: a proxy style
// answers a text-cursor width of 0 while the line edit's own painting runs,
// which it marks with the property "quarkulatorHideNativeTextCursor".
// Without a caret colour it is a plain QLineEdit with the native caret.
// Its text-field menu reads in the interface's direction, also in the dock
// lists that keep their contents, the field among them, left to right.
//
// Invariants: the blink timer runs only while the field has the focus; the
// proxy style is installed exactly while the caret colour is valid; the
// marking property exists only during the base class's painting; every edit
// and cursor move shows the caret at once.
// Error discipline: nothing fails. GUI thread only.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QProxyStyle>

class QTimer;

// Reports a text-cursor width of 0 for a ThemedLineEdit that is painting
// itself, the base style's metrics otherwise.
class ThemedLineEditStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

class ThemedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ThemedLineEdit(QWidget *parent = nullptr);
    ~ThemedLineEdit() override;

    // An invalid colour gives the native caret and the default style.
    void setCaretColor(const QColor &color);
    QColor caretColor() const { return caret; }
    // The rectangle of the painted caret.
    QRect caretRect() const;
    // The blink interval for a cursor flash time in milliseconds.
    static int blinkInterval(int flashTime);
    // The painted caret is drawn now (themed, focused, in its visible phase).
    bool isCaretShown() const { return caret.isValid() && hasFocus() && caretVisible; }

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows the caret and starts its blink anew.
    void restartCaretBlink();
    // Switches the macOS focus rectangle on for an unthemed, unstyled field.
    void updateFocusRectAttribute();

    QColor caret; // invalid: the native caret
    // The proxy style (a child of the field), installed while caret is valid.
    ThemedLineEditStyle *caretStyle = nullptr;
    QTimer *caretBlinkTimer = nullptr;
    bool caretVisible = false;
};

// The actions of a field that carry icons: its actions() and the clear
// button's action, which is a child of the field but not among them.
QList<QAction *> lineEditIconActions(const QLineEdit *edit);
// The clear button icon of a search field drawn in theme colours: a disc of
// discColor with a cross of crossColor, at device pixel ratios 1, 2 and 3.
// It is set on the field's clear action and its tool buttons (16 x 16).
void applyThemedClearIcon(QLineEdit *edit, const QColor &discColor, const QColor &crossColor);
// The style's standard clear icon on the same action and buttons.
void applyStandardClearIcon(QLineEdit *edit);
