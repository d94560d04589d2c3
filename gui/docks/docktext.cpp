#include "docktext.h"

#include "appearance/colorutils.h"
#include "quantity.h"
#include "realnumber.h"

#include <QPalette>
#include <QRegularExpression>
#include <QStringView>

#include <algorithm>
#include <bit>

// ---- formula book page colours ---------------------------------------------------------------

namespace {

// Formula links read on the page at this contrast ratio, and page links keep
// the same ratio in a hue of their own.
constexpr double PageLinkContrast = 10.0;

} // namespace

PageColors pageColorsFor(const QPalette &palette, bool followTheme)
{
    PageColors colors;
    colors.base = palette.color(QPalette::Base);
    colors.text = palette.color(QPalette::Text);
    const QColor link = palette.color(QPalette::Link);
    if (followTheme) {
        colors.formula = ColorUtils::readableColorOn(colors.base, link, PageLinkContrast);
        colors.pageLink = ColorUtils::distinctAccentColor(colors.base, colors.formula, PageLinkContrast);
    } else {
        colors.formula = link;
        colors.pageLink = link;
    }
    return colors;
}

QString applyPageColors(const QString &html, const PageColors &colors)
{
    const QString pageLinkName = colors.pageLink.isValid() ? colors.pageLink.name() : colors.text.name();
    struct Replacement {
        QStringView declaration;
        QString replacement;
    };
    const Replacement replacements[] = {
        {u"background-color: #ffffff;", QStringLiteral("background-color: %1;").arg(colors.base.name())},
        {u"color: #000000;", QStringLiteral("color: %1;").arg(colors.text.name())},
        {u"color: #555;", QStringLiteral("color: %1;").arg(pageLinkName)},
        {u"color: SteelBlue;", QStringLiteral("color: %1;").arg(colors.formula.name())},
    };
    // One pass from left to right over the page as generated: at each place
    // the declaration that starts there (the earliest listed wins) is
    // replaced and skipped, so nothing written here is looked at again.
    QString out;
    out.reserve(html.size() + 64);
    const QStringView page(html);
    qsizetype from = 0;
    while (from < page.size()) {
        qsizetype nearest = -1;
        const Replacement *chosen = nullptr;
        for (const Replacement &r : replacements) {
            const qsizetype at = page.indexOf(r.declaration, from);
            if (at >= 0 && (nearest < 0 || at < nearest)) {
                nearest = at;
                chosen = &r;
            }
        }
        if (!chosen) {
            out += page.mid(from);
            break;
        }
        out += page.mid(from, nearest - from);
        out += chosen->replacement;
        from = nearest + chosen->declaration.size();
    }
    return out;
}

// ---- bit field ---------------------------------------------------------------------------------

QString bitLiteral(std::uint64_t bits)
{
    QString digits(64, QLatin1Char('0'));
    for (int i = 0; i < 64; ++i)
        if (bits & (std::uint64_t(1) << i))
            digits[63 - i] = QLatin1Char('1');
    // At most 63 leading zeros go, so that a zero keeps its one digit.
    static const QRegularExpression leadingZeros(QStringLiteral("^0{0,%1}").arg(63));
    digits.remove(leadingZeros);
    return QStringLiteral("0b") + digits;
}

std::uint64_t quantityBits(const Quantity &quantity)
{
    if (quantity.isZero() || !quantity.isInteger())
        return 0;
    // The value's binary digits in fixed notation; the value's own format
    // supplies whatever these two leave unset.
    Quantity binary(quantity);
    binary.setFormat(Quantity::Format(RealNumber::Format::Fixed() + RealNumber::Format::Binary())
                     + quantity.getFormat());
    // An integer's binary digits: no letter of an engine context changes them.
    QString text = Quantity::format(binary, Quantity::Format(), EngineContext());
    // Sign and "0b", or "0b": a negative value shows its magnitude.
    text.remove(0, quantity.isNegative() ? 3 : 2);
    std::uint64_t bits = 0;
    const int length = int(text.size());
    for (int i = 0; i < 64 && i < length; ++i)
        if (text.at(length - 1 - i) == QLatin1Char('1'))
            bits |= std::uint64_t(1) << i;
    return bits;
}

namespace {

// The largest power of two not above count, at most 8 (count ≥ 1).
int powerOfTwoColumns(int count)
{
    Q_ASSERT(count >= 1);
    return std::min(8, int(std::bit_floor(unsigned(count))));
}

} // namespace

FieldArrangement chooseFieldArrangement(const FieldMetrics &m)
{
    const int gw = m.byteWidth;
    const int gh = m.byteHeight;
    // The two button blocks: 2 × 2 beside the bytes, or 4 in a row below them.
    const int squareWidth = 2 * m.buttonWidth + FieldGridSpacing;
    const int squareHeight = 2 * m.buttonHeight + FieldGridSpacing;
    const int rowWidth = 4 * m.buttonWidth + 3 * FieldGridSpacing;
    const int rowHeight = m.buttonHeight;

    // Beside: the byte columns that fit next to the 2 × 2 block.
    const int beside = m.available - squareWidth;
    int columnsBeside = 1;
    if (gw >= 1 && gw <= beside - FieldGridSpacing)
        columnsBeside = powerOfTwoColumns(beside / (gw + FieldGridSpacing));
    const int heightBeside =
        std::max((gh + FieldRowSpacing) * (8 / columnsBeside) - FieldRowSpacing, squareHeight);

    // Below: the byte columns that fit in the whole width.
    int columnsBelow = 1;
    if (gw >= 1 && gw <= m.available)
        columnsBelow = powerOfTwoColumns((m.available + FieldGridSpacing) / (gw + FieldGridSpacing));
    const bool rowFits = rowWidth <= m.available;
    const int heightBelow = (rowFits ? rowHeight : squareHeight) + (gh + FieldRowSpacing) * (8 / columnsBelow) + 10;

    FieldArrangement a;
    a.contentMinimumWidth = std::max(gw, squareWidth);
    a.buttonsBelow = m.height > m.width || gw > beside - FieldGridSpacing || heightBelow < heightBeside;
    if (a.buttonsBelow) {
        a.byteColumns = columnsBelow;
        a.buttonColumns = rowFits ? 4 : 2;
    } else {
        a.byteColumns = columnsBeside;
        a.buttonColumns = 2;
    }
    return a;
}

// ---- history list --------------------------------------------------------------------------------

HistoryUpdateStep historyUpdateStep(const HistoryListState &s)
{
    if (s.hidden)
        return HistoryUpdateStep::Defer;
    if (!s.hasSession || s.entries == 0)
        return HistoryUpdateStep::Clear;
    if (!s.formatChanged && s.entries == s.rows + 1)
        return s.catchingUp ? HistoryUpdateStep::VerifiedAppend : HistoryUpdateStep::Append;
    if (s.entries != s.rows)
        return HistoryUpdateStep::Rebuild;
    if (s.formatChanged || s.entries < 2)
        return HistoryUpdateStep::Retext;
    return HistoryUpdateStep::RotateOrRetext;
}
