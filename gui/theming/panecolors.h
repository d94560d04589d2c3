// Pane colours: the theme of one pane's result display and editor, the same
// whether the pane is the window's first one or was made later by a split,
// a drop or a layout restore.
//
// The display takes the pane surface (level 1) as background, the action
// popup in the look of "ToolTipAppearance", and hover and menu colours from
// levels 2 to 4 with the primary colour; the editor takes its selection
// colours from levels 2 and 1 and its completion popup from
// applyEditorPopupColors. Both are rehighlighted. Null widgets are ignored;
// nothing is reported. GUI thread only.
#pragma once

#include "appearance/themecolors.h"

class Editor;
class ResultDisplay;

// Gives display and editor the colours of the resolved theme, with the
// popups in the look of toolTipAppearance (0 system, else themed).
void applyPaneColors(ResultDisplay *display, Editor *editor, const ThemeColors &colors, int toolTipAppearance);
