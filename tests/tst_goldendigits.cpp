// Digit-for-digit record of the number engine's results.
//
// tests/data/golden_digits.txt holds the results of a large pseudo-random
// set of digit-kernel operations, float-core operations, text readings and
// elementary and special functions (1 to 100 digits), as the engine produced
// them when the file was written. Speed work on the inner loops must leave
// every one of them unchanged, digit for digit, together with the record
// shape (fraction digits kept, trailing zeros) and the pending error code; a
// new function algorithm may change a function result only to one at least
// as close to the true value, which tools/rewrite_golden_functions.py checks
// against mpmath before it rewrites the record.
// Their accuracy is checked elsewhere against mpmath, decimal and fractions;
// this test pins down that nothing moves.
//
// The arguments are made here from a fixed-seed generator, so the file holds
// only results: one line per result, "<group> <index> <result>", where a
// result text longer than 60 characters is kept as its length and 64-bit
// FNV-1a hash ("~<length>:<hash>") to keep the file small. With the
// environment variable QUARK_GOLDEN_WRITE set, the test writes the file
// instead of reading it (only ever for a deliberate change of results).
// With QUARK_GOLDEN_DUMP set to a file name, it first writes every case of
// the function groups there in full, argument included: the input of
// tools/rewrite_golden_functions.py, which rewrites the record of a changed
// function result only where the new result is at least as close to the
// mpmath value as the recorded one.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QtTest/QtTest>

#include <cstring>
#include <functional>

#include "dfconst.h"
#include "dfconv.h"
#include "dfelem_erfgamma.h"
#include "dfio.h"
#include "dfloat.h"
#include "dfmath.h"
#include "dnum.h"
#include "dfloattestsupport.h"
#include "testhelper.h"

namespace {

const char *const kGoldenFile = "golden_digits.txt";

// splitmix64: a small generator with a fixed sequence on every platform.
class Rng
{
public:
    explicit Rng(const QByteArray &seed)
    {
        for (char c : seed)
            m_state = m_state * 131 + uint8_t(c);
    }
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in lo..hi.
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
    bool chance(int percent) { return range(0, 99) < percent; }

    // A digit string of len digits; a first digit that is not 0 when
    // leading, with a share of runs of 9s, runs of 0s and sparse strings.
    QByteArray digits(int len, bool leading)
    {
        QByteArray s(len, '0');
        const int kind = range(0, 9);
        for (int i = 0; i < len; ++i) {
            int d;
            if (kind == 0)
                d = chance(90) ? 9 : range(0, 9);
            else if (kind == 1)
                d = chance(85) ? 0 : range(1, 9);
            else
                d = range(0, 9);
            s[i] = char('0' + d);
        }
        if (leading && len > 0 && s[0] == '0')
            s[0] = char('1' + range(0, 8));
        return s;
    }

private:
    uint64_t m_state = 0x2545F4914F6CDD1Dull;
};

// ---- result texts ----------------------------------------------------------

QByteArray kernelText(const DigitNumber *a)
{
    if (!a)
        return "null";
    QByteArray s;
    s += a->sign ? '-' : '+';
    s += QByteArray::number(a->int_digits) + ':' + QByteArray::number(a->frac_digits) + ':';
    const int32_t n = a->int_digits + a->frac_digits;
    for (int32_t i = 0; i < n; ++i)
        s += char('0' + a->first[i]);
    return s;
}

// The value with every mantissa digit (trailing zeros included):
// "<sign><digits>e<exponent of the first digit>", "0" or "NaN".
QByteArray valueText(const DecimalFloat *x)
{
    QByteArray s;
    if (dfloat_is_nan(x)) {
        s = "NaN";
    } else if (dfloat_is_zero(x)) {
        s = "0";
    } else {
        if (dfloat_sign(x) < 0)
            s += '-';
        const int32_t n = dfloat_length(x);
        for (int32_t i = 0; i < n; ++i)
            s += char('0' + dfloat_digit_at(x, i));
        s += 'e' + QByteArray::number(dfloat_exponent(x));
    }
    return s;
}

// valueText and the code pending after the operation, which is collected.
QByteArray floatText(const DecimalFloat *x, bool ok)
{
    QByteArray s = valueText(x);
    const NumberError code = dfloat_get_error();
    if (code != NoNumberError)
        s += '/' + QByteArray::number(int(code));
    if (!ok)
        s += '!';
    return s;
}

// ---- argument makers -------------------------------------------------------

DigitNumber *randomKernel(Rng &rng, int len)
{
    const int ints = rng.range(1, std::max(1, len));
    const int fracs = std::max(0, len - ints);
    DigitNumber *r = dnum_new(ints, fracs);
    const QByteArray d = rng.digits(ints + fracs, rng.chance(80));
    for (int i = 0; i < ints + fracs; ++i)
        r->first[i] = uint8_t(d[i] - '0');
    // Results carry no leading zeros beyond one integer digit.
    while (r->int_digits > 1 && r->first[0] == 0) {
        ++r->first;
        --r->int_digits;
    }
    r->sign = rng.chance(30) ? 1 : 0;
    return r;
}

// Lengths around the limb size, the schoolbook limits and the split.
int kernelLength(Rng &rng)
{
    static const int centres[] = {1, 9, 18, 20, 40, 80, 83, 100, 160, 250, 320, 500};
    if (rng.chance(20))
        return rng.range(1, 520);
    const int c = centres[rng.range(0, int(std::size(centres)) - 1)];
    return std::max(1, c + rng.range(-3, 3));
}

// A value with len random digits and the given decimal exponent.
void makeFloat(DecimalFloat *x, Rng &rng, int len, int exponent, bool negative)
{
    QByteArray t = rng.digits(len, true);
    QByteArray text;
    if (negative)
        text += '-';
    text += t.left(1);
    if (len > 1)
        text += '.' + t.mid(1);
    text += 'e' + QByteArray::number(exponent);
    dfloat_set_scientific(x, text.constData(), DFLOAT_NUL_TERMINATED);
}

struct Floats
{
    DecimalFloat a, b, r, s;
    Floats()
    {
        dfloat_init(&a);
        dfloat_init(&b);
        dfloat_init(&r);
        dfloat_init(&s);
    }
    ~Floats()
    {
        dfloat_free(&a);
        dfloat_free(&b);
        dfloat_free(&r);
        dfloat_free(&s);
    }
};

// ---- the groups ------------------------------------------------------------

using Sink = std::function<void(const QByteArray &)>;

// A result as it is kept in the file.
QByteArray recorded(const QByteArray &text)
{
    if (text.size() <= 60)
        return text;
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= uint8_t(c);
        h *= 0x100000001b3ull;
    }
    return '~' + QByteArray::number(text.size()) + ':' + QByteArray::number(qulonglong(h), 16);
}

// The erfc memo keeps terms at the highest precision asked so far, and the
// digits of later results depend on it: every group starts from the state
// the library starts in, so that each group's results stand on their own.
void resetErfcCache()
{
    dfconst_erfc_cache.digits = 0;
}

void kernelGroup(const QByteArray &op, int count, const Sink &out)
{
    Rng rng("kernel-" + op);
    for (int i = 0; i < count; ++i) {
        DigitNumber *a = randomKernel(rng, kernelLength(rng));
        DigitNumber *b = randomKernel(rng, kernelLength(rng));
        if (op == "div" && rng.chance(10))
            dnum_release(&b), b = randomKernel(rng, rng.range(1, 3)); // short divisors
        const int frac = rng.chance(50) ? rng.range(0, 12) : rng.range(0, 330);
        DigitNumber *r = nullptr;
        DigitNumber *q = nullptr;
        QByteArray line;
        if (op == "add") {
            dnum_add(a, b, &r, frac);
            line = kernelText(r);
        } else if (op == "sub") {
            dnum_sub(a, b, &r, frac);
            line = kernelText(r);
        } else if (op == "mul") {
            dnum_multiply(a, b, &r, frac);
            line = kernelText(r);
        } else if (op == "mulrec") {
            dnum_mul_recursive(a->first, a->int_digits + a->frac_digits, b->first,
                               b->int_digits + b->frac_digits, &r);
            line = kernelText(r);
        } else if (op == "div") {
            const int rc = dnum_divide(a, b, &r, frac);
            line = QByteArray::number(rc) + ' ' + kernelText(r);
        } else if (op == "divmod") {
            const int rc = dnum_divmod(a, b, &q, &r, rng.range(0, 120));
            line = QByteArray::number(rc) + ' ' + kernelText(q) + ' ' + kernelText(r);
        } else if (op == "sqrt") {
            a->sign = 0;
            if (rng.chance(30)) {
                // Squares and their neighbours one unit in the last place away.
                DigitNumber *sq = nullptr;
                dnum_multiply(a, a, &sq, 2 * a->frac_digits);
                const int step = rng.range(-1, 1);
                if (step != 0) {
                    DigitNumber *ulp = dnum_new(1, sq->frac_digits);
                    ulp->first[sq->frac_digits] = 1;
                    if (step > 0)
                        dnum_add(sq, ulp, &sq, 0);
                    else
                        dnum_sub(sq, ulp, &sq, 0);
                    dnum_release(&ulp);
                }
                sq->sign = 0;
                dnum_release(&a);
                a = sq;
            }
            r = dnum_ref(a);
            const bool ok = dnum_sqrt(&r, frac);
            line = (ok ? "1 " : "0 ") + kernelText(r);
        } else if (op == "raise") {
            DigitNumber *e = nullptr;
            DigitNumber *small = randomKernel(rng, rng.range(1, 30));
            dnum_set_int(&e, rng.range(-7, 12));
            dnum_raise(small, e, &r, rng.range(0, 120));
            line = kernelText(r);
            dnum_release(&e);
            dnum_release(&small);
        } else if (op == "compare") {
            line = QByteArray::number(dnum_compare(a, b)) + ' '
                   + QByteArray::number(dnum_compare(a, a));
        }
        out(line);
        dnum_release(&r);
        dnum_release(&q);
        dnum_release(&a);
        dnum_release(&b);
    }
}

// Exponents that make operands overlap, barely touch or lie far apart.
int relativeExponent(Rng &rng)
{
    if (rng.chance(60))
        return rng.range(-5, 5);
    if (rng.chance(70))
        return rng.range(-260, 260);
    return rng.range(-2000, 2000);
}

void coreGroup(const QByteArray &op, int count, const Sink &out)
{
    Rng rng("core-" + op);
    for (int i = 0; i < count; ++i) {
        Floats f;
        const int la = rng.chance(50) ? rng.range(1, 100) : rng.range(1, 250);
        const int lb = rng.chance(50) ? rng.range(1, 100) : rng.range(1, 250);
        const int ea = rng.range(-40, 40);
        makeFloat(&f.a, rng, la, ea, rng.chance(40));
        // Arguments that draw are drawn last first, in the order the record was made in.
        const bool negativeB = rng.chance(40);
        makeFloat(&f.b, rng, lb, ea + relativeExponent(rng), negativeB);
        if (rng.chance(3))
            dfloat_set_zero(&f.b);
        int n = rng.chance(50) ? rng.range(1, 100) : rng.range(1, 250);
        if (op == "add" || op == "sub" || op == "mul" || op == "copy")
            n = rng.chance(15) ? DFLOAT_EXACT : n;
        if (op == "div" || op == "divmod")
            n = rng.chance(15) ? DFLOAT_INTQUOT : n;
        bool ok = false;
        QByteArray extra;
        if (op == "add") {
            ok = dfloat_add(&f.r, &f.a, &f.b, n);
        } else if (op == "sub") {
            ok = dfloat_sub(&f.r, &f.a, &f.b, n);
        } else if (op == "mul") {
            ok = dfloat_mul(&f.r, &f.a, &f.b, n);
        } else if (op == "div") {
            ok = dfloat_div(&f.r, &f.a, &f.b, n);
        } else if (op == "divmod") {
            ok = dfloat_divmod(&f.r, &f.s, &f.a, &f.b, n);
            extra = ' ' + floatText(&f.s, ok);
        } else if (op == "sqrt") {
            dfloat_abs(&f.a);
            if (la <= 125 && rng.chance(30))
                dfloat_mul(&f.a, &f.a, &f.a, DFLOAT_EXACT); // an exact square
            ok = dfloat_copy(&f.r, &f.a, DFLOAT_EXACT) && dfloat_sqrt(&f.r, n);
        } else if (op == "round") {
            const int mode = rng.range(-1, 4);
            ok = dfloat_round(&f.r, &f.a, rng.range(1, la + 2), mode);
        } else if (op == "copy") {
            ok = dfloat_copy(&f.r, &f.a, n);
        } else if (op == "int") {
            ok = dfloat_copy(&f.r, &f.a, DFLOAT_EXACT) && dfloat_int(&f.r);
        } else if (op == "frac") {
            ok = dfloat_copy(&f.r, &f.a, DFLOAT_EXACT) && dfloat_frac(&f.r);
        } else if (op == "compare") {
            ok = true;
            extra = ' ' + QByteArray::number(dfloat_compare(&f.a, &f.b));
        }
        out(floatText(&f.r, ok) + extra);
    }
}

// The number a text reads as, as the real layer reads it.
QByteArray readText(const QByteArray &text)
{
    DecimalFloat x;
    dfloat_init(&x);
    const char *cursor = text.constData();
    DfioScan scan;
    std::memset(&scan, 0, sizeof scan);
    int code = dfio_scan(&scan, &cursor);
    if (code == 0)
        code = dfconv_scan_to_float(&x, &scan);
    QByteArray line = QByteArray::number(code) + ' ' + floatText(&x, code == 0);
    dfloat_free(&x);
    return line;
}

void textGroup(int count, const Sink &out)
{
    // Random decimal texts: leading zeros, points anywhere, long digit runs
    // and exponents up to the range limits.
    Rng rng("text");
    for (int i = 0; i < count; ++i) {
        QByteArray t;
        if (rng.chance(30))
            t += '-';
        const int len = rng.chance(50) ? rng.range(1, 90) : rng.range(1, 300);
        QByteArray d = rng.digits(len, rng.chance(80));
        if (rng.chance(70))
            d.insert(rng.range(0, len), '.');
        t += d;
        if (rng.chance(60)) {
            int e = rng.chance(70) ? rng.range(-400, 400) : rng.range(-536870950, 536870950);
            t += 'e' + QByteArray::number(e);
        }
        out(readText(t));
    }
    // Every text of the base-conversion reference file, in all bases and forms.
    ReferenceData::File file(QStringLiteral("text_reference.txt"), '\t', ReferenceData::Blanks::Kept);
    for (const ReferenceData::Row &row : file.rows())
        if (row.fields.size() >= 5)
            out(readText(row.fields[4]));
}

struct Function
{
    const char *name;
    std::function<bool(DecimalFloat *, int32_t)> run;
    // Significant digits of the argument, exponent range and sign choice.
    int emin, emax;
    int negativePercent;
};

bool erfcWrap(DecimalFloat *x, int32_t d) { return dfmath_erfc(x, d); }

const QList<Function> &functions()
{
    static const QList<Function> list = {
        {"exp", dfmath_exp, -30, 3, 50},
        {"ln", dfmath_ln, -400, 400, 3},
        {"lb", dfmath_lb, -60, 60, 3},
        {"sinh", dfmath_sinh, -30, 3, 50},
        {"cosh", dfmath_cosh, -30, 3, 50},
        {"tanh", dfmath_tanh, -30, 2, 50},
        {"arsinh", dfmath_arsinh, -40, 40, 50},
        {"arcosh", dfmath_arcosh, 0, 40, 3},
        {"artanh", dfmath_artanh, -40, -1, 50},
        {"sin", dfmath_sin, -30, 30, 50},
        {"cos", dfmath_cos, -30, 30, 50},
        {"tan", dfmath_tan, -30, 30, 50},
        {"arcsin", dfmath_arcsin, -40, -1, 50},
        {"arccos", dfmath_arccos, -40, -1, 50},
        {"arctan", dfmath_arctan, -40, 40, 50},
        {"erf", dfmath_erf, -30, 1, 50},
        {"erfc", erfcWrap, -30, 1, 40},
        {"gamma", dfmath_gamma, -20, 2, 30},
        {"factorial", dfmath_factorial, -20, 2, 20},
    };
    return list;
}

// Where the function groups write each case in full while set:
// "<group> <index> <digits> <argument> <result>", for
// tools/rewrite_golden_functions.py. The two arguments of a real power are
// written as "<base>,<exponent>".
QFile *argumentDump = nullptr;

void functionGroup(const Function &fn, int count, const Sink &out)
{
    Rng rng(QByteArray("function-") + fn.name);
    for (int i = 0; i < count; ++i) {
        Floats f;
        const int digits = rng.chance(25) ? 83 : rng.range(1, 100);
        const int len = rng.chance(30) ? rng.range(1, 6) : rng.range(1, 100);
        int e = rng.range(fn.emin, fn.emax);
        makeFloat(&f.a, rng, len, e, rng.chance(fn.negativePercent));
        // Near arguments of special interest: integers, halves, the cut-off
        // points of erfc and the domain edges of the inverse functions.
        if (rng.chance(8)) {
            const int k = rng.range(-30, 120);
            dfloat_set_int(&f.a, k);
            if (rng.chance(50)) {
                DecimalFloat half;
                dfloat_init(&half);
                dfloat_set_scientific(&half, "0.5", DFLOAT_NUL_TERMINATED);
                dfloat_add(&f.a, &f.a, &half, DFLOAT_EXACT);
                dfloat_free(&half);
            }
        }
        dfloat_get_error();
        const QByteArray argument = valueText(&f.a);
        const bool ok = fn.run(&f.a, digits);
        const QByteArray result = floatText(&f.a, ok);
        if (argumentDump)
            argumentDump->write("fn-" + QByteArray(fn.name) + ' ' + QByteArray::number(i) + ' '
                                + QByteArray::number(digits) + ' ' + argument + ' ' + result
                                + '\n');
        out(result);
    }
}

void powerGroup(const QByteArray &op, int count, const Sink &out)
{
    Rng rng("power-" + op);
    for (int i = 0; i < count; ++i) {
        Floats f;
        const int digits = rng.chance(25) ? 83 : rng.range(1, 100);
        // Arguments that draw are drawn last first, in the order the record was made in.
        const bool negativeA = rng.chance(20);
        const int exponentA = rng.range(-20, 20);
        makeFloat(&f.a, rng, rng.range(1, 100), exponentA, negativeA);
        bool ok = false;
        if (op == "raise") {
            if (rng.chance(30)) {
                dfloat_set_int(&f.b, rng.range(-60, 60));
            } else {
                const bool negativeB = rng.chance(40);
                const int exponentB = rng.range(-8, 2);
                makeFloat(&f.b, rng, rng.range(1, 100), exponentB, negativeB);
            }
            dfloat_get_error();
            const QByteArray arguments = valueText(&f.a) + ',' + valueText(&f.b);
            ok = dfmath_raise(&f.r, &f.a, &f.b, digits);
            const QByteArray result = floatText(&f.r, ok);
            if (argumentDump)
                argumentDump->write("fn-raise " + QByteArray::number(i) + ' '
                                    + QByteArray::number(digits) + ' ' + arguments + ' ' + result
                                    + '\n');
            out(result);
        } else if (op == "raisei") {
            dfloat_get_error();
            const int precision = rng.range(1, 250);
            ok = dfmath_raisei(&f.a, rng.chance(50) ? rng.range(-20, 20) : rng.range(-3000, 3000), precision);
            out(floatText(&f.a, ok));
        } else if (op == "pochhammer") {
            if (rng.chance(60)) {
                dfloat_set_int(&f.b, rng.range(-30, 60));
            } else {
                const bool negativeB = rng.chance(30);
                const int exponentB = rng.range(-3, 1);
                makeFloat(&f.b, rng, rng.range(1, 40), exponentB, negativeB);
            }
            dfloat_get_error();
            ok = dfmath_pochhammer(&f.a, &f.b, digits);
            out(floatText(&f.a, ok));
        }
    }
}

struct Group
{
    QByteArray name;
    std::function<void(const Sink &)> run;
};

const QList<Group> &groups()
{
    static QList<Group> list;
    if (!list.isEmpty())
        return list;
    for (const char *op : {"add", "sub", "mul", "mulrec", "div", "divmod", "sqrt", "raise",
                           "compare"}) {
        const QByteArray name(op);
        const int count = name == "raise" || name == "compare" ? 800 : 2500;
        list.append({"kernel-" + name, [name, count](const Sink &s) { kernelGroup(name, count, s); }});
    }
    for (const char *op : {"add", "sub", "mul", "div", "divmod", "sqrt", "round", "copy", "int",
                           "frac", "compare"}) {
        const QByteArray name(op);
        list.append({"core-" + name, [name](const Sink &s) { coreGroup(name, 1500, s); }});
    }
    list.append({"text", [](const Sink &s) { textGroup(3000, s); }});
    for (const Function &fn : functions())
        list.append({QByteArray("fn-") + fn.name,
                     [&fn](const Sink &s) { functionGroup(fn, 1500, s); }});
    for (const char *op : {"raise", "raisei", "pochhammer"}) {
        const QByteArray name(op);
        list.append({"fn-" + name, [name](const Sink &s) { powerGroup(name, 1500, s); }});
    }
    return list;
}

} // namespace

class TestGoldenDigits : public QObject
{
    Q_OBJECT

private:
    QHash<QByteArray, QList<QByteArray>> m_expected;

private slots:
    void initTestCase()
    {
        dfconst_init();
        dfio_init_tables();
        dfloat_get_error();
        const QString path = TestHelper::dataPath(QString::fromLatin1(kGoldenFile));
        if (qEnvironmentVariableIsSet("QUARK_GOLDEN_DUMP")) {
            QFile dump(qEnvironmentVariable("QUARK_GOLDEN_DUMP"));
            QVERIFY(dump.open(QIODevice::WriteOnly | QIODevice::Truncate));
            argumentDump = &dump;
            for (const Group &g : groups()) {
                if (!g.name.startsWith("fn-"))
                    continue;
                resetErfcCache();
                g.run([](const QByteArray &) {});
            }
            argumentDump = nullptr;
        }
        if (qEnvironmentVariableIsSet("QUARK_GOLDEN_WRITE")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("# group index result; written by tst_goldendigits with "
                       "QUARK_GOLDEN_WRITE set\n");
            for (const Group &g : groups()) {
                int index = 0;
                resetErfcCache();
                g.run([&](const QByteArray &line) {
                    file.write(g.name + ' ' + QByteArray::number(index++) + ' ' + recorded(line)
                               + '\n');
                });
            }
        }
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const qsizetype a = line.indexOf(' ');
            const qsizetype b = line.indexOf(' ', a + 1);
            QVERIFY(a > 0 && b > a);
            m_expected[line.left(a)].append(line.mid(b + 1));
        }
    }

    void results_data()
    {
        QTest::addColumn<int>("group");
        for (int i = 0; i < groups().size(); ++i)
            QTest::newRow(groups()[i].name.constData()) << i;
    }

    // Every result of the group equals the recorded one.
    void results()
    {
        QFETCH(int, group);
        const Group &g = groups()[group];
        const QList<QByteArray> expected = m_expected.value(g.name);
        QVERIFY2(!expected.isEmpty(), "group missing from the file");
        int index = 0;
        int mismatches = 0;
        QByteArray first;
        resetErfcCache();
        g.run([&](const QByteArray &text) {
            const QByteArray line = recorded(text);
            if (index >= expected.size() || expected[index] != line) {
                if (++mismatches == 1)
                    first = "case " + QByteArray::number(index) + ": got " + text
                            + "\n  recorded "
                            + (index < expected.size() ? expected[index] : QByteArray("nothing"));
            }
            ++index;
        });
        QCOMPARE(index, int(expected.size()));
        QVERIFY2(mismatches == 0,
                 (QByteArray::number(mismatches) + " results differ; first " + first).constData());
    }
};

QUARK_TEST_GUILESS_MAIN(TestGoldenDigits)
#include "tst_goldendigits.moc"
