/*
 * Turns each background definition's tile map into square picture pieces, kept per zoom and
 * rounding phase, and copies the parts that a redraw exposes. draw finds the pieces that cover the
 * clip and asks piece for each one. piece serves it from a least-recently-used list, or has render
 * build it from the definition's tile set, which tileSet converts once per slot. Eviction, forget
 * and clear update m_entries, m_index and m_bytes together.
 */
#include "mappicturecache.h"

#include "editing/canvasgeometry.h"
#include "editing/definitiondefaults.h"
#include "editing/maprendering.h"
#include "gui/common/qtbridge.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace zor::gui {
namespace {

// A negative count shows no columns, and one above maxMapSize is cut to it.
int shownColumns(const Tfon1 &definition)
{
    return std::clamp(definition.mapCols, 0, maxMapSize);
}

int shownRows(const Tfon1 &definition)
{
    return std::clamp(definition.mapRows, 0, maxMapSize);
}

// Where the cell edges fall in the map picture: edge i (from 0) of cells `size` level pixels
// wide.
std::vector<int> cellEdges(int count, int size, int phase, int zoom)
{
    // Edge i comes from the whole distance i*size, not from a sum of rounded widths, so rounding
    // does not add up along the map and neighbouring cells share one edge.
    std::vector<int> edges(count + 1);
    for (int i = 0; i <= count; ++i)
        edges[i] = scaledDistance(phase, i * size, zoom);
    return edges;
}

// The source pixel, of a tile `size` pixels wide, that the nearest-neighbour scaling shows at
// `offset` into a cell `span` pixels wide.
int sourceOffset(int offset, int size, int span)
{
    // Samples the tile at the centre of each target pixel, in 64 bits. With size 16 and span 32,
    // offsets 0 and 31 give 0 and 15. With span 8, offset 0 gives 1 and offset 7 gives 15.
    return int((2LL * offset + 1) * size / (2LL * span));
}

} // namespace

MapPictureCache::MapPictureCache(qint64 capacity)
    : m_capacity(capacity)
{}

void MapPictureCache::draw(QPainter &painter, const QRect &clip, int slot, const Tfon1 &definition,
                           int x, int y, int zoom)
{
    // The pieces are keyed by phase and not by position, so the same definition placed where the
    // phases match reuses them.
    const ScaledStart left = scaledStart(x, zoom);
    const ScaledStart top = scaledStart(y, zoom);
    const QPoint origin(left.origin, top.origin);
    const QRect picture(
        origin,
        QSize(scaledDistance(left.phase, shownColumns(definition) * tileWidth(definition), zoom),
              scaledDistance(top.phase, shownRows(definition) * tileHeight(definition), zoom)));
    // shown is in picture coordinates and never lies left of or above (0,0), so the divisions
    // below give piece indices.
    const QRect shown = (picture & clip).translated(-origin);
    if (shown.isEmpty())
        return;
    // For shown x from 300 to 700, this visits piece columns 1 and 2.
    for (int row = shown.top() / pieceSide; row <= shown.bottom() / pieceSide; ++row) {
        for (int column = shown.left() / pieceSide; column <= shown.right() / pieceSide; ++column) {
            const QPoint corner(column * pieceSide, row * pieceSide);
            const QRect part = shown & QRect(corner, QSize(pieceSide, pieceSide));
            const QImage &image =
                piece({slot, zoom, left.phase, top.phase, column, row}, definition);
            painter.drawImage(part.translated(origin), image, part.translated(-corner));
        }
    }
}

const QImage &MapPictureCache::piece(const Key &key, const Tfon1 &definition)
{
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->picture;
    }
    QImage picture = render(key, definition);
    m_bytes += picture.sizeInBytes();
    m_entries.push_front({key, std::move(picture)});
    m_index[key] = m_entries.begin();
    // The piece just made stays even when it alone passes the cap.
    while (m_bytes > m_capacity && m_entries.size() > 1)
        dropLeastRecent();
    // Eviction only pops the back while another entry remains, so the front is still the new
    // piece.
    return m_entries.front().picture;
}

void MapPictureCache::dropLeastRecent()
{
    const Entry &last = m_entries.back();
    m_bytes -= last.picture.sizeInBytes();
    // last refers into the list, so the index entry is erased before the element is destroyed.
    m_index.erase(last.key);
    m_entries.pop_back();
}

void MapPictureCache::forget(int slot)
{
    // The converted tile set goes as well, so a changed tile picture is converted again.
    m_tileSets.erase(slot);
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->key.slot != slot) {
            ++entry;
            continue;
        }
        m_bytes -= entry->picture.sizeInBytes();
        m_index.erase(entry->key);
        entry = m_entries.erase(entry);
    }
}

void MapPictureCache::clear()
{
    m_entries.clear();
    m_index.clear();
    m_tileSets.clear();
    m_bytes = 0;
}

const QImage &MapPictureCache::tileSet(int slot, const Tfon1 &definition)
{
    auto found = m_tileSets.find(slot);
    if (found == m_tileSets.end())
        found = m_tileSets.emplace(slot, toQImage(definition.tilesPicture)).first;
    return found->second;
}

QImage MapPictureCache::render(const Key &key, const Tfon1 &definition)
{
    const int width = tileWidth(definition);
    const int height = tileHeight(definition);
    const std::vector<int> columnEdges =
        cellEdges(shownColumns(definition), width, key.phaseX, key.zoom);
    const std::vector<int> rowEdges =
        cellEdges(shownRows(definition), height, key.phaseY, key.zoom);
    // The pieces at the right and bottom edges of the map can be smaller than pieceSide.
    const QRect area = QRect(key.column * pieceSide, key.row * pieceSide, pieceSide, pieceSide) &
                       QRect(0, 0, columnEdges.back(), rowEdges.back());
    // A piece past the map, or one that cannot be allocated, is a null image of zero bytes, which
    // piece still caches.
    if (area.isEmpty())
        return {};
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    picture.fill(Qt::transparent);
    // The tile set is opaque RGB32, whose pixels are valid premultiplied ones.
    const QImage &tiles = tileSet(key.slot, definition);
    for (int row = 1; row < int(rowEdges.size()); ++row) {
        const int top = std::max(rowEdges[row - 1], area.top());
        // QRect's bottom is inclusive, hence the +1. Rows outside the piece give top >= bottom and
        // skip their columns.
        const int bottom = std::min(rowEdges[row], area.bottom() + 1);
        for (int column = 1; column < int(columnEdges.size()) && top < bottom; ++column) {
            const int left = std::max(columnEdges[column - 1], area.left());
            const int right = std::min(columnEdges[column], area.right() + 1);
            // Empty cells show what lies under the map; numbers that name no tile, as a damaged
            // or cut-down tile set leaves them, draw nothing as in the game.
            const int tile = definition.cells[row][column];
            if (left >= right || tile == 0 || isMissingTile(definition, tile))
                continue;
            const PixelRect source = tileRect(definition, tile);
            const int spanX = columnEdges[column] - columnEdges[column - 1];
            const int spanY = rowEdges[row] - rowEdges[row - 1];
            for (int py = top; py < bottom; ++py) {
                // Offsets count from the cell's own edge. A source row past the tile set ends the
                // cell, and a source column past it leaves that pixel transparent.
                const int sy = source.y + sourceOffset(py - rowEdges[row - 1], height, spanY);
                if (sy >= tiles.height())
                    break;
                const auto *from = reinterpret_cast<const QRgb *>(tiles.constScanLine(sy));
                auto *to = reinterpret_cast<QRgb *>(picture.scanLine(py - area.top()));
                for (int px = left; px < right; ++px) {
                    const int sx =
                        source.x + sourceOffset(px - columnEdges[column - 1], width, spanX);
                    if (sx < tiles.width())
                        to[px - area.left()] = from[sx];
                }
            }
        }
    }
    return picture;
}

} // namespace zor::gui
