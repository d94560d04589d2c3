// Build facts from the header written at configure time. Only this file
// includes it, so a new revision recompiles nothing else.
#include "buildinfo.h"

#include "quarkbuildinfo.h"

namespace BuildInfo {
QString sourceRevision() { return QStringLiteral(QUARK_SOURCE_REVISION); }

QString shortSourceRevision()
{
    const QString full = sourceRevision();
    return full == u"unknown" ? full : full.left(7);
}

QString sourceTreeState() { return QStringLiteral(QUARK_SOURCE_TREE_STATE); }

QString buildType() { return QStringLiteral(QUARK_BUILD_TYPE); }

QString qtBuildVersion() { return QStringLiteral(QT_VERSION_STR); }
} // namespace BuildInfo
