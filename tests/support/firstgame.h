#pragma once

#include "support/guisupport.h"

#include <QString>

#include <filesystem>

class QWidget;

namespace zor::gui {
class TMainform;
}

namespace zor::test {

// A copy of the staged program folder `staged` (its System and images) in `root`, with an empty
// projects/; the toolkit stays where it was staged. Returns `root`.
std::filesystem::path copyProgramFolder(const std::filesystem::path &staged,
                                        const std::filesystem::path &root);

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

    // The guide's second chapter, «Целая игра»: the game of steps 1 to 9 made whole with its
    // name, a coin counter, lives, a time limit, a game over, a door and a second level, then
    // built. Its steps go in order after step 9.
    static constexpr int wholeStepCount = 7;
    static constexpr const char *gameName = "Coins";
    static constexpr const char *gameVendor = "Моя студия";
    // The coin lies in the hero's way to the wall; three touches of the slime end the game.
    static constexpr int coinX = 64;
    static constexpr int coinY = 64;
    static constexpr int lives = 3;
    void performWholeStep(int step);
    QWidget *wholeStepWindow(int step) const;
    static QString wholeStepTitle(int step);
    // "whole-NN", in docs/pictures like the first chapter's.
    static QString wholeStepPicture(int step);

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
    void nameTheGame();
    void addCoinCounter();
    void addLives();
    void addTimerAndGameOver();
    void addDoor();
    void addSecondLevel();

    gui::TMainform &m_window;
    ScriptedPrompts &m_prompts;
    std::filesystem::path m_folder;
};

} // namespace zor::test
