// Syntax highlighter, first form: it follows the colour scheme for the
// background and exports HTML, but colours no tokens yet.
#include "syntaxhighlighter.h"

#include "evaluator.h"
#include "settings.h"
#include <QPlainTextEdit>
#include <QTextDocument>

SyntaxHighlighter::SyntaxHighlighter(QPlainTextEdit *edit, bool groupDigitsAllowed)
    : QSyntaxHighlighter(edit), evaluator(Evaluator::instance()),
      groupDigitsAllowed(groupDigitsAllowed)
{
    Q_ASSERT(edit);
    setDocument(edit->document());
    loadColorScheme();
    putBackgroundIntoPalette();
    rehighlight();
}

void SyntaxHighlighter::setColorScheme(const ColorScheme &scheme)
{
    colorScheme = scheme;
    formatCache.clear();
}

void SyntaxHighlighter::loadColorScheme()
{
    setColorScheme(activeColorScheme(Settings::instance()));
}

void SyntaxHighlighter::applyBackground()
{
    loadColorScheme();
    putBackgroundIntoPalette();
    rehighlight();
}

void SyntaxHighlighter::setEvaluator(Evaluator *e)
{
    evaluator = e ? e : Evaluator::instance();
    rehighlight();
}

QString SyntaxHighlighter::asHtml() const
{
    const QString background = colorScheme.color(ColorScheme::Background).name();
    QString html = document() ? document()->toHtml() : QString();
    html.replace(QStringLiteral("<head>"),
                 QStringLiteral("<head><style>body { background-color: %1; }</style>").arg(background));
    return html;
}

void SyntaxHighlighter::highlightBlock(const QString &) {}

void SyntaxHighlighter::putBackgroundIntoPalette()
{
    auto *edit = qobject_cast<QPlainTextEdit *>(parent());
    if (!edit)
        return;
    QPalette palette = edit->palette();
    const QColor background = colorScheme.color(ColorScheme::Background);
    palette.setColor(QPalette::Active, QPalette::Base, background);
    palette.setColor(QPalette::Inactive, QPalette::Base, background);
    edit->setPalette(palette);
}
