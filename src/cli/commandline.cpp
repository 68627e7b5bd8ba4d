#include "commandline.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/version.h"
#include "build/gamecommands.h"
#include "build/headlessbuild.h"
#include "codegen/conversion.h"
#include "events/catalogue.h"
#include "model/programfolders.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "model/settingsfile.h"

#include <QCoreApplication>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zor {
namespace {

constexpr const char *usage = R"(usage: zorc [--root DIR] COMMAND [ARGUMENTS]

Commands:
  info FILE.zor          print the project's counts, MIDlet identity and levels
  resave IN.zor OUT.zor  load a project and write it again
  settings               print the settings of the program folder (creating them if missing)
  convert FILE.zor       turn the project into the game's Java sources, pictures, maps and
                         manifest under the program folder; an event item whose code is not
                         what the catalogue makes of its display text (foreign code) stops it
  catalogue              print every condition and action item, one a line, tab-separated:
                         condition|action, menu path, hidden|disabled|-, display text,
                         code text; made with N=3 S=obj3 L=1 M=2 D=D J=J K1=vu K2=up
                         MIN=10 MAX=50 F=theme.wav T=audio/x-wav; the drawing primitive
                         has a line per kind, its path ending in the kind, each made in
                         red with the numbers 10,20,30,40,50,60 (the text: "Привет" at
                         10,20 with LEFT, TOP, FACE_SYSTEM, STYLE_PLAIN, SIZE_SMALL)
  build FILE.zor         convert the project (as convert) and build the game's archive in
                         System/bin; the tools' console text goes to standard output and the
                         archive's path is its last line; Ctrl+C, SIGTERM and SIGHUP stop
                         the build and the running tool
  run FILE.zor           open the project's built archive in the toolkit's emulator and wait
                         until the game has started (5 seconds) or the emulator has ended
  clean                  delete what conversions and builds wrote into the program folder:
                         the contents of System/tmpclasses, System/classes and
                         System/archive, the generated System/src/*.java, the System/res
                         pictures, maps and sounds, System/draft/Etap*_temp.java and
                         eventlines.txt, MANIFEST.MF, and the archives System/bin/*.jar and
                         *.jad; nothing else

Options:
  --root DIR             the program folder, read and written (default: the folder of this
                         executable; an installed zorc reads PREFIX/share/zor-studio and writes
                         in $XDG_DATA_HOME/zor-studio)
  --allow-foreign-code   convert and build: turn foreign code of the event table into the
                         game's code all the same (it runs whatever it says)
  --help                 show this text
  --version              show the program's version

Exit status:
  0                      done; for run: the game has started, or ended well at once
  1                      the command failed: a file could not be read or written, the build
                         failed, the game has no archive or the emulator ended with an error
  2                      the command line is wrong
  130                    build: stopped with Ctrl+C
  143, 129               build: stopped by SIGTERM, by SIGHUP
)";

// The exit statuses that the usage text documents.
enum ExitStatus
{
    succeeded = 0,
    failed = 1,
    wrongUsage = 2,
    interrupted = 130,
};

// How long `run` watches the emulator before it takes the game as started.
constexpr std::chrono::seconds startPatience{5};

// A mistake in the command line itself.
class UsageError : public Error
{
public:
    using Error::Error;
};

fs::path executableFolder()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

std::string homeFolder()
{
    const char *home = std::getenv("HOME");
    return home ? home : "/";
}

std::unique_ptr<Project> startProject(const ProgramFolders &folders)
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, homeFolder());
    const LoadedSettings loaded = loadSettings(folders.user);
    for (const std::string &problem : loaded.problems)
        std::cerr << "zorc: " << problem << '\n';
    project->bgColor = loaded.settings.bgColor;
    project->jdkPath = loaded.settings.jdkPath;
    project->wtkPath = loaded.settings.wtkPath;
    return project;
}

std::unique_ptr<Project> openProject(const ProgramFolders &folders, const std::string &file)
{
    std::unique_ptr<Project> project = startProject(folders);
    clearProject(*project);
    loadProject(*project, file);
    return project;
}

void printInfo(const Project &p)
{
    std::cout << "fonCount=" << p.fonCount << '\n'
              << "activeCount=" << p.activeCount << '\n'
              << "textCount=" << p.textCount << '\n'
              << "eventCount=" << p.eventCount << '\n'
              << "levelCount=" << p.levelCount << '\n'
              << "currentLevel=" << openingLevel(p) << '\n'
              << "midletName=" << p.midletName << '\n'
              << "midletVendor=" << p.midletVendor << '\n'
              << "midletVersion=" << p.midletVersion << '\n'
              << "bgColor=" << p.bgColor << '\n';
    for (int level = 1; level <= p.levelCount; ++level) {
        std::cout << "level." << level << '=' << p.levelNames[level] << ' ' << p.levelWidth[level]
                  << 'x' << p.levelHeight[level] << " fon=" << p.levelFon[level].fonPlacedCount
                  << " active=" << p.levelActive[level].activePlacedCount << '\n';
    }
}

void printSettings(const Settings &s)
{
    std::cout << "gridX=" << s.gridX << '\n'
              << "gridY=" << s.gridY << '\n'
              << "gridWidth=" << s.gridWidth << '\n'
              << "gridHeight=" << s.gridHeight << '\n'
              << "gridColor=" << s.gridColor << '\n'
              << "screenWidth=" << s.screenWidth << '\n'
              << "screenHeight=" << s.screenHeight << '\n'
              << "bgColor=" << s.bgColor << '\n'
              << "jdkPath=" << s.jdkPath << '\n'
              << "wtkPath=" << s.wtkPath << '\n';
}

int buildGame(const ProgramFolders &folders, const std::string &file, ForeignCode foreign)
{
    const std::unique_ptr<Project> project = openProject(folders, file);
    BuildPaths paths(folders, project->jdkPath, project->wtkPath, project->midletName);
    paths.setShrinking(loadSettings(folders.user).settings.shrinkGames);
    int argc = 1;
    char name[] = "zorc";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // Qt takes the locale of the environment; numbers must keep their plain form.
    std::setlocale(LC_NUMERIC, "C");

    bool atLineStart = true;
    const BuildResult result = buildAndWait(
        paths, [&] { convertProject(*project, folders, foreign); },
        [&](const QString &piece, OutputKind) {
            const QByteArray bytes = piece.toUtf8();
            std::cout.write(bytes.data(), bytes.size()).flush();
            atLineStart = bytes.endsWith('\n');
        });
    if (!atLineStart)
        std::cout << '\n';
    if (!result.succeeded()) {
        std::cout.flush();
        std::cerr << "zorc: " << result.message << '\n';
        if (!result.stopped)
            return failed;
        // As a shell tells a program that a signal ended.
        return result.stopSignal != 0 ? 128 + result.stopSignal : interrupted;
    }
    std::cout << result.archive.string() << std::endl;
    return succeeded;
}

int runGameAndWatch(const ProgramFolders &folders, const std::string &file)
{
    const std::unique_ptr<Project> project = openProject(folders, file);
    const BuildPaths paths(folders, project->jdkPath, project->wtkPath, project->midletName);
    const std::optional<int> ended = startGame(paths, startPatience);
    if (ended && *ended != 0) {
        std::cerr << "zorc: " << message(Msg::EmulatorFailed, *ended) << '\n';
        return failed;
    }
    return succeeded;
}

void expectArguments(const std::vector<std::string> &arguments, size_t count)
{
    if (arguments.size() != count + 1)
        throw UsageError(message(Msg::CommandTakesArguments, arguments[0], count));
}

int run(const ProgramFolders &folders, const std::vector<std::string> &arguments,
        ForeignCode foreign)
{
    const std::string &command = arguments[0];
    if (command == "info") {
        expectArguments(arguments, 1);
        printInfo(*openProject(folders, arguments[1]));
    } else if (command == "resave") {
        expectArguments(arguments, 2);
        saveProject(*openProject(folders, arguments[1]), arguments[2]);
    } else if (command == "convert") {
        expectArguments(arguments, 1);
        convertProject(*openProject(folders, arguments[1]), folders, foreign);
    } else if (command == "settings") {
        expectArguments(arguments, 0);
        const LoadedSettings loaded = loadSettings(folders.user);
        for (const std::string &problem : loaded.problems)
            std::cerr << "zorc: " << problem << '\n';
        printSettings(loaded.settings);
    } else if (command == "catalogue") {
        expectArguments(arguments, 0);
        std::cout << catalogueListing(sampleValues());
    } else if (command == "build") {
        expectArguments(arguments, 1);
        return buildGame(folders, arguments[1], foreign);
    } else if (command == "run") {
        expectArguments(arguments, 1);
        return runGameAndWatch(folders, arguments[1]);
    } else if (command == "clean") {
        expectArguments(arguments, 0);
        cleanProgramFolder(folders);
    } else {
        throw UsageError(message(Msg::UnknownCommand, command));
    }
    return succeeded;
}

} // namespace

int runCommandLine(int argc, char **argv)
{
    std::optional<fs::path> root;
    ForeignCode foreign = ForeignCode::Refused;
    std::vector<std::string> arguments;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            if (argument == "--help" || argument == "-h") {
                std::cout << usage;
                return succeeded;
            }
            if (argument == "--version") {
                std::cout << "zorc " << programVersion() << '\n';
                return succeeded;
            }
            if (argument == "--root") {
                if (++i == argc)
                    throw UsageError(message(Msg::OptionNeedsFolder, argument));
                root = argv[i];
            } else if (argument == "--allow-foreign-code") {
                foreign = ForeignCode::Allowed;
            } else {
                arguments.push_back(argument);
            }
        }
        if (arguments.empty())
            throw UsageError(message(Msg::NoCommandGiven));
        const ProgramFolders folders = locateProgramFolders(executableFolder(), root);
        prepareProgramFolders(folders);
        return run(folders, arguments, foreign);
    } catch (const UsageError &error) {
        std::cerr << "zorc: " << error.what() << "\n" << usage;
        return wrongUsage;
    } catch (const Error &error) {
        std::cerr << "zorc: " << error.where() << '\n';
        return failed;
    } catch (const std::exception &error) {
        std::cerr << "zorc: " << error.what() << '\n';
        return failed;
    }
}

} // namespace zor
