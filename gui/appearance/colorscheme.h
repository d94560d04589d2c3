// Colour schemes: the theme file format, the ColorScheme record, where scheme
// files are found and which scheme the settings select.
//
// A theme file is a UTF-8 JSON object with "$schema" (the JSON Schema draft
// 2020-12 meta-schema identifier), "$id" (themeSchemaId), an optional string
// "version", an optional "name" and one colour text per role key. A scheme is
// valid only when the document is an object, its header passes and every role
// key present holds a colour text that QColor parses; reading stops at the
// first bad colour and keeps the colours read before it.
//
// Scheme files are searched in the user's "color-schemes" folder inside the
// application data folder first, then among the built-in resources under
// ":/color-schemes". Two built-in display names carry an accent that their
// resource file names do not ("Rosé Pine Moon", "Rosé Pine Dawn").
//
// Failures are never reported: every failure ends in a scheme that is not
// valid and the caller decides. The search paths, the alias map, the two
// caches and the user folders' listings (kept as long as the load cache) are
// function-local statics: GUI thread only, nothing is locked.
// The built-in schemes are listed once per process and each built-in file is
// read once, when a load first needs it; that table is locked, so
// `readBuiltInSchemes` and the loads may run on any thread.
#pragma once

#include "projectwebsite.h"
#include <QColor>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class Settings;
struct ColorSchemeEntry;

// The identifier of the theme file format ("$id").
inline const QString themeSchemaId =
    QString::fromUtf16(projectWebSite) + QStringLiteral("/schemas/theme-v1.schema.json");
// The meta-schema identifier of JSON Schema draft 2020-12 ("$schema").
inline const QString jsonSchemaDialect =
    QStringLiteral("https://json-schema.org/draft/2020-12/schema");
// What "ColorSchemeName" holds while the colours are the user's own
// ("CustomColorSchemeJson"). No scheme file may take this name: it is never
// listed, and theme import and export refuse it.
inline const QString customColorSchemeName = QStringLiteral("Custom");

class ColorScheme {
public:
    // The colour roles; the number is the role's identity and its key order.
    enum Role : int {
        Number = 0,
        Parens = 1,
        List = 2,
        Unit = 3,
        Result = 4,
        Comment = 5,
        Function = 6,
        Operator = 7,
        Variable = 8,
        Separator = 9,
        Background = 10,
        Primary = 11,
    };
    static constexpr int RoleCount = 12;

    bool valid = false;
    QString name;
    QHash<Role, QColor> colors;

    // Reads a theme document; see the header comment for validity.
    static ColorScheme fromDocument(const QJsonDocument &document);
    static ColorScheme fromJson(const QJsonObject &object);
    // "$schema" and "$id" exact, "version" absent or a string.
    static bool hasValidHeader(const QJsonObject &object);
    // The twelve (JSON key, role) pairs in role order.
    static QList<QPair<QString, Role>> roleKeys();
    // The theme object: header, "name" when set, eleven colours as "#rrggbb"
    // (palette fallbacks for missing ones), "primary" only when valid.
    QJsonObject toJson() const;
    // The role's colour, else the application palette's Base (background) or Text.
    QColor color(Role role) const;
    bool hasColor(Role role) const;

    // The user folder, then the built-in resource folder; built once.
    static QStringList searchPaths();
    // The search paths outside the resources.
    static QStringList userFolders();
    // Display names of every *.json in both folders but the reserved
    // customColorSchemeName, sorted by UTF-16 code units, duplicates
    // collapsed; clears the load cache first.
    static QStringList availableNames();
    // The resource file base name of a display name; empty for the
    // unaccented form of an aliased name.
    static QString resourceBaseName(const QString &name);
    // The first valid scheme for the name along the search paths; cached,
    // failures included. A user folder that availableNames listed since the
    // cache was last cleared is searched only for the files it listed.
    static ColorSchemeEntry loadEntry(const QString &name);
    static ColorScheme load(const QString &name);
    static QString filePath(const QString &name);
    // The scheme in one file; not cached.
    static ColorScheme loadFile(const QString &path);
    // Reads every built-in scheme file not read yet, now, on the calling
    // thread (any thread).
    static void readBuiltInSchemes();
    // A built-in resource holds a valid scheme of that name; cached for good.
    static bool isBuiltIn(const QString &name);
    // Forgets every loaded scheme and every folder listing.
    static void clearCache();
    // Display name to resource base name, two entries.
    static const QMap<QString, QString> &aliases();

private:
    static QHash<QString, ColorSchemeEntry> &loadedSchemes();
};

// One result of a load by name.
struct ColorSchemeEntry {
    QString filePath; // empty when no search path gave a valid scheme
    ColorScheme scheme;
};

// The scheme the settings select: the custom JSON for "Custom", else the named
// scheme, else "Terminal" (which may itself be invalid). A null record asks
// for the empty name.
ColorScheme activeColorScheme(const Settings *settings);
// The same for a scheme name and custom scheme document given by value.
ColorScheme activeColorScheme(const QString &schemeName, const QString &customJson);

// The JSON key of role 0..11; empty for any other number.
QString colorRoleName(int role);
