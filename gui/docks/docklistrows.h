// The rows of the list docks without widgets: which constant and which
// function pass a filter, the texts and summary of a constant's row, the
// signatures that tell whether a list must be rebuilt, and for each kind of
// user definition (variable, user function, user unit) its rows, what it
// inserts, the text it is edited as and how it is deleted.
//
// A signature lists every input a rebuild depends on; two equal signatures
// mean the list already shows exactly that. Searching ignores letter case;
// an empty search passes everything. Constant values are never searched;
// a constant's symbol is also found by its ASCII spelling, in its own case.
// The definition kinds differ only in the rules of definitionKindRules, one
// table row per kind.
//
// Error discipline: pure functions of their arguments (the definition rows
// read the evaluator's stores and format under the context they are given);
// nothing fails. GUI thread only.
#pragma once

#include "constants.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class Evaluator;
struct EvalContext;
class FunctionRepo;

// ---- constants ---------------------------------------------------------------------------------

// What the constant list is narrowed by: the translated "All", the combo texts, the search.
struct ConstantFilter
{
    QString all;
    QString domain;
    QString subdomain;
    QString search;
};

// The domain and subdomain are "All" or the record's (exact); the name or the
// unit contains the search, ignoring case, or one of the ASCII spellings of
// the constant's symbol (constantSymbolSpellings of its name) contains it in
// its own letter case, since a symbol's case is part of it ("m_e" finds
// "electron mass (mₑ)" but not "electron molar mass (Mₑ)").
bool constantPasses(const Constants::Constant &constant, const ConstantFilter &filter,
                    const QStringList &symbolSpellings = {});
// The value as shown: a mathematical value cut after 15 fraction digits, '.'
// replaced by the radix character.
QString constantValueText(const Constants::Constant &constant, QChar radix);
// Name, value, unit left to right; name, unit followed by U+200E, value right to left.
QStringList constantRowTexts(const Constants::Constant &constant, QChar radix,
                             Qt::LayoutDirection direction);
// U+200E, "<b>name</b><br>value", U+200E, " unit" when there is one (all
// scripted HTML), '.' replaced by the radix character, U+200E.
QString constantToolTip(const Constants::Constant &constant, QChar radix);
// The filter, the radix, the direction and every record's six fields.
QStringList constantsSignature(const QList<Constants::Constant> &records,
                               const ConstantFilter &filter, QChar radix,
                               Qt::LayoutDirection direction);
// Whether the two record lists hold the same six fields (those of the
// signature) record by record; at once true when both share one list.
bool sameConstantRecords(const QList<Constants::Constant> &a, const QList<Constants::Constant> &b);
// Whether the two filters are equal in all four texts.
bool sameConstantFilter(const ConstantFilter &a, const ConstantFilter &b);
// Whether any text holds a line feed, carriage return, U+2028 or U+2029.
bool containsLineBreak(const QStringList &texts);

// ---- functions ---------------------------------------------------------------------------------

// What the function list is narrowed by: the translated "All", the category, the search.
struct FunctionFilter
{
    QString all;
    QString category;
    QString search;
};

// The category is "All" or the function's (exact); the identifier or the
// name contains the search, ignoring case.
bool functionPasses(const QString &identifier, const QString &name, const QString &categoryName,
                    const FunctionFilter &filter);
// The filter, the direction and identifier, name, category of every
// identifier the repository resolves.
QStringList functionsSignature(const QStringList &identifiers, const FunctionRepo &repo,
                               const FunctionFilter &filter, Qt::LayoutDirection direction);
// What the rows of the function list are made from: functionsSignature
// without the chosen category and the search, so everything the language
// and the direction decide.
QStringList functionRowsSignature(const QStringList &identifiers, const FunctionRepo &repo,
                                  const QString &all, Qt::LayoutDirection direction);

// ---- user definitions ------------------------------------------------------------------------

enum class DefinitionKind { Variable, UserFunction, UserUnit };

// One row of a definition list. expression is the stored definition text
// (empty for variables); searched holds the texts the search looks in.
struct DefinitionRow
{
    QString name;
    QString value;
    QString description;
    QString expression;
    QStringList searched;
};

// How one kind of definition is listed, inserted, edited and deleted.
struct DefinitionKindRules
{
    // Rows are kept by name across a refresh (selection survives), else rebuilt.
    bool refreshInPlace;
    // The kind's definitions as rows, sorted by name, written under context.
    QList<DefinitionRow> (*rows)(const Evaluator &evaluator, const EvalContext &context);
    // What activating a row inserts, from its name column.
    QString (*selectedText)(const QString &name);
    // The definition text before any description: name column, shown value, stored expression.
    QString (*definitionText)(const QString &name, const QString &shownValue,
                              const QString &expression);
    // Removes the one definition of the row's name column; the evaluator keeps globals.
    void (*deleteOne)(Evaluator &evaluator, const QString &name);
    void (*deleteAll)(Evaluator &evaluator);
};

const DefinitionKindRules &definitionKindRules(DefinitionKind kind);

// The search is empty or one of the row's searched texts contains it, ignoring case.
bool definitionRowPasses(const DefinitionRow &row, const QString &search);
// The definition text, then " ? " and the trimmed description when that is not blank.
QString definitionEditText(DefinitionKind kind, const QString &name, const QString &shownValue,
                           const QString &expression, const QString &description);
// A user unit's value column: its interpreted text (else expression) cut
// before "?", without a "[name] =" head; empty means the formatted value.
QString userUnitShownText(const QString &interpreted, const QString &expression);
