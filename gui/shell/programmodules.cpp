// Finding and loading the program's own modules.
#include "programmodules.h"

#include "quarkmodules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QPointer>

namespace {
// The root objects of the modules loaded so far, by base name.
QHash<QString, QPointer<QObject>> &loadedModules()
{
    // Built on the first call, so it is ready whenever load() first asks for a module.
    static QHash<QString, QPointer<QObject>> modules;
    return modules;
}

bool isPlainName(const QString &name)
{
    // A separator or a dot name could lead out of the searched folder: "../other" is refused for
    // its slash, ".." by the last comparison.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}
} // namespace

QStringList ProgramModules::searchFolders()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QString installed = QStringLiteral(QUARK_MODULE_INSTALL_DIR);
    // A program running from the module folder itself would otherwise list that folder twice, also
    // in the error text of loadFrom().
    if (!folders.contains(installed))
        folders.append(installed);
    return folders;
}

QString ProgramModules::fileName(const QString &baseName)
{
    return QStringLiteral(QUARK_MODULE_PREFIX) + baseName + QStringLiteral(QUARK_MODULE_SUFFIX);
}

QObject *ProgramModules::loadFrom(const QStringList &folders, const QString &baseName, QString *errorText)
{
    Q_ASSERT(errorText);
    Q_ASSERT(isPlainName(baseName));
    // The assertion above is gone from builds without assertions; this test still refuses the name
    // there.
    if (!isPlainName(baseName)) {
        *errorText = QStringLiteral("\"%1\" is not a module name.").arg(baseName);
        return nullptr;
    }
    const QString file = fileName(baseName);
    for (const QString &folder : folders) {
        // Relative folders would be read against the current folder.
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QFileInfo candidate(QDir(folder).filePath(file));
        if (!candidate.exists())
            continue;
        if (!candidate.isFile()) {
            *errorText = QStringLiteral("%1 is not a file.").arg(candidate.filePath());
            return nullptr;
        }
        // The loader is a local, but its destructor does not unload the library, so root stays
        // valid after the return.
        QPluginLoader loader(candidate.absoluteFilePath());
        QObject *root = loader.instance();
        if (!root) {
            *errorText = QStringLiteral("%1 cannot be loaded: %2").arg(candidate.filePath(), loader.errorString());
            return nullptr;
        }
        errorText->clear();
        return root;
    }
    *errorText = QStringLiteral("%1 is in none of %2.").arg(file, folders.join(QStringLiteral(", ")));
    return nullptr;
}

QObject *ProgramModules::load(const QString &baseName, QString *errorText)
{
    Q_ASSERT(errorText);
    // operator[] adds a null entry for a name not seen before. A QPointer also turns null when its
    // root object is deleted, and the module is then asked for again.
    QPointer<QObject> &known = loadedModules()[baseName];
    if (known) {
        errorText->clear();
        return known;
    }
    // A failure stores null, which the test above treats like an unknown name, so the next call
    // searches again.
    known = loadFrom(searchFolders(), baseName, errorText);
    return known;
}
