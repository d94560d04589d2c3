/*
 * Shows a session's history as a read-only text document in which every entry is its lines
 * followed by one empty block, the sign by which later code finds where an entry ends. A refresh
 * compares the session's history generation with the one last rendered, then appends, drops the
 * first entry and appends, or rebuilds the whole text. Each path ends by marking the block map
 * dirty, redrawing the entry highlights from it and noting the new generation. Marks on simplified
 * result lines are user data of the blocks, set after the text. The exports go round the document
 * and read the session itself.
 */
#include "resultdisplay.h"

#include "appearance/menuappearance.h"
#include "complexnumber.h"
#include "displaygeometry.h"
#include "editor/syntaxhighlighter.h"
#include "evaluator.h"
#include "glyphs.h"
#include "historyexport.h"
#include "historyentry.h"
#include "resultdocumentlayout.h"
#include "quantity.h"
#include "quantityformatting.h"
#include "resultlines.h"
#include "session.h"
#include "settings.h"
#include "textpredicates.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The evaluator given, else the process-wide one (made under now when there
// is none yet).
Evaluator *scanningEvaluator(Evaluator *evaluator, const EvalContext &now)
{
    return evaluator ? evaluator : Evaluator::instance(now);
}

// The text before the first "?" (the whole text when there is none).
QString beforeQuestionMark(const QString &text)
{
    const qsizetype q = text.indexOf(QLatin1Char('?'));
    return q < 0 ? text : text.left(q);
}

// A scalar without unit or dimension whose imaginary part is zero.
bool isPlainReal(const Quantity &q)
{
    return !q.isArray() && q.isDimensionless() && q.unitName().isEmpty() && q.numericValue().isReal();
}

// Names that a simplified line may hold and still be a plain number: the
// imaginary units, constants, roots and angle units.
const QSet<QString> &numberWords()
{
    // markedResultLine looks a token up in lower case, so a word added here must be lower case to
    // be found.
    static const QSet<QString> words = {
        QStringLiteral("i"),    QStringLiteral("j"),    QStringLiteral("e"),        QStringLiteral("pi"),
        QStringLiteral("\u03C0"), QStringLiteral("nan"), QStringLiteral("inf"),     QStringLiteral("infinity"),
        QStringLiteral("sqrt"), QStringLiteral("cbrt"), QStringLiteral("exp"),      QStringLiteral("cis"),
        QStringLiteral("\u221A"), QStringLiteral("\u221B"), QStringLiteral("rad"), QStringLiteral("deg"),
        QStringLiteral("gon"),  QStringLiteral("turn"), QStringLiteral("rev"),
    };
    return words;
}

// The first line an entry shows: its first stored line, else its expression
// line under now.
QString firstShownLine(const HistoryEntry &entry, Evaluator *evaluator, const EvalContext &now)
{
    // This must give the same text as the first of entryLines, because refresh compares it with a
    // block of the document to confirm that the window moved by one entry.
    if (entry.hasRenderedLines())
        return entry.renderedLines().constFirst();
    return ResultLineFormatUtils::expressionLine(entry.expression(), entry.interpretedExpression(), evaluator, now);
}

} // namespace

// ---- construction ---------------------------------------------------------------------------

ResultDisplayOptions ResultDisplayOptions::fromRecord(const Settings &record)
{
    ResultDisplayOptions o;
    o.highlight = HighlightOptions::fromRecord(record);
    o.simplifyResultExpressions = record.simplifyResultExpressions;
    return o;
}

ResultDisplay::ResultDisplay(QWidget *parent, const ResultDisplayOptions &options)
    : QPlainTextEdit(parent), displayOptions(options)
{
    // A document whose lines wrap between elements and keep numbers whole.
    auto *lines = new QTextDocument(this);
    // QPlainTextEdit accepts only a document whose layout is a QPlainTextDocumentLayout, so the
    // layout is installed before setDocument.
    lines->setDocumentLayout(new ResultDocumentLayout(lines));
    setDocument(lines);
    highlighter = new SyntaxHighlighter(this, false, displayOptions.highlight);

    // The button is made before updateViewportMargins, which already calls positionScrollButton.
    scrollToBottomButton = new QToolButton(this);

    updateViewportMargins();
    installMenuAppearanceFilter();

    setBackgroundRole(QPalette::Base);
    // Expressions and results read left to right in every language, also a
    // line whose first letters are of a right-to-left script.
    setLayoutDirection(Qt::LeftToRight);
    QTextOption textOption = document()->defaultTextOption();
    textOption.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(textOption);
    setMinimumWidth(150);
    setReadOnly(true);
    // What a screen reader calls the view; each new result it announces as
    // the text the view gained.
    setAccessibleName(tr("Results"));
    // Nobody edits the history view: an undo stack would keep a record of
    // every appended entry for as long as the view lives.
    setUndoRedoEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // Lines are measured at any character, then wrapped by the document
    // layout's rules.
    setWordWrapMode(QTextOption::WrapAnywhere);
    // Without tracking, move events arrive only while a mouse button is held.
    setMouseTracking(true);

    QScrollBar *bar = verticalScrollBar();
    bar->setAttribute(Qt::WA_Hover, true);
    bar->setMouseTracking(true);
    bar->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    // A value below the maximum ends the stay at the end. Reaching the maximum does not set the
    // flag; setScrollValue does that.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (value != bar->maximum())
            keptAtEnd = false;
        updateScrollButtonVisibility();
        viewport()->update();
    });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        // A view sent to its end stays there while its lines are laid out
        // and its viewport changes; the range emits before the value is
        // bound again, so the end is set here first.
        if (keptAtEnd)
            bar->setValue(maximum);
        positionScrollButton();
        updateScrollButtonVisibility();
        viewport()->update();
    });

    scrollToBottomButton->setFocusPolicy(Qt::NoFocus);
    scrollToBottomButton->setObjectName(QStringLiteral("ScrollToBottomButton"));
    scrollToBottomButton->setCursor(Qt::PointingHandCursor);
    scrollToBottomButton->setToolTip(QString());
    scrollToBottomButton->setIconSize(QSize(16, 16));
    scrollToBottomButton->setFixedSize(DisplayGeometry::ScrollButtonSize, DisplayGeometry::ScrollButtonSize);
    scrollToBottomButton->setAttribute(Qt::WA_Hover, true);
    scrollToBottomButton->setMouseTracking(true);
    scrollToBottomButton->installEventFilter(this);
    scrollButtonStyleSheet();
    connect(scrollToBottomButton, &QToolButton::clicked, this, &ResultDisplay::scrollToBottom);
    scrollToBottomButton->hide();
    positionScrollButton();
}

ResultDisplay::~ResultDisplay()
{
    scrollAnimationTimer.stop();
}

void ResultDisplay::updateViewportMargins()
{
    // The side margin fills the document's own margin up to 8 pixels: a document margin of 4
    // leaves 4 for the viewport, and one above 8 gives 0 instead of a negative margin.
    const int side = std::max(0, 8 - int(std::lround(document()->documentMargin())));
    setViewportMargins(side, 0, side, 0);
    positionScrollButton();
}

// ---- session and refresh ----------------------------------------------------------------------

void ResultDisplay::setSession(Session *newSession, bool refreshNow)
{
    // Giving the same session again does nothing, not even a refresh when refreshNow is set.
    if (newSession == session)
        return;
    session = newSession;
    keptAtEnd = false;
    // Deferred entries are loaded first, so that the refresh below counts and shows them.
    if (session) {
        if (session->hasDeferredLoader())
            session->performDeferredLoad();
    }
    // The evaluator changes before the text does, so that lines of the new session are not
    // highlighted with the evaluator of the previous one.
    highlighter->setEvaluator(session ? session->evaluator.get() : nullptr);
    clear();
    if (refreshNow)
        refresh();
    viewport()->update();
}

// The number of newest entries the view shows. A limit from 1 to just below MaximumShownEntries is
// taken as it is; zero, a negative limit or a larger one gives MaximumShownEntries.
int ResultDisplay::windowSize() const
{
    Q_ASSERT(session);
    const int limit = session->historySizeLimit;
    return (limit >= 1 && limit < MaximumShownEntries) ? limit : MaximumShownEntries;
}

// True when the state before the session's latest change is the one last rendered, so that
// lastHistoryChange alone tells the whole difference. If more has happened since, refresh cannot
// rely on it and rebuilds.
bool ResultDisplay::isOneChangeSinceRender() const
{
    return session && renderedGenerationValid
           && session->previousHistoryGeneration() == renderedGeneration;
}

void ResultDisplay::noteRendered()
{
    // Read last: rendering materialises a raw history, which is a change.
    renderedGeneration = session ? session->historyGeneration() : 0;
    renderedGenerationValid = session != nullptr;
}

void ResultDisplay::clear()
{
    shownEntryEnd = 0;
    shownEntryStart = 0;
    // With no valid generation the next refresh cannot take an incremental path. This also keeps
    // the numbers of two different sessions from being compared after setSession.
    renderedGenerationValid = false;
    setPlainText(QString());
    // The map is made dirty before clearHoverFeedback, whose highlight update reads it when an
    // entry is being edited.
    entryMapDirty = true;
    clearHoverFeedback();
    updateScrollButtonVisibility();
}

// Brings the document up to the session's history by the cheapest path that fits, and falls back
// to a full rebuild whenever the counts or the document do not confirm a single appended entry.
// Every path that renders leaves shownEntryStart, shownEntryEnd and the rendered generation in
// line with the text.
void ResultDisplay::refresh()
{
    if (!session) {
        clear();
        return;
    }
    const int n = session->historySize();
    // Read before the text changes, since replacing the whole text in a rebuild sends the view
    // back to the top.
    const int scrollValue = verticalScrollBar()->value();
    // The first entry inside the window: with 130 entries and a window of 100 it is 30, and it is
    // 0 while the history is no longer than the window.
    const int s = std::max(0, n - windowSize());
    const bool oneChange = isOneChangeSinceRender();
    const Session::HistoryChange change = session->lastHistoryChange();

    // The window still has room: one entry more and the same start, as when 5 shown entries become
    // 6.
    if (oneChange && change == Session::HistoryChange::Append && n == shownEntryEnd + 1 && n > 0
        && s == shownEntryStart) {
        clearHoverFeedback();
        appendEntry(n - 1);
        shownEntryEnd = n;
        shownEntryStart = s;
        afterIncrementalChange();
        return;
    }

    // The history outgrew the window: with a window of 100, going from 100 to 101 entries moves
    // the start from 0 to 1.
    const bool windowSlid =
        change == Session::HistoryChange::Append && n == shownEntryEnd + 1 && s == shownEntryStart + 1;
    // The history dropped its oldest entry for the new one, so the count and the start stay the
    // same although the entries behind the indexes have moved.
    const bool ringRotated =
        change == Session::HistoryChange::AppendRotate && n == shownEntryEnd && n > 0 && s == shownEntryStart;
    if (oneChange && (windowSlid || ringRotated)) {
        Evaluator *evaluator = session->evaluator.get();
        const QString expected =
            firstShownLine(*session->historyEntryAt(s), evaluator, displayOptions.highlight.context);
        const QTextBlock first = document()->firstBlock();
        // When two neighbouring entries begin with the same line, this equals the expected text,
        // the move cannot be confirmed and the full rebuild runs.
        const QString firstText = first.isValid() ? first.text() : QString();
        QTextBlock second;
        // The first empty block closes the first entry, so the block after it opens the second.
        // With only one entry in the document, second stays invalid.
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            if (b.text().isEmpty()) {
                second = b.next();
                break;
            }
        }
        // The document must confirm the move: its second entry starts with
        // what the new first entry shows, and its first entry differs.
        if (firstText != expected && first.isValid() && (!second.isValid() || second.text() == expected)) {
            clearHoverFeedback();
            QTextCursor cursor(document());
            cursor.setPosition(first.position());
            // Selecting up to the start of the second entry takes the first one's closing empty
            // block along. Without a second entry the whole document goes, and appendEntry then
            // fills the one empty block that remains.
            if (second.isValid())
                cursor.setPosition(second.position(), QTextCursor::KeepAnchor);
            else
                cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            appendEntry(n - 1);
            shownEntryEnd = n;
            shownEntryStart = s;
            afterIncrementalChange();
            return;
        }
    }

    fullRebuild(n, s, scrollValue);
}

void ResultDisplay::afterIncrementalChange()
{
    // clearHoverFeedback may have rebuilt the map while the document still held the old text, so
    // it is made dirty again before the highlights read it.
    entryMapDirty = true;
    updateEntryHighlights();
    updateScrollButtonVisibility();
    noteRendered();
}

void ResultDisplay::fullRebuild(int n, int start, int scrollValue)
{
    Q_ASSERT(session && start >= 0 && start <= n);
    clearHoverFeedback();
    shownEntryEnd = n;
    shownEntryStart = start;
    const EvalContext &now = displayOptions.highlight.context;
    // The lines are kept from the same pass that makes the text, so the marks are worked out from
    // exactly what the blocks hold and nothing is formatted twice.
    QList<QStringList> lines;
    setPlainText(entriesText(*session, start, n, now, &lines));
    markEntryLines(lines, now);
    // The scroll bar bounds the value to its range, so a document that became shorter stops at its
    // end.
    verticalScrollBar()->setValue(scrollValue);
    entryMapDirty = true;
    updateEntryHighlights();
    updateScrollButtonVisibility();
    noteRendered();
}

// The text of the entries from .. to - 1, each closed by an empty line. Two entries of two lines
// each give six blocks, the third and the sixth of them empty; an empty range gives an empty
// string. If lines is given, it receives each entry's own lines without the closing one.
QString ResultDisplay::entriesText(Session &session, int from, int to, const EvalContext &now,
                                   QList<QStringList> *lines)
{
    Q_ASSERT(from >= 0 && from <= to && to <= session.historySize());
    Evaluator *evaluator = session.evaluator.get();
    if (lines)
        lines->reserve(to - from);
    QStringList all;
    for (int i = from; i < to; ++i) {
        const QStringList entry = entryLines(*session.historyEntryAt(i), evaluator, now);
        all += entry;
        all.append(QString());
        if (lines)
            lines->append(entry);
    }
    return all.join(QLatin1Char('\n'));
}

// Adds one entry at the end of the document, which must be empty or end with the closing block of
// the entry before. appendPlainText starts a new block except in an empty document, where it fills
// the existing one. The caller updates the shown range and calls afterIncrementalChange.
void ResultDisplay::appendEntry(int index)
{
    Q_ASSERT(session && index >= 0 && index < session->historySize());
    Evaluator *evaluator = session->evaluator.get();
    const HistoryEntry &entry = *session->historyEntryAt(index);
    const EvalContext &now = displayOptions.highlight.context;
    const QStringList lines = entryLines(entry, evaluator, now);
    const QString marked = markedResultLine(entry, evaluator, lines, displayOptions.simplifyResultExpressions, now);
    // Each line is marked right after it is appended, while it is still the last block and its
    // number is blockCount() - 1.
    for (int j = 0; j < lines.size(); ++j) {
        appendPlainText(lines.at(j));
        if (isMarkedLine(lines, j, marked))
            markBlock(document()->blockCount() - 1);
    }
    appendPlainText(QString());
}

void ResultDisplay::refreshLastHistoryEntry()
{
    if (!session) {
        clear();
        return;
    }
    const int n = session->historySize();
    if (n == 0) {
        clear();
        return;
    }
    const int s = std::max(0, n - windowSize());
    // Only the newest entry's format changed; any history change since the
    // document was made needs the whole refresh instead.
    const bool unchanged = renderedGenerationValid && session->historyGeneration() == renderedGeneration;
    QTextBlock firstOfNewest;
    // The start is compared as well as the generation, because it depends on the session's size
    // limit and not on the entries alone.
    if (unchanged && n == shownEntryEnd && s == shownEntryStart && document()->blockCount() > 0) {
        // Goes back over the closing empty block to the newest entry's last line, then up until
        // the block before is empty. For the blocks a, = 1, empty, b, = 2, empty it stops at b.
        QTextBlock b = document()->lastBlock();
        while (b.isValid() && b.text().isEmpty() && b.previous().isValid())
            b = b.previous();
        if (b.isValid() && !b.text().isEmpty()) {
            while (b.previous().isValid() && !b.previous().text().isEmpty())
                b = b.previous();
            firstOfNewest = b;
        }
    }
    if (!firstOfNewest.isValid()) {
        refresh();
        return;
    }

    QStringList lines = entryLines(*session->historyEntryAt(n - 1), session->evaluator.get(),
                                   displayOptions.highlight.context);
    // The empty string makes the joined text end in a line feed, which puts back the closing empty
    // block that the selection below removes.
    lines.append(QString());
    clearHoverFeedback();
    QTextCursor cursor(document());
    cursor.setPosition(firstOfNewest.position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(lines.join(QLatin1Char('\n')));
    // Marks belong to blocks and not to text, so the inserted lines need theirs set again.
    remarkAllEntries();
    afterIncrementalChange();
}

void ResultDisplay::remarkAllEntries()
{
    if (!session)
        return;
    Evaluator *evaluator = session->evaluator.get();
    const EvalContext &now = displayOptions.highlight.context;
    // The lines are worked out anew because the view does not keep them; the document's text is
    // left alone. Entries without stored lines are formatted again, so the cost grows with the
    // window.
    QList<QStringList> lines;
    lines.reserve(shownEntryEnd - shownEntryStart);
    for (int i = shownEntryStart; i < shownEntryEnd; ++i)
        lines.append(entryLines(*session->historyEntryAt(i), evaluator, now));
    markEntryLines(lines, now);
}

// ---- lines of one entry ------------------------------------------------------------------------

QStringList ResultDisplay::entryLines(const HistoryEntry &entry, Evaluator *evaluator, const EvalContext &now)
{
    // Stored lines are shown as they are: neither the evaluator nor now has any effect on them.
    if (entry.hasRenderedLines())
        return entry.renderedLines();
    QStringList lines;
    lines.append(ResultLineFormatUtils::expressionLine(entry.expression(), entry.interpretedExpression(),
                                                       evaluator, now));
    // An entry whose result is NaN shows its expression line alone.
    if (!entry.result().isNan())
        lines += entryResultLines(entry, evaluator, true, now);
    return lines;
}

// The result lines of an entry. With full false the formatter is asked for its reduced lines,
// which markedResultLine compares with the shown ones.
QStringList ResultDisplay::entryResultLines(const HistoryEntry &entry, Evaluator *evaluator, bool full,
                                            const EvalContext &now)
{
    // The entry is written under its own context; the settings stay as they are.
    const EvalContext context = entry.context().evalContext(now);
    return ResultLineFormatUtils::resultLines(entry.expression(), entry.interpretedExpression(), entry.result(),
                                              evaluator, false, !full, context);
}

// Returns the first result line if it tells more than the reduced result lines do, else an empty
// string. Only lines.at(1) is ever returned. The tests on the texts come first, because the last
// one has to format the result a second time.
QString ResultDisplay::markedResultLine(const HistoryEntry &entry, Evaluator *evaluator,
                                        const QStringList &lines, bool simplifyResultExpressions,
                                        const EvalContext &now)
{
    // With fewer than three lines there is at most one result line after the expression, so no
    // other result stands beside it.
    if (!simplifyResultExpressions || lines.size() < 3)
        return QString();
    const QString interpreted = beforeQuestionMark(entry.interpretedExpression());
    const QString expression = beforeQuestionMark(entry.expression());
    // Both forms must be plain arithmetic to rule the entry out; one of them alone does not.
    if (ResultLineFormatUtils::isPlainArithmetic(interpreted)
        && ResultLineFormatUtils::isPlainArithmetic(expression))
        return QString();

    const Evaluator *scanner = scanningEvaluator(evaluator, now);
    const qsizetype interpretedEquals = interpreted.indexOf(QLatin1Char('='));
    const qsizetype expressionEquals = expression.indexOf(QLatin1Char('='));
    // A position of at least 1 means that some text stands before the equals sign. For "x = 2+3"
    // in both forms the left sides agree on "x", which is then checked to be a single identifier.
    if (interpretedEquals >= 1 && expressionEquals >= 1
        && interpreted.left(interpretedEquals).trimmed() == expression.left(expressionEquals).trimmed()) {
        const TokenList tokens = scanner->tokenize(interpreted.left(interpretedEquals), now);
        if (tokens.valid && tokens.size() == 1 && tokens.constFirst().type == Token::Identifier) {
            // A plain variable assignment: only a result line that is an
            // equation itself is worth marking.
            bool hasEquation = false;
            for (qsizetype k = 1; k < lines.size(); ++k) {
                const QString &line = lines.at(k);
                // The search starts behind the leading "= ": "= a = 5" has a second equals sign at
                // index 4, "= 5" has none.
                if (line.startsWith(QStringLiteral("= ")) && line.indexOf(QLatin1Char('='), 2) >= 2) {
                    hasEquation = true;
                    break;
                }
            }
            if (!hasEquation)
                return QString();
        }
    }

    const QString line = lines.at(1);
    if (!line.startsWith(QStringLiteral("= ")))
        return QString();
    // A value written as a sexagesimal number is no simplified expression. mid(2) takes off the
    // leading "= ".
    if (ResultLineFormatUtils::isSexagesimalNumber(line.mid(2)))
        return QString();
    if (line.indexOf(QLatin1Char('='), 2) >= 2)
        return line;

    // For a plain number, an identifier outside numberWords shows that the line is still an
    // expression: "= 2 x" is returned for its x, while "= 2 pi" goes on to the comparison below.
    if (isPlainReal(entry.result())) {
        const TokenList tokens = scanner->tokenize(line.mid(2), now);
        for (const Token &token : tokens) {
            if (token.type == Token::Identifier && !numberWords().contains(token.text.toLower()))
                return line;
        }
    }

    // A line that the reduced lines hold too, exactly or apart from blanks and separators, adds
    // nothing and is not marked.
    const QStringList reduced = entryResultLines(entry, evaluator, false, now);
    if (reduced.contains(line))
        return QString();
    const QString comparable = comparableLine(line);
    for (const QString &r : reduced) {
        if (comparableLine(r) == comparable)
            return QString();
    }
    return line;
}

bool ResultDisplay::isMarkedLine(const QStringList &lines, int j, const QString &marked)
{
    return j >= 1 && j < lines.size() && lines.at(j).startsWith(QStringLiteral("= ")) && !marked.isEmpty()
           && lines.at(j) == marked;
}

// Reduces a line to what matters in a comparison: "= 1 234.5" and "= 1,234.5" both become
// "=12345". The decimal point is lost as well, so the text must not be shown or read back as a
// number.
QString ResultDisplay::comparableLine(const QString &line)
{
    static const QRegularExpression blanks(QStringLiteral("[\\s\\p{Zs}.,]+"));
    QString text = line;
    text.replace(QChar(Glyph::noBreakSpace), QLatin1Char(' '));
    text.replace(QChar(Glyph::minusSign), QLatin1Char('-'));
    text.remove(blanks);
    return text;
}

QString ResultDisplay::resultClipboardText(const Quantity &q, const EvalContext &now)
{
    // Finds a bracket that directly follows another character, so that a no-break space can go
    // between them: "5[m]" gets one after the 5, while a bracket after an ordinary space is left
    // as it is.
    static const QRegularExpression beforeBracket(QStringLiteral("(\\S)\\["));
    QString text = NumberFormatting::formatQuantity(q, now);
    text.replace(beforeBracket, QStringLiteral("\\1\u00A0["));
    text.replace(QChar(Glyph::minusSign), QLatin1Char('-'));
    return text;
}

// ---- marks ---------------------------------------------------------------------------------------

void ResultDisplay::markBlock(int blockNumber)
{
    QTextBlock block = document()->findBlockByNumber(blockNumber);
    if (!block.isValid())
        return;
    // The block takes ownership of the data and deletes what it held before. Setting user data
    // starts no highlighting by itself, so the block is highlighted again by hand.
    block.setUserData(new SyntaxHighlightBlockData);
    highlighter->rehighlightBlock(block);
}

void ResultDisplay::markEntryLines(const QList<QStringList> &lines, const EvalContext &now)
{
    if (!session)
        return;
    // This must be the entry that lines.at(0) belongs to. It holds because the callers make their
    // lines from the same window of the same history.
    const int s = std::max(0, session->historySize() - windowSize());
    markEntryBlocks(document(), highlighter, *session, s, lines, displayOptions.simplifyResultExpressions, now);
}

// Walks entries and blocks in step: lines.at(k) belongs to history entry first + k, and an empty
// block ends that entry. All it needs comes in as arguments, so it can work on any document with
// the text entriesText makes. It stops at whichever ends first, the lines, the history or the
// blocks.
void ResultDisplay::markEntryBlocks(QTextDocument *document, QSyntaxHighlighter *highlighter, Session &session,
                                    int first, const QList<QStringList> &lines, bool simplifyResultExpressions,
                                    const EvalContext &now)
{
    Q_ASSERT(document && highlighter && first >= 0);
    const int n = session.historySize();
    Evaluator *evaluator = session.evaluator.get();
    QTextBlock block = document->firstBlock();
    for (int k = 0; k < lines.size() && first + k < n && block.isValid(); ++k) {
        const QStringList &entryLines = lines.at(k);
        const QString marked = markedResultLine(*session.historyEntryAt(first + k), evaluator, entryLines,
                                                simplifyResultExpressions, now);
        for (int j = 0; block.isValid(); ++j) {
            // Read before moving on, so that the closing empty block is passed with its own entry
            // and the next entry starts right behind it.
            const bool empty = block.text().isEmpty();
            if (isMarkedLine(entryLines, j, marked)) {
                block.setUserData(new SyntaxHighlightBlockData);
                highlighter->rehighlightBlock(block);
            }
            block = block.next();
            if (empty)
                break;
        }
    }
}

// ---- entry map -------------------------------------------------------------------------------------

void ResultDisplay::ensureEntryMap()
{
    if (!entryMapDirty)
        return;
    // blockEntries holds an entry index for every block, closing empty ones included;
    // entryBlockRanges holds the first and last block with text for each entry of the window. An
    // entry in blocks 3 and 4 with its empty block 5 has the range (3, 4).
    blockEntries.clear();
    entryBlockRanges.clear();
    // Without a session both lists stay empty and the map stays dirty, so it is built once there
    // is a session.
    if (!session)
        return;
    const int n = session->historySize();
    const int s = std::max(0, n - windowSize());
    entryBlockRanges.reserve(n - s);
    QTextBlock block = document()->firstBlock();
    for (int i = s; i < n; ++i) {
        // An entry for which the document has no block left gets the range (-1, -1), which
        // updateEntryHighlights skips.
        const int first = block.isValid() ? block.blockNumber() : -1;
        int last = -1;
        while (block.isValid()) {
            blockEntries.append(i);
            const bool empty = block.text().isEmpty();
            if (!empty)
                last = block.blockNumber();
            block = block.next();
            if (empty)
                break;
        }
        entryBlockRanges.append(qMakePair(first, last));
    }
    // Blocks after the last entry count as the newest one's. With an empty history they get -1,
    // which entryAt turns into no entry.
    for (; block.isValid(); block = block.next())
        blockEntries.append(n > 0 ? n - 1 : -1);
    entryMapDirty = false;
}

// The index of the entry at a point of the viewport, or -1. The cursor goes to the nearest block
// even when the point lies beside or below the text, and the range test at the end rejects the
// empty block between two entries.
int ResultDisplay::entryAt(const QPoint &viewportPoint)
{
    const int b = cursorForPosition(viewportPoint).block().blockNumber();
    ensureEntryMap();
    if (b < 0 || b >= blockEntries.size() || !session)
        return -1;
    const int i = blockEntries.at(b);
    // The ranges are counted from the start of the window: entry 31 of a window that starts at 30
    // is at place 1.
    const int k = i - std::max(0, session->historySize() - windowSize());
    if (k < 0 || k >= entryBlockRanges.size())
        return -1;
    const QPair<int, int> range = entryBlockRanges.at(k);
    return (range.first <= b && b <= range.second) ? i : -1;
}

// ---- export and scroll position -------------------------------------------------------------------

bool ResultDisplay::exportPlainText(const ByteBlockWriter &write) const
{
    // Without a session there is nothing to write and the export counts as done, so false means
    // that write refused a block. Entries outside the view's window are written too.
    return !session || writeHistoryPlainText(*session, displayOptions.highlight.context, write);
}

bool ResultDisplay::exportHtml(const ByteBlockWriter &write) const
{
    return !session || writeHistoryHtml(*session, displayOptions, highlighter->scheme(), write);
}

ResultDisplay::ScrollPosition ResultDisplay::scrollPosition() const
{
    // An empty view has one empty block, which is no position.
    const QTextBlock block = firstVisibleBlock();
    if (document()->isEmpty() || !block.isValid())
        return {};
    // The top is negative when the block begins above the viewport: a block that starts 30 pixels
    // above the edge gives an offset of 30, and one at or below the edge gives 0.
    const qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    return {block.blockNumber(), std::max(0, int(std::lround(-top)))};
}

void ResultDisplay::restoreScrollPosition(const ScrollPosition &position)
{
    // A view kept at its end would be pulled back there by the next change of the range. The flag
    // is cleared even when the position holds no block to go to.
    keptAtEnd = false;
    if (position.block < 0 || document()->isEmpty())
        return;
    // The document may have fewer blocks than when the position was taken; a number past the end
    // then means the last block.
    const int number = std::clamp(position.block, 0, document()->blockCount() - 1);
    const QTextBlock block = document()->findBlockByNumber(number);
    if (!block.isValid())
        return;
    // The scroll value counts layout lines: the block's first line plus the
    // line of the block whose top lies nearest to the offset (the view can
    // only stop at line tops). The block is laid out first, since blocks
    // off screen may not be yet.
    blockBoundingRect(block);
    int value = block.firstLineNumber();
    if (const QTextLayout *layout = block.layout()) {
        // With lines at 0, 20 and 40 and an offset of 25 the distances are 25, 5 and 15, so the
        // second line is chosen and the value grows by 1. On a tie the earlier line stays.
        int nearest = 0;
        qreal distance = std::abs(qreal(position.offset));
        for (int k = 1; k < layout->lineCount(); ++k) {
            const qreal d = std::abs(layout->lineAt(k).y() - position.offset);
            if (d < distance) {
                distance = d;
                nearest = k;
            }
        }
        value += nearest;
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

void ResultDisplay::setScrollValue(int value)
{
    QScrollBar *bar = verticalScrollBar();
    // INT_MAX asks for the end and for staying there; any other value is a plain position, bounded
    // to the range.
    if (value != INT_MAX) {
        keptAtEnd = false;
        bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
        updateScrollButtonVisibility();
        return;
    }
    // The blocks of the last screen are laid out first: until then a
    // wrapped block counts as one line, and the end would move on.
    qreal height = 0;
    // Asking for a block's rectangle lays the block out. Going up from the last block until a
    // viewport's height is filled avoids laying out the whole document.
    for (QTextBlock b = document()->lastBlock(); b.isValid() && height < viewport()->height(); b = b.previous())
        height += blockBoundingRect(b).height();
    bar->setValue(bar->maximum());
    // From here on the end stays the end, also when showing or hiding the
    // scroll button changes the range.
    keptAtEnd = true;
    updateScrollButtonVisibility();
}

// ---- state from the main window -----------------------------------------------------------------------

void ResultDisplay::setHoverHighlightEnabled(bool enabled)
{
    if (enabled == hoverHighlightEnabled)
        return;
    hoverHighlightEnabled = enabled;
    if (!enabled)
        hoveredEntry = -1;
    updateEntryHighlights();
}

void ResultDisplay::setSessionTabCount(int count)
{
    tabCount = std::max(1, count);
}

void ResultDisplay::setEditedEntry(int index)
{
    if (index == editedEntry)
        return;
    const int old = editedEntry;
    editedEntry = index;
    if (index >= 0 && hoveredEntry >= 0) {
        // A copy, because hoveredEntry is reset before the area of that entry is repainted.
        const int hovered = hoveredEntry;
        hoveredEntry = -1;
        updateEntryHighlights();
        viewport()->update(actionAreaRect(hovered));
    }
    if (index >= 0)
        viewport()->unsetCursor();
    updateEntryHighlights();
    if (old >= 0 || index >= 0)
        viewport()->update();
}

void ResultDisplay::clearHoverFeedback()
{
    // The hover fields are reset before anything is repainted, so that the copies here are all
    // that still names the old areas.
    const int hovered = hoveredEntry;
    hoveredEntry = -1;
    if (hoveredAction != NoAction) {
        const int old = hoveredAction;
        hoveredAction = NoAction;
        // The cancel button sits at the edited entry and not at the hovered one, so the repaint of
        // the hovered entry's area below does not stand in for it.
        if (old == CancelEditing && editedEntry >= 0)
            repaintAround(actionButtonRect(editedEntry, CancelEditing));
    }
    hideActionPopup();
    updateEntryHighlights();
    if (hovered >= 0)
        viewport()->update(actionAreaRect(hovered));
}

// Builds the selections anew on every call; with neither a hovered nor an edited entry the empty
// list removes the earlier ones.
void ResultDisplay::updateEntryHighlights()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (hoveredEntry >= 0 || editedEntry >= 0) {
        const QColor color = hoverFill();
        ensureEntryMap();
        auto highlightEntry = [&](int index) {
            // An entry that has left the window, as an edited one can, gives a place outside the
            // ranges and is not highlighted.
            const int k = index - shownEntryStart;
            if (k < 0 || k >= entryBlockRanges.size())
                return;
            const QPair<int, int> range = entryBlockRanges.at(k);
            if (range.first < 0)
                return;
            for (QTextBlock block = document()->findBlockByNumber(range.first);
                 block.isValid() && block.blockNumber() <= range.second; block = block.next()) {
                const QTextLayout *layout = block.layout();
                // A block that is not laid out yet has no lines, but still gets one selection at
                // its start.
                const int lineCount = layout ? std::max(1, layout->lineCount()) : 1;
                // A full-width selection covers only the layout line its cursor stands in, so a
                // block wrapped into three lines needs three.
                for (int l = 0; l < lineCount; ++l) {
                    QTextEdit::ExtraSelection selection;
                    selection.cursor = QTextCursor(block);
                    if (layout && l < layout->lineCount())
                        selection.cursor.setPosition(block.position() + layout->lineAt(l).textStart());
                    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
                    selection.format.setBackground(color);
                    selections.append(selection);
                }
            }
        };
        if (hoverHighlightEnabled && hoveredEntry >= 0)
            highlightEntry(hoveredEntry);
        // An entry that is both edited and hovered is added once. With hover highlighting off, the
        // edited entry is highlighted all the same.
        if (editedEntry >= 0 && (!hoverHighlightEnabled || editedEntry != hoveredEntry))
            highlightEntry(editedEntry);
    }
    setExtraSelections(selections);
}

// ---- fonts and colours ---------------------------------------------------------------------------------

void ResultDisplay::stepFontPointSize(int delta)
{
    QFont f = font();
    // A font sized in pixels has a point size of -1 and is left alone. A step beyond either limit
    // is dropped, not cut to the limit.
    const int next = f.pointSize() + delta;
    if (f.pointSize() <= 0 || next < MinimumFontPointSize || next > MaximumFontPointSize)
        return;
    f.setPointSize(next);
    setFont(f);
}

void ResultDisplay::decreaseFontPointSize()
{
    stepFontPointSize(-1);
}

void ResultDisplay::increaseFontPointSize()
{
    stepFontPointSize(+1);
}

void ResultDisplay::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // The name was translated when it was set, so a new language needs it fetched again.
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Results"));
}
