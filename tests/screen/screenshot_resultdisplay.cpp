// What a person sees of the history view under a real X server (Xvfb): the
// pointer, moved by xdotool onto the second of five calculations, gives that
// calculation the hover fill across its lines and four round buttons at its
// right edge; on a long history the round scroll-to-bottom button sits in
// the lower right corner and a click on it brings the last calculation into
// view. In Arabic, with the program's own Arabic catalogue, a right click
// on a calculation opens the context menu right to left although the view
// keeps its expressions left to right: the sub-menu arrows stand at the left
// end of their rows, pointing left, the texts at the right end, and a
// sub-menu opens to the left of the menu. Each state is grabbed from the
// server into a PNG kept with the test output.
//
// Expected colours: the One Dark background #282c34 as its theme file states
// it; the hover fill is 12 % of the way to white on that dark background:
// 40 + 215 x 0.12 = 65.8, 44 + 211 x 0.12 = 69.3, 52 + 203 x 0.12 = 76.4,
// truncated to #41454c. The button discs are the readable colour on it.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "screenshotsupport.h"
#include "../themetestsupport.h"
#include "appearance/catalogues.h"
#include "appearance/colorutils.h"
#include "display/resultdisplay.h"
#include "historyentry.h"
#include "quantity.h"
#include "session.h"
#include "settings.h"

#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>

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

bool rightClickPointer()
{
    return xdotool({QStringLiteral("click"), QStringLiteral("3")});
}

// The ink of a menu row: its pixels that differ from the row's background
// (the colour most of its pixels have), counted per column of the area (x
// from the area's left edge).
QList<int> inkColumns(const QImage &image, const QRect &row, const QRect &area)
{
    const QRgb background = dominantColor(image, row).rgb();
    QList<int> columns(area.width(), 0);
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            columns[x - area.left()] += image.pixel(x, y) != background;
    return columns;
}

int sum(const QList<int> &counts)
{
    int total = 0;
    for (int count : counts)
        total += count;
    return total;
}

// What the context menu showed while its "Split" sub-menu was open.
struct OpenedMenu {
    QImage shot;
    QRect menu;                       // the menu, global
    QRect subMenu;                    // the open sub-menu, global
    QHash<QString, QRect> rows;       // the menu's rows by text (mnemonics removed), global
    bool rightToLeft = false;
    bool subMenuRightToLeft = false;
};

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
        ResultDisplay display(nullptr, ResultDisplayOptions::fromRecord(*Settings::instance()));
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
        ResultDisplay display(nullptr, ResultDisplayOptions::fromRecord(*Settings::instance()));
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

    // The menu of a calculation in Arabic, opened by a right click, with
    // its "Split" sub-menu opened as the pointer opens it.
    void arabicContextMenu()
    {
        QTranslator arabic;
        QVERIFY(Catalogues::load(arabic, QStringLiteral("ar"), Catalogues::ownFolder(), QString()));
        QCoreApplication::installTranslator(&arabic);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([&arabic] {
            QCoreApplication::removeTranslator(&arabic);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });

        Session session;
        ResultDisplay display(nullptr, ResultDisplayOptions::fromRecord(*Settings::instance()));
        addEntries(session, 3);
        display.resize(420, 320);
        display.move(560, 120);
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        display.setSession(&session);
        QCOMPARE(display.layoutDirection(), Qt::LeftToRight);
        const QString split = QCoreApplication::translate("ResultDisplay", "Split");
        QCOMPARE(split, QString::fromUtf8("تقسيم"));

        // Driven from inside the menu's own event loop: open the sub-menu,
        // let both be drawn, take the shot, close them.
        OpenedMenu seen;
        QPointer<QMenu> root;
        QPointer<QMenu> sub;
        int drawnPolls = 0;
        bool done = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (done)
                return;
            if (!root) {
                root = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!root)
                    return;
                for (QAction *action : root->actions())
                    if (action->menu() && action->text() == split)
                        sub = action->menu();
                if (!sub) {
                    done = true;
                    root->close();
                    return;
                }
                root->setActiveAction(sub->menuAction());
                return;
            }
            if (!sub->isVisible() || ++drawnPolls < 25)
                return;
            seen.shot = grabScreen();
            seen.menu = QRect(root->mapToGlobal(QPoint(0, 0)), root->size());
            seen.subMenu = QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size());
            for (QAction *action : root->actions())
                if (!action->isSeparator())
                    seen.rows.insert(action->text().remove(QLatin1Char('&')),
                                     QRect(root->mapToGlobal(root->actionGeometry(action).topLeft()),
                                           root->actionGeometry(action).size()));
            seen.rightToLeft = root->isRightToLeft();
            seen.subMenuRightToLeft = sub->isRightToLeft();
            done = true;
            sub->close();
            root->close();
        });
        poll.start();
        const QTextCursor second(display.document()->findBlockByNumber(3));
        QVERIFY(movePointer(display.viewport()->mapToGlobal(QPoint(30, display.cursorRect(second).center().y()))));
        QVERIFY(rightClickPointer());
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        poll.stop();
        QVERIFY2(!seen.shot.isNull(), "the menu or its Split sub-menu did not open");
        saveShot(seen.shot, QStringLiteral("result-display-arabic-menu.png"));

        // The sub-menu opens to the left of the menu.
        QVERIFY2(seen.subMenu.center().x() < seen.menu.left(),
                 qPrintable(QStringLiteral("menu from %1, sub-menu from %2 to %3")
                                .arg(seen.menu.left())
                                .arg(seen.subMenu.left())
                                .arg(seen.subMenu.right())));

        // The rows' leading quarter (their left end) holds no text of an
        // entry without a sub-menu or shortcut, and the arrow of each entry
        // with a sub-menu; the texts stand in the right half.
        const QRect plain = seen.rows.value(QCoreApplication::translate("ResultDisplay", "New Private Tab"));
        QVERIFY(plain.isValid());
        const auto leftEnd = [](const QRect &row) { return QRect(row.left() + 1, row.top() + 2, row.width() / 4, row.height() - 4); };
        const auto rightHalf = [](const QRect &row) {
            return QRect(row.center().x(), row.top() + 2, row.width() / 2 - 2, row.height() - 4);
        };
        QCOMPARE(sum(inkColumns(seen.shot, plain, leftEnd(plain))), 0);
        QVERIFY(sum(inkColumns(seen.shot, plain, rightHalf(plain))) > 20);
        const QStringList withSubMenus{QCoreApplication::translate("ResultDisplay", "Session"), split};
        for (const QString &text : withSubMenus) {
            const QRect row = seen.rows.value(text);
            QVERIFY2(row.isValid(), qPrintable(text));
            const QList<int> columns = inkColumns(seen.shot, row, leftEnd(row));
            QVERIFY2(sum(columns) > 4, qPrintable(text));
            QVERIFY(sum(inkColumns(seen.shot, row, rightHalf(row))) > 20);
            // The arrow points left: its tip, the first inked column, is
            // lower than its base, the last.
            const auto first = std::find_if(columns.cbegin(), columns.cend(), [](int c) { return c > 0; });
            const auto last = std::find_if(columns.crbegin(), columns.crend(), [](int c) { return c > 0; });
            QVERIFY2(*first < *last, qPrintable(QStringLiteral("%1: tip %2, base %3").arg(text).arg(*first).arg(*last)));
        }
        QVERIFY(seen.rightToLeft);
        QVERIFY(seen.subMenuRightToLeft);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotResultDisplay)

#include "screenshot_resultdisplay.moc"
