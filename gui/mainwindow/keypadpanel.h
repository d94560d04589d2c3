// The keypad of one main window: the keypad widget under the panes, the
// container that centres it, the frameless scroll area that holds the
// container, the keypad mode and the zoom; building, replacing and removing
// the keypad, its context menu, the custom keypad, the keypad settings
// slots and the restore of a saved window's keypad and zoom. The rules it
// follows (modes, zooms, presses, the custom keypad's buttons) are the pure
// functions of keypadrules.h.
//
// A press on a button leaves as `pressed` with what it does and its text;
// the window hands it to the calculation flow. A keypad is built in the look
// that the window's look source gives (its theme colours and appearance), so
// that its buttons are styled once, and is then announced by
// `keypadCreated`, which the window answers with the keypad's colours and
// style (no change where the look already holds them). Mode and zoom start as the settings' and are changed by
// the keypad settings slots (which write the settings too), a restore, a
// copy from another window, or a reset. Every keypad built or removed is
// announced beforehand by `windowContentChanging`, so that the window keeps
// itself on its screen with its new keypad.
//
// Invariants: the keypad, its container, the container's box layout and the
// scroll area are all null or all set (the keypad inside the box layout of
// the container, the container the contents of the scroll area, the scroll
// area in the host layout). A keypad exists only in a mode that shows one,
// and a custom keypad exactly in mode 5. The scroll area is a
// ScreenBoundedArea: it asks for the keypad's full size, but never for more
// than the room its window's screen leaves for it, so that the keypad alone
// never makes the window larger than the screen: where it does not fit it
// scrolls. Where it fits it looks and measures exactly as the bare
// container. The panel owns no widget (they are children of the window's
// central area) but is the one place that creates and removes them. The
// panel is a child of its window and is deleted by the window's destructor.
// Error discipline: nothing fails; a null action, an unknown mode or zoom
// and a dialog cancelled leave everything as it is. GUI thread only.
#pragma once

#include "keypad/keypad.h"
#include "keypad/keypadrules.h"

#include <QObject>
#include <QString>

#include <functional>

class ActionRegistry;
class QAction;
class QBoxLayout;
class QHBoxLayout;
class QMainWindow;
class QPoint;
class ScreenBoundedArea;
class QWidget;
class WindowSettings;

class KeypadPanel : public QObject
{
    Q_OBJECT

public:
    // A panel for window whose keypad goes into host (a layout of the
    // window's central area), with the mode and zoom of the settings; the
    // keypad is first built by applySettings.
    KeypadPanel(QMainWindow *window, WindowSettings *settings, ActionRegistry *actions, QBoxLayout *host);

    // The keypad, null while none is shown.
    Keypad *keypad() const { return keypadWidget; }
    // The container that centres the keypad, null while none is shown.
    QWidget *container() const { return containerWidget; }
    int mode() const { return keypadMode; }
    int zoom() const { return keypadZoom; }
    // The width of a window that has no saved geometry: the keypad's, no
    // more than the room its screen leaves for the keypad, or 640.
    int defaultWindowWidth() const;

    // Builds the keypad of the current mode and zoom under the panes, in the
    // look the source gives (when one is set); nothing when one exists.
    void createKeypad();
    // Where a new keypad takes the look it is built in.
    void setLookSource(std::function<Keypad::Look()> source) { lookSource = std::move(source); }
    // Disconnects and deletes the keypad and its container (later when
    // deferred); nothing without a keypad.
    void removeKeypad(bool deferred);
    // Checks the keypad-mode action of the mode, its group's signals blocked.
    void checkKeypadModeAction();
    // The zoom action of the zoom checked (100 % for unknown zooms).
    void checkKeypadZoomAction();
    // The keypad's part of a reset of all settings: the keypad goes, and the
    // panel takes the mode and zoom of the settings.
    void resetKeypadToSettings();
    // The keypad's step of applySettings: the mode and zoom actions, then
    // the keypad itself and the zoom menu.
    void applySettings();
    // A saved window's keypad and zoom; the settings stay as they are.
    void restoreWindowKeypadLayout(bool visible, int mode);
    void restoreWindowKeypadZoom(int zoomPercent);

public slots:
    void handleKeypadButtonPress(Keypad::Button button);
    void handleCustomKeypadButtonPress(int action, const QString &text);
    // The Custom Keypad dialog on the settings' custom keypad.
    void editCustomKeypad();
    void showKeypadContextMenu(const QPoint &pos);
    // The keypad settings slots: the panel and the settings follow.
    void setKeypadMode(QAction *action);
    void setKeypadVisible(bool visible);
    void setKeypadZoom(QAction *action);
    // A standard keypad shows the radix character now in force.
    void handleRadixCharacterChange();

signals:
    // A button was pressed: what it does, with its text.
    void pressed(KeypadPressEffect effect, const QString &text);
    // The keypad's container is in place and still empty: its surface set
    // now costs no style pass over the buttons.
    void containerCreated();
    // A keypad was built and shown, in the look source's look when one is set.
    void keypadCreated();
    // A keypad is about to be built or removed: the window's content changes.
    void windowContentChanging();

private:
    QMainWindow *window;
    WindowSettings *settings;
    ActionRegistry *actions;
    QBoxLayout *host;
    Keypad *keypadWidget = nullptr;
    QWidget *containerWidget = nullptr;
    QHBoxLayout *boxLayout = nullptr;
    ScreenBoundedArea *scrollArea = nullptr;
    int keypadMode = 0;
    int keypadZoom = 100;
    std::function<Keypad::Look()> lookSource;
};
