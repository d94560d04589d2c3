// The editor's input: its key-binding actions, the dispatch of key presses,
// the typing rules a typed key passes (the rule table of typingrules.h),
// the cursor moving over spaced operators, the commits of input methods and
// pasted text.
//
// Every printable key and every input-method commit is one undo step and
// runs with typingInProgress set (TypingScope). A key or commit the rules
// refuse is accepted and changes nothing.
#include "editor.h"

#include "editorcompletion.h"
#include "editortext.h"
#include "evaluator.h"
#include "keys/keybindings.h"
#include "settings.h"
#include "text/insertedtext.h"

#include <QAction>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

// Sets typingInProgress and opens the undo block of a typed key or commit;
// when the key press ends, closes the block, restores the flag and runs the
// layout measurements that waited for the block to close.
class Editor::TypingScope
{
public:
    // The initialisers run before the body, so saved holds the outer value of the flag before it
    // is overwritten. The block is opened on the scope's own copy of the cursor, and only for
    // typing; other keys just set the flag to false.
    TypingScope(Editor &editor, bool typing, QTextCursor cursor)
        : editor(editor)
        , saved(editor.typingInProgress)
        , cursor(std::move(cursor))
        , editBlock(typing)
    {
        editor.typingInProgress = typing;
        if (editBlock)
            this->cursor.beginEditBlock();
    }
    // The order matters: the edit block closes while typingInProgress still has this scope's
    // value, and only then is the flag restored. A scope nested in a typing one finds saved true
    // and leaves the waiting measurements to the outer scope.
    ~TypingScope()
    {
        // Closing the block hands the change to the document's layout.
        if (editBlock)
            cursor.endEditBlock();
        editor.typingInProgress = saved;
        if (!saved)
            editor.runDeferredMeasurements();
    }
    // A copy would close the same edit block a second time and restore the flag twice.
    TypingScope(const TypingScope &) = delete;
    TypingScope &operator=(const TypingScope &) = delete;

private:
    Editor &editor;
    bool saved;
    QTextCursor cursor;
    bool editBlock;
};

namespace {

// The key produces text that the typing rules see.
bool producesPrintableText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    // Qt numbers its non-character keys from Key_Escape upwards, so Tab, Return or Backspace stop
    // here even though they carry text. Key_unknown lies in that range too but is let through,
    // because its text may still be a real character.
    if (event->key() >= Qt::Key_Escape && event->key() != Qt::Key_unknown)
        return false;
    for (QChar ch : text) {
        // Control combinations can deliver control characters as text; one such character makes
        // the whole press count as not printable.
        if (!ch.isPrint())
            return false;
    }
    return true;
}

} // namespace

// ---- key-binding actions -----------------------------------------------------------------------

void Editor::refreshKeyBindings()
{
    // Can run again after the overrides change: an action is created and connected once, then
    // found by its id, while its text and shortcuts are set anew on each run.
    const KeyBindings::Overrides &overrides = editorOptions.keyBindingOverrides;
    for (const KeyBindings::Action &binding : KeyBindings::editorActions()) {
        QAction *action = keyBindingActions.value(binding.id);
        if (!action) {
            action = new QAction(this);
            action->setObjectName(QStringLiteral("KeyBinding.") + binding.id);
            // The shortcut fires only while the editor itself has the focus.
            action->setShortcutContext(Qt::WidgetShortcut);
            addAction(action);
            // The lambda outlives the loop, so it captures its own copy of the id and not the
            // loop's reference.
            const QString id = binding.id;
            connect(action, &QAction::triggered, this, [this, id] { triggerKeyBinding(id); });
            keyBindingActions.insert(binding.id, action);
        }
        action->setText(binding.description);
        action->setShortcuts(KeyBindings::shortcuts(binding, overrides));
    }
    updateActionStates();
}

// Reached in two ways, from a QAction's triggered signal and directly from keyPressEvent(). An id
// that is not listed does nothing.
void Editor::triggerKeyBinding(const QString &id)
{
    if (id == u"editorConstants") {
        showConstantCompletion();
    } else if (id == u"editorHistoryPrevious") {
        // The preview is paused before the history call, so the flag is already set while that
        // call runs.
        autoCalcPaused = true;
        historyBack();
    } else if (id == u"editorHistoryNext") {
        autoCalcPaused = true;
        historyForward();
    } else if (id == u"settingsDisplayZoomIn") {
        // The signals from here on are named after keys, but what decides is the binding id: an
        // action moved to another shortcut still emits the same signal.
        emit shiftUpPressed();
    } else if (id == u"settingsDisplayZoomOut") {
        emit shiftDownPressed();
    } else if (id == u"resultsScrollPageUp") {
        emit pageUpPressed();
    } else if (id == u"resultsScrollPageDown") {
        emit pageDownPressed();
    } else if (id == u"resultsScrollLineUp") {
        emit shiftPageUpPressed();
    } else if (id == u"resultsScrollLineDown") {
        emit shiftPageDownPressed();
    } else if (id == u"resultsScrollTop") {
        emit controlPageUpPressed();
    } else if (id == u"resultsScrollBottom") {
        emit controlPageDownPressed();
    }
}

// The result depends on the editor's current height as well as on options, so event() and
// keyPressEvent() call this again before they test the actions.
void Editor::updateActionStates()
{
    for (const char *id : {"editorHistoryPrevious", "editorHistoryNext"}) {
        QAction *action = keyBindingActions.value(QLatin1String(id));
        if (!action)
            continue;
        bool enabled = false;
        // The tests go by priority. Disabled navigation beats everything, then an override for the
        // id enables the action whatever the arrow option says. Option 1 enables it outright;
        // option 2 does so only while the editor is no taller than its size hint: with a hint of
        // 30, a height of 30 enables and a height of 60 does not. Other values leave it disabled,
        // and an unclaimed Up or Down then moves the cursor.
        if (!historyNavigationEnabled)
            enabled = false;
        else if (editorOptions.keyBindingOverrides.contains(QLatin1String(id)))
            enabled = true;
        else if (editorOptions.upDownArrowBehavior == 1)
            enabled = true;
        else if (editorOptions.upDownArrowBehavior == 2)
            enabled = sizeHint().height() >= height();
        action->setEnabled(enabled);
    }
    for (const char *id : {"settingsDisplayZoomIn", "settingsDisplayZoomOut"}) {
        if (QAction *action = keyBindingActions.value(QLatin1String(id)))
            action->setEnabled(historyNavigationEnabled);
    }
}

// ---- events ----------------------------------------------------------------------------------------

bool Editor::event(QEvent *event)
{
    // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the key arrive
    // as an ordinary key press, which is how the completion's navigation keys get past shortcuts
    // bound to the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        updateActionStates();
        if (isCompletionNavigationKey(keyEvent)) {
            event->accept();
            return true;
        }
        for (QAction *action : std::as_const(keyBindingActions)) {
            if (!action->isEnabled())
                continue;
            for (const QKeySequence &shortcut : action->shortcuts()) {
                if (KeyBindings::matchesSingleChord(shortcut, keyEvent)) {
                    // Ignoring the event lets the shortcut system trigger the action. Returning
                    // here matters as well, since the base class could accept the override and
                    // claim the key for editing.
                    event->ignore();
                    return true;
                }
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // Tab is offered to the completion here because QWidget::event() may use it to move the
        // focus before keyPressEvent() is reached.
        if (keyEvent->key() == Qt::Key_Tab && completion->filterKeyPress(keyEvent))
            return true;
    }
    return QPlainTextEdit::event(event);
}

void Editor::keyPressEvent(QKeyEvent *event)
{
    // An open completion popup sees the key first.
    if (completion->isPopupVisible())
        autoCompleteTimer->stop();
    // A key the completion consumes ends here, so it neither triggers an action nor reaches the
    // typing rules.
    if (completion->filterKeyPress(event))
        return;

    // The editor's own actions, in id order.
    updateActionStates();
    for (auto it = keyBindingActions.constBegin(); it != keyBindingActions.constEnd(); ++it) {
        if (it.value()->isEnabled() && KeyBindings::matches(it.value()->shortcuts(), event)) {
            triggerKeyBinding(it.key());
            event->accept();
            return;
        }
    }

    // The standard edit commands.
    if (KeyBindings::blocksStandardKey(editorOptions.keyBindingOverrides, event)) {
        // Accepted without any effect, so that the key does not travel on to the parent widget.
        event->accept();
        return;
    }
    // These commands return before a TypingScope exists, so they run outside the undo block of a
    // typed key. Paste comes back through insertFromMimeData().
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        // Copy is handed out as a signal; the base class does not handle the key.
        emit copySequencePressed();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        QPlainTextEdit::keyPressEvent(event);
        // An empty editor has nothing to select, so the second branch is taken and the ordinary
        // preview runs, unless the mouse is selecting or the preview is paused or switched off.
        if (textCursor().hasSelection())
            checkSelectionAutoCalc();
        else if (!mouseSelecting && !autoCalcPaused && autoCalcEnabled)
            autoCalc();
        event->accept();
        return;
    }

    // Printable text is typed as one undo step.
    const bool printable = producesPrintableText(event);
    // Lives until the function returns, so each return below closes the undo block. Keys that are
    // not printable get a scope too, without a block, and its end can still run waiting
    // measurements.
    const TypingScope scope(*this, printable, textCursor());

    // Cursor movement pauses the preview.
    const int key = event->key();
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        autoCalcPaused = true;
        break;
    default:
        break;
    }

    // Keys with a fixed meaning.
    switch (key) {
    case Qt::Key_Escape:
        autoCalcPaused = true;
        emit escapePressed();
        event->accept();
        return;
    // Swallowed, so that a tab character does not enter the text.
    case Qt::Key_Tab:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evaluate();
        event->accept();
        return;
    // Up and Down get this far only if no enabled action claimed them above.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QPlainTextEdit::keyPressEvent(event);
        event->accept();
        return;
    default:
        break;
    }

    // Editing keys and typing.
    if (!editorOptions.automaticInputAdjustments) {
        // Without adjustments the base class handles all remaining keys, including deletion and
        // Left and Right; a printable key still forms one undo step through the scope.
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
        // The base class deletes a word only if there is a selection or no spaced operator before
        // the cursor. Otherwise even the word shortcut goes to deleteBackward(), as plain
        // Backspace does. Delete below mirrors this with the operator after the cursor.
        if (event->matches(QKeySequence::DeleteStartOfWord)
            && (textCursor().hasSelection() || !hasSpacedOperatorBefore(text(), cursorPosition())))
            QPlainTextEdit::keyPressEvent(event);
        else
            deleteBackward();
        event->accept();
        return;
    case Qt::Key_Delete:
        if (event->matches(QKeySequence::DeleteEndOfWord)
            && (textCursor().hasSelection() || !hasSpacedOperatorAfter(text(), cursorPosition())))
            QPlainTextEdit::keyPressEvent(event);
        else
            deleteForward();
        event->accept();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        QPlainTextEdit::keyPressEvent(event);
        checkMatching();
        if (textCursor().hasSelection())
            checkSelectionAutoCalc();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        moveOverSpacedOperators(event);
        event->accept();
        return;
    default:
        break;
    }
    applyTypingRules(event, printable);
}

// Builds a TypingState from the key, the options and the text, then offers it to the rules in
// table order. If no rule decides, the text stays as it is and the key still counts as accepted.
void Editor::applyTypingRules(QKeyEvent *event, bool printable)
{
    Q_ASSERT(event);
    event->accept();
    TypingState state;
    state.key.key = event->key();
    state.key.modifiers = event->modifiers();
    state.key.eventText = event->text();
    // Rules can see both forms: eventText as the key delivered it and typed after normalisation,
    // which is empty for a key that is not printable.
    state.key.typed = printable ? normalizeInsertedText(state.key.eventText) : QString();
    state.key.op = typedOperatorCharacter(event, state.key.typed);
    state.key.printable = printable;
    state.autoAns = editorOptions.autoAns;
    state.selection = textCursor().hasSelection();
    state.endsInHexadecimalLiteral = [this](const QString &prefix) {
        const TokenList tokens = evaluator->tokenize(prefix, editorOptions.highlight.context);
        if (tokens.isEmpty())
            return false;
        const Token &last = tokens.constLast();
        // The number must reach the very end of the prefix. A last token 0x1F at position 0 with
        // size 4 passes for a prefix of 4 characters, but not for one of 5 that ends in a space.
        return last.type == Token::Number && last.position + last.size == prefix.size()
            && last.text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    };
    auto refresh = [this, &state] {
        const QTextCursor cursor = textCursor();
        refreshTypingState(state, text(), cursor.position(), cursor.selectionStart(), cursor.selectionEnd());
    };
    refresh();
    // Needs the refresh before it, which supplies the text around the cursor. It is set outside
    // the loop and so describes the text before this press changed it.
    state.afterBracket = state.inUnit && state.previous == u'[';

    // The first rule that decides ends the press, unless its edit lets the
    // following rules see the changed text.
    for (const TypingRule &rule : typingRules()) {
        const std::optional<TypingAction> action = rule.decide(state);
        // An empty result means that the rule has no say in this key, and the next one is asked.
        if (!action)
            continue;
        switch (action->kind) {
        case TypingAction::Kind::Refuse:
            break;
        case TypingAction::Kind::BaseHandler:
            QPlainTextEdit::keyPressEvent(event);
            break;
        case TypingAction::Kind::Insert:
            insert(action->text);
            break;
        case TypingAction::Kind::InsertVerbatim:
            insertVerbatim(action->text);
            break;
        case TypingAction::Kind::Replace:
            applyTextEdit(action->edit);
            break;
        }
        // Refuse usually ends here with nothing changed. After an edit that continues, the state
        // is read again, since text and cursor positions may have moved.
        if (!action->continues)
            return;
        refresh();
    }
}

void Editor::moveOverSpacedOperators(QKeyEvent *event)
{
    const bool right = event->key() == Qt::Key_Right;
    // Arrow keys on the keypad carry an extra modifier, which must not affect the tests below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool wordMove = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString content = text();
    QTextCursor cursor = textCursor();
    const QTextCursor::MoveMode mode = shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;

    // The target of a jump over a spaced operator next to position p, or -1.
    auto jumpTarget = [&content, right](int p) {
        // Also covers a cursor one character inside the operator. If the " + " in "1 + 2" counts
        // as length 3 from position 1, moving right from 1 gives 1 + 3 = 4, and from 2 it gives 2
        // - 1 + 3 = 4. Moving left from 4 or 3 gives 1.
        if (right) {
            if (const int n = spacedOperatorLengthAfter(content, p))
                return p + n;
            if (p > 0) {
                if (const int n = spacedOperatorLengthAfter(content, p - 1))
                    return p - 1 + n;
            }
        } else {
            if (const int n = spacedOperatorLengthBefore(content, p))
                return p - n;
            if (p < content.size()) {
                if (const int n = spacedOperatorLengthBefore(content, p + 1))
                    return p + 1 - n;
            }
        }
        return -1;
    };

    auto finish = [this] {
        checkMatching();
        if (textCursor().hasSelection())
            checkSelectionAutoCalc();
    };

    const int start = cursor.position();
    // A plain arrow with a selection is left to the base class, which collapses the selection
    // instead of stepping from the cursor.
    if (!wordMove && (shift || !cursor.hasSelection())) {
        const int target = jumpTarget(start);
        if (target >= 0) {
            cursor.setPosition(target, mode);
            setTextCursor(cursor);
            finish();
            return;
        }
    }

    QPlainTextEdit::keyPressEvent(event);
    if (wordMove) {
        cursor = textCursor();
        const int moved = cursor.position();
        int target = -1;
        // The base class could not move by a word, so a jump from the starting point is tried
        // instead.
        if (moved == start) {
            target = jumpTarget(start);
        } else {
            int length = 0;
            const int span = spacedOperatorSpanAt(content, moved, &length);
            if (span >= 0) {
                // A word move that lands inside an operator is shifted to one of its edges: the
                // near edge if the move began before it, otherwise the far one. With a span at 1
                // of length 3, going right from 0 and landing on 2 gives 1, while starting from 1
                // gives 4. Going left from 5 gives 4, and from 4 gives 1.
                if (right)
                    target = start < span ? span : span + length;
                else
                    target = span + length < start ? span + length : span;
            }
        }
        if (target >= 0 && target != moved) {
            cursor.setPosition(target, mode);
            setTextCursor(cursor);
        }
    }
    finish();
}

void Editor::inputMethodEvent(QInputMethodEvent *event)
{
    QTextCursor cursor = textCursor();
    const bool replaces = event->replacementLength() != 0 || event->replacementStart() != 0;
    // The place where the event will change the text. A replacement counts from the cursor: at
    // position 10 with a start of -3 it is 7. Without one, the commit goes in at the start of the
    // selection.
    const int affected = replaces ? cursor.position() + event->replacementStart() : cursor.selectionStart();
    const QString content = text();
    if (!editorOptions.automaticInputAdjustments || ::isInsideComment(content, affected)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    event->accept();

    // A commit or a replacement is typing, in one undo step.
    const bool typing = !event->commitString().isEmpty() || event->replacementLength() != 0;
    const TypingScope scope(*this, typing, cursor);

    ComposedInput input;
    input.text = content;
    input.position = cursor.position();
    input.selection = cursor.hasSelection();
    input.commit = normalizeInsertedText(event->commitString());
    input.preedit = normalizeInsertedText(event->preeditString());
    input.autoAns = editorOptions.autoAns;
    input.commandModifier =
        QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    input.afterOperand = imeAfterOperand;
    const ComposedOutcome outcome = adjustComposedInput(input);
    // Carries the answer over to the next event, where it is passed in again as afterOperand.
    imeAfterOperand = outcome.afterOperand;

    switch (outcome.kind) {
    case ComposedOutcome::Kind::Drop:
        return;
    case ComposedOutcome::Kind::ClearPreedit: {
        // An event with neither composing nor committed text makes the base class remove the
        // composition it is showing.
        QInputMethodEvent empty;
        QPlainTextEdit::inputMethodEvent(&empty);
        return;
    }
    case ComposedOutcome::Kind::Replace:
        applyTextEdit(outcome.edit);
        return;
    case ComposedOutcome::Kind::Commit:
        break;
    }

    // The commit, adjusted or as it came, goes to the text.
    if (outcome.commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
    } else {
        // The commit text differs, so a new event is built that keeps the original composing text,
        // attributes and replacement range.
        QInputMethodEvent adjusted(event->preeditString(), event->attributes());
        adjusted.setCommitString(outcome.commit, event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&adjusted);
    }
}

void Editor::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString pasted = source->text();
    static const QRegularExpression lineBreakRegex(QStringLiteral(u"[\\n\\r\\x{0085}\\x{2028}\\x{2029}]"));
    // A single line pasted into a comment goes in untrimmed, with its outer spaces. Text with any
    // of these line breaks takes the path below, even inside a comment.
    if (!pasted.contains(lineBreakRegex) && ::isInsideComment(text(), textCursor().selectionStart())) {
        insert(pasted);
        return;
    }
    QStringList lines;
    for (const QString &line : pasted.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return left by Windows line ends. "1+1\r\n\r\n 2 "
        // becomes the two lines "1+1" and "2".
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    if (lines.isEmpty())
        return;
    // A single line is only inserted; evaluation starts with two lines or more.
    if (lines.size() == 1) {
        insert(lines.constFirst());
        return;
    }
    // The early returns all come before this signal, so a started bulk run reaches the finished
    // signal at the end.
    emit bulkEvaluationStarted();
    for (const QString &line : std::as_const(lines)) {
        insert(line);
        evaluate();
        // A line that did not enter the history stays in the editor, neither
        // emptied nor selected; it must not run into the next line.
        const QTextCursor after = textCursor();
        // True when the whole text is selected. The next insertion then replaces it, so the editor
        // need not be cleared.
        const bool replaced = after.hasSelection() && after.selectionStart() == 0
            && after.selectionEnd() == int(text().size());
        if (!text().isEmpty() && !replaced)
            setPlainText(QString());
    }
    emit bulkEvaluationFinished();
}

void Editor::doSetTextCursor(const QTextCursor &cursor)
{
    // While the undo block of a typed key is open, the document's layout has not yet received the
    // change, so the lines stored for this block may belong to the old text. They are dropped
    // before the base class works with the new cursor.
    if (typingInProgress) {
        if (QTextLayout *layout = cursor.block().layout())
            layout->clearLayout();
    }
    QPlainTextEdit::doSetTextCursor(cursor);
}
