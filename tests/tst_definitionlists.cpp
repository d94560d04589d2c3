// The three lists of user definitions as a user meets them: definitions
// made by evaluating lines as typed, found by any part in any case, inserted
// and edited with the texts the user would type, deleted through the keys
// and the context menu, the variables' selection kept across a refresh, a
// global definition that stays when deleted, and a list that rests until it
// is shown. Expected texts are the typed definitions, written out by hand.
#include "docks/definitionlists.h"
#include "contexttestsupport.h"
#include "editor/themedlineedit.h"
#include "evaluator.h"
#include "markingtranslator.h"
#include "quantityformatting.h"
#include "testhelper.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

// Evaluates a line as the user typed it; the error text, empty on success.
QString define(Evaluator &evaluator, const QString &line)
{
    // The line is normalized before it is set, and the error is read last because it belongs to
    // the evaluation just made. A definition takes effect in the evaluator passed in, so callers
    // see it there at once.
    evaluator.setExpression(evaluator.normalizeInput(line, settingsNow()));
    evaluator.evaluate(settingsNow());
    return evaluator.error();
}

std::unique_ptr<DefinitionListWidget> makeList(DefinitionKind kind)
{
    // Each kind has its own widget class, handed back through the common base so that one test
    // body can serve all three. The null pointer after the switch is reached only by a value
    // outside the three kinds.
    switch (kind) {
    case DefinitionKind::Variable:
        return std::make_unique<VariableListWidget>();
    case DefinitionKind::UserFunction:
        return std::make_unique<UserFunctionListWidget>();
    case DefinitionKind::UserUnit:
        return std::make_unique<UserUnitListWidget>();
    }
    return nullptr;
}

const char *selectedSignal(DefinitionKind kind)
{
    // The signals have different names in different classes, so they are picked as SIGNAL strings
    // at run time. Such a string is looked up by name when the spy is made: a misspelling still
    // compiles and shows up as a spy that counts nothing. The kind must be the one given to
    // makeList.
    switch (kind) {
    case DefinitionKind::Variable:
        return SIGNAL(variableSelected(QString));
    case DefinitionKind::UserFunction:
        return SIGNAL(userFunctionSelected(QString));
    case DefinitionKind::UserUnit:
        return SIGNAL(userUnitSelected(QString));
    }
    return nullptr;
}

const char *editedSignal(DefinitionKind kind)
{
    // Works like selectedSignal, for the signal that carries the whole definition to be edited.
    switch (kind) {
    case DefinitionKind::Variable:
        return SIGNAL(variableEdited(QString));
    case DefinitionKind::UserFunction:
        return SIGNAL(userFunctionEdited(QString));
    case DefinitionKind::UserUnit:
        return SIGNAL(userUnitEdited(QString));
    }
    return nullptr;
}

QStringList names(const QTreeWidget *tree)
{
    // The names come in the order of the rows, so comparing the result with a list also pins the
    // order shown.
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(0));
    return texts;
}

QTreeWidgetItem *rowNamed(const QTreeWidget *tree, const QString &name)
{
    // The match is exact and case-sensitive on the first column: a function is found as f(x), a
    // unit as foo without brackets. The result is null when there is no such row, and the pointer
    // is good only until the list is filled again.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name)
            return tree->topLevelItem(i);
    return nullptr;
}

// Sends a key press to the widget; whether it was accepted.
bool pressKey(QWidget *widget, Qt::Key key)
{
    // The event is sent, not posted, so it has been handled when sendEvent returns and its
    // accepted flag can be read. A key event starts out accepted; a false result means that a
    // handler ignored it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QKeySequence(key).toString());
    QApplication::sendEvent(widget, &press);
    return press.isAccepted();
}

// A list of the kind over its own evaluator, shown.
struct ShownList
{
    // The registry of global names the evaluator honours.
    GlobalDefinitionNames globalNames;
    // Members are destroyed in reverse order, so the widget goes before the evaluator it points
    // to, and the evaluator before the registry it was given. Keep this order of declaration.
    Evaluator evaluator{&globalNames};
    std::unique_ptr<DefinitionListWidget> widget;

    // Everything is defined before the widget gets the evaluator and is shown, so the first
    // filling already holds all the lines. A line that fails gives just a warning; the test then
    // fails later, where its row is expected.
    explicit ShownList(DefinitionKind kind, const QStringList &lines) : widget(makeList(kind))
    {
        // The built-in variables exist here as well, yet the tests count rows for the typed lines
        // alone, so the built-in ones must stay out of the variable list.
        defineBuiltInVariables(evaluator, settingsNow());
        for (const QString &line : lines) {
            const QString error = define(evaluator, line);
            if (!error.isEmpty())
                qWarning("%s: %s", qPrintable(line), qPrintable(error));
        }
        widget->setEvaluator(&evaluator);
        widget->resize(500, 300);
        // Needed for more than looks: a list that isn't shown doesn't fill itself, and isVisible
        // on its no-match label would be false whatever the search finds.
        widget->show();
    }
    QTreeWidget *tree() const { return widget->treeWidget(); }
    // Makes the named row current and selected.
    bool select(const QString &name)
    {
        QTreeWidgetItem *item = rowNamed(tree(), name);
        if (!item)
            return false;
        // Current and selected are separate states in an item view. Setting the current item
        // normally selects it too, and the return value confirms that, because a current row
        // without selection doesn't count for the list's actions.
        tree()->setCurrentItem(item);
        return item->isSelected();
    }
};

} // namespace

// Needed for the kind columns of the tables below. It must stand outside the unnamed namespace and
// before the first use.
Q_DECLARE_METATYPE(DefinitionKind)

class TestDefinitionLists : public QObject
{
    Q_OBJECT

private:
    // A member, so the directory lasts for all the tests; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // QTemporaryDir can fail to create its directory, so this is checked before it is used. A
        // failure here in initTestCase keeps the other tests from running.
        QVERIFY(home.isValid());
        useOwnHome(home);
    }

    void searchFindsAnyPartInAnyCase_data()
    {
        QTest::addColumn<DefinitionKind>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");

        // Each search text occurs in one column of one row: VELO just in the description, SPE in
        // the name, 42 in the value. A hit therefore shows which column was searched.
        const QStringList variables = {QStringLiteral("speed = 3 ? Velocity of the car"),
                                       QStringLiteral("x = 42")};
        QTest::newRow("variable by description")
            << DefinitionKind::Variable << variables << "VELO" << QStringList{"speed"};
        QTest::newRow("variable by name")
            << DefinitionKind::Variable << variables << "SPE" << QStringList{"speed"};
        QTest::newRow("variable by value")
            << DefinitionKind::Variable << variables << "42" << QStringList{"x"};
        QTest::newRow("variable, nothing")
            << DefinitionKind::Variable << variables << "zzz" << QStringList();
        const QStringList functions = {QStringLiteral("f(x) = x+pi ? Shifted circle"),
                                       QStringLiteral("g(t) = t+1")};
        // The search looks at the stored body x+pi. The list shows the Greek letter there, so a
        // search through the displayed text would not find PI.
        QTest::newRow("function body as stored")
            << DefinitionKind::UserFunction << functions << "PI" << QStringList{"f(x)"};
        // The parenthesis is part of the name column, so the parameter list can be searched along
        // with the name.
        QTest::newRow("function by name")
            << DefinitionKind::UserFunction << functions << "G(" << QStringList{"g(t)"};
        QTest::newRow("function by description")
            << DefinitionKind::UserFunction << functions << "CIRCLE" << QStringList{"f(x)"};
        const QStringList units = {QStringLiteral("[foo] = 3 [m] ? Comment here"),
                                   QStringLiteral("[blip] = 2 [s]")};
        QTest::newRow("unit by description")
            << DefinitionKind::UserUnit << units << "COMMENT" << QStringList{"foo"};
        QTest::newRow("unit by name")
            << DefinitionKind::UserUnit << units << "BL" << QStringList{"blip"};
        // An empty search over an empty list finds nothing either and must show the no-match
        // label, just as a failed search does.
        QTest::newRow("no units at all")
            << DefinitionKind::UserUnit << QStringList() << "" << QStringList();
    }

    void searchFindsAnyPartInAnyCase()
    {
        QFETCH(DefinitionKind, kind);
        QFETCH(QStringList, lines);
        QFETCH(QString, search);
        QFETCH(QStringList, found);

        ShownList shown(kind, lines);
        shown.widget->setSearchText(search);
        QCOMPARE(shown.widget->searchText(), search);
        // Applies the search at once; without this call the test would have to wait for the delay
        // that follows typing.
        shown.widget->updateList();
        QCOMPARE(names(shown.tree()), found);
        QCOMPARE(shown.widget->noMatchLabelWidget()->isVisible(), found.isEmpty());
    }

    void displayedValues_data()
    {
        QTest::addColumn<DefinitionKind>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");

        QTest::newRow("variable") << DefinitionKind::Variable << "x = 3 ? speed "
                                  << "x"
                                  << "3"
                                  << "speed";
        // The value column is a display form: the typed x+pi appears with spaces and the Greek
        // letter. The stored text stays as it was, which the edit texts further down rely on.
        QTest::newRow("function shows pi as the letter")
            << DefinitionKind::UserFunction << "f(x) = x+pi"
            << "f(x)" << u"x + \u03C0"_qs << "";
        // The display drops the space between number and unit, 3[m], although the line was typed
        // with one.
        QTest::newRow("unit") << DefinitionKind::UserUnit << "[foo] = 3 [m] ? comment"
                              << "foo"
                              << "3[m]"
                              << "comment";
    }

    void displayedValues()
    {
        QFETCH(DefinitionKind, kind);
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, description);

        ShownList shown(kind, {line});
        QTreeWidgetItem *item = rowNamed(shown.tree(), name);
        QVERIFY(item);
        QCOMPARE(item->text(1), value);
        // Trimmed on the shown side, so blanks around the description, such as the one typed after
        // speed, don't decide the result.
        QCOMPARE(item->text(2).trimmed(), description);
        // Both sides are cast to Qt::Alignment because QCOMPARE needs the same type on either
        // side.
        for (int column = 0; column < 3; ++column)
            QCOMPARE(Qt::Alignment(item->textAlignment(column)),
                     Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        const QTreeWidgetItem *header = shown.tree()->headerItem();
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QStringList{header->text(0), header->text(1), header->text(2)}),
                 (QStringList{"Name", "Value", "Description"}));
    }

    void unitValueFromItsInterpretedText()
    {
        Evaluator evaluator;
        QVERIFY(define(evaluator, QStringLiteral("[foo] = 3 [m]")).isEmpty());
        // This is a copy: the changes below reach the evaluator only through setUserUnit. The
        // expression itself is left alone, so it differs from the interpreted text and the test
        // can tell which of the two is shown.
        UserUnit unit = *evaluator.definitions().userUnit(QStringLiteral("foo"));
        unit.interpretedExpression = QStringLiteral("[foo] = 3 m ? comment");
        unit.description = QStringLiteral("comment");
        evaluator.definitions().setUserUnit(unit);

        UserUnitListWidget widget;
        widget.setEvaluator(&evaluator);
        widget.show();
        QTreeWidgetItem *item = rowNamed(widget.treeWidget(), QStringLiteral("foo"));
        QVERIFY(item);
        // Of the interpreted text, the part between the equals sign and the question mark is
        // shown: [foo] = 3 m ? comment gives 3 m.
        QCOMPARE(item->text(1), QStringLiteral("3 m"));
        // The unchanged expression travels with the row under Qt::UserRole, apart from the text
        // that is displayed.
        QCOMPARE(item->data(1, Qt::UserRole).toString(), unit.expression);
    }

    void insertAndEditTexts_data()
    {
        QTest::addColumn<DefinitionKind>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("edited");

        QTest::newRow("variable with description") << DefinitionKind::Variable << "x = 3 ? speed "
                                                   << "x"
                                                   << "x"
                                                   << "x = 3 ? speed";
        QTest::newRow("variable without description") << DefinitionKind::Variable << "x = 3"
                                                      << "x"
                                                      << "x"
                                                      << "x = 3";
        // A description of blanks counts as none: the edit text ends after the value, without a
        // dangling question mark.
        QTest::newRow("variable with a blank description")
            << DefinitionKind::Variable << "x = 3 ?   "
            << "x"
            << "x"
            << "x = 3";
        // The edit text must be something that can be typed again, so it holds pi as stored and
        // not the displayed letter.
        QTest::newRow("function with two arguments")
            << DefinitionKind::UserFunction << "f(x;y) = x+y+pi"
            << "f(x;y)"
            << "f(x;y)"
            << "f(x;y) = x+y+pi";
        QTest::newRow("function with description")
            << DefinitionKind::UserFunction << "g(t) = t+1 ? next one"
            << "g(t)"
            << "g(t)"
            << "g(t) = t+1 ? next one";
        // The row is named foo, but the brackets come back in both the inserted and the edited
        // text; without them foo would be read as a variable.
        QTest::newRow("unit with description")
            << DefinitionKind::UserUnit << "[foo] = 3 [m] ? comment"
            << "foo"
            << "[foo]"
            << "[foo] = 3 [m] ? comment";
        QTest::newRow("unit without description") << DefinitionKind::UserUnit << "[blip] = 2 [s]"
                                                  << "blip"
                                                  << "[blip]"
                                                  << "[blip] = 2 [s]";
    }

    void insertAndEditTexts()
    {
        QFETCH(DefinitionKind, kind);
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, inserted);
        QFETCH(QString, edited);

        ShownList shown(kind, {line});
        // The spies are connected before the row is selected, so the count of 1 after activateItem
        // also shows that selecting alone inserts nothing.
        QSignalSpy selected(shown.widget.get(), selectedSignal(kind));
        QSignalSpy edits(shown.widget.get(), editedSignal(kind));
        QVERIFY(shown.select(name));

        shown.widget->activateItem();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), inserted);
        // Return inserts as well.
        QTest::keyClick(shown.tree(), Qt::Key_Return);
        QCOMPARE(selected.count(), 2);

        shown.widget->editItem();
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.at(0).at(0).toString(), edited);
        // E edits, with any modifiers, also while the list has the focus.
        QVERIFY(pressKey(shown.widget.get(), Qt::Key_E));
        QCOMPARE(edits.count(), 2);
        QCOMPARE(edits.at(1).at(0).toString(), edited);
        // The earlier key went to the list widget itself, this one goes to the tree inside it;
        // both ways must lead to an edit.
        QTest::keyClick(shown.tree(), Qt::Key_E, Qt::ShiftModifier);
        QCOMPARE(edits.count(), 3);
        // An item view normally uses typed letters to jump to a matching row. The E must not have
        // moved the current row.
        QCOMPARE(shown.tree()->currentItem()->text(0), name);
    }

    void variableEditsWithItsValueText()
    {
        Evaluator evaluator;
        QVERIFY(define(evaluator, QStringLiteral("third = 1/3")).isEmpty());
        const Quantity value = evaluator.definitions().variable(QStringLiteral("third")).value;
        const QString stored = QStringLiteral("0.33333333333333333333333333333333");
        // Stores the same value again, now with a text of its own of 32 decimals, so that value
        // and text can be told apart.
        evaluator.definitions().setVariable(QStringLiteral("third"), value, settingsNow(), Variable::UserDefined, QString(),
                              stored);
        // Guards the test itself: if formatting the value gave the stored text, the checks below
        // would pass even for a list that ignores that text.
        QVERIFY(NumberFormatting::formatQuantity(value, settingsNow()) != stored);

        VariableListWidget widget;
        widget.setEvaluator(&evaluator);
        widget.show();
        QSignalSpy edits(&widget, &VariableListWidget::variableEdited);
        QTreeWidgetItem *item = rowNamed(widget.treeWidget(), QStringLiteral("third"));
        QVERIFY(item);
        QCOMPARE(item->text(1), stored);
        widget.treeWidget()->setCurrentItem(item);
        widget.editItem();
        // QList::value gives an empty default when there is no such entry, so a missing signal
        // fails the comparison instead of stopping the program.
        QCOMPARE(edits.value(0).value(0).toString(), QStringLiteral("third = ") + stored);
    }

    void deleteWithoutRowIsConsumed_data()
    {
        QTest::addColumn<DefinitionKind>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("variables") << DefinitionKind::Variable << "x = 3";
        QTest::newRow("functions") << DefinitionKind::UserFunction << "f(x) = x";
        QTest::newRow("units") << DefinitionKind::UserUnit << "[foo] = 3 [m]";
    }

    void deleteWithoutRowIsConsumed()
    {
        QFETCH(DefinitionKind, kind);
        QFETCH(QString, line);

        ShownList shown(kind, {line});
        QSignalSpy edits(shown.widget.get(), editedSignal(kind));
        // Without a current row, Delete and E are still accepted but do nothing: the row stays and
        // no edit is signalled. Accepting them keeps the keys from travelling on to a parent
        // widget.
        shown.tree()->setCurrentItem(nullptr);
        QVERIFY(pressKey(shown.widget.get(), Qt::Key_Delete));
        QVERIFY(pressKey(shown.widget.get(), Qt::Key_E));
        QCOMPARE(shown.tree()->topLevelItemCount(), 1);
        QCOMPARE(edits.count(), 0);
        // A current item without a selection is no current row either.
        shown.tree()->setCurrentItem(shown.tree()->topLevelItem(0));
        // clearSelection leaves the current item in place, which gives exactly the state to be
        // tested: current but not selected.
        shown.tree()->clearSelection();
        QVERIFY(pressKey(shown.widget.get(), Qt::Key_Delete));
        QCOMPARE(shown.tree()->topLevelItemCount(), 1);

        // With a row, Delete removes it.
        shown.tree()->setCurrentItem(shown.tree()->topLevelItem(0));
        QVERIFY(pressKey(shown.widget.get(), Qt::Key_Delete));
        QCOMPARE(shown.tree()->topLevelItemCount(), 0);
        // Deleting refreshes the list by itself: the row is gone and the label is visible without
        // a call to updateList.
        QVERIFY(shown.widget->noMatchLabelWidget()->isVisible());
        // Other keys go on to the base class.
        QVERIFY(!pressKey(shown.widget.get(), Qt::Key_F));
    }

    void contextMenuActions_data()
    {
        QTest::addColumn<DefinitionKind>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("afterDelete");
        QTest::newRow("variables")
            << DefinitionKind::Variable << QStringList{"a = 1", "b = 2"} << "a" << QStringList{"b"};
        QTest::newRow("functions")
            << DefinitionKind::UserFunction << QStringList{"f(x) = x", "g(x) = 2*x"} << "f(x)"
            << QStringList{"g(x)"};
        QTest::newRow("units") << DefinitionKind::UserUnit
                               << QStringList{"[foo] = 3 [m]", "[blip] = 2 [s]"} << "foo"
                               << QStringList{"blip"};
    }

    void contextMenuActions()
    {
        QFETCH(DefinitionKind, kind);
        QFETCH(QStringList, lines);
        QFETCH(QString, name);
        QFETCH(QStringList, afterDelete);

        ShownList shown(kind, lines);
        const QList<QAction *> actions = shown.tree()->actions();
        // A right click on the list offers exactly its actions, in order.
        QList<QAction *> offered;
        // The menu runs its own event loop inside sendEvent below, so the test can't go on until
        // the menu closes. The timer fires within that loop, notes the menu's actions and closes
        // it. It must be started before the event is sent, or the test would hang.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&offered] {
            // There is no active popup until the menu is up; the cast then gives null and the next
            // tick, 10 ms later, tries again.
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                offered = menu->actions();
                menu->close();
            }
        });
        poll.start();
        QWidget *viewport = shown.tree()->viewport();
        // Mouse events of a scroll area arrive at its viewport, so the click is sent there. The
        // event needs the position in local and in global coordinates.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(viewport, &click);
        poll.stop();
        // Compares the pointers in order: the menu must hold the tree's own actions, not copies
        // with the same texts.
        QCOMPARE(offered, actions);
        QStringList texts;
        for (const QAction *action : actions)
            texts << action->text();
        QCOMPARE(texts, (QStringList{"Insert", "Edit", "Delete", "Delete All"}));

        QSignalSpy selected(shown.widget.get(), selectedSignal(kind));
        actions.at(0)->trigger(); // no current row: nothing
        QCOMPARE(selected.count(), 0);
        QVERIFY(shown.select(name));
        actions.at(0)->trigger();
        QCOMPARE(selected.count(), 1);

        // The indexes rest on the texts checked above: 2 is Delete and 3 is Delete All. Both act
        // at once, so the rows can be read directly afterwards.
        actions.at(2)->trigger();
        QCOMPARE(names(shown.tree()), afterDelete);
        actions.at(3)->trigger();
        QCOMPARE(shown.tree()->topLevelItemCount(), 0);
    }

    void selectionAcrossRefresh_data()
    {
        QTest::addColumn<DefinitionKind>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        // The change redefines the chosen name itself, so its row exists before and after the
        // refresh in each case; a lost selection is not due to a missing row.
        QTest::newRow("variables keep it")
            << DefinitionKind::Variable << QStringList{"a = 1", "b = 2"} << "b"
            << "b = 5" << true;
        QTest::newRow("functions lose it")
            << DefinitionKind::UserFunction << QStringList{"f(x) = x", "g(x) = 2*x"} << "g(x)"
            << "g(x) = 3*x" << false;
        QTest::newRow("units lose it")
            << DefinitionKind::UserUnit << QStringList{"[foo] = 3 [m]", "[blip] = 2 [s]"} << "foo"
            << "[foo] = 4 [m]" << false;
    }

    void selectionAcrossRefresh()
    {
        QFETCH(DefinitionKind, kind);
        QFETCH(QStringList, lines);
        QFETCH(QString, chosen);
        QFETCH(QString, change);
        QFETCH(bool, kept);

        ShownList shown(kind, lines);
        QVERIFY(shown.select(chosen));
        QVERIFY(define(shown.evaluator, change).isEmpty());
        shown.widget->updateList();
        QTreeWidgetItem *current = shown.tree()->currentItem();
        // Kept means that all three hold: there is a current item, it is selected and it has the
        // chosen name. A null current item simply counts as lost.
        QCOMPARE(current && current->isSelected() && current->text(0) == chosen, kept);
        // Shows that the refresh really took place: a list left as it was would keep the selection
        // too, but still show 2 instead of 5.
        if (kind == DefinitionKind::Variable)
            QCOMPARE(rowNamed(shown.tree(), chosen)->text(1), QStringLiteral("5"));
    }

    void deletedGlobalDefinitionStays()
    {
        ShownList shown(DefinitionKind::Variable,
                        {QStringLiteral("g0 = 9.81"), QStringLiteral("h = 2")});
        // The name is registered after g0 was defined. The evaluator holds a pointer to this
        // registry, so the entry counts from now on without telling the evaluator.
        shown.globalNames.variables.insert(QStringLiteral("g0"));
        QVERIFY(shown.select(QStringLiteral("g0")));
        shown.widget->deleteItem();
        QCOMPARE(names(shown.tree()), (QStringList{"g0", "h"}));
        // Delete All skips the global name and goes on with the others: h disappears, g0 stays.
        shown.widget->deleteAllItems();
        QCOMPARE(names(shown.tree()), QStringList{"g0"});
    }

    void unseenListRestsUntilShown()
    {
        Evaluator evaluator;
        QVERIFY(define(evaluator, QStringLiteral("x = 3")).isEmpty());
        VariableListWidget widget;
        widget.setEvaluator(&evaluator);
        // Although x is defined and a refresh is asked for, the hidden list stays empty; show then
        // fills it without another call.
        widget.updateList();
        QCOMPARE(widget.treeWidget()->topLevelItemCount(), 0);
        widget.show();
        QCOMPARE(names(widget.treeWidget()), QStringList{"x"});

        // Typing waits 500 ms for the last key.
        QTest::keyClicks(widget.searchField(), QStringLiteral("zz"));
        // Directly after typing the old row must still be there. QTRY_COMPARE then runs the event
        // loop and repeats the check until the delayed search has emptied the list.
        QCOMPARE(widget.treeWidget()->topLevelItemCount(), 1);
        QTRY_COMPARE(widget.treeWidget()->topLevelItemCount(), 0);

        // A null evaluator is the process-wide one.
        widget.setEvaluator(nullptr);
        QCOMPARE(widget.evaluator(), Evaluator::instance(settingsNow()));
    }

    void languageChangeTurnsLeftToRight()
    {
        UserUnitListWidget widget;
        // Starts from right to left, so that the turn to left to right is a visible effect of the
        // language change.
        widget.setLayoutDirection(Qt::RightToLeft);
        MarkingTranslator translator("UserUnitListWidget");
        QCoreApplication::installTranslator(&translator);
        // This needs waiting because the widget hears of the new translator through an event. The
        // texts below are then compared without another wait.
        QTRY_COMPARE(widget.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(widget.treeWidget()->headerItem()->text(2), QStringLiteral("T:Description"));
        QCOMPARE(widget.treeWidget()->actions().at(3)->text(), QStringLiteral("T:Delete All"));
        // Taking the translator away is a language change as well, and the source texts must come
        // back. That again needs a moment in the event loop.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(widget.treeWidget()->headerItem()->text(2), QStringLiteral("Description"));
    }
};

// As in the other test, the moc output is included below because the class with Q_OBJECT lives in
// this .cpp file.
QUARK_TEST_MAIN(TestDefinitionLists)
#include "tst_definitionlists.moc"
