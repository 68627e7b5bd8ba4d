#pragma once

namespace zor::gui {

// The ids by which QUndoStack merges a step into the previous one of the same kind; each kind of
// mergeable step has its own.
enum class UndoMergeId
{
    CellStroke = 1,
    PositionDrag = 2,
    DefinitionEdit = 3,
    LevelResize = 4
};

} // namespace zor::gui
