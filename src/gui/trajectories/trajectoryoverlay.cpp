/*
 * Draws the edited trajectory of the current level over the canvas, with links as arrows, points
 * as squares and point numbers as labels. It also turns pointer presses and drags into document
 * edits. m_shown holds the canvas rectangle drawn last, so each change emits repaintNeeded for the
 * union of the old and new drawing. The call order is press, then move, then release. m_dragPoint
 * is non-zero only between a press on an existing point and the end of that drag, and each move
 * uses the grab offset and gesture value recorded by that press.
 */
#include "trajectoryoverlay.h"

#include "base/error.h"
#include "base/messages.h"
#include "editing/canvasgeometry.h"
#include "editing/pathgeometry.h"
#include "gui/document/projectdocument.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace zor::gui {
namespace {

const QColor squareFill(25, 0, 255);
const QColor squareOutline(100, 200, 150);
const QColor labelColour(0, 255, 0);
const QColor linkColour(25, 0, 255);
constexpr int labelPointSize = 12;

QRect toQRect(const CanvasRect &box)
{
    // CanvasRect's right and bottom lie outside the box, while QRect's corner form includes them.
    // For example, left 10 and right 20 give a QRect 10 pixels wide.
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

QFont labelFont()
{
    QFont font;
    font.setPointSize(labelPointSize);
    return font;
}

// Painting and extent checks both use this same rectangle, so the repaint always covers the whole
// number's text.
QRect labelRect(const PathPoint &point, int number, int zoom)
{
    const CanvasPoint origin = pathLabelOrigin(point, zoom);
    return QRect(QPoint(origin.x, origin.y),
                 QFontMetrics(labelFont()).size(Qt::TextSingleLine, QString::number(number)));
}

// Points are numbered from 1 to this count in every loop, and the clamp keeps a stored count
// inside the points array.
int pointsOf(const Trajectory &path)
{
    return std::clamp(path.pointCount, 0, maxPoints);
}

} // namespace

TrajectoryOverlay::TrajectoryOverlay(ProjectDocument &document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
    connect(&m_document, &ProjectDocument::placementsChanged, this, [this](int changed) {
        // A drag repaints only what it moves.
        if (changed == level() && m_dragPoint == 0)
            refreshShown();
    });
    // A drag cannot continue across a change of level, project or zoom, because its point number
    // and canvas offset refer to what was shown before.
    const auto startOver = [this] {
        endDrag();
        refreshShown();
    };
    connect(&m_document, &ProjectDocument::currentLevelChanged, this, startOver);
    connect(&m_document, &ProjectDocument::projectReplaced, this, startOver);
    connect(&m_document, &ProjectDocument::zoomChanged, this, startOver);
}

void TrajectoryOverlay::setActive(bool active)
{
    // Repeat calls return early, so activeChanged is only emitted on a real change.
    if (active == m_active)
        return;
    m_active = active;
    endDrag();
    // When the overlay is switched off, drawnExtent is empty, so the repaint covers just the
    // rectangle drawn last and erases it.
    refreshShown();
    emit activeChanged(active);
}

void TrajectoryOverlay::setPathSlot(int path)
{
    // The slot is held to firstEditedPath…lastEditedPath before it is compared, so an out-of-range
    // value acts as the nearest end.
    path = std::clamp(path, firstEditedPath, lastEditedPath);
    if (path != m_pathSlot) {
        endDrag();
        m_pathSlot = path;
        refreshShown();
        emit pathSlotChanged(path);
    }
    // Every slot choice, even of the slot already set, turns trajectory mode on.
    setActive(true);
}

int TrajectoryOverlay::level() const
{
    const Project &project = m_document.project();
    const int current = m_document.currentLevel();
    // 0 stands for "no level" throughout the overlay, here when the current level is outside
    // 1…levelCount.
    return current >= 1 && current <= project.levelCount ? current : 0;
}

const Trajectory *TrajectoryOverlay::trajectory() const
{
    const int shown = level();
    // Trajectories are stored by level, then by slot; none exists for level 0.
    return shown ? &m_document.project().paths[shown][m_pathSlot] : nullptr;
}

void TrajectoryOverlay::paint(QPainter &painter, const QRect &exposed) const
{
    const Trajectory *path = trajectory();
    if (!m_active || !path)
        return;
    const int zoom = m_document.zoom();
    // save and restore keep the pen, brush, font and hints from reaching later painting on the
    // canvas.
    painter.save();
    // The links first, so that the squares cover their ends.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(linkColour, 1));
    painter.setBrush(linkColour);
    for (const PathLink &link : pathLinks(*path)) {
        const std::optional<LinkArrow> arrow =
            linkArrow(path->points[link.from], path->points[link.to], zoom);
        // Links for which linkArrow gives nothing, and arrows outside the exposed area, are
        // skipped.
        if (!arrow || !toQRect(arrowBounds(*arrow)).intersects(exposed))
            continue;
        const QPointF tip(arrow->tipX, arrow->tipY);
        painter.drawLine(QPointF(arrow->tailX, arrow->tailY), tip);
        painter.drawPolygon(
            QPolygonF{tip, {arrow->leftX, arrow->leftY}, {arrow->rightX, arrow->rightY}});
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(squareOutline);
    painter.setBrush(squareFill);
    for (int point = 1; point <= pointsOf(*path); ++point) {
        const QRect square = toQRect(pathPointSquare(path->points[point], zoom));
        if (square.intersects(exposed))
            painter.drawRect(square.adjusted(0, 0, -1, -1));
    }
    painter.setFont(labelFont());
    painter.setPen(labelColour);
    // Labels are drawn last, so the numbers stay above the squares.
    for (int point = 1; point <= pointsOf(*path); ++point) {
        const QRect label = labelRect(path->points[point], point, zoom);
        if (label.intersects(exposed))
            painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, QString::number(point));
    }
    painter.restore();
}

QRect TrajectoryOverlay::pointExtent(int point) const
{
    const Trajectory *path = trajectory();
    // An empty rectangle is returned for a missing trajectory or a point outside 1…count.
    if (!path || point < 1 || point > pointsOf(*path))
        return {};
    const int zoom = m_document.zoom();
    QRect extent = toQRect(pathPointSquare(path->points[point], zoom))
                       .united(labelRect(path->points[point], point, zoom));
    // Moving a point moves every arrow that starts or ends at it, so those arrows count toward its
    // extent.
    for (const PathLink &link : pathLinks(*path)) {
        if (link.from != point && link.to != point)
            continue;
        if (const std::optional<LinkArrow> arrow =
                linkArrow(path->points[link.from], path->points[link.to], zoom))
            extent = extent.united(toQRect(arrowBounds(*arrow)));
    }
    return extent;
}

QRect TrajectoryOverlay::drawnExtent() const
{
    const Trajectory *path = trajectory();
    if (!m_active || !path)
        return {};
    // The rectangle starts null, and uniting a null QRect with another rectangle gives that
    // rectangle.
    QRect extent;
    for (int point = 1; point <= pointsOf(*path); ++point)
        extent = extent.united(pointExtent(point));
    return extent;
}

void TrajectoryOverlay::refreshShown()
{
    const QRect now = drawnExtent();
    // The union covers both erasing the old drawing and painting the new one.
    const QRect dirty = m_shown.united(now);
    m_shown = now;
    if (!dirty.isEmpty())
        emit repaintNeeded(dirty);
}

void TrajectoryOverlay::press(const QPoint &canvasPoint, Qt::MouseButton)
{
    const Trajectory *path = trajectory();
    if (!m_active || !path)
        return;
    const int zoom = m_document.zoom();
    // A non-zero result is the number of the point under the pointer, and it starts a drag.
    if (const int hit = pathPointAt(*path, canvasPoint.x(), canvasPoint.y(), zoom)) {
        const PathPoint &grabbed = path->points[hit];
        m_dragPoint = hit;
        // The same gesture value is passed with every move of this drag.
        m_drag = m_document.nextGesture();
        // The pointer's offset from the point is kept so the point does not jump to the pointer.
        // For example, a press at (105,52) on a point at (100,50) gives an offset of (5,2), so
        // moving to (120,60) puts the point at (115,58).
        m_grabOffset =
            canvasPoint - QPoint(levelToCanvas(grabbed.x, zoom), levelToCanvas(grabbed.y, zoom));
        notePosition(hit);
        return;
    }
    // If the document refuses the new point with an Error, its text goes to the status bar and the
    // trajectory is unchanged.
    try {
        m_document.addPathPoint(level(), m_pathSlot, canvasToLevel(canvasPoint.x(), zoom),
                                canvasToLevel(canvasPoint.y(), zoom));
        // The new point is noted as the last point of the trajectory.
        notePosition(path->pointCount);
    } catch (const Error &refused) {
        emit statusMessage(QString::fromStdString(refused.what()));
    }
}

void TrajectoryOverlay::move(const QPoint &canvasPoint)
{
    // Moves that follow a press on empty canvas, or that come with no press at all, do nothing.
    if (m_dragPoint == 0)
        return;
    const int zoom = m_document.zoom();
    const QPoint at = canvasPoint - m_grabOffset;
    // The extents before and after the move limit the repaint to what the drag touched. m_shown is
    // renewed as well, so a later refreshShown starts from the right rectangle.
    const QRect before = pointExtent(m_dragPoint);
    m_document.movePathPoint(level(), m_pathSlot, m_dragPoint, canvasToLevel(at.x(), zoom),
                             canvasToLevel(at.y(), zoom), m_drag);
    const QRect after = pointExtent(m_dragPoint);
    m_shown = drawnExtent();
    if (before != after)
        emit repaintNeeded(before.united(after));
    notePosition(m_dragPoint);
}

void TrajectoryOverlay::release(const QPoint &)
{
    endDrag();
}

void TrajectoryOverlay::endDrag()
{
    // Only the point is cleared; the next press on a point sets a new gesture value.
    m_dragPoint = 0;
}

void TrajectoryOverlay::notePosition(int point)
{
    // Callers pass a point of the shown trajectory, so trajectory() is not null here.
    const PathPoint &at = trajectory()->points[point];
    emit statusMessage(
        QString::fromStdString(message(Msg::PathPointPosition, m_pathSlot, point, at.x, at.y)));
}

} // namespace zor::gui
