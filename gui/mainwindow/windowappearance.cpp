// The appearance of one main window (see windowappearance.h): the window
// and its panes in the theme, the appearance slots and presets, the system
// colour mode, the display font and the theme dialog.
//
// The pane tree (root splitter, pane surfaces, result displays and editors)
// and the whole window (background, menus, central area, keypad, status bar,
// docks) take their colours from the colour scheme that the settings name,
// resolved afresh at every call. The appearance slots store one of the six
// appearance choices (menus, docks, status bar, tool tips on the system look
// or the theme; keypad and editor style Classic or Modern), the system colour
// mode or the display font, and apply it to every window in creation order.
#include "windowappearance.h"

#include "appearance/appearancepresets.h"
#include "theming/dockappearance.h"
#include "appearance/dockchromestyle.h"
#include "theming/dockcontent.h"
#include "theming/docksurfaces.h"
#include "appearance/docklists.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "theming/windowstyling.h"
#include "dialogs/themedialog.h"
#include "dialogs/themeprompts.h"
#include "display/resultdisplay.h"
#include "mainwindow/dockmanager.h"
#include "editor/editor.h"
#include "keypad/keypad.h"
#include "mainwindow/keypadpanel.h"
#include "keys/actionregistry.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/statelabel.h"
#include "mainwindow/windowlifecycle.h"
#include "mainwindow/windowregistry.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/sessionpanes.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QOperatingSystemVersion>
#include <qt_windows.h>
#endif

namespace {

// Names of dynamic properties on the window. Each is true from the moment a deferred refresh is
// queued until that refresh has finished, which keeps a burst of events down to one refresh.
const char *const StatusBarRefreshPendingProperty = "quarkulatorStatusBarRefreshPending";
const char *const ToolTipRefreshPendingProperty = "quarkulatorToolTipRefreshPending";

// The pane widget of a display: the display itself or its nearest ancestor
// whose parent is a splitter; null when there is none.
QWidget *paneWidgetOf(ResultDisplay *display)
{
    // The parent is tested, not the widget itself, so a display placed directly in a splitter is
    // its own pane. At a top-level widget the cast of a null parent gives null and the walk ends.
    for (QWidget *w = display; w; w = w->parentWidget())
        if (qobject_cast<QSplitter *>(w->parentWidget()))
            return w;
    return nullptr;
}

// The window's status bar: the first one among its children.
QStatusBar *statusBarOf(const MainWindow *window)
{
    return window->findChild<QStatusBar *>();
}

// The two actions of an area: `first` checked exactly when on, `second` otherwise.
void checkPair(const MainWindow *window, const char *first, const char *second, bool on)
{
    // An action the window does not have is skipped; the other one of the pair is still set.
    if (QAction *a = window->action(QString::fromLatin1(first)))
        a->setChecked(on);
    if (QAction *a = window->action(QString::fromLatin1(second)))
        a->setChecked(!on);
}

// The area actions of the four system-or-theme areas: the system action
// checked exactly when the value is 0.
void checkSystemOrTheme(const MainWindow *window, const char *systemId, const char *themeId, int value)
{
    // Any value other than 0 counts as the theme: 0 checks the system action, 1 or 2 would check
    // the theme action.
    checkPair(window, systemId, themeId, value == 0);
}

// A system palette, theme or style change.
bool isSystemLookChange(QEvent::Type type)
{
    return type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange || type == QEvent::StyleChange;
}

#ifdef Q_OS_WIN
// Title bars of older Windows versions keep their colours after a change of
// the colour mode until the window is activated again: every eligible
// top-level window gets the activation message twice, ending in its state.
void repaintTitleBars()
{
    if (QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11)
        return;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // The test for a created window has to come before winId below, because winId would create
        // a native window for a widget that has none yet.
        if (!w->isVisible() || !w->testAttribute(Qt::WA_WState_Created)
            || w->windowFlags().testFlag(Qt::FramelessWindowHint)
            || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            continue;
        const HWND handle = reinterpret_cast<HWND>(w->winId());
        const bool active = w->isActiveWindow();
        // The opposite state is sent first so that the second message is a real change and the
        // frame is drawn again. An active window gets FALSE then TRUE, an inactive one TRUE then
        // FALSE, and each ends as it was.
        SendMessageW(handle, WM_NCACTIVATE, active ? FALSE : TRUE, 0);
        SendMessageW(handle, WM_NCACTIVATE, active ? TRUE : FALSE, 0);
    }
}
#endif

} // namespace

// The window owns this object as its QObject parent. The settings pointer refers to the record
// inside settingsArg, so that owner must outlive every use made of it here. The state label and
// the keypad panel are not known yet; they arrive through connectLaterSiblings, and until then the
// methods that use them check for null.
WindowAppearance::WindowAppearance(MainWindow *windowArg, SessionPanes *panesArg, WindowSettings *settingsArg,
                                   DockManager *docksArg, const WindowLifecycle *lifecycleArg)
    : QObject(windowArg), window(windowArg), panes(panesArg), windowSettings(settingsArg), docks(docksArg),
      lifecycle(lifecycleArg), settings(&settingsArg->record())
{
    Q_ASSERT(window && panes && windowSettings && docks && lifecycle);
}

void WindowAppearance::connectLaterSiblings(StateLabel *label, KeypadPanel *keypad)
{
    // Both pointers must still be unset, so this may be called only once for each window.
    Q_ASSERT(label && keypad && !stateLabel && !keypadPanel);
    stateLabel = label;
    keypadPanel = keypad;
}

// ---- the pane tree and the whole window ---------------------------------------------------------

void WindowAppearance::applyThemeToPanes()
{
    // While the window is being initialised nothing is coloured, so whoever finishes the
    // initialisation has to see that the panes get their colours afterwards.
    if (lifecycle->isInitializing())
        return;
    const ThemeColors colors = themeColorsFromSettings(settings);
    applyThemeSurface(panes->tree().splitter(), colors.surface0);
    const PopupThemeColors popup = popupThemeColors(colors, settings->toolTipAppearance, PopupBorderLevel);

    const QList<ResultDisplay *> displays = panes->displays();
    for (ResultDisplay *d : displays) {
        if (QWidget *pane = paneWidgetOf(d))
            applyThemeSurface(pane, colors.surface1);
        // The display's parent and grandparent get the same surface as the pane, so that no
        // container between the display and the splitter shows another background.
        if (QWidget *parent = d->parentWidget()) {
            applyThemeSurface(parent->parentWidget(), colors.surface1);
            applyThemeSurface(parent, colors.surface1);
        }
        d->setBackgroundColor(colors.surface1);
        d->setActionPopupColors(popup.background, popup.text, popup.border, popup.cornerRadius);
        d->setHoverColors(colors.surface2, colors.primary, colors.surface3, colors.onSurface3, colors.surface4,
                          colors.onSurface4);
        // Rehighlighting comes after the setters above so that the text is formatted again with
        // the new colours in place.
        d->rehighlight();
    }
    // Editors follow in a pass of their own, once every display has its colours. A display without
    // an editor is skipped.
    for (ResultDisplay *d : displays) {
        Editor *e = paneEditor(d);
        if (!e)
            continue;
        e->setSelectionColors(colors.surface2, colors.surface1);
        applyEditorPopupColors(e, colors, settings->toolTipAppearance);
        e->rehighlight();
    }
    panes->updateActivePaneMarker();
    panes->updateSessionTabs();
    applySplitterColors(window);
}

// Recolours what surrounds the panes and leaves displays and editors to applyThemeToPanes.
// Splitter colours are not included either, so setSystemColorMode applies them itself after
// calling this.
void WindowAppearance::refreshWindowAppearance()
{
    const ThemeColors colors = themeColorsFromSettings(settings);
    applyWindowBackground(window, themeColor(colors, WindowSurfaceLevel));
    refreshMenuAppearance();
    // The central host can still be absent when this runs, in which case only the remaining parts
    // are refreshed.
    if (panes->tree().centralHost())
        applyThemeSurface(panes->tree().centralHost(), colors.surface0);
    applyKeypadThemeColors();
    applyStatusBarStyle(statusBarOf(window), colors, settings->statusBarAppearance);
    docks->refreshAppearance();
}

// Differs from refreshWindowAppearance in that the docks are refreshed through a scheduled call
// instead of at once, the panes are coloured as well, and keypad and status bar are left out. The
// central host must exist by now. During initialisation the last call returns without doing
// anything.
void WindowAppearance::applyRestoredLayoutAppearance()
{
    const ThemeColors colors = themeColorsFromSettings(settings);
    applyWindowBackground(window, themeColor(colors, WindowSurfaceLevel));
    refreshMenuAppearance();
    applyThemeSurface(panes->tree().centralHost(), colors.surface0);
    docks->scheduleAppearanceRefresh(false);
    applyThemeToPanes();
}

void WindowAppearance::applyKeypadThemeColors()
{
    const KeypadPanel *panel = keypadPanel;
    // Does nothing before connectLaterSiblings was called or while the panel has no keypad, so
    // callers need not check. The "::" below selects the free function of the same name, which
    // this method would otherwise hide.
    if (!panel || !panel->keypad())
        return;
    ::applyKeypadThemeColors(panel->keypad(), panel->container(), window->palette(),
                             themeColorsFromSettings(settings), settings->toolTipAppearance, window);
}

Keypad::Look WindowAppearance::keypadLook() const
{
    // Only a stored 1 is passed on as 1, which is Classic in applyKeypadAppearance; every other
    // value, such as 0 or 2, is passed as 0, the Modern look.
    return ::keypadLook(window->palette(), themeColorsFromSettings(settings), settings->keypadAppearance == 1 ? 1 : 0);
}

void WindowAppearance::applyKeypadSurface()
{
    // Needs only the panel's container, so unlike applyKeypadThemeColors it does not ask whether a
    // keypad exists.
    if (const KeypadPanel *panel = keypadPanel)
        ::applyKeypadSurface(panel->container(), themeColorsFromSettings(settings));
}

// Brings everything in this window that draws its own pop-ups or tips up to date: displays,
// editors, session tabs, keypad, docks and the state label. It reads the stored choice, so a
// caller that changes the choice must store it first. Keypad and label are skipped while they are
// not there.
void WindowAppearance::applyToolTipAppearance()
{
    const ThemeColors colors = themeColorsFromSettings(settings);
    const PopupThemeColors popup = popupThemeColors(colors, settings->toolTipAppearance, PopupBorderLevel);
    const QList<ResultDisplay *> displays = panes->displays();
    for (ResultDisplay *d : displays)
        d->setActionPopupColors(popup.background, popup.text, popup.border, popup.cornerRadius);
    for (ResultDisplay *d : displays)
        applyEditorPopupColors(paneEditor(d), colors, settings->toolTipAppearance);
    panes->updateSessionTabs();
    if (Keypad *keypad = keypadPanel ? keypadPanel->keypad() : nullptr) {
        // The keypad takes its border from OuterPopupBorderLevel, while the pop-ups of the panes
        // use PopupBorderLevel, so the colours computed above cannot be reused.
        const PopupThemeColors outer = popupThemeColors(colors, settings->toolTipAppearance, OuterPopupBorderLevel);
        keypad->setToolTipThemeColors(outer.background, outer.text, outer.border, outer.cornerRadius);
    }
    for (QDockWidget *dock : docks->dockList())
        if (dock)
            applyDockToolTipColors(dock->widget(), colors);
    if (StateLabel *label = stateLabel)
        label->applyTheme(colors, settings->toolTipAppearance);
}

// ---- deferred refreshes after system changes ----------------------------------------------------

bool WindowAppearance::scheduleStatusBarRefresh(const QEvent *event)
{
    // Events that reach the window before it has its settings ask for nothing.
    if (!event || !isSystemLookChange(event->type()) || !settings || settings->statusBarAppearance != 0)
        return false;
    // A refresh is already queued and will cover this event too. The answer is still true, as it
    // tells the caller that a refresh is on its way.
    if (window->property(StatusBarRefreshPendingProperty).toBool())
        return true;
    window->setProperty(StatusBarRefreshPendingProperty, true);
    // The zero timer lets the delivery of the current event finish first. With the window as
    // context, the call is dropped if the window is destroyed before then. Colours and choice are
    // read when the timer fires, so a setting changed in between is respected.
    QTimer::singleShot(0, window, [this] {
        applyStatusBarStyle(statusBarOf(window), themeColorsFromSettings(settings), settings->statusBarAppearance);
        windowSettings->fitStatusBar();
        // Cleared last: a style change event that the restyling itself sends to the window still
        // finds the flag set and queues nothing, which prevents an endless chain of refreshes.
        window->setProperty(StatusBarRefreshPendingProperty, false);
    });
    return true;
}

bool WindowAppearance::scheduleToolTipRefresh(const QEvent *event)
{
    // Unlike the status bar, tool tips do not react to StyleChange, and events during
    // initialisation are ignored. A themed choice (not 0) does not depend on the system palette,
    // so it needs no refresh here.
    if (!event || (event->type() != QEvent::ApplicationPaletteChange && event->type() != QEvent::ThemeChange)
        || lifecycle->isInitializing() || !settings || settings->toolTipAppearance != 0)
        return false;
    if (window->property(ToolTipRefreshPendingProperty).toBool())
        return true;
    // Works like the pending flag of the status bar, but under a property of its own, so that one
    // event can queue both refreshes independently.
    window->setProperty(ToolTipRefreshPendingProperty, true);
    QTimer::singleShot(0, window, [this] {
        applyToolTipAppearance();
        window->setProperty(ToolTipRefreshPendingProperty, false);
    });
    return true;
}

// ---- presets and the checked states of the appearance actions -----------------------------------

void WindowAppearance::updateAppearancePresetActions()
{
    // The preset is not stored; it is worked out from the six current choices each time. Every
    // setter of a choice therefore has to call this after storing its value, or the checked preset
    // would no longer fit the settings.
    const PresetMatch match = matchPreset(choicesFromSettings(settings));
    const std::pair<const char *, PresetMatch> rows[] = {
        {"settingsAppearancePresetClassic", PresetMatch::Classic},
        {"settingsAppearancePresetModern", PresetMatch::Modern},
        {"settingsAppearancePresetHybrid", PresetMatch::Hybrid},
        {"settingsAppearancePresetCustom", PresetMatch::Custom},
    };
    for (const auto &[id, preset] : rows)
        if (QAction *a = window->action(QString::fromLatin1(id)))
            a->setChecked(match == preset);
}

void WindowAppearance::updateCustomThemeAction()
{
    bool anyChecked = false;
    // The group holds the scheme actions; their texts are not needed here.
    const QActionGroup *schemes = window->actionRegistry()->group(QStringLiteral("colorSchemeGroup"));
    // A missing group counts as an empty one, so anyChecked stays false and the custom action is
    // decided by the stored name alone.
    for (QAction *a : schemes ? schemes->actions() : QList<QAction *>()) {
        const bool on = a->data().toString() == settings->colorSchemeName;
        a->setChecked(on);
        anyChecked = anyChecked || on;
    }
    // A listed scheme takes precedence. If the stored name is "Custom" and no scheme action
    // carries it, the custom action is checked; if the name is unknown, neither a scheme nor the
    // custom action is.
    if (QAction *themeAction = window->action(QStringLiteral("settingsDisplayColorSchemeCustom")))
        themeAction->setChecked(!anyChecked && settings->colorSchemeName == QLatin1String("Custom"));
}

void WindowAppearance::setAppearancePreset(WindowAppearance::AppearancePreset preset)
{
    // The Modern actions for Modern, the themed docks for every preset but
    // Classic, the system and Classic actions otherwise.
    const bool modern = preset == Modern;
    // An action that is not found comes back as null. The setters below ignore null, so that area
    // keeps its present choice while the others still change.
    const auto pick = [this](bool theme, const char *themeId, const char *systemId) {
        return window->action(QString::fromLatin1(theme ? themeId : systemId));
    };
    // Each call stores one choice and updates every window before the next begins, so the preset
    // actions pass through mixed states and are right after the last call. Hybrid differs from
    // Classic in the docks alone.
    setMenuAppearance(pick(modern, "settingsMenuAppearanceQuarkulator", "settingsMenuAppearanceSystem"));
    setDockAppearance(pick(preset != Classic, "settingsDockAppearanceQuarkulator", "settingsDockAppearanceSystem"));
    setStatusBarAppearance(
        pick(modern, "settingsStatusBarAppearanceQuarkulator", "settingsStatusBarAppearanceSystem"));
    setToolTipAppearance(pick(modern, "settingsToolTipAppearanceQuarkulator", "settingsToolTipAppearanceSystem"));
    setKeypadAppearance(pick(modern, "settingsKeypadAppearanceModern", "settingsKeypadAppearanceClassic"));
    setEditorDisplayStyle(pick(modern, "settingsEditorDisplayModern", "settingsEditorDisplayClassic"));
}

// ---- the system colour mode ---------------------------------------------------------------------

void WindowAppearance::setSystemColorMode(QAction *chosen)
{
    if (!chosen)
        return;
    const int mode = chosen->data().toInt();
    // A value that is no valid mode is dropped before anything is stored or any window is touched.
    if (!isValidColorMode(mode))
        return;
    windowSettings->change(&Settings::systemColorMode, mode);
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    // Each window has its own set of mode actions, so the check marks are set in all of them and
    // not just in the window where the choice was made.
    for (MainWindow *w : windows)
        if (QActionGroup *group = w->actionRegistry()->group(QStringLiteral("systemColorModeGroup")))
            for (QAction *a : group->actions())
                a->setChecked(a->data().toInt() == mode);
    applyColorModeHint(mode);
    installDockChromeStyle();
    refreshMenuAppearance();
    // Every window follows on the next turn of the event loop, once the
    // platform has applied the new palette.
    for (MainWindow *w : windows)
        QTimer::singleShot(0, w, [guarded = QPointer<MainWindow>(w)] {
            // The timer's context already drops the call for a destroyed window; the guarded
            // pointer makes the lambda hold no bare pointer of its own.
            if (!guarded)
                return;
            guarded->appearance()->refreshWindowAppearance();
            applySplitterColors(guarded);
        });
#ifdef Q_OS_WIN
    // Queued after the refreshes of the windows and tied to the application, since it goes through
    // all top-level windows at once.
    QTimer::singleShot(0, qApp, repaintTitleBars);
#endif
}

// ---- the area slots -----------------------------------------------------------------------------

void WindowAppearance::setMenuAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    // Stored before the loop, because the check marks and the preset match below are worked out
    // from the settings.
    windowSettings->change(&Settings::menuAppearance, exactOneValue(chosen->data().toInt()));
    // Called once and outside the loop; the loop only brings each window's actions up to date and
    // announces the change.
    refreshMenuAppearance();
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsMenuAppearanceSystem", "settingsMenuAppearanceQuarkulator",
                           settings->menuAppearance);
        w->appearance()->updateAppearancePresetActions();
        emit w->windowSettings()->menuAppearanceChanged();
    }
}

void WindowAppearance::setDockAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    windowSettings->change(&Settings::dockAppearance, nonZeroValue(chosen->data().toInt()));
    // Resolved once, after the change, and shared by all windows, which all follow the same colour
    // scheme.
    const ThemeColors colors = themeColorsFromSettings(settings);
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsDockAppearanceSystem", "settingsDockAppearanceQuarkulator",
                           settings->dockAppearance);
        w->appearance()->updateAppearancePresetActions();
        // The docks of each window are restyled first, then its dock tab bars and splitters, and a
        // repaint is requested at the end. Empty entries in the dock list are skipped.
        for (QDockWidget *dock : w->docks()->dockList())
            if (dock)
                applyDockAppearance(w, dock, colors, true);
        applyDockTabBarStyle(w, *settings);
        applySplitterColors(w);
        w->update();
    }
}

void WindowAppearance::setStatusBarAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    windowSettings->change(&Settings::statusBarAppearance, nonZeroValue(chosen->data().toInt()));
    const ThemeColors colors = themeColorsFromSettings(settings);
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsStatusBarAppearanceSystem", "settingsStatusBarAppearanceQuarkulator",
                           settings->statusBarAppearance);
        w->appearance()->updateAppearancePresetActions();
        applyStatusBarStyle(statusBarOf(w), colors, settings->statusBarAppearance);
        // The fit follows the restyling because a new style can change the size the status bar
        // needs.
        w->windowSettings()->fitStatusBar();
    }
}

void WindowAppearance::setToolTipAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    windowSettings->change(&Settings::toolTipAppearance, nonZeroValue(chosen->data().toInt()));
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsToolTipAppearanceSystem", "settingsToolTipAppearanceQuarkulator",
                           settings->toolTipAppearance);
        w->appearance()->updateAppearancePresetActions();
        // Each window applies the choice to its own panes, docks, keypad and label, so this loop
        // needs no access to those parts.
        w->appearance()->applyToolTipAppearance();
    }
}

void WindowAppearance::setKeypadAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    windowSettings->change(&Settings::keypadAppearance, exactOneValue(chosen->data().toInt()));
    // The work for one window is in applyKeypadAppearance, which reads the stored value back; that
    // is why the value is stored first.
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->appearance()->applyKeypadAppearance();
}

void WindowAppearance::setEditorDisplayStyle(QAction *chosen)
{
    if (!chosen)
        return;
    windowSettings->change(&Settings::editorDisplayStyle, exactOneValue(chosen->data().toInt()));
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->appearance()->applyEditorDisplayStyle();
    panes->updateActivePaneMarker();
}

void WindowAppearance::applyKeypadAppearance()
{
    // Here 1 means Classic and any other value Modern. This is the reverse of the system-or-theme
    // areas, where 0 is the plain look, so checkSystemOrTheme cannot be used.
    const bool classic = settings->keypadAppearance == 1;
    checkPair(window, "settingsKeypadAppearanceClassic", "settingsKeypadAppearanceModern", classic);
    updateAppearancePresetActions();
    // A window without a keypad still gets its check marks and preset updated.
    if (Keypad *keypad = keypadPanel ? keypadPanel->keypad() : nullptr)
        keypad->setAppearance(classic ? 1 : 0);
}

// As with the keypad, a stored 1 is Classic. The check marks are set first, then all displays get
// their margins, and only then are the editors highlighted again.
void WindowAppearance::applyEditorDisplayStyle()
{
    checkPair(window, "settingsEditorDisplayClassic", "settingsEditorDisplayModern",
              settings->editorDisplayStyle == 1);
    updateAppearancePresetActions();
    const QList<ResultDisplay *> displays = panes->displays();
    for (ResultDisplay *d : displays)
        d->updateViewportMargins();
    for (ResultDisplay *d : displays)
        if (Editor *e = paneEditor(d))
            e->rehighlight();
    applySplitterColors(window);
    // The label is laid out again in the new style.
    if (stateLabel && stateLabel->isVisible())
        QTimer::singleShot(0, stateLabel, [label = stateLabel] { label->reposition(); });
}

// ---- the display font ---------------------------------------------------------------------------

void WindowAppearance::decreaseDisplayFontPointSize()
{
    ResultDisplay *display = panes->currentDisplay();
    if (!display)
        return;
    // The display takes the step itself, and the font it ends up with is read back and given to
    // all panes. Panes that had another size before are therefore brought to the same one.
    display->decreaseFontPointSize();
    applyDisplayFont(display->font());
}

void WindowAppearance::increaseDisplayFontPointSize()
{
    ResultDisplay *display = panes->currentDisplay();
    if (!display)
        return;
    display->increaseFontPointSize();
    applyDisplayFont(display->font());
}

// Stores the font in the text form of QFont::toString, which QFont::fromString can read, and gives
// it to every display and editor of every window, including the display it came from.
void WindowAppearance::applyDisplayFont(const QFont &font)
{
    windowSettings->change(&Settings::displayFont, font.toString());
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        const QList<ResultDisplay *> displays = w->panes()->displays();
        for (ResultDisplay *d : displays)
            d->setFont(font);
        for (ResultDisplay *d : displays)
            if (Editor *e = paneEditor(d))
                e->setFont(font);
        // Done last, because the label sits over an editor and has to be placed again once the
        // editors have their new font.
        if (StateLabel *label = w->stateLabel())
            label->reposition();
    }
}

// ---- the theme dialog ---------------------------------------------------------------------------

void WindowAppearance::showCustomThemeDialog()
{
    ThemeDialog::WindowMetrics metrics;
    // Without a current display the metrics keep their default scroll bar width.
    if (ResultDisplay *display = panes->currentDisplay())
        metrics.scrollBarWidth = display->verticalScrollBar()->sizeHint().width();
    StandardThemePrompts prompts;
    ThemeDialog dialog(settings, prompts, window, metrics);
    if (dialog.exec() != QDialog::Accepted) {
        // Triggering a checkable action flips its check mark even when the dialog is then
        // cancelled. The mark is put back to what the unchanged settings say.
        if (QAction *themeAction = window->action(QStringLiteral("settingsDisplayColorSchemeCustom")))
            themeAction->setChecked(settings->colorSchemeName == customColorSchemeName);
        return;
    }
    const ThemeDialog::ChosenTheme chosen = dialog.chosenTheme();
    // New scheme data is stored only if the dialog returned some, so choosing another theme leaves
    // the saved custom scheme alone. It is stored before the name, so the name never points to
    // data that is not there yet.
    if (chosen.customJson)
        windowSettings->change(&Settings::customColorSchemeJson, *chosen.customJson);
    windowSettings->change(&Settings::colorSchemeName, chosen.name);
    // No colours are applied here: each window corrects its check marks and then announces the
    // change through colorSchemeChanged, when name and data are both stored.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        w->appearance()->updateCustomThemeAction();
        emit w->windowSettings()->colorSchemeChanged();
    }
}
