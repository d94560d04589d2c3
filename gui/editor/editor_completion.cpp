// The completion side of the Editor: when the identifier completion list
// opens and what it offers, the insertion of an accepted name, and the
// opening of the constant search. The popups themselves live in
// editorcompletion.cpp and constantcompletion.cpp.
//
// What the list offers is worked out in two ways that give the same rows:
// completionItemTexts builds the entries for one prefix from the catalogues
// and the evaluator (help topics use it), while typing narrows the names
// prepared once in the controller's CompletionCandidates and looks up the
// descriptions of the rows it keeps.
#include "editor.h"

#include "completioncandidates.h"
#include "constantcompletion.h"
#include "editorcompletion.h"
#include "editortext.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "lookalike.h"
#include "quantityformatting.h"
#include "settings.h"
#include "unitnotation.h"
#include "units.h"

#include <QApplication>
#include <QSet>
#include <QTimer>

#include <algorithm>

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
// not tokenize under context or holds no name token.
bool findTypedName(const Evaluator &evaluator, const QString &content, int position, TypedName *typed,
                   const EvalContext &context)
{
    Q_ASSERT(typed);
    typed->before = content.left(position);
    typed->inUnit = Editor::isInsideUnitBrackets(content, position);
    typed->tokens = Editor::tokenizeForCompletion(evaluator, typed->before, typed->inUnit, context);
    if (!typed->tokens.valid || typed->tokens.isEmpty())
        return false;
    const Token *token = lastCompletionToken(typed->tokens, int(typed->before.size()));
    if (!token)
        return false;
    typed->tokenIndex = token - typed->tokens.constData();
    return true;
}

// The display order of the list's rows: by name, equal names by description
// (what sorting the rows by description and then, stably, by name gives).
void sortCompletionRows(QList<CompletionRow> *rows)
{
    Q_ASSERT(rows);
    std::stable_sort(rows->begin(), rows->end(), [](const CompletionRow &a, const CompletionRow &b) {
        const int byName = QString::compare(a.name, b.name, Qt::CaseSensitive);
        if (byName != 0)
            return byName < 0;
        return QString::compare(a.description, b.description, Qt::CaseSensitive) < 0;
    });
}

// The name every unit-name list leaves out.
constexpr QStringView HiddenUnitName = u"uas";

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

bool Editor::isAutoCompletePending() const
{
    return autoCompleteTimer->isActive();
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

// Shows the list for the name before the cursor, or closes the list that
// the last key closed when there is nothing to show.
void Editor::triggerAutoComplete()
{
    QList<CompletionRow> rows;
    bool inUnit = false;
    if (completionToShow(&rows, &inUnit))
        completion->showRows(rows, inUnit);
    else
        completion->finishPendingHide();
}

bool Editor::completionToShow(QList<CompletionRow> *rows, bool *inUnit)
{
    Q_ASSERT(rows && inUnit);
    if (suppressNextCompletion) {
        suppressNextCompletion = false;
        return false;
    }
    if (!autoCompletionEnabled)
        return false;
    const QWidget *focus = QApplication::focusWidget();
    if (!hasFocus() && !completion->isPopupVisible() && focus && focus != this && focus != viewport())
        return false;

    // Nothing again for the text and position the user dismissed the list at.
    const int pos = cursorPosition();
    const QString content = text();
    if (pos == dismissedCompletionPosition && content == dismissedCompletionText)
        return false;

    // The prefix: the name that ends at the cursor, from the last name token.
    TypedName typed;
    if (!findTypedName(*evaluator, content, pos, &typed, editorOptions.highlight.context))
        return false;
    const Token &token = typed.token();
    const int start = unitIdentifierStart(typed.before, int(typed.before.size()));
    const QString prefix = start >= 0 ? typed.before.mid(start) : token.text;
    if (prefix.isEmpty() || (start < 0 && token.position + token.size < typed.before.size()))
        return false;

    *rows = completionRows(prefix, typed.inUnit);
    if (evaluator->isUserFunctionAssignment() && typed.tokens.size() > 2)
        addArgumentRows(typed.tokens, prefix, typed.inUnit, rows);
    *inUnit = typed.inUnit;
    // A name typed in full that nothing else continues needs no list.
    if (rows->size() == 1 && rows->first().name == prefix)
        return false;
    return !rows->isEmpty();
}

CompletionSourceKey Editor::completionSourceKey(bool inUnit) const
{
    CompletionSourceKey key;
    key.evaluator = evaluator;
    key.definitionsStamp = evaluator->definitions().stamp();
    key.inUnit = inUnit;
    key.builtInFunctions = editorOptions.autoCompletionBuiltInFunctions;
    key.builtInVariables = editorOptions.autoCompletionBuiltInVariables;
    key.userVariables = editorOptions.autoCompletionUserVariables;
    key.userFunctions = editorOptions.autoCompletionUserFunctions;
    return key;
}

QList<CompletionName> Editor::completionNames(const CompletionSourceKey &key) const
{
    QList<CompletionName> names;
    QSet<QString> taken;
    if (key.inUnit) {
        for (const QString &name : evaluator->definitions().allUnitNames()) {
            if (name == HiddenUnitName || taken.contains(name))
                continue;
            taken.insert(name);
            names.append({name, CompletionSource::Unit});
        }
        return names;
    }
    if (key.builtInFunctions) {
        for (const QString &identifier : FunctionRepo::instance()->getAsciiIdentifiers()) {
            taken.insert(identifier);
            names.append({identifier, CompletionSource::Function});
        }
    }
    for (const Variable &variable : evaluator->definitions().variables()) {
        const bool wanted = variable.type == Variable::UserDefined ? key.userVariables : key.builtInVariables;
        if (!wanted || taken.contains(variable.identifier))
            continue;
        taken.insert(variable.identifier);
        names.append({variable.identifier, CompletionSource::Variable});
    }
    if (key.userFunctions) {
        for (const UserFunction &function : evaluator->definitions().userFunctions())
            names.append({function.name, CompletionSource::UserFunction});
    }
    return names;
}

QList<CompletionRow> Editor::completionRows(const QString &prefix, bool inUnit)
{
    CompletionCandidates &candidates = completion->candidates();
    const CompletionSourceKey key = completionSourceKey(inUnit);
    if (!candidates.isPreparedFor(key))
        candidates.prepare(key, completionNames(key), inUnit);

    QList<CompletionRow> rows;
    const QList<qsizetype> &positions = candidates.narrow(prefix);
    rows.reserve(positions.size());
    for (qsizetype position : positions) {
        const CompletionName &entry = candidates.at(position);
        // A function the repository does not resolve has no description and makes no row.
        if (entry.source == CompletionSource::Function && !FunctionRepo::instance()->find(entry.name))
            continue;
        rows.append({inUnit ? QString() : completionKindLetter(entry.name), entry.name,
                     completionDescription(entry)});
    }
    sortCompletionRows(&rows);
    return rows;
}

void Editor::addArgumentRows(const TokenList &tokens, const QString &prefix, bool inUnit,
                             QList<CompletionRow> *rows) const
{
    Q_ASSERT(rows);
    // The entries addArgumentCandidates makes, turned into rows in their places.
    QStringList arguments;
    addArgumentCandidates(tokens, prefix, &arguments);
    for (const QString &entry : std::as_const(arguments)) {
        CompletionRow row{QString(), completionEntryName(entry), completionEntryDescription(entry)};
        row.kind = inUnit ? QString() : completionKindLetter(row.name);
        rows->removeIf([&row](const CompletionRow &other) { return other.name == row.name; });
        rows->append(row);
    }
    sortCompletionRows(rows);
}

QString Editor::completionDescription(const CompletionName &entry) const
{
    switch (entry.source) {
    case CompletionSource::Function: {
        const Function *function = FunctionRepo::instance()->find(entry.name);
        return function ? function->name() : QString();
    }
    case CompletionSource::Variable:
        return variableCompletionDescription(evaluator->definitions().variable(entry.name));
    case CompletionSource::UserFunction: {
        const UserFunction *function = evaluator->definitions().userFunction(entry.name);
        return userFunctionCompletionDescription(function ? function->description : QString());
    }
    case CompletionSource::Unit:
        return unitCompletionDescription(entry.name);
    }
    return QString();
}

QString Editor::variableCompletionDescription(const Variable &variable) const
{
    // A global user variable shows its value, whatever its description says,
    // written under the settings as they are now.
    if (variable.type == Variable::UserDefined && evaluator->definitions().isGlobalVariable(variable.identifier))
        return NumberFormatting::formatQuantity(variable.value, editorOptions.highlight.context);
    const QString description = variable.description.trimmed();
    return description.isEmpty()
               ? NumberFormatting::formatQuantity(variable.value, editorOptions.highlight.context)
               : description;
}

QString Editor::userFunctionCompletionDescription(const QString &description) const
{
    const QString trimmed = description.trimmed();
    return trimmed.isEmpty() ? tr("User function") : trimmed;
}

QString Editor::unitCompletionDescription(const QString &name) const
{
    if (const UserUnit *unit = evaluator->definitions().userUnit(name)) {
        const QString description = unit->description.trimmed();
        return description.isEmpty() ? tr("User unit") : description;
    }
    const QString description = Units::unitDisplayName(name);
    if (description.isEmpty())
        return tr("Unit");
    if (Units::isTranslatableUnitName(description))
        return QCoreApplication::translate("Editor", description.toUtf8().constData());
    return description;
}

QStringList Editor::completionItemTexts(const QString &prefix, bool inUnit) const
{
    QSet<QString> taken;
    QStringList result;

    if (inUnit) {
        QStringList group;
        for (const QString &name : evaluator->definitions().allUnitNames()) {
            if (!completionNameMatches(name, prefix, true) || name == HiddenUnitName || taken.contains(name))
                continue;
            taken.insert(name);
            group.append(name + u':' + unitCompletionDescription(name));
        }
        group.sort(Qt::CaseSensitive);
        return group;
    }

    if (editorOptions.autoCompletionBuiltInFunctions) {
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
    for (const Variable &variable : evaluator->definitions().variables()) {
        const bool wanted = variable.type == Variable::UserDefined ? editorOptions.autoCompletionUserVariables
                                                                   : editorOptions.autoCompletionBuiltInVariables;
        if (!wanted || !variable.identifier.startsWith(prefix) || taken.contains(variable.identifier))
            continue;
        taken.insert(variable.identifier);
        variables.append(QStringLiteral("%1:%2").arg(variable.identifier, variableCompletionDescription(variable)));
    }
    variables.sort(Qt::CaseSensitive);
    result += variables;

    if (editorOptions.autoCompletionUserFunctions) {
        QStringList functions;
        for (const UserFunction &function : evaluator->definitions().userFunctions()) {
            if (!function.name.startsWith(prefix))
                continue;
            functions.append(
                QStringLiteral("%1:%2").arg(function.name, userFunctionCompletionDescription(function.description)));
        }
        functions.sort(Qt::CaseSensitive);
        result += functions;
    }
    return result;
}

QString Editor::completionKindLetter(const QString &name) const
{
    if (FunctionRepo::instance()->find(name) || evaluator->definitions().hasUserFunction(name))
        return QStringLiteral("f");
    if (evaluator->definitions().hasVariable(name) && evaluator->definitions().variable(name).type == Variable::BuiltIn)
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
    sortCompletionRows(&rows);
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
    if (!findTypedName(*evaluator, content, pos, &typed, editorOptions.highlight.context))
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
    const bool function = FunctionRepo::instance()->find(acceptedName) || evaluator->definitions().hasUserFunction(acceptedName);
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
    if (QWidget *list = completion->popupWidget())
        list->hide();
    constantCompletion = new ConstantCompletion(this);
    const PopupColors colors = popupColorsOf(completionColors, completionRadius);
    constantCompletion->setColors(colors, completionColors[7], completionColors[8]);
    connect(constantCompletion, &ConstantCompletion::selectedCompletion, this, &Editor::insertConstant);
    connect(constantCompletion, &ConstantCompletion::canceledCompletion, this, &Editor::cancelConstantCompletion);
    connect(constantCompletion, &ConstantCompletion::visibilityChanged, this,
            &Editor::constantSearchVisibilityChanged);
    constantCompletion->showPopup();
}
