// Main window: the window in the theme and the appearance settings.
//
// The pane tree (root splitter, pane surfaces, result displays and editors)
// and the whole window (background, menus, central area, keypad, status bar,
// docks) take their colours from the colour scheme that the settings name,
// resolved afresh at every call. The appearance slots store one of the six
// appearance choices (menus, docks, status bar, tool tips on the system look
// or the theme; keypad and editor style Classic or Modern), the system colour
// mode or the display font, and apply it to every window in creation order.
// The appearance rows of the fixed connections live here too.
#include "mainwindow.h"

#include "actionwiring.h"

#include "appearance/appearancepresets.h"
#include "appearance/dockappearance.h"
#include "appearance/dockchromestyle.h"
#include "appearance/dockcontent.h"
#include "appearance/docksurfaces.h"
#include "appearance/docklists.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "appearance/windowstyling.h"
#include "dialogs/themedialog.h"
#include "dialogs/themeprompts.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "keypad/keypad.h"
#include "settings.h"
#include "windowregistry.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QOperatingSystemVersion>
#include <qt_windows.h>
#endif

namespace {

// Names of two dynamic properties on the window, each a flag that a deferred refresh is already
// queued. The schedule method sets it, the queued lambda clears it at its end, so a burst of
// system events leads to a single refresh.
const char *const StatusBarRefreshPendingProperty = "quarkulatorStatusBarRefreshPending";
const char *const ToolTipRefreshPendingProperty = "quarkulatorToolTipRefreshPending";

// The pane widget of a display: the display itself or its nearest ancestor
// whose parent is a splitter; null when there is none.
QWidget *paneWidgetOf(ResultDisplay *display)
{
    // The walk tests the parent of w, starting with the display itself. At a top-level widget the
    // parent is null, the cast yields null, and the next step ends the loop. For a display inside
    // a container inside a splitter, the container is returned.
    for (QWidget *w = display; w; w = w->parentWidget())
        if (qobject_cast<QSplitter *>(w->parentWidget()))
            return w;
    return nullptr;
}

// The window's status bar: the first one among its children.
QStatusBar *statusBarOf(const MainWindow *window)
{
    // findChild searches the whole child tree and gives null when there is no status bar. It
    // creates nothing, unlike QMainWindow::statusBar().
    return window->findChild<QStatusBar *>();
}

// The two actions of an area: `first` checked exactly when on, `second` otherwise.
void checkPair(const MainWindow *window, const char *first, const char *second, bool on)
{
    // An id without an action is skipped, and the other half of the pair is still set. setChecked
    // emits toggled but not triggered, so the slots wired to a group's triggered signal don't run
    // again from here.
    if (QAction *a = window->action(QString::fromLatin1(first)))
        a->setChecked(on);
    if (QAction *a = window->action(QString::fromLatin1(second)))
        a->setChecked(!on);
}

// The area actions of the four system-or-theme areas: the system action
// checked exactly when the value is 0.
void checkSystemOrTheme(const MainWindow *window, const char *systemId, const char *themeId, int value)
{
    // A value of 0 checks the system action and clears the theme action; 1, or another non-zero
    // value, does the reverse.
    checkPair(window, systemId, themeId, value == 0);
}

// A system palette, theme or style change.
bool isSystemLookChange(QEvent::Type type)
{
    // A style change counts here, so it refreshes the status bar; the tool tip refresh tests its
    // own shorter list without it.
    return type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange || type == QEvent::StyleChange;
}

#ifdef Q_OS_WIN
// Title bars of older Windows versions keep their colours after a change of
// the colour mode until the window is activated again: every eligible
// top-level window gets the activation message twice, ending in its state.
void repaintTitleBars()
{
    // From Windows 11 on there is nothing to do, and the messages below are not sent.
    if (QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11)
        return;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // The test for an existing native window has to come before winId(), which would otherwise
        // create one. Hidden windows, frameless ones and types such as popups are passed over.
        if (!w->isVisible() || !w->testAttribute(Qt::WA_WState_Created)
            || w->windowFlags().testFlag(Qt::FramelessWindowHint)
            || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            continue;
        const HWND handle = reinterpret_cast<HWND>(w->winId());
        // The state is read before the messages go out, since it decides their order. SendMessageW
        // returns after the message is handled, so an active window gets FALSE and then TRUE, an
        // inactive one TRUE and then FALSE, and each ends as it began.
        const bool active = w->isActiveWindow();
        SendMessageW(handle, WM_NCACTIVATE, active ? FALSE : TRUE, 0);
        SendMessageW(handle, WM_NCACTIVATE, active ? TRUE : FALSE, 0);
    }
}
#endif

} // namespace

// ---- the pane tree and the whole window ---------------------------------------------------------

void MainWindow::applyThemeToPanes()
{
    // While the window is still initializing nothing is painted, so a caller in that phase has to
    // see to it that the method runs again afterwards.
    if (lifecycleState.isInitializing())
        return;
    // The colours are resolved once and handed to all the panes, so that they agree within one
    // pass. The root splitter takes level 0 and the pane surfaces level 1; the higher levels serve
    // hovering.
    const ThemeColors colors = themeColorsFromSettings(settings);
    applyThemeSurface(centralSplitter, colors.surface0);
    const PopupThemeColors popup = popupThemeColors(colors, settings->toolTipAppearance, PopupBorderLevel);

    const QList<ResultDisplay *> displays = paneDisplays();
    for (ResultDisplay *d : displays) {
        if (QWidget *pane = paneWidgetOf(d))
            applyThemeSurface(pane, colors.surface1);
        // The two nearest ancestors of the display get the pane colour as well as the pane widget
        // found above, so no container between the display and its pane keeps an old background.
        if (QWidget *parent = d->parentWidget()) {
            applyThemeSurface(parent->parentWidget(), colors.surface1);
            applyThemeSurface(parent, colors.surface1);
        }
        d->setBackgroundColor(colors.surface1);
        d->setActionPopupColors(popup.background, popup.text, popup.border, popup.cornerRadius);
        d->setHoverColors(colors.surface2, colors.primary, colors.surface3, colors.onSurface3, colors.surface4,
                          colors.onSurface4);
        // The new background and hover colours are set before the text is highlighted again.
        d->rehighlight();
    }
    for (ResultDisplay *d : displays) {
        // A display may have no editor, in which case its own colours above are still applied and
        // the editor part is skipped.
        Editor *e = paneEditor(d);
        if (!e)
            continue;
        e->setSelectionColors(colors.surface2, colors.surface1);
        applyEditorPopupColors(e, colors);
        e->rehighlight();
    }
    // The marker, the tabs and the splitter handles are part of the same pass: a change that
    // touches the panes alone would leave them in the old colours.
    updateActivePaneMarker();
    updateSessionTabs();
    applySplitterColors(this);
}

// Covers the window around the panes. The panes themselves belong to applyThemeToPanes, so a
// change of scheme needs both methods, and connectAppearanceSignals wires both to
// colorSchemeChanged.
void MainWindow::refreshWindowAppearance()
{
    const ThemeColors colors = themeColorsFromSettings(settings);
    applyWindowBackground(this, themeColor(colors, WindowSurfaceLevel));
    refreshMenuAppearance();
    if (centralHost)
        applyThemeSurface(centralHost, colors.surface0);
    applyKeypadThemeColors();
    applyStatusBarStyle(statusBarOf(this), colors);
    docks()->refreshAppearance();
}

// A variant of refreshWindowAppearance for a restored layout: the dock refresh is scheduled
// instead of done at once, the panes are included, and the keypad and the status bar are left
// alone. The pane step does nothing if the window still counts as initializing.
void MainWindow::applyRestoredLayoutAppearance()
{
    const ThemeColors colors = themeColorsFromSettings(settings);
    applyWindowBackground(this, themeColor(colors, WindowSurfaceLevel));
    refreshMenuAppearance();
    applyThemeSurface(centralHost, colors.surface0);
    docks()->scheduleAppearanceRefresh(false);
    applyThemeToPanes();
}

// Inside the class the plain name finds this member, so the free function of the same name that
// does the work is called with a leading "::". Without it the call would not compile.
void MainWindow::applyKeypadThemeColors()
{
    if (!keypad)
        return;
    ::applyKeypadThemeColors(keypad, keypadContainer, palette(), themeColorsFromSettings(settings), this);
}

// Renews just the colours of tool tips and popups, which lets a tool tip choice take effect
// without repainting the surfaces. It reads the stored setting, so a caller has to store the new
// value first.
void MainWindow::applyToolTipAppearance()
{
    const ThemeColors colors = themeColorsFromSettings(settings);
    const PopupThemeColors popup = popupThemeColors(colors, settings->toolTipAppearance, PopupBorderLevel);
    const QList<ResultDisplay *> displays = paneDisplays();
    for (ResultDisplay *d : displays)
        d->setActionPopupColors(popup.background, popup.text, popup.border, popup.cornerRadius);
    for (ResultDisplay *d : displays)
        applyEditorPopupColors(paneEditor(d), colors);
    updateSessionTabs();
    if (keypad) {
        // The keypad's tool tips take a different border level from the popups of the panes, hence
        // a second set of popup colours from the same theme colours.
        const PopupThemeColors outer = popupThemeColors(colors, settings->toolTipAppearance, OuterPopupBorderLevel);
        keypad->setToolTipThemeColors(outer.background, outer.text, outer.border, outer.cornerRadius);
    }
    // The dock list may hold null entries, which are skipped. The colours go to the dock's content
    // widget, not to the dock itself.
    for (QDockWidget *dock : docks()->dockList())
        if (dock)
            applyDockToolTipColors(dock->widget(), colors);
    if (stateLabelObject)
        stateLabelObject->applyTheme(colors);
}

// ---- deferred refreshes after system changes ----------------------------------------------------

bool MainWindow::scheduleStatusBarRefresh(const QEvent *event)
{
    // Events that reach the window before it has its settings ask for nothing.
    if (!event || !isSystemLookChange(event->type()) || !settings || settings->statusBarAppearance != 0)
        return false;
    // A refresh is already waiting and will cover this event too. For example, a palette change
    // followed by a style change before the event loop turns again gives two true results but one
    // refresh.
    if (property(StatusBarRefreshPendingProperty).toBool())
        return true;
    setProperty(StatusBarRefreshPendingProperty, true);
    // The window is the timer's context, so the call is dropped if the window is destroyed first.
    // The settings are read when it runs, so a choice made in between is the one applied.
    QTimer::singleShot(0, this, [this] {
        applyStatusBarStyle(statusBarOf(this), themeColorsFromSettings(settings));
        fitStatusBar();
        // Cleared last: a matching event that reaches the window while the bar is being restyled
        // still finds the flag set and queues nothing, which keeps the refresh from feeding
        // itself.
        setProperty(StatusBarRefreshPendingProperty, false);
    });
    return true;
}

// Works like scheduleStatusBarRefresh with its own flag, but leaves out style changes and also
// refuses while the window is initializing. With a themed tool tip setting (not 0) the system look
// doesn't matter and the result is false.
bool MainWindow::scheduleToolTipRefresh(const QEvent *event)
{
    if (!event || (event->type() != QEvent::ApplicationPaletteChange && event->type() != QEvent::ThemeChange)
        || lifecycleState.isInitializing() || !settings || settings->toolTipAppearance != 0)
        return false;
    if (property(ToolTipRefreshPendingProperty).toBool())
        return true;
    setProperty(ToolTipRefreshPendingProperty, true);
    QTimer::singleShot(0, this, [this] {
        // The flag stays set during the work, for the same reason as with the status bar.
        applyToolTipAppearance();
        setProperty(ToolTipRefreshPendingProperty, false);
    });
    return true;
}

// The result is false whether or not a refresh was queued, so a caller learns nothing about that
// from it; scheduleStatusBarRefresh itself tells.
bool MainWindow::refreshStatusBarAfterSystemChange(QEvent *e)
{
    scheduleStatusBarRefresh(e);
    return false;
}

// As above, the answer of the schedule method is dropped and false returned.
bool MainWindow::refreshToolTipsAfterSystemChange(QEvent *e)
{
    scheduleToolTipRefresh(e);
    return false;
}

// ---- presets and the checked states of the appearance actions -----------------------------------

void MainWindow::updateAppearancePresetActions()
{
    // The match comes from the stored settings and not from the marks in the menu, so each area
    // slot stores its value before it calls this method.
    const PresetMatch match = matchPreset(choicesFromSettings(settings));
    const std::pair<const char *, PresetMatch> rows[] = {
        {"settingsAppearancePresetClassic", PresetMatch::Classic},
        {"settingsAppearancePresetModern", PresetMatch::Modern},
        {"settingsAppearancePresetHybrid", PresetMatch::Hybrid},
        {"settingsAppearancePresetCustom", PresetMatch::Custom},
    };
    // Each row is set, not just the matching one, so the mark of the former preset goes away. A
    // missing action is skipped.
    for (const auto &[id, preset] : rows)
        if (QAction *a = action(QString::fromLatin1(id)))
            a->setChecked(match == preset);
}

// A listed scheme takes precedence: the custom action is checked when no listed scheme has the
// stored name and that name is "Custom". With a name that is neither listed nor "Custom", all of
// these actions end up unchecked.
void MainWindow::updateCustomThemeAction()
{
    bool anyChecked = false;
    for (QAction *a : colorSchemeActions()) {
        const bool on = a->data().toString() == settings->colorSchemeName;
        a->setChecked(on);
        anyChecked = anyChecked || on;
    }
    if (QAction *themeAction = action(QStringLiteral("settingsDisplayColorSchemeCustom")))
        themeAction->setChecked(!anyChecked && settings->colorSchemeName == QLatin1String("Custom"));
}

void MainWindow::setAppearancePreset(MainWindow::AppearancePreset preset)
{
    // The Modern actions for Modern, the themed docks for every preset but
    // Classic, the system and Classic actions otherwise.
    const bool modern = preset == Modern;
    // Yields the action the user would have clicked. The area slots read the value from that
    // action's data, and they return at once on null, so an area whose action is missing keeps its
    // setting.
    const auto pick = [this](bool theme, const char *themeId, const char *systemId) {
        return action(QString::fromLatin1(theme ? themeId : systemId));
    };
    // Each call goes through the full slot: it stores the setting, updates all the windows and
    // matches the preset again. Midway the settings are a mixture, and the preset mark is settled
    // after the last call. For Hybrid, modern is false, so the docks take the theme while menus,
    // status bar and tool tips go to the system look and keypad and editor to Classic.
    setMenuAppearance(pick(modern, "settingsMenuAppearanceQuarkulator", "settingsMenuAppearanceSystem"));
    setDockAppearance(pick(preset != Classic, "settingsDockAppearanceQuarkulator", "settingsDockAppearanceSystem"));
    setStatusBarAppearance(
        pick(modern, "settingsStatusBarAppearanceQuarkulator", "settingsStatusBarAppearanceSystem"));
    setToolTipAppearance(pick(modern, "settingsToolTipAppearanceQuarkulator", "settingsToolTipAppearanceSystem"));
    setKeypadAppearance(pick(modern, "settingsKeypadAppearanceModern", "settingsKeypadAppearanceClassic"));
    setEditorDisplayStyle(pick(modern, "settingsEditorDisplayModern", "settingsEditorDisplayClassic"));
}

// ---- the system colour mode ---------------------------------------------------------------------

void MainWindow::setSystemColorMode(QAction *chosen)
{
    if (!chosen)
        return;
    const int mode = chosen->data().toInt();
    // An action whose data is not a valid mode changes nothing, neither the settings nor the
    // marks.
    if (!isValidColorMode(mode))
        return;
    settings->systemColorMode = mode;
    // The same list serves the marks now and the deferred refreshes below.
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    for (MainWindow *w : windows)
        if (QActionGroup *group = w->groupNamed(u"systemColorModeGroup"))
            for (QAction *a : group->actions())
                a->setChecked(a->data().toInt() == mode);
    // The hint goes to the platform before anything is repainted; the refreshes queued below
    // depend on the palette that follows from it.
    applyColorModeHint(mode);
    installDockChromeStyle();
    refreshMenuAppearance();
    // Every window follows on the next turn of the event loop, once the
    // platform has applied the new palette.
    for (MainWindow *w : windows)
        QTimer::singleShot(0, w, [guarded = QPointer<MainWindow>(w)] {
            // The window may have been closed between queuing and running; the guarded pointer is
            // null then.
            if (!guarded)
                return;
            // The colours are resolved in here rather than captured earlier, so they come from the
            // palette in force after the change.
            guarded->refreshWindowAppearance();
            applySplitterColors(guarded);
        });
#ifdef Q_OS_WIN
    // Queued after the window refreshes and bound to the application, not to a window, since it
    // walks through all top-level widgets.
    QTimer::singleShot(0, qApp, repaintTitleBars);
#endif
}

// ---- the area slots -----------------------------------------------------------------------------

void MainWindow::setMenuAppearance(QAction *chosen)
{
    // A null action means no choice, which can come from setAppearancePreset when an id is not
    // found. The other area slots begin with the same test.
    if (!chosen)
        return;
    settings->menuAppearance = exactOneValue(chosen->data().toInt());
    refreshMenuAppearance();
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsMenuAppearanceSystem", "settingsMenuAppearanceQuarkulator",
                           settings->menuAppearance);
        w->updateAppearancePresetActions();
        // Sent for each window by itself, after its marks are up to date, so that a receiver sees
        // the new state of the menu.
        emit w->menuAppearanceChanged();
    }
}

void MainWindow::setDockAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    settings->dockAppearance = nonZeroValue(chosen->data().toInt());
    // Resolved after the setting is stored and shared by all the windows, as the settings are
    // common to them.
    const ThemeColors colors = themeColorsFromSettings(settings);
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsDockAppearanceSystem", "settingsDockAppearanceQuarkulator",
                           settings->dockAppearance);
        w->updateAppearancePresetActions();
        for (QDockWidget *dock : w->docks()->dockList())
            if (dock)
                applyDockAppearance(w, dock, colors, true);
        // The tab bars of stacked docks and the splitter handles are not dock widgets, so the loop
        // above doesn't reach them.
        applyDockTabBarStyle(w);
        applySplitterColors(w);
        w->update();
    }
}

void MainWindow::setStatusBarAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    settings->statusBarAppearance = nonZeroValue(chosen->data().toInt());
    const ThemeColors colors = themeColorsFromSettings(settings);
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsStatusBarAppearanceSystem", "settingsStatusBarAppearanceQuarkulator",
                           settings->statusBarAppearance);
        w->updateAppearancePresetActions();
        // The bar is styled first and fitted second, the same order as in the deferred refresh.
        applyStatusBarStyle(statusBarOf(w), colors);
        w->fitStatusBar();
    }
}

void MainWindow::setToolTipAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    settings->toolTipAppearance = nonZeroValue(chosen->data().toInt());
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        checkSystemOrTheme(w, "settingsToolTipAppearanceSystem", "settingsToolTipAppearanceQuarkulator",
                           settings->toolTipAppearance);
        w->updateAppearancePresetActions();
        // Reads the value stored above, so the assignment has to stay ahead of the loop.
        w->applyToolTipAppearance();
    }
}

void MainWindow::setKeypadAppearance(QAction *chosen)
{
    if (!chosen)
        return;
    settings->keypadAppearance = exactOneValue(chosen->data().toInt());
    // Marks, preset and keypad are handled per window by applyKeypadAppearance, which takes the
    // choice from the settings and not from the action.
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->applyKeypadAppearance();
}

void MainWindow::setEditorDisplayStyle(QAction *chosen)
{
    if (!chosen)
        return;
    settings->editorDisplayStyle = exactOneValue(chosen->data().toInt());
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->applyEditorDisplayStyle();
    updateActivePaneMarker();
}

void MainWindow::applyKeypadAppearance()
{
    // Here 1 stands for Classic and checks the first action of the pair, whereas in the
    // system-or-theme areas the first action goes with 0. A window without a keypad still gets its
    // marks.
    const bool classic = settings->keypadAppearance == 1;
    checkPair(this, "settingsKeypadAppearanceClassic", "settingsKeypadAppearanceModern", classic);
    updateAppearancePresetActions();
    if (keypad)
        keypad->setAppearance(classic ? 1 : 0);
}

void MainWindow::applyEditorDisplayStyle()
{
    checkPair(this, "settingsEditorDisplayClassic", "settingsEditorDisplayModern", settings->editorDisplayStyle == 1);
    updateAppearancePresetActions();
    // The margins of all displays are renewed before the first editor is highlighted again. A
    // display without an editor is skipped in the second loop.
    const QList<ResultDisplay *> displays = paneDisplays();
    for (ResultDisplay *d : displays)
        d->updateViewportMargins();
    for (ResultDisplay *d : displays)
        if (Editor *e = paneEditor(d))
            e->rehighlight();
    applySplitterColors(this);
    // The label is laid out again in the new style.
    if (stateLabelObject && stateLabelObject->isVisible())
        QTimer::singleShot(0, this, [this] { stateLabelObject->reposition(); });
}

// ---- the display font ---------------------------------------------------------------------------

void MainWindow::decreaseDisplayFontPointSize()
{
    if (!display)
        return;
    // The display steps its own font, and the resulting font is then given to all windows. They
    // take over this display's size instead of each stepping from its own, so windows can't drift
    // apart.
    display->decreaseFontPointSize();
    applyDisplayFont(display->font());
}

void MainWindow::increaseDisplayFontPointSize()
{
    if (!display)
        return;
    display->increaseFontPointSize();
    applyDisplayFont(display->font());
}

// The font is stored as text in QFont's own format, which QFont::fromString can read back. State
// labels are repositioned after the displays and editors of their window have the new font.
void MainWindow::applyDisplayFont(const QFont &font)
{
    settings->displayFont = font.toString();
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        const QList<ResultDisplay *> displays = w->paneDisplays();
        for (ResultDisplay *d : displays)
            d->setFont(font);
        for (ResultDisplay *d : displays)
            if (Editor *e = paneEditor(d))
                e->setFont(font);
        if (w->stateLabelObject)
            w->stateLabelObject->reposition();
    }
}

// ---- the theme dialog ---------------------------------------------------------------------------

void MainWindow::showCustomThemeDialog()
{
    ThemeDialog::WindowMetrics metrics;
    // The size hint gives a width even while the scroll bar is hidden. Without a display the
    // default of the metrics stays.
    if (display)
        metrics.scrollBarWidth = display->verticalScrollBar()->sizeHint().width();
    StandardThemePrompts prompts;
    ThemeDialog dialog(settings, prompts, this, metrics);
    // Cancelling saves no theme. The mark of the custom action is set again from the stored scheme
    // name, since triggering a checkable action toggles it.
    if (dialog.exec() != QDialog::Accepted) {
        if (QAction *themeAction = action(QStringLiteral("settingsDisplayColorSchemeCustom")))
            themeAction->setChecked(settings->colorSchemeName == customColorSchemeName);
        return;
    }
    dialog.saveCustomTheme();
    // The theme is saved first because both the marks and the receivers of colorSchemeChanged read
    // the settings. The window list is fetched after the dialog has closed, so it fits the windows
    // alive now.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        w->updateCustomThemeAction();
        emit w->colorSchemeChanged();
    }
}

// ---- the appearance rows of the fixed connections ----------------------------------------------

void MainWindow::connectAppearanceSignals()
{
    using W = ActionWiring;
    using S = W::Sender;
    using G = W::Signal;
    using R = W::Route;
    // The window's appearance signals and the Appearance menu's choices.
    static const W::Row appearanceRows[] = {
        {S::Window, "", G::WindowSignal, R::Handler, W::Handler([](MainWindow *w) { applySplitterColors(w); }),
         &MainWindow::colorSchemeChanged},
        {S::Window, "", G::WindowSignal, R::Owner, W::Slot(&MainWindow::refreshWindowAppearance),
         &MainWindow::colorSchemeChanged},
        {S::Window, "", G::WindowSignal, R::Owner, W::Slot(&MainWindow::applyThemeToPanes),
         &MainWindow::colorSchemeChanged},
        {S::Group, "menuAppearanceGroup", G::GroupTriggered, R::Owner, W::ActionSlot(&MainWindow::setMenuAppearance)},
        {S::Action, "settingsAppearancePresetClassic", G::Triggered, R::Handler,
         W::Handler([](MainWindow *w) { w->setAppearancePreset(Classic); })},
        {S::Action, "settingsAppearancePresetModern", G::Triggered, R::Handler,
         W::Handler([](MainWindow *w) { w->setAppearancePreset(Modern); })},
        {S::Action, "settingsAppearancePresetHybrid", G::Triggered, R::Handler,
         W::Handler([](MainWindow *w) { w->setAppearancePreset(Hybrid); })},
        {S::Menu, "appearancePresetMenu", G::AboutToShow, R::Owner,
         W::Slot(&MainWindow::updateAppearancePresetActions)},
        {S::Group, "systemColorModeGroup", G::GroupTriggered, R::Owner, W::ActionSlot(&MainWindow::setSystemColorMode)},
        {S::Group, "dockAppearanceGroup", G::GroupTriggered, R::Owner, W::ActionSlot(&MainWindow::setDockAppearance)},
        {S::Group, "statusBarAppearanceGroup", G::GroupTriggered, R::Owner,
         W::ActionSlot(&MainWindow::setStatusBarAppearance)},
        {S::Group, "toolTipAppearanceGroup", G::GroupTriggered, R::Owner,
         W::ActionSlot(&MainWindow::setToolTipAppearance)},
        {S::Group, "keypadAppearanceGroup", G::GroupTriggered, R::Owner,
         W::ActionSlot(&MainWindow::setKeypadAppearance)},
        {S::Group, "editorDisplayGroup", G::GroupTriggered, R::Owner, W::ActionSlot(&MainWindow::setEditorDisplayStyle)},
        {S::Window, "", G::WindowSignal, R::Owner, W::Slot(&MainWindow::applyThemeToPanes),
         &MainWindow::syntaxHighlightingChanged},
    };
    // The table is static and so shared by all windows: its handlers take the window as a
    // parameter and capture nothing, and this call ties the rows to one window. A scheme change
    // reaches splitters, window and panes; a change of syntax highlighting reaches the panes
    // alone.
    W::connectRows(this, appearanceRows);
}

// These rows use the Target route, unlike the slots in the table above, which run on the window
// that owns the action.
void MainWindow::connectDisplayZoomActions()
{
    using W = ActionWiring;
    // The display zoom acts on the window the user works in.
    static const W::Row zoomRows[] = {
        {W::Sender::Action, "settingsDisplayZoomIn", W::Signal::Triggered, W::Route::Target,
         W::Slot(&MainWindow::increaseDisplayFontPointSize)},
        {W::Sender::Action, "settingsDisplayZoomOut", W::Signal::Triggered, W::Route::Target,
         W::Slot(&MainWindow::decreaseDisplayFontPointSize)},
    };
    // Called once per window with the shared table; a second call for the same window could make
    // one click step the font twice.
    W::connectRows(this, zoomRows);
}
