#pragma once

#include <QUndoCommand>

#include <map>
#include <utility>

namespace zor::gui {

class ProjectDocument;

// The cells one paint stroke changed on one background map, each with its tile before and
// after. Made after its first cell was painted; the following cells of the same stroke merge
// into it, so a stroke is one undo step, and a stroke that changed nothing leaves none.
class CellStroke : public QUndoCommand
{
public:
    CellStroke(ProjectDocument &document, int object, int stroke, int row, int column, int before,
               int after);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    struct Change
    {
        int before = 0;
        int after = 0;
    };
    void put(bool after);

    ProjectDocument &m_document;
    int m_object;
    int m_stroke;
    std::map<std::pair<int, int>, Change> m_cells; // by (row, column)
    bool m_done = false;
};

} // namespace zor::gui
