/*
 * Creates the main window and its autosave, then offers recovery copies before opening the project
 * named on the command line. The autosave reads the project through a lambda on every use, so it
 * follows a replaced project. It learns of changes through modifiedChanged and reports its
 * failures as error boxes.
 */
#include "studio.h"

#include "base/messages.h"
#include "gui/common/qtbridge.h"
#include "gui/common/userprompts.h"
#include "gui/document/projectdocument.h"
#include "model/recoveryindex.h"

#include <QDateTime>

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace zor::gui {
namespace {

// Returns a null QDateTime when the time cannot be read. Otherwise the file-clock time is
// converted to the system clock and then to milliseconds since the epoch.
QDateTime writtenAt(const fs::path &file)
{
    std::error_code failure;
    const auto time = fs::last_write_time(file, failure);
    if (failure)
        return {};
    const auto since = std::chrono::file_clock::to_sys(time);
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(since.time_since_epoch()).count());
}

} // namespace

Studio::Studio(StudioOptions options)
{
    // The user folder is copied before options.window is moved into the window.
    const fs::path userFolder = options.window.folders.user;
    m_window = std::make_unique<TMainform>(std::move(options.window));
    ProjectDocument &document = m_window->document();
    m_autosave = std::make_unique<Autosave>(
        userFolder, [&document]() -> const Project & { return document.project(); },
        options.autosaveInterval);
    QObject::connect(&document, &ProjectDocument::modifiedChanged, m_autosave.get(),
                     &Autosave::setModified);
    QObject::connect(m_autosave.get(), &Autosave::failed, m_window.get(),
                     [this](const QString &message) { m_window->prompts().showError(message); });
    m_window->showMaximized();
    // Recovery is offered once the window is shown and before the command-line project is opened.
    offerRecoveryCopies();
    if (options.projectFile)
        m_window->openProjectFile(*options.projectFile);
}

void Studio::offerRecoveryCopies()
{
    RecoveryIndex index(m_window->folders().user);
    // The list may lie where this user cannot write or lock it: the studio starts all the same.
    try {
        for (const RecoveryEntry &entry : index.takeStock()) {
            switch (m_window->prompts().recoverProject(entry.project, writtenAt(entry.copy))) {
            case RecoveryChoice::Restore:
                // One project is open at a time: the copies not yet offered stay for later.
                if (restore(entry))
                    return;
                break;
            case RecoveryChoice::Discard:
                // Held while it goes, unless a studio started meanwhile restored it as its own.
                if (const std::optional<FileLock> held = index.hold(entry.copy)) {
                    std::error_code failure;
                    // A failed removal is ignored; the index entry is removed all the same.
                    fs::remove(entry.copy, failure);
                    index.remove(entry.copy);
                }
                break;
            case RecoveryChoice::KeepForLater:
                break;
            }
        }
    } catch (const std::exception &error) {
        m_window->prompts().showError(QString::fromStdString(
            message(Msg::RecoveryCopyNotRead, errorText(error).toStdString())));
    }
}

bool Studio::restore(const RecoveryEntry &entry)
{
    ProjectDocument &document = m_window->document();
    std::unique_ptr<Project> restored;
    try {
        // A copy that cannot be read is reported and returns false, so the loop goes on to the
        // next entry.
        restored = document.readFile(entry.copy);
    } catch (const std::exception &error) {
        m_window->prompts().showError(QString::fromStdString(
            message(Msg::RecoveryCopyNotRead, errorText(error).toStdString())));
        return false;
    }
    standForOriginalFile(*restored, entry);
    // The autosave adopts the entry before the document's project is replaced.
    m_autosave->adopt(entry);
    document.replaceProject(std::move(restored));
    // Marked modified after the replacement, so the restored state counts as unsaved until the
    // user saves it.
    document.markModified();
    m_window->unlock();
    return true;
}

} // namespace zor::gui
