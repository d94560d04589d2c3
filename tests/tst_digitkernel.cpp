/*
 * Checks the decimal digit kernel by building records from text, running an operation and
 * comparing the result as text again, so that a wrong number of fraction digits fails as surely as
 * a wrong digit. Worked examples and the rows of the reference files share one set of columns and
 * pass through run(), which handles roots and remainders itself and leaves the four basic
 * operations to apply(). Held owns the operands and results there and lends out its slot, the
 * pointer that the kernel replaces with its answer. Other tests look directly at reference counts,
 * shared constants, recycling and the low-level digit routines. Qt Test runs initTestCase() first,
 * so the library is set up before a record is made.
 */
#include "testhelper.h"

#include "dfloat.h"
#include "dnum.h"

#include <QFile>
#include <QTextStream>

// Kernel numbers are written here as fixed-point text: an optional '-', the
// integer digits, and after a '.' the fraction digits. Results print in the
// same form with exactly the fraction digits they keep, so "7.0" and "7."
// are different answers.
namespace {

// Builds a record from text exactly as written (leading zeros included).
DigitNumber *num(const QByteArray &text)
{
    QByteArray t = text;
    uint32_t sign = 0;
    if (t.startsWith('-')) {
        sign = 1;
        t.remove(0, 1);
    }
    // For "12.34" the point is at 2, which gives two integer digits and 5 - 2 - 1 = 2 fraction
    // digits. Without a point the whole text is the integer part.
    const int dot = t.indexOf('.');
    const int intLen = dot < 0 ? t.size() : dot;
    const int fracLen = dot < 0 ? 0 : t.size() - dot - 1;
    DigitNumber *r = dnum_new(intLen, fracLen);
    int k = 0;
    // Integer and fraction digits lie in one array without a gap, so k simply skips the point. The
    // bytes hold values from 0 to 9 and not characters; the text must have nothing but digits
    // here, since nothing checks it.
    for (char c : t)
        if (c != '.')
            r->first[k++] = uint8_t(c - '0');
    r->sign = sign;
    return r;
}

QByteArray text(const DigitNumber *d)
{
    // The sign is printed from the field even for a zero, so a zero left with a negative sign
    // shows up as "-0.00" and fails its row.
    QByteArray s = d->sign ? "-" : "";
    for (int i = 0; i < d->int_digits; ++i)
        s += char('0' + d->first[i]);
    // The point is added even when no fraction digits follow, which is what makes "7." differ from
    // "7.0".
    s += '.';
    // The first fraction digit sits right behind the last integer digit, at index int_digits.
    for (int i = 0; i < d->frac_digits; ++i)
        s += char('0' + d->first[d->int_digits + i]);
    return s;
}

// Owns a record for the length of a test so that nothing leaks.
struct Held {
    // A null pointer is a valid start: it stands for a result slot with no old record to release.
    DigitNumber *p = nullptr;
    Held() = default;
    explicit Held(DigitNumber *d) : p(d) {}
    explicit Held(const QByteArray &t) : p(num(t)) {}
    // Releases whatever record the slot holds at the end, which need not be the one it started
    // with, because operations replace it.
    ~Held() { dnum_release(&p); }
    // A copy would hold the same pointer without a reference of its own, and the record would be
    // released twice.
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    // Gives the kernel the address of the pointer itself, so a replaced record is still owned by
    // this object.
    DigitNumber **slot() { return &p; }
    // Lets a Held be passed as a plain operand. The reference stays here, so the callee must not
    // release it.
    operator DigitNumber *() const { return p; }
    DigitNumber *operator->() const { return p; }
};

} // namespace

class DigitKernelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { dfloat_init_library(); }

    // The worked examples of the kernel's rules on digit counts.
    void arithmetic_data()
    {
        addArithmeticColumns();

        // The sum keeps the larger fraction count of its operands, and the zero it ends in is not
        // trimmed.
        QTest::newRow("half plus half keeps one fraction digit") << QByteArray("add") << 0 << QByteArray("0.5") << QByteArray("0.5") << QByteArray("1.0");
        QTest::newRow("equal difference is a zero with 2 fraction digits") << QByteArray("sub") << 0 << QByteArray("12.34") << QByteArray("12.34") << QByteArray("0.00");
        // The two integer digits of 10 shrink to one after the subtraction, and that one stays
        // although it is 0.
        QTest::newRow("leading zero kept as the single integer digit") << QByteArray("sub") << 0 << QByteArray("10") << QByteArray("9.99") << QByteArray("0.01");
        QTest::newRow("carry adds an integer digit") << QByteArray("add") << 0 << QByteArray("999.9") << QByteArray("0.1") << QByteArray("1000.0");
        // The frac argument is a minimum for sums: 1.5 has one digit, 4 are asked for, so three
        // zeros are added.
        QTest::newRow("frac argument pads the sum") << QByteArray("add") << 4 << QByteArray("1.5") << QByteArray("2") << QByteArray("3.5000");
        QTest::newRow("mixed signs take the larger's sign") << QByteArray("add") << 0 << QByteArray("-5.25") << QByteArray("3") << QByteArray("-2.25");
        QTest::newRow("subtracting a larger value") << QByteArray("sub") << 0 << QByteArray("3") << QByteArray("5.5") << QByteArray("-2.5");
        QTest::newRow("minus a negative adds") << QByteArray("sub") << 0 << QByteArray("-3") << QByteArray("-5.5") << QByteArray("2.5");
        QTest::newRow("equal magnitudes of opposite sign") << QByteArray("add") << 1 << QByteArray("-7.25") << QByteArray("7.25") << QByteArray("0.00");
        // A product keeps min(sum of the fraction counts, max(frac, both fraction counts)) digits.
        // Here that is min(0 + 1, max(0, 0, 1)) = 1.
        QTest::newRow("product keeps min of sum and max fraction") << QByteArray("mul") << 0 << QByteArray("2") << QByteArray("3.5") << QByteArray("7.0");
        // The exact product is 3.9601. The count is min(4, max(1, 2, 2)) = 2, so 3.96 remains.
        QTest::newRow("product cut, not rounded") << QByteArray("mul") << 1 << QByteArray("1.99") << QByteArray("1.99") << QByteArray("3.96");
        QTest::newRow("product cut to frac") << QByteArray("mul") << 0 << QByteArray("0.123") << QByteArray("0.456") << QByteArray("0.056");
        // Asking for more digits than the exact product has does not pad it: min(1 + 0, max(2, 1,
        // 0)) = 1.
        QTest::newRow("negative product") << QByteArray("mul") << 2 << QByteArray("-1.5") << QByteArray("4") << QByteArray("-6.0");
        // The exact product -0.0001 loses its non-zero digit in the cut, and the sign has to go
        // with it.
        QTest::newRow("zero product has sign 0") << QByteArray("mul") << 0 << QByteArray("-0.01") << QByteArray("0.01") << QByteArray("0.00");
        QTest::newRow("one third") << QByteArray("div") << 5 << QByteArray("1") << QByteArray("3") << QByteArray("0.33333");
        QTest::newRow("integer quotient truncates toward zero") << QByteArray("div") << 0 << QByteArray("-7") << QByteArray("2") << QByteArray("-3.");
        // Cut and not rounded: rounding 12.345 to two digits could have given 12.35.
        QTest::newRow("division by minus one copies with opposite sign") << QByteArray("div") << 2 << QByteArray("12.345") << QByteArray("-1") << QByteArray("-12.34");
        QTest::newRow("division by one pads") << QByteArray("div") << 4 << QByteArray("12.3") << QByteArray("1") << QByteArray("12.3000");
        QTest::newRow("trailing zeros of the divisor ignored") << QByteArray("div") << 2 << QByteArray("5") << QByteArray("2.500") << QByteArray("2.00");
        QTest::newRow("quotient below one") << QByteArray("div") << 3 << QByteArray("2") << QByteArray("700") << QByteArray("0.002");
        QTest::newRow("quotient that vanishes at frac") << QByteArray("div") << 2 << QByteArray("1") << QByteArray("7000") << QByteArray("0.00");
        // The minus sign of the zero dividend must not reach the quotient.
        QTest::newRow("zero dividend") << QByteArray("div") << 2 << QByteArray("-0.0") << QByteArray("3") << QByteArray("0.00");
        QTest::newRow("divisor with leading fraction zeros") << QByteArray("div") << 1 << QByteArray("1") << QByteArray("0.004") << QByteArray("250.0");
        // The leading 1 of the dividend equals that of the divisor, yet 1 is smaller than 19, so a
        // comparison of leading digits alone would place the first quotient digit wrongly.
        QTest::newRow("dividend below divisor, divisor leading digit 1") << QByteArray("div") << 10 << QByteArray("1") << QByteArray("19") << QByteArray("0.0526315789");
        // A guess from the leading digits, 41 / 5, gives 8, but 588 * 7 = 4116 is already above
        // 4100. The right digit is 6.
        QTest::newRow("estimate needs correction") << QByteArray("div") << 0 << QByteArray("4100") << QByteArray("588") << QByteArray("6.");
        // The expected text is quotient and remainder with ";" between them. The quotient
        // truncates to -3, so the remainder is -7 + 6 = -1 and has the sign of the dividend.
        QTest::newRow("remainder of negative dividend") << QByteArray("mod") << 0 << QByteArray("-7") << QByteArray("2") << QByteArray("-3.;-1.");
        // The remainder belongs to the quotient as cut to frac digits: 10 - 3.3 * 3 = 0.1.
        QTest::newRow("remainder with fraction digits") << QByteArray("mod") << 1 << QByteArray("10") << QByteArray("3") << QByteArray("3.3;0.1");
        // -3 * -2 = 6 leaves 1.5, so a negative divisor does not make the remainder negative.
        QTest::newRow("remainder of negative divisor") << QByteArray("mod") << 0 << QByteArray("7.5") << QByteArray("-2") << QByteArray("-3.;1.5");
        QTest::newRow("root of 2") << QByteArray("sqrt") << 10 << QByteArray("2") << QByteArray() << QByteArray("1.4142135623");
        QTest::newRow("root of a quarter keeps frac digits") << QByteArray("sqrt") << 3 << QByteArray("0.25") << QByteArray() << QByteArray("0.500");
        // The root keeps max(frac, fraction count of the argument) digits, here max(0, 4).
        QTest::newRow("root keeps the argument's fraction count") << QByteArray("sqrt") << 0 << QByteArray("2.0000") << QByteArray() << QByteArray("1.4142");
        QTest::newRow("root of a perfect square") << QByteArray("sqrt") << 4 << QByteArray("144") << QByteArray() << QByteArray("12.0000");
        QTest::newRow("root of a small value") << QByteArray("sqrt") << 6 << QByteArray("0.000001") << QByteArray() << QByteArray("0.001000");
        // The exact square is 0.999999998000000001 with 18 fraction digits. This row and the next
        // three cut it after 9, 13, 17 and 18 digits, and the final 1 shows up in the last of
        // them.
        QTest::newRow("product cut at a group boundary") << QByteArray("mul") << 9 << QByteArray("0.999999999") << QByteArray("0.999999999") << QByteArray("0.999999998");
        QTest::newRow("product cut inside a group") << QByteArray("mul") << 13 << QByteArray("0.999999999") << QByteArray("0.999999999") << QByteArray("0.9999999980000");
        QTest::newRow("product cut one digit short of exact") << QByteArray("mul") << 17 << QByteArray("0.999999999") << QByteArray("0.999999999") << QByteArray("0.99999999800000000");
        QTest::newRow("product kept exact") << QByteArray("mul") << 18 << QByteArray("0.999999999") << QByteArray("0.999999999") << QByteArray("0.999999998000000001");
        // The exact square is 9999999998.0000000001. Five digits stay because the operands have
        // five each, although frac asks for 3.
        QTest::newRow("product of integer and fraction parts cut") << QByteArray("mul") << 3 << QByteArray("99999.99999") << QByteArray("99999.99999") << QByteArray("9999999998.00000");
        QTest::newRow("product of integer and fraction parts exact") << QByteArray("mul") << 10 << QByteArray("99999.99999") << QByteArray("99999.99999") << QByteArray("9999999998.0000000001");
        // The square of 45 nines after the point is 44 nines, an 8, 44 zeros and a 1. The cut at
        // 50 falls in the zeros, five places after the 8.
        QTest::newRow("split product cut inside its low half") << QByteArray("mul") << 50 << QByteArray("0.999999999999999999999999999999999999999999999") << QByteArray("0.999999999999999999999999999999999999999999999") << QByteArray("0.99999999999999999999999999999999999999999999800000");
        // 1 / (1 - 10^-18) is 1 + 10^-18 + 10^-36 and so on, so a single 1 appears at the 18th
        // place within 20 digits.
        QTest::newRow("quotient of a two-group divisor just below one") << QByteArray("div") << 20 << QByteArray("1") << QByteArray("0.999999999999999999") << QByteArray("1.00000000000000000100");
        // With 28 nines the ones fall at places 28 and 56, so the 60 digits must show both.
        QTest::newRow("quotient of a four-group divisor just below one") << QByteArray("div") << 60 << QByteArray("1") << QByteArray("0.9999999999999999999999999999") << QByteArray("1.000000000000000000000000000100000000000000000000000000010000");
    }
    void arithmetic()
    {
        checkArithmeticRow();
    }

    // Random operands checked against decimal/bc results written once by
    // tools/gen_arith_reference.py: lengths around the split threshold of the
    // recursive multiplication, one short operand, unequal lengths.
    void reference_data()
    {
        // The number is a floor and not the exact count: more than 500 rows have to be read for
        // the test to pass.
        addReferenceRows(QStringLiteral("arith_reference.txt"), 500);
    }
    void reference()
    {
        checkArithmeticRow();
    }

    // Products, quotients, divisions with remainder and square roots of 60
    // to 250 digits and of lengths around the nine-digit groups, with runs
    // of 9s and quotients cut right at an exact digit, checked against exact
    // integer results written once by tools/gen_long_kernel_reference.py.
    void longOperands_data()
    {
        addReferenceRows(QStringLiteral("long_kernel_reference.txt"), 700);
    }
    void longOperands()
    {
        checkArithmeticRow();
    }

    // Both multiplication paths must give the same digits: a product of
    // 9s has a known closed form (10^m - 1)(10^n - 1).
    void productOfNines_data()
    {
        // The lengths sit on both sides of the two limits the row names speak of, 80 digits
        // together and 20 in the shorter operand. When a limit in the kernel moves, these rows
        // should move with it.
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("n");
        QTest::newRow("79 digits together: schoolbook") << 40 << 39;
        QTest::newRow("80 digits together: split") << 40 << 40;
        QTest::newRow("one operand of 19: schoolbook") << 19 << 100;
        QTest::newRow("one operand of 20: split") << 20 << 100;
        QTest::newRow("81 by 81") << 81 << 81;
        QTest::newRow("250 by 250") << 250 << 250;
        QTest::newRow("very unequal") << 21 << 240;
        QTest::newRow("one nine-digit group each") << 9 << 9;
        QTest::newRow("groups of 9 and 10 digits") << 9 << 10;
        QTest::newRow("whole groups on both sides of the split") << 162 << 81;
        QTest::newRow("long unequal operands") << 400 << 251;
        QTest::newRow("single digits") << 1 << 1;
    }
    void productOfNines()
    {
        QFETCH(int, m);
        QFETCH(int, n);
        Held a(QByteArray(m, '9'));
        Held b(QByteArray(n, '9'));
        Held p;
        // Both operands are integers, so a frac of 0 loses nothing and the product is exact.
        dnum_multiply(a, b, p.slot(), 0);
        // (10^lo - 1)(10^hi - 1) is lo - 1 nines, an 8, hi - lo nines,
        // lo - 1 zeros and a 1 (99 * 999 = 98901).
        const int lo = qMin(m, n);
        // The closed form needs the shorter length first. For m = n = 1 the runs of nines and
        // zeros are empty and "81" remains, which is 9 * 9.
        const int hi = qMax(m, n);
        const QByteArray want = QByteArray(lo - 1, '9') + '8' + QByteArray(hi - lo, '9')
            + QByteArray(lo - 1, '0') + '1';
        QCOMPARE(text(p), want + '.');
    }

    void compare_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("trailing fraction zero") << QByteArray("1.50") << QByteArray("1.5") << 0;
        // Between negative values the larger magnitude is the smaller number, so the result for
        // the magnitudes has to be turned round.
        QTest::newRow("negatives") << QByteArray("-2") << QByteArray("-10") << 1;
        QTest::newRow("negatives reversed") << QByteArray("-10") << QByteArray("-2") << -1;
        QTest::newRow("different signs") << QByteArray("-0.5") << QByteArray("0.1") << -1;
        QTest::newRow("more integer digits") << QByteArray("10") << QByteArray("9.999") << 1;
        // The digits agree up to the end of the shorter fraction, so the tail decides. In the next
        // row the tail is all zeros and the values are equal.
        QTest::newRow("longer fraction with non-zero tail") << QByteArray("1.5001") << QByteArray("1.5") << 1;
        QTest::newRow("longer fraction of zeros") << QByteArray("1.5") << QByteArray("1.5000") << 0;
        QTest::newRow("zeros") << QByteArray("0") << QByteArray("0.000") << 0;
        QTest::newRow("digit difference") << QByteArray("123.45") << QByteArray("123.46") << -1;
    }
    void compare()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, expected);
        Held x(a);
        Held y(b);
        // The result is compared with exactly -1, 0 or 1, not just by its sign.
        QCOMPARE(dnum_compare(x, y), expected);
    }

    void isZero_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<bool>("expected");
        QTest::newRow("zero") << QByteArray("0") << true;
        // Leading integer zeros and fraction zeros do not matter; the value counts, not the form.
        QTest::newRow("zero with fraction") << QByteArray("00.000") << true;
        QTest::newRow("small fraction") << QByteArray("0.0001") << false;
        QTest::newRow("integer") << QByteArray("10") << false;
    }
    void isZero()
    {
        QFETCH(QByteArray, a);
        QFETCH(bool, expected);
        Held x(a);
        QCOMPARE(dnum_is_zero(x), expected);
        QVERIFY(dnum_is_zero(dnum_shared_zero()));
    }

    void setInt_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");
        // The magnitude 2147483648 does not fit in a signed 32-bit integer, so negating the
        // argument in that type would overflow.
        QTest::newRow("most negative") << int(INT32_MIN) << QByteArray("-2147483648.");
        QTest::newRow("most positive") << int(INT32_MAX) << QByteArray("2147483647.");
        QTest::newRow("zero") << 0 << QByteArray("0.");
        QTest::newRow("minus one") << -1 << QByteArray("-1.");
        QTest::newRow("ten") << 10 << QByteArray("10.");
    }
    void setInt()
    {
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        Held r(QByteArray("5.5")); // the old record is released
        dnum_set_int(r.slot(), n);
        QCOMPARE(text(r), expected);
        QCOMPARE(r->frac_digits, 0);
    }

    void raise_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("exponent");
        QTest::addColumn<int>("frac");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("2^10") << QByteArray("2") << QByteArray("10") << 0 << QByteArray("1024.");
        QTest::newRow("negative base, odd power") << QByteArray("-2") << QByteArray("3") << 0 << QByteArray("-8.");
        // A power is cut to min(n * base fraction count, max(base fraction count, frac)) digits:
        // 3.375 becomes 3.3 because min(3, max(1, 1)) is 1.
        QTest::newRow("cut to max(base frac, frac)") << QByteArray("1.5") << QByteArray("3") << 1 << QByteArray("3.3");
        // With frac 5 the limit is the exact length, min(3, 5) = 3, so no zeros are added.
        QTest::newRow("exact within n times base frac") << QByteArray("1.5") << QByteArray("3") << 5 << QByteArray("3.375");
        // 0.01 is cut to min(2, max(1, 0)) = 1 fraction digit, and nothing but zeros is left.
        QTest::newRow("small power cut") << QByteArray("0.1") << QByteArray("2") << 0 << QByteArray("0.0");
        // A negative exponent yields a quotient, so exactly frac digits come out and 0.25 is
        // padded to 0.250.
        QTest::newRow("negative exponent") << QByteArray("2") << QByteArray("-2") << 3 << QByteArray("0.250");
        QTest::newRow("negative exponent cut") << QByteArray("3") << QByteArray("-1") << 4 << QByteArray("0.3333");
        QTest::newRow("fraction digits of exponent ignored") << QByteArray("3") << QByteArray("2.9") << 0 << QByteArray("9.");
        // The answer is a plain 1 without fraction digits, although frac asks for 3.
        QTest::newRow("exponent zero") << QByteArray("7.25") << QByteArray("0") << 3 << QByteArray("1.");
        QTest::newRow("exponent too long counts as zero") << QByteArray("2") << QByteArray("99999999999") << 0 << QByteArray("1.");
        // 2147483648 is one above INT32_MAX. An exponent that does not fit gives the same answer
        // as exponent zero, with no error reported.
        QTest::newRow("exponent above 32 bits counts as zero") << QByteArray("2") << QByteArray("2147483648") << 0 << QByteArray("1.");
        QTest::newRow("power of ten") << QByteArray("10") << QByteArray("25") << 0 << QByteArray("10000000000000000000000000.");
        // 1 / 0^k has no value: the slot keeps what it held (42).
        QTest::newRow("zero to a negative power leaves the slot") << QByteArray("0") << QByteArray("-2") << 3 << QByteArray("42.");
        QTest::newRow("zero digits to a negative power leave the slot") << QByteArray("0.00") << QByteArray("-1") << 0 << QByteArray("42.");
    }
    void raise()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, exponent);
        QFETCH(int, frac);
        QFETCH(QByteArray, expected);
        Held b(base);
        Held e(exponent);
        Held r(QByteArray("42")); // the slot's record is released on success
        dnum_raise(b, e, r.slot(), frac);
        QCOMPARE(text(r), expected);
    }

    void mulDigit_data()
    {
        QTest::addColumn<QByteArray>("src");
        QTest::addColumn<int>("m");
        QTest::addColumn<QByteArray>("expected"); // carry byte first
        // 123 * 9 = 1107 needs four digits for a source of three, and the extra one is the carry
        // byte in front.
        QTest::newRow("times 9 with carry") << QByteArray("123") << 9 << QByteArray("1107");
        // The carry byte is part of the result even when it is 0, hence the leading zero.
        QTest::newRow("times 2 without carry") << QByteArray("123") << 2 << QByteArray("0246");
        QTest::newRow("times 0 zero-fills") << QByteArray("987") << 0 << QByteArray("0000");
        QTest::newRow("times 1 copies") << QByteArray("987") << 1 << QByteArray("0987");
        QTest::newRow("times 5 long carry") << QByteArray("999") << 5 << QByteArray("4995");
    }
    void mulDigit()
    {
        QFETCH(QByteArray, src);
        QFETCH(int, m);
        QFETCH(QByteArray, expected);
        const int n = src.size();
        // Separate buffers and the in-place form.
        QByteArray dst(n + 1, '\0');
        // The extra byte at the front is for the carry. The routine gets a pointer to the byte
        // after it and writes the carry one place before that pointer.
        QByteArray inplace(n + 1, '\0');
        QByteArray s(n, '\0');
        // The routine works on digit values, so the characters are converted first. The in-place
        // buffer holds its digits from index 1, where source and destination will be the same.
        for (int i = 0; i < n; ++i) {
            s[i] = char(src[i] - '0');
            inplace[i + 1] = s[i];
        }
        dnum_mul_digit(reinterpret_cast<const uint8_t *>(s.constData()), n, m,
                       reinterpret_cast<uint8_t *>(dst.data()) + 1);
        // Source and destination are one address here, so a digit must be read before it is
        // overwritten.
        dnum_mul_digit(reinterpret_cast<const uint8_t *>(inplace.constData()) + 1, n, m,
                       reinterpret_cast<uint8_t *>(inplace.data()) + 1);
        // Runs to n inclusive because the carry byte is compared too.
        for (int i = 0; i <= n; ++i) {
            dst[i] = char(dst[i] + '0');
            inplace[i] = char(inplace[i] + '0');
        }
        QCOMPARE(dst, expected);
        QCOMPARE(inplace, expected);
    }

    void shiftAdd_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("addend");
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("subtract");
        QTest::addColumn<QByteArray>("expected");
        // A shift of 2 multiplies the addend by 100 before it is added: 123 becomes 12300.
        QTest::newRow("add at 10^2") << QByteArray("0000000") << QByteArray("123") << 2 << false << QByteArray("0012300.");
        QTest::newRow("carry runs left") << QByteArray("0099999") << QByteArray("1") << 0 << false << QByteArray("0100000.");
        // The borrow passes six zeros and turns them into nines before it takes 1 from the leading
        // digit.
        QTest::newRow("borrow runs left") << QByteArray("1000000") << QByteArray("1") << 0 << true << QByteArray("0999999.");
        QTest::newRow("subtract at 10^3") << QByteArray("0500000") << QByteArray("25") << 3 << true << QByteArray("0475000.");
        QTest::newRow("zero addend changes nothing") << QByteArray("0001234") << QByteArray("0") << 2 << false << QByteArray("0001234.");
        QTest::newRow("leading zeros of the addend") << QByteArray("0000000") << QByteArray("0042") << 1 << false << QByteArray("0000420.");
        QTest::newRow("borrow runs across a dozen digits") << QByteArray("1000000000000") << QByteArray("1") << 0 << true << QByteArray("0999999999999.");
        // A carry or borrow that reaches the target's first digit goes no
        // further: nothing is written in front of the target's digits.
        QTest::newRow("carry stops at the first digit") << QByteArray("999") << QByteArray("1") << 0 << false << QByteArray("000.");
        QTest::newRow("borrow stops at the first digit") << QByteArray("000") << QByteArray("1") << 0 << true << QByteArray("999.");
        // The 3 goes in as 30: 99999999999 + 30 = 100000000029, so the carry starts at the tens
        // and leaves the 9 below it alone.
        QTest::newRow("carry runs across a dozen digits") << QByteArray("0099999999999") << QByteArray("3") << 1 << false << QByteArray("0100000000029.");
    }
    void shiftAdd()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, addend);
        QFETCH(int, shift);
        QFETCH(bool, subtract);
        QFETCH(QByteArray, expected);
        Held t(target);
        Held a(addend);
        // The target is passed as a record and not as a slot: it is changed in place and keeps its
        // length, which is why the expected texts have leading zeros.
        dnum_shift_add(t, a, shift, subtract);
        QCOMPARE(text(t), expected);
    }

    void mulRecursiveLength()
    {
        // The raw product keeps count(x) + count(y) + 1 integer digits.
        const QByteArray x(45, '7');
        const QByteArray y(50, '3');
        QByteArray xd = x;
        QByteArray yd = y;
        // The routine reads digit values, so both buffers are turned from characters into bytes
        // from 0 to 9 first.
        for (char &c : xd)
            c = char(c - '0');
        for (char &c : yd)
            c = char(c - '0');
        Held r;
        dnum_mul_recursive(reinterpret_cast<const uint8_t *>(xd.constData()), 45,
                           reinterpret_cast<const uint8_t *>(yd.constData()), 50, r.slot());
        // 45 + 50 + 1 = 96.
        QCOMPARE(r->int_digits, 96);
        QCOMPARE(r->frac_digits, 0);
        // 77...7 (45) * 33...3 (50) ends in ...1 (7 * 3 = 21).
        QCOMPARE(int(r->first[95]), 1);
        // A product of 45 and 50 digits has at most 95, so the first of the 96 places has to be 0.
        QCOMPARE(int(r->first[0]), 0);
    }

    void divisionByZero_data()
    {
        QTest::addColumn<QByteArray>("divisor");
        QTest::newRow("zero") << QByteArray("0");
        QTest::newRow("zero with fraction digits") << QByteArray("0.000");
        QTest::newRow("negative zero digits") << QByteArray("-00.0");
    }
    void divisionByZero()
    {
        QFETCH(QByteArray, divisor);
        Held a(QByteArray("5"));
        Held b(divisor);
        Held slot(QByteArray("42"));
        // The address is kept because equal text would not be enough: the slot must still hold the
        // same record, neither released nor replaced.
        DigitNumber *before = slot.p;
        QCOMPARE(dnum_divide(a, b, slot.slot(), 3), -1);
        QCOMPARE(slot.p, before);
        Held q(QByteArray("1"));
        DigitNumber *qBefore = q.p;
        // Both result slots have to survive a failed division, so each is compared with its own
        // old record.
        QCOMPARE(dnum_divmod(a, b, q.slot(), slot.slot(), 0), -1);
        QCOMPARE(slot.p, before);
        QCOMPARE(q.p, qBefore);
        QCOMPARE(text(slot), QByteArray("42."));
        // The shared zero is a zero divisor too.
        QCOMPARE(dnum_divide(a, dnum_shared_zero(), slot.slot(), 3), -1);
    }

    void divmodWithoutQuotientHolder()
    {
        Held a(QByteArray("17"));
        Held b(QByteArray("5"));
        Held rem;
        // A null quotient holder means that the caller wants the remainder alone: 17 - 3 * 5 = 2.
        QCOMPARE(dnum_divmod(a, b, nullptr, rem.slot(), 0), 0);
        QCOMPARE(text(rem), QByteArray("2."));
    }

    void sqrtSpecialValues()
    {
        // Negative values are refused and left alone.
        Held neg(QByteArray("-4"));
        DigitNumber *before = neg.p;
        // Unlike the division functions, which answer -1 on failure, the root answers false.
        QVERIFY(!dnum_sqrt(neg.slot(), 5));
        QCOMPARE(neg.p, before);
        QCOMPARE(text(neg), QByteArray("-4."));

        // 0 and 1 answer with the shared records, each with a new reference.
        Held one(QByteArray("1.000"));
        // The count is read before the call, so that the comparison below shows exactly the one
        // reference handed to the slot.
        const int32_t oneRefs = dnum_shared_one()->ref_count;
        QVERIFY(dnum_sqrt(one.slot(), 5));
        // The slot now points at the shared record in place of its own "1.000", so the five
        // fraction digits asked for are not added. Held gives the new reference back at the end.
        QCOMPARE(one.p, dnum_shared_one());
        QCOMPARE(dnum_shared_one()->ref_count, oneRefs + 1);

        Held zero(QByteArray("0.00"));
        QVERIFY(dnum_sqrt(zero.slot(), 5));
        QCOMPARE(zero.p, dnum_shared_zero());
    }

    void sharedRecordsSurviveRelease()
    {
        DigitNumber *two = dnum_ref(dnum_shared_two());
        // Read after dnum_ref(), so the count includes the reference taken above and must be one
        // lower after the release.
        const int32_t refs = dnum_shared_two()->ref_count;
        dnum_release(&two);
        QVERIFY(two == nullptr);
        QCOMPARE(dnum_shared_two()->ref_count, refs - 1);
        // The value is still readable after a release because the kernel's own reference keeps the
        // record alive.
        QCOMPARE(text(dnum_shared_two()), QByteArray("2."));
        QCOMPARE(text(dnum_shared_one()), QByteArray("1."));
        QCOMPARE(text(dnum_shared_zero()), QByteArray("0."));
        DigitNumber *none = nullptr;
        dnum_release(&none); // a null holder is nothing to do
        dnum_release(nullptr);
    }

    void recordsAreRecycled()
    {
        DigitNumber *r = dnum_new(3, 2);
        // Keeps the bare address for the comparison below, since the release sets r to null. It
        // must not be read through until the record is in use again.
        DigitNumber *rec = r;
        QCOMPARE(r->ref_count, 1);
        QCOMPARE(text(r), QByteArray("000.00"));
        dnum_release(&r);
        QVERIFY(r == nullptr);
        // The next record comes from the free list.
        DigitNumber *s = dnum_new(5, 0);
        QCOMPARE(s, rec);
        QCOMPARE(text(s), QByteArray("00000."));
        // A view owns no buffer; releasing it leaves the digits alone.
        DigitNumber *v = dnum_from_digits(2, 1, s->first + 2);
        QVERIFY(v->storage == nullptr);
        s->first[3] = 7;
        QCOMPARE(text(v), QByteArray("07.0"));
        // The view goes before s, because its digits live in the buffer of s.
        dnum_release(&v);
        QCOMPARE(text(s), QByteArray("00070."));
        dnum_release(&s);
    }

    // Records of every length around the size classes of the recycling, up
    // to and past the largest one kept: zero-filled, the spare byte after
    // the digits included, independent of each other and recycled whole.
    void recordLengths_data()
    {
        QTest::addColumn<int>("intDigits");
        QTest::addColumn<int>("fracDigits");
        QTest::newRow("one digit") << 1 << 0;
        // With the spare byte 31 digits fill 32 bytes and the next row needs 33; 1023 and 1024
        // digits meet the same step at 1024 bytes.
        QTest::newRow("31 digits") << 1 << 30;
        QTest::newRow("32 digits") << 2 << 30;
        QTest::newRow("83 digits") << 1 << 82;
        QTest::newRow("1023 digits") << 1 << 1022;
        QTest::newRow("1024 digits") << 1 << 1023;
        QTest::newRow("2000 digits") << 1000 << 1000;
    }
    void recordLengths()
    {
        QFETCH(int, intDigits);
        QFETCH(int, fracDigits);
        const int len = intDigits + fracDigits;
        Held a(dnum_new(intDigits, fracDigits));
        QVERIFY(dnum_is_zero(a));
        QCOMPARE(a->first[len], uint8_t(0));
        Held b(dnum_new_unfilled(intDigits, fracDigits));
        // In an unfilled record the spare byte is the one place checked for zero; the digits may
        // hold anything until they are written.
        QCOMPARE(b->first[len], uint8_t(0));
        // The bound is inclusive, so the spare byte is overwritten as well and a recycled record
        // has to clear it again.
        for (int i = 0; i <= len; ++i) {
            a->first[i] = uint8_t(i % 10);
            b->first[i] = uint8_t(9 - i % 10);
        }
        // b was filled with 9 - i % 10, which differs from i % 10 at every place because 9 is odd.
        // Shared bytes would therefore show up here.
        for (int i = 0; i <= len; ++i)
            QCOMPARE(a->first[i], uint8_t(i % 10));
        // Released last, taken first: the same record with fresh zeros.
        DigitNumber *released = b.p;
        // Sets b.p to null, so the destructor of b does not release the record that c takes over
        // next.
        dnum_release(b.slot());
        Held c(dnum_new(intDigits, fracDigits));
        QCOMPARE(c.p, released);
        QCOMPARE(c->int_digits, intDigits);
        QCOMPARE(c->frac_digits, fracDigits);
        QCOMPARE(c->ref_count, 1);
        QCOMPARE(c->sign, 0u);
        QVERIFY(dnum_is_zero(c));
        QCOMPARE(c->first[len], uint8_t(0));
        // Making and clearing c must not have touched a, whose digits still hold the pattern from
        // above.
        for (int i = 0; i < len; ++i)
            QCOMPARE(a->first[i], uint8_t(i % 10));
    }

    void slotMayHoldAnOperand_data()
    {
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("add") << QByteArray("add") << QByteArray("4.50");
        QTest::newRow("sub") << QByteArray("sub") << QByteArray("-0.50");
        QTest::newRow("mul") << QByteArray("mul") << QByteArray("5.00");
        QTest::newRow("div") << QByteArray("div") << QByteArray("0.80");
    }
    void slotMayHoldAnOperand()
    {
        QFETCH(QByteArray, op);
        QFETCH(QByteArray, expected);
        Held a(QByteArray("2.00"));
        Held b(QByteArray("2.5"));
        // A quotient keeps exactly frac digits, so with 0 the division row would end as "0." and
        // not as "0.80".
        const int frac = (op == "mul" || op == "div") ? 2 : 0;
        // The first operand is also in the result slot, so the operation must have finished
        // reading it before the old record is released.
        QVERIFY(apply(op, a, b, a.slot(), frac));
        QCOMPARE(text(a), expected);
        QCOMPARE(text(b), QByteArray("2.5"));
    }

private:
    // One table layout for the worked examples and the reference rows: an
    // operation, its frac argument, the operands and the expected result.
    static void addArithmeticColumns()
    {
        // The rows stream their values in this order, and checkArithmeticRow() fetches them by
        // these names, so the three places have to agree.
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<int>("frac");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QByteArray>("expected");
    }
    // The rows "K <op> <frac> <a> <b> <expected>" of a reference file; at
    // least minRows of them, so that a truncated file does not pass quietly.
    static void addReferenceRows(const QString &fileName, int minRows)
    {
        // Qt Test needs the columns before the first row, so they are added before the file is
        // opened.
        addArithmeticColumns();
        QFile f(TestHelper::dataPath(fileName));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        int lineNo = 0;
        int rows = 0;
        while (!f.atEnd()) {
            // Trimming removes the line end, which would otherwise stick to the expected digits.
            const QByteArray line = f.readLine().trimmed();
            // Counted before lines are skipped, so the number in a row's name is the line in the
            // file.
            ++lineNo;
            if (!line.startsWith("K "))
                continue;
            const QList<QByteArray> p = line.split(' ');
            // Empty fields survive the split, so an operation without a second operand still needs
            // its place on the line. A failed check leaves this helper at once, and the rows after
            // it are not added.
            QCOMPARE(p.size(), 6);
            const QByteArray name = p[1] + " line " + QByteArray::number(lineNo);
            QTest::newRow(name.constData()) << p[1] << p[2].toInt() << p[3] << p[4] << p[5];
            ++rows;
        }
        QVERIFY(rows > minRows);
    }
    static void checkArithmeticRow()
    {
        QFETCH(QByteArray, op);
        QFETCH(int, frac);
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QByteArray, expected);
        // run() reports trouble as a word such as "refused" in place of digits, so it appears as
        // the actual value in the failure message.
        QCOMPARE(run(op, frac, a, b), expected);
    }
    // The four slot operations by name; false for any other name.
    static bool apply(const QByteArray &op, DigitNumber *x, DigitNumber *y, DigitNumber **slot,
                      int frac)
    {
        // The result of dnum_divide() is not looked at here. After a division by zero the slot
        // keeps its old content, so the rows that come this way need a non-zero divisor.
        if (op == "add")
            dnum_add(x, y, slot, frac);
        else if (op == "sub")
            dnum_sub(x, y, slot, frac);
        else if (op == "mul")
            dnum_multiply(x, y, slot, frac);
        else if (op == "div")
            dnum_divide(x, y, slot, frac);
        else
            return false;
        return true;
    }
    static QByteArray run(const QByteArray &op, int frac, const QByteArray &a, const QByteArray &b)
    {
        Held x(a);
        Held r;
        if (op == "sqrt") {
            // The root replaces its argument in the slot, so it works on a record of its own. This
            // branch returns before b is read, which is why b may be empty in the root rows.
            Held v(a);
            if (!dnum_sqrt(v.slot(), frac))
                return "refused";
            return text(v);
        }
        Held y(b);
        if (op == "mod") {
            Held q;
            // A non-zero answer means that neither slot was filled, and text() must not be called
            // on their null pointers.
            if (dnum_divmod(x, y, q.slot(), r.slot(), frac) != 0)
                return "refused";
            return text(q) + ';' + text(r);
        }
        if (!apply(op, x, y, r.slot(), frac))
            return "unknown op";
        // Operands stay as they were.
        if (text(x) != num_text(a) || text(y) != num_text(b))
            return "operand changed";
        return text(r);
    }
    // Sends the input through the same conversion as the operand, because text() adds a point: "5"
    // comes back as "5." and would not equal the raw input.
    static QByteArray num_text(const QByteArray &t)
    {
        Held h(t);
        return text(h);
    }
};

// The guiless main is enough, as these tests use no widgets or windows. The .moc include below is
// needed because the Q_OBJECT class is declared in this source file.
QUARK_TEST_GUILESS_MAIN(DigitKernelTest)
#include "tst_digitkernel.moc"
