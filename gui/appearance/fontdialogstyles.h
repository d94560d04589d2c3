// Font dialog adjustments: Qt's widget-based QFontDialog made to offer bold,
// italic and bold italic for families that have a regular face but lack
// those faces, and to keep its size list and size field filled.
//
// A synthesised style is appended to the dialog's style list; choosing it
// gives the regular face with weight 700, an italic slant, or both. The
// dialog reports the font of its sample field as its current and selected
// font, so the adjustments put the resulting font on the sample field and
// emit the dialog's currentFontChanged with it.
//
// Invariants: the state of one dialog lives as long as the dialog (it is
// shared by connections whose context is the dialog); the style list holds
// the family's own styles first, the synthesised ones after them, each name
// once.
//
// Nothing fails: a dialog without the expected inner widgets (three list
// views, an integer-validated size field, the sample field) only gets its
// initial font. GUI thread only.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QFontDialog;

namespace FontDialogStyles {

// What a synthesised style adds to the regular face.
struct StyleFlags {
    bool bold = false;
    bool italic = false;

    bool operator==(const StyleFlags &other) const = default;
};

// One face of a family as the font database lists it.
struct Face {
    QString style;
    bool italic = false;
    int weight = 400;
};

// Attaches the adjustments to the dialog and sets its current font; to be
// called before the dialog is shown.
void install(QFontDialog *dialog, const QFont &initial);

// The regular style among the faces: upright, weight below 600, closest to
// 400 (the earlier one on a tie); empty when there is none.
QString normalStyleOf(const QList<Face> &faces);
// The synthesised styles for a family with these faces: bold, italic and
// bold italic in that order, each when the family lacks that kind of face
// and does not list that style name already; none without a regular face.
QList<std::pair<QString, StyleFlags>> syntheticStylesFor(const QList<Face> &faces);

} // namespace FontDialogStyles
