// Start-up of the decimal float library: the stored constants and the empty
// erfc cache. The decimal texts live in the generated dfconst_data.cpp.
#include "dfconst.h"

namespace {

constexpr DecimalFloat kNaN = {nullptr, DFLOAT_NAN_EXPONENT};

bool initialized = false;

// Reads one constant from its text. The texts are generated and checked by
// the test suite, so a failure here means a broken build, not bad input; the
// constant then simply stays NaN and every computation that uses it fails
// visibly instead of producing plausible wrong digits.
void readText(DecimalFloat *x, const char *text)
{
    dfloat_set_scientific(x, text, DFLOAT_NUL_TERMINATED);
}

} // namespace

// The records start as NaN by constant initialisation, so even code that
// (wrongly) ran before the start-up would see NaN rather than garbage.
DecimalFloat dfconst_one = kNaN;
DecimalFloat dfconst_two = kNaN;
DecimalFloat dfconst_three = kNaN;
DecimalFloat dfconst_twelve = kNaN;
DecimalFloat dfconst_sixteen = kNaN;
DecimalFloat dfconst_minus_one = kNaN;
DecimalFloat dfconst_minus_twenty = kNaN;
DecimalFloat dfconst_half = kNaN;
DecimalFloat dfconst_minus_0_4 = kNaN;
DecimalFloat dfconst_two_pow_32 = kNaN;

DecimalFloat dfconst_e = kNaN;
DecimalFloat dfconst_golden_ratio = kNaN;
DecimalFloat dfconst_pi = kNaN;

DecimalFloat dfconst_ln2 = kNaN;
DecimalFloat dfconst_ln3 = kNaN;
DecimalFloat dfconst_ln7 = kNaN;
DecimalFloat dfconst_ln10 = kNaN;
DecimalFloat dfconst_pi_half = kNaN;
DecimalFloat dfconst_two_pi = kNaN;
DecimalFloat dfconst_sqrt_pi = kNaN;
DecimalFloat dfconst_two_over_sqrt_pi = kNaN;
DecimalFloat dfconst_pi_quarter = kNaN;
DecimalFloat dfconst_one_over_pi = kNaN;
DecimalFloat dfconst_one_over_sqrt_pi = kNaN;
DecimalFloat dfconst_ln_sqrt_two_pi_minus_half = kNaN;

DecimalFloat dfconst_bernoulli_num[DFCONST_BERNOULLI_COUNT];
DecimalFloat dfconst_bernoulli_den[DFCONST_BERNOULLI_COUNT];
DecimalFloat dfconst_stirling[DFCONST_BERNOULLI_COUNT];

thread_local DfErfcCache dfconst_erfc_cache;

DfErfcCache::DfErfcCache()
    : digits(0)
{
    dfloat_init(&h);
    dfloat_init(&h_squared);
    dfloat_init(&ratio);
    dfloat_init(&factor);
    for (DecimalFloat &term : terms)
        dfloat_init(&term);
}

DfErfcCache::~DfErfcCache()
{
    dfloat_free(&h);
    dfloat_free(&h_squared);
    dfloat_free(&ratio);
    dfloat_free(&factor);
    for (DecimalFloat &term : terms)
        dfloat_free(&term);
}

void dfconst_init()
{
    if (initialized)
        return;

    dfloat_init_library();
    // The Bernoulli numerators reach 73 digits and pi 211: read everything
    // under the ceiling, whatever limit a caller may have set.
    const int32_t savedMaxDigits = dfloat_set_max_digits(DFLOAT_MAX_DIGITS);

    dfloat_set_int(&dfconst_one, 1);
    dfloat_set_int(&dfconst_two, 2);
    dfloat_set_int(&dfconst_three, 3);
    dfloat_set_int(&dfconst_twelve, 12);
    dfloat_set_int(&dfconst_sixteen, 16);
    dfloat_set_int(&dfconst_minus_one, -1);
    dfloat_set_int(&dfconst_minus_twenty, -20);

    readText(&dfconst_half, ".5");
    readText(&dfconst_e, dfconst_text_e);
    readText(&dfconst_ln2, dfconst_text_ln2);
    readText(&dfconst_ln3, dfconst_text_ln3);
    readText(&dfconst_ln7, dfconst_text_ln7);
    readText(&dfconst_ln10, dfconst_text_ln10);
    readText(&dfconst_golden_ratio, dfconst_text_golden_ratio);
    readText(&dfconst_pi, dfconst_text_pi);
    readText(&dfconst_pi_half, dfconst_text_pi_half);
    readText(&dfconst_two_pi, dfconst_text_two_pi);
    readText(&dfconst_sqrt_pi, dfconst_text_sqrt_pi);
    readText(&dfconst_two_over_sqrt_pi, dfconst_text_two_over_sqrt_pi);
    readText(&dfconst_pi_quarter, dfconst_text_pi_quarter);
    readText(&dfconst_one_over_pi, dfconst_text_one_over_pi);
    readText(&dfconst_one_over_sqrt_pi, dfconst_text_one_over_sqrt_pi);
    readText(&dfconst_ln_sqrt_two_pi_minus_half, dfconst_text_ln_sqrt_two_pi_minus_half);
    readText(&dfconst_minus_0_4, "-.4");

    for (int32_t k = 0; k < DFCONST_BERNOULLI_COUNT; ++k) {
        dfloat_init(&dfconst_bernoulli_num[k]);
        dfloat_init(&dfconst_bernoulli_den[k]);
        readText(&dfconst_bernoulli_num[k], dfconst_bernoulli_text[k][0]);
        readText(&dfconst_bernoulli_den[k], dfconst_bernoulli_text[k][1]);
        // B(2k + 2) / ((2k + 2)(2k + 1)): the denominator times the factor
        // is exact, the quotient cut at 120 digits.
        DecimalFloat den;
        dfloat_init(&den);
        dfloat_init(&dfconst_stirling[k]);
        dfloat_set_int(&den, (2 * k + 2) * (2 * k + 1));
        dfloat_mul(&den, &den, &dfconst_bernoulli_den[k], DFLOAT_EXACT);
        dfloat_div(&dfconst_stirling[k], &dfconst_bernoulli_num[k], &den, 120);
        dfloat_free(&den);
    }

    // 2^32 joins 32-bit words to values; built by exact multiplications so
    // that it does not depend on any text.
    dfloat_copy(&dfconst_two_pow_32, &dfconst_one, DFLOAT_EXACT);
    for (int i = 0; i < 8; ++i)
        dfloat_mul(&dfconst_two_pow_32, &dfconst_two_pow_32, &dfconst_sixteen, DFLOAT_EXACT);

    dfloat_set_max_digits(savedMaxDigits);
    initialized = true;
}

bool dfconst_ready()
{
    return initialized;
}

namespace {

// Runs the start-up before the program's ordinary static constructors (GCC
// and Clang run lower init priorities first, across all translation units),
// so static objects elsewhere may already compute with DecimalFloat values.
struct LibraryStartup {
    LibraryStartup() { dfconst_init(); }
};

__attribute__((init_priority(101))) LibraryStartup libraryStartup;

} // namespace
