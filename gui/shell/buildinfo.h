// What the program knows about its own build: the source revision and the
// state of the source tree when the build was configured, the build type
// and the Qt version it was built against.
//
// The values are fixed when the build is configured; a text that could not
// be found out is "unknown". Nothing here fails.
#pragma once

#include <QString>

namespace BuildInfo {
// The full source revision id.
QString sourceRevision();
// Its short form (the first 7 characters), or "unknown".
QString shortSourceRevision();
// "clean", "modified" or "unknown".
QString sourceTreeState();
// The CMake build type.
QString buildType();
// The Qt version the program was compiled against.
QString qtBuildVersion();
} // namespace BuildInfo
