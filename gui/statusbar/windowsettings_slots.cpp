// The settings side of one main window (see windowsettings.h): the status
// choices and the slots of the Settings menu, one per choice. A slot writes
// its field through change() (saved on the next turn of the event loop),
// updates the engine's process-wide state where there is one and says what
// changed; a slot that finds its value unchanged does nothing.
#include "windowsettings.h"

#include "dialogs/numberformatdialog.h"
#include "dialogs/resultslotsdialog.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evalcontext.h"
#include "keys/actionregistry.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsactions.h"
#include "mainwindow/windowregistry.h"
#include "settings.h"
#include "statusbar/statusindicators.h"
#include "tabs/panetree.h"
#include "mainwindow/sessionpanes.h"
#include "units.h"
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>

namespace {

using SettingsActions::checkAction;
using SettingsActions::checkActionQuietly;
using SettingsActions::groupActionWithData;
using SettingsActions::isRoundingLetter;

// The live registered windows, and `self` after them when it is not registered.
QList<MainWindow *> windowsInStep(MainWindow *self)
{
    QList<MainWindow *> windows = WindowRegistry::liveWindows();
    // The registry may not hold the calling window. Appending it only when it is absent lets a
    // switch still reach its own menu and editors, and keeps a registered window from being
    // handled twice.
    if (!windows.contains(self))
        windows.append(self);
    return windows;
}

// Every editor below the window, in the panes and elsewhere.
QList<Editor *> editorsOf(const MainWindow *window)
{
    // findChildren searches the whole widget tree, not just direct children, so editors nested in
    // panes are found. The result is a list made at the moment of the call, empty when there are
    // none.
    return window->findChildren<Editor *>();
}

// Each switch kept in step stores its field, then checks its entry in every
// window with the entry's signals blocked (so that no slot runs again) and
// applies the window's own effect.
void bringWindowsInStep(MainWindow *self, const char *actionId, bool on, void (*effect)(MainWindow *, bool))
{
    // effect is a plain function pointer, so a lambda passed for it cannot capture anything: what
    // it needs must come through the window and the switch value. The callers store the field
    // before they come here, so an effect that reads the record finds the new value.
    for (MainWindow *w : windowsInStep(self)) {
        checkActionQuietly(w->action(QLatin1String(actionId)), on);
        // A null effect means that the switch has nothing to refresh beyond its menu entry.
        if (effect)
            effect(w, on);
    }
}

} // namespace

// Shared core of the three status-choice setters. It writes the value to the record and to this
// window's copy, then redraws the indicators and the menu checks. The result tells the caller
// whether to go on with the engine update and the signal, which differ from one choice to the
// next.
template <typename T>
bool WindowSettings::storeStatusChoice(T Settings::*field, T &windowCopy, T value)
{
    // Both places must hold the value already for the call to be a no-op. The two can differ, as
    // the copy is per window: with 'd' in the record and 'r' in this window, choosing 'r' still
    // has to reach the record, and choosing 'd' still has to reach the window.
    if (settings->*field == value && windowCopy == value)
        return false;
    change(field, value);
    // The copy has to be set before the two calls below: syncStatusChoiceActions passes the
    // current members on, and with the old value there it would check the old entries again.
    windowCopy = value;
    refreshStatusIndicators();
    syncStatusChoiceActions();
    return true;
}

// ---- status choices -------------------------------------------------------------------------

void WindowSettings::commitStatusChoices()
{
    // Makes this window's choices the global ones, the opposite direction to
    // handleResultSlotsApplied. The three comparisons must come before the writes, since
    // afterwards record and window agree and no signal would go out. With 'd' and 8 in the record
    // and 'r' and 8 in the window, only angleUnitChanged follows.
    const bool angleChanged = settings->angleMode != currentAngleUnit;
    const bool formatChanged = settings->mainType != currentResultFormat;
    const bool precisionChanged = settings->mainPrecision != currentPrecision;
    change(&Settings::angleMode, currentAngleUnit);
    change(&Settings::mainType, currentResultFormat);
    change(&Settings::mainPrecision, currentPrecision);
    // Runs even when nothing differed, because the menus may still show the choices of another
    // window.
    syncStatusChoiceActions();
    if (angleChanged) {
        // The engine takes the unit before the signal goes out, so that a directly connected
        // receiver calculating anew already works with it.
        Units::setAngleMode(settings->angleMode);
        emit angleUnitChanged();
    }
    if (formatChanged)
        emit resultFormatChanged();
    if (precisionChanged)
        emit resultPrecisionChanged();
}

void WindowSettings::syncStatusChoiceActions()
{
    // The windows are handed this window's three values, not their own. Only their menu checks
    // follow; their copies of the choices stay as they are. Unlike windowsInStep, this does not
    // add a window that is not registered.
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->windowSettings()->checkStatusChoiceActions(currentAngleUnit, currentResultFormat, currentPrecision);
}

void WindowSettings::checkStatusChoiceActions(char angle, char format, int precisionArg)
{
    // Only the angle lookup can come back empty, so the fallback to degrees is made here. The
    // format and precision lookups have fallbacks of their own: a precision of 5, for example,
    // gives the custom entry.
    const QString angleId = StatusIndicators::angleActionId(angle);
    checkAction(window->action(angleId.isEmpty() ? QStringLiteral("settingsAngleUnitDegree") : angleId));
    checkAction(window->action(StatusIndicators::resultFormatActionId(format)));
    checkAction(window->action(StatusIndicators::precisionActionId(precisionArg)));
}

void WindowSettings::checkPrecisionAction()
{
    // Goes by the record and not by currentPrecision, and touches this window's menu alone.
    checkAction(window->action(StatusIndicators::precisionActionId(settings->mainPrecision)));
}

void WindowSettings::setAngleMode(char letter)
{
    if (!storeStatusChoice(&Settings::angleMode, currentAngleUnit, letter))
        return;
    // Reached only after a real change, when the record already holds the new letter. As in
    // commitStatusChoices, the engine is set before the signal.
    Units::setAngleMode(settings->angleMode);
    emit angleUnitChanged();
}

// The letters must be ones that angleActionId knows: for any other, checkStatusChoiceActions would
// check the degree entry while the record held something else.
void WindowSettings::setAngleModeDegree() { setAngleMode('d'); }
void WindowSettings::setAngleModeRadian() { setAngleMode('r'); }
void WindowSettings::setAngleModeGradian() { setAngleMode('g'); }
void WindowSettings::setAngleModeTurn() { setAngleMode('t'); }
void WindowSettings::setAngleModeRevolution() { setAngleMode('v'); }

void WindowSettings::setResultFormat(char letter)
{
    // The format has no engine state to update here, so a change needs just the signal.
    if (!storeStatusChoice(&Settings::mainType, currentResultFormat, letter))
        return;
    emit resultFormatChanged();
}

// The menu's format entries refresh the indicator texts even when nothing
// changed.
void WindowSettings::setResultFormatGeneral() { setResultFormat('g'); refreshStatusIndicators(); }
// 'f' is not among the letters resultFormatActionId lists; it gets its menu entry through that
// function's fallback.
void WindowSettings::setResultFormatFixed() { setResultFormat('f'); refreshStatusIndicators(); }
void WindowSettings::setResultFormatScientific() { setResultFormat('e'); refreshStatusIndicators(); }
void WindowSettings::setResultFormatEngineering() { setResultFormat('n'); refreshStatusIndicators(); }
void WindowSettings::setResultFormatRational() { setResultFormat('r'); refreshStatusIndicators(); }
void WindowSettings::setResultFormatBinary() { setResultFormat('b'); refreshStatusIndicators(); }
void WindowSettings::setResultFormatOctal() { setResultFormat('o'); refreshStatusIndicators(); }
void WindowSettings::setResultFormatHexadecimal() { setResultFormat('h'); refreshStatusIndicators(); }
void WindowSettings::setResultFormatSexagesimal() { setResultFormat('s'); refreshStatusIndicators(); }

void WindowSettings::setResultPrecision(int precisionArg)
{
    // The number is stored as given, without a range check. The callers keep it in bounds: the
    // fixed entries pass constants, the custom dialog allows 0 to 50, and -1 stands for automatic.
    if (!storeStatusChoice(&Settings::mainPrecision, currentPrecision, precisionArg))
        return;
    emit resultPrecisionChanged();
}

void WindowSettings::setResultPrecision2Digits() { setResultPrecision(2); }
void WindowSettings::setResultPrecision3Digits() { setResultPrecision(3); }
void WindowSettings::setResultPrecision8Digits() { setResultPrecision(8); }
void WindowSettings::setResultPrecision15Digits() { setResultPrecision(15); }
void WindowSettings::setResultPrecision50Digits() { setResultPrecision(50); }
void WindowSettings::setResultPrecisionAutomatic() { setResultPrecision(-1); }

void WindowSettings::setResultPrecisionCustom()
{
    bool ok = false;
    // Automatic precision is stored as a negative number, which lies below the dialog's minimum of
    // 0, so 8 is offered in its place. A stored 12 is offered as 12.
    const int offered = settings->mainPrecision < 0 ? 8 : settings->mainPrecision;
    const int value = QInputDialog::getInt(window, QCoreApplication::translate("MainWindow", "Custom Precision"),
                                           QCoreApplication::translate("MainWindow", "Fractional digits:"), offered,
                                           0, 50, 1, &ok);
    // An accepted value equal to the stored one may change nothing, and then setResultPrecision
    // does not touch the menu. The check at the end covers that case too. Entering 3 ends with the
    // three-digit entry checked, not the custom one.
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
    // Picking a form also switches complex numbers on and gives all five result lines the same
    // form. The fields are assigned directly, not through change(), so recordChanged() must follow
    // once they are all set.
    settings->complexNumbers = true;
    settings->secondaryComplexEnabled = settings->tertiaryComplexEnabled = true;
    settings->quaternaryComplexEnabled = settings->quinaryComplexEnabled = true;
    settings->mainComplexForm = letter;
    settings->secondaryComplexForm = settings->tertiaryComplexForm = letter;
    settings->quaternaryComplexForm = settings->quinaryComplexForm = letter;
    recordChanged();
    // The context is built from the record, so this has to come after the assignments above; built
    // earlier, it would carry the old form to the engine.
    applyEngineLetters(EvalContext::fromSettings(*settings));
    refreshStatusIndicators();
    emit resultFormatChanged();
}

void WindowSettings::setResultFormatCartesian() { setComplexForm('r'); }
void WindowSettings::setResultFormatPolar() { setComplexForm('e'); }
void WindowSettings::setResultFormatTrigonometric() { setComplexForm('t'); }
void WindowSettings::setResultFormatCis() { setComplexForm('c'); }
void WindowSettings::setResultFormatPolarAngle() { setComplexForm('p'); }

void WindowSettings::setImaginaryUnit(char letter)
{
    if (settings->imaginaryUnit == letter)
        return;
    settings->complexNumbers = true;
    // The engine is brought along in two steps. Going from 'i' to 'j' with complex numbers off, it
    // first gets complex numbers on with 'i', then the same with 'j'. Both contexts are read from
    // the record at the moment of the call, so the new letter must be assigned between the two.
    applyEngineLetters(EvalContext::fromSettings(*settings));
    settings->imaginaryUnit = letter;
    recordChanged();
    applyEngineLetters(EvalContext::fromSettings(*settings));
    // i and j are redefined for the new letter.
    emit imaginaryUnitChanged();
    refreshStatusIndicators();
    // These two go out after imaginaryUnitChanged, so that results are brought up to date only
    // once the unit has been redefined.
    emit complexNumbersChanged();
    emit resultFormatChanged();
}

void WindowSettings::setImaginaryUnitI() { setImaginaryUnit('i'); }
void WindowSettings::setImaginaryUnitJ() { setImaginaryUnit('j'); }

// ---- other result settings ------------------------------------------------------------------

void WindowSettings::setResultRoundingMode(QAction *action)
{
    if (!action)
        return;
    // The menu entry carries its letter as a number in its data. It is kept as an int until
    // isRoundingLetter has accepted it, so a value outside the range of char is not cut down to a
    // valid letter first.
    const int letter = action->data().toInt();
    if (!isRoundingLetter(letter) || letter == settings->resultRoundingMode)
        return;
    // The cast is needed for the template: change() deduces one type from both the field and the
    // value, and an int would not match a char field.
    change(&Settings::resultRoundingMode, char(letter));
    applyEngineLetters(EvalContext::fromSettings(*settings));
    emit resultRoundingModeChanged();
}

void WindowSettings::setUnitNegativeExponentStyle(QAction *action)
{
    if (!action)
        return;
    // An entry without data gives 0 here, which is neither 's' nor 'f', so it is ignored and the
    // record stays as it was.
    const int letter = action->data().toInt();
    if ((letter != 's' && letter != 'f') || letter == settings->unitNegativeExponentStyle)
        return;
    change(&Settings::unitNegativeExponentStyle, char(letter));
    applyEngineLetters(EvalContext::fromSettings(*settings));
    emit previewChanged();
}

void WindowSettings::setRadixCharacter(char radix)
{
    // Any character but the comma, the dot and '*' becomes 0, the value the automatic entry
    // passes. The choice goes through the static setter of Settings and not through change().
    // There is no test for an unchanged value, so the signal goes out on each call.
    Settings::setRadixCharacter(radix == ',' || radix == '.' || radix == '*' ? radix : 0);
    emit radixCharacterChanged();
}

void WindowSettings::setRadixCharacterAutomatic() { setRadixCharacter(0); }
void WindowSettings::setRadixCharacterBoth() { setRadixCharacter('*'); }
void WindowSettings::setRadixCharacterComma() { setRadixCharacter(','); }
void WindowSettings::setRadixCharacterDot() { setRadixCharacter('.'); }

void WindowSettings::setDigitGrouping(QAction *action)
{
    if (!action)
        return;
    const int grouping = action->data().toInt();
    // Only 0 to 3 are accepted; with -1 or 4 the record keeps its grouping and no signal is sent.
    if (grouping < 0 || grouping > 3)
        return;
    change(&Settings::digitGrouping, grouping);
    // Two signals, because grouping concerns both the result texts and the highlighted
    // expressions.
    emit resultTextsChanged();
    emit syntaxHighlightingChanged();
}

void WindowSettings::setDigitGroupingIntegerPartOnlyEnabled(bool enabled)
{
    change(&Settings::digitGroupingIntegerPartOnly, enabled);
    emit resultTextsChanged();
    emit syntaxHighlightingChanged();
}

void WindowSettings::setSimplifyResultExpressionsEnabled(bool enabled)
{
    change(&Settings::simplifyResultExpressions, enabled);
    emit resultTextsChanged();
}

void WindowSettings::setHoverHighlightResultsEnabled(bool enabled)
{
    change(&Settings::hoverHighlightResults, enabled);
    emit hoverHighlightChanged(enabled);
}

void WindowSettings::setSyntaxHighlightingEnabled(bool enabled)
{
    change(&Settings::syntaxHighlighting, enabled);
    emit syntaxHighlightingChanged();
}

// ---- behaviour switches ---------------------------------------------------------------------

void WindowSettings::setAutoAnsEnabled(bool enabled) { change(&Settings::autoAns, enabled); }
// This slot and its neighbours only store their field: no signal, no engine call. A switch whose
// change must show at once needs a signal as well, as in setAutoCalcEnabled.
void WindowSettings::setAutoCompletionBuiltInFunctionsEnabled(bool enabled) { change(&Settings::autoCompletionBuiltInFunctions, enabled); }
void WindowSettings::setAutoCompletionBuiltInVariablesEnabled(bool enabled) { change(&Settings::autoCompletionBuiltInVariables, enabled); }
void WindowSettings::setAutoCompletionLongFormUnitsEnabled(bool enabled) { change(&Settings::autoCompletionLongFormUnits, enabled); }
void WindowSettings::setAutoCompletionUserFunctionsEnabled(bool enabled) { change(&Settings::autoCompletionUserFunctions, enabled); }
void WindowSettings::setAutoCompletionUserVariablesEnabled(bool enabled) { change(&Settings::autoCompletionUserVariables, enabled); }
void WindowSettings::setAutoResultToClipboardEnabled(bool enabled) { change(&Settings::autoResultToClipboard, enabled); }
void WindowSettings::setLeaveLastExpressionEnabled(bool enabled) { change(&Settings::leaveLastExpression, enabled); }
void WindowSettings::setWindowPositionSaveEnabled(bool enabled) { change(&Settings::windowPositionSave, enabled); }

void WindowSettings::setUpDownArrowBehavior(QAction *action)
{
    if (action)
        change(&Settings::upDownArrowBehavior, action->data().toInt());
}

void WindowSettings::setAutoCalcEnabled(bool enabled)
{
    // Stored before the signal, so that a receiver reading the record finds the same value as the
    // argument it is given.
    change(&Settings::autoCalc, enabled);
    emit autoCalcChanged(enabled);
}

void WindowSettings::setAutoCompletionEnabled(bool enabled)
{
    change(&Settings::autoCompletion, enabled);
    emit autoCompletionChanged(enabled);
}

// ---- switches kept in step across the windows -----------------------------------------------

void WindowSettings::setAutoCompletionAcceptWithEnterEnabled(bool enabled)
{
    change(&Settings::autoCompletionAcceptWithEnter, enabled);
    // The null effect leaves it at the menu entries; no editor is told of the change.
    bringWindowsInStep(window, "settingsBehaviorAutoCompletionAcceptWithEnter", enabled, nullptr);
}

void WindowSettings::setAutomaticInputAdjustmentsEnabled(bool enabled)
{
    change(&Settings::automaticInputAdjustments, enabled);
    // refreshInputMode is given no value, so the lambda leaves its switch argument unnamed. The
    // field is stored first for that reason.
    bringWindowsInStep(window, "settingsEditingAutomaticInputAdjustments", enabled, [](MainWindow *w, bool) {
        for (Editor *e : editorsOf(w))
            e->refreshInputMode();
    });
}

void WindowSettings::setCursorBlinkingEnabled(bool enabled)
{
    change(&Settings::cursorBlinking, enabled);
    // Here the editor takes the state as an argument, so the lambda hands the switch value on.
    bringWindowsInStep(window, "settingsEditingCursorBlinking", enabled, [](MainWindow *w, bool on) {
        for (Editor *e : editorsOf(w))
            e->setCursorBlinkingEnabled(on);
    });
}

void WindowSettings::setEscapeClearsEditorEnabled(bool enabled)
{
    change(&Settings::escapeClearsEditor, enabled);
    bringWindowsInStep(window, "settingsEditingEscapeClearsEditor", enabled, nullptr);
}

void WindowSettings::setInputDigitGroupingEnabled(bool enabled)
{
    change(&Settings::inputDigitGrouping, enabled);
    // Each window emits its own signal, since receivers connected to another window's settings
    // object would not hear this one's. With three windows open, three signals go out.
    bringWindowsInStep(window, "settingsEditingInputDigitGrouping", enabled,
                       [](MainWindow *w, bool) { emit w->windowSettings()->syntaxHighlightingChanged(); });
}

void WindowSettings::setRemoveTrailingZeroesEnabled(bool enabled)
{
    change(&Settings::removeTrailingZeroes, enabled);
    bringWindowsInStep(window, "settingsRemoveTrailingZeroes", enabled, [](MainWindow *w, bool) {
        for (Editor *e : editorsOf(w))
            e->refreshAutoCalc();
    });
}

void WindowSettings::setSkipClearSessionConfirmationEnabled(bool enabled)
{
    change(&Settings::skipClearSessionConfirmation, enabled);
    bringWindowsInStep(window, "settingsSkipClearSessionConfirmation", enabled, nullptr);
}

// ---- launch choices, saved at once ----------------------------------------------------------

void WindowSettings::setOpenPrivateTabOnStartupEnabled(bool enabled)
{
    // change() answers whether the value differed. When it did not, the other menus are left alone
    // and the settings file is not written.
    if (!change(&Settings::openPrivateTabOnStartup, enabled))
        return;
    // Quiet checking matters here: with signals flowing, checking the entry in another window
    // could run this slot again from there.
    for (MainWindow *w : WindowRegistry::liveWindows())
        checkActionQuietly(w->action(QStringLiteral("settingsOpenPrivateTabOnStartup")), enabled);
    saveNow();
}

void WindowSettings::setSubsequentLaunchAction(QAction *action)
{
    if (!action)
        return;
    // Must be stored before the loop, which looks up the entry to check by the value in the
    // record. With 1 stored, the entry whose data is 1 gets checked in each live window's group.
    change(&Settings::subsequentLaunchAction, action->data().toInt());
    // The entries of an exclusive group are checked with their signals
    // flowing: the group learns of the change only through them, and a group
    // entry reaches its slot through `triggered`, which checking never emits.
    for (MainWindow *w : WindowRegistry::liveWindows())
        checkAction(groupActionWithData(w->actionRegistry()->group(QStringLiteral("subsequentLaunchGroup")),
                                        settings->subsequentLaunchAction));
    saveNow();
}

// ---- the window itself ----------------------------------------------------------------------

void WindowSettings::applyStaysOnTopHint(bool onTop)
{
    // Setting the flag hides a visible window for a moment, so nothing is done when it already has
    // the wanted state.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the flags hides the window and may move it.
    const bool wasVisible = window->isVisible();
    // Position and visibility are both read before the flag changes, because afterwards they may
    // no longer be the old ones.
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Moving back comes before showing, so the window reappears in its old place. One that was
    // hidden to begin with stays hidden.
    window->move(position);
    if (wasVisible)
        window->show();
}

void WindowSettings::setAlwaysOnTopEnabled(bool enabled)
{
    // The choice is recorded on every platform, even where the window hint is not applied.
    change(&Settings::windowAlwaysOnTop, enabled);
    // Wayland gives a window no say in its stacking.
    if (!isWaylandPlatform())
        applyStaysOnTopHint(enabled);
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
    // The limit is tested before the step: 0.45 still passes and becomes about 0.35, while at 0.4
    // or less nothing more happens.
    if (window->windowOpacity() > 0.4)
        window->setWindowOpacity(window->windowOpacity() - 0.1);
}

void WindowSettings::increaseOpacity()
{
    // A step past the top does no harm, since Qt limits the opacity to 1: 0.95 plus 0.1 ends at 1.
    if (window->windowOpacity() < 1)
        window->setWindowOpacity(window->windowOpacity() + 0.1);
}

// ---- the number-format dialogs --------------------------------------------------------------

void WindowSettings::showNumberFormatDialog()
{
    NumberFormatDialog dialog(window);
    dialog.setSelectedStyle(settings->numberFormatStyle);
    // Up to here the record is untouched, so cancelling needs nothing undone.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int style = dialog.selectedStyle();
    if (style == settings->numberFormatStyle)
        return;
    // Has to be read before the style is set, because setNumberFormatStyle changes the radix
    // character along with it. Going from a style with '.' to one with ',' gives radixChanged; a
    // style that only groups digits differently does not.
    const char radixBefore = Settings::radixCharacter();
    setNumberFormatStyle(style);
    // A style with another radix character changes it at once wherever it
    // shows (the keypad's decimal key among them).
    const bool radixChanged = Settings::radixCharacter() != radixBefore;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        if (radixChanged)
            emit w->windowSettings()->radixCharacterChanged();
        // Sent for any change of style, as digit grouping can change while the radix character
        // stays the same.
        emit w->windowSettings()->syntaxHighlightingChanged();
        const QList<Editor *> editors = w->findChildren<Editor *>();
        for (Editor *e : editors)
            e->refreshAutoCalc();
    }
}

void WindowSettings::showResultSlotsDialog()
{
    ResultSlotsDialog dialog(window);
    // The lambda may hold the dialog by reference because exec() blocks until the dialog closes,
    // and the connection ends when the dialog is destroyed. The lines are applied whenever
    // linesChosen arrives, so the result of exec() is not looked at.
    connect(&dialog, &ResultSlotsDialog::linesChosen, this, [this, &dialog] {
        setResultLines(dialog.chosenLines());
        handleResultSlotsApplied();
    });
    dialog.exec();
}

void WindowSettings::handleResultSlotsApplied()
{
    // Expects the chosen lines to be in the record already, as the context for the engine is built
    // from it.
    applyEngineLetters(EvalContext::fromSettings(*settings));
    if (settings->complexNumbers)
        emit resultSlotsApplied();
    // Here the window follows the record: the main line's format and precision become this
    // window's choices. This must come before the refresh and the sync, which work from the
    // copies. The angle unit is not touched.
    currentResultFormat = settings->mainType;
    currentPrecision = settings->mainPrecision;
    refreshStatusIndicators();
    syncStatusChoiceActions();
    // The results are recalculated last, with engine and choices in place, in all live windows. A
    // display for which paneEditor gives no editor is passed over.
    for (MainWindow *w : WindowRegistry::liveWindows())
        for (ResultDisplay *d : w->panes()->displays())
            if (Editor *e = paneEditor(d))
                e->refreshAutoCalc();
}
