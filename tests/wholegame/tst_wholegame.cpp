// The user guide's second chapter, «Целая игра»: the first game made whole through the studio's
// widgets alone (its name and vendor, a coin counter, lives, a time limit, a game over, a door
// and a second level), built through the console and played in the headless emulator on its
// virtual clock; and the guide showing each of its steps.
#include "gamerunner.h"
#include "gui/shell/tmainform.h"
#include "model/settingsfile.h"
#include "support/firstgame.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace zor;
using zor::test::FirstGame;

namespace {

// The lines of text the game's events draw at the left edge: the counter, then the lives.
constexpr int coinsLine = 24;
constexpr int livesLine = 40;
constexpr int lineHeight = 16;

// Whether two pictures differ in the rows [top, top + lineHeight) of the left half.
bool lineDiffers(const Picture &a, const Picture &b, int top)
{
    for (int y = top; y < top + lineHeight; ++y) {
        for (int x = 0; x < a.width() / 2; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
        }
    }
    return false;
}

fs::path builtArchive(const fs::path &root)
{
    return root / "System" / "bin" / (std::string(FirstGame::gameName) + ".jar");
}

} // namespace

TEST(WholeGame, IsMadeInTheStudioBuiltAndPlayedToTheGameOver)
{
    test::startApplication();
    test::TemporaryFolder folder;
    const fs::path root = test::copyProgramFolder(ZOR_PROGRAM_FOLDER, folder / "program folder");
    // The game is judged on its classes as compiled, as the game tests judge theirs; the first
    // game's test builds shrunk, as the guide's reader does.
    Settings settings = loadSettings(root).settings;
    settings.shrinkGames = false;
    writeSettings(settingsFile(root), settings);
    test::ScriptedPrompts prompts;
    gui::TMainform window(gui::StartupOptions{root, false, &prompts});
    FirstGame game(window, prompts, root);
    for (int step = 1; step < FirstGame::stepCount; ++step) {
        game.performStep(step);
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << "first chapter, step " << step;
    }
    for (int step = 1; step <= FirstGame::wholeStepCount; ++step) {
        game.performWholeStep(step);
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << "step " << step;
        ASSERT_NE(game.wholeStepWindow(step), nullptr) << step;
        EXPECT_TRUE(game.wholeStepWindow(step)->isVisible()) << "step " << step;
    }

    // The archive and its descriptor carry the game's name and vendor.
    const fs::path jar = builtArchive(root);
    ASSERT_TRUE(fs::exists(jar));
    const std::string descriptor = test::readFile(fs::path(jar).replace_extension(".jad"));
    EXPECT_NE(descriptor.find("MIDlet-Name: " + std::string(FirstGame::gameName)),
              std::string::npos)
        << descriptor;
    EXPECT_NE(descriptor.find("MIDlet-Vendor: " + std::string(FirstGame::gameVendor)),
              std::string::npos)
        << descriptor;

    // Past the title, the hero stands (2000), walks right over the coin and back. Then, three
    // times: to the level's left edge, down into the slime's row and right along it, which
    // meets the slime wherever it is on its path; the touch puts the hero back at its start
    // above the row, and the third ends the game.
    std::string keys = "500:STAR+ 600:STAR- 1000:STAR+ 1100:STAR- 2000:RIGHT+ 2400:RIGHT- "
                       "2600:LEFT+ 3000:LEFT-";
    for (const int start : {3200, 7000, 10800}) {
        const auto at = [start](int after) { return " " + std::to_string(start + after); };
        keys += at(0) + ":LEFT+" + at(1800) + ":LEFT-" + at(1800) + ":DOWN+" + at(2400) + ":DOWN-" +
                at(2400) + ":RIGHT+" + at(3800) + ":RIGHT-";
    }
    const game::GameRun run = game::runGame(jar, 16000, keys, {2000, 2500, 3200, 7000});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("failed"), std::string::npos) << run.output;
    ASSERT_EQ(run.at.size(), 4u);
    const Picture &standing = run.at.at(2000);
    const Picture &collected = run.at.at(2500);
    EXPECT_TRUE(lineDiffers(standing, collected, coinsLine)) << "the counter did not change";
    EXPECT_FALSE(lineDiffers(standing, collected, livesLine)) << "a life was lost at the coin";

    // A touch takes a life: the lives' line changes while the counter's stays.
    EXPECT_TRUE(lineDiffers(run.at.at(3200), run.at.at(7000), livesLine)) << "no life was lost";
    EXPECT_FALSE(lineDiffers(run.at.at(3200), run.at.at(7000), coinsLine));

    // No life left: «Игра окончена», white on black.
    const Picture &over = run.screen;
    EXPECT_EQ(over.pixel(0, 0), makeColour(0, 0, 0)) << "no game-over screen";
    bool caption = false;
    for (int y = 0; y < over.height() && !caption; ++y)
        for (int x = 0; x < over.width() && !caption; ++x)
            caption = over.pixel(x, y) == makeColour(255, 255, 255);
    EXPECT_TRUE(caption) << "no caption on the game-over screen";
}

// Each step of the second chapter has its heading in the guide and the picture that
// scripts/screenshots.sh --guide made of it.
TEST(UserGuide, ShowsEveryStepOfTheWholeGameWithItsPicture)
{
    const fs::path docs = ZOR_DOCS;
    const std::string guide = test::readFile(docs / "user-guide.md");
    ASSERT_NE(guide.find("\n## Целая игра\n"), std::string::npos);
    for (int step = 1; step <= FirstGame::wholeStepCount; ++step) {
        const std::string heading = "\n### " + std::to_string(step) + ". " +
                                    FirstGame::wholeStepTitle(step).toStdString() + "\n";
        EXPECT_NE(guide.find(heading, guide.find("\n## Целая игра\n")), std::string::npos)
            << heading;
        const std::string picture =
            "pictures/" + FirstGame::wholeStepPicture(step).toStdString() + ".png";
        EXPECT_NE(guide.find("(" + picture + ")"), std::string::npos) << picture;
        EXPECT_TRUE(fs::is_regular_file(docs / picture)) << picture;
    }
}
