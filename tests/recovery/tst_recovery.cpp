#include "model/leveloperations.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "model/recoverycopy.h"
#include "model/recoveryindex.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <thread>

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
        EXPECT_EQ(RecoveryIndex(root.path()).claim(c.project).entry.copy, c.expected)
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

TEST(RecoveryIndex, TwoStudiosUpdatingTheIndexAtOnceKeepEachOthersEntries)
{
    // Two studios started from one program folder list and unlist their copies at the same
    // time; each must find all of its own entries left, whatever the other one did meanwhile.
    // Copies of projects never saved share one name, so each claim must get a name of its own.
    TemporaryFolder root;
    constexpr int entriesEach = 40;
    constexpr int claimsEach = 10;
    std::vector<HeldCopy> claimed[2];
    auto studio = [&root](const std::string &name, std::vector<HeldCopy> &claims) {
        RecoveryIndex index(root.path());
        for (int i = 0; i < entriesEach; ++i) {
            const fs::path project = root / (name + std::to_string(i) + ".zor");
            index.add({project.string() + ".autosave", project});
            if (i < claimsEach)
                claims.push_back(index.claim(""));
        }
        for (int i = 0; i < entriesEach; i += 2)
            index.remove(root / (name + std::to_string(i) + ".zor.autosave"));
    };
    std::thread first(studio, "first", std::ref(claimed[0]));
    std::thread second(studio, "second", std::ref(claimed[1]));
    first.join();
    second.join();

    std::vector<std::string> listed;
    for (const RecoveryEntry &entry : RecoveryIndex(root.path()).entries())
        listed.push_back(entry.copy.filename().string());
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> expected;
    for (const std::string name : {"first", "second"})
        for (int i = 1; i < entriesEach; i += 2)
            expected.push_back(name + std::to_string(i) + ".zor.autosave");
    expected.push_back("untitled.zor.autosave");
    for (int n = 2; n <= 2 * claimsEach; ++n)
        expected.push_back("untitled-" + std::to_string(n) + ".zor.autosave");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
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

TEST(RecoveryCopy, ACopyIsOfferedOnlyOnceNoRunningStudioWritesIt)
{
    TemporaryFolder root;
    const fs::path demo = root / "demo.zor";
    const fs::path copy = root / "demo.zor.autosave";
    writeFile(demo, "saved");
    stamp(demo, -3600);
    auto project = projectWithLevel("Лес");
    project->projectFile = demo.string();
    auto running = std::make_unique<RecoveryCopy>(root.path());
    running->write(*project);

    // Another studio starting meanwhile neither offers the copy nor forgets it, even before
    // the copy is written.
    RecoveryIndex index(root.path());
    EXPECT_TRUE(index.takeStock().empty());
    fs::remove(copy);
    EXPECT_TRUE(index.takeStock().empty());
    EXPECT_EQ(index.entries(), (std::vector<RecoveryEntry>{{copy, demo}}));
    running->write(*project);

    // Nor can it take the copy as its own: its own work goes into a copy beside it.
    RecoveryCopy other(root.path());
    other.adopt({copy, demo});
    other.write(*project);
    other.remove();
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(index.entries(), (std::vector<RecoveryEntry>{{copy, demo}}));

    // The studio stops without removing its copy, as in a crash: the copy is offered now.
    running.reset();
    EXPECT_EQ(index.takeStock(), (std::vector<RecoveryEntry>{{copy, demo}}));
    other.adopt({copy, demo});
    EXPECT_TRUE(index.takeStock().empty());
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
