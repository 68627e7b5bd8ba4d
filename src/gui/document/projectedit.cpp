/*
 * Runs one undoable project change. The constructor takes the redo and undo closures and an
 * announcement, and each run re-announces the change to the document's views.
 */
#include "projectedit.h"

#include "projectdocument.h"

namespace zor::gui {

ProjectEdit::ProjectEdit(ProjectDocument &document, const QString &text, EditPlace place,
                         EditPlace undoPlace, Step redo, Step undo, Announce changes)
    : QUndoCommand(text)
    , m_document(document)
    , m_place(place)
    , m_undoPlace(undoPlace)
    , m_redo(std::move(redo))
    , m_undo(std::move(undo))
    , m_changes(std::move(changes))
{}

void ProjectEdit::redo()
{
    // The first redo, run by push, finds the change already applied and only announces it. Later
    // redos re-apply it and revisit m_place.
    const bool again = m_done;
    if (again)
        m_redo(m_document.edited());
    m_done = true;
    m_changes(m_document);
    if (again)
        emit m_document.editRevisited(m_place);
}

void ProjectEdit::undo()
{
    m_undo(m_document.edited());
    m_changes(m_document);
    emit m_document.editRevisited(m_undoPlace);
}

} // namespace zor::gui
