// The precision menu's spin box; see menuprecisionspinbox.h.
#include "menuprecisionspinbox.h"

#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionSpinBox>

namespace {

// An open chevron of 7 × 3 pixels around the centre of the sub-control,
// pointing up or down.
void drawChevron(QPainter &painter, const QRect &area, bool up)
{
    // Converting to QRectF first keeps half pixels: an area of 18 × 12 at the origin has its
    // centre at (9, 6), where QRect::center() would give (8, 5).
    const QPointF centre = QRectF(area).center();
    // The y axis points down, so an upward chevron has its middle point at -1.5 and its ends at
    // +1.5.
    const double tip = up ? -1.5 : 1.5;
    const QPointF points[] = {centre + QPointF(-3.5, -tip), centre + QPointF(0, tip), centre + QPointF(3.5, -tip)};
    painter.drawPolyline(points, 3);
}

} // namespace

void MenuPrecisionSpinBox::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the chevrons land on top of the button backgrounds.
    QSpinBox::paintEvent(event);
    if (!arrowColor.isValid())
        return;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // Dimming works on a copy; arrowColor itself stays at full strength for when the box is
    // enabled again.
    QColor color = arrowColor;
    if (!isEnabled())
        color.setAlphaF(0.55f);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const auto control : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        // The style computes the button areas, so the chevrons follow the 18 px buttons set in the
        // style sheet.
        const QRect area = style()->subControlRect(QStyle::CC_SpinBox, &option, control, this);
        drawChevron(painter, area, control == QStyle::SC_SpinBoxUp);
    }
}

void styleMenuPrecisionSpinBox(MenuPrecisionSpinBox *box, const ThemeColorPair &colors)
{
    if (!box)
        return;
    box->arrowColor = colors.foreground;
    setPaletteIfChanged(box, paletteWithBackground(box->palette(), colors));
    const QString background = colors.background.name();
    const QString text = colors.foreground.name();
    // The right padding equals the button width, which keeps the digits clear of the chevrons. The
    // two-argument arg() fills every %1 and %2 in one pass.
    setStyleSheetIfChanged(
        box, QStringLiteral("QSpinBox { background-color: %1; color: %2; border: none; border-radius: 7px; "
                            "padding: 1px 18px 1px 6px; selection-background-color: %2; selection-color: %1;}"
                            "QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: border; width: 18px; "
                            "background: transparent; border: none;}"
                            "QSpinBox::up-button { subcontrol-position: top right; }"
                            "QSpinBox::down-button { subcontrol-position: bottom right; }"
                            "QSpinBox::up-arrow, QSpinBox::down-arrow { image: none; width: 0; height: 0;}")
                 .arg(background, text));
    if (QLineEdit *edit = box->findChild<QLineEdit *>()) {
        setPaletteIfChanged(edit, paletteWithBackground(edit->palette(), colors));
        setStyleSheetIfChanged(edit,
                               QStringLiteral("QLineEdit { background: transparent; color: %1; border: none; }").arg(text));
    }
    // arrowColor is a plain field whose assignment triggers no repaint, so one is requested here.
    box->update();
}
