// Lines of the global user definitions text: how one line is cleaned of
// look-alike characters, split into its definition and its description, and
// recognised as a variable, user function or user unit definition; the marked
// description a global definition gets; and how the results of running the
// text in several sessions add up.
//
// A line is "definition ? description": the description starts at the first
// "?" after the first "=" that stands outside every pair of parentheses, so a
// "?" inside a function body's parentheses belongs to the body. The
// description is never altered.
//
// Pure functions of their arguments (classifyDefinitionLine reads only the
// evaluator's scanner); nothing fails: a line that is not a definition gives an
// empty DefinitionLine.
#pragma once

#include "session.h"

#include <QList>
#include <QMap>
#include <QString>

class Evaluator;

namespace UserDefinitions {

// What one line defines. name is empty and every flag false when the line is
// no definition; isDefinition is set for each of the three kinds.
struct DefinitionLine
{
    QString name;
    bool isFunction = false;
    bool isUnit = false;
    bool isDefinition = false;

    bool operator==(const DefinitionLine &other) const = default;
};

// The outcome of running a definitions text: what was defined, how many lines
// failed, their 1-based numbers and the error each gave (the evaluator's text,
// or the runner's own for a line that defines nothing).
struct RunCounts
{
    int variables = 0;
    int functions = 0;
    int units = 0;
    int errors = 0;
    QList<int> errorLines;
    QMap<int, QString> errorTexts;

    bool operator==(const RunCounts &other) const = default;
};

// Look-alike characters of the part before the first "?" replaced: unit
// look-alikes, ' by ′ and " by ″, multiplication signs (middle dot included)
// by ×, division signs by ⧸, the full-width plus by +, minus signs by −. The
// rest of the line, from the "?" on, is kept as it is.
QString normalizeDefinitionLine(const QString &line);

// Splits "definition ? description" at the first "?" at parenthesis depth 0
// after the first "="; both parts trimmed. False, with the outputs unchanged,
// when the line has no "=" or no such "?".
bool splitDefinitionDescription(const QString &line, QString *expression, QString *description);

// What the definition part of line defines, read from the evaluator's tokens
// (scanned under context): "name = ...", "[unit] = ...", "name() = ..." or
// "name(a; b) = ...".
DefinitionLine classifyDefinitionLine(const Evaluator &evaluator, const QString &line, const EvalContext &context);

// The description a global definition of the kind carries: the description
// itself when it already holds a marker of that kind (in any language), the
// marker in force alone when it is empty, else description + " · " + marker.
QString markedGlobalDescription(const QString &description, GlobalDefinitionKind kind);

// Folds the run in one session into the total over a window's sessions:
// counts added, the error count the largest of any session, the failed line
// numbers collected without repeats, each with the first error told for it.
void foldSessionRun(RunCounts &total, const RunCounts &session);

// Adds the total over the sessions to what the caller already held: counts
// and error count added, failed line numbers sorted ascending and appended,
// leaving out numbers already present (and their errors with them).
void addRunToOutput(RunCounts &out, const RunCounts &total);

} // namespace UserDefinitions
