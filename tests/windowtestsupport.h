// What the tests of whole windows share: a home of the test's own whose
// settings file already holds the number format style, so that no window
// asks its first-run question.
#pragma once

#include "settings.h"
#include "themetestsupport.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

// HOME and the XDG folders inside `home` (useOwnHome), and a settings file
// there with the number format style stored; true when the settings record
// has read it.
inline bool useOwnHomeWithSettings(const QTemporaryDir &home)
{
    useOwnHome(home);
    if (!QDir().mkpath(Settings::dataFolder()))
        return false;
    {
        QSettings ini(Settings::dataFolder() + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ConfigVersion"), 1200);
        ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
    }
    return Settings::instance()->numberFormatStyleStored;
}
