#include "session.h"

#include "compactjson.h"
#include "complexnumber.h"
#include "projectwebsite.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <cmath>

QString sessionMetaSchemaUri()
{
    return QStringLiteral("https://json-schema.org/draft/2020-12/schema");
}

QString sessionSchemaId()
{
    return QString::fromUtf16(projectWebSite) + QStringLiteral("/schemas/session-v1.schema.json");
}

namespace {

// The engine context a session's texts are written under: the letters of
// the settings as they are now, of which the stored text of a complex value
// takes the imaginary unit.
EngineContext writingEngine()
{
    return EvalContext::fromSettings(*Settings::instance()).engine();
}

} // namespace

// ---- global definition markers -------------------------------------------------------------

namespace {

// The untranslated marker of a kind (translation context "MainWindow").
const char *globalMarkerSource(GlobalDefinitionKind kind)
{
    switch (kind) {
    case GlobalDefinitionKind::Variable:
        return QT_TRANSLATE_NOOP("MainWindow", "Global User Variable");
    case GlobalDefinitionKind::Function:
        return QT_TRANSLATE_NOOP("MainWindow", "Global User Function");
    case GlobalDefinitionKind::Unit:
        return QT_TRANSLATE_NOOP("MainWindow", "Global User Unit");
    }
    Q_UNREACHABLE();
}

constexpr int globalDefinitionKindCount = 3;

// The markers of every catalogue compiled in under ":/locale/", by kind;
// read once, the first time a marker is looked for.
const QList<QStringList> &compiledInMarkers()
{
    static const QList<QStringList> markers = [] {
        QList<QStringList> found(globalDefinitionKindCount);
        const QDir folder(QStringLiteral(":/locale/"));
        const QStringList files = folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            QTranslator catalogue;
            if (!catalogue.load(folder.filePath(file)))
                continue;
            for (int k = 0; k < globalDefinitionKindCount; ++k) {
                const QString text =
                    catalogue.translate("MainWindow", globalMarkerSource(GlobalDefinitionKind(k)));
                if (!text.isEmpty() && !found[k].contains(text))
                    found[k].append(text);
            }
        }
        return found;
    }();
    return markers;
}

} // namespace

QString globalDefinitionMarker(GlobalDefinitionKind kind)
{
    return QCoreApplication::translate("MainWindow", globalMarkerSource(kind));
}

bool holdsGlobalDefinitionMarker(const QString &text, GlobalDefinitionKind kind)
{
    if (text.isEmpty())
        return false;
    if (text.contains(QLatin1String(globalMarkerSource(kind))) || text.contains(globalDefinitionMarker(kind)))
        return true;
    const QStringList &translations = compiledInMarkers().at(int(kind));
    return std::any_of(translations.cbegin(), translations.cend(),
                       [&](const QString &marker) { return text.contains(marker); });
}

namespace {

// Clears one store of the evaluator completely, global and built-in entries
// included (the evaluator keeps those unless it is in global-definition mode).
template<typename F> void inGlobalMode(Evaluator *evaluator, F f)
{
    evaluator->definitions().setEvaluatingGlobalDefinitions(true);
    f();
    evaluator->definitions().setEvaluatingGlobalDefinitions(false);
}

// "limit" read as an integer with default 1000.
int limitFromJson(const QJsonValue &value)
{
    const double d = value.toDouble(std::nan(""));
    if (!std::isfinite(d) || d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0)
        return Session::DefaultHistorySizeLimit;
    return int(d);
}

// History stamps come from one counter for the whole process, so a stamp
// never repeats, not even across sessions that reuse an address.
quint64 nextHistoryStamp()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

// The evaluator's records of one kind, those whose names are shadowed left
// out, followed by the shadowed ones; then in the evaluator's order (by name,
// ignoring case).
template<typename Record, typename NameOf>
QList<Record> withShadowed(const QList<Record> &records, const QMap<QString, Record> &shadowed, NameOf nameOf)
{
    QList<Record> all;
    all.reserve(records.size() + shadowed.size());
    for (const Record &r : records)
        if (!shadowed.contains(nameOf(r)))
            all.append(r);
    for (const Record &r : shadowed)
        all.append(r);
    std::stable_sort(all.begin(), all.end(), [&](const Record &a, const Record &b) {
        return QString::compare(nameOf(a), nameOf(b), Qt::CaseInsensitive) < 0;
    });
    return all;
}

bool hasExactSchemaHeader(const QJsonObject &json)
{
    const QJsonValue schema = json.value(QStringLiteral("$schema"));
    const QJsonValue id = json.value(QStringLiteral("$id"));
    return !json.contains(QStringLiteral("scheme")) && schema.isString()
           && schema.toString() == sessionMetaSchemaUri() && id.isString()
           && id.toString() == sessionSchemaId();
}

} // namespace

// ---- record JSON -----------------------------------------------------------------------------

void serializeVariable(const Variable &variable, QJsonObject &json, const EngineContext &engine)
{
    json.insert(QStringLiteral("id"), variable.identifier);
    QJsonObject qty;
    variable.value.serialize(qty, engine);
    json.insert(QStringLiteral("qty"), qty);
    if (!variable.description.isEmpty())
        json.insert(QStringLiteral("dsc"), variable.description);
    if (!variable.valueText.isEmpty())
        json.insert(QStringLiteral("fmt"), variable.valueText);
}

void deSerializeVariable(Variable *variable, const QJsonObject &json)
{
    Q_ASSERT(variable);
    if (json.contains(QStringLiteral("id")))
        variable->identifier = json.value(QStringLiteral("id")).toString();
    variable->type = variable->identifier == QLatin1String("ans") ? Variable::BuiltIn
                                                                  : Variable::UserDefined;
    if (json.contains(QStringLiteral("qty")))
        variable->value = Quantity::deSerialize(json.value(QStringLiteral("qty")).toObject());
    variable->description = json.value(QStringLiteral("dsc")).toString();
    variable->valueText = json.value(QStringLiteral("fmt")).toString();
}

void serializeUserFunction(const UserFunction &function, QJsonObject &json)
{
    json.insert(QStringLiteral("id"), function.name);
    json.insert(QStringLiteral("args"), QJsonArray::fromStringList(function.arguments));
    json.insert(QStringLiteral("xpr"), function.expression);
    if (!function.interpretedExpression().isEmpty())
        json.insert(QStringLiteral("itp"), function.interpretedExpression());
    if (!function.description.isEmpty())
        json.insert(QStringLiteral("dsc"), function.description);
}

void serializeUserFunctionCode(const UserFunction &function, QJsonObject &json,
                               const EngineContext &engine)
{
    QJsonArray opcodes;
    for (const Opcode &op : function.opcodes()) {
        QJsonObject o;
        o.insert(QStringLiteral("t"), op.type);
        o.insert(QStringLiteral("i"), op.index);
        o.insert(QStringLiteral("text"), op.text);
        opcodes.append(o);
    }
    json.insert(QStringLiteral("opcodes"), opcodes);
    QJsonArray constants;
    for (const Quantity &q : function.constants()) {
        QJsonObject o;
        q.numericValue().toJson(o, engine);
        constants.append(o);
    }
    json.insert(QStringLiteral("constants"), constants);
    json.insert(QStringLiteral("identifiers"), QJsonArray::fromStringList(function.identifiers()));
}

UserFunction userFunctionFromJson(const QJsonObject &json)
{
    UserFunction f;
    f.name = json.value(QStringLiteral("id")).toString();
    f.expression = json.value(QStringLiteral("xpr")).toString();
    f.setInterpretedExpression(json.value(QStringLiteral("itp")).toString());
    f.description = json.value(QStringLiteral("dsc")).toString();
    const QJsonArray args = json.value(QStringLiteral("args")).toArray();
    for (const QJsonValue &v : args)
        f.arguments.append(v.toString());
    if (json.contains(QStringLiteral("opcodes"))) {
        const QJsonArray ops = json.value(QStringLiteral("opcodes")).toArray();
        f.program.code.reserve(ops.size());
        for (const QJsonValue &v : ops) {
            const QJsonObject o = v.toObject();
            // Out-of-range numbers become 0 (an invalid type) rather than
            // undefined conversions; validation refuses them later.
            auto toInt = [](const QJsonValue &x) {
                const double d = x.toDouble(0);
                return (std::isfinite(d) && d >= -2147483648.0 && d <= 2147483647.0) ? int(d) : 0;
            };
            f.program.code.append(Opcode(toInt(o.value(QStringLiteral("t"))),
                                         toInt(o.value(QStringLiteral("i"))),
                                         o.value(QStringLiteral("text")).toString()));
        }
        const QJsonArray constants = json.value(QStringLiteral("constants")).toArray();
        for (const QJsonValue &v : constants)
            f.program.constants.append(Quantity(ComplexNumber::fromJson(v.toObject())));
        const QJsonArray identifiers = json.value(QStringLiteral("identifiers")).toArray();
        for (const QJsonValue &v : identifiers)
            f.program.identifiers.append(v.toString());
    }
    return f;
}

void serializeUserUnit(const UserUnit &unit, QJsonObject &json, const EngineContext &engine)
{
    json.insert(QStringLiteral("id"), unit.name);
    QJsonObject qty;
    unit.value.serialize(qty, engine);
    json.insert(QStringLiteral("qty"), qty);
    if (!unit.expression.isEmpty())
        json.insert(QStringLiteral("xpr"), unit.expression);
    if (!unit.interpretedExpression.isEmpty())
        json.insert(QStringLiteral("itp"), unit.interpretedExpression);
    if (!unit.description.isEmpty())
        json.insert(QStringLiteral("dsc"), unit.description);
}

UserUnit userUnitFromJson(const QJsonObject &json)
{
    const QJsonValue qty = json.value(QStringLiteral("qty"));
    return UserUnit(json.value(QStringLiteral("id")).toString(),
                    qty.isObject() ? Quantity::deSerialize(qty.toObject()) : Quantity(1),
                    json.value(QStringLiteral("xpr")).toString(),
                    json.value(QStringLiteral("itp")).toString(),
                    json.value(QStringLiteral("dsc")).toString());
}

// ---- document tests -------------------------------------------------------------------------

bool isAbsentOrArrayOfObjects(const QJsonObject &json, const QString &key)
{
    if (!json.contains(key))
        return true;
    const QJsonValue value = json.value(key);
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &v) { return v.isObject(); });
}

bool isSessionDocument(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && doc.isObject()
           && hasExactSchemaHeader(doc.object());
}

bool passesSessionFileTest(const QJsonObject &json)
{
    return hasExactSchemaHeader(json)
           && !json.value(QStringLiteral("session")).toString().trimmed().isEmpty();
}

bool isAcceptableSessionBody(const QJsonObject &json)
{
    if (json.isEmpty() || !hasExactSchemaHeader(json))
        return false;
    if (json.contains(QStringLiteral("session")) && !json.value(QStringLiteral("session")).isString())
        return false;
    if (json.contains(QStringLiteral("limit")) && !json.value(QStringLiteral("limit")).isDouble())
        return false;
    for (const char *key : {"history", "variables", "functions", "units", "globals"}) {
        const QString k = QLatin1String(key);
        if (json.contains(k) && !json.value(k).isArray())
            return false;
    }
    for (const char *key : {"history", "variables", "functions", "units"}) {
        if (!isAbsentOrArrayOfObjects(json, QLatin1String(key)))
            return false;
    }
    return true;
}

// ---- construction -----------------------------------------------------------------------------

Session::Session(GlobalDefinitionNames *globalNamesArg, Start start)
    : evaluator(globalNamesArg)
    , m_historyGeneration(nextHistoryStamp())
    , m_builtInsPending(start == Start::Unread)
{
    if (!m_builtInsPending)
        defineBuiltInVariables(*evaluator, EvalContext::fromSettings(*Settings::instance()));
}

Session::Session(const Session &other)
    : evaluator(other.evaluator.registry())
    , m_historyGeneration(nextHistoryStamp())
{
    // The copy must see the loaded content, so the source's loader runs
    // and its awaited entries come in.
    const_cast<Session &>(other).loadIfDeferred();
    const_cast<Session &>(other).takeArrivedHistory();
    defineBuiltInVariables(*evaluator, EvalContext::fromSettings(*Settings::instance()));
    copyContentFrom(other);
    noteHistoryChange(HistoryChange::Other);
}

Session &Session::operator=(const Session &other)
{
    if (this == &other)
        return *this;
    const_cast<Session &>(other).loadIfDeferred();
    const_cast<Session &>(other).takeArrivedHistory();
    m_awaited.reset();
    deferredLoader = nullptr;
    deferredFilePath.clear();
    m_surroundingText.reset();
    buildEvaluator();
    copyContentFrom(other);
    noteHistoryChange(HistoryChange::Other);
    return *this;
}

void Session::noteHistoryChange(HistoryChange kind, bool contentChanged)
{
    // A change other than an append moves or drops entries: the kept chunks
    // would hold texts of entries that are gone.
    if (kind == HistoryChange::Other) {
        m_keptChunks.clear();
        m_appendsSinceKeptChunks = -1;
    } else if (m_appendsSinceKeptChunks >= 0 && kind != HistoryChange::None) {
        ++m_appendsSinceKeptChunks;
    }
    m_previousHistoryGeneration = m_historyGeneration;
    m_historyGeneration = nextHistoryStamp();
    m_lastHistoryChange = kind;
    if (contentChanged)
        m_historyContentStamp = m_historyGeneration;
}

Session::~Session() = default;

void Session::copyContentFrom(const Session &other)
{
    history = other.history;
    ringStart = other.ringStart;
    rawHistory = other.rawHistory;
    rawHistoryStart = other.rawHistoryStart;
    parsedRawEntries = other.parsedRawEntries;
    name = other.name;
    editorText = other.editorText;
    isPrivate = other.isPrivate;
    historySizeLimit = other.historySizeLimit;
    replaceTablesFrom(*other.evaluator);
    m_storedCodeFunctions = other.m_storedCodeFunctions;
    m_shadowedVariables = other.m_shadowedVariables;
    m_shadowedFunctions = other.m_shadowedFunctions;
    m_shadowedUnits = other.m_shadowedUnits;
}

void Session::replaceTablesFrom(const Evaluator &source)
{
    Q_ASSERT(evaluator.get() != &source);
    // Lists first: clearing our own tables cannot touch the source's.
    const QList<Variable> variables = source.definitions().variables();
    const QList<UserFunction> functions = source.definitions().userFunctions();
    const QList<UserUnit> units = source.definitions().userUnits();
    clearVariables();
    clearUserFunctions();
    clearUserUnits();
    // A variable without a value text gets one in the settings of the moment.
    const EvalContext now = EvalContext::fromSettings(*Settings::instance());
    for (const Variable &v : variables)
        evaluator->definitions().setVariable(v.identifier, v.value, now, v.type, v.description, v.valueText);
    for (const UserFunction &f : functions)
        evaluator->definitions().setUserFunction(f);
    for (const UserUnit &u : units)
        evaluator->definitions().setUserUnit(u);
}

// ---- history ------------------------------------------------------------------------------------

int Session::historySize()
{
    loadIfDeferred();
    return int(pendingRawCount() + history.size());
}

void Session::addHistoryEntry(const HistoryEntry &entry)
{
    // Raw entries stay texts: a new entry joins the parsed ones after them.
    loadIfDeferred();
    const qsizetype raw = pendingRawCount();
    if (historySizeLimit < 1 || raw + history.size() < historySizeLimit) {
        history.append(entry);
        noteHistoryChange(HistoryChange::Append);
        return;
    }
    if (raw > 0) {
        // The oldest entry is a text: it goes, the parsed ones grow by one.
        Q_ASSERT(ringStart == 0);
        dropOldestRawEntries(1);
        history.append(entry);
        noteHistoryChange(HistoryChange::AppendRotate);
        return;
    }
    history[ringStart] = entry;
    ringStart = (ringStart + 1) % historySizeLimit;
    noteHistoryChange(HistoryChange::AppendRotate);
}

HistoryEntry *Session::historyEntryAt(int i)
{
    loadIfDeferred();
    const qsizetype raw = pendingRawCount();
    if (i < raw) {
        const qint64 index = rawHistoryStart + i;
        Q_ASSERT(i >= 0);
        auto found = parsedRawEntries.find(index);
        if (found == parsedRawEntries.end())
            found = parsedRawEntries.emplace(index, HistoryEntry(rawHistory.object(index))).first;
        return &found->second;
    }
    const qsizetype k = i - raw;
    Q_ASSERT(k >= 0 && k < history.size());
    return &history[(ringStart + k) % history.size()];
}

HistoryEntry Session::historyEntry(int i)
{
    return *historyEntryAt(i);
}

const HistoryEntry *Session::findHistoryEntry(int i, qint64 *rawIndex)
{
    loadIfDeferred();
    const qsizetype raw = pendingRawCount();
    if (i < raw) {
        const qint64 index = rawHistoryStart + i;
        Q_ASSERT(i >= 0);
        const auto found = parsedRawEntries.find(index);
        if (found != parsedRawEntries.end())
            return &found->second;
        *rawIndex = index;
        return nullptr;
    }
    const qsizetype k = i - raw;
    Q_ASSERT(k >= 0 && k < history.size());
    return &history.at((ringStart + k) % history.size());
}

HistoryEntry Session::peekHistoryEntry(int i)
{
    qint64 rawIndex = 0;
    if (const HistoryEntry *entry = findHistoryEntry(i, &rawIndex))
        return *entry;
    return HistoryEntry(rawHistory.object(rawIndex));
}

QString Session::historyExpression(int i)
{
    qint64 rawIndex = 0;
    if (const HistoryEntry *entry = findHistoryEntry(i, &rawIndex))
        return entry->expression();
    return rawHistory.expression(rawIndex);
}

bool Session::isHistoryEntryParsed(int i)
{
    qint64 rawIndex = 0;
    return findHistoryEntry(i, &rawIndex) != nullptr;
}

void Session::removeHistoryEntry(int i)
{
    loadIfDeferred();
    const qsizetype raw = pendingRawCount();
    Q_ASSERT(i >= 0 && i < raw + history.size());
    if (i < raw) {
        removeRawEntry(rawHistoryStart + i);
    } else {
        normalizeHistory();
        history.removeAt(i - raw);
    }
    noteHistoryChange(HistoryChange::Other);
}

void Session::clearHistory()
{
    loadIfDeferred();
    // Entries still to come would come back: they are no longer awaited.
    m_awaited.reset();
    history.clear();
    rawHistory = RawHistory();
    parsedRawEntries.clear();
    ringStart = 0;
    rawHistoryStart = 0;
    noteHistoryChange(HistoryChange::Other);
}

void Session::setHistorySizeLimit(int n)
{
    loadIfDeferred();
    historySizeLimit = n > 0 ? n : 0;
    noteHistoryChange(HistoryChange::Other);
    normalizeHistory();
    if (historySizeLimit < 1)
        return;
    // The oldest entries go first: the texts, then parsed ones. Nothing is
    // parsed, and a higher limit later brings nothing back.
    qsizetype excess = pendingRawCount() + history.size() - historySizeLimit;
    if (excess <= 0)
        return;
    const qsizetype fromRaw = std::min(excess, pendingRawCount());
    dropOldestRawEntries(fromRaw);
    excess -= fromRaw;
    if (excess > 0)
        history.erase(history.begin(), history.begin() + excess);
}

bool Session::nextEntryFillsHistory()
{
    return historySizeLimit > 0 && historySize() + 1 == historySizeLimit;
}

void Session::normalizeHistory()
{
    if (ringStart == 0 || history.isEmpty())
        return;
    QList<HistoryEntry> ordered;
    ordered.reserve(history.size());
    for (qsizetype i = 0; i < history.size(); ++i)
        ordered.append(std::move(history[(ringStart + i) % history.size()]));
    history = std::move(ordered);
    ringStart = 0;
}

void Session::dropOldestRawEntries(qsizetype count)
{
    Q_ASSERT(count >= 0 && count <= pendingRawCount());
    for (qsizetype k = 0; k < count; ++k)
        parsedRawEntries.erase(rawHistoryStart + k);
    rawHistoryStart += count;
    if (!hasPendingRawHistory())
        forgetRawHistory();
}

void Session::removeRawEntry(qint64 index)
{
    Q_ASSERT(index >= rawHistoryStart && index < rawHistory.size());
    rawHistory.removeAt(index);
    // The entries read on their own after it move down by one, in order, so
    // that no key is taken twice; their records stay where they are.
    parsedRawEntries.erase(index);
    std::vector<qint64> later;
    for (const auto &[key, entry] : parsedRawEntries)
        if (key > index)
            later.push_back(key);
    std::sort(later.begin(), later.end());
    for (const qint64 key : later) {
        auto node = parsedRawEntries.extract(key);
        node.key() = key - 1;
        parsedRawEntries.insert(std::move(node));
    }
    if (!hasPendingRawHistory())
        forgetRawHistory();
}

void Session::forgetRawHistory()
{
    rawHistory = RawHistory();
    rawHistoryStart = 0;
    parsedRawEntries.clear();
}

void Session::consumeHistoryJson(const RawHistory &raw, qint64 from)
{
    // The texts are the oldest entries: they go before the parsed ones.
    // Entries read into the list: the kept chunks' slots are all walked again.
    m_appendsSinceKeptChunks = -1;
    normalizeHistory();
    const qint64 first = std::max<qint64>(from, 0);
    QList<HistoryEntry> all;
    all.reserve(raw.size() - first + history.size());
    for (qint64 i = first; i < raw.size(); ++i) {
        // An entry already read on its own is taken over as it is.
        const auto parsed = parsedRawEntries.find(i);
        all.append(parsed != parsedRawEntries.end() ? std::move(parsed->second) : HistoryEntry(raw.object(i)));
    }
    for (HistoryEntry &entry : history)
        all.append(std::move(entry));
    history = std::move(all);
    ringStart = 0;
    parsedRawEntries.clear();
}

void Session::parsePendingHistory()
{
    if (hasPendingRawHistory()) {
        const RawHistory pending = rawHistory;
        const qint64 from = rawHistoryStart;
        rawHistory = RawHistory();
        rawHistoryStart = 0;
        consumeHistoryJson(pending, from);
    } else {
        forgetRawHistory();
    }
}

void Session::materializeHistory()
{
    loadIfDeferred();
    takeArrivedHistory();
    const bool pending = hasPendingRawHistory();
    parsePendingHistory();
    // The same entries, parsed: viewers look again, the content is as it was.
    if (pending)
        noteHistoryChange(HistoryChange::Other, false);
}

QJsonArray Session::serializeHistory()
{
    loadIfDeferred();
    takeArrivedHistory();
    QJsonArray out;
    const EngineContext engine = writingEngine();
    const HistoryEntryContext *lastContext = nullptr;
    QJsonObject lastContextJson;
    const auto append = [&](const HistoryEntry &entry) {
        if (!lastContext || !(*lastContext == entry.context())) {
            lastContext = &entry.context();
            lastContextJson = contextToJson(entry.context());
        }
        QJsonObject o;
        entry.serialize(o, lastContextJson, engine);
        out.append(o);
    };
    // The texts as they were read, but for those read on their own, which
    // may have been changed in place: those are written as they are now.
    for (qint64 i = rawHistoryStart; i < rawHistory.size(); ++i) {
        const auto parsed = parsedRawEntries.find(i);
        if (parsed != parsedRawEntries.end())
            append(parsed->second);
        else
            out.append(rawHistory.object(i));
    }
    for (qsizetype i = 0; i < history.size(); ++i)
        append(history.at((ringStart + i) % history.size()));
    return out;
}

// ---- definitions ----------------------------------------------------------------------------------

void Session::addVariable(const Variable &variable)
{
    loadIfDeferred();
    if (variable.identifier.isEmpty())
        return; // the evaluator's tables have no entry without a name
    evaluator->definitions().setVariable(variable.identifier, variable.value,
                                         EvalContext::fromSettings(*Settings::instance()), variable.type,
                                         variable.description, variable.valueText);
}

void Session::addUserFunction(const UserFunction &function)
{
    loadIfDeferred();
    if (function.name.isEmpty())
        return;
    // Compiled code from a file is used only when it passes validation;
    // damaged code falls back to the definition text, like a record
    // without code.
    m_storedCodeFunctions.remove(function.name);
    if (!function.opcodes().isEmpty() && function.hasValidCode()) {
        evaluator->definitions().setUserFunction(function);
        m_storedCodeFunctions.insert(function.name, function);
        return;
    }
    QString text = function.name + QLatin1Char('(') + function.arguments.join(QLatin1Char(';'))
                   + QStringLiteral(")=") + function.expression;
    if (!function.description.isEmpty())
        text += QStringLiteral(" ? ") + function.description;
    // The reader stores what the body holds: a function of the session's own
    // whose name a global definition holds now is read all the same (the
    // next run of the global definitions keeps it aside), as a variable or a
    // unit of such a name is.
    const bool wasGlobalMode = evaluator->definitions().isEvaluatingGlobalDefinitions();
    evaluator->definitions().setEvaluatingGlobalDefinitions(true);
    evaluator->setExpression(text);
    evaluator->setFunctionDefinitionOnly(true);
    evaluator->evaluate(EvalContext::fromSettings(*Settings::instance()));
    evaluator->setFunctionDefinitionOnly(false);
    evaluator->definitions().setEvaluatingGlobalDefinitions(wasGlobalMode);
}

QList<Variable> Session::variableList()
{
    loadIfDeferred();
    return evaluator->definitions().variables();
}

QList<UserFunction> Session::userFunctionList()
{
    loadIfDeferred();
    return evaluator->definitions().userFunctions();
}

QList<UserUnit> Session::userUnitList()
{
    loadIfDeferred();
    return evaluator->definitions().userUnits();
}

void Session::clearVariables()
{
    loadIfDeferred();
    m_shadowedVariables.clear();
    const QList<Variable> all = evaluator->definitions().variables();
    inGlobalMode(evaluator.get(), [&] {
        for (const Variable &v : all)
            evaluator->definitions().unsetVariable(v.identifier, true);
    });
}

bool Session::keepsStoredCode(const UserFunction &function) const
{
    const auto it = m_storedCodeFunctions.constFind(function.name);
    if (it == m_storedCodeFunctions.constEnd())
        return false;
    // A redefinition (or a recompilation of damaged code) changes the record.
    return it->arguments == function.arguments && it->expression == function.expression
           && it->opcodes() == function.opcodes() && it->identifiers() == function.identifiers()
           && it->constants().size() == function.constants().size();
}

void Session::clearUserFunctions()
{
    loadIfDeferred();
    m_storedCodeFunctions.clear();
    m_shadowedFunctions.clear();
    inGlobalMode(evaluator.get(), [&] { evaluator->definitions().removeUserFunctions(); });
}

void Session::clearUserUnits()
{
    loadIfDeferred();
    m_shadowedUnits.clear();
    inGlobalMode(evaluator.get(), [&] { evaluator->definitions().removeUserUnits(); });
}

void Session::shadowVariable(const Variable &variable)
{
    Q_ASSERT(!variable.identifier.isEmpty());
    m_shadowedVariables.insert(variable.identifier, variable);
}

void Session::shadowUserFunction(const UserFunction &function)
{
    Q_ASSERT(!function.name.isEmpty());
    m_shadowedFunctions.insert(function.name, function);
}

void Session::shadowUserUnit(const UserUnit &unit)
{
    Q_ASSERT(!unit.name.isEmpty());
    m_shadowedUnits.insert(unit.name, unit);
}

void Session::restoreShadowedDefinitions()
{
    loadIfDeferred();
    const EvalContext now = EvalContext::fromSettings(*Settings::instance());
    for (const Variable &v : std::as_const(m_shadowedVariables))
        evaluator->definitions().setVariable(v.identifier, v.value, now, v.type, v.description, v.valueText);
    for (const UserFunction &f : std::as_const(m_shadowedFunctions))
        evaluator->definitions().setUserFunction(f);
    for (const UserUnit &u : std::as_const(m_shadowedUnits))
        evaluator->definitions().setUserUnit(u);
    m_shadowedVariables.clear();
    m_shadowedFunctions.clear();
    m_shadowedUnits.clear();
}

void Session::buildEvaluator()
{
    m_builtInsPending = false;
    defineBuiltInVariables(*evaluator, EvalContext::fromSettings(*Settings::instance()));
}

void Session::recoverAns()
{
    const int size = historySize();
    const bool firstHasContext = size > 0 && peekHistoryEntry(0).hasContext();
    const bool needed = firstHasContext || !evaluator->definitions().hasVariable(QStringLiteral("ans"))
                        || evaluator->definitions().variable(QStringLiteral("ans")).value.isNan();
    if (!needed)
        return;

    Quantity candidate(ComplexNumber::nan());
    for (int i = size - 1; i >= 0; --i) {
        const Quantity r = peekHistoryEntry(i).result();
        if (!r.isNan()) {
            candidate = r;
            break;
        }
    }
    if (candidate.isNan() && firstHasContext) {
        // Each entry runs again under its own context; the settings stay.
        const EvalContext base = EvalContext::fromSettings(*Settings::instance());
        const int count = historySize();
        for (int i = 0; i < count; ++i) {
            const HistoryEntry *entry = historyEntryAt(i);
            const EvalContext context = entry->context().evalContext(base);
            evaluator->setExpression(evaluator->normalizeInput(entry->expression(), context));
            const Quantity r = evaluator->evaluateAndStoreAns(context);
            if (evaluator->error().isEmpty() && !r.isNan())
                candidate = r;
        }
    }
    if (!candidate.isNan())
        addVariable(Variable(QStringLiteral("ans"), candidate, Variable::BuiltIn));
}

// ---- deferred loading -----------------------------------------------------------------------------

void Session::deferLoading(const QString &filePath, Loader loader)
{
    // The loader replaces the content: what a file held of it is unknown.
    m_savedMark.reset();
    deferredFilePath = filePath;
    deferredLoader = std::move(loader);
}

void Session::loadIfDeferred()
{
    if (deferredLoader)
        performDeferredLoad();
}

void Session::performDeferredLoad()
{
    Q_ASSERT(deferredLoader);
    Loader loader = std::move(deferredLoader);
    deferredLoader = nullptr;
    deferredFilePath.clear();
    if (m_builtInsPending) {
        m_builtInsPending = false;
        defineBuiltInVariables(*evaluator, EvalContext::fromSettings(*Settings::instance()));
    }
    loader(*this);
    // Whatever the loader changed stamped itself; viewers look again.
    noteHistoryChange(HistoryChange::Other, false);
}

// ---- name and editor text ---------------------------------------------------------------------------

void Session::setName(const QString &text)
{
    const QString trimmed = text.trimmed();
    name = trimmed.isEmpty() ? QStringLiteral("main") : trimmed;
}

void Session::setEditorText(const QString &text)
{
    loadIfDeferred();
    editorText = text;
}

// ---- file body ----------------------------------------------------------------------------------

void Session::serialize(QJsonObject &json)
{
    loadIfDeferred();
    serializeContents(json);
}

bool Session::deSerialize(const QJsonObject &json)
{
    loadIfDeferred();
    return deserializeContents(json);
}

bool Session::deSerialize(const SessionFileBody &body)
{
    loadIfDeferred();
    if (!deserializeContents(body.fields, &body.history))
        return false;
    m_awaited = body.arrival;
    return true;
}

void Session::serializeContents(QJsonObject &json)
{
    takeArrivedHistory();
    json.insert(QStringLiteral("history"), serializeHistory());
    serializeContentsWithoutHistory(json);
}

QByteArray Session::serializeToCompactJson()
{
    return compactBodyText().join();
}

struct Session::SurroundingText
{
    // The body's text before and after the history's array.
    QByteArray head;
    QByteArray tail;
    // What the text was written from.
    quint64 definitionsStamp = 0;
    QString name;
    int limit = 0;
    QMap<QString, Variable> shadowedVariables;
    QMap<QString, UserFunction> shadowedFunctions;
    QMap<QString, UserUnit> shadowedUnits;
    QHash<QString, UserFunction> storedCodeFunctions;
    GlobalDefinitionNames globalNames;
    QString startupDefinitions;
    char imaginaryUnit = 0;
    // The translated global markers, when a description was looked at for
    // one; empty when no record had a description.
    QStringList markers;
};

namespace {

// The translated global markers of every kind.
QStringList translatedGlobalMarkers()
{
    return {globalDefinitionMarker(GlobalDefinitionKind::Variable), globalDefinitionMarker(GlobalDefinitionKind::Function),
            globalDefinitionMarker(GlobalDefinitionKind::Unit)};
}

bool sameGlobalNames(const GlobalDefinitionNames &a, const GlobalDefinitionNames *b)
{
    if (!b)
        return a.variables.isEmpty() && a.userFunctions.isEmpty() && a.userUnits.isEmpty();
    return a.variables == b->variables && a.userFunctions == b->userFunctions && a.userUnits == b->userUnits;
}

template<typename Records>
bool anyDescribed(const Records &records)
{
    return std::any_of(records.cbegin(), records.cend(), [](const auto &r) { return !r.description.isEmpty(); });
}

} // namespace

const Session::SurroundingText &Session::surroundingText()
{
    // The kept text while every input is as it was. The tables are compared
    // by sharing first (a change of the session's own detaches them from the
    // kept copies), the registry's sets likewise by Qt's equality.
    const DefinitionStore &definitions = evaluator->definitions();
    const GlobalDefinitionNames *registry = evaluator.registry();
    const QString &startup = Settings::instance()->startupDefinitions;
    if (const SurroundingText *kept = m_surroundingText.get();
        kept && kept->definitionsStamp == definitions.stamp() && kept->limit == historySizeLimit &&
        kept->name == name && kept->shadowedVariables.isSharedWith(m_shadowedVariables) &&
        kept->shadowedFunctions.isSharedWith(m_shadowedFunctions) &&
        kept->shadowedUnits.isSharedWith(m_shadowedUnits) &&
        kept->storedCodeFunctions.isSharedWith(m_storedCodeFunctions) &&
        sameGlobalNames(kept->globalNames, registry) && kept->startupDefinitions == startup &&
        kept->imaginaryUnit == writingEngine().imaginaryUnit &&
        (kept->markers.isEmpty() || kept->markers == translatedGlobalMarkers()))
        return *kept;

    auto made = std::make_unique<SurroundingText>();
    made->definitionsStamp = definitions.stamp();
    made->name = name;
    made->limit = historySizeLimit;
    made->shadowedVariables = m_shadowedVariables;
    made->shadowedFunctions = m_shadowedFunctions;
    made->shadowedUnits = m_shadowedUnits;
    made->storedCodeFunctions = m_storedCodeFunctions;
    if (registry)
        made->globalNames = *registry;
    made->startupDefinitions = startup;
    made->imaginaryUnit = writingEngine().imaginaryUnit;
    if (anyDescribed(definitions.variables()) || anyDescribed(definitions.userFunctions())
        || anyDescribed(definitions.userUnits()) || anyDescribed(m_shadowedVariables)
        || anyDescribed(m_shadowedFunctions) || anyDescribed(m_shadowedUnits))
        made->markers = translatedGlobalMarkers();

    QJsonObject rest;
    serializeContentsWithoutHistory(rest);
    QByteArray out;
    qsizetype historyAt = -1;
    CompactJson::appendObjectWithMember(out, rest, QStringLiteral("history"),
                                        [&historyAt](QByteArray &body) { historyAt = body.size(); });
    Q_ASSERT(historyAt >= 0);
    made->head = out.first(historyAt);
    made->tail = out.sliced(historyAt);
    m_surroundingText = std::move(made);
    return *m_surroundingText;
}

SessionBodyText Session::compactBodyText()
{
    loadIfDeferred();
    takeArrivedHistory();
    SessionBodyText text;
    const SurroundingText &around = surroundingText();
    text.head = around.head;
    text.tail = around.tail;
    if (hasPendingRawHistory()) {
        // The texts are shared as they are; an entry read on its own may
        // have been changed in place and is written as it is now.
        text.rawEntries = rawHistory;
        text.rawFrom = rawHistoryStart;
        std::vector<qint64> read;
        read.reserve(parsedRawEntries.size());
        for (const auto &[index, entry] : parsedRawEntries)
            read.push_back(index);
        std::sort(read.begin(), read.end());
        const EngineContext engine = writingEngine();
        text.rawReplacements.reserve(read.size());
        for (const qint64 index : read) {
            const HistoryEntry &entry = parsedRawEntries.at(index);
            text.rawReplacements.push_back(
                {index, SessionBodyText::entryText(contextText(entry.context()), entry.compactTextAfterContext(engine))});
        }
    }
    text.chunks = refreshKeptChunks();
    text.entryCount = history.size();
    text.ringStart = history.isEmpty() ? 0 : ringStart;
    return text;
}

QByteArray Session::contextText(const HistoryEntryContext &context)
{
    // Long histories hold few distinct contexts; the texts of the last ones
    // written are kept, so that a text once made stays the same one (the
    // chunks of the next save compare texts by identity).
    constexpr qsizetype KeptContexts = 16;
    for (const auto &[kept, text] : std::as_const(m_contextTexts)) {
        if (kept == context)
            return text;
    }
    QByteArray text;
    CompactJson::appendObject(text, contextToJson(context));
    m_contextTexts.prepend({context, text});
    if (m_contextTexts.size() > KeptContexts)
        m_contextTexts.removeLast();
    return text;
}

std::vector<qsizetype> Session::slotsToWalk() const
{
    const qsizetype n = history.size();
    const qsizetype slotCount = HistoryTextChunk::Slots;
    const std::size_t chunkCount = std::size_t((n + slotCount - 1) / slotCount);
    // Only appends since the kept chunks were made, no kept text or context
    // changed and the imaginary unit the same: the other slots hold the
    // texts their chunks hold.
    const qsizetype appended = m_appendsSinceKeptChunks;
    if (appended < 0 || appended >= n ||
        HistoryEntry::keptTextChangeCount() != m_keptChunksChangeCount ||
        writingEngine().imaginaryUnit != m_keptChunksImaginaryUnit)
        return std::vector<qsizetype>(chunkCount, 0);
    std::vector<qsizetype> from(chunkCount, slotCount);
    // The appended entries are the last ones, at the slots before ringStart
    // (the end of the list while the ring is not full).
    for (qsizetype i = n - appended; i < n; ++i) {
        const qsizetype slot = (ringStart + i) % n;
        qsizetype &first = from[std::size_t(slot / slotCount)];
        first = std::min(first, slot % slotCount);
    }
    return from;
}

std::vector<std::shared_ptr<const HistoryTextChunk>> Session::refreshKeptChunks()
{
    // One pass over the slots that may have changed (slotsToWalk): each
    // entry's kept text (written now where it has none) and its context's
    // text (looked up only where the context differs from the slot before)
    // are compared by identity with the ones its chunk holds; a chunk with
    // any other text is made again, its unchanged front taken over.
    const qsizetype n = history.size();
    const qsizetype slotCount = HistoryTextChunk::Slots;
    const std::vector<qsizetype> from = slotsToWalk();
    const EngineContext engine = writingEngine();
    m_keptChunks.resize(from.size());
    for (std::size_t c = 0; c < m_keptChunks.size(); ++c) {
        const qsizetype begin = qsizetype(c) * slotCount;
        const qsizetype count = std::min(slotCount, n - begin);
        // A chunk that grew since (the history's last one) is taken over as
        // far as it went.
        const HistoryTextChunk *kept = m_keptChunks[c].get();
        if (kept && qsizetype(kept->entries.size()) > count)
            kept = nullptr;
        // The slots before `first` are the kept chunk's as they are.
        const qsizetype first = kept ? from[c] : 0;
        if (first >= count)
            continue;
        Q_ASSERT(!kept || first <= qsizetype(kept->entries.size()));
        const HistoryEntryContext *lastContext = nullptr;
        QByteArray lastContextText;
        std::shared_ptr<HistoryTextChunk> made;
        for (qsizetype k = first; k < count; ++k) {
            const HistoryEntry &entry = history.at(begin + k);
            if (!lastContext || !(*lastContext == entry.context())) {
                lastContext = &entry.context();
                lastContextText = contextText(entry.context());
            }
            const QByteArray &afterContext = entry.compactTextAfterContext(engine);
            if (!made) {
                if (kept && k < qsizetype(kept->entries.size())) {
                    const HistoryTextChunk::Entry &was = kept->entries[std::size_t(k)];
                    if (was.afterContext.constData() == afterContext.constData()
                        && kept->contextTexts.at(was.context).constData() == lastContextText.constData())
                        continue;
                }
                // The first text that differs: a new chunk with the slots
                // before it as they were.
                made = std::make_shared<HistoryTextChunk>();
                made->entries.reserve(std::size_t(count));
                if (kept) {
                    made->contextTexts = kept->contextTexts;
                    made->entries.assign(kept->entries.begin(), kept->entries.begin() + k);
                }
            }
            if (made->contextTexts.isEmpty() || made->contextTexts.constLast().constData() != lastContextText.constData())
                made->contextTexts.append(lastContextText);
            made->entries.push_back({afterContext, made->contextTexts.size() - 1});
        }
        if (made)
            m_keptChunks[c] = std::move(made);
    }
    m_appendsSinceKeptChunks = 0;
    m_keptChunksChangeCount = HistoryEntry::keptTextChangeCount();
    m_keptChunksImaginaryUnit = engine.imaginaryUnit;
    return m_keptChunks;
}

void Session::serializeContentsWithoutHistory(QJsonObject &json)
{
    json.insert(QStringLiteral("$schema"), sessionMetaSchemaUri());
    json.insert(QStringLiteral("$id"), sessionSchemaId());
    json.insert(QStringLiteral("session"), name.isEmpty() ? QStringLiteral("main") : name);
    json.insert(QStringLiteral("limit"), historySizeLimit);

    // Global definitions are stored once, under "globals": a name registered
    // as global, or a description with a global marker in any language, is
    // left out of the session's own lists. The session's own definitions
    // that a global one hides are written in its place.
    QJsonArray variables;
    for (const Variable &v : withShadowed(variableList(), m_shadowedVariables,
                                          [](const Variable &v) { return v.identifier; })) {
        const bool shadowed = m_shadowedVariables.contains(v.identifier);
        const bool wanted = v.type == Variable::UserDefined
                            || (v.type == Variable::BuiltIn && v.identifier == QLatin1String("ans"));
        if (!shadowed
            && (!wanted || (v.type == Variable::UserDefined && evaluator->definitions().isGlobalVariable(v.identifier))
                || holdsGlobalDefinitionMarker(v.description, GlobalDefinitionKind::Variable)))
            continue;
        QJsonObject o;
        serializeVariable(v, o, writingEngine());
        variables.append(o);
    }
    json.insert(QStringLiteral("variables"), variables);

    QJsonArray functions;
    for (const UserFunction &f :
         withShadowed(userFunctionList(), m_shadowedFunctions, [](const UserFunction &f) { return f.name; })) {
        const bool shadowed = m_shadowedFunctions.contains(f.name);
        if (!shadowed
            && (evaluator->definitions().isGlobalUserFunction(f.name)
                || holdsGlobalDefinitionMarker(f.description, GlobalDefinitionKind::Function)))
            continue;
        QJsonObject o;
        serializeUserFunction(f, o);
        if (keepsStoredCode(f))
            serializeUserFunctionCode(f, o, writingEngine());
        functions.append(o);
    }
    json.insert(QStringLiteral("functions"), functions);

    QJsonArray units;
    for (const UserUnit &u : withShadowed(userUnitList(), m_shadowedUnits, [](const UserUnit &u) { return u.name; })) {
        const bool shadowed = m_shadowedUnits.contains(u.name);
        if (!shadowed
            && (evaluator->definitions().isGlobalUserUnit(u.name)
                || holdsGlobalDefinitionMarker(u.description, GlobalDefinitionKind::Unit)))
            continue;
        QJsonObject o;
        serializeUserUnit(u, o, writingEngine());
        units.append(o);
    }
    json.insert(QStringLiteral("units"), units);

    QJsonArray globals;
    const QStringList lines = Settings::instance()->startupDefinitions.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            globals.append(trimmed);
    }
    json.insert(QStringLiteral("globals"), globals);
}

bool Session::deserializeContents(const QJsonObject &json, const RawHistory *rawEntries)
{
    if (!isAcceptableSessionBody(json))
        return false;

    clearHistory();
    clearUserFunctions();
    clearVariables();
    clearUserUnits();
    editorText.clear();

    setName(json.value(QStringLiteral("session")).toString());
    if (json.contains(QStringLiteral("limit"))) {
        const int limit = limitFromJson(json.value(QStringLiteral("limit")));
        setHistorySizeLimit(limit < 1 ? 0 : limit);
    }
    defineBuiltInVariables(*evaluator, EvalContext::fromSettings(*Settings::instance()));

    rawHistory = rawEntries ? *rawEntries : RawHistory(json.value(QStringLiteral("history")).toArray());
    parsedRawEntries.clear();
    rawHistoryStart = historySizeLimit > 0
                          ? std::max<qint64>(0, rawHistory.size() - historySizeLimit)
                          : 0;
    noteHistoryChange(HistoryChange::Other);

    const QJsonArray variables = json.value(QStringLiteral("variables")).toArray();
    for (const QJsonValue &v : variables) {
        Variable variable(QString(), Quantity(0), Variable::UserDefined);
        deSerializeVariable(&variable, v.toObject());
        addVariable(variable);
    }
    const QJsonArray functions = json.value(QStringLiteral("functions")).toArray();
    for (const QJsonValue &v : functions)
        addUserFunction(userFunctionFromJson(v.toObject()));
    const QJsonArray units = json.value(QStringLiteral("units")).toArray();
    for (const QJsonValue &v : units) {
        const UserUnit unit = userUnitFromJson(v.toObject());
        if (!unit.name.isEmpty())
            evaluator->definitions().setUserUnit(unit);
    }

    m_readGlobalDefinitions.clear();
    const QJsonArray globals = json.value(QStringLiteral("globals")).toArray();
    for (const QJsonValue &v : globals) {
        const QString text = v.isString() ? v.toString().trimmed() : QString();
        if (!text.isEmpty())
            m_readGlobalDefinitions.append(text);
    }

    recoverAns();
    return true;
}

QString Session::startupDefinitionsAfterRead(const QString &current) const
{
    if (m_readGlobalDefinitions.isEmpty() || !current.trimmed().isEmpty())
        return current;
    return m_readGlobalDefinitions.join(QLatin1Char('\n'));
}

// ---- what the session's file holds -----------------------------------------------------------------

struct Session::SavedMark
{
    QString path;
    quint64 historyContentStamp = 0;
    // The body's text around the history.
    QByteArray head;
    QByteArray tail;
};

void Session::markSavedTo(const QString &path)
{
    Q_ASSERT(!path.isEmpty());
    loadIfDeferred();
    // The text around the history is the one the save just made, or made
    // now once and kept for the next save.
    const SurroundingText &around = surroundingText();
    if (!m_savedMark)
        m_savedMark = std::make_unique<SavedMark>();
    m_savedMark->path = path;
    m_savedMark->historyContentStamp = m_historyContentStamp;
    m_savedMark->head = around.head;
    m_savedMark->tail = around.tail;
}

void Session::forgetSaved()
{
    m_savedMark.reset();
}

bool Session::isSavedTo(const QString &path)
{
    if (!m_savedMark || deferredLoader || m_savedMark->historyContentStamp != m_historyContentStamp)
        return false;
    // The same file under another spelling; two files that are not there
    // are not the same file (QFileInfo takes them as equal).
    if (m_savedMark->path != path) {
        const QFileInfo recorded(m_savedMark->path);
        const QFileInfo asked(path);
        if (!recorded.exists() || !asked.exists() || recorded != asked)
            return false;
    }
    // Compared as text: a change that left the body as it was (the global
    // definitions run again) is no change.
    const SurroundingText &around = surroundingText();
    return around.head == m_savedMark->head && around.tail == m_savedMark->tail;
}

// ---- a history still being read -------------------------------------------------------------------

bool Session::hasHistoryArrived() const
{
    return m_awaited && m_awaited->isDelivered();
}

Session::Arrival Session::takeArrivedHistory(int *kept, QString *reason)
{
    if (kept)
        *kept = 0;
    if (!m_awaited)
        return Arrival::None;
    const std::shared_ptr<HistoryArrival> arrival = std::move(m_awaited);
    m_awaited.reset();
    arrival->wait();
    if (!arrival->succeeded()) {
        if (reason)
            *reason = arrival->failure();
        return Arrival::Failed;
    }
    // What the file holds stays recorded when nothing changed since the mark.
    const QString markedPath = m_savedMark ? m_savedMark->path : QString();
    const bool wasSaved = !markedPath.isEmpty() && isSavedTo(markedPath);

    // The arrived entries are older than any held: they go in front, as
    // texts, as many as the limit leaves room for (the newest of them).
    RawHistory entries = arrival->takeEntries();
    normalizeHistory();
    qsizetype room = entries.size();
    if (historySizeLimit > 0)
        room = std::clamp<qsizetype>(historySizeLimit - history.size(), 0, entries.size());
    Q_ASSERT(!hasPendingRawHistory());
    parsedRawEntries.clear();
    if (room > 0) {
        rawHistory = std::move(entries);
        rawHistoryStart = rawHistory.size() - room;
    } else {
        forgetRawHistory();
    }
    noteHistoryChange(HistoryChange::Other);
    // ans comes from the entries as a read of the whole file gives it, when
    // nothing was calculated after them.
    if (history.isEmpty())
        recoverAns();
    if (wasSaved)
        markSavedTo(markedPath);
    if (kept)
        *kept = int(room);
    return Arrival::TakenIn;
}
