/*
 * Checks a decimal floating-point library against tables of operands, digit counts, expected
 * result texts and error codes. Most tests are pairs: a _data function fills the table, and the
 * function of the same name runs once per row, builds Value operands from text, calls the library
 * and compares show() of the result. Many then repeat the call with the result stored in an
 * operand, or with an operand whose digit record another value shares. The tests have the
 * library's own state in common: the pending error code, and the digit and exponent limits, which
 * a test that changes them must put back.
 */
#include "testhelper.h"

#include "dfloat.h"
#include "dfloattestsupport.h"

// Values are written as "0", "NaN" or "[-]d.ddd e<exponent>" without a
// blank: "-1.25e4" (DfloatTest::show). Every digit the value holds is
// printed, so a result with one digit too many or too few does not compare
// equal.
using namespace DfloatTest;

namespace {

// A value whose digits are all given, as text.
QByteArray digitText(int count, char d)
{
    // digitText(20, '3') is a 3, a point and nineteen more 3s. It carries no exponent, so rows
    // that compare with show() append "e0" to it.
    return QByteArray(1, d) + '.' + QByteArray(count - 1, d);
}

// Columns of the arithmetic tables: operation, digit count, operands, the
// result text and the code left pending.
void addArithmeticColumns()
{
    // arithmetic() fetches these columns by name and type. reducedDigitLimit() runs its own rows
    // through that function, so both tables must be declared alike.
    QTest::addColumn<QByteArray>("op");
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<QByteArray>("y");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("code");
}

} // namespace

// Q_OBJECT in a .cpp file needs the generated moc code included at the end. The private slots are
// found by name, so a table function must be named exactly like its test plus _data.
class DecimalFloatTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { dfloat_init_library(); }
    void init()
    {
        // init() runs before every row. A pending code stays until it is collected, so one left by
        // an earlier row would hide the code this row is meant to record.
        clearError();
        // The two limits are global to the library. If a test stops before putting them back, the
        // next row fails here instead of with puzzling digits further on.
        QCOMPARE(dfloat_max_digits(), DFLOAT_MAX_DIGITS);
        QCOMPARE(dfloat_max_exponent(), DFLOAT_MAX_EXPONENT);
    }

    // Arithmetic edge cases: result text and the code left pending.
    void arithmetic_data()
    {
        addArithmeticColumns();

        // Addition and subtraction: cut, never rounded; cancellation first.
        QTest::newRow("tiny addend below the kept digits") << QByteArray("add") << 10 << QByteArray("1") << QByteArray("1e-300") << QByteArray("1e0") << 0;
        // The true difference is 0.999... with 300 nines. The expected 1 shows that the subtrahend
        // is cut away before the subtraction, not that the exact result is cut afterwards.
        QTest::newRow("tiny subtrahend: cut to 11 digits") << QByteArray("sub") << 10 << QByteArray("1") << QByteArray("1e-300") << QByteArray("1e0") << 0;
        // The second operand has ten digits and n is only 5, yet the result is exact. Leading
        // digits that cancel are used up first and do not count against n.
        QTest::newRow("1 minus 0.9999999999") << QByteArray("sub") << 5 << QByteArray("1") << QByteArray("0.9999999999") << QByteArray("1e-10") << 0;
        QTest::newRow("equal values cancel") << QByteArray("sub") << 10 << QByteArray("0.123") << QByteArray("0.123") << QByteArray("0") << 0;
        QTest::newRow("opposite values cancel") << QByteArray("add") << 10 << QByteArray("-4.5e7") << QByteArray("4.5e7") << QByteArray("0") << 0;
        QTest::newRow("shared prefix, longer first") << QByteArray("sub") << 3 << QByteArray("1.2345678") << QByteArray("1.2345") << QByteArray("6.78e-5") << 0;
        QTest::newRow("shared prefix, longer second") << QByteArray("sub") << 3 << QByteArray("1.2345") << QByteArray("1.2345678") << QByteArray("-6.78e-5") << 0;
        // The exact difference is 6.78e-5. Two digits give 6.7e-5, where rounding would have given
        // 6.8e-5.
        QTest::newRow("shared prefix, tail cut to n") << QByteArray("sub") << 2 << QByteArray("1.2345678") << QByteArray("1.2345") << QByteArray("6.7e-5") << 0;
        QTest::newRow("shared prefix with zeros in the tail") << QByteArray("sub") << 5 << QByteArray("7.77000123") << QByteArray("7.77") << QByteArray("1.23e-6") << 0;
        // The operands have different exponents but nearly cancel: 10.0007 - 9.9993 = 0.0014. The
        // leading 1 and 0s against the 9s must be recognised as cancelling before digits are
        // counted.
        QTest::newRow("10.00x minus 9.99y across exponents") << QByteArray("sub") << 4 << QByteArray("10.0007") << QByteArray("9.9993") << QByteArray("1.4e-3") << 0;
        QTest::newRow("leading 1 alone against 9") << QByteArray("sub") << 6 << QByteArray("10") << QByteArray("9.25") << QByteArray("7.5e-1") << 0;
        // 5.00012 - 4.99987 = 0.00025. The leading digits differ by one and are followed by 0s
        // over 9s, so the borrow runs through them and cancels those places too.
        QTest::newRow("run of 0 over 9") << QByteArray("sub") << 3 << QByteArray("5.00012") << QByteArray("4.99987") << QByteArray("2.5e-4") << 0;
        // The two operands lie 20 places apart, so the exact sum needs 21 digits. The exact
        // difference in the next row is a run of twenty 9s.
        QTest::newRow("exact sum") << QByteArray("add") << DFLOAT_EXACT << QByteArray("1e10") << QByteArray("1e-10") << QByteArray("1.00000000000000000001e10") << 0;
        QTest::newRow("exact difference") << QByteArray("sub") << DFLOAT_EXACT << QByteArray("1e10") << QByteArray("1e-10") << QByteArray("9.9999999999999999999e9") << 0;
        // The cut is placed by the larger operand's leading digit, not by that of the sum. 9.99 +
        // 9.99 = 19.98 therefore keeps four digits with n = 3.
        QTest::newRow("carry gives n + 1 digits") << QByteArray("add") << 3 << QByteArray("9.99") << QByteArray("9.99") << QByteArray("1.998e1") << 0;
        // Both terms are cut at the same place before they are added: 1.23 + 0.04 = 1.27. Cutting
        // the exact sum 1.28467 would give 1.28.
        QTest::newRow("sum keeps n digits from the larger") << QByteArray("add") << 3 << QByteArray("1.239") << QByteArray("4.567e-2") << QByteArray("1.27e0") << 0;
        // Adding zero is not a plain copy: the other operand is still cut to n digits.
        QTest::newRow("zero operand copies the other") << QByteArray("add") << 3 << QByteArray("0") << QByteArray("-1.23456") << QByteArray("-1.23e0") << 0;
        QTest::newRow("zero minus y") << QByteArray("sub") << 10 << QByteArray("0") << QByteArray("2.5") << QByteArray("-2.5e0") << 0;
        QTest::newRow("NaN operand") << QByteArray("add") << 10 << QByteArray("NaN") << QByteArray("1") << QByteArray("NaN") << 1;
        QTest::newRow("NaN second operand") << QByteArray("sub") << 10 << QByteArray("1") << QByteArray("NaN") << QByteArray("NaN") << 1;
        QTest::newRow("digit count zero") << QByteArray("add") << 0 << QByteArray("1") << QByteArray("1") << QByteArray("NaN") << 10;
        QTest::newRow("digit count above the maximum") << QByteArray("sub") << 251 << QByteArray("1") << QByteArray("1") << QByteArray("NaN") << 10;
        // 1e300 + 1 has 301 digits from the first to the last, more than the 250 a value may hold,
        // so an exact result is refused rather than shortened.
        QTest::newRow("exact sum longer than the maximum") << QByteArray("add") << DFLOAT_EXACT << QByteArray("1e300") << QByteArray("1") << QByteArray("NaN") << 10;
        // The sum is 1.8e536870912, one above the largest exponent. Both operands are in range, so
        // the check has to come after the carry.
        QTest::newRow("sum above the exponent range") << QByteArray("add") << 10 << QByteArray("9e536870911") << QByteArray("9e536870911") << QByteArray("NaN") << 4;
        // 1.5 - 1.4 leaves 0.1, which moves the exponent to -536870913, one below the smallest
        // allowed.
        QTest::newRow("difference below the exponent range") << QByteArray("sub") << 10 << QByteArray("1.5e-536870912") << QByteArray("1.4e-536870912") << QByteArray("NaN") << 3;
        // When everything cancels there is no leading digit and so no exponent to check. The
        // result is zero and no code is recorded.
        QTest::newRow("zero result never fails the range check") << QByteArray("sub") << 10 << QByteArray("1.5e-536870912") << QByteArray("1.5e-536870912") << QByteArray("0") << 0;

        // Multiplication.
        QTest::newRow("product of 10 or more has n + 1 digits") << QByteArray("mul") << 3 << QByteArray("9.9") << QByteArray("9.8") << QByteArray("9.702e1") << 0;
        // 1.1 * 1.1 = 1.21 gives two digits. The product in the row above, 97.02, reaches 10 and
        // so keeps one digit more than its n of 3.
        QTest::newRow("product cut to n digits") << QByteArray("mul") << 2 << QByteArray("1.1") << QByteArray("1.1") << QByteArray("1.2e0") << 0;
        // 1.25 * 0.8 is 1.000 digit by digit. The trailing zeros must be dropped, since show()
        // would print them.
        QTest::newRow("exact product") << QByteArray("mul") << DFLOAT_EXACT << QByteArray("1.25") << QByteArray("-0.8") << QByteArray("-1e0") << 0;
        QTest::newRow("product by zero") << QByteArray("mul") << 5 << QByteArray("0") << QByteArray("7") << QByteArray("0") << 0;
        // NaN wins over the rule that anything times zero is zero, so the operand check has to
        // come before the shortcut for zero.
        QTest::newRow("product NaN") << QByteArray("mul") << 5 << QByteArray("0") << QByteArray("NaN") << QByteArray("NaN") << 1;
        // Two factors of 200 digits give a product of about 400. Exact multiplication fails above
        // the maximum instead of cutting.
        QTest::newRow("exact product too long") << QByteArray("mul") << DFLOAT_EXACT << digitText(200, '3') << digitText(200, '7') << QByteArray("NaN") << 10;
        // The exponents add up to 600000000, past the largest one, 536870911. The next row is the
        // same case on the negative side.
        QTest::newRow("product overflow") << QByteArray("mul") << 5 << QByteArray("1e300000000") << QByteArray("1e300000000") << QByteArray("NaN") << 4;
        QTest::newRow("product underflow") << QByteArray("mul") << 5 << QByteArray("1e-300000000") << QByteArray("1e-300000000") << QByteArray("NaN") << 3;

        // Division.
        QTest::newRow("one third has n digits") << QByteArray("div") << 5 << QByteArray("1") << QByteArray("3") << QByteArray("3.3333e-1") << 0;
        // With n = 5, 7 / 3 gives six digits because the leading 7 already contains the divisor's
        // 3. 1 / 3 starts one place lower and gives five.
        QTest::newRow("seven thirds has n + 1 digits") << QByteArray("div") << 5 << QByteArray("7") << QByteArray("3") << QByteArray("2.33333e0") << 0;
        QTest::newRow("integer quotient") << QByteArray("div") << DFLOAT_INTQUOT << QByteArray("7") << QByteArray("2") << QByteArray("3e0") << 0;
        // Integer quotients are cut toward zero: -3.5 becomes -3, where rounding down would give
        // -4.
        QTest::newRow("negative integer quotient") << QByteArray("div") << DFLOAT_INTQUOT << QByteArray("-7") << QByteArray("2") << QByteArray("-3e0") << 0;
        // A quotient below one is a valid zero with no error code, even though no digit of it is
        // kept.
        QTest::newRow("integer quotient below one") << QByteArray("div") << DFLOAT_INTQUOT << QByteArray("2") << QByteArray("7") << QByteArray("0") << 0;
        QTest::newRow("integer quotient of large values") << QByteArray("div") << DFLOAT_INTQUOT << QByteArray("1e20") << QByteArray("3") << QByteArray("3.3333333333333333333e19") << 0;
        // 5 / 2.6 = 1.92..., so the whole part is 1. The next row has 5.9 / 0.5 = 11.8, giving 11;
        // operands with fraction digits must be lined up before digits are counted.
        QTest::newRow("integer quotient with fraction digits") << QByteArray("div") << DFLOAT_INTQUOT << QByteArray("5") << QByteArray("2.6") << QByteArray("1e0") << 0;
        QTest::newRow("integer quotient of fractions") << QByteArray("div") << DFLOAT_INTQUOT << QByteArray("5.9") << QByteArray("0.5") << QByteArray("1.1e1") << 0;
        QTest::newRow("zero over zero") << QByteArray("div") << 5 << QByteArray("0") << QByteArray("0") << QByteArray("NaN") << 5;
        // Both error conditions apply here. The code is the one for a NaN operand, so that check
        // comes before the one for a zero divisor.
        QTest::newRow("NaN over zero") << QByteArray("div") << 5 << QByteArray("NaN") << QByteArray("0") << QByteArray("NaN") << 1;
        QTest::newRow("zero over x") << QByteArray("div") << 5 << QByteArray("0") << QByteArray("3") << QByteArray("0") << 0;
        // A quotient such as 1 / 3 never ends, so the exact digit count has no meaning for
        // division and is refused like any other bad count.
        QTest::newRow("exact count is not for division") << QByteArray("div") << DFLOAT_EXACT << QByteArray("1") << QByteArray("3") << QByteArray("NaN") << 10;
        QTest::newRow("quotient overflow") << QByteArray("div") << 5 << QByteArray("1e500000000") << QByteArray("1e-500000000") << QByteArray("NaN") << 4;
        // The quotient has 300 digits before the point, more than the 250 a value can hold.
        QTest::newRow("integer quotient needs too many digits") << QByteArray("div") << DFLOAT_INTQUOT << QByteArray("1e300") << QByteArray("3") << QByteArray("NaN") << 10;
    }
    void arithmetic()
    {
        QFETCH(QByteArray, op);
        QFETCH(int, n);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        Value a(x.constData());
        Value b(y.constData());
        // The operands are kept as text, so that a change in sign, digits or exponent during the
        // call is noticed afterwards.
        const QByteArray aBefore = show(a);
        const QByteArray bBefore = show(b);
        // The result starts with a value of its own. A failing call must replace it by NaN, and a
        // call that wrote nothing would leave 123 to be seen.
        Value r("123");
        bool ok = false;
        if (op == "add")
            ok = dfloat_add(&r, &a, &b, n);
        else if (op == "sub")
            ok = dfloat_sub(&r, &a, &b, n);
        else if (op == "mul")
            ok = dfloat_mul(&r, &a, &b, n);
        else if (op == "div")
            ok = dfloat_div(&r, &a, &b, n);
        QCOMPARE(show(r), expected);
        QCOMPARE(ok, expected != "NaN");
        // dfloat_get_error() also clears the code it returns, so the in-place calls below start
        // with nothing pending.
        QCOMPARE(int(dfloat_get_error()), code);
        // Operands stay unchanged, including digits rewritten during the
        // cancellation steps.
        QCOMPARE(show(a), aBefore);
        QCOMPARE(show(b), bBefore);

        // The same operation with the result in place of either operand.
        for (int which = 0; which < 2; ++which) {
            // Fresh operands are needed in each pass, because the call overwrites one of them.
            Value a2(x.constData());
            Value b2(y.constData());
            DecimalFloat *res = which == 0 ? &a2 : &b2;
            if (op == "add")
                dfloat_add(res, &a2, &b2, n);
            else if (op == "sub")
                dfloat_sub(res, &a2, &b2, n);
            else if (op == "mul")
                dfloat_mul(res, &a2, &b2, n);
            else
                dfloat_div(res, &a2, &b2, n);
            // Here the function may write over digits it still has to read. The expected text is
            // the same as for a separate result, including NaN for the failing rows.
            QCOMPARE(show(res), expected);
            QCOMPARE(show(which == 0 ? &b2 : &a2), which == 0 ? bBefore : aBefore);
            // Failing rows have recorded a code again. It is dropped here, since the code itself
            // was already compared after the first call.
            clearError();
        }
    }

    // Random operands against results computed with Python's decimal and
    // checked by bc (tools/gen_arith_reference.py). Where a subtraction
    // cancels leading digits, the cut lies n + 1 digits below the leading
    // position left after cancelling; that is the difference's leading digit
    // or the one above it, so the generator lists both candidate results.
    // Then products, quotients and square roots of mantissas around the
    // nine-digit groups, with carries through 9s and results cut right at
    // their last digit, from Python integers confirmed by decimal
    // (tools/gen_long_float_reference.py).
    void reference_data()
    {
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<QByteArray>("expected");
        const struct {
            const char *name;
            // A lower bound for the records a file must supply. Without it, an empty or shortened
            // file would give few rows and the test would still pass.
            int least;
        } files[] = {{"arith_reference.txt", 400}, {"long_float_reference.txt", 900}};
        for (const auto &source : files) {
            const ReferenceData::File file(QString::fromLatin1(source.name), ' ');
            QVERIFY2(file.isOpen(), qPrintable(file.path()));
            int rows = 0;
            for (const ReferenceData::Row &row : file.rows()) {
                // The float core's records start with "F "; the others are the
                // digit kernel's.
                const QList<QByteArray> &p = row.fields;
                // The files hold records for two tests. Lines that are too short or belong to the
                // other one are skipped before the field count is checked.
                if (p.size() < 2 || p[0] != "F")
                    continue;
                // Six fields: the marker, operation, digit count, both operands and the accepted
                // results.
                QCOMPARE(p.size(), 6);
                // The row name carries the data file and its line number, so a failure leads
                // straight to the record.
                const QByteArray name = p[1] + ' ' + source.name + " line "
                                        + QByteArray::number(row.line);
                QTest::newRow(name.constData()) << p[1] << p[2].toInt() << p[3] << p[4] << p[5];
                ++rows;
            }
            QVERIFY(rows > source.least);
        }
    }
    void reference()
    {
        QFETCH(QByteArray, op);
        QFETCH(int, n);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(QByteArray, expected);
        Value a(x.constData());
        Value b(y.constData());
        Value r;
        bool ok = false;
        if (op == "add")
            ok = dfloat_add(&r, &a, &b, n);
        else if (op == "sub")
            ok = dfloat_sub(&r, &a, &b, n);
        else if (op == "mul")
            ok = dfloat_mul(&r, &a, &b, n);
        else if (op == "div")
            ok = dfloat_div(&r, &a, &b, n);
        else if (op == "sqrt") {
            // dfloat_sqrt() works in place. The operand is copied exactly into r first, so that a
            // stays as read, and the second operand plays no part.
            dfloat_copy(&r, &a, DFLOAT_EXACT);
            ok = dfloat_sqrt(&r, n);
        }
        QVERIFY(ok);
        QCOMPARE(int(dfloat_get_error()), 0);
        // A cancelling subtraction may list two results separated by a bar. The other records hold
        // one text, which gives a list with a single entry.
        const QList<QByteArray> accepted = expected.split('|');
        const QByteArray got = show(r);
        QVERIFY2(accepted.contains(got), (got + " not in " + expected).constData());
    }

    // Sums and differences whose carries and borrows run through all-9s and
    // all-0s stretches across the eight-digit words of the addition, at
    // operand lengths around the word size and the working precision, each
    // result then rounded to m digits in every mode. Truth: Python's decimal
    // at 3000 digits (tools/gen_word_carries.py).
    void wordCarries_data()
    {
        QTest::addColumn<QByteArray>("op");
        // n is the digit count of the sum or difference, m the smaller step of rounding that
        // follows it.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<QByteArray>("expected");
        // The list holds one text per rounding mode, indexed by the mode number 0 to 4.
        QTest::addColumn<QList<QByteArray>>("rounded");
        const ReferenceData::File file(QStringLiteral("word_carries.txt"), ' ');
        QVERIFY2(file.isOpen(), qPrintable(file.path()));
        int rows = 0;
        for (const ReferenceData::Row &row : file.rows()) {
            const QList<QByteArray> &p = row.fields;
            // Six fields describe the operation and its unrounded result, and the five after them
            // are the rounded results: 6 + 5 = 11.
            QCOMPARE(p.size(), 11);
            const QByteArray name = p[0] + " line " + QByteArray::number(row.line);
            QTest::newRow(name.constData()) << p[0] << p[1].toInt() << p[2].toInt() << p[3] << p[4]
                                            << p[5] << p.mid(6);
            ++rows;
        }
        QVERIFY(rows > 900);
    }
    void wordCarries()
    {
        QFETCH(QByteArray, op);
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(QByteArray, expected);
        QFETCH(QList<QByteArray>, rounded);
        // The test uses only these two operations, so any operation name other than "add" is taken
        // as a subtraction.
        const auto operation = op == "add" ? dfloat_add : dfloat_sub;
        Value a(x.constData());
        Value b(y.constData());
        Value r;
        QVERIFY(operation(&r, &a, &b, n));
        QCOMPARE(int(dfloat_get_error()), 0);
        QCOMPARE(show(r), expected);
        // The result may be either operand.
        Value left(x.constData());
        // left is the result and the first operand at once. Carries move from the low words
        // upward, so a word must be read before it is overwritten. The call on right below does
        // the same with the second operand.
        QVERIFY(operation(&left, &left, &b, n));
        QCOMPARE(show(left), expected);
        Value right(y.constData());
        QVERIFY(operation(&right, &a, &right, n));
        QCOMPARE(show(right), expected);
        for (int mode = 0; mode < 5; ++mode) {
            Value out;
            // r is rounded into a separate value and so stays as it is for all five modes.
            QVERIFY(dfloat_round(&out, &r, m, mode));
            QCOMPARE(show(out), rounded[mode]);
            // The in-place rounding needs its own copy of the sum, which is worked out anew in
            // each pass because the previous one was rounded away.
            Value inPlace;
            QVERIFY(operation(&inPlace, &a, &b, n));
            QVERIFY(dfloat_round(&inPlace, &inPlace, m, mode));
            QCOMPARE(show(inPlace), rounded[mode]);
            // The two steps in one call, also into an operand.
            const auto operationThenRounding = op == "add" ? dfloat_add_round : dfloat_sub_round;
            Value joined;
            // The joined function must agree with the two separate calls in every mode. It may do
            // the work differently, but not round from digits that the cut to n would have
            // removed.
            QVERIFY(operationThenRounding(&joined, &a, &b, n, m, mode));
            QCOMPARE(show(joined), rounded[mode]);
            Value joinedLeft(x.constData());
            QVERIFY(operationThenRounding(&joinedLeft, &joinedLeft, &b, n, m, mode));
            QCOMPARE(show(joinedLeft), rounded[mode]);
        }
        // One check after the loop is enough: a code recorded in any pass would still be pending.
        QCOMPARE(int(dfloat_get_error()), 0);
    }

    void divmod_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<QByteArray>("quotient");
        QTest::addColumn<QByteArray>("remainder");
        QTest::addColumn<int>("code");
        QTest::newRow("7 by 2") << DFLOAT_INTQUOT << QByteArray("7") << QByteArray("2") << QByteArray("3e0") << QByteArray("1e0") << 0;
        // The remainder takes the sign of the dividend: -7 = -3 * 2 + (-1). A quotient rounded
        // down would be -4 with remainder 1.
        QTest::newRow("-7 by 2") << DFLOAT_INTQUOT << QByteArray("-7") << QByteArray("2") << QByteArray("-3e0") << QByteArray("-1e0") << 0;
        // The divisor's sign affects only the quotient: 7 = (-3) * (-2) + 1.
        QTest::newRow("7 by -2") << DFLOAT_INTQUOT << QByteArray("7") << QByteArray("-2") << QByteArray("-3e0") << QByteArray("1e0") << 0;
        QTest::newRow("2 by 7") << DFLOAT_INTQUOT << QByteArray("2") << QByteArray("7") << QByteArray("0") << QByteArray("2e0") << 0;
        QTest::newRow("exact multiple") << DFLOAT_INTQUOT << QByteArray("1.2e3") << QByteArray("4") << QByteArray("3e2") << QByteArray("0") << 0;
        QTest::newRow("fractional operands") << DFLOAT_INTQUOT << QByteArray("7.5") << QByteArray("2.5") << QByteArray("3e0") << QByteArray("0") << 0;
        // The quotient is whole but the remainder need not be: 7.7 - 3 * 2.5 = 0.2.
        QTest::newRow("fractional remainder") << DFLOAT_INTQUOT << QByteArray("7.7") << QByteArray("2.5") << QByteArray("3e0") << QByteArray("2e-1") << 0;
        // With an ordinary digit count the quotient keeps fraction digits, and the remainder
        // belongs to that quotient: 10 - 3.3 * 3 = 0.1.
        QTest::newRow("quotient to n digits") << 3 << QByteArray("10") << QByteArray("3") << QByteArray("3.3e0") << QByteArray("1e-1") << 0;
        QTest::newRow("zero dividend") << DFLOAT_INTQUOT << QByteArray("0") << QByteArray("3") << QByteArray("0") << QByteArray("0") << 0;
        QTest::newRow("zero divisor") << DFLOAT_INTQUOT << QByteArray("0") << QByteArray("0") << QByteArray("NaN") << QByteArray("NaN") << int(NumberErrorZeroDivide);
        QTest::newRow("NaN operand") << DFLOAT_INTQUOT << QByteArray("NaN") << QByteArray("0") << QByteArray("NaN") << QByteArray("NaN") << int(NumberErrorNanOperand);
        QTest::newRow("digit count") << 0 << QByteArray("1") << QByteArray("1") << QByteArray("NaN") << QByteArray("NaN") << int(NumberErrorInvalidPrecision);
        // The quotient would have 300 digits. Both results become NaN, so a caller never sees a
        // remainder without its quotient.
        QTest::newRow("quotient too long") << DFLOAT_INTQUOT << QByteArray("1e300") << QByteArray("7") << QByteArray("NaN") << QByteArray("NaN") << int(NumberErrorTooExpensive);
    }
    void divmod()
    {
        QFETCH(int, n);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(QByteArray, quotient);
        QFETCH(QByteArray, remainder);
        QFETCH(int, code);
        Value a(x.constData());
        Value b(y.constData());
        // The two results start with different numbers, so one left unwritten by a failing call
        // would show up as 5 or 6.
        Value q("5");
        Value r("6");
        const bool ok = dfloat_divmod(&q, &r, &a, &b, n);
        QCOMPARE(show(q), quotient);
        QCOMPARE(show(r), remainder);
        QCOMPARE(ok, code == 0);
        QCOMPARE(int(dfloat_get_error()), code);
        // The dividend is compared with the same text read afresh, which shows that the repeated
        // subtractions did not use its digits as scratch space.
        Value fresh(x.constData());
        QCOMPARE(show(a), show(fresh));
    }

    void divmodSpecialArguments()
    {
        // The same value as quotient and remainder.
        Value a("7");
        Value b("2");
        Value qr("1");
        // One variable cannot hold both results. The call is refused and the variable is set to
        // NaN, even though neither operand is at fault.
        QVERIFY(!dfloat_divmod(&qr, &qr, &a, &b, DFLOAT_INTQUOT));
        QCOMPARE(show(qr), QByteArray("NaN"));
        QCOMPARE(int(dfloat_get_error()), NumberErrorInvalidParam);

        // A divisor longer than the maximum digit count.
        Value longY(digitText(20, '3').constData());
        // The setter returns the old limit, which is put back below. longY is built before the
        // limit is lowered and holds 20 digits, twice what is then allowed.
        const int32_t prev = dfloat_set_max_digits(10);
        Value q;
        Value r;
        QVERIFY(!dfloat_divmod(&q, &r, &a, &longY, DFLOAT_INTQUOT));
        QCOMPARE(int(dfloat_get_error()), NumberErrorTooExpensive);
        QCOMPARE(show(q), QByteArray("NaN"));
        QCOMPARE(show(r), QByteArray("NaN"));
        // The limit must be back before the next block, which lowers it again and saves the value
        // found at that moment.
        dfloat_set_max_digits(prev);

        // A dividend below the divisor is its own remainder; when it is
        // longer than the maximum digit count that copy fails, and so do
        // both results.
        Value longX(digitText(20, '3').constData());
        // 7e5 is larger than 3.33..., so the quotient is zero and the remainder would be a copy of
        // the 20-digit dividend.
        Value big("7e5");
        Value q2("1");
        Value r2("1");
        const int32_t prev2 = dfloat_set_max_digits(10);
        QVERIFY(!dfloat_divmod(&q2, &r2, &longX, &big, DFLOAT_INTQUOT));
        // Put back before the checks, so that a failing comparison cannot leave the low limit
        // behind for later tests.
        dfloat_set_max_digits(prev2);
        QCOMPARE(int(dfloat_get_error()), NumberErrorInvalidPrecision);
        QCOMPARE(show(q2), QByteArray("NaN"));
        QCOMPARE(show(r2), QByteArray("NaN"));

        // Results may be the operands.
        Value x("-17");
        Value y("5");
        // Both operands are replaced in one call: -17 = -3 * 5 + (-2). The quotient goes into x
        // while the old x is still needed for the remainder.
        QVERIFY(dfloat_divmod(&x, &y, &x, &y, DFLOAT_INTQUOT));
        QCOMPARE(show(x), QByteArray("-3e0"));
        QCOMPARE(show(y), QByteArray("-2e0"));
    }

    void rounding_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        // The mode column counts 0 half even, 1 toward zero, 2 away from zero, 3 toward plus
        // infinity and 4 toward minus infinity. 2.5 lies exactly between 2 and 3, so each mode
        // shows its own rule.
        QTest::newRow("2.5 half even") << QByteArray("2.5") << 1 << 0 << QByteArray("2e0") << 0;
        QTest::newRow("2.5 toward zero") << QByteArray("2.5") << 1 << 1 << QByteArray("2e0") << 0;
        QTest::newRow("2.5 away from zero") << QByteArray("2.5") << 1 << 2 << QByteArray("3e0") << 0;
        QTest::newRow("2.5 toward +inf") << QByteArray("2.5") << 1 << 3 << QByteArray("3e0") << 0;
        QTest::newRow("2.5 toward -inf") << QByteArray("2.5") << 1 << 4 << QByteArray("2e0") << 0;
        QTest::newRow("-2.5 half even") << QByteArray("-2.5") << 1 << 0 << QByteArray("-2e0") << 0;
        QTest::newRow("-2.5 toward zero") << QByteArray("-2.5") << 1 << 1 << QByteArray("-2e0") << 0;
        QTest::newRow("-2.5 away from zero") << QByteArray("-2.5") << 1 << 2 << QByteArray("-3e0") << 0;
        // For negative values the two infinity modes change places in terms of size: toward plus
        // infinity makes -2.5 smaller in magnitude, toward minus infinity makes it larger.
        QTest::newRow("-2.5 toward +inf") << QByteArray("-2.5") << 1 << 3 << QByteArray("-2e0") << 0;
        QTest::newRow("-2.5 toward -inf") << QByteArray("-2.5") << 1 << 4 << QByteArray("-3e0") << 0;
        QTest::newRow("3.5 half even goes up") << QByteArray("3.5") << 1 << 0 << QByteArray("4e0") << 0;
        // One more digit after the 5 puts the value above the half, so the even rule no longer
        // applies and 2.51 goes up to 3.
        QTest::newRow("2.51 half even goes up") << QByteArray("2.51") << 1 << 0 << QByteArray("3e0") << 0;
        QTest::newRow("2.49 half even goes down") << QByteArray("2.49") << 1 << 0 << QByteArray("2e0") << 0;
        // A tie goes to the even digit: 0.125 keeps the 2, while 0.135 in the next row moves the 3
        // up to 4.
        QTest::newRow("0.125 to 2 half even") << QByteArray("0.125") << 2 << 0 << QByteArray("1.2e-1") << 0;
        QTest::newRow("0.135 to 2 half even") << QByteArray("0.135") << 2 << 0 << QByteArray("1.4e-1") << 0;
        QTest::newRow("1.2 toward -inf") << QByteArray("1.21") << 2 << 4 << QByteArray("1.2e0") << 0;
        QTest::newRow("-1.21 toward +inf") << QByteArray("-1.21") << 2 << 3 << QByteArray("-1.2e0") << 0;
        // Any mode below zero is expected to act like truncation, so 2.9 gives 2. Only modes above
        // 4 are refused.
        QTest::newRow("negative mode truncates") << QByteArray("2.9") << 1 << -3 << QByteArray("2e0") << 0;
        // The kept digits 9.9 are all nines, so rounding up carries out of the mantissa and raises
        // the exponent: 10 is written as 1e1.
        QTest::newRow("9.99 away from zero carries") << QByteArray("9.99") << 2 << 2 << QByteArray("1e1") << 0;
        // 1.299 goes up to 1.300, and the zeros left by the carry are dropped, giving 1.3.
        QTest::newRow("trailing 9s dropped") << QByteArray("1.2996") << 4 << 2 << QByteArray("1.3e0") << 0;
        // The value has three digits and five are asked for. Nothing is dropped, so even rounding
        // away from zero must leave it alone.
        QTest::newRow("short value copied") << QByteArray("1.25") << 5 << 2 << QByteArray("1.25e0") << 0;
        QTest::newRow("zero") << QByteArray("0") << 3 << 2 << QByteArray("0") << 0;
        QTest::newRow("trunc drops trailing zeros") << QByteArray("1.0009") << 3 << 1 << QByteArray("1e0") << 0;
        QTest::newRow("mode above 4") << QByteArray("2.5") << 1 << 5 << QByteArray("NaN") << int(NumberErrorInvalidParam);
        QTest::newRow("digit count zero") << QByteArray("2.5") << 0 << 0 << QByteArray("NaN") << int(NumberErrorInvalidPrecision);
        QTest::newRow("NaN") << QByteArray("NaN") << 1 << 0 << QByteArray("NaN") << int(NumberErrorNanOperand);
        // The carry turns 9.9 into 10, one exponent past the largest. The next two rows have the
        // same exponent but no carry, so they stay in range.
        QTest::newRow("carry past the maximum exponent") << QByteArray("9.9e536870911") << 1 << 2 << QByteArray("NaN") << int(NumberErrorOverflow);
        QTest::newRow("rounding up below the carry stays in range") << QByteArray("8.1e536870911") << 1 << 2 << QByteArray("9e536870911") << 0;
        QTest::newRow("truncation at the maximum exponent") << QByteArray("9.9e536870911") << 1 << 1 << QByteArray("9e536870911") << 0;
    }
    void rounding()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, n);
        QFETCH(int, mode);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        Value a(x.constData());
        Value r;
        const bool ok = dfloat_round(&r, &a, n, mode);
        QCOMPARE(show(r), expected);
        QCOMPARE(ok, code == 0);
        QCOMPARE(int(dfloat_get_error()), code);
        // In place gives the same.
        Value b(x.constData());
        // Rounding in place must give the same text, also for rows that fail. A code recorded by
        // this second call is cleared by init() before the next row.
        dfloat_round(&b, &b, n, mode);
        QCOMPARE(show(b), expected);
    }

    // A square root keeps trailing zeros; when rounding drops only zeros
    // the value is exact and must not move.
    void roundingSquareRootWithTrailingZeros_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("expected");
        // Only the modes that can move a positive value upward are listed. Each would give 3 if
        // the zeros after the 2 were taken for a nonzero rest.
        QTest::newRow("half even") << 0 << QByteArray("2e0");
        QTest::newRow("away from zero") << 2 << QByteArray("2e0");
        QTest::newRow("toward +inf") << 3 << QByteArray("2e0");
    }
    void roundingSquareRootWithTrailingZeros()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, expected);
        Value a("4");
        QVERIFY(dfloat_sqrt(&a, 10));
        // The root is 2 followed by nine zeros. This makes sure that they are really there, since
        // the rounding below would otherwise have nothing to drop.
        QCOMPARE(dfloat_length(&a), 10);
        Value r;
        QVERIFY(dfloat_round(&r, &a, 1, mode));
        QCOMPARE(show(r), expected);
        // 2.5 from a root with trailing zeros is still exactly half.
        Value h("6.25");
        QVERIFY(dfloat_sqrt(&h, 6));
        QCOMPARE(show(h), QByteArray("2.50000e0"));
        // The digits after the 2 are 50000, exactly half, so the even digit 2 is kept. Counting
        // the zeros as more digits after the 5 would give 3.
        QVERIFY(dfloat_round(&r, &h, 1, 0));
        QCOMPARE(show(r), QByteArray("2e0"));
    }

    // A sum, difference, product or quotient cut to n digits and then
    // rounded to keep digits in one step: the value and the code of the two
    // steps. A tie is judged on the cut result (1.23450001 cut to five
    // digits is a tie).
    void operationThenRounding_data()
    {
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        // The helper turns plain literals into the column types. The code defaults to 0, so only
        // the failing rows name one.
        auto row = [](const char *name, const char *op, const char *x, const char *y, int n,
                      int keep, int mode, const char *expected, int code = 0) {
            QTest::newRow(name) << QByteArray(op) << QByteArray(x) << QByteArray(y) << n << keep
                                << mode << QByteArray(expected) << code;
        };
        row("tie to the even digit below", "mul", "1.25", "1", 10, 2, 0, "1.2e0");
        row("tie to the even digit above", "mul", "1.35", "1", 10, 2, 0, "1.4e0");
        row("negative tie", "mul", "-1.25", "1", 10, 2, 0, "-1.2e0");
        // The first dropped digit is a 5, but a 1 follows it. 1.2051 is therefore above the half
        // and goes up from 1.20 to 1.21.
        row("dropped 5 with more digits goes up", "mul", "1.2051", "1", 10, 3, 0, "1.21e0");
        // The product is 1.00020001. Three digits are 1.00, and the zeros are dropped after
        // rounding as well.
        row("down drops trailing zeros", "mul", "1.0001", "1.0001", 10, 3, 0, "1e0");
        row("up carries through 9s", "mul", "1.2996", "1", 10, 4, 0, "1.3e0");
        // 9.995 is a tie and the last kept digit, 9, is odd. It goes up, and the carry runs
        // through all the nines to 10.
        row("all 9s carry into a new digit", "mul", "9.995", "1", 10, 3, 0, "1e1");
        // Five digits of the product are 1.2345, an exact tie, so the even 4 stays. Rounding the
        // full 1.23450001 in one go would give 1.235.
        row("the cut decides the tie", "mul", "1.23450001", "1", 5, 4, 0, "1.234e0");
        row("short product unchanged", "mul", "1.5", "2", 10, 5, 0, "3e0");
        row("toward +inf", "mul", "1.21", "1", 10, 2, 3, "1.3e0");
        row("toward zero", "mul", "-1.29", "1", 10, 2, 1, "-1.2e0");
        row("zero", "mul", "0", "5", 10, 3, 0, "0");
        // The half-even mode also has to check the exponent after its carry: 9.9 becomes 10 and
        // leaves the range.
        row("carry past the maximum exponent", "mul", "9.9e536870911", "1", 10, 1, 0, "NaN",
            int(NumberErrorOverflow));
        // This overflow belongs to the product itself, 5 * 2 = 10, before any rounding takes
        // place.
        row("product past the maximum exponent", "mul", "5e536870911", "2", 10, 3, 0, "NaN",
            int(NumberErrorOverflow));
        row("NaN operand", "mul", "NaN", "1", 10, 3, 0, "NaN", int(NumberErrorNanOperand));
        row("no digits kept", "mul", "1.5", "1", 10, 0, 0, "NaN", int(NumberErrorInvalidPrecision));
        // 1 / 8 = 0.125 ends exactly on the 5, so the quotient is a true tie. In the next row the
        // sixes go on, and 0.666... becomes 0.667.
        row("quotient tie", "div", "1", "8", 10, 2, 0, "1.2e-1");
        row("quotient up", "div", "2", "3", 10, 3, 0, "6.67e-1");
        row("quotient down", "div", "1", "3", 10, 3, 0, "3.33e-1");
        row("quotient of 9s carries", "div", "9.995", "1", 10, 3, 0, "1e1");
        row("division by zero", "div", "1", "0", 10, 3, 0, "NaN", int(NumberErrorZeroDivide));
        row("sum tie to the even digit below", "add", "1.24", "0.01", 10, 2, 0, "1.2e0");
        row("sum tie to the even digit above", "add", "1.34", "0.01", 10, 2, 0, "1.4e0");
        row("sum of 9s carries into a new digit", "add", "9.99", "0.005", 10, 3, 0, "1e1");
        row("the cut decides the tie of a sum", "add", "1.2345", "0.00000001", 5, 4, 0, "1.234e0");
        // The operands are those of the row above, but n = 10 keeps the last 1 of 1.23450001. The
        // value is now above the half and goes up.
        row("uncut sum is no tie", "add", "1.2345", "0.00000001", 10, 4, 0, "1.235e0");
        row("sum of negative terms", "add", "-1.25", "-0.01", 10, 2, 0, "-1.3e0");
        // 2 - 0.0051 = 1.9949 rounds to 1.99. The next row has 1.9951, which goes up through both
        // nines to 2.
        row("difference down", "sub", "2", "0.0051", 10, 3, 0, "1.99e0");
        row("difference up through 9s", "sub", "2", "0.0049", 10, 3, 0, "2e0");
        // 1.0001 - 0.99 = 0.0101. The kept digit is counted from the first digit left after
        // cancelling, which gives 1e-2 and not 0.
        row("difference with cancelled digits", "sub", "1.0001", "0.99", 10, 1, 0, "1e-2");
        row("difference of opposite signs", "sub", "1.25", "-0.1", 10, 2, 0, "1.4e0");
        // The second term is 0.01 on the scale of the first, so the sum is 9.96 and rounding to
        // two digits carries past the largest exponent. The next row reaches only 9.94 and stays
        // at 9.9.
        row("sum carried past the maximum exponent", "add", "9.95e536870911", "1e536870909", 10, 2,
            0, "NaN", int(NumberErrorOverflow));
        row("sum at the largest exponent that stays in range", "add", "9.93e536870911",
            "1e536870909", 10, 2, 0, "9.9e536870911");
        // 2.25 + 1.1 = 3.35 is a tie with an odd 3 before it, so it goes up to 3.4. At the
        // smallest exponent nothing may be lost on the way.
        row("sum at the smallest exponent", "add", "2.25e-536870912", "1.1e-536870912", 10, 2, 0,
            "3.4e-536870912");
        row("sum with a zero term is a tie", "add", "1.25", "0", 10, 2, 0, "1.2e0");
        // 0.01 + 1.25 = 1.26 goes up, although the term that places the digits comes second. The
        // sum must not depend on the order of its operands.
        row("sum with the larger term second", "add", "0.01", "1.25", 10, 2, 0, "1.3e0");
        row("difference of a negative term", "sub", "-1.26", "0.01", 10, 2, 0, "-1.3e0");
        row("sum with a NaN operand", "add", "1", "NaN", 10, 3, 0, "NaN",
            int(NumberErrorNanOperand));
        row("difference without digits kept", "sub", "1.5", "1", 10, 0, 0, "NaN",
            int(NumberErrorInvalidPrecision));
    }
    void operationThenRounding()
    {
        QFETCH(QByteArray, op);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(int, n);
        QFETCH(int, keep);
        QFETCH(int, mode);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        // The lambda takes n, keep and mode from the row, so the separate and the in-place call
        // differ only in where the result goes.
        auto apply = [&](DecimalFloat *r, const DecimalFloat *a, const DecimalFloat *b) {
            if (op == "add")
                return dfloat_add_round(r, a, b, n, keep, mode);
            if (op == "sub")
                return dfloat_sub_round(r, a, b, n, keep, mode);
            return op == "mul" ? dfloat_mul_round(r, a, b, n, keep, mode)
                               : dfloat_div_round(r, a, b, n, keep, mode);
        };
        Value a(x.constData());
        Value b(y.constData());
        Value r;
        const bool ok = apply(&r, &a, &b);
        QCOMPARE(show(r), expected);
        QCOMPARE(ok, code == 0);
        QCOMPARE(int(dfloat_get_error()), code);
        // In place, into an operand that shares its record with another
        // value: that value keeps its digits.
        const QByteArray xBefore = show(a);
        Value shared;
        // A NaN operand has no digits to share, so the row goes on whatever the call returns for
        // it. The error is cleared next, so that the sharing leaves nothing behind for the
        // operation.
        QVERIFY(dfloat_share(&shared, &a) || dfloat_is_nan(&a));
        clearError();
        apply(&a, &a, &b);
        QCOMPARE(show(a), expected);
        // With a NaN operand there is no number whose digits could have been changed through the
        // share.
        if (!dfloat_is_nan(&shared))
            QCOMPARE(show(shared), xBefore);
        clearError();
    }

    // Operations on a square root that kept trailing zero fraction digits
    // (the root of `square` to 10 digits): they treat it as the number it
    // is and stay inside its digits. n is the digit count of sub and copy.
    void squareRootOperands_data()
    {
        QTest::addColumn<QByteArray>("square");
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("fraction part of a whole root") << QByteArray("4") << QByteArray("frac") << QByteArray() << 0 << QByteArray("0");
        // The root is 2.500000000. Taking off the 2 leaves nine digits, 0.500000000, and the zeros
        // at the end stay.
        QTest::newRow("fraction part keeps the root's zeros") << QByteArray("6.25") << QByteArray("frac") << QByteArray() << 0 << QByteArray("5.00000000e-1");
        QTest::newRow("integer part") << QByteArray("6.25") << QByteArray("int") << QByteArray() << 0 << QByteArray("2e0");
        // The root has ten digits and the other operand one. Where one runs out, the rest must
        // count as zeros, or the difference would not come out as 0.
        QTest::newRow("root minus its value") << QByteArray("4") << QByteArray("sub") << QByteArray("2") << 10 << QByteArray("0");
        QTest::newRow("value minus the root, exact") << QByteArray("4") << QByteArray("rsub") << QByteArray("2") << DFLOAT_EXACT << QByteArray("0");
        // The other value has eleven digits, one more than the root. The comparison has to go past
        // the end of the root's digits without reading beyond them: 2 - 2.0000000001 = -1e-10.
        QTest::newRow("root minus a longer value") << QByteArray("4") << QByteArray("sub") << QByteArray("2.0000000001") << 10 << QByteArray("-1e-10");
        QTest::newRow("exact copy drops the zeros") << QByteArray("4") << QByteArray("copy") << QByteArray() << DFLOAT_EXACT << QByteArray("2e0");
        // All ten digits would fit into n = 10, so nothing needs cutting. The copy must drop the
        // trailing zeros all the same, even with source and target being one value.
        QTest::newRow("copy onto itself drops the zeros") << QByteArray("4") << QByteArray("selfcopy") << QByteArray() << 10 << QByteArray("2e0");
    }
    void squareRootOperands()
    {
        QFETCH(QByteArray, square);
        QFETCH(QByteArray, op);
        QFETCH(QByteArray, other);
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        Value a(square.constData());
        QVERIFY(dfloat_sqrt(&a, 10));
        QCOMPARE(dfloat_length(&a), 10);
        // Operations with a single operand leave this column empty. The NaN put in its place takes
        // no part in them.
        Value b(other.isEmpty() ? "NaN" : other.constData());
        Value r;
        // The in-place operations answer in a itself.
        const DecimalFloat *result = &r;
        bool ok = false;
        if (op == "frac") {
            ok = dfloat_frac(&a);
            result = &a;
        } else if (op == "int") {
            ok = dfloat_int(&a);
            result = &a;
        } else if (op == "selfcopy") {
            ok = dfloat_copy(&a, &a, n);
            result = &a;
        } else if (op == "sub") {
            ok = dfloat_sub(&r, &a, &b, n);
        } else if (op == "rsub") {
            // The order is reversed here, so the root with its trailing zeros is the value being
            // subtracted.
            ok = dfloat_sub(&r, &b, &a, n);
        } else if (op == "copy") {
            ok = dfloat_copy(&r, &a, n);
        }
        QVERIFY(ok);
        QCOMPARE(show(result), expected);
        QCOMPARE(int(dfloat_get_error()), 0);
    }

    // Exact results under a digit limit of 10 where one operand is zero: the
    // other operand's 20 digits are more than the limit allows. The rows
    // run through arithmetic() with the limit lowered.
    void reducedDigitLimit_data()
    {
        addArithmeticColumns();
        // Twenty digits, twice the limit set while the rows run. The zero operand tempts the code
        // into simply copying, and that copy still has to respect the limit.
        const QByteArray longValue = digitText(20, '3');
        QTest::newRow("exact sum with a zero operand") << QByteArray("add") << DFLOAT_EXACT << longValue << QByteArray("0") << QByteArray("NaN") << 10;
        QTest::newRow("exact difference from zero") << QByteArray("sub") << DFLOAT_EXACT << QByteArray("0") << longValue << QByteArray("NaN") << 10;
        // Here n equals the limit, so the long operand is cut to ten digits and the sum succeeds.
        // Only the exact count refuses to lose digits.
        QTest::newRow("sum with zero cut to the limit") << QByteArray("add") << 10 << longValue << QByteArray("0") << QByteArray("3.333333333e0") << 0;
    }
    void reducedDigitLimit()
    {
        const int32_t prev = dfloat_set_max_digits(10);
        // A failing check inside arithmetic() returns from that function only. The next line
        // therefore still restores the limit.
        arithmetic();
        dfloat_set_max_digits(prev);
    }

    void squareRoot_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        QTest::newRow("4 keeps trailing zeros") << QByteArray("4") << 10 << QByteArray("2.000000000e0") << 0;
        QTest::newRow("40") << QByteArray("40") << 10 << QByteArray("6.324555320e0") << 0;
        // An odd exponent cannot be halved, so one place moves into the mantissa: 1e-3 is 10e-4,
        // and its root is 3.16...e-2.
        QTest::newRow("odd negative exponent") << QByteArray("1e-3") << 10 << QByteArray("3.162277660e-2") << 0;
        // The root of 1000 is 31.6227..., and five digits give 3.1622e1. Rounding would have given
        // 3.1623e1, so the root is cut.
        QTest::newRow("odd positive exponent") << QByteArray("1e3") << 5 << QByteArray("3.1622e1") << 0;
        // The operand has three digits, more than n = 2, and the root comes out with three as
        // well: 1.50.
        QTest::newRow("long mantissa keeps its digits") << QByteArray("2.25") << 2 << QByteArray("1.50e0") << 0;
        // Powers of ten with an even exponent give a plain 1 without the trailing zeros that the
        // root of 4 keeps. The row for 100 behaves the same way.
        QTest::newRow("one") << QByteArray("1") << 10 << QByteArray("1e0") << 0;
        QTest::newRow("hundred") << QByteArray("100") << 4 << QByteArray("1e1") << 0;
        QTest::newRow("zero") << QByteArray("0") << 10 << QByteArray("0") << 0;
        QTest::newRow("negative") << QByteArray("-4") << 10 << QByteArray("NaN") << int(NumberErrorOutOfDomain);
        QTest::newRow("NaN") << QByteArray("NaN") << 10 << QByteArray("NaN") << int(NumberErrorNanOperand);
        QTest::newRow("digit count") << QByteArray("4") << 0 << QByteArray("NaN") << int(NumberErrorInvalidPrecision);
        // Half of -536870912 is -268435456. The smallest exponent is even, so no place has to be
        // moved into the mantissa, which would take it out of range.
        QTest::newRow("smallest exponent") << QByteArray("4e-536870912") << 3 << QByteArray("2.00e-268435456") << 0;
    }
    void squareRoot()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        Value a(x.constData());
        const bool ok = dfloat_sqrt(&a, n);
        QCOMPARE(show(a), expected);
        QCOMPARE(ok, code == 0);
        QCOMPARE(int(dfloat_get_error()), code);
        // Roots without a digit record are left out, since there is no reference count to look at.
        if (ok && a.ptr()->digits) {
            // A value owns its mantissa, even where the kernel answers
            // with one of its shared records.
            QCOMPARE(a.ptr()->digits->ref_count, 1);
            QVERIFY(a.ptr()->digits->storage != nullptr);
        }
    }

    void copy_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        QTest::newRow("cut") << QByteArray("1.23456") << 3 << QByteArray("1.23e0") << 0;
        // Three digits of 1.20056 are 1.20. The zero that the cut leaves at the end is dropped.
        QTest::newRow("cut drops trailing zeros") << QByteArray("1.20056") << 3 << QByteArray("1.2e0") << 0;
        QTest::newRow("exact") << QByteArray("-1.23456e7") << DFLOAT_EXACT << QByteArray("-1.23456e7") << 0;
        // 250 digits is the most a value holds, so the exact copy must just succeed.
        QTest::newRow("250 digits exactly") << digitText(250, '7') << DFLOAT_EXACT << digitText(250, '7') + "e0" << 0;
        QTest::newRow("zero") << QByteArray("0") << DFLOAT_EXACT << QByteArray("0") << 0;
        // Copying NaN is no error and records no code, unlike arithmetic with a NaN operand.
        QTest::newRow("NaN copies") << QByteArray("NaN") << 5 << QByteArray("NaN") << 0;
        QTest::newRow("digit count") << QByteArray("1") << 0 << QByteArray("NaN") << int(NumberErrorInvalidPrecision);
        QTest::newRow("integer quotient count is not a copy count") << QByteArray("1") << DFLOAT_INTQUOT << QByteArray("NaN") << int(NumberErrorInvalidPrecision);
    }
    void copy()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        Value a(x.constData());
        Value r("9");
        // The target starts as 9, so the refused digit counts must overwrite it with NaN. The
        // return value is not looked at here.
        dfloat_copy(&r, &a, n);
        QCOMPARE(show(r), expected);
        QCOMPARE(int(dfloat_get_error()), code);
        if (r.ptr()->digits) {
            QVERIFY(r.ptr()->digits != a.ptr()->digits); // copies are deep
            QCOMPARE(r.ptr()->digits->ref_count, 1);
        }
    }

    // dfloat_share gives the exact copy's result; the record is shared
    // wherever that copy keeps every digit, and made anew where the copy
    // drops a square root's trailing zeros or fails on the digit limit.
    void share_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("maxDigits");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shared");
        // The shared column says whether both values are expected to point to one record
        // afterwards. Text and code must be those of an exact copy either way.
        QTest::newRow("short") << QByteArray("-1.25e7") << DFLOAT_MAX_DIGITS << QByteArray("-1.25e7") << 0 << true;
        QTest::newRow("250 digits") << digitText(250, '3') << DFLOAT_MAX_DIGITS << digitText(250, '3') + "e0" << 0 << true;
        // "sqrt4" is not a number text but a marker for share(), which then takes the root of 4 to
        // ten digits. Reading "2.000" would not do, since reading drops trailing zeros.
        QTest::newRow("root with trailing zeros") << QByteArray("sqrt4") << DFLOAT_MAX_DIGITS << QByteArray("2e0") << 0 << false;
        // Five digits against a limit of four: sharing fails just like the exact copy. The next
        // row has a limit of five and succeeds.
        QTest::newRow("more digits than the limit") << QByteArray("1.2345") << 4 << QByteArray("NaN") << int(NumberErrorInvalidPrecision) << false;
        QTest::newRow("as many digits as the limit") << QByteArray("1.2345") << 5 << QByteArray("1.2345e0") << 0 << true;
        QTest::newRow("zero") << QByteArray("0") << DFLOAT_MAX_DIGITS << QByteArray("0") << 0 << false;
        QTest::newRow("NaN") << QByteArray("NaN") << DFLOAT_MAX_DIGITS << QByteArray("NaN") << 0 << false;
    }
    void share()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, maxDigits);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        QFETCH(bool, shared);
        Value a;
        if (x == "sqrt4") {
            QVERIFY(dfloat_set_int(&a, 4) && dfloat_sqrt(&a, 10));
            QCOMPARE(dfloat_length(&a), 10);
        } else {
            a.set(x);
        }
        Value r("9");
        // The limit is lowered for the one call only and put back before the checks, so a failing
        // check does not leave it behind. The operand was built under the full limit.
        const int32_t saved = dfloat_set_max_digits(maxDigits);
        const bool ok = dfloat_share(&r, &a);
        dfloat_set_max_digits(saved);
        QCOMPARE(show(r), expected);
        QCOMPARE(ok, code == 0);
        QCOMPARE(int(dfloat_get_error()), code);
        // Two null pointers would compare equal, so the first condition keeps values without a
        // record from counting as shared.
        QCOMPARE(r.ptr()->digits != nullptr && r.ptr()->digits == a.ptr()->digits, shared);
        if (shared)
            QCOMPARE(r.ptr()->digits->ref_count, 2);
        else if (r.ptr()->digits)
            QCOMPARE(r.ptr()->digits->ref_count, 1);
        // Sharing a value with itself changes nothing.
        Value b(x == "sqrt4" ? "2" : x.constData());
        if (!dfloat_is_nan(&b)) {
            QVERIFY(dfloat_share(&b, &b));
            // Sharing with itself must not release the record before taking it again, which could
            // destroy the digits when the count is 1.
            QCOMPARE(show(b), x == "sqrt4" ? QByteArray("2e0") : show(Value(x)));
        }
    }

    // Two values sharing one record: an in-place change of either one leaves
    // the other as it was.
    void sharedRecordsChangeApart_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("changeTheShare");
        const struct {
            const char *change, *x, *expected;
        } rows[] = {
            {"negate", "1.25", "-1.25e0"},
            {"abs", "-3.5", "3.5e0"},
            {"set sign", "2", "-2e0"},
            {"int", "12.75", "1.2e1"},
            {"frac", "12.75", "7.5e-1"},
            {"round down", "1.2345", "1.23e0"},
            {"round up through nines", "1.995", "2e0"},
            {"cut copy onto itself", "9.87", "9.8e0"},
            {"square root", "2.25", "1.5000e0"},
            {"add onto itself", "1.5", "2.5e0"},
            {"subtract across exponents onto itself", "10.0007", "1.4e-3"},
        };
        // Each change runs twice, once on the original and once on the share. Neither of the two
        // may be treated as the owner that can write in place.
        for (const auto &row : rows) {
            for (const bool share : {false, true}) {
                QTest::addRow("%s, %s changed", row.change, share ? "share" : "original")
                    << QByteArray(row.change) << QByteArray(row.x) << QByteArray(row.expected) << share;
            }
        }
    }
    void sharedRecordsChangeApart()
    {
        QFETCH(QByteArray, change);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, expected);
        QFETCH(bool, changeTheShare);
        Value a(x);
        const QByteArray before = show(a);
        Value b;
        QVERIFY(dfloat_share(&b, &a));
        // This is the precondition of the whole test. With two separate records the checks below
        // would pass without showing anything.
        QCOMPARE(b.ptr()->digits, a.ptr()->digits);
        DecimalFloat *changed = changeTheShare ? b.ptr() : a.ptr();
        DecimalFloat *kept = changeTheShare ? a.ptr() : b.ptr();
        bool ok = false;
        if (change == "negate") {
            ok = dfloat_negate(changed);
        } else if (change == "abs") {
            ok = dfloat_abs(changed);
        } else if (change == "set sign") {
            ok = dfloat_set_sign(changed, -1);
        } else if (change == "int") {
            ok = dfloat_int(changed);
        } else if (change == "frac") {
            ok = dfloat_frac(changed);
        } else if (change.startsWith("round")) {
            // Both rounding rows keep three digits. 1.2345 goes down to 1.23, and 1.995 is a tie
            // after an odd 9, so it goes up through the nines to 2.
            ok = dfloat_round(changed, changed, 3, DFLOAT_ROUND_HALF_EVEN);
        } else if (change == "cut copy onto itself") {
            ok = dfloat_copy(changed, changed, 2);
        } else if (change == "square root") {
            ok = dfloat_sqrt(changed, 5);
        } else if (change == "add onto itself") {
            Value one("1");
            ok = dfloat_add(changed, changed, &one, 10);
        } else {
            // The last branch is the subtraction. 10.0007 - 9.9993 cancels across exponents, a
            // path where digits are rewritten and the shared record must not be the one written
            // to.
            Value y("9.9993");
            ok = dfloat_sub(changed, changed, &y, 4);
        }
        QVERIFY(ok);
        QCOMPARE(show(changed), expected);
        QCOMPARE(show(kept), before);
        QCOMPARE(int(dfloat_get_error()), 0);
        // The count is back to 1: the changed value has given up its part of the record and uses
        // one of its own.
        QCOMPARE(kept->digits->ref_count, 1);
    }

    void text_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("sign, leading zeros and exponent") << QByteArray("-0012.500e+3") << QByteArray("-1.25e4");
        QTest::newRow("zero with fraction") << QByteArray("0.000") << QByteArray("0");
        QTest::newRow("lone point") << QByteArray(".") << QByteArray("NaN");
        QTest::newRow("exponent marker alone") << QByteArray("1e") << QByteArray("NaN");
        QTest::newRow("exponent sign alone") << QByteArray("1e+") << QByteArray("NaN");
        QTest::newRow("second point") << QByteArray("1.2.3") << QByteArray("NaN");
        QTest::newRow("exponent above the limit") << QByteArray("1e536870913") << QByteArray("NaN");
        // A zero has no exponent, so the huge one is read and then ignored instead of failing the
        // range check.
        QTest::newRow("zero with a huge exponent") << QByteArray("0e999999999") << QByteArray("0");
        QTest::newRow("point first") << QByteArray(".5") << QByteArray("5e-1");
        QTest::newRow("zeros after the point") << QByteArray("0.05") << QByteArray("5e-2");
        QTest::newRow("plus sign and upper-case marker") << QByteArray("+7E-2") << QByteArray("7e-2");
        QTest::newRow("trailing point") << QByteArray("120.") << QByteArray("1.2e2");
        QTest::newRow("largest exponent") << QByteArray("1e536870911") << QByteArray("1e536870911");
        // The exponent as written is allowed, but 10e536870911 is 1e536870912. The range is
        // checked after the leading digit has been put before the point.
        QTest::newRow("exponent past the range") << QByteArray("10e536870911") << QByteArray("NaN");
        QTest::newRow("smallest exponent") << QByteArray("1e-536870912") << QByteArray("1e-536870912");
        // The same on the small side: 0.1e-536870912 would be 1e-536870913.
        QTest::newRow("below the range") << QByteArray("0.1e-536870912") << QByteArray("NaN");
        QTest::newRow("letters") << QByteArray("12abc") << QByteArray("NaN");
        QTest::newRow("blank") << QByteArray("1 2") << QByteArray("NaN");
        QTest::newRow("empty") << QByteArray("") << QByteArray("NaN");
        QTest::newRow("sign alone") << QByteArray("-") << QByteArray("NaN");
        QTest::newRow("exponent without mantissa") << QByteArray("e5") << QByteArray("NaN");
        // The exponent does not fit into 32 bits. It must be refused, not wrapped round into a
        // number that looks valid.
        QTest::newRow("exponent overflowing 32 bits") << QByteArray("1e99999999999") << QByteArray("NaN");
        QTest::newRow("last marker splits") << QByteArray("1e2e3") << QByteArray("NaN");
        // The length of the exponent does not matter, only its value: thirteen digits that amount
        // to 3.
        QTest::newRow("long exponent with leading zeros") << QByteArray("5e-0000000000003") << QByteArray("5e-3");
    }
    void text()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        // The starting value 77 must give way to NaN when the text is refused.
        Value a("77");
        const bool ok = dfloat_set_scientific(&a, text.constData(), DFLOAT_NUL_TERMINATED);
        QCOMPARE(show(a), expected);
        QCOMPARE(ok, expected != "NaN");
        // Reading text records no code.
        QCOMPARE(int(dfloat_get_error()), 0);
        // An explicit length reads the same.
        Value b;
        // The added digits lie beyond the length passed on the next line. If they were read,
        // "1e2"-like texts would get another exponent and others a longer mantissa.
        const QByteArray padded = text + "999";
        dfloat_set_scientific(&b, padded.constData(), text.size());
        QCOMPARE(show(b), expected);
    }

    void longMantissaIsCut()
    {
        // 300 digits: the first 250 are kept, cut (not rounded).
        QByteArray t = "1" + QByteArray(248, '2') + "39" + QByteArray(49, '9');
        // The text is 1 + 248 + 2 + 49 = 300 characters long, and the 3 is its 250th digit. A 9
        // follows it, so rounding would make it a 4.
        Value a(t.constData());
        QCOMPARE(dfloat_length(&a), 250);
        // The digits that are cut still count for the size: 300 places before the point give
        // exponent 299.
        QCOMPARE(dfloat_exponent(&a), 299);
        QCOMPARE(dfloat_digit_at(&a, 249), 3);
    }

    void setDigits_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("lead");
        QTest::addColumn<QByteArray>("expected");
        // The function returns the position of the point and gives the number of leading zeros
        // separately. The value itself always starts at exponent 0, so 0012.500 is read as 1.25,
        // with the point at 4 and two zeros in front.
        QTest::newRow("point after the digits") << QByteArray("0012.500") << 4 << 2 << QByteArray("1.25e0");
        // The zeros on both sides of the point are counted, the point itself is not: "0.05" has
        // two.
        QTest::newRow("point before the digits") << QByteArray("0.05") << 1 << 2 << QByteArray("5e0");
        QTest::newRow("no point") << QByteArray("123") << -1 << 0 << QByteArray("1.23e0");
        // For a text of zeros only, none counts as leading, and the value is zero.
        QTest::newRow("zero") << QByteArray("000") << -1 << 0 << QByteArray("0");
        QTest::newRow("bad character") << QByteArray("1x") << -1 << 0 << QByteArray("NaN");
        QTest::newRow("second point") << QByteArray("1..") << -1 << 0 << QByteArray("NaN");
    }
    void setDigits()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, point);
        QFETCH(int, lead);
        QFETCH(QByteArray, expected);
        Value a;
        // No row expects -7, so a call that does not write the count is noticed, also when the
        // text is refused.
        int32_t gotLead = -7;
        QCOMPARE(dfloat_set_digits(&a, &gotLead, text.constData(), DFLOAT_NUL_TERMINATED), point);
        QCOMPARE(show(a), expected);
        QCOMPARE(int(gotLead), lead);
        // lead is optional.
        Value b;
        QCOMPARE(dfloat_set_digits(&b, nullptr, text.constData(), text.size()), point);
        // With a length of 0 no character may be read: no point is found and the value becomes
        // NaN, replacing the one set on the line before.
        QCOMPARE(dfloat_set_digits(&b, nullptr, text.constData(), 0), -1);
        QCOMPARE(show(b), QByteArray("NaN"));
    }

    void setInt_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");
        // The magnitude of the most negative number does not fit into 32 signed bits, so the
        // conversion cannot simply negate its argument.
        QTest::newRow("most negative") << int(INT32_MIN) << QByteArray("-2.147483648e9");
        QTest::newRow("most positive") << int(INT32_MAX) << QByteArray("2.147483647e9");
        QTest::newRow("zero") << 0 << QByteArray("0");
        QTest::newRow("hundred") << 100 << QByteArray("1e2");
        QTest::newRow("minus seven") << -7 << QByteArray("-7e0");
    }
    void setInt()
    {
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        Value a;
        QVERIFY(dfloat_set_int(&a, n));
        QCOMPARE(show(a), expected);
    }

    void digits_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("room");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("room for 3") << QByteArray("12345") << 3 << QByteArray("123");
        QTest::newRow("room for more") << QByteArray("-1.2e-5") << 10 << QByteArray("12");
        // NaN is written as the single letter N, which counts as one character against the room.
        QTest::newRow("NaN") << QByteArray("NaN") << 5 << QByteArray("N");
        QTest::newRow("zero") << QByteArray("0") << 5 << QByteArray("0");
        QTest::newRow("no room") << QByteArray("12345") << 0 << QByteArray("");
        // Zero and negative room both mean that nothing is written, for NaN as well as for a
        // number.
        QTest::newRow("negative room") << QByteArray("NaN") << -1 << QByteArray("");
    }
    void digits()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, room);
        QFETCH(QByteArray, expected);
        Value a(x.constData());
        char buf[16];
        // Filled with a character the function does not write, so that the first untouched place
        // can be recognised.
        std::memset(buf, '#', sizeof buf);
        // The return value is the number of characters written, and the caller has nothing else to
        // find the end by.
        const int32_t n = dfloat_get_digits(buf, room, &a);
        QCOMPARE(QByteArray(buf, n), expected);
        QCOMPARE(buf[n], '#'); // no terminator written
    }

    void queries_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("digit2");
        // The digits are 1, 2, 3, 4, 5 counted from 0, so digit 2 is 3. The exponent belongs to
        // the first digit.
        QTest::newRow("negative") << QByteArray("-1.2345e-7") << -1 << -7 << 5 << 3;
        // 98 has only two digits, so asking for digit 2 gives 0 instead of an error.
        QTest::newRow("positive") << QByteArray("98") << 1 << 1 << 2 << 0;
        QTest::newRow("zero") << QByteArray("0") << 0 << 0 << 0 << 0;
        QTest::newRow("NaN") << QByteArray("NaN") << 0 << 0 << 0 << 0;
    }
    void queries()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, sign);
        QFETCH(int, exponent);
        QFETCH(int, length);
        QFETCH(int, digit2);
        Value a(x.constData());
        QCOMPARE(dfloat_sign(&a), sign);
        QCOMPARE(int(dfloat_exponent(&a)), exponent);
        QCOMPARE(int(dfloat_length(&a)), length);
        QCOMPARE(dfloat_digit_at(&a, 2), digit2);
        QCOMPARE(dfloat_digit_at(&a, -1), 0);
        // The first place after the last digit. For zero and NaN the length is 0, so this asks for
        // digit 0 of a value without digits.
        QCOMPARE(dfloat_digit_at(&a, length), 0);
        QCOMPARE(dfloat_is_nan(&a), x == "NaN");
        QCOMPARE(dfloat_is_zero(&a), x == "0");
    }

    void compare_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("code");
        QTest::newRow("zero against negative") << QByteArray("0") << QByteArray("-5") << 1 << 0;
        QTest::newRow("negative against zero") << QByteArray("-5") << QByteArray("0") << -1 << 0;
        QTest::newRow("two negatives") << QByteArray("-5") << QByteArray("-3") << -1 << 0;
        // For two negative values the larger magnitude is the smaller number, so the outcome of
        // the exponent comparison has to be reversed: -1000 lies below -900.
        QTest::newRow("negatives, different exponents") << QByteArray("-1e3") << QByteArray("-9e2") << -1 << 0;
        QTest::newRow("positives, different exponents") << QByteArray("1e3") << QByteArray("9e2") << 1 << 0;
        QTest::newRow("equal") << QByteArray("1.5") << QByteArray("1.50") << 0 << 0;
        QTest::newRow("mantissas") << QByteArray("1.25") << QByteArray("1.2") << 1 << 0;
        QTest::newRow("zeros") << QByteArray("0") << QByteArray("0.0") << 0 << 0;
        // A comparison with NaN returns -2, which is none of the three orderings. Callers that
        // only test for a negative result would take it for less than.
        QTest::newRow("NaN") << QByteArray("NaN") << QByteArray("1") << -2 << int(NumberErrorNanOperand);
        QTest::newRow("NaN second") << QByteArray("0") << QByteArray("NaN") << -2 << int(NumberErrorNanOperand);
    }
    void compare()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(int, expected);
        QFETCH(int, code);
        Value a(x.constData());
        Value b(y.constData());
        QCOMPARE(dfloat_compare(&a, &b), expected);
        QCOMPARE(int(dfloat_get_error()), code);
    }

    void integerAndFraction_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("intPart");
        QTest::addColumn<QByteArray>("fracPart");
        QTest::addColumn<int>("code");
        // Both parts keep the sign, and the zero after the point moves into the exponent: -12 and
        // -0.034 add up to -12.034.
        QTest::newRow("negative with zeros after the point") << QByteArray("-12.034") << QByteArray("-1.2e1") << QByteArray("-3.4e-2") << 0;
        QTest::newRow("below one") << QByteArray("0.99") << QByteArray("0") << QByteArray("9.9e-1") << 0;
        QTest::newRow("integer") << QByteArray("500") << QByteArray("5e2") << QByteArray("0") << 0;
        QTest::newRow("trailing zeros of the integer part") << QByteArray("100.5") << QByteArray("1e2") << QByteArray("5e-1") << 0;
        QTest::newRow("large") << QByteArray("123456.7") << QByteArray("1.23456e5") << QByteArray("7e-1") << 0;
        QTest::newRow("zero") << QByteArray("0") << QByteArray("0") << QByteArray("0") << 0;
        // The whole part of 1e300 would need 301 digits and fails. The fraction part needs none,
        // so it is zero without an error.
        QTest::newRow("too many integer digits") << QByteArray("1e300") << QByteArray("NaN") << QByteArray("0") << int(NumberErrorInvalidPrecision);
    }
    void integerAndFraction()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, intPart);
        QFETCH(QByteArray, fracPart);
        QFETCH(int, code);
        Value a(x.constData());
        QCOMPARE(dfloat_int(&a), intPart != "NaN");
        QCOMPARE(show(a), intPart);
        QCOMPARE(int(dfloat_get_error()), code);
        Value b(x.constData());
        // The code of dfloat_int() was collected just before, so a failing integer part does not
        // disturb this second half.
        QVERIFY(dfloat_frac(&b));
        QCOMPARE(show(b), fracPart);
        // NaN operands.
        Value n;
        // A default Value is NaN. Each call records its own code, because the check after it
        // clears the one before.
        QVERIFY(!dfloat_int(&n));
        QCOMPARE(int(dfloat_get_error()), NumberErrorNanOperand);
        QVERIFY(!dfloat_frac(&n));
        QCOMPARE(int(dfloat_get_error()), NumberErrorNanOperand);
    }

    void signChanges()
    {
        Value a("-2.5");
        QVERIFY(dfloat_abs(&a));
        QCOMPARE(show(a), QByteArray("2.5e0"));
        QVERIFY(dfloat_negate(&a));
        QCOMPARE(show(a), QByteArray("-2.5e0"));
        QVERIFY(dfloat_set_sign(&a, 1));
        QCOMPARE(show(a), QByteArray("2.5e0"));
        QVERIFY(dfloat_set_sign(&a, -1));
        QCOMPARE(show(a), QByteArray("-2.5e0"));
        // Zero as the sign argument means leave it as it is. It does not turn the value into zero.
        QVERIFY(dfloat_set_sign(&a, 0));
        QCOMPARE(show(a), QByteArray("-2.5e0"));
        // A sign other than -1, 0 or 1 makes the value NaN but records no code. The calls after it
        // do record one, because they find a NaN operand.
        QVERIFY(!dfloat_set_sign(&a, 2));
        QCOMPARE(show(a), QByteArray("NaN"));
        QCOMPARE(int(dfloat_get_error()), 0); // no code
        QVERIFY(!dfloat_abs(&a));
        QCOMPARE(int(dfloat_get_error()), NumberErrorNanOperand);
        QVERIFY(!dfloat_negate(&a));
        QCOMPARE(int(dfloat_get_error()), NumberErrorNanOperand);

        Value z("0");
        // Zero carries no sign here. Changing it succeeds and must not produce a negative zero,
        // which show() would print differently.
        QVERIFY(dfloat_negate(&z));
        QVERIFY(dfloat_set_sign(&z, -1));
        QCOMPARE(show(z), QByteArray("0"));
        QCOMPARE(dfloat_sign(&z), 0);
    }

    void setExponent()
    {
        Value a("1.5");
        // The exponent is replaced, not added to, and the digits stay: 1.5 becomes 1.5e42.
        QVERIFY(dfloat_set_exponent(&a, 42));
        QCOMPARE(show(a), QByteArray("1.5e42"));
        QVERIFY(dfloat_set_exponent(&a, DFLOAT_MIN_EXPONENT));
        // One above the largest exponent the value becomes NaN, again without a pending code. The
        // smallest exponent on the line before is still accepted.
        QVERIFY(!dfloat_set_exponent(&a, DFLOAT_MAX_EXPONENT + 1));
        QCOMPARE(show(a), QByteArray("NaN"));
        QCOMPARE(int(dfloat_get_error()), 0);
        Value z("0");
        // For zero the call succeeds and changes nothing, since zero has no exponent to set.
        QVERIFY(dfloat_set_exponent(&z, 5));
        QCOMPARE(show(z), QByteArray("0"));
    }

    void limits_data()
    {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("expectedDigits");
        QTest::addColumn<int>("maxExp");
        QTest::addColumn<int>("expectedMax");
        // Requests outside the allowed span are brought to its nearest end: 500 digits become 250,
        // and 0 or -5 in the next rows become 1.
        QTest::newRow("above the ceiling") << 500 << 250 << 2000000000 << DFLOAT_MAX_EXPONENT_LIMIT;
        QTest::newRow("zero") << 0 << 1 << 0 << 1;
        QTest::newRow("negative") << -5 << 1 << -5 << 1;
        QTest::newRow("inside") << 83 << 83 << 5 << 5;
    }
    void limits()
    {
        QFETCH(int, digits);
        QFETCH(int, expectedDigits);
        QFETCH(int, maxExp);
        QFETCH(int, expectedMax);
        const int32_t prevDigits = dfloat_set_max_digits(digits);
        QCOMPARE(prevDigits, DFLOAT_MAX_DIGITS);
        QCOMPARE(dfloat_max_digits(), expectedDigits);
        const int32_t prevExp = dfloat_set_max_exponent(maxExp);
        QCOMPARE(prevExp, DFLOAT_MAX_EXPONENT);
        QCOMPARE(dfloat_max_exponent(), expectedMax);
        // The range has one more place below than above, so a maximum of 5 goes with a minimum of
        // -6.
        QCOMPARE(dfloat_min_exponent(), -expectedMax - 1);
        QVERIFY(dfloat_exponent_in_range(-expectedMax - 1));
        QVERIFY(!dfloat_exponent_in_range(-expectedMax - 2));
        QVERIFY(!dfloat_exponent_in_range(expectedMax + 1));
        // Each setter returns the value it replaces. That is the clamped one, not the number asked
        // for, and this call also restores the default.
        QCOMPARE(dfloat_set_max_digits(prevDigits), expectedDigits);
        QCOMPARE(dfloat_set_max_exponent(prevExp), expectedMax);
    }

    // With the range -6..5, results just outside it fail with the right code.
    void narrowExponentRange_data()
    {
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        // The carry decides: 9e5 + 9e5 = 1.8e6 leaves the range, while 4e5 + 5e5 = 9e5 in the next
        // row stays inside.
        QTest::newRow("sum reaches 10^6") << QByteArray("add") << QByteArray("9e5") << QByteArray("9e5") << QByteArray("NaN") << int(NumberErrorOverflow);
        QTest::newRow("sum stays at 10^5") << QByteArray("add") << QByteArray("4e5") << QByteArray("5e5") << QByteArray("9e5") << 0;
        QTest::newRow("product below 10^-6") << QByteArray("mul") << QByteArray("1e-6") << QByteArray("1e-1") << QByteArray("NaN") << int(NumberErrorUnderflow);
        QTest::newRow("quotient above 10^5") << QByteArray("div") << QByteArray("1e5") << QByteArray("1e-1") << QByteArray("NaN") << int(NumberErrorOverflow);
        // 1.1e-6 - 1e-6 = 1e-7. Both operands are at the lower end, and cancelling one digit puts
        // the result below it.
        QTest::newRow("difference cancels to below the range") << QByteArray("sub") << QByteArray("1.1e-6") << QByteArray("1e-6") << QByteArray("NaN") << int(NumberErrorUnderflow);
        QTest::newRow("round up past the maximum") << QByteArray("round") << QByteArray("9.9e5") << QByteArray() << QByteArray("NaN") << int(NumberErrorOverflow);
    }
    void narrowExponentRange()
    {
        QFETCH(QByteArray, op);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        Value a(x.constData());
        // The rounding row has no second operand. The 1 put in its place is not used.
        Value b(y.isEmpty() ? "1" : y.constData());
        // The range is narrowed after the operands have been read and put back before the first
        // check, so it applies to the one operation alone.
        const int32_t prev = dfloat_set_max_exponent(5);
        Value r;
        if (op == "add")
            dfloat_add(&r, &a, &b, 10);
        else if (op == "sub")
            dfloat_sub(&r, &a, &b, 10);
        else if (op == "mul")
            dfloat_mul(&r, &a, &b, 10);
        else if (op == "div")
            dfloat_div(&r, &a, &b, 10);
        else
            dfloat_round(&r, &a, 1, 2);
        dfloat_set_max_exponent(prev);
        QCOMPARE(show(r), expected);
        QCOMPARE(int(dfloat_get_error()), code);
    }

    void pendingErrorIsSticky()
    {
        Value a("1");
        Value z("0");
        Value r;
        // The first failure survives later ones until it is collected.
        QVERIFY(!dfloat_div(&r, &a, &z, 5));
        // The second failure has a cause of its own, but the division by zero is still pending and
        // must not be replaced. A caller can so run a chain of steps and find the first one that
        // failed.
        QVERIFY(!dfloat_sqrt(&r, 5)); // r is NaN now: would record NumberErrorNanOperand
        Value neg("-1");
        QVERIFY(!dfloat_sqrt(&neg, 5));
        QCOMPARE(int(dfloat_get_error()), NumberErrorZeroDivide);
        // Reading the code cleared it, so asking again gives 0.
        QCOMPARE(int(dfloat_get_error()), 0);

        // set_error records only when nothing is pending; set_nan_error too.
        dfloat_set_error(7);
        dfloat_set_error(9);
        Value x("3");
        // The value becomes NaN even though the code 11 is dropped in favour of the pending 7. The
        // second call finds nothing pending and records the 11.
        QVERIFY(!dfloat_set_nan_error(&x, 11));
        QCOMPARE(show(x), QByteArray("NaN"));
        QCOMPARE(int(dfloat_get_error()), NumberErrorOutOfLogicRange);
        QVERIFY(!dfloat_set_nan_error(&x, 11));
        QCOMPARE(int(dfloat_get_error()), NumberErrorInvalidParam);

        // Successful operations leave a pending code alone.
        dfloat_set_error(3);
        QVERIFY(dfloat_add(&r, &a, &a, 5));
        // The sum succeeded in between, so the code set before it is the one found here. An error
        // is cleared by collecting it, not by a later success.
        QCOMPARE(int(dfloat_get_error()), NumberErrorUnderflow);
    }

    void sameValueDifference_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        QTest::newRow("number") << QByteArray("-3.25e17") << QByteArray("0") << 0;
        QTest::newRow("zero") << QByteArray("0") << QByteArray("0") << 0;
        QTest::newRow("NaN") << QByteArray("NaN") << QByteArray("NaN") << int(NumberErrorNanOperand);
    }
    void sameValueDifference()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        Value a(x.constData());
        Value r("5");
        // Both operands are the same variable, so a shortcut to zero is tempting. NaN minus itself
        // must still be NaN and record its code.
        QCOMPARE(dfloat_sub(&r, &a, &a, 10), expected != "NaN");
        QCOMPARE(show(r), expected);
        QCOMPARE(int(dfloat_get_error()), code);
        // Into the operand itself.
        dfloat_sub(&a, &a, &a, 10);
        // Now all three arguments are one variable. Only the text is compared, and a code left by
        // the NaN row is cleared after it.
        QCOMPARE(show(a), expected);
        clearError();
    }

    void lifeCycle()
    {
        // A plain DecimalFloat is used instead of Value, so initialising and freeing are done by
        // hand. dfloat_init() has to come before any other call, as the variable holds no defined
        // contents until then.
        DecimalFloat x;
        dfloat_init(&x);
        QVERIFY(dfloat_is_nan(&x));
        QVERIFY(dfloat_set_int(&x, 12));
        DecimalFloat y;
        dfloat_init(&y);
        // A move hands the number over and leaves the source as NaN, still usable. Moving a value
        // onto itself, tried below, must not clear it.
        dfloat_move(&y, &x);
        QCOMPARE(show(&y), QByteArray("1.2e1"));
        QVERIFY(dfloat_is_nan(&x));
        dfloat_move(&y, &y);
        QCOMPARE(show(&y), QByteArray("1.2e1"));
        dfloat_set_zero(&y);
        QVERIFY(dfloat_is_zero(&y));
        // The value is set to 5 again before each of the next calls, so that each has a number to
        // remove and does not pass because of the call before it.
        dfloat_set_int(&y, 5);
        dfloat_zero(&y);
        QVERIFY(dfloat_is_zero(&y));
        dfloat_set_int(&y, 5);
        dfloat_set_nan(&y);
        QVERIFY(dfloat_is_nan(&y));
        dfloat_set_int(&y, 5);
        // After freeing, the variable reads as NaN. That is a valid state and not a leftover
        // pointer to released digits.
        dfloat_free(&y);
        QVERIFY(dfloat_is_nan(&y));
        // x has been NaN since the move. It is freed all the same, so each initialised variable
        // ends with a matching call.
        dfloat_free(&x);
    }
};

QUARK_TEST_GUILESS_MAIN(DecimalFloatTest)
#include "tst_decimalfloat.moc"
