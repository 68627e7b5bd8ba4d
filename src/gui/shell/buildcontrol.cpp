/*
 * Connects the project document to the console, the build pipeline and the emulator. compile()
 * settles whether foreign code may run, remembers the answer in m_foreignAllowance until the
 * document replaces its project, and starts the pipeline with a conversion closure. The pipeline's
 * started and finished signals then drive buildStarted and buildFinished, which fill the console
 * and the status bar. Each user command runs inside reportFailure, so a thrown failure is shown to
 * the user instead of leaving the slot.
 */
#include "buildcontrol.h"

#include "base/messages.h"
#include "build/buildpipeline.h"
#include "build/gamecommands.h"
#include "build/warmemulator.h"
#include "codegen/conversion.h"
#include "events/foreigncode.h"
#include "events/missingreferences.h"
#include "gui/common/userprompts.h"
#include "gui/console/tfrmconsole.h"
#include "gui/convert/tfmconvert.h"
#include "gui/document/projectdocument.h"

#include <QStatusBar>

#include <string>
#include <vector>

namespace zor::gui {

// The pipeline is built from the console's service, so m_console must be declared, and therefore
// initialized, before m_pipeline, as the header has it.
BuildControl::BuildControl(ProjectDocument &document, UserPrompts &prompts,
                           const ProgramFolders &folders, const Settings &settings,
                           QStatusBar &status, QWidget *window)
    : m_document(document)
    , m_prompts(prompts)
    , m_folders(folders)
    , m_settings(settings)
    , m_status(status)
    , m_window(window)
    , m_console(new TfrmConsole(window))
    , m_pipeline(new BuildPipeline(m_console->service(), this))
{
    connect(m_pipeline, &BuildPipeline::started, this, &BuildControl::buildStarted);
    connect(m_pipeline, &BuildPipeline::finished, this, &BuildControl::buildFinished);
    // What was allowed of the last project's foreign code is not this one's.
    connect(&m_document, &ProjectDocument::projectReplaced, this,
            [this] { m_foreignAllowance.forget(); });
}

BuildControl::~BuildControl() = default;

void BuildControl::startConsole()
{
    // A failed start is only reported; the object keeps working without a running console.
    if (!m_console->start(m_folders.user))
        m_prompts.showError(m_console->startError());
}

BuildPaths BuildControl::buildPaths() const
{
    const Project &project = m_document.project();
    // The paths are rebuilt from the project and settings on every call, so a changed JDK path or
    // shrinking setting applies to the next build without any refresh.
    BuildPaths paths(m_folders, project.jdkPath, project.wtkPath, project.midletName);
    paths.setShrinking(m_settings.shrinkGames);
    return paths;
}

void BuildControl::compile()
{
    // A compile requested while a build runs is dropped silently, with no prompt or message.
    if (m_pipeline->isRunning())
        return;
    m_prompts.reportFailure([this] {
        const Project &project = m_document.project();
        const BuildPaths paths = buildPaths();
        auto *strip = new TfmConvert(m_window);
        // Each compile makes a new strip that closes itself on the pipeline's finished signal.
        connect(m_pipeline, &BuildPipeline::finished, strip, &QWidget::close);
        strip->show();
        // Foreign code runs only when the user allows it, as a document's macros do; declined,
        // the conversion stops naming each item.
        ForeignCode foreign = ForeignCode::Refused;
        const std::vector<ForeignItem> items = foreignItems(project);
        // The user is asked only when the project has foreign items that are not yet allowed;
        // declining leaves the allowance unchanged.
        if (!items.empty() && !m_foreignAllowance.allows(project, items) &&
            m_prompts.confirm(QString::fromStdString(
                message(Msg::AllowForeignCode, items.size(), foreignItemsList(project, items)))))
            m_foreignAllowance.allow(project, items);
        // This check covers both an allowance given just now and one from an earlier compile of
        // the same project. With no items, foreign stays Refused and no question is asked.
        if (!items.empty() && m_foreignAllowance.allows(project, items))
            foreign = ForeignCode::Allowed;
        m_status.showMessage(QString::fromStdString(message(Msg::Compiling)));
        // The closure reads m_document.project() again when the pipeline runs it, and captures
        // `foreign` by value as decided here.
        m_pipeline->start(
            paths, [this, foreign] { convertProject(m_document.project(), m_folders, foreign); });
    });
}

void BuildControl::buildStarted()
{
    // The console is emptied first, so each build's output, including the warning below, starts on
    // a clean console.
    m_console->empty();
    // The game is built all the same, but the console says first why it may not behave as its
    // events read.
    const std::vector<int> broken = MissingReferences().eventsNamingMissing(m_document.project());
    if (!broken.empty()) {
        std::string events;
        for (const int event : broken)
            events += (events.empty() ? "" : ", ") + std::to_string(event);
        m_console->append(
            QString::fromStdString(message(Msg::BuildWithMissingReferences, events) + "\n"),
            OutputKind::ErrorOutput);
    }
    m_console->show();
    m_console->raise();
}

void BuildControl::buildFinished(const BuildResult &result)
{
    const QString message = QString::fromStdString(result.message);
    if (result.succeeded()) {
        // The console shows only the tools' commands when all went well; say so in words.
        const QString done =
            QString::fromStdString(zor::message(Msg::BuildSucceeded, result.archive));
        m_status.showMessage(done);
        m_console->append("\n" + done + "\n", OutputKind::Output);
    } else if (result.failedStep == BuildStep::Conversion) {
        m_status.clearMessage();
        m_prompts.showError(message);
    } else {
        // A failure in a later tool step goes to the status bar and the console, and the console
        // is shown again in case it was closed.
        m_status.showMessage(message);
        m_console->append("\n" + message + "\n", OutputKind::Output);
        m_console->show();
    }
}

void BuildControl::runGame()
{
    m_prompts.reportFailure([this] {
        const BuildPaths paths = buildPaths();
        // The emulator is created on the first run and reused by every later one.
        if (!m_emulator)
            m_emulator = std::make_unique<WarmEmulator>();
        if (!m_emulator->run(paths))
            m_status.showMessage(QString::fromStdString(message(Msg::NoArchive, paths.archive())));
    });
}

void BuildControl::cleanBuildOutput()
{
    // Cleaning is delegated entirely; any failure it throws is reported.
    m_prompts.reportFailure([this] { cleanProgramFolder(m_folders); });
}

} // namespace zor::gui
