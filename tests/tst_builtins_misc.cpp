// Built-ins whose results are formats, random draws, dates, or quantities
// with dimensions: base conversion and number formatting, rand and randint,
// datetime and epoch, and the dimension rules of the statistics, integer and
// IEEE-754 functions.
#include <cstdlib>
#include <ctime>

#include "testhelper.h"

#include "arithmetictestsupport.h"
#include "contexttestsupport.h"
#include "functionrepo.h"
#include "quantity.h"
#include "realmath.h"
#include "unitvalues.h"

namespace {

// Runs one built-in by name under the current settings. The error is kept in the function object
// and not in the result, so it is copied out straight after the call. An unknown name stops at the
// assertion in builds that have assertions on.
Quantity call(const char *name, const QList<Quantity> &arguments, int *error)
{
    Function *function = FunctionRepo::instance()->find(QString::fromLatin1(name));
    Q_ASSERT(function);
    const Quantity result = function->call(arguments, settingsNow());
    *error = function->error();
    return result;
}

Quantity n(const char *text)
{
    return Quantity(RealNumber(text));
}

Quantity metres(const char *text)
{
    return n(text) * Units::metre();
}

Quantity seconds(const char *text)
{
    return n(text) * Units::second();
}

// Sets TZ for as long as it lives.
class TimeZone
{
public:
    // The old value and whether TZ was set at all are read in the initialisers, before the body
    // overwrites the variable. tzset() then makes the C library take up the new zone.
    explicit TimeZone(const char *zone)
        : m_saved(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        // qgetenv() gives an empty array both for an unset and for an empty TZ, and the two can
        // mean different zones, so m_had decides between restoring and removing it.
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_saved;
    bool m_had;
};

} // namespace

// Qt Test runs each slot with a matching _data slot once for every row that the _data slot adds;
// the columns are fetched by name with QFETCH.
class TestBuiltinsMisc : public QObject
{
    Q_OBJECT

private slots:
    void baseFormats_data();
    void baseFormats();
    void paddedBases_data();
    void paddedBases();
    void engineeringExponent_data();
    void engineeringExponent();
    void formatsDropComplexForm();
    void numval();
    void randDigits();
    void randArguments();
    void randDigitFrequencies();
    void randintRanges_data();
    void randintRanges();
    void datetimeWithOffset_data();
    void datetimeWithOffset();
    void epochWithOffset_data();
    void epochWithOffset();
    void localTimeRoundTrip();
    void dimensions();
    void argumentCounts_data();
    void argumentCounts();
};

// The format each function sets, merged over the argument's (fixed from an
// earlier hex stays under dec).
void TestBuiltinsMisc::baseFormats_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("precision");
    // A default-constructed format supplies the values for "not set". A row that uses one of its
    // fields checks that the function leaves this field alone, as dec does with the mode.
    const RealNumber::Format unset;
    QTest::newRow("bin") << "bin" << RealNumber::Format::Binary().base << RealNumber::Format::Fixed().mode << unset.precision;
    QTest::newRow("oct") << "oct" << RealNumber::Format::Octal().base << RealNumber::Format::Fixed().mode << unset.precision;
    QTest::newRow("hex") << "hex" << RealNumber::Format::Hexadecimal().base << RealNumber::Format::Fixed().mode << unset.precision;
    QTest::newRow("dec") << "dec" << RealNumber::Format::Decimal().base << unset.mode << unset.precision;
    QTest::newRow("sci") << "sci" << RealNumber::Format::Decimal().base << RealNumber::Format::Scientific().mode << unset.precision;
    QTest::newRow("dms") << "dms" << RealNumber::Format::Decimal().base << RealNumber::Format::Sexagesimal().mode << unset.precision;
    // rat, ratio and RATIONAL must all be found by name and set the same format.
    QTest::newRow("rat") << "rat" << RealNumber::Format::Decimal().base << RealNumber::Format::General().mode << -999;
    QTest::newRow("ratio") << "ratio" << RealNumber::Format::Decimal().base << RealNumber::Format::General().mode << -999;
    QTest::newRow("RATIONAL") << "RATIONAL" << RealNumber::Format::Decimal().base << RealNumber::Format::General().mode << -999;
    QTest::newRow("eng") << "eng" << RealNumber::Format::Decimal().base << RealNumber::Format::Engineering().mode << unset.precision;
}

void TestBuiltinsMisc::baseFormats()
{
    QFETCH(QString, function);
    QFETCH(int, base);
    QFETCH(int, mode);
    QFETCH(int, precision);
    // An integer, a fraction and a length: these functions may change only how a quantity is
    // shown, so value and dimension must come back equal to the argument's.
    for (const Quantity &x : {n("255"), n("2.5"), metres("3")}) {
        int error = -1;
        const Quantity result = call(function.toLatin1().constData(), {x}, &error);
        QCOMPARE(error, 0);
        QVERIFY(result == x);
        QVERIFY(result.getDimension() == x.getDimension());
        const Quantity::Format f = result.getFormat();
        QCOMPARE(f.base, base);
        QCOMPARE(f.mode, mode);
        QCOMPARE(f.precision, precision);
    }
    int error = -1;
    call(function.toLatin1().constData(), {}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);

    // dec(hex(255)) keeps the fixed notation hex set; sci(hex(255)) is decimal.
    const Quantity hex = call("hex", {n("255")}, &error);
    const Quantity dec = call("dec", {hex}, &error);
    QCOMPARE(dec.getFormat().base, RealNumber::Format::Decimal().base);
    QCOMPARE(dec.getFormat().mode, RealNumber::Format::Fixed().mode);
    const Quantity sci = call("sci", {hex}, &error);
    QCOMPARE(sci.getFormat().base, RealNumber::Format::Decimal().base);
    QCOMPARE(sci.getFormat().mode, RealNumber::Format::Scientific().mode);
}

void TestBuiltinsMisc::paddedBases_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<Quantity>("value");
    QTest::addColumn<QList<Quantity>>("bits");
    QTest::addColumn<int>("padded"); // 0: refused with NumberErrorOutOfDomain

    for (const char *f : {"binpad", "octpad", "hexpad"}) {
        // With no bit count the expected paddedBits is -1. This cannot be confused with the 0 that
        // marks a refusal, because a bit count of 0 is itself refused.
        QTest::addRow("%s(5)", f) << f << n("5") << QList<Quantity>() << -1;
        QTest::addRow("%s(5; 12)", f) << f << n("5") << QList<Quantity>{n("12")} << 12;
        // 65536 bits is the largest count accepted and 65537 the first one refused. The larger
        // rows check that the int maximum, and a number no int can hold, are refused as well and
        // not wrapped to a small count.
        QTest::addRow("%s(-5; 65536)", f) << f << n("-5") << QList<Quantity>{n("65536")} << 65536;
        QTest::addRow("%s(5; 65537)", f) << f << n("5") << QList<Quantity>{n("65537")} << 0;
        QTest::addRow("%s(5; 2147483647)", f) << f << n("5") << QList<Quantity>{n("2147483647")} << 0;
        QTest::addRow("%s(5; 1e20)", f) << f << n("5") << QList<Quantity>{n("1e20")} << 0;
        QTest::addRow("%s(5; 0)", f) << f << n("5") << QList<Quantity>{n("0")} << 0;
        QTest::addRow("%s(5; -8)", f) << f << n("5") << QList<Quantity>{n("-8")} << 0;
        QTest::addRow("%s(5; 2.5)", f) << f << n("5") << QList<Quantity>{n("2.5")} << 0;
        // The value itself must be a dimensionless integer, even when no bit count is given.
        QTest::addRow("%s(5.5)", f) << f << n("5.5") << QList<Quantity>() << 0;
        QTest::addRow("%s(5 m)", f) << f << metres("5") << QList<Quantity>() << 0;
    }
}

void TestBuiltinsMisc::paddedBases()
{
    QFETCH(QString, function);
    QFETCH(Quantity, value);
    QFETCH(QList<Quantity>, bits);
    QFETCH(int, padded);
    // bits holds either nothing or one count, so the call has one or two arguments.
    QList<Quantity> args{value};
    args += bits;
    int error = -1;
    const Quantity result = call(function.toLatin1().constData(), args, &error);
    if (padded == 0) {
        QCOMPARE(error, NumberErrorOutOfDomain);
        QVERIFY(result.isNan());
        return;
    }
    QCOMPARE(error, 0);
    // Padding is only a matter of display: -5 with 65536 bits must still equal -5 and not become a
    // large positive pattern.
    QVERIFY(result == value);
    QCOMPARE(result.getFormat().paddedBits, padded);
    QCOMPARE(result.getFormat().mode, RealNumber::Format::Fixed().mode);
    call(function.toLatin1().constData(), {}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);
}

// k is accepted either as an exponent divisible by three or as a power of ten with such an
// exponent. 3 is taken as the exponent itself, while 1000 = 10^3 also gives 3. 1 is read as 10^0
// and gives 0. 10 and 100 have the exponents 1 and 2 and are refused, and 4 fits neither reading.
void TestBuiltinsMisc::engineeringExponent_data()
{
    QTest::addColumn<Quantity>("k");
    QTest::addColumn<int>("exponent"); // INT32_MIN: refused with NumberErrorOutOfDomain
    QTest::newRow("3") << n("3") << 3;
    QTest::newRow("1000") << n("1000") << 3;
    QTest::newRow("1e3") << n("1e3") << 3;
    QTest::newRow("1e-6") << n("1e-6") << -6;
    QTest::newRow("-6") << n("-6") << -6;
    QTest::newRow("1") << n("1") << 0;
    QTest::newRow("0") << n("0") << 0;
    QTest::newRow("1e30") << n("1e30") << 30;
    QTest::newRow("10") << n("10") << INT32_MIN;
    QTest::newRow("4") << n("4") << INT32_MIN;
    QTest::newRow("2.5") << n("2.5") << INT32_MIN;
    QTest::newRow("100") << n("100") << INT32_MIN;
    QTest::newRow("3 m") << metres("3") << INT32_MIN;
    QTest::newRow("3i") << Quantity(ComplexNumber(RealNumber(0), RealNumber(3))) << INT32_MIN;
}

void TestBuiltinsMisc::engineeringExponent()
{
    QFETCH(Quantity, k);
    QFETCH(int, exponent);
    int error = -1;
    const Quantity result = call("eng", {n("12345"), k}, &error);
    // The mark for a refusal has to lie outside the real exponents; 0 would not do, since k = 1
    // and k = 0 both give it.
    if (exponent == INT32_MIN) {
        QCOMPARE(error, NumberErrorOutOfDomain);
        QVERIFY(result.isNan());
        return;
    }
    QCOMPARE(error, 0);
    QCOMPARE(result.getFormat().forcedExponent, exponent);
    QCOMPARE(result.getFormat().mode, RealNumber::Format::Engineering().mode);
    // An exponent x already carries wins.
    const Quantity again = call("eng", {result, n("9")}, &error);
    QCOMPARE(error, 0);
    QCOMPARE(again.getFormat().forcedExponent, exponent);
}

void TestBuiltinsMisc::formatsDropComplexForm()
{
    Quantity z(ComplexNumber(RealNumber(1), RealNumber(1)));
    // The argument starts with a phasor form, so a form of 0 afterwards shows that the function
    // cleared it and did not merely find it unset.
    z.setFormat(Quantity::Format(ComplexNumber::Format::Phasor()));
    int error = -1;
    for (const char *f : {"hex", "sci", "rat", "bin", "dec", "eng", "dms"}) {
        const Quantity result = call(f, {z}, &error);
        QCOMPARE(error, 0);
        QCOMPARE(result.getFormat().form, 0);
        QVERIFY(result == z);
    }
    // The padded forms keep the form the argument carries.
    Quantity seven(7);
    seven.setFormat(Quantity::Format(ComplexNumber::Format::Phasor()));
    QCOMPARE(call("hexpad", {seven}, &error).getFormat().form, 5);
}

// numval returns the number as displayed: 5000 m shown in km is 5000 / 1000 = 5, while the same
// length without a display unit stays 5000. Dimension and display unit are both gone from the
// result, and a list is refused.
void TestBuiltinsMisc::numval()
{
    Quantity shown = metres("5000");
    shown.setDisplayUnit(ComplexNumber(1000), QStringLiteral("km"));
    int error = -1;
    Quantity result = call("numval", {shown}, &error);
    QCOMPARE(error, 0);
    QVERIFY(result == Quantity(5));
    QVERIFY(result.isDimensionless());
    QVERIFY(!result.hasUnit());
    result = call("numval", {metres("5000")}, &error);
    QVERIFY(result == Quantity(5000));
    QVERIFY(result.isDimensionless());
    call("numval", {Quantity::fromList({n("1"), n("2")})}, &error);
    QCOMPARE(error, NumberErrorOutOfDomain);
}

// rand() has 16 digits after the point; rand(k) k digits; values in [0, 1).
void TestBuiltinsMisc::randDigits()
{
    const RealNumber one(1);
    // -1 stands for a call without an argument. 78 is the largest digit count accepted;
    // randArguments() checks that 79 is refused.
    for (int k : {-1, 0, 1, 3, 16, 40, 78}) {
        for (int draw = 0; draw < 50; ++draw) {
            int error = -1;
            const Quantity r = k < 0 ? call("rand", {}, &error) : call("rand", {Quantity(k)}, &error);
            QCOMPARE(error, 0);
            const RealNumber v = r.numericValue().re;
            QVERIFY(!v.isNegative());
            QVERIFY(v < one);
            const int digits = k < 0 ? 16 : k;
            // v * 10^digits is an integer.
            const RealNumber scaled = v * RealMath::raise(RealNumber(10), digits);
            // No digits may follow the requested ones. With k = 3, 0.125 scales to 125 and passes,
            // whereas 0.1255 would scale to 125.5 and fail.
            QVERIFY(RealMath::frac(scaled).isZero());
            // With no digits after the point, 0 is the only value in [0, 1).
            if (k == 0)
                QVERIFY(v.isZero());
        }
    }
    // The evaluator's empty argument (a NaN carrying NumberErrorNanOperand) means no argument.
    int error = -1;
    const Quantity r = call("rand", {Quantity::nanWithError(1)}, &error);
    QCOMPARE(error, 0);
    QVERIFY(!r.isNan());
}

// Too many digits has an error code of its own, NumberErrorInvalidPrecision. Negative, fractional
// and dimensioned counts are out of domain, as are bad randint bounds, and a wrong number of
// arguments is reported separately.
void TestBuiltinsMisc::randArguments()
{
    int error = -1;
    call("rand", {n("79")}, &error);
    QCOMPARE(error, NumberErrorInvalidPrecision);
    for (const Quantity &bad : {n("-1"), n("2.5"), metres("3")}) {
        call("rand", {bad}, &error);
        QCOMPARE(error, NumberErrorOutOfDomain);
    }
    call("rand", {n("1"), n("2")}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);
    call("randint", {n("2.5")}, &error);
    QCOMPARE(error, NumberErrorOutOfDomain);
    call("randint", {n("1"), seconds("6")}, &error);
    QCOMPARE(error, NumberErrorOutOfDomain);
    call("randint", {}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);
    call("randint", {n("1"), n("2"), n("3")}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);
}

// 30,000 digits from rand(78): each digit within 6 standard deviations of its
// expected count (a bound a fair generator misses about once in 10^8 runs).
void TestBuiltinsMisc::randDigitFrequencies()
{
    int counts[10] = {};
    int total = 0;
    // 400 draws of 75 digits give the 30000 digits checked below.
    for (int draw = 0; draw < 400; ++draw) {
        int error = -1;
        const Quantity r = call("rand", {Quantity(75)}, &error);
        QCOMPARE(error, 0);
        // The 75 digits of v: the integer v * 10^75, written with leading zeros.
        const RealNumber scaled = r.numericValue().re * RealMath::raise(RealNumber(10), 75);
        QString digits = RealMath::format(scaled, RealNumber::Format::Fixed() + RealNumber::Format::Precision(0),
                                          EngineContext());
        // A longer text would mean that v was 1 or more.
        QVERIFY(digits.size() <= 75);
        // The integer loses the leading zeros of the fraction, and without them digit 0 would be
        // counted too rarely. With three digits, 0.042 scales to 42 and has to be counted as
        // "042".
        digits = digits.rightJustified(75, QLatin1Char('0'));
        for (const QChar c : digits) {
            // Guards the array index below against a sign or a decimal point in the formatted
            // text.
            QVERIFY(c.isDigit());
            ++counts[c.unicode() - u'0'];
            ++total;
        }
    }
    QCOMPARE(total, 30000);
    const double expected = total / 10.0;
    // The binomial deviation of one digit's count: sqrt(30000 * 0.1 * 0.9) is about 52. Six of
    // these are about 312, so each count must lie between 2689 and 3311 around the expected 3000.
    const double sigma = std::sqrt(total * 0.1 * 0.9);
    for (int d = 0; d < 10; ++d)
        QVERIFY2(std::abs(counts[d] - expected) < 6 * sigma, qPrintable(QStringLiteral("digit %1: %2").arg(d).arg(counts[d])));
}

// Both ends belong to the range. A single bound is paired with 0, on whichever side it falls, so
// -3 means -3 to 0. Two bounds may come in either order, and equal bounds leave one possible
// value.
void TestBuiltinsMisc::randintRanges_data()
{
    QTest::addColumn<QList<Quantity>>("arguments");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("6") << QList<Quantity>{n("6")} << 0 << 6;
    QTest::newRow("-3") << QList<Quantity>{n("-3")} << -3 << 0;
    QTest::newRow("1; 6") << QList<Quantity>{n("1"), n("6")} << 1 << 6;
    QTest::newRow("6; 1") << QList<Quantity>{n("6"), n("1")} << 1 << 6;
    QTest::newRow("5; 5") << QList<Quantity>{n("5"), n("5")} << 5 << 5;
    QTest::newRow("0") << QList<Quantity>{n("0")} << 0 << 0;
    QTest::newRow("-2; 2") << QList<Quantity>{n("-2"), n("2")} << -2 << 2;
}

// Every draw in range, and over many draws both ends are reached.
void TestBuiltinsMisc::randintRanges()
{
    QFETCH(QList<Quantity>, arguments);
    QFETCH(int, low);
    QFETCH(int, high);
    bool sawLow = false, sawHigh = false;
    for (int draw = 0; draw < 400; ++draw) {
        int error = -1;
        const Quantity r = call("randint", arguments, &error);
        QCOMPARE(error, 0);
        QVERIFY(r.isInteger());
        const int v = r.numericValue().toInt();
        QVERIFY(v >= low && v <= high);
        // The widest range here, 0 to 6, has seven values. If all are equally likely, 400 draws
        // miss a given end with probability (6/7)^400, about 10^-27, so a failure below points to
        // the range and not to chance.
        sawLow |= v == low;
        sawHigh |= v == high;
    }
    QVERIFY(sawLow);
    QVERIFY(sawHigh);
}

void TestBuiltinsMisc::datetimeWithOffset_data()
{
    QTest::addColumn<Quantity>("stamp");
    QTest::addColumn<Quantity>("offset");
    QTest::addColumn<QByteArray>("date"); // empty: out of range (8)
    QTest::newRow("0; 0") << n("0") << n("0") << QByteArray("19700101.000000");
    // Date numbers read as yyyymmdd.hhmmss and offsets are in hours, so 5.5 moves midnight to
    // 05:30:00.
    QTest::newRow("0; 5.5") << n("0") << n("5.5") << QByteArray("19700101.053000");
    // This row and the next lie on either side of the largest signed 32-bit stamp; the date must
    // run on by one second without wrapping.
    QTest::newRow("2^31-1; 0") << n("2147483647") << n("0") << QByteArray("20380119.031407");
    QTest::newRow("2^31; 0") << n("2147483648") << n("0") << QByteArray("20380119.031408");
    QTest::newRow("1e10; 0") << n("1e10") << n("0") << QByteArray("22861120.174640");
    // The last second of the year 9999 is the largest stamp accepted at offset 0. One second more,
    // in a row below, is refused.
    QTest::newRow("253402300799; 0") << n("253402300799") << n("0") << QByteArray("99991231.235959");
    QTest::newRow("1709208000; 1") << n("1709208000") << n("1") << QByteArray("20240229.130000");
    // The fraction of a second is dropped and not rounded: 86399.9 is 23:59:59.9, and two hours
    // earlier it reads 21:59:59.
    QTest::newRow("86399.9; -2") << n("86399.9") << n("-2") << QByteArray("19700101.215959");
    // The stamp is valid by itself, but the offset moves it to 23:00 on 31 December 1969, and with
    // an explicit offset a time before 1970 is refused.
    QTest::newRow("0; -1") << n("0") << n("-1") << QByteArray();
    QTest::newRow("-5; 0") << n("-5") << n("0") << QByteArray();
    QTest::newRow("253402300800; 0") << n("253402300800") << n("0") << QByteArray();
    // Huge stamps, and huge offsets in the next row, must be refused as numbers; they fit no
    // 64-bit integer.
    QTest::newRow("1e30; 0") << n("1e30") << n("0") << QByteArray();
    QTest::newRow("0; 1e30") << n("0") << n("1e30") << QByteArray();
}

void TestBuiltinsMisc::datetimeWithOffset()
{
    QFETCH(Quantity, stamp);
    QFETCH(Quantity, offset);
    QFETCH(QByteArray, date);
    int error = -1;
    const Quantity result = call("datetime", {stamp, offset}, &error);
    if (date.isEmpty()) {
        QCOMPARE(error, NumberErrorEvalBreak);
        QVERIFY(result.isNan());
        return;
    }
    QCOMPARE(error, 0);
    QVERIFY(result == n(date.constData()));
    const Quantity::Format f = result.getFormat();
    QCOMPARE(f.mode, RealNumber::Format::Fixed().mode);
    // Six decimals keep the whole hhmmss part visible, so midnight shows as .000000 and half past
    // five as .053000.
    QCOMPARE(f.precision, 6);
    QCOMPARE(f.base, RealNumber::Format::Decimal().base);
}

void TestBuiltinsMisc::epochWithOffset_data()
{
    QTest::addColumn<Quantity>("date");
    QTest::addColumn<Quantity>("offset");
    QTest::addColumn<QByteArray>("stamp"); // empty: refused (6)
    QTest::newRow("1970; 0") << n("19700101") << n("0") << QByteArray("0");
    // Digits left out at the end count as zeros, so .12 is 12:00:00. One hour ahead of UTC this is
    // 11:00 UTC, or 1709208000 - 3600 = 1709204400.
    QTest::newRow("2024-02-29 12:00; 1") << n("20240229.12") << n("1") << QByteArray("1709204400");
    QTest::newRow("2038; 0") << n("20380119.031407") << n("0") << QByteArray("2147483647");
    // Dates before 1970 are accepted in this direction and give negative stamps, although datetime
    // with an offset refuses such a stamp.
    QTest::newRow("1900; 0") << n("19000101") << n("0") << QByteArray("-2208988800");
    QTest::newRow("9999; 0") << n("99991231.235959") << n("0") << QByteArray("253402300799");
    QTest::newRow("5.5 h") << n("19700101.053000") << n("5.5") << QByteArray("0");
    // The calendar is checked, not just the digits: 2023 is no leap year, while 29 February 2024
    // is accepted above.
    QTest::newRow("2023-02-29") << n("20230229") << n("0") << QByteArray();
    QTest::newRow("hour 24") << n("20240101.240000") << n("0") << QByteArray();
    QTest::newRow("seven digits") << n("1970101") << n("0") << QByteArray();
    QTest::newRow("negative") << n("-19700101") << n("0") << QByteArray();
    QTest::newRow("month 13") << n("20241301") << n("0") << QByteArray();
    QTest::newRow("offset 20 h") << n("20240101") << n("20") << QByteArray();
    QTest::newRow("complex") << Quantity(ComplexNumber(RealNumber(19700101), RealNumber(1))) << n("0")
                             << QByteArray();
}

void TestBuiltinsMisc::epochWithOffset()
{
    QFETCH(Quantity, date);
    QFETCH(Quantity, offset);
    QFETCH(QByteArray, stamp);
    int error = -1;
    const Quantity result = call("epoch", {date, offset}, &error);
    if (stamp.isEmpty()) {
        QCOMPARE(error, NumberErrorOutOfDomain);
        QVERIFY(result.isNan());
        return;
    }
    QCOMPARE(error, 0);
    QVERIFY(result == n(stamp.constData()));
    QVERIFY(result.isInteger());
}

// Without an offset both work in the machine's zone: the round trip holds in
// UTC and across the daylight-saving changes of a zone that has them.
void TestBuiltinsMisc::localTimeRoundTrip()
{
    for (const char *zone : {"UTC", "Europe/Berlin", "America/New_York"}) {
        // Lives for one pass of the loop, so the earlier TZ is back before the next zone is set.
        const TimeZone tz(zone);
        int repeated = 0;
        // Around the 2024 changes (Europe: 31 March, 27 October; US: 10 March, 3 November).
        const qint64 starts[] = {0, 1711846800 - 7200, 1729990800 - 7200, 1710054000 - 7200, 1730613600 - 7200,
                                 2147483647 - 3600};
        for (const qint64 start : starts) {
            // A step of 601 seconds gives 24 samples per window and moves the seconds on by one
            // each time, so the samples don't all fall on whole minutes.
            for (qint64 t = start; t < start + 4 * 3600; t += 601) {
                int error = -1;
                const Quantity stamp(RealNumber(QByteArray::number(t).constData()));
                const Quantity date = call("datetime", {stamp}, &error);
                QCOMPARE(error, 0);
                const Quantity back = call("epoch", {date}, &error);
                QCOMPARE(error, 0);
                if (back == stamp)
                    continue;
                // The hour a change back to standard time repeats has one
                // date number for two stamps; it reads as the first of them.
                const Quantity hourBefore(RealNumber(QByteArray::number(t - 3600).constData()));
                QVERIFY2(back == hourBefore, qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(zone)).arg(t)));
                // Accepts the earlier stamp only if it really has the same date number. In Berlin
                // on 27 October 2024, 00:30 UTC and 01:30 UTC both read 02:30. A plain error of
                // one hour in epoch would fail here.
                QVERIFY(call("datetime", {hourBefore}, &error) == date);
                ++repeated;
            }
        }
        // Only the zones with daylight saving have a repeated hour.
        QCOMPARE(repeated > 0, qstrcmp(zone, "UTC") != 0);
    }
    // In UTC the local date number is the one with offset 0.
    const TimeZone tz("UTC");
    int error = -1;
    QVERIFY(call("datetime", {n("2147483647")}, &error) == n("20380119.031407"));
}

// Dimension rules of the statistics, integer, bitwise and IEEE-754 functions.
void TestBuiltinsMisc::dimensions()
{
    int error = -1;
    QVERIFY(call("sum", {metres("1"), metres("2")}, &error) == metres("3"));
    QCOMPARE(error, 0);
    // Mixed dimensions have two error codes: sum reports a mismatch, whereas median and max, which
    // have to order their arguments, report NumberErrorDimensionless.
    call("sum", {metres("1"), seconds("2")}, &error);
    QCOMPARE(error, NumberErrorDimensionMismatch);
    call("median", {metres("1"), seconds("2")}, &error);
    QCOMPARE(error, NumberErrorDimensionless);
    call("max", {metres("1"), seconds("1")}, &error);
    QCOMPARE(error, NumberErrorDimensionless);
    QVERIFY(call("min", {metres("2"), metres("3")}, &error) == metres("2"));
    // The mean of 1 m and 3 m is 2 m and both lie 1 m away from it, so the mean absolute deviation
    // is 1 m.
    QVERIFY(call("absdev", {metres("1"), metres("3")}, &error) == metres("1"));
    QVERIFY(call("average", {metres("1"), metres("2")}, &error) == metres("1.5"));
    QVERIFY(call("median", {metres("3"), metres("1"), metres("2")}, &error) == metres("2"));
    const Quantity variance = call("varp", {metres("1"), metres("3")}, &error);
    QCOMPARE(error, 0);
    // A variance carries the square of the dimension: both deviations from 2 m are 1 m, which
    // gives 1 m². Multiplying 1 m by the metre builds that value.
    QVERIFY(variance == metres("1") * Units::metre());
    call("list", {metres("1")}, &error);
    QCOMPARE(error, NumberErrorDimensionless);
    // The remainder keeps the dimension of the first argument, and the divisor may be a plain
    // number: 7 m modulo 3 is 1 m.
    QVERIFY(call("mod", {metres("7"), n("3")}, &error) == metres("1"));
    QCOMPARE(error, 0);
    call("popcount", {metres("3")}, &error);
    QCOMPARE(error, NumberErrorDimensionless);
    call("and", {metres("3"), n("1")}, &error);
    QCOMPARE(error, NumberErrorDimensionless);
    call("lcm", {metres("4"), n("2")}, &error);
    QCOMPARE(error, NumberErrorOutOfDomain);
    call("ieee754_half_encode", {metres("1")}, &error);
    QCOMPARE(error, NumberErrorDimensionless);
    call("ieee754_double_decode", {Quantity(ComplexNumber(RealNumber(1), RealNumber(1)))}, &error);
    QCOMPARE(error, NumberErrorOutOfDomain);
    // Encoded patterns are shown in hexadecimal, fixed notation.
    const Quantity pattern = call("ieee754_half_encode", {n("1")}, &error);
    QCOMPARE(pattern.getFormat().base, RealNumber::Format::Hexadecimal().base);
    QCOMPARE(pattern.getFormat().mode, RealNumber::Format::Fixed().mode);
}

// Counts each function refuses, and the code it refuses them with:
// NumberErrorWrongArgCount, but NumberErrorOutOfDomain for the one-argument
// linear-algebra functions.
void TestBuiltinsMisc::argumentCounts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<int>("code");

    // The refused counts are samples on either side of what a function accepts, not complete
    // lists. notOne leaves out 1 and notTwo leaves out 2.
    const QList<int> notOne{0, 2, 3};
    for (const char *f : {"not", "popcount", "bin", "oct", "hex", "dec", "sci", "dms", "rat", "numval",
                          "ieee754_half_decode", "ieee754_single_encode", "ieee754_round_double",
                          "ieee754_quad_residual", "ieee754_float_residual"})
        QTest::newRow(f) << f << notOne << int(NumberErrorWrongArgCount);
    const QList<int> notTwo{0, 1, 3};
    for (const char *f : {"mod", "emod", "idiv", "mask", "unmask", "shl", "shr", "dot", "cross"})
        QTest::newRow(f) << f << notTwo << int(NumberErrorWrongArgCount);
    // These need at least two arguments, and a matrix counts as one: a single matrix must be
    // refused here although it holds four numbers.
    for (const char *f : {"gcd", "lcm", "and", "or", "xor", "product"})
        QTest::newRow(f) << f << QList<int>{0, 1} << int(NumberErrorWrongArgCount);
    for (const char *f : {"binpad", "octpad", "hexpad", "eng", "randint", "datetime", "epoch"})
        QTest::newRow(f) << f << QList<int>{0, 3} << int(NumberErrorWrongArgCount);
    // rand may be called without arguments, so 0 is missing from its refused counts.
    QTest::newRow("rand") << "rand" << QList<int>{2, 3} << int(NumberErrorWrongArgCount);
    QTest::newRow("powmod") << "powmod" << QList<int>{0, 2, 4} << int(NumberErrorWrongArgCount);
    QTest::newRow("summation") << "summation" << QList<int>{0, 2, 4} << int(NumberErrorWrongArgCount);
    QTest::newRow("ieee754_decode") << "ieee754_decode" << QList<int>{0, 2, 5} << int(NumberErrorWrongArgCount);
    QTest::newRow("ieee754_encode") << "ieee754_encode" << QList<int>{1, 2, 5} << int(NumberErrorWrongArgCount);
    for (const char *f : {"count", "list", "sum", "average", "mean", "median", "mad", "absdev", "geomean",
                          "max", "min", "varp", "vars", "stdevp", "stdevs"})
        QTest::newRow(f) << f << QList<int>{0} << int(NumberErrorWrongArgCount);
    for (const char *f : {"rows", "cols", "shape", "flatten", "transpose", "trace", "norm", "det", "inv", "rank",
                          "covp", "covs", "corrp", "corrs"})
        QTest::newRow(f) << f << QList<int>{0, 2} << int(NumberErrorOutOfDomain);
}

void TestBuiltinsMisc::argumentCounts()
{
    QFETCH(QString, function);
    QFETCH(QList<int>, refused);
    QFETCH(int, code);
    // The determinant is 1 * 5 - 2 * 3 = -1, so the matrix is square and invertible and gives det
    // and inv no other reason to fail. For functions that take plain numbers the argument count
    // has to be tested before the argument type, or another error code would come back.
    const Quantity matrix = Quantity::fromRows({{n("1"), n("2")}, {n("3"), n("5")}});
    for (const int count : refused) {
        int error = -1;
        // Repeats the same matrix count times; a count of 0 gives an empty argument list.
        const Quantity result = call(function.toLatin1().constData(), QList<Quantity>(count, matrix), &error);
        QCOMPARE(error, code);
        QVERIFY(result.isNan());
    }
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QUARK_TEST_GUILESS_MAIN(TestBuiltinsMisc)
#include "tst_builtins_misc.moc"
