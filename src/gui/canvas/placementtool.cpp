/*
 * Handles the mouse in the canvas's placement mode, reaching into the canvas's private state as
 * its friend. A press grabs the placement of the shown kind under the pointer, and moves drag it
 * by the change in the snapped pointer position. A release selects what lay under the press point
 * and puts down or drops the armed placement. The reset of the grab and the armed placement waits
 * for the next move, and a press before that move cancels the reset.
 */
#include "placementtool.h"

#include "base/error.h"
#include "base/messages.h"
#include "editing/canvashits.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "levelcanvas.h"

#include <QMenu>
#include <QMouseEvent>

namespace zor::gui {

PlacementTool::PlacementTool(LevelCanvas &canvas)
    : m_canvas(canvas)
{}

void PlacementTool::reset()
{
    m_grab = {};
    m_resetPending = false;
}

void PlacementTool::press(QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    emit m_canvas.selectedReadout(QString::fromStdString(message(Msg::SelectedReadout, "", "")));
    // This is stored before the level check; release selects by this point, not by where the
    // pointer is released.
    m_pressPoint = point;
    if (!m_canvas.hasLevel())
        return;
    m_canvas.select({});
    // A press starts a new gesture: what the last release left to reset is reset by it, so
    // that the drag's first move does not drop the grab.
    m_resetPending = false;
    ProjectDocument &document = m_canvas.m_document;
    const ObjectKind kind = m_canvas.m_shownKind;
    const int grabbed = placementAt(document.project(), kind, m_canvas.level(), point.x(),
                                    point.y(), m_canvas.zoom());
    // Every move of this drag passes the same gesture number to movePlacement.
    m_grab = grabbed > 0 ? Grab{kind, grabbed, document.nextGesture()} : Grab{};
    // Moves count their steps from the snapped press position.
    m_canvas.m_pending = m_canvas.snapped(point);
}

void PlacementTool::move(QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    if (!m_canvas.hasLevel())
        return;
    m_canvas.hintAt(point);
    ProjectDocument &document = m_canvas.m_document;
    if (m_resetPending) {
        m_grab = {};
        m_resetPending = false;
        document.cancelPlacement();
    }
    const QPoint snap = m_canvas.snapped(point);
    const QRect armedBefore = m_canvas.armedFrame();
    if (m_grab.index > 0 && snap != m_canvas.m_pending) {
        const QPoint from = m_canvas.positionOf(m_grab.kind, m_grab.index);
        // With m_pending at (32,32), snap at (48,32) and the placement at (100,40), it goes to
        // (116,40).
        const QPoint to = from + snap - m_canvas.m_pending;
        const QRect before = m_canvas.placementFrame(m_grab.kind, m_grab.index);
        m_canvas.m_movingOwnPlacement = true;
        document.movePlacement(m_grab.kind, m_canvas.level(), m_grab.index, to.x(), to.y(),
                               m_grab.drag);
        m_canvas.m_movingOwnPlacement = false;
        m_canvas.update(before);
        m_canvas.update(m_canvas.placementFrame(m_grab.kind, m_grab.index));
        m_canvas.showSelectedPosition(m_grab.kind, m_grab.index);
    }
    m_canvas.m_pending = snap;
    m_canvas.m_pointerSeen = true;
    // The old and new armed frames are repainted so that the preview follows the pointer.
    if (m_canvas.isArmed()) {
        m_canvas.update(armedBefore);
        m_canvas.update(m_canvas.armedFrame());
    }
}

void PlacementTool::release(QMouseEvent &event)
{
    if (!m_canvas.hasLevel())
        return;
    ProjectDocument &document = m_canvas.m_document;
    const bool right = event.button() == Qt::RightButton;
    // A right-button release drops the armed placement before anything else happens.
    if (right)
        document.cancelPlacement();
    m_grab = {};
    // The current object is cleared, then set again only when a placement passing the layer filter
    // lies under the press point.
    document.setCurrentObject(0);
    const ObjectKind kind = m_canvas.m_shownKind;
    const int level = m_canvas.level();
    const int selected = placementAt(document.project(), kind, level, m_pressPoint.x(),
                                     m_pressPoint.y(), m_canvas.zoom(), document.layerFilter());
    if (selected > 0) {
        m_canvas.select({kind, selected});
        const Project &project = document.project();
        document.setCurrentObject(kind == ObjectKind::Fon
                                      ? project.fonPlaced[level][selected].object
                                      : project.activePlaced[level][selected].object);
        m_canvas.showSelectedPosition(kind, selected);
        if (right) {
            // The delete target is kept apart from the selection, which the next press clears.
            m_canvas.m_deleteTarget = m_canvas.m_selection;
            m_canvas.m_deleteMenu->popup(event.globalPosition().toPoint());
        }
    }
    m_resetPending = true;
    if (event.button() == Qt::LeftButton)
        putArmedPlacement(event.position().toPoint());
    m_canvas.update();
}

void PlacementTool::putArmedPlacement(const QPoint &canvasPoint)
{
    ObjectKind kind = ObjectKind::Fon;
    if (!m_canvas.isArmed(&kind))
        return;
    ProjectDocument &document = m_canvas.m_document;
    const QPoint at = m_canvas.snapped(canvasPoint);
    try {
        // A failed creation is reported in the status bar, and the armed placement is cancelled
        // either way.
        document.createPlacement(kind, m_canvas.level(), at.x(), at.y(), document.placeObject());
    } catch (const Error &error) {
        emit m_canvas.statusMessage(errorText(error));
    }
    document.cancelPlacement();
}

} // namespace zor::gui
