/*
 * Gives menus, menu bars and marked dock combo boxes either the system's look or colours derived
 * from the colour scheme. An application-wide event filter hands such widgets to applyMenuStyle as
 * Qt polishes, shows or re-palettes them, and the menuAppearance setting picks the look. Dynamic
 * properties on each object record what was done, so a later pass can skip or undo it. The themed
 * colours share one cache, tied to the scheme and the base colour. The filter's applying flag
 * stops the events raised by its own styling from starting another round.
 */
#include "menuappearance.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

#include "colorscheme.h"
#include "colorutils.h"
#include "dockcombobox.h"
#include "qtfeatures.h"
#include "settings.h"
#include "styling.h"
#include "systempalette.h"

namespace {

// State per widget, action or button is kept in dynamic properties, so it goes away with the
// object and needs no table to be tidied.
constexpr char ThemeColorsProperty[] = "quarkulatorMenuThemeColors";
// The scheme key in force when the colours were stored; under another key menuThemeColors ignores
// them.
constexpr char ThemeSchemeProperty[] = "quarkulatorMenuThemeScheme";
// The palette from which the system look was last computed. An invalid value makes applySystemLook
// polish the widget again.
constexpr char SystemPaletteSourceProperty[] = "quarkulatorSystemMenuPaletteSource";
// The palette as the style left it after that polish, with all its roles set explicitly.
constexpr char SystemPaletteProperty[] = "quarkulatorSystemMenuPalette";
// The menu bar's WA_StyledBackground value from before its first themed look, for the way back.
constexpr char NativeStyledBackgroundProperty[] = "quarkulatorNativeMenuBarStyledBackground";
constexpr char IconSourceProperty[] = "quarkulatorMenuIconSource";
// The cache key of the tinted icon. If the target's icon has another key, someone has set a new
// icon since.
constexpr char IconKeyProperty[] = "quarkulatorMenuIconKey";
constexpr char IconPaletteProperty[] = "quarkulatorMenuIconPalette";
// Set on a menu that takes its look only when it first opens.
constexpr char StylePendingProperty[] = "quarkulatorMenuStylePending";

constexpr QPalette::ColorGroup ThemedGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
// The last colour role that a resolved palette sets explicitly.
#if QT_VERSION >= QUARK_QT_PALETTE_ACCENT()
constexpr QPalette::ColorRole LastResolvedRole = QPalette::Accent;
#else
constexpr QPalette::ColorRole LastResolvedRole = QPalette::PlaceholderText;
#endif

constexpr int MenuRampTones = 6;
// The tones are indices into the ramp, so each has to stay below MenuRampTones.
constexpr int MenuBarTone = 0;
constexpr int MenuTone = 3;
constexpr int SelectionTone = 4;
constexpr double MenuTextRatio = 10.0;
constexpr int MenuCornerRadius = 8;

// ---- themed colours ------------------------------------------------------

struct MenuColorCache {
    // Cleared by refreshMenuAppearance to force a new computation even when key and base are
    // unchanged.
    bool valid = false;
    QString schemeKey;
    QColor base;
    MenuColors menu;
    MenuColors menuBar;
};

MenuColorCache &menuColorCache()
{
    static MenuColorCache cache;
    return cache;
}

// The background of the scheme the settings name, read as the menus read it:
// a custom scheme from its JSON, else by name; "Terminal" when that fails.
QColor menuSchemeBackground(const Settings *settings, const QColor &fallback)
{
    const ColorScheme scheme = settings->colorSchemeName == QLatin1String("Custom")
        ? ColorScheme::fromDocument(QJsonDocument::fromJson(settings->customColorSchemeJson.toUtf8()))
        : ColorScheme::load(settings->colorSchemeName);
    if (scheme.valid)
        return scheme.color(ColorScheme::Background);
    const ColorScheme terminal = ColorScheme::load(QStringLiteral("Terminal"));
    return terminal.valid ? terminal.color(ColorScheme::Background) : fallback;
}

// Menus and menu bars share the selection tone; each text colour is chosen against the background
// it is drawn on.
MenuColors colorsOnTones(const QList<QColor> &ramp, int backgroundTone)
{
    const QColor background = ramp.at(backgroundTone);
    const QColor selection = ramp.at(SelectionTone);
    return MenuColors{background, ColorUtils::readableTextColor(background, MenuTextRatio), selection,
                      ColorUtils::readableTextColor(selection, MenuTextRatio)};
}

// ---- tinted icons ----------------------------------------------------------

// The highest alpha of the pixmap's pixels, 0 for an empty one.
int maxAlpha(const QPixmap &pixmap)
{
    // ARGB32 guarantees four bytes per pixel, which the cast to QRgb below relies on.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int highest = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            highest = qMax(highest, qAlpha(line[x]));
            // No higher alpha is possible, so an icon with one opaque pixel ends the scan early.
            if (highest == 255)
                return highest;
        }
    }
    return highest;
}

// Draws a source icon in one colour of a palette: the highlighted text colour
// for active and selected icons, the window text colour otherwise, taken from
// the Disabled group for disabled icons.
class MenuIconEngine : public QIconEngine
{
public:
    // Icon and palette are held as values, so a later palette change does not reach this engine;
    // setIconTint makes a new icon for it.
    MenuIconEngine(const QIcon &source, const QPalette &tint) : icon(source), palette(tint) {}
    ~MenuIconEngine() override = default;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap tinted = tintedPixmap(rect.size(), mode, state, ratio);
        if (tinted.isNull())
            return;
        // The pixmap may be smaller than the rectangle and is centred in it: 16 units wide in a
        // rectangle of 24 at x 0, it starts at x 4.
        const QSizeF size = tinted.deviceIndependentSize();
        const QRectF target(rect.x() + (rect.width() - size.width()) / 2.0,
                            rect.y() + (rect.height() - size.height()) / 2.0, size.width(), size.height());
        painter->drawPixmap(target, tinted, QRectF(tinted.rect()));
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return tintedPixmap(size, mode, state, 1.0);
    }
    QIconEngine *clone() const override { return new MenuIconEngine(icon, palette); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon.availableSizes(mode, state);
    }
    QString iconName() override { return icon.name(); }
    bool isNull() override { return icon.isNull(); }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return tintedPixmap(size, mode, state, scale);
    }

    // The source's pixmap with every pixel in the tint colour at its own alpha.
    QPixmap tintedPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal ratio) const
    {
        QPixmap pixmap = icon.pixmap(size, ratio, mode, state);
        if (pixmap.isNull())
            return pixmap;
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const QPalette::ColorRole role = mode == QIcon::Active || mode == QIcon::Selected
            ? QPalette::HighlightedText
            : QPalette::WindowText;
        QColor color = palette.color(group, role);
        // Without a distinct disabled text colour a disabled icon is faded,
        // unless the icon brings a fainter disabled look of its own.
        if (mode == QIcon::Disabled && color == palette.color(QPalette::Active, QPalette::WindowText)) {
            // If the disabled pixmap peaks at alpha 255 like the normal one, the tint is halved;
            // if it peaks at 128 against 255, the icon is already fainter and keeps the full tint.
            // The themed palette always comes here, as it gives all groups the same text colour.
            const QPixmap normal = icon.pixmap(size, ratio, QIcon::Normal, state);
            if (maxAlpha(pixmap) >= maxAlpha(normal))
                color.setAlphaF(color.alphaF() * 0.5f);
        }
        QPainter painter(&pixmap);
        // SourceIn keeps the alpha already in the pixmap and multiplies it by that of the colour,
        // so soft edges stay soft.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // Painting on a pixmap uses logical units: one of 32 pixels at ratio 2 is filled as 16 by
        // 16.
        painter.fillRect(QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()), color);
        return pixmap;
    }

private:
    QIcon icon;
    QPalette palette;
};

// Tints the icon of an action or a button (both have icon() and setIcon()).
template <typename Target>
void setIconTint(Target *target, const QPalette *palette)
{
    if (!target)
        return;
    const QIcon current = target->icon();
    const QVariant storedSource = target->property(IconSourceProperty);
    // The stored source counts only while the target still shows the icon made from it. Otherwise
    // the icon now set is the new source, and tinting a tinted icon is avoided.
    const bool showsTint =
        storedSource.isValid() && target->property(IconKeyProperty).toLongLong() == current.cacheKey();
    const QIcon source = showsTint ? storedSource.template value<QIcon>() : current;

    if (palette && !source.isNull()) {
        // The same source in the same palette needs no new icon, which also saves the change event
        // that setIcon raises.
        if (showsTint && target->property(IconPaletteProperty).template value<QPalette>() == *palette)
            return;
        const QIcon tinted(new MenuIconEngine(source, *palette));
        // The properties are written before setIcon, so a call caused by the icon change already
        // recognises the tinted icon as this function's own.
        target->setProperty(IconSourceProperty, source);
        target->setProperty(IconKeyProperty, QVariant::fromValue<qint64>(tinted.cacheKey()));
        target->setProperty(IconPaletteProperty, *palette);
        target->setIcon(tinted);
        return;
    }
    // Reached with a null palette or an empty icon; without a stored source there is no tint to
    // remove.
    if (!storedSource.isValid())
        return;
    target->setProperty(IconSourceProperty, QVariant());
    target->setProperty(IconKeyProperty, QVariant());
    target->setProperty(IconPaletteProperty, QVariant());
    // An icon that someone else has set in the meantime stays; only the record of the old tint is
    // dropped.
    if (showsTint)
        target->setIcon(source);
}

// ---- one widget --------------------------------------------------------------

// Restores a restyling flag on every way out of a scope.
class FlagGuard
{
public:
    // The destructor clears the flag and does not put back an earlier value, so a guard may be
    // made only when the flag is not set. Both places that use one return first if it is.
    explicit FlagGuard(bool &flag) : target(flag) { target = true; }
    ~FlagGuard() { target = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &target;
};

bool isSystemLook(const QMenuBar *bar)
{
    // A menu passes a null bar and follows the setting alone; a native menu bar has the system
    // look whatever the setting says.
    return Settings::instance()->menuAppearance == 0 || (bar && bar->isNativeMenuBar());
}

void applySystemLook(QWidget *widget, QMenu *menu, QMenuBar *bar)
{
    bool sheetCleared = false;
    if (!widget->styleSheet().isEmpty()) {
        widget->setStyleSheet(QString());
        sheetCleared = true;
    }
    // Read after the sheet is gone, so that the palette is not taken while the themed sheet is
    // still set.
    const QPalette base = menuPaletteFor(widget);
    const QVariant source = widget->property(SystemPaletteSourceProperty);
    // Unpolishing and polishing raise further events, so they run only when the sheet was removed,
    // the base palette changed or the source property was reset.
    if (sheetCleared || !source.isValid() || source.value<QPalette>() != base) {
        QStyle *style = widget->style();
        // The style first withdraws its own changes, then gets the plain base palette and may
        // adjust it in polish. What comes out is stored as the widget's system palette.
        style->unpolish(widget);
        widget->setPalette(base);
        style->polish(widget);
        widget->setProperty(SystemPaletteSourceProperty, base);
        widget->setProperty(SystemPaletteProperty, resolvedPalette(widget->palette()));
    }
    const QPalette system = widget->property(SystemPaletteProperty).value<QPalette>();
    // Equal colours are not enough: the resolve mask decides which roles an inherited palette can
    // still replace, so it must match as well.
    if (widget->palette() != system || widget->palette().resolveMask() != system.resolveMask())
        widget->setPalette(system);

    if (bar && !bar->isNativeMenuBar()) {
        const QVariant styled = bar->property(NativeStyledBackgroundProperty);
        // The property is invalid on a bar that never had the themed look, and its attribute is
        // then left alone.
        if (styled.isValid())
            bar->setAttribute(Qt::WA_StyledBackground, styled.toBool());
        bar->setAutoFillBackground(true);
        bar->update();
        tintMenuBarExtensionButton(bar, nullptr);
    }
    if (menu) {
        tintMenuActionIcons(menu, nullptr);
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(action);
            QWidget *embedded = widgetAction ? widgetAction->defaultWidget() : nullptr;
            if (!embedded)
                continue;
            // The embedded widget and the labels in it take the menu's palette, since they show
            // text on the menu's background. Other children, such as input fields, keep the
            // palette of their own class.
            setPaletteIfChanged(embedded, system);
            const QList<QWidget *> inner = embedded->findChildren<QWidget *>();
            for (QWidget *child : inner)
                setPaletteIfChanged(child, qobject_cast<QLabel *>(child) ? system : menuPaletteFor(child));
        }
    }
}

QString menuStyleSheet(const MenuColors &colors)
{
    QColor disabledText = colors.text;
    // Half the text's alpha marks disabled entries: opaque white becomes #80ffffff. The HexArgb
    // format below is needed because the default one drops the alpha.
    disabledText.setAlphaF(disabledText.alphaF() * 0.5f);
    // The first arg call fills %1 to %4 together, and the next one fills the lowest number left,
    // the %5 of the corner radius.
    return QStringLiteral("QMenu { background-color: %1; color: %2; border: 1px solid %3; "
                          "border-radius: %5px; }QMenu::item:selected { background-color: %3; color: %4; }")
               .arg(colors.background.name(), colors.text.name(), colors.selection.name(),
                    colors.selectionText.name())
               .arg(MenuCornerRadius)
        + QStringLiteral("QMenu::item:disabled { color: %1; }").arg(disabledText.name(QColor::HexArgb));
}

QString menuBarStyleSheet(const MenuColors &colors)
{
    // The extension button is a child of the bar, so the bar's sheet reaches it by object name.
    return QStringLiteral("QMenuBar { background-color: %1; color: %2; border: none; }"
                          "QMenuBar::item { background: transparent; color: %2; }"
                          "QMenuBar::item:selected { background-color: %3; color: %4; }"
                          "QMenuBar::item:pressed { background-color: %3; color: %4; }"
                          "#qt_menubar_ext_button { background: transparent; border: none; }"
                          "#qt_menubar_ext_button:hover, #qt_menubar_ext_button:pressed { background-color: %3; }")
        .arg(colors.background.name(), colors.text.name(), colors.selection.name(),
             colors.selectionText.name());
}

void applyThemedLook(QWidget *widget, QMenu *menu, QMenuBar *bar)
{
    const MenuColors colors = menuThemeColors(widget);
    // Drops the system look's record, so that switching back polishes the widget anew instead of
    // finding an equal palette.
    widget->setProperty(SystemPaletteSourceProperty, QVariant());
    // Recorded once: on later passes the style sheet may already have changed the attribute, and
    // the original value would be overwritten.
    if (bar && !bar->property(NativeStyledBackgroundProperty).isValid())
        bar->setProperty(NativeStyledBackgroundProperty, bar->testAttribute(Qt::WA_StyledBackground));

    QPalette palette = menuPaletteFor(widget);
    // The disabled group gets the full text colour too; the fading of disabled entries comes from
    // the style sheet and the icon engine.
    for (QPalette::ColorGroup group : ThemedGroups) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setBrush(group, role, QBrush(colors.background));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setBrush(group, role, QBrush(colors.text));
        palette.setBrush(group, QPalette::Highlight, QBrush(colors.selection));
        palette.setBrush(group, QPalette::HighlightedText, QBrush(colors.selectionText));
    }
    // The sheet is set before the palette because setting it polishes the widget again, which may
    // touch the palette.
    setStyleSheetIfChanged(widget, bar ? menuBarStyleSheet(colors) : menuStyleSheet(colors));
    setPaletteIfChanged(widget, palette);
    if (menu)
        tintMenuActionIcons(menu, &palette);
    else
        tintMenuBarExtensionButton(bar, &palette);
}

// Styles one widget by the current look; only menus and menu bars change.
void applyMenuStyle(QWidget *widget)
{
    // A combo box is never styled as a menu: one marked as a dock combo box
    // goes to the dock combo box styling, which restyles its chevron and
    // popup, and every other combo box keeps its own look.
    if (qobject_cast<QComboBox *>(widget)) {
        if (isDockComboBox(widget))
            restyleDockComboBoxes(widget);
        return;
    }
    auto *menu = qobject_cast<QMenu *>(widget);
    auto *bar = qobject_cast<QMenuBar *>(widget);
    if (!menu && !bar)
        return;
    // A menu that has not opened yet is styled as it opens.
    if (menu && menu->property(StylePendingProperty).toBool())
        return;
    if (isSystemLook(bar))
        applySystemLook(widget, menu, bar);
    else
        applyThemedLook(widget, menu, bar);
}

// The filter's early test. It has to accept each widget kind that applyMenuStyle handles, or
// events of that kind would not lead to a restyling.
bool isRestyledWidget(QWidget *widget)
{
    if (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget))
        return true;
    return isDockComboBox(widget);
}

// ---- the application-wide filter ------------------------------------------

// Restyles menus, menu bars and dock combo boxes when Qt polishes, shows,
// re-palettes or re-styles them; ignores the events its own work raises.
class MenuAppearanceFilter : public QObject
{
    Q_OBJECT

public:
    explicit MenuAppearanceFilter(QObject *parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("quarkulatorMenuAppearanceFilter"));
    }
    ~MenuAppearanceFilter() override = default;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The widget and every menu below it.
    void apply(QWidget *widget)
    {
        // A null widget is accepted and does nothing, which setMenuThemeColors relies on.
        if (applying || !widget)
            return;
        FlagGuard guard(applying);
        applyMenuStyle(widget);
        const QList<QMenu *> menus = widget->findChildren<QMenu *>();
        for (QMenu *menu : menus)
            applyMenuStyle(menu);
    }

    // Every widget of the application, system-look sheets cleared first.
    void refreshAll()
    {
        if (applying)
            return;
        FlagGuard guard(applying);
        // Runs first, so the palettes read for the widgets below are already up to date.
        syncApplicationPalette();
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            auto *bar = qobject_cast<QMenuBar *>(widget);
            // A pass of its own before any styling: a sheet also reaches the children of its
            // widget, so a menu could otherwise be polished while its parent's old sheet is still
            // in force.
            if ((!bar && !qobject_cast<QMenu *>(widget)) || !isSystemLook(bar)
                || widget->styleSheet().isEmpty())
                continue;
            widget->setStyleSheet(QString());
            // applySystemLook will find no sheet to clear any more, so the reset source is what
            // tells it to polish again.
            widget->setProperty(SystemPaletteSourceProperty, QVariant());
        }
        for (QWidget *widget : widgets)
            applyMenuStyle(widget);
        // Emitted while the applying flag is still set, so events caused directly by the connected
        // slots are not handled by the filter.
        emit refreshed();
    }

    // One refreshAll after the events already queued, for any number of calls.
    void scheduleRefresh()
    {
        if (refreshPending)
            return;
        refreshPending = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the refresh, so a request made during it gets a run of its own. The
            // timer's context is this filter, so nothing runs after its destruction.
            refreshPending = false;
            refreshAll();
        });
    }

signals:
    // A full refresh has run.
    void refreshed();

private:
    // True during apply and refreshAll; it blocks nested calls and makes the event filter pass
    // events through untouched.
    bool applying = false;
    bool refreshPending = false;
};

bool MenuAppearanceFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (applying)
        return false;
    const QEvent::Type type = event->type();
    // Qt also sends the palette change to widgets; testing for the application object lets one
    // change mark the sampled palette stale once. Several theme changes in a row still end in one
    // refresh.
    if ((type == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        || type == QEvent::ThemeChange) {
        markSystemMenuPaletteStale();
        scheduleRefresh();
    }
    switch (type) {
    case QEvent::Show:
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::ActionChanged:
    case QEvent::ActionAdded:
        break;
    default:
        return false;
    }
    // The check makes the static_cast below valid and drops other objects early.
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!isRestyledWidget(widget))
        return false;
    // An unpolished widget will still get its Polish event and is styled then; styling it now
    // would come before the style has prepared it.
    if (type != QEvent::Polish && type != QEvent::Show && !widget->testAttribute(Qt::WA_WState_Polished))
        return false;
    // A new style must polish the system look again even with an equal palette.
    if (type == QEvent::StyleChange)
        widget->setProperty(SystemPaletteSourceProperty, QVariant());
    apply(widget);
    // The call above covers this widget and the menus below it; the full pass over the other
    // widgets waits until the queued events are done.
    if (type == QEvent::StyleChange || type == QEvent::Polish)
        scheduleRefresh();
    // The event is never consumed, so the widget handles it as usual.
    return false;
}

QPointer<MenuAppearanceFilter> &menuFilter()
{
    // The application owns the filter; the pointer turns null with it, and a later install can
    // then create a new one.
    static QPointer<MenuAppearanceFilter> filter;
    return filter;
}

QStyle *windowsMenuStyle()
{
    static QPointer<QStyle> style;
    static bool tried = false;
    // The attempt is made once, even if the factory returns nothing. A call before the application
    // exists does not use it up, as the style needs the application as its parent.
    if (!tried && QCoreApplication::instance()) {
        tried = true;
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

void installMenuAppearanceFilter()
{
    QPointer<MenuAppearanceFilter> &filter = menuFilter();
    QCoreApplication *application = QCoreApplication::instance();
    if (filter || !application)
        return;
    filter = new MenuAppearanceFilter(application);
    application->installEventFilter(filter);
}

void applyMenuAppearance(QWidget *widget)
{
    installMenuAppearanceFilter();
    if (MenuAppearanceFilter *filter = menuFilter())
        filter->apply(widget);
}

void styleMenuWhenFirstShown(QMenu *menu)
{
    // A menu already waiting is left alone, so it does not get a second connection.
    if (!menu || menu->property(StylePendingProperty).toBool())
        return;
    menu->setProperty(StylePendingProperty, true);
    // Qt emits aboutToShow before it lays the menu out, so the size is
    // computed with the look the menu opens in.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (!menu->property(StylePendingProperty).toBool())
            return;
        // Cleared before the styling, because applyMenuStyle skips a menu that is still pending.
        // Later openings return at the check above.
        menu->setProperty(StylePendingProperty, QVariant());
        applyMenuAppearance(menu);
    });
}

void takeInterfaceDirection(QMenu *menu)
{
    if (menu)
        menu->setLayoutDirection(QGuiApplication::layoutDirection());
}

void execActionsContextMenu(QWidget *widget, const QPoint &pos)
{
    Q_ASSERT(widget);
    if (widget->actions().isEmpty())
        return;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
    // The position of a scroll area's context menu is relative to its viewport, so it must be
    // mapped from there; frames or headers would otherwise shift the menu.
    const QPoint global = area ? area->viewport()->mapToGlobal(pos) : widget->mapToGlobal(pos);
    // Made on the heap: a widget deleted while its menu is open takes the
    // menu with it.
    const QPointer<QMenu> menu = new QMenu(widget);
    // The menu shows the widget's own actions without owning them, so deleting it leaves them
    // intact.
    menu->addActions(widget->actions());
    takeInterfaceDirection(menu);
    menu->exec(global);
    // exec runs an event loop in which the widget and the menu may be destroyed; the pointer is
    // then null and the delete does nothing.
    delete menu.data();
}

void refreshMenuAppearance()
{
    // All cached colours go before the refresh that reads them; in another order the widgets would
    // be styled from old values.
    ColorScheme::clearCache();
    menuColorCache().valid = false;
    markSystemMenuPaletteStale();
    installMenuAppearanceFilter();
    if (MenuAppearanceFilter *filter = menuFilter()) {
        // The first pass takes effect at once, the scheduled one covers what queued events change
        // afterwards. If a styling is already running, the first returns immediately and the
        // scheduled one does the work.
        filter->refreshAll();
        filter->scheduleRefresh();
    }
}

void setMenuThemeColors(QObject *object, const QColor &background, const QColor &text,
                        const QColor &selection, const QColor &selectionText)
{
    if (!object)
        return;
    const QVariantList colors{background, text, selection, selectionText};
    // The key ties the colours to the present scheme; once that changes, menuThemeColors falls
    // back to the computed ones.
    const QString key = menuSchemeKey();
    object->setProperty(ThemeColorsProperty, colors);
    object->setProperty(ThemeSchemeProperty, key);
    // Menus existing now get their own copy, because menuThemeColors looks at the object it is
    // given and not at its parents.
    const QList<QMenu *> menus = object->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        menu->setProperty(ThemeColorsProperty, colors);
        menu->setProperty(ThemeSchemeProperty, key);
    }
    installMenuAppearanceFilter();
    // For an object that is not a widget the colours are stored and apply returns on the null.
    if (MenuAppearanceFilter *filter = menuFilter())
        filter->apply(object->isWidgetType() ? static_cast<QWidget *>(object) : nullptr);
}

MenuColors menuThemeColors(const QObject *object)
{
    const QString key = menuSchemeKey();
    if (object) {
        const QVariantList stored = object->property(ThemeColorsProperty).toList();
        // An object without stored colours yields an empty list and goes on to the cache.
        if (stored.size() == 4 && object->property(ThemeSchemeProperty).toString() == key)
            return MenuColors{stored.at(0).value<QColor>(), stored.at(1).value<QColor>(),
                              stored.at(2).value<QColor>(), stored.at(3).value<QColor>()};
    }
    const bool forBar = qobject_cast<const QMenuBar *>(object) != nullptr;
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    MenuColorCache &cache = menuColorCache();
    // The base colour belongs to the cache's key because it serves as the background when no
    // scheme can be loaded.
    if (!cache.valid || cache.schemeKey != key || cache.base != base) {
        const QColor background = menuSchemeBackground(Settings::instance(), base);
        const QList<QColor> ramp =
            ColorUtils::tonalRamp(background, MenuRampTones, ColorUtils::isDark(background));
        Q_ASSERT(ramp.size() == MenuRampTones);
        // Menu and menu bar come from the same ramp, tone 3 and tone 0, and are filled together so
        // that one entry serves both.
        cache.menu = colorsOnTones(ramp, MenuTone);
        cache.menuBar = colorsOnTones(ramp, MenuBarTone);
        cache.schemeKey = key;
        cache.base = base;
        cache.valid = true;
    }
    return forBar ? cache.menuBar : cache.menu;
}

QString menuSchemeKey()
{
    const Settings *settings = Settings::instance();
    // The JSON is part of the key, so an edited custom scheme counts as a change although its name
    // is still "Custom".
    return settings->colorSchemeName + QLatin1Char('|') + settings->customColorSchemeJson;
}

QPalette menuPaletteFor(const QWidget *widget)
{
    QPalette palette = QApplication::palette(widget);
    // Sampling applies to menus alone; a menu bar or an embedded widget keeps the application's
    // palette for its class.
    if (qobject_cast<const QMenu *>(widget))
        if (const std::optional<QPalette> sampled = systemMenuPalette(palette))
            palette = *sampled;
    return resolvedPalette(palette);
}

QPalette comboPopupPalette(const QComboBox *combo)
{
    if (!combo)
        return resolvedPalette(QApplication::palette());
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // initFrom fills only the fields common to all style options, so the editable flag is added by
    // hand for the style to see.
    option.editable = combo->isEditable();
    QPalette palette;
    // A non-zero hint means that the style shows the popup like a menu, so it takes the menu
    // palette; otherwise it is a plain list with the view's palette.
    if (QApplication::style()->styleHint(QStyle::SH_ComboBox_Popup, &option, combo) != 0) {
        palette = QApplication::palette("QMenu");
        if (const std::optional<QPalette> sampled = systemMenuPalette(palette))
            palette = *sampled;
    } else {
        palette = QApplication::palette(combo->view());
    }
    return resolvedPalette(palette);
}

QPalette resolvedPalette(const QPalette &palette)
{
    QPalette resolved = palette;
    for (QPalette::ColorGroup group : ThemedGroups)
        for (int role = QPalette::WindowText; role <= LastResolvedRole; ++role) {
            // NoRole lies in the middle of the enumeration's range and carries no colour.
            if (role == QPalette::NoRole)
                continue;
            const auto r = QPalette::ColorRole(role);
            // Writing a brush back unchanged marks the role as explicitly set, so a palette
            // inherited later cannot replace it.
            resolved.setBrush(group, r, resolved.brush(group, r));
        }
    return resolved;
}

QSize menuSizeHint(const QStyleOption *option, const QSize &contentsSize, const QSize &computed,
                   const QWidget *widget)
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    // A menu without a style sheet keeps the size already computed.
    if (!menu || menu->styleSheet().isEmpty())
        return computed;
    QStyle *classic = windowsMenuStyle();
    if (!classic)
        return computed;
    const QSize classicSize = classic->sizeFromContents(QStyle::CT_MenuItem, option, contentsSize, widget);
    // Only the width can grow: 120 by 24 computed against 140 by 20 from the classic style gives
    // 140 by 24.
    return QSize(qMax(classicSize.width(), computed.width()), computed.height());
}

namespace {

// Swallows the ActionChanged events of one action on the objects it filters.
class ActionChangeHold : public QObject
{
public:
    explicit ActionChangeHold(const QAction *action) : m_action(action) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning true keeps the event from the watched object. Changes of other actions pass,
        // and the cast holds because ActionChanged events are QActionEvents.
        return event->type() == QEvent::ActionChanged && static_cast<QActionEvent *>(event)->action() == m_action;
    }

private:
    const QAction *m_action;
};

} // namespace

void setMenuTitle(QMenu *menu, const QString &title)
{
    if (!menu || menu->title() == title)
        return;
    // A menu bar too narrow for its entries moves the hidden ones into its
    // overflow popup while it handles a title change. That adds the menu's
    // action to one more widget while Qt is still walking the list of the
    // action's widgets to notify them, and Qt 6.4 then reads the freed list.
    // The menu bars hear of the new title afterwards, from here, when no
    // walk is running.
    QAction *action = menu->menuAction();
    // Guarded pointers, since handling the title change may delete a menu bar.
    QList<QPointer<QMenuBar>> bars;
    for (QObject *object : action->associatedObjects())
        if (auto *bar = qobject_cast<QMenuBar *>(object))
            bars.append(bar);
    // Lives until the end of the function, so it outlasts the setTitle call that it shields.
    ActionChangeHold hold(action);
    for (QMenuBar *bar : std::as_const(bars))
        bar->installEventFilter(&hold);
    menu->setTitle(title);
    for (const QPointer<QMenuBar> &bar : std::as_const(bars)) {
        if (!bar)
            continue;
        // The hold has to go first, or it would swallow the event sent next.
        bar->removeEventFilter(&hold);
        QActionEvent changed(QEvent::ActionChanged, action);
        QCoreApplication::sendEvent(bar, &changed);
    }
}

void setMenuIconTint(QAction *action, const QPalette *palette)
{
    setIconTint(action, palette);
}

void setButtonIconTint(QAbstractButton *button, const QPalette *palette)
{
    setIconTint(button, palette);
}

void tintMenuActionIcons(QMenu *menu, const QPalette *palette)
{
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    // Covers this menu's own entries; a submenu is tinted when it is styled itself.
    for (QAction *action : actions)
        setMenuIconTint(action, palette);
}

void tintMenuBarExtensionButton(QMenuBar *bar, const QPalette *palette)
{
    if (!bar)
        return;
    // Qt gives the overflow button this object name; a bar without such a child is left as it is.
    if (auto *button = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"),
                                                      Qt::FindDirectChildrenOnly))
        setButtonIconTint(button, palette);
}

#include "menuappearance.moc"
