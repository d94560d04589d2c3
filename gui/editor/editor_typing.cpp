// The editor's insertion operations and the typing operations named by its
// interface: inserting text as typed (normalised and unit-filtered) or
// verbatim, applying a TextEdit of the typing rules, inserting a constant,
// and the exponent and conversion operations at the cursor. The text logic
// behind them is in typingrules.h; here it meets the document.
#include "editor.h"

#include "editortext.h"
#include "expressiondisplay.h"
#include "settings.h"
#include "text/insertedtext.h"

#include <QKeyEvent>

// Works in a fixed order: the text is normalised, then filtered if it lands inside unit brackets,
// then checked for a repeated caret. The context is judged at the start of the selection, since
// the insertion replaces the selected text. Comments, and an editor with automatic adjustments
// off, get the text unchanged.
void Editor::insert(const QString &insertion)
{
    const QTextCursor cursor = textCursor();
    const QString content = text();
    const int start = cursor.selectionStart();
    if (!editorOptions.automaticInputAdjustments || ::isInsideComment(content, start)) {
        insertVerbatim(insertion);
        return;
    }
    QString adjusted = normalizeInsertedText(insertion);
    const QString trimmed = adjusted.trimmed();
    if (::isInsideUnitBrackets(content, start)) {
        adjusted = adjustUnitInput(content, start, adjusted);
        // When the unit filter leaves nothing, returning here keeps the document and any selection
        // as they were.
        if (adjusted.isEmpty())
            return;
    }
    // A caret variant directly after another, blanks between them aside, is dropped. The trimmed
    // form is tested too, so blanks around the inserted caret do not hide it.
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

// Replaces the characters from edit.start up to, not including, edit.end; equal values insert
// without removing anything. Both count in the text before the change, while edit.cursor counts in
// the text after it, which is why it is set after insertText.
void Editor::applyTextEdit(const TextEdit &edit)
{
    Q_ASSERT(edit.start <= edit.end);
    QTextCursor cursor = textCursor();
    cursor.setPosition(edit.start);
    cursor.setPosition(edit.end, QTextCursor::KeepAnchor);
    cursor.insertText(edit.text);
    cursor.setPosition(edit.cursor);
    // textCursor() gave a copy, so the editor's own cursor moves to the new place only through
    // this call.
    setTextCursor(cursor);
    adjustHeight();
}

// With a comma as radix character, "6.5" becomes "6,5" before the unit spacing is applied. The
// result goes through insert, so the adjustments for typed text apply to it as well. The constant
// completion is cancelled even when a null value inserts nothing.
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
    // The leading :: selects the free function; without it this method would call itself without
    // end.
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

// Hands the rule the key and its text instead of the event, so the rule itself does not depend on
// QKeyEvent.
QChar Editor::typedOperatorCharacter(const QKeyEvent *event, const QString &typed)
{
    Q_ASSERT(event);
    return ::typedOperatorCharacter(event->key(), event->text(), typed);
}

void Editor::insertConversionTemplate()
{
    applyTextEdit(conversionTemplateEdit(text(), cursorPosition()));
}

// Without an edit from the rule the document stays untouched, and the caller is not told.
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

// The result says whether an edit was applied, so a caller can handle the key in another way on
// false. The superscript operations below report in the same manner.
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

// Shift does not stop the operation, but Control, Alt and Meta do. A selection is refused because
// the edit is worked out from the cursor position alone, and the size check ensures that
// typed.at(0) exists. The event is read but neither accepted nor ignored here.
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

// The closing bracket is added only when nothing but blanks follows: "sin" with the cursor at 3
// becomes "sin()", while "2+3" with the cursor at 0 becomes "(2+3". Either way the cursor ends
// right after the opening bracket, at pos + 1. The edit's range is empty, so selected text is not
// replaced.
void Editor::insertParenthesis()
{
    const QString content = text();
    const int pos = cursorPosition();
    const QString inserted = onlyBlanksAfter(content, pos) ? QStringLiteral("()") : QStringLiteral("(");
    applyTextEdit(TextEdit{pos, pos, inserted, pos + 1});
}
