#pragma once

#include "model/project.h"

#include <QUndoCommand>

#include <utility>

namespace zor::gui {

class ProjectDocument;

// Something on a level dragged from one position to another: a placed object or a trajectory
// point. Made after the first move; the following moves of the same drag merge into it, so a
// drag is one undo step, and a drag that ends where it started leaves none.
class PositionDrag : public QUndoCommand
{
public:
    struct Position
    {
        int x = 0;
        int y = 0;
        bool operator==(const Position &) const = default;
    };

    // What is dragged on `level`: placement `index` of a kind, or point `index` of trajectory
    // `path`.
    struct Target
    {
        enum What
        {
            FonPlacement,
            ActivePlacement,
            TrajectoryPoint
        };
        What what = FonPlacement;
        int level = 0;
        int index = 0;
        int path = 0;

        static Target placement(ObjectKind kind, int level, int index);
        static Target pathPoint(int level, int path, int point);
        bool operator==(const Target &) const = default;
    };

    // Where the target's x and y are kept in the project.
    static std::pair<int &, int &> coordinates(Project &project, const Target &target);

    PositionDrag(ProjectDocument &document, const QString &text, Target target, int drag,
                 Position from, Position to);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    void put(Position position);

    ProjectDocument &m_document;
    Target m_target;
    int m_drag;
    Position m_from;
    Position m_to;
    bool m_done = false;
};

} // namespace zor::gui
