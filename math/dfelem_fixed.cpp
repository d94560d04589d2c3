// Fixed-point series of the exponential, sine and cosine, and the odd
// series of the arc tangent and the logarithm.
//
// Both run the scheme of Brent & Zimmermann, Modern Computer Arithmetic,
// §4.3.1 and §4.4: the argument is halved k times, a Taylor series that
// converges within a few dozen terms is summed by Horner's rule, and k
// doublings (squarings of the exponential, double-angle steps of the sine
// and cosine) lead back. The halvings are balanced against the terms: each
// one costs a product in the doubling and saves about lg 4 digits of
// convergence for every later term. The doubling steps are written for the
// quantities that keep their relative precision: e^r - 1 and 1 - cos t, so
// that no step cancels.
#include "dfelem.h"

#include <cassert>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double kLg2 = 0.30102999566398119521;

// Powers of ten for the range checks of the fixed-point steps (asserts only).
[[maybe_unused]] constexpr uint32_t kPow10Fixed[10] = {1u,      10u,      100u,      1000u,      10000u,
                                                      100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

// Most terms of a series (the error function's at |x| < 4 needs some 160).
constexpr int32_t kMaxTerms = 400;

// A lower bound of lg d for d >= 1 within 0.03, without a library call:
// log2 of the mantissa m in [1, 2) is at least m - 1.
double lgBelow(int32_t d)
{
    assert(d >= 1);
    const int32_t e = 31 - __builtin_clz(uint32_t(d));
    const double m = double(d) / double(uint32_t(1) << e);
    return (e + (m - 1)) * kLg2;
}

// std::ceil(v) as an integer for |v| < 2^31, without the library call.
inline int32_t ceilToInt(double v)
{
    const int32_t t = int32_t(v);
    return t + (double(t) < v ? 1 : 0);
}

// Halvings that bring an argument of about 10^lg below 2^-target.
int32_t halvingsFor(double lg, int32_t target)
{
    const int32_t k = target + int32_t(std::ceil(lg / kLg2));
    return k < 0 ? 0 : (k > 30 ? 30 : k);
}

// Terms of a series whose term j is the one before times 10^lg_ratio / den(j)
// until the terms fall below 10^-digits.
template<typename Denominator>
int32_t termsBelow(double lgRatio, int32_t digits, Denominator den)
{
    double lgTerm = 0;
    int32_t j = 1;
    for (; j < kMaxTerms - 1; ++j) {
        lgTerm += lgRatio - lgBelow(den(j));
        if (lgTerm < -digits - 1)
            break;
    }
    return j;
}

} // namespace

int32_t dfelem_fixed_result_digits(int32_t p)
{
    const int32_t n = p + DFELEM_FIXED_EXTRA;
    return n < dfloat_max_digits() ? n : dfloat_max_digits();
}

namespace {

// s = 1 +- x/den(1) (1 +- x/den(2) (... (1 +- x/den(terms)))) by Horner's
// rule, minus signs when alternating, to an absolute error of a few units of
// 10^-digits on n limbs (x about 10^lg_x; every inner value below 1 when
// alternating, below 10^9 otherwise). step(s, j) replaces s by s x / den(j)
// at s's limb count. Level j's error reaches the result shrunk by
// x^(j-1) / (den(1) ... den(j-1)), so each level works on just the limbs
// that still matter there: the inner levels run short, which is what makes a
// long Horner sum cheap.
// The limb count of each Horner level 1..terms (see hornerLevels).
template<typename Denominator>
void levelLimbs(int32_t *limbsAt, int32_t n, double lgX, int32_t terms, int32_t digits,
                Denominator den)
{
    assert(terms >= 1 && terms < kMaxTerms);
    double gain = 0;
    for (int32_t j = 1; j <= terms; ++j) {
        int32_t l = 1 + ceilToInt((digits + 2 - gain) / 9);
        limbsAt[j] = l < 2 ? 2 : (l > n ? n : l);
        gain += lgBelow(den(j)) - lgX;
    }
}

template<typename Denominator, typename Step>
void hornerLevels(FixedNumber *s, int32_t n, double lgX, int32_t terms, int32_t digits,
                  bool alternating, Denominator den, Step step)
{
    int32_t limbsAt[kMaxTerms] = {};
    levelLimbs(limbsAt, n, lgX, terms, digits, den);
    dfixed_set_int(s, 1, limbsAt[terms]);
    for (int32_t j = terms; j >= 1; --j) {
        dfixed_resize(s, limbsAt[j]);
        step(s, j);
        if (alternating)
            dfixed_int_minus(s, 1, s);
        else
            s->d[0] += 1;
    }
    dfixed_resize(s, n);
}

// hornerLevels for a full-length x.
template<typename Denominator>
void hornerFixed(FixedNumber *s, const FixedNumber *x, double lgX, int32_t terms, int32_t digits,
                 bool alternating, Denominator den)
{
    FixedNumber xl;
    hornerLevels(s, x->limbs, lgX, terms, digits, alternating, den,
                 [&](FixedNumber *r, int32_t j) {
        xl = *x;
        dfixed_resize(&xl, r->limbs);
        dfixed_mul(r, r, &xl);
        dfixed_div_small(r, r, uint32_t(den(j)));
    });
}

// A short factor num / 10^scale with 1 <= num < 10^9 and 0 <= scale <= 18.
struct ShortFactor {
    uint32_t num;
    int32_t scale;
};

// r = r num / (10^scale m) for the short factor num / 10^scale and
// 1 <= m < 2^32: one product by a machine word and as few divisions by
// machine words as the divisor 10^scale m needs (one while it stays below
// 2^32), each cut below. The product's integer part must stay below 10^9.
void mulShortOver(FixedNumber *r, const ShortFactor &f, uint32_t m)
{
    assert(f.num >= 1 && f.num < 1000000000u && f.scale >= 0 && f.scale <= 18 && m >= 1);
    if (f.num > 1)
        dfixed_mul_small(r, r, f.num);
    uint64_t divisor = m;
    for (int32_t k = 0; k < f.scale; ++k) {
        if (divisor * 10 > UINT32_MAX) {
            dfixed_div_small(r, r, uint32_t(divisor));
            divisor = 1;
        }
        divisor *= 10;
    }
    if (divisor > 1)
        dfixed_div_small(r, r, uint32_t(divisor));
}

} // namespace

void dfelem_expm1_fixed(FixedNumber *u, const FixedNumber *r, double lg_r, int32_t digits)
{
    const int32_t n = r->limbs;
    if (dfixed_is_zero(r)) {
        dfixed_set_int(u, 0, n);
        return;
    }
    // About sqrt(digits) halvings balance the squarings against the terms.
    const int32_t k = halvingsFor(lg_r, int32_t(std::lround(std::sqrt(double(digits)))));
    FixedNumber h;
    dfixed_div_small(&h, r, uint32_t(1) << k);
    const double lgH = lg_r - k * kLg2;
    const auto den = [](int32_t j) { return j + 1; };
    const int32_t terms = termsBelow(lgH, digits + 2, den);

    // e^h - 1 = h (1 + h/2 (1 + h/3 (1 + ... )))
    FixedNumber s;
    hornerFixed(&s, &h, lgH, terms, digits, false, den);
    dfixed_mul(u, &s, &h);

    // e^2h - 1 = (e^h - 1) (e^h - 1 + 2)
    FixedNumber t;
    for (int32_t i = 0; i < k; ++i) {
        t = *u;
        t.d[0] += 2;
        dfixed_mul(u, u, &t);
    }
}

namespace {

// The halvings of t, the halved argument h = t / 2^k, y = h^2 and the
// series length shared by the sine and the versine, so that both see the
// same steps whether they are formed together or the versine alone.
struct HalvedAngle {
    int32_t k;
    int32_t terms;
    double lgY;
    FixedNumber h;
    FixedNumber y;
};

const auto sinDen = [](int32_t j) { return 2 * j * (2 * j + 1); };
const auto versineDen = [](int32_t j) { return (2 * j + 1) * (2 * j + 2); };

void halveAngle(HalvedAngle *a, const FixedNumber *t, double lg_t, int32_t digits)
{
    assert(t->d[0] <= 1);
    // Two products per doubling, two series terms per halving saved.
    a->k = halvingsFor(lg_t, int32_t(std::lround(std::sqrt(digits / 2.0))));
    dfixed_div_small(&a->h, t, uint32_t(1) << a->k);
    dfixed_mul(&a->y, &a->h, &a->h);
    a->lgY = 2 * (lg_t - a->k * kLg2);
    a->terms = termsBelow(a->lgY, digits + 2, sinDen);
}

// 1 - cos h = y/2 (1 - y/(3 4) (1 - y/(5 6) (1 - ...))), y = h^2
void versineSeries(FixedNumber *v, const HalvedAngle &a, int32_t digits)
{
    FixedNumber b;
    hornerFixed(&b, &a.y, a.lgY, a.terms, digits, true, versineDen);
    dfixed_mul(v, &b, &a.y);
    dfixed_div_small(v, v, 2);
}

// 1 - cos 2h = 2 (1 - cos h) (2 - (1 - cos h))
void doubleVersine(FixedNumber *v)
{
    FixedNumber b;
    dfixed_int_minus(&b, 2, v);
    dfixed_mul(v, v, &b);
    dfixed_mul_small(v, v, 2);
}

} // namespace

void dfelem_sin_versine_fixed(FixedNumber *s, FixedNumber *v, const FixedNumber *t, double lg_t,
                              int32_t digits)
{
    HalvedAngle half;
    halveAngle(&half, t, lg_t, digits);

    // sin h = h (1 - y/(2 3) (1 - y/(4 5) (1 - ...)))
    FixedNumber a;
    hornerFixed(&a, &half.y, half.lgY, half.terms, digits, true, sinDen);
    dfixed_mul(s, &a, &half.h);
    versineSeries(v, half, digits);

    // sin 2h = 2 sin h (1 - (1 - cos h))
    for (int32_t i = 0; i < half.k; ++i) {
        dfixed_int_minus(&a, 1, v);
        dfixed_mul(s, s, &a);
        dfixed_mul_small(s, s, 2);
        doubleVersine(v);
    }
}

void dfelem_versine_fixed(FixedNumber *v, const FixedNumber *t, double lg_t, int32_t digits)
{
    HalvedAngle half;
    halveAngle(&half, t, lg_t, digits);
    versineSeries(v, half, digits);
    for (int32_t i = 0; i < half.k; ++i)
        doubleVersine(v);
}

namespace {

// The alternating Horner sums of hornerLevels for a short factor y, of the
// sine (into s) and of the versine (into v), either of them null when not
// wanted, level by level on the sine's limb counts when the sine is formed
// (the versine's are never more). A level
// whose divisor 10^scale den(j) fits a machine word is one step of
// dfixed_one_minus_scaled, both sums' steps side by side; any other is a
// product and quotients by machine words and the difference from 1.
void shortHorners(FixedNumber *s, FixedNumber *v, int32_t n, double lgY, int32_t terms,
                  int32_t digits, const ShortFactor &y)
{
    // Levels 1..terms are set below; nothing else is read.
    int32_t limbsAt[kMaxTerms];
    if (s != nullptr)
        levelLimbs(limbsAt, n, lgY, terms, digits, sinDen);
    else
        levelLimbs(limbsAt, n, lgY, terms, digits, versineDen);
    uint64_t scale = 1;
    for (int32_t k = 0; k < y.scale && scale <= UINT32_MAX; ++k)
        scale *= 10;
    // One level of a sum alone: the fused step where its divisor fits.
    const auto level = [&y, scale](FixedNumber *r, uint64_t den) {
        if (scale * den <= UINT32_MAX) {
            dfixed_one_minus_scaled(r, y.num, uint32_t(scale * den));
        } else {
            mulShortOver(r, y, uint32_t(den));
            dfixed_int_minus(r, 1, r);
        }
    };
    for (FixedNumber *r : {s, v})
        if (r != nullptr)
            dfixed_set_int(r, 1, limbsAt[terms]);
    for (int32_t j = terms; j >= 1; --j) {
        if (s == nullptr) {
            dfixed_resize(v, limbsAt[j]);
            level(v, uint64_t(versineDen(j)));
            continue;
        }
        dfixed_resize(s, limbsAt[j]);
        if (v == nullptr) {
            level(s, uint64_t(sinDen(j)));
            continue;
        }
        dfixed_resize(v, limbsAt[j]);
        const uint64_t mv = scale * uint64_t(versineDen(j));
        if (mv <= UINT32_MAX) {
            // The sine's divisor is the smaller one.
            dfixed_one_minus_scaled_pair(s, v, y.num, uint32_t(scale * uint64_t(sinDen(j))),
                                         uint32_t(mv));
        } else {
            level(s, uint64_t(sinDen(j)));
            level(v, uint64_t(versineDen(j)));
        }
    }
    for (FixedNumber *r : {s, v})
        if (r != nullptr)
            dfixed_resize(r, n);
}

} // namespace

void dfelem_sin_versine_short(FixedNumber *s, FixedNumber *v, uint32_t a, int32_t m, double lg_t,
                              int32_t digits, int32_t limbs)
{
    assert(a >= 1 && a < 31623 && m >= 0 && m <= 9);
    assert(uint64_t(a) * 10 <= uint64_t(14) * kPow10Fixed[m]);
    assert(s != nullptr || v != nullptr);
    // y = t^2 = a^2 / 10^(2m) as a machine word over a power of ten; with
    // t <= 1.4 every inner value of both alternating sums stays below 1.
    const ShortFactor t{a, m};
    const ShortFactor y{a * a, 2 * m};
    const double lgY = 2 * lg_t;
    const int32_t terms = termsBelow(lgY, digits + 2, sinDen);
    // sin t = t (1 - y/(2 3) (1 - y/(4 5) (1 - ...)))
    // 1 - cos t = y/2 (1 - y/(3 4) (1 - y/(5 6) (1 - ...)))
    shortHorners(s, v, limbs, lgY, terms, digits, y);
    if (s != nullptr)
        mulShortOver(s, t, 1);
    if (v != nullptr)
        mulShortOver(v, y, 2);
}

void dfelem_erf_series_fixed(FixedNumber *s, const FixedNumber *z, double lg_z, int32_t digits)
{
    // S = 1 + z/3 (1 + z/5 (1 + z/7 (...))) with z = 2x^2; the terms rise
    // while 2n + 1 < z and fall after, and S stays below e^(x^2) times a
    // small factor.
    const auto den = [](int32_t j) { return 2 * j + 1; };
    const int32_t terms = termsBelow(lg_z, digits + 2, den);
    hornerFixed(s, z, lg_z, terms, digits, false, den);
}

void dfelem_odd_series_fixed(FixedNumber *s, const FixedNumber *t, double lg_t, int32_t digits,
                             bool alternating)
{
    const int32_t n = t->limbs;
    assert(t->d[0] == 0 && digits >= 1);
    if (dfixed_is_zero(t)) {
        dfixed_set_int(s, 0, n);
        return;
    }
    // t (1/1 -+ y (1/3 -+ y (1/5 -+ ...))) with y = t^2 by Horner's rule. The
    // terms shrink by y each, so the series stops once y^terms falls below
    // 10^-digits; level j's error reaches the sum shrunk by y^j, so each
    // level works on just the limbs that still matter there.
    FixedNumber y;
    dfixed_mul(&y, t, t);
    const double lgY = 2 * lg_t;
    assert(lgY < -1);
    int32_t terms = int32_t(std::ceil((digits + 2) / -lgY));
    terms = terms < 1 ? 1 : (terms >= kMaxTerms ? kMaxTerms - 1 : terms);
    int32_t limbsAt[kMaxTerms] = {};
    for (int32_t j = 0; j <= terms; ++j) {
        const int32_t l = 1 + int32_t(std::ceil((digits + 2 + j * lgY) / 9));
        limbsAt[j] = l < 2 ? 2 : (l > n ? n : l);
    }
    FixedNumber b;
    dfixed_set_int(&b, 1, limbsAt[terms]);
    dfixed_div_small(&b, &b, uint32_t(2 * terms + 1));
    FixedNumber yl;
    FixedNumber c;
    for (int32_t j = terms - 1; j >= 0; --j) {
        const int32_t l = limbsAt[j];
        dfixed_resize(&b, l);
        yl = y;
        dfixed_resize(&yl, l);
        dfixed_mul(&b, &b, &yl);
        // c = 1/(2j + 1); the alternating difference stays positive, as
        // y b < 1/(2j + 3) < c for y < 1.
        dfixed_set_int(&c, 1, l);
        if (j > 0)
            dfixed_div_small(&c, &c, uint32_t(2 * j + 1));
        if (alternating)
            dfixed_sub(&b, &c, &b);
        else
            dfixed_add(&b, &c, &b);
    }
    dfixed_resize(&b, n);
    dfixed_mul(s, &b, t);
}

void dfelem_ln1p_series_fixed(FixedNumber *s, const FixedNumber *u, double lg_u, int32_t digits,
                              bool alternating)
{
    const int32_t n = u->limbs;
    assert(u->d[0] == 0 && digits >= 1);
    if (dfixed_is_zero(u)) {
        dfixed_set_int(s, 0, n);
        return;
    }
    // u (1/1 -+ u (1/2 -+ u (1/3 -+ ...))) by Horner's rule: the terms shrink
    // by u each, so level j's error reaches the sum shrunk by u^j and each
    // level works on just the limbs that still matter there.
    assert(lg_u < -1);
    int32_t terms = int32_t(std::ceil((digits + 2) / -lg_u));
    terms = terms < 1 ? 1 : (terms >= kMaxTerms ? kMaxTerms - 1 : terms);
    int32_t limbsAt[kMaxTerms] = {};
    for (int32_t j = 0; j <= terms; ++j) {
        const int32_t l = 1 + int32_t(std::ceil((digits + 2 + j * lg_u) / 9));
        limbsAt[j] = l < 2 ? 2 : (l > n ? n : l);
    }
    FixedNumber b;
    dfixed_set_int(&b, 1, limbsAt[terms]);
    dfixed_div_small(&b, &b, uint32_t(terms + 1));
    FixedNumber ul;
    FixedNumber c;
    for (int32_t j = terms - 1; j >= 0; --j) {
        const int32_t l = limbsAt[j];
        dfixed_resize(&b, l);
        ul = *u;
        dfixed_resize(&ul, l);
        dfixed_mul(&b, &b, &ul);
        // c = 1/(j + 1); the alternating difference stays positive, as
        // u b < 1/(j + 2) < c for u < 1.
        dfixed_set_int(&c, 1, l);
        if (j > 0)
            dfixed_div_small(&c, &c, uint32_t(j + 1));
        if (alternating)
            dfixed_sub(&b, &c, &b);
        else
            dfixed_add(&b, &c, &b);
    }
    dfixed_resize(&b, n);
    dfixed_mul(s, &b, u);
}
