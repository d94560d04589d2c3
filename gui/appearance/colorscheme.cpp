#include "colorscheme.h"

#include <algorithm>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>
#include <QPalette>
#include <QSet>

#include "settings.h"

namespace {

const QString ResourceFolder = QStringLiteral(":/color-schemes");

// Orders strings by their UTF-16 code units, whatever the locale.
struct Utf16Less {
    bool operator()(const QString &a, const QString &b) const
    {
        return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(),
                                            b.utf16() + b.size());
    }
};

QHash<QString, bool> &builtInAnswers()
{
    static QHash<QString, bool> answers;
    return answers;
}

// The scheme files (base names) of each user folder as availableNames last
// listed it. Until the load cache is cleared, loadEntry opens no user file
// that the listing lacks: the listing and the cache hold the same moment.
QHash<QString, QSet<QString>> &listedUserFiles()
{
    static QHash<QString, QSet<QString>> listed;
    return listed;
}

QColor paletteFallback(ColorScheme::Role role)
{
    const QPalette palette = QGuiApplication::palette();
    return role == ColorScheme::Background ? palette.color(QPalette::Base)
                                           : palette.color(QPalette::Text);
}

// Reads one file; a file that does not open gives an invalid scheme.
ColorScheme readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ColorScheme();
    return ColorScheme::fromDocument(QJsonDocument::fromJson(file.readAll()));
}

// The base names of the scheme files in folder (".json", in any case),
// without a wildcard filter: QDir's name filters go through a regular
// expression, whose compiler a start has no other use for.
QStringList schemeFileBaseNames(const QString &folder)
{
    QStringList baseNames;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
    for (const QFileInfo &file : files)
        if (file.fileName().endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            baseNames.append(file.completeBaseName());
    return baseNames;
}

// The schemes built into the program: the base names of their files, listed
// once per process, and each file read once, when it is first asked for.
// Resources do not change while the program runs; the listing is a
// function-local static (its initialisation is thread-safe), the files read
// are kept under a lock, so any thread may ask.
const QStringList &builtInBaseNames()
{
    static const QStringList names = schemeFileBaseNames(ResourceFolder);
    return names;
}

struct BuiltInFiles {
    QMutex mutex;
    QHash<QString, ColorScheme> byPath;
};

BuiltInFiles &builtInFiles()
{
    static BuiltInFiles files;
    return files;
}

// The built-in scheme at a resource path, read on its first use.
ColorScheme builtInScheme(const QString &path)
{
    BuiltInFiles &files = builtInFiles();
    {
        const QMutexLocker locker(&files.mutex);
        const auto found = files.byPath.constFind(path);
        if (found != files.byPath.constEnd())
            return *found;
    }
    // Read outside the lock; a second reader of the same file finds the
    // same scheme, and the first one kept wins.
    const ColorScheme read = readFile(path);
    const QMutexLocker locker(&files.mutex);
    return *files.byPath.insert(path, files.byPath.value(path, read));
}

// A scheme file: a built-in one read once, any other read now.
ColorScheme readSchemeFile(const QString &path)
{
    if (path.startsWith(ResourceFolder + QLatin1Char('/')))
        return builtInScheme(path);
    return readFile(path);
}

} // namespace

ColorScheme ColorScheme::fromDocument(const QJsonDocument &document)
{
    ColorScheme scheme;
    if (!document.isObject())
        return scheme;
    const QJsonObject object = document.object();
    if (!hasValidHeader(object))
        return scheme;

    const QJsonValue nameValue = object.value(QLatin1String("name"));
    if (nameValue.isString()) {
        const QString trimmed = nameValue.toString().trimmed();
        if (!trimmed.isEmpty())
            scheme.name = trimmed;
    }
    for (const auto &[key, role] : roleKeys()) {
        if (!object.contains(key))
            continue;
        // A value that is not a string reads as empty text, which is no colour.
        const QColor color(object.value(key).toString());
        if (!color.isValid())
            return scheme;
        scheme.colors.insert(role, color);
    }
    scheme.valid = true;
    return scheme;
}

ColorScheme ColorScheme::fromJson(const QJsonObject &object)
{
    return fromDocument(QJsonDocument(object));
}

bool ColorScheme::hasValidHeader(const QJsonObject &object)
{
    const QJsonValue schema = object.value(QLatin1String("$schema"));
    if (!schema.isString() || schema.toString() != jsonSchemaDialect)
        return false;
    const QJsonValue id = object.value(QLatin1String("$id"));
    if (!id.isString() || id.toString() != themeSchemaId)
        return false;
    const auto version = object.constFind(QLatin1String("version"));
    return version == object.constEnd() || version->isString();
}

QList<QPair<QString, ColorScheme::Role>> ColorScheme::roleKeys()
{
    QList<QPair<QString, Role>> keys;
    keys.reserve(RoleCount);
    for (int role = 0; role < RoleCount; ++role)
        keys.append({colorRoleName(role), Role(role)});
    return keys;
}

QJsonObject ColorScheme::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("$schema"), jsonSchemaDialect);
    object.insert(QLatin1String("$id"), themeSchemaId);
    if (!name.isEmpty())
        object.insert(QLatin1String("name"), name);
    for (const auto &[key, role] : roleKeys()) {
        if (role == Primary && !hasColor(Primary))
            continue;
        object.insert(key, color(role).name(QColor::HexRgb));
    }
    return object;
}

QColor ColorScheme::color(Role role) const
{
    const auto found = colors.constFind(role);
    if (found != colors.constEnd() && found->isValid())
        return *found;
    return paletteFallback(role);
}

bool ColorScheme::hasColor(Role role) const
{
    const auto found = colors.constFind(role);
    return found != colors.constEnd() && found->isValid();
}

QStringList ColorScheme::searchPaths()
{
    static const QStringList paths{
        QStringLiteral("%1/color-schemes").arg(Settings::dataFolder()),
        ResourceFolder,
    };
    return paths;
}

QStringList ColorScheme::userFolders()
{
    QStringList folders;
    for (const QString &path : searchPaths()) {
        if (!path.startsWith(QLatin1Char(':')))
            folders.append(path);
    }
    return folders;
}

const QMap<QString, QString> &ColorScheme::aliases()
{
    static const QMap<QString, QString> map{
        {QStringLiteral("Ros\u00e9 Pine Moon"), QStringLiteral("Rose Pine Moon")},
        {QStringLiteral("Ros\u00e9 Pine Dawn"), QStringLiteral("Rose Pine Dawn")},
    };
    return map;
}

QHash<QString, ColorSchemeEntry> &ColorScheme::loadedSchemes()
{
    static QHash<QString, ColorSchemeEntry> cache;
    return cache;
}

QStringList ColorScheme::availableNames()
{
    clearCache();
    std::set<QString, Utf16Less> names;
    for (const QString &path : searchPaths()) {
        const bool resource = path.startsWith(QLatin1Char(':'));
        QStringList baseNames;
        if (resource && path == ResourceFolder) {
            baseNames = builtInBaseNames();
        } else {
            baseNames = schemeFileBaseNames(path);
            listedUserFiles().insert(path, QSet<QString>(baseNames.cbegin(), baseNames.cend()));
        }
        for (QString base : std::as_const(baseNames)) {
            if (resource) {
                const QString displayName = aliases().key(base);
                if (!displayName.isEmpty())
                    base = displayName;
            }
            // A file under the reserved name would be taken for the custom
            // colours once chosen.
            if (base == customColorSchemeName)
                continue;
            names.insert(base);
        }
    }
    return QStringList(names.begin(), names.end());
}

QString ColorScheme::resourceBaseName(const QString &name)
{
    const QMap<QString, QString> &map = aliases();
    if (std::find(map.cbegin(), map.cend(), name) != map.cend())
        return QString();
    return map.value(name, name);
}

ColorSchemeEntry ColorScheme::loadEntry(const QString &name)
{
    QHash<QString, ColorSchemeEntry> &cache = loadedSchemes();
    const auto cached = cache.constFind(name);
    if (cached != cache.constEnd())
        return *cached;

    ColorSchemeEntry entry;
    const QHash<QString, QSet<QString>> &listed = listedUserFiles();
    for (const QString &folder : searchPaths()) {
        const QString base =
            folder.startsWith(QLatin1Char(':')) ? resourceBaseName(name) : name;
        if (base.isEmpty())
            continue;
        const auto listing = listed.constFind(folder);
        if (listing != listed.constEnd() && !listing->contains(base))
            continue;
        const QString path = QStringLiteral("%1/%2.%3").arg(folder, base, QStringLiteral("json"));
        ColorScheme scheme = readSchemeFile(path);
        if (scheme.valid) {
            entry.filePath = path;
            entry.scheme = scheme;
            break;
        }
    }
    cache.insert(name, entry);
    return entry;
}

ColorScheme ColorScheme::load(const QString &name)
{
    return loadEntry(name).scheme;
}

QString ColorScheme::filePath(const QString &name)
{
    return loadEntry(name).filePath;
}

ColorScheme ColorScheme::loadFile(const QString &path)
{
    return readSchemeFile(path);
}

void ColorScheme::readBuiltInSchemes()
{
    for (const QString &base : builtInBaseNames())
        (void)builtInScheme(QStringLiteral("%1/%2.%3").arg(ResourceFolder, base, QStringLiteral("json")));
}

bool ColorScheme::isBuiltIn(const QString &name)
{
    QHash<QString, bool> &answers = builtInAnswers();
    const auto cached = answers.constFind(name);
    if (cached != answers.constEnd())
        return *cached;
    const QString base = resourceBaseName(name);
    const bool answer = !base.isEmpty()
        && loadFile(QStringLiteral("%1/%2.%3").arg(ResourceFolder, base, QStringLiteral("json")))
               .valid;
    answers.insert(name, answer);
    return answer;
}

void ColorScheme::clearCache()
{
    loadedSchemes().clear();
    listedUserFiles().clear();
}

ColorScheme activeColorScheme(const Settings *settings)
{
    return settings ? activeColorScheme(settings->colorSchemeName, settings->customColorSchemeJson)
                    : activeColorScheme(QString(), QString());
}

ColorScheme activeColorScheme(const QString &schemeName, const QString &customJson)
{
    if (schemeName == QLatin1String("Custom")) {
        const ColorScheme custom = ColorScheme::fromDocument(QJsonDocument::fromJson(customJson.toUtf8()));
        if (custom.valid)
            return custom;
    }
    const ColorScheme scheme = ColorScheme::load(schemeName);
    if (scheme.valid)
        return scheme;
    return ColorScheme::load(QStringLiteral("Terminal"));
}

QString colorRoleName(int role)
{
    static const char *const keys[ColorScheme::RoleCount] = {
        "number",   "parens",   "list",      "unit",       "result",  "comment",
        "function", "operator", "variable",  "separator",  "background", "primary",
    };
    if (role < 0 || role >= ColorScheme::RoleCount)
        return QString();
    return QString::fromLatin1(keys[role]);
}
