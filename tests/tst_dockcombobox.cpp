// Dock combo boxes: the chevron's place and turn, the themed and the
// menu-like popup, the restore of the system look, the hand-over from the
// menu appearance filter and the gap above a dock's search field. A proxy
// style over Fusion shows combo popups as menus, records the menu items it
// is asked to draw and reports a chosen slack below a combo box's frame.
#include "appearance/dockcombobox.h"

#include "appearance/menuappearance.h"
#include "settings.h"
#include "testhelper.h"
#include "themetestsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// Sits over a fixed base style so that popup look and layout do not vary with the desktop the
// tests run on. The tests read and set its two public fields through proxyStyle.
class MenuPopupStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the base style passed to it, so the created Fusion style
    // needs no delete.
    MenuPopupStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // A non-zero answer makes QComboBox open its popup in the menu manner; every other hint
        // falls through to Fusion.
        if (hint == SH_ComboBox_Popup)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The text is recorded before the item is drawn as usual. The cast gives null for an
        // option of another type, which is then drawn but not recorded.
        if (element == CE_MenuItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
                menuItemTexts.append(item->text);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        // Layouts place a combo box by this rectangle, so taking slack off its bottom makes them
        // count the lowest pixels as outside it. A rectangle 24 high with slack 4 is reported as
        // 20 high; slack 0 leaves it whole.
        if (element == SE_ComboBoxLayoutItem)
            return option->rect.adjusted(0, 0, 0, -slack);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    // Mutable because drawControl() is const. It grows with each menu item drawn until a test
    // clears it.
    mutable QStringList menuItemTexts;
    int slack = 0;
};

// Null until initTestCase() runs. QApplication owns the style from setStyle() on, so this is just
// a borrowed pointer.
MenuPopupStyle *proxyStyle = nullptr;

// Has to equal the object name the chevron is given on installation, as every lookup here goes by
// it.
const char *const ChevronName = "quarkulatorDockComboBoxChevron";

QWidget *chevronOf(QComboBox *combo)
{
    // Null when the combo box has no chevron of its own. angleOf() uses the result unchecked, so
    // call that one after installDockComboBoxChevron().
    return combo->findChild<QWidget *>(QString::fromLatin1(ChevronName), Qt::FindDirectChildrenOnly);
}

double angleOf(QComboBox *combo)
{
    return chevronOf(combo)->property("angle").toDouble();
}

// What the dock content styling would hand over: sheets of its own and a
// popup palette with a distinct Base and Text.
DockComboBoxStyleItems themedItems()
{
    DockComboBoxStyleItems items;
    items.comboStyleSheet = QStringLiteral("QComboBox { padding-right: 28px; }");
    items.popupViewStyleSheet = QStringLiteral("QAbstractItemView { padding: 4px; }");
    items.scrollBarStyleSheet = QStringLiteral("QScrollBar { width: 8px; }");
    items.popupPalette.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
    items.popupPalette.setColor(QPalette::Text, QColor(0xab, 0xcd, 0xef));
    return items;
}

// In these tests 1 selects the themed look and 0 the system look. A test that switches looks on an
// existing combo box then calls a restyle, reset or refresh function to have it applied.
void setLooks(int docks, int menus)
{
    Settings::instance()->dockAppearance = docks;
    Settings::instance()->menuAppearance = menus;
}

QComboBox *makeCombo(QWidget *parent, const QStringList &texts)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(texts);
    return combo;
}

} // namespace

// The private slots run in the order declared, and a slot ending in _data supplies the rows for
// its namesake. Q_OBJECT in a source file is why the moc output is included at the end.
class TestDockComboBox : public QObject
{
    Q_OBJECT

private:
    // A member, so the directory lasts for the whole run and is removed with the test object.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
        // Set before any test creates a widget, so every combo box here starts out with this
        // style.
        proxyStyle = new MenuPopupStyle;
        QApplication::setStyle(proxyStyle);
    }

    void init()
    {
        // Runs before each test and each data row, so looks, slack or recorded texts left by one
        // do not reach the next.
        setLooks(1, 1);
        proxyStyle->slack = 0;
        proxyStyle->menuItemTexts.clear();
    }

    void chevronGeometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        // The expected x is the width less the chevron's 28, but not below 0: 200 − 28 = 172,
        // while 20 − 28 = −8 becomes 0. The chevron keeps its full 28 even in the narrower box.
        QTest::newRow("narrower than the chevron") << 20 << 0;
        QTest::newRow("wide") << 200 << 172;
    }

    void chevronGeometry()
    {
        QFETCH(int, width);
        QFETCH(int, x);
        QWidget window;
        QComboBox *combo = makeCombo(&window, {QStringLiteral("Universal")});
        combo->setGeometry(10, 10, width, 24);
        installDockComboBoxChevron(combo, Qt::white, themedItems());
        QWidget *chevron = chevronOf(combo);
        QVERIFY(chevron);
        // The window is still hidden here, so the installation itself has to place the chevron
        // without waiting for a resize event.
        QCOMPARE(chevron->geometry(), QRect(x, 0, 28, 24));
        // Clicks on the chevron must fall through to the combo box, or that part of it would not
        // open the popup.
        QVERIFY(chevron->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(combo->property("quarkulatorDockComboBox").toBool(), true);

        // A second call reuses the chevron; a resize moves it.
        installDockComboBoxChevron(combo, Qt::white, themedItems());
        QCOMPARE(combo->findChildren<QWidget *>(QString::fromLatin1(ChevronName)).size(), 1);
        // Qt holds back resize events for hidden widgets. With the window shown, the resize below
        // is delivered at once and the new place can be compared without waiting: 200 + 50 − 28 =
        // 222.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->resize(width + 50, 30);
        QCOMPARE(chevron->geometry(), QRect(width + 50 - 28, 0, 28, 30));
    }

    void chevronTurns()
    {
        QWidget window;
        QComboBox *combo = makeCombo(&window, {QStringLiteral("One"), QStringLiteral("Two")});
        combo->setGeometry(10, 10, 160, 26);
        installDockComboBoxChevron(combo, Qt::white, themedItems());
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *animation = chevronOf(combo)->findChild<QVariantAnimation *>();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 150);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutCubic);
        QCOMPARE(angleOf(combo), 0.0);

        combo->showPopup();
        // The target is set as soon as the popup opens, so it is compared directly; the angle
        // needs the event loop to get there and is polled.
        QCOMPARE(animation->endValue().toDouble(), 180.0);
        QTRY_COMPARE(angleOf(combo), 180.0);
        combo->hidePopup();
        QTRY_COMPARE(angleOf(combo), 0.0);

        // Closed in mid-turn: 60 of 150 ms of an out-cubic turn reach
        // 180 × (1 − 0.6³) = 141.12 degrees, and the way back starts there.
        combo->showPopup();
        // Paused so that the clock cannot move the turn on between setting the time and reading
        // the angle.
        animation->pause();
        animation->setCurrentTime(60);
        QVERIFY(qAbs(angleOf(combo) - 141.12) < 1e-6);
        combo->hidePopup();
        QVERIFY(qAbs(animation->startValue().toDouble() - 141.12) < 1e-6);
        QCOMPARE(animation->endValue().toDouble(), 0.0);
        QTRY_COMPARE(angleOf(combo), 0.0);
    }

    // Docks themed, menus not: the popup items are menu items of the
    // platform style, "&" doubled, the current one checked; themed menus
    // bring the combo box's own delegate back.
    void menuLookPopup()
    {
        setLooks(1, 0);
        QWidget window;
        QComboBox *combo = makeCombo(&window, {QStringLiteral("Tom & Jerry"), QStringLiteral("Plain")});
        combo->setGeometry(10, 10, 160, 26);
        // Taken before the installation, which replaces the delegate under these looks; the
        // pointer is compared again at the end.
        QAbstractItemDelegate *ownDelegate = combo->view()->itemDelegate();
        installDockComboBoxChevron(combo, Qt::white, themedItems());
        QVERIFY(combo->view()->itemDelegate() != ownDelegate);
        QCOMPARE(combo->styleSheet(), themedItems().comboStyleSheet);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        combo->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(combo->view()->window()));
        // Cleared once the popup is on screen, so what is found below comes from the grab, which
        // paints the viewport at once.
        proxyStyle->menuItemTexts.clear();
        combo->view()->viewport()->grab();
        // In menu item text a single "&" marks a shortcut letter and is not shown, so a literal
        // one has to be doubled.
        QVERIFY(proxyStyle->menuItemTexts.contains(QStringLiteral("Tom && Jerry")));
        QVERIFY(proxyStyle->menuItemTexts.contains(QStringLiteral("Plain")));
        // The system look gives the view the popup palette of the platform.
        QCOMPARE(combo->view()->palette().color(QPalette::Base),
                 comboPopupPalette(combo).color(QPalette::Base));
        combo->hidePopup();

        setLooks(1, 1);
        restyleDockComboBoxes(combo);
        QCOMPARE(combo->view()->itemDelegate(), ownDelegate);
        // With themed menus the popup rule is appended to the combo box's sheet, its colours taken
        // from the palette: Base (0x12, 0x34, 0x56) becomes #123456 and Text becomes #abcdef.
        QCOMPARE(combo->styleSheet(),
                 themedItems().comboStyleSheet
                     + QStringLiteral("QComboBox QAbstractItemView { background-color: #123456; color: #abcdef;"
                                      " border: 0; outline: 0; }"));
    }

    void themedPopupHasRoundedMask()
    {
        QWidget window;
        QComboBox *combo = makeCombo(&window, {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        combo->setGeometry(10, 10, 160, 26);
        QAbstractItemView *view = combo->view();
        // Read before anything is styled, as the value the last part of the test expects back.
        const QFrame::Shape nativeShape = view->frameShape();
        installDockComboBoxChevron(combo, Qt::white, themedItems());
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QWidget *container = view->window();
        // The popup has a top-level window of its own. Were this the test window, the name, sheet
        // and mask checks below would examine the wrong widget.
        QVERIFY(container != &window);
        QVERIFY(QTest::qWaitForWindowExposed(container));

        QCOMPARE(container->objectName(), QStringLiteral("quarkulatorDockComboBoxPopupChrome"));
        QCOMPARE(container->styleSheet(),
                 QStringLiteral("QWidget#quarkulatorDockComboBoxPopupChrome,QFrame#quarkulatorDockComboBoxPopupChrome"
                                " { background: transparent; border: 0;}"));
        QCOMPARE(view->styleSheet(), themedItems().popupViewStyleSheet + themedItems().scrollBarStyleSheet);
        QCOMPARE(view->frameShape(), QFrame::NoFrame);

        // Run before and after a resize. The rounding must cut away (1, 1) yet leave (8, 1) in,
        // and width − 9 is the mirror of x = 8: in a width of 160 that is 151. A failed check
        // returns from the lambda alone; the test is still marked as failed.
        auto checkCorners = [container] {
            const QRegion mask = container->mask();
            const QSize size = container->size();
            QVERIFY(!mask.isEmpty());
            QVERIFY(mask.contains(QPoint(size.width() / 2, size.height() / 2)));
            QVERIFY(mask.contains(QPoint(8, 1)));
            QVERIFY(mask.contains(QPoint(size.width() - 9, size.height() / 2)));
            for (const QPoint &corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                         QPoint(size.width() - 1, size.height() - 1), QPoint(1, 1)})
                QVERIFY2(!mask.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        };
        checkCorners();
        container->resize(container->width() + 40, container->height() + 20);
        // This point tells the new mask from the old. A popup 160 wide grows to 200, and x = 191
        // lies beyond the old right edge at 159.
        QTRY_VERIFY(container->mask().contains(QPoint(container->width() - 9, container->height() / 2)));
        checkCorners();
        combo->hidePopup();

        // Menus back to the system look: the popup's own frame, no mask.
        setLooks(1, 0);
        restyleDockComboBoxes(combo);
        QCOMPARE(view->frameShape(), nativeShape);
        QVERIFY(container->mask().isEmpty());
    }

    void systemLookRestoresSheetAndHidesChevron()
    {
        QWidget window;
        QComboBox *combo = makeCombo(&window, {QStringLiteral("One")});
        // Set before the installation, so there is a sheet of the combo box's own to save and
        // later give back.
        const QString ownSheet = QStringLiteral("QComboBox { margin: 1px; }");
        combo->setStyleSheet(ownSheet);
        installDockComboBoxChevron(combo, Qt::white, themedItems());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A child of a hidden window never counts as visible, so this check is what gives the
        // later "not visible" its meaning.
        QVERIFY(chevronOf(combo)->isVisible());
        QVERIFY(combo->styleSheet() != ownSheet);

        setLooks(0, 1);
        resetDockComboBoxStyle(combo);
        QCOMPARE(combo->styleSheet(), ownSheet);
        QVERIFY(!chevronOf(combo)->isVisible());
    }

    // The menu appearance filter hands a marked combo box over on a refresh.
    void menuFilterHandsOver()
    {
        installMenuAppearanceFilter();
        QWidget window;
        QComboBox *combo = makeCombo(&window, {QStringLiteral("One")});
        installDockComboBoxChevron(combo, Qt::white, themedItems());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(chevronOf(combo)->isVisible());
        setLooks(0, 1);
        refreshMenuAppearance();
        // Polled, so the test holds whether the refresh acts at once or through the event loop.
        // The combo box had no sheet of its own, hence the empty one afterwards.
        QTRY_VERIFY(!chevronOf(combo)->isVisible());
        QVERIFY(combo->styleSheet().isEmpty());
    }

    void widgetChromeRoundTrip()
    {
        QFrame frame;
        // Each property gets a value a plain QFrame does not start with, so a restore that merely
        // fell back to defaults would be noticed.
        frame.setFrameShape(QFrame::Box);
        frame.setFrameShadow(QFrame::Sunken);
        frame.setLineWidth(3);
        frame.setMidLineWidth(1);
        frame.setAutoFillBackground(true);
        frame.setMask(QRegion(0, 0, 10, 10));
        frame.setStyleSheet(QStringLiteral("QFrame { color: red; }"));
        WidgetChromeState state;
        QCOMPARE(state.frameShape, QFrame::NoFrame);
        QVERIFY(state.mask.isEmpty());
        captureWidgetChrome(state, &frame);

        clearFrame(&frame);
        QCOMPARE(frame.frameShape(), QFrame::NoFrame);
        QCOMPARE(frame.lineWidth(), 0);
        QCOMPARE(frame.midLineWidth(), 0);
        // clearFrame() is checked for shape and widths; the remaining properties are changed by
        // hand, so that each has something to be restored from. The styled background was off at
        // capture and must go off again.
        frame.setFrameShadow(QFrame::Raised);
        frame.setAutoFillBackground(false);
        frame.setAttribute(Qt::WA_StyledBackground, true);
        frame.clearMask();
        frame.setStyleSheet(QString());
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::darkCyan);
        // The palette comes from the caller and not from the captured state: the dark cyan was
        // chosen after the capture and still has to arrive.
        restoreWidgetChrome(state, &frame, palette);

        QCOMPARE(frame.frameShape(), QFrame::Box);
        QCOMPARE(frame.frameShadow(), QFrame::Sunken);
        QCOMPARE(frame.lineWidth(), 3);
        QCOMPARE(frame.midLineWidth(), 1);
        QVERIFY(frame.autoFillBackground());
        QVERIFY(!frame.testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(frame.mask(), QRegion(0, 0, 10, 10));
        QCOMPARE(frame.styleSheet(), QStringLiteral("QFrame { color: red; }"));
        QCOMPARE(frame.palette().color(QPalette::Window), QColor(Qt::darkCyan));

        // A widget captured without a mask gets none back.
        WidgetChromeState plain;
        QWidget widget;
        captureWidgetChrome(plain, &widget);
        widget.setMask(QRegion(0, 0, 4, 4));
        restoreWidgetChrome(plain, &widget, widget.palette());
        QVERIFY(widget.mask().isEmpty());
    }

    void searchFieldGap_data()
    {
        QTest::addColumn<int>("slack");
        QTest::addColumn<int>("top");
        // The expected top margin is 6 less the slack, but not below 0: 6 − 0 = 6, 6 − 4 = 2, and
        // 6 − 9 = −3 becomes 0.
        QTest::newRow("no slack") << 0 << 6;
        QTest::newRow("slack 4") << 4 << 2;
        QTest::newRow("slack 9") << 9 << 0;
    }

    void searchFieldGap()
    {
        QFETCH(int, slack);
        QFETCH(int, top);
        proxyStyle->slack = slack;
        QWidget contents;
        auto *column = new QVBoxLayout(&contents);
        column->addWidget(makeCombo(&contents, {QStringLiteral("Physics")}));
        column->addWidget(makeCombo(&contents, {QStringLiteral("Universal")}));
        auto *searchRow = new QWidget(&contents);
        auto *rowLayout = new QHBoxLayout(searchRow);
        // The top of 11 matches no expected value, so no row passes unless the margin is really
        // set. The other three differ from one another and must come through unchanged.
        rowLayout->setContentsMargins(3, 11, 5, 7);
        rowLayout->addWidget(new QLineEdit(searchRow));
        column->addWidget(searchRow);

        alignDockSearchField(&contents);
        QCOMPARE(rowLayout->contentsMargins(), QMargins(3, top, 5, 7));
    }

    void searchFieldWithoutComboBoxes()
    {
        QWidget contents;
        auto *layout = new QHBoxLayout(&contents);
        layout->setContentsMargins(3, 11, 5, 7);
        layout->addWidget(new QLineEdit(&contents));
        // With no combo box above the field there is no gap to even out, so the margins stay as
        // they were; a null widget is accepted too.
        alignDockSearchField(&contents);
        QCOMPARE(layout->contentsMargins(), QMargins(3, 11, 5, 7));
        alignDockSearchField(nullptr);
    }

    void nullCombo()
    {
        installDockComboBoxChevron(nullptr, Qt::white, themedItems());
        resetDockComboBoxStyle(nullptr);
        restyleDockComboBoxes(nullptr);
        QComboBox unmarked;
        // Restyling alone does not turn a plain combo box into a dock one: without a prior
        // installation it gets no chevron.
        restyleDockComboBoxes(&unmarked);
        QVERIFY(!chevronOf(&unmarked));
    }
};

QUARK_TEST_MAIN(TestDockComboBox)
#include "tst_dockcombobox.moc"
