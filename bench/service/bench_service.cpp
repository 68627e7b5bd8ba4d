// Times the studio's edit-and-build loop on the demo with the build service against the same
// steps without it, in one run:
// - the three tools (compiler, preverifier, archiver) run by hand on the converted demo: the
//   baseline;
// - a build in the command processor, as `zorc build` and the studio without a service build;
// - the first build with a service that has just been started (cold);
// - rebuilds with the service warm, each after one event's action has changed (conversion
//   included, as the studio's «Компил.» does it); then the service's resident memory.
// «Запуск» to the game's first frame is the warm emulator's: bench_warmstart times it.
//
//   bench_service [REBUILDS]     (default 50; cold figures are medians of 3)
#include "../benchtiming.h"

#include "build/buildpipeline.h"
#include "build/buildservice.h"
#include "build/commandprocessor.h"
#include "build/headlessbuild.h"
#include "build/shellquote.h"
#include "codegen/conversion.h"
#include "model/programfolders.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "model/settingsfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace zor;

namespace {

std::string quoted(const fs::path &path)
{
    return quoteForShell(QString::fromStdString(path.string())).toStdString();
}

// One build through `runner`, waited for; exits the bench when it fails.
void build(StepRunner &runner, const BuildPaths &paths, const std::function<void()> &conversion)
{
    const BuildResult result = runBuild(runner, paths, conversion);
    if (!result.succeeded()) {
        std::fprintf(stderr, "the build failed: %s\n", result.message.c_str());
        std::exit(1);
    }
}

// The action whose code every rebuild changes: the first one of the event table.
std::string *firstActionCode(Project &project)
{
    for (int event = 1; event <= project.eventCount; ++event) {
        TEvent &row = project.events[event];
        for (int column = 1; column <= generalColumns; ++column) {
            if (row.generalCount[column] > 0)
                return &row.generalCode[column][0];
        }
        for (int object = 0; object < maxActionObjects; ++object) {
            if (row.actActCount[object] > 0)
                return &row.actCode[object][0];
        }
    }
    return nullptr;
}

long residentKilobytes(qint64 pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int rebuilds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int coldRuns = 3;
    QCoreApplication application(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "zor-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 1;
    const ProgramFolders folders(ZOR_STAGE_DIR, fs::path(pattern) / "program folder");
    prepareProgramFolders(folders);
    auto project = std::make_unique<Project>();
    clearProject(*project);
    loadProject(*project, ZOR_DEMO);
    std::string *action = firstActionCode(*project);
    if (!action)
        return 1;
    const std::string original = *action;
    int edits = 0;
    // Each build converts the project after one action's code has changed.
    const auto editAndConvert = [&] {
        *action = original + (++edits % 2 ? " " : "");
        convertProject(*project, folders);
    };
    const Settings settings = defaultSettings();
    const BuildPaths paths(folders, settings.jdkPath, settings.wtkPath, project->midletName);

    CommandProcessor processor;
    if (!processor.start(folders.user))
        return 1;
    build(processor, paths, editAndConvert);

    const fs::path wtk = folders.toolFolder(settings.wtkPath);
    const std::string classPath =
        quoted(wtk / "lib/cldcapi11.jar") + ":" + quoted(wtk / "lib/midpapi20.jar");
    const std::string byHand =
        "cd " + quoted(folders.user) + " && rm -rf hand && mkdir -p hand/tmpclasses hand/classes" +
        " hand/pack && ecj -source 1.3 -target 1.3 -encoding Cp1251 -warn:-staticReceiver" +
        " -classpath " + classPath + " -d hand/tmpclasses System/src/*.java > /dev/null && " +
        quoted(wtk / "bin/preverify") + " -classpath " + classPath +
        " -d hand/classes hand/tmpclasses && cp -R hand/classes/. " + quoted(folders.resources()) +
        "/. hand/pack/ && jar cmf " + quoted(folders.manifest()) + " hand/game.jar -C hand/pack .";
    const auto handBuild = [&] {
        if (std::system(byHand.c_str()) != 0) {
            std::fprintf(stderr, "the tools by hand failed\n");
            std::exit(1);
        }
    };

    std::vector<double> handTimes;
    std::vector<double> toolsTimes;
    std::vector<double> coldTimes;
    for (int run = 0; run < coldRuns; ++run) {
        handTimes.push_back(bench::medianMilliseconds(handBuild, 1));
        toolsTimes.push_back(
            bench::medianMilliseconds([&] { build(processor, paths, editAndConvert); }, 1));
        coldTimes.push_back(bench::medianMilliseconds(
            [&] {
                BuildService service(processor);
                build(service, paths, editAndConvert);
            },
            1));
    }
    std::sort(handTimes.begin(), handTimes.end());
    std::sort(toolsTimes.begin(), toolsTimes.end());
    std::sort(coldTimes.begin(), coldTimes.end());

    BuildService service(processor);
    std::vector<double> warmTimes;
    for (int rebuild = 0; rebuild < rebuilds; ++rebuild) {
        warmTimes.push_back(
            bench::medianMilliseconds([&] { build(service, paths, editAndConvert); }, 1));
    }
    const double hand = handTimes[coldRuns / 2];
    const double tools = toolsTimes[coldRuns / 2];
    const double cold = coldTimes[coldRuns / 2];
    // The first rebuilds warm the service up; the loop's figure is that of the later half.
    std::vector<double> later(warmTimes.begin() + long(warmTimes.size() / 2), warmTimes.end());
    std::sort(later.begin(), later.end());
    const double warm = later[later.size() / 2];
    const qint64 pid = service.processId();

    std::printf("the three tools by hand:            %7.0f ms\n", hand);
    std::printf("build in the command processor:     %7.0f ms  (%.2f x by hand)\n", tools,
                tools / hand);
    std::printf("first build, service cold:          %7.0f ms  (%.2f x the command processor;"
                " goal: at most 1.1)\n",
                cold, cold / tools);
    std::printf("rebuild after an edit, service warm: %6.0f ms  (%.3f x by hand; goal: at most"
                " 0.25)\n",
                warm, warm / hand);
    std::printf("  first rebuild %.0f ms, fastest %.0f ms\n", warmTimes.front(), later.front());
    std::printf("service after %d rebuilds: resident %ld MB, peak %ld MB (goal: at most 300)\n",
                rebuilds, residentKilobytes(pid, "VmRSS:") / 1024,
                residentKilobytes(pid, "VmHWM:") / 1024);
    std::printf("«Запуск» to the first frame: see bench_warmstart\n");
    fs::remove_all(pattern);
    return 0;
}
