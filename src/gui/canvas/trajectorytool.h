#pragma once

#include "canvastool.h"

namespace zor::gui {

class TrajectoryOverlay;

// The canvas in trajectory mode: presses add or grab points of the overlay's trajectory and
// drags move them. Placements are neither selected, grabbed nor put down, whichever button.
class TrajectoryTool : public CanvasTool
{
public:
    explicit TrajectoryTool(TrajectoryOverlay &overlay);

    void press(QMouseEvent &event) override;
    void move(QMouseEvent &event) override;
    void release(QMouseEvent &event) override;

private:
    TrajectoryOverlay &m_overlay;
};

} // namespace zor::gui
