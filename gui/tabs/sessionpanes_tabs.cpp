// The session tab commands of a window's sessions and panes (see
// sessionpanes.h). New tabs (reusing an empty untitled session where one is
// left over), new private tabs, the Open Session dialog and the menu of the
// active pane's loaded sessions; closing a tab (the next tab by sorted name,
// the pane or the window when it was the last one), reopening closed tabs
// where they were, and deleting a session with its file; renaming a session
// in every window, cloning it, making it private or keeping a private one,
// the states of the privacy-dependent actions, and the context menu of a
// session tab.
#include "sessionpanes.h"

#include "appearance/menuappearance.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/globaldefinitions.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "tabs/panesplit.h"
#include "tabs/privateclose.h"
#include "tabs/sessioncontent.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QJsonDocument>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// A session file the Open Session dialog offers: the name the session is
// opened under and its file.
struct OpenableSessionFile {
    QString name;
    QString path;
};

// The name a session read from path is opened under: the name inside the
// file when that name is saved to this very file, else the file's own base
// name; empty when no session name is saved to this file (a file this
// program did not write), so that a save always goes back where it came from.
QString nameForSessionFile(const QString &path, const QJsonObject &body)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    const QString hint = normalizedSessionName(body.value(QStringLiteral("session")).toString());
    if (sessionFileBaseName(hint) + QStringLiteral(".json") == fileName)
        return hint;
    const QString base = fileName.chopped(5);
    if (!base.trimmed().isEmpty() && sessionFileBaseName(base) + QStringLiteral(".json") == fileName)
        return base;
    return QString();
}

// The readable session files of the sessions folder that read as sessions,
// in file-name order ignoring case.
QList<OpenableSessionFile> openableSessionFiles()
{
    QList<OpenableSessionFile> entries;
    const QDir folder(sessionsFolderPath());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : files) {
        QJsonObject body;
        if (!readSessionFile(info.absoluteFilePath(), &body))
            continue;
        const QString name = nameForSessionFile(info.absoluteFilePath(), body);
        if (!name.isEmpty())
            entries.append({name, info.absoluteFilePath()});
    }
    return entries;
}

// The main window that holds the widget, or null.
MainWindow *mainWindowOf(QWidget *widget)
{
    return widget ? qobject_cast<MainWindow *>(widget->window()) : nullptr;
}

// The key of table equal to name ignoring case, or empty.
QString sessionKeyIgnoringCase(const SessionTable &table, const QString &name)
{
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return QString();
}

// Whether name is taken: a session of any open window holds it, or a file
// is saved under it (both ignoring case).
bool isNameTakenAnywhere(const QString &name)
{
    return isSessionNameTaken(name, openSessionNames(nullptr));
}

// Whether name is taken anywhere; when it is, a warning over parent (under
// title) says so.
bool refuseTakenName(QWidget *parent, const QString &title, const QString &name)
{
    if (!isNameTakenAnywhere(name))
        return false;
    QMessageBox::warning(parent, title,
                         QCoreApplication::translate("MainWindow", "A session named %1 already exists.").arg(name),
                         QMessageBox::Ok);
    return true;
}

// Asks for a session name in a one-line dialog; false on Cancel. *name is
// the trimmed answer made a session name.
bool askSessionName(QWidget *parent, const QString &title, const QString &proposal, QString *name)
{
    Q_ASSERT(name);
    bool ok = false;
    const QString answer = QInputDialog::getText(
        parent, title, QCoreApplication::translate("MainWindow", "Session name:"), QLineEdit::Normal, proposal, &ok);
    if (!ok)
        return false;
    *name = normalizedSessionName(answer.trimmed());
    return true;
}

} // namespace

// ---- new tabs ----------------------------------------------------------------------------------

Session *SessionPanes::createNewSession(bool activate)
{
    // An empty untitled session that no pane lists is used again, the one
    // with the lowest number first.
    Session *reused = nullptr;
    int lowest = 0;
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it) {
        Session *s = it.value();
        const int n = untitledSessionNumber(it.key());
        if (n <= 0 || (reused && n >= lowest) || s->hasDeferredLoader() || !isSessionEmpty(s)
            || isSessionShown(it.key()))
            continue;
        reused = s;
        lowest = n;
    }
    if (reused) {
        window->globalDefinitions()->applyGlobalDefinitions();
        if (activate)
            activateSession(reused);
        return reused;
    }

    // Otherwise a new name, free in every window and among the files.
    auto *created = new Session(&GlobalDefinitions::sharedNames());
    created->setName(newUntitledSessionName(openSessionNames(nullptr)));
    sessions.insert(created->name, created);
    updatePaneChrome();
    window->globalDefinitions()->applyGlobalDefinitions();
    if (activate)
        activateSession(created);
    return created;
}

void SessionPanes::openNewSessionTab()
{
    // Not while the restored size is being corrected, nor once the window
    // has persisted its state.
    if (window->docks()->resizeGuard().isRestorePending() || window->lifecycle()->hasPersistedState())
        return;
    createNewSession(true);
    window->layouts()->saveSessionLayout(false, false);
}

void SessionPanes::showNewSessionDialog()
{
    createNewSession(true);
    window->layouts()->saveSessionLayout(false, false);
}

void openNewTabInTargetWindow(MainWindow *window)
{
    Q_ASSERT(window);
    // The window the user works in: the active one, the focused one, then
    // the windows of the widgets that last had the focus or the active pane.
    MainWindow *target = mainWindowOf(QApplication::activeWindow());
    if (!target)
        target = mainWindowOf(QApplication::focusWidget());
    const PaneFocusRecord &focus = paneFocus();
    const QList<QWidget *> tracked = {focus.lastFocusedWidget.data(), focus.focusReturnWidget.data(),
                                      focus.focusReturnTarget.data(), focus.activeDisplayTracker.data(),
                                      focus.activePaneTracker.data()};
    for (QWidget *w : tracked) {
        if (target)
            break;
        target = mainWindowOf(w);
    }
    if (!target)
        target = window;
    QPointer<MainWindow> guarded(target);
    QTimer::singleShot(0, target, [guarded] {
        if (!guarded)
            return;
        guarded->panes()->createNewSession(true);
        guarded->layouts()->saveSessionLayout(false, false);
    });
}

void SessionPanes::showNewPrivateSession()
{
    auto *created = new Session(&GlobalDefinitions::sharedNames());
    created->isPrivate = true;
    created->setName(newSessionName(true, openSessionNames(nullptr)));
    sessions.insert(created->name, created);
    window->globalDefinitions()->applyGlobalDefinitions();
    activateSession(created);
    // At start-up the restore writes the layout once it is done.
    if (!openPrivateTabAfterRestore)
        window->layouts()->saveSessionLayout(false, false);
}

void SessionPanes::renameSessionEverywhere(Session *target, const QString &name)
{
    Q_ASSERT(target);
    const QString old = target->name;
    target->setName(name);
    const QString renamed = target->name;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        w->panes()->closedSessionTabs.removeIf([&old](const ClosedSessionTab &tab) { return tab.name == old; });
        if (w->panes()->sessions.value(old) != target)
            continue;
        w->panes()->sessions.remove(old);
        w->panes()->sessions.insert(renamed, target);
        // The scroll memory, the panes and their tabs follow the name.
        QHash<QString, ScrollAnchor> anchors = w->persistence()->scrollAnchors();
        QHash<QString, int> values = w->persistence()->scrollValues();
        if (anchors.contains(old))
            anchors.insert(renamed, anchors.take(old));
        if (values.contains(old))
            values.insert(renamed, values.take(old));
        w->persistence()->replaceScrollMemory(anchors, values);
        w->panes()->paneTree.renameSession(old, renamed);
        w->panes()->updateSessionTabs();
    }
}

// ---- open ----------------------------------------------------------------------------------------

void SessionPanes::showOpenSessionDialog()
{
    migrateLegacyHistoryFile();
    ensureSessionsFolder();
    const QList<OpenableSessionFile> entries = openableSessionFiles();

    QDialog dialog(window);
    dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Open Session"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *list = new QListWidget(&dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    for (int i = 0; i < entries.size(); ++i) {
        auto *item = new QListWidgetItem(entries.at(i).name, list);
        item->setData(Qt::UserRole, i);
    }

    // The current session's entry is chosen, else the first one.
    QPushButton *open = buttons->button(QDialogButtonBox::Open);
    auto updateOpen = [list, open] { open->setEnabled(list->currentItem() != nullptr); };
    connect(list, &QListWidget::currentItemChanged, &dialog, updateOpen);
    const QList<QListWidgetItem *> current =
        session ? list->findItems(session->name, Qt::MatchExactly | Qt::MatchCaseSensitive)
                : QList<QListWidgetItem *>();
    if (!current.isEmpty())
        list->setCurrentItem(current.first());
    else if (list->count() > 0)
        list->setCurrentRow(0);
    updateOpen();
    connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    list->setFocus();

    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return;
    const int index = list->currentItem()->data(Qt::UserRole).toInt();
    if (index < 0 || index >= entries.size())
        return;
    const OpenableSessionFile &chosen = entries.at(index);
    if (!openSessionFile(chosen.name, chosen.path))
        QMessageBox::warning(window, QCoreApplication::translate("MainWindow", "Open Session"),
                             QCoreApplication::translate("MainWindow", "Could not open session file %1.")
                                 .arg(QDir::toNativeSeparators(chosen.path)),
                             QMessageBox::Ok);
    window->layouts()->saveSessionLayout(false, false);
}

bool SessionPanes::openSessionFile(const QString &name, const QString &path)
{
    Q_ASSERT(!name.isEmpty());
    if (activateOpenSessionFile(name))
        return true;
    // A session of that name that another window holds without a tab is
    // shown there: a second object of it would save over the same file.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        const QString key = w == window ? QString() : sessionKeyIgnoringCase(w->panes()->sessions, name);
        if (key.isEmpty() || !w->panes()->display)
            continue;
        w->panes()->showSessionByName(w->panes()->display, key);
        w->layouts()->saveSessionLayout(false, false);
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        w->activateWindow();
        return true;
    }

    const QString ownKey = sessionKeyIgnoringCase(sessions, name);
    Session *target = ownKey.isEmpty() ? nullptr : sessions.value(ownKey);
    if (!target || target == session) {
        // The file is read again as it is now, into a session of its own;
        // only a body that reads as a whole replaces anything.
        QJsonObject body;
        auto *read = new Session(&GlobalDefinitions::sharedNames());
        if (!readSessionFile(path, &body) || !read->deSerialize(body)) {
            delete read;
            return false;
        }
        window->windowSettings()->adoptLegacyDefinitions(*read);
        read->setName(name);
        if (target) {
            // The current session takes the file's content in place, so
            // that every pane and dock keeps its session.
            target->deSerialize(body);
            target->setName(ownKey);
            delete read;
            window->globalDefinitions()->applyGlobalDefinitions();
            emit window->historyChanged();
        } else {
            sessions.insert(name, read);
            target = read;
            updatePaneChrome();
            window->globalDefinitions()->applyGlobalDefinitions();
        }
    }

    // The outgoing session is saved as the switch leaves it.
    if (target != session && session && !session->isPrivate)
        startDeferredSave();
    activateSession(target);
    return true;
}

bool SessionPanes::activateOpenSessionFile(const QString &name)
{
    if (name.isEmpty())
        return false;
    QList<MainWindow *> windows{window};
    for (MainWindow *w : WindowRegistry::liveWindows())
        if (w != window)
            windows.append(w);
    for (MainWindow *w : windows) {
        for (ResultDisplay *d : w->panes()->displays()) {
            Editor *e = paneEditor(d);
            if (!e || !w->panes()->paneSessionNames(d).contains(name, Qt::CaseInsensitive))
                continue;
            w->panes()->setActivePane(d, e, false);
            w->panes()->showSessionByName(d, name);
            if (w->isMinimized())
                w->showNormal();
            w->raise();
            w->activateWindow();
            return true;
        }
    }
    return false;
}

void SessionPanes::showLoadedSessionsMenu(const QPoint &globalPos)
{
    QStringList names = paneSessionNames(display);
    if (names.isEmpty())
        return;
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    QMenu menu(window);
    for (const QString &name : names) {
        QAction *entry = menu.addAction(name);
        entry->setData(name);
        entry->setCheckable(true);
        entry->setChecked(session && name == session->name);
    }
    applyMenuAppearance(&menu);
    const QAction *chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    Session *target = sessions.value(chosen->data().toString());
    if (!target || target == session)
        return;
    if (session && !session->isPrivate)
        startDeferredSave();
    activateSession(target);
    window->layouts()->saveSessionLayout(false, false);
}

// ---- close, reopen and delete -----------------------------------------------------------------

void SessionPanes::removeSessionFileSafely(const QString &name)
{
    // No deferred save and no write on its way may bring the file back.
    if (session && session->name == name)
        window->persistence()->cancelSave();
    waitForPendingSaves();
    QFile::remove(sessionFilePath(name));
}

void SessionPanes::closeCurrentSession()
{
    if (!session)
        return;
    // A private session's calculations go with it: the user agrees first.
    Session *asked = session;
    if (!confirmPrivateSessionsClose(window, {asked}) || session != asked)
        return;
    const QString name = session->name;
    const QStringList names = paneSessionNames(display);

    // The closing session's file: an empty untitled one goes, content is
    // saved by the switch that follows.
    auto settleFile = [this, &name] {
        if (untitledSessionNumber(name) > 0 && isSessionEmpty(session))
            removeSessionFileSafely(name);
        else if (sessionHasContent(session))
            startDeferredSave();
    };

    // More than one tab: the tab after it in sorted order takes its place.
    if (names.size() > 1) {
        rememberClosedSessionTab(display, name);
        settleFile();
        Session *next = sessions.value(tabAfterClose(names, name));
        if (!next || next == session)
            return;
        QStringList remaining = names;
        remaining.removeAll(name);
        paneTree.setTabs(display, remaining);
        activateSession(next);
        discardHiddenPrivateSessions();
        updatePaneChrome();
        window->layouts()->saveSessionLayout(false, false);
        return;
    }

    // The last tab of one pane of several: the pane goes.
    if (displays().size() > 1) {
        QWidget *pane = paneWidget(display);
        auto *splitter = pane ? qobject_cast<QSplitter *>(pane->parentWidget()) : nullptr;
        if (!splitter)
            return;
        const int l = splitter->indexOf(pane);
        QWidget *neighbour = splitter->widget(l + 1 < splitter->count() ? l + 1 : std::max(l - 1, 0));
        QList<ResultDisplay *> below;
        collectResultDisplays(neighbour, below);
        ResultDisplay *nextDisplay = below.value(0);
        Editor *nextEditor = nextDisplay ? paneEditor(nextDisplay) : nullptr;
        if (!nextDisplay || !nextEditor || neighbour == pane)
            return;
        rememberClosedSessionTab(display, name);
        captureEditorText();
        unregisterPane(display);
        takeOverActivePane(nextDisplay, nextEditor);
        deleteLaterSafely(pane);
        collapseSingleChildSplitters(paneTree.splitter());
        updatePaneChrome();
        if (Session *next = sessions.value(paneTree.shownSession(nextDisplay)))
            activateSession(next);
        editor->setFocus(Qt::OtherFocusReason);
        discardHiddenPrivateSessions();
        window->layouts()->saveSessionLayout(false, false);
        return;
    }

    // The last tab of the only pane: the window closes when others are
    // open; otherwise a fresh untitled session takes the tab.
    rememberClosedSessionTab(display, name);
    settleFile();
    if (hasOtherOpenWindow(window)) {
        window->close();
        return;
    }
    Session *closing = session;
    Session *fresh = createNewSession(true);
    QStringList remaining = paneSessionNames(display);
    remaining.removeAll(name);
    if (fresh && !remaining.contains(fresh->name, Qt::CaseInsensitive))
        remaining.append(fresh->name);
    paneTree.setTabs(display, remaining);
    paneTree.setShown(display, fresh ? fresh->name : QString());
    if (closing != session) {
        forgetSession(name);
        delete closing;
    }
    updatePaneChrome();
    window->layouts()->saveSessionLayout(false, false);
}

void SessionPanes::discardHiddenPrivateSessions()
{
    const SessionTable all = sessions;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        Session *s = it.value();
        if (!s->isPrivate || s == session)
            continue;
        if (paneTree.isListed(it.key()))
            continue;
        forgetSession(it.key());
        delete s;
    }
}

void SessionPanes::rememberClosedSessionTab(ResultDisplay *paneDisplay, const QString &name)
{
    Session *s = sessions.value(name);
    if (!paneDisplay || name.isEmpty() || !s || s->isPrivate)
        return;
    if (paneDisplay == display && s == session)
        captureEditorText();
    ClosedSessionTab tab;
    tab.name = name;
    s->serialize(tab.body);
    s->loadIfDeferred();
    tab.draftText = s->editorText;
    tab.pane = paneDisplay;
    tab.index = int(paneSessionNames(paneDisplay).indexOf(name));
    closedSessionTabs.append(tab);
    syncPrivacyAction();
}

void SessionPanes::restoreClosedSessionTab()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || closedSessionTabs.isEmpty())
        return;

    // Back into the pane it was closed in, else into the active pane.
    const ClosedSessionTab tab = closedSessionTabs.last();
    const QList<ResultDisplay *> panes = displays();
    auto usable = [this, &panes](ResultDisplay *d) {
        return d && panes.contains(d) && paneTree.hasPane(d);
    };
    ResultDisplay *target = usable(tab.pane) ? tab.pane.data() : (usable(display) ? display : nullptr);
    if (!target)
        return;
    closedSessionTabs.removeLast();
    syncPrivacyAction();

    if (Session *loaded = sessions.value(tab.name)) {
        loaded->setEditorText(tab.draftText);
    } else {
        auto *back = new Session(&GlobalDefinitions::sharedNames());
        if (!back->deSerialize(tab.body)) {
            delete back;
            return;
        }
        window->windowSettings()->adoptLegacyDefinitions(*back);
        back->setName(tab.name);
        back->setEditorText(tab.draftText);
        sessions.insert(tab.name, back);
        window->globalDefinitions()->applyGlobalDefinitions();
    }

    QStringList names = paneSessionNames(target);
    if (names.contains(tab.name, Qt::CaseInsensitive)) {
        showSessionByName(target, tab.name);
        return;
    }
    names.insert(std::clamp(tab.index, 0, int(names.size())), tab.name);
    paneTree.setTabs(target, names);
    showSessionByName(target, tab.name);
    updatePaneChrome();
    updateSessionTabs();
    window->layouts()->saveSessionLayout(false, false);
}

void SessionPanes::deleteCurrentSession()
{
    if (!session)
        return;
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MainWindow", "Delete Session"),
                    QCoreApplication::translate("MainWindow", "Delete the session \"%1\" and its file?")
                        .arg(session->name),
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &box);
    connect(escape, &QShortcut::activated, &box, &QMessageBox::reject);
    box.exec();
    if (box.clickedButton() != box.button(QMessageBox::Yes))
        return;

    // The file goes once no save can bring it back.
    const QString name = session->name;
    removeSessionFileSafely(name);
    Session *old = session;
    forgetSession(name);
    session = nullptr;
    evaluator = nullptr;

    // The next session: the first by name, else a new untitled one.
    Session *next = nullptr;
    bool created = false;
    if (!sessions.isEmpty()) {
        QStringList names = sessions.keys();
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        next = sessions.value(names.first());
    } else {
        next = new Session(&GlobalDefinitions::sharedNames());
        next->setName(newUntitledSessionName(sessions));
        sessions.insert(next->name, next);
        created = true;
    }
    updatePaneChrome();
    activateSession(next);

    // No pane keeps the deleted session: its tabs go, and a pane in the
    // background that showed it shows its first remaining tab.
    for (ResultDisplay *d : displays()) {
        QStringList tabs = paneSessionNames(d);
        tabs.removeAll(name);
        if (tabs.isEmpty())
            tabs.append(next->name);
        paneTree.setTabs(d, tabs);
        if (paneTree.shownSession(d) != name)
            continue;
        Session *shown = d == display ? next : sessions.value(tabs.first());
        Editor *e = paneEditor(d);
        if (d != display && shown && e)
            showSessionInBackgroundPane(d, e, shown);
        else
            paneTree.setShown(d, next->name);
    }

    if (created)
        window->globalDefinitions()->applyGlobalDefinitions();
    delete old;
    updatePaneChrome();
    window->layouts()->saveSessionLayout(false, false);
}

// ---- rename, clone and privacy -----------------------------------------------------------------

bool SessionPanes::writeSessionBody(QJsonObject body, const QString &name)
{
    body.insert(QStringLiteral("session"), name);
    ensureSessionsFolder();
    return writeJsonFileAtomically(body, sessionFilePath(name), 0);
}

void SessionPanes::showRenameSessionDialog()
{
    if (!session)
        return;
    Session *target = session;
    const QString old = target->name;
    const QString title = QCoreApplication::translate("MainWindow", "Rename Session");
    // Every refusal asks again, proposing the old name.
    for (;;) {
        QString name;
        if (!askSessionName(window, title, old, &name) || name == old || session != target)
            return;
        if (refuseTakenName(window, title, name))
            continue;
        captureEditorText();
        if (!target->isPrivate) {
            // No save of the old name may land after the change; the new
            // file is in place before the old one goes.
            window->persistence()->cancelSave();
            waitForPendingSaves();
            QJsonObject body;
            target->serialize(body);
            const QString newPath = sessionFilePath(name);
            if (!writeSessionBody(body, name)) {
                QMessageBox::warning(window, title,
                                     QCoreApplication::translate("MainWindow", "Could not save session file %1.")
                                         .arg(QDir::toNativeSeparators(newPath)),
                                     QMessageBox::Ok);
                continue;
            }
            const QString oldPath = sessionFilePath(old);
            if (QFile::exists(oldPath) && !QFile::remove(oldPath)) {
                QFile::remove(newPath);
                QMessageBox::warning(window, title,
                                     QCoreApplication::translate("MainWindow", "Could not delete session file %1.")
                                         .arg(QDir::toNativeSeparators(oldPath)),
                                     QMessageBox::Ok);
                continue;
            }
        }
        renameSessionEverywhere(target, name);
        window->layouts()->saveSessionLayout(true, false);
        return;
    }
}

void SessionPanes::showDuplicateSessionDialog()
{
    if (!session)
        return;
    captureEditorText();
    Session *current = session;
    const QString base = normalizedSessionName(current->name);
    const QString title = QCoreApplication::translate("MainWindow", "Clone Session");
    // The clone's tab goes right after its original's.
    auto placeBesideOriginal = [this, current](const QString &name) {
        QStringList tabs = paneSessionNames(display);
        const qsizetype original = tabs.indexOf(current->name);
        tabs.insert(original < 0 ? tabs.size() : original + 1, name);
        paneTree.setTabs(display, tabs);
    };
    for (;;) {
        const QString proposal = current->isPrivate ? newSessionName(true, openSessionNames(nullptr))
                                                    : base + QStringLiteral(" (copy)");
        QString name;
        if (!askSessionName(window, title, proposal, &name) || session != current)
            return;
        if (refuseTakenName(window, title, name))
            continue;

        // A private session's clone stays private and has no file.
        if (current->isPrivate) {
            auto *copy = new Session(*current);
            copy->setName(name);
            sessions.insert(name, copy);
            placeBesideOriginal(name);
            activateSession(copy);
            window->layouts()->saveSessionLayout(false, false);
            return;
        }

        // A regular clone is registered only once its file is complete.
        QJsonObject body;
        current->serialize(body);
        body.insert(QStringLiteral("session"), name);
        if (!writeSessionBody(body, name)) {
            QMessageBox::warning(window, title,
                                 QCoreApplication::translate("MainWindow", "Could not write session file %1.")
                                     .arg(QDir::toNativeSeparators(sessionFilePath(name))),
                                 QMessageBox::Ok);
            continue;
        }
        auto *copy = new Session(&GlobalDefinitions::sharedNames());
        if (copy->deSerialize(body))
            window->windowSettings()->adoptLegacyDefinitions(*copy);
        copy->setName(name);
        copy->setEditorText(current->editorText);
        sessions.insert(name, copy);
        placeBesideOriginal(name);
        updatePaneChrome();
        activateSession(copy);
        window->layouts()->saveSessionLayout(false, false);
        return;
    }
}

void SessionPanes::convertSessionPrivacy()
{
    if (!session)
        return;
    Session *p = session;
    const bool makePrivate = !p->isPrivate;
    if (makePrivate) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Make Session Private"),
                        QCoreApplication::translate(
                            "MainWindow",
                            "The saved session %1 will be deleted. Its contents will stay open in a private session "
                            "and will be discarded when that session is closed or Quarkulator exits.")
                            .arg(p->name),
                        QMessageBox::Yes | QMessageBox::Cancel, window, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindow", "Make Private"));
        box.exec();
        if (box.clickedButton() != box.button(QMessageBox::Yes) || session != p)
            return;
    }

    // No save of the old name may land after the change.
    captureEditorText();
    window->persistence()->cancelSave();
    waitForPendingSaves();
    const QString name = newSessionName(makePrivate, openSessionNames(nullptr));
    if (makePrivate) {
        const QString path = sessionFilePath(p->name);
        if (QFile::exists(path) && !QFile::remove(path)) {
            QMessageBox::warning(window, QCoreApplication::translate("MainWindow", "Make Session Private"),
                                 QCoreApplication::translate("MainWindow", "Could not delete the saved session %1.")
                                     .arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Ok);
            startDeferredSave();
            return;
        }
    } else {
        QJsonObject body;
        p->serialize(body);
        if (!writeSessionBody(body, name)) {
            QMessageBox::warning(
                window, QCoreApplication::translate("MainWindow", "Keep Session"),
                QCoreApplication::translate("MainWindow", "Could not save the session. It remains private."),
                QMessageBox::Ok);
            return;
        }
    }
    p->loadIfDeferred();
    p->isPrivate = makePrivate;
    renameSessionEverywhere(p, name);
    window->layouts()->saveSessionLayout(true, !makePrivate);
}

void SessionPanes::syncPrivacyAction()
{
    MainWindow *target = commandTargetWindow(window);
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (!target || !windows.contains(target))
        return;
    const Session *targetSession = target->panes()->session;
    const bool isPrivate = targetSession && targetSession->isPrivate;
    for (MainWindow *w : windows) {
        if (QAction *close = w->action(QStringLiteral("sessionClose")))
            close->setEnabled(targetSession != nullptr);
        if (QAction *reopen = w->action(QStringLiteral("sessionReopen")))
            reopen->setEnabled(!target->panes()->closedSessionTabs.isEmpty());
        if (w->actionRegistry())
            w->actionRegistry()->updatePrivacyText(isPrivate);
    }
}

// ---- the tab context menu ----------------------------------------------------------------------

void SessionPanes::showSessionTabContextMenu(ResultDisplay *paneDisplay, Editor *paneEditorWidget, const QString &name,
                                           const QPoint &globalPos)
{
    if (!paneDisplay || !paneEditorWidget)
        return;
    const QPointer<ResultDisplay> paneGuard(paneDisplay);
    const QPointer<Editor> editorGuard(paneEditorWidget);
    showSessionByName(paneDisplay, name);

    // The menu's own entries and what each does; the shared window actions
    // run their own handlers.
    QMenu menu(window);
    takeInterfaceDirection(&menu);
    QHash<QAction *, std::function<void()>> effects;
    auto entry = [&effects](QMenu *in, const QString &text, std::function<void()> effect) {
        QAction *added = in->addAction(text);
        effects.insert(added, std::move(effect));
        return added;
    };
    entry(&menu, QCoreApplication::translate("MainWindow", "Rename..."), [this] { showRenameSessionDialog(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Clone..."), [this] { showDuplicateSessionDialog(); });
    entry(&menu,
          session && session->isPrivate ? QCoreApplication::translate("MainWindow", "Keep")
                                                        : QCoreApplication::translate("MainWindow", "Make Private..."),
          [this] { convertSessionPrivacy(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Close Tab"), [this] { closeCurrentSession(); });
    menu.addSeparator();
    entry(&menu, QCoreApplication::translate("MainWindow", "New Tab"), [this] {
        createNewSession(true);
        window->layouts()->saveSessionLayout(false, false);
    });
    entry(&menu, QCoreApplication::translate("MainWindow", "New Private Tab"), [this] { showNewPrivateSession(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Open..."), [this] { showOpenSessionDialog(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Reopen Closed Tab"), [this] { restoreClosedSessionTab(); })
        ->setEnabled(!closedSessionTabs.isEmpty());
    menu.addSeparator();
    if (QAction *import = window->action(QStringLiteral("sessionImport")))
        menu.addAction(import);
    const QMenu *exportMenu = window->actionRegistry()->menu(QStringLiteral("exportMenu"));
    QMenu *exportEntries = menu.addMenu(exportMenu ? exportMenu->title() : QString());
    for (const char *id : {"sessionExportJson", "sessionExportPlainText", "sessionExportHtml"})
        if (QAction *exportAction = window->action(QString::fromLatin1(id)))
            exportEntries->addAction(exportAction);
    menu.addSeparator();
    QMenu *split = menu.addMenu(QCoreApplication::translate("MainWindow", "Split"));
    entry(split, QCoreApplication::translate("MainWindow", "Left"),
          [this] { splitActivePane(Qt::Horizontal, false); });
    entry(split, QCoreApplication::translate("MainWindow", "Right"),
          [this] { splitActivePane(Qt::Horizontal, true); });
    entry(split, QCoreApplication::translate("MainWindow", "Up"),
          [this] { splitActivePane(Qt::Vertical, false); });
    entry(split, QCoreApplication::translate("MainWindow", "Down"),
          [this] { splitActivePane(Qt::Vertical, true); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Close Pane"), [this] { closeCurrentPane(); });
    menu.addSeparator();
    entry(&menu, QCoreApplication::translate("MainWindow", "Clear History"),
          [this] { window->calculation()->clearHistory(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Delete"), [this] { deleteCurrentSession(); });

    applyMenuAppearance(&menu);
    QAction *chosen = menu.exec(globalPos);
    const std::function<void()> effect = effects.value(chosen);
    if (!effect)
        return;
    // The pane the menu belongs to acts, unless it went meanwhile.
    if (paneGuard && editorGuard && paneTree.hasPane(paneGuard))
        setActivePane(paneGuard, editorGuard, false);
    effect();
}
