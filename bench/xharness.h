// The harness of the benchmarks that start the calculator binary on a real
// X server: a private Xvfb server with one watcher client that sees the
// top-level windows mapped and destroyed and answers what the programs'
// event loops answer (a ping to a window is answered by the program's
// event-loop thread, so the longest unanswered ping is the longest time
// that thread did not turn), the homes the programs start in, their start
// until their window is mapped, their resident memory and CPU time, and
// xdotool on the server.
// Error discipline: what cannot be started or reached answers nothing
// (false, -1, an empty optional); the benchmarks skip with the reason.
#pragma once

#include "session.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <csignal>
#include <memory>
#include <optional>
#include <poll.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

inline constexpr int MapTimeoutMs = 30000;

// ---- the X server and the watcher ------------------------------------------------------------

// The standard output of a started process up to its first line feed, as
// it arrives within ten seconds; without a line feed when none came.
inline QByteArray firstLineOf(QProcess &process)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains('\n') && process.state() == QProcess::Running && clock.elapsed() < 10000) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    return out;
}

// A private Xvfb server on a display the server picks itself (-displayfd:
// it binds the first display whose sockets are free and writes the number
// to its standard output), and one client on it that receives the root
// window's substructure events (the map, unmap and destruction of every
// top-level window). Lock files are not consulted: a private /tmp hides
// the other servers' locks, whereas the server's own bind sees every
// display in use.
class XServer
{
public:
    XServer()
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        if (!server.waitForStarted(5000))
            return;
        // The display number arrives once the server listens.
        bool ok = false;
        const int displayNumber = firstLineOf(server).trimmed().toInt(&ok);
        if (!ok)
            return;
        display = QStringLiteral(":%1").arg(displayNumber);
        xcb_connection_t *c = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return;
        }
        connection = c;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    ~XServer()
    {
        if (connection)
            xcb_disconnect(connection);
        server.terminate();
        server.waitForFinished(5000);
    }

    // True while the server runs and the watcher's connection to it holds.
    bool isUp() const
    {
        return connection != nullptr && server.state() == QProcess::Running && !xcb_connection_has_error(connection);
    }

    // Drops the events received so far.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
    }

    // Waits until the server maps a top-level window that is not override-
    // redirect (a menu or tooltip is); its id, or nothing after timeoutMs.
    std::optional<xcb_window_t> waitForMap(int timeoutMs)
    {
        std::optional<xcb_window_t> mapped;
        waitFor(timeoutMs, [&](const xcb_generic_event_t *event) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                return false;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (map->event != root || map->override_redirect)
                return false;
            mapped = map->window;
            return true;
        });
        return mapped;
    }

    // Waits until window is destroyed, at most timeoutMs.
    bool waitForDestruction(xcb_window_t window, int timeoutMs)
    {
        return waitFor(timeoutMs, [window](const xcb_generic_event_t *event) {
            return (event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
                   && reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == window;
        });
    }

    QString display;

private:
    // Reads events until accept takes one or timeoutMs have passed; blocks
    // in poll between events, so that the event is seen when it arrives.
    template <typename Accept>
    bool waitFor(int timeoutMs, Accept accept)
    {
        QElapsedTimer clock;
        clock.start();
        const int fd = xcb_get_file_descriptor(connection);
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const bool accepted = accept(event);
                free(event);
                if (accepted)
                    return true;
            }
            if (xcb_connection_has_error(connection))
                return false;
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0)
                return false;
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, int(left));
        }
    }

    QProcess server;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
};

inline XServer &xServer()
{
    static XServer server;
    return server;
}

// Whether the X server is up; where it is not, the benchmark is skipped
// with the reason and the caller returns.
inline bool xServerUpOrSkip(benchmark::State &state)
{
    if (xServer().isUp())
        return true;
    state.SkipWithError("Xvfb could not be started or reached");
    return false;
}

// ---- the started programs ----------------------------------------------------------------------

// The resident memory of process pid in bytes (VmRSS), or -1.
inline double residentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() * 1024.0;
    return -1;
}

// The CPU time process pid has used, in clock ticks, or -1.
inline qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // After the command name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

// Waits until process pid has used no CPU time for 300 ms (at most 60 s);
// with ticksAllowed, at most that many clock ticks each 50 ms (a program
// that a FreezeWatch pings answers 200 pings a second even when idle).
inline void waitUntilIdle(qint64 pid, qint64 ticksAllowed = 0)
{
    Q_ASSERT(ticksAllowed >= 0);
    QElapsedTimer clock;
    clock.start();
    qint64 last = cpuTicks(pid);
    int quietSamples = 0;
    while (quietSamples < 6 && clock.elapsed() < 60000) {
        QThread::msleep(50);
        const qint64 now = cpuTicks(pid);
        quietSamples = now - last <= ticksAllowed ? quietSamples + 1 : 0;
        last = now;
    }
}

// A home folder for one start: the settings file knows the number format;
// with unlimited sessions, the saved layout opens that many empty sessions
// as the tabs of one window, "soak" (or "soak-1", "soak-2", ... for more than
// one), the first shown, whose histories have no limit. writeSession and
// writeLayout lay out other homes.
class StartHome
{
public:
    explicit StartHome(int unlimitedSessions = 0)
    {
        const QString appData = dataFolder();
        QDir().mkpath(appData + QStringLiteral("/sessions"));
        QDir().mkpath(folder.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSettings ini(appData + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ConfigVersion"), 1200);
        ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
        if (unlimitedSessions <= 0)
            return;
        QJsonArray tabList;
        for (int i = 1; i <= unlimitedSessions; ++i) {
            const QString name =
                unlimitedSessions == 1 ? QStringLiteral("soak") : QStringLiteral("soak-%1").arg(i);
            Session soak;
            soak.setName(name);
            soak.setHistorySizeLimit(0);
            QJsonObject body;
            soak.serialize(body);
            writeSession(name, QJsonDocument(body).toJson(QJsonDocument::Compact));
            tabList.append(QJsonObject{{QStringLiteral("name"), name}});
        }
        writeLayout(tabList);
    }

    // The session file of name, with the body's bytes.
    void writeSession(const QString &name, const QByteArray &body) const
    {
        QFile file(dataFolder() + QStringLiteral("/sessions/%1.json").arg(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(body);
    }

    // The saved layout: one window of the tab entries tabList (each with its
    // "name", and its unfinished "editor" line when it has one), the first
    // one shown.
    void writeLayout(const QJsonArray &tabList) const
    {
        const QJsonObject tabs{{QStringLiteral("type"), QStringLiteral("tabs")},
                               {QStringLiteral("active"), tabList.first().toObject().value(QStringLiteral("name"))},
                               {QStringLiteral("tabs"), tabList}};
        const QJsonObject window{{QStringLiteral("id"), QStringLiteral("window-0")},
                                 {QStringLiteral("active"), true},
                                 {QStringLiteral("root"), tabs}};
        const QJsonObject layout{{QStringLiteral("scheme"), 1},
                                 {QStringLiteral("kind"), QStringLiteral("session-layout")},
                                 {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                                 {QStringLiteral("windows"), QJsonArray{window}}};
        QSettings ini(dataFolder() + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                     QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact)));
    }

    QString dataFolder() const { return folder.filePath(QStringLiteral("data/Quarkulator")); }

    // The environment of a program started on display with this home; the
    // caches are shared between starts (cacheFolder). With a bus address the
    // program finds that session bus, otherwise none.
    QProcessEnvironment environment(const QString &display, const QString &cacheFolder,
                                    const QString &busAddress) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), folder.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QUARKULATOR_TEST_SKIP_UPDATE_CHECK"), QStringLiteral("1"));
        if (busAddress.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        return env;
    }

private:
    QTemporaryDir folder;
};

inline const QTemporaryDir &sharedCache()
{
    static QTemporaryDir cache;
    return cache;
}

// One started program whose window the watcher saw mapped.
struct StartedProgram
{
    std::unique_ptr<QProcess> process;
    xcb_window_t window = 0;
    double startNanoseconds = 0;
    QElapsedTimer mapped; // started when the watcher saw the map
};

// Starts binary with home's environment (and the session bus at
// busAddress, when one is given) and waits for its window's map; nothing
// when the server is gone or no window was mapped in time.
inline std::optional<StartedProgram> startAndWaitForMap(const QString &binary, const StartHome &home,
                                                 const QString &busAddress = QString())
{
    XServer &x = xServer();
    if (!x.isUp())
        return std::nullopt;
    StartedProgram started;
    started.process = std::make_unique<QProcess>();
    started.process->setProcessEnvironment(home.environment(x.display, sharedCache().path(), busAddress));
    started.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    x.drain();
    QElapsedTimer clock;
    clock.start();
    started.process->start(binary, {});
    const std::optional<xcb_window_t> window = x.waitForMap(MapTimeoutMs);
    started.startNanoseconds = double(clock.nsecsElapsed());
    started.mapped.start();
    if (!window) {
        started.process->kill();
        started.process->waitForFinished(5000);
        return std::nullopt;
    }
    started.window = *window;
    return started;
}

// Ends the program (SIGTERM: the calculator saves and quits) and waits
// until its window is gone from the server.
inline void stop(StartedProgram &program)
{
    ::kill(pid_t(program.process->processId()), SIGTERM);
    if (!program.process->waitForFinished(30000)) {
        program.process->kill();
        program.process->waitForFinished(5000);
    }
    xServer().waitForDestruction(program.window, 5000);
}

inline double lowest(const std::vector<double> &v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Runs xdotool with arguments on the benchmark's display.
inline bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), xServer().display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(600000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// ---- how long a program's event loop does not turn ---------------------------------------------

// Pings a top-level window of a Qt program on the server with the window
// manager's _NET_WM_PING every 5 ms from construction to stop(), on an X
// connection of its own and a thread of its own. Qt answers a ping on the
// thread that runs the program's event loop, so the longest a ping waited
// for its answer is the longest that loop did not turn: a freeze.
class FreezeWatch
{
public:
    explicit FreezeWatch(xcb_window_t target)
        : window(target)
    {
        connection = xcb_connect(xServer().display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // The answers go to the root window with the structure-notify and
        // substructure-redirect masks; the second is the window manager's
        // alone, the first any client may listen to.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        protocols = atom("WM_PROTOCOLS");
        ping = atom("_NET_WM_PING");
        thread = std::thread([this] { run(); });
    }

    ~FreezeWatch()
    {
        stop();
        xcb_disconnect(connection);
    }

    // True when the pings go out.
    bool isUp() const { return thread.joinable() || stopped; }

    // Stops pinging: the longest a ping waited for its answer, in
    // milliseconds, one still unanswered counted until now.
    double stop()
    {
        if (thread.joinable()) {
            stopping = true;
            thread.join();
            stopped = true;
        }
        return longestMs;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }

    void run()
    {
        using Clock = std::chrono::steady_clock;
        std::vector<Clock::time_point> sent;
        std::vector<bool> answered;
        const int fd = xcb_get_file_descriptor(connection);
        Clock::time_point next = Clock::now();
        while (!stopping && !xcb_connection_has_error(connection)) {
            if (Clock::now() >= next) {
                xcb_client_message_event_t event{};
                event.response_type = XCB_CLIENT_MESSAGE;
                event.format = 32;
                event.window = window;
                event.type = protocols;
                event.data.data32[0] = ping;
                event.data.data32[1] = uint32_t(sent.size());
                event.data.data32[2] = window;
                xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
                xcb_flush(connection);
                sent.push_back(Clock::now());
                answered.push_back(false);
                next += std::chrono::milliseconds(5);
            }
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
                    const uint32_t serial = message->data.data32[1];
                    if (message->window == root && message->type == protocols && message->data.data32[0] == ping
                        && serial < sent.size() && !answered[serial]) {
                        answered[serial] = true;
                        longestMs = std::max(
                            longestMs, std::chrono::duration<double, std::milli>(Clock::now() - sent[serial]).count());
                    }
                }
                free(event);
            }
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, 1);
        }
        const Clock::time_point end = Clock::now();
        for (std::size_t k = 0; k < sent.size(); ++k)
            if (!answered[k])
                longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(end - sent[k]).count());
    }

    xcb_window_t window;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t ping = XCB_ATOM_NONE;
    std::thread thread;
    std::atomic<bool> stopping{false};
    bool stopped = false;
    double longestMs = 0;
};
