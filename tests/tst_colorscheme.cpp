// Colour schemes: the theme file reader and writer, the built-in schemes,
// the user's scheme folder, the load cache and the choice of the active
// scheme from the settings.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPalette>

#include <thread>

#include "appearance/colorscheme.h"
#include "appearance/colorutils.h"
#include "settings.h"
#include "testhelper.h"

namespace {

// Tests how colour schemes are read, written, listed, cached and chosen. Most tests build a JSON
// document with theme() and either parse it directly through read() or store it with
// writeUserFile() and then go through the listing and loading calls. The scheme cache and the
// user's scheme folder outlive a single test, so init() and cleanup() empty both around each run.
// Inside a test the order of writing, listing and loading matters, because a listing fixes which
// user files later loads can find. This header text is put in front of the members of every
// document that theme() builds.
const QByteArray Header = "\"$schema\": \"https://json-schema.org/draft/2020-12/schema\", "
                          "\"$id\": \"https://quarkulator.org/schemas/theme-v1.schema.json\"";

// A theme document with the standard header followed by the given members.
QByteArray theme(const QByteArray &members = QByteArray())
{
    // The members come without braces or a leading comma. The comma is added only when there are
    // members, since JSON allows none before the closing brace.
    return "{" + Header + (members.isEmpty() ? QByteArray() : ", " + members) + "}";
}

// Text that is not JSON gives a null document, which is passed on all the same, so the refusal of
// such text is tested in fromDocument().
ColorScheme read(const QByteArray &json)
{
    return ColorScheme::fromDocument(QJsonDocument::fromJson(json));
}

// The searchPaths() test pins down that this is the only user folder and that it lies below the
// settings data folder.
QString userFolder()
{
    return ColorScheme::userFolders().value(0);
}

// Stores the contents as baseName.json in the user folder. Nothing here touches the scheme cache:
// whether a later load sees the file depends on the listing and clearing done by the test. By
// default a failed check returns from this helper only, with the test already marked as failed.
void writeUserFile(const QString &baseName, const QByteArray &contents)
{
    // init() has removed the folder, so the first write of a test has to create it; mkpath() also
    // succeeds when it exists.
    QVERIFY(QDir().mkpath(userFolder()));
    QFile file(userFolder() + QLatin1Char('/') + baseName + QStringLiteral(".json"));
    // Some tests write the same name twice; truncating keeps the tail of a longer old text out of
    // the new one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

// The fallback for a missing background. It is read at each call, so it follows the palette in
// force when the check runs.
QColor paletteBase()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

// The fallback for every role other than the background.
QColor paletteText()
{
    return QGuiApplication::palette().color(QPalette::Text);
}

// The built-in schemes in listing order, with whether each name promises a
// dark background.
const QList<QPair<QString, bool>> &builtInSchemeTable()
{
    // Built once and handed out by reference. The order must be that of availableNames(), and
    // there are 42 rows: adding a scheme also means changing the counts 42, 43 and 44 in the tests
    // of the user folder.
    static const QList<QPair<QString, bool>> schemes{
        {QStringLiteral("Black on White"), false},
        {QStringLiteral("Breeze"), false},
        {QStringLiteral("Breeze Dark"), true},
        {QStringLiteral("Carbonfox"), true},
        {QStringLiteral("Catppuccin Latte"), false},
        {QStringLiteral("Catppuccin Macchiato"), true},
        {QStringLiteral("Dawnfox"), false},
        {QStringLiteral("Dayfox"), false},
        {QStringLiteral("Dracula"), true},
        {QStringLiteral("Duskfox"), true},
        {QStringLiteral("GitHub Dark"), true},
        {QStringLiteral("GitHub Light"), false},
        {QStringLiteral("Gruvbox Dark"), true},
        {QStringLiteral("Gruvbox Light"), false},
        {QStringLiteral("Monokai"), true},
        {QStringLiteral("Nightfox"), true},
        {QStringLiteral("Nord Dark"), true},
        {QStringLiteral("Nord Light"), false},
        {QStringLiteral("Nordfox"), true},
        {QStringLiteral("One Dark"), true},
        {QStringLiteral("Ros\u00e9 Pine Dawn"), false},
        {QStringLiteral("Ros\u00e9 Pine Moon"), true},
        {QStringLiteral("Solarized Dark"), true},
        {QStringLiteral("Solarized Light"), false},
        {QStringLiteral("Sonokai Andromeda"), true},
        {QStringLiteral("Sonokai Atlantis"), true},
        {QStringLiteral("Sonokai Default"), true},
        {QStringLiteral("Sonokai Espresso"), true},
        {QStringLiteral("Sonokai Maia"), true},
        {QStringLiteral("Sonokai Shusia"), true},
        {QStringLiteral("Standard"), false},
        {QStringLiteral("Sublime"), true},
        {QStringLiteral("Terafox"), true},
        {QStringLiteral("Terminal"), true},
        {QStringLiteral("Tokyo Day"), false},
        {QStringLiteral("Tokyo Night"), true},
        {QStringLiteral("Tomorrow"), false},
        {QStringLiteral("Tomorrow Night"), true},
        {QStringLiteral("Tomorrow Night Blue"), true},
        {QStringLiteral("Tomorrow Night Bright"), true},
        {QStringLiteral("Tomorrow Night Eighties"), true},
        {QStringLiteral("White on Black"), true},
    };
    return schemes;
}

} // namespace

// Qt Test runs the slots in the order in which they are declared, and calls init() and cleanup()
// around each of them, for tables around each row. The first test depends on that order, since it
// needs built-in schemes that nothing has read yet.
class TestColorScheme : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // First: nothing before it has read the built-in schemes.
    void builtInSchemesReadOnAnotherThread();
    void reader_data();
    void reader();
    void readerKeepsColoursBeforeTheFailure_data();
    void readerKeepsColoursBeforeTheFailure();
    void readerColourForms();
    void headerOnlyUsesPaletteFallbacks();
    void fromJsonMatchesFromDocument();
    void writer();
    void writerRoundTrip();
    void roleKeysAndNames_data();
    void roleKeysAndNames();
    void searchPaths();
    void resourceBaseName_data();
    void resourceBaseName();
    void isBuiltIn_data();
    void isBuiltIn();
    void availableNamesWithEmptyUserFolder();
    void builtInSchemes_data();
    void builtInSchemes();
    void printedSchemes();
    void userFileShadowsBuiltIn();
    void invalidUserFileFallsBackToBuiltIn();
    void brokenUserFileIsListedButInvalid();
    void aliasesInTheUserFolder();
    void loadCacheKeepsFailuresUntilCleared();
    void listingHoldsTheUserFolderUntilCleared();
    void activeColorScheme_data();
    void activeColorScheme();
    void activeColorSchemeFindsCustomFile();
    void reservedCustomNameIsNotListed_data();
    void reservedCustomNameIsNotListed();
};

// Gives every run an empty cache and no user folder, even if an earlier run of the program stopped
// halfway and left files behind.
void TestColorScheme::init()
{
    ColorScheme::clearCache();
    // The result is not looked at, because a folder that is not there is just as good.
    QDir(userFolder()).removeRecursively();
}

// Runs after a failed test too, so its files and cached schemes do not reach the next one.
void TestColorScheme::cleanup()
{
    QDir(userFolder()).removeRecursively();
    ColorScheme::clearCache();
}

// The built-in schemes read on another thread while this thread lists and
// loads them: every name listed once, and every scheme as its file reads.
void TestColorScheme::builtInSchemesReadOnAnotherThread()
{
    // The reader runs while the listing and loading below go on; joining it before them would take
    // away the overlap this test is about.
    std::thread reader([] { ColorScheme::readBuiltInSchemes(); });
    const QStringList names = ColorScheme::availableNames();
    // The schemes are only collected while the thread runs. A failed check returns from the test
    // at once, and destroying a std::thread that is still joinable ends the program, so every
    // check comes after join().
    QList<ColorScheme> loaded;
    for (const QString &name : names)
        loaded.append(ColorScheme::load(name));
    reader.join();

    QStringList expected;
    for (const auto &scheme : builtInSchemeTable())
        expected.append(scheme.first);
    // Also makes sure that the indexes used below run over the expected names.
    QCOMPARE(names, expected);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString base = ColorScheme::resourceBaseName(names.at(i));
        QFile file(QStringLiteral(":/color-schemes/%1.json").arg(base.isEmpty() ? names.at(i) : base));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const ColorScheme direct = ColorScheme::fromDocument(QJsonDocument::fromJson(file.readAll()));
        QVERIFY(direct.valid);
        // The concurrently loaded copy is held against a fresh parse of the same file, so a scheme
        // caught half read would differ here.
        QCOMPARE(loaded.at(i).valid, direct.valid);
        QCOMPARE(loaded.at(i).name, direct.name);
        QCOMPARE(loaded.at(i).colors, direct.colors);
    }
}

void TestColorScheme::reader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colours");

    // The two header members are enough; the name, the version and all colours are optional.
    QTest::newRow("header only") << theme() << true << QString() << 0;
    QTest::newRow("not JSON") << QByteArray("{\"$schema\": ") << false << QString() << 0;
    // The document inside the array is valid, so it is refused for its root alone, which must be
    // an object.
    QTest::newRow("array") << QByteArray("[" + theme() + "]") << false << QString() << 0;
    QTest::newRow("empty object") << QByteArray("{}") << false << QString() << 0;
    QTest::newRow("no $schema")
        << QByteArray("{\"$id\": \"https://quarkulator.org/schemas/theme-v1.schema.json\"}")
        << false << QString() << 0;
    QTest::newRow("no $id")
        << QByteArray("{\"$schema\": \"https://json-schema.org/draft/2020-12/schema\"}") << false
        << QString() << 0;
    QTest::newRow("older draft")
        << QByteArray("{\"$schema\": \"http://json-schema.org/draft-07/schema#\", "
                      "\"$id\": \"https://quarkulator.org/schemas/theme-v1.schema.json\"}")
        << false << QString() << 0;
    // The header texts are compared as they stand. Even an empty fragment, which leads to the same
    // place, is refused.
    QTest::newRow("$schema with a trailing #")
        << QByteArray("{\"$schema\": \"https://json-schema.org/draft/2020-12/schema#\", "
                      "\"$id\": \"https://quarkulator.org/schemas/theme-v1.schema.json\"}")
        << false << QString() << 0;
    QTest::newRow("$id over http")
        << QByteArray("{\"$schema\": \"https://json-schema.org/draft/2020-12/schema\", "
                      "\"$id\": \"http://quarkulator.org/schemas/theme-v1.schema.json\"}")
        << false << QString() << 0;
    QTest::newRow("$id of another format")
        << QByteArray("{\"$schema\": \"https://json-schema.org/draft/2020-12/schema\", "
                      "\"$id\": \"https://quarkulator.org/schemas/session-v1.schema.json\"}")
        << false << QString() << 0;
    QTest::newRow("$id a number")
        << QByteArray("{\"$schema\": \"https://json-schema.org/draft/2020-12/schema\", \"$id\": 1}")
        << false << QString() << 0;
    // A version may be left out, but when present it must be text; the number 2 and null both make
    // the document invalid.
    QTest::newRow("version 2") << theme("\"version\": 2") << false << QString() << 0;
    QTest::newRow("version null") << theme("\"version\": null") << false << QString() << 0;
    // The content of the version text is not judged, so an unknown or even an empty version
    // passes.
    QTest::newRow("version \"7\"") << theme("\"version\": \"7\"") << true << QString() << 0;
    QTest::newRow("version empty") << theme("\"version\": \"\"") << true << QString() << 0;
    // The doubled backslash leaves a JSON escape in the text, so the parser delivers a real tab
    // and the trimming has to remove it.
    QTest::newRow("name trimmed") << theme("\"name\": \"  My Theme \\t\"") << true
                                  << QStringLiteral("My Theme") << 0;
    QTest::newRow("name blank") << theme("\"name\": \"   \"") << true << QString() << 0;
    // Unlike the version, a name of the wrong type does no harm: it reads as no name and the
    // document stays valid.
    QTest::newRow("name a number") << theme("\"name\": 5") << true << QString() << 0;
    QTest::newRow("name non-ASCII") << theme("\"name\": \"Ros\\u00e9 \\u03c0\"") << true
                                    << QStringLiteral("Ros\u00e9 \u03c0") << 0;
    // The key "colour" belongs to no role, so its bad value is never looked at; only "number" is
    // stored, which gives the count of 1.
    QTest::newRow("unknown keys ignored")
        << theme("\"colour\": 5, \"number\": \"#112233\", \"extra\": [1]") << true << QString() << 1;
    // One colour for each role, "primary" included.
    QTest::newRow("all twelve")
        << theme("\"number\": \"#010101\", \"parens\": \"#020202\", \"list\": \"#030303\", "
                 "\"unit\": \"#040404\", \"result\": \"#050505\", \"comment\": \"#060606\", "
                 "\"function\": \"#070707\", \"operator\": \"#080808\", \"variable\": \"#090909\", "
                 "\"separator\": \"#0a0a0a\", \"background\": \"#0b0b0b\", \"primary\": \"#0c0c0c\"")
        << true << QString() << 12;
}

void TestColorScheme::reader()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(int, colours);
    const ColorScheme scheme = read(json);
    QCOMPARE(scheme.valid, valid);
    QCOMPARE(scheme.name, name);
    QCOMPARE(scheme.colors.size(), colours);
}

// A bad colour makes the scheme invalid and ends the reading, but what was stored up to then stays
// in the record. The rows name the roles that must be left.
void TestColorScheme::readerKeepsColoursBeforeTheFailure_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<int>>("kept"); // roles stored before the bad colour

    // Keys are visited in role order, not in the order of the file.
    const QByteArray before = "\"result\": \"#555555\", \"number\": \"#111111\", "
                              "\"parens\": \"#222222\", \"list\": \"#333333\", ";
    // "unit" is role 3, so number, parens and list (0, 1, 2) are stored before it fails. "result"
    // is role 4 and is never reached, although it stands first in the text.
    QTest::newRow("five digits") << theme(before + "\"unit\": \"#12345\"") << QList<int>{0, 1, 2};
    QTest::newRow("empty text") << theme(before + "\"unit\": \"\"") << QList<int>{0, 1, 2};
    QTest::newRow("a number") << theme(before + "\"unit\": 5") << QList<int>{0, 1, 2};
    QTest::newRow("null") << theme(before + "\"unit\": null") << QList<int>{0, 1, 2};
    QTest::newRow("true") << theme(before + "\"unit\": true") << QList<int>{0, 1, 2};
    QTest::newRow("an array") << theme(before + "\"unit\": [\"#ffffff\"]") << QList<int>{0, 1, 2};
    QTest::newRow("unknown word") << theme(before + "\"unit\": \"reddish\"") << QList<int>{0, 1, 2};
    // The very first role fails, so the good "parens" after it is not stored either.
    QTest::newRow("first role") << theme("\"number\": \"\", \"parens\": \"#222222\"") << QList<int>{};
    // The background, role 10, comes just before primary, role 11, and is kept.
    QTest::newRow("bad primary")
        << theme("\"background\": \"#101010\", \"primary\": \"#xyzxyz\"") << QList<int>{10};
}

void TestColorScheme::readerKeepsColoursBeforeTheFailure()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<int>, kept);
    const ColorScheme scheme = read(json);
    QVERIFY(!scheme.valid);
    // The equal count together with the loop below shows that the kept roles are there and no
    // others.
    QCOMPARE(scheme.colors.size(), kept.size());
    for (int role : kept)
        QVERIFY(scheme.hasColor(ColorScheme::Role(role)));
    // Not every row stores a number colour, so its value is checked only where role 0 is expected.
    if (kept.contains(0))
        QCOMPARE(scheme.color(ColorScheme::Number), QColor(0x11, 0x11, 0x11));
    // What was not read comes from the palette.
    QCOMPARE(scheme.color(ColorScheme::Result), paletteText());
}

// Covers the forms of colour text the reader takes: three, six, eight, nine and twelve hex digits
// in either letter case, and a colour name.
void TestColorScheme::readerColourForms()
{
    const ColorScheme scheme = read(theme("\"number\": \"#ABC\", \"parens\": \"#80FF0000\", "
                                          "\"list\": \"#123456789\", \"unit\": \"#0000FFFF8000\", "
                                          "\"result\": \"red\", \"background\": \"#FdF6e3\""));
    QVERIFY(scheme.valid);
    // Each of the three digits is doubled: A, B, C become AA, BB, CC.
    QCOMPARE(scheme.color(ColorScheme::Number), QColor(0xaa, 0xbb, 0xcc));
    // With eight digits the first pair is the alpha, so 80 is the opacity and FF0000 the colour.
    QCOMPARE(scheme.color(ColorScheme::Parens), QColor(0xff, 0, 0, 0x80));
    // Nine digits are three per channel: 123, 456 and 789. name() shows two digits per channel,
    // which leaves 12, 45 and 78.
    QCOMPARE(scheme.color(ColorScheme::List).name(), QStringLiteral("#124578"));
    // Twelve digits are four per channel: 0000, FFFF and 8000 shorten to 00, ff and 80.
    QCOMPARE(scheme.color(ColorScheme::Unit).name(), QStringLiteral("#00ff80"));
    QCOMPARE(scheme.color(ColorScheme::Result), QColor(0xff, 0, 0));
    QCOMPARE(scheme.color(ColorScheme::Background), QColor(0xfd, 0xf6, 0xe3));
}

void TestColorScheme::headerOnlyUsesPaletteFallbacks()
{
    const ColorScheme scheme = read(theme());
    QVERIFY(scheme.valid);
    QVERIFY(!scheme.hasColor(ColorScheme::Background));
    QCOMPARE(scheme.color(ColorScheme::Background), paletteBase());
    // The background was checked above against the palette's base colour; every other role falls
    // back to its text colour.
    for (int role = 0; role < ColorScheme::RoleCount; ++role) {
        if (role != ColorScheme::Background)
            QCOMPARE(scheme.color(ColorScheme::Role(role)), paletteText());
    }
    // An invalid colour held in the record counts as missing.
    ColorScheme holder;
    // A default QColor is invalid. The key is then present in the map, so hasColor() has to look
    // at the colour and not just for the key.
    holder.colors.insert(ColorScheme::Background, QColor());
    QVERIFY(!holder.hasColor(ColorScheme::Background));
    QCOMPARE(holder.color(ColorScheme::Background), paletteBase());
}

void TestColorScheme::fromJsonMatchesFromDocument()
{
    const QByteArray json = theme("\"name\": \"X\", \"number\": \"#123456\"");
    const ColorScheme a = read(json);
    const ColorScheme b = ColorScheme::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(b.valid, a.valid);
    QCOMPARE(b.name, a.name);
    QCOMPARE(b.colors, a.colors);
    // An empty object lacks the header, so this way in refuses it just as the document reader
    // does.
    QVERIFY(!ColorScheme::fromJson(QJsonObject()).valid);
}

void TestColorScheme::writer()
{
    // The keys that are written whether or not the scheme holds them; "primary" is missing because
    // it has no palette fallback in the output.
    const QStringList colourKeys{"number",   "parens",   "list",     "unit",
                                 "result",   "comment",  "function", "operator",
                                 "variable", "separator", "background"};
    ColorScheme scheme = read(theme("\"name\": \"Mine\", \"version\": \"3\", \"number\": \"#ABCDEF\""));
    QJsonObject written = scheme.toJson();
    // $schema, $id and name, plus eleven colours, make 14 members, although the scheme itself
    // holds a single colour.
    QCOMPARE(written.size(), 3 + 11);
    QCOMPARE(written.value("$schema").toString(),
             QStringLiteral("https://json-schema.org/draft/2020-12/schema"));
    QCOMPARE(written.value("$id").toString(),
             QStringLiteral("https://quarkulator.org/schemas/theme-v1.schema.json"));
    QCOMPARE(written.value("name").toString(), QStringLiteral("Mine"));
    // The version is checked on reading but not carried over into the output.
    QVERIFY(!written.contains("version"));
    QVERIFY(!written.contains("primary"));
    for (const QString &key : colourKeys)
        QVERIFY2(written.contains(key), qPrintable(key));
    QCOMPARE(written.value("number").toString(), QStringLiteral("#abcdef"));
    // Missing roles are written with the palette's colours of the moment, so a saved scheme no
    // longer follows the palette.
    QCOMPARE(written.value("background").toString(), paletteBase().name());
    QCOMPARE(written.value("comment").toString(), paletteText().name());

    scheme.colors.insert(ColorScheme::Primary, QColor(0x12, 0xAB, 0x34, 0x80));
    written = scheme.toJson();
    QCOMPARE(written.size(), 3 + 12);
    // The alpha of 0x80 is lost, as colours are written with six digits.
    QCOMPARE(written.value("primary").toString(), QStringLiteral("#12ab34"));

    // An invalid primary is left out; an empty name is not written; validity is not looked at.
    scheme.colors.insert(ColorScheme::Primary, QColor());
    scheme.name.clear();
    scheme.valid = false;
    written = scheme.toJson();
    // Only $schema and $id remain beside the eleven colours, 13 members in all, and they are
    // written although the scheme is marked invalid.
    QCOMPARE(written.size(), 2 + 11);
    QVERIFY(!written.contains("name"));
}

void TestColorScheme::writerRoundTrip()
{
    const ColorScheme original =
        read(theme("\"name\": \" Mine \", \"number\": \"#80FF00AA\", \"background\": \"#ABC\", "
                   "\"primary\": \"#E5C07B\""));
    QVERIFY(original.valid);
    const ColorScheme again = ColorScheme::fromJson(original.toJson());
    QVERIFY(again.valid);
    // The blanks around the name went when the original was read, so the written text already
    // holds the trimmed form.
    QCOMPARE(again.name, QStringLiteral("Mine"));
    // Three colours went in and twelve come back: the writer fills the other roles from the
    // palette, and primary is there because it was set.
    QCOMPARE(again.colors.size(), 12);
    QCOMPARE(again.color(ColorScheme::Number), QColor(0xff, 0x00, 0xaa)); // alpha dropped
    QCOMPARE(again.color(ColorScheme::Background), QColor(0xaa, 0xbb, 0xcc));
    QCOMPARE(again.color(ColorScheme::Primary), QColor(0xe5, 0xc0, 0x7b));
    // The first pass changes a scheme by filling roles and dropping alpha; after that, writing and
    // reading must change nothing more.
    QCOMPARE(again.toJson(), ColorScheme::fromJson(again.toJson()).toJson());
}

void TestColorScheme::roleKeysAndNames_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("key");
    // The position in this array is the number of the role, so the order must be that of the Role
    // enumeration.
    const char *keys[] = {"number", "parens",   "list",     "unit",      "result",     "comment",
                          "function", "operator", "variable", "separator", "background", "primary"};
    for (int role = 0; role < 12; ++role)
        QTest::newRow(keys[role]) << role << QString::fromLatin1(keys[role]);
    // One past the last role and one before the first: both must give an empty name and not read
    // outside the table.
    QTest::newRow("12") << 12 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestColorScheme::roleKeysAndNames()
{
    QFETCH(int, role);
    QFETCH(QString, key);
    QCOMPARE(colorRoleName(role), key);
    const auto pairs = ColorScheme::roleKeys();
    QCOMPARE(pairs.size(), 12);
    // The two rows outside the range stop here, since at() must not be called with such an index.
    if (role >= 0 && role < 12) {
        QCOMPARE(pairs.at(role).first, key);
        QCOMPARE(int(pairs.at(role).second), role);
    }
}

void TestColorScheme::searchPaths()
{
    const QStringList paths = ColorScheme::searchPaths();
    QCOMPARE(paths.size(), 2);
    // The user folder comes before the resources, which is what lets a user's file win over a
    // built-in scheme of the same name.
    QCOMPARE(paths.at(0), Settings::dataFolder() + QStringLiteral("/color-schemes"));
    QCOMPARE(paths.at(1), QStringLiteral(":/color-schemes"));
    QCOMPARE(ColorScheme::userFolders(), QStringList{paths.at(0)});
    // A second call must give the same list and not add the folders again.
    QCOMPARE(ColorScheme::searchPaths(), paths);
}

void TestColorScheme::resourceBaseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::newRow("accented Moon") << QStringLiteral("Ros\u00e9 Pine Moon") << QStringLiteral("Rose Pine Moon");
    QTest::newRow("accented Dawn") << QStringLiteral("Ros\u00e9 Pine Dawn") << QStringLiteral("Rose Pine Dawn");
    // The plain spelling names a real resource file, but the empty result hides it: the scheme can
    // be reached by its accented name only, so it is not offered twice.
    QTest::newRow("plain Moon") << QStringLiteral("Rose Pine Moon") << QString();
    QTest::newRow("plain Dawn") << QStringLiteral("Rose Pine Dawn") << QString();
    QTest::newRow("other") << QStringLiteral("One Dark") << QStringLiteral("One Dark");
    // Aliases are matched with letter case, so this name passes through like any unknown one.
    QTest::newRow("case differs") << QStringLiteral("rose pine moon") << QStringLiteral("rose pine moon");
    QTest::newRow("empty") << QString() << QString();
}

void TestColorScheme::resourceBaseName()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QCOMPARE(ColorScheme::resourceBaseName(name), base);
    QCOMPARE(ColorScheme::aliases().size(), 2);
}

void TestColorScheme::isBuiltIn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("accented alias") << QStringLiteral("Ros\u00e9 Pine Dawn") << true;
    QTest::newRow("plain form") << QStringLiteral("Rose Pine Dawn") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("One Dark") << QStringLiteral("One Dark") << true;
    QTest::newRow("Terminal") << QStringLiteral("Terminal") << true;
    // The match is exact in letter case.
    QTest::newRow("wrong case") << QStringLiteral("one dark") << false;
    QTest::newRow("unknown") << QStringLiteral("No Such Scheme") << false;
}

void TestColorScheme::isBuiltIn()
{
    QFETCH(QString, name);
    QFETCH(bool, builtIn);
    // A user file of the name makes no scheme built-in.
    writeUserFile(name.isEmpty() ? QStringLiteral("unnamed") : name, theme());
    QCOMPARE(ColorScheme::isBuiltIn(name), builtIn);
    // Asked a second time on purpose: the answer must not change once the first call has been
    // made.
    QCOMPARE(ColorScheme::isBuiltIn(name), builtIn);
}

void TestColorScheme::availableNamesWithEmptyUserFolder()
{
    QStringList expected;
    for (const auto &scheme : builtInSchemeTable())
        expected.append(scheme.first);
    // init() has removed the folder, so this is the listing without one; the next check repeats it
    // with a folder that exists but is empty.
    QCOMPARE(ColorScheme::availableNames(), expected);
    QVERIFY(QDir().mkpath(userFolder()));
    QCOMPARE(ColorScheme::availableNames(), expected);
}

void TestColorScheme::builtInSchemes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    // The row names are passed as UTF-8 because two of the schemes have an accented letter.
    for (const auto &scheme : builtInSchemeTable())
        QTest::newRow(scheme.first.toUtf8().constData()) << scheme.first << scheme.second;
}

// Holds every built-in scheme to the same rules, so a new resource file with a missing role, a
// wrong name or poor contrast fails in its own row.
void TestColorScheme::builtInSchemes()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    const ColorSchemeEntry entry = ColorScheme::loadEntry(name);
    QVERIFY(entry.scheme.valid);
    QVERIFY(entry.filePath.startsWith(QStringLiteral(":/color-schemes/")));
    QVERIFY(ColorScheme::isBuiltIn(name));
    // The name inside the file must be the listed one, accents included, even where the file name
    // is the plain form.
    QCOMPARE(entry.scheme.name, name);
    // All roles up to the background must be given, so no built-in scheme leans on the palette.
    QCOMPARE(entry.scheme.colors.size(), 11);
    QVERIFY(!entry.scheme.hasColor(ColorScheme::Primary));

    // Light or dark as the name says, by the OKLab lightness of the background.
    const QColor background = entry.scheme.color(ColorScheme::Background);
    // Lightness runs from 0 for black to 1 for white; below the middle counts as dark.
    QCOMPARE(ColorUtils::toOklch(background).lightness < 0.5, dark);

    // Readable: every role at least 2.75:1 on the background, comments at least 2:1.
    for (int role = 0; role < ColorScheme::Background; ++role) {
        const double ratio = ColorUtils::contrastRatio(
            entry.scheme.color(ColorScheme::Role(role)), background);
        const double wanted = role == ColorScheme::Comment ? 2.0 : 2.75;
        // The message carries the role and the ratio, as the row name tells only the scheme.
        QVERIFY2(ratio >= wanted, qPrintable(colorRoleName(role) + QLatin1Char(' ')
                                             + QString::number(ratio)));
    }
}

// Compares two schemes colour by colour. The arrays are indexed by role, so the first entry is the
// number colour and the last, at index 10, the background.
void TestColorScheme::printedSchemes()
{
    const ColorScheme terminal = ColorScheme::load(QStringLiteral("Terminal"));
    const char *terminalColours[] = {"#FFFFFF", "#C395BE", "#bbbbbb", "#bbbbbb",
                                     "#689FCF", "#894b7a", "#EF2928", "#C4A000",
                                     "#4A9A07", "#C395BE", "#300A24"};
    const ColorScheme oneDark = ColorScheme::load(QStringLiteral("One Dark"));
    const char *oneDarkColours[] = {"#e5c07b", "#B1B8C5", "#f0f0f0", "#f0f0f0",
                                    "#98c379", "#5c6370", "#61afef", "#abb2bf",
                                    "#e06c75", "#E3AD7A", "#282c34"};
    // The background is included here, unlike in the contrast loop; both arrays need exactly
    // eleven entries for that.
    for (int role = 0; role <= ColorScheme::Background; ++role) {
        QCOMPARE(terminal.color(ColorScheme::Role(role)), QColor(terminalColours[role]));
        QCOMPARE(oneDark.color(ColorScheme::Role(role)), QColor(oneDarkColours[role]));
    }
}

void TestColorScheme::userFileShadowsBuiltIn()
{
    writeUserFile(QStringLiteral("Terminal"),
                  theme("\"name\": \"My Terminal\", \"background\": \"#010203\""));
    const QStringList names = ColorScheme::availableNames();
    QCOMPARE(names.count(QStringLiteral("Terminal")), 1);
    // The file replaces the built-in entry and adds none, so the count stays at 42.
    QCOMPARE(names.size(), 42);
    const ColorSchemeEntry entry = ColorScheme::loadEntry(QStringLiteral("Terminal"));
    QCOMPARE(entry.filePath, userFolder() + QStringLiteral("/Terminal.json"));
    // Schemes are found by the file's base name; the name inside the file can be another one and
    // does not affect the lookup.
    QCOMPARE(entry.scheme.name, QStringLiteral("My Terminal"));
    QCOMPARE(entry.scheme.color(ColorScheme::Background), QColor(1, 2, 3));
    QCOMPARE(ColorScheme::filePath(QStringLiteral("Terminal")), entry.filePath);
    // Being built-in is a property of the name and holds even while a user's file is the one that
    // gets loaded.
    QVERIFY(ColorScheme::isBuiltIn(QStringLiteral("Terminal")));

    // An own scheme under a new name is listed in order and found.
    writeUserFile(QStringLiteral("Aardvark"), theme("\"number\": \"#00ff00\""));
    // This listing is also what makes the load below work: the folder was last listed before the
    // file was written, and until the next listing the new file would not be found.
    QCOMPARE(ColorScheme::availableNames().first(), QStringLiteral("Aardvark"));
    QCOMPARE(ColorScheme::load(QStringLiteral("Aardvark")).color(ColorScheme::Number), QColor(0, 255, 0));
}

void TestColorScheme::invalidUserFileFallsBackToBuiltIn()
{
    // A version that is a number makes the file invalid, so the search goes on to the next path.
    writeUserFile(QStringLiteral("Terminal"), theme("\"version\": 2"));
    const ColorSchemeEntry entry = ColorScheme::loadEntry(QStringLiteral("Terminal"));
    QVERIFY(entry.scheme.valid);
    // The path names the file that was really used, not the first one that was tried.
    QCOMPARE(entry.filePath, QStringLiteral(":/color-schemes/Terminal.json"));
    QCOMPARE(entry.scheme.color(ColorScheme::Background), QColor(0x30, 0x0a, 0x24));
}

void TestColorScheme::brokenUserFileIsListedButInvalid()
{
    // The two files fail at different stages: the first is not JSON at all, the second parses but
    // has the wrong header.
    writeUserFile(QStringLiteral("Broken"), "{ not json");
    writeUserFile(QStringLiteral("Wrong Header"), "{\"$schema\": \"x\", \"$id\": \"y\"}");
    const QStringList names = ColorScheme::availableNames();
    QVERIFY(names.contains(QStringLiteral("Broken")));
    QVERIFY(names.contains(QStringLiteral("Wrong Header")));
    // The 42 built-in names plus the two files: a listing goes by file names and does not require
    // valid contents.
    QCOMPARE(names.size(), 44);
    for (const QString &name : {QStringLiteral("Broken"), QStringLiteral("Wrong Header")}) {
        const ColorSchemeEntry entry = ColorScheme::loadEntry(name);
        QVERIFY(!entry.scheme.valid);
        // No file supplied a scheme, so there is no path to report, even though a file of that
        // name exists.
        QVERIFY(entry.filePath.isEmpty());
    }
    // Only *.json files count; the name drops the last suffix only.
    QFile notes(userFolder() + QStringLiteral("/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    // With only ".json" removed the name is "v1.2"; cutting at the first dot would give "v1".
    writeUserFile(QStringLiteral("v1.2"), theme());
    // A fresh listing is needed before the load below, as the file was written after the last one.
    const QStringList again = ColorScheme::availableNames();
    QVERIFY(!again.contains(QStringLiteral("notes")));
    QVERIFY(again.contains(QStringLiteral("v1.2")));
    QVERIFY(ColorScheme::load(QStringLiteral("v1.2")).valid);
}

void TestColorScheme::aliasesInTheUserFolder()
{
    // Without a user file the plain form finds nothing.
    QVERIFY(!ColorScheme::load(QStringLiteral("Rose Pine Moon")).valid);
    QVERIFY(ColorScheme::availableNames().contains(QStringLiteral("Ros\u00e9 Pine Moon")));
    QVERIFY(!ColorScheme::availableNames().contains(QStringLiteral("Rose Pine Moon")));

    // In the user folder no alias applies.
    writeUserFile(QStringLiteral("Rose Pine Moon"), theme("\"name\": \"Mine\""));
    const QStringList names = ColorScheme::availableNames();
    QVERIFY(names.contains(QStringLiteral("Rose Pine Moon")));
    // The two spellings are different names, so the user's file stands beside the built-in scheme
    // and does not shadow it.
    QVERIFY(names.contains(QStringLiteral("Ros\u00e9 Pine Moon")));
    QCOMPARE(ColorScheme::load(QStringLiteral("Rose Pine Moon")).name, QStringLiteral("Mine"));
    const ColorSchemeEntry builtIn = ColorScheme::loadEntry(QStringLiteral("Ros\u00e9 Pine Moon"));
    // The accented name still leads to the resource file with the plain name, past the user's file
    // of that same plain name.
    QCOMPARE(builtIn.filePath, QStringLiteral(":/color-schemes/Rose Pine Moon.json"));
    QCOMPARE(builtIn.scheme.name, QStringLiteral("Ros\u00e9 Pine Moon"));
}

void TestColorScheme::loadCacheKeepsFailuresUntilCleared()
{
    // Asking before the file exists puts a failure into the cache, which the next steps depend on.
    const ColorSchemeEntry missing = ColorScheme::loadEntry(QStringLiteral("Later"));
    QVERIFY(!missing.scheme.valid);
    QVERIFY(missing.filePath.isEmpty());
    const ColorSchemeEntry empty = ColorScheme::loadEntry(QString());
    QVERIFY(!empty.scheme.valid);
    QVERIFY(empty.filePath.isEmpty());

    writeUserFile(QStringLiteral("Later"), theme("\"name\": \"Now\""));
    QVERIFY(!ColorScheme::load(QStringLiteral("Later")).valid); // the failure is cached
    // Without this the load below would get the remembered failure again.
    ColorScheme::clearCache();
    QCOMPARE(ColorScheme::load(QStringLiteral("Later")).name, QStringLiteral("Now"));

    // A change of the file is seen after the next listing.
    writeUserFile(QStringLiteral("Later"), theme("\"name\": \"Changed\""));
    // The file has changed on disk, but the cached scheme is still handed out.
    QCOMPARE(ColorScheme::load(QStringLiteral("Later")).name, QStringLiteral("Now"));
    // Called for its effect only: a listing drops the cached schemes, so the next load reads the
    // file again.
    ColorScheme::availableNames();
    QCOMPARE(ColorScheme::load(QStringLiteral("Later")).name, QStringLiteral("Changed"));

    // loadFile reads afresh each time.
    const QString path = userFolder() + QStringLiteral("/Later.json");
    // Takes a path and not a name, and goes neither through the search folders nor through the
    // cache.
    QCOMPARE(ColorScheme::loadFile(path).name, QStringLiteral("Changed"));
    QVERIFY(!ColorScheme::loadFile(userFolder() + QStringLiteral("/none.json")).valid);
}

// A listed user folder is searched only for the files it held when it was
// listed; the next listing, or clearing the cache, sees it afresh.
void TestColorScheme::listingHoldsTheUserFolderUntilCleared()
{
    QVERIFY(QDir().mkpath(userFolder()));
    // Taken while the folder is empty, so the two files written next are unknown to the searches
    // that follow.
    ColorScheme::availableNames();
    writeUserFile(QStringLiteral("Terminal"), theme("\"name\": \"My Terminal\""));
    writeUserFile(QStringLiteral("Late"), theme("\"name\": \"Late\""));
    // The user's Terminal file exists by now, but the search keeps to the listed content and goes
    // on to the built-in one.
    QCOMPARE(ColorScheme::filePath(QStringLiteral("Terminal")), QStringLiteral(":/color-schemes/Terminal.json"));
    QVERIFY(!ColorScheme::load(QStringLiteral("Late")).valid);

    ColorScheme::availableNames();
    QCOMPARE(ColorScheme::load(QStringLiteral("Terminal")).name, QStringLiteral("My Terminal"));
    QCOMPARE(ColorScheme::load(QStringLiteral("Late")).name, QStringLiteral("Late"));

    // Without a listing every load looks at the folder itself.
    QVERIFY(QFile::remove(userFolder() + QStringLiteral("/Late.json")));
    // Forgets both the cached "Late" and the listing, so the load below has to look at the disk
    // and finds the file gone.
    ColorScheme::clearCache();
    QVERIFY(!ColorScheme::load(QStringLiteral("Late")).valid);
    writeUserFile(QStringLiteral("Late"), theme("\"name\": \"Back\""));
    // Clears the failure cached by the load just above; no listing is held at this point, so the
    // new file is found directly.
    ColorScheme::clearCache();
    QCOMPARE(ColorScheme::load(QStringLiteral("Late")).name, QStringLiteral("Back"));
}

void TestColorScheme::activeColorScheme_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<QString>("schemeName");
    QTest::addColumn<QString>("customJson");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QColor>("expectedBackground");

    // The background of the built-in Terminal scheme, which is the fallback whenever the settings
    // lead to no valid scheme.
    const QColor terminal(0x30, 0x0a, 0x24);
    const QString custom = QString::fromUtf8(
        theme("\"name\": \"Own\", \"background\": \"#fafafa\", \"primary\": \"#ff8800\""));
    QTest::newRow("no settings") << false << QString() << QString() << "Terminal" << terminal;
    QTest::newRow("default name") << true << "One Dark" << QString() << "One Dark" << QColor(0x28, 0x2c, 0x34);
    QTest::newRow("accented name") << true << "Ros\u00e9 Pine Dawn" << QString()
                                   << "Ros\u00e9 Pine Dawn" << QColor(0xfa, 0xf4, 0xed);
    QTest::newRow("unknown name") << true << "Gone" << QString() << "Terminal" << terminal;
    QTest::newRow("empty name") << true << QString() << QString() << "Terminal" << terminal;
    QTest::newRow("custom") << true << "Custom" << custom << "Own" << QColor(0xfa, 0xfa, 0xfa);
    QTest::newRow("custom, empty JSON") << true << "Custom" << QString() << "Terminal" << terminal;
    QTest::newRow("custom, broken JSON") << true << "Custom" << "{\"$schema\":" << "Terminal" << terminal;
    // The text has a good header and fails at one colour. Such a scheme is dropped as a whole and
    // not used with the colours read so far.
    QTest::newRow("custom, bad colour") << true << "Custom"
                                        << QString::fromUtf8(theme("\"number\": \"#12345\""))
                                        << "Terminal" << terminal;
    // The custom text counts only while the chosen name is "Custom"; otherwise it is kept in the
    // settings but ignored.
    QTest::newRow("custom JSON without Custom") << true << "One Dark" << custom << "One Dark"
                                                << QColor(0x28, 0x2c, 0x34);
    // The reserved name is matched with letter case, so "custom" is looked up as an ordinary
    // scheme, found nowhere, and ends at Terminal.
    QTest::newRow("custom in other case") << true << "custom" << custom << "Terminal" << terminal;
}

void TestColorScheme::activeColorScheme()
{
    QFETCH(bool, withSettings);
    QFETCH(QString, schemeName);
    QFETCH(QString, customJson);
    QFETCH(QString, expectedName);
    QFETCH(QColor, expectedBackground);
    Settings settings;
    settings.colorSchemeName = schemeName;
    settings.customColorSchemeJson = customJson;
    // The leading :: is needed because this test slot has the same name as the free function and
    // hides it inside the class. The row without settings passes a null pointer.
    const ColorScheme scheme = ::activeColorScheme(withSettings ? &settings : nullptr);
    // Whatever the settings hold, the caller must get a scheme that can be used.
    QVERIFY(scheme.valid);
    QCOMPARE(scheme.name, expectedName);
    QCOMPARE(scheme.color(ColorScheme::Background), expectedBackground);
}

void TestColorScheme::activeColorSchemeFindsCustomFile()
{
    writeUserFile(QStringLiteral("Custom"), theme("\"name\": \"From File\""));
    Settings settings;
    settings.colorSchemeName = QStringLiteral("Custom");
    // The broken text alone would end at Terminal, so reaching the file shows that "Custom" is
    // also looked up by name before that fallback.
    settings.customColorSchemeJson = QStringLiteral("{ broken");
    QCOMPARE(::activeColorScheme(&settings).name, QStringLiteral("From File"));
    // A valid custom text wins over the file.
    settings.customColorSchemeJson = QString::fromUtf8(theme("\"name\": \"From Text\""));
    QCOMPARE(::activeColorScheme(&settings).name, QStringLiteral("From Text"));
}

// "Custom" is what the settings hold for the user's own colours: a file of
// that name is never offered, while names that only resemble it are.
void TestColorScheme::reservedCustomNameIsNotListed_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<bool>("listed");
    QTest::newRow("Custom") << QStringLiteral("Custom") << false;
    // Only the exact spelling is reserved; another letter case or a longer name is listed like any
    // other file.
    QTest::newRow("custom") << QStringLiteral("custom") << true;
    QTest::newRow("Custom 2") << QStringLiteral("Custom 2") << true;
}

void TestColorScheme::reservedCustomNameIsNotListed()
{
    QFETCH(QString, baseName);
    QFETCH(bool, listed);
    writeUserFile(baseName, theme("\"background\": \"#010203\""));
    const QStringList names = ColorScheme::availableNames();
    QCOMPARE(names.contains(baseName), listed);
    // A listed file makes 43 names with the 42 built-in ones; the reserved one leaves the count
    // unchanged.
    QCOMPARE(names.size(), listed ? 43 : 42);
}

// The palette fallbacks checked above need a GUI application object. The moc include after this
// line belongs to the Q_OBJECT class defined in this source file.
QUARK_TEST_MAIN(TestColorScheme)
#include "tst_colorscheme.moc"
