// The file dialog that asks where to write a file (the session exports, the
// theme export): a save dialog with the extension it adds to a name typed
// without one. A dialog that proposes "<base>.<extension>" with only the
// base selected gets "<typed>.<extension>" when the user types a whole file
// name over the selection; a typed name that already ends with the extension
// keeps it once, and that name is the one the dialog asks about when a file
// of it exists and the one it answers.
//
// Invariants: the dialog saves (AcceptSave, any file) and is the program's
// own widget dialog, never the platform's native one; only a name that
// ends with the extension twice is changed, and only by dropping the last
// one. Errors: none of its own. GUI thread only.
#pragma once

#include <QFileDialog>
#include <QString>

class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // A modal save dialog over parent in folder with the name filters and the
    // extension (without its dot, not empty) added to a name without one.
    SaveFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                   const QString &extension);

    // The name (a file name or a path) with a doubled extension once: the
    // last ".<extension>" dropped when what stands before it ends with the
    // extension too, in any letter case; otherwise the name as it is.
    static QString withExtensionOnce(const QString &name, const QString &extension);

public slots:
    // The typed name with its extension once, then the dialog's own accept
    // (which asks before a file is replaced).
    void accept() override;
};
