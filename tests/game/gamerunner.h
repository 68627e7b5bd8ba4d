#pragma once

#include "base/picture.h"
#include "model/project.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Turning a project into a game archive with the real tool chain (conversion, ecj at source
// level 1.3, preverification, the archiver) and running it in the emulator without a window.
namespace zor::game {

// Where the tools are (the staged program folder with the templates and the toolkit, and ecj),
// and how they run.
struct ToolChain
{
    std::filesystem::path programFolder;
    std::string ecj = "ecj";
    // Whether the preverification shrinks, optimises and obfuscates, as the studio's build does
    // by default, and writes ProGuard's mapping beside the archive. A game's behaviour is judged
    // on its classes as compiled, which preverify in a fraction of the time; the tests that guard
    // the shrinking itself ask for it.
    bool shrink = false;
    // The tools run in one build service and the games in one serving emulator for each screen
    // size, both started once for the whole test program, as the studio keeps them warm;
    // otherwise each tool and each run starts a Java machine of its own, as a first build does.
    // A warm step that its service cannot take runs cold.
    bool warm = true;

    // From the locations the build configured.
    static ToolChain configured();
};

// Builds the project in `folder` (a program folder of its own, with the templates copied in)
// and returns the archive. Sounds are taken from `folder`/project/res. Throws with the tool's
// output when a step fails. The compiler's warnings go to `compilerMessages` when given.
std::filesystem::path buildGame(const Project &project, const std::filesystem::path &folder,
                                const ToolChain &tools = ToolChain::configured(),
                                std::string *compilerMessages = nullptr);

struct GameRun
{
    int exitCode = -1;
    std::string output;        // standard output and error of the emulator
    Picture screen;            // the last frame
    std::map<int, Picture> at; // the frames asked for, by moment
    int endedAt = -1;          // when the MIDlet ended itself, if it did before the end
};

// Runs an archive headless for `millis` of the game's own clock, which moves only when the
// game waits, with a key script ("700:FIRE+ 800:FIRE-"): the same run gives the same frames
// however busy the machine is. The screen is also taken at each of `shots`, before the keys
// of that moment act, so that one run serves several checks.
GameRun runGame(const std::filesystem::path &jar, int millis, const std::string &keys,
                const std::vector<int> &shots, const ToolChain &tools = ToolChain::configured());
GameRun runGame(const std::filesystem::path &jar, int millis, const std::string &keys,
                const ToolChain &tools = ToolChain::configured());

// How an emulated phone differs from the emulator's default one.
struct Phone
{
    // How full-screen canvases get the soft keys: "commands", "codes" or "codes:-21,-22".
    std::string softKeys = "commands";
    // The screen, "WIDTHxHEIGHT".
    std::string screen = "240x320";
    // Full-screen mode takes effect only after the game's canvas is shown.
    bool lateFullScreen = false;
};

// runGame on a phone of its own.
GameRun runGameOn(const Phone &phone, const std::filesystem::path &jar, int millis,
                  const std::string &keys, const std::vector<int> &shots = {},
                  const ToolChain &tools = ToolChain::configured());

// Runs a command line through the shell; its output (both streams) goes to `output`.
int runCommand(const std::string &commandLine, std::string &output);
std::string quoted(const std::string &text);

} // namespace zor::game
