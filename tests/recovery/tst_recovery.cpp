#include "model/leveloperations.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "model/recoverycopy.h"
#include "model/recoveryindex.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace zor;
using zor::test::readFile;
using zor::test::TemporaryFolder;
using zor::test::writeFile;

namespace {

// Sets a file's time `seconds` away from a fixed moment, so that "newer" never depends on how
// fast the test runs.
void stamp(const fs::path &file, int seconds)
{
    static const fs::file_time_type moment = fs::file_time_type::clock::now();
    fs::last_write_time(file, moment + std::chrono::seconds(seconds));
}

std::unique_ptr<Project> projectWithLevel(const std::string &level)
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/home/user");
    createLevel(*project, level);
    return project;
}

} // namespace

TEST(RecoveryIndex, CopiesAreNamedAfterTheirProjectAndNeverTakeAListedName)
{
    TemporaryFolder root;
    // Paths are kept as the file system spells them, whatever the code page can hold.
    const fs::path folder = root / "проекты 日本";
    const fs::path untitled = root.path() / "projects" / "untitled.zor";
    struct Case
    {
        fs::path project;
        std::vector<fs::path> listed;
        fs::path expected;
    };
    const Case cases[] = {
        {folder / "demo.zor", {}, folder / "demo.zor.autosave"},
        {folder / "demo.zor", {folder / "demo.zor.autosave"}, folder / "demo-2.zor.autosave"},
        {folder / "demo.zor",
         {folder / "demo.zor.autosave", folder / "demo-2.zor.autosave"},
         folder / "demo-3.zor.autosave"},
        {folder / "demo.zor", {folder / "other.zor.autosave"}, folder / "demo.zor.autosave"},
        {folder / "game", {}, folder / "game.autosave"},
        {"", {}, root.path() / "projects" / "untitled.zor.autosave"},
        {"",
         {untitled.string() + ".autosave"},
         root.path() / "projects" / "untitled-2.zor.autosave"},
    };
    for (const Case &c : cases) {
        fs::remove(root / "System" / "recovery.lst");
        RecoveryIndex index(root.path());
        for (const fs::path &copy : c.listed)
            index.add({copy, c.project});
        EXPECT_EQ(RecoveryIndex(root.path()).freeCopyPath(c.project), c.expected)
            << c.project << " with " << c.listed.size() << " listed";
    }
}

TEST(RecoveryIndex, StockOffersNewerCopiesNewestFirstAndForgetsOnlyCopiesGone)
{
    TemporaryFolder root;
    struct Case
    {
        const char *name;
        int copyTime;    // 0: the copy does not exist
        int projectTime; // 0: the project file does not exist
        bool saved;      // whether the copy stands for a project file at all
        bool offered;
    };
    const Case cases[] = {
        {"newer", 30, 10, true, true},       {"older", 10, 30, true, false},
        {"same-time", 20, 20, true, false},  {"project-gone", 40, 0, true, true},
        {"never-saved", 20, 0, false, true}, {"copy-gone", 0, 10, true, false},
    };
    RecoveryIndex index(root.path());
    for (const Case &c : cases) {
        const fs::path project = root / (std::string(c.name) + ".zor");
        const fs::path copy = project.string() + ".autosave";
        if (c.projectTime) {
            writeFile(project, "project");
            stamp(project, c.projectTime);
        }
        if (c.copyTime) {
            writeFile(copy, "copy");
            stamp(copy, c.copyTime);
        }
        index.add({copy, c.saved ? project : fs::path()});
    }

    std::vector<std::string> offered;
    for (const RecoveryEntry &entry : index.takeStock())
        offered.push_back(entry.copy.filename().string());
    EXPECT_EQ(offered, (std::vector<std::string>{"project-gone.zor.autosave", "newer.zor.autosave",
                                                 "never-saved.zor.autosave"}));
    // Copies not offered are kept, and so are their entries: the next start asks the same.
    for (const Case &c : cases) {
        const std::string copy = std::string(c.name) + ".zor.autosave";
        EXPECT_EQ(std::count(offered.begin(), offered.end(), copy), c.offered ? 1 : 0) << c.name;
        EXPECT_EQ(fs::exists(root / copy), c.copyTime != 0) << c.name;
    }
    EXPECT_EQ(RecoveryIndex(root.path()).entries().size(), 5u);
    EXPECT_EQ(RecoveryIndex(root.path()).takeStock().size(), 3u);
}

TEST(RecoveryCopy, FollowsTheProjectFileAndLeavesCopiesKeptForLater)
{
    TemporaryFolder root;
    RecoveryIndex index(root.path());
    auto project = projectWithLevel("Лес");

    // A project never saved is copied into the program folder's projects/.
    RecoveryCopy copy(root.path());
    copy.write(*project);
    const fs::path untitledCopy = root / "projects" / "untitled.zor.autosave";
    ASSERT_TRUE(fs::exists(untitledCopy));
    EXPECT_EQ(index.entries(), (std::vector<RecoveryEntry>{{untitledCopy, ""}}));
    auto readBack = std::make_unique<Project>();
    loadProject(*readBack, untitledCopy);
    EXPECT_EQ(readBack->levelNames[1], "Лес");

    // Saved as demo.zor: the untitled copy goes, the next one lies beside the project. A copy of
    // demo.zor that an earlier run left for later keeps its name and contents.
    const fs::path demo = root / "demo.zor";
    const fs::path keptCopy = root / "demo.zor.autosave";
    writeFile(keptCopy, "kept");
    index.add({keptCopy, demo});
    project->projectFile = demo.string();
    copy.write(*project);
    const fs::path ownCopy = root / "demo-2.zor.autosave";
    EXPECT_FALSE(fs::exists(untitledCopy));
    EXPECT_TRUE(fs::exists(ownCopy));
    EXPECT_EQ(readFile(keptCopy), "kept");
    EXPECT_EQ(index.entries(), (std::vector<RecoveryEntry>{{keptCopy, demo}, {ownCopy, demo}}));

    // Writing again replaces the same copy; removing it takes it off the list.
    createLevel(*project, "Замок");
    copy.write(*project);
    loadProject(*readBack, ownCopy);
    EXPECT_EQ(readBack->levelCount, 2);
    copy.remove();
    EXPECT_FALSE(fs::exists(ownCopy));
    EXPECT_EQ(index.entries(), (std::vector<RecoveryEntry>{{keptCopy, demo}}));
    copy.remove();

    // An adopted copy is the one the next write replaces and remove() deletes.
    copy.adopt({keptCopy, demo});
    copy.write(*project);
    EXPECT_FALSE(fs::exists(ownCopy));
    loadProject(*readBack, keptCopy);
    EXPECT_EQ(readBack->levelCount, 2);
    copy.remove();
    EXPECT_FALSE(fs::exists(keptCopy));
    EXPECT_TRUE(index.entries().empty());
}

TEST(RecoveryCopy, ARestoredProjectStandsForTheOriginalFile)
{
    TemporaryFolder root;
    const fs::path copy = root / "projects" / "demo.zor.autosave";
    struct Case
    {
        fs::path original;
        std::string file;
        std::string folder;
    };
    const Case cases[] = {
        {root / "games" / "demo.zor", (root / "games" / "demo.zor").string(),
         (root / "games").string()},
        // Never saved: the next save asks for a file, starting where the copy lies.
        {"", "", (root / "projects").string()},
    };
    fs::create_directories(copy.parent_path());
    saveProject(*projectWithLevel("Лес"), copy);
    for (const Case &c : cases) {
        auto project = std::make_unique<Project>();
        loadProject(*project, copy);
        standForOriginalFile(*project, {copy, c.original});
        EXPECT_EQ(project->projectFile, c.file) << c.original;
        EXPECT_EQ(project->projectDir, c.folder) << c.original;
        EXPECT_EQ(project->levelNames[1], "Лес");
    }
}
