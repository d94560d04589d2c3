// Per-line memo of display texts. The lines shown for one calculation (the
// expression line, the simplified-expression line, the result lines and the
// display's marked line) ask the display rewriter and the display form for the
// same texts several times over, and the rewriter's plain and simplified forms
// share their first steps; while a LineMemoScope is open on a thread, each
// answer is kept by its input and handed back when asked again.
//
// Invariants: nothing is kept outside an open scope, and everything kept is
// dropped when the outermost scope closes; scopes nest (an inner scope shares
// the outer one's memo). A scope covers the texts of one line: the settings and
// the evaluator's units, variables and functions do not change while it is
// open. An answer is kept with the context and evaluator it was made under and
// only handed back for the same ones.
// Error discipline: nothing fails; a lookup outside a scope finds nothing.
// One memo per thread.
#pragma once

#include "evalcontext.h"

#include <QString>

class Evaluator;

class LineMemoScope
{
public:
    LineMemoScope();
    ~LineMemoScope();
    LineMemoScope(const LineMemoScope &) = delete;
    LineMemoScope &operator=(const LineMemoScope &) = delete;

private:
    bool outermost;
};

namespace LineMemo {

// What a kept text is the answer of.
enum class Kind {
    DisplayRewrite,            // the display rewriter without term simplification
    SimplifyingDisplayRewrite, // the display rewriter with term simplification
    DisplayForm,               // ExpressionDisplay::format
    TightTerms,                // the display rewriter's text with tight terms in parentheses
    SpacedTokens,              // the display rewriter's token pass over such a text
};

// A scope is open on this thread: answers made now are kept for the line.
bool isOpen();
// The answer kept for the input under the context and evaluator, or null.
// The pointer holds until the next keep: copy the answer before making others.
const QString *find(Kind kind, const QString &input, const EvalContext &context, const Evaluator *evaluator);
// Keeps the answer when a scope is open; otherwise does nothing.
void keep(Kind kind, const QString &input, const EvalContext &context, const Evaluator *evaluator,
          const QString &answer);

} // namespace LineMemo
