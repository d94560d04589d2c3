// The manual server: deploying the help collection and answering page
// look-ups.
#include "manualserver.h"

#include "atomicfile.h"
#include "helpcollection.h"
#include "programmodules.h"
#include "settings.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

namespace {
ManualServer *serverInstance = nullptr;

QString resourcePath(const QString &language, const char *extension)
{
    return QStringLiteral(":/manual/manual-") + language + QLatin1String(extension);
}

const QString fallbackLanguage = QStringLiteral("en_US");

// Replaces target with the bytes of the resource through the checked atomic
// writer: a crash or a full disk leaves the earlier copy (or none), never a
// part of one. False when the resource cannot be read or the file written.
bool copyWhole(const QString &resource, const QString &target)
{
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return writeFileAtomically(target, source.size(), [&source](const ByteBlockWriter &write) {
        QByteArray block(64 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 got = source.read(block.data(), block.size());
            if (got <= 0)
                return got == 0;
            if (!write(QByteArrayView(block.constData(), got)))
                return false;
        }
    });
}
} // namespace

ManualServer *ManualServer::instance()
{
    if (!serverInstance) {
        serverInstance = new ManualServer;
        qAddPostRoutine(&ManualServer::destroyInstance);
    }
    return serverInstance;
}

void ManualServer::destroyInstance()
{
    delete serverInstance;
    serverInstance = nullptr;
}

ManualServer::ManualServer()
    : QObject(nullptr), helpModule(QString::fromUtf16(ProgramModules::helpEngine))
{
}

ManualServer::~ManualServer() = default;

bool ManualServer::isLanguageAvailable(const QString &language)
{
    return QFile::exists(resourcePath(language, ".qhc")) && QFile::exists(resourcePath(language, ".qch"));
}

QString ManualServer::manualLanguageFor(const QString &settingsLanguage)
{
    const QString language =
        settingsLanguage == u"C" ? QLocale::system().name() : settingsLanguage;
    if (isLanguageAvailable(language))
        return language;
    // The locale's language in any script and territory, then its
    // interface languages in order.
    const QLocale languageOnly(QLocale(language).language());
    for (const QString &candidate : languageOnly.uiLanguages()) {
        const QString name = QString(candidate).replace(u'-', u'_');
        if (isLanguageAvailable(name))
            return name;
    }
    return fallbackLanguage;
}

QString ManualServer::deployManual()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/manual/");
    QDir().mkpath(folder);
    deployedLanguage = Settings::instance()->language;
    deployed = true;
    const QString language = manualLanguageFor(deployedLanguage);

    // The copies replace earlier ones whole; the help engine may write to
    // its collection.
    for (const char *extension : {".qhc", ".qch"}) {
        const QString target = folder + QStringLiteral("manual-") + language + QLatin1String(extension);
        copyWhole(resourcePath(language, extension), target);
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    }
    return folder + QStringLiteral("manual-") + language + QStringLiteral(".qhc");
}

QObject *ManualServer::helpEngine() const { return collection ? collection->engineObject() : nullptr; }

void ManualServer::setHelpModule(const QString &baseName)
{
    helpModule = baseName;
    collection.reset();
    deployed = false;
}

void ManualServer::followLanguage()
{
    if (deployed)
        ensureCorrectLanguage();
}

void ManualServer::ensureCorrectLanguage()
{
    if (deployed && Settings::instance()->language == deployedLanguage)
        return;
    // The old engine holds the files that the deployment replaces.
    collection.reset();
    const QString collectionFile = deployManual();
    auto *opener = ProgramModules::loadInterface<HelpCollectionOpener>(helpModule, &loadError);
    if (!opener)
        return;
    collection = opener->openCollection(collectionFile, this);
}

QUrl ManualServer::homeUrl()
{
    ensureCorrectLanguage();
    return collection ? collection->firstDocumentForKeyword(QStringLiteral("Quarkulator")) : QUrl();
}

QUrl ManualServer::urlForTopic(const QString &identifier)
{
    ensureCorrectLanguage();
    if (!collection)
        return QUrl();
    for (const char *kind : {"constant.", "function."}) {
        const QUrl url = collection->firstDocumentForIdentifier(QLatin1String(kind) + identifier);
        if (!url.isEmpty())
            return url;
    }
    return QUrl();
}

QByteArray ManualServer::fileData(const QUrl &url)
{
    ensureCorrectLanguage();
    return collection ? collection->fileData(url) : QByteArray();
}
