// The user-defined keypad: the built-in layout, the JSON text the settings
// file keeps and the reader with its checks and label rewrites.
#include "testhelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "settings.h"

namespace {

// One button as "row,column,label,text,action", for readable comparisons.
QStringList describe(const CustomKeypadLayout &layout)
{
    // The lines keep the order of the button list, so comparing them checks order as well as
    // content. An empty label or text leaves nothing between its commas: the clear button reads
    // "0,4,C,,2".
    QStringList lines;
    for (const CustomKeypadButton &b : layout.buttons)
        lines << QStringLiteral("%1,%2,%3,%4,%5").arg(b.row).arg(b.column).arg(b.label, b.text).arg(b.action);
    return lines;
}

// JSON written with single quotes to keep the tables readable.
QByteArray json(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

// A layout that no valid definition in the tables below produces.
CustomKeypadLayout sentinel()
{
    // reader() fills its target with this first. After a rejection the target must still equal it,
    // and after an acceptance none of it may be left, neither the 7 by 3 grid nor the button.
    CustomKeypadLayout layout;
    layout.rows = 7;
    layout.columns = 3;
    layout.buttons = {{6, 2, QStringLiteral("s"), QStringLiteral("t"), CustomKeypadButton::ClearExpression}};
    return layout;
}

} // namespace

// Lets the layout serve as a column type for addColumn and QFETCH in roundTrip(). The macro has to
// stand at global scope, before the type is first used that way.
Q_DECLARE_METATYPE(CustomKeypadLayout)

class TestCustomKeypad : public QObject {
    Q_OBJECT

private slots:
    void builtInLayout_data()
    {
        // The index is the position in the button list, which runs row by row: index = row * 5 +
        // column. The minus button in row 2, column 3 is therefore index 13.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // label / text / action of the built-in grid, row by row from the left.
        const QStringList cells = {
            "0,0,7,7,0", "0,1,8,8,0", "0,2,9,9,0", QStringView(u"0,3,\u00f7,\u00f7,0").toString(), "0,4,C,,2",
            "1,0,4,4,0", "1,1,5,5,0", "1,2,6,6,0", QStringView(u"1,3,\u00d7,\u00d7,0").toString(), "1,4,DEL,,1",
            "2,0,1,1,0", "2,1,2,2,0", "2,2,3,3,0", QStringView(u"2,3,\u2212,\u2212,0").toString(), "2,4,(,(,0",
            "3,0,0,0,0", "3,1,.,.,0", "3,2,=,,3", "3,3,+,+,0", "3,4,),),0",
        };
        for (int i = 0; i < cells.size(); ++i)
            QTest::addRow("button %d", i) << i << cells.at(i);
    }

    void builtInLayout()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        const CustomKeypadLayout layout = Settings::defaultCustomKeypad();
        QCOMPARE(layout.rows, 4);
        QCOMPARE(layout.columns, 5);
        // Checked before at(), which must not be given an index past the end. Together with the 4
        // by 5 grid it also fixes that there are as many buttons as cells.
        QCOMPARE(layout.buttons.size(), 20);
        QCOMPARE(describe(layout).at(index), expected);
    }

    void builtInTextMatchesReference()
    {
        // Only the file's content is trimmed, so a final newline in the reference does no harm,
        // while stray white space around the generated text makes the comparison fail.
        QFile reference(TestHelper::dataPath(QStringLiteral("customkeypad_reference.txt")));
        QVERIFY(reference.open(QIODevice::ReadOnly));
        const QString expected = QString::fromLatin1(reference.readAll().trimmed());
        const QString text = Settings::customKeypadToJsonText(Settings::defaultCustomKeypad());
        QCOMPARE(text, expected);
        for (const QChar c : text)
            QVERIFY(c.unicode() < 128);
        // The minus label U+2212 has to appear as six ASCII characters, a backslash and "u2212",
        // with the character itself nowhere in the text.
        QVERIFY(text.contains(QLatin1String("\\u2212")));
    }

    void jsonObjectTypes()
    {
        const QJsonObject object = Settings::customKeypadToJson(Settings::defaultCustomKeypad());
        // QJsonValue compares type as well as value, so a 4 written as text would fail.
        QCOMPARE(object.value(QLatin1String("rows")), QJsonValue(4));
        QCOMPARE(object.value(QLatin1String("columns")), QJsonValue(5));
        const QJsonArray buttons = object.value(QLatin1String("buttons")).toArray();
        QCOMPARE(buttons.size(), 20);
        const QJsonObject last = buttons.last().toObject();
        // QJsonObject returns its keys sorted, so this is alphabetical order and not the order of
        // writing. The exact list also rules out further keys.
        QCOMPARE(last.keys(), (QStringList{"action", "column", "label", "row", "text"}));
        QCOMPARE(last.value(QLatin1String("label")), QJsonValue(QStringLiteral(")")));
    }

    // Written text read back gives the same layout, whatever the labels hold.
    void roundTrip_data()
    {
        QTest::addColumn<CustomKeypadLayout>("layout");
        // A piece the written JSON must contain; roundTrip() skips that check when it is empty.
        QTest::addColumn<QString>("escape");

        QTest::newRow("built-in") << Settings::defaultCustomKeypad() << "\\u00f7";
        // 20 by 20 is the largest grid the reader accepts, and 19,19 is its last cell, as
        // positions count from 0.
        CustomKeypadLayout wide;
        wide.rows = 20;
        wide.columns = 20;
        // The list is deliberately out of grid order and uses cell 0,0 twice, so a writer or
        // reader that sorts or merges buttons fails. Quote, backslash, tab and newline need JSON
        // escapes. U+1D70B is stored as the surrogates D835 and DF0B, hence the two escapes
        // expected below.
        wide.buttons = {
            {19, 19, QStringView(u"\U0001D70B").toString(), QStringLiteral("pi"), 0},
            {0, 0, QStringLiteral("\"q\\/"), QStringLiteral("\t\n"), 0},
            {0, 0, QStringLiteral("dup"), QString(), CustomKeypadButton::EvaluateExpression},
            {5, 7, QStringView(u"\u00b5").toString(), QStringView(u"\u00b5").toString(), 0},
        };
        // A character outside the basic plane becomes two escapes.
        QTest::newRow("astral, quotes, duplicates") << wide << "\\ud835\\udf0b";
        // The smallest grid, with an empty button list, is a valid layout and must not be refused
        // on reading.
        CustomKeypadLayout empty;
        empty.rows = 1;
        empty.columns = 1;
        QTest::newRow("no buttons") << empty << QString();
    }

    void roundTrip()
    {
        QFETCH(CustomKeypadLayout, layout);
        QFETCH(QString, escape);

        const QString text = Settings::customKeypadToJsonText(layout);
        // Pure ASCII is also what makes toLatin1() below lossless.
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 128, qPrintable(text));
        if (!escape.isEmpty())
            QVERIFY2(text.contains(escape), qPrintable(text));
        const QJsonDocument document = QJsonDocument::fromJson(text.toLatin1());
        QVERIFY(document.isObject());
        CustomKeypadLayout read;
        QVERIFY(Settings::customKeypadFromJson(document.object(), &read));
        // Compares the whole layout, so order, duplicates and actions must survive along with the
        // texts.
        QCOMPARE(read, layout);
    }

    void reader_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("buttons");

        // The parameter hides the json() helper inside the lambda, so callers convert the quotes
        // before they pass the text.
        const auto accepted = [](const char *name, const QByteArray &json, int rows, int columns,
                                 const QStringList &buttons) {
            QTest::newRow(name) << json << true << rows << columns << buttons;
        };
        const auto rejected = [](const char *name, const QByteArray &json) {
            // A row needs a value for every column. These zeros and the empty list are not
            // compared, because reader() returns early after a rejection.
            QTest::newRow(name) << json << false << 0 << 0 << QStringList();
        };

        // The grid.
        accepted("20 by 1", json("{'rows':20,'columns':1}"), 20, 1, {});
        // The value counts, not its notation: 2.0 is a whole number and passes, while 4.5 below is
        // rejected.
        accepted("rows as 2.0", json("{'rows':2.0,'columns':3}"), 2, 3, {});
        // Rows and columns must lie between 1 and 20. The rows here try the values just outside,
        // and "20 by 1" above covers both limits.
        rejected("rows 0", json("{'rows':0,'columns':5}"));
        rejected("rows 21", json("{'rows':21,'columns':5}"));
        rejected("columns 21", json("{'rows':2,'columns':21}"));
        rejected("columns -1", json("{'rows':2,'columns':-1}"));
        rejected("rows as text", json("{'rows':'4','columns':5}"));
        rejected("rows fraction", json("{'rows':4.5,'columns':5}"));
        // 4294967300 is 2^32 + 4. Cut to 32 bits it would become a valid 4, so the range has to be
        // checked on the full number.
        rejected("rows beyond 32 bits", json("{'rows':4294967300,'columns':5}"));
        rejected("rows null", json("{'rows':null,'columns':5}"));
        rejected("no columns", json("{'rows':4,'buttons':[]}"));
        rejected("empty object", json("{}"));

        // The button list.
        accepted("no buttons key", json("{'rows':1,'columns':1}"), 1, 1, {});
        // Unlike a bad grid, a bad button list does not reject the definition; it counts as no
        // buttons.
        accepted("buttons not an array", json("{'rows':1,'columns':1,'buttons':{'row':0}}"), 1, 1, {});
        // Unusable elements are skipped one by one: the first four go, and the object after them
        // is still read.
        accepted("elements that are no objects",
                 json("{'rows':2,'columns':2,'buttons':[1,'x',null,[],{'row':1,'column':1,'label':'a','text':'b','action':0}]}"),
                 2, 2, {"1,1,a,b,0"});
        // A missing row does not default to 0. Without a complete position the button is dropped,
        // and the rest of the layout stands.
        accepted("button without row", json("{'rows':2,'columns':2,'buttons':[{'column':0,'label':'a'}]}"), 2, 2, {});
        accepted("button without column", json("{'rows':2,'columns':2,'buttons':[{'row':0,'label':'a'}]}"), 2, 2, {});
        // Text is not converted to a number, so '0' is no position and the button is dropped.
        accepted("row as text", json("{'rows':2,'columns':2,'buttons':[{'row':'0','column':0}]}"), 2, 2, {});
        // With two rows the valid positions are 0 and 1, so 2 is already outside.
        accepted("row outside", json("{'rows':2,'columns':2,'buttons':[{'row':2,'column':0},{'row':-1,'column':0}]}"),
                 2, 2, {});
        accepted("column outside", json("{'rows':2,'columns':2,'buttons':[{'row':0,'column':2}]}"), 2, 2, {});
        accepted("without action", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'x','text':'y'}]}"),
                 1, 1, {"0,0,x,y,0"});
        // An action of the wrong type counts as a missing one and falls back to 0; it is not read
        // as 2. The button stays, in contrast to one with a row given as text.
        accepted("action as text", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'action':'2'}]}"), 1, 1,
                 {"0,0,,,0"});
        accepted("action 3", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'action':3}]}"), 1, 1,
                 {"0,0,,,3"});
        // A number outside 0 to 3 drops the button, whereas an action that is no number only falls
        // back to 0.
        accepted("action 4 and -1", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'action':4},{'row':0,'column':0,'action':-1}]}"),
                 1, 1, {});
        // Values of other types become empty strings, not "5" or "true".
        accepted("label and text of other types",
                 json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':5,'text':true}]}"), 1, 1,
                 {"0,0,,,0"});
        // Neither button replaces the other; both stay in array order, not sorted by label.
        accepted("same cell twice, array order",
                 json("{'rows':1,'columns':2,'buttons':[{'row':0,'column':1,'label':'b'},{'row':0,'column':1,'label':'a'}]}"),
                 1, 2, {"0,1,b,,0", "0,1,a,,0"});

        // Labels of older definitions.
        accepted("backspace symbol", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'\\u232b','action':1}]}"),
                 1, 1, {"0,0,DEL,,1"});
        // The symbol alone is not enough: it becomes "DEL" only together with action 1, so a text
        // button keeps its own label.
        accepted("backspace symbol on a text button",
                 json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'\\u232b','text':'x','action':0}]}"), 1, 1,
                 {QStringView(u"0,0,\u232b,x,0").toString()});
        accepted("clear symbol", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'\\u2327','action':2}]}"),
                 1, 1, {"0,0,C,,2"});
        // The same rule for the clear symbol, which needs action 2 to become "C".
        accepted("clear symbol on backspace",
                 json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'\\u2327','action':1}]}"), 1, 1,
                 {QStringView(u"0,0,\u2327,,1").toString()});
        // Power and root labels are matched with the button's text instead of its action. Only the
        // label changes; the text "^" is kept.
        accepted("power", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'x\\u02b8','text':'^'}]}"),
                 1, 1, {"0,0,x^y,^,0"});
        accepted("power with another text",
                 json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'x\\u02b8','text':'**'}]}"), 1, 1,
                 {QStringView(u"0,0,x\u02b8,**,0").toString()});
        accepted("root", json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'\\u207f\\u221a','text':'root('}]}"),
                 1, 1, {"0,0,root,root(,0"});
        // With "sqrt(" instead of "root(" the label stays, as the new label would not fit what the
        // button holds.
        accepted("root with another text",
                 json("{'rows':1,'columns':1,'buttons':[{'row':0,'column':0,'label':'\\u207f\\u221a','text':'sqrt('}]}"), 1,
                 1, {QStringView(u"0,0,\u207f\u221a,sqrt(,0").toString()});
    }

    void reader()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, accepted);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, buttons);

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        // Catches a typing error in the tables. Without this check, broken JSON would give an
        // empty object and pass as an expected rejection.
        QVERIFY2(document.isObject(), qPrintable(error.errorString()));

        CustomKeypadLayout target = sentinel();
        QCOMPARE(Settings::customKeypadFromJson(document.object(), &target), accepted);
        if (!accepted) {
            // A rejected definition must leave the caller's layout wholly untouched, with no
            // half-read grid in it.
            QCOMPARE(target, sentinel());
            return;
        }
        QCOMPARE(target.rows, rows);
        QCOMPARE(target.columns, columns);
        QCOMPARE(describe(target), buttons);
    }

    void readerWithoutTarget()
    {
        // The same 1 by 1 object is accepted in the reader table, so the missing target is the
        // only reason for the refusal here.
        const QJsonObject object{{QStringLiteral("rows"), 1}, {QStringLiteral("columns"), 1}};
        QVERIFY(!Settings::customKeypadFromJson(object, nullptr));
    }
};

QUARK_TEST_GUILESS_MAIN(TestCustomKeypad)
#include "tst_customkeypad.moc"
