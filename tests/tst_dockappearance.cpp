// The dock chrome style and the dock theming, offscreen in a plain main
// window: the separator stroke, the marked title buttons, the style
// installed once; the style sheets of a themed dock compared with the
// texts written out by hand from the agreed templates; the header button
// glyphs, their hover and their native state given back in the system
// look; the native title icons drawn sharp above ratio 1 in Fusion's
// shapes; the native surfaces restored, re-polished only when needed; the
// dock tab bars; and the content: search fields, combo boxes, lists and
// their headers, scroll areas and the self-painting docks' popups.
//
// The colours are a record of distinct made-up tones, so that every colour
// name in a sheet says which level it came from.
#include "theming/dockappearance.h"
#include "appearance/dockchromestyle.h"
#include "theming/dockcontent.h"
#include "appearance/docklists.h"
#include "theming/docksurfaces.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "settings.h"
#include "testhelper.h"
#include "dockwindowtestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScopeGuard>
#include <QToolButton>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionDockWidget>
#include <QEnterEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStandardItemModel>

#include <cmath>
#include <memory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Fusion, counting the standard icons asked of it.
class IconCountingStyle : public QProxyStyle
{
public:
    IconCountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        ++requests;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    mutable int requests = 0;
};

// A palette whose window text tints icons.
QPalette tintPalette()
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x80, 0xc0));
    return palette;
}

// The icon as a button shows it with the menu look's tint.
QIcon tintedOnButton(const QIcon &icon, const QPalette &palette)
{
    QToolButton button;
    button.setIcon(icon);
    setButtonIconTint(&button, &palette);
    return button.icon();
}

// Level L: background #1L2030, text #f0e0dL; primary #aa0000 on #00aa00.
ThemeColors madeUpColors()
{
    ThemeColors c;
    c.background = QColor(0x11, 0x20, 0x30);
    c.primary = QColor(0xaa, 0, 0);
    c.onPrimary = QColor(0, 0xaa, 0);
    c.dark = true;
    for (int level = 0; level < 6; ++level) {
        c.ramp << QColor(0x10 + level, 0x20, 0x30);
        c.rampText << QColor(0xf0, 0xe0, 0xd0 + level);
    }
    c.surface0 = c.ramp[0];
    c.onSurface0 = c.rampText[0];
    c.surface1 = c.ramp[1];
    c.onSurface1 = c.rampText[1];
    c.surface2 = c.ramp[2];
    c.onSurface2 = c.rampText[2];
    c.surface3 = c.ramp[3];
    c.onSurface3 = c.rampText[3];
    c.surface4 = c.ramp[4];
    c.onSurface4 = c.rampText[4];
    c.surface5 = c.ramp[5];
    c.onSurface5 = c.rampText[5];
    return c;
}

// Hands a header button's events to the dock appearance's filter branch,
// as the window's event filter does, counting the consumed paints.
class HeaderButtonFilter : public QObject
{
public:
    int consumedPaints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool consumed = filterDockHeaderButtonEvent(watched, event);
        if (consumed && event->type() == QEvent::Paint)
            ++consumedPaints;
        return consumed;
    }
};

QAbstractButton *titleButton(QDockWidget *dock, const char *name)
{
    return dock->findChild<QAbstractButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// A window with a dock holding a search field, a combo box and a tree
// with a header, not shown.
struct DockFixture {
    QMainWindow window;
    QDockWidget *dock = nullptr;
    QLineEdit *search = nullptr;
    QComboBox *combo = nullptr;
    QTreeView *tree = nullptr;
    QStandardItemModel model;

    DockFixture()
    {
        window.setCentralWidget(new QWidget);
        dock = new QDockWidget(QStringLiteral("Probe"), &window);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        combo = new QComboBox;
        combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        search = new QLineEdit;
        search->setClearButtonEnabled(true);
        tree = new QTreeView;
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        model.appendRow({new QStandardItem(QStringLiteral("pi")), new QStandardItem(QStringLiteral("3.14"))});
        tree->setModel(&model);
        layout->addWidget(combo);
        layout->addWidget(search);
        layout->addWidget(tree);
        dock->setWidget(content);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.resize(640, 420);
    }
};

} // namespace

class TestDockAppearance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    const ThemeColors colors = madeUpColors();

    static void setDocksThemed(bool themed) { Settings::instance()->dockAppearance = themed ? 1 : 0; }

private slots:
    void initTestCase()
    {
        useOwnHome(home);
        Settings::instance()->toolTipAppearance = 1;
    }

    void cleanup() { setDocksThemed(false); }

    // ---- the dock chrome style ----------------------------------------------------------------

    void separatorStroke_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("3 px") << 3 << 9 << 11;
        QTest::newRow("2 px") << 2 << 10 << 11;
        QTest::newRow("1 px") << 1 << 10 << 10;
        QTest::newRow("0 px counts as 1") << 0 << 10 << 10;
        QTest::newRow("negative counts as 1") << -4 << 10 << 10;
    }

    // A 6-pixel vertical separator at x 8..13 (centre 10) painted through
    // the style: the stroke covers the expected columns in the normal colour.
    void separatorStroke()
    {
        QFETCH(int, width);
        QFETCH(int, first);
        QFETCH(int, last);
        QWidget host;
        host.setProperty("quarkulatorDockSeparatorNormalColor", QColor(Qt::red));
        host.setProperty("quarkulatorDockSeparatorActiveColor", QColor(Qt::green));
        host.setProperty("quarkulatorDockSeparatorStrokeWidth", width);
        QWidget separator(&host);
        separator.setGeometry(0, 0, 40, 30);
        DockChromeStyle style(QStyleFactory::create(QStringLiteral("fusion")));
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOption option;
        option.rect = QRect(8, 0, 6, 30);
        option.state = QStyle::State_None;
        QCursor::setPos(QPoint(-1000, -1000));
        {
            QPainter painter(&image);
            style.drawPrimitive(QStyle::PE_IndicatorDockWidgetResizeHandle, &option, &painter, &separator);
        }
        for (int x = 0; x < 40; ++x) {
            const bool inStroke = x >= first && x <= last;
            QCOMPARE(image.pixelColor(x, 15) == QColor(Qt::red), inStroke);
        }
        QCOMPARE(::separatorStroke(10, width).start, first);
        QCOMPARE(::separatorStroke(10, width).thickness, last - first + 1);
    }

    void separatorActiveColour_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("active");
        QTest::newRow("at rest") << int(QStyle::State_None) << false;
        QTest::newRow("mouse over") << int(QStyle::State_MouseOver) << true;
        QTest::newRow("sunken") << int(QStyle::State_Sunken) << true;
    }

    // The active colour while hovered or sunken; a horizontal separator
    // takes its stroke across its height; the background fills the rest.
    void separatorActiveColour()
    {
        QFETCH(int, state);
        QFETCH(bool, active);
        QWidget separator;
        separator.setProperty("quarkulatorDockSeparatorNormalColor", QColor(Qt::red));
        separator.setProperty("quarkulatorDockSeparatorActiveColor", QColor(Qt::green));
        separator.setProperty("quarkulatorDockSeparatorBackgroundColor", QColor(Qt::blue));
        DockChromeStyle style(QStyleFactory::create(QStringLiteral("fusion")));
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOption option;
        option.rect = QRect(0, 10, 40, 6);
        option.state = QStyle::State(state);
        QCursor::setPos(QPoint(-1000, -1000));
        {
            QPainter painter(&image);
            style.drawPrimitive(QStyle::PE_IndicatorDockWidgetResizeHandle, &option, &painter, &separator);
        }
        // Default width 2 around centre y 12: rows 12 and 13.
        QCOMPARE(image.pixelColor(20, 12), active ? QColor(Qt::green) : QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 13), active ? QColor(Qt::green) : QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::white));
    }

    // Without colours the base style draws: our stroke colour never appears.
    void separatorWithoutColoursIsNative()
    {
        QWidget separator;
        separator.setProperty("quarkulatorDockSeparatorNormalColor", QColor(Qt::red));
        DockChromeStyle style(QStyleFactory::create(QStringLiteral("fusion")));
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOption option;
        option.rect = QRect(8, 0, 6, 30);
        {
            QPainter painter(&image);
            style.drawPrimitive(QStyle::PE_IndicatorDockWidgetResizeHandle, &option, &painter, &separator);
        }
        QVERIFY(image.pixelColor(10, 15) != QColor(Qt::red));
    }

    // A second installation changes nothing; the wrapper is marked.
    void installTwiceChangesNothing()
    {
        installDockChromeStyle();
        QStyle *first = QApplication::style();
        QVERIFY(qobject_cast<DockChromeStyle *>(first));
        QVERIFY(first->property("quarkulatorDockChromeStyleInstalled").toBool());
        installDockChromeStyle();
        QCOMPARE(QApplication::style(), first);
        // Outside Windows the recorded base style is kept and no metrics
        // style answers for it.
        QVERIFY(!static_cast<DockChromeStyle *>(first)->metricsStyle());
    }

    // A menu bar's extension button gets its icon from the base style only
    // when the icon is first measured or drawn (once), and then draws exactly
    // the base style's icon: every size the base offers, pixel for pixel,
    // also through the menu look's tint and in a right-to-left application.
    void menuBarExtensionIconFetchedWhenDrawn_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("left to right") << false << false;
        QTest::newRow("right to left") << true << false;
        QTest::newRow("tinted") << false << true;
    }

    void menuBarExtensionIconFetchedWhenDrawn()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(bool, tinted);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restoreDirection = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        auto *counting = new IconCountingStyle;
        DockChromeStyle style(counting);
        QMenuBar bar;
        const QPalette tint = tintPalette();
        const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
        QVERIFY(!deferred.isNull());
        QCOMPARE(counting->requests, 0);
        const QIcon shown = tinted ? tintedOnButton(deferred, tint) : deferred;
        QCOMPARE(counting->requests, 0);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        const QIcon base = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
        QVERIFY(!base.isNull());
        const QIcon expected = tinted ? tintedOnButton(base, tint) : base;
        QCOMPARE(deferred.availableSizes(), base.availableSizes());
        QCOMPARE(counting->requests, 1);
        for (const QSize &size : base.availableSizes())
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                QCOMPARE(shown.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
        QCOMPARE(deferred.actualSize(QSize(24, 24)), base.actualSize(QSize(24, 24)));
        QCOMPARE(counting->requests, 1);
        // Asked without a menu bar, the icon is the base style's at once.
        (void)style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(counting->requests, 2);
    }

    // A marked close button keeps its themed icon through a style change,
    // as the style's close icon, centred vertically in the title bar.
    void markedCloseButtonKeepsIconCentred()
    {
        installDockChromeStyle();
        setDocksThemed(true);
        DockFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        applyDockAppearance(&f.window, f.dock, colors, true);
        QAbstractButton *close = titleButton(f.dock, "qt_dockwidget_closebutton");
        QVERIFY(close);
        const qint64 themedKey = close->icon().cacheKey();
        QEvent styleChange(QEvent::StyleChange);
        QApplication::sendEvent(f.dock, &styleChange);
        QCoreApplication::processEvents();
        QCOMPARE(close->icon().cacheKey(), themedKey);
        QStyleOptionDockWidget option;
        option.initFrom(f.dock);
        option.rect = QRect(0, 0, f.dock->width(), 30);
        option.closable = true;
        QCOMPARE(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton, &option, f.dock).cacheKey(),
                 themedKey);
        const QRect r = QApplication::style()->subElementRect(QStyle::SE_DockWidgetCloseButton, &option, f.dock);
        QCOMPARE(r.top(), (30 - close->height()) / 2);
        QCOMPARE(r.height(), DockHeaderButtonSize);
    }

    // The native close and float icons of a dock whose buttons are not
    // themed: at ratio 1 exactly Fusion's image; at a higher ratio an image
    // of that ratio (Fusion's own is a 1x image only) whose ink, in Fusion's
    // colour, covers every inked pixel of Fusion's image where the button
    // shows it (centred in the 16-pixel icon square) and leaves the pixels
    // clear that lie clear of Fusion's ink.
    void nativeTitleIconsSharp_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("ratio");
        for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
            const QByteArray at = QByteArray::number(ratio);
            QTest::newRow("close at " + at) << int(QStyle::SP_TitleBarCloseButton) << ratio;
            QTest::newRow("float at " + at) << int(QStyle::SP_TitleBarNormalButton) << ratio;
        }
    }

    void nativeTitleIconsSharp()
    {
        QFETCH(int, which);
        QFETCH(double, ratio);
        const auto pixmap = QStyle::StandardPixmap(which);
        DockChromeStyle style(QStyleFactory::create(QStringLiteral("fusion")));
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        QDockWidget dock;
        const QSize square(16, 16);
        const QImage native = fusion->standardIcon(pixmap, nullptr, &dock).pixmap(square, 1.0).toImage();
        QVERIFY(!native.isNull());
        const QPixmap shown = style.standardIcon(pixmap, nullptr, &dock).pixmap(square, ratio);
        if (ratio == 1.0) {
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                     native.convertToFormat(QImage::Format_ARGB32));
            return;
        }
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), (QSizeF(square) * ratio).toSize());
        const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint offset((square.width() - native.width()) / 2, (square.height() - native.height()) / 2);
        const auto inked = [&native](int x, int y) {
            return x >= 0 && y >= 0 && x < native.width() && y < native.height() && native.pixelColor(x, y).alpha() > 0;
        };
        // Fusion's ink: the colour of most of its opaque pixels (a few
        // lighter ones smooth the corners).
        QHash<QRgb, int> opaque;
        for (int y = 0; y < native.height(); ++y)
            for (int x = 0; x < native.width(); ++x)
                if (native.pixelColor(x, y).alpha() == 255)
                    ++opaque[native.pixel(x, y)];
        QVERIFY(!opaque.isEmpty());
        QColor ink;
        int most = 0;
        for (auto it = opaque.cbegin(); it != opaque.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                ink = QColor::fromRgba(it.key());
            }
        QColor strongest(0, 0, 0, 0);
        for (int y = 0; y < native.height(); ++y) {
            for (int x = 0; x < native.width(); ++x) {
                // The device pixels of logical pixel (x, y) of the button's icon square.
                const QRect block(QPoint(int(std::floor((offset.x() + x) * ratio)), int(std::floor((offset.y() + y) * ratio))),
                                  QPoint(int(std::ceil((offset.x() + x + 1) * ratio)) - 1,
                                         int(std::ceil((offset.y() + y + 1) * ratio)) - 1));
                int alpha = 0;
                for (int by = block.top(); by <= block.bottom(); ++by)
                    for (int bx = block.left(); bx <= block.right(); ++bx) {
                        const QColor c = image.pixelColor(bx, by);
                        alpha = std::max(alpha, c.alpha());
                        if (c.alpha() > strongest.alpha())
                            strongest = c;
                    }
                bool nearInk = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        nearInk = nearInk || inked(x + dx, y + dy);
                if (inked(x, y))
                    QVERIFY2(alpha > 0, qPrintable(QStringLiteral("no ink at %1,%2").arg(x).arg(y)));
                else if (!nearInk)
                    QVERIFY2(alpha == 0, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
        // Fully covered pixels carry Fusion's colour.
        QCOMPARE(strongest.alpha(), 255);
        QCOMPARE(strongest.rgb(), ink.rgb());
    }

    // ---- the sheets ---------------------------------------------------------------------------

    void sheets_data()
    {
        const ThemeColors c = madeUpColors();
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("title") << dockTitleStyleSheet(c)
                               << QStringLiteral(
                                      "QDockWidget { color: #f0e0d3;}QDockWidget::title { background-color: #132030; "
                                      "color: #f0e0d3; padding: 5px 4px;}QDockWidget::close-button, "
                                      "QDockWidget::float-button { background-color: transparent; border: none; "
                                      "padding: 0px; width: 18px; height: 18px;}QAbstractButton#qt_dockwidget_"
                                      "closebutton,QAbstractButton#qt_dockwidget_floatbutton { background-color: "
                                      "#112030; color: #f0e0d1; border: none; border-radius: 9px; padding: 0px; "
                                      "min-width: 18px; max-width: 18px; min-height: 18px; max-height: 18px;}"
                                      "QAbstractButton#qt_dockwidget_closebutton:hover,QAbstractButton#qt_"
                                      "dockwidget_floatbutton:hover { background-color: #122030; color: #f0e0d2;}");
        QTest::newRow("header button")
            << dockHeaderButtonStyleSheet(c)
            << QStringLiteral("QAbstractButton { background-color: #112030; color: #f0e0d1; border: none; "
                              "border-radius: 9px; padding: 0px; min-width: 18px; max-width: 18px; min-height: "
                              "18px; max-height: 18px;}QAbstractButton:hover { background-color: #122030; color: "
                              "#f0e0d2;}");
        QTest::newRow("tab bar")
            << dockTabBarStyleSheet(c)
            << QStringLiteral("QTabBar { background-color: #102030; }QTabBar QToolButton { background-color: "
                              "#102030; color: #f0e0d0; border: 0;}QTabBar QToolButton:hover { background-color: "
                              "#112030; color: #f0e0d1;}QTabBar QToolButton:pressed { background-color: #132030; "
                              "color: #f0e0d3;}QTabBar::tab { background-color: transparent; color: #f0e0d0; "
                              "padding: 5px 14px; margin: 2px 1px;}QTabBar::tab:!selected:hover { "
                              "background-color: #112030; color: #f0e0d1; border-radius: 10px;}"
                              "QTabBar::tab:selected { background-color: #132030; color: #f0e0d3; border-radius: "
                              "10px;}");
        QTest::newRow("combo box")
            << dockComboStyleSheet(c)
            << QStringLiteral("QComboBox { background-color: #122030; color: #f0e0d2; border: 1px solid #132030; "
                              "border-radius: 8px; padding: 4px 32px 4px 8px;}QComboBox::drop-down { "
                              "subcontrol-origin: border; subcontrol-position: top right; width: 28px; border: "
                              "none; background: transparent;}QComboBox::down-arrow { image: none; width: 0px; "
                              "height: 0px;}");
        QTest::newRow("combo popup")
            << dockPopupViewStyleSheet(c)
            << QStringLiteral("QAbstractItemView { background-color: #132030; color: #f0e0d3; border: 0; "
                              "border-radius: 8px; outline: 0; padding: 6px 8px;}QAbstractItemView::item { "
                              "border: 0; border-radius: 6px;}QAbstractItemView::item:hover { background-color: "
                              "#142030; color: #f0e0d4; border-radius: 6px;}");
        QTest::newRow("search field")
            << dockLineEditStyleSheet(c)
            << QStringLiteral("QLineEdit { background-color: #122030; color: #f0e0d2; border: 1px solid #132030; "
                              "border-radius: 8px; padding: 4px 8px;}QLineEdit:focus { border: 2px solid #aa0000; "
                              "padding: 3px 7px;}");
        QTest::newRow("list") << dockItemViewStyleSheet(c)
                              << QStringLiteral("QAbstractItemView { background-color: #122030; color: #f0e0d2; "
                                                "border: 0; padding: 0px;}");
        QTest::newRow("header")
            << dockHeaderStyleSheet(c, 3, 21)
            << QStringLiteral("QHeaderView { background-color: #122030; color: #f0e0d2; border: 0; padding: 0; }"
                              "QHeaderView::section { background-color: #122030; color: #f0e0d2; border: 0; "
                              "border-top: 1px solid #132030; border-right: 1px solid #132030; border-bottom: 1px "
                              "solid #132030; padding: 0px 3px; height: 21px;}QHeaderView::section:first { "
                              "border-left: 0;}QHeaderView::section:last { border-right: 0;}");
    }

    void sheets()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        QCOMPARE(sheet, expected);
    }

    // ---- header buttons -----------------------------------------------------------------------

    void glyphPixmaps_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("side");
        QTest::newRow("1") << 1.0 << 18;
        QTest::newRow("2") << 2.0 << 36;
        QTest::newRow("3") << 3.0 << 54;
    }

    // Glyphs of 18 logical pixels; the disc fills the square but its
    // corners, the close glyph crosses at the centre, the float glyph's
    // square outline leaves its middle in the fill colour.
    void glyphPixmaps()
    {
        QFETCH(double, ratio);
        QFETCH(int, side);
        const QColor fill(0x11, 0x20, 0x30);
        const QColor ink(0xf0, 0xe0, 0xd1);
        const QImage close = paintDockHeaderGlyph(true, fill, ink, ratio).toImage();
        const QImage square = paintDockHeaderGlyph(false, fill, ink, ratio).toImage();
        QCOMPARE(close.size(), QSize(side, side));
        QCOMPARE(close.devicePixelRatio(), ratio);
        const auto at = [ratio](double x, double y) { return QPoint(int(x * ratio), int(y * ratio)); };
        QCOMPARE(close.pixelColor(at(0, 0)).alpha(), 0);
        QCOMPARE(close.pixelColor(at(3, 9)), fill);
        QCOMPARE(close.pixelColor(at(9, 9)), ink);
        QCOMPARE(square.pixelColor(at(9, 9)), fill);
        QCOMPARE(square.pixelColor(at(9, 6.5)), ink);
    }

    // Themed, the header buttons are 18 × 18 with a pointing hand and a
    // three-pixmap glyph icon; in the system look every native value returns.
    void headerButtonsRestoreExactly()
    {
        DockFixture f;
        QAbstractButton *close = titleButton(f.dock, "qt_dockwidget_closebutton");
        QAbstractButton *floatButton = titleButton(f.dock, "qt_dockwidget_floatbutton");
        QVERIFY(close && floatButton);
        struct Native {
            QSize min, max, icon;
            Qt::CursorShape cursor;
            bool tracking, hover;
        };
        const auto read = [](QAbstractButton *b) {
            return Native{b->minimumSize(), b->maximumSize(), b->iconSize(), b->cursor().shape(),
                          b->testAttribute(Qt::WA_MouseTracking), b->testAttribute(Qt::WA_Hover)};
        };
        const Native before = read(close);
        setDocksThemed(true);
        applyDockAppearance(&f.window, f.dock, colors, true);
        QCOMPARE(close->size(), QSize(18, 18));
        QCOMPARE(close->iconSize(), QSize(18, 18));
        QCOMPARE(close->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(close->property("quarkulatorDockHeaderButton").toBool());
        QVERIFY(close->property("quarkulatorDockHeaderCloseButton").toBool());
        QVERIFY(!floatButton->property("quarkulatorDockHeaderCloseButton").toBool());
        QCOMPARE(close->icon().availableSizes().size(), 3);

        setDocksThemed(false);
        applyDockAppearance(&f.window, f.dock, colors, true);
        const Native after = read(close);
        QCOMPARE(after.min, before.min);
        QCOMPARE(after.max, before.max);
        QCOMPARE(after.icon, before.icon);
        QCOMPARE(after.cursor, before.cursor);
        QCOMPARE(after.tracking, before.tracking);
        QCOMPARE(after.hover, before.hover);
        QVERIFY(!close->property("quarkulatorDockHeaderButton").toBool());
        // The filter branch leaves an unmarked button alone.
        QEvent enter(QEvent::Enter);
        QVERIFY(!filterDockHeaderButtonEvent(close, &enter));
    }

    void headerButtonHover_data()
    {
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<bool>("hovered");
        QTest::newRow("enter") << QList<int>{QEvent::Enter} << true;
        QTest::newRow("hover enter") << QList<int>{QEvent::HoverEnter} << true;
        QTest::newRow("enter then leave") << QList<int>{QEvent::Enter, QEvent::Leave} << false;
        QTest::newRow("enter then hover leave alone") << QList<int>{QEvent::Enter, QEvent::HoverLeave} << true;
    }

    // Enter hovers, Leave rests, a HoverLeave alone changes nothing; the
    // disc at (3, 9) shows which.
    void headerButtonHover()
    {
        QFETCH(QList<int>, events);
        QFETCH(bool, hovered);
        DockFixture f;
        setDocksThemed(true);
        applyDockAppearance(&f.window, f.dock, colors, true);
        QAbstractButton *close = titleButton(f.dock, "qt_dockwidget_closebutton");
        for (int type : events) {
            if (type == QEvent::Enter) {
                QEnterEvent enter(QPointF(9, 9), QPointF(9, 9), QPointF(9, 9));
                QVERIFY(!filterDockHeaderButtonEvent(close, &enter));
            } else if (type == QEvent::HoverEnter || type == QEvent::HoverLeave) {
                QHoverEvent hover(QEvent::Type(type), QPointF(9, 9), QPointF(9, 9), QPointF(9, 9));
                QVERIFY(!filterDockHeaderButtonEvent(close, &hover));
            } else {
                QEvent plain{QEvent::Type(type)};
                QVERIFY(!filterDockHeaderButtonEvent(close, &plain));
            }
        }
        const QImage glyph = close->icon().pixmap(QSize(18, 18), 1.0).toImage();
        QCOMPARE(glyph.pixelColor(3, 9), hovered ? themeColor(colors, 2).background : themeColor(colors, 1).background);
    }

    // The paint event of a themed button is the filter's: consumed, and
    // the glyph is on the button.
    void headerButtonPaintConsumed()
    {
        DockFixture f;
        setDocksThemed(true);
        applyDockAppearance(&f.window, f.dock, colors, true);
        QAbstractButton *close = titleButton(f.dock, "qt_dockwidget_closebutton");
        HeaderButtonFilter filter;
        close->installEventFilter(&filter);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        filter.consumedPaints = 0;
        const QImage shot = close->grab().toImage();
        QVERIFY(filter.consumedPaints > 0);
        QCOMPARE(shot.pixelColor(int(3 * shot.devicePixelRatio()), int(9 * shot.devicePixelRatio())),
                 themeColor(colors, 1).background);
    }

    // A dock without content still gets its title chrome.
    void dockWithoutContentGetsChrome()
    {
        QMainWindow window;
        auto *dock = new QDockWidget(QStringLiteral("Bare"), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        setDocksThemed(true);
        dock->setProperty(DockAppearancePendingProperty, true);
        applyDockAppearance(&window, dock, colors, true);
        QVERIFY(!dock->property(DockAppearancePendingProperty).isValid());
        QCOMPARE(dock->styleSheet(), dockTitleStyleSheet(colors));
        QVERIFY(titleButton(dock, "qt_dockwidget_closebutton")->property("quarkulatorDockHeaderButton").toBool());
    }

    // ---- native surfaces ----------------------------------------------------------------------

    // A second restore without force does not re-polish; with force it does.
    void nativeRestoreRepolishesOnlyWhenNeeded()
    {
        PolishCountingStyle style;
        QWidget widget;
        widget.setStyle(&style);
        rememberNativeDockSurface(&widget);
        applyNativeDockSurface(&widget, false);
        const int first = style.polishes;
        QVERIFY(first > 0);
        applyNativeDockSurface(&widget, false);
        QCOMPARE(style.polishes, first);
        applyNativeDockSurface(&widget, true);
        QVERIFY(style.polishes > first);
        widget.setStyle(nullptr);
    }

    // A widget without a record is left alone.
    void unrecordedWidgetUntouched()
    {
        QWidget widget;
        widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        applyNativeDockSurface(&widget, true);
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
    }

    // "No match found" is transparent in the system look, whatever it had.
    void noMatchLabelTransparent()
    {
        QLabel label;
        label.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        label.setProperty("dockListNoMatchLabel", true);
        rememberNativeDockSurface(&label);
        applyNativeDockSurface(&label, false);
        QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { background: transparent; }"));
    }

    // A frame recorded with seven entries gets its exact frame back; the
    // list colours go.
    void frameRestored()
    {
        QTreeView view;
        view.setFrameShape(QFrame::Panel);
        view.setFrameShadow(QFrame::Sunken);
        view.setLineWidth(3);
        view.setMidLineWidth(2);
        rememberNativeDockSurface(&view);
        QCOMPARE(view.property("quarkulatorNativeDockSurface").toList().size(), 7);
        view.setFrameShape(QFrame::NoFrame);
        view.setLineWidth(0);
        view.setMidLineWidth(0);
        view.setProperty("dockListHoverBackground", QColor(Qt::red));
        applyNativeDockSurface(&view, false);
        QCOMPARE(view.frameShape(), QFrame::Panel);
        QCOMPARE(view.frameShadow(), QFrame::Sunken);
        QCOMPARE(view.lineWidth(), 3);
        QCOMPARE(view.midLineWidth(), 2);
        QVERIFY(!view.property("dockListHoverBackground").isValid());
        QWidget plain;
        rememberNativeDockSurface(&plain);
        QCOMPARE(plain.property("quarkulatorNativeDockSurface").toList().size(), 3);
    }

    // ---- tab bars -----------------------------------------------------------------------------

    // Two tabified docks: themed pills, the area behind in tone 0, the
    // pointing hand only over a tab; the system look gives back drawBase,
    // cursor, tracking and hover.
    void dockTabBars()
    {
        DockFixture f;
        auto *second = new QDockWidget(QStringLiteral("Second"), &f.window);
        second->setWidget(new QWidget);
        f.window.addDockWidget(Qt::RightDockWidgetArea, second);
        f.window.tabifyDockWidget(f.dock, second);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QTabBar *bar = f.window.findChild<QTabBar *>();
        QVERIFY(bar);
        const bool drawBase = bar->drawBase();
        const bool tracking = bar->testAttribute(Qt::WA_MouseTracking);
        const bool hover = bar->testAttribute(Qt::WA_Hover);
        const Qt::CursorShape cursor = bar->cursor().shape();

        setDocksThemed(true);
        applyDockTabBarStyle(&f.window, *Settings::instance());
        const ThemeColors settingsColors = themeColorsFromSettings(Settings::instance());
        QCOMPARE(bar->styleSheet(), dockTabBarStyleSheet(settingsColors));
        QVERIFY(bar->property("quarkulatorDockSystemTabBar").toBool());
        QVERIFY(!bar->drawBase());
        if (QWidget *surface = dockTabBarSurface(bar))
            QVERIFY(surface->property("quarkulatorDockTabBackground").toBool());
        // Over the first tab the hand, beside the tabs the arrow.
        const QPoint overTab = bar->tabRect(0).center();
        QMouseEvent onTab(QEvent::MouseMove, QPointF(overTab), bar->mapToGlobal(QPointF(overTab)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        filterDockTabBarEvent(bar, &onTab);
        QCOMPARE(bar->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        filterDockTabBarEvent(bar, &leave);
        QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);

        setDocksThemed(false);
        applyDockTabBarStyle(&f.window, *Settings::instance());
        QVERIFY(!bar->property("quarkulatorDockSystemTabBar").toBool());
        QCOMPARE(bar->drawBase(), drawBase);
        QCOMPARE(bar->testAttribute(Qt::WA_MouseTracking), tracking);
        QCOMPARE(bar->testAttribute(Qt::WA_Hover), hover);
        QCOMPARE(bar->cursor().shape(), cursor);
        QVERIFY(bar->styleSheet().isEmpty());
    }

    // ---- content ------------------------------------------------------------------------------

    // Themed: the search field's sheet, mark and clear icon; the combo box
    // and its popup (not a dock list); the list's colours and frame; the
    // header's lines at the native height − 2. System: the natives return.
    void contentThemedAndBack()
    {
        DockFixture f;
        const QFrame::Shape treeFrame = f.tree->frameShape();
        QAction *clear = f.search->findChild<QAction *>();
        QVERIFY(clear);
        const qint64 nativeClearIcon = clear->icon().cacheKey();
        QHeaderView *header = f.tree->header();
        const int nativeHeight = header->sizeHint().height();

        setDocksThemed(true);
        applyDockAppearance(&f.window, f.dock, colors, true);
        QCOMPARE(f.search->styleSheet(), dockLineEditStyleSheet(colors));
        QVERIFY(f.search->property("quarkulatorDockTextInput").toBool());
        QVERIFY(clear->icon().cacheKey() != nativeClearIcon);
        QCOMPARE(f.combo->styleSheet(), dockComboStyleSheet(colors));
        QVERIFY(!f.combo->view()->property("dockListHoverBackground").isValid());
        QCOMPARE(f.tree->frameShape(), QFrame::NoFrame);
        QCOMPARE(f.tree->property("dockListHoverBackground").value<QColor>(), themeColor(colors, 4).background);
        QCOMPARE(f.tree->property("dockListActiveSelectionBackground").value<QColor>(), colors.primary);
        QCOMPARE(f.tree->property("dockListActiveSelectionForeground").value<QColor>(), colors.onPrimary);
        QCOMPARE(f.tree->property("dockListInactiveSelectionForeground").value<QColor>(),
                 themeColor(colors, 4).foreground);
        QCOMPARE(f.tree->palette().color(QPalette::Active, QPalette::Highlight), colors.primary);
        QCOMPARE(f.tree->palette().color(QPalette::Inactive, QPalette::Highlight), themeColor(colors, 4).background);
        QVERIFY(f.tree->styleSheet().startsWith(dockItemViewStyleSheet(colors)));
        const QVariantList metrics = header->property("quarkulatorNativeHeaderMetrics").toList();
        QCOMPARE(metrics.size(), 2);
        QCOMPARE(metrics[1].toInt(), nativeHeight - 2);
        QCOMPARE(header->styleSheet(), dockHeaderStyleSheet(colors, metrics[0].toInt(), nativeHeight - 2));

        setDocksThemed(false);
        applyDockAppearance(&f.window, f.dock, colors, true);
        QVERIFY(f.search->styleSheet().isEmpty());
        QCOMPARE(clear->icon().cacheKey(), nativeClearIcon);
        QCOMPARE(f.tree->frameShape(), treeFrame);
        QVERIFY(!f.tree->property("dockListHoverBackground").isValid());
        QVERIFY(header->styleSheet().isEmpty());
        QVERIFY(f.combo->styleSheet().isEmpty());
        // The mark stays on the line edit.
        QVERIFY(f.search->property("quarkulatorDockTextInput").toBool());
    }

    // The header is measured once; a font change measures it again on the
    // next pass, force always.
    void headerRemeasuredOncePerFontChange()
    {
        DockFixture f;
        setDocksThemed(true);
        QHeaderView *header = f.tree->header();
        applyDockAppearance(&f.window, f.dock, colors, true);
        const QVariant inputs = header->property("quarkulatorNativeHeaderInputs");
        // A measurement records the inputs anew: a marker shows whether it ran.
        header->setProperty("quarkulatorNativeHeaderInputs", inputs);
        applyDockAppearance(&f.window, f.dock, colors, false);
        const QVariantList metrics = header->property("quarkulatorNativeHeaderMetrics").toList();
        header->setProperty("quarkulatorNativeHeaderMetrics", QVariantList{metrics[0], metrics[1]});
        QFont bigger = header->font();
        bigger.setPointSize(bigger.pointSize() + 10);
        header->setFont(bigger);
        applyDockAppearance(&f.window, f.dock, colors, false);
        const int biggerHeight = header->property("quarkulatorNativeHeaderMetrics").toList()[1].toInt();
        QVERIFY2(biggerHeight > metrics[1].toInt(), "the larger font was measured");
        QCOMPARE(header->property("quarkulatorNativeHeaderInputs").toList(), headerMeasurementInputs(header));
        // Unchanged, an unforced pass keeps the cached metrics even when
        // they were tampered with; a forced one measures again.
        header->setProperty("quarkulatorNativeHeaderMetrics", QVariantList{1, 5});
        applyDockAppearance(&f.window, f.dock, colors, false);
        QCOMPARE(header->property("quarkulatorNativeHeaderMetrics").toList()[1].toInt(), 5);
        applyDockAppearance(&f.window, f.dock, colors, true);
        QCOMPARE(header->property("quarkulatorNativeHeaderMetrics").toList()[1].toInt(), biggerHeight);
    }

    // A scroll area that is not a list: themed scroll bars and a corner in
    // the first tone of level 2.
    void plainScrollAreaThemed()
    {
        QMainWindow window;
        auto *dock = new QDockWidget(QStringLiteral("Book"), &window);
        auto *content = new QWidget;
        auto *browser = new QTextBrowser(content);
        dock->setWidget(content);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        setDocksThemed(true);
        applyDockAppearance(&window, dock, colors, true);
        const std::array<QColor, 4> tones = themeSurfaceColors(colors, 2);
        QCOMPARE(browser->verticalScrollBar()->styleSheet(),
                 scrollBarStyleSheet(tones[0], tones[1], tones[2], tones[3]));
        QVERIFY(browser->cornerWidget());
        QCOMPARE(browser->cornerWidget()->palette().color(QPalette::Window), tones[0]);
    }
};

QUARK_TEST_MAIN(TestDockAppearance)
#include "tst_dockappearance.moc"
