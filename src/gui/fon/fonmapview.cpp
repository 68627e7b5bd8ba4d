/*
 * Draws and edits the cell map of one background definition as a widget sized to the map,
 * converting widget pixels to 1-based cells through a cell size scaled by the zoom. A press is
 * handled by the current tool: the brush starts a stroke that later moves continue, the bucket
 * fills at once, and the rectangle keeps a first corner until the release. The view never changes
 * cells itself but sends every edit to the document. m_button marks a drag in progress, and
 * m_corner is set only while a rectangle drag lasts. A zoom change resizes the widget and scrolls
 * the enclosing scroll area so that the anchor stays put.
 */
#include "fonmapview.h"

#include "editing/definitiondefaults.h"
#include "editing/maprendering.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zor::gui {
namespace {

// Fills the whole exposed area while no definition is shown.
const QColor outsideColour(0xa0, 0xa0, 0xa0);
// An alpha of 40 out of 255 keeps the lines faint over the tiles.
const QColor gridColour(0, 0, 0, 40);

} // namespace

FonMapView::FonMapView(ProjectDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName("DrawGrid2");
    // Clicked, the map takes the focus, so that the tools' letters reach the editor.
    setFocusPolicy(Qt::ClickFocus);
    // Qt skips clearing the exposed area before paintEvent, leaving paintEvent to cover it with
    // cells or outsideColour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const Tfon1 *FonMapView::map() const
{
    const Project &project = m_document.project();
    // Valid definitions are numbered from 1 to fonCount; 0 or any other number gives null, which
    // callers treat as nothing shown.
    if (m_object < 1 || m_object > project.fonCount)
        return nullptr;
    return &project.fonObjects[m_object];
}

void FonMapView::showMap(int object, const QImage &tiles)
{
    // Clearing m_button and m_corner ends any drag begun on the previous map, so its later moves
    // and release are ignored.
    m_object = object;
    m_tiles = tiles;
    m_button = Qt::NoButton;
    m_corner.reset();
    resizeToMap();
    update();
}

void FonMapView::repaintCells(const QRect &cells)
{
    if (cells.isEmpty())
        return;
    // Cell coordinates become pixels by uniting the first and last cells' rectangles: with
    // 32-pixel cells, columns 2 to 3 of row 1 give x 32, width 64, height 32.
    update(cellRect({cells.left(), cells.top()}).united(cellRect({cells.right(), cells.bottom()})));
}

QSize FonMapView::cellSize() const
{
    const Tfon1 *shown = map();
    const int width = shown ? tileWidth(*shown) : 0;
    const int height = shown ? tileHeight(*shown) : 0;
    // Without a tile set the cells still take the blank cell's size, so that they can be seen
    // and painted.
    const bool sized = width > 0 && height > 0;
    // Worked example: a 32-pixel tile at zoom 150 gives 48; a 2-pixel tile at zoom 25 gives 0 by
    // integer division, raised to 1 so that the divisions in setZoom never divide by zero.
    return {std::max(1, (sized ? width : blankCellSize) * m_zoom / 100),
            std::max(1, (sized ? height : blankCellSize) * m_zoom / 100)};
}

QPoint FonMapView::cellCentre(MapCell cell) const
{
    return cellRect(cell).center();
}

QRect FonMapView::cellRect(MapCell cell) const
{
    const QSize size = cellSize();
    // Cells count from 1, so column 1 starts at x 0.
    return {(cell.column - 1) * size.width(), (cell.row - 1) * size.height(), size.width(),
            size.height()};
}

MapCell FonMapView::cellAt(QPoint point) const
{
    const QSize size = cellSize();
    return cellAtPoint(point.x(), point.y(), size.width(), size.height());
}

void FonMapView::resizeToMap()
{
    const Tfon1 *shown = map();
    const QSize size = cellSize();
    // Counts beyond maxMapSize or below 0 in the record are clamped, and the widget never gets
    // smaller than 1 by 1 pixel.
    const int columns = shown ? std::clamp(shown->mapCols, 0, maxMapSize) : 0;
    const int rows = shown ? std::clamp(shown->mapRows, 0, maxMapSize) : 0;
    setFixedSize(std::max(1, columns * size.width()), std::max(1, rows * size.height()));
}

void FonMapView::setZoom(int zoom, QPoint anchor)
{
    // An out-of-range zoom is clamped; an unchanged one returns without a signal or a scroll.
    zoom = std::clamp(zoom, minZoom, maxZoom);
    if (zoom == m_zoom)
        return;
    // The anchor's place in the map, in cells, stays under the same point of the screen.
    const QSize before = cellSize();
    // The anchor in fractional cells, e.g. x 100 with 40-pixel cells gives 2.5.
    const double column = double(anchor.x()) / before.width();
    const double row = double(anchor.y()) / before.height();
    // Taken before the resize and the scrolling move this widget within its viewport.
    const QPoint inViewport = mapToParent(anchor);
    m_zoom = zoom;
    resizeToMap();
    const QSize after = cellSize();
    // The same fractional cell at the new size: 2.5 cells of 50 pixels gives 125.
    const QPoint moved(int(std::lround(column * after.width())),
                       int(std::lround(row * after.height())));
    // The scroll area that shows the map brings `moved` under the point of its viewport where
    // the anchor was.
    QWidget *viewport = parentWidget();
    // Outside a scroll area the zoom still changes, only without scrolling.
    if (auto *area =
            viewport ? qobject_cast<QAbstractScrollArea *>(viewport->parentWidget()) : nullptr) {
        // With the anchor 60 pixels into the viewport, scrolling to 125 − 60 = 65 keeps it under
        // the pointer; the scroll bar clamps the value, so near the map's edges the anchor can
        // drift.
        area->horizontalScrollBar()->setValue(moved.x() - inViewport.x());
        area->verticalScrollBar()->setValue(moved.y() - inViewport.y());
    }
    emit zoomChanged(m_zoom);
    update();
}

void FonMapView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const Tfon1 *shown = map();
    if (!shown) {
        painter.fillRect(event->rect(), outsideColour);
        return;
    }
    const QRect exposed = event->rect();
    // cellAt can return cells beyond the map at the exposed rectangle's edges, so the loops below
    // clip to rows and columns from 1 up to the map's counts.
    const MapCell first = cellAt(exposed.topLeft());
    const MapCell last = cellAt(exposed.bottomRight());
    const QSize size = cellSize();
    for (int row = std::max(first.row, 1); row <= std::min(last.row, shown->mapRows); ++row)
        for (int column = std::max(first.column, 1);
             column <= std::min(last.column, shown->mapCols); ++column)
            drawCell(painter, *shown, {column, row});
    // Grid lines once the cells are large enough to tell apart.
    if (size.width() >= 8 && size.height() >= 8) {
        painter.setPen(gridColour);
        for (int column = std::max(first.column, 1); column <= last.column; ++column) {
            // Each line runs along a cell's last pixel column: with 32-pixel cells, column 1 gives
            // x 31.
            const int x = column * size.width() - 1;
            painter.drawLine(x, exposed.top(), x, exposed.bottom());
        }
        for (int row = std::max(first.row, 1); row <= last.row; ++row) {
            const int y = row * size.height() - 1;
            painter.drawLine(exposed.left(), y, exposed.right(), y);
        }
    }
    if (m_corner) {
        const QRect from = cellRect(*m_corner);
        const QRect to = cellRect(m_opposite);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(QColor(0x33, 0x66, 0xcc, 60));
        // Shrinking by one pixel keeps the one-pixel outline inside the last cell, since drawRect
        // draws one pixel past the rectangle's right and bottom edges.
        painter.drawRect(from.united(to).adjusted(0, 0, -1, -1));
    }
}

void FonMapView::drawCell(QPainter &painter, const Tfon1 &map, MapCell cell) const
{
    const QRect target = cellRect(cell);
    // Cells are indexed row first, both from 1.
    const int tile = map.cells[cell.row][cell.column];
    // A tile number beyond the tile set's grid is drawn as a crossed cell, so it stays visible on
    // the map.
    if (isMissingTile(map, tile)) {
        painter.fillRect(target, toQColor(missingTileColour));
        painter.setPen(toQColor(missingTileCrossColour));
        painter.drawLine(target.topLeft(), target.bottomRight());
        painter.drawLine(target.topRight(), target.bottomLeft());
        return;
    }
    // The empty colour goes down first, so tile 0, transparent tile pixels and a missing image all
    // show it.
    painter.fillRect(target, toQColor(emptyCellColour));
    const PixelRect source = tileRect(map, tile);
    if (tile > 0 && !m_tiles.isNull() && source.width > 0)
        painter.drawImage(target, m_tiles, QRect(source.x, source.y, source.width, source.height));
}

int FonMapView::tileFor(Qt::MouseButton button) const
{
    // Any button other than the left one puts 0, the empty cell.
    return button == Qt::LeftButton ? m_currentTile : 0;
}

void FonMapView::mousePressEvent(QMouseEvent *event)
{
    const Tfon1 *shown = map();
    const MapCell cell = cellAt(event->position().toPoint());
    // Presses off the map are ignored, as is a second button pressed while a drag is held.
    if (!shown || !isOnMap(*shown, cell) || m_button != Qt::NoButton)
        return;
    // Ctrl makes any tool act as the eyedropper for this press only.
    if (m_tool == MapTool::Eyedropper || event->modifiers().testFlag(Qt::ControlModifier)) {
        // A number that names no tile (the tile grid was made smaller) is not taken: the brush
        // would spread cells that show no tile.
        const int tile = shown->cells[cell.row][cell.column];
        if (!isMissingTile(*shown, tile))
            emit tilePicked(tile);
        return;
    }
    const int tile = tileFor(event->button());
    switch (m_tool) {
    case MapTool::Brush:
        m_button = event->button();
        // Every cell painted until the release shares this gesture number.
        m_stroke = m_document.nextGesture();
        m_last = event->position().toPoint();
        // The pressed cell is painted at once, so a click without moving still paints it.
        m_document.paintCell(m_object, cell.row, cell.column, tile, m_stroke);
        break;
    case MapTool::Bucket:
        // The bucket sets no m_button, so the moves and the release after it are ignored.
        m_document.fillRegion(m_object, cell, tile);
        break;
    case MapTool::Rectangle:
        m_button = event->button();
        m_corner = cell;
        m_opposite = cell;
        update(cellRect(cell));
        break;
    case MapTool::Eyedropper:
        break;
    }
}

void FonMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_button == Qt::NoButton || !map())
        return;
    const QPoint point = event->position().toPoint();
    if (m_corner) {
        const QRect before = cellRect(*m_corner).united(cellRect(m_opposite));
        const MapCell cell = cellAt(point);
        // The opposite corner is clamped to the map, so the selection stays on it even when the
        // pointer leaves.
        m_opposite = {std::clamp(cell.column, 1, map()->mapCols),
                      std::clamp(cell.row, 1, map()->mapRows)};
        // Repainting the union of the old and new rectangles also erases the old outline when the
        // selection shrinks.
        update(before.united(cellRect(*m_corner).united(cellRect(m_opposite))));
        return;
    }
    const QSize size = cellSize();
    const int tile = tileFor(m_button);
    // Every cell along the segment between the last sample and this one is painted, so a fast move
    // leaves no gaps.
    for (const MapCell &cell :
         cellsAlongLine(m_last.x(), m_last.y(), point.x(), point.y(), size.width(), size.height()))
        if (isOnMap(*map(), cell))
            m_document.paintCell(m_object, cell.row, cell.column, tile, m_stroke);
    m_last = point;
}

void FonMapView::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the button that began the drag ends it; with no drag m_button is NoButton and never
    // matches a released button.
    if (event->button() != m_button)
        return;
    if (m_corner) {
        const QRect shownBefore = cellRect(*m_corner).united(cellRect(m_opposite));
        const MapCell corner = *m_corner;
        // m_corner is cleared before the fill, so any repaint the fill causes no longer shows the
        // outline.
        m_corner.reset();
        update(shownBefore);
        // m_button is still set here, so tileFor picks the tile for the button that began the
        // drag.
        m_document.fillRectangle(m_object, corner, m_opposite, tileFor(m_button));
    }
    m_button = Qt::NoButton;
}

void FonMapView::wheelEvent(QWheelEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ignoring the event lets the scroll area scroll instead.
        event->ignore();
        return;
    }
    // One notch is 120 units; finer deltas below that give 0 notches and no zoom.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    // From zoom 100, one notch up gives 125, one notch down 80, two up 156.
    const double factor = std::pow(1.25, notches);
    setZoom(int(std::lround(m_zoom * factor)), event->position().toPoint());
}

} // namespace zor::gui
