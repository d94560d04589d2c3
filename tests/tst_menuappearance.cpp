// Menu appearance on a small window: a menu bar with menus holding icon
// actions, a disabled entry and a submenu, next to a plain combo box.
// Expected colours come from the theme file's background through the colour
// arithmetic; expected style sheets are the templates written out here.
#include "appearance/menuappearance.h"

#include "appearance/colorscheme.h"
#include "settings.h"
#include "testhelper.h"
#include "themetestsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolButton>

namespace {

// Builds the sheet the tests compare character for character, so spacing and the missing gap
// between two rules count. The selection colour serves twice, as border and as selected
// background. The disabled colour is the text colour with an alpha byte in front: #ffffff loses
// its # through mid(1) and becomes #80ffffff, in Qt's #AARRGGBB order.
QString menuSheet(const MenuColors &c)
{
    return QStringLiteral("QMenu { background-color: %1; color: %2; border: 1px solid %3; border-radius: 8px; }"
                          "QMenu::item:selected { background-color: %3; color: %4; }"
                          "QMenu::item:disabled { color: %5; }")
        .arg(c.background.name(), c.text.name(), c.selection.name(), c.selectionText.name(),
             QStringLiteral("#80") + c.text.name().mid(1));
}

// Unlike the menu template this one has no radius or disabled rule, but it also covers the button
// that Qt's menu bar shows when its titles do not fit.
QString menuBarSheet(const MenuColors &c)
{
    return QStringLiteral("QMenuBar { background-color: %1; color: %2; border: none; }"
                          "QMenuBar::item { background: transparent; color: %2; }"
                          "QMenuBar::item:selected { background-color: %3; color: %4; }"
                          "QMenuBar::item:pressed { background-color: %3; color: %4; }"
                          "#qt_menubar_ext_button { background: transparent; border: none; }"
                          "#qt_menubar_ext_button:hover, #qt_menubar_ext_button:pressed { background-color: %3; }")
        .arg(c.background.name(), c.text.name(), c.selection.name(), c.selectionText.name());
}

// Menu colours on tone 3 and menu-bar colours on tone 0, selection on tone 4.
MenuColors expectedColors(const QString &schemeFile, bool bar)
{
    // The tones are computed from the scheme file rather than asked of menuThemeColors(), so a
    // wrong result there cannot also slip into the expectation. The list must hold at least five
    // entries, as at(4) is read below.
    const QList<QColor> tones = surfaceTones(schemeFileBackground(schemeFile));
    const QColor background = tones.at(bar ? 0 : 3);
    return MenuColors{background, textOn(background), tones.at(4), textOn(tones.at(4))};
}

// Compares 8-bit channels including alpha. QColor's own == also looks at the colour spec and at
// 16-bit components, so two colours that paint alike could differ there.
bool sameColors(const MenuColors &a, const MenuColors &b)
{
    return a.background.rgba() == b.background.rgba() && a.text.rgba() == b.text.rgba()
        && a.selection.rgba() == b.selection.rgba() && a.selectionText.rgba() == b.selectionText.rgba();
}

// Counts how often the style polishes a widget.
class CountingStyle : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style it is given, so the base style does not depend
    // on the platform's default.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    // Counts the widget overload alone. Overriding it hides the palette and application overloads
    // of the base class, which the using declaration below brings back.
    void polish(QWidget *widget) override
    {
        ++polished;
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;
    int polished = 0;
};

// Counts the style and palette changes that reach the widgets it watches.
class EventTally : public QObject
{
public:
    // One tally can watch several widgets, and their events add up in the same counter. Returning
    // false lets each event go on to its widget, so watching does not alter the behaviour under
    // test.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
            ++count;
        return false;
    }
    int count = 0;
};

// A window with two top-level menus and one sub-menu. The icons given to the actions are kept here
// too, so that tests can compare cache keys and tell a tinted icon from the original.
struct MenuWindow {
    QMainWindow window;
    QMenu *file = nullptr;
    QMenu *recent = nullptr;
    QMenu *view = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *disabled = nullptr;
    // Created without a parent; setCentralWidget() in the constructor hands it to the window,
    // which then deletes it.
    QComboBox *combo = new QComboBox;
    QIcon openIcon = squareIcon(Qt::red);
    QIcon saveIcon = squareIcon(Qt::blue);

    MenuWindow()
    {
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
        open = file->addAction(openIcon, QStringLiteral("Open"));
        save = file->addAction(saveIcon, QStringLiteral("Save"));
        disabled = file->addAction(QStringLiteral("Print"));
        disabled->setEnabled(false);
        recent = file->addMenu(QStringLiteral("Recent"));
        recent->addAction(squareIcon(Qt::green), QStringLiteral("one"));
        view = window.menuBar()->addMenu(QStringLiteral("&View"));
        view->addAction(QStringLiteral("Zoom"));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        window.setCentralWidget(combo);
    }
    // Includes the sub-menu, so loops over this list also check a menu that does not hang directly
    // off the bar.
    QList<QMenu *> menus() const { return {file, recent, view}; }
};

// Finds the filter by object name among the application's direct children and gives null if it is
// not installed. The caller gets a plain QObject, which is why its signal is later connected by
// signature string.
QObject *menuFilterObject()
{
    return qApp->findChild<QObject *>(QStringLiteral("quarkulatorMenuAppearanceFilter"), Qt::FindDirectChildrenOnly);
}

} // namespace

// The tests share the Settings singleton and the one installed filter. Each starts from the themed
// look that init() sets, builds its own widgets, changes settings and then compares sheets,
// palettes and icon keys.
class TestMenuAppearance : public QObject
{
    Q_OBJECT

private:
    // A member, so that the directory lasts as long as the tests run; it is removed when the test
    // object is destroyed.
    QTemporaryDir home;

    // Takes 1 for the themed and 0 for the system look. The refresh is called directly, and the
    // events it leaves in the queue are delivered before returning, so callers can check results
    // at once and later event counts start without leftovers.
    void setLook(int menuAppearance)
    {
        Settings::instance()->menuAppearance = menuAppearance;
        refreshMenuAppearance();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Has to come before the first use of Settings in this class, which is in init().
        useOwnHome(home);
        installMenuAppearanceFilter();
        QVERIFY(menuFilterObject());
    }

    // Runs before each test function and each data row, and so undoes the look, the Terminal or
    // Custom scheme and the broken JSON that an earlier test left in the shared settings.
    void init()
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        s->customColorSchemeJson.clear();
        setLook(1);
    }

    void themedSheetsAndPalettes()
    {
        MenuWindow f;
        setLook(1);
        const MenuColors menu = expectedColors(QStringLiteral("One Dark"), false);
        const MenuColors bar = expectedColors(QStringLiteral("One Dark"), true);
        for (QMenu *m : f.menus()) {
            QCOMPARE(m->styleSheet(), menuSheet(menu));
            // The palette is checked besides the sheet because both carry the colours. rgb()
            // leaves alpha out of the comparison.
            QCOMPARE(m->palette().color(QPalette::Window).rgb(), menu.background.rgb());
            QCOMPARE(m->palette().color(QPalette::Text).rgb(), menu.text.rgb());
            QCOMPARE(m->palette().color(QPalette::Highlight).rgb(), menu.selection.rgb());
            // The disabled group is expected to have the same highlighted text colour as the
            // selection, although the sheet dims disabled entries.
            QCOMPARE(m->palette().color(QPalette::Disabled, QPalette::HighlightedText).rgb(),
                     menu.selectionText.rgb());
        }
        QCOMPARE(f.window.menuBar()->styleSheet(), menuBarSheet(bar));
        QCOMPARE(f.window.menuBar()->palette().color(QPalette::Window).rgb(), bar.background.rgb());
        // Icons are tinted: the shown icon is not the one the action was given.
        QVERIFY(f.open->icon().cacheKey() != f.openIcon.cacheKey());
        // The action keeps its untinted icon in this property, from which the system look can
        // restore it.
        QCOMPARE(f.open->property("quarkulatorMenuIconSource").value<QIcon>().cacheKey(), f.openIcon.cacheKey());
        QVERIFY(f.combo->styleSheet().isEmpty());

        // A second refresh with nothing changed keeps every sheet and tint.
        const qint64 tinted = f.open->icon().cacheKey();
        // The filters go on after the first styling, so the tally holds just what the second
        // refresh causes. A sheet or palette set anew would show up as an event, a new tint as a
        // changed cache key.
        QList<QWidget *> watched{f.window.menuBar()};
        for (QMenu *m : f.menus())
            watched.append(m);
        EventTally tally;
        for (QWidget *w : watched)
            w->installEventFilter(&tally);
        setLook(1);
        QCOMPARE(tally.count, 0);
        QCOMPARE(f.open->icon().cacheKey(), tinted);
    }

    void disabledRuleAtHalfAlpha()
    {
        QMenu menu;
        // The arguments are background, text, selection and selection text. Traced: black gives
        // #000000, white #ffffff, darkGray #808080 and yellow #ffff00; the disabled entry gets
        // white with alpha 0x80, that is 128 of 255.
        setMenuThemeColors(&menu, Qt::black, Qt::white, Qt::darkGray, Qt::yellow);
        QCOMPARE(menu.styleSheet(),
                 QStringLiteral("QMenu { background-color: #000000; color: #ffffff; border: 1px solid #808080; "
                                "border-radius: 8px; }QMenu::item:selected { background-color: #808080; color: "
                                "#ffff00; }QMenu::item:disabled { color: #80ffffff; }"));
    }

    // Colours stored on a menu count when there are exactly four and their scheme key is the
    // current one. Each of the other rows breaks one of these two conditions.
    void storedColors_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("staleKey");
        QTest::addColumn<bool>("used");
        QTest::newRow("four for the current scheme") << 4 << false << true;
        QTest::newRow("three entries") << 3 << false << false;
        QTest::newRow("five entries") << 5 << false << false;
        QTest::newRow("stored under another scheme key") << 4 << true << false;
    }

    void storedColors()
    {
        QFETCH(int, entries);
        QFETCH(bool, staleKey);
        QFETCH(bool, used);
        QMenu menu;
        QVariantList colors;
        // Red tells the entries apart: 0, 10, 20, 30 and, in the row with five, 40. The order is
        // background, text, selection, selection text, as in the stored value built below.
        for (int i = 0; i < entries; ++i)
            colors.append(QColor(10 * i, 20, 30));
        menu.setProperty("quarkulatorMenuThemeColors", colors);
        menu.setProperty("quarkulatorMenuThemeScheme",
                         staleKey ? QStringLiteral("Nord|") : menuSchemeKey());
        // Pins the form of the key, the scheme name followed by a bar, so that the stale key above
        // differs from it in the name and not in its format.
        QCOMPARE(menuSchemeKey(), QStringLiteral("One Dark|"));
        const MenuColors stored{QColor(0, 20, 30), QColor(10, 20, 30), QColor(20, 20, 30), QColor(30, 20, 30)};
        // Rejected colours are ignored as a whole: the result is the theme's own menu colours, not
        // a mix with the stored ones.
        const MenuColors wanted = used ? stored : expectedColors(QStringLiteral("One Dark"), false);
        QVERIFY(sameColors(menuThemeColors(&menu), wanted));
    }

    void customWithBrokenJsonGivesTerminal()
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("Custom");
        // The text stops inside a string value, so it is not valid JSON and no background can be
        // read from it. Menu and menu bar must then both use the Terminal scheme, each with its
        // own tone.
        s->customColorSchemeJson = QStringLiteral("{\"background\": \"#ff");
        QMenu menu;
        QMenuBar bar;
        QVERIFY(sameColors(menuThemeColors(&menu), expectedColors(QStringLiteral("Terminal"), false)));
        QVERIFY(sameColors(menuThemeColors(&bar), expectedColors(QStringLiteral("Terminal"), true)));
    }

    void nativeMenuBarKeepsSystemLook()
    {
        MenuWindow f;
        f.window.menuBar()->setNativeMenuBar(true);
        // Asking for a native bar has an effect just where the platform provides one, so the
        // answer is read back before anything is checked.
        if (!f.window.menuBar()->isNativeMenuBar())
            QSKIP("this platform offers no native menu bar");
        setLook(1);
        QVERIFY(f.window.menuBar()->styleSheet().isEmpty());
        // The bar drawn by the system gets the system palette and no sheet, while the menus of the
        // same window are still themed.
        QCOMPARE(f.window.menuBar()->palette(), menuPaletteFor(f.window.menuBar()));
        QCOMPARE(f.file->styleSheet(), menuSheet(expectedColors(QStringLiteral("One Dark"), false)));
    }

    void plainComboBoxUntouched_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("themed") << 1;
        QTest::newRow("system") << 0;
    }

    void plainComboBoxUntouched()
    {
        QFETCH(int, look);
        MenuWindow f;
        // Showing the window sends the combo box its polish and show events, so the installed
        // filter has seen it before the look is set.
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        setLook(look);
        // Called on the combo box directly as well, so the function itself has to leave a widget
        // alone that is neither menu nor menu bar.
        applyMenuAppearance(f.combo);
        QVERIFY(f.combo->styleSheet().isEmpty());
        // Qt sets this attribute when a widget is given a palette of its own; unset, the combo box
        // still takes its palette from its surroundings.
        QVERIFY(!f.combo->testAttribute(Qt::WA_SetPalette));
        QVERIFY(!f.combo->property("quarkulatorSystemMenuPalette").isValid());
    }

    // Themed to system: every sheet goes, the system palette and the
    // untinted icons come back; and back again.
    void switchingLooks()
    {
        MenuWindow f;
        // The themed look comes first so that there are sheets and tinted icons for the switch to
        // take away.
        setLook(1);
        setLook(0);
        for (QMenu *m : f.menus()) {
            QVERIFY(m->styleSheet().isEmpty());
            QCOMPARE(m->palette(), menuPaletteFor(m));
            // Present in the system look and gone again after the return to the themed one, as the
            // last check of this test shows.
            QVERIFY(m->property("quarkulatorSystemMenuPaletteSource").isValid());
        }
        QVERIFY(f.window.menuBar()->styleSheet().isEmpty());
        QCOMPARE(f.open->icon().cacheKey(), f.openIcon.cacheKey());
        QCOMPARE(f.save->icon().cacheKey(), f.saveIcon.cacheKey());
        // Once the original icon is back on the action, the stored copy must go too.
        QVERIFY(!f.open->property("quarkulatorMenuIconSource").isValid());
        // Again in the system look: no re-polish, no palette change.
        EventTally tally;
        for (QMenu *m : f.menus())
            m->installEventFilter(&tally);
        setLook(0);
        QCOMPARE(tally.count, 0);

        setLook(1);
        QCOMPARE(f.file->styleSheet(), menuSheet(expectedColors(QStringLiteral("One Dark"), false)));
        QCOMPARE(f.window.menuBar()->styleSheet(), menuBarSheet(expectedColors(QStringLiteral("One Dark"), true)));
        QVERIFY(f.open->icon().cacheKey() != f.openIcon.cacheKey());
        QVERIFY(!f.file->property("quarkulatorSystemMenuPaletteSource").isValid());
    }

    void schemeChangeReachesMenus()
    {
        MenuWindow f;
        setLook(1);
        Settings::instance()->colorSchemeName = QStringLiteral("Terminal");
        // No events are processed here, so the new sheet has to be in place when the refresh
        // returns.
        refreshMenuAppearance();
        QCOMPARE(f.file->styleSheet(), menuSheet(expectedColors(QStringLiteral("Terminal"), false)));
    }

    // A new style polishes a system-look menu again although its palette is
    // unchanged; a palette change does not.
    void styleChangeForcesRepolish()
    {
        setLook(0);
        QMenu menu;
        CountingStyle style;
        menu.setStyle(&style);
        menu.ensurePolished();
        // Polishing and the events from setting the style are worked off before the count is
        // taken, so that later differences come from the two events sent by hand.
        QCoreApplication::processEvents();
        const int before = style.polished;
        // sendEvent() delivers at once, filters included, so the counter can be read right after
        // it.
        QEvent paletteChange(QEvent::PaletteChange);
        QCoreApplication::sendEvent(&menu, &paletteChange);
        QCOMPARE(style.polished, before);
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(&menu, &styleChange);
        QCOMPARE(style.polished, before + 1);
        // The style is declared after the menu and thus destroyed first, and setStyle() does not
        // take ownership. Without this the menu would be left with a dangling style while it is
        // destroyed.
        menu.setStyle(nullptr);
    }

    // A menu marked to be styled when it first opens opens in the same look,
    // palette, tinted icons and size as a menu styled at once; so does its
    // sub-menu when that opens.
    void menuStyledWhenFirstOpened_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("themed") << 1;
        QTest::newRow("system") << 0;
    }

    void menuStyledWhenFirstOpened()
    {
        QFETCH(int, look);
        MenuWindow eager;
        MenuWindow lazy;
        // Marked before the look is set, so the refresh meets menus that wait for their first
        // opening. The second window is left unmarked and serves as the reference.
        for (QMenu *m : lazy.menus())
            styleMenuWhenFirstShown(m);
        setLook(look);
        lazy.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lazy.window));

        const QList<QPair<QMenu *, QMenu *>> pairs{{lazy.file, eager.file}, {lazy.recent, eager.recent}};
        for (const auto &[opened, styled] : pairs) {
            opened->popup(lazy.window.mapToGlobal(QPoint(20, 20)));
            QTRY_VERIFY(opened->isVisible());
            QCOMPARE(opened->styleSheet(), styled->styleSheet());
            QCOMPARE(opened->palette(), styled->palette());
            // The reference menu is not shown, so its size hint stands for the size. This also
            // catches a popup measured before its sheet or icons were applied.
            QCOMPARE(opened->size(), styled->sizeHint());
            opened->hide();
        }
        if (look == 1) {
            QCOMPARE(lazy.file->styleSheet(), menuSheet(expectedColors(QStringLiteral("One Dark"), false)));
            QVERIFY(lazy.open->icon().cacheKey() != lazy.openIcon.cacheKey());
        } else {
            QVERIFY(lazy.file->styleSheet().isEmpty());
            QCOMPARE(lazy.file->palette(), menuPaletteFor(lazy.file));
        }
        // Once opened, a menu follows the refreshes like any other.
        Settings::instance()->colorSchemeName = QStringLiteral("Terminal");
        // In the system row this also switches the look, so an opened menu has to go from no sheet
        // to the Terminal one.
        setLook(1);
        QCOMPARE(lazy.file->styleSheet(), menuSheet(expectedColors(QStringLiteral("Terminal"), false)));
    }

    void burstGivesOneRefresh()
    {
        MenuWindow f;
        // Clears what building the window has queued, so that the spy does not count an earlier
        // refresh.
        QCoreApplication::processEvents();
        QSignalSpy refreshed(menuFilterObject(), SIGNAL(refreshed()));
        for (int i = 0; i < 25; ++i) {
            QEvent polish(QEvent::Polish);
            // Fifty events go to two different menus, 25 rounds of two, without returning to the
            // event loop. The count of 0 afterwards shows that the refresh is put off rather than
            // run inside the event.
            QCoreApplication::sendEvent(f.file, &polish);
            QEvent show(QEvent::Show);
            QCoreApplication::sendEvent(f.view, &show);
        }
        QCOMPARE(refreshed.count(), 0);
        QCoreApplication::processEvents();
        // The second pass would deliver a further refresh queued during the first, so a count of 1
        // also rules out a refresh that triggers another.
        QCoreApplication::processEvents();
        QCOMPARE(refreshed.count(), 1);
    }

    // A retitled menu is laid out again by its menu bar: in place when the
    // bar has room, else in the bar's overflow popup.
    void retitleRelaysTheBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("room for the title") << 900 << false;
        // 170 pixels hold the three short titles, which the test checks first, but not the long
        // one.
        QTest::newRow("title overflows") << 170 << true;
    }

    void retitleRelaysTheBar()
    {
        QFETCH(int, width);
        QFETCH(bool, overflows);
        QMainWindow window;
        QMenuBar *bar = window.menuBar();
        QMenu *file = bar->addMenu(QStringLiteral("File"));
        QMenu *view = bar->addMenu(QStringLiteral("View"));
        QMenu *edit = bar->addMenu(QStringLiteral("Edit"));
        for (QMenu *menu : {file, view, edit})
            menu->addAction(QStringLiteral("Entry"));
        // The menus' shortcuts live on in the window when the bar is hidden,
        // and a third widget for a menu's action is where a bar that
        // relaid itself while notified read freed memory.
        window.addActions(bar->actions());
        window.setCentralWidget(new QWidget);
        window.resize(width, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The button is internal to QMenuBar and is found by its object name, the same one the
        // bar's style sheet uses.
        const auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        QVERIFY(!extension->isVisible());

        const QString title = QStringLiteral("A rather long title for a menu");
        setMenuTitle(view, title);
        // The new layout is checked after the event loop has run; setMenuTitle() is not expected
        // to have finished it on return.
        QCoreApplication::processEvents();
        QCOMPARE(view->title(), title);
        QCOMPARE(extension->isVisible(), overflows);
        if (overflows) {
            QVERIFY(extension->menu());
            QVERIFY(extension->menu()->actions().contains(view->menuAction()));
        } else {
            // The item needs more than the bare text width, since the style adds padding. A bar
            // still using the old layout would keep the narrow width of "View".
            QVERIFY(bar->actionGeometry(view->menuAction()).width() > bar->fontMetrics().horizontalAdvance(title));
        }
        // The way back is checked in both rows: with the short title everything fits again and the
        // button must vanish.
        setMenuTitle(view, QStringLiteral("View"));
        QCoreApplication::processEvents();
        QVERIFY(!extension->isVisible());
    }

    void sizeHint_data()
    {
        QTest::addColumn<bool>("menuWidget");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QSize>("computed");
        QTest::newRow("styled menu, narrow item") << true << true << QSize(1, 23);
        QTest::newRow("styled menu, wide item") << true << true << QSize(5000, 31);
        QTest::newRow("menu without a sheet") << true << false << QSize(1, 23);
        QTest::newRow("not a menu") << false << true << QSize(1, 23);
    }

    // Only a menu with its own style sheet may be widened. From 1x23 the width must grow beyond
    // the measured text while the height stays 23; 5000x31 is already wide enough and comes back
    // unchanged, as does the size for an unstyled menu or another widget.
    void sizeHint()
    {
        QFETCH(bool, menuWidget);
        QFETCH(bool, styled);
        QFETCH(QSize, computed);
        QMenu menu;
        QWidget other;
        QWidget *widget = menuWidget ? static_cast<QWidget *>(&menu) : &other;
        if (styled)
            widget->setStyleSheet(QStringLiteral("QMenu { color: red; }"));
        QStyleOptionMenuItem option;
        option.initFrom(widget);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        // The tab separates the label from the shortcut, which a menu draws in a column of its
        // own.
        option.text = QStringLiteral("A long menu entry\tCtrl+Shift+L");
        option.maxIconWidth = 16;
        const QSize contents(option.fontMetrics.horizontalAdvance(option.text), option.fontMetrics.height());
        const QSize size = menuSizeHint(&option, contents, computed, widget);
        QCOMPARE(size.height(), computed.height());
        QVERIFY(size.width() >= computed.width());
        if (!menuWidget || !styled)
            QCOMPARE(size, computed);
        else if (computed.width() == 1)
            QVERIFY(size.width() > contents.width());
        else
            QCOMPARE(size, computed);
    }
};

QUARK_TEST_MAIN(TestMenuAppearance)
#include "tst_menuappearance.moc"
