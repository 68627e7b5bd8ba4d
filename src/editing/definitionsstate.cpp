/*
 * Saves and restores the parts of a project that a definition operation touches, and deletes a
 * definition in a way that can be reversed. DefinitionsState copies chosen definition slots with
 * their per-event action lists and per-level control kinds. It also copies the kind's placements
 * on every level through spareLevel, and restore writes all of it back. RemovedDefinition moves
 * out what deleting a slot discards and lets deleteDefinition close the gap. putBack then reopens
 * the gap by shifting later slots up, moves the kept data back and reinserts the placements at
 * their old indices.
 */
#include "definitionsstate.h"

#include "model/definitionoperations.h"

#include <algorithm>
#include <utility>

namespace zor {
namespace {

// Only slots 1 to maxActionObjects have action columns in the events; other slots save no action
// lists.
bool carriesActions(int slot)
{
    return slot >= 1 && slot <= maxActionObjects;
}

// Holds references into one event's columns for one object, so the same code reads and writes both
// the background and the active columns.
struct ActionListRef
{
    ActionTexts &text;
    ActionTexts &code;
    int &count;
};

// Any kind other than Fon maps to the active columns.
ActionListRef actionList(TEvent &event, ObjectKind kind, int slot)
{
    if (kind == ObjectKind::Fon)
        return {event.fonText[slot], event.fonCode[slot], event.fonActCount[slot]};
    return {event.actText[slot], event.actCode[slot], event.actActCount[slot]};
}

ActionList copyOf(const TEvent &event, ObjectKind kind, int slot)
{
    // The const_cast only lets actionList be shared here; the references are read from and never
    // written through.
    ActionListRef list = actionList(const_cast<TEvent &>(event), kind, slot);
    return {list.text, list.code, list.count};
}

// The list is taken by value, so callers can move into it; its texts are then moved on into the
// event.
void put(TEvent &event, ObjectKind kind, int slot, ActionList list)
{
    ActionListRef into = actionList(event, kind, slot);
    into.text = std::move(list.text);
    into.code = std::move(list.code);
    into.count = list.count;
}

int &definitionCount(Project &project, ObjectKind kind)
{
    return kind == ObjectKind::Fon ? project.fonCount : project.activeCount;
}

} // namespace

// m_actions and m_controlKinds get one entry per slot even when that entry is empty, so position i
// lines up with m_slots in restore.
DefinitionsState::DefinitionsState(const Project &project, ObjectKind kind,
                                   const std::vector<int> &slotNumbers)
    : m_kind(kind)
    , m_count(kind == ObjectKind::Fon ? project.fonCount : project.activeCount)
    , m_slots(slotNumbers)
{
    for (int slot : slotNumbers) {
        if (kind == ObjectKind::Fon)
            m_fon.push_back(project.fonObjects[slot]);
        else
            m_active.push_back(project.activeObjects[slot]);
        std::vector<ActionList> actions;
        if (carriesActions(slot)) {
            for (int e = 1; e <= maxEvents; ++e)
                actions.push_back(copyOf(project.events[e], kind, slot));
        }
        m_actions.push_back(std::move(actions));
        std::vector<int> controlKinds;
        // Control kinds are saved only for active definitions; a background slot keeps an empty
        // list.
        if (kind == ObjectKind::Active) {
            for (int level = 1; level <= spareLevel; ++level)
                controlKinds.push_back(project.levelActive[level].controlKind[slot]);
        }
        m_controlKinds.push_back(std::move(controlKinds));
    }
    // Every placement of the kind on levels 1 to spareLevel is saved, not only those naming the
    // saved slots, so restore puts back whatever the operation changed among them.
    for (int level = 1; level <= spareLevel; ++level) {
        if (kind == ObjectKind::Fon)
            m_placements.push_back(
                {project.levelFon[level].fonPlacedCount, SparseRows(project.fonPlaced[level]), {}});
        else
            m_placements.push_back({project.levelActive[level].activePlacedCount,
                                    {},
                                    SparseRows(project.activePlaced[level])});
    }
}

void DefinitionsState::restore(Project &project) const
{
    // The count comes back as saved, so any slot past it is out of use again.
    definitionCount(project, m_kind) = m_count;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const int slot = m_slots[i];
        if (m_kind == ObjectKind::Fon)
            project.fonObjects[slot] = m_fon[i];
        else
            project.activeObjects[slot] = m_active[i];
        // A slot without actions saved an empty list, so this loop writes nothing for it.
        for (size_t e = 0; e < m_actions[i].size(); ++e)
            put(project.events[int(e) + 1], m_kind, slot, m_actions[i][e]);
        for (size_t level = 0; level < m_controlKinds[i].size(); ++level)
            project.levelActive[int(level) + 1].controlKind[slot] = m_controlKinds[i][level];
    }
    for (int level = 1; level <= spareLevel; ++level) {
        // m_placements holds one entry per level, at position level - 1.
        const Placements &placements = m_placements[size_t(level - 1)];
        if (m_kind == ObjectKind::Fon) {
            project.levelFon[level].fonPlacedCount = placements.count;
            placements.fon.restoreInto(project.fonPlaced[level]);
        } else {
            project.levelActive[level].activePlacedCount = placements.count;
            placements.active.restoreInto(project.activePlaced[level]);
        }
    }
}

namespace {

// Shifts rows index to count up by one, working from the top down so that no row is overwritten
// before it has moved, then fills index. With count 3 and index 2, row 3 moves to 4 and row 2 to
// 3, the new placement lands at 2, and the count becomes 4. This requires count to be below
// maxPlacements.
template<typename Placement>
void insertPlacement(Table<Placement, 1, maxPlacements> &placements, int &count, int index,
                     const Placement &placement)
{
    for (int j = count + 1; j > index; --j)
        placements[j] = placements[j - 1];
    placements[index] = placement;
    ++count;
}

} // namespace

RemovedDefinition::RemovedDefinition(Project &project, ObjectKind kind, int slot)
    : m_kind(kind)
    , m_slot(slot)
{
    // What the deletion discards is moved out first; the deletion then only closes the gap.
    if (kind == ObjectKind::Fon)
        m_fon = std::move(project.fonObjects[slot]);
    else
        m_active = std::move(project.activeObjects[slot]);
    if (carriesActions(slot)) {
        for (int e = 1; e <= maxEvents; ++e) {
            ActionListRef list = actionList(project.events[e], kind, slot);
            m_actions.push_back({std::move(list.text), std::move(list.code), list.count});
            // After the move the count is zeroed, so the column reads empty when deleteDefinition
            // runs.
            list.count = 0;
        }
    }
    if (kind == ObjectKind::Active) {
        for (int level = 1; level <= spareLevel; ++level)
            m_controlKinds.push_back(project.levelActive[level].controlKind[slot]);
    }
    // Placements are recorded level by level in ascending index. Reinserted in that order, each
    // recorded index is right once the earlier ones are back.
    for (int level = 1; level <= spareLevel; ++level) {
        if (kind == ObjectKind::Fon) {
            for (int k = 1; k <= project.levelFon[level].fonPlacedCount; ++k) {
                if (project.fonPlaced[level][k].object == slot)
                    m_placements.push_back({level, k, project.fonPlaced[level][k], {}});
            }
        } else {
            for (int k = 1; k <= project.levelActive[level].activePlacedCount; ++k) {
                if (project.activePlaced[level][k].object == slot)
                    m_placements.push_back({level, k, {}, project.activePlaced[level][k]});
            }
        }
    }
    // Runs last, after everything it discards has been moved out.
    deleteDefinition(project, kind, slot);
}

void RemovedDefinition::putBack(Project &project)
{
    // The count grows first, so count is the new last slot. With 4 definitions and slot 2, the
    // count becomes 5, and slots 4, 3 and 2 move to 5, 4 and 3.
    const int count = ++definitionCount(project, m_kind);
    if (m_kind == ObjectKind::Fon) {
        for (int j = count; j > m_slot; --j)
            project.fonObjects[j] = std::move(project.fonObjects[j - 1]);
        project.fonObjects[m_slot] = std::move(m_fon);
    } else {
        for (int j = count; j > m_slot; --j)
            project.activeObjects[j] = std::move(project.activeObjects[j - 1]);
        project.activeObjects[m_slot] = std::move(m_active);
    }

    // The deletion left the emptied list in the last slot that carries actions.
    const int lastWithActions = std::min(count, maxActionObjects);
    // m_actions is empty for a slot without actions, and then nothing moves.
    for (size_t e = 0; e < m_actions.size(); ++e) {
        TEvent &event = project.events[int(e) + 1];
        // Moving from the top down keeps each list from being overwritten before it moves, which
        // frees m_slot for the saved list.
        for (int j = lastWithActions; j > m_slot; --j) {
            ActionListRef from = actionList(event, m_kind, j - 1);
            put(event, m_kind, j, {std::move(from.text), std::move(from.code), from.count});
        }
        put(event, m_kind, m_slot, std::move(m_actions[e]));
    }

    // Within each saved level the control kinds shift up the same way the definitions did, and the
    // saved kind then returns to m_slot.
    for (size_t level = 0; level < m_controlKinds.size(); ++level) {
        Table<int, 0, maxDefinitions> &kinds = project.levelActive[int(level) + 1].controlKind;
        for (int j = count; j > m_slot; --j)
            kinds[j] = kinds[j - 1];
        kinds[m_slot] = m_controlKinds[level];
    }

    // Existing placements naming m_slot or later are renumbered first, so they follow their
    // definitions up. The saved placements already name m_slot, so they are inserted only
    // afterwards and are not shifted again.
    for (int level = 1; level <= spareLevel; ++level) {
        if (m_kind == ObjectKind::Fon) {
            for (int k = 1; k <= project.levelFon[level].fonPlacedCount; ++k) {
                if (project.fonPlaced[level][k].object >= m_slot)
                    ++project.fonPlaced[level][k].object;
            }
        } else {
            for (int k = 1; k <= project.levelActive[level].activePlacedCount; ++k) {
                if (project.activePlaced[level][k].object >= m_slot)
                    ++project.activePlaced[level][k].object;
            }
        }
    }
    // The placements were recorded in ascending index within each level, so each insert lands
    // where it was before.
    for (const Placement &placement : m_placements) {
        if (m_kind == ObjectKind::Fon)
            insertPlacement(project.fonPlaced[placement.level],
                            project.levelFon[placement.level].fonPlacedCount, placement.index,
                            placement.fon);
        else
            insertPlacement(project.activePlaced[placement.level],
                            project.levelActive[placement.level].activePlacedCount, placement.index,
                            placement.active);
    }
}

} // namespace zor
