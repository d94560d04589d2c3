// Closing private sessions: a private session has no file, so closing one
// that holds calculations loses them for good, and nothing can reopen it.
// Before that happens the user is asked, once per such session.
//
// Regular sessions and private sessions without content (see
// sessionHasContent) close without a question. Null sessions are skipped.
// Nothing fails; a refusal is the answer false. GUI thread only.
#pragma once

#include <QList>

class QWidget;
class Session;

// Asks, for each private session of sessions that holds calculations, in
// order, whether it may close (buttons Close and Cancel, Cancel the default
// and the Escape answer); false at the first refusal, true when every one
// was agreed to or none needed asking.
bool confirmPrivateSessionsClose(QWidget *parent, const QList<Session *> &sessions);
