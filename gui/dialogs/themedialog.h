// The theme dialog: choose the colour scheme from a light and a dark list,
// or make one's own by editing the twelve role colours, with a live preview
// of a result display and an editor; import a theme file into the user's
// theme folder and export the current colours as a theme file.
//
// The dialog is in one of two states. Listed: `themeName` names a scheme of
// the lists and `customTheme` is false. Custom: `themeName` is empty,
// `customTheme` is true and neither list has a selection. `roleColors` holds
// a colour for each of the twelve roles once the dialog is built; while
// `primaryExplicit` is false the primary colour is the accent derived from the
// background and is left out of the theme object.
//
// The dialog never writes the settings: after OK the opener stores what
// chosenTheme answers. Errors: import and export tell their failures through the
// prompts (title "Error", parent the window that opened the dialog) and then
// leave the dialog's state as it was; nothing else fails loudly. Texts are
// translated in the "MainWindow" context; the role labels and the preview's
// sample texts are not translated. The preview's results are worked out by
// the calculator under the settings' result and angle choices, so they are
// what the window would show. GUI thread only.
#pragma once

#include "appearance/colorscheme.h"

#include <QDialog>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Editor;
struct EvalContext;
class QAbstractScrollArea;
class QGridLayout;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class Settings;
class SyntaxHighlighter;
class ThemePrompts;

class ThemeDialog : public QDialog
{
    Q_OBJECT

public:
    // What the preview copies from the window that opens the dialog: the
    // size hint width of its result display's scroll bar, negative when it
    // has none.
    struct WindowMetrics
    {
        int scrollBarWidth = -1;
    };

    // What OK stores: the scheme name ("Custom" for the dialog's own
    // colours) and, for "Custom", the colours as compact theme JSON.
    struct ChosenTheme
    {
        QString name;
        std::optional<QString> customJson;
    };

    // The dialog over window (its parent and the parent of the import and
    // export prompts), starting from the settings' scheme.
    ThemeDialog(const Settings *settings, ThemePrompts &prompts, QWidget *window,
                const WindowMetrics &metrics);

    QString themeName() const { return selectedName; }
    bool isCustomTheme() const { return customTheme; }
    bool isPrimaryExplicit() const { return primaryExplicit; }
    QColor roleColor(ColorScheme::Role role) const { return roleColors.value(role); }
    QPushButton *colorButton(ColorScheme::Role role) const { return colorButtons.value(role); }
    QListWidget *lightThemeList() const { return lightList; }
    QListWidget *darkThemeList() const { return darkList; }
    QPlainTextEdit *resultSample() const { return sample; }
    Editor *previewEditor() const { return editor; }
    QWidget *scrollBarColumn() const { return scrollColumn; }
    QWidget *scrollBarHandle() const { return scrollHandle; }

    // Fills one list with the valid schemes of the current names whose
    // background is light (or dark), at most seven rows high.
    void fillThemeList(QListWidget *list, bool light);
    // Selects, focuses and makes current the item of the name (signals
    // blocked); false when the name is empty or not in the list.
    bool selectThemeInList(const QString &name, QListWidget *list);
    // The names read afresh, both lists refilled, `themeName` selected.
    void reloadThemeLists();
    // The scheme's colours into `roleColors`; the primary derived from the
    // background unless the scheme has one.
    void loadThemeColors(const ColorScheme &scheme);
    // A selection in list: the other list cleared in place, then the
    // item's scheme taken when it loads.
    void applyListedTheme(QListWidget *list, QListWidget *other, QListWidgetItem *item);
    // The colour dialog for one role; a picked colour makes the theme custom.
    void pickThemeColor(ColorScheme::Role role);
    // The current colours as a theme object: no "name", "primary" only
    // when explicit.
    QJsonObject themeToJson() const;
    // The preview recoloured from the current colours.
    void styleThemePreview();
    // The preview's result sample: each sample calculation's expression
    // line and result lines as the calculator writes them under context
    // (its built-in variables too), one empty line between calculations.
    static QString sampleResults(const EvalContext &context);
    // The colour as the button's face, text and border; nothing without a
    // button or with an invalid colour.
    static void styleColorButton(QPushButton *button, const QColor &color);
    // Keeping the lists' scroll positions while selections change.
    void rememberScrollPosition(QAbstractScrollArea *list);
    void restoreRememberedScrollPosition(QAbstractScrollArea *list);
    void holdScrollPosition(QAbstractScrollArea *list, int value);
    // The choice as the settings are to hold it: "Custom" with the colours
    // as compact JSON, or the selected name alone.
    ChosenTheme chosenTheme() const;
    // "Import..." and "Export...".
    void importTheme();
    void exportTheme();

private:
    void buildListRow();
    void buildPreview(const WindowMetrics &metrics);
    // One colour button and its role label per role, three column pairs of four.
    void buildColorButtons(QGridLayout *grid);
    void buildButtonBox();
    // The starting scheme of the settings and the state that goes with it.
    void loadInitialTheme();
    // Every role's button in its colour from `roleColors`.
    void restyleColorButtons();
    QWidget *promptParent();

    const Settings *settings;
    ThemePrompts &prompts;
    QWidget *opener; // the window that opened the dialog, or null

    // ---- state ----
    QString selectedName; // `themeName`
    bool customTheme = false;
    bool primaryExplicit = false;
    QMap<int, QColor> roleColors;
    QMap<int, QPushButton *> colorButtons;
    QHash<QAbstractScrollArea *, int> scrollPositions;
    QStringList names; // the names reloadThemeLists last fetched

    // ---- widgets ----
    QListWidget *lightList = nullptr;
    QListWidget *darkList = nullptr;
    QWidget *preview = nullptr;
    QPlainTextEdit *sample = nullptr;
    SyntaxHighlighter *highlighter = nullptr;
    QWidget *scrollColumn = nullptr;
    QWidget *scrollHandle = nullptr;
    Editor *editor = nullptr;
};
