/*
 * Implements the undo step for moving one placed object, merging the moves of one drag. It writes
 * x and y of the Fon or active placement at its level and index, then announces the level's
 * placements. The first redo writes the position the object already has; later redos and every
 * undo also ask the view to show the level again.
 */
#include "placementdrag.h"

#include "projectdocument.h"

namespace zor::gui {
namespace {

constexpr int placementDragId = 2;

} // namespace

PlacementDrag::PlacementDrag(ProjectDocument &document, ObjectKind kind, int level, int index,
                             int drag, Position from, Position to)
    : QUndoCommand(QStringLiteral("Перемещение объекта"))
    , m_document(document)
    , m_kind(kind)
    , m_level(level)
    , m_index(index)
    , m_drag(drag)
    , m_from(from)
    , m_to(to)
{}

int PlacementDrag::id() const
{
    // A fixed merge id; only commands of the same drag and the same placement actually merge.
    return placementDragId;
}

bool PlacementDrag::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const PlacementDrag *>(other);
    if (next->m_drag != m_drag || next->m_kind != m_kind || next->m_level != m_level ||
        next->m_index != m_index)
        return false;
    m_to = next->m_to;
    // A drag that ends at its start becomes obsolete and leaves no step.
    setObsolete(m_to == m_from);
    return true;
}

void PlacementDrag::redo()
{
    put(m_to);
    if (m_done)
        emit m_document.editRevisited({EditPlace::Level, m_level});
    m_done = true;
}

void PlacementDrag::undo()
{
    put(m_from);
    emit m_document.editRevisited({EditPlace::Level, m_level});
}

void PlacementDrag::put(Position position)
{
    Project &project = m_document.edited();
    // The kind picks the list; any kind but Fon addresses the active placement.
    int &x = m_kind == ObjectKind::Fon ? project.fonPlaced[m_level][m_index].x
                                       : project.activePlaced[m_level][m_index].x;
    int &y = m_kind == ObjectKind::Fon ? project.fonPlaced[m_level][m_index].y
                                       : project.activePlaced[m_level][m_index].y;
    x = position.x;
    y = position.y;
    emit m_document.placementsChanged(m_level);
}

} // namespace zor::gui
