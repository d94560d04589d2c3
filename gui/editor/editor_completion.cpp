// The completion side of the Editor: when the identifier completion list
// opens and what it offers, the insertion of an accepted name, and the
// opening of the constant search. The popups themselves live in
// editorcompletion.cpp and constantcompletion.cpp.
#include "editor.h"

#include "constantcompletion.h"
#include "editorcompletion.h"
#include "editortext.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "lookalike.h"
#include "settings.h"
#include "unitnotation.h"
#include "units.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr QStringView PiName = u"pi";
constexpr QStringView PiSymbol = u"\u03C0";

// The name being typed at a cursor position: the text before it, whether
// it lies between unit brackets, its tokens and the last name token.
struct TypedName {
    QString before;
    bool inUnit = false;
    TokenList tokens;
    qsizetype tokenIndex = -1;

    const Token &token() const { return tokens.at(tokenIndex); }
};

// The name being typed before position; false when the text before it does
// not tokenize or holds no name token.
bool findTypedName(const Evaluator &evaluator, const QString &content, int position, TypedName *typed)
{
    Q_ASSERT(typed);
    typed->before = content.left(position);
    typed->inUnit = Editor::isInsideUnitBrackets(content, position);
    typed->tokens = Editor::tokenizeForCompletion(evaluator, typed->before, typed->inUnit);
    if (!typed->tokens.valid || typed->tokens.isEmpty())
        return false;
    const Token *token = lastCompletionToken(typed->tokens, int(typed->before.size()));
    if (!token)
        return false;
    typed->tokenIndex = token - typed->tokens.constData();
    return true;
}

// The popup colour set among the editor's nine completion colours.
PopupColors popupColorsOf(const std::array<QColor, 9> &colors, int radius)
{
    return PopupColors{colors[0], colors[1], colors[2], colors[3], colors[4], colors[5], colors[6], radius};
}

} // namespace

bool Editor::isCompletionNavigationKey(const QKeyEvent *event) const
{
    Q_ASSERT(event);
    if (!completion || !completion->isPopupVisible())
        return false;
    return isCompletionPopupKey(event->key());
}

void Editor::stopAutoCompleteTimer()
{
    autoCompleteTimer->stop();
}

void Editor::rememberDismissedCompletion()
{
    dismissedCompletionText = text();
    dismissedCompletionPosition = cursorPosition();
}

void Editor::applyCompletionColors()
{
    const PopupColors colors = popupColorsOf(completionColors, completionRadius);
    completion->setColors(colors);
    if (constantCompletion)
        constantCompletion->setColors(colors, completionColors[7], completionColors[8]);
}

// Decides whether the list opens for the name before the cursor and what it offers.
void Editor::triggerAutoComplete()
{
    if (suppressNextCompletion) {
        suppressNextCompletion = false;
        return;
    }
    if (!autoCompletionEnabled)
        return;
    const QWidget *focus = QApplication::focusWidget();
    if (!hasFocus() && !completion->isPopupVisible() && focus && focus != this && focus != viewport())
        return;

    // Nothing again for the text and position the user dismissed the list at.
    const int pos = cursorPosition();
    const QString content = text();
    if (pos == dismissedCompletionPosition && content == dismissedCompletionText)
        return;

    // The prefix: the name that ends at the cursor, from the last name token.
    TypedName typed;
    if (!findTypedName(*evaluator, content, pos, &typed))
        return;
    const Token &token = typed.token();
    const int start = unitIdentifierStart(typed.before, int(typed.before.size()));
    const QString prefix = start >= 0 ? typed.before.mid(start) : token.text;
    if (prefix.isEmpty() || (start < 0 && token.position + token.size < typed.before.size()))
        return;

    QStringList candidates = completionItemTexts(prefix, typed.inUnit);
    if (evaluator->isUserFunctionAssignment() && typed.tokens.size() > 2)
        addArgumentCandidates(typed.tokens, prefix, &candidates);
    // A name typed in full that nothing else continues needs no list.
    if (candidates.size() == 1 && completionEntryName(candidates.first()) == prefix)
        return;
    if (!candidates.isEmpty())
        fillCompletionPopup(candidates);
}

QString Editor::completionKindLetter(const QString &name) const
{
    if (FunctionRepo::instance()->find(name) || evaluator->hasUserFunction(name))
        return QStringLiteral("f");
    if (evaluator->hasVariable(name) && evaluator->variable(name).type == Variable::BuiltIn)
        return QStringLiteral("k");
    return QStringLiteral("x");
}

void Editor::fillCompletionPopup(const QStringList &candidates)
{
    const bool inUnit = isInsideUnitBrackets(text(), cursorPosition());
    QList<CompletionRow> rows;
    rows.reserve(candidates.size());
    for (const QString &entry : candidates) {
        const QString name = completionEntryName(entry);
        if (name.isNull())
            continue;
        rows.append({inUnit ? QString() : completionKindLetter(name), name, completionEntryDescription(entry)});
    }
    if (!rows.isEmpty())
        completion->showRows(rows, inUnit);
}

QString Editor::completedUnitName(const QString &content, int position, const QString &name) const
{
    QString result = replaceLookalikeUnitCharacters(name);
    const QString symbol = UnitNotation::unitTermToSymbol(result);
    if (symbol != result && !adjustUnitInput(content, position, symbol).isEmpty())
        result = symbol;
    const int id = Units::unitId(Units::normalizedUnitName(replaceLookalikeUnitCharacters(result)));
    if (id != 0 && !Units::unitSymbol(id).isEmpty())
        result = Units::unitSymbol(id);
    return result;
}

// Replaces the name being typed by the accepted one; "()" after a function.
void Editor::autoComplete(const QString &accepted)
{
    if (!autoCompletionEnabled || accepted.isEmpty())
        return;
    suppressNextCompletion = true;

    const int pos = cursorPosition();
    const QString content = text();
    TypedName typed;
    if (!findTypedName(*evaluator, content, pos, &typed))
        return;
    const bool inUnit = typed.inUnit;

    const QString acceptedName = accepted.section(u':', 0, 0);
    QString name = inUnit ? completedUnitName(content, pos, acceptedName) : acceptedName;
    if (name == PiName)
        name = PiSymbol.toString();

    // The range replaced: the name before the cursor, else the token's span
    // (whose blanks the inserted name keeps).
    const int start = unitIdentifierStart(typed.before, int(typed.before.size()));
    int from = start;
    int to = pos;
    if (start < 0) {
        const Token &token = typed.token();
        from = token.position;
        to = token.position + token.size;
        const int padding = token.size - int(token.text.size());
        if (padding > 0)
            name.prepend(QString(padding, u' '));
    }
    blockSignals(true);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(from, 0, int(content.size())));
    cursor.setPosition(std::clamp(to, 0, int(content.size())), QTextCursor::KeepAnchor);
    cursor.insertText(name);
    setTextCursor(cursor);
    blockSignals(false);

    // A function gets its parentheses, the cursor between them.
    const bool function = FunctionRepo::instance()->find(acceptedName) || evaluator->hasUserFunction(acceptedName);
    if (!inUnit && function && text().mid(cursorPosition(), 1) != u"(") {
        insert(QStringLiteral("()"));
        setCursorPosition(cursorPosition() - 1);
    }
    // The blocked insertion announced no change: the preview follows it here.
    if (!mouseSelecting && !autoCalcPaused && autoCalcEnabled)
        autoCalc();
}

void Editor::showConstantCompletion()
{
    if (constantCompletion)
        return;
    autoCompleteTimer->stop();
    completion->popupWidget()->hide();
    constantCompletion = new ConstantCompletion(this);
    const PopupColors colors = popupColorsOf(completionColors, completionRadius);
    constantCompletion->setColors(colors, completionColors[7], completionColors[8]);
    connect(constantCompletion, &ConstantCompletion::selectedCompletion, this, &Editor::insertConstant);
    connect(constantCompletion, &ConstantCompletion::canceledCompletion, this, &Editor::cancelConstantCompletion);
    connect(constantCompletion, &ConstantCompletion::visibilityChanged, this,
            &Editor::constantSearchVisibilityChanged);
    constantCompletion->showPopup();
}
