// The session model: ring buffer, history entries and their JSON, the file
// body reader and writer, recovery of "ans" and the global definitions file.
#include "testhelper.h"

#include "compactjson.h"
#include "contexttestsupport.h"
#include "enginecontext.h"
#include "evalcontext.h"
#include "historyentry.h"
#include "rawhistory.h"
#include "session.h"
#include "sessionbodytext.h"
#include "sessionfiles.h"
#include "settings.h"
#include "startupdefinitions.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTranslator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Uses the expression as the interpreted text too and attaches a default context, for tests that
// look at order and identity rather than at the details of an entry.
HistoryEntry entry(const QString &expression, int value)
{
    return HistoryEntry(expression, Quantity(value), expression, HistoryEntryContext());
}

// Reads by logical index, oldest entry first, whichever slot of the ring holds the oldest one.
// When the storage is d, b, c with the ring starting at slot 1, the list is b, c, d.
QStringList logicalExpressions(Session &s)
{
    QStringList out;
    for (int i = 0; i < s.historySize(); ++i)
        out << s.historyEntry(i).expression();
    return out;
}

// Supplies the two members the reader insists on. readerHeaderChecks shows that a body of these
// two alone is accepted, and that one without "$schema" or with another "$id" is refused, so
// bodies built by hand start from here.
QJsonObject header()
{
    QJsonObject o;
    o.insert(QStringLiteral("$schema"), QStringLiteral("https://json-schema.org/draft/2020-12/schema"));
    o.insert(QStringLiteral("$id"),
             QStringLiteral("https://quarkulator.org/schemas/session-v1.schema.json"));
    return o;
}

// Malformed text gives an empty object rather than an error, so a typing mistake in a literal
// would look like a body with its members missing.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Carries a member besides the expression, so that comparing a written entry with rawEntry(k)
// covers more than "xpr". It has no "edt": an entry parsed from it takes the time of parsing, and
// a test that compares the texts of two sessions has to add an edit time itself.
QJsonObject rawEntry(int k)
{
    QJsonObject o;
    o.insert(QStringLiteral("xpr"), QString::number(k));
    o.insert(QStringLiteral("unknownMember"), k);
    return o;
}

// A session body named name with count raw entries rawEntry(0), rawEntry(1), ...
QJsonObject rawSessionBody(const QString &name, int count)
{
    QJsonObject body = header();
    body.insert(QStringLiteral("session"), name);
    QJsonArray h;
    for (int k = 0; k < count; ++k)
        h.append(rawEntry(k));
    // No "limit" is written, so the reader falls back to 1000 entries. A count above that leaves
    // the oldest ones out: of 1500 entries, those from index 500 on remain.
    body.insert(QStringLiteral("history"), h);
    return body;
}

// Texts that the JSON writer must escape or encode: quotes, backslashes,
// every kind of control character, non-ASCII letters and signs, a character
// outside the Basic Multilingual Plane, lone surrogates, and the last
// characters of the plane.
QString specialText(int k)
{
    static const QList<QString> texts = {
        QStringLiteral("say \"x\" \\ back\\slash /"),
        QString::fromUtf16(u"\b\f\n\r\t\x01\x1f\x7f end"),
        QString(QChar(0)) + QStringLiteral("nul"),
        QStringLiteral("µm − √2 · Ärger ß 中文 ℯ π"),
        QString::fromUtf16(u"\U0001D6D1 \U0001F600"),
        QString(QChar(0xD800)) + QStringLiteral("lone high"),
        QStringLiteral("lone low") + QString(QChar(0xDC00)),
        QString::fromUtf16(u"\uFFFD\uFFFE\uFFFF\u2028\u2029\u00A0"),
        QString(),
    };
    // The index wraps round, so a caller may ask for the text after the last one: with nine texts,
    // k = 9 gives the first again. A negative k is not allowed.
    return texts.at(k % texts.size());
}

// An entry for expression with result r, its interpreted text and stored
// lines made of the expression, and a fixed edit time.
HistoryEntry madeEntry(const QString &expression, const Quantity &r, const HistoryEntryContext &context,
                       qint64 editTime)
{
    // The interpreted text gets a trailing space so that it differs from the expression and the
    // two are stored as separate texts.
    HistoryEntry e(expression, r, expression + QStringLiteral(" "), context);
    e.setRenderedLines({expression, QStringLiteral("= ") + expression});
    // A set time, not the clock, lets two sessions filled by the same steps come out byte for byte
    // equal. Setting the rendered lines leaves the edit time alone, while changing the expression
    // or the context stamps it anew, so such a change has to come before this call.
    e.setEditTime(editTime);
    return e;
}

// Evaluates each line in s and adds its entry.
void addEvaluated(Session &s, const QStringList &lines)
{
    // Counts up from the same start in every call, so entries of one call have distinct times
    // while those of two calls may share them.
    qint64 t = 1700000000000;
    for (const QString &line : lines) {
        s.evaluator->setExpression(line);
        // Evaluation also updates "ans" and runs assignments, so lines later in the list can use
        // what earlier ones defined. Errors are not checked here, because some callers pass lines
        // such as 1/0 for the sake of their unusual results.
        const Quantity r = s.evaluator->evaluateAndStoreAns(settingsNow());
        s.addHistoryEntry(madeEntry(line, r, settingsNow(), t++));
    }
}

// Fills s with the content that kind names (see compactTextMatchesQtWriter).
void fillSessionOfKind(Session &s, const QString &kind)
{
    s.setName(QStringLiteral("compact"));
    // Zero stands for no limit. The kinds that need a full or turned ring set a limit of their own
    // further down.
    s.setHistorySizeLimit(0);
    if (kind == QLatin1String("plain results")) {
        addEvaluated(s, {"1/3", "2^0.5", "7*6", "-0.5", "10^400", "1e-300"});
    } else if (kind == QLatin1String("not a number and infinities")) {
        addEvaluated(s, {"1/0", "-1/0", "ln(0)", "0/0", "sqrt(-1)"});
        // Two results are built directly to have one that is not a number without an error code
        // and one with a code. Their edit times, 0 and -1, add the zero and negative cases for the
        // number writer.
        s.addHistoryEntry(madeEntry(QStringLiteral("nan"), Quantity(ComplexNumber::nan()), HistoryEntryContext(), 0));
        s.addHistoryEntry(madeEntry(QStringLiteral("error"), Quantity::nanWithError(NumberErrorOutOfDomain),
                                    HistoryEntryContext(), -1));
    } else if (kind == QLatin1String("quantities with units")) {
        addEvaluated(s, {"3 [m] * 2 [s]", "5 [km] + 3 [ft]", "1 [kg*m^2/s^2]", "2 [µm]", "9.81 [m/s^2] * 3 [s]"});
    } else if (kind == QLatin1String("formats and contexts")) {
        qint64 t = 1;
        // The string literals serve as tables of letters, each indexed modulo its own length. For
        // k = 7 the main line gets 'b', precision 6 and complex form 'e', and 7 % 5 = 2 extra
        // lines follow. The remainder is at most four, which is also as many extra lines as the
        // reader keeps.
        for (int k = 0; k < 12; ++k) {
            HistoryEntryContext c;
            c.main = ResultSlot{"gfenrhobs"[k % 9], k - 1, "rtecp"[k % 5]};
            for (int x = 0; x < k % 5; ++x)
                c.extra.append(ResultSlot{"hbo"[x % 3], x * 7, "ectpr"[x]});
            c.complexNumbers = k % 2;
            c.imaginaryUnit = k % 3 ? 'i' : 'j';
            c.angleMode = "dgrtv"[k % 5];
            c.unitExponentStyle = k % 2 ? 's' : 'f';
            c.roundingMode = "aezpm"[k % 5];
            // Runs from 0, an unknown format for which no style is written, up to 11. k = 0 is
            // even, so its radix character is 0 as well and the pair stays consistent.
            c.inputNumberFormatStyle = k;
            c.inputRadixCharacter = k % 2 ? ',' : 0;
            // The result carries a number format of its own, hexadecimal for odd k and binary for
            // even k, independent of the notation in the context.
            Quantity r(255 + k);
            r.setFormat(Quantity::Format(k % 2 ? RealNumber::Format::Hexadecimal() : RealNumber::Format::Binary()));
            // Two entries of each context, so that equal contexts follow each other.
            s.addHistoryEntry(madeEntry(QString::number(k), r, c, t++));
            s.addHistoryEntry(madeEntry(QString::number(k), Quantity(k), c, t++));
        }
    } else if (kind == QLatin1String("lists and matrices")) {
        // A list and a matrix are built directly, then a matrix whose elements have different
        // units is evaluated, so both ways of making an array result are written.
        s.addHistoryEntry(madeEntry(QStringLiteral("l"), Quantity::fromList({Quantity(1), Quantity(2), Quantity(3)}),
                                    HistoryEntryContext(), 5));
        s.addHistoryEntry(madeEntry(QStringLiteral("m"),
                                    Quantity::fromRows({{Quantity(1), Quantity(2)}, {Quantity(3), Quantity(4)}}),
                                    HistoryEntryContext(), 6));
        addEvaluated(s, {"[1 [m]; 2 [s]]"});
    } else if (kind == QLatin1String("special texts")) {
        s.setName(specialText(3) + specialText(0));
        // With k = 8 the interpreted text is specialText(9), which wraps round to the first text.
        // Each of the nine texts is therefore used once as an expression and once as an
        // interpreted text.
        for (int k = 0; k < 9; ++k) {
            HistoryEntry e(specialText(k), Quantity(k), specialText(k + 1), HistoryEntryContext());
            e.setEditTime(k);
            s.addHistoryEntry(e);
        }
        HistoryEntry e = madeEntry(specialText(4), Quantity(1), HistoryEntryContext(), 9);
        e.setRenderedLines({specialText(1), specialText(5), specialText(6)});
        s.addHistoryEntry(e);
        Variable v(QStringLiteral("v"), Quantity(2), Variable::UserDefined, specialText(0));
        v.valueText = specialText(1);
        s.addVariable(v);
        // The global definition lines live in the shared settings record, not in the session, yet
        // they are written into its body. Filling a second session of the same kind sets the same
        // value again, and init() clears it before the next row.
        Settings::instance()->startupDefinitions = specialText(3) + QStringLiteral("\n") + specialText(0);
    } else if (kind == QLatin1String("very long texts")) {
        // Twenty thousand repeats of nine characters make 180000 plain characters, followed by 500
        // repeats of a text with non-ASCII letters, so the writer meets long stretches of both
        // sorts in one string.
        const QString longText = QStringLiteral("12345678+").repeated(20000) + specialText(3).repeated(500);
        s.addHistoryEntry(madeEntry(longText, Quantity(1), HistoryEntryContext(), 1));
        // Each of the 60000 characters is a quote or a backslash and needs a backslash before it,
        // so the written string is twice as long as the text.
        s.addHistoryEntry(madeEntry(QStringLiteral("\\\"").repeated(30000), Quantity(2), HistoryEntryContext(), 2));
    } else if (kind == QLatin1String("ring at its limit")) {
        s.setHistorySizeLimit(3);
        for (int k = 0; k < 5; ++k)
            s.addHistoryEntry(madeEntry(QString::number(k), Quantity(k), HistoryEntryContext(), k));
        // After five entries in three slots the ring starts at slot 2: entry 3 took slot 0 and
        // entry 4 took slot 1. A failure here leaves only this helper, with the test marked as
        // failed while its caller goes on.
        QVERIFY(s.ringStart != 0);
    } else if (kind == QLatin1String("ring of several hundred entries")) {
        // Turned part of the way round, with runs of contexts and complex
        // results among plain ones.
        s.setHistorySizeLimit(700);
        // The first 200 entries are overwritten, so 200 to 899 remain and the ring starts in the
        // middle of its storage. The angle letter changes every hundred entries, which makes long
        // runs of equal contexts, and every seventh result is complex.
        for (int k = 0; k < 900; ++k) {
            HistoryEntryContext c;
            c.angleMode = "rdg"[(k / 100) % 3];
            const Quantity r = k % 7 == 0 ? Quantity(ComplexNumber(RealNumber(k), RealNumber(1))) : Quantity(k);
            s.addHistoryEntry(madeEntry(QStringLiteral("%1+%1").arg(k), r, c, 1700000000000 + k));
        }
        QVERIFY(s.ringStart != 0);
    } else if (kind == QLatin1String("raw history") || kind == QLatin1String("raw history beyond the limit")
               || kind == QLatin1String("raw entries read one by one")
               || kind.startsWith(QLatin1String("raw history with calculations"))) {
        // Entries with their edit times, so that parsing them gives the
        // same entries whenever it happens.
        QJsonObject body = header();
        body.insert(QStringLiteral("session"), QStringLiteral("raw"));
        QJsonArray entries;
        for (int k = 0; k < 8; ++k) {
            QJsonObject entry = rawEntry(k);
            entry.insert(QStringLiteral("edt"), 1000 + k);
            entries.append(entry);
        }
        body.insert(QStringLiteral("history"), entries);
        const bool unlimited = kind == QLatin1String("raw history")
                               || kind == QLatin1String("raw history with calculations after it");
        // With a limit of 5 the eight entries lose their oldest three on reading, so texts 3 to 7
        // are left and logical index 0 means text 3.
        body.insert(QStringLiteral("limit"), unlimited ? 0 : 5);
        QVERIFY(s.deSerialize(body));
        if (kind == QLatin1String("raw entries read one by one")) {
            HistoryEntry *e = s.historyEntryAt(1);
            e->setExpression(QStringLiteral("changed"));
            // Set after the expression, because setExpression stamps the current time; without
            // this line two sessions filled in turn could differ in their edit times.
            e->setEditTime(5);
        }
        if (kind.startsWith(QLatin1String("raw history with calculations"))) {
            // The texts stay before the calculations made after them; at
            // the limit the oldest texts give way to them.
            HistoryEntry *e = s.historyEntryAt(s.historySize() - 2);
            e->setExpression(QStringLiteral("read and changed"));
            e->setEditTime(7);
            // The expressions are "0*3" and "1*3", added behind the texts. With no limit the
            // history grows to ten entries; at the limit of five it stays at five.
            for (int k = 0; k < 2; ++k)
                s.addHistoryEntry(madeEntry(QStringLiteral("%1*3").arg(k), Quantity(3 * k), HistoryEntryContext(),
                                            1700000000000 + k));
            // At the limit, the texts 3 and 4 make way for the two calculations, so logical entry
            // 0 is text 5, which nothing has read. The last entry was added as a calculation and
            // counts as parsed from the start.
            QVERIFY(!s.isHistoryEntryParsed(0));
            QVERIFY(s.isHistoryEntryParsed(s.historySize() - 1));
        }
    } else if (kind == QLatin1String("raw values of every kind")) {
        // Members a file may hold that this program does not write itself.
        QJsonObject entry = rawEntry(1);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly but a qint64 can, so it
        // stands in this list and in the integers below. JSON has no number for NaN or the
        // infinities, so the writers must agree on what they put in their place.
        entry.insert(QStringLiteral("doubles"),
                     QJsonArray{0.1, 1e300, -0.0, 1e-320, 9007199254740993.0, 123456789012.5,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()});
        entry.insert(QStringLiteral("integers"),
                     QJsonArray{0, -1, qint64(9007199254740993), std::numeric_limits<qint64>::min(),
                                std::numeric_limits<qint64>::max()});
        entry.insert(QStringLiteral("others"), QJsonArray{true, false, QJsonValue(), QJsonObject(), QJsonArray(),
                                                          specialText(1)});
        // The member's name itself holds quotes and backslashes, so names need the same escaping
        // as values.
        entry.insert(specialText(0), specialText(4));
        QJsonObject body = header();
        body.insert(QStringLiteral("session"), QStringLiteral("raw values"));
        // The last entry is an object without members, the shortest one a raw history can hold.
        body.insert(QStringLiteral("history"), QJsonArray{entry, rawEntry(2), QJsonObject()});
        QVERIFY(s.deSerialize(body));
    } else if (kind == QLatin1String("definitions and globals")) {
        addEvaluated(s, {"x = 5", "f(a;b) = a*b + x ? multiply", "foo = 3 [m]", "7*6"});
        s.evaluator->definitions().setUserUnit(UserUnit(QStringLiteral("smoot"), Quantity(17), QStringLiteral("1.7 [m]"),
                                                        QStringLiteral("1.7 m"), QStringLiteral("a unit")));
        // The blank line and the spaces around the second definition are there because the writer
        // turns these lines into the elements of "globals".
        Settings::instance()->startupDefinitions = QStringLiteral("g = 9.81\n\n  h(t) = t*2  \n");
    } else {
        // Reached by every kind that no branch above names, so a misspelt kind fails here instead
        // of passing as an empty session.
        QCOMPARE(kind, QStringLiteral("empty session"));
        s.setName(QString());
        s.setHistorySizeLimit(Session::DefaultHistorySizeLimit);
    }
}

} // namespace

// Qt Test runs the slots in the order they are declared. Most tests build their own Session, but
// the settings record and the test's home folder are shared by all of them, so a test that writes
// a file or a setting must leave it as the next one expects. Many tests also look at a session's
// storage directly, such as history, ringStart and rawHistoryStart, to check how entries are held
// and not just what they read as.
class TestSession : public QObject
{
    Q_OBJECT

    // The test's own home: the files it writes are in no folder that a run
    // of the same test from another build writes at the same time.
    QTemporaryDir home;

private slots:
    // Runs once before the other slots. When a check fails here, Qt Test runs none of the test
    // functions, so nothing is written without a home folder of its own.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
    }

    // Runs before every test function and again before every data row, since the settings record
    // is one shared object. A field that is not set here keeps its value from one test to the
    // next, so a test that changes such a field has to put it back itself.
    void init()
    {
        Settings *s = Settings::instance();
        s->startupDefinitions.clear();
        // The result settings of a default entry context in the record, which
        // the contexts made from it carry.
        s->mainType = 'g';
        s->mainPrecision = -1;
        s->mainComplexForm = 'r';
        s->multipleLinesEnabled = false;
        // With multiple lines off and these four disabled, a context taken from the record has no
        // extra result lines; contextApplyCompactsLines turns on the ones it needs.
        s->secondaryEnabled = s->tertiaryEnabled = s->quaternaryEnabled = s->quinaryEnabled = false;
        s->imaginaryUnit = 'i';
        s->angleMode = 'r';
        s->unitNegativeExponentStyle = 's';
        s->resultRoundingMode = 'a';
        // Complex numbers are switched on because several rows evaluate complex input, such as
        // 2i/(1-i), with the settings of the moment.
        Settings::instance()->complexNumbers = true;
    }

    // ---- ring buffer ----
    void ringOverwritesOldest()
    {
        Session s;
        s.setHistorySizeLimit(3);
        for (const char *x : {"a", "b", "c", "d"})
            s.addHistoryEntry(entry(QLatin1String(x), 1));
        QCOMPARE(s.history.size(), 3);
        // The storage is d, b, c: the fourth entry took slot 0 and the ring now starts at slot 1.
        // Storage order and logical order differ from here on, so code that indexes history
        // directly must take ringStart into account.
        QCOMPARE(s.history.at(0).expression(), QStringLiteral("d"));
        QCOMPARE(s.history.at(1).expression(), QStringLiteral("b"));
        QCOMPARE(s.ringStart, 1);
        QCOMPARE(logicalExpressions(s), QStringList({"b", "c", "d"}));
        QCOMPARE(s.historyEntryAt(0)->expression(), QStringLiteral("b"));

        s.setHistorySizeLimit(2);
        // Lowering the limit puts the storage back into logical order and drops the oldest
        // entries, here b.
        QCOMPARE(s.ringStart, 0);
        QCOMPARE(logicalExpressions(s), QStringList({"c", "d"}));
        // A negative limit is stored as 0, which means no limit, so nothing is dropped and the
        // next entry makes the history grow from two entries to three.
        s.setHistorySizeLimit(-4);
        QCOMPARE(s.historySizeLimit, 0);
        QCOMPARE(logicalExpressions(s), QStringList({"c", "d"}));
        s.addHistoryEntry(entry(QStringLiteral("e"), 1));
        // Takes a logical index: entry 0 is c, the oldest, which leaves d and e.
        s.removeHistoryEntry(0);
        QCOMPARE(logicalExpressions(s), QStringList({"d", "e"}));
        s.clearHistory();
        QCOMPARE(s.historySize(), 0);
    }

    // The answer is yes just when one more entry would reach the limit. With 999 entries and the
    // default limit of 1000 it is yes; after that entry it is no, and with no limit it is no as
    // well, since such a history cannot become full.
    void nextEntryFillsHistory()
    {
        Session s;
        const QJsonObject body = rawSessionBody(QStringLiteral("x"), 999);
        QVERIFY(s.deSerialize(body));
        QVERIFY(s.nextEntryFillsHistory());
        s.addHistoryEntry(entry(QStringLiteral("x"), 1));
        QVERIFY(!s.nextEntryFillsHistory());
        s.setHistorySizeLimit(0);
        QVERIFY(!s.nextEntryFillsHistory());
    }

    // A raw history holds each entry as Qt's compact text of its object and
    // gives it back as that object; an entry's expression is read from the
    // text alone, as Qt's reader reads "xpr" from the whole object (the
    // reference), whatever strings, escapes and nesting come before it.
    void rawHistoryKeepsEntryTexts_data()
    {
        QTest::addColumn<QByteArray>("entry"); // one entry object, as JSON text
        QTest::newRow("plain") << QByteArray("{\"ctx\":{\"ang\":\"r\"},\"edt\":5,\"xpr\":\"1 + 2\"}");
        QTest::newRow("escaped quote and backslash") << QByteArray("{\"xpr\":\"say \\\"x\\\" \\\\ here\"}");
        QTest::newRow("unicode escape and UTF-8") << QByteArray("{\"xpr\":\"5 \\u00d7 7 \xc3\x97 \xe2\x88\x9a\"}");
        QTest::newRow("control characters") << QByteArray("{\"xpr\":\"a\\tb\\nc\\u0001d\"}");
        // Qt writes the members of an object sorted by name, so "ctx" and "prt" with their inner
        // "xpr" come before the entry's own one. A search that ignored the nesting depth would
        // return "inner" instead of "outer".
        QTest::newRow("same key nested before") << QByteArray("{\"ctx\":{\"xpr\":\"inner\"},\"prt\":[{\"xpr\":\"x\"}],\"xpr\":\"outer\"}");
        // The word stands in value positions and as an array element but is not a name at the top
        // level, so the expression must come out empty.
        QTest::newRow("the key's name as a value") << QByteArray("{\"a\":\"xpr\",\"b\":[\"xpr\",{\"c\":\"xpr\"}]}");
        // Brackets, colons and an escaped quote inside strings must not count as structure when
        // the text is scanned.
        QTest::newRow("brackets and colons inside strings") << QByteArray("{\"itp\":\"{[\\\"]:\",\"xpr\":\"}]:{\"}");
        // A value of another type reads as an empty text, as QJsonValue::toString gives it.
        QTest::newRow("not a string") << QByteArray("{\"xpr\":5}");
        QTest::newRow("an object") << QByteArray("{\"xpr\":{\"xpr\":\"no\"}}");
        QTest::newRow("absent") << QByteArray("{\"itp\":\"1+2\"}");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("indented") << QByteArray("{\n  \"rst\": {\"val\": \"4e1\"},\n  \"xpr\": \"40\"\n}");
    }

    // The object is put in twice, at index 1 through the constructor and at index 2 through
    // append, so both ways in are held to the same results.
    void rawHistoryKeepsEntryTexts()
    {
        QFETCH(QByteArray, entry);
        const QJsonObject object = QJsonDocument::fromJson(entry).object();
        // A malformed row would turn into an empty object and could pass without testing anything.
        QVERIFY(!QJsonDocument::fromJson(entry).isNull());
        RawHistory raw(QJsonArray{QJsonObject{{"xpr", "first"}}, object});
        raw.append(object);
        QCOMPARE(raw.size(), 3);
        for (qsizetype i : {1, 2}) {
            // The reference is Qt's compact form of the object, not the row's own bytes, so the
            // indented row is expected back without its line breaks and spaces.
            QCOMPARE(raw.text(i).toByteArray(), QJsonDocument(object).toJson(QJsonDocument::Compact));
            QCOMPARE(raw.object(i), object);
            QCOMPARE(raw.expression(i), object.value(QStringLiteral("xpr")).toString());
        }
        QCOMPARE(raw.expression(0), QStringLiteral("first"));
        // The argument is the index to start from: entries 1 and 2 are returned and the first one
        // is left out.
        QCOMPARE(raw.toArray(1), (QJsonArray{object, object}));
    }

    // The body holds 1500 entries and no limit of its own, so the default of 1000 applies. The
    // reader drops nothing from the raw texts but moves rawHistoryStart to 500, and logical index
    // 0 then means text 500.
    void rawHistoryBeyondLimitWrittenBackUntouched()
    {
        const QJsonObject body = rawSessionBody(QStringLiteral("long"), 1500);
        Session s;
        QVERIFY(s.deSerialize(body));
        QCOMPARE(s.rawHistoryStart, 500);
        QCOMPARE(s.historySize(), 1000);
        QCOMPARE(s.peekHistoryEntry(0).expression(), QStringLiteral("500"));
        QVERIFY(s.history.isEmpty()); // peeking parsed nothing

        QJsonObject out;
        s.serialize(out);
        const QJsonArray written = out.value(QStringLiteral("history")).toArray();
        QCOMPARE(written.size(), 1000);
        // Whole objects are compared, so the member besides "xpr" must have survived as well.
        for (int k = 0; k < 1000; ++k)
            QCOMPARE(written.at(k).toObject(), rawEntry(500 + k));

        // A lower limit moves the start on to 1500 - 10 = 1490 and still parses nothing.
        s.setHistorySizeLimit(10);
        QCOMPARE(s.rawHistoryStart, 1490);
        QVERIFY(s.history.isEmpty());
        // Raising the limit does not bring back what a lower one cut off: the history stays at ten
        // entries, with 1490 as the oldest.
        s.setHistorySizeLimit(2000);
        QCOMPARE(s.historySize(), 10);
        QCOMPARE(s.historyEntry(0).expression(), QStringLiteral("1490"));
    }

    // A restored history stays texts while calculations are made after it:
    // each step (add an entry, read one on its own and change it, remove
    // one, lower the limit) gives the logical order expected and parses no
    // text that nobody read.
    void restoredHistoryStaysText_data()
    {
        // Each row begins with the texts "0" to "5". A step is a verb and an argument, and "texts"
        // is the number of entries that are still unparsed once the steps are done. A limit of 0
        // means none.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("texts");
        QTest::newRow("a calculation after the texts")
            << 0 << QStringList{"add n"} << QStringList{"0", "1", "2", "3", "4", "5", "n"} << 6;
        QTest::newRow("at the limit the oldest text gives way")
            << 6 << QStringList{"add n", "add m"} << QStringList{"2", "3", "4", "5", "n", "m"} << 4;
        // With a limit of three the reader keeps the texts 3, 4 and 5. The entries a, b and c
        // replace them one by one, then d and e overwrite a and b, so c, d, e are left and no text
        // is.
        QTest::newRow("every text gives way, then the ring turns")
            << 3 << QStringList{"add a", "add b", "add c", "add d", "add e"} << QStringList{"c", "d", "e"} << 0;
        QTest::newRow("a text read and changed, then an entry added")
            << 0 << QStringList{"change 4", "add n"} << QStringList{"0", "1", "2", "3", "changed", "5", "n"} << 5;
        // Entry 4 is parsed by the change and then moves to index 3 when entry 1 goes. The record
        // of which entries were read on their own has to move with it, or the changed entry would
        // fall back to its old text.
        QTest::newRow("a text removed, the one read after it kept")
            << 0 << QStringList{"change 4", "remove 1"} << QStringList{"0", "2", "3", "changed", "5"} << 4;
        // Index 6 is the first entry behind the six texts, so n is removed and m stays.
        QTest::newRow("a calculation removed after the texts")
            << 0 << QStringList{"add n", "add m", "remove 6"} << QStringList{"0", "1", "2", "3", "4", "5", "m"} << 6;
        // The new limit cuts through the texts: of the eight entries the last three stay, one text
        // and both calculations.
        QTest::newRow("the limit lowered below the texts and calculations")
            << 0 << QStringList{"add n", "add m", "limit 3"} << QStringList{"5", "n", "m"} << 1;
        // Six removals at index 0 empty the raw part entirely; the entry added afterwards must
        // then start a history with no texts before it.
        QTest::newRow("the last text removed")
            << 0 << QStringList{"remove 0", "remove 0", "remove 0", "remove 0", "remove 0", "remove 0", "add n"}
            << QStringList{"n"} << 0;
    }

    // Carries out the steps one by one, counts the entries that are still text, and then compares
    // the order in several ways: read in place, written and read back, and after the whole history
    // is parsed.
    void restoredHistoryStaysText()
    {
        QFETCH(int, limit);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(int, texts);
        QJsonObject body = rawSessionBody(QStringLiteral("restored"), 6);
        body.insert(QStringLiteral("limit"), limit);
        Session s;
        QVERIFY(s.deSerialize(body));
        for (const QString &step : std::as_const(steps)) {
            // Takes all that follows the first space, so an argument may contain spaces itself.
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("add ")))
                s.addHistoryEntry(entry(argument, 1));
            else if (step.startsWith(QLatin1String("change ")))
                s.historyEntryAt(argument.toInt())->setExpression(QStringLiteral("changed"));
            else if (step.startsWith(QLatin1String("remove ")))
                s.removeHistoryEntry(argument.toInt());
            else if (step.startsWith(QLatin1String("limit ")))
                s.setHistorySizeLimit(argument.toInt());
        }
        // Counted before the comparisons below read or parse entries, since afterwards the number
        // would no longer show what the steps alone had caused.
        int unread = 0;
        for (int i = 0; i < s.historySize(); ++i)
            unread += s.isHistoryEntryParsed(i) ? 0 : 1;
        QCOMPARE(unread, texts);
        // Written as it is, and read back the same, before and after the
        // whole history is parsed.
        QStringList expressions;
        for (int i = 0; i < s.historySize(); ++i)
            expressions << s.historyExpression(i);
        QCOMPARE(expressions, expected);
        QJsonObject out;
        s.serialize(out);
        // Both writers are compared while the history may still be part text and part parsed
        // entries, the form in which their paths are most likely to differ.
        QCOMPARE(s.serializeToCompactJson(), QJsonDocument(out).toJson(QJsonDocument::Compact));
        Session back;
        QVERIFY(back.deSerialize(out));
        QCOMPARE(logicalExpressions(back), expected);
        QCOMPARE(logicalExpressions(s), expected);
        // Comes last, because parsing the whole history ends the mixed form that the checks above
        // are about.
        s.materializeHistory();
        QCOMPARE(logicalExpressions(s), expected);
    }

    // A view reading the shown entries of a raw history parses only those;
    // an entry changed in place stays changed when the whole history is
    // parsed or written, and the first append is the only change seen.
    void rawEntriesReadOneByOne()
    {
        const QJsonObject body = rawSessionBody(QStringLiteral("raw"), 50);

        Session s;
        QVERIFY(s.deSerialize(body));
        // Remembered to show that reading entries one at a time does not count as a change of the
        // history.
        const quint64 stamp = s.historyGeneration();
        QCOMPARE(s.historyEntryAt(45)->expression(), QStringLiteral("45"));
        QCOMPARE(s.historyEntryAt(45), s.historyEntryAt(45)); // read once, kept
        // An entry read on its own is kept apart from history, which stays empty until the raw
        // texts are turned into entries as a whole.
        QVERIFY(s.history.isEmpty());
        QCOMPARE(s.historySize(), 50);
        QCOMPARE(s.historyGeneration(), stamp);

        // The change is made through the pointer, without any call on the session. Every way of
        // reading entry 46, and a copy of a copy, has to see it.
        s.historyEntryAt(46)->setExpression(QStringLiteral("edited"));
        QCOMPARE(s.historyEntry(46).expression(), QStringLiteral("edited"));
        QCOMPARE(s.peekHistoryEntry(46).expression(), QStringLiteral("edited"));
        const Session copy(s);
        QCOMPARE(Session(copy).historyEntry(46).expression(), QStringLiteral("edited"));

        s.addHistoryEntry(entry(QStringLiteral("new"), 1));
        QCOMPARE(s.lastHistoryChange(), Session::HistoryChange::Append);
        // The previous stamp is the one from before the entries were read, so a view that
        // remembers it can tell that a single append is all that happened.
        QCOMPARE(s.previousHistoryGeneration(), stamp);
        QStringList expected;
        for (int k = 0; k < 50; ++k)
            expected << (k == 46 ? QStringLiteral("edited") : QString::number(k));
        expected << QStringLiteral("new");
        QCOMPARE(logicalExpressions(s), expected);

        // Written while still raw: the changed entry is written as changed.
        Session t;
        QVERIFY(t.deSerialize(body));
        t.historyEntryAt(3)->setExpression(QStringLiteral("changed"));
        QJsonObject out;
        t.serialize(out);
        const QJsonArray written = out.value(QStringLiteral("history")).toArray();
        QCOMPARE(written.size(), 50);
        QCOMPARE(written.at(3).toObject().value(QStringLiteral("xpr")).toString(), QStringLiteral("changed"));
        QCOMPARE(written.at(4).toObject().value(QStringLiteral("xpr")).toString(), QStringLiteral("4"));

        // A full ring takes the entries read on their own as they are.
        Session r;
        QVERIFY(r.deSerialize(body));
        // The limit equals the number of entries, so the history is full and the next entry must
        // push the oldest one out.
        r.setHistorySizeLimit(50);
        r.historyEntryAt(5)->setExpression(QStringLiteral("fifth"));
        r.addHistoryEntry(entry(QStringLiteral("last"), 1));
        // Text "0" is gone and the others have moved down by one, so the entry changed at index 5
        // is now at index 4 and the new one is at 49.
        QCOMPARE(r.lastHistoryChange(), Session::HistoryChange::AppendRotate);
        QCOMPARE(r.historySize(), 50);
        QCOMPARE(r.historyEntry(0).expression(), QStringLiteral("1"));
        QCOMPARE(r.historyEntry(4).expression(), QStringLiteral("fifth"));
        QCOMPARE(r.historyEntry(49).expression(), QStringLiteral("last"));
    }

    // A session whose loader has not run has no content to copy, so copying has to run the
    // source's loader first. Assigning to such a session is the opposite case: its own loader is
    // dropped without running, because what it would load is about to be replaced.
    void copyRunsSourceLoaderAndIsIndependent()
    {
        Session source;
        int runs = 0;
        source.deferLoading(QStringLiteral("/nowhere.json"), [&runs](Session &s) {
            ++runs;
            s.addVariable(Variable(QStringLiteral("x"), Quantity(7)));
            s.addHistoryEntry(entry(QStringLiteral("1+1"), 2));
        });
        Session copy(source);
        QCOMPARE(runs, 1);
        // The copy takes the loaded content and neither the loader nor the file path, so it cannot
        // load a second time.
        QVERIFY(!copy.hasDeferredLoader());
        QVERIFY(copy.deferredFilePath.isEmpty());
        QVERIFY(copy.evaluator->definitions().hasVariable(QStringLiteral("x")));
        QVERIFY(copy.evaluator.get() != source.evaluator.get());
        // A variable added to the copy must not appear in the source: each session has its own
        // evaluator with its own definitions.
        copy.addVariable(Variable(QStringLiteral("y"), Quantity(1)));
        QVERIFY(!source.evaluator->definitions().hasVariable(QStringLiteral("y")));

        Session target;
        int targetRuns = 0;
        target.deferLoading(QStringLiteral("/t.json"), [&targetRuns](Session &) { ++targetRuns; });
        Evaluator *own = target.evaluator.get();
        target = source;
        QCOMPARE(targetRuns, 0);
        // Assignment fills the evaluator the target already has instead of exchanging it, so a
        // pointer to it taken earlier still points to the session's evaluator.
        QCOMPARE(target.evaluator.get(), own);
        QCOMPARE(target.historySize(), 1);
        QVERIFY(target.evaluator->definitions().hasVariable(QStringLiteral("x")));
    }

    // A session started Unread defines nothing, not even pi, until its
    // loader runs; the loader finds the built-in variables defined, also
    // when it reads nothing.
    void unreadSessionDefinesNothingUntilLoaded_data()
    {
        QTest::addColumn<bool>("loaderReads");
        QTest::newRow("the loader reads a variable") << true;
        QTest::newRow("the loader reads nothing") << false;
    }

    // Checks the order of events in a deferred load. The definitions are empty before and after
    // the loader is set, the built-in variables are there when the loader starts, and they are
    // still there when it is done.
    void unreadSessionDefinesNothingUntilLoaded()
    {
        QFETCH(bool, loaderReads);
        Session shell(nullptr, Session::Start::Unread);
        QVERIFY(shell.evaluator.get());
        QVERIFY(shell.evaluator->definitions().variables().isEmpty());
        // Set inside the loader, since a check made after loading could not tell whether pi was
        // defined before the loader ran or after it.
        bool piWhenLoading = false;
        shell.deferLoading(QStringLiteral("/nowhere.json"), [&](Session &s) {
            piWhenLoading = s.evaluator->definitions().hasVariable(QStringLiteral("pi"));
            if (loaderReads)
                s.addVariable(Variable(QStringLiteral("x"), Quantity(7)));
        });
        QVERIFY(shell.evaluator->definitions().variables().isEmpty());
        shell.loadIfDeferred();
        QVERIFY(piWhenLoading);
        for (const char *name : {"e", "pi"})
            QVERIFY(shell.evaluator->definitions().hasVariable(QString::fromLatin1(name)));
        QCOMPARE(shell.evaluator->definitions().hasVariable(QStringLiteral("x")), loaderReads);
    }

    // An unread session makes no evaluator until something reaches it; the
    // first way in that loads the session gives it one with the built-in
    // variables a session started with them has, honouring the registry
    // the session was given.
    void unreadSessionMakesItsEvaluatorWhenUsed_data()
    {
        // The column holds functions, so each row is one way of reaching the session's content. In
        // every row the session has a loader that reads nothing, which makes the evaluator and its
        // built-in variables the one visible effect.
        QTest::addColumn<std::function<void(Session &)>>("use");
        QTest::newRow("the loader runs") << std::function<void(Session &)>([](Session &s) { s.loadIfDeferred(); });
        QTest::newRow("the variables are listed")
            << std::function<void(Session &)>([](Session &s) { (void)s.variableList(); });
        QTest::newRow("the session is copied")
            << std::function<void(Session &)>([](Session &s) { const Session copy(s); });
        QTest::newRow("the body is written") << std::function<void(Session &)>([](Session &s) {
            QJsonObject body;
            s.serialize(body);
        });
    }

    void unreadSessionMakesItsEvaluatorWhenUsed()
    {
        QFETCH(std::function<void(Session &)>, use);
        // Sessions are given the address of the registry and see later changes to it, so it has to
        // live longer than they do; declaring it first ensures that.
        GlobalDefinitionNames registry;
        registry.variables.insert(QStringLiteral("g"));
        Session shell(&registry, Session::Start::Unread);
        shell.deferLoading(QStringLiteral("/nowhere.json"), [](Session &) {});
        // isMade() asks without creating anything, while reaching for the evaluator itself would
        // make one and spoil the check.
        QVERIFY(!shell.evaluator.isMade());
        use(shell);
        QVERIFY(shell.evaluator.isMade());

        // A session started in the usual way with the same registry is the measure: the late
        // evaluator must list the same variables, in the same order, with equal types and values.
        const Session reference(&registry);
        const QList<Variable> expected = reference.evaluator->definitions().variables();
        const QList<Variable> made = shell.evaluator->definitions().variables();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(made.size(), expected.size());
        for (qsizetype i = 0; i < made.size(); ++i) {
            QCOMPARE(made.at(i).identifier, expected.at(i).identifier);
            QCOMPARE(made.at(i).type, expected.at(i).type);
            QVERIFY(made.at(i).value == expected.at(i).value);
        }
        QVERIFY(shell.evaluator->definitions().isGlobalVariable(QStringLiteral("g")));
    }

    // Spaces at both ends are removed, and a name of nothing but spaces becomes "main", so a
    // session always ends up with a name that can be shown.
    void setNameTrims()
    {
        Session s;
        s.setName(QStringLiteral("   "));
        QCOMPARE(s.name, QStringLiteral("main"));
        s.setName(QStringLiteral("  work "));
        QCOMPARE(s.name, QStringLiteral("work"));
    }

    // ---- history entry JSON ----
    void emptyEntryObject()
    {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // The braces matter: with parentheses the compiler would take the line for the declaration
        // of a function.
        const HistoryEntry e{QJsonObject()};
        QVERIFY(e.expression().isEmpty());
        QVERIFY(e.interpretedExpression().isEmpty());
        QVERIFY(e.result().isNan());
        // An absent context still reads as the default one, so hasContext() is the way to tell an
        // entry stored without a context from one stored with default settings.
        QVERIFY(!e.hasContext());
        QVERIFY(e.context() == HistoryEntryContext());
        // A missing edit time means the moment of reading, whereas one that is present but
        // unreadable gives 0, as editTimeForms shows.
        QVERIFY(e.editTime() >= before);
        QVERIFY(!e.hasRenderedLines());
    }

    void entryRoundTripHasContext()
    {
        HistoryEntry e(QStringLiteral("2*3"), Quantity(6), QStringLiteral("2·3"),
                       HistoryEntryContext());
        e.setRenderedLines({QStringLiteral("= 6")});
        e.setEditTime(1234567890123);
        const HistoryEntry back(e.toJson(engineNow()));
        QVERIFY(back.hasContext());
        QCOMPARE(back.expression(), QStringLiteral("2*3"));
        QCOMPARE(back.interpretedExpression(), QStringLiteral("2·3"));
        QCOMPARE(back.renderedLines(), QStringList({QStringLiteral("= 6")}));
        QCOMPARE(back.editTime(), 1234567890123);
        QVERIFY(!back.result().isNan());
        // An entry without rendered lines writes no "prt" member at all, not an empty array.
        QVERIFY(!HistoryEntry(QStringLiteral("1"), Quantity(1), QString(), HistoryEntryContext())
                     .toJson(engineNow())
                     .contains(QStringLiteral("prt")));
    }

    // Texts are stored compactly (no spare room, equal texts once) and a
    // plain number as its value alone; every field still reads back as
    // given, the rarer results (unit, format, list, error code) too, through
    // the entry and through a session file body, and the caller's texts stay
    // as they were.
    void compactTextsRoundTrip_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("interpreted");
        QTest::addColumn<QStringList>("lines");
        // A keyword, not a value: the test builds the result from it, because results such as a
        // list or one with an error code have no simple text to put in a row.
        QTest::addColumn<QString>("result");

        QTest::newRow("all texts differ") << "2*3" << "2·3" << QStringList{"2 × 3", "= 6"} << "number";
        QTest::newRow("interpreted as typed") << "1+2" << "1+2" << QStringList{"1 + 2", "= 3"} << "number";
        QTest::newRow("no interpreted text") << "5" << QString() << QStringList{"5", "= 5"} << "number";
        // Expression, interpreted text and first line are equal here, the case with the most to
        // gain from keeping equal texts once and the most ways to mix them up.
        QTest::newRow("line equal to both texts") << "7" << "7" << QStringList{"7", "= 7"} << "number";
        QTest::newRow("equal result lines") << "1/4" << "1/4" << QStringList{"1/4", "= 0.25", "= 0.25"}
                                            << "number";
        QTest::newRow("no lines") << "3^2" << "3^2" << QStringList() << "number";
        QTest::newRow("comment only, no result") << "? note" << "? note" << QStringList{"? note"} << "none";
        QTest::newRow("non-ASCII texts") << "√2 µm" << "sqrt(2) µm" << QStringList{"√2 µm", "≈ 1.414 µm"}
                                         << "unit";
        QTest::newRow("error code kept") << "ln(-0)" << "ln(-0)" << QStringList{"ln(−0)"} << "error";
        QTest::newRow("number with a format") << "255" << "255" << QStringList{"255", "= 0xFF"} << "format";
        QTest::newRow("list") << "[1, 2]" << "[1, 2]" << QStringList{"[1, 2]", "= [1  2]"} << "list";
    }

    // Checks the compact form from two sides: every field must read back as given, directly and
    // after a trip through a session body, and the texts must really be held without spare room
    // and without duplicates.
    void compactTextsRoundTrip()
    {
        QFETCH(QString, expression);
        QFETCH(QString, interpreted);
        QFETCH(QStringList, lines);
        QFETCH(QString, result);

        // Texts with spare room and shared with the caller, as typed and
        // rendered texts come.
        QString typed = expression;
        // The longest text in the rows is far shorter than 64 characters, so spare capacity is
        // certain. It must be gone from the entry's text and may not disturb the caller's string.
        typed.reserve(64);
        QString rendered = interpreted;
        rendered.reserve(64);
        QStringList stored = lines;
        stored.reserve(8);
        for (QString &line : stored)
            line.reserve(32);
        // Plain numbers and the rarer results with a unit, a format or elements.
        Quantity value(6);
        if (result == QLatin1String("none")) {
            value = Quantity(ComplexNumber::nan());
        } else if (result == QLatin1String("error")) {
            value = Quantity::nanWithError(NumberErrorOutOfDomain);
        } else if (result == QLatin1String("unit")) {
            value = Quantity(2);
            value.setDimensionExponent(1, Rational(1));
            value.setDisplayUnit(ComplexNumber(1), QStringLiteral("µm"));
        } else if (result == QLatin1String("format")) {
            value = Quantity(255);
            value.setFormat(Quantity::Format(RealNumber::Format::Hexadecimal()));
        } else if (result == QLatin1String("list")) {
            value = Quantity::fromList({Quantity(1), Quantity(2)});
        }
        // Taken from the value before it enters an entry. Results are compared through their JSON
        // because it covers value, unit and format together and also works for results that are
        // not numbers.
        QJsonObject valueJson;
        value.serialize(valueJson, engineNow());
        const auto resultJson = [](const HistoryEntry &h) {
            QJsonObject json;
            h.result().serialize(json, engineNow());
            return json;
        };

        HistoryEntry e(typed, value, rendered, HistoryEntryContext());
        e.setRenderedLines(stored);
        e.setEditTime(1234567890123);
        // The entry shares its texts with the caller at first, so trimming them must happen on its
        // own copy. These three checks would show a change reaching back to the caller.
        QCOMPARE(typed, expression);
        QCOMPARE(rendered, interpreted);
        QCOMPARE(stored, lines);
        QCOMPARE(e.expression(), expression);
        QCOMPARE(e.interpretedExpression(), interpreted);
        QCOMPARE(e.renderedLines(), lines);
        QCOMPARE(resultJson(e), valueJson);
        QCOMPARE(e.result().error(), value.error());
        QCOMPARE(e.result().isArray(), value.isArray());
        QCOMPARE(e.result().unitName(), value.unitName());
        QCOMPARE(e.result().getFormat().base, value.getFormat().base);
        QVERIFY(Quantity::sameDimension(e.result(), value));
        // A result that is not a number is left to the comparisons of JSON and error code above.
        if (!value.isNan())
            QVERIFY(HistoryEntry(e).result().numericValue() == value.numericValue());
        QCOMPARE(e.expression().capacity(), e.expression().size());
        // Equal addresses, not merely equal characters, prove that one stored text serves for both
        // fields.
        if (!interpreted.isEmpty() && interpreted == expression)
            QCOMPARE(e.interpretedExpression().constData(), e.expression().constData());

        Session session;
        session.setHistorySizeLimit(0);
        session.addHistoryEntry(e);
        QJsonObject body;
        session.serialize(body);
        Session back;
        QVERIFY(back.deSerialize(body));
        QCOMPARE(back.historySize(), 1);
        const HistoryEntry read = back.historyEntry(0);
        QCOMPARE(read.expression(), expression);
        QCOMPARE(read.interpretedExpression(), interpreted);
        QCOMPARE(read.renderedLines(), lines);
        QCOMPARE(read.editTime(), 1234567890123);
        QCOMPARE(resultJson(read), valueJson);
        QVERIFY(read.hasContext());
        QVERIFY(read.context() == HistoryEntryContext());
        // The entry that went through the session body must write the same object as the one it
        // came from, with nothing lost or added on the way.
        QCOMPARE(read.toJson(engineNow()), e.toJson(engineNow()));
    }

    void contextJson_data()
    {
        QTest::addColumn<QByteArray>("ctx");
        QTest::addColumn<bool>("complex");
        QTest::addColumn<char>("unit");
        QTest::addColumn<char>("angle");
        QTest::addColumn<char>("style");
        QTest::addColumn<char>("rounding");
        QTest::addColumn<int>("extraLines");
        // The baseline: an empty object gives complex numbers off, unit 'i', angle 'r', exponent
        // style 's', rounding 'a' and no extra lines. The other rows change one member each, so a
        // row that expects these values shows its member being ignored.
        QTest::newRow("empty") << QByteArray("{}") << false << 'i' << 'r' << 's' << 'a' << 0;
        QTest::newRow("off") << QByteArray(R"({"cpx":"off"})") << false << 'i' << 'r' << 's' << 'a' << 0;
        // An unknown letter turns complex numbers off, just as "off" does, and does not fall back
        // to 'i' with them on.
        QTest::newRow("unknown cpx") << QByteArray(R"({"cpx":"x"})") << false << 'i' << 'r' << 's' << 'a' << 0;
        QTest::newRow("j") << QByteArray(R"({"cpx":"j"})") << true << 'j' << 'r' << 's' << 'a' << 0;
        QTest::newRow("i") << QByteArray(R"({"cpx":"i"})") << true << 'i' << 'r' << 's' << 'a' << 0;
        QTest::newRow("rnd unknown") << QByteArray(R"({"rnd":"q"})") << false << 'i' << 'r' << 's' << 'a' << 0;
        QTest::newRow("rnd z") << QByteArray(R"({"rnd":"z"})") << false << 'i' << 'r' << 's' << 'z' << 0;
        // A letter field needs a text of exactly one character: "ff" is ignored, although its
        // first letter would be valid.
        QTest::newRow("uxp two chars") << QByteArray(R"({"uxp":"ff"})") << false << 'i' << 'r' << 's' << 'a' << 0;
        QTest::newRow("uxp f") << QByteArray(R"({"uxp":"f"})") << false << 'i' << 'r' << 'f' << 'a' << 0;
        // Any single letter is accepted for the angle, while an unknown rounding letter is
        // replaced by 'a'. Code that uses the angle letter therefore has to cope with values
        // outside the usual ones.
        QTest::newRow("ang any letter") << QByteArray(R"({"ang":"q"})") << false << 'i' << 'q' << 's' << 'a' << 0;
        // Six lines are stored and four are kept; the number of extra lines is capped on reading.
        QTest::newRow("six ext") << QByteArray(R"({"lns":{"ext":[{},{},{},{},{},{}]}})") << false << 'i' << 'r' << 's' << 'a' << 4;
        // An element that is not an object is passed over and does not count as a line, so one
        // line remains from two elements.
        QTest::newRow("ext string skipped") << QByteArray(R"({"lns":{"ext":["x",{}]}})") << false << 'i' << 'r' << 's' << 'a' << 1;
        // A "ctx" of the wrong type still counts as present: the entry reports a context, and that
        // context has the default values.
        QTest::newRow("ctx not object") << QByteArray(R"("text")") << false << 'i' << 'r' << 's' << 'a' << 0;
    }

    void contextJson()
    {
        QFETCH(QByteArray, ctx);
        QFETCH(bool, complex);
        QFETCH(char, unit);
        QFETCH(char, angle);
        QFETCH(char, style);
        QFETCH(char, rounding);
        QFETCH(int, extraLines);
        const QJsonObject entryObject =
            QJsonDocument::fromJson("{\"ctx\":" + ctx + "}").object();
        // A fragment that is not valid JSON would make the whole object empty and let the rows
        // that expect defaults pass for the wrong reason.
        QVERIFY(entryObject.contains(QStringLiteral("ctx")));
        const HistoryEntry e(entryObject);
        QVERIFY(e.hasContext());
        QCOMPARE(e.context().complexNumbers, complex);
        QCOMPARE(e.context().imaginaryUnit, unit);
        QCOMPARE(e.context().angleMode, angle);
        QCOMPARE(e.context().unitExponentStyle, style);
        QCOMPARE(e.context().roundingMode, rounding);
        QCOMPARE(e.context().extra.size(), extraLines);
    }

    // The number format an expression was typed in travels in "ctx" as
    // "nfs" (style) and "rdx" (radix character, "a" automatic); files
    // without them, or with values outside the styles, read as not known.
    void inputFormatJson_data()
    {
        // Style 0 together with radix 0 means that the format is not known. Style and radix are
        // accepted as a pair: if one of them is missing or unusable, both read as unknown.
        QTest::addColumn<QByteArray>("ctx");
        QTest::addColumn<int>("style");
        QTest::addColumn<char>("radix");
        QTest::newRow("older file") << QByteArray("{}") << 0 << char(0);
        QTest::newRow("comma style") << QByteArray(R"({"nfs":7,"rdx":","})") << 7 << ',';
        // An automatic radix is stored as the letter "a" and held as 0. The style beside it stays
        // valid, so radix 0 alone does not mean an unknown format.
        QTest::newRow("automatic radix") << QByteArray(R"({"nfs":1,"rdx":"a"})") << 1 << char(0);
        QTest::newRow("both") << QByteArray(R"({"nfs":3,"rdx":"*"})") << 3 << '*';
        // The bound lies between 15, which contextBytesRoundTrip reads and writes back, and 16.
        // The usable radix character beside it is dropped along with the style.
        QTest::newRow("style out of range") << QByteArray(R"({"nfs":16,"rdx":"."})") << 0 << char(0);
        QTest::newRow("style not whole") << QByteArray(R"({"nfs":2.5,"rdx":"."})") << 0 << char(0);
        QTest::newRow("style as text") << QByteArray(R"({"nfs":"7","rdx":","})") << 0 << char(0);
        QTest::newRow("unknown radix") << QByteArray(R"({"nfs":7,"rdx":";"})") << 0 << char(0);
        QTest::newRow("radix missing") << QByteArray(R"({"nfs":7})") << 0 << char(0);
    }

    void inputFormatJson()
    {
        QFETCH(QByteArray, ctx);
        QFETCH(int, style);
        QFETCH(char, radix);
        const HistoryEntryContext c = contextFromJson(QJsonDocument::fromJson(ctx).object());
        QCOMPARE(c.inputNumberFormatStyle, style);
        QCOMPARE(c.inputRadixCharacter, radix);
        // Written back, it reads the same.
        QCOMPARE(contextFromJson(contextToJson(c)), c);
        // An unknown format writes no "nfs" member, so reading a context without one and saving it
        // again adds nothing to the file.
        QCOMPARE(contextToJson(c).contains(QStringLiteral("nfs")), style != 0);
    }

    // A stored "ctx" read and written back gives the same bytes, through
    // the object writer and through the compact writer of session files;
    // the rows are the forms files hold, older ones without the typed
    // number format among them.
    void contextBytesRoundTrip_data()
    {
        // The rows are written as Qt's compact writer would put them, with sorted member names and
        // no spaces. A row in another order would fail although it means the same.
        QTest::addColumn<QByteArray>("ctx");
        QTest::newRow("default, older file")
            << QByteArray(R"({"ang":"r","cpx":"off","lns":{"ext":[],"main":{"cpx":"r","ntn":"g","prc":-1}},)"
                          R"("rnd":"a","uxp":"s"})");
        QTest::newRow("complex j, extra lines, comma style")
            << QByteArray(R"({"ang":"d","cpx":"j","lns":{"ext":[{"cpx":"e","ntn":"h","prc":3},)"
                          R"({"cpx":"r","ntn":"b","prc":-1}],"main":{"cpx":"p","ntn":"f","prc":12}},)"
                          R"("nfs":7,"rdx":",","rnd":"z","uxp":"f"})");
        QTest::newRow("four extra lines, automatic radix")
            << QByteArray(R"({"ang":"g","cpx":"i","lns":{"ext":[{"cpx":"r","ntn":"h","prc":-1},)"
                          R"({"cpx":"t","ntn":"o","prc":0},{"cpx":"c","ntn":"b","prc":8},)"
                          R"({"cpx":"r","ntn":"e","prc":50}],"main":{"cpx":"r","ntn":"n","prc":-1}},)"
                          R"("nfs":3,"rdx":"a","rnd":"m","uxp":"s"})");
        // Holds the highest style number in these rows, the "*" that stands for both radix
        // characters, and an angle letter the reader does not know but must hand back unchanged.
        QTest::newRow("both radix characters, unknown angle letter")
            << QByteArray(R"({"ang":"x","cpx":"i","lns":{"ext":[],"main":{"cpx":"r","ntn":"r","prc":2}},)"
                          R"("nfs":15,"rdx":"*","rnd":"e","uxp":"s"})");
        QTest::newRow("revolutions, older file with lines")
            << QByteArray(R"({"ang":"v","cpx":"off","lns":{"ext":[{"cpx":"r","ntn":"s","prc":-1}],)"
                          R"("main":{"cpx":"r","ntn":"g","prc":20}},"rnd":"p","uxp":"f"})");
    }

    void contextBytesRoundTrip()
    {
        QFETCH(QByteArray, ctx);
        const QJsonObject stored = QJsonDocument::fromJson(ctx).object();
        // Without this check a malformed row would be read as an empty object instead of the
        // stored form it is meant to be.
        QVERIFY(!stored.isEmpty());
        const HistoryEntryContext c = contextFromJson(stored);
        QCOMPARE(QJsonDocument(contextToJson(c)).toJson(QJsonDocument::Compact), ctx);
        // The compact writer is a separate path that appends to a byte array. It gets the same
        // object as Qt's writer and has to give the same bytes.
        QByteArray compact;
        CompactJson::appendObject(compact, contextToJson(c));
        QCOMPARE(compact, ctx);
        // A whole entry keeps its "ctx" as it was.
        const HistoryEntry entry(QJsonObject{{QStringLiteral("xpr"), QStringLiteral("1")},
                                             {QStringLiteral("ctx"), stored}});
        QCOMPARE(QJsonDocument(entry.toJson(engineNow()).value(QStringLiteral("ctx")).toObject())
                     .toJson(QJsonDocument::Compact),
                 ctx);
    }

    // A new line's entry keeps the part of the line's context that "ctx"
    // holds: the lines shown (a disabled one leaves no gap), the letters as
    // the record has them and the number format the line was typed in.
    void lineContextWritesItsCtx()
    {
        // A local record, not the shared instance, so these settings reach the entry only through
        // the EvalContext built from them and need no clearing up.
        Settings record;
        record.mainType = 'f';
        record.mainPrecision = 4;
        record.mainComplexForm = 'e';
        record.multipleLinesEnabled = true;
        // The second and fourth lines are off while the third and fifth are on, so "ext" must list
        // 'h' and then 'b' next to each other, with nothing in place of the disabled ones.
        record.secondaryEnabled = false;
        record.tertiaryEnabled = true;
        record.tertiaryType = 'h';
        record.tertiaryPrecision = -1;
        record.tertiaryComplexForm = 'r';
        record.quaternaryEnabled = false;
        record.quinaryEnabled = true;
        record.quinaryType = 'b';
        record.quinaryPrecision = 2;
        record.quinaryComplexForm = 'c';
        record.complexNumbers = true;
        record.imaginaryUnit = 'j';
        record.angleMode = 'd';
        record.unitNegativeExponentStyle = 'f';
        record.resultRoundingMode = 'z';
        record.numberFormatStyle = 7;
        const HistoryEntry entry(QStringLiteral("1"), Quantity(1), QStringLiteral("1"),
                                 EvalContext::fromSettings(record));
        // The radix character is asked for without the local record, so its value depends on the
        // surroundings of the run. The expected text is therefore put together here; 0 is written
        // as "a".
        const char stored = Settings::storedRadixCharacter();
        const QByteArray radix = stored ? QByteArray(1, stored) : "a";
        QCOMPARE(QJsonDocument(entry.toJson(engineNow()).value(QStringLiteral("ctx")).toObject()).toJson(QJsonDocument::Compact),
                 R"({"ang":"d","cpx":"j","lns":{"ext":[{"cpx":"r","ntn":"h","prc":-1},{"cpx":"c","ntn":"b","prc":2}],)"
                 R"("main":{"cpx":"e","ntn":"f","prc":4}},"nfs":7,"rdx":")" + radix + R"(","rnd":"z","uxp":"f"})");
    }

    // An entry is recalled in the format of the moment with its value kept;
    // one without a known format (or without a context) as it was typed.
    void expressionInCurrentFormat_data()
    {
        // All rows store "1.234*2" and recall it in a format with a comma as the radix character.
        // Typed with a full stop as the radix character, it has to become "1,234*2" to keep its
        // value; typed in the current format, the same characters already mean what they should.
        QTest::addColumn<int>("typedStyle");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed with full stops") << int(Settings::PlainDot) << true << "1,234*2";
        QTest::newRow("typed in this format") << int(Settings::DotComma) << true << "1.234*2";
        QTest::newRow("format not known") << 0 << true << "1.234*2";
        QTest::newRow("no context") << int(Settings::PlainDot) << false << "1.234*2";
    }

    void expressionInCurrentFormat()
    {
        QFETCH(int, typedStyle);
        QFETCH(bool, withContext);
        QFETCH(QString, expected);
        HistoryEntryContext c;
        c.inputNumberFormatStyle = typedStyle;
        // Style 0 gets radix 0, the pair that the reader and the writer treat as an unknown
        // format.
        c.inputRadixCharacter = typedStyle ? Settings::radixCharacterOfStyle(typedStyle) : 0;
        QJsonObject json{{QStringLiteral("xpr"), QStringLiteral("1.234*2")}};
        // Without this member the entry has no context, so the style of the row is unknown to it
        // and the text must come back unchanged even though the row names one.
        if (withContext)
            json.insert(QStringLiteral("ctx"), contextToJson(c));
        const HistoryEntry entry(json);
        EvalContext current;
        current.numberFormatStyle = Settings::DotComma;
        current.radixCharacter = ',';
        QCOMPARE(entry.expressionIn(current), expected);
    }

    void contextWriterAndSlots()
    {
        HistoryEntryContext c;
        c.complexNumbers = true;
        c.imaginaryUnit = 'j';
        // An unknown complex form is replaced when it is written: 'x' in the slot becomes "r" in
        // the file. The "cpx" member of the context is the imaginary unit, while the one inside
        // "main" is the form of the line.
        c.main.complexForm = 'x';
        const QJsonObject o = contextToJson(c);
        QCOMPARE(o.value(QStringLiteral("cpx")).toString(), QStringLiteral("j"));
        QCOMPARE(o.value(QStringLiteral("lns")).toObject().value(QStringLiteral("main")).toObject()
                     .value(QStringLiteral("cpx")).toString(),
                 QStringLiteral("r"));
        // A precision must be a whole JSON number. A fraction and a number given as text both fall
        // back to -1; neither is rounded or converted.
        QCOMPARE(resultSlotFromJson(parse(R"({"prc":2.5})")).precision, -1);
        QCOMPARE(resultSlotFromJson(parse(R"({"prc":7})")).precision, 7);
        QCOMPARE(resultSlotFromJson(parse(R"({"prc":"7"})")).precision, -1);
        QCOMPARE(resultSlotFromJson(parse(R"({"ntn":"h","cpx":"p"})")).notation, 'h');
        // Two faults in one slot are handled separately: the two-letter notation is ignored, and
        // the unknown complex form becomes 'r'.
        QCOMPARE(resultSlotFromJson(parse(R"({"ntn":"hh","cpx":"q"})")).complexForm, 'r');
    }

    // An edit time may be a number or a text of digits; every other form gives 0 instead of an
    // error. 1e300 is a valid JSON number, but no qint64 can hold it, so it gives 0 too.
    void editTimeForms_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<qint64>("editTime");
        QTest::newRow("number") << QByteArray(R"({"edt":1700000000000})") << qint64(1700000000000);
        QTest::newRow("digits") << QByteArray(R"({"edt":"1700000000001"})") << qint64(1700000000001);
        QTest::newRow("words") << QByteArray(R"({"edt":"soon"})") << qint64(0);
        QTest::newRow("bool") << QByteArray(R"({"edt":true})") << qint64(0);
        QTest::newRow("huge") << QByteArray(R"({"edt":1e300})") << qint64(0);
    }

    void editTimeForms()
    {
        QFETCH(QByteArray, entry);
        QFETCH(qint64, editTime);
        QCOMPARE(HistoryEntry(QJsonDocument::fromJson(entry).object()).editTime(), editTime);
    }

    void settersAndEditTime()
    {
        HistoryEntry e(QStringLiteral("1"), Quantity(1), QString(), HistoryEntryContext());
        e.setEditTime(5);
        e.setRenderedLines({QStringLiteral("x")});
        // Setting the rendered lines leaves the edit time at 5, since rendering an entry again is
        // not an edit. The changes of expression and context below do count as edits and stamp the
        // current time, which is far beyond 5.
        QCOMPARE(e.editTime(), 5);
        e.setExpression(QStringLiteral("2"));
        QVERIFY(e.editTime() > 5);
        e.setEditTime(5);
        HistoryEntryContext c;
        c.angleMode = 'd';
        e.setContext(c);
        QVERIFY(e.editTime() > 5);
        QVERIFY(e.hasContext());
        // Elements of "prt" that are not texts are skipped and the remaining lines move together,
        // so "b" becomes the second line.
        const HistoryEntry renderedOnly(QJsonDocument::fromJson(R"({"prt":["a",3,"b"]})").object());
        QCOMPARE(renderedOnly.renderedLines(), QStringList({"a", "b"}));
    }

    // The second line is off and the third is on, so the captured context has one extra line,
    // without a gap for the disabled one.
    void contextApplyCompactsLines()
    {
        Settings *s = Settings::instance();
        s->multipleLinesEnabled = true;
        s->secondaryEnabled = false;
        s->tertiaryEnabled = true;
        s->tertiaryType = 'h';
        s->tertiaryPrecision = 3;
        s->tertiaryComplexForm = 'p';
        s->quaternaryEnabled = false;
        s->quinaryEnabled = false;
        const HistoryEntryContext captured = settingsNow();
        QCOMPARE(captured.extra.size(), 1);
        // Applied over settings with other extra lines, the entry's one line
        // is the first extra line, and the only one.
        EvalContext base;
        // Both lines of the base have to disappear. If the entry's line were merely laid over the
        // first of them, the result would still have two.
        base.extra = {ResultSlot{'b', 1, 'r'}, ResultSlot{'o', 2, 'e'}};
        const EvalContext applied = captured.evalContext(base);
        QCOMPARE(applied.extra.size(), 1);
        QCOMPARE(applied.extra.at(0).notation, 'h');
        QCOMPARE(applied.extra.at(0).precision, 3);
        QCOMPARE(applied.extra.at(0).complexForm, 'p');

        // A context without extra lines clears those of the base, so an entry made with a single
        // line is not shown with the lines of the current settings.
        HistoryEntryContext none;
        QVERIFY(none.evalContext(base).extra.isEmpty());
    }

    // ---- body reader ----
    void readerRejections_data()
    {
        // Each row adds one member to a valid header. An "accepted" of false means that the whole
        // body is refused, not that the one member is ignored.
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("only header and name") << QByteArray(R"("session":"a")") << true;
        // The mere presence of a "scheme" member is enough for a refusal, even with a valid
        // header.
        QTest::newRow("scheme") << QByteArray(R"("scheme":1)") << false;
        QTest::newRow("session null") << QByteArray(R"("session":null)") << false;
        QTest::newRow("session number") << QByteArray(R"("session":3)") << false;
        QTest::newRow("limit string") << QByteArray(R"("limit":"5")") << false;
        QTest::newRow("history string element") << QByteArray(R"("history":["x"])") << false;
        QTest::newRow("history object") << QByteArray(R"("history":{})") << false;
        QTest::newRow("variables number element") << QByteArray(R"("variables":[1])") << false;
        QTest::newRow("functions null element") << QByteArray(R"("functions":[null])") << false;
        QTest::newRow("units not array") << QByteArray(R"("units":"u")") << false;
        QTest::newRow("globals not array") << QByteArray(R"("globals":"a=1")") << false;
        // Elements of "globals" are treated more leniently than those of the other arrays: a
        // number among them is passed over, while a wrong element in "history", "variables" or
        // "functions" makes the reader refuse the body.
        QTest::newRow("globals number element") << QByteArray(R"("globals":[3,"a=1"])") << true;
        QTest::newRow("empty arrays") << QByteArray(R"("history":[],"variables":[],"functions":[],"units":[])") << true;
    }

    // The session is given a name and a variable beforehand to show that reading is all or
    // nothing. A refused body leaves both in place, so the checks have to come before the first
    // change; an accepted one replaces the old content and leaves the built-in variables defined.
    void readerRejections()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, accepted);
        const QByteArray text =
            "{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
            "\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\"," + extra + "}";
        const QJsonObject body = QJsonDocument::fromJson(text).object();
        // A row with a typing mistake would give an empty body, which is refused for lack of a
        // header, and a row expecting a refusal would then pass without testing its member.
        QVERIFY(!body.isEmpty());
        Session s;
        s.setName(QStringLiteral("before"));
        s.addVariable(Variable(QStringLiteral("keep"), Quantity(3)));
        QCOMPARE(s.deSerialize(body), accepted);
        if (!accepted) {
            QCOMPARE(s.name, QStringLiteral("before"));
            QVERIFY(s.evaluator->definitions().hasVariable(QStringLiteral("keep")));
        } else {
            QVERIFY(!s.evaluator->definitions().hasVariable(QStringLiteral("keep")));
            QVERIFY(s.evaluator->definitions().hasVariable(QStringLiteral("pi")));
        }
    }

    void readerHeaderChecks()
    {
        Session s;
        QVERIFY(!s.deSerialize(QJsonObject()));
        QJsonObject wrongId = header();
        wrongId.insert(QStringLiteral("$id"), QStringLiteral("https://example.org/schemas/session-v1.schema.json"));
        QVERIFY(!s.deSerialize(wrongId));
        QJsonObject noSchema = header();
        noSchema.remove(QStringLiteral("$schema"));
        QVERIFY(!s.deSerialize(noSchema));
        // The header alone is a complete body. Missing members take their defaults: the name
        // "main", a limit of 1000 and an empty history.
        QVERIFY(s.deSerialize(header()));
        QCOMPARE(s.name, QStringLiteral("main"));
        QCOMPARE(s.historySizeLimit, 1000);
    }

    // These limits are numbers, so none of the rows is refused. A negative one becomes 0, no
    // limit, while a fraction or a number too large for an int is ignored and leaves the default
    // of 1000.
    void limitAndName_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("name");
        QTest::newRow("negative") << QByteArray(R"("limit":-5)") << 0 << "main";
        QTest::newRow("fraction") << QByteArray(R"("limit":2.5)") << 1000 << "main";
        QTest::newRow("too big") << QByteArray(R"("limit":1e12)") << 1000 << "main";
        QTest::newRow("seven") << QByteArray(R"("limit":7,"session":"  calc ")") << 7 << "calc";
        QTest::newRow("blank name") << QByteArray(R"("session":"   ")") << 1000 << "main";
    }

    void limitAndName()
    {
        QFETCH(QByteArray, members);
        QFETCH(int, limit);
        QFETCH(QString, name);
        const QByteArray text =
            "{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
            "\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\"," + members + "}";
        Session s;
        QVERIFY(s.deSerialize(QJsonDocument::fromJson(text).object()));
        QCOMPARE(s.historySizeLimit, limit);
        QCOMPARE(s.name, name);
    }

    // Global definitions are stored once, under "globals": the writer leaves
    // out a definition registered as global, and one whose description holds
    // a marker, whatever its own kind.
    void writerLeavesGlobalsOut_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("written");
        QTest::newRow("plain") << false << QStringLiteral("my note") << true;
        QTest::newRow("registered") << true << QString() << false;
        QTest::newRow("marked") << false << QStringLiteral("Global User Variable") << false;
        QTest::newRow("marked with a note") << false << QStringLiteral(u"note \u00B7 Global User Variable") << false;
        // The marker is compared with its exact capitals, so a user's note that merely uses the
        // same words in lower case does not hide a definition from the file.
        QTest::newRow("other case") << false << QStringLiteral("global user variable") << true;
    }
    // Defines a variable, a function and a unit with the same row data, because each kind has its
    // own registry set and its own marker text. Either sign, the registered name or the marker, is
    // enough to leave a definition out.
    void writerLeavesGlobalsOut()
    {
        QFETCH(bool, registered);
        QFETCH(QString, description);
        QFETCH(bool, written);
        GlobalDefinitionNames globalNames;
        if (registered) {
            globalNames.variables.insert(QStringLiteral("q"));
            globalNames.userFunctions.insert(QStringLiteral("fq"));
            globalNames.userUnits.insert(QStringLiteral("uq"));
        }
        // The rows spell the marker for a variable, and the wording for the other two kinds is
        // derived from it. replace() changes the string it is called on, hence the copy: the
        // description is still needed as it was.
        const QString forFunction = QString(description).replace(QStringLiteral("Variable"), QStringLiteral("Function"));
        const QString forUnit = QString(description).replace(QStringLiteral("Variable"), QStringLiteral("Unit"));
        Session s(&globalNames);
        s.addVariable(Variable(QStringLiteral("q"), Quantity(5), Variable::UserDefined, description));
        s.evaluator->definitions().setUserFunction(UserFunction(QStringLiteral("fq"), {QStringLiteral("x")}, QStringLiteral("x"), forFunction));
        s.evaluator->definitions().setUserUnit(UserUnit(QStringLiteral("uq"), Quantity(2), QStringLiteral("2"), QString(), forUnit));
        QJsonObject out;
        s.serialize(out);
        QCOMPARE(out.value(QStringLiteral("variables")).toArray().size(), written ? 1 : 0);
        QCOMPARE(out.value(QStringLiteral("functions")).toArray().size(), written ? 1 : 0);
        QCOMPARE(out.value(QStringLiteral("units")).toArray().size(), written ? 1 : 0);
    }

    void writerVariables()
    {
        Session s;
        s.addVariable(Variable(QStringLiteral("x"), Quantity(5)));
        QJsonObject out;
        s.serialize(out);
        QJsonArray vars = out.value(QStringLiteral("variables")).toArray();
        // The new session also holds built-in variables such as pi, but x alone is written, since
        // built-in ones are defined afresh in every session.
        QCOMPARE(vars.size(), 1);
        QCOMPARE(vars.at(0).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("x"));
        // "ans" is the exception among the built-in variables: its value is part of the session,
        // so it is written.
        s.addVariable(Variable(QStringLiteral("ans"), Quantity(2), Variable::BuiltIn));
        s.addVariable(Variable(QStringLiteral("g"), Quantity(2), Variable::UserDefined,
                               QStringLiteral("Global User Variable")));
        out = QJsonObject();
        s.serialize(out);
        vars = out.value(QStringLiteral("variables")).toArray();
        QStringList ids;
        for (const QJsonValue &v : vars)
            ids << v.toObject().value(QStringLiteral("id")).toString();
        // The order is by name and not by time of definition, as x was added first. The marked
        // variable g is missing.
        QCOMPARE(ids, QStringList({"ans", "x"}));
        QCOMPARE(out.value(QStringLiteral("$id")).toString(),
                 QStringLiteral("https://quarkulator.org/schemas/session-v1.schema.json"));

        Session back;
        QVERIFY(back.deSerialize(out));
        // The type is stored along with the value. Without it "ans" would come back as a variable
        // the user had defined.
        QCOMPARE(back.evaluator->definitions().variable(QStringLiteral("ans")).type, int(Variable::BuiltIn));
        QCOMPARE(back.evaluator->definitions().variable(QStringLiteral("x")).type, int(Variable::UserDefined));
    }

    // A definition of the session's own hidden by a global one of its name
    // is written in the global one's place, travels with a copy, comes back
    // into the evaluator when asked, and goes when its kind is cleared.
    void shadowedDefinitionsKept()
    {
        GlobalDefinitionNames globalNames;
        // The registry is still empty while the definitions are made and is filled further down.
        // That works because the session looks at the registry it was given each time and keeps no
        // copy of the names.
        Session s(&globalNames);
        Variable own(QStringLiteral("locv"), Quantity(5));
        own.valueText = QStringLiteral("5");
        // Shadowing stores the session's own definition beside the evaluator. The global one set
        // below takes the name there, so for a while two definitions of the same name exist.
        s.shadowVariable(own);
        s.shadowUserFunction(UserFunction(QStringLiteral("lf"), {QStringLiteral("x")}, QStringLiteral("x+1")));
        s.shadowUserUnit(UserUnit(QStringLiteral("lu"), Quantity(2), QStringLiteral("2")));
        // The global ones in the evaluator, marked and registered.
        s.addVariable(Variable(QStringLiteral("locv"), Quantity(10), Variable::UserDefined,
                               QStringLiteral("Global User Variable")));
        // Neither registered nor marked, so it has to be written as usual next to the shadowed
        // one.
        s.addVariable(Variable(QStringLiteral("own"), Quantity(1)));
        s.evaluator->definitions().setUserFunction(UserFunction(QStringLiteral("lf"), {QStringLiteral("x")}, QStringLiteral("x*10"),
                                                  QStringLiteral("Global User Function")));
        s.evaluator->definitions().setUserUnit(
            UserUnit(QStringLiteral("lu"), Quantity(3), QStringLiteral("3"), QString(),
                     QStringLiteral("Global User Unit")));
        globalNames.variables.insert(QStringLiteral("locv"));
        globalNames.userFunctions.insert(QStringLiteral("lf"));
        globalNames.userUnits.insert(QStringLiteral("lu"));

        // Writes the session and lists "id=field" for one kind, so a single comparison covers
        // which definitions were written, in which order and with whose content.
        const auto written = [](Session &session, const char *key, const char *field) {
            QJsonObject out;
            session.serialize(out);
            QStringList entries;
            for (const QJsonValue &v : out.value(QLatin1String(key)).toArray())
                entries << v.toObject().value(QStringLiteral("id")).toString() + QLatin1Char('=')
                               + v.toObject().value(QLatin1String(field)).toVariant().toString();
            return entries;
        };
        // The value is 5, the session's own, and not the 10 that the evaluator holds under that
        // name at the moment.
        QCOMPARE(written(s, "variables", "fmt"), (QStringList{"locv=5", "own=1"}));
        QCOMPARE(written(s, "functions", "xpr"), QStringList{"lf=x+1"});
        QCOMPARE(written(s, "units", "xpr"), QStringList{"lu=2"});

        Session copy(s);
        QCOMPARE(written(copy, "variables", "fmt"), (QStringList{"locv=5", "own=1"}));

        // The reader takes the session's own definitions back while the
        // global names are registered, the function (compiled on reading)
        // too.
        QJsonObject body;
        s.serialize(body);
        // Leaves the session's own definitions as the only ones in the body, so the values found
        // after reading cannot come from a global line.
        body.remove(QStringLiteral("globals"));
        Session read(&globalNames);
        QVERIFY(read.deSerialize(body));
        QCOMPARE(read.evaluator->definitions().variable(QStringLiteral("locv")).valueText, QStringLiteral("5"));
        QCOMPARE(read.evaluator->definitions().userFunctions().size(), 1);
        QCOMPARE(read.evaluator->definitions().userFunctions().first().expression, QStringLiteral("x+1"));
        QCOMPARE(read.evaluator->definitions().userUnit(QStringLiteral("lu"))->expression, QStringLiteral("2"));

        // Back in the evaluator in place of what holds the names there.
        globalNames = GlobalDefinitionNames();
        // The registry was emptied just before, so the names are free again. Restoring moves the
        // shadowed definitions into the evaluator and empties the store they were kept in.
        copy.restoreShadowedDefinitions();
        QVERIFY(copy.shadowedVariables().isEmpty());
        // The global variable had the marker as its description, so an empty description proves
        // that it was replaced and not merely given a new value.
        QCOMPARE(copy.evaluator->definitions().variable(QStringLiteral("locv")).description, QString());
        const QList<UserFunction> functions = copy.evaluator->definitions().userFunctions();
        QCOMPARE(functions.size(), 1);
        QCOMPARE(functions.first().expression, QStringLiteral("x+1"));
        QCOMPARE(copy.evaluator->definitions().userUnit(QStringLiteral("lu"))->expression, QStringLiteral("2"));

        // Clearing a kind has to drop the shadowed definitions as well; otherwise they would be
        // written to the file or restored after the user had cleared them.
        s.clearVariables();
        s.clearUserFunctions();
        s.clearUserUnits();
        QVERIFY(s.shadowedVariables().isEmpty());
        QVERIFY(s.shadowedUserFunctions().isEmpty());
        QVERIFY(s.shadowedUserUnits().isEmpty());
    }

    void globalsDoNotOverwrite()
    {
        QJsonObject body = header();
        // Of these three elements one definition remains: the first is trimmed to "a=1", the blank
        // one is dropped and the number is passed over.
        body.insert(QStringLiteral("globals"), QJsonArray({QStringLiteral(" a=1 "), QStringLiteral(" "), 5}));
        // What the window writes into the record after a read.
        Settings *record = Settings::instance();
        // The session only offers the definitions it read. startupDefinitionsAfterRead gets the
        // record's present text and decides which of the two stands, and the caller writes the
        // result.
        const auto adopt = [record](const Session &read) {
            record->startupDefinitions = read.startupDefinitionsAfterRead(record->startupDefinitions);
        };
        // A record that already has definitions wins over those in the file; only a blank record
        // takes them over.
        record->startupDefinitions = QStringLiteral("b=2");
        Session s;
        QVERIFY(s.deSerialize(body));
        adopt(s);
        QCOMPARE(Settings::instance()->startupDefinitions, QStringLiteral("b=2"));
        Settings::instance()->startupDefinitions.clear();
        QVERIFY(s.deSerialize(body));
        // The reader itself writes no setting.
        QVERIFY(record->startupDefinitions.isEmpty());
        adopt(s);
        QCOMPARE(Settings::instance()->startupDefinitions, QStringLiteral("a=1"));
        // A later body without definitions leaves a blank record blank.
        QJsonObject without = body;
        without.remove(QStringLiteral("globals"));
        Session other;
        QVERIFY(other.deSerialize(body));
        // The second read must also forget the definitions offered by the first, or they would
        // turn up in the record although the body now loaded has none.
        QVERIFY(other.deSerialize(without));
        QCOMPARE(other.startupDefinitionsAfterRead(QString()), QString());
        QJsonObject out;
        s.serialize(out);
        QCOMPARE(out.value(QStringLiteral("globals")).toArray(), QJsonArray({QStringLiteral("a=1")}));
    }

    void userFunctionRestore()
    {
        UserFunction f(QStringLiteral("f"), {QStringLiteral("x")}, QStringLiteral("x*2"),
                       QStringLiteral("doubles"));
        QJsonObject o;
        serializeUserFunction(f, o);
        // A function defined from its text is stored as that text alone and compiled again when it
        // is restored, which the call f(21) with the result 42 then proves.
        QVERIFY(!o.contains(QStringLiteral("opcodes")));
        Session s;
        s.addUserFunction(userFunctionFromJson(o));
        QVERIFY(s.evaluator->definitions().hasUserFunction(QStringLiteral("f")));
        QCOMPARE(s.userFunctionList().at(0).description, QStringLiteral("doubles"));
        s.evaluator->setExpression(QStringLiteral("f(21)"));
        const Quantity r = s.evaluator->evaluate(settingsNow());
        QVERIFY2(s.evaluator->error().isEmpty(), qPrintable(s.evaluator->error()));
        QCOMPARE(Quantity::format(r, {}, engineNow()), QStringLiteral("42"));

        UserFunction g(QStringLiteral("g"), {QStringLiteral("x")}, QStringLiteral("x+1"));
        s.addUserFunction(g);
        QVERIFY(s.userFunctionList().at(1).description.isEmpty());
    }

    // Compiled code from a file: damaged code never runs.
    void damagedFunctionCode_data()
    {
        // The text "x+1" is valid in every row and just the stored code is damaged. The reader
        // must therefore set the code aside and compile the text, which makes h(2) equal 3;
        // indexes from the file have to be checked against the pools before use.
        QTest::addColumn<QByteArray>("function");
        QTest::newRow("type out of range")
            << QByteArray(R"({"id":"h","args":["x"],"xpr":"x+1","opcodes":[{"t":999,"i":0}]})");
        QTest::newRow("constant index out of pool")
            << QByteArray(R"({"id":"h","args":["x"],"xpr":"x+1","opcodes":[{"t":1,"i":55}],"constants":[]})");
        QTest::newRow("negative index")
            << QByteArray(R"({"id":"h","args":["x"],"xpr":"x+1","opcodes":[{"t":1,"i":-3}]})");
        QTest::newRow("huge numbers")
            << QByteArray(R"({"id":"h","args":["x"],"xpr":"x+1","opcodes":[{"t":1e300,"i":-1e300}]})");
        // The pool has one identifier, at index 0, so index 9 points past its end.
        QTest::newRow("identifier out of pool")
            << QByteArray(R"({"id":"h","args":["x"],"xpr":"x+1","opcodes":[{"t":2,"i":9}],"identifiers":["x"]})");
    }

    void damagedFunctionCode()
    {
        QFETCH(QByteArray, function);
        QJsonObject body = header();
        body.insert(QStringLiteral("functions"),
                    QJsonArray({QJsonDocument::fromJson(function).object()}));
        Session s;
        // Damaged code is no reason to refuse the body: the function is still defined, by its
        // text.
        QVERIFY(s.deSerialize(body));
        QVERIFY(s.evaluator->definitions().hasUserFunction(QStringLiteral("h")));
        s.evaluator->setExpression(QStringLiteral("h(2)"));
        const Quantity r = s.evaluator->evaluate(settingsNow());
        QVERIFY2(s.evaluator->error().isEmpty(), qPrintable(s.evaluator->error()));
        QCOMPARE(Quantity::format(r, {}, engineNow()), QStringLiteral("3"));
    }

    // A function whose text does not compile but whose stored code is valid
    // (a file written by another program) keeps its code through a load and
    // a save; functions defined from their text are stored as text only.
    void storedCodeSurvivesSave()
    {
        const QByteArray file(R"({"$schema":"https://json-schema.org/draft/2020-12/schema",)"
                              R"("$id":"https://quarkulator.org/schemas/session-v1.schema.json",)"
                              R"("session":"s","functions":[{"id":"h","args":["x"],"xpr":"x+",)"
                              R"("opcodes":[{"t":2,"i":0}],"identifiers":["x"]}]})");
        QCOMPARE(file.size(), 230);
        const QString path = sessionFilePath(QStringLiteral("s"));
        {
            // The file object lives in a block of its own, so it is closed and its content written
            // out before the path is read again.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        // Returns the error text in place of a result, so a comparison that fails shows why the
        // evaluation did.
        const auto evaluateIn = [](Session &session, const QString &text) {
            session.evaluator->setExpression(text);
            const Quantity r = session.evaluator->evaluate(settingsNow());
            return session.evaluator->error().isEmpty() ? Quantity::format(r, {}, engineNow())
                                                        : session.evaluator->error();
        };
        // Gives an empty object when no function has that name, so a value read from it is empty
        // instead of stopping the test.
        const auto storedFunction = [](const QJsonObject &body, const QString &name) {
            const QJsonArray functions = body.value(QStringLiteral("functions")).toArray();
            for (const QJsonValue &v : functions) {
                if (v.toObject().value(QStringLiteral("id")).toString() == name)
                    return v.toObject();
            }
            return QJsonObject();
        };

        QJsonObject body;
        QVERIFY(readSessionFile(path, &body));
        Session first;
        QVERIFY(first.deSerialize(body));
        // The stored code hands back its argument, so h(5) is 5. The text "x+" does not compile,
        // so the value can only have come from the code.
        QCOMPARE(evaluateIn(first, QStringLiteral("h(5)")), QStringLiteral("5"));
        // A function defined from its text in the same session.
        evaluateIn(first, QStringLiteral("g(x)=x*2"));
        QVERIFY(first.evaluator->definitions().hasUserFunction(QStringLiteral("g")));
        QJsonObject saved;
        first.serialize(saved);
        QVERIFY(writeJsonFileAtomically(saved, path, 0));
        const QJsonObject h = storedFunction(saved, QStringLiteral("h"));
        QCOMPARE(h.value(QStringLiteral("xpr")).toString(), QStringLiteral("x+"));
        // The entry gains an empty "text" member on writing, which the file did not have. The code
        // itself, t 2 with i 0 and the identifier x, is unchanged.
        QCOMPARE(h.value(QStringLiteral("opcodes")).toArray(),
                 QJsonArray({QJsonObject{{"t", 2}, {"i", 0}, {"text", ""}}}));
        QCOMPARE(h.value(QStringLiteral("identifiers")).toArray(), QJsonArray({QStringLiteral("x")}));
        QCOMPARE(h.value(QStringLiteral("constants")).toArray(), QJsonArray());
        QVERIFY(!storedFunction(saved, QStringLiteral("g")).contains(QStringLiteral("opcodes")));

        QJsonObject reread;
        QVERIFY(readSessionFile(path, &reread));
        Session second;
        QVERIFY(second.deSerialize(reread));
        QVERIFY(second.evaluator->definitions().hasUserFunction(QStringLiteral("h")));
        // The second session has read what the first one wrote, so both forms have been through a
        // save: h as code and g as text that is compiled again, giving 10 for g(5).
        QCOMPARE(evaluateIn(second, QStringLiteral("h(5)")), QStringLiteral("5"));
        QCOMPARE(evaluateIn(second, QStringLiteral("g(5)")), QStringLiteral("10"));
        // A copy of the session keeps the code too.
        Session copy(second);
        QJsonObject copied;
        copy.serialize(copied);
        QVERIFY(storedFunction(copied, QStringLiteral("h")).contains(QStringLiteral("opcodes")));

        // Defined again by the user, the function is stored as its new text.
        evaluateIn(second, QStringLiteral("h(x)=x*3"));
        QJsonObject redefined;
        second.serialize(redefined);
        // Once the user gives the function a new text, the old code no longer belongs to it and
        // must not be written beside "x*3", where a later load could prefer it.
        QCOMPARE(storedFunction(redefined, QStringLiteral("h")).value(QStringLiteral("xpr")).toString(),
                 QStringLiteral("x*3"));
        QVERIFY(!storedFunction(redefined, QStringLiteral("h")).contains(QStringLiteral("opcodes")));
        QFile::remove(path);
    }

    void damagedDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << QByteArray("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\",\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\",\"session\":\"a\",\"history\":[{\"xpr\":\"1\"");
        // Every array element is an object, so the reader's checks of the outer form pass. The
        // wrong types lie one level deeper, where each field has to fall back to a default.
        QTest::newRow("wrong types") << QByteArray("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\",\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\",\"session\":\"a\",\"history\":[{\"xpr\":5,\"rst\":\"x\",\"ctx\":7,\"edt\":[1],\"prt\":{}}],\"variables\":[{\"id\":3,\"qty\":\"big\"}],\"units\":[{\"id\":\"u\",\"qty\":[1]}]}");
        QTest::newRow("huge numbers") << QByteArray("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\",\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\",\"session\":\"a\",\"limit\":1e308,\"history\":[{\"rst\":{\"val\":{\"value\":\"1e999999999999\"}},\"edt\":1e308}],\"variables\":[{\"id\":\"v\",\"qty\":{\"val\":{\"value\":\"9e99999999999999\"}}}]}");
        // Five thousand opening brackets without a closing one: Qt's parser has to give up on them
        // without exhausting the stack.
        QByteArray deep;
        for (int i = 0; i < 5000; ++i)
            deep += '[';
        QTest::newRow("deep nesting") << deep;
        // The length is given explicitly because the first byte is zero and would otherwise end
        // the array at once.
        QTest::newRow("not json") << QByteArray("\x00\xff garbage", 10);
    }

    // Damaged files: refused or read with defaults, never a crash.
    void damagedDocuments()
    {
        // Either outcome is allowed for a row. An accepted body has to be fully usable, so each
        // entry is read and the session is written again.
        QFETCH(QByteArray, bytes);
        const QJsonObject body = QJsonDocument::fromJson(bytes).object();
        Session s;
        const bool accepted = s.deSerialize(body);
        if (accepted) {
            for (int i = 0; i < s.historySize(); ++i)
                (void)s.historyEntry(i).result().isNan();
            QJsonObject out;
            s.serialize(out);
            QVERIFY(out.contains(QStringLiteral("history")));
        }
        const QString path = QDir::temp().filePath(QStringLiteral("quark-damaged.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed before the path is read, so that the bytes have left the file object's buffer.
        f.close();
        QJsonObject out;
        // Reading through a file must agree with reading the object directly: it succeeds when the
        // session reader accepts the body and the additional test for session files does too.
        QCOMPARE(readSessionFile(path, &out), accepted && passesSessionFileTest(body));
        QFile::remove(path);
    }

    // ---- round trip ----
    void roundTrip_data()
    {
        // The strings are lines to evaluate in order, so a definition can be used by a line after
        // it. Every row ends in a plain calculation.
        QTest::addColumn<QStringList>("lines");
        // "#list" and "#matrix" stand for results built directly.
        QTest::newRow("real") << QStringList({"1/3", "2^0.5", "7*6"});
        QTest::newRow("complex") << QStringList({"(1+2i)*(3-i)", "2i/(1-i)", "7*6"});
        QTest::newRow("dimensioned") << QStringList({"3 [m] * 2 [s]", "5 [km] + 3 [ft]", "7*6"});
        QTest::newRow("list and matrix") << QStringList({"#list", "#matrix", "7*6"});
        QTest::newRow("definitions") << QStringList({"x = 5", "f(a;b) = a*b + x ? multiply", "foo = 3 [m]", "7*6"});
    }

    void roundTrip()
    {
        QFETCH(QStringList, lines);
        Session s;
        s.setName(QStringLiteral("trip"));
        s.setHistorySizeLimit(50);
        for (const QString &line : lines) {
            Quantity r;
            // A result built directly does not go through the evaluator, so there is no error to
            // check for it and "ans" is left as it was.
            if (line == QLatin1String("#list")) {
                r = Quantity::fromList({Quantity(1), Quantity(2), Quantity(3)});
            } else if (line == QLatin1String("#matrix")) {
                r = Quantity::fromRows({{Quantity(1), Quantity(2)}, {Quantity(3), Quantity(4)}});
            } else {
                s.evaluator->setExpression(line);
                r = s.evaluator->evaluateAndStoreAns(settingsNow());
                QVERIFY2(s.evaluator->error().isEmpty(), qPrintable(line + s.evaluator->error()));
            }
            HistoryEntryContext c = settingsNow();
            // The context gets values that differ from the defaults set in init(), so a field that
            // was lost on the way could not be hidden by its default.
            c.extra = {ResultSlot{'h', 3, 'p'}, ResultSlot{'e', 10, 'c'}};
            c.angleMode = 'd';
            c.roundingMode = 'z';
            c.unitExponentStyle = 'f';
            HistoryEntry e(line, r, s.evaluator->interpretedExpression(), c);
            e.setRenderedLines({line + QStringLiteral(" ="), QStringLiteral("r")});
            s.addHistoryEntry(e);
        }
        // A variable without a usable number but with a value text and a description, to show that
        // the texts are kept even where the value says nothing.
        Variable v(QStringLiteral("v"), Quantity(ComplexNumber::nan()), Variable::UserDefined,
                   QStringLiteral("desc"));
        v.valueText = QStringLiteral("text");
        s.addVariable(v);
        s.evaluator->definitions().setUserUnit(UserUnit(QStringLiteral("smoot"), Quantity(17),
                                          QStringLiteral("1.7 [m]"), QStringLiteral("1.7 m"),
                                          QStringLiteral("a unit")));
        QJsonObject first;
        s.serialize(first);
        Session back;
        QVERIFY(back.deSerialize(first));
        QJsonObject second;
        back.serialize(second);
        // Comparing whole objects covers every member at once. At this point the second session
        // still holds the history as raw texts, so the next comparison, after parsing, tests a
        // different path of the writer.
        QCOMPARE(second, first);
        // Parsed entries write back the same objects as raw ones.
        back.materializeHistory();
        QJsonObject third;
        back.serialize(third);
        QCOMPARE(third, first);
    }

    // ---- the body as compact text ----
    // Values written piece by piece read exactly as Qt's writer writes them.
    void compactJsonValues_data()
    {
        QTest::addColumn<QJsonValue>("value");
        for (int k = 0; k < 9; ++k)
            QTest::addRow("text %d", k) << QJsonValue(specialText(k));
        QString ascii;
        for (char16_t u = 0; u < 0x80; ++u)
            ascii.append(QChar(u));
        QTest::newRow("every ASCII unit") << QJsonValue(ascii);
        QString printable = ascii.mid(0x20);
        QTest::newRow("printable ASCII") << QJsonValue(printable);
        // Picks the first and last code points at the limits of the UTF-8 lengths: two bytes for
        // U+0080 and U+07FF, three from U+0800 to U+FFFD, four for U+10000 and U+10FFFF. The
        // values on either side of the surrogate range, U+D7FF and U+E000, are included.
        QString bmp;
        for (char32_t c : {0x80U, 0x7ffU, 0x800U, 0xd7ffU, 0xe000U, 0xfffdU, 0x10000U, 0x10ffffU})
            bmp.append(QString::fromUcs4(&c, 1));
        QTest::newRow("UTF-8 length limits") << QJsonValue(bmp);
        // A low surrogate before a high one forms no pair, so both have to be treated as lone ones
        // although they are neighbours.
        QTest::newRow("surrogates swapped") << QJsonValue(QString::fromUtf16(u"a") + QChar(0xDC00) + QChar(0xD800));
        QTest::newRow("integers") << QJsonValue(QJsonArray{0, -1, 1700000000000LL, std::numeric_limits<qint64>::min(),
                                                           std::numeric_limits<qint64>::max()});
        QTest::newRow("doubles") << QJsonValue(QJsonArray{0.5, -0.0, 1e300, 5e-324, 1e21, 1e-7, 123456.789,
                                                          std::numeric_limits<double>::quiet_NaN(),
                                                          -std::numeric_limits<double>::infinity()});
        QTest::newRow("literals") << QJsonValue(QJsonArray{true, false, QJsonValue()});
        // Members are inserted out of order and Qt keeps them sorted by name. One name needs
        // escaping, one is not ASCII and one is empty, and there are empty containers inside.
        QJsonObject nested;
        nested.insert(QStringLiteral("z"), 1);
        nested.insert(specialText(0), QJsonObject{{QStringLiteral("b"), QJsonArray{}}, {QStringLiteral("a"), QJsonObject()}});
        nested.insert(QStringLiteral("Ä"), specialText(1));
        nested.insert(QStringLiteral("A"), QJsonArray{QJsonArray{1, 2}, QJsonObject{{QStringLiteral("x"), 2.5}}});
        nested.insert(QString(), specialText(5));
        QTest::newRow("nested containers, keys in any order") << QJsonValue(nested);
    }

    void compactJsonValues()
    {
        QFETCH(QJsonValue, value);
        // Qt's document writer takes an array or an object, so a bare value has to be wrapped.
        // Having it twice also tests the comma between elements.
        const QJsonArray array{value, value};
        QByteArray text;
        CompactJson::appendArray(text, array);
        QCOMPARE(text, QJsonDocument(array).toJson(QJsonDocument::Compact));
        // The compact text indented, whole and one byte at a time, is Qt's
        // indented text.
        const QByteArray indented = QJsonDocument(array).toJson(QJsonDocument::Indented);
        // With pieces of one byte the text is cut inside escapes, numbers and multi-byte
        // characters, so the indenter has to carry its state from one call to the next.
        for (const qsizetype pieceSize : {text.size(), qsizetype(1)}) {
            CompactJson::JsonIndenter indenter;
            QByteArray out;
            for (qsizetype at = 0; at < text.size(); at += pieceSize)
                indenter.append(QByteArrayView(text.constData() + at, std::min(pieceSize, text.size() - at)), out);
            indenter.finish(out);
            QCOMPARE(out, indented);
        }
        // An object can also be a document of its own, so its writer is tested directly and not
        // just as an element of an array.
        if (value.isObject()) {
            QByteArray objectText;
            CompactJson::appendObject(objectText, value.toObject());
            QCOMPARE(objectText, QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        }
    }

    // The streamed text of a session body is the text Qt's own writer makes
    // of the body's object, byte for byte, whatever the history holds and
    // in whichever form (parsed, raw, raw in part) it is held.
    void compactTextMatchesQtWriter_data()
    {
        QTest::addColumn<QString>("kind");
        // The names have to match those that fillSessionOfKind compares with; one that it does not
        // know fails there.
        for (const char *kind :
             {"empty session", "plain results", "not a number and infinities", "quantities with units",
              "formats and contexts", "lists and matrices", "special texts", "very long texts",
              "ring at its limit", "ring of several hundred entries", "raw history", "raw history beyond the limit", "raw entries read one by one",
              "raw history with calculations after it", "raw history with calculations at its limit",
              "raw values of every kind", "definitions and globals"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // Uses three witnesses for the same content: the streamed text, Qt's text of the object form
    // and the file written by the asynchronous save. The text is also read back and written again
    // from the new session.
    void compactTextMatchesQtWriter()
    {
        QFETCH(QString, kind);
        // The same session, twice: once for each writer.
        Session streamed;
        Session object;
        fillSessionOfKind(streamed, kind);
        fillSessionOfKind(object, kind);

        const QByteArray text = streamed.serializeToCompactJson();
        QJsonObject body;
        object.serialize(body);
        const QByteArray expected = QJsonDocument(body).toJson(QJsonDocument::Compact);
        QCOMPARE(text, expected);
        // The JSON export's indented text, made from the same pieces.
        QCOMPARE(streamed.compactBodyText().indented(), QJsonDocument(body).toJson(QJsonDocument::Indented));
        // Writing changes nothing a second write would see.
        QCOMPARE(streamed.serializeToCompactJson(), expected);

        // Read back, the session writes its text exactly as Qt writes its
        // object again, with the history raw and parsed.
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject());
        Session back;
        QVERIFY(back.deSerialize(doc.object()));
        QCOMPARE(back.historySize(), object.historySize());
        // The raw form has to come first, since parsing the history cannot be undone within the
        // session.
        for (const bool parsed : {false, true}) {
            if (parsed)
                back.materializeHistory();
            QJsonObject again;
            back.serialize(again);
            QCOMPARE(back.serializeToCompactJson(), QJsonDocument(again).toJson(QJsonDocument::Compact));
        }

        // The asynchronous save writes exactly these bytes.
        const QString path = sessionFilePath(QStringLiteral("compact text"));
        saveSessionAsync(streamed, path);
        // The save runs in the background, so the file may be absent or incomplete until this
        // returns.
        waitForPendingSaves();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        file.close();
        QJsonObject read;
        QVERIFY(readSessionFile(path, &read));
        QCOMPARE(read, doc.object());
        QFile::remove(path);
    }

    // A session keeps its entries' texts from one save to the next: after
    // every kind of change of its entries the text it writes is still, byte
    // for byte, what Qt's writer makes of the body built afresh.
    void keptEntryTextsMatchPlainWriter_data() { compactTextMatchesQtWriter_data(); }

    // Works on one session throughout, because the subject is what it keeps between saves. Each
    // step makes one change and then compares the text, partly put together from kept pieces, with
    // one built afresh from the whole object.
    void keptEntryTextsMatchPlainWriter()
    {
        QFETCH(QString, kind);
        const char unitBefore = Settings::instance()->imaginaryUnit;
        // Runs on every way out, including the return of a failed check, so the unit in the shared
        // record cannot leak into other tests.
        const auto restoreUnit = qScopeGuard([unitBefore] { Settings::instance()->imaginaryUnit = unitBefore; });
        Session s;
        fillSessionOfKind(s, kind);
        const auto plainText = [&s] {
            QJsonObject body;
            s.serialize(body);
            return QJsonDocument(body).toJson(QJsonDocument::Compact);
        };
        // The entry is looked up again for each use, since adding or removing entries may move
        // them and leave an old pointer dangling.
        const auto entryAt = [&s](int i) { return s.historyEntryAt(i); };
        // The edit time is derived from the value, so entries appended by different steps have
        // different times, and the result is a real number held as a complex one.
        const auto appendPlain = [&s](const QString &expression, int value) {
            s.addHistoryEntry(madeEntry(expression, Quantity(ComplexNumber(RealNumber(value))),
                                        settingsNow(), 1800000000000 + value));
        };
        // Each step changes the session after a save has kept its texts.
        const QList<std::pair<const char *, std::function<void()>>> steps = {
            {"first save", [] {}},
            {"saved again unchanged", [] {}},
            {"an entry of a complex result added",
             [&s] {
                 s.addHistoryEntry(madeEntry(QStringLiteral("2+3i"),
                                             Quantity(ComplexNumber(RealNumber(2), RealNumber(-3))),
                                             settingsNow(), 1800000000000));
             }},
            {"the imaginary unit changed", [] { Settings::instance()->imaginaryUnit = 'j'; }},
            {"the imaginary unit changed back", [unitBefore] { Settings::instance()->imaginaryUnit = unitBefore; }},
            // Changes of old entries after saves with only appends between:
            // the save looks at the appended slots alone only while no old
            // entry can have changed.
            {"an entry appended", [&] { appendPlain(QStringLiteral("8"), 8); }},
            {"an old entry edited after only appends",
             [&] { entryAt(s.historySize() / 3)->setExpression(QStringLiteral("9 \"edited after appends\"")); }},
            {"another entry appended", [&] { appendPlain(QStringLiteral("10"), 10); }},
            {"an old entry's context changed in place after only appends",
             [&] {
                 // The change goes through a reference to the context, without a setter and
                 // without any call on the session afterwards. Handing out the reference is the
                 // one moment at which the kept text can be marked as out of date.
                 HistoryEntryContext &c = entryAt(s.historySize() / 3)->context();
                 c.angleMode = c.angleMode == 'd' ? 'r' : 'd';
             }},
            {"a third entry appended", [&] { appendPlain(QStringLiteral("11"), 11); }},
            {"an old entry's edit time set, then an entry appended",
             [&] {
                 // The old entry is changed before the append. A save that looked only at the last
                 // kind of change would see an append and miss this entry.
                 entryAt(0)->setEditTime(1234);
                 appendPlain(QStringLiteral("12"), 12);
             }},
            {"an entry appended, then an old entry's context set",
             [&] {
                 // The same combination the other way round: the append comes first and the change
                 // of an old entry after it.
                 appendPlain(QStringLiteral("13"), 13);
                 HistoryEntryContext c = entryAt(s.historySize() / 2)->contextCopy();
                 c.main.precision = 5;
                 entryAt(s.historySize() / 2)->setContext(c);
             }},
            {"an entry appended", [&] { appendPlain(QStringLiteral("17"), 17); }},
            {"an old entry assigned over by a copy of another after only appends",
             [&] {
                 // Copied first, so that the assignment is from a separate entry. It replaces
                 // every field of an old entry at once, whatever text was kept for that entry
                 // before.
                 const HistoryEntry other = *entryAt(s.historySize() - 1);
                 *entryAt(s.historySize() / 4) = other;
             }},
            {"an entry of a complex result appended", [&] {
                 s.addHistoryEntry(madeEntry(QStringLiteral("1+4i"),
                                             Quantity(ComplexNumber(RealNumber(1), RealNumber(4))),
                                             settingsNow(), 1800000000014));
             }},
            {"an entry appended and the imaginary unit changed",
             [&] {
                 // Two things change between the saves: a new entry needs its text, and the texts
                 // kept for complex results may depend on the unit that has just changed.
                 appendPlain(QStringLiteral("15"), 15);
                 Settings::instance()->imaginaryUnit = 'j';
             }},
            {"an entry appended and the imaginary unit changed back",
             [&] {
                 appendPlain(QStringLiteral("16"), 16);
                 Settings::instance()->imaginaryUnit = unitBefore;
             }},
            {"first expression edited", [&] { entryAt(0)->setExpression(QStringLiteral("6*7 \"edited\"")); }},
            {"last entry's lines rendered again",
             [&] { entryAt(s.historySize() - 1)->setRenderedLines({QStringLiteral("= 2 \u2212 3i"), QString()}); }},
            {"middle entry's lines dropped", [&] { entryAt(s.historySize() / 2)->setRenderedLines({}); }},
            {"middle entry's context changed",
             [&] {
                 // Works on a copy of the context and sets it back through the setter, in contrast
                 // to the steps that change the context in place.
                 HistoryEntryContext c = entryAt(s.historySize() / 2)->contextCopy();
                 c.angleMode = c.angleMode == 'd' ? 'r' : 'd';
                 c.roundingMode = 'z';
                 entryAt(s.historySize() / 2)->setContext(c);
             }},
            {"first entry's context changed in place",
             [&] { entryAt(0)->context().main.precision = 17; }},
            {"first entry's edit time set", [&] { entryAt(0)->setEditTime(-42); }},
            {"an entry read again over its fields",
             [&] { entryAt(s.historySize() - 1)->deSerialize(entryAt(0)->toJson(engineNow())); }},
            {"first entry removed", [&s] { s.removeHistoryEntry(0); }},
            {"the ring filled and turned",
             [&s] {
                 // With the limit set to the present size the history is full, so the next entry
                 // takes the place of the oldest and slot order no longer follows logical order.
                 // Kept texts have to be matched to the slots accordingly.
                 s.setHistorySizeLimit(s.historySize());
                 s.addHistoryEntry(madeEntry(QStringLiteral("1"), Quantity(ComplexNumber(RealNumber(1))),
                                             settingsNow(), 1900000000000));
             }},
        };
        // The body taken before each change, and what the plain writer made
        // of the session then: joined after the change, and written by an
        // asynchronous save scheduled before it, it is still that text.
        const QString path = sessionFilePath(QStringLiteral("kept texts"));
        // Empty in the first round, so the first step has nothing to compare with and starts no
        // save.
        std::optional<SessionBodyText> takenBefore;
        QByteArray textBefore;
        // The order within a round matters. The save is started before the change and checked
        // after it, so the body it writes must be a snapshot that later changes cannot reach. Only
        // then are the new text and the new body taken for the next round.
        for (const auto &[name, change] : steps) {
            if (takenBefore)
                saveSessionAsync(s, path);
            change();
            if (takenBefore) {
                QVERIFY2(takenBefore->join() == textBefore, name);
                // Waiting here also keeps two saves to the same path from overlapping, as the next
                // round starts another.
                waitForPendingSaves();
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), name);
                QVERIFY2(file.readAll() == textBefore, name);
            }
            textBefore = plainText();
            takenBefore = s.compactBodyText();
            QVERIFY2(s.serializeToCompactJson() == textBefore, name);
        }
        QFile::remove(path);
    }

    // The text before and after the history is kept from one body to the
    // next: after every change of what it is written from, the body is
    // still, byte for byte, what Qt's writer makes of the body built afresh.
    void keptSurroundingTextMatchesPlainWriter()
    {
        const char unitBefore = Settings::instance()->imaginaryUnit;
        const auto restoreUnit = qScopeGuard([unitBefore] { Settings::instance()->imaginaryUnit = unitBefore; });
        // Translates the variable marker, as a catalogue of another
        // language does.
        class MarkerCatalogue : public QTranslator
        {
        public:
            // Knows a single text and returns a null string for any other, which makes Qt go on to
            // the untranslated source text.
            QString translate(const char *context, const char *source, const char *disambiguation,
                              int n) const override
            {
                Q_UNUSED(disambiguation);
                Q_UNUSED(n);
                if (qstrcmp(context, "MainWindow") == 0 && qstrcmp(source, "Global User Variable") == 0)
                    return QStringLiteral("Globale Benutzervariable");
                return QString();
            }
            // For an empty translator installTranslator returns false, and the step that installs
            // this one checks the result.
            bool isEmpty() const override { return false; }
        };
        MarkerCatalogue catalogue;
        // The catalogue is a local object, so it must not stay installed when a failed check
        // leaves the function early. Declared after it, the guard runs before it is destroyed.
        const auto removeCatalogue = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
        GlobalDefinitionNames globalNames;
        Session s(&globalNames);
        s.setName(QStringLiteral("kept around"));
        // Gives the session a variable, a value for "ans" and two history entries before the first
        // body is taken.
        addEvaluated(s, {"x = 5", "7*6"});
        const auto plainText = [&s] {
            QJsonObject body;
            s.serialize(body);
            return QJsonDocument(body).toJson(QJsonDocument::Compact);
        };
        // Whether a step changes the body's text (Any: it may write what
        // was written before).
        enum class Text { Same, Changed, Any };
        struct Step {
            const char *name;
            Text text;
            std::function<void()> change;
        };
        // The steps build on one another: later ones use the variables, functions and registry
        // entries of earlier ones, so a step cannot be moved or left out on its own.
        const QList<Step> steps = {
            {"first body", Text::Any, [] {}},
            {"taken again unchanged", Text::Same, [] {}},
            {"a variable defined", Text::Changed, [&s] { addEvaluated(s, {"y = 2"}); }},
            {"ans changed", Text::Changed, [&s] { addEvaluated(s, {"y*10"}); }},
            {"an entry added without any definition", Text::Changed, [&s] {
                 // The entry is made without the evaluator, so the history grows while "ans" and
                 // the other definitions stay as they were. The text around the history may then
                 // be used again, but the body as a whole still changes.
                 s.addHistoryEntry(madeEntry(QStringLiteral("3"), Quantity(3), settingsNow(), 3));
             }},
            {"a function defined", Text::Changed, [&s] { addEvaluated(s, {"f(a) = a*y"}); }},
            {"a unit defined", Text::Changed, [&s] {
                 s.evaluator->definitions().setUserUnit(UserUnit(QStringLiteral("smoot"), Quantity(17),
                                                                 QStringLiteral("1.7 [m]")));
             }},
            {"a variable removed", Text::Changed, [&s] { s.evaluator->definitions().unsetVariable(QStringLiteral("y")); }},
            {"the session renamed", Text::Changed, [&s] { s.setName(QStringLiteral("renamed")); }},
            {"the name written directly", Text::Changed, [&s] { s.name = QStringLiteral("written directly"); }},
            {"the history's limit changed", Text::Changed, [&s] { s.setHistorySizeLimit(500); }},
            {"a variable's name registered as global", Text::Changed, [&globalNames] {
                 // The registry is changed from outside, without a call on the session. The
                 // variable x must nevertheless vanish from the next body, so a kept text has to
                 // be checked against the registry's present content.
                 globalNames.variables.insert(QStringLiteral("x"));
             }},
            {"a function's name registered as global", Text::Changed, [&globalNames] {
                 globalNames.userFunctions.insert(QStringLiteral("f"));
             }},
            {"the registry emptied", Text::Changed, [&globalNames] { globalNames = GlobalDefinitionNames(); }},
            {"a variable's name registered as global again", Text::Changed, [&globalNames] {
                 globalNames.variables.insert(QStringLiteral("x"));
             }},
            {"that variable of the session's own shadowed", Text::Changed, [&s] {
                 // The name x is registered as global again, so the evaluator's variable is left
                 // out; the shadowed one with the value 8 is written in its place and brings x
                 // back into the text.
                 s.shadowVariable(Variable(QStringLiteral("x"), Quantity(8)));
             }},
            {"a function shadowed", Text::Changed, [&s] {
                 s.shadowUserFunction(UserFunction(QStringLiteral("sf"), {QStringLiteral("t")}, QStringLiteral("t+1")));
             }},
            {"a unit shadowed", Text::Changed, [&s] {
                 s.shadowUserUnit(UserUnit(QStringLiteral("su"), Quantity(2), QStringLiteral("2")));
             }},
            {"the shadowed definitions restored", Text::Any, [&s, &globalNames] {
                 // The registry is emptied first, because a restored definition whose name was
                 // still registered would be left out of the body as a global one.
                 globalNames = GlobalDefinitionNames();
                 s.restoreShadowedDefinitions();
             }},
            {"the global definition lines changed", Text::Changed, [] {
                 Settings::instance()->startupDefinitions = QStringLiteral("g = 9.81\n  h(t) = t*2");
             }},
            {"the global definition lines cleared", Text::Changed, [] { Settings::instance()->startupDefinitions.clear(); }},
            {"a complex variable defined", Text::Changed, [&s] { addEvaluated(s, {"z = 2 - 3i"}); }},
            {"the imaginary unit changed", Text::Changed, [] { Settings::instance()->imaginaryUnit = 'j'; }},
            {"the imaginary unit changed back", Text::Changed, [unitBefore] { Settings::instance()->imaginaryUnit = unitBefore; }},
            {"a variable described in another language's marker", Text::Changed, [&s] {
                 // No catalogue is installed yet, so the description is an ordinary note and the
                 // variable is written.
                 s.addVariable(Variable(QStringLiteral("gv"), Quantity(4), Variable::UserDefined,
                                        QStringLiteral("Globale Benutzervariable")));
             }},
            {"that language's catalogue installed", Text::Changed, [&catalogue] {
                 // The description now equals the translated marker, so the variable counts as
                 // global and disappears from the body although the session itself was not
                 // touched. The step after this one removes the catalogue and brings the variable
                 // back.
                 QVERIFY(QCoreApplication::installTranslator(&catalogue));
             }},
            {"that language's catalogue removed", Text::Changed, [&catalogue] {
                 QVERIFY(QCoreApplication::removeTranslator(&catalogue));
             }},
            {"the variables cleared", Text::Changed, [&s] { s.clearVariables(); }},
            {"the functions cleared", Text::Changed, [&s] { s.clearUserFunctions(); }},
        };
        // The body taken before each change still joins to what the plain
        // writer made of the session then.
        std::optional<SessionBodyText> takenBefore;
        QByteArray textBefore;
        for (const Step &step : steps) {
            // The change comes before the old body is joined, which shows that a body already
            // taken does not refer to anything the session has changed since.
            step.change();
            if (takenBefore)
                QVERIFY2(takenBefore->join() == textBefore, step.name);
            const QByteArray text = plainText();
            // Guards the test itself: a step meant to change the text but leaving it equal could
            // not show that an outdated piece was used again.
            if (step.text != Text::Any)
                QVERIFY2((text == textBefore) == (step.text == Text::Same), step.name);
            textBefore = text;
            takenBefore = s.compactBodyText();
            QVERIFY2(takenBefore->join() == textBefore, step.name);
        }
    }

    // What the session's file holds: after a read, or a save, the session
    // counts as saved to that file through every look at it and every
    // change of form (entries read for a view, the history parsed), and no
    // longer once its content changed: each change is checked to change
    // the plain writer's text, and is recorded as saved before the next.
    void savedRecordFollowsTheContent()
    {
        // Nothing is written to this path. The session counts as saved to it by its own record
        // alone, whether or not such a file exists.
        const QString path = QStringLiteral("/sessions/kept.json");
        const QString definitionsBefore = Settings::instance()->startupDefinitions;
        const auto restoreDefinitions = qScopeGuard(
            [definitionsBefore] { Settings::instance()->startupDefinitions = definitionsBefore; });
        Session s;
        // Starts with five raw entries, so the steps that read, peek at and parse them do change
        // the form in which the history is held.
        QVERIFY(s.deSerialize(rawSessionBody(QStringLiteral("kept"), 5)));
        const auto plainText = [&s] {
            QJsonObject body;
            s.serialize(body);
            return QJsonDocument(body).toJson(QJsonDocument::Compact);
        };
        QVERIFY(!s.isSavedTo(path)); // nothing recorded yet
        s.markSavedTo(path);
        struct Step {
            const char *name;
            bool changesContent;
            std::function<void()> change;
        };
        const QList<Step> steps = {
            {"nothing", false, [] {}},
            {"an entry read for a view", false, [&s] { QVERIFY(s.historyEntryAt(2)); }},
            {"an entry peeked and an expression read", false, [&s] {
                 // Reads an entry and an expression without keeping anything, so this must leave
                 // the record as it is.
                 s.peekHistoryEntry(1);
                 s.historyExpression(3);
             }},
            {"the whole history parsed", false, [&s] { s.materializeHistory(); }},
            {"the body taken", false, [&s] { s.compactBodyText(); }},
            {"a variable defined", true, [&s] { s.addVariable(Variable(QStringLiteral("x"), Quantity(5))); }},
            {"that variable set to what it holds", false, [&s] {
                 // Sets every field to what it already holds. The call as such is not a change:
                 // the record follows the content, not the number of times a setter was used.
                 const Variable x = s.evaluator->definitions().variable(QStringLiteral("x"));
                 s.evaluator->definitions().setVariable(x.identifier, x.value, settingsNow(), x.type,
                                                        x.description, x.valueText);
             }},
            {"an entry added", true, [&s] { addEvaluated(s, {"6*7"}); }},
            {"an entry removed", true, [&s] { s.removeHistoryEntry(0); }},
            {"the history's limit changed", true, [&s] { s.setHistorySizeLimit(3); }},
            {"the session renamed", true, [&s] { s.setName(QStringLiteral("renamed")); }},
            {"the global definition lines changed", true, [] {
                 Settings::instance()->startupDefinitions = QStringLiteral("g = 9.81");
             }},
            {"the global definition lines cleared", true, [] { Settings::instance()->startupDefinitions.clear(); }},
            {"the history cleared", true, [&s] { s.clearHistory(); }},
        };
        QByteArray textBefore = plainText();
        // Each round expects the record to hold exactly when the content stayed the same. It is
        // then marked again, so a change in one step cannot carry over into the check of the next.
        for (const Step &step : steps) {
            step.change();
            // Taken before the record is looked at, so writing the session is itself shown not to
            // count as a change.
            const QByteArray text = plainText();
            if (step.changesContent)
                QVERIFY2(text != textBefore, step.name);
            QVERIFY2(s.isSavedTo(path) == !step.changesContent, step.name);
            s.markSavedTo(path);
            QVERIFY2(s.isSavedTo(path), step.name);
            textBefore = text;
        }
        // Another file, a failed write and a loader to come are no record.
        QVERIFY(!s.isSavedTo(QStringLiteral("/sessions/other.json")));
        // Drops the record without any change of content, which is what a failed write requires:
        // the file may no longer hold what was recorded.
        s.forgetSaved();
        QVERIFY(!s.isSavedTo(path));
        s.markSavedTo(path);
        // With a loader waiting, the content is about to be replaced by whatever it reads, so an
        // earlier record can no longer vouch for it.
        s.deferLoading(path, [](Session &) {});
        QVERIFY(!s.isSavedTo(path));
    }

    // ---- ans ----
    void recoverAnsFromStoredResult()
    {
        QJsonObject body = header();
        QJsonObject r1;
        Quantity(4).serialize(r1, engineNow());
        // The last entry has no stored result, so "ans" has to come from the one before it, which
        // stores 4.
        body.insert(QStringLiteral("history"),
                    QJsonArray({QJsonObject{{"xpr", "4"}, {"rst", r1}},
                                QJsonObject{{"xpr", "x"}}}));
        Session s;
        QVERIFY(s.deSerialize(body));
        QCOMPARE(Quantity::format(s.evaluator->definitions().variable(QStringLiteral("ans")).value, {}, engineNow()), QStringLiteral("4"));
        QVERIFY(s.history.isEmpty()); // the scan parsed nothing
    }

    // None of the entries has a stored result, so "ans" can only be found by evaluating the lines
    // again in order, each with its own context. The first line defines y as 20, the second gives
    // 21 and the third has no usable result, so "ans" stays at 21.
    void recoverAnsByReplay()
    {
        Settings *settings = Settings::instance();
        // Set to values that differ from the entries' contexts, so that the checks at the end
        // would notice a replay that worked by changing the shared settings.
        settings->angleMode = 'g';
        settings->mainPrecision = 7;
        HistoryEntryContext degrees;
        degrees.angleMode = 'd';
        degrees.complexNumbers = true;
        QJsonObject ctx = contextToJson(degrees);
        QJsonObject body = header();
        body.insert(QStringLiteral("history"),
                    QJsonArray({QJsonObject{{"xpr", "y = 20"}, {"ctx", ctx}},
                                QJsonObject{{"xpr", "y + 1"}, {"ctx", ctx}},
                                QJsonObject{{"xpr", "1/0"}, {"ctx", ctx}}}));
        Session s;
        QVERIFY(s.deSerialize(body));
        QCOMPARE(Quantity::format(s.evaluator->definitions().variable(QStringLiteral("ans")).value, {}, engineNow()), QStringLiteral("21"));
        QVERIFY(s.evaluator->definitions().hasVariable(QStringLiteral("y"))); // assignments run again
        QCOMPARE(settings->angleMode, 'g');
        QCOMPARE(settings->mainPrecision, 7);
        // Puts the shared record back to what init() sets, as these two fields were changed for
        // this test.
        settings->angleMode = 'r';
        settings->mainPrecision = -1;
    }

    // ---- definitions file ----
    void definitionsFile()
    {
        const QString path = startupDefinitionsFilePath();
        QVERIFY(path.endsWith(QStringLiteral("/definitions.json")));
        // The file is written directly here, not through the save function, so its folder has to
        // exist first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The file object is local to the lambda, so it is closed, and its bytes are on their way
        // to the disk, before the definitions are read.
        auto writeFile = [&](const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        Settings settings;
        // In the raw literal \n is the JSON escape, which the parser turns into line breaks. This
        // is the form with a single string, and reading it keeps the blank line.
        writeFile(R"({"startupDefinitions":"a=1\n\nb=2"})");
        settings.startupDefinitions = readStartupDefinitions();
        QCOMPARE(settings.startupDefinitions, QStringLiteral("a=1\n\nb=2"));
        QVERIFY(saveStartupDefinitions(&settings));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray written = f.readAll();
        f.close();
        // Saving uses the form with an array, one element for each line, and leaves the blank line
        // out. What is read in either form is therefore always written in this one.
        QCOMPARE(QJsonDocument::fromJson(written).object().value(QStringLiteral("startupDefinitions")).toArray(),
                 QJsonArray({QStringLiteral("a=1"), QStringLiteral("b=2")}));
        QVERIFY(written.contains('\n')); // indented

        // The number between the two texts is skipped. The leading spaces of the first line are
        // kept, both here and after saving and reading again.
        writeFile(R"({"startupDefinitions":["  c=3",4,"d=4"]})");
        settings.startupDefinitions = readStartupDefinitions();
        QCOMPARE(settings.startupDefinitions, QStringLiteral("  c=3\nd=4"));
        QVERIFY(saveStartupDefinitions(&settings));
        settings.startupDefinitions = readStartupDefinitions();
        QCOMPARE(settings.startupDefinitions, QStringLiteral("  c=3\nd=4"));

        // Valid JSON, but the outermost value is an array and not an object, so it reads as no
        // definitions at all.
        writeFile(R"(["a=1"])");
        settings.startupDefinitions = readStartupDefinitions();
        QVERIFY(settings.startupDefinitions.isEmpty());
        QFile::remove(path);
        // The file is gone by now. The text set here makes sure that the empty value checked below
        // comes from reading a missing file and was not simply left over.
        settings.startupDefinitions = QStringLiteral("x");
        settings.startupDefinitions = readStartupDefinitions();
        QVERIFY(settings.startupDefinitions.isEmpty());
        // No settings means nothing to save, which counts as success and not as a failed write.
        QVERIFY(saveStartupDefinitions(nullptr));
    }

    // A failed write keeps the old file and is reported.
    void definitionsFailedWrite()
    {
        const QString path = startupDefinitionsFilePath();
        Settings settings;
        settings.startupDefinitions = QStringLiteral("old=1");
        QVERIFY(saveStartupDefinitions(&settings));
        // A folder in the way of the temporary and the target file.
        QFile::remove(path);
        // A folder with the file's own name cannot be replaced by a file, so the write must fail
        // whatever rights the user has.
        QVERIFY(QDir().mkpath(path));
        settings.startupDefinitions = QStringLiteral("new=2");
        QVERIFY(!saveStartupDefinitions(&settings));
        // rmdir removes only an empty folder, so this also shows that the failed write left
        // nothing inside it.
        QVERIFY(QDir().rmdir(path));
    }

    // ---- history change record ----
    // Every change of the history gets a new stamp and names its kind;
    // reading the history leaves both alone.
    void historyChangeRecord()
    {
        using Change = Session::HistoryChange;
        Session s;
        // A session that has just been made has a stamp but no change yet.
        QCOMPARE(s.lastHistoryChange(), Change::None);
        quint64 stamp = s.historyGeneration();
        // Checks one step: a new stamp, the old one as previous, the kind.
        auto changed = [&s, &stamp](Change kind) {
            const bool ok = s.historyGeneration() != stamp && s.previousHistoryGeneration() == stamp
                            && s.lastHistoryChange() == kind;
            // The stamp moves on even when a check fails, so each call judges the one step made
            // since the call before it.
            stamp = s.historyGeneration();
            return ok;
        };

        // Setting the limit counts as a change even though the history is still empty.
        s.setHistorySizeLimit(3);
        QVERIFY(changed(Change::Other));
        for (const char *x : {"a", "b", "c"}) {
            s.addHistoryEntry(entry(QLatin1String(x), 1));
            QVERIFY(changed(Change::Append));
        }
        // The history is full with three entries, so this one replaces the oldest. It has a kind
        // of its own because a view must also drop its first row, which a plain append does not
        // require.
        s.addHistoryEntry(entry(QStringLiteral("d"), 1));
        QVERIFY(changed(Change::AppendRotate));

        // Reading changes nothing.
        QCOMPARE(s.historySize(), 3);
        s.historyEntryAt(1);
        s.peekHistoryEntry(0);
        s.serializeHistory();
        s.nextEntryFillsHistory();
        QCOMPARE(s.historyGeneration(), stamp);

        s.removeHistoryEntry(0);
        QVERIFY(changed(Change::Other));
        s.clearHistory();
        QVERIFY(changed(Change::Other));
        s.setHistorySizeLimit(0);
        QVERIFY(changed(Change::Other));
        s.addHistoryEntry(entry(QStringLiteral("e"), 1));
        QVERIFY(changed(Change::Append));

        // A body read from a file, and the parsing of its raw entries.
        QJsonObject body = header();
        body.insert(QStringLiteral("session"), QStringLiteral("x"));
        body.insert(QStringLiteral("history"), QJsonArray{rawEntry(1), rawEntry(2)});
        QVERIFY(s.deSerialize(body));
        // Only a new stamp and the kind are checked here, not that the former stamp is the
        // previous one, since reading a body may stamp more than once.
        QCOMPARE(s.lastHistoryChange(), Change::Other);
        QVERIFY(s.historyGeneration() != stamp);
        stamp = s.historyGeneration();
        // A refused body has changed nothing, so the stamp must stay the same.
        QVERIFY(!s.deSerialize(QJsonObject()));
        QCOMPARE(s.historyGeneration(), stamp);
        s.materializeHistory();
        // Parsing all raw entries at once counts as a change, but only when there is something to
        // parse: the second call leaves the stamp alone.
        QVERIFY(changed(Change::Other));
        s.materializeHistory();
        QCOMPARE(s.historyGeneration(), stamp);

        // Copies: the new session and the assigned one both stamp anew, and
        // no two sessions share a stamp.
        Session copy(s);
        QVERIFY(copy.historyGeneration() != s.historyGeneration());
        QCOMPARE(copy.lastHistoryChange(), Change::Other);
        Session target;
        const quint64 before = target.historyGeneration();
        target = s;
        QVERIFY(target.historyGeneration() != before);
        // The assigned session keeps its own line of stamps: the previous one is its own from
        // before, not that of the source.
        QCOMPARE(target.previousHistoryGeneration(), before);
        QCOMPARE(target.lastHistoryChange(), Change::Other);
        QVERIFY(target.historyGeneration() != copy.historyGeneration());
        QCOMPARE(s.historyGeneration(), stamp);

        // A deferred loader counts as a change once it ran.
        Session deferred;
        const quint64 fresh = deferred.historyGeneration();
        // The loader appends to history directly, past the function that would stamp the change,
        // so the new stamp has to come from the loading itself.
        deferred.deferLoading(QStringLiteral("/nowhere.json"),
                              [](Session &t) { t.history.append(entry(QStringLiteral("z"), 1)); });
        // Asking for the size is what makes the loader run; until then the session has not read
        // anything.
        QCOMPARE(deferred.historySize(), 1);
        QVERIFY(deferred.historyGeneration() != fresh);
        QCOMPARE(deferred.lastHistoryChange(), Change::Other);
    }

    // A session built with a registry of global names honours it, and so
    // do its copies; a default-built session honours no global names.
    void registryOfGlobalNames_data()
    {
        QTest::addColumn<bool>("ownRegistry");
        QTest::newRow("registry given") << true;
        QTest::newRow("no registry") << false;
    }

    void registryOfGlobalNames()
    {
        QFETCH(bool, ownRegistry);
        // Declared before the sessions, so it is destroyed after them; they are given its address
        // and look names up in it.
        GlobalDefinitionNames names;
        names.userFunctions.insert(QStringLiteral("sessionRegistryTest"));
        // The constructor is chosen by the row, and a pointer allows that without copying or
        // assigning a session, which are the very operations tested below.
        const std::unique_ptr<Session> original =
            ownRegistry ? std::make_unique<Session>(&names) : std::make_unique<Session>();
        const Session copy(*original);
        Session assigned;
        // The assigned session was built without a registry and stays without one. Assignment
        // brings over the content but not the registry, in contrast to the copy made above.
        assigned = *original;
        const QString name = QStringLiteral("sessionRegistryTest");
        QCOMPARE(original->evaluator->definitions().isGlobalUserFunction(name), ownRegistry);
        QCOMPARE(copy.evaluator->definitions().isGlobalUserFunction(name), ownRegistry);
        // An assignment keeps the target's own registry.
        QVERIFY(!assigned.evaluator->definitions().isGlobalUserFunction(name));
        // The built-in variables are there either way.
        QVERIFY(original->evaluator->definitions().hasVariable(QStringLiteral("pi")));
        QVERIFY(copy.evaluator->definitions().hasVariable(QStringLiteral("pi")));
    }
};

// As the class is defined in this source file, its moc output is included after this line; without
// it the meta-object that lists the test slots would be undefined.
QUARK_TEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
