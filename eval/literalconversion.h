// Number literals carried from one number format to another: the text of an
// expression typed under one number-format style and radix character,
// rewritten so that it reads the same under another.
//
// Invariants: only the "." and "," inside number literals change (digit-group
// separators dropped, the radix character made the target's); names,
// operators, units, prefixed literals without "." or "," or with more than
// one (which read alike everywhere) and a comment from "?" on stay as typed. A literal is rewritten only when the rewrite reads, under the
// target context, as the literal read under the source context.
// Error discipline: nothing fails; a literal that does not read under the
// source context, or that no rewrite would keep, stays as typed. GUI thread
// only (the readers consult the system locale for an automatic radix).
#pragma once

#include <QString>

#include "evalcontext.h"

// The text with every number literal read as `from` reads it and written for
// `to`: no group separators, `to`'s radix character. The text itself
// when both contexts read literals alike.
QString convertNumberLiterals(const QString &text, const EvalContext &from, const EvalContext &to);
