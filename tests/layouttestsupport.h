// A session layout document with one window showing one session, as tests
// seed it into the settings before a window restores. Written out key by
// key here, independently of the program's layout writer.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

inline QJsonObject oneSessionLayout(const QString &name, const QString &file)
{
    const QJsonObject tab{{QStringLiteral("name"), name}, {QStringLiteral("file"), file}};
    const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                           {QStringLiteral("active"), name},
                           {QStringLiteral("tabs"), QJsonArray{tab}}};
    const QJsonObject window{{QStringLiteral("id"), QStringLiteral("window-0")},
                             {QStringLiteral("active"), true},
                             {QStringLiteral("root"), root}};
    return QJsonObject{{QStringLiteral("scheme"), 1},
                       {QStringLiteral("kind"), QStringLiteral("session-layout")},
                       {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                       {QStringLiteral("windows"), QJsonArray{window}}};
}
