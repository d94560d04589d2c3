// Composed unit names: factoring a dimension into named SI units and base
// units, the coulomb-joule alternative, and the two written styles.
#include "composedunitname.h"

#include <algorithm>

#include <QRegularExpression>

#include "glyphs.h"
#include "realmath.h"
#include "unitvalues.h"

namespace Units {

namespace {

const QChar superscriptMinus(Glyph::superscriptMinus);
const QChar superscriptPlus(Glyph::superscriptPlus);
const QChar middleDot(Glyph::middleDot);

// Map equality walks both maps in ascending id order with rational equality.
const Quantity::Dimension &perTimeDimension()
{
    static const Quantity::Dimension d = makeDimension({{Quantity::Time, -1}});
    return d;
}

const Quantity::Dimension &perMassDoseDimension()
{
    static const Quantity::Dimension d =
        makeDimension({{Quantity::Length, 2}, {Quantity::Time, -2}});
    return d;
}

bool isInteger(const Rational &r)
{
    // An exponent counts as an integer only when its denominator is stored as 1, so the test
    // relies on the fraction being held in lowest terms.
    return r.denominator == 1;
}

Rational exponentIn(const Quantity::Dimension &d, int id)
{
    // A dimension missing from the map reads as exponent zero, which passes the integer tests in
    // composeUnitName.
    return d.value(id, Rational(0, 1));
}

// The term list written in style 's' or 'f'.
QString writeTerms(const QList<UnitTerm> &terms, char style)
{
    // Style 's' turns metre with exponent 1 and second with exponent -2 into "metre·second⁻²"; any
    // other style takes the fraction form below and gives "metre/second²".
    if (style == 's') {
        QStringList parts;
        for (const UnitTerm &t : terms)
            parts.append(t.name + superscriptExponent(t.exponent));
        return parts.join(middleDot);
    }
    QStringList positive;
    QStringList negative;
    // Negative terms are collected twice: with the sign flipped for use after a slash, and as they
    // stand for a name that has no numerator.
    QStringList negativeAsWritten;
    for (const UnitTerm &t : terms) {
        if (t.exponent > Rational(0, 1)) {
            positive.append(t.name + superscriptExponent(t.exponent));
        } else if (t.exponent < Rational(0, 1)) {
            negative.append(t.name + superscriptExponent(Rational(0, 1) - t.exponent));
            negativeAsWritten.append(t.name + superscriptExponent(t.exponent));
        }
    }
    // A slash needs terms on both sides. Two or more denominator terms are put in parentheses, as
    // in "joule/(kilogram·kelvin)", so that the slash covers them all.
    if (!positive.isEmpty() && !negative.isEmpty()) {
        const QString denominator = negative.size() == 1
                                        ? negative.first()
                                        : QLatin1Char('(') + negative.join(middleDot) + QLatin1Char(')');
        return positive.join(middleDot) + QLatin1Char('/') + denominator;
    }
    if (!positive.isEmpty())
        return positive.join(middleDot);
    // With nothing above the slash the signs stay in the exponents, so a lone second with exponent
    // -1 reads "second⁻¹". An empty term list gives an empty string.
    return negativeAsWritten.join(middleDot);
}

} // namespace

const QList<PreferredUnit> &factorUnits()
{
    static const QList<PreferredUnit> units = [] {
        // The order decides the result, because composeUnitName takes the first unit that fits and
        // then starts again from the front.
        static const int ids[20] = {21, 20, 22, 17, 18, 19, 16, 15, 13, 11,
                                    12, 14, 10, 26, 27, 28, 29, 24, 25, 9};
        QList<PreferredUnit> list;
        for (int id : ids)
            list.append(PreferredUnit{unitIdentifier(id), unitValue(id)});
        return list;
    }();
    return units;
}

QString angleTermName(int kind)
{
    switch (kind) {
    case RadianAngle: return unitIdentifier(8);
    case GradianAngle: return QStringLiteral("gon");
    case TurnAngle: return QStringLiteral("tr");
    // The arcminute and smaller units keep their own ASCII names, so that the
    // name and the unit value (one unit of that kind) agree.
    case ArcminuteAngle: return arcminuteAlias();
    case ArcsecondAngle: return arcsecondAlias();
    case MilliarcsecondAngle: return QStringLiteral("mas");
    case MicroarcsecondAngle: return QStringLiteral("uas");
    default: return degreeAlias();
    }
}

void appendUnitTerm(QList<UnitTerm> &terms, const QString &name, const Rational &exponent)
{
    terms.append(UnitTerm{name, exponent});
}

void appendBaseUnitTerm(QList<UnitTerm> &terms, int baseDimension, const Rational &exponent)
{
    QString name = baseUnitIdentifier(baseDimension);
    if (name.isEmpty())
        name = baseDimensionName(baseDimension);
    if (name.isEmpty())
        name = QStringLiteral("dimension");
    appendUnitTerm(terms, name, exponent);
}

// Builds up to two term lists, one by factoring and one in coulomb and joule, and writes the
// simpler. Only the angle term moves the unit value away from 1; terms added later leave it alone.
// The dimension should hold no zero exponents, since factoring tests for the presence of a key.
void composeUnitName(const Quantity::Dimension &dimension, const AngleContent &angle,
                     bool angleCase, const EngineContext &engine, QString *name,
                     ComplexNumber *value)
{
    Q_ASSERT(name && value);
    QList<UnitTerm> terms;
    ComplexNumber unitValue(1);

    // The angle term of the current unit name, named after its own kind so that
    // the value below is the size of the unit the name says.
    QList<UnitTerm> angleTerms;
    if (angleCase) {
        // Only the numerator is passed to raise below, so the size is right only for an integer
        // exponent.
        Q_ASSERT(isInteger(angle.angleExponent));
        appendUnitTerm(angleTerms, angleTermName(angle.firstAngleKind), angle.angleExponent);
        // NoAngle is sized as a degree because angleTermName falls back to the degree name for it;
        // both must use the same fallback for name and value to agree.
        const int kind = angle.firstAngleKind == NoAngle ? DegreeAngle : angle.firstAngleKind;
        const ComplexNumber size = angleUnitValue(kind, engine.angleUnit).numericValue();
        unitValue = ComplexNumber(RealMath::raise(size.re, angle.angleExponent.numerator));
        terms = angleTerms;
    }

    // Factor the SI units with special names out of the remaining dimension,
    // restarting from the first factor unit after every take.
    Quantity::Dimension remaining = dimension;
    const QList<PreferredUnit> &factors = factorUnits();
    bool took = true;
    while (took) {
        took = false;
        for (const PreferredUnit &factor : factors) {
            const Quantity::Dimension e = factor.value.getDimension();
            // A dimensionless unit would pass the presence test with no key to check and offers no
            // ratio to take out.
            if (e.isEmpty())
                continue;
            // Units of a single dimension, such as hertz, are passed over so that a plain power of
            // time stays in seconds. The unit with id 24 is the one exception.
            if (e.size() == 1 && factor.name != unitIdentifier(24))
                continue;
            bool present = true;
            for (auto it = e.constBegin(); it != e.constEnd(); ++it)
                present = present && remaining.contains(it.key());
            if (!present)
                continue;
            // k is the power of the factor unit to take out, and every dimension of the unit must
            // give the same ratio. For mass 2, length 4, time -4 the joule (1, 2, -2) gives 2 each
            // time, hence joule². With length 3 instead of 4 the ratios are 2, 3/2 and 2, and the
            // joule is refused. A negative k is allowed and puts the unit in the denominator.
            Rational k;
            bool common = true;
            for (auto it = e.constBegin(); it != e.constEnd(); ++it) {
                // Swapping numerator and denominator gives the reciprocal, so the product is the
                // remaining exponent divided by the unit's own.
                const Rational inverse(it.value().denominator, it.value().numerator);
                const Rational q = remaining.value(it.key()) * inverse;
                if (it == e.constBegin())
                    k = q;
                else if (!(q == k))
                    common = false;
            }
            if (!common || k.isZero() || !isInteger(k))
                continue;
            // The test gets the unit's own dimension, not the remaining one, so gray and sievert
            // are refused at any power: length² time⁻² does not tell which of the two is meant.
            if (isKindAmbiguousUnit(factor.name, e))
                continue;
            for (auto it = e.constBegin(); it != e.constEnd(); ++it) {
                const Rational rest = remaining.value(it.key()) - k * it.value();
                // Used-up dimensions are removed rather than stored as zero, since the presence
                // test and the base-unit loops look only at the keys. As k is the full ratio for
                // each key, a take uses up the unit's dimensions, so the map shrinks and the outer
                // loop ends.
                if (rest.isZero())
                    remaining.remove(it.key());
                else
                    remaining.insert(it.key(), rest);
            }
            appendUnitTerm(terms, factor.name, k);
            took = true;
            break;
        }
    }

    // Base-unit terms for what is left, in display order, then any other id.
    const QList<int> &order = baseDimensionDisplayOrder();
    for (int id : order) {
        if (remaining.contains(id))
            appendBaseUnitTerm(terms, id, remaining.value(id));
    }
    for (auto it = remaining.constBegin(); it != remaining.constEnd(); ++it) {
        if (!order.contains(it.key()))
            appendBaseUnitTerm(terms, it.key(), it.value());
    }

    // Coulomb and joule instead, when that is simpler (built from the whole
    // dimension; the angle term, when there is one, stays in front).
    const Rational c = exponentIn(dimension, Quantity::ElectricCurrent);
    const Rational m = exponentIn(dimension, Quantity::Mass);
    const Rational l = exponentIn(dimension, Quantity::Length);
    const Rational t = exponentIn(dimension, Quantity::Time);
    // Without both current and mass there is nothing to express in coulomb and joule. Length and
    // time may be zero.
    if (!c.isZero() && !m.isZero() && isInteger(c) && isInteger(m) && isInteger(l)
        && isInteger(t)) {
        QList<UnitTerm> alternative;
        appendUnitTerm(alternative, unitIdentifier(15), c);
        appendUnitTerm(alternative, unitIdentifier(13), m);
        // A joule is kg·m²·s⁻², so joule^m already brings 2m powers of length, and only the
        // difference is left for the metre.
        const Rational metres = l - Rational(2, 1) * m;
        if (!metres.isZero())
            appendUnitTerm(alternative, unitIdentifier(2), metres);
        // A coulomb is A·s and brings c powers of time, while joule^m brings -2m. For the volt (c
        // = -1, m = 1, l = 2, t = -3) seconds come to -3 + 1 + 2 = 0 and metres to 2 - 2 = 0,
        // leaving joule and coulomb⁻¹.
        const Rational seconds = t - c + Rational(2, 1) * m;
        if (!seconds.isZero())
            appendUnitTerm(alternative, unitIdentifier(1), seconds);
        for (auto it = dimension.constBegin(); it != dimension.constEnd(); ++it) {
            // Ids from Length to ElectricCurrent are taken as covered by the terms above, so this
            // check depends on how those ids are numbered.
            if (it.key() >= Quantity::Length && it.key() <= Quantity::ElectricCurrent)
                continue;
            if (!it.value().isZero())
                appendBaseUnitTerm(alternative, it.key(), it.value());
        }
        // Ties in rank are broken by name, which keeps the written order fixed.
        std::sort(alternative.begin(), alternative.end(), [](const UnitTerm &a, const UnitTerm &b) {
            const int ra = unitTermRank(a);
            const int rb = unitTermRank(b);
            return ra != rb ? ra < rb : a.name < b.name;
        });
        // The angle term is added after sorting so that it stays first, and so that both lists
        // carry it when their complexity is compared.
        alternative = angleTerms + alternative;
        // The comparison is strict: on a tie the factored name stays.
        if (unitNameComplexity(alternative) < unitNameComplexity(terms))
            terms = alternative;
    }

    *name = writeTerms(terms, engine.unitExponentStyle).trimmed();
    *value = unitValue;
}

bool isKindAmbiguousUnit(const QString &name, const Quantity::Dimension &dimension)
{
    const QString lower = name.toLower();
    // The whole name must match, so a composed name that merely contains hertz is not caught.
    if (lower == unitIdentifier(10) || lower == unitIdentifier(26))
        return dimension == perTimeDimension();
    if (lower == unitIdentifier(27) || lower == unitIdentifier(28))
        return dimension == perMassDoseDimension();
    return false;
}

QString superscriptExponent(const Rational &exponent)
{
    const QString s = exponent.toString();
    // There are no superscript forms here for a slash, so one half is written "^(1/2)".
    if (s.contains(QLatin1Char('/')))
        return QStringLiteral("^(") + s + QLatin1Char(')');
    if (s == QLatin1String("1"))
        return QString();
    QString out;
    for (QChar ch : s) {
        if (ch == QLatin1Char('-'))
            out.append(superscriptMinus);
        else if (ch == QLatin1Char('+'))
            out.append(superscriptPlus);
        else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            out.append(superscriptDigit(ch.unicode() - '0'));
        else
            return QLatin1Char('^') + s;
    }
    return out;
}

QString superscriptInteger(int n)
{
    QString out;
    if (n < 0)
        out.append(superscriptMinus);
    // Widening to 64 bits first lets the most negative int be made positive without overflow.
    const QString digits = QString::number(qAbs(static_cast<qint64>(n)));
    for (QChar ch : digits)
        out.append(superscriptDigit(ch.unicode() - '0'));
    return out;
}

int trailingUnitExponent(const QString &term, int *start, bool *found)
{
    Q_ASSERT(start && found);
    *found = false;
    *start = int(term.size());
    if (term.isEmpty())
        return 0;
    // Walks back over the superscript run: for "metre⁻²" a stops at 5, which becomes *start, and
    // the result is -2.
    int a = int(term.size());
    while (a > 0 && isSuperscriptCharacter(term.at(a - 1)))
        --a;
    if (a == term.size()) {
        // The caret form is tried only when the term does not end in a superscript. Text that is
        // no plain integer, as in "metre^(1/2)", counts as no exponent and leaves *start at the
        // length.
        const qsizetype caret = term.lastIndexOf(QLatin1Char('^'));
        if (caret < 0 || caret == term.size() - 1)
            return 0;
        bool ok = false;
        // The sign is converted together with the digits, so the most negative int can be returned
        // here; slashToNegativeExponents checks for it before negating.
        const int n = term.mid(caret + 1).trimmed().toInt(&ok);
        if (!ok)
            return 0;
        *found = true;
        *start = int(caret);
        return n;
    }
    int n = 0;
    if (!readSuperscriptInteger(term, a, &n))
        return 0;
    *found = true;
    *start = a;
    return n;
}

bool readSuperscriptInteger(const QString &term, int from, int *value)
{
    Q_ASSERT(value && from >= 0 && from <= term.size());
    int k = from;
    if (k == term.size())
        return false;
    bool negative = false;
    if (term.at(k) == superscriptMinus || term.at(k) == superscriptPlus) {
        negative = term.at(k) == superscriptMinus;
        ++k;
    }
    if (k == term.size())
        return false;
    QString digits;
    for (; k < term.size(); ++k) {
        const int d = superscriptDigitValue(term.at(k));
        if (d < 0)
            return false;
        digits.append(QLatin1Char(char('0' + d)));
    }
    bool ok = false;
    // Only the magnitude is converted, so applying the sign afterwards cannot overflow. On every
    // failure *value is left untouched.
    const int n = digits.toInt(&ok);
    if (!ok)
        return false;
    *value = negative ? -n : n;
    return true;
}

QString slashToNegativeExponents(const QString &name)
{
    if (!name.contains(QLatin1Char('/')))
        return name;
    // Empty parts are kept so that the first part is the numerator even when the name starts with
    // a slash.
    const QStringList parts = name.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    QString result = parts.first().trimmed();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Each part after the first is a denominator, so "a/b/c" becomes "a b⁻¹ c⁻¹".
    for (qsizetype p = 1; p < parts.size(); ++p) {
        QString part = parts.at(p).trimmed();
        if (part.startsWith(QLatin1Char('(')) && part.endsWith(QLatin1Char(')')) && part.size() > 2)
            part = part.mid(1, part.size() - 2).trimmed();
        const QStringList terms = part.split(blanks, Qt::SkipEmptyParts);
        for (const QString &rawTerm : terms) {
            const QString term = rawTerm.trimmed();
            if (term.isEmpty())
                continue;
            int start = 0;
            bool found = false;
            const int x = trailingUnitExponent(term, &start, &found);
            // The negation of the most negative int does not fit; such a term
            // is written as it stands with "⁻¹".
            const QString written = found && x != INT_MIN
                                        ? term.left(start) + superscriptInteger(-x)
                                        : term + superscriptMinus + superscriptDigit(1);
            // An empty numerator gets no leading blank: "/second" becomes "second⁻¹".
            if (!result.isEmpty())
                result.append(QLatin1Char(' '));
            result.append(written);
        }
    }
    return result;
}

} // namespace Units
