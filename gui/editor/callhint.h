// The function-call hint: the usage of the function whose argument list the
// cursor stands in, with the argument under the cursor in bold.
//
// The auto-calculation preview shows it instead of the error while an
// expression does not evaluate, for example "<b>max</b>(x<sub>1</sub>;
// <b>x<sub>2</sub></b>; ...)" after "max(1; ". The enclosing call is found
// from the scanner's tokens of the text before the cursor; when they do not
// serve, from an empty parenthesis pair around the cursor or from a name and
// "(" right before it. Built-in functions are looked up without regard to
// letter case and shown under the name as typed; user functions under their
// own name.
//
// Invariants: free functions without state besides one regular expression
// built once. Hints are rich text: names and user-function argument names
// are HTML-escaped; built-in usage texts are stored as markup and used as
// they are.
// Error discipline: nothing fails; "no hint" is an empty string or false.
// GUI thread only (the function repository and the evaluator are GUI-thread
// objects).
#pragma once

#include <QString>
#include <QStringList>

class Evaluator;
struct EvalContext;

// One open call: the name before its "(" (empty for a bare parenthesis
// group) and the index of the argument being typed, from 0.
struct CallFrame
{
    QString name;
    int argumentIndex = 0;
};

// The usage hint for the call around the cursor, or "" when there is none.
// The text is scanned under context.
QString functionCallHint(const Evaluator *evaluator, const QString &text, int cursorPosition,
                         const EvalContext &context);
// The innermost named call that the text before the cursor (scanned under
// context) leaves open; false when the text does not scan, is empty or opens
// no named call.
bool findEnclosingCall(const Evaluator *evaluator, const QString &text, int cursorPosition, CallFrame *frame,
                       const EvalContext &context);
// The name before an empty top-level "( )" that holds the cursor; false when
// there is no such pair or no name before it.
bool enclosingParenthesisPair(const QString &text, int cursorPosition, QString *name);
// The name of a "name(" (blanks allowed around "(") that ends at the cursor.
bool callPrefixRegex(const QString &text, int cursorPosition, QString *name);
// "<b>name</b>(a; <b>b</b>; c)": the arguments joined by ";", the one at
// currentIndex in bold without its surrounding blanks; an index past the
// last argument marks nothing.
QString formatCallHint(const QString &name, const QStringList &arguments, int currentIndex,
                       bool escapeArguments);
