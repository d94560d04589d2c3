/*
 * Switches dock tab bars and other dock widgets between a themed look and their native one,
 * keeping all bookkeeping in dynamic properties on the widgets themselves. The native state has to
 * be recorded before anything is themed, since a later record would capture the theme instead.
 * applyDockTabBarStyle keeps that order: it records a bar and the widget behind it, then either
 * themes both or restores both from their records. While a bar is themed, the window is installed
 * as its event filter and filterDockTabBarEvent sets the cursor; a flag property on the bar turns
 * that branch on and off.
 */
#include "docksurfaces.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QDockWidget>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QVariant>

#include "editor/themedlineedit.h"
#include "appearance/menuappearance.h"
#include "settings.h"
#include "appearance/styling.h"
#include "tabs/sessiontabbar.h"

namespace {

// These three describe the last restore: the style that polished the widget, the system palette it
// was given and the palette it had afterwards.
constexpr const char *PolishedStyleProperty = "quarkulatorNativeDockPolishedStyle";
constexpr const char *SourcePaletteProperty = "quarkulatorNativeDockSourcePalette";
constexpr const char *RestoredPaletteProperty = "quarkulatorNativeDockRestoredPalette";
constexpr const char *NativeTabBarProperty = "quarkulatorNativeDockTabBar";
constexpr const char *NoMatchLabelSheet = "QLabel { background: transparent; }";

// Entries of the native surface record.
enum SurfaceEntry { SheetEntry, AutoFillEntry, StyledBackgroundEntry, FrameShapeEntry, FrameShadowEntry,
                    LineWidthEntry, MidLineWidthEntry, FrameRecordSize };
// Entries of the native tab bar record.
enum TabBarEntry { DrawBaseEntry, CursorEntry, MouseTrackingEntry, HoverEntry, TabBarRecordSize };

// Placeholders come in background and text pairs: %1 and %2 for the bar at rest, %3 and %4 for
// hover, %5 and %6 for a pressed tool button or the selected tab. The hover rule excludes the
// selected tab, which so keeps its colours under the pointer.
constexpr const char *TabBarSheetTemplate =
    "QTabBar { background-color: %1; }"
    "QTabBar QToolButton { background-color: %1; color: %2; border: 0;}"
    "QTabBar QToolButton:hover { background-color: %3; color: %4;}"
    "QTabBar QToolButton:pressed { background-color: %5; color: %6;}"
    "QTabBar::tab { background-color: transparent; color: %2; padding: 5px 14px; margin: 2px 1px;}"
    "QTabBar::tab:!selected:hover { background-color: %3; color: %4; border-radius: 10px;}"
    "QTabBar::tab:selected { background-color: %5; color: %6; border-radius: 10px;}";

// The property selector confines the rule to flagged widgets; a plain QWidget rule would also
// reach the descendants, the tab bar among them.
constexpr const char *TabBackgroundSheetTemplate =
    "QWidget[quarkulatorDockTabBackground=\"true\"] { background-color: %1; border: 0;}";

// Whether nothing changed since the widget's last restore: same living
// style, same system palette, and the widget still has the restored palette.
bool restoreIsCurrent(const QWidget *widget)
{
    // The QPointer turns null when the style is destroyed, so a new style at the same address is
    // not taken for the old one.
    const auto polished = widget->property(PolishedStyleProperty).value<QPointer<QStyle>>();
    const QVariant source = widget->property(SourcePaletteProperty);
    const QVariant restored = widget->property(RestoredPaletteProperty);
    if (!polished || polished.data() != widget->style() || !source.isValid() || !restored.isValid())
        return false;
    // The palette after the restore is compared separately from its source, because polishing may
    // alter what was set and the two can then differ from the start.
    return source.value<QPalette>() == menuPaletteFor(widget) && widget->palette() == restored.value<QPalette>();
}

void recordNativeTabBar(QTabBar *bar)
{
    if (bar->property(NativeTabBarProperty).isValid())
        return;
    // The order must match TabBarEntry, since restoreNativeTabBar reads the list by index.
    bar->setProperty(NativeTabBarProperty,
                     QVariantList{bar->drawBase(), QVariant::fromValue(bar->cursor()),
                                  bar->testAttribute(Qt::WA_MouseTracking), bar->testAttribute(Qt::WA_Hover)});
}

void restoreNativeTabBar(QMainWindow *window, QTabBar *bar, QWidget *surface)
{
    bar->setProperty(DockSystemTabBarProperty, false);
    if (window)
        bar->removeEventFilter(window);
    // Forced, and ahead of the tab bar record: a style's polish may itself change hover and mouse
    // tracking, so the recorded values have to be set after it.
    applyNativeDockSurface(bar, true);
    const QVariantList record = bar->property(NativeTabBarProperty).toList();
    if (record.size() == TabBarRecordSize) {
        bar->setDrawBase(record[DrawBaseEntry].toBool());
        bar->setCursor(record[CursorEntry].value<QCursor>());
        bar->setAttribute(Qt::WA_MouseTracking, record[MouseTrackingEntry].toBool());
        bar->setAttribute(Qt::WA_Hover, record[HoverEntry].toBool());
    }
    // Set after the restore, which writes the recorded auto-fill; bar and surface both end up
    // filled, whatever their records held.
    bar->setAutoFillBackground(true);
    if (surface) {
        applyNativeDockSurface(surface, true);
        surface->setAutoFillBackground(true);
    }
}

void themeTabBar(QMainWindow *window, QTabBar *bar, QWidget *surface, const ThemeColors &colors,
                 const QString &sheet)
{
    if (surface)
        styleDockTabBackground(surface, {colors.surface0, colors.onSurface0});
    const QPalette palette = paletteWithBackground(bar->palette(), {colors.surface3, colors.onSurface3});
    // Runs only on the change from native to themed. Mouse tracking brings moves without a pressed
    // button and the hover attribute brings hover events; filterDockTabBarEvent needs them to
    // follow the pointer.
    if (!bar->property(DockSystemTabBarProperty).toBool()) {
        bar->setProperty(DockSystemTabBarProperty, true);
        bar->setAttribute(Qt::WA_MouseTracking, true);
        bar->setAttribute(Qt::WA_Hover, true);
        if (window)
            bar->installEventFilter(window);
    }
    // The pointer may already rest on a tab with no event to follow, so the cursor is worked out
    // at once. tabAt gives -1 where there is no tab.
    const bool overTab = bar->tabAt(bar->mapFromGlobal(QCursor::pos())) >= 0;
    bar->setCursor(overTab ? Qt::PointingHandCursor : Qt::ArrowCursor);
    bar->setDrawBase(false);
    // The sheet's polish may take the palette back: it is set on both sides.
    bar->setPalette(palette);
    setStyleSheetIfChanged(bar, sheet);
    bar->setPalette(palette);
}

} // namespace

void rememberNativeDockSurface(QWidget *widget)
{
    if (!widget || widget->property(NativeDockSurfaceProperty).isValid())
        return;
    // Holds three entries for a plain widget and seven for a QFrame, in the order of SurfaceEntry.
    QVariantList record{widget->styleSheet(), widget->autoFillBackground(),
                        widget->testAttribute(Qt::WA_StyledBackground)};
    if (auto *frame = qobject_cast<QFrame *>(widget))
        record << int(frame->frameShape()) << int(frame->frameShadow()) << frame->lineWidth()
               << frame->midLineWidth();
    widget->setProperty(NativeDockSurfaceProperty, record);
    // Icons are kept outside the list, on the button or on each action, so restoring them needs no
    // matching by position.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setProperty(NativeDockIconProperty, button->icon());
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        for (QAction *action : lineEditIconActions(edit))
            action->setProperty(NativeDockIconProperty, action->icon());
}

void applyNativeDockSurface(QWidget *widget, bool force)
{
    if (!widget)
        return;
    const QVariantList record = widget->property(NativeDockSurfaceProperty).toList();
    // A widget without a record yields an empty list and stops here, with its sheet and palette
    // untouched.
    if (record.size() < FrameShapeEntry)
        return;

    // A "No match found" overlay stays transparent whatever it had when recorded.
    const QString sheet = widget->property("dockListNoMatchLabel").toBool() ? QString::fromLatin1(NoMatchLabelSheet)
                                                                             : record[SheetEntry].toString();
    bool sheetChanged = false;
    // Setting a sheet can replace the widget's style object, so the sheet is settled before
    // style() is read below.
    if (widget->styleSheet() != sheet) {
        widget->setStyleSheet(sheet);
        sheetChanged = true;
    }

    // Evaluated before the palette changes: a widget that was themed in the meantime no longer has
    // its restored palette and is therefore polished again.
    const bool repolish = force || sheetChanged || !restoreIsCurrent(widget);
    if (repolish) {
        QStyle *style = widget->style();
        style->unpolish(widget);
        // The palette goes in between unpolish and polish, so that the style starts from the
        // current system colours and not from the theme's.
        const QPalette system = menuPaletteFor(widget);
        widget->setPalette(system);
        style->polish(widget);
        widget->setProperty(SourcePaletteProperty, system);
    }

    // Attributes and frame settings follow the polish, which may change them.
    widget->setAutoFillBackground(record[AutoFillEntry].toBool());
    widget->setAttribute(Qt::WA_StyledBackground, record[StyledBackgroundEntry].toBool());
    // The size test keeps the frame indexes 3 to 6 from being read out of a three-entry record.
    if (auto *frame = qobject_cast<QFrame *>(widget); frame && record.size() == FrameRecordSize) {
        frame->setFrameShape(QFrame::Shape(record[FrameShapeEntry].toInt()));
        frame->setFrameShadow(QFrame::Shadow(record[FrameShadowEntry].toInt()));
        frame->setLineWidth(record[LineWidthEntry].toInt());
        frame->setMidLineWidth(record[MidLineWidthEntry].toInt());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setIcon(button->property(NativeDockIconProperty).value<QIcon>());
    // An invalid QVariant removes a dynamic property, so no theme colour stays behind on the
    // widget.
    for (const char *name : DockListColorProperties)
        widget->setProperty(name, QVariant());
    if (auto *themed = qobject_cast<ThemedLineEdit *>(widget))
        themed->setCaretColor(QColor());
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        for (QAction *action : lineEditIconActions(edit))
            action->setIcon(action->property(NativeDockIconProperty).value<QIcon>());
    if (repolish) {
        // Read back at the end, so the stored style and palette include what polishing made of
        // them; restoreIsCurrent compares against these on the next pass.
        widget->setProperty(PolishedStyleProperty, QVariant::fromValue(QPointer<QStyle>(widget->style())));
        widget->setProperty(RestoredPaletteProperty, widget->palette());
    }
    widget->update();
}

QWidget *dockTabBarSurface(const QTabBar *tabBar)
{
    if (!tabBar)
        return nullptr;
    QWidget *parent = tabBar->parentWidget();
    if (!parent || qobject_cast<QMainWindow *>(parent) || qobject_cast<QDockWidget *>(parent))
        return nullptr;
    return parent;
}

QString dockTabBarStyleSheet(const ThemeColors &colors)
{
    return QString::fromLatin1(TabBarSheetTemplate)
        .arg(colors.surface0.name(), colors.onSurface0.name(), colors.surface1.name(), colors.onSurface1.name(),
             colors.surface3.name(), colors.onSurface3.name());
}

void applyDockTabBarStyle(QMainWindow *window, const Settings &record)
{
    if (!window)
        return;
    const ThemeColors colors = themeColorsFromSettings(&record);
    const bool themed = record.dockAppearance != 0;
    const QString sheet = themed ? dockTabBarStyleSheet(colors) : QString();
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        // The session panes' tab bars take their colours elsewhere.
        if (qobject_cast<SessionTabBar *>(bar))
            continue;
        // Recording comes before either look is applied. On later passes both calls find their
        // property and leave the first record alone.
        rememberNativeDockSurface(bar);
        recordNativeTabBar(bar);
        keepDockTabTextsWhole(bar);
        QWidget *surface = dockTabBarSurface(bar);
        if (surface)
            rememberNativeDockSurface(surface);
        if (themed)
            themeTabBar(window, bar, surface, colors, sheet);
        else
            restoreNativeTabBar(window, bar, surface);
    }
}

void keepDockTabTextsWhole(QTabBar *bar)
{
    if (!bar)
        return;
    // QMainWindow makes its dock tab bars eliding, down to two letters.
    if (bar->elideMode() != Qt::ElideNone)
        bar->setElideMode(Qt::ElideNone);
    // With eliding off, a row of titles can be wider than the bar; the scroll buttons keep the
    // tabs beyond its edge reachable.
    if (!bar->usesScrollButtons())
        bar->setUsesScrollButtons(true);
}

void styleDockTabBackground(QWidget *widget, const ThemeColorPair &pair)
{
    if (!widget)
        return;
    // The flag must be there before the sheet is set, because the sheet's selector matches on it.
    widget->setProperty("quarkulatorDockTabBackground", true);
    widget->setPalette(paletteWithBackground(widget->palette(), pair));
    widget->setAutoFillBackground(true);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    widget->setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheetIfChanged(widget, QString::fromLatin1(TabBackgroundSheetTemplate).arg(pair.background.name()));
}

void filterDockTabBarEvent(QObject *watched, QEvent *event)
{
    auto *bar = qobject_cast<QTabBar *>(watched);
    if (!bar || !bar->property(DockSystemTabBarProperty).toBool())
        return;
    QPoint at;
    // All three event classes give the position relative to the bar, which is what tabAt expects.
    // Other event types leave the cursor as it is.
    switch (event->type()) {
    case QEvent::Enter:
        at = static_cast<QEnterEvent *>(event)->position().toPoint();
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        at = static_cast<QHoverEvent *>(event)->position().toPoint();
        break;
    case QEvent::MouseMove:
        at = static_cast<QMouseEvent *>(event)->position().toPoint();
        break;
    case QEvent::Leave:
        bar->setCursor(Qt::ArrowCursor);
        return;
    default:
        return;
    }
    bar->setCursor(bar->tabAt(at) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
