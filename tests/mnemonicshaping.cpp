// The shaping probe of the translation check (tools/check_translations.py):
// for each text that marks a mnemonic with '&', whether the mnemonic's
// underline changes how the text is drawn.
//
// Qt draws a mnemonic as its menus and buttons draw any text with
// Qt::TextShowMnemonic: every '&' is taken out, "&&" stands for one '&', and
// the character after a single '&' gets an underline format range of one
// character in the text's layout. The layout shapes each run of one format
// on its own, so the underlined character is no longer shaped together with
// its neighbours: where a script joins its letters (Arabic, Persian), builds
// a syllable from a consonant and its signs (Devanagari, Bengali) or the
// font makes a ligature of two letters, the underlined text shows other
// glyphs than the plain one. The probe lays each text out twice in the
// application's default font, once plain and once with those underline
// ranges, and compares the glyphs of the two layouts (QTextLayout::glyphRuns:
// the font, the glyph indexes and their positions). "The same" means the
// underline leaves every letter as the plain text draws it.
//
// Kerning is off in both layouts: Qt drops the kerning on either side of any
// underlined character, in every script and in the English texts alike, and
// that moves a letter by a fraction of a pixel without changing its form.
//
// Input on stdin, UTF-8, one text a line: "ltr" or "rtl" (the direction of
// the interface the text is shown in), a tab, then the text with backslash,
// line feed and tab written as "\\", "\n" and "\t". Output on stdout, a line
// for each: "same", "changed", "nofont" (a character of the text has no glyph
// in any installed font, so that its shaping cannot be judged) or "nomark"
// (the text marks no mnemonic). Exit status 0, or 2 on a line of another form.
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>

namespace {

// One glyph as drawn: its font, its index in that font and its position in
// 1/64 pixel.
using DrawnGlyph = std::tuple<QString, quint32, qint64, qint64>;

// A text as Qt draws it with its mnemonics shown: the characters without the
// marks, and the positions of the underlined ones.
struct MarkedText {
    QString plain;
    QList<int> underlined;
};

// Qt's reading of the marks (qt_format_text): '&' is dropped, "&&" gives
// one '&', and any other character after a single '&' is underlined.
MarkedText readMarks(const QString &text)
{
    MarkedText marked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            marked.plain += text.at(i);
            continue;
        }
        if (++i == text.size())
            break;
        if (text.at(i) != u'&')
            marked.underlined << int(marked.plain.size());
        marked.plain += text.at(i);
    }
    return marked;
}

// The glyphs of the text laid out in the font and direction, with the given
// characters underlined; every line of the text is laid out, as a label does.
QList<DrawnGlyph> drawnGlyphs(const QString &text, const QFont &font, Qt::LayoutDirection direction,
                              const QList<int> &underlined)
{
    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> ranges;
    for (int at : underlined) {
        QTextLayout::FormatRange range;
        range.start = at;
        range.length = 1;
        range.format.setFontUnderline(true);
        ranges << range;
    }
    layout.setFormats(ranges);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e6);
    layout.endLayout();

    QList<DrawnGlyph> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.append({family, indexes.at(i), std::llround(positions.at(i).x() * 64),
                           std::llround(positions.at(i).y() * 64)});
    }
    // Runs split at the underline come in an order of their own.
    std::sort(glyphs.begin(), glyphs.end());
    return glyphs;
}

// The verdict on one text shown in the direction.
QString verdict(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    const MarkedText marked = readMarks(text);
    if (marked.underlined.isEmpty())
        return QStringLiteral("nomark");
    const QList<DrawnGlyph> plain = drawnGlyphs(marked.plain, font, direction, {});
    if (std::any_of(plain.cbegin(), plain.cend(), [](const DrawnGlyph &g) { return std::get<1>(g) == 0; }))
        return QStringLiteral("nofont");
    return plain == drawnGlyphs(marked.plain, font, direction, marked.underlined) ? QStringLiteral("same")
                                                                                  : QStringLiteral("changed");
}

// A line's text with its escapes resolved; nothing for a stray backslash.
std::optional<QString> unescaped(QStringView escaped)
{
    QString text;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) != u'\\') {
            text += escaped.at(i);
            continue;
        }
        if (++i == escaped.size())
            return std::nullopt;
        switch (escaped.at(i).unicode()) {
        case u'\\': text += u'\\'; break;
        case u'n': text += u'\n'; break;
        case u't': text += u'\t'; break;
        default: return std::nullopt;
        }
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    // Laying out text needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFont font = QGuiApplication::font();
    font.setKerning(false);

    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (qsizetype number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(u'\t');
        const QStringView direction = QStringView(line).left(tab);
        const std::optional<QString> text = tab < 0 ? std::nullopt : unescaped(QStringView(line).mid(tab + 1));
        if (!text || (direction != u"ltr" && direction != u"rtl")) {
            out.flush();
            std::fprintf(stderr, "line %lld: not a direction, a tab and an escaped text\n",
                         static_cast<long long>(number));
            return 2;
        }
        out << verdict(*text, font, direction == u"rtl" ? Qt::RightToLeft : Qt::LeftToRight) << '\n';
    }
    return 0;
}
