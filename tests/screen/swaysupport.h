// A headless sway of the test's own, for the screen tests of what a Wayland
// compositor decides: where a window stands, which window has the keyboard,
// whether the compositor decorates it.
//
// The compositor runs on wlroots' headless backend with no input devices and
// the pixman renderer, in a runtime folder of its own (a temporary folder,
// mode 0700) that holds its Wayland socket, its IPC socket and its
// configuration: one output of 1280 × 800, every window floating (so that a
// window keeps the size it asks for and stays where the compositor put it,
// as on a floating desktop), Xwayland on demand. sway refuses to run as
// root: a test that runs as root runs it as the user "nobody", whose folder
// the runtime folder then is (root reaches its sockets all the same).
// Clients reach it by the socket's full path (WAYLAND_DISPLAY), the X
// clients through the display its Xwayland serves (which admits root, where
// the compositor runs as "nobody", through xhost). Keys are typed through
// wtype (a virtual keyboard, each key a real key press of the seat) and the
// compositor's view of its windows is read through swaymsg.
//
// Errors: start() says why the compositor cannot run (sway, swaymsg or
// wtype missing, no other user to run it as, a start that does not answer);
// a test skips with that reason. The compositor is ended with the object.
// Header-only, Qt Core and Test.
#pragma once

#include "../otherusertestsupport.h"
#include "../processwait.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

// The output's size.
inline constexpr QSize SwayOutputSize(1280, 800);

// One window as the compositor sees it.
struct SwayView {
    QString name;       // the title
    QString appId;      // the Wayland application id (empty for an X window)
    QString shell;      // "xdg_shell" or "xwayland"
    qint64 pid = 0;
    QRect rect;         // with the compositor's decoration
    QRect windowRect;   // the client's part of rect, relative to rect
    bool focused = false;
    bool urgent = false;
};

class HeadlessSway
{
public:
    HeadlessSway() = default;
    HeadlessSway(const HeadlessSway &) = delete;
    HeadlessSway &operator=(const HeadlessSway &) = delete;
    ~HeadlessSway()
    {
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            if (!compositor.waitForFinished(ProcessEndWaitMs)) {
                compositor.kill();
                compositor.waitForFinished(ProcessEndWaitMs);
            }
        }
    }

    // Starts the compositor; false with the reason in *why when it cannot run here.
    bool start(QString *why)
    {
        Q_ASSERT(why);
        for (const char *tool : {"sway", "swaymsg", "wtype", "xhost"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                *why = QStringLiteral("%1 is not installed (tools/deps.sh installs it)").arg(QLatin1String(tool));
                return false;
            }
        const OtherUser user = nobody();
        const bool asOther = ::geteuid() == 0;
        runsAsOther = asOther;
        if (asOther && !canBecome(user)) {
            *why = QStringLiteral("sway refuses to run as root and there is no user \"nobody\" to run it as");
            return false;
        }
        if (!runtime.isValid()) {
            *why = QStringLiteral("no runtime folder for the compositor");
            return false;
        }
        const QByteArray folder = QFile::encodeName(runtime.path());
        if (asOther && ::chown(folder.constData(), user.uid, user.gid) != 0) {
            *why = QStringLiteral("the runtime folder cannot be given to the user \"nobody\"");
            return false;
        }
        QFile config(runtime.filePath(QStringLiteral("config")));
        if (!config.open(QIODevice::WriteOnly)) {
            *why = QStringLiteral("the compositor's configuration cannot be written");
            return false;
        }
        config.write(QStringLiteral("output HEADLESS-1 mode %1x%2 position 0 0\n"
                                    "for_window [app_id=\".*\"] floating enable\n"
                                    "for_window [class=\".*\"] floating enable\n"
                                    "xwayland enable\n")
                         .arg(SwayOutputSize.width())
                         .arg(SwayOutputSize.height())
                         .toUtf8());
        config.close();
        QFile::setPermissions(config.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        if (asOther && ::chown(QFile::encodeName(config.fileName()).constData(), user.uid, user.gid) != 0) {
            *why = QStringLiteral("the compositor's configuration cannot be given to the user \"nobody\"");
            return false;
        }

        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), runtime.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        compositor.setProcessEnvironment(env);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.setStandardOutputFile(runtime.filePath(QStringLiteral("sway.log")));
        if (asOther)
            compositor.setChildProcessModifier([user] {
                if (!becomeUser(user))
                    ::_exit(127);
            });
        compositor.start(QStringLiteral("sway"), {QStringLiteral("-c"), config.fileName()});
        if (!compositor.waitForStarted(ProcessEndWaitMs)) {
            *why = QStringLiteral("sway did not start");
            return false;
        }
        const bool answered = QTest::qWaitFor(
            [this] { return QFile::exists(waylandDisplay()) && !ipcSocket().isEmpty() && !outputs().isEmpty(); },
            30000);
        if (!answered) {
            *why = QStringLiteral("sway did not answer within 30 s: ") + log();
            return false;
        }
        return true;
    }

    // The Wayland socket, as WAYLAND_DISPLAY takes it.
    QString waylandDisplay() const { return runtime.filePath(QStringLiteral("wayland-1")); }
    // The display of the compositor's Xwayland (":1"), empty when it has none.
    QString xDisplay()
    {
        if (!xDisplayName.isEmpty())
            return xDisplayName;
        // The compositor's user lets root in, where the test runs as root
        // (Xwayland admits only its own user). One command per exec: sway
        // reads ";" as the end of a command of its own.
        if (runsAsOther) {
            const QString admitted = runtime.filePath(QStringLiteral("xhost.log"));
            ipc({QStringLiteral("exec"), QStringLiteral("xhost +si:localuser:root > '%1' 2>&1").arg(admitted)});
            if (!QTest::qWaitFor([&admitted] { return QFileInfo(admitted).size() > 0; }, 20000))
                return QString();
        }
        const QString file = runtime.filePath(QStringLiteral("display"));
        ipc({QStringLiteral("exec"), QStringLiteral("printf %s \"$DISPLAY\" > '%1'").arg(file)});
        if (!QTest::qWaitFor([&file] { return QFileInfo(file).size() > 0; }, 10000))
            return QString();
        QFile read(file);
        if (read.open(QIODevice::ReadOnly))
            xDisplayName = QString::fromUtf8(read.readAll()).trimmed();
        return xDisplayName;
    }
    // What the compositor logged.
    QString log() const
    {
        QFile file(runtime.filePath(QStringLiteral("sway.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A command of the compositor's IPC (swaymsg's arguments); its JSON answer.
    QJsonDocument ipc(const QStringList &arguments) const
    {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SWAYSOCK"), ipcSocket());
        client.setProcessEnvironment(env);
        client.start(QStringLiteral("swaymsg"), QStringList{QStringLiteral("--raw")} + arguments);
        if (!client.waitForFinished(ProcessEndWaitMs))
            return {};
        return QJsonDocument::fromJson(client.readAllStandardOutput());
    }
    // The outputs' rectangles.
    QList<QRect> outputs() const
    {
        QList<QRect> found;
        for (const QJsonValue output : ipc({QStringLiteral("-t"), QStringLiteral("get_outputs")}).array())
            found.append(rectOf(output[QStringLiteral("rect")]));
        return found;
    }
    // Every window the compositor shows.
    QList<SwayView> views() const
    {
        QList<SwayView> found;
        const std::function<void(const QJsonValue &)> walk = [&](const QJsonValue &node) {
            const QString type = node[QStringLiteral("type")].toString();
            if ((type == QLatin1String("con") || type == QLatin1String("floating_con"))
                && node[QStringLiteral("pid")].toInteger() > 0) {
                SwayView view;
                view.name = node[QStringLiteral("name")].toString();
                view.appId = node[QStringLiteral("app_id")].toString();
                view.shell = node[QStringLiteral("shell")].toString();
                view.pid = node[QStringLiteral("pid")].toInteger();
                view.rect = rectOf(node[QStringLiteral("rect")]);
                view.windowRect = rectOf(node[QStringLiteral("window_rect")]);
                view.focused = node[QStringLiteral("focused")].toBool();
                view.urgent = node[QStringLiteral("urgent")].toBool();
                found.append(view);
            }
            for (const char *children : {"nodes", "floating_nodes"})
                for (const QJsonValue child : node[QLatin1String(children)].toArray())
                    walk(child);
        };
        walk(ipc({QStringLiteral("-t"), QStringLiteral("get_tree")}).object());
        return found;
    }
    // The windows of the process whose title matches pattern.
    QList<SwayView> viewsOf(qint64 pid, const QString &pattern) const
    {
        const QRegularExpression title(pattern);
        QList<SwayView> found;
        for (const SwayView &view : views())
            if (view.pid == pid && title.match(view.name).hasMatch())
                found.append(view);
        return found;
    }

    // Types text, then each of the keys (wtype's key names, "Return"), with
    // the pauses a new virtual keyboard needs before its first key reaches
    // a client and after its last.
    bool type(const QString &text, const QStringList &keys = {}) const
    {
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("400")};
        if (!text.isEmpty())
            arguments << text;
        for (const QString &key : keys)
            arguments << QStringLiteral("-k") << key;
        arguments << QStringLiteral("-s") << QStringLiteral("400");
        return runClient(QStringLiteral("wtype"), arguments);
    }
    // A chord of a modifier (wtype's name: "ctrl") and a key.
    bool chord(const QString &modifier, const QString &key) const
    {
        return runClient(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("400"), QStringLiteral("-M"),
                                                   modifier, key, QStringLiteral("-m"), modifier,
                                                   QStringLiteral("-s"), QStringLiteral("400")});
    }
    // The output as grim grabs it (empty without grim).
    QImage grab() const
    {
        const QString file = runtime.filePath(QStringLiteral("grab.png"));
        if (QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty()
            || !runClient(QStringLiteral("grim"), {file}))
            return {};
        return QImage(file);
    }

private:
    static QRect rectOf(const QJsonValue &value)
    {
        return {value[QStringLiteral("x")].toInt(), value[QStringLiteral("y")].toInt(),
                value[QStringLiteral("width")].toInt(), value[QStringLiteral("height")].toInt()};
    }
    QString ipcSocket() const
    {
        const QStringList found =
            QDir(runtime.path()).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System | QDir::Files);
        return found.isEmpty() ? QString() : runtime.filePath(found.first());
    }
    bool runClient(const QString &program, const QStringList &arguments) const
    {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay());
        client.setProcessEnvironment(env);
        client.start(program, arguments);
        return client.waitForFinished(ProcessEndWaitMs) && client.exitStatus() == QProcess::NormalExit
               && client.exitCode() == 0;
    }

    QTemporaryDir runtime;
    QProcess compositor;
    QString xDisplayName;
    bool runsAsOther = false;
};
