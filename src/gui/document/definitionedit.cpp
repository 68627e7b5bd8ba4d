/*
 * Keeps one undo step for a definition's fields as two whole records. redo and undo write one
 * record back through put, which also refreshes placement sizes and announces. The first redo only
 * announces, because the editor has already changed the record and its placement sizes.
 */
#include "definitionedit.h"

#include "editing/definitiondefaults.h"
#include "projectdocument.h"
#include "undomergeid.h"

namespace zor::gui {
DefinitionEdit::DefinitionEdit(ProjectDocument &document, const QString &text, ObjectKind kind,
                               int slot, Record before, Record after, int gesture)
    : QUndoCommand(text)
    , m_document(document)
    , m_kind(kind)
    , m_slot(slot)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_gesture(gesture)
{}

int DefinitionEdit::id() const
{
    // Gesture 0 returns -1, which QUndoStack never merges.
    return m_gesture != 0 ? int(UndoMergeId::DefinitionEdit) : -1;
}

bool DefinitionEdit::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const DefinitionEdit *>(other);
    // The same text also means the same field, so two fields edited under one gesture stay apart.
    if (next->m_gesture != m_gesture || next->m_kind != m_kind || next->m_slot != m_slot ||
        next->text() != text())
        return false;
    m_after = next->m_after;
    // A step that ends back at its first value is dropped.
    setObsolete(m_before == m_after);
    return true;
}

void DefinitionEdit::redo()
{
    // The first time the record already holds the change: it is only announced.
    if (m_done)
        put(m_after);
    else
        announce();
    m_done = true;
}

void DefinitionEdit::undo()
{
    put(m_before);
}

void DefinitionEdit::announce()
{
    emit m_document.definitionChanged(m_kind, m_slot);
    // Every level from 1 to levelCount is told that its placements changed.
    for (int level = 1; level <= m_document.project().levelCount; ++level)
        emit m_document.placementsChanged(level);
}

void DefinitionEdit::put(const Record &record)
{
    Project &project = m_document.edited();
    if (m_kind == ObjectKind::Fon)
        project.fonObjects[m_slot] = std::get<Tfon1>(record);
    else
        project.activeObjects[m_slot] = std::get<Tactive1>(record);
    refreshPlacementSizes(project, m_kind, m_slot);
    announce();
    emit m_document.editRevisited(
        {m_kind == ObjectKind::Fon ? EditPlace::Fon : EditPlace::Active, m_slot});
}

} // namespace zor::gui
