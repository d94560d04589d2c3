// Session tab row: what each tab of a row shows of its name, and how wide
// each tab is laid out in its bar, as free functions without a tab bar.
//
// A name cut to fit keeps its telling part: the run where it first parts
// from the name of the row most like it (the whole number there, up to four
// letters of the word there, or the sign there with the run after it),
// with the name's first letter before it. Given more room, a cut gives back
// the head of the name up to the telling part, then the rest after it;
// "…" stands for each left-out run. A name that fits is shown whole. Where
// the cuts of two different names would read the same, their telling parts
// reach back to where those two names part, so that the shown texts of a
// row differ wherever the names do.
//
// A row whose tabs at their own widths fit the bar keeps those widths. A
// wider row shares the bar: every tab gets the same text room as far as its
// name needs it and its shortest cut allows, and the current tab as much as
// it needs to show at least as wide a text as any other tab (or its whole
// name). A row whose shortest cuts together are wider than the bar holds
// every tab at its shortest cut, the current one as above, and scrolls.
// The room a close button takes is part of every tab's width, shown or not,
// so that a button showing on a hovered tab takes nothing from its text.
//
// Invariants: offsets are UTF-16 offsets on grapheme boundaries, with
// head <= start <= end <= the name's length; a tab's text room is its width
// less its chrome (tabTextChrome); the widths of a row that does not fit add
// up to the bar's width unless it scrolls. Nothing here fails: an empty name
// has an empty telling part and shows empty. Pure functions; the advance of
// a text is measured by the caller's function.
#pragma once

#include "tabgeometry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Where a name's telling part lies: [start, end), and the head [0, head)
// its shortest cut keeps before it.
struct TellingPart {
    qsizetype head = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    bool operator==(const TellingPart &other) const = default;
};

// The offset where each name parts from the name of the row most like it
// (the name's length when another name goes on from it; 0 for a lone name).
QList<qsizetype> partingOffsets(const QStringList &names);
// The telling part of each name among the other names of the row.
QList<TellingPart> tellingParts(const QStringList &names);
// The telling part of the name around offset p, where it parts from another
// name (p at or past its end: the name ends where the other goes on).
TellingPart tellingPartAt(const QString &name, qsizetype p);

// The shortest text of the name that keeps its telling part.
QString shortestTabText(const QString &name, const TellingPart &part);

// The advance of a text in pixels.
using TextAdvance = std::function<int(const QString &text)>;

// The longest cut of the name whose advance is at most room; the shortest
// cut when even that is wider.
QString cutTabText(const QString &name, const TellingPart &part, int room, const TextAdvance &advance);
// The least room in which the name shows a cut at least minAdvance wide (or
// the whole name, when it is narrower than that).
int roomShowingAtLeast(const QString &name, const TellingPart &part, int minAdvance, const TextAdvance &advance);

// One tab's share of a row: its chrome and its least and full text rooms
// (least <= full).
struct TabRoom {
    int chrome = 0;
    int least = 0;
    int full = 0;
};

// The text rooms of a row of tabs in `space` pixels: every tab at its full
// room when all fit; every tab at its least room when even those do not;
// otherwise the highest common level, each tab's room kept between its
// least and full room, with the pixels left over given one each, first to
// last, to the tabs that a level one higher would widen.
QList<int> levelTabRooms(const QList<TabRoom> &tabs, int space);

// What a row's layout needs of one name: its telling part, its advance,
// and its shortest cut with that cut's advance.
struct TabName {
    TellingPart part;
    int advance = 0;
    QString shortest;
    int shortestAdvance = 0;
};

// The name measured with the given telling part.
TabName measureTabName(const QString &name, const TellingPart &part, const TextAdvance &advance);

// What a tab row is laid out for.
struct TabRowInput {
    QStringList names;
    QList<bool> icons;   // per tab: it shows an icon
    QList<bool> hidden;  // per tab: it is not laid out
    int current = -1;
    int barWidth = 0;
    int buttonSide = 16;  // the close button's side, of which a tab's own width is reckoned
    int buttonWidth = TabGeometry::CloseButtonWidth; // the width the close button takes in a tab
};

// How a tab row is laid out.
struct TabRowPlan {
    QList<TellingPart> parts;
    QList<int> chrome;     // per tab: its width less its text room
    QList<int> fullWidths; // per tab: its own width, the whole name shown
    QList<int> widths;     // per tab: its width in the bar (0 when hidden)
    bool fits = true;      // every tab at its own width
};

// The row laid out in its bar; measured holds each name measured with its
// telling part (tellingParts), which the plan widens where two cuts would
// read the same.
TabRowPlan planTabRow(const TabRowInput &input, QList<TabName> measured, const TextAdvance &advance);
// The text tab i of the plan shows in a text area room pixels wide.
QString tabTextInRoom(const TabRowPlan &plan, const QStringList &names, int i, int room, const TextAdvance &advance);
