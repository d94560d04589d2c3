// Side-by-side timing of the checked entry points against MPFR at 276 bits
// (about 83 decimal digits), the precision the real layer works at.
//
// Each pair is timed in one benchmark run: the two sides alternate in
// batches over many rounds, the order inside each round drawn at random, so
// that a change of machine load or clock touches both sides alike. Reported
// per call: the minimum and the median over the rounds for each side, and the
// ratio of the medians (ours / MPFR). Each operation runs with 81-digit
// arguments (what the real layer hands over after rounding) and with short
// ones. The pairs named real-… time the same operation through RealNumber's
// operators (the value type around the core: its record, the error it
// carries and the rounding to 81 digits), assigned into a kept variable, as
// the evaluator uses them. Their operands hold every digit of the text, as
// the results of earlier steps do: the number scanner would keep only 78 of
// them. At the end a table of all pairs is printed.
//
// Options beyond Google Benchmark's own: none. --benchmark_filter selects pairs.
#include <benchmark/benchmark.h>

#include "alternatingtiming.h"

#include "dfconst.h"
#include "dfconv.h"
#include "dfio.h"
#include "dfloat.h"
#include "dfmath.h"
#include "realnumber.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef QUARK_HAVE_MPFR
#include <mpfr.h>
#endif

namespace {

constexpr int32_t kDigits = 83;

// 81-digit arguments.
constexpr const char *kA =
    "1.23456789012345678901234567890123456789012345678901234567890123456789012345678901";
constexpr const char *kB =
    "0.987654321098765432109876543210987654321098765432109876543210987654321098765432109";
constexpr const char *kX =
    "0.732050807568877293527446341505872366942805253810380628055806979451933016908800037";
constexpr const char *kTrig =
    "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759";
constexpr const char *kLn =
    "7.65432109876543210987654321098765432109876543210987654321098765432109876543210987";
constexpr const char *kArctan =
    "3.33333333333333333333333333333333333333333333333333333333333333333333333333333333";
constexpr const char *kGamma =
    "4.61803398874989484820458683436563811772030917980576286213544862270526046281890245";
constexpr const char *kPowBase =
    "1.61803398874989484820458683436563811772030917980576286213544862270526046281890245";
constexpr const char *kPowExp =
    "2.50000000000000000000000000000000000000000000000000000000000000000000000000000123";

struct Value
{
    DecimalFloat v;
    explicit Value(const char *text)
    {
        dfloat_init(&v);
        dfloat_set_scientific(&v, text, DFLOAT_NUL_TERMINATED);
    }
    ~Value() { dfloat_free(&v); }
    Value(const Value &) = delete;
    Value &operator=(const Value &) = delete;
};

using OursBinary = bool (*)(DecimalFloat *, const DecimalFloat *, const DecimalFloat *, int32_t);
using OursUnary = bool (*)(DecimalFloat *, int32_t);

bool sqrtChecked(DecimalFloat *x, int32_t n)
{
    return dfloat_sqrt(x, n);
}
bool powChecked(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    return dfmath_raise(r, x, y, n);
}

// A RealNumber holding every digit of a decimal text.
RealNumber wholeReal(const char *text)
{
    RealNumber x;
    dfloat_set_scientific(x.number(), text, DFLOAT_NUL_TERMINATED);
    return x;
}

// Reads a text as the real layer does.
bool parse(DecimalFloat *x, const char *text)
{
    const char *cursor = text;
    DfioScan scan;
    std::memset(&scan, 0, sizeof scan);
    return dfio_scan(&scan, &cursor) == 0 && dfconv_scan_to_float(x, &scan) == 0;
}

#ifdef QUARK_HAVE_MPFR
constexpr mpfr_prec_t kBits = 276;
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
#endif

// One pair: the two sides as callables that run the operation once.
struct Pair
{
    std::string name;
    std::function<void()> ours;
    std::function<void()> theirs;
};

struct Summary
{
    std::string name;
    double oursMin, oursMedian, theirsMin, theirsMedian;
};
std::vector<Summary> summaries;

void runPair(benchmark::State &state, const Pair &pair)
{
    // Batches of about 200 µs, 201 rounds.
    AlternatingTimes times;
    for (auto _ : state)
        times = timeAlternating(pair.ours, pair.theirs, 201, 200000.0, 1 << 20);
    const std::vector<double> &ours = times.ours;
    const std::vector<double> &theirs = times.theirs;
    Summary s{pair.name, *std::min_element(ours.begin(), ours.end()), median(ours), 0, 0};
    state.counters["ours_min_ns"] = s.oursMin;
    state.counters["ours_median_ns"] = s.oursMedian;
    if (!theirs.empty()) {
        s.theirsMin = *std::min_element(theirs.begin(), theirs.end());
        s.theirsMedian = median(theirs);
        state.counters["mpfr_min_ns"] = s.theirsMin;
        state.counters["mpfr_median_ns"] = s.theirsMedian;
        state.counters["ratio_median"] = s.oursMedian / s.theirsMedian;
    }
    summaries.push_back(s);
}

// Keeps every value the pairs work on alive for the whole run.
struct Workspace
{
    std::vector<std::unique_ptr<Value>> values;
    DecimalFloat r;
#ifdef QUARK_HAVE_MPFR
    std::vector<mpfr_ptr> mp;
    mpfr_t mr;
#endif
    Workspace()
    {
        dfloat_init(&r);
#ifdef QUARK_HAVE_MPFR
        mpfr_init2(mr, kBits);
#endif
    }
    ~Workspace()
    {
        dfloat_free(&r);
#ifdef QUARK_HAVE_MPFR
        for (mpfr_ptr p : mp) {
            mpfr_clear(p);
            delete p;
        }
        mpfr_clear(mr);
        mpfr_free_cache();
#endif
    }
    const DecimalFloat *value(const char *text)
    {
        values.push_back(std::make_unique<Value>(text));
        return &values.back()->v;
    }
#ifdef QUARK_HAVE_MPFR
    mpfr_srcptr mpfr(const char *text)
    {
        mpfr_ptr p = new __mpfr_struct;
        mpfr_init2(p, kBits);
        mpfr_set_str(p, text, 10, MPFR_RNDN);
        mp.push_back(p);
        return p;
    }
#endif
};

// Adds the pair with 81-digit operands and the pair with short ones of each
// binary case; makeOurs(case, a text, b text) gives our side.
template<typename Case, size_t N, typename MakeOurs>
void addBinaryPairs(std::vector<Pair> &pairs, [[maybe_unused]] Workspace &w,
                    const Case (&cases)[N], MakeOurs makeOurs)
{
    for (const Case &c : cases) {
        for (int shortArgs = 0; shortArgs < 2; ++shortArgs) {
            const char *ta = shortArgs ? c.aShort : c.a81;
            const char *tb = shortArgs ? c.bShort : c.b81;
            Pair p;
            p.name = std::string(c.name) + (shortArgs ? "/short" : "/81");
            p.ours = makeOurs(c, ta, tb);
#ifdef QUARK_HAVE_MPFR
            mpfr_srcptr ma = w.mpfr(ta);
            mpfr_srcptr mb = w.mpfr(tb);
            mpfr_ptr mr = w.mr;
            const auto g = c.theirs;
            p.theirs = [=] { g(mr, ma, mb, MPFR_RNDN); };
#endif
            pairs.push_back(std::move(p));
        }
    }
}

std::vector<Pair> makePairs(Workspace &w)
{
    std::vector<Pair> pairs;
    DecimalFloat *r = &w.r;
    struct BinaryCase
    {
        const char *name;
        OursBinary ours;
#ifdef QUARK_HAVE_MPFR
        MpfrBinary theirs;
#endif
        const char *a81, *b81, *aShort, *bShort;
    };
#ifdef QUARK_HAVE_MPFR
#define THEIRS(f) , f
#else
#define THEIRS(f)
#endif
    const BinaryCase binaries[] = {
        {"add", dfloat_add THEIRS(mpfr_add), kA, kB, "1.5", "0.25"},
        {"sub", dfloat_sub THEIRS(mpfr_sub), kA, kB, "1.5", "0.25"},
        {"mul", dfloat_mul THEIRS(mpfr_mul), kA, kB, "1.5", "0.25"},
        {"div", dfloat_div THEIRS(mpfr_div), kA, kB, "1.5", "7"},
        {"pow", powChecked THEIRS(mpfr_pow), kPowBase, kPowExp, "1.5", "2.5"},
    };
    addBinaryPairs(pairs, w, binaries,
                   [&w, r](const BinaryCase &c, const char *ta, const char *tb) {
        const DecimalFloat *a = w.value(ta);
        const DecimalFloat *b = w.value(tb);
        const OursBinary f = c.ours;
        return std::function<void()>([=] { f(r, a, b, kDigits); });
    });
    struct RealCase
    {
        const char *name;
        RealNumber (*ours)(const RealNumber &, const RealNumber &);
#ifdef QUARK_HAVE_MPFR
        MpfrBinary theirs;
#endif
        const char *a81, *b81, *aShort, *bShort;
    };
    const RealCase reals[] = {
        {"real-add", [](const RealNumber &a, const RealNumber &b) { return a + b; }
         THEIRS(mpfr_add), kA, kB, "1.5", "0.25"},
        {"real-sub", [](const RealNumber &a, const RealNumber &b) { return a - b; }
         THEIRS(mpfr_sub), kA, kB, "1.5", "0.25"},
        {"real-mul", [](const RealNumber &a, const RealNumber &b) { return a * b; }
         THEIRS(mpfr_mul), kA, kB, "1.5", "0.25"},
        {"real-div", [](const RealNumber &a, const RealNumber &b) { return a / b; }
         THEIRS(mpfr_div), kA, kB, "1.5", "7"},
    };
    addBinaryPairs(pairs, w, reals, [](const RealCase &c, const char *ta, const char *tb) {
        auto a = std::make_shared<RealNumber>(wholeReal(ta));
        auto b = std::make_shared<RealNumber>(wholeReal(tb));
        auto kept = std::make_shared<RealNumber>();
        const auto f = c.ours;
        return std::function<void()>([=] { *kept = f(*a, *b); });
    });
    struct UnaryCase
    {
        const char *name;
        OursUnary ours;
#ifdef QUARK_HAVE_MPFR
        MpfrUnary theirs;
#endif
        const char *a81, *aShort;
    };
    const UnaryCase unaries[] = {
        {"sqrt", sqrtChecked THEIRS(mpfr_sqrt), kA, "2"},
        {"exp", dfmath_exp THEIRS(mpfr_exp), kA, "0.5"},
        {"ln", dfmath_ln THEIRS(mpfr_log), kLn, "3"},
        {"sin", dfmath_sin THEIRS(mpfr_sin), kTrig, "0.5"},
        {"cos", dfmath_cos THEIRS(mpfr_cos), kTrig, "0.5"},
        {"tan", dfmath_tan THEIRS(mpfr_tan), kB, "0.5"},
        {"sinh", dfmath_sinh THEIRS(mpfr_sinh), kA, "0.5"},
        {"arctan", dfmath_arctan THEIRS(mpfr_atan), kArctan, "0.5"},
        {"erf", dfmath_erf THEIRS(mpfr_erf), kX, "0.5"},
        {"erf-large", dfmath_erf THEIRS(mpfr_erf), "15.0625", "20"},
        {"erfc", dfmath_erfc THEIRS(mpfr_erfc), kX, "0.5"},
        {"gamma", dfmath_gamma THEIRS(mpfr_gamma), kGamma, "4.5"},
    };
    for (const UnaryCase &c : unaries) {
        for (int shortArgs = 0; shortArgs < 2; ++shortArgs) {
            const char *ta = shortArgs ? c.aShort : c.a81;
            const DecimalFloat *a = w.value(ta);
            Pair p;
            p.name = std::string(c.name) + (shortArgs ? "/short" : "/81");
            OursUnary f = c.ours;
            p.ours = [=] {
                dfloat_copy(r, a, DFLOAT_EXACT);
                f(r, kDigits);
            };
#ifdef QUARK_HAVE_MPFR
            mpfr_srcptr ma = w.mpfr(ta);
            mpfr_ptr mr = w.mr;
            MpfrUnary g = c.theirs;
            p.theirs = [=] { g(mr, ma, MPFR_RNDN); };
#endif
            pairs.push_back(std::move(p));
        }
    }
    for (const char *text : {kA, "0.5"}) {
        Pair p;
        p.name = std::string("parse") + (text == kA ? "/81" : "/short");
        p.ours = [=] { parse(r, text); };
#ifdef QUARK_HAVE_MPFR
        mpfr_ptr mr = w.mr;
        p.theirs = [=] { mpfr_set_str(mr, text, 10, MPFR_RNDN); };
#endif
        pairs.push_back(std::move(p));
    }
#undef THEIRS
    return pairs;
}

} // namespace

int main(int argc, char **argv)
{
    dfconst_init();
    dfio_init_tables();
    Workspace w;
    const std::vector<Pair> pairs = makePairs(w);
    for (const Pair &p : pairs)
        benchmark::RegisterBenchmark(("BM_pair/" + p.name).c_str(),
                                     [&p](benchmark::State &s) { runPair(s, p); })
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dfloat_get_error();

    std::printf("\n| operation | ours min | ours median | MPFR min | MPFR median | median ratio |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Summary &s : summaries) {
        if (s.theirsMedian > 0)
            std::printf("| %s | %.3g µs | %.3g µs | %.3g µs | %.3g µs | %.2f× |\n", s.name.c_str(),
                        s.oursMin / 1000, s.oursMedian / 1000, s.theirsMin / 1000,
                        s.theirsMedian / 1000, s.oursMedian / s.theirsMedian);
        else
            std::printf("| %s | %.3g µs | %.3g µs | — | — | — |\n", s.name.c_str(),
                        s.oursMin / 1000, s.oursMedian / 1000);
    }
    return 0;
}
