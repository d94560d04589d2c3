#include "editorcompletion.h"

#include "editor.h"

#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRawFont>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// How long a mouse acceptance keeps its editor as the recent target.
constexpr int RecentTargetMilliseconds = 250;
// The most rows the popup shows at once; the rest scroll.
constexpr int VisibleRows = 8;
// Pixels added to the measured column widths and to the rows' height.
constexpr int KindColumnPadding = 18;
constexpr int TextColumnPadding = 25;
constexpr int HeightPadding = 3;
// The wheel scrolls by the delta divided by this.
constexpr int WheelDivisor = 8;
// The most cell sizes (and laid-out texts) remembered per column (and font).
constexpr qsizetype RememberedCellSizes = 4096;
// The most fonts whose laid-out texts are kept.
constexpr qsizetype RememberedFonts = 4;

enum Column { KindColumn = 0, NameColumn = 1, DescriptionColumn = 2 };

QPointer<QObject> &recentTarget()
{
    static QPointer<QObject> target;
    return target;
}

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The keys the visible popup takes from the editor.
bool isPopupKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return isNavigationKey(key);
    }
}

// The height of one row as the view measures it; at least 1.
int rowHeight(const QTreeWidget *tree)
{
    return std::max(tree->sizeHintForRow(0), 1);
}

// Paints the list's cells as the style does, but with each text laid out
// once (per text and font) instead of on every paint: the style draws the
// cell's panel, selection and focus without its text, and the text is drawn
// from a prepared QStaticText where the style puts it, inside the focus-frame
// margins and aligned as the cell asks, in the style's text colour. Typing
// repaints the list on every key, and laying its texts out again was most of
// what a keystroke cost. The columns fit their texts, so nothing is elided.
//
// The cells' sizes are remembered too, per text, font and state, for the
// view's style and style sheet until the popup's next font or style change:
// the view asks for the first row's size on every layout of its items, and
// the style measures a text by laying it out.
class CompletionItemDelegate : public QStyledItemDelegate
{
public:
    explicit CompletionItemDelegate(EditorCompletionPopup *view)
        : QStyledItemDelegate(view)
        , view(view)
    {
        Q_ASSERT(view);
    }

    // The style's size for the cell, as QStyledItemDelegate gives it.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A size the model sets, and cells whose size depends on their
        // rectangle or their icon, are measured by the base class each time.
        constexpr QStyleOptionViewItem::ViewItemFeatures measuredByShape =
            QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration
            | QStyleOptionViewItem::HasCheckIndicator;
        if (index.data(Qt::SizeHintRole).isValid())
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (opt.features & measuredByShape)
            return QStyledItemDelegate::sizeHint(option, index);

        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const SizeScope scope{style, widget ? widget->styleSheet() : QString(), view->measuresGeneration()};
        if (!(scope == sizeScope)) {
            sizeScope = scope;
            sizes.clear();
        }
        const SizeKey key{opt.text, opt.font, int(opt.state), int(opt.features), int(opt.viewItemPosition),
                          int(opt.displayAlignment)};
        const auto found = sizes.constFind(key);
        if (found != sizes.constEnd())
            return found.value();
        if (sizes.size() >= RememberedCellSizes)
            sizes.clear();
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        sizes.insert(key, size);
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        Q_ASSERT(painter);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        if (needsStyledPanel(opt))
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (text.isEmpty())
            return;

        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        const PreparedText &prepared = preparedText(text, opt.font);
        const QRect placed =
            QStyle::alignedRect(opt.direction, opt.displayAlignment, prepared.text.size().toSize(), textRect);
        QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        // Text whose ink lies inside the text rectangle needs no clip to it.
        if (textRect.contains(prepared.ink.translated(placed.topLeft()))) {
            const QPen pen = painter->pen();
            painter->setPen(opt.palette.color(group, role));
            painter->drawStaticText(placed.topLeft(), prepared.text);
            painter->setPen(pen);
            return;
        }
        painter->save();
        painter->setClipRect(textRect, Qt::IntersectClip);
        painter->setPen(opt.palette.color(group, role));
        painter->drawStaticText(placed.topLeft(), prepared.text);
        painter->restore();
    }

private:
    // Whether the style has anything to draw for the cell without its text:
    // a plain cell (not selected, hovered or focused, without background,
    // icon or check box) of a view that no style sheet styles shows nothing
    // but the view's own background.
    static bool needsStyledPanel(const QStyleOptionViewItem &opt)
    {
        constexpr QStyle::State marked = QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus;
        return (opt.state & marked) || opt.backgroundBrush.style() != Qt::NoBrush
               || (opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration))
               || !opt.widget || opt.widget->testAttribute(Qt::WA_StyleSheet);
    }

    // A text laid out once, with the pixels it can touch when drawn at the
    // origin (its ink).
    struct PreparedText
    {
        QStaticText text;
        QRect ink;
    };

    // The pixels a plain one-line text can touch when a QStaticText draws it
    // at the origin: the union of its glyphs' ink boxes where a QTextLayout
    // set up as QStaticText sets its own places them, widened by a pixel on
    // every side (for smoothing that spreads sideways).
    static QRect inkOf(const QString &text, const QFont &font)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(std::numeric_limits<int>::max() / 256);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        QRectF ink;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont rawFont = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
                ink |= rawFont.boundingRect(glyphs.at(i)).translated(positions.at(i));
        }
        return ink.toAlignedRect().adjusted(-1, -1, 1, 1);
    }

    // The text laid out in the font, kept for the next paints.
    const PreparedText &preparedText(const QString &text, const QFont &font) const
    {
        // The list paints in few fonts (the kind column's italic one and the
        // popup's own), so the fonts are looked up one by one.
        auto fontTexts = std::find_if(prepared.begin(), prepared.end(),
                                      [&font](const FontTexts &entry) { return entry.font == font; });
        if (fontTexts == prepared.end()) {
            if (prepared.size() >= RememberedFonts)
                prepared.clear();
            prepared.append({font, {}});
            fontTexts = prepared.end() - 1;
        }
        QHash<QString, PreparedText> &texts = fontTexts->texts;
        auto found = texts.find(text);
        if (found != texts.end())
            return found.value();
        if (texts.size() >= RememberedCellSizes)
            texts.clear();
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), font);
        return texts.insert(text, {laidOut, inkOf(text, font)}).value();
    }

    struct FontTexts
    {
        QFont font;
        QHash<QString, PreparedText> texts;
    };
    mutable QList<FontTexts> prepared;

    // What a remembered size depends on beyond the cell: the style, the
    // view's style sheet and its count of font and style changes.
    struct SizeScope
    {
        const QStyle *style = nullptr;
        QString styleSheet;
        int generation = -1;
        friend bool operator==(const SizeScope &, const SizeScope &) = default;
    };
    // What the style measures of a cell without icon, check box or wrapping.
    struct SizeKey
    {
        QString text;
        QFont font;
        int state = 0;
        int features = 0;
        int position = 0;
        int alignment = 0;
        friend bool operator==(const SizeKey &, const SizeKey &) = default;
        friend size_t qHash(const SizeKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.state, key.features, key.position, key.alignment);
        }
    };

    const EditorCompletionPopup *view;
    mutable SizeScope sizeScope;
    mutable QHash<SizeKey, QSize> sizes;
};

} // namespace

bool isCompletionPopupKey(int key)
{
    return key == Qt::Key_Backtab || isPopupKey(key);
}

QString completionEntryName(const QString &entry)
{
    const qsizetype colon = entry.indexOf(u':');
    return colon < 0 ? QString() : entry.left(colon);
}

QString completionEntryDescription(const QString &entry)
{
    const qsizetype colon = entry.indexOf(u':');
    return colon < 0 ? QString() : entry.mid(colon + 1);
}

const Token *lastCompletionToken(const TokenList &tokens, int end)
{
    for (qsizetype k = tokens.size() - 1; k >= 0; --k) {
        const Token &token = tokens.at(k);
        if ((token.type == Token::Identifier || token.type == Token::UnitName) && token.size > 0
            && token.position <= end)
            return &token;
    }
    return nullptr;
}

void addArgumentCandidates(const TokenList &tokens, const QString &prefix, QStringList *candidates)
{
    Q_ASSERT(candidates);
    // The parameter list of "f(x; y) = ..." starts with the third token.
    for (qsizetype k = 2; k < tokens.size(); ++k) {
        const Token &token = tokens.at(k);
        const Token::OperatorType op = token.operatorType();
        if (op == Token::Semicolon)
            continue;
        if (op == Token::RightBracket && token.text == u")")
            break;
        if (token.type != Token::Identifier || !token.text.startsWith(prefix))
            continue;
        candidates->removeIf([&](const QString &entry) { return completionEntryName(entry) == token.text; });
        candidates->append(token.text + QStringLiteral(": ") + QCoreApplication::translate("Editor", "Argument"));
    }
}

void completionWheelScroll(QAbstractScrollArea *view, QWheelEvent *event)
{
    Q_ASSERT(view && event);
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->value() - delta / WheelDivisor);
    event->accept();
}

QObject *recentCompletionTarget()
{
    return recentTarget().data();
}

void setRecentCompletionTarget(QObject *editor)
{
    Q_ASSERT(editor);
    recentTarget() = editor;
    QPointer<QObject> named(editor);
    QTimer::singleShot(RecentTargetMilliseconds, editor, [named] {
        // A later acceptance has named another target (or the same anew).
        if (recentTarget() == named)
            recentTarget() = nullptr;
    });
}

// ---- the popup ----------------------------------------------------------------------------

EditorCompletionPopup::EditorCompletionPopup(QWidget *parent)
    : CompletionPopup<QTreeWidget>(parent)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setItemDelegate(new CompletionItemDelegate(this));
}

bool EditorCompletionPopup::event(QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        completionWheelScroll(this, static_cast<QWheelEvent *>(event));
        return true;
    }
    return CompletionPopup<QTreeWidget>::event(event);
}

bool EditorCompletionPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::Wheel) {
        completionWheelScroll(this, static_cast<QWheelEvent *>(event));
        return true;
    }
    return CompletionPopup<QTreeWidget>::eventFilter(watched, event);
}

bool EditorCompletionPopup::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        completionWheelScroll(this, static_cast<QWheelEvent *>(event));
        return true;
    }
    return CompletionPopup<QTreeWidget>::viewportEvent(event);
}

void EditorCompletionPopup::wheelEvent(QWheelEvent *event)
{
    completionWheelScroll(this, event);
}

bool EditorCompletionPopup::setColumnWidthsNow(const int (&widths)[3])
{
    bool changed = false;
    // The header tells the view of each resized section, and the view
    // answers on a later pass (a layout and a paint of its own): the
    // widths are set without telling it, and the caller lays it out.
    const QSignalBlocker quiet(header());
    for (int column = 0; column < 3; ++column) {
        if (columnWidth(column) != widths[column]) {
            header()->resizeSection(column, widths[column]);
            changed = true;
        }
    }
    return changed;
}

void EditorCompletionPopup::changeEvent(QEvent *event)
{
    CompletionPopup<QTreeWidget>::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ++measureGeneration;
}

// ---- the controller -----------------------------------------------------------------------

EditorCompletion::EditorCompletion(Editor *editor)
    : QObject(editor)
    , editor(editor)
{
    Q_ASSERT(editor);
}

EditorCompletionPopup *EditorCompletion::ensurePopup()
{
    if (popup)
        return popup;
    popup = new EditorCompletionPopup(editor);
    popup->setObjectName(QStringLiteral("editorCompletionPopup"));
    popup->setFrameShape(QFrame::NoFrame);
    popup->setColumnCount(3);
    popup->setRootIsDecorated(false);
    popup->header()->hide();
    popup->header()->setStretchLastSection(false);
    popup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical one shows when the rows do not fit (showRows sets its range).
    popup->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every row is one line of text in the popup's font: the view takes the
    // first row's height for all instead of measuring each row's texts.
    popup->setUniformRowHeights(true);
    popup->setAttribute(Qt::WA_MouseTracking, true);
    popup->setAttribute(Qt::WA_TranslucentBackground, false);
    popup->setAttribute(Qt::WA_ShowWithoutActivating, true);
    popup->setAttribute(Qt::WA_NoMouseReplay, true);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setFrameStyle(0);
    popup->setAutoFillBackground(true);
    popup->hide();

    // The application filter sees the popup's and its viewport's events as
    // well, so it is installed once: a second filter on the popup would
    // handle each of its events twice.
    qApp->installEventFilter(this);
    popup->viewport()->installEventFilter(popup);
    applyColors();
    return popup;
}

bool EditorCompletion::isPopupVisible() const
{
    return popup && popup->isVisible() && !hidePending;
}

QAbstractScrollArea *EditorCompletion::popupView() const
{
    return popup;
}

bool EditorCompletion::filterKeyPress(QKeyEvent *event)
{
    Q_ASSERT(event);
    if (!isPopupVisible())
        return false;
    if (isPopupKey(event->key()))
        return handleKey(event);
    // The key closes the list. It leaves the screen once this pass of the
    // event loop is over, unless the text change the key makes fills it
    // anew: then it is refilled where it stands, never hidden and shown.
    noteDismissal();
    hidePending = true;
    QTimer::singleShot(0, this, &EditorCompletion::finishPendingHide);
    return false;
}

void EditorCompletion::finishPendingHide()
{
    if (!hidePending)
        return;
    // A completion still to run decides; this check comes back after it.
    if (editor->isAutoCompletePending()) {
        QTimer::singleShot(0, this, &EditorCompletion::finishPendingHide);
        return;
    }
    hidePending = false;
    if (!popup)
        return;
    // The dismissal was noted when the key arrived.
    silentHide = true;
    popup->hide();
    silentHide = false;
}

bool EditorCompletion::handleKey(QKeyEvent *event)
{
    Q_ASSERT(event);
    editor->stopAutoCompleteTimer();
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        editor->rememberDismissedCompletion();
        popup->hide();
        refocusEditor();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!navigated && !editor->options().autoCompletionAcceptWithEnter) {
            // Return evaluates as it does without a list.
            popup->hide();
            editor->setFocus(Qt::OtherFocusReason);
            QMetaObject::invokeMethod(editor, "triggerEnter", Qt::DirectConnection);
            return true;
        }
        doneCompletion();
        return true;
    }
    if (key == Qt::Key_Tab) {
        doneCompletion();
        return true;
    }
    if (navigate(key))
        return true;
    editor->rememberDismissedCompletion();
    popup->hide();
    editor->setFocus(Qt::OtherFocusReason);
    return false;
}

bool EditorCompletion::navigate(int key)
{
    if (!isNavigationKey(key))
        return false;
    navigated = true;
    const int count = popup->topLevelItemCount();
    if (count == 0)
        return true;
    const int row = std::max(popup->indexOfTopLevelItem(popup->currentItem()), 0);
    const int page = std::max(popup->height() / rowHeight(popup), 1);
    const int last = count - 1;
    int target = row;
    switch (key) {
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = last; break;
    case Qt::Key_Up: target = row - 1; break;
    case Qt::Key_Down: target = row + 1; break;
    case Qt::Key_PageUp: target = row - page; break;
    case Qt::Key_PageDown: target = row + page; break;
    default: break;
    }
    QTreeWidgetItem *item = popup->topLevelItem(std::clamp(target, 0, last));
    popup->setCurrentItem(item);
    popup->scrollToItem(item, QAbstractItemView::EnsureVisible);
    return true;
}

void EditorCompletion::setColors(const PopupColors &newColors)
{
    colors = newColors;
    applyColors();
}

EditorCompletion::LookKey EditorCompletion::currentLook() const
{
    Q_ASSERT(popup);
    return {colors, popup->style(), QApplication::palette(popup).cacheKey()};
}

void EditorCompletion::applyColors()
{
    if (!popup)
        return;
    appliedLook = currentLook();
    shapedSize = QSize();
    const bool themed = colors.background.isValid();
    popup->setFrameShape(themed || colors.cornerRadius > 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    Popups::treePopupStyleSheet(popup, colors);
    Popups::enableSmoothCorners(popup, themed ? 0 : colors.cornerRadius);
}

void EditorCompletion::showRows(const QList<CompletionRow> &rows, bool inUnit)
{
    Q_ASSERT(!rows.isEmpty());
    navigated = false;
    hidePending = false;
    ensurePopup();
    // The same colours on the same style and palette give the same look.
    if (!(currentLook() == appliedLook))
        applyColors();

    // The word being typed starts where the popup is placed; its place is
    // measured once for every size tried below.
    QTextCursor wordStart = editor->textCursor();
    wordStart.movePosition(QTextCursor::StartOfWord);
    const PopupSite site = popupSiteBeside(editor, wordStart);

    // A popup that stays where it is with the same size keeps its updates
    // on: the cells whose text changes mark themselves for the next paint,
    // and a fill that changes nothing on screen paints nothing. One that is
    // shown, moved or resized is painted whole, once, after the change.
    const std::optional<RowMeasure> remembered = rememberedMeasure(rows);
    const bool staysInPlace = popup->isVisible() && remembered && inUnit == popup->isColumnHidden(KindColumn)
                              && completionPopupGeometry(site, popupSize(*remembered, rows.size(), inUnit))
                                     == popup->geometry();
    if (!staysInPlace)
        popup->setUpdatesEnabled(false);

    // The rows in their order; the items of the last fill are reused.
    setRows(rows, inUnit);
    // The first row becomes current, the one selected; a list whose first
    // row already is keeps its selection as it is.
    if (!firstRowIsSoleSelection())
        popup->setCurrentItem(popup->topLevelItem(0));

    // Column widths and the popup's size: at most VisibleRows rows high.
    const RowMeasure measure = measureRows();
    const int widths[] = {measure.widths[KindColumn] + (inUnit ? 0 : KindColumnPadding),
                          measure.widths[NameColumn] + TextColumnPadding,
                          measure.widths[DescriptionColumn] + TextColumnPadding};
    const bool columnsChanged = popup->setColumnWidthsNow(widths);
    // The scroll bar shows exactly when the rows do not fit. Its range, set
    // here as the view will set it (a row per step, VisibleRows rows in
    // view), places it in the layout the popup's new size makes, instead
    // of in a layout of its own before that one or on a later pass (and
    // paint).
    const int hiddenRows = int(std::max<qsizetype>(rows.size() - VisibleRows, 0));
    if (popup->verticalScrollBar()->maximum() != hiddenRows || popup->verticalScrollBar()->minimum() != 0)
        popup->verticalScrollBar()->setRange(0, hiddenRows);
    const QSize size = popupSize(measure, rows.size(), inUnit);

    // Placement beside the editor, from the start of the word being typed.
    const QRect geometry = popup->placeBeside(editor, site, size, colors.cornerRadius);
    if (!geometry.isValid()) {
        popup->hide();
        popup->setUpdatesEnabled(true);
        return;
    }
    const bool resized = popup->size() != geometry.size();
    if (popup->geometry() != geometry)
        popup->setGeometry(geometry);
    // A resize lays the view and its items out for the new rows and column
    // widths; without one it is done here. On a later pass the view's
    // deferred item layout would mark the list for a second paint.
    popup->layoutItemsNow();
    if (columnsChanged && !resized)
        popup->updateGeometriesNow();
    // The cells of columns that moved or changed width are painted again.
    if (columnsChanged)
        popup->viewport()->update();
    // A resize reshapes the corners itself (CompletionPopup::resizeEvent);
    // the shape made for this size and radius in this look is kept.
    if (!resized && (geometry.size() != shapedSize || colors.cornerRadius != shapedRadius))
        Popups::setSmoothCornerRadius(popup, colors.cornerRadius);
    shapedSize = geometry.size();
    shapedRadius = colors.cornerRadius;
    popup->verticalScrollBar()->setValue(popup->verticalScrollBar()->minimum());
    popup->show();
    // A fill that keeps the popup's size lays nothing out: a scroll bar
    // that comes or goes with the rows takes its place now.
    if (popup->verticalScrollBar()->isVisibleTo(popup) != (hiddenRows > 0))
        popup->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Nothing of this fill is left for a later pass to lay out: the popup
    // whose updates were off is painted whole, once, on the next pass.
    if (!popup->updatesEnabled())
        popup->setUpdatesEnabled(true);
    editor->setFocus(Qt::OtherFocusReason);
}

bool EditorCompletion::firstRowIsSoleSelection() const
{
    const QTreeWidgetItem *first = popup->topLevelItem(0);
    if (!first || popup->currentItem() != first)
        return false;
    const QItemSelection selection = popup->selectionModel()->selection();
    if (selection.size() != 1)
        return false;
    const QItemSelectionRange &range = selection.first();
    return range.top() == 0 && range.bottom() == 0 && range.left() == 0 && range.right() == popup->columnCount() - 1;
}

QSize EditorCompletion::popupSize(const RowMeasure &measure, qsizetype rowCount, bool inUnit)
{
    Q_ASSERT(rowCount > 0);
    const int kind = inUnit ? 0 : measure.widths[KindColumn] + KindColumnPadding;
    const int name = measure.widths[NameColumn] + TextColumnPadding;
    const int description = measure.widths[DescriptionColumn] + TextColumnPadding;
    const int visible = int(std::min<qsizetype>(rowCount, VisibleRows));
    return {description + name + kind + 1, std::max(measure.firstRowHeight, 1) * visible + HeightPadding};
}

void EditorCompletion::setRows(const QList<CompletionRow> &rows, bool inUnit)
{
    const bool rightToLeft = editor->layoutDirection() == Qt::RightToLeft;
    QFont kindFont = popup->font();
    kindFont.setItalic(true);
    // Items made for the other direction or another font are made afresh.
    if (rightToLeft != itemsRightToLeft || kindFont != itemsKindFont) {
        popup->clear();
        itemsRightToLeft = rightToLeft;
        itemsKindFont = kindFont;
    }
    const int count = popup->topLevelItemCount();
    const int wanted = int(rows.size());
    if (count > wanted)
        popup->model()->removeRows(wanted, count - wanted);
    popup->setColumnHidden(KindColumn, inUnit);
    const auto setText = [](QTreeWidgetItem *item, int column, const QString &text) {
        if (item->text(column) != text)
            item->setText(column, text);
    };
    for (int i = 0; i < std::min(count, wanted); ++i) {
        QTreeWidgetItem *item = popup->topLevelItem(i);
        const CompletionRow &row = rows.at(i);
        setText(item, KindColumn, row.kind);
        setText(item, NameColumn, row.name);
        setText(item, DescriptionColumn, row.description);
    }
    if (wanted <= count)
        return;
    QList<QTreeWidgetItem *> items;
    items.reserve(wanted - count);
    for (int i = count; i < wanted; ++i) {
        const CompletionRow &row = rows.at(i);
        auto *item = new QTreeWidgetItem(QStringList{row.kind, row.name, row.description});
        if (rightToLeft)
            item->setTextAlignment(NameColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(KindColumn, Qt::AlignHCenter | Qt::AlignVCenter);
        item->setFont(KindColumn, kindFont);
        items.append(item);
    }
    popup->addTopLevelItems(items);
}

EditorCompletion::RowMeasure EditorCompletion::measureRows()
{
    // The view measures at most this many rows for a column's width.
    const int precision = popup->header()->resizeContentsPrecision();
    const int count = popup->topLevelItemCount();
    const int measured = precision > 0 ? std::min(count, precision) : count;
    // Measured as polished, as the view's own measurement does.
    popup->ensurePolished();
    // The sizes hold for the font, style and style sheet they were measured in.
    const CellSizeKey key = measuredUnder();
    if (!(key == cellSizeKey)) {
        cellSizeKey = key;
        for (QHash<QString, QSize> &sizes : cellSizes)
            sizes.clear();
    }
    RowMeasure measure;
    for (int i = 0; i < measured; ++i) {
        for (int column : {KindColumn, NameColumn, DescriptionColumn}) {
            const QSize size = cellSize(i, column);
            measure.widths[column] = std::max(measure.widths[column], size.width());
            if (i == 0)
                measure.firstRowHeight = std::max(measure.firstRowHeight, size.height());
        }
    }
    return measure;
}

std::optional<EditorCompletion::RowMeasure> EditorCompletion::rememberedMeasure(const QList<CompletionRow> &rows) const
{
    // The sizes are good for the font, style and style sheet they were measured in.
    if (!(measuredUnder() == cellSizeKey))
        return std::nullopt;
    const int precision = popup->header()->resizeContentsPrecision();
    const qsizetype measured = precision > 0 ? std::min<qsizetype>(rows.size(), precision) : rows.size();
    RowMeasure measure;
    for (qsizetype i = 0; i < measured; ++i) {
        const CompletionRow &row = rows.at(i);
        const QString *texts[] = {&row.kind, &row.name, &row.description};
        for (int column : {KindColumn, NameColumn, DescriptionColumn}) {
            const auto found = cellSizes[column].constFind(*texts[column]);
            if (found == cellSizes[column].constEnd())
                return std::nullopt;
            measure.widths[column] = std::max(measure.widths[column], found->width());
            if (i == 0)
                measure.firstRowHeight = std::max(measure.firstRowHeight, found->height());
        }
    }
    return measure;
}

EditorCompletion::CellSizeKey EditorCompletion::measuredUnder() const
{
    return {popup->font(), popup->style(), popup->styleSheet(), popup->measuresGeneration()};
}

QSize EditorCompletion::cellSize(int row, int column)
{
    Q_ASSERT(row >= 0 && row < popup->topLevelItemCount());
    Q_ASSERT(column >= KindColumn && column <= DescriptionColumn);
    QHash<QString, QSize> &sizes = cellSizes[column];
    const QString text = popup->topLevelItem(row)->text(column);
    const auto found = sizes.constFind(text);
    if (found != sizes.constEnd())
        return found.value();
    // What the view's own column and row measurements ask the delegate.
    const QSize size = popup->sizeHintForIndex(popup->model()->index(row, column));
    // Descriptions that show values change with every calculation: the
    // remembered sizes start over rather than grow without end.
    if (sizes.size() >= RememberedCellSizes)
        sizes.clear();
    sizes.insert(text, size);
    return size;
}

void EditorCompletion::doneCompletion()
{
    if (popup)
        popup->hide();
    const QTreeWidgetItem *item = popup ? popup->currentItem() : nullptr;
    emit selectedCompletion(item ? item->text(NameColumn) : QString());
    refocusEditor();
}

void EditorCompletion::selectItem(const QString &name)
{
    if (!popup)
        return;
    if (name.isNull()) {
        popup->setCurrentItem(nullptr);
        return;
    }
    const QList<QTreeWidgetItem *> found = popup->findItems(name, Qt::MatchExactly, NameColumn);
    if (!found.isEmpty())
        popup->setCurrentItem(found.first());
}

void EditorCompletion::refocusEditor()
{
    editor->window()->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    QPointer<Editor> target(editor);
    QTimer::singleShot(0, editor, [target] {
        if (!target)
            return;
        target->window()->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
        target->viewport()->setFocus(Qt::OtherFocusReason);
    });
}

void EditorCompletion::noteDismissal()
{
    editor->stopAutoCompleteTimer();
    editor->rememberDismissedCompletion();
    if (!editor->hasFocus())
        editor->stopCursorBlink();
}

bool EditorCompletion::isPopupWheel(QObject *watched, const QWheelEvent *event) const
{
    if (watched == popup || watched == popup->viewport())
        return true;
    if (watched->isWidgetType() && popup->isAncestorOf(static_cast<QWidget *>(watched)))
        return true;
    return popup->geometry().contains(event->globalPosition().toPoint());
}

bool EditorCompletion::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed with the popup.
    Q_ASSERT(popup);
    const QEvent::Type type = event->type();
    const bool own = watched == popup || watched == popup->viewport();

    // Anywhere in the application while the list is shown: the wheel over
    // it scrolls it, a press outside it closes it.
    if (type == QEvent::Wheel && isPopupVisible()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (isPopupWheel(watched, wheel)
            && (wheel->angleDelta().y() != 0 || wheel->pixelDelta().y() != 0)) {
            completionWheelScroll(popup, wheel);
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress && isPopupVisible()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!popup->geometry().contains(mouse->globalPosition().toPoint())) {
            noteDismissal();
            popup->hide();
        }
        return false;
    }
    if (!own)
        return false;

    switch (type) {
    case QEvent::ShortcutOverride:
        if (editor->isCompletionNavigationKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::Hide:
        if (watched == popup) {
            hidePending = false;
            if (!silentHide)
                noteDismissal();
        }
        return false;
    case QEvent::KeyPress:
        if (!handleKey(static_cast<QKeyEvent *>(event)))
            QCoreApplication::sendEvent(editor, event);
        return true;
    case QEvent::MouseButtonRelease: {
        if (watched != popup->viewport())
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QTreeWidgetItem *item = popup->itemAt(mouse->position().toPoint());
        if (!item)
            return false;
        setRecentCompletionTarget(editor);
        popup->setCurrentItem(item);
        doneCompletion();
        return true;
    }
    default:
        return false;
    }
}
