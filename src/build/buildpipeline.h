#pragma once

#include "buildpaths.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zor {

class StepRunner;

enum class BuildStep
{
    Conversion,
    Preparation,
    Compile,
    Preverify,
    Staging,
    Archive,
};

// The step's name in messages: "конвертирование", "компиляция", ...
std::string buildStepName(BuildStep step);

struct BuildResult
{
    // Set when the build failed or was stopped, to the step it ended in.
    std::optional<BuildStep> failedStep = {};
    // The build was stopped (the console's stop, Ctrl+C) rather than failed.
    bool stopped = false;
    // The signal that stopped a build of the command line (SIGINT, SIGTERM, SIGHUP); 0 for none.
    int stopSignal = 0;
    // What went wrong, for the user; empty after a success.
    std::string message = {};
    // The archive, which exists only after a success.
    std::filesystem::path archive = {};

    bool succeeded() const { return !failedStep; }
};

// Turns the converted program folder into the game's archive: the conversion, then compile,
// preverify, gathering the resources and classes in the staging folder, and the archive. The
// tools run in a step runner (the command processor or the build service) one after the other;
// each file step starts only when the command before it has finished, and the first command
// that fails stops the build (its messages stay in the console); so does a command that the
// runner's stop() ends. The class folders and the staging folder are emptied at the start and
// at the end whatever happened, and a failed or stopped build leaves no archive. Beside the
// archive the build writes its descriptor NAME.jad.
//
// start() tells the runner that a build comes, runs the conversion and the file preparation on
// the caller's thread, sends the first command and returns; the rest is driven by the runner's
// signals, so the event loop of the caller's thread keeps running. finished() comes once per
// start().
class BuildPipeline : public QObject
{
    Q_OBJECT

public:
    explicit BuildPipeline(StepRunner &runner, QObject *parent = nullptr);

    // `conversion` writes the sources, resources and manifest; it reports failure by throwing.
    // Ignored while a build runs.
    void start(const BuildPaths &paths, const std::function<void()> &conversion);
    bool isRunning() const { return m_paths.has_value(); }

signals:
    // The conversion is done and the tools are about to run: the console empties itself.
    void started();
    void finished(const zor::BuildResult &result);

private:
    void send(BuildStep step, const QString &commandLine);
    void commandFinished(int command, int exitStatus);
    void prepare();
    void stage();
    void writeDescriptor();
    void emptyBuildFolders();
    void fail(BuildStep step, const std::string &reason, bool stopped = false);
    void finish(const BuildResult &result);

    std::string compileErrorsNamed() const;

    StepRunner &m_runner;
    std::optional<BuildPaths> m_paths;
    // What the compiler printed, to tell its errors by the events that made the code.
    QString m_compileOutput;
    BuildStep m_step = BuildStep::Conversion;
    int m_command = 0;
};

} // namespace zor
