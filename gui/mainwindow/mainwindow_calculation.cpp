// Main window: the calculation flow. A typed line is evaluated, enters the
// history with its rendered lines, the views are told and the session save
// is scheduled. Also: editing an earlier calculation and recalculating what
// follows it, the floating state label, AutoAns and the bulk (multi-line)
// evaluation that holds the change signals back.
#include "mainwindow.h"

#include "calculationflow.h"
#include "globaldefinitions.h"
#include "display/resultdisplay.h"
#include "docks/bitfieldwidget.h"
#include "editor/editor.h"
#include "editor/editortext.h"
#include "evaluator.h"
#include "glyphs.h"
#include "linememo.h"
#include "quantityformatting.h"
#include "resultlines.h"
#include "session.h"
#include "settings.h"
#include "text/insertedtext.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QDateTime>
#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QPushButton>

#include <climits>

namespace {

// Drops the history view's selection, when it has one, and leaves the view
// where it is: setting a text cursor would scroll the view to that cursor.
void clearDisplaySelection(ResultDisplay *display)
{
    if (!display)
        return;
    QTextCursor cursor = display->textCursor();
    if (!cursor.hasSelection())
        return;
    const int vertical = display->verticalScrollBar()->value();
    const int horizontal = display->horizontalScrollBar()->value();
    cursor.clearSelection();
    display->setTextCursor(cursor);
    display->verticalScrollBar()->setValue(vertical);
    display->horizontalScrollBar()->setValue(horizontal);
}

} // namespace

// ---- rendered lines ----------------------------------------------------------------------------

EvalContext entryEvalContext(const Settings *settings, const HistoryEntryContext &context)
{
    Q_ASSERT(settings);
    return context.evalContext(EvalContext::fromSettings(*settings));
}

QStringList historyResultLines(const HistoryEntry &entry, Settings *settings, Evaluator *evaluator)
{
    // The entry is written under its own context; the settings stay as they are.
    // Its lines share the display texts they have in common.
    const EvalContext context = entryEvalContext(settings, entry.context());
    const EngineModeScope engine(context);
    const LineMemoScope memo;
    QString expression =
        ResultLineFormatUtils::expressionLine(entry.expression(), entry.interpretedExpression(), evaluator, context);
    const Quantity &result = entry.result();
    if (result.isNan())
        return {std::move(expression)};
    // The result lines' list has room for the expression line in front.
    QStringList lines = ResultLineFormatUtils::resultLines(entry.expression(), entry.interpretedExpression(),
                                                           result, evaluator, false, false, context);
    lines.prepend(std::move(expression));
    return lines;
}

// ---- evaluating the editor's line --------------------------------------------------------------

void MainWindow::emitOrHoldHistoryChanged()
{
    if (bulkEvaluation)
        pendingHistoryChanged = true;
    else
        emit historyChanged();
}

void MainWindow::evaluateEditorExpression()
{
    if (!editor || !session || !evaluator)
        return;
    // Normalise the typed line; an empty line does nothing.
    const bool editingAtEntry = editingHistoryIndex >= 0;
    const QString typed = editor->text();
    const QString normalized = evaluator->normalizeInput(typed);
    const bool commentOnly = Evaluator::isCommentOnly(normalized);
    if (normalized.isEmpty())
        return;

    // An edit of an earlier entry recalculates the history from there, or
    // rolls everything back and names the calculation that failed.
    if (editingAtEntry) {
        const int scroll = display ? display->verticalScrollBar()->value() : 0;
        if (editingHistoryIndex >= session->historySize()) {
            editingHistoryIndex = -1;
            if (display)
                display->setEditedEntry(-1);
            editor->setHistoryEditing(true);
            editor->setText(QString());
            restoreDisplayScroll(scroll);
        } else {
            QList<HistoryEntry> snapshot = historySnapshot();
            HistoryEntry edited = snapshot.at(editingHistoryIndex);
            edited.setExpression(typed);
            // The new text was typed in the number format of the moment.
            const EvalContext typedFormat = EvalContext::current();
            edited.context().inputNumberFormatStyle = typedFormat.numberFormatStyle;
            edited.context().inputRadixCharacter = typedFormat.radixCharacter;
            snapshot[editingHistoryIndex] = edited;
            int failed = -1;
            QString errorText;
            if (recalculateHistoryFrom(snapshot, editingHistoryIndex, &failed, &errorText)) {
                editingHistoryIndex = -1;
                if (display)
                    display->setEditedEntry(-1);
                editor->setHistoryEditing(true);
                emit historyChanged();
                emit variablesChanged();
                emit functionsChanged();
                emit unitsChanged();
                restoreDisplayScroll(scroll);
                editor->setText(QString());
                editor->emitAutoCalcDisabled();
                editor->stopAutoCompletion();
                startDeferredSave();
            } else {
                if (display)
                    display->setEditedEntry(editingHistoryIndex);
                restoreDisplayScroll(scroll);
                stateLabel()->showText(tr("Could not recalculate from calculation %1: %2")
                                   .arg(failed + 1)
                                   .arg(errorText));
            }
            return;
        }
    }

    // Evaluate with assignment and store ans; an error goes to the state
    // label and adds nothing.
    const HistoryEntryContext context = HistoryEntryContext::current();
    evaluator->setExpression(normalized);
    Quantity result = evaluator->evaluateAndStoreAns();
    if (!evaluator->error().isEmpty()) {
        noteBulkFailure(typed, evaluator->error());
        stateLabel()->showText(evaluator->error());
        return;
    }

    // A function or unit definition has no value of its own; any other NaN
    // result (not a comment) is dropped.
    if (evaluator->isUserFunctionAssignment()) {
        result = Quantity(ComplexNumber::nan());
        if (bulkEvaluation)
            pendingFunctionsChanged = true;
        else
            emit functionsChanged();
    } else if (evaluator->isUserUnitAssignment()) {
        result = Quantity(ComplexNumber::nan());
        if (bulkEvaluation)
            pendingUnitsChanged = true;
        else
            emit unitsChanged();
    } else if (result.isNan() && !commentOnly) {
        noteBulkFailure(typed, QString());
        return;
    }

    // The new entry with its result lines goes into the history.
    const bool fillsHistory = session->nextEntryFillsHistory();
    HistoryEntry entry(typed, result, evaluator->interpretedExpression(), context);
    entry.setRenderedLines(historyResultLines(entry, settings, evaluator));
    session->addHistoryEntry(entry);

    // Tell the views, and scroll to the new entry unless this is a bulk run.
    emitOrHoldHistoryChanged();
    if (!editingAtEntry && display && !bulkEvaluation)
        display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());

    // A variable assignment changes the variable list.
    if (evaluator->isVariableAssignment()) {
        if (bulkEvaluation)
            pendingVariablesChanged = true;
        else
            emit variablesChanged();
    }

    // The result to the clipboard when the user asked for that.
    if (settings->autoResultToClipboard)
        QGuiApplication::clipboard()->setText(ResultDisplay::resultClipboardText(evaluator->definitions().variable(QStringLiteral("ans")).value));

    // The editor keeps the line selected or starts empty.
    if (settings->leaveLastExpression)
        editor->selectAll();
    else
        editor->setText(QString());
    editor->emitAutoCalcDisabled();
    editor->stopAutoCompletion();

    // The bit field shows the result while its dock is open (after the
    // editor was emptied, which clears it).
    docks()->showBits(result);

    // A real result arms AutoAns for the next operator typed.
    if (!result.isNan())
        autoAnsArmed = true;

    // The calculation that fills the last history slot warns once, in the
    // state label: the editor keeps the focus and every key typed next.
    if (fillsHistory)
        stateLabel()->showText(tr("History Size Limit Reached") + QLatin1Char('\n')
                       + tr("This calculation fills the last available history slot. Future calculations will "
                            "remove the oldest calculation from history. You can increase the limit from "
                            "Session > History Size Limit."));

    // Save once the changes settle (once at the end of a bulk run).
    if (bulkEvaluation)
        persistence->markSaveDue();
    else
        startDeferredSave();
}

// ---- recalculation -----------------------------------------------------------------------------

QList<HistoryEntry> MainWindow::historySnapshot() const
{
    QList<HistoryEntry> out;
    if (!session)
        return out;
    const int n = session->historySize();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(session->historyEntry(i));
    return out;
}

bool MainWindow::recalculateHistoryFrom(const QList<HistoryEntry> &entries, int start, int *failedIndex,
                                        QString *errorText)
{
    Q_ASSERT(session && evaluator);
    // Clear the outputs and check the start index.
    if (failedIndex)
        *failedIndex = -1;
    if (errorText)
        errorText->clear();
    if (start < 0 || start > entries.size()) {
        if (errorText)
            *errorText = tr("Invalid recalculation start index");
        return false;
    }

    // A copy of the session to roll back to when a line fails.
    const Session backup(*session);
    const bool savedAutoAns = autoAnsArmed;

    // Drop the entries from the start on; from the first entry the session is
    // reset, keeping only the last result as ans.
    if (start > 0) {
        while (session->historySize() > start)
            session->removeHistoryEntry(session->historySize() - 1);
    } else {
        std::optional<Quantity> carried;
        if (evaluator->definitions().hasVariable(QStringLiteral("ans"))
            && !evaluator->definitions().variable(QStringLiteral("ans")).value.isNan()) {
            carried = evaluator->definitions().variable(QStringLiteral("ans")).value;
        } else {
            Session copy(backup);
            for (int i = copy.historySize() - 1; i >= 0; --i) {
                const Quantity r = copy.historyEntry(i).result();
                if (!r.isNan()) {
                    carried = r;
                    break;
                }
            }
        }
        session->clearHistory();
        session->clearVariables();
        session->clearUserFunctions();
        defineBuiltIns(evaluator);
        // Global definitions belong to every session: they come back into
        // this one before the history is replayed, as a reset of the session
        // does.
        globalDefinitions()->runUserDefinitions(*session, settings->startupDefinitions.trimmed(), false);
        if (carried)
            evaluator->definitions().setVariable(QStringLiteral("ans"), *carried, Variable::BuiltIn, QString(), QString());
        autoAnsArmed = false;
    }

    // Replay each entry under the context it was made with; the first
    // failure rolls everything back.
    for (int i = start; i < entries.size(); ++i) {
        const HistoryEntry &old = entries.at(i);
        const EvalContext context = entryEvalContext(settings, old.context());
        const EngineModeScope engine(context);
        // The expression is read with the meaning it was typed with, also
        // after the number format changed.
        const QString normalized = evaluator->normalizeInput(old.expressionIn(context), context);
        const bool commentOnly = Evaluator::isCommentOnly(normalized);
        evaluator->setExpression(normalized);
        Quantity result = evaluator->evaluateAndStoreAns(context);
        if (!evaluator->error().isEmpty()) {
            if (failedIndex)
                *failedIndex = i;
            if (errorText)
                *errorText = evaluator->error();
            *session = backup;
            autoAnsArmed = savedAutoAns;
            return false;
        }
        if (evaluator->isUserFunctionAssignment() || evaluator->isUserUnitAssignment())
            result = Quantity(ComplexNumber::nan());
        else if (result.isNan() && !commentOnly)
            continue;
        HistoryEntry fresh(old.expression(), result, evaluator->interpretedExpression(), old.context());
        fresh.setEditTime(old.editTime());
        fresh.setRenderedLines(historyResultLines(fresh, settings, evaluator));
        session->addHistoryEntry(fresh);
    }

    // AutoAns follows the replayed ans.
    autoAnsArmed = evaluator->definitions().hasVariable(QStringLiteral("ans"))
                   && !evaluator->definitions().variable(QStringLiteral("ans")).value.isNan();
    return true;
}

// ---- editing an earlier calculation -------------------------------------------------------------

void MainWindow::startHistoryEntryEdit(int index)
{
    if (!session || !editor || index < 0 || index >= session->historySize())
        return;
    editingHistoryIndex = index;
    if (display)
        display->setEditedEntry(index);
    editor->setHistoryEditing(false);
    editor->setText(Editor::historyEntryText(session->historyEntry(index).expressionIn(EvalContext::current())));
    editor->setFocus(Qt::OtherFocusReason);
    editor->moveCursor(QTextCursor::End);
    stateLabel()->showText(tr("Editing calculation. Press Esc twice to cancel."));
}

void MainWindow::cancelHistoryEntryEdit()
{
    if (editingHistoryIndex < 0)
        return;
    const int scroll = display ? display->verticalScrollBar()->value() : 0;
    editingHistoryIndex = -1;
    if (display)
        display->setEditedEntry(-1);
    if (editor)
        editor->setHistoryEditing(true);
    if (display)
        display->verticalScrollBar()->setValue(scroll);
    if (editor)
        editor->setText(QString());
    stateLabel()->hideText();
}

void MainWindow::handleEditorEscapePressed()
{
    // The notice of unsaved files is no message to dismiss.
    if (stateLabel()->showsMessage()) {
        stateLabel()->hideText();
        return;
    }
    cancelHistoryEntryEdit();
    if (settings->escapeClearsEditor && editor
        && (editor->hasFocus() || editor->viewport()->hasFocus())) {
        editor->setText(QString());
        docks()->clearBits();
        editor->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::restoreDisplayScroll(int value)
{
    restorePaneScroll(display, value);
}

void MainWindow::restorePaneScroll(ResultDisplay *paneDisplay, int value)
{
    if (!paneDisplay)
        return;
    auto apply = [value](ResultDisplay *d) {
        QScrollBar *bar = d->verticalScrollBar();
        bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    };
    apply(paneDisplay);
    QPointer<ResultDisplay> target(paneDisplay);
    QTimer::singleShot(0, this, [target, apply] {
        if (target)
            apply(target);
    });
}

void MainWindow::rememberRecallScroll(ResultDisplay *paneDisplay)
{
    if (!paneDisplay)
        return;
    const QScrollBar *bar = paneDisplay->verticalScrollBar();
    // At the bottom the view is to stay at the bottom, whatever the range is then.
    recallScrollValues.insert(paneDisplay, bar->value() >= bar->maximum() ? INT_MAX : bar->value());
}

void MainWindow::restoreRecallScroll(ResultDisplay *paneDisplay)
{
    const auto it = recallScrollValues.constFind(paneDisplay);
    if (it == recallScrollValues.constEnd())
        return;
    const int value = it.value();
    recallScrollValues.erase(it);
    restorePaneScroll(paneDisplay, value);
}

// ---- AutoAns and editor changes ----------------------------------------------------------------

bool MainWindow::isCurrentEditorSender() const
{
    QObject *from = sender();
    return !from || from == editor;
}

void MainWindow::handleEditorTextChange()
{
    if (!editor)
        return;
    // Any edit drops the shown result's dismissal, keeps the draft and clears
    // the history view's selection.
    stateLabel()->clearDismissal();
    captureEditorText();
    if (display) {
        display->clearHoverFeedback();
        clearDisplaySelection(display);
    }
    // An emptied editor hides the state label and clears the bit field.
    const QString text = editor->text();
    if (text.trimmed().isEmpty()) {
        stateLabel()->hideText();
        docks()->clearBits();
        return;
    }
    // AutoAns looks only at a lone one-character operator typed right after
    // a result.
    if (!autoAnsArmed || !settings->autoAns || !evaluator)
        return;
    const QString normalized = evaluator->normalizeInput(text);
    if (normalized.isEmpty())
        return;
    const TokenList tokens = evaluator->tokenize(normalized);
    if (!tokens.valid || tokens.size() != 1 || tokens.at(0).text.size() != 1)
        return;
    // "~" takes ans after it; the binary operators take ans before them.
    const QString canonical = normalizeInsertedText(tokens.at(0).text);
    if (canonical.size() != 1)
        return;
    const QChar c = canonical.at(0);
    QString replaced;
    if (c == QLatin1Char('~'))
        replaced = normalized + QStringLiteral("ans");
    else if (c == QLatin1Char('+') || isMinusSign(c) || c == QLatin1Char('!') || c == QLatin1Char('/')
             || c == QLatin1Char('^') || c == QChar(Glyph::middleDot) || c == QChar(Glyph::multiplicationSign))
        replaced = QStringLiteral("ans") + normalized;
    else
        return;
    // AutoAns fires once per result.
    autoAnsArmed = false;
    editor->setText(replaced);
    editor->setCursorPosition(replaced.size());
}

void MainWindow::handleEditorSelectionChange()
{
    if (!editor)
        return;
    if (editor->textCursor().hasSelection())
        clearDisplaySelection(display);
    else if (editor->text().trimmed().isEmpty())
        stateLabel()->hideText();
}

void MainWindow::copy()
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(copySource))
        edit->copy();
}

// ---- auto-calculation, bit field and copy ------------------------------------------------------

void MainWindow::handleAutoCalcMessageAvailable(const QString &message, AutoCalcMessageKind kind)
{
    if (!isCurrentEditorSender())
        return;
    stateLabel()->offerPreview(message, kind);
}

void MainWindow::handleAutoCalcQuantityAvailable(const Quantity &quantity)
{
    // The bit field follows the preview of the current editor while its dock is open.
    if (!isCurrentEditorSender())
        return;
    docks()->showBits(quantity);
}

void MainWindow::handleBitsChanged(const QString &bits)
{
    if (!editor)
        return;
    // The literal read back as a number, written in hexadecimal.
    const Quantity value(ComplexNumber(bits.toLatin1().constData()));
    const QString hexadecimal =
        Quantity::format(value, Quantity::Format(RealNumber::Format::Fixed() + RealNumber::Format::Hexadecimal()));
    if (hexadecimal.isEmpty())
        return;
    insertTextIntoEditor(hexadecimal);
    // The inserted literal stays selected, so that the next change replaces it.
    QTextCursor cursor = editor->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, int(hexadecimal.size()));
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, int(hexadecimal.size()));
    editor->setTextCursor(cursor);
    // The value goes to the label after the selection, whose own preview
    // would replace it.
    stateLabel()->showText(tr("Current value: %1").arg(NumberFormatting::formatQuantity(value)));
}

void MainWindow::handleCopyAvailable(bool available)
{
    if (available && sender())
        copySource = qobject_cast<QWidget *>(sender());
    syncEditActions();
}

// ---- bulk evaluation ---------------------------------------------------------------------------

void MainWindow::noteBulkFailure(const QString &line, const QString &errorText)
{
    if (!bulkEvaluation || bulkFirstFailedLine)
        return;
    bulkFirstFailedLine = line;
    bulkFirstError = errorText;
}

void MainWindow::handleBulkEvaluationStarted()
{
    bulkEvaluation = true;
    bulkFirstFailedLine.reset();
    bulkFirstError.clear();
    pendingHistoryChanged = pendingVariablesChanged = pendingFunctionsChanged = pendingUnitsChanged = false;
}

void MainWindow::handleBulkEvaluationFinished()
{
    bulkEvaluation = false;
    const bool any = pendingHistoryChanged || pendingVariablesChanged || pendingFunctionsChanged
                     || pendingUnitsChanged;
    if (pendingHistoryChanged)
        emit historyChanged();
    if (pendingVariablesChanged)
        emit variablesChanged();
    if (pendingFunctionsChanged)
        emit functionsChanged();
    if (pendingUnitsChanged)
        emit unitsChanged();
    if (pendingHistoryChanged && display)
        display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());
    pendingHistoryChanged = pendingVariablesChanged = pendingFunctionsChanged = pendingUnitsChanged = false;
    // The first failing line waits in the editor for correction, and its
    // error is the one to report (later lines may have hidden the label).
    if (bulkFirstFailedLine && editor) {
        editor->setText(*bulkFirstFailedLine);
        editor->moveCursor(QTextCursor::End);
    }
    if (!bulkFirstError.isEmpty())
        stateLabel()->showText(bulkFirstError);
    bulkFirstFailedLine.reset();
    bulkFirstError.clear();
    if ((any || persistence->isSaveRequested()) && session && !session->isPrivate)
        persistence->requestSave();
}
