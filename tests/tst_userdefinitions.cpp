// Global user definitions in a window, end to end: the text is run line by
// line into the current session and into every session of the window, it
// survives editing the first calculation, a session cannot override it, a
// trial run changes nothing, and the User Definitions dialog validates,
// applies and saves it. Runs offscreen with its own data folders (test mode);
// a German catalogue of the test's own is compiled in under ":/locale/".
//
// Expected counts, descriptions and values are written out by hand.
#include "dialogs/userdefinitionsdialog.h"
#include "contexttestsupport.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/globaldefinitions.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "quantityformatting.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "startupdefinitions.h"
#include "testhelper.h"
#include "text/definitionlines.h"
#include "themetestsupport.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <memory>
#include <unistd.h>

using UserDefinitions::RunCounts;


// Each test works on a real window that init opens over emptied folders and reset settings, and
// that cleanup deletes before it clears the shared registry of global names. Definitions get in by
// a direct run on the current session, by useGlobals, which sets the settings' text and applies
// it, or through the modal dialog. The dialog call does not return until the dialog closes, so a
// ModalScript has to be set up before it and presses the buttons from timers. Results are read
// back through the evaluator, the state label, the settings and the saved files. The settings and
// the registry are shared by all windows and outlive a test, which is why the order of reset,
// start and close matters.
Q_DECLARE_METATYPE(UserDefinitions::RunCounts)

namespace {

// Uses the settings in force at the moment of the call, so the literal results in the tests, such
// as "2", depend on the number format set there.
QString formatted(const Quantity &value)
{
    return NumberFormatting::formatQuantity(value, settingsNow());
}

// Hands back a copy, so the result stays usable when a later run replaces the evaluator's
// functions.
std::optional<UserFunction> functionNamed(Evaluator *evaluator, const QString &name)
{
    for (const UserFunction &f : evaluator->definitions().userFunctions())
        if (f.name == name)
            return f;
    return std::nullopt;
}

// The description of a definition: "v:name", "f:name" or "u:name"; a null
// string when there is no such definition.
QString descriptionOf(Evaluator *evaluator, const QString &key)
{
    // Drops the kind letter and the colon: "u:cm_s" gives "cm_s". The key needs at least its first
    // letter, since the switch reads it without a length check.
    const QString name = key.mid(2);
    switch (key.at(0).unicode()) {
    case 'v':
        // Asks whether the variable exists first, so that a missing one gives the null string.
        // QCOMPARE treats null and empty strings as equal, so a check such as "v:y=" also passes
        // when y is missing; the value check beside it shows that y is there.
        return evaluator->definitions().hasVariable(name) ? evaluator->definitions().variable(name).description : QString();
    case 'f': {
        const auto f = functionNamed(evaluator, name);
        return f ? f->description : QString();
    }
    // Any letter other than v and f ends up here and is looked up as a unit.
    default: {
        const UserUnit *u = evaluator->definitions().userUnit(name);
        return u ? u->description : QString();
    }
    }
}

// Evaluates in the given session's evaluator and returns the error text in place of a value when
// that fails, so a failed comparison prints the reason. It replaces the evaluator's current
// expression but enters nothing in the window.
QString evaluated(Evaluator *evaluator, const QString &expression)
{
    evaluator->setExpression(evaluator->normalizeInput(expression, settingsNow()));
    const Quantity value = evaluator->evaluate(settingsNow());
    // The error belongs to the evaluation just made, so it is read after evaluate and decides
    // whether the value means anything.
    return evaluator->error().isEmpty() ? formatted(value) : evaluator->error();
}

// Drives the modal windows that a slot opens, one step at a time: a step
// waits until the top modal window is of its kind (the dialog or a message
// box) and then acts on it. Each step is run from a fresh timer, so a step
// that opens a nested modal window does not stop the next one. After about
// 20 s without progress every modal window is closed, so a test fails
// instead of hanging.
class ModalScript
{
public:
    // With messageBox false the step accepts any modal window that is not a QMessageBox; the kind
    // is all that is checked, not the title or the object name.
    struct Step
    {
        bool messageBox;
        std::function<void(QWidget *)> act;
    };

    // Only queues the first timer. Nothing happens until an event loop runs, which is normally the
    // one of the modal dialog opened next, so the script must be constructed before that call.
    explicit ModalScript(QList<Step> steps) : state(std::make_shared<State>())
    {
        state->steps = std::move(steps);
        poll(state);
    }
    // Giving up also empties the list of steps, so the flag is needed to tell a completed script
    // from an abandoned one. A step leaves the list before it acts, so this can already be true
    // while the last step is still running.
    bool finished() const { return state->steps.isEmpty() && !state->gaveUp; }

private:
    // Held through a shared pointer by the script and by each queued timer, so a timer that fires
    // after the script object is gone still finds valid state.
    struct State
    {
        QList<Step> steps;
        int idlePolls = 0;
        bool gaveUp = false;
    };

    // Queues a single look at the modal windows. Each look queues the next one itself, and the
    // chain ends when no steps are left or the script has given up.
    static void poll(std::shared_ptr<State> state)
    {
        QTimer::singleShot(20, qApp, [state] {
            if (state->steps.isEmpty())
                return;
            QWidget *top = QApplication::activeModalWidget();
            const bool isBox = qobject_cast<QMessageBox *>(top) != nullptr;
            if (!top || isBox != state->steps.first().messageBox) {
                // Counts looks without a match for the current step only, as a match sets it back
                // to zero: 1000 looks at 20 ms are about 20 s for each step.
                if (++state->idlePolls > 1000) {
                    state->gaveUp = true;
                    state->steps.clear();
                    // The active modal window is the innermost one, so nested windows close from
                    // the inside out, and the blocked dialog call in the test can return.
                    while (QWidget *w = QApplication::activeModalWidget())
                        w->close();
                    return;
                }
                poll(state);
                return;
            }
            state->idlePolls = 0;
            // Taken out as a copy, because the steps after it may be removed from the list while
            // this one is still inside its action.
            const Step step = state->steps.takeFirst();
            // Must come before the action. A click on Validate, for example, does not return until
            // its result box closes, and the step that closes the box needs a timer that is
            // already queued. Queued afterwards, neither that step nor the give-up limit would
            // ever run.
            poll(state);
            step.act(top);
        });
    }

    std::shared_ptr<State> state;
};

// Compares the whole label, so a mnemonic ampersand in it would prevent a match. It returns null
// when nothing matches, and the callers click the result directly, so the text passed has to be
// the exact label.
QPushButton *dialogButton(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Looks the button up by its standard role instead of its label, so it does not depend on the
// language or on mnemonics.
QAbstractButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Replaces the whole text of the editor, including what the dialog was opened with. The editor is
// found by its object name, which dialogLayout also checks.
void setDefinitionsText(QWidget *dialog, const QString &text)
{
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("UserDefinitionsEditor"))->setPlainText(text);
}

// A box's text as its reader sees it: rich text read as a text document
// shows it, without its tags.
QString shownText(const QMessageBox *box)
{
    // With the automatic format Qt itself decides by the content whether to show rich text; the
    // same test is used here so that the result matches what the box displays.
    const bool rich = box->textFormat() == Qt::RichText ||
                      (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()));
    if (!rich)
        return box->text();
    // The conversion turns a line break tag into a newline and an entity into its character, so
    // the expected strings can be written as plain lines.
    QTextDocument document;
    document.setHtml(box->text());
    return document.toPlainText();
}

// The parts of a box's rich text that show in bold.
QStringList boldParts(const QMessageBox *box)
{
    QTextDocument document;
    document.setHtml(box->text());
    QStringList bold;
    // A fragment is a run of text in one format, so a message whose first word alone is bold
    // yields exactly one entry, that word.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                bold.append(it.fragment().text());
    return bold;
}

// A message box step that keeps the box's title and shown text and closes it.
ModalScript::Step closeBox(QStringList *seen)
{
    // Keeps only the pointer, so the list must outlive the dialog call that runs the script. An
    // entry reads title, bar, text, for example "Test Results|Imported variables: 1" followed by
    // the further lines.
    return {true, [seen](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                seen->append(box->windowTitle() + QLatin1Char('|') + shownText(box));
                box->accept();
            }};
}

ModalScript::Step onDialog(std::function<void(QWidget *)> act)
{
    return {false, std::move(act)};
}

// A session file body with one user variable, written by the session writer.
void writeSessionFile(const QString &name, const QString &variable, int value)
{
    // Goes through the real serialization, so the file has the format that the window reads back.
    // The sessions folder has to exist before the call.
    Session s;
    s.setName(name);
    s.addVariable(Variable(variable, Quantity(value)));
    QJsonObject body;
    s.serialize(body);
    QFile f(sessionFilePath(name));
    // A failing QVERIFY leaves only this helper: the test is marked as failed, but the caller
    // carries on with its next line.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// A layout of one window with one pane whose tabs are names, the first active.
QString tabsLayout(const QStringList &names)
{
    // The list must not be empty, since its first name becomes the active tab. A name such as "A"
    // is paired with the file "A.json".
    QJsonArray tabs;
    for (const QString &n : names)
        tabs.append(QJsonObject{{QStringLiteral("name"), n}, {QStringLiteral("file"), n + QStringLiteral(".json")}});
    const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                           {QStringLiteral("active"), names.first()},
                           {QStringLiteral("tabs"), tabs}};
    const QJsonObject window{{QStringLiteral("id"), QStringLiteral("window-0")},
                             {QStringLiteral("active"), true},
                             {QStringLiteral("root"), root}};
    // The active window is named by its id, so this value and the id of the window object above
    // have to stay the same.
    const QJsonObject doc{{QStringLiteral("scheme"), 1},
                          {QStringLiteral("kind"), QStringLiteral("session-layout")},
                          {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                          {QStringLiteral("windows"), QJsonArray{window}}};
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

// Enters "name=5" in the window; true when the state label refuses it as a
// global definition.
bool refusesAsGlobal(MainWindow *w, const QString &name)
{
    // This is a real entry: if it is not refused, the name takes the value 5 in the session. The
    // callers therefore check afterwards that the global value is still in place.
    enter(w, name + QStringLiteral("=5"));
    const QString refusal = QStringLiteral("%1 is a global user definition and cannot be overridden in this session.");
    const bool refused = w->stateLabel()->text().contains(refusal.arg(name));
    // The caller's QVERIFY would only report false, so the text actually shown is logged here.
    if (!refused)
        qWarning("state label: %s", qPrintable(w->stateLabel()->text()));
    return refused;
}

// What probe evaluates to in the session stored at path (read as a session
// without the global definitions); empty when the file does not read.
QString valueInFile(const QString &path, const QString &probe)
{
    QJsonObject body;
    if (!readSessionFile(path, &body))
        return QString();
    // Only the session's own content: the file's copy of the global lines
    // would otherwise become the settings' text.
    body.remove(QStringLiteral("globals"));
    // A new session with its own evaluator, so nothing defined in the window can stand in for
    // something the file lacks. A name missing from the file then gives the evaluator's error
    // text, not an empty string.
    Session stored;
    stored.deSerialize(body);
    return evaluated(stored.evaluator.get(), probe);
}

// Gives -1 for a file that cannot be read and 0 for one without a history. That lets QTRY_COMPARE
// keep polling while a background save has not produced the file yet.
int historyLength(const QString &path)
{
    QJsonObject body;
    return readSessionFile(path, &body) ? int(body.value(QStringLiteral("history")).toArray().size()) : -1;
}

} // namespace

// Qt Test runs each private slot as a test with init before it and cleanup after it. A slot with a
// partner ending in _data runs once for each row, so every row also gets a new window.
class TestUserDefinitions : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object and null while no window is open. A test that needs another start
    // state closes it, prepares the files or settings and assigns a new one.
    MainWindow *window = nullptr;
    // Holds the data folders for the whole run and is deleted together with the test object, so
    // files last from one test to the next unless init removes them.
    QTemporaryDir home;

    // The window restores what the settings' layout names, so a test that wants certain tabs sets
    // the layout before this call.
    MainWindow *startWindow() { return startRestoredWindow(); }

    void closeWindow()
    {
        // Saves run in the background. Waiting here keeps a late write of this window from landing
        // in a folder that the next test has already emptied.
        waitForPendingSaves();
        delete window;
        // Set to null so that cleanup does not delete the window a second time when a test stops
        // between closing and reopening it.
        window = nullptr;
    }

    // The settings' text, run in every session of the window.
    void useGlobals(const QString &text)
    {
        // The text is set first because applyGlobalDefinitions takes no text and reads the one in
        // the settings. The definitions file is not written on this path.
        Settings::instance()->startupDefinitions = text;
        window->globalDefinitions()->applyGlobalDefinitions();
    }

    // Asked for anew on each call, since the current evaluator belongs to whichever session is
    // current at that moment.
    Evaluator *evaluator() const { return window->panes()->currentEvaluator(); }

private slots:
    void initTestCase()
    {
        // A failure in this slot makes Qt Test skip the test functions, so none of them runs
        // without the separate home folder.
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        // Comes before the folder is emptied, because a save still under way could otherwise put
        // its file back.
        waitForPendingSaves();
        QDir folder(sessionsFolderPath());
        for (const QString &f : folder.entryList(QDir::Files))
            folder.remove(f);
        // The window reads this file when it starts, so a file left by an earlier test would bring
        // its definitions along. Removing a file that is not there does no harm.
        QFile::remove(startupDefinitionsFilePath());
        // The settings are one object for the whole process, so values set by the previous test
        // would still be in force here.
        Settings *s = Settings::instance();
        s->sessionLayoutJson.clear();
        s->startupDefinitions.clear();
        s->autoAns = false;
        // Last, because the window picks up the layout, the settings and the definitions file as
        // it starts.
        window = startWindow();
    }

    void cleanup()
    {
        // The window is null here when a test closed it and failed before opening the next one.
        if (window)
            closeWindow();
        // The registry is shared by the windows and survives them. A name left in it, such as g,
        // would be refused as a global in the next test.
        GlobalDefinitions::sharedNames() = GlobalDefinitionNames();
    }

    // ---- runs of a text in the current session ----------------------------

    void runs_data()
    {
        QTest::addColumn<QStringList>("preset");
        QTest::addColumn<QString>("text");
        // The values in braces stand for variables, functions, units, errors, the failing line
        // numbers and the error text by line number: {0, 2, 1, 0, {}, {}} means two functions, one
        // unit and no error.
        QTest::addColumn<RunCounts>("expected");
        // "v:x=description" and "=x=value" checks.
        QTest::addColumn<QStringList>("checks");
        // A note after the question mark is kept in front of the marker, joined by a middle dot;
        // without a note the description is the marker alone, as in the next row.
        QTest::newRow("variable with note")
            << QStringList() << QStringLiteral("x=2 ? note") << RunCounts{1, 0, 0, 0, {}, {}}
            << QStringList{QStringLiteral(u"v:x=note \u00B7 Global User Variable"), QStringLiteral("=x=2")};
        QTest::newRow("variable alone") << QStringList() << QStringLiteral("x=2") << RunCounts{1, 0, 0, 0, {}, {}}
                                        << QStringList{QStringLiteral("v:x=Global User Variable")};
        QTest::newRow("function with note")
            << QStringList() << QStringLiteral("f(a)=a*(1) ? d") << RunCounts{0, 1, 0, 0, {}, {}}
            << QStringList{QStringLiteral(u"f:f=d \u00B7 Global User Function"), QStringLiteral("=f(4)=4")};
        QTest::newRow("plain expression fails")
            << QStringList() << QStringLiteral("2+3")
            << RunCounts{0, 0, 0, 1, {1}, {{1, QStringLiteral("not a valid definition")}}} << QStringList();
        QTest::newRow("comment line skipped") << QStringList() << QStringLiteral("? only words\ny=4")
                                              << RunCounts{1, 0, 0, 0, {}, {}} << QStringList{QStringLiteral("=y=4")};
        QTest::newRow("blank and comment lines counted")
            << QStringList() << QStringLiteral("\n? note\n\n2+3\ny=1\n   \nz=")
            << RunCounts{1, 0, 0, 2, {4, 7},
                         {{4, QStringLiteral("not a valid definition")}, {7, QStringLiteral("not a valid definition")}}}
            << QStringList{QStringLiteral("=y=1")};
        QTest::newRow("three kinds")
            << QStringList() << QStringLiteral("f(x;y)=x+y\ng()=3\n[cm_s]=[centimetre/second]")
            << RunCounts{0, 2, 1, 0, {}, {}}
            << QStringList{QStringLiteral("f:f=Global User Function"), QStringLiteral("f:g=Global User Function"),
                           QStringLiteral("u:cm_s=Global User Unit"), QStringLiteral("=f(2;3)+g()=8")};
        QTest::newRow("NaN value keeps the earlier global")
            << QStringList() << QStringLiteral("x=1\nx=0/0")
            << RunCounts{1, 0, 0, 1, {2}, {{2, QStringLiteral("division by zero")}}}
            << QStringList{QStringLiteral("=x=1"), QStringLiteral("v:x=Global User Variable")};
        // The description must stay empty as well: a failed line may not mark the session's own y
        // as global.
        QTest::newRow("NaN value keeps the session's variable")
            << QStringList{QStringLiteral("y=7")} << QStringLiteral("y=0/0")
            << RunCounts{0, 0, 0, 1, {1}, {{1, QStringLiteral("division by zero")}}}
            << QStringList{QStringLiteral("=y=7"), QStringLiteral("v:y=")};
        // The repeated argument makes the line fail, and the session's own h has to survive it:
        // h(3) is still 3*2 = 6.
        QTest::newRow("failed function keeps the session's function")
            << QStringList{QStringLiteral("h(x)=x*2")} << QStringLiteral("h(x;x)=x")
            << RunCounts{0, 0, 0, 1, {1}, {{1, QStringLiteral("argument x is used more than once")}}}
            << QStringList{QStringLiteral("=h(3)=6")};
        QTest::newRow("zero unit fails") << QStringList() << QStringLiteral("[zz]=0")
                                         << RunCounts{0, 0, 0, 1, {1}, {{1, QStringLiteral("unit must not be zero")}}}
                                         << QStringList();
        QTest::newRow("global replaces the session's variable")
            << QStringList{QStringLiteral("w=1")} << QStringLiteral("w=5 ? five") << RunCounts{1, 0, 0, 0, {}, {}}
            << QStringList{QStringLiteral("=w=5"), QStringLiteral(u"v:w=five \u00B7 Global User Variable")};
        // The value uses the Unicode minus sign and bullet operator, read as 7-2*3 = 1. The hyphen
        // in the note has to come through unchanged.
        QTest::newRow("look-alike signs") << QStringList() << QStringLiteral(u"k=7\u22122\u22193 ? a-b")
                                          << RunCounts{1, 0, 0, 0, {}, {}}
                                          << QStringList{QStringLiteral("=k=1"),
                                                         QStringLiteral(u"v:k=a-b \u00B7 Global User Variable")};
    }
    void runs()
    {
        QFETCH(QStringList, preset);
        QFETCH(QString, text);
        QFETCH(RunCounts, expected);
        QFETCH(QStringList, checks);
        // Entered the way a user would, so these definitions belong to the session and carry no
        // global marker.
        for (const QString &line : preset)
            enter(window, line);
        RunCounts got;
        // The third argument selects a trial run; false here means that the definitions really
        // take effect.
        window->globalDefinitions()->runUserDefinitions(*window->panes()->currentSession(), text, false, &got);
        // Compared field by field so that a failure names the part that differs.
        QCOMPARE(got.variables, expected.variables);
        QCOMPARE(got.functions, expected.functions);
        QCOMPARE(got.units, expected.units);
        QCOMPARE(got.errors, expected.errors);
        QCOMPARE(got.errorLines, expected.errorLines);
        QCOMPARE(got.errorTexts, expected.errorTexts);
        for (const QString &check : checks) {
            // The last equals sign separates the expected value, since a check of a value also
            // begins with one. In "=f(4)=4" it stands at index 5, which leaves "f(4)" to evaluate
            // and "4" to expect; in "v:y=" the expected part is empty.
            const qsizetype eq = check.lastIndexOf(QLatin1Char('='));
            if (check.startsWith(QLatin1Char('=')))
                QCOMPARE(evaluated(evaluator(), check.mid(1, eq - 1)), check.mid(eq + 1));
            else
                QCOMPARE(descriptionOf(evaluator(), check.left(eq)), check.mid(eq + 1));
        }
    }

    // The second run removes the first run's set by its markers: one copy,
    // one marker.
    void twiceLeavesOneCopy()
    {
        const QString text = QStringLiteral("x=2 ? note\nf(a)=a+1\n[u1]=3[metre]");
        // Both passes must report the same counts: definitions left by the first run are neither
        // errors nor missing from the second count.
        for (int run = 0; run < 2; ++run) {
            RunCounts got;
            window->globalDefinitions()->runUserDefinitions(*window->panes()->currentSession(), text, false, &got);
            QCOMPARE(got, (RunCounts{1, 1, 1, 0, {}, {}}));
        }
        QCOMPARE(evaluator()->definitions().userDefinedVariables().size(), 1);
        QCOMPARE(evaluator()->definitions().userFunctions().size(), 1);
        QCOMPARE(evaluator()->definitions().userUnits().size(), 1);
        // The note and the marker appear once each. A second run that built on the old description
        // would show the marker twice.
        QCOMPARE(descriptionOf(evaluator(), QStringLiteral("v:x")), QStringLiteral(u"note \u00B7 Global User Variable"));
        QCOMPARE(descriptionOf(evaluator(), QStringLiteral("u:u1")), QStringLiteral("Global User Unit"));
    }

    // A trial run reports what the text would define, and leaves the
    // definitions, the history and the registry as they were.
    void trialRunChangesNothing()
    {
        // One global and one session variable are in place, so the comparison below covers both
        // kinds. The trial text tries to redefine the global g and to add h and q.
        useGlobals(QStringLiteral("g=2"));
        enter(window, QStringLiteral("a=1"));
        enter(window, QStringLiteral("a+g"));
        Session *s = window->panes()->currentSession();
        // A snapshot by value taken before the run, so later changes in the session do not show up
        // in it.
        const QList<Variable> before = s->variableList();
        RunCounts got;
        window->globalDefinitions()->runUserDefinitions(*window->panes()->currentSession(), QStringLiteral("g=9\nh=3\nq(x)=x\nbad"), true, &got);
        // g and h are the two variables, q is the function, and the last line, 4, is no
        // definition.
        QCOMPARE(got, (RunCounts{2, 1, 0, 1, {4}, {{4, QStringLiteral("not a valid definition")}}}));
        const QList<Variable> after = s->variableList();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(after.at(i).identifier, before.at(i).identifier);
            QCOMPARE(after.at(i).description, before.at(i).description);
            QCOMPARE(formatted(after.at(i).value), formatted(before.at(i).value));
        }
        QVERIFY(evaluator()->definitions().userFunctions().isEmpty());
        QCOMPARE(s->historySize(), 2);
        QCOMPARE(s->historyEntry(1).expression(), QStringLiteral("a+g"));
        // The registry decides which names a session may not override, so g must still be in it,
        // while h and q must not have been added by a run that defined nothing.
        QVERIFY(evaluator()->definitions().isGlobalVariable(QStringLiteral("g")));
        QVERIFY(!evaluator()->definitions().isGlobalVariable(QStringLiteral("h")));
        QVERIFY(!evaluator()->definitions().isGlobalUserFunction(QStringLiteral("q")));
    }

    // ---- every session of the window ---------------------------------------

    void everySessionOfTheWindow()
    {
        // The layout takes effect when a window starts, so the window opened by init has to go
        // before the files and the layout are prepared.
        closeWindow();
        ensureSessionsFolder();
        writeSessionFile(QStringLiteral("A"), QStringLiteral("a"), 1);
        writeSessionFile(QStringLiteral("B"), QStringLiteral("b"), 2);
        writeSessionFile(QStringLiteral("C"), QStringLiteral("c"), 3);
        Settings::instance()->sessionLayoutJson = tabsLayout({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        window = startWindow();
        const SessionTable &table = window->panes()->sessionTable();
        QCOMPARE(table.size(), 3);
        Session *a = table.value(QStringLiteral("A"));
        Session *b = table.value(QStringLiteral("B"));
        Session *c = table.value(QStringLiteral("C"));
        QCOMPARE(window->panes()->currentSession(), a);
        // Only the active tab has been read at this point. Loading B by hand gives the test two
        // loaded sessions and one, C, that is still waiting.
        QVERIFY(b->hasDeferredLoader());
        QVERIFY(c->hasDeferredLoader());
        b->loadIfDeferred();

        // Quietly: the two loaded sessions get the text, the waiting one not yet.
        QSignalSpy variables(window, &MainWindow::variablesChanged);
        useGlobals(QStringLiteral("g=2\nf(x)=x+g"));
        QVERIFY(variables.count() >= 1);
        for (Session *s : {a, b}) {
            // f(g) needs both definitions in the same session: g+g with g=2 gives 4.
            QCOMPARE(evaluated(s->evaluator.get(), QStringLiteral("f(g)")), QStringLiteral("4"));
            QCOMPARE(descriptionOf(s->evaluator.get(), QStringLiteral("v:g")), QStringLiteral("Global User Variable"));
        }
        QVERIFY(c->hasDeferredLoader());
        // On first use it runs the text itself.
        QVERIFY(c->evaluator->definitions().variable(QStringLiteral("c")).identifier.isEmpty());
        c->loadIfDeferred();
        // Combines the session's own c=3 from its file with the global f and g: 3+2 = 5. It shows
        // that loading kept the one and added the others.
        QCOMPARE(evaluated(c->evaluator.get(), QStringLiteral("f(c)")), QStringLiteral("5"));
        QCOMPARE(window->panes()->currentSession(), a);
        QCOMPARE(window->panes()->currentEvaluator(), a->evaluator.get());

        // With outputs: added to what the caller held, per session summed,
        // errors the largest, lines sorted after those held.
        Settings::instance()->startupDefinitions = QStringLiteral("g=2\nf(x)=x+g\n2+3\n[v1]=2[metre]");
        // Starts with values already in it, to show that the call adds. All three sessions are
        // loaded by now, so each kind goes from 1 to 1+3 = 4. Errors go from 1 to 2, because the
        // same bad line in three sessions counts once, and its number 3 follows the 9 already
        // held.
        RunCounts counts{1, 1, 1, 1, {9}, {}};
        window->globalDefinitions()->applyGlobalDefinitions(&counts);
        QCOMPARE(counts, (RunCounts{4, 4, 4, 2, {9, 3}, {{3, QStringLiteral("not a valid definition")}}}));
        // Running the text in the other sessions must not leave one of them as the current one,
        // neither in the panes nor in the display.
        QCOMPARE(window->panes()->currentSession(), a);
        QCOMPARE(window->panes()->currentDisplay()->currentSession(), a);
        // A session still cannot override them.
        QVERIFY(refusesAsGlobal(window, QStringLiteral("g")));
        QCOMPARE(evaluated(evaluator(), QStringLiteral("g")), QStringLiteral("2"));
    }

    // Editing the first calculation replays the history with the globals in
    // place, and they stay protected.
    void editingFirstEntryKeepsGlobals()
    {
        // The global must exist before the first entry, because both calculations use it: g+1 is 3
        // and 2*g is 4.
        useGlobals(QStringLiteral("g=2"));
        enter(window, QStringLiteral("g+1"));
        enter(window, QStringLiteral("2*g"));
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->historySize(), 2);
        window->calculation()->startHistoryEntryEdit(0);
        window->panes()->currentEditor()->setText(QStringLiteral("g+3"));
        // Return commits the edit, which recalculates the entries from the edited one on.
        QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Return);
        // A refused edit stays open and the state label gives the reason, so that text is printed
        // with the failure.
        QVERIFY2(!window->calculation()->isEditingHistoryEntry(), qPrintable(window->stateLabel()->text()));
        QCOMPARE(s->historyEntry(0).expression(), QStringLiteral("g+3"));
        QCOMPARE(formatted(s->historyEntry(0).result()), QStringLiteral("5"));
        // The second entry was not edited, so 2*2 = 4 shows that g was still defined while the
        // history was replayed.
        QCOMPARE(formatted(s->historyEntry(1).result()), QStringLiteral("4"));
        QVERIFY(refusesAsGlobal(window, QStringLiteral("g")));
        QCOMPARE(evaluated(evaluator(), QStringLiteral("g")), QStringLiteral("2"));
        QCOMPARE(descriptionOf(evaluator(), QStringLiteral("v:g")), QStringLiteral("Global User Variable"));
    }

    // ---- the dialog -----------------------------------------------------------

    void dialogLayout()
    {
        // Set before the dialog is built, so that it starts with a known scheme.
        Settings::instance()->colorSchemeName = QStringLiteral("One Dark");
        UserDefinitionsDialog dialog(QStringLiteral("a=1\nb=2\nc=3"), window);
        QCOMPARE(dialog.objectName(), QStringLiteral("UserDefinitionsDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("User Definitions"));
        QCOMPARE(dialog.minimumSize(), QSize(640, 420));
        QPlainTextEdit *editor = dialog.definitionsEditor();
        QPlainTextEdit *gutter = dialog.lineNumbers();
        QCOMPARE(editor->objectName(), QStringLiteral("UserDefinitionsEditor"));
        QCOMPARE(gutter->objectName(), QStringLiteral("UserDefinitionsLineNumbers"));
        QCOMPARE(editor->placeholderText(),
                 QStringLiteral("Examples:\nmy_rate=1.25\nf(x)=x^2+1\n[cm_s]=[centimetre/second]"));
        QCOMPARE(gutter->width(), 36);
        QVERIFY(gutter->isReadOnly());
        QCOMPARE(gutter->font(), editor->font());
        QCOMPARE(gutter->toPlainText(), QStringLiteral("1\n2\n3"));
        QStringList buttons;
        // Mnemonic ampersands are dropped and the labels sorted, so neither the style nor the
        // button order affects the comparison.
        for (QAbstractButton *b : dialog.findChild<QDialogButtonBox *>()->buttons())
            buttons.append(b->text().remove(QLatin1Char('&')));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Apply", "Cancel", "OK", "Validate"}));

        // The gutter follows the text and the editor's scroll position.
        QStringList many;
        // Gives the lines "v0=0" to "v199=199", since arg fills both places with the same number,
        // and so the gutter must end at 200.
        for (int i = 0; i < 200; ++i)
            many.append(QStringLiteral("v%1=%1").arg(i));
        editor->setPlainText(many.join(QLatin1Char('\n')));
        QCOMPARE(gutter->document()->blockCount(), 200);
        QCOMPARE(gutter->document()->lastBlock().text(), QStringLiteral("200"));
        dialog.show();
        // The scroll range follows from the size of the shown editor, so the dialog must be on
        // screen before the scroll bars are checked.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Makes sure that 50 can be reached. A scroll bar cuts a value off at its maximum, and the
        // gutter check below would then compare with the wrong number.
        QVERIFY(editor->verticalScrollBar()->maximum() > 50);
        editor->verticalScrollBar()->setValue(50);
        QCOMPARE(gutter->verticalScrollBar()->value(), 50);
        // Adds a line to both documents; the two positions must agree afterwards wherever the
        // editor then stands.
        editor->appendPlainText(QStringLiteral("last=1"));
        QCOMPARE(gutter->verticalScrollBar()->value(), editor->verticalScrollBar()->value());
    }

    // Text and placeholder read at contrast 10 on the scheme's background, in
    // every colour group, and again after the scheme changes.
    void dialogColours()
    {
        Settings *s = Settings::instance();
        QStringList seen;
        QList<QPair<QColor, QColor>> pairs;
        // Appends six pairs for each call, text and placeholder on the background in three colour
        // groups. Two calls give the 12 pairs checked below, with the second scheme starting at
        // index 6.
        const auto takeColours = [&pairs](QWidget *dialog) {
            auto *editor = dialog->findChild<QPlainTextEdit *>(QStringLiteral("UserDefinitionsEditor"));
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
                const QPalette p = editor->viewport()->palette();
                pairs.append({p.color(group, QPalette::Text), p.color(group, QPalette::Base)});
                pairs.append({p.color(group, QPalette::PlaceholderText), p.color(group, QPalette::Base)});
            }
        };
        s->colorSchemeName = QStringLiteral("One Dark");
        ModalScript script({onDialog([&](QWidget *dialog) {
                                takeColours(dialog);
                                // The scheme changes while the dialog is open, so the second
                                // reading shows that an open dialog takes on the new colours
                                // without being reopened.
                                window->windowSettings()->change(&Settings::colorSchemeName,
                                                                 QStringLiteral("Solarized Light"));
                                emit window->windowSettings()->colorSchemeChanged();
                                takeColours(dialog);
                                qobject_cast<QDialog *>(dialog)->reject();
                            })});
        window->globalDefinitions()->showUserDefinitionsImportDialog();
        QVERIFY(script.finished());
        QCOMPARE(pairs.size(), 12);
        QCOMPARE(pairs.at(0).second, schemeFileBackground(QStringLiteral("One Dark")));
        QCOMPARE(pairs.at(6).second, schemeFileBackground(QStringLiteral("Solarized Light")));
        for (const auto &[text, base] : pairs)
            QVERIFY2(wcagContrast(text, base) >= 10.0,
                     qPrintable(text.name() + QStringLiteral(" on ") + base.name()));
    }

    // Validate twice with a text naming h: g stays protected, h stays free.
    void validateKeepsRegistry()
    {
        useGlobals(QStringLiteral("g=2"));
        QStringList boxes;
        const auto validate = [](QWidget *dialog) {
            setDefinitionsText(dialog, QStringLiteral("h=3\n2+3"));
            dialogButton(dialog, QStringLiteral("Validate"))->click();
        };
        // The steps alternate because each click on Validate blocks until its box is closed, and
        // the dialog is then on top again. The last step leaves it without applying anything.
        ModalScript script({onDialog(validate), closeBox(&boxes), onDialog(validate), closeBox(&boxes),
                            onDialog([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); })});
        window->globalDefinitions()->showUserDefinitionsImportDialog();
        QVERIFY(script.finished());
        const QString results =
            QStringLiteral("Test Results|Imported variables: 1\nImported functions: 0\nImported units: 0\nLine numbers "
                           "with errors: 2\n\nLine 2: not a valid definition");
        // Both results must be the same, so the first validation left nothing behind that changes
        // the second.
        QCOMPARE(boxes, (QStringList{results, results}));
        QCOMPARE(Settings::instance()->startupDefinitions, QStringLiteral("g=2"));
        QVERIFY(refusesAsGlobal(window, QStringLiteral("g")));
        // Must be accepted as an ordinary session variable: 4+2 = 6. A value left from the trial
        // would give 3+2 = 5, and a registered name would be refused.
        enter(window, QStringLiteral("h=4"));
        QCOMPARE(evaluated(evaluator(), QStringLiteral("h+g")), QStringLiteral("6"));
    }

    // Apply runs the text in the window and keeps the dialog open; Cancel
    // afterwards keeps what Apply did; nothing is written to the file.
    void applyThenCancel()
    {
        QStringList boxes;
        // The last step needs the dialog to be open still after Apply. If Apply closed it, no
        // dialog would come up for that step and the script would not finish.
        ModalScript script({onDialog([](QWidget *dialog) {
                                setDefinitionsText(dialog, QStringLiteral("a1=1\nnot a definition\nsq(x)=x^2"));
                                dialogButton(dialog, QStringLiteral("Apply"))->click();
                            }),
                            closeBox(&boxes),
                            onDialog([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); })});
        window->globalDefinitions()->showUserDefinitionsImportDialog();
        QVERIFY(script.finished());
        QCOMPARE(boxes, (QStringList{QStringLiteral("Apply Results|Imported variables: 1\nImported functions: 1\n"
                                                    "Imported units: 0\nLine numbers with errors: 2\n\n"
                                                    "Line 2: not a valid definition")}));
        // The settings take over the whole text, with the line that failed, so the user finds it
        // again when the dialog is next opened.
        QCOMPARE(Settings::instance()->startupDefinitions, QStringLiteral("a1=1\nnot a definition\nsq(x)=x^2"));
        // Uses both good lines around the failed one: (1+2)^2 = 9.
        QCOMPARE(evaluated(evaluator(), QStringLiteral("sq(a1+2)")), QStringLiteral("9"));
        QVERIFY(!QFileInfo::exists(startupDefinitionsFilePath()));
    }

    void okSaves()
    {
        // A second window gets the new text too.
        MainWindow *second = new MainWindow(false);
        useGlobals(QStringLiteral("old=1"));
        // useGlobals applies the text only in the test's own window, so the second window has to
        // run it separately to start with the same global.
        second->globalDefinitions()->applyGlobalDefinitions();
        QCOMPARE(evaluated(second->panes()->currentEvaluator(), QStringLiteral("old")), QStringLiteral("1"));
        ModalScript script({onDialog([](QWidget *dialog) {
            // The trailing newline is deliberate input: the settings keep it as typed, while the
            // file checked at the end holds one entry and no empty one.
            setDefinitionsText(dialog, QStringLiteral("k=7\n"));
            okButton(dialog)->click();
        })});
        window->globalDefinitions()->showUserDefinitionsImportDialog();
        QVERIFY(script.finished());
        QCOMPARE(Settings::instance()->startupDefinitions, QStringLiteral("k=7\n"));
        QCOMPARE(window->stateLabel()->text(), QStringLiteral("User definitions saved."));
        QCOMPARE(evaluated(evaluator(), QStringLiteral("k")), QStringLiteral("7"));
        QCOMPARE(evaluated(second->panes()->currentEvaluator(), QStringLiteral("k")), QStringLiteral("7"));
        // The new text replaces the old set in the second window too, so a name no longer in it
        // disappears there.
        QVERIFY(!second->panes()->currentEvaluator()->definitions().hasVariable(QStringLiteral("old")));
        // Checks the registry as well: a name that was still registered would be refused, and the
        // value 3 would not appear.
        enter(second, QStringLiteral("old=3"));
        QCOMPARE(evaluated(second->panes()->currentEvaluator(), QStringLiteral("old")), QStringLiteral("3"));
        // The entry just made in the second window may still be being saved, so this wait comes
        // before the window is deleted.
        waitForPendingSaves();
        delete second;
        QFile file(startupDefinitionsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(written.value(QStringLiteral("startupDefinitions")).toArray(), (QJsonArray{QStringLiteral("k=7")}));
    }

    // A definitions file that cannot be written is told, never reported as
    // saved, and the text stays in the settings.
    void failedSaveIsTold_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only data folder") << true;
        QTest::newRow("a folder where the file goes") << false;
    }
    void failedSaveIsTold()
    {
        QFETCH(bool, readOnlyFolder);
        const QString path = startupDefinitionsFilePath();
        const QString folder = QFileInfo(path).absolutePath();
        if (readOnlyFolder) {
            // Skips before anything is changed, so no permissions need restoring on this path.
            if (::geteuid() == 0)
                QSKIP("runs as root: folder permissions do not stop root's writes");
            // Read and enter rights without write: the folder can still be opened, but no file can
            // be created or replaced in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // Creates a folder under the very name of the definitions file, so the file cannot be
            // written even though its parent folder is writable.
            QVERIFY(QDir().mkpath(path));
        }
        QStringList boxes;
        // No step closes the dialog after the box, so the call below returns only because OK
        // closes the dialog even when the write fails.
        ModalScript script({onDialog([](QWidget *dialog) {
                                setDefinitionsText(dialog, QStringLiteral("k=8"));
                                okButton(dialog)->click();
                            }),
                            closeBox(&boxes)});
        window->globalDefinitions()->showUserDefinitionsImportDialog();
        // Kept for later instead of checked at once: a failing QVERIFY leaves the function, and
        // the data folder would stay blocked for the tests that follow.
        const bool finished = script.finished();
        if (readOnlyFolder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            QDir(path).removeRecursively();
        QVERIFY(finished);
        QCOMPARE(boxes, (QStringList{QStringLiteral("User Definitions|The user definitions file could not be written.")}));
        QVERIFY(window->stateLabel()->text() != QStringLiteral("User definitions saved."));
        // Only the file is missing. The text is in the settings and k already works in the
        // session.
        QCOMPARE(Settings::instance()->startupDefinitions, QStringLiteral("k=8"));
        QCOMPARE(evaluated(evaluator(), QStringLiteral("k")), QStringLiteral("8"));
    }

    // OK with failing lines names each with its error and asks first: No
    // keeps the dialog open with nothing saved, Yes saves the text.
    void okWithErrorsAsks_data()
    {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void okWithErrorsAsks()
    {
        QFETCH(bool, saveAnyway);
        const QString text = QStringLiteral("good=1\nh(x;x)=x\n2+3");
        QStringList questions;
        QList<ModalScript::Step> steps{onDialog([text](QWidget *dialog) {
                                           setDefinitionsText(dialog, text);
                                           okButton(dialog)->click();
                                       }),
                                       {true, [&questions, saveAnyway](QWidget *w) {
                                            auto *box = qobject_cast<QMessageBox *>(w);
                                            questions.append(box->windowTitle() + QLatin1Char('|') +
                                                             shownText(box));
                                            // Clicks the button itself, because the answer to a
                                            // question box is the button pressed, which accept
                                            // would not record.
                                            box->button(saveAnyway ? QMessageBox::Yes : QMessageBox::No)->click();
                                        }}};
        // Only No leaves the dialog open, so only then is a step needed to close it.
        if (!saveAnyway)
            steps.append(onDialog([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); }));
        ModalScript script(steps);
        window->globalDefinitions()->showUserDefinitionsImportDialog();
        QVERIFY(script.finished());
        QCOMPARE(questions, (QStringList{QStringLiteral("User Definitions|These lines have errors:\n"
                                                        "Line 2: argument x is used more than once\n"
                                                        "Line 3: not a valid definition\n\n"
                                                        "Save the definitions anyway?")}));
        if (saveAnyway) {
            QCOMPARE(Settings::instance()->startupDefinitions, text);
            QVERIFY(QFileInfo::exists(startupDefinitionsFilePath()));
            QCOMPARE(window->stateLabel()->text(), QStringLiteral("User definitions saved."));
            QCOMPARE(evaluated(evaluator(), QStringLiteral("good")), QStringLiteral("1"));
        } else {
            QCOMPARE(Settings::instance()->startupDefinitions, QString());
            QVERIFY(!QFileInfo::exists(startupDefinitionsFilePath()));
            // No also means that the good first line has not been run, not just that nothing was
            // saved.
            QVERIFY(!evaluator()->definitions().hasVariable(QStringLiteral("good")));
        }
    }

    // The evaluator's message is rich text (the name it names in bold): both
    // boxes show it as such, and read as plain text it has no tags.
    void errorMarkupShownAsRichText_data()
    {
        QTest::addColumn<bool>("validate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Validate")
            << true
            << QStringLiteral("Test Results|Imported variables: 2\nImported functions: 0\n"
                              "Imported units: 0\nLine numbers with errors: 4\n\n"
                              "Line 4: foo: unknown function or variable");
        QTest::newRow("OK") << false
                            << QStringLiteral("User Definitions|These lines have errors:\n"
                                              "Line 4: foo: unknown function or variable\n\n"
                                              "Save the definitions anyway?");
    }
    void errorMarkupShownAsRichText()
    {
        QFETCH(bool, validate);
        QFETCH(QString, shown);
        QStringList boxes;
        QStringList bold;
        // Starts with a value other than the expected one, so the comparison fails if the box step
        // did not run.
        Qt::TextFormat format = Qt::AutoText;
        ModalScript script(
            {onDialog([validate](QWidget *dialog) {
                 setDefinitionsText(dialog, QStringLiteral("a1=1\nb1=2\n\nc1=foo+1"));
                 if (validate)
                     dialogButton(dialog, QStringLiteral("Validate"))->click();
                 else
                     okButton(dialog)->click();
             }),
             {true,
              [&boxes, &bold, &format](QWidget *w) {
                  auto *box = qobject_cast<QMessageBox *>(w);
                  format = box->textFormat();
                  boxes.append(box->windowTitle() + QLatin1Char('|') + shownText(box));
                  bold = boldParts(box);
                  // The question after OK has a No button and the result box after Validate has
                  // none, so one step serves both rows. Either way the dialog stays open for the
                  // last step.
                  if (QAbstractButton *no = box->button(QMessageBox::No))
                      no->click();
                  else
                      box->accept();
              }},
             onDialog([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); })});
        window->globalDefinitions()->showUserDefinitionsImportDialog();
        QVERIFY(script.finished());
        QCOMPARE(format, Qt::RichText);
        QCOMPARE(boxes, QStringList{shown});
        QCOMPARE(bold, QStringList{QStringLiteral("foo")});
        QCOMPARE(Settings::instance()->startupDefinitions, QString());
    }

    // Each failed line's error as the boxes show it: the evaluator's rich
    // text keeps its markup, a plain message reads exactly as written.
    void lineErrorsReadAsWritten_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name in bold")
            << QStringLiteral("<b>foo</b>: unknown function or variable")
            << QStringLiteral("Line 3: foo: unknown function or variable");
        QTest::newRow("call on a second line")
            << QStringLiteral("<b>f</b>: wrong number of arguments<br/>f(x; y)")
            << QStringLiteral("Line 3: f: wrong number of arguments\nf(x; y)");
        // Here the less-than and ampersand signs are plain text. Put into HTML unescaped they
        // could be taken for markup and change what is read.
        QTest::newRow("plain message with markup characters")
            << QStringLiteral("2 < 3 & 4 > 1 is not a definition")
            << QStringLiteral("Line 3: 2 < 3 & 4 > 1 is not a definition");
        // The entity must remain visible as typed, so it may not be decoded on the way through the
        // HTML.
        QTest::newRow("plain message with an entity")
            << QStringLiteral("a &amp; b") << QStringLiteral("Line 3: a &amp; b");
        QTest::newRow("plain message") << QStringLiteral("not a valid definition")
                                       << QStringLiteral("Line 3: not a valid definition");
    }
    void lineErrorsReadAsWritten()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Built by hand without running any text, so the formatting is tested apart from the
        // evaluator's messages. The line number has to be both in the list and the key of its
        // text.
        RunCounts counts;
        counts.errors = 1;
        counts.errorLines = {3};
        counts.errorTexts.insert(3, message);
        QTextDocument document;
        document.setHtml(UserDefinitionsDialog::lineErrorsHtml(counts));
        QCOMPARE(document.toPlainText(), shown);
    }

    // A definitions file with failing lines says so once, in the state label
    // of the start-up window; one without says nothing.
    void startupTellsFailingLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        QTest::newRow("failing lines")
            << QStringLiteral("ok=1\nh(x;x)=x\n2+3")
            << QStringLiteral("User definitions with errors: Line 2: argument x is used more than once; "
                              "Line 3: not a valid definition");
        QTest::newRow("all good") << QStringLiteral("ok=1\nsq(x)=x^2") << QString();
    }
    void startupTellsFailingLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, told);
        closeWindow();
        Settings *settings = Settings::instance();
        // The text goes to the file through the settings and is then cleared there, so the new
        // window can only have it from the file.
        settings->startupDefinitions = text;
        QVERIFY(saveStartupDefinitions(settings));
        settings->startupDefinitions.clear();
        window = startWindow();
        QLabel *label = window->stateLabel();
        // Lets the event loop run for a moment, since the message may come after the window has
        // been created.
        QTest::qWait(100);
        // The good line takes effect in both rows, also when lines after it fail.
        QCOMPARE(evaluated(evaluator(), QStringLiteral("ok")), QStringLiteral("1"));
        if (told.isEmpty()) {
            // The label may be hidden or show something else; only the message about errors is
            // ruled out.
            QVERIFY(!label->isVisible() || !label->text().startsWith(QStringLiteral("User definitions with errors")));
            return;
        }
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), told);
        // Once: a window opened later does not tell it again.
        window->stateLabel()->hideText();
        FurtherWindows further;
        MainWindow *second = further.open(window);
        QTest::qWait(100);
        QVERIFY(!second->stateLabel()->isVisible());
        QVERIFY(!label->isVisible());
        further.closeAll();
    }

    // ---- a global definition shadows the session's own ---------------------------

    void globalShadowsSessionDefinition_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("global");
        // The probes are expressions whose results tell the two definitions apart. Units are
        // divided by the metre so that a plain number comes out.
        QTest::addColumn<QString>("ownProbe");
        QTest::addColumn<QString>("ownValue");
        QTest::addColumn<QString>("globalProbe");
        QTest::addColumn<QString>("globalValue");
        QTest::newRow("variable") << QStringLiteral("locv=5") << QStringLiteral("locv=10") << QStringLiteral("locv")
                                  << QStringLiteral("5") << QStringLiteral("locv") << QStringLiteral("10");
        QTest::newRow("function") << QStringLiteral("lf(x)=x+1") << QStringLiteral("lf(x)=x*10")
                                  << QStringLiteral("lf(2)") << QStringLiteral("3") << QStringLiteral("lf(2)")
                                  << QStringLiteral("20");
        QTest::newRow("unit") << QStringLiteral("[lu]=2[metre]") << QStringLiteral("[lu]=3[metre]")
                              << QStringLiteral("[lu]/[metre]") << QStringLiteral("2") << QStringLiteral("[lu]/[metre]")
                              << QStringLiteral("3");
        // The two definitions are of different kinds here but share a name, so this row needs two
        // different probes: the session's variable must come through a global unit called lw.
        QTest::newRow("variable under a global unit")
            << QStringLiteral("lw=4") << QStringLiteral("[lw]=3[metre]") << QStringLiteral("lw") << QStringLiteral("4")
            << QStringLiteral("[lw]/[metre]") << QStringLiteral("3");
    }

    // Through the dialog: the global definition takes the name's place while
    // it exists, the session file keeps the session's own definition all the
    // while, and when the global line goes the session's value is back.
    void globalShadowsSessionDefinition()
    {
        QFETCH(QString, own);
        QFETCH(QString, global);
        QFETCH(QString, ownProbe);
        QFETCH(QString, ownValue);
        QFETCH(QString, globalProbe);
        QFETCH(QString, globalValue);
        const QString path = sessionFilePath(window->panes()->currentSession()->name);
        // Has no step for a message box, so it finishes only when OK raises no question, as with
        // texts free of errors, the empty one included.
        const auto applyThroughDialog = [this](const QString &text) {
            ModalScript script({onDialog([text](QWidget *dialog) {
                setDefinitionsText(dialog, text);
                okButton(dialog)->click();
            })});
            window->globalDefinitions()->showUserDefinitionsImportDialog();
            return script.finished();
        };
        // Entered before the global exists, since the name would be refused afterwards. It is also
        // the first of the history entries counted below.
        enter(window, own);
        QCOMPARE(evaluated(evaluator(), ownProbe), ownValue);

        QVERIFY(applyThroughDialog(global));
        QCOMPARE(evaluated(evaluator(), globalProbe), globalValue);
        // A further calculation saves the session: its own definition is in the file.
        enter(window, QStringLiteral("1+1"));
        // The save runs in the background. Waiting for the second entry makes sure that the file
        // read next was written after the global had taken the name.
        QTRY_COMPARE(historyLength(path), 2);
        QCOMPARE(valueInFile(path, ownProbe), ownValue);

        // An empty text removes the global, and the session's own value must be back at once,
        // without a reload.
        QVERIFY(applyThroughDialog(QString()));
        QCOMPARE(evaluated(evaluator(), ownProbe), ownValue);
        enter(window, QStringLiteral("2+2"));
        QTRY_COMPARE(historyLength(path), 3);
        QCOMPARE(valueInFile(path, ownProbe), ownValue);
    }

    // ---- markers in another language ------------------------------------------

    // Globals made while German was in force are still globals after the
    // language changed: the session file leaves them out, and the next run
    // removes those the text no longer names.
    void markersOfAnotherLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/locale/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        useGlobals(QStringLiteral("g=2\nf(x)=x+1\n[qu]=3[metre]"));
        QCOMPARE(descriptionOf(evaluator(), QStringLiteral("v:g")), QStringLiteral("Globale Benutzervariable"));
        QCOMPARE(descriptionOf(evaluator(), QStringLiteral("f:f")), QStringLiteral("Globale Benutzerfunktion"));
        QCOMPARE(descriptionOf(evaluator(), QStringLiteral("u:qu")), QStringLiteral("Globale Benutzereinheit"));
        // The definitions now carry German markers while new ones are written in English, which is
        // the state the rest of the test works on.
        QVERIFY(QCoreApplication::removeTranslator(&german));
        enter(window, QStringLiteral("own=5"));

        // The written file holds the session's own variable and no global,
        // whether the names are registered or only marked.
        for (bool registered : {true, false}) {
            // The second pass clears the registry, so the globals can then be recognized only by
            // the markers in their descriptions.
            if (!registered)
                GlobalDefinitions::sharedNames() = GlobalDefinitionNames();
            const QString path = sessionFilePath(QStringLiteral("check"));
            // Saved under a separate name, so the check does not depend on when the window saves
            // its own session file.
            saveSessionAsync(*window->panes()->currentSession(), path);
            waitForPendingSaves();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QJsonObject body = QJsonDocument::fromJson(f.readAll()).object();
            QStringList ids;
            for (const QJsonValue &v : body.value(QStringLiteral("variables")).toArray())
                ids.append(v.toObject().value(QStringLiteral("id")).toString());
            QVERIFY2(ids.contains(QStringLiteral("own")) && !ids.contains(QStringLiteral("g")), qPrintable(ids.join(u',')));
            QVERIFY(body.value(QStringLiteral("functions")).toArray().isEmpty());
            QVERIFY(body.value(QStringLiteral("units")).toArray().isEmpty());
            // The three global lines are stored as text, apart from the session's own definitions,
            // and are there in both passes.
            QCOMPARE(body.value(QStringLiteral("globals")).toArray().size(), 3);
        }

        // The text drops g and qu: the German-marked ones go, f is English now.
        useGlobals(QStringLiteral("f(x)=x+1"));
        QVERIFY(!evaluator()->definitions().hasVariable(QStringLiteral("g")));
        QVERIFY(!evaluator()->definitions().hasUserUnit(QStringLiteral("qu")));
        QCOMPARE(descriptionOf(evaluator(), QStringLiteral("f:f")), QStringLiteral("Global User Function"));
        QCOMPARE(evaluated(evaluator(), QStringLiteral("own")), QStringLiteral("5"));
        // Must be accepted now, which shows that g is gone both as a definition and as a protected
        // name.
        enter(window, QStringLiteral("g=9"));
        QCOMPARE(evaluated(evaluator(), QStringLiteral("g")), QStringLiteral("9"));
    }
};

QUARK_TEST_MAIN(TestUserDefinitions)
#include "tst_userdefinitions.moc"
