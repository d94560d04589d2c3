// What a quit asked for by the user does about files that could not be
// saved. While any file is still unsaved the user is asked, naming each file
// and the reason, and chooses: try again, export the sessions to another
// folder (offered where a session is among them), or quit anyway. A quit that the system forces (a terminate signal,
// the end of the desktop session) is never held up by the question.
//
// The steps (what is unsaved, saving again, exporting, asking) are given by
// the caller, so the rule runs without a window; ask is the question box the
// window uses. The question follows the record while it is open: its text
// lists what is still unsaved, and once the retry has written every file it
// closes by itself and the quit goes on.
//
// Invariants: settle returns only when nothing is unsaved, an export
// succeeded, the user chose to quit anyway or the quit was interrupted; it
// asks nothing while nothing is unsaved.
// Errors: none of its own; a failed export is the export step's to tell.
// GUI thread only.
#pragma once

#include "unsavedfiles.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

class QuitDecision
{
    Q_DECLARE_TR_FUNCTIONS(QuitDecision)

public:
    // NothingLeft: the question closed by itself, every file was written
    // while it was open.
    enum class Choice { TryAgain, Export, QuitAnyway, NothingLeft };
    enum class Outcome { AllSaved, Exported, QuitAnyway, Interrupted };

    struct Steps
    {
        // The files not on disk now.
        std::function<QList<UnsavedFiles::File>()> unsaved;
        // The user's choice about them.
        std::function<Choice(const QList<UnsavedFiles::File> &)> ask;
        // Writes every unsaved file again; returns once the writes ended.
        std::function<void()> saveAgain;
        // Exports the unsaved sessions; true when every one was written.
        std::function<bool(const QList<UnsavedFiles::File> &)> exportSessions;
        // The program is being ended by the system: no more questions.
        std::function<bool()> interrupted;
    };

    // Asks until the matter is settled; answers how it was.
    static Outcome settle(const Steps &steps);

    // The question box over parent, modal; Export is offered only when a
    // session is among the files. Escape (or a close) means try again. With
    // a record, the text follows its list while the box is open, and the
    // box closes (NothingLeft) once the list is empty.
    static Choice ask(QWidget *parent, const QList<UnsavedFiles::File> &files,
                      const UnsavedFiles *record = nullptr);
    // The question's text: what failed (sessions, the settings or both),
    // each file's message on a line of its own, and what helps for it (an
    // export for sessions, another try for the settings).
    static QString questionText(const QList<UnsavedFiles::File> &files);
    // A session is among the files.
    static bool holdsSession(const QList<UnsavedFiles::File> &files);
    // The settings file is among the files.
    static bool holdsSettings(const QList<UnsavedFiles::File> &files);
};
