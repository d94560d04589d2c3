// The README against the program: every menu path it names leads, entry by
// entry, through the menus of a real window in English to a menu or a
// command, and every row of its table of keys names a key that the command
// has by default. A menu path is written in bold with its entries separated
// by " › " ("**Settings › Appearance › Theme...**"), exactly as the menus
// show them without their mnemonics; the table of keys is the one whose
// header row is "| key | command |", a row holding the key in backticks in
// Qt's portable form and either a menu path or the command's name as the
// Keyboard Shortcuts dialog lists it.
#include "keys/keybindings.h"
#include "mainwindow/mainwindow.h"
#include "readmetestsupport.h"
#include "testhelper.h"

#include <QAction>
#include <QKeySequence>
#include <QRegularExpression>

namespace {

// The bold texts that hold the path separator, each once, in the order met.
QStringList menuPaths(const QString &text)
{
    static const QRegularExpression bold(QStringLiteral(u"\\*\\*([^*\\n]*\u203A[^*\\n]*)\\*\\*"));
    QStringList paths;
    for (const QRegularExpressionMatch &m : bold.globalMatch(text))
        if (!paths.contains(m.captured(1)))
            paths.append(m.captured(1));
    return paths;
}

// One row of the table of keys: the key's portable text and the command.
struct KeyRow {
    QString key;
    QString command;
};

QList<KeyRow> keyRows(const QString &text)
{
    QList<KeyRow> rows;
    bool inTable = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("| key | command |"))) {
            inTable = true;
            continue;
        }
        if (!inTable || line.startsWith(QLatin1String("| ---")))
            continue;
        if (!line.startsWith(QLatin1String("| `")))
            break;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 4)
            continue;
        QString key = cells.at(1).trimmed();
        key = key.mid(1, key.size() - 2);
        rows.append({key, cells.at(2).trimmed()});
    }
    return rows;
}

} // namespace

class TestReadme : public QObject
{
    Q_OBJECT

private:
    ReadmeWindow fixture;

private slots:
    void initTestCase()
    {
        const QString fault = fixture.start();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void cleanupTestCase() { fixture.close(); }

    // Every separator stands in a path the checks below read, so that no
    // path written in another form escapes them.
    void everyPathInTheCheckedForm()
    {
        const QStringList paths = menuPaths(fixture.readme);
        QVERIFY2(paths.size() >= 20, qPrintable(QString::number(paths.size())));
        qsizetype inPaths = 0;
        for (const QString &path : paths)
            inPaths += fixture.readme.count(QStringLiteral("**") + path + QStringLiteral("**")) * path.count(u'\u203A');
        QCOMPARE(inPaths, fixture.readme.count(u'\u203A'));
    }

    void menuPath_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : menuPaths(readmeText()))
            QTest::newRow(qPrintable(path)) << path;
    }

    void menuPath()
    {
        QFETCH(QString, path);
        QVERIFY2(path.count(ReadmePathSeparator) >= 1, "a path names a menu and an entry in it");
        QString fault;
        QAction *reached = followMenuPath(fixture.window, path, &fault);
        QVERIFY2(reached, qPrintable(fault));
        QVERIFY(reached->isVisible());
    }

    void keyRow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        const QList<KeyRow> rows = keyRows(readmeText());
        QVERIFY(rows.size() >= 10);
        for (const KeyRow &row : rows)
            QTest::newRow(qPrintable(row.key)) << row.key << row.command;
    }

    // The key is one of the command's default keys: a command named by its
    // menu path carries it on its action, one named as the Keyboard
    // Shortcuts dialog lists it has it among its defaults there.
    void keyRow()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        QVERIFY2(!sequence.isEmpty() && KeyBindings::isValidShortcut(sequence), qPrintable(key));
        if (command.startsWith(QLatin1String("**"))) {
            QVERIFY(command.endsWith(QLatin1String("**")));
            QString fault;
            const QAction *action = followMenuPath(fixture.window, command.mid(2, command.size() - 4), &fault);
            QVERIFY2(action, qPrintable(fault));
            QVERIFY2(action->shortcuts().contains(sequence),
                     qPrintable(KeyBindings::shortcutText(action->shortcuts())));
            return;
        }
        QStringList found;
        for (const KeyBindings::Action &action : fixture.window->keyBindingDefinitions()) {
            if (action.description != command)
                continue;
            if (action.defaultShortcuts.contains(sequence))
                return;
            found.append(KeyBindings::shortcutText(action.defaultShortcuts));
        }
        QFAIL(qPrintable(found.isEmpty() ? QStringLiteral("no command \"%1\" in the shortcut list").arg(command)
                                         : QStringLiteral("\"%1\" has %2").arg(command, found.join(u';'))));
    }
};

QUARK_TEST_MAIN(TestReadme)
#include "tst_readme.moc"
