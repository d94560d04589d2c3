// Main window: bringing the window in line with the settings record
// (applySettings, run step by step in a fixed order), resetting every
// preference, the window's status choices (angle unit, result format and
// precision, kept per window and made global when the window is activated)
// and the settings slots, one per menu choice. A slot writes one settings
// field, updates the engine's process-wide state where there is one, refreshes
// what depends on it and emits one change signal; a slot that finds its value
// unchanged does nothing.
#include "mainwindow.h"

#include "calculationflow.h"
#include "globaldefinitions.h"
#include "appearance/appearancepresets.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "appearance/windowappearance.h"
#include "complexnumber.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "engineletters.h"
#include "evaluator.h"
#include "keypad/keypadpanel.h"
#include "keys/actionregistry.h"
#include "quantitymath.h"
#include "session.h"
#include "settings.h"
#include "settingsactions.h"
#include "shell/windowhelp.h"
#include "startupdefinitions.h"
#include "units.h"
#include "statusbar/statusindicators.h"
#include "statusbar/windowsettings.h"
#include "windowlayouts.h"
#include "windowregistry.h"
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

using SettingsActions::checkAction;
using SettingsActions::checkActionQuietly;
using SettingsActions::groupActionWithData;
using SettingsActions::isRoundingLetter;

// The live registered windows, and `self` after them when it is not registered.
QList<MainWindow *> windowsInStep(MainWindow *self)
{
    QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (!windows.contains(self))
        windows.append(self);
    return windows;
}

// A status choice through its rule: nothing when the setting and the
// window's copy both hold the value; otherwise both take it, the texts and
// every window's entries follow, and true tells the caller to signal.
template <typename T>
bool storeStatusChoice(MainWindow *w, T &setting, T &windowCopy, T value)
{
    if (setting == value && windowCopy == value)
        return false;
    setting = value;
    windowCopy = value;
    w->refreshStatusIndicators();
    w->syncStatusChoiceActions();
    return true;
}

// Every editor below the window, in the panes and elsewhere.
QList<Editor *> editorsOf(const MainWindow *window)
{
    return window->findChildren<Editor *>();
}

} // namespace

// ---- applying the settings ------------------------------------------------------------------
// Each step brings one part of the window in line with the settings; they
// run in this order. The steps that only follow the record belong to the
// window's settings side (WindowSettings::applyStep).

void MainWindow::applySettings(bool initial)
{
    WindowSettings *record = windowSettings();
    applyKeyBindings();
    record->applyStep(SettingsStep::ApplyColorMode, initial);
    // The keypad style: its actions, the presets and the keypad.
    appearance()->applyKeypadAppearance();
    record->applyStep(SettingsStep::CheckAreaAppearances, initial);
    appearance()->applyEditorDisplayStyle();
    record->applyStep(SettingsStep::CheckMenuAppearance, initial);
    // The texts of the menus and actions in the current language.
    emit languageChanged();
    record->applyStep(SettingsStep::CopyStatusChoices, initial);
    // The saved window geometry, when positions are saved.
    lifecycleState.setGeometryRestored(false);
    if (settings->windowPositionSave && !settings->windowGeometry.isEmpty())
        layouts()->restoreWindowGeometry(settings->windowGeometry);
    // The docks: at construction the saved window state of a window that
    // does not restore a layout; after a reset the docks the settings mark open.
    if (!initial)
        docks()->restoreOpenDocks(docks()->dockNamesFromSettings());
    else if (!lifecycleState.isRestoringAtStart())
        docks()->restoreWindowLayoutState(settings->windowState);
    keypadPanel()->applySettings();
    record->applyStep(SettingsStep::ApplyStatusBar, initial);
    record->applyStep(SettingsStep::ApplyMenuBarAndFullScreen, initial);
    record->applyStep(SettingsStep::CheckAlwaysOnTop, initial);
    record->applyStep(SettingsStep::CheckAngleUnit, initial);
    // At construction: the global definitions text (failing lines noted for
    // the start-up window's label), then the restore of saved sessions,
    // then the definitions in every session of the window.
    if (initial) {
        loadStartupDefinitions(settings);
        globalDefinitionsObject->checkStartupDefinitions();
        if (lifecycleState.isRestoringAtStart())
            layouts()->restoreSession(true);
        globalDefinitionsObject->applyGlobalDefinitions();
    }
    // A window without a saved geometry opens 640 × 480 (as wide as its
    // keypad when it has one) in the middle of the primary screen.
    if (!lifecycleState.isGeometryRestored()) {
        resize(keypadPanel()->defaultWindowWidth(), 480);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    record->applyStep(SettingsStep::CheckBehaviour, initial);
    record->applyStep(SettingsStep::CheckLaunchAction, initial);
    record->applyStep(SettingsStep::CheckResultFormat, initial);
    record->applyStep(SettingsStep::EnableComplexNumbers, initial);
    record->applyStep(SettingsStep::CheckComplexChoices, initial);
    record->applyStep(SettingsStep::ApplyRounding, initial);
    record->applyStep(SettingsStep::ApplyUnitExponentStyle, initial);
    record->applyStep(SettingsStep::ApplySlotSwitches, initial);
    record->applyStep(SettingsStep::ApplyCompletion, initial);
    record->applyStep(SettingsStep::ApplyEditingSwitches, initial);
    record->applyStep(SettingsStep::ApplyEditorSwitches, initial);
    record->applyStep(SettingsStep::ApplyHoverHighlight, initial);
    record->applyStep(SettingsStep::ApplyAutoResultToClipboard, initial);
    record->applyStep(SettingsStep::ApplySimplifyResultExpressions, initial);
    // The display font on every history view and pane editor.
    QFont font;
    if (!settings->displayFont.isEmpty() && font.fromString(settings->displayFont)) {
        for (ResultDisplay *d : paneDisplays()) {
            d->setFont(font);
            if (Editor *e = paneEditor(d))
                e->setFont(font);
        }
    }
    // At start the history shows its newest entries.
    if (initial && display)
        display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());
    // The colour-scheme and theme actions checked by the scheme name, and
    // the splitters in the theme.
    appearance()->updateCustomThemeAction();
    applySplitterColors(this);
}

// ---- resetting every preference -------------------------------------------------------------

void MainWindow::resetAllSettings()
{
    QMessageBox question(QMessageBox::Question, tr("Reset All Settings"),
                         tr("Reset all settings to their default values?"), QMessageBox::Yes | QMessageBox::No, this);
    question.setInformativeText(tr("This includes appearance, editing, result formats, keyboard shortcuts, and "
                                   "window preferences. Your calculations, open sessions, and user definitions "
                                   "will be kept."));
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;

    // The layout of every window survives the reset.
    layouts()->saveSessionLayout();
    if (!windowSettings()->resetRecord()) {
        QMessageBox::warning(this, tr("Reset All Settings"), tr("The settings file could not be written."),
                             QMessageBox::Ok);
        return;
    }
    refreshMenuAppearance();

    // Weak references: a window closed meanwhile is skipped.
    QList<QPointer<MainWindow>> windows;
    for (MainWindow *w : WindowRegistry::liveWindows())
        windows.append(w);
    for (const QPointer<MainWindow> &w : std::as_const(windows))
        if (w)
            w->resetToSettings();
    for (const QPointer<MainWindow> &w : std::as_const(windows)) {
        if (!w)
            continue;
        emit w->languageChanged();
        emit w->colorSchemeChanged();
        emit w->menuAppearanceChanged();
    }

    layouts()->saveSessionLayout();
    windowSettings()->saveNow();
}

void MainWindow::resetToSettings()
{
    docks()->setDockColumnOrders(QJsonObject());
    docks()->resetArrangement();
    keypadPanel()->resetKeypadToSettings();
    docks()->resetDockStateRestored();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    applySettings(false);
    appearance()->applyToolTipAppearance();
    if (!isWaylandPlatform())
        applyStaysOnTopHint(settings->windowAlwaysOnTop);
    // A window still waiting for its restore is not shown early.
    if (isVisible())
        settings->windowOnFullScreen ? showFullScreen() : showNormal();
    else
        setWindowState(settings->windowOnFullScreen ? windowState() | Qt::WindowFullScreen
                                                    : windowState() & ~Qt::WindowFullScreen);
    docks()->rememberWindowSize(0);
    docks()->resetDockContents();
    for (ResultDisplay *d : paneDisplays())
        d->setHoverHighlightEnabled(settings->hoverHighlightResults);
    for (ResultDisplay *d : paneDisplays()) {
        if (Editor *e = paneEditor(d)) {
            e->setAutoCalcEnabled(settings->autoCalc);
            e->setAutoCompletionEnabled(settings->autoCompletion);
            e->refreshAutoCalc();
        }
    }
    help()->resetManualWindowSize();
    windowSettings()->refreshStatusIndicators();
    windowSettings()->syncStatusChoiceActions();
}

bool MainWindow::saveSettingsNow()
{
    QString errorText;
    const bool saved = settings->save(&errorText);
    const QString iniPath = Settings::filePath();
    layouts()->noteFileSaveResult(iniPath, saved,
                       tr("Could not save the settings to %1: %2").arg(QFileInfo(iniPath).fileName(), errorText));
    return saved;
}

// ---- status choices -------------------------------------------------------------------------

void MainWindow::commitStatusChoices()
{
    const bool angleChanged = settings->angleMode != currentAngleUnit;
    const bool formatChanged = settings->mainType != currentResultFormat;
    const bool precisionChanged = settings->mainPrecision != currentPrecision;
    settings->angleMode = currentAngleUnit;
    settings->mainType = currentResultFormat;
    settings->mainPrecision = currentPrecision;
    syncStatusChoiceActions();
    if (angleChanged) {
        Units::setAngleMode(settings->angleMode);
        emit angleUnitChanged();
    }
    if (formatChanged)
        emit resultFormatChanged();
    if (precisionChanged)
        emit resultPrecisionChanged();
}

void MainWindow::syncStatusChoiceActions()
{
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->checkStatusChoiceActions(currentAngleUnit, currentResultFormat, currentPrecision);
}

void MainWindow::checkStatusChoiceActions(char angle, char format, int precision)
{
    const QString angleId = StatusIndicators::angleActionId(angle);
    checkAction(actions.value(angleId.isEmpty() ? QStringLiteral("settingsAngleUnitDegree") : angleId));
    checkAction(actions.value(StatusIndicators::resultFormatActionId(format)));
    checkAction(actions.value(StatusIndicators::precisionActionId(precision)));
}

void MainWindow::checkPrecisionAction()
{
    checkAction(actions.value(StatusIndicators::precisionActionId(settings->mainPrecision)));
}

void MainWindow::setAngleMode(char letter)
{
    if (!storeStatusChoice(this, settings->angleMode, currentAngleUnit, letter))
        return;
    Units::setAngleMode(settings->angleMode);
    emit angleUnitChanged();
}

void MainWindow::setAngleModeDegree() { setAngleMode('d'); }
void MainWindow::setAngleModeRadian() { setAngleMode('r'); }
void MainWindow::setAngleModeGradian() { setAngleMode('g'); }
void MainWindow::setAngleModeTurn() { setAngleMode('t'); }
void MainWindow::setAngleModeRevolution() { setAngleMode('v'); }

void MainWindow::setResultFormat(char letter)
{
    if (!storeStatusChoice(this, settings->mainType, currentResultFormat, letter))
        return;
    emit resultFormatChanged();
}

// The menu's format entries refresh the indicator texts even when nothing
// changed.
void MainWindow::setResultFormatGeneral() { setResultFormat('g'); refreshStatusIndicators(); }
void MainWindow::setResultFormatFixed() { setResultFormat('f'); refreshStatusIndicators(); }
void MainWindow::setResultFormatScientific() { setResultFormat('e'); refreshStatusIndicators(); }
void MainWindow::setResultFormatEngineering() { setResultFormat('n'); refreshStatusIndicators(); }
void MainWindow::setResultFormatRational() { setResultFormat('r'); refreshStatusIndicators(); }
void MainWindow::setResultFormatBinary() { setResultFormat('b'); refreshStatusIndicators(); }
void MainWindow::setResultFormatOctal() { setResultFormat('o'); refreshStatusIndicators(); }
void MainWindow::setResultFormatHexadecimal() { setResultFormat('h'); refreshStatusIndicators(); }
void MainWindow::setResultFormatSexagesimal() { setResultFormat('s'); refreshStatusIndicators(); }

void MainWindow::setResultPrecision(int precision)
{
    if (!storeStatusChoice(this, settings->mainPrecision, currentPrecision, precision))
        return;
    emit resultPrecisionChanged();
}

void MainWindow::setResultPrecision2Digits() { setResultPrecision(2); }
void MainWindow::setResultPrecision3Digits() { setResultPrecision(3); }
void MainWindow::setResultPrecision8Digits() { setResultPrecision(8); }
void MainWindow::setResultPrecision15Digits() { setResultPrecision(15); }
void MainWindow::setResultPrecision50Digits() { setResultPrecision(50); }
void MainWindow::setResultPrecisionAutomatic() { setResultPrecision(-1); }

void MainWindow::setResultPrecisionCustom()
{
    bool ok = false;
    const int offered = settings->mainPrecision < 0 ? 8 : settings->mainPrecision;
    const int value =
        QInputDialog::getInt(this, tr("Custom Precision"), tr("Fractional digits:"), offered, 0, 50, 1, &ok);
    if (ok)
        setResultPrecision(value);
    // A cancelled dialog leaves the entry of the stored precision checked,
    // not the custom entry that opened it.
    checkPrecisionAction();
}

// ---- complex numbers ------------------------------------------------------------------------

void MainWindow::setComplexForm(char letter)
{
    if (settings->mainComplexForm == letter)
        return;
    settings->complexNumbers = true;
    settings->secondaryComplexEnabled = settings->tertiaryComplexEnabled = true;
    settings->quaternaryComplexEnabled = settings->quinaryComplexEnabled = true;
    settings->mainComplexForm = letter;
    settings->secondaryComplexForm = settings->tertiaryComplexForm = letter;
    settings->quaternaryComplexForm = settings->quinaryComplexForm = letter;
    QuantityMath::complexNumbersEnabled = 1;
    refreshStatusIndicators();
    emit resultFormatChanged();
}

void MainWindow::setResultFormatCartesian() { setComplexForm('r'); }
void MainWindow::setResultFormatPolar() { setComplexForm('e'); }
void MainWindow::setResultFormatTrigonometric() { setComplexForm('t'); }
void MainWindow::setResultFormatCis() { setComplexForm('c'); }
void MainWindow::setResultFormatPolarAngle() { setComplexForm('p'); }

void MainWindow::setImaginaryUnit(char letter)
{
    if (settings->imaginaryUnit == letter)
        return;
    settings->complexNumbers = true;
    QuantityMath::complexNumbersEnabled = 1;
    settings->imaginaryUnit = letter;
    ComplexNumber::setImaginaryUnit(QChar::fromLatin1(letter));
    // i and j are redefined for the new letter.
    if (evaluator)
        defineBuiltIns(evaluator);
    refreshStatusIndicators();
    emit complexNumbersChanged();
    emit resultFormatChanged();
}

void MainWindow::setImaginaryUnitI() { setImaginaryUnit('i'); }
void MainWindow::setImaginaryUnitJ() { setImaginaryUnit('j'); }

// ---- other result settings ------------------------------------------------------------------

void MainWindow::setResultRoundingMode(QAction *action)
{
    if (!action)
        return;
    const int letter = action->data().toInt();
    if (!isRoundingLetter(letter) || letter == settings->resultRoundingMode)
        return;
    settings->resultRoundingMode = char(letter);
    setResultRoundingLetter(char(letter));
    emit resultRoundingModeChanged();
}

void MainWindow::setUnitNegativeExponentStyle(QAction *action)
{
    if (!action)
        return;
    const int letter = action->data().toInt();
    if ((letter != 's' && letter != 'f') || letter == settings->unitNegativeExponentStyle)
        return;
    settings->unitNegativeExponentStyle = char(letter);
    setUnitExponentStyleLetter(char(letter));
    if (editor)
        editor->refreshAutoCalc();
}

void MainWindow::setRadixCharacter(char radix)
{
    Settings::setRadixCharacter(radix == ',' || radix == '.' || radix == '*' ? radix : 0);
    emit radixCharacterChanged();
}

void MainWindow::setRadixCharacterAutomatic() { setRadixCharacter(0); }
void MainWindow::setRadixCharacterBoth() { setRadixCharacter('*'); }
void MainWindow::setRadixCharacterComma() { setRadixCharacter(','); }
void MainWindow::setRadixCharacterDot() { setRadixCharacter('.'); }

void MainWindow::setDigitGrouping(QAction *action)
{
    if (!action)
        return;
    const int grouping = action->data().toInt();
    if (grouping < 0 || grouping > 3)
        return;
    settings->digitGrouping = grouping;
    emit historyChanged();
    if (editor)
        editor->refreshAutoCalc();
    emit syntaxHighlightingChanged();
}

void MainWindow::setDigitGroupingIntegerPartOnlyEnabled(bool enabled)
{
    settings->digitGroupingIntegerPartOnly = enabled;
    emit historyChanged();
    if (editor)
        editor->refreshAutoCalc();
    emit syntaxHighlightingChanged();
}

void MainWindow::setSimplifyResultExpressionsEnabled(bool enabled)
{
    settings->simplifyResultExpressions = enabled;
    emit historyChanged();
    if (editor)
        editor->refreshAutoCalc();
}

void MainWindow::setHoverHighlightResultsEnabled(bool enabled)
{
    settings->hoverHighlightResults = enabled;
    for (ResultDisplay *d : paneDisplays())
        d->setHoverHighlightEnabled(enabled);
}

void MainWindow::setSyntaxHighlightingEnabled(bool enabled)
{
    settings->syntaxHighlighting = enabled;
    emit syntaxHighlightingChanged();
}

// ---- behaviour switches ---------------------------------------------------------------------

void MainWindow::setAutoAnsEnabled(bool enabled) { settings->autoAns = enabled; }
void MainWindow::setAutoCompletionBuiltInFunctionsEnabled(bool enabled) { settings->autoCompletionBuiltInFunctions = enabled; }
void MainWindow::setAutoCompletionBuiltInVariablesEnabled(bool enabled) { settings->autoCompletionBuiltInVariables = enabled; }
void MainWindow::setAutoCompletionLongFormUnitsEnabled(bool enabled) { settings->autoCompletionLongFormUnits = enabled; }
void MainWindow::setAutoCompletionUserFunctionsEnabled(bool enabled) { settings->autoCompletionUserFunctions = enabled; }
void MainWindow::setAutoCompletionUserVariablesEnabled(bool enabled) { settings->autoCompletionUserVariables = enabled; }
void MainWindow::setAutoResultToClipboardEnabled(bool enabled) { settings->autoResultToClipboard = enabled; }
void MainWindow::setLeaveLastExpressionEnabled(bool enabled) { settings->leaveLastExpression = enabled; }
void MainWindow::setWindowPositionSaveEnabled(bool enabled) { settings->windowPositionSave = enabled; }

void MainWindow::setUpDownArrowBehavior(QAction *action)
{
    if (action)
        settings->upDownArrowBehavior = action->data().toInt();
}

void MainWindow::setAutoCalcEnabled(bool enabled)
{
    settings->autoCalc = enabled;
    if (editor)
        editor->setAutoCalcEnabled(enabled);
}

void MainWindow::setAutoCompletionEnabled(bool enabled)
{
    settings->autoCompletion = enabled;
    if (editor)
        editor->setAutoCompletionEnabled(enabled);
}

// ---- switches kept in step across the windows -----------------------------------------------
// Each stores its field, then checks its entry in every window with the
// entry's signals blocked (so that no slot runs again) and applies the
// window's own effect.

namespace {

void bringWindowsInStep(MainWindow *self, const char *actionId, bool on, void (*effect)(MainWindow *, bool))
{
    for (MainWindow *w : windowsInStep(self)) {
        checkActionQuietly(w->action(QLatin1String(actionId)), on);
        if (effect)
            effect(w, on);
    }
}

} // namespace

void MainWindow::setAutoCompletionAcceptWithEnterEnabled(bool enabled)
{
    settings->autoCompletionAcceptWithEnter = enabled;
    bringWindowsInStep(this, "settingsBehaviorAutoCompletionAcceptWithEnter", enabled, nullptr);
}

void MainWindow::setAutomaticInputAdjustmentsEnabled(bool enabled)
{
    settings->automaticInputAdjustments = enabled;
    bringWindowsInStep(this, "settingsEditingAutomaticInputAdjustments", enabled, [](MainWindow *w, bool) {
        for (Editor *e : editorsOf(w))
            e->refreshInputMode();
    });
}

void MainWindow::setCursorBlinkingEnabled(bool enabled)
{
    settings->cursorBlinking = enabled;
    bringWindowsInStep(this, "settingsEditingCursorBlinking", enabled, [](MainWindow *w, bool on) {
        for (Editor *e : editorsOf(w))
            e->setCursorBlinkingEnabled(on);
    });
}

void MainWindow::setEscapeClearsEditorEnabled(bool enabled)
{
    settings->escapeClearsEditor = enabled;
    bringWindowsInStep(this, "settingsEditingEscapeClearsEditor", enabled, nullptr);
}

void MainWindow::setInputDigitGroupingEnabled(bool enabled)
{
    settings->inputDigitGrouping = enabled;
    bringWindowsInStep(this, "settingsEditingInputDigitGrouping", enabled,
                       [](MainWindow *w, bool) { emit w->syntaxHighlightingChanged(); });
}

void MainWindow::setRemoveTrailingZeroesEnabled(bool enabled)
{
    settings->removeTrailingZeroes = enabled;
    bringWindowsInStep(this, "settingsRemoveTrailingZeroes", enabled, [](MainWindow *w, bool) {
        for (Editor *e : editorsOf(w))
            e->refreshAutoCalc();
    });
}

void MainWindow::setSkipClearSessionConfirmationEnabled(bool enabled)
{
    settings->skipClearSessionConfirmation = enabled;
    bringWindowsInStep(this, "settingsSkipClearSessionConfirmation", enabled, nullptr);
}

// ---- launch choices, saved at once ----------------------------------------------------------

void MainWindow::setOpenPrivateTabOnStartupEnabled(bool enabled)
{
    if (settings->openPrivateTabOnStartup == enabled)
        return;
    settings->openPrivateTabOnStartup = enabled;
    for (MainWindow *w : WindowRegistry::liveWindows())
        checkActionQuietly(w->action(QStringLiteral("settingsOpenPrivateTabOnStartup")), enabled);
    saveSettingsNow();
}

void MainWindow::setSubsequentLaunchAction(QAction *action)
{
    if (!action)
        return;
    settings->subsequentLaunchAction = action->data().toInt();
    // The entries of an exclusive group are checked with their signals
    // flowing: the group learns of the change only through them, and a group
    // entry reaches its slot through `triggered`, which checking never emits.
    for (MainWindow *w : WindowRegistry::liveWindows())
        checkAction(groupActionWithData(w->actionRegistry()->group(QStringLiteral("subsequentLaunchGroup")),
                                        settings->subsequentLaunchAction));
    saveSettingsNow();
}

// ---- the window itself ----------------------------------------------------------------------

void MainWindow::applyStaysOnTopHint(bool onTop)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the flags hides the window and may move it.
    const bool wasVisible = isVisible();
    const QPoint position = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    move(position);
    if (wasVisible)
        show();
}

void MainWindow::setAlwaysOnTopEnabled(bool enabled)
{
    settings->windowAlwaysOnTop = enabled;
    // Wayland gives a window no say in its stacking.
    if (!isWaylandPlatform())
        applyStaysOnTopHint(enabled);
}

void MainWindow::setFullScreenEnabled(bool enabled)
{
    settings->windowOnFullScreen = enabled;
    enabled ? showFullScreen() : showNormal();
}

void MainWindow::setMenuBarVisible(bool visible)
{
    menuBar()->setVisible(visible);
    settings->menuBarVisible = visible;
}

void MainWindow::decreaseOpacity()
{
    if (windowOpacity() > 0.4)
        setWindowOpacity(windowOpacity() - 0.1);
}

void MainWindow::increaseOpacity()
{
    if (windowOpacity() < 1)
        setWindowOpacity(windowOpacity() + 0.1);
}
