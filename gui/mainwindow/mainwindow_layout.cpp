// Main window: the session layout document in the window. The writer that
// records every open window's panes, tabs, scroll positions, unfinished
// editor lines and interface state; the restore that rebuilds the pane tree
// of one window from what the read thread brought back and opens the
// further windows of a saved layout; the window's interface state from its
// window object; and session import and export with the sessions folder.
//
// The document itself is read and written by layoutdocument.h, without
// widgets; this file gathers the window's state into its plain values and
// applies what the reader hands back. Everything here runs on the GUI
// thread. Exports replace their file through the checked atomic writer, so
// a failed export leaves the old file as it was.
#include "mainwindow.h"

#include "globaldefinitions.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "atomicfile.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "layoutdocument.h"
#include "session.h"
#include "settings.h"
#include "tabs/sessiontabbar.h"
#include "text/definitionlines.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// {"text", "cursor"} of a pane's editor; {} without an editor.
QJsonObject editorStateJson(Editor *editor)
{
    if (!editor)
        return QJsonObject();
    return layoutEditorStateJson(editor->text(), editor->cursorPosition());
}

// The node's "sizes" go to the splitter when they are as many as its
// children; otherwise the splitter keeps its own sizes.
void applySplitterSizes(QSplitter *splitter, const QJsonObject &node)
{
    Q_ASSERT(splitter);
    const QJsonArray sizes = node.value(QStringLiteral("sizes")).toArray();
    if (sizes.isEmpty() || sizes.size() != splitter->count())
        return;
    QList<int> values;
    for (const QJsonValue &v : sizes)
        values.append(v.toInt(0));
    splitter->setSizes(values);
}

// The editor's text and cursor from a tab's editor state: the cursor within
// the text; a text that is not blank gets its preview.
void restoreEditorState(Editor *editor, const QJsonObject &state, const QString &defaultText)
{
    if (!editor)
        return;
    const LayoutEditorState restored = layoutEditorState(state, defaultText);
    {
        const QSignalBlocker block(editor);
        editor->setText(restored.text);
        editor->setCursorPosition(qBound(0, restored.cursor, int(restored.text.size())));
    }
    if (!restored.text.trimmed().isEmpty())
        editor->refreshAutoCalc();
}

// Selects the first length characters of the save dialog's file name, the
// base name without its extension.
void selectExportBaseName(QFileDialog *dialog, int length)
{
    if (!dialog)
        return;
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        edit = dialog->findChild<QLineEdit *>();
    if (edit)
        edit->setSelection(0, qMin(length, int(edit->text().size())));
}

} // namespace

// ---- writing the layout ------------------------------------------------------------------------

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
    const bool editorsCaptured = captureEditors || lifecycleState.hasPersistedState() || isShutdownInProgress();
    const QList<MainWindow *> windows = WindowRegistry::liveWindows();
    if (captureScroll)
        for (MainWindow *w : windows)
            w->captureScrollState();

    // A window without a current session gets no entry and no number.
    QList<LayoutWindow> written;
    QSet<QString> privateNames;
    for (MainWindow *w : windows) {
        for (auto it = w->sessions.cbegin(); it != w->sessions.cend(); ++it)
            if (it.value()->isPrivate)
                privateNames.insert(it.key());
        if (w->session)
            written.append(w->layoutWindowState(w == this, editorsCaptured));
    }
    settings->sessionLayoutJson = QString::fromUtf8(writeLayoutDocument(written, privateNames));
    // A layout that did not reach the file leaves the settings file unsaved;
    // only a save of the whole record (which holds the layout) ends that.
    QString errorText;
    if (!settings->saveSessionLayoutJson(&errorText))
        noteFileSaveResult(Settings::filePath(), false,
                           tr("Could not save the settings to %1: %2")
                               .arg(QFileInfo(Settings::filePath()).fileName(), errorText));
}

LayoutWindow MainWindow::layoutWindowState(bool active, bool editorsCaptured) const
{
    Q_ASSERT(session);
    LayoutWindow state;
    state.activeSession = session->name;
    // The panes' sessions, or every session of the window when they list none.
    const QList<ResultDisplay *> displays = paneDisplays();
    for (ResultDisplay *d : displays)
        for (const QString &n : paneSessionNames(d))
            if (!n.isEmpty())
                state.tabNames.append(n);
    if (state.tabNames.isEmpty())
        state.tabNames = sessions.keys();
    state.scrollAnchors = persistence->scrollAnchors();
    state.scrollValues = persistence->scrollValues();
    if (editorsCaptured) {
        // The editor goes with the session the current pane shows.
        state.editorSession = display ? paneShownSession.value(display) : QString();
        state.editorState = display ? editorStateJson(paneEditor(display)) : QJsonObject();
    }
    // A window of several panes records how they are split.
    if (centralSplitter && displays.size() > 1)
        state.paneTree = paneTreeNode(centralSplitter, editorsCaptured);
    state.active = active;
    const QStatusBar *bar = findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    state.statusBarVisible = bar && !bar->isHidden();
    state.angleUnit = currentAngleUnit;
    state.resultFormat = currentResultFormat;
    state.precision = currentPrecision;
    state.bitfieldVisible = bitfieldDock && !bitfieldDock->isHidden();
    for (QDockWidget *dock : docks)
        if (!dock->isHidden())
            state.openDocks.append(dock->objectName());
    state.dockColumnOrders = dockColumnOrders();
    if (keypad)
        state.keypadMode = keypadMode;
    state.keypadZoom = keypadZoom;
    state.windowState = saveState(1);
    if (settings->windowPositionSave)
        state.geometry = saveGeometry();
    return state;
}

LayoutPaneNode MainWindow::paneTreeNode(QWidget *node, bool editorsCaptured) const
{
    LayoutPaneNode result;
    if (!node)
        return result;
    if (auto *splitter = qobject_cast<QSplitter *>(node)) {
        result.kind = LayoutPaneNode::Split;
        result.horizontal = splitter->orientation() == Qt::Horizontal;
        result.sizes = splitter->sizes();
        for (int i = 0; i < splitter->count(); ++i)
            result.children.append(paneTreeNode(splitter->widget(i), editorsCaptured));
        return result;
    }
    // Any other widget is a pane when a result display lies in it.
    QList<ResultDisplay *> found;
    collectResultDisplays(node, found);
    if (found.isEmpty())
        return result;
    ResultDisplay *d = found.first();
    result.kind = LayoutPaneNode::Pane;
    result.active = paneShownSession.value(d);
    result.tabs = paneSessionNames(d);
    if (editorsCaptured)
        result.editorState = editorStateJson(paneEditor(d));
    return result;
}

// ---- restoring the layout ----------------------------------------------------------------------

struct MainWindow::LayoutBuild {
    QString activeName;
    // The pane that stays when the window had exactly one; null once taken.
    QPointer<QWidget> reusablePane;
    QPointer<ResultDisplay> reusableDisplay;
    QPointer<Editor> reusableEditor;
    SessionTabBar *reusableBar = nullptr;
    bool reused = false;
    // New panes look like the window's panes before the restore.
    QPointer<ResultDisplay> fontDisplay;
    QPointer<Editor> fontEditor;
    ResultDisplay *firstDisplay = nullptr;
    Editor *firstEditor = nullptr;
    ResultDisplay *activeDisplay = nullptr;
    Editor *activeEditor = nullptr;
};

bool MainWindow::restoreSessionLayout(bool restoreHistory)
{
    const LayoutParseResult parsed =
        parseLayoutDocument(settings->sessionLayoutJson.toUtf8(), sessionsFolderPath());
    // The chosen window's size, docks and status bar apply before any
    // session file is read.
    if (parsed.windowChosen())
        restoreWindowUiState(parsed.layout.window, true);
    if (!parsed.accepted())
        return false;

    const LayoutDocument layout = parsed.layout;
    persistence->startLayoutRead(layout.items, layout.visibleNames, restoreHistory,
                                 [this, layout, restoreHistory](const LayoutRestoreResult &result) {
                                     applyWindowLayout(layout, restoreHistory, result);
                                 });
    return true;
}

void MainWindow::applyWindowLayout(const LayoutDocument &layout, bool restoreHistory,
                                   const LayoutRestoreResult &result)
{
    const QJsonObject &root = layout.root;
    const QString rootType = root.value(QStringLiteral("type")).toString();

    // Nothing could be read: the window keeps the session it was built with.
    if (result.loaded.isEmpty() && result.unreadable.isEmpty()) {
        finishSessionRestore(false);
        return;
    }

    // The new session table: read sessions filled now, the others read on
    // first use. A file that is there but could not be read gets an empty
    // session that stays private (never saved over it) until it takes
    // another name below.
    SessionTable fresh;
    QList<Session *> unreadableSessions;
    for (const QString &name : result.order) {
        auto *s = new Session(&GlobalDefinitions::sharedNames());
        if (result.unreadable.contains(name)) {
            s->setName(name);
            s->isPrivate = true;
            unreadableSessions.append(s);
        } else if (result.loaded.contains(name)) {
            // A body the reader refuses leaves an empty session that must
            // never replace its file.
            if (!s->deSerialize(result.loaded.value(name)))
                s->isPrivate = true;
            s->setName(name);
        } else {
            s->setName(name);
            deferSessionFile(s, result.deferredPaths.value(name), restoreHistory);
        }
        fresh.insert(name, s);
    }
    persistence->replaceScrollMemory(result.anchors, result.values);

    LayoutBuild build;
    build.activeName = layout.activeName;
    Session *active = fresh.value(build.activeName);
    if (!active) {
        // The first restored name in document order: a stable choice.
        build.activeName = result.order.first();
        active = fresh.value(build.activeName);
    }
    build.fontDisplay = display;
    build.fontEditor = editor;

    // The pane is reused when it is the central splitter's only child.
    QWidget *currentPane = display ? paneWidget(display) : nullptr;
    if (currentPane && centralSplitter->count() == 1 && centralSplitter->widget(0) == currentPane) {
        build.reusablePane = currentPane;
        build.reusableDisplay = display;
        build.reusableEditor = editor;
        build.reusableBar = paneTabBar(display);
        editor->emitAutoCalcDisabled();
        editor->stopAutoCompletion();
    }

    // The old sessions are set aside; every other pane goes.
    const SessionTable old = sessions;
    sessions = fresh;
    session = nullptr;
    evaluator = nullptr;
    display = nullptr;
    editor = nullptr;
    stateLabel()->setAnchor(nullptr);
    copySource = nullptr;
    clearCentralSplitter(build.reusablePane);

    // The pane tree of the window object.
    bool built = false;
    if (rootType == QLatin1String("split")) {
        centralSplitter->setOrientation(root.value(QStringLiteral("orientation")).toString()
                                                == QLatin1String("vertical")
                                            ? Qt::Vertical
                                            : Qt::Horizontal);
        int position = 0;
        for (const QJsonValue &v : root.value(QStringLiteral("children")).toArray()) {
            if (!v.isObject())
                continue;
            QWidget *child = buildSplitterTree(build, v.toObject());
            if (!child)
                continue;
            if (centralSplitter->indexOf(child) != position)
                centralSplitter->insertWidget(position, child);
            ++position;
        }
        applySplitterSizes(centralSplitter, root);
    } else if (QWidget *pane = buildPaneFromLayout(build, root)) {
        if (centralSplitter->indexOf(pane) < 0)
            centralSplitter->addWidget(pane);
    }
    built = build.firstDisplay != nullptr;

    // No pane came out of the tree: one pane holds every restored session.
    if (centralSplitter->count() == 0 || !built) {
        clearCentralSplitter(build.reusablePane);
        build.firstDisplay = build.activeDisplay = nullptr;
        build.firstEditor = build.activeEditor = nullptr;
        const QJsonObject single{{QStringLiteral("type"), QStringLiteral("pane")},
                                 {QStringLiteral("active"), build.activeName},
                                 {QStringLiteral("tabs"), layout.tabEntries}};
        if (QWidget *pane = buildPaneFromLayout(build, single))
            if (centralSplitter->indexOf(pane) < 0)
                centralSplitter->addWidget(pane);
    }

    // A pane that was not reused has no place in the tree; it lets go of
    // its old session before the old sessions are destroyed.
    if (build.reusablePane && !build.reused) {
        unregisterPane(build.reusableDisplay);
        QObject::disconnect(build.reusableDisplay, nullptr, this, nullptr);
        QObject::disconnect(build.reusableEditor, nullptr, this, nullptr);
        deleteLaterSafely(build.reusablePane);
    }

    // The pane of the active session (else the first) becomes the window's.
    ResultDisplay *shownDisplay = build.activeDisplay ? build.activeDisplay : build.firstDisplay;
    Editor *shownEditor = build.activeDisplay ? build.activeEditor : build.firstEditor;
    Q_ASSERT(shownDisplay && shownEditor);
    takeOverActivePane(shownDisplay, shownEditor);

    updatePaneChrome();
    session = nullptr;
    activateSession(active);

    // Global definitions run in the new sessions; the old ones go. Every
    // pane is filled once, when the history signal goes out below.
    globalDefinitions()->runGlobalDefinitions(false);
    editor->setSession(session);
    const QList<Session *> kept = fresh.values();
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        if (!kept.contains(it.value()))
            delete it.value();
    autoAnsArmed = restoreHistory && session && session->historySize() > 0;

    // The status choices once more, now that the sessions exist; the theme
    // on the new panes.
    updateActivePaneMarker();
    restoreWindowUiState(layout.window, false);
    applyRestoredLayoutAppearance();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();

    // The scroll positions now, and again once the views have laid
    // themselves out.
    restoreScrollPositions();
    QPointer<MainWindow> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->restoreScrollPositions();
    });

    // The sessions of unreadable files go on under free names; the layout
    // then names them (once no window still waits for its restore).
    QStringList unreadableMessages;
    for (Session *s : std::as_const(unreadableSessions))
        unreadableMessages.append(keepUnreadableSession(s, result.unreadable.value(s->name)));
    if (!unreadableMessages.isEmpty())
        stateLabel()->showText(unreadableMessages.join(QLatin1Char('\n')));

    openFurtherLayoutWindows(layout);
    finishSessionRestore(true);
    if (!unreadableSessions.isEmpty() && !isAnyWindowRestoring())
        saveSessionLayout(false, false);
}

void MainWindow::clearCentralSplitter(QWidget *keep)
{
    // From the last child to the first; their panes leave the tables now
    // and their sessions before the old sessions are destroyed.
    for (int i = centralSplitter->count() - 1; i >= 0; --i) {
        QWidget *child = centralSplitter->widget(i);
        if (child == keep)
            continue;
        QList<ResultDisplay *> displays;
        collectResultDisplays(child, displays);
        for (ResultDisplay *d : displays) {
            QObject::disconnect(d, nullptr, this, nullptr);
            if (Editor *e = paneEditor(d))
                QObject::disconnect(e, nullptr, this, nullptr);
            unregisterPane(d);
        }
        deleteLaterSafely(child);
    }
    paneTree.shownSession.clear();
    paneTree.tabNames.clear();
    paneTree.tabBars.clear();
    paneTree.barDisplays.clear();
}

QWidget *MainWindow::buildPaneFromLayout(LayoutBuild &build, const QJsonObject &node)
{
    // The node's sessions that were restored (the walker lists each once).
    QStringList names;
    for (const QString &n : tabNodeSessionNames(node))
        if (sessions.contains(n))
            names.append(n);
    if (names.isEmpty())
        return nullptr;
    QString activeName = normalizedSessionName(node.value(QStringLiteral("active")).toString());
    if (!sessions.contains(activeName))
        activeName = names.first();
    if (!names.contains(activeName, Qt::CaseInsensitive))
        names.prepend(activeName);

    // The reusable pane first, else a new pane like the window's others.
    QWidget *pane = nullptr;
    ResultDisplay *paneDisplay = nullptr;
    Editor *paneEditorWidget = nullptr;
    if (build.reusablePane && !build.reused) {
        pane = build.reusablePane;
        paneDisplay = build.reusableDisplay;
        paneEditorWidget = build.reusableEditor;
        build.reused = true;
        if (build.reusableBar)
            paneTree.registerPane(paneDisplay, build.reusableBar);
    } else {
        Q_ASSERT(build.fontDisplay && build.fontEditor);
        const auto [newDisplay, newEditor] = createPaneWidgets(build.fontDisplay, build.fontEditor);
        newDisplay->setSessionTabCount(1);
        paneDisplay = newDisplay;
        paneEditorWidget = newEditor;
        pane = createEditorDisplayPane(paneDisplay, paneEditorWidget);
        connectPaneSignals(paneDisplay, paneEditorWidget);
    }
    paneShownSession.insert(paneDisplay, activeName);
    paneTabNames.insert(paneDisplay, names);

    // The shown session is read now; its editor line comes back.
    {
        const QSignalBlocker blockDisplay(paneDisplay);
        const QSignalBlocker blockEditor(paneEditorWidget);
        Session *shown = sessions.value(activeName);
        paneDisplay->setSession(shown, false);
        QString defaultText;
        if (shown) {
            paneEditorWidget->setSession(shown);
            if (shown->hasDeferredLoader())
                shown->performDeferredLoad();
            defaultText = shown->editorText;
        }
        restoreEditorState(paneEditorWidget, tabEditorState(node, activeName), defaultText);
    }
    if (!build.firstDisplay) {
        build.firstDisplay = paneDisplay;
        build.firstEditor = paneEditorWidget;
    }
    if (activeName == build.activeName) {
        build.activeDisplay = paneDisplay;
        build.activeEditor = paneEditorWidget;
    }
    return pane;
}

QWidget *MainWindow::buildSplitterTree(LayoutBuild &build, const QJsonObject &node)
{
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("pane"))
        return buildPaneFromLayout(build, node);
    auto *splitter = new QSplitter(node.value(QStringLiteral("orientation")).toString() == QLatin1String("vertical")
                                       ? Qt::Vertical
                                       : Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);
    splitter->setStyleSheet(centralSplitter->styleSheet());
    for (const QJsonValue &v : node.value(QStringLiteral("children")).toArray())
        if (v.isObject())
            if (QWidget *child = buildSplitterTree(build, v.toObject()))
                splitter->addWidget(child);
    applySplitterSizes(splitter, node);
    return splitter;
}

void MainWindow::openFurtherLayoutWindows(const LayoutDocument &layout)
{
    // Only the primary window opens them, once per process; the further
    // windows restore from documents of their own window alone.
    // A window whose state is persisted opens none: the program is ending.
    if (primaryWindow() != this || creatingLayoutWindows() || layoutWindowsCreated()
        || lifecycleState.hasPersistedState() || isShutdownInProgress())
        return;
    const QList<LayoutFurtherWindow> further =
        furtherLayoutWindows(layout.document, layout.window.value(QStringLiteral("id")).toString());
    if (further.isEmpty())
        return;
    creatingLayoutWindows() = true;
    layoutWindowsCreated() = true;
    for (const LayoutFurtherWindow &f : further) {
        const QString saved = settings->sessionLayoutJson;
        settings->sessionLayoutJson = QString::fromUtf8(f.document);
        auto *window = new MainWindow(true);
        settings->sessionLayoutJson = saved;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showRestoredWindow(f.geometry);
    }
    creatingLayoutWindows() = false;
}

void MainWindow::restoreScrollPositions()
{
    for (ResultDisplay *d : paneDisplays()) {
        const QString name = displayedSessionName(d);
        if (name.isEmpty())
            continue;
        const ScrollAnchor anchor = persistence->scrollAnchor(name);
        const int value = persistence->scrollValue(name);
        if (anchor.block >= 0)
            d->restoreScrollPosition(anchor);
        if (value >= 0)
            d->setScrollValue(value);
    }
}

// ---- the window's interface state ----------------------------------------------------------------

void MainWindow::restoreWindowUiState(const QJsonObject &window, bool restoreLayout)
{
    const LayoutWindowUi ui = readLayoutWindowUi(window);
    // The status-bar choices, and the bar itself with the layout.
    currentAngleUnit = ui.angleUnit.value_or(currentAngleUnit);
    currentResultFormat = ui.resultFormat.value_or(currentResultFormat);
    currentPrecision = ui.precision.value_or(currentPrecision);
    if (restoreLayout && ui.statusBarVisible)
        setStatusBarVisible(*ui.statusBarVisible);
    else
        refreshStatusIndicators();
    if (QApplication::activeWindow() == this)
        commitStatusChoices();
    if (!restoreLayout)
        return;

    // The docks, the window state and the geometry.
    if (ui.dockColumnOrders)
        setDockColumnOrders(*ui.dockColumnOrders);
    const QByteArray state = ui.windowState.isEmpty() ? settings->windowState : ui.windowState;
    if (!ui.geometry.isEmpty())
        restoreWindowGeometry(ui.geometry);
    if (ui.openDocks)
        restoreDockLayout(state, *ui.openDocks);
    else
        restoreWindowLayoutState(state);

    // Documents that predate the open-dock list name the bit field alone.
    if (ui.bitfieldVisible) {
        if (*ui.bitfieldVisible) {
            createBitfieldDock();
        } else {
            if (bitfieldDock)
                bitfieldDock->hide();
            if (QAction *view = actions.value(QStringLiteral("viewBitfield"))) {
                const QSignalBlocker block(view);
                view->setChecked(false);
            }
            settings->bitfieldVisible = false;
        }
    }

    // The keypad and its zoom.
    if (ui.keypadVisible)
        restoreWindowKeypadLayout(*ui.keypadVisible, ui.keypadMode.value_or(keypadMode));
    if (ui.keypadZoom)
        restoreWindowKeypadZoom(*ui.keypadZoom);
}

// ---- import ------------------------------------------------------------------------------------

void MainWindow::showSessionImportDialog()
{
    QFileDialog dialog(this, tr("Import Session"), QDir::homePath(), tr("JSON file (*.json);;Any file (*.*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        importSessionFile(path);
}

bool MainWindow::importSessionFile(const QString &path)
{
    auto refuse = [this](const QString &message) {
        QMessageBox::critical(this, tr("Import Session"), message, QMessageBox::Ok);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(tr("Can't read from file %1").arg(path));
    const QByteArray bytes = file.readAll();
    file.close();

    // The checks in order; the first that fails names the refusal.
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(tr("The selected file is not valid JSON: %1").arg(parseError.errorString()));
    if (!parsed.isObject())
        return refuse(tr("The selected file is not a Quarkulator session JSON file."));
    const QJsonObject json = parsed.object();
    if (json.contains(QStringLiteral("scheme")))
        return refuse(tr("This file uses an obsolete Quarkulator session format and cannot be imported."));
    const QJsonValue schema = json.value(QStringLiteral("$schema"));
    if (!schema.isString())
        return refuse(tr("The selected JSON file is missing the required $schema field."));
    if (schema.toString() != sessionMetaSchemaUri())
        return refuse(tr("The selected JSON file uses an unsupported JSON schema: %1").arg(schema.toString()));
    const QJsonValue id = json.value(QStringLiteral("$id"));
    if (!id.isString())
        return refuse(tr("The selected JSON file is missing the Quarkulator session schema identifier ($id)."));
    if (id.toString() != sessionSchemaId())
        return refuse(tr("The selected JSON file uses an unsupported Quarkulator session format: %1").arg(id.toString()));
    const QJsonValue name = json.value(QStringLiteral("session"));
    if (!name.isString())
        return refuse(tr("The selected JSON file is missing the required session name."));
    if (name.toString().trimmed().isEmpty())
        return refuse(tr("The selected JSON file has an empty session name."));
    auto imported = std::make_unique<Session>(&GlobalDefinitions::sharedNames());
    if (!imported->deSerialize(json))
        return refuse(tr("The selected JSON file has invalid or incomplete Quarkulator session data."));
    addImportedSession(imported.release());
    return true;
}

void MainWindow::addImportedSession(Session *imported)
{
    Q_ASSERT(imported);
    if (persistence->isSaveRequested())
        flushDeferredSave();
    // Unique across every open window and the files of the sessions folder.
    imported->setName(uniqueSessionName(imported->name, openSessionNames(nullptr)));
    sessions.insert(imported->name, imported);
    updatePaneChrome();
    globalDefinitions()->applyGlobalDefinitions();
    activateSession(imported);

    // Its file now, whole, and the layout that names it.
    captureEditorText();
    QJsonObject body;
    imported->serialize(body);
    body.insert(QStringLiteral("session"), imported->name);
    ensureSessionsFolder();
    const QString path = sessionFilePath(imported->name);
    QString errorText;
    const bool written = writeJsonFileAtomically(body, path, 0, &errorText);
    noteFileSaveResult(path, written,
                       tr("Could not save the session to %1: %2").arg(QFileInfo(path).fileName(), errorText));
    saveSessionLayout(false, false);
}

// ---- export ------------------------------------------------------------------------------------

void MainWindow::exportHtml() { runExportDialog(ExportKind::Html); }
void MainWindow::exportJson() { runExportDialog(ExportKind::Json); }
void MainWindow::exportPlainText() { runExportDialog(ExportKind::PlainText); }

void MainWindow::runExportDialog(ExportKind kind)
{
    if (!session)
        return;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString caption, folder, filter, suffix;
    switch (kind) {
    case ExportKind::Html:
        caption = tr("Export session as HTML");
        folder = documents;
        filter = tr("HTML file (*.html)");
        suffix = QStringLiteral("html");
        break;
    case ExportKind::Json:
        caption = tr("Export session as JSON");
        folder = QDir::homePath();
        filter = tr("JSON file (*.json);;Any file (*.*)");
        suffix = QStringLiteral("json");
        break;
    case ExportKind::PlainText:
        caption = tr("Export session as plain text");
        folder = documents;
        filter = tr("Text file (*.txt);;Any file (*.*)");
        suffix = QStringLiteral("txt");
        break;
    }
    const QString baseName = sessionFileBaseName(session->name);
    QFileDialog dialog(this, caption, folder, filter);
    // The widget dialog: its file name field is the one selected below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(baseName + QLatin1Char('.') + suffix);
    QPointer<QFileDialog> shown(&dialog);
    const int length = int(baseName.size());
    QTimer::singleShot(0, &dialog, [shown, length] { selectExportBaseName(shown, length); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        exportSessionTo(kind, path);
}

QByteArray sessionJsonExport(Session &session)
{
    QJsonObject body;
    session.serialize(body);
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

bool MainWindow::exportSessionTo(ExportKind kind, const QString &path)
{
    if (!session)
        return false;
    QByteArray bytes;
    switch (kind) {
    case ExportKind::Html:
        if (display)
            bytes = display->exportHtml().toUtf8();
        break;
    case ExportKind::Json:
        captureEditorText();
        bytes = sessionJsonExport(*session);
        break;
    case ExportKind::PlainText: {
        // What the display shows, with the platform's line ends.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream out(&buffer);
        if (display)
            out << display->document()->toPlainText();
        out.flush();
        break;
    }
    }
    if (writeFileAtomically(path, bytes))
        return true;
    QMessageBox::critical(this, tr("Error"), tr("Can't write to file %1").arg(path), QMessageBox::Ok);
    return false;
}

// ---- the sessions folder -------------------------------------------------------------------------

void MainWindow::openSessionsFolder()
{
    const QString folder = sessionsFolderPath();
    if (!ensureSessionsFolder()) {
        QMessageBox::critical(this, tr("Open Sessions Folder"), tr("Could not create the sessions folder: %1").arg(folder),
                              QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::critical(this, tr("Open Sessions Folder"), tr("Could not open the sessions folder: %1").arg(folder),
                              QMessageBox::Ok);
}
