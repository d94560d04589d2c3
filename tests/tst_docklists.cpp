// Dock lists in a main window: a list view and a three-column tree (its
// first column hidden) in two tabified docks. Hover repaints, hover and
// selection colours (probed in grabbed pixels), the palette fallbacks,
// scripted item text, the no-match label, column overflow and the exposure
// of docks that are closed or tabbed behind another.
#include "appearance/docklists.h"

#include "settings.h"
#include "testhelper.h"
#include "themetestsupport.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStringListModel>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The size is set in pixels, not points, so row heights and glyph positions do not follow the
// screen's resolution. The overflow and text probes below depend on that.
QFont listFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return font;
}

// Records the region of every paint event of the widget it watches.
class PaintRecorder : public QObject
{
public:
    // Returning false passes the event on, so the viewport still paints normally while it is being
    // watched. The region is added to what earlier events left, because one hover change may
    // arrive as several paint events.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    // Union of the regions seen so far, in the watched widget's coordinates. It starts empty, so
    // isEmpty() means that no paint event has come yet.
    QRegion painted;
};

// Delivers the move synchronously through sendEvent, so callers can read the hovered row and the
// cursor shape on the next line. The real pointer stays where it is, and no button is held. The
// position is in viewport coordinates, as visualRect gives it.
void moveMouse(QWidget *viewport, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
}

// Counterpart of moveMouse: the viewport handles the leave before this returns, with no turn of
// the event loop.
void leave(QWidget *viewport)
{
    QEvent leaveEvent(QEvent::Leave);
    QCoreApplication::sendEvent(viewport, &leaveEvent);
}

// The number in a text equals the model row: rowTexts(3) gives "Row 0", "Row 1" and "Row 2".
QStringList rowTexts(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("Row %1").arg(i);
    return texts;
}

// A tree of three columns with short texts, the first column hidden.
QTreeWidget *makeTree(QWidget *parent)
{
    // The parent owns the tree. A null parent is allowed when the caller hands the tree on at
    // once, as the tabbed dock test does with setWidget. Rows run from 0 to 5, which bounds the
    // rows a test may probe.
    auto *tree = new QTreeWidget(parent);
    tree->setFont(listFont());
    tree->setColumnCount(3);
    tree->setRootIsDecorated(false);
    tree->setHeaderHidden(true);
    for (int i = 0; i < 6; ++i)
        tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")}));
    // With column 0 hidden, a row's rectangle has to be built from columns 1 and 2. Code that took
    // column 0 for the whole row would get no usable area here.
    tree->setColumnHidden(0, true);
    tree->header()->resizeSection(1, 90);
    tree->header()->resizeSection(2, 90);
    return tree;
}

// A dock list of the model's rows at the window's top left.
QListView *makeList(QWidget *window, QStringListModel *model, const QSize &size)
{
    // The view does not take ownership of the model; in the tests it lives on the caller's stack.
    // The dock list treatment comes last, when model and geometry are in place.
    auto *list = new QListView(window);
    list->setModel(model);
    list->setGeometry(QRect(QPoint(0, 0), size));
    makeDockList(list);
    return list;
}

QColor pixelAt(const QImage &image, const QPoint &p)
{
    // QColor built from a QRgb drops the alpha value, so the result is opaque and compares equal
    // to the opaque colours set in the tests. The point is in image pixels, which match widget
    // coordinates at a device pixel ratio of 1.
    return QColor(image.pixel(p));
}

} // namespace

// Each test builds its own window on the stack and drives the views with synthetic events. What a
// view did is read back through its dockListHoveredRow property, the viewport's cursor and grabbed
// images, so renaming the property or a colour property breaks these tests.
class TestDockLists : public QObject
{
    Q_OBJECT

private:
    // A member, so that the folder lasts for the whole run: QTemporaryDir removes it when it is
    // destroyed.
    QTemporaryDir home;

    // The rectangle a row covers in the tree: its visible columns united.
    static QRect treeRow(QTreeWidget *tree, int row)
    {
        // Column 1 starts at the left edge because column 0 is hidden. If it covers x 0 to 89 and
        // column 2 starts at 90, the union runs from 0 to the end of column 2.
        return tree->visualRect(tree->model()->index(row, 1)).united(tree->visualRect(tree->model()->index(row, 2)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Must come before the first use of Settings, which is in init(), so that the run works
        // with its own folder.
        useOwnHome(home);
        // Pins the style, since the platform's own style would change the pixels that are
        // compared. The application takes ownership of the style object.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    // Runs before each test function and each data row. It puts back the value 1 after
    // systemLookPaintsAsPlainDelegate has switched to 0, so the order of the tests does not
    // matter.
    void init() { Settings::instance()->dockAppearance = 1; }

    void hoverRepaintsOldAndNewRowOnly_data()
    {
        QTest::addColumn<bool>("useTree");
        QTest::newRow("list") << false;
        QTest::newRow("tree, first column hidden") << true;
    }

    // Moves the hover from row 2 to row 5 and compares the painted region exactly. Painting too
    // much fails as well as painting too little.
    void hoverRepaintsOldAndNewRowOnly()
    {
        QFETCH(bool, useTree);
        QWidget window;
        QAbstractItemView *view = nullptr;
        QStringListModel listModel(rowTexts(10));
        if (useTree) {
            view = makeTree(&window);
        } else {
            // Built by hand instead of through makeList, because makeList already calls
            // makeDockList and both branches share the call below.
            auto *list = new QListView(&window);
            list->setFont(listFont());
            list->setModel(&listModel);
            view = list;
        }
        view->setGeometry(0, 0, 240, 200);
        makeDockList(view);
        window.resize(240, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *viewport = view->viewport();
        // Spans the visible columns of a row: column 0 for the list, columns 1 to 2 for the tree.
        // It asks the view again on each call, so it follows the current layout.
        auto rowRect = [&](int row) {
            const QModelIndex first = view->model()->index(row, useTree ? 1 : 0);
            const QModelIndex last = view->model()->index(row, useTree ? 2 : 0);
            return view->visualRect(first).united(view->visualRect(last));
        };

        moveMouse(viewport, rowRect(2).center());
        QCOMPARE(view->property("dockListHoveredRow").toInt(), 2);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        // Lets the paints of the first exposure and of hovering row 2 run before the recorder is
        // installed. Otherwise the whole viewport could end up in the recorded region.
        QTest::qWait(50);

        PaintRecorder recorder;
        viewport->installEventFilter(&recorder);
        moveMouse(viewport, rowRect(5).center());
        QCOMPARE(view->property("dockListHoveredRow").toInt(), 5);
        QTRY_VERIFY(!recorder.painted.isEmpty());
        // The line above is satisfied by the first paint event. The extra wait collects later ones
        // too, so a late repaint of other rows would be noticed.
        QTest::qWait(50);
        viewport->removeEventFilter(&recorder);

        // Each row is expected with a margin of 2 pixels on every side. The two rectangles stay
        // separate parts of the region; their bounding box would take in rows 3 and 4. Both sides
        // are clipped to the viewport below, because the margin reaches past its left edge.
        const QRegion expected = QRegion(rowRect(2).adjusted(-2, -2, 2, 2)) + rowRect(5).adjusted(-2, -2, 2, 2);
        QCOMPARE(recorder.painted.intersected(viewport->rect()), expected.intersected(viewport->rect()));
        for (int row : {0, 3, 4, 7})
            QVERIFY2(!recorder.painted.contains(rowRect(row).center()), qPrintable(QString::number(row)));
    }

    // Covers the two ways to lose the hover: the pointer leaves the viewport, or it moves to a
    // place inside it where there is no row. Both must give -1 and the arrow cursor.
    void leavingAndBlankSpace()
    {
        QWidget window;
        QStringListModel model(rowTexts(3));
        QListView *list = makeList(&window, &model, QSize(200, 200));
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *viewport = list->viewport();
        // -1 stands for no hovered row, and it is already set before the first mouse event.
        QCOMPARE(list->property("dockListHoveredRow").toInt(), -1);
        const QPoint row1 = list->visualRect(model.index(1, 0)).center();

        moveMouse(viewport, row1);
        QCOMPARE(list->property("dockListHoveredRow").toInt(), 1);
        leave(viewport);
        QCOMPARE(list->property("dockListHoveredRow").toInt(), -1);
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);

        // The leave cleared the hover, so row 1 is hovered again; without this the next check
        // would pass with nothing to clear.
        moveMouse(viewport, row1);
        // 40 pixels below the last of three rows, still inside the 200 pixel high view, where
        // indexAt finds no item.
        const QPoint blank(20, list->visualRect(model.index(2, 0)).bottom() + 40);
        moveMouse(viewport, blank);
        QCOMPARE(list->property("dockListHoveredRow").toInt(), -1);
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
    }

    void hoverAndSelectionPixels()
    {
        QWidget window;
        QTreeWidget *tree = makeTree(&window);
        tree->setGeometry(0, 0, 240, 200);
        makeDockList(tree);
        // The three colours differ clearly from each other and from the base, so a probed pixel
        // tells which state was painted.
        const QColor hover(0x20, 0x80, 0x20);
        const QColor inactiveSelection(0x80, 0x20, 0x20);
        const QColor activeSelection(0x20, 0x20, 0x80);
        tree->setProperty("dockListHoverBackground", hover);
        // A colour name converts to a colour as well.
        tree->setProperty("dockListInactiveSelectionBackground", inactiveSelection.name());
        tree->setProperty("dockListActiveSelectionBackground", activeSelection);
        window.resize(240, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QRect row1 = treeRow(tree, 1);
        moveMouse(tree->viewport(), row1.center());
        // grab() renders the viewport at once, so the image shows the hover without waiting for a
        // paint event.
        QImage image = tree->viewport()->grab().toImage();
        const int y = row1.center().y();
        // Across both visible columns, inset by one pixel at the row's ends.
        for (int x : {row1.left() + 1, row1.left() + 60, row1.center().x(), row1.right() - 30, row1.right() - 1})
            QCOMPARE(pixelAt(image, QPoint(x, y)), hover);
        // The hover shape starts one pixel in, so the outermost pixels at the left and at the top
        // still show the background, while one pixel further down is already filled.
        QVERIFY(pixelAt(image, QPoint(row1.left(), y)) != hover);
        QVERIFY(pixelAt(image, QPoint(row1.center().x(), row1.top())) != hover);
        QVERIFY(pixelAt(image, QPoint(row1.center().x(), row1.top() + 1)) == hover);
        // Rounded: the corner pixel inside the inset stays clear.
        QVERIFY(pixelAt(image, QPoint(row1.left() + 1, row1.top() + 1)) != hover);
        // Other rows are not hovered.
        QVERIFY(pixelAt(image, QPoint(row1.center().x(), treeRow(tree, 3).center().y())) != hover);

        // Hovered and selected: the selection colour wins.
        tree->setCurrentItem(tree->topLevelItem(1));
        // setCurrentItem also selects the item, and the pointer is still over row 1. Without the
        // focus the view must use the inactive selection colour, here given as a name.
        tree->clearFocus();
        image = tree->viewport()->grab().toImage();
        QCOMPARE(pixelAt(image, QPoint(row1.right() - 4, y)), inactiveSelection);
        // Unlike the hover shape, the selection reaches the row's first pixel, the same one that
        // had to be free of the hover colour above.
        QCOMPARE(pixelAt(image, QPoint(row1.left(), y)), inactiveSelection);

        window.activateWindow();
        tree->setFocus();
        // The active colour can be checked only with real focus. The skip comes last, so the
        // checks before it have already run.
        if (!tree->hasFocus())
            QSKIP("the platform gives no focus to the window");
        image = tree->viewport()->grab().toImage();
        QCOMPARE(pixelAt(image, QPoint(row1.right() - 4, y)), activeSelection);
    }

    void systemLookPaintsAsPlainDelegate()
    {
        // Appearance 0 is the system look; init() sets it back to 1 for the next test.
        Settings::instance()->dockAppearance = 0;
        QWidget window;
        QTreeWidget *dockTree = makeTree(&window);
        QTreeWidget *plainTree = makeTree(&window);
        dockTree->setGeometry(0, 0, 200, 160);
        plainTree->setGeometry(200, 0, 200, 160);
        makeDockList(dockTree);
        makeDockList(plainTree);
        // Both trees go through makeDockList and differ in the delegate alone, which is replaced
        // afterwards. The view does not own a delegate, so plainTree is made its parent to delete
        // it.
        plainTree->setItemDelegate(new QStyledItemDelegate(plainTree));
        for (QTreeWidget *tree : {dockTree, plainTree}) {
            // A strong hover colour: had the dock delegate used it in this mode, the two images
            // would differ. Selecting row 2 and hovering row 1 puts both states into one
            // comparison.
            tree->setProperty("dockListHoverBackground", QColor(Qt::green));
            tree->setCurrentItem(tree->topLevelItem(2));
        }
        window.resize(400, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        moveMouse(dockTree->viewport(), treeRow(dockTree, 1).center());
        moveMouse(plainTree->viewport(), treeRow(plainTree, 1).center());
        QCOMPARE(dockTree->viewport()->grab().toImage(), plainTree->viewport()->grab().toImage());
    }

    void hoverFallback_data()
    {
        QTest::addColumn<int>("lightness");
        QTest::addColumn<QColor>("expected");
        // A light base is darkened and a dark one lightened: grey 200 divided by 1.08 gives about
        // 185, and grey 40 times 1.35 gives 54.
        const QColor light = QColor::fromHsl(0, 0, 200);
        const QColor dark = QColor::fromHsl(0, 0, 40);
        QTest::newRow("light base") << 200 << light.darker(108);
        QTest::newRow("dark base") << 40 << dark.lighter(135);
    }

    void hoverFallback()
    {
        QFETCH(int, lightness);
        QFETCH(QColor, expected);
        QWidget window;
        QTreeWidget *tree = makeTree(&window);
        tree->setGeometry(0, 0, 240, 200);
        makeDockList(tree);
        QPalette palette = tree->palette();
        const QColor base = QColor::fromHsl(0, 0, lightness);
        palette.setColor(QPalette::Base, base);
        // With the highlight equal to the base, no tint of the highlight can stand out, so the
        // hover has to differ by lightness. No hover property is set in this test.
        palette.setColor(QPalette::Highlight, base);
        tree->setPalette(palette);
        window.resize(240, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect row = treeRow(tree, 2);
        moveMouse(tree->viewport(), row.center());
        const QImage image = tree->viewport()->grab().toImage();
        // Compared as rgb() because QColor's equality also looks at the colour model: the expected
        // colour was made with fromHsl, the probed one from RGB.
        QCOMPARE(pixelAt(image, QPoint(row.right() - 4, row.center().y())).rgb(), expected.rgb());
        QCOMPARE(pixelAt(image, QPoint(row.right() - 4, treeRow(tree, 4).center().y())).rgb(), base.rgb());
    }

    // "m²" is drawn as m with a raised 2 and sized like "m2".
    void scriptedItemText()
    {
        QWidget window;
        QStringListModel scriptedModel({QString::fromUtf16(u"m\u00B2")});
        QStringListModel plainModel({QStringLiteral("m2")});
        auto *scripted = new QListView(&window);
        auto *plain = new QListView(&window);
        scripted->setModel(&scriptedModel);
        plain->setModel(&plainModel);
        // Both lists get the same font, focus policy and property, so the text is the one
        // difference between them.
        for (QListView *list : {scripted, plain}) {
            list->setFont(listFont());
            list->setFocusPolicy(Qt::NoFocus); // no current-item frame around the ink
            makeDockList(list);
            list->setProperty("scriptedItemText", true);
        }
        scripted->setGeometry(0, 0, 120, 60);
        plain->setGeometry(120, 0, 120, 60);
        window.resize(240, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(scripted->sizeHintForIndex(scriptedModel.index(0, 0)),
                 plain->sizeHintForIndex(plainModel.index(0, 0)));

        // The lowest inked row under the first and under the last three inked
        // columns: the letter m and the digit 2.
        auto letterAndDigitBottoms = [](QListView *list) {
            // The bottom right corner serves as the background sample, so it must be free of ink.
            // For each image column the last differing row is kept, and -1 means a blank column.
            const QImage image = list->viewport()->grab().toImage();
            const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
            QList<int> bottoms(image.width(), -1);
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixel(x, y) != background)
                        bottoms[x] = y;
            QList<int> inked;
            for (int x = 0; x < image.width(); ++x)
                if (bottoms.at(x) >= 0)
                    inked.append(bottoms.at(x));
            // Fewer than six inked columns would let the letter's three and the digit's three
            // overlap or run out of range. The pair of -1 marks this.
            if (inked.size() < 6)
                return std::pair{-1, -1};
            // y grows downwards, so the largest value is the lowest ink. Bottoms of 14, 14, 14, 9,
            // 9, 9 give letter 14 and digit 9.
            const int letter = std::max({inked.at(0), inked.at(1), inked.at(2)});
            const int digit = std::max({inked.at(inked.size() - 1), inked.at(inked.size() - 2), inked.at(inked.size() - 3)});
            return std::pair{letter, digit};
        };
        const auto [plainLetter, plainDigit] = letterAndDigitBottoms(plain);
        const auto [scriptedLetter, scriptedDigit] = letterAndDigitBottoms(scripted);
        // Without this check two failed measurements of -1 would pass as one shared baseline
        // below.
        QVERIFY(plainLetter >= 0 && scriptedLetter >= 0);
        // Plain: one baseline. Scripted: the digit sits clearly above the letter's baseline.
        QVERIFY2(qAbs(plainLetter - plainDigit) <= 1, qPrintable(QStringLiteral("%1 %2").arg(plainLetter).arg(plainDigit)));
        // The digit must end at least 3 pixels higher: with the letter at 20, a digit at 17 passes
        // and one at 18 fails.
        QVERIFY2(scriptedDigit < scriptedLetter - 2,
                 qPrintable(QStringLiteral("%1 %2").arg(scriptedLetter).arg(scriptedDigit)));
    }

    void noMatchLabel()
    {
        QWidget window;
        QStringListModel model(rowTexts(4));
        QListView *list = makeList(&window, &model, QSize(200, 150));
        auto *label = new QLabel(QStringLiteral("No match found"), &window);
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Moves the label from the window into the list's viewport. Qt hides a widget when its
        // parent changes, so the visibility check below also covers that it is shown again.
        styleDockListNoMatchLabel(list, label);
        QCOMPARE(label->parentWidget(), list->viewport());
        QVERIFY(label->isVisible());
        QCOMPARE(label->geometry(), list->viewport()->rect());
        QCOMPARE(label->styleSheet(), QStringLiteral("QLabel { background: transparent; color: %1; }")
                                          .arg(list->palette().color(QPalette::Text).name()));

        list->resize(260, 240);
        // The label must follow the viewport when the list is resized; the wait allows for a
        // layout that settles later.
        QTRY_COMPARE(label->geometry(), list->viewport()->rect());
        QCOMPARE(label->width(), list->viewport()->width());

        // A click on a row goes through the label to the list.
        const QPoint row = list->visualRect(model.index(2, 0)).center();
        // Sent to the window, not to the viewport, so that Qt looks up the widget under the point.
        // A click sent straight to the viewport would bypass the label lying on top.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          list->viewport()->mapTo(&window, row));
        QTRY_COMPARE(list->currentIndex().row(), 2);
    }

    void horizontalOverflowOfTree()
    {
        QWidget window;
        QTreeWidget *tree = makeTree(&window);
        tree->setHeaderHidden(false);
        tree->setGeometry(0, 0, 400, 200);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Two columns of 90 pixels fit into a view 400 wide, so nothing overflows. Sixty wide
        // letters at 13 pixels then need far more than that.
        QCOMPARE(horizontalOverflow(tree), 0);
        tree->topLevelItem(0)->setText(2, QString(60, QLatin1Char('W')));
        QVERIFY(horizontalOverflow(tree) > 0);
        QCOMPARE(horizontalOverflow(nullptr), 0);
    }

    void exposureOfTabbedDocks()
    {
        QMainWindow window;
        window.setCentralWidget(new QWidget(&window));
        auto *dockA = new QDockWidget(QStringLiteral("List"), &window);
        auto *dockB = new QDockWidget(QStringLiteral("Tree"), &window);
        auto *contentsA = new QWidget;
        auto *list = new QListView(contentsA);
        (new QVBoxLayout(contentsA))->addWidget(list);
        makeDockList(list);
        dockA->setWidget(contentsA);
        dockB->setWidget(makeTree(nullptr));
        window.addDockWidget(Qt::LeftDockWidgetArea, dockA);
        window.addDockWidget(Qt::LeftDockWidgetArea, dockB);
        window.tabifyDockWidget(dockA, dockB);
        int refreshes = 0;
        // Installed once the contents sit in their dock: outside a dock the call attaches nothing,
        // as contentsOutsideADock checks.
        watchDockListExposure(contentsA, [&refreshes] { ++refreshes; });
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dockB->raise();
        // Behind a tab the dock stays visible, moved out of sight.
        QTRY_VERIFY(isDockHiddenOrBehindTab(&window, dockA));

        QVERIFY(!isDockHiddenOrBehindTab(&window, dockB));
        QVERIFY(isDockListHidden(contentsA));

        // The window's dock layout keeps each dock's address as its tab's data.
        QTabBar *bar = nullptr;
        int tabA = -1;
        // The search is limited to direct children, where QMainWindow keeps the tab bars of its
        // docks. Tab bars deeper inside other widgets stay out of it.
        for (QTabBar *candidate : window.findChildren<QTabBar *>(Qt::FindDirectChildrenOnly))
            for (int i = 0; i < candidate->count(); ++i)
                if (candidate->tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(dockA)) {
                    bar = candidate;
                    tabA = i;
                }
        // Stops here with a message, since bar is dereferenced from the next line on.
        QVERIFY2(bar, "no dock tab bar holds the dock's address as tab data");
        QCOMPARE(bar->tabText(tabA), QStringLiteral("List"));

        // Clicking its tab brings the dock to the front and refreshes it.
        refreshes = 0;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tabA).center());
        QTRY_VERIFY(refreshes > 0);
        QVERIFY(!isDockListHidden(contentsA));
        // One dock of a tab group is in front at a time, so bringing A forward puts B behind.
        QVERIFY(isDockHiddenOrBehindTab(&window, dockB));

        // Floating it refreshes it as well.
        refreshes = 0;
        // Floating takes the dock out of the tab group, so it counts as exposed whichever tab is
        // in front.
        dockA->setFloating(true);
        QTRY_VERIFY(refreshes > 0);
        QVERIFY(!isDockHiddenOrBehindTab(&window, dockA));

        // Closed: hidden.
        dockA->hide();
        QVERIFY(isDockListHidden(contentsA));
        QVERIFY(isDockHiddenOrBehindTab(&window, dockA));
    }

    void contentsOutsideADock()
    {
        QWidget contents;
        auto *list = new QListView(&contents);
        makeDockList(list);
        // Contents without a dock, and null too, count as not hidden. A caller that updates
        // exposed lists therefore does not skip them.
        QVERIFY(!isDockListHidden(&contents));
        QVERIFY(!isDockListHidden(nullptr));
        const qsizetype children = contents.children().size();
        int refreshes = 0;
        watchDockListExposure(&contents, [&refreshes] { ++refreshes; });
        // Outside a dock the watch adds no child object to the contents, so nothing is left behind
        // there.
        QCOMPARE(contents.children().size(), children);

        // A dock outside a main window counts as exposed as well.
        QDockWidget dock;
        // This dock has no parent and is not shown, yet its contents still count as exposed.
        auto *inner = new QWidget;
        dock.setWidget(inner);
        QVERIFY(!isDockListHidden(inner));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc file has to be
// included below it.
QUARK_TEST_MAIN(TestDockLists)
#include "tst_docklists.moc"
