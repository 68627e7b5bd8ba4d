#include "trajectoryoverlay.h"

#include "gui/document/projectdocument.h"

namespace zor::gui {

TrajectoryOverlay::TrajectoryOverlay(ProjectDocument &document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{}

void TrajectoryOverlay::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void TrajectoryOverlay::paint(QPainter &, const QRect &) const {}

void TrajectoryOverlay::press(const QPoint &, Qt::MouseButton) {}

void TrajectoryOverlay::move(const QPoint &) {}

void TrajectoryOverlay::release(const QPoint &) {}

} // namespace zor::gui
