// The settings side of one main window (see windowsettings.h): the steps of
// applySettings that follow the record, its reset and save, and the status
// choices.
#include "windowsettings.h"

#include "appearance/appearancepresets.h"
#include "appearance/menuappearance.h"
#include "evalcontext.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "editor/syntaxhighlighter.h"
#include "keys/actionregistry.h"
#include "session.h"
#include "settings.h"
#include "settingsactions.h"
#include "statusbar/statusindicators.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QStatusBar>
#include <QTimer>

#include <array>
#include <utility>

using SettingsActions::checkAction;
using SettingsActions::checkActionQuietly;
using SettingsActions::groupActionWithData;
using SettingsActions::isRoundingLetter;

namespace {

// The window whose timer writes the save requested in this turn of the
// event loop; null while none is due. There is one record, so one write
// serves every window.
QPointer<WindowSettings> &saveDueIn()
{
    static QPointer<WindowSettings> owner;
    return owner;
}

} // namespace

WindowSettings::WindowSettings(QMainWindow *windowArg, ActionRegistry *actionsArg, bool waylandArg,
                               SettingsPeers peersArg)
    : QObject(windowArg), window(windowArg), actions(actionsArg), peers(std::move(peersArg)), wayland(waylandArg),
      settings(Settings::instance()), saveTimer(new QTimer(this))
{
    Q_ASSERT(windowArg && actionsArg && peers.openOwners && peers.paneEditors);
    saveTimer->setSingleShot(true);
    saveTimer->setInterval(0);
    connect(saveTimer, &QTimer::timeout, this, &WindowSettings::saveNow);
}

WindowSettings::~WindowSettings()
{
    if (saveDueIn() != this)
        return;
    saveDueIn() = nullptr;
    for (WindowSettings *other : peers.openOwners()) {
        if (other != this) {
            other->requestSave();
            return;
        }
    }
}

void WindowSettings::applyStep(SettingsStep step, bool initial)
{
    using Step = void (WindowSettings::*)(bool);
    // In the order of SettingsStep.
    static constexpr std::array<Step, std::size_t(SettingsStep::Count)> steps = {
        &WindowSettings::applyColorMode,
        &WindowSettings::checkAreaAppearances,
        &WindowSettings::checkMenuAppearance,
        &WindowSettings::copyStatusChoices,
        &WindowSettings::applyStatusBar,
        &WindowSettings::applyMenuBarAndFullScreen,
        &WindowSettings::checkAlwaysOnTop,
        &WindowSettings::checkAngleUnit,
        &WindowSettings::checkBehaviour,
        &WindowSettings::checkLaunchAction,
        &WindowSettings::checkResultFormat,
        &WindowSettings::enableComplexNumbers,
        &WindowSettings::checkComplexChoices,
        &WindowSettings::applyRounding,
        &WindowSettings::applyUnitExponentStyle,
        &WindowSettings::applySlotSwitches,
        &WindowSettings::applyCompletion,
        &WindowSettings::applyEditingSwitches,
        &WindowSettings::applyEditorSwitches,
        &WindowSettings::applyHoverHighlight,
        &WindowSettings::applyAutoResultToClipboard,
        &WindowSettings::applySimplifyResultExpressions,
    };
    Q_ASSERT(step >= SettingsStep::ApplyColorMode && step < SettingsStep::Count);
    (this->*steps[std::size_t(step)])(initial);
}

// ---- the steps ----------------------------------------------------------------------------------

// The system colour mode: its action checked, the application's colour
// scheme hint set.
void WindowSettings::applyColorMode(bool)
{
    const int mode = settings->systemColorMode;
    if (QAction *a = groupActionWithData(actions->group(QStringLiteral("systemColorModeGroup")),
                                         mode))
        a->setChecked(true);
    applyColorModeHint(isValidColorMode(mode) ? mode : 0);
}

// The dock, status bar and tool tip looks: the system action checked for 0,
// the theme action for 1.
void WindowSettings::checkAreaAppearances(bool)
{
    const Settings *s = settings;
    checkAction(actions->action(QStringLiteral("settingsDockAppearanceSystem")), s->dockAppearance == 0);
    checkAction(actions->action(QStringLiteral("settingsDockAppearanceQuarkulator")), s->dockAppearance != 0);
    checkAction(actions->action(QStringLiteral("settingsStatusBarAppearanceSystem")), s->statusBarAppearance == 0);
    checkAction(actions->action(QStringLiteral("settingsStatusBarAppearanceQuarkulator")), s->statusBarAppearance != 0);
    checkAction(actions->action(QStringLiteral("settingsToolTipAppearanceSystem")), s->toolTipAppearance == 0);
    checkAction(actions->action(QStringLiteral("settingsToolTipAppearanceQuarkulator")), s->toolTipAppearance != 0);
}

// The menu look: the system action checked for 0, the theme action for 1.
void WindowSettings::checkMenuAppearance(bool)
{
    const Settings *s = settings;
    checkAction(actions->action(QStringLiteral("settingsMenuAppearanceSystem")), s->menuAppearance == 0);
    checkAction(actions->action(QStringLiteral("settingsMenuAppearanceQuarkulator")), s->menuAppearance != 0);
}

// The status choices of this window start as the settings.
void WindowSettings::copyStatusChoices(bool)
{
    currentAngleUnit = settings->angleMode;
    currentResultFormat = settings->mainType;
    currentPrecision = settings->mainPrecision;
}

void WindowSettings::applyStatusBar(bool)
{
    setStatusBarVisible(settings->statusBarVisible);
    checkAction(actions->action(QStringLiteral("viewStatusBar")), settings->statusBarVisible);
}

// The menu bar is shown as stored; the full-screen entry only follows the
// setting (the window state is left as it is here).
void WindowSettings::applyMenuBarAndFullScreen(bool)
{
    const Settings *s = settings;
    window->menuBar()->setVisible(s->menuBarVisible);
    checkAction(actions->action(QStringLiteral("viewMenuBar")), s->menuBarVisible);
    checkAction(actions->action(QStringLiteral("viewFullScreenMode")), s->windowOnFullScreen);
}

void WindowSettings::checkAlwaysOnTop(bool)
{
    if (!wayland)
        checkAction(actions->action(QStringLiteral("settingsBehaviorAlwaysOnTop")), settings->windowAlwaysOnTop);
}

// A letter without an angle action checks none.
void WindowSettings::checkAngleUnit(bool)
{
    const QString id = StatusIndicators::angleActionId(settings->angleMode);
    if (!id.isEmpty())
        checkAction(actions->action(id));
}

// Keep the expression, the up/down arrow history, saving the position, the
// private tab at start.
void WindowSettings::checkBehaviour(bool)
{
    const Settings *s = settings;
    checkAction(actions->action(QStringLiteral("settingsBehaviorLeaveLastExpression")), s->leaveLastExpression);
    const int arrows = s->upDownArrowBehavior == 0 || s->upDownArrowBehavior == 2 ? s->upDownArrowBehavior : 1;
    checkAction(groupActionWithData(actions->group(QStringLiteral("upDownArrowGroup")), arrows));
    checkAction(actions->action(QStringLiteral("settingsBehaviorSaveWindowPositionOnExit")), s->windowPositionSave);
    checkAction(actions->action(QStringLiteral("settingsOpenPrivateTabOnStartup")), s->openPrivateTabOnStartup);
}

void WindowSettings::checkLaunchAction(bool)
{
    checkAction(groupActionWithData(actions->group(QStringLiteral("subsequentLaunchGroup")),
                                    settings->subsequentLaunchAction));
}

void WindowSettings::checkResultFormat(bool)
{
    checkAction(actions->action(StatusIndicators::resultFormatActionId(settings->mainType)));
    checkPrecisionAction();
}

// Complex numbers are always on; the widgets' contexts follow a switch
// that was off.
void WindowSettings::enableComplexNumbers(bool)
{
    Settings *s = settings;
    const bool allOn = s->complexNumbers && s->secondaryComplexEnabled && s->tertiaryComplexEnabled
                       && s->quaternaryComplexEnabled && s->quinaryComplexEnabled;
    s->complexNumbers = true;
    s->secondaryComplexEnabled = s->tertiaryComplexEnabled = true;
    s->quaternaryComplexEnabled = s->quinaryComplexEnabled = true;
    if (!allOn)
        handSettingsToWidgets();
}

void WindowSettings::checkComplexChoices(bool)
{
    checkComplexEntries();
    checkAction(actions->action(QStringLiteral("settingsRemoveTrailingZeroes")), settings->removeTrailingZeroes);
}

void WindowSettings::checkComplexEntries()
{
    const Settings *s = settings;
    checkAction(actions->action(StatusIndicators::complexFormActionId(s->mainComplexForm)));
    checkAction(actions->action(s->imaginaryUnit == 'j' ? QStringLiteral("settingsImaginaryUnitJ")
                                                       : QStringLiteral("settingsImaginaryUnitI")));
}

// The rounding entry (half away from zero for an unknown letter); the engine
// follows known letters only.
void WindowSettings::applyRounding(bool)
{
    const char letter = settings->resultRoundingMode;
    const bool known = isRoundingLetter(letter);
    checkAction(groupActionWithData(actions->group(QStringLiteral("roundingModeGroup")),
                                    known ? letter : 'a'));
}

// The unit exponent entry (superscript unless 'f'); the engine follows 's'
// and 'f' only.
void WindowSettings::applyUnitExponentStyle(bool)
{
    const char letter = settings->unitNegativeExponentStyle;
    checkAction(groupActionWithData(actions->group(QStringLiteral("unitNotationGroup")),
                                    letter == 'f' ? 'f' : 's'));
}

// Switches whose slot runs when their entry is checked: on checks the entry,
// off is stored and applied here.
void WindowSettings::applySlotSwitches(bool)
{
    Settings *s = settings;
    if (s->autoAns)
        checkAction(actions->action(QStringLiteral("settingsBehaviorAutoAns")));
    else
        s->autoAns = false;
    if (s->autoCalc) {
        checkAction(actions->action(QStringLiteral("settingsBehaviorPartialResults")));
    } else {
        s->autoCalc = false;
        emit autoCalcChanged(false);
    }
    if (s->autoCompletion) {
        checkAction(actions->action(QStringLiteral("settingsBehaviorAutoCompletion")));
    } else {
        s->autoCompletion = false;
        emit autoCompletionChanged(false);
    }
}

void WindowSettings::applyCompletion(bool)
{
    const Settings *s = settings;
    choose(SettingsEntry::AutoCompletionAcceptWithEnter, s->autoCompletionAcceptWithEnter);
    const std::pair<const char *, bool> sources[] = {
        {"settingsBehaviorAutoCompletionBuiltInFunctions", s->autoCompletionBuiltInFunctions},
        {"settingsBehaviorAutoCompletionBuiltInVariables", s->autoCompletionBuiltInVariables},
        {"settingsBehaviorAutoCompletionLongFormUnits", s->autoCompletionLongFormUnits},
        {"settingsBehaviorAutoCompletionUserFunctions", s->autoCompletionUserFunctions},
        {"settingsBehaviorAutoCompletionUserVariables", s->autoCompletionUserVariables},
    };
    for (const auto &[id, on] : sources)
        checkAction(actions->action(QLatin1String(id)), on);
}

// Syntax highlighting, digit grouping in the input and the input
// adjustments: only their entries at first; on later passes the highlighting
// off and the adjustments reach every editor.
void WindowSettings::applyEditingSwitches(bool initial)
{
    Settings *s = settings;
    QAction *highlighting = actions->action(QStringLiteral("settingsBehaviorSyntaxHighlighting"));
    QAction *grouping = actions->action(QStringLiteral("settingsEditingInputDigitGrouping"));
    if (initial) {
        checkActionQuietly(highlighting, s->syntaxHighlighting);
        checkActionQuietly(grouping, s->inputDigitGrouping);
        checkActionQuietly(actions->action(QStringLiteral("settingsEditingAutomaticInputAdjustments")),
                           s->automaticInputAdjustments);
        return;
    }
    if (s->syntaxHighlighting) {
        checkAction(highlighting);
    } else {
        s->syntaxHighlighting = false;
        emit syntaxHighlightingChanged();
    }
    checkAction(grouping, s->inputDigitGrouping);
    choose(SettingsEntry::AutomaticInputAdjustments, s->automaticInputAdjustments);
}

void WindowSettings::applyEditorSwitches(bool)
{
    const Settings *s = settings;
    choose(SettingsEntry::CursorBlinking, s->cursorBlinking);
    choose(SettingsEntry::EscapeClearsEditor, s->escapeClearsEditor);
    choose(SettingsEntry::SkipClearSessionConfirmation, s->skipClearSessionConfirmation);
}

void WindowSettings::applyHoverHighlight(bool)
{
    Settings *s = settings;
    if (s->hoverHighlightResults) {
        checkAction(actions->action(QStringLiteral("settingsBehaviorHoverHighlightResults")));
        return;
    }
    s->hoverHighlightResults = false;
    emit hoverHighlightChanged(false);
}

void WindowSettings::applyAutoResultToClipboard(bool)
{
    Settings *s = settings;
    if (s->autoResultToClipboard)
        checkAction(actions->action(QStringLiteral("settingsBehaviorAutoResultToClipboard")));
    else
        s->autoResultToClipboard = false;
}

void WindowSettings::applySimplifyResultExpressions(bool)
{
    Settings *s = settings;
    if (s->simplifyResultExpressions) {
        checkAction(actions->action(QStringLiteral("settingsBehaviorSimplifyResultExpressions")));
        return;
    }
    s->simplifyResultExpressions = false;
    emit resultTextsChanged();
}

// ---- the record ---------------------------------------------------------------------------------

void WindowSettings::setKeyBindingOverrides(const KeyBindings::Overrides &overrides)
{
    change(&Settings::keyBindingOverrides, overrides);
}

void WindowSettings::setStartupDefinitions(const QString &text)
{
    change(&Settings::startupDefinitions, text);
}

void WindowSettings::setNumberFormatStyle(int style)
{
    change(&Settings::numberFormatStyle, style);
    settings->applyNumberFormatStyle();
    // The style also set the digit grouping.
    handSettingsToWidgets();
}

void WindowSettings::markNumberFormatAsked()
{
    settings->numberFormatStyleStored = true;
}

void WindowSettings::recordChanged()
{
    handSettingsToWidgets();
    emit settingChanged();
    requestSave();
}

void WindowSettings::handSettingsToWidgets() const
{
    const EditorOptions editorOptions = EditorOptions::fromRecord(*settings);
    const ResultDisplayOptions displayOptions = ResultDisplayOptions::fromRecord(*settings);
    // This owner's window first: a window whose owner is still being made
    // is not among the open owners yet.
    QList<const QMainWindow *> windows{window};
    for (const WindowSettings *owner : peers.openOwners())
        if (!windows.contains(owner->window))
            windows.append(owner->window);
    for (const QMainWindow *w : std::as_const(windows)) {
        for (Editor *e : w->findChildren<Editor *>())
            e->setOptions(editorOptions);
        for (ResultDisplay *d : w->findChildren<ResultDisplay *>())
            d->setOptions(displayOptions);
        // The highlighters of the dialogs over the window (the editors' and
        // displays' own take the same value again).
        for (QSyntaxHighlighter *h : w->findChildren<QSyntaxHighlighter *>())
            if (auto *highlighter = dynamic_cast<SyntaxHighlighter *>(h))
                highlighter->setOptions(editorOptions.highlight);
    }
}

void WindowSettings::requestSave()
{
    if (saveDueIn())
        return;
    saveDueIn() = this;
    saveTimer->start();
}

void WindowSettings::cancelRequestedSave()
{
    if (WindowSettings *due = saveDueIn())
        due->saveTimer->stop();
    saveDueIn() = nullptr;
}

bool WindowSettings::resetRecord()
{
    Settings *s = settings;
    if (!s->reset())
        return false;
    // The reset wrote the whole record.
    cancelRequestedSave();
    handSettingsToWidgets();
    return true;
}

bool WindowSettings::saveNow()
{
    cancelRequestedSave();
    emit recordAboutToBeWritten();
    QString errorText;
    const bool saved = settings->save(&errorText);
    reportSave(saved, errorText);
    return saved;
}

void WindowSettings::reportSave(bool saved, const QString &errorText)
{
    const QString iniPath = Settings::filePath();
    emit settingsFileWritten(iniPath, saved,
                             QCoreApplication::translate("MainWindow", "Could not save the settings to %1: %2")
                                 .arg(QFileInfo(iniPath).fileName(), errorText));
}

void WindowSettings::putLayoutDocument(const QString &document)
{
    if (settings->sessionLayoutJson == document)
        return;
    settings->sessionLayoutJson = document;
    emit settingChanged();
}

bool WindowSettings::saveLayoutDocument(const QString &document)
{
    putLayoutDocument(document);
    // A layout that did not reach the file leaves the settings file unsaved;
    // only a save of the whole record (which holds the layout) ends that, so
    // success is not told.
    QString errorText;
    if (settings->saveSessionLayoutJson(&errorText))
        return true;
    reportSave(false, errorText);
    return false;
}

void WindowSettings::setResultLines(const ResultSlotsDialog::Lines &lines)
{
    bool anyExtra = false;
    for (int row = 1; row < ResultSlotsDialog::RowCount; ++row)
        anyExtra = anyExtra || lines.at(row).enabled;
    change(&Settings::multipleLinesEnabled, anyExtra);
    change(&Settings::complexNumbers, true);
    const auto &fields = ResultSlotsDialog::settingsLineFields();
    for (int row = 0; row < ResultSlotsDialog::RowCount; ++row) {
        const ResultSlotsDialog::LineFields &f = fields.at(row);
        const ResultSlotsDialog::Row &line = lines.at(row);
        change(f.type, line.notation);
        change(f.precision, line.precision);
        change(f.complexForm, line.complexForm);
        if (f.enabled)
            change(f.enabled, line.enabled);
        if (f.complexEnabled)
            change(f.complexEnabled, true);
    }
}

void WindowSettings::adoptLegacyDefinitions(const Session &read)
{
    setStartupDefinitions(read.startupDefinitionsAfterRead(settings->startupDefinitions));
}

// ---- status choices -----------------------------------------------------------------------------

char WindowSettings::angleUnit() const
{
    return currentAngleUnit;
}

char WindowSettings::resultFormat() const
{
    return currentResultFormat;
}

int WindowSettings::precision() const
{
    return currentPrecision;
}

void WindowSettings::setStatusChoices(char angle, char format, int precisionArg)
{
    currentAngleUnit = angle;
    currentResultFormat = format;
    currentPrecision = precisionArg;
}

void WindowSettings::copyStatusBarFrom(const WindowSettings &source)
{
    const auto *sourceBar = source.window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    auto *ownBar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    const bool sourceBarVisible = sourceBar && !sourceBar->isHidden();
    // A window that has no bar yet makes one, with its indicators.
    const bool ownBarVisible = ownBar && !ownBar->isHidden();
    if (ownBarVisible != sourceBarVisible)
        setStatusBarVisible(sourceBarVisible);
    if (QAction *viewStatusBar = actions->action(QStringLiteral("viewStatusBar")))
        viewStatusBar->setChecked(sourceBarVisible);
}
