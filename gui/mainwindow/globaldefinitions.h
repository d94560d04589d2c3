// The global user definitions of one main window: the settings' definitions
// text run line by line in a session of the window, run in every session of
// the window, the User Definitions dialog and the notice of a start-up text
// with failing lines; and the one registry of global names that every
// session a window builds honours.
//
// Global definitions are ordinary definitions of each session's evaluator,
// marked in their descriptions and registered as global, so that a session
// can neither redefine nor delete them. A global definition shadows the
// session's own definition of its name: the session keeps that one aside
// (its file keeps it too), and it is back once the global line goes. Each
// run first removes what the last run defined (by its marker, in any
// language), empties the registry and puts the shadowed definitions back;
// a trial run ("Validate") puts the session and the registry back
// afterwards.
//
// Invariants: the registry lives as long as the process and is the same
// object for every window; a GlobalDefinitions is a child of its window and
// lives as long as it. It is handed the panes, the settings owner, the
// window's lifecycle and the state label, and tells what a run changed by
// its own signals, which the window passes on. Errors: a line that defines nothing is counted with
// its error text in the run's counts; a definitions file that cannot be
// written is told in a message box; nothing throws. GUI thread only.
#pragma once

#include "definitionstore.h"
#include "text/definitionlines.h"

#include <QObject>
#include <QString>

class MainWindow;
class Session;
class SessionPanes;
class StateLabel;
class WindowLifecycle;
class WindowSettings;

class GlobalDefinitions : public QObject
{
    Q_OBJECT

public:
    // window: the parent and the owner of the dialogs; the siblings the
    // definitions work with, none null. The state label comes later
    // (connectStateLabel), as the window makes it with its central area.
    GlobalDefinitions(MainWindow *window, SessionPanes *panes, WindowSettings *windowSettings,
                      const WindowLifecycle *lifecycle);
    // The window's state label, made after the definitions; set once.
    void connectStateLabel(StateLabel *label);

    // The registry of global names every window session is built with
    // (new Session(&GlobalDefinitions::sharedNames())).
    static GlobalDefinitionNames &sharedNames();

    // Runs a definitions text in target (a session with its evaluator): the
    // previous global definitions go, each line that defines something
    // becomes a global definition. With test, the session and the registry
    // of global names are put back afterwards. The results go to *counts
    // when given.
    void runUserDefinitions(Session &target, const QString &text, bool test,
                            UserDefinitions::RunCounts *counts = nullptr);
    // Runs the settings' definitions text in every session of the window;
    // with counts, also in sessions still waiting for their file, and the
    // results are added to *counts.
    void applyGlobalDefinitions(UserDefinitions::RunCounts *counts = nullptr);
    // The global definitions run in the window's sessions (those waiting for
    // their file too when includeDeferred), the current session's evaluator
    // set again; nothing refreshed. The counts of all runs.
    UserDefinitions::RunCounts runGlobalDefinitions(bool includeDeferred);

    // At start-up, a definitions text with failing lines is told once in
    // the state label of the start-up window, after its restore: the check
    // (on trial, in the first session) and the showing.
    void checkStartupDefinitions();
    void showStartupDefinitionsNotice();

public slots:
    // The User Definitions dialog.
    void showUserDefinitionsImportDialog();

signals:
    // A run defined (or took back) variables, functions or units.
    void variablesChanged();
    void functionsChanged();
    void unitsChanged();

private:
    MainWindow *window;
    SessionPanes *panes;
    WindowSettings *windowSettings;
    const WindowLifecycle *lifecycle;
    StateLabel *stateLabel = nullptr;
    QString startupDefinitionsNotice;
};
