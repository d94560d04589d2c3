#include "startupdefinitions.h"

#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

QString startupDefinitionsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/definitions.json");
}

void loadStartupDefinitions(Settings *settings)
{
    if (!settings)
        return;
    settings->startupDefinitions.clear();
    QFile file(startupDefinitionsFilePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    QStringList lines;
    const QJsonValue value = doc.object().value(QStringLiteral("startupDefinitions"));
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &v : array) {
            if (v.isString())
                lines.append(v.toString());
        }
    } else if (value.isString()) {
        lines = value.toString().split(QLatin1Char('\n'));
    }
    settings->startupDefinitions = lines.join(QLatin1Char('\n'));
}

bool saveStartupDefinitions(const Settings *settings)
{
    if (!settings)
        return true;
    const QString path = startupDefinitionsFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QJsonArray array;
    const QStringList lines = settings->startupDefinitions.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            array.append(line);
    }
    QJsonObject object;
    object.insert(QStringLiteral("startupDefinitions"), array);
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);

    // An atomic save: the old file stays whole unless every byte of the new
    // one was written and the replacement succeeded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
