// The process-wide preferences record and its INI storage.
//
// Settings is a plain record: every preference is a public field that the
// rest of the program reads and writes directly. There is exactly one
// instance, reached through Settings::instance, which loads the settings file
// on first use and is deleted by a post routine of the application object.
// A changed field reaches the file only at the next save.
//
// The file is "<application data folder>/Quarkulator.ini": the top-level key
// "ConfigVersion" and every other key below the group "Quarkulator" in the
// sub-groups "General", "Format", "Layout" and "Display"; key-binding
// overrides live in "Quarkulator/KeyBindings".
//
// Every write replaces the file as a whole through the checked atomic writer
// (a file with several hard links is rewritten in place after its space is
// reserved), so a failed write never leaves a partial file; and only a
// complete text is written (isCompleteIniText), so a full disk never puts an
// empty or cut file in place of a whole one.
//
// GUI thread only; nothing here is locked.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "customkeypad.h"
#include "keybindingoverrides.h"

class QSettings;

class Settings {
public:
    // The number-format styles; each is named after how it writes the sample
    // 1234567.12345.
    enum NumberFormatStyle : int {
        PlainDot = 1,                 // 1234567.12345
        PlainComma = 2,               // 1234567,12345
        SpaceDotGroupedFraction = 3,  // 1 234 567.123 45
        SpaceCommaGroupedFraction = 4, // 1 234 567,123 45
        CommaDot = 5,                 // 1,234,567.12345
        CommaDotGroupedFraction = 6,  // 1,234,567.123,45
        DotComma = 7,                 // 1.234.567,12345
        DotCommaGroupedFraction = 8,  // 1.234.567,123.45
        SpaceDot = 9,                 // 1 234 567.12345
        SpaceComma = 10,              // 1 234 567,12345
        UnderscoreDot = 11,           // 1_234_567.12345
        UnderscoreDotGroupedFraction = 12, // 1_234_567.123_45
        UnderscoreComma = 13,         // 1_234_567,12345
        UnderscoreCommaGroupedFraction = 14, // 1_234_567,123_45
        IndianCommaDot = 15,          // 12,34,567.12345
    };
    static constexpr int FirstNumberFormatStyle = PlainDot;
    static constexpr int LastNumberFormatStyle = IndianCommaDot;

    // The version the settings file is brought to when it is opened.
    static constexpr int CurrentConfigVersion = 1200;
    // Precisions read from the file are capped here (the engine's digits).
    static constexpr int MaximumPrecision = 78;

    // Sets every scalar to its default and leaves strings, byte arrays and
    // lists empty; the load that follows in instance() completes the record.
    // Also resets the process-wide rounding and unit exponent style letters.
    Settings();

    // The one record, created and loaded on the first call.
    static Settings *instance();
    // A record as the constructor leaves it, made once and never changed,
    // whose making leaves the process-wide letters alone: the defaults that
    // the option values of the widgets start from.
    static const Settings &recordDefaults();

    // Fills the record from the settings file. A missing, unreadable or
    // damaged file loads as if every key were absent.
    void load();
    // Writes every stored field. Returns false when the file could not be
    // written (read-only folder, full disk) and *errorText (when given) says
    // why; the previous file then stays whole and the record is left as it
    // is, so the caller can tell the user and try again later.
    bool save(QString *errorText = nullptr);
    // Writes only "/Layout/SessionLayoutJson"; false when the write failed,
    // with the reason in *errorText (when given).
    bool saveSessionLayoutJson(QString *errorText = nullptr);
    // Removes every stored preference, reloads the defaults (keeping the
    // session layout) and saves. False when the file could not be written.
    bool reset();

    // The writable application data folder and cache folder.
    static QString dataFolder();
    // The settings file: "Quarkulator.ini" in the data folder.
    static QString filePath();
    static QString cacheFolder();
    // There is no portable installation: always true, error text untouched.
    static bool preparePortableDataFolder(QString *errorText);

    // The letter when the text is exactly one of "c", "e", "p", "r", "t",
    // otherwise the default.
    static char parseComplexForm(const QString &text, char defaultLetter);

    // Number-format styles, answered for the record's numberFormatStyle.
    void applyNumberFormatStyle();
    char radixCharacterForStyle() const;
    QString groupSeparatorForStyle() const;
    bool numberFormatStyleHasGrouping() const;
    bool isIndianGroupingStyle() const;

    // The process-wide radix character of the menu: stored as 0 automatic,
    // '.', ',' or '*' for both (0 until the settings load). The evaluation
    // context made from the settings carries it; nothing below the settings
    // reads it.
    static char storedRadixCharacter();
    static bool isRadixCharacterAutomatic();
    static bool isRadixCharacterBoth();
    // The character to show: the stored ',' or '.', otherwise the system
    // locale's decimal point; '.' when that point is not a Latin-1 character.
    static char radixCharacter();
    // Stores ',', '.' or '*'; any other value, 0 included, stores 0.
    static void setRadixCharacter(char radix);
    // The same two answers for a style and a stored radix given by value
    // (0 automatic, '.', ',', '*' both), for readers that carry their own.
    static char radixCharacterOfStyle(int style);
    static QString groupSeparatorOfStyle(int style);
    static char radixCharacterFor(char stored);

    // The custom keypad's built-in layout and JSON form.
    static CustomKeypadLayout defaultCustomKeypad();
    static QJsonObject customKeypadToJson(const CustomKeypadLayout &layout);
    // Compact JSON with every non-ASCII UTF-16 unit written as \uXXXX.
    static QString customKeypadToJsonText(const CustomKeypadLayout &layout);
    // Replaces *target and answers true when the object holds a valid
    // layout; otherwise answers false and leaves *target untouched.
    static bool customKeypadFromJson(const QJsonObject &object, CustomKeypadLayout *target);

    // ---- The record. Fields are named after their keys in the file. ----
    KeyBindings::Overrides keyBindingOverrides;

    bool complexNumbers = true;
    char imaginaryUnit = 'i';
    char angleMode = 'r';
    char mainType = 'g';
    char secondaryType = 0;
    char tertiaryType = 0;
    char quaternaryType = 0;
    char quinaryType = 0;
    bool secondaryEnabled = false;
    bool tertiaryEnabled = false;
    bool quaternaryEnabled = false;
    bool quinaryEnabled = false;
    bool multipleLinesEnabled = false;
    int mainPrecision = -1;
    bool removeTrailingZeroes = false;
    char resultRoundingMode = 'a';
    char unitNegativeExponentStyle = 's';
    int secondaryPrecision = -1;
    int tertiaryPrecision = -1;
    int quaternaryPrecision = -1;
    int quinaryPrecision = -1;
    char mainComplexForm = 'r';
    bool secondaryComplexEnabled = true;
    char secondaryComplexForm = 'r';
    bool tertiaryComplexEnabled = true;
    char tertiaryComplexForm = 'r';
    bool quaternaryComplexEnabled = true;
    char quaternaryComplexForm = 'r';
    bool quinaryComplexEnabled = true;
    char quinaryComplexForm = 'r';

    bool autoAns = false;
    bool autoCalc = true;
    bool autoCompletion = true;
    bool autoCompletionAcceptWithEnter = false;
    bool autoCompletionBuiltInFunctions = true;
    bool autoCompletionBuiltInVariables = true;
    bool autoCompletionLongFormUnits = true;
    bool autoCompletionUserFunctions = true;
    bool autoCompletionUserVariables = true;
    int upDownArrowBehavior = 1;
    int digitGrouping = 0;
    bool digitGroupingIntegerPartOnly = true;
    int numberFormatStyle = PlainDot;
    // Whether the file held "NumberFormatStyle" at the last load (and true
    // after a reset); while false the main window asks for a style.
    bool numberFormatStyleStored = false;
    bool leaveLastExpression = false;
    bool syntaxHighlighting = true;
    bool automaticInputAdjustments = true;
    bool inputDigitGrouping = true;
    bool cursorBlinking = true;
    bool escapeClearsEditor = false;
    bool hoverHighlightResults = true;
    bool windowAlwaysOnTop = false;
    bool autoResultToClipboard = false;
    bool skipClearSessionConfirmation = false;
    bool simplifyResultExpressions = true;
    bool windowPositionSave = true;
    bool openPrivateTabOnStartup = false;
    int subsequentLaunchAction = 0;
    // The global user definitions; kept in their own file, never in this one.
    QString startupDefinitions;

    bool constantsDockVisible = false;
    bool functionsDockVisible = false;
    bool historyDockVisible = false;
    bool keypadVisible = true;
    int keypadMode = 3;
    int keypadZoomPercent = 100;
    CustomKeypadLayout customKeypad;
    bool formulaBookDockVisible = false;
    bool statusBarVisible = false;
    bool menuBarVisible = true;
    bool variablesDockVisible = false;
    bool userFunctionsDockVisible = false;
    bool userUnitsDockVisible = false;
    bool windowOnFullScreen = false;
    bool bitfieldVisible = false;
    QString constantsDockDomain;
    QString constantsDockSubdomain;
    QString constantsDockSearchText;
    QString functionsDockDomain;
    QString functionsDockSearchText;
    QString userFunctionsDockSearchText;
    QString userUnitsDockSearchText;
    QString variablesDockSearchText;
    QString formulaBookActivePage;
    QString dockColumnOrders;
    QString colorSchemeName;

    int systemColorMode = 0;
    int menuAppearance = 0;
    int dockAppearance = 0;
    int statusBarAppearance = 0;
    int toolTipAppearance = 0;
    int editorDisplayStyle = 1;
    int keypadAppearance = 1;

    QString customColorSchemeJson;
    QString displayFont;
    QString sessionLayoutJson;
    QString language;
    QByteArray windowState;
    QByteArray windowGeometry;
    QByteArray manualWindowGeometry;

private:
    // Every field at its default; nothing else is touched.
    struct FieldDefaults {};
    explicit Settings(FieldDefaults);

    static void destroyInstance();
    // A QSettings on the settings file, brought to the current version; the
    // caller deletes it, which writes pending changes.
    static QSettings *openSettingsFile(const QString &productName);
    // Copies the older native store into the freshly opened file, which
    // keeps only the keys its INI writer writes back readably (the keys a
    // program can name). Answers true once the file holds the copy on disk
    // and the old store has been cleared; false leaves the old store as it
    // was.
    static bool migrateLegacySettings(QSettings *settings, const QString &productName);
    // The groups of the settings file, read by load() in this order.
    void loadGeneral(QSettings &file);
    void loadFormat(QSettings &file);
    void loadLayout(QSettings &file);
    void loadDisplay(QSettings &file, bool existingFile);
    void loadKeyBindings(QSettings &file);
};

// True when the file exists and is a symbolic link or has more than one hard
// link; such a file is rewritten in place so that it stays a link.
bool isLinkedFile(const QString &path);

// True when text, as QSettings wrote it, is a whole settings file of
// keyCount keys: it ends with a line end, holds keyCount key lines (QSettings
// writes one line per key, escaping line breaks inside values) and holds the
// top-level "ConfigVersion" with a value, which every file this program
// writes carries. An empty text, or one cut short before a line end, a key
// or the version, is not complete.
bool isCompleteIniText(const QByteArray &text, qsizetype keyCount);
