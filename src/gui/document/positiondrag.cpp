/*
 * Implements the undo step for dragging a position, either a placement or a trajectory point,
 * merging the moves of one drag. Target names what is moved, coordinates turns it into references
 * to its x and y, and put writes through them and announces the level's placements. The first redo
 * rewrites the position the caller already set; later redos and every undo also send editRevisited
 * for the level.
 */
#include "positiondrag.h"

#include "projectdocument.h"
#include "undomergeid.h"

namespace zor::gui {
PositionDrag::Target PositionDrag::Target::placement(ObjectKind kind, int level, int index)
{
    // Placements leave path at 0, and index is the placement's number.
    return {kind == ObjectKind::Fon ? FonPlacement : ActivePlacement, level, index, 0};
}

PositionDrag::Target PositionDrag::Target::pathPoint(int level, int path, int point)
{
    // For a trajectory point, index holds the point and path holds the trajectory number.
    return {TrajectoryPoint, level, point, path};
}

std::pair<int &, int &> PositionDrag::coordinates(Project &project, const Target &target)
{
    if (target.what == Target::FonPlacement) {
        Tfon2 &placement = project.fonPlaced[target.level][target.index];
        return {placement.x, placement.y};
    }
    if (target.what == Target::ActivePlacement) {
        Tactive2 &placement = project.activePlaced[target.level][target.index];
        return {placement.x, placement.y};
    }
    // Any target that is neither placement kind is treated as a trajectory point.
    PathPoint &point = project.paths[target.level][target.path].points[target.index];
    return {point.x, point.y};
}

PositionDrag::PositionDrag(ProjectDocument &document, const QString &text, Target target, int drag,
                           Position from, Position to)
    : QUndoCommand(text)
    , m_document(document)
    , m_target(target)
    , m_drag(drag)
    , m_from(from)
    , m_to(to)
{}

int PositionDrag::id() const
{
    return int(UndoMergeId::PositionDrag);
}

bool PositionDrag::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const PositionDrag *>(other);
    // Moves merge only within the same drag and the same target.
    if (next->m_drag != m_drag || next->m_target != m_target)
        return false;
    m_to = next->m_to;
    // Ending at the start makes the merged step obsolete, and QUndoStack removes it.
    setObsolete(m_to == m_from);
    return true;
}

void PositionDrag::redo()
{
    put(m_to);
    if (m_done)
        emit m_document.editRevisited({EditPlace::Level, m_target.level});
    m_done = true;
}

void PositionDrag::undo()
{
    put(m_from);
    emit m_document.editRevisited({EditPlace::Level, m_target.level});
}

void PositionDrag::put(Position position)
{
    auto [x, y] = coordinates(m_document.edited(), m_target);
    x = position.x;
    y = position.y;
    emit m_document.placementsChanged(m_target.level);
}

} // namespace zor::gui
