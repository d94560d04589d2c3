// The names identifier completion can offer, prepared once and narrowed key
// by key.
//
// A CompletionCandidates holds every name of one completion source (the
// built-in functions, variables and user functions outside unit brackets, or
// the unit names inside them), sorted as the completion list shows its rows:
// by name in code-unit order, then by group (functions, variables, user
// functions). For each keystroke it answers the names that continue the
// typed prefix. When the prefix extends the one asked for last, only the last
// answer is searched: the next key narrows the last result. Any other prefix
// is looked up in the sorted names by bisection, since the names that start
// with a prefix stand together in that order.
//
// Matching is case-sensitive: a name matches when it starts with the prefix.
// Unit names also match the micro spelling: with a prefix that starts with
// "u", a name that starts with "µ" (U+00B5) matches when the rest of the name
// starts with the rest of the prefix (typing "u" finds micro units). Both
// rules narrow: a name that a prefix matches is matched by every non-empty
// prefix of that prefix, so filtering the last answer is exact.
//
// What the names were prepared from is told by a CompletionSourceKey; the
// owner prepares again when the key of the moment differs from the kept one.
//
// Error discipline: nothing fails; an empty prefix selects every name. Plain
// data, GUI thread only.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Where a completion name comes from; the order of the groups is the order
// of the list's rows for equal names.
enum class CompletionSource { Function = 0, Variable = 1, UserFunction = 2, Unit = 3 };

struct CompletionName
{
    QString name;
    CompletionSource source = CompletionSource::Function;
};

// Everything the prepared names depend on: the evaluator and the stamp of its
// definitions, whether the names are unit names, and the four settings that
// choose the groups.
struct CompletionSourceKey
{
    const void *evaluator = nullptr;
    quint64 definitionsStamp = 0;
    bool inUnit = false;
    bool builtInFunctions = false;
    bool builtInVariables = false;
    bool userVariables = false;
    bool userFunctions = false;

    friend bool operator==(const CompletionSourceKey &, const CompletionSourceKey &) = default;
};

// Whether name continues prefix (see the header comment); microUnits turns
// on the micro spelling of unit names.
bool completionNameMatches(const QString &name, const QString &prefix, bool microUnits);

class CompletionCandidates
{
public:
    // Keeps the names, sorted by name and then by group, for key; forgets the
    // last answer. microUnits: the names are unit names.
    void prepare(const CompletionSourceKey &key, QList<CompletionName> names, bool microUnits);
    // Forgets everything; isPreparedFor is false afterwards.
    void clear();
    // The names were prepared for exactly this key.
    bool isPreparedFor(const CompletionSourceKey &key) const { return prepared && key == preparedKey; }

    // Positions (in the sorted names, ascending) of the names that continue
    // prefix; narrows the last answer when prefix extends its prefix.
    const QList<qsizetype> &narrow(const QString &prefix);
    const CompletionName &at(qsizetype position) const { return names.at(position); }
    qsizetype size() const { return names.size(); }

private:
    // Appends the positions of the sorted names that start with start.
    void appendStartingWith(const QString &start, QList<qsizetype> *positions) const;

    QList<CompletionName> names;
    CompletionSourceKey preparedKey;
    bool prepared = false;
    bool microUnits = false;
    // The prefix of the last answer; null when there is none.
    QString lastPrefix;
    QList<qsizetype> lastAnswer;
};
