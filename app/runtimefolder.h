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
// Nothing here throws; failures come back as an empty path or false.
#pragma once

#include <QByteArray>
#include <QString>

// The private folder for this process's user, or empty when none can be had.
QString privateRuntimeFolder();
// The same from the given runtime folder ($XDG_RUNTIME_DIR, empty when unset)
// and temporary folder; the temporary folder's entry is made when missing.
QString privateRuntimeFolderIn(const QByteArray &xdgRuntimeDir, const QString &tempFolder);
// The name of this user's folder in the temporary folder.
QString temporaryRuntimeFolderName();
// True when path fits the address of a local socket (with its final zero byte).
bool fitsLocalSocketAddress(const QString &path);
// True when the process at the other end of the connected local socket
// descriptor runs as this process's effective user.
bool isPeerOfSameUser(qintptr socketDescriptor);
