// The start-up restore of a saved layout: three windows holding thirty
// sessions of 1,000 history entries each. The first window is split in four
// panes, the other two in three, so ten sessions are shown (and read at
// start-up) and twenty wait in their files until first used. Timed: from the
// construction of the first window, restoring, until it is shown; the
// further windows finish restoring and are closed with the clock paused.
// The aim is the first window shown within 300 ms.
//
// Damaged layouts: reading the document (parseLayoutDocument) of a window
// whose root is a chain of 400 nested splits, of one pane with 32,000 tabs
// and of 32,000 one-tab panes side by side, and, in rows of their own, of
// the layouts that stalled a start: a pane beside 32,000 empty splits and
// 300 one-tab windows. Then the restore of each but the side-by-side panes
// up to the first window shown: the sessions' files are missing but for
// the shown ones, as after a crash of the disk, and the 300 windows become
// the 16 a start opens, the further ones built before the first one shows.
// The aim is a second for each. The restore rows also report the resident
// memory the restore adds (rss_growth_MB: VmRSS with the window shown less
// VmRSS before it was built, freed memory handed back to the system
// first). For the 32,000 tabs, each a session that waits for its file with
// its evaluator still empty, the aim is at most 2 MB per 1,000 tabs.
//
// Reported per restore or read over repetitions: minimum and median.
#include "historyentry.h"
#include "mainwindow/layoutdocument.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"

#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

constexpr int sessionCount = 30;
constexpr int entriesPerSession = 1000;

// The session files of the sessions folder removed.
void removeSessionFiles()
{
    QDir folder(sessionsFolderPath());
    for (const QString &f : folder.entryList(QDir::Files))
        folder.remove(f);
}

QString sessionName(int i) { return QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')); }

// The thirty session files, written once.
void writeSessionFiles()
{
    ensureSessionsFolder();
    for (int i = 0; i < sessionCount; ++i) {
        Session session;
        session.setName(sessionName(i));
        for (int k = 0; k < entriesPerSession; ++k)
            session.addHistoryEntry(HistoryEntry(QStringLiteral("%1+%2").arg(k).arg(i), Quantity(k + i), QString(),
                                                 EvalContext::fromSettings(*Settings::instance())));
        QJsonObject body;
        session.serialize(body);
        QFile f(sessionFilePath(session.name));
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(body).toJson(QJsonDocument::Compact)) <= 0)
            qFatal("cannot write the session files");
    }
}

QJsonObject pane(int i)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                       {QStringLiteral("active"), sessionName(i)},
                       {QStringLiteral("tabs"), QJsonArray{QJsonObject{{QStringLiteral("name"), sessionName(i)}}}}};
}

// A window of ten sessions, `panes` of them shown side by side; the others
// are tabs of the first pane.
QJsonObject window(int index, int first, int panes)
{
    QJsonArray children, sizes, all;
    for (int i = first; i < first + 10; ++i)
        all.append(QJsonObject{{QStringLiteral("name"), sessionName(i)}});
    for (int p = 0; p < panes; ++p) {
        QJsonObject node = pane(first + p);
        if (p == 0) {
            QJsonArray tabs{QJsonObject{{QStringLiteral("name"), sessionName(first)}}};
            for (int i = first + panes; i < first + 10; ++i)
                tabs.append(QJsonObject{{QStringLiteral("name"), sessionName(i)}});
            node.insert(QStringLiteral("tabs"), tabs);
        }
        children.append(node);
        sizes.append(200);
    }
    const QJsonObject root{{QStringLiteral("type"), QStringLiteral("split")},
                           {QStringLiteral("orientation"), QStringLiteral("horizontal")},
                           {QStringLiteral("sizes"), sizes},
                           {QStringLiteral("children"), children},
                           {QStringLiteral("active"), sessionName(first)},
                           {QStringLiteral("tabs"), all}};
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("window-%1").arg(index)},
                       {QStringLiteral("active"), index == 0},
                       {QStringLiteral("root"), root}};
}

QString layoutDocument()
{
    const QJsonObject document{
        {QStringLiteral("scheme"), 1},
        {QStringLiteral("kind"), QStringLiteral("session-layout")},
        {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
        {QStringLiteral("windows"), QJsonArray{window(0, 0, 4), window(1, 10, 3), window(2, 20, 3)}}};
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

void BM_RestoreLayoutFirstWindowShown(benchmark::State &state)
{
    writeSessionFiles();
    const QString document = layoutDocument();
    Settings *settings = Settings::instance();
    settings->numberFormatStyleStored = true;
    for (auto _ : state) {
        state.PauseTiming();
        settings->sessionLayoutJson = document;
        layoutWindowsCreated() = false;
        state.ResumeTiming();

        auto *first = new MainWindow(true);
        first->showWhenReady();
        while (!first->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        state.PauseTiming();
        while (isAnyWindowRestoring() || WindowRegistry::liveWindows().size() < 3)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (first->panes()->displays().size() != 4)
            state.SkipWithError("the first window did not restore its four panes");
        waitForPendingSaves();
        for (MainWindow *w : WindowRegistry::liveWindows())
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreLayoutFirstWindowShown)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(withMinimum);

// ---- damaged layouts ----

enum DamagedLayout { NestedSplits = 0, ManyTabs = 1, ManyPanes = 2, EmptySplits = 3, ManyWindows = 4 };

constexpr int manyCount = 32000;
constexpr int windowCount = 300;

QJsonObject onePane(const QJsonArray &tabs, const QString &active)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                       {QStringLiteral("active"), active},
                       {QStringLiteral("tabs"), tabs}};
}

QJsonObject tabEntry(const QString &name) { return QJsonObject{{QStringLiteral("name"), name}}; }

QString damagedName(int i) { return QStringLiteral("d%1").arg(i); }

QJsonObject windowObject(int index, const QJsonObject &root)
{
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("window-%1").arg(index)},
                       {QStringLiteral("active"), index == 0},
                       {QStringLiteral("root"), root}};
}

// 400 nested splits (each a pane and the next split), 32,000 tabs in one
// pane, 32,000 one-tab panes, the pane "d0" before 32,000 empty splits, or
// 300 windows of one tab each; pane, tab or window i names session "d<i>".
QByteArray damagedDocument(DamagedLayout kind)
{
    QJsonArray windows;
    if (kind == ManyWindows) {
        for (int i = 0; i < windowCount; ++i) {
            const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                                   {QStringLiteral("active"), damagedName(i)},
                                   {QStringLiteral("tabs"), QJsonArray{tabEntry(damagedName(i))}}};
            windows.append(windowObject(i, root));
        }
    } else {
        QJsonObject root;
        QJsonArray all;
        if (kind == NestedSplits) {
            constexpr int depth = 400;
            for (int i = 0; i <= depth; ++i)
                all.append(tabEntry(damagedName(i)));
            QJsonObject node = onePane(QJsonArray{tabEntry(damagedName(depth))}, damagedName(depth));
            for (int i = depth - 1; i >= 0; --i)
                node = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                   {QStringLiteral("orientation"), QStringLiteral("horizontal")},
                                   {QStringLiteral("sizes"), QJsonArray{100, 100}},
                                   {QStringLiteral("children"),
                                    QJsonArray{onePane(QJsonArray{tabEntry(damagedName(i))}, damagedName(i)), node}}};
            root = node;
        } else if (kind == EmptySplits) {
            all.append(tabEntry(damagedName(0)));
            QJsonArray children{onePane(all, damagedName(0))};
            for (int i = 0; i < manyCount; ++i)
                children.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                            {QStringLiteral("children"), QJsonArray{}}});
            root = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                               {QStringLiteral("orientation"), QStringLiteral("horizontal")},
                               {QStringLiteral("children"), children}};
        } else {
            QJsonArray children, sizes;
            for (int i = 0; i < manyCount; ++i) {
                all.append(tabEntry(damagedName(i)));
                if (kind == ManyPanes) {
                    children.append(onePane(QJsonArray{tabEntry(damagedName(i))}, damagedName(i)));
                    sizes.append(10);
                }
            }
            root = kind == ManyTabs ? QJsonObject{{QStringLiteral("type"), QStringLiteral("tabs")}}
                                    : QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                                  {QStringLiteral("orientation"), QStringLiteral("horizontal")},
                                                  {QStringLiteral("sizes"), sizes},
                                                  {QStringLiteral("children"), children}};
        }
        root.insert(QStringLiteral("active"), damagedName(0));
        root.insert(QStringLiteral("tabs"), all);
        windows.append(windowObject(0, root));
    }
    const QJsonObject document{{QStringLiteral("scheme"), 1},
                               {QStringLiteral("kind"), QStringLiteral("session-layout")},
                               {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                               {QStringLiteral("windows"), windows}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

void BM_ReadDamagedLayout(benchmark::State &state)
{
    const QByteArray document = damagedDocument(DamagedLayout(state.range(0)));
    const QString folder = sessionsFolderPath();
    for (auto _ : state) {
        const LayoutParseResult parsed = parseLayoutDocument(document, folder);
        if (!parsed.accepted())
            state.SkipWithError("the document was refused");
        benchmark::DoNotOptimize(parsed.layout.items.size());
    }
}
BENCHMARK(BM_ReadDamagedLayout)
    ->ArgName("nested400_tabs32000_panes32000")
    ->Arg(NestedSplits)
    ->Arg(ManyTabs)
    ->Arg(ManyPanes)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);

// The layouts that stalled a start: the same reading, rows of their own.
void BM_ReadStallingLayout(benchmark::State &state) { BM_ReadDamagedLayout(state); }
BENCHMARK(BM_ReadStallingLayout)
    ->ArgName("emptysplits32000_windows300")
    ->Arg(EmptySplits)
    ->Arg(ManyWindows)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);

// The resident memory of this process in MB (VmRSS), or -1.
double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void BM_RestoreDamagedLayoutWindowShown(benchmark::State &state)
{
    const DamagedLayout kind = DamagedLayout(state.range(0));
    const QString document = QString::fromUtf8(damagedDocument(kind));
    Settings *settings = Settings::instance();
    settings->numberFormatStyleStored = true;
    // The files of the sessions the panes show; the others are missing.
    const int shownFiles = kind == NestedSplits ? 9 : kind == ManyWindows ? windowCount : 1;
    for (auto _ : state) {
        state.PauseTiming();
        removeSessionFiles();
        for (int i = 0; i < shownFiles; ++i) {
            Session session;
            session.setName(damagedName(i));
            QJsonObject body;
            session.serialize(body);
            QFile f(sessionFilePath(session.name));
            if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(body).toJson(QJsonDocument::Compact)) <= 0)
                qFatal("cannot write the session files");
        }
        settings->sessionLayoutJson = document;
        layoutWindowsCreated() = false;
        malloc_trim(0);
        const double before = residentMB();
        state.ResumeTiming();

        auto *window = new MainWindow(true);
        window->showWhenReady();
        while (!window->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        state.PauseTiming();
        state.counters["rss_growth_MB"] = residentMB() - before;
        while (isAnyWindowRestoring())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (kind == ManyWindows && WindowRegistry::liveWindows().size() != LayoutLimits::MaxWindows)
            state.SkipWithError("the layout did not open as many windows as a start opens");
        waitForPendingSaves();
        for (MainWindow *w : WindowRegistry::liveWindows())
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreDamagedLayoutWindowShown)
    ->ArgName("nested400_tabs32000")
    ->Arg(NestedSplits)
    ->Arg(ManyTabs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(withMinimum);

void BM_RestoreStallingLayoutWindowShown(benchmark::State &state) { BM_RestoreDamagedLayoutWindowShown(state); }
BENCHMARK(BM_RestoreStallingLayoutWindowShown)
    ->ArgName("emptysplits32000_windows300")
    ->Arg(EmptySplits)
    ->Arg(ManyWindows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(withMinimum);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
