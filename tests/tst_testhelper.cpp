// The shared test set-up keeps every test away from the user's own folders.
#include "testhelper.h"

#include <QDir>
#include <QStandardPaths>

class TestHelperTest : public QObject
{
    Q_OBJECT
private slots:
    void testModeIsOn_data()
    {
        QTest::addColumn<int>("location");
        QTest::newRow("config") << int(QStandardPaths::GenericConfigLocation);
        QTest::newRow("appdata") << int(QStandardPaths::AppDataLocation);
        QTest::newRow("cache") << int(QStandardPaths::CacheLocation);
    }
    void testModeIsOn()
    {
        QFETCH(int, location);
        QVERIFY(QStandardPaths::isTestModeEnabled());
        const QString path =
            QStandardPaths::writableLocation(QStandardPaths::StandardLocation(location));
        // In test mode Qt puts every writable location under a "qttest" folder.
        QVERIFY2(path.contains(QStringLiteral("qttest")), qPrintable(path));
    }
    void dataFolderExists()
    {
        QVERIFY(QDir(TestHelper::dataPath(QString())).exists());
    }
};

QUARK_TEST_GUILESS_MAIN(TestHelperTest)
#include "tst_testhelper.moc"
