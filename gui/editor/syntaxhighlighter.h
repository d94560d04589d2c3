// Syntax colouring of expressions and result lines.
//
// A SyntaxHighlighter colours the document of one QPlainTextEdit (an editor
// or a result display) by the roles of the active colour scheme and shows
// digit groups inside numbers without changing the text. It also renders
// its document as HTML for the history export.
//
// Invariants: `evaluator` is never null (the process-wide evaluator stands
// in); the parent widget's Base palette colour follows the scheme's
// background after construction and after applyBackground.
// Errors: none are reported; a missing or invalid scheme falls back to the
// application palette, so text stays readable.
#pragma once

#include "appearance/colorscheme.h"
#include <QColor>
#include <QList>
#include <QPair>
#include <QSyntaxHighlighter>
#include <QTextBlockUserData>
#include <QTextCharFormat>

class Evaluator;
class QPlainTextEdit;

// Marks a result block that shows a simplified expression: the highlighter
// colours it token by token like input instead of in the result colour.
class SyntaxHighlightBlockData : public QTextBlockUserData
{
public:
    SyntaxHighlightBlockData() = default;
    bool isSimplifiedExpression = true;
};

class SyntaxHighlighter : public QSyntaxHighlighter
{
public:
    // Colours `edit`'s document; separator grouping only when allowed.
    SyntaxHighlighter(QPlainTextEdit *edit, bool groupDigitsAllowed);

    // Takes the scheme and drops the cached formats; no rehighlight.
    void setColorScheme(const ColorScheme &scheme);
    // The scheme named by the settings ("Custom" reads the custom JSON).
    void loadColorScheme();
    // loadColorScheme, the background into the parent's palette, rehighlight.
    void applyBackground();
    // Uses `evaluator` (null: the process-wide one) and rehighlights.
    void setEvaluator(Evaluator *evaluator);
    Evaluator *currentEvaluator() const { return evaluator; }
    const ColorScheme &scheme() const { return colorScheme; }
    // The highlighted document as an HTML page with the background in its head.
    QString asHtml() const;

protected:
    void highlightBlock(const QString &text) override;

private:
    void putBackgroundIntoPalette();

    ColorScheme colorScheme;
    QList<QPair<QColor, QTextCharFormat>> formatCache;
    Evaluator *evaluator = nullptr;
    bool groupDigitsAllowed = false;
};
