#include "editor.h"

#include "appearance/colorutils.h"
#include "constantcompletion.h"
#include "editorcompletion.h"
#include "editortext.h"
#include "evaluator.h"
#include "functionrepo.h"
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
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>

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
    // 1. The editor's own session until the main window sets one.
    ownSession = std::make_unique<Session>();
    session = ownSession.get();
    if (session->hasDeferredLoader())
        session->loadIfDeferred();
    evaluator = session->evaluator.get();
    historyIndex = 0;

    // 2. Children.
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

    // 3. Flags and key bindings.
    const Settings *settings = Settings::instance();
    cursorBlinkingEnabled = settings->cursorBlinking;
    thickCursor = true;
    historyNavigationEnabled = true;
    refreshKeyBindings();

    // 4. Widget set-up.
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

    // 5. Connections, in this order.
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

    // 6. Size.
    adjustSize();
    adjustHeight();
}

Editor::~Editor()
{
    // The highlighter reads the evaluator of a session; it goes first so that
    // it never outlives the editor's own session.
    delete highlighter;
    highlighter = nullptr;
    ownSession.reset();
}

// ---- text and cursor ----------------------------------------------------------------

QString Editor::text() const
{
    return toPlainText();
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
    if (historyIndex == history.size())
        draftText = text();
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
        if (ch == u'\u00D7' || isMultiplicationSign(ch))
            out += u'*';
        else if (isDivisionSign(ch) || ch == u'\u29F8')
            out += u'/';
        else if (isMinusSign(ch))
            out += u'-';
        else if (ch == u'\u2192')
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
    // The constant search controller exists only while its popup is open.
    return constantCompletion != nullptr;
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
    if (changed)
        adjustHeight();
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
        if (completion->isPopupVisible()) {
            switch (keyEvent->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                event->accept();
                return true;
            default:
                break;
            }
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
    // 1-2. An open completion popup sees the key first.
    if (completion->isPopupVisible())
        autoCompleteTimer->stop();
    if (completion->filterKeyPress(event))
        return;

    // 3-4. The editor's own actions, in id order.
    updateActionStates();
    for (auto it = keyBindingActions.constBegin(); it != keyBindingActions.constEnd(); ++it) {
        if (it.value()->isEnabled() && KeyBindings::matches(it.value()->shortcuts(), event)) {
            triggerKeyBinding(it.key());
            event->accept();
            return;
        }
    }

    // 5-8. The standard edit commands.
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

    // 9. Printable text is typed as one undo step.
    const bool printable = producesPrintableText(event);
    const TypingScope scope(typingInProgress, printable, textCursor());

    // 10. Cursor movement pauses the preview.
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

    // 11. Keys with a fixed meaning.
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

    // 12. Editing keys and typing.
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
    // The typing rules take printable keys; until they are in place the
    // plain text edit types them.
    QPlainTextEdit::keyPressEvent(event);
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
    QAbstractScrollArea *popup = completion->isPopupVisible() ? completion->popupView() : nullptr;
    if (popup && event->angleDelta().y() != 0) {
        QScrollBar *bar = popup->verticalScrollBar();
        bar->setValue(bar->value() - event->angleDelta().y() / 8);
    } else if (popup && event->pixelDelta().y() != 0) {
        QScrollBar *bar = popup->verticalScrollBar();
        bar->setValue(bar->value() - event->pixelDelta().y() / 8);
    } else if (!popup) {
        if (event->angleDelta().y() > 0)
            historyBack();
        else if (event->angleDelta().y() < 0)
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

void Editor::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
}

void Editor::inputMethodEvent(QInputMethodEvent *event)
{
    const bool saved = typingInProgress;
    typingInProgress = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    QPlainTextEdit::inputMethodEvent(event);
    typingInProgress = saved;
}

void Editor::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        insert(source->text());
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
    const QString adjusted =
        Settings::instance()->automaticInputAdjustments ? normalizeInsertedText(insertion) : insertion;
    insertPlainText(adjusted);
    adjustHeight();
}

void Editor::insertConstant(const QString &constantText)
{
    insert(constantText);
    cancelConstantCompletion();
}

void Editor::showConstantCompletion()
{
    if (constantCompletion)
        return;
    autoCompleteTimer->stop();
    completion->doneCompletion();
    // The search list is filled from the constants catalogue; without it
    // there is nothing to search and no popup opens.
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
    // The preview has nothing to show yet.
    emitAutoCalcDisabled();
}

void Editor::autoCalcSelection(const QString &custom)
{
    Q_UNUSED(custom);
    emitAutoCalcDisabled();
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

void Editor::triggerAutoComplete()
{
    if (suppressNextCompletion) {
        suppressNextCompletion = false;
        return;
    }
    // No candidate list is built yet, so there is nothing to offer.
}

void Editor::autoComplete(const QString &chosen)
{
    if (chosen.isEmpty())
        return;
    suppressNextCompletion = true;
    insert(chosen);
}

void Editor::stopAutoCompletion()
{
    autoCompleteTimer->stop();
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
