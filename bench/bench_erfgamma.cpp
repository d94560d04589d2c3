// Error function, complement, gamma and ln gamma at the real layer's working
// precision (83 digits), beside MPFR at the same precision (276 bits) where
// MPFR is available. Each function is timed on arguments that take its
// different routes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "dfconst.h"
#include "dfloat.h"
#include "dfmath.h"

#ifdef QUARK_HAVE_MPFR
#include <mpfr.h>
#endif

namespace {

constexpr int32_t kDigits = 83;

using Entry = bool (*)(DecimalFloat *, int32_t);

void runDecimal(benchmark::State &state, const char *argument, Entry entry)
{
    dfconst_init();
    DecimalFloat input;
    DecimalFloat x;
    dfloat_init(&input);
    dfloat_init(&x);
    dfloat_set_scientific(&input, argument, DFLOAT_NUL_TERMINATED);
    // The first call builds the erfc cache; time the steady state.
    dfloat_copy(&x, &input, DFLOAT_EXACT);
    entry(&x, kDigits);
    for (auto _ : state) {
        dfloat_copy(&x, &input, DFLOAT_EXACT);
        const bool ok = entry(&x, kDigits);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(x.exponent);
    }
    if (dfloat_get_error() != NoNumberError)
        state.SkipWithError("the function reported an error");
    dfloat_free(&x);
    dfloat_free(&input);
}

#ifdef QUARK_HAVE_MPFR
using MpfrEntry = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

int mpfrLngamma(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd)
{
    int sign = 0;
    return mpfr_lgamma(r, &sign, x, rnd);
}

void runMpfr(benchmark::State &state, const char *argument, MpfrEntry entry)
{
    const mpfr_prec_t bits = 276; // 83 decimal digits
    mpfr_t x;
    mpfr_t r;
    mpfr_init2(x, bits);
    mpfr_init2(r, bits);
    mpfr_set_str(x, argument, 10, MPFR_RNDN);
    for (auto _ : state) {
        entry(r, x, MPFR_RNDN);
        benchmark::DoNotOptimize(r);
    }
    mpfr_clear(r);
    mpfr_clear(x);
}
#endif

// erf: the series up to 0.5, 1 - erfc above it.
// erfc: 1 - erf up to 0.5, the quadrature up to about 15, the asymptotic
// expansion beyond.
// gamma: exact products for small integers and half-integers, the shifted
// Stirling series, the reflection below -20.
// ln gamma: Stirling with shift, and the reflection for negative arguments.
#define QUARK_SPECIAL_BENCH(name, function, mpfrFunction, argument)                          \
    void BM_##name(benchmark::State &state) { runDecimal(state, argument, dfmath_##function); } \
    BENCHMARK(BM_##name);                                                                    \
    QUARK_SPECIAL_MPFR(name, mpfrFunction, argument)

#ifdef QUARK_HAVE_MPFR
#define QUARK_SPECIAL_MPFR(name, mpfrFunction, argument)                                     \
    void BM_##name##_mpfr(benchmark::State &state) { runMpfr(state, argument, mpfrFunction); } \
    BENCHMARK(BM_##name##_mpfr);
#else
#define QUARK_SPECIAL_MPFR(name, mpfrFunction, argument)
#endif

QUARK_SPECIAL_BENCH(erf_0_3, erf, mpfr_erf, "0.3")
QUARK_SPECIAL_BENCH(erf_2_7, erf, mpfr_erf, "2.7")
QUARK_SPECIAL_BENCH(erfc_0_3, erfc, mpfr_erfc, "0.3")
QUARK_SPECIAL_BENCH(erfc_3_5, erfc, mpfr_erfc, "3.5")
QUARK_SPECIAL_BENCH(erfc_12, erfc, mpfr_erfc, "12")
QUARK_SPECIAL_BENCH(erfc_40, erfc, mpfr_erfc, "40")
QUARK_SPECIAL_BENCH(gamma_30, gamma, mpfr_gamma, "30")
QUARK_SPECIAL_BENCH(gamma_10_5, gamma, mpfr_gamma, "10.5")
QUARK_SPECIAL_BENCH(gamma_7_3, gamma, mpfr_gamma, "7.3")
QUARK_SPECIAL_BENCH(gamma_250_7, gamma, mpfr_gamma, "250.7")
QUARK_SPECIAL_BENCH(gamma_m30_7, gamma, mpfr_gamma, "-30.7")
QUARK_SPECIAL_BENCH(lngamma_7_3, lngamma, mpfrLngamma, "7.3")
QUARK_SPECIAL_BENCH(lngamma_1e6, lngamma, mpfrLngamma, "1000000.5")
QUARK_SPECIAL_BENCH(lngamma_m30_7, lngamma, mpfrLngamma, "-30.7")

} // namespace

BENCHMARK_MAIN();
