/*
 * Converts between a preset number, the six appearance values and the settings record, and applies
 * the colour mode. A preset expands through presetChoices; in the other direction,
 * choicesFromSettings gathers the stored values and matchPreset names the preset they form. The
 * two tables must agree, or a preset just chosen would show as another one or as Custom.
 */
#include "appearancepresets.h"

#include "dockchromestyle.h"
#include "qtfeatures.h"
#include "settings.h"
#include "systempalette.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtGlobal>

// The values are positional: menus, docks, status bar, tool tips, keypad, editor style. Hybrid is
// Classic with themed docks.
AppearanceChoices presetChoices(int preset)
{
    switch (preset) {
    case int(AppearancePresetValue::Classic):
        return AppearanceChoices{0, 0, 0, 0, 1, 1};
    case int(AppearancePresetValue::Modern):
        return AppearanceChoices{1, 1, 1, 1, 0, 0};
    default:
        return AppearanceChoices{0, 1, 0, 0, 1, 1};
    }
}

// Classic and Hybrid differ only in docks, where any non-zero value counts as themed. The other
// fields must match exactly, so menus == 2 gives Custom.
PresetMatch matchPreset(const AppearanceChoices &c)
{
    const bool classicBase = c.menus == 0 && c.statusBar == 0 && c.toolTips == 0 && c.keypad == 1 && c.editorStyle == 1;
    if (classicBase)
        return c.docks == 0 ? PresetMatch::Classic : PresetMatch::Hybrid;
    const bool modern = c.menus == 1 && c.statusBar == 1 && c.toolTips == 1 && c.keypad == 0 && c.editorStyle == 0
                        && c.docks != 0;
    return modern ? PresetMatch::Modern : PresetMatch::Custom;
}

AppearanceChoices choicesFromSettings(const Settings *settings)
{
    Q_ASSERT(settings);
    return AppearanceChoices{settings->menuAppearance,      settings->dockAppearance,
                             settings->statusBarAppearance, settings->toolTipAppearance,
                             settings->keypadAppearance,    settings->editorDisplayStyle};
}

// Differs from nonZeroValue for values such as 2, which gives 0 here and 1 there.
int exactOneValue(int data)
{
    return data == 1 ? 1 : 0;
}

int nonZeroValue(int data)
{
    return data != 0 ? 1 : 0;
}

bool isValidColorMode(int mode)
{
    return mode >= 0 && mode <= 2;
}

void applyColorModeHint(int mode)
{
#if QT_VERSION >= QUARK_QT_SETS_COLOR_SCHEME()
    const Qt::ColorScheme scheme = mode == 1   ? Qt::ColorScheme::Light
                                   : mode == 2 ? Qt::ColorScheme::Dark
                                               : Qt::ColorScheme::Unknown;
    QGuiApplication::styleHints()->setColorScheme(scheme);
#else
    // The colour scheme hint cannot be set before Qt 6.8: a light or dark
    // application palette stands in for it.
    applyForcedModePalette(mode);
#endif
}

void applyInitialColorMode(const Settings &record)
{
    const Settings *settings = &record;
    // An out-of-range stored mode, such as 7, is applied as 0; the record itself is left
    // unchanged.
    applyColorModeHint(isValidColorMode(settings->systemColorMode) ? settings->systemColorMode : 0);
    installDockChromeStyle();
}
