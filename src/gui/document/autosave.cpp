#include "autosave.h"

#include "base/messages.h"
#include "gui/common/qtbridge.h"

#include <memory>
#include <utility>

namespace zor::gui {
namespace {

// A spare keeps the tables but lets the pictures go: while it shared them with the open
// project, each change to a picture would copy the picture first, and the old pixels would
// stay in memory.
void releasePictures(Project &project)
{
    for (int i = 1; i <= spareDefinition; ++i) {
        project.fonObjects[i].mapPicture = {};
        project.fonObjects[i].tilesPicture = {};
        project.activeObjects[i].preview = {};
        project.activeObjects[i].sheet = {};
    }
}

} // namespace

Autosave::Autosave(const std::filesystem::path &programFolder,
                   std::function<const Project &()> project, std::chrono::milliseconds interval,
                   QObject *parent)
    : QObject(parent)
    , m_project(std::move(project))
    , m_copy(programFolder)
{
    m_worker.setMaxThreadCount(1);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &Autosave::copyIsDue);
    // The first copy's tables are made on the worker, away from the GUI thread.
    m_worker.start([this] {
        QMetaObject::invokeMethod(
            this,
            [this, spare = std::make_shared<Project>()] {
                if (!m_spare)
                    m_spare = spare;
            },
            Qt::QueuedConnection);
    });
}

Autosave::~Autosave()
{
    m_timer.stop();
    m_worker.start([this] { m_copy.remove(); });
    m_worker.waitForDone();
}

void Autosave::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    if (modified) {
        m_timer.start();
        return;
    }
    m_timer.stop();
    m_worker.start([this] { m_copy.remove(); });
}

void Autosave::adopt(const RecoveryEntry &entry)
{
    m_worker.start([this, entry] { m_copy.adopt(entry); });
}

void Autosave::copyIsDue()
{
    if (m_writesPending == 0)
        writeNow();
}

void Autosave::writeNow()
{
    ++m_writesPending;
    std::shared_ptr<Project> snapshot = std::exchange(m_spare, nullptr);
    if (!snapshot)
        snapshot = std::make_shared<Project>();
    *snapshot = m_project();
    m_worker.start([this, snapshot]() mutable {
        QString failure;
        try {
            m_copy.write(*snapshot);
        } catch (const std::exception &error) {
            failure = QString::fromStdString(
                message(Msg::RecoveryCopyNotWritten, errorText(error).toStdString()));
        }
        // The snapshot goes back to the GUI thread: its pictures may still be shared with the
        // open project, which decides on that thread whether a picture it changes is shared.
        QMetaObject::invokeMethod(
            this,
            [this, failure, done = std::move(snapshot)] {
                --m_writesPending;
                if (!m_spare) {
                    releasePictures(*done);
                    m_spare = done;
                }
                if (failure.isEmpty()) {
                    m_failureReported = false;
                    emit written();
                } else {
                    reportFailure(failure);
                }
            },
            Qt::QueuedConnection);
    });
}

void Autosave::reportFailure(const QString &message)
{
    if (m_failureReported)
        return;
    m_failureReported = true;
    emit failed(message);
}

void Autosave::waitForWorker()
{
    m_worker.waitForDone();
}

} // namespace zor::gui
