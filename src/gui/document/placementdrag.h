#pragma once

#include "model/project.h"

#include <QUndoCommand>

namespace zor::gui {

class ProjectDocument;

// A placement dragged from one position to another. Made after the first move; the following
// moves of the same drag merge into it, so a drag is one undo step, and a drag that ends where
// it started leaves none.
class PlacementDrag : public QUndoCommand
{
public:
    struct Position
    {
        int x = 0;
        int y = 0;
        bool operator==(const Position &) const = default;
    };

    PlacementDrag(ProjectDocument &document, ObjectKind kind, int level, int index, int drag,
                  Position from, Position to);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    void put(Position position);

    ProjectDocument &m_document;
    ObjectKind m_kind;
    int m_level;
    int m_index;
    int m_drag;
    Position m_from;
    Position m_to;
    bool m_done = false;
};

} // namespace zor::gui
