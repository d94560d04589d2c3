// Main window: bringing the window in line with the settings record
// (applySettings, run step by step in a fixed order), resetting every
// preference, the window's status choices (angle unit, result format and
// precision, kept per window and made global when the window is activated)
// and the settings slots, one per menu choice. A slot writes one settings
// field, updates the engine's process-wide state where there is one, refreshes
// what depends on it and emits one change signal; a slot that finds its value
// unchanged does nothing.
#include "mainwindow.h"

#include "appearance/appearancepresets.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "complexnumber.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "engineletters.h"
#include "evaluator.h"
#include "quantitymath.h"
#include "session.h"
#include "settings.h"
#include "startupdefinitions.h"
#include "statusbar/statusindicators.h"
#include "windowregistry.h"
#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// The rounding letters the engine knows.
bool isRoundingLetter(int letter)
{
    return letter == 'a' || letter == 'e' || letter == 'm' || letter == 'p' || letter == 'z';
}

// Checks the action when it exists.
void checkAction(QAction *action, bool on = true)
{
    if (action)
        action->setChecked(on);
}

// Checks, with its signals blocked, the action when it exists.
void checkActionQuietly(QAction *action, bool on)
{
    if (!action)
        return;
    const QSignalBlocker blocker(action);
    action->setChecked(on);
}

// The group's action whose data is value, or null.
QAction *groupActionWithData(const QActionGroup *group, int value)
{
    if (!group)
        return nullptr;
    for (QAction *action : group->actions())
        if (action->data().isValid() && action->data().toInt() == value)
            return action;
    return nullptr;
}

// The live registered windows, and `self` after them when it is not registered.
QList<MainWindow *> windowsInStep(MainWindow *self)
{
    QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (!windows.contains(self))
        windows.append(self);
    return windows;
}

// Every editor below the window, in the panes and elsewhere.
QList<Editor *> editorsOf(const MainWindow *window)
{
    return window->findChildren<Editor *>();
}

} // namespace

// ---- applying the settings ------------------------------------------------------------------
// Each step brings one part of the window in line with the settings; they
// run in the order applySettings lists them. The reset of one window and
// the rule of the status choices live here too.
struct SettingsSteps {
    static void applyShortcuts(MainWindow *w) { w->applyKeyBindings(); }

    // The system colour mode: its action checked, the application's colour
    // scheme hint set.
    static void applyColorMode(MainWindow *w)
    {
        const int mode = w->settings->systemColorMode;
        if (QAction *a = groupActionWithData(w->groupNamed(u"systemColorModeGroup"), mode))
            a->setChecked(true);
        applyColorModeHint(isValidColorMode(mode) ? mode : 0);
    }

    // The keypad style: its actions, the presets and the keypad.
    static void applyKeypadAppearance(MainWindow *w) { w->applyKeypadAppearance(); }

    // The dock, status bar and tool tip looks: the system action checked
    // for 0, the theme action for 1.
    static void checkAreaAppearances(MainWindow *w)
    {
        const Settings *s = w->settings;
        checkAction(w->action(QStringLiteral("settingsDockAppearanceSystem")), s->dockAppearance == 0);
        checkAction(w->action(QStringLiteral("settingsDockAppearanceQuarkulator")), s->dockAppearance != 0);
        checkAction(w->action(QStringLiteral("settingsStatusBarAppearanceSystem")), s->statusBarAppearance == 0);
        checkAction(w->action(QStringLiteral("settingsStatusBarAppearanceQuarkulator")),
                    s->statusBarAppearance != 0);
        checkAction(w->action(QStringLiteral("settingsToolTipAppearanceSystem")), s->toolTipAppearance == 0);
        checkAction(w->action(QStringLiteral("settingsToolTipAppearanceQuarkulator")), s->toolTipAppearance != 0);
    }

    // The editor display style on every pane.
    static void applyEditorDisplayStyle(MainWindow *w) { w->applyEditorDisplayStyle(); }

    // The menu look: the system action checked for 0, the theme action for 1.
    static void checkMenuAppearance(MainWindow *w)
    {
        checkAction(w->action(QStringLiteral("settingsMenuAppearanceSystem")), w->settings->menuAppearance == 0);
        checkAction(w->action(QStringLiteral("settingsMenuAppearanceQuarkulator")), w->settings->menuAppearance != 0);
    }

    // The colour-scheme and theme actions checked by the scheme name, and
    // the splitters in the theme.
    static void refreshThemeActions(MainWindow *w)
    {
        w->updateCustomThemeAction();
        applySplitterColors(w);
    }

    // The texts of the menus and actions in the current language.
    static void applyLanguage(MainWindow *w) { emit w->languageChanged(); }

    // The status choices of this window start as the settings.
    static void copyStatusChoices(MainWindow *w)
    {
        w->currentAngleUnit = w->settings->angleMode;
        w->currentResultFormat = w->settings->mainType;
        w->currentPrecision = w->settings->mainPrecision;
    }

    // The saved window geometry, when positions are saved.
    static void restoreSavedGeometry(MainWindow *w)
    {
        w->lifecycle()->setGeometryRestored(false);
        if (w->settings->windowPositionSave && !w->settings->windowGeometry.isEmpty())
            w->restoreWindowGeometry(w->settings->windowGeometry);
    }

    // The docks: at construction the saved window state of a window that
    // does not restore a layout; after a reset the docks the settings mark open.
    static void restoreDockState(MainWindow *w, bool initial)
    {
        if (!initial)
            restoreOpenDocks(w, dockNamesFromSettings(w));
        else if (!w->lifecycle()->isRestoringAtStart())
            w->restoreWindowLayoutState(w->settings->windowState);
    }

    // The keypad mode and zoom actions and the keypad itself.
    static void applyKeypad(MainWindow *w) { w->applyKeypadSettings(); }

    static void applyStatusBar(MainWindow *w)
    {
        w->setStatusBarVisible(w->settings->statusBarVisible);
        checkAction(w->actions.value(QStringLiteral("viewStatusBar")), w->settings->statusBarVisible);
    }

    // The menu bar is shown as stored; the full-screen entry only follows
    // the setting (the window state is left as it is here).
    static void applyMenuBarAndFullScreen(MainWindow *w)
    {
        w->menuBar()->setVisible(w->settings->menuBarVisible);
        checkAction(w->actions.value(QStringLiteral("viewMenuBar")), w->settings->menuBarVisible);
        checkAction(w->actions.value(QStringLiteral("viewFullScreenMode")), w->settings->windowOnFullScreen);
    }

    static void checkAlwaysOnTop(MainWindow *w)
    {
        if (!isWaylandPlatform())
            checkAction(w->actions.value(QStringLiteral("settingsBehaviorAlwaysOnTop")), w->settings->windowAlwaysOnTop);
    }

    // A letter without an angle action checks none.
    static void checkAngleUnit(MainWindow *w)
    {
        const QString id = StatusIndicators::angleActionId(w->settings->angleMode);
        if (!id.isEmpty())
            checkAction(w->actions.value(id));
    }

    // The global definitions text (failing lines noted for the start-up
    // window's label), then the restore of saved sessions, then the
    // definitions in every session of the window.
    static void applyStartupDefinitions(MainWindow *w, bool initial)
    {
        if (!initial)
            return;
        loadStartupDefinitions(w->settings);
        w->checkStartupDefinitions();
        if (w->lifecycle()->isRestoringAtStart())
            w->restoreSession(true);
        w->applyGlobalDefinitions();
    }

    // A window without a saved geometry opens 640 × 480 (as wide as its
    // keypad when it has one) in the middle of the primary screen.
    static void applyDefaultGeometry(MainWindow *w)
    {
        if (w->lifecycle()->isGeometryRestored())
            return;
        w->resize(w->defaultWindowWidth(), 480);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), w->size());
            frame.moveCenter(screen->availableGeometry().center());
            w->move(frame.topLeft());
        }
    }

    // Keep the expression, the up/down arrow history, saving the position,
    // the private tab at start.
    static void checkBehaviour(MainWindow *w)
    {
        const Settings *s = w->settings;
        checkAction(w->actions.value(QStringLiteral("settingsBehaviorLeaveLastExpression")), s->leaveLastExpression);
        const int arrows = s->upDownArrowBehavior == 0 || s->upDownArrowBehavior == 2 ? s->upDownArrowBehavior : 1;
        checkAction(groupActionWithData(w->upDownArrowGroup(), arrows));
        checkAction(w->actions.value(QStringLiteral("settingsBehaviorSaveWindowPositionOnExit")), s->windowPositionSave);
        checkAction(w->actions.value(QStringLiteral("settingsOpenPrivateTabOnStartup")), s->openPrivateTabOnStartup);
    }

    static void checkLaunchAction(MainWindow *w)
    {
        checkAction(groupActionWithData(w->subsequentLaunchGroup(), w->settings->subsequentLaunchAction));
    }

    static void checkResultFormat(MainWindow *w)
    {
        checkAction(w->actions.value(StatusIndicators::resultFormatActionId(w->settings->mainType)));
        w->checkPrecisionAction();
    }

    // Complex numbers are always on.
    static void enableComplexNumbers(MainWindow *w)
    {
        Settings *s = w->settings;
        s->complexNumbers = true;
        s->secondaryComplexEnabled = s->tertiaryComplexEnabled = true;
        s->quaternaryComplexEnabled = s->quinaryComplexEnabled = true;
        QuantityMath::complexNumbersEnabled = 1;
        ComplexNumber::setImaginaryUnit(QChar::fromLatin1(s->imaginaryUnit == 'j' ? 'j' : 'i'));
    }

    static void checkComplexChoices(MainWindow *w)
    {
        const Settings *s = w->settings;
        checkAction(w->actions.value(StatusIndicators::complexFormActionId(s->mainComplexForm)));
        checkAction(w->actions.value(s->imaginaryUnit == 'j' ? QStringLiteral("settingsImaginaryUnitJ")
                                                             : QStringLiteral("settingsImaginaryUnitI")));
        checkAction(w->actions.value(QStringLiteral("settingsRemoveTrailingZeroes")), s->removeTrailingZeroes);
    }

    // The rounding entry (half away from zero for an unknown letter); the
    // engine follows known letters only.
    static void applyRounding(MainWindow *w)
    {
        const char letter = w->settings->resultRoundingMode;
        const bool known = isRoundingLetter(letter);
        checkAction(groupActionWithData(w->roundingModeGroup(), known ? letter : 'a'));
        if (known)
            setResultRoundingLetter(letter);
    }

    // The unit exponent entry (superscript unless 'f'); the engine follows
    // 's' and 'f' only.
    static void applyUnitExponentStyle(MainWindow *w)
    {
        const char letter = w->settings->unitNegativeExponentStyle;
        checkAction(groupActionWithData(w->unitNotationGroup(), letter == 'f' ? 'f' : 's'));
        if (letter == 's' || letter == 'f')
            setUnitExponentStyleLetter(letter);
    }

    // Switches whose slot runs when their entry is checked: on checks the
    // entry, off is stored and applied here.
    static void applySlotSwitches(MainWindow *w)
    {
        Settings *s = w->settings;
        if (s->autoAns)
            checkAction(w->actions.value(QStringLiteral("settingsBehaviorAutoAns")));
        else
            s->autoAns = false;
        if (s->autoCalc) {
            checkAction(w->actions.value(QStringLiteral("settingsBehaviorPartialResults")));
        } else {
            s->autoCalc = false;
            if (w->editor)
                w->editor->setAutoCalcEnabled(false);
        }
        if (s->autoCompletion) {
            checkAction(w->actions.value(QStringLiteral("settingsBehaviorAutoCompletion")));
        } else {
            s->autoCompletion = false;
            if (w->editor)
                w->editor->setAutoCompletionEnabled(false);
        }
    }

    static void applyCompletion(MainWindow *w)
    {
        const Settings *s = w->settings;
        w->setAutoCompletionAcceptWithEnterEnabled(s->autoCompletionAcceptWithEnter);
        const std::pair<const char *, bool> sources[] = {
            {"settingsBehaviorAutoCompletionBuiltInFunctions", s->autoCompletionBuiltInFunctions},
            {"settingsBehaviorAutoCompletionBuiltInVariables", s->autoCompletionBuiltInVariables},
            {"settingsBehaviorAutoCompletionLongFormUnits", s->autoCompletionLongFormUnits},
            {"settingsBehaviorAutoCompletionUserFunctions", s->autoCompletionUserFunctions},
            {"settingsBehaviorAutoCompletionUserVariables", s->autoCompletionUserVariables},
        };
        for (const auto &[id, on] : sources)
            checkAction(w->actions.value(QLatin1String(id)), on);
    }

    // Syntax highlighting, digit grouping in the input and the input
    // adjustments: only their entries at first; on later passes the
    // highlighting off and the adjustments reach every editor.
    static void applyEditingSwitches(MainWindow *w, bool initial)
    {
        Settings *s = w->settings;
        QAction *highlighting = w->actions.value(QStringLiteral("settingsBehaviorSyntaxHighlighting"));
        QAction *grouping = w->actions.value(QStringLiteral("settingsEditingInputDigitGrouping"));
        if (initial) {
            checkActionQuietly(highlighting, s->syntaxHighlighting);
            checkActionQuietly(grouping, s->inputDigitGrouping);
            checkActionQuietly(w->actions.value(QStringLiteral("settingsEditingAutomaticInputAdjustments")),
                               s->automaticInputAdjustments);
            return;
        }
        if (s->syntaxHighlighting) {
            checkAction(highlighting);
        } else {
            s->syntaxHighlighting = false;
            emit w->syntaxHighlightingChanged();
        }
        checkAction(grouping, s->inputDigitGrouping);
        w->setAutomaticInputAdjustmentsEnabled(s->automaticInputAdjustments);
    }

    static void applyEditorSwitches(MainWindow *w)
    {
        w->setCursorBlinkingEnabled(w->settings->cursorBlinking);
        w->setEscapeClearsEditorEnabled(w->settings->escapeClearsEditor);
        w->setSkipClearSessionConfirmationEnabled(w->settings->skipClearSessionConfirmation);
    }

    static void applyHoverHighlight(MainWindow *w)
    {
        if (w->settings->hoverHighlightResults) {
            checkAction(w->actions.value(QStringLiteral("settingsBehaviorHoverHighlightResults")));
            return;
        }
        w->settings->hoverHighlightResults = false;
        for (ResultDisplay *d : w->paneDisplays())
            d->setHoverHighlightEnabled(false);
    }

    static void applyAutoResultToClipboard(MainWindow *w)
    {
        if (w->settings->autoResultToClipboard)
            checkAction(w->actions.value(QStringLiteral("settingsBehaviorAutoResultToClipboard")));
        else
            w->settings->autoResultToClipboard = false;
    }

    static void applySimplifyResultExpressions(MainWindow *w)
    {
        if (w->settings->simplifyResultExpressions) {
            checkAction(w->actions.value(QStringLiteral("settingsBehaviorSimplifyResultExpressions")));
            return;
        }
        w->settings->simplifyResultExpressions = false;
        emit w->historyChanged();
        if (w->editor)
            w->editor->refreshAutoCalc();
    }

    // The display font on every history view and pane editor.
    static void applyDisplayFont(MainWindow *w)
    {
        QFont font;
        if (w->settings->displayFont.isEmpty() || !font.fromString(w->settings->displayFont))
            return;
        for (ResultDisplay *d : w->paneDisplays()) {
            d->setFont(font);
            if (Editor *e = paneEditor(d))
                e->setFont(font);
        }
    }

    // At start the history shows its newest entries.
    static void scrollToNewest(MainWindow *w, bool initial)
    {
        if (initial && w->display)
            w->display->verticalScrollBar()->setValue(w->display->verticalScrollBar()->maximum());
    }

    // The default dock arrangement, built in a hidden scratch window from
    // the window's docks (the bit field at the bottom, the others tabified
    // on the right) and applied to the window; the corners to the side areas.
    static void resetDockArrangement(MainWindow *w)
    {
        QMainWindow scratch;
        scratch.setAttribute(Qt::WA_DontShowOnScreen);
        QDockWidget *previousRight = nullptr;
        for (const QDockWidget *dock : std::as_const(w->docks)) {
            if (!dock)
                continue;
            auto *copy = new QDockWidget(&scratch);
            copy->setObjectName(dock->objectName());
            if (dock == w->bitfieldDock) {
                scratch.addDockWidget(Qt::BottomDockWidgetArea, copy);
                continue;
            }
            scratch.addDockWidget(Qt::RightDockWidgetArea, copy);
            if (previousRight)
                scratch.tabifyDockWidget(previousRight, copy);
            previousRight = copy;
        }
        w->restoreState(scratch.saveState(1), 1);
        applyDockCorners(w);
    }

    // A status choice through its rule: nothing when the setting and the
    // window's copy both hold the value; otherwise both take it, the texts
    // and every window's entries follow, and true tells the caller to signal.
    template <typename T>
    static bool storeStatusChoice(MainWindow *w, T &setting, T &windowCopy, T value)
    {
        if (setting == value && windowCopy == value)
            return false;
        setting = value;
        windowCopy = value;
        w->refreshStatusIndicators();
        w->syncStatusChoiceActions();
        return true;
    }

    // One window brought back to the defaults after the settings were reset.
    static void resetWindow(MainWindow *w)
    {
        Settings *s = w->settings;
        w->setDockColumnOrders(QJsonObject());
        resetDockArrangement(w);
        w->resetKeypadToSettings();
        w->dockStateRestored = false;
        w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        w->applySettings(false);
        w->applyToolTipAppearance();
        if (!isWaylandPlatform())
            w->applyStaysOnTopHint(s->windowAlwaysOnTop);
        // A window still waiting for its restore is not shown early.
        if (w->isVisible())
            s->windowOnFullScreen ? w->showFullScreen() : w->showNormal();
        else
            w->setWindowState(s->windowOnFullScreen ? w->windowState() | Qt::WindowFullScreen
                                                    : w->windowState() & ~Qt::WindowFullScreen);
        w->rememberWindowSize(0);
        w->resetDockContents();
        for (ResultDisplay *d : w->paneDisplays())
            d->setHoverHighlightEnabled(s->hoverHighlightResults);
        for (ResultDisplay *d : w->paneDisplays()) {
            if (Editor *e = paneEditor(d)) {
                e->setAutoCalcEnabled(s->autoCalc);
                e->setAutoCompletionEnabled(s->autoCompletion);
                e->refreshAutoCalc();
            }
        }
        w->resetManualWindowSize();
        w->refreshStatusIndicators();
        w->syncStatusChoiceActions();
    }
};

void MainWindow::applySettings(bool initial)
{
    SettingsSteps::applyShortcuts(this);
    SettingsSteps::applyColorMode(this);
    SettingsSteps::applyKeypadAppearance(this);
    SettingsSteps::checkAreaAppearances(this);
    SettingsSteps::applyEditorDisplayStyle(this);
    SettingsSteps::checkMenuAppearance(this);
    SettingsSteps::applyLanguage(this);
    SettingsSteps::copyStatusChoices(this);
    SettingsSteps::restoreSavedGeometry(this);
    SettingsSteps::restoreDockState(this, initial);
    SettingsSteps::applyKeypad(this);
    SettingsSteps::applyStatusBar(this);
    SettingsSteps::applyMenuBarAndFullScreen(this);
    SettingsSteps::checkAlwaysOnTop(this);
    SettingsSteps::checkAngleUnit(this);
    SettingsSteps::applyStartupDefinitions(this, initial);
    SettingsSteps::applyDefaultGeometry(this);
    SettingsSteps::checkBehaviour(this);
    SettingsSteps::checkLaunchAction(this);
    SettingsSteps::checkResultFormat(this);
    SettingsSteps::enableComplexNumbers(this);
    SettingsSteps::checkComplexChoices(this);
    SettingsSteps::applyRounding(this);
    SettingsSteps::applyUnitExponentStyle(this);
    SettingsSteps::applySlotSwitches(this);
    SettingsSteps::applyCompletion(this);
    SettingsSteps::applyEditingSwitches(this, initial);
    SettingsSteps::applyEditorSwitches(this);
    SettingsSteps::applyHoverHighlight(this);
    SettingsSteps::applyAutoResultToClipboard(this);
    SettingsSteps::applySimplifyResultExpressions(this);
    SettingsSteps::applyDisplayFont(this);
    SettingsSteps::scrollToNewest(this, initial);
    SettingsSteps::refreshThemeActions(this);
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
    saveSessionLayout();
    if (!settings->reset()) {
        QMessageBox::warning(this, tr("Reset All Settings"), tr("The settings file could not be written."),
                             QMessageBox::Ok);
        return;
    }
    QuantityMath::complexNumbersEnabled = settings->complexNumbers ? 1 : 0;
    ComplexNumber::setImaginaryUnit(QChar::fromLatin1(settings->imaginaryUnit == 'j' ? 'j' : 'i'));
    refreshMenuAppearance();

    // Weak references: a window closed meanwhile is skipped.
    QList<QPointer<MainWindow>> windows;
    for (MainWindow *w : WindowRegistry::liveWindows())
        windows.append(w);
    for (const QPointer<MainWindow> &w : std::as_const(windows))
        if (w)
            SettingsSteps::resetWindow(w);
    for (const QPointer<MainWindow> &w : std::as_const(windows)) {
        if (!w)
            continue;
        emit w->languageChanged();
        emit w->colorSchemeChanged();
        emit w->menuAppearanceChanged();
    }

    saveSessionLayout();
    saveSettingsNow();
}

bool MainWindow::saveSettingsNow()
{
    QString errorText;
    const bool saved = settings->save(&errorText);
    const QString iniPath = Settings::filePath();
    noteFileSaveResult(iniPath, saved,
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
        Evaluator::applyAngleModeSetting();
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
    if (!SettingsSteps::storeStatusChoice(this, settings->angleMode, currentAngleUnit, letter))
        return;
    Evaluator::applyAngleModeSetting();
    emit angleUnitChanged();
}

void MainWindow::setAngleModeDegree() { setAngleMode('d'); }
void MainWindow::setAngleModeRadian() { setAngleMode('r'); }
void MainWindow::setAngleModeGradian() { setAngleMode('g'); }
void MainWindow::setAngleModeTurn() { setAngleMode('t'); }
void MainWindow::setAngleModeRevolution() { setAngleMode('v'); }

void MainWindow::setResultFormat(char letter)
{
    if (!SettingsSteps::storeStatusChoice(this, settings->mainType, currentResultFormat, letter))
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
    if (!SettingsSteps::storeStatusChoice(this, settings->mainPrecision, currentPrecision, precision))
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
        evaluator->defineBuiltInVariables();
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
        checkAction(groupActionWithData(w->subsequentLaunchGroup(), settings->subsequentLaunchAction));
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

void MainWindow::setHistorySizeLimit()
{
    if (!session)
        return;
    if (session->hasDeferredLoader())
        session->performDeferredLoad();
    bool ok = false;
    const int limit = QInputDialog::getInt(
        this, tr("History Size Limit"), tr("Maximum number of history entries for this session (0 = unlimited):"),
        session->historySizeLimit, 0, 1000000, 100, &ok);
    if (!ok || limit == session->historySizeLimit)
        return;
    session->setHistorySizeLimit(limit);
    emit historyChanged();
    // A private session is never saved.
    startDeferredSave();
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
