// The history view's two refresh costs: one new calculation reaching a view
// that already shows a full window of 800 entries, and showing a restored
// 10,000-entry session from scratch (and the editor taking it); and one tick
// of its scroll animation with the fading bands and the hover buttons painted;
// the heap a view and a saved session's history add per 1,000 calculations;
// the export of a whole history of 800, 10,000 and 100,000 entries.
#include "display/resultdisplay.h"
#include "display/sessionexport.h"
#include "editor/syntaxhighlighter.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "historyentry.h"
#include "rawhistory.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"

#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

#ifdef QUARK_CALCULATOR_BINARY
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <xcb/xcb.h>
#endif

namespace {

// Calculations with distinct expression lines, evaluated once up front.
QList<HistoryEntry> makeEntries(int count)
{
    Evaluator evaluator;
    const EvalContext context = EvalContext::fromSettings(*Settings::instance());
    defineBuiltInVariables(evaluator, context);
    QList<HistoryEntry> entries;
    entries.reserve(count);
    for (int k = 0; k < count; ++k) {
        const QString typed = QStringLiteral("%1 * 3.25 + sqrt(%2)").arg(k).arg(k % 17 + 2);
        evaluator.setExpression(evaluator.normalizeInput(typed, context));
        const Quantity result = evaluator.evaluateAndStoreAns(context);
        entries.append(HistoryEntry(typed, result, evaluator.interpretedExpression(), context));
    }
    return entries;
}

// The body of a saved session of count calculations, unlimited history.
QJsonObject restoredBody(int count)
{
    Session source;
    source.setHistorySizeLimit(0);
    for (const HistoryEntry &entry : makeEntries(count))
        source.addHistoryEntry(entry);
    QJsonObject body;
    source.serialize(body);
    return body;
}

// (1) One calculation appended to a view showing 800 entries: the window is
// full, so the oldest shown entry goes and the new one is formatted and
// appended. Arg 0: the entry is formatted; arg 1: it carries stored lines.
void BM_AppendToFullWindow(benchmark::State &state)
{
    const bool stored = state.range(0) != 0;
    static const QList<HistoryEntry> pool = makeEntries(1000);
    Session session;
    session.setHistorySizeLimit(0);
    int next = 0;
    auto entryAt = [&](int k) {
        HistoryEntry entry = pool.at(k % pool.size());
        if (stored)
            entry.setRenderedLines(
                ResultDisplay::entryLines(entry, session.evaluator.get(), EvalContext::fromSettings(*Settings::instance())));
        return entry;
    };
    for (; next < ResultDisplay::MaximumShownEntries; ++next)
        session.addHistoryEntry(entryAt(next));
    ResultDisplay display;
    display.resize(600, 800);
    display.setSession(&session);
    for (auto _ : state) {
        state.PauseTiming();
        const HistoryEntry entry = entryAt(next++);
        state.ResumeTiming();
        session.addHistoryEntry(entry);
        display.refresh();
    }
    benchmark::DoNotOptimize(display.document()->blockCount());
}
BENCHMARK(BM_AppendToFullWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// (2) A restored session of 10,000 calculations, unlimited history: the
// view is pointed at it and filled from scratch. The body is read before
// the clock runs; the entries are parsed (materialised) inside it.
void BM_ShowRestoredSession(benchmark::State &state)
{
    const QJsonObject body = restoredBody(10000);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->deSerialize(body);
        auto display = std::make_unique<ResultDisplay>();
        display->resize(600, 800);
        state.ResumeTiming();
        display->setSession(session.get());
        benchmark::DoNotOptimize(display->document()->blockCount());
        state.PauseTiming();
        display.reset();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowRestoredSession)->Unit(benchmark::kMillisecond);

// (2b) A saved 10,000-entry session as the window restores it: the file
// read and checked, the body read into a session and the view filled, the
// entries carrying their stored lines as saved ones do. Then one new
// calculation appended to that view, which must not rebuild the 800 shown
// entries (counter "rebuilt": 1 when it did).
void BM_RestoredSessionFileToShownHistory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("restored.json"));
    {
        Session source;
        source.setHistorySizeLimit(0);
        for (HistoryEntry entry : makeEntries(10000)) {
            entry.setRenderedLines(
                ResultDisplay::entryLines(entry, source.evaluator.get(), EvalContext::fromSettings(*Settings::instance())));
            source.addHistoryEntry(entry);
        }
        QJsonObject body;
        source.serialize(body);
        if (!writeJsonFileAtomically(body, path, 0)) {
            state.SkipWithError("the session file was not written");
            return;
        }
    }
    const HistoryEntry next = makeEntries(1).constFirst();
    double rebuilt = 0;
    for (auto _ : state) {
        SessionFileBody body;
        readSessionFileBody(path, &body);
        auto session = std::make_unique<Session>();
        session->deSerialize(body);
        auto display = std::make_unique<ResultDisplay>();
        display->resize(600, 800);
        display->setSession(session.get());
        benchmark::DoNotOptimize(display->document()->blockCount());
        state.PauseTiming();
        const int blocks = display->document()->blockCount();
        // A mark inside the shown entries survives only an incremental change.
        QTextCursor cursor(display->document()->findBlockByNumber(blocks / 2));
        cursor.insertText(QStringLiteral("marker "));
        session->addHistoryEntry(next);
        display->refresh();
        rebuilt = display->document()->toPlainText().contains(QStringLiteral("marker ")) ? 0 : 1;
        benchmark::DoNotOptimize(blocks);
        display.reset();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["rebuilt"] = rebuilt;
}
BENCHMARK(BM_RestoredSessionFileToShownHistory)->Unit(benchmark::kMillisecond);

// (2c) The editor pointed at a restored 10,000-entry session, as the window
// does next to the view: its recall list takes every expression, which must
// not parse the stored entries.
void BM_EditorTakesRestoredSession(benchmark::State &state)
{
    const QJsonObject body = restoredBody(10000);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->deSerialize(body);
        auto editor = std::make_unique<Editor>();
        state.ResumeTiming();
        editor->setSession(session.get());
        state.PauseTiming();
        editor.reset();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorTakesRestoredSession)->Unit(benchmark::kMillisecond);

// (3) One tick of a page animation on a view of 800 two-line entries: the
// view moves two lines and repaints at once, with both fading bands and the
// four buttons of a hovered entry. Ticks alternate down and up so that the
// hovered entry stays in view. A tick must stay well inside its 16 ms.
void BM_ScrollAnimationTick(benchmark::State &state)
{
    Session session;
    session.setHistorySizeLimit(0);
    for (int k = 0; k < ResultDisplay::MaximumShownEntries; ++k) {
        const QString expression = QStringLiteral("%1 * 3").arg(k);
        HistoryEntry entry(expression, Quantity(3 * k), expression, HistoryEntryContext());
        entry.setRenderedLines({expression, QStringLiteral("= %1").arg(3 * k)});
        session.addHistoryEntry(entry);
    }
    ResultDisplay display;
    display.resize(600, 800);
    display.show();
    display.setSession(&session);
    display.rehighlight();
    display.setScrollValue(1200);
    // Hover the entry in the middle of the view, as the pointer would.
    const QPoint middle(20, display.viewport()->height() / 2);
    QMouseEvent move(QEvent::MouseMove, QPointF(middle), QPointF(display.viewport()->mapToGlobal(middle)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(display.viewport(), &move);
    if (display.currentHoveredEntry() < 0) {
        state.SkipWithError("no entry under the pointer");
        return;
    }
    // The viewport is rendered into one reused pixmap: a full paint of the
    // view, exposed on screen or not.
    QPixmap canvas(display.viewport()->size());
    int direction = 1;
    for (auto _ : state) {
        display.scrollLines(2 * direction);
        display.viewport()->render(&canvas);
        direction = -direction;
    }
    benchmark::DoNotOptimize(display.verticalScrollBar()->value());
}
BENCHMARK(BM_ScrollAnimationTick)->Unit(benchmark::kMillisecond);

// (4) The heap a view adds per 1,000 calculations: 5,000 distinct entries
// appended one by one to an unlimited session shown in a view kept at its
// end, each followed by a paint of the viewport, as typing does. The heap in
// use (mallinfo2) is read after every thousand. Arg 0: the session alone
// (no view), for comparison; arg 1: with the view. Reported: growth per
// 1,000 entries (minimum and median over the five thousands).
void BM_HistoryViewHeapPerThousand(benchmark::State &state)
{
    const bool withView = state.range(0) != 0;
    static const QList<HistoryEntry> pool = makeEntries(1000);
    std::vector<double> growthMB;
    for (auto _ : state) {
        Session session;
        session.setHistorySizeLimit(0);
        std::unique_ptr<ResultDisplay> display;
        std::unique_ptr<QPixmap> canvas;
        if (withView) {
            display = std::make_unique<ResultDisplay>();
            display->resize(600, 800);
            display->show();
            display->setSession(&session);
            canvas = std::make_unique<QPixmap>(display->viewport()->size());
        }
        QCoreApplication::processEvents();
        malloc_trim(0);
        double last = double(mallinfo2().uordblks);
        for (int k = 0; k < 5000; ++k) {
            HistoryEntry entry = pool.at(k % pool.size());
            // Distinct texts, as typed lines are.
            entry.setExpression(QStringLiteral("%1+%2*7").arg(k).arg(k % 97));
            session.addHistoryEntry(entry);
            if (display) {
                display->refresh();
                display->setScrollValue(INT_MAX);
                display->viewport()->render(canvas.get());
            }
            if ((k + 1) % 1000 == 0) {
                QCoreApplication::processEvents();
                const double now = double(mallinfo2().uordblks);
                growthMB.push_back((now - last) / 1e6);
                last = now;
            }
        }
    }
    std::sort(growthMB.begin(), growthMB.end());
    state.counters["growth_per_1000_min_MB"] = growthMB.front();
    state.counters["growth_per_1000_median_MB"] = growthMB[growthMB.size() / 2];
    state.counters["growth_per_1000_max_MB"] = growthMB.back();
}
BENCHMARK(BM_HistoryViewHeapPerThousand)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// The resident memory of this process and its peak since the peak was last
// reset, in MB (VmRSS, VmHWM); -1 when unknown.
double statusMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Sets the peak resident memory back to the resident memory of now.
bool resetPeakResidentMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// (5) The export of a session's whole history, as Session > Export writes
// it: arg 0 plain text, 1 HTML; arg 1 the entries, calculations that carry
// their result lines as the window's calculations do (distinct
// expressions), with unlimited history. Timed: from the start of the export
// to the file written whole through the atomic writer (a file of a folder
// of its own), with the application's event loop turning all the while, as
// it does in the window. Reported beside the time: the file's size, how far
// the resident memory rose above its level before the export at its peak
// (output_MB, peak_rss_growth_MB), and the longest time the event loop did
// not turn during the export (gui_block_max_ms): a timer of 1 ms notes every
// turn, and the longest gap between two turns, or between the last one and
// the end, is the longest the window would not have answered. With 800
// entries the view's own document shows all of them, so
// BM_ExportViewDocument times the former export of the same entries: the
// view's document written out.
Session &exportSession(int entries)
{
    static std::unique_ptr<Session> session;
    static int made = -1;
    if (made != entries) {
        static const QList<HistoryEntry> pool = makeEntries(1000);
        session = std::make_unique<Session>();
        session->setHistorySizeLimit(0);
        const EvalContext now = EvalContext::fromSettings(*Settings::instance());
        for (int k = 0; k < entries; ++k) {
            HistoryEntry entry = pool.at(k % pool.size());
            entry.setExpression(QStringLiteral("%1 * 3.25 + sqrt(%2)").arg(k).arg(k % 17 + 2));
            entry.setRenderedLines(ResultDisplay::entryLines(entry, session->evaluator.get(), now));
            session->addHistoryEntry(entry);
        }
        made = entries;
    }
    return *session;
}

// What one export gave: the file was written, and the longest time the event
// loop did not turn, in milliseconds.
struct ExportRun {
    bool written = false;
    double longestBlockMs = 0;
};

// The end of an export: whether it wrote its file.
using ExportDone = std::function<void(bool written)>;

// Runs one export while the event loop turns: start, on the loop's first
// turn, starts it and has done called at its end.
ExportRun exportWhileLoopTurns(const std::function<void(const ExportDone &done)> &start)
{
    ExportRun run;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastTurn = 0;
    qint64 longest = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTurn);
        lastTurn = now;
    });
    QTimer::singleShot(0, &loop, [&] {
        start([&](bool written) {
            run.written = written;
            loop.quit();
        });
    });
    clock.start();
    probe.start();
    loop.exec();
    probe.stop();
    longest = std::max(longest, clock.nsecsElapsed() - lastTurn);
    run.longestBlockMs = double(longest) / 1e6;
    return run;
}

// Times exports to a file of a folder of its own with the counters above;
// start as for exportWhileLoopTurns, the path given.
void timeExports(benchmark::State &state, const QString &fileName,
                 const std::function<void(const QString &path, const ExportDone &done)> &start)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    double outputMB = 0;
    double peakGrowthMB = 0;
    double longestBlockMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        malloc_trim(0);
        const double before = statusMB("VmRSS:");
        const bool peakReset = resetPeakResidentMemory();
        state.ResumeTiming();
        const ExportRun run = exportWhileLoopTurns([&](const ExportDone &done) { start(path, done); });
        state.PauseTiming();
        if (!run.written) {
            state.SkipWithError("the export was not written");
            break;
        }
        outputMB = double(QFileInfo(path).size()) / 1e6;
        if (peakReset)
            peakGrowthMB = std::max(peakGrowthMB, statusMB("VmHWM:") - before);
        longestBlockMs = std::max(longestBlockMs, run.longestBlockMs);
        state.ResumeTiming();
    }
    state.counters["output_MB"] = outputMB;
    state.counters["peak_rss_growth_MB"] = peakGrowthMB;
    state.counters["gui_block_max_ms"] = longestBlockMs;
}

// Calls done with the export's outcome once it has ended.
void whenFinished(SessionExport *job, const ExportDone &done)
{
    QObject::connect(job, &SessionExport::finished, job, [done](bool written) { done(written); });
}

void BM_ExportHistory(benchmark::State &state)
{
    const bool html = state.range(0) != 0;
    Session &session = exportSession(int(state.range(1)));
    ResultDisplay display;
    display.resize(600, 800);
    display.setSession(&session);
    timeExports(state, html ? QStringLiteral("history.html") : QStringLiteral("history.txt"),
                [&](const QString &path, const ExportDone &done) {
                    whenFinished(SessionExport::startHistory(
                                     session, html ? SessionExport::Form::Html : SessionExport::Form::PlainText,
                                     display.options(), display.syntaxHighlighter()->scheme(), path),
                                 done);
                });
}
// Five repetitions, each reported on its own to a file (--benchmark_out), so
// that runs of two builds taken in turn give one minimum and one median.
void withRepetitionsOnRecord(benchmark::internal::Benchmark *bench)
{
    bench->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}
BENCHMARK(BM_ExportHistory)
    ->Args({0, 800})->Args({1, 800})->Args({0, 10000})->Args({1, 10000})->Args({0, 100000})->Args({1, 100000})
    ->Apply(withRepetitionsOnRecord);

// The JSON export of the same sessions (the session's body, indented), the
// session saved once before, as the window saves it after a calculation.
void BM_ExportSessionJson(benchmark::State &state)
{
    Session &session = exportSession(int(state.range(0)));
    benchmark::DoNotOptimize(session.serializeToCompactJson().size());
    timeExports(state, QStringLiteral("session.json"), [&](const QString &path, const ExportDone &done) {
        whenFinished(SessionExport::startJson(session, path), done);
    });
}
BENCHMARK(BM_ExportSessionJson)->Arg(800)->Arg(10000)->Arg(100000)->Apply(withRepetitionsOnRecord);

void BM_ExportViewDocument(benchmark::State &state)
{
    const bool html = state.range(0) != 0;
    Session &session = exportSession(ResultDisplay::MaximumShownEntries);
    ResultDisplay display;
    display.resize(600, 800);
    display.setSession(&session);
    for (auto _ : state) {
        const QByteArray bytes = html ? display.syntaxHighlighter()->asHtml().toUtf8()
                                      : display.document()->toPlainText().toUtf8();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ExportViewDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

// The heap in use, blocks the allocator maps on their own included.
double heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// (5) The heap a session's history takes per 1,000 calculations with the
// texts its saves keep: 5,000 distinct entries appended one by one to an
// unlimited session (no view), the heap in use read after every thousand,
// blocks mapped on their own included (the history's list among them).
// Arg 0: no save; arg 1: the body's text made after every tenth entry, as
// the saves during typing make it (each entry keeps its text from then on,
// and the session the texts of its last body). Reported: growth per 1,000
// entries (minimum, median, maximum over the five thousands, and the mean
// over all five).
void BM_SessionHeapPerThousand(benchmark::State &state)
{
    const bool saving = state.range(0) != 0;
    static const QList<HistoryEntry> pool = makeEntries(1000);
    std::vector<double> growthMB;
    double meanMB = 0;
    for (auto _ : state) {
        Session session;
        session.setHistorySizeLimit(0);
        malloc_trim(0);
        const double first = heapInUseBytes();
        double last = first;
        for (int k = 0; k < 5000; ++k) {
            HistoryEntry entry = pool.at(k % pool.size());
            // Distinct texts, as typed lines are.
            entry.setExpression(QStringLiteral("%1+%2*7").arg(k).arg(k % 97));
            session.addHistoryEntry(entry);
            if (saving && (k + 1) % 10 == 0)
                benchmark::DoNotOptimize(session.serializeToCompactJson().size());
            if ((k + 1) % 1000 == 0) {
                const double now = heapInUseBytes();
                growthMB.push_back((now - last) / 1e6);
                last = now;
            }
        }
        meanMB = (last - first) / 5e6;
    }
    std::sort(growthMB.begin(), growthMB.end());
    state.counters["growth_per_1000_min_MB"] = growthMB.front();
    state.counters["growth_per_1000_median_MB"] = growthMB[growthMB.size() / 2];
    state.counters["growth_per_1000_max_MB"] = growthMB.back();
    state.counters["growth_per_1000_mean_MB"] = meanMB;
}
BENCHMARK(BM_SessionHeapPerThousand)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);


} // namespace

// ---- process start to the first exposed window -------------------------------------------------
//
// Starts the calculator binary on a private Xvfb server and measures the
// time from QProcess::start to the moment a top-level window of the server
// becomes viewable (mapped with all its ancestors), polled over xcb every
// millisecond. Each run gets a fresh home folder with a settings file that
// already knows the number format style, and no saved sessions.

#ifdef QUARK_CALCULATOR_BINARY

namespace {

bool anyViewableTopLevel(xcb_connection_t *connection, xcb_window_t root)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return false;
    bool viewable = false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count && !viewable; ++i) {
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        if (attributes) {
            viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE && !attributes->override_redirect;
            free(attributes);
        }
    }
    free(tree);
    return viewable;
}

void BM_ProcessStartToFirstExposedWindow(benchmark::State &state)
{
    const QString display = QStringLiteral(":97");
    QProcess server;
    server.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
    if (!server.waitForStarted(5000)) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    xcb_connection_t *connection = nullptr;
    for (int attempt = 0; attempt < 200; ++attempt) {
        connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (!xcb_connection_has_error(connection))
            break;
        xcb_disconnect(connection);
        connection = nullptr;
        QThread::msleep(25);
    }
    if (!connection) {
        state.SkipWithError("no connection to Xvfb");
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    for (auto _ : state) {
        QTemporaryDir home;
        const QString appData = home.filePath(QStringLiteral("data/Quarkulator"));
        QDir().mkpath(appData);
        {
            QSettings ini(appData + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("ConfigVersion"), 1200);
            ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QUARKULATOR_TEST_SKIP_UPDATE_CHECK"), QStringLiteral("1"));
        QProcess calculator;
        calculator.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        calculator.start(QStringLiteral(QUARK_CALCULATOR_BINARY), {});
        bool shown = false;
        while (clock.elapsed() < 20000) {
            if (anyViewableTopLevel(connection, root)) {
                shown = true;
                break;
            }
            QThread::usleep(500);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        ::kill(pid_t(calculator.processId()), SIGTERM);
        calculator.waitForFinished(10000);
        if (!shown) {
            state.SkipWithError("no window appeared within 20 s");
            break;
        }
        // Let the server drop the closed window before the next run.
        while (anyViewableTopLevel(connection, root))
            QThread::msleep(2);
    }
    xcb_disconnect(connection);
    server.terminate();
    server.waitForFinished(5000);
}
BENCHMARK(BM_ProcessStartToFirstExposedWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
#endif

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
    QApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
