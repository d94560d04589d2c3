// The formula book dock as a user meets it: the index first, links between
// pages, formula links that hand the editor a display form with
// superscript exponents, pages in the theme's colours that are set again
// only when those colours change, and a floating dock's title that behaves
// as Qt's own away from Wayland. Expected formula texts are written out by
// hand from the page's link targets.
#include "book.h"
#include "docks/bookdock.h"
#include "docktestsupport.h"
#include "docks/docktext.h"
#include "settings.h"
#include "testhelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSignalSpy>

class TestBookDock : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
        Settings::instance()->dockAppearance = 1;
    }

    void opensOnTheIndex()
    {
        BookDock dock;
        QCOMPARE(dock.currentPage(), QStringLiteral("index"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Formula Book"));
        const QString shown = dock.textBrowser()->toPlainText();
        QVERIFY(!shown.isEmpty());
        dock.openPage(QUrl(QStringLiteral("geometry/cube")));
        QCOMPARE(dock.currentPage(), QStringLiteral("geometry/cube"));
        QVERIFY(dock.textBrowser()->toPlainText() != shown);
        dock.openPage(QUrl());
        QCOMPARE(dock.currentPage(), QStringLiteral("index"));
        QCOMPARE(dock.textBrowser()->toPlainText(), shown);
    }

    void unknownPageKeepsThePage()
    {
        BookDock dock;
        dock.openPage(QUrl(QStringLiteral("geometry/cube")));
        const QString cube = dock.textBrowser()->toPlainText();
        dock.handleAnchorClick(QUrl(QStringLiteral("no/such/page")));
        QCOMPARE(dock.currentPage(), QStringLiteral("no/such/page"));
        QCOMPARE(dock.textBrowser()->toPlainText(), cube);
    }

    void formulaLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cube volume") << "formula:V = l%5e3" << QString::fromUtf16(u"V = l³");
        QTest::newRow("parenthesised exponent") << "formula:A = x%5e(12)" << QString::fromUtf16(u"A = x¹²");
        // Multiplication shows as a middle dot, operators spaced.
        QTest::newRow("product") << "formula:P = U*I" << QString::fromUtf16(u"P = U · I");
    }

    void formulaLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, expected);
        BookDock dock;
        QSignalSpy spy(&dock, &BookDock::expressionSelected);
        dock.handleAnchorClick(QUrl(link));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), expected);
        // A formula link opens no page.
        QCOMPARE(dock.currentPage(), QStringLiteral("index"));
    }

    void formulaLinksOfTheCubePage()
    {
        BookDock dock;
        dock.openPage(QUrl(QStringLiteral("geometry/cube")));
        Book book;
        const QString page = book.page(QStringLiteral("geometry/cube"));
        static const QRegularExpression href(QStringLiteral("href=\"(formula:[^\"]*)\""));
        QSignalSpy spy(&dock, &BookDock::expressionSelected);
        int links = 0;
        for (auto it = href.globalMatch(page); it.hasNext(); ++links)
            dock.handleAnchorClick(QUrl(it.next().captured(1)));
        QVERIFY(links > 0);
        QCOMPARE(spy.size(), links);
        for (const QList<QVariant> &emitted : std::as_const(spy))
            QVERIFY2(!emitted.at(0).toString().contains(QLatin1Char('^')), qPrintable(emitted.at(0).toString()));
        QCOMPARE(spy.at(0).at(0).toString(), QString::fromUtf16(u"V = l³"));
    }

    void paletteEventsRefreshOnce()
    {
        BookDock dock;
        QTest::qWait(0);
        int pagesSet = 0;
        connect(dock.textBrowser(), &QTextEdit::textChanged, &dock, [&pagesSet] { ++pagesSet; });

        // Nothing changed in the colours: no page is set again.
        for (int i = 0; i < 2; ++i) {
            QEvent change(QEvent::PaletteChange);
            QApplication::sendEvent(&dock, &change);
        }
        QTest::qWait(0);
        QCOMPARE(pagesSet, 0);

        // Two palettes in a row: one refresh, in the colours of the second.
        QPalette first = dock.palette();
        first.setColor(QPalette::Window, QColor("#102030"));
        first.setColor(QPalette::WindowText, QColor("#f0f0f0"));
        QPalette second = first;
        second.setColor(QPalette::Window, QColor("#203040"));
        dock.setPalette(first);
        dock.setPalette(second);
        QCOMPARE(pagesSet, 0);
        QTRY_COMPARE(pagesSet, 1);
        QTest::qWait(0);
        QCOMPARE(pagesSet, 1);
        QCOMPARE(dock.textBrowser()->palette().color(QPalette::Base), QColor("#203040"));
        QCOMPARE(dock.textBrowser()->palette().color(QPalette::Text), QColor("#f0f0f0"));

        // Theme colours win over the palette; the same ones again change nothing.
        dock.setThemeColors(QColor("#000000"), QColor("#ffffff"));
        dock.setThemeColors(QColor("#000000"), QColor("#ffffff"));
        QTRY_COMPARE(pagesSet, 2);
        QCOMPARE(dock.textBrowser()->palette().color(QPalette::Base), QColor("#000000"));
        dock.setThemeColors(QColor("#000000"), QColor("#ffffff"));
        QTest::qWait(0);
        QCOMPARE(pagesSet, 2);
    }

    void horizontalOverflow()
    {
        BookDock dock;
        dock.openPage(QUrl(QStringLiteral("geometry/cube")));
        dock.resize(80, 400);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QTRY_VERIFY(dock.horizontalOverflow() > 0);
        dock.resize(3000, 400);
        QTRY_COMPARE(dock.horizontalOverflow(), 0);
    }

    // A docked dock's title is Qt's on every platform: its press never asks
    // for a system move. (Floating titles are drawn by Qt only on an X
    // server; screenshot_docks checks them there.)
    void dockedTitleIsQts_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::newRow("elsewhere") << false;
        QTest::newRow("Wayland") << true;
    }

    void dockedTitleIsQts()
    {
        QFETCH(bool, wayland);
        QMainWindow window;
        ProbeDock *dock = addProbeDock(window, wayland);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect title = dock->titleArea();
        QVERIFY(!title.isEmpty());
        const QPoint onTitle(title.left() + 5, title.center().y());
        sendLeftMouse(dock, QEvent::MouseButtonPress, onTitle);
        sendLeftMouse(dock, QEvent::MouseButtonRelease, onTitle);
        QCOMPARE(dock->systemMoves, 0);
        QVERIFY(!dock->isFloating());
        QCOMPARE(dock->isWayland(), wayland);
        // The real platform check: the tests run off Wayland.
        QVERIFY(!DockWidget().isWayland());
    }
};

QUARK_TEST_MAIN(TestBookDock)
#include "tst_bookdock.moc"
