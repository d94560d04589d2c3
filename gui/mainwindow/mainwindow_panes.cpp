// Main window: the central split container and its panes. A pane holds a
// result display above an editor; the pane tables map each display to the
// session it shows and to its tab names. The window has one pane and shows
// one session at a time.
#include "mainwindow.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "glyphs.h"
#include "session.h"
#include "settings.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the splitter and its pane, wires the pane's signals to the window, and swaps sessions in
// and out of it. createCentralWidget runs first and needs a current session, because it reads that
// session's name; later methods work through the shared display and editor pointers. Editor and
// display signals pass through setActivePane before their handlers where the handler acts on the
// active pane. activateSession saves the outgoing text and scroll position, rebinds both widgets,
// then emits the change signals that refresh them. Displays are found by walking the widget tree
// from the splitter, so the tree itself is the list of panes.
void collectResultDisplays(QWidget *widget, QList<ResultDisplay *> &out)
{
    if (!widget)
        return;
    if (auto *d = qobject_cast<ResultDisplay *>(widget)) {
        out.append(d);
        return;
    }
    // Nested splitters are walked by index, so displays come out in visual order. The widget may
    // also be a plain pane, which falls through to the recursive child search below.
    if (auto *splitter = qobject_cast<QSplitter *>(widget)) {
        for (int i = 0; i < splitter->count(); ++i)
            collectResultDisplays(splitter->widget(i), out);
        return;
    }
    const QList<ResultDisplay *> found = widget->findChildren<ResultDisplay *>();
    out += found;
}

// Finds the editor that shares a parent with the given widget. This relies on display and editor
// being direct children of the same pane; wrapping either in another container makes the lookup
// return null.
Editor *paneEditor(QWidget *widget)
{
    if (!widget || !widget->parentWidget())
        return nullptr;
    return widget->parentWidget()->findChild<Editor *>(QString(), Qt::FindDirectChildrenOnly);
}

void MainWindow::createCentralWidget()
{
    centralSplitter = new QSplitter(Qt::Horizontal, this);
    centralSplitter->setObjectName(QStringLiteral("MainSplitContainer"));
    centralSplitter->setChildrenCollapsible(false);
    centralSplitter->setHandleWidth(1);
    setCentralWidget(centralSplitter);

    // Both widgets start without a parent; adding them to the pane's layout reparents them to the
    // pane, and the splitter then takes ownership of the pane.
    display = new ResultDisplay(nullptr);
    display->setFrameStyle(QFrame::NoFrame);
    editor = new Editor(nullptr);
    editor->setFrameStyle(QFrame::NoFrame);
    QWidget *pane = createEditorDisplayPane(display, editor);
    centralSplitter->addWidget(pane);
    connectPaneSignals(display, editor);

    display->setSession(session, true);
    editor->setSession(session);
    // Records what the display shows. captureEditorText and displayedSessionName look sessions up
    // through this map, so it has to change whenever the display gets another session.
    paneShownSession.insert(display, session->name);
    // Mind the names: activePaneTracker holds the display and activeDisplayTracker holds the
    // editor. setActivePane assigns them the same way.
    activePaneTracker = display;
    activeDisplayTracker = editor;

    // The state label floats over the window, above the editor.
    stateLabel = new QLabel(this);
    stateLabel->setObjectName(QStringLiteral("StateLabel"));
    stateLabel->setTextFormat(Qt::AutoText);
    stateLabel->setWordWrap(false);
    stateLabel->hide();
    // As a child of the label, the button moves, hides and is destroyed with it.
    stateLabelCloseButton = new QToolButton(stateLabel);
    stateLabelCloseButton->setObjectName(QStringLiteral("StateLabelCloseButton"));
    stateLabelCloseButton->setAutoRaise(true);
    stateLabelCloseButton->setFocusPolicy(Qt::NoFocus);
    stateLabelCloseButton->setText(QString(QChar(Glyph::multiplicationSign)));
    stateLabelCloseButton->hide();
    connect(stateLabelCloseButton, &QToolButton::clicked, this, &MainWindow::hideStateLabel);
}

QWidget *MainWindow::createEditorDisplayPane(ResultDisplay *paneDisplay, Editor *paneEditorWidget)
{
    Q_ASSERT(paneDisplay && paneEditorWidget);
    auto *pane = new QWidget;
    pane->setObjectName(QStringLiteral("SessionTabBarRow"));
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 against 0 gives spare height to the display, while the editor keeps to its size
    // hint.
    layout->addWidget(paneDisplay, 1);
    layout->addWidget(paneEditorWidget, 0);
    // An empty list means the pane has no explicit tabs, and paneSessionNames then falls back to
    // the session shown.
    paneTabNames.insert(paneDisplay, QStringList());
    return pane;
}

void MainWindow::connectPaneSignals(ResultDisplay *paneDisplay, Editor *paneEditorWidget)
{
    Q_ASSERT(paneDisplay && paneEditorWidget);
    // The lambdas run with the window as context and can hold these widgets beyond their lifetime,
    // so they keep guarded pointers that turn null on deletion instead of dangling.
    QPointer<ResultDisplay> d(paneDisplay);
    QPointer<Editor> e(paneEditorWidget);
    auto activate = [this, d, e](bool byMouse) {
        if (d && e)
            setActivePane(d, e, byMouse);
    };

    // The editor's signals.
    connect(paneEditorWidget, &Editor::returnPressed, this, [this, activate] {
        // Activation comes first because the handlers take no pane argument; it points display and
        // editor at the pane that sent the signal.
        activate(false);
        evaluateEditorExpression();
    });
    connect(paneEditorWidget, &Editor::escapePressed, this, [this, activate] {
        activate(false);
        handleEditorEscapePressed();
    });
    connect(paneEditorWidget, &QPlainTextEdit::selectionChanged, this, [this, activate] {
        activate(false);
        handleEditorSelectionChange();
    });
    connect(paneEditorWidget, &Editor::autoCalcDisabled, this, [this, e] {
        if (e && e == editor)
            hideStateLabel();
    });
    connect(paneEditorWidget, &QPlainTextEdit::textChanged, this, [this, e] {
        // Text changes count only from the active editor or one with keyboard focus. The viewport
        // is tested too, since it is a separate widget inside the editor.
        if (e && (e == editor || e->hasFocus() || e->viewport()->hasFocus()))
            handleEditorTextChange();
    });
    connect(paneEditorWidget, &Editor::autoCalcMessageAvailable, this, &MainWindow::handleAutoCalcMessageAvailable);
    connect(paneEditorWidget, &Editor::autoCalcQuantityAvailable, this,
            &MainWindow::handleAutoCalcQuantityAvailable);
    connect(paneEditorWidget, &Editor::bulkEvaluationStarted, this, &MainWindow::handleBulkEvaluationStarted);
    connect(paneEditorWidget, &Editor::bulkEvaluationFinished, this, &MainWindow::handleBulkEvaluationFinished);
    connect(paneEditorWidget, &QPlainTextEdit::copyAvailable, this, &MainWindow::handleCopyAvailable);
    connect(paneEditorWidget, &Editor::copySequencePressed, this, &MainWindow::copy);

    // Zoom and scroll requests of the editor go to the pane's display.
    connect(paneEditorWidget, &Editor::shiftUpPressed, paneDisplay, &ResultDisplay::increaseFontPointSize);
    connect(paneEditorWidget, &Editor::shiftDownPressed, paneDisplay, &ResultDisplay::decreaseFontPointSize);
    connect(paneEditorWidget, &Editor::pageUpPressed, paneDisplay, &ResultDisplay::scrollPageUp);
    connect(paneEditorWidget, &Editor::pageDownPressed, paneDisplay, &ResultDisplay::scrollPageDown);
    connect(paneEditorWidget, &Editor::shiftPageUpPressed, paneDisplay, &ResultDisplay::scrollLineUp);
    connect(paneEditorWidget, &Editor::shiftPageDownPressed, paneDisplay, &ResultDisplay::scrollLineDown);
    connect(paneEditorWidget, &Editor::controlPageUpPressed, paneDisplay, &ResultDisplay::scrollToTop);
    connect(paneEditorWidget, &Editor::controlPageDownPressed, paneDisplay, &ResultDisplay::scrollToBottom);

    // Recalling earlier expressions leaves the history view where it was.
    connect(paneEditorWidget, &Editor::historyRecallStarted, this,
            [this, d] { rememberRecallScroll(d); });
    connect(paneEditorWidget, &Editor::historyRecallReturned, this,
            [this, d] { restoreRecallScroll(d); });

    // The display's signals.
    connect(paneDisplay, &ResultDisplay::clicked, this, [this, activate] {
        activate(true);
        hideStateLabel();
    });
    connect(paneDisplay, &ResultDisplay::expressionSelected, this, [this, activate](const QString &text) {
        activate(true);
        insertHistoryExpressionIntoEditor(text);
    });
    connect(paneDisplay, &QPlainTextEdit::selectionChanged, this, [this, activate] {
        activate(true);
        handleDisplaySelectionChange();
    });
    connect(paneDisplay, &QPlainTextEdit::copyAvailable, this, &MainWindow::handleCopyAvailable);
    connect(paneDisplay, &ResultDisplay::editHistoryEntryRequested, this, &MainWindow::startHistoryEntryEdit);
    connect(paneDisplay, &ResultDisplay::cancelHistoryEditRequested, this, &MainWindow::cancelHistoryEntryEdit);

    // Every pane redraws its history and follows it in its editor's recall.
    connect(this, &MainWindow::historyChanged, paneDisplay, &ResultDisplay::refresh);
    connect(this, &MainWindow::historyChanged, paneEditorWidget, &Editor::updateHistory);
}

// Returns the explicit tab names if there are any, otherwise the one shown session, otherwise an
// empty list. A pane with no tabs that shows "A" yields a list holding just "A".
QStringList MainWindow::paneSessionNames(ResultDisplay *paneDisplay) const
{
    const QStringList tabs = paneTabNames.value(paneDisplay);
    if (!tabs.isEmpty())
        return tabs;
    const QString shown = paneShownSession.value(paneDisplay);
    return shown.isEmpty() ? QStringList() : QStringList{shown};
}

void MainWindow::setActivePane(ResultDisplay *paneDisplay, Editor *paneEditorWidget, bool byMouse)
{
    Q_UNUSED(byMouse);
    if (!paneDisplay || !paneEditorWidget)
        return;
    display = paneDisplay;
    editor = paneEditorWidget;
    activePaneTracker = paneDisplay;
    activeDisplayTracker = paneEditorWidget;
    if (!editor->hasFocus())
        editor->setFocus(Qt::OtherFocusReason);
    QPointer<Editor> target(paneEditorWidget);
    // Focus is requested again once control returns to the event loop, as handling of the current
    // event may still move it. The check drops the request if the editor is gone or another pane
    // became active meanwhile.
    QTimer::singleShot(0, this, [this, target] {
        if (target && activeDisplayTracker == target)
            target->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::activateSession(Session *target)
{
    if (!target)
        return;
    if (session && session != target) {
        // This must precede the reassignments below: captureEditorText finds the outgoing session
        // through paneShownSession, and the scroll position has to be read before the display is
        // rebound.
        captureEditorText();
        if (display)
            rememberScroll(session->name, display);
    }
    session = target;
    session->loadIfDeferred();
    // The evaluator pointer is borrowed from the session, which keeps ownership, so it has to be
    // replaced on every switch.
    evaluator = session->evaluator.get();
    if (display) {
        display->setSession(session, true);
        paneShownSession.insert(display, session->name);
    }
    if (editor) {
        editor->setSession(session);
        editor->setText(session->editorText);
        editor->moveCursor(QTextCursor::End);
    }
    // Emitted last, so that listeners find the session, evaluator and widgets already switched.
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
}

void MainWindow::focusEditorAfterSwitch()
{
    QPointer<Editor> target(editor);
    // The refresh waits for the event loop, and the guarded pointer covers an editor deleted
    // before then.
    QTimer::singleShot(0, this, [target] {
        if (target)
            target->refreshAutoCalc();
    });
    if (editor)
        editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::captureEditorText()
{
    if (!editor)
        return;
    Session *shown = nullptr;
    // The name recorded for the display decides who receives the text, even if the current session
    // differs. An unknown name gives null, and the current session is used instead.
    if (display)
        shown = sessions.value(paneShownSession.value(display));
    if (!shown)
        shown = session;
    if (!shown)
        return;
    shown->setEditorText(editor->text());
}

void MainWindow::updatePaneChrome()
{
    // The count is at least 1: a pane with neither tabs nor a shown session has 0 names but still
    // reports 1.
    for (ResultDisplay *d : paneDisplays())
        d->setSessionTabCount(qMax(1, int(paneSessionNames(d).size())));
    setWindowTitle(QStringLiteral("Quarkulator"));
}

void MainWindow::updateActivePaneMarker()
{
    // One pane per window: the active pane is the only pane, nothing to mark.
}

void MainWindow::finishSessionRestore(bool applied)
{
    if (!applied)
        applyThemeToPanes();
    openPrivateTabAfterRestore = false;
    if (isVisible()) {
        raise();
        activateWindow();
    }
    if (editor)
        editor->setFocus(Qt::OtherFocusReason);
    // Cleared before the pending show is carried out, so showWhenReady runs with the restore
    // marked as finished.
    restoring = false;
    if (showPending)
        showWhenReady();
}

QList<ResultDisplay *> MainWindow::paneDisplays() const
{
    QList<ResultDisplay *> displays;
    collectResultDisplays(centralSplitter, displays);
    return displays;
}

// Unlike a plain map lookup, this falls back to the current session's name, but only for the
// active display; other displays with no entry give an empty string.
QString MainWindow::displayedSessionName(ResultDisplay *paneDisplay) const
{
    const QString shown = paneShownSession.value(paneDisplay);
    if (shown.isEmpty() && paneDisplay == display && session)
        return session->name;
    return shown;
}

void MainWindow::rememberScroll(const QString &name, ResultDisplay *paneDisplay)
{
    Q_ASSERT(paneDisplay);
    const QScrollBar *bar = paneDisplay->verticalScrollBar();
    // A bar at its end is stored as INT_MAX rather than its value, marking "at the bottom"
    // independently of the history's length. With a maximum of 400, value 400 is stored as INT_MAX
    // and 250 as 250; a bar with no range, 0 of 0, also counts as the bottom.
    persistence->rememberScroll(name, paneDisplay->scrollPosition(),
                                bar->value() == bar->maximum() ? INT_MAX : bar->value());
}
