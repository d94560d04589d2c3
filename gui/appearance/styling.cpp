/*
 * Colours widgets, dock surfaces, splitter handles, scroll bars and popups from theme colours,
 * through palettes, style sheets and dynamic properties. Most functions work only on the widget
 * and colours passed in; applySplitterColors and docksFollowTheme also read the shared Settings
 * instance. The surface functions derive a palette, let the widget fill its own background, and
 * set a marker property before the sheet whose selector tests it. applyThemeSurface looks at the
 * sheets above the widget only at the moment of the call, so ancestors need theirs first. Splitter
 * colours travel as properties on each splitter, and the handles are then repainted.
 */
#include "styling.h"

#include "dockchromestyle.h"

#include <algorithm>

#include <QSplitter>
#include <QSplitterHandle>
#include <QVariant>
#include <QWidget>
#include <QLayout>
#include <QLabel>
#include <QAbstractScrollArea>
#include <QApplication>

#include "menuappearance.h"
#include "settings.h"

namespace {

constexpr QPalette::ColorGroup ThemedGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
// The order in which two palettes are compared brush by brush.
constexpr QPalette::ColorGroup ComparedGroups[] = {QPalette::Active, QPalette::Disabled, QPalette::Inactive};

// Kinds of widget that a dock surface never covers: controls and views that
// draw their own background, and bit-field widgets that colour themselves.
constexpr const char *DockSurfaceSkippedClasses[] = {
    "QAbstractButton", "QAbstractScrollArea", "QComboBox", "QHeaderView", "QLabel",
    "QLineEdit",       "QMenu",               "QScrollBar", "BitFieldWidget",
};

// The value of editorDisplayStyle that selects ClassicHandleLevel below; every other value selects
// ModernHandleLevel. Both levels are passed to themeColor.
constexpr int ClassicEditorStyle = 1;
constexpr int ModernHandleLevel = 2;
constexpr int ClassicHandleLevel = 3;

// Compares solid brushes by their 8-bit RGBA value, because QColor's own equality also compares
// the colour model: the same red built from HSV and from RGB would count as different and cause a
// needless palette change. Gradients, textures and patterns use the full brush comparison.
bool sameBrush(const QBrush &first, const QBrush &second)
{
    if (first.style() == Qt::SolidPattern && second.style() == Qt::SolidPattern)
        return first.color().rgba() == second.color().rgba();
    return first == second;
}

bool palettesDiffer(const QPalette &current, const QPalette &wanted)
{
    for (QPalette::ColorGroup group : ComparedGroups)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (!sameBrush(current.brush(group, r), wanted.brush(group, r)))
                return true;
        }
    // Equal brushes are not enough: the resolve mask records which roles are explicitly set and
    // which are inherited. Two palettes that look alike now would diverge at the next change of
    // the parent's palette if their masks differ.
    return current.resolveMask() != wanted.resolveMask();
}

// True for any widget inside a popup window, for the listed classes and their subclasses, and for
// direct children of a scroll area, such as its viewport. Classes are matched by name, so
// BitFieldWidget needs no header here.
bool isSkippedByDockSurface(const QWidget *widget)
{
    if (widget->window()->windowType() == Qt::Popup)
        return true;
    for (const char *className : DockSurfaceSkippedClasses)
        if (widget->inherits(className))
            return true;
    return qobject_cast<const QAbstractScrollArea *>(widget->parentWidget()) != nullptr;
}

} // namespace

// Tells whether a style sheet reaches the widget from outside: from the application or from an
// ancestor. The widget's own sheet does not count. The walk goes on past window borders, so a
// dialog counts the sheets of its parent widgets too. The widget must not be null.
bool styleSheetAbove(const QWidget *widget)
{
    Q_ASSERT(widget);
    if (!qApp->styleSheet().isEmpty())
        return true;
    for (const QWidget *above = widget->parentWidget(); above; above = above->parentWidget())
        if (!above->styleSheet().isEmpty())
            return true;
    return false;
}

// Returns true only when the sheet was really replaced. The comparison matters because setting
// even an identical sheet makes Qt polish the widget and its children again.
bool setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet)
{
    if (!widget || widget->styleSheet() == styleSheet)
        return false;
    widget->setStyleSheet(styleSheet);
    return true;
}

void setPaletteIfChanged(QWidget *widget, const QPalette &palette)
{
    if (!widget)
        return;
    // Without WA_SetPalette the widget merely inherits its colours, so the palette is set even if
    // the brushes match at the moment; otherwise the next change of the parent's palette could
    // alter them.
    if (!widget->testAttribute(Qt::WA_SetPalette) || palettesDiffer(widget->palette(), palette))
        widget->setPalette(palette);
}

// Writes the same pair into all three groups, so disabled text looks like enabled text. Roles not
// named here, such as Highlight, keep the brushes of the base palette.
QPalette paletteWithBackground(const QPalette &base, const ThemeColorPair &pair)
{
    QPalette palette = base;
    for (QPalette::ColorGroup group : ThemedGroups) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setBrush(group, role, QBrush(pair.background));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setBrush(group, role, QBrush(pair.foreground));
    }
    return palette;
}

// Changes only the background roles and leaves the text colours as they are. The palette is set on
// every call, without a comparison.
void applyThemeSurface(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : ThemedGroups)
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setBrush(group, role, QBrush(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_StyledBackground, true);
    // A splitter gets the palette and fill only: neither the marker property nor a sheet, and a
    // sheet it already has stays.
    if (qobject_cast<QSplitter *>(widget))
        return;
    widget->setProperty("quarkulatorThemeSurfaceBackground", true);
    // Only under a style sheet does the surface take a sheet rule as well;
    // elsewhere the filled palette is the whole surface, and the widget and
    // its children stay out of Qt's style-sheet engine, whose polish of
    // every child is costly.
    setStyleSheetIfChanged(
        widget, styleSheetAbove(widget)
                    ? QStringLiteral("QWidget[quarkulatorThemeSurfaceBackground=\"true\"] { background-color: %1; }")
                          .arg(color.name())
                    : QString());
}

// Colours a window through its palette alone. The window's own sheet is cleared because its rules
// would take precedence over the palette; the check for an empty one spares a needless polish of
// the whole window.
void applyWindowBackground(QWidget *window, const ThemeColorPair &pair)
{
    if (!window)
        return;
    window->setPalette(paletteWithBackground(window->palette(), pair));
    window->setAutoFillBackground(true);
    window->setAttribute(Qt::WA_StyledBackground, true);
    if (!window->styleSheet().isEmpty())
        window->setStyleSheet(QString());
}

void applyDockSurface(QWidget *widget, const ThemeColorPair &pair)
{
    if (!widget || isSkippedByDockSurface(widget))
        return;
    setPaletteIfChanged(widget, paletteWithBackground(widget->palette(), pair));
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setProperty("quarkulatorDockSurface", true);
    // The selector restricts the rule to marked widgets, so unmarked children below do not take
    // these colours from the sheet. The property has to be set first, as the rule is matched when
    // the sheet is applied.
    setStyleSheetIfChanged(
        widget, QStringLiteral("QWidget[quarkulatorDockSurface=\"true\"] { background-color: %1; color: %2; }")
                    .arg(pair.background.name(), pair.foreground.name()));
}

// Finds the widget whose layout holds the control as a direct item, trying the container itself
// before its descendants, then colours that widget and the labels beside the control. A control
// placed in a sub-layout is not found, since indexOf does not descend, and then nothing changes.
void applyDockControlRow(QWidget *container, QWidget *control, const ThemeColorPair &pair)
{
    if (!container || !control)
        return;
    QList<QWidget *> candidates{container};
    candidates += container->findChildren<QWidget *>();
    const auto holder = std::find_if(candidates.cbegin(), candidates.cend(), [control](QWidget *w) {
        return w->layout() && w->layout()->indexOf(control) >= 0;
    });
    if (holder == candidates.cend())
        return;
    applyDockSurface(*holder, pair);
    QLayout *row = (*holder)->layout();
    const QString labelSheet = QStringLiteral("QLabel { background-color: %1; color: %2; }")
                                   .arg(pair.background.name(), pair.foreground.name());
    // Labels are handled here because applyDockSurface skips them. Spacers and nested layouts
    // yield a null widget, which the cast turns into a null label.
    for (int i = 0; i < row->count(); ++i) {
        auto *label = qobject_cast<QLabel *>(row->itemAt(i)->widget());
        if (!label)
            continue;
        setPaletteIfChanged(label, paletteWithBackground(label->palette(), pair));
        setStyleSheetIfChanged(label, labelSheet);
    }
}

// Picks four consecutive ramp colours and repeats the end colour beyond either end. With a ramp of
// five colours, startLevel 3 gives entries 3, 4, 4, 4 and startLevel -1 gives 0, 0, 1, 2. An empty
// ramp gives four invalid colours.
std::array<QColor, 4> themeSurfaceColors(const ThemeColors &colors, int startLevel)
{
    std::array<QColor, 4> tones;
    if (colors.ramp.isEmpty())
        return tones;
    const int last = int(colors.ramp.size()) - 1;
    for (int k = 0; k < 4; ++k)
        tones[k] = colors.ramp.at(std::clamp(startLevel + k, 0, last));
    return tones;
}

// Builds a flat scroll bar 10 pixels thick. The line buttons are given zero size so that only
// track and handle remain. Colours are written as #rrggbb, so any alpha is lost.
QString scrollBarStyleSheet(const QColor &track, const QColor &handle, const QColor &hovered,
                            const QColor &pressed)
{
    return QStringLiteral(
               "QScrollBar:vertical { background: %1; border: 0; margin: 0; width: 10px;}"
               "QScrollBar:horizontal { background: %1; border: 0; margin: 0; height: 10px;}"
               "QScrollBar::handle:vertical, QScrollBar::handle:horizontal { background: %2; border: 0; "
               "border-radius: 4px; min-height: 20px; min-width: 20px;}"
               "QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: %3;}"
               "QScrollBar::handle:vertical:pressed, QScrollBar::handle:horizontal:pressed { background: %4;}"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical,"
               "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: %1; border: 0; "
               "width: 0; height: 0;}"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical,"
               "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: %1;}")
        .arg(track.name(), handle.name(), hovered.name(), pressed.name());
}

void setSplitterHandleColors(QSplitter *splitter, const QColor &handle, const QColor &active)
{
    if (!splitter)
        return;
    splitter->setProperty(SplitterHandleColorProperty, handle);
    splitter->setProperty(SplitterHandleActiveColorProperty, active);
}

// A colour never set on the source arrives as an invalid QColor and replaces whatever the target
// had.
void copySplitterHandleColors(const QSplitter *from, QSplitter *to)
{
    if (!from || !to)
        return;
    setSplitterHandleColors(to, from->property(SplitterHandleColorProperty).value<QColor>(),
                            from->property(SplitterHandleActiveColorProperty).value<QColor>());
}

// Descends only through splitters that are direct panes of another splitter. One wrapped in a
// plain widget is not reached here; applySplitterColors gets to it through its handles.
void styleSplitterTree(QSplitter *splitter, const QColor &handle, const QColor &active)
{
    if (!splitter)
        return;
    setSplitterHandleColors(splitter, handle, active);
    for (int i = 0; i < splitter->count(); ++i)
        if (auto *nested = qobject_cast<QSplitter *>(splitter->widget(i)))
            styleSplitterTree(nested, handle, active);
}

// Does nothing, not even for the dock separators, unless the window contains the splitter named
// MainSplitContainer.
void applySplitterColors(QWidget *window)
{
    if (!window)
        return;
    auto *root = window->findChild<QSplitter *>(QStringLiteral("MainSplitContainer"));
    if (!root)
        return;

    const Settings *settings = Settings::instance();
    const ThemeColors colors = themeColorsFromSettings(settings);
    const QColor handle =
        themeColor(colors, settings->editorDisplayStyle == ClassicEditorStyle ? ClassicHandleLevel
                                                                              : ModernHandleLevel)
            .background;
    const QColor accent = colors.primary;
    const QPalette system = menuPaletteFor(window);

    // This choice affects only the dock separators; the splitter handles below take the theme
    // colours in either case. With themed docks the background property holds an invalid colour.
    const bool themedDocks = settings->dockAppearance != 0;
    window->setProperty("quarkulatorDockSeparatorNormalColor",
                        themedDocks ? handle : system.color(QPalette::Mid));
    window->setProperty("quarkulatorDockSeparatorActiveColor",
                        themedDocks ? accent : system.color(QPalette::Highlight));
    window->setProperty("quarkulatorDockSeparatorBackgroundColor",
                        themedDocks ? QColor() : system.color(QPalette::Window));
    window->setProperty("quarkulatorDockSeparatorStrokeWidth", themedDocks ? 2 : 1);

    // The handles are drawn by the dock chrome style in the splitters'
    // colours, the primary colour while hovered or pressed: no style sheet,
    // which would send every widget of the panes through Qt's style-sheet
    // engine.
    styleSplitterTree(root, handle, accent);

    // Pressing or dragging a handle is watched by the window (it hides the
    // current-result label). Every splitter that holds one of the window's
    // handles takes the colours, and each handle follows the pointer, so
    // that it is drawn hovered.
    const QList<QSplitterHandle *> handles = window->findChildren<QSplitterHandle *>();
    // Safe to repeat at each theme change: installing the same filter again does not add it twice.
    // The explicit update is needed because changing a dynamic property does not by itself repaint
    // the handle.
    for (QSplitterHandle *splitterHandle : handles) {
        splitterHandle->installEventFilter(window);
        splitterHandle->setAttribute(Qt::WA_Hover);
        setSplitterHandleColors(splitterHandle->splitter(), handle, accent);
        splitterHandle->update();
    }
}

// Appearance 0 returns a default-constructed value instead of theme colours. The border level is
// checked by an assertion only, so release builds pass any other level on to themeColor.
PopupThemeColors popupThemeColors(const ThemeColors &colors, int toolTipAppearance, int borderLevel)
{
    Q_ASSERT(borderLevel == PopupBorderLevel || borderLevel == OuterPopupBorderLevel);
    if (toolTipAppearance == 0)
        return PopupThemeColors();
    const ThemeColorPair surface = themeColor(colors, PopupSurfaceLevel);
    return PopupThemeColors{surface.background, surface.foreground,
                            themeColor(colors, borderLevel).background, ThemedPopupCornerRadius};
}

bool docksFollowTheme()
{
    return Settings::instance()->dockAppearance != 0;
}
