// The User Definitions dialog: the global user definitions text in a
// highlighted editor with a line-number gutter beside it, and the buttons
// Validate, Apply, OK and Cancel.
//
// The dialog only edits text and shows results. Running the text is the
// window's business: the buttons ask for it through validateRequested,
// applyRequested and acceptRequested, and the window answers Validate and
// Apply with showRunResults. OK first runs the text on trial (the window's
// trial run, when one is set); when lines fail, it names each with its error
// and asks whether to save anyway, and No keeps the dialog open. Both boxes
// are rich text: the evaluator's messages keep their markup, every other text
// in them is escaped. Then OK
// emits acceptRequested with the text and accepts; Cancel and Escape reject
// without any request.
//
// Invariants: the gutter shows the numbers 1 to the editor's block count, one
// per line, and its vertical scroll position is the editor's; the editor's
// text and placeholder colours reach contrast 10 on its background in every
// colour group (after construction and after each applyEditorColors).
// Errors: none; the result boxes say what failed.
#pragma once

#include "editor/syntaxhighlighter.h"
#include "text/definitionlines.h"

#include <QDialog>
#include <QString>

#include <functional>

class QPlainTextEdit;

class UserDefinitionsDialog : public QDialog
{
    Q_OBJECT

public:
    // A dialog over parent holding text, its colours applied, highlighted
    // with the settings of highlight.
    UserDefinitionsDialog(const QString &text, QWidget *parent,
                          const HighlightOptions &highlight = HighlightOptions());

    QString text() const;
    QPlainTextEdit *definitionsEditor() const { return editor; }
    QPlainTextEdit *lineNumbers() const { return gutter; }

    // As rich text: "Imported variables: …", "Imported functions: …",
    // "Imported units: …" and "Line numbers with errors: …" (the failed lines
    // joined by ", ", or "none") on lines of their own; then, after an empty
    // line, lineErrorsHtml when a line failed.
    static QString runResultsHtml(const UserDefinitions::RunCounts &counts);
    // "Line N: error" for each failed line in ascending order, one a line, as
    // rich text (errorMessageHtml); empty when no line failed.
    static QString lineErrorsHtml(const UserDefinitions::RunCounts &counts);
    // The error of a failed line as rich text: the evaluator's message is rich
    // text already (a name in bold) and stays as it is; a plain message is
    // escaped, so that its text reads as written.
    static QString errorMessageHtml(const QString &message);
    // "Line N: error" for each failed line in ascending order, joined by
    // separator, the errors as they came; empty when no line failed.
    static QString lineErrorsText(const UserDefinitions::RunCounts &counts, const QString &separator);

    // The run OK makes on trial before it saves; none: OK saves at once.
    using TrialRun = std::function<UserDefinitions::RunCounts(const QString &text)>;
    void setTrialRun(TrialRun run) { trialRun = std::move(run); }

signals:
    void validateRequested(const QString &text);
    void applyRequested(const QString &text);
    // OK was pressed; the dialog accepts right after.
    void acceptRequested(const QString &text);

public slots:
    // The scheme's background into the editor, and text and placeholder
    // colours that read on it in every colour group.
    void applyEditorColors();
    void rehighlight();
    // An information box over the dialog with the results of a run.
    void showRunResults(const QString &title, const UserDefinitions::RunCounts &counts);

private:
    // OK: the trial run, the question when lines fail, then the request.
    void acceptAfterTrial();
    // Numbers 1 to the editor's block count, then the editor's scroll position.
    void rebuildLineNumbers();
    void followEditorScroll();

    QPlainTextEdit *editor = nullptr;
    QPlainTextEdit *gutter = nullptr;
    SyntaxHighlighter *highlighter = nullptr;
    TrialRun trialRun;
};
