// The saving of a window's sessions (see sessionsaving.h): the deferred save
// of the current session, the save of a closing pane's sessions and the
// session of the window saved to a given file. Every Session is touched on
// the GUI thread; the writes run on the session writer thread.
#include "sessionsaving.h"

#include "session.h"
#include "sessionfiles.h"
#include "sessionpanes.h"
#include "tabs/sessioncontent.h"
#include "unsavedfiles.h"
#include "windowpersistence.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <utility>

SessionSaving::SessionSaving(QObject *window, SessionPanes *panesArg, WindowPersistence *persistenceArg)
    : QObject(window), panes(panesArg), persistence(persistenceArg)
{
    Q_ASSERT(window && panes && persistence);
}

// ---- deferred save ----------------------------------------------------------------------------

void SessionSaving::startDeferredSave()
{
    const Session *session = panes->currentSession();
    if (!session || session->isPrivate)
        return;
    persistence->requestSave();
}

void SessionSaving::flushDeferredSave()
{
    const QString scheduled = writeDueSave();
    // Every change is also a moment to write again what could not be saved.
    if (!scheduled.isEmpty() && !UnsavedFiles::instance()->isEmpty())
        emit unsavedFilesRetryDue(scheduled);
}

void SessionSaving::flushBeforeSwitch()
{
    const QString scheduled = writeDueSave();
    if (!UnsavedFiles::instance()->isEmpty())
        emit unsavedFilesRetryDue(scheduled);
}

QString SessionSaving::writeDueSave()
{
    if (!persistence->takeSaveRequest())
        return QString();
    Session *session = panes->currentSession();
    if (!session || session->isPrivate)
        return QString();
    panes->captureEditorText();
    const QString path = currentSessionFilePath(*session);
    // A switch away from a session nobody changed leaves its file alone.
    if (isFileCurrent(*session, path))
        return QString();
    // A session whose file's entries are still on their way is written
    // once they are in (the window takes them in, then the due save).
    if (session->isAwaitingHistory() && !session->hasHistoryArrived()) {
        persistence->markSaveDue();
        return QString();
    }
    saveSessionAsync(*session, path);
    emit sessionSaveScheduled(session->name);
    return path;
}

QString SessionSaving::currentSessionFilePath(const Session &session)
{
    const QString name = session.name.isEmpty() ? QStringLiteral("main") : session.name;
    const QString folder = sessionsFolderPath();
    if (name != keptPath.name || folder != keptPath.folder || keptPath.path.isEmpty()) {
        // The writer makes the folder before it writes; naming the file
        // here touches no disk.
        keptPath = {name, folder, sessionFilePathIn(QDir(folder), name)};
    }
    return keptPath.path;
}

// ---- the sessions of a closing pane -------------------------------------------------------------

QStringList SessionSaving::savePaneSessions(const QStringList &names)
{
    // The current session is written here with the others; a write already
    // on its way ends before a file is deleted.
    const Session *current = panes->currentSession();
    if (current && names.contains(current->name))
        persistence->cancelSave();
    waitForPendingSaves();
    ensureSessionsFolder();

    QList<std::pair<QString, QByteArray>> written;
    for (const QString &name : names) {
        Session *s = panes->sessionTable().value(name);
        if (!s || s->isPrivate)
            continue;
        const QString path = sessionFilePath(name);
        if (untitledSessionNumber(name) > 0 && isSessionEmpty(s)) {
            QFile::remove(path);
            continue;
        }
        if (!sessionHasContent(s) || isFileCurrent(*s, path))
            continue;
        // Through the atomic writer: a write that fails leaves the old file.
        QJsonObject body;
        s->serialize(body);
        saveSessionAsync(*s, path);
        written.append({name, QJsonDocument(body).toJson(QJsonDocument::Compact)});
    }
    waitForPendingSaves();

    // What is not on disk as it is in memory stays loaded, to be saved again.
    QStringList unsaved;
    for (const auto &[name, bytes] : written) {
        QFile file(sessionFilePath(name));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
            unsaved.append(name);
    }
    return unsaved;
}

// ---- the session saved to a file -----------------------------------------------------------------

bool SessionSaving::isFileCurrent(Session &session, const QString &path)
{
    return session.isSavedTo(path) && !UnsavedFiles::instance()->contains(path) && QFileInfo::exists(path);
}

Session *SessionSaving::sessionSavedTo(const QString &path) const
{
    const QFileInfo target(path);
    if (QFileInfo(target.absolutePath()) != QFileInfo(sessionsFolderPath()))
        return nullptr;
    const SessionTable &sessions = panes->sessionTable();
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it) {
        if (sessionFileBaseName(it.key()) + QStringLiteral(".json") == target.fileName())
            return it.value();
    }
    return nullptr;
}
