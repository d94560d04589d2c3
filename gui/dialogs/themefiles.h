// Theme files on disk: the user's theme folder, and the steps of importing a
// theme file into it and exporting the theme dialog's colours as a file.
//
// Import copies the chosen file byte for byte under its own file name into
// the user theme folder (the first of ColorScheme::userFolders, which the
// scheme search visits before the built-in schemes). Export writes a theme
// object as indented UTF-8 JSON wherever the user chose. Both refuse the
// names of built-in schemes and the reserved customColorSchemeName, and a
// name that no theme list would show (blank, or a hidden file's).
//
// Invariants: a theme file is replaced only through the checked atomic
// writer, so a failed import or export leaves the file that was there byte
// for byte. Error discipline: nothing throws and nothing is shown here;
// each step answers the message the user is to see ("MainWindow" context),
// empty when the step succeeded. GUI thread only (the scheme caches).
#pragma once

#include "appearance/colorscheme.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The user theme folder, created with its parents (unchecked); empty when
// there is no user search path.
QString userThemeFolder();

// True for a name no user theme file may take: a built-in scheme's or the
// custom sentinel's.
bool isReservedThemeName(const QString &name);

// True for a name a user theme file can be listed under: not blank and not
// starting with a dot (which would make its file hidden).
bool isUsableThemeName(const QString &name);

// What an import of one chosen file would do, worked out before anything
// is written.
struct ThemeImportPlan
{
    QString message;    // the refusal to show; empty when the import may go on
    QString name;       // the theme's name: the chosen file's complete base name
    ColorScheme scheme; // the theme the file holds
    QByteArray bytes;   // the file's content, copied unchanged
    QString targetPath; // the file in the user theme folder
    bool targetExists = false;
    bool sameFile = false; // the chosen file is the target itself
};

// Reads and checks the chosen file: readable, a valid theme, a usable name
// that is not reserved, a user theme folder to take it.
ThemeImportPlan planThemeImport(const QString &chosenPath);
// Puts the planned file in place: the target is replaced atomically, or
// left alone when it is the chosen file. The message when that failed.
QString installThemeFile(const ThemeImportPlan &plan);
// The question asked before an existing theme file of the name is replaced.
QString themeOverwriteQuestion(const QString &name);

// Where the export's save dialog starts: the folder of the selected theme's
// user file, else the user theme folder (created, unchecked); empty when
// there is none.
QString themeExportStartFolder(const QString &themeName);
// The chosen file name with ".json" appended unless it ends so in any case.
QString themeExportFileName(const QString &chosenPath);
// The refusal of an export to fileName (the name with its suffix): the
// theme's name, the file's complete base name, is one import refuses (blank,
// or a hidden file's) or a reserved one; empty when the name may be used.
QString themeExportNameRefusal(const QString &fileName);
// Writes the theme object as indented JSON to path; the message when it
// could not be written (the old file is then kept).
QString writeThemeFile(const QString &path, const QJsonObject &theme);
// True when loading the name finds exactly the file at path (the scheme
// cache emptied first), so that selecting the name gives that file's colours.
bool isListedThemeFile(const QString &name, const QString &path);
