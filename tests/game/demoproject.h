#pragma once

#include "model/project.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zor::game {

// The demo game: on level 1, seen from the side, the hero collects five coins on platforms
// and a ladder, jumps on a slime that patrols a path, and leaves through a door; on level 2,
// seen from above, five more coins lie in a garden of hedges where bats give chase; level 3
// is the win screen. The hero has three lives (global value 2), shown in the panel and on a
// bar above it; a touch by the slime or a bat takes one and leaves the hero blinking and
// untouchable for two seconds (timer 1, global value 3); at none the game is over. The panel
// shows the coins collected (global value 1); coins and stomps make a sound. Global value 4
// marks a game begun.
std::unique_ptr<Project> demoProject();

// The demo's sounds, which lie in its project folder's "res": file name and contents.
std::vector<std::pair<std::string, std::string>> demoSounds();

} // namespace zor::game
