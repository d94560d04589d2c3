// Scripted text: the character table and the two builders.
#include "scriptedtext.h"

#include "glyphs.h"

// Looks up one UTF-16 unit in three steps: the scattered code points in the switch, then the two
// contiguous digit blocks, then the unit itself. Half of a surrogate pair matches nothing and
// passes through unchanged, so pairs survive.
ScriptCharacter decomposeScriptCharacter(QChar ch)
{
    const auto raised = [](char16_t base) { return ScriptCharacter{QChar(base), ScriptCharacter::Superscript}; };
    const auto lowered = [](char16_t base) { return ScriptCharacter{QChar(base), ScriptCharacter::Subscript}; };
    // Kind stays Ordinary although the base differs from the input, so such a character is swapped
    // in the text without opening a run.
    const auto replaced = [](char16_t base) { return ScriptCharacter{QChar(base), ScriptCharacter::Ordinary}; };

    const char16_t u = ch.unicode();
    switch (u) {
    case Glyph::superscriptOne: return raised(u'1');
    case Glyph::superscriptTwo: return raised(u'2');
    case Glyph::superscriptThree: return raised(u'3');
    case Glyph::superscriptZero: return raised(u'0');
    case 0x2071: return raised(u'i');
    case Glyph::superscriptPlus: return raised(u'+');
    case Glyph::superscriptMinus: return raised(Glyph::minusSign);
    case 0x207C: return raised(u'=');
    case 0x207D: return raised(u'(');
    case 0x207E: return raised(u')');
    case Glyph::superscriptN: return raised(u'n');
    case 0x208A: return lowered(u'+');
    case Glyph::subscriptMinus: return lowered(Glyph::minusSign);
    case 0x208C: return lowered(u'=');
    case 0x208D: return lowered(u'(');
    case 0x208E: return lowered(u')');
    case 0x2090: return lowered(u'a');
    case 0x2091: return lowered(u'e');
    case 0x2092: return lowered(u'o');
    case 0x2093: return lowered(u'x');
    case 0x2095: return lowered(u'h');
    case 0x2096: return lowered(u'k');
    case 0x2097: return lowered(u'l');
    case 0x2098: return lowered(u'm');
    case 0x2099: return lowered(u'n');
    case 0x209A: return lowered(u'p');
    case 0x209B: return lowered(u's');
    case 0x209C: return lowered(u't');
    case 0x1D62: return lowered(u'i');
    case 0x1D63: return lowered(u'r');
    case 0x1D64: return lowered(u'u');
    case 0x1D65: return lowered(u'v');
    case 0x2C7C: return lowered(u'j');
    case 0x03F5: return replaced(0x03B5);
    case 0x210F: return replaced(0x0127);
    case Glyph::ohmSign: return replaced(0x03A9);
    default: break;
    }
    // Four to nine are contiguous, so 0x2077 gives u'4' + 3 = u'7'; zero to three have cases of
    // their own above.
    if (u >= 0x2074 && u <= 0x2079)
        return raised(char16_t(u'4' + (u - 0x2074)));
    // All ten subscript digits are contiguous: 0x2083 gives u'0' + 3 = u'3'.
    if (u >= 0x2080 && u <= 0x2089)
        return lowered(char16_t(u'0' + (u - 0x2080)));
    return ScriptCharacter{ch, ScriptCharacter::Ordinary};
}

// Appends one base for each input unit, so an offset in the result is also the offset in the
// input.
ScriptedText makeScriptedText(const QString &text)
{
    ScriptedText result;
    result.text.reserve(text.size());
    for (const QChar c : text) {
        const ScriptCharacter d = decomposeScriptCharacter(c);
        const int p = int(result.text.size());
        result.text.append(d.base);
        if (d.kind == ScriptCharacter::Ordinary)
            continue;
        // Grows the last run only when it has the same kind and ends exactly at p. For "m⁻³" the
        // minus opens {1, 1} and the three at 2 makes it {1, 2}; for "x²y³" the three at 3 misses
        // the run ending at 2 and opens its own.
        if (!result.runs.isEmpty() && result.runs.last().kind == d.kind
            && result.runs.last().start + result.runs.last().length == p)
            ++result.runs.last().length;
        else
            result.runs.append(ScriptRun{p, 1, d.kind});
    }
    Q_ASSERT(result.text.size() == text.size());
    return result;
}

// Walks the runs in order, writing the gap before each run, the run in its tag, and last the tail.
// Each piece is escaped after it is cut out, because run offsets count plain characters and
// escaping first would shift them ("<" becomes four characters).
QString scriptedTextToHtml(const QString &text)
{
    const ScriptedText scripted = makeScriptedText(text);
    QString html;
    int position = 0;
    for (const ScriptRun &run : scripted.runs) {
        Q_ASSERT(run.start >= position && run.length > 0);
        const QLatin1String tag(run.kind == ScriptCharacter::Superscript ? "sup" : "sub");
        // Empty when a run starts where the last one ended, as with a superscript directly
        // followed by a subscript.
        html += scripted.text.mid(position, run.start - position).toHtmlEscaped();
        html += QLatin1Char('<') + tag + QLatin1Char('>');
        html += scripted.text.mid(run.start, run.length).toHtmlEscaped();
        html += QLatin1String("</") + tag + QLatin1Char('>');
        position = run.start + run.length;
    }
    // Without runs position is still 0, and this is the whole text.
    html += scripted.text.mid(position).toHtmlEscaped();
    return html;
}
