#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace zor {

// While it lives, the first Ctrl+C (SIGINT) does not end the program but is reported by
// interrupted() from the event loop; a second one ends the program as usual. One watcher at a
// time; the program's former handling of the signal comes back when it is destroyed.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject *parent = nullptr);
    ~InterruptWatcher() override;
    InterruptWatcher(const InterruptWatcher &) = delete;
    InterruptWatcher &operator=(const InterruptWatcher &) = delete;

signals:
    void interrupted();

private:
    int m_pipe[2] = {-1, -1};
    struct sigaction m_previous = {};
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace zor
