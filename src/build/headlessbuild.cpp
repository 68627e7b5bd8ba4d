#include "headlessbuild.h"

#include "interruptwatcher.h"

#include <QEventLoop>

namespace zor {

BuildResult buildAndWait(const BuildPaths &paths, const std::function<void()> &conversion,
                         const ConsoleSink &console)
{
    const InterruptWatcher interrupts;
    CommandProcessor processor;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &processor,
                     &CommandProcessor::stop);
    QObject::connect(&processor, &CommandProcessor::output, console);
    if (!processor.start(paths.folders().user))
        return {.failedStep = BuildStep::Preparation,
                .message = processor.startError().toStdString()};

    BuildResult result = runBuild(processor, paths, conversion);
    if (result.stopped)
        result.stopSignal = interrupts.lastSignal();
    return result;
}

BuildResult runBuild(StepRunner &runner, const BuildPaths &paths,
                     const std::function<void()> &conversion)
{
    BuildPipeline pipeline(runner);
    QEventLoop loop;
    std::optional<BuildResult> result;
    QObject::connect(&pipeline, &BuildPipeline::finished, [&](const BuildResult &finished) {
        result = finished;
        loop.quit();
    });
    pipeline.start(paths, conversion);
    if (!result)
        loop.exec();
    return *result;
}

} // namespace zor
