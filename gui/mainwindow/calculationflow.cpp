// The calculation flow of a main window (see calculationflow.h). A typed
// line is evaluated, enters the history with its rendered lines, the views
// are told and the session save is scheduled. Also: editing an earlier
// calculation and recalculating what follows it, AutoAns and the bulk
// (multi-line) evaluation that holds the change signals back.
#include "calculationflow.h"

#include "display/resultdisplay.h"
#include "docks/bitfieldwidget.h"
#include "mainwindow/dockmanager.h"
#include "editor/autocalcpreview.h"
#include "editor/editor.h"
#include "editor/editortext.h"
#include "evalcontext.h"
#include "evaluator.h"
#include "globaldefinitions.h"
#include "glyphs.h"
#include "historyscroll.h"
#include "linememo.h"
#include "quantityformatting.h"
#include "resultlines.h"
#include "session.h"
#include "settings.h"
#include "sessionpanes.h"
#include "sessionsaving.h"
#include "statelabel.h"
#include "text/insertedtext.h"
#include "windowpersistence.h"
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QScrollBar>
#include <QTextCursor>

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

void defineBuiltIns(Evaluator *evaluator)
{
    Q_ASSERT(evaluator);
    defineBuiltInVariables(*evaluator, EvalContext::fromSettings(*Settings::instance()));
}

// ---- rendered lines ----------------------------------------------------------------------------

EvalContext entryEvalContext(EvalContext base, const HistoryEntryContext &context)
{
    return context.evalContext(std::move(base));
}

QStringList historyResultLines(const HistoryEntry &entry, EvalContext base, Evaluator *evaluator)
{
    // The entry is written under its own context; the settings stay as they are.
    // Its lines share the display texts they have in common.
    const EvalContext context = entryEvalContext(std::move(base), entry.context());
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

CalculationFlow::CalculationFlow(QWidget *windowArg, SessionPanes *panesArg, WindowPersistence *persistenceArg,
                                 DockManager *docksArg, GlobalDefinitions *definitionsArg,
                                 HistoryScroll *historyScrollArg, SessionSaving *savingArg, const Settings &record)
    : QObject(windowArg), window(windowArg), panes(panesArg), persistence(persistenceArg), docks(docksArg),
      globalDefinitions(definitionsArg), historyScroll(historyScrollArg), saving(savingArg), settings(&record)
{
    Q_ASSERT(window && panes && persistence && docks && globalDefinitions && historyScroll && saving && settings);
}

void CalculationFlow::connectStateLabel(StateLabel *label)
{
    Q_ASSERT(label && !stateLabel);
    stateLabel = label;
}

// ---- evaluating the editor's line --------------------------------------------------------------

void CalculationFlow::emitOrHoldHistoryChanged()
{
    if (bulkEvaluation)
        pendingHistoryChanged = true;
    else
        emit historyChanged();
}

void CalculationFlow::evaluateEditorExpression()
{
    if (!contextReady() || queueWhileHistoryComes())
        return;
    evaluateTypedText(panes->currentEditor()->text(), true);
}

bool CalculationFlow::queueWhileHistoryComes()
{
    Session *session = panes->currentSession();
    if (!session->isAwaitingHistory() || editingHistoryIndex >= 0)
        return false;
    if (session->hasHistoryArrived()) {
        // The entries are there: they come in, then the lines that waited,
        // then this one.
        emit historyArrivalNeeded(false);
        return false;
    }
    const QString typed = panes->currentEditor()->text();
    if (panes->currentEvaluator()->normalizeInput(typed, EvalContext::fromSettings(*settings)).isEmpty())
        return true;
    queuedFor = session;
    queuedLines.append(typed);
    resetEditor();
    return true;
}

void CalculationFlow::runQueuedLines()
{
    Session *session = panes->currentSession();
    if (queuedLines.isEmpty() || !session || session != queuedFor || session->isAwaitingHistory())
        return;
    const QStringList lines = std::exchange(queuedLines, {});
    queuedFor = nullptr;
    for (const QString &typed : lines)
        evaluateTypedText(typed, false);
}

void CalculationFlow::finishQueuedLines()
{
    if (!queuedLines.isEmpty())
        emit historyArrivalNeeded(true);
}

void CalculationFlow::evaluateTypedText(const QString &typed, bool fromEditor)
{
    if (!contextReady())
        return;
    const TypedLine line = normalizeTypedLine(typed);
    if (line.normalized.isEmpty())
        return;
    if (line.editingAtEntry && editEarlierEntry(line))
        return;
    Evaluation done = evaluateLine(line);
    if (!done.ok)
        return;
    if (classifyAssignment(line, done) == Assignment::Dropped)
        return;
    const bool fillsHistory = storeEntry(line, done);
    updateViews(line);
    if (fromEditor)
        resetEditor();
    noteResult(done.result);
    noteHistoryLimit(fillsHistory);
    saveAfterCalculation();
}

bool CalculationFlow::contextReady() const
{
    return panes->currentEditor() && panes->currentSession() && panes->currentEvaluator();
}

CalculationFlow::TypedLine CalculationFlow::normalizeTypedLine(const QString &typed) const
{
    // Normalise the typed line; the caller ends on an empty one.
    TypedLine line;
    line.context = EvalContext::fromSettings(*settings);
    line.editingAtEntry = editingHistoryIndex >= 0;
    line.typed = typed;
    line.normalized = panes->currentEvaluator()->normalizeInput(line.typed, line.context);
    line.commentOnly = Evaluator::isCommentOnly(line.normalized);
    return line;
}

bool CalculationFlow::editEarlierEntry(const TypedLine &line)
{
    // An edit of an earlier entry recalculates the history from there, or
    // rolls everything back and names the calculation that failed.
    Session *session = panes->currentSession();
    ResultDisplay *display = panes->currentDisplay();
    Editor *editor = panes->currentEditor();
    const int scroll = display ? display->verticalScrollBar()->value() : 0;
    if (editingHistoryIndex >= session->historySize()) {
        editingHistoryIndex = -1;
        if (display)
            display->setEditedEntry(-1);
        editor->setHistoryEditing(true);
        editor->setText(QString());
        historyScroll->restoreDisplayScroll(scroll);
        return false;
    }
    QList<HistoryEntry> snapshot = historySnapshot();
    HistoryEntry edited = snapshot.at(editingHistoryIndex);
    edited.setExpression(line.typed);
    // The new text was typed in the number format of the moment.
    edited.context().inputNumberFormatStyle = line.context.numberFormatStyle;
    edited.context().inputRadixCharacter = line.context.radixCharacter;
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
        historyScroll->restoreDisplayScroll(scroll);
        editor->setText(QString());
        editor->emitAutoCalcDisabled();
        editor->stopAutoCompletion();
        saving->startDeferredSave();
    } else {
        if (display)
            display->setEditedEntry(editingHistoryIndex);
        historyScroll->restoreDisplayScroll(scroll);
        stateLabel->showText(
            QCoreApplication::translate("MainWindow", "Could not recalculate from calculation %1: %2")
                .arg(failed + 1)
                .arg(errorText));
    }
    return true;
}

CalculationFlow::Evaluation CalculationFlow::evaluateLine(const TypedLine &line)
{
    // Evaluate with assignment and store ans; an error goes to the state
    // label and adds nothing.
    Evaluator *evaluator = panes->currentEvaluator();
    Evaluation done;
    evaluator->setExpression(line.normalized);
    done.result = evaluator->evaluateAndStoreAns(line.context);
    if (!evaluator->error().isEmpty()) {
        noteBulkFailure(line.typed, evaluator->error());
        stateLabel->showText(evaluator->error());
        return done;
    }
    done.ok = true;
    return done;
}

CalculationFlow::Assignment CalculationFlow::classifyAssignment(const TypedLine &line, Evaluation &done)
{
    // A function or unit definition has no value of its own; any other NaN
    // result (not a comment) is dropped.
    Evaluator *evaluator = panes->currentEvaluator();
    if (evaluator->isUserFunctionAssignment()) {
        done.result = Quantity(ComplexNumber::nan());
        if (bulkEvaluation)
            pendingFunctionsChanged = true;
        else
            emit functionsChanged();
        return Assignment::Function;
    }
    if (evaluator->isUserUnitAssignment()) {
        done.result = Quantity(ComplexNumber::nan());
        if (bulkEvaluation)
            pendingUnitsChanged = true;
        else
            emit unitsChanged();
        return Assignment::Unit;
    }
    if (done.result.isNan() && !line.commentOnly) {
        noteBulkFailure(line.typed, QString());
        return Assignment::Dropped;
    }
    return Assignment::Value;
}

bool CalculationFlow::storeEntry(const TypedLine &line, const Evaluation &done)
{
    // The new entry with its result lines goes into the history.
    Session *session = panes->currentSession();
    Evaluator *evaluator = panes->currentEvaluator();
    const bool fillsHistory = session->nextEntryFillsHistory();
    // The entry keeps the line's context; its lines are written under it.
    HistoryEntry entry(line.typed, done.result, evaluator->interpretedExpression(), line.context);
    entry.setRenderedLines(historyResultLines(entry, line.context, evaluator));
    session->addHistoryEntry(entry);
    return fillsHistory;
}

void CalculationFlow::updateViews(const TypedLine &line)
{
    // Tell the views, and scroll to the new entry unless this is a bulk run.
    ResultDisplay *display = panes->currentDisplay();
    Evaluator *evaluator = panes->currentEvaluator();
    emitOrHoldHistoryChanged();
    if (!line.editingAtEntry && display && !bulkEvaluation)
        display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());

    // A variable assignment changes the variable list.
    if (evaluator->isVariableAssignment()) {
        if (bulkEvaluation)
            pendingVariablesChanged = true;
        else
            emit variablesChanged();
    }

    // The result to the clipboard when the user asked for that, written
    // under the line's context.
    if (settings->autoResultToClipboard)
        QGuiApplication::clipboard()->setText(ResultDisplay::resultClipboardText(
            evaluator->definitions().variable(QStringLiteral("ans")).value, line.context));
}

void CalculationFlow::resetEditor()
{
    // The editor keeps the line selected or starts empty.
    Editor *editor = panes->currentEditor();
    if (settings->leaveLastExpression)
        editor->selectAll();
    else
        editor->setText(QString());
    editor->emitAutoCalcDisabled();
    editor->stopAutoCompletion();
}

void CalculationFlow::noteResult(const Quantity &result)
{
    // The bit field shows the result while its dock is open (after the
    // editor was emptied, which clears it).
    docks->showBits(result);

    // A real result arms AutoAns for the next operator typed.
    if (!result.isNan())
        autoAnsArmed = true;
}

void CalculationFlow::noteHistoryLimit(bool fillsHistory)
{
    // The calculation that fills the last history slot warns once, in the
    // state label: the editor keeps the focus and every key typed next.
    if (fillsHistory)
        stateLabel->showText(
            QCoreApplication::translate("MainWindow", "History Size Limit Reached") + QLatin1Char('\n')
            + QCoreApplication::translate(
                "MainWindow", "This calculation fills the last available history slot. Future calculations will "
                              "remove the oldest calculation from history. You can increase the limit from "
                              "Session > History Size Limit."));
}

void CalculationFlow::saveAfterCalculation()
{
    // Save once the changes settle (once at the end of a bulk run).
    if (bulkEvaluation)
        persistence->markSaveDue();
    else
        saving->startDeferredSave();
}

// ---- recalculation -----------------------------------------------------------------------------

QList<HistoryEntry> CalculationFlow::historySnapshot() const
{
    QList<HistoryEntry> out;
    Session *session = panes->currentSession();
    if (!session)
        return out;
    const int n = session->historySize();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(session->historyEntry(i));
    return out;
}

bool CalculationFlow::recalculateHistoryFrom(const QList<HistoryEntry> &entries, int start, int *failedIndex,
                                             QString *errorText)
{
    Session *session = panes->currentSession();
    Evaluator *evaluator = panes->currentEvaluator();
    Q_ASSERT(session && evaluator);
    // Clear the outputs and check the start index.
    if (failedIndex)
        *failedIndex = -1;
    if (errorText)
        errorText->clear();
    if (start < 0 || start > entries.size()) {
        if (errorText)
            *errorText = QCoreApplication::translate("MainWindow", "Invalid recalculation start index");
        return false;
    }
    // The settings of the moment, read once: each entry is replayed over them.
    const EvalContext now = EvalContext::fromSettings(*settings);

    // A copy of the session to roll back to when a line fails.
    const Session backup(*session);
    const bool savedAutoAns = autoAnsArmed;
    DefinitionStore &definitions = evaluator->definitions();

    // Drop the entries from the start on; from the first entry the session is
    // reset, keeping only the last result as ans.
    if (start > 0) {
        while (session->historySize() > start)
            session->removeHistoryEntry(session->historySize() - 1);
    } else {
        std::optional<Quantity> carried;
        if (definitions.hasVariable(QStringLiteral("ans"))
            && !definitions.variable(QStringLiteral("ans")).value.isNan()) {
            carried = definitions.variable(QStringLiteral("ans")).value;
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
        globalDefinitions->runUserDefinitions(*session, settings->startupDefinitions.trimmed(), false);
        if (carried)
            definitions.setVariable(QStringLiteral("ans"), *carried, now, Variable::BuiltIn, QString(), QString());
        autoAnsArmed = false;
    }

    // Replay each entry under the context it was made with, over the
    // settings of the moment; the first failure rolls everything back.
    for (int i = start; i < entries.size(); ++i) {
        const HistoryEntry &old = entries.at(i);
        const EvalContext context = entryEvalContext(now, old.context());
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
        fresh.setRenderedLines(historyResultLines(fresh, now, evaluator));
        session->addHistoryEntry(fresh);
    }

    // AutoAns follows the replayed ans.
    autoAnsArmed = definitions.hasVariable(QStringLiteral("ans"))
                   && !definitions.variable(QStringLiteral("ans")).value.isNan();
    return true;
}

void CalculationFlow::armAutoAnsAfterRestore(bool restoredHistory)
{
    Session *session = panes->currentSession();
    autoAnsArmed = restoredHistory && session && session->historySize() > 0;
}

// ---- editing an earlier calculation -------------------------------------------------------------

void CalculationFlow::startHistoryEntryEdit(int index)
{
    Session *session = panes->currentSession();
    Editor *editor = panes->currentEditor();
    if (!session || !editor || index < 0 || index >= session->historySize())
        return;
    editingHistoryIndex = index;
    if (panes->currentDisplay())
        panes->currentDisplay()->setEditedEntry(index);
    editor->setHistoryEditing(false);
    const QString typed = session->historyEntry(index).expressionIn(EvalContext::fromSettings(*settings));
    editor->setText(Editor::historyEntryText(typed, editor->options().automaticInputAdjustments));
    editor->setFocus(Qt::OtherFocusReason);
    editor->moveCursor(QTextCursor::End);
    stateLabel->showText(
        QCoreApplication::translate("MainWindow", "Editing calculation. Press Esc twice to cancel."));
}

void CalculationFlow::cancelHistoryEntryEdit()
{
    if (editingHistoryIndex < 0)
        return;
    ResultDisplay *display = panes->currentDisplay();
    Editor *editor = panes->currentEditor();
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
    stateLabel->hideText();
}

void CalculationFlow::dropHistoryEdit()
{
    editingHistoryIndex = -1;
    if (panes->currentDisplay())
        panes->currentDisplay()->setEditedEntry(-1);
    if (panes->currentEditor())
        panes->currentEditor()->setHistoryEditing(true);
}

void CalculationFlow::handleEditorEscapePressed()
{
    // The notice of unsaved files is no message to dismiss.
    if (stateLabel->showsMessage()) {
        stateLabel->hideText();
        return;
    }
    cancelHistoryEntryEdit();
    Editor *editor = panes->currentEditor();
    if (settings->escapeClearsEditor && editor && (editor->hasFocus() || editor->viewport()->hasFocus())) {
        editor->setText(QString());
        docks->clearBits();
        editor->setFocus(Qt::OtherFocusReason);
    }
}

// ---- AutoAns and editor changes ----------------------------------------------------------------

bool CalculationFlow::isCurrentEditor(const QObject *from) const
{
    return !from || from == panes->currentEditor();
}

void CalculationFlow::handleEditorTextChange()
{
    Editor *editor = panes->currentEditor();
    if (!editor)
        return;
    // Any edit drops the shown result's dismissal, keeps the draft and clears
    // the history view's selection.
    stateLabel->clearDismissal();
    panes->captureEditorText();
    if (ResultDisplay *display = panes->currentDisplay()) {
        display->clearHoverFeedback();
        clearDisplaySelection(display);
    }
    // An emptied editor hides the state label and clears the bit field.
    const QString text = editor->text();
    if (text.trimmed().isEmpty()) {
        stateLabel->hideText();
        docks->clearBits();
        return;
    }
    // AutoAns looks only at a lone one-character operator typed right after
    // a result.
    Evaluator *evaluator = panes->currentEvaluator();
    if (!autoAnsArmed || !settings->autoAns || !evaluator)
        return;
    const EvalContext now = EvalContext::fromSettings(*settings);
    const QString normalized = evaluator->normalizeInput(text, now);
    if (normalized.isEmpty())
        return;
    const TokenList tokens = evaluator->tokenize(normalized, now);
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

void CalculationFlow::handleEditorSelectionChange()
{
    Editor *editor = panes->currentEditor();
    if (!editor)
        return;
    if (editor->textCursor().hasSelection())
        clearDisplaySelection(panes->currentDisplay());
    else if (editor->text().trimmed().isEmpty())
        stateLabel->hideText();
}

// ---- auto-calculation and bit field ------------------------------------------------------------

void CalculationFlow::handleAutoCalcMessageAvailable(const QString &message, AutoCalcMessageKind kind,
                                                     const QObject *from)
{
    if (!isCurrentEditor(from))
        return;
    stateLabel->offerPreview(message, kind);
}

void CalculationFlow::handleAutoCalcQuantityAvailable(const Quantity &quantity, const QObject *from)
{
    // The bit field follows the preview of the current editor while its dock is open.
    if (!isCurrentEditor(from))
        return;
    docks->showBits(quantity);
}

void CalculationFlow::handleBitsChanged(const QString &bits)
{
    Editor *editor = panes->currentEditor();
    if (!editor)
        return;
    // The literal read back as a number, written in hexadecimal: an
    // integer's digits, which no letter of an engine context changes.
    const Quantity value(ComplexNumber(bits.toLatin1().constData()));
    const QString hexadecimal = Quantity::format(
        value, Quantity::Format(RealNumber::Format::Fixed() + RealNumber::Format::Hexadecimal()),
        EngineContext());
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
    stateLabel->showText(
        QCoreApplication::translate("MainWindow", "Current value: %1")
            .arg(NumberFormatting::formatQuantity(value, EvalContext::fromSettings(*settings))));
}

// ---- bulk evaluation ---------------------------------------------------------------------------

void CalculationFlow::noteBulkFailure(const QString &line, const QString &errorText)
{
    if (!bulkEvaluation || bulkFirstFailedLine)
        return;
    bulkFirstFailedLine = line;
    bulkFirstError = errorText;
}

void CalculationFlow::handleBulkEvaluationStarted()
{
    bulkEvaluation = true;
    bulkFirstFailedLine.reset();
    bulkFirstError.clear();
    pendingHistoryChanged = pendingVariablesChanged = pendingFunctionsChanged = pendingUnitsChanged = false;
}

void CalculationFlow::handleBulkEvaluationFinished()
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
    ResultDisplay *display = panes->currentDisplay();
    if (pendingHistoryChanged && display)
        display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());
    pendingHistoryChanged = pendingVariablesChanged = pendingFunctionsChanged = pendingUnitsChanged = false;
    // The first failing line waits in the editor for correction, and its
    // error is the one to report (later lines may have hidden the label).
    Editor *editor = panes->currentEditor();
    if (bulkFirstFailedLine && editor) {
        editor->setText(*bulkFirstFailedLine);
        editor->moveCursor(QTextCursor::End);
    }
    if (!bulkFirstError.isEmpty())
        stateLabel->showText(bulkFirstError);
    bulkFirstFailedLine.reset();
    bulkFirstError.clear();
    const Session *session = panes->currentSession();
    if ((any || persistence->isSaveRequested()) && session && !session->isPrivate)
        persistence->requestSave();
}
