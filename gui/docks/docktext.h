// Dock text and decisions without widgets: the theme colours written into a
// formula book page, the bit field's binary literal and the bits of a
// quantity, the bit field's arrangement for a width, and what the history
// list does on an update.
//
// The formula book pages carry four fixed colour declarations ("background-
// color: #ffffff;", "color: #000000;", "color: #555;", "color: SteelBlue;");
// applyPageColors rewrites each occurrence of the page as generated exactly
// once, so a replacement never hits text an earlier one wrote.
// The bit field's literal is "0b" and at least one binary digit, the most
// significant set bit first; a quantity gives the low 64 bits of its
// magnitude, or none when it is zero, not an integer, or carries a unit.
//
// Error discipline: pure functions; nothing fails, out-of-range inputs give
// the neutral answer each function names. GUI thread only (the number
// formatting reads the settings record).
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

class QPalette;
class Quantity;

// ---- formula book page colours ---------------------------------------------------------------

// The colours a page is shown in.
struct PageColors {
    QColor base;      // the page background
    QColor text;      // body text
    QColor pageLink;  // links between pages; invalid means the text colour
    QColor formula;   // formula links
};

// The page colours of a browser palette: Base, Text, and Link for both kinds
// of link; with the docks following the theme, formula links in Link made to
// read on Base and page links in an accent of their own.
PageColors pageColorsFor(const QPalette &palette, bool followTheme);
// The page with its four fixed colour declarations replaced by the colours.
QString applyPageColors(const QString &html, const PageColors &colors);

// ---- bit field ---------------------------------------------------------------------------------

// "0b" and the 64 bits from bit 63 down, leading zeros dropped but one digit kept.
QString bitLiteral(std::uint64_t bits);
// The low 64 bits of the magnitude of an integer quantity; 0 for zero, a
// non-integer, a value with a unit or dimension, or an array.
std::uint64_t quantityBits(const Quantity &quantity);

// What the bit field's arrangement is chosen from (all in pixels).
struct FieldMetrics {
    int byteWidth = 0;    // size hint of one byte's cells
    int byteHeight = 0;
    int buttonWidth = 0;  // size hint of one button
    int buttonHeight = 0;
    int available = 0;    // width inside the margins
    int width = 0;        // the widget's size
    int height = 0;
};

// Where the buttons stand and how many columns the bytes and buttons take.
struct FieldArrangement {
    bool buttonsBelow = false;
    int byteColumns = 1;   // 1, 2, 4 or 8
    int buttonColumns = 2; // 2 or 4
    int contentMinimumWidth = 0; // the widest of a byte and the 2 × 2 button block

    bool operator==(const FieldArrangement &other) const = default;
};

// Space between bytes side by side and between the button block and the
// bytes; between bytes one above the other.
inline constexpr int FieldGridSpacing = 15;
inline constexpr int FieldRowSpacing = 5;

// Buttons beside the bytes (2 × 2) in as many byte columns as fit, unless
// the widget is taller than wide, the bytes do not fit beside the buttons or
// buttons below need less height; then below, in a row of 4 when it fits.
FieldArrangement chooseFieldArrangement(const FieldMetrics &metrics);

// ---- history list --------------------------------------------------------------------------------

// The state of the history list when an update arrives.
struct HistoryListState {
    bool hidden = false;        // the dock is closed or tabbed behind another
    bool hasSession = false;
    int entries = 0;            // history entries of the session
    int rows = 0;               // rows of the list
    bool formatChanged = false; // the number-format tag differs from the one the rows show
    bool catchingUp = false;    // an update was deferred while the dock was hidden
};

enum class HistoryUpdateStep {
    Defer,          // remember that an update is due
    Clear,          // empty the list
    Append,         // one entry was added: append its row
    VerifiedAppend, // append only when the kept rows still match their entries, else rebuild
    Rebuild,        // build every row afresh
    Retext,         // re-text rows whose expression or format changed
    RotateOrRetext, // the ring dropped its oldest entry when the rows say so, else re-text
};

// The step an update takes. A catch-up never trusts the kept rows: the
// history may have been cleared and refilled while the dock was hidden.
HistoryUpdateStep historyUpdateStep(const HistoryListState &state);
