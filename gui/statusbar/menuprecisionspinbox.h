// The spin box of the status bar's precision menu and its themed look.
//
// MenuPrecisionSpinBox is a QSpinBox that, in the themed look, paints its own
// up and down chevrons in `arrowColor` over buttons whose style arrows are
// switched off by the style sheet; with `arrowColor` invalid (the system look,
// and as constructed) it paints exactly as a QSpinBox.
// `styleMenuPrecisionSpinBox` gives a box the themed look from a colour pair.
//
// Invariants: the chevrons are drawn only while `arrowColor` is valid, at 55 %
// opacity while the box is disabled; style sheets are set only when they differ.
// Error discipline: nothing fails; a null box is ignored. GUI thread only.
#pragma once

#include <QColor>
#include <QSpinBox>

struct ThemeColorPair;

class MenuPrecisionSpinBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

    // The chevrons' colour; invalid for the style's own arrows.
    QColor arrowColor;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The themed look: `colors.background` behind the digits, `colors.foreground`
// for the digits and the chevrons, rounded, without a frame; the inner line
// edit transparent with the same text colour.
void styleMenuPrecisionSpinBox(MenuPrecisionSpinBox *box, const ThemeColorPair &colors);
