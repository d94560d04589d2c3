// Appearance presets: the six appearance choices of the settings (menus,
// docks, status bar, tool tips, keypad and editor style), the three style
// presets that set them at once, the matching that tells which preset the
// current choices form, and the system colour mode.
//
// Everything here except `applyInitialColorMode` and `applyColorModeHint` is
// pure: values in, values out, no widget and no settings record, so that the
// tables are tested headless.
//
// Conventions: for menus, docks, status bar and tool tips 0 is the system
// look and 1 the theme; for the keypad and the editor style 1 is Classic and
// 0 Modern. The colour mode is 0 (follow the system), 1 (light) or 2 (dark).
// Invariants: a normalised value is always 0 or 1. Nothing here fails: an
// unknown preset value means Hybrid, an unknown colour mode is refused by
// `isValidColorMode` and reads as 0 where a stored value is read.
#pragma once

class Settings;

// The style presets, in the order of their values.
enum class AppearancePresetValue { Classic = 0, Modern = 1, Hybrid = 2 };

// The six appearance choices, each normalised to 0 or 1.
struct AppearanceChoices {
    int menus = 0;
    int docks = 0;
    int statusBar = 0;
    int toolTips = 0;
    int keypad = 1;
    int editorStyle = 1;

    bool operator==(const AppearanceChoices &other) const = default;
};

// What the current choices show in the "Style Presets" menu.
enum class PresetMatch { Classic, Modern, Hybrid, Custom };

// The choices a preset stands for; any value other than Classic and Modern
// is Hybrid.
AppearanceChoices presetChoices(int preset);
// The preset the choices form, or Custom.
PresetMatch matchPreset(const AppearanceChoices &choices);
// The six choices of the settings record.
AppearanceChoices choicesFromSettings(const Settings *settings);

// An action's data as the stored value of an area: the menus, the keypad and
// the editor style store 1 only for 1; docks, status bar and tool tips store
// 1 for any non-zero value.
int exactOneValue(int data);
int nonZeroValue(int data);

// Whether a colour mode value is one of 0, 1 and 2.
bool isValidColorMode(int mode);
// The application's colour scheme hint for the mode: the light or dark
// scheme for 1 and 2, following the system otherwise. Before Qt 6.8, which
// cannot set the colour scheme, a light or dark application palette stands
// in for it (applyForcedModePalette).
void applyColorModeHint(int mode);
// At start-up, before the first window: the record's "SystemColorMode" as
// the application's colour scheme hint, then the dock chrome style over the
// application style.
void applyInitialColorMode(const Settings &record);
