// Popup frames: the small tool-tip-like popups of the window (a frameless
// frame holding one label) and the list popups, themed either from theme
// colours or in the platform's native tool-tip look; and the names of a
// message shortened to fit a popup's width.
//
// A themed popup gets a style sheet with a 1 px border and a corner radius;
// its rounded shape is a mask on an opaque window and painted corners (a
// SmoothCornerPainter child) on a translucent one. A native popup is painted
// as the style's tool-tip panel with the style's mask, opacity and margins.
// The state lives in dynamic properties on the popup widgets:
// "quarkulatorNativeToolTip" (bool), "quarkulatorPopupMargins" (QMargins used
// with theme colours) and "quarkulatorSmoothCornerRadius" (int, painted radius).
//
// Every function ignores null widgets; an invalid background colour selects
// the native look, other invalid colours fall back as each function says.
// Nothing is global. GUI thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QMargins>
#include <QPalette>
#include <QPoint>
#include <QSize>
#include <QString>

#include "appearance/styling.h"

class QLabel;
class QTreeWidget;

// A popup frame that paints the native tool-tip panel while it is native.
class PopupFrame : public QFrame
{
    Q_OBJECT

public:
    explicit PopupFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The colours of a list popup; invalid colours fall back as
// Popups::treePopupStyleSheet says.
struct PopupColors {
    QColor background;
    QColor text;
    QColor hoverBackground;
    QColor hoverText;
    QColor selectionBackground;
    QColor selectionText;
    QColor border;
    int cornerRadius = 0;

    friend bool operator==(const PopupColors &, const PopupColors &) = default;
};

namespace Popups {

// A hidden tool-tip window with one label; the label is handed out through
// `label` when that is not null.
PopupFrame *createPopupFrame(QWidget *parent, const QString &objectName, const QString &labelObjectName,
                             Qt::TextFormat format, QLabel **label, bool transparentForMouse,
                             const QMargins &margins);
// Themes popup and label from the colours, or gives them the native look
// when the background is invalid. `paletteSource` supplies the fallback text
// colour (the popup when null).
void applyPopupTheme(QWidget *popup, QLabel *label, QWidget *paletteSource, const PopupThemeColors &colors);
// Shows the text near the global point, on the anchor's screen; nothing for
// an empty text.
void showPopupText(QWidget *popup, QLabel *label, const QString &text, QWidget *anchor,
                   const QPoint &globalPoint, int radius);
// The top-left corner for a popup of the size near the point, inside the
// available area of the anchor's screen.
QPoint onScreenPosition(const QWidget *anchor, const QPoint &globalPoint, const QSize &size);
// The window shape for the radius: none while corners are painted, the
// style's mask for a native tool tip, else a rounded mask.
void setSmoothCornerRadius(QWidget *widget, int radius);
// Painted corners on a translucent widget for a positive radius; off otherwise.
void enableSmoothCorners(QWidget *widget, int radius);
// The style's tool-tip mask, or none.
void updatePopupMask(QWidget *widget);
// Palette, cursor and style sheet of a list popup.
void treePopupStyleSheet(QTreeWidget *tree, const PopupColors &colors);
// "<selector> { background-color; color; border: 1px solid; border-radius }".
QString frameStyleSheet(const QString &selector, const QColor &background, const QColor &text,
                        const QColor &border, int radius);
// The tool-tip palette, with the application's Base and Text when the
// tool-tip colours are translucent or of the opposite polarity; complete.
QPalette nativeToolTipPalette();
// Paints the style's tool-tip panel over the widget.
void paintNativeToolTipPanel(QWidget *widget);
bool isNativeToolTip(const QWidget *widget);
// The rich text of a message with each bold span (where a message names a
// function, variable or unit) that is wider than width pixels in the bold
// form of font shortened in the middle with an ellipsis to fit; everything
// else unchanged. A width below 1 leaves the text as it is.
QString fitBoldNames(const QString &richText, const QFont &font, int width);

} // namespace Popups
