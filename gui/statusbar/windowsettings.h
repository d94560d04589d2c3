// The settings side of one main window: the steps that bring the window's
// actions, bars and editors in line with the settings record, the reset of
// the record, its save, and the window's status choices (angle unit, result
// format and precision, kept per window and made global when the window is
// activated).
//
// The steps run in the order the window's applySettings lists them; each
// touches only what its name says and reads the record as it is. The status
// choices start as the record's and are changed by the status-choice slots,
// a restore, or a copy from another window.
//
// Invariants: a WindowSettings is a child of its window and lives as long as
// it; it holds no widget of its own. Errors: a record that cannot be written
// is told in the state label (saveNow) or answered false (resetRecord);
// nothing throws. GUI thread only.
#pragma once

#include "settings.h"

#include <QObject>

class MainWindow;

// The steps of applySettings that only bring the window in line with the
// settings record, in the order they run there.
enum class SettingsStep {
    ApplyColorMode,
    CheckAreaAppearances,
    CheckMenuAppearance,
    CopyStatusChoices,
    ApplyStatusBar,
    ApplyMenuBarAndFullScreen,
    CheckAlwaysOnTop,
    CheckAngleUnit,
    CheckBehaviour,
    CheckLaunchAction,
    CheckResultFormat,
    EnableComplexNumbers,
    CheckComplexChoices,
    ApplyRounding,
    ApplyUnitExponentStyle,
    ApplySlotSwitches,
    ApplyCompletion,
    ApplyEditingSwitches,
    ApplyEditorSwitches,
    ApplyHoverHighlight,
    ApplyAutoResultToClipboard,
    ApplySimplifyResultExpressions,
    Count
};

class WindowSettings : public QObject
{
    Q_OBJECT

public:
    explicit WindowSettings(MainWindow *window);

    // Runs one step; initial on the pass at construction.
    void applyStep(SettingsStep step, bool initial);

    // Writes one field of the settings record: the way the window layer
    // changes a setting.
    template <typename T>
    void change(T Settings::*field, const T &value)
    {
        Settings::instance()->*field = value;
    }

    // The user's shortcut overrides, as the record keeps them.
    void setKeyBindingOverrides(const KeyBindings::Overrides &overrides);
    // The global definitions text, as the record keeps it.
    void setStartupDefinitions(const QString &text);
    // The number-format style, with the radix character and digit grouping
    // that follow from it.
    void setNumberFormatStyle(int style);

    // The record back to its defaults, written to the settings file, and
    // the engine's process-wide state that follows it; false, with the
    // engine untouched, when the file could not be written.
    bool resetRecord();
    // Writes the settings file now; a failure is told in the state label.
    bool saveNow();

    // The window's status choices.
    char angleUnit() const;
    char resultFormat() const;
    int precision() const;
    // Takes the status choices as they are given (a restore, a copy from a
    // window); nothing else follows.
    void setStatusChoices(char angle, char format, int precision);
    // Captions and button texts from the status choices, then the fit.
    void refreshStatusIndicators();
    // Shows this window's status choices in the actions of every window.
    void syncStatusChoiceActions();
    // The status bar shown or hidden as in source's window, and the View
    // entry checked to match; the record is left as it is.
    void copyStatusBarFrom(const WindowSettings &source);

private:
    // One member per step, with the body the step has.
    void applyColorMode(bool initial);
    void checkAreaAppearances(bool initial);
    void checkMenuAppearance(bool initial);
    void copyStatusChoices(bool initial);
    void applyStatusBar(bool initial);
    void applyMenuBarAndFullScreen(bool initial);
    void checkAlwaysOnTop(bool initial);
    void checkAngleUnit(bool initial);
    void checkBehaviour(bool initial);
    void checkLaunchAction(bool initial);
    void checkResultFormat(bool initial);
    void enableComplexNumbers(bool initial);
    void checkComplexChoices(bool initial);
    void applyRounding(bool initial);
    void applyUnitExponentStyle(bool initial);
    void applySlotSwitches(bool initial);
    void applyCompletion(bool initial);
    void applyEditingSwitches(bool initial);
    void applyEditorSwitches(bool initial);
    void applyHoverHighlight(bool initial);
    void applyAutoResultToClipboard(bool initial);
    void applySimplifyResultExpressions(bool initial);

    MainWindow *window;
};
