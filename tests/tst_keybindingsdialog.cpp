// The Keyboard Shortcuts dialog and the main window's side of customisable
// shortcuts: recording with its refusals and the conflict question (boxes
// answered from a timer), the row commands, Apply and OK emitting only on a
// change, the search; then the window's list of bindable actions, the
// overrides in force in every window and its editors, and the matching of
// the focus-navigation keys. The list's texts in the languages whose menus
// mark a mnemonic with a bracketed letter use the program's own catalogues
// of those languages, compiled into this test.
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "keys/keybindings.h"
#include "keys/keybindingsdialog.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using KeyBindings::Overrides;

namespace {

// What a message box said before it was answered.
struct BoxSeen
{
    // Tells a refusal ("Reserved Key", "Invalid Shortcut") from the conflict question.
    QString title;
    // For the conflict question this includes the line naming the action that holds the key.
    QString text;
};

// Answers the next message boxes: clicks the button whose text is
// `answer` ("Reassign", "Cancel", "OK") and records what each box said.
class BoxAnswerer : public QObject
{
public:
    // Has to exist before the call that may open a box, because that call does not return until
    // the box is answered; the timer still fires in the box's event loop. It repeats, so several
    // boxes in a row are answered, and it stops when the object goes out of scope.
    explicit BoxAnswerer(const QString &answerText) : answer(answerText)
    {
        timer.setInterval(10);
        // With this as context the connection ends with the object. The lambda takes the place of
        // a slot, so the class needs no Q_OBJECT.
        QObject::connect(&timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        timer.start();
    }
    // One entry for each box met, in order; an empty list proves that nothing was asked.
    QList<BoxSeen> seen;

private:
    // Looks at the active modal widget only. If that is no message box, such as a modal dialog
    // under test, the cast gives null and the tick does nothing.
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Recorded before the click, because the click ends the box.
        seen.append({box->windowTitle(), box->text()});
        for (QAbstractButton *button : box->buttons()) {
            // text() returns a copy, so removing the mnemonic's & leaves the button as it is:
            // "&Cancel" compares equal to "Cancel".
            if (button->text().remove(QLatin1Char('&')) == answer) {
                button->click();
                return;
            }
        }
        // No button has the wanted text. Rejecting the box lets the waiting call go on, where an
        // open box would hold up the test; the box is in seen all the same.
        box->reject();
    }
    // Compared whole and with case, so it is written without the & of the button.
    QString answer;
    QTimer timer;
};

// Turns plain literals into an Action; an empty list of defaults makes an action that starts
// without a shortcut.
KeyBindings::Action action(const char *id, const char *category, const char *description,
                           const QList<QKeySequence> &defaults)
{
    return {QString::fromLatin1(id), QString::fromLatin1(category), QString::fromLatin1(description), defaults};
}

// The bindable actions of the dialog tests: a few window commands and the
// editor's own.
QList<KeyBindings::Action> sampleActions()
{
    // sessionRename has no default, which makes it the row for new recordings. sessionClear's
    // Ctrl+L is the default that the conflict and restore tests take away and give back.
    QList<KeyBindings::Action> list{
        action("sessionRename", "Session", "Rename...", {}),
        action("sessionClear", "Edit", "Clear History", {QKeySequence(Qt::CTRL | Qt::Key_L)}),
        action("viewHistory", "View", "History", {QKeySequence(Qt::CTRL | Qt::Key_7)}),
        action("navigationNextTab", "Navigation", "Next Session Tab or Pane",
               {QKeySequence(Qt::CTRL | Qt::Key_PageDown)}),
    };
    // The editor's actions come last, so their categories follow Navigation. Their two zoom
    // actions join the View category that is already there.
    return list + KeyBindings::editorActions();
}

// A row's recorder has the action's id in its object name. The result is null for an id without a
// row, and the callers use it unchecked, so pass only ids from the dialog's list.
QKeySequenceEdit *rowEdit(KeyBindingsDialog &dialog, const QString &id)
{
    return dialog.findChild<QKeySequenceEdit *>(QStringLiteral("ShortcutSequence.") + id);
}

// Searches by type, so it counts on the dialog having a single button box.
QPushButton *applyButton(KeyBindingsDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply);
}

// The visible category rows of the tree.
QStringList visibleCategories(KeyBindingsDialog &dialog)
{
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("ShortcutActions"));
    QStringList out;
    // isHidden() is the item's own flag, set by the search. It does not depend on scrolling or on
    // the dialog being shown, so this works for dialogs that were not.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!tree->topLevelItem(i)->isHidden())
            out << tree->topLevelItem(i)->text(0);
    return out;
}

} // namespace

// Tests first the dialog alone, built from sampleActions(): a test fills a row's recorder, commits
// it through commitRow, applyOverrides or a button, and reads currentOverrides and the
// shortcutsApplied signal. From definitions on it builds real main windows and checks the actions
// they offer and the shortcuts they put in force. Settings is one instance for the whole run, so
// init empties its overrides before each test; a test that changes other settings, such as the
// language, has to put them back itself.
class TestKeyBindingsDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    // Runs once, before the tests. If a check fails here, Qt Test runs none of them. The directory
    // is a member, so it lasts as long as the test object and is removed with it.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // Runs before each test and again before each data row, so a window built afterwards starts
    // without overrides left by an earlier one.
    void init() { Settings::instance()->keyBindingOverrides.clear(); }

    void layout()
    {
        KeyBindingsDialog dialog(sampleActions(), {}, nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("KeyBindingsDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Keyboard Shortcuts"));
        QCOMPARE(dialog.size(), QSize(960, 640));
        QCOMPARE(dialog.minimumSize(), QSize(640, 420));
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("ShortcutActions"));
        QVERIFY(tree);
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Custom"));
        // Categories in the order of their first action.
        QCOMPARE(visibleCategories(dialog),
                 (QStringList{"Session", "Edit", "View", "Navigation", "Expression Editor", "Result Scrolling"}));
        // sessionClear stands for the other rows, whose object names end in their own ids.
        // QVERIFY2 prints the name that was not found.
        for (const char *name : {"ShortcutSearch", "RestoreAllShortcutDefaults", "ShortcutHint",
                                 "ShortcutOptions.sessionClear", "DisableShortcut.sessionClear",
                                 "RestoreShortcutDefault.sessionClear"})
            QVERIFY2(dialog.findChild<QObject *>(QString::fromLatin1(name)), name);
        QCOMPARE(rowEdit(dialog, QStringLiteral("sessionClear"))->property("keyBindingId").toString(),
                 QStringLiteral("sessionClear"));
        // Nothing to apply or restore yet.
        QVERIFY(!applyButton(dialog)->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("RestoreAllShortcutDefaults"))->isEnabled());
    }

    // Keys that keep their meaning are refused; other modifiers pass.
    void refusedRecordings_data()
    {
        QTest::addColumn<QKeySequence>("recorded");
        // An empty title means that the recording is accepted and no box may appear.
        QTest::addColumn<QString>("boxTitle");
        QTest::newRow("Return") << QKeySequence(Qt::Key_Return) << "Reserved Key";
        QTest::newRow("Enter") << QKeySequence(Qt::Key_Enter) << "Reserved Key";
        QTest::newRow("Backtab") << QKeySequence(Qt::SHIFT | Qt::Key_Backtab) << "Reserved Key";
        QTest::newRow("Tab") << QKeySequence(Qt::Key_Tab) << "Reserved Key";
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape) << "Reserved Key";
        // Shift does not free a reserved key, but Ctrl does: Shift+Return is refused, while
        // Ctrl+Return and Ctrl+Shift+Tab below pass.
        QTest::newRow("Shift+Return") << QKeySequence(Qt::SHIFT | Qt::Key_Return) << "Reserved Key";
        // Ctrl+J alone would pass; the Escape after it is enough to refuse the whole recording.
        QTest::newRow("Escape in second chord")
            << QKeySequence(Qt::CTRL | Qt::Key_J, QKeyCombination(Qt::Key_Escape)) << "Reserved Key";
        QTest::newRow("bare modifier") << QKeySequence(Qt::Key_Control) << "Invalid Shortcut";
        QTest::newRow("Ctrl+Return") << QKeySequence(Qt::CTRL | Qt::Key_Return) << "";
        QTest::newRow("Ctrl+Shift+Tab") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab) << "";
    }

    // Setting the recorder's sequence stands in for typing. applyOverrides then commits the
    // pending row, and its return value tells whether the recording was taken.
    void refusedRecordings()
    {
        QFETCH(QKeySequence, recorded);
        QFETCH(QString, boxTitle);
        KeyBindingsDialog dialog(sampleActions(), {}, nullptr);
        QSignalSpy applied(&dialog, &KeyBindingsDialog::shortcutsApplied);
        rowEdit(dialog, QStringLiteral("sessionRename"))->setKeySequence(recorded);
        // Nothing answers a box before this point, so setKeySequence must not open one; the
        // refusal comes during applyOverrides.
        BoxAnswerer answerer(QStringLiteral("OK"));
        const bool ok = dialog.applyOverrides();
        QCOMPARE(ok, boxTitle.isEmpty());
        if (boxTitle.isEmpty()) {
            QVERIFY(answerer.seen.isEmpty());
            QCOMPARE(applied.count(), 1);
            QCOMPARE(dialog.currentOverrides().value(QStringLiteral("sessionRename")),
                     KeyBindings::portableText({recorded}));
        } else {
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].title, boxTitle);
            // A refusal stops the whole Apply: no signal goes out, and the row's recording is not
            // kept.
            QCOMPARE(applied.count(), 0);
            QVERIFY(dialog.currentOverrides().isEmpty());
            // The row shows the model's state again.
            QVERIFY(rowEdit(dialog, QStringLiteral("sessionRename"))->keySequence().isEmpty());
        }
    }

    // A recording that takes another action's key asks first.
    void conflictAsks_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("answer");
        // The category and description of the action that holds the key, joined as the box shows
        // them.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("loserId");
        // What the losing action keeps. An empty list means an entry that disables it, because the
        // shortcut it lost was its only one.
        QTest::addColumn<QStringList>("loserOverride");
        QTest::addColumn<Overrides>("start");
        QTest::newRow("reassign Ctrl+K") << "sessionRename" << "Ctrl+K" << "Reassign"
                                         << "Expression Editor / Search Constants" << "editorConstants"
                                         << QStringList() << Overrides();
        // With Cancel nobody loses a key, so the two loser columns are not read.
        QTest::newRow("cancel Ctrl+K") << "sessionRename" << "Ctrl+K" << "Cancel"
                                       << "Expression Editor / Search Constants" << "" << QStringList()
                                       << Overrides();
        // Ctrl+L already triggers Clear History, so a sequence that begins with it counts as a
        // conflict although the two are not equal.
        QTest::newRow("two chords over one") << "sessionRename" << "Ctrl+L, Ctrl+X" << "Reassign"
                                             << "Edit / Clear History" << "sessionClear" << QStringList()
                                             << Overrides();
        // The History action keeps its second shortcut.
        QTest::newRow("one chord over two")
            << "sessionRename" << "Ctrl+J" << "Reassign" << "View / History" << "viewHistory"
            << QStringList{"Ctrl+9"}
            << Overrides{{QStringLiteral("viewHistory"), {QStringLiteral("Ctrl+J, Ctrl+X"), QStringLiteral("Ctrl+9")}}};
    }

    void conflictAsks()
    {
        QFETCH(QString, id);
        QFETCH(QString, recorded);
        QFETCH(QString, answer);
        QFETCH(QString, line);
        QFETCH(QString, loserId);
        QFETCH(QStringList, loserOverride);
        QFETCH(Overrides, start);
        KeyBindingsDialog dialog(sampleActions(), start, nullptr);
        BoxAnswerer answerer(answer);
        rowEdit(dialog, id)->setKeySequence(QKeySequence(recorded, QKeySequence::PortableText));
        const bool ok = dialog.applyOverrides();
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].title, QStringLiteral("Shortcut Already Assigned"));
        QCOMPARE(answerer.seen[0].text, QStringLiteral("This shortcut conflicts with:\n") + line);
        // Reassign is the only answer that lets applyOverrides succeed.
        QCOMPARE(ok, answer == u"Reassign");
        if (ok) {
            QCOMPARE(dialog.currentOverrides().value(id), QStringList{recorded});
            // value() gives an empty list for a missing id too. Without this check, an action left
            // on its default would look like one that was disabled.
            QVERIFY(dialog.currentOverrides().contains(loserId));
            QCOMPARE(dialog.currentOverrides().value(loserId), loserOverride);
        } else {
            QCOMPARE(dialog.currentOverrides(), start);
            // sessionRename had no shortcut before, so the recorder has to be emptied again after
            // Cancel.
            QVERIFY(rowEdit(dialog, id)->keySequence().isEmpty());
        }
    }

    // Keys pressed in a row are recorded and committed once the recorder
    // finishes; the focused row is the tree's current one.
    void recordingByKeys()
    {
        KeyBindingsDialog dialog(sampleActions(), {}, nullptr);
        dialog.show();
        // Widgets get the keyboard focus only in an active window, so the focus is set after the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QKeySequenceEdit *edit = rowEdit(dialog, QStringLiteral("sessionRename"));
        edit->setFocus(Qt::OtherFocusReason);
        // The placeholder belongs to the line edit inside the recorder and changes when the focus
        // arrives; QTRY_COMPARE handles events until then.
        QTRY_COMPARE(edit->findChild<QLineEdit *>()->placeholderText(), QStringLiteral("Press shortcut..."));
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("ShortcutActions"));
        // Column 0 of an action's row carries its id under UserRole.
        QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("sessionRename"));
        QTest::keyClick(edit, Qt::Key_M, Qt::ControlModifier);
        // After a key the recorder waits for a further chord before it finishes, so the override
        // appears with a delay. Ten seconds leave room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.currentOverrides().value(QStringLiteral("sessionRename")),
                                  QStringList{QStringLiteral("Ctrl+M")}, 10000);
        QCOMPARE(edit->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(applyButton(dialog)->isEnabled());
    }

    // Recording the single default removes the entry; the Custom column
    // then shows nothing and the placeholder the default.
    void recordingTheDefaultRemovesTheEntry()
    {
        const Overrides start{{QStringLiteral("sessionClear"), {QStringLiteral("Ctrl+M")}}};
        KeyBindingsDialog dialog(sampleActions(), start, nullptr);
        QKeySequenceEdit *edit = rowEdit(dialog, QStringLiteral("sessionClear"));
        QCOMPARE(edit->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_M));
        edit->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(dialog.commitRow(QStringLiteral("sessionClear")));
        // Ctrl+L is the only default of sessionClear, so an entry with it would say the same as no
        // entry; the map is empty rather than holding Ctrl+L.
        QVERIFY(dialog.currentOverrides().isEmpty());
        QVERIFY(edit->keySequence().isEmpty());
        QCOMPARE(edit->findChild<QLineEdit *>()->placeholderText(), QStringLiteral("Use default"));
    }

    // Clearing a row disables its action's shortcut; an action without
    // defaults has then nothing to store.
    void clearingDisables_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Overrides>("start");
        QTest::addColumn<Overrides>("expected");
        // The empty list has to be stored: without an entry the action would fall back to Ctrl+L.
        QTest::newRow("default kept off")
            << "sessionClear" << Overrides{{QStringLiteral("sessionClear"), {QStringLiteral("Ctrl+M")}}}
            << Overrides{{QStringLiteral("sessionClear"), {}}};
        // sessionRename has no default to hold off, so its entry goes altogether.
        QTest::newRow("no default")
            << "sessionRename" << Overrides{{QStringLiteral("sessionRename"), {QStringLiteral("Ctrl+M")}}}
            << Overrides{};
    }

    void clearingDisables()
    {
        QFETCH(QString, id);
        QFETCH(Overrides, start);
        QFETCH(Overrides, expected);
        KeyBindingsDialog dialog(sampleActions(), start, nullptr);
        QSignalSpy applied(&dialog, &KeyBindingsDialog::shortcutsApplied);
        rowEdit(dialog, id)->clear();
        QVERIFY(dialog.applyOverrides());
        QCOMPARE(dialog.currentOverrides(), expected);
        QCOMPARE(applied.count(), 1);
        // The spy keeps the arguments as QVariant; the map that was sent has to equal the dialog's
        // own.
        QCOMPARE(applied.at(0).at(0).value<Overrides>(), expected);
    }

    // Takes one row through its states: default, disabled, restored, its key taken by another
    // action, and restored once more with a question. The commands are triggered directly, without
    // opening the row's menu.
    void rowCommands()
    {
        KeyBindingsDialog dialog(sampleActions(), {}, nullptr);
        auto *disable = dialog.findChild<QAction *>(QStringLiteral("DisableShortcut.sessionClear"));
        auto *restore = dialog.findChild<QAction *>(QStringLiteral("RestoreShortcutDefault.sessionClear"));
        // With the default in force only Disable has something to do. Once disabled, it is the
        // other way round.
        QVERIFY(disable->isEnabled());
        QVERIFY(!restore->isEnabled());
        disable->trigger();
        QCOMPARE(dialog.currentOverrides(), (Overrides{{QStringLiteral("sessionClear"), {}}}));
        QCOMPARE(rowEdit(dialog, QStringLiteral("sessionClear"))->findChild<QLineEdit *>()->placeholderText(),
                 QStringLiteral("Disabled"));
        QVERIFY(!disable->isEnabled());
        QVERIFY(restore->isEnabled());
        restore->trigger();
        QVERIFY(dialog.currentOverrides().isEmpty());
        // Restore Default may meet another action that took the default.
        rowEdit(dialog, QStringLiteral("viewHistory"))->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_L));
        {
            // The inner block ends this answerer before the next one starts, so the later seen
            // list holds only the box that Restore Default opens.
            BoxAnswerer answerer(QStringLiteral("Reassign"));
            QVERIFY(dialog.commitRow(QStringLiteral("viewHistory")));
        }
        // By taking Ctrl+L for History, the reassignment left Clear History without a shortcut;
        // this is the state that the restore below starts from.
        QCOMPARE(dialog.currentOverrides().value(QStringLiteral("sessionClear")), QStringList());
        BoxAnswerer answerer(QStringLiteral("Reassign"));
        // Ctrl+L is now held by History, so restoring it asks like a recording would. Reassign
        // takes the key from History and removes the entry of sessionClear, which is then back on
        // its default.
        restore->trigger();
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY(!dialog.currentOverrides().contains(QStringLiteral("sessionClear")));
        QCOMPARE(dialog.currentOverrides().value(QStringLiteral("viewHistory")), QStringList());
    }

    // Apply and OK emit only a change; what Apply emitted stays after
    // Cancel; Restore All then Cancel emits nothing.
    void applyEmitsOnlyChanges()
    {
        KeyBindingsDialog dialog(sampleActions(), {}, nullptr);
        QSignalSpy applied(&dialog, &KeyBindingsDialog::shortcutsApplied);
        // Succeeds with nothing to send: the return value says that no recording was refused, not
        // that a signal went out.
        QVERIFY(dialog.applyOverrides());
        QCOMPARE(applied.count(), 0);
        QVERIFY(!applyButton(dialog)->isEnabled());

        rowEdit(dialog, QStringLiteral("sessionRename"))->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_M));
        // The recording alone enables Apply, before the row is committed.
        QVERIFY(applyButton(dialog)->isEnabled());
        applyButton(dialog)->click();
        QCOMPARE(applied.count(), 1);
        // What was sent becomes the state that later changes are compared with, so Apply is off
        // again although an override exists.
        QVERIFY(!applyButton(dialog)->isEnabled());
        // click() has no effect on a disabled button, so the count stays at 1.
        applyButton(dialog)->click();
        QCOMPARE(applied.count(), 1);

        // This empties only the dialog's own map. Cancel then drops that change, and the receivers
        // keep the Ctrl+M they were sent.
        dialog.findChild<QPushButton *>(QStringLiteral("RestoreAllShortcutDefaults"))->click();
        QVERIFY(dialog.currentOverrides().isEmpty());
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(applied.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The recording is still pending when OK is clicked, so OK has to commit it before it emits
    // and closes.
    void okEmitsAndCloses()
    {
        KeyBindingsDialog dialog(sampleActions(), {}, nullptr);
        QSignalSpy applied(&dialog, &KeyBindingsDialog::shortcutsApplied);
        rowEdit(dialog, QStringLiteral("sessionRename"))->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_M));
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(applied.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The search hides what does not match and empty categories with it.
    void search_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("empty") << ""
                               << QStringList{"Session", "Edit", "View", "Navigation", "Expression Editor",
                                              "Result Scrolling"};
        // Blanks around the needle and differences of case are ignored.
        QTest::newRow("description") << "  search constants " << QStringList{"Expression Editor"};
        // No description contains these two words side by side; the match is on the category's
        // name.
        QTest::newRow("category") << "result scrolling" << QStringList{"Result Scrolling"};
        // The needle is also looked for in the portable text of a shortcut; of the sample actions
        // only Search Constants has Ctrl+K.
        QTest::newRow("portable shortcut") << "ctrl+k" << QStringList{"Expression Editor"};
        QTest::newRow("nothing") << "no such thing" << QStringList();
    }

    void search()
    {
        QFETCH(QString, needle);
        QFETCH(QStringList, categories);
        KeyBindingsDialog dialog(sampleActions(), {}, nullptr);
        auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("ShortcutSearch"));
        // The filter has to act on the text change at once, because the next check handles no
        // events first.
        search->setText(needle);
        QCOMPARE(visibleCategories(dialog), categories);
        // An empty needle must bring back all six categories, so that hiding leaves nothing
        // behind.
        search->clear();
        QCOMPARE(visibleCategories(dialog).size(), 6);
    }

    // --- the window's side ----------------------------------------------

    void definitions()
    {
        MainWindow window(false);
        const QList<KeyBindings::Action> list = window.keyBindingDefinitions();
        QHash<QString, KeyBindings::Action> byId;
        QStringList categories;
        for (const KeyBindings::Action &a : list) {
            // Checked before the insert: a repeated id fails with its name instead of silently
            // replacing the first entry in the hash.
            QVERIFY2(!byId.contains(a.id), qPrintable(a.id));
            byId.insert(a.id, a);
            // Keeps the first occurrence, so the list shows the order of appearance even where the
            // actions of one category do not stand together.
            if (!categories.contains(a.category))
                categories << a.category;
        }
        // 76 registered actions and the editor's nine others.
        QCOMPARE(list.size(), 76 + 9);
        // Menu order; the View menu opens with its Keypad sub-menu, and of
        // the Settings menu only the angle units and the three commands at
        // its end may be rebound.
        QCOMPARE(categories,
                 (QStringList{"Session", "Edit", "View / Keypad", "View", "View / Split", "Settings / Angle Mode",
                              "Settings", "Help", "Settings / Results / Notation / Decimal",
                              "Settings / Results / Notation", "Settings / Results / Precision", "Navigation",
                              "Expression Editor", "Result Scrolling"}));
        // For a missing id value() returns an empty Action, whose category is empty as well, so
        // these comparisons also fail when the action is not in the list.
        QCOMPARE(byId.value(QStringLiteral("settingsResultFormatGeneral")).category,
                 QStringLiteral("Settings / Results / Notation / Decimal"));
        QCOMPARE(byId.value(QStringLiteral("settingsResultFormatBinary")).category,
                 QStringLiteral("Settings / Results / Notation"));
        QCOMPARE(byId.value(QStringLiteral("settingsResultFormat8Digits")).category,
                 QStringLiteral("Settings / Results / Precision"));
        for (const char *id : {"navigationNextFocus", "navigationNextTab", "navigationPreviousFocus",
                               "navigationPreviousTab"})
            QCOMPARE(byId.value(QString::fromLatin1(id)).category, QStringLiteral("Navigation"));
        QCOMPARE(byId.value(QStringLiteral("settingsDisplayZoomIn")).category, QStringLiteral("View"));
        QCOMPARE(byId.value(QStringLiteral("settingsDisplayZoomIn")).defaultShortcuts,
                 QList<QKeySequence>{QKeySequence(Qt::SHIFT | Qt::Key_Up)});
        QCOMPARE(byId.value(QStringLiteral("editorConstants")).category, QStringLiteral("Expression Editor"));
        QCOMPARE(byId.value(QStringLiteral("sessionClear")).category, QStringLiteral("Edit"));
        QCOMPARE(byId.value(QStringLiteral("sessionClear")).description, QStringLiteral("Clear History"));
        // Fixed commands are left out of the list, so the dialog has no row for them.
        QVERIFY(!byId.contains(QStringLiteral("helpAbout")));
        QVERIFY(!byId.contains(QStringLiteral("settingsAppearancePresetCustom")));
        // The keypad's disable entry is named by its command in any state.
        window.action(QStringLiteral("viewKeypadDisabled"))->setChecked(true);
        // Asks for the definitions anew, since those in list were built before the entry was
        // checked.
        for (const KeyBindings::Action &a : window.keyBindingDefinitions())
            if (a.id == u"viewKeypadDisabled")
                QCOMPARE(a.description, QStringLiteral("Disable"));
    }

    // The list in a language whose menus carry a bracketed mnemonic letter:
    // no category and no action text keeps an "&", a "(X)" group or a
    // trailing ellipsis.
    void listTextsInLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("newTab");
        QTest::addColumn<QString>("session");
        QTest::newRow("Japanese") << "ja" << u"新しいタブ"_qs << u"セッション"_qs;
        QTest::newRow("Korean") << "ko" << u"새 탭"_qs << u"세션"_qs;
        QTest::newRow("Chinese of China") << "zh_CN" << u"新建标签页"_qs << u"会话"_qs;
        QTest::newRow("Thai") << "th" << u"แท็บใหม่"_qs << u"เซสชัน"_qs;
    }

    void listTextsInLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, newTab);
        QFETCH(QString, session);
        Settings *settings = Settings::instance();
        MainWindow window(false);
        // The language changes after the window is built, so the texts come from translating a
        // living window again, as when the user switches the language.
        settings->language = code;
        // Writing the field tells nobody; the signal makes the window take up the new language.
        emit window.windowSettings()->languageChanged();
        // Built after the switch, because the definitions carry the texts of the moment they are
        // asked for.
        KeyBindingsDialog dialog(window.keyBindingDefinitions(), {}, &window);
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("ShortcutActions"));
        QVERIFY(tree);

        // Matches an ASCII or full-width opening bracket, an optional &, one ASCII letter or digit
        // and a closing bracket. So "(&T)" and "(S)" match, while "(m·s⁻¹)" does not, having more
        // than one character inside. Being static, it is built once for all rows.
        static const QRegularExpression group(QStringLiteral("[(\\x{FF08}]&?[A-Za-z0-9][)\\x{FF09}]"));
        int actions = 0;
        QString newTabText;
        QString newTabCategory;
        // The iterator visits category rows and action rows in one walk, so both kinds of text are
        // checked.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QString text = (*it)->text(0);
            QVERIFY2(!text.contains(u'&') && !group.match(text).hasMatch() && !text.endsWith(QStringLiteral("..."))
                         && !text.endsWith(u'\u2026'),
                     qPrintable(text));
            if ((*it)->data(0, Qt::UserRole).toString() == u"sessionNewTab") {
                newTabText = text;
                // An action's row lies below its category, so the parent's text is the category as
                // shown.
                newTabCategory = (*it)->parent()->text(0);
            }
            // Adds 1 for a row with a parent and 0 for a category, which is a top-level item.
            actions += (*it)->parent() != nullptr;
        }
        // With an empty tree the loop would pass without checking a single text; this rules that
        // out.
        QVERIFY(actions > 50);
        // The texts are the catalogue's.
        QCOMPARE(newTabText, newTab);
        QCOMPARE(newTabCategory, session);

        // The settings outlive this test and init does not reset the language, while other tests
        // compare English texts.
        settings->language = QStringLiteral("C");
        emit window.windowSettings()->languageChanged();
    }

    // A doubled ampersand in a title is one ampersand in the category; an
    // action in two menus is listed once, under the first menu met.
    void definitionsFromTitlesAndFirstMenu()
    {
        MainWindow window(false);
        // The first & is a mnemonic and goes, the doubled one becomes a single &: the category has
        // to read "Edit & Copy".
        window.actionRegistry()->menu(QStringLiteral("editMenu"))->setTitle(QStringLiteral("&Edit && Copy"));
        // Copy is now in two menus. Session comes before Edit in the menu order, so it gives the
        // category, although Edit held the action first.
        window.actionRegistry()->menu(QStringLiteral("sessionMenu"))
            ->addAction(window.action(QStringLiteral("editCopy")));
        const QList<KeyBindings::Action> list = window.keyBindingDefinitions();
        int copies = 0;
        for (const KeyBindings::Action &a : list) {
            if (a.id == u"editCopy") {
                ++copies;
                QCOMPARE(a.category, QStringLiteral("Session"));
            }
            if (a.id == u"editUndo")
                QCOMPARE(a.category, QStringLiteral("Edit & Copy"));
        }
        QCOMPARE(copies, 1);
    }

    // Overrides of commands that may not be rebound are dropped.
    void fixedCommandOverrideDropped()
    {
        Settings *settings = Settings::instance();
        MainWindow window(false);
        // Written straight into the settings, because the dialog has no row through which
        // helpAbout could get a shortcut.
        settings->keyBindingOverrides.insert(QStringLiteral("helpAbout"), {QStringLiteral("F12")});
        settings->keyBindingOverrides.insert(QStringLiteral("sessionRename"), {QStringLiteral("F12")});
        // Does two things that are checked below: it removes the fixed command's entry from the
        // shared settings and sets the shortcuts of the window's actions.
        window.applyKeyBindings();
        QVERIFY(!settings->keyBindingOverrides.contains(QStringLiteral("helpAbout")));
        // Both entries ask for F12, and only sessionRename may end up with it.
        QVERIFY(window.action(QStringLiteral("helpAbout"))->shortcuts().isEmpty());
        QCOMPARE(window.action(QStringLiteral("sessionRename"))->shortcuts(),
                 QList<QKeySequence>{QKeySequence(Qt::Key_F12)});
    }

    // Apply in one window puts the shortcuts in force in every window and
    // its editors, and in the settings file.
    void applyReachesEveryWindow()
    {
        auto *a = new MainWindow(false);
        auto *b = new MainWindow(false);
        // Set from the timer's call, so a dialog that did not open is reported as such and not
        // merely as missing overrides further down.
        bool dialogSeen = false;
        // showKeyBindingsDialog returns only after the dialog is closed, so the steps inside it
        // are queued beforehand; the timer fires in the dialog's event loop.
        QTimer::singleShot(0, a, [&dialogSeen] {
            auto *dialog = qobject_cast<KeyBindingsDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogSeen = true;
            rowEdit(*dialog, QStringLiteral("sessionClear"))->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_M));
            rowEdit(*dialog, QStringLiteral("editorConstants"))->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_J));
            applyButton(*dialog)->click();
            // Cancel closes the dialog, and what Apply has sent stays in force.
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        a->showKeyBindingsDialog();
        QVERIFY(dialogSeen);
        const Overrides expected{{QStringLiteral("editorConstants"), {QStringLiteral("Ctrl+J")}},
                                 {QStringLiteral("sessionClear"), {QStringLiteral("Ctrl+M")}}};
        QCOMPARE(Settings::instance()->keyBindingOverrides, expected);
        // Window b did not open the dialog, so it has the new shortcuts only if the change is
        // carried beyond window a.
        for (MainWindow *w : {a, b}) {
            QCOMPARE(w->action(QStringLiteral("sessionClear"))->shortcuts(),
                     QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_M)});
            // A command of the editor has its own action inside the editor, named after the id, so
            // it is looked up there and not through the window's action().
            QAction *editorAction =
                w->panes()->currentEditor()->findChild<QAction *>(QStringLiteral("KeyBinding.editorConstants"));
            QVERIFY(editorAction);
            QCOMPARE(editorAction->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_J)});
        }
        // Reads the stored value by its key in the file, independently of the fields of Settings
        // checked above.
        QSettings ini(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Quarkulator/KeyBindings/sessionClear")).toStringList(),
                 QStringList{QStringLiteral("Ctrl+M")});
        // Neither window has a parent that would delete it.
        delete b;
        delete a;
    }

    // The rows after the first two depart from a matching press in one respect: the modifiers, the
    // enabled state or the id.
    void matchingShortcutAction_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("expected");
        QTest::newRow("F6") << "navigationNextFocus" << int(Qt::Key_F6) << 0 << true << true;
        QTest::newRow("Shift+F6") << "navigationPreviousFocus" << int(Qt::Key_F6) << int(Qt::ShiftModifier)
                                  << true << true;
        // Shift+F6 is the key of the previous-focus command; the modifiers have to be equal, not
        // merely include those of the shortcut.
        QTest::newRow("wrong modifiers") << "navigationNextFocus" << int(Qt::Key_F6) << int(Qt::ShiftModifier)
                                         << true << false;
        // The key is right, but a disabled action does not count as matching.
        QTest::newRow("disabled") << "navigationNextFocus" << int(Qt::Key_F6) << 0 << false << false;
        QTest::newRow("unknown id") << "noSuchAction" << int(Qt::Key_F6) << 0 << true << false;
        // helpAbout is an action of the window, but it has no shortcut that F6 could match.
        QTest::newRow("not registered") << "helpAbout" << int(Qt::Key_F6) << 0 << true << false;
    }

    void matchingShortcutAction()
    {
        QFETCH(QString, id);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, enabled);
        QFETCH(bool, expected);
        MainWindow window(false);
        // For an unknown id action() gives null, and the row's enabled value is then without
        // effect.
        if (QAction *a = window.action(id))
            a->setEnabled(enabled);
        // The event is handed over directly and not sent, so the window need not be shown or have
        // the focus.
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.matchingShortcutAction(id, &event), expected);
    }
};

QUARK_TEST_MAIN(TestKeyBindingsDialog)
#include "tst_keybindingsdialog.moc"
