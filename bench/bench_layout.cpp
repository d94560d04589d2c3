// The start-up restore of a saved layout: three windows holding thirty
// sessions of 1,000 history entries each. The first window is split in four
// panes, the other two in three, so ten sessions are shown (and read at
// start-up) and twenty wait in their files until first used. Timed: from the
// construction of the first window, restoring, until it is shown; the
// further windows finish restoring and are closed with the clock paused.
// The aim is the first window shown within 300 ms.
//
// Reported per restore over repetitions: minimum and median.
#include "historyentry.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"

#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

constexpr int sessionCount = 30;
constexpr int entriesPerSession = 1000;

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
                                                 HistoryEntryContext::current()));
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
        if (first->paneDisplays().size() != 4)
            state.SkipWithError("the first window did not restore its four panes");
        waitForPendingSaves();
        for (MainWindow *w : WindowRegistry::liveWindows())
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreLayoutFirstWindowShown)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(withMinimum);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
