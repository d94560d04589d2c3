// The App Diagnostics dialog.
#include "diagnosticsdialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DiagnosticsDialog::DiagnosticsDialog(const QString &report, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AppDiagnosticsDialog"));
    setWindowTitle(tr("App Diagnostics"));
    resize(760, 560);

    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("DiagnosticsText"));
    text->setReadOnly(true);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Long lines scroll sideways instead of wrapping, which with the fixed-width font keeps
    // columns aligned.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText(report);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with ActionRole triggers neither accepted nor rejected, so copying does not close
    // the dialog; the Close button triggers rejected.
    QPushButton *copy = buttons->addButton(tr("Copy to Clipboard"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("CopyDiagnostics"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The text is taken from the view at the time of the click, whatever part of it is selected.
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(text->toPlainText()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
