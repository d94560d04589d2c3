// Placement of the editor's list popups over plain global rectangles: below
// the editor, above it when there is more room there, hidden without room,
// the left edge at the cursor but inside the available area; and the
// Wayland mode, where the compositor places the popup from an anchor and
// only the size matters. Every expected rectangle is worked out by hand.
#include "testhelper.h"

#include "editor/popupplacement.h"

#include <QApplication>

class TestPopupPlacement : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<int>("cursorX");
        QTest::addColumn<QRect>("editor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QRect>("expected");

        const QRect screen(0, 0, 1000, 800); // right 999, bottom 799
        const QSize size(200, 100);
        // Room below (650 pixels): right under the editor, at the cursor.
        QTest::newRow("below") << 150 << QRect(100, 100, 400, 50) << screen << size << false
                               << QRect(150, 150, 200, 100);
        // 50 pixels below, 700 above: above the editor.
        QTest::newRow("above when more room") << 150 << QRect(100, 700, 400, 50) << screen << size << false
                                              << QRect(150, 600, 200, 100);
        // 50 below, 60 above, 100 wanted: the larger side, cut to it.
        QTest::newRow("above, cut") << 150 << QRect(100, 60, 400, 690) << screen << size << false
                                    << QRect(150, 0, 200, 60);
        // 150 on either side, 200 wanted: below wins a tie, cut to 150.
        QTest::newRow("tie goes below") << 150 << QRect(100, 150, 400, 100) << QRect(0, 0, 1000, 400)
                                        << QSize(200, 200) << false << QRect(150, 250, 200, 150);
        // The editor fills the area: no room on either side.
        QTest::newRow("no room") << 150 << QRect(0, 0, 1000, 800) << screen << size << false << QRect();
        // The right edge: x = right - width + 1 = 800.
        QTest::newRow("clamped right") << 950 << QRect(100, 100, 880, 50) << screen << size << false
                                       << QRect(800, 150, 200, 100);
        // The left edge of an area that starts at 100.
        QTest::newRow("clamped left") << 50 << QRect(20, 100, 400, 50) << QRect(100, 0, 1000, 800) << size
                                      << false << QRect(100, 150, 200, 100);
        // Wider than the area: its left edge.
        QTest::newRow("wider than the area") << 150 << QRect(100, 100, 400, 50) << screen << QSize(1200, 100)
                                             << false << QRect(0, 150, 1200, 100);

        // Wayland: right under the anchor (cursor clamped into the editor),
        // at most half the room the editor leaves.
        QTest::newRow("wayland") << 150 << QRect(100, 100, 400, 50) << screen << size << true
                                 << QRect(150, 150, 200, 100);
        QTest::newRow("wayland cursor past the editor") << 600 << QRect(100, 100, 400, 50) << screen << size
                                                        << true << QRect(499, 150, 200, 100);
        QTest::newRow("wayland height halved") << 150 << QRect(100, 100, 400, 50) << QRect(0, 0, 1000, 250)
                                               << QSize(200, 300) << true << QRect(150, 150, 200, 100);
        QTest::newRow("wayland width capped") << 150 << QRect(100, 100, 400, 50) << screen << QSize(1500, 100)
                                              << true << QRect(150, 150, 1000, 100);
        QTest::newRow("wayland no room") << 150 << QRect(0, 0, 1000, 50) << QRect(0, 0, 1000, 50) << size
                                         << true << QRect();
    }

    void geometry()
    {
        QFETCH(int, cursorX);
        QFETCH(QRect, editor);
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(bool, wayland);
        QFETCH(QRect, expected);
        PopupPlacement placement;
        placement.cursorX = cursorX;
        placement.editor = editor;
        placement.available = available;
        placement.size = size;
        placement.waylandAnchored = wayland;
        const QRect result = completionPopupGeometry(placement);
        QCOMPARE(result.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(result, expected);
    }
};

QUARK_TEST_MAIN(TestPopupPlacement)
#include "tst_popupplacement.moc"
