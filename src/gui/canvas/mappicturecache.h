#pragma once

#include "model/project.h"

#include <QImage>
#include <QRect>

#include <list>
#include <map>

class QPainter;

namespace zor::gui {

// The background maps as the level canvas shows them. Each definition's map, drawn tile by
// tile at one zoom, is kept as square pieces of picture, each made when a redraw first needs
// it and kept until its definition, its cells or the zoom change; a redraw copies the pieces
// that the exposed area needs, so that its cost follows the area and not the number of cells.
// Empty cells stay transparent. The pieces together stay under a memory cap; the least
// recently used go first.
class MapPictureCache
{
public:
    static constexpr qint64 defaultCapacity = 512LL * 1024 * 1024;
    // The side of a piece, in canvas pixels.
    static constexpr int pieceSide = 256;

    explicit MapPictureCache(qint64 capacity = defaultCapacity);

    // Draws the part inside `clip` (canvas pixels) of definition `slot`'s map placed at level
    // position (x, y), at `zoom`, cell edges rounded as levelToCanvas rounds them.
    void draw(QPainter &painter, const QRect &clip, int slot, const Tfon1 &definition, int x, int y,
              int zoom);

    // The definition's pictures are out of date (its tile set, grid or cells changed).
    void forget(int slot);
    // Every picture is (another zoom, other definitions or another project).
    void clear();

    qint64 bytes() const { return m_bytes; }
    int count() const { return int(m_entries.size()); }

private:
    // A piece of the map of `slot` at `zoom` whose placement has the rounding phases
    // `phaseX`, `phaseY` (see scaledStart); `column`, `row` count pieces from the map picture's
    // top left.
    struct Key
    {
        int slot = 0;
        int zoom = 0;
        int phaseX = 0;
        int phaseY = 0;
        int column = 0;
        int row = 0;

        auto operator<=>(const Key &) const = default;
    };
    struct Entry
    {
        Key key;
        QImage picture;
    };

    const QImage &piece(const Key &key, const Tfon1 &definition);
    QImage render(const Key &key, const Tfon1 &definition);
    const QImage &tileSet(int slot, const Tfon1 &definition);
    void dropLeastRecent();

    qint64 m_capacity;
    qint64 m_bytes = 0;
    std::list<Entry> m_entries; // the most recently used first
    std::map<Key, std::list<Entry>::iterator> m_index;
    std::map<int, QImage> m_tileSets; // by slot
};

} // namespace zor::gui
