// The export of a session's history as plain text and as an HTML page.
//
// Both write every entry of the session, oldest first, as the history view
// holds an entry (its lines, then one empty line), whatever part of the
// history a view shows. The work is done in two steps, so that the second
// can run on another thread:
//  - on the GUI thread, the texts of the entries (HistoryExportEntry: the
//    lines the view shows and the line it marks as a simplified expression)
//    are taken from the session a batch at a time, and the form of the page
//    once (HistoryPageForm: the colouring of the view's highlighter as
//    values, and the pieces of markup that Qt's HTML writer gives each kind
//    of block and each character format, learnt from Qt's own export of a
//    small sample document);
//  - on any thread, a HistoryTextWriter turns the batches into the file's
//    UTF-8 bytes and hands them to the writer as they are made, a batch at a
//    time, so that no more than one batch of text stands in memory however
//    long the history.
//
// Invariants: the bytes are those of the view's document of every entry as
// Qt exports it: QTextDocument::toPlainText with the platform's line ends,
// or SyntaxHighlighter::asHtml of that document coloured as the view colours
// it; whatever the length of the batches. Each entry's blocks are the lines
// of its text as a document splits them (at "\n", "\r\n", "\r", U+2029 and
// the frame marks U+FDD0 and U+FDD1), and its mark applies to its own lines.
// Two corners differ from Qt's page on purpose: a run of text that holds an
// object replacement character (U+FFFC) keeps its text where Qt's writer
// drops the whole run, and an entry whose own lines hold an empty line is
// marked by its own lines where the view's marks fall out of step with the
// entries after it. An empty history gives what an empty document exports.
// Errors: a writer stops when the byte writer refuses a block (its answer is
// passed on). The GUI-thread steps read the session and its evaluator; the
// writers read only values.
#pragma once

#include "atomicfile.h"
#include "editor/linecoloring.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <array>
#include <memory>

class ColorScheme;
class Session;
struct EvalContext;
struct ResultDisplayOptions;

// The entries a batch of the export holds when no other length is asked for.
constexpr int HistoryExportRunLength = 128;

// One history entry as the export writes it.
struct HistoryExportEntry {
    // The entry's lines as the view shows them.
    QStringList lines;
    // The result line the view marks as a simplified expression ("": none).
    QString marked;
};
using HistoryExportEntries = QList<HistoryExportEntry>;

// The entries from .. to - 1 of session as the view shows them under now;
// marks only when withMarks and simplified expressions are shown. GUI thread.
HistoryExportEntries historyExportEntries(Session &session, int from, int to, const EvalContext &now,
                                          bool withMarks, bool simplifyResultExpressions);

// What an HTML page of the history is made of besides its entries' texts.
class HistoryPageForm
{
public:
    // The page in the colours of scheme as a result display with options
    // colours it, with names as the functions. GUI thread (Qt's writer
    // gives the markup of a sample document).
    HistoryPageForm(const ResultDisplayOptions &options, const ColorScheme &scheme, FunctionNames names);

    const LineColoring &coloring() const { return lineColoring; }
    const FunctionNames &functionNames() const { return names; }

    // The markup of the page around its blocks; the page of an empty history.
    QString head;
    QString tail;
    QString emptyPage;
    // A block of text: its opening tag (the first block's holds the start
    // marker of the fragment), indexed by right to left, and its closing tag.
    std::array<QString, 2> firstOpen;
    std::array<QString, 2> middleOpen;
    QString close;
    // An empty block as the first, a middle or the last one of the page.
    QString firstEmpty;
    QString middleEmpty;
    QString lastEmpty;
    // The markup around a run of characters of each code.
    QStringList spanOpen;
    QStringList spanClose;

private:
    LineColoring lineColoring;
    FunctionNames names;
};

// Turns batches of entries into the bytes of the export: plain text, or the
// HTML page of a form. Any thread.
class HistoryTextWriter
{
public:
    // The plain text.
    explicit HistoryTextWriter(const ByteBlockWriter &write);
    // The HTML page in form.
    HistoryTextWriter(std::shared_ptr<const HistoryPageForm> form, const ByteBlockWriter &write);

    // Writes the next entries; false when the byte writer refused a block.
    bool add(const HistoryExportEntries &entries);
    // Writes what follows the last entry (the whole page of an empty
    // history); false when the byte writer refused it.
    bool finish();

private:
    void addPlainText(const HistoryExportEntry &entry, QString &out);
    void addPage(const HistoryExportEntry &entry, QString &out);
    // One non-empty block of the page.
    void addBlock(QStringView text, bool marked, QString &out);

    // The text in UTF-8 as a text stream writes it: a surrogate without its
    // other half as U+FFFD, a pair split between two batches whole.
    bool writeText(const QString &text);

    ByteBlockWriter write;
    QStringEncoder encoder{QStringEncoder::Utf8};
    std::shared_ptr<const HistoryPageForm> form;
    LineColoring::FunctionTest isFunction;
    LineColoring::Codes codes;
    // Entries written so far.
    qsizetype written = 0;
    // The page's first block is still to come.
    bool firstBlock = true;
    // The last entry's closing empty block, written as a middle block or as
    // the page's last one once it is known which it is.
    bool emptyBlockHeld = false;
};

// The whole export of session as plain text, each entry's lines under now,
// or as the HTML page in the colours of scheme as a result display with
// options colours it, on the calling thread, in batches of runLength
// entries; false when write refused a block. GUI thread.
bool writeHistoryPlainText(Session &session, const EvalContext &now, const ByteBlockWriter &write,
                           int runLength = HistoryExportRunLength);
bool writeHistoryHtml(Session &session, const ResultDisplayOptions &options, const ColorScheme &scheme,
                      const ByteBlockWriter &write, int runLength = HistoryExportRunLength);
