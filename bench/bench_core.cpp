// Speed of the digit kernel and the decimal float core at the precisions the
// real number layer uses (81 digits of result, 83 digits of work), beside
// MPFR at 276 bits (about 83 decimal digits) where it is available.
#include <benchmark/benchmark.h>

#include "dfloat.h"
#include "dnum.h"

#include <random>
#include <string>

#ifdef QUARK_HAVE_MPFR
#include <mpfr.h>
#endif

namespace {

// The first digit is drawn from 1 to 9, so the text has count significant digits and no leading
// zero; a draw of 8 gives '9', and a draw of 9 wraps round to '1'. A count below 1 still gives one
// digit.
std::string randomDigits(std::mt19937_64 &rng, int count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string s;
    s += char('1' + digit(rng) % 9);
    for (int i = 1; i < count; ++i)
        s += char('0' + digit(rng));
    return s;
}

// A kernel number with one integer digit and count - 1 fraction digits,
// as the float core hands its mantissas to the kernel.
DigitNumber *kernelNumber(const std::string &digits)
{
    // For 81 digits this asks for 1 integer and 80 fraction digits. The elements of first hold
    // digit values 0 to 9, not characters, most significant first. The caller owns the result and
    // gives it back with dnum_release.
    DigitNumber *r = dnum_new(1, int32_t(digits.size()) - 1);
    for (size_t i = 0; i < digits.size(); ++i)
        r->first[i] = uint8_t(digits[i] - '0');
    return r;
}

// Scientific text d.ddd...e<exp>.
std::string sciText(const std::string &digits, int exp)
{
    // The digits "1234" with exp 3 become "1.234e3"; digits must not be empty, since substr(1)
    // would throw.
    return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exp);
}

struct Operands {
    std::string a;
    std::string b;
    // The fixed seed gives the same operands on every run and to every benchmark that asks for the
    // same length. Both come from one generator in turn, so b continues the stream after a;
    // swapping the two lines would swap the operands.
    Operands(int digits)
    {
        std::mt19937_64 rng(12345);
        a = randomDigits(rng, digits);
        b = randomDigits(rng, digits);
    }
};

struct Library {
    Library() { dfloat_init_library(); }
};
// Constructed during static initialisation, so the float library is set up before main runs any
// benchmark.
const Library library;

enum class KernelOp { Multiply, Divide };

// The kernel's product and quotient of two 81-digit mantissas, 80 fraction
// digits kept.
template <KernelOp op>
void BM_Kernel81(benchmark::State &state)
{
    const Operands ops(81);
    DigitNumber *a = kernelNumber(ops.a);
    DigitNumber *b = kernelNumber(ops.b);
    // One result pointer serves all passes and is released once, after the loop.
    DigitNumber *r = nullptr;
    for (auto _ : state) {
        if (op == KernelOp::Multiply)
            dnum_multiply(a, b, &r, 80);
        else
            dnum_divide(a, b, &r, 80);
        benchmark::DoNotOptimize(r);
    }
    dnum_release(&r);
    dnum_release(&a);
    dnum_release(&b);
}
BENCHMARK_TEMPLATE(BM_Kernel81, KernelOp::Multiply)->Name("BM_KernelMultiply81");
BENCHMARK_TEMPLATE(BM_Kernel81, KernelOp::Divide)->Name("BM_KernelDivide81");

enum class Op { Add, Mul, Div, Sqrt };

// With exponents 3 and 1 the operands differ in scale by two decimal places, so the addition has
// to align them. op is a template argument, hence constant within each instantiation.
template <Op op>
void BM_Float83(benchmark::State &state)
{
    const Operands ops(83);
    DecimalFloat a;
    DecimalFloat b;
    DecimalFloat r;
    dfloat_init(&a);
    dfloat_init(&b);
    dfloat_init(&r);
    dfloat_set_scientific(&a, sciText(ops.a, 3).c_str(), DFLOAT_NUL_TERMINATED);
    dfloat_set_scientific(&b, sciText(ops.b, 1).c_str(), DFLOAT_NUL_TERMINATED);
    for (auto _ : state) {
        switch (op) {
        case Op::Add:
            dfloat_add(&r, &a, &b, 83);
            break;
        case Op::Mul:
            dfloat_mul(&r, &a, &b, 83);
            break;
        case Op::Div:
            dfloat_div(&r, &a, &b, 83);
            break;
        case Op::Sqrt:
            // dfloat_sqrt works in place, so r is loaded from a on every pass; without that each
            // pass would take the root of the previous root. The copy is part of the measured
            // time.
            dfloat_copy(&r, &a, DFLOAT_EXACT);
            dfloat_sqrt(&r, 83);
            break;
        }
        benchmark::DoNotOptimize(r.digits);
    }
    dfloat_free(&a);
    dfloat_free(&b);
    dfloat_free(&r);
}
BENCHMARK_TEMPLATE(BM_Float83, Op::Add)->Name("BM_FloatAdd83");
BENCHMARK_TEMPLATE(BM_Float83, Op::Mul)->Name("BM_FloatMultiply83");
BENCHMARK_TEMPLATE(BM_Float83, Op::Div)->Name("BM_FloatDivide83");
BENCHMARK_TEMPLATE(BM_Float83, Op::Sqrt)->Name("BM_FloatSqrt83");

#ifdef QUARK_HAVE_MPFR
// 276 bits carry about 83 decimal digits.
constexpr mpfr_prec_t kMpfrBits = 276;

// Takes the same digit strings and exponents as BM_Float83, so that the rows of the two can be
// compared.
template <Op op>
void BM_Mpfr276(benchmark::State &state)
{
    const Operands ops(83);
    mpfr_t a;
    mpfr_t b;
    mpfr_t r;
    // The variadic list ends at a null mpfr_ptr; the cast gives the terminator the pointer type
    // that the callee reads.
    mpfr_inits2(kMpfrBits, a, b, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_str(a, sciText(ops.a, 3).c_str(), 10, MPFR_RNDZ);
    mpfr_set_str(b, sciText(ops.b, 1).c_str(), 10, MPFR_RNDZ);
    for (auto _ : state) {
        switch (op) {
        case Op::Add:
            mpfr_add(r, a, b, MPFR_RNDZ);
            break;
        case Op::Mul:
            mpfr_mul(r, a, b, MPFR_RNDZ);
            break;
        case Op::Div:
            mpfr_div(r, a, b, MPFR_RNDZ);
            break;
        case Op::Sqrt:
            // The root goes to r and leaves a unchanged, so no copy is timed here.
            mpfr_sqrt(r, a, MPFR_RNDZ);
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
}
BENCHMARK_TEMPLATE(BM_Mpfr276, Op::Add)->Name("BM_MpfrAdd276");
BENCHMARK_TEMPLATE(BM_Mpfr276, Op::Mul)->Name("BM_MpfrMultiply276");
BENCHMARK_TEMPLATE(BM_Mpfr276, Op::Div)->Name("BM_MpfrDivide276");
BENCHMARK_TEMPLATE(BM_Mpfr276, Op::Sqrt)->Name("BM_MpfrSqrt276");
#endif

} // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
