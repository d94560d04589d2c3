// The editor widget itself: construction, text and cursor, the session and
// its history recall, colours and flags set by the main window, height and
// zoom, mouse and focus, the caret, the auto-calculation slots, commands and
// the static text helpers. Key and input-method handling is in
// editor_input.cpp, the insertion operations in editor_typing.cpp, bracket
// matching in editor_matching.cpp, completion in editor_completion.cpp and
// painting in editor_paint.cpp.
#include "editor.h"

#include "appearance/colorutils.h"
#include "constantcompletion.h"
#include "editorcompletion.h"
#include "editortext.h"
#include "evaluator.h"
#include "glyphs.h"
#include "previewworker.h"
#include "qtfeatures.h"
#include "session.h"
#include "settings.h"
#include "syntaxhighlighter.h"
#include "text/insertedtext.h"
#include "text/platformname.h"
#include "textrewrites.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaximumVisibleLines = 5;
constexpr int MinimumPointSize = 8;
constexpr int MaximumPointSize = 96;

void restartTimer(QTimer *timer)
{
    timer->stop();
    timer->setSingleShot(true);
    timer->start();
}

} // namespace

// ---- construction ------------------------------------------------------------------

EditorOptions EditorOptions::fromRecord(const Settings &record)
{
    EditorOptions o;
    o.highlight = HighlightOptions::fromRecord(record);
    o.automaticInputAdjustments = record.automaticInputAdjustments;
    o.editorDisplayStyle = record.editorDisplayStyle;
    o.autoAns = record.autoAns;
    o.upDownArrowBehavior = record.upDownArrowBehavior;
    o.autoCompletionAcceptWithEnter = record.autoCompletionAcceptWithEnter;
    o.autoCompletionBuiltInFunctions = record.autoCompletionBuiltInFunctions;
    o.autoCompletionBuiltInVariables = record.autoCompletionBuiltInVariables;
    o.autoCompletionUserFunctions = record.autoCompletionUserFunctions;
    o.autoCompletionUserVariables = record.autoCompletionUserVariables;
    o.cursorBlinking = record.cursorBlinking;
    o.keyBindingOverrides = record.keyBindingOverrides;
    return o;
}

Editor::Editor(QWidget *parent, const EditorOptions &options)
    : QPlainTextEdit(parent), editorOptions(options)
{
    // What a screen reader calls the editor.
    setAccessibleName(tr("Expression"));
    // The editor's own session until the main window sets one.
    ownSession = std::make_unique<Session>();
    session = ownSession.get();
    if (session->hasDeferredLoader())
        session->loadIfDeferred();
    evaluator = session->evaluator.get();
    historyIndex = 0;

    // The completion popup, the highlighter and the timers.
    completion = new EditorCompletion(this);
    constantCompletion = nullptr;
    autoCompleteTimer = new QTimer(this);
    autoCompleteTimer->setSingleShot(true);
    autoCompleteTimer->setInterval(0);
    highlighter = new SyntaxHighlighter(this, true, editorOptions.highlight);
    highlighter->setColouredRangeProvider([this](const QTextBlock &block) { return colouredRangeOf(block); });
    highlighter->setEvaluator(evaluator);
    updateMatchingColors();
    matchingTimer = new QTimer(this);
    matchingTimer->setSingleShot(true);
    matchingTimer->setInterval(0);
    cursorBlinkTimer = new QTimer(this);

    // Cursor and history flags from the settings, and the key bindings.
    cursorBlinkingEnabled = editorOptions.cursorBlinking;
    thickCursor = true;
    historyNavigationEnabled = true;
    refreshKeyBindings();

    // Margins, wrapping, scroll bars and cursor of the text widget.
    setViewportMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCursorWidth(2);
    setAttribute(Qt::WA_StyledBackground);
    viewport()->setObjectName(QStringLiteral("editorViewport"));
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(2);
    keepTextLeftToRight();

    // Timers and text signals, connected in this order.
    cursorBlinkTimer->setSingleShot(false);
    connect(cursorBlinkTimer, &QTimer::timeout, this, [this] {
        cursorVisible = !cursorVisible;
        viewport()->update(thinCursorRect());
    });
    connect(completion, &EditorCompletion::selectedCompletion, this, &Editor::autoComplete);
    connect(autoCompleteTimer, &QTimer::timeout, this, &Editor::triggerAutoComplete);
    connect(matchingTimer, &QTimer::timeout, this, &Editor::doMatchingPar);
    connect(this, &QPlainTextEdit::selectionChanged, this, &Editor::checkSelectionAutoCalc);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        autoCalcPaused = false;
        checkAutoCalc();
        checkAutoComplete();
        checkMatching();
        restartCursorBlink();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        adjustHeight();
        restartCursorBlink();
    });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { adjustHeight(); });
    // A scroll may show a part of a long line that is not coloured yet.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { colourShownParts(); });
    // The changed lines keep their shaped glyphs between layouts: a keystroke
    // lays its line out, measures the cursor in it and paints it, and without
    // the cache each of these would shape the line again. The editor holds a
    // few lines, so the memory is small.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        const QTextBlock last = document()->findBlock(position + added);
        for (QTextBlock block = document()->findBlock(position); block.isValid(); block = block.next()) {
            if (QTextLayout *layout = block.layout())
                layout->setCacheEnabled(true);
            if (block == last)
                break;
        }
    });
    if (QTextLayout *layout = document()->firstBlock().layout())
        layout->setCacheEnabled(true);

    // The height follows the text from the start.
    adjustSize();
    adjustHeight();
}

Editor::~Editor()
{
    // The highlighter reads the evaluator of a session; it goes first so that
    // it never outlives the editor's own session. Releasing it touches the
    // document; no signal of a half-destroyed editor may reach its listeners.
    blockSignals(true);
    // The completion controller filters the application's events; it goes
    // before the editor is half destroyed.
    delete completion;
    completion = nullptr;
    delete highlighter;
    highlighter = nullptr;
    ownSession.reset();
}

// ---- text and cursor ----------------------------------------------------------------

QString Editor::text() const
{
    // The raw text keeps the no-break spaces that join a number to its unit.
    QString raw = document()->toRawText();
    for (QChar &ch : raw) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            ch = QLatin1Char('\n');
    }
    return raw;
}

int Editor::cursorPosition() const
{
    return textCursor().position();
}

void Editor::setCursorPosition(int position)
{
    QTextCursor cursor = textCursor();
    const int end = cursor.document()->characterCount() - 1;
    cursor.setPosition(qBound(0, position, qMax(0, end)));
    setTextCursor(cursor);
}

void Editor::setText(const QString &text)
{
    setPlainText(editorOptions.automaticInputAdjustments ? normalizeInsertedText(text) : text);
    adjustHeight();
}

// ---- session and history ----------------------------------------------------------------

void Editor::setSession(Session *newSession)
{
    if (!newSession) {
        if (!ownSession)
            ownSession = std::make_unique<Session>();
        newSession = ownSession.get();
    }
    session = newSession;
    // A preview still on its way is of the other session's line.
    ++previewNumber;
    if (session->hasDeferredLoader())
        session->loadIfDeferred();
    evaluator = session->evaluator.get();
    {
        const QSignalBlocker blocker(this);
        highlighter->setEvaluator(evaluator);
    }
    updateHistory();
}

void Editor::updateHistory()
{
    if (!session)
        return;
    const int n = session->historySize();
    const int m = int(history.size());
    // Only the expressions are kept: a restored history is not parsed for
    // them, and a long one is read entry by entry as far as it is recalled.
    if (n == m + 1) {
        history.append(session->historyExpression(n - 1));
    } else if (n == 1 && m == 1) {
        history[0] = session->historyExpression(0);
    } else if (n == m && m >= 2 && storedRecall(1) == session->historyExpression(0)) {
        // The ring dropped its oldest entry while it took the newest.
        history.removeFirst();
        history.append(session->historyExpression(n - 1));
    } else {
        history = QStringList(n);
    }
    historyIndex = int(history.size());
}

const QString &Editor::storedRecall(int index) const
{
    Q_ASSERT(index >= 0 && index < history.size());
    QString &stored = history[index];
    if (stored.isNull() && session && index < session->historySize())
        stored = session->historyExpression(index);
    return stored;
}

void Editor::historyBack()
{
    if (history.isEmpty() || historyIndex == 0)
        return;
    suppressNextCompletion = true;
    const bool starting = historyIndex == history.size();
    if (starting) {
        draftText = text();
        emit historyRecallStarted();
    }
    --historyIndex;
    setText(historyEntryText(recalledExpression(historyIndex), editorOptions.automaticInputAdjustments));
    moveCursorToBlockEnd();
}

void Editor::historyForward()
{
    if (history.isEmpty() || historyIndex == history.size())
        return;
    suppressNextCompletion = true;
    ++historyIndex;
    if (historyIndex == history.size())
        setText(draftText);
    else
        setText(historyEntryText(recalledExpression(historyIndex), editorOptions.automaticInputAdjustments));
    moveCursorToBlockEnd();
    if (historyIndex == history.size())
        emit historyRecallReturned();
}

QString Editor::recalledExpression(int index) const
{
    Q_ASSERT(index >= 0 && index < history.size());
    const QString &stored = storedRecall(index);
    // The session's entry knows the number format it was typed in; the copy
    // is trusted only while it matches the entry.
    if (!session || index >= session->historySize())
        return stored;
    HistoryEntry *entry = session->historyEntryAt(index);
    if (!entry || entry->expression() != stored)
        return stored;
    return entry->expressionIn(editorOptions.highlight.context);
}

QString Editor::historyEntryText(const QString &expression, bool automaticInputAdjustments)
{
    if (automaticInputAdjustments)
        return expression;
    const qsizetype mark = expression.indexOf(u'?');
    const QString comment = mark >= 0 ? expression.mid(mark) : QString();
    const QString plain = normalizeSuperscriptsBeforeComment(mark >= 0 ? expression.left(mark) : expression);
    QString out;
    out.reserve(plain.size() + comment.size());
    for (QChar ch : plain) {
        if (ch == Glyph::multiplicationSign || isMultiplicationSign(ch))
            out += u'*';
        else if (isDivisionSign(ch) || ch == Glyph::bigSolidus)
            out += u'/';
        else if (isMinusSign(ch))
            out += u'-';
        else if (ch == Glyph::rightArrow)
            out += QStringLiteral("->");
        else
            out += ch;
    }
    return out + comment;
}

void Editor::moveCursorToBlockEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// ---- flags and colours --------------------------------------------------------------------

void Editor::setOptions(const EditorOptions &options)
{
    editorOptions = options;
    highlighter->setOptions(editorOptions.highlight);
}

bool Editor::hasVisibleCompletionPopup() const
{
    return constantCompletion && constantCompletion->isPopupVisible();
}

void Editor::setCursorBlinkingEnabled(bool enabled)
{
    if (cursorBlinkingEnabled == enabled)
        return;
    cursorBlinkingEnabled = enabled;
    if (hasFocus() || completion->isPopupVisible())
        restartCursorBlink();
    else
        stopCursorBlink();
}

void Editor::setThickCursor(bool thick)
{
    setCursorWidth(thick ? 2 : 0);
    if (thickCursor == thick)
        return;
    thickCursor = thick;
    if (thick)
        restartCursorBlink();
    else
        stopCursorBlink();
    viewport()->update();
}

void Editor::setHistoryEditing(bool enabled)
{
    historyNavigationEnabled = enabled;
    updateActionStates();
}

void Editor::setFrameColor(const QColor &color, bool highlight)
{
    const bool changed = color != frameColor || highlight != highlightFrame
        || viewport()->palette().color(QPalette::Base) != palette().color(QPalette::Base);
    frameColor = color;
    highlightFrame = highlight;
    if (changed) {
        applyStyle();
        adjustHeight();
    }
    if (thickCursor && frameColor.isValid()) {
        restartCursorBlink();
    } else {
        cursorBlinkTimer->stop();
        cursorVisible = false;
        viewport()->update(thinCursorRect());
    }
}

void Editor::presetFrameColor(const QColor &color, bool highlight)
{
    frameColor = color;
    highlightFrame = highlight;
}

void Editor::setBackgroundColors(const QColor &background, const QColor &window)
{
    backgroundColor = background;
    windowColor = window;
}

void Editor::setColorScheme(const ColorScheme &scheme)
{
    colorSchemeOverride = ColorScheme::fromJson(scheme.toJson());
    rehighlight();
}

void Editor::setCompletionColors(const QColor &background, const QColor &text, const QColor &hoverBackground,
                                 const QColor &hoverText, const QColor &selectedBackground,
                                 const QColor &selectedText, const QColor &border, int radius,
                                 const QColor &iconFill, const QColor &iconCross)
{
    completionColors = {background, text,   hoverBackground, hoverText, selectedBackground,
                        selectedText, border, iconFill,       iconCross};
    completionRadius = radius;
    applyCompletionColors();
}

void Editor::setSelectionColors(const QColor &selection, const QColor &currentLine)
{
    selectionColor = selection;
    currentLineColor = currentLine;
}

void Editor::updateMatchingColors()
{
    const QColor parens = highlighter->scheme().color(ColorScheme::Parens);
    if (parens == matchingBackgroundColor && matchingForegroundColor.isValid())
        return;
    matchingBackgroundColor = parens;
    matchingForegroundColor = ColorUtils::readableTextColor(parens, 10.0);
}

void Editor::rehighlight()
{
    const QSignalBlocker blocker(this);
    if (colorSchemeOverride)
        highlighter->setColorScheme(*colorSchemeOverride);
    else
        highlighter->loadColorScheme();
    updateMatchingColors();
    applyStyle();
    highlighter->rehighlight();
    adjustHeight();
}

void Editor::refreshInputMode()
{
    imeAfterOperand = false;
    rehighlight();
}

// ---- height and zoom ------------------------------------------------------------------------

int Editor::heightAddition() const
{
    return editorOptions.editorDisplayStyle == 1 ? 14 : 32;
}

void Editor::updateHeight()
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    qreal top = 0;
    qreal measured = 0;
    int lines = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QRectF bounds = layout->blockBoundingRect(block);
        const QTextLayout *blockLayout = block.layout();
        const int lineCount = blockLayout ? blockLayout->lineCount() : 0;
        for (int i = 0; i < lineCount && lines + i < MaximumVisibleLines; ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            measured = qMax(measured, top + line.y() + line.height());
        }
        lines += qMax(lineCount, 1);
        top += bounds.height();
    }
    if (measured <= 0)
        measured = std::ceil(QFontMetricsF(font()).height());
    scrollable = lines > MaximumVisibleLines;
    setFixedHeight(int(std::ceil(measured)) + heightAddition());
    if (!scrollable)
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void Editor::adjustHeight()
{
    if (adjustingHeight)
        return;
    // Inside a typed key's undo block the layout still holds the lines of
    // the text before the key: measuring them (and keeping a cursor past
    // their end visible) waits until the block is closed.
    if (typingInProgress) {
        measurementsPending = true;
        return;
    }
    adjustingHeight = true;
    updateHeight();
    if (scrollable)
        ensureCursorVisible();
    adjustingHeight = false;
    colourShownParts();
}

namespace {

// How far on either side of the cursor and of the shown part a long line
// is coloured: the characters a few more lines of a wide editor hold.
constexpr int colouredMargin = 1000;

} // namespace

std::pair<int, int> Editor::colouredRangeOf(const QTextBlock &block)
{
    Q_ASSERT(block.isValid());
    // The part shown last, when the view showed this block; the cursor's
    // neighbourhood too when it lies near that part (typing), else alone
    // (a block the view has not shown yet).
    const int cursor = textCursor().position() - block.position();
    std::pair<int, int> range(cursor - colouredMargin, cursor + colouredMargin);
    if (const auto shown = shownParts.constFind(block.blockNumber()); shown != shownParts.cend()) {
        const std::pair<int, int> around(shown->first - colouredMargin, shown->second + colouredMargin);
        const bool near = range.second >= around.first && range.first <= around.second;
        range = near ? std::pair(std::min(range.first, around.first), std::max(range.second, around.second)) : around;
    }
    range.first = std::max(range.first, 0);
    range.second = std::max(range.second, range.first);
    colouredParts.insert(block.blockNumber(), range);
    return range;
}

void Editor::colourShownParts()
{
    // The layout holds the lines before a typed key until its undo block
    // is closed, and a block coloured again here lays itself out anew.
    if (typingInProgress || colouringShownParts || !highlighter)
        return;
    colouringShownParts = true;
    shownParts.clear();
    const QTextCursor first = cursorForPosition(QPoint(0, 0));
    const QTextCursor last = cursorForPosition(viewport()->rect().bottomRight());
    QList<QTextBlock> stale;
    for (QTextBlock block = first.block(); block.isValid(); block = block.next()) {
        if (block.length() - 1 > SyntaxHighlighter::LongBlockLength) {
            const std::pair<int, int> shown(block == first.block() ? first.positionInBlock() : 0,
                                            block == last.block() ? last.positionInBlock() : block.length() - 1);
            shownParts.insert(block.blockNumber(), shown);
            const auto coloured = colouredParts.constFind(block.blockNumber());
            if (coloured == colouredParts.cend() || shown.first < coloured->first || shown.second > coloured->second)
                stale.append(block);
        }
        if (block == last.block())
            break;
    }
    for (const QTextBlock &block : std::as_const(stale))
        highlighter->rehighlightBlock(block);
    colouringShownParts = false;
}

QSize Editor::sizeHint() const
{
    ensurePolished();
    const int width = 10 * QFontMetrics(font()).horizontalAdvance(QLatin1Char('x'));
    const int height = int(std::ceil(QFontMetricsF(font()).height())) + heightAddition();
    return QSize(width, height);
}

void Editor::decreaseFontPointSize()
{
    QFont f = font();
    const int size = f.pointSize();
    if (size - 1 >= MinimumPointSize) {
        f.setPointSize(size - 1);
        setFont(f);
    }
}

void Editor::increaseFontPointSize()
{
    QFont f = font();
    const int size = f.pointSize();
    if (size + 1 <= MaximumPointSize) {
        f.setPointSize(size + 1);
        setFont(f);
    }
}

void Editor::scrollContentsBy(int dx, int dy)
{
    if (dy == 0 || scrollable) {
        QPlainTextEdit::scrollContentsBy(dx, dy);
        return;
    }
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void Editor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    adjustHeight();
    updateActionStates();
}

void Editor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Expression"));
    if (event->type() == QEvent::FontChange) {
        highlighter->rehighlight();
        adjustHeight();
    }
    // The text edit gives its text the widget's new direction.
    if (event->type() == QEvent::LayoutDirectionChange)
        keepTextLeftToRight();
}

void Editor::keepTextLeftToRight()
{
    QTextOption option = document()->defaultTextOption();
    if (option.textDirection() == Qt::LeftToRight)
        return;
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
}

// ---- mouse and focus ------------------------------------------------------------------------

void Editor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        mouseSelecting = true;
        autoCalcPaused = true;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void Editor::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        mouseSelecting = false;
        if (textCursor().hasSelection() && autoCalcEnabled)
            autoCalcSelection(QString());
    }
}

void Editor::wheelEvent(QWheelEvent *event)
{
    if (completion->isPopupVisible()) {
        completionWheelScroll(completion->popupView(), event);
    } else if (event->angleDelta().y() > 0) {
        historyBack();
    } else if (event->angleDelta().y() < 0) {
        historyForward();
    }
    event->accept();
}

void Editor::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    restartCursorBlink();
}

void Editor::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (completion->isPopupVisible()) {
        restartCursorBlink();
    } else {
        cursorBlinkTimer->stop();
        cursorVisible = false;
        viewport()->update(thinCursorRect());
    }
}

// ---- caret ------------------------------------------------------------------------------------------

QRect Editor::thinCursorRect() const
{
    const QRect rect = cursorRect();
    if (!rect.isValid() || rect.height() <= 0)
        return QRect();
    return QRect(rect.left() + (rect.width() - 2) / 2, rect.top(), 2, rect.height());
}

void Editor::restartCursorBlink()
{
    cursorVisible = true;
    // Only the painted caret needs its place repainted: the native one
    // repaints itself, and no painted one is left when it is off (its
    // switch-off repaints its place).
    const bool painted = thickCursor && frameColor.isValid();
    if (painted && cursorBlinkingEnabled) {
        const int flash = QApplication::cursorFlashTime();
        cursorBlinkTimer->start(flash > 0 ? qMax(1, flash / 2) : 500);
    } else {
        cursorBlinkTimer->stop();
    }
    if (!painted)
        return;
    // The caret's place is measured in the layout, which a typed key's
    // change reaches only when its undo block is closed.
    if (typingInProgress)
        measurementsPending = true;
    else
        viewport()->update(thinCursorRect());
}

void Editor::runDeferredMeasurements()
{
    if (!measurementsPending)
        return;
    Q_ASSERT(!typingInProgress);
    measurementsPending = false;
    adjustHeight();
    restartCursorBlink();
}

void Editor::stopCursorBlink()
{
    cursorBlinkTimer->stop();
    cursorVisible = false;
    viewport()->update(thinCursorRect());
}

// ---- slots ------------------------------------------------------------------------------------------

void Editor::evaluate()
{
    autoCompleteTimer->stop();
    matchingTimer->stop();
    historyIndex = int(history.size());
    emit returnPressed();
}

void Editor::triggerEnter()
{
    evaluate();
}


void Editor::cancelConstantCompletion()
{
    if (!constantCompletion)
        return;
    disconnect(constantCompletion, nullptr, this, nullptr);
    constantCompletion->deleteLater();
    constantCompletion = nullptr;
    emit constantSearchVisibilityChanged();
}

namespace {

// A line longer than this is previewed on the preview thread: its
// evaluation alone would cost a keystroke more than it may.
constexpr int offThreadPreviewLength = 300;
// The most a preview on the GUI thread may take before the next ones take
// the preview thread, until one of those is quick again.
constexpr qint64 previewBudgetMs = 25;

} // namespace

bool Editor::previewsOffThread(const QString &text) const
{
    return previewsSlow || text.size() > offThreadPreviewLength;
}

void Editor::startPreviewJob(quint64 number, bool selection, const QString &text)
{
    if (!previewWorker) {
        previewWorker = new PreviewWorker(this);
        connect(previewWorker, &PreviewWorker::finished, this, &Editor::takeFinishedPreview);
    }
    PreviewWorker::Job job;
    job.number = number;
    job.selection = selection;
    job.text = text;
    job.cursorPosition = cursorPosition();
    job.context = editorOptions.highlight.context;
    // Snapshots: the session's records are shared until either side
    // changes them, the global names copied.
    job.definitions = evaluator->definitions();
    if (const GlobalDefinitionNames *names = evaluator->definitions().globalNames())
        job.globalNames = *names;
    previewWorker->start(std::move(job));
}

void Editor::takeFinishedPreview(quint64 number, const AutoCalcPreview &preview, qint64 elapsedMs)
{
    if (number != previewNumber || !autoCalcEnabled)
        return;
    previewsSlow = elapsedMs > previewBudgetMs;
    emitAutoCalcPreview(preview);
}

void Editor::autoCalc()
{
    if (!autoCalcEnabled)
        return;
    const quint64 number = ++previewNumber;
    const QString line = text();
    if (previewsOffThread(line)) {
        startPreviewJob(number, false, line);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const AutoCalcPreview preview =
        previewWholeText(*evaluator, line, cursorPosition(), editorOptions.highlight.context);
    previewsSlow = clock.elapsed() > previewBudgetMs;
    emitAutoCalcPreview(preview);
}

void Editor::autoCalcSelection(const QString &custom)
{
    if (!autoCalcEnabled)
        return;
    const quint64 number = ++previewNumber;
    const QString selected = custom.isNull() ? textCursor().selectedText() : custom;
    if (previewsOffThread(selected)) {
        startPreviewJob(number, true, selected);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const AutoCalcPreview preview = previewSelection(*evaluator, selected, editorOptions.highlight.context);
    previewsSlow = clock.elapsed() > previewBudgetMs;
    emitAutoCalcPreview(preview);
}

void Editor::emitAutoCalcPreview(const AutoCalcPreview &preview)
{
    switch (preview.outcome) {
    case AutoCalcPreview::Outcome::Silent:
        break;
    case AutoCalcPreview::Outcome::Disabled:
        emit autoCalcDisabled();
        break;
    case AutoCalcPreview::Outcome::Message:
        emit autoCalcMessageAvailable(preview.message, preview.kind);
        break;
    case AutoCalcPreview::Outcome::Result:
        emit autoCalcMessageAvailable(preview.message, preview.kind);
        emit autoCalcQuantityAvailable(preview.quantity);
        break;
    }
}

void Editor::emitAutoCalcDisabled()
{
    // A preview still on its way is for a line that is gone.
    ++previewNumber;
    emit autoCalcDisabled();
}

void Editor::refreshAutoCalc()
{
    if (!autoCalcEnabled || mouseSelecting)
        return;
    if (!textCursor().hasSelection()) {
        if (!autoCalcPaused)
            autoCalc();
    } else {
        autoCalcSelection(QString());
    }
}

void Editor::checkAutoCalc()
{
    if (!mouseSelecting && !autoCalcPaused && autoCalcEnabled)
        autoCalc();
}

void Editor::checkSelectionAutoCalc()
{
    if (!mouseSelecting && autoCalcEnabled)
        autoCalcSelection(QString());
}

void Editor::checkMatching()
{
    if (editorOptions.highlight.syntaxHighlighting)
        restartTimer(matchingTimer);
}

void Editor::checkAutoComplete()
{
    dismissedCompletionText.clear();
    dismissedCompletionPosition = -1;
    if (autoCompletionEnabled)
        restartTimer(autoCompleteTimer);
}

void Editor::stopAutoCompletion()
{
    autoCompleteTimer->stop();
    // Without a current row the completion ends without inserting anything.
    completion->selectItem(QString());
    completion->doneCompletion();
    setFocus(Qt::OtherFocusReason);
}

// ---- commands ---------------------------------------------------------------------------------------------

void Editor::wrapSelection()
{
    QTextCursor cursor = textCursor();
    int start = 0;
    int end = int(text().size());
    if (cursor.hasSelection()) {
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }
    cursor.beginEditBlock();
    cursor.setPosition(end);
    cursor.insertText(QStringLiteral(")"));
    cursor.setPosition(start);
    cursor.insertText(QStringLiteral("("));
    cursor.endEditBlock();
    cursor.setPosition(end + 2);
    setTextCursor(cursor);
}

void Editor::deleteBackward()
{
    QTextCursor cursor = textCursor();
    const int n = editorOptions.automaticInputAdjustments && !cursor.hasSelection()
        ? spacedOperatorLengthBefore(text(), cursor.position())
        : 0;
    if (n > 0) {
        cursor.setPosition(cursor.position() - n, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        cursor.deletePreviousChar();
    }
    setTextCursor(cursor);
}

void Editor::deleteForward()
{
    QTextCursor cursor = textCursor();
    const int n = editorOptions.automaticInputAdjustments && !cursor.hasSelection()
        ? spacedOperatorLengthAfter(text(), cursor.position())
        : 0;
    if (n > 0) {
        cursor.setPosition(cursor.position() + n, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        cursor.deleteChar();
    }
    setTextCursor(cursor);
}

QString Editor::helpTopicAtCursor()
{
    const int p = cursorPosition();
    const QString content = text();
    const bool inUnit = isInsideUnitBrackets(content, p);
    const TokenList tokens =
        tokenizeForCompletion(*evaluator, content, inUnit, editorOptions.highlight.context);
    for (qsizetype k = tokens.size() - 1; k >= 0; --k) {
        const Token &token = tokens.at(k);
        if (token.position > p || (token.type != Token::Identifier && token.type != Token::UnitName))
            continue;
        const QStringList entries = completionItemTexts(token.text, inUnit);
        if (entries.isEmpty())
            continue;
        for (const QString &entry : entries) {
            if (entry.section(u':', 0, 0) == token.text)
                return token.text;
        }
        return entries.first().section(u':', 0, 0);
    }
    return QString();
}

// ---- static helpers ----------------------------------------------------------------------------------------

bool Editor::isInsideComment(const QString &text, int position)
{
    return ::isInsideComment(text, position);
}

bool Editor::isInsideUnitBrackets(const QString &text, int position)
{
    return ::isInsideUnitBrackets(text, position);
}

bool Editor::endsWithOperand(const QString &text, int position)
{
    return ::endsWithOperand(text, position);
}

bool Editor::followsOperandMinus(const QString &text, int position)
{
    return ::followsOperandMinus(text, position);
}

bool Editor::isInsideExponent(const QString &text, int index)
{
    return ::isInsideExponent(text, index);
}

bool Editor::isSpacedOperator(const QString &three)
{
    return ::isSpacedOperator(three);
}

bool Editor::hasSpacedOperatorBefore(const QString &text, int position)
{
    return ::hasSpacedOperatorBefore(text, position);
}

bool Editor::hasSpacedOperatorAfter(const QString &text, int position)
{
    return ::hasSpacedOperatorAfter(text, position);
}

int Editor::spacedOperatorLengthBefore(const QString &text, int position)
{
    return ::spacedOperatorLengthBefore(text, position);
}

int Editor::spacedOperatorLengthAfter(const QString &text, int position)
{
    return ::spacedOperatorLengthAfter(text, position);
}

int Editor::spacedOperatorSpanAt(const QString &text, int position, int *length)
{
    return ::spacedOperatorSpanAt(text, position, length);
}

TokenList Editor::tokenizeForCompletion(const Evaluator &evaluator, const QString &text, bool closeBracket,
                                        const EvalContext &context)
{
    return ::tokenizeForCompletion(evaluator, text, closeBracket, context);
}

bool Editor::isWaylandPopupPlatform()
{
    return isWaylandApplicationPlatform() && runningQtHas(QUARK_QT_WAYLAND_POPUP_ANCHOR());
}

void Editor::ensurePopupTransientParent(QWidget *popup, QWidget *anchor)
{
    Q_ASSERT(popup && anchor);
    QWindow *popupWindow = popup->windowHandle();
    if (!popupWindow)
        return;
    QWindow *anchorWindow = anchor->window()->windowHandle();
    if (anchorWindow == popupWindow->transientParent())
        return;
    popup->hide();
    popupWindow->setTransientParent(anchorWindow);
}

QPixmap Editor::clearIconPixmap(qreal devicePixelRatio, const QColor &fill, const QColor &stroke)
{
    Q_ASSERT(devicePixelRatio > 0);
    const int side = int(std::lround(16 * devicePixelRatio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pixmap's device pixel ratio makes the painter's units logical: a
    // 16-unit square whatever the ratio.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QPen pen(stroke, 1.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(QPointF(5.25, 5.25), QPointF(10.75, 10.75));
    painter.drawLine(QPointF(10.75, 5.25), QPointF(5.25, 10.75));
    return pixmap;
}
