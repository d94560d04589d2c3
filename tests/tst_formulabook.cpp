// The formula book: the page table and the page server's memory of the
// current page, the untranslated pages against the lengths and fragments
// they are built from, the style declarations the dock rewrites, the links
// (formula links with their units, page links that the book serves) and the
// captions' translation at the moment a page is generated.
#include <QtTest/QtTest>

#include "book.h"
#include "markingtranslator.h"
#include "testhelper.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Everything a page holds before its own content, ending with the opening body tag. Other checks
// build on it: pageLengths cuts the page at this string's size, 341, and the lengths in the tables
// include it, so a changed style rule here means a new offset and new lengths throughout.
const QString head = QStringLiteral(
    "<html><head><style>body {background-color: #ffffff;color: #000000;}.variable {font-weight: bold;"
    "font-size: small;}.unit {font-size: large;font-style: italic;}.caption {font-style: italic;"
    "font-size: small;}a:link {text-decoration: none;}.page-link a:link {color: #555;}.formula a:link "
    "{color: SteelBlue;font-size: large;}</style></head><body>");

// Both closings begin with the end tag of the last caption cell, so a test can append one directly
// to caption text.
const QString closingA = QStringLiteral("</td></div></tr></table></body></html>");
// Neither closing is a suffix of the other: just before the div end tag this one has an opening tr
// where closingA has the cell's end tag. That is why endsWith can tell the two page kinds apart.
// The tests compare the tags literally, in this order.
const QString closingB = QStringLiteral("</td></tr><tr></div></tr></table></body></html>");

// The seventeen formula pages with their untranslated lengths (pi counts as
// one character).
const QList<QPair<QString, int>> formulaPages = {
    {"algebra/quadratic-equation", 854}, {"algebra/log-base-conversion", 563},
    {"electronics/ohmslaw", 1012},       {"electronics/power", 1838},
    {"electronics/reactance", 1836},     {"electronics/resonance", 1221},
    {"geometry/circle", 1100},           {"geometry/cone", 1239},
    {"geometry/cube", 1230},             {"geometry/cylinder", 991},
    {"geometry/sector", 1083},           {"geometry/sphere", 1154},
    {"rf/antennas", 1552},               {"rf/impedance", 1001},
    {"rf/propagation", 1257},            {"rf/swr", 2150},
    {"rf/wavelength", 986},
};

// A formula line: link target, display, unit span text (null without one).
struct FormulaLine {
    // The raw href value, with entities and percent codes left undecoded, for example "formula:R =
    // V / I [&Omega;]".
    QString target;
    // The link's inner HTML, with tags such as sub and sup still in it.
    QString display;
    // Null and empty differ here: null means the line has no unit span at all, and formulaLinks
    // counts units by isNull.
    QString unit;
};

// Splits a generated page into its formula lines, in page order. The tests address a line by its
// position in this list, so the order is part of the result.
QList<FormulaLine> formulaLines(const QString &page)
{
    // The display and unit groups are lazy because formulas contain nested tags and a page holds
    // several lines; a greedy group could run on to the last link of the page. The unit part is
    // optional as a whole, but the line must still end with a br tag, so a unit span in an
    // unexpected form makes the line fail to match instead of losing its unit silently.
    static const QRegularExpression line(QStringLiteral(
        "<span class=\"formula\"><a href=\"([^\"]*)\">(.*?)</a></span>"
        "(?: <span class=\"unit\">(.*?)</span>)?<br />"));
    QList<FormulaLine> lines;
    for (auto it = line.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // captured() returns a null string for a group that took no part in the match, which is
        // how a line without a unit span ends up with a null unit.
        lines.append({m.captured(1), m.captured(2), m.captured(3)});
    }
    return lines;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The tests
// create their own Book, so no remembered page carries over from one row or test to the next.
class TestFormulaBook : public QObject
{
    Q_OBJECT

private slots:
    void pageLengths_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("length");
        // The index has its own row because formulaPages holds the formula pages alone; with it
        // the table has eighteen rows.
        QTest::newRow("index") << QStringLiteral("index") << 1844;
        for (const auto &page : formulaPages)
            QTest::newRow(qPrintable(page.first)) << page.first << page.second;
    }

    void pageLengths()
    {
        // QFETCH looks the column up by this variable's name and type, so both must stay in step
        // with addColumn in the _data slot.
        QFETCH(QString, id);
        QFETCH(int, length);
        Book book;
        const QString page = book.page(id);
        // The size counts UTF-16 units of the generated HTML, so an entity counts in full:
        // &middot; adds 8, while a literal pi adds 1.
        QCOMPARE(page.size(), length);
        QVERIFY(page.startsWith(head));
        // Guards the literal 341 used as an offset below. If the head changes, this fails with the
        // new size, before the checks on the text that follows it.
        QCOMPARE(head.size(), 341);
        // The index goes straight from the head to its title; the other pages put a link back to
        // the index in front of theirs.
        if (id == u"index")
            QCOMPARE(page.mid(341, 4), QStringLiteral("<h1>"));
        else
            QVERIFY(page.mid(341).startsWith(
                QStringLiteral("<span class=\"page-link\"><a href=\"index\">Index</a></span><h1>")));
        // The four declarations the dock rewrites, each exactly once.
        for (const char *declaration :
             {"background-color: #ffffff;", "color: #000000;", "color: #555;", "color: SteelBlue;"})
            QCOMPARE(page.count(QLatin1String(declaration)), 1);
    }

    // Ids that must not be served. Together they fix the lookup as an exact, case-sensitive match
    // on the full id, with no section pages and no leading slash.
    void unknownPages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("capital letter") << QStringLiteral("Index");
        // A default QString is null, while the next row's literal is empty but not null; both must
        // be refused alike.
        QTest::newRow("empty") << QString();
        QTest::newRow("empty, not null") << QStringLiteral("");
        QTest::newRow("section") << QStringLiteral("geometry");
        QTest::newRow("leading slash") << QStringLiteral("/geometry/cube");
        // This is the target of the cube page's first formula, as linksAndUnits_data lists it. A
        // formula link must not be served as a page.
        QTest::newRow("formula") << QStringLiteral("formula:V = l%5e3");
    }

    void unknownPages()
    {
        QFETCH(QString, id);
        Book book;
        // A new book has no current page, and asking for its content gives a null string. The
        // failed request that follows must leave it that way.
        QVERIFY(book.currentPageContent().isNull());
        QVERIFY(book.page(id).isNull());
        QVERIFY(book.currentPageContent().isNull());
        // Now the same id is requested with a page already current. The failed request returns
        // null again but must not clear or replace the remembered cube page.
        const QString cube = book.page(QStringLiteral("geometry/cube"));
        QVERIFY(book.page(id).isNull());
        QCOMPARE(book.currentPageContent(), cube);
    }

    // The whole untranslated quadratic equation page, from its fragments.
    void quadraticPage()
    {
        // An exact comparison, so it also covers the parts the fragment tests leave out. The two
        // notations are visible side by side: the link target uses plain text with sqrt, * and %5e
        // for the caret, while the display uses entities and sup tags. The page has neither units
        // nor a legend, so it ends right after the last formula's br tag.
        Book book;
        QCOMPARE(book.page(QStringLiteral("algebra/quadratic-equation")),
                 head
                     + QStringLiteral(
                         "<span class=\"page-link\"><a href=\"index\">Index</a></span><h1>Quadratic Equation"
                         "</h1><div><h2>a&middot;x<sup>2</sup> + b&middot;x + c = 0</h2><div>"
                         "<span class=\"formula\"><a href=\"formula:x1 = (-b + sqrt(b%5e2 - 4*a*c))/(2*a)\">"
                         "x<sub>1</sub> = (-b + &radic;(b<sup>2</sup> - 4&middot;a&middot;c)) / (2&middot;a)"
                         "</a></span><br />"
                         "<span class=\"formula\"><a href=\"formula:x2 = (-b - sqrt(b%5e2 - 4*a*c))/(2*a)\">"
                         "x<sub>2</sub> = (-b - &radic;(b<sup>2</sup> - 4&middot;a&middot;c)) / (2&middot;a)"
                         "</a></span><br /></body></html>"));
    }

    // Checks the rules that hold for all formula links, over all formula pages, using one book
    // that is asked for page after page.
    void formulaLinks()
    {
        Book book;
        int links = 0;
        int units = 0;
        for (const auto &id : formulaPages) {
            const QString page = book.page(id.first);
            const QList<FormulaLine> lines = formulaLines(page);
            // Compares a plain text count with the parsed lines. Without it, a formula line that
            // the expression in formulaLines does not match would just be missing from the loop
            // below and go unchecked.
            QCOMPARE(page.count(QStringLiteral("href=\"formula:")), lines.size());
            // The same cross-check for units: a unit span that does not directly follow a formula
            // link would raise the text count but not the parsed one.
            QCOMPARE(page.count(QStringLiteral("class=\"unit\"")), int(std::count_if(
                lines.cbegin(), lines.cend(), [](const FormulaLine &l) { return !l.unit.isNull(); })));
            for (const FormulaLine &line : lines) {
                QVERIFY2(line.target.startsWith(QStringLiteral("formula:")), qPrintable(line.target));
                // A caret has to appear percent-encoded in the target, so b^2 is written b%5e2.
                QVERIFY2(!line.target.contains(QLatin1Char('^')), qPrintable(line.target));
                // A unit span exactly where the link ends with a unit in brackets.
                QCOMPARE(line.target.endsWith(QLatin1Char(']')), !line.unit.isNull());
                // With the check above, this rules out a bracket elsewhere in a target without a
                // unit: either both brackets are there and a unit span follows, or there is
                // neither.
                QCOMPARE(line.target.contains(QLatin1Char('[')), !line.unit.isNull());
                ++links;
                units += line.unit.isNull() ? 0 : 1;
            }
        }
        // Totals over the seventeen pages: 65 formulas, 37 with a unit and so 28 without. Adding
        // or removing a formula changes these as well as the page's length.
        QCOMPARE(links, 65);
        QCOMPARE(units, 37);
    }

    // The index column is the zero-based position of the formula on its page, as formulaLines
    // returns it. A null unit stands for a line without a unit span.
    void linksAndUnits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("unit");
        QTest::newRow("cube, first") << QStringLiteral("geometry/cube") << 0
                                     << QStringLiteral("formula:V = l%5e3") << QString();
        // The target has a blank before the asterisk and none after it. The comparison is literal,
        // so the spacing must stay as it is.
        QTest::newRow("sphere, no blank") << QStringLiteral("geometry/sphere") << 1
                                          << QStringLiteral("formula:A = \u03C0 *d%5e2") << QString();
        // Inside the brackets the ohm sign is an entity too, the same text as in the unit span.
        QTest::newRow("ohm's law, ohm") << QStringLiteral("electronics/ohmslaw") << 0
                                        << QStringLiteral("formula:R = V / I [&Omega;]")
                                        << QStringLiteral("&Omega;");
        // The two unit notations differ here: the target writes W/m%5e2 with a slash and an
        // encoded caret, the visible span writes a product with a negative exponent.
        QTest::newRow("antennas, caret in unit") << QStringLiteral("rf/antennas") << 0
                                                 << QStringLiteral("formula:Pd = Pin / (4 * \u03C0 * r%5e2) [W/m%5e2]")
                                                 << QStringLiteral("W&middot;m<sup>-2</sup>");
        QTest::newRow("propagation, feet") << QStringLiteral("rf/propagation") << 2
                                           << QStringLiteral("formula:Vp = 983571056.43045 / sqrt(er) [ft/s]")
                                           << QStringLiteral("ft&middot;s<sup>-1</sup>");
        QTest::newRow("swr, no unit") << QStringLiteral("rf/swr") << 4 << QStringLiteral("formula:RL = -20 * log(r)")
                                      << QString();
        // Index 7 is the last of the eight formulas on this page, the number translatedCaptions
        // also expects.
        QTest::newRow("swr, watts") << QStringLiteral("rf/swr") << 7
                                    << QStringLiteral("formula:Pt = Pin * (1-r%5e2) [W]") << QStringLiteral("W");
    }

    void linksAndUnits()
    {
        QFETCH(QString, id);
        QFETCH(int, index);
        QFETCH(QString, target);
        QFETCH(QString, unit);
        Book book;
        const QList<FormulaLine> lines = formulaLines(book.page(id));
        // QVERIFY leaves the slot when it fails, so at() below is not reached with an index past
        // the end of the list.
        QVERIFY(index < lines.size());
        QCOMPARE(lines.at(index).target, target);
        // QString's comparison treats null and empty as equal, so for rows without a unit this
        // only says that there is no unit text; the distinction itself is checked in formulaLinks.
        QCOMPARE(lines.at(index).unit, unit);
    }

    // Fixes the markup around a line with a unit: no h2 equation between the title and the first
    // formula, and exactly one blank between the link's span and the unit's span, which
    // formulaLines relies on.
    void ohmsLawFirstLine()
    {
        Book book;
        QVERIFY(book.page(QStringLiteral("electronics/ohmslaw"))
                    .contains(QStringLiteral("</h1><div><span class=\"formula\"><a href=\"formula:R = V / I "
                                             "[&Omega;]\">R = V / I</a></span> <span class=\"unit\">&Omega;"
                                             "</span><br />")));
    }

    // How each page ends: geometry and the impedance page with closing A, the
    // electronics, propagation, standing wave and wavelength pages with
    // closing B, the algebra and antenna pages without a legend.
    void closings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("end");
        for (const auto &page : formulaPages) {
            const QString &id = page.first;
            // The ending without a legend is the default, and the branches below override it.
            // rf/antennas and the two algebra pages match neither branch and keep it, which leaves
            // seven pages with closing A and seven with closing B. A new page also gets this
            // default until it is added to a branch.
            QString end = QStringLiteral("<br /></body></html>");
            if (id.startsWith(u"geometry/") || id == u"rf/impedance")
                end = closingA;
            else if (id.startsWith(u"electronics/") || id == u"rf/propagation" || id == u"rf/swr"
                     || id == u"rf/wavelength")
                end = closingB;
            QTest::newRow(qPrintable(id)) << id << end;
        }
    }

    void closings()
    {
        QFETCH(QString, id);
        QFETCH(QString, end);
        Book book;
        const QString page = book.page(id);
        QVERIFY(page.endsWith(end));
        // A table must be present exactly when the page does not have the plain ending. The
        // literal repeats the default in closings_data, so the two have to change together.
        QCOMPARE(page.contains(QStringLiteral("<table>")), end != u"<br /></body></html>");
    }

    // Each legend is the expected tail of a page. The last caption stands without its cell's end
    // tag, because the closing appended to it starts with that tag. The cube and swr rows start at
    // the table tag and so cover the whole legend; the others cover just its end.
    void legends_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("legend");
        QTest::newRow("cube") << QStringLiteral("geometry/cube")
                              << QStringLiteral(
                                     "<table><tr><td class=\"variable\">V</td><td class=\"caption\">volume"
                                     "</td></tr><tr><td class=\"variable\">A</td><td class=\"caption\">surface area"
                                     "</td></tr><tr><td class=\"variable\">D<sub>f</sub></td><td class=\"caption\">"
                                     "face diagonal</td></tr><tr><td class=\"variable\">D<sub>s</sub></td>"
                                     "<td class=\"caption\">space diagonal</td></tr><tr><td class=\"variable\">l"
                                     "</td><td class=\"caption\">edge length")
                                     + closingA;
        QTest::newRow("sector") << QStringLiteral("geometry/sector")
                                << QStringLiteral("<td class=\"variable\">&theta;</td><td class=\"caption\">"
                                                  "central angle (degrees)")
                                       + closingA;
        QTest::newRow("swr") << QStringLiteral("rf/swr")
                             << QStringLiteral(
                                    "<table><tr><td class=\"variable\">P<sub>in</sub></td><td class=\"caption\">"
                                    "input power (W)</td></tr><tr><td class=\"variable\">P<sub>r</sub></td>"
                                    "<td class=\"caption\">reflected power (W)</td></tr><tr><td class=\"variable\">"
                                    "P<sub>t</sub></td><td class=\"caption\">transmitted power (W)</td></tr><tr>"
                                    "<td class=\"variable\">R<sub>L</sub></td><td class=\"caption\">return loss (dB)"
                                    "</td></tr><tr><td class=\"variable\">&rho;</td><td class=\"caption\">"
                                    "reflection coefficient</td></tr><tr><td class=\"variable\">SWR</td>"
                                    "<td class=\"caption\">standing wave ratio</td></tr><tr><td class=\"variable\">"
                                    "Z</td><td class=\"caption\">normalized impedance")
                                    + closingB;
        QTest::newRow("propagation") << QStringLiteral("rf/propagation")
                                     << QStringLiteral("<td class=\"variable\">e</td><td class=\"caption\">"
                                                       "dielectric constant")
                                            + closingB;
        QTest::newRow("ohm's law") << QStringLiteral("electronics/ohmslaw")
                                   << QStringLiteral("<td class=\"caption\">current") + closingB;
    }

    void legends()
    {
        QFETCH(QString, id);
        QFETCH(QString, legend);
        Book book;
        // Matching at the end of the page, not anywhere in it, is what proves that no further row
        // follows the last one given.
        QVERIFY(book.page(id).endsWith(legend));
    }

    void headings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("heading");
        // This page's title is the section name, while the index links to it as Antennas;
        // indexLinks checks that other caption.
        QTest::newRow("antennas") << QStringLiteral("rf/antennas")
                                  << QStringLiteral("<h1>Radio Frequency</h1><div><span class=\"formula\">");
        // The ampersand is expected unescaped in the title, and the index link and the translated
        // title are checked in the same form.
        QTest::newRow("swr, bare ampersand") << QStringLiteral("rf/swr")
                                             << QStringLiteral("<h1>Standing Wave Ratio & Return Loss</h1><div>"
                                                               "<span class=\"formula\">");
        // On a page with an equation under its title, the equation is an h2 inside the first div,
        // and a second div opens before the formulas.
        QTest::newRow("propagation") << QStringLiteral("rf/propagation")
                                     << QStringLiteral("</h1><div><h2>V<sub>p</sub> = c / &radic;e<sub>r</sub>"
                                                       "</h2><div><span class=\"formula\">");
        QTest::newRow("wavelength") << QStringLiteral("rf/wavelength")
                                    << QStringLiteral("</h1><div><h2>&lambda;<sub>0</sub> = c / f</h2><div>"
                                                      "<span class=\"formula\">");
    }

    void headings()
    {
        QFETCH(QString, id);
        QFETCH(QString, heading);
        Book book;
        // A search within the page, since the head and the link back to the index come before the
        // title.
        QVERIFY(book.page(id).contains(heading));
    }

    // The index lists the pages in its own order; each link is served.
    void indexLinks()
    {
        Book book;
        const QString index = book.page(QStringLiteral("index"));
        QVERIFY(index.startsWith(head + QStringLiteral("<h1>Index</h1><div><h3>Algebra</h3><span class=\"page-link\">"
                                                        "<a href=\"algebra/quadratic-equation\">Quadratic Equation"
                                                        "</a></span><br />")));
        QVERIFY(index.endsWith(QStringLiteral("<br /></body></html>")));
        QVERIFY(index.contains(QStringLiteral(">Standing Wave Ratio & Return Loss</a>")));
        // The index has no link to itself, so this expression collects just the links to the
        // formula pages.
        static const QRegularExpression link(QStringLiteral("<span class=\"page-link\"><a href=\"([^\"]*)\">"));
        QStringList ids;
        for (auto it = link.globalMatch(index); it.hasNext();)
            ids.append(it.next().captured(1));
        // The order matters in this comparison. The list has the same seventeen ids as
        // formulaPages, but with geometry ahead of electronics and the cube after the sphere.
        QCOMPARE(ids, QStringList({"algebra/quadratic-equation", "algebra/log-base-conversion", "geometry/circle",
                                   "geometry/sector", "geometry/sphere", "geometry/cube", "geometry/cone",
                                   "geometry/cylinder", "electronics/ohmslaw", "electronics/power",
                                   "electronics/reactance", "electronics/resonance", "rf/antennas",
                                   "rf/impedance", "rf/propagation", "rf/swr", "rf/wavelength"}));
        QStringList headings;
        static const QRegularExpression heading(QStringLiteral("<h3>(.*?)</h3>"));
        for (auto it = heading.globalMatch(index); it.hasNext();)
            headings.append(it.next().captured(1));
        QCOMPARE(headings, QStringList({"Algebra", "Geometry", "Electronics", "Radio Frequency"}));
        QVERIFY(index.contains(QStringLiteral("<a href=\"rf/antennas\">Antennas</a>")));
        // as_const keeps the range-based loop from detaching the implicitly shared list.
        for (const QString &id : std::as_const(ids)) {
            QVERIFY2(!book.page(id).isNull(), qPrintable(id));
            // The check above has already made this id the current page, so the result does not
            // depend on which argument is evaluated first. It also shows that generating the same
            // page twice gives the same text.
            QCOMPARE(book.currentPageContent(), book.page(id));
        }
    }

    // A new translator shows in the next generation of the current page;
    // the swr suffixes and the formulas stay as they are.
    void translatedCaptions()
    {
        Book book;
        // This request makes swr the current page, which currentPageContent regenerates below, and
        // keeps the English text for comparison.
        const QString english = book.page(QStringLiteral("rf/swr"));
        MarkingTranslator translator("Book");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // No new page request is made here: the remembered page alone has to pick up the
        // translator. It is removed again right after this call, before the checks, so a failing
        // check cannot leave it installed.
        const QString translated = book.currentPageContent();
        QCoreApplication::removeTranslator(&translator);

        QVERIFY(translated.contains(QStringLiteral("<a href=\"index\">T:Index</a>")));
        QVERIFY(translated.contains(QStringLiteral("<h1>T:Standing Wave Ratio & Return Loss</h1>")));
        QVERIFY(translated.contains(QStringLiteral("<td class=\"caption\">T:input power (W)</td>")));
        QVERIFY(translated.contains(QStringLiteral("<td class=\"caption\">T:return loss (dB)</td>")));
        QVERIFY(translated.endsWith(QStringLiteral("T:normalized impedance") + closingB));
        // Nine captions: the back link, the title and seven legend rows.
        QCOMPARE(translated.size(), english.size() + 9 * 2);
        // The formula lines still parse and number eight, so the marker has not broken their
        // markup.
        QCOMPARE(formulaLines(translated).size(), 8);
        // With the translator gone the same call gives English again, so the text is made on each
        // call and not kept from the translated one.
        QCOMPARE(book.currentPageContent(), english);

        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The same for page() itself, on the index: title, section headings and link captions are
        // translated, while the link targets must stay untouched because they are the ids the book
        // looks up.
        const QString index = book.page(QStringLiteral("index"));
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(index.contains(QStringLiteral("<h1>T:Index</h1><div><h3>T:Algebra</h3>")));
        QVERIFY(index.contains(QStringLiteral("<a href=\"rf/antennas\">T:Antennas</a>")));
    }
};

// The test class is declared in this source file with Q_OBJECT, so its generated moc code has to
// be included here, after the class definition.
QUARK_TEST_GUILESS_MAIN(TestFormulaBook)
#include "tst_formulabook.moc"
