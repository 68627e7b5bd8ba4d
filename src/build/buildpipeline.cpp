#include "buildpipeline.h"

#include "compileerrors.h"
#include "quietfiles.h"
#include "steprunner.h"

#include "base/error.h"
#include "base/filesystem.h"
#include "base/messages.h"
#include "codegen/midletfiles.h"
#include "codegen/templatecopy.h"

namespace fs = std::filesystem;

namespace zor {
namespace {

// What the archive holds from System/res besides the classes.
constexpr const char *resourcePatterns[] = {"*.png", "*.txt", "*.mid", "*.wav", "*.mp3"};

std::string messageOf(const std::exception &error)
{
    if (const auto *located = dynamic_cast<const Error *>(&error))
        return located->where();
    return error.what();
}

// The map of an empty placement slot holds no cell; the game does not read it.
void dropEmptyMaps(const fs::path &folder)
{
    for (const fs::path &map : matchFiles(folder, "fon*-*.txt")) {
        if (readWholeFile(map).find(',') == std::string::npos)
            fs::remove(map);
    }
}

} // namespace

std::string buildStepName(BuildStep step)
{
    switch (step) {
    case BuildStep::Conversion:
        return message(Msg::BuildStepConversion);
    case BuildStep::Preparation:
        return message(Msg::BuildStepPreparation);
    case BuildStep::Compile:
        return message(Msg::BuildStepCompile);
    case BuildStep::Preverify:
        return message(Msg::BuildStepPreverify);
    case BuildStep::Staging:
        return message(Msg::BuildStepStaging);
    case BuildStep::Archive:
        return message(Msg::BuildStepArchive);
    }
    return {};
}

BuildPipeline::BuildPipeline(StepRunner &runner, QObject *parent)
    : QObject(parent)
    , m_runner(runner)
{
    connect(&m_runner, &StepRunner::commandFinished, this, &BuildPipeline::commandFinished);
    connect(&m_runner, &StepRunner::output, this, [this](const QString &piece, OutputKind kind) {
        // A compiler that cannot stop talking is named by its first errors.
        constexpr qsizetype kept = qsizetype{4} * 1024 * 1024;
        if (isRunning() && m_step == BuildStep::Compile && kind != OutputKind::Command &&
            m_compileOutput.size() < kept)
            m_compileOutput += piece;
    });
}

void BuildPipeline::start(const BuildPaths &paths, const std::function<void()> &conversion)
{
    if (isRunning())
        return;
    m_paths = paths;
    m_step = BuildStep::Conversion;
    m_compileOutput.clear();
    // The runner may start its tools while the conversion runs.
    m_runner.prepare(paths);
    try {
        conversion();
        emit started();
        m_step = BuildStep::Preparation;
        prepare();
    } catch (const std::exception &error) {
        fail(m_step, messageOf(error));
        return;
    }
    // A build without its tools would fail only at the step that needs the missing one, with
    // the tool's own words; the project's own faults, which the conversion finds, come first.
    if (const std::vector<std::string> missing = paths.missingTools(); !missing.empty()) {
        std::string list;
        for (const std::string &line : missing)
            list += "\n" + line;
        fail(BuildStep::Preparation, message(Msg::ToolsMissing, list));
        return;
    }
    send(BuildStep::Compile, m_paths->compileCommand());
}

// Nothing of an earlier build may reach this one: no classes of sources that are gone, no
// archive that a failure would leave looking new.
void BuildPipeline::prepare()
{
    for (const fs::path &folder : {m_paths->compiled(), m_paths->preverified(), m_paths->staging(),
                                   m_paths->archive().parent_path()}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw Error(folder.string(), 0,
                        message(Msg::CannotCreateBuildFolder, systemErrorText(error)));
    }
    emptyBuildFolders();
    for (const fs::path &old : {m_paths->archive(), m_paths->descriptor(), m_paths->mapping()}) {
        std::error_code error;
        fs::remove(old, error);
        if (error)
            throw Error(old.string(), 0,
                        message(Msg::CannotRemoveOldArchive, systemErrorText(error)));
    }
}

// The compiler's errors by level, event and cell, each on a line of its own after the first.
std::string BuildPipeline::compileErrorsNamed() const
{
    constexpr size_t shown = 20;
    std::string map;
    try {
        map = readWholeFile(m_paths->folders().intermediates() / sourceMapFileName);
    } catch (const std::exception &) {
        // Without the map every error is told as one in code that no event made.
    }
    const std::vector<std::string> named =
        namedCompileErrors(m_compileOutput.toStdString(), SourceMap::parse(map));
    std::string text;
    for (size_t i = 0; i < std::min(shown, named.size()); ++i)
        text += "\n" + named[i];
    if (named.size() > shown)
        text += "\n" + message(Msg::ForeignCodeMore, named.size() - shown);
    return text;
}

void BuildPipeline::send(BuildStep step, const QString &commandLine)
{
    m_step = step;
    m_command = m_runner.send(commandLine);
    if (m_command == 0)
        fail(step, message(Msg::ProcessorNotRunning, buildStepName(step)));
}

void BuildPipeline::commandFinished(int command, int exitStatus)
{
    if (!isRunning() || command != m_command)
        return;
    m_command = 0;
    const std::string step = buildStepName(m_step);
    if (exitStatus == StepRunner::stoppedStatus) {
        fail(m_step, message(Msg::BuildStopped, step), true);
        return;
    }
    if (exitStatus == StepRunner::endedStatus) {
        fail(m_step, message(Msg::ProcessorEnded, step));
        return;
    }
    if (exitStatus != 0) {
        std::string reason = message(Msg::BuildStepFailed, step, exitStatus);
        if (m_step == BuildStep::Compile)
            reason += compileErrorsNamed();
        fail(m_step, reason);
        return;
    }
    switch (m_step) {
    case BuildStep::Compile:
        send(BuildStep::Preverify, m_paths->preverifyCommand());
        break;
    case BuildStep::Preverify:
        m_step = BuildStep::Staging;
        try {
            stage();
        } catch (const std::exception &error) {
            fail(BuildStep::Staging, messageOf(error));
            return;
        }
        send(BuildStep::Archive, m_paths->archiveCommand());
        break;
    default:
        if (!fs::is_regular_file(m_paths->archive())) {
            fail(BuildStep::Archive, message(Msg::NoArchiveWritten));
            break;
        }
        try {
            writeDescriptor();
        } catch (const std::exception &error) {
            fail(BuildStep::Archive, messageOf(error));
            break;
        }
        finish({.archive = m_paths->archive()});
        break;
    }
}

// The classes keep the folders of their packages.
void BuildPipeline::stage()
{
    std::error_code error;
    fs::copy(m_paths->preverified(), m_paths->staging(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        throw Error(m_paths->staging().string(), 0,
                    message(Msg::CannotStageArchive, systemErrorText(error)));
    for (const char *pattern : resourcePatterns)
        copyFiles(m_paths->resources(), pattern, m_paths->staging(), true);
    dropEmptyMaps(m_paths->staging());
}

// Over-the-air installation and many phones need the descriptor beside the archive.
void BuildPipeline::writeDescriptor()
{
    const fs::path archive = m_paths->archive();
    replaceFile(m_paths->descriptor(),
                jadText(readWholeFile(m_paths->manifest()), archive.filename().string(),
                        fs::file_size(archive)),
                Durability::Cached);
}

// The class folders and the staging folder belong to the build alone.
void BuildPipeline::emptyBuildFolders()
{
    for (const fs::path &folder : {m_paths->compiled(), m_paths->preverified(), m_paths->staging()})
        emptyFolderQuietly(folder);
}

void BuildPipeline::fail(BuildStep step, const std::string &reason, bool stopped)
{
    std::error_code ignored;
    fs::remove(m_paths->archive(), ignored);
    fs::remove(m_paths->descriptor(), ignored);
    fs::remove(m_paths->mapping(), ignored);
    finish({.failedStep = step, .stopped = stopped, .message = reason});
}

void BuildPipeline::finish(const BuildResult &result)
{
    emptyBuildFolders();
    m_paths.reset();
    emit finished(result);
}

} // namespace zor
