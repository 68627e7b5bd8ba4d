#pragma once

#include "model/project.h"
#include "model/recoverycopy.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace zor::gui {

// Writes a recovery copy of the open project at a fixed interval while the project is
// modified. The GUI thread only copies the project, which is cheap because pictures are shared
// until changed; the copy is written on one worker thread that runs writes and removals one
// at a time, in the order they were asked for, so the removal that follows a save always comes
// after a write that began before it.
class Autosave : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultInterval = std::chrono::seconds(60);

    // `project` returns the open project whenever a copy is due.
    Autosave(const std::filesystem::path &programFolder, std::function<const Project &()> project,
             std::chrono::milliseconds interval = defaultInterval, QObject *parent = nullptr);
    // An orderly end: the copy is removed.
    ~Autosave() override;

    // Copies start when the project becomes modified; when it is no longer modified (it was
    // saved, replaced, or changed back to its saved state) the copy is removed.
    void setModified(bool modified);
    // Takes a copy left by an earlier run as this run's own: its project was restored.
    void adopt(const RecoveryEntry &entry);

    // Copies the project now and queues writing it; returns at once.
    void writeNow();
    // Waits until every queued write and removal is done.
    void waitForWorker();

signals:
    void written();
    // A copy could not be written; said once until a copy is written again.
    void failed(const QString &message);

private:
    // A copy is due: skipped while the last one is still being written, as a large project
    // can take longer to write than the interval.
    void copyIsDue();
    void reportFailure(const QString &message);

    std::function<const Project &()> m_project;
    // The tables of the last copy without its pictures, kept for the next one: copying into
    // memory already in use is many times quicker than into a fresh 5 MB project faulted in
    // page by page.
    std::shared_ptr<Project> m_spare;
    RecoveryCopy m_copy; // used by the worker thread only
    QThreadPool m_worker;
    QTimer m_timer;
    bool m_modified = false;
    int m_writesPending = 0;
    bool m_failureReported = false;
};

} // namespace zor::gui
