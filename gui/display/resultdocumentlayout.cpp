// The layout of the history view's document (see resultdocumentlayout.h).
#include "resultdocumentlayout.h"

#include "text/resultlinebreaks.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtMath>

#include <climits>

namespace {

// The wrap mode that marks a block laid out by the rules.
constexpr QTextOption::WrapMode RulesMark = QTextOption::WrapAtWordBoundaryOrAnywhere;

} // namespace

ResultDocumentLayout::ResultDocumentLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

QRectF ResultDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (block.isValid()) {
        const QTextLayout *layout = block.layout();
        if (layout->lineCount() == 0 || layout->textOption().wrapMode() != RulesMark)
            const_cast<ResultDocumentLayout *>(this)->layOutByRules(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void ResultDocumentLayout::layOutByRules(const QTextBlock &block)
{
    QTextDocument *doc = document();
    QTextLayout *layout = block.layout();
    // Measured as the document fits a line (at any character), as the base
    // class lays blocks out.
    QTextOption option = doc->defaultTextOption();
    layout->setTextOption(option);
    const qreal margin = doc->documentMargin();
    int extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    // The width the view gave the layout (the frame is never narrower, and
    // wider only by a line that could not wrap).
    const qreal width = frameBoundingRect(doc->rootFrame()).width();
    qreal available = width > 0 ? width : qreal(INT_MAX);
    available -= 2 * margin + extraMargin;

    const QString text = block.text();
    const ResultLineBreaks breaks = resultLineBreaks(text);
    // The highlighting only colours the text: its width is the font's.
    const QFontMetricsF metrics(block.charFormat().font().resolve(doc->defaultFont()));
    const FitsOneLine fitsOneLine = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(QStringView(text).mid(from, to - from).toString()) <= available;
    };
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
        const qsizetype start = line.textStart();
        const qsizetype fitEnd = start + line.textLength();
        if (fitEnd > start && fitEnd < text.size()) {
            const qsizetype end = resultLineEnd(breaks, start, fitEnd, text.size(), fitsOneLine);
            if (end != fitEnd)
                line.setNumColumns(int(end - start), available);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();
    option.setWrapMode(RulesMark);
    layout->setTextOption(option);

    const int linesBefore = doc->lineCount();
    const_cast<QTextBlock &>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != linesBefore)
        emit documentSizeChanged(documentSize());
}
