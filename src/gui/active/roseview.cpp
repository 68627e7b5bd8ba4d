/*
 * Draws the eight-direction rose from the geometry in directionrose and turns a mouse release into
 * a picked direction with directionAtRosePoint. That function is given the current direction so
 * that it can keep it.
 */
#include "roseview.h"

#include "editing/directionrose.h"

#include <QMouseEvent>
#include <QPainter>

namespace zor::gui {

RoseView::RoseView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("imCourse");
    setFixedSize(roseSize, roseSize);
    setCursor(Qt::PointingHandCursor);
}

void RoseView::setDirection(int direction)
{
    // A repeated value skips the repaint.
    if (m_direction == direction)
        return;
    m_direction = direction;
    update();
}

void RoseView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int direction = 1; direction <= 8; ++direction) {
        const PixelRect marker = roseMarker(direction);
        painter.fillRect(marker.x, marker.y, marker.width, marker.height, Qt::black);
        // Each marker is a black frame one pixel wide, filled red for the chosen direction and
        // white otherwise.
        painter.fillRect(marker.x + 1, marker.y + 1, marker.width - 2, marker.height - 2,
                         direction == m_direction ? Qt::red : Qt::white);
    }
    const RosePoint centre = roseCentre();
    const RosePoint end = roseNeedleEnd(m_direction);
    painter.drawLine(centre.x, centre.y, end.x, end.y);
}

void RoseView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int picked = directionAtRosePoint(at.x(), at.y(), m_direction, width(), height());
    // The signal fires only on a change, and after setDirection, so direction() already returns
    // the new value to its receivers.
    if (picked != m_direction) {
        setDirection(picked);
        emit directionPicked(picked);
    }
}

} // namespace zor::gui
