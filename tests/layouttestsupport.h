// A session layout document with one window showing one session, as tests
// seed it into the settings before a window restores, and the tab names a
// saved one lists per window. Written out key by key here, independently of
// the program's layout writer and reader.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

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

// The windows of a layout document (compact JSON text), each as the tab
// names of its root node.
inline QList<QStringList> layoutWindowTabNames(const QString &layoutJson)
{
    const QJsonObject document = QJsonDocument::fromJson(layoutJson.toUtf8()).object();
    QList<QStringList> windows;
    for (const QJsonValue &w : document.value(QStringLiteral("windows")).toArray()) {
        QStringList names;
        const QJsonObject root = w.toObject().value(QStringLiteral("root")).toObject();
        for (const QJsonValue &tab : root.value(QStringLiteral("tabs")).toArray())
            names.append(tab.toObject().value(QStringLiteral("name")).toString());
        windows.append(names);
    }
    return windows;
}
