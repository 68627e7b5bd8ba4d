#pragma once

// What the files of ProjectDocument's areas (levels, definitions, placements, paths, events,
// files) share: the templates that make a step from saved states, and small helpers.

#include "editing/levelsstate.h"
#include "projectdocument.h"
#include "projectedit.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zor::gui {
namespace documentsteps {

// Of two neighbours that swap, the one that is not `moved`.
inline int otherOf(int upper, int moved)
{
    return moved == upper ? upper + 1 : upper;
}

// Where a level or definition numbered `number` (0: none) stands after `upper` and the next one
// swapped places, after `removed` went (0 for the removed one itself), or after `inserted` came
// back.
inline int afterSwap(int number, int upper)
{
    return number == upper ? upper + 1 : number == upper + 1 ? upper : number;
}

inline int afterRemoval(int number, int removed)
{
    return number == removed ? 0 : number > removed ? number - 1 : number;
}

inline int afterInsertion(int number, int inserted)
{
    return number != 0 && number >= inserted ? number + 1 : number;
}

inline int definitionCount(const Project &project, ObjectKind kind)
{
    return kind == ObjectKind::Fon ? project.fonCount : project.activeCount;
}

} // namespace documentsteps

template<typename State, typename Capture, typename Change>
void ProjectDocument::editStates(const QString &text, EditPlace place, Capture capture,
                                 Change change, ProjectEdit::Announce changes,
                                 std::optional<NumberChange> numbers)
{
    auto before = std::make_shared<State>(capture(*m_project));
    change(*m_project);
    auto after = std::make_shared<State>(capture(*m_project));
    ProjectEdit::Step redo = [after](Project &project) { after->restore(project); };
    ProjectEdit::Step undo = [before](Project &project) { before->restore(project); };
    if (numbers)
        pushRenumbered(text, place, std::move(redo), std::move(undo), std::move(changes), *numbers);
    else
        pushDone(text, place, std::move(redo), std::move(undo), std::move(changes));
}

template<typename Change>
void ProjectDocument::editLevels(const QString &text, EditPlace place,
                                 const std::vector<int> &levels, Change change,
                                 const ProjectEdit::Announce &alsoAnnounce,
                                 std::optional<NumberChange> numbers)
{
    editStates<LevelsState>(
        text, place, [levels](const Project &project) { return LevelsState(project, levels); },
        change,
        [levels, alsoAnnounce](ProjectDocument &document) {
            if (alsoAnnounce)
                alsoAnnounce(document);
            emit document.levelsChanged();
            for (int level : levels)
                emit document.placementsChanged(level);
            emit document.currentLevelChanged(document.currentLevel());
        },
        numbers);
}

} // namespace zor::gui
