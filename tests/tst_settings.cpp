// The settings record and its INI storage: defaults, loading with its
// fallbacks, saving, reset, migration from the older native store, links and
// write failures.
//
// Every case runs against files in a private home folder (QStandardPaths
// test mode below a temporary HOME), so the user's own settings are never
// read or written and parallel test runs do not share a file.
#include "testhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

#include "disktestsupport.h"
#include "settings.h"

namespace {

// The same word serves as organisation and application name of the native store, as the last
// folder of the data path and, from initTestCase on, as the application name. initTestCase
// compares the path built from it with Settings::dataFolder(), so it has to match the name the
// program itself uses.
const QString product = QStringLiteral("Quarkulator");

// A 0 becomes an empty string and not a string holding a NUL character, so rows can write "" for
// "no letter" and still compare equal to what a record returns.
QString letterText(char c)
{
    return c ? QString(QLatin1Char(c)) : QString();
}

// The way back from letterText: "g" gives 'g' and an empty text gives 0. Only the first character
// counts, and a character outside Latin-1 also ends up as 0, so rows should hold at most one plain
// letter.
char letterOf(const QVariant &value)
{
    const QString text = value.toString();
    return text.isEmpty() ? '\0' : text.at(0).toLatin1();
}

// A file that is missing or cannot be opened gives the same empty result as an empty file. That is
// enough for the comparisons below: if a write lost the file, the bytes would differ from the
// non-empty ones taken before it.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every field of the record by name, read as a QVariant (letters as one-letter
// strings, 0 as the empty string) and written from one.
struct Field {
    // The record comes in as const, so reading a field for a comparison cannot change it. The
    // "@radix" entry ignores the record and asks for the process-wide value.
    std::function<QVariant(const Settings &)> get;
    // Empty for "@radix", which is no member of the record. setFieldValue tests for this before
    // the call, because calling an empty std::function throws.
    std::function<void(Settings &, const QVariant &)> set;
};

// Expands to one name-and-accessors entry of the table in fields(). The name is the member's own
// spelling, made by #f, so renaming a member also renames its key, and a test row that still uses
// the old name stops the run with qFatal.
#define BOOL_FIELD(f)                                                                  \
    {                                                                                  \
        QStringLiteral(#f), Field { [](const Settings &s) { return QVariant(s.f); },   \
                                    [](Settings &s, const QVariant &v) { s.f = v.toBool(); } } \
    }
// QVariant::toInt gives 0 for a value it cannot convert, so a row with a mistyped value would set
// 0 without complaint. Give integer fields real numbers in the tables.
#define INT_FIELD(f)                                                                   \
    {                                                                                  \
        QStringLiteral(#f), Field { [](const Settings &s) { return QVariant(s.f); },   \
                                    [](Settings &s, const QVariant &v) { s.f = v.toInt(); } } \
    }
// A letter travels as a one-letter string, through letterText and letterOf, so that a row can say
// "g" and a failed comparison prints a readable letter and not a character code.
#define LETTER_FIELD(f)                                                                \
    {                                                                                  \
        QStringLiteral(#f), Field { [](const Settings &s) { return QVariant(letterText(s.f)); }, \
                                    [](Settings &s, const QVariant &v) { s.f = letterOf(v); } } \
    }
// A null and an empty QString compare equal here, so a row with "" matches a member that was never
// assigned as well as one that was loaded as empty text.
#define STRING_FIELD(f)                                                                \
    {                                                                                  \
        QStringLiteral(#f), Field { [](const Settings &s) { return QVariant(s.f); },   \
                                    [](Settings &s, const QVariant &v) { s.f = v.toString(); } } \
    }
// Byte arrays keep their own type instead of going through STRING_FIELD: bytes such as 0xff and
// 0xfe are not valid UTF-8 and would be replaced on the way through a QString, so a window state
// could not be compared exactly.
#define BYTES_FIELD(f)                                                                 \
    {                                                                                  \
        QStringLiteral(#f), Field { [](const Settings &s) { return QVariant(s.f); },   \
                                    [](Settings &s, const QVariant &v) { s.f = v.toByteArray(); } } \
    }

// Turns the overrides into a QVariantMap, which QCOMPARE can compare by key and value. An action
// with an empty shortcut list stays in the map as an entry, so "no shortcut" and "not overridden"
// remain two different results.
QVariant overridesVariant(const KeyBindings::Overrides &overrides)
{
    QVariantMap map;
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The table is a function-local static, built on the first call and returned by reference. This
// matters to fieldValue and setFieldValue: they call fields() once for constFind and again for
// cend, and the two iterators may be compared only because both come from the same map.
const QMap<QString, Field> &fields()
{
    static const QMap<QString, Field> table = {
        {QStringLiteral("keyBindingOverrides"),
         Field{[](const Settings &s) { return overridesVariant(s.keyBindingOverrides); },
               [](Settings &s, const QVariant &v) {
                   // Clearing first makes the setter replace the whole set. Without it, an
                   // override already in the record would stay beside the new ones and the row
                   // would compare against a mixture.
                   s.keyBindingOverrides.clear();
                   const QVariantMap map = v.toMap();
                   // toStringList turns a single text into a list of one entry and keeps an empty
                   // list empty, so each action arrives with exactly the shortcuts of the row.
                   for (auto it = map.cbegin(); it != map.cend(); ++it)
                       s.keyBindingOverrides.insert(it.key(), it.value().toStringList());
               }}},
        BOOL_FIELD(complexNumbers),
        LETTER_FIELD(imaginaryUnit),
        LETTER_FIELD(angleMode),
        LETTER_FIELD(mainType),
        LETTER_FIELD(secondaryType),
        LETTER_FIELD(tertiaryType),
        LETTER_FIELD(quaternaryType),
        LETTER_FIELD(quinaryType),
        BOOL_FIELD(secondaryEnabled),
        BOOL_FIELD(tertiaryEnabled),
        BOOL_FIELD(quaternaryEnabled),
        BOOL_FIELD(quinaryEnabled),
        BOOL_FIELD(multipleLinesEnabled),
        INT_FIELD(mainPrecision),
        BOOL_FIELD(removeTrailingZeroes),
        LETTER_FIELD(resultRoundingMode),
        LETTER_FIELD(unitNegativeExponentStyle),
        INT_FIELD(secondaryPrecision),
        INT_FIELD(tertiaryPrecision),
        INT_FIELD(quaternaryPrecision),
        INT_FIELD(quinaryPrecision),
        LETTER_FIELD(mainComplexForm),
        BOOL_FIELD(secondaryComplexEnabled),
        LETTER_FIELD(secondaryComplexForm),
        BOOL_FIELD(tertiaryComplexEnabled),
        LETTER_FIELD(tertiaryComplexForm),
        BOOL_FIELD(quaternaryComplexEnabled),
        LETTER_FIELD(quaternaryComplexForm),
        BOOL_FIELD(quinaryComplexEnabled),
        LETTER_FIELD(quinaryComplexForm),
        BOOL_FIELD(autoAns),
        BOOL_FIELD(autoCalc),
        BOOL_FIELD(autoCompletion),
        BOOL_FIELD(autoCompletionAcceptWithEnter),
        BOOL_FIELD(autoCompletionBuiltInFunctions),
        BOOL_FIELD(autoCompletionBuiltInVariables),
        BOOL_FIELD(autoCompletionLongFormUnits),
        BOOL_FIELD(autoCompletionUserFunctions),
        BOOL_FIELD(autoCompletionUserVariables),
        INT_FIELD(upDownArrowBehavior),
        INT_FIELD(digitGrouping),
        BOOL_FIELD(digitGroupingIntegerPartOnly),
        INT_FIELD(numberFormatStyle),
        BOOL_FIELD(numberFormatStyleStored),
        BOOL_FIELD(leaveLastExpression),
        BOOL_FIELD(syntaxHighlighting),
        BOOL_FIELD(automaticInputAdjustments),
        BOOL_FIELD(inputDigitGrouping),
        BOOL_FIELD(cursorBlinking),
        BOOL_FIELD(escapeClearsEditor),
        BOOL_FIELD(hoverHighlightResults),
        BOOL_FIELD(windowAlwaysOnTop),
        BOOL_FIELD(autoResultToClipboard),
        BOOL_FIELD(skipClearSessionConfirmation),
        BOOL_FIELD(simplifyResultExpressions),
        BOOL_FIELD(windowPositionSave),
        BOOL_FIELD(openPrivateTabOnStartup),
        INT_FIELD(subsequentLaunchAction),
        STRING_FIELD(startupDefinitions),
        BOOL_FIELD(constantsDockVisible),
        BOOL_FIELD(functionsDockVisible),
        BOOL_FIELD(historyDockVisible),
        BOOL_FIELD(keypadVisible),
        INT_FIELD(keypadMode),
        INT_FIELD(keypadZoomPercent),
        {QStringLiteral("customKeypad"),
         Field{[](const Settings &s) { return QVariant(Settings::customKeypadToJsonText(s.customKeypad)); },
               [](Settings &s, const QVariant &v) {
                   // The member is put back to an empty layout before it is handed over as the
                   // output of the parser, so nothing of the layout it held before can show up in
                   // the new value.
                   s.customKeypad = CustomKeypadLayout();
                   // Text that is no JSON gives a null document, whose object() is an empty
                   // object, so the parser is called with an object in that case too.
                   Settings::customKeypadFromJson(
                       QJsonDocument::fromJson(v.toString().toUtf8()).object(), &s.customKeypad);
               }}},
        BOOL_FIELD(formulaBookDockVisible),
        BOOL_FIELD(statusBarVisible),
        BOOL_FIELD(menuBarVisible),
        BOOL_FIELD(variablesDockVisible),
        BOOL_FIELD(userFunctionsDockVisible),
        BOOL_FIELD(userUnitsDockVisible),
        BOOL_FIELD(windowOnFullScreen),
        BOOL_FIELD(bitfieldVisible),
        STRING_FIELD(constantsDockDomain),
        STRING_FIELD(constantsDockSubdomain),
        STRING_FIELD(constantsDockSearchText),
        STRING_FIELD(functionsDockDomain),
        STRING_FIELD(functionsDockSearchText),
        STRING_FIELD(userFunctionsDockSearchText),
        STRING_FIELD(userUnitsDockSearchText),
        STRING_FIELD(variablesDockSearchText),
        STRING_FIELD(formulaBookActivePage),
        STRING_FIELD(dockColumnOrders),
        STRING_FIELD(colorSchemeName),
        INT_FIELD(systemColorMode),
        INT_FIELD(menuAppearance),
        INT_FIELD(dockAppearance),
        INT_FIELD(statusBarAppearance),
        INT_FIELD(toolTipAppearance),
        INT_FIELD(editorDisplayStyle),
        INT_FIELD(keypadAppearance),
        STRING_FIELD(customColorSchemeJson),
        STRING_FIELD(displayFont),
        STRING_FIELD(sessionLayoutJson),
        STRING_FIELD(language),
        BYTES_FIELD(windowState),
        BYTES_FIELD(windowGeometry),
        BYTES_FIELD(manualWindowGeometry),
        // The process-wide value a load sets beside the record.
        {QStringLiteral("@radix"),
         Field{[](const Settings &) { return QVariant(letterText(Settings::storedRadixCharacter())); }, {}}},
    };
    return table;
}

// Looks the field up by name and reads it through the table. A name missing from the table ends
// the whole run through qFatal: it is a slip in the test data, and a failed row would make it look
// like a wrong setting.
QVariant fieldValue(const Settings &settings, const QString &name)
{
    const auto it = fields().constFind(name);
    if (it == fields().cend())
        qFatal("unknown field %s", qPrintable(name));
    return it->get(settings);
}

// The counterpart of fieldValue for writing. It accepts fewer names, since an entry without a
// setter, such as "@radix", is refused as well.
void setFieldValue(Settings &settings, const QString &name, const QVariant &value)
{
    const auto it = fields().constFind(name);
    // The order of the two tests matters: the iterator may be dereferenced only after it is known
    // not to be the end of the map.
    if (it == fields().cend() || !it->set)
        qFatal("field %s cannot be set", qPrintable(name));
    it->set(settings, value);
}

// Goes through the same conversion as the getter of "customKeypad", so comparing the two texts
// compares the two layouts.
QString builtInKeypadText()
{
    return Settings::customKeypadToJsonText(Settings::defaultCustomKeypad());
}

// A keypad definition other than the built-in one, as the file stores it.
const QString ownKeypadText = QStringLiteral(
    "{\"buttons\":[{\"action\":0,\"column\":1,\"label\":\"pi\",\"row\":0,\"text\":\"pi\"}],"
    "\"columns\":2,\"rows\":1}");

// The effective user id is asked for, since file access is granted by it and not by the id of the
// user who started the process. Cases that rely on read-only permissions skip themselves when this
// is true.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace

// Reads INI text with QSettings as a new process would: each text from a
// file of its own, since QSettings keeps what it read of a path for the
// whole process.
class FreshIniReader {
public:
    // Writes the text to a numbered file and opens a QSettings on it. The files live in m_folder,
    // so the returned object should be used while this reader still exists. A failure to write
    // ends the run, because a half-written input would make each later check meaningless.
    std::unique_ptr<QSettings> read(const QByteArray &text)
    {
        // The counter goes up with each call, so the paths are read-0.ini, read-1.ini and so on. A
        // path used twice would let QSettings answer from what it remembers of the first text.
        const QString path = m_folder.filePath(QStringLiteral("read-%1.ini").arg(m_count++));
        QFile file(path);
        // write() returns the number of bytes taken, so a short write counts as a failure just
        // like a file that does not open.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        // QSettings opens the path on its own, so the buffered text must reach the file before
        // that. Without the close it could read an empty or shortened file.
        file.close();
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }

private:
    // Deleted with its content when the reader is destroyed, so the numbered files need no
    // clean-up of their own.
    QTemporaryDir m_folder;
    // Not reset between cases: with one reader for the whole test object, a path stays unused
    // until its number comes up.
    int m_count = 0;
};

using KeyValues = QVariantMap;

// Qt Test calls init() before each row, which deletes both stores, so a case has to write the
// files it needs by itself. Three things do outlive a row: the home folder, the record kept in
// m_roundTrip, and state of the whole process such as the radix character and
// Settings::instance(). Cases that depend on the last two set them up explicitly.
class TestSettings : public QObject {
    Q_OBJECT

private:
    // Created together with the test object, before initTestCase points HOME at it, and removed
    // with everything below it when the object goes away.
    QTemporaryDir m_home;
    // Filled by the first row of roundTrip and only read by the rows after it. The file behind it
    // is deleted by init() between rows, so the loaded record is kept here in memory; an empty
    // optional means it has not been made yet.
    std::optional<Settings> m_roundTrip;
    // One reader for all cases, so that its numbering runs on from case to case and no two texts
    // share a path.
    FreshIniReader m_fresh;

    // Builds the expected folder from the standard location without asking Settings, so that
    // initTestCase has something independent to compare Settings::dataFolder() with. It is worked
    // out anew on each call and therefore follows the HOME set there.
    static QString dataFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
               + QLatin1Char('/') + product;
    }
    static QString iniPath() { return dataFolder() + QStringLiteral("/Quarkulator.ini"); }
    // QSettings itself is asked for the file name, because the place and form of the native store
    // depend on the platform and the environment.
    static QString nativePath()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, product, product).fileName();
    }

    // Removes the settings file, whatever blocks its folder, and the native store.
    static void removeStores()
    {
        // Cleans up in an order that copes with whatever the previous row left: first a plain file
        // in place of the folder, then a folder without write permission, then the two stores, and
        // last the folder itself. The results are ignored, since on most rows some of these things
        // do not exist.
        const QFileInfo folder(dataFolder());
        if (folder.exists() && !folder.isDir())
            QFile::remove(dataFolder());
        // A row may have left the folder read-only, and files cannot be deleted from a folder
        // without write permission. This has to come before the removals below.
        QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            // The store is emptied through QSettings and not just deleted, because QSettings keeps
            // the keys of a path in memory and could still report them to the next row. The block
            // ends the object before the file is removed, so its destructor cannot write the file
            // again afterwards.
            QSettings native(QSettings::NativeFormat, QSettings::UserScope, product, product);
            native.clear();
            native.sync();
        }
        QFile::remove(nativePath());
        QFile::remove(iniPath());
        // Also removes whatever else a case put there, such as links, blocked leftovers or a
        // temporary subfolder.
        QDir(dataFolder()).removeRecursively();
    }

    // Stores the keys and reports a failed write. Note that QCOMPARE in a helper returns from the
    // helper alone: the case is marked as failed, but the code after the call still runs.
    static void writeKeys(QSettings &settings, const KeyValues &keys)
    {
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            settings.setValue(it.key(), it.value());
        // setValue changes only what QSettings holds in memory. The sync puts it on disk before
        // the case loads the file, and only after it does status() tell whether the write worked.
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }

    // Writes keys into the settings file, by default as a file of the
    // current version.
    static void writeIni(const KeyValues &keys, bool withVersion = true)
    {
        // A file without the version key is one that loading migrates, so pass withVersion as
        // false to test migration or to supply a version of your own in the keys. With the
        // default, loading reads the keys as they are.
        QSettings ini(iniPath(), QSettings::IniFormat);
        // Has to equal Settings::CurrentConfigVersion: loadWritesFile expects a loaded file to
        // hold 1200, while migratedFileReadsBack expects it to hold that constant.
        if (withVersion)
            ini.setValue(QStringLiteral("ConfigVersion"), 1200);
        writeKeys(ini, keys);
    }

    // Fills the older store under the same organisation and application name that removeStores
    // clears and nativeKeys lists.
    static void writeNative(const KeyValues &keys)
    {
        QSettings native(QSettings::NativeFormat, QSettings::UserScope, product, product);
        writeKeys(native, keys);
    }

    // Writes text as the whole settings file.
    static void writeIniText(const QByteArray &text)
    {
        // Opening a QFile for writing does not create missing folders, and init() has just removed
        // this one.
        QVERIFY(QDir().mkpath(dataFolder()));
        // The file is closed, and its buffer written out, when the function returns, so the text
        // is on disk before the caller loads it.
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

    // A key that is not in the file gives an invalid QVariant, which the cases use to check that a
    // key is absent. Callers compare through toInt or toString, so the type in which the value is
    // held does not matter.
    static QVariant iniValue(const QString &key)
    {
        return QSettings(iniPath(), QSettings::IniFormat).value(key);
    }

    // Used to tell whether migration cleared the older store: an empty list means it did, and a
    // size equal to the number of keys written means it was left alone.
    static QStringList nativeKeys()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, product, product).allKeys();
    }

    // Makes the data folder unusable: a plain file where the folder should be
    // stops every write, also for root, which permission bits do not stop.
    static void blockDataFolder()
    {
        // The folder goes with everything in it, the settings file included, so a record has to be
        // loaded before this call if the case needs its values. The parent is then made again if
        // necessary, because the blocking file can be created only inside an existing folder.
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(QFileInfo(dataFolder()).absolutePath());
        QFile blocker(dataFolder());
        // If the blocker cannot be created the case is marked as failed, but it goes on after the
        // call, as with the other checking helpers.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }

    // Takes away only the blocking file and does not create the folder. A save that follows
    // therefore also has to cope with a data folder that does not exist.
    static void unblockDataFolder() { QFile::remove(dataFolder()); }

    // The record used by the round-trip table: every field set to a value
    // other than its default, saved and loaded back into a new record.
    static QList<std::tuple<QString, QVariant, QVariant>> roundTripRows()
    {
        // Covers the three shapes an override can have: one shortcut, none, and several. The empty
        // list must come back as an entry with no shortcuts and not vanish from the map.
        const QVariantMap overrides{{QStringLiteral("editorEvaluate"), QStringList{QStringLiteral("Ctrl+E")}},
                                    {QStringLiteral("sessionNew"), QStringList{}},
                                    {QStringLiteral("viewHistory"),
                                     QStringList{QStringLiteral("Ctrl+H"), QStringLiteral("F9")}}};
        // The length is given because the data starts with a NUL byte, at which a plain C string
        // would end. The 11 bytes are the four escaped ones, the six of " state" and the NUL that
        // ends the literal, so zero bytes are tested at both ends.
        const QByteArray binary("\x00\x01\xff\xfe state", 11);
        // Each row holds the field name, the value set before the save and the value expected
        // after the load. Where the last two differ, loading works the field out from something
        // else: digitGrouping goes in as 3 and comes back as 0, because numberFormatStyle 6
        // decides it. A new stored field needs a row here and an entry in fields().
        return {
            {"keyBindingOverrides", overrides, overrides},
            // Always true after a load.
            {"complexNumbers", false, true},
            {"imaginaryUnit", "j", "j"},
            {"angleMode", "g", "g"},
            {"mainType", "h", "h"},
            {"secondaryType", "b", "b"},
            {"tertiaryType", "", ""},
            {"quaternaryType", "s", "s"},
            {"quinaryType", "r", "r"},
            {"secondaryEnabled", false, false},
            // No notation, but the stored enabled key wins over its default.
            {"tertiaryEnabled", true, true},
            {"quaternaryEnabled", true, true},
            {"quinaryEnabled", false, false},
            {"multipleLinesEnabled", true, true},
            {"mainPrecision", 12, 12},
            {"removeTrailingZeroes", true, true},
            {"resultRoundingMode", "m", "m"},
            {"unitNegativeExponentStyle", "f", "f"},
            {"secondaryPrecision", 0, 0},
            {"tertiaryPrecision", 78, 78},
            {"quaternaryPrecision", -3, -3},
            {"quinaryPrecision", 5, 5},
            {"mainComplexForm", "e", "e"},
            {"secondaryComplexEnabled", false, true},
            {"secondaryComplexForm", "t", "t"},
            {"tertiaryComplexEnabled", false, true},
            {"tertiaryComplexForm", "c", "c"},
            {"quaternaryComplexEnabled", false, true},
            {"quaternaryComplexForm", "p", "p"},
            {"quinaryComplexEnabled", false, true},
            {"quinaryComplexForm", "e", "e"},
            {"autoAns", true, true},
            {"autoCalc", false, false},
            {"autoCompletion", false, false},
            {"autoCompletionAcceptWithEnter", true, true},
            {"autoCompletionBuiltInFunctions", false, false},
            {"autoCompletionBuiltInVariables", true, true},
            {"autoCompletionLongFormUnits", false, false},
            {"autoCompletionUserFunctions", false, false},
            {"autoCompletionUserVariables", false, false},
            {"upDownArrowBehavior", 2, 2},
            // Grouping follows the style after a load: style 6 groups the fraction.
            {"digitGrouping", 3, 0},
            {"digitGroupingIntegerPartOnly", true, false},
            {"numberFormatStyle", 6, 6},
            {"numberFormatStyleStored", false, true},
            {"leaveLastExpression", true, true},
            {"syntaxHighlighting", false, false},
            {"automaticInputAdjustments", false, false},
            {"inputDigitGrouping", false, false},
            {"cursorBlinking", false, false},
            {"escapeClearsEditor", true, true},
            {"hoverHighlightResults", false, false},
            {"windowAlwaysOnTop", true, true},
            {"autoResultToClipboard", true, true},
            {"skipClearSessionConfirmation", true, true},
            {"simplifyResultExpressions", false, false},
            {"windowPositionSave", false, false},
            {"openPrivateTabOnStartup", true, true},
            {"subsequentLaunchAction", 2, 2},
            // Never stored in this file; a new record starts without it.
            {"startupDefinitions", "f(x) = x", ""},
            {"constantsDockVisible", true, true},
            {"functionsDockVisible", true, true},
            {"historyDockVisible", true, true},
            // Follows the keypad mode.
            {"keypadVisible", false, true},
            {"keypadMode", 4, 4},
            {"keypadZoomPercent", 150, 150},
            {"customKeypad", ownKeypadText, ownKeypadText},
            {"formulaBookDockVisible", true, true},
            {"statusBarVisible", true, true},
            {"menuBarVisible", false, false},
            {"variablesDockVisible", true, true},
            {"userFunctionsDockVisible", true, true},
            {"userUnitsDockVisible", true, true},
            {"windowOnFullScreen", true, true},
            {"bitfieldVisible", true, true},
            {"constantsDockDomain", "Physics", "Physics"},
            {"constantsDockSubdomain", "Atomic", "Atomic"},
            {"constantsDockSearchText", " mass ", " mass "},
            {"functionsDockDomain", "Statistics", "Statistics"},
            {"functionsDockSearchText", "a,b;c=d", "a,b;c=d"},
            {"userFunctionsDockSearchText", "f", "f"},
            {"userUnitsDockSearchText", QStringView(u"\u00b5m").toString(), QStringView(u"\u00b5m").toString()},
            {"variablesDockSearchText", "x", "x"},
            {"formulaBookActivePage", "geometry", "geometry"},
            {"dockColumnOrders", "{\"constants\":[1,0]}", "{\"constants\":[1,0]}"},
            {"colorSchemeName", "Custom", "Custom"},
            {"systemColorMode", 2, 2},
            {"menuAppearance", 1, 1},
            {"dockAppearance", 1, 1},
            {"statusBarAppearance", 1, 1},
            {"toolTipAppearance", 1, 1},
            {"editorDisplayStyle", 0, 0},
            {"keypadAppearance", 0, 0},
            {"customColorSchemeJson", "{\"name\":\"Mine\"}", "{\"name\":\"Mine\"}"},
            {"displayFont", "Sans Serif,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1",
             "Sans Serif,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"},
            {"sessionLayoutJson", "{\"windows\":[]}", "{\"windows\":[]}"},
            {"language", "de_DE", "de_DE"},
            {"windowState", binary, binary},
            {"windowGeometry", QByteArray("geometry"), QByteArray("geometry")},
            {"manualWindowGeometry", QByteArray(), QByteArray()},
        };
    }

    // The operations that write the file, a row each: "save", "layout" (the
    // session layout alone) and "reset".
    static void addWriteOperationRows()
    {
        // The column holds the short code that runWriteOperation understands, which for the
        // session layout differs from the name of the row.
        QTest::addColumn<QString>("operation");
        QTest::newRow("save") << "save";
        QTest::newRow("session layout") << "layout";
        QTest::newRow("reset") << "reset";
    }

    // Runs the operation of a row of addWriteOperationRows; its result. The
    // reason of a failed save or layout save goes to *reason (when given).
    static bool runWriteOperation(Settings &settings, const QString &operation,
                                  QString *reason = nullptr)
    {
        // Any code other than "save" and "layout" runs a reset, so a new operation needs a branch
        // of its own before the last line. A reset takes no reason, and *reason stays as it was.
        if (operation == QLatin1String("save"))
            return settings.save(reason);
        if (operation == QLatin1String("layout"))
            return settings.saveSessionLayoutJson(reason);
        return settings.reset();
    }

private slots:
    // Qt Test runs this once before the first case. If one of the checks fails, no case is run, so
    // init() does not delete anything at a path that failed them.
    void initTestCase()
    {
        // Without a folder of its own the process would have no private home, so this is checked
        // before HOME is changed.
        QVERIFY(m_home.isValid());
        // Before anything asks for a folder: every path of this process,
        // the native store's included, now lies below the temporary home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // The standard cache location contains the application name, and folders() compares that
        // location with the one Settings reports.
        QCoreApplication::setApplicationName(product);
        // Test mode has to be on already when this point is reached; it is checked here and not
        // switched on.
        QVERIFY(QStandardPaths::isTestModeEnabled());
        // The cases delete, block and rewrite both stores, so the two paths have to lie below the
        // temporary home.
        QVERIFY2(iniPath().startsWith(m_home.path()), qPrintable(iniPath()));
        QVERIFY2(nativePath().startsWith(m_home.path()), qPrintable(nativePath()));
        // The helpers here and the program have to mean the same folder; otherwise a case would
        // prepare one file while Settings loaded another.
        QCOMPARE(Settings::dataFolder(), dataFolder());
    }

    // Runs before each case and each data row, not after it. A failed row can therefore leave its
    // files, a blocked folder or missing permissions behind, and removeStores has to deal with
    // them here.
    void init() { removeStores(); }
    void cleanupTestCase() { removeStores(); }

    // Two expectations per field: the value a record has when it is constructed, and the value
    // after loading with no file present. They agree for most fields; the others, such as the
    // language or the colour scheme name, are filled in by the load.
    void defaults_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("constructed");
        QTest::addColumn<QVariant>("loaded");

        const auto row = [](const char *field, const QVariant &constructed, const QVariant &loaded) {
            QTest::newRow(field) << QString::fromLatin1(field) << constructed << loaded;
        };
        // Shorthand for fields that a load leaves at their constructed value. It holds row by
        // reference, so it can be used only inside this function.
        const auto same = [&row](const char *field, const QVariant &value) { row(field, value, value); };
        same("keyBindingOverrides", QVariantMap());
        same("complexNumbers", true);
        same("imaginaryUnit", "i");
        same("angleMode", "r");
        // This is the default for a missing key. A key that is present with an unknown letter
        // gives "f" instead, as the MainType rows of loadEdgeCases show.
        same("mainType", "g");
        for (const char *f : {"secondaryType", "tertiaryType", "quaternaryType", "quinaryType"})
            same(f, "");
        for (const char *f : {"secondaryEnabled", "tertiaryEnabled", "quaternaryEnabled", "quinaryEnabled"})
            same(f, false);
        same("multipleLinesEnabled", false);
        // A stored negative precision is kept on loading and not raised to 0, so this default
        // survives a save and a load.
        for (const char *f : {"mainPrecision", "secondaryPrecision", "tertiaryPrecision",
                              "quaternaryPrecision", "quinaryPrecision"})
            same(f, -1);
        same("removeTrailingZeroes", false);
        same("resultRoundingMode", "a");
        same("unitNegativeExponentStyle", "s");
        for (const char *f : {"mainComplexForm", "secondaryComplexForm", "tertiaryComplexForm",
                              "quaternaryComplexForm", "quinaryComplexForm"})
            same(f, "r");
        for (const char *f : {"secondaryComplexEnabled", "tertiaryComplexEnabled",
                              "quaternaryComplexEnabled", "quinaryComplexEnabled"})
            same(f, true);
        same("autoAns", false);
        same("autoCalc", true);
        same("autoCompletion", true);
        same("autoCompletionAcceptWithEnter", false);
        for (const char *f : {"autoCompletionBuiltInFunctions", "autoCompletionBuiltInVariables",
                              "autoCompletionLongFormUnits", "autoCompletionUserFunctions",
                              "autoCompletionUserVariables"})
            same(f, true);
        same("upDownArrowBehavior", 1);
        same("digitGrouping", 0);
        same("digitGroupingIntegerPartOnly", true);
        same("numberFormatStyle", 1);
        same("numberFormatStyleStored", false);
        for (const char *f : {"leaveLastExpression", "escapeClearsEditor", "windowAlwaysOnTop",
                              "autoResultToClipboard", "skipClearSessionConfirmation",
                              "openPrivateTabOnStartup"})
            same(f, false);
        for (const char *f : {"syntaxHighlighting", "automaticInputAdjustments", "inputDigitGrouping",
                              "cursorBlinking", "hoverHighlightResults", "simplifyResultExpressions",
                              "windowPositionSave"})
            same(f, true);
        same("subsequentLaunchAction", 0);
        same("startupDefinitions", "");
        for (const char *f : {"constantsDockVisible", "functionsDockVisible", "historyDockVisible",
                              "formulaBookDockVisible", "statusBarVisible", "variablesDockVisible",
                              "userFunctionsDockVisible", "userUnitsDockVisible", "windowOnFullScreen",
                              "bitfieldVisible"})
            same(f, false);
        same("menuBarVisible", true);
        same("keypadVisible", true);
        same("keypadMode", 3);
        same("keypadZoomPercent", 100);
        // The one layout field whose two defaults are built by calls: a new record holds an empty
        // layout, and the load replaces it with the built-in keypad.
        row("customKeypad", Settings::customKeypadToJsonText(CustomKeypadLayout()), builtInKeypadText());
        for (const char *f : {"constantsDockDomain", "constantsDockSubdomain", "constantsDockSearchText",
                              "functionsDockDomain", "functionsDockSearchText",
                              "userFunctionsDockSearchText", "userUnitsDockSearchText",
                              "variablesDockSearchText", "dockColumnOrders", "customColorSchemeJson",
                              "sessionLayoutJson"})
            same(f, "");
        row("formulaBookActivePage", "", "index");
        row("colorSchemeName", "", "One Dark");
        // The default font differs between systems, so the expected text is taken from QFont while
        // the test runs and not written out.
        row("displayFont", "", QFont().toString());
        row("language", "", "C");
        same("systemColorMode", 0);
        // A new file: the system look for the chrome, classic editor and keypad.
        for (const char *f : {"menuAppearance", "dockAppearance", "statusBarAppearance", "toolTipAppearance"})
            same(f, 0);
        same("editorDisplayStyle", 1);
        same("keypadAppearance", 1);
        for (const char *f : {"windowState", "windowGeometry", "manualWindowGeometry"})
            same(f, QByteArray());
        // Not a member but a value of the whole process. It is empty in the first column only
        // because defaults() sets it to 0 before it looks.
        row("@radix", "", ".");
    }

    void defaults()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, constructed);
        QFETCH(QVariant, loaded);

        // Earlier rows have loaded settings, and a load sets the process-wide radix character.
        // Without this line the "@radix" row would find "." where it expects the empty value of a
        // process that has loaded nothing.
        Settings::setRadixCharacter(0);
        const Settings fresh;
        QCOMPARE(fieldValue(fresh, field), constructed);

        // A second record, so that the check of the constructed value and that of the loaded one
        // stay apart. init() has removed both stores, so the load meets no file.
        Settings settings;
        settings.load();
        QCOMPARE(fieldValue(settings, field), loaded);
    }

    // Changes the language in memory and asks for the instance again. If the second call loaded
    // the file once more, "fr" would come back in place of "it".
    void instanceIsLoadedOnce()
    {
        // The file has to exist before the first call of instance() in this process, because that
        // call is the one that loads. A case that ran earlier and used instance() would leave this
        // one with a record loaded from other files.
        writeIni({{QStringLiteral("Quarkulator/General/Language"), QStringLiteral("fr")}});
        Settings *first = Settings::instance();
        QVERIFY(first);
        QCOMPARE(first->language, QStringLiteral("fr"));
        first->language = QStringLiteral("it");
        QCOMPARE(Settings::instance(), first);
        QCOMPARE(Settings::instance()->language, QStringLiteral("it"));
    }

    // Each row writes a few keys and checks one field of the loaded record. A set of keys that
    // affects several fields appears in several rows, so a failure names the field that is wrong.
    void loadEdgeCases_data()
    {
        QTest::addColumn<KeyValues>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");

        // Prefixes for the groups of the INI file. QSettings takes the part before the first slash
        // as the section, so these keys land in [Quarkulator] with the rest of the path in the key
        // name.
        const QString g = QStringLiteral("Quarkulator/General/");
        const QString f = QStringLiteral("Quarkulator/Format/");
        const QString l = QStringLiteral("Quarkulator/Layout/");
        const QString d = QStringLiteral("Quarkulator/Display/");
        const auto row = [](const char *name, const KeyValues &keys, const char *field,
                            const QVariant &expected) {
            QTest::newRow(name) << keys << QString::fromLatin1(field) << expected;
        };

        // Letters: exact, case-sensitive, with the key's own fallback.
        row("AngleMode R", {{g + "AngleMode", "R"}}, "angleMode", "r");
        // The whole text has to match. "dg" starts with a letter that is valid by itself and still
        // gives the default, so the loader must not simply take the first character.
        row("AngleMode dg", {{g + "AngleMode", "dg"}}, "angleMode", "r");
        row("AngleMode t", {{g + "AngleMode", "t"}}, "angleMode", "t");
        row("AngleMode v", {{g + "AngleMode", "v"}}, "angleMode", "v");
        row("ImaginaryUnit j", {{g + "ImaginaryUnit", "j"}}, "imaginaryUnit", "j");
        row("ImaginaryUnit k", {{g + "ImaginaryUnit", "k"}}, "imaginaryUnit", "i");
        // An unknown, empty or upper-case letter gives "f", while a missing key gives "g". The two
        // fallbacks differ on purpose of the format, so do not merge them when changing the
        // loader.
        row("MainType x", {{f + "MainType", "x"}}, "mainType", "f");
        row("MainType empty", {{f + "MainType", ""}}, "mainType", "f");
        row("MainType G", {{f + "MainType", "G"}}, "mainType", "f");
        row("MainType o", {{f + "MainType", "o"}}, "mainType", "o");
        row("MainComplexForm e", {{f + "MainComplexForm", "e"}}, "mainComplexForm", "e");
        row("MainComplexForm E", {{f + "MainComplexForm", "E"}}, "mainComplexForm", "r");
        row("QuinaryComplexForm pp", {{f + "QuinaryComplexForm", "pp"}}, "quinaryComplexForm", "r");
        row("TertiaryComplexForm t", {{f + "TertiaryComplexForm", "t"}}, "tertiaryComplexForm", "t");

        // Extra result lines: enabled follows the notation unless stored.
        row("SecondaryType h, type", {{f + "SecondaryType", "h"}}, "secondaryType", "h");
        row("SecondaryType h, enabled", {{f + "SecondaryType", "h"}}, "secondaryEnabled", true);
        row("SecondaryType empty, type", {{f + "SecondaryType", ""}}, "secondaryType", "");
        row("SecondaryType empty, enabled", {{f + "SecondaryType", ""}}, "secondaryEnabled", false);
        // With both keys present the stored one wins: the notation "h" alone would switch the line
        // on, and the stored false keeps it off.
        row("SecondaryType h, stored disabled",
            {{f + "SecondaryType", "h"}, {f + "SecondaryEnabled", false}}, "secondaryEnabled", false);
        row("QuaternaryType no notation, stored enabled",
            {{f + "QuaternaryEnabled", true}}, "quaternaryEnabled", true);
        // "xyz" is no notation and loads as none, and the next row expects the line to be off. The
        // enabled default thus follows the letter that was accepted, not the mere presence of text
        // in the key.
        row("QuinaryType xyz", {{f + "QuinaryType", "xyz"}}, "quinaryType", "");
        row("QuinaryType xyz, enabled", {{f + "QuinaryType", "xyz"}}, "quinaryEnabled", false);
        row("TertiaryType E", {{f + "TertiaryType", "E"}}, "tertiaryType", "");

        // Values a load always sets.
        row("ComplexNumbers false", {{g + "ComplexNumbers", false}}, "complexNumbers", true);
        row("SecondaryComplexEnabled false", {{f + "SecondaryComplexEnabled", false}},
            "secondaryComplexEnabled", true);
        row("QuinaryComplexEnabled false", {{f + "QuinaryComplexEnabled", false}},
            "quinaryComplexEnabled", true);
        // The stored grouping has no effect, because the number format style decides it. With no
        // style in the file style 1 applies, which means grouping 0 and the integer part only, as
        // the next row shows.
        row("DigitGrouping 2", {{g + "DigitGrouping", 2}}, "digitGrouping", 0);
        row("DigitGroupingIntegerPartOnly false, style 1",
            {{g + "DigitGroupingIntegerPartOnly", false}}, "digitGroupingIntegerPartOnly", true);

        // Dependent default.
        row("BuiltInFunctions false, variables absent",
            {{g + "AutoCompletionBuiltInFunctions", false}}, "autoCompletionBuiltInVariables", false);
        row("BuiltInFunctions false, variables true",
            {{g + "AutoCompletionBuiltInFunctions", false}, {g + "AutoCompletionBuiltInVariables", true}},
            "autoCompletionBuiltInVariables", true);

        // Up and Down, with the legacy key.
        row("UpDown absent, legacy false", {{g + "HistoryNavigationWithUpDown", false}},
            "upDownArrowBehavior", 0);
        row("UpDown absent, legacy true", {{g + "HistoryNavigationWithUpDown", true}},
            "upDownArrowBehavior", 1);
        // Text that is no number is expected to read as 0, which is a valid behaviour and is kept.
        // The numbers 3 and -1 lie outside the range 0 to 2 and fall back to 1, so the two kinds
        // of bad input end differently.
        row("UpDown x", {{g + "UpDownArrowBehavior", "x"}}, "upDownArrowBehavior", 0);
        row("UpDown 2 beats legacy",
            {{g + "UpDownArrowBehavior", 2}, {g + "HistoryNavigationWithUpDown", false}},
            "upDownArrowBehavior", 2);
        row("UpDown 3", {{g + "UpDownArrowBehavior", 3}}, "upDownArrowBehavior", 1);
        row("UpDown -1", {{g + "UpDownArrowBehavior", -1}}, "upDownArrowBehavior", 1);
        row("SubsequentLaunchAction 2", {{g + "SubsequentLaunchAction", 2}}, "subsequentLaunchAction", 2);
        // The accepted range is 0 to 2 here as well, but values outside it fall back to 0.
        row("SubsequentLaunchAction 3", {{g + "SubsequentLaunchAction", 3}}, "subsequentLaunchAction", 0);
        row("SubsequentLaunchAction -1", {{g + "SubsequentLaunchAction", -1}}, "subsequentLaunchAction", 0);

        // The number-format style decides radix and grouping.
        const KeyValues style8{{g + "NumberFormatStyle", 8},
                               {g + "DigitGrouping", 3},
                               {g + "DigitGroupingIntegerPartOnly", true}};
        // All four rows load the same three keys. The style overrules the two stored grouping
        // keys: 3 becomes 0 and true becomes false, and the radix character turns into a comma.
        row("style 8, radix", style8, "@radix", ",");
        row("style 8, grouping", style8, "digitGrouping", 0);
        row("style 8, integer part only", style8, "digitGroupingIntegerPartOnly", false);
        row("style 8, stored", style8, "numberFormatStyleStored", true);
        // 15 is the highest style that is kept. The rows with 0 and 16 lie just outside the range
        // 1 to 15, and both give style 1.
        row("style 15, radix", {{g + "NumberFormatStyle", 15}}, "@radix", ".");
        row("style 15, kept", {{g + "NumberFormatStyle", 15}}, "numberFormatStyle", 15);
        row("style 0", {{g + "NumberFormatStyle", 0}}, "numberFormatStyle", 1);
        // The flag records that the key is there, not that its value could be used: a stored 0 is
        // replaced by style 1 and still counts as stored.
        row("style 0, stored", {{g + "NumberFormatStyle", 0}}, "numberFormatStyleStored", true);
        row("style 16", {{g + "NumberFormatStyle", 16}}, "numberFormatStyle", 1);
        row("style text", {{g + "NumberFormatStyle", "seven"}}, "numberFormatStyle", 1);
        row("style absent, stored", {{g + "Language", "C"}}, "numberFormatStyleStored", false);

        // Precisions: capped above, kept below; the legacy key.
        row("MainPrecision 120", {{f + "MainPrecision", 120}}, "mainPrecision", 78);
        row("MainPrecision -5", {{f + "MainPrecision", -5}}, "mainPrecision", -5);
        row("Precision 12 legacy", {{f + "Precision", 12}}, "mainPrecision", 12);
        row("Precision 120 legacy", {{f + "Precision", 120}}, "mainPrecision", 78);
        row("MainPrecision beats legacy", {{f + "MainPrecision", 30}, {f + "Precision", 12}},
            "mainPrecision", 30);
        row("TertiaryPrecision 99", {{f + "TertiaryPrecision", 99}}, "tertiaryPrecision", 78);
        row("QuinaryPrecision 78", {{f + "QuinaryPrecision", 78}}, "quinaryPrecision", 78);

        // Rounding and unit style: every letter the record keeps, and the
        // default for one it does not know.
        row("Rounding ae", {{f + "ResultRoundingMode", "ae"}}, "resultRoundingMode", "a");
        row("Rounding z", {{f + "ResultRoundingMode", "z"}}, "resultRoundingMode", "z");
        row("Rounding m", {{f + "ResultRoundingMode", "m"}}, "resultRoundingMode", "m");
        row("Rounding e", {{f + "ResultRoundingMode", "e"}}, "resultRoundingMode", "e");
        row("Rounding p", {{f + "ResultRoundingMode", "p"}}, "resultRoundingMode", "p");
        row("Rounding A", {{f + "ResultRoundingMode", "A"}}, "resultRoundingMode", "a");
        row("Unit style f", {{f + "UnitNegativeExponentStyle", "f"}}, "unitNegativeExponentStyle", "f");
        row("Unit style x", {{f + "UnitNegativeExponentStyle", "x"}}, "unitNegativeExponentStyle", "s");

        // Keypad mode and its visibility.
        row("KeypadMode 2", {{l + "KeypadMode", 2}}, "keypadMode", 1);
        row("KeypadMode 2, visible", {{l + "KeypadMode", 2}}, "keypadVisible", true);
        // Visibility is worked out from the mode: 0 hides the keypad and the other modes show it.
        row("KeypadMode 0, visible", {{l + "KeypadMode", 0}}, "keypadVisible", false);
        row("KeypadMode 5", {{l + "KeypadMode", 5}}, "keypadMode", 5);
        row("KeypadMode 9", {{l + "KeypadMode", 9}}, "keypadMode", 3);
        row("KeypadMode 9, visible", {{l + "KeypadMode", 9}}, "keypadVisible", true);
        // Text that is no number gives mode 0 and so a hidden keypad, whereas the unknown number 9
        // above gives mode 3 and a visible one.
        row("KeypadMode abc", {{l + "KeypadMode", "abc"}}, "keypadMode", 0);
        row("KeypadMode abc, visible", {{l + "KeypadMode", "abc"}}, "keypadVisible", false);
        // In a file without a KeypadMode key the older switch picks the mode: false gives 0, true
        // gives the default 3.
        row("KeypadVisible false legacy", {{l + "KeypadVisible", false}}, "keypadMode", 0);
        row("KeypadVisible false legacy, visible", {{l + "KeypadVisible", false}}, "keypadVisible", false);
        row("KeypadVisible true legacy", {{l + "KeypadVisible", true}}, "keypadMode", 3);
        // Mode 4 alone decides and makes the keypad visible, although the older key says false.
        row("KeypadMode beats KeypadVisible", {{l + "KeypadMode", 4}, {l + "KeypadVisible", false}},
            "keypadVisible", true);
        // Zoom is not rounded to a near value: 125 is not accepted and gives 100, while 50 here
        // and 150 in the round trip are kept.
        row("KeypadZoomPercent 125", {{l + "KeypadZoomPercent", 125}}, "keypadZoomPercent", 100);
        row("KeypadZoomPercent 50", {{l + "KeypadZoomPercent", 50}}, "keypadZoomPercent", 50);

        // The custom keypad: anything but a valid definition keeps the built-in one.
        row("CustomKeypad array", {{l + "CustomKeypad", "[1,2]"}}, "customKeypad", builtInKeypadText());
        row("CustomKeypad not JSON", {{l + "CustomKeypad", "{rows"}}, "customKeypad", builtInKeypadText());
        // Well-formed JSON is not enough. A definition without rows is rejected as a whole, and
        // its two columns are not taken over either.
        row("CustomKeypad rows 0", {{l + "CustomKeypad", "{\"rows\":0,\"columns\":2}"}}, "customKeypad",
            builtInKeypadText());
        row("CustomKeypad own", {{l + "CustomKeypad", ownKeypadText}}, "customKeypad", ownKeypadText);

        // Strings are kept as they are.
        row("Language", {{g + "Language", "pt_BR"}}, "language", "pt_BR");
        row("FormulaBookActivePage untrimmed", {{l + "FormulaBookActivePage", " x "}},
            "formulaBookActivePage", " x ");
        row("ColorSchemeName", {{d + "ColorSchemeName", "Sublime"}}, "colorSchemeName", "Sublime");
        row("State", {{l + "State", QByteArray("\x01\x02", 2)}}, "windowState", QByteArray("\x01\x02", 2));
        row("SystemColorMode 2", {{d + "SystemColorMode", 2}}, "systemColorMode", 2);
        row("SystemColorMode 5", {{d + "SystemColorMode", 5}}, "systemColorMode", 0);

        // Appearance of a file that already holds the product group.
        const KeyValues existing{{g + "AutoAns", false}};
        // A single key in the product group is enough to make the file an existing one. Missing
        // appearance keys then get 1 for the chrome and 0 for editor and keypad, exactly the
        // opposite of the 0 and 1 that defaults() expects for a new file.
        row("existing, menu", existing, "menuAppearance", 1);
        row("existing, dock", existing, "dockAppearance", 1);
        row("existing, status bar", existing, "statusBarAppearance", 1);
        row("existing, tool tip", existing, "toolTipAppearance", 1);
        row("existing, editor", existing, "editorDisplayStyle", 0);
        row("existing, keypad", existing, "keypadAppearance", 0);
        // The key that holds the bad value itself makes the file an existing one, so the fallback
        // is 1 and not the 0 of a new file.
        row("MenuAppearance 5", {{d + "MenuAppearance", 5}}, "menuAppearance", 1);
        row("ToolTipAppearance 0", {{d + "ToolTipAppearance", 0}}, "toolTipAppearance", 0);
        row("EditorDisplayStyle 2", {{d + "EditorDisplayStyle", 2}}, "editorDisplayStyle", 0);
        row("KeypadAppearance 1", {{d + "KeypadAppearance", 1}}, "keypadAppearance", 1);

        // Key-binding overrides, an empty list included.
        row("key bindings",
            {{QStringLiteral("Quarkulator/KeyBindings/a"), QStringList{QStringLiteral("Ctrl+A")}},
             {QStringLiteral("Quarkulator/KeyBindings/b"), QStringList{}}},
            "keyBindingOverrides",
            QVariantMap{{QStringLiteral("a"), QStringList{QStringLiteral("Ctrl+A")}},
                        {QStringLiteral("b"), QStringList{}}});
        // A key with one plain text loads as a list with one shortcut.
        row("key binding single text",
            {{QStringLiteral("Quarkulator/KeyBindings/c"), QStringLiteral("F5")}}, "keyBindingOverrides",
            QVariantMap{{QStringLiteral("c"), QStringList{QStringLiteral("F5")}}});
    }

    void loadEdgeCases()
    {
        QFETCH(KeyValues, keys);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);

        // The version is written along with the keys, so loading does not migrate and the row
        // tests the reading alone.
        writeIni(keys);
        Settings settings;
        settings.load();
        QCOMPARE(fieldValue(settings, field), expected);
    }

    void loadOverwritesEveryStoredField()
    {
        Settings settings;
        settings.angleMode = 'd';
        // Neither store exists here, so the values set above can be replaced only by defaults. A
        // loader that skipped missing keys would leave 'd' and the override in place.
        settings.keyBindingOverrides.insert(QStringLiteral("x"), {});
        settings.startupDefinitions = QStringLiteral("a = 1");
        settings.load();
        QCOMPARE(settings.angleMode, 'r');
        QVERIFY(settings.keyBindingOverrides.isEmpty());
        // The global definitions live in their own file.
        QCOMPARE(settings.startupDefinitions, QStringLiteral("a = 1"));
    }

    // What opening and loading leave in the file itself.
    void loadWritesFile_data()
    {
        QTest::addColumn<KeyValues>("keys");
        QTest::addColumn<bool>("withVersion");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");

        const QString d = QStringLiteral("Quarkulator/Display/");
        const KeyValues versionOnly;
        // An empty key set together with withVersion as false makes loadWritesFile create no file
        // at all, so the version found afterwards was written by the load.
        QTest::newRow("new file, version") << versionOnly << false << "ConfigVersion" << QVariant(1200);
        const std::pair<const char *, int> appearance[] = {
            {"MenuAppearance", 0},   {"DockAppearance", 0},     {"StatusBarAppearance", 0},
            {"ToolTipAppearance", 0}, {"EditorDisplayStyle", 1}, {"KeypadAppearance", 1}};
        for (const auto &[key, value] : appearance) {
            // Here the file exists but holds only the version. It still counts as new for the
            // appearance, and the load writes the six values into it.
            QTest::addRow("new file, %s", key) << versionOnly << true << d + QLatin1String(key)
                                               << QVariant(value);
        }
        const KeyValues existing{{QStringLiteral("Quarkulator/General/AutoAns"), true}};
        // The invalid QVariant stands for "this key must be absent": the appearance values worked
        // out for an existing file stay in memory and are not stored by a load.
        QTest::newRow("existing file, no appearance written")
            << existing << true << d + "MenuAppearance" << QVariant();
        QTest::newRow("version 1300 rewritten")
            << KeyValues{{QStringLiteral("ConfigVersion"), 1300}} << false << "ConfigVersion"
            << QVariant(1200);
        QTest::newRow("version 1200 kept") << existing << true << "ConfigVersion" << QVariant(1200);
    }

    void loadWritesFile()
    {
        QFETCH(KeyValues, keys);
        QFETCH(bool, withVersion);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);

        // Calling writeIni with nothing to store would still create a QSettings on the path, so
        // the row for a new file skips it altogether.
        if (!keys.isEmpty() || withVersion)
            writeIni(keys, withVersion);
        Settings settings;
        settings.load();
        const QVariant stored = iniValue(key);
        // Only a missing key gives an invalid value. An invalid QVariant would turn into 0 with
        // toInt, so absence has to be tested before numbers are compared.
        if (!expected.isValid())
            QVERIFY2(!stored.isValid(), qPrintable(stored.toString()));
        else
            QCOMPARE(stored.toInt(), expected.toInt());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // The value to store is not a column, because all values are written together by the first
        // row that runs. Each row then checks a single field.
        for (const auto &[field, value, expected] : roundTripRows())
            QTest::newRow(qPrintable(field)) << field << expected;
    }

    void roundTrip()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, expected);

        // One save and one load serve the whole table. This also shows that the fields do not
        // disturb each other, which separate saves of one field each would not reveal.
        if (!m_roundTrip) {
            Settings written;
            for (const auto &[name, value, after] : roundTripRows())
                setFieldValue(written, name, value);
            // If the save fails, this returns with m_roundTrip still empty, so the next row tries
            // again and fails as well instead of comparing a record that was never loaded.
            QVERIFY(written.save());
            m_roundTrip.emplace();
            // A load leaves startupDefinitions alone. The row expects the empty text of the new
            // record, not the "f(x) = x" that was set in the other one.
            m_roundTrip->startupDefinitions.clear();
            // The load has to happen in the same row as the save, since init() deletes the file
            // before the next row.
            m_roundTrip->load();
        }
        QCOMPARE(fieldValue(*m_roundTrip, field), expected);
    }

    // How particular field values are spelt in the file.
    void saveWritesFile_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // Takes the key without its leading group and adds the product prefix. The expected text
        // is what the INI value reads as, so booleans appear as "true" and "false".
        const auto row = [](const char *name, const char *field, const QVariant &value, const char *key,
                            const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(field) << value
                                << QStringLiteral("Quarkulator/") + QLatin1String(key)
                                << QString::fromLatin1(expected);
        };
        row("keypad mode 5 visible", "keypadMode", 5, "Layout/KeypadVisible", "true");
        row("keypad mode 0 hidden", "keypadMode", 0, "Layout/KeypadVisible", "false");
        // The stored visibility comes from the mode, which is 3 after the load. Setting
        // keypadVisible to false by hand has no effect on the file.
        row("keypad field ignored", "keypadVisible", false, "Layout/KeypadVisible", "true");
        // An unknown complex form is replaced by "r" when it is saved. The main type two rows
        // below is written unchecked, and its "x" is sorted out by the next load.
        row("complex form x", "tertiaryComplexForm", "x", "Format/TertiaryComplexForm", "r");
        row("main complex form c", "mainComplexForm", "c", "Format/MainComplexForm", "c");
        row("main type x unchecked", "mainType", "x", "Format/MainType", "x");
        row("extra type 0 empty", "secondaryType", "", "Format/SecondaryType", "");
        row("complex numbers always true", "complexNumbers", false, "General/ComplexNumbers", "true");
        row("complex enabled always true", "quaternaryComplexEnabled", false,
            "Format/QuaternaryComplexEnabled", "true");
        // The number is written as it stands in the record, although a load replaces it with the
        // grouping of the style.
        row("digit grouping as number", "digitGrouping", 2, "General/DigitGrouping", "2");
        row("rounding letter", "resultRoundingMode", "p", "Format/ResultRoundingMode", "p");
        // Setting the zoom to 100 changes nothing; a row merely needs some field to set. The
        // expected text is the beginning of the long definition, which saveWritesFile compares as
        // a prefix.
        row("built-in keypad", "keypadZoomPercent", 100, "Layout/CustomKeypad",
            "{\"buttons\":[{\"action\":0,\"column\":0,\"label\":\"7\",\"row\":0,\"text\":\"7\"},");
    }

    void saveWritesFile()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(QString, expected);

        Settings settings;
        // The load comes first so that the fields the row does not set hold what a running program
        // would have, for example the built-in keypad.
        settings.load();
        setFieldValue(settings, field, value);
        QVERIFY(settings.save());
        const QString stored = iniValue(key).toString();
        if (key.endsWith(QLatin1String("CustomKeypad")))
            QVERIFY2(stored.startsWith(expected), qPrintable(stored));
        else
            QCOMPARE(stored, expected);
    }

    void saveThenLoadInvalidMainType()
    {
        Settings settings;
        settings.load();
        // The invalid letter reaches the file and is then read as 'f', the fallback for an unknown
        // letter, and not as 'g', the default for a missing key.
        settings.mainType = 'x';
        settings.secondaryType = 0;
        QVERIFY(settings.save());
        Settings reloaded;
        reloaded.load();
        QCOMPARE(reloaded.mainType, 'f');
        QCOMPARE(reloaded.secondaryType, '\0');
        QCOMPARE(reloaded.secondaryEnabled, false);
    }

    void saveKeepsLegacyKeys()
    {
        // Only the legacy keys are in the file, so the record starts with precision 12 and
        // behaviour 0. The save adds the newer keys beside them, and the reload has to prefer
        // those: 20 and 2.
        writeIni({{QStringLiteral("Quarkulator/Format/Precision"), 12},
                  {QStringLiteral("Quarkulator/General/HistoryNavigationWithUpDown"), false}});
        Settings settings;
        settings.load();
        settings.mainPrecision = 20;
        settings.upDownArrowBehavior = 2;
        QVERIFY(settings.save());
        QCOMPARE(iniValue(QStringLiteral("Quarkulator/Format/Precision")).toInt(), 12);
        Settings reloaded;
        reloaded.load();
        QCOMPARE(reloaded.mainPrecision, 20);
        QCOMPARE(reloaded.upDownArrowBehavior, 2);
    }

    void saveReplacesKeyBindings()
    {
        Settings settings;
        settings.load();
        settings.keyBindingOverrides = {{QStringLiteral("zoomIn"), {QStringLiteral("Ctrl++")}},
                                        {QStringLiteral("evaluate"), {}},
                                        {QStringLiteral("old"), {QStringLiteral("F2")}}};
        QVERIFY(settings.save());
        // The second save has to remove a key, not just write the ones that remain. A save that
        // only added keys would leave "old" in the file, and the removed shortcut would return
        // with the next load.
        settings.keyBindingOverrides.remove(QStringLiteral("old"));
        QVERIFY(settings.save());

        QSettings file(iniPath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("Quarkulator/KeyBindings"));
        QStringList keys = file.childKeys();
        // The check is about which keys are there, so the list is sorted to be independent of the
        // order in which QSettings returns them.
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("evaluate"), QStringLiteral("zoomIn")}));
        QCOMPARE(file.value(QStringLiteral("zoomIn")).toStringList(), QStringList{QStringLiteral("Ctrl++")});
        // A missing key would also give an empty list. It is the comparison of the key names above
        // that proves "evaluate" was stored, and this line adds that it has no shortcuts.
        QCOMPARE(file.value(QStringLiteral("evaluate")).toStringList(), QStringList());
    }

    void saveSessionLayoutWritesOneKey()
    {
        writeIni({{QStringLiteral("Quarkulator/General/Language"), QStringLiteral("nl")}});
        Settings settings;
        settings.load();
        // Changed in memory only. The file must still say "nl" afterwards, which shows that saving
        // the layout does not write the other pending changes along with it.
        settings.language = QStringLiteral("sv");
        settings.sessionLayoutJson = QStringLiteral("{\"windows\":[1]}");
        QVERIFY(settings.saveSessionLayoutJson());
        QCOMPARE(iniValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString(),
                 settings.sessionLayoutJson);
        QCOMPARE(iniValue(QStringLiteral("Quarkulator/General/Language")).toString(), QStringLiteral("nl"));
    }

    void reset()
    {
        writeIni({{QStringLiteral("Quarkulator/General/AngleMode"), QStringLiteral("d")},
                  {QStringLiteral("Quarkulator/KeyBindings/zoomIn"), QStringList{QStringLiteral("F3")}},
                  {QStringLiteral("Quarkulator/Display/MenuAppearance"), 1},
                  {QStringLiteral("Quarkulator/Layout/State"), QByteArray("state")}});
        Settings settings;
        settings.load();
        // Three values set after the load, with different fates: the session layout and the
        // startup definitions survive the reset, while the custom colour scheme is cleared with
        // the rest.
        settings.sessionLayoutJson = QStringLiteral("{\"windows\":[2]}");
        settings.startupDefinitions = QStringLiteral("g = 9.81");
        settings.customColorSchemeJson = QStringLiteral("{}");
        QCOMPARE(settings.angleMode, 'd');

        QVERIFY(settings.reset());

        QCOMPARE(settings.angleMode, 'r');
        QCOMPARE(settings.sessionLayoutJson, QStringLiteral("{\"windows\":[2]}"));
        QCOMPARE(settings.startupDefinitions, QStringLiteral("g = 9.81"));
        QCOMPARE(settings.customColorSchemeJson, QString());
        QVERIFY(settings.windowState.isEmpty());
        QVERIFY(settings.keyBindingOverrides.isEmpty());
        // A load without a file leaves this false. After a reset it is true, because the default
        // style is written to the file as well; the reload at the end confirms it.
        QCOMPARE(settings.numberFormatStyleStored, true);
        // The file held 1 and had counted as an existing one, yet the reset gives the look of a
        // new file: 0 for the menu and 1 for the keypad.
        QCOMPARE(settings.menuAppearance, 0);
        QCOMPARE(settings.keypadAppearance, 1);

        QSettings file(iniPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("ConfigVersion")).toInt(), 1200);
        QCOMPARE(file.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString(),
                 QStringLiteral("{\"windows\":[2]}"));
        // The key is there again with its default. The reset therefore writes the whole record and
        // does not leave an empty file behind.
        QCOMPARE(file.value(QStringLiteral("Quarkulator/General/AngleMode")).toString(), QStringLiteral("r"));
        file.beginGroup(QStringLiteral("Quarkulator/KeyBindings"));
        QVERIFY(file.childKeys().isEmpty());
        file.endGroup();

        // The style counts as chosen from now on.
        Settings reloaded;
        reloaded.load();
        QCOMPARE(reloaded.numberFormatStyleStored, true);
    }

    void migration_data()
    {
        // A row fills the older store, the INI file without its version, or neither, and names one
        // key to look up in the INI file after the load.
        QTest::addColumn<KeyValues>("native");
        QTest::addColumn<KeyValues>("ini");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");

        const QString g = QStringLiteral("Quarkulator/General/");
        const QString d = QStringLiteral("Quarkulator/Display/");
        const KeyValues none;
        const auto row = [](const char *name, const KeyValues &native, const KeyValues &ini,
                            const QString &key, const QVariant &expected) {
            QTest::newRow(name) << native << ini << key << expected;
        };
        row("copied key", {{g + "AngleMode", "d"}}, none, g + "AngleMode", "d");
        // The copy covers the whole store, including keys that do not belong to the product group.
        row("copied key outside the product", {{"Other/Key", "v"}}, none, "Other/Key", "v");
        row("version written", {{g + "AngleMode", "d"}}, none, "ConfigVersion", "1200");
        // Numbers of the old scheme key turn into names: 0, 1 and 2 have names of their own, and
        // another number such as 7 gives "One Dark". The row after these checks that the numeric
        // key itself is gone.
        row("ColorScheme 0", {{d + "ColorScheme", 0}}, none, d + "ColorSchemeName", "Terminal");
        row("ColorScheme 1", {{d + "ColorScheme", 1}}, none, d + "ColorSchemeName", "Standard");
        row("ColorScheme 2", {{d + "ColorScheme", 2}}, none, d + "ColorSchemeName", "Sublime");
        row("ColorScheme 7", {{d + "ColorScheme", 7}}, none, d + "ColorSchemeName", "One Dark");
        row("ColorScheme removed", {{d + "ColorScheme", 2}}, none, d + "ColorScheme", QVariant());
        // A store that already names its scheme keeps it.
        row("ColorSchemeName kept", {{d + "ColorSchemeName", "Standard"}}, none, d + "ColorSchemeName",
            "Standard");
        row("ColorSchemeName kept in a versionless file", none, {{d + "ColorSchemeName", "Sublime"}},
            d + "ColorSchemeName", "Sublime");
        // The older key was a switch and the newer one is a number, so true has to become "1" and
        // false "0" in the migrated file.
        row("DigitGrouping true", {{g + "DigitGrouping", true}}, none, g + "DigitGrouping", "1");
        row("DigitGrouping false", {{g + "DigitGrouping", false}}, none, g + "DigitGrouping", "0");
        row("versionless file keeps its keys", none, {{g + "Language", "fi"}}, g + "Language", "fi");
    }

    void migration()
    {
        QFETCH(KeyValues, native);
        QFETCH(KeyValues, ini);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);

        // An empty map means that the store does not exist. Writing it anyway would create a
        // QSettings on it, and in the INI case a file might appear that the row does not want.
        if (!native.isEmpty())
            writeNative(native);
        if (!ini.isEmpty())
            writeIni(ini, false);

        Settings settings;
        settings.load();

        // Compared as text, so a row can give "1200" or "d" no matter how the value is typed in
        // the store.
        const QVariant stored = iniValue(key);
        if (!expected.isValid())
            QVERIFY2(!stored.isValid(), qPrintable(stored.toString()));
        else
            QCOMPARE(stored.toString(), expected.toString());
        // The old store is cleared once its copy is on disk.
        QVERIFY(nativeKeys().isEmpty());
    }

    // A versionless file holding keys QSettings reads but cannot write back
    // readably: the migrated file is whole, and a fresh reader finds every
    // key of it with the settings beside them.
    void migratedFileReadsBack_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("//=") << QByteArray("//=\n");
        QTest::newRow("key ending in a slash") << QByteArray("[Other]\nKey/=1\n");
        QTest::newRow("beside a setting") << QByteArray("//=\n[Quarkulator]\nGeneral\\AngleMode=g\n");
    }

    void migratedFileReadsBack()
    {
        QFETCH(QByteArray, content);
        // Written as raw bytes, since QSettings could not produce these texts: they hold keys that
        // it reads but would spell differently.
        writeIniText(content);
        Settings settings;
        settings.load();
        // The bytes are taken from disk and read under a new path. Opening the settings file
        // itself could return keys that QSettings still holds from the migration, and the check
        // would say nothing about the file.
        const QByteArray written = fileBytes(iniPath());
        const std::unique_ptr<QSettings> fresh = m_fresh.read(written);
        QCOMPARE(fresh->status(), QSettings::NoError);
        QCOMPARE(fresh->value(QStringLiteral("ConfigVersion")).toInt(), Settings::CurrentConfigVersion);
        // The number of keys the fresh reader finds is compared with the lines of the text, so a
        // key that was written but cannot be read back makes this fail.
        QVERIFY2(isCompleteIniText(written, fresh->allKeys().size()), written.constData());
        // Only the last row holds a setting, and it has to survive next to the odd key.
        if (content.contains("AngleMode"))
            QCOMPARE(settings.angleMode, 'g');
    }

    // Property: whatever keys a versionless file holds (pieces of keys made
    // of slashes, backslashes, escapes and INI syntax, in and out of
    // groups), the migrated file reads back without a format error, whole,
    // and with every setting a program could read from the old file.
    void migratedOddKeysReadBack()
    {
        // "General" and "%General" are both in the list because QSettings treats them differently:
        // [General] holds the keys outside every group, and [%General] is a group that is really
        // called General. The two bytes 0xc3 0xa9 are one letter in UTF-8.
        const QList<QByteArray> pieces{"a", "B", "/", "//", "\\", "%2F", "%5C", "%", "=", " ", ";", "#",
                                       "General", "%General", "\"", "\xc3\xa9", "[", "]"};
        // The seed is fixed, so each run builds the same 40 files and a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int trial = 0; trial < 40; ++trial) {
            QByteArray content;
            // bounded(8) gives 0 to 7, hence one to eight lines. In the same way a key is made of
            // one to three pieces.
            const int lines = 1 + random.bounded(8);
            for (int line = 0; line < lines; ++line) {
                QByteArray key;
                const int count = 1 + random.bounded(3);
                for (int i = 0; i < count; ++i)
                    key += pieces.at(random.bounded(pieces.size()));
                // About one line in four opens a group, and the others store a value. The value
                // carries the number of its line, for example v3, so if two lines spell the same
                // key the comparison still shows which of them was read.
                content += random.bounded(4) == 0 ? "[" + key + "]\n" : key + "=v" + QByteArray::number(line) + "\n";
            }
            // init() runs once for the whole case, not for each trial, so the stores have to be
            // removed here. Otherwise the file of the previous trial, which now has a version,
            // would take part.
            removeStores();
            writeIniText(content);
            // Read from a copy before the load rewrites the settings file, as the reference for
            // the comparison below.
            const std::unique_ptr<QSettings> before = m_fresh.read(content);
            Settings settings;
            settings.load();
            const QByteArray written = fileBytes(iniPath());
            const std::unique_ptr<QSettings> after = m_fresh.read(written);
            // The old content is percent-encoded for the message, because it may hold backslashes,
            // quotes and non-ASCII bytes; the characters listed stay readable.
            const QByteArray shown = "file " + content.toPercentEncoding(" =[]/;#%") + " written " + written;
            QVERIFY2(after->status() == QSettings::NoError, shown.constData());
            QVERIFY2(after->contains(QStringLiteral("ConfigVersion")), shown.constData());
            QVERIFY2(isCompleteIniText(written, after->allKeys().size()), shown.constData());
            // The keys a program can name: QSettings takes every key as its
            // parts between slashes, empty parts left out.
            for (const QString &key : before->allKeys()) {
                // A key read as "a//b" is asked for as "a/b". A key of slashes alone leaves
                // nothing and is skipped, as is a key that the old file does not answer to under
                // the shortened name: a program could not have read those before either.
                const QString named = key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
                if (!named.isEmpty() && before->contains(named))
                    QVERIFY2(after->value(named) == before->value(named),
                             qPrintable(named + QLatin1Char(' ') + QString::fromUtf8(shown)));
            }
        }
    }

    void migrationRunsOnce()
    {
        writeNative({{QStringLiteral("Quarkulator/General/AngleMode"), QStringLiteral("g")}});
        Settings settings;
        settings.load();
        QCOMPARE(settings.angleMode, 'g');
        // A value that differs from the older store's, so that the end of the case can tell the
        // saved file ('v') from a second migration ('t').
        settings.angleMode = 'v';
        QVERIFY(settings.save());

        // A store that appears again later is not migrated a second time.
        writeNative({{QStringLiteral("Quarkulator/General/AngleMode"), QStringLiteral("t")}});
        Settings reloaded;
        reloaded.load();
        QCOMPARE(reloaded.angleMode, 'v');
        // The one key written the second time is still there, so the older store was neither
        // copied nor cleared.
        QCOMPARE(nativeKeys().size(), 1);
    }

    void versionAboveCurrentSkipsMigration()
    {
        writeNative({{QStringLiteral("Quarkulator/General/AngleMode"), QStringLiteral("g")}});
        // The version key is supplied by the row, with withVersion as false so that 1200 is not
        // written first. A higher version counts as already migrated: the older store's 'g' is not
        // used and its key stays, and the file's version is set back to 1200.
        writeIni({{QStringLiteral("ConfigVersion"), 1300}}, false);
        Settings settings;
        settings.load();
        QCOMPARE(settings.angleMode, 'r');
        QCOMPARE(nativeKeys().size(), 1);
        QCOMPARE(iniValue(QStringLiteral("ConfigVersion")).toInt(), 1200);
    }

    // A copy that cannot be written must not cost the user the old store.
    void migrationWriteFailureKeepsOldStore_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        // The two ways of failing differ in who they stop: a plain file in the folder's place
        // stops root too, while the read-only folder stops only other users.
        QTest::newRow("data folder blocked by a file") << false;
        QTest::newRow("read-only data folder") << true;
    }

    void migrationWriteFailureKeepsOldStore()
    {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && runningAsRoot())
            QSKIP("permission bits do not stop root from writing; the blocked-folder row covers this");

        // Two keys, so that nativeKeys() can show further down that both survived. The number 0
        // for the scheme also has to become "Terminal" for this run, although the migrated file
        // cannot be written.
        const KeyValues old{{QStringLiteral("Quarkulator/General/AngleMode"), QStringLiteral("g")},
                            {QStringLiteral("Quarkulator/Display/ColorScheme"), 0}};
        writeNative(old);
        if (readOnlyFolder) {
            QVERIFY(QDir().mkpath(dataFolder()));
            // Read and execute permission still let the folder be listed and entered, but no file
            // can be created in it.
            QVERIFY(QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            blockDataFolder();
        }

        Settings settings;
        settings.load();
        // The copy still serves this run.
        QCOMPARE(settings.angleMode, 'g');
        // The name exists only as a result of the migration, so the load has to use the converted
        // copy in memory and not the older store as it stands.
        QCOMPARE(settings.colorSchemeName, QStringLiteral("Terminal"));
        QCOMPARE(nativeKeys().size(), 2);
        // A partly written file would be worse than none: if it carried the version key, the next
        // start would skip the migration.
        QVERIFY(!QFileInfo(iniPath()).isFile());
        QVERIFY(!settings.save());

        // Once the folder can be written the next start migrates again.
        if (readOnlyFolder)
            QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            unblockDataFolder();
        // A new record stands for the next start. It has to find the older store untouched,
        // migrate it completely and only then clear it.
        Settings later;
        later.load();
        QCOMPARE(later.angleMode, 'g');
        QCOMPARE(later.colorSchemeName, QStringLiteral("Terminal"));
        QVERIFY(nativeKeys().isEmpty());
        QCOMPARE(iniValue(QStringLiteral("ConfigVersion")).toInt(), 1200);
    }

    void writeFailureIsReported_data() { addWriteOperationRows(); }

    void writeFailureIsReported()
    {
        QFETCH(QString, operation);

        Settings settings;
        // Loaded while the folder is still usable. Blocking it afterwards deletes the file, so
        // from here on the values exist only in memory.
        settings.load();
        blockDataFolder();
        settings.angleMode = 'd';
        settings.sessionLayoutJson = QStringLiteral("{\"windows\":[3]}");

        QVERIFY(!runWriteOperation(settings, operation));
        // Nothing in memory is lost, so a later attempt can still succeed.
        QCOMPARE(settings.angleMode, 'd');
        QCOMPARE(settings.sessionLayoutJson, QStringLiteral("{\"windows\":[3]}"));

        unblockDataFolder();
        // Removing the blocker leaves no folder, so this save has to create the folder as well as
        // the file.
        QVERIFY(settings.save());
        Settings reloaded;
        reloaded.load();
        QCOMPARE(reloaded.angleMode, 'd');
    }

    // A nearly full disk that also holds the temporary folder, where the
    // working copy of the file is made. At every amount of free space from
    // none to a few pages, each writing operation either writes the whole
    // new record or fails and leaves the last whole file byte for byte, and
    // leaves no file of its own behind. Among those amounts are the ones at
    // which the working copy fits and a second copy of it does not.
    void nearlyFullDiskKeepsFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("padding"); // characters that make the file larger
        // The first of each pair names the row, the second is the code for runWriteOperation. Each
        // operation runs with two sizes of file, since the amount of free space at which a copy no
        // longer fits depends on the size.
        for (const auto &[row, operation] :
             {std::pair{"save", "save"}, std::pair{"session layout", "layout"},
              std::pair{"reset", "reset"}}) {
            QTest::addRow("%s, small file", row) << QString::fromLatin1(operation) << 0;
            // The 4000 extra characters bring the file to more than one page of 4096 bytes, so a
            // working copy needs two pages and can run out of space after the first.
            QTest::addRow("%s, file of 5.5 KB", row) << QString::fromLatin1(operation) << 4000;
        }
    }

    void nearlyFullDiskKeepsFile()
    {
        QFETCH(QString, operation);
        QFETCH(int, padding);
        // The small disk takes the place of the data folder, so the settings file and, through
        // TMPDIR below, the temporary files compete for the same space.
        SmallDisk disk(dataFolder(), 128);
        if (!disk.isMounted())
            QSKIP("a small tmpfs could not be mounted (this needs root)");
        const QString temporaryFolder = dataFolder() + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(temporaryFolder));
        // qgetenv returns a null array for a variable that is not set, which the guard below tells
        // apart from one that is set to an empty text.
        const QByteArray oldTemporaryFolder = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporaryFolder));
        // A guard and not a plain statement at the end, because a failed QVERIFY returns from the
        // middle of the function. Later cases would then go on with a temporary folder on a disk
        // that is gone.
        const auto restoreTemporaryFolder = qScopeGuard([&oldTemporaryFolder] {
            if (oldTemporaryFolder.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", oldTemporaryFolder);
        });
        // Confirms that Qt follows the changed variable. If it did not, the temporary files would
        // land on another disk and the case would not test a shortage of space for them.
        QVERIFY(QDir::tempPath().startsWith(dataFolder()));

        // A tmpfs hands out its space in whole pages, so going up page by page reaches each amount
        // that makes a difference.
        constexpr int pageSize = 4096;
        int failures = 0;
        bool lastWritten = false;
        // From 0 to 10 pages, that is up to 40960 bytes. The order matters: the last round is the
        // one with the most room, and the final check relies on that.
        for (int freePages = 0; freePages <= 10; ++freePages) {
            const QByteArray where = QByteArray::number(freePages) + " pages free";
            // The last whole file, then the disk filled all but freePages.
            Settings settings;
            settings.load();
            settings.angleMode = 'g';
            // A text of the given length makes the file larger without changing what the checks
            // below look at.
            settings.customColorSchemeJson = QString(padding, QLatin1Char('c'));
            settings.sessionLayoutJson = QStringLiteral("{\"windows\":[1]}");
            // Done while the disk still has room, so that a complete file exists for a failing
            // operation to leave alone.
            QVERIFY2(settings.save(), where.constData());
            const QByteArray before = fileBytes(iniPath());
            QVERIFY2(fillDiskLeaving(dataFolder(), freePages * pageSize), where.constData());

            settings.angleMode = 'd';
            settings.sessionLayoutJson = QStringLiteral("{\"windows\":[2]}");
            // Kept outside the loop, so the result of the last round can be checked after it.
            lastWritten = runWriteOperation(settings, operation);
            const QByteArray after = fileBytes(iniPath());
            // Gives the filled space back. It has to happen before the folder is listed, which
            // expects the settings file alone, and before the next round saves again.
            QVERIFY(disk.free());
            // Neither the working copy nor a temporary file is left behind.
            QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList{QStringLiteral("Quarkulator.ini")});
            QCOMPARE(QDir(temporaryFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList());
            if (!lastWritten) {
                ++failures;
                // The comparison is by bytes and not by settings: a failed operation may not even
                // rewrite the same content in another form.
                QVERIFY2(after == before, where.constData());
                continue;
            }
            Settings reloaded;
            reloaded.load();
            // Each operation leaves layout 2 in the file, the reset too, because it keeps the
            // session layout. Only the angle mode tells them apart: the layout save leaves the
            // earlier 'g', a save writes 'd', and a reset writes the default 'r'.
            QCOMPARE(reloaded.sessionLayoutJson, QStringLiteral("{\"windows\":[2]}"));
            QCOMPARE(reloaded.angleMode, operation == QLatin1String("layout") ? 'g'
                                         : operation == QLatin1String("save") ? 'd'
                                                                              : 'r');
        }
        // The disk refused some of the writes; with the most room it took them.
        QVERIFY(failures > 0);
        QVERIFY(lastWritten);
    }

    // The completeness check that every write of the file passes first: a
    // text QSettings wrote whole holds every key on a line of its own, ends
    // with a line end and carries the version key outside every group.
    void completeIniText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<bool>("complete");
        // Three keys: ConfigVersion under [General], and General\AngleMode and
        // Layout\SessionLayoutJson under [Quarkulator]. The rows that cut this text keep the count
        // of 3 to imitate a write that stopped early.
        const QByteArray whole(
            "[General]\nConfigVersion=1200\n\n[Quarkulator]\nGeneral\\AngleMode=r\n"
            "Layout\\SessionLayoutJson=\"{\\\"windows\\\":[]}\"\n");
        QTest::newRow("whole file") << whole << 3 << true;
        // The line break in the value is written as a backslash and an n, so the value stays on
        // one line and the count is 2.
        QTest::newRow("value with an escaped line break")
            << QByteArray("[General]\nConfigVersion=1200\n\n[Quarkulator]\nGeneral\\Text=a\\nb\n")
            << 2 << true;
        QTest::newRow("version alone, as a reset leaves it")
            << QByteArray("[General]\nConfigVersion=1200\n") << 1 << true;
        QTest::newRow("empty") << QByteArray() << 0 << false;
        // An empty text must fail whatever the count, here 98 as in the row above with 0.
        QTest::newRow("empty where keys were") << QByteArray() << 98 << false;
        // Taking off five characters removes the closing quote and the final line end, so the last
        // key has a line but the text does not end with a line end.
        QTest::newRow("cut inside the last line") << whole.left(whole.size() - 5) << 3 << false;
        // The text ends neatly after a line, so only the count gives the cut away: two keys are
        // left where three are expected.
        QTest::newRow("cut after a whole line")
            << whole.left(whole.indexOf("Layout")) << 3 << false;
        // Here the count agrees with the text, one key each, and the missing version key is what
        // has to make the check fail.
        QTest::newRow("cut after a whole line, counted from the cut text")
            << QByteArray("[Quarkulator]\nGeneral\\AngleMode=r\n") << 1 << false;
        QTest::newRow("no version key")
            << QByteArray("[Quarkulator]\nGeneral\\AngleMode=r\n") << 1 << false;
        QTest::newRow("version key without a value")
            << QByteArray("[General]\nConfigVersion=\n") << 1 << false;
        // In QSettings files [General] stands for keys outside every group, while [%General] is a
        // group with that name. A version stored there would be called General/ConfigVersion and
        // not be found on loading.
        QTest::newRow("version key in a group named General")
            << QByteArray("[%General]\nConfigVersion=1200\n") << 1 << false;
        QTest::newRow("version key in the product group")
            << QByteArray("[Quarkulator]\nConfigVersion=1200\n") << 1 << false;
        // The key here is Other, and the version text is part of its value. The check therefore
        // has to look at the start of the line and not search for the words anywhere.
        QTest::newRow("version name inside a value")
            << QByteArray("[General]\nOther=ConfigVersion=1200\n") << 1 << false;
        // The number must match exactly: three key lines for two keys is as wrong as too few.
        QTest::newRow("one key more than the object holds") << whole << 2 << false;
    }

    void completeIniText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, keyCount);
        QFETCH(bool, complete);
        QCOMPARE(isCompleteIniText(text, keyCount), complete);
    }

    void linkedFileStaysLinked_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("symbolic link") << true << true;
        QTest::newRow("hard link") << false << true;
        // The first save creates the file the link points to.
        QTest::newRow("symbolic link to a missing file") << true << false;
    }

    void linkedFileStaysLinked()
    {
        QFETCH(bool, symbolic);
        QFETCH(bool, targetExists);

        // Outside the data folder, so init() does not remove it. The case deletes it before and
        // after use; otherwise a row could find the target of the row before. Both paths lie below
        // the temporary home, which a hard link needs, since it cannot cross file systems.
        const QString target = m_home.filePath(QStringLiteral("shared-settings.ini"));
        QFile::remove(target);
        if (targetExists) {
            // The block ends the object, which writes the file. It has to exist on disk before the
            // link is made, because a hard link can be made only to an existing file.
            QSettings shared(target, QSettings::IniFormat);
            shared.setValue(QStringLiteral("ConfigVersion"), 1200);
            shared.setValue(QStringLiteral("Quarkulator/General/Language"), QStringLiteral("da"));
        }
        QVERIFY(QDir().mkpath(dataFolder()));
        if (symbolic)
            QVERIFY(QFile::link(target, iniPath()));
        else
            QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(iniPath()).constData()), 0);
        // A symbolic link without its target does not count as linked before the save. After the
        // save it does, because saving through it creates the target.
        QCOMPARE(isLinkedFile(iniPath()), targetExists);

        Settings settings;
        settings.load();
        QCOMPARE(settings.language, targetExists ? QStringLiteral("da") : QStringLiteral("C"));
        settings.language = QStringLiteral("et");
        QVERIFY(settings.save());

        QVERIFY(isLinkedFile(iniPath()));
        QCOMPARE(QFileInfo(iniPath()).isSymLink(), symbolic);
        // Read through the target's own path. A save that replaced the link with a new file would
        // leave "da" there, or no file at all.
        QCOMPARE(QSettings(target, QSettings::IniFormat).value(QStringLiteral("Quarkulator/General/Language")).toString(),
                 QStringLiteral("et"));
        // The private working copy is gone again.
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden),
                 QStringList{QStringLiteral("Quarkulator.ini")});
        // The link goes as well as the target, so that the next row starts without either.
        QFile::remove(iniPath());
        QFile::remove(target);
    }

    void isLinkedFileAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked");
        // The kind is a code that isLinkedFileAnswers uses to decide which of two files to create
        // and how to join them.
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("plain file") << "plain" << false;
        QTest::newRow("symbolic link") << "symbolic" << true;
        QTest::newRow("second hard link") << "hard" << true;
        // A link whose target is missing is no file, so no link either.
        QTest::newRow("dangling symbolic link") << "dangling" << false;
    }

    void isLinkedFileAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(bool, linked);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("settings.ini"));
        const QString other = folder.filePath(QStringLiteral("other.ini"));
        // A plain file is created at the path under test. For the two working links the file is
        // created beside it, and for the other kinds nothing is created.
        if (kind != QLatin1String("missing") && kind != QLatin1String("dangling")) {
            QFile file(kind == QLatin1String("plain") ? path : other);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Both kinds make the same symbolic link. For "dangling" the other file was not created
        // above, so the link points to nothing.
        if (kind == QLatin1String("symbolic") || kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(other, path));
        else if (kind == QLatin1String("hard"))
            QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
        QCOMPARE(isLinkedFile(path), linked);
    }

    void damagedFileLoadsDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray binary;
        // A fixed pattern, the same in each run. For i = 0 the byte is 13 and for i = 1 it is 252,
        // and since the factor is odd, each stretch of 256 bytes holds every byte value once, NUL
        // and line ends included.
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 7919 + 13) & 0xff));
        QTest::newRow("binary") << binary;
        QTest::newRow("nul bytes") << QByteArray(512, '\0');
        QTest::newRow("broken sections") << QByteArray("[Quarkulator\nGeneral\\AngleMode==\n[[\n=\n\\\n");
        // The text ends inside a quoted value, right after the start of a hexadecimal escape, so
        // the reader runs out of input in the middle of a character.
        QTest::newRow("truncated escape") << QByteArray("[Quarkulator]\nGeneral\\Language=\"abc\\x");
    }

    void damagedFileLoadsDefaults()
    {
        QFETCH(QByteArray, content);

        QVERIFY(QDir().mkpath(dataFolder()));
        {
            // The block closes the file, so its content is on disk before the load.
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Settings settings;
        settings.load();
        QCOMPARE(settings.angleMode, 'r');
        // 'g' is the default for a missing key. An 'f' here would mean that the loader had found a
        // MainType key in the damage and rejected its value.
        QCOMPARE(settings.mainType, 'g');
        QCOMPARE(settings.keypadMode, 3);
        QCOMPARE(settings.customKeypad, Settings::defaultCustomKeypad());

        // A save replaces the damaged file with a readable one.
        settings.angleMode = 'g';
        // The save has to succeed although reading the old content went wrong, and the reload
        // shows that nothing of the damage is left in the way.
        QVERIFY(settings.save());
        Settings reloaded;
        reloaded.load();
        QCOMPARE(reloaded.angleMode, 'g');
    }

    // A damaged file keeps reporting its read error, which must not hide a
    // write that failed.
    void damagedReadOnlyFileReportsFailure()
    {
        if (runningAsRoot())
            QSKIP("permission bits do not stop root from writing");
        QVERIFY(QDir().mkpath(dataFolder()));
        {
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The version stands on the first line, outside every group and before the damage, and
            // the broken section header after it is what causes the read error.
            file.write("ConfigVersion=1200\n[Quarkulator\nGeneral\\AngleMode==\n[[\n");
        }
        Settings settings;
        settings.load();
        // Both the file and the folder lose their write permission: a read-only file could still
        // be replaced by a new one in a writable folder. The load comes before this, while both
        // are still accessible.
        QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner));
        settings.angleMode = 'd';
        // The result is kept and checked only after the permissions are back. A QVERIFY here would
        // return at once on failure and leave the folder locked.
        const bool written = settings.save();
        QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!written);
        // The same record saves once the file can be written, so neither the earlier failure nor
        // the damaged content stands in the way for good.
        QVERIFY(settings.save());
    }

    void folders()
    {
        QCOMPARE(Settings::cacheFolder(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
        // The text is set beforehand so that the check can tell an error variable left alone from
        // one that was cleared on success.
        QString error = QStringLiteral("untouched");
        QVERIFY(Settings::preparePortableDataFolder(&error));
        QCOMPARE(error, QStringLiteral("untouched"));
    }

    void parseComplexForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<char>("fallback");
        QTest::addColumn<char>("expected");
        // One row for each accepted letter, with 'r' as the fallback throughout.
        for (const char *letter : {"c", "e", "p", "r", "t"})
            QTest::addRow("%s", letter) << QString::fromLatin1(letter) << 'r' << letter[0];
        QTest::newRow("upper case") << "C" << 'r' << 'r';
        // "ce" starts with an accepted letter, but the fallback 'e' is expected, so the text is
        // judged as a whole. The rows around it use different fallbacks to show that the one
        // passed in is returned and not a fixed letter.
        QTest::newRow("two letters") << "ce" << 'e' << 'e';
        QTest::newRow("empty") << "" << 'p' << 'p';
        QTest::newRow("other letter") << "x" << 't' << 't';
    }

    void parseComplexForm()
    {
        QFETCH(QString, text);
        QFETCH(char, fallback);
        QFETCH(char, expected);
        QCOMPARE(Settings::parseComplexForm(text, fallback), expected);
    }
};

// The class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included here at the end, after the full declaration of the class.
QUARK_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
