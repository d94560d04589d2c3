// The App Diagnostics dialog: the diagnostics report in a read-only
// fixed-width view, a Close button and "Copy to Clipboard", which copies
// the whole report and leaves the dialog open. No errors.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

class DiagnosticsDialog : public QDialog
{
    Q_OBJECT
public:
    DiagnosticsDialog(const QString &report, QWidget *parent = nullptr);

    QPlainTextEdit *reportView() const { return text; }

private:
    QPlainTextEdit *text = nullptr;
};
