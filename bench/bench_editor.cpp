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
// after the same write and the same sleep of the window thread, and one
// calculation is added (a save of a session nobody changed writes nothing). The save
// should not show: /1 as /0. Counted around each timed part, per keystroke:
// the window thread's minor page faults (window_minflt) and its voluntary
// and involuntary context switches (window_vcsw, window_ivcsw), so that a
// save that costs the window thread shows its cause in the row.
// BM_KeystrokeBoundedSaveAlternating: the same two keystrokes alternating
// in random order within one run, each timed alone; minimum, median and
// their ratios; in the 10,000-entry session and in one of 10 entries.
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

#include "alternatingtiming.h"
#include "benchlines.h"
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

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
    const QChar k = key.at(0);
    const int code = k.isDigit() ? Qt::Key_0 + k.digitValue() : Qt::Key_A + (k.toUpper().unicode() - u'A');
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

// A digit typed at the end of the 10,000-character line, timed from the
// key press until the event loop is idle (the preview, the highlighting and
// the layout of the line, whatever of it runs on this thread); the line is
// put back between iterations untimed. Aim: well under 50 ms.
void BM_KeystrokeAtLongLineEnd(benchmark::State &state)
{
    typeAtLineEnd(state, longTypedLine(), QStringLiteral("5"), false);
}
BENCHMARK(BM_KeystrokeAtLongLineEnd)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

// The same line pasted into the empty editor (Ctrl+V), timed until idle.
void BM_PasteLongLine(benchmark::State &state)
{
    Editor *editor = fixture().editor;
    const QString line = longTypedLine();
    for (auto _ : state) {
        pauseTimedPart(state);
        editor->setText(QString());
        QGuiApplication::clipboard()->setText(line);
        settle();
        resumeTimedPart(state);
        editor->paste();
        settle();
    }
    endMeasuredPart();
    if (editor->text().size() < line.size() / 2)
        state.SkipWithError("the paste did not reach the editor");
}
BENCHMARK(BM_PasteLongLine)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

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

// A main window whose session holds `entries` entries, with the save
// bound's clock in the benchmark's hand.
struct SessionWindow {
    const int entries;
    MainWindow *window = nullptr;
    qint64 now = 0;

    explicit SessionWindow(int entryCount) : entries(entryCount)
    {
        window = new MainWindow(false);
        window->persistence()->setClock([this] { return now; });
        Session *session = window->panes()->currentSession();
        session->setHistorySizeLimit(entries);
        for (int k = 0; k < entries; ++k) {
            const QString expression = QStringLiteral("%1 * 3.25 + sin(%1)").arg(k);
            session->addHistoryEntry(HistoryEntry(expression, Quantity(k), expression,
                                                  EvalContext::fromSettings(*Settings::instance())));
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

// The session window of entries entries, made in place of one of another
// size.
SessionWindow &sessionWindowOf(int entries)
{
    std::unique_ptr<SessionWindow> &holder = sessionWindowHolder();
    if (holder && holder->entries != entries)
        holder.reset();
    if (!holder)
        holder = std::make_unique<SessionWindow>(entries);
    return *holder;
}

// Keystrokes at the end of the typical line in the window of a session of
// the given size, the bounded save due in the keystroke or not. Before each one,
// outside the timing, the session's body is written once and waited for: by
// the save the last keystroke took or, when it took none, by a save of the
// same body queued here. So every keystroke follows the same write and the
// same wait, whichever side the last one was.
class BoundedSaveKeystrokes
{
public:
    explicit BoundedSaveKeystrokes(int entries)
    {
        fixture = &sessionWindowOf(entries);
        persistence = fixture->window->persistence();
        editor = fixture->window->panes()->currentEditor();
        editor->setAutoCompletionEnabled(true);
        session = fixture->window->panes()->currentSession();
        sessionPath = sessionFilePathIn(QDir(sessionsFolderPath()),
                                        session->name.isEmpty() ? QStringLiteral("main") : session->name);
    }

    // Untimed: counts the last keystroke's save, writes the body when that
    // keystroke took no save, waits for the writer, puts the line back and
    // starts a burst whose bound has passed (due) or not.
    void prepare(bool due)
    {
        countLastKeystroke();
        persistence->cancelSave();
        if (typed && !lastDue)
            saveSessionAsync(*session, sessionPath);
        waitForPendingSaves();
        editor->setText(TypicalLine);
        editor->setCursorPosition(int(TypicalLine.size()));
        settle();
        // The first change of the burst, a calculation (the full ring gives
        // its oldest entry way), so that the save has a change to write; the
        // bound is reached when the save is next asked for, a second later.
        const QString expression = QStringLiteral("%1 * 3.25 + sin(%1)").arg(++calculated);
        session->addHistoryEntry(
            HistoryEntry(expression, Quantity(calculated), expression, EvalContext::fromSettings(*Settings::instance())));
        fixture->now += 10 * WindowPersistence::saveBoundMs;
        persistence->requestSave();
        if (due)
            fixture->now += WindowPersistence::saveBoundMs;
        typed = true;
        lastDue = due;
    }

    // Timed: the key, the save's request and the event loop's passes.
    void press()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"));
        QApplication::sendEvent(editor, &release);
        persistence->requestSave();
        settle();
    }

    // Untimed: counts the last keystroke and drops the pending save; true
    // when every keystroke with a due save took it, none other took one and
    // every key reached the editor.
    bool finish()
    {
        countLastKeystroke();
        typed = false;
        persistence->cancelSave();
        waitForPendingSaves();
        settle();
        return savesTaken == dueKeystrokes && unduesTaken == 0 && keystrokes > 0
               && editor->text().size() == TypicalLine.size() + 1;
    }

private:
    // A keystroke took its save when its request is gone.
    void countLastKeystroke()
    {
        if (!typed)
            return;
        ++keystrokes;
        const bool taken = !persistence->isSaveRequested();
        if (lastDue) {
            ++dueKeystrokes;
            savesTaken += taken ? 1 : 0;
        } else {
            unduesTaken += taken ? 1 : 0;
        }
    }

    SessionWindow *fixture = nullptr;
    WindowPersistence *persistence = nullptr;
    Editor *editor = nullptr;
    Session *session = nullptr;
    QString sessionPath;
    bool typed = false;
    bool lastDue = false;
    int calculated = 0;
    int keystrokes = 0;
    int dueKeystrokes = 0;
    int savesTaken = 0;
    int unduesTaken = 0;
};

void BM_KeystrokeWithBoundedSave(benchmark::State &state)
{
    BoundedSaveKeystrokes keystrokes(10000);
    const bool due = state.range(0) != 0;
    bool typed = false;
    // The window thread's usage in the timed parts, read just outside them.
    ThreadUsage timedUsage;
    ThreadUsage timedFrom;
    for (auto _ : state) {
        pauseTimedPart(state);
        if (typed)
            timedUsage += ThreadUsage::now() - timedFrom;
        keystrokes.prepare(due);
        typed = true;
        timedFrom = ThreadUsage::now();
        resumeTimedPart(state);
        keystrokes.press();
    }
    endMeasuredPart();
    if (typed)
        timedUsage += ThreadUsage::now() - timedFrom;
    const auto perKeystroke = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["window_minflt"] = perKeystroke(timedUsage.minorFaults);
    state.counters["window_vcsw"] = perKeystroke(timedUsage.voluntarySwitches);
    state.counters["window_ivcsw"] = perKeystroke(timedUsage.involuntarySwitches);
    if (!keystrokes.finish())
        state.SkipWithError("the save was not taken as set up, or the key did not reach the editor");
}
BENCHMARK(BM_KeystrokeWithBoundedSave)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);

// The two sides of the keystroke above in one run: in each of many rounds a
// keystroke with the save due and one without, in an order drawn at random,
// each timed alone, so that a change of machine load or clock touches both
// alike. Reported: the minimum and median of each side's keystrokes and the
// ratios (with save / without). Argument: the entries of the session (the
// 10,000 of the rows above, and a short session whose save writes next to
// nothing, for the cost of a save whatever its size).
void BM_KeystrokeBoundedSaveAlternating(benchmark::State &state)
{
    constexpr int Rounds = 200;
    BoundedSaveKeystrokes keystrokes(int(state.range(0)));
    std::mt19937 order(12345);
    std::vector<double> withSave;
    std::vector<double> withoutSave;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            const bool dueFirst = (order() & 1u) != 0;
            for (const bool due : {dueFirst, !dueFirst}) {
                keystrokes.prepare(due);
                beginMeasuredPart();
                const auto t0 = std::chrono::steady_clock::now();
                keystrokes.press();
                const auto t1 = std::chrono::steady_clock::now();
                endMeasuredPart();
                (due ? withSave : withoutSave).push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
        }
    }
    if (!keystrokes.finish()) {
        state.SkipWithError("the save was not taken as set up, or the key did not reach the editor");
        return;
    }
    const double saveMin = *std::min_element(withSave.begin(), withSave.end());
    const double plainMin = *std::min_element(withoutSave.begin(), withoutSave.end());
    state.counters["save_min_us"] = saveMin;
    state.counters["save_median_us"] = median(withSave);
    state.counters["nosave_min_us"] = plainMin;
    state.counters["nosave_median_us"] = median(withoutSave);
    state.counters["ratio_min"] = saveMin / plainMin;
    state.counters["ratio_median"] = median(withSave) / median(withoutSave);
}
BENCHMARK(BM_KeystrokeBoundedSaveAlternating)->Arg(10000)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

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
