#pragma once

#include "canvastool.h"
#include "model/project.h"

#include <QPoint>

namespace zor::gui {

class LevelCanvas;

// The canvas's usual mode: a press grabs the placement of the shown kind under the pointer and
// a drag moves it; a release selects it (the right button offering its deletion) and puts
// down an armed placement with the left button; a right-button release drops the armed one.
class PlacementTool : public CanvasTool
{
public:
    explicit PlacementTool(LevelCanvas &canvas);

    void press(QMouseEvent &event) override;
    void move(QMouseEvent &event) override;
    void release(QMouseEvent &event) override;
    // Forgets the gesture (another level, project or zoom).
    void reset();
    // A placement armed after a release is not dropped by the next move.
    void keepArmed() { m_resetPending = false; }

private:
    struct Grab
    {
        ObjectKind kind = ObjectKind::Fon;
        int index = 0; // 0: nothing grabbed
        int drag = 0;
    };

    void putArmedPlacement(const QPoint &canvasPoint);

    LevelCanvas &m_canvas;
    Grab m_grab;
    QPoint m_pressPoint;
    // A release leaves the grab and the armed placement to the next move, which drops them.
    bool m_resetPending = false;
};

} // namespace zor::gui
