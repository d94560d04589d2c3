// What a session holds, as the tab commands judge it: whether it has
// anything worth keeping, whether it is an empty untitled session that may be
// reused or whose file may go, and which tab a pane shows after one closes.
//
// Invariants: built-in variables ("ans" among them) and the global user
// definitions that every session receives never count as content; a private
// session is never empty in this sense, as it has no file to delete and is
// never reused. Pure functions over the session, except that a pending
// deferred load is run first. GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

class Session;

// False for null; true when the session has history, or (after a pending
// deferred load) a user variable, user function or user unit that is not a
// global definition.
bool sessionHasContent(Session *session);

// False for null and for a private session; otherwise !sessionHasContent.
bool isSessionEmpty(Session *session);

// The tab shown after `closing` leaves a pane whose tabs are `names`: in a
// copy of names sorted ignoring case, the name after `closing` (exact
// position), else the one before it; empty when there is none.
QString tabAfterClose(const QStringList &names, const QString &closing);
