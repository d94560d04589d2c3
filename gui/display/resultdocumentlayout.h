// The layout of the history view's document: QPlainTextEdit's own block
// layout, with lines that wrap by the rules of resultlinebreaks.h instead
// of at any character: between the elements of a line, a number kept whole
// on one line wherever it fits on one, and a number wider than the line cut
// at its digit groups.
//
// Each line is first measured as the document's wrap mode fits it (at any
// character), then ended at the last place the rules allow within that
// width. The base class lays a block out by itself in some paths (an edit
// of one block, a block it needs at once for scrolling); such a block is
// laid out again by these rules the next time its bounding rectangle is
// asked for, which every paint does first, so what is drawn and hit is
// always wrapped by the rules. A block laid out here carries the wrap mode
// WrapAtWordBoundaryOrAnywhere in its layout's text option as the mark.
//
// Invariants: a block's line count (and the document's size in lines) is
// that of the rules' lines once the block is laid out; the document's text
// is never changed. Error discipline: nothing fails; a block with no room
// (a width of 0) is laid out without wrapping, as the base class does.
// GUI thread only.
#pragma once

#include <QPlainTextDocumentLayout>

class ResultDocumentLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit ResultDocumentLayout(QTextDocument *document);

    // The block laid out by the rules when it is not yet, then its rectangle.
    QRectF blockBoundingRect(const QTextBlock &block) const override;

private:
    // Lays the block out by the rules; its line count and the document's
    // size follow.
    void layOutByRules(const QTextBlock &block);
};
