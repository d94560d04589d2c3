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
// answer is found on the first call and kept; the first call may come from
// any thread, later ones wait for it. (The start greets the bus on its own
// thread at once, while no other thread runs to keep the bus from its
// answer, and asks the registrar's question on a thread of its own.)
//
// Where the bus answers "OK", the probe also finishes the handshake and asks
// the bus (Hello, then NameHasOwner) whether a global menu registrar owns
// com.canonical.AppMenu.Registrar, the name Qt looks for before it hands a
// menu bar to the desktop's panel (D-Bus Specification, "Message Protocol").
// Where none does, Qt is told to keep its menu bars in the window, as it
// would once it had asked the bus itself: the question is not asked again,
// on the GUI thread, when the first menu bar is made.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// How long the bus has to answer the handshake's first line.
constexpr int SessionBusAnswerMs = 1000;
// The longest answer line read, line feed included; a bus answers in a few dozen bytes.
constexpr qsizetype SessionBusAnswerLineBytes = 16384;

// Whether a global menu registrar owns its name on the bus: Unknown where
// the bus gave no answer to that question.
enum class MenuRegistrar { Unknown, Absent, Present };

// What the session bus said at start: whether it answered within
// SessionBusAnswerMs, and whether a menu registrar is there.
struct SessionBusAnswer {
    bool answers = false;
    MenuRegistrar registrar = MenuRegistrar::Unknown;
};

// The probe has two steps, the greeting (whether the bus answers) and the
// registrar's question, each run once, by the first thread that comes to
// it; a caller waits for a step that another thread runs. What they find is
// told to the callers below as it comes: whether the bus answers first, the
// registrar after it.
// The greeting on the calling thread, unless another thread took it.
void greetSessionBusHere();
// The registrar's question on the calling thread, after the greeting,
// unless another thread took it (then returns at once).
void askSessionBusForRegistrarHere();
// The session bus's whole answer, the registrar's included.
SessionBusAnswer sessionBusAnswer();
// True when the session bus answers within SessionBusAnswerMs; does not
// wait for the registrar's question.
bool sessionBusAnswers();

// Where the session bus does not answer: DBUS_SESSION_BUS_ADDRESS becomes
// "disabled:" and Qt makes no native menu bar. Call before the
// QApplication is created.
void leaveOutSilentSessionBus();
// Where the bus answers that no menu registrar is there, Qt makes no
// native menu bar, as it would once it asked the bus itself. Call before
// the first menu bar is made.
void keepMenuBarsWithoutRegistrarInWindow();

// A local socket a bus address names: a path, or a name in the abstract namespace.
struct BusSocket {
    QByteArray name;
    bool abstract = false;
    bool operator==(const BusSocket &other) const = default;
};

// The local sockets of a D-Bus address list ("unix:path=...;unix:abstract=..."),
// in the order given, values unescaped; runtimeFolder stands for "runtime=yes".
QList<BusSocket> busSockets(const QString &addresses, const QString &runtimeFolder);

class LocalClient;

// How one bus socket met the handshake's first line: whether it accepted
// the connection and whether it answered in time; after an answer of "OK"
// the connection, ready for the messages that follow.
struct BusGreeting {
    bool accepted = false;
    bool answers = false;
    std::unique_ptr<LocalClient> client;
};
BusGreeting greetBusSocket(const BusSocket &socket, const QDeadlineTimer &deadline);

// True when the socket accepts and answers the handshake's first line within
// timeoutMs; false when it refuses, cannot be reached or stays silent.
// Sets *accepted when the connection was accepted. With registrar given,
// an "OK" answer goes on to the registrar's question within the same time,
// whose answer lands in *registrar (Unknown where none came).
// answered, when given, runs as soon as the first line came back.
bool busSocketAnswers(const BusSocket &socket, int timeoutMs, bool *accepted,
                      MenuRegistrar *registrar = nullptr, const std::function<void()> &answered = {});

// The bytes of a method call to the bus itself (destination, path and
// interface org.freedesktop.DBus) with the serial, the member and, when
// argument is not null, one string argument; little-endian.
QByteArray busMethodCall(quint32 serial, const char *member, const QByteArray &argument = QByteArray());

// One message the bus sent, as far as the probe reads it.
struct BusReply {
    int type = 0;            // 2 method return, 3 error, 4 signal, …
    quint32 replySerial = 0; // the call it answers; 0 for none
    QByteArray body;
    bool bigEndian = false;
};

// Reads one message into *reply: false when the bytes are no message (a
// bad byte order or version, a length past SessionBusMessageBytes, header
// fields that do not parse) or do not arrive in time.
bool readBusReply(LocalClient &client, int timeoutMs, BusReply *reply);

// The longest message the probe reads.
constexpr qsizetype SessionBusMessageBytes = 65536;
