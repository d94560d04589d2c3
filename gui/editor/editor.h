// The expression editor: the input widget of a calculator pane.
//
// An Editor is a plain-text edit in which the user types one calculation at
// a time. It keeps its height to at most five visual lines (a text of five
// lines or fewer never scrolls vertically), zooms its font within 8 to 96
// points, binds its own key-binding actions (history recall, constant
// search, zoom and result scrolling requests), recalls earlier expressions
// of its session, marks matching brackets and blinks its own painted caret.
// While automatic input adjustments are on, typed, composed, pasted and
// inserted text passes the typing rules (text logic in typingrules.h): typed
// operators are spaced, impossible operator sequences refused, caret
// exponents become superscripts, unit brackets filter their characters, and
// a paste of several lines evaluates them one by one. The expression text
// reads left to right in every language; under a right-to-left interface
// only the widget's frame is mirrored. The main window connects to its
// signals and configures it through its setters; the settings it reads,
// among them the evaluation context its previews, scans and recalled
// expressions are made under, come as one EditorOptions value, handed when
// it is made and again by the settings owner whenever the settings change
// (the editor never reads the settings record itself).
//
// Invariants:
// - `session` is never null: without a session set, the editor works for
//   its own empty session; `evaluator` is always that session's evaluator.
// - 0 <= historyIndex <= history.size(); historyIndex == history.size()
//   while no history entry is recalled.
// - The timers, the completion controller and the highlighter are children
//   of the editor; the constant search controller exists only while its
//   popup is open.
// - Every printable key is one undo step.
// - A line longer than SyntaxHighlighter::LongBlockLength is coloured only
//   around the part the view shows (and the cursor, when it is near), with
//   a margin on either side (colouredRangeOf); a scroll or a resize that shows more of it
//   colours it again (colourShownParts), so what is on screen is always
//   coloured and a keystroke costs what is near it.
// - The text's layout is measured (the height, the cursor kept visible, the
//   caret's place) only while no typed edit is open: inside a typed key's
//   undo block the document has not yet handed its change to the layout,
//   whose lines still hold the text before the key; what is asked for then
//   runs once the block is closed.
// Error discipline: nothing fails; a refused key is accepted and changes
// nothing. GUI thread only.
#pragma once

#include "appearance/colorscheme.h"
#include "autocalcpreview.h"
#include "historyentry.h"
#include "keybindingoverrides.h"
#include "quantity.h"
#include "settings.h"
#include "syntaxhighlighter.h"
#include "token.h"
#include "typingrules.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include <QHash>

class ConstantCompletion;
class PreviewWorker;
class EditorCompletion;
class Evaluator;
class Variable;
struct CompletionName;
struct CompletionRow;
struct CompletionSourceKey;
class QAction;
class QKeyEvent;
class QMimeData;
class QPainter;
class QTextBlock;
class QTimer;
class Session;

// The settings an editor reads. Fields are named after the record's and
// start at the record's defaults (Settings::recordDefaults), so a changed
// default reaches every widget.
struct EditorOptions {
    // What its highlighter reads.
    HighlightOptions highlight;
    bool automaticInputAdjustments = Settings::recordDefaults().automaticInputAdjustments;
    // 1: classic, else modern.
    int editorDisplayStyle = Settings::recordDefaults().editorDisplayStyle;
    bool autoAns = Settings::recordDefaults().autoAns;
    // 0: Up and Down move the cursor; 1: they recall history; 2: as 1 only
    // in a one-line text.
    int upDownArrowBehavior = Settings::recordDefaults().upDownArrowBehavior;
    bool autoCompletionAcceptWithEnter = Settings::recordDefaults().autoCompletionAcceptWithEnter;
    bool autoCompletionBuiltInFunctions = Settings::recordDefaults().autoCompletionBuiltInFunctions;
    bool autoCompletionBuiltInVariables = Settings::recordDefaults().autoCompletionBuiltInVariables;
    bool autoCompletionUserFunctions = Settings::recordDefaults().autoCompletionUserFunctions;
    bool autoCompletionUserVariables = Settings::recordDefaults().autoCompletionUserVariables;
    // Read when the editor is made; setCursorBlinkingEnabled changes it later.
    bool cursorBlinking = Settings::recordDefaults().cursorBlinking;
    KeyBindings::Overrides keyBindingOverrides = Settings::recordDefaults().keyBindingOverrides;

    // The record's fields of the same names.
    static EditorOptions fromRecord(const Settings &record);
    bool operator==(const EditorOptions &) const = default;
};

class Editor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Editor(QWidget *parent = nullptr, const EditorOptions &options = EditorOptions());
    ~Editor() override;

    // ---- the settings it reads ----
    const EditorOptions &options() const { return editorOptions; }
    // Takes the settings to read from now on; what they change shows at the
    // next rehighlight, refreshKeyBindings or refreshInputMode, as the
    // settings owner's steps call them.
    void setOptions(const EditorOptions &options);

    // ---- text and cursor ----
    QString text() const;
    int cursorPosition() const;
    // Moves the cursor to position (clamped to the text), no selection.
    void setCursorPosition(int position);
    // Replaces the text (normalised while input adjustments are on).
    void setText(const QString &text);

    // ---- configuration by the main window ----
    // Works for session (null: the editor's own session).
    void setSession(Session *session);
    void setAutoCalcEnabled(bool enabled) { autoCalcEnabled = enabled; }
    void setAutoCompletionEnabled(bool enabled) { autoCompletionEnabled = enabled; }
    bool isAutoCompletionEnabled() const { return autoCompletionEnabled; }
    // The completion popup or the constant search popup is on screen.
    bool hasVisibleCompletionPopup() const;
    void setCursorBlinkingEnabled(bool enabled);
    void setThickCursor(bool thick);
    // False while a history entry is being edited: the recall and zoom
    // actions are disabled.
    void setHistoryEditing(bool enabled);
    void markEscapePressed() { autoCalcPaused = true; }
    void setFrameColor(const QColor &color, bool highlight);
    // The frame colour and highlight, kept without restyling: the next
    // styling takes them (a pane sets them before its editor is first styled).
    void presetFrameColor(const QColor &color, bool highlight);
    void setBackgroundColors(const QColor &background, const QColor &window);
    void setColorScheme(const ColorScheme &scheme);
    void setCompletionColors(const QColor &background, const QColor &text, const QColor &hoverBackground,
                             const QColor &hoverText, const QColor &selectedBackground,
                             const QColor &selectedText, const QColor &border, int radius,
                             const QColor &iconFill, const QColor &iconCross);
    // The selection colour of the own painting (used when valid) and the
    // current-line colour; stored for the painting, nothing is repainted.
    void setSelectionColors(const QColor &selection, const QColor &currentLine);

    // ---- commands ----
    // Wraps the selection (or the whole text) in parentheses.
    void wrapSelection();
    // Removes a spaced operator before the cursor as one unit, else one character.
    void deleteBackward();
    // Removes a spaced operator after the cursor as one unit, else one character.
    void deleteForward();
    // The name of the function, variable or unit at or before the cursor, or "".
    QString helpTopicAtCursor();
    // Completion entries ("name:description") for names starting with prefix:
    // unit names inside unit brackets, else functions, variables and user
    // functions as the settings allow; built afresh from the catalogues and
    // the evaluator on every call.
    QStringList completionItemTexts(const QString &prefix, bool inUnit) const;
    void updateActionStates();
    void updateHeight();
    void adjustHeight();
    void restartCursorBlink();
    void stopCursorBlink();
    // The painted 2-pixel caret; invalid when the cursor has no height.
    QRect thinCursorRect() const;
    // Stops the completion and gives the editor the focus.
    void stopAutoCompletion();

    // ---- identifier completion (editorcompletion.h) ----
    // The completion popup is visible and the key is one of its keys
    // (Escape, Tab, Backtab, Return, Enter, Home, End, Up, Down, Page Up,
    // Page Down): no application shortcut may take it.
    bool isCompletionNavigationKey(const QKeyEvent *event) const;
    // Fills, sizes, places and shows the completion popup for the
    // "name:description" entries (entries without ':' make no row), sorted
    // by name and then description: the list built afresh, as typing's
    // narrowed list must equal it.
    void fillCompletionPopup(const QStringList &candidates);
    void stopAutoCompleteTimer();
    // A text change waits for its completion on the next pass of the event loop.
    bool isAutoCompletePending() const;
    // The list was dismissed for the current text and cursor position: a
    // trigger for exactly these shows nothing until the next edit.
    void rememberDismissedCompletion();
    void emitAutoCalcDisabled();
    // The expression of a history entry as recalled into an editor with or
    // without automatic input adjustments.
    static QString historyEntryText(const QString &expression, bool automaticInputAdjustments);
    // The expression of the copied history entry at index, written for the
    // number format of the moment (its meaning kept when the format changed
    // since it was computed).
    QString recalledExpression(int index) const;

    // ---- text tests shared with the typing rules and the main window ----
    static bool isInsideComment(const QString &text, int position);
    static bool isInsideUnitBrackets(const QString &text, int position);
    static bool endsWithOperand(const QString &text, int position);
    static bool followsOperandMinus(const QString &text, int position);
    static bool isInsideExponent(const QString &text, int index);
    static bool isSpacedOperator(const QString &three);
    static bool hasSpacedOperatorBefore(const QString &text, int position);
    static bool hasSpacedOperatorAfter(const QString &text, int position);
    static int spacedOperatorLengthBefore(const QString &text, int position);
    static int spacedOperatorLengthAfter(const QString &text, int position);
    static int spacedOperatorSpanAt(const QString &text, int position, int *length);
    static TokenList tokenizeForCompletion(const Evaluator &evaluator, const QString &text, bool closeBracket,
                                           const EvalContext &context);

    // ---- automatic input adjustments ----
    // What a typed one-character operator becomes at position.
    static QString spaceTypedOperator(const QString &text, int position, const QString &typed);
    // The typed string as it may enter between unit brackets; empty to refuse.
    static QString adjustUnitInput(const QString &text, int position, const QString &typed);
    static bool endsWithExponentMarker(const QString &text, int position);
    // The operator character of a key given its typed (normalised) text; null when none.
    static QChar typedOperatorCharacter(const QKeyEvent *event, const QString &typed);
    // Inserts S('→') and "[]", the cursor between the brackets.
    void insertConversionTemplate();
    // The spaced minus before the cursor becomes the conversion template.
    void replaceMinusByConversionArrow();
    // The spaced multiplication sign before the cursor becomes "^".
    void replaceMultiplicationByPower();
    // "^" and its digits before the cursor become superscripts plus suffix; true when done.
    bool convertCaretExponent(const QString &suffix);
    // The superscript exponent before the cursor becomes "^(n<separator>)"; true when done.
    bool reopenSuperscriptExponent(const QString &separator);
    // A caret after a superscript exponent: "x²" becomes "x^2^"; true when done.
    bool caretAfterSuperscriptExponent();
    // Inserts text (alternative after a digit base) right after a superscript exponent.
    bool insertAfterSuperscriptExponent(const QString &text, const QString &alternative);
    // A digit or minus typed after a caret or a superscript exponent; true when handled.
    bool typeSuperscriptExponent(QKeyEvent *event, const QString &typed);
    // "()" at the end of the text, else "(", the cursor right after "(".
    void insertParenthesis();

    // ---- popup helpers ----
    static bool isWaylandPopupPlatform();
    // Gives popup's window the anchor's window as transient parent (hiding
    // the popup first when that changes).
    static void ensurePopupTransientParent(QWidget *popup, QWidget *anchor);
    // The clear icon of the constant search field: a filled disc with a cross.
    static QPixmap clearIconPixmap(qreal devicePixelRatio, const QColor &fill, const QColor &stroke);

    QSize sizeHint() const override;

signals:
    void autoCalcMessageAvailable(const QString &message, AutoCalcMessageKind kind);
    void autoCalcQuantityAvailable(const Quantity &quantity);
    void autoCalcDisabled();
    void controlPageDownPressed();
    void controlPageUpPressed();
    void copySequencePressed();
    void pageDownPressed();
    void pageUpPressed();
    void returnPressed();
    void escapePressed();
    void shiftDownPressed();
    void shiftUpPressed();
    void shiftPageDownPressed();
    void shiftPageUpPressed();
    // Recall of earlier expressions began (the draft was put aside), and
    // recall came back to the draft.
    void historyRecallStarted();
    void historyRecallReturned();
    void bulkEvaluationStarted();
    void bulkEvaluationFinished();
    void constantSearchVisibilityChanged();
    void constantSearchFocusRequested();

public slots:
    void autoCalcSelection(const QString &custom = QString());
    void cancelConstantCompletion();
    void evaluate();
    void decreaseFontPointSize();
    void increaseFontPointSize();
    void insert(const QString &text);
    void insertConstant(const QString &text);
    void rehighlight();
    void updateHistory();
    void refreshAutoCalc();
    void refreshInputMode();
    void refreshKeyBindings();

protected slots:
    void autoCalc();
    void autoComplete(const QString &completion);
    void checkAutoCalc();
    void checkAutoComplete();
    void checkMatching();
    void checkSelectionAutoCalc();
    void doMatchingLeft();
    void doMatchingPar();
    void doMatchingRight();
    void historyBack();
    void historyForward();
    void triggerAutoComplete();
    void triggerEnter();
    void showConstantCompletion();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void insertFromMimeData(const QMimeData *source) override;
    void doSetTextCursor(const QTextCursor &cursor) override;

private:
    // The undo block and typing flag of one typed key or commit (editor_input.cpp).
    class TypingScope;

    // The part of the long block to colour, with a margin on either side:
    // the part last shown, joined by the cursor's neighbourhood when the two
    // meet; the cursor's alone before the view showed the block; recorded
    // as coloured.
    std::pair<int, int> colouredRangeOf(const QTextBlock &block);
    // Records the parts of long blocks the view shows now and colours again
    // each block whose shown part lies outside its coloured one.
    void colourShownParts();
    // Text index of the recall list, read from the session's entry the first
    // time it is asked for; index in [0, history.size()).
    const QString &storedRecall(int index) const;

    // Lays the text out left to right whatever the widget's direction.
    void keepTextLeftToRight();
    void triggerKeyBinding(const QString &id);
    void updateMatchingColors();
    void moveCursorToBlockEnd();
    // Left or Right over spaced operators; true when the key was handled.
    void moveOverSpacedOperators(QKeyEvent *event);
    // The typing rules for a key that reached them.
    void applyTypingRules(QKeyEvent *event, bool printable);
    // Inserts text at the cursor as it is (replacing a selection).
    void insertVerbatim(const QString &text);
    // Applies a text edit computed by the typing rules.
    void applyTextEdit(const TextEdit &edit);
    int heightAddition() const;
    // The height and the caret's place asked for while a typed edit was
    // open, now that it is closed.
    void runDeferredMeasurements();
    QTextCharFormat matchingBracketFormat() const;
    void markBrackets(int first, int second);

    // ---- completion (editor_completion.cpp) ----
    // Hands the stored popup colours to the completion controllers.
    void applyCompletionColors();
    // The rows of the popup: kind letters outside unit brackets.
    QString completionKindLetter(const QString &name) const;
    // Whether the list opens for the name before the cursor, with its rows
    // in display order.
    bool completionToShow(QList<CompletionRow> *rows, bool *inUnit);
    // What the prepared completion names depend on at the moment.
    CompletionSourceKey completionSourceKey(bool inUnit) const;
    // Every name the key's source offers (the prefix-free form of
    // completionItemTexts).
    QList<CompletionName> completionNames(const CompletionSourceKey &key) const;
    // The rows for prefix in display order, narrowed from the prepared
    // names (prepared again when their source changed).
    QList<CompletionRow> completionRows(const QString &prefix, bool inUnit);
    // The arguments of the function being defined replace the rows of
    // their names (as addArgumentCandidates does for entries).
    void addArgumentRows(const TokenList &tokens, const QString &prefix, bool inUnit,
                         QList<CompletionRow> *rows) const;
    // The description column of a name, as completionItemTexts writes it.
    QString completionDescription(const CompletionName &entry) const;
    QString variableCompletionDescription(const Variable &variable) const;
    QString userFunctionCompletionDescription(const QString &description) const;
    QString unitCompletionDescription(const QString &name) const;
    // The unit name as inserted between unit brackets: its symbol when it
    // has one and fits there.
    QString completedUnitName(const QString &content, int position, const QString &name) const;

    // ---- auto-calculation preview and painting (editor_paint.cpp) ----
    void emitAutoCalcPreview(const AutoCalcPreview &preview);
    // A preview of text takes the preview thread (previewworker.h): a long
    // line, or one after a preview that took long.
    bool previewsOffThread(const QString &text) const;
    // Hands the preview numbered number to the preview thread.
    void startPreviewJob(quint64 number, bool selection, const QString &text);
    // A preview came back from the preview thread: shown when it is the
    // latest one asked for.
    void takeFinishedPreview(quint64 number, const AutoCalcPreview &preview, qint64 elapsedMs);
    // Recomputes the derived colours and sets palettes and style sheets.
    void applyStyle();
    // The text edit's painting without its native caret, then the painted caret.
    void paintOwnPath(QPaintEvent *event);
    // Draws the group separators of one block into their letter-spacing gaps.
    void paintGroupSeparators(QPainter *painter, const QTextBlock &block, const QPointF &offset,
                              const QAbstractTextDocumentLayout::PaintContext &context) const;

    EditorOptions editorOptions;
    QMap<QString, QAction *> keyBindingActions;
    bool autoCalcEnabled = true;
    // The number of the latest preview asked for; a preview computed for an
    // earlier number is dropped.
    quint64 previewNumber = 0;
    // The last preview took longer than a keystroke may (previewBudgetMs).
    bool previewsSlow = false;
    // Made with the first preview that takes the preview thread.
    PreviewWorker *previewWorker = nullptr;
    bool typingInProgress = false;
    bool suppressNextCompletion = false;
    bool autoCompletionEnabled = true;
    EditorCompletion *completion = nullptr;
    QTimer *autoCompleteTimer = nullptr;
    QString dismissedCompletionText;
    int dismissedCompletionPosition = -1;
    ConstantCompletion *constantCompletion = nullptr;
    Evaluator *evaluator = nullptr;
    SyntaxHighlighter *highlighter = nullptr;
    // By block number: the part of each long block coloured last, and the
    // part the view showed last.
    QHash<int, std::pair<int, int>> colouredParts;
    QHash<int, std::pair<int, int>> shownParts;
    bool colouringShownParts = false;
    // The recall list: the expressions of the session's entries, oldest
    // first; a null text is one not read from the session yet (storedRecall).
    mutable QStringList history;
    QString draftText;
    int historyIndex = 0;
    QTimer *matchingTimer = nullptr;
    QTimer *cursorBlinkTimer = nullptr;
    bool cursorBlinkingEnabled = true;
    bool thickCursor = true;
    bool cursorVisible = false;
    bool historyNavigationEnabled = true;
    bool scrollable = false;
    bool adjustingHeight = false;
    // A measurement of the layout was asked for while a typed edit was open.
    bool measurementsPending = false;
    bool mouseSelecting = false;
    bool autoCalcPaused = false;
    bool imeAfterOperand = false;
    QColor backgroundColor;
    QColor windowColor;
    QColor frameColor;
    QColor matchingBackgroundColor;
    QColor matchingForegroundColor;
    std::array<QColor, 9> completionColors;
    int completionRadius = 0;
    std::optional<ColorScheme> colorSchemeOverride;
    bool highlightFrame = false;
    std::unique_ptr<Session> ownSession;
    Session *session = nullptr;
    QColor selectionColor;
    QColor currentLineColor;

};
