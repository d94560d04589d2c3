// The help side of one main window: the manual window (opened from the Help
// menu or for the identifier under the editor's cursor, remembered while
// open, its geometry kept in the settings when it closes), the window's
// version check, the About box, the App Diagnostics dialog with the counts
// of every window's contents, and the project's web pages in the system
// browser (or their addresses to copy when none opens).
//
// Invariants: at most one manual window per main window; it is a top-level
// window of its own that goes when its main window goes. The version check
// exists from startVersionCheck on, a child of the main window. The help
// side is a child of its window and is deleted by the window's destructor.
// Error discipline: nothing fails; a context help without a focused editor,
// a topic or a manual page does nothing, unless the manual cannot be read
// at all, when the manual window opens to say so; a page no browser takes
// is shown as an address to copy; the version check reports its own
// failures. GUI thread only.
#pragma once

#include <QObject>

class ActionRegistry;
class Editor;
class ManualServer;
class ManualWindow;
class QMainWindow;
class VersionCheck;
class WindowSettings;
struct WindowCounts;

class WindowHelp : public QObject
{
    Q_OBJECT

public:
    WindowHelp(QMainWindow *window, WindowSettings *settings, ActionRegistry *actions);

    // Creates this window's version check and arms its automatic check for
    // the window's first paint; once per window.
    void startVersionCheck();
    // Null before startVersionCheck.
    VersionCheck *versionCheckObject() const { return versionCheck; }
    // The open manual window, or null.
    ManualWindow *manualWindowObject() const { return manualWindow; }
    // Brings an open manual window back to 640 × 480 (the settings reset).
    void resetManualWindowSize();
    // Stores the open manual window's geometry, or an empty one while
    // window positions are not saved.
    void storeManualWindowGeometry();
    // What every open window holds, for the diagnostics report.
    static WindowCounts diagnosticsWindowCounts();
    // The manual page of the identifier under the cursor of editor, when
    // editor has the focus.
    void showContextHelp(Editor *editor);

public slots:
    void showManualWindow();
    void handleManualClosed();
    void showAboutDialog();
    void showDiagnosticsDialog();
    void openFeedbackURL();
    void openCommunityURL();
    void openSourceURL();
    void openDonateURL();
    // Hands a manual version check to the window's version check.
    void checkForUpdates();
    // The manual follows the interface language now in force.
    void followLanguage();

private:
    // Raises the open manual window, or creates, sizes and shows one.
    ManualWindow *raiseOrCreateManualWindow();
    // Opens a page of the project's web site; when no browser takes it, the
    // message over the window, titled as the action, shows the address to copy.
    void openProjectPage(const char *actionId, const QString &path);

    QMainWindow *window;
    WindowSettings *settings;
    ActionRegistry *actions;
    ManualServer *manualServer = nullptr;
    VersionCheck *versionCheck = nullptr;
    ManualWindow *manualWindow = nullptr;
};
