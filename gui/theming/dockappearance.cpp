/*
 * Gives a dock's title bar and header buttons either the theme's colours or their recorded native
 * look, and passes the dock's content on for styling. The native state has to be recorded before
 * anything is themed, since the way back to the native look reads that record. What the buttons
 * need later (colours, close mark, native values) is kept in dynamic properties on the buttons
 * themselves, so the event functions can repaint them without the theme at hand. The main window
 * is installed as event filter on themed buttons; paint and hover events then lead to the icon
 * painted here instead of the style's button face.
 */
#include "dockappearance.h"

#include <cmath>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QVariant>

#include "appearance/colorscheme.h"
#include "dockcontent.h"
#include "docksurfaces.h"
#include "settings.h"
#include "appearance/styling.h"

namespace {

// Object names Qt gives the title buttons of a dock. The selectors in TitleSheetTemplate spell
// them out again, so both places have to change together.
constexpr const char *CloseButtonName = "qt_dockwidget_closebutton";
constexpr const char *FloatButtonName = "qt_dockwidget_floatbutton";
// Holds the values in the order of HeaderButtonEntry; its mere presence means the button has been
// recorded.
constexpr const char *NativeHeaderButtonProperty = "quarkulatorNativeDockHeaderButton";
// This mark and the four colours below are written by themeChrome and read back by
// applyDockTitleButtonIcons.
constexpr const char *CloseMarkProperty = "quarkulatorDockHeaderCloseButton";
constexpr const char *FillProperty = "quarkulatorDockHeaderButtonFill";
constexpr const char *ForegroundProperty = "quarkulatorDockHeaderButtonForeground";
constexpr const char *HoverFillProperty = "quarkulatorDockHeaderButtonHoverFill";
constexpr const char *HoverForegroundProperty = "quarkulatorDockHeaderButtonHoverForeground";

// Entries of the native header button record.
enum HeaderButtonEntry { MinimumSizeEntry, MaximumSizeEntry, IconSizeEntry, CursorEntry, MouseTrackingEntry,
                         // The order has to match the list built in recordNativeHeaderButton. The
                         // last enumerator counts the entries (6) and serves to tell a complete
                         // record from a missing one.
                         HoverEntry, HeaderButtonRecordSize };

// %1 and %2 are the title's background and text, %3 and %4 a button at rest, %5 and %6 a hovered
// one. The 9px radius is half the 18px side, which rounds the button to a circle.
constexpr const char *TitleSheetTemplate =
    "QDockWidget { color: %2;}"
    "QDockWidget::title { background-color: %1; color: %2; padding: 5px 4px;}"
    "QDockWidget::close-button, QDockWidget::float-button { background-color: transparent; border: none; "
    "padding: 0px; width: 18px; height: 18px;}"
    "QAbstractButton#qt_dockwidget_closebutton,QAbstractButton#qt_dockwidget_floatbutton { background-color: %3; "
    "color: %4; border: none; border-radius: 9px; padding: 0px; min-width: 18px; max-width: 18px; min-height: "
    "18px; max-height: 18px;}"
    "QAbstractButton#qt_dockwidget_closebutton:hover,QAbstractButton#qt_dockwidget_floatbutton:hover { "
    "background-color: %5; color: %6;}";

// Set on each button itself, so the selectors need no object names; %1 and %2 are the colours at
// rest, %3 and %4 those under the pointer.
constexpr const char *ButtonSheetTemplate =
    "QAbstractButton { background-color: %1; color: %2; border: none; border-radius: 9px; padding: 0px; "
    "min-width: 18px; max-width: 18px; min-height: 18px; max-height: 18px;}"
    "QAbstractButton:hover { background-color: %3; color: %4;}";

// The device pixel ratios a glyph icon holds.
constexpr double GlyphRatios[] = {1.0, 2.0, 3.0};
// In logical units: in the pixmap of ratio 2.0 the stroke is 2.7 device pixels wide.
constexpr double GlyphPenWidth = 1.35;

// The dock's own title buttons, in child order.
QList<QAbstractButton *> headerButtons(const QDockWidget *dock)
{
    // Qt's own buttons, and those of a title bar the dock draws itself.
    QList<QAbstractButton *> candidates = dock->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    // Buttons of a custom title bar are its children, not the dock's, so the direct search above
    // misses them.
    if (const QWidget *title = dock->titleBarWidget())
        candidates += title->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    QList<QAbstractButton *> buttons;
    // The name test keeps out other direct children, such as a content widget that is itself a
    // button.
    for (QAbstractButton *button : candidates)
        if (button->objectName() == QLatin1String(CloseButtonName)
            || button->objectName() == QLatin1String(FloatButtonName))
            buttons << button;
    return buttons;
}

// The content widget followed by all of its descendants.
QList<QWidget *> contentWidgets(const QDockWidget *dock)
{
    QList<QWidget *> widgets;
    if (QWidget *content = dock->widget())
        widgets << content << content->findChildren<QWidget *>();
    // Empty when the dock has no content widget.
    return widgets;
}

// Stores the values that themeChrome overwrites and restoreNativeChrome puts back.
void recordNativeHeaderButton(QAbstractButton *button)
{
    // The first record stands. Recording again on a themed button would take the themed size and
    // cursor for the native ones.
    if (button->property(NativeHeaderButtonProperty).isValid())
        return;
    button->setProperty(NativeHeaderButtonProperty,
                        QVariantList{button->minimumSize(), button->maximumSize(), button->iconSize(),
                                     QVariant::fromValue(button->cursor()),
                                     button->testAttribute(Qt::WA_MouseTracking),
                                     button->testAttribute(Qt::WA_Hover)});
}

// Undoes themeChrome for the buttons first, then for the dock. A null window only skips removing
// the event filter.
void restoreNativeChrome(QMainWindow *window, QDockWidget *dock, const QList<QAbstractButton *> &buttons,
                         bool force)
{
    for (QAbstractButton *button : buttons) {
        // With the mark off, dockHeaderButtonFor no longer picks the button, so the style paints
        // its face again.
        button->setProperty(DockHeaderButtonProperty, false);
        if (window)
            button->removeEventFilter(window);
        applyNativeDockSurface(button, force);
        const QVariantList record = button->property(NativeHeaderButtonProperty).toList();
        // A button without a complete record keeps its sizes, cursor and attributes; only its
        // surface is restored.
        if (record.size() != HeaderButtonRecordSize)
            continue;
        // Minimum and maximum are both put back because setFixedSize had set both.
        button->setMinimumSize(record[MinimumSizeEntry].toSize());
        button->setMaximumSize(record[MaximumSizeEntry].toSize());
        button->setIconSize(record[IconSizeEntry].toSize());
        button->setCursor(record[CursorEntry].value<QCursor>());
        button->setAttribute(Qt::WA_MouseTracking, record[MouseTrackingEntry].toBool());
        button->setAttribute(Qt::WA_Hover, record[HoverEntry].toBool());
    }
    applyNativeDockSurface(dock, force);
    dock->setAutoFillBackground(true);
    // sendEvent delivers at once, so the event may live on the stack, and the dock has handled it
    // before its geometry is updated.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(dock, &styleChange);
    dock->updateGeometry();
    dock->update();
}

// Colours the dock's surface and title, then prepares each header button to be painted from its
// icon.
void themeChrome(QMainWindow *window, QDockWidget *dock, const QList<QAbstractButton *> &buttons,
                 const ThemeColors &colors)
{
    // Pair 1 is for rest and pair 2 for hover, as in the two style sheet functions; changing the
    // indices in one place alone would make sheet and icon disagree.
    const ThemeColorPair rest = themeColor(colors, 1);
    const ThemeColorPair hover = themeColor(colors, 2);
    setPaletteIfChanged(dock, paletteWithBackground(dock->palette(), {colors.surface3, colors.onSurface3}));
    // Re-polishing makes the style take up the new sheet. It is tied to the returned value so that
    // applying the same theme again does not lay out the title bar anew.
    if (setStyleSheetIfChanged(dock, dockTitleStyleSheet(colors))) {
        dock->style()->unpolish(dock);
        dock->style()->polish(dock);
        // Setting the title again lays the title bar out anew.
        dock->setWindowTitle(dock->windowTitle());
        dock->update();
    }
    const QString buttonSheet = dockHeaderButtonStyleSheet(colors);
    for (QAbstractButton *button : buttons) {
        button->setProperty(DockHeaderButtonProperty, true);
        // Lets the icon code choose between cross and square without looking at object names.
        button->setProperty(CloseMarkProperty, button->objectName() == QLatin1String(CloseButtonName));
        button->setProperty(FillProperty, rest.background);
        button->setProperty(ForegroundProperty, rest.foreground);
        button->setProperty(HoverFillProperty, hover.background);
        button->setProperty(HoverForegroundProperty, hover.foreground);
        // Installing the same filter twice does not stack it: Qt only moves it to the front, so
        // repeated theming is harmless here.
        if (window)
            button->installEventFilter(window);
        button->setCursor(Qt::PointingHandCursor);
        // Without tracking, MouseMove arrives only while a mouse button is held; WA_Hover is what
        // makes Qt send HoverEnter.
        button->setAttribute(Qt::WA_MouseTracking, true);
        button->setAttribute(Qt::WA_Hover, true);
        button->setFixedSize(DockHeaderButtonSize, DockHeaderButtonSize);
        button->setIconSize(QSize(DockHeaderButtonSize, DockHeaderButtonSize));
        setStyleSheetIfChanged(button, buttonSheet);
        setPaletteIfChanged(button, paletteWithBackground(button->palette(), rest));
        // Has to follow the setProperty calls above, whose colours it reads. Asking underMouse
        // keeps the hover look when the theme changes under a resting pointer.
        applyDockTitleButtonIcons(button, button->underMouse());
    }
}

// Paints the button's icon centred, in place of the style's button face.
void paintHeaderButton(QAbstractButton *button)
{
    // The icon never exceeds the button; a 16 pixel icon in an 18 pixel button starts at (18 - 16)
    // / 2 = 1.
    const QSize size = button->iconSize().boundedTo(button->size());
    const QRect target(QPoint((button->width() - size.width()) / 2, (button->height() - size.height()) / 2), size);
    QPainter painter(button);
    button->icon().paint(&painter, target, Qt::AlignCenter, button->isEnabled() ? QIcon::Normal : QIcon::Disabled,
                         QIcon::Off);
}

} // namespace

// The arguments fill %1 to %6 in order, so they have to stay in step with the template.
QString dockTitleStyleSheet(const ThemeColors &colors)
{
    const ThemeColorPair rest = themeColor(colors, 1);
    const ThemeColorPair hover = themeColor(colors, 2);
    return QString::fromLatin1(TitleSheetTemplate)
        .arg(colors.surface3.name(), colors.onSurface3.name(), rest.background.name(), rest.foreground.name(),
             hover.background.name(), hover.foreground.name());
}

QString dockHeaderButtonStyleSheet(const ThemeColors &colors)
{
    const ThemeColorPair rest = themeColor(colors, 1);
    const ThemeColorPair hover = themeColor(colors, 2);
    return QString::fromLatin1(ButtonSheetTemplate)
        .arg(rest.background.name(), rest.foreground.name(), hover.background.name(), hover.foreground.name());
}

// Entry point for the whole dock: records the native state, then applies the chrome and the
// content style. A null dock is ignored.
void applyDockAppearance(QMainWindow *window, QDockWidget *dock, const ThemeColors &colors, bool force)
{
    if (!dock)
        return;
    // An invalid QVariant removes the dynamic property; this call does the work that was pending.
    dock->setProperty(DockAppearancePendingProperty, QVariant());
    // Menus are left out of the recording below but stay in the list given to
    // applyDockContentStyle.
    const QList<QWidget *> widgets = contentWidgets(dock);
    // The native state is recorded in both looks, before anything is themed.
    for (QWidget *widget : widgets)
        if (!qobject_cast<QMenu *>(widget))
            rememberNativeDockSurface(widget);
    applyDockChrome(window, dock, colors, force);
    applyDockContentStyle(window, dock, colors, widgets, force);
}

// Does nothing unless the dock carries the pending mark, so the theme colours are resolved only
// when needed.
void applyPendingDockAppearance(QMainWindow *window, QDockWidget *dock)
{
    if (!dock || !dock->property(DockAppearancePendingProperty).toBool())
        return;
    dock->setProperty(DockAppearancePendingProperty, QVariant());
    applyDockAppearance(window, dock, resolveThemeColors(activeColorScheme(Settings::instance())), true);
}

// Records the dock and its buttons itself before choosing a look, so it does not depend on
// applyDockAppearance having run first.
void applyDockChrome(QMainWindow *window, QDockWidget *dock, const ThemeColors &colors, bool force)
{
    if (!dock)
        return;
    rememberNativeDockSurface(dock);
    const QList<QAbstractButton *> buttons = headerButtons(dock);
    for (QAbstractButton *button : buttons) {
        rememberNativeDockSurface(button);
        recordNativeHeaderButton(button);
    }
    if (docksFollowTheme())
        themeChrome(window, dock, buttons, colors);
    else
        restoreNativeChrome(window, dock, buttons, force);
}

// Builds the icon from the colours stored on the button, one pixmap per ratio, so that QIcon can
// pick a sharp one for the screen.
void applyDockTitleButtonIcons(QAbstractButton *button, bool hovered)
{
    if (!button)
        return;
    const bool close = button->property(CloseMarkProperty).toBool();
    const QColor fill = button->property(hovered ? HoverFillProperty : FillProperty).value<QColor>();
    const QColor foreground = button->property(hovered ? HoverForegroundProperty : ForegroundProperty).value<QColor>();
    QIcon icon;
    for (double ratio : GlyphRatios)
        icon.addPixmap(paintDockHeaderGlyph(close, fill, foreground, ratio), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
}

// Draws in logical coordinates on an 18 unit square: the disc spans 0.5 to 17.5 and both glyphs
// span 6.5 to 11.5, so all are centred on 9.
QPixmap paintDockHeaderGlyph(bool close, const QColor &fill, const QColor &foreground, double ratio)
{
    Q_ASSERT(ratio > 0);
    const int side = int(std::lround(DockHeaderButtonSize * ratio));
    QPixmap pixmap(side, side);
    // Set before the painter opens, so that it scales the logical coordinates to the pixmap's
    // device pixels.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0.5, 0.5, 17, 17));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(foreground, Qt::SolidPattern), GlyphPenWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    if (close) {
        painter.drawLine(QPointF(6.5, 6.5), QPointF(11.5, 11.5));
        painter.drawLine(QPointF(11.5, 6.5), QPointF(6.5, 11.5));
    } else {
        painter.drawRect(QRectF(6.5, 6.5, 5, 5));
    }
    return pixmap;
}

void refreshDockHeaderButtonIcons(QMainWindow *window, QDockWidget *dock)
{
    if (!dock)
        return;
    // Comes first because it may switch the look, and with it the mark that the loop below tests.
    applyPendingDockAppearance(window, dock);
    for (QAbstractButton *button : headerButtons(dock))
        if (button->property(DockHeaderButtonProperty).toBool())
            applyDockTitleButtonIcons(button, button->underMouse());
}

// Returns the button only for the event types handled here and only while it is themed; natively
// styled buttons give null.
QAbstractButton *dockHeaderButtonFor(QObject *watched, const QEvent *event)
{
    // The event type first: it is cheaper than the property lookup, and the
    // application's filter sees every event of every button.
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::MouseMove:
    case QEvent::Leave:
        break;
    default:
        return nullptr;
    }
    auto *button = qobject_cast<QAbstractButton *>(watched);
    return button && button->property(DockHeaderButtonProperty).toBool() ? button : nullptr;
}

// True only for a paint event of a themed button; as an event filter's result that stops the
// event, while false lets it go on.
bool filterDockHeaderButtonEvent(QObject *watched, QEvent *event)
{
    QAbstractButton *button = dockHeaderButtonFor(watched, event);
    return button && handleDockHeaderButtonEvent(button, event);
}

bool handleDockHeaderButtonEvent(QAbstractButton *button, QEvent *event)
{
    Q_ASSERT(button && event);
    switch (event->type()) {
    case QEvent::Paint:
        paintHeaderButton(button);
        // Stops the event, since the button's own paint handler would otherwise draw the style's
        // face over the icon.
        return true;
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::MouseMove:
        applyDockTitleButtonIcons(button, true);
        // Hover events are only observed; the button still gets them for its own handling.
        return false;
    case QEvent::Leave:
        applyDockTitleButtonIcons(button, false);
        return false;
    default:
        return false;
    }
}
