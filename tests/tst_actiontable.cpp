// The window's command table as built: the 170 actions with their ids,
// flags, data, groups, menus and registration, the menu tree with its
// separators and titles, the compiled-in shortcuts, the texts, and the same
// in every main window. The expected rows below are the published action
// table of the calculator (id, checkable, data, group, menu path,
// customisable), kept apart from the menu tree the code builds from.
#include "keys/actionregistry.h"
#include "keys/actiontable.h"
#include "keys/keybindings.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "appearance/colorscheme.h"
#include "session.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/windowregistry.h"
#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>

namespace {

// A bare window with the registry fully built, as a main window builds it.
struct Built
{
    // Declared before registry because members are initialised in declaration order: registry's
    // initialiser takes the address of this window, and the constructor body then asks it for its
    // menu bar.
    QMainWindow window;
    ActionRegistry *registry;

    // With entriesLater the menus are made without their entries, as a
    // start's first window makes them.
    explicit Built(bool wayland = false, const QStringList &schemes = ColorScheme::availableNames(),
                   bool entriesLater = false)
        : registry(new ActionRegistry(&window))
    {
        // The order matters. Groups, shortcuts and menus are made from the actions, so the actions
        // come first; the two text steps come last because they work on menus and actions that
        // already exist.
        registry->createActions(schemes);
        registry->createGroups();
        registry->createShortcuts();
        // QMainWindow::menuBar() makes an empty bar on its first call, so the bare window needs no
        // bar of its own beforehand.
        registry->createMenus(window.menuBar(), wayland, entriesLater);
        // Titles are a step apart from making the menus, so that they can be set again when the
        // language changes; everyTextTranslated() repeats this step and the next with a translator
        // installed.
        registry->retitleMenus();
        // The argument says whether the current session is private. With false,
        // sessionConvertPrivacy reads "Make Private..."; with true it would read "Keep".
        registry->retranslateActions(false);
    }
};

// The path of menu titles (mnemonics removed) to the menu holding the
// action, or "none"; every menu of the registry is searched.
QString menuPathOf(const ActionRegistry &registry, const QAction *action)
{
    // Menus are tried in table order and the first one that holds the action decides the path, so
    // an action placed in two menus is reported under the earlier one only.
    for (const ActionTable::MenuRow &row : ActionTable::menuRows()) {
        QMenu *menu = registry.menu(QString::fromLatin1(row.name));
        // The cast only matches the element type of the action list. The search compares addresses
        // and changes nothing in the action.
        if (!menu->actions().contains(const_cast<QAction *>(action)))
            continue;
        QStringList path;
        // The walk goes up through parents and ends at the first one that is not a menu, such as
        // the window. For the keypad's zoom menu it prepends "Zoom", "Keypad", "Appearance" and
        // "Settings" in turn, which gives "Settings / Appearance / Keypad / Zoom". It relies on
        // each sub-menu being a child of the menu above it.
        for (const QMenu *m = menu; m; m = qobject_cast<const QMenu *>(m->parent()))
            path.prepend(KeyBindings::stripMnemonic(m->title()));
        return path.join(QStringLiteral(" / "));
    }
    // Reached by actions that exist without a menu entry, such as navigationNextTab or the colour
    // schemes. The expected tables use the same word, so a missing entry is compared like any
    // path.
    return QStringLiteral("none");
}

// A menu's entries: ids, "|" for a separator, ">Title" for a sub-menu.
QStringList entriesOf(const QMenu *menu)
{
    // A sub-menu appears by its title with the mnemonic kept, for example ">E&xport", because its
    // entry is the menu's own action and has no id. A plain entry without an id adds an empty
    // string, which shows as a double space once the list is joined.
    QStringList out;
    for (const QAction *entry : menu->actions()) {
        if (entry->isSeparator())
            out << QStringLiteral("|");
        else if (entry->menu())
            out << QStringLiteral(">") + entry->menu()->title();
        else
            out << entry->property("keyBindingId").toString();
    }
    return out;
}

// Every menu of the table by name with its title, entries and tool tip
// switch, after the menu bar's titles.
QStringList menuSnapshot(const QMenuBar *bar, const ActionRegistry &registry)
{
    // Text is compared instead of pointers because two windows never share menus or actions. Two
    // snapshots are equal when titles, entry order, separators and tool tip switches agree.
    QStringList out;
    for (const QAction *entry : bar->actions())
        out << QStringLiteral("bar: ") + entry->text();
    for (const ActionTable::MenuRow &row : ActionTable::menuRows()) {
        // The result is used without a null check, so each name in menuRows() has to resolve to a
        // menu; objectNames() verifies that for a full build.
        const QMenu *menu = registry.menu(QString::fromLatin1(row.name));
        // One line for the export menu reads "exportMenu: E&xport = sessionExportJson
        // sessionExportPlainText sessionExportHtml", with " (tips)" added when the menu shows tool
        // tips.
        out << QString::fromLatin1(row.name) + QStringLiteral(": ") + menu->title() + QStringLiteral(" = ")
                   + entriesOf(menu).join(QLatin1Char(' '))
                   + (menu->toolTipsVisible() ? QStringLiteral(" (tips)") : QString());
    }
    return out;
}

// Marks every text of the context "MainWindow", so that a text set without
// the translator shows up unmarked.
class MarkingTranslator : public QTranslator
{
public:
    // Puts the source text between angle brackets, so "&Quit" becomes "<&Quit>". The tests then
    // need only look for a leading "<" to tell a text that went through the translator.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, and the lookup goes on to the
        // next one or to the source text. Texts of other contexts thus stay as they are.
        if (qstrcmp(context, "MainWindow") != 0 || !sourceText)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
    // A QTranslator without a loaded catalogue counts as empty, and installTranslator() returns
    // false for an empty one. This override makes it return true, which everyTextTranslated()
    // checks.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Most tests build their own Built, so that checked states and shortcuts
// changed by one cannot reach the next; actionRow() is the exception. The tests with a real
// MainWindow rely on the home set up first.
class TestActionTable : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    // Runs once before the other slots, and a failure here keeps them from running. The folder is
    // a member, not a local, because it is deleted with its QTemporaryDir and has to outlast every
    // test.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // Each row of the published table: flags, data, group, menu, binding.
    void actionRow_data()
    {
        // The columns have to match the streaming order in the row helper below and the names and
        // types fetched in actionRow(); Qt Test checks these at run time, not at compile time.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("checkable");
        // A value of -1 means that the action carries no data at all. Zero is a real value, as in
        // viewKeypadDisabled.
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("bind");
        // The id doubles as the row's name, so a failure names the action. An empty group means no
        // group, whereas an action without a menu entry is written "none", as menuPathOf() returns
        // it.
        const auto row = [](const char *id, bool checkable, int data, const char *group, const char *menu,
                            bool bind) {
            QTest::newRow(id) << QString::fromLatin1(id) << checkable << data << QString::fromLatin1(group)
                              << QString::fromLatin1(menu) << bind;
        };
        // There are 170 rows, one for each id that counts() expects. A new action needs a row here
        // and new totals in counts() and everyWindowHasTheTable(); depending on its kind, the
        // group sizes, the toggle count and the menu entries change too.
        row("sessionExportHtml", false, -1, "", "Session / Export", false);
        row("sessionExportJson", false, -1, "", "Session / Export", false);
        row("sessionExportPlainText", false, -1, "", "Session / Export", false);
        row("sessionImport", false, -1, "", "Session", false);
        // The prefix of an id does not tell its menu: this one stands in Settings, sessionClear in
        // Edit, editClearHistory in Session and the settingsDisplayZoom pair in View.
        row("sessionImportUserDefinitions", false, -1, "", "Settings", true);
        row("sessionNewTab", false, -1, "", "Session", true);
        row("sessionNewPrivate", false, -1, "", "Session", true);
        row("sessionConvertPrivacy", false, -1, "", "Session", true);
        row("sessionNewWindow", false, -1, "", "Session", true);
        row("sessionOpen", false, -1, "", "Session", true);
        row("sessionRename", false, -1, "", "Session", true);
        row("sessionClone", false, -1, "", "Session", true);
        row("sessionClear", false, -1, "", "Edit", true);
        row("sessionClose", false, -1, "", "Session", true);
        row("sessionReopen", false, -1, "", "Session", true);
        row("sessionOpenSessionsFolder", false, -1, "", "Session", true);
        row("sessionQuit", false, -1, "", "Session", true);
        row("editUndo", false, -1, "", "Edit", true);
        row("editRedo", false, -1, "", "Edit", true);
        row("editCut", false, -1, "", "Edit", true);
        row("editClearExpression", false, -1, "", "Edit", true);
        row("editClearHistory", false, -1, "", "Session", true);
        row("editCopyLastResult", false, -1, "", "Edit", true);
        row("editCopy", false, -1, "", "Edit", true);
        row("editPaste", false, -1, "", "Edit", true);
        row("editSelectExpression", false, -1, "", "Edit", true);
        row("editWrapSelection", false, -1, "", "Edit", true);
        row("viewConstants", true, -1, "", "View", true);
        row("viewFullScreenMode", true, -1, "", "View", true);
        row("viewFunctions", true, -1, "", "View", true);
        row("viewHistory", true, -1, "", "View", true);
        // The data values of the five keypad modes are 0, 1, 3, 4 and 5. They skip 2, so a mode
        // must be found by its data and not by its position in the group.
        row("viewKeypadDisabled", true, 0, "keypadModeGroup", "View / Keypad", true);
        row("viewKeypadBasicWide", true, 1, "keypadModeGroup", "View / Keypad", true);
        row("viewKeypadScientificWide", true, 3, "keypadModeGroup", "View / Keypad", true);
        row("viewKeypadScientificNarrow", true, 4, "keypadModeGroup", "View / Keypad", true);
        row("viewKeypadCustom", true, 5, "keypadModeGroup", "View / Keypad", false);
        // The data is the zoom in percent, the same number that the entry shows as its text, for
        // example 50 for "50%".
        row("viewKeypadZoom50", true, 50, "keypadZoomGroup", "Settings / Appearance / Keypad / Zoom", false);
        row("viewKeypadZoom75", true, 75, "keypadZoomGroup", "Settings / Appearance / Keypad / Zoom", false);
        row("viewKeypadZoom100", true, 100, "keypadZoomGroup", "Settings / Appearance / Keypad / Zoom", false);
        row("viewKeypadZoom150", true, 150, "keypadZoomGroup", "Settings / Appearance / Keypad / Zoom", false);
        row("viewKeypadZoom200", true, 200, "keypadZoomGroup", "Settings / Appearance / Keypad / Zoom", false);
        row("viewFormulaBook", true, -1, "", "View", true);
        row("viewStatusBar", true, -1, "", "View", true);
        row("viewMenuBar", true, -1, "", "View", true);
        row("viewVariables", true, -1, "", "View", true);
        row("viewBitfield", true, -1, "", "View", true);
        row("viewSplitLeft", false, -1, "", "View / Split", true);
        row("viewSplitRight", false, -1, "", "View / Split", true);
        row("viewSplitUp", false, -1, "", "View / Split", true);
        row("viewSplitDown", false, -1, "", "View / Split", true);
        row("viewClosePane", false, -1, "", "View", true);
        row("viewUserFunctions", true, -1, "", "View", true);
        row("viewUserUnits", true, -1, "", "View", true);
        row("settingsAngleUnitDegree", true, -1, "angleUnitGroup", "Settings / Angle Mode", true);
        row("settingsAngleUnitRadian", true, -1, "angleUnitGroup", "Settings / Angle Mode", true);
        row("settingsAngleUnitGradian", true, -1, "angleUnitGroup", "Settings / Angle Mode", true);
        row("settingsAngleUnitTurn", true, -1, "angleUnitGroup", "Settings / Angle Mode", true);
        row("settingsAngleUnitRevolution", true, -1, "angleUnitGroup", "Settings / Angle Mode", true);
        row("settingsBehaviorAlwaysOnTop", true, -1, "", "Settings / Window", false);
        row("settingsOpenPrivateTabOnStartup", true, -1, "", "Settings / Window", false);
        row("settingsLaunchActivate", true, 0, "subsequentLaunchGroup", "Settings / Window / On Subsequent Launch", false);
        row("settingsLaunchNewWindow", true, 1, "subsequentLaunchGroup", "Settings / Window / On Subsequent Launch", false);
        row("settingsLaunchNewTab", true, 2, "subsequentLaunchGroup", "Settings / Window / On Subsequent Launch", false);
        row("settingsBehaviorAutoAns", true, -1, "", "Settings / Editing", false);
        // The action exists and can be checked but stands in no menu. Only the finer options named
        // after it appear under Autocomplete.
        row("settingsBehaviorAutoCompletion", true, -1, "", "none", false);
        row("settingsBehaviorAutoCompletionAcceptWithEnter", true, -1, "", "Settings / Editing / Autocomplete", false);
        row("settingsBehaviorAutoCompletionBuiltInFunctions", true, -1, "", "Settings / Editing / Autocomplete", false);
        row("settingsBehaviorAutoCompletionBuiltInVariables", true, -1, "", "Settings / Editing / Autocomplete", false);
        row("settingsBehaviorAutoCompletionLongFormUnits", true, -1, "", "Settings / Editing / Autocomplete", false);
        row("settingsBehaviorAutoCompletionUserFunctions", true, -1, "", "Settings / Editing / Autocomplete", false);
        row("settingsBehaviorAutoCompletionUserVariables", true, -1, "", "Settings / Editing / Autocomplete", false);
        row("settingsBehaviorLeaveLastExpression", true, -1, "", "Settings / Editing", false);
        row("settingsBehaviorNumberFormat", false, -1, "", "Settings", false);
        row("settingsResetAll", false, -1, "", "Settings", false);
        row("settingsKeyBindings", false, -1, "", "Settings", true);
        row("settingsCustomKeypad", false, -1, "", "Settings", true);
        row("settingsDisplayZoomIn", false, -1, "", "View", true);
        row("settingsDisplayZoomOut", false, -1, "", "View", true);
        // The four navigation actions stand in no menu but can be bound to keys, so in this table
        // a binding does not depend on a menu entry.
        row("navigationNextTab", false, -1, "", "none", true);
        row("navigationPreviousTab", false, -1, "", "none", true);
        row("navigationNextFocus", false, -1, "", "none", true);
        row("navigationPreviousFocus", false, -1, "", "none", true);
        row("settingsBehaviorResultSlots", false, -1, "", "Settings / Results", false);
        row("settingsBehaviorUpDownArrowNever", true, 0, "upDownArrowGroup", "Settings / Editing / Up/Down Arrow History", false);
        row("settingsBehaviorUpDownArrowAlways", true, 1, "upDownArrowGroup", "Settings / Editing / Up/Down Arrow History", false);
        row("settingsBehaviorUpDownArrowSingleLineOnly", true, 2, "upDownArrowGroup", "Settings / Editing / Up/Down Arrow History", false);
        row("settingsBehaviorPartialResults", true, -1, "", "Settings / Results", false);
        row("settingsBehaviorSaveWindowPositionOnExit", true, -1, "", "Settings / Window", false);
        row("settingsBehaviorSyntaxHighlighting", true, -1, "", "Settings / Appearance", false);
        row("settingsEditingInputDigitGrouping", true, -1, "", "Settings / Editing", false);
        row("settingsEditingAutomaticInputAdjustments", true, -1, "", "Settings / Editing", false);
        row("settingsEditingCursorBlinking", true, -1, "", "Settings / Editing", false);
        row("settingsEditingEscapeClearsEditor", true, -1, "", "Settings / Editing", false);
        row("settingsBehaviorHoverHighlightResults", true, -1, "", "Settings / Appearance", false);
        row("settingsBehaviorDigitGroupingNone", true, 0, "digitGroupingGroup", "none", false);
        row("settingsBehaviorDigitGroupingOneSpace", true, 1, "digitGroupingGroup", "none", false);
        row("settingsBehaviorDigitGroupingTwoSpaces", true, 2, "digitGroupingGroup", "none", false);
        row("settingsBehaviorDigitGroupingThreeSpaces", true, 3, "digitGroupingGroup", "none", false);
        // Despite its name this is not a member of digitGroupingGroup: it has no group and no
        // data, and can be on together with any of the four grouping choices above.
        row("settingsBehaviorDigitGroupingIntegerPartOnly", true, -1, "", "none", false);
        row("settingsBehaviorAutoResultToClipboard", true, -1, "", "Settings / Results", false);
        row("settingsSkipClearSessionConfirmation", true, -1, "", "Settings / Results", false);
        row("settingsBehaviorSimplifyResultExpressions", true, -1, "", "Settings / Results", false);
        row("settingsBehaviorHistorySizeLimit", false, -1, "", "Session", true);
        row("settingsDisplayFont", false, -1, "", "Settings / Appearance / Input and Results", false);
        row("settingsDisplayColorSchemeCustom", false, -1, "", "Settings / Appearance", false);
        row("settingsAppearancePresetClassic", true, -1, "appearancePresetGroup", "Settings / Appearance / Style Presets", false);
        row("settingsAppearancePresetModern", true, -1, "appearancePresetGroup", "Settings / Appearance / Style Presets", false);
        row("settingsAppearancePresetHybrid", true, -1, "appearancePresetGroup", "Settings / Appearance / Style Presets", false);
        row("settingsAppearancePresetCustom", true, -1, "appearancePresetGroup", "Settings / Appearance / Style Presets", false);
        row("settingsSystemColorModeFollowSystem", true, 0, "systemColorModeGroup", "Settings / Appearance / System Color Mode", false);
        row("settingsSystemColorModeLight", true, 1, "systemColorModeGroup", "Settings / Appearance / System Color Mode", false);
        row("settingsSystemColorModeDark", true, 2, "systemColorModeGroup", "Settings / Appearance / System Color Mode", false);
        row("settingsMenuAppearanceSystem", true, 0, "menuAppearanceGroup", "Settings / Appearance / Menus", false);
        row("settingsMenuAppearanceQuarkulator", true, 1, "menuAppearanceGroup", "Settings / Appearance / Menus", false);
        row("settingsDockAppearanceSystem", true, 0, "dockAppearanceGroup", "Settings / Appearance / Docks", false);
        row("settingsDockAppearanceQuarkulator", true, 1, "dockAppearanceGroup", "Settings / Appearance / Docks", false);
        row("settingsStatusBarAppearanceSystem", true, 0, "statusBarAppearanceGroup", "Settings / Appearance / Status Bar", false);
        row("settingsStatusBarAppearanceQuarkulator", true, 1, "statusBarAppearanceGroup", "Settings / Appearance / Status Bar", false);
        row("settingsToolTipAppearanceSystem", true, 0, "toolTipAppearanceGroup", "Settings / Appearance / Tooltips", false);
        row("settingsToolTipAppearanceQuarkulator", true, 1, "toolTipAppearanceGroup", "Settings / Appearance / Tooltips", false);
        // Classic carries 1 and Modern 0, the reverse of their order in the menu. The editor
        // display pair below does the same, so the position cannot stand in for the data.
        row("settingsKeypadAppearanceClassic", true, 1, "keypadAppearanceGroup", "Settings / Appearance / Keypad", false);
        row("settingsKeypadAppearanceModern", true, 0, "keypadAppearanceGroup", "Settings / Appearance / Keypad", false);
        row("settingsEditorDisplayClassic", true, 1, "editorDisplayGroup", "Settings / Appearance / Input and Results", false);
        row("settingsEditorDisplayModern", true, 0, "editorDisplayGroup", "Settings / Appearance / Input and Results", false);
        row("settingsLanguage", false, -1, "", "Settings", false);
        row("settingsRadixCharComma", true, -1, "radixCharGroup", "none", false);
        row("settingsRadixCharDefault", true, -1, "radixCharGroup", "none", false);
        row("settingsRadixCharDot", true, -1, "radixCharGroup", "none", false);
        row("settingsRadixCharBoth", true, -1, "radixCharGroup", "none", false);
        row("settingsResultFormat0Digits", true, -1, "precisionGroup", "Precision", true);
        row("settingsResultFormat15Digits", true, -1, "precisionGroup", "Precision", true);
        row("settingsResultFormat2Digits", true, -1, "precisionGroup", "Precision", true);
        row("settingsResultFormat3Digits", true, -1, "precisionGroup", "Precision", true);
        row("settingsResultFormat50Digits", true, -1, "precisionGroup", "Precision", true);
        row("settingsResultFormat8Digits", true, -1, "precisionGroup", "Precision", true);
        // The only member of precisionGroup that takes no key binding; the fixed digit counts and
        // the automatic precision can all be bound.
        row("settingsResultFormatCustomDigits", true, -1, "precisionGroup", "Precision", false);
        // The data of the rounding modes is neither consecutive nor in order, and is compared
        // exactly as written. The two unit notation entries further down are like this too.
        row("settingsResultRoundingHalfAwayFromZero", true, 97, "roundingModeGroup", "Settings / Results / Rounding Mode", false);
        row("settingsResultRoundingHalfEven", true, 101, "roundingModeGroup", "Settings / Results / Rounding Mode", false);
        row("settingsResultRoundingTowardZero", true, 122, "roundingModeGroup", "Settings / Results / Rounding Mode", false);
        row("settingsResultRoundingTowardPositiveInfinity", true, 112, "roundingModeGroup", "Settings / Results / Rounding Mode", false);
        row("settingsResultRoundingTowardNegativeInfinity", true, 109, "roundingModeGroup", "Settings / Results / Rounding Mode", false);
        row("settingsResultFormatAutoPrecision", true, -1, "precisionGroup", "Precision", true);
        row("settingsResultFormatBinary", true, -1, "resultFormatGroup", "Notation", true);
        row("settingsResultFormatEngineering", true, -1, "resultFormatGroup", "Notation / Decimal", true);
        // A toggle of its own between the result formats: it has no group, so it stays on or off
        // whichever format is checked.
        row("settingsRemoveTrailingZeroes", true, -1, "", "Settings / Results", false);
        row("settingsResultFormatFixed", true, -1, "resultFormatGroup", "Notation / Decimal", true);
        row("settingsResultFormatGeneral", true, -1, "resultFormatGroup", "Notation / Decimal", true);
        row("settingsResultFormatHexadecimal", true, -1, "resultFormatGroup", "Notation", true);
        row("settingsResultFormatOctal", true, -1, "resultFormatGroup", "Notation", true);
        row("settingsResultFormatRational", true, -1, "resultFormatGroup", "Notation", true);
        row("settingsResultFormatScientific", true, -1, "resultFormatGroup", "Notation / Decimal", true);
        row("settingsResultFormatCartesian", true, -1, "complexFormGroup", "Settings / Results / Complex Form", false);
        row("settingsResultFormatPolar", true, -1, "complexFormGroup", "Settings / Results / Complex Form", false);
        row("settingsResultFormatTrigonometric", true, -1, "complexFormGroup", "Settings / Results / Complex Form", false);
        row("settingsResultFormatCis", true, -1, "complexFormGroup", "Settings / Results / Complex Form", false);
        row("settingsResultFormatPolarAngle", true, -1, "complexFormGroup", "Settings / Results / Complex Form", false);
        row("settingsImaginaryUnitI", true, -1, "imaginaryUnitGroup", "Settings / Results / Imaginary Unit", false);
        row("settingsImaginaryUnitJ", true, -1, "imaginaryUnitGroup", "Settings / Results / Imaginary Unit", false);
        row("settingsResultFormatSexagesimal", true, -1, "resultFormatGroup", "Notation", true);
        row("settingsUnitNegativeExponentSuperscript", true, 115, "unitNotationGroup", "Settings / Results / Unit Notation", false);
        row("settingsUnitNegativeExponentFraction", true, 102, "unitNotationGroup", "Settings / Results / Unit Notation", false);
        row("helpManual", false, -1, "", "Help", true);
        row("helpUpdates", false, -1, "", "Help", true);
        row("helpFeedback", false, -1, "", "Help", false);
        row("helpCommunity", false, -1, "", "Help", false);
        row("helpSource", false, -1, "", "Help", false);
        row("helpDonate", false, -1, "", "Help", false);
        row("helpAbout", false, -1, "", "Help", false);
        row("helpDiagnostics", false, -1, "", "Help", false);
        row("contextHelp", false, -1, "", "Help", true);
    }

    // Checks one row against the built table. The binding flag is tested from three sides: the
    // registry's map of bindable actions, the stored default shortcuts on the action, and the
    // KeyBindings rule for the id.
    void actionRow()
    {
        QFETCH(QString, id);
        QFETCH(bool, checkable);
        QFETCH(int, data);
        QFETCH(QString, group);
        QFETCH(QString, menu);
        QFETCH(bool, bind);
        // Static, so that the first row builds the window and the other 169 reuse it. The rows
        // must therefore only read: an action checked by one row would break the unchecked test of
        // a later one.
        static Built built;
        QAction *action = built.registry->action(id);
        QVERIFY(action);
        QCOMPARE(action->property("keyBindingId").toString(), id);
        QCOMPARE(action->isCheckable(), checkable);
        QCOMPARE(action->isChecked(), false);
        // Absence needs a check of its own, because toInt() on an invalid variant gives 0 and
        // would look like an action whose data is 0.
        if (data < 0)
            QVERIFY(!action->data().isValid());
        else
            QCOMPARE(action->data().toInt(), data);
        // Stays empty when no group holds the action, which matches the empty string in the table.
        // An action belongs to at most one QActionGroup, so the loop cannot find two.
        QString groupName;
        for (const ActionTable::GroupRow &g : ActionTable::groupRows())
            if (built.registry->group(QString::fromLatin1(g.name))->actions().contains(action))
                groupName = QString::fromLatin1(g.name);
        QCOMPARE(groupName, group);
        QCOMPARE(menuPathOf(*built.registry, action), menu);
        // For an id that is not in the map, value() gives a null pointer. As action is known to be
        // non-null here, the comparison is then false, which is what an unbindable row expects.
        QCOMPARE(built.registry->keyBindingActions().value(id) == action, bind);
        QCOMPARE(action->property("defaultShortcuts").isValid(), bind);
        QCOMPARE(KeyBindings::isCustomizable(id), bind);
    }

    // Holds the totals that the row tests cannot see, such as an action added to the code without
    // a row in the expected table.
    void counts()
    {
        Built built;
        int withId = 0;
        int checkable = 0;
        // Direct children only, because each menu also owns an action for its own title further
        // down the tree. The id property then leaves out the colour scheme actions, which carry
        // none.
        for (QAction *action : built.window.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
            if (action->property("keyBindingId").isValid()) {
                ++withId;
                checkable += action->isCheckable();
            }
        }
        // The same total is reached in two ways, through the window's children and through the
        // registry's map, so an action made but not entered in the map shows up as a difference.
        QCOMPARE(withId, 170);
        QCOMPARE(built.registry->actions().size(), 170);
        // These are the 79 members of the groups other than the colour schemes, whose sizes
        // groups_data() lists, and the 35 independent toggles counted in togglesIndependent().
        QCOMPARE(checkable, 114);
        // Together with the 94 fixed ids counted below this makes up the 170 actions: 76 + 94 =
        // 170.
        QCOMPARE(built.registry->keyBindingActions().size(), 76);
        // Of the 96 fixed ids, 94 name actions of the table and two the
        // editor's own commands.
        int fixed = 0;
        for (const ActionTable::ActionRow &row : ActionTable::actionRows())
            fixed += !KeyBindings::isCustomizable(QString::fromLatin1(row.id));
        QCOMPARE(fixed, 94);
        for (const char *id : {"editorComplete", "editorEvaluate"}) {
            QVERIFY(!KeyBindings::isCustomizable(QString::fromLatin1(id)));
            QVERIFY(!ActionTable::findAction(QString::fromLatin1(id)));
        }
    }

    // Most actions have no object name. The map lists the exceptions, and for any other id value()
    // gives an empty string, so a name added by accident fails as well as a changed one.
    void objectNames()
    {
        Built built;
        const QMap<QString, QString> expected{
            {"sessionClear", "ClearSessionAction"},
            {"settingsLaunchActivate", "SubsequentLaunchActivateAction"},
            {"settingsLaunchNewWindow", "SubsequentLaunchNewWindowAction"},
            {"settingsLaunchNewTab", "SubsequentLaunchNewTabAction"},
            {"settingsBehaviorAutoCompletionAcceptWithEnter", "AutoCompletionAcceptWithEnterAction"},
            {"settingsResetAll", "ResetAllSettingsAction"},
            {"settingsCustomKeypad", "EditCustomKeypadAction"},
            {"settingsEditingAutomaticInputAdjustments", "AutomaticInputAdjustmentsAction"},
            {"settingsEditingInputDigitGrouping", "InputDigitGroupingAction"},
            {"settingsEditingCursorBlinking", "CursorBlinkingAction"},
            {"settingsEditingEscapeClearsEditor", "EscapeClearsEditorAction"},
            {"settingsSkipClearSessionConfirmation", "SkipClearSessionConfirmationAction"},
            {"settingsRemoveTrailingZeroes", "RemoveTrailingZeroesAction"},
            {"helpDiagnostics", "AppDiagnosticsAction"},
        };
        for (auto it = built.registry->actions().cbegin(); it != built.registry->actions().cend(); ++it)
            QCOMPARE(it.value()->objectName(), expected.value(it.key()));
        // The same scheme for menus: a menu that is missing from this map is expected to have an
        // empty object name.
        const QMap<QString, QString> menuNames{
            {"appearancePresetMenu", "AppearancePresetMenu"}, {"systemColorModeMenu", "SystemColorModeMenu"},
            {"menuAppearanceMenu", "MenuAppearanceMenu"},     {"dockAppearanceMenu", "DockAppearanceMenu"},
            {"editorDisplayStyleMenu", "EditorDisplayStyleMenu"},
            {"keypadAppearanceMenu", "KeypadAppearanceMenu"},
            {"statusBarAppearanceMenu", "StatusBarAppearanceMenu"},
            {"toolTipAppearanceMenu", "ToolTipAppearanceMenu"},
            {"subsequentLaunchMenu", "SubsequentLaunchMenu"},
        };
        int menus = 0;
        for (const ActionTable::MenuRow &row : ActionTable::menuRows()) {
            const QString name = QString::fromLatin1(row.name);
            QMenu *menu = built.registry->menu(name);
            // Returns before the null pointer is used on the next line, and prints the name of the
            // menu that could not be found.
            QVERIFY2(menu, row.name);
            QCOMPARE(menu->objectName(), menuNames.value(name));
            ++menus;
        }
        QCOMPARE(menus, 32);
        // The search goes through all levels below the window, so nested menus count too. Equal
        // totals mean that the window holds no menu beyond those of the table.
        QCOMPARE(built.window.findChildren<QMenu *>().size(), 32);
    }

    void roles()
    {
        Built built;
        // By default Qt may move an entry into the application menu on macOS judging by its text;
        // NoRole keeps this one in the Help menu.
        QCOMPARE(built.registry->action(QStringLiteral("helpDiagnostics"))->menuRole(), QAction::NoRole);
        // The custom preset is the one action of the table that starts disabled.
        // customPresetCheckedInCodeOnly() shows what follows from that.
        for (QAction *action : built.registry->actions())
            QCOMPARE(action->isEnabled(), action != built.registry->action(QStringLiteral("settingsAppearancePresetCustom")));
    }

    // The 22 groups in order with their sizes; at most one member checked.
    void groups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        // The size of the colour scheme group depends on the schemes found at run time, so it is
        // worked out here while the other sizes are fixed.
        const int schemes = int(ColorScheme::availableNames().size());
        const QList<QPair<const char *, int>> expected{
            {"subsequentLaunchGroup", 3}, {"resultFormatGroup", 9},     {"complexFormGroup", 5},
            {"imaginaryUnitGroup", 2},    {"radixCharGroup", 4},        {"precisionGroup", 8},
            {"roundingModeGroup", 5},     {"angleUnitGroup", 5},        {"colorSchemeGroup", schemes},
            {"appearancePresetGroup", 4}, {"systemColorModeGroup", 3},  {"menuAppearanceGroup", 2},
            {"dockAppearanceGroup", 2},   {"statusBarAppearanceGroup", 2}, {"toolTipAppearanceGroup", 2},
            {"keypadAppearanceGroup", 2}, {"editorDisplayGroup", 2},    {"digitGroupingGroup", 4},
            {"upDownArrowGroup", 3},      {"keypadModeGroup", 5},       {"keypadZoomGroup", 5},
            {"unitNotationGroup", 2},
        };
        // Checked before the loop, which indexes groupRows() once for each expected entry; a
        // failure returns here, so a shorter table is not read past its end.
        QCOMPARE(qsizetype(expected.size()), qsizetype(ActionTable::groupRows().size()));
        int i = 0;
        for (const auto &[name, size] : expected) {
            // Compares by position, so the order of the groups in the table is part of what is
            // tested, not only their names.
            QCOMPARE(QString::fromLatin1(ActionTable::groupRows()[i++].name), QString::fromLatin1(name));
            QTest::newRow(name) << QString::fromLatin1(name) << size;
        }
    }

    void groups()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        // Each row gets a fresh table, because the loop below leaves the last member of the group
        // checked.
        Built built;
        QActionGroup *group = built.registry->group(name);
        QVERIFY(group);
        QCOMPARE(group->parent(), &built.window);
        QCOMPARE(int(group->actions().size()), size);
        QVERIFY(group->isExclusive());
        const auto checkedCount = [group] {
            return std::count_if(group->actions().cbegin(), group->actions().cend(),
                                 [](const QAction *a) { return a->isChecked(); });
        };
        QCOMPARE(checkedCount(), 0);
        // Each member is checked in turn without unchecking the one before. The count can stay at
        // 1 only if the exclusive group does that itself. setChecked() works on disabled members
        // too, so the custom preset takes part.
        for (QAction *member : group->actions()) {
            member->setChecked(true);
            QCOMPARE(checkedCount(), 1);
            QVERIFY(member->isChecked());
        }
        // Triggering the checked member leaves it checked.
        if (!group->actions().isEmpty()) {
            // The loop has just checked this member. A trigger would flip a toggle without a
            // group, but an exclusive group does not let its checked member be switched off that
            // way.
            QAction *last = group->actions().constLast();
            // Triggering a disabled action does nothing, so the step would prove nothing for one.
            if (last->isEnabled()) {
                last->trigger();
                QVERIFY(last->isChecked());
            }
        }
    }

    // The custom preset shows a state: checkable in code, never by the user.
    void customPresetCheckedInCodeOnly()
    {
        Built built;
        QAction *classic = built.registry->action(QStringLiteral("settingsAppearancePresetClassic"));
        QAction *custom = built.registry->action(QStringLiteral("settingsAppearancePresetCustom"));
        classic->setChecked(true);
        // The action is disabled and trigger() has no effect on a disabled action, so the classic
        // preset keeps its check mark.
        custom->trigger();
        QVERIFY(classic->isChecked());
        QVERIFY(!custom->isChecked());
        // setChecked() does not look at the enabled state. Code can thus show the custom state,
        // and the exclusive group then unchecks the classic preset.
        custom->setChecked(true);
        QVERIFY(custom->isChecked());
        QVERIFY(!classic->isChecked());
    }

    // The independent toggles do not affect each other.
    void togglesIndependent()
    {
        // An independent toggle is recognised by what it lacks: it is checkable and has no action
        // group.
        Built built;
        QList<QAction *> toggles;
        for (QAction *action : built.registry->actions())
            if (action->isCheckable() && !action->actionGroup())
                toggles << action;
        // This is the 114 checkable actions of counts() less the 79 that belong to a group.
        QCOMPARE(toggles.size(), 35);
        // Two loops are needed: all toggles are switched on first and checked afterwards. Checking
        // each one right after setting it would miss a toggle that switches off an earlier one.
        for (QAction *toggle : std::as_const(toggles))
            toggle->setChecked(true);
        for (QAction *toggle : std::as_const(toggles))
            QVERIFY(toggle->isChecked());
    }

    void colorSchemeActions_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("texts");
        // Without schemes the group still exists and is simply empty, which the comparison of the
        // two action lists covers.
        QTest::newRow("none") << QStringList() << QStringList();
        // A name no scheme file answers to is listed under its entry.
        QTest::newRow("unknown") << QStringList{QStringLiteral("No Such Scheme")}
                                 << QStringList{QStringLiteral("No Such Scheme")};
        const QStringList available = ColorScheme::availableNames();
        QStringList loaded;
        // The expected text is the name stored in the scheme, or the listed name when the loaded
        // scheme has none, the same fallback that the "unknown" row tests.
        for (const QString &name : available)
            loaded << (ColorScheme::load(name).name.isEmpty() ? name : ColorScheme::load(name).name);
        QTest::newRow("available") << available << loaded;
    }

    void colorSchemeActions()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, texts);
        Built built(false, names);
        const QList<QAction *> &actions = built.registry->colorSchemeActions();
        QCOMPARE(int(actions.size()), int(names.size()));
        // The lists are compared as a whole, so the group has to hold the same actions in the same
        // order as colorSchemeActions().
        QCOMPARE(built.registry->group(QStringLiteral("colorSchemeGroup"))->actions(), actions);
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->text(), texts[i]);
            // The data keeps the name under which the scheme was listed, which may differ from the
            // text shown. That name, not the text, is what ColorScheme::load() is given in the
            // data rows.
            QCOMPARE(actions[i]->data().toString(), names[i]);
            QVERIFY(actions[i]->isCheckable());
            // Without an id the scheme actions stay out of the 170 and out of the key bindings,
            // however many schemes there are.
            QVERIFY(!actions[i]->property("keyBindingId").isValid());
            QCOMPARE(menuPathOf(*built.registry, actions[i]), QStringLiteral("none"));
        }
        // A retranslation leaves the scheme names alone.
        built.registry->retranslateActions(false);
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions[i]->text(), texts[i]);
    }

    // The menu bar and the menus' entries with separators and sub-menus.
    void menuTree_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entries");
        // The compiler joins these string pieces, so the space at the end of a piece is what
        // separates two ids. Dropping it would run them together and fail the row.
        QTest::newRow("session") << "sessionMenu"
                                 << "sessionNewTab sessionNewPrivate sessionNewWindow | sessionOpen sessionRename "
                                    "sessionClone sessionConvertPrivacy editClearHistory | sessionImport >E&xport "
                                    "sessionOpenSessionsFolder | settingsBehaviorHistorySizeLimit | sessionClose "
                                    "sessionReopen | sessionQuit";
        QTest::newRow("export") << "exportMenu" << "sessionExportJson sessionExportPlainText sessionExportHtml";
        QTest::newRow("edit") << "editMenu"
                              << "editUndo editRedo | editCut editCopy editPaste editCopyLastResult | "
                                 "editSelectExpression editWrapSelection editClearExpression | sessionClear";
        // Sub-menus are compared by title here, mnemonic included, so renaming one or moving its
        // "&" changes the rows of the menu above it and not only the title.
        QTest::newRow("view") << "viewMenu"
                              << ">&Keypad viewStatusBar | viewFormulaBook viewConstants viewFunctions | "
                                 "viewVariables viewUserFunctions viewUserUnits | viewHistory viewBitfield | "
                                 ">S&plit viewClosePane | settingsDisplayZoomIn settingsDisplayZoomOut | "
                                 "viewMenuBar viewFullScreenMode";
        QTest::newRow("settings") << "settingsMenu"
                                  << "settingsBehaviorNumberFormat settingsLanguage | >&Appearance >&Editing "
                                     ">&Results >Angle &Mode >&Window | sessionImportUserDefinitions "
                                     "settingsKeyBindings settingsCustomKeypad | settingsResetAll";
        QTest::newRow("appearance")
            << "appearanceMenu"
            << "settingsDisplayColorSchemeCustom >Style &Presets >System &Color Mode | >&Menus >&Docks "
               ">&Input and Results >&Keypad >&Status Bar >T&ooltips | settingsBehaviorSyntaxHighlighting "
               "settingsBehaviorHoverHighlightResults";
        QTest::newRow("keypad appearance") << "keypadAppearanceMenu"
                                           << "settingsKeypadAppearanceClassic settingsKeypadAppearanceModern | "
                                              ">&Zoom";
        QTest::newRow("editor display") << "editorDisplayStyleMenu"
                                        << "settingsEditorDisplayClassic settingsEditorDisplayModern | "
                                           "settingsDisplayFont";
        QTest::newRow("editing") << "editingMenu"
                                 << "settingsEditingAutomaticInputAdjustments settingsBehaviorAutoAns "
                                    "settingsEditingInputDigitGrouping settingsEditingCursorBlinking "
                                    "settingsEditingEscapeClearsEditor settingsBehaviorLeaveLastExpression | "
                                    ">A&utocomplete >Up/Down Arrow History";
        QTest::newRow("autocomplete") << "autocompleteMenu"
                                      << "settingsBehaviorAutoCompletionAcceptWithEnter | "
                                         "settingsBehaviorAutoCompletionBuiltInFunctions "
                                         "settingsBehaviorAutoCompletionBuiltInVariables "
                                         "settingsBehaviorAutoCompletionLongFormUnits "
                                         "settingsBehaviorAutoCompletionUserFunctions "
                                         "settingsBehaviorAutoCompletionUserVariables";
        QTest::newRow("results") << "resultsMenu"
                                 << "settingsBehaviorResultSlots settingsRemoveTrailingZeroes | >Rounding Mode "
                                    ">&Complex Form >&Imaginary Unit >Unit Notation | settingsBehaviorPartialResults "
                                    "settingsBehaviorSimplifyResultExpressions settingsBehaviorAutoResultToClipboard "
                                    "settingsSkipClearSessionConfirmation";
        // This is the menu off Wayland; waylandLeavesOutAlwaysOnTop() expects the same entries
        // without the last one.
        QTest::newRow("window") << "windowMenu"
                                << ">On Subsequent Launch settingsOpenPrivateTabOnStartup "
                                   "settingsBehaviorSaveWindowPositionOnExit settingsBehaviorAlwaysOnTop";
        QTest::newRow("notation") << "notationMenu"
                                  << ">&Decimal settingsResultFormatRational settingsResultFormatBinary "
                                     "settingsResultFormatOctal settingsResultFormatHexadecimal "
                                     "settingsResultFormatSexagesimal";
        QTest::newRow("precision") << "precisionMenu"
                                   << "settingsResultFormatAutoPrecision settingsResultFormat0Digits "
                                      "settingsResultFormat2Digits settingsResultFormat3Digits "
                                      "settingsResultFormat8Digits settingsResultFormat15Digits "
                                      "settingsResultFormat50Digits | settingsResultFormatCustomDigits";
        QTest::newRow("help") << "helpMenu"
                              << "helpManual contextHelp | helpCommunity helpFeedback helpSource helpDonate | "
                                 "helpUpdates helpDiagnostics helpAbout";
    }

    void menuTree()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entries);
        Built built;
        // A separator that is missing, doubled or left at the end shows in the joined text,
        // because each one contributes its own "|".
        QCOMPARE(entriesOf(built.registry->menu(menu)).join(QLatin1Char(' ')), entries);
    }

    void menuBar()
    {
        Built built;
        QStringList titles;
        for (QAction *entry : built.window.menuBar()->actions())
            titles << entry->text();
        // The parentheses around the list are needed: QCOMPARE is a macro and would take the
        // commas inside the braces as separators of its arguments.
        QCOMPARE(titles, (QStringList{"&Session", "&Edit", "&View", "Se&ttings", "&Help"}));
        // The menus live on the window too, so their shortcuts work with the
        // bar hidden.
        for (QAction *entry : built.window.menuBar()->actions())
            QVERIFY(built.window.actions().contains(entry));
        // These two menus are not in the bar. They are children of the window itself, which is why
        // the paths of their entries start at "Notation" and "Precision".
        for (const char *name : {"notationMenu", "precisionMenu"}) {
            QMenu *menu = built.registry->menu(QString::fromLatin1(name));
            QCOMPARE(menu->parent(), &built.window);
            QVERIFY(!menu->isVisible());
        }
        // Only the editing and autocompletion options show tool tips.
        for (const ActionTable::MenuRow &row : ActionTable::menuRows()) {
            const QString name = QString::fromLatin1(row.name);
            // Compared for all menus of the table, so a tool tip switch turned on in a third menu
            // fails just like one missing from these two.
            QCOMPARE(built.registry->menu(name)->toolTipsVisible(),
                     name == u"editingMenu" || name == u"autocompleteMenu");
        }
    }

    // On Wayland no window may ask to stay on top: the entry is left out.
    void waylandLeavesOutAlwaysOnTop()
    {
        Built wayland(true);
        // The action itself is still made on Wayland, so looking it up by id works there as well;
        // only the menu entry is missing, and its path becomes "none".
        QAction *onTop = wayland.registry->action(QStringLiteral("settingsBehaviorAlwaysOnTop"));
        QVERIFY(onTop);
        QCOMPARE(entriesOf(wayland.registry->menu(QStringLiteral("windowMenu"))).join(QLatin1Char(' ')),
                 QStringLiteral(">On Subsequent Launch settingsOpenPrivateTabOnStartup "
                                "settingsBehaviorSaveWindowPositionOnExit"));
        QCOMPARE(menuPathOf(*wayland.registry, onTop), QStringLiteral("none"));
    }

    // Compiled-in shortcuts; the platform's standard keys come from Qt.
    void shortcuts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<QKeySequence>>("expected");
        // Qt's lists for standard keys differ between platforms, so the expected values are asked
        // from Qt at run time instead of being written out.
        const auto keys = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
        const auto one = [](QKeyCombination c) { return QList<QKeySequence>{QKeySequence(c)}; };
        // New Tab takes the keys of AddTab first and then those of New that are not yet in the
        // list. Where AddTab is Ctrl+T and New is Ctrl+N, the result is Ctrl+T, Ctrl+N; a key
        // found in both is kept once.
        QList<QKeySequence> newTab = keys(QKeySequence::AddTab);
        for (const QKeySequence &s : keys(QKeySequence::New))
            if (!newTab.contains(s))
                newTab << s;
        QTest::newRow("new tab") << "sessionNewTab" << newTab;
        QTest::newRow("open") << "sessionOpen" << keys(QKeySequence::Open);
        QTest::newRow("close") << "sessionClose" << keys(QKeySequence::Close);
        QTest::newRow("undo") << "editUndo" << keys(QKeySequence::Undo);
        QTest::newRow("redo") << "editRedo" << keys(QKeySequence::Redo);
        QTest::newRow("cut") << "editCut" << keys(QKeySequence::Cut);
        QTest::newRow("clear history") << "sessionClear" << one(Qt::CTRL | Qt::Key_L);
        QTest::newRow("quit") << "sessionQuit" << one(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("copy") << "editCopy" << one(Qt::CTRL | Qt::Key_C);
        QTest::newRow("wrap") << "editWrapSelection"
                              << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_ParenLeft),
                                                     QKeySequence(Qt::CTRL | Qt::Key_ParenRight)};
        QTest::newRow("history dock") << "viewHistory" << one(Qt::CTRL | Qt::Key_7);
        QTest::newRow("bit field dock") << "viewBitfield" << one(Qt::CTRL | Qt::Key_8);
        QTest::newRow("binary") << "settingsResultFormatBinary" << one(QKeyCombination(Qt::Key_F10));
        QTest::newRow("previous focus") << "navigationPreviousFocus" << one(Qt::SHIFT | Qt::Key_F6);
        // After the C++ escape the text holds a single backslash, so this is Ctrl together with
        // the backslash key.
        QTest::newRow("split right") << "viewSplitRight"
                                     << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+\\"),
                                                                         QKeySequence::NativeText)};
        QTest::newRow("zoom in") << "settingsDisplayZoomIn" << one(Qt::SHIFT | Qt::Key_Up);
        QTest::newRow("zoom out") << "settingsDisplayZoomOut" << one(Qt::SHIFT | Qt::Key_Down);
        // An empty list is an expectation like any other: the action must have no shortcut. This
        // id and the next are among those that cannot be bound.
        QTest::newRow("import") << "sessionImport" << QList<QKeySequence>();
        QTest::newRow("about") << "helpAbout" << QList<QKeySequence>();
    }

    void shortcuts()
    {
        QFETCH(QString, id);
        QFETCH(QList<QKeySequence>, expected);
        Built built;
        QAction *action = built.registry->action(id);
        // The order within the list counts, since Qt treats the first sequence as the primary one.
        QCOMPARE(action->shortcuts(), expected);
        // Before any override the stored defaults and the active shortcuts have to agree. Actions
        // that cannot be bound have no such property, as actionRow() checks.
        if (KeyBindings::isCustomizable(id))
            QCOMPARE(action->property("defaultShortcuts").value<QList<QKeySequence>>(), expected);
        // New Tab holds each sequence once, AddTab's first.
        if (id == u"sessionNewTab")
            QCOMPARE(QSet<QKeySequence>(expected.cbegin(), expected.cend()).size(), expected.size());
    }

    // Window-wide registered actions live on the window; the editor's zoom
    // pair acts only inside the editor; unregistered actions never do.
    void shortcutContexts()
    {
        Built built;
        // These are the actions added to the window as a widget, not its children: each action of
        // the table is a child, but only some are added.
        const QList<QAction *> onWindow = built.window.actions();
        for (auto it = built.registry->actions().cbegin(); it != built.registry->actions().cend(); ++it) {
            // The prefix fits just settingsDisplayZoomIn and settingsDisplayZoomOut among the ids;
            // the keypad's zoom ids start with viewKeypadZoom.
            const bool zoom = it.key().startsWith(u"settingsDisplayZoom");
            const bool registered = built.registry->keyBindingActions().contains(it.key());
            // A widget shortcut works only while the widget holding the action has the focus, so
            // Shift+Up and Shift+Down are not taken from the rest of the window.
            QCOMPARE(it.value()->shortcutContext(), zoom ? Qt::WidgetShortcut : Qt::WindowShortcut);
            QCOMPARE(onWindow.contains(it.value()), registered && !zoom);
        }
    }

    // Overrides reach only registered actions.
    void overridesApplyToRegisteredOnly()
    {
        Built built;
        // An override maps an id to its list of sequences. The first two ids cannot be bound, the
        // third gets a new key, and the last has an empty list, which takes its shortcut away.
        const KeyBindings::Overrides overrides{{QStringLiteral("sessionImport"), {QStringLiteral("Ctrl+I")}},
                                               {QStringLiteral("helpAbout"), {QStringLiteral("F12")}},
                                               {QStringLiteral("sessionClear"), {QStringLiteral("Ctrl+K")}},
                                               {QStringLiteral("sessionQuit"), {}}};
        built.registry->applyShortcuts(overrides);
        QVERIFY(built.registry->action(QStringLiteral("sessionImport"))->shortcuts().isEmpty());
        QVERIFY(built.registry->action(QStringLiteral("helpAbout"))->shortcuts().isEmpty());
        // The override replaces the default instead of adding to it: Ctrl+L is gone and only
        // Ctrl+K is left.
        QCOMPARE(built.registry->action(QStringLiteral("sessionClear"))->shortcuts(),
                 QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_K)});
        // An empty list is not the same as an id missing from the overrides: the first means no
        // shortcut, the second the default one.
        QVERIFY(built.registry->action(QStringLiteral("sessionQuit"))->shortcuts().isEmpty());
        // Overrides do not add up between calls. With an empty map each bindable action is back at
        // its default, so Quit has Ctrl+Q again.
        built.registry->applyShortcuts({});
        QCOMPARE(built.registry->action(QStringLiteral("sessionQuit"))->shortcuts(),
                 QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)});
    }

    // Texts without a catalogue are the source texts; a tool tip not set
    // is the text without mnemonic and trailing dots.
    void texts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        QTest::newRow("html") << "sessionExportHtml" << "&HTML" << "HTML" << "";
        // The ids and the texts cross over here: sessionClear reads "Clear &History", while
        // editClearHistory in the next row reads "R&eset". Go by the id when looking for the
        // action behind an entry.
        QTest::newRow("clear history") << "sessionClear" << "Clear &History" << "Clear History" << "";
        QTest::newRow("reset") << "editClearHistory" << "R&eset" << "Reset" << "";
        // A doubled ampersand stands for a visible one. The derived tool tip therefore turns "&&"
        // into "&" and drops the three dots at the end.
        QTest::newRow("slots") << "settingsBehaviorResultSlots" << "Notation && Precision..."
                               << "Notation & Precision" << "";
        QTest::newRow("auto ans") << "settingsBehaviorAutoAns" << "Auto-Insert a&ns"
                                  << "If a new expression starts with +, -, *, or /, Quarkulator inserts \"ans\" first."
                                  << "If a new expression starts with +, -, *, or /, Quarkulator inserts \"ans\" first.";
        QTest::newRow("digit grouping") << "settingsEditingInputDigitGrouping" << "Group Digits in &Input"
                                        << "Group input digits using the selected number format." << "";
        // Only the status tip is set for this action, so its tool tip still comes from the text.
        QTest::newRow("modern preset") << "settingsAppearancePresetModern" << "&Modern" << "Modern"
                                       << "Use the Quarkulator theme in all parts of the window";
        // The escapes are a raised dot and a superscript minus one. Neither is ASCII, so the row
        // also checks that such characters come through the table unharmed.
        QTest::newRow("exponent") << "settingsUnitNegativeExponentSuperscript"
                                  << QString::fromUtf16(u"&Exponential (m\u00B7s\u207B\u00B9)")
                                  << QString::fromUtf16(u"Exponential (m\u00B7s\u207B\u00B9)") << "";
        QTest::newRow("cis") << "settingsResultFormatCis" << "Cis" << "Cis" << "";
        QTest::newRow("privacy") << "sessionConvertPrivacy" << "Make Private..." << "Make Private" << "";
        QTest::newRow("keypad off") << "viewKeypadDisabled" << "&Disable" << "Disable" << "";
    }

    void texts()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        Built built;
        QAction *action = built.registry->action(id);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(action->statusTip(), statusTip);
    }

    // Two texts depend on state, the privacy entry and the keypad's disable entry. Each can be
    // updated alone, and a full retranslation has to arrive at the text that fits the state.
    void statefulTexts()
    {
        Built built;
        QAction *privacy = built.registry->action(QStringLiteral("sessionConvertPrivacy"));
        built.registry->retranslateActions(true);
        QCOMPARE(privacy->text(), QStringLiteral("Keep"));
        built.registry->updatePrivacyText(false);
        QCOMPARE(privacy->text(), QStringLiteral("Make Private..."));
        QAction *keypadOff = built.registry->action(QStringLiteral("viewKeypadDisabled"));
        keypadOff->setChecked(true);
        // The bare registry is told to refresh the text here. In a main window the text follows
        // the check mark without such a call, as keypadDisabledTextFollowsState() shows.
        built.registry->updateKeypadDisabledText();
        QCOMPARE(keypadOff->text(), QStringLiteral("&Disabled"));
        // Retranslating must not fall back to the unchecked text: the entry is still checked, so
        // it stays "&Disabled".
        built.registry->retranslateActions(false);
        QCOMPARE(keypadOff->text(), QStringLiteral("&Disabled"));
    }

    // Every text goes through the translator, except the ten literals.
    void everyTextTranslated()
    {
        // Built before the translator is installed, so all texts start unmarked. One that the two
        // steps below fail to set again keeps its old form and is found.
        Built built;
        MarkingTranslator marker;
        QVERIFY(QCoreApplication::installTranslator(&marker));
        built.registry->retitleMenus();
        built.registry->retranslateActions(false);
        // The marked texts are already stored in the actions and menus, so the translator can go
        // before the checks, which leave the function early when they fail.
        QCoreApplication::removeTranslator(&marker);

        const QStringList literals{"&HTML", "JSON", "50%", "75%", "100%", "150%", "200%", "Cis", "&i", "&j"};
        QCOMPARE(ActionTable::literalTexts(), literals);
        QStringList unmarked;
        // Scheme names are not translated either, but their actions are outside this collection
        // and so do not need to be among the literals.
        for (QAction *action : built.registry->actions()) {
            if (!action->text().startsWith(u'<'))
                unmarked << action->text();
            // Status tips are optional, so empty ones are skipped; those that are set have no
            // literals among them and must all be marked.
            if (!action->statusTip().isEmpty())
                QVERIFY2(action->statusTip().startsWith(u'<'), qPrintable(action->statusTip()));
        }
        // The actions come in the order of their collection, the literals in the order of the
        // table. Sorting both makes the comparison independent of order, while an extra or
        // repeated text still fails.
        std::sort(unmarked.begin(), unmarked.end());
        QStringList sortedLiterals = literals;
        std::sort(sortedLiterals.begin(), sortedLiterals.end());
        QCOMPARE(unmarked, sortedLiterals);
        for (const ActionTable::MenuRow &row : ActionTable::menuRows())
            QVERIFY2(built.registry->menu(QString::fromLatin1(row.name))->title().startsWith(u'<'), row.name);
    }

    // Every main window has its own complete set, with texts from the start.
    void everyWindowHasTheTable()
    {
        // Both windows are alive at once, so the checks show that building the second did not take
        // anything from the first.
        auto *first = new MainWindow(false);
        auto *second = new MainWindow(false);
        for (MainWindow *w : {first, second}) {
            QCOMPARE(w->actionRegistry()->actions().size(), 170);
            QCOMPARE(w->keyBindingActions().size(), 76);
            // The window's own lookup has to return the very action of its registry, not a second
            // one with the same id.
            QCOMPARE(w->action(QStringLiteral("sessionQuit")), w->actionRegistry()->action(QStringLiteral("sessionQuit")));
            QCOMPARE(w->action(QStringLiteral("sessionQuit"))->text(), QStringLiteral("&Quit"));
            QCOMPARE(w->actionRegistry()->menu(QStringLiteral("sessionMenu"))->title(), QStringLiteral("&Session"));
            QCOMPARE(w->actionRegistry()->menu(QStringLiteral("precisionMenu"))->title(), QStringLiteral("&Precision"));
            QCOMPARE(w->actionRegistry()->group(QStringLiteral("keypadModeGroup"))->actions().size(), 5);
            QCOMPARE(w->colorSchemeActions().size(), ColorScheme::availableNames().size());
            QCOMPARE(w->actionRegistry()->group(QStringLiteral("colorSchemeGroup"))->actions(),
                     w->colorSchemeActions());
            QCOMPARE(w->menuBar()->actions().size(), 5);
        }
        // The same id gives a different object in each window, so enabling, checking or binding an
        // action in one window is not by itself seen in the other.
        QVERIFY(first->action(QStringLiteral("editCopy")) != second->action(QStringLiteral("editCopy")));
        delete second;
        delete first;
    }

    // The keypad's disable entry flips its text with its checked state.
    void keypadDisabledTextFollowsState()
    {
        MainWindow window(false);
        QAction *keypadOff = window.action(QStringLiteral("viewKeypadDisabled"));
        // Sets a known starting point, whatever state the window came up with.
        keypadOff->setChecked(false);
        QCOMPARE(keypadOff->text(), QStringLiteral("&Disable"));
        keypadOff->setChecked(true);
        QCOMPARE(keypadOff->text(), QStringLiteral("&Disabled"));
        // The disable entry is not touched directly: checking another keypad mode unchecks it
        // through their exclusive group, and its text has to follow that route too.
        window.action(QStringLiteral("viewKeypadBasicWide"))->setChecked(true);
        QCOMPARE(keypadOff->text(), QStringLiteral("&Disable"));
    }

    // A private current session shows "Keep" after a retranslation.
    void privateSessionShowsKeep()
    {
        MainWindow window(false);
        // The flag is set straight on the session, so the test sends the language signal itself to
        // make the window work out its texts again from the session's state.
        window.panes()->currentSession()->isPrivate = true;
        emit window.windowSettings()->languageChanged();
        QCOMPARE(window.action(QStringLiteral("sessionConvertPrivacy"))->text(), QStringLiteral("Keep"));
        window.panes()->currentSession()->isPrivate = false;
        emit window.windowSettings()->languageChanged();
        QCOMPARE(window.action(QStringLiteral("sessionConvertPrivacy"))->text(), QStringLiteral("Make Private..."));
    }

    // Menus made without their entries (a start's first window): the menu
    // bar's five and the two stand-alone menus exist, empty and titled;
    // whatever needs the rest fills them, once, as createMenus would have,
    // and the steps waiting for the entries run then.
    void menusFilledLater_data()
    {
        // Names the way in which the filling is set off: directly, by asking for a sub-menu that
        // does not exist yet, or by asking for the list of key bindings.
        QTest::addColumn<QString>("trigger");
        QTest::newRow("fillMenus") << "fill";
        QTest::newRow("sub-menu lookup") << "lookup";
        QTest::newRow("key binding list") << "bindings";
    }

    void menusFilledLater()
    {
        QFETCH(QString, trigger);
        // The reference: a table filled at once, against which the one filled later is compared
        // after the trigger.
        Built now;
        Built later(false, ColorScheme::availableNames(), true);
        int ran = 0;
        // Registered while the menus are still empty, so the step has to wait. The counter shows
        // both that it did not run early and that it ran only once.
        later.registry->whenMenusFilled([&ran] { ++ran; });
        // Five menus of the bar and the two stand-alone ones. The other 25 of the 32 are sub-menus
        // and are made only when the entries are.
        QCOMPARE(later.window.findChildren<QMenu *>().size(), 7);
        QStringList titles;
        for (QAction *entry : later.window.menuBar()->actions()) {
            titles << entry->text();
            QVERIFY(entry->menu()->actions().isEmpty());
            QVERIFY(later.window.actions().contains(entry));
        }
        QCOMPARE(titles, (QStringList{"&Session", "&Edit", "&View", "Se&ttings", "&Help"}));
        // Asking for a menu that already exists does not fill anything, which the counter on the
        // next line confirms. Only a lookup that needs a sub-menu does.
        QVERIFY(later.registry->menu(QStringLiteral("notationMenu"))->actions().isEmpty());
        QCOMPARE(ran, 0);

        if (trigger == u"fill")
            later.registry->fillMenus();
        else if (trigger == u"lookup")
            QVERIFY(later.registry->menu(QStringLiteral("keypadZoomMenu")));
        else
            QCOMPARE(later.registry->keyBindingDefinitions(later.window.menuBar()).size(),
                     now.registry->keyBindingDefinitions(now.window.menuBar()).size());
        // Each of the three triggers has to run the waiting step exactly once.
        QCOMPARE(ran, 1);
        QCOMPARE(menuSnapshot(later.window.menuBar(), *later.registry),
                 menuSnapshot(now.window.menuBar(), *now.registry));
        QCOMPARE(later.window.findChildren<QMenu *>().size(), now.window.findChildren<QMenu *>().size());

        // Filled once: a second fill changes nothing; a later step runs at once.
        later.registry->fillMenus();
        QCOMPARE(menuSnapshot(later.window.menuBar(), *later.registry),
                 menuSnapshot(now.window.menuBar(), *now.registry));
        // The total of 2 is one run of the first step and one of this step. Had the second fill
        // repeated the first step, the counter would be at 3.
        later.registry->whenMenusFilled([&ran] { ++ran; });
        QCOMPARE(ran, 2);
    }

    // The start's first window leaves its menus' entries until it is up:
    // built, its menus are empty; once shown and the event loop turned, they
    // hold every entry, the keypad's zoom menu follows the keypad, and a
    // menu action's shortcut works. The window after it fills at once.
    void firstWindowFillsMenusWhenShown()
    {
        // The function returns a reference to a flag that the next window uses up: the check after
        // the construction finds it false again, and the window made at the end has its menus
        // filled from the start.
        nextWindowFillsMenusWhenShown() = true;
        MainWindow window(false);
        QVERIFY(!nextWindowFillsMenusWhenShown());
        for (QAction *entry : window.menuBar()->actions())
            QVERIFY(entry->menu()->actions().isEmpty());
        window.show();
        window.activateWindow();
        // Window shortcuts work only in the active window, so the key press further down needs
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The entries arrive only after the event loop has run, so this check polls. It has to
        // come before the sub-menu lookup below, which would fill the menus itself and hide that
        // showing the window had not.
        QTRY_VERIFY(!window.menuBar()->actions().constFirst()->menu()->actions().isEmpty());
        QMenu *zoom = window.actionRegistry()->menu(QStringLiteral("keypadZoomMenu"));
        QVERIFY(zoom);
        // The zoom menu is enabled exactly when the keypad is not switched off.
        QCOMPARE(zoom->isEnabled(), window.action(QStringLiteral("viewKeypadDisabled"))->isChecked() == false);
        QCOMPARE(entriesOf(window.actionRegistry()->menu(QStringLiteral("exportMenu"))).join(QLatin1Char(' ')),
                 QStringLiteral("sessionExportJson sessionExportPlainText sessionExportHtml"));
        QAction *clear = window.action(QStringLiteral("sessionClear"));
        QSignalSpy triggered(clear, &QAction::triggered);
        // Keys go to the widget with the focus, as they would for a user; the window stands in
        // when no widget has it.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        // Ctrl+L is the default of sessionClear, so the spy should see exactly one trigger. Two
        // would mean that the key is handled twice.
        QTest::keyClick(target, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);

        MainWindow next(false);
        QVERIFY(!next.menuBar()->actions().constFirst()->menu()->actions().isEmpty());
    }

    // With the menu bar hidden, a menu action's shortcut still fires.
    void shortcutsWorkWithMenuBarHidden()
    {
        MainWindow window(false);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Hidden only after the window is active. The shortcut then cannot rely on the visible bar
        // and has to work through the actions that the window itself holds.
        window.menuBar()->hide();
        QAction *clear = window.action(QStringLiteral("sessionClear"));
        QSignalSpy triggered(clear, &QAction::triggered);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
    }
};

// Makes main() with a QApplication, which the widgets need, and turns test mode on before it. The
// include after it brings in the meta-object code that Q_OBJECT requires for a class defined in a
// source file.
QUARK_TEST_MAIN(TestActionTable)
#include "tst_actiontable.moc"
