#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QPainter;

namespace zor {
struct Trajectory;
}

namespace zor::gui {

class ProjectDocument;

// The level canvas's trajectory mode: while it is active the canvas draws the chosen
// trajectory of the current level over the level and hands its mouse presses here, which add
// and move the trajectory's points. The trajectory panel and the canvas's trajectory button
// switch it; the canvas knows nothing else of trajectories.
class TrajectoryOverlay : public QObject
{
    Q_OBJECT

public:
    explicit TrajectoryOverlay(ProjectDocument &document, QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);

    // The trajectory being edited, 1..10 (the numbers the game uses); 1 at first.
    int pathSlot() const { return m_pathSlot; }
    // Chooses a trajectory (kept within 1..10) and enters the trajectory mode.
    void setPathSlot(int path);
    // The level whose trajectory is edited: the current level, 0 while none is open.
    int level() const;
    // The trajectory being edited; null while no level is open.
    const Trajectory *trajectory() const;

    // Draws the trajectory in canvas pixels at the document's zoom; `exposed` is the part of
    // the canvas being repainted.
    void paint(QPainter &painter, const QRect &exposed) const;
    // The pointer on the canvas in trajectory mode, in canvas pixels.
    void press(const QPoint &canvasPoint, Qt::MouseButton button);
    void move(const QPoint &canvasPoint);
    void release(const QPoint &canvasPoint);

    // What the overlay draws for the whole trajectory and, for one point, its square, its
    // label and the arrows that start or end there (canvas pixels).
    QRect drawnExtent() const;
    QRect pointExtent(int point) const;

signals:
    void activeChanged(bool active);
    // The canvas repaints this rectangle (canvas pixels).
    void repaintNeeded(const QRect &canvasRect);
    // A short note for the status bar.
    void statusMessage(const QString &text);
    void pathSlotChanged(int path);

private:
    // Repaints what was drawn last and what is to be drawn now.
    void refreshShown();
    void endDrag();
    void notePosition(int point);

    ProjectDocument &m_document;
    bool m_active = false;
    int m_pathSlot = 1;
    // The point being dragged (0 = none), the drag's number for the document, and where in the
    // point's square it was grabbed.
    int m_dragPoint = 0;
    int m_drag = 0;
    QPoint m_grabOffset;
    QRect m_shown;
};

} // namespace zor::gui
