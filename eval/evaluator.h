// The expression evaluator: one line of text to one Quantity, over the
// definition stores of one session.
//
// An Evaluator holds the current line, the parsed assignment of that line,
// its compiled program (a CompiledProgram value: code, pools, interpreted
// text), the last error text and one DefinitionStore (variables, user
// functions, user units and the registry of global names it honours). The
// pipeline normalises, scans, recognises assignments, compiles and runs; the
// assignment checks store definitions. Code that manages definitions works
// on the store (definitions()). Each session owns one evaluator; one more,
// process-wide instance serves code that has no session.
//
// Invariants:
// - The stores survive reset(), setExpression() and every evaluation; only the
//   store operations and the assignments change them.
// - A program from outside (a session file) is checked (CompiledProgram::
//   canRun, canRender) before it is run or rendered.
//
// Error discipline: nothing throws. Failures leave a translated text (context
// "Evaluator") in error() and a NaN (or, for the refusals of the pipeline, a
// zero) as the value; callers test error() for emptiness.
//
// Threads: an evaluator belongs to one thread at a time, and evaluators on
// different threads run at once, each under its own contexts (the function
// repository is made before; the process-wide evaluator of instance() is the
// GUI thread's); nothing is locked. The registry of global definitions an
// evaluator honours is the one it was built with (none when built without
// one); its owner keeps it. An evaluator is a plain object, not a QObject:
// a window may hold thousands, one per session; its texts are translated
// in the context "Evaluator" (Q_DECLARE_TR_FUNCTIONS).
#pragma once

#include <QHash>
#include <QList>
#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include "compiledprogram.h"
#include "definitionstore.h"
#include "evalcontext.h"
#include "quantity.h"
#include "token.h"

class Function;

class Evaluator
{
    Q_DECLARE_TR_FUNCTIONS(Evaluator)

public:
    // An evaluator whose store honours registry, which must outlive it;
    // null honours no global names.
    explicit Evaluator(GlobalDefinitionNames *registry = nullptr);
    ~Evaluator();
    Evaluator(const Evaluator &) = delete;
    Evaluator &operator=(const Evaluator &) = delete;

    // ---- object and records -------------------------------------------------

    // Empties the line, its compiled form and the assignment fields; sets
    // dirty; clears the mode flags. The stores stay.
    void reset();
    // Stores the line with "{" and "}" before the first "?" written as
    // "list(" and ")"; marks it dirty; clears valid, the error and the
    // interpreted text and the define-only mode.
    void setExpression(const QString &text);
    QString error() const { return errorText; }
    QString interpretedExpression() const { return lineProgram.interpretedText; }

    static bool isCommentOnly(const QString &text);
    bool isUserFunctionAssignment() const { return functionAssignment; }
    bool isUserUnitAssignment() const { return unitAssignment; }
    bool isVariableAssignment() const;
    // Index of the first "?" at depth 0 with white space before it and white
    // space or the end after it; -1 when there is none.
    static int findCommentSeparator(const QString &text);

    // ---- scanner, normalisation, compiler, renderer --------------------------

    // The scanner under a context; reads no evaluator state.
    TokenList tokenize(const QString &text, const EvalContext &context) const;
    // The typed text normalised for evaluation under a context; reads the
    // user functions.
    QString normalizeInput(const QString &text, const EvalContext &context) const;
    // Compiles tokens (indexing tokens.scannedText) into the line's program
    // (kept only when the compilation is complete); clears dirty, sets valid,
    // may set errorText.
    void compileTokens(const TokenList &tokens);
    // An Identifier token naming a built-in (any case) or user function.
    bool isFunctionToken(const Token &token) const;
    // The interpreted text of the line's compiled code; changes nothing.
    QString renderInterpretedExpression() const;
    // The interpreted text of program, with the names this evaluator knows;
    // empty when its code does not pass CompiledProgram::canRender or does
    // not reduce to one operand.
    QString renderInterpretedExpression(const CompiledProgram &program) const;

    // ---- display rewriting -----------------------------------------------------

    // Display form of a typed text (plain mode) under a context; evaluator
    // may be null.
    static QString simplifyExpressionForDisplay(const QString &text, const Evaluator *evaluator,
                                                const EvalContext &context);
    // Display form with term simplification; evaluator may be null.
    static QString simplifyExpressionForDisplayAlternative(const QString &text,
                                                           const Evaluator *evaluator,
                                                           const EvalContext &context);

    // ---- pipeline and assignments ------------------------------------------
    //
    // Each evaluation runs under the one context it is given; user functions
    // called by the line run under the same context. A line compiled under
    // another scanning context (style, radix) is compiled again.

    // Scans, recognises the assignment form, compiles (while dirty) and runs.
    // Never changes the stores.
    Quantity evaluateWithoutAssignment(const EvalContext &context);
    // Compiles the stored line under the context when dirty (no
    // preprocessing); returns valid.
    bool isValid(const EvalContext &context);
    // evaluateWithoutAssignment, then the assignment with its checks.
    Quantity evaluate(const EvalContext &context);
    // evaluate, then stores a successful non-assignment result as "ans".
    Quantity evaluateAndStoreAns(const EvalContext &context);
    // The context of the last evaluation (or compilation).
    const EvalContext &context() const { return lineContext; }

    // ---- error texts ---------------------------------------------------------

    // Sets errorText from the value's error code (table of operator texts);
    // returns the value unchanged.
    Quantity setMathErrorText(Quantity value);
    // Sets errorText from an error code as setMathErrorText does.
    void setMathErrorTextOf(int code);
    // "<b>identifier</b>: " and the message of the function's error code;
    // empty when the code is 0.
    static QString functionErrorText(const Function &function);
    // The same for the error code of one call of the function.
    static QString functionErrorText(const Function &function, int code);

    // ---- read-only view of the line --------------------------------------------

    // What the last compiled line assigns, as the pipeline recognised it;
    // every text empty for a line without assignment.
    struct AssignmentParts
    {
        QString name;
        QStringList functionArguments;
        QString functionBody;
        QString functionDescription;
        QString variableDescription;
        QString unitDescription;
        QString unitDefinition;
    };

    // The line as stored by setExpression.
    QString expression() const { return expressionText; }
    // The line changed since it was last compiled.
    bool isDirty() const { return dirty; }
    // The last compilation succeeded (read without compiling, unlike isValid).
    bool lastCompilationValid() const { return valid; }
    // The line's compiled program (empty before a complete compilation).
    const CompiledProgram &program() const { return lineProgram; }
    AssignmentParts assignmentParts() const;
    bool isFunctionDefinitionOnly() const { return functionDefinitionOnly; }

    // ---- definition stores ---------------------------------------------------

    // Variables, user functions, user units and the registry of global names
    // they honour; callers that manage definitions work on it directly.
    const DefinitionStore &definitions() const { return definitionStore; }
    DefinitionStore &definitions() { return definitionStore; }

    // The process-wide evaluator for code without a session; its store
    // honours no global names. The call that finds none makes it, with the
    // built-in variables of defineBuiltInVariables under the context it is
    // given; every later call answers that one and leaves it as it is.
    static Evaluator *instance(const EvalContext &context);
    static void destroyInstance();

    void setFunctionDefinitionOnly(bool on);

    // Compiles function again from its name, arguments and expression text
    // (definition only, with the checks of an assignment line, scanned under
    // context) and replaces its pools and code. False, with *errorMessage set
    // when given, when the text does not compile; the function is then left
    // unchanged.
    bool recompileUserFunction(UserFunction *function, const EvalContext &context,
                               QString *errorMessage = nullptr);

private:
    struct ExecutionState;

    // Empties what the last line defined (name, arguments, body, descriptions)
    // and clears the two definition flags.
    void clearAssignmentFields();

    // ---- executor ------------------------------------------------------------
    Quantity runCode(const CompiledProgram &program);
    Quantity callUserFunction(const UserFunction &function, const QList<Quantity> &arguments);
    // Reports the value's error code, unless it comes from a placeholder
    // (placeholderOperand: an operand was one) inside a summation, molmass or
    // mass argument; the value is returned unchanged.
    Quantity checkResult(Quantity value, const ExecutionState &state,
                         bool placeholderOperand = false);
    // checkResult without handing the value through: only the report.
    void reportResult(const Quantity &value, const ExecutionState &state, bool placeholderOperand);
    // The same, as if the stack were position values high.
    void reportResult(const Quantity &value, const ExecutionState &state, int position, bool placeholderOperand);
    // One opcode through the step of its type; false when it ended the run
    // (errorText set).
    bool runStep(ExecutionState &state, int position);
    // Sets "invalid expression" and answers false.
    bool invalidExpression();
    // At least count values on the stack (otherwise invalidExpression()),
    // none of them a function name that waits for its call.
    bool hasOperands(const ExecutionState &state, qsizetype count);
    // Whether the stack values [first, last) are values: a function name's
    // placeholder among them, outside a definition and the text arguments
    // of a summation, molmass or mass, sets uncalledFunctionText and
    // answers false.
    bool holdsNoUncalledFunction(const ExecutionState &state, qsizetype first, qsizetype last);
    // A function name met without its arguments: the name and its call
    // pattern (a built-in's usage, a user function's argument names).
    QString uncalledFunctionText(const QString &name) const;
    // The steps, one per kind of opcode; each answers false when it ended the
    // run (errorText set).
    bool loadConstant(ExecutionState &state, const Opcode &op);
    bool loadIdentifier(ExecutionState &state, const Opcode &op);
    bool callFunction(ExecutionState &state, const Opcode &op);
    bool makeList(ExecutionState &state, const Opcode &op);
    bool addOrSubtract(ExecutionState &state, const Opcode &op);
    // Negate, BitwiseNot, Factorial, Percent.
    bool unaryOperation(ExecutionState &state, const Opcode &op);
    // Multiply, Divide, Power, Modulo, IntegerDivide, the shifts, the bit
    // operations and Polar.
    bool binaryOperation(ExecutionState &state, const Opcode &op);
    bool loadUnit(ExecutionState &state, const Opcode &op);
    bool applyUnitBracket(ExecutionState &state, const Opcode &op);
    bool divideApplyUnit(ExecutionState &state, const Opcode &op);
    bool callBuiltIn(ExecutionState &state, const Opcode &op, Function *function,
                     const QString &name, const QList<Quantity> &arguments);
    bool runSummation(ExecutionState &state, const Opcode &op, const QString &prefix,
                      const QList<Quantity> &arguments);
    bool convertUnit(ExecutionState &state, const Opcode &op);
    Quantity applyUnit(const Quantity &value, const Quantity &unit, const ExecutionState &state);
    Quantity cisOfAngle(const Quantity &angle) const;
    // Sets a variable for the length of a summation without formatting its
    // value text (the previous record is put back afterwards).
    void setTemporaryVariable(const QString &name, const Quantity &value);
    // The text for a failed line whose NaN result no check reported:
    // NumberErrorOutOfDomain "undefined for argument domain", any other
    // "error".
    static QString unreportedFailureText(int code);
    // The interpreted text of the line just compiled (the compiler's, or the
    // typed line when it gave none), completed with the assignment's left
    // side and the comment.
    QString completedInterpretedText(const QString &line, const QString &comment,
                                     bool hasTokens) const;
    // Stores a refusal of an assignment check and answers the NaN result.
    Quantity refuseAssignment(const QString &message);
    // Makes context the line's context; marks the line dirty when the
    // scanning fields (style, radix, grouping) differ from the last ones.
    void useContext(const EvalContext &context);

    // Fields, in this order.
    bool dirty = true;
    QString errorText;
    QString expressionText;
    bool valid = false;
    QString assignmentName;
    bool functionAssignment = false;
    QStringList functionArguments;
    QString variableDescription;
    QString unitDescription;
    QString functionBody;
    QString unitDefinition;
    QString functionDescription;
    bool unitAssignment = false;
    // The compiled line: code, constants, constantTexts, identifiers,
    // implicitMultiplications and the interpreted text (interpretedText,
    // completed by the pipeline for assignments and comments).
    CompiledProgram lineProgram;
    // Variables, user functions, user units, the registry they honour and
    // the evaluatingGlobalDefinitions mode.
    DefinitionStore definitionStore;
    QSet<QString> functionsInCall;
    bool functionDefinitionOnly = false;

    // The context the line is evaluated under, and its engine context.
    EvalContext lineContext;
    EngineContext lineEngine;

    // Not part of the line's state: the arguments of the user-function calls
    // that are running, innermost last, so that the summand of a summation in
    // a function body sees the call's arguments.
    QList<QHash<QString, Quantity>> argumentScopes;
};

// ---- pipeline helpers --------------------------------------------------------

// Definition/description split of a function definition line ("(" and ")"
// left of the first "="); false and outputs unchanged when no "?" at depth 0
// follows the "=".
bool splitFunctionDefinitionDescription(const QString &line, QString *definition,
                                        QString *description);
// The same for a line whose trimmed text left of the first "=" has no
// parentheses.
bool splitDefinitionDescription(const QString &line, QString *definition,
                                QString *description);
// "[...]" whose first bracket closes at the last character.
bool isBracketedUnitExpression(const QString &text);
// Tokens "[", UnitName, "]", "=" and at least one more.
bool startsUnitAssignment(const TokenList &tokens);
// A sum at depth 0 that mixes a term with an angle unit and a plain term.
bool mixesAngleAndPlainTerms(const TokenList &tokens);

// ---- executor helpers ----------------------------------------------------------

// "(...)" whose first parenthesis closes at the last character.
bool isWrappedInParentheses(const QString &text);
// "^(n)" and "^n" written as superscript exponents.
QString unitExponentsToSuperscripts(const QString &text);
// A run of superscript digits with an optional leading sign.
int parseSuperscriptInteger(const QString &text, bool *ok);
// The unit term with its exponent negated ("^-1" appended when it has none).
QString invertUnitTerm(const QString &term);
// A quotient of unit terms as a product with negative superscript exponents.
QString unitNameWithNegativeExponents(const QString &text);

// The built-in variables of evaluator's store under context's complex-number
// switch, and the engine's angle mode set to context's.
void defineBuiltInVariables(Evaluator &evaluator, const EvalContext &context);
