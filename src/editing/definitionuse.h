#pragma once

#include "model/project.h"

namespace zor {

// What deleting a definition takes with it: the levels that place it and the events that have
// actions in its column.
struct DefinitionUse
{
    int levels = 0;
    int events = 0;

    bool operator==(const DefinitionUse &) const = default;
};

DefinitionUse useOf(const Project &project, ObjectKind kind, int slot);

} // namespace zor
