// Main window: the signal wiring of the panes, as one table of rows. Each
// row connects one signal of a pane's editor or display, or one signal of
// the window, to its effect. A pane added by a split, a drop or a layout
// restore takes the rows marked AddedPane (connectPaneSignals); the first
// pane of a window takes its activation rows at the start of the fixed
// connections and the rows marked FirstPane after the menus' actions, so
// that for one signal its activation runs before every other effect.
//
// "Activate" is setActivePane on the row's pane: with force for direct
// actions on the display (a click, a selection, a chosen expression),
// without for editor-side events, which never take the pane from a dock
// that has the keyboard. A row whose sender, receiver or context object is
// destroyed ends with it; the window is the context of every handler.
#include "mainwindow.h"
#include "windowsettings/windowsettings.h"

#include "mainwindow/windowappearance.h"
#include "calculationflow.h"
#include "copysource.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "historyscroll.h"
#include "quantity.h"
#include "session.h"
#include "sessionpanes.h"
#include "sessiontabcommands.h"
#include "windowlayouts.h"
#include "windowregistry.h"
#include <QPointer>

// Turns a table of small functions into Qt connections for one pane, that is one display and one
// editor. The run function walks the rows in order and calls those whose use bits overlap the
// requested ones; such a call makes exactly one connection. From then on Qt drives everything:
// directly connected handlers of a signal run in the order they were connected, so a row's
// position in the table is part of its behaviour. An added pane is wired in a single run. The
// first pane needs two, connectFirstPaneActivation before connectFirstPaneSignals, so that other
// connections can be made between them.
struct PaneWiring {
    // The values are bits, so one row can serve several runs. EveryPane is 1 | 4 = 5: a run for
    // AddedPane (1) takes it because 5 & 1 is not zero, and a run for FirstPane (4) because 5 & 4
    // is not zero. A run for FirstPaneActivation (2) gives 5 & 2 = 0 and skips it, so these rows
    // are connected once for the first pane and not twice.
    enum Use { AddedPane = 1, FirstPaneActivation = 2, FirstPane = 4, EveryPane = AddedPane | FirstPane };
    using Connect = void (*)(MainWindow *w, ResultDisplay *d, Editor *e);
    // One table entry. The order of the fields matters, as the table fills them by position.
    struct Row {
        // A mask of Use bits, not a single value; run tests it with a bitwise and.
        int use;
        // A plain function pointer, so a row's outer lambda must not capture anything. The pane
        // reaches it through the arguments, and only the inner handler captures what it needs
        // later.
        Connect connect;
    };

    // The editor is the window's active editor, or it or its viewport has
    // the keyboard focus.
    static bool activeOrFocused(const MainWindow *w, const Editor *e)
    {
        // A null editor gives false, so a handler may pass a QPointer that has been cleared. The
        // viewport is a widget of its own inside the editor, hence the separate focus test. The
        // focus tests also let an editor count that the user is typing in before its pane has
        // become the active one.
        return e && (e == w->panes()->currentEditor() || e->hasFocus() || e->viewport()->hasFocus());
    }

    // Activates the pane when both its widgets still exist.
    static void activate(MainWindow *w, const QPointer<ResultDisplay> &d, const QPointer<Editor> &e, bool force)
    {
        // Handlers can run while a pane is being taken down, when one of the two widgets is
        // already gone. Nothing is activated then, so setActivePane does not get half a pane from
        // here.
        if (d && e)
            w->panes()->setActivePane(d, e, force);
    }

    // Declared without a size, which the initializer below sets. The loop in run needs the
    // complete array type, so the definition of the table has to stay above run.
    static const Row rows[];

    // Makes the connections of the rows marked for the use, in table order.
    static void run(MainWindow *w, ResultDisplay *d, Editor *e, int use);
};

// clang-format off
const PaneWiring::Row PaneWiring::rows[] = {
    // The editor: typing and evaluating.
    {AddedPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // The signal also comes when code changes the text, not just on typing. The check keeps
        // such a change in a background pane from making that pane active. This row must stay
        // above the one that calls handleEditorTextChange, so that the pane is active before the
        // change is handled.
        QObject::connect(e, &QPlainTextEdit::textChanged, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            if (activeOrFocused(w, ep))
                activate(w, dp, ep, false);
        });
    }},
    {AddedPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // The evaluation call is not told which pane the key came from, so the pane is activated
        // first. Both steps share one handler, which fixes their order whatever else is connected
        // to the signal.
        QObject::connect(e, &Editor::returnPressed, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            activate(w, dp, ep, false);
            w->calculation()->evaluateEditorExpression();
        });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::bulkEvaluationStarted, w,
                         [w] { w->calculation()->handleBulkEvaluationStarted(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::bulkEvaluationFinished, w,
                         [w] { w->calculation()->handleBulkEvaluationFinished(); });
    }},
    // Escape hides the state label, else ends a history edit (and may clear the editor).
    {AddedPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // As with Return, the escape handler gets no pane, so activation has to come first.
        QObject::connect(e, &Editor::escapePressed, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            activate(w, dp, ep, false);
            w->calculation()->handleEditorEscapePressed();
        });
    }},
    // Only one of editor and display shows a selection.
    {AddedPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // Unlike the textChanged row, this one does not test for focus; it relies on the unforced
        // activation. The selection handler takes no argument, so it must follow the activation.
        QObject::connect(e, &QPlainTextEdit::selectionChanged, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            activate(w, dp, ep, false);
            w->calculation()->handleEditorSelectionChange();
        });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // The state label belongs to the window, not to a pane. An editor that is not the current
        // one must leave it alone, or it would hide a message that concerns the active pane.
        QObject::connect(e, &Editor::autoCalcDisabled, w, [w, ep = QPointer(e)] {
            if (ep && ep == w->panes()->currentEditor())
                w->stateLabel()->hideText();
        });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // The editor is passed along so that the handler can tell which pane the message is for;
        // the row itself does not activate or filter. A plain pointer is enough here, because the
        // editor is also the sender and the handler runs only on its signals.
        QObject::connect(e, &Editor::autoCalcMessageAvailable, w,
                         [w, e](const QString &message, AutoCalcMessageKind kind) {
                             w->calculation()->handleAutoCalcMessageAvailable(message, kind, e);
                         });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::autoCalcQuantityAvailable, w, [w, e](const Quantity &quantity) {
            w->calculation()->handleAutoCalcQuantityAvailable(quantity, e);
        });
    }},
    // Zoom keys of the editor change the display font of every window.
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::shiftDownPressed, w, [w] { w->appearance()->decreaseDisplayFontPointSize(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::shiftUpPressed, w, [w] { w->appearance()->increaseDisplayFontPointSize(); });
    }},
    // Scroll keys of the editor scroll its pane's history.
    {EveryPane, [](MainWindow *, ResultDisplay *d, Editor *e) {
        // The display itself is the receiver, so the connection ends when either widget is
        // destroyed and no QPointer is needed. The scrolling stays in the editor's own pane,
        // whichever pane is active.
        QObject::connect(e, &Editor::controlPageUpPressed, d, &ResultDisplay::scrollToTop);
    }},
    {EveryPane, [](MainWindow *, ResultDisplay *d, Editor *e) {
        QObject::connect(e, &Editor::controlPageDownPressed, d, &ResultDisplay::scrollToBottom);
    }},
    {EveryPane, [](MainWindow *, ResultDisplay *d, Editor *e) {
        // With Shift the page keys move the history by one line; the rows for the plain keys below
        // move it by a page.
        QObject::connect(e, &Editor::shiftPageUpPressed, d, &ResultDisplay::scrollLineUp);
    }},
    {EveryPane, [](MainWindow *, ResultDisplay *d, Editor *e) {
        QObject::connect(e, &Editor::shiftPageDownPressed, d, &ResultDisplay::scrollLineDown);
    }},
    {EveryPane, [](MainWindow *, ResultDisplay *d, Editor *e) {
        QObject::connect(e, &Editor::pageUpPressed, d, &ResultDisplay::scrollPageUp);
    }},
    {EveryPane, [](MainWindow *, ResultDisplay *d, Editor *e) {
        QObject::connect(e, &Editor::pageDownPressed, d, &ResultDisplay::scrollPageDown);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // Comes after the activation for both kinds of pane: further down the same run for an
        // added pane, and in the later run for the first one. The condition is tested afresh here,
        // so a focused editor is handled even if the unforced activation left another pane active.
        QObject::connect(e, &QPlainTextEdit::textChanged, w, [w, ep = QPointer(e)] {
            if (activeOrFocused(w, ep))
                w->calculation()->handleEditorTextChange();
        });
    }},
    // An unfinished line of a regular session reaches the layout on disk
    // within the bound a calculation reaches its file in.
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // The session is looked up when the text changes, not when the connection is made, so a
        // display that has since switched sessions is judged by the one it shows now. No focus is
        // required, so changes in background panes are noted too. With no session, or a private
        // one, nothing is noted. The argument is true when the line has just become empty.
        QObject::connect(e, &QPlainTextEdit::textChanged, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            const Session *shown = dp ? dp->currentSession() : nullptr;
            if (shown && !shown->isPrivate && ep)
                w->layouts()->noteEditorLineChanged(ep->document()->isEmpty());
        });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // The sender is passed with the flag, since editors and displays both report to the same
        // copySource object and it has to tell them apart.
        QObject::connect(e, &QPlainTextEdit::copyAvailable, w,
                         [w, e](bool available) { w->copySource()->handleCopyAvailable(e, available); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // The flag is dropped on purpose of the signature: syncEditActions takes no argument, so
        // undo and redo changes of any pane lead to the same call for the whole window.
        QObject::connect(e, &QPlainTextEdit::undoAvailable, w, [w] { w->syncEditActions(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &QPlainTextEdit::redoAvailable, w, [w] { w->syncEditActions(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::copySequencePressed, w, [w] { w->copySource()->copy(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // The window is the sender here and the editor the receiver, so the connection goes away
        // with the pane. It stands above the display's historyChanged row, so within a pane the
        // editor updates its history before the display refreshes.
        QObject::connect(w, &MainWindow::historyChanged, e, &Editor::updateHistory);
    }},
    // The display: clicks, selections and history requests.
    {AddedPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // A click is a direct action, so the activation is forced. For the first pane the same two
        // steps are separate rows, one for FirstPaneActivation and one for FirstPane.
        QObject::connect(d, &ResultDisplay::clicked, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            activate(w, dp, ep, true);
            w->stateLabel()->hideText();
        });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &QPlainTextEdit::copyAvailable, w,
                         [w, d](bool available) { w->copySource()->handleCopyAvailable(d, available); });
    }},
    {AddedPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // Only the text is handed on, not the pane it was chosen in, so the pane must be active
        // before the text is inserted.
        QObject::connect(d, &ResultDisplay::expressionSelected, w,
                         [w, dp = QPointer(d), ep = QPointer(e)](const QString &text) {
                             activate(w, dp, ep, true);
                             w->calculation()->insertHistoryExpressionIntoEditor(text);
                         });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::editHistoryEntryRequested, w,
                         [w](int index) { w->calculation()->startHistoryEntryEdit(index); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::editHistoryEntryContextRequested, w,
                         [w](int index) { w->calculation()->editHistoryEntryContext(index); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::cancelHistoryEditRequested, w,
                         [w] { w->calculation()->cancelHistoryEntryEdit(); });
    }},
    // History removals and Clear History from the display's menu and buttons.
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::removeHistoryEntryRequested, w,
                         [w](int index) { w->calculation()->removeHistoryEntryAt(index); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::removeHistoryEntriesAboveRequested, w,
                         [w](int index) { w->calculation()->removeHistoryEntriesAbove(index); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::removeHistoryEntriesBelowRequested, w,
                         [w](int index) { w->calculation()->removeHistoryEntriesBelow(index); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::clearSessionRequested, w, [w] { w->calculation()->clearHistory(); });
    }},
    {AddedPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // The counterpart of the editor's selectionChanged row, but with a forced activation, so
        // selecting in the history can take the pane even from a dock that has the keyboard.
        QObject::connect(d, &QPlainTextEdit::selectionChanged, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            activate(w, dp, ep, true);
            w->calculation()->handleDisplaySelectionChange();
        });
    }},
    // The window's broadcasts reach every pane.
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(w, &MainWindow::historyChanged, d, &ResultDisplay::refresh);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        // A new radix character calls refresh on the display, while the rows for complex numbers,
        // result format, precision and rounding call only refreshLastHistoryEntry.
        QObject::connect(w->windowSettings(), &WindowSettings::radixCharacterChanged, d, &ResultDisplay::refresh);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(w->windowSettings(), &WindowSettings::radixCharacterChanged, e, &Editor::refreshAutoCalc);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // The angle unit has a row for the editor only; its change updates the running calculation
        // and leaves the history display as it is.
        QObject::connect(w->windowSettings(), &WindowSettings::angleUnitChanged, e, &Editor::refreshAutoCalc);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(w->windowSettings(), &WindowSettings::complexNumbersChanged, d, &ResultDisplay::refreshLastHistoryEntry);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(w->windowSettings(), &WindowSettings::complexNumbersChanged, e, &Editor::refreshAutoCalc);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(w->windowSettings(), &WindowSettings::resultFormatChanged, d, &ResultDisplay::refreshLastHistoryEntry);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(w->windowSettings(), &WindowSettings::resultFormatChanged, e, &Editor::refreshAutoCalc);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(w->windowSettings(), &WindowSettings::resultPrecisionChanged, d, &ResultDisplay::refreshLastHistoryEntry);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(w->windowSettings(), &WindowSettings::resultPrecisionChanged, e, &Editor::refreshAutoCalc);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(w->windowSettings(), &WindowSettings::resultRoundingModeChanged, d, &ResultDisplay::refreshLastHistoryEntry);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(w->windowSettings(), &WindowSettings::resultRoundingModeChanged, e, &Editor::refreshAutoCalc);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        // Colour and highlighting changes only call rehighlight on both widgets; they do not start
        // a new auto calculation.
        QObject::connect(w->windowSettings(), &WindowSettings::colorSchemeChanged, d, &ResultDisplay::rehighlight);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(w->windowSettings(), &WindowSettings::colorSchemeChanged, e, &Editor::rehighlight);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(w->windowSettings(), &WindowSettings::syntaxHighlightingChanged, d, &ResultDisplay::rehighlight);
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(w->windowSettings(), &WindowSettings::syntaxHighlightingChanged, e, &Editor::rehighlight);
    }},
    // Shift or Ctrl with the wheel over the history changes the display font.
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::shiftWheelUp, w, [w] { w->appearance()->increaseDisplayFontPointSize(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::shiftWheelDown, w, [w] { w->appearance()->decreaseDisplayFontPointSize(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::controlWheelUp, w, [w] { w->appearance()->increaseDisplayFontPointSize(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::controlWheelDown, w, [w] { w->appearance()->decreaseDisplayFontPointSize(); });
    }},
    // Shift+Ctrl with the wheel over the history changes the window's opacity.
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::shiftControlWheelDown, w, [w] { w->windowSettings()->decreaseOpacity(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::shiftControlWheelUp, w, [w] { w->windowSettings()->increaseOpacity(); });
    }},
    // Recalling earlier expressions leaves the history view where it was.
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // The display is neither sender nor context of this connection, so its destruction would
        // not end it. The QPointer becomes null in that case instead of dangling. The row pairs
        // with the next one: the position remembered at the start of a recall is restored on
        // return.
        QObject::connect(e, &Editor::historyRecallStarted, w,
                         [w, dp = QPointer(d)] { w->historyScroll()->rememberRecallScroll(dp); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        QObject::connect(e, &Editor::historyRecallReturned, w,
                         [w, dp = QPointer(d)] { w->historyScroll()->restoreRecallScroll(dp); });
    }},

    // The first pane: its activations come first of all its connections.
    {FirstPaneActivation, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // Does the same as the textChanged activation of an added pane, but under its own bit, so
        // that it can be connected before the menus' actions. The focus check is needed here for
        // the same reason.
        QObject::connect(e, &QPlainTextEdit::textChanged, w, [w, dp = QPointer(d), ep = QPointer(e)] {
            if (activeOrFocused(w, ep))
                activate(w, dp, ep, false);
        });
    }},
    {FirstPaneActivation, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        // An added pane activates and handles the selection in one handler. Here the two are
        // split: this part is connected early, the handling comes with the FirstPane rows, and
        // whatever is connected in between already finds the pane activated.
        QObject::connect(e, &QPlainTextEdit::selectionChanged, w,
                         [w, dp = QPointer(d), ep = QPointer(e)] { activate(w, dp, ep, false); });
    }},
    {FirstPaneActivation, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        QObject::connect(d, &ResultDisplay::clicked, w,
                         [w, dp = QPointer(d), ep = QPointer(e)] { activate(w, dp, ep, true); });
    }},
    {FirstPaneActivation, [](MainWindow *w, ResultDisplay *d, Editor *e) {
        QObject::connect(d, &QPlainTextEdit::selectionChanged, w,
                         [w, dp = QPointer(d), ep = QPointer(e)] { activate(w, dp, ep, true); });
    }},
    // The first pane's effects that follow its activations.
    {FirstPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        // Relies on the matching FirstPaneActivation row having been connected earlier; this
        // handler does not activate the pane itself.
        QObject::connect(e, &QPlainTextEdit::selectionChanged, w,
                         [w] { w->calculation()->handleEditorSelectionChange(); });
    }},
    {FirstPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::clicked, w, [w] { w->stateLabel()->hideText(); });
    }},
    {FirstPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &QPlainTextEdit::selectionChanged, w,
                         [w] { w->calculation()->handleDisplaySelectionChange(); });
    }},
    {FirstPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::returnPressed, w, [w] { w->calculation()->evaluateEditorExpression(); });
    }},
    {FirstPane, [](MainWindow *w, ResultDisplay *, Editor *e) {
        QObject::connect(e, &Editor::escapePressed, w, [w] { w->calculation()->handleEditorEscapePressed(); });
    }},
    {FirstPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::expressionSelected, w,
                         [w](const QString &text) { w->calculation()->insertHistoryExpressionIntoEditor(text); });
    }},
    // The display's session and pane requests (every pane, after the menus).
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::newSessionRequested, w, [w] { w->tabCommands()->showNewSessionDialog(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::newPrivateSessionRequested, w, [w] { w->tabCommands()->showNewPrivateSession(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::convertSessionPrivacyRequested, w, [w] { w->tabCommands()->convertSessionPrivacy(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::openSessionRequested, w, [w] { w->tabCommands()->showOpenSessionDialog(); });
    }},
    // Import and export from the display's menu.
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::importSessionRequested, w, [w] { w->layouts()->showSessionImportDialog(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::exportSessionJsonRequested, w, [w] { w->layouts()->exportJson(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::exportSessionPlainTextRequested, w, [w] { w->layouts()->exportPlainText(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::exportSessionHtmlRequested, w, [w] { w->layouts()->exportHtml(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::duplicateSessionRequested, w, [w] { w->tabCommands()->showDuplicateSessionDialog(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::renameSessionRequested, w, [w] { w->tabCommands()->showRenameSessionDialog(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        // The orientation gives the axis and the flag the side: left is Horizontal with false,
        // right Horizontal with true, up Vertical with false, down Vertical with true. The split
        // applies to the active pane, as the requesting display is not passed.
        QObject::connect(d, &ResultDisplay::splitLeftRequested, w, [w] { w->panes()->splitActivePane(Qt::Horizontal, false); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::splitRightRequested, w, [w] { w->panes()->splitActivePane(Qt::Horizontal, true); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::splitUpRequested, w, [w] { w->panes()->splitActivePane(Qt::Vertical, false); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::splitDownRequested, w, [w] { w->panes()->splitActivePane(Qt::Vertical, true); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::closeSessionRequested, w, [w] { w->tabCommands()->closeCurrentSession(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::closePaneRequested, w, [w] { w->panes()->closeCurrentPane(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        QObject::connect(d, &ResultDisplay::deleteSessionRequested, w, [w] { w->tabCommands()->deleteCurrentSession(); });
    }},
    {EveryPane, [](MainWindow *w, ResultDisplay *d, Editor *) {
        // The position is handed on unchanged and is in global coordinates, as the parameter name
        // says, so it needs no mapping from the display.
        QObject::connect(d, &ResultDisplay::loadedSessionsMenuRequested, w,
                         [w](const QPoint &globalPos) { w->tabCommands()->showLoadedSessionsMenu(globalPos); });
    }},
};
// clang-format on

void PaneWiring::run(MainWindow *w, ResultDisplay *d, Editor *e, int use)
{
    // The rows use the pointers without checking them, and Q_ASSERT does nothing in a release
    // build, so callers must guarantee all three.
    Q_ASSERT(w && d && e);
    // Going through the table from top to bottom is what keeps activation rows ahead of the
    // effects on the same signal.
    for (const Row &row : rows)
        if (row.use & use)
            row.connect(w, d, e);
}

// Call it once for a pane. Each run makes new connections, so a second call would run every effect
// twice, for example removing two history entries for one request. The first pane must not come
// through here either, since it already gets the EveryPane rows from connectFirstPaneSignals.
void MainWindow::connectPaneSignals(ResultDisplay *paneDisplay, Editor *paneEditorWidget)
{
    // An incomplete pane is left without any connections, which also keeps the precondition of
    // run.
    if (!paneDisplay || !paneEditorWidget)
        return;
    PaneWiring::run(this, paneDisplay, paneEditorWidget, PaneWiring::AddedPane);
}

// Needs the session panes to have a current display and editor already, and must run before other
// handlers are connected to the same signals, or those would see the pane before it is activated.
void MainWindow::connectFirstPaneActivation()
{
    PaneWiring::run(this, sessionPanes->currentDisplay(), sessionPanes->currentEditor(),
                    PaneWiring::FirstPaneActivation);
}

// Reads the current pane again instead of keeping it from the activation step. The same pane must
// still be current, otherwise the activations and the effects would end up on different panes.
void MainWindow::connectFirstPaneSignals()
{
    PaneWiring::run(this, sessionPanes->currentDisplay(), sessionPanes->currentEditor(), PaneWiring::FirstPane);
}
