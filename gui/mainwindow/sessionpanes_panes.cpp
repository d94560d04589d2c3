// The sessions and panes of one main window: the pane tree and everything
// that moves between its panes and sessions. The central host holds the root
// splitter; every pane is a SessionPane (a tab row over the display and,
// below it, the editor) whose registries live in the PaneTree SessionPanes holds. Here
// are the pane's creation, the active pane and the session switch (drafts and
// scroll positions kept per session), tab selection and stepping, and the
// chrome: the tabs of every pane, the window title and the marker of the one
// active pane among all windows; splitting the active pane, closing it, and
// the removal of a pane whose tabs moved elsewhere, which keep the splitter
// tree minimal. The signal wiring of the panes is in
// mainwindow/mainwindow_panewiring.cpp.
#include "sessionpanes.h"
#include "screenboundedarea.h"

#include "theming/panecolors.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "mainwindow/windowappearance.h"
#include "display/resultdisplay.h"
#include "docks/bitfieldwidget.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "glyphs.h"
#include "calculationflow.h"
#include "copysource.h"
#include "globaldefinitions.h"
#include "historyscroll.h"
#include "mainwindow.h"
#include "sessionmoves.h"
#include "sessionsaving.h"
#include "sessiontabcommands.h"
#include "statelabel.h"
#include "windowlayouts.h"
#include "windowlifecycle.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include "windowsettings/windowsettings.h"
#include "session.h"
#include "settings.h"
#include "tabs/panesplit.h"
#include "tabs/privateclose.h"
#include "tabs/sessioncontent.h"
#include "tabs/sessionpane.h"
#include <QSet>
#include "tabs/sessiontabbar.h"
#include "tabs/tabgeometry.h"
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The surface colour of a level of the settings' theme.
QColor surfaceColor(const Settings *settings, int level)
{
    return themeColor(themeColorsFromSettings(settings), level).background;
}

inline constexpr int PrivateIconLevel = 3;

} // namespace

// ---- the central container and the panes ------------------------------------------------------

void SessionPanes::createCentralWidget()
{
    Q_ASSERT(settingsOwner);
    const Settings *settings = &settingsOwner->record();
    // The host and the root splitter on the window's surface tone.
    auto *host = new QWidget(window);
    applyThemeSurface(host, surfaceColor(settings, WindowSurfaceLevel));
    window->setCentralWidget(host);
    auto *layout = new QVBoxLayout(host);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // The panes scroll where the screen has no room for all of them. The
    // root splitter is the bounded area's contents from the start: moved
    // there once it holds the first pane, every widget of the pane would be
    // polished again.
    auto *paneArea = new ScreenBoundedArea(host);
    paneArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(paneArea, 1);
    auto *root = new QSplitter(Qt::Horizontal, host);
    paneTree.setCentralArea(host, layout, root);
    root->setObjectName(QStringLiteral("MainSplitContainer"));
    root->setChildrenCollapsible(false);
    root->setHandleWidth(1);
    applyThemeSurface(root, surfaceColor(settings, WindowSurfaceLevel));
    applySplitterColors(window);
    paneArea->setContents(root);

    // The first pane, showing the window's first session.
    display = new ResultDisplay(nullptr, ResultDisplayOptions::fromRecord(*settings));
    display->setFrameStyle(QFrame::NoFrame);
    editor = new Editor(nullptr, EditorOptions::fromRecord(*settings));
    editor->setFrameStyle(QFrame::NoFrame);
    // The first pane is the window's active one; its editor has the frame
    // updateActivePaneMarker gives the active pane from its first styling
    // on, so that marking the pane restyles nothing.
    editor->presetFrameColor(themeColorsFromSettings(settings).primary,
                             activePaneFrameShown(settings->editorDisplayStyle,
                                                  int(WindowRegistry::liveWindows().size()), 1));
    paneTree.splitter()->addWidget(createEditorDisplayPane(display, editor));
    const QString name = session ? session->name : QString();
    paneTree.setShown(display, name);
    paneTree.setTabs(display, name.isEmpty() ? QStringList() : QStringList{name});
    display->setSession(session, true);
    editor->setSession(session);
    paneFocus().activePaneTracker = display;
    paneFocus().activeDisplayTracker = editor;
}

QWidget *SessionPanes::createEditorDisplayPane(ResultDisplay *paneDisplay, Editor *paneEditorWidget)
{
    Q_ASSERT(paneDisplay && paneEditorWidget);
    QPointer<ResultDisplay> d(paneDisplay);
    QPointer<Editor> e(paneEditorWidget);

    // The constant search marks and activates its pane.
    connect(paneEditorWidget, &Editor::constantSearchVisibilityChanged, this, [this] { updateActivePaneMarker(); });
    connect(paneEditorWidget, &Editor::constantSearchFocusRequested, window, [this, d, e] {
        paneFocus().focusCycleTarget.clear();
        ++paneFocus().focusCycleGeneration;
        if (d && e)
            setActivePane(d, e, true);
    });

    // The pane and its tab row on the pane surface.
    const Settings *settings = &settingsOwner->record();
    const ThemeColorPair paneTone = themeColor(themeColorsFromSettings(settings), PaneSurfaceLevel);
    const QColor paneSurface = paneTone.background;
    auto *pane = new SessionPane(paneTree.splitter());
    pane->setPalette(paletteWithBackground(pane->palette(), paneTone));
    applyThemeSurface(pane, paneSurface);
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setSpacing(0);
    paneLayout->setContentsMargins(0, 0, 0, 0);

    auto *row = new QWidget(pane);
    row->setObjectName(QStringLiteral("SessionTabBarRow"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new SessionTabBar(row);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rowLayout->addWidget(bar, 0);
    rowLayout->addStretch(1);

    // The content: one page with the display above the editor.
    auto *content = new QStackedWidget(pane);
    applyThemeSurface(content, paneSurface);
    auto *page = new QWidget(content);
    applyThemeSurface(page, paneSurface);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(paneDisplay, 1);
    pageLayout->addWidget(paneEditorWidget, 0);

    // The display and the editor in the window's theme, however the pane is
    // made; styled before the stack shows the page, which polishes them.
    applyPaneColors(paneDisplay, paneEditorWidget, themeColorsFromSettings(settings), settings->toolTipAppearance);

    content->addWidget(page);
    paneLayout->addWidget(row, 0);
    paneLayout->addWidget(content, 1);

    paneTree.registerPane(paneDisplay, bar);

    // The tab bar: selections switch the pane's session; a reorder rewrites
    // the pane's list.
    connect(bar, &QTabBar::currentChanged, window, [this, d, e, bar](int index) {
        if (index < 0 || !d || !e)
            return;
        selectPaneTab(d, e, bar->tabText(index));
        bar->refreshCloseButtons();
    });
    bar->onTabPressed = [this, d, e](const QString &sessionName) {
        if (d && e)
            selectPaneTab(d, e, sessionName);
    };
    connect(bar, &QTabBar::tabMoved, window, [this, d, bar](int, int) {
        if (!d)
            return;
        QStringList names;
        for (int i = 0; i < bar->count(); ++i)
            names.append(bar->tabText(i));
        paneTree.setTabs(d, names);
        layouts->saveSessionLayout(false, false);
    });
    bar->windowIdProvider = [this] { return window->objectName(); };
    // A tab's close button closes that tab as Close Tab does, once the
    // click has ended.
    bar->onTabCloseRequested = [this, d, e](const QString &sessionName) {
        QTimer::singleShot(0, window, [this, d, e, sessionName] {
            if (!d || !e || !paneTree.hasPane(d))
                return;
            setActivePane(d, e, true);
            showSessionByName(d, sessionName);
            if (display == d && session && session->name == sessionName)
                tabCommands->closeCurrentSession();
        });
    };
    // A double click renames the tab's session, the context menu acts on
    // it; drops move tabs here, and a drag nobody took opens a window.
    connect(bar, &QTabBar::tabBarDoubleClicked, window, [this, d, e, bar](int index) {
        if (!d || !e || index < 0 || index >= bar->count())
            return;
        setActivePane(d, e, false);
        showSessionByName(d, bar->tabText(index));
        tabCommands->showRenameSessionDialog();
    });
    bar->onContextMenuRequested = [this, d, e](const QString &sessionName, const QPoint &globalPos) {
        if (d && e)
            tabCommands->showSessionTabContextMenu(d, e, sessionName, globalPos);
    };
    bar->onTabDropped = [this, bar](SessionTabBar *sourceBar, const QString &sessionName, int index) {
        moves->moveSessionTab(sourceBar, bar, sessionName, index);
    };
    bar->onTabDroppedOutside = [this, bar](const QString &sessionName, const QPoint &globalPos) {
        moves->tearOffSessionTab(bar, sessionName, globalPos);
    };
    pane->onTabDropped = [this, d](SessionTabBar *sourceBar, const QString &sessionName, const QPoint &position) {
        if (d)
            moves->moveSessionTabToNewSplit(sourceBar, d, sessionName, position);
    };
    pane->canAcceptTab = [this, d](SessionTabBar *sourceBar) {
        ResultDisplay *source = paneTree.displayForTabBar(sourceBar);
        if (!source || source != d)
            return true;
        return paneSessionNames(d).size() > 1;
    };
    pane->onActivated = [this, d, e] {
        if (d && e)
            setActivePane(d, e, false);
    };

    // Presses anywhere in the pane reach the pane first.
    for (QWidget *w : {static_cast<QWidget *>(content), page, static_cast<QWidget *>(paneDisplay),
                       paneDisplay->viewport(), static_cast<QWidget *>(paneEditorWidget),
                       paneEditorWidget->viewport()}) {
        w->installEventFilter(pane);
        w->setAcceptDrops(true);
    }
    pane->contentArea = content;
    return pane;
}

QStringList SessionPanes::paneSessionNames(ResultDisplay *paneDisplay) const
{
    return paneTree.sessionNames(paneDisplay);
}

// ---- the active pane and the session switch ------------------------------------------------------

void SessionPanes::leaveCurrentSession()
{
    Q_ASSERT(session);
    // The lines that wait for its entries go in first.
    calculation->finishQueuedLines();
    // Its due save now, and what could not be saved written again.
    saving->flushBeforeSwitch();
    captureEditorText();
    if (display && paneTree.shownSession(display) == session->name)
        historyScroll->rememberScroll(session->name, display);
}

void SessionPanes::setActivePane(ResultDisplay *paneDisplay, Editor *paneEditorWidget, bool force)
{
    if (!paneDisplay || !paneEditorWidget)
        return;
    PaneFocusRecord &focus = paneFocus();

    // A direct action on the pane ends every pending focus return; a passive
    // one never takes the pane from a dock that has the keyboard.
    if (force) {
        clearFocusReturn();
        focus.focusedDockInput.clear();
        ++focus.dockInputGeneration;
    } else if (focus.focusCycleTarget || docks->isDockTextInputFocused(QApplication::focusWidget())
               || focus.focusedDockInput) {
        focus.activePaneTracker.clear();
        focus.activeDisplayTracker.clear();
        return;
    }
    focus.activePaneTracker = paneDisplay;
    focus.activeDisplayTracker = paneEditorWidget;
    if (focus.activatingPane)
        return;
    focus.activatingPane = true;

    if (paneDisplay != display || paneEditorWidget != editor) {
        // Leave the old pane: its session keeps its draft, scroll and save.
        Session *target = sessions.value(paneTree.shownSession(paneDisplay));
        const bool switching = target && target != session;
        if (session && sessions.values().contains(session))
            leaveCurrentSession();
        else
            captureEditorText();
        if (switching)
            session = nullptr;

        // Enter the new pane.
        display = paneDisplay;
        editor = paneEditorWidget;
        if (stateLabel)
            stateLabel->setAnchor(editor);
        copySource->followActivePane(display, editor);
        if (target && target != session)
            activateSession(target);
    }

    // The editor takes the focus now and once more after this event.
    if (!QApplication::activePopupWidget()) {
        paneEditorWidget->setFocus(Qt::OtherFocusReason);
        QPointer<Editor> target(paneEditorWidget);
        QTimer::singleShot(0, window, [target] {
            const PaneFocusRecord &now = paneFocus();
            if (target && now.activeDisplayTracker == target && !now.focusCycleTarget && !now.focusedDockInput
                && !QApplication::activePopupWidget())
                target->setFocus(Qt::OtherFocusReason);
        });
    }

    updateActivePaneMarker();
    updateAccentColors();
    window->syncEditActions();
    // The label follows the active pane, keeping what kind of text it shows.
    if (stateLabel)
        stateLabel->reposition();
    focus.activatingPane = false;
}

void SessionPanes::activateSession(Session *target)
{
    if (!target)
        return;
    if (session && session != target && sessions.values().contains(session))
        leaveCurrentSession();
    const bool alreadyShown = display && display->currentSession() == target;

    // The session and its evaluator become current.
    session = target;
    session->loadIfDeferred();
    evaluator = session->evaluator.get();
    defineBuiltIns(evaluator);
    if (display)
        display->setSession(session, true);
    if (editor)
        editor->setSession(session);
    docks->pointAtSession(session, evaluator);

    // The active pane lists the session and shows it.
    if (display && !session->name.isEmpty()) {
        QStringList names = paneSessionNames(display);
        const bool listed = names.contains(session->name, Qt::CaseInsensitive);
        if (!listed)
            names.append(session->name);
        if (!listed || paneTree.shownSession(display).compare(session->name, Qt::CaseInsensitive) != 0) {
            paneTree.setTabs(display, names);
            paneTree.setShown(display, session->name);
            updatePaneChrome();
        }
    }

    // No history entry stays in edit across a switch.
    calculation->dropHistoryEdit();

    if (!alreadyShown)
        focusEditorAfterSwitch();
    if (editor)
        editor->updateHistory();
    if (display && !alreadyShown)
        display->refresh();

    // The definitions follow now and once more after this event.
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
    QPointer<SessionPanes> self(this);
    QTimer::singleShot(0, window, [self] {
        if (!self)
            return;
        emit self->variablesChanged();
        emit self->functionsChanged();
        emit self->unitsChanged();
    });

    // The display returns to where the session was left, now and after the
    // layout settled.
    if (display) {
        display->viewport()->update();
        if (!alreadyShown)
            historyScroll->returnToRememberedScroll(session->name);
    }
    updateActivePaneMarker();
}

void SessionPanes::focusEditorAfterSwitch()
{
    if (!session || !editor)
        return;
    session->loadIfDeferred();
    editor->setText(session->editorText);
    editor->setCursorPosition(int(editor->text().size()));
    if (editor->text().trimmed().isEmpty())
        docks->clearBits();
    else
        editor->refreshAutoCalc();
    QPointer<SessionPanes> self(this);
    QTimer::singleShot(0, window, [self] {
        if (self && self->editor)
            self->editor->refreshAutoCalc();
    });
    editor->setFocus(Qt::OtherFocusReason);
}

void SessionPanes::captureEditorText()
{
    if (!editor)
        return;
    Session *shown = display ? sessions.value(paneTree.shownSession(display)) : nullptr;
    if (!shown)
        shown = session;
    if (!shown)
        return;
    shown->loadIfDeferred();
    shown->setEditorText(editor->text());
}

void SessionPanes::showSessionByName(ResultDisplay *paneDisplay, const QString &name)
{
    if (lifecycle->hasPersistedState() || !paneDisplay || name.isEmpty() || !paneTree.hasPane(paneDisplay))
        return;
    Session *target = sessions.value(name);
    Editor *paneEditorWidget = paneEditor(paneDisplay);
    if (!target || !paneEditorWidget)
        return;

    // The session leaving the pane keeps the pane's text as its draft.
    const QString outgoing = paneTree.shownSession(paneDisplay);
    if (!outgoing.isEmpty() && outgoing.compare(name, Qt::CaseInsensitive) != 0)
        if (Session *left = sessions.value(outgoing))
            left->setEditorText(paneEditorWidget->text());
    const bool unchanged = paneDisplay->currentSession() == target
                           && outgoing.compare(name, Qt::CaseInsensitive) == 0;

    setActivePane(paneDisplay, paneEditorWidget, false);
    // A pane that did not become active (the keyboard works in a dock)
    // shows the session in the background; the active pane keeps its own.
    if (display != paneDisplay || editor != paneEditorWidget) {
        showSessionInBackgroundPane(paneDisplay, paneEditorWidget, target);
        return;
    }
    activateSession(target);
    if (!unchanged) {
        target->loadIfDeferred();
        paneEditorWidget->setText(target->editorText);
        paneEditorWidget->setCursorPosition(int(paneEditorWidget->text().size()));
        updateSessionTabs();
    }
}

void SessionPanes::showSessionInBackgroundPane(ResultDisplay *paneDisplay, Editor *paneEditorWidget, Session *target)
{
    Q_ASSERT(paneDisplay && paneEditorWidget && target);
    QStringList names = paneSessionNames(paneDisplay);
    if (!names.contains(target->name, Qt::CaseInsensitive))
        names.append(target->name);
    paneTree.setTabs(paneDisplay, names);
    paneTree.setShown(paneDisplay, target->name);
    target->loadIfDeferred();
    paneDisplay->setSession(target, true);
    paneDisplay->refresh();
    paneEditorWidget->setSession(target);
    paneEditorWidget->setText(target->editorText);
    paneEditorWidget->setCursorPosition(int(paneEditorWidget->text().size()));
    paneEditorWidget->updateHistory();
    paneEditorWidget->refreshAutoCalc();
    updateSessionTabs();
}

void SessionPanes::showInNewPane(ResultDisplay *paneDisplay, Editor *paneEditorWidget, Session *shown)
{
    Q_ASSERT(paneDisplay && paneEditorWidget && shown);
    paneTree.setShown(paneDisplay, shown->name);
    paneTree.setTabs(paneDisplay, {shown->name});
    paneDisplay->setSession(shown, true);
    paneEditorWidget->setSession(shown);
}

void SessionPanes::selectPaneTab(ResultDisplay *paneDisplay, Editor *paneEditorWidget, const QString &name)
{
    PaneFocusRecord &focus = paneFocus();
    focus.switchingPaneDisplay = paneDisplay;
    focus.switchingPaneEditor = paneEditorWidget;
    setActivePane(paneDisplay, paneEditorWidget, true);
    showSessionByName(paneDisplay, name);
    QPointer<ResultDisplay> d(paneDisplay);
    QPointer<Editor> e(paneEditorWidget);
    QTimer::singleShot(0, window, [d, e] {
        PaneFocusRecord &now = paneFocus();
        if (now.switchingPaneDisplay == d && now.switchingPaneEditor == e) {
            now.switchingPaneDisplay.clear();
            now.switchingPaneEditor.clear();
        }
    });
}

void SessionPanes::activateNextChild()
{
    if (!display)
        return;
    if (SessionTabBar *bar = paneTree.tabBar(display)) {
        const int i = bar->currentIndex();
        if (i >= 0 && i + 1 < bar->count()) {
            bar->setCurrentIndex(i + 1);
            return;
        }
    }
    const QList<ResultDisplay *> panes = displays();
    const qsizetype p = panes.indexOf(display);
    if (p < 0 || p + 1 >= panes.size())
        return;
    ResultDisplay *next = panes.at(p + 1);
    if (Editor *e = paneEditor(next)) {
        setActivePane(next, e, false);
        const QString name = paneTree.shownSession(next);
        if (!name.isEmpty())
            showSessionByName(next, name);
    }
}

void SessionPanes::activatePreviousChild()
{
    if (!display)
        return;
    if (SessionTabBar *bar = paneTree.tabBar(display)) {
        const int i = bar->currentIndex();
        if (i > 0) {
            bar->setCurrentIndex(i - 1);
            return;
        }
    }
    const QList<ResultDisplay *> panes = displays();
    const qsizetype p = panes.indexOf(display);
    if (p <= 0)
        return;
    ResultDisplay *previous = panes.at(p - 1);
    if (Editor *e = paneEditor(previous)) {
        setActivePane(previous, e, false);
        const QString name = paneTree.shownSession(previous);
        if (!name.isEmpty())
            showSessionByName(previous, name);
    }
}

// ---- tabs, title and the active-pane marker --------------------------------------------------------

void SessionPanes::updatePaneChrome()
{
    updateSessionTabs();
    updateActivePaneMarker();
}

void SessionPanes::updateSessionTabs()
{
    const QList<ResultDisplay *> panes = displays();
    // One pane with one session names it in the title instead of a tab row.
    const bool showTabs = !(panes.size() == 1 && paneSessionNames(panes.first()).size() == 1);
    const Settings *settings = &settingsOwner->record();
    const ThemeColors colors = themeColorsFromSettings(settings);
    // The rows stand on the window tone; the current tab is raised to level
    // 3, the hovered one to level 2, a hovered close button to level 5.
    const ThemeColorPair selected = themeColor(colors, 3);
    const ThemeColorPair hovered = themeColor(colors, 2);
    const ThemeColorPair row = themeColor(colors, WindowSurfaceLevel);
    const ThemeColorPair closeHover = themeColor(colors, 5);
    TabBarColors tabColours;
    tabColours.currentText = selected.foreground;
    tabColours.currentTab = selected.background;
    tabColours.hoverText = hovered.foreground;
    tabColours.hoverTab = hovered.background;
    tabColours.background = row.background;
    tabColours.text = row.foreground;
    tabColours.closeHoverText = closeHover.foreground;
    tabColours.closeHoverBackground = closeHover.background;
    tabColours.toolTip = popupThemeColors(colors, settings->toolTipAppearance, OuterPopupBorderLevel);
    const QColor iconColour = themeColor(colors, PrivateIconLevel).foreground;
    // The private sessions, found in one walk over the table rather than a
    // lookup per tab.
    QSet<QString> privateNames;
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it)
        if (it.value() && it.value()->isPrivate)
            privateNames.insert(it.key());

    for (ResultDisplay *d : panes) {
        SessionTabBar *bar = paneTree.tabBar(d);
        if (!bar)
            continue;
        applyTabBarColors(bar, tabColours);
        // Rebuilding the tabs must never switch the pane's session.
        const QSignalBlocker blocker(bar);
        const QStringList names = paneSessionNames(d);
        bar->setSessionNames(names);
        // Each icon change lays the whole row out again: tabs that have no
        // icon and need none are left alone, and so are empty tool tips.
        for (int i = 0; i < names.size(); ++i) {
            const bool isPrivate = privateNames.contains(names.at(i));
            if (isPrivate || !bar->tabIcon(i).isNull())
                bar->setTabIcon(i, isPrivate ? privateTabIcon(iconColour) : QIcon());
            if (isPrivate)
                bar->setTabToolTip(i, QCoreApplication::translate(
                                          "MainWindow",
                                          "%1\nPrivate session: contents are discarded when closed.\n"
                                          "Choose Session > Keep to turn it into a regular session.")
                                          .arg(names.at(i)));
            else if (!bar->tabToolTip(i).isEmpty())
                bar->setTabToolTip(i, QString());
        }
        const qsizetype current = names.indexOf(paneTree.shownSession(d));
        if (bar->count() > 0)
            bar->setCurrentIndex(current < 0 ? 0 : int(current));
        bar->setVisible(showTabs);
        // A hidden row shows no close button; it gets them when it shows.
        if (showTabs)
            bar->refreshCloseButtons();
        d->setSessionTabCount(qMax(1, int(names.size())));
    }
    updateWindowTitle();
    updateAccentColors();
}

void SessionPanes::updateWindowTitle()
{
    if (tabCommands)
        tabCommands->syncPrivacyAction();
    if (session && session->isPrivate) {
        window->setWindowTitle(
            QCoreApplication::translate("MainWindow", "Quarkulator - %1 [Private]").arg(session->name));
        return;
    }
    const QList<ResultDisplay *> panes = displays();
    const QStringList names = panes.size() == 1 ? paneSessionNames(panes.first()) : QStringList();
    if (names.size() == 1)
        window->setWindowTitle(QStringLiteral("Quarkulator - %1").arg(names.first()));
    else
        window->setWindowTitle(QStringLiteral("Quarkulator"));
}

void SessionPanes::updateActivePaneMarker()
{
    const Settings *settings = &settingsOwner->record();
    const QColor accent = themeColorsFromSettings(settings).primary;
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    const PaneFocusRecord &focus = paneFocus();
    for (MainWindow *w : windows) {
        const QList<ResultDisplay *> panes = w->panes()->displays();
        const bool frameShown =
            activePaneFrameShown(settings->editorDisplayStyle, int(windows.size()), int(panes.size()));
        for (ResultDisplay *d : panes) {
            Editor *e = paneEditor(d);
            if (!e)
                continue;
            const bool active = d == focus.activePaneTracker && e == focus.activeDisplayTracker;
            if (active && !e->hasVisibleCompletionPopup()) {
                e->setThickCursor(true);
                e->setFrameColor(accent, frameShown);
            } else {
                e->setThickCursor(false);
                e->setFrameColor(accent, false);
            }
        }
        w->panes()->updateAccentColors();
    }
}

void SessionPanes::updateAccentColors()
{
    // The marked bar: the tracked pane when it is one of this window's, else
    // the active pane of the application's active window.
    ResultDisplay *tracked = paneFocus().activePaneTracker.data();
    ResultDisplay *marked = nullptr;
    if (tracked && paneTree.hasPane(tracked))
        marked = tracked;
    else if (QApplication::activeWindow() == window)
        marked = display;
    // A window still being built has no pane yet (and reads no settings).
    const QList<ResultDisplay *> panes = displays();
    if (panes.isEmpty())
        return;
    const QColor accent = themeColorsFromSettings(&settingsOwner->record()).primary;
    for (ResultDisplay *d : panes)
        if (SessionTabBar *bar = paneTree.tabBar(d))
            bar->setAccentColor(d == marked ? accent : QColor());
}

// ---- session restore ------------------------------------------------------------------------------

void SessionPanes::finishSessionRestore(bool applied)
{
    if (!applied)
        appearance->applyThemeToPanes();

    // The start-up private tab: beside restored sessions a new private tab;
    // otherwise the window's own fresh session turns private in place (its
    // file, when it has one, stays).
    if (lifecycle->opensPrivateTabAfterRestore()) {
        const bool fresh = session && untitledSessionNumber(session->name) > 0 && !sessionHasContent(session)
                           && (!editor || editor->text().trimmed().isEmpty());
        if (applied && !fresh) {
            tabCommands->showNewPrivateSession();
        } else if (session) {
            session->loadIfDeferred();
            session->isPrivate = true;
            tabCommands->renameSessionEverywhere(session, newSessionName(true, openSessionNames(nullptr)));
            definitions->applyGlobalDefinitions();
        }
        lifecycle->setOpensPrivateTabAfterRestore(false);
        if (window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }

    if (QApplication::activeWindow() == window)
        setActivePane(display, editor, true);
    else if (editor)
        editor->setFocus(Qt::OtherFocusReason);
    lifecycle->finishRestoring();
    if (lifecycle->isShowPending())
        window->showWhenReady();
    definitions->showStartupDefinitionsNotice();
}

QString SessionPanes::displayedSessionName(ResultDisplay *paneDisplay) const
{
    const QString shown = paneTree.shownSession(paneDisplay);
    if (shown.isEmpty() && paneDisplay == display && session)
        return session->name;
    return shown;
}

// ---- splits and pane removal ---------------------------------------------------------------------

QWidget *SessionPanes::createWiredPane(ResultDisplay *paneDisplay, Editor *paneEditorWidget)
{
    QWidget *pane = createEditorDisplayPane(paneDisplay, paneEditorWidget);
    emit paneCreated(paneDisplay, paneEditorWidget);
    return pane;
}

std::pair<ResultDisplay *, Editor *> SessionPanes::createPaneWidgets(ResultDisplay *likeDisplay, Editor *likeEditor)
{
    Q_ASSERT(likeDisplay && likeEditor);
    const Settings &record = settingsOwner->record();
    auto *newDisplay = new ResultDisplay(nullptr, ResultDisplayOptions::fromRecord(record));
    newDisplay->setFrameStyle(QFrame::NoFrame);
    newDisplay->setFont(likeDisplay->font());
    newDisplay->setHoverHighlightEnabled(record.hoverHighlightResults);
    newDisplay->rehighlight();
    auto *newEditor = new Editor(nullptr, EditorOptions::fromRecord(record));
    newEditor->setFrameStyle(QFrame::NoFrame);
    newEditor->setFont(likeEditor->font());
    newEditor->setAutoCalcEnabled(record.autoCalc);
    newEditor->setAutoCompletionEnabled(record.autoCompletion);
    newEditor->rehighlight();
    return {newDisplay, newEditor};
}

void SessionPanes::splitActivePane(Qt::Orientation orientation, bool after)
{
    if (!paneTree.splitter() || !display || !editor)
        return;
    QWidget *pane = paneWidget(display);
    auto *parentSplitter = pane ? qobject_cast<QSplitter *>(pane->parentWidget()) : nullptr;
    if (!parentSplitter || parentSplitter->indexOf(pane) < 0)
        return;

    // The new pane's widgets, looking like the active pane's.
    const auto [newDisplay, newEditor] = createPaneWidgets(display, editor);
    Session *fresh = createNewSession(false);
    newEditor->setText(QString());
    newEditor->setCursorPosition(0);
    QWidget *newPane = createWiredPane(newDisplay, newEditor);

    // Along the splitter the pane joins it; across it a two-pane splitter
    // takes the old pane's place. The pane that comes first takes the first
    // share of the old pane's size.
    insertPaneBeside(parentSplitter, pane, newPane, orientation, after);

    if (fresh) {
        showInNewPane(newDisplay, newEditor, fresh);
    } else {
        newDisplay->setSession(nullptr, true);
    }

    newDisplay->refresh();
    newEditor->updateHistory();
    newEditor->refreshAutoCalc();
    applySplitterColors(window);
    updatePaneChrome();
    clearFocusReturn();
    setActivePane(newDisplay, newEditor, false);
    layouts->saveSessionLayout(true, false);
}

void SessionPanes::unregisterPane(ResultDisplay *paneDisplay)
{
    Q_ASSERT(paneDisplay);
    paneTree.forgetPane(paneDisplay);
    historyScroll->forgetPane(paneDisplay);
    // The pane waits for its deletion; it must not reach a session that
    // leaves meanwhile.
    paneDisplay->setSession(nullptr, false);
    if (Editor *e = paneEditor(paneDisplay))
        e->setSession(nullptr);
}

void SessionPanes::takeOverActivePane(ResultDisplay *paneDisplay, Editor *paneEditorWidget)
{
    Q_ASSERT(paneDisplay && paneEditorWidget);
    display = paneDisplay;
    editor = paneEditorWidget;
    stateLabel->setAnchor(editor);
    copySource->setWidget(paneEditorWidget);
    PaneFocusRecord &focus = paneFocus();
    if (!focus.activePaneTracker || !paneTree.hasPane(focus.activePaneTracker)) {
        focus.activePaneTracker = paneDisplay;
        focus.activeDisplayTracker = paneEditorWidget;
    }
}

void SessionPanes::forgetSession(const QString &name)
{
    sessions.remove(name);
    QHash<QString, ScrollAnchor> anchors = persistence->scrollAnchors();
    QHash<QString, int> values = persistence->scrollValues();
    if (anchors.remove(name) + values.remove(name) > 0)
        persistence->replaceScrollMemory(anchors, values);
}

void SessionPanes::closeCurrentPane()
{
    if (!display || !editor || !session)
        return;
    // Private sessions with calculations close only when the user agrees.
    QList<Session *> closing;
    for (const QString &name : paneSessionNames(display))
        closing.append(sessions.value(name));
    if (!closing.contains(session))
        closing.append(session);
    const ResultDisplay *asked = display;
    if (!confirmPrivateSessionsClose(window, closing) || display != asked || !session)
        return;
    captureEditorText();
    QWidget *pane = paneWidget(display);
    if (!pane)
        return;
    QStringList names = paneSessionNames(display);
    if (names.isEmpty())
        names = QStringList{session->name};
    const QStringList unsaved = saving->savePaneSessions(names);

    // The sessions of the pane that no pane shows any more leave the window,
    // except one whose save failed: it stays loaded, to be saved again.
    auto dropHidden = [this, &names, &unsaved](const QString &kept) {
        for (const QString &name : names) {
            if (name == kept || unsaved.contains(name) || paneTree.isSessionShown(name))
                continue;
            Session *s = sessions.value(name);
            forgetSession(name);
            if (s != session)
                delete s;
        }
    };

    // Reopen Closed Tab brings the pane's sessions back, the last tab first.
    auto rememberPaneSessions = [this, &names] {
        for (const QString &name : std::as_const(names))
            tabCommands->rememberClosedSessionTab(display, name);
    };

    const QList<ResultDisplay *> panes = displays();
    if (panes.size() > 1) {
        ResultDisplay *next = neighbourPane(panes, display);
        Editor *nextEditor = next ? paneEditor(next) : nullptr;
        Session *nextSession = next ? sessions.value(paneTree.shownSession(next)) : nullptr;
        if (!nextEditor || !nextSession)
            return;
        rememberPaneSessions();
        unregisterPane(display);
        takeOverActivePane(next, nextEditor);
        deleteLaterSafely(pane);
        collapseSingleChildSplitters(paneTree.splitter());
        activateSession(nextSession);
        dropHidden(QString());
        editor->setFocus(Qt::OtherFocusReason);
        updatePaneChrome();
        updateActivePaneMarker();
        layouts->saveSessionLayout(false, false);
        return;
    }

    // The only pane stays, with a fresh untitled session in place of all.
    rememberPaneSessions();
    Session *fresh = createNewSession(true);
    const QString newName = fresh ? fresh->name : QString();
    paneTree.setTabs(display, newName.isEmpty() ? QStringList() : QStringList{newName});
    paneTree.setShown(display, newName);
    dropHidden(newName);
    if (fresh)
        activateSession(fresh);
    updatePaneChrome();
    layouts->saveSessionLayout(false, false);
}

void SessionPanes::removeSessionFromPane(ResultDisplay *paneDisplay, const QString &name, bool removeEmptyPane)
{
    if (!paneDisplay || name.isEmpty() || !paneSessionNames(paneDisplay).contains(name, Qt::CaseInsensitive))
        return;
    QStringList names = paneSessionNames(paneDisplay);
    names.removeAll(name);
    if (names.isEmpty()) {
        // A window keeps its last pane: it gets an untitled session instead,
        // so that the session that left is listed nowhere in this window.
        if (removeEmptyPane && displays().size() > 1) {
            removePane(paneDisplay);
            return;
        }
        if (Session *fresh = createNewSession(false))
            names.append(fresh->name);
    }
    paneTree.setTabs(paneDisplay, names);

    if (paneTree.shownSession(paneDisplay).compare(name, Qt::CaseInsensitive) != 0)
        return;
    // The pane shows its first remaining tab; the active pane through the
    // session switch, which keeps the leaving session's draft; a pane in
    // the background keeps it here, and its display and editor are both
    // re-pointed, so that neither keeps the session that left (which may be
    // deleted next).
    const QString first = names.value(0);
    Session *s = sessions.value(first);
    Editor *paneEditorWidget = paneEditor(paneDisplay);
    if (s && paneEditorWidget && paneDisplay == display && paneEditorWidget == editor) {
        activateSession(s);
    } else if (s && paneEditorWidget) {
        capturePaneDraft(paneDisplay);
        showSessionInBackgroundPane(paneDisplay, paneEditorWidget, s);
    } else {
        capturePaneDraft(paneDisplay);
        paneTree.setShown(paneDisplay, first);
        paneDisplay->setSession(s, true);
        if (paneEditorWidget)
            paneEditorWidget->setSession(s);
    }
}

void SessionPanes::removePane(ResultDisplay *paneDisplay)
{
    QWidget *pane = paneDisplay ? paneWidget(paneDisplay) : nullptr;
    if (!pane)
        return;
    const QList<ResultDisplay *> panes = displays();
    if (panes.size() <= 1)
        return;
    ResultDisplay *next = neighbourPane(panes, paneDisplay);
    Editor *nextEditor = next ? paneEditor(next) : nullptr;
    if (!nextEditor)
        return;
    unregisterPane(paneDisplay);
    if (paneDisplay == display) {
        takeOverActivePane(next, nextEditor);
        if (Session *s = sessions.value(paneTree.shownSession(next)))
            activateSession(s);
    }
    deleteLaterSafely(pane);
    collapseSingleChildSplitters(paneTree.splitter());
}
