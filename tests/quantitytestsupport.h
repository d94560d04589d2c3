// Shared support for the quantity tests: a compact notation for writing
// expected quantities (scalars with dimensions and display units, lists,
// matrices and error results), a reader for it that builds Quantity values
// directly, and a comparison that reports the first difference as text.
// The reader is independent of the code under test (it never parses through
// the calculator's own number or unit readers). Header-only; everything lives
// in namespace QuantityTestSupport.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "numbererror.h"
#include "quantity.h"

namespace QuantityTestSupport {

// The error code of an expectation: an enumerator name of NumberErrorCode
// ("NumberErrorUndefined") or its number; -1 for any other text.
inline int errorCodeFrom(const QString &text)
{
    // Each spelling is paired with the enumerator itself, so renumbering the enum needs no change
    // here and a renamed enumerator stops the build. An enumerator without a row can still be
    // written as its number.
    static const struct {
        const char *name;
        NumberErrorCode code;
    } codes[] = {
        { "NoNumberError", NoNumberError },
        { "NumberErrorNanOperand", NumberErrorNanOperand },
        { "NumberErrorEvalUnstable", NumberErrorEvalUnstable },
        { "NumberErrorUnderflow", NumberErrorUnderflow },
        { "NumberErrorOverflow", NumberErrorOverflow },
        { "NumberErrorZeroDivide", NumberErrorZeroDivide },
        { "NumberErrorOutOfDomain", NumberErrorOutOfDomain },
        { "NumberErrorOutOfLogicRange", NumberErrorOutOfLogicRange },
        { "NumberErrorEvalBreak", NumberErrorEvalBreak },
        { "NumberErrorNoOperand", NumberErrorNoOperand },
        { "NumberErrorInvalidPrecision", NumberErrorInvalidPrecision },
        { "NumberErrorInvalidParam", NumberErrorInvalidParam },
        { "NumberErrorTooExpensive", NumberErrorTooExpensive },
        { "NumberErrorBadBase", NumberErrorBadBase },
        { "NumberErrorInvalidSign", NumberErrorInvalidSign },
        { "NumberErrorNoDigits", NumberErrorNoDigits },
        { "NumberErrorBadExponent", NumberErrorBadExponent },
        { "NumberErrorExponentOverflow", NumberErrorExponentOverflow },
        { "NumberErrorBufferOverflow", NumberErrorBufferOverflow },
        { "NumberErrorIntegerOverflow", NumberErrorIntegerOverflow },
        { "NumberErrorUnderflowToZero", NumberErrorUnderflowToZero },
        { "NumberErrorWrongArgCount", NumberErrorWrongArgCount },
        { "NumberErrorNotInteger", NumberErrorNotInteger },
        { "NumberErrorDimensionMismatch", NumberErrorDimensionMismatch },
        { "NumberErrorDimensionless", NumberErrorDimensionless },
        { "NumberErrorUndefined", NumberErrorUndefined },
    };
    for (const auto &entry : codes) {
        if (text == QLatin1String(entry.name))
            return entry.code;
    }
    // The whole text has to be an integer: "12" gives 12, while "12x" or an empty text gives -1.
    // The number is not checked against the table.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : -1;
}

// Test notation of quantities (independent of the code under test):
//   scalar  "<re>[|<im>] [L|T|M|I|K|N|J|B<exp>]... [@<unit value>:<name>]"
//           e.g. "3 L @1000:km", "9.81 L T-2", "1|2" (1+2i), "2 L1/2";
//           values may be written a*b or a/b
//   list    "{1;2;3}", matrix "{{1;2};{3;4}}" (elements in scalar notation)
//   error   "nan:<code>", the code an enumerator name of NumberErrorCode
//           (e.g. "nan:NumberErrorDimensionMismatch") or its number
inline Quantity::Dimension dimensionFrom(const QStringList &tokens)
{
    // A letter's place in this string, counted from 1, is its dimension id: L is 1, T is 2, B is
    // 8. Reordering the letters would change what every expectation means.
    static const QString letters = QStringLiteral("LTMIKNJB");
    Quantity::Dimension d;
    for (const QString &t : tokens) {
        // An unknown letter is found at -1 and so gets id 0, which the assertion catches in debug
        // builds. Tokens must not be empty, which the split in q() ensures.
        const int id = letters.indexOf(t.at(0)) + 1;
        Q_ASSERT(id > 0);
        // What follows the letter is the exponent, and a bare letter means 1: "T-2" gives "-2",
        // "L" gives "1".
        const QString e = t.mid(1).isEmpty() ? QStringLiteral("1") : t.mid(1);
        const int slash = e.indexOf(u'/');
        // "L1/2" becomes Rational(1, 2). Text that toInt cannot read counts as 0.
        const Rational r = slash < 0 ? Rational(e.toInt()) : Rational(e.left(slash).toInt(), e.mid(slash + 1).toInt());
        // Zero exponents are left out, so "L0" reads as dimensionless and compares equal to a
        // quantity with no entry for L.
        if (!r.isZero())
            d.insert(id, r);
    }
    return d;
}

inline RealNumber real(const QString &text)
{
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid while the number is read.
    return RealNumber(text.trimmed().toLatin1().constData());
}

inline ComplexNumber complexFrom(const QString &text)
{
    // The operator split first binds loosest: "*", then "/", then "|". So "1|2*3" is (1+2i)*3.
    // Each split is at the first occurrence and the right side recurses, so "8/4/2" is 8/(4/2) =
    // 4, not 1.
    const int star = text.indexOf(u'*');
    if (star >= 0)
        return complexFrom(text.left(star)) * complexFrom(text.mid(star + 1));
    const int slash = text.indexOf(u'/');
    if (slash >= 0)
        return complexFrom(text.left(slash)) / complexFrom(text.mid(slash + 1));
    const int bar = text.indexOf(u'|');
    if (bar < 0)
        return ComplexNumber(real(text));
    return ComplexNumber(real(text.left(bar)), real(text.mid(bar + 1)));
}

inline QList<QString> splitTop(const QString &inner)
{
    // Splits only at semicolons outside inner braces: "{1;2};{3;4}" gives "{1;2}" and "{3;4}",
    // whose own semicolons are left for a second call.
    QList<QString> parts;
    int depth = 0;
    QString current;
    for (QChar c : inner) {
        if (c == u'{')
            ++depth;
        else if (c == u'}')
            --depth;
        if (c == u';' && depth == 0) {
            parts.append(current.trimmed());
            current.clear();
        } else {
            current.append(c);
        }
    }
    // Blank input gives no parts at all, so "{}" is an empty list. After a semicolon the last part
    // is kept even when empty, so "1;" gives two parts.
    if (!current.trimmed().isEmpty() || !parts.isEmpty())
        parts.append(current.trimmed());
    return parts;
}

inline Quantity q(const QString &notation)
{
    const QString s = notation.trimmed();
    if (s.startsWith(u'{')) {
        // Drops the first and last characters without looking at the last one, so the notation
        // must end with its closing brace.
        const QList<QString> parts = splitTop(s.mid(1, s.size() - 2));
        // The first part alone decides between matrix and list; in a matrix every part must
        // therefore be a braced row.
        if (!parts.isEmpty() && parts.first().startsWith(u'{')) {
            QList<QList<Quantity>> rows;
            for (const QString &p : parts) {
                QList<Quantity> row;
                for (const QString &e : splitTop(p.mid(1, p.size() - 2)))
                    row.append(q(e));
                rows.append(row);
            }
            return Quantity::fromRows(rows);
        }
        QList<Quantity> elements;
        for (const QString &p : parts)
            elements.append(q(p));
        return Quantity::fromList(elements);
    }
    if (s.startsWith(QStringLiteral("nan:")))
        return Quantity::nanWithError(errorCodeFrom(s.mid(4)));
    // The unit is cut off before the split at spaces, so its name may hold spaces: "3 L @1000:km"
    // leaves "3 L" as the body and "1000:km" as the unit.
    QString body = s;
    QString unitPart;
    const int at = s.indexOf(u'@');
    if (at >= 0) {
        body = s.left(at).trimmed();
        unitPart = s.mid(at + 1);
    }
    // The first token is the number, so it must be present and written without spaces ("1|2",
    // "3*4"). takeFirst removes it, and what remains are dimension tokens only.
    QStringList tokens = body.split(u' ', Qt::SkipEmptyParts);
    Quantity result(complexFrom(tokens.takeFirst()));
    const Quantity::Dimension d = dimensionFrom(tokens);
    for (auto it = d.cbegin(); it != d.cend(); ++it)
        result.setDimensionExponent(it.key(), it.value());
    if (at >= 0) {
        // The first colon ends the unit value, which may itself be a product or quotient. The
        // number before "@" is not multiplied by it here: "3 L @1000:km" is built from 3, not
        // 3000.
        const int colon = unitPart.indexOf(u':');
        result.setDisplayUnit(complexFrom(unitPart.left(colon)), unitPart.mid(colon + 1));
    }
    return result;
}

// a and b agree to 70 significant digits (texts are read to 78 digits).
inline bool closeTo(const RealNumber &a, const RealNumber &b)
{
    // Two NaNs do not agree either; expected errors go through the "nan:" branch of mismatch()
    // instead.
    if (a.isNan() || b.isNan())
        return false;
    // A tolerance relative to zero would be zero, so an expected zero takes the near-zero test
    // instead.
    if (b.isZero())
        return a.isNearZero();
    // The allowed difference scales with b, the expected value: for b = 1000 it is 1e-67. Swapping
    // the arguments can change the answer near that limit.
    const RealNumber diff = a - b;
    const RealNumber mag = b.isNegative() ? -b : b;
    return diff.isZero() || (diff.isNegative() ? -diff : diff) <= RealNumber("1e-70") * mag;
}

inline bool closeTo(const ComplexNumber &a, const ComplexNumber &b)
{
    // Each part is held to its own size, so a large real part does not excuse an error in a small
    // imaginary one.
    return closeTo(a.re, b.re) && closeTo(a.im, b.im);
}

// actual against the expected notation; an empty unit in the expectation
// means "no display unit", "*" means "not checked".
inline QString mismatch(const Quantity &actual, const QString &expectedNotation, const QString &unitCheck = QStringLiteral("*"))
{
    const QString e = expectedNotation.trimmed();
    // Errors are settled before q() and closeTo() come in, because closeTo() rejects any NaN.
    if (e.startsWith(QStringLiteral("nan:"))) {
        if (!actual.isNan() || actual.isArray())
            return QStringLiteral("expected a NaN scalar");
        if (actual.error() != errorCodeFrom(e.mid(4)))
            return QStringLiteral("error %1, expected %2").arg(actual.error()).arg(e.mid(4));
        if (!actual.getDimension().isEmpty() || actual.hasUnit())
            return QStringLiteral("error result keeps a dimension or unit");
        return QString();
    }
    const Quantity expected = q(e);
    if (expected.isArray()) {
        // Kind and shape are compared before the elements, which lets the loop below index both
        // lists with the same i.
        if (actual.isList() != expected.isList() || actual.isMatrix() != expected.isMatrix())
            return QStringLiteral("array kind differs (list %1 matrix %2, error %3)")
                .arg(actual.isList()).arg(actual.isMatrix()).arg(actual.error());
        if (actual.rows() != expected.rows() || actual.columns() != expected.columns())
            return QStringLiteral("shape %1x%2").arg(actual.rows()).arg(actual.columns());
        const QList<Quantity> a = actual.elements();
        const QList<Quantity> x = expected.elements();
        // Elements are compared by value and dimension only; their display units and unitCheck
        // play no part for arrays.
        for (int i = 0; i < a.size(); ++i) {
            if (!closeTo(a.at(i).numericValue(), x.at(i).numericValue()))
                return QStringLiteral("element %1 value differs").arg(i);
            if (a.at(i).getDimension() != x.at(i).getDimension())
                return QStringLiteral("element %1 dimension differs").arg(i);
        }
        return QString();
    }
    if (actual.isArray())
        return QStringLiteral("unexpected array (error %1)").arg(actual.error());
    if (!closeTo(actual.numericValue(), expected.numericValue()))
        return QStringLiteral("value differs (error %1, nan %2)").arg(actual.error()).arg(actual.isNan());
    if (actual.getDimension() != expected.getDimension())
        return QStringLiteral("dimension differs");
    // A unit written in expectedNotation is read but not compared; only unitCheck, in the form
    // "1000:km", tests the display unit.
    if (unitCheck != QStringLiteral("*")) {
        if (unitCheck.isEmpty()) {
            if (actual.hasUnit())
                return QStringLiteral("unexpected display unit \"%1\"").arg(actual.unitName());
        } else {
            const int colon = unitCheck.indexOf(u':');
            if (!actual.hasUnit())
                return QStringLiteral("no display unit, expected \"%1\"").arg(unitCheck);
            // The name is compared before the value, so a different unit is reported by name. The
            // value then gets the same relative tolerance as the numbers.
            if (actual.unitName() != unitCheck.mid(colon + 1))
                return QStringLiteral("display unit \"%1\", expected \"%2\"").arg(actual.unitName(), unitCheck.mid(colon + 1));
            if (!closeTo(actual.unit(), complexFrom(unitCheck.left(colon))))
                return QStringLiteral("display unit value differs");
        }
    }
    return QString();
}

} // namespace QuantityTestSupport
