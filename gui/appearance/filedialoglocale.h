// The file dialog in the interface language: Qt's widget-based file dialog
// writes the sizes and modification dates of its files in the system's
// locale (QLocale::system) and names their types by the MIME database's
// comment in the default locale (QLocale()), so both stay in the system's
// language when the interface speaks another. `adapt` gives one dialog the
// interface language's: a proxy model over its file system model writes the
// Size and Date Modified columns in the interface locale, and an icon
// provider names each file's type by the comment that the shared MIME
// database's file of the type holds for the interface language. Nothing
// process-wide changes: the system and default locales, and with them the
// program's number format, stay as they are.
//
// Invariants: the interface language is one code for the process (every
// window applies the same "Language" setting), recorded where the language
// is applied; a dialog is adapted only while that language differs from the
// system's, so a dialog in the system's language is Qt's own.
//
// Error discipline: nothing fails. A type without a comment for the language
// (or without a file in the MIME database folders) keeps Qt's name for it;
// a native dialog has no model to adapt and stays as the platform draws it.
// GUI thread only (Qt's file system model asks its icon provider there).
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

class QFileDialog;

namespace FileDialogLocale {

// Records the interface language code ("C": the system's) that file dialogs
// adapted from now on follow.
void setInterfaceLanguage(const QString &code);
// The locale of the recorded interface language (the default locale for "C").
QLocale interfaceLocale();

// Whether a dialog in `system`'s language must be adapted to `interface`:
// their languages (the C locale counts as English) or scripts differ.
bool differsFromSystem(const QLocale &interface, const QLocale &system);

// Gives a widget-based file dialog the interface language's sizes, dates and
// type names when that language differs from the system's; to be called
// before the dialog is shown.
void adapt(QFileDialog *dialog);

// The comment of a shared MIME database type file (the XML of
// "<type>.xml" that freedesktop.org's shared-mime-info installs)
// for the locale: the first of its interface languages (as "pt_BR", then
// "pt") that has one, else the comment without a language; empty when the
// text has no comment.
QString mimeCommentIn(const QByteArray &xml, const QLocale &locale);
// The comment of the MIME type (by its canonical name) for the locale, from
// the first "mime/<name>.xml" of the generic data folders; empty when no
// such file exists. Cached per type and language.
QString mimeComment(const QString &mimeName, const QLocale &locale);

} // namespace FileDialogLocale
