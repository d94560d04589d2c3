/*
 * Runs a popup in which the user searches the constants and picks one to insert. The constructor
 * builds the search field and the list; each change of the search text refills the list, whose
 * rows carry the insertion text and the unit as item data. The delegate paints those rows, while
 * an event filter on the popup and its widgets turns keys, focus changes and hiding into
 * deliveries, cancellations and restyling. The done flag keeps the two endings apart:
 * doneCompletion() sets it before hiding the popup, so that this hide is not reported as a
 * cancellation.
 */
#include "constantcompletion.h"

#include "appearance/colorutils.h"
#include "appearance/docklists.h"
#include "appearance/menuappearance.h"
#include "constants.h"
#include "editor.h"
#include "editorcompletion.h"
#include "syntaxhighlighter.h"
#include "text/constanttext.h"
#include "text/scriptedlayout.h"
#include "text/scriptedtext.h"
#include "themedlineedit.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Layout of the popup: margins around and spacing between field and list.
constexpr int PopupMargin = 8;
constexpr int PopupSpacing = 6;
// The popup is at least this wide, and as wide as this many "M".
constexpr int MinimumPopupWidth = 480;
constexpr int PopupWidthInEms = 48;
// Rows visible at once, and the height beyond rows and field.
constexpr int VisibleRows = 7;
constexpr int HeightPadding = 22;
// The unit's size relative to the name's, and its contrast on the row.
constexpr double UnitFontScale = 0.93;
constexpr double UnitContrast = 3.0;
// Between name and unit, and around the unit so that it reads left to right.
constexpr QStringView UnitGap = u"    ";
constexpr QChar LeftToRightIsolate(u'\u2066');
constexpr QChar PopDirectionalIsolate(u'\u2069');
// The roles of a row beyond its name.
constexpr int InsertTextRole = Qt::UserRole;
constexpr int UnitTextRole = Qt::UserRole + 1;

bool hasScriptedCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) {
        return decomposeScriptCharacter(ch).kind != ScriptCharacter::Ordinary;
    });
}

// A key typed in the list that belongs in the search field.
bool isSearchKey(const QKeyEvent *event)
{
    // Shift is not in the mask, so capital letters still reach the search field.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString typed = event->text();
    // Arrow keys carry no printable text and stay with the list, which moves its own current row.
    return !typed.isEmpty() && typed.front().isPrint();
}

// Builds an item without a parent; the caller owns it until it is added to the list.
QTreeWidgetItem *constantRow(const Constants::Constant &constant)
{
    const QString unit = constantUnitText(constant);
    auto *item = new QTreeWidgetItem(QStringList{constant.name});
    // The display text holds the name alone and the delegate paints the unit, so the accessible
    // text has to spell out both.
    item->setData(0, Qt::AccessibleTextRole, unit.isEmpty() ? constant.name : constant.name + u' ' + unit);
    item->setData(0, InsertTextRole, constantInsertText(constant));
    item->setData(0, UnitTextRole, unit);
    // The tip is rich text because of the line break, so the plain value must be escaped.
    QString tip = scriptedTextToHtml(constant.name) + QStringLiteral("<br>") + constant.value.toHtmlEscaped();
    if (!unit.isEmpty())
        tip += u' ' + scriptedTextToHtml(unit);
    item->setToolTip(0, tip);
    return item;
}

} // namespace

// ---- style sheets ---------------------------------------------------------------------------

QString constantPopupStyleSheet(const QColor &background, const QColor &border, int radius)
{
    // The object name in the selector keeps the border off the frames inside the popup.
    return QStringLiteral("QFrame#constantCompletionPopup { background: %1; border: %2px solid %3; "
                          "border-radius: %4px; }")
        .arg(background.name(), QString::number(1), border.name(), QString::number(radius));
}

QString constantSearchStyleSheet(const QColor &background, const QColor &text, const QColor &border,
                                 const QColor &selectionBackground, const QColor &selectionText,
                                 const QColor &focusedField)
{
    // The first arg() call fills the lowest numbers, %1 to %9, and the second fills %10 to %12
    // with 5, 4 and 6. Border plus padding then adds up alike in both states: vertically 1 + 4 = 2
    // + 3, horizontally 1 + 6 = 2 + 5. Change these numbers together, or the text jumps when the
    // field gains focus.
    return QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; "
                          "padding: %11px %12px; selection-background-color: %5; selection-color: %6; }"
                          "QLineEdit:focus { border: %7px solid %8; padding: %9px %10px; }")
        .arg(background.name(), text.name(), border.name(), QString::number(8), selectionBackground.name(),
             selectionText.name(), QString::number(2), focusedField.name(), QString::number(3))
        .arg(QString::number(5), QString::number(4), QString::number(6));
}

QString constantListExtraStyleSheet()
{
    return QStringLiteral("QTreeWidget { border: 0; border-radius: 0; }"
                          "QTreeWidget::item { padding: 5px 6px; border-radius: 3px; }");
}

// ---- row texts and painting ---------------------------------------------------------------

QFont constantUnitFont(const QFont &font)
{
    QFont small = font;
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead. 10
    // pt becomes 9.3 pt; 14 px gives 13.02 and is rounded to 13 px.
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * UnitFontScale);
    else
        small.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * UnitFontScale))));
    return small;
}

ConstantRowTexts constantRowTexts(const QString &name, const QString &unit, const QFont &font,
                                  const QFont &unitFont, int width)
{
    ConstantRowTexts texts;
    // The unit is fitted first and the name gets what remains. In a width of 300 the unit may take
    // 150; if it needs 40 and the gap 16, the name has 244.
    texts.unit = elidedText(unit, unitFont, width / 2.0);
    if (!texts.unit.isEmpty())
        texts.gap = UnitGap.toString();
    const double unitRoom = textWidth(texts.unit, unitFont) + QFontMetricsF(font).horizontalAdvance(texts.gap);
    // In a very narrow row the unit and the gap can exceed the width; the name's room then stops
    // at 0 instead of going negative.
    texts.name = elidedText(name, font, std::max(width - unitRoom, 0.0));
    return texts;
}

ConstantCompletionDelegate::ConstantCompletionDelegate(SyntaxHighlighter *highlighter, QObject *parent)
    : QStyledItemDelegate(parent)
    , highlighter(highlighter)
{
}

void ConstantCompletionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base class fills in the text from the model, so the replacement has to come after it.
    // The base sizeHint() passes through here as well, which makes the measured row agree with the
    // plain characters.
    QStyledItemDelegate::initStyleOption(option, index);
    if (hasScriptedCharacter(option->text))
        option->text = makeScriptedText(option->text).text;
}

void ConstantCompletionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With the text emptied, the style draws the row's background and selection but no name; the
    // layout below draws the name and unit instead.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    if (rect.isEmpty())
        return;

    // Colours of the row, the unit's made readable on the row's background.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (opt.state & QStyle::State_Active)                                 ? QPalette::Active
                                                                              : QPalette::Inactive;
    // A selected row is filled with the highlight colour, so the unit's contrast has to be
    // measured against that and not against the base colour.
    const bool selected = opt.state & QStyle::State_Selected;
    const QColor textColor = opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor rowBackground = opt.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    // The highlighter may be null, either because the editor had none or because it has been
    // destroyed since. The unit then starts from the row's text colour, as it does when the
    // scheme's colour is invalid.
    const QColor schemeUnit = highlighter ? highlighter->scheme().color(ColorScheme::Unit) : textColor;
    const QColor unitColor = ColorUtils::ensureContrast(rowBackground, schemeUnit.isValid() ? schemeUnit : textColor,
                                            UnitContrast);

    // Name, gap and unit on one line; the unit isolated left to right.
    const QFont unitFont = constantUnitFont(opt.font);
    // Reads the name from the model again, since opt.text is empty by now and had its super- and
    // subscripts flattened before that.
    const ConstantRowTexts texts = constantRowTexts(index.data(Qt::DisplayRole).toString(),
                                                    index.data(UnitTextRole).toString(), opt.font, unitFont,
                                                    rect.width());
    QString line;
    QList<QTextLayout::FormatRange> formats;
    appendScriptedText(texts.name, QTextCharFormat(), opt.font, &line, &formats);
    if (!texts.unit.isEmpty()) {
        line += texts.gap + LeftToRightIsolate;
        QTextCharFormat unitFormat;
        unitFormat.setFont(unitFont, QTextCharFormat::FontPropertiesAll);
        unitFormat.setForeground(unitColor);
        appendScriptedText(texts.unit, unitFormat, unitFont, &line, &formats);
        line += PopDirectionalIsolate;
    }

    QTextLayout layout(line, opt.font);
    layout.setFormats(formats);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    textOption.setTextDirection(opt.direction);
    // Turns the alignment into an absolute one for the row's direction: AlignLeft becomes
    // AlignRight in a right-to-left row.
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    layout.setTextOption(textOption);
    layout.beginLayout();
    // Only one line is created, and its width is set before endLayout() because the alignment
    // works within that width.
    QTextLine textLine = layout.createLine();
    if (textLine.isValid())
        textLine.setLineWidth(rect.width());
    layout.endLayout();
    if (!textLine.isValid())
        return;
    painter->save();
    painter->setClipRect(rect);
    // The name's format sets no foreground, so the name takes this pen; the unit keeps the colour
    // of its own format.
    painter->setPen(textColor);
    layout.draw(painter, QPointF(rect.left(), rect.top() + (rect.height() - textLine.height()) / 2));
    painter->restore();
}

// ---- the controller -----------------------------------------------------------------------

ConstantCompletion::ConstantCompletion(Editor *editor)
    : QObject(editor)
    , editor(editor)
{
    Q_ASSERT(editor);
    popup = new CompletionPopup<QFrame>(nullptr);
    // Setting the parent together with the flags keeps the popup a window of its own although it
    // is the editor's child.
    popup->setParent(editor, Qt::Popup | Qt::FramelessWindowHint);
    popup->setObjectName(QStringLiteral("constantCompletionPopup"));
    // The click that closes the popup is not replayed to the widget underneath.
    popup->setAttribute(Qt::WA_NoMouseReplay, true);
    popup->setFrameStyle(0);
    popup->setAutoFillBackground(true);

    search = new ThemedLineEdit(popup);
    search->setObjectName(QStringLiteral("constantCompletionSearch"));
    search->setPlaceholderText(tr("Search constants"));
    search->setAccessibleName(tr("Search constants"));
    search->setClearButtonEnabled(true);
    popup->setFocusProxy(search);

    list = new QTreeWidget(popup);
    list->setObjectName(QStringLiteral("constantCompletionConstantsPopup"));
    list->setFrameShape(QFrame::NoFrame);
    list->setColumnCount(1);
    list->header()->hide();
    // A view does not own its delegate, so the list is made the delegate's parent. The highlighter
    // lookup can yield null, which paint() allows for.
    list->setItemDelegate(new ConstantCompletionDelegate(editor->findChild<SyntaxHighlighter *>(), list));
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAttribute(Qt::WA_MouseTracking, true);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The label stays out of the layout. It is handed to styleDockListNoMatchLabel() when the list
    // has no rows, on a refill and on a resize of the viewport.
    noMatchLabel = new QLabel(tr("No match found"), popup);
    noMatchLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    noMatchLabel->hide();

    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(PopupMargin, PopupMargin, PopupMargin, PopupMargin);
    layout->setSpacing(PopupSpacing);
    layout->addWidget(search, 0);
    layout->addWidget(list, 1);
    QWidget::setTabOrder(search, list);

    connect(search, &QLineEdit::textChanged, this, &ConstantCompletion::updateList);
    connect(list, &QTreeWidget::itemClicked, this, &ConstantCompletion::doneCompletion);
    // Fills the list before popupHeight() below measures its first row.
    updateList();

    // With an "M" 12 pixels wide the popup is 48 * 12 = 576 wide; at 9 pixels the product is 432
    // and the minimum of 480 applies.
    const int width = std::max(MinimumPopupWidth,
                               PopupWidthInEms * search->fontMetrics().horizontalAdvance(QLatin1Char('M')));
    popupSize = QSize(width, popupHeight());
    // Without this the layout would force its own minimum size on the popup, which could then not
    // take a smaller geometry from the placement.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    list->setMinimumSize(0, 0);
    popup->resize(popupSize);

    // The viewport is watched separately because it gets resize events of its own. The filters go
    // in last, so nothing done while building the popup reaches eventFilter().
    for (QObject *watched : {static_cast<QObject *>(search), static_cast<QObject *>(list),
                             static_cast<QObject *>(list->viewport()), static_cast<QObject *>(popup)})
        watched->installEventFilter(this);
}

ConstantCompletion::~ConstantCompletion()
{
    // The popup's widgets report to this controller no more while they go.
    for (QObject *watched : {static_cast<QObject *>(search), static_cast<QObject *>(list),
                             static_cast<QObject *>(list->viewport()), static_cast<QObject *>(popup)})
        watched->removeEventFilter(this);
    // The popup is a child of the editor, which can outlive this controller, so it is deleted
    // here. With the filters gone, deleting a visible popup emits no cancellation.
    delete popup;
}

int ConstantCompletion::popupHeight() const
{
    // An empty list gives -1 as its row hint, and the font height then stands in. With rows of 28
    // and a field of 34 the height is 7 * 28 + 34 + 22 = 252.
    const int rowHeight = std::max(list->fontMetrics().height(), list->sizeHintForRow(0));
    return rowHeight * VisibleRows + search->sizeHint().height() + HeightPadding;
}

bool ConstantCompletion::isPopupVisible() const
{
    return popup->isVisible();
}

void ConstantCompletion::setColors(const PopupColors &newColors, const QColor &focusedField,
                                   const QColor &focusedFieldContrast)
{
    colors = newColors;
    // The fallbacks come from the colour set stored just above, so that assignment has to stay
    // first.
    focusedFieldColor = focusedField.isValid() ? focusedField : colors.text;
    focusedFieldContrastColor = focusedFieldContrast.isValid() ? focusedFieldContrast : colors.background;
    applyColors();
}

void ConstantCompletion::updateList()
{
    // Deletes the old items; no item pointer may be kept across a refill.
    list->clear();
    const QString needle = search->text();
    QList<QTreeWidgetItem *> rows;
    for (const Constants::Constant &constant : Constants::instance()->list()) {
        // An empty search keeps every constant. Otherwise a hit in either text is enough: "kg"
        // also finds a constant that has it only in its unit.
        if (!needle.isEmpty() && !constant.name.contains(needle, Qt::CaseInsensitive)
            && !constantUnitText(constant).contains(needle, Qt::CaseInsensitive))
            continue;
        rows.append(constantRow(constant));
    }
    list->addTopLevelItems(rows);
    list->sortItems(0, Qt::AscendingOrder);
    // With no rows the item is null, which leaves the list without a current row; doneCompletion()
    // then delivers nothing.
    list->setCurrentItem(list->topLevelItem(0));
    noMatchLabel->hide();
    if (list->topLevelItemCount() == 0)
        styleDockListNoMatchLabel(list, noMatchLabel);
}

void ConstantCompletion::showPopup()
{
    // Reset before the popup can be hidden again, since the event filter reads it to tell a
    // cancellation from a delivery.
    done = false;
    applyColors();
    popup->ensurePolished();
    // Measured again after the restyling, because fonts and the padding in the list's style sheet
    // change the row height. The width stays as the constructor set it.
    popupSize.setHeight(popupHeight());

    const QRect geometry = popup->placeBeside(editor, editor->textCursor(), popupSize, colors.cornerRadius);
    if (!geometry.isValid()) {
        // The popup has not been shown here, so no hide event would report the cancellation; it is
        // emitted directly.
        emit canceledCompletion();
        return;
    }
    popup->setGeometry(geometry);
    // If the geometry keeps the popup's size there is no resize event to shape the corners, so the
    // radius is also applied here.
    Popups::setSmoothCornerRadius(popup, colors.cornerRadius);
    popup->show();
    search->setFocus(Qt::PopupFocusReason);
}

void ConstantCompletion::doneCompletion()
{
    const QTreeWidgetItem *item = list->currentItem();
    // Ignores a second trigger, such as another click after the delivery, and an empty list.
    if (!item || done)
        return;
    // Copied out before the popup is hidden and the signals run, because their receivers may
    // refill the list and delete the item.
    const QString text = item->data(0, InsertTextRole).toString();
    // Must precede hide(): the hide event reaches eventFilter() during that call and would
    // otherwise emit canceledCompletion().
    done = true;
    setRecentCompletionTarget(editor);
    popup->hide();
    // The lines below still use this object, so a receiver must not delete it directly; the
    // deferred deletion named in the header allows for that.
    emit selectedCompletion(text);
    editor->window()->activateWindow();
    emit editor->constantSearchFocusRequested();
    editor->setFocus(Qt::OtherFocusReason);
}

void ConstantCompletion::returnFocusToEditor()
{
    // The window is activated first, so that the focus set at the end lands in an active window.
    editor->window()->activateWindow();
    emit editor->constantSearchFocusRequested();
    editor->setFocus(Qt::OtherFocusReason);
}

void ConstantCompletion::moveCurrentRow(int key)
{
    const int count = list->topLevelItemCount();
    if (count == 0)
        return;
    QTreeWidgetItem *current = list->currentItem();
    int row = 0;
    // Stops at both ends instead of wrapping: among five rows, Down on row 4 gives 5, clamped to
    // 4, and Up on row 0 stays at 0. Without a current row, Up starts at the last row and Down at
    // the first.
    if (current)
        row = std::clamp(list->indexOfTopLevelItem(current) + (key == Qt::Key_Up ? -1 : 1), 0, count - 1);
    else
        row = key == Qt::Key_Up ? count - 1 : 0;
    QTreeWidgetItem *item = list->topLevelItem(row);
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

void ConstantCompletion::applyColors()
{
    if (isThemed()) {
        popup->setFrameShape(QFrame::NoFrame);
        Popups::enableSmoothCorners(popup, 0);
        QPalette palette = popup->palette();
        // Set for all three groups, so the popup keeps its colours when its window is inactive or
        // a widget is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(group, role, colors.background);
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::PlaceholderText, QPalette::ButtonText})
                palette.setColor(group, role, colors.text);
            palette.setColor(group, QPalette::Highlight, colors.selectionBackground);
            palette.setColor(group, QPalette::HighlightedText, colors.selectionText);
        }
        popup->setPalette(palette);
        search->setPalette(palette);
        popup->setStyleSheet(constantPopupStyleSheet(colors.background, colors.border, colors.cornerRadius));
        search->setCaretColor(focusedFieldColor);
        search->setStyleSheet(constantSearchStyleSheet(colors.background, colors.text, colors.border,
                                                       colors.selectionBackground, colors.selectionText,
                                                       focusedFieldColor));
        updateClearIcon(search->hasFocus());
        Popups::treePopupStyleSheet(list, colors);
        // Appended behind the list's existing sheet, so these rules win over earlier ones of equal
        // weight.
        list->setStyleSheet(list->styleSheet() + constantListExtraStyleSheet());
        return;
    }
    // The plain look draws a panel frame only around square corners; a radius of 1 or more goes
    // without one.
    popup->setFrameShape(colors.cornerRadius < 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    // Removes the sheets a themed look may have left, which would otherwise override the palettes
    // set next.
    popup->setStyleSheet(QString());
    search->setStyleSheet(QString());
    popup->setPalette(menuPaletteFor(popup));
    search->setPalette(menuPaletteFor(search));
    search->setCaretColor(QColor());
    updateClearIcon(search->hasFocus());
    Popups::treePopupStyleSheet(list, PopupColors{});
    list->setFrameShape(QFrame::NoFrame);
    Popups::enableSmoothCorners(popup, colors.cornerRadius);
}

void ConstantCompletion::updateClearIcon(bool focused)
{
    if (!isThemed()) {
        applyStandardClearIcon(search);
        return;
    }
    if (focused)
        applyThemedClearIcon(search, focusedFieldColor, focusedFieldContrastColor);
    else
        applyThemedClearIcon(search, colors.background, colors.text);
}

bool ConstantCompletion::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Accepting the override makes Qt send the key on as an ordinary key press, instead of
    // triggering a shortcut bound to it.
    if (type == QEvent::ShortcutOverride && popup->isVisible()
        && isCompletionPopupKey(static_cast<QKeyEvent *>(event)->key())) {
        event->accept();
        return true;
    }
    if (type == QEvent::Resize && watched == list->viewport() && list->topLevelItemCount() == 0)
        styleDockListNoMatchLabel(list, noMatchLabel);
    if (watched == popup) {
        if (type == QEvent::Show || type == QEvent::Hide)
            emit visibilityChanged();
        // A click outside closes a popup window: that cancels.
        if (type == QEvent::Hide && !done)
            emit canceledCompletion();
        return false;
    }
    if (watched == search && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        updateClearIcon(type == QEvent::FocusIn);
    if (type != QEvent::KeyPress)
        return false;

    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        popup->hide();
        // Runs after hide(), so receivers of the cancellation have already been called when the
        // focus moves.
        returnFocusToEditor();
        return true;
    }
    // Return and Enter deliver with any modifier, Tab only without one; a modified Tab is passed
    // on. The key is consumed even if there is no current row, in which case the popup stays open.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
        || (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier)) {
        doneCompletion();
        return true;
    }
    // Moves the list's row while the focus stays in the field, so typing can go on. In the list
    // itself these keys fall through to its own navigation.
    if (watched == search && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        moveCurrentRow(key->key());
        return true;
    }
    if ((watched == list || watched == list->viewport()) && isSearchKey(key)) {
        search->setFocus(Qt::OtherFocusReason);
        // The event comes back through this filter with the field as its target, matches none of
        // the cases above and is then handled by the field. The first character typed in the list
        // is thus not lost.
        QCoreApplication::sendEvent(search, event);
        return true;
    }
    return false;
}
