#pragma once

#include "gui/common/artwork.h"

#include <QKeySequence>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

namespace zor::gui {

class TMainform;

// The studio's commands. Each is one action, shared by the menus, the command bar and the
// keyboard.
enum class Command
{
    NewFromToolbar,
    NewFromMenu,
    Open,
    Save,
    SaveAs,
    Clean,
    Compile,
    Run,
    SourceCode,
    Exit,
    Undo,
    Redo,
    History,
    GeneralSettings,
    MidletSettings,
    CreateFon,
    CreateActive,
    CreateLevel,
    EditFon,
    EditActive,
    About,
    Events
};

// One command: its menu caption, its command-bar caption where that differs, its hint, its
// picture on the command bar, its keys and what it does.
struct CommandDefinition
{
    Command command;
    const char *text;
    const char *barText;
    const char *hint;
    std::optional<CommandPicture> picture;
    QList<QKeySequence> keys;
    std::function<void(TMainform &)> run;
};

// Every command of the studio, once.
const std::vector<CommandDefinition> &studioCommands();

} // namespace zor::gui
