#pragma once

#include "canvastool.h"

#include <QPoint>

namespace zor::gui {

class LevelCanvas;

// A middle-button or Space drag: the view scrolls with the pointer, and nothing on the level
// changes.
class PanTool : public CanvasTool
{
public:
    explicit PanTool(LevelCanvas &canvas);

    bool isPanning() const { return m_panning; }
    void press(QMouseEvent &event) override;
    void move(QMouseEvent &event) override;
    void release(QMouseEvent &event) override;

private:
    LevelCanvas &m_canvas;
    bool m_panning = false;
    QPoint m_from; // screen pixels
};

} // namespace zor::gui
