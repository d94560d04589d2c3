// The Qt versions that the program's use of newer Qt features depends on,
// in one place: each is a QT_VERSION_CHECK value, compared with QT_VERSION
// where the feature is an API the program is compiled against, and with the
// version of the running Qt library (runningQtHas) where Qt decides at run
// time. Debian 12 ships Qt 6.4, below every one of them; what the program
// does there instead is told next to each use, and to users in the README's
// "What it does not do", which the test `readme` holds to these values.
//
// Each is a function-like macro, so that a preprocessor test that reads one
// without this header fails to compile instead of reading 0.
//
// Invariants: every value is a release of Qt 6 later than 6.4; code that
// depends on one of these versions names it here, never as a literal.
// Nothing here fails.
#pragma once

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

// QStyleHints::colorScheme() and its change signal: the colour scheme Qt
// is using can be read and followed.
#define QUARK_QT_READS_COLOR_SCHEME() QT_VERSION_CHECK(6, 5, 0)

// QPalette::Accent: a palette has an accent colour to set.
#define QUARK_QT_PALETTE_ACCENT() QT_VERSION_CHECK(6, 6, 0)

// A Wayland popup is placed by the compositor from an anchor rectangle
// (xdg_positioner), decided by the running Qt library.
#define QUARK_QT_WAYLAND_POPUP_ANCHOR() QT_VERSION_CHECK(6, 6, 0)

// QStyleHints::setColorScheme(): the application can tell Qt the colour mode.
#define QUARK_QT_SETS_COLOR_SCHEME() QT_VERSION_CHECK(6, 8, 0)

// QFontDatabase::setApplicationFallbackFontFamilies(): the application can
// name the fallback fonts of a script.
#define QUARK_QT_FALLBACK_FONT_FAMILIES() QT_VERSION_CHECK(6, 8, 0)

// The Fusion style's standard palette follows the colour scheme Qt was told,
// and the contrast preference can be read.
#define QUARK_QT_FUSION_FOLLOWS_COLOR_SCHEME() QT_VERSION_CHECK(6, 10, 0)

// The version a QT_VERSION_CHECK value stands for.
inline QVersionNumber qtVersionOf(int versionCheck)
{
    return QVersionNumber(versionCheck >> 16, (versionCheck >> 8) & 0xff, versionCheck & 0xff);
}

// Whether the Qt library the program runs with is at least the given
// QT_VERSION_CHECK value.
inline bool runningQtHas(int versionCheck)
{
    return QLibraryInfo::version() >= qtVersionOf(versionCheck);
}
