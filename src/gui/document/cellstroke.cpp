#include "cellstroke.h"

#include "projectdocument.h"

#include <QRect>

namespace zor::gui {
namespace {

constexpr int cellStrokeId = 1;

} // namespace

CellStroke::CellStroke(ProjectDocument &document, int object, int stroke, int row, int column,
                       int before, int after)
    : QUndoCommand(QStringLiteral("Рисование"))
    , m_document(document)
    , m_object(object)
    , m_stroke(stroke)
{
    m_cells[{row, column}] = {before, after};
}

int CellStroke::id() const
{
    return cellStrokeId;
}

bool CellStroke::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const CellStroke *>(other);
    if (next->m_object != m_object || next->m_stroke != m_stroke)
        return false;
    for (const auto &[cell, change] : next->m_cells) {
        auto [entry, added] = m_cells.try_emplace(cell, change);
        if (!added)
            entry->second.after = change.after;
        if (entry->second.before == entry->second.after)
            m_cells.erase(entry);
    }
    setObsolete(m_cells.empty());
    return true;
}

void CellStroke::redo()
{
    // The first time the cells already hold these tiles: writing them again only announces them.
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
    for (const auto &[cell, change] : m_cells) {
        map.cells[cell.first][cell.second] = after ? change.after : change.before;
        changed |= QRect(cell.second, cell.first, 1, 1);
    }
    emit m_document.cellsChanged(m_object, changed);
}

} // namespace zor::gui
