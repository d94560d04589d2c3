// The global definitions file, "definitions.json" in the application data
// folder: {"startupDefinitions": [line, ...]}, written indented.
//
// The text in memory is the Settings record's startupDefinitions, which the
// window's settings side fills from readStartupDefinitions; lines are stored
// untrimmed, blank lines are dropped on writing.
// Error discipline: reading never fails (anything unusable reads as no
// definitions); writing goes through the checked atomic writer and answers
// false (with the reason) when the file could not be replaced, leaving the old
// file as it was.
#pragma once

#include <QString>

class Settings;

QString startupDefinitionsFilePath();
// The definitions text of the file, its lines joined by '\n' (empty on any
// failure).
QString readStartupDefinitions();
// Writes settings->startupDefinitions; true when the new file is in place
// (also true for a null record, which has nothing to write). On failure the
// old file stays as it was and *errorText (when given) says why.
bool saveStartupDefinitions(const Settings *settings, QString *errorText = nullptr);
