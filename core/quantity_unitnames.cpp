// Unit names of quantities: composition (join, divide, powers), analysis
// (exponents, angle terms, names of catalogue units), the two simplifications
// of product names and the printed form; the unit-name classes (bit/byte,
// hertz/becquerel/gray/sievert) and the affine temperature scales.
//
// Every function here is a pure function of its text arguments and of the
// unit catalogue, which never changes at run time.
#include "quantity.h"

#include <QRegularExpression>

#include "glyphs.h"
#include "lookalike.h"
#include "units.h"
#include "unitvalues.h"

namespace {

const QChar SuperMinus(Glyph::superscriptMinus);
const QChar SuperPlus(Glyph::superscriptPlus);
const QChar MiddleDot(Glyph::middleDot);
const QChar Times(Glyph::multiplicationSign);
const QChar DegreeSign(Glyph::degreeSign);
const QChar OrdinalIndicator(Glyph::masculineOrdinal);

// Blanks count as a multiplication sign, so "N m" and "N * m" cut into the same factors. The slash
// is missing here on purpose: callers that split products first turn away quotients with
// hasQuotientOrGrouping.
bool isProductSeparator(QChar c)
{
    return c.isSpace() || c == u'*' || c == MiddleDot || c == Times;
}

// ASCII signs count too, so a name with "s^-1" is refused as a product and stays as written, while
// the superscript minus of "s⁻¹" passes.
bool hasQuotientOrGrouping(const QString &s)
{
    for (QChar c : s) {
        if (c == u'/' || c == u'+' || c == u'-' || c == u'(' || c == u')')
            return true;
    }
    return false;
}

// Index where the trailing run of exponent characters starts (size() when none).
qsizetype exponentRunStart(const QString &s)
{
    qsizetype i = s.size();
    while (i > 0 && isSuperscriptRangeCharacter(s.at(i - 1)))
        --i;
    return i;
}

// Cuts name into terms (maximal runs of term characters, plus '^' when
// caretIsTermCharacter) and calls test on each finished non-empty term until
// it answers true. Returns that answer, else the answer for the last term.
template<typename Test>
bool anyTerm(const QString &name, bool caretIsTermCharacter, Test test)
{
    QString term;
    bool last = false;
    for (QChar c : name) {
        if (Units::isUnitNameCharacter(c) || (caretIsTermCharacter && c == u'^')) {
            term.append(c);
            continue;
        }
        // A run of several separators leaves term empty, so test never sees an empty term.
        if (!term.isEmpty()) {
            last = test(term);
            if (last)
                return true;
            term.clear();
        }
    }
    if (!term.isEmpty())
        return test(term);
    // The name ended in a separator or had no term at all. last is false here, since a true answer
    // has already returned from inside the loop.
    return false;
}

// One factor of a product name with its signed power; a factor written without an exponent has 1.
struct NamePiece
{
    QString base;
    int exponent;
};

// Cuts a plain product name at product separators and splits every piece;
// false when a piece cannot be split.
bool splitProductPieces(const QString &s, QList<NamePiece> *pieces)
{
    Q_ASSERT(pieces);
    QString piece;
    // An empty piece counts as success, so the three separators in "N * m" add no empty factors.
    // Only a piece that splitUnitExponent refuses stops the cut.
    auto flush = [&]() {
        if (piece.isEmpty())
            return true;
        NamePiece p;
        if (!Quantity::splitUnitExponent(piece, &p.base, &p.exponent))
            return false;
        pieces->append(p);
        piece.clear();
        return true;
    };
    for (QChar c : s) {
        if (isProductSeparator(c)) {
            if (!flush())
                return false;
        } else {
            piece.append(c);
        }
    }
    // The last factor has no separator behind it and must be flushed here.
    return flush();
}

// Factors whose exponents cancelled to 0 are left out, so the result can be empty. Both
// simplifications then fall back to the trimmed input, as an empty name would mean no unit.
QString joinPieces(const QList<NamePiece> &pieces)
{
    QStringList parts;
    for (const NamePiece &p : pieces) {
        if (p.exponent != 0)
            parts.append(Quantity::superscriptUnitPower(p.base, p.exponent));
    }
    return parts.join(MiddleDot);
}

// Look-alike characters of an alternative symbol as the temperature and
// name tests compare them.
QString unifyLookalikes(QString s)
{
    s.replace(QChar(Glyph::ohmSign), QChar(Glyph::greekCapitalOmega));
    s.replace(QChar(Glyph::greekSmallMu), QChar(Glyph::microSign));
    s.replace(OrdinalIndicator, DegreeSign);
    s.replace(QChar(Glyph::ringAbove), DegreeSign);
    return s.trimmed();
}

const RealNumber &kelvinOffset()
{
    // Built from text so that no binary rounding of 273.15 enters the value. The local static is
    // constructed on first use, which keeps it independent of the initialisation order of other
    // globals.
    static const RealNumber value("273.15");
    return value;
}

const RealNumber &five()
{
    static const RealNumber value(5);
    return value;
}

const RealNumber &nine()
{
    static const RealNumber value(9);
    return value;
}

const RealNumber &thirtyTwo()
{
    static const RealNumber value(32);
    return value;
}

} // namespace

// ---- composition ---------------------------------------------------------------------

QString Quantity::joinUnitNames(const QString &a, const QString &b)
{
    // The blank put between the names is itself a product separator, so splitProductPieces can cut
    // the result again.
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    if (x.isEmpty())
        return y;
    if (y.isEmpty())
        return x;
    return x + u' ' + y;
}

// An empty numerator names the reciprocal unit: "1 / b".
QString Quantity::divideUnitNames(const QString &a, const QString &b)
{
    const QString x = a.trimmed();
    QString y = b.trimmed();
    if (y.isEmpty())
        return x;
    // A divisor of several factors needs brackets: "J" by "kg K" gives "J / (kg K)", where "J / kg
    // K" could be read as dividing by kg alone. Both names are trimmed, so a blank found here lies
    // inside the divisor.
    for (QChar c : y) {
        if (c == u' ' || c == u'*' || c == MiddleDot || c == Times || c == u'/') {
            y = u'(' + y + u')';
            break;
        }
    }
    return (x.isEmpty() ? QStringLiteral("1") : x) + QStringLiteral(" / ") + y;
}

QString Quantity::superscriptUnitPower(const QString &name, int n)
{
    if (n == 1)
        return name;
    QString result = name;
    if (n < 0)
        result.append(SuperMinus);
    // The sign is dropped in 64 bits because the negative of INT_MIN does not fit an int.
    const QString decimal = QString::number(n < 0 ? -qint64(n) : qint64(n));
    for (QChar d : decimal)
        result.append(superscriptDigit(d.unicode() - u'0'));
    return result;
}

QString Quantity::perSecondUnitName(const QString &name, const EngineContext &engine)
{
    const QString second = Units::unitIdentifier(1);
    // The superscript form stays a pure product that the simplifications below can still work on;
    // the quotient form contains a slash, and they leave it as it is.
    if (engine.superscriptExponents())
        return joinUnitNames(name, second + SuperMinus + superscriptDigit(1));
    return divideUnitNames(name, second);
}

// ---- analysis ---------------------------------------------------------------------------

bool Quantity::splitUnitExponent(const QString &term, QString *base, int *exponent)
{
    // The outputs are written only on success, so a caller's variables keep their values when a
    // term is refused.
    if (!base || !exponent)
        return false;
    const QString t = term.trimmed();
    if (t.isEmpty())
        return false;
    QString b;
    int e = 1;
    // A trailing superscript run takes precedence; a caret is looked for only when there is none.
    const qsizetype run = exponentRunStart(t);
    if (run < t.size()) {
        qsizetype i = run;
        bool negative = false;
        // One sign is accepted, and only at the front of the run. A sign with no digits after it
        // is refused just below.
        if (t.at(i) == SuperMinus || t.at(i) == SuperPlus) {
            negative = t.at(i) == SuperMinus;
            ++i;
        }
        if (i == t.size())
            return false;
        QString ascii;
        for (; i < t.size(); ++i) {
            const int d = superscriptDigitValue(t.at(i));
            if (d < 0)
                return false;
            ascii.append(QChar(u'0' + d));
        }
        bool ok = false;
        // toInt fails for digits beyond INT_MAX, so the negation below cannot overflow.
        const int value = ascii.toInt(&ok, 10);
        if (!ok)
            return false;
        b = t.left(run).trimmed();
        e = negative ? -value : value;
    } else {
        // "m^2" gives base "m" and exponent 2, and toInt also takes a sign, as in "s^-1". A caret
        // at the very end is not read as an exponent: it stays in the base, with exponent 1.
        const qsizetype caret = t.lastIndexOf(u'^');
        if (caret >= 0 && caret + 1 < t.size()) {
            bool ok = false;
            const int value = t.mid(caret + 1).trimmed().toInt(&ok, 10);
            if (!ok)
                return false;
            b = t.left(caret).trimmed();
            e = value;
        } else {
            b = t;
        }
    }
    // An exponent without a base, such as "²" or "^2", is no term.
    if (b.isEmpty())
        return false;
    *base = b;
    *exponent = e;
    return true;
}

bool containsAngleUnitTerm(const QString &name)
{
    if (name.isEmpty())
        return false;
    return anyTerm(name, false, [](const QString &term) {
        QString t = term.trimmed();
        // Superscripts are stripped without being parsed, so even a malformed exponent does not
        // hide the angle unit before it.
        while (!t.isEmpty() && isSuperscriptRangeCharacter(t.back()))
            t.chop(1);
        return !t.isEmpty() && Units::isAngleUnitName(t);
    });
}

namespace {

// An angle term with degree spellings rewritten as "deg"; empty when the
// term is not an angle unit.
QString rewriteAngleTerm(const QString &term)
{
    const QString t = term.trimmed();
    if (t.isEmpty())
        return QString();
    // The exponent text is carried over unchanged; only the base is compared and rewritten.
    const qsizetype run = exponentRunStart(t);
    const QString exponent = t.mid(run);
    const QString base = t.left(run).trimmed();
    if (!Units::isAngleUnitName(base))
        return QString();
    const QString degree = Units::unitIdentifier(42);
    if (base.startsWith(DegreeSign))
        return Units::degreeAlias() + base.mid(1) + exponent;
    if (base.startsWith(degree)) {
        // A letter straight after the degree name means a longer word that merely begins with it,
        // so that base is kept. Otherwise only the leading name is replaced and the rest stays.
        const QString rest = base.mid(degree.size());
        if (!rest.isEmpty() && rest.at(0).isLetter())
            return base + exponent;
        return Units::degreeAlias() + rest + exponent;
    }
    return base + exponent;
}

} // namespace

QString firstAngleUnitTerm(const QString &name)
{
    if (name.isEmpty())
        return QString();
    QString found;
    // The answer of anyTerm is not needed: each tested term overwrites found, so it ends as the
    // first angle term, or empty when the last term was none either.
    anyTerm(name, false, [&found](const QString &term) {
        found = rewriteAngleTerm(term);
        return !found.isEmpty();
    });
    return found;
}

bool Quantity::unitNameHasAngleUnit(const QString &name)
{
    if (name.isEmpty())
        return false;
    // The caret belongs to the term here, so that "rad^2" reaches splitUnitExponent in one piece.
    // A term that cannot be split counts as no angle.
    return anyTerm(name, true, [](const QString &term) {
        QString base;
        int exponent = 0;
        return splitUnitExponent(term, &base, &exponent) && Units::isAngleUnitName(base);
    });
}

// Comparison is exact and case-sensitive. Only the catalogue's alternatives are unified, not name,
// so the caller must pass a trimmed name with its look-alike characters already replaced.
bool isNameOfUnit(const QString &name, int unitId)
{
    if (name == Units::unitSymbol(unitId))
        return true;
    if (name == Units::unitIdentifier(unitId))
        return true;
    const QList<QString> alternatives = Units::alternativeSymbols(unitId);
    for (const QString &alternative : alternatives) {
        if (name == unifyLookalikes(alternative))
            return true;
    }
    return false;
}

// ---- simplification ---------------------------------------------------------------------

QString Quantity::simplifyRepeatedUnitTerms(const QString &name)
{
    // Adds up the exponents of equal bases: "m s m" becomes "m²·s". Bases are compared as text, so
    // a symbol and the full name of the same unit stay separate factors.
    const QString s = name.trimmed();
    if (s.isEmpty() || hasQuotientOrGrouping(s))
        return s;
    QList<NamePiece> pieces;
    if (!splitProductPieces(s, &pieces))
        return name;
    QList<NamePiece> totals;
    for (const NamePiece &p : pieces) {
        bool merged = false;
        for (NamePiece &t : totals) {
            if (t.base == p.base) {
                // Summed in 64 bits so that the range check sees the true value.
                const qint64 sum = qint64(t.exponent) + p.exponent;
                if (sum > INT_MAX || sum < INT_MIN)
                    return name; // an exponent beyond int cannot be written
                t.exponent = int(sum);
                merged = true;
                break;
            }
        }
        // New bases are appended, so factors keep the order of their first appearance.
        if (!merged)
            totals.append(p);
    }
    // "m m⁻¹" cancels to nothing and is returned as it was written.
    const QString joined = joinPieces(totals);
    return joined.isEmpty() ? s : joined;
}

// Takes as many whole joules (kg·m²·s⁻²) out of the product as it holds, but only if the name also
// has an angle term. For "kg m² s⁻² rad⁻¹", q is 1, the kilogram, metre and second exponents all
// become 0, and the joule symbol remains beside "rad⁻¹".
QString Quantity::simplifyJouleUnitName(const QString &name)
{
    const QString s = name.trimmed();
    if (s.isEmpty() || !unitNameHasAngleUnit(s) || hasQuotientOrGrouping(s))
        return s;
    QList<NamePiece> pieces;
    if (!splitProductPieces(s, &pieces))
        return name;
    if (pieces.size() < 2)
        return s;
    const QString squareMetre = Units::unitIdentifier(37);
    const QString cubicMetre = Units::unitIdentifier(30);
    const QString metre = Units::unitIdentifier(2);
    // Area and volume units become powers of the metre so that the search below finds them: a
    // square metre with exponent 1 turns into metre with exponent 2. The pieces are a local copy,
    // so each later "return s" discards this rewriting.
    for (NamePiece &p : pieces) {
        const int factor = p.base == squareMetre ? 2 : p.base == cubicMetre ? 3 : 1;
        if (factor == 1)
            continue;
        const qint64 scaled = qint64(p.exponent) * factor;
        if (scaled > INT_MAX || scaled < INT_MIN)
            return s; // such an exponent cannot be written
        p.base = metre;
        p.exponent = int(scaled);
    }
    const QString kilogram = Units::unitIdentifier(3);
    const QString kilogramSymbol = Units::unitSymbol(3);
    const QString metreSymbol = Units::unitSymbol(2);
    const QString second = Units::unitIdentifier(1);
    const QString secondSymbol = Units::unitSymbol(1);
    // -1 means not found. Only the first factor of each kind is used, so "m m" does not count as
    // m²; repeated terms have to be merged beforehand for that.
    qsizetype kg = -1, m = -1, sec = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &b = pieces.at(i).base;
        if (kg < 0 && (b == kilogram || b == kilogramSymbol))
            kg = i;
        else if (m < 0 && (b == metre || b == metreSymbol))
            m = i;
        else if (sec < 0 && (b == second || b == secondSymbol))
            sec = i;
    }
    // The exponent of the second may have any value, because the remainder is carried along: s⁻³
    // leaves s⁻¹ beside one joule. The metre needs at least 2, or no whole joule fits.
    if (kg < 0 || m < 0 || sec < 0 || pieces.at(kg).exponent <= 0 || pieces.at(m).exponent <= 1)
        return s;
    // The scarcer of the two sets the count: with kg² and m⁵, q is min(2, 5 / 2) = 2, which leaves
    // one metre over.
    const int q = qMin(pieces.at(kg).exponent, pieces.at(m).exponent / 2);
    pieces[kg].exponent -= q;
    pieces[m].exponent -= 2 * q;
    if (qint64(pieces.at(sec).exponent) + 2 * qint64(q) > INT_MAX)
        return s;
    pieces[sec].exponent += 2 * q;
    // A joule already in the name absorbs the new ones instead of appearing twice.
    const QString joule = Units::unitSymbol(13);
    bool found = false;
    for (NamePiece &p : pieces) {
        if (p.base == joule) {
            if (qint64(p.exponent) + q > INT_MAX)
                return s;
            p.exponent += q;
            found = true;
            break;
        }
    }
    // The joule takes the kilogram's place, before whatever is left of it. This can shift the
    // indices m and sec, which must not be used after this point.
    if (!found)
        pieces.insert(kg, NamePiece{ joule, q });
    const QString joined = joinPieces(pieces);
    return joined.isEmpty() ? s : joined;
}

// The steps depend on their order: a lone degree is settled first, degree signs in compounds
// become a word, joules are collected, and only then are blanks turned into dots, judged on the
// simplified name.
QString Quantity::prettyUnitName(const QString &name)
{
    QString s = name.trimmed();
    if (s.isEmpty())
        return s;
    // formatInOwnUnit compares with exactly this sign to attach it to the number without a blank.
    if (Units::unitId(s) == 42)
        return QString(DegreeSign);
    // Blanks alone do not make a name compound, so a degree sign in a purely blank-separated name
    // is kept.
    const bool compound = s.contains(u'*') || s.contains(MiddleDot) || s.contains(Times)
        || s.contains(u'/');
    if (compound && (s.contains(DegreeSign) || s.contains(OrdinalIndicator))) {
        s.replace(OrdinalIndicator, DegreeSign);
        s.replace(QString(DegreeSign), Units::degreeAlias());
    }
    s = simplifyJouleUnitName(s);
    // A name with an operator or brackets keeps its blanks, so "J / kg" is not given dots around
    // the slash.
    const bool plain = !s.contains(u'*') && !s.contains(MiddleDot) && !s.contains(Times)
        && !hasQuotientOrGrouping(s) && !s.contains(QStringLiteral("->"))
        && !s.contains(QChar(Glyph::rightArrow));
    if (plain) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        // A whole run of blanks becomes one dot.
        s.replace(blanks, QString(MiddleDot));
    }
    return s;
}

// ---- unit-name classes and temperature scales ----------------------------------------

int Quantity::informationUnitKind(const QString &name)
{
    // Gives 2 for bytes, 1 for bits and 0 for neither. Only the ending is tested, so prefixed
    // names such as "kB" or "Mbit" are recognised without a list of prefixes. One enclosing pair
    // of brackets is ignored.
    QString s = name.trimmed();
    if (s.size() > 2 && s.startsWith(u'(') && s.endsWith(u')'))
        s = s.mid(1, s.size() - 2).trimmed();
    if (s.isEmpty())
        return 0;
    // Case decides only for the single letters, "B" for byte and "b" for bit; the written-out
    // words match in any case.
    if (s.endsWith(QStringLiteral("byte"), Qt::CaseInsensitive) || s.back() == u'B')
        return 2;
    if (s.endsWith(QStringLiteral("bit"), Qt::CaseInsensitive) || s.back() == u'b')
        return 1;
    return 0;
}

// The name is normalised before the catalogue lookup; any unit other than these four gives 0.
int Quantity::namedUnitClass(const QString &name)
{
    switch (Units::unitId(Units::normalizedUnitName(name))) {
    case 10: return 1;
    case 26: return 2;
    case 27: return 3;
    case 28: return 4;
    default: return 0;
    }
}

// Gives 1 for Celsius, 2 for Fahrenheit and 0 for any other name. These numbers are the scale
// argument of kelvinFromScale.
int Quantity::affineTemperatureScale(const QString &name)
{
    // isNameOfUnit compares the name as given, so look-alike characters have to be replaced first.
    const QString s = replaceLookalikeUnitCharacters(name).trimmed();
    if (s.isEmpty())
        return 0;
    if (isNameOfUnit(s, 23))
        return 1;
    if (isNameOfUnit(s, 66))
        return 2;
    return 0;
}

bool Quantity::affineTemperatureValue(RealNumber *value, int *scale) const
{
    // Needs a display unit and a value that is real or nearly so, since only the real part is
    // converted. On failure neither output is written; scale may be null.
    if (!value || !hasUnit() || !m_numericValue.isNearReal())
        return false;
    const int s = affineTemperatureScale(m_unitName);
    if (s == 0)
        return false;
    // The stored value is in kelvin: 300 gives 26.85 in Celsius, and 26.85 * 9 / 5 + 32 = 80.33 in
    // Fahrenheit.
    const RealNumber celsius = m_numericValue.re - kelvinOffset();
    *value = s == 1 ? celsius : celsius * (nine() / five()) + thirtyTwo();
    if (scale)
        *scale = s;
    return true;
}

// The inverse of affineTemperatureValue: 32 on scale 2 becomes 0 * 5 / 9 + 273.15 = 273.15 kelvin.
// Scale 0 must be ruled out by the caller; without assertions it would be computed as Fahrenheit.
ComplexNumber Quantity::kelvinFromScale(const RealNumber &t, int scale)
{
    Q_ASSERT(scale == 1 || scale == 2);
    if (scale == 1)
        return ComplexNumber(t + kelvinOffset());
    return ComplexNumber((t - thirtyTwo()) * (five() / nine()) + kelvinOffset());
}

// The factor applies to the reading on its own scale, not to the kelvin value: 20 degrees Celsius
// times 2 gives 40 degrees, stored as 313.15, whereas doubling the kelvin value would give 586.3.
bool Quantity::scaledAffineTemperature(const RealNumber &factor, ComplexNumber *out) const
{
    RealNumber t;
    int scale = 0;
    if (!out || !affineTemperatureValue(&t, &scale))
        return false;
    *out = kelvinFromScale(t * factor, scale);
    return true;
}
