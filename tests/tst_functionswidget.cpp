// The functions dock as a user meets it: a search that waits for typing to
// stop and ignores letter case, a category that applies at once, "No match
// found" over an empty list, a repeated update that leaves the list alone,
// a language switch that keeps the category, right-aligned identifiers in a
// right-to-left layout, a hidden dock that rests, and the saved state on
// start. Expected functions are read by hand from the function table
// (eval/functionrepo.cpp): the identifiers and English names containing
// "sin" (Cosine and single among them) and the three chemistry functions.
#include "docklisttestsupport.h"
#include "docks/functionswidget.h"
#include "editor/themedlineedit.h"
#include "markingtranslator.h"
#include "testhelper.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

const QStringList SinMatches = {
    "arccos",
    "arcosh",
    "arcsin",
    "arsinh",
    "cis",
    "cos",
    "cosh",
    "ieee754_float_residual",
    "ieee754_round_float",
    "ieee754_single_decode",
    "ieee754_single_encode",
    "sin",
    "sinh",
};
const QStringList ChemistryFunctions = {"mass", "molarity", "molmass"};

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// Chooses the category as a user does: the combo box reports its activation.
void chooseCategory(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Marks a row so that a test can tell whether the list was rebuilt.
void markRow(QTreeWidgetItem *item)
{
    item->setData(0, Qt::UserRole + 1, true);
}

bool isMarked(const QTreeWidgetItem *item)
{
    return item->data(0, Qt::UserRole + 1).toBool();
}

} // namespace

class TestFunctionsWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
    }

    void typedSearchWaitsForTheLastKey()
    {
        FunctionsWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *list = widget.treeWidget();
        QCOMPARE(shownRowsOf(list), 150);

        QTest::keyClicks(widget.searchField(), QStringLiteral("SI"));
        QTest::qWait(300);
        QTest::keyClicks(widget.searchField(), QStringLiteral("N"));
        QTest::qWait(300);
        QCOMPARE(shownRowsOf(list), 150);
        QTRY_COMPARE(sorted(columnTexts(list, 0)), SinMatches);
        QCOMPARE(columnTexts(list, 0).count(QStringLiteral("sin")), 1);

        // Return inserts the current row's identifier.
        list->setCurrentItem(list->findItems(QStringLiteral("sinh"), Qt::MatchExactly).value(0));
        QSignalSpy selected(&widget, &FunctionsWidget::functionSelected);
        QTest::keyClick(widget.searchField(), Qt::Key_Return);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("sinh"));
    }

    void chosenCategoryAppliesAtOnce()
    {
        FunctionsWidget widget;
        QTreeWidget *list = widget.treeWidget();
        QComboBox *combo = widget.categoryComboBox();
        QCOMPARE(combo->itemText(0), QStringLiteral("All"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Arithmetic"));
        QCOMPARE(combo->itemText(2), QStringLiteral("Trigonometry"));
        QCOMPARE(combo->count(), 20);

        chooseCategory(combo, QStringLiteral("Chemistry"));
        QCOMPARE(columnTexts(list, 0), ChemistryFunctions);
        QCOMPARE(widget.currentDomain(), QStringLiteral("Chemistry"));

        widget.searchField()->setText(QStringLiteral("sin"));
        widget.updateList();
        QCOMPARE(shownRowsOf(list), 0);
        chooseCategory(combo, QStringLiteral("All"));
        QCOMPARE(sorted(columnTexts(list, 0)), SinMatches);
    }

    void noMatchLabelOverTheEmptyList()
    {
        FunctionsWidget widget;
        widget.resize(400, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QLabel *label = widget.noMatchLabelWidget();
        QVERIFY(!label->isVisible());

        widget.setSearchText(QStringLiteral("zzz"));
        widget.updateList();
        QCOMPARE(shownRowsOf(widget.treeWidget()), 0);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("No match found"));
        QCOMPARE(label->parentWidget(), widget.treeWidget()->viewport());
        QCOMPARE(label->geometry(), widget.treeWidget()->viewport()->rect());
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));

        widget.setSearchText(QStringLiteral("sin"));
        widget.updateList();
        QVERIFY(shownRowsOf(widget.treeWidget()) > 0);
        QVERIFY(!label->isVisible());
    }

    void repeatedUpdateKeepsSelectionAndScroll()
    {
        FunctionsWidget widget;
        widget.resize(400, 250);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *list = widget.treeWidget();
        const int scroll = selectRowAtCentre(list, 100);
        QTreeWidgetItem *chosen = shownItem(list, 100);
        QVERIFY(scroll > 0);

        widget.updateList();
        widget.updateList();
        QCOMPARE(list->currentItem(), chosen);
        QVERIFY(chosen->isSelected());
        QCOMPARE(list->verticalScrollBar()->value(), scroll);

        widget.clearSelection();
        QVERIFY(!chosen->isSelected());
    }

    void languageSwitchKeepsTheCategory_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        // The widget's own texts change ("All"), the category's does not: found by text.
        QTest::newRow("by text") << QByteArray("FunctionsWidget") << "Chemistry"
                                 << "Chemistry";
        // The category names change: found by position.
        QTest::newRow("by position") << QByteArray("FunctionRepo") << "Chemistry"
                                     << "T:Chemistry";
        QTest::newRow("All by position") << QByteArray("FunctionsWidget") << "All"
                                         << "T:All";
    }

    void languageSwitchKeepsTheCategory()
    {
        QFETCH(QByteArray, context);
        QFETCH(QString, before);
        QFETCH(QString, after);

        FunctionsWidget widget;
        chooseCategory(widget.categoryComboBox(), before);
        const QStringList rows = columnTexts(widget.treeWidget(), 0);
        markRow(shownItem(widget.treeWidget(), 0));
        {
            MarkingTranslator translator(context);
            QCoreApplication::installTranslator(&translator);
            // The signature changed with the translation: the list is rebuilt.
            QTRY_VERIFY(!isMarked(shownItem(widget.treeWidget(), 0)));
            QCOMPARE(widget.currentDomain(), after);
            QCOMPARE(columnTexts(widget.treeWidget(), 0), rows);
            QCoreApplication::removeTranslator(&translator);
        }
        QTRY_COMPARE(widget.currentDomain(), before);
    }

    void directionChangeRebuildsAndAligns()
    {
        FunctionsWidget widget;
        QTreeWidget *list = widget.treeWidget();
        QCOMPARE(Qt::Alignment(shownItem(list, 0)->textAlignment(0)),
                 Qt::Alignment(Qt::AlignLeft));
        markRow(shownItem(list, 0));
        widget.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(!isMarked(shownItem(list, 0)));
        QCOMPARE(Qt::Alignment(shownItem(list, 0)->textAlignment(0)),
                 Qt::Alignment(Qt::AlignRight));
        QCOMPARE(Qt::Alignment(shownItem(list, 0)->textAlignment(1)),
                 Qt::Alignment(Qt::AlignLeft));
    }

    // Every column is as wide as the view's own resizing to its contents
    // makes it (the name column, stretched, at least as wide), so no shown
    // identifier or name is cut short, whatever the search and category show
    // and after the font grows.
    void noTextCutShort_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("searches");
        QTest::addColumn<int>("growth"); // points added to the font after the first search

        QTest::newRow("typing in All") << "All" << QStringList{"", "s", "si", "gamma"} << 0;
        QTest::newRow("a category") << "Chemistry" << QStringList{"", "m"} << 0;
        QTest::newRow("a larger font") << "All" << QStringList{"", "s", "log"} << 6;
    }

    void noTextCutShort()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, searches);
        QFETCH(int, growth);
        FunctionsWidget widget(nullptr, {category, QString()});
        widget.resize(400, 500);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *list = widget.treeWidget();
        for (qsizetype i = 0; i < searches.size(); ++i) {
            widget.setSearchText(searches.at(i));
            widget.updateList();
            if (i == 1 && growth > 0) {
                QFont font = widget.font();
                font.setPointSize(font.pointSize() + growth);
                widget.setFont(font);
            }
            QTRY_COMPARE(cellCutShort(list), QString());
            if (shownRowsOf(list) > 0)
                QTRY_COMPARE(columnWidths(list), fittedWidths(list));
        }
    }

    void hiddenDockOnlyMarksTheUpdate()
    {
        DockedList<FunctionsWidget> docked(
            [](QWidget *dock) { return new FunctionsWidget(dock, {}); });
        QTreeWidget *list = docked.contents->treeWidget();
        // Built before the dock shows: nothing listed yet.
        QCOMPARE(shownRowsOf(list), 0);
        QVERIFY(docked.showInFront());
        QTRY_COMPARE(shownRowsOf(list), 150);
        QVERIFY(docked.tabAway());

        docked.contents->setSearchText(QStringLiteral("sin"));
        QTest::qWait(800);
        docked.contents->updateList();
        QCOMPARE(shownRowsOf(list), 150);

        docked.dock->raise();
        QTRY_COMPARE(sorted(columnTexts(list, 0)), SinMatches);
        QVERIFY(docked.contents->horizontalOverflow() >= 0);
    }

    void initialState_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expectedDomain");
        QTest::addColumn<QString>("expectedSearch");
        QTest::addColumn<QStringList>("rows"); // checked when not empty

        QTest::newRow("a saved category and search") << "Chemistry"
                                                     << "MOL"
                                                     << "Chemistry"
                                                     << "MOL" << QStringList{"molarity", "molmass"};
        QTest::newRow("a vanished category") << "Alchemy" << QString() << "All"
                                             << "" << QStringList();
        QTest::newRow("an empty search text") << QString() << ""
                                              << "All"
                                              << "" << QStringList();
        QTest::newRow("a category in another case") << "chemistry" << QString() << "All"
                                                    << "" << QStringList();
    }

    void initialState()
    {
        QFETCH(QString, domain);
        QFETCH(QString, search);
        QFETCH(QString, expectedDomain);
        QFETCH(QString, expectedSearch);
        QFETCH(QStringList, rows);

        FunctionsWidget widget(nullptr, {domain, search});
        QCOMPARE(widget.currentDomain(), expectedDomain);
        QCOMPARE(widget.searchText(), expectedSearch);
        if (!rows.isEmpty())
            QCOMPARE(columnTexts(widget.treeWidget(), 0), rows);
        else
            QCOMPARE(shownRowsOf(widget.treeWidget()), 150);
    }
};

QUARK_TEST_MAIN(TestFunctionsWidget)
#include "tst_functionswidget.moc"
