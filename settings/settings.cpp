#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QJsonDocument>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "atomicfile.h"
#include "inivalue.h"

namespace {

const QString productName = QStringLiteral("Quarkulator");
const QString configVersionKey = QStringLiteral("ConfigVersion");

Settings *settingsInstance = nullptr;

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// isCompleteIniText, for a store that need not hold "ConfigVersion" when
// withVersion is false.
bool isWholeIniText(const QByteArray &text, qsizetype keyCount, bool withVersion);

// The settings file, worked on through a private copy.
//
// QSettings replaces the file it syncs through QSaveFile, which on a full
// disk can put a truncated file in place and still report success; and it
// would turn a hard link into a separate plain file. So QSettings works on a
// copy in a temporary file (in the temporary folder, else beside the file),
// and every sync checks the copy for completeness and then hands its bytes to
// the checked atomic writer (which keeps a symbolic link and replaces its
// target), or, for a file with several hard links, rewrites the file in
// place after reserving the space. A failed write-back leaves the real file
// as it was.
//
// A sync that did not write the copy whole (a full temporary folder: QSaveFile
// may then put an empty file in place of the copy and still report success)
// spoils the copy for good: QSettings reads a changed copy back on its next
// sync, and that text, empty or cut short, would pass for the whole record.
// Every later write-back of the object is refused; the next operation starts
// again from a fresh copy of the real file.
//
// When no copy can be made at all, the file is opened for reading only: the
// operations that write answer false and nothing is ever synced.
class SettingsFile : public QSettings {
public:
    // Never null. A versioned file is complete only with its "ConfigVersion"
    // (isCompleteIniText); another program's store has none.
    static SettingsFile *open(const QString &path, bool versioned = true)
    {
        const QByteArray content = fileContent(path);
        const QString beside = path + QStringLiteral(".XXXXXX");
        const QString inTemp =
            QDir(QDir::tempPath()).filePath(QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"));
        // The temporary folder first: a copy left by a crash is not litter in
        // the data folder there.
        for (const QString &pattern : {inTemp, beside}) {
            auto copy = std::make_unique<QTemporaryFile>(pattern);
            if (!copy->open())
                continue;
            if (copy->write(content) != content.size() || !copy->flush())
                continue;
            copy->close();
            auto *file = new SettingsFile(std::move(copy), path, content);
            file->m_versioned = versioned;
            return file;
        }
        return new SettingsFile(path);
    }

    // Writes the changes not yet written back; errors are dropped here (the
    // operations that must know call writeBack themselves).
    ~SettingsFile() override
    {
        if (m_copy)
            writeBack(nullptr);
    }

    bool canWrite() const { return m_copy != nullptr; }

    // Syncs the copy and puts its content into the real file; false (with
    // the reason) when the file could not be written.
    bool writeBack(QString *errorText)
    {
        const auto fail = [errorText](const QString &reason) {
            if (errorText)
                *errorText = reason;
            return false;
        };
        if (!m_copy)
            return fail(QCoreApplication::translate("Settings",
                                                    "no working copy of the settings file could be made"));
        const QString copyPath = m_copy->fileName();
        const QByteArray before = fileContent(copyPath);
        // Synced even when the copy is spoilt, so that no change is left for
        // QSettings' own destructor to write after the copy is gone.
        sync();
        if (m_copySpoilt)
            return fail(QCoreApplication::translate("Settings", "the settings could not be written"));
        const QSettings::Status result = status();
        const QByteArray content = fileContent(copyPath);
        // A damaged file reports its read error for the object's whole life,
        // and that report hides a failed write; the write went through only
        // if the damaged content was replaced.
        const bool copyWritten =
            result == QSettings::NoError || (result == QSettings::FormatError && content != before);
        if (!copyWritten) {
            m_copySpoilt = true;
            return fail(QCoreApplication::translate("Settings", "the settings could not be written"));
        }
        if (!isWholeIniText(content, allKeys().size(), m_versioned)) {
            m_copySpoilt = true;
            return fail(QCoreApplication::translate("Settings",
                                                    "the settings could not be written completely"));
        }
        if (m_writtenContent && content == *m_writtenContent && QFileInfo::exists(m_path))
            return true;

        const QFileInfo info(m_path);
        // QSettings made the file's folder when it wrote the file itself.
        if (!QDir().mkpath(info.absolutePath()))
            return fail(QCoreApplication::translate("Settings", "the settings folder could not be made"));
        const bool inPlace = isLinkedFile(m_path) && !info.isSymLink();
        QString reason;
        const bool written = inPlace ? rewriteFileInPlace(m_path, content, &reason)
                                     : writeFileAtomically(m_path, content, &reason);
        if (!written)
            return fail(reason);
        m_writtenContent = content;
        return true;
    }

private:
    SettingsFile(std::unique_ptr<QTemporaryFile> copy, const QString &path, const QByteArray &content)
        : QSettings(copy->fileName(), QSettings::IniFormat), m_copy(std::move(copy)), m_path(path)
    {
        if (QFileInfo::exists(path))
            m_writtenContent = content;
    }

    // Reading only: nothing is ever set on this object, so it never syncs.
    explicit SettingsFile(const QString &path) : QSettings(path, QSettings::IniFormat), m_path(path) {}

    std::unique_ptr<QTemporaryFile> m_copy;
    QString m_path;
    // What the real file holds as far as this object knows.
    std::optional<QByteArray> m_writtenContent;
    // A sync failed to write the copy whole; nothing of it reaches the file.
    bool m_copySpoilt = false;
    // A whole text holds "ConfigVersion".
    bool m_versioned = true;
};

// Writes pending changes to disk; false (with the reason) when the file does
// not hold them.
bool syncSettingsFile(QSettings &settings, QString *errorText = nullptr)
{
    return static_cast<SettingsFile &>(settings).writeBack(errorText);
}

// False for a file opened for reading only; nothing may be set on it.
bool canWrite(QSettings &settings)
{
    return static_cast<SettingsFile &>(settings).canWrite();
}

QString letterText(char letter)
{
    return letter ? QString(QLatin1Char(letter)) : QString();
}

// The letter when the text is exactly one of the accepted one-letter texts
// (case-sensitive), otherwise 0.
char acceptedLetter(const QString &text, const char *accepted)
{
    if (text.size() != 1)
        return 0;
    const QChar c = text.at(0);
    for (const char *p = accepted; *p; ++p) {
        if (c == QLatin1Char(*p))
            return *p;
    }
    return 0;
}

// Reads keys below one sub-group of the product group.
class GroupReader {
public:
    GroupReader(QSettings &settings, const QString &subGroup)
        : m_settings(settings), m_prefix(productName + subGroup)
    {
    }

    QString key(const char *name) const { return m_prefix + QLatin1String(name); }
    bool contains(const char *name) const { return m_settings.contains(key(name)); }
    QVariant value(const char *name, const QVariant &defaultValue = QVariant()) const
    {
        return m_settings.value(key(name), defaultValue);
    }
    bool readBool(const char *name, bool defaultValue) const
    {
        return value(name, defaultValue).toBool();
    }
    int readInt(const char *name, int defaultValue) const
    {
        return value(name, defaultValue).toInt();
    }
    QString readString(const char *name, const QString &defaultValue = QString()) const
    {
        return value(name, defaultValue).toString();
    }
    // A letter that is absent gives absentLetter; a present text that is not
    // exactly one of the accepted letters gives fallbackLetter.
    char readLetter(const char *name, const char *accepted, char absentLetter,
                    char fallbackLetter) const
    {
        if (!contains(name))
            return absentLetter;
        const char letter = acceptedLetter(readString(name), accepted);
        return letter ? letter : fallbackLetter;
    }

private:
    QSettings &m_settings;
    QString m_prefix;
};

class GroupWriter {
public:
    GroupWriter(QSettings &settings, const QString &subGroup)
        : m_settings(settings), m_prefix(productName + subGroup)
    {
    }

    void write(const char *name, const QVariant &value)
    {
        m_settings.setValue(m_prefix + QLatin1String(name), value);
    }
    void writeBool(const char *name, bool value) { write(name, value); }
    void writeInt(const char *name, int value) { write(name, value); }
    void writeLetter(const char *name, char letter) { write(name, letterText(letter)); }

private:
    QSettings &m_settings;
    QString m_prefix;
};

const char notationLetters[] = "gfenrhobs";
const char complexFormLetters[] = "ceprt";

int clampPrecision(int precision)
{
    return precision > Settings::MaximumPrecision ? Settings::MaximumPrecision : precision;
}

} // namespace

Settings::Settings(FieldDefaults)
{
}

Settings::Settings() : Settings(FieldDefaults{}) {}

const Settings &Settings::recordDefaults()
{
    static const Settings defaults{FieldDefaults{}};
    return defaults;
}

Settings *Settings::instance()
{
    if (!settingsInstance) {
        settingsInstance = new Settings;
        settingsInstance->load();
        qAddPostRoutine(&Settings::destroyInstance);
    }
    return settingsInstance;
}

void Settings::destroyInstance()
{
    delete settingsInstance;
    settingsInstance = nullptr;
}

QString Settings::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Settings::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

bool Settings::preparePortableDataFolder(QString *errorText)
{
    Q_UNUSED(errorText);
    return true;
}

char Settings::parseComplexForm(const QString &text, char defaultLetter)
{
    const char letter = acceptedLetter(text, complexFormLetters);
    return letter ? letter : defaultLetter;
}

bool isLinkedFile(const QString &path)
{
    // A link whose target is missing counts as no file at all.
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.isSymLink())
        return true;
    std::error_code error;
    const auto links = std::filesystem::hard_link_count(
        std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    return !error && links > 1;
}

bool isCompleteIniText(const QByteArray &text, qsizetype keyCount)
{
    return isWholeIniText(text, keyCount, true);
}

namespace {

bool isWholeIniText(const QByteArray &text, qsizetype keyCount, bool withVersion)
{
    Q_ASSERT(keyCount >= 0);
    // QSettings ends every line with a line end; a text cut short ends
    // inside a line (or is empty).
    if (!text.endsWith('\n'))
        return false;
    qsizetype keyLines = 0;
    bool inTopLevelSection = false;
    bool hasVersion = false;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith('[')) {
            // QSettings writes the keys outside every group below "[General]"
            // (a group of that name is written as "[%General]").
            inTopLevelSection = trimmed == "[General]";
            continue;
        }
        ++keyLines;
        const qsizetype equals = trimmed.indexOf('=');
        if (inTopLevelSection && equals > 0 &&
            trimmed.left(equals).trimmed() == configVersionKey.toLatin1() &&
            !trimmed.mid(equals + 1).trimmed().isEmpty())
            hasVersion = true;
    }
    return (hasVersion || !withVersion) && keyLines == keyCount;
}

} // namespace

QString Settings::filePath()
{
    return dataFolder() + QLatin1Char('/') + productName + QStringLiteral(".ini");
}

QSettings *Settings::openSettingsFile(const QString &product)
{
    const QString path = dataFolder() + QLatin1Char('/') + product + QStringLiteral(".ini");
    SettingsFile *settings = SettingsFile::open(path);
    if (!settings->canWrite())
        return settings;

    const int version = settings->value(configVersionKey, 0).toInt();
    if (version == 0) {
        // The migration writes the version itself together with the copied
        // keys; when that write fails the version stays absent so that the
        // next start tries again from the untouched old store.
        migrateLegacySettings(settings, product);
    } else if (version != CurrentConfigVersion) {
        settings->setValue(configVersionKey, CurrentConfigVersion);
    }
    return settings;
}

namespace {

// True when key is one a program can name and QSettings' INI writer writes
// so that its reader reads the same key back: not empty, no slash at either
// end, no two slashes in a row (the normal form QSettings gives every key
// passed to it). Keys of another form come only from reading a file;
// written out, a key ending in a slash gives a line "…\=" whose backslash
// escapes the equals sign, so that the reader finds no key there, and a
// leading slash is dropped, so that another key is read.
bool isAddressableSettingsKey(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
           && !key.contains(QLatin1String("//"));
}

// Leaves settings with its addressable keys alone (isAddressableSettingsKey),
// each with its value. QSettings::remove cannot take another key away (it
// normalises the key it is given, and an empty one removes the whole
// group), so when there is one, the object is cleared and the addressable
// keys are set again.
void keepAddressableKeys(QSettings &settings)
{
    Q_ASSERT(settings.group().isEmpty());
    const QStringList keys = settings.allKeys();
    if (std::all_of(keys.cbegin(), keys.cend(), isAddressableSettingsKey))
        return;
    QList<std::pair<QString, QVariant>> kept;
    for (const QString &key : keys)
        if (isAddressableSettingsKey(key))
            kept.append({key, settings.value(key)});
    settings.clear();
    for (const auto &[key, value] : std::as_const(kept))
        settings.setValue(key, value);
}

} // namespace

bool Settings::migrateLegacySettings(QSettings *settings, const QString &product)
{
    // The versionless file may hold keys as they were written by hand,
    // which the INI writer would not write back readably. (The keys copied
    // below pass through setValue, which gives them the normal form.)
    keepAddressableKeys(*settings);
    QSettings native(QSettings::NativeFormat, QSettings::UserScope, product, product);
    QStringList copiedKeys;
    if (native.fileName() != settings->fileName()) {
        copiedKeys = native.allKeys();
        for (const QString &key : std::as_const(copiedKeys))
            settings->setValue(key, native.value(key));
    }

    if (settings->childGroups().contains(product, Qt::CaseSensitive)) {
        const QString colorSchemeKey = product + QStringLiteral("/Display/ColorScheme");
        // Only an old numbered scheme is converted; a file or store that
        // already names its scheme keeps it.
        if (settings->contains(colorSchemeKey)) {
            QString name;
            switch (settings->value(colorSchemeKey, -1).toInt()) {
            case 0:
                name = QStringLiteral("Terminal");
                break;
            case 1:
                name = QStringLiteral("Standard");
                break;
            case 2:
                name = QStringLiteral("Sublime");
                break;
            default:
                name = QStringLiteral("One Dark");
                break;
            }
            settings->setValue(product + QStringLiteral("/Display/ColorSchemeName"), name);
            settings->remove(colorSchemeKey);
        }
        const QString digitGroupingKey = product + QStringLiteral("/General/DigitGrouping");
        settings->setValue(digitGroupingKey,
                           settings->value(digitGroupingKey, false).toBool() ? 1 : 0);
    }

    // The old store is cleared only once its copy is safely on disk; a copy
    // that could not be written must not cost the user both.
    settings->setValue(configVersionKey, CurrentConfigVersion);
    if (!syncSettingsFile(*settings)) {
        settings->remove(configVersionKey);
        return false;
    }
    if (!copiedKeys.isEmpty()) {
        native.clear();
        native.sync();
    }
    return true;
}

namespace {

// The keypad mode of the layout group, from "KeypadMode" or the older
// "KeypadVisible"; an unknown mode is the default scientific keypad.
int keypadModeOf(const GroupReader &layout)
{
    int mode = 3;
    if (layout.contains("KeypadMode"))
        mode = layout.readInt("KeypadMode", 3);
    else if (layout.contains("KeypadVisible"))
        mode = layout.readBool("KeypadVisible", false) ? 3 : 0;
    switch (mode) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 5:
        return mode;
    case 2:
        // The former basic narrow layout is now the basic wide one.
        return 1;
    default:
        return 3;
    }
}

} // namespace

void Settings::load()
{
    std::unique_ptr<QSettings> file(openSettingsFile(productName));
    const bool existingFile = file->childGroups().contains(productName, Qt::CaseSensitive);
    loadGeneral(*file);
    // The style decides the radix character and the grouping on every load;
    // the grouping keys in the file are not read.
    applyNumberFormatStyle();
    loadFormat(*file);
    loadLayout(*file);
    loadDisplay(*file, existingFile);
    loadKeyBindings(*file);
}

void Settings::loadGeneral(QSettings &file)
{
    const GroupReader general(file, QStringLiteral("/General/"));
    angleMode = general.readLetter("AngleMode", "rdgtv", 'r', 'r');
    autoAns = general.readBool("AutoAns", false);
    autoCalc = general.readBool("AutoCalc", true);
    autoCompletion = general.readBool("AutoCompletion", true);
    autoCompletionAcceptWithEnter = general.readBool("AutoCompletionAcceptWithEnter", false);
    autoCompletionBuiltInFunctions = general.readBool("AutoCompletionBuiltInFunctions", true);
    autoCompletionBuiltInVariables =
        general.readBool("AutoCompletionBuiltInVariables", autoCompletionBuiltInFunctions);
    autoCompletionLongFormUnits = general.readBool("AutoCompletionLongFormUnits", true);
    autoCompletionUserFunctions = general.readBool("AutoCompletionUserFunctions", true);
    autoCompletionUserVariables = general.readBool("AutoCompletionUserVariables", true);
    if (general.contains("UpDownArrowBehavior"))
        upDownArrowBehavior = general.readInt("UpDownArrowBehavior", 1);
    else
        upDownArrowBehavior = general.readBool("HistoryNavigationWithUpDown", true) ? 1 : 0;
    if (upDownArrowBehavior < 0 || upDownArrowBehavior > 2)
        upDownArrowBehavior = 1;
    leaveLastExpression = general.readBool("LeaveLastExpression", false);
    language = general.readString("Language", QStringLiteral("C"));
    syntaxHighlighting = general.readBool("SyntaxHighlighting", true);
    automaticInputAdjustments = general.readBool("AutomaticInputAdjustments", true);
    inputDigitGrouping = general.readBool("InputDigitGrouping", true);
    cursorBlinking = general.readBool("CursorBlinking", true);
    escapeClearsEditor = general.readBool("EscapeClearsEditor", false);
    hoverHighlightResults = general.readBool("HoverHighlightResults", true);
    autoResultToClipboard = general.readBool("AutoResultToClipboard", false);
    skipClearSessionConfirmation = general.readBool("SkipClearSessionConfirmation", false);
    simplifyResultExpressions = general.readBool("SimplifyResultExpressions", true);
    windowPositionSave = general.readBool("WindowPositionSave", true);
    openPrivateTabOnStartup = general.readBool("OpenPrivateTabOnStartup", false);
    subsequentLaunchAction = general.readInt("SubsequentLaunchAction", 0);
    if (subsequentLaunchAction < 0 || subsequentLaunchAction > 2)
        subsequentLaunchAction = 0;
    complexNumbers = true;
    imaginaryUnit = general.readLetter("ImaginaryUnit", "ij", 'i', 'i');
    numberFormatStyleStored = general.contains("NumberFormatStyle");
    numberFormatStyle = general.readInt("NumberFormatStyle", -1);
    if (numberFormatStyle < FirstNumberFormatStyle || numberFormatStyle > LastNumberFormatStyle)
        numberFormatStyle = PlainDot;}

void Settings::loadFormat(QSettings &file)
{
    const GroupReader format(file, QStringLiteral("/Format/"));
    mainType = format.readLetter("MainType", notationLetters, 'g', 'f');
    const auto readExtraLine = [&format](const char *typeKey, const char *enabledKey,
                                         char &type, bool &enabled) {
        type = acceptedLetter(format.readString(typeKey), notationLetters);
        enabled = format.readBool(enabledKey, type != 0);
    };
    readExtraLine("SecondaryType", "SecondaryEnabled", secondaryType, secondaryEnabled);
    readExtraLine("TertiaryType", "TertiaryEnabled", tertiaryType, tertiaryEnabled);
    readExtraLine("QuaternaryType", "QuaternaryEnabled", quaternaryType, quaternaryEnabled);
    readExtraLine("QuinaryType", "QuinaryEnabled", quinaryType, quinaryEnabled);
    multipleLinesEnabled = format.readBool("MultipleLinesEnabled", false);
    mainComplexForm = parseComplexForm(format.readString("MainComplexForm", QStringLiteral("r")), 'r');
    removeTrailingZeroes = format.readBool("RemoveTrailingZeroes", false);
    if (format.contains("MainPrecision"))
        mainPrecision = format.readInt("MainPrecision", -1);
    else
        mainPrecision = format.readInt("Precision", -1);
    resultRoundingMode = format.readLetter("ResultRoundingMode", "aempz", 'a', 'a');
    secondaryPrecision = format.readInt("SecondaryPrecision", -1);
    unitNegativeExponentStyle = format.readLetter("UnitNegativeExponentStyle", "sf", 's', 's');
    tertiaryPrecision = format.readInt("TertiaryPrecision", -1);
    quaternaryPrecision = format.readInt("QuaternaryPrecision", -1);
    quinaryPrecision = format.readInt("QuinaryPrecision", -1);
    secondaryComplexEnabled = true;
    tertiaryComplexEnabled = true;
    quaternaryComplexEnabled = true;
    quinaryComplexEnabled = true;
    const auto readComplexForm = [&format](const char *key) {
        return parseComplexForm(format.readString(key, QStringLiteral("r")), 'r');
    };
    secondaryComplexForm = readComplexForm("SecondaryComplexForm");
    tertiaryComplexForm = readComplexForm("TertiaryComplexForm");
    quaternaryComplexForm = readComplexForm("QuaternaryComplexForm");
    quinaryComplexForm = readComplexForm("QuinaryComplexForm");
    mainPrecision = clampPrecision(mainPrecision);
    secondaryPrecision = clampPrecision(secondaryPrecision);
    tertiaryPrecision = clampPrecision(tertiaryPrecision);
    quaternaryPrecision = clampPrecision(quaternaryPrecision);
    quinaryPrecision = clampPrecision(quinaryPrecision);}

void Settings::loadLayout(QSettings &file)
{
    const GroupReader layout(file, QStringLiteral("/Layout/"));
    customKeypad = defaultCustomKeypad();
    windowOnFullScreen = layout.readBool("WindowOnFullScreen", false);
    historyDockVisible = layout.readBool("HistoryDockVisible", false);
    keypadMode = keypadModeOf(layout);
    keypadVisible = keypadMode != 0;
    keypadZoomPercent = layout.readInt("KeypadZoomPercent", 100);
    if (keypadZoomPercent != 50 && keypadZoomPercent != 75 && keypadZoomPercent != 100
        && keypadZoomPercent != 150 && keypadZoomPercent != 200)
        keypadZoomPercent = 100;
    const QString keypadText = layout.readString("CustomKeypad");
    if (!keypadText.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(keypadText.toUtf8());
        if (document.isObject())
            customKeypadFromJson(document.object(), &customKeypad);
    }
    statusBarVisible = layout.readBool("StatusBarVisible", false);
    menuBarVisible = layout.readBool("MenuBarVisible", true);
    functionsDockVisible = layout.readBool("FunctionsDockVisible", false);
    variablesDockVisible = layout.readBool("VariablesDockVisible", false);
    userFunctionsDockVisible = layout.readBool("UserFunctionsDockVisible", false);
    userUnitsDockVisible = layout.readBool("UserUnitsDockVisible", false);
    formulaBookDockVisible = layout.readBool("FormulaBookDockVisible", false);
    constantsDockVisible = layout.readBool("ConstantsDockVisible", false);
    windowAlwaysOnTop = layout.readBool("WindowAlwaysOnTop", false);
    bitfieldVisible = layout.readBool("BitfieldVisible", false);
    constantsDockDomain = layout.readString("ConstantsDockDomain");
    constantsDockSubdomain = layout.readString("ConstantsDockSubdomain");
    constantsDockSearchText = layout.readString("ConstantsDockSearchText");
    functionsDockDomain = layout.readString("FunctionsDockDomain");
    functionsDockSearchText = layout.readString("FunctionsDockSearchText");
    userFunctionsDockSearchText = layout.readString("UserFunctionsDockSearchText");
    userUnitsDockSearchText = layout.readString("UserUnitsDockSearchText");
    variablesDockSearchText = layout.readString("VariablesDockSearchText");
    formulaBookActivePage = layout.readString("FormulaBookActivePage", QStringLiteral("index"));
    dockColumnOrders = layout.readString("DockColumnOrders");
    windowState = layout.value("State").toByteArray();
    windowGeometry = layout.value("WindowGeometry").toByteArray();
    manualWindowGeometry = layout.value("ManualWindowGeometry").toByteArray();
    sessionLayoutJson = layout.readString("SessionLayoutJson");}

void Settings::loadDisplay(QSettings &file, bool existingFile)
{
    const GroupReader display(file, QStringLiteral("/Display/"));
    displayFont = display.readString("DisplayFont", QFont().toString());
    colorSchemeName = display.readString("ColorSchemeName", QStringLiteral("One Dark"));
    systemColorMode = display.readInt("SystemColorMode", 0);
    if (systemColorMode < 0 || systemColorMode > 2)
        systemColorMode = 0;

    if (existingFile) {
        menuAppearance = display.readInt("MenuAppearance", 1) != 0 ? 1 : 0;
        dockAppearance = display.readInt("DockAppearance", 1) != 0 ? 1 : 0;
        statusBarAppearance = display.readInt("StatusBarAppearance", 1) != 0 ? 1 : 0;
        editorDisplayStyle = display.readInt("EditorDisplayStyle", 0) == 1 ? 1 : 0;
        keypadAppearance = display.readInt("KeypadAppearance", 0) == 1 ? 1 : 0;
        toolTipAppearance = display.readInt("ToolTipAppearance", 1) != 0 ? 1 : 0;
    } else {
        // A new file starts with the system look for the chrome and the
        // classic editor and keypad, and remembers that choice at once.
        menuAppearance = 0;
        dockAppearance = 0;
        statusBarAppearance = 0;
        toolTipAppearance = 0;
        editorDisplayStyle = 1;
        keypadAppearance = 1;
        if (canWrite(file)) {
            GroupWriter writer(file, QStringLiteral("/Display/"));
            writer.writeInt("MenuAppearance", menuAppearance);
            writer.writeInt("DockAppearance", dockAppearance);
            writer.writeInt("StatusBarAppearance", statusBarAppearance);
            writer.writeInt("ToolTipAppearance", toolTipAppearance);
            writer.writeInt("EditorDisplayStyle", editorDisplayStyle);
            writer.writeInt("KeypadAppearance", keypadAppearance);
        }
    }
    customColorSchemeJson = display.readString("CustomColorSchemeJson");}

void Settings::loadKeyBindings(QSettings &file)
{
    keyBindingOverrides.clear();
    file.beginGroup(productName + QStringLiteral("/KeyBindings"));
    const QStringList actionIds = file.childKeys();
    for (const QString &id : actionIds)
        keyBindingOverrides.insert(id, file.value(id).toStringList());
    file.endGroup();
}

bool Settings::save(QString *errorText)
{
    std::unique_ptr<QSettings> file(openSettingsFile(productName));
    if (!canWrite(*file))
        return syncSettingsFile(*file, errorText);

    {
        GroupWriter general(*file, QStringLiteral("/General/"));
        general.writeBool("LeaveLastExpression", leaveLastExpression);
        general.writeBool("AutoCompletion", autoCompletion);
        general.writeBool("AutoCompletionAcceptWithEnter", autoCompletionAcceptWithEnter);
        general.writeBool("AutoCompletionBuiltInFunctions", autoCompletionBuiltInFunctions);
        general.writeBool("AutoCompletionBuiltInVariables", autoCompletionBuiltInVariables);
        general.writeBool("AutoCompletionLongFormUnits", autoCompletionLongFormUnits);
        general.writeBool("AutoCompletionUserFunctions", autoCompletionUserFunctions);
        general.writeBool("AutoCompletionUserVariables", autoCompletionUserVariables);
        general.writeBool("AutoAns", autoAns);
        general.writeBool("AutoCalc", autoCalc);
        general.writeInt("UpDownArrowBehavior", upDownArrowBehavior);
        general.writeBool("SyntaxHighlighting", syntaxHighlighting);
        general.writeBool("AutomaticInputAdjustments", automaticInputAdjustments);
        general.writeBool("InputDigitGrouping", inputDigitGrouping);
        general.writeBool("CursorBlinking", cursorBlinking);
        general.writeBool("EscapeClearsEditor", escapeClearsEditor);
        general.writeBool("HoverHighlightResults", hoverHighlightResults);
        general.writeInt("DigitGrouping", digitGrouping);
        general.writeBool("DigitGroupingIntegerPartOnly", digitGroupingIntegerPartOnly);
        general.writeInt("NumberFormatStyle", numberFormatStyle);
        general.writeBool("AutoResultToClipboard", autoResultToClipboard);
        general.writeBool("SkipClearSessionConfirmation", skipClearSessionConfirmation);
        general.writeBool("SimplifyResultExpressions", simplifyResultExpressions);
        general.write("Language", language);
        general.writeBool("WindowPositionSave", windowPositionSave);
        general.writeBool("OpenPrivateTabOnStartup", openPrivateTabOnStartup);
        general.writeInt("SubsequentLaunchAction", subsequentLaunchAction);
        general.writeBool("ComplexNumbers", true);
        general.writeLetter("ImaginaryUnit", imaginaryUnit);
        general.writeLetter("AngleMode", angleMode);
    }

    {
        const auto complexFormText = [](char letter) {
            return letterText(parseComplexForm(letterText(letter), 'r'));
        };
        GroupWriter format(*file, QStringLiteral("/Format/"));
        format.writeLetter("MainType", mainType);
        format.writeLetter("SecondaryType", secondaryType);
        format.writeLetter("TertiaryType", tertiaryType);
        format.writeLetter("QuaternaryType", quaternaryType);
        format.writeLetter("QuinaryType", quinaryType);
        format.writeBool("SecondaryEnabled", secondaryEnabled);
        format.writeBool("TertiaryEnabled", tertiaryEnabled);
        format.writeBool("QuaternaryEnabled", quaternaryEnabled);
        format.writeBool("QuinaryEnabled", quinaryEnabled);
        format.writeBool("MultipleLinesEnabled", multipleLinesEnabled);
        format.write("MainComplexForm", complexFormText(mainComplexForm));
        format.writeInt("MainPrecision", mainPrecision);
        format.writeBool("RemoveTrailingZeroes", removeTrailingZeroes);
        format.writeLetter("ResultRoundingMode", resultRoundingMode);
        format.writeLetter("UnitNegativeExponentStyle", unitNegativeExponentStyle);
        format.writeInt("SecondaryPrecision", secondaryPrecision);
        format.writeInt("TertiaryPrecision", tertiaryPrecision);
        format.writeInt("QuaternaryPrecision", quaternaryPrecision);
        format.writeInt("QuinaryPrecision", quinaryPrecision);
        format.writeBool("SecondaryComplexEnabled", true);
        format.write("SecondaryComplexForm", complexFormText(secondaryComplexForm));
        format.writeBool("TertiaryComplexEnabled", true);
        format.write("TertiaryComplexForm", complexFormText(tertiaryComplexForm));
        format.writeBool("QuaternaryComplexEnabled", true);
        format.write("QuaternaryComplexForm", complexFormText(quaternaryComplexForm));
        format.writeBool("QuinaryComplexEnabled", true);
        format.write("QuinaryComplexForm", complexFormText(quinaryComplexForm));
    }

    {
        GroupWriter layout(*file, QStringLiteral("/Layout/"));
        layout.writeBool("FormulaBookDockVisible", formulaBookDockVisible);
        layout.writeBool("ConstantsDockVisible", constantsDockVisible);
        layout.writeBool("FunctionsDockVisible", functionsDockVisible);
        layout.writeBool("HistoryDockVisible", historyDockVisible);
        layout.writeInt("KeypadMode", keypadMode);
        layout.writeBool("WindowOnFullScreen", windowOnFullScreen);
        layout.writeBool("KeypadVisible", keypadMode == 1 || keypadMode == 3 || keypadMode == 4
                                              || keypadMode == 5);
        layout.writeInt("KeypadZoomPercent", keypadZoomPercent);
        layout.write("CustomKeypad", customKeypadToJsonText(customKeypad));
        layout.writeBool("StatusBarVisible", statusBarVisible);
        layout.writeBool("MenuBarVisible", menuBarVisible);
        layout.writeBool("VariablesDockVisible", variablesDockVisible);
        layout.writeBool("UserFunctionsDockVisible", userFunctionsDockVisible);
        layout.writeBool("UserUnitsDockVisible", userUnitsDockVisible);
        layout.writeBool("WindowAlwaysOnTop", windowAlwaysOnTop);
        layout.write("State", windowState);
        layout.write("WindowGeometry", windowGeometry);
        layout.write("ManualWindowGeometry", manualWindowGeometry);
        layout.write("SessionLayoutJson", sessionLayoutJson);
        layout.writeBool("BitfieldVisible", bitfieldVisible);
        layout.write("ConstantsDockDomain", constantsDockDomain);
        layout.write("ConstantsDockSubdomain", constantsDockSubdomain);
        layout.write("ConstantsDockSearchText", constantsDockSearchText);
        layout.write("FunctionsDockDomain", functionsDockDomain);
        layout.write("FunctionsDockSearchText", functionsDockSearchText);
        layout.write("UserFunctionsDockSearchText", userFunctionsDockSearchText);
        layout.write("UserUnitsDockSearchText", userUnitsDockSearchText);
        layout.write("VariablesDockSearchText", variablesDockSearchText);
        layout.write("FormulaBookActivePage", formulaBookActivePage);
        layout.write("DockColumnOrders", dockColumnOrders);
    }

    {
        GroupWriter display(*file, QStringLiteral("/Display/"));
        display.write("DisplayFont", displayFont);
        display.write("ColorSchemeName", colorSchemeName);
        display.writeInt("SystemColorMode", systemColorMode);
        display.writeInt("MenuAppearance", menuAppearance);
        display.writeInt("DockAppearance", dockAppearance);
        display.writeInt("StatusBarAppearance", statusBarAppearance);
        display.writeInt("ToolTipAppearance", toolTipAppearance);
        display.writeInt("EditorDisplayStyle", editorDisplayStyle);
        display.writeInt("KeypadAppearance", keypadAppearance);
        display.write("CustomColorSchemeJson", customColorSchemeJson);
    }

    file->beginGroup(productName + QStringLiteral("/KeyBindings"));
    file->remove(QString()); // every key of the current group
    for (auto it = keyBindingOverrides.cbegin(); it != keyBindingOverrides.cend(); ++it)
        file->setValue(it.key(), it.value());
    file->endGroup();

    return syncSettingsFile(*file, errorText);
}

bool Settings::saveSessionLayoutJson(QString *errorText)
{
    std::unique_ptr<QSettings> file(openSettingsFile(productName));
    if (canWrite(*file))
        file->setValue(productName + QStringLiteral("/Layout/SessionLayoutJson"), sessionLayoutJson);
    return syncSettingsFile(*file, errorText);
}

bool writeIniValue(const QString &path, const QString &key, const QVariant &value, QString *errorText)
{
    Q_ASSERT(!path.isEmpty() && !key.isEmpty());
    // One change of a file at a time: each reads the file, changes its copy
    // and puts the copy in place, which two at once would undo for each other.
    static QMutex oneAtATime;
    const QMutexLocker lock(&oneAtATime);
    const std::unique_ptr<SettingsFile> file(SettingsFile::open(path, false));
    if (file->canWrite())
        file->setValue(key, value);
    return file->writeBack(errorText);
}

bool Settings::reset()
{
    {
        std::unique_ptr<QSettings> file(openSettingsFile(productName));
        if (canWrite(*file))
            file->remove(productName);
        if (!syncSettingsFile(*file))
            return false;
    }

    const QString keptLayout = sessionLayoutJson;
    load();
    sessionLayoutJson = keptLayout;
    numberFormatStyleStored = true;
    return save();
}
