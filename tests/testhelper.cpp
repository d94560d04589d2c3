#include "testhelper.h"

#include <QStandardPaths>

namespace TestHelper {

void enableTestMode()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString dataPath(const QString &name)
{
    return QStringLiteral(QUARK_TEST_DATA_DIR "/") + name;
}

} // namespace TestHelper

// Runs before main() of every test executable.
static void quarkTestModeAtLoad()
{
    TestHelper::enableTestMode();
}
Q_CONSTRUCTOR_FUNCTION(quarkTestModeAtLoad)
