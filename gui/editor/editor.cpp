#include "editor.h"

#include "appearance/colorutils.h"
#include "constantcompletion.h"
#include "editorcompletion.h"
#include "editortext.h"
#include "evaluator.h"
#include "expressiondisplay.h"
#include "functionrepo.h"
#include "glyphs.h"
#include "quantityformatting.h"
#include "units.h"
#include "keys/keybindings.h"
#include "session.h"
#include "settings.h"
#include "syntaxhighlighter.h"
#include "text/insertedtext.h"
#include "textrewrites.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaximumVisibleLines = 5;
constexpr int MinimumPointSize = 8;
constexpr int MaximumPointSize = 96;

// Restores typingInProgress and closes the undo block when a key press ends.
class TypingScope
{
public:
    TypingScope(bool &flag, bool printable, QTextCursor cursor)
        : flag(flag)
        , saved(flag)
        , cursor(std::move(cursor))
        , editBlock(printable)
    {
        flag = printable;
        if (editBlock)
            this->cursor.beginEditBlock();
    }
    ~TypingScope()
    {
        if (editBlock)
            cursor.endEditBlock();
        flag = saved;
    }
    TypingScope(const TypingScope &) = delete;
    TypingScope &operator=(const TypingScope &) = delete;

private:
    bool &flag;
    bool saved;
    QTextCursor cursor;
    bool editBlock;
};

// The key produces text that the typing rules see.
bool producesPrintableText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    if (event->key() >= Qt::Key_Escape && event->key() != Qt::Key_unknown)
        return false;
    for (QChar ch : text) {
        if (!ch.isPrint())
            return false;
    }
    return true;
}

void restartTimer(QTimer *timer)
{
    timer->stop();
    timer->setSingleShot(true);
    timer->start();
}

} // namespace

// ---- construction ------------------------------------------------------------------

Editor::Editor(QWidget *parent)
    : QPlainTextEdit(parent)
{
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
    highlighter = new SyntaxHighlighter(this, true);
    highlighter->setEvaluator(evaluator);
    updateMatchingColors();
    matchingTimer = new QTimer(this);
    matchingTimer->setSingleShot(true);
    matchingTimer->setInterval(0);
    cursorBlinkTimer = new QTimer(this);

    // Cursor and history flags from the settings, and the key bindings.
    const Settings *settings = Settings::instance();
    cursorBlinkingEnabled = settings->cursorBlinking;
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
    setPlainText(Settings::instance()->automaticInputAdjustments ? normalizeInsertedText(text) : text);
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
    if (n == m + 1) {
        history.append(session->historyEntry(n - 1));
    } else if (n == 1 && m == 1) {
        history[0] = session->historyEntry(0);
    } else if (n == m && m >= 2
               && history.at(1).expression() == session->peekHistoryEntry(0).expression()) {
        // The ring dropped its oldest entry while it took the newest.
        history.removeFirst();
        history.append(session->historyEntry(n - 1));
    } else {
        history.clear();
        history.reserve(n);
        for (int i = 0; i < n; ++i)
            history.append(session->historyEntry(i));
    }
    historyIndex = int(history.size());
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
    setText(historyEntryText(history.at(historyIndex).expression()));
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
        setText(historyEntryText(history.at(historyIndex).expression()));
    moveCursorToBlockEnd();
    if (historyIndex == history.size())
        emit historyRecallReturned();
}

QString Editor::historyEntryText(const QString &expression)
{
    if (Settings::instance()->automaticInputAdjustments)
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
    return Settings::instance()->editorDisplayStyle == 1 ? 14 : 32;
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
    adjustingHeight = true;
    updateHeight();
    if (scrollable)
        ensureCursorVisible();
    adjustingHeight = false;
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
    if (event->type() == QEvent::FontChange) {
        highlighter->rehighlight();
        adjustHeight();
    }
}

// ---- key-binding actions -----------------------------------------------------------------------

void Editor::refreshKeyBindings()
{
    const KeyBindings::Overrides &overrides = Settings::instance()->keyBindingOverrides;
    for (const KeyBindings::Action &binding : KeyBindings::editorActions()) {
        QAction *action = keyBindingActions.value(binding.id);
        if (!action) {
            action = new QAction(this);
            action->setObjectName(QStringLiteral("KeyBinding.") + binding.id);
            action->setShortcutContext(Qt::WidgetShortcut);
            addAction(action);
            const QString id = binding.id;
            connect(action, &QAction::triggered, this, [this, id] { triggerKeyBinding(id); });
            keyBindingActions.insert(binding.id, action);
        }
        action->setText(binding.description);
        action->setShortcuts(KeyBindings::shortcuts(binding, overrides));
    }
    updateActionStates();
}

void Editor::triggerKeyBinding(const QString &id)
{
    if (id == u"editorConstants") {
        showConstantCompletion();
    } else if (id == u"editorHistoryPrevious") {
        autoCalcPaused = true;
        historyBack();
    } else if (id == u"editorHistoryNext") {
        autoCalcPaused = true;
        historyForward();
    } else if (id == u"settingsDisplayZoomIn") {
        emit shiftUpPressed();
    } else if (id == u"settingsDisplayZoomOut") {
        emit shiftDownPressed();
    } else if (id == u"resultsScrollPageUp") {
        emit pageUpPressed();
    } else if (id == u"resultsScrollPageDown") {
        emit pageDownPressed();
    } else if (id == u"resultsScrollLineUp") {
        emit shiftPageUpPressed();
    } else if (id == u"resultsScrollLineDown") {
        emit shiftPageDownPressed();
    } else if (id == u"resultsScrollTop") {
        emit controlPageUpPressed();
    } else if (id == u"resultsScrollBottom") {
        emit controlPageDownPressed();
    }
}

void Editor::updateActionStates()
{
    const Settings *settings = Settings::instance();
    for (const char *id : {"editorHistoryPrevious", "editorHistoryNext"}) {
        QAction *action = keyBindingActions.value(QLatin1String(id));
        if (!action)
            continue;
        bool enabled = false;
        if (!historyNavigationEnabled)
            enabled = false;
        else if (settings->keyBindingOverrides.contains(QLatin1String(id)))
            enabled = true;
        else if (settings->upDownArrowBehavior == 1)
            enabled = true;
        else if (settings->upDownArrowBehavior == 2)
            enabled = sizeHint().height() >= height();
        action->setEnabled(enabled);
    }
    for (const char *id : {"settingsDisplayZoomIn", "settingsDisplayZoomOut"}) {
        if (QAction *action = keyBindingActions.value(QLatin1String(id)))
            action->setEnabled(historyNavigationEnabled);
    }
}

// ---- events ----------------------------------------------------------------------------------------

bool Editor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        updateActionStates();
        if (isCompletionNavigationKey(keyEvent)) {
            event->accept();
            return true;
        }
        for (QAction *action : std::as_const(keyBindingActions)) {
            if (!action->isEnabled())
                continue;
            for (const QKeySequence &shortcut : action->shortcuts()) {
                if (KeyBindings::matchesSingleChord(shortcut, keyEvent)) {
                    event->ignore();
                    return true;
                }
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Tab && completion->filterKeyPress(keyEvent))
            return true;
    }
    return QPlainTextEdit::event(event);
}

void Editor::keyPressEvent(QKeyEvent *event)
{
    // An open completion popup sees the key first.
    if (completion->isPopupVisible())
        autoCompleteTimer->stop();
    if (completion->filterKeyPress(event))
        return;

    // The editor's own actions, in id order.
    updateActionStates();
    for (auto it = keyBindingActions.constBegin(); it != keyBindingActions.constEnd(); ++it) {
        if (it.value()->isEnabled() && KeyBindings::matches(it.value()->shortcuts(), event)) {
            triggerKeyBinding(it.key());
            event->accept();
            return;
        }
    }

    // The standard edit commands.
    if (KeyBindings::blocksStandardKey(Settings::instance()->keyBindingOverrides, event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        emit copySequencePressed();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        QPlainTextEdit::keyPressEvent(event);
        if (textCursor().hasSelection())
            checkSelectionAutoCalc();
        else if (!mouseSelecting && !autoCalcPaused && autoCalcEnabled)
            autoCalc();
        event->accept();
        return;
    }

    // Printable text is typed as one undo step.
    const bool printable = producesPrintableText(event);
    const TypingScope scope(typingInProgress, printable, textCursor());

    // Cursor movement pauses the preview.
    const int key = event->key();
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        autoCalcPaused = true;
        break;
    default:
        break;
    }

    // Keys with a fixed meaning.
    switch (key) {
    case Qt::Key_Escape:
        autoCalcPaused = true;
        emit escapePressed();
        event->accept();
        return;
    case Qt::Key_Tab:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evaluate();
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QPlainTextEdit::keyPressEvent(event);
        event->accept();
        return;
    default:
        break;
    }

    // Editing keys and typing.
    if (!Settings::instance()->automaticInputAdjustments) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
        if (event->matches(QKeySequence::DeleteStartOfWord)
            && (textCursor().hasSelection() || !hasSpacedOperatorBefore(text(), cursorPosition())))
            QPlainTextEdit::keyPressEvent(event);
        else
            deleteBackward();
        event->accept();
        return;
    case Qt::Key_Delete:
        if (event->matches(QKeySequence::DeleteEndOfWord)
            && (textCursor().hasSelection() || !hasSpacedOperatorAfter(text(), cursorPosition())))
            QPlainTextEdit::keyPressEvent(event);
        else
            deleteForward();
        event->accept();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        QPlainTextEdit::keyPressEvent(event);
        checkMatching();
        if (textCursor().hasSelection())
            checkSelectionAutoCalc();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        moveOverSpacedOperators(event);
        event->accept();
        return;
    default:
        break;
    }
    applyTypingRules(event, printable);
}

void Editor::applyTypingRules(QKeyEvent *event, bool printable)
{
    const Settings *settings = Settings::instance();
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool commandModifier = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString eventText = event->text();
    const QString typed = printable ? normalizeInsertedText(eventText) : QString();
    const QChar op = typedOperatorCharacter(event, typed);
    const bool deadKey = isDeadKeyCode(key);
    event->accept();

    QString content = text();
    QTextCursor cursor = textCursor();
    int pos = cursor.position();
    const bool selection = cursor.hasSelection();
    const int selectionStart = cursor.selectionStart();

    // Comments are typed verbatim.
    if (::isInsideComment(content, selectionStart) && !commandModifier && printable) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }

    // Unit context; refreshed after a rule changes the text and goes on.
    bool inUnit = false;
    QChar previous;
    int previousIndex = -1;
    auto refresh = [&] {
        content = text();
        pos = cursorPosition();
        inUnit = ::isInsideUnitBrackets(content, pos);
        previousIndex = lastNonBlankIndexBefore(content, pos);
        previous = previousIndex >= 0 ? content.at(previousIndex) : QChar();
    };
    refresh();
    const bool afterBracket = inUnit && previous == u'[';
    auto eitherText = [&](bool (*test)(const QString &)) { return test(eventText) || test(typed); };
    auto eitherContains = [&](QChar ch) { return eventText.contains(ch) || typed.contains(ch); };

    // Dead keys inside unit brackets.
    if (inUnit && deadKey && key != Qt::Key_Dead_Acute && key != Qt::Key_Dead_Circumflex
        && key != Qt::Key_Dead_Diaeresis)
        return;

    // Operators right after '['.
    if (afterBracket && !commandModifier) {
        if (key == Qt::Key_Space || isOperatorKeyCode(key) || eitherText(isSingleOperatorText))
            return;
    }

    // The start of the expression takes operands only.
    if (!selection && (printable || deadKey) && onlyBlanksBefore(content, pos)) {
        const QString candidate = typed.isEmpty() ? eventText : typed;
        if (!candidate.isEmpty()) {
            for (QChar ch : candidate) {
                if (!ch.isSpace() && ch != u'.' && ch != u',' && !isOperandCharacter(ch, settings->autoAns))
                    return;
            }
        } else if (deadKey && key != Qt::Key_Dead_Tilde
                   && !(settings->autoAns && key == Qt::Key_Dead_Circumflex)) {
            return;
        }
    }

    // Exponents typed after a caret or a superscript exponent.
    if (typeSuperscriptExponent(event, typed))
        return;

    // A dead circumflex types its caret at once (after a superscript
    // exponent as the caret key below does).
    if (key == Qt::Key_Dead_Circumflex) {
        if (!inUnit && !selection && isSuperscriptCharacter(previous) && caretAfterSuperscriptExponent())
            return;
        if (!isCaretVariant(previous) && !isSignOperator(previous) && (!inUnit || endsUnitOperand(previous)))
            insert(QStringLiteral("^"));
        return;
    }

    // A tilde (bitwise not) only where an operand may start, never inside
    // unit brackets.
    if (key == Qt::Key_AsciiTilde || key == Qt::Key_Dead_Tilde || eitherContains(u'~')) {
        if (inUnit)
            return;
        if (previous.isNull() || previous == u'(' || previous == u'+' || previous == u'[' || isFullwidthPlusSign(previous)
            || isMinusSign(previous) || isDivisionSign(previous) || previous == Glyph::middleDot
            || previous == Glyph::multiplicationSign
            || isMultiplicationSign(previous) || isCaretVariant(previous))
            insert(QStringLiteral("~"));
        return;
    }

    // A fullwidth plus is typed as a spaced plus, never inside unit brackets,
    // after a sign or after a caret.
    if (eitherText(isAllFullwidthPlusSigns)) {
        if (inUnit || isSignOperator(previous) || previous == u'^')
            return;
        insert(spaceTypedOperator(content, pos, QStringLiteral("+")));
        return;
    }

    // A plus is dropped inside unit brackets, after a sign and after a caret.
    if (op == u'+' && (inUnit || isSignOperator(previous) || previous == u'^'))
        return;

    // A caret. After a superscript exponent outside unit brackets the
    // exponent goes back to caret form and the new caret follows it, so that
    // 2, ^, 3, ^, 2 means 2^3^2 as the same characters pasted do.
    if (key == Qt::Key_AsciiCircum || eitherText(isAllCaretVariants)) {
        if (inUnit && !endsUnitOperand(previous))
            return;
        if (!inUnit && !selection && isSuperscriptCharacter(previous)) {
            caretAfterSuperscriptExponent();
            return;
        }
        if (isSignOperator(previous) || isCaretVariant(previous) || isSuperscriptCharacter(previous))
            return;
    }

    // Division inside unit brackets.
    if (inUnit && eitherText(isAllDivisionSigns)) {
        convertCaretExponent(QString());
        refresh();
        if (isDivisionSign(previous) && previousIndex > 0 && content.at(previousIndex - 1) == u'^') {
            QTextCursor remove = textCursor();
            remove.setPosition(previousIndex);
            remove.setPosition(previousIndex + 1, QTextCursor::KeepAnchor);
            remove.removeSelectedText();
            setTextCursor(remove);
        } else {
            const QString adjusted = adjustUnitInput(content, pos, QStringLiteral("/"));
            if (!adjusted.isEmpty())
                insertVerbatim(adjusted);
        }
        return;
    }

    // Closing a unit bracket turns its caret exponents into superscripts.
    // The "]" put in with its "[" is stepped over rather than doubled.
    if (inUnit && (eventText.contains(u']') || key == Qt::Key_BracketRight) && !selection) {
        const int open = int(content.lastIndexOf(u'[', pos - 1));
        if (open >= 0) {
            const QString inner = content.mid(open + 1, pos - open - 1);
            const bool stepOver = closingBracketStepsOver(content, pos, u']');
            const QString closed = caretExponentsToSuperscripts(inner) + (stepOver ? QString() : QStringLiteral("]"));
            const int end = stepOver ? pos + 1 : pos;
            const QString replacement = stepOver ? closed + QLatin1Char(']') : closed;
            applyTextEdit(TextEdit{open + 1, end, replacement, open + 1 + int(replacement.size())});
            return;
        }
    }

    // A typed ")" or "}" steps over the one the editor put in with its
    // opening partner, so that typing a whole call gives one pair.
    if (!selection && !commandModifier && (typed == QLatin1String(")") || typed == QLatin1String("}"))
        && closingBracketStepsOver(content, pos, typed.at(0))) {
        QTextCursor step = textCursor();
        step.movePosition(QTextCursor::NextCharacter);
        setTextCursor(step);
        return;
    }

    // Multiplication inside unit brackets.
    if (inUnit && !typed.isEmpty()
        && std::all_of(typed.cbegin(), typed.cend(), [](QChar ch) {
               return ch == Glyph::middleDot || ch == Glyph::multiplicationSign || isMultiplicationSign(ch);
           })) {
        if (convertCaretExponent(QString()))
            refresh();
    }

    // Parentheses come in pairs at the end of the text.
    if ((key == Qt::Key_ParenLeft || eitherContains(u'(')) && !selection) {
        insertParenthesis();
        return;
    }

    // Decimal separators: a leading zero where no digit comes before, a
    // multiplication before one after a closer or a name.
    if ((key == Qt::Key_Comma || key == Qt::Key_Period || eitherContains(u',') || eitherContains(u'.'))
        && !commandModifier) {
        const QChar separator = (op == u',' || op == u'.') ? op : QChar(key == Qt::Key_Comma ? u',' : u'.');
        const int start = textCursor().selectionStart();
        const TokenList tokens = evaluator->tokenize(content.left(start));
        if (!inUnit && !tokens.isEmpty()) {
            const Token &last = tokens.constLast();
            if (last.type == Token::Number && last.position + last.size == start
                && last.text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
                insert(QString(separator));
                return;
            }
        }
        if (reopenSuperscriptExponent(QString(separator)))
            return;
        if (previous.isNull() || isSignOperator(previous) || QStringView(u"%&<=>^|").contains(previous)) {
            insertVerbatim(QLatin1Char('0') + separator);
            return;
        }
        if (previous == u')' || previous == u']' || previous.isLetter()) {
            const bool blankBefore = pos > 0 && content.at(pos - 1).isSpace();
            insertVerbatim((blankBefore ? QString() : QStringLiteral(" ")) + QStringLiteral(u"\u00D7 0") + separator);
            return;
        }
        if (previous.isDigit() || previous == u'.' || previous == u',') {
            if (modifiers == Qt::KeypadModifier) {
                insert(QString(separator));
                return;
            }
        } else {
            return;
        }
    }

    // Operators typed after other operators: "-" then ">" makes the
    // conversion arrow, a second multiplication sign makes a power, and an
    // operator that cannot follow the one before is dropped.
    if (!commandModifier && !selection && !op.isNull()) {
        if (op == u'>' && isMinusSign(previous)) {
            replaceMinusByConversionArrow();
            return;
        }
        if (isMinusSign(op) && isMinusSign(previous)) {
            if (::followsOperandMinus(content, pos))
                insert(QStringLiteral(u"\u2212"));
            return;
        }
        if (op == Glyph::rightArrow && !inUnit) {
            insertConversionTemplate();
            return;
        }
        if (op == u'<' || op == u'>') {
            const QString shift = QLatin1Char(' ') + QString(2, op) + QLatin1Char(' ');
            if (content.left(pos).endsWith(shift) || isSignOperator(previous)
                || QStringView(u"^%&<=>|").contains(previous))
                return;
        }
        const bool operandStart = op == u'(' || op == u'{' || op.isLetter() || op.isDigit()
            || op.category() == QChar::Symbol_Currency;
        if (isMinusSign(previous) || previous == u'+' || isFullwidthPlusSign(previous) || isDivisionSign(previous)) {
            const bool allowed = operandStart || op == u'.' || op == u','
                || (isMinusSign(op) && !isMinusSign(previous));
            if (!allowed)
                return;
        } else if (isCaretVariant(previous)) {
            if (!operandStart && !isMinusSign(op))
                return;
        } else if (previous == Glyph::middleDot || previous == Glyph::multiplicationSign
                   || isMultiplicationSign(previous)) {
            const bool multiplication =
                op == Glyph::middleDot || op == Glyph::multiplicationSign || isMultiplicationSign(op);
            if (op == u'(' || op == u'{' || op.isLetter() || op.category() == QChar::Symbol_Currency
                || (!inUnit && (op.isDigit() || isMinusSign(op)))) {
                // an operand follows
            } else if (multiplication) {
                if (!::isInsideExponent(content, lastNonBlankIndexBefore(content, previousIndex)))
                    replaceMultiplicationByPower();
                return;
            } else {
                return;
            }
        }
    }

    // Operators right after '[' that came from other keys.
    if (afterBracket && eitherText(isSingleOperatorText) && !isOperatorKeyCode(key))
        return;

    // Opening a unit bracket.
    if ((key == Qt::Key_BracketLeft || eventText.contains(u'[')) && !selection) {
        if (inUnit || previous == u']')
            return;
        const bool noBreakSpace =
            previous == u')' || spaceTypedOperator(content, pos, QStringLiteral("[")) != QStringLiteral("[");
        int start = pos;
        if (noBreakSpace) {
            while (start > 0 && content.at(start - 1).isSpace())
                --start;
        }
        const QString inserted = (noBreakSpace ? QStringLiteral(u"\u00A0[") : QStringLiteral("["))
            + (onlyBlanksAfter(content, pos) ? QStringLiteral("]") : QString());
        applyTextEdit(TextEdit{start, pos, inserted, start + (noBreakSpace ? 2 : 1)});
        return;
    }

    // The remaining keys by key code.
    const bool noModifiers = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (key) {
    case Qt::Key_Space:
        if (noModifiers) {
            if (pos > 0 && content.at(pos - 1).isSpace())
                return;
            if (inUnit) {
                if (!insertAfterSuperscriptExponent(QStringLiteral(u"\u00B7"), QString())
                    && !convertCaretExponent(QStringLiteral(u"\u00B7"))) {
                    const QString adjusted = adjustUnitInput(content, pos, QStringLiteral(" "));
                    if (!adjusted.isEmpty())
                        insertVerbatim(adjusted);
                }
                return;
            }
        }
        break;
    case Qt::Key_Asterisk: {
        auto exponentBefore = [&] { return ::isInsideExponent(content, lastNonBlankIndexBefore(content, previousIndex)); };
        auto replaceByPower = [&] {
            QTextCursor edit = textCursor();
            edit.removeSelectedText();
            edit.deletePreviousChar();
            edit.insertText(QStringLiteral("^"));
            setTextCursor(edit);
            adjustHeight();
        };
        const bool afterProduct =
            previous == u'*' || previous == Glyph::middleDot || previous == Glyph::multiplicationSign;
        if (!inUnit) {
            if (afterProduct && exponentBefore())
                return;
            if (previous == u'*' || previous == Glyph::multiplicationSign) {
                if (!isSuperscriptCharacter(lastNonBlankCharBefore(content, previousIndex)))
                    replaceByPower();
                return;
            }
            insert(spaceTypedOperator(content, pos, QStringLiteral(u"\u00D7")));
            return;
        }
        if (convertCaretExponent(QString()))
            refresh();
        if (isSuperscriptCharacter(previous)) {
            insertVerbatim(QStringLiteral(u"\u00B7"));
        } else if (previous == u'*' || previous == Glyph::middleDot || previous == Glyph::multiplicationSign) {
            if (!exponentBefore())
                replaceByPower();
        } else {
            insertVerbatim(QStringLiteral(u"\u00B7"));
        }
        return;
    }
    case Qt::Key_Minus:
        if (inUnit) {
            const QString adjusted = adjustUnitInput(content, pos, QStringLiteral(u"\u2212"));
            if (!adjusted.isEmpty())
                insertVerbatim(adjusted);
            return;
        }
        if (!settings->autoAns && isOnlyMinusSigns(content))
            return;
        if (isMinusSign(previous) || previous == u'^')
            return;
        insert(spaceTypedOperator(content, pos, QStringLiteral(u"\u2212")));
        return;
    case Qt::Key_Slash:
        if (inUnit) {
            const QString adjusted = adjustUnitInput(content, pos, QStringLiteral("/"));
            if (!adjusted.isEmpty())
                insertVerbatim(adjusted);
            return;
        }
        break;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        if (key == Qt::Key_Plus || op == u'+') {
            if (isSignOperator(previous) || previous == u'^')
                return;
            insert(spaceTypedOperator(content, pos, QStringLiteral("+")));
            return;
        }
        if (isSignOperator(previous) || previous == u'^' || previous == u'=')
            return;
        insert(spaceTypedOperator(content, pos, QStringLiteral("=")));
        return;
    case Qt::Key_At:
        insert(QStringLiteral(u"\u00B0"));
        return;
    default:
        break;
    }

    // The default row.
    QString base = typed;
    if (!commandModifier && typed.contains(u'?') && !::isInsideComment(content, pos))
        base = commentMarkerAt(content, pos);
    QString result = spaceTypedOperator(content, pos, base);
    if (inUnit) {
        result = adjustUnitInput(content, pos, result);
        if (result.isEmpty())
            return;
    }
    if (!result.isEmpty() && result != eventText)
        insert(result);
    else if (typed.isEmpty())
        QPlainTextEdit::keyPressEvent(event);
    else
        insert(result.isEmpty() ? typed : result);
}

void Editor::moveOverSpacedOperators(QKeyEvent *event)
{
    const bool right = event->key() == Qt::Key_Right;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool wordMove = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString content = text();
    QTextCursor cursor = textCursor();
    const QTextCursor::MoveMode mode = shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;

    // The target of a jump over a spaced operator next to position p, or -1.
    auto jumpTarget = [&content, right](int p) {
        if (right) {
            if (const int n = spacedOperatorLengthAfter(content, p))
                return p + n;
            if (p > 0) {
                if (const int n = spacedOperatorLengthAfter(content, p - 1))
                    return p - 1 + n;
            }
        } else {
            if (const int n = spacedOperatorLengthBefore(content, p))
                return p - n;
            if (p < content.size()) {
                if (const int n = spacedOperatorLengthBefore(content, p + 1))
                    return p + 1 - n;
            }
        }
        return -1;
    };

    auto finish = [this] {
        checkMatching();
        if (textCursor().hasSelection())
            checkSelectionAutoCalc();
    };

    const int start = cursor.position();
    if (!wordMove && (shift || !cursor.hasSelection())) {
        const int target = jumpTarget(start);
        if (target >= 0) {
            cursor.setPosition(target, mode);
            setTextCursor(cursor);
            finish();
            return;
        }
    }

    QPlainTextEdit::keyPressEvent(event);
    if (wordMove) {
        cursor = textCursor();
        const int moved = cursor.position();
        int target = -1;
        if (moved == start) {
            target = jumpTarget(start);
        } else {
            int length = 0;
            const int span = spacedOperatorSpanAt(content, moved, &length);
            if (span >= 0) {
                if (right)
                    target = start < span ? span : span + length;
                else
                    target = span + length < start ? span + length : span;
            }
        }
        if (target >= 0 && target != moved) {
            cursor.setPosition(target, mode);
            setTextCursor(cursor);
        }
    }
    finish();
}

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

void Editor::inputMethodEvent(QInputMethodEvent *event)
{
    const Settings *settings = Settings::instance();
    QTextCursor cursor = textCursor();
    const bool replaces = event->replacementLength() != 0 || event->replacementStart() != 0;
    const int affected = replaces ? cursor.position() + event->replacementStart() : cursor.selectionStart();
    const QString content = text();
    if (!settings->automaticInputAdjustments || ::isInsideComment(content, affected)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
    QString commit = normalizeInsertedText(event->commitString());
    const QString preedit = normalizeInsertedText(event->preeditString());

    // A commit or a replacement is typing, in one undo step.
    const bool typing = !event->commitString().isEmpty() || event->replacementLength() != 0;
    const TypingScope scope(typingInProgress, typing, cursor);

    const int pos = cursor.position();
    const bool selection = cursor.hasSelection();
    const bool inUnit = ::isInsideUnitBrackets(content, pos);
    const int previousIndex = lastNonBlankIndexBefore(content, pos);
    const QChar previous = previousIndex >= 0 ? content.at(previousIndex) : QChar();
    auto clearPreedit = [this] {
        QInputMethodEvent empty;
        QPlainTextEdit::inputMethodEvent(&empty);
    };
    auto allOperands = [settings](const QString &s) {
        return std::all_of(s.cbegin(), s.cend(), [settings](QChar ch) { return isOperandCharacter(ch, settings->autoAns); });
    };

    // The start of the expression takes operands only.
    if (!selection && onlyBlanksBefore(content, pos)) {
        if (!commit.isEmpty()) {
            if (!allOperands(commit))
                return;
        } else if (!allOperands(preedit)) {
            clearPreedit();
            return;
        }
    }

    // A pending dead circumflex is never shown. After a superscript
    // exponent it acts at once as a typed caret does.
    if (commit.isEmpty() && isAllCaretVariants(preedit)) {
        if (isCaretVariant(previous)) {
            clearPreedit();
            return;
        }
        if (!inUnit && !selection && isSuperscriptCharacter(previous) && caretAfterSuperscriptExponent()) {
            imeAfterOperand = false;
            return;
        }
        imeAfterOperand = !(inUnit && !endsUnitOperand(previous));
        return;
    }

    // A committed caret only follows an operand; after a superscript
    // exponent it acts as a typed caret does.
    if (isAllCaretVariants(commit)) {
        if (inUnit && !endsUnitOperand(previous))
            return;
        if (!inUnit && !selection && isSuperscriptCharacter(previous)) {
            if (caretAfterSuperscriptExponent())
                imeAfterOperand = false;
            return;
        }
        if (isSignOperator(previous) || isCaretVariant(previous) || isSuperscriptCharacter(previous))
            return;
    }

    // A digit or minus after a caret or a superscript exponent becomes a
    // superscript.
    const bool commandModifier =
        QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (commit.size() == 1 && !selection && !commandModifier) {
        const QChar c = commit.at(0);
        const bool minus = isMinusSign(c) || c == Glyph::superscriptMinus;
        if (c.isDigit() || minus) {
            const QChar q = previousIndex >= 0 ? lastNonBlankCharBefore(content, previousIndex) : QChar();
            const bool caretOpen = isCaretVariant(previous) || isAllCaretVariants(preedit) || imeAfterOperand;
            const bool superscriptBefore = isSuperscriptDigit(previous) || previous == Glyph::superscriptMinus;
            if (inUnit && (isAllCaretVariants(preedit) || imeAfterOperand) && !isCaretVariant(previous)
                && !endsUnitOperand(previous))
                return;
            if (caretOpen || superscriptBefore) {
                if (minus
                    && !(caretOpen && !superscriptBefore
                         && (!isCaretVariant(previous) || !isSuperscriptCharacter(q))))
                    return;
                const QChar sup = minus ? QChar(Glyph::superscriptMinus) : superscriptDigitOf(c);
                if (!sup.isNull()) {
                    if (isCaretVariant(previous))
                        applyTextEdit(TextEdit{previousIndex, pos, QString(sup), previousIndex + 1});
                    else
                        applyTextEdit(TextEdit{pos, pos, QString(sup), pos + 1});
                    imeAfterOperand = false;
                    return;
                }
            }
        }
    }

    // Any committed text ends the wait for an input-method exponent.
    if (!commit.isEmpty())
        imeAfterOperand = false;

    // A lone minus where no minus may stand.
    if (commit.size() == 1 && isMinusSign(commit.at(0)) && !inUnit) {
        if ((!settings->autoAns && isOnlyMinusSigns(content))
            || (isMinusSign(previous) && !::followsOperandMinus(content, pos)) || previous == u'^')
            return;
    }

    // The unit-bracket filter.
    if (inUnit && !commit.isEmpty()) {
        commit = adjustUnitInput(content, pos, commit);
        if (commit.isEmpty())
            return;
    }

    // The commit, adjusted or as it came, goes to the text.
    if (commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
    } else {
        QInputMethodEvent adjusted(event->preeditString(), event->attributes());
        adjusted.setCommitString(commit, event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&adjusted);
    }
}

void Editor::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString pasted = source->text();
    static const QRegularExpression lineBreakRegex(QStringLiteral(u"[\\n\\r\\x{0085}\\x{2028}\\x{2029}]"));
    if (!pasted.contains(lineBreakRegex) && ::isInsideComment(text(), textCursor().selectionStart())) {
        insert(pasted);
        return;
    }
    QStringList lines;
    for (const QString &line : pasted.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    if (lines.isEmpty())
        return;
    if (lines.size() == 1) {
        insert(lines.constFirst());
        return;
    }
    emit bulkEvaluationStarted();
    for (const QString &line : std::as_const(lines)) {
        insert(line);
        evaluate();
        // A line that did not enter the history stays in the editor, neither
        // emptied nor selected; it must not run into the next line.
        const QTextCursor after = textCursor();
        const bool replaced = after.hasSelection() && after.selectionStart() == 0
            && after.selectionEnd() == int(text().size());
        if (!text().isEmpty() && !replaced)
            setPlainText(QString());
    }
    emit bulkEvaluationFinished();
}

void Editor::doSetTextCursor(const QTextCursor &cursor)
{
    if (typingInProgress) {
        if (QTextLayout *layout = cursor.block().layout())
            layout->clearLayout();
    }
    QPlainTextEdit::doSetTextCursor(cursor);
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
    if (thickCursor && frameColor.isValid() && cursorBlinkingEnabled) {
        const int flash = QApplication::cursorFlashTime();
        cursorBlinkTimer->start(flash > 0 ? qMax(1, flash / 2) : 500);
    } else {
        cursorBlinkTimer->stop();
    }
    viewport()->update(thinCursorRect());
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

void Editor::insert(const QString &insertion)
{
    const QTextCursor cursor = textCursor();
    const QString content = text();
    const int start = cursor.selectionStart();
    if (!Settings::instance()->automaticInputAdjustments || ::isInsideComment(content, start)) {
        insertVerbatim(insertion);
        return;
    }
    QString adjusted = normalizeInsertedText(insertion);
    const QString trimmed = adjusted.trimmed();
    if (::isInsideUnitBrackets(content, start)) {
        adjusted = adjustUnitInput(content, start, adjusted);
        if (adjusted.isEmpty())
            return;
    }
    if ((isAllCaretVariants(adjusted) || isAllCaretVariants(trimmed))
        && isCaretVariant(lastNonBlankCharBefore(content, start)))
        return;
    insertVerbatim(adjusted);
}

void Editor::insertVerbatim(const QString &insertion)
{
    insertPlainText(insertion);
    adjustHeight();
}

void Editor::applyTextEdit(const TextEdit &edit)
{
    Q_ASSERT(edit.start <= edit.end);
    QTextCursor cursor = textCursor();
    cursor.setPosition(edit.start);
    cursor.setPosition(edit.end, QTextCursor::KeepAnchor);
    cursor.insertText(edit.text);
    cursor.setPosition(edit.cursor);
    setTextCursor(cursor);
    adjustHeight();
}

void Editor::insertConstant(const QString &constantText)
{
    QString value = constantText;
    if (Settings::radixCharacter() == ',')
        value.replace(QLatin1Char('.'), QLatin1Char(','));
    value = ExpressionDisplay::insertNoBreakSpaceBeforeUnit(value);
    if (!value.isNull())
        insert(value);
    cancelConstantCompletion();
}

// ---- typing helpers ---------------------------------------------------------------------------------

QString Editor::spaceTypedOperator(const QString &text, int position, const QString &typed)
{
    return ::spaceTypedOperator(text, position, typed);
}

QString Editor::adjustUnitInput(const QString &text, int position, const QString &typed)
{
    return ::adjustUnitInput(text, position, typed);
}

bool Editor::endsWithExponentMarker(const QString &text, int position)
{
    return ::endsWithExponentMarker(text, position);
}

QChar Editor::typedOperatorCharacter(const QKeyEvent *event, const QString &typed)
{
    Q_ASSERT(event);
    return ::typedOperatorCharacter(event->key(), event->text(), typed);
}

void Editor::insertConversionTemplate()
{
    applyTextEdit(conversionTemplateEdit(text(), cursorPosition()));
}

void Editor::replaceMinusByConversionArrow()
{
    if (const std::optional<TextEdit> edit = minusToConversionEdit(text(), cursorPosition()))
        applyTextEdit(*edit);
}

void Editor::replaceMultiplicationByPower()
{
    if (const std::optional<TextEdit> edit = multiplicationToPowerEdit(text(), cursorPosition()))
        applyTextEdit(*edit);
}

bool Editor::convertCaretExponent(const QString &suffix)
{
    const std::optional<TextEdit> edit = caretExponentEdit(text(), cursorPosition(), suffix);
    if (edit)
        applyTextEdit(*edit);
    return edit.has_value();
}

bool Editor::reopenSuperscriptExponent(const QString &separator)
{
    const std::optional<TextEdit> edit = reopenSuperscriptEdit(text(), cursorPosition(), separator);
    if (edit)
        applyTextEdit(*edit);
    return edit.has_value();
}

bool Editor::caretAfterSuperscriptExponent()
{
    const std::optional<TextEdit> edit = superscriptToCaretPowerEdit(text(), cursorPosition());
    if (edit)
        applyTextEdit(*edit);
    return edit.has_value();
}

bool Editor::insertAfterSuperscriptExponent(const QString &insertion, const QString &alternative)
{
    const std::optional<TextEdit> edit = afterSuperscriptEdit(text(), cursorPosition(), insertion, alternative);
    if (edit)
        applyTextEdit(*edit);
    return edit.has_value();
}

bool Editor::typeSuperscriptExponent(QKeyEvent *event, const QString &typed)
{
    Q_ASSERT(event);
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (textCursor().hasSelection() || typed.size() != 1)
        return false;
    const std::optional<TextEdit> edit = superscriptExponentEdit(text(), cursorPosition(), typed.at(0));
    if (edit)
        applyTextEdit(*edit);
    return edit.has_value();
}

void Editor::insertParenthesis()
{
    const QString content = text();
    const int pos = cursorPosition();
    const QString inserted = onlyBlanksAfter(content, pos) ? QStringLiteral("()") : QStringLiteral("(");
    applyTextEdit(TextEdit{pos, pos, inserted, pos + 1});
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

void Editor::autoCalc()
{
    if (autoCalcEnabled)
        emitAutoCalcPreview(previewWholeText(*evaluator, text(), cursorPosition()));
}

void Editor::autoCalcSelection(const QString &custom)
{
    if (autoCalcEnabled)
        emitAutoCalcPreview(previewSelection(*evaluator, custom.isNull() ? textCursor().selectedText() : custom));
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

// ---- bracket matching ---------------------------------------------------------------------------------

void Editor::checkMatching()
{
    if (Settings::instance()->syntaxHighlighting)
        restartTimer(matchingTimer);
}

void Editor::doMatchingPar()
{
    setExtraSelections({});
    if (!Settings::instance()->syntaxHighlighting)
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
QChar openingPartner(QChar close)
{
    return close == u')' ? u'(' : close == u']' ? u'[' : close == u'}' ? u'{' : QChar();
}
QChar closingPartner(QChar open)
{
    return open == u'(' ? u')' : open == u'[' ? u']' : open == u'{' ? u'}' : QChar();
}
} // namespace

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
    if (p < 0 || p >= content.size() || closingPartner(content.at(p)).isNull())
        return;
    QList<QChar> expected{closingPartner(content.at(p))};
    for (int i = p + 1; i < content.size(); ++i) {
        const QChar ch = content.at(i);
        if (!closingPartner(ch).isNull()) {
            expected.append(closingPartner(ch));
        } else if (!openingPartner(ch).isNull()) {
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
    const int n = Settings::instance()->automaticInputAdjustments && !cursor.hasSelection()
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
    const int n = Settings::instance()->automaticInputAdjustments && !cursor.hasSelection()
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
    const TokenList tokens = tokenizeForCompletion(*evaluator, content, inUnit);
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

QStringList Editor::completionItemTexts(const QString &prefix, bool inUnit) const
{
    const Settings *settings = Settings::instance();
    QSet<QString> taken;
    QStringList result;

    if (inUnit) {
        QHash<QString, QString> userUnitDescriptions;
        for (const UserUnit &unit : evaluator->userUnits())
            userUnitDescriptions.insert(unit.name, unit.description.trimmed());
        const QString micro = QStringLiteral(u"\u00B5");
        QStringList group;
        for (const QString &name : evaluator->allUnitNames()) {
            const bool matches = name.startsWith(prefix)
                || (prefix.startsWith(u'u') && name.startsWith(micro) && name.mid(1).startsWith(prefix.mid(1)));
            if (!matches || name == u"uas" || taken.contains(name))
                continue;
            taken.insert(name);
            QString description;
            if (userUnitDescriptions.contains(name)) {
                description = userUnitDescriptions.value(name);
                if (description.isEmpty())
                    description = tr("User unit");
            } else {
                description = Units::unitDisplayName(name);
                if (description.isEmpty())
                    description = tr("Unit");
                else if (Units::isTranslatableUnitName(description))
                    description = QCoreApplication::translate("Editor", description.toUtf8().constData());
            }
            group.append(name + u':' + description);
        }
        group.sort(Qt::CaseSensitive);
        return group;
    }

    if (settings->autoCompletionBuiltInFunctions) {
        FunctionRepo *repo = FunctionRepo::instance();
        QStringList group;
        for (const QString &identifier : repo->getAsciiIdentifiers()) {
            if (!identifier.startsWith(prefix))
                continue;
            taken.insert(identifier);
            const Function *function = repo->find(identifier);
            group.append(function ? identifier + u':' + function->name() : identifier);
        }
        group.sort(Qt::CaseSensitive);
        result += group;
    }

    QStringList variables;
    for (const Variable &variable : evaluator->variables()) {
        const bool wanted = variable.type == Variable::UserDefined ? settings->autoCompletionUserVariables
                                                                   : settings->autoCompletionBuiltInVariables;
        if (!wanted || !variable.identifier.startsWith(prefix) || taken.contains(variable.identifier))
            continue;
        taken.insert(variable.identifier);
        QString description;
        if (variable.type == Variable::UserDefined && Evaluator::isGlobalVariable(variable.identifier)) {
            description = NumberFormatting::formatQuantity(variable.value);
        } else {
            description = variable.description.trimmed();
            if (description.isEmpty())
                description = NumberFormatting::formatQuantity(variable.value);
        }
        variables.append(QStringLiteral("%1:%2").arg(variable.identifier, description));
    }
    variables.sort(Qt::CaseSensitive);
    result += variables;

    if (settings->autoCompletionUserFunctions) {
        QStringList functions;
        for (const UserFunction &function : evaluator->userFunctions()) {
            if (!function.name.startsWith(prefix))
                continue;
            QString description = function.description.trimmed();
            if (description.isEmpty())
                description = tr("User function");
            functions.append(QStringLiteral("%1:%2").arg(function.name, description));
        }
        functions.sort(Qt::CaseSensitive);
        result += functions;
    }
    return result;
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

TokenList Editor::tokenizeForCompletion(const Evaluator &evaluator, const QString &text, bool closeBracket)
{
    return ::tokenizeForCompletion(evaluator, text, closeBracket);
}

bool Editor::isWaylandPopupPlatform()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        && QLibraryInfo::version() >= QVersionNumber(6, 6);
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
