// What a person sees of the history view under a real X server (Xvfb): the
// pointer, moved by xdotool onto the second of five calculations, gives that
// calculation the hover fill across its lines and four round buttons at its
// right edge; on a long history the round scroll-to-bottom button sits in
// the lower right corner and a click on it brings the last calculation into
// view. Each state is grabbed from the server into a PNG kept with the test
// output.
//
// Expected colours: the One Dark background #282c34 as its theme file states
// it; the hover fill is 12 % of the way to white on that dark background:
// 40 + 215 x 0.12 = 65.8, 44 + 211 x 0.12 = 69.3, 52 + 203 x 0.12 = 76.4,
// truncated to #41454c. The button discs are the readable colour on it.
//
// Run by CTest through xvfb-run; argv[1] is the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "screenshotsupport.h"
#include "../themetestsupport.h"
#include "appearance/colorutils.h"
#include "display/resultdisplay.h"
#include "historyentry.h"
#include "quantity.h"
#include "session.h"
#include "settings.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>

namespace {

const QColor HoverFill(0x41, 0x45, 0x4c);

bool clickPointer()
{
    return xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void addEntries(Session &session, int count)
{
    for (int k = 0; k < count; ++k) {
        const QString expression = QStringLiteral("%1 * 7").arg(k + 1);
        HistoryEntry entry(expression, Quantity(7 * (k + 1)), expression, HistoryEntryContext());
        entry.setRenderedLines({expression, QStringLiteral("= %1").arg(7 * (k + 1))});
        session.addHistoryEntry(entry);
    }
}

// Shows the display at a fixed place over `count` entries, themed as the window themes it.
bool showThemed(ResultDisplay &display, Session &session, int count)
{
    addEntries(session, count);
    display.resize(420, 320);
    display.move(40, 40);
    display.show();
    if (!QTest::qWaitForWindowExposed(&display))
        return false;
    display.setSession(&session);
    display.rehighlight();
    return true;
}

} // namespace

class ScreenshotResultDisplay : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        Settings::instance()->colorSchemeName = QStringLiteral("One Dark");
    }

    void hoveredEntry()
    {
        Session session;
        ResultDisplay display;
        QVERIFY(showThemed(display, session, 5));
        QCOMPARE(display.effectiveBackground(), schemeFileBackground(QStringLiteral("One Dark")));

        // The second entry's expression line is block 3.
        const QTextCursor second(display.document()->findBlockByNumber(3));
        const QPoint onSecond(30, display.cursorRect(second).center().y());
        QVERIFY(movePointer(display.viewport()->mapToGlobal(onSecond)));
        QTRY_COMPARE_WITH_TIMEOUT(display.currentHoveredEntry(), 1, 20000);
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("result-display-hover.png"));

        // The fill runs across both lines of the entry, between the text
        // and the buttons.
        const QWidget *viewport = display.viewport();
        const int x = viewport->width() / 2;
        for (int block : {3, 4}) {
            const QTextCursor line(display.document()->findBlockByNumber(block));
            const QPoint p = viewport->mapToGlobal(QPoint(x, display.cursorRect(line).center().y()));
            QVERIFY2(QColor(shot.pixel(p)).rgb() == HoverFill.rgb(), qPrintable(describe(shot, p)));
        }
        // The other entries keep the background.
        const QTextCursor first(display.document()->firstBlock());
        const QPoint above = viewport->mapToGlobal(QPoint(x, display.cursorRect(first).center().y()));
        QVERIFY2(QColor(shot.pixel(above)).rgb() == display.effectiveBackground().rgb(),
                 qPrintable(describe(shot, above)));

        // Four discs at the right edge, each beside its glyph.
        const QColor disc = ColorUtils::readableTextColor(HoverFill, 7.0);
        int lastRight = -1;
        for (int action = ResultDisplay::CopyResult; action <= ResultDisplay::RemoveCalculation; ++action) {
            const QRect b = display.actionButtonRect(1, action);
            QVERIFY(b.isValid());
            QVERIFY(b.left() > lastRight);
            lastRight = b.right();
            const int w = b.width();
            const QPoint beside =
                viewport->mapToGlobal(b.topLeft() + QPoint(w / 2 + int(0.35 * w), w / 2 + int(0.12 * w)));
            QVERIFY2(QColor(shot.pixel(beside)).rgb() == disc.rgb(),
                     qPrintable(describe(shot, beside) + QStringLiteral(" wanted ") + disc.name()));
        }
        QVERIFY(viewport->width() - lastRight <= 12);
    }

    void scrollToBottomButton()
    {
        Session session;
        ResultDisplay display;
        QVERIFY(showThemed(display, session, 80));
        display.setScrollValue(0);
        QToolButton *button = display.scrollButton();
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 20000);
        QTest::qWait(300);
        QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("result-display-scroll-button.png"));

        // Lower right, inside the text area.
        const QRect area(display.viewport()->mapToGlobal(QPoint(0, 0)), display.viewport()->size());
        const QRect round(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY(area.contains(round));
        QVERIFY(round.left() > area.center().x() && round.top() > area.center().y());
        QVERIFY2(QColor(shot.pixel(round.center())).rgb() != display.effectiveBackground().rgb(),
                 qPrintable(describe(shot, round.center())));

        QVERIFY(movePointer(round.center()));
        QVERIFY(clickPointer());
        QScrollBar *bar = display.verticalScrollBar();
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), bar->maximum(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!button->isVisible(), 20000);
        QTest::qWait(300);
        shot = grabScreen();
        saveShot(shot, QStringLiteral("result-display-bottom.png"));

        // The last calculation is in view.
        const QTextBlock last = display.document()->findBlockByNumber(79 * 3 + 1);
        const QRect lastLine = display.cursorRect(QTextCursor(last));
        QVERIFY(display.viewport()->rect().contains(lastLine));
        QCOMPARE(last.text(), QStringLiteral("= 560"));
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotResultDisplay)

#include "screenshot_resultdisplay.moc"
