// The editor's cost per keystroke and the constant search's cost per refill.
//
// Keystroke: a typical 40-character line ends in "s"; typing "i" runs the
// typing rules, re-highlights the line, computes the preview with its result
// lines and, on the next pass of the event loop, narrows the completion list
// to "si" and places it; the passes after it paint the editor and the list.
// Timed: the key press and the event loop's passes until one finds nothing
// to do; the line is put back between iterations untimed.
// Aim: at most 0.5 ms with the completion on.
//
// Keystroke keeping the list: the same line ending in "sq"; typing "r"
// leaves the list's one row ("sqrt"), size and place as they are, so the
// list is neither laid out nor painted again.
//
// Keystroke while the bounded save falls due: a window whose session holds
// 10,000 entries; after a burst of entries the deferred save falls due at
// its bound (one second after the first unsaved change) while the next line
// is typed. Timed: the key press, the save's request and the event loop's
// passes until idle (the save is taken there when due). Argument 1: the
// bound has passed, the save runs in the timed passes; 0: the same with the
// save still saveDelayMs away. The session has been saved before (its
// entries' texts are kept from the saves that followed them). Between
// keystrokes, untimed, both rows wait for the writer to write the same body
// (in row 0 a save of it is queued there), so that both keystrokes start
// after the same write and the same sleep of the window thread. The save
// should not show: /1 as /0. Counted around each timed part, per keystroke:
// the window thread's minor page faults (window_minflt) and its voluntary
// and involuntary context switches (window_vcsw, window_ivcsw), so that a
// save that costs the window thread shows its cause in the row.
//
// Refill: the constant search with the one-letter search text "e" refills
// its list from the 394 constants. Aim: under 5 ms.
//
// Reported per call over repetitions: minimum and median.
#include "editor/constantcompletion.h"
#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowpersistence.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"

#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

#include <sys/resource.h>

namespace {

// 40 characters as the typing rules leave them; the last word is being typed.
const QString TypicalLine = QStringLiteral(u"12.5 \u00D7 sin(0.25) + \u221A(16) \u2212 3 / 4 \u00D7 7 + s");
// The typical line ending in a name whose list keeps its rows at the next key.
const QString KeptListLine = QStringLiteral(u"12.5 \u00D7 sin(0.25) + \u221A(16) \u2212 3 / 4 \u00D7 7 + sq");

struct EditorWindow {
    QWidget window;
    Editor *editor;

    EditorWindow()
    {
        window.resize(600, 200);
        editor = new Editor(&window);
        editor->setGeometry(10, 10, 580, 60);
        window.show();
        window.activateWindow();
        editor->setFocus();
        QCoreApplication::processEvents();
    }
};

// The window, made on first use; main drops it while the application
// object still exists.
std::unique_ptr<EditorWindow> &fixtureHolder()
{
    static std::unique_ptr<EditorWindow> window;
    return window;
}

EditorWindow &fixture()
{
    if (!fixtureHolder())
        fixtureHolder() = std::make_unique<EditorWindow>();
    return *fixtureHolder();
}

// Runs the event loop until a pass finds nothing to do (zero-interval
// timers started in one pass run in a later one; under a profiler they may
// need more passes than on their own).
void settle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 20 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

// Types `key` at the end of `line` (its text as the typing rules leave it),
// timed from the key press until the event loop is idle; the line is put
// back between iterations untimed. With `completing` false the completion
// is off: the same keystroke without the list.
void typeAtLineEnd(benchmark::State &state, const QString &line, const QString &key, bool completing)
{
    Editor *editor = fixture().editor;
    editor->setAutoCompletionEnabled(completing);
    // The preview's lines are taken by a receiver, as the window does.
    QString preview;
    const QMetaObject::Connection taken = QObject::connect(
        editor, &Editor::autoCalcMessageAvailable, editor, [&preview](const QString &message) { preview = message; });
    const int code = Qt::Key_A + (key.at(0).toUpper().unicode() - u'A');
    for (auto _ : state) {
        pauseTimedPart(state);
        editor->setText(line);
        editor->setCursorPosition(int(line.size()));
        settle();
        resumeTimedPart(state);

        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, key);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, key);
        QApplication::sendEvent(editor, &release);
        settle();
    }
    endMeasuredPart();
    QObject::disconnect(taken);
    // The list is made by the first completion that shows rows.
    const QTreeWidget *popup = editor->findChild<QTreeWidget *>(QStringLiteral("editorCompletionPopup"));
    if (editor->text().size() != line.size() + 1 || (popup && popup->isVisible()) != completing)
        state.SkipWithError("the keystroke did not reach the editor or opened no list");
}

// "s" to "si": the list narrows to other names and changes its size.
// range(0) = 0: the completion is off.
void BM_KeystrokeAtLineEnd(benchmark::State &state)
{
    typeAtLineEnd(state, TypicalLine, QStringLiteral("i"), state.range(0) != 0);
}
BENCHMARK(BM_KeystrokeAtLineEnd)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);

// "sq" to "sqr": the list keeps its one row, its size and its place.
void BM_KeystrokeKeepingTheList(benchmark::State &state)
{
    typeAtLineEnd(state, KeptListLine, QStringLiteral("r"), true);
}
BENCHMARK(BM_KeystrokeKeepingTheList)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);

// A main window whose session holds `Entries` entries, with the save
// bound's clock in the benchmark's hand.
struct SessionWindow {
    static constexpr int Entries = 10000;
    MainWindow *window = nullptr;
    qint64 now = 0;

    SessionWindow()
    {
        window = new MainWindow(false);
        window->persistence()->setClock([this] { return now; });
        Session *session = window->panes()->currentSession();
        session->setHistorySizeLimit(Entries);
        for (int k = 0; k < Entries; ++k) {
            const QString expression = QStringLiteral("%1 * 3.25 + sin(%1)").arg(k);
            session->addHistoryEntry(
                HistoryEntry(expression, Quantity(k), expression, HistoryEntryContext::current()));
        }
        // The saves that followed the entries as they were made have kept
        // their texts; one save stands for them.
        benchmark::DoNotOptimize(session->serializeToCompactJson().size());
        window->show();
        window->activateWindow();
        window->panes()->currentEditor()->setFocus();
        settle();
    }
    ~SessionWindow()
    {
        window->persistence()->cancelSave();
        waitForPendingSaves();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The calling thread's minor page faults and voluntary and involuntary
// context switches so far.
struct ThreadUsage {
    double minorFaults = 0;
    double voluntarySwitches = 0;
    double involuntarySwitches = 0;

    static ThreadUsage now()
    {
        struct rusage usage {};
        getrusage(RUSAGE_THREAD, &usage);
        return {double(usage.ru_minflt), double(usage.ru_nvcsw), double(usage.ru_nivcsw)};
    }
    ThreadUsage &operator+=(const ThreadUsage &other)
    {
        minorFaults += other.minorFaults;
        voluntarySwitches += other.voluntarySwitches;
        involuntarySwitches += other.involuntarySwitches;
        return *this;
    }
    ThreadUsage operator-(const ThreadUsage &other) const
    {
        return {minorFaults - other.minorFaults, voluntarySwitches - other.voluntarySwitches,
                involuntarySwitches - other.involuntarySwitches};
    }
};

std::unique_ptr<SessionWindow> &sessionWindowHolder()
{
    static std::unique_ptr<SessionWindow> window;
    return window;
}

void BM_KeystrokeWithBoundedSave(benchmark::State &state)
{
    if (!sessionWindowHolder())
        sessionWindowHolder() = std::make_unique<SessionWindow>();
    SessionWindow &fixture = *sessionWindowHolder();
    WindowPersistence *persistence = fixture.window->persistence();
    Editor *editor = fixture.window->panes()->currentEditor();
    editor->setAutoCompletionEnabled(true);
    Session &session = *fixture.window->panes()->currentSession();
    const QString sessionPath = sessionFilePathIn(
        QDir(sessionsFolderPath()), session.name.isEmpty() ? QStringLiteral("main") : session.name);
    const bool due = state.range(0) != 0;
    const QString key = QStringLiteral("i");
    int saves = 0;
    bool typed = false;
    // The window thread's usage in the timed parts, read just outside them.
    ThreadUsage timedUsage;
    ThreadUsage timedFrom;
    for (auto _ : state) {
        pauseTimedPart(state);
        if (typed)
            timedUsage += ThreadUsage::now() - timedFrom;
        // The save of the last keystroke was taken when its request is gone.
        if (typed && !persistence->isSaveRequested())
            ++saves;
        persistence->cancelSave();
        // Between two keystrokes the writer writes the body and the window
        // thread waits for it, in both rows: without a due save the same
        // body is written here, so that both keystrokes follow the same
        // write and the same wait (while the window thread sleeps, other
        // programs take its core and its caches).
        if (typed && !due)
            saveSessionAsync(session, sessionPath);
        typed = true;
        waitForPendingSaves();
        editor->setText(TypicalLine);
        editor->setCursorPosition(int(TypicalLine.size()));
        settle();
        // The first change of the burst; the bound is reached when the
        // save is next asked for, a second later.
        fixture.now += 10 * WindowPersistence::saveBoundMs;
        persistence->requestSave();
        if (due)
            fixture.now += WindowPersistence::saveBoundMs;
        timedFrom = ThreadUsage::now();
        resumeTimedPart(state);

        QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, key);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_I, Qt::NoModifier, key);
        QApplication::sendEvent(editor, &release);
        persistence->requestSave();
        settle();
    }
    endMeasuredPart();
    if (typed)
        timedUsage += ThreadUsage::now() - timedFrom;
    if (typed && !persistence->isSaveRequested())
        ++saves;
    const auto perKeystroke = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["window_minflt"] = perKeystroke(timedUsage.minorFaults);
    state.counters["window_vcsw"] = perKeystroke(timedUsage.voluntarySwitches);
    state.counters["window_ivcsw"] = perKeystroke(timedUsage.involuntarySwitches);
    persistence->cancelSave();
    waitForPendingSaves();
    settle();
    if (saves != (due ? int(state.iterations()) : 0) || editor->text().size() != TypicalLine.size() + 1)
        state.SkipWithError("the save was not taken as set up, or the key did not reach the editor");
}
BENCHMARK(BM_KeystrokeWithBoundedSave)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);

void BM_ConstantListRefill(benchmark::State &state)
{
    Editor *editor = fixture().editor;
    editor->setText(QString());
    settle();
    editor->setAutoCompletionEnabled(true);
    QMetaObject::invokeMethod(editor, "showConstantCompletion", Qt::DirectConnection);
    auto *search = editor->findChild<ConstantCompletion *>();
    auto *field = editor->findChild<QLineEdit *>(QStringLiteral("constantCompletionSearch"));
    if (!search || !field) {
        state.SkipWithError("the constant search did not open");
        return;
    }
    field->setText(QStringLiteral("e"));
    for (auto _ : state) {
        beginMeasuredPart();
        search->updateList();
        endMeasuredPart();
    }
    QMetaObject::invokeMethod(editor, "cancelConstantCompletion", Qt::DirectConnection);
    settle();
}
BENCHMARK(BM_ConstantListRefill)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QApplication app(argc, argv);
    Settings::instance()->numberFormatStyleStored = true;
    const int code = runRegisteredBenchmarks(argc, argv);
    fixtureHolder().reset();
    sessionWindowHolder().reset();
    return code;
}
