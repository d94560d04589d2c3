// The deferred save of a window's current session, which folds a burst of
// changes into one write, and the session of the window saved to a given
// file (see sessionpanes.h). The rest of the sessions on disk (restore, the
// layout, shutdown, the files that could not be saved) is the window's
// WindowLayouts.
//
// The timer is held by the window's WindowPersistence. Every Session is
// touched on the GUI thread.
#include "sessionpanes.h"

#include "mainwindow.h"
#include "unsavedfiles.h"
#include "windowlayouts.h"
#include "windowpersistence.h"
#include "session.h"
#include "sessionfiles.h"
#include <QFileInfo>

// ---- deferred save ----------------------------------------------------------------------------

void SessionPanes::startDeferredSave()
{
    if (!session || session->isPrivate)
        return;
    persistence->requestSave();
}

void SessionPanes::flushDeferredSave()
{
    if (!persistence->takeSaveRequest())
        return;
    if (!session || session->isPrivate)
        return;
    ensureSessionsFolder();
    captureEditorText();
    const QString name = session->name.isEmpty() ? QStringLiteral("main") : session->name;
    const QString path = sessionFilePath(name);
    saveSessionAsync(*session, path);
    emit sessionSaveScheduled(session->name);
    // Every change is also a moment to write again what could not be saved.
    if (!UnsavedFiles::instance()->isEmpty())
        layouts->retryUnsavedFiles(path);
}

// ---- the session saved to a file -----------------------------------------------------------------

Session *SessionPanes::sessionSavedTo(const QString &path) const
{
    const QFileInfo target(path);
    if (QFileInfo(target.absolutePath()) != QFileInfo(sessionsFolderPath()))
        return nullptr;
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it) {
        if (sessionFileBaseName(it.key()) + QStringLiteral(".json") == target.fileName())
            return it.value();
    }
    return nullptr;
}
