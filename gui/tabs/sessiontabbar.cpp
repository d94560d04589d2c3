// SessionTabBar: painting, close buttons, tool tips and pointer handling of
// a pane's tab row, its drags (in-bar reorder, the platform drag of a tab and
// drops on the bar), and the colour set-up of a bar.
#include "sessiontabbar.h"

#include "glyphs.h"
#include "panefocus.h"
#include "popups/popups.h"
#include "tabdrag.h"
#include "tabgeometry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHoverEvent>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionTab>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

// Qt 6.4 lays a tab row out again at every tab inserted, in time that grows
// with the row; where its private header is there, a row takes many tabs
// into Qt's tab list at once and is laid out once for all of them.
#if __has_include(<QtWidgets/private/qtabbar_p.h>) && QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)                  \
    && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QKeySequence>
#include <QtWidgets/private/qtabbar_p.h>
#define QUARK_TAB_LIST_APPEND 1
#endif

namespace {

const char *const CloseButtonName = "SessionTabCloseButton";

// The close button's own look: round, flat, greyed while hovered or pressed.
const QString CloseButtonSheet = QStringLiteral(
    "QToolButton { background: transparent; border: none; margin: 3px 3px 3px 0px; padding: 0px;"
    " min-width: 18px; max-width: 18px; min-height: 18px; max-height: 18px; border-radius: 9px;"
    " font-weight: 400; text-align: center; }"
    " QToolButton:hover { background: rgba(127, 127, 127, 80); }"
    " QToolButton:pressed { background: rgba(127, 127, 127, 192); }");

// The close button in its tab's text colour (%1) with the bar's close-hover
// background (%2) and glyph colour (%3).
const QString CloseButtonStateSheet = QStringLiteral(
    "QToolButton { background: transparent; color: %1; border: none; margin: 3px 3px 3px 0px; padding: 0px;"
    " min-width: 18px; max-width: 18px; min-height: 18px; max-height: 18px; border-radius: 9px;"
    " font-weight: 400; text-align: center; }"
    " QToolButton:hover { background: %2; color: %3; }"
    " QToolButton:pressed { background: %2; color: %3; }");

const QString TransparentButtonsSheet = QStringLiteral(
    "QToolButton { background: transparent; border: none; padding: 0px; margin: 0px; }"
    " QToolButton:hover, QToolButton:pressed { background: transparent; border: none; }");

QPen linePen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

SessionTabBar::SessionTabBar(QWidget *parent) : QTabBar(parent)
{
    setAcceptDrops(true);
    setDrawBase(false);
    // Names are cut in the middle, to the part that tells them apart.
    setElideMode(Qt::ElideMiddle);
    setExpanding(true);
    setAttribute(Qt::WA_MouseTracking, true);
    setMovable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A row of more tabs than the pane is wide first elides its names, then
    // scrolls: the bar never asks its window for more width than its two
    // scroll buttons need.
    setUsesScrollButtons(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    applyTabBarColors(this, TabBarColors());
}

SessionTabBar::~SessionTabBar() = default;

QSize SessionTabBar::tabSizeHint(int index) const
{
    // A hidden bar is laid out at every tab added to it: it lays out
    // stand-ins, all alike, and the row again once it shows (showEvent).
    if (!isVisible()) {
        planIsStandIn = true;
        return QSize(tabHeight() + 1, tabHeight());
    }
    const TabRowPlan &row = rowPlan(index, index == firstVisibleTab());
    if (index < 0 || index >= row.widths.size())
        return QSize(0, tabHeight());
    if (row.fits)
        return QSize(row.fullWidths.at(index), tabHeight());
    return QSize(row.widths.at(index) + 1, tabHeight());
}

QSize SessionTabBar::minimumTabSizeHint(int index) const
{
    if (!isVisible())
        return QSize(tabHeight(), tabHeight());
    const TabRowPlan &row = rowPlan(index, false);
    if (index < 0 || index >= row.widths.size())
        return QSize(0, tabHeight());
    return QSize(row.fits ? row.fullWidths.at(index) : row.widths.at(index), tabHeight());
}

QSize SessionTabBar::sizeHint() const
{
    if (count() == 0)
        return QTabBar::sizeHint();
    // The row at its own widths: what the bar holds now plays no part, so a
    // bar laid out narrow once is given its room back by its layout.
    const TabRowPlan &row = rowPlan(-1, true);
    int width = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            width += row.fullWidths.at(i);
    return QSize(width, tabHeight());
}

int SessionTabBar::firstVisibleTab() const
{
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            return i;
    return -1;
}

int SessionTabBar::tabHeight() const
{
    if (heightFont != font() || tabHeightInFont < 0) {
        heightFont = font();
        tabHeightInFont = sessionTabSize(QFontMetrics(heightFont), QString(), false).height();
    }
    return tabHeightInFont;
}

TabRowInput SessionTabBar::rowInput() const
{
    TabRowInput input;
    const int n = count();
    input.names.reserve(n);
    input.icons.reserve(n);
    input.hidden.reserve(n);
    for (int i = 0; i < n; ++i) {
        input.names.append(tabText(i));
        input.icons.append(!tabIcon(i).isNull());
        input.hidden.append(!isTabVisible(i));
    }
    input.current = currentIndex();
    input.barWidth = width();
    input.buttonSide = tabButtonSide(QFontMetrics(font()));
    // The buttons are all alike: the width of one made and styled, else the
    // width its style sheet gives it.
    input.buttonWidth = TabGeometry::CloseButtonWidth;
    for (int i = 0; i < count(); ++i) {
        const QWidget *button = tabButton(i, QTabBar::RightSide);
        if (button && button->testAttribute(Qt::WA_WState_Polished)) {
            input.buttonWidth = button->width();
            break;
        }
    }
    return input;
}

const TabRowPlan &SessionTabBar::rowPlan(int index, bool fullCheck) const
{
    const QFont barFont = font();
    bool stale = !planMade || planInput.names.size() != count() || planInput.barWidth != width()
                 || planInput.current != currentIndex() || planFont != barFont;
    if (!stale && index >= 0 && index < count())
        stale = tabText(index) != planInput.names.at(index);
    TabRowInput input;
    bool gathered = false;
    if (!stale && fullCheck) {
        input = rowInput();
        gathered = true;
        stale = input.names != planInput.names || input.icons != planInput.icons
                || input.hidden != planInput.hidden || input.buttonSide != planInput.buttonSide
                || input.buttonWidth != planInput.buttonWidth;
    }
    if (!stale)
        return plan;
    if (!gathered)
        input = rowInput();
    planFont = barFont;
    planMade = true;
    shownTexts.fill({-1, QString()}, count());
    // Each name measured once for the offset where it parts from the others.
    if (measuredFont != barFont || measuredNames.size() > 2 * count() + 64) {
        measuredNames.clear();
        measuredFont = barFont;
    }
    const QList<qsizetype> parting = partingOffsets(input.names);
    const TextAdvance advance = [this](const QString &text) { return textAdvance(text); };
    QList<TabName> measured;
    measured.reserve(input.names.size());
    for (qsizetype i = 0; i < input.names.size(); ++i) {
        auto found = measuredNames.find(input.names.at(i));
        if (found == measuredNames.end() || found->first != parting.at(i))
            found = measuredNames.insert(input.names.at(i),
                                         {parting.at(i), measureTabName(input.names.at(i),
                                                                        tellingPartAt(input.names.at(i), parting.at(i)),
                                                                        advance)});
        measured.append(found->second);
    }
    plan = planTabRow(input, std::move(measured), advance);
    planInput = std::move(input);
    return plan;
}

void SessionTabBar::setVisible(bool visible)
{
    // Set while the bar is not yet polished, the sheet costs one polish.
    if (visible)
        setStyleSheetIfChanged(this, TransparentButtonsSheet);
    QTabBar::setVisible(visible);
}

void SessionTabBar::showEvent(QShowEvent *event)
{
    // A row laid out while hidden is laid out again (the base class lays out
    // a row marked for it as it shows; setting the icon size marks it).
    if (planIsStandIn) {
        planIsStandIn = false;
        setIconSize(iconSize());
    }
    QTabBar::showEvent(event);
}

int SessionTabBar::textAdvance(const QString &text) const
{
    if (advanceFont != font() || advances.size() > 4 * count() + 64) {
        advances.clear();
        advanceFont = font();
    }
    auto found = advances.constFind(text);
    if (found == advances.constEnd())
        found = advances.insert(text, QFontMetrics(advanceFont).horizontalAdvance(text));
    return *found;
}

void SessionTabBar::setSessionNames(const QStringList &names)
{
    const int had = count();
    const int wanted = int(names.size());
    int front = 0;
    while (front < had && front < wanted && tabText(front) == names.at(front))
        ++front;
    int back = 0;
    while (back < had - front && back < wanted - front
           && tabText(had - 1 - back) == names.at(wanted - 1 - back))
        ++back;
    // The differing middle: renamed in place as far as both lists reach it,
    // then the rest of the old tabs removed or the rest of the names added.
    const int oldMiddle = had - front - back;
    const int newMiddle = wanted - front - back;
    const int renamed = qMin(oldMiddle, newMiddle);
    for (int i = front; i < front + renamed; ++i)
        if (tabText(i) != names.at(i))
            setTabText(i, names.at(i));
    for (int i = front + oldMiddle - 1; i >= front + renamed; --i)
        removeTab(i);
    const int insertAt = front + renamed;
    QStringList added = names.mid(insertAt, newMiddle - renamed);
    // More tabs to add than stay behind them: those go and come back after
    // the new ones, so that all of them are appended.
    if (back > 0 && added.size() > back) {
        for (int i = count() - 1; i >= insertAt; --i)
            removeTab(i);
        added = names.mid(insertAt);
    }
    if (insertAt == count()) {
        appendTabs(added);
    } else {
        for (int i = 0; i < added.size(); ++i)
            insertTab(insertAt + i, added.at(i));
    }
    Q_ASSERT(count() == wanted);
}

void SessionTabBar::appendTabs(const QStringList &names)
{
    qsizetype next = 0;
#ifdef QUARK_TAB_LIST_APPEND
    // The first tab of an empty row goes the public way, which makes it the
    // current one; the others join Qt's list as QTabBar::insertTab appends
    // a tab (its mnemonic grabbed, the last visible tab moved to it), and
    // the row is laid out once.
    if (count() == 0 && !names.isEmpty())
        addTab(names.at(next++));
    if (names.size() - next > 1) {
        auto *d = static_cast<QTabBarPrivate *>(QWidgetPrivate::get(this));
        d->tabList.reserve(d->tabList.size() + names.size() - next);
        for (; next < names.size(); ++next) {
            auto *tab = new QTabBarPrivate::Tab(QIcon(), names.at(next));
            tab->shortcutId = grabShortcut(QKeySequence::mnemonic(names.at(next)));
            d->tabList.append(tab);
        }
        d->lastVisible = int(d->tabList.size()) - 1;
        d->refresh();
        return;
    }
#endif
    for (; next < names.size(); ++next)
        addTab(names.at(next));
}

QToolButton *SessionTabBar::closeButton(int index) const
{
    return qobject_cast<QToolButton *>(tabButton(index, QTabBar::RightSide));
}

QRect SessionTabBar::tabContentRect(int index, const QRect &rect) const
{
    // The close button's room, whether it shows now or not.
    const QWidget *button = tabButton(index, QTabBar::RightSide);
    const int buttonWidth = button && button->testAttribute(Qt::WA_WState_Polished) ? button->width()
                                                                                    : TabGeometry::CloseButtonWidth;
    return sessionTabContentRect(rect, !tabIcon(index).isNull(), buttonWidth, layoutDirection());
}

int SessionTabBar::readingX(int x) const
{
    return layoutDirection() == Qt::RightToLeft ? width() - 1 - x : x;
}

QRect SessionTabBar::readingRect(const QRect &rect) const
{
    if (layoutDirection() != Qt::RightToLeft || rect.isEmpty())
        return rect;
    return QRect(readingX(rect.right()), rect.top(), rect.width(), rect.height());
}

QColor SessionTabBar::tabTextColor(int index) const
{
    if (index == currentIndex())
        return currentTextColor;
    if (index == hoveredIndex && !reordering)
        return hoverTextColor;
    return textColor;
}

QList<QToolButton *> SessionTabBar::visibleScrollButtons() const
{
    QList<QToolButton *> buttons;
    for (QToolButton *button : findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (button->objectName() != QLatin1String(CloseButtonName) && button->isVisibleTo(this))
            buttons.append(button);
    return buttons;
}

void SessionTabBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The text of a tab starts at its leading end in the bar's direction.
    painter.setLayoutDirection(layoutDirection());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(event->rect(), backgroundColor);
    // A scrolled row leaves the scroll buttons' room free of tabs.
    const QList<QToolButton *> scrollButtons = visibleScrollButtons();
    if (!scrollButtons.isEmpty()) {
        QRegion tabArea(rect());
        for (const QToolButton *button : scrollButtons)
            tabArea -= button->geometry();
        painter.setClipRegion(tabArea);
    }

    // Every tab but the dragged one, in place or slid aside by a reorder.
    const int dragged = reordering ? indexOfSession() : -1;
    QList<QRect> rects;
    for (int i = 0; i < count(); ++i)
        rects.append(readingRect(tabRect(i)));
    rects = reorderedTabRects(rects, dragged, reordering ? reorderTargetIndex : -1);
    for (QRect &rect : rects)
        rect = readingRect(rect);
    // Tabs scrolled out of the painted area cost no drawing.
    const QRect painted = event->rect();
    for (int i = 0; i < count(); ++i)
        if (i != dragged && rects.at(i).intersects(painted))
            paintTab(&painter, i, rects.at(i), false);

    // Separators between plain neighbours.
    for (int i = 1; i < count(); ++i) {
        if (!rects.at(i).intersects(painted) && !rects.at(i - 1).intersects(painted))
            continue;
        if (!tabSeparatorShown(i, dragged, currentIndex(), hoveredIndex, rects.at(i - 1), rects.at(i)))
            continue;
        const int x = readingX((readingRect(rects.at(i - 1)).right() + readingRect(rects.at(i)).left()) / 2);
        const QRect b = rects.at(i - 1).adjusted(2, 3, -2, 0);
        painter.setPen(linePen(hoverTabColor, 1));
        painter.drawLine(x, b.top() + 5, x, b.bottom() - 5);
    }

    // The dragged tab above the others, where the pointer holds it.
    if (dragged >= 0 && dragged < count()) {
        QRect r = readingRect(tabRect(dragged));
        r.moveLeft(int(std::lround(reorderX)));
        paintTab(&painter, dragged, readingRect(r), true);
    }

    // The insertion point of an external drag, at the leading edge of the
    // tab it goes before.
    if (dropIndicatorIndex >= 0) {
        int x;
        if (dropIndicatorIndex < count())
            x = readingRect(tabRect(dropIndicatorIndex)).left();
        else if (count() == 0)
            x = width() - 1;
        else
            x = readingRect(tabRect(count() - 1)).right() + 1;
        x = readingX(x);
        QPainter marker(this);
        marker.setRenderHint(QPainter::Antialiasing, true);
        marker.setPen(linePen(palette().brush(QPalette::Highlight).color(), 2));
        marker.drawLine(x, 4, x, height() - 4);
    }
}

void SessionTabBar::paintTab(QPainter *painter, int index, const QRect &rect, bool dragged)
{
    if (index < 0 || index >= count() || rect.isEmpty())
        return;
    const bool current = index == currentIndex();
    const bool hovered = index == hoveredIndex && !reordering;
    const QRect body = tabBodyRect(rect);

    // The body: the current tab's colour, or the hover colour.
    QColor fill;
    if (current)
        fill = currentTabColor;
    else if (hovered || dragged)
        fill = hoverTabColor;
    if (fill.isValid()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawPath(tabShapePath(body));
    }

    // The accent underline of the marked bar's current tab.
    if (current && accentColor.isValid()) {
        painter->setPen(linePen(accentColor, 2));
        painter->setBrush(Qt::NoBrush);
        const qreal y = body.bottom() - 0.5;
        painter->drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    }

    const QRect content = tabContentRect(index, rect);
    const QIcon icon = tabIcon(index);
    if (!icon.isNull()) {
        // At the text's leading end: left of it, or right of it right to left.
        const int iconLeft = layoutDirection() == Qt::RightToLeft ? content.right() + 7 : content.left() - 22;
        icon.paint(painter, QRect(iconLeft, content.center().y() - 8, 16, 16), Qt::AlignCenter, QIcon::Normal,
                   QIcon::Off);
    }

    painter->setPen(current ? currentTextColor : (hovered ? hoverTextColor : textColor));
    painter->setFont(font());
    painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter, shownTabText(index, content.width()));
}

QString SessionTabBar::shownTabText(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    return shownTabText(index, tabContentRect(index, tabRect(index)).width());
}

QString SessionTabBar::shownTabText(int index, int room) const
{
    const TabRowPlan &row = rowPlan(index, !isVisible());
    if (index < 0 || index >= shownTexts.size())
        return QString();
    std::pair<int, QString> &shown = shownTexts[index];
    if (shown.first != room) {
        shown.first = room;
        shown.second = tabTextInRoom(row, planInput.names, index, room,
                                     [this](const QString &text) { return textAdvance(text); });
    }
    return shown.second;
}

QToolButton *SessionTabBar::createCloseButton(int index)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(QLatin1String(CloseButtonName));
    button->setAttribute(Qt::WA_MouseTracking, true);
    button->setAttribute(Qt::WA_Hover, true);
    button->setText(QString(QChar(Glyph::multiplicationSign)));
    button->setStyleSheet(CloseButtonSheet);
    button->setToolTip(QString());
    button->installEventFilter(this);
    const QFontMetrics metrics(font());
    QFont glyphFont = button->font();
    glyphFont.setWeight(QFont::Weight(400));
    glyphFont.setPixelSize(tabButtonGlyphPixelSize(metrics));
    button->setFont(glyphFont);
    const int side = tabButtonSide(metrics);
    button->setFixedSize(side, side);
    // Styled now, so that the row is laid out for the width it takes.
    button->ensurePolished();
    setTabButton(index, QTabBar::RightSide, button);
    connect(button, &QToolButton::clicked, this, &SessionTabBar::handleCloseClicked);
    return button;
}

void SessionTabBar::placeCloseButtons()
{
    if (layoutDirection() != Qt::RightToLeft)
        return;
    for (int i = 0; i < count(); ++i) {
        QWidget *button = tabButton(i, QTabBar::RightSide);
        if (!button)
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.direction = Qt::LeftToRight;
        const QRect tab = tabRect(i);
        option.rect = tab;
        const QRect leftToRight = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
        const QPoint place(tab.left() + tab.right() - leftToRight.right(), leftToRight.top());
        if (button->pos() != place)
            button->move(place);
    }
}

void SessionTabBar::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    placeCloseButtons();
    // The scroll buttons stay above the close button of a tab scrolled
    // under them.
    for (QToolButton *button : visibleScrollButtons())
        button->raise();
}

void SessionTabBar::resizeEvent(QResizeEvent *event)
{
    QTabBar::resizeEvent(event);
    placeCloseButtons();
}

void SessionTabBar::changeEvent(QEvent *event)
{
    QTabBar::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeCloseButtons();
}

void SessionTabBar::refreshCloseButtons()
{
    if (count() == 0)
        return;
    bool changed = false;
    for (int i = 0; i < count(); ++i) {
        const bool visible = !reordering && (i == currentIndex() || i == hoveredIndex);
        QToolButton *button = closeButton(i);
        // A tab gets its button when it first shows one: a row of many
        // tabs does not make a widget for each.
        if (!button && !visible)
            continue;
        if (!button)
            button = createCloseButton(i);
        const QColor text = tabTextColor(i);
        const QColor hoverText = closeHoverTextColor.isValid() ? closeHoverTextColor : text;
        // Set only when it changes: a new sheet polishes the button again.
        setStyleSheetIfChanged(
            button, CloseButtonStateSheet.arg(text.name(), closeHoverBackgroundColor.name(), hoverText.name()));
        if (button->isVisibleTo(this) != visible) {
            button->setVisible(visible);
            changed = true;
        }
    }
    placeCloseButtons();
    if (changed)
        update();
}

void SessionTabBar::handleCloseClicked()
{
    for (int i = 0; i < count(); ++i) {
        if (tabButton(i, QTabBar::RightSide) == sender()) {
            if (onTabCloseRequested)
                onTabCloseRequested(tabText(i));
            return;
        }
    }
}

void SessionTabBar::hideToolTipPopup()
{
    if (toolTipPopup)
        toolTipPopup->hide();
}

void SessionTabBar::showTabToolTip(const QPoint &pos, const QPoint &globalPos)
{
    const int i = tabAt(pos);
    const QWidget *button = i >= 0 ? tabButton(i, QTabBar::RightSide) : nullptr;
    const bool overButton = button && button->isVisibleTo(this)
                            && QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(globalPos);
    if (i < 0 || overButton) {
        hideToolTipPopup();
        return;
    }
    const QString text = tabToolTip(i).isEmpty() ? tabText(i) : tabToolTip(i);
    // A plain tab that shows its whole name needs no tool tip.
    if (tabIcon(i).isNull() && shownTabText(i) == tabText(i)) {
        hideToolTipPopup();
        return;
    }
    ensureTabToolTipPopup(this);
    Popups::showPopupText(toolTipPopup, toolTipLabel, text, this, globalPos, toolTipCornerRadius);
}

void SessionTabBar::updateHoveredTab(const QPoint &pos)
{
    const int i = tabAt(pos);
    if (i != hoveredIndex) {
        hoveredIndex = i;
        refreshCloseButtons();
        update();
    }
    setCursor(i >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool SessionTabBar::event(QEvent *event)
{
    if (event->type() == QEvent::HoverMove) {
        const QPoint pos = static_cast<QHoverEvent *>(event)->position().toPoint();
        updateHoveredTab(pos);
        showTabToolTip(pos, mapToGlobal(pos));
    } else if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        showTabToolTip(help->pos(), help->globalPos());
        return true;
    }
    return QTabBar::event(event);
}

bool SessionTabBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->objectName() != QLatin1String(CloseButtonName))
        return QTabBar::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        showCloseSessionToolTip(this, QCursor::pos());
        return false;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        hideToolTipPopup();
        return false;
    case QEvent::ToolTip:
        showCloseSessionToolTip(this, static_cast<QHelpEvent *>(event)->globalPos());
        return true;
    default:
        return QTabBar::eventFilter(watched, event);
    }
}

void SessionTabBar::leaveEvent(QEvent *event)
{
    hoveredIndex = -1;
    hideToolTipPopup();
    setCursor(Qt::ArrowCursor);
    refreshCloseButtons();
    update();
    QTabBar::leaveEvent(event);
}

void SessionTabBar::mousePressEvent(QMouseEvent *event)
{
    hideToolTipPopup();
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        pressedIndex = tabAt(pos);
        pressedSessionName = pressedIndex >= 0 ? tabText(pressedIndex) : QString();
        pressOffset = pressedIndex >= 0 ? readingX(pos.x()) - readingRect(tabRect(pressedIndex)).left() : 0;
    }
    if (event->button() != Qt::LeftButton || pressedSessionName.isEmpty()) {
        QTabBar::mousePressEvent(event);
        refreshCloseButtons();
        return;
    }
    // The bar's own press: the base class's tab moving never starts.
    if (pressedIndex == currentIndex()) {
        if (onTabPressed)
            onTabPressed(pressedSessionName);
    } else {
        setCurrentIndex(pressedIndex);
    }
    refreshCloseButtons();
    event->accept();
}

void SessionTabBar::resetPress()
{
    pressedIndex = -1;
    pressedSessionName.clear();
    reordering = false;
    reorderTargetIndex = -1;
}

void SessionTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && reordering) {
        const int i = indexOfSession();
        const int target = reorderTargetIndex;
        if (i >= 0 && i < count() && target >= 0 && i != target) {
            moveTab(i, target);
            pressedIndex = target;
            setCurrentIndex(target);
        }
        resetPress();
        refreshCloseButtons();
        update();
        event->accept();
        return;
    }
    QTabBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        resetPress();
        refreshCloseButtons();
        update();
    }
}

// ---- drags ------------------------------------------------------------------------------------

bool SessionTabBar::pointerLeftBar(const QPoint &pos, const QPoint &globalPos) const
{
    const int distance = QApplication::startDragDistance();
    if (count() == 0 || pos.y() < -distance || pos.y() >= height() + distance)
        return true;
    // Along the row: past either end of the strip the bar stands in (its
    // parent), as into the tab row of a neighbouring pane. Within it the
    // tab only slides, however far past the last tab.
    const QWidget *strip = isWindow() || !parentWidget() ? this : parentWidget();
    const int x = strip == this ? pos.x() : mapToParent(pos).x();
    if (x < 0 || x >= strip->width())
        return true;
    const QWidget *top = window();
    return top && top != this && !top->frameGeometry().contains(globalPos);
}

void SessionTabBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint globalPos = event->globalPosition().toPoint();
    updateHoveredTab(pos);
    showTabToolTip(pos, globalPos);
    if ((event->buttons() & Qt::LeftButton) && pressedIndex >= 0) {
        if (pointerLeftBar(pos, globalPos)) {
            runExternalDrag(pos);
            return;
        }
        updateReorderDrag(pos);
        event->accept();
    } else {
        QTabBar::mouseMoveEvent(event);
    }
    refreshCloseButtons();
}

void SessionTabBar::updateReorderDrag(const QPoint &pos)
{
    const int dragged = indexOfSession();
    if (dragged < 0 || dragged >= count())
        return;
    QList<QRect> rects;
    for (int i = 0; i < count(); ++i)
        rects.append(readingRect(tabRect(i)));
    reordering = true;
    reorderX = reorderPosition(rects, dragged, readingX(pos.x()), pressOffset);
    reorderTargetIndex = reorderTarget(rects, dragged, reorderX);
    update();
}

void SessionTabBar::runExternalDrag(const QPoint &pos)
{
    // The tab goes back in place before its picture is taken; its tool tip
    // does not follow the drag.
    hideToolTipPopup();
    reordering = false;
    reorderTargetIndex = -1;
    refreshCloseButtons();
    repaint();

    const QString windowId = windowIdProvider ? windowIdProvider() : QString();
    auto *data = new QMimeData;
    data->setData(sessionTabMimeType(), sessionTabPayload(pressedSessionName, windowId));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QRect tab = tabRect(std::max(indexOfSession(), 0));
    drag->setPixmap(grab(tab));
    drag->setHotSpot(clampToTabStrip(this, pos) - tab.topLeft());

    // The drag runs its own event loop; the bar may be retired meanwhile,
    // but it is deleted only once the drag has returned.
    QPointer<SessionTabBar> self(this);
    ++paneFocus().tabDragDepth;
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    if (self) {
        if (result != Qt::MoveAction && onTabDroppedOutside && !pressedSessionName.isEmpty())
            onTabDroppedOutside(pressedSessionName, QCursor::pos());
        pressedIndex = -1;
        pressedSessionName.clear();
        dropIndicatorIndex = -1;
        settleAfterDrag();
    }
    --paneFocus().tabDragDepth;
    flushPendingDeletions();
}

void SessionTabBar::settleAfterDrag()
{
    // The platform drag held the pointer: the bar saw no leave and no
    // hover meanwhile. The hover and the tool tip follow where the pointer
    // is now, and the row is laid out afresh for the bar as it stands, so
    // that every name that has room shows whole.
    hideToolTipPopup();
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    updateHoveredTab(rect().contains(pointer) ? pointer : QPoint(-1, -1));
    planMade = false;
    setIconSize(iconSize());
    refreshCloseButtons();
    update();
}

void SessionTabBar::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void SessionTabBar::dragMoveEvent(QDragMoveEvent *event)
{
    // Other drags stay unaccepted: the bar refuses them.
    if (!event->mimeData() || !event->mimeData()->hasFormat(sessionTabMimeType()))
        return;
    updateDropIndicator(event->position().toPoint());
    event->acceptProposedAction();
}

void SessionTabBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    dropIndicatorIndex = -1;
    update();
    QTabBar::dragLeaveEvent(event);
}

void SessionTabBar::dropEvent(QDropEvent *event)
{
    if (!event->mimeData() || !event->mimeData()->hasFormat(sessionTabMimeType()))
        return;
    const QString name = sessionNameFromPayload(event->mimeData()->data(sessionTabMimeType()));
    auto *sourceBar = qobject_cast<SessionTabBar *>(event->source());
    // Where the marker shows: before the tab under the pointer, after it in
    // its trailing half; past the last tab, the end of the bar.
    const int index = dropInsertionIndex(event->position().toPoint());
    if (onTabDropped)
        onTabDropped(sourceBar, name, index);
    dropIndicatorIndex = -1;
    update();
    event->acceptProposedAction();
}

void SessionTabBar::contextMenuEvent(QContextMenuEvent *event)
{
    const int i = tabAt(event->pos());
    if (i < 0) {
        QTabBar::contextMenuEvent(event);
        return;
    }
    setCurrentIndex(i);
    if (onContextMenuRequested)
        onContextMenuRequested(tabText(i), event->globalPos());
    event->accept();
}

int SessionTabBar::indexOfSession() const
{
    for (int i = 0; i < count(); ++i)
        if (tabText(i) == pressedSessionName)
            return i;
    return pressedIndex;
}

int SessionTabBar::dropInsertionIndex(const QPoint &pos) const
{
    const QPoint q = clampToTabStrip(this, pos);
    int i = tabAt(q);
    if (i < 0)
        i = (count() > 0 && readingX(pos.x()) < readingRect(tabRect(0)).left()) ? 0 : count();
    // In the trailing half of a tab the insertion point is after it.
    if (i < count() && readingX(q.x()) > readingRect(tabRect(i)).center().x())
        ++i;
    return i;
}

void SessionTabBar::updateDropIndicator(const QPoint &pos)
{
    const int i = dropInsertionIndex(pos);
    if (i != dropIndicatorIndex) {
        dropIndicatorIndex = i;
        update();
    }
}

bool SessionTabBar::setAccentColor(const QColor &colour)
{
    if (colour == accentColor)
        return false;
    accentColor = colour;
    refreshCloseButtons();
    update();
    return true;
}

// ---- colours and tool tips -----------------------------------------------------------------------

void applyTabBarColors(SessionTabBar *bar, const TabBarColors &colours)
{
    if (!bar)
        return;
    const QPalette palette = bar->palette();
    const QColor currentText = colours.currentText.isValid() ? colours.currentText : palette.color(QPalette::WindowText);
    const QColor currentTab = colours.currentTab.isValid() ? colours.currentTab : palette.color(QPalette::Window);
    QColor hoverTab = colours.hoverTab;
    if (!hoverTab.isValid())
        hoverTab = currentTab.lightnessF() < 0.5 ? currentTab.lighter(118) : currentTab.darker(108);
    const QColor background = colours.background.isValid() ? colours.background : currentTab;
    const QColor text = colours.text.isValid() ? colours.text : palette.color(QPalette::WindowText);
    const QColor hoverText = colours.hoverText.isValid() ? colours.hoverText : text;

    bar->currentTextColor = currentText;
    bar->currentTabColor = currentTab;
    bar->hoverTabColor = hoverTab;
    bar->backgroundColor = background;
    bar->textColor = text;
    bar->hoverTextColor = hoverText;
    bar->closeHoverBackgroundColor = colours.closeHoverBackground.isValid() ? colours.closeHoverBackground : hoverTab;
    bar->closeHoverTextColor = colours.closeHoverText.isValid() ? colours.closeHoverText : hoverText;
    bar->toolTipBackgroundColor = colours.toolTip.background;
    bar->toolTipTextColor = colours.toolTip.text;
    bar->toolTipBorderColor = colours.toolTip.border;
    bar->toolTipCornerRadius = std::max(0, colours.toolTip.cornerRadius);

    styleTabToolTipPopup(bar);

    // The row under the bar and the bar itself stand on the bar background.
    auto paint = [&background](QWidget *widget) {
        QPalette p = widget->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
                p.setColor(group, role, background);
        setPaletteIfChanged(widget, p);
        widget->setAutoFillBackground(true);
    };
    if (QWidget *row = bar->parentWidget()) {
        paint(row);
        row->setAttribute(Qt::WA_StyledBackground, true);
        // Under a style sheet the filled palette alone does not show: the
        // row takes a sheet rule as well. Elsewhere the palette is the whole
        // background, and the row and the bar stay out of the style-sheet
        // engine until the bar shows.
        setStyleSheetIfChanged(row, styleSheetAbove(row) ? QStringLiteral("QWidget#SessionTabBarRow { background-color: %1; }")
                                                               .arg(background.name())
                                                         : QString());
    }
    paint(bar);
    bar->updateGeometry();
    bar->update();
}

void styleTabToolTipPopup(SessionTabBar *bar)
{
    if (!bar || !bar->toolTipPopup)
        return;
    PopupThemeColors colours;
    colours.background = bar->toolTipBackgroundColor;
    colours.text = bar->toolTipTextColor;
    colours.border = bar->toolTipBorderColor;
    colours.cornerRadius = bar->toolTipCornerRadius;
    Popups::applyPopupTheme(bar->toolTipPopup, bar->toolTipLabel, bar, colours);
}

void ensureTabToolTipPopup(SessionTabBar *bar)
{
    Q_ASSERT(bar);
    if (bar->toolTipPopup)
        return;
    bar->toolTipPopup = Popups::createPopupFrame(bar, QStringLiteral("sessionTabToolTipPopup"),
                                                 QStringLiteral("sessionTabToolTipPopupLabel"), Qt::PlainText,
                                                 &bar->toolTipLabel, true, QMargins(6, 4, 6, 4));
    styleTabToolTipPopup(bar);
}

void showCloseSessionToolTip(SessionTabBar *bar, const QPoint &globalPos)
{
    Q_ASSERT(bar);
    ensureTabToolTipPopup(bar);
    Popups::showPopupText(bar->toolTipPopup, bar->toolTipLabel,
                          QCoreApplication::translate("MainWindow", "Close Session"), bar, globalPos,
                          bar->toolTipCornerRadius);
}
