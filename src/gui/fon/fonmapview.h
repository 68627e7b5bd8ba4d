#pragma once

#include "editing/tilepainting.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace zor::gui {

class ProjectDocument;

// What a press on the map does.
enum class MapTool
{
    Brush,
    Bucket,
    Rectangle,
    Eyedropper
};

// The map of one background object, drawn cell by cell from its tile set at a zoom. The left
// button puts the current tile, the other buttons empty cells: the brush paints every cell the
// pointer passes while a button is held, the bucket fills the region of equal cells, the
// rectangle fills the cells between the press and the release; each is one undo step. The
// eyedropper (or Ctrl with any tool) picks the tile under the pointer. Ctrl+wheel zooms,
// keeping the point under the pointer in place.
class FonMapView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minZoom = 25;
    static constexpr int maxZoom = 800;
    // The size of a cell while there is no tile set to give cells a size.
    static constexpr int blankCellSize = 25;

    FonMapView(ProjectDocument &document, QWidget *parent = nullptr);

    // Shows definition `object` (0: none) with `tiles` as its tile set's image.
    void showMap(int object, const QImage &tiles);
    // Repaints the cells of a rectangle (columns x, rows y, from 1).
    void repaintCells(const QRect &cells);

    int zoom() const { return m_zoom; }
    // Zooms keeping the map point under `anchor` (a point of this widget) where it is.
    void setZoom(int zoom, QPoint anchor);
    // The cell size on screen.
    QSize cellSize() const;
    // The centre of a cell on screen, for a pointer to press on.
    QPoint cellCentre(MapCell cell) const;

    MapTool tool() const { return m_tool; }
    void setTool(MapTool tool) { m_tool = tool; }
    // The tile the left button puts.
    int currentTile() const { return m_currentTile; }
    void setCurrentTile(int tile) { m_currentTile = tile; }

signals:
    // The eyedropper picked the number of a cell.
    void tilePicked(int tile);
    void zoomChanged(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    const Tfon1 *map() const;
    MapCell cellAt(QPoint point) const;
    QRect cellRect(MapCell cell) const;
    int tileFor(Qt::MouseButton button) const;
    void drawCell(QPainter &painter, const Tfon1 &map, MapCell cell) const;
    void resizeToMap();

    ProjectDocument &m_document;
    int m_object = 0;
    QImage m_tiles;
    int m_zoom = 100;
    MapTool m_tool = MapTool::Brush;
    int m_currentTile = 0;
    // The press being dragged: its button, its stroke number and where the pointer was last.
    Qt::MouseButton m_button = Qt::NoButton;
    int m_stroke = 0;
    QPoint m_last;
    std::optional<MapCell> m_corner; // the rectangle tool's first corner
    MapCell m_opposite;
};

} // namespace zor::gui
