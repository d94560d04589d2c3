// The history export (see historyexport.h): the entries' texts in batches,
// the page's markup learnt from Qt's export of a sample document.
#include "historyexport.h"

#include "appearance/colorscheme.h"
#include "editor/syntaxhighlighter.h"
#include "resultdisplay.h"
#include "session.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// The characters of the sample document: one a left-to-right letter, one a
// right-to-left letter, neither of them found in Qt's markup after the
// opening tag of a block.
constexpr char16_t SampleLetter = u'Q';
constexpr char16_t SampleRightToLeftLetter = u'\u05D0';

// A sample block: its text, and the code of all its characters (0: none).
struct SampleBlock {
    QString text;
    int code = 0;
};

// Qt's page of a document of the sample blocks, their characters formatted
// as the view's highlighter formats the code, through the view's export.
QString samplePage(const QList<SampleBlock> &blocks, const LineColoring &coloring, const QColor &background)
{
    QStringList texts;
    for (const SampleBlock &block : blocks)
        texts.append(block.text);
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setPlainText(texts.join(QLatin1Char('\n')));
    QTextBlock block = document.firstBlock();
    for (const SampleBlock &sample : blocks) {
        Q_ASSERT(block.isValid() && block.text() == sample.text);
        if (sample.code != 0 && !sample.text.isEmpty()) {
            QTextLayout::FormatRange range;
            range.start = 0;
            range.length = int(sample.text.size());
            range.format = SyntaxHighlighter::codeFormat(coloring, LineColoring::Code(sample.code));
            block.layout()->setFormats({range});
        }
        block = block.next();
    }
    return SyntaxHighlighter::highlightedDocumentHtml(&document, background);
}

// A page split into the markup before its first block (up to and with the
// body's opening tag), each block's markup (every block starts on a line of
// its own) and the markup after the last block.
struct SplitPage {
    QString head;
    QStringList blocks;
    QString tail;
};

SplitPage splitPage(const QString &page)
{
    SplitPage split;
    const qsizetype bodyEnd = page.indexOf(QLatin1Char('>'), page.indexOf(QLatin1String("<body"))) + 1;
    const qsizetype tailStart = page.lastIndexOf(QLatin1String("</body>"));
    Q_ASSERT(bodyEnd > 0 && tailStart >= bodyEnd);
    split.head = page.left(bodyEnd);
    split.tail = page.mid(tailStart);
    split.blocks = page.mid(bodyEnd, tailStart - bodyEnd).split(QLatin1Char('\n'));
    Q_ASSERT(!split.blocks.isEmpty() && split.blocks.constFirst().isEmpty());
    split.blocks.removeFirst();
    return split;
}

// The markup of a block of one letter around its letter: the opening tag,
// what precedes the letter after it (the span's opening tag), what follows
// the letter before the closing tag, and the closing tag.
struct LetterBlock {
    QString open;
    QString spanOpen;
    QString spanClose;
    QString close;
};

// A middle block's parts: its opening tag ends at its first '>'.
LetterBlock letterBlock(const QString &block, QChar letter)
{
    LetterBlock parts;
    const qsizetype tagEnd = block.indexOf(QLatin1Char('>')) + 1;
    const qsizetype at = block.lastIndexOf(letter);
    const qsizetype closeAt = block.lastIndexOf(QLatin1String("</"));
    Q_ASSERT(tagEnd > 0 && at >= tagEnd && closeAt > at);
    parts.open = block.left(tagEnd);
    parts.spanOpen = block.mid(tagEnd, at - tagEnd);
    parts.spanClose = block.mid(at + 1, closeAt - at - 1);
    parts.close = block.mid(closeAt);
    return parts;
}

// The opening tag of a block of the letter in the code whose span is known:
// what precedes the span (the first block's start marker with it).
QString openingBefore(const QString &block, QChar letter, const QString &spanOpen, const QString &spanClose,
                      const QString &close)
{
    const qsizetype at = block.lastIndexOf(letter) - spanOpen.size();
    Q_ASSERT(at > 0 && block.mid(at) == spanOpen + letter + spanClose + close);
    return block.left(at);
}

// The first strong character of a block is right to left, as Qt tells the
// direction of a block without a direction of its own.
bool isRightToLeft(QStringView text)
{
    for (const QChar ch : text) {
        switch (ch.direction()) {
        case QChar::DirL:
            return false;
        case QChar::DirR:
        case QChar::DirAL:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Calls each(block, last) for every block of text, as a document splits a
// text it is given: at "\n", "\r\n", "\r", U+2029 and the frame marks.
template<typename Each>
void forEachBlock(QStringView text, Each &&each)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u != u'\n' && u != u'\r' && u != u'\u2029' && u != u'\uFDD0' && u != u'\uFDD1')
            continue;
        each(text.mid(start, i - start), false);
        if (u == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    each(text.mid(start), true);
}

// text as the HTML writer writes a run of text: the four markup characters
// as entities, a line separator as a line break.
void appendEscaped(QString &out, QStringView text)
{
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\u2028':
            out += QLatin1String("<br />");
            break;
        default:
            out += ch;
        }
    }
}

// The text of an entry's blocks: each line and a line end, the last one
// opening the entry's closing empty block.
QString entryText(const HistoryExportEntry &entry)
{
    QString text;
    for (const QString &line : entry.lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

HistoryExportEntries historyExportEntries(Session &session, int from, int to, const EvalContext &now,
                                          bool withMarks, bool simplifyResultExpressions)
{
    Q_ASSERT(from >= 0 && from <= to && to <= session.historySize());
    Evaluator *evaluator = session.evaluator.get();
    HistoryExportEntries entries;
    entries.reserve(to - from);
    for (int i = from; i < to; ++i) {
        // A copy: an entry of a raw history is read without being kept.
        const HistoryEntry entry = session.peekHistoryEntry(i);
        HistoryExportEntry out;
        out.lines = ResultDisplay::entryLines(entry, evaluator, now);
        if (withMarks)
            out.marked =
                ResultDisplay::markedResultLine(entry, evaluator, out.lines, simplifyResultExpressions, now);
        entries.append(std::move(out));
    }
    return entries;
}

// ---- the page's form ------------------------------------------------------------------------------

HistoryPageForm::HistoryPageForm(const ResultDisplayOptions &options, const ColorScheme &scheme,
                                 FunctionNames functionNames)
    : lineColoring(options.highlight, scheme), names(std::move(functionNames))
{
    const QColor background = scheme.color(ColorScheme::Background);
    const QString letter(QChar{SampleLetter});
    const QString rightToLeft(QChar{SampleRightToLeftLetter});
    const int codes = lineColoring.codeCount();

    // The first and last blocks, an empty and a right-to-left block among
    // the others, and a block of every code.
    QList<SampleBlock> blocks{{letter, 0}, {QString(), 0}};
    for (int code = 0; code < codes; ++code)
        blocks.append({letter, code});
    blocks.append({rightToLeft, 0});
    blocks.append({QString(), 0});
    const SplitPage sample = splitPage(samplePage(blocks, lineColoring, background));
    Q_ASSERT(sample.blocks.size() == blocks.size());
    head = sample.head;
    tail = sample.tail;
    for (int code = 0; code < codes; ++code) {
        const LetterBlock parts = letterBlock(sample.blocks.at(2 + code), QChar{SampleLetter});
        Q_ASSERT(code == 0 || (parts.open == middleOpen[0] && parts.close == close));
        middleOpen[0] = parts.open;
        close = parts.close;
        spanOpen.append(parts.spanOpen);
        spanClose.append(parts.spanClose);
    }
    middleOpen[1] = openingBefore(sample.blocks.at(2 + codes), QChar{SampleRightToLeftLetter}, spanOpen.at(0),
                                  spanClose.at(0), close);
    firstOpen[0] =
        openingBefore(sample.blocks.constFirst(), QChar{SampleLetter}, spanOpen.at(0), spanClose.at(0), close);
    middleEmpty = sample.blocks.at(1);
    lastEmpty = sample.blocks.constLast();

    // A page that starts with an empty block, and one that starts right to left.
    const SplitPage startsEmpty =
        splitPage(samplePage({{QString(), 0}, {letter, 0}, {QString(), 0}}, lineColoring, background));
    Q_ASSERT(startsEmpty.blocks.size() == 3
             && startsEmpty.blocks.at(1) == middleOpen[0] + spanOpen.at(0) + letter + spanClose.at(0) + close);
    firstEmpty = startsEmpty.blocks.constFirst();
    const SplitPage startsRightToLeft =
        splitPage(samplePage({{rightToLeft, 0}, {QString(), 0}}, lineColoring, background));
    Q_ASSERT(startsRightToLeft.blocks.size() == 2);
    firstOpen[1] = openingBefore(startsRightToLeft.blocks.constFirst(), QChar{SampleRightToLeftLetter},
                                 spanOpen.at(0), spanClose.at(0), close);

    QTextDocument empty;
    emptyPage = SyntaxHighlighter::highlightedDocumentHtml(&empty, background);
}

// ---- the writer -------------------------------------------------------------------------------------

HistoryTextWriter::HistoryTextWriter(const ByteBlockWriter &writeArg) : write(writeArg)
{
    Q_ASSERT(write);
}

HistoryTextWriter::HistoryTextWriter(std::shared_ptr<const HistoryPageForm> pageForm, const ByteBlockWriter &writeArg)
    : write(writeArg), form(std::move(pageForm))
{
    Q_ASSERT(write && form);
    const HistoryPageForm *names = form.get();
    isFunction = [names](const QString &name) { return names->functionNames().contains(name); };
}

bool HistoryTextWriter::add(const HistoryExportEntries &entries)
{
    if (entries.isEmpty())
        return true;
    QString out;
    for (const HistoryExportEntry &entry : entries) {
        if (form)
            addPage(entry, out);
        else
            addPlainText(entry, out);
        ++written;
    }
    return writeText(out);
}

bool HistoryTextWriter::writeText(const QString &text)
{
    const QByteArray bytes = encoder.encode(text);
    return write(bytes);
}

bool HistoryTextWriter::finish()
{
    if (!form)
        return true;
    if (written == 0)
        return writeText(form->emptyPage);
    Q_ASSERT(emptyBlockHeld);
    QString out;
    if (emptyBlockHeld) {
        out += QLatin1Char('\n');
        out += form->lastEmpty;
        emptyBlockHeld = false;
    }
    out += form->tail;
    return writeText(out);
}

void HistoryTextWriter::addPlainText(const HistoryExportEntry &entry, QString &out)
{
    // The entries follow one another on lines of their own; a document's
    // plain text has a line feed at every block end and line separator, and
    // a space for a no-break space.
    if (written > 0)
        out += QLatin1Char('\n');
    const QString text = entryText(entry);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar ch = text.at(i);
        switch (ch.unicode()) {
        case u'\r':
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ch = QLatin1Char('\n');
            break;
        case u'\u2028':
        case u'\u2029':
        case u'\uFDD0':
        case u'\uFDD1':
            ch = QLatin1Char('\n');
            break;
        case u'\u00A0':
            ch = QLatin1Char(' ');
            break;
        default:
            break;
        }
#ifdef Q_OS_WIN
        // The platform's line end, as a text stream writes it.
        if (ch == QLatin1Char('\n'))
            out += QLatin1Char('\r');
#endif
        out += ch;
    }
}

void HistoryTextWriter::addPage(const HistoryExportEntry &entry, QString &out)
{
    if (written == 0)
        out += form->head;
    if (emptyBlockHeld) {
        out += QLatin1Char('\n');
        out += form->middleEmpty;
        emptyBlockHeld = false;
    }
    // The view marks the blocks of an entry up to its first empty one.
    int j = 0;
    bool inEntry = true;
    const QString text = entryText(entry);
    forEachBlock(text, [&](QStringView block, bool last) {
        if (block.isEmpty()) {
            if (last) {
                emptyBlockHeld = true;
            } else {
                out += QLatin1Char('\n');
                out += firstBlock ? form->firstEmpty : form->middleEmpty;
                firstBlock = false;
            }
            inEntry = false;
        } else {
            addBlock(block, inEntry && ResultDisplay::isMarkedLine(entry.lines, j, entry.marked), out);
            firstBlock = false;
        }
        ++j;
    });
}

void HistoryTextWriter::addBlock(QStringView text, bool marked, QString &out)
{
    Q_ASSERT(!text.isEmpty());
    const bool rightToLeft = isRightToLeft(text);
    out += QLatin1Char('\n');
    out += (firstBlock ? form->firstOpen : form->middleOpen)[rightToLeft ? 1 : 0];
    form->coloring().colorize(text.toString(), marked, isFunction, &codes);
    const qsizetype length = text.size();
    for (qsizetype start = 0; start < length;) {
        const LineColoring::Code code = codes[start];
        qsizetype end = start + 1;
        while (end < length && codes[end] == code)
            ++end;
        out += form->spanOpen.at(code);
        appendEscaped(out, text.mid(start, end - start));
        out += form->spanClose.at(code);
        start = end;
    }
    out += form->close;
}

// ---- the whole export on the calling thread ----------------------------------------------------------

namespace {

bool writeEntries(Session &session, const EvalContext &now, bool withMarks, bool simplify, HistoryTextWriter &writer,
                  int runLength)
{
    Q_ASSERT(runLength >= 1);
    const int n = session.historySize();
    for (int from = 0; from < n; from += runLength) {
        const int to = std::min(n, from + runLength);
        if (!writer.add(historyExportEntries(session, from, to, now, withMarks, simplify)))
            return false;
    }
    return writer.finish();
}

} // namespace

bool writeHistoryPlainText(Session &session, const EvalContext &now, const ByteBlockWriter &write, int runLength)
{
    HistoryTextWriter writer(write);
    return writeEntries(session, now, false, false, writer, runLength);
}

bool writeHistoryHtml(Session &session, const ResultDisplayOptions &options, const ColorScheme &scheme,
                      const ByteBlockWriter &write, int runLength)
{
    HistoryTextWriter writer(
        std::make_shared<const HistoryPageForm>(options, scheme, FunctionNames::of(*session.evaluator)), write);
    return writeEntries(session, options.highlight.context, true, options.simplifyResultExpressions, writer,
                        runLength);
}
