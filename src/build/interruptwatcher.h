#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

namespace zor {

// While it lives, the first Ctrl+C (SIGINT), SIGTERM (`timeout`, `kill`) or SIGHUP (a closed
// terminal, a logout) does not end the program but is reported by interrupted() from the event
// loop, so that the program can end its tools first; a second one of a kind ends the program as
// usual. One watcher at a time; the program's former handling of the signals comes back when it
// is destroyed.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject *parent = nullptr);
    ~InterruptWatcher() override;
    InterruptWatcher(const InterruptWatcher &) = delete;
    InterruptWatcher &operator=(const InterruptWatcher &) = delete;

    // The signal reported last; 0 before any.
    int lastSignal() const { return m_lastSignal; }

signals:
    void interrupted();

private:
    static constexpr int watched[] = {SIGINT, SIGTERM, SIGHUP};

    int m_pipe[2] = {-1, -1};
    struct sigaction m_previous[std::size(watched)] = {};
    int m_lastSignal = 0;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace zor
