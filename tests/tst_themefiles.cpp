// Theme import and export, through the theme dialog with scripted prompts
// and in temporary folders: refusals and their messages, the byte-for-byte
// copy, the overwrite question, the written file, where the save dialog
// starts, and that failures keep the files that were there (a failed copy,
// a failed write) and never leave the dialog on a name that loads other
// colours. The save dialog's own overwrite question is checked on the
// standard prompts. Expected files are read back here as plain JSON.
#include "appearance/colorscheme.h"
#include "atomicfile.h"
#include "dialogs/themedialog.h"
#include "dialogs/themefiles.h"
#include "dialogs/themeprompts.h"
#include "modaltestsupport.h"
#include "settings.h"
#include "testhelper.h"
#include "themeprompttestsupport.h"
#include "windowtestsupport.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The two members that identify a theme file, without braces or a trailing comma, so that theme()
// can put more members behind them. The "no $id" row of importRefused_data leaves the second one
// out and expects a refusal.
const QByteArray Header = "\"$schema\": \"https://json-schema.org/draft/2020-12/schema\", "
                          "\"$id\": \"https://quarkulator.org/schemas/theme-v1.schema.json\"";

// A theme file's text with the header and the given members.
QByteArray theme(const QByteArray &members = QByteArray())
{
    // The comma is added only when members follow, because JSON allows none before the closing
    // brace. theme() therefore gives a valid file with the header alone, and theme("\"number\":
    // \"#010203\"") one with a single colour.
    return "{" + Header + (members.isEmpty() ? QByteArray() : ", " + members) + "}";
}

// Builds the path without making the folder. Tests rely on that: exportStartFolder and
// userThemeFolderIsMade first check that the folder is absent. The path hangs on
// Settings::dataFolder(), so initTestCase has to set up the temporary home before this is used.
QString userFolder()
{
    return Settings::dataFolder() + QStringLiteral("/color-schemes");
}

// Makes the missing parent folders first, since init() removes the user theme folder altogether.
// It writes in place with a plain QFile, and the result is false when the file does not open or
// takes fewer bytes than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so a comparison with non-empty bytes
// also proves that the file is there.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The inode of a file: a replaced file has a new one.
quint64 inodeOf(const QString &path)
{
    // The struct keyword is needed, as stat is also the name of the function called below.
    struct stat info
    {
    };
    // encodeName turns the path into the bytes the file system uses. A failed stat gives 0, so two
    // missing files would compare equal; callers make sure the file exists first.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// Reads the theme's name from the user role and not the item's text, because the two can differ:
// an imported "Rose Pine Moon" with a "name" member is shown as "My Moon".
QStringList listedNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->data(Qt::UserRole).toString());
    return names;
}

// Collects from both lists, the light one first. Comparing the result with a list of one name
// therefore also proves that nothing is selected in the other list.
QStringList selectedNames(const ThemeDialog &dialog)
{
    QStringList names;
    for (const QListWidget *list : {dialog.lightThemeList(), dialog.darkThemeList()})
        for (const QListWidgetItem *item : list->selectedItems())
            names.append(item->data(Qt::UserRole).toString());
    return names;
}

// The texts stand in role order, so a role serves as an index into the result, as in
// colours.at(ColorScheme::Background) in exportElsewhereKeepsState.
QStringList buttonTexts(const ThemeDialog &dialog)
{
    QStringList texts;
    for (int role = 0; role < ColorScheme::RoleCount; ++role)
        texts.append(dialog.colorButton(ColorScheme::Role(role))->text());
    return texts;
}

// What a person sees of the dialog's colours: buttons, their faces and the preview.
QStringList shownColours(const ThemeDialog &dialog)
{
    QStringList shown = buttonTexts(dialog);
    for (int role = 0; role < ColorScheme::RoleCount; ++role)
        shown.append(dialog.colorButton(ColorScheme::Role(role))->styleSheet());
    // The preview is looked up by its object name, so that name has to stay "ThemePreview" in the
    // dialog.
    shown.append(dialog.findChild<QWidget *>(QStringLiteral("ThemePreview"))->styleSheet());
    shown.append(dialog.resultSample()->styleSheet());
    return shown;
}

// Files in a folder other than the given ones (leftover temporary files).
QStringList filesIn(const QString &folder)
{
    // Lists every file in name order, hidden ones included, so a temporary file left behind under
    // a dotted name is noticed. Subfolders are not listed, and a folder that does not exist gives
    // an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Each test scripts the answers in prompts, builds a ThemeDialog on the shared settings, calls
// importTheme() or exportTheme(), and then reads what was asked from prompts.asked and what was
// written from the disk. The settings, the two folders and the scheme cache outlive a test, so
// init() brings them back to one known state: the theme "One Dark", no user theme folder and an
// empty outside folder.
class TestThemeFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir outside; // a folder outside the scheme search paths
    // Tests set files and answers after they have built the dialog, so the dialog has to work on
    // this very object and not on a copy.
    ScriptedThemePrompts prompts;
    QWidget owner; // stands for the window that opens the dialog

    // Sets both values together, so that no JSON from an earlier call stays behind a listed
    // theme's name. Tests call it before they build the dialog that is to start from these
    // settings.
    void store(const QString &name, const QString &json = QString())
    {
        Settings::instance()->colorSchemeName = name;
        Settings::instance()->customColorSchemeJson = json;
    }

    // Expects exactly one error message with this text, then checks its title and parent. A
    // failing QCOMPARE returns from this helper only: the test is marked as failed, but the
    // calling function runs on.
    void checkError(const QString &message)
    {
        QCOMPARE(prompts.errors(), QStringList{message});
        for (const ScriptedThemePrompts::Asked &a : std::as_const(prompts.asked))
            if (a.kind == QLatin1String("error")) {
                QCOMPARE(a.title, QStringLiteral("Error"));
                // The message belongs to the window that opened the dialog, not to the dialog
                // itself.
                QCOMPARE(a.parent.data(), &owner);
            }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid() && outside.isValid());
        // Has to come before the first use of Settings::dataFolder(), so that the tests work in
        // the temporary home.
        QVERIFY(useOwnHomeWithSettings(home));
        // If the outside folder lay under the data folder, the tests that export "elsewhere" could
        // no longer tell the two cases apart.
        QVERIFY(!outside.path().startsWith(Settings::dataFolder()));
    }

    // QtTest runs this before each test function and again before each data row, so no row sees
    // the files, answers or settings of the row before.
    void init()
    {
        prompts = ScriptedThemePrompts();
        store(QStringLiteral("One Dark"));
        // The folder itself goes, not just its files, because some tests check that it is missing
        // until the program makes it.
        QDir(userFolder()).removeRecursively();
        QDir(outside.path()).removeRecursively();
        // The temporary folder was removed with its contents and does not come back by itself,
        // while the export tests need it as a place to write to.
        QDir().mkpath(outside.path());
        // Cleared after the files are gone. Many tests use the name "Mine" with different colours,
        // and a scheme kept from an earlier row would show the wrong ones.
        ColorScheme::clearCache();
    }

    void cleanup()
    {
        // A failing check returns from a test early, perhaps before it has switched the simulated
        // failure off. This runs in that case too, so the next test starts with working writes.
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QDir(userFolder()).removeRecursively();
        ColorScheme::clearCache();
        store(QStringLiteral("One Dark"));
    }

    // ---- import ---------------------------------------------------------------------------------

    // Files that are refused, with the message and nothing copied.
    void importRefused_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");    // %1: the chosen path
        // The content is valid in the rows about names, so the name alone can be the reason for
        // the refusal.
        QTest::newRow("built-in name")
            << QStringLiteral("Dracula.json") << theme("\"number\": \"#010203\"")
            << QStringLiteral("Can't import theme \"Dracula\" because it conflicts "
                              "with a built-in theme.");
        // "Custom" is the name under which the settings keep colours as JSON instead of in a theme
        // file, so a file of that name would be ambiguous.
        QTest::newRow("reserved name")
            << QStringLiteral("Custom.json") << theme("\"number\": \"#010203\"")
            << QStringLiteral("Can't import theme \"Custom\" because it conflicts "
                              "with a built-in theme.");
        // The name is the file's: one that no theme list would show.
        QTest::newRow("empty name") << QStringLiteral(".json") << theme("\"number\": \"#010203\"")
                                    << QStringLiteral("Can't import theme file %1 because its name is empty "
                                                      "or starts with a dot.");
        QTest::newRow("hidden name") << QStringLiteral(".mine.json") << theme("\"number\": \"#010203\"")
                                     << QStringLiteral("Can't import theme file %1 because its name is empty "
                                                       "or starts with a dot.");
        // The name is two spaces, which is not an empty string. It is refused only if the check
        // ignores the white space.
        QTest::newRow("blank name") << QStringLiteral("  .json") << theme("\"number\": \"#010203\"")
                                    << QStringLiteral("Can't import theme file %1 because its name is empty "
                                                      "or starts with a dot.");
        QTest::newRow("no $id")
            << QStringLiteral("Mine.json")
            << QByteArray("{\"$schema\": \"https://json-schema.org/draft/2020-12/schema\"}")
            << QStringLiteral("Invalid theme file.");
        QTest::newRow("not JSON") << QStringLiteral("Mine.json") << QByteArray("{ \"number\": ")
                                  << QStringLiteral("Invalid theme file.");
        // Five hex digits form no colour, so one bad value refuses the whole file although the
        // header is right.
        QTest::newRow("bad colour")
            << QStringLiteral("Mine.json") << theme("\"number\": \"#12345\"")
            << QStringLiteral("Invalid theme file.");
        // Empty content means that importRefused writes no file, so this row cannot be used for a
        // file that exists but is empty.
        QTest::newRow("no file") << QStringLiteral("Missing.json") << QByteArray()
                                 << QStringLiteral("Can't read from file %1");
    }

    void importRefused()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString chosen = outside.filePath(fileName);
        if (!content.isEmpty())
            QVERIFY(writeFile(chosen, content));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        // Taken before the import and compared at the end, so a refusal that had already touched a
        // button or the preview would show.
        const QStringList before = shownColours(dialog);
        prompts.files = {chosen};
        dialog.importTheme();
        // Only some messages name the path. QString::arg on a text without a place marker would
        // print a warning, hence the test for "%1".
        checkError(message.contains(QLatin1String("%1")) ? message.arg(chosen) : message);
        // The first prompt is the file dialog: its text is the folder it starts in and its extra
        // value the filter.
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Import Theme"));
        QCOMPARE(prompts.asked.first().text,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(prompts.asked.first().extra, QStringLiteral("Theme file (*.json);;All files (*)"));
        QCOMPARE(prompts.asked.first().parent.data(), &owner);
        // Holds both when the folder was never made and when it was made but left empty.
        QVERIFY(filesIn(userFolder()).isEmpty());
        QCOMPARE(shownColours(dialog), before);
        QCOMPARE(dialog.themeName(), QStringLiteral("One Dark"));
    }

    // A cancelled file dialog ends the import without a message.
    void importCancelled()
    {
        // No file is scripted after init(), which stands for the cancelled dialog. The list of
        // kinds must then hold "open" alone, with neither a question nor an error after it.
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        dialog.importTheme();
        QCOMPARE(prompts.kinds(), QStringList{QStringLiteral("open")});
        QCOMPARE(dialog.themeName(), QStringLiteral("One Dark"));
    }

    // A valid file is copied unchanged, listed, selected and shown.
    void importCopiesUnchanged_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shownName");
        // The unaccented spelling is not a reserved name, so this file may be imported. Its "name"
        // member changes just the text in the list; the theme is still called after the file. The
        // background is dark here and light in the next row.
        QTest::newRow("unaccented alias name")
            << QStringLiteral("Rose Pine Moon.json")
            << theme("\"name\": \"My Moon\", \"version\": \"3\", \"number\": \"#123456\", "
                     "\"background\": \"#101010\"")
            << QStringLiteral("My Moon");
        // The unknown "author" key neither stops the import nor gets lost in the copy. Without a
        // "name" member the list shows the file's name.
        QTest::newRow("extra key, no name")
            << QStringLiteral("Mine.json")
            << theme("\"author\": \"me\", \"number\": \"#123456\", \"background\": \"#f8f8f8\"")
            << QStringLiteral("Mine");
    }

    void importCopiesUnchanged()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, shownName);
        const QString chosen = outside.filePath(fileName);
        QVERIFY(writeFile(chosen, content));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        prompts.files = {chosen};
        dialog.importTheme();
        QCOMPARE(prompts.kinds(), QStringList{QStringLiteral("open")});
        const QString name = QFileInfo(fileName).completeBaseName();
        const QString target = userFolder() + QLatin1Char('/') + fileName;
        QCOMPARE(readFile(target), content);
        // The copy is the one file in the folder, so no temporary file is left beside it.
        QCOMPARE(filesIn(userFolder()), QStringList{fileName});
        QCOMPARE(dialog.themeName(), name);
        QVERIFY(!dialog.isCustomTheme());
        QCOMPARE(selectedNames(dialog), QStringList{name});
        // The theme may land in either list, depending on its colours. The check above has shown
        // that one item is selected in all, so if the light list has none it is in the dark one.
        QListWidget *list = dialog.lightThemeList()->selectedItems().isEmpty()
                                ? dialog.darkThemeList()
                                : dialog.lightThemeList();
        QCOMPARE(list->selectedItems().first()->text(), shownName);
        // The file's colours; roles it lacks, the primary included, the palette's.
        const QJsonObject object = QJsonDocument::fromJson(content).object();
        // The fallback colour for roles that are not in the file. toString(text) returns it for a
        // missing key: with the first row the number button must read "#123456", while a role the
        // file does not name reads the palette's text colour.
        const QString text = QGuiApplication::palette().color(QPalette::Text).name();
        for (int role = 0; role < ColorScheme::RoleCount; ++role)
            QCOMPARE(dialog.colorButton(ColorScheme::Role(role))->text(),
                     object.value(colorRoleName(role)).toString(text));
        // The primary button shows a colour, but the file did not set one, and the dialog has to
        // keep these two cases apart.
        QVERIFY(!dialog.isPrimaryExplicit());
    }

    // A theme of that name in the folder: the question, then a copy only
    // after Yes; the very file in the folder is neither removed nor copied.
    void importOverExisting_data()
    {
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<bool>("yes");
        // Just one of the four rows replaces the file: another file with Yes. Yes for the file
        // itself selects the theme but leaves the file alone, and both No rows change nothing at
        // all.
        QTest::newRow("other file, No") << false << false;
        QTest::newRow("other file, Yes") << false << true;
        QTest::newRow("the file itself, No") << true << false;
        QTest::newRow("the file itself, Yes") << true << true;
    }

    void importOverExisting()
    {
        QFETCH(bool, sameFile);
        QFETCH(bool, yes);
        const QString target = userFolder() + QStringLiteral("/Mine.json");
        const QByteArray old = theme("\"number\": \"#111111\"");
        const QByteArray fresh = theme("\"number\": \"#222222\"");
        QVERIFY(writeFile(target, old));
        // Kept because equal bytes do not prove that a file was left alone: a file copied over
        // itself would read the same but, written through a temporary file, have a new inode.
        const quint64 inode = inodeOf(target);
        const QString chosen = sameFile ? target : outside.filePath(QStringLiteral("Mine.json"));
        if (!sameFile)
            QVERIFY(writeFile(chosen, fresh));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        prompts.files = {chosen};
        prompts.answers = {yes};
        dialog.importTheme();

        QCOMPARE(prompts.kinds(),
                 (QStringList{QStringLiteral("open"), QStringLiteral("question")}));
        QCOMPARE(prompts.asked.at(1).title, QStringLiteral("Overwrite Theme"));
        QCOMPARE(prompts.asked.at(1).text,
                 QStringLiteral(
                     "A custom theme named \"Mine\" already exists. Do you want to overwrite it?"));
        QCOMPARE(prompts.asked.at(1).parent.data(), &owner);
        // The single case in which the bytes in the folder change. The theme's name below follows
        // the answer alone, as choosing the file itself with Yes still selects "Mine".
        const bool replaced = yes && !sameFile;
        QCOMPARE(readFile(target), replaced ? fresh : old);
        if (!replaced)
            QCOMPARE(inodeOf(target), inode);
        QCOMPARE(dialog.themeName(), yes ? QStringLiteral("Mine") : QStringLiteral("One Dark"));
        // Three outcomes: "#111111" from the old file when it was chosen itself, "#222222" from
        // the new one, and after No the number colour of "One Dark", which the dialog still shows.
        QCOMPARE(dialog.colorButton(ColorScheme::Number)->text(),
                 yes ? (sameFile ? QStringLiteral("#111111") : QStringLiteral("#222222"))
                     : QStringLiteral("#e5c07b"));
        QCOMPARE(filesIn(userFolder()), QStringList{QStringLiteral("Mine.json")});
    }

    // A copy that fails keeps the old theme file and the dialog as it was.
    void failedCopyKeepsOldTheme_data()
    {
        QTest::addColumn<int>("failure");
        // The rows stop the write at different points, from before the first byte to just before
        // the rename. The result must be the same for all: the old bytes, and no half-written file
        // beside them.
        QTest::newRow("before the write") << int(AtomicWriteFailure::BeforeWrite);
        QTest::newRow("half written") << int(AtomicWriteFailure::PartialWrite);
        QTest::newRow("disk full") << int(AtomicWriteFailure::FailedFlush);
        QTest::newRow("before the rename") << int(AtomicWriteFailure::BeforeCommit);
    }

    void failedCopyKeepsOldTheme()
    {
        QFETCH(int, failure);
        const QString target = userFolder() + QStringLiteral("/Mine.json");
        const QByteArray old = theme("\"number\": \"#111111\"");
        QVERIFY(writeFile(target, old));
        const QString chosen = outside.filePath(QStringLiteral("Mine.json"));
        QVERIFY(writeFile(chosen, theme("\"number\": \"#222222\"")));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        const QStringList before = shownColours(dialog);
        prompts.files = {chosen};
        prompts.answers = {true};
        // Switched on just around the import and off again before the checks, so that nothing else
        // the test writes can run into it.
        setAtomicWriteFailure(AtomicWriteFailure(failure));
        dialog.importTheme();
        setAtomicWriteFailure(AtomicWriteFailure::None);
        // The message names the file in the user folder, not the chosen one, because it is the
        // write that failed.
        checkError(QStringLiteral("Can't copy theme file to %1").arg(target));
        QCOMPARE(readFile(target), old);
        QCOMPARE(filesIn(userFolder()), QStringList{QStringLiteral("Mine.json")});
        QCOMPARE(shownColours(dialog), before);
        QCOMPARE(dialog.themeName(), QStringLiteral("One Dark"));
    }

    // Something at the target that cannot be replaced is named as such.
    void targetThatCannotBeReplaced()
    {
        const QString target = userFolder() + QStringLiteral("/Mine.json");
        // Makes a folder called "Mine.json". It counts as existing, so the overwrite question is
        // asked and answered with Yes, but a file cannot take its place.
        QVERIFY(QDir().mkpath(target));
        const QString chosen = outside.filePath(QStringLiteral("Mine.json"));
        QVERIFY(writeFile(chosen, theme()));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        prompts.files = {chosen};
        prompts.answers = {true};
        dialog.importTheme();
        checkError(QStringLiteral("Can't overwrite theme file %1").arg(target));
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(dialog.themeName(), QStringLiteral("One Dark"));
    }

    // ---- export ---------------------------------------------------------------------------------

    // The file name gets ".json" unless it ends so in any letter case; the
    // file holds the header and the colours, no "name" and no "version".
    void exportWritesFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("primaryExplicit");
        QTest::newRow("no suffix") << QStringLiteral("foo") << QStringLiteral("foo.json") << false;
        QTest::newRow("suffix") << QStringLiteral("bar.json") << QStringLiteral("bar.json")
                                << false;
        QTest::newRow("capital suffix")
            << QStringLiteral("FOO.JSON") << QStringLiteral("FOO.JSON") << false;
        // The suffix is added, not exchanged: "foo.txt" becomes "foo.txt.json".
        QTest::newRow("other suffix")
            << QStringLiteral("foo.txt") << QStringLiteral("foo.txt.json") << false;
        QTest::newRow("picked primary")
            << QStringLiteral("baz") << QStringLiteral("baz.json") << true;
    }

    void exportWritesFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, primaryExplicit);
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        // Clicking the button asks for a colour, which the script answers. From then on the
        // primary counts as chosen by the user and belongs in the exported file.
        if (primaryExplicit) {
            prompts.colors = {QColor(QStringLiteral("#ff8800"))};
            dialog.colorButton(ColorScheme::Primary)->click();
        }
        prompts.files = {outside.filePath(typed)};
        dialog.exportTheme();
        // The last prompt and not the first, because picking a primary colour has asked a question
        // before the save dialog.
        QCOMPARE(prompts.kinds().last(), QStringLiteral("save"));
        QCOMPARE(prompts.asked.last().title, QStringLiteral("Export Theme"));
        QCOMPARE(prompts.asked.last().extra,
                 QStringLiteral("Theme file (*.json);;All files (*)|json"));
        QCOMPARE(prompts.asked.last().parent.data(), &owner);
        QCOMPARE(filesIn(outside.path()), QStringList{written});
        const QByteArray bytes = readFile(outside.filePath(written));
        // A line break and four spaces before a key show that the JSON is indented for reading and
        // not written on one line.
        QVERIFY(bytes.contains("\n    \""));
        const QJsonObject object = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(object.value(QStringLiteral("$schema")).toString(),
                 QStringLiteral("https://json-schema.org/draft/2020-12/schema"));
        QCOMPARE(object.value(QStringLiteral("$id")).toString(),
                 QStringLiteral("https://quarkulator.org/schemas/theme-v1.schema.json"));
        QVERIFY(!object.contains(QStringLiteral("name")));
        QVERIFY(!object.contains(QStringLiteral("version")));
        // Two header members and twelve colours make 14; without a chosen primary there are eleven
        // colours and so 13. A new colour role changes both numbers.
        QCOMPARE(object.size(), primaryExplicit ? 14 : 13);
        for (int role = 0; role < ColorScheme::RoleCount; ++role) {
            // An unset primary is missing from the file although its button shows a colour, so
            // comparing the two would fail.
            if (role == ColorScheme::Primary && !primaryExplicit)
                continue;
            QCOMPARE(object.value(colorRoleName(role)).toString(),
                     dialog.colorButton(ColorScheme::Role(role))->text());
        }
    }

    // Reserved names are refused, with or without the suffix, and so are the
    // names import refuses (blank, or a hidden file's), with import's reason;
    // nothing is written.
    void exportRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // %1: the file that would be written
        QTest::addColumn<QString>("file");    // the name of that file in the chosen folder
        // The theme's name is filled in right here, so these rows leave the file column empty. The
        // other message keeps its "%1" until exportRefused knows the whole path.
        const QString conflict = QStringLiteral(
            "Can't export theme as \"%1\" because it conflicts with a built-in theme.");
        const QString unusable = QStringLiteral(
            "Can't export theme file %1 because its name is empty or starts with a dot.");
        QTest::newRow("Dracula") << QStringLiteral("Dracula")
                                 << conflict.arg(QStringLiteral("Dracula")) << QString();
        QTest::newRow("Dracula.json") << QStringLiteral("Dracula.json")
                                      << conflict.arg(QStringLiteral("Dracula")) << QString();
        QTest::newRow("accented alias")
            << QStringLiteral("Ros\u00e9 Pine Dawn")
            << conflict.arg(QStringLiteral("Ros\u00e9 Pine Dawn")) << QString();
        QTest::newRow("Custom") << QStringLiteral("Custom")
                                << conflict.arg(QStringLiteral("Custom")) << QString();
        QTest::newRow("Custom.json")
            << QStringLiteral("Custom.json") << conflict.arg(QStringLiteral("Custom")) << QString();
        // The typed text already ends in the suffix, so nothing is added and the name before it is
        // empty.
        QTest::newRow("empty name")
            << QStringLiteral(".json") << unusable << QStringLiteral(".json");
        // The suffix is added before the name is judged, so the message speaks of ".hidden.json"
        // and not of what was typed.
        QTest::newRow("hidden name")
            << QStringLiteral(".hidden") << unusable << QStringLiteral(".hidden.json");
        QTest::newRow("hidden name with the suffix")
            << QStringLiteral(".hidden.json") << unusable << QStringLiteral(".hidden.json");
        QTest::newRow("blank name")
            << QStringLiteral("  ") << unusable << QStringLiteral("  .json");
    }

    void exportRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, file);
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        // The path leads into the user theme folder, where the check below would find any file
        // written in spite of the refusal.
        prompts.files = {userFolder() + QLatin1Char('/') + typed};
        dialog.exportTheme();
        // Rows with an empty file column already hold the finished message; the others get the
        // full path with the suffix.
        checkError(file.isEmpty() ? message : message.arg(userFolder() + QLatin1Char('/') + file));
        QVERIFY(filesIn(userFolder()).isEmpty());
        QCOMPARE(dialog.themeName(), QStringLiteral("One Dark"));
    }

    // The save dialog starts in the folder of a user theme, else in the
    // user theme folder, made when missing.
    void exportStartFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("json");
        QTest::newRow("user theme") << QStringLiteral("Mine") << QString();
        QTest::newRow("built-in") << QStringLiteral("One Dark") << QString();
        QTest::newRow("custom") << QStringLiteral("Custom")
                                << QString::fromUtf8(theme("\"number\": \"#010203\""));
    }

    void exportStartFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, json);
        if (name == QLatin1String("Mine"))
            QVERIFY(writeFile(userFolder() + QStringLiteral("/Mine.json"), theme()));
        store(name, json);
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        // Opening the dialog alone must not make the folder. That happens during the export below,
        // even though no file is scripted and nothing is saved.
        if (name != QLatin1String("Mine"))
            QVERIFY(!QFileInfo::exists(userFolder()));
        dialog.exportTheme();
        QCOMPARE(prompts.kinds(), QStringList{QStringLiteral("save")});
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link. A path that does not exist gives an empty string, so the check that
        // follows makes sure two missing folders do not pass as equal.
        QCOMPARE(QFileInfo(prompts.asked.first().text).canonicalFilePath(),
                 QFileInfo(userFolder()).canonicalFilePath());
        QVERIFY(QFileInfo(userFolder()).isDir());
    }

    // Exporting into the user theme folder selects the new name and
    // changes no colour, button or preview.
    void exportIntoUserFolderSelects()
    {
        // The light background "#fafafa" matters further down, where the exported theme is
        // expected in the light list.
        store(QStringLiteral("Custom"),
              QString::fromUtf8(theme("\"number\": \"#010203\", \"background\": \"#fafafa\"")));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        const QStringList before = shownColours(dialog);
        prompts.files = {userFolder() + QStringLiteral("/Mine")};
        dialog.exportTheme();
        QVERIFY(prompts.errors().isEmpty());
        QCOMPARE(dialog.themeName(), QStringLiteral("Mine"));
        QVERIFY(!dialog.isCustomTheme());
        QCOMPARE(selectedNames(dialog), QStringList{QStringLiteral("Mine")});
        QVERIFY(listedNames(dialog.lightThemeList()).contains(QStringLiteral("Mine")));
        QCOMPARE(shownColours(dialog), before);
        // Stores the dialog's choice as OK would. The settings must now hold the new file's name
        // instead of "Custom".
        storeChosenTheme(dialog);
        QCOMPARE(Settings::instance()->colorSchemeName, QStringLiteral("Mine"));
    }

    // An exported file that the name does not load (outside the search
    // paths, or shadowed by a user theme of that name) leaves the state as
    // it was; OK then stores the edited colours.
    void exportElsewhereKeepsState_data()
    {
        QTest::addColumn<QString>("startName");
        QTest::addColumn<bool>("shadowed");
        QTest::newRow("custom, outside") << QStringLiteral("Custom") << false;
        // The export goes to the outside folder while the user folder has its own "Mine" with
        // number "#999999". Selecting "Mine" would load that colour instead of the exported
        // "#010203", so the dialog must stay on its custom colours.
        QTest::newRow("custom, shadowed") << QStringLiteral("Custom") << true;
        QTest::newRow("listed, outside") << QStringLiteral("One Dark") << false;
    }

    void exportElsewhereKeepsState()
    {
        QFETCH(QString, startName);
        QFETCH(bool, shadowed);
        if (shadowed)
            QVERIFY(writeFile(userFolder() + QStringLiteral("/Mine.json"),
                              theme("\"number\": \"#999999\"")));
        const QString json =
            QString::fromUtf8(theme("\"number\": \"#010203\", \"background\": \"#fafafa\""));
        // The JSON belongs to "Custom" alone; the listed theme starts without any.
        store(startName, startName == QLatin1String("Custom") ? json : QString());
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        const QStringList colours = buttonTexts(dialog);
        prompts.files = {outside.filePath(QStringLiteral("Mine"))};
        dialog.exportTheme();
        QVERIFY(prompts.errors().isEmpty());
        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("Mine.json"))));
        const bool custom = startName == QLatin1String("Custom");
        QCOMPARE(dialog.isCustomTheme(), custom);
        // For custom colours the dialog reports an empty name, and "Custom" appears again only
        // when the choice is stored.
        QCOMPARE(dialog.themeName(), custom ? QString() : startName);
        storeChosenTheme(dialog);
        const Settings *s = Settings::instance();
        QCOMPARE(s->colorSchemeName, startName);
        if (custom) {
            const QJsonObject stored =
                QJsonDocument::fromJson(s->customColorSchemeJson.toUtf8()).object();
            QCOMPARE(stored.value(QStringLiteral("number")).toString(), QStringLiteral("#010203"));
            QCOMPARE(stored.value(QStringLiteral("background")).toString(),
                     colours.at(ColorScheme::Background));
        }
    }

    // A write that fails says so and keeps the old file byte for byte.
    void failedExportKeepsOldFile_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("failure");
        // No simulated failure in this row: the file's own permissions have to stop the export.
        QTest::newRow("read-only file") << true << int(AtomicWriteFailure::None);
        QTest::newRow("disk full") << false << int(AtomicWriteFailure::FailedFlush);
        QTest::newRow("half written") << false << int(AtomicWriteFailure::PartialWrite);
    }

    void failedExportKeepsOldFile()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, failure);
        if (readOnly && ::geteuid() == 0)
            QSKIP("runs as root: file permissions do not stop root's writes");
        const QString target = outside.filePath(QStringLiteral("Mine.json"));
        const QByteArray old = "old bytes, not a theme";
        QVERIFY(writeFile(target, old));
        // Replacing a file by renaming another over it needs write permission on the folder, not
        // on the file. The export therefore has to respect the read-only file itself, or the
        // rename would go through.
        if (readOnly)
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        prompts.files = {target};
        setAtomicWriteFailure(AtomicWriteFailure(failure));
        dialog.exportTheme();
        setAtomicWriteFailure(AtomicWriteFailure::None);
        // Given back before the checks, as a failing one would return and leave the file
        // read-only. In the other rows the file could be written anyway.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        checkError(QStringLiteral("Can't write to file %1").arg(target));
        QCOMPARE(readFile(target), old);
        QCOMPARE(filesIn(outside.path()), QStringList{QStringLiteral("Mine.json")});
        QCOMPARE(dialog.themeName(), QStringLiteral("One Dark"));
    }

    // A typed name whose suffixed form exists, when the dialog gave it back
    // without the suffix: asked about before it is replaced.
    void suffixedNameAskedAbout_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void suffixedNameAskedAbout()
    {
        QFETCH(bool, yes);
        const QString target = outside.filePath(QStringLiteral("foo.txt.json"));
        QVERIFY(writeFile(target, "old"));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        // The scripted dialog returns the name without the suffix, so it can have asked about
        // "foo.txt" at most. The file that will really be replaced is "foo.txt.json", and the
        // theme dialog has to ask about that one itself.
        prompts.files = {outside.filePath(QStringLiteral("foo.txt"))};
        prompts.answers = {yes};
        dialog.exportTheme();
        QCOMPARE(prompts.kinds(),
                 (QStringList{QStringLiteral("save"), QStringLiteral("question")}));
        QCOMPARE(
            prompts.asked.at(1).text,
            QStringLiteral(
                "A custom theme named \"foo.txt\" already exists. Do you want to overwrite it?"));
        // True on both sides or false on both: the old bytes remain exactly when the answer was
        // No.
        QCOMPARE(readFile(target) == "old", !yes);
    }

    // The standard save dialog appends the suffix before it asks, so a
    // typed "foo" beside "foo.json" is asked about.
    void saveDialogAsksAboutSuffixedName_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("foo.json exists") << true;
        QTest::newRow("no foo.json") << false;
    }

    void saveDialogAsksAboutSuffixedName()
    {
        QFETCH(bool, existing);
        if (existing)
            QVERIFY(writeFile(outside.filePath(QStringLiteral("foo.json")), "old"));
        QStringList boxes;
        int fileDialogs = 0;
        // The save dialog blocks in its own event loop, so this function works it from inside: it
        // types the name and, when a message box comes up, notes its text and clicks Yes.
        ModalResponder responder([&](QWidget *top) {
            if (auto *box = qobject_cast<QMessageBox *>(top)) {
                boxes.append(box->text());
                box->button(QMessageBox::Yes)->click();
                return;
            }
            auto *files = qobject_cast<QFileDialog *>(top);
            if (!files)
                return;
            // A file dialog met a second time is closed, so the test ends instead of going round;
            // the check of the returned name then fails.
            if (++fileDialogs > 1) {
                files->reject();
                return;
            }
            // The line edit of Qt's own file dialog, found by its object name. A native dialog has
            // no such child.
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("foo"));
            // Queued: the box it may open is answered by the next tick.
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        });
        StandardThemePrompts standard;
        const QString answer = standard.saveFileName(
            &owner, QStringLiteral("Export Theme"), outside.path(),
            QStringLiteral("Theme file (*.json);;All files (*)"), QStringLiteral("json"));
        QCOMPARE(QFileInfo(answer).fileName(), QStringLiteral("foo.json"));
        // One question if "foo.json" was there and none if not, so the dialog asks neither twice
        // nor without need.
        QCOMPARE(boxes.size(), existing ? 1 : 0);
        if (existing)
            QVERIFY2(boxes.first().contains(QStringLiteral("foo.json")), qPrintable(boxes.first()));
    }

    // The standard prompts' file dialogs are the program's own widget
    // dialogs, as the session import and export show them, never the
    // platform's native one.
    void standardFileDialogsAreTheProgramsOwn_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Import Theme") << false;
        QTest::newRow("Export Theme") << true;
    }

    void standardFileDialogsAreTheProgramsOwn()
    {
        QFETCH(bool, save);
        int shown = 0;
        bool own = false;
        ModalResponder responder([&](QWidget *top) {
            auto *files = qobject_cast<QFileDialog *>(top);
            if (!files)
                return;
            ++shown;
            // Checks the option and its effect: the line edit exists just when Qt has built the
            // dialog from its own widgets.
            own = files->testOption(QFileDialog::DontUseNativeDialog) &&
                  files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) != nullptr;
            files->reject();
        });
        StandardThemePrompts standard;
        const QString filter = QStringLiteral("Theme file (*.json);;All files (*)");
        const QString answer =
            save ? standard.saveFileName(&owner, QStringLiteral("Export Theme"), outside.path(), filter,
                                         QStringLiteral("json"))
                 : standard.openFileName(&owner, QStringLiteral("Import Theme"), outside.path(), filter);
        QVERIFY(answer.isEmpty());
        // Exactly one dialog was handled. Without this, a call that showed nothing would also
        // return an empty name.
        QCOMPARE(shown, 1);
        QVERIFY(own);
    }

    // ---- the free steps -------------------------------------------------------------------------

    void exportFileName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        // The function works on the text of the path, so the folder "/a" need not exist. The
        // suffix is recognised in any letter case and then kept as typed, while the near miss
        // "foo.jso" gets the whole suffix added.
        QTest::newRow("plain") << QStringLiteral("/a/foo") << QStringLiteral("/a/foo.json");
        QTest::newRow("lower") << QStringLiteral("/a/foo.json") << QStringLiteral("/a/foo.json");
        QTest::newRow("upper") << QStringLiteral("/a/FOO.JSON") << QStringLiteral("/a/FOO.JSON");
        QTest::newRow("mixed") << QStringLiteral("/a/foo.Json") << QStringLiteral("/a/foo.Json");
        QTest::newRow("other") << QStringLiteral("/a/foo.jso") << QStringLiteral("/a/foo.jso.json");
    }

    void exportFileName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        QCOMPARE(themeExportFileName(chosen), expected);
    }

    void reservedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("Custom") << QStringLiteral("Custom") << true;
        // The comparison is exact. "custom" in small letters is free, and so is the unaccented
        // alias below, which importCopiesUnchanged relies on when it imports "Rose Pine
        // Moon.json".
        QTest::newRow("custom") << QStringLiteral("custom") << false;
        QTest::newRow("Dracula") << QStringLiteral("Dracula") << true;
        QTest::newRow("accented alias") << QStringLiteral("Ros\u00e9 Pine Moon") << true;
        QTest::newRow("unaccented alias") << QStringLiteral("Rose Pine Moon") << false;
        // An empty name is not reserved; import and export refuse it with a separate message.
        QTest::newRow("empty") << QString() << false;
    }

    void reservedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(isReservedThemeName(name), reserved);
    }

    void userThemeFolderIsMade()
    {
        // Holds because init() has removed the folder, and it shows that the call below is what
        // makes it.
        QVERIFY(!QFileInfo::exists(userFolder()));
        QCOMPARE(userThemeFolder(), userFolder());
        QVERIFY(QFileInfo(userFolder()).isDir());
    }
};

QUARK_TEST_MAIN(TestThemeFiles)

#include "tst_themefiles.moc"
