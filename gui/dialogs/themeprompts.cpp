#include "themeprompts.h"

#include "appearance/filedialoglocale.h"
#include "savefiledialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

QString StandardThemePrompts::openFileName(QWidget *parent, const QString &caption,
                                           const QString &folder, const QString &filter)
{
    // The program's own dialog, as the session import shows it: in the
    // interface language on every desktop.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    FileDialogLocale::adapt(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString StandardThemePrompts::saveFileName(QWidget *parent, const QString &caption,
                                           const QString &folder, const QString &filter,
                                           const QString &defaultSuffix)
{
    // The static helper has no default suffix; without one the overwrite
    // question would name the typed file, not the one written.
    SaveFileDialog dialog(parent, caption, folder, filter, defaultSuffix);
    FileDialogLocale::adapt(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

bool StandardThemePrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void StandardThemePrompts::error(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

QColor StandardThemePrompts::color(const QColor &initial, QWidget *parent, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}
