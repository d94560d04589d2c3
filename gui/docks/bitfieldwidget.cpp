/*
 * Shows a 64-bit integer as clickable cells and turns the user's edits into a literal. The cells
 * themselves hold the value: the field packs and unpacks it through value and setValue and keeps
 * no second copy. Clicks, buttons and the wheel end in onBitChanged, which emits the signal, while
 * updateBits and clear stop at setValue and stay silent. The arrangement is worked out on each
 * resize but rebuilt only when it differs. Theme colours are stored first and then resolved by
 * refreshTheme, which hands the cells finished colours for their own style sheets.
 */
#include "bitfieldwidget.h"

#include "appearance/menuappearance.h"
#include "docktext.h"
#include "popups/popups.h"
#include "quantity.h"
#include "realmath.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QWheelEvent>
#include <QWidgetItem>

#include <algorithm>

namespace {

// Tied to std::uint64_t in value and setValue and to ByteCount times 8; none of these can change
// alone.
constexpr int BitCount = 64;
constexpr int ByteCount = 8;
constexpr QMargins PopupMargins(6, 4, 6, 4);

// The four colours of a cell or the field that every theme resolves alike.
struct ResolvedColors {
    QColor background;
    QColor foreground;
    QColor hoverBackground;
    QColor hoverForeground;
};

// Theme colours where set, else the palette's: Base and Text, Button (when it
// differs from Base, else Base a little darker on light and lighter on dark
// surfaces) and ButtonText for hovering.
ResolvedColors resolveColors(const QPalette &palette, const QColor &background, const QColor &foreground,
                             const QColor &hoverBackground, const QColor &hoverForeground)
{
    // Each colour falls back on its own, so a theme may set some and leave others. In the hover
    // fallback a white Base (lightness 255) goes through darker(108) to a grey of about 236, and a
    // dark grey of 40 through lighter(135) to 54, so hovering stays visible when Button equals
    // Base.
    ResolvedColors c;
    c.background = background.isValid() ? background : palette.color(QPalette::Base);
    c.foreground = foreground.isValid() ? foreground : palette.color(QPalette::Text);
    if (hoverBackground.isValid()) {
        c.hoverBackground = hoverBackground;
    } else {
        const QColor base = palette.color(QPalette::Base);
        const QColor button = palette.color(QPalette::Button);
        if (button.rgb() != base.rgb())
            c.hoverBackground = button;
        else
            c.hoverBackground = base.lightness() > 127 ? base.darker(108) : base.lighter(135);
    }
    c.hoverForeground = hoverForeground.isValid() ? hoverForeground : palette.color(QPalette::ButtonText);
    return c;
}

// The widget's own palette once the theme coloured it, else the system look's.
QPalette themeOrMenuPalette(const QWidget *widget, const QColor &background)
{
    // A valid background serves as the sign that a theme is in force; the other colours are not
    // looked at.
    return background.isValid() ? widget->palette() : menuPaletteFor(widget);
}

// Qt matches property selectors such as [bitState="true"] when a widget is polished, so a changed
// dynamic property shows only after unpolishing and polishing again.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

// ---- one bit ---------------------------------------------------------------------------------------

BitWidget::BitWidget(int bit, QWidget *parent) : QLabel(parent)
{
    Q_ASSERT(bit >= 0 && bit < BitCount);
    // An integer's digits: no letter of an engine context changes them.
    const QString power = RealMath::format(RealMath::raise(RealNumber(2), RealNumber(bit)),
                                           RealNumber::Format::Decimal(), EngineContext());
    // Rich text, which is why the cell's popup is created with Qt::RichText. Bit 10, for example,
    // reads 2 to the power of 10 = 1024.
    summary = QStringLiteral("2<sup>%1</sup> = %2").arg(bit).arg(power);
    setText(QString::number(bit));
    setObjectName(QStringLiteral("BitWidget"));
    setCursor(Qt::PointingHandCursor);
    // Move events then arrive with no button held, so the summary can follow the pointer.
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_Hover);
    restyle(false);
}

void BitWidget::setState(bool value)
{
    // Unchanged cells cost nothing here, which keeps setValue over all 64 cells cheap when only a
    // few bits differ.
    if (value == bitState)
        return;
    bitState = value;
    setProperty("bitState", value);
    // A change of state usually leaves the sheet's text as it was, so true is needed to have the
    // selectors matched again.
    restyle(true);
    update();
}

void BitWidget::setColors(const QColor &bg, const QColor &fg, const QColor &hoverBg, const QColor &hoverFg,
                          const QColor &selectedBg, const QColor &selectedFg)
{
    // Only stores the colours; the cell looks the same until restyle runs, as refreshTheme does
    // right after this call.
    background = bg;
    foreground = fg;
    hoverBackground = hoverBg;
    hoverForeground = hoverFg;
    selectedBackground = selectedBg;
    selectedForeground = selectedFg;
}

void BitWidget::setPopupColors(const PopupThemeColors &colors)
{
    popupColors = colors;
    // A negative radius becomes 0, and showSummary later passes this clamped value on. Without a
    // popup yet, the stored colours wait for the first showSummary.
    popupColors.cornerRadius = std::max(colors.cornerRadius, 0);
    if (popup)
        Popups::applyPopupTheme(popup, popupLabel, this, popupColors);
}

void BitWidget::restyle(bool repolishing)
{
    const QPalette palette = themeOrMenuPalette(this, background);
    const ResolvedColors c = resolveColors(palette, background, foreground, hoverBackground, hoverForeground);
    const QColor selectedBg = selectedBackground.isValid() ? selectedBackground : palette.color(QPalette::Highlight);
    const QColor selectedFg =
        selectedForeground.isValid() ? selectedForeground : palette.color(QPalette::HighlightedText);
    // Both properties must be set before the sheet is applied or the cell repolished, since that
    // is when the selectors read them.
    setProperty("bitState", bitState);
    setProperty("bitPressed", pressed);
    // The order and detail of the rules matter. The plain hover rule is as specific as the state
    // rule and comes later, so it would repaint a set or pressed cell in hover colours; the last
    // rule, with both property and hover, is more specific and keeps the selected colours under
    // the pointer.
    const QString sheet =
        QStringLiteral("BitWidget { background-color: %1; color: %2; }"
                       "BitWidget[bitState=\"true\"], BitWidget[bitPressed=\"true\"] { background-color: %5; "
                       "color: %6;}"
                       "BitWidget:hover { background-color: %3; color: %4; }"
                       "BitWidget[bitState=\"true\"]:hover, BitWidget[bitPressed=\"true\"]:hover { "
                       "background-color: %5; color: %6;}")
            .arg(c.background.name(), c.foreground.name(), c.hoverBackground.name(), c.hoverForeground.name(),
                 selectedBg.name(), selectedFg.name());
    // Setting a sheet makes Qt parse it and polish the cell anyway, so repolishing is needed only
    // when the text is the same. With false and the same text nothing happens.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    else if (repolishing)
        repolish(this);
}

void BitWidget::mousePressEvent(QMouseEvent *)
{
    // A moving pointer brings the summary back, as mouseMoveEvent shows it again.
    hideSummary();
    pressed = true;
    restyle(true);
}

void BitWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Cleared before setState, because the restyling in there reads pressed; the other way round
    // the cell would keep its pressed colours. The signal comes last, so that the field's value()
    // already reads the new bit when onBitChanged runs.
    pressed = false;
    const bool value = !bitState;
    setState(value);
    // setState restyles only on a change, which a click always is; the
    // press colours go with it.
    emit stateChanged(value);
}

void BitWidget::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    showSummary(event->globalPosition().toPoint());
}

void BitWidget::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    showSummary(event->globalPosition().toPoint());
}

void BitWidget::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    hideSummary();
}

void BitWidget::showSummary(const QPoint &globalPosition)
{
    if (summary.isEmpty())
        return;
    // Made on the first hover, so that cells never pointed at carry no popup. Colours set before
    // that moment are in popupColors and are applied here.
    if (!popup) {
        popup = Popups::createPopupFrame(this, QStringLiteral("bitSummaryPopup"),
                                         QStringLiteral("bitSummaryPopupLabel"), Qt::RichText, &popupLabel,
                                         false, PopupMargins);
        Popups::applyPopupTheme(popup, popupLabel, this, popupColors);
    }
    Popups::showPopupText(popup, popupLabel, summary, this, globalPosition, popupColors.cornerRadius);
}

void BitWidget::hideSummary()
{
    // The popup is hidden, not destroyed, and serves the next hover.
    if (popup)
        popup->hide();
}

// ---- the field -----------------------------------------------------------------------------------

BitFieldWidget::BitFieldWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BitFieldWidget"));
    setAutoFillBackground(true);
    // The most significant bit stays on the left in right-to-left languages.
    setLayoutDirection(Qt::LeftToRight);
    // Runs before the cells and buttons exist, so it styles the field alone: the list of cells is
    // still empty and the button pointers are null.
    refreshTheme();

    // The cells, bit 0 first.
    for (int bit = 0; bit < BitCount; ++bit) {
        // Appending in this order makes a cell's index in bits its bit number, which value,
        // setValue and the byte layouts rely on.
        auto *cell = new BitWidget(bit, this);
        connect(cell, &BitWidget::stateChanged, this, &BitFieldWidget::onBitChanged);
        bits.append(cell);
    }

    // Byte k: two nibbles, bits 8k+7 … 8k+4 and 8k+3 … 8k from left to right.
    for (int k = 0; k < ByteCount; ++k) {
        auto *byte = new QHBoxLayout;
        byte->setSpacing(FieldRowSpacing);
        for (int nibble = 1; nibble >= 0; --nibble) {
            auto *cells = new QHBoxLayout;
            cells->setSpacing(0);
            // The nibble's most significant bit. For k = 1 the upper nibble gives 8 + 4 + 3 = 15
            // and takes cells 15 to 12, the lower one gives 11 and takes 11 to 8.
            const int top = 8 * k + 4 * nibble + 3;
            for (int bit = top; bit > top - 4; --bit)
                cells->addWidget(bits.at(bit));
            // The name selects the rule that adds a left border; the other cells borrow their left
            // line from the right border of their neighbour.
            bits.at(top)->setObjectName(QStringLiteral("FirstBitWidget"));
            byte->addLayout(cells);
        }
        // Index 0 is the least significant byte. The layouts stay outside the grid until
        // updateFieldLayout places them.
        byteLayouts.append(byte);
    }

    resetButton = new QPushButton(QStringLiteral("0"), this);
    invertButton = new QPushButton(QStringLiteral("~"), this);
    shiftLeftButton = new QPushButton(QStringLiteral("<<"), this);
    shiftRightButton = new QPushButton(QStringLiteral(">>"), this);
    for (QPushButton *button : {resetButton, invertButton, shiftLeftButton, shiftRightButton})
        initButton(button);
    connect(resetButton, &QPushButton::clicked, this, &BitFieldWidget::resetBits);
    connect(invertButton, &QPushButton::clicked, this, &BitFieldWidget::invertBits);
    connect(shiftLeftButton, &QPushButton::clicked, this, &BitFieldWidget::shiftBitsLeft);
    connect(shiftRightButton, &QPushButton::clicked, this, &BitFieldWidget::shiftBitsRight);

    // Both grids start empty; the first updateFieldLayout fills them.
    buttonGrid = new QGridLayout;
    buttonGrid->setSpacing(FieldGridSpacing);
    bytesGrid = new QGridLayout;
    bytesGrid->setHorizontalSpacing(FieldGridSpacing);
    bytesGrid->setVerticalSpacing(FieldRowSpacing);

    mainLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    mainLayout->setSpacing(FieldGridSpacing);
    // With the matching stretch at the end, spare room is split on both sides and the content
    // stays centred in either direction.
    mainLayout->addStretch();
    mainLayout->addLayout(bytesGrid);
    mainLayout->addLayout(buttonGrid);
    mainLayout->addStretch();
    mainLayout->setAlignment(bytesGrid, Qt::AlignCenter);
    mainLayout->setAlignment(buttonGrid, Qt::AlignCenter);

    // The cells' size depends on the first arrangement's style, the second
    // arrangement on the cells' size.
    updateFieldLayout();
    updateSize();
    updateFieldLayout();
}

void BitFieldWidget::initButton(QPushButton *button)
{
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setAttribute(Qt::WA_MouseTracking);
    button->setAttribute(Qt::WA_Hover);
    // The button's summary comes from eventFilter as a popup of its own, so Qt's tool tip is left
    // empty.
    button->setToolTip(QString());
    button->installEventFilter(this);
}

std::uint64_t BitFieldWidget::value() const
{
    // The one is widened before shifting, as shifting a plain int by up to 63 places would be
    // undefined. Cells 0 and 4 set give 1 + 16 = 17.
    std::uint64_t v = 0;
    for (int bit = 0; bit < BitCount; ++bit)
        if (bits.at(bit)->state())
            v |= std::uint64_t(1) << bit;
    return v;
}

void BitFieldWidget::setValue(std::uint64_t v)
{
    // Emits nothing, since setState has no signal; callers acting for the user call onBitChanged
    // afterwards. For v = 5 cells 0 and 2 are set and the others cleared.
    for (int bit = 0; bit < BitCount; ++bit)
        bits.at(bit)->setState((v >> bit) & 1);
}

bool BitFieldWidget::buttonsBelowBytes() const
{
    // Read back from the layout instead of a flag, so the answer cannot differ from what is shown.
    return mainLayout->direction() == QBoxLayout::TopToBottom;
}

void BitFieldWidget::clear()
{
    setValue(0);
}

void BitFieldWidget::updateBits(const Quantity &quantity)
{
    // Replaces all 64 bits without a signal, so a result shown here does not come back as an edit.
    setValue(quantityBits(quantity));
}

void BitFieldWidget::onBitChanged()
{
    // Reads the whole field again, so it must run after the cells have changed. The bool that a
    // cell's stateChanged carries is dropped by the connection.
    emit bitsChanged(bitLiteral(value()));
}

void BitFieldWidget::resetBits()
{
    setValue(0);
    onBitChanged();
}

void BitFieldWidget::invertBits()
{
    // All 64 bits take part, so inverting an empty field sets every cell.
    setValue(~value());
    onBitChanged();
}

void BitFieldWidget::shiftBitsLeft()
{
    // A zero enters at bit 0 and bit 63 is lost: 0b101 becomes 0b1010, and a field with only bit
    // 63 set becomes zero.
    setValue(value() << 1);
    onBitChanged();
}

void BitFieldWidget::shiftBitsRight()
{
    // The type is unsigned, so a zero enters at bit 63 instead of a copy of the top bit; bit 0 is
    // lost.
    setValue(value() >> 1);
    onBitChanged();
}

void BitFieldWidget::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() > 0)
        shiftBitsLeft();
    else
        shiftBitsRight();
    // Accepting keeps the event from going on to a parent, where a scroll area would scroll as
    // well. Each event shifts by one bit, however large its angle.
    event->accept();
}

void BitFieldWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateFieldLayout();
}

// ---- size and arrangement ------------------------------------------------------------------------

void BitFieldWidget::updateSize()
{
    // The largest width or height that any cell asks for becomes the side of all of them, so the
    // widest number still fits. The hints come from text and style, not from the fixed size, so a
    // later call measures afresh.
    int side = 0;
    for (const BitWidget *cell : std::as_const(bits)) {
        const QSize hint = cell->sizeHint();
        side = std::max({side, hint.width(), hint.height()});
    }
    for (BitWidget *cell : std::as_const(bits))
        cell->setFixedSize(side, side);
    // Integer division rounds down: a side of 18 gives h = 24 and buttons of 48 by 24, a side of
    // 20 gives h = 26 and 52 by 26.
    const int h = 4 * side / 3;
    for (QPushButton *button : {resetButton, invertButton, shiftLeftButton, shiftRightButton})
        button->setFixedSize(2 * h, h);
}

void BitFieldWidget::updateFieldLayout()
{
    // Byte 0 stands for all eight, whose cells updateSize makes alike.
    const QSize byteHint = byteLayouts.at(0)->sizeHint();
    // Going through a layout item brings in the fixed size set by updateSize; the button's own
    // sizeHint would ignore it. The temporary item does not own the button.
    const QSize buttonHint = QWidgetItem(resetButton).sizeHint();
    const QMargins layoutMargins = mainLayout->contentsMargins();
    const QMargins ownMargins = contentsMargins();
    const int sideMargins =
        layoutMargins.left() + layoutMargins.right() + ownMargins.left() + ownMargins.right();

    FieldMetrics metrics;
    metrics.byteWidth = byteHint.width();
    metrics.byteHeight = byteHint.height();
    metrics.buttonWidth = buttonHint.width();
    metrics.buttonHeight = buttonHint.height();
    metrics.available = width() - sideMargins;
    metrics.width = width();
    metrics.height = height();
    const FieldArrangement a = chooseFieldArrangement(metrics);
    // Done before the early return, so the minimum follows new cell sizes or margins even when the
    // arrangement stays. The margins were taken off the available width above and are added back
    // here.
    setMinimumWidth(sideMargins + a.contentMinimumWidth);

    const QBoxLayout::Direction direction = a.buttonsBelow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // Most resizes end here, which spares rebuilding the grids and asking for a new layout. The
    // column counts start at 0, so the first call gets past this point and fills both grids.
    if (direction == mainLayout->direction() && a.byteColumns == byteColumns && a.buttonColumns == buttonColumns)
        return;
    mainLayout->setDirection(direction);

    // Bytes from the most significant one, left to right, then top down.
    if (a.byteColumns != byteColumns) {
        byteColumns = a.byteColumns;
        // takeAt hands the layout back without deleting it; byteLayouts still holds the pointers,
        // so the same layouts are added again below.
        while (bytesGrid->count() > 0)
            bytesGrid->takeAt(0);
        // The column count must divide 8, or bytes would be left out: 3 columns would give 2 rows
        // and place just 6. With 4 columns row 0 holds bytes 7, 6, 5, 4 and row 1 holds 3, 2, 1,
        // 0.
        const int rows = ByteCount / byteColumns;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < byteColumns; ++column)
                bytesGrid->addLayout(byteLayouts.at(ByteCount - 1 - column - row * byteColumns), row, column);
    }

    // "0", "~", "<<", ">>" row by row.
    if (a.buttonColumns != buttonColumns) {
        buttonColumns = a.buttonColumns;
        QPushButton *const order[] = {resetButton, invertButton, shiftLeftButton, shiftRightButton};
        // Takes the buttons out of the grid only; they remain children of the field.
        for (QPushButton *button : order)
            buttonGrid->removeWidget(button);
        // With 2 columns "0" and "~" stand above "<<" and ">>".
        for (int m = 0; m < 4; ++m)
            buttonGrid->addWidget(order[m], m / buttonColumns, m % buttonColumns);
    }
    // Tells the parent's layout that the size hint has changed.
    updateGeometry();
}

// ---- theme ---------------------------------------------------------------------------------------

void BitFieldWidget::setThemeColors(const QColor &bg, const QColor &fg, const QColor &hoverBg,
                                    const QColor &hoverFg, const QColor &pressedBg, const QColor &pressedFg,
                                    const QColor &selectedBg, const QColor &selectedFg, const QColor &buttonBg,
                                    const QColor &buttonFg, const QColor &buttonHoverBg,
                                    const QColor &buttonHoverFg, const QColor &buttonPressedBg,
                                    const QColor &buttonPressedFg)
{
    // All colours are stored before the single refresh, because unset ones fall back on one
    // another. An invalid colour counts as unset, so leaving out an argument drops the earlier
    // colour.
    background = bg;
    foreground = fg;
    hoverBackground = hoverBg;
    hoverForeground = hoverFg;
    pressedBackground = pressedBg;
    pressedForeground = pressedFg;
    selectedBackground = selectedBg;
    selectedForeground = selectedFg;
    buttonBackground = buttonBg;
    buttonForeground = buttonFg;
    buttonHoverBackground = buttonHoverBg;
    buttonHoverForeground = buttonHoverFg;
    buttonPressedBackground = buttonPressedBg;
    buttonPressedForeground = buttonPressedFg;
    refreshTheme();
}

PopupThemeColors BitFieldWidget::toolTipColors() const
{
    return PopupThemeColors{toolTipBackground, toolTipForeground, toolTipOutline, std::max(toolTipCornerRadius, 0)};
}

void BitFieldWidget::setToolTipThemeColors(const QColor &bg, const QColor &fg, const QColor &outline,
                                           int cornerRadius)
{
    toolTipBackground = bg;
    toolTipForeground = fg;
    toolTipOutline = outline;
    toolTipCornerRadius = std::max(cornerRadius, 0);
    // The cells keep a copy for popups they have yet to make, while the buttons' popup reads
    // toolTipColors when it is created. Only popups that exist need recolouring now, so no
    // refreshTheme is needed.
    const PopupThemeColors colors = toolTipColors();
    for (BitWidget *cell : std::as_const(bits))
        cell->setPopupColors(colors);
    if (buttonPopup)
        Popups::applyPopupTheme(buttonPopup, buttonPopupLabel, this, colors);
}

void BitFieldWidget::refreshTheme()
{
    const QPalette palette = themeOrMenuPalette(this, background);
    const ResolvedColors c = resolveColors(palette, background, foreground, hoverBackground, hoverForeground);
    const QColor pressedBg = pressedBackground.isValid() ? pressedBackground : palette.color(QPalette::Highlight);
    const QColor pressedFg =
        pressedForeground.isValid() ? pressedForeground : palette.color(QPalette::HighlightedText);
    // Unset button colours fall back step by step: the pressed one goes to the field's pressed
    // colour and from there to the palette's Highlight, the normal and hover ones to the field's
    // resolved colours.
    const QColor buttonBg = buttonBackground.isValid() ? buttonBackground : c.background;
    const QColor buttonFg = buttonForeground.isValid() ? buttonForeground : c.foreground;
    const QColor buttonHoverBg = buttonHoverBackground.isValid() ? buttonHoverBackground : c.hoverBackground;
    const QColor buttonHoverFg = buttonHoverForeground.isValid() ? buttonHoverForeground : c.hoverForeground;
    const QColor buttonPressedBg = buttonPressedBackground.isValid() ? buttonPressedBackground : pressedBg;
    const QColor buttonPressedFg = buttonPressedForeground.isValid() ? buttonPressedForeground : pressedFg;

    // The field and the nibble frames: every cell has a top, bottom and right
    // border, the first cell of a nibble a left one too.
    const QString border = QStringLiteral("rgba(%1, %2, %3, %4)")
                               .arg(c.foreground.red())
                               .arg(c.foreground.green())
                               .arg(c.foreground.blue())
                               .arg(QStringLiteral("0.5"));
    // Qt applies this sheet to the child cells too, but a cell's own sheet wins where both set a
    // property. So borders, padding and alignment come from here and the colours from
    // BitWidget::restyle. One missing left border per cell keeps the lines between neighbours one
    // pixel wide.
    const QString fieldSheet =
        QStringLiteral("QWidget#BitFieldWidget { background-color: %1; color: %2;}"
                       "QLabel#BitWidget, QLabel#FirstBitWidget { qproperty-alignment: 'AlignHCenter | "
                       "AlignVCenter'; border-top: 1px solid %3; border-bottom: 1px solid %3; border-right: "
                       "1px solid %3; padding: 1px; background-color : %1; color : %2;}"
                       "QLabel#FirstBitWidget { border-left: 1px solid %3;}")
            .arg(c.background.name(), c.foreground.name(), border);
    setStyleSheetIfChanged(this, fieldSheet);
    // A QWidget subclass without a paintEvent of its own does not paint a style sheet's background
    // unless this is set.
    setAttribute(Qt::WA_StyledBackground, true);

    // The buttons: theme colours with the docks following the theme, the
    // system look otherwise.
    const QString buttonSheet =
        QStringLiteral("QPushButton { border: none; border-radius: 5px; padding: 2px; background-color: %1; "
                       "color: %2;}"
                       "QPushButton:hover { border: none; background-color: %3; color: %4;}"
                       "QPushButton:pressed { border: none; background-color: %5; color: %6;}")
            .arg(buttonBg.name(), buttonFg.name(), buttonHoverBg.name(), buttonHoverFg.name(),
                 buttonPressedBg.name(), buttonPressedFg.name());
    const bool themed = docksFollowTheme();
    for (QPushButton *button : {resetButton, invertButton, shiftLeftButton, shiftRightButton}) {
        // Null during the constructor's first call.
        if (!button)
            continue;
        if (themed) {
            QPalette p = button->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                p.setBrush(group, QPalette::Button, buttonBg);
                p.setBrush(group, QPalette::ButtonText, buttonFg);
                p.setBrush(group, QPalette::Highlight, buttonHoverBg);
                p.setBrush(group, QPalette::HighlightedText, buttonHoverFg);
            }
            button->setPalette(p);
            setStyleSheetIfChanged(button, buttonSheet);
        } else {
            // The sheet has to go, since its colours would cover the palette set next.
            if (!button->styleSheet().isEmpty())
                button->setStyleSheet(QString());
            button->setPalette(menuPaletteFor(button));
        }
    }

    // The cells: selected in the selection colours, else the pressed ones.
    const QColor selectedBg = selectedBackground.isValid() ? selectedBackground : pressedBg;
    const QColor selectedFg = selectedForeground.isValid() ? selectedForeground : pressedFg;
    const PopupThemeColors popupColors = toolTipColors();
    for (BitWidget *cell : std::as_const(bits)) {
        // setColors must come before restyle, which reads what it stored. The colours are already
        // resolved, so the cell does not need its own fallbacks. Values have not changed here, so
        // false is enough: new colours change the sheet's text and get applied by that.
        cell->setColors(c.background, c.foreground, c.hoverBackground, c.hoverForeground, selectedBg, selectedFg);
        cell->restyle(false);
        cell->setPopupColors(popupColors);
    }
    if (buttonPopup)
        Popups::applyPopupTheme(buttonPopup, buttonPopupLabel, this, popupColors);
}

// ---- button summaries ----------------------------------------------------------------------------

QString BitFieldWidget::buttonSummary(const QObject *button) const
{
    // Compares pointers, and the empty string at the end means "none of the four", which
    // eventFilter uses as its test. Translating at each call lets the next popup follow a changed
    // language.
    if (button == resetButton)
        return tr("Reset bits to zero");
    if (button == invertButton)
        return tr("Invert bits");
    if (button == shiftLeftButton)
        return tr("Shift bits left");
    if (button == shiftRightButton)
        return tr("Shift bits right");
    return QString();
}

bool BitFieldWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    // Anything but the four buttons passes through untouched.
    if (!button || buttonSummary(button).isEmpty())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::Wheel:
        // Hides the text as soon as the button is used or left. The event still goes on, so a
        // click or key press reaches the button.
        hideButtonSummary();
        break;
    case QEvent::MouseMove:
        showButtonSummary(button, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::Enter:
        // Enter shows the text at the button's centre; the move events then let it follow the
        // pointer.
        showButtonSummary(button, button->mapToGlobal(button->rect().center()));
        break;
    case QEvent::HoverMove:
        // A hover event's position is relative to the button and has to be mapped, unlike the
        // global one a mouse event carries.
        showButtonSummary(button, button->mapToGlobal(static_cast<QHoverEvent *>(event)->position().toPoint()));
        break;
    default:
        break;
    }
    // The base class returns false, so the filter only watches and the buttons receive each event
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void BitFieldWidget::showButtonSummary(QPushButton *button, const QPoint &globalPosition)
{
    // One popup serves all four buttons: its text and place are set at each showing, its colours
    // here and whenever the theme changes.
    if (!buttonPopup) {
        buttonPopup = Popups::createPopupFrame(this, QStringLiteral("bitfieldButtonSummaryPopup"),
                                               QStringLiteral("bitfieldButtonSummaryPopupLabel"), Qt::PlainText,
                                               &buttonPopupLabel, true, PopupMargins);
        Popups::applyPopupTheme(buttonPopup, buttonPopupLabel, this, toolTipColors());
    }
    Popups::showPopupText(buttonPopup, buttonPopupLabel, buttonSummary(button), button, globalPosition,
                          toolTipCornerRadius);
}

void BitFieldWidget::hideButtonSummary()
{
    if (buttonPopup)
        buttonPopup->hide();
}
