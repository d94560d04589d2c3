// Styling utilities on a small window: a main window whose central widget is
// a root splitter "MainSplitContainer" with nested splitters, and dock-like
// rows of controls. Expected colours come from the theme file's background
// through the colour arithmetic; expected style sheets are written out here.
#include "appearance/styling.h"
#include "appearance/dockchromestyle.h"

#include "appearance/menuappearance.h"
#include "appearance/themecolors.h"
#include "settings.h"
#include "testhelper.h"
#include "themetestsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTreeView>

#include <memory>

namespace {

// A widget of the bit-field dock's class, known to the styling by name.
class BitFieldWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// Root splitter | (nested splitter: pane | (deep splitter: pane | pane)).
struct SplitterWindow {
    // setCentralWidget hands the root splitter to the window, and addWidget hands every pane and
    // inner splitter to the splitter holding it. The three pointers therefore need no delete and
    // dangle once the window is destroyed.
    QMainWindow window;
    QSplitter *root = new QSplitter(Qt::Horizontal);
    QSplitter *nested = new QSplitter(Qt::Vertical);
    QSplitter *deep = new QSplitter(Qt::Horizontal);

    // Each of the three splitters gets two children. Qt makes one handle per child, counting the
    // hidden one before the first child, so the tree holds 3 × 2 = 6 handles, the number
    // splitterHandles expects.
    SplitterWindow()
    {
        // The name has to be in place before applySplitterColors runs: windowWithoutRootSplitter
        // shows that a central splitter without it is left uncoloured.
        root->setObjectName(QStringLiteral("MainSplitContainer"));
        root->addWidget(new QWidget);
        root->addWidget(nested);
        nested->addWidget(new QWidget);
        nested->addWidget(deep);
        deep->addWidget(new QWidget);
        deep->addWidget(new QWidget);
        window.setCentralWidget(root);
    }
    // Outermost first. Tests loop over this list to check that the colours reach the inner
    // splitters and not just the root.
    QList<QSplitter *> splitters() const { return {root, nested, deep}; }
};

// Builds the widget for a row of dockSurfaceSkips. The result is a child or grandchild of the
// parent, which frees it. A name that matches no branch yields a plain QWidget, so a misspelt kind
// would be themed and fail its row, which expects no theming.
QWidget *makeWidget(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("button"))
        return new QPushButton(parent);
    if (kind == QLatin1String("item view"))
        return new QTreeView(parent);
    if (kind == QLatin1String("combo box"))
        return new QComboBox(parent);
    if (kind == QLatin1String("header view"))
        return new QHeaderView(Qt::Horizontal, parent);
    if (kind == QLatin1String("label"))
        return new QLabel(parent);
    if (kind == QLatin1String("line edit"))
        return new QLineEdit(parent);
    if (kind == QLatin1String("menu"))
        return new QMenu(parent);
    if (kind == QLatin1String("scroll bar"))
        return new QScrollBar(parent);
    if (kind == QLatin1String("bit field"))
        return new BitFieldWidget(parent);
    // The widget under test is the viewport, not the scroll area. The viewport is a plain QWidget
    // by class, so it can be told apart by its parent but not by its own type.
    if (kind == QLatin1String("viewport child")) {
        auto *area = new QScrollArea(parent);
        return area->viewport();
    }
    // Qt::Popup makes the parent widget a window of its own although it has a parent. The returned
    // child is a plain QWidget, and what sets it apart is the popup window around it.
    if (kind == QLatin1String("inside a popup")) {
        auto *popup = new QWidget(parent, Qt::Popup);
        return new QWidget(popup);
    }
    return new QWidget(parent);
}

// Background first, then foreground. The expected sheets spell them as #203040 and #e0d0c0; all
// six channels differ, so swapped colours or swapped channels show up in a comparison.
const ThemeColorPair SamplePair{QColor(0x20, 0x30, 0x40), QColor(0xe0, 0xd0, 0xc0)};

} // namespace

// The expected colours are worked out once in initTestCase and then only read. The Settings object
// is shared by the tests and some of them write to it, which is why init puts the two display
// settings back before each run.
class TestStyling : public QObject
{
    Q_OBJECT

private:
    // A member rather than a local, so that the directory outlives all the tests; QTemporaryDir
    // removes it when the test object is destroyed.
    QTemporaryDir home;
    // The expected ramp, with indices 0 to 5. The "level" numbers in the data tables are indices
    // into it.
    QList<QColor> tones;
    QColor primary;

private slots:
    // Qt Test runs this once before the other tests and skips them all if a check here fails. The
    // temporary home is set up before Settings::instance() is called, so the test's first use of
    // the settings already happens with that home in place.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
        Settings::instance()->colorSchemeName = QStringLiteral("One Dark");
        const QColor background = schemeFileBackground(QStringLiteral("One Dark"));
        QVERIFY(background.isValid());
        tones = surfaceTones(background);
        // The tests index the ramp with at() up to level 5, which asserts on an index out of
        // range. A ramp of another size is therefore stopped here, with a readable message.
        QCOMPARE(tones.size(), 6);
        // One Dark names no primary colour: the accent is derived from the background.
        primary = ColorUtils::accentColor(background);
        QVERIFY(primary.isValid());
    }

    // Runs before each test function and again before each data row. splitterHandles and
    // separatorProperties change these values, so without the reset the outcome of later tests
    // would depend on the order they run in.
    void init()
    {
        Settings *s = Settings::instance();
        s->editorDisplayStyle = 1;
        s->dockAppearance = 1;
    }

    // The return value tells whether a sheet was set. The second call passes the same text and
    // must return false without causing a style change, while clearing the sheet counts as a
    // change and returns true.
    void setStyleSheetIfChangedOnlyOnChange()
    {
        QWidget w;
        QVERIFY(setStyleSheetIfChanged(&w, QStringLiteral("QWidget { color: red; }")));
        // Created and installed after the first call, so that the style change of that call is not
        // counted.
        EventCounter polish({QEvent::StyleChange});
        w.installEventFilter(&polish);
        QVERIFY(!setStyleSheetIfChanged(&w, QStringLiteral("QWidget { color: red; }")));
        QCOMPARE(polish.count, 0);
        QVERIFY(setStyleSheetIfChanged(&w, QString()));
        // A null widget is accepted and reported as unchanged.
        QVERIFY(!setStyleSheetIfChanged(nullptr, QString()));
    }

    // Applying the same splitter colours again sets no sheet anywhere.
    void sameThemingTwiceSetsNoSheet()
    {
        SplitterWindow f;
        applySplitterColors(&f.window);
        // The first pass may set whatever it needs. The filters go in after it, so the count
        // covers the second pass alone.
        EventCounter restyled({QEvent::StyleChange});
        QList<QWidget *> watched;
        for (QSplitter *s : f.splitters())
            watched.append(s);
        // findChildren searches the whole tree, so the handles of the nested and deep splitters
        // are watched too.
        for (QSplitterHandle *h : f.window.findChildren<QSplitterHandle *>())
            watched.append(h);
        // Three entries are the splitters themselves, so more than three proves that handles were
        // found. Without this check an empty search would let the zero count below pass for
        // nothing.
        QVERIFY(watched.size() > 3);
        for (QWidget *w : watched)
            w->installEventFilter(&restyled);
        applySplitterColors(&f.window);
        QCOMPARE(restyled.count, 0);
    }

    // The column "set" says whether the palette has to be written. The first row is the special
    // one: the colours are equal, but the widget merely inherits them, so the palette must still
    // be set to make them its own.
    void paletteIfChanged_data()
    {
        QTest::addColumn<bool>("ownPalette");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("set");
        QTest::newRow("no palette of its own, equal colours") << false << "none" << true;
        QTest::newRow("own palette, equal colours") << true << "none" << false;
        QTest::newRow("own palette, one brush differs") << true << "brush" << true;
        QTest::newRow("own palette, resolve mask differs") << true << "mask" << true;
    }

    void paletteIfChanged()
    {
        QFETCH(bool, ownPalette);
        QFETCH(QString, change);
        QFETCH(bool, set);
        QWidget w;
        if (ownPalette) {
            QPalette own = w.palette();
            // Any explicit colour will do: it gives the widget a palette of its own with a resolve
            // mask that is not empty.
            own.setColor(QPalette::Window, Qt::darkBlue);
            w.setPalette(own);
        }
        // Without a palette of its own the widget is offered its own colours,
        // every brush marked as set.
        QPalette wanted = ownPalette ? w.palette() : resolvedPalette(w.palette());
        // One brush in a group and role that is seldom looked at. A comparison limited to the
        // active group or to the common roles would miss it and skip the update.
        if (change == QLatin1String("brush"))
            wanted.setColor(QPalette::Disabled, QPalette::ToolTipText, Qt::red);
        // Writing the same brush back changes no colour but marks the role as set in the resolve
        // mask. The two palettes then differ in the mask alone, which QPalette's operator== does
        // not look at.
        if (change == QLatin1String("mask"))
            wanted.setBrush(QPalette::Active, QPalette::Link, wanted.brush(QPalette::Active, QPalette::Link));
        // Installed after the widget's own palette is set, so the count covers just the call under
        // test.
        EventCounter changes({QEvent::PaletteChange});
        w.installEventFilter(&changes);
        setPaletteIfChanged(&w, wanted);
        // The two cases need different evidence. With an own palette, a PaletteChange event shows
        // that it was written. Without one, the question is whether the widget now holds its own,
        // which Qt records in WA_SetPalette.
        if (ownPalette)
            QCOMPARE(changes.count > 0, set);
        else
            QCOMPARE(w.testAttribute(Qt::WA_SetPalette), set);
        // The end state must match the wanted palette whether or not the call wrote anything; in
        // the "brush" row this colour is the red set above.
        QCOMPARE(w.palette().color(QPalette::Disabled, QPalette::ToolTipText),
                 wanted.color(QPalette::Disabled, QPalette::ToolTipText));
        // Checked on its own because equal colours do not imply an equal mask, and the mask
        // decides which roles still follow the parent.
        QCOMPARE(w.palette().resolveMask(), wanted.resolveMask());
    }

    // Three roles take the background and three the foreground, in all three colour groups, so a
    // disabled or inactive window looks the same as an active one.
    void paletteWithBackgroundSetsSixRoles()
    {
        const QPalette p = paletteWithBackground(QPalette(Qt::gray), SamplePair);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
                QCOMPARE(p.color(g, r), SamplePair.background);
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                QCOMPARE(p.color(g, r), SamplePair.foreground);
        }
        // A role outside the six keeps the value of the palette passed in.
        QCOMPARE(p.color(QPalette::Highlight), QPalette(Qt::gray).color(QPalette::Highlight));
    }

    // The surface's palette on every widget; its sheet rule (and the
    // property that selects it) only on a widget under a style sheet, and
    // none on a splitter. A widget moved out from under the sheet drops the
    // rule at its next surface.
    void themeSurface_data()
    {
        QTest::addColumn<bool>("splitter");
        QTest::addColumn<bool>("underSheet");
        QTest::newRow("splitter: palette only") << true << true;
        QTest::newRow("plain widget under a sheet: palette, property and sheet") << false << true;
        QTest::newRow("plain widget alone: palette and property, no sheet") << false << false;
    }

    void themeSurface()
    {
        QFETCH(bool, splitter);
        QFETCH(bool, underSheet);
        QWidget outer;
        // The rule matches labels and thus not the widget under test. The presence of a sheet
        // above the widget is what counts, not whether one of its rules applies.
        if (underSheet)
            outer.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        QWidget *w = splitter ? static_cast<QWidget *>(new QSplitter(&outer)) : new QWidget(&outer);
        const QColor color(0x12, 0x34, 0x56);
        applyThemeSurface(w, color);
        // Reading the inactive group shows that the colour is not limited to the active one.
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
            QCOMPARE(w->palette().color(QPalette::Inactive, r), color);
        QVERIFY(w->autoFillBackground());
        QVERIFY(w->testAttribute(Qt::WA_StyledBackground));
        // isValid() asks whether the property was set at all, so a splitter must not carry it even
        // with the value false.
        QCOMPARE(w->property("quarkulatorThemeSurfaceBackground").isValid(), !splitter);
        const QString rule = QStringLiteral("QWidget[quarkulatorThemeSurfaceBackground=\"true\"] { background-color: #123456; }");
        // The rule selects on the property rather than on the bare class, so child widgets without
        // the property do not match it. For the colour (0x12, 0x34, 0x56) the sheet holds #123456.
        QCOMPARE(w->styleSheet(), !splitter && underSheet ? rule : QString());
        // The rest needs a widget that has received the rule, which is just the plain widget under
        // a sheet.
        if (splitter || !underSheet)
            return;
        // Taking the parent away removes the sheet from above the widget, and also the owner that
        // would free it, hence the delete at the end.
        w->setParent(nullptr);
        applyThemeSurface(w, color);
        QVERIFY(w->styleSheet().isEmpty());
        delete w;
    }

    // The sheets above a widget: the application's or an ancestor's, not
    // its own.
    void styleSheetAboveAWidget()
    {
        // Three levels, so that the sheet on the outermost widget has to be found past a parent
        // that has none.
        QWidget outer;
        QWidget middle(&outer);
        QWidget inner(&middle);
        // The widget's own sheet is set first and must not count: the answer is still false with
        // it in place.
        inner.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        QVERIFY(!styleSheetAbove(&inner));
        outer.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        QVERIFY(styleSheetAbove(&inner));
        outer.setStyleSheet(QString());
        // The application object is shared by all tests in this program. Its sheet is saved and
        // put back, because a sheet left behind would place every later widget under a style
        // sheet.
        const QString saved = qApp->styleSheet();
        qApp->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
        QVERIFY(styleSheetAbove(&outer));
        qApp->setStyleSheet(saved);
    }

    // A background from a style sheet would paint over the palette's colour. The own sheet
    // therefore has to go for the pair's background to show.
    void windowBackgroundClearsOwnSheet()
    {
        QWidget w;
        w.setStyleSheet(QStringLiteral("QWidget { background: red; }"));
        applyWindowBackground(&w, SamplePair);
        QVERIFY(w.styleSheet().isEmpty());
        QCOMPARE(w.palette().color(QPalette::Window), SamplePair.background);
        QCOMPARE(w.palette().color(QPalette::WindowText), SamplePair.foreground);
        QVERIFY(w.autoFillBackground());
    }

    void dockSurfaceSkips_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("themed");
        // The row name doubles as the argument for makeWidget, so these strings must match its
        // branches exactly.
        for (const char *kind : {"button", "item view", "combo box", "header view", "label", "line edit", "menu",
                                 "scroll bar", "bit field", "viewport child", "inside a popup"})
            QTest::newRow(kind) << QString::fromLatin1(kind) << false;
        // "plain" matches no branch of makeWidget and so reaches the plain QWidget at its end.
        QTest::newRow("plain widget") << QStringLiteral("plain") << true;
    }

    void dockSurfaceSkips()
    {
        QFETCH(QString, kind);
        QFETCH(bool, themed);
        QWidget parent;
        QWidget *w = makeWidget(kind, &parent);
        // Taken before the call, since a skipped widget must keep exactly the sheet it had, not
        // merely end up without one.
        const QString sheetBefore = w->styleSheet();
        applyDockSurface(w, SamplePair);
        // A property that was never set reads as an invalid variant, which toBool() turns into
        // false.
        QCOMPARE(w->property("quarkulatorDockSurface").toBool(), themed);
        if (themed) {
            QCOMPARE(w->styleSheet(),
                     QStringLiteral("QWidget[quarkulatorDockSurface=\"true\"] { background-color: #203040; color: #e0d0c0; }"));
            QCOMPARE(w->palette().color(QPalette::Base), SamplePair.background);
        } else {
            // A skipped widget is checked in both channels: neither its sheet nor its palette may
            // have been touched.
            QCOMPARE(w->styleSheet(), sheetBefore);
            QVERIFY(w->palette().color(QPalette::Base) != SamplePair.background);
        }
    }

    // The row holding the control becomes a dock surface, its labels take
    // the pair's colours; other rows stay as they were.
    void dockControlRow()
    {
        // The widgets below are created without a parent. Adding them to an installed layout makes
        // them children of the layout's widget, so the dock on the stack ends up owning the row
        // and, through it, the label and the combo box.
        QWidget dock;
        auto *outer = new QVBoxLayout(&dock);
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        auto *label = new QLabel(QStringLiteral("Domain"));
        auto *combo = new QComboBox;
        rowLayout->addWidget(label);
        rowLayout->addWidget(combo);
        // Sits directly in the dock, beside the row and not in it, to show where the recolouring
        // stops.
        auto *otherLabel = new QLabel(QStringLiteral("elsewhere"));
        outer->addWidget(row);
        outer->addWidget(otherLabel);
        applyDockControlRow(&dock, combo, SamplePair);
        QVERIFY(row->property("quarkulatorDockSurface").toBool());
        // The container passed in is the limit of the search and does not become a surface itself.
        QVERIFY(!dock.property("quarkulatorDockSurface").isValid());
        // The label gets the colours both as a sheet of its own and in its palette, while the
        // combo box in the same row gets no sheet.
        QCOMPARE(label->styleSheet(), QStringLiteral("QLabel { background-color: #203040; color: #e0d0c0; }"));
        QCOMPARE(label->palette().color(QPalette::WindowText), SamplePair.foreground);
        QVERIFY(otherLabel->styleSheet().isEmpty());
        QVERIFY(combo->styleSheet().isEmpty());
        // With either pointer null the call has to return without touching anything; reaching the
        // end of the test is the check.
        applyDockControlRow(&dock, nullptr, SamplePair);
        applyDockControlRow(nullptr, combo, SamplePair);
    }

    // Entry k of the result is level start + k, limited to 0 to 5. From 4 the levels 4, 5, 6, 7
    // become 4, 5, 5, 5, and from -2 the levels -2, -1, 0, 1 become 0, 0, 0, 1.
    void surfaceColors_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("from 4") << 4 << QList<int>{4, 5, 5, 5};
        QTest::newRow("from 0") << 0 << QList<int>{0, 1, 2, 3};
        QTest::newRow("from -2") << -2 << QList<int>{0, 0, 0, 1};
        QTest::newRow("from 7") << 7 << QList<int>{5, 5, 5, 5};
    }

    // Colours are compared through rgb() because QColor's operator== also compares the colour
    // model and 16-bit components, which can differ for the same 8-bit colour.
    void surfaceColors()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, levels);
        const std::array<QColor, 4> colors = themeSurfaceColors(themeColorsFromSettings(Settings::instance()), start);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(colors[k].rgb(), tones.at(levels.at(k)).rgb());
    }

    // A default ThemeColors has no levels to pick from. The result still has four entries, all
    // invalid, instead of an index out of range.
    void surfaceColorsOfEmptyRamp()
    {
        for (const QColor &c : themeSurfaceColors(ThemeColors(), 2))
            QVERIFY(!c.isValid());
    }

    // The arguments are track, handle, hovered handle and pressed handle. Four distinct colours
    // show where each one lands; the track colour also fills the line and page parts. The sheet is
    // compared as text, so even a changed blank fails.
    void scrollBarSheet()
    {
        QCOMPARE(scrollBarStyleSheet(QColor(0x010203), QColor(0x040506), QColor(0x070809), QColor(0x0a0b0c)),
                 QStringLiteral(
                     "QScrollBar:vertical { background: #010203; border: 0; margin: 0; width: 10px;}"
                     "QScrollBar:horizontal { background: #010203; border: 0; margin: 0; height: 10px;}"
                     "QScrollBar::handle:vertical, QScrollBar::handle:horizontal { background: #040506; border: 0; "
                     "border-radius: 4px; min-height: 20px; min-width: 20px;}"
                     "QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: #070809;}"
                     "QScrollBar::handle:vertical:pressed, QScrollBar::handle:horizontal:pressed { background: #0a0b0c;}"
                     "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical,QScrollBar::add-line:horizontal, "
                     "QScrollBar::sub-line:horizontal { background: #010203; border: 0; width: 0; height: 0;}"
                     "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical,QScrollBar::add-page:horizontal, "
                     "QScrollBar::sub-page:horizontal { background: #010203;}"));
    }

    // The handle level depends on the editor style: 1 takes level 3 of the ramp and 0 takes level
    // 2.
    void splitterHandles_data()
    {
        QTest::addColumn<int>("editorStyle");
        QTest::addColumn<int>("level");
        QTest::newRow("Classic") << 1 << 3;
        QTest::newRow("Modern") << 0 << 2;
    }

    // Every splitter of the tree takes the level's colour for its handles,
    // the primary colour for a hovered or pressed one, and every handle
    // follows the pointer; none takes a style sheet, which would send the
    // panes through Qt's style-sheet engine.
    void splitterHandles()
    {
        QFETCH(int, editorStyle);
        QFETCH(int, level);
        // Must be written before applySplitterColors, which takes its colours from the settings at
        // the time of the call. The init function undoes it for the next row.
        Settings::instance()->editorDisplayStyle = editorStyle;
        SplitterWindow f;
        applySplitterColors(&f.window);
        for (QSplitter *s : f.splitters()) {
            QCOMPARE(s->property(SplitterHandleColorProperty).value<QColor>().rgb(), tones.at(level).rgb());
            QCOMPARE(s->property(SplitterHandleActiveColorProperty).value<QColor>().rgb(), primary.rgb());
            QVERIFY(s->styleSheet().isEmpty());
        }
        const QList<QSplitterHandle *> handles = f.window.findChildren<QSplitterHandle *>();
        // Guards the loop below against an empty or partial list: two handles for each of the
        // three splitters.
        QCOMPARE(handles.size(), 6);
        for (QSplitterHandle *h : handles) {
            // Without WA_Hover Qt would not repaint the handle when the pointer enters or leaves
            // it, and the active colour would not appear on hover.
            QVERIFY(h->testAttribute(Qt::WA_Hover));
            QVERIFY(h->styleSheet().isEmpty());
        }
    }

    void splitterHandlePainting_data()
    {
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("expected");
        const QColor normal(0x12, 0x34, 0x56), active(0xab, 0xcd, 0xef);
        QTest::newRow("normal") << true << int(QStyle::State_Enabled) << normal;
        QTest::newRow("hovered") << true << int(QStyle::State_Enabled | QStyle::State_MouseOver) << active;
        QTest::newRow("pressed") << true << int(QStyle::State_Enabled | QStyle::State_Sunken) << active;
        // The invalid colour is a filler. This row is compared with the base style's drawing and
        // does not read it.
        QTest::newRow("splitter without colours: the base style") << false << int(QStyle::State_Enabled) << QColor();
        // State -1: the handle of a real splitter paints itself.
        QTest::newRow("a splitter's own handle") << true << -1 << normal;
    }

    // The dock chrome style fills a handle of a splitter with colours in
    // the normal colour, or the active one while hovered or pressed, over
    // its whole rectangle; other splitters' handles are the base style's.
    void splitterHandlePainting()
    {
        QFETCH(bool, coloured);
        QFETCH(int, state);
        QFETCH(QColor, expected);
        DockChromeStyle style(QStyleFactory::create(QStringLiteral("fusion")));
        QSplitter splitter;
        if (coloured)
            setSplitterHandleColors(&splitter, QColor(0x12, 0x34, 0x56), QColor(0xab, 0xcd, 0xef));
        // Differs from both handle colours, so a pixel that was painted cannot be mistaken for one
        // that was not.
        const QColor background(0x01, 0x02, 0x03);
        QStyleOption option;
        // Covers x 1 to 4 and y 1 to 3 of the 6 × 5 image, leaving a border one pixel wide on all
        // sides that reveals painting outside the rectangle.
        option.rect = QRect(1, 1, 4, 3);
        option.state = QStyle::State(state);
        option.palette = splitter.palette();
        // Draws with whichever style is passed in, on the same background and with the same
        // option, so that two results can be compared pixel by pixel.
        const auto drawn = [&](const QStyle &by) {
            QImage image(6, 5, QImage::Format_RGB32);
            image.fill(background);
            QPainter painter(&image);
            by.drawControl(QStyle::CE_Splitter, &option, &painter, &splitter);
            return image;
        };
        if (state < 0) {
            // The handle asks its splitter's style to draw it, for the splitter.
            QSplitter real;
            // setStyle does not take ownership. The style is declared before this splitter and so
            // outlives it.
            real.setStyle(&style);
            setSplitterHandleColors(&real, QColor(0x12, 0x34, 0x56), QColor(0xab, 0xcd, 0xef));
            real.setHandleWidth(4);
            real.addWidget(new QWidget);
            real.addWidget(new QWidget);
            real.resize(40, 20);
            // Index 1 is the handle between the two panes; index 0 is the one before the first
            // pane, which Qt keeps hidden.
            QSplitterHandle *handle = real.handle(1);
            // The splitter is never shown, so the handle is given its size here rather than left
            // to a layout pass.
            handle->resize(4, 20);
            const QImage painted = handle->grab().toImage();
            // The middle is taken from the image's own size, because a grab is scaled by the
            // device pixel ratio and may be larger than 4 × 20.
            QCOMPARE(painted.pixel(painted.width() / 2, painted.height() / 2), expected.rgb());
            return;
        }
        const QImage image = drawn(style);
        if (!coloured) {
            // A fresh base style gives the reference picture: for a splitter without colours the
            // chrome style must draw exactly the same.
            const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
            QCOMPARE(image, drawn(*base));
            return;
        }
        // Checks both directions at once: inside the rectangle nothing may be left unfilled, and
        // outside it nothing may be painted.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), option.rect.contains(x, y) ? expected.rgb() : background.rgb());
    }

    // The central widget is a splitter here but lacks the object name, and then neither the
    // window's separator properties nor a sheet is set.
    void windowWithoutRootSplitter()
    {
        QMainWindow window;
        window.setCentralWidget(new QSplitter);
        applySplitterColors(&window);
        QVERIFY(!window.property("quarkulatorDockSeparatorStrokeWidth").isValid());
        QVERIFY(window.centralWidget()->styleSheet().isEmpty());
    }

    void separatorProperties_data()
    {
        QTest::addColumn<int>("dockAppearance");
        QTest::newRow("themed docks") << 1;
        QTest::newRow("system docks") << 0;
    }

    // The separator colours travel as dynamic properties on the main window. Themed docks take
    // them from the ramp and the accent, system docks from the application's palette.
    void separatorProperties()
    {
        QFETCH(int, dockAppearance);
        Settings::instance()->dockAppearance = dockAppearance;
        SplitterWindow f;
        applySplitterColors(&f.window);
        const QPalette system = QApplication::palette(&f.window);
        const QVariant normal = f.window.property("quarkulatorDockSeparatorNormalColor");
        const QVariant active = f.window.property("quarkulatorDockSeparatorActiveColor");
        const QVariant background = f.window.property("quarkulatorDockSeparatorBackgroundColor");
        const QVariant width = f.window.property("quarkulatorDockSeparatorStrokeWidth");
        if (dockAppearance == 1) {
            // Level 3 is also what splitterHandles expects for editor style 1, the value init has
            // set.
            QCOMPARE(normal.value<QColor>().rgb(), tones.at(3).rgb());
            QCOMPARE(active.value<QColor>().rgb(), primary.rgb());
            // Two different checks: the property exists, yet the colour in it is invalid. Themed
            // docks thus state that there is no background, instead of leaving the property unset.
            QVERIFY(background.isValid() && !background.value<QColor>().isValid());
            QCOMPARE(width.toInt(), 2);
        } else {
            QCOMPARE(normal.value<QColor>(), system.color(QPalette::Mid));
            QCOMPARE(active.value<QColor>(), system.color(QPalette::Highlight));
            QCOMPARE(background.value<QColor>(), system.color(QPalette::Window));
            QCOMPARE(width.toInt(), 1);
        }
    }

    void popupColors_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::addColumn<int>("borderLevel");
        QTest::newRow("themed, border 4") << 1 << 4;
        QTest::newRow("themed, border 5") << 1 << 5;
        QTest::newRow("system") << 0 << 4;
    }

    // The border level moves the border alone; background and text stay tied to level 3 in both
    // themed rows.
    void popupColors()
    {
        QFETCH(int, appearance);
        QFETCH(int, borderLevel);
        const PopupThemeColors colors =
            popupThemeColors(themeColorsFromSettings(Settings::instance()), appearance, borderLevel);
        // Without theming all colours are invalid and the corner radius is 0. The border level has
        // no effect, so the row ends here.
        if (appearance == 0) {
            QVERIFY(!colors.background.isValid() && !colors.text.isValid() && !colors.border.isValid());
            QCOMPARE(colors.cornerRadius, 0);
            return;
        }
        QCOMPARE(colors.background.rgb(), tones.at(3).rgb());
        // The text colour is derived from the popup's background and is not a level of its own.
        QCOMPARE(colors.text.rgb(), textOn(tones.at(3)).rgb());
        QCOMPARE(colors.border.rgb(), tones.at(borderLevel).rgb());
        QCOMPARE(colors.cornerRadius, 8);
    }
};

// The moc output has to be included after this because classes with Q_OBJECT are defined in this
// source file and not in a header.
QUARK_TEST_MAIN(TestStyling)
#include "tst_styling.moc"
