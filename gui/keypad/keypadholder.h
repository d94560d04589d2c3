// The keypad of one main window: the keypad widget, the container that
// centres it under the panes, the frameless scroll area that holds the
// container, the keypad mode and the zoom, and the rules
// that turn modes, zooms, presses and the settings' custom keypad into what
// the window builds.
//
// Keypad modes (the settings' "KeypadMode" and the keypad-mode actions):
// 0 none, 1 basic, 3 scientific wide, 4 scientific narrow, 5 custom; a saved
// 2 is read as 1. Zoom levels: 50, 75, 100, 150, 200 percent.
//
// Invariants: `keypad`, `container`, `boxLayout` and `scrollArea` are all
// null or all set (the keypad inside the box layout of the container, the
// container the widget of the scroll area). The scroll area asks for the
// keypad's full size, but its minimum width is never more than the width
// its window's screen leaves for it, so that the keypad never pushes the
// window past the screen: where it does not fit it scrolls sideways. Where
// it fits it looks and measures exactly as the bare container. The holder
// owns no widget (they are children of the window's central area) but is
// the one place that creates and removes them. The rules are pure functions
// without state. GUI thread only.
#pragma once

#include "customkeypad.h"
#include "keypad/keypad.h"

#include <QList>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QObject;
class QScrollArea;
class QWidget;

// What the window does for a standard keypad button.
enum class KeypadPressEffect {
    None,      // not a button
    Type,      // type its text key by key
    Insert,    // insert its text through the input rules
    Evaluate,  // evaluate the expression
    Clear,     // empty the editor
    Backspace, // delete backward
};

struct KeypadHolder {
    Keypad *keypad = nullptr;
    QWidget *container = nullptr;
    QHBoxLayout *boxLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    int mode = 0;
    int zoom = 100;

    // Builds the container with the keypad of the current mode and zoom
    // centred in it inside the scroll area, adds the scroll area to host
    // (its parent: the host layout's widget) and shows it; the keypad is made
    // once the container is in place. Nothing when a keypad exists.
    // Returns the new keypad, or null.
    Keypad *create(QBoxLayout *host, const CustomKeypadLayout &customLayout);
    // Drops every connection between owner and the keypad, takes the
    // scroll area out of host and deletes it with the keypad and the
    // container (later when deferred). Nothing
    // without a keypad.
    void remove(QObject *owner, QBoxLayout *host, bool deferred);
};

// The minimum width of the keypad area: the keypad's width, but no more
// than availableWidth (the screen's available width less the window's
// frame and margins) when that is positive; never negative.
int keypadAreaMinimumWidth(int keypadWidth, int availableWidth);
// Whether a mode shows a keypad: 1, 3, 4, 5.
bool keypadModeShowsKeypad(int mode);
// The standard layout of a mode: 1 for 1, 2 for 4, 0 otherwise.
int keypadLayoutForMode(int mode);
// 50, 75, 100, 150 or 200.
bool isKeypadZoomLevel(int zoom);
// The mode a saved window state puts back: outside 0..5 the current one;
// 2 as 1; 0 when not visible or when the mode shows no keypad.
int restoredKeypadMode(bool visible, int mode, int currentMode);
// The id of the keypad-mode action for a mode; viewKeypadDisabled for any
// mode that shows none.
QString keypadModeActionId(int mode);
// The id of the keypad-zoom action; viewKeypadZoom100 for unknown zooms.
QString keypadZoomActionId(int zoom);
// The settings' custom keypad as keypad buttons, the cells outside its grid
// left out.
QList<Keypad::CustomButton> customKeypadButtons(const CustomKeypadLayout &layout);
// What pressing a standard button does; the text comes from
// Keypad::defaultButtonText.
KeypadPressEffect keypadPressEffect(int button);
// What pressing a custom button does: InsertText types its text, the other
// actions act; None for unknown actions.
KeypadPressEffect customKeypadPressEffect(int action);
