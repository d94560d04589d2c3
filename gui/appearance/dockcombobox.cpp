// Dock combo boxes: the chevron widget with its animation and popup styling,
// the menu-like delegate of the system-look popup, and the search-field gap.
#include "dockcombobox.h"

#include <cmath>

#include <QAbstractItemView>
#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QVariantAnimation>

#include "menuappearance.h"
#include "settings.h"
#include "styling.h"

namespace {

// Set on a combo box by installDockComboBoxChevron and read back by isDockComboBox.
constexpr char DockComboBoxProperty[] = "quarkulatorDockComboBox";
// chevronOf finds a combo box's chevron by this name, which is how a second installation reuses
// the first one's widget.
constexpr char ChevronObjectName[] = "quarkulatorDockComboBoxChevron";
// The sheet in styleThemedPopup spells this name out in its selectors, so both have to change
// together.
constexpr char PopupChromeObjectName[] = "quarkulatorDockComboBoxPopupChrome";

// The chevron covers the combo box's right end over its full height.
constexpr int ChevronWidth = 28;
constexpr int TurnDurationMs = 150;
constexpr qreal OpenAngle = 180.0;
constexpr qreal ClosedAngle = 0.0;
// Replaces whatever alpha the caller's colour has.
constexpr qreal ChevronAlpha = 0.76;
constexpr qreal ChevronPenWidth = 1.65;
// Half width and half height of the V, tip down at angle 0.
constexpr qreal ChevronHalfWidth = 5.0;
constexpr qreal ChevronHalfHeight = 3.0;
constexpr qreal PopupCornerRadius = 8.0;
// Room a menu item leaves beside its icon.
constexpr int MenuIconPadding = 4;
// The gap wanted between the combo boxes' visible frames and the search field.
constexpr int SearchFieldGap = 6;

// Picks between the two popup looks while the docks follow the theme: themed when on, system when
// off.
bool menuAppearanceOn()
{
    return Settings::instance()->menuAppearance != 0;
}

// ---- the system-look popup delegate ------------------------------------------------

// Paints the popup items of a combo box as platform menu items when the style
// shows combo popups as menus, else as plain item-view items.
class SystemPopupDelegate : public QStyledItemDelegate
{
public:
    // The view is the parent and deletes the delegate; the combo box is only watched and may go
    // first.
    SystemPopupDelegate(QAbstractItemView *view, QComboBox *owner) : QStyledItemDelegate(view), combo(owner)
    {
        Q_ASSERT(view && owner);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        // Fills in text, icon and decoration size from the model, which menuItemOption then
        // copies; it has to run first.
        initStyleOption(&opt, index);
        QStyle *style = QApplication::style();
        // sizeHint makes the same test, so a row is measured for the look it is painted in.
        if (usesMenuLook()) {
            const QStyleOptionMenuItem item = menuItemOption(opt, index);
            // An item view has no menu panel behind its rows, so the menu background is laid under
            // the item first.
            painter->fillRect(item.rect, item.palette.brush(item.palette.currentColorGroup(), QPalette::Window));
            style->drawControl(QStyle::CE_MenuItem, &item, painter, option.widget);
            return;
        }
        // Lets the selection cover the icon as well as the text.
        opt.showDecorationSelected = true;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!usesMenuLook())
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStyleOptionMenuItem item = menuItemOption(opt, index);
        // The row's current rectangle goes in as the contents size; the style turns it into the
        // size of a menu item.
        return QApplication::style()->sizeFromContents(QStyle::CT_MenuItem, &item, item.rect.size(), option.widget);
    }

private:
    // Whether the application style shows this combo box's popup as a menu.
    bool usesMenuLook() const
    {
        // Without the combo box there is nothing to ask the style about, and rows fall back to the
        // plain look.
        if (!combo)
            return false;
        // Asked afresh on each call, so a changed application style or editable state takes effect
        // without any notification.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        return QApplication::style()->styleHint(QStyle::SH_ComboBox_Popup, &option, combo) != 0;
    }

    // The menu item that stands for one popup item; the current item is checked.
    QStyleOptionMenuItem menuItemOption(const QStyleOptionViewItem &viewOption, const QModelIndex &index) const
    {
        QStyleOptionMenuItem item;
        item.rect = viewOption.rect;
        item.menuRect = viewOption.rect;
        item.direction = viewOption.direction;
        item.palette = viewOption.palette;
        item.font = viewOption.font;
        item.fontMetrics = viewOption.fontMetrics;
        // Only these three flags pass; others, such as mouse-over or focus, are dropped before the
        // menu item is drawn.
        item.state = viewOption.state & (QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active);
        const QAbstractItemModel *model = index.model();
        if (!model || !(model->flags(index) & Qt::ItemIsEnabled))
            item.state &= ~QStyle::State_Enabled;
        // Reads the state settled above, so it must come after the model check. Disabled wins over
        // active: a disabled row in an active window gets the Disabled group. The background fill
        // in paint uses this group.
        item.palette.setCurrentColorGroup(!(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                          : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive);
        // A menu reads a single "&" as a mnemonic mark; the item shows it.
        item.text = QString(viewOption.text).replace(QLatin1Char('&'), QStringLiteral("&&"));
        item.icon = viewOption.icon;
        // Icons 16 pixels wide give a column of 20.
        item.maxIconWidth = viewOption.decorationSize.width() + MenuIconPadding;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        // The check marks the combo box's chosen row, not the highlighted one, which
        // State_Selected carries.
        item.checked = combo && combo->currentIndex() == index.row();
        return item;
    }

    QPointer<QComboBox> combo;
};

// ---- the chevron --------------------------------------------------------------------

// The turning V over a dock combo box's arrow area, and the styling of the
// combo box's popup.
class DockComboBoxChevron : public QWidget
{
    Q_OBJECT
    // The current rotation in degrees, 0 pointing down.
    Q_PROPERTY(double angle READ currentAngle)

public:
    explicit DockComboBoxChevron(QComboBox *owner);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Takes the style items and the colour (alpha applied) for the next styling.
    void setColorAndItems(const QColor &chevronColor, const DockComboBoxStyleItems &styleItems);
    // Follows the popup, the combo box's size and the settings.
    void synchronize();
    double currentAngle() const { return angle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Picks up the combo box's current popup view and container.
    void attachPopup();
    void attachView(QAbstractItemView *v);
    void attachContainer(QWidget *w);
    // Moves the watch from the stored widget to w and records w's look;
    // true when w is a new, live widget.
    template <class W>
    bool follow(QPointer<W> &stored, W *w, WidgetChromeState &chrome);
    // The right ChevronWidth pixels of the combo box.
    void reposition();
    // Turns towards open or closed from the angle reached.
    void setOpen(bool o);
    // The combo box's sheet and the popup's look for the current settings.
    void styleDockComboBoxPopup();
    void styleSystemPopup();
    void styleThemedPopup();
    QString comboStyleSheet(bool dockThemed, bool themedPopup) const;

    // The combo box; null once it is gone or, while it is destroyed, no
    // longer a combo box.
    QComboBox *comboBox() const { return qobject_cast<QComboBox *>(comboWidget.data()); }

    QPointer<QWidget> comboWidget;
    QPointer<QAbstractItemView> view;
    QPointer<QWidget> container;
    // The delegate the view had before the system one was put in; the themed popup gets it back.
    QPointer<QAbstractItemDelegate> previousDelegate;
    // Made for each new view and owned by it, but set on the view only by styleSystemPopup.
    QPointer<SystemPopupDelegate> systemDelegate;
    QVariantAnimation *animation;
    // While this is invalid, paintEvent draws nothing.
    QColor color;
    DockComboBoxStyleItems items;
    // Taken in the constructor, before any dock sheet is applied, so it can be given back when the
    // docks stop following the theme.
    QString initialStyleSheet;
    // This state and the two below hold each widget's look from when it was first attached, before
    // this class styled it; styleSystemPopup restores from them.
    WidgetChromeState viewChrome;
    WidgetChromeState viewportChrome;
    WidgetChromeState containerChrome;
    // True while the popup is being styled. Changing sheets sends events to the watched widgets,
    // and without this flag eventFilter would start the styling again from inside itself.
    bool busy = false;
    // The angle on screen now, which differs from the target that open stands for while the
    // animation runs.
    double angle = ClosedAngle;
    bool open = false;
};

// Starts as a child of the combo box, which therefore deletes it. The style items are still empty
// here, so under a dock theme the styling call inside attachPopup returns early; the caller has to
// follow with setColorAndItems and synchronize.
DockComboBoxChevron::DockComboBoxChevron(QComboBox *owner)
    : QWidget(owner), comboWidget(owner), animation(new QVariantAnimation(this))
{
    Q_ASSERT(owner);
    initialStyleSheet = owner->styleSheet();
    setObjectName(QString::fromLatin1(ChevronObjectName));
    // Clicks on the V reach the combo box underneath, which opens its popup as usual.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    animation->setDuration(TurnDurationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        angle = value.toReal();
        update();
    });
    // Starts the closing turn as soon as an item is chosen; the popup's Hide event asks for the
    // same.
    connect(owner, &QComboBox::activated, this, [this] { setOpen(false); });
    owner->installEventFilter(this);
    attachPopup();
    reposition();
    show();
}

// Only stores the items; the popup takes them on at the next styling, which
// installDockComboBoxChevron triggers through synchronize.
void DockComboBoxChevron::setColorAndItems(const QColor &chevronColor, const DockComboBoxStyleItems &styleItems)
{
    items = styleItems;
    QColor c = chevronColor;
    // An invalid colour stays as it is. The comparison below uses the colour with its alpha
    // already applied, so passing the same colour again causes no repaint.
    if (c.isValid())
        c.setAlphaF(ChevronAlpha);
    if (c != color) {
        color = c;
        update();
    }
}

// attachPopup comes first because the open state is read from the view it stores. Raising keeps
// the V above the combo box's other children, such as the line edit of an editable one.
void DockComboBoxChevron::synchronize()
{
    attachPopup();
    reposition();
    setOpen(view && view->isVisible());
    raise();
    setVisible(docksFollowTheme());
}

void DockComboBoxChevron::reposition()
{
    const QComboBox *combo = comboBox();
    if (!combo)
        return;
    // A combo box 200 wide puts the chevron at x = 172; one narrower than 28 puts it at 0.
    setGeometry(qMax(0, combo->width() - ChevronWidth), 0, ChevronWidth, combo->height());
}

// Called again and again because a combo box can be given another view; widgets already attached
// are left as they are and only the styling is repeated.
void DockComboBoxChevron::attachPopup()
{
    const QComboBox *combo = comboBox();
    if (!combo)
        return;
    attachView(combo->view());
    // The view's window is the popup container only when it differs from the combo box's own
    // window. Otherwise null is attached, so the window holding the dock is never given the
    // popup's frame, sheet or mask.
    QWidget *w = view ? view->window() : nullptr;
    attachContainer(w == combo->window() ? nullptr : w);
    styleDockComboBoxPopup();
}

void DockComboBoxChevron::attachView(QAbstractItemView *v)
{
    // Everything below runs once per new view. Repeating it for the same view could take the
    // system delegate for the original one and record a themed viewport as the look to restore.
    if (!follow(view, v, viewChrome))
        return;
    previousDelegate = v->itemDelegate();
    systemDelegate = new SystemPopupDelegate(v, comboBox());
    captureWidgetChrome(viewportChrome, v->viewport());
}

void DockComboBoxChevron::attachContainer(QWidget *w)
{
    follow(container, w, containerChrome);
}

template <class W>
bool DockComboBoxChevron::follow(QPointer<W> &stored, W *w, WidgetChromeState &chrome)
{
    // An unchanged widget is not captured again, since by now it may carry the themed look.
    if (w == stored)
        return false;
    if (stored)
        stored->removeEventFilter(this);
    stored = w;
    if (!w)
        return false;
    // Recorded before the filter is installed and before any styling, so the state is the widget's
    // own look.
    captureWidgetChrome(chrome, w);
    w->installEventFilter(this);
    return true;
}

// Turns the V to match the popup, refreshing the popup's style first when opening so that settings
// changed since the last time apply.
void DockComboBoxChevron::setOpen(bool o)
{
    if (o)
        styleDockComboBoxPopup();
    // Skipped only when the V rests at the wanted end. During a turn even a repeated request
    // restarts the animation from the current angle.
    if (o == open && animation->state() != QAbstractAnimation::Running)
        return;
    open = o;
    animation->stop();
    // Starting from the angle reached avoids a jump: a popup closed when the V is at 120 degrees
    // turns it from 120 back to 0.
    animation->setStartValue(angle);
    animation->setEndValue(o ? OpenAngle : ClosedAngle);
    animation->start();
}

void DockComboBoxChevron::paintEvent(QPaintEvent *)
{
    if (!color.isValid())
        return;
    // At ratio 1.5 a height of 25 has its middle at 18.75 device pixels, which is rounded to 19
    // and divided back to about 12.67.
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The centre on a device pixel, so the strokes look alike at every ratio.
    painter.translate(std::round(width() * 0.5 * ratio) / ratio, std::round(height() * 0.5 * ratio) / ratio);
    // Rotates around the centre set just above. At 180 degrees the tip at (0, 3) lands at (0, -3),
    // so the V points up.
    painter.rotate(angle);
    QPainterPath path;
    path.moveTo(-ChevronHalfWidth, -ChevronHalfHeight);
    path.lineTo(0, ChevronHalfHeight);
    path.lineTo(ChevronHalfWidth, -ChevronHalfHeight);
    painter.setPen(QPen(color, ChevronPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Only observes: no event is consumed, so the combo box and its popup handle each one as usual
// afterwards.
bool DockComboBoxChevron::eventFilter(QObject *watched, QEvent *event)
{
    if (busy || !comboBox())
        return false;
    const QEvent::Type type = event->type();
    if (watched == comboWidget) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // The filter sees the press before the combo box does, so the current view is watched
            // and styled before this press can open it.
            attachPopup();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::StyleChange:
            reposition();
            styleDockComboBoxPopup();
            break;
        case QEvent::Hide:
            setOpen(false);
            break;
        default:
            break;
        }
    } else if (watched == view || watched == container) {
        // View and container are treated alike, as either may be the one that reports the popup
        // appearing or going.
        switch (type) {
        case QEvent::Show:
            styleDockComboBoxPopup();
            setOpen(true);
            break;
        case QEvent::Hide:
            setOpen(false);
            break;
        case QEvent::Resize:
            // The container's rounded mask follows its size.
            styleDockComboBoxPopup();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Three outcomes: the combo box's initial sheet without a dock theme, the dock sheet alone with a
// system popup, and the dock sheet plus a rule colouring the popup's view with a themed one.
QString DockComboBoxChevron::comboStyleSheet(bool dockThemed, bool themedPopup) const
{
    if (!dockThemed)
        return initialStyleSheet;
    if (!themedPopup)
        return items.comboStyleSheet;
    return items.comboStyleSheet
         + QStringLiteral("QComboBox QAbstractItemView { background-color: %1; color: %2; border: 0; outline: 0; }")
               .arg(items.popupPalette.color(QPalette::Base).name(), items.popupPalette.color(QPalette::Text).name());
}

// Brings the combo box's sheet, the chevron's visibility and the popup's look in line with the
// settings. It is called from many events, so unchanged sheets are compared and skipped.
void DockComboBoxChevron::styleDockComboBoxPopup()
{
    const bool dockThemed = docksFollowTheme();
    QComboBox *combo = comboBox();
    // Under a dock theme, an empty popup sheet means no items have been supplied, and the present
    // look is left alone. Without a theme the items are not needed and styling goes on.
    if (!combo || !view || busy || (dockThemed && items.popupViewStyleSheet.isEmpty()))
        return;
    // Clears the flag again on leaving the function, whichever branch is taken.
    const QScopedValueRollback<bool> styling(busy, true);
    const bool themedPopup = dockThemed && menuAppearanceOn();
    // The themed look is made by the view's sheet, so the menu-drawing delegate is taken out
    // first. If the earlier delegate has been destroyed, the current one stays.
    if (themedPopup && view->itemDelegate() == systemDelegate && previousDelegate)
        view->setItemDelegate(previousDelegate);

    const QString sheet = comboStyleSheet(dockThemed, themedPopup);
    if (sheet != combo->styleSheet()) {
        // A style sheet resets the palette; the combo box keeps its own.
        const QPalette palette = combo->palette();
        combo->setStyleSheet(sheet);
        combo->setPalette(palette);
    }
    setVisible(dockThemed);
    if (themedPopup)
        styleThemedPopup();
    else
        styleSystemPopup();
}

void DockComboBoxChevron::styleSystemPopup()
{
    // Any other delegate found on the view is remembered first, so a later switch to the themed
    // popup can put it back.
    if (systemDelegate && view->itemDelegate() != systemDelegate) {
        previousDelegate = view->itemDelegate();
        view->setItemDelegate(systemDelegate);
    }
    // The recorded states hold no palette, so one is worked out for the system look and passed to
    // each restore.
    const QPalette palette = comboPopupPalette(comboBox());
    restoreWidgetChrome(viewChrome, view, palette);
    restoreWidgetChrome(viewportChrome, view->viewport(), palette);
    if (container)
        restoreWidgetChrome(containerChrome, container, palette);
    // The scroll bars have no recorded state; their themed sheet is simply emptied and each gets
    // its own menu palette.
    for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
        if (!bar->styleSheet().isEmpty())
            bar->setStyleSheet(QString());
        setPaletteIfChanged(bar, menuPaletteFor(bar));
    }
}

void DockComboBoxChevron::styleThemedPopup()
{
    // The view's sheet also carries the scroll bar rules, and the bars get them directly as well
    // below.
    setStyleSheetIfChanged(view, items.popupViewStyleSheet + items.scrollBarStyleSheet);
    setPaletteIfChanged(view, items.popupPalette);
    setPaletteIfChanged(view->viewport(), items.popupPalette);
    for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
        setStyleSheetIfChanged(bar, items.scrollBarStyleSheet);
        setPaletteIfChanged(bar, items.popupPalette);
    }
    view->setFrameShape(QFrame::NoFrame);
    view->setLineWidth(0);
    view->setMidLineWidth(0);
    view->setAutoFillBackground(false);
    view->viewport()->setAutoFillBackground(false);
    view->viewport()->setAttribute(Qt::WA_StyledBackground, true);

    // Frame, background and rounded mask belong on the outermost popup widget: the container, or
    // the view itself when none is attached.
    QWidget *chrome = container ? container.data() : view.data();
    clearFrame(chrome);
    chrome->setAutoFillBackground(false);
    chrome->setAttribute(Qt::WA_StyledBackground, true);
    // The object name limits the transparent rule to the container; a rule without it would reach
    // its children too. When the view is the chrome it keeps its name and the sheet set above.
    if (chrome != view) {
        chrome->setObjectName(QString::fromLatin1(PopupChromeObjectName));
        setStyleSheetIfChanged(chrome, QStringLiteral("QWidget#quarkulatorDockComboBoxPopupChrome,"
                                                      "QFrame#quarkulatorDockComboBoxPopupChrome"
                                                      " { background: transparent; border: 0;}"));
    }
    // No mask can be made for an empty size; the Resize event brings the styling back here once
    // there is one.
    if (chrome->size().isEmpty())
        return;
    // Rounded corners: everything outside the rounded rectangle is cut away.
    QBitmap bitmap(chrome->size());
    // Pixels left at color0 are cut from the widget and those painted with color1 stay visible.
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRectF(bitmap.rect()).adjusted(0, 0, -1, -1), PopupCornerRadius, PopupCornerRadius,
                            Qt::AbsoluteSize);
    // Painting must be finished before the bitmap is handed over as the mask.
    painter.end();
    chrome->setMask(bitmap);
}

// Looks at direct children only, so a chevron deeper in the widget tree is not mistaken for this
// one's. Null when there is no combo box or no chevron.
DockComboBoxChevron *chevronOf(QObject *combo)
{
    if (!combo)
        return nullptr;
    return qobject_cast<DockComboBoxChevron *>(
        combo->findChild<QObject *>(QString::fromLatin1(ChevronObjectName), Qt::FindDirectChildrenOnly));
}

} // namespace

// Can be called repeatedly: the chevron is made on the first call and merely updated later. Colour
// and items go in before synchronize, which styles the popup with them.
void installDockComboBoxChevron(QComboBox *combo, const QColor &chevronColor, const DockComboBoxStyleItems &items)
{
    if (!combo)
        return;
    DockComboBoxChevron *chevron = chevronOf(combo);
    if (!chevron)
        chevron = new DockComboBoxChevron(combo);
    combo->setProperty(DockComboBoxProperty, true);
    chevron->setColorAndItems(chevronColor, items);
    chevron->synchronize();
}

// Goes through the normal installation with an invalid colour and empty items, so the V is no
// longer painted, while the chevron and the dock property remain.
void resetDockComboBoxStyle(QComboBox *combo)
{
    installDockComboBoxChevron(combo, QColor(), DockComboBoxStyleItems());
}

bool isDockComboBox(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget) && widget->property(DockComboBoxProperty).toBool();
}

// Re-reads the settings with the colour and items already stored. Does nothing for null or for an
// object without a chevron.
void restyleDockComboBoxes(QObject *combo)
{
    if (DockComboBoxChevron *chevron = chevronOf(combo))
        chevron->synchronize();
}

// Sets the top margin of the layout around the search field so that the visible gap comes to
// SearchFieldGap, counting the blank strip the style leaves under the combo boxes as part of it.
void alignDockSearchField(QWidget *contents)
{
    if (!contents)
        return;
    auto *field = contents->findChild<QLineEdit *>();
    if (!field || !field->parentWidget() || !field->parentWidget()->layout())
        return;
    const QList<QComboBox *> combos = contents->findChildren<QComboBox *>();
    if (combos.isEmpty())
        return;
    // Slack: how far a combo box's size reaches below its visible frame.
    int slack = 0;
    // The largest slack counts. Measuring on the size hint makes the result independent of the
    // current geometry. With a hint 26 high the bottom is 25; a layout item ending at 23 gives a
    // slack of 2.
    for (const QComboBox *combo : combos) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = QRect(QPoint(0, 0), combo->sizeHint());
        const QRect item = combo->style()->subElementRect(QStyle::SE_ComboBoxLayoutItem, &option, combo);
        if (!item.isEmpty())
            slack = qMax(slack, option.rect.bottom() - item.bottom());
    }
    QLayout *layout = field->parentWidget()->layout();
    QMargins margins = layout->contentsMargins();
    // A slack of 2 leaves a margin of 4; a slack of 6 or more leaves 0. The other three margins
    // are kept.
    margins.setTop(qMax(0, SearchFieldGap - slack));
    layout->setContentsMargins(margins);
}

// The frame fields are written only for a QFrame and otherwise keep their previous values;
// restoreWidgetChrome makes the same distinction.
void captureWidgetChrome(WidgetChromeState &state, const QWidget *widget)
{
    Q_ASSERT(widget);
    if (const auto *frame = qobject_cast<const QFrame *>(widget)) {
        state.frameShape = frame->frameShape();
        state.frameShadow = frame->frameShadow();
        state.lineWidth = frame->lineWidth();
        state.midLineWidth = frame->midLineWidth();
    }
    state.autoFillBackground = widget->autoFillBackground();
    state.styledBackground = widget->testAttribute(Qt::WA_StyledBackground);
    state.mask = widget->mask();
    state.styleSheet = widget->styleSheet();
}

void restoreWidgetChrome(const WidgetChromeState &state, QWidget *widget, const QPalette &palette)
{
    Q_ASSERT(widget);
    // The sheet goes first because setting one resets the palette, which is then applied below.
    setStyleSheetIfChanged(widget, state.styleSheet);
    if (auto *frame = qobject_cast<QFrame *>(widget)) {
        frame->setFrameShape(state.frameShape);
        frame->setFrameShadow(state.frameShadow);
        frame->setLineWidth(state.lineWidth);
        frame->setMidLineWidth(state.midLineWidth);
    }
    setPaletteIfChanged(widget, palette);
    widget->setAutoFillBackground(state.autoFillBackground);
    widget->setAttribute(Qt::WA_StyledBackground, state.styledBackground);
    // An empty region stands for a widget that had no mask, so the rounded one is removed instead
    // of being replaced.
    if (state.mask.isEmpty())
        widget->clearMask();
    else
        widget->setMask(state.mask);
}

// Leaves a widget that is not a QFrame untouched, so the caller can pass whichever popup widget it
// has.
void clearFrame(QWidget *widget)
{
    if (auto *frame = qobject_cast<QFrame *>(widget)) {
        frame->setFrameShape(QFrame::NoFrame);
        frame->setLineWidth(0);
        frame->setMidLineWidth(0);
    }
}

#include "dockcombobox.moc"
