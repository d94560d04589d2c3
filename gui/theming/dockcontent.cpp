/*
 * Styles what sits inside a dock, below its title bar, in either the themed or the native look.
 * applyDockContentStyle picks the branch: the themed one paints general surfaces first and then
 * lets combo boxes, line edits, item views and headers override them, while the native one hands
 * the widgets back to their system look. Colours come from numbered theme levels and end up in
 * palettes, in style sheets filled from the templates below, and in dynamic properties. Headers
 * additionally keep their native measurements as properties on themselves, so a repeated pass can
 * skip the costly measuring.
 */
#include "dockcontent.h"

#include <algorithm>
#include <array>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTextBrowser>
#include <QVariant>

#include "appearance/dockcombobox.h"
#include "docks/bitfieldwidget.h"
#include "docks/bookdock.h"
#include "docks/constantswidget.h"
#include "docksurfaces.h"
#include "editor/themedlineedit.h"
#include "appearance/menuappearance.h"
#include "settings.h"
#include "appearance/styling.h"

namespace {

// These four properties form one cache record on each header: the measured margin and height, the
// style, the inputs they were measured under, and the themed sheet set at that time. themeHeader
// writes them together, and headerMeasurementIsCurrent accepts the record only if all of them
// still fit.
constexpr const char *HeaderMetricsProperty = "quarkulatorNativeHeaderMetrics";
constexpr const char *HeaderStyleProperty = "quarkulatorNativeHeaderStyle";
constexpr const char *HeaderInputsProperty = "quarkulatorNativeHeaderInputs";
constexpr const char *ThemedHeaderSheetProperty = "quarkulatorThemedHeaderStyleSheet";

// Placeholders are numbered in the order in which dockComboStyleSheet supplies values, not in the
// order they appear. With the constants below the padding becomes "4px 32px 4px 8px". The arrow is
// suppressed here because installDockComboBoxChevron takes over that part.
constexpr const char *ComboSheetTemplate =
    "QComboBox { background-color: %1; color: %2; border: %7px solid %3; border-radius: %6px; "
    "padding: %8px %4px %8px %9px;}"
    "QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: top right; width: %5px; "
    "border: none; background: transparent;}"
    "QComboBox::down-arrow { image: none; width: 0px; height: 0px;}";
constexpr const char *PopupViewSheetTemplate =
    "QAbstractItemView { background-color: %1; color: %2; border: 0; border-radius: %7px; outline: 0; "
    "padding: %3px %4px;}"
    "QAbstractItemView::item { border: 0; border-radius: %8px;}"
    "QAbstractItemView::item:hover { background-color: %5; color: %6; border-radius: %8px;}";
// The numbers run to %11, and QString::arg reads two digits after the percent sign, so %10 and %11
// are not mistaken for %1 followed by a digit. A new value in the middle shifts every later number
// in both the template and the arg chain.
constexpr const char *LineEditSheetTemplate =
    "QLineEdit { background-color: %1; color: %2; border: %5px solid %3; border-radius: %7px; "
    "padding: %8px %9px;}"
    "QLineEdit:focus { border: %6px solid %4; padding: %10px %11px;}";
constexpr const char *ItemViewSheetTemplate = "QAbstractItemView { background-color: %1; color: %2; border: 0; padding: %3px;}";
// The sections have one-pixel top and bottom borders that the height does not include.
// measureNativeHeader takes off two pixels for them, so these borders and that subtraction must
// change together.
constexpr const char *HeaderSheetTemplate =
    "QHeaderView { background-color: %1; color: %2; border: 0; padding: 0; }"
    "QHeaderView::section { background-color: %1; color: %2; border: 0; border-top: 1px solid %3; "
    "border-right: 1px solid %3; border-bottom: 1px solid %3; padding: 0px %4px; height: %5px;}"
    "QHeaderView::section:first { border-left: 0;}"
    "QHeaderView::section:last { border-right: 0;}";
constexpr const char *NoMatchLabelSheetTemplate = "QLabel { background: transparent; color: %1; }";
constexpr const char *CornerSheetTemplate = "QWidget { background-color: %1; border: 0; }";

// Numbers of the combo-box sheet.
constexpr int ComboChevronPadding = 32;
// The drop-down is placed from the outer border edge. With a border of 1 and a right padding of 32
// the text ends 33 pixels from that edge, which leaves 5 pixels between it and the 28-pixel
// drop-down.
constexpr int ComboDropDownWidth = 28;
constexpr int ControlCornerRadius = 8;
constexpr int ControlBorderWidth = 1;
constexpr int ControlVerticalPadding = 4;
constexpr int ControlHorizontalPadding = 8;
// Numbers of the popup-view sheet.
constexpr int PopupVerticalPadding = 6;
constexpr int PopupHorizontalPadding = 8;
constexpr int PopupCornerRadius = 8;
constexpr int PopupItemCornerRadius = 6;
// The focused line edit's border is one pixel wider, its padding one smaller.
constexpr int FocusedBorderWidth = ControlBorderWidth + 1;

// The levels of the content.
struct ContentLevels {
    // contentLevels fills these by position, so the order of the members must stay the order of
    // its initialiser.
    ThemeColorPair l2, l3, l4, l5;
};

// Looks up the four pairs anew on each call and keeps nothing, so the sheets follow whatever
// colours the caller passes.
ContentLevels contentLevels(const ThemeColors &colors)
{
    return {themeColor(colors, 2), themeColor(colors, 3), themeColor(colors, 4), themeColor(colors, 5)};
}

// The order of the four tones is the argument order of scrollBarStyleSheet. The first one is also
// used as the corner colour, so that the corner between two scroll bars matches them.
QString scrollBarSheet(const std::array<QColor, 4> &tones)
{
    return scrollBarStyleSheet(tones[0], tones[1], tones[2], tones[3]);
}

void styleScrollBars(QAbstractScrollArea *area, const QString &sheet)
{
    setStyleSheetIfChanged(area->verticalScrollBar(), sheet);
    setStyleSheetIfChanged(area->horizontalScrollBar(), sheet);
}

// ---- the system look ----------------------------------------------------------------------------

void restoreNativeContent(QWidget *content, QDockWidget *dock, const ThemeColors &colors,
                          const QList<QWidget *> &widgets, bool force)
{
    // Menus are left out, so a menu found among the dock's widgets keeps the appearance it has.
    for (QWidget *widget : widgets)
        if (!qobject_cast<QMenu *>(widget))
            applyNativeDockSurface(widget, force);
    content->setAutoFillBackground(true);
    if (auto *book = qobject_cast<BookDock *>(dock))
        if (auto *browser = book->findChild<QTextBrowser *>()) {
            // The colours are taken from menuPaletteFor rather than from browser->palette(), and
            // are handed to the book because themeContent gives it explicit colours too, which
            // restoring the widgets' surfaces does not address.
            const QPalette system = menuPaletteFor(browser);
            book->setThemeColors(system.color(QPalette::Base), system.color(QPalette::Text));
        }
    // Invalid colours go into the same fourteen slots that themeBitField fills, so no theme colour
    // stays behind in the widget.
    if (auto *bitField = qobject_cast<BitFieldWidget *>(content))
        bitField->setThemeColors(QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), QColor(),
                                 QColor(), QColor(), QColor(), QColor(), QColor(), QColor());
    // Tool tips follow their own setting and not the dock setting, so they are coloured in the
    // native look as well.
    applyDockToolTipColors(content, colors);
    for (QComboBox *combo : content->findChildren<QComboBox *>())
        resetDockComboBoxStyle(combo);
    alignDockSearchField(content);
}

// ---- the themed look, step by step --------------------------------------------------------------

void themeSurfaces(QWidget *content, const ContentLevels &levels)
{
    // This runs before the control-specific steps because it reaches every descendant, controls
    // included. Run later, it would lay the plain level 2 surface over what those steps had set.
    setPaletteIfChanged(content, paletteWithBackground(content->palette(), levels.l2));
    content->setAutoFillBackground(true);
    applyDockSurface(content, levels.l2);
    for (QWidget *descendant : content->findChildren<QWidget *>())
        applyDockSurface(descendant, levels.l2);
}

void themeBitField(QWidget *content, const ThemeColors &colors, const ContentLevels &l)
{
    // Does nothing unless the dock's content widget itself is the bit field; one nested deeper is
    // not looked for. The arguments are positional, and the level 3 and level 4 pairs are passed
    // twice for different slots.
    if (auto *bitField = qobject_cast<BitFieldWidget *>(content))
        bitField->setThemeColors(l.l2.background, l.l2.foreground, l.l3.background, l.l3.foreground,
                                 l.l4.background, l.l4.foreground, colors.primary, colors.onPrimary,
                                 l.l3.background, l.l3.foreground, l.l4.background, l.l4.foreground,
                                 l.l5.background, l.l5.foreground);
}

void themePlainScrollAreas(QWidget *content, const std::array<QColor, 4> &tones2)
{
    const QString sheet = scrollBarSheet(tones2);
    for (QAbstractScrollArea *area : content->findChildren<QAbstractScrollArea *>()) {
        // Item views, and with them headers, which derive from the same class, are skipped:
        // themeItemView gives views their scroll bars, and a combo box's popup gets a level 3
        // scroll bar sheet through themeComboBox.
        if (qobject_cast<QAbstractItemView *>(area))
            continue;
        styleScrollBars(area, sheet);
        styleScrollAreaCorner(area, tones2[0]);
    }
}

void themeComboBox(QWidget *content, QComboBox *combo, const ThemeColors &colors, const ContentLevels &l,
                   const std::array<QColor, 4> &tones3)
{
    applyDockControlRow(content, combo, l.l2);
    setPaletteIfChanged(combo, paletteWithBackground(combo->palette(), l.l2));
    if (!combo->view())
        return;
    // The popup sits one level above the box: level 3 for its surface and level 4 for the
    // highlighted row. The highlight is set for all colour groups, so the row looks the same
    // whether or not the popup is active.
    QPalette popup = paletteWithBackground(menuPaletteFor(combo->view()), l.l3);
    popup.setColor(QPalette::All, QPalette::Highlight, l.l4.background);
    popup.setColor(QPalette::All, QPalette::HighlightedText, l.l4.foreground);
    // The sheets and the popup palette are handed over together instead of being set here, so the
    // combo box helper is the one place that applies them. resetDockComboBoxStyle is its
    // counterpart in the native look.
    installDockComboBoxChevron(combo, l.l2.foreground,
                               {dockComboStyleSheet(colors), dockPopupViewStyleSheet(colors),
                                scrollBarSheet(tones3), popup});
}

void themeLineEdit(QMainWindow *window, QWidget *content, QLineEdit *edit, const ThemeColors &colors,
                   const ContentLevels &l)
{
    applyDockControlRow(content, edit, l.l2);
    edit->setProperty(DockTextInputProperty, true);
    // Repeated passes are harmless: Qt moves a filter that is already installed to the front
    // instead of adding it twice, so the window still sees each event once.
    if (window)
        edit->installEventFilter(window);
    setPaletteIfChanged(edit, paletteWithBackground(edit->palette(), l.l2));
    if (auto *themed = qobject_cast<ThemedLineEdit *>(edit))
        themed->setCaretColor(colors.primary);
    setStyleSheetIfChanged(edit, dockLineEditStyleSheet(colors));
    // The clear icon has separate colours for the focused state, so the present focus must be
    // passed in; otherwise restyling while the user types would show the resting icon.
    applyDockSearchClearIcon(edit, colors, edit->hasFocus());
}

// Whether the view belongs to one of the combo boxes (their popups).
bool isComboPart(const QAbstractItemView *view, const QList<QComboBox *> &combos)
{
    // Both tests are needed. A popup list lives in a window of its own, and isAncestorOf does not
    // look across window borders, so only the comparison with view() finds it; the ancestor test
    // covers views inside the combo box's own window. With no combo boxes the answer is false.
    return std::any_of(combos.begin(), combos.end(), [view](const QComboBox *combo) {
        return combo->view() == view || combo->isAncestorOf(view);
    });
}

void themeItemView(QAbstractItemView *view, const ThemeColors &colors, const ContentLevels &l,
                   const std::array<QColor, 4> &tones2)
{
    view->setFrameShape(QFrame::NoFrame);
    QPalette palette = paletteWithBackground(view->palette(), l.l2);
    palette.setColor(QPalette::Active, QPalette::Highlight, colors.primary);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, colors.onPrimary);
    // Only the active group uses the primary colour. A list in an inactive window or a disabled
    // list shows its selection in the quieter level 4 pair.
    for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, l.l4.background);
        palette.setColor(group, QPalette::HighlightedText, l.l4.foreground);
    }
    // These are matched to DockListColorProperties by index, so both arrays need the same length
    // and order. The loop runs to the length of the property array, and a name added there without
    // a colour here would read past the end.
    const QColor listColors[] = {l.l4.background, l.l4.foreground, colors.primary,
                                 colors.onPrimary, l.l4.background, l.l4.foreground};
    for (size_t i = 0; i < std::size(DockListColorProperties); ++i)
        view->setProperty(DockListColorProperties[i], listColors[i]);
    const QString scrollSheet = scrollBarSheet(tones2);
    // The scroll bar rules are part of the view's own sheet as well as being set on the two bars
    // below, so both have to come from the same string.
    const QString sheet = dockItemViewStyleSheet(colors) + scrollSheet;
    if (view->styleSheet() != sheet)
        view->setStyleSheet(sheet);
    // The palette goes on after the sheet, so it has the last word over changes the sheet makes
    // when the view is polished again. The viewport gets the same one because it is a separate
    // widget that paints the rows' background.
    setPaletteIfChanged(view, palette);
    setPaletteIfChanged(view->viewport(), palette);
    styleScrollBars(view, scrollSheet);
    styleScrollAreaCorner(view, tones2[0]);
    restyleDockListNoMatchLabels(view, l.l2);
}

// The native section margin and height of a header like this one: its
// native look back, the margin from its style, the height from a fresh
// polished header of the same orientation, style, font and model.
std::pair<int, int> measureNativeHeader(QHeaderView *header)
{
    // The themed sheet has to go first, since it would otherwise set the very margin and height
    // being measured. This leaves the header in its native look, so the caller must theme it again
    // afterwards.
    applyNativeDockSurface(header, true);
    QStyleOptionHeader option;
    option.initFrom(header);
    const int margin = std::max(0, header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header));
    // A throwaway header is asked for its size, so the real one's sections and layout stay
    // untouched. It is never shown, and its destructor takes it out of the parent when the
    // function returns.
    QHeaderView probe(header->orientation(), header->parentWidget());
    probe.setStyle(header->style());
    probe.setFont(header->font());
    probe.setModel(header->model());
    probe.ensurePolished();
    // Two pixels go to the top and bottom borders of the themed section. A native height of 24
    // gives 22 here, and the borders bring the section back to 24. Heights below 2 are held at 0.
    const int height = std::max(0, probe.sizeHint().height() - 2);
    return {margin, height};
}

bool headerMeasurementIsCurrent(const QHeaderView *header, bool force)
{
    const QVariantList metrics = header->property(HeaderMetricsProperty).toList();
    // A QPointer turns null when the style is destroyed, so a new style that happens to get the
    // same address is not taken for the old one.
    const auto style = header->property(HeaderStyleProperty).value<QPointer<QStyle>>();
    // Any mismatch means measuring again. The sheet comparison also catches a header that went
    // back to its native look in the meantime, because its sheet is then no longer the recorded
    // one.
    return !force && metrics.size() == 2 && style && style.data() == header->style()
           && header->property(HeaderInputsProperty).toList() == headerMeasurementInputs(header)
           && header->styleSheet() == header->property(ThemedHeaderSheetProperty).toString();
}

void themeHeader(QHeaderView *header, const ThemeColors &colors, const ContentLevels &l, bool force)
{
    // This must be asked before the palette or sheet changes below, as the check compares the
    // header's present state with the recorded one.
    const bool current = headerMeasurementIsCurrent(header, force);
    int margin = 0;
    int height = 0;
    if (current) {
        const QVariantList metrics = header->property(HeaderMetricsProperty).toList();
        margin = metrics[0].toInt();
        height = metrics[1].toInt();
    } else {
        std::tie(margin, height) = measureNativeHeader(header);
    }
    setPaletteIfChanged(header, paletteWithBackground(header->palette(), l.l2));
    setStyleSheetIfChanged(header, dockHeaderStyleSheet(colors, margin, height));
    // The record is written after the sheet is set, because the next check will meet the header in
    // its themed state. Style, font and sheet are therefore stored as they read then, not as they
    // were during the measurement.
    if (!current) {
        header->setProperty(HeaderMetricsProperty, QVariantList{margin, height});
        header->setProperty(HeaderStyleProperty, QVariant::fromValue(QPointer<QStyle>(header->style())));
        header->setProperty(HeaderInputsProperty, headerMeasurementInputs(header));
        header->setProperty(ThemedHeaderSheetProperty, header->styleSheet());
    }
}

void themeContent(QMainWindow *window, QWidget *content, QDockWidget *dock, const ThemeColors &colors, bool force)
{
    const ContentLevels levels = contentLevels(colors);
    // Collected before anything changes: styled here, and their popups are
    // no dock lists.
    const QList<QComboBox *> combos = content->findChildren<QComboBox *>();
    themeSurfaces(content, levels);
    themeBitField(content, colors, levels);
    const std::array<QColor, 4> tones2 = themeSurfaceColors(colors, 2);
    const std::array<QColor, 4> tones3 = themeSurfaceColors(colors, 3);
    if (auto *book = qobject_cast<BookDock *>(dock))
        book->setThemeColors(levels.l2.background, levels.l2.foreground);
    applyDockToolTipColors(content, colors);
    themePlainScrollAreas(content, tones2);
    for (QComboBox *combo : combos)
        themeComboBox(content, combo, colors, levels, tones3);
    for (QLineEdit *edit : content->findChildren<QLineEdit *>())
        themeLineEdit(window, content, edit, colors, levels);
    for (QAbstractItemView *view : content->findChildren<QAbstractItemView *>())
        if (!qobject_cast<QHeaderView *>(view) && !isComboPart(view, combos))
            themeItemView(view, colors, levels, tones2);
    // Headers come after the views that contain them, so they are measured and styled once the
    // views' own sheets are in place.
    for (QHeaderView *header : content->findChildren<QHeaderView *>())
        themeHeader(header, colors, levels, force);
    // The search field is aligned last in both looks, when the sheets that decide paddings and
    // borders have been set.
    alignDockSearchField(content);
}

} // namespace

QString dockComboStyleSheet(const ThemeColors &colors)
{
    const ContentLevels l = contentLevels(colors);
    // The three colours go in with one call and take %1 to %3; each number then fills the lowest
    // placeholder left, from %4 to %9. QColor::name() gives "#rrggbb", so any transparency in a
    // theme colour is dropped.
    return QString::fromLatin1(ComboSheetTemplate)
        .arg(l.l2.background.name(), l.l2.foreground.name(), l.l3.background.name())
        .arg(ComboChevronPadding)
        .arg(ComboDropDownWidth)
        .arg(ControlCornerRadius)
        .arg(ControlBorderWidth)
        .arg(ControlVerticalPadding)
        .arg(ControlHorizontalPadding);
}

QString dockPopupViewStyleSheet(const ThemeColors &colors)
{
    const ContentLevels l = contentLevels(colors);
    // Colours and numbers alternate here, each filling the lowest placeholder left.
    return QString::fromLatin1(PopupViewSheetTemplate)
        .arg(l.l3.background.name(), l.l3.foreground.name())
        .arg(PopupVerticalPadding)
        .arg(PopupHorizontalPadding)
        .arg(l.l4.background.name(), l.l4.foreground.name())
        .arg(PopupCornerRadius)
        .arg(PopupItemCornerRadius);
}

QString dockLineEditStyleSheet(const ThemeColors &colors)
{
    const ContentLevels l = contentLevels(colors);
    // Focus must not move the text: 1 pixel of border plus 4 of padding equals 2 plus 3
    // vertically, and 1 plus 8 equals 2 plus 7 horizontally. The two reduced paddings at the end
    // of the chain keep these sums equal.
    return QString::fromLatin1(LineEditSheetTemplate)
        .arg(l.l2.background.name(), l.l2.foreground.name(), l.l3.background.name(), colors.primary.name())
        .arg(ControlBorderWidth)
        .arg(FocusedBorderWidth)
        .arg(ControlCornerRadius)
        .arg(ControlVerticalPadding)
        .arg(ControlHorizontalPadding)
        .arg(ControlVerticalPadding - 1)
        .arg(ControlHorizontalPadding - 1);
}

QString dockItemViewStyleSheet(const ThemeColors &colors)
{
    const ThemeColorPair l2 = themeColor(colors, 2);
    return QString::fromLatin1(ItemViewSheetTemplate).arg(l2.background.name(), l2.foreground.name()).arg(0);
}

// The margin and height are the native ones from measureNativeHeader, so a themed header keeps the
// native row height and only its colours and borders change.
QString dockHeaderStyleSheet(const ThemeColors &colors, int margin, int height)
{
    const ContentLevels l = contentLevels(colors);
    return QString::fromLatin1(HeaderSheetTemplate)
        .arg(l.l2.background.name(), l.l2.foreground.name(), l.l3.background.name())
        .arg(margin)
        .arg(height);
}

void applyDockContentStyle(QMainWindow *window, QDockWidget *dock, const ThemeColors &colors,
                           const QList<QWidget *> &widgets, bool force)
{
    // A missing dock or a dock without a content widget is ignored. The widget list matters only
    // to the native branch; the themed one searches the content itself.
    QWidget *content = dock ? dock->widget() : nullptr;
    if (!content)
        return;
    if (docksFollowTheme())
        themeContent(window, content, dock, colors, force);
    else
        restoreNativeContent(content, dock, colors, widgets, force);
}

void applyDockToolTipColors(QWidget *widget, const ThemeColors &colors)
{
    // The tool tip setting is read at each call, so a change to it shows only once this runs
    // again. Content that is neither of the two widget types below is left alone.
    const PopupThemeColors popup =
        popupThemeColors(colors, Settings::instance()->toolTipAppearance, OuterPopupBorderLevel);
    if (auto *bitField = qobject_cast<BitFieldWidget *>(widget))
        bitField->setToolTipThemeColors(popup.background, popup.text, popup.border, popup.cornerRadius);
    else if (auto *constants = qobject_cast<ConstantsWidget *>(widget))
        constants->setToolTipThemeColors(popup.background, popup.text, popup.border, popup.cornerRadius);
}

void applyDockSearchClearIcon(QLineEdit *lineEdit, const ThemeColors &colors, bool focused)
{
    if (!lineEdit)
        return;
    const ThemeColorPair l3 = themeColor(colors, 3);
    if (focused)
        applyThemedClearIcon(lineEdit, colors.primary, colors.onPrimary);
    else
        applyThemedClearIcon(lineEdit, l3.background, l3.foreground);
}

void restyleDockListNoMatchLabels(QAbstractScrollArea *area, const ThemeColorPair &pair)
{
    if (!area || !area->viewport())
        return;
    const QString sheet = QString::fromLatin1(NoMatchLabelSheetTemplate).arg(pair.foreground.name());
    // Only direct children of the viewport that carry the marker property are touched, so other
    // labels placed in the list, such as those inside row widgets, keep their colours.
    for (QLabel *label : area->viewport()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->property("dockListNoMatchLabel").toBool())
            continue;
        setPaletteIfChanged(label, paletteWithBackground(label->palette(), pair));
        setStyleSheetIfChanged(label, sheet);
    }
}

void styleScrollAreaCorner(QAbstractScrollArea *area, const QColor &color)
{
    // An invalid colour is turned away here because its name() would read "#000000" and paint the
    // corner black.
    if (!area || !color.isValid())
        return;
    QWidget *corner = area->cornerWidget();
    if (!corner) {
        corner = new QWidget(area);
        // The scroll area takes ownership of the corner. Later passes find it through
        // cornerWidget() and reuse it, so at most one is created per area.
        area->setCornerWidget(corner);
    }
    // The native state must be recorded before the palette, the fill and the sheet change below,
    // or the themed values would later be given back as native ones.
    rememberNativeDockSurface(corner);
    QPalette palette = corner->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setBrush(group, role, QBrush(color));
    corner->setPalette(palette);
    corner->setAutoFillBackground(true);
    // Makes the widget draw the background its style sheet names.
    corner->setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheetIfChanged(corner, QString::fromLatin1(CornerSheetTemplate).arg(color.name()));
}

QVariantList headerMeasurementInputs(const QHeaderView *header)
{
    if (!header)
        return {};
    const int count = header->count();
    // Everything listed here can alter the native margin or height, so a change in any of it makes
    // the recorded measurement stale. There are six fixed entries and four per section: a header
    // with 3 sections gives 18. A null header gives an empty list.
    QVariantList inputs{header->font(), menuPaletteFor(header), header->logicalDpiX(), header->logicalDpiY(),
                        int(header->layoutDirection()), count};
    if (const QAbstractItemModel *model = header->model())
        for (int section = 0; section < count; ++section) {
            const Qt::Orientation o = header->orientation();
            // For the decoration only its presence is recorded, since icons have no equality
            // comparison and storing them would make two equal lists differ. Replacing one icon
            // with another therefore does not trigger a new measurement.
            inputs << model->headerData(section, o, Qt::DisplayRole) << model->headerData(section, o, Qt::FontRole)
                   << model->headerData(section, o, Qt::SizeHintRole)
                   << model->headerData(section, o, Qt::DecorationRole).isValid();
        }
    return inputs;
}
