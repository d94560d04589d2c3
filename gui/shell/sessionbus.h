// Whether the user's D-Bus session bus answers, asked once at start-up with a
// short time limit.
//
// Qt's accessibility bridge and native menu bar and GTK's start-up connect
// to the session bus and wait for it without a time limit of their own; a
// bus whose socket accepts and never answers would hold the first window
// back for good. The start asks here first, before the application object
// exists; where the bus does not answer in time, the process and the
// programs it starts are pointed at no bus at all ("disabled:", an address
// every D-Bus library refuses at once), and the menus stay in the window.
//
// The probe connects to the bus's socket with the blocking client of the
// local socket layer (localchannel.h) and sends the first line of the
// authentication handshake (D-Bus Specification, "Authentication
// Protocol"); any line in reply counts as an answer, one that runs past
// SessionBusAnswerLineBytes without ending as none. The address comes from
// DBUS_SESSION_BUS_ADDRESS, else the default $XDG_RUNTIME_DIR/bus, tried in
// order as libdbus tries them: the first socket that accepts is the bus.
// Transports the probe does not open itself (tcp, autolaunch, launchers)
// count as not answering. Failures are answers of "no", never errors. The
// answer is found on the first call and kept; GUI thread only.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// How long the bus has to answer the handshake's first line.
constexpr int SessionBusAnswerMs = 1000;
// The longest answer line read, line feed included; a bus answers in a few dozen bytes.
constexpr qsizetype SessionBusAnswerLineBytes = 16384;

// True when the session bus answers within SessionBusAnswerMs; probed once.
bool sessionBusAnswers();

// Where the session bus does not answer: DBUS_SESSION_BUS_ADDRESS becomes
// "disabled:" and Qt makes no native menu bar. Call before the
// QApplication is created.
void leaveOutSilentSessionBus();

// A local socket a bus address names: a path, or a name in the abstract namespace.
struct BusSocket {
    QByteArray name;
    bool abstract = false;
    bool operator==(const BusSocket &other) const = default;
};

// The local sockets of a D-Bus address list ("unix:path=...;unix:abstract=..."),
// in the order given, values unescaped; runtimeFolder stands for "runtime=yes".
QList<BusSocket> busSockets(const QString &addresses, const QString &runtimeFolder);

// True when the socket accepts and answers the handshake's first line within
// timeoutMs; false when it refuses, cannot be reached or stays silent.
// Sets *accepted when the connection was accepted.
bool busSocketAnswers(const BusSocket &socket, int timeoutMs, bool *accepted);
