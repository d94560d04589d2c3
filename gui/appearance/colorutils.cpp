/*
 * Converts colours between 16-bit sRGB and OKLCH, measures WCAG contrast, and searches by
 * bisection for colours that read on a given background. A search takes a seed or background
 * through toOklch, varies lightness or chroma, fits each probe into the sRGB gamut and encodes it
 * before its contrast is measured, so the verdict concerns the displayable colour and not the
 * requested one. When a search finds no usable tint it yields an invalid colour, which the
 * readable-colour functions turn into black or white. Nothing is kept between calls, so they may
 * come in any order.
 */
#include "colorutils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ColorUtils {

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180.0;

// sRGB transfer function, decoding (IEC 61966-2-1).
double srgbToLinear(double c)
{
    // The two branches meet at the threshold: 0.04045 / 12.92 is about 0.0031308, the limit
    // linearToSrgb uses. Change both limits together or a round trip will jump there.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// sRGB transfer function, encoding (IEC 61966-2-1).
double linearToSrgb(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// A 16-bit channel as a double 0..1. QColor's own redF() and friends return
// float, which would cost the conversions seven digits.
double channelF(quint16 channel)
{
    return channel / 65535.0;
}

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// Angle into 0 <= a < 360.
double wrapDegrees(double degrees)
{
    // fmod keeps the sign of its first argument, so -30 stays -30 and needs the added turn to
    // become 330, while 725 gives 5 at once.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    // A tiny negative angle wraps to exactly 360 in floating point.
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

bool inGamut(const LinearRgb &rgb)
{
    // The narrow band absorbs rounding in the matrices, which could otherwise push a colour on the
    // gamut's edge outside. linearRgbToColor clamps the small excess away later.
    const auto inside = [](double c) { return c >= GamutLow && c <= GamutHigh; };
    return inside(rgb.red) && inside(rgb.green) && inside(rgb.blue);
}

// The 8-bit copy of the gamut-fitted colour; fitted receives the fit. A fit
// is its own fit (normalized and in gamut), so it is converted directly
// instead of going through fromOklch, which would bisect it once more.
QColor fittedEightBit(const OklchColor &color, OklchColor *fitted)
{
    *fitted = fitToGamut(color);
    // The fit is reported before rounding to 8 bits, so its chroma can differ slightly from that
    // of the returned colour.
    return eightBitCopy(linearRgbToColor(oklchToLinearRgb(*fitted), fitted->alpha));
}

} // namespace

OklchColor toOklch(const QColor &color)
{
    if (!color.isValid())
        return {0.0, 0.0, 0.0, 0.0};
    // toRgb comes first because the colour may be held in another model, such as HSV. Reading
    // 16-bit channels keeps the precision that 8-bit components would lose.
    const QRgba64 rgb = color.toRgb().rgba64();
    const double r = srgbToLinear(channelF(rgb.red()));
    const double g = srgbToLinear(channelF(rgb.green()));
    const double b = srgbToLinear(channelF(rgb.blue()));
    // Linear sRGB to LMS, cube root, LMS to Lab (Ottosson 2020).
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double labA = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double labB = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    const double chroma = std::hypot(labA, labB);
    double hue = 0.0;
    // With almost no chroma the angle would be rounding noise. The floor is far below visible
    // grey: white's labB comes out near 4e-8, so white still gets a hue. Test the chroma against
    // TintChroma or AccentGreyChroma before relying on a hue.
    if (chroma >= HueChromaFloor) {
        // atan2 gives -180 to 180 degrees; a negative angle such as -90 is moved up a turn to 270.
        hue = std::fmod(std::atan2(labB, labA) / DegreesToRadians, 360.0);
        if (hue < 0.0)
            hue += 360.0;
    }
    return {lightness, chroma, hue, channelF(rgb.alpha())};
}

OklchColor normalizeOklch(const OklchColor &color)
{
    return {clamp01(color.lightness), std::max(color.chroma, 0.0), wrapDegrees(color.hue),
            clamp01(color.alpha)};
}

namespace {

// Lab to LMS, cube, LMS to linear sRGB (Ottosson 2020).
LinearRgb oklabToLinearRgb(double lightness, double labA, double labB)
{
    const double l = lightness + 0.3963377774 * labA + 0.2158037573 * labB;
    const double m = lightness - 0.1055613458 * labA - 0.0638541728 * labB;
    const double s = lightness - 0.0894841775 * labA - 1.2914855480 * labB;
    // Each row of weights below sums to 1, so with zero chroma all three channels equal the cube
    // of the lightness: 0.5 gives 0.125. A grey with lightness 0..1 is therefore in gamut, which
    // fitToGamut relies on.
    const double l3 = l * l * l;
    const double m3 = m * m * m;
    const double s3 = s * s * s;
    return {4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
            -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
            -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3};
}

// The cosine and sine of a hue in degrees: Lab's a and b per unit of chroma.
struct HueDirection {
    double cosine;
    double sine;
};

HueDirection hueDirection(double hue)
{
    return {std::cos(hue * DegreesToRadians), std::sin(hue * DegreesToRadians)};
}

// The linear sRGB of a lightness and chroma along a hue direction.
LinearRgb oklchToLinearRgb(double lightness, double chroma, const HueDirection &direction)
{
    return oklabToLinearRgb(lightness, chroma * direction.cosine, chroma * direction.sine);
}

} // namespace

LinearRgb oklchToLinearRgb(const OklchColor &color)
{
    return oklchToLinearRgb(color.lightness, color.chroma, hueDirection(color.hue));
}

QColor linearRgbToColor(const LinearRgb &rgb, double alpha)
{
    // The inner clamp removes the gamut band's excess before encoding, the outer one any rounding
    // the power function adds, so fromRgbF receives channels within 0..1.
    const auto encode = [](double c) { return clamp01(linearToSrgb(clamp01(c))); };
    return QColor::fromRgbF(float(encode(rgb.red)), float(encode(rgb.green)),
                            float(encode(rgb.blue)), float(clamp01(alpha)));
}

OklchColor fitToGamut(const OklchColor &color)
{
    // Normalizing must come first: only with the lightness inside 0..1 is chroma 0 sure to be in
    // gamut, and the bisection needs that as its starting point.
    const OklchColor normalized = normalizeOklch(color);
    // Every probe shares the hue: its direction is computed once.
    const HueDirection direction = hueDirection(normalized.hue);
    if (inGamut(oklchToLinearRgb(normalized.lightness, normalized.chroma, direction)))
        return normalized;
    // Bisect the chroma between 0 (in gamut) and the requested chroma.
    double inside = 0.0;
    double outside = normalized.chroma;
    double found = 0.0;
    // Each step halves the interval, so a requested chroma of 0.4 is settled to about 1e-10. If no
    // probe fits, found stays 0 and the result is a grey of the same lightness.
    for (int step = 0; step < BisectionSteps; ++step) {
        const double middle = (inside + outside) / 2.0;
        if (inGamut(oklchToLinearRgb(normalized.lightness, middle, direction))) {
            inside = middle;
            found = middle;
        } else {
            outside = middle;
        }
    }
    OklchColor fitted = normalized;
    fitted.chroma = found;
    return fitted;
}

QColor fromOklch(const OklchColor &color)
{
    const OklchColor fitted = fitToGamut(color);
    return linearRgbToColor(oklchToLinearRgb(fitted), fitted.alpha);
}

QColor eightBitCopy(const QColor &color)
{
    // The components are in range, so the result is valid even for an invalid input. Check
    // validity before calling this, not after.
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}

double relativeLuminance(const QColor &color)
{
    if (!color.isValid())
        return 0.0;
    // Alpha plays no part: a translucent colour is measured as if it were opaque. The weights sum
    // to 1, so white gives 1.
    const QRgba64 rgb = color.toRgb().rgba64();
    return 0.2126 * srgbToLinear(channelF(rgb.red())) + 0.7152 * srgbToLinear(channelF(rgb.green()))
        + 0.0722 * srgbToLinear(channelF(rgb.blue()));
}

namespace {

// The WCAG contrast ratio of two relative luminances.
double luminanceRatio(double a, double b)
{
    // Taking the larger value first makes the order of the arguments irrelevant. Black and white
    // give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The two luminances meetsContrast holds a foreground against: the
// background's own and that of its 8-bit copy.
struct ContrastBackground {
    double luminance;
    double eightBitLuminance;
};

ContrastBackground contrastBackground(const QColor &background)
{
    return {relativeLuminance(background), relativeLuminance(eightBitCopy(background))};
}

// meetsContrast against a background whose luminances are known.
bool meetsContrastOn(const QColor &foreground, const ContrastBackground &background, double ratio)
{
    // Only the background is checked in two forms. The foreground is measured as passed, so a
    // search that returns an 8-bit colour must pass the 8-bit copy here.
    const double luminance = relativeLuminance(foreground);
    if (luminanceRatio(luminance, background.luminance) < ratio)
        return false;
    return luminanceRatio(luminance, background.eightBitLuminance) >= ratio;
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    return luminanceRatio(relativeLuminance(first), relativeLuminance(second));
}

bool meetsContrast(const QColor &foreground, const QColor &background, double ratio)
{
    return meetsContrastOn(foreground, contrastBackground(background), ratio);
}

QColor blackOrWhiteFor(const QColor &color)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The choice flips at a luminance of about 0.179, where both ratios are about 4.58. One of the
    // two thus reaches 4.5 on any background, but a higher ratio, such as 7, may be met by
    // neither.
    return contrastRatio(color, black) >= contrastRatio(color, white) ? black : white;
}

bool isDark(const QColor &color)
{
    return toOklch(color).lightness < DarkThreshold;
}

QColor adjustLightnessForContrast(const QColor &background, const QColor &seed, double ratio)
{
    if (!background.isValid() || !seed.isValid())
        return QColor();
    const OklchColor seedOklch = toOklch(seed);
    // A grey seed has no hue worth keeping, so the caller gets an invalid colour and picks its own
    // fallback.
    if (seedOklch.chroma < TintChroma)
        return QColor();

    // Every probe is held against the same background.
    const ContrastBackground against = contrastBackground(background);
    OklchColor fitted;
    const QColor seedCopy = fittedEightBit(seedOklch, &fitted);
    // The fitted chroma is tested as well, since fitting can take the tint out of a colour that
    // still has enough contrast.
    if (fitted.chroma >= TintChroma && meetsContrastOn(seedCopy, against, ratio))
        return seedCopy;

    // Bisect the lightness between the seed's (failing) and the end that
    // contrasts most (passing); keep the passing colour nearest the seed.
    const double end = blackOrWhiteFor(background) == QColor(Qt::white) ? 1.0 : 0.0;
    double failing = seedOklch.lightness;
    // The end itself is never probed. It is only assumed to pass; if no probe does, best stays
    // invalid.
    double passing = end;
    QColor best;
    double bestChroma = 0.0;
    for (int step = 0; step < BisectionSteps; ++step) {
        const double middle = (failing + passing) / 2.0;
        OklchColor probe = seedOklch;
        probe.lightness = middle;
        OklchColor probeFitted;
        const QColor candidate = fittedEightBit(probe, &probeFitted);
        // On white with a seed lightness of 0.8 the first probe is 0.4. If it passes, the next is
        // 0.6, nearer the seed; if it fails, the next is 0.2, nearer black.
        if (meetsContrastOn(candidate, against, ratio)) {
            best = candidate;
            bestChroma = probeFitted.chroma;
            passing = middle;
        } else {
            failing = middle;
        }
    }
    // Close to black or white the gamut leaves little chroma, so a passing colour can be
    // practically grey. It is dropped here in favour of the caller's fallback.
    if (best.isValid() && bestChroma >= TintChroma)
        return best;
    return QColor();
}

QColor readableTextColor(const QColor &background, double ratio)
{
    // The background is its own seed: the search starts at a contrast of about 1 and moves away
    // only as far as the ratio demands.
    const QColor tint = adjustLightnessForContrast(background, background, ratio);
    return tint.isValid() ? tint : blackOrWhiteFor(background);
}

QList<QColor> readableTextColors(const QList<QColor> &backgrounds, double ratio)
{
    QList<QColor> texts;
    texts.reserve(backgrounds.size());
    for (const QColor &background : backgrounds)
        texts.append(readableTextColor(background, ratio));
    return texts;
}

QColor readableColorOn(const QColor &background, const QColor &foreground, double ratio)
{
    // A grey foreground is not shifted to a nearby grey: the search refuses it, so it becomes
    // black or white.
    const QColor moved = adjustLightnessForContrast(background, foreground, ratio);
    return moved.isValid() ? moved : blackOrWhiteFor(background);
}

QColor ensureContrast(const QColor &background, const QColor &foreground, double ratio)
{
    // With either colour invalid there is nothing to measure and the foreground goes back
    // untouched. The same holds when it already reads, so that result is not reduced to 8 bits.
    if (background.isValid() && foreground.isValid()
        && !meetsContrast(foreground, background, ratio))
        return readableColorOn(background, foreground, ratio);
    return foreground;
}

QList<QColor> lightnessRamp(const QColor &base, int count, bool dark, double step)
{
    QList<QColor> ramp;
    if (count <= 0)
        return ramp;
    const OklchColor baseOklch = toOklch(base);
    // A single tone is the base itself, not the deeper tone that comes first in longer ramps.
    if (count == 1) {
        ramp.append(fromOklch(baseOklch));
        return ramp;
    }
    const double s = clamp01(step);
    const double lightness = baseOklch.lightness;
    ramp.reserve(count);
    for (int i = 0; i < count; ++i) {
        OklchColor tone = baseOklch;
        if (i == 0) {
            // With step 0.09, a dark base of lightness 0.2 gets a deeper tone of 0.182. A light
            // base of 0.9 goes the other way, to 0.909.
            tone.lightness = dark ? (1.0 - s) * lightness : lightness + (1.0 - lightness) * s;
            tone.chroma = baseOklch.chroma * RampDeepChromaFactor;
        } else if (i > 1) {
            // Tone 1 skips both branches and stays the base. For a dark base of 0.2 and step 0.09,
            // tone 2 is 0.2 + 0.8 * 0.09 = 0.272 and tone 3 is 0.344. The clamp stops long ramps
            // at white or black, where further tones repeat.
            const double g = clamp01((i - 1) * s);
            tone.lightness = dark ? lightness + (1.0 - lightness) * g : (1.0 - g) * lightness;
            tone.chroma = baseOklch.chroma * std::pow(RampChromaFactor, i - 1);
        }
        tone.lightness = clamp01(tone.lightness);
        ramp.append(fromOklch(tone));
    }
    return ramp;
}

QList<QColor> tonalRamp(const QColor &base, int count, bool dark)
{
    return lightnessRamp(base, count, dark, RampStep);
}

QColor accentColor(const QColor &base, std::optional<double> fallbackHue)
{
    if (!base.isValid())
        return QColor();
    const OklchColor baseOklch = toOklch(base);
    const double hue = baseOklch.chroma >= AccentGreyChroma
        ? baseOklch.hue
        : wrapDegrees(fallbackHue.value_or(DefaultAccentHue));

    const bool dark = baseOklch.lightness < DarkThreshold;
    const double targetLightness = dark ? 0.74 : 0.52;
    // The base's chroma is amplified but bounded: on a dark base 0.05 gives 0.125, while 0.02 is
    // raised to 0.10.
    const double chroma = dark ? std::clamp(2.5 * baseOklch.chroma, 0.10, 0.18)
                               : std::clamp(2.0 * baseOklch.chroma, 0.09, 0.16);
    const double secondLightness = dark ? 0.86 : 0.36;
    const auto at = [&](double lightness, double c) {
        return fromOklch({lightness, c, hue, 1.0});
    };

    const QColor first = at(targetLightness, chroma);
    if (contrastRatio(first, base) >= 4.5)
        return first;

    const QColor second = at(secondLightness, chroma);
    const double secondRatio = contrastRatio(second, base);
    // If even the second lightness misses 4.5, the goal drops to 3.0 instead of giving up the hue.
    const double goal = secondRatio >= 4.5 ? 4.5 : 3.0;
    if (secondRatio >= goal) {
        // Move from the second lightness towards the target as far as the goal allows.
        double passing = secondLightness;
        double failing = targetLightness;
        // The second colour is already known to meet the goal, so the search has a valid result
        // even if no probe passes.
        QColor result = second;
        for (int step = 0; step < BisectionSteps; ++step) {
            const double middle = (passing + failing) / 2.0;
            const QColor candidate = at(middle, chroma);
            if (contrastRatio(candidate, base) >= goal) {
                result = candidate;
                passing = middle;
            } else {
                failing = middle;
            }
        }
        return result;
    }

    double reduced = chroma;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Eight cuts leave about 27 percent of the chroma, for instance 0.18 down to 0.049.
        reduced *= 0.85;
        const QColor candidate = at(secondLightness, reduced);
        if (contrastRatio(candidate, base) >= 3.0)
            return candidate;
    }
    return blackOrWhiteFor(base) == QColor(Qt::white) ? QColor(QStringLiteral("#f5f5f5"))
                                                      : QColor(QStringLiteral("#111111"));
}

double hueDistance(double first, double second)
{
    // Hues 350 and 10 differ by 340 directly but by 20 around the circle, hence the smaller of the
    // two.
    const double d = std::abs(wrapDegrees(first) - wrapDegrees(second));
    return std::min(d, 360.0 - d);
}

void addDistinctHue(QList<double> &hues, double hue, std::optional<double> avoid)
{
    const double wrapped = wrapDegrees(hue);
    if (avoid && hueDistance(wrapped, *avoid) < HueAvoidance)
        return;
    for (double listed : hues) {
        // The circular distance also catches duplicates across the wrap: 359.8 and 0.1 are 0.3
        // apart, so the later one is dropped.
        if (hueDistance(listed, wrapped) < HueDuplicate)
            return;
    }
    hues.append(wrapped);
}

QList<double> candidateHues(double baseHue, std::optional<double> avoid)
{
    QList<double> hues;
    addDistinctHue(hues, baseHue, avoid);
    if (avoid) {
        // The edges of the avoided zone are added explicitly because the 15-degree grid would
        // seldom hit them. For an avoided hue of 30 they are 85 and 335.
        addDistinctHue(hues, *avoid + HueAvoidance, avoid);
        addDistinctHue(hues, *avoid - HueAvoidance, avoid);
        for (int offset = 75; offset <= 180; offset += 15) {
            addDistinctHue(hues, *avoid + offset, avoid);
            addDistinctHue(hues, *avoid - offset, avoid);
        }
    }
    for (int hue = 0; hue < 360; hue += 15)
        addDistinctHue(hues, hue, avoid);
    // Stable, so hues at equal distance keep the order in which they came.
    std::stable_sort(hues.begin(), hues.end(), [baseHue](double a, double b) {
        return hueDistance(a, baseHue) < hueDistance(b, baseHue);
    });
    return hues;
}

QColor withLightness(double hue, double chroma, double lightness)
{
    // The parameters run hue, chroma, lightness, while the struct starts with lightness; all are
    // doubles, so a mix-up would compile.
    return eightBitCopy(fromOklch({lightness, chroma, hue, 1.0}));
}

QColor distinctAccentColor(const QColor &background, const QColor &reference, double ratio)
{
    if (!background.isValid())
        return QColor();
    const OklchColor backgroundOklch = toOklch(background);
    std::optional<double> avoid;
    if (reference.isValid()) {
        const OklchColor referenceOklch = toOklch(reference);
        if (referenceOklch.chroma >= TintChroma)
            avoid = referenceOklch.hue;
    }
    // A tinted background asks for an accent near its own hue; a grey one aims at the reference's
    // hue, whose neighbourhood is avoided, so the nearest allowed hues win.
    const double target = backgroundOklch.chroma >= AccentGreyChroma
        ? backgroundOklch.hue
        : avoid.value_or(DefaultAccentHue);
    const QList<double> hues = candidateHues(target, avoid);
    const double endLightness = backgroundOklch.lightness < DarkThreshold ? 1.0 : 0.0;

    // The pass chroma is the same for every hue of a pass, so within a pass
    // the score ranks by hue distance first and lightness distance second.
    // Chroma 0.025, 0.030, ..., 0.080: twelve passes.
    for (int pass = 0; 0.025 + 0.005 * pass <= 0.0801; ++pass) {
        // The loop bound is 0.0801 and not 0.08 so that rounding cannot lose the last pass.
        const double chroma = 0.025 + 0.005 * pass;
        QColor best;
        double bestScore = std::numeric_limits<double>::max();
        for (double hue : hues) {
            QColor colour = withLightness(hue, chroma, endLightness);
            // If the extreme lightness fails, the hue is skipped for this pass without a
            // bisection.
            if (!meetsContrast(colour, background, ratio))
                continue;
            double failing = backgroundOklch.lightness;
            double passing = endLightness;
            for (int step = 0; step < BisectionSteps; ++step) {
                const double middle = (failing + passing) / 2.0;
                const QColor candidate = withLightness(hue, chroma, middle);
                if (meetsContrast(candidate, background, ratio)) {
                    colour = candidate;
                    passing = middle;
                } else {
                    failing = middle;
                }
            }
            // Rounding to 8 bits shifts hue and chroma, most of all near black, so tint and hue
            // distance are checked on the final colour and not on the requested values.
            const OklchColor found = toOklch(colour);
            if (found.chroma < TintChroma)
                continue;
            if (avoid && hueDistance(found.hue, *avoid) < HueAvoidance)
                continue;
            // A hue 30 degrees off adds 0.083 and a lightness difference of 0.5 adds 0.005. A full
            // unit of lightness weighs as much as 3.6 degrees of hue.
            const double score = hueDistance(found.hue, target) / 360.0 + chroma * 1000.0
                + std::abs(found.lightness - backgroundOklch.lightness) * 0.01;
            // The strict comparison keeps the earlier hue on a tie, which is why the order from
            // candidateHues matters.
            if (score < bestScore) {
                bestScore = score;
                best = colour;
            }
        }
        if (best.isValid())
            return best;
    }

    // This last resort ignores the reference: it tints the background's own hue or falls back to
    // black or white.
    const QColor adjusted = adjustLightnessForContrast(background, background, ratio);
    return adjusted.isValid() ? adjusted : blackOrWhiteFor(background);
}

} // namespace ColorUtils
