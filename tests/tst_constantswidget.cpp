// The constants dock as a user meets it: browsing by domain, searching names
// and units (never values) and symbols typed in ASCII, the rows and scroll position left alone when
// nothing changed, the display radix in what is shown but not in what is
// inserted, the keys of the search field, the right-to-left columns, a
// hidden tab that rests until it shows, and the saved domain on start
// (every domain when none was saved), and units whose raised characters
// show whole at the screen's own scale.
// Expected names, units and values are copied by hand from the catalogue's
// table (catalogues/constantstable.cpp): the four mathematical constants, the
// 394 rows, the one unit "(GeV/c²)⁻²" and the five units with "Ω".
#include "docklisttestsupport.h"
#include "docks/constantswidget.h"
#include "editor/themedlineedit.h"
#include "settings.h"
#include "testhelper.h"
#include "text/scriptedlayout.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// These strings are matched exactly against the first column and the domain combo box, so each
// must be spelled as the catalogue spells it, symbol and brackets included.
const QString PiName = QStringLiteral(u"pi (\u03C0)");
const QString PlanckLength = QStringLiteral("Planck length");
const QString Physics = QStringLiteral("Physics (CODATA 2022)");

// Sets the display radix for the life of the guard.
struct RadixGuard
{
    // The initialiser runs before the constructor's body, so this holds the radix from before the
    // guard set its own.
    char saved = Settings::radixCharacter();
    explicit RadixGuard(char radix) { Settings::setRadixCharacter(radix); }
    // A failing QCOMPARE or QVERIFY returns from the test function at once; restoring in the
    // destructor keeps the changed radix from reaching the tests that follow.
    ~RadixGuard() { Settings::setRadixCharacter(saved); }
};

// Compares the whole text of the first column and returns the first match, or null when no shown
// row has the name, so callers check the result before using it. Look the row up again after
// anything that may rebuild the tree.
QTreeWidgetItem *rowNamed(const QTreeWidget *tree, const QString &name)
{
    for (QTreeWidgetItem *item : shownItems(tree))
        if (item->text(0) == name)
            return item;
    return nullptr;
}

// The number of pixel rows of the area that hold ink: a pixel far from the
// colour of the area's first pixel.
int inkRows(const QImage &image, const QRect &area)
{
    // Clipping to the image keeps pixelColor inside its bounds; an area wholly outside counts as
    // no ink.
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return 0;
    // The area's top left pixel must be plain background. If a glyph or a frame covered it, the
    // test for ink below would be turned round.
    const QColor background = image.pixelColor(r.topLeft());
    int rows = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The channel that differs most decides. On white (255), a grey of 200 differs by 55
            // and is no ink, while a grey of 190 differs by 65 and is. Faint smoothed edges
            // therefore don't add rows.
            if (std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                          std::abs(c.blue() - background.blue())})
                > 60) {
                ++rows;
                // One pixel of ink is enough for a row; leaving the inner loop here keeps the row
                // from being counted twice.
                break;
            }
        }
    return rows;
}

// The pixel rows of ink of the scripted text drawn with nothing to cut it
// off: in a rect far taller than any line, in the text colour on the base
// colour of the palette.
int inkRowsUncut(const QString &text, const QFont &font, const QPalette &palette)
{
    // The text starts 10 pixels in from the left, which leaves the corner pixel in the base
    // colour, as inkRows needs for its background.
    QImage image(1000, 300, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Base));
    QPainter painter(&image);
    drawScriptedText(&painter, QRect(10, 0, 980, 300), text, font, palette.color(QPalette::Text), Qt::AlignLeft,
                     Qt::LeftToRight);
    // Painting has to be finished before the image's pixels are read.
    painter.end();
    return inkRows(image, image.rect());
}

// Sorts its own copy, so two lists can be compared by content where the order of the rows is not
// under test. Duplicates still count.
QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

// Each test builds its own widget from a starting state of domain, subdomain and search text, so
// the tests share no rows or selection. What they do share is the radix setting and the home
// directory prepared in initTestCase.
class TestConstantsWidget : public QObject
{
    Q_OBJECT

private:
    // A member, so that the directory outlives every test and is removed with the test object.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // A QTemporaryDir that could not be created has no usable path, so this is checked before
        // the directory becomes the home.
        QVERIFY(home.isValid());
        useOwnHome(home);
        // The expected values are written with a point; fixing the radix here makes them
        // independent of the machine's settings.
        Settings::setRadixCharacter('.');
    }

    void filterTable_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("rows");
        // Compared without regard to order. Rows that leave it empty have only their count
        // checked.
        QTest::addColumn<QStringList>("names"); // checked when not empty

        QTest::newRow("empty search lists the domain")
            << "Mathematics"
            << "" << 4
            << QStringList{PiName, QStringLiteral("Euler's number (e)"),
                           QStringLiteral(u"golden ratio (\u03C6)"),
                           QStringLiteral(u"Euler-Mascheroni constant (\u03B3)")};
        QTest::newRow("All lists everything") << "All"
                                              << "" << 394 << QStringList();
        // Case is ignored in units: the capitals find the one unit written (GeV/c²)⁻², although
        // the name of that row holds nothing of the search text.
        QTest::newRow("a unit fragment in upper case")
            << "All" << u"GEV/C\u00B2"_qs << 1
            << QStringList{QStringLiteral("Newtonian constant of gravitation over h-bar c")};
        // The search is a small omega and the units hold the capital one, so the match depends on
        // case folding beyond ASCII.
        QTest::newRow("a unit letter in lower case")
            << "All" << u"\u03C9"_qs << 5
            << QStringList{QStringLiteral("characteristic impedance of vacuum (Z\u2080)"),
                           QStringLiteral("conventional value of ohm-90"),
                           QStringLiteral("inverse of conductance quantum"),
                           QStringLiteral("conventional value of von Klitzing constant"),
                           QStringLiteral("von Klitzing constant")};
        QTest::newRow("a name fragment in the domain")
            << Physics << "LOSCHMIDT" << 2 << QStringList();
        // The same fragment finds two rows in the physics domain, so the zero here shows that the
        // domain and the search must both match.
        QTest::newRow("the name outside the domain") << "Astronomy"
                                                     << "loschmidt" << 0 << QStringList();
        QTest::newRow("a value fragment finds nothing") << "All"
                                                        << "376.7303" << 0 << QStringList();
        // The underscore form stands for the subscript in mₑ. Each of the three names has the
        // symbol within its brackets, the second as part of a product.
        QTest::newRow("a subscript typed in ASCII")
            << "All" << "m_e" << 3
            << QStringList{u"electron mass (m\u2091)"_qs,
                           u"electron mass energy equivalent (m\u2091\u00B7c\u00B2)"_qs,
                           u"atomic unit of mass (m\u2091)"_qs};
        // Together with the row above this fixes the rule for symbols: m_e gives three rows and
        // M_e a different one, while plain name fragments such as LOSCHMIDT match in any case.
        QTest::newRow("a symbol's letter case counts") << "All" << "M_e" << 1
                                                        << QStringList{u"electron molar mass (M\u2091)"_qs};
        QTest::newRow("a Greek letter by name") << "All" << "mu_0" << 1
                                                 << QStringList{u"vacuum magnetic permeability (\u03BC\u2080)"_qs};
        // The caret form covers both raised characters, the minus and the one, after a Greek
        // letter that is spelled out.
        QTest::newRow("a negative power") << "All" << "alpha^-1" << 1
                                           << QStringList{u"inverse fine-structure constant (\u03B1\u207B\u00B9)"_qs};
        // Only names with the sign ℏ are expected. The name ending in "over h-bar c" spells it
        // with a hyphen and is not among the three.
        QTest::newRow("h-bar") << "All" << "hbar" << 3
                               << QStringList{u"reduced Planck constant (\u210F)"_qs,
                                              u"reduced Planck constant in eV\u00B7s (\u210F)"_qs,
                                              u"natural unit of action (\u210F)"_qs};
        // The catalogue's name has a bare k in its brackets, so neither the name nor its symbol
        // contains the subscript that was typed.
        QTest::newRow("the usual spelling of a short symbol") << "All" << "k_B" << 1
                                                               << QStringList{"Boltzmann constant (k)"};
        // The same search finds three rows under All; a match by symbol has to respect the chosen
        // domain just as a match by name does.
        QTest::newRow("a symbol outside the domain") << "Astronomy" << "m_e" << 0 << QStringList();
    }

    void filterTable()
    {
        QFETCH(QString, domain);
        QFETCH(QString, search);
        QFETCH(int, rows);
        QFETCH(QStringList, names);

        // The search text is part of the starting state rather than typed, so the rows can be
        // counted without waiting for the typing delay.
        ConstantsWidget widget(nullptr, {domain, QString(), search});
        widget.resize(700, 500);
        widget.show();
        // The label's isVisible below is true only when the window itself is shown, so the widget
        // has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(widget.currentDomain(), domain);
        QTreeWidget *tree = widget.treeWidget();
        QCOMPARE(shownRowsOf(tree), rows);
        if (!names.isEmpty())
            QCOMPARE(sorted(columnTexts(tree, 0)), sorted(names));
        QCOMPARE(widget.noMatchLabelWidget()->isVisible(), rows == 0);
        if (rows == 0) {
            QCOMPARE(widget.noMatchLabelWidget()->text(), QStringLiteral("No match found"));
            // The empty tree's header spans the viewport.
            QHeaderView *header = tree->header();
            // The widths may settle only after pending layout events, hence the retrying check.
            QTRY_VERIFY(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2) >=
                        tree->viewport()->width());
        } else {
            QCOMPARE(currentRowOf(tree), 0);
        }
    }

    void filterTwiceKeepsRowAndScroll()
    {
        ConstantsWidget widget(nullptr, {QStringLiteral("All"), QString(), QString()});
        widget.resize(600, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *tree = widget.treeWidget();
        // Row 200 of 394 is far enough down for the 300 pixel high window to scroll.
        const int scroll = selectRowAtCentre(tree, 200);
        QTreeWidgetItem *chosen = shownItem(tree, 200);
        // At scroll position 0 a list that jumped back to the top would pass the last comparison
        // unnoticed.
        QVERIFY(scroll > 0);

        widget.filter();
        widget.filter();
        // The item itself is compared, not its text: the tree must keep its rows rather than build
        // equal ones in their place.
        QCOMPARE(tree->currentItem(), chosen);
        QCOMPARE(currentRowOf(tree), 200);
        QCOMPARE(tree->verticalScrollBar()->value(), scroll);

        // A real change rebuilds: the first row is current again.
        widget.searchField()->setText(QStringLiteral("planck"));
        // Called directly, so the test need not wait for the delay that typing brings.
        widget.filter();
        QCOMPARE(currentRowOf(tree), 0);
        QVERIFY(shownRowsOf(tree) < 394);
    }

    void radixShowsButInsertsPoint_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownValue");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("inserted");

        // The cell shows 15 decimals and the tool tip 50, while the symbol is inserted instead of
        // any digits. With no unit to stand between them, the tool tip's last two direction marks
        // meet.
        QTest::newRow("pi, cut after 15 digits")
            << "Mathematics" << PiName << "3,141592653589793"
            << QStringLiteral(
                   u"\u200E<b>pi "
                   u"(\u03C0)</b><br>3,14159265358979323846264338327950288419716939937511"
                   u"\u200E\u200E")
            << QStringLiteral(u"\u03C0");
        // What is inserted keeps the point under a comma radix, and joins the unit in square
        // brackets with a no-break space: 1.616255e-35, the space, then [m].
        QTest::newRow("a constant with unit")
            << Physics << PlanckLength << "1,616255e-35"
            << QStringLiteral(u"\u200E<b>Planck length</b><br>1,616255e-35\u200E m\u200E")
            << QStringLiteral(u"1.616255e-35\u00A0[m]");
    }

    void radixShowsButInsertsPoint()
    {
        QFETCH(QString, domain);
        QFETCH(QString, name);
        QFETCH(QString, shownValue);
        QFETCH(QString, toolTip);
        QFETCH(QString, inserted);

        ConstantsWidget widget(nullptr, {domain, QString(), QString()});
        QSignalSpy selected(&widget, &ConstantsWidget::constantSelected);
        {
            // The inner block bounds the guard's life; at its closing brace the radix is a point
            // again.
            const RadixGuard radix(',');
            // The setting is static and the test changes it behind the widget's back, so the
            // widget has to be told before its rows are read.
            widget.handleRadixCharacterChange();
            QTreeWidgetItem *item = rowNamed(widget.treeWidget(), name);
            QVERIFY(item);
            QCOMPARE(item->text(1), shownValue);
            // The three cells of a row carry one and the same tool tip, so the pointer may rest on
            // any of them.
            for (int column = 0; column < 3; ++column)
                QCOMPARE(item->toolTip(column), toolTip);
            widget.handleItem(item);
            QCOMPARE(selected.count(), 1);
            QCOMPARE(selected.at(0).at(0).toString(), inserted);
        }
        // The guard has restored the setting, but the rows keep the comma until the widget is told
        // once more.
        widget.handleRadixCharacterChange();
        // Found anew, because the pointer from the inner block may belong to a row that no longer
        // exists.
        QTreeWidgetItem *item = rowNamed(widget.treeWidget(), name);
        QVERIFY(item);
        QCOMPARE(item->text(1), QString(shownValue).replace(u',', u'.'));
    }

    void upAndDownFromTheSearchField()
    {
        ConstantsWidget widget(nullptr, {QStringLiteral("Mathematics"), QString(), QString()});
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        ThemedLineEdit *search = widget.searchField();
        search->setFocus();
        // Focus arrives with the window's activation, which can take a while; the loop below
        // relies on the field having it.
        QTRY_COMPARE(QApplication::focusWidget(), search);
        QTreeWidget *tree = widget.treeWidget();

        struct Step
        {
            bool clearFirst;
            Qt::Key key;
            int row;
        };
        // The steps form one sequence, each starting from the row the step before left: 3, 2,
        // cleared and then 0, 0, 1. Reordering them changes the expected rows, and the check of
        // Return needs the last one to end on row 1.
        const Step steps[] = {
            {true, Qt::Key_Up, 3},                             // no row: Up picks the last
            {false, Qt::Key_Up, 2},   {true, Qt::Key_Down, 0}, // no row: Down picks the first
            {false, Qt::Key_Up, 0},                            // stays at the first
            {false, Qt::Key_Down, 1},
        };
        for (const Step &step : steps) {
            if (step.clearFirst)
                tree->setCurrentItem(nullptr);
            QTest::keyClick(search, step.key);
            QCOMPARE(currentRowOf(tree), step.row);
            // The keys move the list's current row while the field keeps the focus, so typing can
            // go on.
            QCOMPARE(QApplication::focusWidget(), search);
        }

        // Return inserts the current row.
        QSignalSpy selected(&widget, &ConstantsWidget::constantSelected);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(selected.count(), 1);
        // The text to insert is kept under Qt::UserRole in the first column, whichever way the
        // columns are ordered.
        QCOMPARE(selected.at(0).at(0).toString(),
                 shownItem(tree, 1)->data(0, Qt::UserRole).toString());
    }

    void rightToLeftColumns()
    {
        ConstantsWidget widget(nullptr, {Physics, QString(), QStringLiteral("planck length")});
        // The direction changes after the rows exist, so both headers and cells must follow. Value
        // and unit swap places, while the name stays in column 0, where rowNamed looks.
        widget.setLayoutDirection(Qt::RightToLeft);
        QTreeWidget *tree = widget.treeWidget();
        const QTreeWidgetItem *header = tree->headerItem();
        QCOMPARE(
            (QStringList{header->text(0), header->text(1), header->text(2)}),
            (QStringList{QStringLiteral("Name"), QStringLiteral("Unit"), QStringLiteral("Value")}));
        QTreeWidgetItem *item = rowNamed(tree, PlanckLength);
        QVERIFY(item);
        // In right-to-left order the unit ends in a left-to-right mark; the check after switching
        // back expects the bare unit.
        QCOMPARE(item->text(1), QStringLiteral(u"m\u200E"));
        QCOMPARE(item->text(2), QStringLiteral("1.616255e-35"));
        QCOMPARE(Qt::Alignment(item->textAlignment(1)), Qt::Alignment(Qt::AlignRight));

        widget.setLayoutDirection(Qt::LeftToRight);
        // Switching the direction may replace the rows, so the old pointer is not used again.
        item = rowNamed(tree, PlanckLength);
        QVERIFY(item);
        QCOMPARE(item->text(1), QStringLiteral("1.616255e-35"));
        QCOMPARE(item->text(2), QStringLiteral("m"));
    }

    void typingInAHiddenTabWaitsUntilItShows()
    {
        // The dock creates its contents through this function, so the widget gets the dock as its
        // parent from the start.
        DockedList<ConstantsWidget> docked([](QWidget *dock) {
            return new ConstantsWidget(dock, {QStringLiteral("All"), QString(), QString()});
        });
        QVERIFY(docked.showInFront());
        QTreeWidget *tree = docked.contents->treeWidget();
        QTRY_COMPARE(shownRowsOf(tree), 394);
        QVERIFY(docked.tabAway());

        QTest::keyClicks(docked.contents->searchField(), QStringLiteral("planck length"));
        // Gives a delayed search time to run. The full 394 rows afterwards show that the hidden
        // tab held it back.
        QTest::qWait(800);
        QCOMPARE(shownRowsOf(tree), 394);

        // Nothing more is typed: bringing the tab to the front must be enough to apply the text
        // already in the field.
        docked.dock->raise();
        QTRY_COMPARE(columnTexts(tree, 0), QStringList{PlanckLength});
    }

    void typingWaitsForTheLastKey()
    {
        ConstantsWidget widget(nullptr, {QStringLiteral("All"), QString(), QString()});
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *tree = widget.treeWidget();
        QTest::keyClicks(widget.searchField(), QStringLiteral("planck len"));
        // Checked straight after the keys: typing by itself must not filter at once.
        QCOMPARE(shownRowsOf(tree), 394);
        QTest::qWait(300);
        QTest::keyClicks(widget.searchField(), QStringLiteral("gth"));
        QTest::qWait(300);
        // About 600 ms have passed since the first keys but only 300 since the last. A 500 ms
        // delay that later keys did not restart would have filtered the list by now.
        QCOMPARE(shownRowsOf(tree), 394);
        QTRY_COMPARE(columnTexts(tree, 0), QStringList{PlanckLength});
    }

    void initialState_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("subdomain");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expectedDomain");
        QTest::addColumn<QString>("expectedSubdomain");
        QTest::addColumn<QString>("expectedSearch");

        QTest::newRow("nothing saved: every domain")
            << QString() << QString() << QString() << "All"
            << "All"
            << "";
        QTest::newRow("a saved domain") << "Astronomy" << QString() << QString() << "Astronomy"
                                        << "All"
                                        << "";
        // A domain the catalogue doesn't have falls back to All and takes its subdomain with it,
        // but the search text is kept.
        QTest::newRow("a vanished domain") << "Alchemy"
                                           << "Transmutation"
                                           << "lead"
                                           << "All"
                                           << "All"
                                           << "lead";
        QTest::newRow("a saved Mathematics") << "Mathematics" << QString() << QString() << "Mathematics"
                                             << "All"
                                             << "";
        QTest::newRow("domain, subdomain and search") << Physics << "Electromagnetic"
                                                      << "bohr" << Physics << "Electromagnetic"
                                                      << "bohr";
    }

    void initialState()
    {
        QFETCH(QString, domain);
        QFETCH(QString, subdomain);
        QFETCH(QString, search);
        QFETCH(QString, expectedDomain);
        QFETCH(QString, expectedSubdomain);
        QFETCH(QString, expectedSearch);

        // The widget is not shown here, which is why the subdomain box is later asked isHidden:
        // isVisible would be false for every row of the table.
        ConstantsWidget widget(nullptr, {domain, subdomain, search});
        QCOMPARE(widget.currentDomain(), expectedDomain);
        QCOMPARE(widget.currentSubdomain(), expectedSubdomain);
        QCOMPARE(widget.searchText(), expectedSearch);
        // The domain list is "All" and the catalogue's domains.
        QComboBox *domains = widget.domainComboBox();
        QStringList entries;
        for (int i = 0; i < domains->count(); ++i)
            entries << domains->itemText(i);
        // Both the entries and their order are fixed, with All in front of the catalogue's
        // domains.
        QCOMPARE(entries, (QStringList{"All", "Mathematics", Physics, "Astronomy"}));
        // Mathematics has no subdomains: their combo box stays out of sight.
        QCOMPARE(widget.subdomainComboBox()->isHidden(),
                 expectedDomain == QStringLiteral("Mathematics"));
    }

    void combosTakeTwoRowsWhenNarrow()
    {
        ConstantsWidget widget(nullptr, {Physics, QString(), QString()});
        widget.resize(900, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // The arrangement is updated after the resize, so it is polled; the positions are compared
        // only once it has been reached.
        QTRY_VERIFY(!widget.isNarrowLayout());
        QVERIFY(widget.subdomainComboBox()->y() == widget.domainComboBox()->y());
        widget.resize(400, 400);
        QTRY_VERIFY(widget.isNarrowLayout());
        // The flag can change before the layout has moved the boxes, so the position is polled
        // separately.
        QTRY_VERIFY(widget.subdomainComboBox()->y() > widget.domainComboBox()->y());
        // Below 560 pixels the combo boxes stand in two rows even when they would fit.
        widget.resize(540, 400);
        QTRY_VERIFY(widget.isNarrowLayout());
    }

    // Every column is as wide as the view's own resizing to its contents
    // makes it, so no shown text is cut short, whatever the search shows and
    // after the font grows (the texts were measured in the old font).
    void noTextCutShort_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QStringList>("searches");
        QTest::addColumn<int>("growth"); // points added to the font after the first search

        // The searches run one after another in the same widget. Lengthening m to ma changes which
        // texts are longest, and the columns have to follow.
        QTest::newRow("typing in All") << "All" << QStringList{"", "m", "ma", "planck"} << 0;
        QTest::newRow("a domain") << Physics << QStringList{"", "loschmidt", "c"} << 0;
        QTest::newRow("a larger font") << "All" << QStringList{"", "gev", "m"} << 6;
        // Goes from an empty tree to the full list, so widths left over from the state without
        // rows would show up.
        QTest::newRow("after no match") << "All" << QStringList{"no such constant", "", "e"} << 0;
    }

    void noTextCutShort()
    {
        QFETCH(QString, domain);
        QFETCH(QStringList, searches);
        QFETCH(int, growth);
        ConstantsWidget widget(nullptr, {domain, QString(), QString()});
        widget.resize(700, 500);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *tree = widget.treeWidget();
        for (qsizetype i = 0; i < searches.size(); ++i) {
            widget.searchField()->setText(searches.at(i));
            widget.filter();
            // The font grows once, while the rows of the second search are showing. A third search
            // then brings in rows that were hidden at that moment, whose widths must be those of
            // the new font.
            if (i == 1 && growth > 0) {
                QFont font = widget.font();
                // Relies on a font sized in points; pointSize gives -1 for one sized in pixels.
                font.setPointSize(font.pointSize() + growth);
                widget.setFont(font);
            }
            QTRY_COMPARE(cellCutShort(tree), QString());
            // Without rows there are no contents to fit, and the header spans the viewport
            // instead, so the widths are compared only when something is shown.
            if (shownRowsOf(tree) > 0)
                QTRY_COMPARE(columnWidths(tree), contentsWidths(tree));
        }
    }

    void scriptsShownWhole_data()
    {
        QTest::addColumn<QString>("search"); // the first row found shows scripts in its unit
        QTest::newRow("GeV to the minus two") << QStringLiteral("over h-bar c");
        QTest::newRow("square metres per second") << QStringLiteral("quantum of circulation");
        QTest::newRow("squares beside a subscripted name") << QStringLiteral("Coulomb constant");
    }

    // At the screen's own scale every row gives its unit the whole height:
    // the superscripts' tops are drawn, as many rows of ink as the same text
    // drawn with nothing to cut it off.
    void scriptsShownWhole()
    {
        QFETCH(QString, search);
        // The unit's column in left-to-right order.
        const int column = 2;
        ConstantsWidget widget(nullptr, {QStringLiteral("All"), QString(), search});
        widget.resize(900, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *tree = widget.treeWidget();
        QTRY_VERIFY(shownRowsOf(tree) > 0);
        // A selected row would be painted in highlight colours, whereas the reference is drawn in
        // the palette's plain text and base colours.
        tree->setCurrentItem(nullptr);
        // Keeps a focus frame out of the picture, since its lines would count as ink.
        tree->clearFocus();
        QTreeWidgetItem *item = shownItem(tree, 0);
        const QString text = item->text(column);
        // Without raised or lowered characters the comparison would pass and prove nothing about
        // them.
        QVERIFY2(hasScriptCharacters(text), qPrintable(text));
        // Lets the repaint for the cleared selection and focus happen before the picture is taken.
        QTest::qWait(50);
        const QImage shot = tree->viewport()->grab().toImage();
        // The second rectangle is as tall as the viewport, so it limits only the width: what
        // remains is the row's full height within the unit column.
        const QRect cell = tree->visualItemRect(item).intersected(
            QRect(tree->header()->sectionViewportPosition(column), 0, tree->header()->sectionSize(column),
                  tree->viewport()->height()));
        // Only the number of inked rows is compared, so the text's position in the cell doesn't
        // matter. A superscript cut at the top would lose rows and make the first count smaller.
        QCOMPARE(inkRows(shot, cell), inkRowsUncut(text, tree->font(), tree->palette()));
    }

    void hoverShowsTheSummaryPopup()
    {
        ConstantsWidget widget(nullptr, {Physics, QString(), QStringLiteral("planck length")});
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTreeWidget *tree = widget.treeWidget();
        QTreeWidgetItem *item = rowNamed(tree, PlanckLength);
        QVERIFY(item);
        const QPoint at = tree->visualItemRect(item).center();
        // Built by hand so that no hover time is needed. It carries the position twice, in the
        // viewport's coordinates and on the screen.
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        // Sent to the viewport, which is where an item view receives such events. The call returns
        // after the event is handled, so the popup can be checked at once.
        QVERIFY(QApplication::sendEvent(tree->viewport(), &help));
        auto *popup = widget.findChild<QWidget *>(QStringLiteral("constantsSummaryPopup"));
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        auto *label = popup->findChild<QLabel *>(QStringLiteral("constantsSummaryPopupLabel"));
        QVERIFY(label);
        // The popup shows the row's own tool tip text, so the two can't differ in content.
        QCOMPARE(label->text(), item->toolTip(0));
        QCOMPARE(tree->property("scriptedItemText").toBool(), true);

        // A wheel turn hides it.
        QWheelEvent wheel(QPointF(at), QPointF(tree->viewport()->mapToGlobal(at)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The result is ignored, since it doesn't matter who takes the wheel event, only that the
        // popup is gone when the call returns.
        QApplication::sendEvent(tree->viewport(), &wheel);
        QVERIFY(!popup->isVisible());
    }
};

// The test class is declared in this source file, so the output of moc has to be included here,
// after the class.
QUARK_TEST_MAIN(TestConstantsWidget)
#include "tst_constantswidget.moc"
