/*
 * Turns level edits into undo steps. Most go through editLevels with the levels whose contents the
 * step saves and, where levels are added, removed or swapped, a function announcing the change and
 * a record of how level numbers shift. Resizing is applied first and pushed as a LevelResize, so a
 * run of changes can merge into one step. Swapping two neighbouring levels uses one function for
 * both redo and undo. Levels are numbered 1..levelCount.
 */
#include "projectdocument.h"

#include "base/error.h"
#include "base/messages.h"
#include "levelresize.h"
#include "model/leveloperations.h"
#include "projectdocumentsteps.h"

namespace zor::gui {

void ProjectDocument::createLevel(const std::string &name, int width, int height)
{
    // Throws before any step once maxLevels levels exist; the new level takes the number after the
    // last.
    if (m_project->levelCount >= maxLevels)
        throw Error(message(Msg::TooManyLevels, maxLevels));
    const int level = m_project->levelCount + 1;
    const EditPlace place{EditPlace::Level, level};
    // Undoing the creation removes the level: what shows it by number lets go of it.
    editLevels(
        "Создание уровня", place, {level},
        [&name, level, width, height](Project &project) {
            zor::createLevel(project, name);
            project.levelWidth[level] = width;
            project.levelHeight[level] = height;
        },
        [place](ProjectDocument &document) {
            document.announceRemoval(place, place.number, document.project().levelCount);
        });
}

void ProjectDocument::renameLevel(int level, const std::string &name)
{
    // An invalid level or an unchanged name makes no step.
    if (!isLevel(level) || m_project->levelNames[level] == name)
        return;
    editLevels("Название уровня", {EditPlace::Level, level}, {level},
               [level, &name](Project &project) { project.levelNames[level] = name; });
}

void ProjectDocument::resizeLevel(int level, int width, int height, int gesture)
{
    if (!isLevel(level))
        return;
    const LevelResize::Size from{m_project->levelWidth[level], m_project->levelHeight[level]};
    const LevelResize::Size to{width, height};
    if (from == to)
        return;
    // Written here before the step is pushed; the first redo of LevelResize only announces the new
    // size.
    m_project->levelWidth[level] = width;
    m_project->levelHeight[level] = height;
    // The undo stack owns the command; a non-zero gesture lets later resizes of the same level
    // merge into it.
    m_undoStack->push(new LevelResize(*this, level, gesture, from, to));
}

void ProjectDocument::setLevelProperties(int level, const std::string &name, int width, int height)
{
    // All three values unchanged means no step.
    if (!isLevel(level) ||
        (m_project->levelNames[level] == name && m_project->levelWidth[level] == width &&
         m_project->levelHeight[level] == height))
        return;
    editLevels("Свойства уровня", {EditPlace::Level, level}, {level},
               [level, &name, width, height](Project &project) {
                   project.levelNames[level] = name;
                   project.levelWidth[level] = width;
                   project.levelHeight[level] = height;
               });
}

void ProjectDocument::moveLevelUp(int level)
{
    // Moving level 3 up swaps levels 2 and 3, so upper is 2 and moved is 3.
    if (isLevel(level) && level >= 2)
        swapLevels(level - 1, level);
}

void ProjectDocument::moveLevelDown(int level)
{
    // Moving level 3 down swaps levels 3 and 4; upper and moved are both 3.
    if (isLevel(level) && level < m_project->levelCount)
        swapLevels(level, level);
}

void ProjectDocument::swapLevels(int upper, int moved)
{
    // Swapping a level with the next is its own inverse: the step keeps nothing of the levels.
    const auto swap = [upper](Project &project) { zor::moveLevelDown(project, upper); };
    // Applied once here; the pushed step gets the same function as its redo and its undo.
    swap(*m_project);
    pushRenumbered("Перемещение уровня", {EditPlace::Level, documentsteps::otherOf(upper, moved)},
                   swap, swap,
                   [upper](ProjectDocument &document) {
                       // Level numbers held by the document follow the swap through afterSwap,
                       // then the placements of both swapped levels and the current level are
                       // announced.
                       document.followLevelNumbers(
                           [upper](int number) { return documentsteps::afterSwap(number, upper); });
                       emit document.numbersSwapped({EditPlace::Level, upper});
                       emit document.levelsChanged();
                       emit document.placementsChanged(upper);
                       emit document.placementsChanged(upper + 1);
                       emit document.currentLevelChanged(document.currentLevel());
                   },
                   {Renumbering::swap(ReferenceKind::Level, upper), {EditPlace::Level, moved}});
}

void ProjectDocument::deleteLevel(int level)
{
    if (!isLevel(level))
        return;
    // The last remaining level cannot be deleted and raises Error instead.
    if (m_project->levelCount < 2)
        throw Error(message(Msg::LastLevelStays));
    const int countBefore = m_project->levelCount;
    const EditPlace place{EditPlace::Level, level};
    // The saved levels come from levelsFrom, from the deleted level up to the count before
    // deletion, and the removal record lets references to later level numbers follow the shift.
    editLevels(
        "Удаление уровня", place, levelsFrom(level, countBefore),
        [level](Project &project) { zor::deleteLevel(project, level); },
        [place, countBefore](ProjectDocument &document) {
            document.announceRemoval(place, countBefore, document.project().levelCount);
        },
        NumberChange{Renumbering::removal(ReferenceKind::Level, level), place});
}

void ProjectDocument::clearLevel(int level)
{
    if (!isLevel(level))
        return;
    editLevels("Очистка уровня", {EditPlace::Level, level}, {level},
               [level](Project &project) { clear_ur(project, level); });
}

void ProjectDocument::copyLevel(int from, int to)
{
    if (!isLevel(from) || !isLevel(to) || from == to)
        return;
    // Only the target level is saved for undo; copying a level onto itself makes no step.
    editLevels("Копирование уровня", {EditPlace::Level, to}, {to},
               [from, to](Project &project) { copy_ur(project, from, to); });
}

} // namespace zor::gui
