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

void BM_RealAdd(benchmark::State &state)
{
    const RealNumber a(TextA), b(TextB);
    for (auto _ : state) {
        RealNumber r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealAdd);

void BM_RealMultiply(benchmark::State &state)
{
    const RealNumber a(TextA), b(TextB);
    for (auto _ : state) {
        RealNumber r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealMultiply);

void BM_RealDivide(benchmark::State &state)
{
    const RealNumber a(TextA), b(TextB);
    for (auto _ : state) {
        RealNumber r = a / b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealDivide);

void BM_RealSqrt(benchmark::State &state)
{
    const RealNumber a(TextA);
    for (auto _ : state) {
        RealNumber r = RealMath::sqrt(a);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealSqrt);

void BM_RealSin(benchmark::State &state)
{
    const RealNumber x(TextX);
    for (auto _ : state) {
        RealNumber r = RealMath::sin(x);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealSin);

void BM_RealExp(benchmark::State &state)
{
    const RealNumber x(TextX);
    for (auto _ : state) {
        RealNumber r = RealMath::exp(x);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealExp);

void BM_RealLn(benchmark::State &state)
{
    const RealNumber x(TextA);
    for (auto _ : state) {
        RealNumber r = RealMath::ln(x);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealLn);

void BM_RealFormatGeneral(benchmark::State &state)
{
    const RealNumber x = RealNumber(1) / RealNumber(3);
    for (auto _ : state) {
        QString text = RealMath::format(x, RealNumber::Format());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RealFormatGeneral);

void BM_RealFormatScientific78(benchmark::State &state)
{
    const RealNumber x(TextA);
    const RealNumber::Format format =
        RealNumber::Format::Scientific() + RealNumber::Format::Precision(78);
    for (auto _ : state) {
        QString text = RealMath::format(x, format);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RealFormatScientific78);

void BM_RealFormatHex(benchmark::State &state)
{
    const RealNumber x(TextA);
    const RealNumber::Format format = RealNumber::Format::Hexadecimal();
    for (auto _ : state) {
        QString text = RealMath::format(x, format);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RealFormatHex);

void BM_RealParse(benchmark::State &state)
{
    for (auto _ : state) {
        RealNumber r(TextA);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealParse);

void BM_RealParseHex(benchmark::State &state)
{
    for (auto _ : state) {
        RealNumber r("0x1.3C0CA428C59FB71A4194FA2h0x10");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RealParseHex);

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

void BM_MpfrAdd(benchmark::State &state)
{
    mpfrBinary(state, mpfr_add);
}
BENCHMARK(BM_MpfrAdd);

void BM_MpfrMultiply(benchmark::State &state)
{
    mpfrBinary(state, mpfr_mul);
}
BENCHMARK(BM_MpfrMultiply);

void BM_MpfrDivide(benchmark::State &state)
{
    mpfrBinary(state, mpfr_div);
}
BENCHMARK(BM_MpfrDivide);

void BM_MpfrSqrt(benchmark::State &state)
{
    mpfrUnary(state, TextA, mpfr_sqrt);
}
BENCHMARK(BM_MpfrSqrt);

void BM_MpfrSin(benchmark::State &state)
{
    mpfrUnary(state, TextX, mpfr_sin);
}
BENCHMARK(BM_MpfrSin);

void BM_MpfrExp(benchmark::State &state)
{
    mpfrUnary(state, TextX, mpfr_exp);
}
BENCHMARK(BM_MpfrExp);

void BM_MpfrLn(benchmark::State &state)
{
    mpfrUnary(state, TextA, mpfr_log);
}
BENCHMARK(BM_MpfrLn);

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
