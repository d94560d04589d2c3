// The auto-calculation preview: what the editor offers the window while the
// user types, computed from the text alone.
//
// The whole text is evaluated without any assignment (no variable, function
// or unit is defined and "ans" stays as it is). A result is offered under
// "Current result:"; an expression that does not evaluate gives the usage
// hint of the call around the cursor, else, when only a dangling operator
// spoils it ("1 + 2 +"), the result without that operator, else the error.
// A selection is previewed alone under "Selection result:", without a hint.
// Definitions, comments and lone signs show nothing. A result line longer
// than the popup can show (a large matrix) is cut after 1,000 characters
// and ends in "…".
//
// Invariants: stateless between calls; the evaluator keeps the expression
// and error of the last evaluation made here. Messages are rich text; the
// headings are translated in the context "Editor".
// Error discipline: evaluation errors are not failures here, they become
// the message. GUI thread only (the evaluator is a GUI-thread object).
#pragma once

#include "quantity.h"

#include <QString>

class Evaluator;
struct EvalContext;

// What a preview message is: the window decides by the kind, never by the
// translated text, whether its label shows a current result.
enum class AutoCalcMessageKind {
    CurrentResult,
    SelectionResult,
    Other,
};

struct AutoCalcPreview
{
    enum class Outcome {
        Silent,   // nothing is emitted at all
        Disabled, // there is nothing to show: the window hides its label
        Message,  // a message alone
        Result,   // a message, then the value behind it
    };
    Outcome outcome = Outcome::Silent;
    QString message;
    AutoCalcMessageKind kind = AutoCalcMessageKind::Other;
    Quantity quantity;
};

// The preview of the editor's whole text with the cursor at cursorPosition,
// read, evaluated and written under context.
AutoCalcPreview previewWholeText(Evaluator &evaluator, const QString &text, int cursorPosition,
                                 const EvalContext &context);
// The preview of a selected text (or a text the window hands in) under context.
AutoCalcPreview previewSelection(Evaluator &evaluator, const QString &text, const EvalContext &context);
