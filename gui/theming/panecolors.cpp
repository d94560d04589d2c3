// Pane colours: the display's and the editor's share of the theme.
#include "panecolors.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "appearance/styling.h"
#include "windowstyling.h"

// The appearance value affects the popups alone: background, hover and selection colours come from
// the theme even when it is 0.
void applyPaneColors(ResultDisplay *display, Editor *editor, const ThemeColors &colors, int toolTipAppearance)
{
    if (display) {
        const PopupThemeColors popup = popupThemeColors(colors, toolTipAppearance, PopupBorderLevel);
        display->setBackgroundColor(colors.surface1);
        display->setActionPopupColors(popup.background, popup.text, popup.border, popup.cornerRadius);
        display->setHoverColors(colors.surface2, colors.primary, colors.surface3, colors.onSurface3, colors.surface4,
                                colors.onSurface4);
        // Rehighlighting comes last, once the new colours are in place; done earlier, it would
        // work with the old ones. The editor's half below keeps the same order.
        display->rehighlight();
    }
    if (editor) {
        editor->setSelectionColors(colors.surface2, colors.surface1);
        applyEditorPopupColors(editor, colors, toolTipAppearance);
        editor->rehighlight();
    }
}
