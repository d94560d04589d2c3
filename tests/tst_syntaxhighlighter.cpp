// The syntax highlighter on a plain text edit: role colours from the theme
// files (read here straight from resources/color-schemes), the palette
// fallback, letter-spaced and separator digit grouping, result lines, the
// HTML export and what actually reaches the screen.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "editor/syntaxhighlighter.h"
#include "evaluator.h"
#include "settings.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {

// A theme file of the source tree, read without the program's scheme code.
QJsonObject themeFile(const QString &name)
{
    // The directory macro is pasted to the path by literal concatenation, so it has to expand to a
    // string literal, and the source tree has to be present when the test runs.
    QFile file(QStringLiteral(QUARK_TEST_DATA_DIR "/../../resources/color-schemes/") + name
               + QStringLiteral(".json"));
    // A file that cannot be opened gives an empty object, the same result as malformed JSON below.
    // Callers see a missing theme as missing roles, which is why initTestCase checks one theme up
    // front.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Reads and parses the file anew on each call, so nothing is cached between tests. A role that is
// absent turns into an empty string and then an invalid QColor, whose name() is "#000000"; check
// isValid() where a role might be missing.
QColor themeColor(const QString &scheme, const QString &role)
{
    return QColor(themeFile(scheme).value(role).toString());
}

// The highlighter's format at one position of a block (default when none).
QTextCharFormat formatAt(const QTextBlock &block, int position)
{
    // QSyntaxHighlighter stores its formats in the block's layout, not in the document's own
    // character formats, so a text cursor would not show them.
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        // Ranges are half open: start 4 with length 2 covers positions 4 and 5. The first range
        // that contains the position wins.
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    }
    return {};
}

// A position without a format has a default brush, whose colour is black, so an unformatted
// character reads as "#000000" and not as an error.
QColor colorAt(const QTextBlock &block, int position)
{
    return formatAt(block, position).foreground().color();
}

// The text with "|" after every character that carries letter spacing.
QString markLetterSpacing(const QTextBlock &block)
{
    QString marked;
    const QString text = block.text();
    for (int i = 0; i < text.size(); ++i) {
        marked += text.at(i);
        // Tests for the presence of the property, not its value; the size of the gap is checked in
        // spacingPercentage and separatorWidth. With the property on the first digit of 1234 the
        // result is "1|234".
        if (formatAt(block, i).hasProperty(QTextFormat::FontLetterSpacing))
            marked += QLatin1Char('|');
    }
    return marked;
}

// The text with the separator user property inserted after its character.
QString markSeparators(const QTextBlock &block)
{
    QString marked;
    const QString text = block.text();
    for (int i = 0; i < text.size(); ++i) {
        marked += text.at(i);
        const QTextCharFormat format = formatAt(block, i);
        // The separator exists only as a string in the format, and the document text does not hold
        // it. For 1234567 with "," stored at positions 0 and 3 this builds "1,234,567".
        if (format.hasProperty(QTextFormat::UserProperty))
            marked += format.property(QTextFormat::UserProperty).toString();
    }
    return marked;
}

// An edit with its highlighter, made after the settings are in place.
struct Probe {
    // The options are a snapshot taken from Settings here, so a test has to finish its settings
    // before it makes a Probe, or pass new ones through setOptions later. The highlighter is
    // attached before the text is set, so setPlainText formats the blocks at once and the tests
    // can read them without running an event loop.
    explicit Probe(const QString &text, bool groupDigitsAllowed = false)
    {
        edit = std::make_unique<QPlainTextEdit>();
        highlighter =
            new SyntaxHighlighter(edit.get(), groupDigitsAllowed, HighlightOptions::fromRecord(*Settings::instance()));
        edit->setPlainText(text);
    }
    // The block is a light handle into the document and must not be used after the Probe is gone.
    QTextBlock block() const { return edit->document()->firstBlock(); }

    // Owning the edit settles the highlighter's lifetime too: it goes with its parent, so the raw
    // pointer below must not be deleted separately.
    std::unique_ptr<QPlainTextEdit> edit;
    SyntaxHighlighter *highlighter = nullptr; // child of edit
};

} // namespace

// Qt Test runs the private slots: initTestCase once, then init before each test function and each
// of its data rows. A function ending in _data fills the table that the function of the same name
// fetches row by row. The tests share the Settings singleton, which is why init puts it back to a
// known state.
class TestSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void roleColors_data();
    void roleColors();
    void userFunctionFromEvaluator();
    void simplifiedExpressionLine();
    void paletteFallback();
    void highlightingOff();
    void emptyBlock();

    void letterSpacing_data();
    void letterSpacing();
    void spacingPercentage_data();
    void spacingPercentage();

    void separatorGrouping_data();
    void separatorGrouping();
    void separatorWidth();
    void separatorGroupingNeedsPermission();

    void htmlHead_data();
    void htmlHead();
    void htmlKeepsColors();
    void grabShowsNumberColor();

private:
    // Borrowed pointer to the shared instance, set in initTestCase and not owned here.
    Settings *settings = nullptr;
};

void TestSyntaxHighlighter::initTestCase()
{
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
    settings = Settings::instance();
    // Stops the whole run if the theme folder cannot be found. Otherwise the expected colours
    // would be invalid and the comparisons would fail, or match black, for the wrong reason.
    QVERIFY(!themeFile(QStringLiteral("One Dark")).isEmpty());
}

// Restores the settings that the tests below change, so a row cannot inherit values from the one
// before it. A new test that changes another setting has to add its default here.
void TestSyntaxHighlighter::init()
{
    settings->colorSchemeName = QStringLiteral("One Dark");
    settings->customColorSchemeJson.clear();
    settings->syntaxHighlighting = true;
    settings->digitGrouping = 0;
    settings->digitGroupingIntegerPartOnly = true;
    settings->inputDigitGrouping = false;
    settings->numberFormatStyle = Settings::PlainDot;
    // Has to follow the assignment of the style; the tests that choose another style repeat the
    // same pair of steps.
    settings->applyNumberFormatStyle();
}

// Each row names a scheme, a text, a character index counted from 0 and the role whose colour is
// expected at that index.
void TestSyntaxHighlighter::roleColors_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("role");

    // Two schemes with the same rows show that the colours follow the chosen theme and are not
    // fixed values that happen to fit one of them.
    for (const QString &scheme : {QStringLiteral("One Dark"), QStringLiteral("Terminal")}) {
        // Returns a pointer because a plain auto return would drop the reference and try to copy
        // the QTestData, which cannot be copied. The scheme in front keeps row names distinct, as
        // in "One Dark function" and "Terminal function".
        const auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(scheme + QLatin1Char(' ') + QLatin1String(name)));
        };
        // Indexes in this text: "sin" is 0 to 2, "(" 3, "x" 4, "+" 7, "12" 9 and 10, "?" 12, and
        // 15 is the "o" of "note".
        const QString expression = QStringLiteral("sin(x) + 12 ? note");
        *row("function") << scheme << expression << 0 << QStringLiteral("function");
        *row("parens") << scheme << expression << 3 << QStringLiteral("parens");
        *row("variable") << scheme << expression << 4 << QStringLiteral("variable");
        *row("operator") << scheme << expression << 7 << QStringLiteral("operator");
        *row("number") << scheme << expression << 9 << QStringLiteral("number");
        *row("comment mark") << scheme << expression << 12 << QStringLiteral("comment");
        *row("comment text") << scheme << expression << 15 << QStringLiteral("comment");
        *row("separator") << scheme << QStringLiteral("max(1; 2)") << 5 << QStringLiteral("separator");
        *row("list brace") << scheme << QStringLiteral("{1; 2}") << 0 << QStringLiteral("list");
        *row("list close") << scheme << QStringLiteral("{1; 2}") << 5 << QStringLiteral("list");
        *row("function any case") << scheme << QStringLiteral("SIN(1)") << 1 << QStringLiteral("function");
        // sin² (x): the name stays a function, the exponent is a number.
        *row("squared function") << scheme << QString::fromUtf16(u"sin\u00B2(x)") << 0
                                 << QStringLiteral("function");
        *row("squared exponent") << scheme << QString::fromUtf16(u"sin\u00B2(x)") << 3
                                 << QStringLiteral("number");
        // Inside unit brackets numbers and operators take the unit colour.
        const QString units = QStringLiteral("2 + [3] + 4");
        *row("before brackets") << scheme << units << 0 << QStringLiteral("number");
        *row("bracket") << scheme << units << 4 << QStringLiteral("unit");
        *row("in brackets") << scheme << units << 5 << QStringLiteral("unit");
        *row("closing bracket") << scheme << units << 6 << QStringLiteral("unit");
        *row("after brackets") << scheme << units << 10 << QStringLiteral("number");
        *row("operator in brackets") << scheme << QStringLiteral("1 [3 * 4]") << 5 << QStringLiteral("unit");
        *row("unit name") << scheme << QStringLiteral("5 [m]") << 3 << QStringLiteral("unit");
        // Result lines.
        *row("result sign") << scheme << QStringLiteral("= 3") << 0 << QStringLiteral("operator");
        *row("result value") << scheme << QStringLiteral("= 3") << 2 << QStringLiteral("result");
        *row("result text") << scheme << QStringLiteral("=x + 1") << 3 << QStringLiteral("result");
    }
}

void TestSyntaxHighlighter::roleColors()
{
    QFETCH(QString, scheme);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, role);
    // Set before the Probe is made, since its constructor copies the options.
    settings->colorSchemeName = scheme;
    const QColor expected = themeColor(scheme, role);
    // Without this a role missing from the theme would be compared as black.
    QVERIFY(expected.isValid());

    Probe probe(text);
    // Highlighting must not alter the text, and the position in the row is valid only for the
    // unchanged string.
    QCOMPARE(probe.block().text(), text);
    // Names compare as "#rrggbb", so a difference in how the two QColor objects store their
    // components does not matter.
    QCOMPARE(colorAt(probe.block(), position).name(), expected.name());
}

void TestSyntaxHighlighter::userFunctionFromEvaluator()
{
    const QString scheme = QStringLiteral("One Dark");
    // Declared before the Probe and so destroyed after it; the highlighter keeps a pointer to this
    // evaluator while it is set.
    Evaluator session;
    session.definitions().setUserFunction(UserFunction(QStringLiteral("area"), {QStringLiteral("r")},
                                                       QStringLiteral("r^2")));
    Probe probe(QStringLiteral("area(2)"));
    // The function is defined in the session alone, so without that evaluator "area" is an unknown
    // name and is coloured as a variable, despite the parenthesis after it.
    QCOMPARE(colorAt(probe.block(), 0).name(), themeColor(scheme, QStringLiteral("variable")).name());
    // No rehighlight call follows, so setEvaluator itself has to refresh the formats for the
    // colour check below to pass.
    probe.highlighter->setEvaluator(&session);
    QCOMPARE(probe.highlighter->currentEvaluator(), &session);
    QCOMPARE(colorAt(probe.block(), 0).name(), themeColor(scheme, QStringLiteral("function")).name());
    // Null means falling back to the shared instance, not having no evaluator. That instance does
    // not know "area", so the name turns back into a variable.
    probe.highlighter->setEvaluator(nullptr);
    QCOMPARE(probe.highlighter->currentEvaluator(), Evaluator::instance(settingsNow()));
    QCOMPARE(colorAt(probe.block(), 0).name(), themeColor(scheme, QStringLiteral("variable")).name());
}

void TestSyntaxHighlighter::simplifiedExpressionLine()
{
    const QString scheme = QStringLiteral("One Dark");
    settings->digitGrouping = 1;
    // Indexes used below: "=" 0, "2" 2, "*" 4, "x" 6, the digits 1234 from 11 to 14, and 18 is the
    // blank between "?" and "c".
    Probe probe(QStringLiteral("= 2 * x + [1234] ? c"));
    QTextBlock block = probe.block();
    // Plain result line first.
    QCOMPARE(colorAt(block, 6).name(), themeColor(scheme, QStringLiteral("result")).name());
    // On a plain result line digits are grouped even inside the brackets: four digits give one
    // gap, after the 1.
    QCOMPARE(markLetterSpacing(block), QStringLiteral("= 2 * x + [1|234] ? c"));

    // The block takes ownership of the data object. A fresh object already marks the line as a
    // simplified expression, as its flag is only cleared further down. Setting user data does not
    // reformat the block, hence the explicit rehighlightBlock.
    block.setUserData(new SyntaxHighlightBlockData);
    probe.highlighter->rehighlightBlock(block);
    QCOMPARE(colorAt(block, 0).name(), themeColor(scheme, QStringLiteral("operator")).name());
    QCOMPARE(colorAt(block, 2).name(), themeColor(scheme, QStringLiteral("number")).name());
    QCOMPARE(colorAt(block, 4).name(), themeColor(scheme, QStringLiteral("operator")).name());
    QCOMPARE(colorAt(block, 6).name(), themeColor(scheme, QStringLiteral("variable")).name());
    QCOMPARE(colorAt(block, 11).name(), themeColor(scheme, QStringLiteral("unit")).name());
    QCOMPARE(colorAt(block, 13).name(), themeColor(scheme, QStringLiteral("unit")).name());
    // The blank after the question mark belongs to the comment, so it has the comment colour as
    // well.
    QCOMPARE(colorAt(block, 18).name(), themeColor(scheme, QStringLiteral("comment")).name());
    // Lines that show an expression get no digit grouping.
    QCOMPARE(markLetterSpacing(block), block.text());

    // The flag cleared: a plain result line again.
    static_cast<SyntaxHighlightBlockData *>(block.userData())->isSimplifiedExpression = false;
    // Writing a field of the user data sends no signal, so the block keeps its old formats until
    // it is highlighted again.
    probe.highlighter->rehighlightBlock(block);
    QCOMPARE(colorAt(block, 6).name(), themeColor(scheme, QStringLiteral("result")).name());
}

void TestSyntaxHighlighter::paletteFallback()
{
    // A custom scheme with a number colour only: every other role comes
    // from the application palette.
    settings->colorSchemeName = QStringLiteral("Custom");
    settings->customColorSchemeJson = QStringLiteral(
        "{\"$schema\": \"https://json-schema.org/draft/2020-12/schema\","
        " \"$id\": \"https://quarkulator.org/schemas/theme-v1.schema.json\","
        " \"name\": \"Sparse\", \"number\": \"#123456\"}");
    Probe probe(QStringLiteral("x + 1"));
    // A scheme counts as valid even when it leaves out nearly every role.
    QVERIFY(probe.highlighter->scheme().valid);
    const QPalette palette = QApplication::palette();
    // Here the colour objects themselves are compared, since the fallback is expected to hand on
    // the palette's own colour.
    QCOMPARE(colorAt(probe.block(), 0), palette.color(QPalette::Text));
    QCOMPARE(colorAt(probe.block(), 2), palette.color(QPalette::Text));
    QCOMPARE(colorAt(probe.block(), 4), QColor(0x12, 0x34, 0x56));
    // The sparse scheme has no background, so the edit keeps the application's base colour.
    QCOMPARE(probe.edit->palette().color(QPalette::Active, QPalette::Base), palette.color(QPalette::Base));

    // Back to a full scheme through applyBackground.
    settings->colorSchemeName = QStringLiteral("Terminal");
    // A change in Settings does not reach an existing highlighter by itself; the new snapshot has
    // to be passed in first, then applyBackground updates the edit's palette. After the two calls
    // the text is recoloured as well, with no rehighlight call in the test.
    probe.highlighter->setOptions(HighlightOptions::fromRecord(*settings));
    probe.highlighter->applyBackground();
    QCOMPARE(colorAt(probe.block(), 0).name(),
             themeColor(QStringLiteral("Terminal"), QStringLiteral("variable")).name());
    const QColor background = themeColor(QStringLiteral("Terminal"), QStringLiteral("background"));
    QCOMPARE(probe.edit->palette().color(QPalette::Active, QPalette::Base).name(), background.name());
    // The inactive group is set too, so the background stays the same when the window loses focus.
    QCOMPARE(probe.edit->palette().color(QPalette::Inactive, QPalette::Base).name(), background.name());
}

// With colouring off, every character takes the number colour, including names, operators and the
// comment. Letter-spaced grouping goes away with it: 1234567 would otherwise be marked as
// 1|234|567 at level 2.
void TestSyntaxHighlighter::highlightingOff()
{
    settings->syntaxHighlighting = false;
    settings->digitGrouping = 2;
    const QColor number = themeColor(QStringLiteral("One Dark"), QStringLiteral("number"));
    const QString text = QStringLiteral("sin(1234567) ? x");
    Probe probe(text);
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(colorAt(probe.block(), i).name(), number.name());
    QCOMPARE(markLetterSpacing(probe.block()), text);
}

void TestSyntaxHighlighter::emptyBlock()
{
    Probe probe(QStringLiteral("1\n\n2"));
    // The text makes three blocks, and the middle one is empty; the highlighter must leave it
    // without a single format range.
    const QTextBlock empty = probe.block().next();
    QCOMPARE(empty.text(), QString());
    QVERIFY(empty.layout()->formats().isEmpty());
}

void TestSyntaxHighlighter::letterSpacing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("integerPartOnly");
    QTest::addColumn<QString>("marked");

    // Decimal groups are those of Python's format(n, ","):
    // 1234567 -> "1,234,567", 123456 -> "123,456", 56789 -> "56,789".
    QTest::newRow("seven digits") << QStringLiteral("1234567") << true << QStringLiteral("1|234|567");
    // Groups are counted from the right, so a digit count divisible by three must not produce a
    // gap in front of the first digit.
    QTest::newRow("six digits") << QStringLiteral("123456") << true << QStringLiteral("123|456");
    QTest::newRow("three digits") << QStringLiteral("123") << true << QStringLiteral("123");
    QTest::newRow("two numbers") << QStringLiteral("1234 + 56789") << true
                                 << QStringLiteral("1|234 + 56|789");
    QTest::newRow("argument") << QStringLiteral("sin(1234)") << true << QStringLiteral("sin(1|234)");
    // Hexadecimal by four from the right: 1F 2A3B; binary 101 1011.
    QTest::newRow("hexadecimal") << QStringLiteral("0x1F2A3B") << true << QStringLiteral("0x1F|2A3B");
    // The prefix is not counted as digits: six hexadecimal digits split into 2 and 4, whether they
    // follow "0x" or "#".
    QTest::newRow("hash prefix") << QStringLiteral("#1F2A3B") << true << QStringLiteral("#1F|2A3B");
    QTest::newRow("binary") << QStringLiteral("0b1011011") << true << QStringLiteral("0b101|1011");
    // Octal digits go by three like decimals, not by four: seven digits give 1, 234 and 567.
    QTest::newRow("octal") << QStringLiteral("0o1234567") << true << QStringLiteral("0o1|234|567");
    // Each run between colons is grouped alone: 12, 34 and 56 need no gap,
    // where one run 123456 would get one after its 3.
    QTest::newRow("sexagesimal") << QStringLiteral("12:34:56") << true << QStringLiteral("12:34:56");
    // Fractions: integer part only, or both parts, the fraction from the left.
    QTest::newRow("fraction kept") << QStringLiteral("1234567.1234567") << true
                                   << QStringLiteral("1|234|567.1234567");
    // The fraction is counted from the point to the right, so the short group comes last: 123,
    // 456, 7. Counting from the right would give 1, 234, 567.
    QTest::newRow("fraction grouped") << QStringLiteral("1234567.1234567") << false
                                      << QStringLiteral("1|234|567.123|456|7");
    QTest::newRow("result line") << QStringLiteral("= 1234567") << true << QStringLiteral("= 1|234|567");
    // Numbers in a comment are plain text and get no gaps.
    QTest::newRow("comment") << QStringLiteral("1 ? 1234567") << true << QStringLiteral("1 ? 1234567");
}

void TestSyntaxHighlighter::letterSpacing()
{
    QFETCH(QString, text);
    QFETCH(bool, integerPartOnly);
    QFETCH(QString, marked);
    settings->digitGrouping = 1;
    settings->digitGroupingIntegerPartOnly = integerPartOnly;
    Probe probe(text);
    QCOMPARE(markLetterSpacing(probe.block()), marked);
    // The gaps are formats only; copying or evaluating the line must still see the digits as
    // typed.
    QCOMPARE(probe.block().text(), text);
}

void TestSyntaxHighlighter::spacingPercentage_data()
{
    QTest::addColumn<int>("level");
    // The column is qreal and the rows cast to it, because QFETCH requires the exact type of the
    // column.
    QTest::addColumn<qreal>("spacing");
    // The values rise by 40 per level above the normal 100 percent: 140, 180, 220.
    QTest::newRow("small") << 1 << qreal(140);
    QTest::newRow("medium") << 2 << qreal(180);
    QTest::newRow("large") << 3 << qreal(220);
}

void TestSyntaxHighlighter::spacingPercentage()
{
    QFETCH(int, level);
    QFETCH(qreal, spacing);
    settings->digitGrouping = level;
    Probe probe(QStringLiteral("= 1234567"));
    const QTextBlock block = probe.block();
    // In "= 1234567" the digits start at 2, so the gaps of 1|234|567 belong to the characters at 2
    // and 5.
    for (const int position : {2, 5}) {
        const QTextCharFormat format = formatAt(block, position);
        // The type matters as much as the number: with absolute spacing 140 would mean pixels, not
        // percent.
        QCOMPARE(format.fontLetterSpacingType(), QFont::PercentageSpacing);
        QCOMPARE(format.fontLetterSpacing(), spacing);
        // The colour of the character stays.
        QCOMPARE(format.foreground().color().name(),
                 themeColor(QStringLiteral("One Dark"), QStringLiteral("result")).name());
    }
    QVERIFY(!formatAt(block, 3).hasProperty(QTextFormat::FontLetterSpacing));
    // The last digit ends the number and must not push away what follows it.
    QVERIFY(!formatAt(block, 8).hasProperty(QTextFormat::FontLetterSpacing));
}

void TestSyntaxHighlighter::separatorGrouping_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("integerPartOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("comma") << 5 << true << QStringLiteral("1234567.5") << QStringLiteral("1,234,567.5");
    QTest::newRow("space") << 9 << true << QStringLiteral("1234567") << QStringLiteral("1 234 567");
    // With a decimal comma the dot is the group separator, and the two digits after the comma stay
    // as they are.
    QTest::newRow("dot") << 7 << true << QStringLiteral("1234567,25") << QStringLiteral("1.234.567,25");
    QTest::newRow("underscore") << 11 << true << QStringLiteral("1234567") << QStringLiteral("1_234_567");
    // Indian grouping: 12,34,567.
    QTest::newRow("indian") << 15 << true << QStringLiteral("1234567") << QStringLiteral("12,34,567");
    // A style without a group separator leaves the digits alone even when input grouping is
    // switched on.
    QTest::newRow("plain style") << 1 << true << QStringLiteral("1234567") << QStringLiteral("1234567");
    QTest::newRow("fraction grouped") << 6 << false << QStringLiteral("1234567.1234567")
                                      << QStringLiteral("1,234,567.123,456,7");
    QTest::newRow("fraction kept") << 6 << true << QStringLiteral("1234567.1234567")
                                   << QStringLiteral("1,234,567.1234567");
    // The style's separator is also used for hexadecimal digits, but in groups of four.
    QTest::newRow("hexadecimal") << 5 << true << QStringLiteral("0x1F2A3B") << QStringLiteral("0x1F,2A3B");
    QTest::newRow("hash") << 5 << true << QStringLiteral("#1F2A3B") << QStringLiteral("#1F,2A3B");
    QTest::newRow("two numbers") << 5 << true << QStringLiteral("1234 + 56789")
                                 << QStringLiteral("1,234 + 56,789");
    // Groupings typed by the user stay as typed.
    QTest::newRow("typed thousands") << 5 << true << QStringLiteral("1,234") << QStringLiteral("1,234");
    QTest::newRow("typed blanks") << 9 << true << QStringLiteral("1 234") << QStringLiteral("1 234");
    QTest::newRow("typed underscore") << 11 << true << QStringLiteral("1_234_567")
                                      << QStringLiteral("1_234_567");
    QTest::newRow("typed hexadecimal") << 5 << true << QStringLiteral("0x1F,2A3B")
                                       << QStringLiteral("0x1F,2A3B");
    // The exponent ends the integer part: grouping counts from the "e" to the left, giving
    // 1,234,567.
    QTest::newRow("exponent") << 5 << true << QStringLiteral("1234567e3") << QStringLiteral("1,234,567e3");
    // One typed separator turns grouping off for the whole number; otherwise the leading 1234
    // would be shown as 1,234.
    QTest::newRow("typed full grouping") << 5 << true << QStringLiteral("1234,567,890")
                                         << QStringLiteral("1234,567,890");
    // A blank counts as typed grouping even though the chosen style separates with a comma; the
    // underscore row below checks the same.
    QTest::newRow("typed blank") << 5 << true << QStringLiteral("1234 567") << QStringLiteral("1234 567");
    QTest::newRow("typed underscore, comma style") << 5 << true << QStringLiteral("1234_567")
                                                   << QStringLiteral("1234_567");
    // The superscript is not one of the digits. If it were counted, the group of three would start
    // one place later and show 12,34².
    QTest::newRow("superscript exponent") << 5 << true << QString::fromUtf16(u"1234\u00B2")
                                          << QString::fromUtf16(u"1,234\u00B2");
}

void TestSyntaxHighlighter::separatorGrouping()
{
    QFETCH(int, style);
    QFETCH(bool, integerPartOnly);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    settings->numberFormatStyle = style;
    settings->applyNumberFormatStyle();
    settings->digitGroupingIntegerPartOnly = integerPartOnly;
    settings->inputDigitGrouping = true;
    // The second argument permits separator grouping; inputDigitGrouping alone is not enough, as
    // separatorGroupingNeedsPermission shows.
    Probe probe(text, true);
    QCOMPARE(markSeparators(probe.block()), shown);
    // The document keeps the typed text, so the separators cannot end up in what is read back from
    // the edit.
    QCOMPARE(probe.edit->toPlainText(), text);

    // Separator grouping does not depend on syntax colouring.
    settings->syntaxHighlighting = false;
    // Unlike letter-spaced grouping, which highlightingOff shows disappearing, the separators have
    // to survive this change.
    probe.highlighter->setOptions(HighlightOptions::fromRecord(*settings));
    probe.highlighter->rehighlight();
    QCOMPARE(markSeparators(probe.block()), shown);
}

void TestSyntaxHighlighter::separatorWidth()
{
    settings->numberFormatStyle = Settings::CommaDot;
    settings->applyNumberFormatStyle();
    settings->inputDigitGrouping = true;
    // The largest letter-spacing level is switched on as well, so the checks below also show that
    // the separator's absolute width takes the place of the percentage.
    settings->digitGrouping = 3;
    Probe probe(QStringLiteral("1234567.5"), true);
    // The gap has to be exactly as wide as the separator in the document's font, so the character
    // fits between the digits.
    const qreal width =
        QFontMetricsF(probe.edit->document()->defaultFont()).horizontalAdvance(QStringLiteral(","));
    QVERIFY(width > 0);
    // Positions 0 and 3 hold the 1 and the 4 of 1,234,567.5, the characters that a separator
    // follows.
    for (const int position : {0, 3}) {
        const QTextCharFormat format = formatAt(probe.block(), position);
        QCOMPARE(format.fontLetterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(format.fontLetterSpacing(), width);
        QCOMPARE(format.property(QTextFormat::UserProperty).toString(), QStringLiteral(","));
    }
}

// Both conditions are tried alone: first the setting without the constructor's permission, then
// the permission without the setting. In either case the digits stay ungrouped.
void TestSyntaxHighlighter::separatorGroupingNeedsPermission()
{
    settings->numberFormatStyle = Settings::CommaDot;
    settings->applyNumberFormatStyle();
    settings->inputDigitGrouping = true;
    Probe display(QStringLiteral("1234567"), false);
    QCOMPARE(markSeparators(display.block()), QStringLiteral("1234567"));

    settings->inputDigitGrouping = false;
    Probe editor(QStringLiteral("1234567"), true);
    QCOMPARE(markSeparators(editor.block()), QStringLiteral("1234567"));
}

void TestSyntaxHighlighter::htmlHead_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("text");
    QTest::newRow("one dark") << QStringLiteral("One Dark") << QStringLiteral("1 + 2\n= 3");
    QTest::newRow("terminal") << QStringLiteral("Terminal") << QStringLiteral("x");
    // The head must carry the background even when there is no text to colour.
    QTest::newRow("empty document") << QStringLiteral("Terminal") << QString();
}

void TestSyntaxHighlighter::htmlHead()
{
    QFETCH(QString, scheme);
    QFETCH(QString, text);
    settings->colorSchemeName = scheme;
    Probe probe(text);
    const QString html = probe.highlighter->asHtml();
    const QString background = themeColor(scheme, QStringLiteral("background")).name();
    // The match is exact, blanks included, so a change to the spacing in asHtml's output has to be
    // repeated here.
    const QString style = QStringLiteral("<head> <style> body {background-color: %1;}</style>").arg(background);
    QVERIFY2(html.contains(style), qPrintable(html));
    // The style has to stand inside the head. If the closing tag were absent, indexOf would return
    // -1 and the check would fail too.
    QVERIFY(html.indexOf(style) < html.indexOf(QLatin1String("</head>")));
}

void TestSyntaxHighlighter::htmlKeepsColors()
{
    const QString scheme = QStringLiteral("One Dark");
    Probe probe(QStringLiteral("1 + x\n= 3"));
    // Lower case on both sides: QColor::name() returns lower-case hex digits, and the search
    // strings are written that way.
    const QString html = probe.highlighter->asHtml().toLower();
    // The two lines supply one sample for each role: 1, +, x and the 3 after the equals sign.
    for (const char *role : {"number", "operator", "variable", "result"}) {
        const QString color = themeColor(scheme, QLatin1String(role)).name();
        QVERIFY2(html.contains(QStringLiteral("color:") + color), role);
    }
    // Each block carries the background and keeps its lines unbroken.
    const QString background = themeColor(scheme, QStringLiteral("background")).name();
    QVERIFY(html.contains(QStringLiteral("background-color:") + background));
    QVERIFY(html.contains(QStringLiteral("white-space: pre")));
    // The source document is left as it was.
    QCOMPARE(probe.edit->toPlainText(), QStringLiteral("1 + x\n= 3"));
}

void TestSyntaxHighlighter::grabShowsNumberColor()
{
    const QString scheme = QStringLiteral("One Dark");
    const QColor number = themeColor(scheme, QStringLiteral("number"));
    const QColor background = themeColor(scheme, QStringLiteral("background"));
    const QColor variable = themeColor(scheme, QStringLiteral("variable"));
    Probe probe(QStringLiteral("8888"));
    // Large bold digits leave areas of solid colour; in small text most glyph pixels would be
    // blends with the background. A pixel size keeps this independent of the screen's resolution.
    QFont font = probe.edit->font();
    font.setPixelSize(48);
    font.setBold(true);
    probe.edit->setFont(font);
    probe.edit->resize(400, 120);
    // grab() renders the edit without its being shown on screen, through the same painting that a
    // visible widget uses.
    const QImage image = probe.edit->grab().toImage();

    // Allows a difference of 8 per channel for rounding while drawing, yet rejects the stronger
    // blends at glyph edges.
    const auto near = [](QColor a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8
            && qAbs(a.blue() - b.blue()) <= 8;
    };
    int numberPixels = 0;
    int backgroundPixels = 0;
    int variablePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The bool adds 0 or 1, so each counter ends as the number of matching pixels.
            numberPixels += near(pixel, number);
            backgroundPixels += near(pixel, background);
            variablePixels += near(pixel, variable);
        }
    }
    QVERIFY2(numberPixels > 20, qPrintable(QString::number(numberPixels)));
    // Measured against the image and not 400 by 120, since a high-resolution display gives a
    // larger image. At a ratio of 1 the limit is 12000 of 48000 pixels.
    QVERIFY(backgroundPixels > image.width() * image.height() / 4);
    // Digits drawn in another role's colour would show up here. This needs a theme whose variable
    // colour is clearly apart from the number and background colours and their blends.
    QCOMPARE(variablePixels, 0);
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it, as the next line does.
QUARK_TEST_MAIN(TestSyntaxHighlighter)
#include "tst_syntaxhighlighter.moc"
