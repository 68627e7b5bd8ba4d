/*
 * Scrolls the view by the pointer's screen movement for as long as a pan drag lasts.
 */
#include "pantool.h"

#include "levelcanvas.h"

#include <QMouseEvent>

namespace zor::gui {

PanTool::PanTool(LevelCanvas &canvas)
    : m_canvas(canvas)
{}

void PanTool::press(QMouseEvent &event)
{
    m_panning = true;
    m_from = event.globalPosition().toPoint();
    m_canvas.setCursor(Qt::ClosedHandCursor);
}

void PanTool::move(QMouseEvent &event)
{
    if (!m_panning)
        return;
    const QPoint now = event.globalPosition().toPoint();
    // A move of 10 pixels right sends (-10, 0). m_from then advances, so each move sends only its
    // own step.
    emit m_canvas.panRequested(m_from - now);
    m_from = now;
}

void PanTool::release(QMouseEvent &)
{
    m_panning = false;
    m_canvas.setCursor(m_canvas.isSpaceHeld() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

} // namespace zor::gui
