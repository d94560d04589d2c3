// The appearance and the interface language of one main window: the window
// and its panes in the theme, the six appearance choices and their presets,
// the system colour mode, the display font, the theme dialog, and the
// catalogues the window installs for the "Language" setting with the
// direction and interface font that go with it.
//
// The colours come from the colour scheme the settings name, resolved afresh
// at every call; nothing of the theme is cached here. An appearance slot
// stores its choice through the window's settings side and applies it to
// every window in creation order. The appearance is handed the siblings it
// themes (the panes, the docks, the keypad panel, the state label) and the
// settings side it stores through. The translators are the only state: the
// catalogue of the program, the program's catalogue of Qt's texts and Qt's
// own, all children of the window, replaced together at each
// installLanguage.
//
// Invariants: a WindowAppearance is a child of its window and lives as long
// as it; the translators, once installed, are installed in the application
// and children of the window (a closed window's catalogues leave the
// application). Errors: a catalogue that is not found leaves its translator
// empty and the interface English; a theme or font dialog that is cancelled
// changes nothing; nothing throws. GUI thread only.
#pragma once

#include "keypad/keypad.h"

#include <QObject>
#include <QPointer>

class DockManager;
class KeypadPanel;
class MainWindow;
class QAction;
class QEvent;
class QFont;
class QTranslator;
class SessionPanes;
class Settings;
class StateLabel;
class WindowLifecycle;
class WindowSettings;

class WindowAppearance : public QObject
{
    Q_OBJECT

public:
    // The style presets of the Appearance menu.
    // Any other value counts as Hybrid: the underlying type holds every int.
    enum AppearancePreset : int { Classic = 0, Modern = 1, Hybrid = 2 };
    Q_ENUM(AppearancePreset)

    // window: the parent, whose actions and palette the appearance uses;
    // the siblings it themes and stores through, none null. The state label
    // and the keypad panel come later (connectLaterSiblings), as the window
    // makes them with its central area.
    WindowAppearance(MainWindow *window, SessionPanes *panes, WindowSettings *windowSettings, DockManager *docks,
                     const WindowLifecycle *lifecycle);
    // The window's state label and keypad panel, made after the appearance;
    // set once, before the first whole-window refresh.
    void connectLaterSiblings(StateLabel *label, KeypadPanel *keypad);

    // The pane tree in the theme: root splitter, pane surfaces, result
    // displays and editors, then the marker, the tabs and the splitters.
    // Nothing while the window is being built.
    void applyThemeToPanes();
    // The whole window in the theme again: background, menus, central area,
    // keypad, status bar and docks, then one deferred appearance pass.
    void refreshWindowAppearance();
    // The theme again once a restored layout has rebuilt the panes.
    void applyRestoredLayoutAppearance();
    // Every popup of the window in the look of "ToolTipAppearance".
    void applyToolTipAppearance();
    // Checks the preset action that the six appearance settings form.
    void updateAppearancePresetActions();
    // Brings the window in line with "EditorDisplayStyle".
    void applyEditorDisplayStyle();
    // Checked states of the colour-scheme actions and the theme action.
    void updateCustomThemeAction();
    // Stores the display font and sets it on the panes of every window.
    void applyDisplayFont(const QFont &font);
    // The keypad and its actions in line with "KeypadAppearance".
    void applyKeypadAppearance();
    // The keypad's palette and colours from the theme; nothing without a keypad.
    void applyKeypadThemeColors();
    // The look a new keypad of the window is built in: the theme's keypad
    // colours and "KeypadAppearance".
    Keypad::Look keypadLook() const;
    // The theme surface of the keypad's container; nothing without one.
    void applyKeypadSurface();
    // The deferred refreshes after a system palette, theme or style change
    // (for the window's event handler): each posts one refresh per burst;
    // true when the event asked for one.
    bool scheduleStatusBarRefresh(const QEvent *event);
    bool scheduleToolTipRefresh(const QEvent *event);

    // The catalogue of the program, the program's catalogue of Qt's texts
    // and Qt's own that this window installed last; null before the first
    // installLanguage.
    const QTranslator *translator() const { return ownTranslator; }
    const QTranslator *qtTextsTranslator() const { return qtTextsOwnTranslator; }
    const QTranslator *qtTranslator() const { return qtOwnTranslator; }
    // The interface font of the language's script, and this window's
    // catalogues of the "Language" setting in place of the ones it
    // installed before (Qt's first, then the program's of Qt's texts, then
    // the program's, so that a text is looked up in the reverse order).
    void installLanguage();
    // A translator loaded with the catalogue for the language code ("C":
    // the system's language), owned by the caller; never null, empty when
    // none was found.
    static QTranslator *createTranslator(const QString &code);

public slots:
    // Applies the preset's six choices; any value but Classic and Modern is Hybrid.
    void setAppearancePreset(WindowAppearance::AppearancePreset preset);
    // The colour mode of the action's data (0 to 2; other values are ignored).
    void setSystemColorMode(QAction *chosen);
    // The area choices of the action's data, stored and applied to every window.
    void setMenuAppearance(QAction *chosen);
    void setDockAppearance(QAction *chosen);
    void setStatusBarAppearance(QAction *chosen);
    void setToolTipAppearance(QAction *chosen);
    void setKeypadAppearance(QAction *chosen);
    void setEditorDisplayStyle(QAction *chosen);
    // The active display's font one point smaller or larger (8 to 96), then
    // stored and set in every window.
    void decreaseDisplayFontPointSize();
    void increaseDisplayFontPointSize();
    // Runs the theme dialog; OK stores its choice and tells every window
    // (colorSchemeChanged), Cancel stores nothing.
    void showCustomThemeDialog();
    // Lets the user choose the interface language from the catalogues.
    void showLanguageChooserDialog();
    // Right to left for the languages that write so, else left to right.
    void setWidgetsDirection();
    // Lets the user choose the font of the editors and result displays.
    void showFontDialog();

signals:
    // The user chose another interface language; it is stored already.
    void languageChosen();

private:
    MainWindow *window;
    SessionPanes *panes;
    WindowSettings *windowSettings;
    DockManager *docks;
    const WindowLifecycle *lifecycle;
    StateLabel *stateLabel = nullptr;
    // Deleted before the appearance when the window closes.
    QPointer<KeypadPanel> keypadPanel;
    // The settings record, read here; written through the window's settings side.
    const Settings *settings;
    QTranslator *ownTranslator = nullptr;
    QTranslator *qtTextsOwnTranslator = nullptr;
    QTranslator *qtOwnTranslator = nullptr;
};
