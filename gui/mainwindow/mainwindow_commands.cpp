// Main window: the history and editor commands. Clearing the history,
// resetting the session, removing entries and changing the result settings
// of one entry; putting text into the editor (constants, functions,
// variables, earlier expressions, typed key presses) and taking it out
// (selection preview, copying the last result).
//
// The commands act on the window's current session, evaluator, editor and
// display, and end with the same change signals and deferred save as the
// calculation flow. Out-of-range indices are ignored; a declined question
// changes nothing.
#include "mainwindow.h"

#include "globaldefinitions.h"
#include "calculationflow.h"
#include "dialogs/numberformatdialog.h"
#include "docks/bitfieldwidget.h"
#include "dialogs/resultslotsdialog.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "glyphs.h"
#include "quantityformatting.h"
#include "quantitymath.h"
#include "session.h"
#include "settings.h"
#include "statusbar/windowsettings.h"
#include "text/insertedtext.h"
#include "windowregistry.h"
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>

// ---- clearing ---------------------------------------------------------------------------------

void MainWindow::clearEditor()
{
    clearEditorAndBitfield();
}

void MainWindow::clearEditorAndBitfield()
{
    if (!editor)
        return;
    editor->setText(QString());
    docks()->clearBits();
    editor->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::confirmClearing(const QString &title, const QString &text, const QString &informative)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(informative);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Escape declines even where the platform's box would not take it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &box);
    connect(escape, &QShortcut::activated, &box, &QDialog::reject);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::resetEditorAfterClearing()
{
    Q_ASSERT(editor);
    editingHistoryIndex = -1;
    if (display)
        display->setEditedEntry(-1);
    editor->setHistoryEditing(true);
    clearEditorAndBitfield();
}

void MainWindow::clearHistory()
{
    if (!session || !editor)
        return;
    if (session->historySize() == 0 && editor->text().isEmpty())
        return;
    if (!settings->skipClearSessionConfirmation
        && !confirmClearing(tr("Clear History"), tr("Clear this session's calculations and unfinished expression?"),
                            tr("Session variables, functions, and units are kept.")))
        return;
    // The window may have switched sessions while the question was open.
    if (!session || !editor)
        return;
    session->clearHistory();
    resetEditorAfterClearing();
    emit historyChanged();
    autoAnsArmed = false;
    startDeferredSave();
}

void MainWindow::clearSession()
{
    if (!session || !editor)
        return;
    if (session->historySize() == 0 && session->variableList().isEmpty() && session->userFunctionList().isEmpty()
        && session->userUnitList().isEmpty() && editor->text().isEmpty())
        return;
    if (!confirmClearing(tr("Reset"),
                         tr("Reset this session's calculations, unfinished expression, variables, functions, and "
                            "units?"),
                         tr("Global user definitions are kept.")))
        return;
    if (!session || !editor || !evaluator)
        return;
    session->clearHistory();
    session->clearVariables();
    session->clearUserFunctions();
    session->clearUserUnits();
    resetEditorAfterClearing();
    defineBuiltIns(evaluator);
    // The global user definitions belong to every session: they come back.
    globalDefinitions()->applyGlobalDefinitions();
    emit historyChanged();
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
    autoAnsArmed = false;
    startDeferredSave();
}

// ---- removing entries and changing their settings ----------------------------------------------

void MainWindow::removeHistoryEntries(HistoryRemoval kind, int index)
{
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
    if (display)
        display->setEditedEntry(editingHistoryIndex);
    if (editor)
        editor->setHistoryEditing(editingHistoryIndex < 0);
    autoAnsArmed = session->historySize() > 0;
    emit historyChanged();
    startDeferredSave();
}

void MainWindow::removeHistoryEntryAt(int index)
{
    removeHistoryEntries(HistoryRemoval::At, index);
}

void MainWindow::removeHistoryEntriesAbove(int index)
{
    removeHistoryEntries(HistoryRemoval::Above, index);
}

void MainWindow::removeHistoryEntriesBelow(int index)
{
    removeHistoryEntries(HistoryRemoval::Below, index);
}

void MainWindow::editHistoryEntryContext(int index)
{
    if (!session || index < 0 || index >= session->historySize())
        return;
    ResultSlotsDialog dialog(tr("Calculation Settings"), session->historyEntry(index).contextCopy(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The history may have changed under the dialog (another window, a
    // session switch): the entry must still be there.
    if (!session || !evaluator || index >= session->historySize())
        return;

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
        restoreDisplayScroll(scroll);
        startDeferredSave();
    } else {
        restoreDisplayScroll(scroll);
        stateLabel()->showText(
            tr("Could not recalculate from calculation %1: %2").arg(QString::number(failed + 1), errorText));
    }
}

void MainWindow::deleteVariables()
{
    if (session)
        session->clearVariables();
    docks()->refreshDefinitionList(DockRow::Variables);
    startDeferredSave();
}

void MainWindow::deleteUserFunctions()
{
    if (session)
        session->clearUserFunctions();
    docks()->refreshDefinitionList(DockRow::UserFunctions);
    startDeferredSave();
}

// ---- text into the editor ---------------------------------------------------------------------

void MainWindow::insertWithoutCompletion(const QString &text, bool verbatim)
{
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
    if (!isActiveWindow())
        activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::insertTextIntoEditor(const QString &text)
{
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

void MainWindow::insertConstantIntoEditor(const QString &value)
{
    if (value.isEmpty())
        return;
    // The constant goes to the editor: a dock no longer holds the focus.
    setFocusCycleTarget(nullptr);
    setFocusedDockInput(nullptr);
    insertTextIntoEditor(withDisplayRadix(value, QLatin1Char(Settings::radixCharacter())));
}

void MainWindow::insertFunctionIntoEditor(const QString &name)
{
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

void MainWindow::insertHistoryExpressionIntoEditor(const QString &text)
{
    if (!editor)
        return;
    // Inside a comment the expression goes in as stored; elsewhere as the
    // editor shows a recalled expression.
    const QString prefix = editor->text().left(editor->textCursor().selectionStart());
    insertTextIntoEditor(prefix.contains(QLatin1Char('?')) ? text : Editor::historyEntryText(text));
}

void MainWindow::insertVariableIntoEditor(const QString &text)
{
    insertTextIntoEditor(text);
}

void MainWindow::insertUserFunctionIntoEditor(const QString &text)
{
    insertTextIntoEditor(text);
}

void MainWindow::insertUserUnitIntoEditor(const QString &text)
{
    insertTextIntoEditor(text);
}

void MainWindow::typeTextIntoEditor(QWidget *target, const QString &text)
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

void MainWindow::selectEditorExpression()
{
    if (!editor)
        return;
    activateWindow();
    editor->selectAll();
    editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::wrapSelection()
{
    if (editor)
        editor->wrapSelection();
}

// ---- text out of the window -------------------------------------------------------------------

void MainWindow::copyResultToClipboard()
{
    if (!evaluator || !evaluator->definitions().hasVariable(QStringLiteral("ans")))
        return;
    QString text = NumberFormatting::formatQuantity(evaluator->definitions().variable(QStringLiteral("ans")).value);
    text.replace(QChar(Glyph::minusSign), QLatin1Char('-'));
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void MainWindow::handleDisplaySelectionChange()
{
    if (!display || !editor)
        return;
    const QTextCursor selection = display->textCursor();
    if (!selection.hasSelection()) {
        stateLabel()->hideText();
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
