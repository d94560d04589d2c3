// Speed of the real number layer: RealNumber arithmetic (83 digits of work,
// results rounded to 81), square root, sine, exponential and logarithm, and
// the conversions to and from text; beside MPFR at 276 bits (about 83
// decimal digits), rounding every result as the real layer does, where MPFR
// is available.
#include <benchmark/benchmark.h>

#include "realmath.h"
#include "realnumber.h"

#include <string>

#ifdef QUARK_HAVE_MPFR
#include <mpfr.h>
#endif

namespace {

// Two operands with 81 significant digits, as results of the layer carry.
const char *const TextA =
    "1.2345678901234567890123456789012345678901234567890123456789012345678901234567891";
const char *const TextB =
    "0.98765432109876543210987654321098765432109876543210987654321098765432109876543219";
// A value of ordinary size for the functions.
const char *const TextX =
    "0.73205080756887729352744634150587236694280525381038062805580697945193301690880004";

// Times one RealNumber operation on the operands a and b (b unused by the
// unary ones); every result gets its own record, as in real use.
void BM_Real(benchmark::State &state, const char *a, const char *b,
             RealNumber (*f)(const RealNumber &, const RealNumber &))
{
    const RealNumber x(a), y(b);
    for (auto _ : state) {
        RealNumber r = f(x, y);
        benchmark::DoNotOptimize(r);
    }
}

RealNumber add(const RealNumber &x, const RealNumber &y) { return x + y; }
RealNumber multiply(const RealNumber &x, const RealNumber &y) { return x * y; }
RealNumber divide(const RealNumber &x, const RealNumber &y) { return x / y; }
RealNumber squareRoot(const RealNumber &x, const RealNumber &) { return RealMath::sqrt(x); }
RealNumber sine(const RealNumber &x, const RealNumber &) { return RealMath::sin(x); }
RealNumber exponential(const RealNumber &x, const RealNumber &) { return RealMath::exp(x); }
RealNumber logarithm(const RealNumber &x, const RealNumber &) { return RealMath::ln(x); }

BENCHMARK_CAPTURE(BM_Real, Add, TextA, TextB, add);
BENCHMARK_CAPTURE(BM_Real, Multiply, TextA, TextB, multiply);
BENCHMARK_CAPTURE(BM_Real, Divide, TextA, TextB, divide);
BENCHMARK_CAPTURE(BM_Real, Sqrt, TextA, TextA, squareRoot);
BENCHMARK_CAPTURE(BM_Real, Sin, TextX, TextX, sine);
BENCHMARK_CAPTURE(BM_Real, Exp, TextX, TextX, exponential);
BENCHMARK_CAPTURE(BM_Real, Ln, TextA, TextA, logarithm);

void BM_RealFormat(benchmark::State &state, bool third, RealNumber::Format format)
{
    const RealNumber x = third ? RealNumber(1) / RealNumber(3) : RealNumber(TextA);
    for (auto _ : state) {
        QString text = RealMath::format(x, format, EngineContext());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(BM_RealFormat, General, true, RealNumber::Format());
BENCHMARK_CAPTURE(BM_RealFormat, Scientific78, false,
                  RealNumber::Format::Scientific() + RealNumber::Format::Precision(78));
BENCHMARK_CAPTURE(BM_RealFormat, Hex, false, RealNumber::Format::Hexadecimal());

void BM_RealParse(benchmark::State &state, const char *text)
{
    for (auto _ : state) {
        RealNumber r(text);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_CAPTURE(BM_RealParse, Decimal81, TextA);
BENCHMARK_CAPTURE(BM_RealParse, Hex, "0x1.3C0CA428C59FB71A4194FA2h0x10");

#ifdef QUARK_HAVE_MPFR

// 83 decimal digits need about 276 bits.
constexpr mpfr_prec_t Bits = 276;

struct Mpfr {
    mpfr_t v;
    explicit Mpfr(const char *text)
    {
        mpfr_init2(v, Bits);
        mpfr_set_str(v, text, 10, MPFR_RNDN);
    }
    Mpfr()
    {
        mpfr_init2(v, Bits);
    }
    ~Mpfr() { mpfr_clear(v); }
};

// Each MPFR result gets its own variable, as each RealNumber result has its
// own record, so both sides pay for the result storage.
template<typename F>
void mpfrUnary(benchmark::State &state, const char *text, F f)
{
    const Mpfr x(text);
    for (auto _ : state) {
        Mpfr r;
        f(r.v, x.v, MPFR_RNDN);
        benchmark::DoNotOptimize(r.v);
    }
}

template<typename F>
void mpfrBinary(benchmark::State &state, F f)
{
    const Mpfr a(TextA), b(TextB);
    for (auto _ : state) {
        Mpfr r;
        f(r.v, a.v, b.v, MPFR_RNDN);
        benchmark::DoNotOptimize(r.v);
    }
}

BENCHMARK_CAPTURE(mpfrBinary, Add, mpfr_add);
BENCHMARK_CAPTURE(mpfrBinary, Multiply, mpfr_mul);
BENCHMARK_CAPTURE(mpfrBinary, Divide, mpfr_div);
BENCHMARK_CAPTURE(mpfrUnary, Sqrt, TextA, mpfr_sqrt);
BENCHMARK_CAPTURE(mpfrUnary, Sin, TextX, mpfr_sin);
BENCHMARK_CAPTURE(mpfrUnary, Exp, TextX, mpfr_exp);
BENCHMARK_CAPTURE(mpfrUnary, Ln, TextA, mpfr_log);

void BM_MpfrFormat78(benchmark::State &state)
{
    const Mpfr x(TextA);
    for (auto _ : state) {
        mpfr_exp_t exponent = 0;
        char *text = mpfr_get_str(nullptr, &exponent, 10, 79, x.v, MPFR_RNDN);
        benchmark::DoNotOptimize(text);
        mpfr_free_str(text);
    }
}
BENCHMARK(BM_MpfrFormat78);

void BM_MpfrParse(benchmark::State &state)
{
    for (auto _ : state) {
        Mpfr r(TextA);
        benchmark::DoNotOptimize(r.v);
    }
}
BENCHMARK(BM_MpfrParse);

#endif

} // namespace

BENCHMARK_MAIN();
