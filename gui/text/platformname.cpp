// The window system the program runs on (see platformname.h).
#include "platformname.h"

#include <QGuiApplication>

bool isWaylandPlatformName(QStringView name) { return name.startsWith(u"wayland"); }

bool isWaylandApplicationPlatform()
{
    return QGuiApplication::instance() && isWaylandPlatformName(QGuiApplication::platformName());
}
