// Scripted text: Unicode superscript and subscript characters as ordinary
// characters raised or lowered.
//
// Names and units of constants hold characters such as the subscript zero of
// "n₀" or the superscript minus three of "m⁻³", which many fonts draw badly.
// makeScriptedText splits such a string into its plain characters and the
// runs that are to be raised (superscript) or lowered (subscript);
// scriptedTextToHtml writes the same as HTML with <sup> and <sub> elements.
//
// Invariants: ScriptedText::text has exactly as many UTF-16 units as the
// input (one base character per input unit); its runs are in ascending order
// of start, never overlap, never have kind 0 and lie inside the text.
// Error discipline: pure, reentrant functions; every input has an answer
// (unmapped characters stand for themselves).
#pragma once

#include <QChar>
#include <QList>
#include <QString>

// One character decomposed: the character to draw and how it is placed.
struct ScriptCharacter {
    enum Kind : int { Ordinary = 0, Superscript = 1, Subscript = 2 };
    QChar base;
    int kind = Ordinary;
};

// A run of raised (kind 1) or lowered (kind 2) characters of the plain text.
struct ScriptRun {
    int start = 0;
    int length = 0;
    int kind = ScriptCharacter::Superscript;

    bool operator==(const ScriptRun &other) const = default;
};

// A string as plain characters plus the runs that are raised or lowered.
struct ScriptedText {
    QString text;
    QList<ScriptRun> runs;
};

// The base character and placement of one character (itself, kind 0, when unmapped).
ScriptCharacter decomposeScriptCharacter(QChar ch);
// The plain text and its super- and subscript runs; adjacent characters of
// one kind share a run.
ScriptedText makeScriptedText(const QString &text);
// The text HTML-escaped, each run wrapped in <sup> or <sub>.
QString scriptedTextToHtml(const QString &text);
