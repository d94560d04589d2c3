// The lifecycle of one main window: where it stands between construction,
// the restore of its sessions, showing, and the persistence of its state at
// shutdown. The window holds one by value and hands it to the parts that
// need to know.
//
// Invariants: a window is initializing from construction until its settings
// have been applied; restoringAtStart is fixed at construction; restoring
// starts equal to it and, once finished, never comes back; statePersisted,
// once set by the shutdown persistence, stays set. showPending is set only
// while restoring (a show asked for before the restore was applied). The
// first-run question waits only until the window's first show.
// Errors: none; these are flags without side effects.
#pragma once

class WindowLifecycle
{
public:
    // A window built `restoring` (the first window at start-up, a window of
    // a restored layout) stays hidden until its restore was applied.
    explicit WindowLifecycle(bool restoringAtStartArg)
        : restoringAtStart(restoringAtStartArg), restoring(restoringAtStartArg)
    {
    }

    // From construction until the settings have been applied the first time.
    bool isInitializing() const { return initializing; }
    void setInitializing(bool on) { initializing = on; }

    // The window was built to restore (fixed at construction).
    bool isRestoringAtStart() const { return restoringAtStart; }
    // The restore of its sessions has not been applied yet.
    bool isRestoring() const { return restoring; }
    void finishRestoring() { restoring = false; }

    // A show was asked for while the window was still restoring.
    bool isShowPending() const { return showPending; }
    void setShowPending(bool on) { showPending = on; }

    // The window's state was written at shutdown; nothing is saved after it.
    bool hasPersistedState() const { return statePersisted; }
    void setStatePersisted(bool on) { statePersisted = on; }

    // A saved geometry was applied to the window.
    bool isGeometryRestored() const { return geometryRestored; }
    void setGeometryRestored(bool on) { geometryRestored = on; }

    // A start-up restore of the primary window opens a private tab once it
    // is done.
    bool opensPrivateTabAfterRestore() const { return privateTabAfterRestore; }
    void setOpensPrivateTabAfterRestore(bool on) { privateTabAfterRestore = on; }

    // The first-run number format question waits for the window's first
    // show.
    bool asksNumberFormatWhenShown() const { return numberFormatQuestionWaiting; }
    void setAsksNumberFormatWhenShown(bool on) { numberFormatQuestionWaiting = on; }

private:
    bool initializing = true;
    bool restoringAtStart = false;
    bool restoring = false;
    bool showPending = false;
    bool statePersisted = false;
    bool geometryRestored = false;
    bool privateTabAfterRestore = false;
    bool numberFormatQuestionWaiting = false;
};
