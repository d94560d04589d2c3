// The editor's painting and appearance: the native and the own paint path,
// the digit-group separators drawn into the gaps the highlighter leaves,
// the painted 2-pixel caret, and the palettes and style sheets of the two
// display styles.
//
// The native path (the active pane's editor without a frame colour) lets the
// text edit paint everything, its own caret included, and adds only the
// separators. The own path paints the blocks as the text edit does but
// without the native caret, draws the user's selection in the theme's
// selection colour, and paints the caret itself in the frame colour.
#include "editor.h"

#include "appearance/styling.h"
#include "editorstyle.h"
#include "syntaxhighlighter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The selections of the paint context that fall into block, as format
// ranges relative to it; the user's own selection (cursor equal to
// `userCursor`) takes selectionColor as its background when that is valid.
QList<QTextLayout::FormatRange> blockSelections(const QTextBlock &block,
                                                const QAbstractTextDocumentLayout::PaintContext &context,
                                                const QTextCursor &userCursor, const QColor &selectionColor)
{
    QList<QTextLayout::FormatRange> ranges;
    const int blockStart = block.position();
    const int blockLength = block.length();
    for (const QAbstractTextDocumentLayout::Selection &selection : context.selections) {
        const int start = selection.cursor.selectionStart() - blockStart;
        const int end = selection.cursor.selectionEnd() - blockStart;
        QTextLayout::FormatRange range;
        range.format = selection.format;
        if (start < blockLength && end > 0 && end > start) {
            range.start = qMax(start, 0);
            range.length = qMin(end, blockLength) - range.start;
        } else if (!selection.cursor.hasSelection()
                   && selection.format.hasProperty(QTextFormat::FullWidthSelection)
                   && block.contains(selection.cursor.position())) {
            // A full-width selection marks the line that holds its cursor.
            const QTextLine line = block.layout()->lineForTextPosition(selection.cursor.position() - blockStart);
            if (!line.isValid())
                continue;
            range.start = line.textStart();
            range.length = line.textLength();
            if (range.start + range.length == blockLength - 1)
                ++range.length;
        } else {
            continue;
        }
        if (selectionColor.isValid() && selection.cursor.hasSelection() && selection.cursor == userCursor)
            range.format.setBackground(selectionColor);
        ranges.append(range);
    }
    return ranges;
}

} // namespace

void Editor::paintEvent(QPaintEvent *event)
{
    Q_ASSERT(event);
    if (!thickCursor || frameColor.isValid()) {
        paintOwnPath(event);
        return;
    }
    QPlainTextEdit::paintEvent(event);
    if (!editorOptions.highlight.inputDigitGrouping)
        return;
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    const int viewportHeight = viewport()->height();
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= viewportHeight;
         block = block.next()) {
        paintGroupSeparators(&painter, block, offset, context);
        offset.ry() += blockBoundingRect(block).height();
    }
}

void Editor::paintOwnPath(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    QPointF offset = contentOffset();
    QRect eventRect = event->rect();
    const QRect viewportRect = viewport()->rect();
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());
    painter.setBrushOrigin(offset);

    // The placeholder of an empty editor.
    const int margin = int(document()->documentMargin());
    const QTextCursor cursor = textCursor();
    if (document()->isEmpty() && !placeholderText().isEmpty() && !cursor.hasSelection()
        && cursor.block().layout()->preeditAreaText().isEmpty()) {
        painter.save();
        painter.setPen(palette().placeholderText().color());
        painter.drawText(viewportRect.adjusted(margin, margin, 0, 0), Qt::AlignTop | Qt::TextWordWrap,
                         placeholderText());
        painter.restore();
    }

    // Nothing is drawn right of the document, its margin and a caret's width.
    const qreal documentWidth = document()->documentLayout()->documentSize().width();
    const qreal contentWidth = qMax(documentWidth, qreal(viewportRect.width()));
    eventRect.setRight(qMin(eventRect.right(), cursorWidth() + int(offset.x() + contentWidth - margin)));
    painter.setClipRect(eventRect, Qt::IntersectClip);

    // The visible blocks with their backgrounds, selections and separators.
    QTextBlock block = firstVisibleBlock();
    while (block.isValid()) {
        const QRectF bounds = blockBoundingRect(block).translated(offset);
        if (block.isVisible() && bounds.bottom() >= eventRect.top() && bounds.top() <= eventRect.bottom()) {
            const QBrush background = block.blockFormat().background();
            if (background != Qt::NoBrush) {
                QRectF filled = bounds;
                filled.setWidth(contentWidth);
                painter.fillRect(filled, background);
            }
            block.layout()->draw(&painter, offset, blockSelections(block, context, cursor, selectionColor),
                                 eventRect);
            paintGroupSeparators(&painter, block, offset, context);
        }
        offset.ry() += bounds.height();
        if (offset.y() > viewportRect.height())
            break;
        block = block.next();
    }

    // Below the last block of a document that does not scroll.
    if (backgroundVisible() && !block.isValid() && offset.y() <= eventRect.bottom()
        && (centerOnScroll() || verticalScrollBar()->maximum() == verticalScrollBar()->minimum())) {
        painter.fillRect(QRect(QPoint(eventRect.left(), int(offset.y())), eventRect.bottomRight()),
                         palette().window());
    }

    // The caret: a 2-pixel bar in the frame colour.
    if (thickCursor && frameColor.isValid()) {
        const QRect caret = thinCursorRect();
        if (cursorVisible && caret.isValid()) {
            painter.setClipRegion(event->region());
            painter.fillRect(caret, frameColor);
        }
    }
}

void Editor::paintGroupSeparators(QPainter *painter, const QTextBlock &block, const QPointF &offset,
                                  const QAbstractTextDocumentLayout::PaintContext &context) const
{
    Q_ASSERT(painter);
    const QTextLayout *layout = block.layout();
    if (!layout)
        return;
    const QFont layoutFont = layout->font();
    const QColor defaultColor = context.palette.text().color();
    for (const QTextLayout::FormatRange &range : layout->formats()) {
        if (!range.format.hasProperty(QTextFormat::UserProperty))
            continue;
        const QString separator = range.format.property(QTextFormat::UserProperty).toString();
        // A space separator is the gap alone.
        if (separator.isEmpty() || separator == QLatin1String(" "))
            continue;
        for (int i = range.start; i < range.start + range.length; ++i) {
            const QTextLine line = layout->lineForTextPosition(i);
            if (!line.isValid())
                continue;
            painter->save();
            QFont font = range.format.font().resolve(layoutFont);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            QColor color = range.format.hasProperty(QTextFormat::ForegroundBrush)
                               ? range.format.foreground().color()
                               : defaultColor;
            // Inside a selection the separator takes the selection's text colour.
            const int position = block.position() + i;
            for (const QAbstractTextDocumentLayout::Selection &selection : context.selections) {
                if (selection.format.hasProperty(QTextFormat::ForegroundBrush)
                    && position >= selection.cursor.selectionStart() && position < selection.cursor.selectionEnd())
                    color = selection.format.foreground().color();
            }
            painter->setFont(font);
            painter->setPen(color);
            // The gap after character i begins its letter spacing before the next position.
            const qreal x = line.cursorToX(i + 1) - range.format.fontLetterSpacing();
            painter->drawText(QPointF(x + offset.x(), line.y() + line.ascent() + offset.y()), separator);
            painter->restore();
        }
    }
}

void Editor::applyStyle()
{
    const QSignalBlocker blocker(this);
    const bool classic = editorOptions.editorDisplayStyle == 1;
    EditorStyleInput input;
    input.schemeBackground = highlighter->scheme().color(ColorScheme::Background);
    input.frameColor = frameColor;
    input.backgroundColor = backgroundColor;
    input.windowColor = windowColor;
    input.fallbackText = QApplication::palette().color(QPalette::Text);
    input.highlightFrame = highlightFrame;
    input.classic = classic;
    const EditorStyleColors colors = deriveEditorStyleColors(input);

    // The editor's palette and the viewport's, in every colour group.
    QPalette editorPalette = palette();
    QPalette viewportPalette = viewport()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        editorPalette.setColor(group, QPalette::Base, colors.editorBackground);
        editorPalette.setColor(group, QPalette::Window, classic ? colors.editorBackground : colors.window);
        editorPalette.setColor(group, QPalette::Text, colors.caret);
        viewportPalette.setColor(group, QPalette::Base, colors.editorBackground);
        viewportPalette.setColor(group, QPalette::Window, colors.editorBackground);
        viewportPalette.setColor(group, QPalette::Text, colors.caret);
    }
    setPalette(editorPalette);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground);
    viewport()->setPalette(viewportPalette);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_StyledBackground);

    // The sheets, each set only when it changed; a new sheet resets the
    // palettes, so they are set once more.
    setStyleSheetIfChanged(this, editorStyleSheet(colors, classic, highlightFrame));
    setPalette(editorPalette);
    document()->setDocumentMargin(2);
    setStyleSheetIfChanged(viewport(), editorViewportStyleSheet());
    viewport()->setPalette(viewportPalette);
    clearMask();
}
