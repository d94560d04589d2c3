// The quit's question about files that could not be saved.
#include "quitdecision.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

// Runs the quit's question as a loop over steps the caller supplies, and builds the message box
// that serves as the asking step. Each round of settle takes a fresh list of unsaved files, so a
// retry or a failed export is judged by what is unsaved afterwards and not by its own report. The
// box words its text through questionText, which picks one of three texts by the kinds of file in
// the list.
QuitDecision::Outcome QuitDecision::settle(const Steps &steps)
{
    Q_ASSERT(steps.unsaved && steps.ask && steps.saveAgain && steps.exportSessions);
    for (;;) {
        // This step may be left unset, unlike the four asserted above. It is tested before the
        // list is taken, so an interrupted quit asks nothing more.
        if (steps.interrupted && steps.interrupted())
            return Outcome::Interrupted;
        const QList<UnsavedFiles::File> files = steps.unsaved();
        if (files.isEmpty())
            return Outcome::AllSaved;
        switch (steps.ask(files)) {
        case Choice::TryAgain:
            steps.saveAgain();
            break;
        case Choice::Export: {
            // What the question showed last: the list may have shrunk while
            // it was open.
            const QList<UnsavedFiles::File> left = steps.unsaved();
            if (left.isEmpty())
                return Outcome::AllSaved;
            // An export that returns false settles nothing: the next round lists the files again
            // and asks once more.
            if (steps.exportSessions(left))
                return Outcome::Exported;
            break;
        }
        case Choice::QuitAnyway:
            return Outcome::QuitAnyway;
        case Choice::NothingLeft:
            // Counted again above: nothing is left, or a file failed anew.
            break;
        }
    }
}

QuitDecision::Choice QuitDecision::ask(QWidget *parent, const QList<UnsavedFiles::File> &files,
                                      const UnsavedFiles *record)
{
    Q_ASSERT(!files.isEmpty());
    QMessageBox box(QMessageBox::Warning, tr("Unsaved Calculations"), questionText(files),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("UnsavedCalculationsQuestion"));
    QPushButton *tryAgain = box.addButton(tr("Try Again"), QMessageBox::AcceptRole);
    tryAgain->setObjectName(QStringLiteral("tryAgainButton"));
    QPushButton *exportSessions = nullptr;
    // The pointer stays null when the list holds no session, and the choice below relies on that.
    if (holdsSession(files)) {
        exportSessions = box.addButton(tr("Export..."), QMessageBox::ActionRole);
        exportSessions->setObjectName(QStringLiteral("exportButton"));
    }
    QPushButton *quitAnyway = box.addButton(tr("Quit Anyway"), QMessageBox::DestructiveRole);
    quitAnyway->setObjectName(QStringLiteral("quitAnywayButton"));
    // Losing work takes a deliberate click: Return and Escape try again.
    box.setDefaultButton(tryAgain);
    box.setEscapeButton(tryAgain);
    // The retry goes on while the box is open: the question follows it.
    bool nothingLeft = false;
    // With the box as context object the connection ends with it, so the lambda cannot run later
    // on locals that are gone.
    if (record)
        QObject::connect(record, &UnsavedFiles::changed, &box, [&box, &nothingLeft, record] {
            if (record->isEmpty()) {
                // The flag has to be set here because done ends exec without a clicked button; the
                // result code passed to it is not read.
                nothingLeft = true;
                box.done(QMessageBox::Ok);
            } else {
                box.setText(questionText(record->list()));
            }
        });
    box.exec();
    if (nothingLeft)
        return Choice::NothingLeft;
    const QAbstractButton *chosen = box.clickedButton();
    if (chosen == quitAnyway)
        return Choice::QuitAnyway;
    // Without an Export button both pointers could be null, and the first test keeps that from
    // counting as Export.
    if (exportSessions && chosen == exportSessions)
        return Choice::Export;
    return Choice::TryAgain;
}

QString QuitDecision::questionText(const QList<UnsavedFiles::File> &files)
{
    QStringList messages;
    for (const UnsavedFiles::File &file : files)
        messages.append(file.message);
    const QString list = messages.join(QLatin1Char('\n'));
    // What helps depends on what failed: an export takes sessions only, so
    // the settings file has nothing but another try.
    const bool sessions = holdsSession(files);
    const bool settings = holdsSettings(files);
    // Example: a failed settings file alone gets this text, one session plus the settings the
    // next, two sessions the last with their messages on two lines.
    if (settings && !sessions)
        return tr("The settings could not be saved:\n%1\n\n"
                  "The sessions are all saved. Try again once the file can be written, or quit without "
                  "saving the settings.")
            .arg(list);
    if (settings)
        return tr("These sessions and the settings could not be saved:\n%1\n\n"
                  "Try again, export the sessions to another folder, or quit without saving them. An "
                  "export takes the sessions only: the settings are saved only by trying again.")
            .arg(list);
    return tr("These files could not be saved:\n%1\n\n"
              "Try again, export the sessions to another folder, or quit without saving them.")
        .arg(list);
}

bool QuitDecision::holdsSession(const QList<UnsavedFiles::File> &files)
{
    // An empty list gives false.
    return std::any_of(files.cbegin(), files.cend(), [](const UnsavedFiles::File &file) {
        return file.kind == UnsavedFiles::Kind::Session;
    });
}

bool QuitDecision::holdsSettings(const QList<UnsavedFiles::File> &files)
{
    return std::any_of(files.cbegin(), files.cend(), [](const UnsavedFiles::File &file) {
        return file.kind == UnsavedFiles::Kind::Settings;
    });
}
