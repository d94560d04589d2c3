// Built-in functions: Function and the process-wide FunctionRepo.
//
// A Function is one built-in: its identifier (lower-case ASCII letters,
// digits and "_"), its translated display name and usage text, its category
// (0 to 18) with the category's translated name, the free function that
// computes it, and the error code of its last call. The repository creates
// all 150 built-ins on first use, keys each by its upper-cased identifier and
// adds five aliases (the summation, square-root and cube-root signs, "RATIO"
// and "RATIONAL"), so that look-up ignores letter case.
//
// Invariants: after creation the set of functions and keys never changes;
// only display names, translated usage texts and category names change, on
// retranslateText. Every registered function has an implementation.
//
// Error discipline: nothing throws and look-ups never fail loudly (an unknown
// name gives null). A call reports failure through its error code (0 none,
// 21 wrong number of arguments, 6 outside the domain, 24 a dimension where
// none may be, or any NumberError the computation carried) and a NaN result;
// the result's own code wins over a code the body wrote, and a NaN result
// that carries no code at all counts as a domain error
// (NumberErrorOutOfDomain).
//
// Threads: the repository is created on the GUI thread before any other
// thread evaluates; its functions are then only read, so that evaluations on
// several threads call them at once: each call keeps its context and its
// error code in a FunctionCall of its own. Only the GUI thread retranslates
// names and usages, and only the single-caller form of Function::call keeps
// the code in the Function. Nothing is locked.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "evalcontext.h"

class Function;
class FunctionCall;
class Quantity;

// The body of a built-in: the running call (its error code may be written)
// and the argument list; returns the result.
typedef Quantity (*FunctionImplementation)(FunctionCall *function,
                                           const QList<Quantity> &arguments);

class Function : public QObject
{
    Q_OBJECT

public:
    // Category numbers as stored in every Function.
    enum Category : int {
        Arithmetic = 0,
        Chemistry = 1,
        Complex = 2,
        Combinatorics = 3,
        Probability = 4,
        Statistics = 5,
        Aggregation = 6,
        Random = 7,
        BaseConversion = 8,
        NumberFormatting = 9,
        IntegerArithmetic = 10,
        SpecialFunctions = 11,
        ExponentialLogarithmic = 12,
        AngleConversion = 13,
        Trigonometry = 14,
        Bitwise = 15,
        FloatingPoint = 16,
        DateTime = 17,
        LinearAlgebra = 18,
    };
    static constexpr int CategoryCount = 19;

    // Name, usage and category name stay empty until the repository sets them.
    Function(const QString &identifier, FunctionImplementation implementation, int category,
             QObject *parent = nullptr);
    ~Function() override;

    const QString &identifier() const { return m_identifier; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &usage() const { return m_usage; }
    void setUsage(const QString &usage) { m_usage = usage; }
    // The code left by the last call of the single-caller form (read it
    // right after calling).
    int error() const { return m_error; }
    void setError(int code) { m_error = code; }
    FunctionImplementation implementation() const { return m_implementation; }
    int category() const { return m_category; }
    const QString &categoryName() const { return m_categoryName; }
    void setCategoryName(const QString &name) { m_categoryName = name; }

    // Runs the body under context in a call of its own, whose error code
    // starts at 0; a non-zero code of the result replaces the code the body
    // wrote, and the call's code goes to *error. Without a body: a NaN
    // carrying 0, *error untouched. Changes nothing in the Function, so that
    // several threads may call it at once.
    Quantity call(const QList<Quantity> &arguments, const EvalContext &context, int *error) const;
    // The same for a caller that has the function to itself: the call's code
    // becomes the Function's error code (untouched without a body).
    Quantity call(const QList<Quantity> &arguments, const EvalContext &context);

private:
    QString m_identifier;
    QString m_name;
    QString m_usage;
    int m_error = 0;
    FunctionImplementation m_implementation = nullptr;
    int m_category = 0;
    QString m_categoryName;
};

// One running call of a built-in: the function, the context it runs under
// (with its engine context, made once) and the error code its body writes.
// Function::call makes one for the length of a call.
class FunctionCall
{
public:
    FunctionCall(const Function &function, const EvalContext &context);
    FunctionCall(const FunctionCall &) = delete;
    FunctionCall &operator=(const FunctionCall &) = delete;

    const Function &function() const { return m_function; }
    const EvalContext &context() const { return m_context; }
    const EngineContext &engine() const { return m_engine; }
    int error() const { return m_error; }
    void setError(int code) { m_error = code; }

private:
    const Function &m_function;
    const EvalContext &m_context;
    const EngineContext m_engine;
    int m_error = 0;
};

class FunctionRepo : public QObject
{
    Q_OBJECT

public:
    // The one repository, created with every built-in on the first call.
    static FunctionRepo *instance();
    // Deletes the repository (registered as a post routine of the application).
    static void destroyInstance();

    // The function whose key is name upper-cased; null when there is none and
    // for a null string. An ASCII name is looked up without a copy.
    Function *find(const QString &name) const;
    // True when reference names a function and name names the same one.
    bool isSameFunction(const QString &name, const QString &reference) const;
    // Every identifier in its registered spelling plus the three symbol
    // aliases (153 strings, no defined order).
    QStringList getIdentifiers();
    // The identifiers alone (the symbol aliases removed): 150 strings.
    QStringList getAsciiIdentifiers();
    // The other names of the function with this identifier, as registered
    // (the ASCII ones upper-cased), sorted; empty for an unknown identifier.
    QStringList aliasesOf(const QString &identifier) const;
    // Registers function under its upper-cased identifier; null is ignored.
    void insert(Function *function);

    // The translated name of a category; empty outside 0 to 18.
    static QString categoryName(int category);
    // The 19 translated category names in the order of the functions dock;
    // the same list object, refilled on every call.
    const QStringList &orderedCategoryNames() const;

public slots:
    // Re-applies the current translation to names, usages and category names.
    void retranslateText();

private:
    FunctionRepo();
    ~FunctionRepo() override;

    void setNames();
    void setUsages();
    void setTranslatedUsages();

    // Rebuilds m_asciiKeys from m_functions.
    void indexAsciiKeys();

    QHash<QString, Function *> m_functions;
    QStringList m_identifierCache;
    // The ASCII keys of m_functions in an open-addressing table (linear
    // probing, a power-of-two size at least twice the key count) keyed by a
    // hash of the upper-cased name, so that a name in any letter case is
    // found without an upper-cased copy. Empty slots hold a null function.
    struct AsciiKey
    {
        QString key;
        Function *function = nullptr;
    };
    QList<AsciiKey> m_asciiKeys;
};
