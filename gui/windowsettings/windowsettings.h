// The settings owner of one main window: the entries of the Settings menu
// and the status choices, each writing its field of the settings record and
// saying what changed; the steps that bring the window's actions, bars and
// editors in line with the record; the reset and the save of the record; and
// the window's status choices (angle unit, result format and precision, kept
// per window and made global when the window is activated).
//
// The menu's entries are rows of one table (windowsettings_menu.cpp): each
// names the setting, the rule by which the menu choice changes it and what
// follows from it. A row writes one field (or the few a choice implies)
// through change(), so that it reaches the settings file on the next turn of
// the event loop, updates the engine's process-wide state that belongs to
// it, brings the entries of every window in step where the choice is global,
// and emits its change signal; a row that finds its value unchanged does
// nothing. What a change means for the panes (redrawn results, a refreshed
// preview, the editors' switches, the built-in variables) is told by a
// signal, which the window connects to the panes. The steps run in the
// order the window's applySettings lists them; each touches only what its
// name says and reads the record as it is. The status choices start as the record's and are
// changed by the status-choice entries, a restore, or a copy from another
// window.
//
// The rest of the window layer changes the record only through this owner:
// change() writes a field, hands the settings the editors and result
// displays read to those of every window, says that a setting changed and
// has the settings file written once the event loop turns; the composite setters, the
// session layout's save and the adoption of a session file's global
// definitions are members here too.
//
// The status bar is the window's; its indicators (captions, buttons,
// separators) are made, kept and removed here.
//
// The owner knows its window only as a QMainWindow (its bars, flags and
// dialogs' parent) and its actions through the window's ActionRegistry; the
// owners of the other open windows, which a global choice brings in step,
// and the editors of its window's panes come through the SettingsPeers its
// window hands it.
//
// Invariants: a WindowSettings is a child of its window and lives as long as
// it; the indicator widgets are all null or all live children of the
// window's status bar; at most one window has a save of the record due, and
// it writes the file on the next turn of the event loop. Errors: a record
// that cannot be written is told through settingsFileWritten (saveNow, a
// requested save) or answered false (resetRecord); nothing throws. GUI
// thread only.
#pragma once

#include "dialogs/resultslotsdialog.h"
#include "settings.h"

#include <QList>
#include <QObject>

#include <functional>

class ActionRegistry;
class Editor;
class QAction;
class QEvent;
class QLabel;
class QMainWindow;
class QMenu;
class QPoint;
class QPushButton;
class QTimer;
class QWidget;
class Session;
class WindowSettings;

// The widgets of the status bar's indicators, null while the bar is not
// shown: per indicator its container, bold caption and flat button, and
// the separators before the precision and the angle unit.
struct StatusIndicatorWidgets {
    QWidget *formatIndicator = nullptr;
    QLabel *formatCaption = nullptr;
    QPushButton *formatButton = nullptr;
    QWidget *precisionIndicator = nullptr;
    QLabel *precisionCaption = nullptr;
    QPushButton *precisionButton = nullptr;
    QWidget *angleIndicator = nullptr;
    QLabel *angleCaption = nullptr;
    QPushButton *angleButton = nullptr;
    QLabel *formatSeparator = nullptr;
    QLabel *precisionSeparator = nullptr;
};

// What an owner reaches beyond its own window, filled in by the window that
// makes it. Both are set (asserted at construction).
struct SettingsPeers {
    // The owners of the open windows, in the order the windows were opened;
    // a window whose owner is not made yet is left out.
    std::function<QList<WindowSettings *>()> openOwners;
    // The editors of the owner's window's panes, in the panes' order.
    std::function<QList<Editor *>()> paneEditors;
};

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

// The entries of the Settings menu (and the window switches of the View
// menu) that change a setting, one row each in the owner's menu table
// (windowsettings_menu.cpp), in the table's order.
enum class SettingsEntry {
    AngleUnitDegree,
    AngleUnitRadian,
    AngleUnitGradian,
    AngleUnitTurn,
    AngleUnitRevolution,
    ResultFormatGeneral,
    ResultFormatFixed,
    ResultFormatScientific,
    ResultFormatEngineering,
    ResultFormatRational,
    ResultFormatBinary,
    ResultFormatOctal,
    ResultFormatHexadecimal,
    ResultFormatSexagesimal,
    Precision0Digits,
    Precision2Digits,
    Precision3Digits,
    Precision8Digits,
    Precision15Digits,
    Precision50Digits,
    PrecisionAutomatic,
    PrecisionCustom,
    ComplexCartesian,
    ComplexPolar,
    ComplexTrigonometric,
    ComplexCis,
    ComplexPolarAngle,
    ImaginaryUnitI,
    ImaginaryUnitJ,
    RoundingMode,
    UnitNegativeExponentStyle,
    DigitGrouping,
    UpDownArrowBehavior,
    SubsequentLaunchAction,
    RadixAutomatic,
    RadixBoth,
    RadixComma,
    RadixDot,
    DigitGroupingIntegerPartOnly,
    SimplifyResultExpressions,
    HoverHighlightResults,
    SyntaxHighlighting,
    AutoAns,
    AutoCompletionBuiltInFunctions,
    AutoCompletionBuiltInVariables,
    AutoCompletionLongFormUnits,
    AutoCompletionUserFunctions,
    AutoCompletionUserVariables,
    AutoResultToClipboard,
    LeaveLastExpression,
    WindowPositionSave,
    AutoCalc,
    AutoCompletion,
    AutoCompletionAcceptWithEnter,
    AutomaticInputAdjustments,
    CursorBlinking,
    EscapeClearsEditor,
    InputDigitGrouping,
    RemoveTrailingZeroes,
    SkipClearSessionConfirmation,
    OpenPrivateTabOnStartup,
    AlwaysOnTop,
    FullScreen,
    MenuBarVisible,
    Count
};

class WindowSettings : public QObject
{
    Q_OBJECT

public:
    // window: the parent, whose bars and flags the steps set; actions: the
    // window's registry of actions, groups and menus (not null; filled later
    // by the window, before the first step runs); wayland: the window system
    // gives a window no say in its stacking, so the always-on-top choice is
    // stored but not applied; peers: the other owners and the pane editors.
    WindowSettings(QMainWindow *window, ActionRegistry *actions, bool wayland, SettingsPeers peers);
    // A save this window still owes is handed to another window.
    ~WindowSettings() override;

    // Runs one step; initial on the pass at construction.
    void applyStep(SettingsStep step, bool initial);

    // Writes one field of the settings record: the way the window layer
    // changes a setting. A value the field holds already changes nothing;
    // a new one is written, settingChanged is emitted and a save of the
    // settings file is requested (requestSave). True when the field changed.
    template <typename T>
    bool change(T Settings::*field, const T &value)
    {
        Q_ASSERT(field);
        if (settings->*field == value)
            return false;
        settings->*field = value;
        recordChanged();
        return true;
    }
    // The settings record as it stands, for the collaborators that read it.
    const Settings &record() const { return *settings; }
    // Asks for the settings file to be written once control returns to the
    // event loop; the requests of every window in one turn of the loop make
    // one write, and a write made meanwhile (saveNow, resetRecord) serves
    // them. Its outcome is told as saveNow tells it.
    void requestSave();

    // The user's shortcut overrides, as the record keeps them.
    void setKeyBindingOverrides(const KeyBindings::Overrides &overrides);
    // The global definitions text, as the record keeps it.
    void setStartupDefinitions(const QString &text);
    // The number-format style, with the radix character and digit grouping
    // that follow from it.
    void setNumberFormatStyle(int style);
    // The first-start question for the number format marked as asked in the
    // record, so that no window asks it again; no save is requested: the
    // answer, or the save at quit, writes the style, so a program that ends
    // while the question is open asks it again at its next start.
    void markNumberFormatAsked();
    // The result lines as the result lines dialog gives them: each line's
    // notation, precision and complex form, the extra lines' switches,
    // complex numbers on for every line.
    void setResultLines(const ResultSlotsDialog::Lines &lines);
    // The global definitions a session file just read lists, when the record
    // holds none (Session::startupDefinitionsAfterRead).
    void adoptLegacyDefinitions(const Session &read);
    // The session layout document written into the record and, at once, as
    // the only key written, into the settings file; a failure is told as
    // saveNow tells it. The rest of the record is not written here.
    bool saveLayoutDocument(const QString &document);
    // The session layout document written into the record alone: the next
    // write of the settings file takes it there with every other setting.
    void putLayoutDocument(const QString &document);

    // The record back to its defaults, written to the settings file, and
    // the engine's process-wide state that follows it; false, with the
    // engine untouched, when the file could not be written.
    bool resetRecord();
    // Writes the settings file now and tells the outcome (settingsFileWritten);
    // a requested save is then no longer due.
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
    // Shows the indicators that fit the status bar's width.
    void fitStatusBar();
    // The translated name of the window's angle unit.
    QString angleUnitDisplayName() const;
    // A click or context-menu request on a status caption opens its menu;
    // true when the event was one and is consumed. For the window's event
    // filter.
    bool handleStatusCaptionEvent(QObject *watched, QEvent *event);
    // The indicators' widgets as they stand.
    StatusIndicatorWidgets statusIndicators() const;
    // Shows this window's status choices in the actions of every window.
    void syncStatusChoiceActions();
    // Makes this window's status choices the global settings; signals what
    // changed.
    void commitStatusChoices();
    // Checks the angle, format and precision actions of this window.
    void checkStatusChoiceActions(char angle, char format, int precision);
    // Checks the precision action of the stored "MainPrecision".
    void checkPrecisionAction();
    // Sets or clears the window's stays-on-top hint, keeping its position
    // and visibility.
    void applyStaysOnTopHint(bool onTop);
    // The status bar shown or hidden as in source's window, and the View
    // entry checked to match; the record is left as it is.
    void copyStatusBarFrom(const WindowSettings &source);

    // Runs the Settings menu's entry: the row of the menu table that names
    // it writes its setting (the switch's state `on`, or the data of the
    // group's `chosen` action) and applies what follows from it. An entry
    // that finds its setting unchanged does nothing.
    void choose(SettingsEntry entry, bool on = false, QAction *chosen = nullptr);
    // Writes "MainType" or "MainPrecision" and the window's copy, unless
    // both hold the value already.
    void setResultFormat(char letter);
    void setResultPrecision(int precision);
    // The status bar shown or hidden, as the record keeps it.
    void setStatusBarVisible(bool visible);
    // The window's opacity one step lower (down to 0.4) or higher (up to 1).
    void decreaseOpacity();
    void increaseOpacity();

public slots:
    // The menus the status bar's indicators open.
    void showAngleModeContextMenu(const QPoint &pos);
    void showResultFormatContextMenu(const QPoint &pos);
    void showPrecisionContextMenu(const QPoint &pos);
    // The number-format style (radix character and digit grouping) and the
    // result lines, each in its dialog over the window.
    void showNumberFormatDialog();
    void showResultSlotsDialog();

signals:
    // Settings that every pane follows.
    void radixCharacterChanged();
    void angleUnitChanged();
    void complexNumbersChanged();
    void resultFormatChanged();
    void resultPrecisionChanged();
    void resultRoundingModeChanged();
    void colorSchemeChanged();
    void syntaxHighlightingChanged();
    void menuAppearanceChanged();
    void languageChanged();
    // The result texts read otherwise: the history redrawn, the preview
    // refreshed.
    void resultTextsChanged();
    // The preview reads otherwise (the unit exponents).
    void previewChanged();
    // The letter of the imaginary unit changed: the built-in variables
    // follow it.
    void imaginaryUnitChanged();
    // This window's editor switches and its displays' hover highlight.
    void autoCalcChanged(bool enabled);
    void autoCompletionChanged(bool enabled);
    void hoverHighlightChanged(bool enabled);
    // The result lines dialog applied its settings with complex numbers on:
    // the built-in variables follow.
    void resultSlotsApplied();
    // A field of the settings record took a new value through change().
    void settingChanged();
    // The settings file was written (ok) or not (message tells why).
    void settingsFileWritten(const QString &path, bool ok, const QString &message);
    // The whole record goes to the settings file now (saveNow): the session
    // layout document, which records the same windows as the view settings
    // do, may be put into the record first (putLayoutDocument), so that one
    // write takes both.
    void recordAboutToBeWritten();

private:
    void createStatusBar();
    // The precision menu, built afresh for each opening; the caller owns it.
    QMenu *createPrecisionMenu();
    // What the result lines dialog applied to the settings: the engine's
    // complex-number state, the status choices and every preview.
    void handleResultSlotsApplied();

    // The status choices through their rule, with the signal of each.
    void setAngleMode(char letter);
    void setComplexForm(char letter);
    void setImaginaryUnit(char letter);
    void setRadixCharacter(char radix);
    // Asks for 0 to 50 fractional digits.
    void setResultPrecisionCustom();
    // A choice carried in the data of a group's action; a null action, or
    // data outside the setting's range, changes nothing.
    void chooseFromGroup(SettingsEntry entry, QAction *chosen);
    // Writes the field and keeps every window on top, or none, each with its
    // entry checked to match.
    void setAlwaysOnTopEnabled(bool enabled);
    // The window switches of the View menu: each writes its field and
    // changes this window.
    void setFullScreenEnabled(bool enabled);
    void setMenuBarVisible(bool visible);
    // Saved to the settings file at once, and shown in every window.
    void setOpenPrivateTabOnStartupEnabled(bool enabled);
    // Stores a status choice: nothing when the setting and the window's copy
    // both hold value; otherwise both take it (the setting through change),
    // the texts and every window's entries follow, and true tells the caller
    // to signal.
    template <typename T>
    bool storeStatusChoice(T Settings::*field, T &windowCopy, T value);
    // Fields of the record were just written as one choice: the widgets
    // handed their settings again, settingChanged once and one save requested.
    void recordChanged();
    // Hands the record's editor, result display and highlighter settings,
    // the evaluation context among them, to those of every window (this one
    // among them) and of the dialogs over them, as the record holds them
    // now. Every path that changes a setting of the context ends here.
    void handSettingsToWidgets() const;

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
    // The complex form's and the imaginary unit's entries as the record
    // holds them.
    void checkComplexEntries();
    void applyRounding(bool initial);
    void applyUnitExponentStyle(bool initial);
    void applySlotSwitches(bool initial);
    void applyCompletion(bool initial);
    void applyEditingSwitches(bool initial);
    void applyEditorSwitches(bool initial);
    void applyHoverHighlight(bool initial);
    void applyAutoResultToClipboard(bool initial);
    void applySimplifyResultExpressions(bool initial);

    // The one save due is dropped, its timer stopped.
    static void cancelRequestedSave();
    // Tells the outcome of a write of the settings file (settingsFileWritten).
    void reportSave(bool saved, const QString &errorText);

    QMainWindow *window;
    ActionRegistry *actions;
    SettingsPeers peers;
    bool wayland;
    Settings *settings;
    // Single-shot, zero interval: the save this window was asked for.
    QTimer *saveTimer;
    char currentAngleUnit = 'd';
    char currentResultFormat = 'g';
    int currentPrecision = -1;
    QWidget *angleIndicator = nullptr;
    QLabel *angleCaption = nullptr;
    QPushButton *angleButton = nullptr;
    QWidget *formatIndicator = nullptr;
    QLabel *formatCaption = nullptr;
    QPushButton *formatButton = nullptr;
    QWidget *precisionIndicator = nullptr;
    QLabel *precisionCaption = nullptr;
    QPushButton *precisionButton = nullptr;
    QLabel *formatSeparator = nullptr;
    QLabel *precisionSeparator = nullptr;
};
