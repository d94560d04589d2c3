// The file dialog in the interface language: Qt's widget-based file dialog
// writes the sizes and modification dates of its files in the system's
// locale (QLocale::system) and names their types by the MIME database's
// comment in the default locale (QLocale()), so both stay in the system's
// language when the interface speaks another, and a type the database has
// no comment of in the language keeps its English name. `adapt` gives one
// dialog an icon provider that names each file's type in the interface
// language: by the comment that the shared MIME database's file of the type
// holds for the language; for the file types the program's dialogs offer
// (JSON, plain text, HTML) without one, by the program's own name for the
// type, from its catalogue; else by the comment without a language. Where
// the interface language differs from the system's, a proxy model over the
// dialog's file system model also writes the Size and Date Modified columns
// in the interface locale. Nothing process-wide changes: the system and
// default locales, and with them the program's number format, stay as they
// are.
//
// Invariants: the interface language is one code for the process (every
// window applies the same "Language" setting), recorded where the language
// is applied, and the program's catalogue installed then is that language's;
// sizes and dates are adapted only while that language differs from the
// system's, so they read as Qt writes them in the system's language.
//
// Error discipline: nothing fails. A type without a comment for the language
// (or without a file in the MIME database folders) that is none of the
// program's own keeps Qt's name for it; a native dialog has no model to
// adapt and stays as the platform draws it. GUI thread only (Qt's file
// system model asks its icon provider there).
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

// Whether a dialog's sizes and dates in `system`'s language must be adapted
// to `interface`: their languages (the C locale counts as English) or
// scripts differ.
bool differsFromSystem(const QLocale &interface, const QLocale &system);

// Gives a widget-based file dialog the interface language's type names, and
// its sizes and dates when that language differs from `system`'s; to be
// called before the dialog is shown.
void adapt(QFileDialog *dialog, const QLocale &system = QLocale::system());

// The comment of a shared MIME database type file (the XML of
// "<type>.xml" that freedesktop.org's shared-mime-info installs)
// for the locale: the first of its interface languages (as "pt_BR", then
// "pt") that has one, else the comment without a language; empty when the
// text has no comment.
QString mimeCommentIn(const QByteArray &xml, const QLocale &locale);

// The program's own name of one of the file types its dialogs offer, by the
// MIME type's canonical name ("application/json", "text/plain",
// "text/html"), in the language of the catalogue installed; empty for any
// other type.
QString ownTypeName(const QString &mimeName);

// The name of the MIME type (by its canonical name) in the locale's
// language, as the dialogs show it: the comment of the first
// "mime/<name>.xml" of the generic data folders in the language, else the
// program's own name of the type, else that file's comment without a
// language; empty when there is none of these. The file's comments are read
// once per type.
QString typeName(const QString &mimeName, const QLocale &locale);

} // namespace FileDialogLocale
