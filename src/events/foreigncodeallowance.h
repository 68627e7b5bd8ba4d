#pragma once

#include "foreigncode.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zor {

// The foreign items a user allowed for the session, as office programs allow a document's
// macros: kept by their texts, never saved, forgotten when another project opens.
class ForeignCodeAllowance
{
public:
    // Whether each of the items was allowed.
    bool allows(const Project &project, const std::vector<ForeignItem> &foreign) const;
    void allow(const Project &project, const std::vector<ForeignItem> &foreign);
    void forget() { m_allowed.clear(); }

private:
    std::set<std::pair<std::string, std::string>> m_allowed;
};

} // namespace zor
