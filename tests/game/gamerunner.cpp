/*
 * Turns a project into a game archive with the toolkit, and runs archives in the headless
 * emulator. buildGame converts a heap copy of the project into the folder, then compiles,
 * preverifies and packs through step. When the tool chain is warm, step hands each tool to a build
 * service kept per program folder. It uses the shell when the chain is cold or when the service
 * gives no status. runGameOn works the same way: it uses a served emulator kept per emulator and
 * screen, and falls back to a run of its own. Afterwards it reads the screenshots and output the
 * run left.
 */
#include "gamerunner.h"

#include "buildserviceclient.h"
#include "servedemulator.h"

#include "base/error.h"
#include "base/pngfile.h"
#include "codegen/conversion.h"
#include "codegen/midletfiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace zor::game {
namespace {

void copyTemplates(const fs::path &from, const fs::path &to)
{
    // Only the draft templates and the manifest are copied into the folder's System folder,
    // overwriting ones left by an earlier build.
    fs::create_directories(to / "System");
    fs::copy(from / "System" / "draft", to / "System" / "draft",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(from / "System" / "MANIFEST.MF", to / "System" / "MANIFEST.MF",
                  fs::copy_options::overwrite_existing);
}

std::string commandLine(const std::vector<std::string> &words)
{
    std::string line;
    for (const std::string &word : words)
        line += (line.empty() ? "" : " ") + quoted(word);
    return line;
}

// The build service of the toolkit in `programFolder`, started at the first warm build.
BuildServiceClient *buildService(const fs::path &programFolder)
{
    // Lives for the whole test program: one service per program folder, created at its first use
    // and reused after.
    static std::map<fs::path, std::unique_ptr<BuildServiceClient>> services;
    auto [found, added] = services.try_emplace(programFolder);
    if (added)
        found->second = std::make_unique<BuildServiceClient>(programFolder);
    return found->second.get();
}

// Runs a tool, in the build service when the tools are warm; returns the tool's messages.
std::string step(const std::string &what, const std::vector<std::string> &words,
                 const ToolChain &tools)
{
    std::string output;
    std::optional<int> status;
    if (tools.warm) {
        if (BuildServiceClient *service = buildService(tools.programFolder))
            status = service->run(words, output);
    }
    // When the service gives no status, the tool runs through the shell, as a cold step does.
    if (!status)
        status = runCommand(commandLine(words), output);
    // A non-zero exit throws with the command line and everything the tool wrote.
    if (*status != 0)
        throw Error(what + " failed:\n" + commandLine(words) + "\n" + output);
    return output;
}

// The emulator serving runs on `screen`, started at its first warm run; forgotten once it has
// ended, so that the next run starts another.
std::unique_ptr<ServedEmulator> &servedEmulator(const fs::path &emulator, const std::string &screen)
{
    static std::map<std::pair<fs::path, std::string>, std::unique_ptr<ServedEmulator>> emulators;
    // operator[] adds an empty slot the first time a pair of emulator and screen is asked for, and
    // the emulator is then started in it. The returned reference lets the caller reset the slot.
    std::unique_ptr<ServedEmulator> &served = emulators[{emulator, screen}];
    if (!served)
        served = std::make_unique<ServedEmulator>(emulator, screen);
    return served;
}

} // namespace

ToolChain ToolChain::configured()
{
    ToolChain tools;
    // Both locations come from macros set by the build.
    tools.programFolder = ZOR_STAGE_DIR;
    tools.ecj = ZOR_ECJ;
    return tools;
}

std::string quoted(const std::string &text)
{
    // Wraps the text in single quotes and writes each quote inside as '\'', closing, escaping and
    // reopening: it's becomes 'it'\''s'.
    std::string result = "'";
    for (char c : text) {
        if (c == '\'')
            result += "'\\''";
        else
            result += c;
    }
    return result + "'";
}

int runCommand(const std::string &commandLine, std::string &output)
{
    output.clear();
    // Standard error is joined to standard output, so `output` holds both.
    FILE *pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe)
        throw Error("cannot run: " + commandLine);
    std::array<char, 4096> buffer;
    size_t read;
    // Reads in 4096-byte chunks until the pipe is empty; only then does pclose wait for the
    // command.
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), read);
    const int status = pclose(pipe);
    // A command ended by a signal gives -1 instead of an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path buildGame(const Project &project, const fs::path &folder, const ToolChain &tools,
                   std::string *compilerMessages)
{
    copyTemplates(tools.programFolder, folder);
    // A project is too large for the stack.
    auto copy = std::make_unique<Project>(project);
    // The copy's project folder is set to folder/project, leaving the caller's project unchanged.
    copy->projectDir = (folder / "project").string();
    convertProject(*copy, folder);

    const fs::path wtk = tools.programFolder / "wtk";
    const std::string cldc = (wtk / "lib" / "cldcapi11.jar").string();
    const std::string midp = (wtk / "lib" / "midpapi20.jar").string();
    const std::string midpApi = (wtk / "lib" / "midp-api.jar").string();
    const fs::path system = folder / "System";
    // The compiler writes into tmpclasses; preverify reads from there and writes the classes that
    // are packed into classes.
    fs::create_directories(system / "tmpclasses");
    fs::create_directories(system / "classes");
    // As the studio's build: with the phone's API as the boot class path a game that uses
    // anything of the desktop's Java or of the emulator does not compile.
    std::vector<std::string> compile = {tools.ecj,
                                        "-source",
                                        "1.3",
                                        "-target",
                                        "1.3",
                                        "-encoding",
                                        "Cp1251",
                                        "-warn:-staticReceiver",
                                        "-bootclasspath",
                                        cldc + ":" + midpApi,
                                        "-d",
                                        (system / "tmpclasses").string()};
    std::vector<std::string> sources;
    for (const fs::directory_entry &entry : fs::directory_iterator(system / "src"))
        sources.push_back(entry.path().string());
    // In a fixed order, so that a warm and a cold build compile alike.
    std::sort(sources.begin(), sources.end());
    compile.insert(compile.end(), sources.begin(), sources.end());
    const std::string messages = step("compiling", compile, tools);
    // Messages are handed back only when compiling succeeded, since step throws otherwise.
    if (compilerMessages)
        *compilerMessages = messages;
    const fs::path jar = system / "bin" / "game.jar";
    fs::create_directories(jar.parent_path());
    std::vector<std::string> preverify = {(wtk / "bin" / "preverify").string(), "-classpath",
                                          cldc + ":" + midp};
    // With shrink, the classes named by levelClassNames are kept, and the mapping is written
    // beside the archive as game.map.
    if (tools.shrink) {
        for (const std::string &word :
             {std::string("-shrink"), std::string("-keep"), std::string(levelClassNames),
              std::string("-mapping"), fs::path(jar).replace_extension(".map").string()})
            preverify.push_back(word);
    }
    for (const std::string &word :
         {std::string("-d"), (system / "classes").string(), (system / "tmpclasses").string()})
        preverify.push_back(word);
    step("preverifying", preverify, tools);
    // The archive takes folder/MANIFEST.MF, the preverified classes and System/res.
    step("packing",
         {(wtk / "bin" / "archive").string(), (folder / "MANIFEST.MF").string(), jar.string(),
          (system / "classes").string(), (system / "res").string()},
         tools);
    return jar;
}

GameRun runGame(const fs::path &jar, int millis, const std::string &keys,
                const std::vector<int> &shots, const ToolChain &tools)
{
    // Uses the default Phone: a 240x320 screen with the soft keys as commands.
    return runGameOn(Phone{}, jar, millis, keys, shots, tools);
}

GameRun runGameOn(const Phone &phone, const fs::path &jar, int millis, const std::string &keys,
                  const std::vector<int> &shots, const ToolChain &tools)
{
    const auto shotFile = [&](int at) {
        return jar.parent_path() / ("screen-" + std::to_string(at) + ".png");
    };
    const fs::path screenshot = jar.parent_path() / "screen.png";
    std::error_code ignored;
    // Old screenshots are removed first, so any file found after the run was written by this run;
    // the error for a missing file is ignored.
    fs::remove(screenshot, ignored);
    // These are a headless run's options. The emulator's path, --headless and --screen are added
    // only for a cold run, since the served emulator was started with them.
    std::vector<std::string> arguments = {"--time-ms", std::to_string(millis), "--soft-keys",
                                          phone.softKeys};
    if (phone.lateFullScreen)
        arguments.push_back("--late-full-screen");
    if (!keys.empty()) {
        arguments.push_back("--keys");
        arguments.push_back(keys);
    }
    arguments.push_back("--screenshot");
    arguments.push_back(screenshot.string());
    for (const int at : shots) {
        fs::remove(shotFile(at), ignored);
        arguments.push_back("--screenshot");
        // Each extra shot is asked for as moment:file, for example 2000 with screen-2000.png
        // beside the archive.
        arguments.push_back(std::to_string(at) + ":" + shotFile(at).string());
    }
    arguments.push_back(jar.string());
    const fs::path emulator = tools.programFolder / "wtk" / "bin" / "emulator";
    GameRun run;
    std::optional<int> status;
    if (tools.warm) {
        std::unique_ptr<ServedEmulator> &served = servedEmulator(emulator, phone.screen);
        // The run's output is written to emulator.txt beside the archive and comes back in
        // run.output.
        status = served->run(arguments, jar.parent_path() / "emulator.txt", run.output);
        // An emulator that has ended serves no more runs; this one runs on its own.
        if (!status)
            served.reset();
    }
    if (!status) {
        // A cold run puts the emulator's path and its fixed options in front of the same
        // arguments.
        arguments.insert(arguments.begin(),
                         {emulator.string(), "--headless", "--screen", phone.screen});
        status = runCommand(commandLine(arguments), run.output);
    }
    run.exitCode = *status;
    // A missing screenshot leaves its picture default and its moment out of `at`.
    if (fs::exists(screenshot))
        run.screen = readPng(screenshot);
    for (const int at : shots) {
        if (fs::exists(shotFile(at)))
            run.at[at] = readPng(shotFile(at));
    }
    const std::string ended = "the MIDlet ended itself at ";
    // The number after the message is the moment the MIDlet ended; without the message, endedAt
    // stays -1.
    if (const size_t found = run.output.find(ended); found != std::string::npos)
        run.endedAt = std::stoi(run.output.substr(found + ended.size()));
    return run;
}

GameRun runGame(const fs::path &jar, int millis, const std::string &keys, const ToolChain &tools)
{
    // Runs with no extra shots.
    return runGame(jar, millis, keys, {}, tools);
}

} // namespace zor::game
