// Unit notation: term-by-term rewriting of unit expressions to symbols and
// the merging of repeated terms into powers.
#include "unitnotation.h"

#include <climits>

#include <QHash>
#include <QList>
#include <QStringList>

#include "composedunitname.h"
#include "glyphs.h"
#include "quantity.h"
#include "units.h"

namespace UnitNotation {

namespace {

// Ids of the unit table in units.h; angleWordOf pairs them by position with the words it returns,
// so the ids and the words must stay in the same order.
constexpr int degreeId = 42;
constexpr int arcminuteId = 43;
constexpr int arcsecondId = 44;

const QChar middleDot(Glyph::middleDot);
const QChar multiplicationSign(Glyph::multiplicationSign);

bool isProductSign(QChar c)
{
    return c == QLatin1Char('*') || c == middleDot || c == multiplicationSign;
}

// The ASCII word of the degree, arcminute or arcsecond, with its symbol.
struct AngleWord
{
    // Empty when the term is not one of the three angle units, which is what
    // symbolicUnitExpression tests.
    QString word;
    QString symbol;
};

AngleWord angleWordOf(const QString &base)
{
    static const int ids[3] = {degreeId, arcminuteId, arcsecondId};
    static const QString words[3] = {QStringLiteral("deg"), QStringLiteral("arcmin"),
                                     QStringLiteral("arcsec")};
    // The normalised lookup ignores case and one enclosing pair of parentheses. A base that this
    // index does not hold (id 0) still matches below when it is exactly the unit's symbol.
    const int id = Units::unitId(Units::normalizedUnitName(base));
    for (int k = 0; k < 3; ++k) {
        if (id == ids[k] || (id == 0 && base == Units::unitSymbol(ids[k])))
            return AngleWord{words[k], Units::unitSymbol(ids[k])};
    }
    return AngleWord();
}

// The terms of a plain product or quotient with their summed exponents, in
// order of first appearance.
struct TermList
{
    struct Term
    {
        QString base;
        qint64 exponent; // sums of int exponents, so that no sum can overflow
    };
    QList<Term> terms;
    // Position in terms of each base, kept in step with terms so that a repeated base is found
    // without a search.
    QHash<QString, int> index;
    // Set at the first repeated base; while it is false, mergeRepeatedTerms hands back its input
    // as typed.
    bool merged = false;
};

} // namespace

// Adds one term of mergeRepeatedTerms, negated after a "/".
static void addTerm(TermList &list, const QString &term, bool negate)
{
    int baseLength = int(term.size());
    bool found = false;
    const int value = parseSuperscriptExponent(term, &baseLength, &found);
    // A suffix that cannot be read leaves found false, so the whole term, suffix included, becomes
    // a base with exponent 1.
    qint64 exponent = found ? value : 1;
    if (negate)
        exponent = -exponent;
    const QString base = term.left(found ? baseLength : term.size());
    if (base.isEmpty())
        return;
    const auto it = list.index.constFind(base);
    if (it != list.index.constEnd()) {
        list.terms[it.value()].exponent += exponent;
        list.merged = true;
    } else {
        // Inserted before the append, while the list size is still the position the new term will
        // get.
        list.index.insert(base, int(list.terms.size()));
        list.terms.append(TermList::Term{base, exponent});
    }
}

QString symbolicUnitExpression(const QString &expression)
{
    if (expression.isEmpty())
        return expression;
    const bool compound = expression.contains(QLatin1Char('*')) || expression.contains(middleDot)
                          || expression.contains(multiplicationSign)
                          || expression.contains(QLatin1Char('/'));
    QString text = expression;
    // In a compound expression the angle signs become words before the text is cut into terms, so
    // the lookups below see the words. A lone "°" or "′" is left as it is.
    if (compound) {
        text.replace(QChar(Glyph::degreeSign), QStringLiteral("deg"));
        text.replace(QChar(Glyph::prime), QStringLiteral("arcmin"));
        text.replace(QChar(Glyph::doublePrime), QStringLiteral("arcsec"));
    }

    QString out;
    qsizetype k = 0;
    while (k < text.size()) {
        if (!Units::isUnitNotationCharacter(text.at(k))) {
            out.append(text.at(k));
            ++k;
            continue;
        }
        // The character at k belongs to a term, so end moves at least one past it and the outer
        // loop makes progress.
        qsizetype end = k;
        while (end < text.size() && Units::isUnitNotationCharacter(text.at(end)))
            ++end;
        const QString term = text.mid(k, end - k);
        k = end;

        const int suffix = superscriptSuffixStart(term);
        const QString base = term.left(suffix);
        QString symbolic = unitTermToSymbol(term);
        const AngleWord angle = angleWordOf(base);
        // A lone angle unit without an exponent keeps its symbol. With an exponent, "degree²"
        // gives "°²"; the leading symbol is cut off and "deg" put before the rest, giving "deg²".
        if (!angle.word.isEmpty() && (compound || suffix < term.size())) {
            QString rest;
            if (!angle.symbol.isEmpty() && symbolic.startsWith(angle.symbol))
                rest = symbolic.mid(angle.symbol.size());
            else if (symbolic.startsWith(angle.word))
                rest = symbolic.mid(angle.word.size());
            symbolic = angle.word + rest;
        }
        out.append(symbolic);
    }
    // Merging comes after the rewriting so that different spellings of one unit share a base:
    // "metre*m" becomes "m*m" and then "m²".
    return compound ? mergeRepeatedTerms(out) : out;
}

QString unitTermToSymbol(const QString &term)
{
    const QString trimmed = term.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    const int split = superscriptSuffixStart(trimmed);
    const QString base = trimmed.left(split);
    const QString suffix = trimmed.mid(split);

    // The complete spelling is tried before any prefix is split off. For "kilometre²" the suffix
    // "²" is set aside, "kilometre" has no symbol of its own because its value is not that of the
    // metre, and "kilo" plus "metre" then give "km²".
    const QString plain = unprefixedUnitSymbol(base);
    if (!plain.isEmpty())
        return plain + suffix;
    for (const QList<Units::Prefix> *table : {&Units::siPrefixTable(), &Units::binaryPrefixes()}) {
        for (const Units::Prefix &prefix : *table) {
            if (prefix.name.isEmpty() || !base.startsWith(prefix.name))
                continue;
            // An unrecognised remainder does not end the search; later prefixes, the binary ones
            // last, are still tried.
            const QString symbol = unprefixedUnitSymbol(base.mid(prefix.name.size()));
            if (!symbol.isEmpty())
                return prefix.symbol + symbol + suffix;
        }
    }
    return trimmed;
}

QString unprefixedUnitSymbol(const QString &spelling)
{
    if (!Units::hasUnitName(spelling))
        return QString();
    // Unregistered spellings return before this point, so arbitrary input cannot grow the cache.
    // Registered spellings without a symbol are stored too, as an empty string.
    thread_local QHash<QString, QString> cache;
    const auto it = cache.constFind(spelling);
    if (it != cache.constEnd())
        return it.value();

    QString symbol;
    const int id = Units::unitId(Units::normalizedUnitName(spelling));
    if (id != 0) {
        Quantity spelled;
        Quantity named;
        // The id comes from a lower-cased key, so spellings that differ only in case share it:
        // "Pa" and "pA" both become "pa". Comparing dimension and number with the unit's own value
        // rejects such mix-ups, and prefixed spellings as well.
        if (Units::findUnit(spelling, &spelled) && Units::findUnit(Units::unitIdentifier(id), &named)
            && Quantity::sameDimension(spelled, named)
            && spelled.numericValue() == named.numericValue())
            symbol = Units::unitSymbol(id);
    }
    cache.insert(spelling, symbol);
    return symbol;
}

QString mergeRepeatedTerms(const QString &expression)
{
    // The scan below is flat and knows no grouping, so it could not apply a "/" to a whole
    // bracket.
    if (expression.isEmpty() || expression.contains(QLatin1Char('('))
        || expression.contains(QLatin1Char(')')))
        return expression;

    TermList list;
    // A "/" negates only the next term: "m/s·m" counts m as 1 + 1 and s as -1, giving "m²/s".
    bool negate = false;
    QString current;
    for (QChar c : expression) {
        const bool slash = c == QLatin1Char('/');
        if (!c.isSpace() && !isProductSign(c) && !slash) {
            current.append(c);
            continue;
        }
        if (!current.isEmpty()) {
            addTerm(list, current, negate);
            current.clear();
            negate = false;
        }
        // A blank separates terms but leaves negate alone, so the slash in "N / s" still reaches
        // s.
        if (slash)
            negate = true;
        else if (isProductSign(c))
            negate = false;
    }
    // The last term has no separator after it, so the loop has not added it yet.
    current = current.trimmed();
    if (!current.isEmpty())
        addTerm(list, current, negate);

    if (!list.merged)
        return expression;
    // A power beyond the int range cannot be written; such text stays as typed.
    for (const TermList::Term &t : list.terms) {
        // The lower limit is -INT_MAX rather than INT_MIN because the exponent is negated and then
        // narrowed to int below.
        if (t.exponent > INT_MAX || t.exponent < -qint64(INT_MAX))
            return expression;
    }

    QStringList numerator;
    QStringList denominator;
    for (const TermList::Term &t : list.terms) {
        if (t.exponent > 0)
            numerator.append(t.base + superscriptNumber(int(t.exponent)));
        else if (t.exponent < 0)
            denominator.append(t.base + superscriptNumber(int(-t.exponent)));
    }
    // Terms whose exponents sum to 0 enter neither list, so "m/m" ends here as "1".
    if (numerator.isEmpty() && denominator.isEmpty())
        return QStringLiteral("1");
    if (denominator.isEmpty())
        return numerator.join(middleDot);
    const QString top = numerator.isEmpty() ? QStringLiteral("1") : numerator.join(middleDot);
    // Several denominator terms need brackets, since a "/" reaches only one term: "m*m/s/A"
    // becomes "m²/(s·A)". Given that result again, the function returns it unchanged.
    const QString bottom = denominator.size() == 1
                               ? denominator.first()
                               : QLatin1Char('(') + denominator.join(middleDot) + QLatin1Char(')');
    return top + QLatin1Char('/') + bottom;
}

int superscriptSuffixStart(const QString &term)
{
    // Scans backwards from the end; a term made up entirely of superscript characters gives 0,
    // hence an empty base.
    int start = int(term.size());
    while (start > 0 && isSuperscriptRangeCharacter(term.at(start - 1)))
        --start;
    return start;
}

int parseSuperscriptExponent(const QString &term, int *baseLength, bool *found)
{
    Q_ASSERT(baseLength && found);
    *found = false;
    *baseLength = int(term.size());
    if (term.isEmpty())
        return 0;
    const int start = superscriptSuffixStart(term);
    if (start == term.size())
        return 1;
    int value = 0;
    if (!Units::readSuperscriptInteger(term, start, &value))
        return 0;
    *found = true;
    *baseLength = start;
    return value;
}

QString superscriptNumber(int n)
{
    // An exponent of 1 is not written. Callers pass the magnitude, as the sign is expressed by the
    // side of the "/".
    if (n <= 1)
        return QString();
    QString out;
    for (QChar ch : QString::number(n))
        out.append(superscriptDigit(ch.unicode() - '0'));
    return out;
}

} // namespace UnitNotation
