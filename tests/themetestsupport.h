// What the theming tests share: a home of the test's own before the settings
// record is made, expected colours worked out from a theme file read
// directly (not through the scheme reader) and the colour arithmetic, and
// small monochrome icons.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "appearance/colorutils.h"
#include "testhelper.h"

// A built-in scheme's background as its theme file states it.
inline QColor schemeFileBackground(const QString &fileName)
{
    QFile f(QStringLiteral(":/color-schemes/%1.json").arg(fileName));
    if (!f.open(QIODevice::ReadOnly))
        return QColor();
    return QColor(QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("background")).toString());
}

// The six surface tones of a background: index 0 deeper, 1 the background,
// 2..5 raised.
inline QList<QColor> surfaceTones(const QColor &background)
{
    return ColorUtils::tonalRamp(background, 6, ColorUtils::isDark(background));
}

// The pane surface a built-in scheme's history stands on: the second tone
// of its ramp.
inline QColor schemePaneSurface(const QString &fileName)
{
    return surfaceTones(schemeFileBackground(fileName)).at(1);
}

// The text colour that the theme puts on a tone.
inline QColor textOn(const QColor &tone)
{
    return ColorUtils::readableTextColor(tone, 10.0);
}

// A 16 x 16 pixmap with a transparent 2 px rim around a square of the colour.
inline QPixmap squarePixmap(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(2, 2, 12, 12), color);
    return pixmap;
}

// A monochrome-style icon, with a disabled pixmap of its own of the given
// alpha when that is not negative.
inline QIcon squareIcon(const QColor &color, int disabledAlpha = -1)
{
    QIcon icon(squarePixmap(color));
    if (disabledAlpha >= 0) {
        QColor faded = color;
        faded.setAlpha(disabledAlpha);
        icon.addPixmap(squarePixmap(faded), QIcon::Disabled);
    }
    return icon;
}

// The WCAG 2 contrast ratio of two opaque colours, worked out here from the
// definition (sRGB linearisation, relative luminance, (L1 + 0.05) / (L2 + 0.05))
// rather than through the colour arithmetic under test.
inline double wcagContrast(const QColor &a, const QColor &b)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor &color) {
        return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
