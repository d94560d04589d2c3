// The history export (see historyexport.h): the session's entries a run at
// a time, each run in a document of its own.
#include "historyexport.h"

#include "appearance/colorscheme.h"
#include "editor/syntaxhighlighter.h"
#include "resultdisplay.h"
#include "session.h"

#include <QBuffer>
#include <QByteArray>
#include <QTextDocument>
#include <QTextOption>
#include <QTextStream>

#include <algorithm>

namespace {

// The markers around the blocks of a page made from a document fragment.
const QString StartMarker = QStringLiteral("<!--StartFragment-->");
const QString EndMarker = QStringLiteral("<!--EndFragment-->");

// The document of a run, its text direction as the view's.
void prepareRunDocument(QTextDocument *run)
{
    QTextOption option = run->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    run->setDefaultTextOption(option);
}

// text in UTF-8 with the platform's line ends, as a text stream writes it.
QByteArray platformText(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&buffer);
    out << text;
    out.flush();
    return bytes;
}

} // namespace

bool writeHistoryPlainText(Session &session, const EvalContext &now, const ByteBlockWriter &write, int runLength)
{
    Q_ASSERT(runLength >= 1 && write);
    const int n = session.historySize();
    for (int from = 0; from < n; from += runLength) {
        const int to = std::min(n, from + runLength);
        QTextDocument run;
        run.setUndoRedoEnabled(false);
        run.setPlainText(ResultDisplay::entriesText(session, from, to, now, nullptr, ResultDisplay::Reading::LetGo));
        // A run ends with its last entry's empty line; the next run's text
        // follows on a line of its own, as in one document.
        if (!write(platformText(from == 0 ? run.toPlainText() : QLatin1Char('\n') + run.toPlainText())))
            return false;
    }
    return true;
}

bool writeHistoryHtml(Session &session, const ResultDisplayOptions &options, const ColorScheme &scheme,
                      const ByteBlockWriter &write, int runLength)
{
    Q_ASSERT(runLength >= 1 && write);
    const QColor background = scheme.color(ColorScheme::Background);
    const EvalContext &now = options.highlight.context;
    const int n = session.historySize();
    if (n == 0) {
        QTextDocument empty;
        return write(SyntaxHighlighter::highlightedDocumentHtml(&empty, background).toUtf8());
    }

    // A run's page holds its blocks between two markers, the first inside
    // the opening tag of the run's first block, the second inside the last
    // block, before its closing tag. The whole page is the first run's page
    // up to its end marker, then for each further run the closing tag of
    // the run before, a line break, and the run's blocks, and at last the
    // rest of the last run's page.
    QString end;
    for (int from = 0; from < n; from += runLength) {
        const int to = std::min(n, from + runLength);
        QTextDocument run;
        run.setUndoRedoEnabled(false);
        prepareRunDocument(&run);
        QList<QStringList> lines;
        run.setPlainText(ResultDisplay::entriesText(session, from, to, now, &lines, ResultDisplay::Reading::LetGo));
        SyntaxHighlighter highlighter(&run, options.highlight, scheme, session.evaluator.get());
        ResultDisplay::markEntryBlocks(&run, &highlighter, session, from, lines, options.simplifyResultExpressions,
                                       now, ResultDisplay::Reading::LetGo);
        const QString page = SyntaxHighlighter::highlightedDocumentHtml(&run, background);
        const qsizetype start = page.indexOf(StartMarker);
        const qsizetype firstTag = page.lastIndexOf(QLatin1Char('<'), start - 1);
        const qsizetype stop = page.lastIndexOf(EndMarker);
        const qsizetype bodyEnd = page.indexOf(QLatin1String("</body>"), stop);
        Q_ASSERT(firstTag >= 0 && start > firstTag && stop >= start && bodyEnd >= stop);
        QString blocks;
        if (from == 0) {
            blocks = page.left(stop);
        } else {
            const QString closing =
                end.mid(EndMarker.size(), end.indexOf(QLatin1String("</body>")) - EndMarker.size());
            const qsizetype afterStart = start + StartMarker.size();
            blocks = closing + QLatin1Char('\n') + page.mid(firstTag, start - firstTag)
                     + page.mid(afterStart, stop - afterStart);
        }
        if (!write(blocks.toUtf8()))
            return false;
        end = page.mid(stop);
    }
    return write(end.toUtf8());
}
