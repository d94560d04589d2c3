#include "editorstyle.h"

#include "appearance/colorutils.h"

#include <QStringList>

#include <initializer_list>

namespace {

// Lightening or darkening of the scheme background for the editor field.
constexpr int BackgroundShadeFactor = 115;

// A template: a line break, the selector line and closing brace indented by
// 12 blanks, each declaration by 16, every line ended, 8 blanks at the end.
QString styleTemplate(std::initializer_list<const char *> declarations)
{
    const QString selectorIndent(12, QLatin1Char(' '));
    const QString declarationIndent(16, QLatin1Char(' '));
    QString sheet = QStringLiteral("\n") + selectorIndent + QStringLiteral("QPlainTextEdit {\n");
    for (const char *declaration : declarations)
        sheet += declarationIndent + QLatin1String(declaration) + QLatin1Char('\n');
    sheet += selectorIndent + QStringLiteral("}\n") + QString(8, QLatin1Char(' '));
    return sheet;
}

// %1 background, %2 text, %3 border colour; %4 radius, %5..%8 margins,
// %9 %10 padding, %11 border width.
const QString &modernTemplate()
{
    static const QString sheet = styleTemplate({
        "background-color: %1;",
        "color: %2;",
        "border: %11px solid %3;",
        "border-radius: %4px;",
        "margin: %5px %6px %7px %8px;",
        "padding: %9px %10px;",
    });
    return sheet;
}

// %1 background, %2 text, %3 border colour; %4 top border width, %5
// horizontal padding, %6 bottom padding, %7 top padding.
const QString &classicTemplate()
{
    static const QString sheet = styleTemplate({
        "background-color: %1;",
        "color: %2;",
        "border: 0;",
        "border-top: %4px solid %3;",
        "border-radius: 0;",
        "margin: 0;",
        "padding: %7px %5px %6px;",
    });
    return sheet;
}

// The template with its colours, then its numbers one at a time, lowest
// placeholder first.
QString fillTemplate(const QString &sheet, const EditorStyleColors &colors, std::initializer_list<int> numbers)
{
    QString filled = sheet.arg(colors.editorBackground.name(), colors.caret.name(), colors.border);
    for (int number : numbers)
        filled = filled.arg(number);
    return filled;
}

} // namespace

EditorStyleColors deriveEditorStyleColors(const EditorStyleInput &input)
{
    EditorStyleColors colors;
    const QColor &background = input.schemeBackground;
    const QColor accent = ColorUtils::accentColor(background);
    colors.caret = input.frameColor.isValid() ? input.frameColor
                   : accent.isValid()         ? accent
                                              : input.fallbackText;
    if (input.backgroundColor.isValid())
        colors.editorBackground = input.backgroundColor;
    else if (background.lightnessF() < 0.5)
        colors.editorBackground = background.lighter(BackgroundShadeFactor);
    else
        colors.editorBackground = background.darker(BackgroundShadeFactor);
    if (input.windowColor.isValid())
        colors.window = input.windowColor;
    else
        colors.window = input.classic ? background : colors.editorBackground;
    if (input.highlightFrame)
        colors.border = colors.caret.name();
    else
        colors.border = input.classic ? colors.editorBackground.name() : QStringLiteral("transparent");
    return colors;
}

QString editorStyleSheet(const EditorStyleColors &colors, bool classic, bool highlightFrame)
{
    if (!classic)
        return fillTemplate(modernTemplate(), colors, {8, 4, 8, 8, 8, 6, 6, 2});
    const int topBorder = highlightFrame ? 2 : 1;
    const int topPadding = highlightFrame ? 4 : 5;
    return fillTemplate(classicTemplate(), colors, {topBorder, 6, 4, topPadding});
}

QString editorViewportStyleSheet()
{
    return QStringLiteral("QWidget#editorViewport { background: transparent; }");
}
