#include "savefiledialog.h"

#include <QLineEdit>

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filter, const QString &extension)
    : QFileDialog(parent, caption, folder, filter)
{
    Q_ASSERT(!extension.isEmpty() && !extension.startsWith(QLatin1Char('.')));
    // The program's own dialog on every desktop: a native one has no name
    // field to mend and does not follow the interface language.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(extension);
}

QString SaveFileDialog::withExtensionOnce(const QString &name, const QString &extension)
{
    Q_ASSERT(!extension.isEmpty());
    const QString dotted = QLatin1Char('.') + extension;
    if (!name.endsWith(dotted))
        return name;
    const QString rest = name.chopped(dotted.size());
    const qsizetype baseStart = rest.lastIndexOf(QLatin1Char('/')) + 1;
    // A name that is the extension alone (".json") is a name, not a
    // doubled extension.
    if (rest.size() - baseStart <= dotted.size() || !rest.endsWith(dotted, Qt::CaseInsensitive))
        return name;
    return rest;
}

void SaveFileDialog::accept()
{
    // The widget dialog's name field; a native dialog has none and answers
    // the name it was given.
    if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        const QString once = withExtensionOnce(edit->text(), defaultSuffix());
        if (once != edit->text())
            edit->setText(once);
    }
    QFileDialog::accept();
}
