// The export of a session's history as plain text and as an HTML page.
//
// Both write every entry of the session, oldest first, as the history view
// holds an entry (its lines, then one empty line), whatever part of the
// history a view shows. The text is built from the session's entries, a run
// of entries at a time: a run is put into a document of its own (coloured,
// for the page, by a highlighter like the view's, with the view's marks of
// simplified expressions), handed to the writer as one block of UTF-8
// bytes, and dropped before the next run is made, so that the work is done
// once per entry and no more than one run stands in memory however long the
// history.
//
// Invariants: for any run length the blocks written make exactly what one
// document of every entry exports: QTextDocument::toPlainText written with
// the platform's line ends, or SyntaxHighlighter::asHtml of that document
// coloured as the view colours it. An empty history gives what an empty
// document exports.
// Errors: the export stops when the writer refuses a block (its answer is
// passed on). GUI thread only (documents and highlighters).
#pragma once

#include "atomicfile.h"

class ColorScheme;
class Session;
struct EvalContext;
struct ResultDisplayOptions;

// The entries a run of the export holds when no other length is asked for.
constexpr int HistoryExportRunLength = 400;

// Writes the plain text of session's whole history, each entry's lines
// under now, to write; false when write refused a block. runLength >= 1.
bool writeHistoryPlainText(Session &session, const EvalContext &now, const ByteBlockWriter &write,
                           int runLength = HistoryExportRunLength);

// Writes the HTML page of session's whole history in the colours of
// scheme, as a result display with options colours its entries, to write;
// false when write refused a block. runLength >= 1.
bool writeHistoryHtml(Session &session, const ResultDisplayOptions &options, const ColorScheme &scheme,
                      const ByteBlockWriter &write, int runLength = HistoryExportRunLength);
