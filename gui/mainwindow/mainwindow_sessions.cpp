// Main window: sessions on disk. The deferred save that folds a burst of
// changes into one write, the restore of the saved sessions at start-up
// (from the layout document, or from one session file when there is none),
// the deferred loader of sessions that are not shown yet, the layout
// document writer and the persistence of everything at shutdown.
//
// Worker threads here only read files and parse JSON; every Session and
// widget is touched on the GUI thread, in the queued continuations.
#include "mainwindow.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "session.h"
#include "settings.h"
#include "windowregistry.h"
#include <QAtomicInt>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

namespace {

// ---- layout walkers: pure functions of JSON ---------------------------------------------------

bool containsIgnoringCase(const QStringList &list, const QString &name)
{
    return list.contains(name, Qt::CaseInsensitive);
}

QStringList tabNodeSessionNames(const QJsonObject &node)
{
    QStringList names;
    for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray()) {
        if (!v.isObject())
            continue;
        const QString name = normalizedSessionName(v.toObject().value(QStringLiteral("name")).toString());
        if (!containsIgnoringCase(names, name))
            names.append(name);
    }
    const QString active = normalizedSessionName(node.value(QStringLiteral("active")).toString());
    if (!containsIgnoringCase(names, active))
        names.prepend(active);
    return names;
}

QJsonObject tabEditorState(const QJsonObject &node, const QString &name)
{
    for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject tab = v.toObject();
        if (normalizedSessionName(tab.value(QStringLiteral("name")).toString()).compare(name, Qt::CaseInsensitive)
            == 0)
            return tab.value(QStringLiteral("editor")).toObject();
    }
    return QJsonObject();
}

void collectLayoutTabNodes(const QJsonObject &node, QJsonArray &out)
{
    const QString type = node.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("pane")) {
        for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray())
            out.append(v);
    } else if (type == QLatin1String("split")) {
        for (const QJsonValue &v : node.value(QStringLiteral("children")).toArray())
            if (v.isObject())
                collectLayoutTabNodes(v.toObject(), out);
    }
}

void collectLayoutSessionNames(const QJsonObject &node, const QStringList &known, QStringList &out)
{
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("split")) {
        for (const QJsonValue &v : node.value(QStringLiteral("children")).toArray())
            if (v.isObject())
                collectLayoutSessionNames(v.toObject(), known, out);
        return;
    }
    QString found;
    const QString active = normalizedSessionName(node.value(QStringLiteral("active")).toString());
    if (containsIgnoringCase(known, active)) {
        found = active;
    } else {
        for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray()) {
            if (!v.isObject())
                continue;
            const QString name = normalizedSessionName(v.toObject().value(QStringLiteral("name")).toString());
            if (containsIgnoringCase(known, name)) {
                found = name;
                break;
            }
        }
    }
    if (!found.isEmpty() && !containsIgnoringCase(out, found))
        out.append(found);
}

QJsonObject editorStateJson(Editor *editor)
{
    if (!editor)
        return QJsonObject();
    return QJsonObject{{QStringLiteral("text"), editor->text()},
                       {QStringLiteral("cursor"), editor->cursorPosition()}};
}

QJsonObject sessionTabJson(const QString &name, const ScrollAnchor &anchor, int value,
                           const QJsonObject &editorState, bool includeEditor)
{
    QJsonObject tab;
    tab.insert(QStringLiteral("name"), name);
    tab.insert(QStringLiteral("file"), sessionFileBaseName(name) + QStringLiteral(".json"));
    if (anchor.block >= 0 || value >= 0) {
        QJsonObject scroll;
        if (anchor.block >= 0) {
            scroll.insert(QStringLiteral("block"), anchor.block);
            scroll.insert(QStringLiteral("offset"), anchor.offset);
        }
        if (value >= 0)
            scroll.insert(QStringLiteral("value"), value);
        tab.insert(QStringLiteral("scroll"), scroll);
    }
    if (includeEditor)
        tab.insert(QStringLiteral("editor"), editorState);
    return tab;
}

QJsonObject normalizeLayoutNode(QJsonObject node, const QSet<QString> &excluded)
{
    if (node.contains(QStringLiteral("tabs"))) {
        QJsonArray kept;
        for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray())
            if (!excluded.contains(v.toObject().value(QStringLiteral("name")).toString()))
                kept.append(v);
        node.insert(QStringLiteral("tabs"), kept);
        if (excluded.contains(node.value(QStringLiteral("active")).toString()))
            node.insert(QStringLiteral("active"),
                        kept.isEmpty() ? QString() : kept.first().toObject().value(QStringLiteral("name")).toString());
        if (kept.isEmpty())
            return QJsonObject();
    }
    if (node.contains(QStringLiteral("children"))) {
        const QJsonArray children = node.value(QStringLiteral("children")).toArray();
        const QJsonArray sizes = node.value(QStringLiteral("sizes")).toArray();
        QJsonArray keptChildren, keptSizes;
        for (int i = 0; i < children.size(); ++i) {
            const QJsonObject child = normalizeLayoutNode(children.at(i).toObject(), excluded);
            if (child.isEmpty())
                continue;
            keptChildren.append(child);
            keptSizes.append(i < sizes.size() ? sizes.at(i) : QJsonValue(1));
        }
        if (keptChildren.isEmpty())
            return QJsonObject();
        node.insert(QStringLiteral("children"), keptChildren);
        node.insert(QStringLiteral("sizes"), keptSizes);
    }
    return node;
}

// One session named in the chosen window of a layout document.
struct LayoutRestoreItem {
    QString name;
    QString path;
    QJsonObject tab;
};

// What the restore thread hands back to the GUI thread.
struct LayoutRestoreResult {
    QMap<QString, QJsonObject> loaded;
    QMap<QString, QString> deferredPaths;
    QHash<QString, ScrollAnchor> anchors;
    QHash<QString, int> values;
    QStringList order; // item names in document order, for a stable choice
};

// Loading slot of one item, written by exactly one worker.
struct LoadingSlot {
    QJsonObject document;
    bool ok = false;
    bool done = false;
};

// Reads the items' files with at most min(n, ideal threads − 1, 4) workers,
// the calling thread included; returns when all are done.
void loadSessionFilesInParallel(const QList<LayoutRestoreItem> &items, QList<LoadingSlot> &loadSlots,
                                const QList<int> &indices)
{
    if (indices.isEmpty())
        return;
    QAtomicInt counter(0);
    auto work = [&] {
        for (;;) {
            const int i = counter.fetchAndAddOrdered(1);
            if (i >= indices.size())
                return;
            const int index = indices.at(i);
            LoadingSlot &slot = loadSlots[index];
            slot.ok = readSessionFile(items.at(index).path, &slot.document);
            slot.done = true;
        }
    };
    const int workers = qMin(qMin(int(indices.size()), QThread::idealThreadCount() - 1), 4);
    QList<QThread *> extra;
    for (int k = 1; k < workers; ++k) {
        QThread *t = QThread::create(work);
        extra.append(t);
        t->start(QThread::InheritPriority);
    }
    work();
    for (QThread *t : extra) {
        t->wait();
        delete t;
    }
}

} // namespace

// ---- deferred save ----------------------------------------------------------------------------

void MainWindow::startDeferredSave()
{
    if (!session || session->isPrivate)
        return;
    saveRequested = true;
    deferredSaveTimer->start();
}

void MainWindow::flushDeferredSave()
{
    if (!saveRequested)
        return;
    saveRequested = false;
    if (!session || session->isPrivate)
        return;
    ensureSessionsFolder();
    captureEditorText();
    const QString name = session->name.isEmpty() ? QStringLiteral("main") : session->name;
    saveSessionAsync(*session, sessionFilePath(name));
}

// ---- failed saves -------------------------------------------------------------------------------

Session *MainWindow::sessionSavedTo(const QString &path) const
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

void MainWindow::noteFileSaveResult(const QString &path, bool ok, const QString &message)
{
    if (ok) {
        const QString told = saveFailureMessages.take(path);
        if (!told.isEmpty() && stateLabel && stateLabel->isVisible() && stateLabel->text() == told)
            hideStateLabel();
        return;
    }
    qWarning("%s", qPrintable(message));
    if (saveFailureMessages.contains(path))
        return;
    saveFailureMessages.insert(path, message);
    showStateLabel(message);
}

void MainWindow::handleSessionSaveFinished(const QString &path, bool ok, const QString &errorText)
{
    Session *saved = sessionSavedTo(path);
    if (!saved)
        return;
    // What is not on disk is saved again at the next change and at quit.
    if (!ok && saved == session && !saved->isPrivate)
        saveRequested = true;
    noteFileSaveResult(path, ok,
                       tr("Could not save the session to %1: %2").arg(QFileInfo(path).fileName(), errorText));
}

// ---- single-session restore --------------------------------------------------------------------

void MainWindow::restoreSession(bool restoreHistory)
{
    migrateLegacyHistoryFile();
    ensureSessionsFolder();
    // Temporary files of writers that died before they replaced their file.
    removeStaleTemporaryFiles();
    if (restoreSessionLayout(restoreHistory))
        return;

    if (!settings->windowState.isEmpty())
        restoreState(settings->windowState, 1);
    const QString name = session->name;
    const QString path = sessionFilePath(name);
    QPointer<MainWindow> self(this);
    QThread *thread = QThread::create([self, path, name, restoreHistory] {
        QJsonObject body;
        const bool ok = readSessionFile(path, &body);
        if (ok && !restoreHistory)
            body.remove(QStringLiteral("history"));
        // A file that is there but could not be used must never be replaced
        // by the empty session shown in its place.
        const bool unusable = !ok && QFileInfo::exists(path);
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, ok, unusable, body, name, restoreHistory] {
                    if (!self)
                        return;
                    if (unusable && self->session && self->session->name == name)
                        self->session->isPrivate = true;
                    self->finishSingleSessionRestore(ok, body, name, restoreHistory);
                },
                Qt::QueuedConnection);
    });
    registerPendingThread(thread);
    thread->start(QThread::InheritPriority);
}

void MainWindow::finishSingleSessionRestore(bool ok, const QJsonObject &body, const QString &name,
                                            bool restoreHistory)
{
    if (!ok) {
        finishSessionRestore(false);
        return;
    }
    auto *restored = new Session;
    const bool accepted = restored->deSerialize(body);
    restored->setName(name);
    // A body that the reader refuses leaves an empty session that must not
    // be saved over its file.
    if (!accepted)
        restored->isPrivate = true;
    Session *old = session;
    if (old)
        sessions.remove(old->name);
    sessions.insert(restored->name, restored);
    activateSession(restored);
    if (old && old != restored)
        delete old;
    applyGlobalDefinitions();
    applyThemeToPanes();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
    focusEditorAfterSwitch();
    autoAnsArmed = restoreHistory && session->historySize() > 0;
    finishSessionRestore(true);
}

void MainWindow::deferSessionFile(Session *target, const QString &path, bool restoreHistory)
{
    Q_ASSERT(target);
    QPointer<MainWindow> self(this);
    target->deferLoading(path, [self, path, restoreHistory](Session &s) {
        QJsonObject body;
        if (!readSessionFile(path, &body)) {
            s.isPrivate = true;
            return;
        }
        if (!restoreHistory)
            body.remove(QStringLiteral("history"));
        const QString name = s.name;
        body.insert(QStringLiteral("session"), name);
        if (!s.deSerialize(body))
            s.isPrivate = true;
        s.setName(name);
        if (self) {
            Session *savedSession = self->session;
            Evaluator *savedEvaluator = self->evaluator;
            const bool savedAutoAns = self->autoAnsArmed;
            self->session = &s;
            self->evaluator = s.evaluator.get();
            self->evaluator->defineBuiltInVariables();
            self->applyGlobalDefinitions();
            self->session = savedSession;
            self->evaluator = savedEvaluator;
            self->autoAnsArmed = savedAutoAns;
        }
    });
}

void MainWindow::applyGlobalDefinitions()
{
    // The global user definitions file is read at start-up; running its lines
    // in every session comes with the user-definitions dialog.
}

// ---- layout document: writing ------------------------------------------------------------------

void MainWindow::captureScrollState()
{
    for (ResultDisplay *d : paneDisplays()) {
        const QString name = displayedSessionName(d);
        if (!name.isEmpty())
            rememberScroll(name, d);
    }
}

void MainWindow::saveSessionLayout(bool captureScroll, bool captureEditors)
{
    const bool editorsCaptured = captureEditors || statePersisted || isShutdownInProgress();
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (captureScroll)
        for (MainWindow *w : windows)
            w->captureScrollState();

    QJsonArray written;
    int counter = 0;
    for (MainWindow *w : windows) {
        if (!w->session)
            continue;
        // Tab list: the panes' sessions, or all sessions; case-insensitively
        // sorted and de-duplicated.
        QStringList names;
        for (ResultDisplay *d : w->paneDisplays())
            for (const QString &n : w->paneSessionNames(d))
                if (!n.isEmpty() && !containsIgnoringCase(names, n))
                    names.append(n);
        if (names.isEmpty())
            for (auto it = w->sessions.cbegin(); it != w->sessions.cend(); ++it)
                if (!containsIgnoringCase(names, it.key()))
                    names.append(it.key());
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });

        const QString activeName = w->display ? w->paneShownSession.value(w->display) : QString();
        const QJsonObject editorState =
            editorsCaptured && w->display ? editorStateJson(paneEditor(w->display)) : QJsonObject();
        QJsonArray tabs;
        for (const QString &n : names)
            tabs.append(sessionTabJson(n, w->savedScrollAnchors.value(n), w->savedScrollValues.value(n, -1),
                                       editorState,
                                       editorsCaptured && n.compare(activeName, Qt::CaseInsensitive) == 0));
        QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                         {QStringLiteral("active"), w->session->name},
                         {QStringLiteral("tabs"), tabs}};

        QJsonObject win;
        win.insert(QStringLiteral("id"), QStringLiteral("window-%1").arg(counter++));
        win.insert(QStringLiteral("active"), w == this);
        win.insert(QStringLiteral("root"), root);
        QStatusBar *bar = w->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        win.insert(QStringLiteral("statusBarVisible"), bar && !bar->isHidden());
        win.insert(QStringLiteral("statusBarAngleUnit"), QString(QLatin1Char(w->currentAngleUnit)));
        win.insert(QStringLiteral("statusBarResultFormat"), QString(QLatin1Char(w->currentResultFormat)));
        win.insert(QStringLiteral("statusBarResultPrecision"), w->currentPrecision);
        win.insert(QStringLiteral("bitfieldVisible"), w->bitfieldDock && !w->bitfieldDock->isHidden());
        QJsonArray openDocks;
        for (QDockWidget *dock : w->docks)
            if (!dock->isHidden())
                openDocks.append(dock->objectName());
        win.insert(QStringLiteral("openDocks"), openDocks);
        win.insert(QStringLiteral("dockColumnOrders"), w->savedDockColumnOrders);
        win.insert(QStringLiteral("keypadVisible"), w->keypad != nullptr);
        if (w->keypad)
            win.insert(QStringLiteral("keypadMode"), w->keypadMode);
        win.insert(QStringLiteral("keypadZoomPercent"), w->keypadZoom);
        win.insert(QStringLiteral("windowState"), QString::fromLatin1(w->saveState(1).toBase64()));
        if (settings->windowPositionSave)
            win.insert(QStringLiteral("geometry"), QString::fromLatin1(w->saveGeometry().toBase64()));
        written.append(win);
    }

    QJsonObject document{{QStringLiteral("scheme"), 1},
                         {QStringLiteral("kind"), QStringLiteral("session-layout")},
                         {QStringLiteral("activeWindow"), QStringLiteral("window-0")}};
    QSet<QString> privateNames;
    for (MainWindow *w : windows)
        for (auto it = w->sessions.cbegin(); it != w->sessions.cend(); ++it)
            if (it.value()->isPrivate)
                privateNames.insert(it.key());
    QJsonArray kept;
    for (const QJsonValue &v : written) {
        QJsonObject win = v.toObject();
        const QJsonObject root = normalizeLayoutNode(win.value(QStringLiteral("root")).toObject(), privateNames);
        if (root.isEmpty())
            continue;
        win.insert(QStringLiteral("root"), root);
        kept.append(win);
    }
    if (!kept.isEmpty())
        document.insert(QStringLiteral("activeWindow"), kept.first().toObject().value(QStringLiteral("id")));
    document.insert(QStringLiteral("windows"), kept);
    settings->sessionLayoutJson = QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
    settings->saveSessionLayoutJson();
}

// ---- layout document: restoring ----------------------------------------------------------------

bool MainWindow::restoreSessionLayout(bool restoreHistory)
{
    // 1-4
    if (settings->sessionLayoutJson.isEmpty())
        return false;
    const QJsonDocument parsed = QJsonDocument::fromJson(settings->sessionLayoutJson.toUtf8());
    if (!parsed.isObject())
        return false;
    const QJsonObject document = parsed.object();
    if (document.value(QStringLiteral("scheme")).toInt(0) != 1
        || document.value(QStringLiteral("kind")).toString() != QLatin1String("session-layout"))
        return false;
    const QJsonArray windows = document.value(QStringLiteral("windows")).toArray();
    if (windows.isEmpty())
        return false;
    const QString activeWindow = document.value(QStringLiteral("activeWindow")).toString();

    // 5: choose the window object.
    QJsonObject chosen;
    bool found = false;
    for (const QJsonValue &v : windows) {
        if (!v.isObject())
            continue;
        const QJsonObject w = v.toObject();
        if (activeWindow.isEmpty() ? w.value(QStringLiteral("active")).toBool()
                                   : w.value(QStringLiteral("id")).toString() == activeWindow) {
            chosen = w;
            found = true;
            break;
        }
    }
    if (!found && windows.first().isObject()) {
        chosen = windows.first().toObject();
        found = true;
    }
    if (!found)
        return false;

    // 6
    const QJsonObject root = chosen.value(QStringLiteral("root")).toObject();
    const QString type = root.value(QStringLiteral("type")).toString();
    QJsonArray tabs;
    if (type == QLatin1String("tabs"))
        tabs = root.value(QStringLiteral("tabs")).toArray();
    else if (type == QLatin1String("split"))
        collectLayoutTabNodes(root, tabs);
    else
        return false;
    if (tabs.isEmpty())
        return false;

    // 7-8
    restoreWindowUiState(chosen, true);
    const QString activeName = normalizedSessionName(root.value(QStringLiteral("active")).toString());

    // 9: items, de-duplicated ignoring case; files stay inside the folder.
    QList<LayoutRestoreItem> items;
    QStringList itemNames;
    const QDir folder(sessionsFolderPath());
    for (const QJsonValue &v : tabs) {
        if (!v.isObject())
            continue;
        const QJsonObject tab = v.toObject();
        const QString name = normalizedSessionName(tab.value(QStringLiteral("name")).toString());
        if (containsIgnoringCase(itemNames, name))
            continue;
        QString file = tab.value(QStringLiteral("file")).toString();
        // The layout names files of the sessions folder only; anything that
        // would lead elsewhere is replaced by the name's own file.
        if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))
            || file == QLatin1String("..") || file == QLatin1String(".") || QDir::isAbsolutePath(file))
            file = sessionFileBaseName(name) + QStringLiteral(".json");
        items.append({name, folder.filePath(file), tab});
        itemNames.append(name);
    }
    if (items.isEmpty())
        return false;

    // 10: visible names.
    QStringList visible;
    collectLayoutSessionNames(root, itemNames, visible);
    if (containsIgnoringCase(itemNames, activeName) && !containsIgnoringCase(visible, activeName))
        visible.append(activeName);

    // 11: the restore thread.
    QPointer<MainWindow> self(this);
    QThread *thread = QThread::create([self, items, visible, activeName, document, chosen, root, tabs,
                                       restoreHistory] {
        QList<LoadingSlot> loadSlots(items.size());
        QList<int> shown, others;
        for (int i = 0; i < items.size(); ++i)
            (containsIgnoringCase(visible, items.at(i).name) ? shown : others).append(i);
        loadSessionFilesInParallel(items, loadSlots, shown);
        bool anyFailed = false;
        for (int i : shown)
            anyFailed = anyFailed || !loadSlots.at(i).ok;
        if (anyFailed)
            loadSessionFilesInParallel(items, loadSlots, others);

        LayoutRestoreResult result;
        for (int i = 0; i < items.size(); ++i) {
            const LayoutRestoreItem &item = items.at(i);
            const LoadingSlot &slot = loadSlots.at(i);
            if (slot.done && !slot.ok)
                continue;
            if (slot.done) {
                QJsonObject body = slot.document;
                if (!restoreHistory)
                    body.remove(QStringLiteral("history"));
                body.insert(QStringLiteral("session"), item.name);
                result.loaded.insert(item.name, body);
            } else {
                result.deferredPaths.insert(item.name, item.path);
            }
            result.order.append(item.name);
            const QJsonObject scroll = item.tab.value(QStringLiteral("scroll")).toObject();
            const int block = scroll.value(QStringLiteral("block")).toInt(-1);
            const int offset = scroll.value(QStringLiteral("offset")).toInt(0);
            const int value = scroll.value(QStringLiteral("value")).toInt(-1);
            if (block >= 0)
                result.anchors.insert(item.name, ScrollAnchor{block, offset});
            if (value >= 0)
                result.values.insert(item.name, value);
        }
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, result, root, activeName, restoreHistory] {
                    if (self)
                        self->applyWindowLayout(root, activeName, restoreHistory, result.loaded,
                                                result.deferredPaths, result.anchors, result.values,
                                                result.order);
                },
                Qt::QueuedConnection);
    });
    registerPendingThread(thread);
    thread->start(QThread::InheritPriority);
    return true;
}

void MainWindow::applyWindowLayout(const QJsonObject &root, const QString &activeNameIn, bool restoreHistory,
                                   const QMap<QString, QJsonObject> &loaded,
                                   const QMap<QString, QString> &deferredPaths,
                                   const QHash<QString, ScrollAnchor> &anchors, const QHash<QString, int> &values,
                                   const QStringList &order)
{
    // 2: nothing could be read.
    if (loaded.isEmpty()) {
        finishSessionRestore(false);
        return;
    }

    // 3: the new session table.
    SessionTable fresh;
    for (const QString &name : order) {
        auto *s = new Session;
        if (loaded.contains(name)) {
            // A body the reader refuses leaves an empty session that must
            // never replace its file.
            if (!s->deSerialize(loaded.value(name)))
                s->isPrivate = true;
            s->setName(name);
        } else {
            s->setName(name);
            deferSessionFile(s, deferredPaths.value(name), restoreHistory);
        }
        fresh.insert(name, s);
    }

    // 4-5
    savedScrollAnchors = anchors;
    savedScrollValues = values;
    QString activeName = activeNameIn;
    Session *active = fresh.value(activeName);
    if (!active) {
        // The first restored name in document order: a stable choice.
        activeName = order.first();
        active = fresh.value(activeName);
    }

    // 7-9: the one pane is reused; the old sessions are set aside.
    if (editor) {
        editor->emitAutoCalcDisabled();
        editor->stopAutoCompletion();
    }
    const SessionTable old = sessions;
    sessions = fresh;
    session = nullptr;
    evaluator = nullptr;

    // 10-12: the pane shows the active session; its tabs are the node's names.
    QStringList paneNames;
    for (const QString &n : tabNodeSessionNames(root))
        if (fresh.contains(n) && !containsIgnoringCase(paneNames, n))
            paneNames.append(n);
    if (paneNames.isEmpty())
        paneNames = order;
    paneTabNames.insert(display, paneNames);
    {
        const QSignalBlocker blockDisplay(display);
        const QSignalBlocker blockEditor(editor);
        display->setSession(nullptr, false);
        editor->setSession(active);
        if (active->hasDeferredLoader())
            active->performDeferredLoad();
    }

    // 13
    updatePaneChrome();
    activateSession(active);
    {
        const QJsonObject state = tabEditorState(root, activeName);
        const QString text = state.value(QStringLiteral("text")).isString()
                                 ? state.value(QStringLiteral("text")).toString()
                                 : active->editorText;
        const int cursor = state.contains(QStringLiteral("cursor"))
                               ? state.value(QStringLiteral("cursor")).toInt(int(text.size()))
                               : int(text.size());
        const QSignalBlocker block(editor);
        editor->setText(text);
        editor->setCursorPosition(qBound(0, cursor, int(editor->text().size())));
        if (!text.trimmed().isEmpty())
            editor->refreshAutoCalc();
    }

    // 14-16
    applyGlobalDefinitions();
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        if (!fresh.values().contains(it.value()))
            delete it.value();
    autoAnsArmed = restoreHistory && session->historySize() > 0;

    // 17-19
    updateActivePaneMarker();
    applyThemeToPanes();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();

    // 20
    restoreScrollPositions();
    QPointer<MainWindow> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->restoreScrollPositions();
    });

    // 22
    finishSessionRestore(true);
}

void MainWindow::restoreScrollPositions()
{
    for (ResultDisplay *d : paneDisplays()) {
        const QString name = displayedSessionName(d);
        if (name.isEmpty())
            continue;
        const ScrollAnchor anchor = savedScrollAnchors.value(name);
        const int value = savedScrollValues.value(name, -1);
        if (anchor.block >= 0)
            d->restoreScrollPosition(anchor);
        if (value >= 0)
            d->setScrollValue(value);
    }
}

void MainWindow::restoreWindowUiState(const QJsonObject &window, bool restoreLayout)
{
    const QString angle = window.value(QStringLiteral("statusBarAngleUnit")).toString();
    if (angle.size() == 1 && QStringLiteral("drgtv").contains(angle))
        currentAngleUnit = angle.at(0).toLatin1();
    const QString format = window.value(QStringLiteral("statusBarResultFormat")).toString();
    if (format.size() == 1 && QStringLiteral("gnerhobsf").contains(format))
        currentResultFormat = format.at(0).toLatin1();
    if (window.contains(QStringLiteral("statusBarResultPrecision"))) {
        const int precision = window.value(QStringLiteral("statusBarResultPrecision")).toInt(-2);
        if (precision >= -1 && precision <= 50)
            currentPrecision = precision;
    }
    if (!restoreLayout)
        return;
    QByteArray state =
        QByteArray::fromBase64(window.value(QStringLiteral("windowState")).toString().toLatin1());
    if (state.isEmpty())
        state = settings->windowState;
    if (!state.isEmpty())
        restoreState(state, 1);
    const QString geometry = window.value(QStringLiteral("geometry")).toString();
    if (!geometry.isEmpty() && restoreGeometry(QByteArray::fromBase64(geometry.toLatin1())))
        geometryRestored = true;
}

// ---- shutdown ----------------------------------------------------------------------------------

void MainWindow::persistState()
{
    // 1
    if (statePersisted)
        return;
    statePersisted = true;
    // 2
    if (saveRequested)
        flushDeferredSave();
    // 4-5
    ensureSessionsFolder();
    QSet<Session *> handled;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        // A window still restoring holds only its placeholder session.
        if (w->restoring)
            continue;
        w->captureEditorText();
        for (auto it = w->sessions.cbegin(); it != w->sessions.cend(); ++it) {
            Session *s = it.value();
            if (handled.contains(s))
                continue;
            handled.insert(s);
            const QString path = sessionFilePath(it.key());
            if (s->hasDeferredLoader() && QFileInfo(s->deferredFilePath) == QFileInfo(path))
                continue;
            saveSessionAsync(*s, path);
        }
    }
    // 6
    waitForPendingSaves();
    // 7: a window still waiting for its restore would write its placeholder
    // session over the saved layout; the stored layout is kept then.
    if (!isAnyWindowRestoring())
        saveSessionLayout(true, false);
    // 8
    settings->windowState = saveState(1);
    if (settings->windowPositionSave)
        settings->windowGeometry = saveGeometry();
    QString errorText;
    const bool saved = settings->save(&errorText);
    const QString iniPath = Settings::filePath();
    noteFileSaveResult(iniPath, saved,
                       tr("Could not save the settings to %1: %2").arg(QFileInfo(iniPath).fileName(), errorText));
}
