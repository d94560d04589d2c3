// What the theming tests share: a home of the test's own before the settings
// record is made, and expected colours worked out from a theme file read
// directly (not through the scheme reader) and the colour arithmetic.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>

#include "appearance/colorutils.h"

// HOME and the XDG folders inside the temporary folder; no update check.
inline void useOwnHome(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
}

// A built-in scheme's background as its theme file states it.
inline QColor schemeFileBackground(const QString &fileName)
{
    QFile f(QStringLiteral(":/color-schemes/%1.json").arg(fileName));
    if (!f.open(QIODevice::ReadOnly))
        return QColor();
    return QColor(QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("background")).toString());
}

// The six surface tones of a background: index 0 deeper, 1 the background,
// 2..5 raised.
inline QList<QColor> surfaceTones(const QColor &background)
{
    return ColorUtils::tonalRamp(background, 6, ColorUtils::isDark(background));
}

// The text colour that the theme puts on a tone.
inline QColor textOn(const QColor &tone)
{
    return ColorUtils::readableTextColor(tone, 10.0);
}
