#pragma once

#include "sparserows.h"

#include "model/project.h"

#include <vector>

namespace zor {

// The action lists of one object in one event.
struct ActionList
{
    ActionTexts text;
    ActionTexts code;
    int count = 0;
};

// Some definition slots of one kind with everything that follows them (their action lists in
// every event, their control kinds on every level), the placements of that kind on every level
// and the definition count: saved before or after a definition operation so that undo and redo
// can put them back exactly. Pictures are shared with the project, not copied.
class DefinitionsState
{
public:
    DefinitionsState(const Project &project, ObjectKind kind, const std::vector<int> &slotNumbers);

    void restore(Project &project) const;

private:
    struct Placements
    {
        int count = 0;
        SparseRows<Tfon2, 1, maxPlacements> fon;
        SparseRows<Tactive2, 1, maxPlacements> active;
    };

    ObjectKind m_kind;
    int m_count = 0;
    std::vector<int> m_slots;
    std::vector<Tfon1> m_fon;       // by position in m_slots
    std::vector<Tactive1> m_active; // by position in m_slots
    // [position in m_slots][event - 1], for the slots that carry actions.
    std::vector<std::vector<ActionList>> m_actions;
    // [position in m_slots][level - 1]
    std::vector<std::vector<int>> m_controlKinds;
    std::vector<Placements> m_placements; // [level - 1]
};

// A deleted definition with what its deletion took away: its action lists, its control kinds
// and its placements with their places. Putting it back undoes the deletion exactly.
class RemovedDefinition
{
public:
    // Deletes definition `slot` and keeps what the deletion takes away.
    RemovedDefinition(Project &project, ObjectKind kind, int slot);

    // Puts the definition back into its slot; the definitions after it move down again.
    void putBack(Project &project);

private:
    struct Placement
    {
        int level = 0;
        int index = 0;
        Tfon2 fon;
        Tactive2 active;
    };

    ObjectKind m_kind;
    int m_slot = 0;
    Tfon1 m_fon;
    Tactive1 m_active;
    std::vector<ActionList> m_actions; // [event - 1], when the slot carries actions
    std::vector<int> m_controlKinds;   // [level - 1]
    std::vector<Placement> m_placements;
};

} // namespace zor
