// A session layout document with one window showing one session (or any
// root node), as tests seed it into the settings before a window restores, and the tab names a
// saved one lists per window. Written out key by key here, independently of
// the program's layout writer and reader.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// A layout document of one window, the active one, whose root node is root.
inline QJsonObject oneWindowLayout(const QJsonObject &root)
{
    const QJsonObject window{{QStringLiteral("id"), QStringLiteral("window-0")},
                             {QStringLiteral("active"), true},
                             {QStringLiteral("root"), root}};
    return QJsonObject{{QStringLiteral("scheme"), 1},
                       {QStringLiteral("kind"), QStringLiteral("session-layout")},
                       {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                       {QStringLiteral("windows"), QJsonArray{window}}};
}

inline QJsonObject oneSessionLayout(const QString &name, const QString &file)
{
    const QJsonObject tab{{QStringLiteral("name"), name}, {QStringLiteral("file"), file}};
    return oneWindowLayout(QJsonObject{{QStringLiteral("type"), QStringLiteral("tabs")},
                                       {QStringLiteral("active"), name},
                                       {QStringLiteral("tabs"), QJsonArray{tab}}});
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

// The text of a layout document of one window whose root is a chain of
// `depth` splits (depth 1 or more), each the only child of the one above
// it, the innermost holding one pane per tab entry of tabs, each pane
// showing its entry's "name"; the root names active and lists no tabs of
// its own. Built as text, since QJsonDocument reads no document this deep.
inline QByteArray deepLayoutText(int depth, const QJsonArray &tabs, const QString &active,
                                 const QString &kind = QStringLiteral("session-layout"))
{
    const auto text = [](const QJsonValue &v) {
        return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    };
    QByteArray panes;
    for (const QJsonValue &tab : tabs) {
        if (!panes.isEmpty())
            panes += ',';
        panes += "{\"type\":\"pane\",\"active\":" + text(tab.toObject().value(QStringLiteral("name")))
                 + ",\"tabs\":[" + text(tab) + "]}";
    }
    const QByteArray split = "{\"type\":\"split\",\"orientation\":\"vertical\",\"children\":[";
    QByteArray root = "{\"type\":\"split\",\"orientation\":\"vertical\",\"active\":" + text(active)
                      + ",\"tabs\":[],\"children\":[";
    for (int i = 1; i < depth; ++i)
        root += split;
    root += panes;
    for (int i = 0; i < depth; ++i)
        root += "]}";
    return "{\"scheme\":1,\"kind\":" + text(kind)
           + ",\"activeWindow\":\"window-0\",\"windows\":[{\"id\":\"window-0\",\"active\":true,\"root\":" + root
           + "}]}";
}
