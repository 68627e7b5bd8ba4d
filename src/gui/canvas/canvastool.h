#pragma once

class QMouseEvent;

namespace zor::gui {

// One way the level canvas answers the mouse. The canvas sends a press, the moves and the
// release of one gesture to the tool that took the press, and the moves between gestures to
// the tool of its mode; the tool alone decides what they change.
class CanvasTool
{
public:
    virtual ~CanvasTool() = default;

    virtual void press(QMouseEvent &event) = 0;
    virtual void move(QMouseEvent &event) = 0;
    virtual void release(QMouseEvent &event) = 0;
};

} // namespace zor::gui
