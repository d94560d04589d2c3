/*
 * Turns constants, functions and user definitions into the plain texts the list docks show, and
 * decides which of them pass a filter. Constants and functions arrive as records or identifiers:
 * one group of functions filters and formats them, another flattens the same inputs into
 * signatures that a caller compares to see whether its list is out of date. User definitions take
 * another path: definitionKindRules picks a table row of function pointers by kind, and these read
 * the evaluator's stores, build DefinitionRow values, write the editable text and delete. No list
 * state is kept here, so each result follows from the arguments and the stores they refer to.
 */
#include "docklistrows.h"

#include "evaluator.h"
#include "expressiondisplay.h"
#include "functionrepo.h"
#include "quantityformatting.h"
#include "text/constanttext.h"
#include "text/scriptedtext.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The domain code of the mathematical constants, whose long values are cut for display.
constexpr int MathematicsDomain = 1;
// Fraction digits a mathematical value keeps in the list.
constexpr int ShownMathematicsFractionDigits = 15;
// An invisible character with strong left-to-right direction. It keeps signs and digits next to it
// in order when the surrounding text runs right to left.
constexpr QChar LeftToRightMark(0x200E);

// Replaces each '.' in the text, not just the first, and returns the text as it came when the
// radix already is '.'.
QString replaceRadix(QString text, QChar radix)
{
    if (radix != u'.')
        text.replace(u'.', radix);
    return text;
}

bool containsIgnoringCase(const QString &text, const QString &search)
{
    return text.contains(search, Qt::CaseInsensitive);
}

} // namespace

// ---- constants ---------------------------------------------------------------------------------

bool constantPasses(const Constants::Constant &constant, const ConstantFilter &filter,
                    const QStringList &symbolSpellings)
{
    // "All" is recognised by comparing texts, so filter.all must be the very string the combo
    // boxes hold; a translation that differs would be taken for a domain name and reject every
    // record of another domain.
    if (filter.domain != filter.all && filter.domain != constant.domainName)
        return false;
    if (filter.subdomain != filter.all && filter.subdomain != constant.subdomainName)
        return false;
    // An empty search is accepted here, before the symbol spellings are looked at.
    if (filter.search.isEmpty() || containsIgnoringCase(constant.name, filter.search) ||
        containsIgnoringCase(constantUnitText(constant), filter.search))
        return true;
    // This comparison keeps the letter case, unlike the two above. With no spellings given it
    // yields false, so the constant is rejected.
    return std::any_of(symbolSpellings.cbegin(), symbolSpellings.cend(),
                       [&filter](const QString &spelling) { return spelling.contains(filter.search); });
}

// Only the mathematical domain is shortened, and by cutting, not rounding. In
// "3.14159265358979323846" the point is at index 1, so 1 + 1 + 15 = 17 characters stay:
// "3.141592653589793".
QString constantValueText(const Constants::Constant &constant, QChar radix)
{
    QString value = constant.value;
    if (constant.domain == MathematicsDomain) {
        const qsizetype point = value.indexOf(u'.');
        // A value without a point stays whole, and the minimum keeps a value with fewer fraction
        // digits at its own length.
        if (point >= 0)
            value.truncate(std::min(value.size(), point + 1 + ShownMathematicsFractionDigits));
    }
    // The radix goes in last, because the cut above looks for '.'.
    return replaceRadix(value, radix);
}

QStringList constantRowTexts(const Constants::Constant &constant, QChar radix,
                             Qt::LayoutDirection direction)
{
    const QString value = constantValueText(constant, radix);
    const QString unit = constantUnitText(constant);
    // The second and third columns change places here, so code that reads a row by column index
    // must know the direction it was built for.
    if (direction == Qt::RightToLeft)
        return {constant.name, unit + LeftToRightMark, value};
    return {constant.name, value, unit};
}

QString constantToolTip(const Constants::Constant &constant, QChar radix)
{
    // The tip carries the whole stored value, not the shortened one of constantValueText. Both
    // texts go into a single arg call, which fills the places in one pass, so a "%2" inside a name
    // is not taken for a place.
    QString tip =
        LeftToRightMark +
        QStringLiteral("<b>%1</b><br>%2").arg(scriptedTextToHtml(constant.name), constant.value) +
        LeftToRightMark;
    const QString unit = constantUnitText(constant);
    if (!unit.isEmpty())
        tip += u' ' + scriptedTextToHtml(unit);
    return replaceRadix(tip, radix) + LeftToRightMark;
}

QStringList constantsSignature(const QList<Constants::Constant> &records,
                               const ConstantFilter &filter, QChar radix,
                               Qt::LayoutDirection direction)
{
    QStringList signature;
    // Six entries for the filter, radix and direction, then six for each record: two records give
    // 18. Each text is an entry of its own, so "ab", "c" and "a", "bc" stay different.
    signature.reserve(6 + 6 * records.size());
    signature << filter.all << filter.domain << filter.subdomain << filter.search << QString(radix)
              << QString::number(int(direction));
    for (const Constants::Constant &record : records) {
        signature << record.name << record.domainName << record.subdomainName << record.value
                  << record.unit << QString::number(record.domain);
    }
    return signature;
}

bool sameConstantRecords(const QList<Constants::Constant> &a, const QList<Constants::Constant> &b)
{
    // The size check has to come first: std::equal below walks the second list for as long as the
    // first one runs.
    if (a.size() != b.size())
        return false;
    // Lists that share their data through Qt's implicit sharing have the same buffer, which saves
    // comparing the records.
    if (a.constData() == b.constData())
        return true;
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), [](const Constants::Constant &x, const Constants::Constant &y) {
        return x.domain == y.domain && x.name == y.name && x.domainName == y.domainName
               && x.subdomainName == y.subdomainName && x.value == y.value && x.unit == y.unit;
    });
}

bool sameConstantFilter(const ConstantFilter &a, const ConstantFilter &b)
{
    return a.all == b.all && a.domain == b.domain && a.subdomain == b.subdomain && a.search == b.search;
}

// An empty list, or one of empty texts, gives false.
bool containsLineBreak(const QStringList &texts)
{
    return std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
        });
    });
}

// ---- functions ---------------------------------------------------------------------------------

bool functionPasses(const QString &identifier, const QString &name, const QString &categoryName,
                    const FunctionFilter &filter)
{
    if (filter.category != filter.all && filter.category != categoryName)
        return false;
    return filter.search.isEmpty() || containsIgnoringCase(identifier, filter.search) ||
           containsIgnoringCase(name, filter.search);
}

QStringList functionsSignature(const QStringList &identifiers, const FunctionRepo &repo,
                               const FunctionFilter &filter, Qt::LayoutDirection direction)
{
    QStringList signature;
    signature.reserve(4 + 3 * identifiers.size());
    signature << filter.all << filter.category << filter.search << QString::number(int(direction));
    for (const QString &identifier : identifiers) {
        // An identifier the repository does not resolve leaves no entry, so the reserved size is
        // an upper bound. Should it resolve later, the signature changes.
        if (const Function *function = repo.find(identifier))
            signature << identifier << function->name() << function->categoryName();
    }
    return signature;
}

// Typing a search changes functionsSignature but not this one. When only the former differs, the
// rows themselves are still right and just their filtering has to be redone.
QStringList functionRowsSignature(const QStringList &identifiers, const FunctionRepo &repo,
                                  const QString &all, Qt::LayoutDirection direction)
{
    QStringList signature;
    signature.reserve(2 + 3 * identifiers.size());
    signature << all << QString::number(int(direction));
    for (const QString &identifier : identifiers) {
        if (const Function *function = repo.find(identifier))
            signature << identifier << function->name() << function->categoryName();
    }
    return signature;
}

// ---- user definitions ------------------------------------------------------------------------

namespace {

QList<DefinitionRow> variableRows(const Evaluator &evaluator, const EvalContext &context)
{
    QList<DefinitionRow> rows;
    for (const Variable &variable : evaluator.definitions().userDefinedVariables()) {
        DefinitionRow row;
        row.name = variable.identifier;
        // The stored text of the value wins; the quantity is formatted under the context only when
        // that text is empty.
        row.value = variable.valueText.isEmpty() ? NumberFormatting::formatQuantity(variable.value, context)
                                                 : variable.valueText;
        row.description = variable.description;
        row.searched = {row.name, row.value, row.description};
        rows.append(row);
    }
    return rows;
}

// Name "f" with the arguments x and y gives "f(x;y)", and no arguments give "f()".
// deleteUserFunction takes this text apart again, so the name must stay in front of the first '('.
QString userFunctionHead(const UserFunction &function)
{
    return function.name + u'(' + function.arguments.join(u';') + u')';
}

QList<DefinitionRow> userFunctionRows(const Evaluator &evaluator, const EvalContext &context)
{
    QList<DefinitionRow> rows;
    for (const UserFunction &function : evaluator.definitions().userFunctions()) {
        DefinitionRow row;
        row.name = userFunctionHead(function);
        const QString body = function.interpretedExpression().isEmpty()
                                 ? function.expression
                                 : function.interpretedExpression();
        // Simplifying works on the expression text first, then the spellings of pi are replaced,
        // and the display formatting comes last.
        row.value = ExpressionDisplay::format(ExpressionDisplay::replacePiSpellings(
                                                  Evaluator::simplifyExpressionForDisplay(body, &evaluator, context)),
                                              context);
        row.description = function.description;
        row.expression = function.expression;
        // The search looks in the stored expression, not in the simplified value column, unlike
        // the rows of variables and units.
        row.searched = {row.name, row.expression, row.description};
        rows.append(row);
    }
    return rows;
}

QList<DefinitionRow> userUnitRows(const Evaluator &evaluator, const EvalContext &context)
{
    QList<DefinitionRow> rows;
    for (const UserUnit &unit : evaluator.definitions().userUnits()) {
        DefinitionRow row;
        row.name = unit.name;
        row.value = userUnitShownText(unit.interpretedExpression, unit.expression);
        // Nothing is left to show when both texts are empty or hold only a head, so the unit's
        // quantity is formatted instead.
        if (row.value.isEmpty())
            row.value = NumberFormatting::formatQuantity(unit.value, context);
        row.description = unit.description;
        row.expression = unit.expression;
        row.searched = {row.name, row.value, row.description};
        rows.append(row);
    }
    return rows;
}

QString sameText(const QString &name)
{
    return name;
}

QString bracketedName(const QString &name)
{
    return QStringLiteral("[%1]").arg(name);
}

// A variable row has no stored expression, so the shown value forms the right-hand side and the
// third argument goes unused.
QString variableDefinition(const QString &name, const QString &shownValue, const QString &)
{
    return name + QStringLiteral(" = ") + shownValue;
}

// Uses the stored expression, not the shown value, so editing starts from what was stored and not
// from its simplified form.
QString userFunctionDefinition(const QString &head, const QString &, const QString &expression)
{
    return head + QStringLiteral(" = ") + expression;
}

QString userUnitDefinition(const QString &name, const QString &, const QString &expression)
{
    return QStringLiteral("[%1] = %2").arg(name, expression);
}

void deleteVariable(Evaluator &evaluator, const QString &name)
{
    evaluator.definitions().unsetVariable(name);
}

// The row's name column holds the whole head, while the store is asked by bare name: "f(x;y)" is
// cut before the first '(' to "f".
void deleteUserFunction(Evaluator &evaluator, const QString &head)
{
    evaluator.definitions().unsetUserFunction(head.section(u'(', 0, 0));
}

void deleteUserUnit(Evaluator &evaluator, const QString &name)
{
    evaluator.definitions().unsetUserUnit(name);
}

void deleteAllVariables(Evaluator &evaluator)
{
    evaluator.definitions().removeUserDefinedVariables();
}

void deleteAllUserFunctions(Evaluator &evaluator)
{
    evaluator.definitions().removeUserFunctions();
}

void deleteAllUserUnits(Evaluator &evaluator)
{
    evaluator.definitions().removeUserUnits();
}

// One row per kind, in the order of DefinitionKind.
const DefinitionKindRules KindRules[] = {
    {true, variableRows, sameText, variableDefinition, deleteVariable, deleteAllVariables},
    {false, userFunctionRows, sameText, userFunctionDefinition, deleteUserFunction,
     deleteAllUserFunctions},
    {false, userUnitRows, bracketedName, userUnitDefinition, deleteUserUnit, deleteAllUserUnits},
};

} // namespace

// The enumerator's number is the index into the table, so a new kind needs its row at the same
// position; in debug builds the assertion stops a kind that has none. The reference is to a
// constant table and stays valid for the whole run.
const DefinitionKindRules &definitionKindRules(DefinitionKind kind)
{
    const int index = int(kind);
    Q_ASSERT(index >= 0 && index < int(std::size(KindRules)));
    return KindRules[index];
}

// Looks in row.searched, not in the columns, so each kind's row builder decides what can be found.
bool definitionRowPasses(const DefinitionRow &row, const QString &search)
{
    if (search.isEmpty())
        return true;
    return std::any_of(row.searched.cbegin(), row.searched.cend(), [&search](const QString &text) {
        return containsIgnoringCase(text, search);
    });
}

// A variable "x" shown as 5 with the description " width " becomes "x = 5 ? width"; a blank
// description leaves "x = 5".
QString definitionEditText(DefinitionKind kind, const QString &name, const QString &shownValue,
                           const QString &expression, const QString &description)
{
    QString text = definitionKindRules(kind).definitionText(name, shownValue, expression);
    const QString trimmed = description.trimmed();
    if (!trimmed.isEmpty())
        text += QStringLiteral(" ? ") + trimmed;
    return text;
}

QString userUnitShownText(const QString &interpreted, const QString &expression)
{
    // A unit definition's head "[name] =", optionally with a leading "1".
    static const QRegularExpression head(QStringLiteral("^\\s*(?:1\\s+)?\\[[^\\]]+\\]\\s*=\\s*"));
    // For "1 [foot] = 0.3 meter ? length" the cut at '?' leaves "1 [foot] = 0.3 meter", and
    // removing the head leaves "0.3 meter".
    QString text = interpreted.isEmpty() ? expression : interpreted;
    const qsizetype question = text.indexOf(u'?');
    if (question >= 0)
        text = text.left(question).trimmed();
    // The pattern is anchored to the start, so bracketed units further on in the expression stay.
    text.remove(head);
    return text;
}
