// The history and editor commands of the calculation flow (see
// calculationflow.h). Clearing the history, resetting the session, removing
// entries and changing the result settings of one entry; the history size
// limit; putting text into the editor (constants, functions, variables,
// earlier expressions, typed key presses, keypad presses) and taking it out
// (selection preview, copying the last result).
//
// The commands act on the window's current session, evaluator, editor and
// display, and end with the same change signals and deferred save as the
// calculation flow. Out-of-range indices are ignored; a declined question
// changes nothing.
#include "calculationflow.h"

#include "dialogs/resultslotsdialog.h"
#include "display/resultdisplay.h"
#include "docks/bitfieldwidget.h"
#include "mainwindow/dockmanager.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "globaldefinitions.h"
#include "glyphs.h"
#include "historyscroll.h"
#include "keypad/keypadrules.h"
#include "quantityformatting.h"
#include "session.h"
#include "settings.h"
#include "sessionpanes.h"
#include "sessionsaving.h"
#include "statelabel.h"
#include "text/insertedtext.h"
#include "windowregistry.h"
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>

// ---- clearing ---------------------------------------------------------------------------------

void CalculationFlow::clearEditor()
{
    clearEditorAndBitfield();
}

void CalculationFlow::clearEditorAndBitfield()
{
    Editor *editor = panes->currentEditor();
    if (!editor)
        return;
    editor->setText(QString());
    docks->clearBits();
    editor->setFocus(Qt::OtherFocusReason);
}

bool CalculationFlow::confirmClearing(const QString &title, const QString &text, const QString &informative)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, window);
    box.setInformativeText(informative);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Escape declines even where the platform's box would not take it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &box);
    connect(escape, &QShortcut::activated, &box, &QDialog::reject);
    return box.exec() == QMessageBox::Yes;
}

void CalculationFlow::resetEditorAfterClearing()
{
    Q_ASSERT(panes->currentEditor());
    dropHistoryEdit();
    clearEditorAndBitfield();
}

void CalculationFlow::clearHistory()
{
    if (!panes->currentSession() || !panes->currentEditor())
        return;
    if (panes->currentSession()->historySize() == 0 && panes->currentEditor()->text().isEmpty())
        return;
    if (!settings->skipClearSessionConfirmation
        && !confirmClearing(
            QCoreApplication::translate("MainWindow", "Clear History"),
            QCoreApplication::translate("MainWindow", "Clear this session's calculations and unfinished expression?"),
            QCoreApplication::translate("MainWindow", "Session variables, functions, and units are kept.")))
        return;
    // The window may have switched sessions while the question was open.
    if (!panes->currentSession() || !panes->currentEditor())
        return;
    panes->currentSession()->clearHistory();
    resetEditorAfterClearing();
    emit historyChanged();
    autoAnsArmed = false;
    saving->startDeferredSave();
}

void CalculationFlow::clearSession()
{
    Session *session = panes->currentSession();
    if (!session || !panes->currentEditor())
        return;
    if (session->historySize() == 0 && session->variableList().isEmpty() && session->userFunctionList().isEmpty()
        && session->userUnitList().isEmpty() && panes->currentEditor()->text().isEmpty())
        return;
    if (!confirmClearing(QCoreApplication::translate("MainWindow", "Reset"),
                         QCoreApplication::translate(
                             "MainWindow", "Reset this session's calculations, unfinished expression, variables, "
                                           "functions, and units?"),
                         QCoreApplication::translate("MainWindow", "Global user definitions are kept.")))
        return;
    // The window may have switched sessions while the question was open.
    session = panes->currentSession();
    if (!session || !panes->currentEditor() || !panes->currentEvaluator())
        return;
    session->clearHistory();
    session->clearVariables();
    session->clearUserFunctions();
    session->clearUserUnits();
    resetEditorAfterClearing();
    defineBuiltIns(panes->currentEvaluator());
    // The global user definitions belong to every session: they come back.
    globalDefinitions->applyGlobalDefinitions();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
    autoAnsArmed = false;
    saving->startDeferredSave();
}

// ---- removing entries and changing their settings ----------------------------------------------

void CalculationFlow::removeHistoryEntries(HistoryRemoval kind, int index)
{
    Session *session = panes->currentSession();
    if (!session || !isHistoryRemovalValid(kind, index, session->historySize()))
        return;
    switch (kind) {
    case HistoryRemoval::At:
        session->removeHistoryEntry(index);
        break;
    case HistoryRemoval::Above:
        // The index oldest entries, one at a time from the front.
        for (int k = 0; k < index; ++k)
            session->removeHistoryEntry(0);
        break;
    case HistoryRemoval::Below:
        // Every entry after index, from the newest down.
        for (int k = session->historySize() - 1; k > index; --k)
            session->removeHistoryEntry(k);
        break;
    }
    // The editor text and the state label stay as they are.
    editingHistoryIndex = editedIndexAfterRemoval(kind, index, editingHistoryIndex);
    if (panes->currentDisplay())
        panes->currentDisplay()->setEditedEntry(editingHistoryIndex);
    if (panes->currentEditor())
        panes->currentEditor()->setHistoryEditing(editingHistoryIndex < 0);
    autoAnsArmed = session->historySize() > 0;
    emit historyChanged();
    saving->startDeferredSave();
}

void CalculationFlow::removeHistoryEntryAt(int index)
{
    removeHistoryEntries(HistoryRemoval::At, index);
}

void CalculationFlow::removeHistoryEntriesAbove(int index)
{
    removeHistoryEntries(HistoryRemoval::Above, index);
}

void CalculationFlow::removeHistoryEntriesBelow(int index)
{
    removeHistoryEntries(HistoryRemoval::Below, index);
}

void CalculationFlow::editHistoryEntryContext(int index)
{
    if (!panes->currentSession() || index < 0 || index >= panes->currentSession()->historySize())
        return;
    ResultSlotsDialog dialog(QCoreApplication::translate("MainWindow", "Calculation Settings"),
                             panes->currentSession()->historyEntry(index).contextCopy(), window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The history may have changed under the dialog (another window, a
    // session switch): the entry must still be there.
    if (!panes->currentSession() || !panes->currentEvaluator() || index >= panes->currentSession()->historySize())
        return;

    const ResultDisplay *display = panes->currentDisplay();
    const int scroll = display ? display->verticalScrollBar()->value() : 0;
    QList<HistoryEntry> snapshot = historySnapshot();
    snapshot[index].setContext(dialog.entryContext(snapshot.at(index).contextCopy()));
    int failed = -1;
    QString errorText;
    if (recalculateHistoryFrom(snapshot, index, &failed, &errorText)) {
        emit historyChanged();
        emit variablesChanged();
        emit functionsChanged();
        emit unitsChanged();
        historyScroll->restoreDisplayScroll(scroll);
        saving->startDeferredSave();
    } else {
        historyScroll->restoreDisplayScroll(scroll);
        stateLabel->showText(
            QCoreApplication::translate("MainWindow", "Could not recalculate from calculation %1: %2")
                .arg(QString::number(failed + 1), errorText));
    }
}

void CalculationFlow::deleteVariables()
{
    if (panes->currentSession())
        panes->currentSession()->clearVariables();
    docks->refreshDefinitionList(DockRow::Variables);
    saving->startDeferredSave();
}

void CalculationFlow::deleteUserFunctions()
{
    if (panes->currentSession())
        panes->currentSession()->clearUserFunctions();
    docks->refreshDefinitionList(DockRow::UserFunctions);
    saving->startDeferredSave();
}

void CalculationFlow::setHistorySizeLimit()
{
    Session *session = panes->currentSession();
    if (!session)
        return;
    if (session->hasDeferredLoader())
        session->performDeferredLoad();
    bool ok = false;
    const int limit =
        QInputDialog::getInt(window, QCoreApplication::translate("MainWindow", "History Size Limit"),
                             QCoreApplication::translate(
                                 "MainWindow", "Maximum number of history entries for this session (0 = unlimited):"),
                             session->historySizeLimit, 0, 1000000, 100, &ok);
    if (!ok || limit == session->historySizeLimit)
        return;
    session->setHistorySizeLimit(limit);
    emit historyChanged();
    // A private session is never saved.
    saving->startDeferredSave();
}

// ---- text into the editor ---------------------------------------------------------------------

void CalculationFlow::insertWithoutCompletion(const QString &text, bool verbatim)
{
    Editor *editor = panes->currentEditor();
    Q_ASSERT(editor);
    // The editor takes the keyboard: no dock list or search field that was
    // pressed keeps or takes back the focus after an insert.
    if (paneFocus().focusCycleTarget)
        setFocusCycleTarget(nullptr);
    if (paneFocus().focusedDockInput)
        setFocusedDockInput(nullptr);
    const bool completion = editor->isAutoCompletionEnabled();
    editor->setAutoCompletionEnabled(false);
    if (verbatim)
        editor->insertPlainText(text);
    else
        editor->insert(text);
    editor->setAutoCompletionEnabled(completion);
    if (!window->isActiveWindow())
        window->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
}

void CalculationFlow::insertTextIntoEditor(const QString &text)
{
    Editor *editor = panes->currentEditor();
    if (text.isEmpty() || !editor)
        return;
    // Text after a comment mark stays as it is; elsewhere it takes the
    // canonical characters, and must be able to start an expression when
    // nothing stands before it.
    const QString prefix = editor->text().left(editor->textCursor().selectionStart());
    const bool adjustments = settings->automaticInputAdjustments;
    const QString prepared =
        adjustments && !prefix.contains(QLatin1Char('?')) ? normalizeInsertedText(text) : text;
    if (!passesInsertionStartGuard(prefix, prepared, adjustments, settings->autoAns))
        return;
    insertWithoutCompletion(prepared, false);
}

void CalculationFlow::insertConstantIntoEditor(const QString &value)
{
    if (value.isEmpty())
        return;
    // The constant goes to the editor: a dock no longer holds the focus.
    setFocusCycleTarget(nullptr);
    setFocusedDockInput(nullptr);
    insertTextIntoEditor(withDisplayRadix(value, QLatin1Char(Settings::radixCharacter())));
}

void CalculationFlow::insertFunctionIntoEditor(const QString &name)
{
    Editor *editor = panes->currentEditor();
    if (name.isEmpty() || !editor)
        return;
    const QString call = name + QStringLiteral("()");
    const QString before = editor->text();
    if (insertsFunctionNameVerbatim(name))
        insertWithoutCompletion(call, true);
    else
        insertTextIntoEditor(call);
    // The cursor goes between the parentheses of what was inserted.
    if (editor->text() != before)
        editor->moveCursor(QTextCursor::Left);
}

void CalculationFlow::insertHistoryExpressionIntoEditor(const QString &text)
{
    Editor *editor = panes->currentEditor();
    if (!editor)
        return;
    // Inside a comment the expression goes in as stored; elsewhere as the
    // editor shows a recalled expression.
    const QString prefix = editor->text().left(editor->textCursor().selectionStart());
    insertTextIntoEditor(prefix.contains(QLatin1Char('?'))
                             ? text
                             : Editor::historyEntryText(text, editor->options().automaticInputAdjustments));
}

void CalculationFlow::insertVariableIntoEditor(const QString &text)
{
    insertTextIntoEditor(text);
}

void CalculationFlow::insertUserFunctionIntoEditor(const QString &text)
{
    insertTextIntoEditor(text);
}

void CalculationFlow::insertUserUnitIntoEditor(const QString &text)
{
    insertTextIntoEditor(text);
}

void CalculationFlow::typeTextIntoEditor(QWidget *target, const QString &text)
{
    // The target may go away while it handles a key.
    const QPointer<QWidget> receiver(target);
    for (QChar ch : text) {
        if (!receiver)
            return;
        QKeyEvent press(QEvent::KeyPress, typedKeyCode(ch), Qt::NoModifier, QString(ch), false, 1);
        QCoreApplication::sendEvent(receiver, &press);
    }
}

void CalculationFlow::selectEditorExpression()
{
    Editor *editor = panes->currentEditor();
    if (!editor)
        return;
    window->activateWindow();
    editor->selectAll();
    editor->setFocus(Qt::OtherFocusReason);
}

void CalculationFlow::wrapSelection()
{
    if (panes->currentEditor())
        panes->currentEditor()->wrapSelection();
}

// ---- keypad presses ---------------------------------------------------------------------------

void CalculationFlow::focusEditorAfterKeypadPress()
{
    if (!window->isActiveWindow())
        window->activateWindow();
    if (panes->currentEditor())
        panes->currentEditor()->setFocus(Qt::OtherFocusReason);
}

void CalculationFlow::applyKeypadPress(KeypadPressEffect effect, const QString &text)
{
    switch (effect) {
    case KeypadPressEffect::Type:
        typeTextIntoEditor(panes->currentEditor(), text);
        focusEditorAfterKeypadPress();
        break;
    case KeypadPressEffect::Insert:
        insertTextIntoEditor(text);
        break;
    case KeypadPressEffect::Evaluate:
        evaluateEditorExpression();
        break;
    case KeypadPressEffect::Clear:
        clearEditor();
        break;
    case KeypadPressEffect::Backspace:
        if (panes->currentEditor())
            panes->currentEditor()->deleteBackward();
        focusEditorAfterKeypadPress();
        break;
    case KeypadPressEffect::None:
        break;
    }
}

// ---- text out of the window -------------------------------------------------------------------

void CalculationFlow::copyResultToClipboard()
{
    const Evaluator *evaluator = panes->currentEvaluator();
    if (!evaluator || !evaluator->definitions().hasVariable(QStringLiteral("ans")))
        return;
    QString text = NumberFormatting::formatQuantity(evaluator->definitions().variable(QStringLiteral("ans")).value,
                                                    EvalContext::fromSettings(*settings));
    text.replace(QChar(Glyph::minusSign), QLatin1Char('-'));
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void CalculationFlow::handleDisplaySelectionChange()
{
    ResultDisplay *display = panes->currentDisplay();
    Editor *editor = panes->currentEditor();
    if (!display || !editor)
        return;
    const QTextCursor selection = display->textCursor();
    if (!selection.hasSelection()) {
        stateLabel->hideText();
        return;
    }
    // Only one of editor and display shows a selection.
    QTextCursor cursor = editor->textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        editor->setTextCursor(cursor);
    }
    // A selection over several lines previews as it is; one line previews
    // as the expression it shows.
    static const QRegularExpression lineBreak(QStringLiteral(u"[\\n\\r\\x{0085}\\x{2028}\\x{2029}]"));
    const QString text = selection.selectedText();
    editor->autoCalcSelection(text.contains(lineBreak) ? text : selectionToEditorText(text));
}
