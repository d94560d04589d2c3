// One value written into an INI store that is not the settings file (the
// version check's store), the way the settings file is written: on a
// private copy, checked whole, then put in place by the checked atomic
// writer (or rewritten in place after its space is reserved, for a file with
// several hard links), so that a crash or a full disk leaves either the
// whole new file or the old one.
//
// Errors: a file that cannot be written is answered false with the reason,
// and is then as it was. Any thread; the writes of the process are made one
// at a time.
#pragma once

#include <QString>
#include <QVariant>

// Sets key to value in the INI file at path (made with its folder when
// missing); false, with the reason in *errorText when given, when the file
// could not be written.
bool writeIniValue(const QString &path, const QString &key, const QVariant &value,
                   QString *errorText = nullptr);
