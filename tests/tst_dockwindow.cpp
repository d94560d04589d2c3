// The docks' look in a calculator window (offscreen, own data folders): all
// eight docks, two of them tabified and one floating, themed and back in the
// system look; the deferred appearance refresh and its coalescing (one run
// for a burst of requests, forced when any was; a plain request during a
// run absorbed, a forced one giving exactly one more run; nothing while the
// window is being built); the pending mark of a dock tabbed behind another;
// the window's event branches: a system palette change, the header
// buttons' hover and the search field's clear icon following its focus;
// the eight docks tabbed in a narrow area with tab texts that tell them
// apart; the title buttons' images at the screen's device pixel ratio (run
// once more on a 2x screen as the test dockwindow_2x).
#include "theming/dockappearance.h"
#include "theming/dockcontent.h"
#include "appearance/docklists.h"
#include "theming/docksurfaces.h"
#include "appearance/themecolors.h"
#include "docks/constantswidget.h"
#include "editor/themedlineedit.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "dockwindowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include "tabs/sessiontabbar.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>

namespace {

QAbstractButton *titleButton(QDockWidget *dock, const char *name)
{
    return dock->findChild<QAbstractButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The disc colour of a clear icon: its pixel left of the centre.
QColor clearDisc(const QLineEdit *edit)
{
    const QList<QAction *> actions = lineEditIconActions(edit);
    if (actions.isEmpty())
        return QColor();
    const QImage image = actions.first()->icon().pixmap(QSize(16, 16), 1.0).toImage();
    return QColor(image.pixelColor(3, 8).rgb());
}

} // namespace

class TestDockWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QList<MainWindow *> windows;

    MainWindow *newWindow(bool show)
    {
        auto *w = new MainWindow(false);
        windows.append(w);
        if (show) {
            w->resize(1200, 760);
            w->show();
            w->activateWindow();
            if (!QTest::qWaitForWindowExposed(w))
                qWarning("window was not exposed");
        }
        return w;
    }

    // A shown window with a dock in the system look whose polishes are
    // counted, a first forced refresh behind it and the run counter on.
    MainWindow *countingWindow(PolishCountingStyle &style, RestyleCounter &counter, QDockWidget **dock)
    {
        Settings::instance()->dockAppearance = 0;
        MainWindow *w = newWindow(true);
        w->docks()->showDock(DockRow::Constants, false);
        *dock = w->docks()->dock(DockRow::Constants);
        (*dock)->setStyle(&style);
        w->docks()->scheduleAppearanceRefresh(true);
        if (!QTest::qWaitFor([w] { return !w->docks()->isAppearanceRefreshScheduled(); }, 5000))
            qWarning("the first refresh did not run");
        QCoreApplication::processEvents();
        w->installEventFilter(&counter);
        // Taken away, so that the next run sets it anew.
        w->setProperty("quarkulatorDockSeparatorStrokeWidth", QVariant());
        counter.count = 0;
        style.polishes = 0;
        return w;
    }

    // A shown window in the dock look (0 system, 1 themed) with every dock
    // open, none of them given the focus.
    MainWindow *windowWithAllDocks(int look)
    {
        Settings::instance()->dockAppearance = look;
        MainWindow *w = newWindow(true);
        for (int row = 0; row < dockKindCount(); ++row)
            w->docks()->showDock(DockRow(row), false);
        return w;
    }

    // The column "look" with a row for each dock look.
    static void addDockLookRows()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("system look") << 0;
        QTest::newRow("themed") << 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        resetWindowTestState();
        clearDockSettings();
    }

    void cleanup()
    {
        while (!windows.isEmpty()) {
            MainWindow *w = windows.takeLast();
            closeWindow(w);
        }
        Settings::instance()->dockAppearance = 0;
    }

    // All eight docks, two tabified and one floating: themed title bars,
    // marked header buttons and pill tab bars; back in the system look,
    // none of it. A header button under the pointer takes the hover glyph
    // through the window's filter.
    void eightDocksThemedAndBack()
    {
        MainWindow *w = windowWithAllDocks(1);
        QDockWidget *history = w->docks()->dock(DockRow::History);
        history->setFloating(true);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isDockRestyleScheduled(), 5000);

        const ThemeColors colors = themeColorsFromSettings(Settings::instance());
        QCOMPARE(w->docks()->dockList().size(), dockKindCount());
        for (QDockWidget *dock : w->docks()->dockList()) {
            if (dock->property(DockAppearancePendingProperty).toBool())
                continue;
            QCOMPARE(dock->styleSheet(), dockTitleStyleSheet(colors));
            QAbstractButton *close = titleButton(dock, "qt_dockwidget_closebutton");
            QVERIFY(close);
            QVERIFY(close->property(DockHeaderButtonProperty).toBool());
            QCOMPARE(close->size(), QSize(DockHeaderButtonSize, DockHeaderButtonSize));
        }
        QList<QTabBar *> dockBars;
        for (QTabBar *bar : w->findChildren<QTabBar *>())
            if (bar->property(DockSystemTabBarProperty).toBool())
                dockBars << bar;
        QVERIFY(!dockBars.isEmpty());
        for (QTabBar *bar : dockBars)
            QCOMPARE(bar->styleSheet(), dockTabBarStyleSheet(colors));

        // Through the window's filter: Enter hovers, Leave rests.
        QAbstractButton *close = titleButton(w->docks()->dock(DockRow::Constants), "qt_dockwidget_closebutton");
        QEnterEvent enter(QPointF(9, 9), QPointF(9, 9), QPointF(9, 9));
        QCoreApplication::sendEvent(close, &enter);
        QCOMPARE(close->icon().pixmap(QSize(18, 18), 1.0).toImage().pixelColor(3, 9).rgb(),
                 themeColor(colors, 2).background.rgb());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(close, &leave);
        QCOMPARE(close->icon().pixmap(QSize(18, 18), 1.0).toImage().pixelColor(3, 9).rgb(),
                 themeColor(colors, 1).background.rgb());

        // The system look, as a change of the setting applies it.
        Settings::instance()->dockAppearance = 0;
        for (QDockWidget *dock : w->docks()->dockList())
            applyDockAppearance(w, dock, colors, true);
        applyDockTabBarStyle(w, *Settings::instance());
        for (QDockWidget *dock : w->docks()->dockList()) {
            QVERIFY(dock->styleSheet().isEmpty());
            QVERIFY(!titleButton(dock, "qt_dockwidget_closebutton")->property(DockHeaderButtonProperty).toBool());
        }
        for (QTabBar *bar : dockBars) {
            QVERIFY(bar->styleSheet().isEmpty());
            QVERIFY(!bar->property(DockSystemTabBarProperty).toBool());
        }
    }

    // The eight docks tabbed together in a 270-pixel dock area, in both
    // looks: each tab in the row shows a text of its own (no two alike, never
    // a bare ellipsis, the text fitting its tab), the full title is the tab's
    // tool tip, and a row wider than the area scrolls.
    void dockTabTextsReadable_data() { addDockLookRows(); }

    void dockTabTextsReadable()
    {
        QFETCH(int, look);
        MainWindow *w = windowWithAllDocks(look);
        const QList<QDockWidget *> docks = w->docks()->dockList();
        QCOMPARE(docks.size(), dockKindCount());
        QStringList titles;
        for (QDockWidget *dock : docks) {
            w->addDockWidget(Qt::RightDockWidgetArea, dock);
            titles << dock->windowTitle();
        }
        for (QDockWidget *dock : docks.mid(1))
            w->tabifyDockWidget(docks.first(), dock);
        w->resizeDocks({docks.first()}, {270}, Qt::Horizontal);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isDockRestyleScheduled(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);

        QTabBar *row = nullptr;
        for (QTabBar *bar : w->findChildren<QTabBar *>())
            if (!qobject_cast<SessionTabBar *>(bar) && bar->isVisible() && bar->count() == int(docks.size()))
                row = bar;
        QVERIFY(row);
        QStringList shown;
        bool outOfView = false;
        for (int i = 0; i < row->count(); ++i) {
            QVERIFY(titles.contains(row->tabText(i)));
            QCOMPARE(row->tabToolTip(i), row->tabText(i));
            // The text as the tab bar draws it: elided to the style's text
            // area of the tab.
            QStyleOptionTab option;
            option.initFrom(row);
            option.shape = row->shape();
            option.rect = row->tabRect(i);
            option.text = row->tabText(i);
            option.documentMode = row->documentMode();
            if (i == row->currentIndex())
                option.state |= QStyle::State_Selected;
            const QRect textRect = row->style()->subElementRect(QStyle::SE_TabBarTabText, &option, row);
            const QString text = row->fontMetrics().elidedText(option.text, row->elideMode(), textRect.width(),
                                                               Qt::TextShowMnemonic);
            QVERIFY2(row->fontMetrics().horizontalAdvance(text) <= textRect.width(), qPrintable(text));
            QVERIFY2(!text.isEmpty() && text != QString(QChar(0x2026)) && text != u"...", qPrintable(option.text));
            shown << text;
            outOfView = outOfView || !row->rect().contains(option.rect);
        }
        shown.removeDuplicates();
        QCOMPARE(shown.size(), row->count());
        QVERIFY(outOfView);
        bool scrolls = false;
        for (const QToolButton *button : row->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            scrolls = scrolls || button->isVisible();
        QVERIFY(scrolls);
    }

    // The docks' float and close buttons in both looks show images at the
    // window's device pixel ratio: run with QT_SCALE_FACTOR=2 (the
    // dockwindow_2x test), every image has ratio 2, none a 1x image scaled up.
    void titleButtonsAtScreenRatio_data() { addDockLookRows(); }

    void titleButtonsAtScreenRatio()
    {
        QFETCH(int, look);
        MainWindow *w = windowWithAllDocks(look);
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        if (!scale.isEmpty())
            QCOMPARE(w->devicePixelRatioF(), scale.toDouble());
        QDockWidget *floating = w->docks()->dock(DockRow::History);
        floating->setFloating(true);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isDockRestyleScheduled(), 5000);
        // From the themed look back to the system look as the setting's
        // change applies it, so that the restored native icons are checked.
        if (look == 0) {
            Settings::instance()->dockAppearance = 1;
            w->docks()->refreshAppearance();
            Settings::instance()->dockAppearance = 0;
            w->docks()->refreshAppearance();
            QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        }

        int checked = 0;
        for (QDockWidget *dock : w->docks()->dockList()) {
            if (dock->property(DockAppearancePendingProperty).toBool())
                applyPendingDockAppearance(w, dock);
            for (const char *name : {"qt_dockwidget_closebutton", "qt_dockwidget_floatbutton"}) {
                QAbstractButton *button = titleButton(dock, name);
                QVERIFY(button);
                QCOMPARE(button->property(DockHeaderButtonProperty).toBool(), look != 0);
                const qreal ratio = button->devicePixelRatioF();
                QCOMPARE(ratio, w->devicePixelRatioF());
                const QPixmap image = button->icon().pixmap(button->iconSize(), ratio);
                QVERIFY2(!image.isNull(), name);
                QVERIFY2(qFuzzyCompare(image.devicePixelRatio(), ratio),
                         qPrintable(QStringLiteral("%1 of %2: ratio %3")
                                        .arg(QLatin1String(name), dock->objectName())
                                        .arg(image.devicePixelRatio())));
                ++checked;
            }
        }
        QCOMPARE(checked, 2 * dockKindCount());
    }

    void refreshCoalescing_data()
    {
        QTest::addColumn<QList<bool>>("requests");
        QTest::addColumn<bool>("forced");
        QTest::newRow("one plain") << QList<bool>{false} << false;
        QTest::newRow("three plain") << QList<bool>{false, false, false} << false;
        QTest::newRow("plain, forced, plain") << QList<bool>{false, true, false} << true;
        QTest::newRow("one forced") << QList<bool>{true} << true;
    }

    // Requests before the run give one run, forced when any of them was.
    void refreshCoalescing()
    {
        QFETCH(QList<bool>, requests);
        QFETCH(bool, forced);
        PolishCountingStyle style;
        RestyleCounter counter;
        QDockWidget *dock = nullptr;
        MainWindow *w = countingWindow(style, counter, &dock);
        for (bool force : requests)
            w->docks()->scheduleAppearanceRefresh(force);
        QVERIFY(w->docks()->isAppearanceRefreshScheduled());
        QCOMPARE(w->docks()->isAppearanceRefreshForced(), forced);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 1);
        QCOMPARE(style.polishes > 0, forced);
        w->removeEventFilter(&counter);
        dock->setStyle(nullptr);
    }

    void requestDuringRun_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("runs");
        QTest::newRow("plain request absorbed") << false << 1;
        QTest::newRow("forced request runs once more") << true << 2;
    }

    // A request made while a scheduled refresh runs.
    void requestDuringRun()
    {
        QFETCH(bool, force);
        QFETCH(int, runs);
        PolishCountingStyle style;
        RestyleCounter counter;
        QDockWidget *dock = nullptr;
        MainWindow *w = countingWindow(style, counter, &dock);
        counter.onRestyle = [w, force] { w->docks()->scheduleAppearanceRefresh(force); };
        w->docks()->scheduleAppearanceRefresh(false);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        QCOMPARE(counter.count, runs);
        QVERIFY(!w->docks()->isAppearanceRefreshForced());
        w->removeEventFilter(&counter);
        dock->setStyle(nullptr);
    }

    // While the window is being built nothing is requested.
    void nothingWhileInitializing()
    {
        MainWindow *w = newWindow(false);
        // The refresh the finished window asked for runs first.
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        w->lifecycle()->setInitializing(true);
        w->docks()->scheduleAppearanceRefresh(true);
        QVERIFY(!w->docks()->isAppearanceRefreshScheduled());
        QVERIFY(!w->docks()->isAppearanceRefreshForced());
        w->lifecycle()->setInitializing(false);
    }

    // A palette change reaches the window: docks in the system look ask for
    // a forced refresh, themed docks do not.
    void systemPaletteChange_data()
    {
        QTest::addColumn<int>("dockAppearance");
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("system look") << 0 << true;
        QTest::newRow("themed") << 1 << false;
    }

    void systemPaletteChange()
    {
        QFETCH(int, dockAppearance);
        QFETCH(bool, scheduled);
        Settings::instance()->dockAppearance = dockAppearance;
        MainWindow *w = newWindow(false);
        w->docks()->showDock(DockRow::Constants, false);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(w, &change);
        QCOMPARE(w->docks()->isAppearanceRefreshScheduled(), scheduled);
        QCOMPARE(w->docks()->isAppearanceRefreshForced(), scheduled);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
    }

    // A dock tabbed behind another keeps its mark through a refresh, even a
    // forced one, and takes its look when brought to the front.
    void tabbedAwayDockKeepsMark()
    {
        Settings::instance()->dockAppearance = 1;
        MainWindow *w = newWindow(true);
        w->docks()->showDock(DockRow::Constants, false);
        w->docks()->showDock(DockRow::Functions, false);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        QDockWidget *constants = w->docks()->dock(DockRow::Constants);
        QDockWidget *functions = w->docks()->dock(DockRow::Functions);
        QDockWidget *behind = isDockHiddenOrBehindTab(w, constants) ? constants : functions;
        QVERIFY(isDockHiddenOrBehindTab(w, behind));
        // Marked as the whole-window refresh marks it, its look taken away.
        behind->setStyleSheet(QString());
        behind->setProperty(DockAppearancePendingProperty, true);
        w->docks()->scheduleAppearanceRefresh(true);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        QVERIFY(behind->property(DockAppearancePendingProperty).toBool());
        QVERIFY(behind->styleSheet().isEmpty());
        behind->raise();
        QTRY_VERIFY_WITH_TIMEOUT(!behind->property(DockAppearancePendingProperty).isValid(), 5000);
        QCOMPARE(behind->styleSheet(), dockTitleStyleSheet(themeColorsFromSettings(Settings::instance())));
    }

    // A themed search field's clear icon takes the primary colour with the
    // focus and level 3 without it.
    void searchFieldClearIconFollowsFocus()
    {
        Settings::instance()->dockAppearance = 1;
        MainWindow *w = newWindow(true);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->docks()->showDock(DockRow::Constants, false);
        QTRY_VERIFY_WITH_TIMEOUT(!w->docks()->isAppearanceRefreshScheduled(), 5000);
        auto *constants = qobject_cast<ConstantsWidget *>(w->docks()->dock(DockRow::Constants)->widget());
        QVERIFY(constants);
        QLineEdit *search = constants->searchField();
        QVERIFY(search->property(DockTextInputProperty).toBool());
        const ThemeColors colors = themeColorsFromSettings(Settings::instance());
        QCOMPARE(clearDisc(search), QColor(themeColor(colors, 3).background.rgb()));
        search->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(clearDisc(search), QColor(colors.primary.rgb()), 3000);
        w->panes()->currentEditor()->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(clearDisc(search), QColor(themeColor(colors, 3).background.rgb()), 3000);
    }
};

QUARK_TEST_MAIN(TestDockWindow)
#include "tst_dockwindow.moc"
