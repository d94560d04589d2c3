// Menu appearance: the look of every menu and menu bar of the application,
// either the platform's own (the system look, "MenuAppearance" 0) or colours
// derived from the active colour scheme (the themed look, any other value),
// and the tinting of menu icons in the themed look.
//
// One application-wide event filter restyles each menu and menu bar when it
// is polished, shown, re-paletted or re-styled; bursts of such events fold
// into one deferred refresh of all widgets. A menu bar shown as a native menu
// bar always keeps the system look. A menu marked by styleMenuWhenFirstShown
// is passed over until it first opens and takes its look as it opens, so
// that a window's many menus cost nothing before they are used. Combo boxes are never touched here except
// those marked "quarkulatorDockComboBox", whose popups the dock combo boxes
// restyle themselves.
//
// Invariants: the filter ignores every event while it restyles (its own
// changes raise the events it watches); style sheets and palettes are set only
// when they differ; a tinted icon is rebuilt only when its source or its
// palette changed, and the untinted icon comes back with the system look.
// Themed colours are derived once per colour-scheme key and application Base
// colour and cached until refreshMenuAppearance.
//
// Nothing here fails: an invalid scheme falls back to "Terminal", then to the
// application palette. Without an application object no filter is made and
// the entry points only set properties and clear caches. GUI thread only.
#pragma once

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>

class QAbstractButton;
class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QObject;
class QPoint;
class QStyleOption;
class QWidget;

// The four colours that theme one menu or menu bar.
struct MenuColors {
    QColor background;    // of the menu or bar and the bases and buttons in it
    QColor text;
    QColor selection;     // highlighted item; for a menu also the border
    QColor selectionText;

    bool operator==(const MenuColors &other) const = default;
};

// Creates the application-wide filter once an application object exists.
void installMenuAppearanceFilter();
// Styles the widget and every menu below it now.
void applyMenuAppearance(QWidget *widget);
// Marks the menu to take its look when it first opens (its aboutToShow,
// before it is laid out) instead of now; until then every refresh passes it
// by. Nothing for a null menu or one already marked.
void styleMenuWhenFirstShown(QMenu *menu);
// Drops the colour caches and restyles every widget now and once more after
// the events already queued.
void refreshMenuAppearance();
// Gives the object and every menu below it explicit colours for the current
// colour scheme, then styles it.
void setMenuThemeColors(QObject *object, const QColor &background, const QColor &text,
                        const QColor &selection, const QColor &selectionText);
// The explicit colours stored for the current scheme, else the derived ones
// for a menu bar or for a menu.
MenuColors menuThemeColors(const QObject *object);
// "ColorSchemeName", "|", "CustomColorSchemeJson".
QString menuSchemeKey();
// The palette the widget has in the system look, every brush explicit.
QPalette menuPaletteFor(const QWidget *widget);
// The palette of the combo box's popup in the system look.
QPalette comboPopupPalette(const QComboBox *combo);
// The palette with every brush of the three colour groups explicitly set.
QPalette resolvedPalette(const QPalette &palette);
// A menu item's size: for a menu with a style sheet never narrower than the
// classic style makes it, the computed height kept; otherwise the computed size.
QSize menuSizeHint(const QStyleOption *option, const QSize &contentsSize, const QSize &computed,
                   const QWidget *widget);
// Gives a context menu the interface's reading direction. A menu otherwise
// takes the direction of the widget it belongs to, and several widgets keep
// their contents left to right in every language (the history display, the
// dock lists, the keypad); the menu's own texts read in the interface's
// direction all the same. Sub-menus opened from the menu follow it. For a
// menu made for one showing: it keeps this direction until it is deleted.
// Nothing for a null menu.
void takeInterfaceDirection(QMenu *menu);
// Shows the widget's own actions as its context menu (what
// Qt::ActionsContextMenu shows), in the interface's direction, at a point
// given in the coordinates of the widget's viewport for a scroll area and
// of the widget itself otherwise (those of customContextMenuRequested).
// Nothing when the widget has no actions. Returns when the menu has closed.
void execActionsContextMenu(QWidget *widget, const QPoint &pos);
// Sets a menu's title; nothing for a null menu. The menu bars showing the
// menu lay out their entries again afterwards.
void setMenuTitle(QMenu *menu, const QString &title);

// Tinted menu icons: a null palette puts the untinted icon back.
void setMenuIconTint(QAction *action, const QPalette *palette);
void setButtonIconTint(QAbstractButton *button, const QPalette *palette);
void tintMenuActionIcons(QMenu *menu, const QPalette *palette);
// The bar's extension button ("qt_menubar_ext_button"), when it has one.
void tintMenuBarExtensionButton(QMenuBar *bar, const QPalette *palette);
