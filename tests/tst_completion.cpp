// Identifier completion in the editor as a user meets it: the list opens by
// itself after a text change, offers the names that continue the one typed
// (functions, variables, units between unit brackets, the arguments of a
// function being defined), is driven from the keyboard while the focus
// stays in the editor, and inserts the chosen name ("()" after a function,
// "π" for pi, a unit's symbol for its long name).
//
// Truth: the function and unit catalogues themselves (a description is the
// function's name in the repository, a unit row a name of the unit list),
// and counts and texts worked out by hand.
#include "editortestsupport.h"
#include "contexttestsupport.h"
#include "testhelper.h"

#include "editor/editor.h"
#include "editor/editorcompletion.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "session.h"
#include "settings.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

// The editor of a shown window, working for a session of the test's own.
struct CompletionFixture : ShownEditor
{
    Session session;
    CompletionFixture() { editor->setSession(&session); }
    ~CompletionFixture() { editor->setSession(nullptr); }

    // The list, made by the first completion that shows rows; null before.
    QTreeWidget *popup() const
    {
        return editor->findChild<QTreeWidget *>(QStringLiteral("editorCompletionPopup"));
    }
    bool shown() const
    {
        const QTreeWidget *list = popup();
        return list && list->isVisible();
    }
    // Types on the keyboard and lets the deferred completion run.
    void type(const QString &keys)
    {
        QTest::keyClicks(editor, keys);
        settle();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(editor, key, modifiers);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < popup()->topLevelItemCount(); ++row)
            texts.append(popup()->topLevelItem(row)->text(column));
        return texts;
    }
    int currentRow() const { return popup()->indexOfTopLevelItem(popup()->currentItem()); }
    // The editor holds the text, its cursor at the end, and the list is
    // filled with the completions of the prefix, as a list built afresh.
    void fillFor(const QString &text, const QString &prefix)
    {
        editor->setText(text);
        editor->setCursorPosition(int(text.size()));
        editor->fillCompletionPopup(editor->completionItemTexts(prefix, false));
    }
    // Every row: kind, name and description.
    QList<QStringList> rows() const
    {
        QList<QStringList> out;
        for (int row = 0; row < popup()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = popup()->topLevelItem(row);
            out.append({item->text(0), item->text(1), item->text(2)});
        }
        return out;
    }
    // Makes the named row current and accepts it with Tab.
    void accept(const QString &name)
    {
        const QList<QTreeWidgetItem *> found = popup()->findItems(name, Qt::MatchExactly, 1);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        popup()->setCurrentItem(found.first());
        key(Qt::Key_Tab);
    }
};

// Runs the event loop until a pass finds nothing to do: the deferred
// completion, the list's paint and what they start in turn.
void settleFully()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 20 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

} // namespace

class TestCompletion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
        Settings::instance()->numberFormatStyleStored = true;
    }

    void init()
    {
        Settings *s = Settings::instance();
        s->automaticInputAdjustments = true;
        s->autoCompletion = true;
        s->autoCompletionAcceptWithEnter = false;
        s->autoCompletionBuiltInFunctions = true;
        s->autoCompletionBuiltInVariables = true;
        s->autoCompletionUserFunctions = true;
        s->autoCompletionUserVariables = true;
        s->keyBindingOverrides.clear();
    }

    // An editor has no list until a completion shows one; the first one
    // appears in the colours the editor was given before it existed.
    void firstCompletionMakesTheList_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::newRow("themed colours") << true;
        QTest::newRow("native look") << false;
    }

    void firstCompletionMakesTheList()
    {
        QFETCH(bool, themed);
        CompletionFixture f;
        const QColor background(0x10, 0x20, 0x30), text(0xe0, 0xe1, 0xe2);
        if (themed)
            f.editor->setCompletionColors(background, text, QColor(0x30, 0x40, 0x50), Qt::white,
                                          QColor(0x30, 0x40, 0x50), Qt::white, QColor(0x40, 0x50, 0x60), 7,
                                          Qt::red, Qt::white);
        QVERIFY(!f.popup());
        f.type(QStringLiteral("si"));
        QTRY_VERIFY(f.shown());
        QVERIFY(f.column(1).contains(QStringLiteral("sin")));
        QCOMPARE(f.popup()->styleSheet().isEmpty(), !themed);
        if (themed) {
            QCOMPARE(f.popup()->palette().color(QPalette::Base), background);
            QCOMPARE(f.popup()->palette().color(QPalette::Text), text);
        }
    }

    // "si" lists the built-in functions starting with "si", each of kind
    // "f" and described by the function's name.
    void functionsOfPrefix()
    {
        CompletionFixture f;
        f.type(QStringLiteral("si"));
        QVERIFY(f.shown());
        QVERIFY(!f.popup()->isColumnHidden(0));
        const QStringList names = f.column(1);
        QVERIFY(names.contains(QStringLiteral("sin")));
        QVERIFY(names.contains(QStringLiteral("sinh")));
        QStringList sorted = names;
        sorted.sort(Qt::CaseSensitive);
        QCOMPARE(names, sorted);
        for (int row = 0; row < names.size(); ++row) {
            const QTreeWidgetItem *item = f.popup()->topLevelItem(row);
            QVERIFY2(item->text(1).startsWith(QStringLiteral("si")), qPrintable(item->text(1)));
            QCOMPARE(item->text(0), QStringLiteral("f"));
            const Function *function = FunctionRepo::instance()->find(item->text(1));
            QVERIFY(function);
            QCOMPARE(item->text(2), function->name());
        }
        QCOMPARE(f.currentRow(), 0);
        // At most eight rows high: the row height times min(rows, 8), plus 3.
        const int rowHeight = f.popup()->sizeHintForRow(0);
        QCOMPARE(f.popup()->height(), rowHeight * std::min(int(names.size()), 8) + 3);
    }

    // Nothing opens for a prefix of another letter case (the test is
    // case-sensitive), nor while completion is turned off.
    void nothingOpens_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("case-sensitive prefix") << QStringLiteral("Sin") << true;
        QTest::newRow("turned off") << QStringLiteral("si") << false;
    }

    void nothingOpens()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        CompletionFixture f;
        f.editor->setAutoCompletionEnabled(enabled);
        f.type(typed);
        QCOMPARE(f.editor->text(), typed);
        QVERIFY(!f.shown());
    }

    // Accepting a function inserts "()" with the cursor inside, unless "("
    // follows already; the test for a function ignores case.
    void acceptFunction_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("cursor");
        QTest::newRow("parentheses added") << QString() << QStringLiteral("si") << QStringLiteral("sin")
                                           << QStringLiteral("sin()") << 4;
        QTest::newRow("parenthesis follows") << QStringLiteral("(2)") << QStringLiteral("si")
                                             << QStringLiteral("sin") << QStringLiteral("sin(2)") << 3;
    }

    void acceptFunction()
    {
        QFETCH(QString, after);
        QFETCH(QString, typed);
        QFETCH(QString, accepted);
        QFETCH(QString, expected);
        QFETCH(int, cursor);
        CompletionFixture f;
        f.editor->setText(after);
        f.editor->setCursorPosition(0);
        f.type(typed);
        QVERIFY(f.shown());
        f.accept(accepted);
        QVERIFY(!f.shown());
        QCOMPARE(f.editor->text(), expected);
        QCOMPARE(f.editor->cursorPosition(), cursor);
        // The insertion does not open the list again.
        f.settle();
        QVERIFY(!f.shown());
    }

    // "pi" is inserted as "π".
    void piBecomesSymbol()
    {
        CompletionFixture f;
        f.type(QStringLiteral("p"));
        QVERIFY(f.shown());
        QVERIFY(f.column(1).contains(QStringLiteral("pi")));
        QCOMPARE(f.popup()->findItems(QStringLiteral("pi"), Qt::MatchExactly, 1).first()->text(0),
                 QStringLiteral("k"));
        f.accept(QStringLiteral("pi"));
        QCOMPARE(f.editor->text(), QStringLiteral(u"\u03C0"));
    }

    // Between unit brackets only unit names are offered, without the kind
    // column; "u" also finds the names spelled with "µ"; "uas" never shows.
    void unitNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("micro");
        QTest::newRow("k") << QStringLiteral("[k") << false;
        QTest::newRow("u") << QStringLiteral("[u") << true;
        QTest::newRow("ua") << QStringLiteral("[ua") << true;
    }

    void unitNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, micro);
        CompletionFixture f;
        f.type(typed);
        QVERIFY2(f.shown(), qPrintable(f.editor->text()));
        QVERIFY(f.popup()->isColumnHidden(0));
        const QStringList units = f.session.evaluator->definitions().allUnitNames();
        const QString prefix = typed.mid(1);
        bool sawMicro = false;
        for (const QString &name : f.column(1)) {
            QVERIFY2(units.contains(name), qPrintable(name));
            QVERIFY(name != u"uas");
            const bool microName = name.startsWith(u'\u00B5');
            sawMicro = sawMicro || microName;
            if (microName)
                QVERIFY(name.mid(1).startsWith(prefix.mid(1)));
            else
                QVERIFY2(name.startsWith(prefix), qPrintable(name));
        }
        QCOMPARE(sawMicro, micro);
        for (const QString &kind : f.column(0))
            QVERIFY(kind.isEmpty());
    }

    // A unit's long name is inserted as its symbol.
    void unitLongNameInsertsSymbol()
    {
        CompletionFixture f;
        f.type(QStringLiteral("2[metr"));
        QVERIFY2(f.shown(), qPrintable(f.editor->text()));
        QVERIFY(f.column(1).contains(QStringLiteral("metre")));
        f.accept(QStringLiteral("metre"));
        QVERIFY2(f.editor->text().contains(QStringLiteral("[m")), qPrintable(f.editor->text()));
        QVERIFY2(!f.editor->text().contains(QStringLiteral("metre")), qPrintable(f.editor->text()));
    }

    // A name typed in full that nothing else continues opens no list.
    void soleEqualCandidate()
    {
        CompletionFixture f;
        f.session.evaluator->definitions().setVariable(QStringLiteral("zebra"), Quantity(3), settingsNow());
        f.type(QStringLiteral("zeb"));
        QVERIFY(f.shown());
        QCOMPARE(f.column(1), QStringList{QStringLiteral("zebra")});
        f.type(QStringLiteral("ra"));
        QVERIFY(!f.shown());
    }

    // While a function is being defined its parameters are offered as
    // " Argument", in place of a variable of the same name ("yield" keeps
    // the list from being the typed name alone).
    void functionArguments()
    {
        CompletionFixture f;
        f.session.evaluator->definitions().setVariable(QStringLiteral("y"), Quantity(5), settingsNow());
        f.session.evaluator->definitions().setVariable(QStringLiteral("yield"), Quantity(6), settingsNow());
        f.editor->setText(QStringLiteral("f(x; y) = x + "));
        f.editor->setCursorPosition(int(f.editor->text().size()));
        f.type(QStringLiteral("y"));
        QVERIFY2(f.shown(), qPrintable(f.editor->text()));
        const QList<QTreeWidgetItem *> rows = f.popup()->findItems(QStringLiteral("y"), Qt::MatchExactly, 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->text(2), QStringLiteral(" Argument"));
        QCOMPARE(f.popup()->topLevelItemCount(), 2);
    }

    // Typing a name key by key narrows the list the last key showed, and
    // Backspace widens it again; after every key the list holds exactly what
    // building it afresh for the typed prefix gives (entries from the
    // catalogues and the evaluator, the arguments of a function being
    // defined, rows by name and then description).
    void narrowingMatchesTheFullList_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::newRow("functions") << QString() << u"sinh"_qs << 2;
        QTest::newRow("functions and variables") << QString() << u"pi"_qs << 1;
        QTest::newRow("after a calculation") << u"12.5 \u00D7 sin(0.25) + "_qs << u"co"_qs << 0;
        QTest::newRow("user variables") << QString() << u"qxa"_qs << 2;
        QTest::newRow("units") << u"2["_qs << u"metr"_qs << 2;
        QTest::newRow("micro units") << u"["_qs << u"ua"_qs << 1;
        QTest::newRow("function arguments") << u"f(x; y) = x + "_qs << u"yie"_qs << 2;
    }

    void narrowingMatchesTheFullList()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        CompletionFixture f;
        Evaluator *evaluator = f.session.evaluator.get();
        for (const char *name : {"qxa", "qxab", "qxb", "y", "yield", "yi2"})
            evaluator->definitions().setVariable(QString::fromLatin1(name), Quantity(7), settingsNow());
        evaluator->definitions().setVariable(QStringLiteral("qxc"), Quantity(8), settingsNow(), Variable::UserDefined, QStringLiteral("c:d"));
        f.editor->setText(before);
        const QString start = f.editor->text();
        f.editor->setCursorPosition(int(start.size()));
        f.settle();

        // The prefix after each key: typed forward, then erased.
        QStringList prefixes;
        for (qsizetype k = 1; k <= typed.size(); ++k)
            prefixes.append(typed.left(k));
        for (int k = 1; k <= backspaces; ++k)
            prefixes.append(typed.left(typed.size() - k));
        for (qsizetype step = 0; step < prefixes.size(); ++step) {
            if (step < typed.size())
                f.type(typed.mid(step, 1));
            else
                f.key(Qt::Key_Backspace);
            const QString prefix = prefixes.at(step);
            QCOMPARE(f.editor->text(), start + prefix);
            const QList<QStringList> narrowed = f.shown() ? f.rows() : QList<QStringList>();

            // The list built afresh for the prefix, as the editor fills it.
            const QString text = f.editor->text();
            const bool inUnit = Editor::isInsideUnitBrackets(text, int(text.size()));
            QStringList entries = f.editor->completionItemTexts(prefix, inUnit);
            const TokenList tokens = Editor::tokenizeForCompletion(*evaluator, text, inUnit, settingsNow());
            if (evaluator->isUserFunctionAssignment() && tokens.size() > 2)
                addArgumentCandidates(tokens, prefix, &entries);
            const bool shown = !entries.isEmpty()
                               && !(entries.size() == 1 && completionEntryName(entries.first()) == prefix);
            QList<QStringList> rebuilt;
            if (shown) {
                f.editor->fillCompletionPopup(entries);
                rebuilt = f.rows();
            }
            QVERIFY2(narrowed == rebuilt, qPrintable(prefix));
        }
    }

    // A change of what the list offers between two keys shows at the next
    // key, though that key only extends the name: a new variable, a
    // variable removed, a group turned off.
    void changeBetweenKeys_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("variable defined") << u"define"_qs
                                          << QStringList{u"qza"_qs, u"qzab"_qs, u"qzac"_qs, u"qzad"_qs};
        QTest::newRow("variable removed") << u"remove"_qs << QStringList{u"qza"_qs, u"qzad"_qs};
        QTest::newRow("user variables off") << u"setting"_qs << QStringList();
    }

    void changeBetweenKeys()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, names);
        CompletionFixture f;
        Evaluator *evaluator = f.session.evaluator.get();
        for (const char *name : {"qza", "qzab", "qzad", "qzb"})
            evaluator->definitions().setVariable(QString::fromLatin1(name), Quantity(1), settingsNow());
        f.type(QStringLiteral("qz"));
        QCOMPARE(f.column(1), (QStringList{u"qza"_qs, u"qzab"_qs, u"qzad"_qs, u"qzb"_qs}));

        if (change == u"define")
            evaluator->definitions().setVariable(QStringLiteral("qzac"), Quantity(2), settingsNow());
        else if (change == u"remove")
            evaluator->definitions().unsetVariable(QStringLiteral("qzab"));
        else {
            Settings::instance()->autoCompletionUserVariables = false;
            handRecord(f.editor);
        }
        f.type(QStringLiteral("a"));
        QCOMPARE(f.shown(), !names.isEmpty());
        if (!names.isEmpty())
            QCOMPARE(f.column(1), names);
    }

    // Typing on while the list is open refills it where it stands: the
    // popup window is shown once and not hidden between the keys.
    void popupStaysUpWhileTyping()
    {
        CompletionFixture f;
        f.type(QStringLiteral("s"));
        QVERIFY(f.shown());
        EventCounter counter(f.popup(), {QEvent::Show, QEvent::Hide});
        f.type(QStringLiteral("i"));
        f.type(QStringLiteral("n"));
        QVERIFY(f.shown());
        QCOMPARE(counter.count, 0);
        QVERIFY(f.column(1).contains(QStringLiteral("sinh")));
        // A key after which nothing is offered closes it at once.
        f.type(QStringLiteral("hq"));
        QVERIFY(!f.shown());
        QCOMPARE(counter.count, 1);
    }

    // After every key of a typed sequence the list shows what a list built
    // afresh for the same text shows (rows, current row, size), and what is
    // on screen is the list as it is now: no cell of an earlier key is left
    // painted. "Down" moves the current row; "Back" is Backspace. In
    // `inPlace` rows the list keeps its size and place from the second key
    // on, so only its changed cells are painted again.
    void listOnScreenMatchesFreshList_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("functions narrowed and widened")
            << QStringList{u"s"_qs, u"i"_qs, u"n"_qs, u"Back"_qs, u"Back"_qs, u"q"_qs} << false;
        QTest::newRow("moved current row, then a key") << QStringList{u"c"_qs, u"Down"_qs, u"Down"_qs, u"o"_qs}
                                                       << false;
        QTest::newRow("same size, other names")
            << QStringList{u"q"_qs, u"1"_qs, u"Back"_qs, u"2"_qs, u"Down"_qs, u"Back"_qs, u"1"_qs} << true;
        QTest::newRow("same names") << QStringList{u"q"_qs, u"1"_qs, u"Down"_qs, u"Back"_qs, u"1"_qs}
                                    << true;
    }

    void listOnScreenMatchesFreshList()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, inPlace);
        CompletionFixture f;
        // Eighteen variables whose names and values are the same width:
        // "q" lists all, "q1" and "q2" nine each, all taller than the list.
        Evaluator *evaluator = f.session.evaluator.get();
        for (int group = 1; group <= 2; ++group)
            for (int k = 1; k <= 9; ++k)
                evaluator->definitions().setVariable(QStringLiteral("q%1%2").arg(group).arg(k), Quantity(5),
                                                     settingsNow(), Variable::UserDefined);
        CompletionFixture fresh;
        fresh.editor->setSession(&f.session);
        // The keys go to the first editor, which has the focus as a user's would.
        const auto focusTyped = [&f] {
            f.window.activateWindow();
            f.editor->setFocus();
            settleFully();
        };
        focusTyped();

        QRect placed;
        for (qsizetype step = 0; step < keys.size(); ++step) {
            const QString &key = keys.at(step);
            const QString label = QString::number(step) + u' ' + key;
            EventCounter reshaped(f.popup() ? static_cast<QObject *>(f.popup()) : f.editor,
                                  {QEvent::Move, QEvent::Resize, QEvent::Show});
            if (key == u"Down")
                f.key(Qt::Key_Down);
            else if (key == u"Back")
                f.key(Qt::Key_Backspace);
            else
                f.type(key);
            settleFully();
            QVERIFY2(f.shown(), qPrintable(label));
            if (inPlace && step > 0)
                QVERIFY2(reshaped.count == 0 && f.popup()->geometry() == placed, qPrintable(label));
            placed = f.popup()->geometry();

            // The screen holds the list as a full paint of it now gives it.
            QWidget *list = f.popup();
            const QImage onScreen = list->screen()->grabWindow(list->winId()).toImage();
            list->repaint();
            const QImage painted = list->screen()->grabWindow(list->winId()).toImage();
            QVERIFY2(!onScreen.isNull() && onScreen.size() == list->size(), qPrintable(label));
            QVERIFY2(onScreen == painted, qPrintable(label));

            // A list built afresh for the text: the same rows, the first
            // one current (or the moved one after Down), the same size.
            if (key == u"Down")
                continue;
            const QString text = f.editor->text();
            const QString prefix = text.section(u' ', -1);
            fresh.fillFor(text, prefix);
            settleFully();
            QVERIFY2(fresh.shown(), qPrintable(label));
            QVERIFY2(f.rows() == fresh.rows(), qPrintable(label));
            QCOMPARE(f.currentRow(), 0);
            QCOMPARE(f.popup()->size(), fresh.popup()->size());
            QCOMPARE(f.popup()->columnWidth(1), fresh.popup()->columnWidth(1));
            QCOMPARE(f.popup()->verticalScrollBar()->value(), 0);
            focusTyped();
        }
    }

    // The cells' sizes are remembered from fill to fill; after a change of
    // the list's font, or of a style sheet that pads its rows, the next fill
    // of the same names has the column widths, row height and size of a list
    // built afresh under the change.
    void sizesFollowFontAndStyle_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("larger font") << u"font"_qs;
        QTest::newRow("style sheet padding the rows") << u"style"_qs;
    }

    void sizesFollowFontAndStyle()
    {
        QFETCH(QString, change);
        CompletionFixture f;
        // "si", then "s" and "si" again: every cell of the "si" list measured.
        f.type(QStringLiteral("si"));
        f.key(Qt::Key_Backspace);
        f.type(QStringLiteral("i"));
        QVERIFY(f.shown());
        const QSize unchanged = f.popup()->size();

        // The change reaches every widget, the list shown and lists made later.
        const QFont applicationFont = QApplication::font();
        if (change == u"font") {
            QFont font = applicationFont;
            font.setPointSize(font.pointSize() * 2);
            QApplication::setFont(font);
        } else {
            qApp->setStyleSheet(QStringLiteral("QTreeView::item { padding: 6px; }"));
        }
        f.key(Qt::Key_Backspace);
        f.type(QStringLiteral("i"));
        settleFully();
        QVERIFY(f.shown());

        // The same names in a list made after the change.
        CompletionFixture fresh;
        const QString text = f.editor->text();
        fresh.fillFor(text, text);
        settleFully();
        const bool freshShown = fresh.shown();
        const QList<QStringList> freshRows = fresh.rows();
        const QSize freshSize = fresh.popup()->size();
        const int freshRowHeight = fresh.popup()->visualItemRect(fresh.popup()->topLevelItem(0)).height();
        int freshWidths[3];
        for (int column = 0; column < 3; ++column)
            freshWidths[column] = fresh.popup()->columnWidth(column);
        const int rowHeight = f.popup()->visualItemRect(f.popup()->topLevelItem(0)).height();
        qApp->setStyleSheet(QString());
        QApplication::setFont(applicationFont);

        QVERIFY(freshShown);
        QVERIFY(f.rows() == freshRows);
        QVERIFY(freshSize != unchanged);
        QCOMPARE(f.popup()->size(), freshSize);
        QCOMPARE(rowHeight, freshRowHeight);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(f.popup()->columnWidth(column), freshWidths[column]);
    }

    // A refill makes the first row current and the only one selected, as in
    // a list built afresh, whatever became of the selection before it.
    void refillSelectsFirstRowAlone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("selection cleared") << u"clear"_qs;
        QTest::newRow("second row selected too") << u"add"_qs;
        QTest::newRow("current row moved") << u"down"_qs;
    }

    void refillSelectsFirstRowAlone()
    {
        QFETCH(QString, change);
        CompletionFixture f;
        f.type(QStringLiteral("s"));
        QVERIFY(f.shown());
        QItemSelectionModel *selection = f.popup()->selectionModel();
        if (change == u"clear") {
            selection->clearSelection();
        } else if (change == u"add") {
            selection->select(f.popup()->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        } else {
            f.key(Qt::Key_Down);
        }
        f.type(QStringLiteral("i"));
        QVERIFY(f.shown());

        CompletionFixture fresh;
        fresh.fillFor(f.editor->text(), f.editor->text());
        QVERIFY(fresh.shown());
        const auto selectedRows = [](const QTreeWidget *list) {
            QList<int> rows;
            for (const QModelIndex &index : list->selectionModel()->selectedRows())
                rows.append(index.row());
            return rows;
        };
        QCOMPARE(selectedRows(fresh.popup()), QList<int>{0});
        QCOMPARE(selectedRows(f.popup()), selectedRows(fresh.popup()));
        QCOMPARE(f.currentRow(), fresh.currentRow());
    }

    // A change of the corner radius between two fills of the same size
    // reshapes the list as a list filled afresh with that radius is shaped;
    // so does a fill that resizes the list ("s", then "si").
    void refillTakesNewCornerRadius_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("first");
        QTest::newRow("radius given") << 0 << 6 << u"si"_qs;
        QTest::newRow("radius taken away") << 6 << 0 << u"si"_qs;
        QTest::newRow("radius changed") << 4 << 8 << u"si"_qs;
        QTest::newRow("resized with a radius") << 6 << 6 << u"s"_qs;
    }

    void refillTakesNewCornerRadius()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, first);
        const QString second = QStringLiteral("si");
        const QColor none;
        const auto giveRadius = [&none](Editor *editor, int radius) {
            editor->setCompletionColors(none, none, none, none, none, none, none, radius, none, none);
        };
        CompletionFixture f;
        giveRadius(f.editor, before);
        f.type(first);
        QVERIFY(f.shown());
        const QSize size = f.popup()->size();
        giveRadius(f.editor, after);
        if (first == second)
            f.editor->fillCompletionPopup(f.editor->completionItemTexts(second, false));
        else
            f.type(second.mid(first.size()));
        settleFully();
        QVERIFY(f.shown());
        QCOMPARE(f.popup()->size() == size, first == second);

        CompletionFixture fresh;
        giveRadius(fresh.editor, after);
        fresh.fillFor(second, second);
        settleFully();
        QVERIFY(fresh.shown());
        QCOMPARE(fresh.popup()->size(), f.popup()->size());
        QCOMPARE(f.popup()->mask(), fresh.popup()->mask());
        QCOMPARE(f.popup()->mask().isEmpty(), after == 0);
    }

    // The list's own painting of its cells (each text laid out once and
    // kept, clipped only where it could leave its cell) gives the names and
    // descriptions the pixels the style's item delegate gives them, in plain
    // and current rows; a name cut short by a narrow column stays inside it.
    void cellsPaintAsTheStyleDoes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("nameWidth");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("functions") << u"si"_qs << 0 << QList<int>{1, 2};
        QTest::newRow("many rows") << u"s"_qs << 0 << QList<int>{1, 2};
        QTest::newRow("units") << u"[k"_qs << 0 << QList<int>{1, 2};
        QTest::newRow("name cut short") << u"si"_qs << 12 << QList<int>{2};
    }

    void cellsPaintAsTheStyleDoes()
    {
        QFETCH(QString, typed);
        QFETCH(int, nameWidth);
        QFETCH(QList<int>, columns);
        CompletionFixture f;
        f.type(typed);
        settleFully();
        QVERIFY(f.shown());
        QTreeWidget *list = f.popup();
        if (nameWidth > 0)
            list->setColumnWidth(1, nameWidth);
        const QImage own = list->viewport()->grab().toImage();
        QAbstractItemDelegate *delegate = list->itemDelegate();
        QStyledItemDelegate styled;
        list->setItemDelegate(&styled);
        const QImage reference = list->viewport()->grab().toImage();
        list->setItemDelegate(delegate);
        QVERIFY(!own.isNull() && own.size() == reference.size());
        for (int column : columns) {
            const int left = list->columnViewportPosition(column);
            const QRect area = QRect(left, 0, list->columnWidth(column), own.height()).intersected(own.rect());
            QVERIFY2(!area.isEmpty(), qPrintable(QString::number(column)));
            QCOMPARE(own.copy(area), reference.copy(area));
        }
    }

    // Escape closes the list; a trigger for the same text and position shows
    // nothing; the next edit opens it again.
    void escapeDismisses()
    {
        CompletionFixture f;
        f.type(QStringLiteral("si"));
        QVERIFY(f.shown());
        f.key(Qt::Key_Escape);
        QVERIFY(!f.shown());
        QCOMPARE(f.editor->text(), QStringLiteral("si"));
        QMetaObject::invokeMethod(f.editor, "triggerAutoComplete", Qt::DirectConnection);
        QVERIFY(!f.shown());
        f.type(QStringLiteral("n"));
        QVERIFY(f.shown());
    }

    // Return evaluates while the list is untouched; after a move it accepts;
    // with "AutoCompletionAcceptWithEnter" it always accepts.
    void returnKey_data()
    {
        QTest::addColumn<bool>("acceptWithEnter");
        QTest::addColumn<bool>("moveFirst");
        QTest::addColumn<bool>("evaluates");
        QTest::newRow("untouched evaluates") << false << false << true;
        QTest::newRow("after Down accepts") << false << true << false;
        QTest::newRow("setting accepts") << true << false << false;
    }

    void returnKey()
    {
        QFETCH(bool, acceptWithEnter);
        QFETCH(bool, moveFirst);
        QFETCH(bool, evaluates);
        Settings::instance()->autoCompletionAcceptWithEnter = acceptWithEnter;
        CompletionFixture f;
        QSignalSpy returned(f.editor, &Editor::returnPressed);
        f.type(QStringLiteral("si"));
        QVERIFY(f.shown());
        if (moveFirst)
            f.key(Qt::Key_Down);
        const QString current = f.popup()->currentItem()->text(1);
        f.key(Qt::Key_Return);
        QVERIFY(!f.shown());
        QCOMPARE(returned.count(), evaluates ? 1 : 0);
        if (evaluates)
            QCOMPARE(f.editor->text(), QStringLiteral("si"));
        else
            QVERIFY2(f.editor->text().startsWith(current), qPrintable(f.editor->text()));
    }

    // Page keys move by the rows the popup shows (8 of 30); Home and End to
    // the ends; the wheel scrolls by its delta divided by 8.
    void navigation()
    {
        CompletionFixture f;
        for (int i = 1; i <= 30; ++i)
            f.session.evaluator->definitions().setVariable(QStringLiteral("qx%1").arg(i, 2, 10, QLatin1Char('0')), Quantity(i), settingsNow());
        f.type(QStringLiteral("qx"));
        QVERIFY(f.shown());
        QCOMPARE(f.popup()->topLevelItemCount(), 30);
        QCOMPARE(f.popup()->height(), f.popup()->sizeHintForRow(0) * 8 + 3);
        QCOMPARE(f.currentRow(), 0);
        f.key(Qt::Key_PageDown);
        QCOMPARE(f.currentRow(), 8);
        f.key(Qt::Key_Down);
        QCOMPARE(f.currentRow(), 9);
        f.key(Qt::Key_End);
        QCOMPARE(f.currentRow(), 29);
        f.key(Qt::Key_Down);
        QCOMPARE(f.currentRow(), 29);
        f.key(Qt::Key_PageUp);
        QCOMPARE(f.currentRow(), 21);
        f.key(Qt::Key_Home);
        QCOMPARE(f.currentRow(), 0);
        f.key(Qt::Key_Up);
        QCOMPARE(f.currentRow(), 0);
        QVERIFY(f.shown());
        QCOMPARE(f.editor->text(), QStringLiteral("qx"));

        QScrollBar *bar = f.popup()->verticalScrollBar();
        bar->setValue(0);
        QWheelEvent wheel(QPointF(5, 5), f.popup()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.popup()->viewport(), &wheel);
        QCOMPARE(bar->value(), std::min(15, bar->maximum()));
    }

    // The scroll bar shows exactly when the list has more rows than the
    // eight it shows, and takes its place in the fill itself: the list is
    // laid out for it before it is painted, and no later pass moves it.
    void scrollBarFollowsTheRows_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("more, then fewer") << QList<int>{9, 8, 30, 2, 9};
        QTest::newRow("fewer, then more") << QList<int>{8, 9, 1, 12, 8};
    }

    void scrollBarFollowsTheRows()
    {
        QFETCH(QList<int>, counts);
        CompletionFixture f;
        f.type(QStringLiteral("si"));
        settleFully();
        for (int count : counts) {
            const QString label = QString::number(count);
            QStringList entries;
            for (int k = 0; k < count; ++k)
                entries.append(QStringLiteral("si%1:x").arg(k, 2, 10, QLatin1Char('0')));
            f.editor->fillCompletionPopup(entries);
            const bool barInFill = f.popup()->verticalScrollBar()->isVisible();
            const QRect viewportInFill = f.popup()->viewport()->geometry();
            settleFully();
            QVERIFY2(f.shown(), qPrintable(label));
            QCOMPARE(f.popup()->topLevelItemCount(), count);
            QCOMPARE(barInFill, count > 8);
            QCOMPARE(f.popup()->verticalScrollBar()->isVisible(), count > 8);
            QCOMPARE(f.popup()->viewport()->geometry(), viewportInFill);
            // The rows shown fit: all of them up to eight, else eight.
            const int rowHeight = f.popup()->sizeHintForRow(0);
            QVERIFY2(f.popup()->viewport()->height() >= std::min(count, 8) * rowHeight, qPrintable(label));
            QVERIFY2(f.popup()->viewport()->height() < 9 * rowHeight, qPrintable(label));
        }
    }

    // While the list is open its keys are no shortcuts of the application.
    void shortcutOverride()
    {
        CompletionFixture f;
        QKeyEvent before(QEvent::ShortcutOverride, Qt::Key_Down, Qt::NoModifier);
        QVERIFY(!f.editor->isCompletionNavigationKey(&before));
        f.type(QStringLiteral("si"));
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                            Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                            Qt::Key_PageDown}) {
            QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
            override.ignore();
            QApplication::sendEvent(f.editor, &override);
            QVERIFY2(override.isAccepted(), qPrintable(QKeySequence(key).toString()));
        }
        QKeyEvent letter(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QVERIFY(!f.editor->isCompletionNavigationKey(&letter));
    }

    // A click outside closes the list without accepting and dismisses it
    // for the text; a click on a row accepts it and names the editor as
    // the recent completion target until its timer runs out.
    void mouse()
    {
        CompletionFixture f;
        f.type(QStringLiteral("si"));
        QVERIFY(f.shown());
        QTest::mouseClick(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(390, 290));
        f.settle();
        QVERIFY(!f.shown());
        QCOMPARE(f.editor->text(), QStringLiteral("si"));
        QMetaObject::invokeMethod(f.editor, "triggerAutoComplete", Qt::DirectConnection);
        QVERIFY(!f.shown());

        f.type(QStringLiteral("n"));
        QVERIFY(f.shown());
        QVERIFY(!recentCompletionTarget());
        QTreeWidgetItem *item = f.popup()->findItems(QStringLiteral("sinh"), Qt::MatchExactly, 1).first();
        const QPoint centre = f.popup()->visualItemRect(item).center();
        QTest::mousePress(f.popup()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(f.popup()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(!f.shown());
        QCOMPARE(f.editor->text(), QStringLiteral("sinh()"));
        QCOMPARE(recentCompletionTarget(), static_cast<QObject *>(f.editor));
        QTRY_VERIFY_WITH_TIMEOUT(!recentCompletionTarget(), 2000);
    }

    // Stopped before an evaluation: the list closes and nothing is inserted.
    void stopInsertsNothing()
    {
        CompletionFixture f;
        f.type(QStringLiteral("si"));
        QVERIFY(f.shown());
        f.editor->stopAutoCompletion();
        f.settle();
        QVERIFY(!f.shown());
        QCOMPARE(f.editor->text(), QStringLiteral("si"));
        QVERIFY(f.editor->hasFocus());
    }

    // The entry texts: the name before the first ':', the rest described.
    void entryParts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << u"sin:Sine"_qs << u"sin"_qs << u"Sine"_qs;
        QTest::newRow("colon in description") << u"t:a:b"_qs << u"t"_qs << u"a:b"_qs;
        QTest::newRow("argument") << u"y: Argument"_qs << u"y"_qs << u" Argument"_qs;
        QTest::newRow("no colon") << u"word"_qs << QString() << QString();
    }

    void entryParts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QCOMPARE(completionEntryName(entry), name);
        QCOMPARE(completionEntryName(entry).isNull(), name.isNull());
        QCOMPARE(completionEntryDescription(entry), description);
    }
};

QUARK_TEST_MAIN(TestCompletion)
#include "tst_completion.moc"
