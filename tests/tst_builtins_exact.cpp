// Statistics, aggregation, integer, bitwise, IEEE-754 and linear-algebra
// built-ins against tests/data/builtins_exact_reference.txt, written by
// tools/gen_builtins_exact.py from Python's fractions, statistics, struct and
// integers (and mpmath for roots).
#include "testhelper.h"

#include "contexttestsupport.h"
#include "dfloattestsupport.h"
#include "functionrepo.h"
#include "quantity.h"
#include "realmath.h"

namespace {

// A row whose digits value reaches this must match exactly in agrees(); a smaller value is the
// number of digits that have to agree.
constexpr int exactDigits = 1000;

RealNumber number(const QByteArray &text)
{
    return RealNumber(text.constData());
}

// A scalar "x" or "re:im", a list "{a,b}" or a matrix "{a,b|c,d}" (one row:
// "{a,b|}").
Quantity value(const QByteArray &text)
{
    // Bars separate rows and commas separate elements. Each element goes through value() again, so
    // it may be "re:im" but not a nested list, whose commas would already be split here.
    if (text.startsWith('{')) {
        const QByteArray inner = text.mid(1, text.size() - 2);
        QList<QList<Quantity>> rows;
        for (const QByteArray &row : inner.split('|')) {
            // "{a,b|}" splits into "a,b" and an empty piece. Dropping that piece leaves one row,
            // while the bar still present in inner makes the result a matrix and not a list.
            if (row.isEmpty())
                continue;
            QList<Quantity> elements;
            for (const QByteArray &e : row.split(','))
                elements.append(value(e));
            rows.append(elements);
        }
        return inner.contains('|') ? Quantity::fromRows(rows) : Quantity::fromList(rows.first());
    }
    const qsizetype colon = text.indexOf(':');
    if (colon > 0)
        return Quantity(ComplexNumber(number(text.left(colon)), number(text.mid(colon + 1))));
    return Quantity(number(text));
}

// Checks the real and imaginary parts separately. A real expected value has a zero imaginary part,
// so the result's must vanish too. *why is written only on failure.
bool agrees(const ComplexNumber &got, const QByteArray &expectedText, int digits, QByteArray *why)
{
    const Quantity expectedQuantity = value(expectedText);
    const ComplexNumber expected = expectedQuantity.numericValue();
    const RealNumber *parts[2] = {&got.re, &got.im};
    const RealNumber *wanted[2] = {&expected.re, &expected.im};
    for (int k = 0; k < 2; ++k) {
        const RealNumber &g = *parts[k];
        const RealNumber &e = *wanted[k];
        if (g.isNan()) {
            *why = "NaN";
            return false;
        }
        bool ok;
        // Zero has no leading digits to count, so an inexact row with an expected 0 uses an
        // absolute bound: digits = 30 accepts |g| below 10^-30.
        if (digits >= exactDigits || e.isZero())
            ok = RealMath::compare(g, e) == 0
                 || (e.isZero() && digits < exactDigits
                     && RealMath::abs(g) < RealMath::raise(RealNumber(10), -digits));
        else
            ok = DfloatTest::agreeingDigits(g.number(), e.number()) >= digits;
        if (!ok) {
            *why = DfloatTest::show(g.number()) + " expected " + expectedText;
            return false;
        }
    }
    return true;
}

} // namespace

class TestBuiltinsExact : public QObject
{
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
};

void TestBuiltinsExact::reference_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("digits");
    const ReferenceData::File file(QStringLiteral("builtins_exact_reference.txt"), '|');
    QVERIFY2(file.isOpen(), qPrintable(file.path()));
    // A reference file cut short fails here instead of passing with few checks.
    QVERIFY(file.rows().size() > 600);
    for (const ReferenceData::Row &row : file.rows()) {
        // Matrices use "|" themselves: the first field is the function, the
        // last two the expected value's end and the digits.
        QVERIFY(row.fields.size() >= 4);
        const QList<QByteArray> &f = row.fields;
        const int digits = f.last().toInt();
        // Re-join the middle and split arguments from the expected value at
        // the field boundary that keeps braces balanced.
        QByteArray middle = f.mid(1, f.size() - 2).join('|');
        // The last bar outside braces wins. For "det|{1,2|3,4}|-2|1000" the middle is
        // "{1,2|3,4}|-2"; the bar at index 4 is at depth 1 and ignored, and the one at index 9
        // splits the matrix from -2. Index 0 is valid too: it means an empty argument list.
        qsizetype split = -1;
        int depth = 0;
        for (qsizetype k = 0; k < middle.size(); ++k) {
            const char c = middle.at(k);
            if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
            else if (c == '|' && depth == 0)
                split = k;
        }
        QVERIFY2(split >= 0, qPrintable(QString::number(row.line)));
        // The line number keeps tags distinct when two rows share a function and the first 60
        // characters of their arguments.
        QTest::addRow("line %d %s(%s)", row.line, f.first().constData(), middle.left(split).left(60).constData())
            << QString::fromLatin1(f.first()) << middle.left(split) << middle.mid(split + 1) << digits;
    }
}

void TestBuiltinsExact::reference()
{
    QFETCH(QString, function);
    QFETCH(QByteArray, arguments);
    QFETCH(QByteArray, expected);
    QFETCH(int, digits);

    QList<Quantity> args;
    // Empty text means a call without arguments; the loop below would append one value even for
    // it.
    if (!arguments.isEmpty()) {
        // Split at ";" outside braces.
        int depth = 0;
        qsizetype start = 0;
        // Runs one step past the end with an imagined ";" so that the last argument is stored as
        // well. "1;{2,3}" gives "1" at k = 1 and "{2,3}" at k = 7.
        for (qsizetype k = 0; k <= arguments.size(); ++k) {
            const char c = k < arguments.size() ? arguments.at(k) : ';';
            if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
            else if (c == ';' && depth == 0) {
                args.append(value(arguments.mid(start, k - start)));
                start = k + 1;
            }
        }
    }
    Function *f = FunctionRepo::instance()->find(function);
    QVERIFY(f);
    const Quantity result = f->call(args, settingsNow());

    // An expected failure is written as "nan" followed by the error code, so "nan6" wants a NaN
    // result and error 6.
    if (expected.startsWith("nan")) {
        QVERIFY(result.isNan());
        QCOMPARE(f->error(), expected.mid(3).toInt());
        return;
    }
    QCOMPARE(f->error(), 0);
    QByteArray why;
    if (expected.startsWith('{')) {
        const QByteArray inner = expected.mid(1, expected.size() - 2);
        QList<QByteArray> rows = inner.split('|');
        // Drops the empty piece of a one-row matrix, as value() does, so that the row counts can
        // be compared.
        rows.removeAll(QByteArray());
        QCOMPARE(result.isMatrix(), inner.contains('|'));
        QCOMPARE(result.isList(), !inner.contains('|'));
        QCOMPARE(result.rows(), int(rows.size()));
        const QList<QList<Quantity>> got = result.matrix();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QList<QByteArray> elements = rows.at(r).split(',');
            // Must come before the element loop, which indexes the result by the expected column
            // count.
            QCOMPARE(got.at(r).size(), elements.size());
            for (qsizetype c = 0; c < elements.size(); ++c)
                QVERIFY2(agrees(got.at(r).at(c).numericValue(), elements.at(c), digits, &why),
                         why + " at " + QByteArray::number(r) + "," + QByteArray::number(c));
        }
        return;
    }
    QVERIFY(!result.isArray());
    QVERIFY2(agrees(result.numericValue(), expected, digits, &why), why);
}

QUARK_TEST_GUILESS_MAIN(TestBuiltinsExact)
#include "tst_builtins_exact.moc"
