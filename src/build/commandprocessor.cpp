#include "commandprocessor.h"

#include "shellquote.h"

#include "base/messages.h"

#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace zor {
namespace {

// QProcess reports a failed start as text that ends with the system's message ("execvp: No
// such file or directory"); the code is the one whose message that is.
int systemErrorCode(const QString &reason)
{
    for (int code = 1; code < 256; ++code) {
        if (reason.endsWith(QString::fromLocal8Bit(strerror(code))))
            return code;
    }
    return 0;
}

bool isUtf8Locale(const QString &locale)
{
    const QString lower = locale.toLower();
    return lower.contains("utf-8") || lower.contains("utf8");
}

// How many bytes at the end of `bytes` could be the beginning of `marker`.
qsizetype partialMarkerLength(const QByteArray &bytes, const QByteArray &marker)
{
    for (qsizetype length = std::min(bytes.size(), marker.size() - 1); length > 0; --length) {
        if (bytes.endsWith(marker.left(length)))
            return length;
    }
    return 0;
}

} // namespace

// The tools print in the code set of their locale; the console reads UTF-8, so tools started
// from a locale without UTF-8 get one that has it.
QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString all = environment.value("LC_ALL");
    if (!all.isEmpty()) {
        if (!isUtf8Locale(all))
            environment.insert("LC_ALL", "C.UTF-8");
        return environment;
    }
    const QString ctype = environment.value("LC_CTYPE", environment.value("LANG"));
    if (!isUtf8Locale(ctype))
        environment.insert("LC_CTYPE", "C.UTF-8");
    return environment;
}

CommandProcessor::CommandProcessor(QObject *parent)
    : StepRunner(parent)
    , m_marker("\x1fzor" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ":")
{
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            [this] { readChannel(m_output, QProcess::StandardOutput); });
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { readChannel(m_error, QProcess::StandardError); });
    connect(&m_process, &QProcess::finished, this, &CommandProcessor::processEnded);
}

CommandProcessor::~CommandProcessor()
{
    m_process.disconnect(this);
    for (const Waiting &waiting : m_waiting) {
        if (waiting.processGroup != 0 && !waiting.outputMarked) {
            ::kill(pid_t(-waiting.processGroup), SIGKILL);
            ::kill(pid_t(waiting.processGroup), SIGKILL);
        }
    }
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool CommandProcessor::start(const std::filesystem::path &folder, const QString &shell)
{
    if (isRunning())
        return true;
    m_process.setProgram(shell);
    m_process.setWorkingDirectory(QString::fromStdString(folder.string()));
    m_process.setProcessEnvironment(toolEnvironment());
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_process.start();
    if (m_process.waitForStarted())
        return true;
    const QString reason = m_process.errorString();
    const int code = systemErrorCode(reason);
    m_startError = QString::fromStdString(message(
        Msg::ProcessorCannotStart, code, code ? systemErrorWords(code) : reason.toStdString()));
    return false;
}

bool CommandProcessor::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

int CommandProcessor::send(const QString &commandLine)
{
    if (!isRunning())
        return 0;
    const int command = m_lastCommand + 1;
    const QByteArray tag = m_marker + QByteArray::number(command);
    // The command's shell is started in the background so that its process id, which setsid
    // makes the id of its process group, can be reported before it is waited for.
    const QByteArray line = "setsid -w " + quoteForShell(m_process.program()).toUtf8() +
                            " -c 'eval \"$1\"' zor-command " + quoteForShell(commandLine).toUtf8() +
                            " </dev/null & printf '" + tag + ":pid:%d\\n' $!; wait $!; printf '" +
                            tag + ":exit:%d\\n' $?; printf '" + tag + "\\n' >&2\n";
    if (m_process.write(line) != line.size())
        return 0;
    m_lastCommand = command;
    m_waiting.push_back({.command = command});
    emit output(commandLine + '\n', OutputKind::Command);
    return command;
}

void CommandProcessor::stop()
{
    for (Waiting &waiting : m_waiting) {
        if (waiting.stopAsked || waiting.outputMarked)
            continue;
        waiting.stopAsked = true;
        if (waiting.processGroup != 0)
            endProcessGroup(waiting.processGroup);
    }
}

void CommandProcessor::endProcessGroup(qint64 processGroup)
{
    const auto group = pid_t(processGroup);
    ::kill(-group, SIGTERM);
    // Until setsid has made the command's shell the leader of its group, only its own id
    // reaches it.
    ::kill(group, SIGTERM);
    QTimer::singleShot(stopGraceMilliseconds, [group] { ::kill(-group, SIGKILL); });
}

void CommandProcessor::readChannel(Channel &channel, QProcess::ProcessChannel which)
{
    channel.pending += which == QProcess::StandardOutput ? m_process.readAllStandardOutput()
                                                         : m_process.readAllStandardError();
    // Consumed bytes leave `pending` before anything is emitted, so a slot that lets the event
    // loop run finds the channel in order.
    for (;;) {
        const qsizetype at = channel.pending.indexOf(m_marker);
        const qsizetype end = at < 0 ? -1 : channel.pending.indexOf('\n', at + m_marker.size());
        if (end < 0) {
            const qsizetype kept = at >= 0 ? channel.pending.size() - at
                                           : partialMarkerLength(channel.pending, m_marker);
            const QByteArray text = channel.pending.first(channel.pending.size() - kept);
            channel.pending.remove(0, text.size());
            deliver(channel, text);
            return;
        }
        const QByteArray text = channel.pending.first(at);
        const QByteArray fields =
            channel.pending.mid(at + m_marker.size(), end - at - m_marker.size());
        channel.pending.remove(0, end + 1);
        deliver(channel, text);
        marked(channel, fields);
    }
}

void CommandProcessor::deliver(Channel &channel, const QByteArray &bytes)
{
    const QString text = channel.decoder.decode(bytes);
    if (!text.isEmpty())
        emit output(text, channel.kind);
}

// The fields of a marker: "COMMAND:pid:ID" when a command has started and "COMMAND:exit:STATUS"
// when it has ended, both on standard output, and "COMMAND" on standard error after that.
void CommandProcessor::marked(const Channel &channel, const QByteArray &fields)
{
    const QList<QByteArray> values = fields.split(':');
    const int command = values[0].toInt();
    const qint64 number = values.value(2).toLongLong();
    for (Waiting &waiting : m_waiting) {
        if (waiting.command != command)
            continue;
        if (channel.kind == OutputKind::ErrorOutput) {
            waiting.errorMarked = true;
        } else if (values.value(1) == "pid") {
            waiting.processGroup = number;
            if (waiting.stopAsked)
                endProcessGroup(number);
        } else {
            waiting.outputMarked = true;
            waiting.exitStatus = waiting.stopAsked ? stoppedStatus : int(number);
        }
    }
    while (!m_waiting.empty() && m_waiting.front().outputMarked && m_waiting.front().errorMarked) {
        const Waiting finished = m_waiting.front();
        m_waiting.pop_front();
        emit commandFinished(finished.command, finished.exitStatus);
    }
}

void CommandProcessor::processEnded()
{
    for (Channel *channel : {&m_output, &m_error}) {
        readChannel(*channel,
                    channel == &m_output ? QProcess::StandardOutput : QProcess::StandardError);
        const QByteArray rest = std::exchange(channel->pending, {});
        deliver(*channel, rest);
    }
    while (!m_waiting.empty()) {
        const int command = m_waiting.front().command;
        m_waiting.pop_front();
        emit commandFinished(command, endedStatus);
    }
    emit ended();
}

} // namespace zor
