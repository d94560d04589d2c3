// What `cmake --install` puts where a desktop finds it: the build folder is
// installed into a temporary prefix, as a user installs it, and the test
// checks the files a desktop reads there: the desktop entry (its keys, and
// desktop-file-validate), the icon of every size in the hicolor theme (a
// PNG of that size; the largest is the logo itself), the AppStream
// metainfo (its fields, and appstreamcli validate without the network, on
// the file and on the installed tree), and that their names, version, web
// addresses and description are the program's own: the desktop file name,
// the running version, the project's web site and the README's opening
// sentences, which the description repeats. A validator that is not
// installed skips its row, saying so (tools/deps.sh installs both).
#include "shell/versioncheck.h"
#include "projectwebsite.h"
#include "testhelper.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString AppId = QStringLiteral("org.quarkulator.Quarkulator");

// The keys of a desktop entry's main group.
QHash<QString, QString> desktopEntryKeys(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// Text with its runs of white space made single spaces.
QString simplified(const QString &text) { return text.simplified(); }

// The README's first paragraph after its title.
QString readmeOpening()
{
    QFile file(QStringLiteral(QUARK_SOURCE_ROOT "/README.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QStringList paragraphs = QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"));
    return paragraphs.size() > 1 ? simplified(paragraphs[1]) : QString();
}

} // namespace

class TestDesktopInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir prefix;

    QString installed(const QString &relative) const { return prefix.filePath(relative); }

    // What the metainfo says, by element path from the root
    // ("component/releases/release"): the first such element's text, and its
    // attributes as "path@name"; every url's address in order.
    struct Metainfo {
        QHash<QString, QString> values;
        QStringList urls;
    };
    // Records the element the reader stands on, under path, and its children.
    static void readElement(QXmlStreamReader &xml, const QString &path, Metainfo &read)
    {
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            read.values.insert(path + u'@' + attribute.name().toString(), attribute.value().toString());
        QString text;
        QSet<QString> seen;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) {
                text += xml.text();
            } else if (xml.isStartElement()) {
                const QString child = path + u'/' + xml.name().toString();
                if (seen.contains(child)) {
                    Metainfo later;
                    readElement(xml, child, later);
                    if (child == QLatin1String("component/url"))
                        read.urls.append(later.values.value(child));
                    continue;
                }
                seen.insert(child);
                readElement(xml, child, read);
                if (child == QLatin1String("component/url"))
                    read.urls.append(read.values.value(child));
            } else if (xml.isEndElement()) {
                break;
            }
        }
        read.values.insert(path, simplified(text));
    }
    Metainfo metainfo() const
    {
        Metainfo read;
        QFile file(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
        if (!file.open(QIODevice::ReadOnly))
            return read;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd() && !xml.isStartElement())
            xml.readNext();
        if (xml.isStartElement())
            readElement(xml, xml.name().toString(), read);
        if (xml.hasError())
            read.values.clear();
        return read;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(QUARK_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(QUARK_BUILD_ROOT), QStringLiteral("--prefix"),
                       prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    // Each file a desktop reads, where the hicolor theme and the desktop
    // and AppStream specifications put it; the icons of their size.
    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("iconSize");
        QTest::newRow("the program") << QStringLiteral("bin/quarkulator") << 0;
        QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(AppId) << 0;
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId) << 0;
        for (int size : {16, 22, 24, 32, 48, 64, 128})
            QTest::addRow("icon %d", size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId) << size;
    }

    void installedFiles()
    {
        QFETCH(QString, path);
        QFETCH(int, iconSize);
        const QFileInfo info(installed(path));
        QVERIFY2(info.isFile(), qPrintable(path + QStringLiteral(" is not installed")));
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(info.isExecutable());
        if (iconSize > 0) {
            const QImage icon(info.filePath());
            QCOMPARE(icon.size(), QSize(iconSize, iconSize));
            QVERIFY(icon.hasAlphaChannel());
        }
        if (iconSize == 128) {
            QFile logo(QStringLiteral(QUARK_SOURCE_ROOT "/resources/quarkulator.png"));
            QFile icon(info.filePath());
            QVERIFY(logo.open(QIODevice::ReadOnly) && icon.open(QIODevice::ReadOnly));
            QCOMPARE(icon.readAll(), logo.readAll());
        }
    }

    // The validators of the desktop entry and of the metainfo accept what
    // is installed; appstreamcli never asks the network.
    void validators_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("package");
        QTest::newRow("desktop-file-validate")
            << QStringLiteral("desktop-file-validate")
            << QStringList{QStringLiteral("share/applications/%1.desktop").arg(AppId)}
            << QStringLiteral("desktop-file-utils");
        QTest::newRow("appstreamcli validate")
            << QStringLiteral("appstreamcli")
            << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                           QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)}
            << QStringLiteral("appstream");
        QTest::newRow("appstreamcli validate-tree")
            << QStringLiteral("appstreamcli")
            << QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net"), QStringLiteral(".")}
            << QStringLiteral("appstream");
    }

    void validators()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QString, package);
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed (Debian's ") + package
                             + QStringLiteral(", which tools/deps.sh installs)")));
        QProcess run;
        run.setWorkingDirectory(prefix.path());
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, arguments);
        QVERIFY(run.waitForFinished(60000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    }

    // The desktop entry's keys: the program's name, its icon by the desktop
    // file name, the installed program, its X window class (its name) and
    // the calculator's category.
    void desktopEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Type") << QStringLiteral("Type") << QStringLiteral("Application");
        QTest::newRow("Name") << QStringLiteral("Name") << QStringLiteral("Quarkulator");
        QTest::newRow("Icon") << QStringLiteral("Icon") << AppId;
        QTest::newRow("Exec") << QStringLiteral("Exec") << QStringLiteral("quarkulator");
        QTest::newRow("Terminal") << QStringLiteral("Terminal") << QStringLiteral("false");
        QTest::newRow("StartupWMClass") << QStringLiteral("StartupWMClass") << QStringLiteral("Quarkulator");
        QTest::newRow("Categories") << QStringLiteral("Categories") << QStringLiteral("Utility;Calculator;");
    }

    void desktopEntry()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QHash<QString, QString> keys =
            desktopEntryKeys(installed(QStringLiteral("share/applications/%1.desktop").arg(AppId)));
        QCOMPARE(keys.value(key), value);
        if (key == QLatin1String("Exec"))
            QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + value)).isExecutable());
        // Every other key a desktop shows is there and not empty.
        for (const char *shown : {"GenericName", "Comment", "Keywords"})
            QVERIFY2(!keys.value(QLatin1String(shown)).isEmpty(), shown);
    }

    // The metainfo's fields: the component and its launchable by the
    // desktop file name, the running version as the release, addresses on
    // the project's web site, and the README's opening as its description.
    void metainfoFields_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("expected");
        QTest::newRow("type") << QStringLiteral("component@type") << QStringLiteral("desktop-application");
        QTest::newRow("id") << QStringLiteral("component/id") << AppId;
        QTest::newRow("name") << QStringLiteral("component/name") << QStringLiteral("Quarkulator");
        QTest::newRow("launchable") << QStringLiteral("component/launchable") << AppId + QStringLiteral(".desktop");
        QTest::newRow("release") << QStringLiteral("component/releases/release@version")
                                 << QString::fromUtf16(runningVersion);
        QTest::newRow("homepage") << QStringLiteral("component/url") << QString::fromUtf16(projectWebSite);
        QTest::newRow("content rating") << QStringLiteral("component/content_rating@type")
                                        << QStringLiteral("oars-1.1");
        QTest::newRow("description") << QStringLiteral("component/description/p") << readmeOpening();
    }

    void metainfoFields()
    {
        QFETCH(QString, element);
        QFETCH(QString, expected);
        const Metainfo read = metainfo();
        QVERIFY(!expected.isEmpty());
        QVERIFY2(read.values.contains(element), qPrintable(element));
        const QString value = read.values.value(element);
        // The description opens with the README's opening sentences.
        if (element.endsWith(QLatin1String("/description/p"))) {
            QVERIFY2(value.size() > 100 && expected.startsWith(value), qPrintable(value));
            return;
        }
        QCOMPARE(value, expected);
        // Every address the metainfo gives lies on the project's web site.
        QVERIFY(!read.urls.isEmpty());
        for (const QString &url : read.urls)
            QVERIFY2(url.startsWith(QString::fromUtf16(projectWebSite)), qPrintable(url));
    }
};

QUARK_TEST_MAIN(TestDesktopInstall)
#include "tst_desktopinstall.moc"
