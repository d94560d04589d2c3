// Session tab row: telling parts, cuts of names and the widths of a row.
#include "tabrow.h"

#include "tabgeometry.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

namespace {

const QChar Ellipsis(0x2026);

// The kinds of runs a name is read in.
enum class RunKind { Digit, Letter, Sign };

// Whether every UTF-16 unit of the name is a grapheme of its own: no
// combining mark, surrogate, joiner or carriage return, nor any letter of a
// script whose graphemes join (all at U+0300 and above).
bool unitsAreGraphemes(const QString &name)
{
    for (QChar c : name)
        if (c.unicode() >= 0x0300 || c == u'\r')
            return false;
    return true;
}

// The grapheme boundaries of the name: 0, ..., its length.
QList<qsizetype> graphemeBounds(const QString &name)
{
    QList<qsizetype> bounds{0};
    if (name.isEmpty())
        return bounds;
    if (unitsAreGraphemes(name)) {
        bounds.reserve(name.size() + 1);
        for (qsizetype i = 1; i <= name.size(); ++i)
            bounds.append(i);
        return bounds;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    while (finder.toNextBoundary() > 0)
        bounds.append(finder.position());
    if (bounds.last() != name.size())
        bounds.append(name.size());
    return bounds;
}

// The kind of the grapheme starting at offset at, by its first code point.
RunKind kindAt(const QString &name, qsizetype at)
{
    char32_t c = name.at(at).unicode();
    if (name.at(at).isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate())
        c = QChar::surrogateToUcs4(name.at(at), name.at(at + 1));
    if (QChar::isDigit(c))
        return RunKind::Digit;
    if (QChar::isLetter(c) || QChar::isMark(c))
        return RunKind::Letter;
    return RunKind::Sign;
}

// The UTF-16 offset where a and b first differ (the shorter length when one
// starts the other).
qsizetype partingOffset(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    return i;
}

// The steps of a name's cuts, shortest first: (head, end of the kept text).
// First the head grows up to the telling part, then the text after it.
QList<std::pair<qsizetype, qsizetype>> cutSteps(const QString &name, const TellingPart &part)
{
    const QList<qsizetype> bounds = graphemeBounds(name);
    QList<std::pair<qsizetype, qsizetype>> steps;
    for (qsizetype b : bounds)
        if (b >= part.head && b <= part.start)
            steps.append({b, part.end});
    for (qsizetype b : bounds)
        if (b > part.end)
            steps.append({part.start, b});
    if (steps.isEmpty())
        steps.append({part.start, part.end});
    return steps;
}

// The text of one step: the head, "…" for what is left out up to the
// telling part, the kept text, "…" for what is left out after it.
QString stepText(const QString &name, const TellingPart &part, const std::pair<qsizetype, qsizetype> &step)
{
    QString text = name.left(step.first);
    if (step.first < part.start)
        text += Ellipsis;
    text += name.mid(part.start, step.second - part.start);
    if (step.second < name.size())
        text += Ellipsis;
    return text;
}

// The text of a measured name in a text room: whole or shortest without a
// search where the room says so.
QString textInRoom(const QString &name, const TabName &measured, int room, const TextAdvance &advance)
{
    if (room >= measured.advance)
        return name;
    if (room <= measured.shortestAdvance)
        return measured.shortest;
    return cutTabText(name, measured.part, room, advance);
}

} // namespace

TellingPart tellingPartAt(const QString &name, qsizetype p)
{
    if (name.isEmpty())
        return {};
    const QList<qsizetype> bounds = graphemeBounds(name);
    const auto count = bounds.size() - 1; // graphemes
    // The grapheme holding the parting point; at the end, the last one.
    const qsizetype at = std::clamp<qsizetype>(p, 0, name.size() - 1);
    qsizetype g = std::upper_bound(bounds.cbegin(), bounds.cend() - 1, at) - bounds.cbegin() - 1;
    g = std::clamp<qsizetype>(g, 0, count - 1);
    auto kind = [&](qsizetype i) { return kindAt(name, bounds.at(i)); };
    auto runStart = [&](qsizetype i) {
        while (i > 0 && kind(i - 1) == kind(i))
            --i;
        return i;
    };
    auto runEnd = [&](qsizetype i) {
        qsizetype j = i;
        while (j + 1 < count && kind(j + 1) == kind(i))
            ++j;
        return j + 1;
    };
    qsizetype start = g;
    qsizetype end = g + 1;
    switch (kind(g)) {
    case RunKind::Digit:
        // The number, up to eight digits around the parting one.
        start = std::max(runStart(g), g - 7);
        end = std::max(g + 1, std::min(runEnd(g), start + 8));
        break;
    case RunKind::Letter:
        // Up to four letters of the word, the parting one among them.
        start = std::max(runStart(g), g - 3);
        end = std::max(g + 1, std::min(runEnd(g), start + 4));
        break;
    case RunKind::Sign:
        // The sign and what follows it: a whole number, or four letters.
        if (g + 1 < count) {
            const qsizetype next = runEnd(g + 1);
            end = kind(g + 1) == RunKind::Digit ? std::min(next, g + 9) : std::min(next, g + 5);
        }
        break;
    }
    const qsizetype head = std::min<qsizetype>(start, 1);
    return {bounds.at(head), bounds.at(start), bounds.at(end)};
}

QList<qsizetype> partingOffsets(const QStringList &names)
{
    // The name most like each one is a neighbour in sorted order.
    QList<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&names](qsizetype a, qsizetype b) { return names.at(a) < names.at(b); });
    QList<qsizetype> parting(names.size(), 0);
    for (qsizetype k = 1; k < order.size(); ++k) {
        const qsizetype p = partingOffset(names.at(order.at(k - 1)), names.at(order.at(k)));
        parting[order.at(k - 1)] = std::max(parting.at(order.at(k - 1)), p);
        parting[order.at(k)] = std::max(parting.at(order.at(k)), p);
    }
    return parting;
}

QList<TellingPart> tellingParts(const QStringList &names)
{
    const QList<qsizetype> parting = partingOffsets(names);
    QList<TellingPart> parts;
    parts.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        parts.append(tellingPartAt(names.at(i), parting.at(i)));
    return parts;
}

TabName measureTabName(const QString &name, const TellingPart &part, const TextAdvance &advance)
{
    Q_ASSERT(advance);
    TabName measured;
    measured.part = part;
    measured.advance = advance(name);
    measured.shortest = shortestTabText(name, part);
    measured.shortestAdvance = advance(measured.shortest);
    return measured;
}

QString shortestTabText(const QString &name, const TellingPart &part)
{
    return stepText(name, part, {part.head, part.end});
}

QString cutTabText(const QString &name, const TellingPart &part, int room, const TextAdvance &advance)
{
    Q_ASSERT(advance);
    if (advance(name) <= room)
        return name;
    const auto steps = cutSteps(name, part);
    // The last step that fits, searched as if wider steps never got
    // narrower (a "…" given back for one letter may, by a pixel or two).
    qsizetype lo = 0;
    qsizetype hi = steps.size() - 1;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (advance(stepText(name, part, steps.at(mid))) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return stepText(name, part, steps.at(lo));
}

int roomShowingAtLeast(const QString &name, const TellingPart &part, int minAdvance, const TextAdvance &advance)
{
    Q_ASSERT(advance);
    const int whole = advance(name);
    if (whole <= minAdvance)
        return whole;
    for (const auto &step : cutSteps(name, part)) {
        const int width = advance(stepText(name, part, step));
        if (width >= minAdvance)
            return width;
    }
    return whole;
}

QList<int> levelTabRooms(const QList<TabRoom> &tabs, int space)
{
    QList<int> rooms;
    rooms.reserve(tabs.size());
    qint64 least = 0;
    qint64 full = 0;
    int top = 0;
    for (const TabRoom &t : tabs) {
        Q_ASSERT(t.least <= t.full);
        least += t.chrome + t.least;
        full += t.chrome + t.full;
        top = std::max(top, t.full);
    }
    if (least >= space || full <= space) {
        for (const TabRoom &t : tabs)
            rooms.append(least >= space ? t.least : t.full);
        return rooms;
    }
    auto total = [&tabs](int level) {
        qint64 sum = 0;
        for (const TabRoom &t : tabs)
            sum += t.chrome + std::clamp(level, t.least, t.full);
        return sum;
    };
    // The highest level that fits: total(0) = least < space < total(top).
    int lo = 0;
    int hi = top;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (total(mid) <= space)
            lo = mid;
        else
            hi = mid - 1;
    }
    qint64 left = space - total(lo);
    for (const TabRoom &t : tabs) {
        int room = std::clamp(lo, t.least, t.full);
        if (left > 0 && std::clamp(lo + 1, t.least, t.full) > room) {
            ++room;
            --left;
        }
        rooms.append(room);
    }
    return rooms;
}

QString tabTextInRoom(const TabRowPlan &plan, const QStringList &names, int i, int room, const TextAdvance &advance)
{
    if (i < 0 || i >= names.size() || i >= plan.parts.size())
        return QString();
    return cutTabText(names.at(i), plan.parts.at(i), room, advance);
}

namespace {

// The rooms of the row with the current tab given what it needs to show at
// least as wide a text as any other; see planTabRow.
QList<int> shareRow(const TabRowInput &input, const QList<TabName> &measured, const QList<TabRoom> &tabs,
                    const QList<qsizetype> &laid, const TextAdvance &advance)
{
    const qsizetype c = laid.indexOf(qsizetype(input.current));
    QList<TabRoom> bumped = tabs;
    if (c >= 0) {
        // The current tab's least room is no less than any other's.
        int most = 0;
        for (qsizetype k = 0; k < tabs.size(); ++k)
            if (k != c)
                most = std::max(most, tabs.at(k).least);
        bumped[c].least = std::min(tabs.at(c).full, std::max(tabs.at(c).least, most));
    }
    QList<int> rooms = levelTabRooms(bumped, input.barWidth);
    if (c < 0)
        return rooms;
    // The widest text another tab shows, and the room the current tab
    // needs to show at least as wide a one.
    int widest = 0;
    for (qsizetype k = 0; k < tabs.size(); ++k) {
        if (k == c)
            continue;
        const qsizetype i = laid.at(k);
        const TabName &m = measured.at(i);
        const int shown = rooms.at(k) <= m.shortestAdvance ? m.shortestAdvance
                                                            : advance(textInRoom(input.names.at(i), m, rooms.at(k), advance));
        widest = std::max(widest, shown);
    }
    const qsizetype current = laid.at(c);
    const int needed = std::min(tabs.at(c).full, roomShowingAtLeast(input.names.at(current),
                                                                     measured.at(current).part, widest, advance));
    if (needed <= rooms.at(c))
        return rooms;
    // The others share what the current tab leaves.
    QList<TabRoom> others = tabs;
    others.removeAt(c);
    QList<int> shared = levelTabRooms(others, input.barWidth - tabs.at(c).chrome - needed);
    shared.insert(c, needed);
    return shared;
}

} // namespace

TabRowPlan planTabRow(const TabRowInput &input, QList<TabName> measured, const TextAdvance &advance)
{
    Q_ASSERT(advance);
    Q_ASSERT(measured.size() == input.names.size());
    TabRowPlan plan;
    const qsizetype n = input.names.size();
    QList<qsizetype> laid; // the tabs laid out, in order
    laid.reserve(n);
    plan.chrome.resize(n);
    plan.fullWidths.resize(n);
    plan.widths.resize(n);
    qint64 fullRow = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const bool icon = input.icons.value(i);
        plan.chrome[i] = tabTextChrome(input.buttonWidth, icon);
        // The own width leaves room for the whole name beside the button
        // as long as the button is no wider than its side and 5 px.
        const int own = measured.at(i).advance;
        plan.fullWidths[i] = std::max(sessionTabWidth(own, input.buttonSide, icon), plan.chrome.at(i) + own);
        if (input.hidden.value(i))
            continue;
        laid.append(i);
        fullRow += plan.fullWidths.at(i);
    }
    auto keepParts = [&plan, &measured] {
        plan.parts.reserve(measured.size());
        for (const TabName &m : std::as_const(measured))
            plan.parts.append(m.part);
    };
    if (fullRow <= input.barWidth) {
        for (qsizetype i : laid)
            plan.widths[i] = plan.fullWidths.at(i);
        keepParts();
        return plan;
    }
    plan.fits = false;

    // Shared out; where two cuts read the same, the parts of those two names
    // reach back to where the names part, and the row is shared again.
    QList<int> rooms;
    for (int round = 0; round < 8; ++round) {
        QList<TabRoom> tabs;
        tabs.reserve(laid.size());
        for (qsizetype i : laid) {
            const int full = plan.fullWidths.at(i) - plan.chrome.at(i);
            tabs.append({plan.chrome.at(i), std::min(full, measured.at(i).shortestAdvance), full});
        }
        rooms = shareRow(input, measured, tabs, laid, advance);
        QHash<QString, qsizetype> seen;
        seen.reserve(laid.size());
        bool widened = false;
        for (qsizetype k = 0; k < laid.size(); ++k) {
            const qsizetype i = laid.at(k);
            const QString &name = input.names.at(i);
            const QString text = textInRoom(name, measured.at(i), rooms.at(k), advance);
            const auto found = seen.constFind(text);
            if (found == seen.constEnd()) {
                seen.insert(text, i);
                continue;
            }
            const qsizetype j = found.value();
            if (input.names.at(j) == name)
                continue;
            const qsizetype p = partingOffset(name, input.names.at(j));
            for (qsizetype x : {i, j}) {
                const TellingPart &old = measured.at(x).part;
                const TellingPart wider = tellingPartAt(input.names.at(x), p);
                const TellingPart merged{std::min(old.head, wider.head), std::min(old.start, wider.start),
                                         std::max(old.end, wider.end)};
                if (!(merged == old)) {
                    measured[x] = measureTabName(input.names.at(x), merged, advance);
                    widened = true;
                }
            }
        }
        if (!widened)
            break;
    }
    for (qsizetype k = 0; k < laid.size(); ++k)
        plan.widths[laid.at(k)] = plan.chrome.at(laid.at(k)) + rooms.at(k);
    keepParts();
    return plan;
}
