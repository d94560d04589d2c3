// The base of the editor's two list popups: the identifier completion list
// (a QTreeWidget) and the constant search (a QFrame).
//
// A CompletionPopup keeps what its last placement used: the anchor rectangle
// (in the coordinates of the editor's top-level window), the popup size and
// the corner radius. Every show hands the anchor to a Wayland compositor
// (popupplacement.h) before the base class shows the window; every resize
// reshapes the rounded corners for the stored radius.
//
// Error discipline: nothing fails. GUI thread only.
#pragma once

#include "editor.h"
#include "popupplacement.h"
#include "popups/popups.h"

#include <QRect>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSize>
#include <QTextCursor>

template <typename T>
class CompletionPopup : public T
{
public:
    using T::T;

    // Stores what the placement uses; the caller shows the popup afterwards.
    void setPlacement(const QRect &anchor, const QSize &size, int radius)
    {
        anchorRect = anchor;
        placedSize = size;
        cornerRadius = radius;
    }
    QRect placementAnchor() const { return anchorRect; }
    QSize placementSize() const { return placedSize; }
    int placementRadius() const { return cornerRadius; }
    // Hands the stored anchor to the compositor (Wayland positioning mode only).
    void applyWaylandAnchor() { applyWaylandPopupAnchor(this, anchorRect); }

    // Prepares a popup of the size beside the editor's cursor: the editor's
    // window as transient parent, the anchor stored and handed on (a shown
    // popup whose anchor or size changes is hidden first in Wayland mode).
    // Returns the geometry to show it at; invalid when there is no room.
    QRect placeBeside(Editor *editor, const QTextCursor &cursor, const QSize &size, int radius)
    {
        Q_ASSERT(editor);
        return placeBeside(editor, popupSiteBeside(editor, cursor), size, radius);
    }
    // The same at a site measured beforehand for the editor's cursor.
    QRect placeBeside(Editor *editor, const PopupSite &site, const QSize &size, int radius)
    {
        Q_ASSERT(editor);
        Editor::ensurePopupTransientParent(this, editor);
        if (site.placement.waylandAnchored && this->isVisible() && (site.anchor != anchorRect || size != placedSize))
            this->hide();
        setPlacement(site.anchor, size, radius);
        applyWaylandAnchor();
        return completionPopupGeometry(site, size);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        applyWaylandAnchor();
        T::showEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        T::resizeEvent(event);
        // A scroll area hands its viewport's resizes here too; they leave
        // the popup's own shape as it is.
        if (event->size() == this->size())
            Popups::setSmoothCornerRadius(this, cornerRadius);
    }

private:
    QRect anchorRect;
    QSize placedSize;
    int cornerRadius = 0;
};
