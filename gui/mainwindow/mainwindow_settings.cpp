// Main window: bringing the window in line with the settings record
// (applySettings, run step by step in a fixed order), resetting every
// preference, and the history size limit of the current session. The
// settings slots and the status choices are the window's settings side
// (windowsettings/windowsettings.h).
#include "mainwindow.h"

#include "calculationflow.h"
#include "globaldefinitions.h"
#include "appearance/appearancepresets.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "mainwindow/windowappearance.h"
#include "complexnumber.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "mainwindow/keypadpanel.h"
#include "keys/actionregistry.h"
#include "quantitymath.h"
#include "session.h"
#include "settings.h"
#include "windowsettings/settingsactions.h"
#include "mainwindow/windowhelp.h"
#include "startupdefinitions.h"
#include "units.h"
#include "statusbar/statusindicators.h"
#include "windowsettings/windowsettings.h"
#include "windowlayouts.h"
#include "windowregistry.h"
#include "sessionpanes.h"
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

// ---- applying the settings ------------------------------------------------------------------
// Each step brings one part of the window in line with the settings; they
// run in this order. The steps that only follow the record belong to the
// window's settings side (WindowSettings::applyStep).

void MainWindow::applySettings(bool initial)
{
    WindowSettings *record = windowSettings();
    const Settings *settings = &record->record();
    applyKeyBindings();
    record->applyStep(SettingsStep::ApplyColorMode, initial);
    // The keypad style: its actions, the presets and the keypad.
    appearance()->applyKeypadAppearance();
    record->applyStep(SettingsStep::CheckAreaAppearances, initial);
    appearance()->applyEditorDisplayStyle();
    record->applyStep(SettingsStep::CheckMenuAppearance, initial);
    // The texts of the menus and actions in the current language.
    emit windowSettings()->languageChanged();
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
        windowSettings()->setStartupDefinitions(readStartupDefinitions());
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
        for (ResultDisplay *d : sessionPanes->displays()) {
            d->setFont(font);
            if (Editor *e = paneEditor(d))
                e->setFont(font);
        }
    }
    // At start the history shows its newest entries.
    ResultDisplay *display = sessionPanes->currentDisplay();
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
        emit w->windowSettings()->languageChanged();
        emit w->windowSettings()->colorSchemeChanged();
        emit w->windowSettings()->menuAppearanceChanged();
    }

    layouts()->saveSessionLayout();
    windowSettings()->saveNow();
}

void MainWindow::resetToSettings()
{
    const Settings *settings = &windowSettings()->record();
    docks()->setDockColumnOrders(QJsonObject());
    docks()->resetArrangement();
    keypadPanel()->resetKeypadToSettings();
    docks()->resetDockStateRestored();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    applySettings(false);
    appearance()->applyToolTipAppearance();
    if (!isWaylandPlatform())
        windowSettings()->applyStaysOnTopHint(settings->windowAlwaysOnTop);
    // A window still waiting for its restore is not shown early.
    if (isVisible())
        settings->windowOnFullScreen ? showFullScreen() : showNormal();
    else
        setWindowState(settings->windowOnFullScreen ? windowState() | Qt::WindowFullScreen
                                                    : windowState() & ~Qt::WindowFullScreen);
    docks()->rememberWindowSize(0);
    docks()->resetDockContents();
    for (ResultDisplay *d : sessionPanes->displays())
        d->setHoverHighlightEnabled(settings->hoverHighlightResults);
    for (ResultDisplay *d : sessionPanes->displays()) {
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

