// Dock combo boxes: the turning chevron that replaces the style's drop-down
// arrow of a combo box in a themed dock, the look of its popup list, and the
// gap between a dock's combo boxes and its search field.
//
// The dock content styling hides a themed combo box's own arrow through its
// style sheet; installDockComboBoxChevron then lays a chevron widget
// ("quarkulatorDockComboBoxChevron") over the right 28 pixels of the combo
// box, which turns over in 150 ms when the popup opens and back when it
// closes. With both the docks and the menus following the theme the popup is
// a themed list with rounded corners; otherwise it looks like a menu of the
// platform style. The combo box is marked "quarkulatorDockComboBox" so that
// the menu appearance filter hands it here (restyleDockComboBoxes) instead of
// touching it.
//
// Invariants: one chevron per combo box, created on first use and kept until
// the combo box goes; the chevron is visible exactly while "DockAppearance"
// is on; the look a popup widget had before theming is captured once per
// widget and given back in the system look; the chevron's angle stays within
// 0 (closed, tip down) and 180 degrees (open). Restyling raises events of its
// own, which the chevron lets pass unhandled while it styles.
//
// Error discipline: nothing fails. Null combo boxes are ignored; a combo box,
// popup view or container deleted meanwhile is noticed through guarded
// pointers and skipped. GUI thread only.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QRegion>
#include <QString>

class QComboBox;
class QObject;
class QWidget;

// What the dock content styling hands to a themed dock combo box. All empty
// with a default palette in the reset state.
struct DockComboBoxStyleItems {
    QString comboStyleSheet;     // the combo box's own sheet
    QString popupViewStyleSheet; // the themed popup list's sheet
    QString scrollBarStyleSheet; // the themed popup's scroll bars
    QPalette popupPalette;       // palette of the themed popup
};

// The look of a popup widget before theming, given back in the system look.
// The four frame fields are captured and restored for QFrame widgets only.
struct WidgetChromeState {
    QFrame::Shape frameShape = QFrame::NoFrame;
    QFrame::Shadow frameShadow = QFrame::Plain;
    int lineWidth = 0;
    int midLineWidth = 0;
    bool autoFillBackground = false;
    bool styledBackground = false; // Qt::WA_StyledBackground
    QRegion mask;                  // empty: no mask
    QString styleSheet;
};

// Gives the combo box its chevron in the colour (alpha 0.76; an invalid
// colour draws nothing) and the style items, and restyles its popup.
void installDockComboBoxChevron(QComboBox *combo, const QColor &chevronColor, const DockComboBoxStyleItems &items);
// The chevron with empty style items and no colour: the system look.
void resetDockComboBoxStyle(QComboBox *combo);
// Brings the chevron of a combo box (if it has one) in line with the current
// settings and popup.
void restyleDockComboBoxes(QObject *combo);
// Whether the widget is a combo box marked as a dock combo box.
bool isDockComboBox(const QWidget *widget);
// Sets the top margin of the search field's layout so that the field sits
// 6 pixels below the combo boxes' visible frames.
void alignDockSearchField(QWidget *contents);

// Records the widget's frame, background attributes, mask and style sheet.
void captureWidgetChrome(WidgetChromeState &state, const QWidget *widget);
// Gives the widget the recorded look back, with the palette.
void restoreWidgetChrome(const WidgetChromeState &state, QWidget *widget, const QPalette &palette);
// No frame and no line widths on a QFrame; nothing for other widgets.
void clearFrame(QWidget *widget);
