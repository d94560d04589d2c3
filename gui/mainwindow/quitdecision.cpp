// The quit's question about files that could not be saved.
#include "quitdecision.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

QuitDecision::Outcome QuitDecision::settle(const Steps &steps)
{
    Q_ASSERT(steps.unsaved && steps.ask && steps.saveAgain && steps.exportSessions);
    for (;;) {
        if (steps.interrupted && steps.interrupted())
            return Outcome::Interrupted;
        const QList<UnsavedFiles::File> files = steps.unsaved();
        if (files.isEmpty())
            return Outcome::AllSaved;
        switch (steps.ask(files)) {
        case Choice::TryAgain:
            steps.saveAgain();
            break;
        case Choice::Export:
            if (steps.exportSessions(files))
                return Outcome::Exported;
            break;
        case Choice::QuitAnyway:
            return Outcome::QuitAnyway;
        }
    }
}

QuitDecision::Choice QuitDecision::ask(QWidget *parent, const QList<UnsavedFiles::File> &files)
{
    QMessageBox box(QMessageBox::Warning, tr("Unsaved Calculations"), questionText(files),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("UnsavedCalculationsQuestion"));
    QPushButton *tryAgain = box.addButton(tr("Try Again"), QMessageBox::AcceptRole);
    tryAgain->setObjectName(QStringLiteral("tryAgainButton"));
    QPushButton *exportSessions = nullptr;
    if (holdsSession(files)) {
        exportSessions = box.addButton(tr("Export..."), QMessageBox::ActionRole);
        exportSessions->setObjectName(QStringLiteral("exportButton"));
    }
    QPushButton *quitAnyway = box.addButton(tr("Quit Anyway"), QMessageBox::DestructiveRole);
    quitAnyway->setObjectName(QStringLiteral("quitAnywayButton"));
    // Losing work takes a deliberate click: Return and Escape try again.
    box.setDefaultButton(tryAgain);
    box.setEscapeButton(tryAgain);
    box.exec();
    const QAbstractButton *chosen = box.clickedButton();
    if (chosen == quitAnyway)
        return Choice::QuitAnyway;
    if (exportSessions && chosen == exportSessions)
        return Choice::Export;
    return Choice::TryAgain;
}

QString QuitDecision::questionText(const QList<UnsavedFiles::File> &files)
{
    QStringList messages;
    for (const UnsavedFiles::File &file : files)
        messages.append(file.message);
    return tr("These files could not be saved:\n%1\n\n"
              "Try again, export the sessions to another folder, or quit without saving them.")
        .arg(messages.join(QLatin1Char('\n')));
}

bool QuitDecision::holdsSession(const QList<UnsavedFiles::File> &files)
{
    return std::any_of(files.cbegin(), files.cend(), [](const UnsavedFiles::File &file) {
        return file.kind == UnsavedFiles::Kind::Session;
    });
}
