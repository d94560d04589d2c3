// The session tab commands of a window (see sessiontabcommands.h). New
// tabs (reusing an empty untitled session where one is left over), new
// private tabs, the Open Session dialog and the menu of the active pane's
// loaded sessions; closing a tab (the next tab by sorted name,
// the pane or the window when it was the last one), reopening closed tabs
// where they were, and deleting a session with its file; renaming a session
// in every window, cloning it, making it private or keeping a private one,
// the states of the privacy-dependent actions, and the context menu of a
// session tab.
#include "sessiontabcommands.h"

#include "sessionpanes.h"
#include "sessionsaving.h"

#include "appearance/menuappearance.h"
#include "calculationflow.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "globaldefinitions.h"
#include "keys/actionregistry.h"
#include "mainwindow.h"
#include "session.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "tabs/panesplit.h"
#include "tabs/privateclose.h"
#include "tabs/sessioncontent.h"
#include "windowlayouts.h"
#include "windowlifecycle.h"
#include "windowpersistence.h"
#include "windowregistry.h"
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
struct OpenableSessionFile
{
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
    if (!base.trimmed().isEmpty() &&
        sessionFileBaseName(base) + QStringLiteral(".json") == fileName)
        return base;
    return QString();
}

// The readable session files of the sessions folder that read as sessions,
// in file-name order ignoring case.
QList<OpenableSessionFile> openableSessionFiles()
{
    QList<OpenableSessionFile> entries;
    const QDir folder(sessionsFolderPath());
    const QFileInfoList files = folder.entryInfoList(
        {QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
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
    QMessageBox::warning(
        parent, title,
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
        parent, title, QCoreApplication::translate("MainWindow", "Session name:"),
        QLineEdit::Normal, proposal, &ok);
    if (!ok)
        return false;
    *name = normalizedSessionName(answer.trimmed());
    return true;
}

} // namespace

SessionTabCommands::SessionTabCommands(MainWindow *windowArg, SessionPanes *panesArg, SessionSaving *savingArg,
                                       WindowPersistence *persistenceArg,
                                       GlobalDefinitions *definitionsArg, WindowLayouts *layoutsArg,
                                       WindowSettings *settingsOwnerArg,
                                       CalculationFlow *calculationArg, DockManager *docksArg,
                                       ActionRegistry *actionsArg,
                                       const WindowLifecycle *lifecycleArg)
    : QObject(windowArg), window(windowArg), panes(panesArg), saving(savingArg), persistence(persistenceArg),
      definitions(definitionsArg), layouts(layoutsArg), settingsOwner(settingsOwnerArg),
      calculation(calculationArg), docks(docksArg), actions(actionsArg), lifecycle(lifecycleArg)
{
    Q_ASSERT(window && panes && saving && persistence && definitions && layouts && settingsOwner &&
             calculation && docks && actions && lifecycle);
}

// ---- new tabs ----------------------------------------------------------------------------------

void SessionTabCommands::openNewSessionTab()
{
    // Not while the restored size is being corrected, nor once the window
    // has persisted its state.
    if (docks->resizeGuard().isRestorePending() || lifecycle->hasPersistedState())
        return;
    panes->createNewSession(true);
    layouts->saveSessionLayout(false, false);
}

void SessionTabCommands::showNewSessionDialog()
{
    panes->createNewSession(true);
    layouts->saveSessionLayout(false, false);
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
    const QList<QWidget *> tracked = {
        focus.lastFocusedWidget.data(), focus.focusReturnWidget.data(),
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

void SessionTabCommands::showNewPrivateSession()
{
    auto *created = new Session(&GlobalDefinitions::sharedNames());
    created->isPrivate = true;
    created->setName(newSessionName(true, openSessionNames(nullptr)));
    panes->adoptSession(created);
    definitions->applyGlobalDefinitions();
    panes->activateSession(created);
    // At start-up the restore writes the layout once it is done.
    if (!lifecycle->opensPrivateTabAfterRestore())
        layouts->saveSessionLayout(false, false);
}

void SessionTabCommands::renameSessionEverywhere(Session *target, const QString &name)
{
    Q_ASSERT(target);
    const QString old = target->name;
    target->setName(name);
    const QString renamed = target->name;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        // A window still being built has no closed tabs yet.
        if (SessionTabCommands *commands = w->tabCommands())
            commands->closedSessionTabs.removeIf([&old](const ClosedSessionTab &tab) { return tab.name == old; });
        w->panes()->renameSessionInTables(target, old);
    }
}

// ---- open --------------------------------------------------------------------------------------

void SessionTabCommands::showOpenSessionDialog()
{
    migrateLegacyHistoryFile();
    ensureSessionsFolder();
    const QList<OpenableSessionFile> entries = openableSessionFiles();

    QDialog dialog(window);
    dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Open Session"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *list = new QListWidget(&dialog);
    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, &dialog);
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
        panes->currentSession() ? list->findItems(panes->currentSession()->name,
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive)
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
        QMessageBox::warning(
            window, QCoreApplication::translate("MainWindow", "Open Session"),
            QCoreApplication::translate("MainWindow", "Could not open session file %1.")
                .arg(QDir::toNativeSeparators(chosen.path)),
            QMessageBox::Ok);
    layouts->saveSessionLayout(false, false);
}

bool SessionTabCommands::openSessionFile(const QString &name, const QString &path)
{
    Q_ASSERT(!name.isEmpty());
    if (activateOpenSessionFile(name))
        return true;
    // A session of that name that another window holds without a tab is
    // shown there: a second object of it would save over the same file.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        const QString key =
            w == window ? QString() : sessionKeyIgnoringCase(w->panes()->sessionTable(), name);
        if (key.isEmpty() || !w->panes()->currentDisplay())
            continue;
        w->panes()->showSessionByName(w->panes()->currentDisplay(), key);
        w->layouts()->saveSessionLayout(false, false);
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        w->activateWindow();
        return true;
    }

    const QString ownKey = sessionKeyIgnoringCase(panes->sessionTable(), name);
    Session *target = ownKey.isEmpty() ? nullptr : panes->sessionTable().value(ownKey);
    if (!target || target == panes->currentSession()) {
        // The file is read again as it is now, into a session of its own;
        // only a body that reads as a whole replaces anything.
        SessionFileBody body;
        auto *read = new Session(&GlobalDefinitions::sharedNames());
        if (!readSessionFileBody(path, &body) || !read->deSerialize(body)) {
            delete read;
            return false;
        }
        settingsOwner->adoptLegacyDefinitions(*read);
        read->setName(name);
        if (target) {
            // The current session takes the file's content in place, so
            // that every pane and dock keeps its session.
            target->deSerialize(body);
            target->setName(ownKey);
            delete read;
            definitions->applyGlobalDefinitions();
            emit historyChanged();
        } else {
            panes->adoptSession(read);
            target = read;
            panes->updatePaneChrome();
            definitions->applyGlobalDefinitions();
        }
    }

    // The outgoing session is saved as the switch leaves it.
    if (target != panes->currentSession() && panes->currentSession() &&
        !panes->currentSession()->isPrivate)
        saving->startDeferredSave();
    panes->activateSession(target);
    return true;
}

bool SessionTabCommands::activateOpenSessionFile(const QString &name)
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

void SessionTabCommands::showLoadedSessionsMenu(const QPoint &globalPos)
{
    QStringList names = panes->paneSessionNames(panes->currentDisplay());
    if (names.isEmpty())
        return;
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QMenu menu(window);
    for (const QString &name : names) {
        QAction *entry = menu.addAction(name);
        entry->setData(name);
        entry->setCheckable(true);
        entry->setChecked(panes->currentSession() && name == panes->currentSession()->name);
    }
    applyMenuAppearance(&menu);
    const QAction *chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    Session *target = panes->sessionTable().value(chosen->data().toString());
    if (!target || target == panes->currentSession())
        return;
    if (panes->currentSession() && !panes->currentSession()->isPrivate)
        saving->startDeferredSave();
    panes->activateSession(target);
    layouts->saveSessionLayout(false, false);
}

// ---- close, reopen and delete -----------------------------------------------------------------

void SessionTabCommands::removeSessionFileSafely(const QString &name)
{
    // No deferred save and no write on its way may bring the file back.
    if (panes->currentSession() && panes->currentSession()->name == name)
        persistence->cancelSave();
    waitForPendingSaves();
    QFile::remove(sessionFilePath(name));
}

void SessionTabCommands::closeCurrentSession()
{
    if (!panes->currentSession())
        return;
    // A private session's calculations go with it: the user agrees first.
    Session *asked = panes->currentSession();
    if (!confirmPrivateSessionsClose(window, {asked}) || panes->currentSession() != asked)
        return;
    const QString name = panes->currentSession()->name;
    const QStringList names = panes->paneSessionNames(panes->currentDisplay());

    // The closing session's file: an empty untitled one goes, content is
    // saved by the switch that follows.
    auto settleFile = [this, &name] {
        if (untitledSessionNumber(name) > 0 && isSessionEmpty(panes->currentSession()))
            removeSessionFileSafely(name);
        else if (sessionHasContent(panes->currentSession()))
            saving->startDeferredSave();
    };

    // More than one tab: the tab after it in sorted order takes its place.
    if (names.size() > 1) {
        rememberClosedSessionTab(panes->currentDisplay(), name);
        settleFile();
        Session *next = panes->sessionTable().value(tabAfterClose(names, name));
        if (!next || next == panes->currentSession())
            return;
        QStringList remaining = names;
        remaining.removeAll(name);
        panes->listPaneTabs(panes->currentDisplay(), remaining);
        panes->activateSession(next);
        discardHiddenPrivateSessions();
        panes->updatePaneChrome();
        layouts->saveSessionLayout(false, false);
        return;
    }

    // The last tab of one pane of several: the pane goes.
    if (panes->displays().size() > 1) {
        QWidget *pane = paneWidget(panes->currentDisplay());
        auto *splitter = pane ? qobject_cast<QSplitter *>(pane->parentWidget()) : nullptr;
        if (!splitter)
            return;
        const int l = splitter->indexOf(pane);
        QWidget *neighbour =
            splitter->widget(l + 1 < splitter->count() ? l + 1 : std::max(l - 1, 0));
        QList<ResultDisplay *> below;
        collectResultDisplays(neighbour, below);
        ResultDisplay *nextDisplay = below.value(0);
        Editor *nextEditor = nextDisplay ? paneEditor(nextDisplay) : nullptr;
        if (!nextDisplay || !nextEditor || neighbour == pane)
            return;
        rememberClosedSessionTab(panes->currentDisplay(), name);
        panes->captureEditorText();
        panes->unregisterPane(panes->currentDisplay());
        panes->takeOverActivePane(nextDisplay, nextEditor);
        deleteLaterSafely(pane);
        collapseSingleChildSplitters(panes->tree().splitter());
        panes->updatePaneChrome();
        if (Session *next = panes->sessionTable().value(panes->tree().shownSession(nextDisplay)))
            panes->activateSession(next);
        panes->currentEditor()->setFocus(Qt::OtherFocusReason);
        discardHiddenPrivateSessions();
        layouts->saveSessionLayout(false, false);
        return;
    }

    // The last tab of the only pane: the window closes when others are
    // open; otherwise a fresh untitled session takes the tab.
    rememberClosedSessionTab(panes->currentDisplay(), name);
    settleFile();
    if (hasOtherOpenWindow(window)) {
        window->close();
        return;
    }
    Session *closing = panes->currentSession();
    Session *fresh = panes->createNewSession(true);
    QStringList remaining = panes->paneSessionNames(panes->currentDisplay());
    remaining.removeAll(name);
    if (fresh && !remaining.contains(fresh->name, Qt::CaseInsensitive))
        remaining.append(fresh->name);
    panes->listPaneTabs(panes->currentDisplay(), remaining);
    panes->setPaneShown(panes->currentDisplay(), fresh ? fresh->name : QString());
    if (closing != panes->currentSession()) {
        panes->forgetSession(name);
        delete closing;
    }
    panes->updatePaneChrome();
    layouts->saveSessionLayout(false, false);
}

void SessionTabCommands::discardHiddenPrivateSessions()
{
    const SessionTable all = panes->sessionTable();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        Session *s = it.value();
        if (!s->isPrivate || s == panes->currentSession())
            continue;
        if (panes->tree().isListed(it.key()))
            continue;
        panes->forgetSession(it.key());
        delete s;
    }
}

void SessionTabCommands::rememberClosedSessionTab(ResultDisplay *paneDisplay, const QString &name)
{
    Session *s = panes->sessionTable().value(name);
    if (!paneDisplay || name.isEmpty() || !s || s->isPrivate)
        return;
    if (paneDisplay == panes->currentDisplay() && s == panes->currentSession())
        panes->captureEditorText();
    ClosedSessionTab tab;
    tab.name = name;
    s->serialize(tab.body);
    s->loadIfDeferred();
    tab.draftText = s->editorText;
    tab.pane = paneDisplay;
    tab.index = int(panes->paneSessionNames(paneDisplay).indexOf(name));
    closedSessionTabs.append(tab);
    syncPrivacyAction();
}

void SessionTabCommands::restoreClosedSessionTab()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        closedSessionTabs.isEmpty())
        return;

    // Back into the pane it was closed in, else into the active pane.
    const ClosedSessionTab tab = closedSessionTabs.last();
    const QList<ResultDisplay *> shownPanes = panes->displays();
    auto usable = [this, &shownPanes](ResultDisplay *d) {
        return d && shownPanes.contains(d) && panes->tree().hasPane(d);
    };
    ResultDisplay *target =
        usable(tab.pane) ? tab.pane.data()
                         : (usable(panes->currentDisplay()) ? panes->currentDisplay() : nullptr);
    if (!target)
        return;
    closedSessionTabs.removeLast();
    syncPrivacyAction();

    if (Session *loaded = panes->sessionTable().value(tab.name)) {
        loaded->setEditorText(tab.draftText);
    } else {
        auto *back = new Session(&GlobalDefinitions::sharedNames());
        if (!back->deSerialize(tab.body)) {
            delete back;
            return;
        }
        settingsOwner->adoptLegacyDefinitions(*back);
        back->setName(tab.name);
        back->setEditorText(tab.draftText);
        panes->adoptSession(back);
        definitions->applyGlobalDefinitions();
    }

    QStringList names = panes->paneSessionNames(target);
    if (names.contains(tab.name, Qt::CaseInsensitive)) {
        panes->showSessionByName(target, tab.name);
        return;
    }
    names.insert(std::clamp(tab.index, 0, int(names.size())), tab.name);
    panes->listPaneTabs(target, names);
    panes->showSessionByName(target, tab.name);
    panes->updatePaneChrome();
    panes->updateSessionTabs();
    layouts->saveSessionLayout(false, false);
}

void SessionTabCommands::deleteCurrentSession()
{
    if (!panes->currentSession())
        return;
    QMessageBox box(
        QMessageBox::Question, QCoreApplication::translate("MainWindow", "Delete Session"),
        QCoreApplication::translate("MainWindow", "Delete the session \"%1\" and its file?")
            .arg(panes->currentSession()->name),
        QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &box);
    connect(escape, &QShortcut::activated, &box, &QMessageBox::reject);
    box.exec();
    if (box.clickedButton() != box.button(QMessageBox::Yes))
        return;

    // The file goes once no save can bring it back.
    const QString name = panes->currentSession()->name;
    removeSessionFileSafely(name);
    Session *old = panes->currentSession();
    panes->forgetSession(name);
    panes->dropCurrentSession();

    // The next session: the first by name, else a new untitled one.
    Session *next = nullptr;
    bool created = false;
    if (!panes->sessionTable().isEmpty()) {
        QStringList names = panes->sessionTable().keys();
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        next = panes->sessionTable().value(names.first());
    } else {
        next = new Session(&GlobalDefinitions::sharedNames());
        next->setName(newUntitledSessionName(panes->sessionTable()));
        panes->adoptSession(next);
        created = true;
    }
    panes->updatePaneChrome();
    panes->activateSession(next);

    // No pane keeps the deleted session: its tabs go, and a pane in the
    // background that showed it shows its first remaining tab.
    for (ResultDisplay *d : panes->displays()) {
        QStringList tabs = panes->paneSessionNames(d);
        tabs.removeAll(name);
        if (tabs.isEmpty())
            tabs.append(next->name);
        panes->listPaneTabs(d, tabs);
        if (panes->tree().shownSession(d) != name)
            continue;
        Session *shown =
            d == panes->currentDisplay() ? next : panes->sessionTable().value(tabs.first());
        Editor *e = paneEditor(d);
        if (d != panes->currentDisplay() && shown && e)
            panes->showSessionInBackgroundPane(d, e, shown);
        else
            panes->setPaneShown(d, next->name);
    }

    if (created)
        definitions->applyGlobalDefinitions();
    delete old;
    panes->updatePaneChrome();
    layouts->saveSessionLayout(false, false);
}

// ---- rename, clone and privacy -----------------------------------------------------------------

bool SessionTabCommands::writeSessionBody(QJsonObject body, const QString &name)
{
    body.insert(QStringLiteral("session"), name);
    ensureSessionsFolder();
    return writeJsonFileAtomically(body, sessionFilePath(name), 0);
}

void SessionTabCommands::showRenameSessionDialog()
{
    if (!panes->currentSession())
        return;
    Session *target = panes->currentSession();
    const QString old = target->name;
    const QString title = QCoreApplication::translate("MainWindow", "Rename Session");
    // Every refusal asks again, proposing the old name.
    for (;;) {
        QString name;
        if (!askSessionName(window, title, old, &name) || name == old ||
            panes->currentSession() != target)
            return;
        if (refuseTakenName(window, title, name))
            continue;
        panes->captureEditorText();
        if (!target->isPrivate) {
            // No save of the old name may land after the change; the new
            // file is in place before the old one goes.
            persistence->cancelSave();
            waitForPendingSaves();
            QJsonObject body;
            target->serialize(body);
            const QString newPath = sessionFilePath(name);
            if (!writeSessionBody(body, name)) {
                QMessageBox::warning(
                    window, title,
                    QCoreApplication::translate("MainWindow", "Could not save session file %1.")
                        .arg(QDir::toNativeSeparators(newPath)),
                    QMessageBox::Ok);
                continue;
            }
            const QString oldPath = sessionFilePath(old);
            if (QFile::exists(oldPath) && !QFile::remove(oldPath)) {
                QFile::remove(newPath);
                QMessageBox::warning(
                    window, title,
                    QCoreApplication::translate("MainWindow", "Could not delete session file %1.")
                        .arg(QDir::toNativeSeparators(oldPath)),
                    QMessageBox::Ok);
                continue;
            }
        }
        renameSessionEverywhere(target, name);
        layouts->saveSessionLayout(true, false);
        return;
    }
}

void SessionTabCommands::showDuplicateSessionDialog()
{
    if (!panes->currentSession())
        return;
    panes->captureEditorText();
    Session *current = panes->currentSession();
    const QString base = normalizedSessionName(current->name);
    const QString title = QCoreApplication::translate("MainWindow", "Clone Session");
    // The clone's tab goes right after its original's.
    auto placeBesideOriginal = [this, current](const QString &name) {
        QStringList tabs = panes->paneSessionNames(panes->currentDisplay());
        const qsizetype original = tabs.indexOf(current->name);
        tabs.insert(original < 0 ? tabs.size() : original + 1, name);
        panes->listPaneTabs(panes->currentDisplay(), tabs);
    };
    for (;;) {
        const QString proposal = current->isPrivate
                                     ? newSessionName(true, openSessionNames(nullptr))
                                     : base + QStringLiteral(" (copy)");
        QString name;
        if (!askSessionName(window, title, proposal, &name) || panes->currentSession() != current)
            return;
        if (refuseTakenName(window, title, name))
            continue;

        // A private session's clone stays private and has no file.
        if (current->isPrivate) {
            auto *copy = new Session(*current);
            copy->setName(name);
            panes->adoptSession(copy);
            placeBesideOriginal(name);
            panes->activateSession(copy);
            layouts->saveSessionLayout(false, false);
            return;
        }

        // A regular clone is registered only once its file is complete.
        QJsonObject body;
        current->serialize(body);
        body.insert(QStringLiteral("session"), name);
        if (!writeSessionBody(body, name)) {
            QMessageBox::warning(
                window, title,
                QCoreApplication::translate("MainWindow", "Could not write session file %1.")
                    .arg(QDir::toNativeSeparators(sessionFilePath(name))),
                QMessageBox::Ok);
            continue;
        }
        auto *copy = new Session(&GlobalDefinitions::sharedNames());
        if (copy->deSerialize(body))
            settingsOwner->adoptLegacyDefinitions(*copy);
        copy->setName(name);
        copy->setEditorText(current->editorText);
        panes->adoptSession(copy);
        placeBesideOriginal(name);
        panes->updatePaneChrome();
        panes->activateSession(copy);
        layouts->saveSessionLayout(false, false);
        return;
    }
}

void SessionTabCommands::convertSessionPrivacy()
{
    if (!panes->currentSession())
        return;
    Session *p = panes->currentSession();
    const bool makePrivate = !p->isPrivate;
    if (makePrivate) {
        QMessageBox box(
            QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Make Session Private"),
            QCoreApplication::translate(
                "MainWindow",
                "The saved session %1 will be deleted. Its contents will stay open in a private "
                "session "
                "and will be discarded when that session is closed or Quarkulator exits.")
                .arg(p->name),
            QMessageBox::Yes | QMessageBox::Cancel, window,
            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.button(QMessageBox::Yes)
            ->setText(QCoreApplication::translate("MainWindow", "Make Private"));
        box.exec();
        if (box.clickedButton() != box.button(QMessageBox::Yes) || panes->currentSession() != p)
            return;
    }

    // No save of the old name may land after the change.
    panes->captureEditorText();
    persistence->cancelSave();
    waitForPendingSaves();
    const QString name = newSessionName(makePrivate, openSessionNames(nullptr));
    if (makePrivate) {
        const QString path = sessionFilePath(p->name);
        if (QFile::exists(path) && !QFile::remove(path)) {
            QMessageBox::warning(
                window, QCoreApplication::translate("MainWindow", "Make Session Private"),
                QCoreApplication::translate("MainWindow", "Could not delete the saved session %1.")
                    .arg(QDir::toNativeSeparators(path)),
                QMessageBox::Ok);
            saving->startDeferredSave();
            return;
        }
    } else {
        QJsonObject body;
        p->serialize(body);
        if (!writeSessionBody(body, name)) {
            QMessageBox::warning(
                window, QCoreApplication::translate("MainWindow", "Keep Session"),
                QCoreApplication::translate("MainWindow",
                                            "Could not save the session. It remains private."),
                QMessageBox::Ok);
            return;
        }
    }
    p->loadIfDeferred();
    p->isPrivate = makePrivate;
    renameSessionEverywhere(p, name);
    layouts->saveSessionLayout(true, !makePrivate);
}

void SessionTabCommands::syncPrivacyAction()
{
    MainWindow *target = commandTargetWindow(window);
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (!target || !windows.contains(target))
        return;
    const Session *targetSession = target->panes()->currentSession();
    // A target window still being built has no closed tabs yet.
    const SessionTabCommands *targetCommands = target->tabCommands();
    const bool isPrivate = targetSession && targetSession->isPrivate;
    for (MainWindow *w : windows) {
        if (QAction *close = w->action(QStringLiteral("sessionClose")))
            close->setEnabled(targetSession != nullptr);
        if (QAction *reopen = w->action(QStringLiteral("sessionReopen")))
            reopen->setEnabled(targetCommands && !targetCommands->closedSessionTabs.isEmpty());
        if (w->actionRegistry())
            w->actionRegistry()->updatePrivacyText(isPrivate);
    }
}

// ---- the tab context menu ----------------------------------------------------------------------

void SessionTabCommands::showSessionTabContextMenu(ResultDisplay *paneDisplay,
                                                   Editor *paneEditorWidget, const QString &name,
                                                   const QPoint &globalPos)
{
    if (!paneDisplay || !paneEditorWidget)
        return;
    const QPointer<ResultDisplay> paneGuard(paneDisplay);
    const QPointer<Editor> editorGuard(paneEditorWidget);
    panes->showSessionByName(paneDisplay, name);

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
    entry(&menu, QCoreApplication::translate("MainWindow", "Rename..."),
          [this] { showRenameSessionDialog(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Clone..."),
          [this] { showDuplicateSessionDialog(); });
    entry(&menu,
          panes->currentSession() && panes->currentSession()->isPrivate
              ? QCoreApplication::translate("MainWindow", "Keep")
              : QCoreApplication::translate("MainWindow", "Make Private..."),
          [this] { convertSessionPrivacy(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Close Tab"),
          [this] { closeCurrentSession(); });
    menu.addSeparator();
    entry(&menu, QCoreApplication::translate("MainWindow", "New Tab"), [this] {
        panes->createNewSession(true);
        layouts->saveSessionLayout(false, false);
    });
    entry(&menu, QCoreApplication::translate("MainWindow", "New Private Tab"),
          [this] { showNewPrivateSession(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Open..."),
          [this] { showOpenSessionDialog(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Reopen Closed Tab"), [this] {
        restoreClosedSessionTab();
    })->setEnabled(!closedSessionTabs.isEmpty());
    menu.addSeparator();
    if (QAction *import = window->action(QStringLiteral("sessionImport")))
        menu.addAction(import);
    const QMenu *exportMenu = actions->menu(QStringLiteral("exportMenu"));
    QMenu *exportEntries = menu.addMenu(exportMenu ? exportMenu->title() : QString());
    for (const char *id : {"sessionExportJson", "sessionExportPlainText", "sessionExportHtml"})
        if (QAction *exportAction = window->action(QString::fromLatin1(id)))
            exportEntries->addAction(exportAction);
    menu.addSeparator();
    QMenu *split = menu.addMenu(QCoreApplication::translate("MainWindow", "Split"));
    entry(split, QCoreApplication::translate("MainWindow", "Left"),
          [this] { panes->splitActivePane(Qt::Horizontal, false); });
    entry(split, QCoreApplication::translate("MainWindow", "Right"),
          [this] { panes->splitActivePane(Qt::Horizontal, true); });
    entry(split, QCoreApplication::translate("MainWindow", "Up"),
          [this] { panes->splitActivePane(Qt::Vertical, false); });
    entry(split, QCoreApplication::translate("MainWindow", "Down"),
          [this] { panes->splitActivePane(Qt::Vertical, true); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Close Pane"),
          [this] { panes->closeCurrentPane(); });
    menu.addSeparator();
    entry(&menu, QCoreApplication::translate("MainWindow", "Clear History"),
          [this] { calculation->clearHistory(); });
    entry(&menu, QCoreApplication::translate("MainWindow", "Delete"),
          [this] { deleteCurrentSession(); });

    applyMenuAppearance(&menu);
    QAction *chosen = menu.exec(globalPos);
    const std::function<void()> effect = effects.value(chosen);
    if (!effect)
        return;
    // The pane the menu belongs to acts, unless it went meanwhile.
    if (paneGuard && editorGuard && panes->tree().hasPane(paneGuard))
        panes->setActivePane(paneGuard, editorGuard, false);
    effect();
}
