// Scripted layout: Unicode superscript and subscript characters laid out as
// real superscripts and subscripts in a single line of text, measured,
// elided and drawn.
//
// The constants list, the constant completion popup and the dock lists show
// names and units such as "m⁻³". These functions turn such a text into its
// plain characters ("m−3") with character formats that raise or lower the
// runs (see scriptedtext.h), and measure and draw that as one unwrapped
// QTextLayout line.
//
// Invariants: every format range lies inside the plain text it belongs to and
// has a positive length; ranges are in ascending order and never overlap.
// Measuring always uses one line without wrapping; the height a text needs
// is that of its box, the line and the ink of its glyphs together, so that
// nothing drawn in a rect of that height is cut off. Elision cuts whole UTF-16
// units from the end and appends "…" (U+2026).
//
// Error discipline: pure functions (drawScriptedText only paints; the boxes
// measured last are kept in a cache of the text and font); every input has
// an answer: an empty text measures 0 and draws nothing, a width too small
// for any candidate elides to "". GUI thread only (QTextLayout needs the
// font database).
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QColor;
class QFont;
class QPainter;
class QRect;
class QTextCharFormat;

// A plain text and the character formats that raise or lower its runs.
struct ScriptedLayoutText {
    QString text;
    QList<QTextLayout::FormatRange> formats; // in UTF-16 positions of text
};

// Appends the plain form of text to *outText and its format ranges to
// *outFormats: the runs get base merged with the font and a superscript or
// subscript alignment; the gaps get base only when base has a property.
void appendScriptedText(const QString &text, const QTextCharFormat &base, const QFont &font,
                        QString *outText, QList<QTextLayout::FormatRange> *outFormats);
// The plain text with formats on its runs alone.
ScriptedLayoutText makeScriptedLayoutText(const QString &text, const QFont &font);
// Natural width of the scripted text on one unwrapped line; 0 when empty.
double textWidth(const QString &text, const QFont &font);
// The text when it fits in maxWidth, else its longest prefix followed by
// "…" that fits, else "".
QString elidedText(const QString &text, const QFont &font, double maxWidth);
// The box the scripted text takes on one unwrapped line, relative to the
// line's top left: the line itself united with the rows its glyphs ink when
// drawn (a raised superscript or a lowered subscript can reach past the
// line's ascent and descent). Empty for an empty text.
QRectF scriptedTextBox(const QString &text, const QFont &font);
// Draws the text elided to rect's width, clipped to rect, with its box
// (scriptedTextBox) centred vertically; alignment's horizontal part places
// it on the line.
void drawScriptedText(QPainter *painter, const QRect &rect, const QString &text, const QFont &font,
                      const QColor &color, Qt::Alignment alignment, Qt::LayoutDirection direction);
// Whether some character of text is a super- or subscript or is normalised
// to another base character.
bool hasScriptCharacters(const QString &text);
// The plain text when it has script characters, else text itself.
QString plainScriptedText(const QString &text);
