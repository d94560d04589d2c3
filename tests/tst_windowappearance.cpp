// The window in the theme and the appearance settings, on whole windows:
// presets and area choices reach every window, a scheme change recolours
// the panes, status bars, tab rows and keypads of every window, hidden docks
// of a hidden window wait, system changes are refreshed once per burst, the
// accent marks only the active pane, a pane made by a split or a drop has
// the theme at once, the keypad is re-themed only when its colours change,
// and the display font steps stop at 8 and 96 points.
// Expected colours come from the theme files through the colour arithmetic
// (themetestsupport.h) or from the preset table as documented.
#include "appearance/appearancepresets.h"
#include "theming/dockappearance.h"
#include "appearance/docklists.h"
#include "appearance/styling.h"
#include "appearance/systempalette.h"
#include "appearance/themecolors.h"
#include "theming/windowstyling.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "keypad/keypad.h"
#include "popups/popups.h"
#include "keys/actionregistry.h"
#include "mainwindow/windowappearance.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/windowregistry.h"
#include "qtfeatures.h"
#include "session.h"
#include "settings.h"
#include "shell/diagnosticsreport.h"
#include "tabs/panetree.h"
#include "tabs/sessionpane.h"
#include "mainwindow/sessionpanes.h"
#include "tabs/sessiontabbar.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QtTest/QtTest>

Q_DECLARE_METATYPE(AppearanceChoices)

namespace {

// Counts the palette-change events a widget receives.
class PaletteChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            ++count;
        return false;
    }
};

// The appearance choices as the settings hold them now.
AppearanceChoices storedChoices()
{
    const Settings *s = Settings::instance();
    return AppearanceChoices{s->menuAppearance,   s->dockAppearance, s->statusBarAppearance,
                             s->toolTipAppearance, s->keypadAppearance, s->editorDisplayStyle};
}

// The theme colours of a built-in scheme, through the colour arithmetic.
QList<QColor> tonesOf(const QString &scheme)
{
    return surfaceTones(schemeFileBackground(scheme));
}

QAction *actionWithData(QObject *parent, int data)
{
    auto *a = new QAction(parent);
    a->setData(data);
    return a;
}

} // namespace

class TestWindowAppearance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    MainWindow *window = nullptr;
    MainWindow *second = nullptr;
    AppearanceChoices savedChoices;

    void openSecondWindow()
    {
        second = window->createNewWindow(false);
        QVERIFY(second);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        savedChoices = storedChoices();
    }

    void init()
    {
        resetWindowTestState();
        Settings *s = Settings::instance();
        s->keypadMode = 3;
        s->keypadZoomPercent = 100;
        s->statusBarVisible = true;
        s->colorSchemeName = QStringLiteral("One Dark");
        window = startRestoredWindow();
    }

    void cleanup()
    {
        if (second)
            closeWindow(second);
        if (window)
            closeWindow(window);
        Settings *s = Settings::instance();
        s->menuAppearance = savedChoices.menus;
        s->dockAppearance = savedChoices.docks;
        s->statusBarAppearance = savedChoices.statusBar;
        s->toolTipAppearance = savedChoices.toolTips;
        s->keypadAppearance = savedChoices.keypad;
        s->editorDisplayStyle = savedChoices.editorStyle;
        s->systemColorMode = 0;
        applyForcedModePalette(0);
        s->colorSchemeName = QStringLiteral("One Dark");
    }

    // A preset sets the six choices and checks its action in every window.
    void presetReachesEveryWindow_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<AppearanceChoices>("expected");
        QTest::addColumn<QString>("checkedId");
        QTest::newRow("Classic") << 0 << AppearanceChoices{0, 0, 0, 0, 1, 1}
                                 << QStringLiteral("settingsAppearancePresetClassic");
        QTest::newRow("Modern") << 1 << AppearanceChoices{1, 1, 1, 1, 0, 0}
                                << QStringLiteral("settingsAppearancePresetModern");
        QTest::newRow("Hybrid") << 2 << AppearanceChoices{0, 1, 0, 0, 1, 1}
                                << QStringLiteral("settingsAppearancePresetHybrid");
        QTest::newRow("5 is Hybrid") << 5 << AppearanceChoices{0, 1, 0, 0, 1, 1}
                                     << QStringLiteral("settingsAppearancePresetHybrid");
    }

    void presetReachesEveryWindow()
    {
        QFETCH(int, preset);
        QFETCH(AppearanceChoices, expected);
        QFETCH(QString, checkedId);
        openSecondWindow();
        window->appearance()->setAppearancePreset(WindowAppearance::AppearancePreset(preset));
        QCOMPARE(storedChoices(), expected);
        const QStringList ids{QStringLiteral("settingsAppearancePresetClassic"),
                              QStringLiteral("settingsAppearancePresetModern"),
                              QStringLiteral("settingsAppearancePresetHybrid"),
                              QStringLiteral("settingsAppearancePresetCustom")};
        for (MainWindow *w : {window, second}) {
            for (const QString &id : ids)
                QCOMPARE(w->action(id)->isChecked(), id == checkedId);
            QCOMPARE(w->action(QStringLiteral("settingsDockAppearanceQuarkulator"))->isChecked(),
                     expected.docks == 1);
            QCOMPARE(w->action(QStringLiteral("settingsKeypadAppearanceClassic"))->isChecked(),
                     expected.keypad == 1);
            QCOMPARE(w->keypadPanel()->keypad()->appearanceValue(), expected.keypad);
        }
    }

    // Hybrid, then the themed status bar chosen from the menu: Custom.
    void hybridThenThemedStatusBarIsCustom()
    {
        openSecondWindow();
        window->action(QStringLiteral("settingsAppearancePresetHybrid"))->trigger();
        QVERIFY(second->action(QStringLiteral("settingsAppearancePresetHybrid"))->isChecked());
        window->action(QStringLiteral("settingsStatusBarAppearanceQuarkulator"))->trigger();
        QCOMPARE(Settings::instance()->statusBarAppearance, 1);
        for (MainWindow *w : {window, second}) {
            QVERIFY(w->action(QStringLiteral("settingsAppearancePresetCustom"))->isChecked());
            QVERIFY(!w->action(QStringLiteral("settingsAppearancePresetHybrid"))->isChecked());
            QVERIFY(w->action(QStringLiteral("settingsStatusBarAppearanceQuarkulator"))->isChecked());
        }
        // The Custom entry is never a choice of its own.
        QVERIFY(!window->action(QStringLiteral("settingsAppearancePresetCustom"))->isEnabled());
    }

    // Action data 2: docks store 1, menus store 0; a colour mode of 3 is ignored.
    void actionDataIsNormalised()
    {
        Settings *s = Settings::instance();
        QAction *two = actionWithData(this, 2);
        window->appearance()->setDockAppearance(two);
        QCOMPARE(s->dockAppearance, 1);
        window->appearance()->setMenuAppearance(two);
        QCOMPARE(s->menuAppearance, 0);
        window->appearance()->setSystemColorMode(actionWithData(this, 3));
        QCOMPARE(s->systemColorMode, 0);
        QVERIFY(window->action(QStringLiteral("settingsSystemColorModeFollowSystem"))->isChecked());
        window->appearance()->setSystemColorMode(two);
        QCOMPARE(s->systemColorMode, 2);
        QVERIFY(window->action(QStringLiteral("settingsSystemColorModeDark"))->isChecked());
        // Null actions change nothing.
        window->appearance()->setDockAppearance(nullptr);
        window->appearance()->setSystemColorMode(nullptr);
        QCOMPARE(s->dockAppearance, 1);
        QCOMPARE(s->systemColorMode, 2);
        QTest::qWait(0);
    }

    // A forced light or dark mode reaches every window, menu and dialog at
    // once, also those made afterwards, and Follow System gives back the
    // palette the platform made; the diagnostics report the mode in force.
    // (From Qt 6.8 the colour scheme hint does this instead.)
    void forcedColorModeReachesEveryWidget_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("dark") << QStringList{"settingsSystemColorModeDark"} << true << "Dark";
        QTest::newRow("light") << QStringList{"settingsSystemColorModeLight"} << false << "Light";
        QTest::newRow("dark, then light") << QStringList{"settingsSystemColorModeDark", "settingsSystemColorModeLight"}
                                          << false << "Light";
        QTest::newRow("light, then dark") << QStringList{"settingsSystemColorModeLight", "settingsSystemColorModeDark"}
                                          << true << "Dark";
    }

    void forcedColorModeReachesEveryWidget()
    {
#if QT_VERSION >= QUARK_QT_SETS_COLOR_SCHEME()
        QSKIP("this Qt forces the colour scheme itself");
#else
        QFETCH(QStringList, chosen);
        QFETCH(bool, dark);
        QFETCH(QString, scheme);
        second = startRestoredWindow();
        // The menus in the system look, which takes the application palette
        // (the theme's own surfaces keep the theme's colours).
        window->action(QStringLiteral("settingsMenuAppearanceSystem"))->trigger();
        const QPalette platform = QApplication::palette();
        QVERIFY(!isDarkPalette(platform));
        QCOMPARE(gatherDiagnosticsFacts(*Settings::instance()).colorScheme, QStringLiteral("Unknown"));
        // A dialog open while the mode changes, and one opened afterwards.
        QDialog before;
        before.show();
        for (const QString &id : chosen)
            window->action(id)->trigger();
        QCOMPARE(isDarkPalette(QApplication::palette()), dark);
        QCOMPARE(QApplication::palette().color(QPalette::Window), forcedModePalette(dark).color(QPalette::Window));
        QDialog after;
        after.show();
        QMenu menu;
        const QList<QWidget *> widgets{window->actionRegistry()->menu(QStringLiteral("settingsMenu")), second->actionRegistry()->menu(QStringLiteral("settingsMenu")), &before, &after, &menu};
        for (QWidget *w : widgets)
            QVERIFY2(isDarkPalette(w->palette()) == dark, qPrintable(w->metaObject()->className()));
        QCOMPARE(gatherDiagnosticsFacts(*Settings::instance()).colorScheme, scheme);

        // Following the system again: the platform's palette everywhere.
        second->action(QStringLiteral("settingsSystemColorModeFollowSystem"))->trigger();
        QCOMPARE(QApplication::palette(), platform);
        for (QWidget *w : widgets)
            QCOMPARE(w->palette().color(QPalette::Window), platform.color(QPalette::Window));
        QCOMPARE(gatherDiagnosticsFacts(*Settings::instance()).colorScheme, QStringLiteral("Unknown"));
#endif
    }

    // The font steps stop at 8 and 96 points; the font is stored and set in
    // every window anyway.
    void fontStepsStopAtTheLimits_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("larger");
        QTest::addColumn<int>("expected");
        QTest::newRow("8 minus one") << 8 << false << 8;
        QTest::newRow("96 plus one") << 96 << true << 96;
        QTest::newRow("12 minus one") << 12 << false << 11;
        QTest::newRow("12 plus one") << 12 << true << 13;
    }

    void fontStepsStopAtTheLimits()
    {
        QFETCH(int, start);
        QFETCH(bool, larger);
        QFETCH(int, expected);
        openSecondWindow();
        QFont font = window->panes()->currentDisplay()->font();
        font.setPointSize(start);
        window->appearance()->applyDisplayFont(font);
        Settings::instance()->displayFont.clear();
        larger ? window->appearance()->increaseDisplayFontPointSize()
               : window->appearance()->decreaseDisplayFontPointSize();
        QFont stored;
        QVERIFY(stored.fromString(Settings::instance()->displayFont));
        QCOMPARE(stored.pointSize(), expected);
        for (MainWindow *w : {window, second}) {
            QCOMPARE(w->panes()->currentDisplay()->font().pointSize(), expected);
            QCOMPARE(w->panes()->currentEditor()->font().pointSize(), expected);
        }
    }

    // A new scheme recolours the panes, status bars, tab rows and keypads of
    // every window.
    void schemeChangeRecoloursEveryWindow_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("light") << QStringLiteral("Solarized Light");
        QTest::newRow("dark") << QStringLiteral("Gruvbox Dark");
    }

    void schemeChangeRecoloursEveryWindow()
    {
        QFETCH(QString, scheme);
        Settings *s = Settings::instance();
        s->statusBarAppearance = 1;
        s->toolTipAppearance = 1;
        openSecondWindow();
        window->panes()->splitActivePane(Qt::Horizontal, true);
        s->colorSchemeName = scheme;
        for (MainWindow *w : {window, second})
            emit w->windowSettings()->colorSchemeChanged();
        QTest::qWait(0);

        const QList<QColor> tones = tonesOf(scheme);
        const ThemeColors colors = themeColorsFromSettings(s);
        for (MainWindow *w : {window, second}) {
            for (ResultDisplay *d : w->panes()->displays()) {
                const QImage history = d->viewport()->grab().toImage();
                QCOMPARE(history.pixelColor(history.width() - 3, history.height() - 3).rgb(), tones.at(1).rgb());
                SessionTabBar *bar = w->panes()->tree().tabBar(d);
                QVERIFY(bar);
                QCOMPARE(bar->backgroundColor.rgb(), tones.at(0).rgb());
                QCOMPARE(bar->currentTabColor.rgb(), tones.at(3).rgb());
                QCOMPARE(bar->hoverTabColor.rgb(), tones.at(2).rgb());
            }
            QStatusBar *bar = w->findChild<QStatusBar *>();
            QVERIFY(bar);
            QCOMPARE(bar->palette().color(QPalette::Window).rgb(), tones.at(0).rgb());
            QVERIFY(bar->styleSheet().contains(tones.at(0).name()));
            Keypad *keypad = w->keypadPanel()->keypad();
            QVERIFY(keypad);
            QCOMPARE(keypad->palette().color(QPalette::Window).rgb(), tones.at(1).rgb());
            const PopupThemeColors popup = popupThemeColors(colors, 1, OuterPopupBorderLevel);
            QCOMPARE(keypad->property("quarkulatorKeypadThemeKey").toString(), keypadThemeKey(colors, popup));
        }
    }

    // A pane made while the window runs, by View › Split or by a tab dropped
    // on a pane's edge, has the theme of the first pane at once: the display
    // background, its action popup and the editor's selection.
    void newPanesTakeTheTheme_data()
    {
        QTest::addColumn<bool>("byDrop");
        QTest::newRow("View > Split Right") << false;
        QTest::newRow("a tab dropped on the bottom edge") << true;
    }

    void newPanesTakeTheTheme()
    {
        QFETCH(bool, byDrop);
        Settings::instance()->toolTipAppearance = 1;
        window->appearance()->applyToolTipAppearance();
        window->resize(900, 700);
        ResultDisplay *first = window->panes()->currentDisplay();
        if (byDrop) {
            window->panes()->createNewSession(true);
            SessionTabBar *bar = window->panes()->tree().tabBar(first);
            auto *pane = qobject_cast<SessionPane *>(paneWidget(first));
            QVERIFY(pane);
            QCoreApplication::processEvents();
            const QRect content = pane->dropArea();
            pane->dropTab(bar, window->panes()->currentSession()->name, QPoint(content.center().x(), content.bottom() - 1));
        } else {
            window->action(QStringLiteral("viewSplitRight"))->trigger();
        }
        QTest::qWait(0);
        const QList<ResultDisplay *> displays = window->panes()->displays();
        QCOMPARE(displays.size(), 2);
        ResultDisplay *added = displays.at(0) == first ? displays.at(1) : displays.at(0);

        // The history background: level 1 of the scheme.
        const QColor paneTone = tonesOf(QStringLiteral("One Dark")).at(1);
        for (ResultDisplay *d : {first, added}) {
            const QImage history = d->viewport()->grab().toImage();
            QCOMPARE(history.pixelColor(history.width() - 3, history.height() - 3).rgb(), paneTone.rgb());
        }
        // The action popup of each display, styled alike.
        QStringList popupStyles;
        for (ResultDisplay *d : {first, added}) {
            d->showActionPopup(QStringLiteral("Copy"), d->viewport(), d->viewport()->mapToGlobal(QPoint(20, 20)));
            QWidget *popup = d->actionPopupFrame();
            QVERIFY(popup);
            popupStyles.append(popup->styleSheet() + u'|' + popup->palette().color(QPalette::Window).name());
            popup->hide();
        }
        QVERIFY(!popupStyles.first().isEmpty());
        QCOMPARE(popupStyles.last(), popupStyles.first());
        // The editors' selection in the same colour.
        QList<QRgb> selections;
        for (ResultDisplay *d : {first, added}) {
            Editor *e = paneEditor(d);
            QVERIFY(e);
            e->setText(QStringLiteral("88888888"));
            e->selectAll();
            QTest::qWait(0);
            const QImage text = e->viewport()->grab().toImage();
            const QRect line = e->cursorRect(e->textCursor());
            selections.append(text.pixelColor(e->cursorRect(QTextCursor(e->document())).right() + 3,
                                              line.top() + 1).rgb());
        }
        QCOMPARE(selections.last(), selections.first());
    }

    // A hidden window with themed docks marks its docks pending instead of
    // styling them; with system docks nothing is marked.
    void hiddenWindowMarksHiddenDocks_data()
    {
        QTest::addColumn<int>("dockAppearance");
        QTest::addColumn<bool>("marked");
        QTest::newRow("themed docks") << 1 << true;
        QTest::newRow("system docks") << 0 << false;
    }

    void hiddenWindowMarksHiddenDocks()
    {
        QFETCH(int, dockAppearance);
        QFETCH(bool, marked);
        Settings::instance()->dockAppearance = dockAppearance;
        window->hide();
        window->docks()->showDock(DockRow::History, false);
        window->docks()->showDock(DockRow::Constants, false);
        window->docks()->hideDock(DockRow::History);
        QVERIFY(!window->isVisible());
        // A theme change while the window is hidden.
        Settings::instance()->colorSchemeName = QStringLiteral("Solarized Light");
        window->appearance()->refreshWindowAppearance();
        const char *pending = "quarkulatorDockAppearancePending";
        // The hidden dock waits; a dock in front of its area is styled now.
        QCOMPARE(window->docks()->dock(DockRow::History)->property(pending).toBool(), marked);
        QDockWidget *constants = window->docks()->dock(DockRow::Constants);
        QVERIFY(!isDockHiddenOrBehindTab(window, constants));
        QVERIFY(!constants->property(pending).toBool());
        // Themed docks take the new title; the waiting one keeps its old look.
        const QString title = dockTitleStyleSheet(themeColorsFromSettings(Settings::instance()));
        QCOMPARE(constants->styleSheet() == title, dockAppearance == 1);
        QVERIFY(window->docks()->dock(DockRow::History)->styleSheet() != title);
    }

    // Palette, theme and style changes in a burst give one status-bar
    // refresh with a system status bar, none with a themed one.
    void statusBarRefreshOncePerBurst_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::addColumn<bool>("posted");
        QTest::newRow("system status bar") << 0 << true;
        QTest::newRow("themed status bar") << 1 << false;
    }

    void statusBarRefreshOncePerBurst()
    {
        QFETCH(int, appearance);
        QFETCH(bool, posted);
        Settings::instance()->statusBarAppearance = appearance;
        QTest::qWait(0);
        const char *pending = "quarkulatorStatusBarRefreshPending";
        QEvent palette(QEvent::ApplicationPaletteChange), theme(QEvent::ThemeChange), style(QEvent::StyleChange);
        QCOMPARE(window->appearance()->scheduleStatusBarRefresh(&palette), posted);
        QCOMPARE(window->property(pending).toBool(), posted);
        QCOMPARE(window->appearance()->scheduleStatusBarRefresh(&theme), posted);
        QCOMPARE(window->appearance()->scheduleStatusBarRefresh(&style), posted);
        QTRY_VERIFY(!window->property(pending).toBool());
        QEvent other(QEvent::FontChange);
        QVERIFY(!window->appearance()->scheduleStatusBarRefresh(&other));
    }

    // System tool tips are refreshed after a palette or theme change, not
    // after a style change alone, and not while the window is initializing.
    void toolTipRefreshOnPaletteAndThemeOnly_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::addColumn<bool>("initializing");
        QTest::addColumn<bool>("posted");
        QTest::newRow("palette change") << int(QEvent::ApplicationPaletteChange) << false << true;
        QTest::newRow("theme change") << int(QEvent::ThemeChange) << false << true;
        QTest::newRow("style change") << int(QEvent::StyleChange) << false << false;
        QTest::newRow("palette change while initializing") << int(QEvent::ApplicationPaletteChange) << true << false;
    }

    void toolTipRefreshOnPaletteAndThemeOnly()
    {
        QFETCH(int, eventType);
        QFETCH(bool, initializing);
        QFETCH(bool, posted);
        Settings::instance()->toolTipAppearance = 0;
        window->lifecycle()->setInitializing(initializing);
        const auto restore = qScopeGuard([this] { window->lifecycle()->setInitializing(false); });
        QEvent event{QEvent::Type(eventType)};
        QCOMPARE(window->appearance()->scheduleToolTipRefresh(&event), posted);
        QCOMPARE(window->property("quarkulatorToolTipRefreshPending").toBool(), posted);
        QTRY_VERIFY(!window->property("quarkulatorToolTipRefreshPending").toBool());
    }

    // Themed then system: the bar's own styled-background attribute comes
    // back and its style sheet goes.
    void statusBarSystemLookRestoresItsAttribute_data()
    {
        QTest::addColumn<bool>("styledBackground");
        QTest::newRow("without styled background") << false;
        QTest::newRow("with styled background") << true;
    }

    void statusBarSystemLookRestoresItsAttribute()
    {
        QFETCH(bool, styledBackground);
        QStatusBar bar;
        auto *label = new QLabel(QStringLiteral("caption"), &bar);
        bar.addWidget(label);
        bar.setAttribute(Qt::WA_StyledBackground, styledBackground);
        Settings *s = Settings::instance();
        const ThemeColors colors = themeColorsFromSettings(s);
        const QColor tone = tonesOf(QStringLiteral("One Dark")).at(0);
        s->statusBarAppearance = 1;
        applyStatusBarStyle(&bar, colors, s->statusBarAppearance);
        QVERIFY(bar.testAttribute(Qt::WA_StyledBackground));
        QVERIFY(bar.styleSheet().startsWith(QStringLiteral("QStatusBar { background-color: %1;").arg(tone.name())));
        QCOMPARE(label->palette().color(QPalette::Window).rgb(), tone.rgb());
        s->statusBarAppearance = 0;
        applyStatusBarStyle(&bar, colors, s->statusBarAppearance);
        QCOMPARE(bar.testAttribute(Qt::WA_StyledBackground), styledBackground);
        QVERIFY(bar.styleSheet().isEmpty());
        QVERIFY(bar.autoFillBackground());
    }

    // The accent line is on the active pane's tab bar only, and on none of
    // this window's bars when another window holds the active pane.
    void accentOnlyOnTheActivePane()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->panes()->splitActivePane(Qt::Horizontal, true);
        const QColor primary = themeColorsFromSettings(Settings::instance()).primary;
        ResultDisplay *active = window->panes()->currentDisplay();
        const QList<ResultDisplay *> panes = window->panes()->displays();
        QCOMPARE(panes.size(), 2);
        for (ResultDisplay *d : panes)
            QCOMPARE(window->panes()->tree().tabBar(d)->accentColor, d == active ? primary : QColor());

        openSecondWindow();
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QApplication::setActiveWindow(second);
        second->panes()->setActivePane(second->panes()->currentDisplay(), second->panes()->currentEditor(), true);
        QTRY_VERIFY(second->panes()->tree().tabBar(second->panes()->currentDisplay())->accentColor == primary);
        for (ResultDisplay *d : window->panes()->displays())
            QVERIFY(!window->panes()->tree().tabBar(d)->accentColor.isValid());
    }

    // The state label: a themed popup with the level 4 border and a close
    // button in its text colour, or the native tool-tip palette with the
    // button in its tool-tip text colour.
    void stateLabelFollowsToolTips_data()
    {
        QTest::addColumn<int>("toolTipAppearance");
        QTest::newRow("themed tool tips") << 1;
        QTest::newRow("system tool tips") << 0;
    }

    void stateLabelFollowsToolTips()
    {
        QFETCH(int, toolTipAppearance);
        Settings::instance()->toolTipAppearance = toolTipAppearance;
        window->stateLabel()->showText(QStringLiteral("Error"));
        QLabel *label = window->stateLabel();
        auto *button = label->findChild<QPushButton *>();
        QVERIFY(button);
        const QList<QColor> tones = tonesOf(QStringLiteral("One Dark"));
        QColor buttonColor;
        if (toolTipAppearance == 1) {
            QCOMPARE(label->styleSheet(),
                     QStringLiteral("QLabel { background-color: %1; color: %2; border: 1px solid %3; "
                                    "border-radius: 8px;}")
                         .arg(tones.at(3).name(), textOn(tones.at(3)).name(), tones.at(4).name()));
            buttonColor = textOn(tones.at(3));
        } else {
            const QPalette native = Popups::nativeToolTipPalette();
            QVERIFY(label->styleSheet().isEmpty());
            QCOMPARE(label->palette().color(QPalette::ToolTipBase).rgb(), native.color(QPalette::ToolTipBase).rgb());
            buttonColor = native.color(QPalette::ToolTipText);
        }
        QVERIFY(button->styleSheet().startsWith(QStringLiteral("\n        QPushButton {\n            border: none;")));
        QCOMPARE(button->styleSheet().count(QStringLiteral("color: %1;").arg(buttonColor.name())), 3);
    }

    // The same theme again leaves the keypad alone; a tool-tip change alters
    // its colour key and re-themes it.
    void keypadReThemedOnlyOnChange()
    {
        Settings *s = Settings::instance();
        s->toolTipAppearance = 1;
        window->appearance()->applyKeypadThemeColors();
        QTest::qWait(0);
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad);
        const QString themedKey = keypad->property("quarkulatorKeypadThemeKey").toString();
        PaletteChangeCounter counter;
        keypad->installEventFilter(&counter);
        window->appearance()->applyKeypadThemeColors();
        QTest::qWait(0);
        QCOMPARE(counter.count, 0);
        QCOMPARE(keypad->property("quarkulatorKeypadThemeKey").toString(), themedKey);

        s->toolTipAppearance = 0;
        window->appearance()->applyKeypadThemeColors();
        QVERIFY(counter.count > 0);
        const QString systemKey = keypad->property("quarkulatorKeypadThemeKey").toString();
        QVERIFY(systemKey != themedKey);
        // The popup colours of system tool tips are invalid and the radius 0.
        QVERIFY(systemKey.endsWith(QStringLiteral(" 0")));
        QCOMPARE(keypad->toolTipRadius(), 0);
        keypad->removeEventFilter(&counter);
    }
};

QTEST_MAIN(TestWindowAppearance)
#include "tst_windowappearance.moc"
