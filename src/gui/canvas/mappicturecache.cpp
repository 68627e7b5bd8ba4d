#include "mappicturecache.h"

#include "editing/canvasgeometry.h"
#include "editing/definitiondefaults.h"
#include "editing/maprendering.h"
#include "gui/shell/qtbridge.h"

#include <QPainter>

#include <algorithm>

namespace zor::gui {

MapPictureCache::MapPictureCache(qint64 capacity)
    : m_capacity(capacity)
{}

const QImage &MapPictureCache::map(int slot, const Tfon1 &definition, int zoom, int phaseX,
                                   int phaseY)
{
    const Key key{slot, zoom, phaseX, phaseY};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->picture;
    }
    QImage picture = render(slot, definition, zoom, phaseX, phaseY);
    m_bytes += picture.sizeInBytes();
    m_entries.push_front({key, std::move(picture)});
    m_index[key] = m_entries.begin();
    // The picture just made stays even when it alone passes the cap.
    while (m_bytes > m_capacity && m_entries.size() > 1)
        dropLeastRecent();
    return m_entries.front().picture;
}

void MapPictureCache::dropLeastRecent()
{
    const Entry &last = m_entries.back();
    m_bytes -= last.picture.sizeInBytes();
    m_index.erase(last.key);
    m_entries.pop_back();
}

void MapPictureCache::forget(int slot)
{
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

QImage MapPictureCache::render(int slot, const Tfon1 &definition, int zoom, int phaseX, int phaseY)
{
    const int columns = std::clamp(definition.mapCols, 0, maxMapSize);
    const int rows = std::clamp(definition.mapRows, 0, maxMapSize);
    const int width = tileWidth(definition);
    const int height = tileHeight(definition);
    const int pictureWidth = scaledDistance(phaseX, columns * width, zoom);
    const int pictureHeight = scaledDistance(phaseY, rows * height, zoom);
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    QImage picture(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    picture.fill(Qt::transparent);
    const QImage &tiles = tileSet(slot, definition);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 1; row <= rows; ++row) {
        const int top = scaledDistance(phaseY, (row - 1) * height, zoom);
        const int bottom = scaledDistance(phaseY, row * height, zoom);
        for (int column = 1; column <= columns; ++column) {
            // Empty cells show what lies under the map; numbers that name no tile, as a damaged
            // or cut-down tile set leaves them, draw nothing as in the game.
            const int tile = definition.cells[row][column];
            if (tile == 0 || isMissingTile(definition, tile))
                continue;
            const PixelRect source = tileRect(definition, tile);
            const int left = scaledDistance(phaseX, (column - 1) * width, zoom);
            const int right = scaledDistance(phaseX, column * width, zoom);
            painter.drawImage(QRect(left, top, right - left, bottom - top), tiles,
                              QRect(source.x, source.y, source.width, source.height));
        }
    }
    return picture;
}

} // namespace zor::gui
