#include "base/messages.h"
#include "build/interruptwatcher.h"
#include "gui/shell/appearance.h"
#include "gui/shell/startupfolders.h"
#include "gui/shell/studio.h"
#include "gui/shell/studioarguments.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

// The interval of the recovery copies; ZOR_AUTOSAVE_SECONDS shortens or lengthens it.
std::chrono::milliseconds autosaveInterval()
{
    const char *seconds = std::getenv("ZOR_AUTOSAVE_SECONDS");
    if (seconds) {
        char *end = nullptr;
        const long value = std::strtol(seconds, &end, 10);
        if (*seconds && !*end && value > 0)
            return std::chrono::seconds(value);
    }
    return zor::gui::Autosave::defaultInterval;
}

} // namespace

int main(int argc, char **argv)
{
    using zor::Msg;
    // The arguments are read before the window system is reached, so --help works without one.
    zor::gui::StudioArguments arguments;
    try {
        arguments = zor::gui::parseStudioArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zor-studio: %s\n\n%s", error.what(),
                     zor::message(Msg::StudioUsage).c_str());
        return 2;
    }
    if (arguments.showUsage) {
        std::fputs(zor::message(Msg::StudioUsage).c_str(), stdout);
        return 0;
    }

    QApplication application(argc, argv);
    zor::gui::applyStudioAppearance(application);

    // The program works from the place of its executable unless "--root DIR" names a folder.
    const std::optional<zor::ProgramFolders> folders =
        zor::gui::openStudioFolders(arguments.programFolder);
    if (!folders)
        return 2;
    zor::gui::StudioOptions options;
    options.window.folders = *folders;
    options.window.showSplash = arguments.showSplash;
    options.projectFile = arguments.projectFile;
    options.autosaveInterval = autosaveInterval();
    // SIGTERM, SIGHUP (a closed terminal, a logout) and Ctrl+C end the studio through its event
    // loop, so that the studio's tools end with it rather than run on orphaned.
    const zor::InterruptWatcher endSignals;
    QObject::connect(&endSignals, &zor::InterruptWatcher::interrupted, &application,
                     &QApplication::quit);
    zor::gui::Studio studio(options);
    return application.exec();
}
