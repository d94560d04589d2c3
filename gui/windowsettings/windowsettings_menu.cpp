// The settings owner of one main window (see windowsettings.h): the status
// choices and the Settings menu's table, one row per entry. A row writes its
// field through change() (saved on the next turn of the event loop), updates
// the engine's process-wide state where there is one and says what changed;
// a row that finds its value unchanged does nothing.
#include "windowsettings.h"

#include "dialogs/numberformatdialog.h"
#include "dialogs/resultslotsdialog.h"
#include "editor/editor.h"
#include "evalcontext.h"
#include "keys/actionregistry.h"
#include "settings.h"
#include "settingsactions.h"
#include "statusbar/statusindicators.h"
#include "units.h"
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenuBar>

#include <iterator>

namespace {

using SettingsActions::checkAction;
using SettingsActions::checkActionQuietly;
using SettingsActions::checkGroupEntry;
using SettingsActions::isRoundingLetter;

// The owners of the open windows, and `self` after them when its window is
// not among them.
QList<WindowSettings *> ownersInStep(QList<WindowSettings *> open, WindowSettings *self)
{
    if (!open.contains(self))
        open.append(self);
    return open;
}

// Every editor below the window, in the panes and elsewhere.
QList<Editor *> editorsOf(const QWidget *window)
{
    return window->findChildren<Editor *>();
}

} // namespace

template <typename T>
bool WindowSettings::storeStatusChoice(T Settings::*field, T &windowCopy, T value)
{
    if (settings->*field == value && windowCopy == value)
        return false;
    change(field, value);
    windowCopy = value;
    refreshStatusIndicators();
    syncStatusChoiceActions();
    return true;
}

// ---- status choices -------------------------------------------------------------------------

void WindowSettings::commitStatusChoices()
{
    const bool angleChanged = settings->angleMode != currentAngleUnit;
    const bool formatChanged = settings->mainType != currentResultFormat;
    const bool precisionChanged = settings->mainPrecision != currentPrecision;
    change(&Settings::angleMode, currentAngleUnit);
    change(&Settings::mainType, currentResultFormat);
    change(&Settings::mainPrecision, currentPrecision);
    syncStatusChoiceActions();
    if (angleChanged) {
        emit angleUnitChanged();
    }
    if (formatChanged)
        emit resultFormatChanged();
    if (precisionChanged)
        emit resultPrecisionChanged();
}

void WindowSettings::syncStatusChoiceActions()
{
    for (WindowSettings *owner : peers.openOwners())
        owner->checkStatusChoiceActions(currentAngleUnit, currentResultFormat, currentPrecision);
}

void WindowSettings::checkStatusChoiceActions(char angle, char format, int precisionArg)
{
    const QString angleId = StatusIndicators::angleActionId(angle);
    checkAction(actions->action(angleId.isEmpty() ? QStringLiteral("settingsAngleUnitDegree") : angleId));
    checkAction(actions->action(StatusIndicators::resultFormatActionId(format)));
    checkAction(actions->action(StatusIndicators::precisionActionId(precisionArg)));
}

void WindowSettings::checkPrecisionAction()
{
    checkAction(actions->action(StatusIndicators::precisionActionId(settings->mainPrecision)));
}

void WindowSettings::setAngleMode(char letter)
{
    if (!storeStatusChoice(&Settings::angleMode, currentAngleUnit, letter))
        return;
    emit angleUnitChanged();
}


void WindowSettings::setResultFormat(char letter)
{
    if (!storeStatusChoice(&Settings::mainType, currentResultFormat, letter))
        return;
    emit resultFormatChanged();
}


void WindowSettings::setResultPrecision(int precisionArg)
{
    if (!storeStatusChoice(&Settings::mainPrecision, currentPrecision, precisionArg))
        return;
    emit resultPrecisionChanged();
}


void WindowSettings::setResultPrecisionCustom()
{
    bool ok = false;
    const int offered = settings->mainPrecision < 0 ? 8 : settings->mainPrecision;
    const int value = QInputDialog::getInt(window, QCoreApplication::translate("MainWindow", "Custom Precision"),
                                           QCoreApplication::translate("MainWindow", "Fractional digits:"), offered,
                                           0, 50, 1, &ok);
    if (ok)
        setResultPrecision(value);
    // A cancelled dialog leaves the entry of the stored precision checked,
    // not the custom entry that opened it.
    checkPrecisionAction();
}

// ---- complex numbers ------------------------------------------------------------------------

void WindowSettings::setComplexForm(char letter)
{
    if (settings->mainComplexForm == letter)
        return;
    settings->complexNumbers = true;
    settings->secondaryComplexEnabled = settings->tertiaryComplexEnabled = true;
    settings->quaternaryComplexEnabled = settings->quinaryComplexEnabled = true;
    settings->mainComplexForm = letter;
    settings->secondaryComplexForm = settings->tertiaryComplexForm = letter;
    settings->quaternaryComplexForm = settings->quinaryComplexForm = letter;
    recordChanged();
    for (WindowSettings *owner : ownersInStep(peers.openOwners(), this))
        owner->checkComplexEntries();
    refreshStatusIndicators();
    emit resultFormatChanged();
}


void WindowSettings::setImaginaryUnit(char letter)
{
    if (settings->imaginaryUnit == letter)
        return;
    settings->complexNumbers = true;
    settings->imaginaryUnit = letter;
    recordChanged();
    for (WindowSettings *owner : ownersInStep(peers.openOwners(), this))
        owner->checkComplexEntries();
    // i and j are redefined for the new letter.
    emit imaginaryUnitChanged();
    refreshStatusIndicators();
    emit complexNumbersChanged();
    emit resultFormatChanged();
}


// ---- the menu table -------------------------------------------------------------------------

namespace {

// How a menu entry changes the record.
enum class Rule {
    AngleUnit,        // the status choice of the angle unit: value is its letter
    ResultFormat,     // the status choice of the notation: value is its letter;
                      // the indicator texts are refreshed even when unchanged
    Precision,        // the status choice of the precision: value is the digits
    CustomPrecision,  // the precision asked for in a dialog
    ComplexForm,      // the form of complex results on every line: value is its letter
    ImaginaryUnit,    // the letter of the imaginary unit: value
    Radix,            // the radix character: value, 0 for the locale's
    Switch,           // the switch's field takes the entry's checked state
    Group,            // the data of the group's chosen action (chooseFromGroup)
    OpenPrivateTab,   // a switch saved at once and shown in every window
    AlwaysOnTop,      // the window switches
    FullScreen,
    MenuBar,
};

// What follows a switch's new state in each window. Every switch is kept in
// step: its entry is checked in every window and the effect reaches every
// window, whichever window's menu turned it.
enum class Follow {
    Nothing,                     // the field is read where it is used
    AutoCalc,                    // autoCalcChanged
    AutoCompletion,              // autoCompletionChanged
    HoverHighlight,              // hoverHighlightChanged
    Highlighting,                // syntaxHighlightingChanged
    ResultTexts,                 // resultTextsChanged
    ResultTextsAndHighlighting,  // both
    InputMode,                   // every editor's input mode refreshed
    CursorBlinking,              // every editor's cursor blinking set
    LiveResult,                  // every editor's live result refreshed
};

struct MenuRow {
    SettingsEntry entry;
    const char *actionId;             // the action, or the group, that chooses it
    const char *name;                 // the setter the entry stands for
    Rule rule;
    int value = 0;                    // the letter or digits a choice writes
    bool Settings::*field = nullptr;  // a switch's field
    Follow follow = Follow::Nothing;
};

using E = SettingsEntry;
using R = Rule;
using F = Follow;
using S = Settings;

// The rows in the order of SettingsEntry.
// clang-format off
const MenuRow menuRows[] = {
    {E::AngleUnitDegree, "settingsAngleUnitDegree", "setAngleModeDegree", R::AngleUnit, 'd'},
    {E::AngleUnitRadian, "settingsAngleUnitRadian", "setAngleModeRadian", R::AngleUnit, 'r'},
    {E::AngleUnitGradian, "settingsAngleUnitGradian", "setAngleModeGradian", R::AngleUnit, 'g'},
    {E::AngleUnitTurn, "settingsAngleUnitTurn", "setAngleModeTurn", R::AngleUnit, 't'},
    {E::AngleUnitRevolution, "settingsAngleUnitRevolution", "setAngleModeRevolution", R::AngleUnit, 'v'},
    {E::ResultFormatGeneral, "settingsResultFormatGeneral", "setResultFormatGeneral", R::ResultFormat, 'g'},
    {E::ResultFormatFixed, "settingsResultFormatFixed", "setResultFormatFixed", R::ResultFormat, 'f'},
    {E::ResultFormatScientific, "settingsResultFormatScientific", "setResultFormatScientific", R::ResultFormat, 'e'},
    {E::ResultFormatEngineering, "settingsResultFormatEngineering", "setResultFormatEngineering", R::ResultFormat, 'n'},
    {E::ResultFormatRational, "settingsResultFormatRational", "setResultFormatRational", R::ResultFormat, 'r'},
    {E::ResultFormatBinary, "settingsResultFormatBinary", "setResultFormatBinary", R::ResultFormat, 'b'},
    {E::ResultFormatOctal, "settingsResultFormatOctal", "setResultFormatOctal", R::ResultFormat, 'o'},
    {E::ResultFormatHexadecimal, "settingsResultFormatHexadecimal", "setResultFormatHexadecimal", R::ResultFormat, 'h'},
    {E::ResultFormatSexagesimal, "settingsResultFormatSexagesimal", "setResultFormatSexagesimal", R::ResultFormat, 's'},
    {E::Precision0Digits, "settingsResultFormat0Digits", "setResultPrecision", R::Precision, 0},
    {E::Precision2Digits, "settingsResultFormat2Digits", "setResultPrecision2Digits", R::Precision, 2},
    {E::Precision3Digits, "settingsResultFormat3Digits", "setResultPrecision3Digits", R::Precision, 3},
    {E::Precision8Digits, "settingsResultFormat8Digits", "setResultPrecision8Digits", R::Precision, 8},
    {E::Precision15Digits, "settingsResultFormat15Digits", "setResultPrecision15Digits", R::Precision, 15},
    {E::Precision50Digits, "settingsResultFormat50Digits", "setResultPrecision50Digits", R::Precision, 50},
    {E::PrecisionAutomatic, "settingsResultFormatAutoPrecision", "setResultPrecisionAutomatic", R::Precision, -1},
    {E::PrecisionCustom, "settingsResultFormatCustomDigits", "setResultPrecisionCustom", R::CustomPrecision},
    {E::ComplexCartesian, "settingsResultFormatCartesian", "setResultFormatCartesian", R::ComplexForm, 'r'},
    {E::ComplexPolar, "settingsResultFormatPolar", "setResultFormatPolar", R::ComplexForm, 'e'},
    {E::ComplexTrigonometric, "settingsResultFormatTrigonometric", "setResultFormatTrigonometric", R::ComplexForm, 't'},
    {E::ComplexCis, "settingsResultFormatCis", "setResultFormatCis", R::ComplexForm, 'c'},
    {E::ComplexPolarAngle, "settingsResultFormatPolarAngle", "setResultFormatPolarAngle", R::ComplexForm, 'p'},
    {E::ImaginaryUnitI, "settingsImaginaryUnitI", "setImaginaryUnitI", R::ImaginaryUnit, 'i'},
    {E::ImaginaryUnitJ, "settingsImaginaryUnitJ", "setImaginaryUnitJ", R::ImaginaryUnit, 'j'},
    {E::RoundingMode, "roundingModeGroup", "setResultRoundingMode", R::Group},
    {E::UnitNegativeExponentStyle, "unitNotationGroup", "setUnitNegativeExponentStyle", R::Group},
    {E::DigitGrouping, "digitGroupingGroup", "setDigitGrouping", R::Group},
    {E::UpDownArrowBehavior, "upDownArrowGroup", "setUpDownArrowBehavior", R::Group},
    {E::SubsequentLaunchAction, "subsequentLaunchGroup", "setSubsequentLaunchAction", R::Group},
    {E::RadixAutomatic, "settingsRadixCharDefault", "setRadixCharacterAutomatic", R::Radix, 0},
    {E::RadixBoth, "settingsRadixCharBoth", "setRadixCharacterBoth", R::Radix, '*'},
    {E::RadixComma, "settingsRadixCharComma", "setRadixCharacterComma", R::Radix, ','},
    {E::RadixDot, "settingsRadixCharDot", "setRadixCharacterDot", R::Radix, '.'},
    {E::DigitGroupingIntegerPartOnly, "settingsBehaviorDigitGroupingIntegerPartOnly", "setDigitGroupingIntegerPartOnlyEnabled", R::Switch, 0, &S::digitGroupingIntegerPartOnly, F::ResultTextsAndHighlighting},
    {E::SimplifyResultExpressions, "settingsBehaviorSimplifyResultExpressions", "setSimplifyResultExpressionsEnabled", R::Switch, 0, &S::simplifyResultExpressions, F::ResultTexts},
    {E::HoverHighlightResults, "settingsBehaviorHoverHighlightResults", "setHoverHighlightResultsEnabled", R::Switch, 0, &S::hoverHighlightResults, F::HoverHighlight},
    {E::SyntaxHighlighting, "settingsBehaviorSyntaxHighlighting", "setSyntaxHighlightingEnabled", R::Switch, 0, &S::syntaxHighlighting, F::Highlighting},
    {E::AutoAns, "settingsBehaviorAutoAns", "setAutoAnsEnabled", R::Switch, 0, &S::autoAns},
    {E::AutoCompletionBuiltInFunctions, "settingsBehaviorAutoCompletionBuiltInFunctions", "setAutoCompletionBuiltInFunctionsEnabled", R::Switch, 0, &S::autoCompletionBuiltInFunctions},
    {E::AutoCompletionBuiltInVariables, "settingsBehaviorAutoCompletionBuiltInVariables", "setAutoCompletionBuiltInVariablesEnabled", R::Switch, 0, &S::autoCompletionBuiltInVariables},
    {E::AutoCompletionLongFormUnits, "settingsBehaviorAutoCompletionLongFormUnits", "setAutoCompletionLongFormUnitsEnabled", R::Switch, 0, &S::autoCompletionLongFormUnits},
    {E::AutoCompletionUserFunctions, "settingsBehaviorAutoCompletionUserFunctions", "setAutoCompletionUserFunctionsEnabled", R::Switch, 0, &S::autoCompletionUserFunctions},
    {E::AutoCompletionUserVariables, "settingsBehaviorAutoCompletionUserVariables", "setAutoCompletionUserVariablesEnabled", R::Switch, 0, &S::autoCompletionUserVariables},
    {E::AutoResultToClipboard, "settingsBehaviorAutoResultToClipboard", "setAutoResultToClipboardEnabled", R::Switch, 0, &S::autoResultToClipboard},
    {E::LeaveLastExpression, "settingsBehaviorLeaveLastExpression", "setLeaveLastExpressionEnabled", R::Switch, 0, &S::leaveLastExpression},
    {E::WindowPositionSave, "settingsBehaviorSaveWindowPositionOnExit", "setWindowPositionSaveEnabled", R::Switch, 0, &S::windowPositionSave},
    {E::AutoCalc, "settingsBehaviorPartialResults", "setAutoCalcEnabled", R::Switch, 0, &S::autoCalc, F::AutoCalc},
    {E::AutoCompletion, "settingsBehaviorAutoCompletion", "setAutoCompletionEnabled", R::Switch, 0, &S::autoCompletion, F::AutoCompletion},
    {E::AutoCompletionAcceptWithEnter, "settingsBehaviorAutoCompletionAcceptWithEnter", "setAutoCompletionAcceptWithEnterEnabled", R::Switch, 0, &S::autoCompletionAcceptWithEnter},
    {E::AutomaticInputAdjustments, "settingsEditingAutomaticInputAdjustments", "setAutomaticInputAdjustmentsEnabled", R::Switch, 0, &S::automaticInputAdjustments, F::InputMode},
    {E::CursorBlinking, "settingsEditingCursorBlinking", "setCursorBlinkingEnabled", R::Switch, 0, &S::cursorBlinking, F::CursorBlinking},
    {E::EscapeClearsEditor, "settingsEditingEscapeClearsEditor", "setEscapeClearsEditorEnabled", R::Switch, 0, &S::escapeClearsEditor},
    {E::InputDigitGrouping, "settingsEditingInputDigitGrouping", "setInputDigitGroupingEnabled", R::Switch, 0, &S::inputDigitGrouping, F::Highlighting},
    {E::RemoveTrailingZeroes, "settingsRemoveTrailingZeroes", "setRemoveTrailingZeroesEnabled", R::Switch, 0, &S::removeTrailingZeroes, F::LiveResult},
    {E::SkipClearSessionConfirmation, "settingsSkipClearSessionConfirmation", "setSkipClearSessionConfirmationEnabled", R::Switch, 0, &S::skipClearSessionConfirmation},
    {E::OpenPrivateTabOnStartup, "settingsOpenPrivateTabOnStartup", "setOpenPrivateTabOnStartupEnabled", R::OpenPrivateTab},
    {E::AlwaysOnTop, "settingsBehaviorAlwaysOnTop", "setAlwaysOnTopEnabled", R::AlwaysOnTop},
    {E::FullScreen, "viewFullScreenMode", "setFullScreenEnabled", R::FullScreen},
    {E::MenuBarVisible, "viewMenuBar", "setMenuBarVisible", R::MenuBar},
};
// clang-format on
static_assert(std::size(menuRows) == std::size_t(SettingsEntry::Count), "one row per entry");

// What a switch's new state does in one window (the window and its settings
// owner).
void followSwitch(Follow follow, QWidget *window, WindowSettings *owner, bool on)
{
    switch (follow) {
    case Follow::Nothing:
        return;
    case Follow::AutoCalc:
        emit owner->autoCalcChanged(on);
        return;
    case Follow::AutoCompletion:
        emit owner->autoCompletionChanged(on);
        return;
    case Follow::HoverHighlight:
        emit owner->hoverHighlightChanged(on);
        return;
    case Follow::Highlighting:
        emit owner->syntaxHighlightingChanged();
        return;
    case Follow::ResultTexts:
        emit owner->resultTextsChanged();
        return;
    case Follow::ResultTextsAndHighlighting:
        emit owner->resultTextsChanged();
        emit owner->syntaxHighlightingChanged();
        return;
    case Follow::InputMode:
        for (Editor *e : editorsOf(window))
            e->refreshInputMode();
        return;
    case Follow::CursorBlinking:
        for (Editor *e : editorsOf(window))
            e->setCursorBlinkingEnabled(on);
        return;
    case Follow::LiveResult:
        for (Editor *e : editorsOf(window))
            e->refreshAutoCalc();
        return;
    }
}

} // namespace

void WindowSettings::choose(SettingsEntry entry, bool on, QAction *chosen)
{
    Q_ASSERT(entry < SettingsEntry::Count);
    const MenuRow &row = menuRows[std::size_t(entry)];
    Q_ASSERT(row.entry == entry);
    switch (row.rule) {
    case Rule::AngleUnit:
        setAngleMode(char(row.value));
        return;
    case Rule::ResultFormat:
        setResultFormat(char(row.value));
        refreshStatusIndicators();
        return;
    case Rule::Precision:
        setResultPrecision(row.value);
        return;
    case Rule::CustomPrecision:
        setResultPrecisionCustom();
        return;
    case Rule::ComplexForm:
        setComplexForm(char(row.value));
        return;
    case Rule::ImaginaryUnit:
        setImaginaryUnit(char(row.value));
        return;
    case Rule::Radix:
        setRadixCharacter(char(row.value));
        return;
    case Rule::Group:
        chooseFromGroup(entry, chosen);
        return;
    case Rule::OpenPrivateTab:
        setOpenPrivateTabOnStartupEnabled(on);
        return;
    case Rule::AlwaysOnTop:
        setAlwaysOnTopEnabled(on);
        return;
    case Rule::FullScreen:
        setFullScreenEnabled(on);
        return;
    case Rule::MenuBar:
        setMenuBarVisible(on);
        return;
    case Rule::Switch:
        break;
    }

    Q_ASSERT(row.field);
    change(row.field, on);
    // The switch's entry checked in every window, its signals blocked so
    // that no slot runs again, and its effect in each window.
    for (WindowSettings *owner : ownersInStep(peers.openOwners(), this)) {
        checkActionQuietly(owner->actions->action(QLatin1String(row.actionId)), on);
        followSwitch(row.follow, owner->window, owner, on);
    }
}

void WindowSettings::chooseFromGroup(SettingsEntry entry, QAction *chosen)
{
    if (!chosen)
        return;
    const int value = chosen->data().toInt();
    // The group's entry of the new value checked in every window, then the
    // effect of the choice in each window.
    const auto inEveryWindow = [this](const char *group, int checked, void (*effect)(WindowSettings *)) {
        for (WindowSettings *owner : ownersInStep(peers.openOwners(), this)) {
            checkGroupEntry(owner->actions->group(QLatin1String(group)), checked);
            if (effect)
                effect(owner);
        }
    };
    switch (entry) {
    case SettingsEntry::RoundingMode:
        if (!isRoundingLetter(value) || value == settings->resultRoundingMode)
            return;
        change(&Settings::resultRoundingMode, char(value));
        inEveryWindow("roundingModeGroup", value,
                      [](WindowSettings *owner) { emit owner->resultRoundingModeChanged(); });
        return;
    case SettingsEntry::UnitNegativeExponentStyle:
        if ((value != 's' && value != 'f') || value == settings->unitNegativeExponentStyle)
            return;
        change(&Settings::unitNegativeExponentStyle, char(value));
        inEveryWindow("unitNotationGroup", value, [](WindowSettings *owner) { emit owner->previewChanged(); });
        return;
    case SettingsEntry::DigitGrouping:
        if (value < 0 || value > 3)
            return;
        change(&Settings::digitGrouping, value);
        inEveryWindow("digitGroupingGroup", value, [](WindowSettings *owner) {
            emit owner->resultTextsChanged();
            emit owner->syntaxHighlightingChanged();
        });
        return;
    case SettingsEntry::UpDownArrowBehavior:
        change(&Settings::upDownArrowBehavior, value);
        inEveryWindow("upDownArrowGroup", value, nullptr);
        return;
    case SettingsEntry::SubsequentLaunchAction:
        change(&Settings::subsequentLaunchAction, value);
        inEveryWindow("subsequentLaunchGroup", settings->subsequentLaunchAction, nullptr);
        saveNow();
        return;
    default:
        Q_ASSERT_X(false, "WindowSettings::chooseFromGroup", "not a group's entry");
        return;
    }
}

void WindowSettings::setRadixCharacter(char radix)
{
    Settings::setRadixCharacter(radix == ',' || radix == '.' || radix == '*' ? radix : 0);
    // The radix character is part of the widgets' evaluation context.
    handSettingsToWidgets();
    emit radixCharacterChanged();
}

// ---- launch choices, saved at once ----------------------------------------------------------

void WindowSettings::setOpenPrivateTabOnStartupEnabled(bool enabled)
{
    if (!change(&Settings::openPrivateTabOnStartup, enabled))
        return;
    for (WindowSettings *owner : peers.openOwners())
        checkActionQuietly(owner->actions->action(QStringLiteral("settingsOpenPrivateTabOnStartup")), enabled);
    saveNow();
}

// ---- the window itself ----------------------------------------------------------------------

void WindowSettings::applyStaysOnTopHint(bool onTop)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the flags hides the window and may move it.
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->move(position);
    if (wasVisible)
        window->show();
}

void WindowSettings::setAlwaysOnTopEnabled(bool enabled)
{
    change(&Settings::windowAlwaysOnTop, enabled);
    // One setting for every window, as every window is made with it: each
    // window's entry, and its hint where the window system gives a window a
    // say in its stacking (Wayland does not).
    for (WindowSettings *owner : ownersInStep(peers.openOwners(), this)) {
        checkActionQuietly(owner->actions->action(QStringLiteral("settingsBehaviorAlwaysOnTop")), enabled);
        if (!wayland)
            owner->applyStaysOnTopHint(enabled);
    }
}

void WindowSettings::setFullScreenEnabled(bool enabled)
{
    change(&Settings::windowOnFullScreen, enabled);
    enabled ? window->showFullScreen() : window->showNormal();
}

void WindowSettings::setMenuBarVisible(bool visible)
{
    window->menuBar()->setVisible(visible);
    change(&Settings::menuBarVisible, visible);
}

void WindowSettings::decreaseOpacity()
{
    if (window->windowOpacity() > 0.4)
        window->setWindowOpacity(window->windowOpacity() - 0.1);
}

void WindowSettings::increaseOpacity()
{
    if (window->windowOpacity() < 1)
        window->setWindowOpacity(window->windowOpacity() + 0.1);
}

// ---- the number-format dialogs --------------------------------------------------------------

void WindowSettings::showNumberFormatDialog()
{
    NumberFormatDialog dialog(window);
    dialog.setSelectedStyle(settings->numberFormatStyle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int style = dialog.selectedStyle();
    if (style == settings->numberFormatStyle)
        return;
    const char radixBefore = Settings::radixCharacter();
    setNumberFormatStyle(style);
    // A style with another radix character changes it at once wherever it
    // shows (the keypad's decimal key among them).
    const bool radixChanged = Settings::radixCharacter() != radixBefore;
    for (WindowSettings *owner : peers.openOwners()) {
        if (radixChanged)
            emit owner->radixCharacterChanged();
        emit owner->syntaxHighlightingChanged();
        for (Editor *e : editorsOf(owner->window))
            e->refreshAutoCalc();
    }
}

void WindowSettings::showResultSlotsDialog()
{
    ResultSlotsDialog dialog(*settings, window);
    connect(&dialog, &ResultSlotsDialog::linesChosen, this, [this, &dialog] {
        setResultLines(dialog.chosenLines());
        handleResultSlotsApplied();
    });
    dialog.exec();
}

void WindowSettings::handleResultSlotsApplied()
{
    if (settings->complexNumbers)
        emit resultSlotsApplied();
    currentResultFormat = settings->mainType;
    currentPrecision = settings->mainPrecision;
    refreshStatusIndicators();
    syncStatusChoiceActions();
    for (WindowSettings *owner : peers.openOwners())
        for (Editor *e : owner->peers.paneEditors())
            e->refreshAutoCalc();
}
