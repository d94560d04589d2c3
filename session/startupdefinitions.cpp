/*
 * Turns the definitions text into a JSON array of lines and back. Reading joins the array's
 * strings with '\n' and saving splits on the same character, so a saved text comes back without
 * its blank lines. Both take the path from one function and keep no state between calls.
 */
#include "startupdefinitions.h"

#include "atomicfile.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

QString startupDefinitionsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/definitions.json");
}

QString readStartupDefinitions()
{
    QFile file(startupDefinitionsFilePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QString();
    QStringList lines;
    const QJsonValue value = doc.object().value(QStringLiteral("startupDefinitions"));
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &v : array) {
            // Elements of another type are skipped, so ["a", 1, "b"] reads as "a\nb".
            if (v.isString())
                lines.append(v.toString());
        }
    } else if (value.isString()) {
        lines = value.toString().split(QLatin1Char('\n'));
    }
    return lines.join(QLatin1Char('\n'));
}

bool saveStartupDefinitions(const Settings *settings, QString *errorText)
{
    if (!settings)
        return true;
    const QString path = startupDefinitionsFilePath();
    // The atomic writer opens its temporary file in this folder, so the folder has to exist first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (errorText)
            *errorText = QStringLiteral("the folder could not be made");
        return false;
    }
    QJsonArray array;
    const QStringList lines = settings->startupDefinitions.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Trimming only serves the test: "a\n \n b" is stored as ["a", " b"]. A text with no lines
        // left still writes an empty array, which replaces the old definitions.
        if (!line.trimmed().isEmpty())
            array.append(line);
    }
    QJsonObject object;
    object.insert(QStringLiteral("startupDefinitions"), array);
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    return writeFileAtomically(path, bytes, errorText);
}
