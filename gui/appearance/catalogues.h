// The interface catalogues: the program's own, compiled in under
// ":/locale/", and Qt's catalogue of its own texts (the standard buttons of
// dialogs, the key names of shortcut texts, the file and colour dialogs),
// "qtbase_<code>.qm" in Qt's translations folder. Between the two, the
// program's catalogues of Qt's texts, compiled in under ":/locale/qt/" as
// "qt_<code>.qm": Qt's texts for the languages Qt has no catalogue of, and
// corrections of Qt's catalogue where it is wrong. A text is looked up in
// the program's catalogue first, then in the one of Qt's texts, then in Qt's.
//
// All are found for a language code in one order: the catalogue named
// exactly by the code, then those of the code's locale as Qt searches them
// (each of its interface languages, then shortened), then for Portuguese
// outside Brazil and Portugal the catalogue of Portugal, then the language
// alone.
//
// Error discipline: a catalogue that is not there (Qt's catalogues are a
// package of their own, and Qt has none for some languages) leaves the
// translator empty; nothing fails. Reentrant.
#pragma once

#include <QString>

class QTranslator;

namespace Catalogues {

// The folder of the program's own catalogues, ":/locale/".
QString ownFolder();
// Qt's translations folder (QLibraryInfo::TranslationsPath).
QString qtFolder();
// The file name prefix of Qt's catalogue of its own texts, "qtbase_".
QString qtPrefix();
// The folder of the program's catalogues of Qt's texts, ":/locale/qt/".
QString qtTextsFolder();
// Their file name prefix, "qt_".
QString qtTextsPrefix();
// Loads into the translator the catalogue `prefix` + name + ".qm" in
// `folder` for the language code ("C": the default locale's name), in the
// order above; false when none was found.
bool load(QTranslator &translator, const QString &code, const QString &folder, const QString &prefix);

} // namespace Catalogues
