// Session tab drag and drop: the payload, the drop zones and the reorder slot.
#include "tabdrag.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

QString sessionTabMimeType()
{
    return QStringLiteral("application/x-quarkulator-session-tab");
}

QByteArray sessionTabPayload(const QString &sessionName, const QString &windowId)
{
    // QJsonObject keeps its keys sorted, so "session" comes before "windowId".
    QJsonObject body{{QStringLiteral("session"), sessionName}};
    if (!windowId.isEmpty())
        body.insert(QStringLiteral("windowId"), windowId);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QString sessionNameFromPayload(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        const QString name = document.object().value(QStringLiteral("session")).toString();
        if (!name.isEmpty())
            return name;
    }
    return QString::fromUtf8(body);
}

namespace {

// The five anchors in tie order: centre, then the middles of the top,
// bottom, left and right edges (the last pixel row and column).
std::array<QPointF, 5> dropAnchors(const QRect &r)
{
    const double midX = r.left() + r.width() * 0.5;
    const double midY = r.top() + r.height() * 0.5;
    return {QPointF(r.center()), QPointF(midX, r.top()), QPointF(midX, r.bottom()), QPointF(r.left(), midY),
            QPointF(r.right(), midY)};
}

} // namespace

DropZone dropZoneAt(const QRect &area, const QPoint &p)
{
    const std::array<QPointF, 5> anchors = dropAnchors(area);
    int best = 0;
    double bestDistance = 0;
    for (int i = 0; i < int(anchors.size()); ++i) {
        const double dx = p.x() - anchors[i].x();
        const double dy = p.y() - anchors[i].y();
        const double distance = dx * dx + dy * dy;
        // A later zone wins only when strictly nearer.
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return DropZone(best);
}

QRect dropZoneRect(const QRect &area, DropZone zone)
{
    const QRect &r = area;
    switch (zone) {
    case DropZone::Top:
        return QRect(r.left(), r.top(), r.width(), r.height() / 2);
    case DropZone::Bottom:
        return QRect(r.left(), r.top() + r.height() / 2, r.width(), r.height() - r.height() / 2);
    case DropZone::Left:
        return QRect(r.left(), r.top(), r.width() / 2, r.height());
    case DropZone::Right:
        return QRect(r.left() + r.width() / 2, r.top(), r.width() - r.width() / 2, r.height());
    case DropZone::Centre:
        break;
    }
    return r;
}

DropSplit dropZoneSplit(DropZone zone)
{
    switch (zone) {
    case DropZone::Top:
        return {Qt::Vertical, false};
    case DropZone::Bottom:
        return {Qt::Vertical, true};
    case DropZone::Left:
        return {Qt::Horizontal, false};
    case DropZone::Right:
        return {Qt::Horizontal, true};
    case DropZone::Centre:
        break;
    }
    return {};
}

double reorderPosition(const QList<QRect> &rects, int dragged, int pointerX, int pressOffset)
{
    Q_ASSERT(dragged >= 0 && dragged < rects.size());
    const int minX = rects.first().left();
    const int maxX = rects.last().right() + 1 - rects.at(dragged).width();
    return std::clamp(double(pointerX - pressOffset), double(minX), double(std::max(minX, maxX)));
}

int reorderTarget(const QList<QRect> &rects, int dragged, double x)
{
    Q_ASSERT(dragged >= 0 && dragged < rects.size());
    const int count = int(rects.size());
    int target = 0;
    if (x < rects.at(dragged).left()) {
        // Leftwards: after the first tab (from the right) whose centre the
        // left edge has not passed.
        target = 0;
        for (int i = dragged - 1; i >= 0; --i) {
            if (x >= rects.at(i).center().x()) {
                target = i + 1;
                break;
            }
        }
    } else {
        // Rightwards: before the first tab whose centre the right edge has
        // not passed.
        const int w = rects.at(dragged).width();
        target = count - 1;
        for (int j = dragged + 1; j < count; ++j) {
            if (x + w <= rects.at(j).center().x()) {
                target = j - 1;
                break;
            }
        }
    }
    return std::clamp(target, 0, count - 1);
}

int sameListDropIndex(int p, int index, int shortenedSize)
{
    const int at = (p >= 0 && p < index) ? index - 1 : index;
    return std::clamp(at, 0, std::max(0, shortenedSize));
}
