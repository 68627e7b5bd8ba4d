// The user guide's first game made from a new project through the studio's widgets alone,
// saved, built through the console and played in the headless emulator; and the guide showing
// each of its steps.
#include "base/pngfile.h"
#include "gamerunner.h"
#include "gui/document/projectdocument.h"
#include "gui/shell/tmainform.h"
#include "support/firstgame.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;
using namespace zor;
using namespace zor::gui;
using zor::test::FirstGame;

namespace {

struct Box
{
    int left = 0, top = 0, right = -1, bottom = -1;
    bool found() const { return right >= left; }
};

std::ostream &operator<<(std::ostream &out, const Box &box)
{
    return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom
               << ")";
}

std::set<std::uint32_t> coloursOf(const Picture &picture)
{
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

// Where the screen shows pixels of the hero's strip that no other picture of the game has.
Box heroOn(const Picture &screen, const fs::path &images)
{
    std::set<std::uint32_t> hero = coloursOf(readPng(images / "hero.png"));
    for (const char *other : {"ground.png", "hedge.png", "slime.png"}) {
        for (std::uint32_t colour : coloursOf(readPng(images / other)))
            hero.erase(colour);
    }
    Box box{screen.width(), screen.height(), -1, -1};
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (hero.contains(screen.pixel(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

// Where the hero is in one run: a key on the title screen starts the level; at two seconds
// it stands, then RIGHT is held for half a second, and later for four seconds.
struct HeroPlayed
{
    Box standing, walked, stopped;
};

HeroPlayed playHero(const fs::path &jar, const fs::path &images)
{
    const game::GameRun run = game::runGame(jar, 8100,
                                            "500:STAR+ 600:STAR- 1000:STAR+ 1100:STAR- "
                                            "2000:RIGHT+ 2500:RIGHT- 3300:RIGHT+ 7300:RIGHT-",
                                            {2000, 3300});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("failed"), std::string::npos) << run.output;
    if (run.at.size() != 2)
        return {};
    return {heroOn(run.at.at(2000), images), heroOn(run.at.at(3300), images),
            heroOn(run.screen, images)};
}

// Keys pressed on the window, which a closed dialog or menu may have left inactive.
void pressOnWindow(TMainform &window, Qt::Key key, Qt::KeyboardModifiers modifiers, int times = 1)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (int i = 0; i < times; ++i)
        QTest::keyClick(&window, key, modifiers);
}

} // namespace

TEST(FirstGame, IsMadeInTheStudioBuiltThroughTheConsoleAndPlayed)
{
    test::startApplication();
    test::TemporaryFolder folder;
    const fs::path root = test::copyProgramFolder(ZOR_PROGRAM_FOLDER, folder / "program folder");
    test::ScriptedPrompts prompts;
    TMainform window(StartupOptions{root, false, &prompts});
    FirstGame game(window, prompts, root);

    for (int step = 1; step < FirstGame::stepCount; ++step) {
        game.performStep(step);
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << "step " << step;
        ASSERT_NE(game.stepWindow(step), nullptr) << step;
        EXPECT_TRUE(game.stepWindow(step)->isVisible()) << "step " << step;
        EXPECT_FALSE(FirstGame::stepTitle(step).isEmpty());
    }

    // Saved straight away and after a detour of undoing the last steps and redoing them, the
    // file is the same.
    pressOnWindow(window, Qt::Key_S, Qt::ControlModifier);
    const std::string saved = test::readFile(game.projectFile());
    ASSERT_FALSE(saved.empty());
    fs::remove(game.projectFile());
    const Project before = window.project();
    const int undoable = window.document().undoStack()->index();
    constexpr int detour = 6;
    ASSERT_GE(undoable, detour);
    pressOnWindow(window, Qt::Key_Z, Qt::ControlModifier, detour);
    EXPECT_EQ(window.document().undoStack()->index(), undoable - detour);
    EXPECT_LT(window.project().eventCount, before.eventCount);
    pressOnWindow(window, Qt::Key_Y, Qt::ControlModifier, detour);
    EXPECT_EQ(window.document().undoStack()->index(), undoable);
    pressOnWindow(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(test::readFile(game.projectFile()) == saved) << "the detour changed the file";

    game.performStep(FirstGame::stepCount);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_TRUE(game.stepWindow(FirstGame::stepCount)->isVisible());
    fs::path jar;
    for (const auto &entry : fs::directory_iterator(root / "System" / "bin")) {
        if (entry.path().extension() == ".jar")
            jar = entry.path();
    }
    ASSERT_FALSE(jar.empty());

    // Standing, walking a little, walking into the wall, which it overlaps by a pixel. The
    // hero's figure starts a few pixels into its frame.
    const HeroPlayed played = playHero(jar, root / "images");
    const Box &standing = played.standing;
    ASSERT_TRUE(standing.found());
    const int inset = standing.left - FirstGame::heroX;
    EXPECT_GE(inset, 0) << standing;
    EXPECT_LT(inset, FirstGame::heroWidth) << standing;
    EXPECT_GE(standing.top, FirstGame::heroY) << standing;
    const Box &walked = played.walked;
    EXPECT_GT(walked.left, standing.left + 4) << walked;
    EXPECT_LT(walked.left - inset + FirstGame::heroWidth, FirstGame::wallX - 8) << walked;
    EXPECT_EQ(walked.top, standing.top) << walked;
    const Box &stopped = played.stopped;
    EXPECT_EQ(stopped.left - inset + FirstGame::heroWidth, FirstGame::wallX + 1) << stopped;
    EXPECT_EQ(stopped.top, standing.top) << stopped;
}

// Each step of the first game has its heading in the guide and the picture that
// scripts/screenshots.sh --guide made of it.
TEST(UserGuide, ShowsEveryStepOfTheFirstGameWithItsPicture)
{
    const fs::path docs = ZOR_DOCS;
    const std::string guide = test::readFile(docs / "user-guide.md");
    for (int step = 1; step <= FirstGame::stepCount; ++step) {
        const std::string heading = "\n### " + std::to_string(step) + ". " +
                                    FirstGame::stepTitle(step).toStdString() + "\n";
        EXPECT_NE(guide.find(heading), std::string::npos) << heading;
        const std::string picture =
            "pictures/" + FirstGame::stepPicture(step).toStdString() + ".png";
        EXPECT_NE(guide.find("(" + picture + ")"), std::string::npos) << picture;
        EXPECT_TRUE(fs::is_regular_file(docs / picture)) << picture;
    }
}
