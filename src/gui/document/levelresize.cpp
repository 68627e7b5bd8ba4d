/*
 * Implements the undo step for a level's width and height, merging the resizes of one gesture. The
 * size is written before the command is pushed, so the first redo only announces it. Later redos
 * and every undo write the stored size through put and announce it.
 */
#include "levelresize.h"

#include "projectdocument.h"
#include "undomergeid.h"

namespace zor::gui {

LevelResize::LevelResize(ProjectDocument &document, int level, int gesture, Size from, Size to)
    : QUndoCommand("Размер уровня")
    , m_document(document)
    , m_level(level)
    , m_gesture(gesture)
    , m_from(from)
    , m_to(to)
{}

int LevelResize::id() const
{
    // Gesture 0 gives -1, which QUndoStack never merges.
    return m_gesture != 0 ? int(UndoMergeId::LevelResize) : -1;
}

bool LevelResize::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const LevelResize *>(other);
    if (next->m_gesture != m_gesture || next->m_level != m_level)
        return false;
    m_to = next->m_to;
    // A run that returns to the starting size is marked obsolete, and QUndoStack drops it.
    setObsolete(m_to == m_from);
    return true;
}

void LevelResize::redo()
{
    // The first time the level already has the size: it is only announced.
    if (m_done) {
        // editRevisited is sent only on a redo after the first, when the user steps back to this
        // change.
        put(m_to);
        emit m_document.editRevisited({EditPlace::Level, m_level});
    } else {
        announce();
    }
    m_done = true;
}

void LevelResize::undo()
{
    put(m_from);
    emit m_document.editRevisited({EditPlace::Level, m_level});
}

void LevelResize::put(Size size)
{
    Project &project = m_document.edited();
    project.levelWidth[m_level] = size.width;
    project.levelHeight[m_level] = size.height;
    announce();
}

void LevelResize::announce()
{
    emit m_document.levelsChanged();
    emit m_document.placementsChanged(m_level);
    emit m_document.currentLevelChanged(m_document.currentLevel());
}

} // namespace zor::gui
