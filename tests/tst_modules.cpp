// The program's loadable modules: not loaded by a window that is shown and
// changes its language; found beside the executable and giving the
// interface asked for; a module that is missing, a file in its place
// that is not a module (garbage, empty, a folder), a relative folder and a
// module of another kind all give a null result and a text that names the
// file, without a crash. The folders that hold broken files are the test's
// own temporary folders (loadFrom); the modules themselves are those the
// build writes beside the tests.
#include "shell/helpcollection.h"
#include "shell/programmodules.h"
#include "shell/versionfetch.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// What a row puts into its temporary folder under the module's file name.
enum class Planted { Nothing, Garbage, Empty, Folder };

// Whether a file of this name is mapped into the process.
bool isMapped(const QString &fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromLocal8Bit(maps.readAll()).contains(QLatin1Char('/') + fileName);
}
} // namespace

class ModulesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // A window shown and switched to another language and back loads
    // neither module: they wait for the manual and the version check. (The
    // test mode keeps the automatic version check off; this runs before
    // the rows below load the modules.)
    void notLoadedBeforeFirstUse()
    {
        MainWindow *window = startRestoredWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Settings::instance()->language = QStringLiteral("de");
        emit window->windowSettings()->languageChanged();
        Settings::instance()->language = QStringLiteral("en_US");
        emit window->windowSettings()->languageChanged();
        QTest::qWait(50);
        for (const char16_t *module : {ProgramModules::helpEngine, ProgramModules::netFetch})
            QVERIFY2(!isMapped(ProgramModules::fileName(QString::fromUtf16(module))),
                     qPrintable(QString::fromUtf16(module)));
        closeWindow(window);
    }

    // The modules the program uses, beside the executable, with the
    // interface each is loaded for (and not the other one).
    void besideTheExecutable_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("helpEngine");
        QTest::newRow("help engine") << QString::fromUtf16(ProgramModules::helpEngine) << true;
        QTest::newRow("network") << QString::fromUtf16(ProgramModules::netFetch) << false;
    }

    void besideTheExecutable()
    {
        QFETCH(QString, module);
        QFETCH(bool, helpEngine);
        QCOMPARE(ProgramModules::searchFolders().first(), QCoreApplication::applicationDirPath());
        QVERIFY(QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(ProgramModules::fileName(module))));
        QString error;
        QVERIFY(ProgramModules::load(module, &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(isMapped(ProgramModules::fileName(module)));
        const bool opener = ProgramModules::loadInterface<HelpCollectionOpener>(module, &error);
        QCOMPARE(opener, helpEngine);
        QCOMPARE(error.isEmpty(), helpEngine);
        const bool factory = ProgramModules::loadInterface<VersionFetcherFactory>(module, &error);
        QCOMPARE(factory, !helpEngine);
        QCOMPARE(error.isEmpty(), !helpEngine);
        if (!error.isEmpty())
            QVERIFY2(error.startsWith(ProgramModules::fileName(module) + QStringLiteral(" does not provide org.quarkulator.")),
                     qPrintable(error));
    }

    // Nothing usable where the module should be: the error path.
    void notAModule_data()
    {
        QTest::addColumn<int>("planted");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("error");
        // %1 is the folder, %2 the module's file name.
        QTest::newRow("missing") << int(Planted::Nothing) << false << "%2 is in none of %1.";
        QTest::newRow("garbage") << int(Planted::Garbage) << false << "%1/%2 cannot be loaded: ";
        QTest::newRow("empty file") << int(Planted::Empty) << false << "%1/%2 cannot be loaded: ";
        QTest::newRow("a folder") << int(Planted::Folder) << false << "%1/%2 is not a file.";
        // A relative folder would be read against the current folder.
        QTest::newRow("relative folder") << int(Planted::Garbage) << true << "%2 is in none of %1.";
    }

    void notAModule()
    {
        QFETCH(int, planted);
        QFETCH(bool, relative);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString base = QStringLiteral("quark_testmodule");
        const QString file = ProgramModules::fileName(base);
        const QString path = folder.filePath(file);
        switch (Planted(planted)) {
        case Planted::Nothing:
            break;
        case Planted::Garbage:
        case Planted::Empty: {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            if (Planted(planted) == Planted::Garbage)
                out.write(QByteArray("\x7f" "ELF but not really a library"));
            break;
        }
        case Planted::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        }
        const QString searched = relative ? QStringLiteral(".") : folder.path();
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        QString reason;
        QObject *root = ProgramModules::loadFrom({searched}, base, &reason);
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(root, nullptr);
        const QString expected = error.arg(searched, file);
        QVERIFY2(reason.startsWith(expected), qPrintable(reason + QStringLiteral(" / ") + expected));
    }
};

QUARK_TEST_MAIN(ModulesTest)
#include "tst_modules.moc"
