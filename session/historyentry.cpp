/*
 * Holds one history entry's texts, result, context and edit time, and moves them to and from JSON.
 * Reading is lenient: fields that are missing or malformed fall back to defaults instead of
 * failing. Writing has two routes, an object tree through serialize and ready bytes through
 * checkedKeptText, and both must yield the same members. The bytes are kept between calls, so code
 * that changes a member written into them has to call dropKeptText. Texts are squeezed and made to
 * share buffers whenever they are set, which changes their storage but not their contents.
 */
#include "historyentry.h"

#include "compactjson.h"
#include "complexnumber.h"
#include "literalconversion.h"
#include "settings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>

#include <atomic>
#include <cmath>
#include <initializer_list>

namespace {

qint64 nowMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The one character of a one-character JSON string, else 0.
char singleLetter(const QJsonValue &value)
{
    if (!value.isString())
        return 0;
    const QString text = value.toString();
    if (text.size() != 1)
        return 0;
    // A character outside Latin-1 converts to 0 and so counts as no letter at all.
    return char(text.at(0).toLatin1());
}

bool isComplexFormLetter(char c)
{
    return c == 'c' || c == 'e' || c == 'p' || c == 'r' || c == 't';
}

// The same five letters that setResultRoundingLetter accepts.
bool isRoundingLetter(char c)
{
    return c == 'a' || c == 'e' || c == 'm' || c == 'p' || c == 'z';
}

QString letterText(char c)
{
    return QString(QChar::fromLatin1(c));
}

// Every format field unset, as a quantity made from a bare value has it.
bool isUnsetFormat(const Quantity::Format &f)
{
    // Comparing with a default-constructed format avoids repeating its defaults here. A field
    // added to Quantity::Format must be compared too, or setResult would drop it from values that
    // look plain.
    const Quantity::Format unset;
    return f.base == unset.base && f.option == unset.option && f.mode == unset.mode
           && f.precision == unset.precision && f.trim == unset.trim && f.paddedBits == unset.paddedBits
           && f.forcedExponent == unset.forcedExponent && f.form == unset.form;
}

// q is exactly Quantity(q.numericValue()): a scalar without dimension map,
// display unit or format.
bool isPlainNumber(const Quantity &q)
{
    // This must not answer true too readily: setResult then keeps the numeric value alone and
    // everything else is lost.
    return !q.isArray() && !q.hasDimension() && !q.hasUnit() && q.unitName().isEmpty()
           && isUnsetFormat(q.getFormat());
}

// Gives up the spare capacity of text: a text with room beyond its length
// becomes one of exactly its length (a shared one a copy of its own).
void dropSpareCapacity(QString &text)
{
    // The test spares texts that already fit a needless reallocation.
    if (text.capacity() > text.size())
        text.squeeze();
}

// Makes text share the data of the first of candidates that it equals.
void shareWithEqual(QString &text, std::initializer_list<const QString *> candidates)
{
    for (const QString *candidate : candidates) {
        if (text == *candidate) {
            // The assignment leaves the characters as they are; through QString's implicit sharing
            // both texts then use one buffer.
            text = *candidate;
            return;
        }
    }
}

} // namespace

// ---- JSON of slots and contexts ---------------------------------------------------------------

QJsonObject resultSlotToJson(const ResultSlot &slot)
{
    QJsonObject o;
    o.insert(QStringLiteral("ntn"), letterText(slot.notation));
    o.insert(QStringLiteral("prc"), slot.precision);
    o.insert(QStringLiteral("cpx"),
             letterText(isComplexFormLetter(slot.complexForm) ? slot.complexForm : 'r'));
    return o;
}

// Each field is judged by itself, so a bad one does not spoil the others. The notation accepts any
// single letter, while an unknown complex form becomes 'r'.
ResultSlot resultSlotFromJson(const QJsonObject &json)
{
    ResultSlot slot;
    if (const char c = singleLetter(json.value(QStringLiteral("ntn"))))
        slot.notation = c;
    const QJsonValue prc = json.value(QStringLiteral("prc"));
    if (prc.isDouble()) {
        const double d = prc.toDouble();
        // The range is tested before the cast because converting a double that does not fit an int
        // is undefined. A precision of 12 is taken; 12.5 or 1e10 leaves the slot's default.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0)
            slot.precision = int(d);
    }
    const char form = singleLetter(json.value(QStringLiteral("cpx")));
    slot.complexForm = isComplexFormLetter(form) ? form : 'r';
    return slot;
}

QJsonObject contextToJson(const HistoryEntryContext &context)
{
    QJsonObject lines;
    lines.insert(QStringLiteral("main"), resultSlotToJson(context.main));
    QJsonArray ext;
    for (const ResultSlot &slot : context.extra)
        ext.append(resultSlotToJson(slot));
    lines.insert(QStringLiteral("ext"), ext);

    QJsonObject o;
    o.insert(QStringLiteral("lns"), lines);
    // The imaginary unit is stored only when complex numbers are on; after "off" contextFromJson
    // leaves the unit at its default.
    o.insert(QStringLiteral("cpx"), !context.complexNumbers ? QStringLiteral("off")
                                    : context.imaginaryUnit == 'j' ? QStringLiteral("j")
                                                                   : QStringLiteral("i"));
    o.insert(QStringLiteral("ang"), letterText(context.angleMode));
    o.insert(QStringLiteral("uxp"), letterText(context.unitExponentStyle));
    o.insert(QStringLiteral("rnd"), letterText(context.roundingMode));
    // The typed number format: the style, and the radix character ("a" for
    // automatic). Readers without them read the expression in their own.
    if (context.inputNumberFormatStyle != 0) {
        // Both members are written or neither, since contextFromJson ignores one without the
        // other.
        o.insert(QStringLiteral("nfs"), context.inputNumberFormatStyle);
        o.insert(QStringLiteral("rdx"), letterText(context.inputRadixCharacter ? context.inputRadixCharacter : 'a'));
    }
    return o;
}

HistoryEntryContext contextFromJson(const QJsonObject &json)
{
    HistoryEntryContext c;
    const QJsonObject lines = json.value(QStringLiteral("lns")).toObject();
    if (lines.contains(QStringLiteral("main")))
        c.main = resultSlotFromJson(lines.value(QStringLiteral("main")).toObject());
    const QJsonArray ext = lines.value(QStringLiteral("ext")).toArray();
    for (const QJsonValue &v : ext) {
        // Elements that are not objects are skipped and do not count towards the maximum.
        if (v.isObject())
            c.extra.append(resultSlotFromJson(v.toObject()));
        if (c.extra.size() == HistoryEntryContext::MaximumExtraLines)
            break;
    }
    // Any other text, "off" and a missing member included, leaves the defaults of both fields.
    const QString cpx = json.value(QStringLiteral("cpx")).toString();
    if (cpx == QLatin1String("j")) {
        c.complexNumbers = true;
        c.imaginaryUnit = 'j';
    } else if (cpx == QLatin1String("i")) {
        c.complexNumbers = true;
        c.imaginaryUnit = 'i';
    }
    // Unlike the two letters after it, this one is not checked against a list: any single letter
    // is taken.
    if (const char a = singleLetter(json.value(QStringLiteral("ang"))))
        c.angleMode = a;
    const char u = singleLetter(json.value(QStringLiteral("uxp")));
    c.unitExponentStyle = (u == 's' || u == 'f') ? u : 's';
    const char r = singleLetter(json.value(QStringLiteral("rnd")));
    c.roundingMode = isRoundingLetter(r) ? r : 'a';
    const QJsonValue nfs = json.value(QStringLiteral("nfs"));
    const char rdx = singleLetter(json.value(QStringLiteral("rdx")));
    const bool knownRadix = rdx == 'a' || rdx == '.' || rdx == ',' || rdx == '*';
    // A style without a known radix letter, or the reverse, is dropped as a pair, so the context
    // never holds half a number format.
    if (nfs.isDouble() && knownRadix) {
        const double style = nfs.toDouble();
        // The floor test refuses fractions such as 2.5, and the range test keeps the cast to int
        // within bounds.
        if (style == std::floor(style) && style >= Settings::FirstNumberFormatStyle
            && style <= Settings::LastNumberFormatStyle) {
            c.inputNumberFormatStyle = int(style);
            c.inputRadixCharacter = rdx == 'a' ? 0 : rdx;
        }
    }
    return c;
}

Quantity resultFromJson(const QJsonObject &entry)
{
    const QJsonValue rst = entry.value(QStringLiteral("rst"));
    if (rst.isObject())
        return Quantity::deSerialize(rst.toObject());
    // A missing result reads as NaN, so it cannot be mistaken for a real zero.
    return Quantity(ComplexNumber::nan());
}

// ---- entries ----------------------------------------------------------------------------------

QString HistoryEntry::expressionIn(const EvalContext &current) const
{
    // Without a context the format the expression was typed in is unknown, so it is returned as
    // stored.
    if (!m_hasContext)
        return m_expression;
    return convertNumberLiterals(m_expression, m_context.inputContext(current), current);
}

HistoryEntry::HistoryEntry()
    : m_value(ComplexNumber::nan())
    , m_editTime(nowMilliseconds())
{
}

HistoryEntry::HistoryEntry(const QString &expression, const Quantity &result,
                           const QString &interpretedExpression,
                           const HistoryEntryContext &context)
    : m_expression(expression)
    , m_interpretedExpression(interpretedExpression)
    , m_context(context)
    , m_hasContext(true)
    , m_editTime(nowMilliseconds())
{
    setResult(result);
    compactTexts();
}

// The edit time is set in readJsonFields, on each of its paths.
HistoryEntry::HistoryEntry(const QJsonObject &json)
{
    setResult(resultFromJson(json));
    readJsonFields(json);
}

void HistoryEntry::deSerialize(const QJsonObject &json)
{
    setResult(resultFromJson(json));
    readJsonFields(json);
}

Quantity HistoryEntry::result() const
{
    // A plain number is wrapped anew at each call; isPlainNumber made sure that nothing is lost by
    // that.
    return m_fullResult ? *m_fullResult : Quantity(m_value);
}

// Stores the result in one of two forms: a bare value with m_fullResult empty, or a shared
// constant Quantity with m_value set to NaN. Readers must therefore look at m_fullResult before
// they use m_value. The edit time stays as it is.
void HistoryEntry::setResult(const Quantity &result)
{
    dropKeptText();
    if (isPlainNumber(result)) {
        m_value = result.numericValue();
        m_fullResult.reset();
    } else {
        m_value = ComplexNumber::nan();
        m_fullResult = std::make_shared<const Quantity>(result);
    }
}

QString HistoryEntry::expressionOfJson(const QJsonObject &json)
{
    return json.value(QStringLiteral("xpr")).toString();
}

void HistoryEntry::readJsonFields(const QJsonObject &json)
{
    dropKeptText();
    // The lines are optional in the JSON, so an entry read a second time would otherwise keep its
    // earlier ones.
    m_renderedLines.clear();
    m_expression = expressionOfJson(json);
    m_interpretedExpression = json.value(QStringLiteral("itp")).toString();
    // Presence alone decides: a "ctx" that is not an object still counts as a context, made of
    // defaults.
    m_hasContext = json.contains(QStringLiteral("ctx"));
    m_context = m_hasContext ? contextFromJson(json.value(QStringLiteral("ctx")).toObject())
                             : HistoryEntryContext();
    // A missing time becomes the present moment, but one that is there and unreadable becomes 0.
    // Numbers lose their fraction, and decimal strings are accepted too: "1500" reads as 1500,
    // "12x" as 0.
    if (json.contains(QStringLiteral("edt"))) {
        const QJsonValue edt = json.value(QStringLiteral("edt"));
        m_editTime = 0;
        if (edt.isDouble()) {
            const double d = edt.toDouble();
            // Out-of-range or non-finite numbers read as 0 instead of overflowing.
            if (std::isfinite(d) && d > -9.2e18 && d < 9.2e18)
                m_editTime = qint64(d);
        } else if (edt.isString()) {
            bool ok = false;
            const qint64 v = edt.toString().toLongLong(&ok);
            m_editTime = ok ? v : 0;
        }
    } else {
        m_editTime = nowMilliseconds();
    }
    const QJsonValue prt = json.value(QStringLiteral("prt"));
    if (prt.isArray()) {
        const QJsonArray lines = prt.toArray();
        for (const QJsonValue &v : lines) {
            if (v.isString())
                m_renderedLines.append(v.toString());
        }
    }
    compactTexts();
}

// Squeezing comes before sharing for each text, because squeezing a text that already shares a
// buffer could give it a copy of its own again. With the expression "2+3" and the lines "2+3" and
// "5", the first line ends up on the expression's buffer and the second keeps its own.
void HistoryEntry::compactTexts()
{
    dropSpareCapacity(m_expression);
    dropSpareCapacity(m_interpretedExpression);
    shareWithEqual(m_interpretedExpression, {&m_expression});
    m_renderedLines.squeeze();
    for (qsizetype k = 0; k < m_renderedLines.size(); ++k) {
        QString &line = m_renderedLines[k];
        dropSpareCapacity(line);
        shareWithEqual(line, {&m_expression, &m_interpretedExpression});
        // Compares with earlier lines only, which are already squeezed and shared, so equal lines
        // all end on the buffer of the first.
        for (qsizetype j = 0; j < k; ++j)
            shareWithEqual(line, {&m_renderedLines.at(j)});
    }
}

void HistoryEntry::serialize(QJsonObject &json, const EngineContext &engine) const
{
    serialize(json, contextToJson(m_context), engine);
}

// Takes the context as ready JSON, so a caller that already has it need not build it again. A
// member added here also belongs in writeTextAfterContext, at its sorted place.
void HistoryEntry::serialize(QJsonObject &json, const QJsonObject &contextJson,
                             const EngineContext &engine) const
{
    json.insert(QStringLiteral("xpr"), m_expression);
    json.insert(QStringLiteral("itp"), m_interpretedExpression);
    QJsonObject rst;
    result().serialize(rst, engine);
    json.insert(QStringLiteral("rst"), rst);
    json.insert(QStringLiteral("ctx"), contextJson);
    json.insert(QStringLiteral("edt"), m_editTime);
    if (!m_renderedLines.isEmpty())
        json.insert(QStringLiteral("prt"), QJsonArray::fromStringList(m_renderedLines));
}

// Answers 0 when the kept text cannot depend on the imaginary unit, that is for a plain value with
// a zero imaginary part. A full Quantity is treated as dependent without looking inside it.
char HistoryEntry::resultTextImaginaryUnit(const EngineContext &engine) const
{
    if (!m_fullResult && m_value.im.isZero())
        return 0;
    return engine.imaginaryUnit;
}

namespace {
// Counts changes of kept texts and contexts (HistoryEntry::keptTextChangeCount);
// entries of sessions on any thread may move it.
std::atomic<quint64> keptTextChanges{0};
} // namespace

quint64 HistoryEntry::keptTextChangeCount()
{
    // Relaxed order is enough for a bare count; it does not make other data written by another
    // thread visible.
    return keptTextChanges.load(std::memory_order_relaxed);
}

void HistoryEntry::noteKeptTextChange()
{
    keptTextChanges.fetch_add(1, std::memory_order_relaxed);
}

// Fills the kept text on first use and rewrites it when the unit no longer matches. A complex
// value kept for 'i' and asked for with 'j' is written again and counted; a real one has unit 0
// both times and is reused. The reference is to the member itself, so its contents last only until
// the text is next dropped or rewritten.
const QByteArray &HistoryEntry::checkedKeptText(const EngineContext &engine) const
{
    const char unit = resultTextImaginaryUnit(engine);
    // A written text is never empty, as it has at least the edit time, so empty can stand for "not
    // written yet".
    if (m_keptText.isEmpty() || unit != m_keptTextImaginaryUnit) {
        // A text written for another imaginary unit is replaced: a change.
        if (!m_keptText.isEmpty())
            noteKeptTextChange();
        m_keptText = writeTextAfterContext(engine);
        m_keptTextImaginaryUnit = unit;
    }
    return m_keptText;
}

// The result is a fragment: it starts with a comma and ends with the entry's closing brace, so the
// caller must put the opening brace and the "ctx" member before it. That works because "ctx" sorts
// ahead of edt, itp, prt, rst and xpr.
QByteArray HistoryEntry::writeTextAfterContext(const EngineContext &engine) const
{
    // The members of serialize() after "ctx", in the order Qt writes an
    // object's members: sorted by key.
    QByteArray out;
    out.append(",\"edt\":");
    CompactJson::appendInteger(out, m_editTime);
    out.append(",\"itp\":");
    CompactJson::appendString(out, m_interpretedExpression);
    // Left out when there are no lines, just as serialize does.
    if (!m_renderedLines.isEmpty()) {
        out.append(",\"prt\":[");
        for (qsizetype k = 0; k < m_renderedLines.size(); ++k) {
            if (k > 0)
                out.append(',');
            CompactJson::appendString(out, m_renderedLines.at(k));
        }
        out.append(']');
    }
    out.append(",\"rst\":");
    if (m_fullResult) {
        QJsonObject rst;
        m_fullResult->serialize(rst, engine);
        CompactJson::appendObject(out, rst);
    } else {
        // A plain number: Quantity::serialize writes its value's stored text
        // alone (no dimension, unit or format), written here without the
        // objects around it.
        QJsonObject value;
        m_value.toJson(value, engine);
        out.append("{\"val\":");
        CompactJson::appendString(out, value.value(QLatin1String("value")).toString());
        out.append('}');
    }
    out.append(",\"xpr\":");
    CompactJson::appendString(out, m_expression);
    out.append('}');
    // Kept for as long as the entry lives: no spare room.
    out.squeeze();
    return out;
}

QJsonObject HistoryEntry::toJson(const EngineContext &engine) const
{
    QJsonObject o;
    serialize(o, engine);
    return o;
}

// Compacts again because the new text may have spare room or equal one of the others. The
// interpreted expression and the result are not recomputed here.
void HistoryEntry::setExpression(const QString &expression)
{
    m_expression = expression;
    compactTexts();
    m_editTime = nowMilliseconds();
    dropKeptText();
}

void HistoryEntry::setEditTime(qint64 milliseconds)
{
    m_editTime = milliseconds;
    dropKeptText();
}

// Unlike setExpression and setContext, this leaves the edit time alone; the lines are part of the
// kept text, which is therefore dropped.
void HistoryEntry::setRenderedLines(const QStringList &lines)
{
    m_renderedLines = lines;
    compactTexts();
    dropKeptText();
}

// m_hasContext is not touched, so on an entry without a context expressionIn still returns the
// text unconverted.
void HistoryEntry::setContext(const HistoryEntryContext &context)
{
    m_context = context;
    m_editTime = nowMilliseconds();
    // The edit time is among the kept members.
    dropKeptText();
}
