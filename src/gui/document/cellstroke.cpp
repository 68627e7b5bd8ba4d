/*
 * Keeps one undo step for tiles painted on a background map. The constructor indexes the changes
 * by cell, and mergeWith folds in later commands with the same object and stroke. Both redo and
 * undo go through put, which writes the tiles, brings the map picture up to date and tells the
 * document which cells and which definition changed. m_done separates the first redo, which only
 * announces, from later ones that write.
 */
#include "cellstroke.h"

#include "editing/maprendering.h"
#include "projectdocument.h"
#include "undomergeid.h"

#include <QRect>

#include <vector>

namespace zor::gui {
CellStroke::CellStroke(ProjectDocument &document, const QString &text, int object, int stroke,
                       const CellChanges &changes, std::optional<MapPicture> pictureBefore)
    : QUndoCommand(text)
    , m_document(document)
    , m_object(object)
    , m_stroke(stroke)
    , m_pictureBefore(std::move(pictureBefore))
{
    // A cell listed twice keeps its last before and after.
    for (const CellChange &change : changes)
        m_cells[{change.cell.row, change.cell.column}] = {change.before, change.after};
}

int CellStroke::id() const
{
    return int(UndoMergeId::CellStroke);
}

bool CellStroke::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const CellStroke *>(other);
    if (next->m_object != m_object || next->m_stroke != m_stroke)
        return false;
    // A cell already held keeps its first before and takes the new after. A cell back at its first
    // tile drops out: painted 0 to 5 and then 5 to 0, it leaves nothing.
    for (const auto &[cell, change] : next->m_cells) {
        auto [entry, added] = m_cells.try_emplace(cell, change);
        if (!added)
            entry->second.after = change.after;
        if (entry->second.before == entry->second.after)
            m_cells.erase(entry);
    }
    // Painted back as it was: nothing is left to undo, unless the map picture was rendered anew.
    const Tfon1 &map = m_document.project().fonObjects[m_object];
    const bool samePicture = !m_pictureBefore || (m_pictureBefore->picture == map.mapPicture &&
                                                  m_pictureBefore->width == map.mapWidth &&
                                                  m_pictureBefore->height == map.mapHeight);
    setObsolete(m_cells.empty() && samePicture);
    return true;
}

void CellStroke::redo()
{
    // The first time the cells already hold these tiles: they are only announced.
    put(true);
    if (m_done)
        emit m_document.editRevisited({EditPlace::Fon, m_object});
    m_done = true;
}

void CellStroke::undo()
{
    put(false);
    emit m_document.editRevisited({EditPlace::Fon, m_object});
}

void CellStroke::put(bool after)
{
    Tfon1 &map = m_document.edited().fonObjects[m_object];
    QRect changed;
    std::vector<MapCell> cells;
    cells.reserve(m_cells.size());
    for (const auto &[cell, change] : m_cells) {
        if (m_done)
            map.cells[cell.first][cell.second] = after ? change.after : change.before;
        cells.push_back({cell.second, cell.first});
        // The rectangle grows to cover every cell, with x being the column and y the row.
        changed |= QRect(cell.second, cell.first, 1, 1);
    }
    // Undo puts a kept picture back whole; in every other case only the listed cells are drawn
    // again from the tiles now in the map.
    if (m_done) {
        if (!after && m_pictureBefore) {
            map.mapPicture = m_pictureBefore->picture;
            map.mapWidth = m_pictureBefore->width;
            map.mapHeight = m_pictureBefore->height;
        } else {
            refreshMapPicture(map, cells);
        }
    }
    emit m_document.cellsChanged(m_object, changed);
    emit m_document.definitionChanged(ObjectKind::Fon, m_object);
}

} // namespace zor::gui
