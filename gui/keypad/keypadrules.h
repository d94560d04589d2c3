// The rules of the keypad panel, without a widget: which modes show a
// keypad and with which standard grid, the zoom levels, the mode a saved
// window puts back, the ids of the mode and zoom actions, the settings'
// custom keypad as keypad buttons, what a press of a standard or custom
// button does, the minimum size of the keypad area on a screen and where a
// window goes so that its new keypad keeps it on the screen.
//
// Keypad modes (the settings' "KeypadMode" and the keypad-mode actions):
// 0 none, 1 basic, 3 scientific wide, 4 scientific narrow, 5 custom; a saved
// 2 is read as 1. Zoom levels: 50, 75, 100, 150, 200 percent.
//
// Invariants: every function is pure and total: an unknown mode, zoom,
// button or action maps to the documented fallback, never to an error. Any
// thread.
#pragma once

#include "customkeypad.h"
#include "keypad/keypad.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// What the window does for a standard keypad button.
enum class KeypadPressEffect {
    None,      // not a button
    Type,      // type its text key by key
    Insert,    // insert its text through the input rules
    Evaluate,  // evaluate the expression
    Clear,     // empty the editor
    Backspace, // delete backward
};

// The minimum extent of the keypad area in one direction: the keypad's, but
// no more than room (what the screen leaves for the area in that direction)
// when that is positive; never negative.
int keypadAreaMinimumExtent(int keypadExtent, int room);
// The frame a window takes after its keypad changed, so that it lies inside
// the screen's available area: first no larger than the area, as far as the
// window's minimum frame size allows, then moved left and up by what passes
// the area's right and bottom edges, never past its left and top edges. A
// frame already inside stays as it is; an empty area changes nothing.
QRect windowFrameInsideArea(const QRect &frame, const QSize &minimumFrame, const QRect &available);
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
