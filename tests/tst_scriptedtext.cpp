// Scripted text: the character table, the runs and the HTML form, checked
// against the code points of the Unicode superscript and subscript blocks.
#include "testhelper.h"

#include "text/scriptedtext.h"

using Runs = QList<ScriptRun>;

namespace {
QString u16(const char16_t *text)
{
    return QString::fromUtf16(text);
}
} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once for each row
// added there, so renaming one of a pair means renaming both.
class TestScriptedText : public QObject
{
    Q_OBJECT

private slots:
    void decompose_data();
    void decompose();
    void makeText_data();
    void makeText();
    void html_data();
    void html();
};

// The rows show the meaning of kind: 1 for a superscript, 2 for a subscript and 0 for a character
// that is not moved. The int() casts are needed because a char streamed into an int column has the
// wrong type for it.
void TestScriptedText::decompose_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("kind");

    // Superscripts: Latin-1 ¹²³, then U+2070..U+207F.
    QTest::newRow("sup one") << 0x00B9 << int('1') << 1;
    QTest::newRow("sup two") << 0x00B2 << int('2') << 1;
    QTest::newRow("sup three") << 0x00B3 << int('3') << 1;
    QTest::newRow("sup zero") << 0x2070 << int('0') << 1;
    QTest::newRow("sup i") << 0x2071 << int('i') << 1;
    QTest::newRow("sup four") << 0x2074 << int('4') << 1;
    QTest::newRow("sup seven") << 0x2077 << int('7') << 1;
    QTest::newRow("sup nine") << 0x2079 << int('9') << 1;
    QTest::newRow("sup plus") << 0x207A << int('+') << 1;
    // The raised and lowered minus become the minus sign U+2212, not the ASCII hyphen, whereas
    // plus, equals and the parentheses become their ASCII forms.
    QTest::newRow("sup minus") << 0x207B << 0x2212 << 1;
    QTest::newRow("sup equals") << 0x207C << int('=') << 1;
    QTest::newRow("sup left paren") << 0x207D << int('(') << 1;
    QTest::newRow("sup right paren") << 0x207E << int(')') << 1;
    QTest::newRow("sup n") << 0x207F << int('n') << 1;
    // Subscripts U+2080..U+209C, and the four from the phonetic extensions.
    QTest::newRow("sub zero") << 0x2080 << int('0') << 2;
    QTest::newRow("sub five") << 0x2085 << int('5') << 2;
    QTest::newRow("sub nine") << 0x2089 << int('9') << 2;
    QTest::newRow("sub plus") << 0x208A << int('+') << 2;
    QTest::newRow("sub minus") << 0x208B << 0x2212 << 2;
    QTest::newRow("sub equals") << 0x208C << int('=') << 2;
    QTest::newRow("sub left paren") << 0x208D << int('(') << 2;
    QTest::newRow("sub right paren") << 0x208E << int(')') << 2;
    QTest::newRow("sub a") << 0x2090 << int('a') << 2;
    QTest::newRow("sub e") << 0x2091 << int('e') << 2;
    QTest::newRow("sub o") << 0x2092 << int('o') << 2;
    QTest::newRow("sub x") << 0x2093 << int('x') << 2;
    QTest::newRow("sub h") << 0x2095 << int('h') << 2;
    QTest::newRow("sub k") << 0x2096 << int('k') << 2;
    QTest::newRow("sub l") << 0x2097 << int('l') << 2;
    QTest::newRow("sub m") << 0x2098 << int('m') << 2;
    QTest::newRow("sub n") << 0x2099 << int('n') << 2;
    QTest::newRow("sub p") << 0x209A << int('p') << 2;
    QTest::newRow("sub s") << 0x209B << int('s') << 2;
    QTest::newRow("sub t") << 0x209C << int('t') << 2;
    QTest::newRow("sub i") << 0x1D62 << int('i') << 2;
    QTest::newRow("sub r") << 0x1D63 << int('r') << 2;
    QTest::newRow("sub u") << 0x1D64 << int('u') << 2;
    QTest::newRow("sub v") << 0x1D65 << int('v') << 2;
    QTest::newRow("sub j") << 0x2C7C << int('j') << 2;
    // Replaced without moving.
    QTest::newRow("lunate epsilon") << 0x03F5 << 0x03B5 << 0;
    QTest::newRow("h bar") << 0x210F << 0x0127 << 0;
    QTest::newRow("ohm sign") << 0x2126 << 0x03A9 << 0;
    // Unassigned code points inside the blocks and ordinary characters.
    QTest::newRow("U+2072") << 0x2072 << 0x2072 << 0;
    QTest::newRow("U+2073") << 0x2073 << 0x2073 << 0;
    // U+2094 sits between characters that are converted, U+2093 and U+2095, yet comes back
    // unchanged, so the block cannot be treated as one unbroken range.
    QTest::newRow("U+2094 schwa") << 0x2094 << 0x2094 << 0;
    QTest::newRow("letter") << int('m') << int('m') << 0;
    QTest::newRow("digit") << int('3') << int('3') << 0;
    QTest::newRow("minus sign") << 0x2212 << 0x2212 << 0;
    QTest::newRow("modifier h") << 0x02B0 << 0x02B0 << 0;
}

// An input goes through one char16_t, so a row can test a single UTF-16 unit; a code point above
// U+FFFF would be truncated.
void TestScriptedText::decompose()
{
    QFETCH(int, input);
    QFETCH(int, base);
    QFETCH(int, kind);
    const ScriptCharacter d = decomposeScriptCharacter(QChar(char16_t(input)));
    QCOMPARE(int(d.base.unicode()), base);
    QCOMPARE(d.kind, kind);
}

// A run is start, length and kind, counted in the converted text. For m⁻³ the text is "m−3" and
// the run {1, 2, 1}: two characters from index 1, raised.
void TestScriptedText::makeText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Runs>("runs");

    QTest::newRow("a sub 0") << u16(u"a\u2080") << u16(u"a0") << Runs{{1, 1, 2}};
    QTest::newRow("m sup -3") << u16(u"m\u207B\u00B3") << u16(u"m\u22123") << Runs{{1, 2, 1}};
    // Neighbouring scripts of different kinds stay separate runs, even with no ordinary character
    // between them.
    QTest::newRow("sup then sub") << u16(u"x\u00B2\u2081") << u16(u"x21")
                                  << Runs{{1, 1, 1}, {2, 1, 2}};
    QTest::newRow("plain") << u16(u"kg<&") << u16(u"kg<&") << Runs{};
    QTest::newRow("empty") << QString() << QString() << Runs{};
    // The character is replaced but has kind 0, so the text changes and no run is made.
    QTest::newRow("h bar") << u16(u"\u210F") << u16(u"\u0127") << Runs{};
    // In the converted text m, 2, · and s take indexes 0 to 3, so the second run starts at 4 and
    // covers the minus and the 1.
    QTest::newRow("two runs apart") << u16(u"m\u00B2\u00B7s\u207B\u00B9")
                                    << u16(u"m2\u00B7s\u22121") << Runs{{1, 1, 1}, {4, 2, 1}};
    QTest::newRow("leading subscripts") << u16(u"\u2081\u2082x") << u16(u"12x")
                                        << Runs{{0, 2, 2}};
    QTest::newRow("sub sup sub") << u16(u"\u2081\u00B9\u2081") << u16(u"111")
                                 << Runs{{0, 1, 2}, {1, 1, 1}, {2, 1, 2}};
    // A character outside the BMP passes through as its two UTF-16 units.
    QTest::newRow("surrogate pair") << u16(u"\U0001D400\u00B2") << u16(u"\U0001D4002")
                                    << Runs{{2, 1, 1}};
}

// The sizes are compared before the loop because a failed QCOMPARE leaves the function, which
// keeps at(i) within both lists.
void TestScriptedText::makeText()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(Runs, runs);
    const ScriptedText scripted = makeScriptedText(input);
    QCOMPARE(scripted.text, text);
    QCOMPARE(scripted.runs.size(), runs.size());
    for (int i = 0; i < runs.size(); ++i) {
        QCOMPARE(scripted.runs.at(i).start, runs.at(i).start);
        QCOMPARE(scripted.runs.at(i).length, runs.at(i).length);
        QCOMPARE(scripted.runs.at(i).kind, runs.at(i).kind);
    }
}

void TestScriptedText::html_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("html");

    QTest::newRow("a sub 0") << u16(u"a\u2080") << u16(u"a<sub>0</sub>");
    QTest::newRow("m sup -3") << u16(u"m\u207B\u00B3") << u16(u"m<sup>\u22123</sup>");
    QTest::newRow("sup then sub") << u16(u"x\u00B2\u2081") << u16(u"x<sup>2</sup><sub>1</sub>");
    QTest::newRow("escaped") << u16(u"<&") << u16(u"&lt;&amp;");
    // The run starts at index 3 of the plain text, but "a&lt;b" before it is six characters long,
    // so run positions cannot be applied to text that is already escaped.
    QTest::newRow("escaped around a run") << u16(u"a<b\u2081&\"")
                                          << u16(u"a&lt;b<sub>1</sub>&amp;&quot;");
    // Three neighbouring superscripts share one pair of tags.
    QTest::newRow("bracketed run") << u16(u"\u207D\u207A\u207E") << u16(u"<sup>(+)</sup>");
    QTest::newRow("h bar") << u16(u"\u210F") << u16(u"\u0127");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("units") << u16(u"J\u00B7s\u207B\u00B9\u00B7mol\u207B\u00B9")
                           << u16(u"J\u00B7s<sup>\u22121</sup>\u00B7mol<sup>\u22121</sup>");
}

void TestScriptedText::html()
{
    QFETCH(QString, input);
    QFETCH(QString, html);
    QCOMPARE(scriptedTextToHtml(input), html);
}

// The moc output has to be included after the class, since a Q_OBJECT class defined in a source
// file gets its meta-object from there.
QUARK_TEST_GUILESS_MAIN(TestScriptedText)
#include "tst_scriptedtext.moc"
