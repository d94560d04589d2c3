// The manual server: deploying the help collection and answering page
// look-ups.
#include "manualserver.h"

#include "settings.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpFilterEngine>
#include <QHelpLink>
#include <QLocale>
#include <QStandardPaths>

namespace {
ManualServer *serverInstance = nullptr;

QString resourcePath(const QString &language, const char *extension)
{
    return QStringLiteral(":/manual/manual-") + language + QLatin1String(extension);
}

const QString fallbackLanguage = QStringLiteral("en_US");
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
    : QObject(nullptr)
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

    // The copies replace earlier ones; resources copy read-only, and the
    // help engine may write to its collection.
    for (const char *extension : {".qhc", ".qch"}) {
        const QString target = folder + QStringLiteral("manual-") + language + QLatin1String(extension);
        QFile::remove(target);
        QFile::copy(resourcePath(language, extension), target);
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    }
    return folder + QStringLiteral("manual-") + language + QStringLiteral(".qhc");
}

void ManualServer::ensureCorrectLanguage()
{
    if (deployed && Settings::instance()->language == deployedLanguage)
        return;
    // The old engine holds the files that the deployment replaces.
    delete engine;
    engine = nullptr;
    const QString collection = deployManual();
    engine = new QHelpEngineCore(collection, this);
    engine->setupData();
    const QStringList filters = engine->filterEngine()->filters();
    if (!filters.isEmpty())
        engine->filterEngine()->setActiveFilter(filters.first());
}

QUrl ManualServer::homeUrl()
{
    ensureCorrectLanguage();
    const QList<QHelpLink> links = engine->documentsForKeyword(QStringLiteral("Quarkulator"));
    return links.isEmpty() ? QUrl() : links.first().url;
}

QUrl ManualServer::urlForTopic(const QString &identifier)
{
    ensureCorrectLanguage();
    for (const char *kind : {"constant.", "function."}) {
        const QList<QHelpLink> links = engine->documentsForIdentifier(QLatin1String(kind) + identifier);
        if (!links.isEmpty())
            return links.first().url;
    }
    return QUrl();
}

QByteArray ManualServer::fileData(const QUrl &url)
{
    ensureCorrectLanguage();
    return engine->fileData(url);
}
