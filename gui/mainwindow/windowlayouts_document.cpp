// The layout document and the window's saved state (see windowlayouts.h):
// the writer that records every open window's panes, tabs, scroll
// positions, unfinished editor lines and interface state into the settings'
// layout; the window's interface state from its window object; and the
// window and dock state of the settings, saved with the whole settings file.
//
// The document itself is read and written by layoutdocument.h, without
// widgets; this file gathers the window's state into its plain values and
// applies what the reader hands back. The panes record their own part of a
// window's entry.
#include "windowlayouts.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "docks/docklayout.h"
#include "mainwindow/dockmanager.h"
#include "docks/docktable.h"
#include "mainwindow/keypadpanel.h"
#include "layoutdocument.h"
#include "mainwindow.h"
#include "session.h"
#include "settings.h"
#include "mainwindow/windowhelp.h"
#include "windowsettings/windowsettings.h"
#include "panelayout.h"
#include "sessionpanes.h"
#include "statelabel.h"
#include "tabs/panetree.h"
#include "windowlifecycle.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>
#include <QSignalBlocker>
#include <QStatusBar>

// ---- writing the layout ------------------------------------------------------------------------

void WindowLayouts::saveSessionLayout(bool captureScroll, bool captureEditors)
{
    settingsOwner->saveLayoutDocument(recordedLayout(captureScroll, captureEditors));
}

void WindowLayouts::noteViewChosen()
{
    viewChosenSinceLayout() = true;
    settingsOwner->requestSave();
}

void WindowLayouts::putLayoutIntoRecord()
{
    if (!viewChosenSinceLayout() || isAnyWindowRestoring() || lifecycle->hasPersistedState())
        return;
    settingsOwner->putLayoutDocument(recordedLayout(false, false));
}

QString WindowLayouts::recordedLayout(bool captureScroll, bool captureEditors)
{
    // A line already on disk stays there until the editors are empty.
    const bool editorsCaptured =
        captureEditors || lifecycle->hasPersistedState() || isShutdownInProgress() || layoutHoldsEditorLines();
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (captureScroll)
        for (MainWindow *w : windows)
            w->paneLayout()->captureScrollState();

    // A window without a current session gets no entry and no number.
    QList<LayoutWindow> written;
    QSet<QString> privateNames;
    for (MainWindow *w : windows) {
        const SessionTable &table = w->panes()->sessionTable();
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (it.value()->isPrivate)
                privateNames.insert(it.key());
        if (w->panes()->currentSession())
            written.append(w->layouts()->layoutWindowState(w == window, editorsCaptured));
    }
    layoutHoldsEditorLines() = editorsCaptured && anyEditorHoldsText();
    viewChosenSinceLayout() = false;

    // What the stored layout names from now on.
    QSet<QString> &named = sessionsNamedByLayout();
    named.clear();
    for (const LayoutWindow &w : std::as_const(written))
        for (const QString &name : w.tabNames)
            if (!privateNames.contains(name))
                named.insert(name);
    return QString::fromUtf8(writeLayoutDocument(written, privateNames));
}

QSet<QString> &WindowLayouts::sessionsNamedByLayout()
{
    static QSet<QString> named;
    return named;
}

bool &WindowLayouts::layoutHoldsEditorLines()
{
    static bool holds = false;
    return holds;
}

bool &WindowLayouts::viewChosenSinceLayout()
{
    static bool chosen = false;
    return chosen;
}

bool WindowLayouts::anyEditorHoldsText()
{
    for (MainWindow *w : WindowRegistry::liveWindows())
        for (ResultDisplay *d : w->panes()->displays())
            if (const Editor *e = paneEditor(d); e && !e->document()->isEmpty())
                return true;
    return false;
}

void WindowLayouts::noteEditorLineChanged(bool empty)
{
    // An empty editor changes what is on disk only where a line stands there.
    if (!empty || layoutHoldsEditorLines())
        persistence->requestDraftSave();
}

void WindowLayouts::saveEditorDrafts()
{
    if (!persistence->takeDraftSaveRequest() || lifecycle->hasPersistedState())
        return;
    // A window still waiting for its restore would write its placeholder
    // session over the saved layout; the lines wait for it.
    if (isAnyWindowRestoring()) {
        persistence->requestDraftSave();
        return;
    }
    saveSessionLayout(false, true);
}

void WindowLayouts::nameSessionInLayout(const QString &sessionName)
{
    if (sessionsNamedByLayout().contains(sessionName) || isAnyWindowRestoring())
        return;
    saveSessionLayout(false, false);
    // A session the writer leaves out stays out at every later write too:
    // it is not written again for it.
    sessionsNamedByLayout().insert(sessionName);
}

LayoutWindow WindowLayouts::layoutWindowState(bool active, bool editorsCaptured) const
{
    // The panes' part: tabs, active session, scroll memory, editor and the
    // pane tree.
    LayoutWindow state;
    paneLayout->recordLayout(state, editorsCaptured);
    state.active = active;
    const QStatusBar *bar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    state.statusBarVisible = bar && !bar->isHidden();
    const WindowSettings *choices = settingsOwner;
    state.angleUnit = choices->angleUnit();
    state.resultFormat = choices->resultFormat();
    state.precision = choices->precision();
    const QDockWidget *bitfieldDock = docks->dock(DockRow::Bitfield);
    state.bitfieldVisible = bitfieldDock && !bitfieldDock->isHidden();
    for (QDockWidget *dock : docks->dockList())
        if (!dock->isHidden())
            state.openDocks.append(dock->objectName());
    state.dockColumnOrders = docks->dockColumnOrders();
    if (keypad->keypad())
        state.keypadMode = keypad->mode();
    state.keypadZoom = keypad->zoom();
    state.windowState = window->saveState(1);
    if (settingsOwner->record().windowPositionSave)
        state.geometry = window->saveGeometry();
    return state;
}

// ---- the window's interface state ----------------------------------------------------------------

void WindowLayouts::restoreWindowUiState(const QJsonObject &windowObject, bool restoreLayout)
{
    const LayoutWindowUi ui = readLayoutWindowUi(windowObject);
    // The status-bar choices, and the bar itself with the layout.
    WindowSettings *choices = settingsOwner;
    choices->setStatusChoices(ui.angleUnit.value_or(choices->angleUnit()),
                              ui.resultFormat.value_or(choices->resultFormat()),
                              ui.precision.value_or(choices->precision()));
    if (restoreLayout && ui.statusBarVisible)
        choices->setStatusBarVisible(*ui.statusBarVisible);
    else
        choices->refreshStatusIndicators();
    if (QApplication::activeWindow() == window)
        choices->commitStatusChoices();
    if (!restoreLayout)
        return;

    // The docks, the window state and the geometry.
    if (ui.dockColumnOrders)
        docks->setDockColumnOrders(*ui.dockColumnOrders);
    const QByteArray state = ui.windowState.isEmpty() ? settingsOwner->record().windowState : ui.windowState;
    if (!ui.geometry.isEmpty())
        restoreWindowGeometry(ui.geometry);
    if (ui.openDocks)
        docks->restoreDockLayout(state, *ui.openDocks);
    else
        docks->restoreWindowLayoutState(state);

    // Documents that predate the open-dock list name the bit field alone.
    if (ui.bitfieldVisible) {
        if (*ui.bitfieldVisible) {
            docks->createBitfieldDock();
        } else {
            if (QDockWidget *bitfieldDock = docks->dock(DockRow::Bitfield))
                bitfieldDock->hide();
            if (QAction *view = window->action(QStringLiteral("viewBitfield"))) {
                const QSignalBlocker block(view);
                view->setChecked(false);
            }
            settingsOwner->change(&Settings::bitfieldVisible, false);
        }
    }

    // The keypad and its zoom.
    if (ui.keypadVisible)
        keypad->restoreWindowKeypadLayout(*ui.keypadVisible,
                                                         ui.keypadMode.value_or(keypad->mode()));
    if (ui.keypadZoom)
        keypad->restoreWindowKeypadZoom(*ui.keypadZoom);
}

// ---- the window state in the settings ------------------------------------------------------------

void WindowLayouts::saveWindowState()
{
    // The contents of this window's docks.
    docks->saveDockContents();
    // The layout, the dock flags and the keypad of the window the user works in.
    MainWindow *target = commandTargetWindow(window);
    WindowSettings *record = settingsOwner;
    record->change(&Settings::windowGeometry,
                   settingsOwner->record().windowPositionSave ? target->saveGeometry() : QByteArray());
    record->change(&Settings::windowState, target->saveState(DockStateVersion));
    record->change(&Settings::dockColumnOrders,
                   QString::fromUtf8(QJsonDocument(target->docks()->dockColumnOrders()).toJson(QJsonDocument::Compact)));
    const QStringList open = target->docks()->openDockObjectNames();
    for (const DockKind &kind : dockKinds())
        record->change(kind.openFlag, open.contains(QString::fromLatin1(kind.objectName)));
    const KeypadPanel *keypad = target->keypadPanel();
    record->change(&Settings::keypadMode, keypad->mode());
    record->change(&Settings::keypadZoomPercent, keypad->zoom());
    record->change(&Settings::keypadVisible, keypad->keypad() != nullptr);
    // The manual window and the display font of this window.
    if (help->manualWindowObject())
        help->storeManualWindowGeometry();
    if (ResultDisplay *display = panes->currentDisplay())
        record->change(&Settings::displayFont, display->font().toString());
    record->saveNow();
}
