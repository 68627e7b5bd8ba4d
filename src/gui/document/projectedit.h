#pragma once

#include "editplace.h"
#include "model/project.h"

#include <QUndoCommand>

#include <functional>

namespace zor::gui {

class ProjectDocument;

// One undoable step of the project document. It is made after its change was applied: the
// first redo() only announces it. Later, `undo` takes the change back and `redo` applies it
// again; each holds only what the step changed. Every time, the document announces `changes`
// (which signals to send), and on redo also `place`, on undo `undoPlace` (where what the step
// changed stands once it is undone, when numbers moved).
class ProjectEdit : public QUndoCommand
{
public:
    using Step = std::function<void(Project &)>;
    using Announce = std::function<void(ProjectDocument &)>;

    ProjectEdit(ProjectDocument &document, const QString &text, EditPlace place,
                EditPlace undoPlace, Step redo, Step undo, Announce changes);

    void redo() override;
    void undo() override;

private:
    ProjectDocument &m_document;
    EditPlace m_place;
    EditPlace m_undoPlace;
    Step m_redo;
    Step m_undo;
    Announce m_changes;
    bool m_done = false;
};

} // namespace zor::gui
