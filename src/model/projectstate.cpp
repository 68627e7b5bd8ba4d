/*
 * Supplies default values for a fresh or reset project, and two ways of starting a new project
 * that differ only in whether the MIDlet identity is reset.
 */
#include "projectstate.h"

namespace zor {
namespace {

constexpr int clearedActiveLevels = 20;
constexpr int clearedConditions = 20;
const char *const startupMidletName = "szor";
const char *const toolbarMidletName = "Project1";

void setMidletIdentity(Project &project, const std::string &name)
{
    project.midletName = name;
    project.midletVendor = "tolvakn";
    project.midletVersion = "1.0";
}

} // namespace

void applyStartupValues(Project &project, const std::string &homeFolder)
{
    for (int g = 1; g <= groupCount; ++g)
        project.groupNames[g] = "Группа " + std::to_string(g);
    project.levelWidth[1] = 240;
    project.levelHeight[1] = 320;
    // Runs after the first level's size is set; clearProject leaves level sizes untouched.
    clearProject(project);
    project.levelCount = 0;
    project.projectDir = homeFolder;
    project.projectFile.clear();
    setMidletIdentity(project, startupMidletName);
    project.midletIcon.clear();
}

void clearProject(Project &project)
{
    // Both limits apply: with spareLevel at 11, levels 1..11 are reset even though the constant is
    // 20.
    for (int level = 1; level <= clearedActiveLevels && level <= spareLevel; ++level)
        project.levelActive[level].activePlacedCount = 0;
    project.eventCount = 0;
    // Only the first 20 conditions lose their text; every other event field keeps its value.
    for (int e = 1; e <= clearedConditions; ++e)
        project.events[e].condText.clear();
}

int openingLevel(const Project &project)
{
    return project.levelCount;
}

bool hasDefaultMidletName(const Project &project)
{
    return project.midletName == startupMidletName || project.midletName == toolbarMidletName;
}

void newProjectFromToolbar(Project &project)
{
    clearProject(project);
    setMidletIdentity(project, toolbarMidletName);
}

void newProjectFromMenu(Project &project)
{
    clearProject(project);
}

} // namespace zor
