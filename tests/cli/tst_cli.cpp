/*
 * Runs the zorc program built alongside the tests as a child process and checks its exit status
 * and combined output. Each test writes projects and other files into a temporary folder and
 * points zorc at that folder with --root. It then invokes one command, such as info, resave, run,
 * clean, settings, convert or build, or the help and version options. The expected results fix the
 * exit statuses: 0 on success, 1 when a file, the folder or the emulator fails, and 2 on a usage
 * error.
 */
#include "base/messages.h"
#include "base/version.h"
#include "model/leveloperations.h"
#include "model/projectfile.h"
#include "model/projectstate.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace zor;
using zor::test::readFile;
using zor::test::TemporaryFolder;

namespace {

struct ZorcRun
{
    // -1 when zorc did not exit normally, for instance when a signal ended it.
    int status;
    std::string output; // standard output and standard error together
};

// The command line goes through the shell, so the shell splits and unquotes the arguments. 2>&1
// merges standard error into the pipe, so messages and their order compare as one string. The loop
// reads until fread returns 0 at end of output, and pclose waits for the child and yields its wait
// status.
ZorcRun zorc(const std::string &arguments)
{
    const std::string command = std::string(ZORC_PATH) + " " + arguments + " 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t got = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), got);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace

TEST(Zorc, InfoPrintsCountsIdentityAndLevels)
{
    TemporaryFolder folder;
    auto p = std::make_unique<Project>();
    applyStartupValues(*p, "/tmp");
    createLevel(*p, "Лес");
    createLevel(*p, "Пещера");
    // Level 2, made last, is the current one. Its size and one background placement show on its
    // line, while level 1 keeps the 240x320 it was created with.
    p->levelWidth[2] = 480;
    p->levelHeight[2] = 320;
    p->levelFon[2].fonPlacedCount = 1;
    p->bgColor = 255;
    saveProject(*p, folder / "game.zor");

    const ZorcRun run =
        zorc("--root " + folder.path().string() + " info " + (folder / "game.zor").string());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "fonCount=0\nactiveCount=0\ntextCount=0\neventCount=0\nlevelCount=2\n"
              "currentLevel=2\nmidletName=szor\nmidletVendor=tolvakn\nmidletVersion=1.0\n"
              "bgColor=255\nlevel.1=Лес 240x320 fon=0 active=0\n"
              "level.2=Пещера 480x320 fon=1 active=0\n");

    // Resaving the file just loaded must reproduce it byte for byte.
    EXPECT_EQ(zorc("--root " + folder.path().string() + " resave " +
                   (folder / "game.zor").string() + " " + (folder / "copy.zor").string())
                  .status,
              0);
    EXPECT_EQ(readFile(folder / "copy.zor"), readFile(folder / "game.zor"));
}

TEST(Zorc, ErrorsNameFileAndLineAndExitStatusesAreTheDocumentedOnes)
{
    TemporaryFolder folder;
    test::writeFile(folder / "bad.zor", "0\r\nlots\r\n");
    const std::string root = "--root " + folder.path().string() + " ";
    const ZorcRun bad = zorc(root + "info " + (folder / "bad.zor").string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.output, "zorc: " + (folder / "bad.zor").string() +
                              ":2: ожидалось: число активных объектов (целое число), "
                              "найдено \"lots\"\n");
    const ZorcRun missing = zorc(root + "info " + (folder / "none.zor").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.output, "zorc: " + (folder / "none.zor").string() + ": " +
                                  message(Msg::CannotOpenFile, systemErrorText(ENOENT)) + "\n");
    // The commands that read a project all exit with 1 on the same broken file.
    for (const char *command : {"build", "run", "convert"})
        EXPECT_EQ(zorc(root + command + " " + (folder / "bad.zor").string()).status, 1) << command;
    const struct
    {
        std::string arguments;
        std::string message;
    } usageErrors[] = {
        {root + "frobnicate", message(Msg::UnknownCommand, "frobnicate")},
        {root + "info", message(Msg::CommandTakesArguments, "info", 1)},
        {root, message(Msg::NoCommandGiven)},
        {"info x --root", message(Msg::OptionNeedsFolder, "--root")},
    };
    // Each usage error prints its message, then the usage text, and exits with 2.
    for (const auto &usage : usageErrors) {
        const ZorcRun run = zorc(usage.arguments);
        EXPECT_EQ(run.status, 2) << usage.arguments;
        EXPECT_TRUE(run.output.starts_with("zorc: " + usage.message + "\nusage: zorc"))
            << run.output;
    }
    const ZorcRun help = zorc("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("resave IN.zor OUT.zor"), std::string::npos);
    // The help lists each exit status at the start of its own line.
    for (const char *status : {"\n  0 ", "\n  1 ", "\n  2 ", "\n  130 "})
        EXPECT_NE(help.output.find(status), std::string::npos) << status;
}

TEST(Zorc, RunReportsAMissingArchiveAndAnEarlyEmulatorFailureAndCleanSucceeds)
{
    TemporaryFolder folder;
    auto p = std::make_unique<Project>();
    applyStartupValues(*p, "/tmp");
    p->midletName = "Game";
    saveProject(*p, folder / "game.zor");
    test::writeFile(folder / "MANIFEST.MF", "written by a conversion");
    test::writeFile(folder / "notes.txt", "the user's");
    const std::string root = "--root " + folder.path().string() + " ";
    const std::string run = root + "run " + (folder / "game.zor").string();

    // Without the archive under System/bin, named after midletName, run stops with status 1.
    const ZorcRun noArchive = zorc(run);
    EXPECT_EQ(noArchive.status, 1);
    EXPECT_EQ(noArchive.output, "zorc: " + (folder / "System/bin/Game.jar").string() + ": " +
                                    message(Msg::NoArchiveToRun) + "\n");

    fs::create_directories(folder / "System/bin");
    test::writeFile(folder / "System/bin/Game.jar", "archive");
    const fs::path emulator = folder / "wtk/bin/emulator";
    fs::create_directories(emulator.parent_path());
    // An emulator that fails at once: its own standard error comes through first, then zorc's
    // message carrying the emulator's exit status 2.
    test::writeFile(emulator, "#!/bin/sh\necho 'emulator: no display' >&2\nexit 2\n");
    fs::permissions(emulator, fs::perms::owner_all);
    const ZorcRun failed = zorc(run);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.output,
              "emulator: no display\nzorc: " + message(Msg::EmulatorFailed, 2) + "\n");

    // A game that runs on is left running; zorc returns once it has started.
    test::writeFile(emulator,
                    "#!/bin/sh\nexec >/dev/null 2>&1\necho $$ > \"$0.pid\"\nexec sleep 60\n");
    // zorc returns 0 with no output while the emulator still runs. The pid file shows it started
    // and lets the test end it.
    const ZorcRun started = zorc(run);
    EXPECT_EQ(started.status, 0);
    EXPECT_EQ(started.output, "");
    const std::string pid = readFile(folder / "wtk/bin/emulator.pid");
    EXPECT_TRUE(fs::exists("/proc/" + pid.substr(0, pid.find('\n'))));
    ::kill(std::stoi(pid), SIGKILL);

    // clean removes the generated manifest and archive and keeps the other file.
    EXPECT_EQ(zorc(root + "clean").status, 0);
    EXPECT_FALSE(fs::exists(folder / "MANIFEST.MF"));
    EXPECT_FALSE(fs::exists(folder / "System/bin/Game.jar"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST(Zorc, ShowsItsVersionAndRefusesAProgramFolderThatBreaksTheTools)
{
    const ZorcRun version = zorc("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "zorc " + std::string(programVersion()) + "\n");

    TemporaryFolder folder;
    const fs::path root = folder / "a:b";
    // The quotes keep the shell from splitting the path. The colon in it is refused with status 1,
    // and the folder is not created.
    const ZorcRun refused = zorc("--root '" + root.string() + "' settings");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output,
              "zorc: " + root.string() + ": " + message(Msg::ProgramFolderHasColon) + "\n");
    EXPECT_FALSE(fs::exists(root));
}

TEST(Zorc, ConvertAndBuildRefuseForeignCodeUnlessAllowed)
{
    TemporaryFolder folder;
    auto p = std::make_unique<Project>();
    applyStartupValues(*p, "/tmp");
    p->eventCount = 1;
    p->events[1].condText = "Всегда";
    // convert and build report this condition code as foreign, count one such element and name its
    // level, event, condition text and part.
    p->events[1].condCode = "(obtime>0)){}System.exit(0);if((false)";
    saveProject(*p, folder / "game.zor");
    const std::string root = "--root " + folder.path().string() + " ";
    for (const char *command : {"convert ", "build "}) {
        const ZorcRun refused = zorc(root + command + (folder / "game.zor").string());
        EXPECT_EQ(refused.status, 1) << command;
        EXPECT_NE(refused.output.find("элементов с чужим кодом: 1"), std::string::npos)
            << refused.output;
        EXPECT_NE(refused.output.find("Уровень 1, событие 1 («Всегда»), условие: чужой код"),
                  std::string::npos)
            << refused.output;
        // Allowed, it goes on to what this program folder lacks.
        const ZorcRun allowed =
            zorc(root + "--allow-foreign-code " + command + (folder / "game.zor").string());
        // Only the absence of the report is checked here, since the run then fails for other
        // reasons.
        EXPECT_EQ(allowed.output.find("чужим кодом"), std::string::npos) << allowed.output;
    }
}
