// Elementary functions at the real layer's working precision (83 digits),
// each beside MPFR at 276 bits (about the same number of decimal digits).
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include "dfconst.h"
#include "dfelem.h"
#include "dfloat.h"

#ifdef QUARK_HAVE_MPFR
#include <mpfr.h>
#endif

namespace {

// Times elementary functions of the decimal library and, when QUARK_HAVE_MPFR is defined, the same
// functions of MPFR on the same argument texts. Two tables pair a benchmark name with an argument
// and a function; registerAndRun turns their rows into benchmarks, while the two power benchmarks,
// which need a second operand, register themselves statically. Each benchmark parses its text once
// outside the loop, then runUnary or runMpfr times the repeated call.
constexpr int32_t kDigits = 83;

// 81-digit arguments, as the real layer hands them over after rounding.
constexpr const char *kArgExp =
    "1.23456789012345678901234567890123456789012345678901234567890123456789012345678901";
constexpr const char *kArgLn =
    "7.65432109876543210987654321098765432109876543210987654321098765432109876543210987";
constexpr const char *kArgTrig =
    "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759";
constexpr const char *kArgTan =
    "0.98765432109876543210987654321098765432109876543210987654321098765432109876543210";
constexpr const char *kArgArctan =
    "3.33333333333333333333333333333333333333333333333333333333333333333333333333333333";
constexpr const char *kArgPowBase =
    "1.61803398874989484820458683436563811772030917980576286213544862270526046281890245";
// The trailing 123 keeps the exponent just off 5/2, so it is neither an integer nor a
// half-integer.
constexpr const char *kArgPowExp =
    "2.50000000000000000000000000000000000000000000000000000000000000000000000000000123";

// Owns one parsed decimal. Copying is deleted because the destructor frees the value, and a
// member-wise copy would free the same contents twice.
class Arg
{
public:
    explicit Arg(const char *text)
    {
        // Called here because main does not do it: every library benchmark builds an Arg before
        // its loop, so this setup stays untimed.
        dfconst_init();
        dfloat_init(&v_);
        dfloat_set_scientific(&v_, text, DFLOAT_NUL_TERMINATED);
    }
    ~Arg() { dfloat_free(&v_); }
    Arg(const Arg &) = delete;
    Arg &operator=(const Arg &) = delete;
    const DecimalFloat *get() const { return &v_; }

private:
    DecimalFloat v_;
};

template <typename Fn>
void runUnary(benchmark::State &state, const char *text, Fn fn)
{
    Arg arg(text);
    DecimalFloat x;
    dfloat_init(&x);
    for (auto _ : state) {
        // The functions overwrite their operand, so each iteration starts from a fresh exact copy;
        // without it the second call would work on the first result. The copy is part of the
        // measured time.
        dfloat_copy(&x, arg.get(), DFLOAT_EXACT);
        benchmark::DoNotOptimize(fn(&x));
    }
    dfloat_free(&x);
}

using Unary = bool (*)(DecimalFloat *);

// The reduction is timed together with the sine; if it returns false, the sine is not run.
bool sinReduced(DecimalFloat *x)
{
    return dfelem_reduce_pi(x, kDigits) && dfelem_sin(x, kDigits);
}
bool cosReduced(DecimalFloat *x)
{
    return dfelem_reduce_pi(x, kDigits) && dfelem_cos(x, kDigits);
}
bool tanReduced(DecimalFloat *x)
{
    return dfelem_reduce_pi(x, kDigits) && dfelem_tan(x, kDigits);
}

// Name, argument and function of each benchmark of the library.
struct UnaryCase {
    const char *name;
    const char *arg;
    Unary fn;
};
const UnaryCase kUnaryCases[] = {
    {"BM_exp", kArgExp, [](DecimalFloat *x) { return dfelem_exp(x, kDigits); }},
    {"BM_ln", kArgLn, [](DecimalFloat *x) { return dfelem_ln(x, kDigits); }},
    {"BM_sin", kArgTrig, sinReduced},
    {"BM_cos", kArgTrig, cosReduced},
    {"BM_tan", kArgTan, tanReduced},
    {"BM_arctan", kArgArctan, [](DecimalFloat *x) { return dfelem_arctan(x, kDigits); }},
    {"BM_sinh", kArgExp, [](DecimalFloat *x) { return dfelem_sinh(x, kDigits); }},
};

void BM_power(benchmark::State &state)
{
    Arg y(kArgPowExp);
    runUnary(state, kArgPowBase,
             [&y](DecimalFloat *x) { return dfelem_power(x, y.get(), kDigits); });
}

BENCHMARK(BM_power);

#ifdef QUARK_HAVE_MPFR

// 276 bits × log10(2) ≈ 83.08 decimal digits, to match kDigits.
constexpr mpfr_prec_t kBits = 276;

// MPFR writes to r and leaves arg untouched, so unlike runUnary no copy is needed in the loop.
template <typename Fn>
void runMpfr(benchmark::State &state, const char *text, Fn fn)
{
    mpfr_t arg, r;
    mpfr_init2(arg, kBits);
    mpfr_init2(r, kBits);
    mpfr_set_str(arg, text, 10, MPFR_RNDN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fn(r, arg));
    }
    mpfr_clear(arg);
    mpfr_clear(r);
    // Drops constants MPFR has cached, such as pi, so the next benchmark computes its own again.
    mpfr_free_cache();
}

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The same arguments through MPFR's own functions.
struct MpfrCase {
    const char *name;
    const char *arg;
    MpfrUnary fn;
};
const MpfrCase kMpfrCases[] = {
    {"BM_mpfr_exp", kArgExp, mpfr_exp},       {"BM_mpfr_ln", kArgLn, mpfr_log},
    {"BM_mpfr_sin", kArgTrig, mpfr_sin},      {"BM_mpfr_cos", kArgTrig, mpfr_cos},
    {"BM_mpfr_tan", kArgTan, mpfr_tan},       {"BM_mpfr_arctan", kArgArctan, mpfr_atan},
    {"BM_mpfr_sinh", kArgExp, mpfr_sinh},
};

void BM_mpfr_power(benchmark::State &state)
{
    mpfr_t y;
    mpfr_init2(y, kBits);
    mpfr_set_str(y, kArgPowExp, 10, MPFR_RNDN);
    runMpfr(state, kArgPowBase,
            [&y](mpfr_t r, mpfr_t a) { return mpfr_pow(r, a, y, MPFR_RNDN); });
    mpfr_clear(y);
}

BENCHMARK(BM_mpfr_power);

#endif

// Registers the table-driven benchmarks, then runs everything.
int registerAndRun(int argc, char **argv)
{
    for (const UnaryCase &c : kUnaryCases) {
        // The row is captured by value, and the callback runs only later, inside
        // runRegisteredBenchmarks, so registration must come first.
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State &state) {
            runUnary(state, c.arg, c.fn);
        });
    }
#ifdef QUARK_HAVE_MPFR
    for (const MpfrCase &c : kMpfrCases) {
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State &state) {
            runMpfr(state, c.arg, [&c](mpfr_t r, mpfr_t a) { return c.fn(r, a, MPFR_RNDN); });
        });
    }
#endif
    return runRegisteredBenchmarks(argc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    return registerAndRun(argc, argv);
}
