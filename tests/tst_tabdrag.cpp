// Session tab drag and drop without a window: the drag body against bytes
// computed by tools/gen_session_tab_payloads.py (Python's json module), the
// reader of bodies, the drop zones and their rectangles, the reorder slot
// and the place of a torn-off window as tables of hand-computed values;
// then a bar and a pane on screen (offscreen): the in-bar reorder by pointer
// moves, the start of the platform drag once the pointer leaves the bar, the
// bar's drop index (where its marker shows), and the pane's zone marker for
// session-tab drags only.
#include "testhelper.h"
#include "tabbartestsupport.h"

#include "mainwindow/windowregistry.h"
#include "tabs/sessionpane.h"
#include "tabs/sessiontabbar.h"
#include "tabs/tabdrag.h"
#include "tabs/tearoffplacement.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QByteArray fromField(const QByteArray &field)
{
    return field == "-" ? QByteArray() : QByteArray::fromBase64(field);
}

// The rows of tests/data/session_tab_payloads.txt whose first field is kind.
void addReferenceRows(const QByteArray &kind)
{
    QFile file(TestHelper::dataPath(QStringLiteral("session_tab_payloads.txt")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read session_tab_payloads.txt");
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.value(0) != kind)
            continue;
        if (kind == "payload")
            QTest::newRow(f.at(1).constData()) << QString::fromUtf8(fromField(f.at(2)))
                                               << QString::fromUtf8(fromField(f.at(3))) << fromField(f.at(4));
        else
            QTest::newRow(f.at(1).constData()) << fromField(f.at(2)) << QString::fromUtf8(fromField(f.at(3)));
    }
}

// A pointer move over the widget with the left button held.
void moveHeld(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Hands a drag event straight to the widget's handlers: outside a real drag
// the application would not route it.
void deliver(QWidget *widget, QEvent *event)
{
    event->setAccepted(false);
    static_cast<QObject *>(widget)->event(event);
}

// A drag body of a session tab, or of plain text.
QMimeData *dragData(const QString &name, bool sessionTab)
{
    auto *data = new QMimeData;
    if (sessionTab)
        data->setData(sessionTabMimeType(), sessionTabPayload(name, QString()));
    else
        data->setText(name);
    return data;
}

// A pane of 200 × 150 with a 30 px row over its content area.
struct PaneFixture {
    SessionPane pane;
    QStackedWidget *content = nullptr;

    PaneFixture()
    {
        auto *layout = new QVBoxLayout(&pane);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *row = new QWidget(&pane);
        row->setFixedHeight(30);
        content = new QStackedWidget(&pane);
        content->addWidget(new QLabel(QStringLiteral("content"), content));
        layout->addWidget(row);
        layout->addWidget(content, 1);
        pane.contentArea = content;
        pane.resize(200, 150);
        pane.show();
        QApplication::processEvents();
    }
};

} // namespace

class TestTabDrag : public QObject
{
    Q_OBJECT

private slots:
    // ---- the drag body -----------------------------------------------------------------------

    void payloadBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("windowId");
        QTest::addColumn<QByteArray>("expected");
        addReferenceRows("payload");
    }

    void payloadBytes()
    {
        QFETCH(QString, name);
        QFETCH(QString, windowId);
        QFETCH(QByteArray, expected);
        QCOMPARE(sessionTabPayload(name, windowId), expected);
        QCOMPARE(sessionNameFromPayload(expected), name);
    }

    void readName_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        addReferenceRows("read");
    }

    void readName()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(sessionNameFromPayload(body), expected);
    }

    // ---- drop zones --------------------------------------------------------------------------

    // A 100 × 100 area at (0, 0): centre (49, 49), edge middles (50, 0),
    // (50, 99), (0, 50), (99, 50). (25, 24) lies 1201 (squared) from both
    // the centre and the top middle: the tie goes to Centre.
    void zoneAt_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("zone");
        const QRect square(0, 0, 100, 100);
        QTest::newRow("centre") << square << QPoint(50, 50) << int(DropZone::Centre);
        QTest::newRow("top") << square << QPoint(50, 1) << int(DropZone::Top);
        QTest::newRow("bottom") << square << QPoint(50, 98) << int(DropZone::Bottom);
        QTest::newRow("left") << square << QPoint(1, 50) << int(DropZone::Left);
        QTest::newRow("right") << square << QPoint(98, 50) << int(DropZone::Right);
        QTest::newRow("tie centre and top") << square << QPoint(25, 24) << int(DropZone::Centre);
        QTest::newRow("just nearer the top") << square << QPoint(25, 23) << int(DropZone::Top);
        // (0, 0) lies 2500 from both (50, 0) and (0, 50): the tie goes to Top.
        QTest::newRow("corner, top before left") << square << QPoint(0, 0) << int(DropZone::Top);
        QTest::newRow("offset area") << QRect(10, 30, 200, 100) << QPoint(205, 80) << int(DropZone::Right);
        QTest::newRow("outside, above") << QRect(10, 30, 200, 100) << QPoint(110, -40) << int(DropZone::Top);
    }

    void zoneAt()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, point);
        QFETCH(int, zone);
        QCOMPARE(int(dropZoneAt(area, point)), zone);
    }

    void zoneRect_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QRect>("expected");
        const QRect odd(0, 0, 100, 101);
        QTest::newRow("bottom of 101 high") << odd << int(DropZone::Bottom) << QRect(0, 50, 100, 51);
        QTest::newRow("top of 101 high") << odd << int(DropZone::Top) << QRect(0, 0, 100, 50);
        QTest::newRow("centre") << odd << int(DropZone::Centre) << odd;
        const QRect wide(10, 30, 201, 80);
        QTest::newRow("left of 201 wide") << wide << int(DropZone::Left) << QRect(10, 30, 100, 80);
        QTest::newRow("right of 201 wide") << wide << int(DropZone::Right) << QRect(110, 30, 101, 80);
    }

    void zoneRect()
    {
        QFETCH(QRect, area);
        QFETCH(int, zone);
        QFETCH(QRect, expected);
        QCOMPARE(dropZoneRect(area, DropZone(zone)), expected);
    }

    void zoneSplit_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("after");
        QTest::newRow("top") << int(DropZone::Top) << int(Qt::Vertical) << false;
        QTest::newRow("bottom") << int(DropZone::Bottom) << int(Qt::Vertical) << true;
        QTest::newRow("left") << int(DropZone::Left) << int(Qt::Horizontal) << false;
        QTest::newRow("right") << int(DropZone::Right) << int(Qt::Horizontal) << true;
    }

    void zoneSplit()
    {
        QFETCH(int, zone);
        QFETCH(int, orientation);
        QFETCH(bool, after);
        const DropSplit split = dropZoneSplit(DropZone(zone));
        QCOMPARE(int(split.orientation), orientation);
        QCOMPARE(split.after, after);
    }

    // ---- the reorder slot --------------------------------------------------------------------

    // Three tabs of 100 px at 0, 100, 200: centres 49, 149, 249.
    void reorderSlot_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("pointerX");
        QTest::addColumn<int>("pressOffset");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("target");
        QTest::newRow("A in place") << 0 << 30 << 30 << 0.0 << 0;
        QTest::newRow("A's right edge on B's centre") << 0 << 79 << 30 << 49.0 << 0;
        QTest::newRow("A past B's centre") << 0 << 80 << 30 << 50.0 << 1;
        QTest::newRow("A on C's centre") << 0 << 179 << 30 << 149.0 << 1;
        QTest::newRow("A past C's centre") << 0 << 180 << 30 << 150.0 << 2;
        QTest::newRow("A held at the end") << 0 << 900 << 30 << 200.0 << 2;
        QTest::newRow("A held at the start") << 0 << -50 << 30 << 0.0 << 0;
        QTest::newRow("C on B's centre") << 2 << 179 << 30 << 149.0 << 2;
        QTest::newRow("C past B's centre") << 2 << 178 << 30 << 148.0 << 1;
        QTest::newRow("C onto A's centre") << 2 << 79 << 30 << 49.0 << 1;
        QTest::newRow("C past A's centre") << 2 << 78 << 30 << 48.0 << 0;
    }

    void reorderSlot()
    {
        QFETCH(int, dragged);
        QFETCH(int, pointerX);
        QFETCH(int, pressOffset);
        QFETCH(double, position);
        QFETCH(int, target);
        const QList<QRect> rects{QRect(0, 0, 100, 30), QRect(100, 0, 100, 30), QRect(200, 0, 100, 30)};
        const double x = reorderPosition(rects, dragged, pointerX, pressOffset);
        QCOMPARE(x, position);
        QCOMPARE(reorderTarget(rects, dragged, x), target);
    }

    void sameListIndex_data()
    {
        QTest::addColumn<int>("oldPlace");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("later place counts the old one out") << 0 << 3 << 2 << 2;
        QTest::newRow("earlier place") << 2 << 0 << 2 << 0;
        QTest::newRow("own place") << 1 << 1 << 2 << 1;
        QTest::newRow("past the end") << 0 << 9 << 2 << 2;
        QTest::newRow("not listed") << -1 << 1 << 3 << 1;
        QTest::newRow("below zero") << -1 << -4 << 3 << 0;
    }

    void sameListIndex()
    {
        QFETCH(int, oldPlace);
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, expected);
        QCOMPARE(sameListDropIndex(oldPlace, index, size), expected);
    }

    // ---- a bar on screen ---------------------------------------------------------------------

    // Pressing A and sliding it right: past B's centre the slot is 1, past
    // C's centre 2; the release leaves B, C, A with A current.
    void reorderByPointer_data()
    {
        QTest::addColumn<bool>("pastC");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("past C's centre") << true << QStringList{"B", "C", "A"};
        QTest::newRow("past B's centre only") << false << QStringList{"B", "A", "C"};
    }

    void reorderByPointer()
    {
        QFETCH(bool, pastC);
        QFETCH(QStringList, order);
        BarFixture f({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        int outside = 0;
        f.bar->onTabDroppedOutside = [&outside](const QString &, const QPoint &) { ++outside; };
        QSignalSpy moved(f.bar, &QTabBar::tabMoved);
        const QPoint press = f.bar->tabRect(0).center();
        QTest::mousePress(f.bar, Qt::LeftButton, {}, press);
        const int offset = press.x() - f.bar->tabRect(0).left();
        const int w = f.bar->tabRect(0).width();
        const int edgeTarget = pastC ? f.bar->tabRect(2).center().x() + 1 : f.bar->tabRect(1).center().x() + 1;
        // Small steps along the bar, then the one that passes the centre.
        for (int x = press.x(); x < edgeTarget - w + offset; x += 7)
            moveHeld(f.bar, QPoint(x, press.y()));
        moveHeld(f.bar, QPoint(edgeTarget - w + offset, press.y()));
        QVERIFY(f.bar->reordering);
        QCOMPARE(f.bar->reorderTargetIndex, pastC ? 2 : 1);
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, QPoint(edgeTarget - w + offset, press.y()));
        QStringList texts;
        for (int i = 0; i < f.bar->count(); ++i)
            texts.append(f.bar->tabText(i));
        QCOMPARE(texts, order);
        QCOMPARE(f.bar->tabText(f.bar->currentIndex()), QStringLiteral("A"));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(outside, 0);
        QVERIFY(!f.bar->reordering);
    }

    // Up and down within the drag distance the tab slides; beyond it the
    // platform drag starts, which nobody takes here: the bar hands the tab
    // to onTabDroppedOutside, and widgets retired meanwhile go afterwards.
    void leavingTheBarStartsTheDrag()
    {
        // Room above and below the bar inside its window.
        BarFixture f({QStringLiteral("A"), QStringLiteral("B")});
        f.row.layout()->setContentsMargins(0, 60, 0, 60);
        f.row.resize(600, 200);
        QApplication::processEvents();
        QStringList outside;
        // A widget retired while the drag runs waits for its end.
        auto *widget = new QWidget;
        QPointer<QWidget> retired(widget);
        int depth = 0;
        bool aliveDuringDrag = false;
        f.bar->onTabDroppedOutside = [&](const QString &name, const QPoint &) {
            outside.append(name);
            depth = paneFocus().tabDragDepth;
            deleteLaterSafely(widget);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveDuringDrag = !retired.isNull();
        };
        const QPoint press = f.bar->tabRect(1).center();
        QTest::mousePress(f.bar, Qt::LeftButton, {}, press);
        const int distance = QApplication::startDragDistance();
        moveHeld(f.bar, QPoint(press.x() + 3, -distance));
        moveHeld(f.bar, QPoint(press.x() + 3, f.bar->height() + distance - 1));
        QVERIFY(outside.isEmpty());
        QVERIFY(f.bar->reordering);

        // A drag that does not end by itself is cancelled by Escape.
        QTimer release;
        release.setInterval(50);
        connect(&release, &QTimer::timeout, f.bar, [&f] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(f.bar, &escape);
        });
        release.start();
        moveHeld(f.bar, QPoint(press.x(), -distance - 1));
        release.stop();
        QCOMPARE(outside, QStringList{QStringLiteral("B")});
        QCOMPARE(depth, 1);
        QVERIFY(aliveDuringDrag);
        QCOMPARE(paneFocus().tabDragDepth, 0);
        QCOMPARE(f.bar->pressedIndex, -1);
        QVERIFY(f.bar->pressedSessionName.isEmpty());
        QVERIFY(!f.bar->reordering);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!retired);
    }

    // A bar at the start of its row, as a pane holds it, between two
    // neighbours (other panes' rows): the tab slides along its own row up to
    // the row's last pixel, however far that is past the last tab; once the
    // pointer passes into a neighbour the platform drag starts, which nobody
    // takes here.
    void leavingAlongTheRow_data()
    {
        QTest::addColumn<int>("towards"); // -1: left, 1: right
        QTest::addColumn<int>("beyondRow"); // pixels past the row's edge
        QTest::newRow("into the right neighbour") << 1 << 1;
        QTest::newRow("far into the right neighbour") << 1 << 120;
        QTest::newRow("into the left neighbour") << -1 << 1;
    }

    void leavingAlongTheRow()
    {
        QFETCH(int, towards);
        QFETCH(int, beyondRow);
        QWidget window;
        auto *columns = new QHBoxLayout(&window);
        columns->setContentsMargins(0, 0, 0, 0);
        columns->setSpacing(1);
        auto *row = new QWidget(&window);
        row->setObjectName(QStringLiteral("SessionTabBarRow"));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new SessionTabBar(row);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        rowLayout->addWidget(bar, 0);
        rowLayout->addStretch(1);
        columns->addWidget(new QWidget(&window), 1);
        columns->addWidget(row, 2);
        columns->addWidget(new QWidget(&window), 1);
        for (const char *name : {"A", "B", "C"})
            bar->addTab(QString::fromLatin1(name));
        window.resize(800, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        QVERIFY(bar->width() < row->width() - 40);
        QStringList outside;
        bar->onTabDroppedOutside = [&outside](const QString &name, const QPoint &) { outside.append(name); };

        const QPoint press = bar->tabRect(1).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, press);
        // Straight along the row to its edge (in the bar's coordinates).
        const int edge = towards > 0 ? bar->mapFrom(row, QPoint(row->width() - 1, 0)).x()
                                     : bar->mapFrom(row, QPoint(0, 0)).x();
        for (int x = press.x(); towards * (edge - x) > 0; x += towards * 9)
            moveHeld(bar, QPoint(x, press.y()));
        moveHeld(bar, QPoint(edge, press.y()));
        QVERIFY(outside.isEmpty());
        QVERIFY(bar->reordering);
        // Then into the neighbour.
        const QPoint beyond(edge + towards * beyondRow, press.y());
        moveHeld(bar, beyond);
        QCOMPARE(outside, QStringList{QStringLiteral("B")});
        QVERIFY(!bar->reordering);
        QCOMPARE(paneFocus().tabDragDepth, 0);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, beyond);
    }

    // A drop takes the insertion point the marker shows: before the tab
    // under the pointer, after it in its right half, the end past the last
    // tab; other drags are refused.
    // Where a torn-off window opens: a quarter of its width left of the
    // pointer and 18 px above it, moved into the screen's available area,
    // whose left and top edges a larger window keeps.
    void tornOffPlacement_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("room around the pointer") << QPoint(600, 400) << QSize(400, 300) << screen << QPoint(500, 382);
        QTest::newRow("near the right edge") << QPoint(1200, 400) << QSize(400, 300) << screen << QPoint(880, 382);
        QTest::newRow("near the bottom edge") << QPoint(600, 1000) << QSize(400, 300) << screen << QPoint(500, 724);
        QTest::newRow("left of the screen") << QPoint(-40, 400) << QSize(400, 300) << screen << QPoint(0, 382);
        QTest::newRow("above the screen") << QPoint(600, 5) << QSize(400, 300) << screen << QPoint(500, 0);
        QTest::newRow("wider and taller than the screen")
            << QPoint(600, 400) << QSize(1500, 1100) << screen << QPoint(0, 0);
        QTest::newRow("a second screen to the right")
            << QPoint(1300, 30) << QSize(400, 300) << QRect(1280, 0, 1920, 1080) << QPoint(1280, 12);
        QTest::newRow("no screen known") << QPoint(-40, 5) << QSize(400, 300) << QRect() << QPoint(-140, -13);
    }

    void tornOffPlacement()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(tornOffWindowPosition(pointer, frame, area), expected);
    }

    void dropOnBar_data()
    {
        QTest::addColumn<bool>("sessionTab");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<int>("expected");
        QTest::newRow("left half of A") << true << 0 << false << 0;
        QTest::newRow("right half of A") << true << 0 << true << 1;
        QTest::newRow("left half of B") << true << 1 << false << 1;
        QTest::newRow("right half of B") << true << 1 << true << 2;
        QTest::newRow("right half of C") << true << 2 << true << 3;
        QTest::newRow("past the last tab") << true << -1 << true << 3;
        QTest::newRow("plain text") << false << 1 << true << -2;
    }

    void dropOnBar()
    {
        QFETCH(bool, sessionTab);
        QFETCH(int, tab);
        QFETCH(bool, rightHalf);
        QFETCH(int, expected);
        BarFixture f({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 900);
        f.bar->setExpanding(false);
        QString dropped;
        int index = -2;
        SessionTabBar *source = f.bar;
        f.bar->onTabDropped = [&](SessionTabBar *sourceBar, const QString &name, int i) {
            source = sourceBar;
            dropped = name;
            index = i;
        };
        const int quarter = tab >= 0 ? f.bar->tabRect(tab).width() / 4 : 0;
        const QPoint pos = tab >= 0 ? f.bar->tabRect(tab).center() + QPoint(rightHalf ? quarter : -quarter, 0)
                                    : QPoint(f.bar->tabRect(2).right() + 40, 10);
        std::unique_ptr<QMimeData> data(dragData(QStringLiteral("Moved"), sessionTab));
        QDragMoveEvent move(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(f.bar, &move);
        QCOMPARE(move.isAccepted(), sessionTab);
        // The drop takes the place the marker shows.
        if (sessionTab)
            QCOMPARE(f.bar->dropIndicatorIndex, expected);
        QDropEvent drop(QPointF(pos), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(f.bar, &drop);
        QCOMPARE(index, expected);
        if (sessionTab) {
            QCOMPARE(dropped, QStringLiteral("Moved"));
            // A drop that is no real drag of this process has no source bar.
            QCOMPARE(source, nullptr);
            QCOMPARE(f.bar->dropIndicatorIndex, -1);
        }
    }

    // ---- a pane on screen --------------------------------------------------------------------

    // The marker covers the zone under the pointer; a refused source sees
    // no zone but its drag is accepted; other drags are not the pane's.
    void paneMarker_data()
    {
        QTest::addColumn<bool>("sessionTab");
        QTest::addColumn<bool>("acceptsSource");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("zone");
        QTest::newRow("right edge") << true << true << QPoint(195, 60) << int(DropZone::Right);
        QTest::newRow("top edge") << true << true << QPoint(100, 2) << int(DropZone::Top);
        QTest::newRow("centre") << true << true << QPoint(100, 60) << int(DropZone::Centre);
        QTest::newRow("refused source") << true << false << QPoint(195, 60) << -1;
        QTest::newRow("plain text") << false << true << QPoint(195, 60) << -2;
    }

    void paneMarker()
    {
        QFETCH(bool, sessionTab);
        QFETCH(bool, acceptsSource);
        QFETCH(QPoint, offset);
        QFETCH(int, zone);
        PaneFixture f;
        f.pane.canAcceptTab = [acceptsSource](SessionTabBar *) { return acceptsSource; };
        bool dropped = false;
        f.pane.onTabDropped = [&dropped](SessionTabBar *, const QString &, const QPoint &) { dropped = true; };
        const QPoint pos = f.content->mapTo(&f.pane, offset);
        QCOMPARE(f.pane.dropArea(), QRect(0, 30, 200, 120));

        std::unique_ptr<QMimeData> data(dragData(QStringLiteral("Moved"), sessionTab));
        QDragMoveEvent move(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(&f.pane, &move);
        QCOMPARE(move.isAccepted(), sessionTab);
        if (zone >= 0) {
            QVERIFY(f.pane.dropIndicator->isVisible());
            QCOMPARE(f.pane.dropIndicator->geometry(), f.pane.dropZoneRect(DropZone(zone)));
            QCOMPARE(int(f.pane.dropZoneAt(pos)), zone);
        } else {
            QVERIFY(!f.pane.dropIndicator->isVisible());
        }
        QCOMPARE(f.pane.dropIndicator->styleSheet(), QStringLiteral("background: rgba(0, 0, 0, 80);"));

        // Through a watched child the position is mapped into the pane.
        auto *child = f.content->currentWidget();
        child->installEventFilter(&f.pane);
        QDragMoveEvent overChild(offset, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(f.pane.eventFilter(child, &overChild), sessionTab);
        if (zone >= 0)
            QCOMPARE(f.pane.dropIndicator->geometry(), f.pane.dropZoneRect(DropZone(zone)));

        // A drop that is no real drag of this process has no source bar and
        // is not the pane's; leaving hides the marker.
        QDropEvent drop(QPointF(pos), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!f.pane.handleTabDrop(&drop, pos));
        QVERIFY(!dropped);
        QDragLeaveEvent leave;
        deliver(&f.pane, &leave);
        QVERIFY(!f.pane.dropIndicator->isVisible());
    }
};

QUARK_TEST_MAIN(TestTabDrag)
#include "tst_tabdrag.moc"
