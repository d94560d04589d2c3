// The editor's two display styles, Modern and Classic: the colours derived
// from the colour scheme and the main window's overrides, and the style
// sheets filled from fixed templates.
//
// Modern draws a rounded 2-pixel frame with margins around the text;
// Classic a flat field whose top border marks the active pane. The vertical
// extent of the frame is 28 pixels (Modern: margins 4 + 8, border 2 + 2,
// padding 6 + 6) and 10 pixels (Classic: top border and top padding 6
// together, bottom padding 4), so that with the document margin of 2 at top
// and bottom the editor is 32 or 14 pixels higher than its lines. Marking
// the Classic frame moves one pixel from the top padding to the top border,
// so the text does not move.
//
// Invariants: free functions without state; colours enter the sheets as
// QColor::name (#rrggbb), the unmarked Modern border as "transparent".
// Error discipline: nothing fails; invalid overrides fall back as described
// at each field. Reentrant.
#pragma once

#include <QColor>
#include <QString>

// What the editor's look is derived from.
struct EditorStyleInput
{
    QColor schemeBackground; // the colour scheme's "background"
    QColor frameColor;       // the main window's frame and caret colour; invalid: none
    QColor backgroundColor;  // background override; invalid: derived from the scheme
    QColor windowColor;      // Window-role override of the Modern style; invalid: derived
    QColor fallbackText;     // the application palette's Text colour
    bool highlightFrame = false; // the frame is marked (the active pane)
    bool classic = false;        // EditorDisplayStyle 1
};

// The colours of one restyle.
struct EditorStyleColors
{
    QColor caret;            // caret and text-role colour
    QColor editorBackground; // Base of editor and viewport
    QColor window;           // Window role of the Modern editor palette
    QString border;          // "#rrggbb" or "transparent"
};

// The colours of a restyle: caret = frame colour, else the scheme's accent,
// else the palette's Text; the background lightened (dark schemes) or
// darkened (light schemes) by factor 115 unless overridden.
EditorStyleColors deriveEditorStyleColors(const EditorStyleInput &input);
// The Modern or Classic style sheet for these colours.
QString editorStyleSheet(const EditorStyleColors &colors, bool classic, bool highlightFrame);
// The viewport lets the editor's styled background show through.
QString editorViewportStyleSheet();
