// Writing and reading back a 10,000-entry session file, the text of a
// 5,000-entry session body made both ways: streamed entry by entry (what a
// save writes) and through the body's whole object tree, the part of a
// save of a 10,000-entry session that the window's thread does, the first
// save after such a session is opened, the restore of such a session (its
// file read with the history apart, then installed) and the parse of its
// entries that the first calculation typed into it does.
#include "session.h"
#include "sessionbodytext.h"
#include "sessionfiles.h"
#include "settings.h"

#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int Entries = 10000;

std::unique_ptr<Session> makeSession(int entries = Entries)
{
    auto s = std::make_unique<Session>();
    s->setName(QStringLiteral("bench"));
    s->setHistorySizeLimit(entries);
    for (int k = 0; k < entries; ++k) {
        const QString expression = QStringLiteral("%1 * 3.25 + sin(%1)").arg(k);
        s->addHistoryEntry(HistoryEntry(expression, Quantity(k), expression,
                                        EvalContext::fromSettings(*Settings::instance())));
    }
    return s;
}

QString benchPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("bench.json"));
}

// Writes the 10,000-entry session to the benchmarks' file (untimed set-up).
void writeBenchSessionFile()
{
    auto s = makeSession();
    QJsonObject body;
    s->serialize(body);
    writeJsonFileAtomically(body, benchPath(), 0);
}

// Body built from parsed entries, compact JSON, atomic write.
void BM_WriteSession(benchmark::State &state)
{
    auto s = makeSession();
    const QString path = benchPath();
    for (auto _ : state) {
        QJsonObject body;
        s->serialize(body);
        benchmark::DoNotOptimize(writeJsonFileAtomically(body, path, 0));
    }
}
BENCHMARK(BM_WriteSession)->Unit(benchmark::kMillisecond);

// The compact text of a 5,000-entry body from parsed entries. Argument 0:
// the body's object is built whole and Qt's writer makes its text; 1: the
// text is streamed entry by entry. Both give the same bytes.
void BM_SessionBodyText(benchmark::State &state)
{
    const bool streamed = state.range(0) != 0;
    auto s = makeSession(5000);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray text;
        if (streamed) {
            text = s->serializeToCompactJson();
        } else {
            QJsonObject body;
            s->serialize(body);
            text = QJsonDocument(body).toJson(QJsonDocument::Compact);
        }
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["text_bytes"] = double(bytes);
}
BENCHMARK(BM_SessionBodyText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The part of a save that the window's thread does: the body of a
// 10,000-entry session whose entries' texts are kept from the saves before,
// taken as shared pieces after one entry more (the ring turns). The entry
// is added untimed; the body taken last is dropped untimed.
void BM_SaveBodyTakenAfterAppend(benchmark::State &state)
{
    auto s = makeSession();
    SessionBodyText taken = s->compactBodyText();
    int k = 0;
    for (auto _ : state) {
        pauseTimedPart(state);
        taken = SessionBodyText();
        const QString expression = QStringLiteral("%1 + 1").arg(++k);
        s->addHistoryEntry(
            HistoryEntry(expression, Quantity(k), expression, EvalContext::fromSettings(*Settings::instance())));
        resumeTimedPart(state);
        taken = s->compactBodyText();
    }
    endMeasuredPart();
    if (taken.join().size() < Entries * 50)
        state.SkipWithError("the body text is too short to hold the history");
}
BENCHMARK(BM_SaveBodyTakenAfterAppend)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);

// The first save after a long session is opened: a 10,000-entry file read
// and its history parsed (as the first new entry does) untimed; timed: the
// body's text made, every entry's text written once.
void BM_FirstSaveAfterOpening(benchmark::State &state)
{
    writeBenchSessionFile();
    std::unique_ptr<Session> opened;
    for (auto _ : state) {
        pauseTimedPart(state);
        QJsonObject body;
        readSessionFile(benchPath(), &body);
        opened = std::make_unique<Session>();
        opened->deSerialize(body);
        opened->materializeHistory();
        resumeTimedPart(state);
        benchmark::DoNotOptimize(opened->serializeToCompactJson().size());
    }
    endMeasuredPart();
}
BENCHMARK(BM_FirstSaveAfterOpening)->Unit(benchmark::kMillisecond);

// File read and checked as the window reads it (the history apart), body
// read into a session, every entry parsed.
void BM_ReadSession(benchmark::State &state)
{
    writeBenchSessionFile();
    for (auto _ : state) {
        SessionFileBody body;
        readSessionFileBody(benchPath(), &body);
        Session s;
        s.deSerialize(body);
        s.materializeHistory();
        benchmark::DoNotOptimize(s.historySize());
    }
}
BENCHMARK(BM_ReadSession)->Unit(benchmark::kMillisecond);

// Every entry of a restored 10,000-entry session parsed, as the first
// calculation typed into it does (the file read untimed).
void BM_ParseRestoredHistory(benchmark::State &state)
{
    writeBenchSessionFile();
    SessionFileBody read;
    readSessionFileBody(benchPath(), &read);
    for (auto _ : state) {
        pauseTimedPart(state);
        auto s = std::make_unique<Session>();
        s->deSerialize(read);
        resumeTimedPart(state);
        s->materializeHistory();
        benchmark::DoNotOptimize(s->historySize());
        pauseTimedPart(state);
        s.reset();
        resumeTimedPart(state);
    }
    endMeasuredPart();
}
BENCHMARK(BM_ParseRestoredHistory)->Unit(benchmark::kMillisecond);

// File read and checked, body kept raw (what opening a tab costs).
void BM_ReadSessionRaw(benchmark::State &state)
{
    for (auto _ : state) {
        QJsonObject body;
        readSessionFile(benchPath(), &body);
        Session s;
        s.deSerialize(body);
        benchmark::DoNotOptimize(s.historySize());
    }
}
BENCHMARK(BM_ReadSessionRaw)->Unit(benchmark::kMillisecond);

// What a restore costs: the file read with its history apart (on a read
// thread) and installed in a session (on the window's thread), and that
// installation alone.
void BM_RestoreSessionBody(benchmark::State &state)
{
    const bool installOnly = state.range(0) != 0;
    writeBenchSessionFile();
    SessionFileBody read;
    readSessionFileBody(benchPath(), &read);
    for (auto _ : state) {
        SessionFileBody body = read;
        if (!installOnly)
            readSessionFileBody(benchPath(), &body);
        Session s;
        s.deSerialize(body);
        benchmark::DoNotOptimize(s.historySize());
    }
}
BENCHMARK(BM_RestoreSessionBody)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
