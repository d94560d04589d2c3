// Formula book: the page server, the frame every formula page shares, the
// index page and the generators of the seventeen formula pages.
#include "book.h"

#include <QList>
#include <QStringView>

#include <span>

namespace {

// The style sheet head that opens every page (341 characters).
constexpr QStringView head =
    u"<html><head><style>body {background-color: #ffffff;color: #000000;}"
    u".variable {font-weight: bold;font-size: small;}.unit {font-size: large;font-style: italic;}"
    u".caption {font-style: italic;font-size: small;}a:link {text-decoration: none;}"
    u".page-link a:link {color: #555;}.formula a:link {color: SteelBlue;font-size: large;}"
    u"</style></head><body>";

// Ends the index page and the formula pages without a legend. Pages with a legend end in one of
// the two longer closings below, which carry their own body and html end tags, so a page gets
// exactly one of the three.
constexpr QStringView pageEnd = u"</body></html>";

// Ends of a legend table; the dock relies on these exact texts, so their
// stray tags stay.
constexpr QStringView closingA = u"</td></div></tr></table></body></html>";
// Differs from closingA after the last cell: this one ends the row and opens an empty one before
// the stray div tag, while closingA has the div tag straight after the cell. Both begin with the
// end of a cell, because formulaPage leaves the last legend cell open.
constexpr QStringView closingB = u"</td></tr><tr></div></tr></table></body></html>";

// Serves as the heading of the index page and as the text of the back link on the formula pages.
// The macro only marks the literal for translation extraction and leaves it untranslated; the
// lookup happens in PageText::addCaption.
const char *const indexCaption = QT_TRANSLATE_NOOP("Book", "Index");

// One formula line: the link expression (after "formula:", carets written
// "%5e", a unit in square brackets at the end where the result has one), the
// display HTML and the unit HTML (null for none).
struct Formula {
    // Placed unescaped inside a double-quoted href, so it must not contain a double quote.
    // Entities such as &Omega; are decoded by whatever parses the HTML.
    const char16_t *link;
    // Inserted as raw HTML between the anchor tags. It may spell a name differently from the link,
    // as with Df in the link and a subscript f in the display, so a change to a formula has to be
    // made in both fields.
    const char16_t *display;
    // Shown after the link, outside the anchor. The same unit also stands in square brackets in
    // the link, possibly written differently: W/m%5e2 there and W&middot;m<sup>-2</sup> here.
    const char16_t *unit;
};

// One legend row: the symbol's HTML, the caption's source text and a fixed
// suffix after the translated caption (null for none).
struct LegendRow {
    const char16_t *variable;
    // Must be a literal marked with the context "Book", since it is looked up through Book::tr. A
    // text without a translation appears as it is written here.
    const char *caption;
    // Kept out of the translated text, so "input power" is translated alone and " (W)" follows it
    // in every language. Only the swr legend uses it.
    const char16_t *suffix;
};

// Picks the text that ends a legend table. It has to agree with the legend: None exactly when the
// legend is empty, which formulaPage asserts.
enum class Closing { None, A, B };

// Holds only pointers and views, so whatever it refers to must outlive it; the pages below refer
// to string literals and namespace-scope arrays. The initializers are positional, so reordering
// the members means changing every page.
struct FormulaPage {
    const char *title;
    // Raw HTML that is not translated, unlike the title.
    const char16_t *headline; // null for a page without one
    std::span<const Formula> formulas;
    std::span<const LegendRow> legend;
    Closing closing; // None for a page without a legend
};

// A page as a list of fragments, joined once their total length is known so
// that the text is allocated once.
class PageText
{
public:
    // Stores a view and copies no characters, so the text must stay alive until text() has run.
    // Literals and the static tables qualify; a temporary QString would leave a dangling view,
    // which is why translated text goes through addCaption.
    void add(QStringView fragment) { fragments.append(fragment); }
    // The caption translated in the context "Book", inserted unescaped.
    void addCaption(const char *source)
    {
        // Looks the caption up at each call, so the language in force while the page is being
        // built decides the text.
        captions.append(Book::tr(source));
        // The view must be taken from the string held in the list, not from the temporary returned
        // by tr, which is gone after the previous statement.
        fragments.append(captions.constLast());
    }
    QString text() const
    {
        // Sizes are counted in UTF-16 code units, the same unit that reserve() takes. Three
        // fragments of 341, 4 and 5 units, for example, reserve room for 350.
        qsizetype size = 0;
        for (QStringView fragment : fragments)
            size += fragment.size();
        QString page;
        page.reserve(size);
        for (QStringView fragment : fragments)
            page.append(fragment);
        // The result owns its characters, so it stays valid after this object, its captions and
        // its views are destroyed.
        return page;
    }

private:
    // Translated captions; the fragments view their character data, which
    // stays in place when the list grows.
    QList<QString> captions;
    // In output order. Views of literals and views of translated captions are mixed here, and
    // text() treats them alike.
    QList<QStringView> fragments;
};

// A formula page in the shared frame: back link, title, headline, formula
// lines, then the legend with its closing or the plain end of the page.
QString formulaPage(const FormulaPage &page)
{
    PageText text;
    text.add(head);
    text.add(u"<span class=\"page-link\"><a href=\"index\">");
    // The href "index" above is the bare id under which the index page is registered, so changing
    // one requires changing the other.
    text.addCaption(indexCaption);
    text.add(u"</a></span><h1>");
    text.addCaption(page.title);
    text.add(u"</h1><div>");
    // The test guards the surrounding tags: without it, a page that has no headline would get an
    // empty h2 element and an extra div.
    if (page.headline) {
        text.add(u"<h2>");
        text.add(page.headline);
        text.add(u"</h2><div>");
    }
    // For the first ohmslaw row this gives the href "formula:R = V / I [&Omega;]", the visible
    // text "R = V / I", then a separate span with the unit and a line break.
    for (const Formula &formula : page.formulas) {
        text.add(u"<span class=\"formula\"><a href=\"formula:");
        text.add(formula.link);
        text.add(u"\">");
        text.add(formula.display);
        text.add(u"</a></span>");
        // Dimensionless results and the geometry and algebra formulas have no unit. Skipping the
        // whole block also avoids the blank that precedes the unit span.
        if (formula.unit) {
            text.add(u" <span class=\"unit\">");
            text.add(formula.unit);
            text.add(u"</span>");
        }
        text.add(u"<br />");
    }
    // Checked in debug builds only. In a release build an empty legend ends the page with pageEnd
    // whatever the closing says, and a filled legend marked None would be given closingB.
    Q_ASSERT((page.closing == Closing::None) == page.legend.empty());
    if (page.legend.empty()) {
        text.add(pageEnd);
        return text.text();
    }
    text.add(u"<table>");
    // Each row leaves its caption cell open, and the next row closes it. The first row has nothing
    // to close, and the last one is closed by the closing text, so with two rows the end tags for
    // a cell and row are written here once.
    bool first = true;
    for (const LegendRow &row : page.legend) {
        // The two literals differ in length, so both decay to pointers here and the view finds its
        // length from the terminating null.
        text.add(first ? u"<tr><td class=\"variable\">" : u"</td></tr><tr><td class=\"variable\">");
        first = false;
        text.add(row.variable);
        text.add(u"</td><td class=\"caption\">");
        text.addCaption(row.caption);
        if (row.suffix)
            text.add(row.suffix);
    }
    // Tests for A only, so B is the fallback; a further closing value would need a case of its own
    // here.
    text.add(page.closing == Closing::A ? closingA : closingB);
    return text.text();
}

// Formulas and legends of the pages, in page order.

// geometry/circle
const Formula circleFormulas[] = {
    {u"A = \u03C0 * r%5e2", u"A = \u03C0&middot;r<sup>2</sup>", nullptr},
    {u"A = \u03C0 * (d/2)%5e2", u"A = \u03C0&middot;(d/2)<sup>2</sup>", nullptr},
    {u"P = 2 * \u03C0 * r", u"P = 2&middot;\u03C0&middot;r", nullptr},
    {u"P = \u03C0 * d", u"P = \u03C0&middot;d", nullptr},
};
// Captions such as "area" and "radius" recur in other legends. All share the context "Book", so
// they share one translation, and rewording one row makes it a separate text to translate.
const LegendRow circleLegend[] = {
    {u"A", QT_TRANSLATE_NOOP("Book", "area"), nullptr},
    {u"P", QT_TRANSLATE_NOOP("Book", "perimeter"), nullptr},
    {u"d", QT_TRANSLATE_NOOP("Book", "diameter"), nullptr},
    {u"r", QT_TRANSLATE_NOOP("Book", "radius"), nullptr},
};

// geometry/cone
const Formula coneFormulas[] = {
    {u"V = 1/3 * \u03C0 * r%5e2 * h", u"V = (1/3)&middot;\u03C0&middot;r<sup>2</sup>&middot;h", nullptr},
    {u"A = \u03C0 * r%5e2 + \u03C0 * r * s",
     u"A = \u03C0&middot;r<sup>2</sup> + \u03C0&middot;r&middot;s", nullptr},
    {u"A = \u03C0 * r%5e2 + \u03C0 * r * sqrt(r%5e2+h%5e2)",
     u"A = \u03C0&middot;r<sup>2</sup> + \u03C0&middot;r&middot;&radic;(r<sup>2</sup>+h<sup>2</sup>)",
     nullptr},
};
// The slant height s is needed only by the second formula; the third derives it from r and h. With
// r = 3 and h = 4, s is 5, and both give 9π + 15π = 24π.
const LegendRow coneLegend[] = {
    {u"V", QT_TRANSLATE_NOOP("Book", "volume"), nullptr},
    {u"A", QT_TRANSLATE_NOOP("Book", "surface area"), nullptr},
    {u"r", QT_TRANSLATE_NOOP("Book", "radius"), nullptr},
    {u"h", QT_TRANSLATE_NOOP("Book", "height"), nullptr},
    {u"s", QT_TRANSLATE_NOOP("Book", "slant height"), nullptr},
};

// geometry/cube
const Formula cubeFormulas[] = {
    {u"V = l%5e3", u"V = l<sup>3</sup>", nullptr},
    {u"A = 6 * l%5e2", u"A = 6&middot;l<sup>2</sup>", nullptr},
    {u"Df = sqrt(2) * l", u"D<sub>f</sub> = &radic;2&middot;l", nullptr},
    {u"Ds = sqrt(3) * l", u"D<sub>s</sub> = &radic;3&middot;l", nullptr},
};
// The symbols follow the display HTML, with subscripts, and not the plain names Df and Ds used in
// the links. For l = 2 the diagonals are about 2.83 and 3.46.
const LegendRow cubeLegend[] = {
    {u"V", QT_TRANSLATE_NOOP("Book", "volume"), nullptr},
    {u"A", QT_TRANSLATE_NOOP("Book", "surface area"), nullptr},
    {u"D<sub>f</sub>", QT_TRANSLATE_NOOP("Book", "face diagonal"), nullptr},
    {u"D<sub>s</sub>", QT_TRANSLATE_NOOP("Book", "space diagonal"), nullptr},
    {u"l", QT_TRANSLATE_NOOP("Book", "edge length"), nullptr},
};

// geometry/cylinder
const Formula cylinderFormulas[] = {
    {u"V = \u03C0 * r%5e2 * h", u"V = \u03C0&middot;r<sup>2</sup>&middot;h", nullptr},
    {u"A = (2 * \u03C0 * r%5e2) + (2 * \u03C0 * r * h)",
     u"A = 2&middot;\u03C0&middot;r<sup>2</sup> + 2&middot;\u03C0&middot;r&middot;h", nullptr},
};
// The area covers both end discs and the side: r = 1 and h = 2 give 2π + 4π = 6π.
const LegendRow cylinderLegend[] = {
    {u"V", QT_TRANSLATE_NOOP("Book", "volume"), nullptr},
    {u"A", QT_TRANSLATE_NOOP("Book", "area"), nullptr},
    {u"r", QT_TRANSLATE_NOOP("Book", "radius"), nullptr},
    {u"h", QT_TRANSLATE_NOOP("Book", "height"), nullptr},
};

// geometry/sector
const Formula sectorFormulas[] = {
    {u"A = 1/2 * L * r", u"A = 1/2&middot;L&middot;r", nullptr},
    {u"A = theta/360 * \u03C0 * r%5e2", u"A = &theta;/360&middot;\u03C0&middot;r<sup>2</sup>", nullptr},
    {u"L = theta/180 * \u03C0 * r", u"L = &theta;/180&middot;\u03C0&middot;r", nullptr},
};
// The formulas divide theta by 360 and 180, so the caption has to say degrees. With theta = 90 and
// r = 2, L is π, and both area formulas give π as well.
const LegendRow sectorLegend[] = {
    {u"A", QT_TRANSLATE_NOOP("Book", "area"), nullptr},
    {u"L", QT_TRANSLATE_NOOP("Book", "arc length"), nullptr},
    {u"r", QT_TRANSLATE_NOOP("Book", "radius"), nullptr},
    {u"&theta;", QT_TRANSLATE_NOOP("Book", "central angle (degrees)"), nullptr},
};

// geometry/sphere
const Formula sphereFormulas[] = {
    {u"A = 4 * \u03C0 * r%5e2", u"A = 4&middot;\u03C0&middot;r<sup>2</sup>", nullptr},
    {u"A = \u03C0 *d%5e2", u"A = \u03C0&middot;d<sup>2</sup>", nullptr},
    {u"V = 4/3 * \u03C0 * r%5e3", u"V = 4/3&middot;\u03C0&middot;r<sup>3</sup>", nullptr},
    {u"V = 1/6 * \u03C0 * d%5e3", u"V = 1/6&middot;\u03C0&middot;d<sup>3</sup>", nullptr},
};
// Radius and diameter variants of one quantity must agree: r = 1 and d = 2 give an area of 4π and
// a volume of 4/3 π either way.
const LegendRow sphereLegend[] = {
    {u"A", QT_TRANSLATE_NOOP("Book", "area"), nullptr},
    {u"V", QT_TRANSLATE_NOOP("Book", "volume"), nullptr},
    {u"r", QT_TRANSLATE_NOOP("Book", "radius"), nullptr},
    {u"d", QT_TRANSLATE_NOOP("Book", "diameter"), nullptr},
};

// algebra/quadratic-equation
const Formula quadraticEquationFormulas[] = {
    {u"x1 = (-b + sqrt(b%5e2 - 4*a*c))/(2*a)",
     u"x<sub>1</sub> = (-b + &radic;(b<sup>2</sup> - 4&middot;a&middot;c)) / (2&middot;a)", nullptr},
    {u"x2 = (-b - sqrt(b%5e2 - 4*a*c))/(2*a)",
     u"x<sub>2</sub> = (-b - &radic;(b<sup>2</sup> - 4&middot;a&middot;c)) / (2&middot;a)", nullptr},
};

// algebra/log-base-conversion
const Formula logBaseConversionFormulas[] = {
    {u"y = log(x) / log(a)", u"log<sub>a</sub>x = log(x) / log(a)", nullptr},
};

// electronics/ohmslaw
const Formula ohmslawFormulas[] = {
    {u"R = V / I [&Omega;]", u"R = V / I", u"&Omega;"},
    {u"V = I * R [V]", u"V = I&middot;R", u"V"},
    {u"I = V / R [A]", u"I = V / R", u"A"},
};
// Explains the quantities only; the units are shown beside the formulas. A voltage of 10 V across
// 5 Ω gives 2 A.
const LegendRow ohmslawLegend[] = {
    {u"R", QT_TRANSLATE_NOOP("Book", "resistance"), nullptr},
    {u"V", QT_TRANSLATE_NOOP("Book", "voltage"), nullptr},
    {u"I", QT_TRANSLATE_NOOP("Book", "current"), nullptr},
};

// electronics/power
const Formula powerFormulas[] = {
    {u"P = I * V [W]", u"P = I&middot;V", u"W"},
    {u"P = I%5e2 * R [W]", u"P = I<sup>2</sup>&middot;R", u"W"},
    {u"P = V%5e2 / R [W]", u"P = V<sup>2</sup> / R", u"W"},
    {u"I = P / V [A]", u"I = P / V", u"A"},
    {u"I = sqrt(P / R) [A]", u"I = &radic;(P / R)", u"A"},
    {u"V = P / I [V]", u"V = P / I", u"V"},
    {u"V = sqrt(P * R) [V]", u"V = &radic;(P&middot;R)", u"V"},
    {u"R = V%5e2 / P [&Omega;]", u"R = V<sup>2</sup> / P", u"&Omega;"},
    {u"R = P / I%5e2 [&Omega;]", u"R = P / I<sup>2</sup>", u"&Omega;"},
};
// The formulas express each of these four quantities through pairs of the others. A consistent set
// for checking an edit is I = 2, V = 10, R = 5 and P = 20.
const LegendRow powerLegend[] = {
    {u"P", QT_TRANSLATE_NOOP("Book", "power"), nullptr},
    {u"I", QT_TRANSLATE_NOOP("Book", "current"), nullptr},
    {u"V", QT_TRANSLATE_NOOP("Book", "voltage"), nullptr},
    {u"R", QT_TRANSLATE_NOOP("Book", "resistance"), nullptr},
};

// electronics/reactance
const Formula reactanceFormulas[] = {
    {u"Xl = 2 * \u03C0 * f * L [&Omega;]", u"X<sub>L</sub> = 2&middot;\u03C0&middot;f&middot;L", u"&Omega;"},
    {u"Xc = 1 / (2 * \u03C0 * f * C) [&Omega;]",
     u"X<sub>C</sub> = 1 / (2&middot;\u03C0&middot;f&middot;C)", u"&Omega;"},
    {u"L = Xl / (2 * \u03C0 * f) [H]", u"L = X<sub>L</sub> / (2&middot;\u03C0&middot;f)", u"H"},
    {u"C = 1 / (2 * \u03C0 * f * Xc) [F]", u"C = 1 / (2&middot;\u03C0&middot;f&middot;X<sub>C</sub>)", u"F"},
    {u"f = Xl / (2 * \u03C0 * L) [Hz]", u"f = X<sub>L</sub> / (2&middot;\u03C0&middot;L)", u"Hz"},
    {u"f = 1 / (Xc * 2 * \u03C0 * C) [Hz]",
     u"f = 1 / (X<sub>C</sub>&middot;2&middot;\u03C0&middot;C)", u"Hz"},
};
// The links write these reactances as Xl and Xc, the same spelling in every formula of the page,
// whether as result or as operand. For f = 50 Hz and L = 0.1 H, Xl is about 31.4 Ω.
const LegendRow reactanceLegend[] = {
    {u"X<sub>L</sub>", QT_TRANSLATE_NOOP("Book", "inductive reactance"), nullptr},
    {u"X<sub>C</sub>", QT_TRANSLATE_NOOP("Book", "capacitive reactance"), nullptr},
    {u"L", QT_TRANSLATE_NOOP("Book", "inductance"), nullptr},
    {u"C", QT_TRANSLATE_NOOP("Book", "capacitance"), nullptr},
    {u"f", QT_TRANSLATE_NOOP("Book", "frequency"), nullptr},
};

// electronics/resonance
const Formula resonanceFormulas[] = {
    {u"f = 1 / (2 * \u03C0 * sqrt(L * C)) [Hz]",
     u"f = 1 / (2&middot;\u03C0&middot;&radic;(L&middot;C))", u"Hz"},
    {u"L = 1 / (4 * \u03C0%5e2 * f%5e2 * C) [H]",
     u"L = 1 / (4&middot;\u03C0<sup>2</sup>&middot;f<sup>2</sup>&middot;C)", u"H"},
    {u"C = 1 / (4 * \u03C0%5e2 * f%5e2 * L) [F]",
     u"C = 1 / (4&middot;\u03C0<sup>2</sup>&middot;f<sup>2</sup>&middot;L)", u"F"},
};
// The formulas for L and C come from squaring the one for f, which turns 2π into 4π²; the exponent
// on π in their links and displays belongs to that.
const LegendRow resonanceLegend[] = {
    {u"f", QT_TRANSLATE_NOOP("Book", "resonance frequency"), nullptr},
    {u"L", QT_TRANSLATE_NOOP("Book", "inductance"), nullptr},
    {u"C", QT_TRANSLATE_NOOP("Book", "capacitance"), nullptr},
};

// rf/antennas
const Formula antennasFormulas[] = {
    {u"Pd = Pin / (4 * \u03C0 * r%5e2) [W/m%5e2]",
     u"Pd = P<sub>in</sub> / (4&middot;\u03C0&middot;r<sup>2</sup>)", u"W&middot;m<sup>-2</sup>"},
    {u"E = sqrt(Pd * 120 * \u03C0) [V/m]",
     u"E = &radic;(P<sub>d</sub>&middot;120&middot;\u03C0)", u"V&middot;m<sup>-1</sup>"},
    {u"E = sqrt((Pin * 120 * \u03C0) / (4 * \u03C0 * r%5e2)) [V/m]",
     u"E = &radic;[(P<sub>in</sub>&middot;120&middot;\u03C0) / (4&middot;\u03C0&middot;r<sup>2</sup>)]",
     u"V&middot;m<sup>-1</sup>"},
    {u"E = sqrt(30 * Pin) / r [V/m]",
     u"E = &radic;(30&middot;P<sub>in</sub>) / r", u"V&middot;m<sup>-1</sup>"},
    {u"Ed = E * sqrt(D) [V/m]", u"Ed = E&middot;&radic;D", u"V&middot;m<sup>-1</sup>"},
    {u"Edp = E * sqrt(1.64) [V/m]", u"Edp = E&middot;&radic;1.64", u"V&middot;m<sup>-1</sup>"},
};

// rf/impedance
const Formula impedanceFormulas[] = {
    {u"Zo = 59.959 / sqrt(er) * ln(d1/d2) [&Omega;]",
     u"Z<sub>0</sub> = 59.959 / &radic;e<sub>r</sub> &middot; ln(d<sub>1</sub>/d<sub>2</sub>)", u"&Omega;"},
};
const LegendRow impedanceLegend[] = {
    {u"e<sub>r</sub>", QT_TRANSLATE_NOOP("Book", "dielectric constant"), nullptr},
    {u"d<sub>1</sub>", QT_TRANSLATE_NOOP("Book", "outer conductor's inner diameter"), nullptr},
    {u"d<sub>2</sub>", QT_TRANSLATE_NOOP("Book", "inner conductor's outer diameter"), nullptr},
};

// rf/propagation
const Formula propagationFormulas[] = {
    {u"Vp = 3e8 / sqrt(er) [m/s]", u"V<sub>p</sub> = 3e8 / &radic;e<sub>r</sub>", u"m&middot;s<sup>-1</sup>"},
    {u"Vp = 299792458 / sqrt(er) [m/s]",
     u"V<sub>p</sub> = 299792458 / &radic;e<sub>r</sub>", u"m&middot;s<sup>-1</sup>"},
    {u"Vp = 983571056.43045 / sqrt(er) [ft/s]",
     u"V<sub>p</sub> = 983571056.43045 / &radic;e<sub>r</sub>", u"ft&middot;s<sup>-1</sup>"},
};
// The symbol c appears in the page's headline, while the formula lines have its value written in.
// With 3e8 m/s and a dielectric constant of 2.25, the root is 1.5 and the velocity 2e8 m/s.
const LegendRow propagationLegend[] = {
    {u"c", QT_TRANSLATE_NOOP("Book", "speed of light"), nullptr},
    {u"e", QT_TRANSLATE_NOOP("Book", "dielectric constant"), nullptr},
};

// rf/swr
const Formula swrFormulas[] = {
    {u"SWR = (1+r) / (1-r)", u"SWR = (1 + &rho;) / (1 - &rho;)", nullptr},
    {u"r = (SWR-1) / (SWR+1)", u"&rho; = (SWR - 1) / (SWR + 1)", nullptr},
    {u"r = (Z-1) / (Z+1)", u"&rho; = (Z - 1) / (Z + 1)", nullptr},
    {u"Z = (1+r) / (1-r) [&Omega;]", u"Z = (1 + &rho;) / (1 - &rho;)", u"&Omega;"},
    {u"RL = -20 * log(r)", u"R<sub>L</sub> = -20&middot;log(&rho;)", nullptr},
    {u"RL = -20 * log((SWR-1)/(SWR+1))", u"R<sub>L</sub> = -20&middot;log[(SWR - 1) / (SWR + 1)]", nullptr},
    {u"Pr = Pin * r%5e2 [W]", u"P<sub>r</sub> = P<sub>in</sub>&middot;&rho;<sup>2</sup>", u"W"},
    {u"Pt = Pin * (1-r%5e2) [W]", u"P<sub>t</sub> = P<sub>in</sub>&middot;(1-&rho;<sup>2</sup>)", u"W"},
};
// The symbol &rho; is written r in the links. A standing wave ratio of 3 gives a coefficient of
// 0.5, hence a return loss of about 6 dB with a base-ten logarithm, a quarter of the input power
// reflected and three quarters transmitted.
const LegendRow swrLegend[] = {
    {u"P<sub>in</sub>", QT_TRANSLATE_NOOP("Book", "input power"), u" (W)"},
    {u"P<sub>r</sub>", QT_TRANSLATE_NOOP("Book", "reflected power"), u" (W)"},
    {u"P<sub>t</sub>", QT_TRANSLATE_NOOP("Book", "transmitted power"), u" (W)"},
    {u"R<sub>L</sub>", QT_TRANSLATE_NOOP("Book", "return loss"), u" (dB)"},
    {u"&rho;", QT_TRANSLATE_NOOP("Book", "reflection coefficient"), nullptr},
    {u"SWR", QT_TRANSLATE_NOOP("Book", "standing wave ratio"), nullptr},
    {u"Z", QT_TRANSLATE_NOOP("Book", "normalized impedance"), nullptr},
};

// rf/wavelength
const Formula wavelengthFormulas[] = {
    {u"L = 3e8 / f [m]", u"L = 3&times;10<sup>8</sup> / f", u"m"},
    {u"L = 299792458 / f [m]", u"L = 299792458 / f", u"m"},
    {u"L = 983571056.43045 / f [ft]", u"L = 983571056.43045 / f", u"ft"},
};
// The unit in the caption matters because the constants in the formulas are lengths per second: f
// = 1e8 Hz gives 3 m with the rounded constant.
const LegendRow wavelengthLegend[] = {
    {u"f", QT_TRANSLATE_NOOP("Book", "frequency (Hz)"), nullptr},
};
// The arrays convert to spans that take their length from the array type, so adding a formula or
// legend row above needs no count here.
const FormulaPage circlePage{QT_TRANSLATE_NOOP("Book", "Circle"), nullptr, circleFormulas, circleLegend,
                             Closing::A};
const FormulaPage conePage{QT_TRANSLATE_NOOP("Book", "Cone"), nullptr, coneFormulas, coneLegend, Closing::A};
const FormulaPage cubePage{QT_TRANSLATE_NOOP("Book", "Cube"), nullptr, cubeFormulas, cubeLegend, Closing::A};
const FormulaPage cylinderPage{QT_TRANSLATE_NOOP("Book", "Cylinder"), nullptr, cylinderFormulas, cylinderLegend,
                               Closing::A};
const FormulaPage sectorPage{QT_TRANSLATE_NOOP("Book", "Sector"), nullptr, sectorFormulas, sectorLegend,
                             Closing::A};
const FormulaPage spherePage{QT_TRANSLATE_NOOP("Book", "Sphere"), nullptr, sphereFormulas, sphereLegend,
                             Closing::A};
// The empty braces make an empty legend, which must go together with Closing::None. The headline
// shows the equation that the two formulas solve and is not itself a link.
const FormulaPage quadraticEquationPage{QT_TRANSLATE_NOOP("Book", "Quadratic Equation"),
                                        u"a&middot;x<sup>2</sup> + b&middot;x + c = 0",
                                        quadraticEquationFormulas, {}, Closing::None};
// The link assigns the result to y, while the page displays the logarithm of x to base a. For x =
// 8 and a = 2 the quotient is 3.
const FormulaPage logBaseConversionPage{QT_TRANSLATE_NOOP("Book", "Logarithmic Base Conversion"), nullptr,
                                        logBaseConversionFormulas, {}, Closing::None};
const FormulaPage ohmslawPage{QT_TRANSLATE_NOOP("Book", "Ohm's Law"), nullptr, ohmslawFormulas, ohmslawLegend,
                              Closing::B};
const FormulaPage powerPage{QT_TRANSLATE_NOOP("Book", "Power"), nullptr, powerFormulas, powerLegend, Closing::B};
const FormulaPage reactancePage{QT_TRANSLATE_NOOP("Book", "Reactance"), nullptr, reactanceFormulas,
                                reactanceLegend, Closing::B};
const FormulaPage resonancePage{QT_TRANSLATE_NOOP("Book", "Resonance"), nullptr, resonanceFormulas,
                                resonanceLegend, Closing::B};
// Headed like its index section; its index entry reads "Antennas".
const FormulaPage antennasPage{QT_TRANSLATE_NOOP("Book", "Radio Frequency"), nullptr, antennasFormulas, {},
                               Closing::None};
const FormulaPage impedancePage{QT_TRANSLATE_NOOP("Book", "Characteristic Impedance (coax)"), nullptr,
                                impedanceFormulas, impedanceLegend, Closing::A};
// The headline gives the general relation with c; the formulas below it are the same relation with
// c as a number, in metres or feet per second.
const FormulaPage propagationPage{QT_TRANSLATE_NOOP("Book", "Velocity of Propagation (coax)"),
                                  u"V<sub>p</sub> = c / &radic;e<sub>r</sub>", propagationFormulas,
                                  propagationLegend, Closing::B};
const FormulaPage swrPage{QT_TRANSLATE_NOOP("Book", "Standing Wave Ratio & Return Loss"), nullptr, swrFormulas,
                          swrLegend, Closing::B};
// As with propagation, the headline states the relation in symbols and the formulas fill in a
// value for c.
const FormulaPage wavelengthPage{QT_TRANSLATE_NOOP("Book", "Free Space Wavelength"),
                                 u"&lambda;<sub>0</sub> = c / f", wavelengthFormulas, wavelengthLegend,
                                 Closing::B};

// The generator of one formula page: a plain function per page.
template <const FormulaPage &page>
QString generateFormulaPage()
{
    // The page is a template argument because a PageGenerator is a plain function pointer and
    // cannot carry data. Each instantiation is a separate function bound to one page object, which
    // must have static storage duration.
    return formulaPage(page);
}

// The index: sections and their entries, in page order.
struct IndexEntry {
    // Written unchanged into the href, so it must equal an id in the registrations table below,
    // including case; otherwise PageServer::page returns a null string for it.
    const char16_t *id;
    // Independent of the page's own title: the two are separate literals, so renaming a page means
    // editing both.
    const char *entry;
};

// The heading is only a caption and takes no part in page ids; "Radio Frequency" covers ids that
// begin with "rf/".
struct IndexSection {
    const char *heading;
    std::span<const IndexEntry> entries;
};

const IndexEntry algebraEntries[] = {
    {u"algebra/quadratic-equation", QT_TRANSLATE_NOOP("Book", "Quadratic Equation")},
    {u"algebra/log-base-conversion", QT_TRANSLATE_NOOP("Book", "Logarithmic Base Conversion")},
};
// This order is what the reader sees. It need not match the registration order, and does not:
// sector and sphere come before cube here.
const IndexEntry geometryEntries[] = {
    {u"geometry/circle", QT_TRANSLATE_NOOP("Book", "Circle")},
    {u"geometry/sector", QT_TRANSLATE_NOOP("Book", "Sector")},
    {u"geometry/sphere", QT_TRANSLATE_NOOP("Book", "Sphere")},
    {u"geometry/cube", QT_TRANSLATE_NOOP("Book", "Cube")},
    {u"geometry/cone", QT_TRANSLATE_NOOP("Book", "Cone")},
    {u"geometry/cylinder", QT_TRANSLATE_NOOP("Book", "Cylinder")},
};
const IndexEntry electronicsEntries[] = {
    {u"electronics/ohmslaw", QT_TRANSLATE_NOOP("Book", "Ohm's Law")},
    {u"electronics/power", QT_TRANSLATE_NOOP("Book", "Power")},
    {u"electronics/reactance", QT_TRANSLATE_NOOP("Book", "Reactance")},
    {u"electronics/resonance", QT_TRANSLATE_NOOP("Book", "Resonance")},
};
const IndexEntry radioFrequencyEntries[] = {
    {u"rf/antennas", QT_TRANSLATE_NOOP("Book", "Antennas")},
    {u"rf/impedance", QT_TRANSLATE_NOOP("Book", "Characteristic Impedance (coax)")},
    {u"rf/propagation", QT_TRANSLATE_NOOP("Book", "Velocity of Propagation (coax)")},
    {u"rf/swr", QT_TRANSLATE_NOOP("Book", "Standing Wave Ratio & Return Loss")},
    {u"rf/wavelength", QT_TRANSLATE_NOOP("Book", "Free Space Wavelength")},
};
// The spans point into the entry arrays above, so a new section needs its own array at namespace
// scope as well as a row here.
const IndexSection indexSections[] = {
    {QT_TRANSLATE_NOOP("Book", "Algebra"), algebraEntries},
    {QT_TRANSLATE_NOOP("Book", "Geometry"), geometryEntries},
    {QT_TRANSLATE_NOOP("Book", "Electronics"), electronicsEntries},
    {QT_TRANSLATE_NOOP("Book", "Radio Frequency"), radioFrequencyEntries},
};

// The index page: heading, then per section its heading and one page link
// per entry; no back link and no legend.
QString indexPage()
{
    PageText text;
    text.add(head);
    text.add(u"<h1>");
    text.addCaption(indexCaption);
    text.add(u"</h1><div>");
    for (const IndexSection &section : indexSections) {
        text.add(u"<h3>");
        text.addCaption(section.heading);
        text.add(u"</h3>");
        for (const IndexEntry &entry : section.entries) {
            // The href has no "formula:" prefix, which is what distinguishes a page link from a
            // formula link.
            text.add(u"<span class=\"page-link\"><a href=\"");
            text.add(entry.id);
            text.add(u"\">");
            text.addCaption(entry.entry);
            text.add(u"</a></span><br />");
        }
    }
    text.add(pageEnd);
    return text.text();
}

// The pages in the order of registration.
struct Registration {
    // The key under which registerPages stores the generator. It must be null-terminated, since
    // its length is found by scanning.
    const char16_t *id;
    PageGenerator generator;
};

// The order has no effect on lookup, because the table is copied into a hash. If an id occurred
// twice, the later row would replace the earlier one. A new formula page needs a row here to be
// served and an index entry to be linked.
const Registration registrations[] = {
    {u"index", indexPage},
    {u"algebra/quadratic-equation", generateFormulaPage<quadraticEquationPage>},
    {u"algebra/log-base-conversion", generateFormulaPage<logBaseConversionPage>},
    {u"electronics/ohmslaw", generateFormulaPage<ohmslawPage>},
    {u"electronics/power", generateFormulaPage<powerPage>},
    {u"electronics/reactance", generateFormulaPage<reactancePage>},
    {u"electronics/resonance", generateFormulaPage<resonancePage>},
    {u"geometry/circle", generateFormulaPage<circlePage>},
    {u"geometry/cone", generateFormulaPage<conePage>},
    {u"geometry/cube", generateFormulaPage<cubePage>},
    {u"geometry/cylinder", generateFormulaPage<cylinderPage>},
    {u"geometry/sector", generateFormulaPage<sectorPage>},
    {u"geometry/sphere", generateFormulaPage<spherePage>},
    {u"rf/antennas", generateFormulaPage<antennasPage>},
    {u"rf/impedance", generateFormulaPage<impedancePage>},
    {u"rf/propagation", generateFormulaPage<propagationPage>},
    {u"rf/swr", generateFormulaPage<swrPage>},
    {u"rf/wavelength", generateFormulaPage<wavelengthPage>},
};

} // namespace

// Leaves the page table empty. The pure virtual registerPages cannot be dispatched to a subclass
// from here, so the subclass constructor has to call it.
PageServer::PageServer(QObject *parent)
    : QObject(parent)
{
}

PageServer::~PageServer() = default;

QString PageServer::page(const QString &id)
{
    // constFind looks the id up without inserting it, whereas operator[] would add an entry with a
    // null generator for an unknown id.
    const auto found = pages.constFind(id);
    if (found == pages.constEnd())
        return QString();
    // Set only after the lookup has succeeded, so a failed request leaves the page served before
    // it as the current one. When called from currentPageContent, id refers to this very member
    // and the assignment changes nothing.
    currentPageId = id;
    // The first pair of parentheses fetches the function pointer, the second calls it. The text is
    // not cached, so a repeated request builds the page again.
    return found.value()();
}

QString PageServer::currentPageContent()
{
    // A null id means that no request has succeeded yet.
    if (currentPageId.isNull())
        return QString();
    // Goes through the normal lookup, so the id is kept and the generator runs afresh with the
    // translations now installed.
    return page(currentPageId);
}

Book::Book(QObject *parent)
    : PageServer(parent)
{
    // By this point the base is constructed and virtual calls resolve to Book, so this runs
    // Book::registerPages. An override in a class derived from Book would not be reached from
    // here.
    registerPages();
}

void Book::registerPages()
{
    // fromUtf16 copies the id into a QString key that the hash owns. Running this again would only
    // assign the same generators to the same keys.
    for (const Registration &registration : registrations)
        pages[QString::fromUtf16(registration.id)] = registration.generator;
}
