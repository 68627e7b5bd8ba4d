#pragma once

#include "model/project.h"

#include <QImage>

#include <list>
#include <map>

namespace zor::gui {

// The background maps as the level canvas shows them: each definition's map drawn tile by tile
// at one zoom into a picture, made when it is first needed and kept until its definition, its
// cells or the zoom change, so that a redraw copies pictures instead of drawing every cell.
// Empty cells stay transparent. The pictures together stay under a memory cap; the least
// recently used goes first.
class MapPictureCache
{
public:
    static constexpr qint64 defaultCapacity = 512LL * 1024 * 1024;

    explicit MapPictureCache(qint64 capacity = defaultCapacity);

    // The map of definition `slot` at `zoom` for a placement whose position has the rounding
    // phases `phaseX`, `phaseY` (see scaledStart). Null when the map has no size.
    const QImage &map(int slot, const Tfon1 &definition, int zoom, int phaseX, int phaseY);

    // The definition's pictures are out of date (its tile set, grid or cells changed).
    void forget(int slot);
    // Every picture is (another zoom, other definitions or another project).
    void clear();

    qint64 bytes() const { return m_bytes; }
    int count() const { return int(m_entries.size()); }

private:
    struct Key
    {
        int slot = 0;
        int zoom = 0;
        int phaseX = 0;
        int phaseY = 0;

        auto operator<=>(const Key &) const = default;
    };
    struct Entry
    {
        Key key;
        QImage picture;
    };

    QImage render(int slot, const Tfon1 &definition, int zoom, int phaseX, int phaseY);
    const QImage &tileSet(int slot, const Tfon1 &definition);
    void dropLeastRecent();

    qint64 m_capacity;
    qint64 m_bytes = 0;
    std::list<Entry> m_entries; // the most recently used first
    std::map<Key, std::list<Entry>::iterator> m_index;
    std::map<int, QImage> m_tileSets; // by slot
};

} // namespace zor::gui
