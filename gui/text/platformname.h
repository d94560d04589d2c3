// The window system the program runs on, told by the name of Qt's platform
// plug-in.
//
// Every Wayland plug-in's name starts with "wayland" ("wayland",
// "wayland-egl", "wayland-xcomposite-glx" …); on all of them a program can
// neither place its own windows nor keep them on top, and the compositor
// decorates and places every top-level window. The names are compared
// case-sensitively, as Qt names its plug-ins.
//
// Pure functions; nothing fails. GUI thread only for the application's
// platform (read once the application object exists).
#pragma once

#include <QStringView>

// The plug-in name is one of Qt's Wayland platforms.
bool isWaylandPlatformName(QStringView name);
// The running application's platform is a Wayland one (false before the
// application object exists).
bool isWaylandApplicationPlatform();
