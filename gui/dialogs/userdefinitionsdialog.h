// The User Definitions dialog: the global user definitions text in a
// highlighted editor with a line-number gutter beside it, and the buttons
// Validate, Apply, OK and Cancel.
//
// The dialog only edits text and shows results. Running the text is the
// window's business: the buttons ask for it through validateRequested,
// applyRequested and acceptRequested, and the window answers Validate and
// Apply with showRunResults. OK emits acceptRequested with the text and then
// accepts; Cancel and Escape reject without any request.
//
// Invariants: the gutter shows the numbers 1 to the editor's block count, one
// per line, and its vertical scroll position is the editor's; the editor's
// text and placeholder colours reach contrast 10 on its background in every
// colour group (after construction and after each applyEditorColors).
// Errors: none; the result boxes say what failed.
#pragma once

#include "text/definitionlines.h"

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class SyntaxHighlighter;

class UserDefinitionsDialog : public QDialog
{
    Q_OBJECT

public:
    // A dialog over parent holding text, its colours applied.
    UserDefinitionsDialog(const QString &text, QWidget *parent);

    QString text() const;
    QPlainTextEdit *definitionsEditor() const { return editor; }
    QPlainTextEdit *lineNumbers() const { return gutter; }

    // "Imported variables: …\nImported functions: …\nImported units: …\n
    // Line numbers with errors: …" with the failed lines joined by ", ", or
    // "none".
    static QString runResultsText(const UserDefinitions::RunCounts &counts);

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
    // Numbers 1 to the editor's block count, then the editor's scroll position.
    void rebuildLineNumbers();
    void followEditorScroll();

    QPlainTextEdit *editor = nullptr;
    QPlainTextEdit *gutter = nullptr;
    SyntaxHighlighter *highlighter = nullptr;
};
