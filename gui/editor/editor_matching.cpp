// Bracket matching in the editor: the bracket pair around the cursor is
// marked in the matching colours while syntax highlighting is on.
// doMatchingLeft looks back from a closing bracket before the cursor,
// doMatchingRight ahead from an opening one after it; a mismatched bracket
// on the way marks nothing.
#include "editor.h"


#include <QList>
#include <QTextEdit>

// Clears the old marks before the option check, so switching highlighting off also removes them.
// Both searches then run, and a pair found on the right replaces one found on the left: in
// "(1)(2)" with the cursor at 3, brackets 0 and 2 are marked first, then 3 and 5 remain.
void Editor::doMatchingPar()
{
    setExtraSelections({});
    if (!editorOptions.highlight.syntaxHighlighting)
        return;
    doMatchingLeft();
    doMatchingRight();
}

QTextCharFormat Editor::matchingBracketFormat() const
{
    QTextCharFormat format;
    format.setBackground(QBrush(matchingBackgroundColor));
    format.setForeground(QBrush(matchingForegroundColor));
    return format;
}

// Takes the two character positions in either order. Each becomes a one-character selection, and
// the list set at the end replaces the previous extra selections as a whole.
void Editor::markBrackets(int first, int second)
{
    QList<QTextEdit::ExtraSelection> selections;
    for (int position : {first, second}) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(position);
        selection.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        selection.format = matchingBracketFormat();
        selections.append(selection);
    }
    setExtraSelections(selections);
}

namespace {
// Gives a null QChar for anything but a closing bracket; the searches use that as their test for
// the kind of bracket.
QChar openingPartner(QChar close)
{
    return close == u')' ? u'(' : close == u']' ? u'[' : close == u'}' ? u'{' : QChar();
}
QChar closingPartner(QChar open)
{
    return open == u'(' ? u')' : open == u'[' ? u']' : open == u'{' ? u'}' : QChar();
}
} // namespace

// Keeps a stack of the opening brackets still owed. For "(a[1])" with the cursor at 6, the ")" at
// 5 puts "(" on it and the "]" at 4 adds "["; the "[" at 2 and the "(" at 0 take them off again,
// and 0 and 5 are marked. Reaching the start with entries left marks nothing.
void Editor::doMatchingLeft()
{
    const QString content = text();
    const int p = cursorPosition();
    if (p <= 0 || p > content.size() || openingPartner(content.at(p - 1)).isNull())
        return;
    QList<QChar> expected{openingPartner(content.at(p - 1))};
    for (int i = p - 2; i >= 0; --i) {
        const QChar ch = content.at(i);
        if (!openingPartner(ch).isNull()) {
            expected.append(openingPartner(ch));
        } else if (!closingPartner(ch).isNull()) {
            // The list has an entry here, as the loop ends once it is empty.
            if (ch != expected.last())
                return;
            expected.removeLast();
            if (expected.isEmpty()) {
                markBrackets(i, p - 1);
                return;
            }
        }
    }
}

void Editor::doMatchingRight()
{
    const QString content = text();
    const int p = cursorPosition();
    // Unlike on the left, a cursor at the end of the text is refused, because the character read
    // is the one at p itself.
    if (p < 0 || p >= content.size() || closingPartner(content.at(p)).isNull())
        return;
    QList<QChar> expected{closingPartner(content.at(p))};
    for (int i = p + 1; i < content.size(); ++i) {
        const QChar ch = content.at(i);
        if (!closingPartner(ch).isNull()) {
            expected.append(closingPartner(ch));
        } else if (!openingPartner(ch).isNull()) {
            // In "(1+[2)" the ")" meets an expected "]", so the search gives up.
            if (ch != expected.last())
                return;
            expected.removeLast();
            if (expected.isEmpty()) {
                markBrackets(i, p);
                return;
            }
        }
    }
}
