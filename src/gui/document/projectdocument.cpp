/*
 * Holds the document's core. The constructor starts from a menu-kind start-up project and an undo
 * stack whose clean state and index drive the modified flag. View-state setters emit only when a
 * value really changes. pushDone wraps a change that has already been applied into a ProjectEdit,
 * and pushRenumbered wraps a step's redo and undo around a shared event-text rewrite.
 * announceRemoval and followLevelNumbers keep the level numbers held in view state in line with
 * deletions and insertions.
 */
#include "projectdocument.h"

#include "events/renumberedevents.h"
#include "projectdocumentsteps.h"

#include <QUndoStack>

#include <memory>

namespace zor::gui {

ProjectDocument::ProjectDocument(std::string homeFolder, QObject *parent)
    : QObject(parent)
    , m_homeFolder(std::move(homeFolder))
    , m_undoStack(new QUndoStack(this))
{
    m_project = startupProject(NewProjectKind::Menu);
    // updateModified compares against the cached flag, so both connections may fire for one push
    // without emitting twice.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &ProjectDocument::updateModified);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &ProjectDocument::updateModified);
}

ProjectDocument::~ProjectDocument()
{
    // The steps refer to the document; they go before it.
    m_undoStack->clear();
}

std::filesystem::path ProjectDocument::projectFile() const
{
    return m_project->projectFile;
}

bool ProjectDocument::isModified() const
{
    // Modified either through a change marked outside the history or through the stack standing
    // away from its clean index.
    return m_modifiedWithoutStep || !m_undoStack->isClean();
}

void ProjectDocument::updateModified()
{
    // m_modified holds the last value emitted, so only a change of the combined value is
    // signalled.
    if (isModified() == m_modified)
        return;
    m_modified = isModified();
    emit modifiedChanged(m_modified);
}

void ProjectDocument::setCurrentLevel(int level)
{
    if (m_view.currentLevel == level)
        return;
    m_view.currentLevel = level;
    emit currentLevelChanged(level);
}

std::optional<ObjectKind> ProjectDocument::armedKind(int level) const
{
    // Without the level test, asking for level 0 while nothing is armed (armedLevel 0) would
    // wrongly return a kind.
    if (level == 0 || m_view.armedLevel != level)
        return std::nullopt;
    return m_view.armedKind;
}

void ProjectDocument::setCurrentObject(int object)
{
    if (m_view.currentObject == object)
        return;
    m_view.currentObject = object;
    emit currentObjectChanged(object);
}

void ProjectDocument::setZoom(int zoom)
{
    if (m_view.zoom == zoom)
        return;
    m_view.zoom = zoom;
    emit zoomChanged(zoom);
}

void ProjectDocument::setLayerFilter(int layer)
{
    if (m_view.layerFilter == layer)
        return;
    m_view.layerFilter = layer;
    emit layerFilterChanged(layer);
}

void ProjectDocument::armPlacement(ObjectKind kind, int object)
{
    const int level = m_view.currentLevel;
    // Arming is dropped silently for an invalid current level or slot, for example slot 0 or one
    // above the kind's count.
    if (!isLevel(level) || !isDefinition(kind, object))
        return;
    const int armedBefore = m_view.armedLevel;
    m_view.armedLevel = level;
    m_view.armedKind = kind;
    m_view.placeObject = object;
    // The level that loses its armed placement is told first; re-arming on the same level sends
    // one signal.
    if (armedBefore != 0 && armedBefore != level)
        emit placementArmed(armedBefore);
    emit placementArmed(level);
}

int ProjectDocument::nextGesture()
{
    // Pre-increment makes the first number 1, so 0 stays free to mean "never merged".
    return ++m_lastGesture;
}

void ProjectDocument::pushDone(const QString &text, EditPlace place, ProjectEdit::Step redo,
                               ProjectEdit::Step undo, ProjectEdit::Announce changes,
                               std::optional<EditPlace> undoPlace)
{
    // The change is already applied, so ProjectEdit's first redo, run by push, only announces it.
    m_undoStack->push(new ProjectEdit(*this, text, place, undoPlace.value_or(place),
                                      std::move(redo), std::move(undo), std::move(changes)));
}

void ProjectDocument::pushRenumbered(const QString &text, EditPlace place, ProjectEdit::Step redo,
                                     ProjectEdit::Step undo, ProjectEdit::Announce changes,
                                     const NumberChange &numbers)
{
    // One rewrite object is shared by both closures, so redo and undo use the same renumbering.
    auto rewrite = std::make_shared<const RenumberedEvents>(*m_project, numbers.renumbering);
    pushDone(
        text, place,
        [redo = std::move(redo), rewrite](Project &project) {
            redo(project);
            rewrite->redo(project);
        },
        [undo = std::move(undo), rewrite](Project &project) {
            // Undo reverses redo's order: the rewrite is undone first, then the step.
            rewrite->undo(project);
            undo(project);
        },
        [changes = std::move(changes)](ProjectDocument &document) {
            changes(document);
            emit document.eventsChanged();
        },
        numbers.undoPlace);
}

void ProjectDocument::announceDefinitions(ObjectKind kind)
{
    // Announces the list, then each slot 1..count, then the events, then every level's placements.
    emit definitionsChanged(kind);
    for (int slot = 1; slot <= documentsteps::definitionCount(*m_project, kind); ++slot)
        emit definitionChanged(kind, slot);
    emit eventsChanged();
    for (int level = 1; level <= m_project->levelCount; ++level)
        emit placementsChanged(level);
}

bool ProjectDocument::isLevel(int level) const
{
    return level >= 1 && level <= m_project->levelCount;
}

bool ProjectDocument::isDefinition(ObjectKind kind, int slot) const
{
    return slot >= 1 && slot <= documentsteps::definitionCount(*m_project, kind);
}

void ProjectDocument::announceRemoval(const EditPlace &place, int countWithIt, int countNow)
{
    // A count that fell means the place is gone, whether by deletion or by undoing a creation. For
    // example, countWithIt 5 and countNow 4 means removed.
    const bool removed = countNow < countWithIt;
    if (place.kind == EditPlace::Level) {
        // If level 3 is removed, current level 5 becomes 4 and 3 becomes 0. If level 3 comes back,
        // 3 becomes 4 and 0 stays 0.
        followLevelNumbers([removed, level = place.number](int number) {
            return removed ? documentsteps::afterRemoval(number, level)
                           : documentsteps::afterInsertion(number, level);
        });
    }
    if (removed)
        emit numberRemoved(place);
    else
        emit numberInserted(place);
}

void ProjectDocument::followLevelNumbers(const std::function<int(int)> &renumber)
{
    m_view.currentLevel = renumber(m_view.currentLevel);
    // A removed armed level becomes 0, so armedKind then reports nothing armed anywhere.
    m_view.armedLevel = renumber(m_view.armedLevel);
}

} // namespace zor::gui
