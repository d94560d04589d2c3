// Dock content styling: the working parts of a dock's content widget (search
// fields, combo boxes, lists and trees with their headers, scroll areas, the
// "No match found" overlay, and the self-painting formula book browser, bit
// field and hover popups) in the look that "DockAppearance" asks for.
//
// Themed, the content takes surface level 2, borders and popups level 3,
// hover and inactive selection level 4, active selection the primary
// colours; every sheet is a fixed template filled with colour names first
// and numbers after. In the system look every widget gets its recorded
// native state back and the self-painting widgets get invalid colours.
//
// Header views are measured in their native look before they are themed, so
// that a themed header is as tall as a native one; the measurement is cached
// on the header and renewed only when an input of it changed or with force.
//
// Error discipline: nothing fails. A dock without content, a null widget or
// an unrelated widget is left alone. GUI thread only.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>

#include "appearance/themecolors.h"

class QAbstractScrollArea;
class QDockWidget;
class QHeaderView;
class QLineEdit;
class QMainWindow;
class QWidget;

inline constexpr const char *DockTextInputProperty = "quarkulatorDockTextInput";

// Styles the dock's content; widgets is the content widget followed by its
// descendants, as the dock appearance collected them.
void applyDockContentStyle(QMainWindow *window, QDockWidget *dock, const ThemeColors &colors,
                           const QList<QWidget *> &widgets, bool force);
// The tool-tip colours of a bit field or constants list ("ToolTipAppearance");
// nothing for other widgets.
void applyDockToolTipColors(QWidget *widget, const ThemeColors &colors);
// The search field's clear icon in the primary colours when focused, else level 3.
void applyDockSearchClearIcon(QLineEdit *lineEdit, const ThemeColors &colors, bool focused);
// The "No match found" overlays of the area's viewport in the pair's colours.
void restyleDockListNoMatchLabels(QAbstractScrollArea *area, const ThemeColorPair &pair);
// The corner between the area's scroll bars filled with the colour.
void styleScrollAreaCorner(QAbstractScrollArea *area, const QColor &color);
// What a cached header measurement depends on: font, system palette, DPI,
// direction, section count and per section its text, font, size hint and
// whether it has an icon.
QVariantList headerMeasurementInputs(const QHeaderView *header);

// The sheets of a themed dock, from the theme colours.
QString dockComboStyleSheet(const ThemeColors &colors);
QString dockPopupViewStyleSheet(const ThemeColors &colors);
QString dockLineEditStyleSheet(const ThemeColors &colors);
QString dockItemViewStyleSheet(const ThemeColors &colors);
QString dockHeaderStyleSheet(const ThemeColors &colors, int margin, int height);
