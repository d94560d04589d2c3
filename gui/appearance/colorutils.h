// Colour arithmetic for the theme: OKLCH conversions, gamut fitting, WCAG
// contrast and the searches that derive readable text, surface ramps and
// accent colours from a few theme colours.
//
// Colours are handled in OKLab (Ottosson, "A perceptual color space for image
// processing", 2020) in its polar form OKLCH: lightness 0..1, chroma >= 0,
// hue in degrees 0 <= h < 360. Legibility is the WCAG 2 relative luminance and
// contrast ratio. Colours made from OKLCH come from QColor::fromRgbF and so
// carry 16 bits per channel; the "8-bit copy" of a colour is the colour
// rebuilt from its 8-bit components, which is what "#rrggbb" or a style sheet
// shows. Every lightness search returns 8-bit copies that meet the ratio both
// against the background and against the background's 8-bit copy; the accent
// search alone works on the 16-bit colours.
//
// Every function is pure and reentrant: no state, no settings, no failure
// reports. An impossible request gives an invalid QColor or black or white,
// as each function says; an invalid input colour counts as all zero where a
// number is asked of it.
#pragma once

#include <optional>

#include <QColor>
#include <QList>

// A colour in OKLCH coordinates.
struct OklchColor {
    double lightness = 0.0; // OKLab L, 0 black .. 1 white
    double chroma = 0.0;    // distance from the grey axis, >= 0
    double hue = 0.0;       // degrees, 0 <= hue < 360
    double alpha = 0.0;     // opacity 0..1
};

// A linear-light sRGB triple; channels outside 0..1 lie outside the gamut.
struct LinearRgb {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

namespace ColorUtils {

// Channels within this band count as inside the sRGB gamut.
inline constexpr double GamutLow = -1e-7;
inline constexpr double GamutHigh = 1.0000001;
// Bisection steps of gamut fitting and of every search.
inline constexpr int BisectionSteps = 32;
// Below this chroma a colour has hue 0.
inline constexpr double HueChromaFloor = 1e-12;
// A colour with at least this chroma counts as tinted.
inline constexpr double TintChroma = 0.015;
// Below this chroma a base colour's hue is not used for an accent.
inline constexpr double AccentGreyChroma = 0.02;
// The accent hue of grey bases.
inline constexpr double DefaultAccentHue = 250.0;
// A lightness below this is dark.
inline constexpr double DarkThreshold = 0.5;
// Lightness step of the surface ramp.
inline constexpr double RampStep = 0.09;
// Chroma factors of the ramp: per step beyond the base, and for the deeper tone.
inline constexpr double RampChromaFactor = 0.95;
inline constexpr double RampDeepChromaFactor = 0.5;
// Accent hues keep at least this distance from an avoided hue.
inline constexpr double HueAvoidance = 55.0;
// Hues nearer than this to one already listed are duplicates.
inline constexpr double HueDuplicate = 0.5;

// Conversions.
// The OKLCH coordinates of a colour; an invalid colour gives all zeros.
OklchColor toOklch(const QColor &color);
// Lightness and alpha clamped to 0..1, chroma to >= 0, hue into 0..360.
OklchColor normalizeOklch(const OklchColor &color);
// Linear sRGB of an OKLCH colour, unclamped.
LinearRgb oklchToLinearRgb(const OklchColor &color);
// Clamps, sRGB-encodes and builds the colour with QColor::fromRgbF.
QColor linearRgbToColor(const LinearRgb &rgb, double alpha);
// Same lightness, hue and alpha with the largest chroma found in gamut.
OklchColor fitToGamut(const OklchColor &color);
// fitToGamut, then encode.
QColor fromOklch(const OklchColor &color);
// The colour rebuilt from its 8-bit components.
QColor eightBitCopy(const QColor &color);

// Luminance and contrast (WCAG 2).
double relativeLuminance(const QColor &color);
// (Lmax + 0.05) / (Lmin + 0.05), 1 .. 21.
double contrastRatio(const QColor &first, const QColor &second);
// The ratio holds against the background and against its 8-bit copy.
bool meetsContrast(const QColor &foreground, const QColor &background, double ratio);
// Black or white, whichever contrasts more; black on a tie.
QColor blackOrWhiteFor(const QColor &color);
// OKLab lightness below 0.5; an invalid colour is dark.
bool isDark(const QColor &color);

// Readable colours.
// The seed's hue and chroma at the lightness nearest the seed's that gives the
// ratio on the background, as an 8-bit copy; invalid when none or grey.
QColor adjustLightnessForContrast(const QColor &background, const QColor &seed, double ratio);
// A tint of the background's hue that reads on it, else black or white.
QColor readableTextColor(const QColor &background, double ratio);
QList<QColor> readableTextColors(const QList<QColor> &backgrounds, double ratio);
// The foreground moved in lightness until it reads, else black or white.
QColor readableColorOn(const QColor &background, const QColor &foreground, double ratio);
// The foreground when it already reads, else readableColorOn.
QColor ensureContrast(const QColor &background, const QColor &foreground, double ratio);

// Ramps.
// count tones: the deeper tone, the base, then raised tones step apart.
QList<QColor> lightnessRamp(const QColor &base, int count, bool dark, double step);
QList<QColor> tonalRamp(const QColor &base, int count, bool dark);

// Accents and hues.
// An accent that reads on the base; invalid for an invalid base.
QColor accentColor(const QColor &base, std::optional<double> fallbackHue = std::nullopt);
// Circular distance of two hues, 0..180 degrees.
double hueDistance(double first, double second);
// Appends the hue unless it is a duplicate or too near the avoided hue.
void addDistinctHue(QList<double> &hues, double hue, std::optional<double> avoid = std::nullopt);
// Candidate accent hues, nearest the base hue first.
QList<double> candidateHues(double baseHue, std::optional<double> avoid = std::nullopt);
// The 8-bit copy of the gamut-fitted colour (lightness, chroma, hue), alpha 1.
QColor withLightness(double hue, double chroma, double lightness);
// A tinted colour that reads on the background with a hue at least 55 degrees
// from a tinted reference's hue; invalid for an invalid background.
QColor distinctAccentColor(const QColor &background, const QColor &reference, double ratio);

} // namespace ColorUtils
