// Main window: theme colours of the window and its panes. The colour scheme
// named by the settings ("ColorSchemeName") colours the history, the editor
// and the floating state label; the window's own background takes the
// scheme's deepest tone, and the rest of the window keeps the platform palette.
#include "mainwindow.h"

#include "appearance/colorutils.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "settings.h"
#include <QLabel>
#include <QSplitter>
#include <QPushButton>

void MainWindow::applyThemeToPanes()
{
    // Each pane's surface is the scheme's background with readable text on
    // it; the display and the editor lie on that surface and colour their
    // tokens by the scheme's roles.
    const ThemeColors colors = themeColorsFromSettings(settings);
    const QList<ResultDisplay *> displays = paneDisplays();
    // The central host and the root splitter on the window tone, each pane,
    // its content area and page on the pane tone.
    applyThemeSurface(centralHost, themeColor(colors, WindowSurfaceLevel).background);
    applyThemeSurface(centralSplitter, themeColor(colors, WindowSurfaceLevel).background);
    for (ResultDisplay *d : displays) {
        const QColor paneSurface = themeColor(colors, PaneSurfaceLevel).background;
        for (QWidget *w = d->parentWidget(); w && !qobject_cast<QSplitter *>(w); w = w->parentWidget())
            applyThemeSurface(w, paneSurface);
    }
    for (ResultDisplay *d : displays) {
        // Under the splitters' style sheet a widget keeps the palette it was
        // polished with rather than its parent's, so the page, the views and
        // their viewports each take the surface palette themselves.
        Editor *e = paneEditor(d);
        const QList<QWidget *> surfaces{d->parentWidget(), d, d->viewport(), e, e ? e->viewport() : nullptr};
        for (QWidget *w : surfaces) {
            if (!w)
                continue;
            QPalette palette = w->palette();
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
                palette.setColor(role, colors.background);
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
                palette.setColor(role, colors.onSurface1);
            w->setPalette(palette);
        }
        if (QWidget *page = d->parentWidget())
            page->setAutoFillBackground(true);
        d->rehighlight();
        if (e)
            e->rehighlight();
        d->viewport()->setPalette(d->palette());
    }
    styleStateLabel();
}

void MainWindow::styleStateLabel()
{
    if (!stateLabel)
        return;
    // The label is a raised surface of the scheme with readable text on it.
    const ThemeColors colors = themeColorsFromSettings(settings);
    const ThemeColorPair pair = themeColor(colors, 3);
    QPalette palette = stateLabel->palette();
    palette.setColor(QPalette::Window, pair.background);
    palette.setColor(QPalette::WindowText, pair.foreground);
    palette.setColor(QPalette::ButtonText, pair.foreground);
    stateLabel->setAutoFillBackground(true);
    stateLabel->setPalette(palette);
    if (stateLabelCloseButton)
        stateLabelCloseButton->setPalette(palette);
}
