// The rows of the list docks without a widget: which constant and which
// function pass a filter, a constant's shown value, row texts and summary,
// the signatures that decide a rebuild, and the definition texts and unit
// values of the user definitions. Expected texts are written out by hand
// from the records given here.
#include "docks/docklistrows.h"
#include "functionrepo.h"
#include "testhelper.h"

#include <QApplication>

namespace {

// Fills a record by assigning its six fields one at a time. Three of the parameters are
// neighbouring texts (name, unit, value), so swapped arguments would still compile and only show
// up as failing rows.
Constants::Constant constant(int domain, const QString &domainName, const QString &subdomainName,
                             const QString &name, const QString &unit, const QString &value)
{
    Constants::Constant c;
    c.domain = domain;
    c.domainName = domainName;
    c.subdomainName = subdomainName;
    c.name = name;
    c.unit = unit;
    c.value = value;
    return c;
}

// Has neither subdomain nor unit, so it covers the empty-field cases. Its 50 decimals make the cut
// in the row text visible, and the small Greek letter in its name serves the search test.
const Constants::Constant Pi = constant(1, "Mathematics", QString(), u"pi (\u03C0)"_qs, QString(),
                                        "3.14159265358979323846264338327950288419716939937511");
// The name carries a subscript zero and a decimal point, and the unit carries superscripts. The
// tool tip rows below rely on all three, so changing this text changes their expected HTML.
const Constants::Constant Loschmidt =
    constant(2, "Physics", "Physicochemical", u"Loschmidt constant (n\u2080, 273.15 K, 100 kPa)"_qs,
             u"m\u207B\u00B3"_qs, "2.651645804e25");

} // namespace

// Lets a whole record be the type of a test data column. The macro specializes a Qt template, so
// it has to stand outside the unnamed namespace and the class.
Q_DECLARE_METATYPE(Constants::Constant)

class TestDockListRows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before constantPasses() and calls that slot once per row. Column names and
    // types here must match its QFETCH lines, or the fetch fails at run time.
    void constantPasses_data()
    {
        QTest::addColumn<Constants::Constant>("record");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("subdomain");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("passes");

        QTest::newRow("All, no search") << Loschmidt << "All"
                                        << "All"
                                        << "" << true;
        QTest::newRow("its domain and subdomain") << Loschmidt << "Physics"
                                                  << "Physicochemical"
                                                  << "" << true;
        QTest::newRow("another domain") << Loschmidt << "Astronomy"
                                        << "All"
                                        << "" << false;
        QTest::newRow("another subdomain") << Loschmidt << "Physics"
                                           << "Universal"
                                           << "" << false;
        // The domain is compared with its case: "physics" does not select "Physics". The search
        // text, in the next row, ignores case.
        QTest::newRow("domain in another case") << Loschmidt << "physics"
                                                << "All"
                                                << "" << false;
        QTest::newRow("name in upper case") << Loschmidt << "All"
                                            << "All"
                                            << "LOSCHMIDT" << true;
        QTest::newRow("unit fragment") << Loschmidt << "All"
                                       << "All" << u"M\u207B"_qs << true;
        // The text "2.6516" does begin the record's value 2.651645804e25, yet the record must not
        // pass: the search looks at name and unit, not at the value.
        QTest::newRow("value fragment") << Loschmidt << "All"
                                        << "All"
                                        << "2.6516" << false;
        // The search is a capital Greek pi and the name holds the small one, so case is ignored
        // beyond ASCII too. The record's empty subdomain passes because the subdomain choice is
        // "All".
        QTest::newRow("mathematics without subdomain") << Pi << "Mathematics"
                                                       << "All" << u"\u03A0"_qs << true;
    }

    void constantPasses()
    {
        QFETCH(Constants::Constant, record);
        QFETCH(QString, domain);
        QFETCH(QString, subdomain);
        QFETCH(QString, search);
        QFETCH(bool, passes);
        // The leading :: is needed because this slot has the same name as the free function and
        // hides it inside the class. The first filter field is the label that means no
        // restriction; domain and subdomain are compared with it.
        QCOMPARE(::constantPasses(record, {QStringLiteral("All"), domain, subdomain, search}),
                 passes);
    }

    void constantRows_data()
    {
        QTest::addColumn<Constants::Constant>("record");
        QTest::addColumn<QChar>("radix");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("toolTip");

        // The column keeps 15 decimals while the tool tip shows all 50. The tool tip ends in two
        // left-to-right marks in a row: one follows the value, the other closes the unit part,
        // which is empty here.
        QTest::newRow("pi, cut after 15 digits")
            << Pi << QChar(u'.') << int(Qt::LeftToRight)
            << QStringList{u"pi (\u03C0)"_qs, "3.141592653589793", ""}
            << u"\u200E<b>pi (\u03C0)</b><br>3.14159265358979323846264338327950288419716939937511\u200E\u200E"_qs;
        // The comma replaces the point both in the shown value and in the tool tip, while the
        // record itself keeps its point.
        QTest::newRow("comma radix")
            << Pi << QChar(u',') << int(Qt::LeftToRight)
            << QStringList{u"pi (\u03C0)"_qs, "3,141592653589793", ""}
            << u"\u200E<b>pi (\u03C0)</b><br>3,14159265358979323846264338327950288419716939937511\u200E\u200E"_qs;
        // The row texts keep the Unicode scripts as stored. Only the tool tip turns them into
        // tags: the subscript zero becomes a sub element, and the superscript minus and three
        // become a single sup element with a true minus sign.
        QTest::newRow("physics keeps all digits, scripts in HTML")
            << Loschmidt << QChar(u'.') << int(Qt::LeftToRight)
            << QStringList{Loschmidt.name, "2.651645804e25", u"m\u207B\u00B3"_qs}
            << u"\u200E<b>Loschmidt constant (n<sub>0</sub>, 273.15 K, 100 "
               u"kPa)</b><br>2.651645804e25\u200E"
               u" m<sup>\u22123</sup>\u200E"_qs;
        // Right to left swaps the last two columns, so the unit comes before the value and gains a
        // trailing left-to-right mark. The tool tip keeps its order. The comma also reaches the
        // 273.15 inside the tool tip's name, but not the name column.
        QTest::newRow("right to left")
            << Loschmidt << QChar(u',') << int(Qt::RightToLeft)
            << QStringList{Loschmidt.name, u"m\u207B\u00B3\u200E"_qs, "2,651645804e25"}
            << u"\u200E<b>Loschmidt constant (n<sub>0</sub>, 273,15 K, 100 kPa)</b><br>"
               u"2,651645804e25\u200E m<sup>\u22123</sup>\u200E"_qs;
    }

    void constantRows()
    {
        QFETCH(Constants::Constant, record);
        QFETCH(QChar, radix);
        QFETCH(int, direction);
        QFETCH(QStringList, texts);
        QFETCH(QString, toolTip);
        // The direction travels through the table as an int and is cast back here. The tool tip
        // takes no direction, so its expected text depends on record and radix alone.
        QCOMPARE(constantRowTexts(record, radix, Qt::LayoutDirection(direction)), texts);
        QCOMPARE(constantToolTip(record, radix), toolTip);
    }

    // Equal signatures mean the list need not be rebuilt, so whatever changes the shown rows has
    // to change the signature. Each check below varies one input against the same base.
    void constantsSignature()
    {
        const QList<Constants::Constant> records{Pi, Loschmidt};
        const ConstantFilter filter{"All", "All", "All", ""};
        const QStringList base = ::constantsSignature(records, filter, u'.', Qt::LeftToRight);
        // Six leading entries (four filter texts, radix, direction) and six per record: 6 + 2 * 6
        // = 18 for two records.
        QCOMPARE(base.size(), 6 + 2 * 6);
        QCOMPARE(base.mid(0, 6), (QStringList{"All", "All", "All", "", ".",
                                              QString::number(int(Qt::LeftToRight))}));
        QCOMPARE(::constantsSignature(records, filter, u'.', Qt::LeftToRight), base);
        QVERIFY(::constantsSignature(records, filter, u',', Qt::LeftToRight) != base);
        QVERIFY(::constantsSignature(records, filter, u'.', Qt::RightToLeft) != base);
        QVERIFY(::constantsSignature(records, {"All", "All", "All", "x"}, u'.', Qt::LeftToRight) !=
                base);
        // Same count and order of records, with just one name altered: the signature must depend
        // on the records' content and not only on how many there are.
        Constants::Constant renamed = Pi;
        renamed.name = "pi";
        QVERIFY(::constantsSignature({renamed, Loschmidt}, filter, u'.', Qt::LeftToRight) != base);
    }

    // One text with a break is enough for the whole list. Besides the line feed, a lone carriage
    // return and the Unicode line and paragraph separators count as breaks.
    void lineBreaks_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("breaks");
        QTest::newRow("plain") << QStringList{"a", "b c"} << false;
        QTest::newRow("line feed") << QStringList{"a", "b\nc"} << true;
        QTest::newRow("carriage return") << QStringList{"a\r"} << true;
        QTest::newRow("line separator") << QStringList{u"a\u2028b"_qs} << true;
        QTest::newRow("paragraph separator") << QStringList{u"\u2029"_qs} << true;
    }

    void lineBreaks()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, breaks);
        QCOMPARE(containsLineBreak(texts), breaks);
    }

    void functionPasses_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("passes");
        QTest::newRow("All") << "All"
                             << "" << true;
        QTest::newRow("its category") << "Trigonometry"
                                      << "" << true;
        QTest::newRow("another category") << "Chemistry"
                                          << "" << false;
        QTest::newRow("identifier in upper case") << "All"
                                                  << "SINH" << true;
        QTest::newRow("name fragment") << "All"
                                       << "hyperbolic" << true;
        // "cos" occurs in neither "sinh" nor "Hyperbolic Sine", so the record fails although the
        // category choice is "All".
        QTest::newRow("neither") << "All"
                                 << "cos" << false;
    }

    void functionPasses()
    {
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(bool, passes);
        // The record is the same for all rows; only category and search vary. The filter's first
        // field is again the label for no restriction.
        QCOMPARE(
            ::functionPasses("sinh", "Hyperbolic Sine", "Trigonometry", {"All", category, search}),
            passes);
    }

    void functionsSignature()
    {
        FunctionRepo *repo = FunctionRepo::instance();
        // The last identifier is unknown to the repository on purpose. It must add nothing to the
        // signature, not even an empty entry.
        const QStringList identifiers{"sin", "cos", "no_such_function"};
        const FunctionFilter filter{"All", "All", ""};
        const QStringList signature =
            ::functionsSignature(identifiers, *repo, filter, Qt::LeftToRight);
        // Four leading entries, then identifier, name and category for each known function: 4 + 2
        // * 3 = 10. The names are compared in English, so the test needs the repository to supply
        // them untranslated.
        QCOMPARE(signature,
                 (QStringList{"All", "All", "", QString::number(int(Qt::LeftToRight)), "sin",
                              "Sine", "Trigonometry", "cos", "Cosine", "Trigonometry"}));
        QVERIFY(::functionsSignature(identifiers, *repo, filter, Qt::RightToLeft) != signature);
    }

    void definitionEditText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");

        // A variable is rebuilt from its shown value, as its expression is empty here. The
        // description follows a question mark, with its trailing space removed.
        QTest::newRow("variable, description trimmed") << int(DefinitionKind::Variable) << "x"
                                                       << "3"
                                                       << ""
                                                       << "speed "
                                                       << "x = 3 ? speed";
        // A description of spaces alone counts as none, so the question mark is left out as well.
        QTest::newRow("variable, blank description") << int(DefinitionKind::Variable) << "x"
                                                     << "3"
                                                     << ""
                                                     << "  "
                                                     << "x = 3";
        // Shown text and stored expression differ deliberately: the edit text must take the stored
        // "pi+x", not the formatted form with the Greek letter.
        QTest::newRow("function, stored body")
            << int(DefinitionKind::UserFunction) << "f(x;y)" << u"\u03C0 + x"_qs << "pi+x"
            << ""
            << "f(x;y) = pi+x";
        // The name gets brackets, and the body comes from the expression, whose "[m]" keeps the
        // brackets that the shown "3 m" lacks.
        QTest::newRow("unit with description") << int(DefinitionKind::UserUnit) << "foo"
                                               << "3 m"
                                               << "3 [m]"
                                               << "comment"
                                               << "[foo] = 3 [m] ? comment";
    }

    void definitionEditText()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, expression);
        QFETCH(QString, description);
        QFETCH(QString, text);
        QCOMPARE(::definitionEditText(DefinitionKind(kind), name, shown, expression, description),
                 text);
    }

    void selectedTexts()
    {
        QCOMPARE(definitionKindRules(DefinitionKind::Variable).selectedText("x"),
                 QStringLiteral("x"));
        QCOMPARE(definitionKindRules(DefinitionKind::UserFunction).selectedText("f(x;y)"),
                 QStringLiteral("f(x;y)"));
        QCOMPARE(definitionKindRules(DefinitionKind::UserUnit).selectedText("foo"),
                 QStringLiteral("[foo]"));
        // Variables are the one kind of the three whose rows may be refreshed in place; the rules
        // for functions and units must say no.
        QVERIFY(definitionKindRules(DefinitionKind::Variable).refreshInPlace);
        QVERIFY(!definitionKindRules(DefinitionKind::UserFunction).refreshInPlace);
        QVERIFY(!definitionKindRules(DefinitionKind::UserUnit).refreshInPlace);
    }

    void userUnitShownText_data()
    {
        QTest::addColumn<QString>("interpreted");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        // The interpreted text wins over the expression: "[foo] = 3 m ? comment" loses its head up
        // to the equals sign and its comment, leaving "3 m" and not "3 [m]".
        QTest::newRow("head and comment removed") << "[foo] = 3 m ? comment"
                                                  << "3 [m]"
                                                  << "3 m";
        QTest::newRow("head with a leading 1") << "1 [foo] = 2 s"
                                               << ""
                                               << "2 s";
        // With no interpreted text the expression is shown as it stands, brackets included.
        QTest::newRow("no interpreted text") << ""
                                             << "5 [kg]"
                                             << "5 [kg]";
        QTest::newRow("only a comment") << "[foo] = ? comment"
                                        << ""
                                        << "";
        // Without a head nothing is removed, not even the two leading spaces.
        QTest::newRow("no head") << "  7 [m]"
                                 << ""
                                 << "  7 [m]";
    }

    void userUnitShownText()
    {
        QFETCH(QString, interpreted);
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        QCOMPARE(::userUnitShownText(interpreted, expression), shown);
    }

    void definitionRowPasses_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("passes");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("name") << "SPE" << true;
        QTest::newRow("value") << "42" << true;
        QTest::newRow("description") << "VELO" << true;
        QTest::newRow("none") << "zz" << false;
    }

    void definitionRowPasses()
    {
        QFETCH(QString, search);
        QFETCH(bool, passes);
        DefinitionRow row;
        // The filter reads these prepared texts, and a match in any one of them is enough. Case is
        // ignored: "SPE" finds "speed" and "VELO" finds "velocity".
        row.searched = {"speed", "42", "velocity"};
        QCOMPARE(::definitionRowPasses(row, search), passes);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// below it, where the full class is known.
QUARK_TEST_MAIN(TestDockListRows)
#include "tst_docklistrows.moc"
