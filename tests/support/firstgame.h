#pragma once

#include "support/guisupport.h"

#include <QString>

#include <filesystem>

class QWidget;

namespace zor::gui {
class TMainform;
}

namespace zor::test {

// The user guide's first game, step by step, done through the studio's widgets as a person
// would: buttons, menus, dialogs, the mouse on the editors and keys on the window. Only the
// file dialogs are answered, through `prompts`.
class FirstGame
{
public:
    // `programFolder` holds images/ (pictures are chosen from there through `prompts`) and
    // projects/.
    FirstGame(gui::TMainform &window, ScriptedPrompts &prompts,
              std::filesystem::path programFolder);

    static constexpr int stepCount = 10;
    // Where the game's pieces go, in level pixels: the hero walks right from its start and
    // stops at the wall, a column of hedge cells.
    static constexpr int heroX = 32;
    static constexpr int heroY = 64;
    static constexpr int wallX = 160;
    static constexpr int heroWidth = 16;
    static constexpr const char *projectName = "first";

    // Does step 1..stepCount; the steps go in order. Checks what must hold with EXPECT/ASSERT.
    void performStep(int step);
    // The panel or dialog the step leaves on show, for its picture.
    QWidget *stepWindow(int step) const;
    // The guide's heading of the step.
    static QString stepTitle(int step);
    // The name of the step's picture in the guide's folder docs/pictures, without ".png".
    static QString stepPicture(int step);
    // The project file of step 1.
    std::filesystem::path projectFile() const;

private:
    void newProject();
    void createFloor();
    void paintFloorAndWall();
    void createHero();
    void animateHero();
    void placeOnLevel();
    void addSlimeWithTrajectory();
    void addStartEvent();
    void addCollisionEvent();
    void compile();

    gui::TMainform &m_window;
    ScriptedPrompts &m_prompts;
    std::filesystem::path m_folder;
};

} // namespace zor::test
