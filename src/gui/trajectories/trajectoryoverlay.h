#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QPainter;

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

    // Draws the trajectory in canvas pixels at the document's zoom; `exposed` is the part of
    // the canvas being repainted.
    void paint(QPainter &painter, const QRect &exposed) const;
    // The pointer on the canvas in trajectory mode, in canvas pixels.
    void press(const QPoint &canvasPoint, Qt::MouseButton button);
    void move(const QPoint &canvasPoint);
    void release(const QPoint &canvasPoint);

signals:
    void activeChanged(bool active);
    // The canvas repaints this rectangle (canvas pixels).
    void repaintNeeded(const QRect &canvasRect);
    // A short note for the status bar.
    void statusMessage(const QString &text);

private:
    ProjectDocument &m_document;
    bool m_active = false;
};

} // namespace zor::gui
