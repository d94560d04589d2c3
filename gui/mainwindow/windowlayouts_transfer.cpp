// Session import and export and the sessions folder (see windowlayouts.h),
// and the export of the sessions that could not be saved, which a quit
// offers. Exports replace their file through the checked atomic writer, so
// a failed export leaves the old file as it was; the session exports write
// on a thread of their own (sessionexport.h).
#include "windowlayouts.h"
#include "appearance/filedialoglocale.h"

#include "atomicfile.h"
#include "dialogs/savefiledialog.h"
#include "display/resultdisplay.h"
#include "display/sessionexport.h"
#include "globaldefinitions.h"
#include "mainwindow.h"
#include "session.h"
#include "sessionfiles.h"
#include "windowsettings/windowsettings.h"
#include "panelayout.h"
#include "sessionpanes.h"
#include "sessionsaving.h"
#include "statelabel.h"
#include "windowlifecycle.h"
#include "windowpersistence.h"
#include "windowregistry.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

// Selects the first length characters of the save dialog's file name, the
// base name without its extension.
void selectExportBaseName(QFileDialog *dialog, int length)
{
    // The timer callback passes a QPointer, which turns null once the dialog is destroyed.
    if (!dialog)
        return;
    // The lookup goes by object name first, because the widget dialog can hold more than one line
    // edit; the unnamed search takes whichever line edit it finds first.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        edit = dialog->findChild<QLineEdit *>();
    // For "Session 1.json" and a length of 9 this selects "Session 1", so typing replaces the name
    // and keeps the extension. The qMin keeps the selection inside the text if the field holds
    // less than was proposed.
    if (edit)
        edit->setSelection(0, qMin(length, int(edit->text().size())));
}

// A path in folder for fileName that names no file yet: "<name>.json", else
// "<name> (2).json" and so on.
QString freeExportPath(const QDir &folder, const QString &fileName)
{
    // The name is split at its last dot, so the number lands before the real extension: a taken
    // "a.b.json" becomes "a.b (2).json".
    const QFileInfo name(fileName);
    QString candidate = folder.filePath(fileName);
    // The check sees just the files that exist at this moment, so a caller that needs several
    // names has to write each file before it asks for the next path.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(
            QStringLiteral("%1 (%2).%3").arg(name.completeBaseName()).arg(n).arg(name.suffix()));
    return candidate;
}

} // namespace

// ---- import ------------------------------------------------------------------------------------

void WindowLayouts::showSessionImportDialog()
{
    QFileDialog dialog(window, QCoreApplication::translate("MainWindow", "Import Session"), QDir::homePath(),
                       QCoreApplication::translate("MainWindow", "JSON file (*.json);;Any file (*.*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    FileDialogLocale::adapt(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // On an empty list value(0) gives an empty string where an index would assert; the test below
    // then skips the import.
    const QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        importSessionFile(path);
}

// Reads and checks the file on the calling thread, builds a session from it and hands that session
// to addImportedSession. Each refusal shows a modal message and returns false before the panes,
// the sessions folder or the layout are touched.
bool WindowLayouts::importSessionFile(const QString &path)
{
    // Returning false from here lets each check below show its message and leave the method in a
    // single statement.
    auto refuse = [this](const QString &message) {
        QMessageBox::critical(window, QCoreApplication::translate("MainWindow", "Import Session"), message,
                              QMessageBox::Ok);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QCoreApplication::translate("MainWindow", "Can't read from file %1").arg(path));
    // The file is read whole and closed before parsing, so no handle stays open while a message
    // box waits for the user.
    const QByteArray bytes = file.readAll();
    file.close();

    // The checks in order; the first that fails names the refusal.
    QJsonParseError parseError;
    // An empty file fails here too, since JSON needs at least one value.
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected file is not valid JSON: %1").arg(parseError.errorString()));
    // A file holding just [1, 2] parses without error but is refused here. Without this check
    // object() would return an empty object, and the user would be told of a missing $schema
    // instead.
    if (!parsed.isObject())
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected file is not a Quarkulator session JSON file."));
    const QJsonObject json = parsed.object();
    // The key's presence is enough, whatever its value. The test stands before the $schema check
    // so that an old file is called obsolete rather than incomplete.
    if (json.contains(QStringLiteral("scheme")))
        return refuse(
            QCoreApplication::translate("MainWindow", "This file uses an obsolete Quarkulator session format and cannot be imported."));
    // An absent key yields an undefined value, so isString() refuses a missing field and one of
    // another type, such as a number, alike. The checks of $id and session work the same way.
    const QJsonValue schema = json.value(QStringLiteral("$schema"));
    if (!schema.isString())
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected JSON file is missing the required $schema field."));
    if (schema.toString() != sessionMetaSchemaUri())
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected JSON file uses an unsupported JSON schema: %1").arg(schema.toString()));
    const QJsonValue id = json.value(QStringLiteral("$id"));
    if (!id.isString())
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected JSON file is missing the Quarkulator session schema identifier ($id)."));
    if (id.toString() != sessionSchemaId())
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected JSON file uses an unsupported Quarkulator session format: %1").arg(id.toString()));
    const QJsonValue name = json.value(QStringLiteral("session"));
    if (!name.isString())
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected JSON file is missing the required session name."));
    // A name of three spaces counts as empty. The trimming serves the test alone and does not
    // change the name in the object.
    if (name.toString().trimmed().isEmpty())
        return refuse(QCoreApplication::translate("MainWindow", "The selected JSON file has an empty session name."));
    // The unique_ptr owns the session until the import is certain; if deSerialize fails, the
    // partly filled session is destroyed on return.
    auto imported = std::make_unique<Session>(&GlobalDefinitions::sharedNames());
    if (!imported->deSerialize(json))
        return refuse(
            QCoreApplication::translate("MainWindow", "The selected JSON file has invalid or incomplete Quarkulator session data."));
    // Reached once deSerialize has succeeded, so a refused file passes no definitions on to the
    // settings.
    settingsOwner->adoptLegacyDefinitions(*imported);
    // Ownership leaves this method here, which is why addImportedSession takes a plain pointer and
    // must not be given a session that something else still owns.
    addImportedSession(imported.release());
    return true;
}

void WindowLayouts::addImportedSession(Session *imported)
{
    Q_ASSERT(imported);
    // A save still waiting on the timer is written out before the new session joins the panes.
    if (persistence->isSaveRequested())
        saving->flushDeferredSave();
    // Unique across every open window and the files of the sessions folder.
    imported->setName(uniqueSessionName(imported->name, openSessionNames(nullptr)));
    // The name has to be final by now: the session table uses names as its keys, and the file path
    // and the layout below are derived from the same name.
    panes->adoptSession(imported);
    panes->updatePaneChrome();
    definitions->applyGlobalDefinitions();
    panes->activateSession(imported);

    // Its file now, whole, and the layout that names it.
    panes->captureEditorText();
    // serialize fills the body first and the name is inserted afterwards, so the unique name
    // replaces any value already standing under that key.
    QJsonObject body;
    imported->serialize(body);
    body.insert(QStringLiteral("session"), imported->name);
    ensureSessionsFolder();
    const QString path = sessionFilePath(imported->name);
    QString errorText;
    // A failed write does not undo the import: the session stays open in its tab, and the outcome,
    // good or bad, goes to noteFileSaveResult with the path.
    const bool written = writeJsonFileAtomically(body, path, 0, &errorText);
    noteFileSaveResult(path, written,
                       QCoreApplication::translate("MainWindow", "Could not save the session to %1: %2")
                           .arg(QFileInfo(path).fileName(), errorText));
    // The layout follows the session file because the start-up reader drops a tab whose file is
    // missing, unless the tab holds an unfinished editor line.
    saveSessionLayout(false, false);
}

// ---- export ------------------------------------------------------------------------------------

void WindowLayouts::exportHtml() { runExportDialog(ExportKind::Html); }
void WindowLayouts::exportJson() { runExportDialog(ExportKind::Json); }
void WindowLayouts::exportPlainText() { runExportDialog(ExportKind::PlainText); }

// Chooses caption, start folder, filter and suffix by kind, asks for a path and passes it to
// exportSessionTo. The session looked up here supplies just the proposed file name;
// exportSessionTo fetches the current session again after the dialog has closed.
void WindowLayouts::runExportDialog(ExportKind kind)
{
    const Session *session = panes->currentSession();
    if (!session)
        return;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString caption, folder, filter, suffix;
    switch (kind) {
    case ExportKind::Html:
        caption = QCoreApplication::translate("MainWindow", "Export session as HTML");
        folder = documents;
        filter = QCoreApplication::translate("MainWindow", "HTML file (*.html)");
        suffix = QStringLiteral("html");
        break;
    case ExportKind::Json:
        caption = QCoreApplication::translate("MainWindow", "Export session as JSON");
        // JSON exports start in the home folder, where the import dialog opens as well; the other
        // two kinds start in the documents folder.
        folder = QDir::homePath();
        filter = QCoreApplication::translate("MainWindow", "JSON file (*.json);;Any file (*.*)");
        suffix = QStringLiteral("json");
        break;
    case ExportKind::PlainText:
        caption = QCoreApplication::translate("MainWindow", "Export session as plain text");
        folder = documents;
        filter = QCoreApplication::translate("MainWindow", "Text file (*.txt);;Any file (*.*)");
        suffix = QStringLiteral("txt");
        break;
    }
    const QString baseName = sessionFileBaseName(session->name);
    // The widget dialog (as every SaveFileDialog): its file name field is the
    // one selected below.
    SaveFileDialog dialog(window, caption, folder, filter, suffix);
    dialog.selectFile(baseName + QLatin1Char('.') + suffix);
    FileDialogLocale::adapt(&dialog);
    QPointer<QFileDialog> shown(&dialog);
    // Measured without the suffix: "Session 1" gives 9, although the proposed file name "Session
    // 1.html" has 14 characters.
    const int length = int(baseName.size());
    // The zero timer fires inside the event loop that exec() starts, so the selection is made on
    // the running dialog. With the dialog as context object, the call is dropped if the dialog is
    // gone.
    QTimer::singleShot(0, &dialog, [shown, length] { selectExportBaseName(shown, length); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        exportSessionTo(kind, path);
}

// Builds the whole text in memory and returns it, for exportUnsavedSessions, which writes it at
// once. The export from the menu goes through SessionExport::startJson instead.
QByteArray sessionJsonExport(Session &session)
{
    return session.compactBodyText().indented();
}

// Starts the export and returns without waiting for it. True means that a job was started, not
// that the file was written; that outcome arrives later through reportExport and its
// exportFinished signal. False means there was no current session.
bool WindowLayouts::exportSessionTo(ExportKind kind, const QString &path)
{
    Session *session = panes->currentSession();
    ResultDisplay *display = panes->currentDisplay();
    if (!session)
        return false;
    // The whole history, whatever part of it the display shows, in the
    // display's form and colours.
    SessionExport *job = nullptr;
    switch (kind) {
    case ExportKind::Html:
    case ExportKind::PlainText:
        if (display) {
            const SessionExport::Form form =
                kind == ExportKind::Html ? SessionExport::Form::Html : SessionExport::Form::PlainText;
            job = SessionExport::startHistory(*session, form, display->options(), display->syntaxHighlighter()->scheme(),
                                              path);
        } else {
            // Without a display there are no options or colours to render with; the job then
            // writes empty content, and its end is reported like any other.
            job = SessionExport::startBytes(QByteArray(), path);
        }
        break;
    case ExportKind::Json:
        // The editor text has to be captured before the job is given the session, as
        // addImportedSession does before it serializes.
        panes->captureEditorText();
        job = SessionExport::startJson(*session, path);
        break;
    }
    stateLabel->showText(QCoreApplication::translate("MainWindow", "Exporting the session to %1...")
                             .arg(QFileInfo(path).fileName()));
    // Told by this window, or by another one when this one closed.
    const QPointer<MainWindow> origin(window);
    // The job is its own context object and the lambda holds no plain pointer to this window, so
    // the connection outlives a window closed during the export. The path is captured by value for
    // the same reason.
    connect(job, &SessionExport::finished, job, [origin, path](bool written) {
        MainWindow *teller = origin ? origin.data() : primaryWindow();
        // Once the origin is gone the primary window is tried, then the first live one. With no
        // window left, nothing is shown and no signal is emitted.
        if (!teller && !WindowRegistry::liveWindows().isEmpty())
            teller = WindowRegistry::liveWindows().constFirst();
        // The report runs on the teller's own layouts object, so after the origin has closed
        // exportFinished comes from another window's object.
        if (teller)
            teller->layouts()->reportExport(path, written);
    });
    return true;
}

void WindowLayouts::reportExport(const QString &path, bool written)
{
    if (written) {
        stateLabel->showText(QCoreApplication::translate("MainWindow", "The session was exported to %1.")
                                 .arg(QFileInfo(path).fileName()));
    } else {
        const QString text = QCoreApplication::translate("MainWindow", "Can't write to file %1").arg(path);
        // At the end of the program there is no one left to ask.
        if (isShutdownInProgress())
            std::fprintf(stderr, "Quarkulator: %s\n", text.toLocal8Bit().constData());
        else
            QMessageBox::critical(window, QCoreApplication::translate("MainWindow", "Error"), text, QMessageBox::Ok);
    }
    // Emitted last, for success and failure alike. The message box above blocks, so listeners
    // learn of a failure after the user has dismissed it.
    emit exportFinished(path, written);
}

// ---- the sessions folder -------------------------------------------------------------------------

void WindowLayouts::openSessionsFolder()
{
    const QString folder = sessionsFolderPath();
    if (!ensureSessionsFolder()) {
        QMessageBox::critical(window, QCoreApplication::translate("MainWindow", "Open Sessions Folder"),
                              QCoreApplication::translate("MainWindow", "Could not create the sessions folder: %1")
                                  .arg(folder),
                              QMessageBox::Ok);
        return;
    }
    // A true result means the desktop accepted the request. fromLocalFile turns the path into a
    // proper file URL, also when it holds spaces or a drive letter.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::critical(window, QCoreApplication::translate("MainWindow", "Open Sessions Folder"),
                              QCoreApplication::translate("MainWindow", "Could not open the sessions folder: %1")
                                  .arg(folder),
                              QMessageBox::Ok);
}

// ---- export of what could not be saved --------------------------------------------------------

bool WindowLayouts::exportUnsavedSessions(QWidget *parent, const QList<UnsavedFiles::File> &files)
{
    // One folder is asked for and takes all the sessions. The dialog and messages belong to the
    // given parent, not to this window. False means that the user cancelled or that a write
    // failed; true means that no write failed, which also holds for a list without sessions.
    QFileDialog dialog(parent, QCoreApplication::translate("MainWindow", "Export Unsaved Sessions"),
                       QDir::homePath());
    dialog.setObjectName(QStringLiteral("ExportUnsavedSessionsDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    FileDialogLocale::adapt(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return false;
    const QDir folder(dialog.selectedFiles().value(0));
    for (const UnsavedFiles::File &file : files) {
        // Entries of other kinds, and paths for which no session is found, are passed over without
        // changing the result.
        if (file.kind != UnsavedFiles::Kind::Session)
            continue;
        Session *s = unsavedSessionAt(file.path);
        if (!s)
            continue;
        // The JSON export, as Export > JSON writes it.
        const QString target = freeExportPath(folder, QFileInfo(file.path).fileName());
        // This write is finished before the next free path is sought, unlike the threaded export.
        // Two unsaved files of the same name from different folders therefore end up as "a.json"
        // and "a (2).json".
        if (!writeFileAtomically(target, sessionJsonExport(*s))) {
            QMessageBox::critical(parent, QCoreApplication::translate("MainWindow", "Error"),
                                  QCoreApplication::translate("MainWindow", "Can't write to file %1").arg(target),
                                  QMessageBox::Ok);
            // The first failure ends the run, and files already written stay in the folder. A
            // second attempt in the same folder writes those sessions again under the next free
            // number.
            return false;
        }
    }
    return true;
}
