// The main window's settings side end to end (offscreen, own data folders):
// the status-choice slots and their unchanged-value rule, each window keeping
// its own choices until it is activated, the custom precision and history
// limit dialogs, the complex-number slots, the switches kept in step across
// windows, a changed setting saved on the next turn of the event loop,
// applySettings on letters it does not know, the reset of every
// setting, the option values of the widgets starting at the record's
// defaults, and the status bar with its texts, removal, caption clicks and
// the live precision menu. Dialogs and message boxes are answered from a timer.
#include "atomicfile.h"
#include "complexnumber.h"
#include "contexttestsupport.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "enginecontext.h"
#include "layouttestsupport.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/windowlayouts.h"
#include "keys/actionregistry.h"
#include "layouttestsupport.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowpersistence.h"
#include "quantitymath.h"
#include "session.h"
#include "settings.h"
#include "statusbar/menuprecisionspinbox.h"
#include "statusbar/statusindicators.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <unistd.h>

// Static readers that go through the window's public accessors at the time of the call and hold
// nothing themselves. Tests use them to compare what one window shows with what the shared record
// holds, two things that may differ while several windows are open.
class MainWindowTestAccess
{
public:
    // This is the window's own choice and not Settings::instance()->angleMode. In
    // activatedWindowCommitsItsChoices the record holds 'r' while window b still answers 'd' here.
    static char angle(const MainWindow *w) { return w->windowSettings()->angleUnit(); }
    static char format(const MainWindow *w) { return w->windowSettings()->resultFormat(); }
    static int precision(const MainWindow *w) { return w->windowSettings()->precision(); }
    // The button is looked up again on each call, because hiding and showing the status bar
    // replaces its widgets. It is null while the bar is away, so a test that keeps the pointer
    // over such a change needs a QPointer.
    static QPushButton *angleButton(const MainWindow *w) { return w->windowSettings()->statusIndicators().angleButton; }
    static QPushButton *formatButton(const MainWindow *w) { return w->windowSettings()->statusIndicators().formatButton; }
    static QPushButton *precisionButton(const MainWindow *w) { return w->windowSettings()->statusIndicators().precisionButton; }
    static QLabel *angleCaption(const MainWindow *w) { return w->windowSettings()->statusIndicators().angleCaption; }
    static QLabel *formatCaption(const MainWindow *w) { return w->windowSettings()->statusIndicators().formatCaption; }
    static QLabel *precisionCaption(const MainWindow *w) { return w->windowSettings()->statusIndicators().precisionCaption; }
    static QWidget *angleIndicator(const MainWindow *w) { return w->windowSettings()->statusIndicators().angleIndicator; }
    // Tells whether a save is waiting, not whether one was written. A test that wants to know if
    // its own step asked for a save calls cancelSave() first, as historySizeLimit does.
    static bool saveRequested(const MainWindow *w) { return w->persistence()->isSaveRequested(); }
    static void cancelSave(MainWindow *w) { w->persistence()->cancelSave(); }
};

using Access = MainWindowTestAccess;
// An option value made with its defaults equals the one made from record.
using DefaultsMatch = std::function<bool(const Settings &record)>;

namespace {

// Answers each modal dialog of type T that comes up once, with `answer`,
// polling every 10 ms while it lives.
template <typename T>
class DialogAnswerer
{
public:
    // Must be made before the call that opens the dialog: that call does not return until the
    // dialog is answered, and the timer fires inside the dialog's own event loop. The object has
    // to outlive the call too, since its destruction ends the polling.
    explicit DialogAnswerer(std::function<void(T *)> answerWith) : answer(std::move(answerWith))
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // With no modal widget, or one of another type, the cast gives null and the tick
            // passes. An answerer for QInputDialog therefore leaves a QMessageBox standing.
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            // A dialog may still be up at the next tick, 10 ms later. Without this check it would
            // be answered twice and count() would be too high.
            if (!dialog || answered.contains(dialog))
                return;
            // Noted ahead of the answer, so that the check above and count() already hold if the
            // answer makes the event loop turn.
            answered.append(dialog);
            answer(dialog);
        });
        timer.start();
    }
    // Dialogs that were deleted since are still counted: their QPointers turn null but stay in the
    // list. Tests compare this with the number of dialogs a call should open.
    int count() const { return int(answered.size()); }

private:
    std::function<void(T *)> answer;
    // QPointers and not plain pointers: an entry turns null when its dialog is deleted, so a later
    // dialog that happens to get the same address is not taken for one already answered.
    QList<QPointer<T>> answered;
    // Declared last and so destroyed first, which stops the ticks before the list and the function
    // they use are gone.
    QTimer timer;
};

// A message box seen by the answerer: title and text.
struct BoxSeen {
    // Both strings are copies taken while the box is up; the tests compare them after the call
    // that showed the box has returned.
    QString title;
    QString text;
};

// The checked action of the window's group, or null.
QAction *checkedIn(const QActionGroup *group)
{
    // A null group gives null, just like a group with nothing checked. Through checkedId() both
    // end as an empty string, so a comparison with an expected id fails with a message instead of
    // crashing.
    return group ? group->checkedAction() : nullptr;
}

// Reads the id the action carries in its "keyBindingId" property, for example
// "settingsAngleUnitTurn". An empty result means that no action of the group is checked, or that
// the checked one has no such property.
QString checkedId(const QActionGroup *group)
{
    const QAction *a = checkedIn(group);
    return a ? a->property("keyBindingId").toString() : QString();
}

// The same for the window's group of that name.
QString checkedId(const MainWindow *window, const char *group)
{
    return checkedId(window->actionRegistry()->group(QLatin1String(group)));
}

// A menu that popped up, once it is shown.
QMenu *openPopupMenu()
{
    // Null when no popup is open or when the popup is not a menu, so a caller has to check the
    // result. The precision menu tests do so inside the timer callback that runs while the menu is
    // up.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

// The tests share one settings record, Settings::instance(), one home folder and the list of open
// windows. Qt Test calls init() and cleanup() around each data row, so a row starts from the
// values in resetChoices() with no window left over. A test usually sets fields in the record,
// makes its windows, acts through windowSettings(), and then compares the record, the window's own
// values, the checked actions and the settings file.
class TestSettingsSlots : public QObject
{
    Q_OBJECT

private:
    // Owns the folder on disk and removes it when the test object goes, after the last test has
    // run.
    QTemporaryDir home;
    // The windows cleanup() still has to close. A test that deletes a window itself must take it
    // out of this list first, as changeIsSavedOnTheNextTurn does, or cleanup() would close a
    // deleted window.
    QList<MainWindow *> windows;

    // A window reads the record while it is being made and may also change it, for instance by
    // switching complex numbers on. Whether a test sets a field before or after this call
    // therefore decides what it tests.
    MainWindow *newWindow()
    {
        auto *w = new MainWindow(false);
        windows.append(w);
        return w;
    }

    // Status-choice and switch fields a test may change, back to the defaults
    // the tests start from.
    static void resetChoices()
    {
        // The fields are written directly, so no signal is sent and no save is requested. Fields
        // not listed here carry over into the next test: one that changes another field, such as
        // subsequentLaunchAction, the dock search texts or the complex forms of the further lines,
        // has to put it back itself.
        Settings *s = Settings::instance();
        s->angleMode = 'r';
        s->mainType = 'g';
        s->mainPrecision = -1;
        s->mainComplexForm = 'r';
        s->imaginaryUnit = 'i';
        s->resultRoundingMode = 'a';
        s->unitNegativeExponentStyle = 's';
        s->upDownArrowBehavior = 1;
        s->complexNumbers = true;
        s->statusBarVisible = false;
        s->menuAppearance = 0;
        s->cursorBlinking = true;
        s->automaticInputAdjustments = true;
        s->autoCompletionBuiltInFunctions = true;
        s->openPrivateTabOnStartup = false;
        // The radix character is set through a static function instead of a field. A test that
        // depends on a certain character sets it itself, as widgetsTakeTheNewContext does with
        // '.'.
        Settings::setRadixCharacter(0);
    }

private slots:
    // Runs once before the tests. If it fails, Qt Test runs none of them, so no test works on
    // settings outside the temporary home.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // Runs before each data row, so a row does not see the listed choices of the row before it,
    // not even when that row failed halfway.
    void init()
    {
        resetWindowTestState();
        resetChoices();
    }

    // Runs after a failed row as well. A failing QVERIFY or QCOMPARE leaves the test function at
    // once, so whatever must be undone in any case is undone here and not at the end of a test.
    void cleanup()
    {
        // The write failure and the folder's permissions are put back before the windows close,
        // because a closing window may still have a save due.
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QFile::setPermissions(Settings::dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        while (!windows.isEmpty()) {
            // Taken out of the list before it is closed, so the list does not hold a window that
            // is already gone.
            MainWindow *w = windows.takeLast();
            closeWindow(w);
        }
        resetChoices();
    }

    // ---- status choices ---------------------------------------------------------------

    void sameChoiceAgainEmitsNothing_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("angle") << "angle";
        QTest::newRow("format") << "format";
        QTest::newRow("precision") << "precision";
    }

    // Each row picks a value that differs from what resetChoices() sets: gradian against 'r',
    // hexadecimal against 'g', 15 digits against -1. The first choice must therefore signal, and
    // the second, now equal to the value held, must leave the count at 1.
    void sameChoiceAgainEmitsNothing()
    {
        QFETCH(QString, choice);
        MainWindow *w = newWindow();
        std::function<void()> choose;
        // The SIGNAL() text lets one variable name any of the three signals. Such a name is looked
        // up at run time, so a mistyped one makes the spy invalid instead of failing to compile.
        const char *signal = nullptr;
        if (choice == QLatin1String("angle")) {
            choose = [w] { w->windowSettings()->choose(SettingsEntry::AngleUnitGradian); };
            signal = SIGNAL(angleUnitChanged());
        } else if (choice == QLatin1String("format")) {
            choose = [w] { w->windowSettings()->choose(SettingsEntry::ResultFormatHexadecimal); };
            signal = SIGNAL(resultFormatChanged());
        } else {
            choose = [w] { w->windowSettings()->choose(SettingsEntry::Precision15Digits); };
            signal = SIGNAL(resultPrecisionChanged());
        }
        QSignalSpy spy(w->windowSettings(), signal);
        choose();
        QCOMPARE(spy.count(), 1);
        choose();
        QCOMPARE(spy.count(), 1);
    }

    // One choice has to arrive in three places: the shared record, the window's own value and the
    // checked action of the group. For the angle unit these are 't' in the record, 't' in the
    // window and settingsAngleUnitTurn in the menu.
    void choicesReachSettingsWindowAndActions()
    {
        MainWindow *w = newWindow();
        Settings *s = Settings::instance();
        w->windowSettings()->choose(SettingsEntry::AngleUnitTurn);
        w->windowSettings()->choose(SettingsEntry::ResultFormatEngineering);
        w->windowSettings()->choose(SettingsEntry::Precision3Digits);
        QCOMPARE(s->angleMode, 't');
        QCOMPARE(s->mainType, 'n');
        QCOMPARE(s->mainPrecision, 3);
        QCOMPARE(Access::angle(w), 't');
        QCOMPARE(Access::format(w), 'n');
        QCOMPARE(Access::precision(w), 3);
        QCOMPARE(checkedId(w, "angleUnitGroup"), QStringLiteral("settingsAngleUnitTurn"));
        QCOMPARE(checkedId(w, "resultFormatGroup"), QStringLiteral("settingsResultFormatEngineering"));
        QCOMPARE(checkedId(w, "precisionGroup"), QStringLiteral("settingsResultFormat3Digits"));
    }

    void activatedWindowCommitsItsChoices()
    {
        MainWindow *a = newWindow();
        MainWindow *b = newWindow();
        a->windowSettings()->choose(SettingsEntry::AngleUnitRadian);
        b->windowSettings()->choose(SettingsEntry::AngleUnitDegree);
        QCOMPARE(Settings::instance()->angleMode, 'd');
        QSignalSpy angleSpy(a->windowSettings(), SIGNAL(angleUnitChanged()));
        QSignalSpy formatSpy(a->windowSettings(), SIGNAL(resultFormatChanged()));
        // Called by hand in place of activating window a. The record held 'd' from window b, so
        // writing a's 'r' back is a change and is signalled once; both windows have the same
        // result format, so the format signal stays at 0.
        a->windowSettings()->commitStatusChoices();
        QCOMPARE(Settings::instance()->angleMode, 'r');
        QCOMPARE(angleSpy.count(), 1);
        QCOMPARE(formatSpy.count(), 0);
        QCOMPARE(checkedId(a, "angleUnitGroup"), QStringLiteral("settingsAngleUnitRadian"));
        // The menu of b follows the record and shows radian, although b's own angle unit is still
        // 'd'. The checked action and the window's own value are two separate things here.
        QCOMPARE(checkedId(b, "angleUnitGroup"), QStringLiteral("settingsAngleUnitRadian"));
        // B keeps its own choice until it is activated in turn.
        QCOMPARE(Access::angle(b), 'd');
        // Committing again changes nothing and says nothing.
        a->windowSettings()->commitStatusChoices();
        QCOMPARE(angleSpy.count(), 1);
    }

    // "offered" is the number the dialog shows when it opens: 8 while the precision is automatic
    // (-1), otherwise the current one. "checked" is the menu entry afterwards: 0, 15 and 50 digits
    // have entries of their own, while 12 has none and leaves the custom entry checked. "entered"
    // plays no part in the cancelled rows.
    void customPrecision_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("cancelled while automatic") << -1 << false << 0 << 8 << -1
                                                   << "settingsResultFormatAutoPrecision";
        QTest::newRow("0 digits") << -1 << true << 0 << 8 << 0 << "settingsResultFormat0Digits";
        QTest::newRow("12 digits") << -1 << true << 12 << 8 << 12 << "settingsResultFormatCustomDigits";
        QTest::newRow("cancelled at 15") << 15 << false << 0 << 15 << 15 << "settingsResultFormat15Digits";
        QTest::newRow("above 50 is held at 50") << 2 << true << 70 << 2 << 50 << "settingsResultFormat50Digits";
    }

    void customPrecision()
    {
        QFETCH(int, start);
        QFETCH(bool, accept);
        QFETCH(int, entered);
        QFETCH(int, offered);
        QFETCH(int, stored);
        QFETCH(QString, checked);
        MainWindow *w = newWindow();
        // Sets the starting precision before the custom entry is checked. In the cancelled rows
        // that check must be taken back: from 15 the menu returns to the entry for 15 digits, from
        // -1 to the automatic one.
        w->windowSettings()->setResultPrecision(start);
        // The custom entry was chosen in the menu: it is checked when the
        // dialog opens.
        w->action(QStringLiteral("settingsResultFormatCustomDigits"))->setChecked(true);
        // No row expects -2, so a dialog that was never read shows up as a failed comparison.
        int seenValue = -2, seenMinimum = -2, seenMaximum = -2;
        QString seenTitle, seenLabel;
        DialogAnswerer<QInputDialog> answerer([&](QInputDialog *dialog) {
            seenValue = dialog->intValue();
            seenMinimum = dialog->intMinimum();
            seenMaximum = dialog->intMaximum();
            seenTitle = dialog->windowTitle();
            seenLabel = dialog->labelText();
            if (accept) {
                // The dialog holds the number within its own range: 70 becomes 50 here, and that
                // is what accept() hands on.
                dialog->setIntValue(entered);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        // Returns once the dialog has been answered, so the values seen by the answerer and the
        // stored precision can be compared right after it.
        w->windowSettings()->choose(SettingsEntry::PrecisionCustom);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(seenTitle, QStringLiteral("Custom Precision"));
        QCOMPARE(seenLabel, QStringLiteral("Fractional digits:"));
        QCOMPARE(seenValue, offered);
        QCOMPARE(seenMinimum, 0);
        QCOMPARE(seenMaximum, 50);
        QCOMPARE(Settings::instance()->mainPrecision, stored);
        QCOMPARE(checkedId(w, "precisionGroup"), checked);
    }

    // ---- complex numbers and other result settings ------------------------------------

    void imaginaryUnitJSwitchesComplexOn()
    {
        MainWindow *w = newWindow();
        Settings *s = Settings::instance();
        // Switched off after the window is made and not before: making a window switches complex
        // numbers on again, and the change to be seen below would be gone.
        s->complexNumbers = false;
        QSignalSpy complexSpy(w->windowSettings(), SIGNAL(complexNumbersChanged()));
        QSignalSpy formatSpy(w->windowSettings(), SIGNAL(resultFormatChanged()));
        w->windowSettings()->choose(SettingsEntry::ImaginaryUnitJ);
        QVERIFY(s->complexNumbers);
        QCOMPARE(s->imaginaryUnit, 'j');
        QCOMPARE(complexSpy.count(), 1);
        QCOMPARE(formatSpy.count(), 1);
        // The evaluator knows j as the imaginary unit now.
        enter(w, QStringLiteral("j^2"));
        // Entry 0 is the line just entered, and the history was empty before it. The minus sign in
        // the expected line is U+2212 and not the ASCII hyphen, so "= -1" would not match.
        const QStringList lines =
            w->panes()->currentDisplay()->entryLines(w->panes()->currentSession()->historyEntry(0), w->panes()->currentEvaluator(), settingsNow());
        QVERIFY2(lines.contains(QStringLiteral(u"= \u22121")), qPrintable(lines.join(u'|')));
        // Complex numbers are on and the unit is j already, so the second choice must not signal
        // again.
        w->windowSettings()->choose(SettingsEntry::ImaginaryUnitJ);
        QCOMPARE(complexSpy.count(), 1);
    }

    void complexFormWritesEveryLine()
    {
        MainWindow *w = newWindow();
        Settings *s = Settings::instance();
        QSignalSpy spy(w->windowSettings(), SIGNAL(resultFormatChanged()));
        w->windowSettings()->choose(SettingsEntry::ComplexPolar);
        QCOMPARE(s->mainComplexForm, 'e');
        // The main line was compared above; these are the forms of the further result lines. One
        // choice writes five fields but may send one resultFormatChanged, which the spy checks
        // below.
        for (char form : {s->secondaryComplexForm, s->tertiaryComplexForm, s->quaternaryComplexForm,
                          s->quinaryComplexForm})
            QCOMPARE(form, 'e');
        QCOMPARE(spy.count(), 1);
        w->windowSettings()->choose(SettingsEntry::ComplexPolar);
        QCOMPARE(spy.count(), 1);
        // resetChoices() puts back the form of the main line but not those of the other four, so
        // the test returns them to Cartesian itself.
        w->windowSettings()->choose(SettingsEntry::ComplexCartesian);
    }

    // "data" matters where the action id is empty: a stray action then carries that letter. 'q' is
    // no rounding letter, so the mode stays 'a' and nothing is signalled. "roundingSignals" counts
    // changes of the rounding mode alone, which is why the fraction row expects 0.
    void roundingAndExponentStyleTakeKnownLetters_data()
    {
        QTest::addColumn<QString>("actionId");
        QTest::addColumn<int>("data");
        QTest::addColumn<char>("rounding");
        QTest::addColumn<char>("exponent");
        QTest::addColumn<int>("roundingSignals");
        QTest::newRow("half even") << "settingsResultRoundingHalfEven" << 0 << 'e' << 's' << 1;
        QTest::newRow("rounding letter unknown") << "" << int('q') << 'a' << 's' << 0;
        QTest::newRow("fraction") << "settingsUnitNegativeExponentFraction" << 0 << 'a' << 'f' << 0;
    }

    void roundingAndExponentStyleTakeKnownLetters()
    {
        QFETCH(QString, actionId);
        QFETCH(int, data);
        QFETCH(char, rounding);
        QFETCH(char, exponent);
        QFETCH(int, roundingSignals);
        MainWindow *w = newWindow();
        QSignalSpy spy(w->windowSettings(), SIGNAL(resultRoundingModeChanged()));
        // Belongs to no group and no window. It lets the test hand over a letter that no menu
        // entry has.
        QAction stray;
        stray.setData(data);
        QAction *action = actionId.isEmpty() ? &stray : w->action(actionId);
        QVERIFY(action);
        if (actionId.startsWith(QLatin1String("settingsUnit")))
            w->windowSettings()->choose(SettingsEntry::UnitNegativeExponentStyle, false, action);
        else
            w->windowSettings()->choose(SettingsEntry::RoundingMode, false, action);
        // A null action must change neither setting. The comparisons come after these two calls,
        // so they also show that the values chosen above were left as they were.
        w->windowSettings()->choose(SettingsEntry::RoundingMode, false, nullptr);
        w->windowSettings()->choose(SettingsEntry::UnitNegativeExponentStyle, false, nullptr);
        QCOMPARE(Settings::instance()->resultRoundingMode, rounding);
        QCOMPARE(Settings::instance()->unitNegativeExponentStyle, exponent);
        QCOMPARE(spy.count(), roundingSignals);
    }

    // ---- switches ---------------------------------------------------------------------

    void syncedSwitchReachesEveryWindowQuietly()
    {
        MainWindow *a = newWindow();
        MainWindow *b = newWindow();
        QAction *inB = b->action(QStringLiteral("settingsEditingCursorBlinking"));
        QVERIFY(inB->isChecked());
        // The spy is in place before the switch is changed in window a. A toggled signal sent
        // while b's action is brought into step would therefore be counted; the action has to
        // change its state without one.
        QSignalSpy toggled(inB, &QAction::toggled);
        a->windowSettings()->choose(SettingsEntry::CursorBlinking, false);
        QVERIFY(!Settings::instance()->cursorBlinking);
        QVERIFY(!a->action(QStringLiteral("settingsEditingCursorBlinking"))->isChecked());
        QVERIFY(!inB->isChecked());
        QCOMPARE(toggled.count(), 0);
    }

    // Each option value a widget reads starts at the defaults of a record
    // made afresh, so a default changed in the record leaves no widget
    // behind.
    void optionValuesStartAtTheRecordDefaults_data()
    {
        // The column holds a function, so one test body can compare three unrelated option types,
        // each row with its own fromRecord().
        QTest::addColumn<DefaultsMatch>("defaultsMatch");
        QTest::newRow("editor") << DefaultsMatch([](const Settings &record) {
            return EditorOptions() == EditorOptions::fromRecord(record);
        });
        QTest::newRow("highlighter") << DefaultsMatch([](const Settings &record) {
            return HighlightOptions() == HighlightOptions::fromRecord(record);
        });
        QTest::newRow("result display") << DefaultsMatch([](const Settings &record) {
            return ResultDisplayOptions() == ResultDisplayOptions::fromRecord(record);
        });
    }

    void optionValuesStartAtTheRecordDefaults()
    {
        QFETCH(DefaultsMatch, defaultsMatch);
        // A new record and not Settings::instance(), whose fields the tests change.
        const Settings fresh;
        QVERIFY(defaultsMatch(fresh));
    }

    // A switch the editors read, changed through one window's owner, reaches
    // the editors of every window at once; a reset of every setting brings
    // them back to the defaults.
    void editorsFollowTheRecord_data()
    {
        // The reset row switches both settings off first and still expects what the first row
        // expects, so a reset that did not reach an editor shows as "2+3" or as a function that is
        // not offered.
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("functionsOffered");
        QTest::newRow("switches on") << true << false << QStringLiteral("2 + 3") << true;
        QTest::newRow("switches off") << false << false << QStringLiteral("2+3") << false;
        QTest::newRow("switches off, then reset") << false << true << QStringLiteral("2 + 3") << true;
    }

    void editorsFollowTheRecord()
    {
        QFETCH(bool, on);
        QFETCH(bool, reset);
        QFETCH(QString, typed);
        QFETCH(bool, functionsOffered);
        MainWindow *a = newWindow();
        MainWindow *b = newWindow();
        // Both switches are changed through window a alone, while the loop below looks at the
        // editors of a and b. In the "on" row the switches hold that value already, so that row
        // shows the behaviour of the defaults.
        a->windowSettings()->choose(SettingsEntry::AutomaticInputAdjustments, on);
        a->windowSettings()->choose(SettingsEntry::AutoCompletionBuiltInFunctions, on);
        if (reset) {
            // Lives in this block only, so the polling ends before keys are typed into the
            // editors.
            DialogAnswerer<QMessageBox> answerer([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            a->resetAllSettings();
            QCOMPARE(answerer.count(), 1);
        }
        for (MainWindow *w : {a, b}) {
            Editor *editor = w->panes()->currentEditor();
            QVERIFY(editor);
            editor->setText(QString());
            // Sent as single key presses, as a user would type them. With the automatic
            // adjustments on, the editor turns them into "2 + 3"; with them off, the text stays
            // "2+3".
            QTest::keyClicks(editor, QStringLiteral("2+3"));
            QCOMPARE(editor->text(), typed);
            const QStringList offered = editor->completionItemTexts(QStringLiteral("sqr"), false);
            // Completion items begin with the name and a colon, so the search for "sqrt:" finds
            // the function itself and not another item that merely starts with "sqr".
            QCOMPARE(std::any_of(offered.cbegin(), offered.cend(),
                                 [](const QString &item) { return item.startsWith(u"sqrt:"); }),
                     functionsOffered);
        }
    }

    // A setting of the evaluation context changed on a path that writes no
    // field through the owner still reaches the editors and history views of
    // every window: their context is the record's, and a preview made after
    // the change is written under the new setting.
    void widgetsTakeTheNewContext_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("preview");
        // 1.5 × 3 = 4.5, the comma read as the radix character.
        QTest::newRow("radix character chosen in the menu") << "radix" << "1,5*3" << "4.5";
        // √−4 = 2i: complex numbers are on once the window applies the record.
        QTest::newRow("complex numbers switched on by the window") << "complex" << "sqrt(-4)" << "2i";
    }

    void widgetsTakeTheNewContext()
    {
        QFETCH(QString, path);
        QFETCH(QString, typed);
        QFETCH(QString, preview);
        // Set before the windows are made, so that in the radix row the comma is a real change
        // made through the menu choice and not a value left from before.
        Settings::setRadixCharacter('.');
        // Here the switch goes off before the windows exist, since the point is that making a
        // window turns it on again. Compare imaginaryUnitJSwitchesComplexOn, which does it the
        // other way round.
        if (path == u"complex")
            Settings::instance()->complexNumbers = false;
        MainWindow *a = newWindow();
        MainWindow *b = newWindow();
        if (path == u"radix")
            a->windowSettings()->choose(SettingsEntry::RadixComma);
        // The expected context comes from the record as it stands after the change. The editor and
        // the result display of both windows must hold an equal one, although the radix character
        // was chosen in window a alone.
        const EvalContext now = EvalContext::fromSettings(a->windowSettings()->record());
        QCOMPARE(now.radixCharacter, path == u"radix" ? ',' : '.');
        QVERIFY(now.complexNumbers);
        for (MainWindow *w : {a, b}) {
            Editor *editor = w->panes()->currentEditor();
            ResultDisplay *display = w->panes()->currentDisplay();
            QVERIFY(editor && display);
            QVERIFY(editor->options().highlight.context == now);
            QVERIFY(display->options().highlight.context == now);
            QSignalSpy messages(editor, &Editor::autoCalcMessageAvailable);
            // Asks for the preview of the text directly, without putting it in the editor. Exactly
            // one message must come, and the result is its last part after a line break, for
            // example "<br/>4.5".
            editor->autoCalcSelection(typed);
            QCOMPARE(messages.size(), 1);
            const QString message = messages.first().at(0).toString();
            QVERIFY2(message.endsWith(QStringLiteral("<br/>") + preview), qPrintable(message));
        }
    }

    // A field changed through the owner is written, said once and saved on
    // the next turn of the event loop, in one write for every window; a value
    // the field holds already changes nothing; a save made meanwhile serves
    // the request; a window closed with the save due hands it on; a failed
    // write is told like any other.
    void changeIsSavedOnTheNextTurn_data()
    {
        // "between" names what happens after the change but before the event loop turns. "writes"
        // counts the writes of both windows together, so 1 in the row where both change means that
        // one write served them both. "saved" tells whether the file holds the new value at the
        // end; in the row without a change both old and new value are empty.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("new value") << "sin" << "" << true << 1 << true;
        QTest::newRow("value held already") << "" << "" << false << 0 << true;
        QTest::newRow("both windows change") << "sin" << "other window changes" << true << 1 << true;
        QTest::newRow("saved meanwhile") << "sin" << "other window saves" << true << 1 << true;
        QTest::newRow("window closed") << "sin" << "window closes" << true << 1 << true;
        QTest::newRow("write fails") << "sin" << "write fails" << true << 1 << false;
    }

    void changeIsSavedOnTheNextTurn()
    {
        QFETCH(QString, value);
        QFETCH(QString, between);
        QFETCH(bool, changed);
        QFETCH(int, writes);
        QFETCH(bool, saved);
        MainWindow *a = newWindow();
        MainWindow *b = newWindow();
        Settings *s = Settings::instance();
        // Both texts are cleared without a signal and then written by saveNow(), so the file
        // starts with empty values. What is found in it later comes from the change under test.
        s->variablesDockSearchText.clear();
        s->userUnitsDockSearchText.clear();
        QVERIFY(a->windowSettings()->saveNow());

        QList<bool> outcomes;
        for (MainWindow *w : {a, b})
            connect(w->windowSettings(), &WindowSettings::settingsFileWritten, this,
                    [&outcomes](const QString &, bool ok, const QString &) { outcomes.append(ok); });
        QSignalSpy announced(a->windowSettings(), &WindowSettings::settingChanged);
        // change() returns whether the value differed from the one held. In the row "value held
        // already" an empty text meets an empty text: it returns false, nothing is announced and
        // no write follows.
        QCOMPARE(a->windowSettings()->change(&Settings::variablesDockSearchText, value), changed);
        QCOMPARE(s->variablesDockSearchText, value);
        QCOMPARE(announced.count(), changed ? 1 : 0);
        if (between == QLatin1String("other window changes")) {
            QVERIFY(b->windowSettings()->change(&Settings::userUnitsDockSearchText, QStringLiteral("m")));
        } else if (between == QLatin1String("other window saves")) {
            QVERIFY(b->windowSettings()->saveNow());
        } else if (between == QLatin1String("window closes")) {
            // The window goes while its save is still due. It is taken out of the list first,
            // because cleanup() would otherwise close it a second time. The count checked next is
            // still 0, so closing itself writes nothing; the write must come later, through window
            // b.
            windows.removeOne(a);
            delete a;
        } else if (between == QLatin1String("write fails")) {
            // Set after saveNow() and after the change, so the only write it can stop is the one
            // on the next turn. cleanup() takes it back.
            setAtomicWriteFailure(AtomicWriteFailure::BeforeWrite);
        }
        // Nothing is written before the event loop turns, but a save made at once.
        QCOMPARE(outcomes.size(), between == QLatin1String("other window saves") ? 1 : 0);
        // Longer than a single turn of the event loop, so a second write that should not happen
        // would be counted too.
        QTest::qWait(50);
        QCOMPARE(outcomes.size(), writes);
        if (writes > 0)
            QCOMPARE(outcomes.last(), saved);

        // Reads the file and not the record, which holds the new value even when the write failed.
        // In that case the file must still have the empty text saved at the start.
        QSettings ini(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Quarkulator/Layout/VariablesDockSearchText")).toString(),
                 saved ? value : QString());
        if (between == QLatin1String("other window changes"))
            QCOMPARE(ini.value(QStringLiteral("Quarkulator/Layout/UserUnitsDockSearchText")).toString(),
                     QStringLiteral("m"));
        // resetChoices() does not cover these two fields.
        s->variablesDockSearchText.clear();
        s->userUnitsDockSearchText.clear();
    }

    // A choice made in the Settings menu goes through the same owner: the
    // entry the user triggers writes its field, says so once and has the
    // settings file written on the next turn; a choice held already writes
    // nothing. The complex form is one choice over every line's fields.
    void menuChoiceIsSavedOnTheNextTurn_data()
    {
        // "key" is the path in the settings file without its first group, which the test puts in
        // front. "value" is the text as the file holds it, hence "false" for a switch. The angle
        // unit held already is radian, because resetChoices() sets 'r'.
        QTest::addColumn<QString>("actionId");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("changed");
        QTest::newRow("angle unit") << "settingsAngleUnitDegree" << "General/AngleMode" << "d" << true;
        QTest::newRow("angle unit held already") << "settingsAngleUnitRadian" << "General/AngleMode" << "r" << false;
        QTest::newRow("switch turned off") << "settingsEditingCursorBlinking" << "General/CursorBlinking" << "false"
                                           << true;
        QTest::newRow("complex form") << "settingsResultFormatPolar" << "Format/QuinaryComplexForm" << "e" << true;
    }

    void menuChoiceIsSavedOnTheNextTurn()
    {
        QFETCH(QString, actionId);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, changed);
        MainWindow *w = newWindow();
        // Brings the file up to date first, so the row that changes nothing finds its key there.
        // The spies are made afterwards and do not count this write.
        QVERIFY(w->windowSettings()->saveNow());
        QSignalSpy written(w->windowSettings(), &WindowSettings::settingsFileWritten);
        QSignalSpy announced(w->windowSettings(), &WindowSettings::settingChanged);
        QAction *entry = w->action(actionId);
        QVERIFY(entry);
        // Triggers the menu action itself, so the connection from the action to the choice is
        // tested along with the choice.
        entry->trigger();
        QCOMPARE(announced.count(), changed ? 1 : 0);
        // The change is announced while trigger() runs, but the write has to wait for the event
        // loop; the same count is compared again after the wait.
        QCOMPARE(written.count(), 0);
        QTest::qWait(50);
        QCOMPARE(written.count(), changed ? 1 : 0);
        QSettings ini(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Quarkulator/") + key).toString(), value);
    }

    // Unlike the choices above, this one is read back from the file with no wait in between: the
    // launch settings must be on disk when choose() returns.
    void launchChoiceIsSavedAtOnce()
    {
        MainWindow *a = newWindow();
        MainWindow *b = newWindow();
        a->windowSettings()->choose(SettingsEntry::OpenPrivateTabOnStartup, true);
        QVERIFY(b->action(QStringLiteral("settingsOpenPrivateTabOnStartup"))->isChecked());
        QSettings ini(Settings::filePath(), QSettings::IniFormat);
        QVERIFY(ini.value(QStringLiteral("Quarkulator/General/OpenPrivateTabOnStartup")).toBool());

        a->windowSettings()->choose(SettingsEntry::SubsequentLaunchAction, false, a->action(QStringLiteral("settingsLaunchNewTab")));
        QCOMPARE(Settings::instance()->subsequentLaunchAction, 2);
        QCOMPARE(checkedId(b, "subsequentLaunchGroup"), QStringLiteral("settingsLaunchNewTab"));
        // A second reader, made after the second choice, so that the file is read as it is now and
        // not as it was for the first choice.
        QSettings reread(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("Quarkulator/General/SubsequentLaunchAction")).toInt(), 2);
        // subsequentLaunchAction is not among the fields resetChoices() restores, so the test
        // chooses another launch action at its end instead of leaving 2 behind.
        a->windowSettings()->choose(SettingsEntry::SubsequentLaunchAction, false, a->action(QStringLiteral("settingsLaunchActivate")));
    }

    void historySizeLimit_data()
    {
        // "saveStarted" is whether the change asks for a save. A private session takes the new
        // limit and reports it like any other, but must not request a save.
        QTest::addColumn<bool>("privateSession");
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("saveStarted");
        QTest::newRow("same limit") << false << Session::DefaultHistorySizeLimit << Session::DefaultHistorySizeLimit
                                    << false;
        QTest::newRow("new limit") << false << 300 << 300 << true;
        QTest::newRow("private session") << true << 300 << 300 << false;
    }

    void historySizeLimit()
    {
        QFETCH(bool, privateSession);
        QFETCH(int, entered);
        QFETCH(int, limit);
        QFETCH(bool, saveStarted);
        MainWindow *w = newWindow();
        w->panes()->currentSession()->isPrivate = privateSession;
        // Drops a request that may be waiting from the making of the window. Otherwise the rows
        // that expect no save could find that one.
        Access::cancelSave(w);
        QSignalSpy spy(w, SIGNAL(historyChanged()));
        DialogAnswerer<QInputDialog> answerer([entered](QInputDialog *dialog) {
            dialog->setIntValue(entered);
            dialog->accept();
        });
        w->calculation()->setHistorySizeLimit();
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(w->panes()->currentSession()->historySizeLimit, limit);
        QCOMPARE(Access::saveRequested(w), saveStarted);
        // The signal depends on whether the limit changed and not on privacy: the private row
        // expects one, the row that enters the default again expects none.
        QCOMPARE(spy.count(), entered == Session::DefaultHistorySizeLimit ? 0 : 1);
        w->panes()->currentSession()->isPrivate = false;
    }

    void opacityFollowsTheWheel()
    {
        MainWindow *w = newWindow();
        QCOMPARE(w->windowOpacity(), 1.0);
        // The display's signal is sent directly, so no wheel event and no modifier keys are
        // involved. One step takes the opacity from 1.0 to 0.9; the comparison leaves some room
        // because the stored value may be rounded.
        emit w->panes()->currentDisplay()->shiftControlWheelDown();
        QVERIFY(qAbs(w->windowOpacity() - 0.9) < 0.01);
        // Ten more steps of 0.1 would pass zero from 0.9, so this loop runs into the lower limit,
        // and the checks below see where it stops.
        for (int i = 0; i < 10; ++i)
            emit w->panes()->currentDisplay()->shiftControlWheelDown();
        // Never below 0.3 (the last step starts above 0.4).
        QVERIFY(w->windowOpacity() >= 0.3);
        QVERIFY(w->windowOpacity() < 0.45);
        // Seven steps are enough to come back from 0.3, so the rest of the ten show that the
        // opacity stops at 1.0.
        for (int i = 0; i < 10; ++i)
            emit w->panes()->currentDisplay()->shiftControlWheelUp();
        QCOMPARE(w->windowOpacity(), 1.0);
    }

    // ---- applySettings ----------------------------------------------------------------

    void unknownLettersCheckTheDefaults()
    {
        // Written to the record before the window is made, since the window checks its actions
        // from the record at that time. 'x' is none of the known letters, and 7 is no known arrow
        // behaviour.
        Settings *s = Settings::instance();
        s->angleMode = 'x';
        s->mainType = 'x';
        s->mainComplexForm = 'x';
        s->resultRoundingMode = 'x';
        s->unitNegativeExponentStyle = 'x';
        s->upDownArrowBehavior = 7;
        MainWindow *w = newWindow();
        // An unknown notation checks the fixed format and not the general one, although 'g' is
        // what resetChoices() uses. The two should not be mixed up when a letter is added.
        QCOMPARE(checkedId(w, "resultFormatGroup"), QStringLiteral("settingsResultFormatFixed"));
        QCOMPARE(checkedId(w, "complexFormGroup"), QStringLiteral("settingsResultFormatCartesian"));
        QCOMPARE(checkedId(w, "roundingModeGroup"), QStringLiteral("settingsResultRoundingHalfAwayFromZero"));
        QCOMPARE(checkedId(w, "unitNotationGroup"), QStringLiteral("settingsUnitNegativeExponentSuperscript"));
        QCOMPARE(checkedId(w, "upDownArrowGroup"), QStringLiteral("settingsBehaviorUpDownArrowAlways"));
        // The angle group is the exception: an unknown letter leaves nothing checked there, while
        // the engine context still falls back to 'r'.
        QVERIFY(!checkedIn(w->actionRegistry()->group(QStringLiteral("angleUnitGroup"))));
        // The engine context of letters it does not know has the defaults.
        QCOMPARE(engineNow().rounding, 'a');
        QCOMPARE(engineNow().unitExponentStyle, 's');
        QCOMPARE(engineNow().angleUnit, 'r');
    }

    void knownLettersCheckTheirActions()
    {
        // Each value differs from the one resetChoices() sets, so an action that is checked below
        // got there through the letter and not because it was the default.
        Settings *s = Settings::instance();
        s->angleMode = 'g';
        s->mainType = 'b';
        s->mainPrecision = 15;
        s->mainComplexForm = 'c';
        s->imaginaryUnit = 'j';
        s->resultRoundingMode = 'm';
        s->unitNegativeExponentStyle = 'f';
        s->upDownArrowBehavior = 2;
        MainWindow *w = newWindow();
        QCOMPARE(checkedId(w, "angleUnitGroup"), QStringLiteral("settingsAngleUnitGradian"));
        QCOMPARE(checkedId(w, "resultFormatGroup"), QStringLiteral("settingsResultFormatBinary"));
        QCOMPARE(checkedId(w, "precisionGroup"), QStringLiteral("settingsResultFormat15Digits"));
        QCOMPARE(checkedId(w, "complexFormGroup"), QStringLiteral("settingsResultFormatCis"));
        QCOMPARE(checkedId(w, "imaginaryUnitGroup"), QStringLiteral("settingsImaginaryUnitJ"));
        QCOMPARE(checkedId(w, "roundingModeGroup"), QStringLiteral("settingsResultRoundingTowardNegativeInfinity"));
        QCOMPARE(checkedId(w, "unitNotationGroup"), QStringLiteral("settingsUnitNegativeExponentFraction"));
        QCOMPARE(checkedId(w, "upDownArrowGroup"), QStringLiteral("settingsBehaviorUpDownArrowSingleLineOnly"));
        QCOMPARE(engineNow().rounding, 'm');
        QCOMPARE(engineNow().unitExponentStyle, 'f');
        QCOMPARE(engineNow().imaginaryUnit, 'j');
        QCOMPARE(engineNow().angleUnit, 'g');
        QCOMPARE(Access::angle(w), 'g');
        QCOMPARE(Access::format(w), 'b');
        QCOMPARE(Access::precision(w), 15);
    }

    void complexNumbersAreAlwaysOn()
    {
        // A file that says otherwise reads as on.
        {
            // The inner block ends the life of this QSettings, which writes the value to the file
            // before load() reads it.
            QSettings ini(Settings::filePath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Quarkulator/General/ComplexNumbers"), false);
        }
        Settings *s = Settings::instance();
        s->load();
        QVERIFY(s->complexNumbers);
        // And a record switched off in memory is switched on by the window.
        s->complexNumbers = false;
        s->secondaryComplexEnabled = false;
        // The pointer is not needed here; newWindow() has put the window in the list, and
        // cleanup() closes it. Making the window is the step under test.
        newWindow();
        QVERIFY(s->complexNumbers);
        QVERIFY(s->secondaryComplexEnabled);
    }

    // ---- reset ------------------------------------------------------------------------

    void resetRestoresDefaultsAndKeepsLayout()
    {
        MainWindow *w = newWindow();
        Settings *s = Settings::instance();
        w->windowSettings()->choose(SettingsEntry::AngleUnitGradian);
        w->windowSettings()->choose(SettingsEntry::ResultFormatOctal);
        w->windowSettings()->choose(SettingsEntry::CursorBlinking, false);
        w->layouts()->saveSessionLayout();
        // The layout is compared by the tab names of its windows and not as JSON text, so details
        // that may differ from save to save do not matter. The check that follows keeps two empty
        // lists from counting as a layout that survived.
        const QList<QStringList> layoutBefore = layoutWindowTabNames(s->sessionLayoutJson);
        QVERIFY(!layoutBefore.isEmpty());

        QList<BoxSeen> seen;
        DialogAnswerer<QMessageBox> answerer([&seen](QMessageBox *box) {
            seen.append({box->windowTitle(), box->text()});
            box->button(QMessageBox::Yes)->click();
        });
        QSignalSpy schemeSpy(w->windowSettings(), SIGNAL(colorSchemeChanged()));
        w->resetAllSettings();
        // A single box: the question. A reset that could not write its file would show a second
        // one, as resetThatCannotWriteChangesNoWindow expects.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Reset All Settings"));
        QCOMPARE(seen[0].text, QStringLiteral("Reset all settings to their default values?"));

        // Defaults in the record, the window and its actions.
        QCOMPARE(s->angleMode, Settings().angleMode);
        QCOMPARE(s->mainType, 'g');
        QVERIFY(s->cursorBlinking);
        // Compared with a record made afresh and not with 'r', which is merely the value the tests
        // start from.
        QCOMPARE(Access::angle(w), Settings().angleMode);
        QCOMPARE(Access::format(w), 'g');
        QCOMPARE(checkedId(w, "resultFormatGroup"), QStringLiteral("settingsResultFormatGeneral"));
        QVERIFY(w->action(QStringLiteral("settingsEditingCursorBlinking"))->isChecked());
        QCOMPARE(schemeSpy.count(), 1);
        // The layout survives, in the record and in the file.
        QCOMPARE(layoutWindowTabNames(s->sessionLayoutJson), layoutBefore);
        // Read with no wait in between, so the reset must have written the file by the time it
        // returns.
        QSettings ini(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(layoutWindowTabNames(ini.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString()),
                 layoutBefore);
    }

    void resetAnsweredNoChangesNothing()
    {
        MainWindow *w = newWindow();
        w->windowSettings()->choose(SettingsEntry::AngleUnitGradian);
        // Answering No must leave the record as it was: the gradian chosen above is still there
        // after the call.
        DialogAnswerer<QMessageBox> answerer([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
        w->resetAllSettings();
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(Settings::instance()->angleMode, 'g');
    }

    void resetThatCannotWriteChangesNoWindow_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("write fails") << false;
        QTest::newRow("read-only folder") << true;
    }

    void resetThatCannotWriteChangesNoWindow()
    {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && ::geteuid() == 0)
            QSKIP("runs as root: folder permissions do not stop root's writes");
        MainWindow *a = newWindow();
        MainWindow *b = newWindow();
        // Each window makes a different choice, so the checks below cover the window that runs the
        // reset and the one that would merely follow it.
        a->windowSettings()->choose(SettingsEntry::AngleUnitGradian);
        b->windowSettings()->choose(SettingsEntry::Precision8Digits);
        Settings *s = Settings::instance();
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(Settings::dataFolder(), QFile::ReadOwner | QFile::ExeOwner));
        else
            setAtomicWriteFailure(AtomicWriteFailure::BeforeWrite);

        QList<BoxSeen> seen;
        DialogAnswerer<QMessageBox> answerer([&seen](QMessageBox *box) {
            seen.append({box->windowTitle(), box->text()});
            // Serves both boxes: the question has a Yes button, and the message about the failed
            // write has none, so there OK is clicked.
            box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        // A reset that goes through tells the windows by signals. None may be sent here, since the
        // old values stay in force.
        QSignalSpy languageSpy(a->windowSettings(), SIGNAL(languageChanged()));
        a->resetAllSettings();
        // The question and then the failure message, in this order; the texts of the second are
        // checked next.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].title, QStringLiteral("Reset All Settings"));
        QCOMPARE(seen[1].text, QStringLiteral("The settings file could not be written."));
        QCOMPARE(s->angleMode, 'g');
        QCOMPARE(s->mainPrecision, 8);
        QCOMPARE(Access::angle(a), 'g');
        QCOMPARE(Access::precision(b), 8);
        QCOMPARE(checkedId(b, "precisionGroup"), QStringLiteral("settingsResultFormat8Digits"));
        QCOMPARE(languageSpy.count(), 0);
    }

    // ---- status bar -------------------------------------------------------------------

    void statusBarShowsTheChoices()
    {
        // The fields are set before the window is made, so the bar and its texts come from the
        // record without any choice being made.
        Settings::instance()->statusBarVisible = true;
        Settings::instance()->angleMode = 'v';
        Settings::instance()->mainPrecision = 15;
        MainWindow *w = newWindow();
        QVERIFY(w->action(QStringLiteral("viewStatusBar"))->isChecked());
        QVERIFY(Access::angleButton(w));
        QCOMPARE(Access::formatCaption(w)->text(), QStringLiteral("Notation:"));
        QCOMPARE(Access::precisionCaption(w)->text(), QStringLiteral("Precision:"));
        QCOMPARE(Access::angleCaption(w)->text(), QStringLiteral("Angle Mode:"));
        QVERIFY(Access::angleCaption(w)->font().bold());
        QCOMPARE(Access::formatButton(w)->text(), QStringLiteral("Automatic decimal"));
        QCOMPARE(Access::precisionButton(w)->text(), QStringLiteral("15"));
        QCOMPARE(Access::angleButton(w)->text(), QStringLiteral("Revolution"));
        QCOMPARE(w->windowSettings()->angleUnitDisplayName(), QStringLiteral("Revolution"));
        QVERIFY(Access::formatButton(w)->isFlat());
        QCOMPARE(Access::formatButton(w)->focusPolicy(), Qt::NoFocus);
        // Left to right: notation, precision, angle.
        w->resize(900, 400);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(Access::angleIndicator(w)->isVisible());
        // The positions are mapped to the window, because the buttons need not share a parent and
        // their own x values could not be compared.
        const int notationX = Access::formatButton(w)->mapTo(w, QPoint()).x();
        const int precisionX = Access::precisionButton(w)->mapTo(w, QPoint()).x();
        const int angleX = Access::angleButton(w)->mapTo(w, QPoint()).x();
        QVERIFY(notationX < precisionX && precisionX < angleX);
        // A narrow window keeps the angle unit, which changes results: the
        // precision gives way first.
        w->resize(Access::angleIndicator(w)->x(), 400);
        // The window is now just as wide as the place where the angle indicator began, so that
        // indicator can stay only if something to its left gives up its room.
        QTRY_VERIFY(!Access::precisionCaption(w)->isVisible());
        QVERIFY(Access::angleIndicator(w)->isVisible());
    }

    // At the window's default width (also its narrowest), with each notation and the longest
    // angle name: the angle unit is shown, and every word shown has the room
    // it needs (no caption or button narrower than its text, nothing past
    // the end of the bar's row or over its neighbour).
    void statusBarFitsTheDefaultWidth_data()
    {
        QTest::addColumn<char>("notation");
        QTest::addColumn<int>("width");
        // One row for each notation letter, since the name of the notation changes the width of
        // its button and with it the room left for the rest.
        for (char letter : {'g', 'f', 'e', 'n', 'r', 'b', 'o', 'h', 's'})
            QTest::newRow(qPrintable(QStringLiteral("%1 at 542").arg(QLatin1Char(letter)))) << letter << 542;
    }

    void statusBarFitsTheDefaultWidth()
    {
        QFETCH(char, notation);
        QFETCH(int, width);
        Settings::instance()->statusBarVisible = true;
        Settings::instance()->angleMode = 'v';
        Settings::instance()->mainType = notation;
        MainWindow *w = newWindow();
        w->resize(width, 400);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Waits until the window really has the width asked for. If its contents forced it wider,
        // the measurements below would say nothing about 542 pixels. The events handled next let
        // the bar arrange itself for that width.
        QTRY_COMPARE(w->width(), width);
        QCoreApplication::processEvents();
        QCOMPARE(Access::formatButton(w)->text(), StatusIndicators::resultFormatName(notation));
        QVERIFY(Access::angleIndicator(w)->isVisible());
        QVERIFY(Access::angleButton(w)->isVisible());
        auto *bar = w->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(bar);
        // The size grip, where shown, ends the room.
        int end = bar->width();
        if (auto *grip = bar->findChild<QSizeGrip *>(); grip && grip->isVisible())
            end = grip->x();
        int right = 0;
        // Listed from left to right. The loop relies on this order: "right" is the first free
        // pixel after the parts seen so far, and the next part may not start before it.
        const QList<QWidget *> parts{Access::formatCaption(w),    Access::formatButton(w),
                                     Access::precisionCaption(w), Access::precisionButton(w),
                                     Access::angleCaption(w),     Access::angleButton(w)};
        for (QWidget *part : parts) {
            // A part that gave way for lack of room is skipped and takes no space. The angle
            // indicator and its button were checked above and may not be among these.
            if (!part->isVisibleTo(bar))
                continue;
            const QRect inBar(part->mapTo(bar, QPoint()), part->size());
            QVERIFY2(part->width() >= part->sizeHint().width(), qPrintable(part->property("text").toString()));
            QVERIFY2(inBar.left() >= right, qPrintable(part->property("text").toString()));
            // QRect::right() is the last column inside the rectangle, so the next free one is one
            // further. A part at 10 with a width of 20 has right() 29, and its neighbour may begin
            // at 30.
            right = inBar.right() + 1;
        }
        QVERIFY(right <= end);
    }

    void unknownFormatLeavesNotationEmpty()
    {
        Settings::instance()->statusBarVisible = true;
        MainWindow *w = newWindow();
        // Set directly, as no menu entry has this letter. The button must show an empty text and
        // not keep the name of the previous notation.
        w->windowSettings()->setResultFormat('x');
        QCOMPARE(Access::formatButton(w)->text(), QString());
    }

    void unchangedFormatSlotStillRefreshesTexts()
    {
        Settings::instance()->statusBarVisible = true;
        MainWindow *w = newWindow();
        // The wrong text makes the refresh visible. The format is 'g' already, so the choice sends
        // no signal, yet it must write "Automatic decimal" over this text.
        Access::formatButton(w)->setText(QStringLiteral("stale"));
        QSignalSpy spy(w->windowSettings(), SIGNAL(resultFormatChanged()));
        w->windowSettings()->choose(SettingsEntry::ResultFormatGeneral);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(Access::formatButton(w)->text(), QStringLiteral("Automatic decimal"));
    }

    void hidingAndShowingRebuildsTheBar()
    {
        Settings::instance()->statusBarVisible = true;
        MainWindow *w = newWindow();
        // QPointers, because the test must see when the old button and the old bar are deleted;
        // plain pointers would not show it.
        QPointer<QPushButton> oldButton = Access::formatButton(w);
        QPointer<QStatusBar> oldBar = w->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(oldBar);
        w->windowSettings()->setStatusBarVisible(false);
        // The accessor gives null at once, but the old widgets may be deleted later, when the
        // event loop turns. That is why oldButton and oldBar are awaited with QTRY_VERIFY.
        QVERIFY(!Access::angleButton(w));
        QVERIFY(!w->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly));
        // Changes while the bar is away show once it is back.
        w->windowSettings()->choose(SettingsEntry::ResultFormatHexadecimal);
        // Both choices are made with no bar to show them. The new bar has to take its texts from
        // the current values when it is built.
        w->windowSettings()->choose(SettingsEntry::AngleUnitTurn);
        QTRY_VERIFY(!oldButton);
        w->windowSettings()->setStatusBarVisible(true);
        QVERIFY(Access::formatButton(w));
        QCOMPARE(Access::formatButton(w)->text(), QStringLiteral("Hexadecimal"));
        QCOMPARE(Access::angleButton(w)->text(), QStringLiteral("Turn"));
        QTRY_VERIFY(!oldBar);
    }

    void captionClickOpensItsMenu_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");  // 0 left press, 1 right press, 2 context menu
        QTest::newRow("angle, left") << "angle" << 0;
        QTest::newRow("angle, right") << "angle" << 1;
        QTest::newRow("notation, context menu") << "notation" << 2;
    }

    void captionClickOpensItsMenu()
    {
        QFETCH(QString, caption);
        QFETCH(int, kind);
        Settings::instance()->statusBarVisible = true;
        MainWindow *w = newWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLabel *label = caption == QLatin1String("angle") ? Access::angleCaption(w) : Access::formatCaption(w);
        QMenu *menu = w->actionRegistry()->menu(caption == QLatin1String("angle") ? QStringLiteral("angleModeMenu")
                                                                                  : QStringLiteral("notationMenu"));
        const QPoint local(3, 3);
        const QPoint global = label->mapToGlobal(local);
        bool consumed = false;
        // The events go straight to the handler and not through the widget, so its return value
        // can be checked: true means the event was used up.
        if (kind == 2) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, local, global);
            consumed = w->windowSettings()->handleStatusCaptionEvent(label, &event);
        } else {
            QMouseEvent event(QEvent::MouseButtonPress, QPointF(local), QPointF(global),
                              kind == 0 ? Qt::LeftButton : Qt::RightButton,
                              kind == 0 ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier);
            consumed = w->windowSettings()->handleStatusCaptionEvent(label, &event);
        }
        QVERIFY(consumed);
        // Waits for the menu, which need not be open yet when the handler returns.
        QTRY_VERIFY(menu->isVisible());
        // A left press opens it below the caption, the others at the pointer.
        const QPoint expected = kind == 0 ? label->mapToGlobal(QPoint(0, label->height())) : global;
        QCOMPARE(menu->pos(), expected);
        menu->hide();
        // Other widgets' events pass.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // A left press, which opens a menu on a caption, must not be used up when it comes from
        // the editor.
        QVERIFY(!w->windowSettings()->handleStatusCaptionEvent(w->panes()->currentEditor(), &press));
    }

    void precisionMenuActsAtOnce()
    {
        Settings *s = Settings::instance();
        s->statusBarVisible = true;
        MainWindow *w = newWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The starting values are the opposite of what is expected, or numbers no check expects.
        // If the callback below never gets to its checks, the test fails instead of passing on
        // untouched values.
        bool automaticChecked = false, boxEnabledAtFirst = true, boxEnabledAfterCustom = false;
        bool customCheckedAfterTurn = false, menuStillOpen = false;
        int offered = -1, afterCustom = -2, afterTurn = -2;
        QString afterTurnText;
        // Set up before the menu is opened: showPrecisionContextMenu() returns after the menu has
        // closed, so what happens while it is open has to run from this timer. The results go into
        // local variables and are compared afterwards.
        QTimer::singleShot(50, w, [&] {
            QMenu *menu = openPopupMenu();
            if (!menu)
                return;
            auto *automatic = menu->findChild<QAction *>(QStringLiteral("PrecisionMenuAutomatic"));
            auto *custom = menu->findChild<QAction *>(QStringLiteral("PrecisionMenuCustom"));
            auto *box = menu->findChild<MenuPrecisionSpinBox *>();
            // The menu is closed even when a part was not found, or the call that opened it would
            // not return and the test would hang.
            if (!automatic || !custom || !box) {
                menu->close();
                return;
            }
            automaticChecked = automatic->isChecked();
            boxEnabledAtFirst = box->isEnabled();
            offered = box->value();
            // Choosing the custom entry enables the box and applies its number at once: the
            // precision goes from -1 to the 8 on offer, with the menu still open.
            custom->trigger();
            boxEnabledAfterCustom = box->isEnabled();
            afterCustom = s->mainPrecision;
            // Puts the check back on the automatic entry, so that turning the box to 12 has to
            // move it to the custom entry by itself.
            automatic->setChecked(true);
            box->setValue(12);
            customCheckedAfterTurn = custom->isChecked();
            afterTurn = s->mainPrecision;
            // Read while the menu is still open, to show that the status bar follows with the
            // number and does not wait for the menu to close.
            afterTurnText = Access::precisionButton(w)->text();
            menuStillOpen = menu->isVisible();
            menu->close();
        });
        w->windowSettings()->showPrecisionContextMenu(QPoint(0, 0));
        QVERIFY(automaticChecked);
        QVERIFY(!boxEnabledAtFirst);
        QCOMPARE(offered, 8);
        QVERIFY(boxEnabledAfterCustom);
        QCOMPARE(afterCustom, 8);
        QVERIFY(customCheckedAfterTurn);
        QCOMPARE(afterTurn, 12);
        QCOMPARE(afterTurnText, QStringLiteral("12"));
        QVERIFY(menuStillOpen);
        QCOMPARE(checkedId(w, "precisionGroup"), QStringLiteral("settingsResultFormatCustomDigits"));
        // The menu and its content are gone once it closed.
        QVERIFY(!w->findChild<MenuPrecisionSpinBox *>());
    }

    void precisionMenuFollowsTheMenuLook()
    {
        Settings *s = Settings::instance();
        s->statusBarVisible = true;
        // A fixed number of digits, so the spin box is enabled from the start; with automatic
        // precision it would be disabled.
        s->mainPrecision = 3;
        MainWindow *w = newWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QColor arrowsSystem, arrowsThemed;
        bool enabled = false;
        QString themedSheet;
        QTimer::singleShot(50, w, [&] {
            QMenu *menu = openPopupMenu();
            auto *box = menu ? menu->findChild<MenuPrecisionSpinBox *>() : nullptr;
            if (!box) {
                // Closes a menu that lacks the box, so that showPrecisionContextMenu() returns and
                // the checks can fail.
                if (menu)
                    menu->close();
                return;
            }
            enabled = box->isEnabled();
            arrowsSystem = box->arrowColor;
            // The look changes while the menu is open. The field is written directly and sends
            // nothing, so the signal is sent by hand, and the spin box must take up the new look
            // in answer to it.
            s->menuAppearance = 1;
            emit w->windowSettings()->menuAppearanceChanged();
            arrowsThemed = box->arrowColor;
            // Copied here, since the box is gone once the menu has closed.
            themedSheet = box->styleSheet();
            menu->close();
        });
        w->windowSettings()->showPrecisionContextMenu(QPoint(0, 0));
        QVERIFY(enabled);
        // With the system look the box sets no arrow colour of its own, which shows as an invalid
        // QColor. In the themed look the colour is valid and its name also appears in the style
        // sheet, so the two have to be made from the same value.
        QVERIFY(!arrowsSystem.isValid());
        QVERIFY(arrowsThemed.isValid());
        QVERIFY(themedSheet.contains(QStringLiteral("border-radius: 7px")));
        QVERIFY(themedSheet.contains(arrowsThemed.name()));
    }
};

QUARK_TEST_MAIN(TestSettingsSlots)

#include "tst_settingsslots.moc"
