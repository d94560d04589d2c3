#include "settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <filesystem>
#include <memory>
#include <system_error>

#include "engineletters.h"

namespace {

const QString productName = QStringLiteral("Quarkulator");
const QString configVersionKey = QStringLiteral("ConfigVersion");

Settings *settingsInstance = nullptr;

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file that is a symbolic link or has more than one hard link.
// QSettings replaces the file it writes with a new one, which would turn a
// hard link into a separate plain file; so QSettings works on a private copy
// and every sync writes the copy's bytes back into the linked file in place.
class LinkedSettingsFile : public QSettings {
public:
    static LinkedSettingsFile *open(const QString &linkPath)
    {
        auto copy = std::make_unique<QTemporaryFile>(linkPath + QStringLiteral(".XXXXXX"));
        if (!copy->open())
            return nullptr;
        QFile linked(linkPath);
        if (linked.open(QIODevice::ReadOnly)) {
            if (copy->write(linked.readAll()) < 0)
                return nullptr;
        }
        copy->close();
        return new LinkedSettingsFile(std::move(copy), linkPath);
    }

    ~LinkedSettingsFile() override { writeBack(); }

    const QString &linkPath() const { return m_linkPath; }

    // Syncs the private copy and writes it into the linked file; false when
    // either write failed.
    bool writeBack()
    {
        const QString copyPath = m_copy->fileName();
        const QByteArray before = fileContent(copyPath);
        sync();
        const QSettings::Status result = status();
        if (result != QSettings::NoError && result != QSettings::FormatError)
            return false;
        const QByteArray content = fileContent(copyPath);
        // See syncSettingsFile: a damaged file's read error hides a failed write.
        if (result == QSettings::FormatError && content == before)
            return false;
        QFile linked(m_linkPath);
        if (!linked.open(QIODevice::ReadWrite))
            return false;
        if (linked.readAll() == content)
            return true;
        return linked.seek(0) && linked.write(content) == content.size()
               && linked.resize(content.size()) && linked.flush();
    }

private:
    LinkedSettingsFile(std::unique_ptr<QTemporaryFile> copy, const QString &linkPath)
        : QSettings(copy->fileName(), QSettings::IniFormat), m_copy(std::move(copy)),
          m_linkPath(linkPath)
    {
    }

    std::unique_ptr<QTemporaryFile> m_copy;
    QString m_linkPath;
};

// Writes pending changes to disk and tells whether the file now holds them.
bool syncSettingsFile(QSettings &settings)
{
    if (auto *linked = dynamic_cast<LinkedSettingsFile *>(&settings))
        return linked->writeBack() && QFileInfo::exists(linked->linkPath());

    const QString path = settings.fileName();
    const QByteArray before = fileContent(path);
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return QFileInfo::exists(path);
    case QSettings::FormatError:
        // A damaged file reports its read error for the object's whole life,
        // and that report hides a failed write; the write went through only
        // if the damaged content was replaced.
        return QFileInfo::exists(path) && fileContent(path) != before;
    default:
        return false;
    }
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

Settings::Settings()
{
    setUnitExponentStyleLetter('s');
    setResultRoundingLetter('a');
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

QSettings *Settings::openSettingsFile(const QString &product)
{
    const QString path = dataFolder() + QLatin1Char('/') + product + QStringLiteral(".ini");
    QSettings *settings = nullptr;
    if (isLinkedFile(path))
        settings = LinkedSettingsFile::open(path);
    if (!settings) {
        settings = new QSettings(path, QSettings::IniFormat);
        // Only reached for a link when no private copy could be made; Qt then
        // falls back to writing the file directly, which keeps the link.
        settings->setAtomicSyncRequired(!isLinkedFile(path));
    }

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

bool Settings::migrateLegacySettings(QSettings *settings, const QString &product)
{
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

void Settings::load()
{
    std::unique_ptr<QSettings> file(openSettingsFile(productName));
    const bool existingFile = file->childGroups().contains(productName, Qt::CaseSensitive);

    {
        const GroupReader general(*file, QStringLiteral("/General/"));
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
            numberFormatStyle = PlainDot;
    }

    // The style decides the radix character and the grouping on every load;
    // the grouping keys in the file are not read.
    applyNumberFormatStyle();

    {
        const GroupReader format(*file, QStringLiteral("/Format/"));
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
        setResultRoundingLetter(resultRoundingMode);
        secondaryPrecision = format.readInt("SecondaryPrecision", -1);
        unitNegativeExponentStyle = format.readLetter("UnitNegativeExponentStyle", "sf", 's', 's');
        setUnitExponentStyleLetter(unitNegativeExponentStyle);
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
        quinaryPrecision = clampPrecision(quinaryPrecision);
    }

    {
        const GroupReader layout(*file, QStringLiteral("/Layout/"));
        customKeypad = defaultCustomKeypad();
        windowOnFullScreen = layout.readBool("WindowOnFullScreen", false);
        historyDockVisible = layout.readBool("HistoryDockVisible", false);
        int mode = 3;
        if (layout.contains("KeypadMode"))
            mode = layout.readInt("KeypadMode", 3);
        else if (layout.contains("KeypadVisible"))
            mode = layout.readBool("KeypadVisible", false) ? 3 : 0;
        switch (mode) {
        case 0:
            keypadMode = 0;
            break;
        case 1:
        case 3:
        case 4:
        case 5:
            keypadMode = mode;
            break;
        case 2:
            // The former basic narrow layout is now the basic wide one.
            keypadMode = 1;
            break;
        default:
            keypadMode = 3;
            break;
        }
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
        sessionLayoutJson = layout.readString("SessionLayoutJson");
    }

    {
        const GroupReader display(*file, QStringLiteral("/Display/"));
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
            GroupWriter writer(*file, QStringLiteral("/Display/"));
            writer.writeInt("MenuAppearance", menuAppearance);
            writer.writeInt("DockAppearance", dockAppearance);
            writer.writeInt("StatusBarAppearance", statusBarAppearance);
            writer.writeInt("ToolTipAppearance", toolTipAppearance);
            writer.writeInt("EditorDisplayStyle", editorDisplayStyle);
            writer.writeInt("KeypadAppearance", keypadAppearance);
        }
        customColorSchemeJson = display.readString("CustomColorSchemeJson");
    }

    keyBindingOverrides.clear();
    file->beginGroup(productName + QStringLiteral("/KeyBindings"));
    const QStringList actionIds = file->childKeys();
    for (const QString &id : actionIds)
        keyBindingOverrides.insert(id, file->value(id).toStringList());
    file->endGroup();
}

bool Settings::save()
{
    std::unique_ptr<QSettings> file(openSettingsFile(productName));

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

    return syncSettingsFile(*file);
}

bool Settings::saveSessionLayoutJson()
{
    std::unique_ptr<QSettings> file(openSettingsFile(productName));
    file->setValue(productName + QStringLiteral("/Layout/SessionLayoutJson"), sessionLayoutJson);
    return syncSettingsFile(*file);
}

bool Settings::reset()
{
    {
        std::unique_ptr<QSettings> file(openSettingsFile(productName));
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
