// The bit field: 64 clickable cells, one per bit of a 64-bit integer, in
// nibbles and bytes with the most significant bit on the left, and four
// buttons that reset, invert and shift the bits.
//
// The window feeds it results and previews (updateBits) and clears it with
// the editor (clear); neither emits anything. Every change a user makes (a
// click on a cell, a button, the wheel) emits bitsChanged with the bits as a
// binary literal, "0b" and at least one digit, also when nothing changed.
// The bytes stand in 1, 2, 4 or 8 columns and the buttons beside or below
// them, as the width allows (chooseFieldArrangement).
//
// Object names, which style sheets select: "BitFieldWidget"; each cell
// "BitWidget", the first (most significant) cell of each nibble
// "FirstBitWidget"; the popups "bitSummaryPopup" / "bitSummaryPopupLabel"
// (one per cell) and "bitfieldButtonSummaryPopup" /
// "bitfieldButtonSummaryPopupLabel". A cell's value and press are the dynamic
// properties "bitState" and "bitPressed".
//
// Invariants: the layout direction stays left to right in right-to-left
// languages; colours the theme leaves unset are invalid and fall back to the
// menu palette of the system look; style sheets are set only when they
// differ. Error discipline: a value that has no bits to show (zero, not an
// integer, with a unit) clears the field; a magnitude beyond 64 bits shows
// its low 64 bits. GUI thread only.
#pragma once

#include "appearance/styling.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <cstdint>

class PopupFrame;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class Quantity;

// One bit: shows its number, and its value by its colours.
class BitWidget : public QLabel
{
    Q_OBJECT

public:
    BitWidget(int bit, QWidget *parent = nullptr);

    bool state() const { return bitState; }
    // Sets the value without a signal, restyled and repainted when it changed.
    void setState(bool value);
    // The six cell colours; invalid ones fall back to the palette.
    void setColors(const QColor &background, const QColor &foreground, const QColor &hoverBackground,
                   const QColor &hoverForeground, const QColor &selectedBackground,
                   const QColor &selectedForeground);
    // The summary popup's colours; a popup already made takes them now.
    void setPopupColors(const PopupThemeColors &colors);
    // The style sheet for the cell's colours and state; with repolish an
    // unchanged style sheet is applied again so property selectors follow.
    void restyle(bool repolish);
    QString summaryText() const { return summary; }

signals:
    // A click turned the bit to value.
    void stateChanged(bool value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showSummary(const QPoint &globalPosition);
    void hideSummary();

    bool bitState = false;
    bool pressed = false;
    QString summary;
    PopupFrame *popup = nullptr;
    QLabel *popupLabel = nullptr;
    PopupThemeColors popupColors;
    QColor background;
    QColor foreground;
    QColor hoverBackground;
    QColor hoverForeground;
    QColor selectedBackground;
    QColor selectedForeground;
};

class BitFieldWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BitFieldWidget(QWidget *parent = nullptr);

    // The 64 bits as a number, bit 0 the least significant.
    std::uint64_t value() const;
    BitWidget *bitWidget(int bit) const { return bits.at(bit); }
    int byteColumnCount() const { return byteColumns; }
    int buttonColumnCount() const { return buttonColumns; }
    bool buttonsBelowBytes() const;
    QPushButton *resetBitsButton() const { return resetButton; }
    QPushButton *invertBitsButton() const { return invertButton; }
    QPushButton *shiftLeftBitsButton() const { return shiftLeftButton; }
    QPushButton *shiftRightBitsButton() const { return shiftRightButton; }

signals:
    // The bits as a binary literal after a change the user made.
    void bitsChanged(const QString &bits);

public slots:
    // Every bit off; no signal.
    void clear();
    // The bits of the quantity's magnitude; no signal.
    void updateBits(const Quantity &quantity);
    // Cells square and all alike, buttons 2h × h with h a third more than a cell.
    void updateSize();
    // Bytes and buttons arranged for the present width.
    void updateFieldLayout();
    void setThemeColors(const QColor &background, const QColor &foreground,
                        const QColor &hoverBackground = QColor(), const QColor &hoverForeground = QColor(),
                        const QColor &pressedBackground = QColor(), const QColor &pressedForeground = QColor(),
                        const QColor &selectedBackground = QColor(), const QColor &selectedForeground = QColor(),
                        const QColor &buttonBackground = QColor(), const QColor &buttonForeground = QColor(),
                        const QColor &buttonHoverBackground = QColor(),
                        const QColor &buttonHoverForeground = QColor(),
                        const QColor &buttonPressedBackground = QColor(),
                        const QColor &buttonPressedForeground = QColor());
    void setToolTipThemeColors(const QColor &background, const QColor &foreground, const QColor &outline,
                               int cornerRadius);
    // Style sheets and palettes of the field, its cells and its buttons.
    void refreshTheme();
    // Emits bitsChanged with the present bits.
    void onBitChanged();
    void invertBits();
    void shiftBitsLeft();
    void shiftBitsRight();
    void resetBits();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initButton(QPushButton *button);
    // Sets every bit to the value's, restyling the cells that change.
    void setValue(std::uint64_t bits);
    // The button's text for its summary popup.
    QString buttonSummary(const QObject *button) const;
    void showButtonSummary(QPushButton *button, const QPoint &globalPosition);
    void hideButtonSummary();
    PopupThemeColors toolTipColors() const;

    QList<BitWidget *> bits;
    QList<QHBoxLayout *> byteLayouts;
    int byteColumns = 0;
    int buttonColumns = 0;
    QGridLayout *bytesGrid = nullptr;
    QGridLayout *buttonGrid = nullptr;
    QBoxLayout *mainLayout = nullptr;
    QPushButton *resetButton = nullptr;
    QPushButton *invertButton = nullptr;
    QPushButton *shiftLeftButton = nullptr;
    QPushButton *shiftRightButton = nullptr;
    PopupFrame *buttonPopup = nullptr;
    QLabel *buttonPopupLabel = nullptr;
    QColor background;
    QColor foreground;
    QColor hoverBackground;
    QColor hoverForeground;
    QColor pressedBackground;
    QColor pressedForeground;
    QColor selectedBackground;
    QColor selectedForeground;
    QColor buttonBackground;
    QColor buttonForeground;
    QColor buttonHoverBackground;
    QColor buttonHoverForeground;
    QColor buttonPressedBackground;
    QColor buttonPressedForeground;
    QColor toolTipBackground;
    QColor toolTipForeground;
    QColor toolTipOutline;
    int toolTipCornerRadius = 0;
};
