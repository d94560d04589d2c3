// Status indicators: what the main window's status bar and its status-choice
// actions show for the window's angle unit, result format and precision, as
// plain functions without a widget.
//
// The status bar shows, left to right, the notation of results, the precision
// and the angle unit, each a caption and a button; a separator stands before
// the precision and before the angle indicator. `fitStatusIndicators` decides
// which of them fit a given width; the text functions give the captions and
// button texts; the action tables map a setting's letter or number to the id
// of the checkable action that stands for it.
//
// Invariants: the texts are source texts of the translation context
// "MainWindow", translated when asked for; every id returned names an action
// of the command table (keys/actiontable.h). The fit rule never shows a
// separator before the first indicator shown, and never shows an indicator
// narrower than it needs.
// Error discipline: letters and numbers without an entry give the documented
// fallback (an empty text or id, or the group's default); nothing fails.
// Reentrant, apart from the translator the texts go through (GUI thread).
#pragma once

#include <QList>
#include <QString>

namespace StatusIndicators {

// ---- texts -----------------------------------------------------------------

// "Angle Mode:", "Notation:", "Precision:", translated.
QString angleCaption();
QString notationCaption();
QString precisionCaption();
// The translated name of an angle letter: 'r' "Radian", 'g' "Gradian",
// 't' "Turn", 'v' "Revolution", anything else "Degree".
QString angleUnitName(char letter);
// The translated name of a result format letter ('g' "Automatic decimal",
// 'f' "Fixed-point decimal", ...); empty for a letter without a name.
QString resultFormatName(char letter);
// "Automatic" (translated) for a negative precision, else the number.
QString precisionText(int precision);

// ---- fitting the status bar's width -----------------------------------------

// One indicator in the order the bar shows them, with the separator placed
// before it (none for the first). Its short form is its button alone,
// without the caption; a short width of 0 means it has none. Its rank
// tells how long it stays when space is short: a higher rank is placed
// first; of equal ranks the one further left.
struct FitItem {
    int indicatorWidth = 0;
    int separatorWidth = 0;
    bool hasSeparator = false;
    int shortWidth = 0;
    int rank = 0;
};

struct FitVisibility {
    bool indicator = false;
    bool separator = false;
    bool shortForm = false;
    bool operator==(const FitVisibility &other) const = default;
};

// Which indicators and separators to show, and which in their short form,
// within `available` pixels, with `spacing` the layout's horizontal spacing
// (taken as 0 when not positive). The width of a choice is the sum of the
// shown indicators, plus before each shown one but the leftmost its
// separator and twice the spacing (just the spacing without a separator).
// First, in rank order, each indicator is shown (in its short form where
// it has one) when it fits beside those already shown; then, in the same
// order, each shown one takes its full form when that still fits. An
// indicator is thus left out whole or shown whole, never cut, and one of
// higher rank gives way only after every lower one did.
QList<FitVisibility> fitStatusIndicators(int available, int spacing, const QList<FitItem> &items);

// ---- letters to actions -------------------------------------------------------

// The angle action of a letter ('d', 'r', 'g', 't', 'v'); empty for any other.
QString angleActionId(char letter);
// The result format action of a letter ('b', 'e', 'g', 'h', 'n', 'o', 'r',
// 's'); the fixed-point action for any other letter.
QString resultFormatActionId(char letter);
// The precision action: 0, 2, 3, 8, 15, 50 their own, -1 automatic, any
// other value the custom action.
QString precisionActionId(int precision);
// The complex form action of a letter ('r', 'e', 't', 'c', 'p'); the
// cartesian action for any other letter.
QString complexFormActionId(char letter);

} // namespace StatusIndicators
