#include "interruptwatcher.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace zor {
namespace {

// A signal handler may only write to a pipe; the event loop reads the other end.
volatile sig_atomic_t signalWriteEnd = -1;

void noteInterrupt(int signal)
{
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject *parent)
    : QObject(parent)
{
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalWriteEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        while (::read(m_pipe[0], &byte, 1) == 1)
            m_lastSignal = byte;
        emit interrupted();
    });
    struct sigaction action = {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (size_t i = 0; i < std::size(watched); ++i)
        ::sigaction(watched[i], &action, &m_previous[i]);
}

InterruptWatcher::~InterruptWatcher()
{
    if (m_pipe[0] < 0)
        return;
    for (size_t i = 0; i < std::size(watched); ++i)
        ::sigaction(watched[i], &m_previous[i], nullptr);
    signalWriteEnd = -1;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

} // namespace zor
