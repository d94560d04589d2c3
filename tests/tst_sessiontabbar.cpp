// The session tab bar and its geometry: tab sizes and text areas, the cuts
// of names that keep the part telling them apart, the sharing of a row's
// width, the tab shape, separators, the reorder slide, the strip clamp and
// the private icon as tables of hand-computed values; then a bar on screen (offscreen):
// presses on the current and on another tab, the context menu, close
// buttons on the current and the hovered tab only, the "Close Session" and
// name tool tips, the accent underline, separators, the drop marker, a
// row of more tabs than fit, which scrolls instead of widening the bar, and
// a new list of names taken with the fewest changes.
#include "testhelper.h"
#include "tabbartestsupport.h"

#include "appearance/styling.h"
#include "tabs/sessionpane.h"
#include "tabs/sessiontabbar.h"
#include "tabs/tabgeometry.h"
#include "tabs/tabrow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHoverEvent>
#include <QLabel>
#include <QRegion>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void hoverTo(SessionTabBar *bar, const QPoint &pos)
{
    QHoverEvent move(QEvent::HoverMove, pos, bar->mapToGlobal(pos), QPoint(-1, -1));
    QApplication::sendEvent(bar, &move);
}

// Pixels of the colour in the image's rectangle.
int countColour(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(image.pixel(x, y)).rgb() == colour.rgb();
    return n;
}

} // namespace

class TestSessionTabBar : public QObject
{
    Q_OBJECT

private slots:
    // ---- geometry ----------------------------------------------------------------------------

    void tabSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("icon");
        QTest::newRow("plain") << QStringLiteral("Untitled-1") << false;
        QTest::newRow("private") << QStringLiteral("Untitled-1") << true;
        QTest::newRow("empty") << QString() << false;
    }

    // width = advance + max(h + 1, 16) + 44, or + 66 with an icon;
    // height = max(h + 12, 30).
    void tabSize()
    {
        QFETCH(QString, text);
        QFETCH(bool, icon);
        const QFontMetrics fm(QApplication::font());
        const int button = qMax(fm.height() + 1, 16);
        const QSize size = sessionTabSize(fm, text, icon);
        QCOMPARE(size.width(), fm.horizontalAdvance(text) + button + (icon ? 66 : 44));
        QCOMPARE(size.height(), qMax(fm.height() + 12, 30));
        QCOMPARE(sessionTabSize(fm, text, true).width() - sessionTabSize(fm, text, false).width(), 22);
    }

    // The shortest cut of each name of a row: the first letter, "…", and
    // the part where the name parts from the one most like it (a whole
    // number, four letters of a word, a sign and what follows it), with "…"
    // for the rest; graphemes stay whole.
    void shortestCuts_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("shortest");
        QTest::newRow("numbered") << QStringList{"Untitled-7", "Untitled-8", "Untitled-12"}
                                  << QStringList{"U\u2026" "7", "U\u2026" "8", "U\u2026" "12"};
        QTest::newRow("a number starting another") << QStringList{"Untitled-1", "Untitled-11"}
                                                   << QStringList{"U\u2026" "1", "U\u2026" "11"};
        QTest::newRow("told apart by the first word") << QStringList{"Physics notes", "Chemistry notes"}
                                                      << QStringList{"Phys\u2026", "Chem\u2026"};
        QTest::newRow("told apart in the middle") << QStringList{"Mortgage 2024 draft", "Mortgage 2025 draft"}
                                                  << QStringList{"M\u2026" "2024\u2026", "M\u2026" "2025\u2026"};
        QTest::newRow("late in a long word") << QStringList{"Internationalisation", "Internationalization"}
                                             << QStringList{"I\u2026" "alis\u2026", "I\u2026" "aliz\u2026"};
        QTest::newRow("a name ending where another goes on")
            << QStringList{"Untitled-1 copy", "Untitled-1 copy 2"}
            << QStringList{"U\u2026" "copy", "U\u2026" " 2"};
        QTest::newRow("letters beyond the basic plane")
            << QStringList{QStringLiteral("Notes \U0001F4D8"), QStringLiteral("Notes \U0001F4D7")}
            << QStringList{QStringLiteral("N\u2026\U0001F4D8"), QStringLiteral("N\u2026\U0001F4D7")};
        QTest::newRow("a lone name") << QStringList{"Physics constants"} << QStringList{"Phys\u2026"};
        QTest::newRow("an empty name") << QStringList{QString(), "A"} << QStringList{QString(), "A"};
    }

    void shortestCuts()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, shortest);
        const QList<TellingPart> parts = tellingParts(names);
        QCOMPARE(parts.size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(shortestTabText(names.at(i), parts.at(i)), shortest.at(i));
    }

    // Cuts in growing room, with every letter and "…" 10 px wide: the head
    // of the name comes back first, then the rest after the telling part.
    void cutsInRoom_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("expected");
        const QStringList numbered{"Untitled-7", "Untitled-12"};
        const QStringList drafts{"Mortgage 2024 draft", "Mortgage 2025 draft"};
        QTest::newRow("less than the shortest") << numbered << 30 << QStringLiteral("U\u2026" "12");
        QTest::newRow("the shortest") << numbered << 40 << QStringLiteral("U\u2026" "12");
        QTest::newRow("a letter more") << numbered << 59 << QStringLiteral("Un\u2026" "12");
        QTest::newRow("the head up to the number") << numbered << 100 << QStringLiteral("Untitle\u2026" "12");
        QTest::newRow("the whole name") << numbered << 110 << QStringLiteral("Untitled-12");
        QTest::newRow("the head, then the rest") << drafts << 150 << QStringLiteral("Mortgage 2025 \u2026");
        QTest::newRow("all but the end") << drafts << 180 << QStringLiteral("Mortgage 2025 dra\u2026");
    }

    void cutsInRoom()
    {
        QFETCH(QStringList, names);
        QFETCH(int, room);
        QFETCH(QString, expected);
        const auto tenEach = [](const QString &text) { return 10 * int(text.size()); };
        const QList<TellingPart> parts = tellingParts(names);
        QCOMPARE(cutTabText(names.last(), parts.last(), room, tenEach), expected);
    }

    // Text rooms shared out, by hand: every tab full when all fit, least
    // when not even those fit, else the highest common level with the
    // pixels left given one each from the first tab on.
    void levelRooms_data()
    {
        QTest::addColumn<QList<int>>("triples"); // chrome, least, full for each tab
        QTest::addColumn<int>("space");
        QTest::addColumn<QList<int>>("rooms");
        QTest::newRow("all fit") << QList<int>{10, 5, 20, 10, 5, 30} << 100 << QList<int>{20, 30};
        QTest::newRow("not even the least") << QList<int>{10, 5, 20, 10, 5, 30} << 20 << QList<int>{5, 5};
        // 30 chrome, 50 for the texts: level 16 takes 48, two pixels left.
        QTest::newRow("a level and two pixels") << QList<int>{10, 5, 20, 10, 5, 30, 10, 5, 30} << 80
                                                << QList<int>{17, 17, 16};
        // A short name keeps its full room, 8; the others share 42.
        QTest::newRow("a short name") << QList<int>{10, 5, 8, 10, 5, 30, 10, 5, 30} << 80 << QList<int>{8, 21, 21};
        // A wide least holds: 25 + 15 = 40.
        QTest::newRow("a wide least") << QList<int>{10, 25, 30, 10, 5, 30} << 60 << QList<int>{25, 15};
    }

    void levelRooms()
    {
        QFETCH(QList<int>, triples);
        QFETCH(int, space);
        QFETCH(QList<int>, rooms);
        QList<TabRoom> tabs;
        for (qsizetype i = 0; i + 2 < triples.size(); i += 3)
            tabs.append({triples.at(i), triples.at(i + 1), triples.at(i + 2)});
        QCOMPARE(levelTabRooms(tabs, space), rooms);
    }

    void contentRect_data()
    {
        QTest::addColumn<QRect>("tab");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("buttonWidth");
        QTest::addColumn<QRect>("expected");
        // body = (x + 2, y + 3, w - 4, h - 3); left inset 12 or 34; right 12 or button + 18.
        QTest::newRow("plain, no button") << QRect(0, 0, 100, 30) << false << -1 << QRect(14, 3, 72, 27);
        QTest::newRow("plain, button 16") << QRect(0, 0, 100, 30) << false << 16 << QRect(14, 3, 50, 27);
        QTest::newRow("icon, button 16") << QRect(0, 0, 100, 30) << true << 16 << QRect(36, 3, 28, 27);
        QTest::newRow("second tab") << QRect(100, 0, 120, 30) << false << -1 << QRect(114, 3, 92, 27);
    }

    void contentRect()
    {
        QFETCH(QRect, tab);
        QFETCH(bool, icon);
        QFETCH(int, buttonWidth);
        QFETCH(QRect, expected);
        QCOMPARE(sessionTabContentRect(tab, icon, buttonWidth), expected);
        // Right to left the insets change sides: the mirror image within the tab.
        const QRect mirrored(tab.left() + tab.right() - expected.right(), expected.top(), expected.width(),
                             expected.height());
        QCOMPARE(sessionTabContentRect(tab, icon, buttonWidth, Qt::RightToLeft), mirrored);
    }

    void shapePath_data()
    {
        QTest::addColumn<QRect>("body");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("wide") << QRect(2, 3, 96, 27) << qreal(8);
        QTest::newRow("low") << QRect(0, 0, 100, 10) << qreal(5);
        QTest::newRow("narrow") << QRect(0, 0, 6, 30) << qreal(3);
    }

    // Rounded top corners of radius min(8, h/2, w/2) on QRectF(body) (whose
    // right and bottom are left + width and top + height); a square bottom.
    void shapePath()
    {
        QFETCH(QRect, body);
        QFETCH(qreal, radius);
        const QPainterPath path = tabShapePath(body);
        const QRectF r(body);
        QCOMPARE(path.boundingRect(), r);
        QCOMPARE(path.elementAt(0).x, r.left());
        QCOMPARE(path.elementAt(0).y, r.bottom());
        QCOMPARE(path.elementAt(1).y, r.top() + radius);
        // The bottom corners are filled, the very top corners are not.
        QVERIFY(path.contains(QPointF(r.left() + 0.25, r.bottom() - 0.25)));
        QVERIFY(path.contains(QPointF(r.right() - 0.25, r.bottom() - 0.25)));
        QVERIFY(!path.contains(QPointF(r.left() + 0.2, r.top() + 0.2)));
        QVERIFY(!path.contains(QPointF(r.right() - 0.2, r.top() + 0.2)));
    }

    void separators_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("hovered");
        QTest::addColumn<bool>("emptyNeighbour");
        QTest::addColumn<bool>("shown");
        QTest::newRow("plain neighbours") << 2 << -1 << 0 << -1 << false << true;
        QTest::newRow("right of current") << 1 << -1 << 0 << -1 << false << false;
        QTest::newRow("left of current") << 2 << -1 << 2 << -1 << false << false;
        QTest::newRow("next to hovered") << 3 << -1 << 0 << 3 << false << false;
        QTest::newRow("right of hovered") << 4 << -1 << 0 << 3 << false << false;
        QTest::newRow("next to dragged") << 3 << 2 << 0 << -1 << false << false;
        QTest::newRow("unpainted neighbour") << 3 << -1 << 0 << -1 << true << false;
        QTest::newRow("first tab never") << 0 << -1 << -1 << -1 << false << false;
    }

    void separators()
    {
        QFETCH(int, i);
        QFETCH(int, dragged);
        QFETCH(int, current);
        QFETCH(int, hovered);
        QFETCH(bool, emptyNeighbour);
        QFETCH(bool, shown);
        const QRect tab(0, 0, 50, 30);
        QCOMPARE(tabSeparatorShown(i, dragged, current, hovered, emptyNeighbour ? QRect() : tab, tab), shown);
    }

    void reorderSlide_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("lefts");
        // Three tabs 100 wide at 0, 100, 200; -1 marks the dragged tab's empty entry.
        QTest::newRow("no target") << 0 << -1 << QList<int>{-1, 100, 200};
        QTest::newRow("first to last") << 0 << 2 << QList<int>{-1, 0, 100};
        QTest::newRow("first to middle") << 0 << 1 << QList<int>{-1, 0, 200};
        QTest::newRow("last to first") << 2 << 0 << QList<int>{100, 200, -1};
        QTest::newRow("in place") << 1 << 1 << QList<int>{0, -1, 200};
    }

    void reorderSlide()
    {
        QFETCH(int, dragged);
        QFETCH(int, target);
        QFETCH(QList<int>, lefts);
        const QList<QRect> rects{QRect(0, 0, 100, 30), QRect(100, 0, 100, 30), QRect(200, 0, 100, 30)};
        const QList<QRect> out = reorderedTabRects(rects, dragged, target);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(out.at(i).isEmpty() ? -1 : out.at(i).left(), lefts.at(i));
    }

    void clampToStrip()
    {
        BarFixture empty({});
        QCOMPARE(clampToTabStrip(empty.bar, QPoint(-40, 500)), QPoint(-40, 500));
        BarFixture two({QStringLiteral("A"), QStringLiteral("B")});
        const int right = two.bar->tabRect(1).right();
        QCOMPARE(clampToTabStrip(two.bar, QPoint(-5, -5)), QPoint(two.bar->tabRect(0).left(), 0));
        QCOMPARE(clampToTabStrip(two.bar, QPoint(5000, 5000)), QPoint(right, two.bar->height() - 1));
        QCOMPARE(clampToTabStrip(two.bar, QPoint(10, 7)), QPoint(10, 7));
    }

    // A 32 x 32 shield outline: the colour on the outline, transparent inside
    // and in the corners.
    void privateIcon()
    {
        const QColor colour(200, 40, 40);
        const QIcon icon = privateTabIcon(colour);
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(QColor::fromRgba(image.pixel(16, 3)).rgb(), colour.rgb());
        QCOMPARE(QColor::fromRgba(image.pixel(5, 10)).rgb(), colour.rgb());
        QCOMPARE(qAlpha(image.pixel(16, 16)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
    }

    // ---- colours ------------------------------------------------------------------------------

    void derivedColours_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("hover");
        // QColor::lighter(118) and darker(108) of the window colour.
        QTest::newRow("dark body") << QColor(40, 44, 52) << QColor(40, 44, 52).lighter(118);
        QTest::newRow("light body") << QColor(240, 240, 240) << QColor(240, 240, 240).darker(108);
    }

    void derivedColours()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, hover);
        SessionTabBar bar;
        QPalette p = bar.palette();
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, Qt::red);
        bar.setPalette(p);
        applyTabBarColors(&bar, TabBarColors());
        QCOMPARE(bar.currentTabColor, window);
        QCOMPARE(bar.hoverTabColor, hover);
        QCOMPARE(bar.backgroundColor, window);
        QCOMPARE(bar.currentTextColor, QColor(Qt::red));
        QCOMPARE(bar.hoverTextColor, QColor(Qt::red));
        QCOMPARE(bar.closeHoverBackgroundColor, hover);
        QCOMPARE(bar.closeHoverTextColor, QColor(Qt::red));
        QVERIFY(!bar.accentColor.isValid());
        QCOMPARE(bar.toolTipCornerRadius, 0);
    }

    // ---- the bar -----------------------------------------------------------------------------

    void pressOnTabs()
    {
        BarFixture f({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QStringList pressed;
        f.bar->onTabPressed = [&pressed](const QString &n) { pressed.append(n); };
        QSignalSpy changed(f.bar, &QTabBar::currentChanged);

        // The current tab: the callback, the index stays.
        QTest::mousePress(f.bar, Qt::LeftButton, {}, f.bar->tabRect(0).center());
        QCOMPARE(pressed, QStringList{QStringLiteral("A")});
        QCOMPARE(f.bar->currentIndex(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.bar->pressedSessionName, QStringLiteral("A"));
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, f.bar->tabRect(0).center());
        QVERIFY(f.bar->pressedSessionName.isEmpty());

        // Another tab: it becomes current, no callback.
        QTest::mousePress(f.bar, Qt::LeftButton, {}, f.bar->tabRect(2).center());
        QCOMPARE(f.bar->currentIndex(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pressed.size(), 1);
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, f.bar->tabRect(2).center());

        // The empty part of the bar: nothing to drag.
        const QPoint empty(f.bar->tabRect(2).right() + 20, 10);
        QVERIFY(f.bar->tabAt(empty) < 0);
        QTest::mousePress(f.bar, Qt::LeftButton, {}, empty);
        QVERIFY(f.bar->pressedSessionName.isEmpty());
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, empty);

        // A right press leaves the pressed index alone.
        f.bar->pressedIndex = 7;
        QTest::mousePress(f.bar, Qt::RightButton, {}, f.bar->tabRect(1).center());
        QCOMPARE(f.bar->pressedIndex, 7);
        QCOMPARE(f.bar->currentIndex(), 2);
    }

    void contextMenu()
    {
        BarFixture f({QStringLiteral("A"), QStringLiteral("B")});
        QString asked;
        f.bar->onContextMenuRequested = [&asked](const QString &n, const QPoint &) { asked = n; };
        const QPoint onB = f.bar->tabRect(1).center();
        QContextMenuEvent overB(QContextMenuEvent::Mouse, onB, f.bar->mapToGlobal(onB));
        QApplication::sendEvent(f.bar, &overB);
        QCOMPARE(asked, QStringLiteral("B"));
        QCOMPARE(f.bar->currentIndex(), 1);

        asked.clear();
        const QPoint empty(f.bar->tabRect(1).right() + 30, 10);
        QContextMenuEvent overNothing(QContextMenuEvent::Mouse, empty, f.bar->mapToGlobal(empty));
        QApplication::sendEvent(f.bar, &overNothing);
        QVERIFY(asked.isEmpty());
    }

    void releaseInPlaceMovesNothing()
    {
        BarFixture f({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        f.bar->setCurrentIndex(0);
        QSignalSpy moved(f.bar, &QTabBar::tabMoved);
        f.bar->pressedIndex = 1;
        f.bar->pressedSessionName = QStringLiteral("B");
        f.bar->reordering = true;
        f.bar->reorderTargetIndex = 1;
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, f.bar->tabRect(1).center());
        QCOMPARE(moved.count(), 0);
        QCOMPARE(f.bar->currentIndex(), 0);
        QVERIFY(!f.bar->reordering);
        QCOMPARE(f.bar->pressedIndex, -1);

        // A reorder to another place moves the tab and makes it current.
        f.bar->pressedIndex = 0;
        f.bar->pressedSessionName = QStringLiteral("A");
        f.bar->reordering = true;
        f.bar->reorderTargetIndex = 2;
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, f.bar->tabRect(2).center());
        QCOMPARE(moved.count(), 1);
        QCOMPARE(f.bar->tabText(2), QStringLiteral("A"));
        QCOMPARE(f.bar->currentIndex(), 2);
    }

    void closeButtons()
    {
        BarFixture f({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        f.bar->setCurrentIndex(1);
        f.bar->refreshCloseButtons();
        QVERIFY(!f.buttonShown(0));
        QVERIFY(f.buttonShown(1));
        QVERIFY(!f.buttonShown(2));
        QCOMPARE(f.button(1)->objectName(), QStringLiteral("SessionTabCloseButton"));
        QCOMPARE(f.button(1)->text(), QString(QChar(0x00D7)));
        QCOMPARE(f.button(1)->focusPolicy(), Qt::NoFocus);

        // Hovering a tab shows its button too.
        hoverTo(f.bar, f.bar->tabRect(2).center());
        QCOMPARE(f.bar->hoveredIndex, 2);
        QVERIFY(f.buttonShown(1));
        QVERIFY(f.buttonShown(2));
        QVERIFY(!f.buttonShown(0));

        // During a reorder none shows.
        f.bar->reordering = true;
        f.bar->refreshCloseButtons();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!f.buttonShown(i));
        f.bar->reordering = false;

        // The pointer leaves: only the current tab's button stays.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.bar, &leave);
        QCOMPARE(f.bar->hoveredIndex, -1);
        QVERIFY(f.buttonShown(1));
        QVERIFY(!f.buttonShown(2));

        // A click asks to close that tab's session.
        QString closing;
        f.bar->onTabCloseRequested = [&closing](const QString &n) { closing = n; };
        QTest::mouseClick(f.button(1), Qt::LeftButton);
        QCOMPARE(closing, QStringLiteral("B"));
    }

    // A row of more tabs than the bar is wide elides, then scrolls: the bar
    // asks for no more width than with one tab, the current tab and its close
    // button stand clear of the scroll buttons and take the pointer, and a
    // row that fits again stops scrolling.
    void manyTabsScroll_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("three fit") << 3 << 2 << false;
        QTest::newRow("twenty, the last current") << 20 << 19 << true;
        QTest::newRow("twenty, the first current") << 20 << 0 << true;
        QTest::newRow("twenty, a middle one current") << 20 << 11 << true;
    }

    void manyTabsScroll()
    {
        QFETCH(int, tabs);
        QFETCH(int, current);
        QFETCH(bool, scrolls);
        QStringList names;
        for (int i = 1; i <= tabs; ++i)
            names.append(QStringLiteral("Untitled-%1").arg(i));
        const BarFixture one({names.first()}, 300);
        BarFixture f(names, 300);
        f.bar->setCurrentIndex(current);
        f.bar->refreshCloseButtons();
        QApplication::processEvents();

        QCOMPARE(f.row.width(), 300);
        QCOMPARE(f.bar->minimumSizeHint().width(), one.bar->minimumSizeHint().width());
        QVERIFY(f.bar->minimumSizeHint().width() < 300);
        QCOMPARE(!f.bar->visibleScrollButtons().isEmpty(), scrolls);
        if (scrolls)
            QVERIFY(f.bar->tabRect(current).width()
                    < sessionTabSize(QFontMetrics(f.bar->font()), names.at(current), false).width());

        // The tabs' room: the bar less its scroll buttons.
        QRegion room(f.bar->rect());
        for (const QToolButton *b : f.bar->visibleScrollButtons())
            room -= b->geometry();
        QVERIFY((QRegion(f.bar->tabRect(current)) - room).isEmpty());
        QVERIFY(f.buttonShown(current));
        QToolButton *close = f.button(current);
        QVERIFY((QRegion(close->geometry()) - room).isEmpty());
        QCOMPARE(f.bar->childAt(close->geometry().center()), close);

        // Back to three tabs: every tab fits, nothing scrolls.
        while (f.bar->count() > 3)
            f.bar->removeTab(f.bar->count() - 1);
        QApplication::processEvents();
        QVERIFY(f.bar->visibleScrollButtons().isEmpty());
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.bar->rect().contains(f.bar->tabRect(i)));
    }

    // How a row shares the bar's width, against widths measured here: a row
    // that fits widens its tabs to fill the bar and shows every name whole;
    // a squeezed row fills the bar, each tab no narrower than its shortest
    // cut ("U…" and the number of an untitled name, a name of up to three
    // letters whole) and no wider than its own width; a row whose shortest
    // cuts fill the bar holds every other tab at its shortest cut, and
    // scrolls when they are wider. The current tab shows its whole name or
    // at least as wide a text as any other tab.
    void rowsShareWidth_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("current");
        const auto numbered = [](int n) {
            QStringList names;
            for (int i = 1; i <= n; ++i)
                names.append(QStringLiteral("Untitled-%1").arg(i));
            return names;
        };
        QTest::newRow("three fit") << numbered(3) << 600 << 1;
        QTest::newRow("six squeezed") << numbered(6) << 600 << 2;
        QTest::newRow("twenty at their minimums") << numbered(20) << 300 << 7;
        QTest::newRow("3,000 at their minimums") << numbered(3000) << 500 << 1500;
        QTest::newRow("short names at their own width")
            << QStringList{"A", "BB", "CCC", "Untitled-1", "x", "Untitled-2", "yy", "Untitled-3"} << 200 << 0;
    }

    void rowsShareWidth()
    {
        QFETCH(QStringList, names);
        QFETCH(int, width);
        QFETCH(int, current);
        BarFixture f(names, width);
        f.bar->setCurrentIndex(current);
        f.bar->refreshCloseButtons();
        QApplication::processEvents();
        QCOMPARE(f.bar->width(), width);

        const QFontMetrics fm(f.bar->font());
        const auto cut = [](const QString &name) {
            return name.size() <= 3 ? name : QStringLiteral("U\u2026") + name.mid(name.indexOf(u'-') + 1);
        };
        // A tab's text area beside its close button's room, shown or not.
        QVERIFY(f.button(current));
        const int chrome = 4 + 12 + f.button(current)->width() + 18;
        QList<int> own, least;
        int ownRow = 0, leastRow = 0;
        for (const QString &name : names) {
            own.append(sessionTabSize(fm, name, false).width());
            least.append(qMin(own.last(), chrome + fm.horizontalAdvance(cut(name))));
            ownRow += own.last();
            leastRow += least.last();
        }

        int row = 0;
        QList<int> shown;
        for (int i = 0; i < names.size(); ++i) {
            const int w = f.bar->tabRect(i).width();
            row += w;
            shown.append(fm.horizontalAdvance(f.bar->shownTabText(i)));
            if (i > 0)
                QCOMPARE(f.bar->tabRect(i).left(), f.bar->tabRect(i - 1).right() + 1);
            if (ownRow <= width) {
                QVERIFY(w >= own.at(i));
                QCOMPARE(f.bar->shownTabText(i), names.at(i));
                continue;
            }
            QVERIFY2(w >= least.at(i) && w <= own.at(i), qPrintable(QStringLiteral("%1: %2").arg(i).arg(w)));
            if (leastRow >= width && i != current)
                QCOMPARE(f.bar->shownTabText(i), cut(names.at(i)));
        }
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(f.bar->shownTabText(current) == names.at(current) || shown.at(current) >= shown.at(i));
        if (leastRow < width)
            QCOMPARE(row, width);
        QCOMPARE(!f.bar->visibleScrollButtons().isEmpty(), leastRow > width);
    }

    // The bar takes a list of names with the fewest changes: the tabs the
    // old and the new list share at either end stay the same tabs (the
    // current one keeps its close button), and a long run added at the end,
    // or in front of fewer tabs, is laid out as one row.
    void sessionNames_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("current"); // a current tab before that is kept; -1: none checked
        QStringList many;
        for (int i = 0; i < 2000; ++i)
            many.append(QStringLiteral("s%1").arg(i));
        const QStringList abc{"A", "B", "C"};
        QTest::newRow("the same") << abc << abc << 1;
        QTest::newRow("one added at the end") << abc << QStringList{"A", "B", "C", "D"} << 2;
        QTest::newRow("one added in the middle") << abc << QStringList{"A", "X", "B", "C"} << 2;
        QTest::newRow("the first removed") << abc << QStringList{"B", "C"} << 2;
        QTest::newRow("the middle renamed") << abc << QStringList{"A", "Renamed", "C"} << 0;
        QTest::newRow("two replaced by three") << QStringList{"A", "B", "C", "D"}
                                               << QStringList{"A", "X", "Y", "Z", "D"} << 3;
        QTest::newRow("2,000 after one") << QStringList{"s0"} << many << 0;
        // The one behind goes and comes back after the others.
        QTest::newRow("2,000 before one") << QStringList{"s1999"} << many << -1;
        QTest::newRow("2,000 into an empty row") << QStringList{} << many << -1;
        QTest::newRow("names with mnemonics") << QStringList{"A"} << QStringList{"A", "R&D", "&&x", "Q&A"} << 0;
    }

    void sessionNames()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, current);
        BarFixture f(before);
        QToolButton *kept = nullptr;
        QString keptName;
        if (current >= 0) {
            f.bar->setCurrentIndex(current);
            f.bar->refreshCloseButtons();
            kept = f.button(current);
            keptName = before.at(current);
            QVERIFY(kept);
        }
        f.bar->setSessionNames(after);
        QCOMPARE(f.bar->count(), int(after.size()));
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(f.bar->tabText(i), after.at(i));
        if (kept)
            QCOMPARE(f.button(int(after.indexOf(keptName))), kept);
        // The row is laid out for every tab: each starts where the one
        // before it ends.
        for (int i = 1; i < f.bar->count(); ++i)
            QCOMPARE(f.bar->tabRect(i).left(), f.bar->tabRect(i - 1).right() + 1);
        QVERIFY(f.bar->currentIndex() >= 0);
        QApplication::processEvents();
        QVERIFY(f.bar->rect().intersects(f.bar->tabRect(f.bar->currentIndex())));
    }

    void toolTips()
    {
        BarFixture f({QStringLiteral("Short"), QString(60, QLatin1Char('W')), QStringLiteral("Hidden")}, 900);
        f.bar->setTabToolTip(2, QStringLiteral("Hidden\nPrivate session"));
        f.bar->setTabIcon(2, privateTabIcon(Qt::red));
        f.bar->setCurrentIndex(0);
        f.bar->setFixedWidth(900);
        f.bar->refreshCloseButtons();
        QApplication::processEvents();

        // A name that fits: no tool tip.
        hoverTo(f.bar, f.bar->tabRect(0).center());
        QVERIFY(!f.bar->toolTipPopup || !f.bar->toolTipPopup->isVisible());

        // A private session's tab: always, with its description.
        const QPoint onPrivate = f.bar->tabRect(2).topLeft() + QPoint(20, 10);
        hoverTo(f.bar, onPrivate);
        QVERIFY(f.bar->toolTipPopup && f.bar->toolTipPopup->isVisible());
        QCOMPARE(f.bar->toolTipLabel->text(), QStringLiteral("Hidden\nPrivate session"));
        QCOMPARE(f.bar->toolTipPopup->objectName(), QStringLiteral("sessionTabToolTipPopup"));

        // An elided name shows in full, if it is elided at this width.
        if (f.bar->tabContentRect(1, f.bar->tabRect(1)).width()
            < QFontMetrics(f.bar->font()).horizontalAdvance(f.bar->tabText(1))) {
            hoverTo(f.bar, f.bar->tabRect(1).topLeft() + QPoint(20, 10));
            QVERIFY(f.bar->toolTipPopup->isVisible());
            QCOMPARE(f.bar->toolTipLabel->text(), f.bar->tabText(1));
        }

        // Over a close button: "Close Session".
        QToolButton *button = f.button(0);
        QVERIFY(button);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        QVERIFY(f.bar->toolTipPopup->isVisible());
        QCOMPARE(f.bar->toolTipLabel->text(), QStringLiteral("Close Session"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QVERIFY(!f.bar->toolTipPopup->isVisible());
    }

    // The accent underline runs along the current tab's body bottom only
    // while the accent is valid; separators stand only between plain tabs.
    void paintingProbes()
    {
        BarFixture f({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        TabBarColors colours;
        colours.currentTab = QColor(250, 250, 250);
        colours.hoverTab = QColor(100, 100, 220);
        colours.background = QColor(30, 30, 30);
        colours.currentText = colours.text = colours.hoverText = QColor(30, 30, 30);
        applyTabBarColors(f.bar, colours);
        f.bar->setCurrentIndex(0);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.bar, &leave);
        const QColor accent(0, 200, 0);

        const QRect body = tabBodyRect(f.bar->tabRect(0));
        const QRect underline(body.left() + 8, body.bottom() - 1, body.width() - 16, 2);
        QImage plain = f.bar->grab().toImage();
        QCOMPARE(countColour(plain, underline, accent), 0);
        QVERIFY(countColour(plain, QRect(body.left() + 3, body.top() + 10, 6, 6), colours.currentTab) > 0);

        QVERIFY(f.bar->setAccentColor(accent));
        QVERIFY(!f.bar->setAccentColor(accent));
        const QImage marked = f.bar->grab().toImage();
        QVERIFY(countColour(marked, underline, accent) >= body.width() - 16);

        // Separators: none next to the current tab A, one between B and C
        // and one between C and D, in the hover colour (antialiased over two
        // pixel columns, so a bluish tint on the dark background).
        auto bluish = [](QRgb p) { return qBlue(p) - qRed(p) > 25; };
        auto separatorAt = [&](const QImage &image, int i) {
            const int x = (f.bar->tabRect(i - 1).right() + f.bar->tabRect(i).left()) / 2;
            const QRect b = f.bar->tabRect(i - 1).adjusted(2, 3, -2, 0);
            for (int y = b.top() + 8; y <= b.bottom() - 8; ++y)
                for (int dx : {-1, 0})
                    if (bluish(image.pixel(x + dx, y)))
                        return true;
            return false;
        };
        QVERIFY(!separatorAt(marked, 1));
        QVERIFY(separatorAt(marked, 2));
        QVERIFY(separatorAt(marked, 3));
        // Hovering C takes the separators on both sides of it away.
        hoverTo(f.bar, f.bar->tabRect(2).center());
        const QImage hovered = f.bar->grab().toImage();
        QVERIFY(!separatorAt(hovered, 2));
        QVERIFY(!separatorAt(hovered, 3));

        BarFixture one({QStringLiteral("Only")});
        applyTabBarColors(one.bar, colours);
        QEvent leaveOne(QEvent::Leave);
        QApplication::sendEvent(one.bar, &leaveOne);
        const QImage single = one.bar->grab().toImage();
        int tinted = 0;
        for (int y = 0; y < single.height(); ++y)
            for (int x = 0; x < single.width(); ++x)
                tinted += bluish(single.pixel(x, y));
        QCOMPARE(tinted, 0);
    }

    void dropMarkerWithoutTabs()
    {
        BarFixture f({});
        f.bar->setFixedHeight(30);
        QApplication::processEvents();
        f.bar->updateDropIndicator(QPoint(30, 10));
        QCOMPARE(f.bar->dropIndicatorIndex, 0);
        const QColor highlight = f.bar->palette().brush(QPalette::Highlight).color();
        const QImage image = f.bar->grab().toImage();
        QVERIFY(countColour(image, QRect(f.bar->width() - 2, 8, 2, f.bar->height() - 16), highlight) > 0);

        // With tabs: the right half of a tab puts the point after it.
        BarFixture two({QStringLiteral("A"), QStringLiteral("B")});
        const QRect a = two.bar->tabRect(0);
        two.bar->updateDropIndicator(QPoint(a.left() + 3, 10));
        QCOMPARE(two.bar->dropIndicatorIndex, 0);
        two.bar->updateDropIndicator(QPoint(a.right() - 3, 10));
        QCOMPARE(two.bar->dropIndicatorIndex, 1);
        two.bar->updateDropIndicator(QPoint(5000, 10));
        QCOMPARE(two.bar->dropIndicatorIndex, 2);
    }

    // Under a right-to-left layout the tabs run from the right; each tab's
    // close button stands inside its own tab at the left end, the text area
    // beside it, and the current tab shows its button.
    void rightToLeft_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("icon");
        QTest::newRow("first tab current") << 0 << false;
        QTest::newRow("second tab current") << 1 << false;
        QTest::newRow("private tab current") << 1 << true;
    }

    void rightToLeft()
    {
        QFETCH(int, current);
        QFETCH(bool, icon);
        BarFixture f({QStringLiteral("Untitled-1"), QStringLiteral("Untitled-2"), QStringLiteral("Untitled-3")});
        f.row.setLayoutDirection(Qt::RightToLeft);
        if (icon)
            f.bar->setTabIcon(current, privateTabIcon(Qt::blue));
        f.bar->setCurrentIndex(current);
        f.bar->refreshCloseButtons();
        QApplication::processEvents();
        QVERIFY(f.bar->tabRect(0).left() > f.bar->tabRect(1).left());

        QVERIFY(f.buttonShown(current));
        const QRect tab = f.bar->tabRect(current);
        const QRect button = f.button(current)->geometry();
        QVERIFY2(tab.contains(button), qPrintable(QStringLiteral("tab %1,%2 %3 wide; button at %4")
                                                      .arg(tab.left()).arg(tab.top()).arg(tab.width())
                                                      .arg(button.left())));
        QVERIFY(button.center().x() < tab.center().x());
        const QRect content = f.bar->tabContentRect(current, tab);
        QVERIFY(content.left() > button.right());
        QVERIFY(content.right() < tab.right());
        // No other tab's area holds a visible button.
        for (int i = 0; i < 3; ++i)
            if (i != current)
                QVERIFY(!f.buttonShown(i));
    }

    void iconWidensTab()
    {
        BarFixture f({QStringLiteral("Same"), QStringLiteral("Same")}, 900);
        f.bar->setExpanding(false);
        f.bar->setTabIcon(1, privateTabIcon(Qt::blue));
        QCOMPARE(f.bar->tabRect(1).width() - f.bar->tabRect(0).width(), 22);
    }

    // A press anywhere in the pane's content activates the pane first and
    // still reaches the child; the overlay covers the content area.
    void paneActivationAndOverlay()
    {
        SessionPane pane;
        auto *layout = new QVBoxLayout(&pane);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *row = new QWidget(&pane);
        row->setFixedHeight(30);
        auto *content = new QStackedWidget(&pane);
        auto *child = new QLabel(QStringLiteral("content"), content);
        content->addWidget(child);
        layout->addWidget(row);
        layout->addWidget(content, 1);
        pane.contentArea = content;
        child->installEventFilter(&pane);
        int activations = 0;
        pane.onActivated = [&activations] { ++activations; };
        pane.resize(200, 150);
        pane.show();
        QApplication::processEvents();
        QCOMPARE(pane.objectName(), QStringLiteral("SessionPane"));
        QVERIFY(!pane.dropIndicator->isVisible());
        QVERIFY(pane.dropIndicator->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(pane.dropIndicator->geometry(), QRect(content->mapTo(&pane, QPoint(0, 0)), content->size()));
        QTest::mousePress(child, Qt::LeftButton);
        QCOMPARE(activations, 1);
    }
};

QUARK_TEST_MAIN(TestSessionTabBar)
#include "tst_sessiontabbar.moc"
