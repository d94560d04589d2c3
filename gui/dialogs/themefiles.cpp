/*
 * Does the file work behind theme import and export and answers failures as translated messages,
 * an empty string meaning success. Import takes two steps: planThemeImport reads and checks the
 * chosen file and works out the target, and installThemeFile carries out a plan that has no
 * message, which leaves room for a question in between. Export goes from a start folder through
 * the completed file name and the name check to the write, and last asks whether the written file
 * is the one its name loads.
 */
#include "themefiles.h"

#include "atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

// The same file for two paths that may be spelled differently.
bool samePath(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    // Canonical paths resolve symbolic links, so a link and its target count as one file. They are
    // empty for a missing file, hence the comparison of absolute paths when either does not exist.
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return a.absoluteFilePath() == b.absoluteFilePath();
}

} // namespace

QString userThemeFolder()
{
    const QStringList folders = ColorScheme::userFolders();
    if (folders.isEmpty())
        return QString();
    // Creates missing parent folders too and leaves an existing folder as it is.
    QDir().mkpath(folders.first());
    return folders.first();
}

bool isReservedThemeName(const QString &name)
{
    // The custom marker is reserved along with the built-in names, because loadInitialTheme takes
    // that stored name to mean the user's own colours and not a theme file.
    return name == customColorSchemeName || ColorScheme::isBuiltIn(name);
}

bool isUsableThemeName(const QString &name)
{
    // The theme lists leave out hidden files, so such a theme could never be chosen.
    return !name.trimmed().isEmpty() && !name.startsWith(QLatin1Char('.'));
}

ThemeImportPlan planThemeImport(const QString &chosenPath)
{
    Q_ASSERT(!chosenPath.isEmpty());
    ThemeImportPlan plan;
    QFile file(chosenPath);
    if (!file.open(QIODevice::ReadOnly)) {
        plan.message =
            QCoreApplication::translate("MainWindow", "Can't read from file %1").arg(chosenPath);
        return plan;
    }
    // Kept exactly as read: installThemeFile writes these bytes, so the installed copy matches the
    // chosen file and is not written anew from the parsed scheme.
    plan.bytes = file.readAll();
    // Broken JSON parses to a null document, so a syntax error and an unsuitable document are both
    // judged by the one check of valid below.
    plan.scheme = ColorScheme::fromDocument(QJsonDocument::fromJson(plan.bytes));
    if (!plan.scheme.valid) {
        plan.message = QCoreApplication::translate("MainWindow", "Invalid theme file.");
        return plan;
    }
    // The file name decides the theme's name here. "Solar.v2.json" gives "Solar.v2", and ".json"
    // gives an empty name, which is refused next.
    plan.name = QFileInfo(chosenPath).completeBaseName();
    if (!isUsableThemeName(plan.name)) {
        plan.message = QCoreApplication::translate(
                           "MainWindow", "Can't import theme file %1 because its name is empty or starts with a dot.")
                           .arg(chosenPath);
        return plan;
    }
    if (isReservedThemeName(plan.name)) {
        plan.message = QCoreApplication::translate(
                           "MainWindow",
                           "Can't import theme \"%1\" because it conflicts with a built-in theme.")
                           .arg(plan.name);
        return plan;
    }
    // Asked for only after the file and its name have passed, since the call may create the
    // folder; a refused import leaves nothing behind.
    const QString folder = userThemeFolder();
    if (folder.isEmpty()) {
        plan.message =
            QCoreApplication::translate("MainWindow", "Can't find a writable theme folder.");
        return plan;
    }
    // The target gets ".json" whatever the source was called: "Night.txt" is installed as
    // "Night.json".
    plan.targetPath = QDir(folder).filePath(plan.name + QStringLiteral(".json"));
    plan.targetExists = QFileInfo::exists(plan.targetPath);
    // Marks a file chosen from the theme folder itself, for which installThemeFile has nothing to
    // copy.
    plan.sameFile = plan.targetExists && QFileInfo(chosenPath).absoluteFilePath() ==
                                             QFileInfo(plan.targetPath).absoluteFilePath();
    return plan;
}

QString installThemeFile(const ThemeImportPlan &plan)
{
    // The plan must have passed every check; one that carries a message was given up before it got
    // a target path.
    Q_ASSERT(plan.message.isEmpty() && !plan.targetPath.isEmpty());
    if (plan.sameFile)
        return QString();
    // Something at the target that cannot be replaced (a folder, a file
    // without write permission) is named as such; the writer would refuse it.
    const QFileInfo target(plan.targetPath);
    if (plan.targetExists && (!target.isFile() || !target.isWritable()))
        return QCoreApplication::translate("MainWindow", "Can't overwrite theme file %1")
            .arg(plan.targetPath);
    // The copy goes to a temporary file beside the target, which replaces
    // it only once complete: a failed copy keeps the user's old theme.
    if (!writeFileAtomically(plan.targetPath, plan.bytes))
        return QCoreApplication::translate("MainWindow", "Can't copy theme file to %1")
            .arg(plan.targetPath);
    return QString();
}

QString themeOverwriteQuestion(const QString &name)
{
    return QCoreApplication::translate(
               "MainWindow",
               "A custom theme named \"%1\" already exists. Do you want to overwrite it?")
        .arg(name);
}

QString themeExportStartFolder(const QString &themeName)
{
    // Tries three places in turn: the folder of the current theme's file, the first user folder
    // that exists, and the first user folder at all, which is then created. Without any user
    // folder the answer may be empty.
    QString folder;
    if (!themeName.isEmpty()) {
        const QString path = ColorScheme::filePath(themeName);
        // A leading colon marks a Qt resource path, which is compiled into the program and is no
        // place to save to.
        if (!path.isEmpty() && !path.startsWith(QLatin1Char(':')) && QFileInfo::exists(path))
            folder = QFileInfo(path).absolutePath();
    }
    const QStringList userFolders = ColorScheme::userFolders();
    if (folder.isEmpty()) {
        for (const QString &candidate : userFolders)
            if (QFileInfo(candidate).isDir()) {
                folder = candidate;
                break;
            }
    }
    if (folder.isEmpty() && !userFolders.isEmpty())
        folder = userFolders.first();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

QString themeExportFileName(const QString &chosenPath)
{
    // "Night" becomes "Night.json" and "Night.txt" becomes "Night.txt.json", while "Night.JSON"
    // stays as typed.
    if (chosenPath.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        return chosenPath;
    return chosenPath + QStringLiteral(".json");
}

QString themeExportNameRefusal(const QString &fileName)
{
    Q_ASSERT(!fileName.isEmpty());
    // Applies the same name rules as planThemeImport, in the same order, so that an exported
    // file's name is one that import accepts.
    const QString name = QFileInfo(fileName).completeBaseName();
    // Import would refuse the file, and no theme list would show it.
    if (!isUsableThemeName(name))
        return QCoreApplication::translate(
                   "MainWindow",
                   "Can't export theme file %1 because its name is empty or starts with a dot.")
            .arg(fileName);
    if (!isReservedThemeName(name))
        return QString();
    return QCoreApplication::translate(
               "MainWindow",
               "Can't export theme as \"%1\" because it conflicts with a built-in theme.")
        .arg(name);
}

QString writeThemeFile(const QString &path, const QJsonObject &theme)
{
    Q_ASSERT(!path.isEmpty());
    // Indented for a file that people may open, whereas chosenTheme uses the compact form for the
    // settings.
    if (!writeFileAtomically(path, QJsonDocument(theme).toJson(QJsonDocument::Indented)))
        return QCoreApplication::translate("MainWindow", "Can't write to file %1").arg(path);
    return QString();
}

bool isListedThemeFile(const QString &name, const QString &path)
{
    // The file may have been written a moment ago, so the lookup must not answer from what was
    // cached before.
    ColorScheme::clearCache();
    const QString found = ColorScheme::filePath(name);
    // False when the name leads nowhere, to a built-in resource, or to a different file of the
    // same name in another folder.
    return !found.isEmpty() && !found.startsWith(QLatin1Char(':')) && samePath(found, path);
}
