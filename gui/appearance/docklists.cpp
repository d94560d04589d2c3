// Dock lists: the delegate that paints hover and selection, the filter that
// tracks the hovered row, and the filter that notices when a dock is exposed.
#include "docklists.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtMath>

#include "styling.h"
#include "text/scriptedlayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr char HoveredRowProperty[] = "dockListHoveredRow";
constexpr char HoverBackgroundProperty[] = "dockListHoverBackground";
constexpr char HoverForegroundProperty[] = "dockListHoverForeground";
constexpr char ActiveSelectionBackgroundProperty[] = "dockListActiveSelectionBackground";
constexpr char InactiveSelectionBackgroundProperty[] = "dockListInactiveSelectionBackground";
constexpr char ActiveSelectionForegroundProperty[] = "dockListActiveSelectionForeground";
constexpr char InactiveSelectionForegroundProperty[] = "dockListInactiveSelectionForeground";
constexpr char ScriptedItemTextProperty[] = "scriptedItemText";
constexpr char NoMatchLabelProperty[] = "dockListNoMatchLabel";

// A scripted text whose raised and lowered characters reach furthest above
// and below the line: parentheses as superscripts and subscripts.
QString tallestScripts()
{
    return QStringLiteral("X\u207D\u207E\u208D\u208E");
}

// Extent by which a repainted row reaches past its cells (the hover shape's
// antialiased edge).
constexpr int RowRepaintMargin = 2;
// The hover shape: inset from the row's cells and its corner radius.
constexpr qreal HoverInset = 1.0;
constexpr qreal HoverRadius = 6.0;
// Lightness from which a Base colour counts as light, and the factors that
// derive a hover fill from Base when Highlight is no different from it.
constexpr int LightBaseLightness = 128;
constexpr int LightBaseDarkerFactor = 108;
constexpr int DarkBaseLighterFactor = 135;

// The colour group the view paints in now.
QPalette::ColorGroup currentGroup(const QWidget *view)
{
    if (!view->isEnabled())
        return QPalette::Disabled;
    return view->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

QColor paletteColor(const QWidget *view, QPalette::ColorRole role)
{
    return view->palette().color(currentGroup(view), role);
}

// The colour a property holds, or an invalid colour when it holds none.
QColor colorProperty(const QWidget *view, const char *name)
{
    const QVariant value = view->property(name);
    if (!value.isValid() || !value.canConvert<QColor>())
        return QColor();
    return value.value<QColor>();
}

QColor colorPropertyOr(const QWidget *view, const char *name, QPalette::ColorRole fallback)
{
    const QColor color = colorProperty(view, name);
    return color.isValid() ? color : paletteColor(view, fallback);
}

QColor hoverBackgroundColor(const QWidget *view)
{
    const QColor color = colorProperty(view, HoverBackgroundProperty);
    if (color.isValid())
        return color;
    const QColor highlight = paletteColor(view, QPalette::Highlight);
    const QColor base = paletteColor(view, QPalette::Base);
    if (highlight != base)
        return highlight;
    return base.lightness() >= LightBaseLightness ? base.darker(LightBaseDarkerFactor)
                                                   : base.lighter(DarkBaseLighterFactor);
}

QColor hoverTextColor(const QWidget *view)
{
    const QColor color = colorProperty(view, HoverForegroundProperty);
    if (color.isValid())
        return color;
    const QColor highlighted = paletteColor(view, QPalette::HighlightedText);
    return highlighted.isValid() ? highlighted : paletteColor(view, QPalette::Text);
}

QColor selectionBackgroundColor(const QWidget *view)
{
    return colorPropertyOr(view,
                           view->hasFocus() ? ActiveSelectionBackgroundProperty
                                            : InactiveSelectionBackgroundProperty,
                           QPalette::Highlight);
}

QColor selectionTextColor(const QWidget *view)
{
    return colorPropertyOr(view,
                           view->hasFocus() ? ActiveSelectionForegroundProperty
                                            : InactiveSelectionForegroundProperty,
                           QPalette::HighlightedText);
}

// Puts the colour on the roles in every colour group of the palette.
void setRolesColor(QPalette &palette, std::initializer_list<QPalette::ColorRole> roles, const QColor &color)
{
    for (QPalette::ColorRole role : roles)
        palette.setColor(QPalette::All, role, color);
}

// The columns of the index's row that show, in the order they show.
QList<int> visibleColumns(const QAbstractItemView *view, const QModelIndex &index)
{
    QList<int> columns;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return columns;
    const int count = model->columnCount(index.parent());
    const auto *tree = qobject_cast<const QTreeView *>(view);
    if (tree && tree->header()->count() == count) {
        const QHeaderView *header = tree->header();
        for (int visual = 0; visual < count; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                columns.append(logical);
        }
        return columns;
    }
    for (int column = 0; column < count; ++column)
        if (!tree || !tree->isColumnHidden(column))
            columns.append(column);
    return columns;
}

// The union of the row's visible cells in viewport coordinates; the index's
// own rectangle when that union is empty.
QRect rowVisualRect(const QAbstractItemView *view, const QModelIndex &index)
{
    QRect united;
    const QAbstractItemModel *model = view->model();
    for (int column : visibleColumns(view, index)) {
        QModelIndex cell;
        if (column == index.column())
            cell = index;
        else if (model)
            cell = model->sibling(index.row(), column, index);
        const QRect r = view->visualRect(cell);
        if (!r.isEmpty())
            united = united.united(r);
    }
    return united.isEmpty() ? view->visualRect(index) : united;
}

// ---- the delegate -------------------------------------------------------------

// Paints dock list items: theme hover and selection colours, and raised and
// lowered characters for views that ask for scripted text.
class DockListItemDelegate : public QStyledItemDelegate
{
public:
    explicit DockListItemDelegate(QAbstractItemView *parentView)
        : QStyledItemDelegate(parentView), view(parentView)
    {
        Q_ASSERT(parentView);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // Paints with the option as given: scripted text, list-view items or the
    // plain styled delegate.
    void paintDockListItem(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Background, icon and focus by the style, then the text as scripted text.
    void paintScriptedItem(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                           const QString &text) const;
    // Fills the selected item in the selection colour and hands the item
    // on without its selection, hover and focus states.
    void prepareSelected(QPainter *painter, QStyleOptionViewItem &opt) const;
    // Draws the row's hover shape (once, with the row's first visible
    // column) and hands the item on without its hover state.
    void prepareHovered(QPainter *painter, QStyleOptionViewItem &opt, const QModelIndex &index) const;

    bool scriptedText() const { return view->property(ScriptedItemTextProperty).toBool(); }

    QAbstractItemView *view;
};

void DockListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!docksFollowTheme()) {
        paintDockListItem(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (opt.state & QStyle::State_Selected)
        prepareSelected(painter, opt);
    else if (index.row() == view->property(HoveredRowProperty).toInt())
        prepareHovered(painter, opt, index);
    paintDockListItem(painter, opt, index);
}

void DockListItemDelegate::prepareSelected(QPainter *painter, QStyleOptionViewItem &opt) const
{
    painter->save();
    painter->fillRect(opt.rect, selectionBackgroundColor(view));
    painter->restore();
    setRolesColor(opt.palette, {QPalette::Text, QPalette::WindowText, QPalette::HighlightedText},
                  selectionTextColor(view));
    opt.backgroundBrush = Qt::NoBrush;
    opt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
}

void DockListItemDelegate::prepareHovered(QPainter *painter, QStyleOptionViewItem &opt,
                                          const QModelIndex &index) const
{
    const QList<int> columns = visibleColumns(view, index);
    const int firstColumn = columns.isEmpty() ? 0 : columns.first();
    if (index.column() == firstColumn) {
        const QRect r = rowVisualRect(view, index);
        if (!r.isEmpty()) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(Qt::NoPen);
            painter->setBrush(hoverBackgroundColor(view));
            painter->drawRoundedRect(QRectF(r).adjusted(HoverInset, HoverInset, -HoverInset, -HoverInset),
                                     HoverRadius, HoverRadius, Qt::AbsoluteSize);
            painter->restore();
        }
    }
    setRolesColor(opt.palette, {QPalette::Text, QPalette::WindowText}, hoverTextColor(view));
    opt.backgroundBrush = Qt::NoBrush;
    opt.state &= ~QStyle::State_MouseOver;
}

void DockListItemDelegate::paintDockListItem(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (scriptedText()) {
        const QString text = index.model() ? index.data(Qt::DisplayRole).toString() : QString();
        if (hasScriptCharacters(text)) {
            paintScriptedItem(painter, option, index, text);
            return;
        }
    }
    if (qobject_cast<QListView *>(view)) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.widget = nullptr;
        view->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, nullptr);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void DockListItemDelegate::paintScriptedItem(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index, const QString &text) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget *widget = qobject_cast<QListView *>(view) ? nullptr : opt.widget;
    QStyle *style = view->style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    opt.text = plainScriptedText(text);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(margin, 0, -margin, 0);
    if (textRect.isEmpty())
        return;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    const QColor color = opt.palette.color(
        group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    drawScriptedText(painter, textRect, text, opt.font, color, opt.displayAlignment, opt.direction);
}

QSize DockListItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size;
    if (qobject_cast<QListView *>(view)) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.widget = nullptr;
        size = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), nullptr);
    } else {
        size = QStyledItemDelegate::sizeHint(option, index);
    }
    if (!scriptedText())
        return size;
    // The style measured the plain characters on one line of the font; a
    // raised or lowered script can reach past it. The row takes the height
    // of the text's box, and at least that of the tallest scripts, so that
    // rows of one height (the first row measured for all) hold any text.
    QStyleOptionViewItem opt = option;
    QStyledItemDelegate::initStyleOption(&opt, index);
    const int plainHeight = QFontMetrics(opt.font).height();
    int needed = qCeil(scriptedTextBox(tallestScripts(), opt.font).height());
    if (hasScriptCharacters(opt.text))
        needed = qMax(needed, qCeil(scriptedTextBox(opt.text, opt.font).height()));
    if (needed > plainHeight)
        size.rheight() += needed - plainHeight;
    return size;
}

void DockListItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (scriptedText())
        option->text = plainScriptedText(option->text);
}

// ---- hover tracking ---------------------------------------------------------------

// Follows the row under the mouse, repaints the rows it leaves and enters,
// sets the cursor, and keeps the no-match label over the viewport.
class DockListCursorFilter : public QObject
{
public:
    explicit DockListCursorFilter(QAbstractItemView *parentView) : QObject(parentView), viewWidget(parentView)
    {
        Q_ASSERT(parentView);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHoveredIndex(QAbstractItemView *view, const QModelIndex &index);
    void updateRow(QAbstractItemView *view, int row);
    void coverViewportWithLabels(QAbstractItemView *view);

    // The view as a plain widget: while the view is destroyed its viewport
    // still sends events here, and the view is no item view any more.
    QWidget *viewWidget;
};

bool DockListCursorFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *view = qobject_cast<QAbstractItemView *>(viewWidget);
    if (!view)
        return QObject::eventFilter(watched, event);
    if (watched == view) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            view->viewport()->update();
    } else if (watched == view->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            setHoveredIndex(view, view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
            break;
        case QEvent::HoverMove:
            setHoveredIndex(view, view->indexAt(static_cast<QHoverEvent *>(event)->position().toPoint()));
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            setHoveredIndex(view, QModelIndex());
            view->viewport()->setCursor(Qt::ArrowCursor);
            break;
        case QEvent::Resize:
            coverViewportWithLabels(view);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DockListCursorFilter::setHoveredIndex(QAbstractItemView *view, const QModelIndex &index)
{
    const bool valid = index.row() >= 0 && index.column() >= 0 && index.model();
    const int row = valid ? index.row() : -1;
    const int previous = view->property(HoveredRowProperty).toInt();
    if (row != previous) {
        view->setProperty(HoveredRowProperty, row);
        updateRow(view, previous);
        updateRow(view, row);
    }
    view->viewport()->setCursor(valid ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DockListCursorFilter::updateRow(QAbstractItemView *view, int row)
{
    const QAbstractItemModel *model = view->model();
    if (row < 0 || !model)
        return;
    const QRect r = rowVisualRect(view, model->index(row, 0, view->rootIndex()));
    if (!r.isEmpty())
        view->viewport()->update(
            r.adjusted(-RowRepaintMargin, -RowRepaintMargin, RowRepaintMargin, RowRepaintMargin));
}

void DockListCursorFilter::coverViewportWithLabels(QAbstractItemView *view)
{
    QWidget *viewport = view->viewport();
    const QList<QLabel *> labels = viewport->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels)
        if (label->property(NoMatchLabelProperty).toBool() && label->isVisible())
            label->setGeometry(viewport->rect());
}

// ---- exposure -------------------------------------------------------------------

// The dock that shows contents and the main window that holds that dock;
// both null when contents is not a dock's widget in a main window.
struct DockPlace {
    QDockWidget *dock = nullptr;
    QMainWindow *window = nullptr;
};

DockPlace dockPlaceOf(QWidget *contents)
{
    DockPlace place;
    if (!contents)
        return place;
    place.dock = qobject_cast<QDockWidget *>(contents->parentWidget());
    if (place.dock)
        place.window = qobject_cast<QMainWindow *>(place.dock->parentWidget());
    if (!place.window)
        place.dock = nullptr;
    return place;
}

// Runs the refresh of one dock's list when the dock shows or its tab comes
// to the front.
class DockListExposureFilter : public QObject
{
public:
    DockListExposureFilter(QWidget *contentsWidget, QMainWindow *mainWindow, std::function<void()> refreshList)
        : QObject(contentsWidget), contents(contentsWidget), window(mainWindow), refresh(std::move(refreshList))
    {
        Q_ASSERT(contentsWidget && mainWindow && refresh);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            connectTabBars();
            refreshIfExposed();
        }
        return QObject::eventFilter(watched, event);
    }

    // Every dock tab bar of the window reports its tab changes here, once.
    void connectTabBars()
    {
        const QList<QTabBar *> bars = window->findChildren<QTabBar *>(Qt::FindDirectChildrenOnly);
        for (QTabBar *bar : bars)
            connect(bar, &QTabBar::currentChanged, this, &DockListExposureFilter::refreshIfExposed,
                    Qt::UniqueConnection);
    }

    void refreshIfExposed()
    {
        const DockPlace place = dockPlaceOf(contents);
        if (!place.dock || !place.dock->isVisible() || isDockHiddenOrBehindTab(place.window, place.dock))
            return;
        refresh();
    }

private:
    QWidget *contents;
    QMainWindow *window;
    std::function<void()> refresh;
};

} // namespace

void makeDockList(QAbstractItemView *view)
{
    if (!view)
        return;
    view->setFrameShape(QFrame::NoFrame);
    view->setAlternatingRowColors(false);
    view->setAttribute(Qt::WA_MouseTracking, true);
    view->viewport()->setAttribute(Qt::WA_MouseTracking, true);
    view->viewport()->setAttribute(Qt::WA_Hover, true);
    view->viewport()->setCursor(Qt::ArrowCursor);
    view->setProperty(HoveredRowProperty, -1);
    view->setItemDelegate(new DockListItemDelegate(view));
    auto *filter = new DockListCursorFilter(view);
    view->installEventFilter(filter);
    view->viewport()->installEventFilter(filter);
}

void watchDockListExposure(QWidget *contents, std::function<void()> refresh)
{
    const DockPlace place = dockPlaceOf(contents);
    if (!place.dock || !refresh)
        return;
    QDockWidget *dock = place.dock;
    auto *filter = new DockListExposureFilter(contents, place.window, refresh);
    dock->installEventFilter(filter);
    QObject::connect(dock, &QDockWidget::visibilityChanged, filter, [filter] { filter->connectTabBars(); });
    filter->connectTabBars();
    QObject::connect(dock, &QDockWidget::visibilityChanged, contents, [refresh](bool visible) {
        if (visible)
            refresh();
    });
    QObject::connect(dock, &QDockWidget::topLevelChanged, contents, [refresh](bool floating) {
        if (floating)
            refresh();
    });
    QObject::connect(place.window, &QMainWindow::tabifiedDockWidgetActivated, contents,
                     [refresh, dock](QDockWidget *activated) {
                         if (activated == dock)
                             refresh();
                     });
}

bool isDockListHidden(QWidget *contents)
{
    const DockPlace place = dockPlaceOf(contents);
    if (!place.dock)
        return false;
    return !place.dock->isVisible() || isDockHiddenOrBehindTab(place.window, place.dock);
}

bool isDockHiddenOrBehindTab(QMainWindow *window, QDockWidget *dock)
{
    Q_ASSERT(window && dock);
    if (!window || !dock)
        return false;
    if (dock->isHidden())
        return true;
    if (dock->isFloating())
        return false;
    if (window->tabifiedDockWidgets(dock).isEmpty())
        return false;
    // The main window's dock layout keeps each dock's address as the data of
    // its tab.
    const auto address = reinterpret_cast<quintptr>(dock);
    const QList<QTabBar *> bars = window->findChildren<QTabBar *>(Qt::FindDirectChildrenOnly);
    for (const QTabBar *bar : bars)
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabData(i).value<quintptr>() == address)
                return i != bar->currentIndex();
    return false;
}

void styleDockListNoMatchLabel(QAbstractItemView *view, QLabel *label)
{
    if (!view || !label)
        return;
    QWidget *viewport = view->viewport();
    if (label->parentWidget() != viewport)
        label->setParent(viewport);
    const QColor text = paletteColor(view, QPalette::Text);
    QPalette palette = label->palette();
    setRolesColor(palette, {QPalette::WindowText, QPalette::Text}, text);
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: %1; }").arg(text.name()));
    label->setProperty(NoMatchLabelProperty, true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    label->setGeometry(viewport->rect());
    label->show();
    label->raise();
}

int horizontalOverflow(QTreeView *view)
{
    if (!view)
        return 0;
    const QHeaderView *header = view->header();
    // The tree's own column hint, reached through the base class where it is public.
    const QAbstractItemView *itemView = view;
    int wanted = 0;
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i))
            wanted += qMax(header->sectionSizeHint(i), itemView->sizeHintForColumn(i));
    return qMax(0, wanted - view->viewport()->width());
}

int dockListOverflow(QTreeView *view, const QList<int> &widths)
{
    if (!view)
        return 0;
    const QHeaderView *header = view->header();
    int wanted = 0;
    for (int i = 0; i < widths.size() && i < header->count(); ++i)
        if (!header->isSectionHidden(i))
            wanted += widths.at(i);
    return qMax(0, wanted - view->viewport()->width());
}

namespace {

// Delay between the last keystroke in a list dock's search field and its filter.
constexpr int DockListFilterDelayMs = 500;

} // namespace

QTimer *makeDockListFilterTimer(QObject *owner)
{
    Q_ASSERT(owner);
    auto *timer = new QTimer(owner);
    timer->setInterval(DockListFilterDelayMs);
    timer->setSingleShot(true);
    return timer;
}

void restartDockListFilter(QWidget *contents, QTimer *timer, bool *pending)
{
    Q_ASSERT(timer && pending);
    timer->stop();
    if (isDockListHidden(contents))
        *pending = true;
    else
        timer->start();
}

bool holdDockListFilter(QWidget *contents, QTimer *timer, bool *pending, bool unseen)
{
    Q_ASSERT(timer && pending);
    timer->stop();
    *pending = unseen || isDockListHidden(contents);
    return *pending;
}

void makeDockListTree(QTreeWidget *tree, int columns)
{
    Q_ASSERT(tree && columns > 0);
    tree->setAutoScroll(true);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tree->setColumnCount(columns);
    tree->setRootIsDecorated(false);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    makeDockList(tree);
}

QWidget *makeDockSearchRow(QWidget *parent, QLabel *label, QLineEdit *field, int spacing)
{
    Q_ASSERT(label && field);
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(spacing);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(label);
    layout->addWidget(field);
    // The label names the field, also for a screen reader.
    label->setBuddy(field);
    return row;
}

void addDockListActivationKeys(QWidget *contents, const std::function<void()> &activate)
{
    Q_ASSERT(contents && activate);
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, contents);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, contents, activate);
    }
}

// ---- column widths from texts measured once ------------------------------------------------

namespace {

// How many of a column's widest shown texts the delegate measures: the
// font's metrics and the delegate's text layout may round nearly equal
// texts in opposite ways.
constexpr int MeasuredWidestRows = 3;

} // namespace

void DockListColumns::measure(const QTreeWidget *tree)
{
    Q_ASSERT(tree);
    measuredFont = tree->font();
    measuredScripted = tree->property(ScriptedItemTextProperty).toBool();
    measured = true;
    // The texts as the delegate lays them out, in the view's font.
    const QFontMetricsF metrics(measuredFont);
    const int columns = tree->columnCount();
    const int rows = tree->topLevelItemCount();
    advances = QList<QList<qreal>>(columns);
    for (int column = 0; column < columns; ++column) {
        QList<qreal> &columnAdvances = advances[column];
        columnAdvances.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const QString text = tree->topLevelItem(row)->text(column);
            columnAdvances.append(metrics.horizontalAdvance(measuredScripted ? plainScriptedText(text) : text));
        }
    }
}

QList<int> DockListColumns::widths(QTreeWidget *tree, const QList<bool> &shown)
{
    Q_ASSERT(tree && shown.size() == tree->topLevelItemCount());
    if (!measured || tree->font() != measuredFont
        || tree->property(ScriptedItemTextProperty).toBool() != measuredScripted
        || advances.size() != tree->columnCount()
        || (!advances.isEmpty() && advances.first().size() != shown.size()))
        measure(tree);
    const QHeaderView *header = tree->header();
    QList<int> result;
    for (int column = 0; column < tree->columnCount(); ++column) {
        // The shown rows of the widest texts, widest first.
        std::array<std::pair<qreal, int>, MeasuredWidestRows> widest;
        widest.fill({-1.0, -1});
        const QList<qreal> &columnAdvances = advances.at(column);
        for (qsizetype row = 0; row < shown.size(); ++row) {
            if (!shown.at(row) || columnAdvances.at(row) <= widest.back().first)
                continue;
            widest.back() = {columnAdvances.at(row), int(row)};
            std::sort(widest.begin(), widest.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        }
        int width = header->isHidden() ? 0 : header->sectionSizeHint(column);
        for (const auto &[advance, row] : widest) {
            if (row >= 0)
                width = std::max(width, tree->sizeHintForIndex(tree->model()->index(row, column)).width());
        }
        result.append(width);
    }
    return result;
}

void DockListColumns::apply(QTreeWidget *tree, const QList<bool> &shown)
{
    Q_ASSERT(tree);
    const QList<int> wanted = widths(tree, shown);
    QHeaderView *header = tree->header();
    for (int column = 0; column < wanted.size(); ++column) {
        if (header->sectionSize(column) != wanted.at(column))
            header->resizeSection(column, wanted.at(column));
    }
}

// ---- rows shown and hidden ------------------------------------------------------------------

int shownRowCount(const QTreeWidget *tree)
{
    Q_ASSERT(tree);
    int shown = 0;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        shown += tree->topLevelItem(row)->isHidden() ? 0 : 1;
    return shown;
}

QTreeWidgetItem *firstShownRow(const QTreeWidget *tree, bool last)
{
    Q_ASSERT(tree);
    const int rows = tree->topLevelItemCount();
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(last ? rows - 1 - i : i);
        if (!item->isHidden())
            return item;
    }
    return nullptr;
}

QTreeWidgetItem *nextShownRow(const QTreeWidget *tree, QTreeWidgetItem *item, bool up)
{
    Q_ASSERT(tree && item);
    const int rows = tree->topLevelItemCount();
    const int step = up ? -1 : 1;
    for (int row = tree->indexOfTopLevelItem(item) + step; row >= 0 && row < rows; row += step) {
        QTreeWidgetItem *next = tree->topLevelItem(row);
        if (!next->isHidden())
            return next;
    }
    return nullptr;
}
