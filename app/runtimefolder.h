// The per-user private folder of the single-instance channel, and the check
// of who is at the other end of a local socket.
//
// The channel's socket and lock file live in a folder that only this user
// can enter: $XDG_RUNTIME_DIR when it is ours and has mode 0700, otherwise
// "quarkulator-<uid>" in the temporary folder, made (or tightened) to 0700.
// A folder that another user owns, a symbolic link or anything that is not a
// directory is never used; then there is no private location and the caller
// starts without the channel, so that no other user can block start-up.
// A socket path that would not fit a socket address is not used (the guard
// then makes its channel elsewhere, singleinstance.h).
// Both ends of a connection check the peer's user id (SO_PEERCRED).
//
// The marks that keep a data folder to one running copy lie in the user's
// private lock folder: "Quarkulator" in $XDG_STATE_HOME (when it is an
// absolute path), else in ~/.local/state; the same for every start of the
// user whatever its runtime folder, and outside the data folder, so that it
// takes writes where the data folder does not. It is made 0700 when missing
// (an existing one of ours is tightened to 0700) and used only as a folder
// of this user, no link, in a folder that no other user may change (owned by
// this user or root, not writable by others unless sticky); otherwise there
// is none, and the data folder's own marks guard alone (singleinstance.h),
// told what kept it out (LockObstacle), so that a start refused for want of
// a lock can name the folder in the way.
// Nothing here throws; failures come back as an empty path or false, with
// the obstacle where one is asked for.
#pragma once

#include <QByteArray>
#include <QString>

// What keeps a lock, or the folder of one, from being had: a lock held by
// someone not shown to be this user, an entry that is not this user's
// alone, or an error of the system. path names the entry in the way.
struct LockObstacle {
    enum class Kind {
        None,
        // A holder not shown to be of this user holds the lock of the folder at path.
        HeldByOther,
        // What is at path is no regular file of this user alone: another
        // user's, a link, a folder, a pipe.
        NotOwnFile,
        // What is at path is no folder of this user alone: a file, a link,
        // another user's, open to others, in a folder others may change.
        NotOwnFolder,
        // The system refused to make or open what is at path: error (errno).
        SystemError,
    };
    Kind kind = Kind::None;
    QString path;
    int error = 0;

    bool operator==(const LockObstacle &other) const = default;
};

// The user's private lock folder as a start finds it.
struct LockFolder {
    // The folder, as a path without links; empty when none can be had.
    QString path;
    // Why there is none (kind None when there is one, or when there is no
    // home to put one in).
    LockObstacle obstacle;
};

// The private folder for this process's user, or empty when none can be had.
QString privateRuntimeFolder();
// The same from the given runtime folder ($XDG_RUNTIME_DIR, empty when unset)
// and temporary folder; the temporary folder's entry is made when missing.
QString privateRuntimeFolderIn(const QByteArray &xdgRuntimeDir, const QString &tempFolder);
// The private lock folder for this process's user (made when missing), or
// what keeps it out.
LockFolder privateLockFolder();
// The same from the given state folder ($XDG_STATE_HOME, empty when unset)
// and home folder.
LockFolder privateLockFolderIn(const QByteArray &xdgStateHome, const QByteArray &homeFolder);
// The name of this user's folder in the temporary folder.
QString temporaryRuntimeFolderName();
// True when path fits the address of a local socket (with its final zero byte).
bool fitsLocalSocketAddress(const QString &path);
// True when the process at the other end of the connected local socket
// descriptor runs as this process's effective user.
bool isPeerOfSameUser(qintptr socketDescriptor);
