// The history dock's list as a user meets it: one row per calculation of the
// session, brought up to date with as little work as the change allows, the
// stored expression handed on by activation, and the rows caught up
// correctly after the dock was tabbed away. Expected texts are the typed
// expressions and their digit groups written out by hand.
#include "appearance/docklists.h"
#include "contexttestsupport.h"
#include "docks/historywidget.h"
#include "historyentry.h"
#include "session.h"
#include "settings.h"
#include "testhelper.h"

#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

namespace {

void add(Session &session, const QString &expression)
{
    session.addHistoryEntry(HistoryEntry(expression, Quantity(1), QString(), settingsNow()));
}

QStringList historyOf(Session &session)
{
    QStringList out;
    for (int i = 0; i < session.historySize(); ++i)
        out.append(session.historyEntryAt(i)->expression());
    return out;
}

QStringList storedRows(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->data(Qt::UserRole).toString());
    return out;
}

QStringList rowTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

QList<QListWidgetItem *> items(const QListWidget *list)
{
    QList<QListWidgetItem *> out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i));
    return out;
}

// A window with the history dock and a second dock in the same area, so
// that the history can be tabbed away behind it.
struct DockedHistory {
    QMainWindow window;
    QDockWidget *historyDock = new QDockWidget(QStringLiteral("History"), &window);
    QDockWidget *otherDock = new QDockWidget(QStringLiteral("Constants"), &window);
    HistoryWidget *history = new HistoryWidget(historyDock);

    DockedHistory()
    {
        window.setCentralWidget(new QWidget(&window));
        historyDock->setObjectName(QStringLiteral("HistoryDock"));
        historyDock->setWidget(history);
        otherDock->setWidget(new QWidget);
        window.addDockWidget(Qt::LeftDockWidgetArea, historyDock);
        window.addDockWidget(Qt::LeftDockWidgetArea, otherDock);
        window.tabifyDockWidget(historyDock, otherDock);
        window.resize(600, 400);
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QListWidget *list() const { return history->listWidget(); }
};

// Sets the number format style for the life of the guard.
struct StyleGuard {
    int saved = Settings::instance()->numberFormatStyle;
    explicit StyleGuard(int style) { use(style); }
    ~StyleGuard() { use(saved); }
    static void use(int style)
    {
        Settings::instance()->numberFormatStyle = style;
        Settings::instance()->applyNumberFormatStyle();
    }
};

} // namespace

class TestHistoryWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
        StyleGuard::use(Settings::PlainDot);
    }

    void evaluationAddsOneRow()
    {
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        for (const char *e : {"1+2", "3*4", "5-6"})
            add(s, QString::fromLatin1(e));
        d.history->setSession(&s);
        QCOMPARE(storedRows(d.list()), historyOf(s));
        const QList<QListWidgetItem *> before = items(d.list());
        d.list()->item(1)->setSelected(true);

        add(s, QStringLiteral("7/8"));
        d.history->updateHistory();
        QCOMPARE(storedRows(d.list()), historyOf(s));
        QCOMPARE(items(d.list()).mid(0, 3), before);
        QVERIFY(d.list()->item(1)->isSelected());
    }

    void ringAtItsLimit_data()
    {
        QTest::addColumn<QStringList>("expressions");
        QTest::newRow("different lines") << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("every line the same") << QStringList{"7", "7", "7", "7", "7"};
    }

    void ringAtItsLimit()
    {
        QFETCH(QStringList, expressions);
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        s.setHistorySizeLimit(3);
        d.history->setSession(&s);
        for (const QString &e : expressions) {
            const QList<QListWidgetItem *> before = items(d.list());
            add(s, e);
            d.history->updateHistory();
            QCOMPARE(storedRows(d.list()), historyOf(s));
            // The rows that stay keep their objects: the top one goes.
            if (before.size() == 3)
                QCOMPARE(items(d.list()).mid(0, 2), before.mid(1));
        }
        QCOMPARE(d.list()->count(), 3);
    }

    void otherChangesOfLength()
    {
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        for (const char *e : {"1", "2", "3", "4"})
            add(s, QString::fromLatin1(e));
        d.history->setSession(&s);
        d.list()->item(0)->setSelected(true);

        // A calculation removed from the middle: every row built again.
        s.removeHistoryEntry(1);
        d.history->updateHistory();
        QCOMPARE(storedRows(d.list()), historyOf(s));
        QVERIFY(d.list()->selectedItems().isEmpty());

        // Several added at once.
        for (const char *e : {"5", "6"})
            add(s, QString::fromLatin1(e));
        d.history->updateHistory();
        QCOMPARE(storedRows(d.list()), historyOf(s));

        // Cleared: empty.
        s.clearHistory();
        d.history->updateHistory();
        QCOMPARE(d.list()->count(), 0);
    }

    void sessionSwitch()
    {
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session first;
        Session empty;
        add(first, QStringLiteral("1+1"));
        d.history->setSession(&first);
        QCOMPARE(d.list()->count(), 1);
        d.list()->item(0)->setSelected(true);
        // The same session again keeps the rows as they are.
        QListWidgetItem *row = d.list()->item(0);
        d.history->setSession(&first);
        QCOMPARE(d.list()->item(0), row);
        d.history->setSession(&empty);
        QCOMPARE(d.list()->count(), 0);
        QVERIFY(d.list()->selectedItems().isEmpty());
        d.history->setSession(nullptr);
        QCOMPARE(d.list()->count(), 0);
    }

    void formatStyleRetextsEveryRow()
    {
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        add(s, QStringLiteral("1234567+1"));
        add(s, QStringLiteral("2000*3"));
        d.history->setSession(&s);
        QCOMPARE(rowTexts(d.list()), (QStringList{"1234567+1", "2000*3"}));
        const QList<QListWidgetItem *> before = items(d.list());

        StyleGuard style(Settings::CommaDot);
        d.history->updateHistory();
        QCOMPARE(rowTexts(d.list()), (QStringList{"1,234,567+1", "2,000*3"}));
        QCOMPARE(storedRows(d.list()), historyOf(s));
        QCOMPARE(items(d.list()), before);
    }

    void singleEntryChangedIsRetexted()
    {
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        add(s, QStringLiteral("1+1"));
        d.history->setSession(&s);
        QListWidgetItem *row = d.list()->item(0);
        s.clearHistory();
        add(s, QStringLiteral("2+2"));
        d.history->updateHistory();
        QCOMPARE(d.list()->item(0), row);
        QCOMPARE(storedRows(d.list()), QStringList{QStringLiteral("2+2")});
    }

    void activationEmitsTheStoredExpression()
    {
        StyleGuard style(Settings::CommaDot);
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        add(s, QStringLiteral("1234567"));
        add(s, QStringLiteral("2*3"));
        d.history->setSession(&s);
        QCOMPARE(d.list()->item(0)->text(), QStringLiteral("1,234,567"));
        QSignalSpy spy(d.history, &HistoryWidget::expressionSelected);

        d.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        d.list()->setFocus();
        d.list()->setCurrentRow(0);
        QTest::keyClick(d.list(), Qt::Key_Return);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("1234567"));
        QVERIFY(d.list()->selectedItems().isEmpty());

        d.list()->setCurrentRow(1);
        QTest::keyClick(d.list(), Qt::Key_Enter);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("2*3"));

        const QRect second = d.list()->visualItemRect(d.list()->item(1));
        QTest::mouseDClick(d.list()->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("2*3"));
    }

    void contextMenu()
    {
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        for (const char *e : {"1", "2", "3"})
            add(s, QString::fromLatin1(e));
        d.history->setSession(&s);
        QSignalSpy above(d.history, &HistoryWidget::removeHistoryEntriesAboveRequested);
        QSignalSpy one(d.history, &HistoryWidget::removeHistoryEntryRequested);
        QSignalSpy below(d.history, &HistoryWidget::removeHistoryEntriesBelowRequested);

        // Below the last row: no menu.
        const QRect last = d.list()->visualItemRect(d.list()->item(2));
        QVERIFY(last.bottom() + 20 < d.list()->viewport()->height());
        d.history->handleContextMenuRequested(QPoint(last.center().x(), last.bottom() + 20));
        QVERIFY(!QApplication::activePopupWidget());

        // On a row: three entries in this order, each asking for its removal.
        const QStringList texts{"Remove All Calculations Above", "Remove This Calculation",
                                "Remove All Calculations Below"};
        for (int choice = 0; choice < 3; ++choice) {
            QStringList shown;
            QTimer::singleShot(0, &d.window, [&shown, choice] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction *a : menu->actions())
                    shown.append(a->text());
                menu->actions().at(choice)->trigger();
                menu->close();
            });
            d.history->handleContextMenuRequested(d.list()->visualItemRect(d.list()->item(1)).center());
            QCOMPARE(shown, texts);
        }
        QCOMPARE(above.size(), 1);
        QCOMPARE(one.size(), 1);
        QCOMPARE(below.size(), 1);
        QCOMPARE(above.at(0).at(0).toInt(), 1);
        QCOMPARE(one.at(0).at(0).toInt(), 1);
        QCOMPARE(below.at(0).at(0).toInt(), 1);
    }

    // While the dock is tabbed away nothing changes; showing it catches up
    // with every change made meanwhile.
    void catchUpAfterTabbedAway_data()
    {
        QTest::addColumn<bool>("clearedMeanwhile");
        QTest::addColumn<int>("added");
        // The history cleared and refilled to one more entry than the rows:
        // the rows kept must not be trusted.
        QTest::newRow("cleared, then one more than before") << true << 4;
        QTest::newRow("cleared, then as many as before") << true << 3;
        QTest::newRow("cleared, then fewer") << true << 1;
        // Only added: the earlier rows stay as they are.
        QTest::newRow("one added") << false << 1;
        QTest::newRow("three added") << false << 3;
    }

    void catchUpAfterTabbedAway()
    {
        QFETCH(bool, clearedMeanwhile);
        QFETCH(int, added);
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        for (const char *e : {"1+1", "2+2", "3+3"})
            add(s, QString::fromLatin1(e));
        d.history->setSession(&s);
        QCOMPARE(d.list()->count(), 3);
        const QList<QListWidgetItem *> before = items(d.list());

        d.otherDock->raise();
        QTRY_VERIFY(isDockListHidden(d.history));
        if (clearedMeanwhile) {
            s.clearHistory();
            d.history->updateHistory();
        }
        for (int i = 0; i < added; ++i) {
            add(s, QStringLiteral("10*%1").arg(i));
            d.history->updateHistory();
        }
        // Hidden: the rows are those of before.
        QCOMPARE(items(d.list()), before);

        d.historyDock->raise();
        QTRY_COMPARE(storedRows(d.list()), historyOf(s));
        if (!clearedMeanwhile && added == 1)
            QCOMPARE(items(d.list()).mid(0, 3), before);

        // Activating the first row inserts what the history holds there.
        QSignalSpy spy(d.history, &HistoryWidget::expressionSelected);
        d.history->handleItem(d.list()->item(0));
        QCOMPARE(spy.at(0).at(0).toString(), historyOf(s).at(0));
    }

    // A full ring that turned while the dock was tabbed away: one turn is
    // known from the session's record and only confirmed at the rows' ends;
    // more turns are found by comparing the rows. Either way the list ends
    // equal to the history.
    void fullRingCatchUp_data()
    {
        QTest::addColumn<int>("turns");
        QTest::newRow("one turn") << 1;
        QTest::newRow("two turns") << 2;
        QTest::newRow("the whole ring") << 3;
        QTest::newRow("more than the ring") << 5;
    }

    void fullRingCatchUp()
    {
        QFETCH(int, turns);
        DockedHistory d;
        QVERIFY(d.show());
        d.historyDock->raise();
        Session s;
        s.setHistorySizeLimit(3);
        for (const char *e : {"1", "2", "3"})
            add(s, QString::fromLatin1(e));
        d.history->setSession(&s);
        const QList<QListWidgetItem *> before = items(d.list());

        d.otherDock->raise();
        QTRY_VERIFY(isDockListHidden(d.history));
        for (int i = 0; i < turns; ++i) {
            add(s, QString::number(10 + i));
            d.history->updateHistory();
        }
        QCOMPARE(items(d.list()), before);

        d.historyDock->raise();
        QTRY_COMPARE(storedRows(d.list()), historyOf(s));
        QCOMPARE(rowTexts(d.list()), historyOf(s));
        // One turn drops the top row and keeps the two below it.
        if (turns == 1)
            QCOMPARE(items(d.list()).mid(0, 2), before.mid(1));
    }

    void languageChangeKeepsLeftToRight()
    {
        HistoryWidget history;
        history.setLayoutDirection(Qt::RightToLeft);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&history, &change);
        QCOMPARE(history.layoutDirection(), Qt::LeftToRight);
    }
};

QUARK_TEST_MAIN(TestHistoryWidget)
#include "tst_historywidget.moc"
