// The interface font: the application-wide font family that the scripts of
// some interface languages need, set over the application font and the
// fonts the application keeps per widget class, and taken back again.
//
// The family follows the writing system of the interface language through a
// fixed table; a family the font database lacks counts as none. The fonts in
// force before the first change are saved once and restored when a language
// without a family of its own is chosen.
//
// Invariants: `uiFontState().family` is the family applied last (empty: the
// saved fonts, or the platform's, are in force); fonts are saved only while
// `saved` is set. Nothing fails: an unknown family leaves or restores the
// fonts. GUI thread only.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QString>

#include <utility>

// The process-wide record of the interface font.
struct UiFontState {
    QString family;     // the interface font family in force; empty: none
    bool saved = false; // the fonts before the first change are kept below
    QFont applicationFont;
    QList<std::pair<QByteArray, QFont>> classFonts;
};
UiFontState &uiFontState();

// The widget classes whose class-specific application font follows the
// interface font (21 names).
const QList<QByteArray> &fontWidgetClassNames();

// The interface font family for a writing system; empty when it has none.
QString uiFontFamilyForScript(QLocale::Script script);
// The interface font family for a language code ("C": the default locale's
// language) that the font database has; empty otherwise.
QString uiFontFamilyForLanguage(const QString &code);

// Whether the font database has a family; replaceable for tests (null puts
// the font database's own check back).
using FontFamilyCheck = bool (*)(const QString &family);
void setFontFamilyCheck(FontFamilyCheck check);

// Makes the interface font follow the language's script; nothing when its
// family is the one in force.
void applyLanguageFont(const QString &code);
// Sets the family over the application font and the kept class fonts (the
// fonts before the first change saved once); an empty family gives the
// saved fonts back.
void applyApplicationFont(const QString &family);
// The interface font family in force applied again, after a style change
// (the dock chrome style's installation hook); nothing without one.
void reapplyInterfaceFont();
// Sends an application-font change to every widget of the application.
void repolishAllWidgets();
