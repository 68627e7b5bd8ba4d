#pragma once

#include "buildpipeline.h"
#include "commandprocessor.h"

#include <QString>

#include <functional>

namespace zor {

using ConsoleSink = std::function<void(const QString &piece, OutputKind kind)>;

// A whole build in a command processor of its own, waited for: for the command line and for
// tests. The console text goes to `console` as it arrives. Ctrl+C (SIGINT), SIGTERM or SIGHUP
// during the build stops it: the running tool ends and the result says the build was stopped,
// and by which signal. Needs a QCoreApplication; runs a local event loop until the build has
// finished.
BuildResult buildAndWait(const BuildPaths &paths, const std::function<void()> &conversion,
                         const ConsoleSink &console);

// One build whose steps `runner` runs, waited for in a local event loop.
BuildResult runBuild(StepRunner &runner, const BuildPaths &paths,
                     const std::function<void()> &conversion);

} // namespace zor
