#pragma once

#include "model/project.h"

#include <QUndoCommand>

#include <variant>

namespace zor::gui {

class ProjectDocument;

// A change of one definition's own fields, as its editor makes them: the record before and
// after it (pictures are shared, not copied). Made after the change was applied. Changes of
// one field made with one gesture number (a run of a spin box, the keys typed into a field)
// merge into one step, and a step that ends where it began leaves none.
class DefinitionEdit : public QUndoCommand
{
public:
    using Record = std::variant<Tfon1, Tactive1>;

    DefinitionEdit(ProjectDocument &document, const QString &text, ObjectKind kind, int slot,
                   Record before, Record after, int gesture);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    void put(const Record &record);
    void announce();

    ProjectDocument &m_document;
    ObjectKind m_kind;
    int m_slot;
    Record m_before;
    Record m_after;
    int m_gesture;
    bool m_done = false;
};

} // namespace zor::gui
