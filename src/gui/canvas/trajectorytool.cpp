/*
 * Forwards the canvas's mouse events to the trajectory overlay in canvas pixels. Only the press
 * passes on the mouse button as well.
 */
#include "trajectorytool.h"

#include "gui/trajectories/trajectoryoverlay.h"

#include <QMouseEvent>

namespace zor::gui {

TrajectoryTool::TrajectoryTool(TrajectoryOverlay &overlay)
    : m_overlay(overlay)
{}

void TrajectoryTool::press(QMouseEvent &event)
{
    m_overlay.press(event.position().toPoint(), event.button());
}

void TrajectoryTool::move(QMouseEvent &event)
{
    m_overlay.move(event.position().toPoint());
}

void TrajectoryTool::release(QMouseEvent &event)
{
    m_overlay.release(event.position().toPoint());
}

} // namespace zor::gui
